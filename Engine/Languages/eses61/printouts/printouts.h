// The phonetic printout of a sentence: its words in the notation of the
// phonetic blocks, with their stress marks, syllables and phone symbols,
// and the punctuation between them.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::printouts {

extern const rvm::SharedRule print_spr_rule, lang_specific_SPR_rule, print_span_SPR_rule, print_word_stress_rule,
    print_after_word_chars_rule;
// The walk in its Finnish form: the mark of an h after the consonant that
// begins a syllable.
namespace finnish_form {
extern const rvm::SharedRule print_spr_rule;
}  // namespace finnish_form

}  // namespace eses61::printouts
