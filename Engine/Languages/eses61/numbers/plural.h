// Plural agreement after numbers: the plural ending of a word expanded
// after a number, the test of a singular number word before a word, and
// the test of a plural form with the end of its stem.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::numbers {

// The input's tokens between two marks spell the literal exactly.
bool spells(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to, const rvm::use::Text& t);

extern const rvm::SharedRule add_span_plural_rule, preceding_span_sing_rule, is_span_plural_rule;

}  // namespace eses61::numbers
