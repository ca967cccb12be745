// The target dispatch of the programs whose segment rules pick a phone's
// target rule by its name: the phone after the segment's start, and the
// rule of the first member whose literal it spells.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::acoustic {

// A phone of a dispatch and the rule that gives it its targets.
struct TargetRule {
  const rvm::use::Text& phone;
  const rvm::use::Rule& rule;
};

// The phone token after the position (0: none).
inline uint32_t phone_after(rvm::Rule& r, uint32_t at, int32_t phone_stream) {
  return r.next_token(r.context(at, phone_stream), phone_stream);
}

// Runs the rule of the first member the phone spells (the phone read once
// and compared with each member's name); false when none does or there is
// no phone, the segment then keeping its reset values.
template <class Members>
bool run_first_named(rvm::Rule& r, uint32_t phone, const Members& members) {
  if (phone == 0) return false;
  for (const TargetRule& m : members)
    if (r.token_named(phone, m.phone)) {
      r.call(m.rule);
      return true;
    }
  return false;
}

}  // namespace lang_common::acoustic
