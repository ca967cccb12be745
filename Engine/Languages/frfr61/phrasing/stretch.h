// Reading the words of a stretch between two positions, as the French
// comma and post-comma rules do: the word at a position, the word after
// a position, the stretch's length in words.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_rule.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::phrasing {

// The word token that starts at a position (after the marks of its gap),
// or 0.
template <class P>
uint32_t word_from(rvm::Rule& r, int32_t word, const P& p) {
  if (p.get() == 0 || !r.scan(p, word, rvm::rightwards, rvm::unfenced)) return 0;
  for (int n = 0; n < 64 && !r.token_next(word); ++n)
    if (!r.over_mark()) return 0;
  return r.token_next(word) ? r.token_at_scan(word) : 0;
}

// The word token that ends at a position (before the marks of its gap),
// or 0.
template <class P>
uint32_t word_before(rvm::Rule& r, int32_t word, const P& p) {
  if (p.get() == 0 || !r.scan(p, word, rvm::leftwards, rvm::unfenced)) return 0;
  for (int n = 0; n < 64 && !r.token_next(word); ++n)
    if (!r.over_mark()) return 0;
  return r.token_next(word) ? r.token_at_scan(word) : 0;
}

// The number of words from the start to the end, when it is 1 to most
// (the scan stands exactly at the end after stepping over them), else 0.
template <class P, class Q>
int stretch_words(rvm::Rule& r, int32_t word, const P& start, const Q& end, int most) {
  for (int n = 1; n <= most; ++n) {
    if (start.get() == 0 || !r.scan(start, word, rvm::rightwards, rvm::unfenced)) return 0;
    bool over = true;
    for (int i = 0; i < n && over; ++i) over = r.over_token();
    if (over && r.at(end)) return n;
  }
  return 0;
}

// The next word token after a word token, or 0.
inline uint32_t word_after(const rvm::Rule& r, int32_t word, uint32_t token) {
  return token == 0 ? 0 : r.next_token(rvm::tok_right(token), word);
}

}  // namespace frfr61::phrasing
