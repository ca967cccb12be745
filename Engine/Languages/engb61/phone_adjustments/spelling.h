// Reading literals off a stream from a mark, for the UK word-stage rules
// that test letters and phones around a position.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

using Literals = std::initializer_list<const rvm::use::Text*>;

// The mark is the target, or only marks of the stream lie between them.
inline bool ends_at(const rvm::Rule& r, uint32_t mark, uint32_t target, int32_t stream) {
  return mark == target || r.only_marks_between(mark, target, stream);
}

// The word between the two marks begins with a vowel on the phone stream:
// a word without phones begins with none. Nor does a word whose first vowel
// an h stood before: the text stage runs the phrase-level rules again as
// its window grows word by word, and the h has gone in an earlier turn,
// leaving its mark on that vowel (phone.after=h); the word still begins
// with the h it is said with.
inline bool begins_with_vowel(const rvm::Rule& r, int32_t phone, uint32_t word, uint32_t word_end,
                              const rvm::use::Value& vow, const rvm::use::Value& after_h) {
  const uint32_t start = r.before_token(word, phone), end = r.before_token(word_end, phone);
  if (start == end || r.only_marks_between(start, end, phone)) return false;
  const uint32_t first = r.token_after(start, phone);
  return r.token_is(first, vow) && !r.token_is(first, after_h);
}

// The tokens of the stream from the mark in the direction spell the
// literals one after another, each read in the direction (a leftward
// literal is written nearest the mark first): the mark reached after
// them, or 0.
inline uint32_t spell(const rvm::Rule& r, int32_t stream, uint32_t from, rvm::Dir d, Literals lits) {
  uint32_t x = from;
  for (const rvm::use::Text* lit : lits)
    for (int k = 0; k < lit->count; ++k) {
      const uint32_t t = x == 0 ? 0 : d == rvm::rightwards ? r.token_after(x, stream) : r.token_before(x, stream);
      if (t == 0 || r.token_name(t, stream) != lit->data()[k]) return 0;
      x = d == rvm::rightwards ? rvm::tok_right(t) : rvm::tok_left(t);
    }
  return x;
}
inline uint32_t spell(const rvm::Rule& r, int32_t stream, uint32_t from, Literals lits) {
  return spell(r, stream, from, rvm::rightwards, lits);
}

// The tokens just before the mark spell the literal written left to
// right: the mark before them, or 0.
inline uint32_t spelled_before(const rvm::Rule& r, int32_t stream, uint32_t from, const rvm::use::Text& lit) {
  uint32_t x = from;
  for (int k = lit.count - 1; k >= 0; --k) {
    const uint32_t t = x == 0 ? 0 : r.token_before(x, stream);
    if (t == 0 || r.token_name(t, stream) != lit.data()[k]) return 0;
    x = rvm::tok_left(t);
  }
  return x;
}

}  // namespace engb61
