// The small steps of every program's source and amplitude rules: a real
// constant in ten-thousandths, the voicing amplitude over a span through
// the voicing kernel, and the index of the first row of a table that holds.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/acoustic/track_writer.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace lang_common::acoustic::source_steps {

constexpr rvm::Real k(int32_t ten_thousandths) { return rvm::Real::raw(ten_thousandths); }

// The segment kernels' layouts of the running program.
inline const rvm_segment_layout* segment_layout(void* in) {
  const rvm::KernelLayouts* l = rvm::kernel_layouts(rvm_lang_of(in));
  return l == nullptr ? nullptr : &l->segment;
}

// The voicing amplitude over a span, through the voicing kernel (which
// leaves a whispered voice unvoiced unless the pause switch is on).
template <class A, class S, class E, class L, class R>
bool voicing(rvm::Rule& r, const A& amplitude, const S& start, const E& end, const L& left, const R& right) {
  const rvm_segment_layout* l = r.native(segment_layout);
  return l != nullptr && r.native(kavro61_segment_voicing_custom, l, amplitude.offset(r), start.offset(r), end.offset(r),
                                                          left.offset(r), right.offset(r), 0, nullptr) == 0;
}

// A first-match table over a phone: the index of the first row that holds,
// or the last row (otherwise) when none does.
template <class... Cond>
int first_row(Cond&&... conds) {
  int i = 0;
  bool found = false;
  ((found || (conds() ? (found = true) : (++i, false))), ...);
  return i;
}

// What the sonorant amplitudes read, US English's rule and the shared one alike.
#define SONORANT_AMPLITUDE_SHARED_USES(X)            \
  X(Stream, phone, "phone")                          \
  X(Stream, ms, "Ms")                                \
  X(Value, con, "phone.class=con")                   \
  X(Value, vow, "phone.class=vow")                   \
  X(Value, tvoic, "phone.transition=tvoic")          \
  X(Value, glot, "phone.after=glot")                 \
  X(Ptr, left, "seg_left_ptr")                       \
  X(Ptr, right, "seg_right_ptr")                     \
  X(Ptr, nuc_start, "nuc_start_ptr")                 \
  X(Ptr, nuc_end, "nuc_end_ptr")                     \
  X(Ptr, ac_start, "ac_nuc_start_ptr")               \
  X(Ptr, ac_end, "ac_nuc_end_ptr")                   \
  X(Ptr, prev_ac_end, "prev_ac_nuc_end_ptr")         \
  X(Ptr, prev_nuc_end, "prev_nuc_end_ptr")           \
  X(Real, start, "seg_start_time")                   \
  X(Real, end, "seg_end_time")                       \
  X(Real, prev_end, "prev_seg_end_time")             \
  X(Short, position, "syll_position")                \
  X(Short, in_nucleus, "in_nucleus")                 \
  X(TokenField, breathi, "klatt_settings.breathi")   \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(TokenField, diplo, "klatt_settings.diplo")       \
  X(Short, av_start, "nuc_av_start")                 \
  X(Short, av_end, "nuc_av_end")                     \
  X(Short, AV, "AV_target")                          \
  X(Short, AH, "AH_target")                          \
  X(Short, TL, "TL_target")                          \
  X(Short, nas_done, "nas_AV_done")                  \
  X(Short, AH_track, "AH_track")                     \
  X(Short, TL_track, "TL_track")                     \
  X(Short, OQ_track, "OQ_track")                     \
  X(Short, DI_track, "DI_track")                     \
  X(Rule, nuc_AV, "get_nuc_AV")                      \
  X(Rule, doAV, "doAV")                              \
  X(Rule, fric_amps, "do_fric_amps")                 \
  X(Rule, glot_onset, "do_glot_onset")

// What the glottal onsets read, US English's rule and the shared one alike.
#define GLOTTAL_ONSET_SHARED_USES(X)           \
  X(Stream, phone, "phone")                    \
  X(Stream, ms, "Ms")                          \
  X(Value, glot, "phone.after=glot")           \
  X(Ptr, left, "seg_left_ptr")                 \
  X(Ptr, right, "seg_right_ptr")               \
  X(Ptr, sent_start, "sent_start_ptr")         \
  X(Real, start, "seg_start_time")             \
  X(Real, end, "seg_end_time")                 \
  X(Real, next_end, "next_seg_end_time")       \
  X(TokenField, diplo, "klatt_settings.diplo") \
  X(Short, OQ_track, "OQ_track")               \
  X(Short, DI_track, "DI_track")

// Values reach the tracks through the program's breakpoint writer
// (track_writer.h).
using track_writer::TrackWriter;

// modulate_nas_AV(): a nasal's voicing reaches its target at 80 % of the
// segment, once; voice(at) writes the segment's AV as a point at that time
// the program's way.
#define NAS_AV_USES(X) \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Real, start, "seg_start_time") \
  X(Real, duration, "seg_duration") \
  X(Short, AV, "AV_target") \
  X(Short, done, "nas_AV_done")
template <class U, class Voice>
bool nasal_voicing(rvm::Rule& r, const U& u, const Voice& voice) {
  if (u.done.get(r) != 0) return true;
  const rvm::RealVar at = r.real_local(u.start.get(r) + u.duration.get(r) * k(8000));
  voice(at);
  return u.done.set(r, 1);
}

}  // namespace lang_common::acoustic::source_steps
