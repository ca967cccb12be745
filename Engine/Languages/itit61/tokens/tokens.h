// The Italian text stage's own readers of tokens: the delimiter skips and
// the legal-word test of the input, the token dictionary with the elided
// proclitics, the symbols' small rules and the apostrophes that stand for
// a final accent; for the declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::tokens {

// The closing delimiters skipped after a token, and the test of a user
// entry's word (input.cpp).
RVM_SHARED_DECL(skip_delimiters);
RVM_SHARED_DECL(skip_punct_and_delimiters);
RVM_SHARED_DECL(isLegalWord);

// The token dictionary, its lookup and the elided proclitic at a token's
// start (token_dictionary.cpp).
RVM_SHARED_DECL(tok_lookup);
RVM_SHARED_DECL(tok_dict);
RVM_SHARED_DECL(find_proclitic);
RVM_SHARED_DECL(ital_tok_dict);
RVM_SHARED_DECL(find_ital_proclitic);

// The hyphen between numbers before a unit, and the two readers that take
// nothing in Italian (symbols.cpp).
RVM_SHARED_DECL(lang_hyphen_between_nums);
RVM_SHARED_DECL(ital_hyphen_between_nums);
RVM_SHARED_DECL(slash_before_measure);
RVM_SHARED_DECL(process_final_parenthetical);

// Apostrophes: the token that starts with one, the run that ends a word,
// and the accent a final one stands for (apostrophes.cpp).
RVM_SHARED_DECL(apostrophe);
RVM_SHARED_DECL(process_final_apostrophe);
RVM_SHARED_DECL(convert_ital_apost_to_accent);

}  // namespace itit61::tokens

// The skips without the quotation the Italian apostrophe closes: six
// delimiter literals, and punctuation too (input.cpp).
namespace itit61::tokens::plain_form {
RVM_SHARED_DECL(skip_delimiters);
RVM_SHARED_DECL(skip_punct_and_delimiters);
}  // namespace itit61::tokens::plain_form
