// What the German consonant duration rules read around the consonant C
// (cur_phone to cur_phone_end): the common folder's context of C
// (speech/consonant_context.h) over the German names, and the few edges
// and phones further out that the German lists test. Each rule lists its
// own uses on top of DE_CONS_USES.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::speech::context {

using lang_common::speech::after_next;
using lang_common::speech::Around;
using lang_common::speech::ConsRow;
using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kN1;
using lang_common::speech::kP;
using lang_common::speech::kP1;
using lang_common::speech::pick;
using rvm::when;

// What every German consonant rule reads: the phone stream and its
// features, the three boundary lists, C's edges, the duration it writes
// and the word's and syllable's stress.
#define DE_CONS_USES(X)                             \
  X(Stream, phone, "phone")                         \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, glid, "phone.manner_of_artic=glid")      \
  X(Streams, word_edge, "consonant.word_edge")         \
  X(Streams, syllable_edge, "consonant.syllable_edge") \
  X(Streams, phrase_edge, "consonant.phrase_edge")     \
  X(Ptr, phone_start, "cur_phone")                  \
  X(Ptr, phone_end, "cur_phone_end")                \
  X(Real, cons_dur, "seg_dur")                      \
  X(Short, word_stress, "word_stress")              \
  X(Short, syll_stress, "syll_stress")

// A consonant that is not a glide at the place.
template <class U, class Place>
bool obstruent(const Around<U>& a, Place at) {
  return a.is(at, a.u.con) && a.is_not(at, a.u.glid);
}
// A vowel, or else a glide, at the place, with that phone stress.
template <class U, class Place>
bool vocalic(const Around<U>& a, Place at, int32_t stress) {
  return (a.is(at, a.u.vow) || a.is(at, a.u.glid)) && a.stress(at, stress);
}
// A vowel at the place with that phone stress.
template <class U, class Place>
bool vowel(const Around<U>& a, Place at, int32_t stress) {
  return a.is(at, a.u.vow) && a.stress(at, stress);
}
// The edge before P, before P-1, after N+1 is a boundary of the list.
template <class U>
bool before_prev(const Around<U>& a, const rvm::use::Streams& list) {
  return a.P() && a.r.over_token() && a.r.scan_to_boundary(list);
}
template <class U>
bool before_prev2(const Around<U>& a, const rvm::use::Streams& list) {
  return a.P1() && a.r.over_token() && a.r.scan_to_boundary(list);
}
template <class U>
bool after_next2(const Around<U>& a, const rvm::use::Streams& list) {
  return a.N1() && a.r.over_token() && a.r.scan_to_boundary(list);
}
// The third phone after C spells the literal.
template <class U>
bool third_after(const Around<U>& a, const rvm::use::Text& t) {
  return a.N1() && a.r.over_token() && a.r.token_next(a.u.phone) && a.r.text(t);
}

}  // namespace dede61::speech::context
