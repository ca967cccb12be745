// The French text stage's own rule bodies (tokens, character names,
// words and file names), for the declaration list. The Canadian program
// binds them as they are.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::text {

// The token dictionary and its language hook, the inch's quote
// (tokens.cpp).
namespace tokens {
RVM_SHARED_DECL(fren_tok_dict);
RVM_SHARED_DECL(tok_dict);
RVM_SHARED_DECL(fren_quote_mark);
}  // namespace tokens

// Character names and their language hook (char_names.cpp).
namespace char_names {
RVM_SHARED_DECL(fren_char_name);
RVM_SHARED_DECL(char_name);
}  // namespace char_names

// Where a word begins; a bracketed one-letter ending (the French one and
// the Brazilian Portuguese one); the proclitic hook (words.cpp).
namespace words {
RVM_SHARED_DECL(beg_of_word);
RVM_SHARED_DECL(process_final_parenthetical);
RVM_SHARED_DECL(process_final_parenthetical_portuguese);
RVM_SHARED_DECL(proclitic);
}  // namespace words

// A file name's extension (paths.cpp).
namespace paths {
RVM_SHARED_DECL(three_letter_extension);
}  // namespace paths

}  // namespace frfr61::text
