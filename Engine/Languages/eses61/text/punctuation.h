// Punctuation: the phrase or sentence end a mark makes, the inverted marks
// that open a Castilian question or exclamation, dashes, parentheses, brackets
// a parenthesised ending glued to a word, and the inch's quotation mark.
#pragma once

#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::text {

extern const rvm::SharedRule punctuation_rule;
extern const rvm::SharedRule span_inverted_punct_rule;
extern const rvm::SharedRule read_punct_by_name_rule, hyphen_rule, longdash_rule, shortdash_rule, parenthesis_rule,
    process_final_parenthetical_rule, bracket_rule, quote_mark_rule;

// No quotation is open at the mark (una pantalla de 6,1", but dijo
// "tengo 5"): the check the minute's mark shares.
using lang_common::text::quotes_paired_before;

}  // namespace eses61::text

// The long dash under the Portuguese program's name of the token's type.
namespace eses61::text::portuguese_form {
extern const rvm::SharedRule longdash_rule;
}  // namespace eses61::text::portuguese_form

// The inch's quotation mark with the Spanish programs' part of an inch.
namespace eses61::text::spanish_form {
extern const rvm::SharedRule quote_mark_rule;
}  // namespace eses61::text::spanish_form
