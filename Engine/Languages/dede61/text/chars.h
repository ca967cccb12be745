// A view of the input characters for the German punctuation rules: the
// characters right or left of a position, matched against the literals of
// the program's data one character at a time. Only positions of the input
// stream are read (a position off it matches nothing, as a scan that
// cannot start there); the chart is never changed.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_rule.h"

namespace dede61::text {

class InputChars {
 public:
  InputChars(const rvm::Rule& r, int32_t inp, uint32_t sentinel) : r_(r), inp_(inp), sentinel_(sentinel) {}

  // The character right of x (0: none).
  uint32_t after(uint32_t x) const { return r_.on_stream(x, inp_) ? r_.next_token(x, inp_) : 0; }
  // The character left of x (0: none).
  uint32_t before(uint32_t x) const { return r_.token_before(x, inp_); }
  // Only marks lie between x and the input sentinel.
  bool at_sentinel(uint32_t x) const { return r_.on_stream(x, inp_) && r_.only_marks_between(x, sentinel_, inp_); }
  bool is(uint32_t token, const rvm::use::Value& v) const { return r_.token_is(token, v); }

  // The literal's characters follow x: x moves past them.
  bool take(uint32_t& x, const rvm::use::Text& t) const {
    uint32_t y = x;
    for (int32_t k = 0; k < t.count; ++k) {
      const uint32_t c = after(y);
      if (c == 0 || r_.token_name(c, inp_) != t.data()[k]) return false;
      y = rvm::tok_right(c);
    }
    x = y;
    return true;
  }
  bool take_any(uint32_t& x, std::initializer_list<const rvm::use::Text*> any) const {
    for (const rvm::use::Text* t : any)
      if (take(x, *t)) return true;
    return false;
  }
  // The longest run of the literals after x; how many were passed. Where
  // a pattern goes on after a run with a character no literal of the run
  // is, the longest run is the only one a shorter run could not beat.
  int take_run(uint32_t& x, std::initializer_list<const rvm::use::Text*> any) const {
    int n = 0;
    while (n < kMaxRun && take_any(x, any)) ++n;
    return n;
  }
  // The literal's one character stands left of x: x moves before it.
  bool take_left(uint32_t& x, const rvm::use::Text& t) const {
    const uint32_t c = before(x);
    if (c == 0 || !r_.token_named(c, t)) return false;
    x = rvm::tok_left(c);
    return true;
  }
  bool take_left_any(uint32_t& x, std::initializer_list<const rvm::use::Text*> any) const {
    for (const rvm::use::Text* t : any)
      if (take_left(x, *t)) return true;
    return false;
  }
  int take_run_left(uint32_t& x, std::initializer_list<const rvm::use::Text*> any) const {
    int n = 0;
    while (n < kMaxRun && take_left_any(x, any)) ++n;
    return n;
  }
  // The position k characters right of x (0 when fewer follow).
  uint32_t right_of(uint32_t x, int k) const {
    for (int n = 0; n < k && x != 0; ++n) {
      const uint32_t c = after(x);
      x = c == 0 ? 0 : rvm::tok_right(c);
    }
    return x;
  }
  // The position k characters left of x (0 when fewer stand before it).
  uint32_t left_of(uint32_t x, int k) const {
    for (int n = 0; n < k && x != 0; ++n) {
      const uint32_t c = before(x);
      x = c == 0 ? 0 : rvm::tok_left(c);
    }
    return x;
  }
  // The digit 0-9 a character is by the digit literals; -1 for any other.
  int digit_of(uint32_t token, const rvm::use::Texts& digits) const {
    for (int d = 0; d < 10 && token != 0; ++d)
      if (r_.token_named(token, digits[d])) return d;
    return -1;
  }
  // An intonation phrase already ends at the word nearest left of x.
  bool phrase_ends_before(uint32_t x, int32_t word, int32_t phrase) const {
    const uint32_t w = r_.context(x, word, rvm::leftwards);
    return w != 0 && r_.token_before(w, word) != 0 && r_.on_stream(w, phrase);
  }
  // The character right of x has the value.
  bool next_is(uint32_t x, const rvm::use::Value& v) const { return r_.token_is(after(x), v); }
  // The run of characters of the value after x, at most `most` of them: x
  // moves past it; how many.
  int take_values(uint32_t& x, const rvm::use::Value& v, int most = kMaxRun) const {
    int n = 0;
    for (; n < most && next_is(x, v); ++n) x = rvm::tok_right(after(x));
    return n;
  }

  static constexpr int kMaxRun = 100000;

 private:
  const rvm::Rule& r_;
  int32_t inp_;
  uint32_t sentinel_;
};

// Where the minutes follow, the clock rewrite before the program writes an
// unstressed mark before its Uhr (21:30 Uhr: 21 `00 Uhr 30); a test for the
// word after the hour passes the mark and its blank. The position past
// them, or x where none stands.
inline uint32_t past_clock_mark(const InputChars& in, uint32_t x, const rvm::use::Text& blank,
                                const rvm::use::Text& mark) {
  uint32_t y = x;
  return in.take(y, blank) && in.take(y, mark) ? y : x;
}

}  // namespace dede61::text
