// Reading the characters of the input stream around marks, for the
// Finnish letter readers: the characters between two marks, those left
// of a mark, and whether a literal stands right before a mark. A missing
// character (the text's start or end) is 0, which no test takes for a
// letter.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letters::chars {

// More characters than a written ending or a word's last letters that a
// reader looks at.
inline constexpr int kRoom = 64;

struct Run {
  uint32_t t[kRoom] = {};
  int n = 0;
};

// The characters from one mark up to another, left to right; false when
// the marks break off first or the stretch is longer than the room.
inline bool between(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to, Run& out) {
  out.n = 0;
  if (from == 0 || to == 0) return false;
  for (uint32_t x = from; !r.only_marks_between(x, to, inp);) {
    const uint32_t t = r.next_token(x, inp);
    if (t == 0 || out.n == kRoom) return false;
    out.t[out.n++] = t;
    x = rvm::tok_right(t);
  }
  return true;
}

// The n characters left of a mark, nearest first (0 past the start).
inline void left_of(const rvm::Rule& r, int32_t inp, uint32_t at, uint32_t* out, int n) {
  for (int k = 0; k < n; ++k) {
    out[k] = at == 0 ? 0 : r.next_token(at, inp, rvm::leftwards);
    at = out[k] == 0 ? 0 : rvm::tok_left(out[k]);
  }
}

// The characters right before the mark spell the literal: the mark
// before them, or 0.
inline uint32_t before(const rvm::Rule& r, int32_t inp, uint32_t at, const rvm::use::Text& l) {
  for (int k = l.count - 1; k >= 0; --k) {
    const uint32_t t = at == 0 ? 0 : r.next_token(at, inp, rvm::leftwards);
    if (t == 0 || r.token_name(t, inp) != l.data()[k]) return 0;
    at = rvm::tok_left(t);
  }
  return at;
}

// The n characters from place k of the run, left to right, spell the
// literal (and nothing more when exact is asked for).
inline bool spells(const rvm::Rule& r, int32_t inp, const uint32_t* t, int n, const rvm::use::Text& l) {
  if (n != l.count) return false;
  for (int k = 0; k < n; ++k)
    if (t[k] == 0 || r.token_name(t[k], inp) != l.data()[k]) return false;
  return true;
}

// The token is the one character of the literal.
inline bool is(const rvm::Rule& r, uint32_t t, const rvm::use::Text& l) { return r.token_named(t, l); }

using ::lang_common::text::numbers::same_place;

}  // namespace fifi::letters::chars
