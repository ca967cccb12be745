// The readers of cardinal numbers: units, teens, twenties, two-digit
// groups, hundreds, thousands and millions, the word for one and the
// hundreds' gender, and the character names the digits are read by.
#pragma once

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::numbers {

// The kinds of number construct num_type holds.
constexpr int16_t kDate = 3;
constexpr int16_t kOrdinal = 5;
constexpr int16_t kShortDash = 6;
constexpr int16_t kMoney = 7;
constexpr int16_t kTime = 9;
constexpr int16_t kRoman = 10;
constexpr int16_t kDecimal = 12;
// A clock's minutes and its seconds: they count minutos and segundos,
// while its hour is feminine (la una y uno, con treinta y un segundos).
constexpr int16_t kClockMinutes = 13;
constexpr int16_t kClockSeconds = 14;
// The kind of token a number's reading leaves for the next token's
// readers.
constexpr int16_t kNumberToken = 3;
// How many words before a mark out of a scale its rating's word (nota,
// media) may stand: the slash reads sobre then (4,5/5, 8/10).
constexpr int kRatingReach = 6;

// The value of a digit token by the program's digit literals (the family
// of ten, by value); -1 for a token that is no digit.
int digit_value(const rvm::Rule& r, const rvm::use::Texts& digits, uint32_t token);

// The names the letters are said by, for a view's Texts letter_names.
inline constexpr char kLetterNames[] =
    "char.a char.b char.c char.d char.e char.f char.g char.h char.i char.j char.k char.l char.m char.n char.o "
    "char.p char.q char.r char.s char.t char.u char.v char.w char.x char.y char.z";

// A letter's name ends at pos, a word of its own (e, be, uve doble).
// Where it begins goes to start when asked. The view names inp, letter
// and letter_names.
template <class U>
bool letter_name_before(const rvm::Rule& r, const U& u, uint32_t pos, uint32_t* start = nullptr) {
  for (const rvm::use::Text& name : u.letter_names) {
    uint32_t from = 0;
    if (!lang_common::text::numbers::spells_before(r, u.inp, pos, name, &from)) continue;
    const uint32_t c = r.token_before(from, u.inp);
    if (c != 0 && r.token_is(c, u.letter)) continue;
    if (start != nullptr) *start = from;
    return true;
  }
  return false;
}

extern const rvm::SharedRule convert_span_single_digit_rule, convert_span_teens_rule, convert_span_twenties_rule,
    span_1_rule, convert_span_double_rule, convert_span_hundreds_rule, add_gender_to_hundreds_rule,
    insert_hundreds_ending_rule, convert_span_thousands_rule, convert_span_millions_rule, char_name_rule,
    span_char_name_rule, add_span_point_digits_rule, single_letter_rule, single_letter_read_as_letter_rule,
    single_letter_with_initial_rule;

}  // namespace eses61::numbers
