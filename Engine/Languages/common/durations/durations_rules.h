// The duration bodies several languages' programs bind.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::durations {

extern const rvm::SharedRule insert_dur_rule, insert_transitions_rule, distribute_nucdur_rule, apply_speed_anno_rule,
    stretch_focus_rule;
// insert_dur in the form that counts a duration the time stream refuses
// (durations_dropped) and says it on the log (insert_dur.cpp).
extern const rvm::SharedRule insert_dur_counted_rule;

}  // namespace lang_common::durations

// insert_dur and its counting form with the common stretch_focus and
// apply_speed_anno bodies run straight (insert_dur.cpp), for a program
// that binds those two.
namespace lang_common::durations::direct_form {
extern const rvm::SharedRule insert_dur_rule, insert_dur_counted_rule;
}  // namespace lang_common::durations::direct_form

// The French form of insert_transitions (transitions.cpp): the sentence's
// edges widen the walk.
namespace lang_common::durations::french_form {
extern const rvm::SharedRule insert_transitions_rule;
}  // namespace lang_common::durations::french_form
// The same that runs the direct insert_dur body straight, for a program
// that binds that body (direct_form::insert_dur_rule).
namespace lang_common::durations::french_form::direct_form {
extern const rvm::SharedRule insert_transitions_rule;
}  // namespace lang_common::durations::french_form::direct_form
