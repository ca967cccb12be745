// The German text stage's own rules: where the input may be cut into
// sentences, whether punctuation ends one, the full stop after an
// abbreviation, brackets and short dashes, the token dictionary, and the
// input reader the number rules look ahead with.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::text {

// sentence_end.cpp
RVM_SHARED_DECL(potential_sent_end);
RVM_SHARED_DECL(end_of_sentence);
RVM_SHARED_DECL(process_trailing_period);
// punctuation.cpp
RVM_SHARED_DECL(parenthesis);
RVM_SHARED_DECL(shortdash);
// tokens.cpp
RVM_SHARED_DECL(tok_dict);
RVM_SHARED_DECL(ger_tok_dict);

// The Windows-1252 code of the next input character right of position,
// which moves past it; -1 when there is none (or position is 0). Marks of
// any number are crossed: the walk is bounded by the runtime's step limit.
// The GAP character answers 0.
int32_t input_next(void* instance, uint32_t& position);

}  // namespace dede61::text
