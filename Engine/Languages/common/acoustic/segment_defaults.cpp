// The targets every phone of the acoustic stage starts from, so that a
// phone rule sets only what its phone has of its own and nothing is left
// over from the phone before: no formant edge of its own (the voice's F4
// and F5 at the left edge), the word's bandwidths, the nasal pole and zero
// at rest, no source, no release, no burst, the voice's own open quotient
// and diplophonia, none of the segment's sources written yet, and no
// frication over the stretches before and after it.
#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/acoustic/segment_reset.h"

namespace lang_common::acoustic {
namespace {

RVM_USES(SegDefaultsUses, SEG_DEFAULTS_USES);

bool set_seg_default_acoustic_vals(rvm::Rule& r, const SegDefaultsUses& u) {
  segment_reset::reset_segment(r, u);
  return true;
}

// A driver that leaves the segment's duration to the reset (the walk the
// Portuguese and Italian programs bind): the phone rules and the sources
// read it, and left alone it held the duration stage's last value, so a
// stop's burst was placed from a duration not its own, past the
// segment's end or before its start, and the writes around it were lost.
#define TIMED_SEG_DEFAULTS_USES(X)     \
  SEG_DEFAULTS_USES(X)                 \
  X(Real, seg_dur, "seg_dur")          \
  X(Real, seg_start, "seg_start_time") \
  X(Real, seg_end, "seg_end_time")
RVM_USES(TimedSegDefaultsUses, TIMED_SEG_DEFAULTS_USES);

template <class U>
void reset_timed_segment(rvm::Rule& r, const U& u) {
  segment_reset::reset_segment(r, u);
  u.seg_dur.set(r, u.seg_end.get(r) - u.seg_start.get(r));
}

bool set_seg_default_acoustic_vals_timed(rvm::Rule& r, const TimedSegDefaultsUses& u) {
  reset_timed_segment(r, u);
  return true;
}

// Portuguese numbers the parallel amplitudes 2 to 6. The shared reset
// reaches all five of the frication's (its a1f_val ... a5f_val are their
// other names), but of the burst's its names burst_a2f ... burst_a5f are
// the Portuguese rules' own for the first four, so the fifth, burst_a6f,
// is cleared here; so is the release time. Left standing, a stop's fifth
// burst amplitude carried into every segment after it.
#define PORTUGUESE_SEG_DEFAULTS_USES(X) \
  TIMED_SEG_DEFAULTS_USES(X)            \
  X(Short, burst_a6f, "burst_a6f")      \
  X(Real, release_time, "release_time")
RVM_USES(PortugueseSegDefaultsUses, PORTUGUESE_SEG_DEFAULTS_USES);

bool set_seg_default_acoustic_vals_portuguese(rvm::Rule& r, const PortugueseSegDefaultsUses& u) {
  reset_timed_segment(r, u);
  u.burst_a6f.set(r, int16_t{0});
  u.release_time.set(r, rvm::Real(0));
  return true;
}

}  // namespace

RVM_SHARED(set_seg_default_acoustic_vals);
namespace portuguese_form {
RVM_SHARED_DECL(set_seg_default_acoustic_vals);
constexpr ::rvm::SharedRule set_seg_default_acoustic_vals_rule =
    ::rvm::shared_rule<set_seg_default_acoustic_vals_portuguese>("set_seg_default_acoustic_vals");
}  // namespace portuguese_form
namespace timed_form {
RVM_SHARED_DECL(set_seg_default_acoustic_vals);
constexpr ::rvm::SharedRule set_seg_default_acoustic_vals_rule =
    ::rvm::shared_rule<set_seg_default_acoustic_vals_timed>("set_seg_default_acoustic_vals");
}  // namespace timed_form

}  // namespace lang_common::acoustic
