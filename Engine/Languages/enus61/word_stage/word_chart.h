// The chart walks the word stage is written in: the token of a stream next
// to a position, the position just before the next token, a field of a
// token, a one-token literal compared with a token, and a position held in
// a pointer local.
#pragma once

#include <cstdint>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/enus61_tokens.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

// The value of a one-value integer literal.
inline int16_t value16(const rvm::use::Text& t) { return pvv::load<int16_t>(t.data()); }

class WordChart {
 public:
  explicit WordChart(rvm::Rule& r) : r_(r), in_(r.instance()), walk_(r.instance()) {}

  // The position from which a walk of stream s at or after the mark goes:
  // the mark itself when it lies on the stream, else the next mark of the
  // stream to its right. 0 for a null mark.
  uint32_t on(uint32_t m, int32_t s) {
    for (uint32_t x = m; x != 0; x = rvm::spine_right(in_, x)) {
      if (rvm::in_stream(in_, x, s)) return x;
      walk_.step();
    }
    return 0;
  }
  // The last mark before the first token of stream s at or after m (the
  // last mark of the stream when no token follows).
  uint32_t before_token(uint32_t m, int32_t s) {
    m = on(m, s);
    if (m == 0) return 0;
    return rvm::over_marks(in_, m, s, true, walk_);
  }
  // The token right of m (over marks), 0 when the stream ends first; with
  // a stop, also 0 when the marks passed include the stop.
  uint32_t token_after(uint32_t m, int32_t s, uint32_t stop = 0) {
    for (uint32_t x = on(m, s); x != 0;) {
      if (x == stop) return 0;
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0 || !rvm::is_mark(n)) return n;
      x = n;
      walk_.step();
    }
    return 0;
  }
  // The token right of m as token_after gives it, but 0 when a boundary of
  // the fence stream lies among the marks passed, so that a rule reading
  // the sound after a root's last letter sees none rather than the first
  // sound of the next morph.
  uint32_t token_after_fenced(uint32_t m, int32_t s, int32_t fence) {
    return r_.boundary_over_marks(on(m, s), s, fence) ? 0u : token_after(m, s);
  }
  // The token left of m (over marks); 0 at the stream's start, and, with
  // a fence stream, when a boundary of that stream is passed on the way (m
  // itself may be one: from a word's end the scan reads the word's last
  // token).
  uint32_t token_before(uint32_t m, int32_t s, int32_t fence = -1) {
    if (m == 0 || !rvm::in_stream(in_, m, s)) return 0;
    for (uint32_t x = m;;) {
      const uint32_t n = rvm::left(in_, x, s);
      if (n == 0 || !rvm::is_mark(n)) return n;
      x = n;
      if (fence >= 0 && r_.on_stream(x, fence)) return 0;
      walk_.step();
    }
  }
  // The token right of m that ends at a mark reaching to, over marks only.
  bool reaches(uint32_t m, uint32_t to, int32_t s) {
    for (uint32_t x = m; rvm::is_mark(x); x = rvm::right(in_, x, s)) {
      if (x == to) return true;
      walk_.step();
    }
    return false;
  }

  // The position of stream s at m or nearest to its left; 0 when none.
  uint32_t at_or_left(uint32_t m, int32_t s) {
    for (uint32_t x = m; x != 0; x = rvm::spine_left(x)) {
      if (rvm::in_stream(in_, x, s)) return x;
      walk_.step();
    }
    return 0;
  }
  // The same to the right.
  uint32_t at_or_right(uint32_t m, int32_t s) { return on(m, s); }

  // A one-byte field of a token.
  int field(uint32_t t, int32_t stream, int32_t f) const {
    return rvm::tok_data(t)[rvm::stream_decl(stream)->field_offsets[f]];
  }
  // The rest are the runtime's chart views (rvm::Rule), kept here for the
  // walks written with a chart.
  bool is(uint32_t t, const rvm::use::Value& v) const { return r_.token_is(t, v); }
  bool named(uint32_t t, const rvm::use::Text& lit) const { return r_.token_named(t, lit); }
  // A 16-bit field (a phone's stress, a syllable's name).
  int16_t field16(uint32_t t, const rvm::use::Field& f) const { return static_cast<int16_t>(r_.field(t, f)); }
  rvm::PtrVar at(uint32_t m) { return r_.ptr_local(m); }
  void step() { walk_.step(); }

 private:
  rvm::Rule& r_;
  void* in_;
  rvm::Walk walk_;
};

}  // namespace enus61
