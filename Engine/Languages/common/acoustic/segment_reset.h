// The reset of a segment that the acoustic stage's programs share (see
// segment_defaults.cpp): its use-list rows and the steps, for the common
// body and for a program whose reset adds steps of its own.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic::segment_reset {

// The nasal pole and zero at rest cancel each other.
constexpr int16_t kNasalRest = 200;

#define SEG_DEFAULTS_USES(X) \
  X(Short, f1_left, "f1_left") \
  X(Short, f1_right, "f1_right") \
  X(Short, f2_left, "f2_left") \
  X(Short, f2_right, "f2_right") \
  X(Short, f3_left, "f3_left") \
  X(Short, f3_right, "f3_right") \
  X(Short, f4_left, "f4_left") \
  X(Short, f4_right, "f4_right") \
  X(Short, f5_left, "f5_left") \
  X(Short, f5_right, "f5_right") \
  X(Short, voice_f4, "default_f4") \
  X(Short, voice_f5, "default_f5") \
  X(Short, b1, "b1_val") \
  X(Short, b2, "b2_val") \
  X(Short, b3, "b3_val") \
  X(Short, b4, "b4_val") \
  X(Short, b5, "b5_val") \
  X(Short, default_b1, "default_b1") \
  X(Short, default_b2, "default_b2") \
  X(Short, default_b3, "default_b3") \
  X(Short, default_b4, "default_b4") \
  X(Short, default_b5, "default_b5") \
  X(Short, fnp, "fnp_val") \
  X(Short, fnz, "fnz_val") \
  X(Short, av, "av_val") \
  X(Short, ah, "ah_val") \
  X(Short, af, "af_val") \
  X(Short, a1f, "a1f_val") \
  X(Short, a2f, "a2f_val") \
  X(Short, a3f, "a3f_val") \
  X(Short, a4f, "a4f_val") \
  X(Short, a5f, "a5f_val") \
  X(Short, ab, "ab_val") \
  X(Short, tl, "tl_val") \
  X(Short, rel_ah, "rel_ah") \
  X(Short, rel_av, "rel_av") \
  X(Short, burst_af, "burst_af") \
  X(Short, burst_a1f, "burst_a1f") \
  X(Short, burst_a2f, "burst_a2f") \
  X(Short, burst_a3f, "burst_a3f") \
  X(Short, burst_a4f, "burst_a4f") \
  X(Short, burst_a5f, "burst_a5f") \
  X(Short, burst_ab, "burst_ab") \
  X(Short, nas_av_set, "nas_av_set") \
  X(Short, devoice_end, "devoice_end") \
  X(Short, ah_set, "ah_set") \
  X(Short, tl_set, "tl_set") \
  X(Short, nuc_av, "nuc_av") \
  X(Short, oq, "oq_val") \
  X(Short, di, "di_val") \
  X(Short, fric_done, "fric_done") \
  X(Short, edge_flag, "edge_flag") \
  X(Short, edge_af, "edge_AF")
// The reset itself, for any view with these rows (a program whose reset
// does more runs it first).
template <class U>
void reset_segment(rvm::Rule& r, const U& u) {
  for (const auto* edge : {&u.f1_left, &u.f1_right, &u.f2_left, &u.f2_right, &u.f3_left, &u.f3_right, &u.f4_right,
                           &u.f5_right})
    edge->set(r, -1);
  u.f4_left.set(r, u.voice_f4.get(r));
  u.f5_left.set(r, u.voice_f5.get(r));
  const std::pair<const rvm::use::Short*, const rvm::use::Short*> bandwidths[] = {
      {&u.b1, &u.default_b1}, {&u.b2, &u.default_b2}, {&u.b3, &u.default_b3}, {&u.b4, &u.default_b4}, {&u.b5, &u.default_b5}};
  for (const auto& [target, voice] : bandwidths) target->set(r, voice->get(r));
  // A nucleus's voicing is computed again at its first phone; the glottis
  // opens and doubles its pulses as the voice has it unless a phone rule
  // says otherwise.
  u.nuc_av.set(r, int16_t{-1});
  u.oq.set(r, int16_t{-1});
  u.di.set(r, int16_t{-1});
  u.fnp.set(r, kNasalRest);
  u.fnz.set(r, kNasalRest);
  for (const auto* zero : {&u.av, &u.ah, &u.af, &u.a1f, &u.a2f, &u.a3f, &u.a4f, &u.a5f, &u.ab, &u.tl, &u.rel_ah,
                           &u.rel_av, &u.burst_af, &u.burst_a1f, &u.burst_a2f, &u.burst_a3f, &u.burst_a4f,
                           &u.burst_a5f, &u.burst_ab, &u.nas_av_set, &u.devoice_end, &u.ah_set, &u.tl_set})
    zero->set(r, 0);
  // A fricative's noise written by its own rule, and frication over the
  // stretches before and after a segment, belong to that segment alone:
  // left standing, the noise of an s kept the next obstruent's frication
  // from being written, and its frication before the segment was written
  // after the s's own noise, which the track refuses.
  u.fric_done.set(r, int16_t{0});
  u.edge_flag.set(r, int16_t{-1});
  u.edge_af.set(r, int16_t{-1});
}

}  // namespace lang_common::acoustic::segment_reset
