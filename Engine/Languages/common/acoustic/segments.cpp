// The acoustic stage's steps of one phone that every program's driver
// runs: the phone's times (a gap before it counting as much as the
// sentence's clock holds) and the choice of its target rules (the nucleus's
// or the consonant's, after the segment's reset).
#include <cstdint>

#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/acoustic/phone_offsets.h"
#include "Engine/Languages/common/acoustic/segment_assign.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic {
namespace {

RVM_USES(OffsetUses, PHONE_OFFSET_USES);

// The rule form of the body (phone_offsets.h) a driver may run straight.
bool set_phone_offset_vals(rvm::Rule& r, const OffsetUses& u) {
  phone_offsets(r, u, r.int_local());
  return true;
}

RVM_USES(AssignUses, SEGMENT_ASSIGN_USES);

// The rule form of the body (segment_assign.h) a driver may run straight.
bool assign_acoustic_vals(rvm::Rule& r, const AssignUses& u) {
  assign_segment(r, u);
  return true;
}

}  // namespace

RVM_SHARED(set_phone_offset_vals);
RVM_SHARED(assign_acoustic_vals);

}  // namespace lang_common::acoustic
