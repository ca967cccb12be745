// Letter walks the prefix and compound rules share: whether a literal
// begins at a position, how many letters lie in a direction inside the
// rule's fence, and the positions a stretch may end at, so that a set can
// be asked for each stretch in the order a rule tries them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61::affix {

// The letters of the literal follow the position (inside the fence); at
// is left after them.
template <class P>
bool begins(rvm::Rule& r, int32_t inp, const P& from, const rvm::use::Text& t, const rvm::PtrVar& at) {
  return r.scan(from, inp, rvm::rightwards) && r.text(t) && r.keep_scan(at);
}
template <class P>
bool begins(rvm::Rule& r, int32_t inp, const P& from, const rvm::use::Text& t) {
  return r.scan(from, inp, rvm::rightwards) && r.text(t);
}

// At least n letters lie from the position in the direction, inside the
// fence (or without it).
template <class P>
bool letters(rvm::Rule& r, int32_t inp, const P& from, rvm::Dir d, int n, rvm::Fencing f = rvm::Fencing::fenced) {
  if (!r.scan(from, inp, d, f)) return false;
  for (int i = 0; i < n; ++i)
    if (!r.over_token()) return false;
  return true;
}

// Most letters a stretch of one word is walked over.
constexpr int kWalkLimit = 64;

// The positions after 1, 2, ... letters from the position in the
// direction, inside the fence, up to the pointer stop (inclusive) when one
// is given and reached; at is the local the walk keeps its position in.
template <class P, class S = rvm::PtrVar>
std::vector<uint32_t> positions(rvm::Rule& r, int32_t inp, const P& from, rvm::Dir d, const rvm::PtrVar& at,
                                const S* stop = nullptr) {
  std::vector<uint32_t> out;
  // One scan, so that the fence holds past its first move.
  if (!r.scan(from, inp, d)) return out;
  for (int n = 0; n < kWalkLimit; ++n) {
    if (stop != nullptr && r.at(*stop)) break;
    if (!(r.over_token() && r.keep_scan(at))) break;
    out.push_back(at.get());
  }
  return out;
}

// The ends of the stretches from the position to at least min letters
// past it, up to the stop: shortest first, or longest first.
template <class P, class S>
std::vector<uint32_t> stretch_ends(rvm::Rule& r, int32_t inp, const P& from, const rvm::PtrVar& at, const S& stop,
                                   int min, bool longest) {
  std::vector<uint32_t> ends = positions(r, inp, from, rvm::rightwards, at, &stop);
  if (static_cast<int>(ends.size()) < min) return {};
  ends.erase(ends.begin(), ends.begin() + (min - 1));
  if (longest) std::reverse(ends.begin(), ends.end());
  return ends;
}

// The first stretch from start to one of the ends (tried in the order
// given) that spells a member of the set; 0 when none does.
template <class P>
uint32_t first_member(rvm::Rule& r, const rvm::use::Set& set, int32_t inp, const P& start,
                      const std::vector<uint32_t>& ends, const rvm::PtrVar& at) {
  for (const uint32_t e : ends) {
    at.set(r, e);
    if (r.in_set(set, inp, start, at)) return e;
  }
  return 0;
}
template <class P>
uint32_t first_member_before(rvm::Rule& r, const rvm::use::Set& set, int32_t inp, const std::vector<uint32_t>& starts,
                             const P& end, const rvm::PtrVar& at) {
  for (const uint32_t s : starts) {
    at.set(r, s);
    if (r.in_set(set, inp, at, end)) return s;
  }
  return 0;
}

}  // namespace enus61::affix
