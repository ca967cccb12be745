// Plural agreement after numbers: the plural ending of a word expanded
// after a number, the test of a singular number word before a word, and
// the test of a plural form with the end of its stem.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::numbers {

// The mark after the literal's tokens from at, or 0 when they do not
// follow.
uint32_t past_text(const rvm::Rule& r, int32_t inp, uint32_t at, const rvm::use::Text& t);
// The input's tokens between two marks spell the literal exactly.
bool spells(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to, const rvm::use::Text& t);
// The tokens just left of b, after a (0: from anywhere), spell the
// literal: the mark before them, or 0.
uint32_t ends_with(const rvm::Rule& r, int32_t inp, uint32_t a, uint32_t b, const rvm::use::Text& t);
// The words just left of x, past what is no letter, end with a word of a
// million: its stem and either ending (millón, millones).
bool after_million_word(const rvm::Rule& r, int32_t inp, const rvm::use::Value& letter, uint32_t x,
                        const rvm::use::Text& stem, const rvm::use::Text& one, const rvm::use::Text& many);

extern const rvm::SharedRule add_span_plural_rule, preceding_span_sing_rule, is_span_plural_rule;

}  // namespace eses61::numbers
