// The walks of the acoustic stage's drivers over the phone stream: a
// pointer set to a position, the position one phone on, where the next
// phone begins, the step for an h that begins a word, and the duration
// between two positions.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::acoustic::phone_walk {

inline void put(rvm::Rule& r, const rvm::use::Ptr& p, uint32_t mark) {
  rvm::set_var_word(p.cell(r), static_cast<int32_t>(mark));
}
inline void put(const rvm::PtrVar& p, uint32_t mark) { rvm::set_var_word(p.at, static_cast<int32_t>(mark)); }

// The position one phone beyond a position, in a direction; the position
// itself when no phone lies there.
template <class P>
uint32_t one_phone(rvm::Rule& r, const P& from, int32_t phone, rvm::Dir d, const rvm::PtrVar& at) {
  put(at, from.get(r));
  if (r.scan(from, phone, d) && r.token_next(phone) && r.over_token()) r.keep_scan(at);
  return rvm::var_pointer(at.at);
}

// Where the next phone in a direction begins (rightwards) or ends
// (leftwards) from a position: over the marks of the phone stream (a
// transition span among them) up to its token; the position itself when
// none lies there.
template <class P, class V>
void up_to_phone(rvm::Rule& r, const P& from, int32_t phone, const V& at, rvm::Dir d = rvm::rightwards) {
  const uint32_t start = from.get(r);
  rvm::set_var_word(at.cell(r), static_cast<int32_t>(start));
  if (start == 0 || !r.scan(from, phone, d) || !r.token_next(phone)) return;
  r.up_to_token();
  r.keep_scan(at);
}

// An h at the start of the word, before the phone whose segment starts at
// `left`: the word position lies in the gap just before the phone, and the
// phone says an h precedes it; the walk then speaks the h over that gap.
template <class U, class P>
void speak_word_initial_h(rvm::Rule& r, const U& u, const P& left) {
  const bool after_h = r.scan(left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.after_h);
  if (after_h && u.word_scan.get(r) != 0 && r.scan(left, u.phone, rvm::leftwards) && r.at(u.word_scan))
    r.call(u.word_initial_h);
}

// The duration on the Ms stream between two positions in whole units, and
// as a real (0 when either is not set).
// n is the int cell of the rule's frame the duration is read into.
template <class P, class Q>
int32_t duration_ms(rvm::Rule& r, int32_t ms, const P& a, const Q& b, const rvm::IntVar& n) {
  if (a.get(r) == 0 || b.get(r) == 0) return 0;
  return r.duration(ms, a, b, n);
}
template <class P, class Q>
int32_t duration_ms(rvm::Rule& r, int32_t ms, const P& a, const Q& b) {
  if (a.get(r) == 0 || b.get(r) == 0) return 0;
  return duration_ms(r, ms, a, b, r.int_local());
}
template <class P, class Q>
rvm::Real duration(rvm::Rule& r, int32_t ms, const P& a, const Q& b, const rvm::IntVar& n) {
  return rvm::Real(duration_ms(r, ms, a, b, n));
}
template <class P, class Q>
rvm::Real duration(rvm::Rule& r, int32_t ms, const P& a, const Q& b) {
  return rvm::Real(duration_ms(r, ms, a, b));
}

}  // namespace lang_common::acoustic::phone_walk
