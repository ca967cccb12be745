// The frication writer, the voice bars and the trill's tilt (sources.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::sources {

extern const rvm::SharedRule doAF_rule, do_voice_bar_rule, do_span_voice_bar_rule, add_TL_to_trill_rule,
    do_son_amps_rule, do_release_rule;

// The release of the Portuguese and Italian programs: the same without
// the word's tilt.
namespace untilted_form {
extern const rvm::SharedRule do_release_rule;
}  // namespace untilted_form

}  // namespace eses61::sources
