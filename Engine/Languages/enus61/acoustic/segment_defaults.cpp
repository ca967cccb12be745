// The US English segment reset of the acoustic stage: the targets every
// phone starts from (the common folder's set_seg_default_acoustic_vals is
// the other programs').
#include <cstdint>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace enus61 {
namespace {

using rvm::Real;

// Resets the per-segment working variables, so that nothing set for one segment leaks into the
// next. The list ties each member to a variable, stream, value or rule by its quoted name, and the
// one rule below reads and writes through those members. Formant starts for F4 and F5 and the five
// bandwidths are copied from the word defaults; nearly everything else gets a constant. The
// segment's pointers and times and the word defaults are inputs, so they must be in place before
// the rule runs.
#define SEG_DEFAULTS_USES(X) \
  X(Stream, phone, "phone") \
  X(Value, after_h, "phone.after=h") \
  X(Streams, word_edge, "word_edge") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Ptr, burst_ref, "burst_ref_ptr") \
  X(Real, start, "seg_start_time") \
  X(Real, end, "seg_end_time") \
  X(Real, duration, "seg_duration") \
  X(Short, voiced_fric, "voiced_fric_flag") \
  X(Real, release_end, "release_end_time") \
  X(Short, nas_AV_done, "nas_AV_done") \
  X(Short, breathy_AH_done, "breathy_AH_done") \
  X(Short, noise_done, "noise_done") \
  X(Short, breathy_TL_done, "breathy_TL_done") \
  X(Short, F1s, "F1_start") \
  X(Short, F1e, "F1_end") \
  X(Short, F2s, "F2_start") \
  X(Short, F2e, "F2_end") \
  X(Short, F3s, "F3_start") \
  X(Short, F3e, "F3_end") \
  X(Short, F4s, "F4_start") \
  X(Short, F4e, "F4_end") \
  X(Short, F5s, "F5_start") \
  X(Short, F5e, "F5_end") \
  X(Short, F4d, "F4_word_default") \
  X(Short, F5d, "F5_word_default") \
  X(Short, B1d, "B1_word_default") \
  X(Short, B2d, "B2_word_default") \
  X(Short, B3d, "B3_word_default") \
  X(Short, B4d, "B4_word_default") \
  X(Short, B5d, "B5_word_default") \
  X(Short, B1, "B1_target") \
  X(Short, B2, "B2_target") \
  X(Short, B3, "B3_target") \
  X(Short, B4, "B4_target") \
  X(Short, B5, "B5_target") \
  X(Short, AV, "AV_target") \
  X(Short, AV_nucleus, "AV_nucleus") \
  X(Short, AF, "AF_target") \
  X(Short, AH, "AH_target") \
  X(Short, TL, "TL_target") \
  X(Short, pole, "nasal_pole_target") \
  X(Short, zero, "nasal_zero_target") \
  X(Short, A1F, "A1F_target") \
  X(Short, A2F, "A2F_target") \
  X(Short, A3F, "A3F_target") \
  X(Short, A4F, "A4F_target") \
  X(Short, A5F, "A5F_target") \
  X(Short, AB, "AB_target") \
  X(Short, A1F_burst, "A1F_burst") \
  X(Short, A2F_burst, "A2F_burst") \
  X(Short, A3F_burst, "A3F_burst") \
  X(Short, A4F_burst, "A4F_burst") \
  X(Short, A5F_burst, "A5F_burst") \
  X(Short, AB_burst, "AB_burst") \
  X(Short, AF_burst, "AF_burst") \
  X(Short, aspiration, "AH_aspiration") \
  X(Short, release_AV, "release_AV") \
  X(Short, glot_stop_AV, "glot_stop_AV") \
  X(Short, glot_AV, "glot_AV") \
  X(Short, trans_before, "trans_fric_before") \
  X(Short, trans_AF, "trans_AF") \
  X(Rule, do_h_amps, "do_h_amps")
RVM_USES(SegDefaultsUses, SEG_DEFAULTS_USES);

bool set_seg_default_acoustic_vals(rvm::Rule& r, const SegDefaultsUses& u) {
  // The burst rules measure from the segment's start.
  rvm::set_var_word(u.burst_ref.cell(r), static_cast<int32_t>(u.left.get(r)));
  // Derived from the two times, so it goes stale if either moves later: a start of 120 and an end
  // of 200 give 80.
  u.duration.set(r, u.end.get(r) - u.start.get(r));
  u.voiced_fric.set(r, 0);
  u.release_end.set(r, Real(0));
  for (const auto* done : {&u.nas_AV_done, &u.breathy_AH_done, &u.noise_done, &u.breathy_TL_done}) done->set(r, 0);
  // A frequency can't be negative, so -1 stays distinct from a real target. F4 and F5 have only
  // their ends here, because their starts take the word defaults next.
  for (const auto* f : {&u.F1s, &u.F1e, &u.F2s, &u.F2e, &u.F3s, &u.F3e, &u.F4e, &u.F5e}) f->set(r, -1);
  u.F4s.set(r, u.F4d.get(r));
  u.F5s.set(r, u.F5d.get(r));
  u.B1.set(r, u.B1d.get(r)), u.B2.set(r, u.B2d.get(r)), u.B3.set(r, u.B3d.get(r));
  u.B4.set(r, u.B4d.get(r)), u.B5.set(r, u.B5d.get(r));
  // AV_nucleus gets -1 where its neighbours get 0, which keeps it distinct from a real level of
  // zero.
  u.AV.set(r, 0), u.AV_nucleus.set(r, -1), u.AF.set(r, 0), u.AH.set(r, 0), u.TL.set(r, 0);
  // A pole and a zero at the same frequency cancel out when their bandwidths match, so moving just
  // one of them colours the sound.
  u.pole.set(r, 200), u.zero.set(r, 200);
  for (const auto* a : {&u.A1F, &u.A2F, &u.A3F, &u.A4F, &u.A5F, &u.AB, &u.A1F_burst, &u.A2F_burst, &u.A3F_burst,
                        &u.A4F_burst, &u.A5F_burst, &u.AB_burst})
    a->set(r, 0);
  // An h between this segment and the next phone aspirates its end.
  const bool h_follows = !r.synced(u.right, u.word_edge) && r.scan(u.right, u.phone, rvm::rightwards) &&
                         r.token_next(u.phone) && r.is(u.after_h);
  // Aspiration is cleared when no h follows or when do_h_amps fails; when the call succeeds, the
  // variable is left as it stands after the call.
  if (!h_follows || !r.call(u.do_h_amps, u.right)) u.aspiration.set(r, 0);
  u.release_AV.set(r, 0), u.AF_burst.set(r, 0);
  u.glot_stop_AV.set(r, -1), u.glot_AV.set(r, -1);
  // No rule of this voice gives a transition its own frication.
  u.trans_before.set(r, -1), u.trans_AF.set(r, -1);
  // A failed do_h_amps has already been absorbed above, so the reset itself still succeeds.
  return true;
}

}  // namespace

RVM_SHARED(set_seg_default_acoustic_vals);

}  // namespace enus61
