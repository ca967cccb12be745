// apply_speed_anno(duration, mark): the rule of the body in speed.h.
#include "Engine/Languages/common/durations/durations_rules.h"
#include "Engine/Languages/common/durations/speed.h"

namespace lang_common::durations {
namespace {

RVM_USES(SpeedUses, SPEED_USES);

bool apply_speed_anno(rvm::Rule& r, const SpeedUses& u, rvm::RealVar duration, rvm::PtrVar mark) {
  return apply_speed(r, u, duration, mark);
}

}  // namespace

extern const rvm::SharedRule apply_speed_anno_rule = rvm::shared_rule<apply_speed_anno>("apply_speed_anno");

}  // namespace lang_common::durations
