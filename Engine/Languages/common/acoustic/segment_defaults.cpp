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

}  // namespace

RVM_SHARED(set_seg_default_acoustic_vals);

}  // namespace lang_common::acoustic
