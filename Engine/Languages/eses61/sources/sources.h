// The frication writer, the voice bars and the trill's tilt (sources.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::sources {

extern const rvm::SharedRule doAF_rule, do_voice_bar_rule, do_span_voice_bar_rule, add_TL_to_trill_rule,
    do_son_amps_rule, do_release_rule;

// The Portuguese program's release: the same without the word's tilt.
namespace portuguese_form {
extern const rvm::SharedRule do_release_rule;
}  // namespace portuguese_form

}  // namespace eses61::sources
