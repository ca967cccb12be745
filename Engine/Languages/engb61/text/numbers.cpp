// The UK English number readers of their own: where British usage reads a
// number otherwise than US English, the UK program runs these bodies in
// place of US English's and binds the rest of the number, date and money
// readers as they are. A hundreds group takes "and" before its last digits
// (one hundred and five), a day of the month is read as "the" and its
// ordinal, and no digit string is read as a telephone number.
#include "Engine/Languages/engb61/text/text_rules.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using namespace ::lang_common::text::numbers;

#define HUNDREDS_USES(X)                                \
  X(Stream, inp, "inp")                                 \
  X(Value, digit_type, "inp.character_type=digit")      \
  X(Texts, digit, "digit0..digit9")                     \
  X(Text, three_zeros, "number.three_zeros")            \
  X(Text, two_zeros, "number.two_zeros")                \
  X(Text, hundred, "number.hundred")                    \
  X(Text, conjunction, "number.and")                    \
  X(Short, dialect, "dialect")                          \
  X(Short, british, "dialect_other")                    \
  X(Rule, eng_char_name, "eng_char_name")               \
  X(Rule, eng_single_digit, "convert_eng_single_digit") \
  X(Rule, eng_double, "convert_eng_double")
RVM_USES(HundredsUses, HUNDREDS_USES);

// A group of three digits: the hundreds digit by its name and the hundreds
// word, then, after the British conjunction, the last two digits; a group
// whose last two digits are zeros ends at the hundreds word, and a group of
// zeros says nothing.
bool convert_eng_hundreds(rvm::Rule& r, const HundredsUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const uint32_t s = start.get();
  if (spells(r, u.inp, s, u.three_zeros, nullptr)) return true;
  rvm::PtrVar mid = at(r, advance(r, u.inp, s, 1));
  if (spells(r, u.inp, s, u.two_zeros, nullptr)) {
    mid = at(r, advance(r, u.inp, s, 2));
    r.call(u.eng_single_digit, mid, end);
  } else if (digit_at(r, u, s) == 0) {
    r.call(u.eng_double, mid, end);
  } else {
    // The rest is looked at before the hundreds digit is replaced.
    const bool rest_zero = spells(r, u.inp, mid.get(), u.two_zeros, nullptr);
    const bool tens_zero = digit_at(r, u, mid.get()) == 0;
    const rvm::PtrVar third = at(r, advance(r, u.inp, mid.get(), 1));
    r.call(u.eng_char_name, start, mid);
    r.insert_before(u.hundred, mid);
    if (rest_zero) return true;
    if (tens_zero) {
      mid = third;
      r.call(u.eng_single_digit, mid, end);
    } else {
      r.call(u.eng_double, mid, end);
    }
  }
  if (u.dialect.get(r) == u.british.get(r)) r.insert_before(u.conjunction, mid);
  return true;
}

#define DAY_USES(X)                                      \
  X(Stream, inp, "inp")                                  \
  X(Value, digit_type, "inp.character_type=digit")       \
  X(Texts, digit, "digit0..digit9")                      \
  X(Text, ordinal_ending, "day.ordinal_ending")          \
  X(Text, ordinal_joint, "day.ordinal_joint")            \
  X(Text, day_word, "day.the")                           \
  X(Short, dialect, "dialect")                           \
  X(Short, british, "dialect_other")                     \
  X(Rule, ordinal, "convert_to_eng_ordinal")             \
  X(Rule, eng_double, "convert_eng_double")              \
  X(Rule, single_digit, "convert_eng_single_digit")
RVM_USES(DayUses, DAY_USES);

// The day of a date: its ordinal words, with the British day word before
// them (the twenty-first).
bool convert_to_day_of_month(rvm::Rule& r, const DayUses& u, rvm::PtrVar first, rvm::PtrVar last, rvm::PtrVar after) {
  r.call(u.ordinal, first, last, after);
  // Exactly two characters between first and last.
  const uint32_t stop = r.next_token(last.get(), u.inp);
  const uint32_t c1 = char_after(r, u.inp, first.get());
  const uint32_t c2 = c1 != 0 && c1 != stop ? char_after(r, u.inp, past(c1)) : 0;
  if (c2 != 0 && c2 != stop && char_after(r, u.inp, past(c2)) == stop && digit_value(r, u, c1) == 0) {
    // A day written with its leading zero (03 Oct): the zero is no part of
    // the ordinal, which the two-digit reader left behind it to be named.
    const rvm::PtrVar units = at(r, past(c1));
    r.erase(u.inp, first, units);
    r.call(u.single_digit, units, last);
  } else if (c2 != 0 && c2 != stop && char_after(r, u.inp, past(c2)) == stop) {
    r.call(u.eng_double, first, last);
    if (spells_before(r, u.inp, last.get(), u.ordinal_ending)) r.insert_before(u.ordinal_joint, after);
  } else {
    r.call(u.single_digit, first, last);
  }
  if (u.dialect.get(r) == u.british.get(r)) r.insert_after(u.day_word, first);
  return true;
}

// UK English has no telephone-number reading: such digits fall to the
// other number readers.
bool convert_eng_phone_number(rvm::Rule&, const rvm::NoUses&, rvm::PtrVar, rvm::PtrVar) { return false; }

}  // namespace

RVM_SHARED_LOCALS(convert_eng_hundreds, 6);
RVM_SHARED(convert_to_day_of_month);
RVM_SHARED(convert_eng_phone_number);

}  // namespace engb61
