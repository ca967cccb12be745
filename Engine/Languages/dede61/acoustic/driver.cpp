// The German acoustic stage's segment reset and writing. The reset is the
// common folder's (every target unset or at the voice's value, no source,
// no burst, no release), then what the German rules read besides: the
// segment's duration, the release time, the release's parallel
// amplitudes, no burst start, and the aspiration of an h that follows
// within the word, which the h rule gives the end of this segment. The
// writing of a segment and of a frication's amplitudes is beside the
// German voice filter and value writer (formants.cpp).
#include <cstdint>

#include "Engine/Languages/common/acoustic/phone_walk.h"
#include "Engine/Languages/common/acoustic/segment_reset.h"
#include "Engine/Languages/common/acoustic/segment_writer.h"
#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/common/speech/pt_voicing.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace dede61::acoustic {
namespace driver {
namespace {

using lang_common::acoustic::phone_walk::put;

#define DRV_SEG_DEFAULTS_USES(X)                  \
  SEG_DEFAULTS_USES(X)                            \
  X(Stream, phone, "phone")                       \
  X(Value, after_h, "phone.after=h")              \
  X(Streams, word_edge, "driver.word_edge")       \
  X(Ptr, seg_end_ptr, "seg_end_ptr")              \
  X(Ptr, burst_start, "burst_start_ptr")          \
  X(Real, seg_start, "seg_start")                 \
  X(Real, seg_end, "seg_end")                     \
  X(Real, seg_dur, "seg_dur")                     \
  X(Real, release_time, "release_time")           \
  X(Short, release_A1F, "release_A1F")            \
  X(Short, release_A2F, "release_A2F")            \
  X(Short, release_A3F, "release_A3F")            \
  X(Short, release_A4F, "release_A4F")            \
  X(Short, release_A5F, "release_A5F")            \
  X(Short, release_AB, "release_AB")              \
  X(Rule, h_amps, "do_h_amps")
RVM_USES(DrvSegDefaultsUses, DRV_SEG_DEFAULTS_USES);

bool set_seg_default_acoustic_vals(rvm::Rule& r, const DrvSegDefaultsUses& u) {
  lang_common::acoustic::segment_reset::reset_segment(r, u);
  u.seg_dur.set(r, u.seg_end.get(r) - u.seg_start.get(r));
  u.release_time.set(r, rvm::Real(0));
  for (const auto* a : {&u.release_A1F, &u.release_A2F, &u.release_A3F, &u.release_A4F, &u.release_A5F, &u.release_AB})
    a->set(r, int16_t{0});
  put(r, u.burst_start, 0);
  // An h after this phone within the word aspirates this segment's end;
  // the h rule then sets the release's aspiration (the reset left it 0).
  const bool h_follows = !r.synced(u.seg_end_ptr, u.word_edge) && r.scan(u.seg_end_ptr, u.phone, rvm::rightwards) &&
                         r.token_next(u.phone) && r.is(u.after_h);
  if (h_follows) r.call(u.h_amps, u.seg_end_ptr);
  return true;
}

// modulate_nas_AV(): the common step, the voicing through doAV.
#define DRV_NAS_AV_USES(X) \
  NAS_AV_USES(X)           \
  X(Rule, doAV, "doAV")
RVM_USES(DrvNasAVUses, DRV_NAS_AV_USES);

bool modulate_nas_AV(rvm::Rule& r, const DrvNasAVUses& u) {
  return lang_common::acoustic::source_steps::nasal_voicing(r, u, [&](const rvm::RealVar& at) {
    const rvm::ShortVar value = r.short_local(u.AV.get(r));
    r.call(u.doAV, value, at, at, u.left, u.right);
  });
}

// do_pt_voicing(): the common steps, the point at voicing_stop_time and
// the tail (which no German rule asks for) up to the segment's end. The
// point carries no segment of its own, but the voicing kernel refuses a
// null pointer pair and the point would be lost: the segment's own pair
// stands in, which the point does not read.
#define DRV_PT_VOICING_USES(X)                   \
  X(Ptr, seg_start, "seg_start_ptr")             \
  X(Ptr, seg_end, "seg_end_ptr")                 \
  X(Real, time_ref, "seg_end")                   \
  X(Real, pt_voicing, "voicing_stop_time")       \
  X(Short, cons_av, "AV_val")                    \
  X(Short, pt_devoice, "pt_voicing_tail")        \
  X(Rule, av, "doAV")
RVM_USES(DrvPtVoicingUses, DRV_PT_VOICING_USES);

bool do_pt_voicing(rvm::Rule& r, const DrvPtVoicingUses& u) {
  lang_common::speech::pt_voicing::point_voicing(r, u, u.seg_start, u.seg_end);
  return true;
}

}  // namespace
}  // namespace driver

using driver::modulate_nas_AV;
using driver::do_pt_voicing;
using driver::set_seg_default_acoustic_vals;
RVM_SHARED(set_seg_default_acoustic_vals);
RVM_SHARED(modulate_nas_AV);
RVM_SHARED_LOCALS(do_pt_voicing, 2);

}  // namespace dede61::acoustic
