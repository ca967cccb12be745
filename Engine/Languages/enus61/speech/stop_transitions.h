// What the transition after a stop times alike in both English programs:
// a stop before another obstruent or a nasal, and a voiced stop by the
// phone after it. The voiceless stops are each program's own list, which
// a body passes in.
#pragma once

#include <cstdint>

#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Languages/enus61/speech/transition_sides.h"

namespace enus61::speech {

// The durations (ms) of the rows both programs share
// (speech/shared_transitions.data).
#define STOPTRANS_ROWS(R)                                         \
  R(t_before_nasal, "t_before_nasal")                             \
  R(before_obstruent_or_nasal, "before_obstruent_or_nasal")       \
  R(alveolar_or_velar_before_front, "alveolar_or_velar_before_front") \
  R(b_before_liquid, "b_before_liquid")                           \
  R(b_before_central_or_high, "b_before_central_or_high")         \
  R(b_before_i, "b_before_i")                                     \
  R(b_before_pause, "b_before_pause")                             \
  R(after_b, "after_b")                                           \
  R(d_before_R, "d_before_R")                                     \
  R(before_stressed_vowel, "before_stressed_vowel")               \
  R(after_g, "after_g")                                           \
  R(d_before_pause_after_y, "d_before_pause_after_y")             \
  R(d_before_pause, "d_before_pause")                             \
  R(k_before_pause, "k_before_pause")                             \
  R(otherwise, "otherwise")
RVM_TABLE(StopTrans, CONS_MS_COLUMN, STOPTRANS_ROWS);

// The handles the shared rows read, which each program's use list of the
// stop rule includes.
#define STOP_TRANSITION_SHARED_USES(X)                               \
  X(Stream, phone, "phone")                                          \
  X(Field, stress, "phone.stress")                                   \
  X(Value, vow, "phone.class=vow")                                   \
  X(Value, voic, "phone.voicing=voic")                               \
  X(Value, stop, "phone.manner_of_artic=stop")                       \
  X(Value, fric, "phone.manner_of_artic=fric")                       \
  X(Value, nas, "phone.manner_of_artic=nas")                         \
  X(Value, lab, "phone.place_of_artic=lab")                          \
  X(Value, alv, "phone.place_of_artic=alv")                          \
  X(Value, vel, "phone.place_of_artic=vel")                          \
  X(Value, front, "phone.backness=front")                            \
  X(Value, name_l, "phone.name=l")                                   \
  X(Value, name_r, "phone.name=r")                                   \
  X(Value, name_F, "phone.name=F")                                   \
  X(Text, phone_t, "speech.phone_t")                                 \
  X(Text, phone_k, "speech.phone_k")                                 \
  X(Text, phone_b, "speech.phone_b")                                 \
  X(Text, phone_d, "speech.phone_d")                                 \
  X(Text, phone_g, "speech.phone_g")                                 \
  X(Text, phone_y, "speech.phone_y")                                 \
  X(Text, phone_i, "speech.phone_i")                                 \
  X(Text, phone_I, "speech.phone_I")                                 \
  X(Text, phone_u, "speech.phone_u")                                 \
  X(Text, phone_R, "speech.phone_R")                                 \
  X(Text, phone_X, "speech.phone_X")                                 \
  X(Text, pause, "speech.pause")                                     \
  X(Streams, word_edge, "speech.word_edge")                          \
  X(Ptr, phone_start, "phone_start_ptr")                             \
  X(Ptr, phone_end, "phone_end_ptr")                                 \
  X(Ptr, trans_end, "trans_end_ptr")                                 \
  X(Table<StopTrans>, stop_ms, "stop_trans_ms")

// The transition after the stop A: before a stop, a nasal or a fricative
// 1 ms (10 for t before a nasal); a voiceless A by voiceless(), which
// returns its ms; a voiced one by the list both programs share. The uses
// name the phones, values and table (stop_ms) the rows read.
template <class U, class Voiceless>
int32_t stop_transition_ms(rvm::Rule& r, const transition::Sides<U>& s, const U& u, Voiceless voiceless) {
  using transition::kA;
  using transition::kA1;
  using transition::kB;
  const auto& V = u.stop_ms;
  if (s.is(kB, u.stop) || s.is(kB, u.nas) || s.is(kB, u.fric))  // 1
    return s.named(kA, u.phone_t) && s.is(kB, u.nas) ? V[StopTrans::t_before_nasal].ms
                                                     : V[StopTrans::before_obstruent_or_nasal].ms;
  if (s.A() && !r.is(u.voic)) return voiceless();  // 2
  return pick(r, {
      {when([&] { return s.is(kB, u.front) && (s.is(kA, u.alv) || s.is(kA, u.vel)); }),
       V[StopTrans::alveolar_or_velar_before_front].ms},  // 3
      {when([&] { return s.named(kA, u.phone_b); }), 0,   // 4
       {{when([&] { return !s.at_transition(u.word_edge) && (s.is(kB, u.name_l) || s.is(kB, u.name_r)); }),
         V[StopTrans::b_before_liquid].ms},
        {when([&] {
           return s.named(kB, u.phone_X) || s.named(kB, u.phone_I) || s.named(kB, u.phone_R) || s.named(kB, u.phone_u);
         }), V[StopTrans::b_before_central_or_high].ms},
        {when([&] { return s.named(kB, u.phone_i); }), V[StopTrans::b_before_i].ms},
        {when([&] { return s.named(kB, u.pause); }), V[StopTrans::b_before_pause].ms},
        {rvm::otherwise, V[StopTrans::after_b].ms}}},
      {when([&] { return s.named(kA, u.phone_d) && s.named(kB, u.phone_R); }), V[StopTrans::d_before_R].ms},  // 5
      {when([&] { return s.A() && !r.is(u.lab) && !r.is(u.name_F) && s.is(kB, u.vow) && !s.stress(kB, 0); }),
       V[StopTrans::before_stressed_vowel].ms},                                                   // 6
      {when([&] { return s.named(kA, u.phone_g); }), V[StopTrans::after_g].ms},                  // 7
      {when([&] { return s.named(kA, u.phone_d) && s.named(kB, u.pause); }), 0,                  // 8
       {{when([&] { return s.named(kA1, u.phone_y); }), V[StopTrans::d_before_pause_after_y].ms},
        {rvm::otherwise, V[StopTrans::d_before_pause].ms}}},
      {when([&] { return s.named(kA, u.phone_k) && s.named(kB, u.pause); }), V[StopTrans::k_before_pause].ms},  // 9
  }, V[StopTrans::otherwise].ms);                                                                             // 10
}

}  // namespace enus61::speech
