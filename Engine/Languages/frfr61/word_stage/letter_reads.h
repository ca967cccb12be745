// The letters of the input stream beside a mark, read through the chart's
// nodes without moving the scan, and whether they spell a literal: the
// word stage's rules compare a root's last or first letters with their
// literals this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_rule.h"

namespace frfr61::word_stage {

// Up to n letters just left of a mark, in reading order; fewer at the
// chart's start.
inline std::vector<int> letters_left(const rvm::Rule& r, int32_t inp, uint32_t mark, int n) {
  std::vector<int> out;
  uint32_t x = r.context(mark, inp, rvm::Dir::left);
  for (int k = 0; k < n && x != 0; ++k) {
    const uint32_t t = r.next_token(x, inp, rvm::Dir::left);
    if (t == 0) break;
    out.insert(out.begin(), r.token_name(t, inp));
    x = rvm::tok_left(t);
  }
  return out;
}

// Up to n letters from a mark rightwards.
inline std::vector<int> letters_right(const rvm::Rule& r, int32_t inp, uint32_t mark, int n) {
  std::vector<int> out;
  uint32_t x = r.context(mark, inp);
  for (int k = 0; k < n && x != 0; ++k) {
    const uint32_t t = r.next_token(x, inp);
    if (t == 0) break;
    out.push_back(r.token_name(t, inp));
    x = rvm::tok_right(t);
  }
  return out;
}

// The letters spell the literal so that it ends `skip` letters before
// their end.
inline bool ends_with(const std::vector<int>& letters, const rvm::use::Text& t, std::size_t skip = 0) {
  const std::size_t n = static_cast<std::size_t>(t.count);
  if (letters.size() < n + skip) return false;
  const std::size_t at = letters.size() - skip - n;
  for (std::size_t k = 0; k < n; ++k)
    if (letters[at + k] != t.data()[k]) return false;
  return true;
}

// The letters are the literal's, no more.
inline bool spell(const std::vector<int>& letters, const rvm::use::Text& t) {
  return letters.size() == static_cast<std::size_t>(t.count) && ends_with(letters, t);
}

}  // namespace frfr61::word_stage
