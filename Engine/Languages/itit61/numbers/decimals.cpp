// The decimals after a number's comma and a fraction after a number. The
// decimals are read in pairs (tre virgola quattordici), three at the end
// as a hundreds group, one by its name; a pair that starts with zero is
// read digit by digit from there on. A fraction is a fraction character
// (due e ½) or a one-digit numerator, the slash and a one-digit
// denominator (due e tre quarti).
#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/itit61/numbers/numbers.h"

namespace itit61::numbers {
namespace {

using rvm::PtrVar;
using namespace ::lang_common::text::numbers;

#define POINT_DIGITS_USES(X)                              \
  X(Stream, inp, "inp")                                   \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Texts, digit, "numbers.digit0..numbers.digit9")       \
  X(Text, point, "numbers.decimal_separator")             \
  X(Text, point_word, "decimals.point_word")              \
  X(Text, integer_end, "decimals.integer_end")            \
  X(Short, num_digits, "num_digits")                      \
  X(Short, tok_type, "tok_type")                          \
  X(Rule, char_name, "ital_char_name")                    \
  X(Rule, single_chars, "single_chars")                   \
  X(Rule, hundreds, "convert_ital_hundreds")              \
  X(Rule, two, "convert_ital_double")                     \
  X(Rule, space, "insert_space")
RVM_USES(PointDigitsUses, POINT_DIGITS_USES);

// The comma and the digits after the number at start. A comma with no
// digit after it is no decimal point: the rule fails and leaves it to
// the punctuation ("3, poi").
bool add_ital_point_digits(rvm::Rule& r, const PointDigitsUses& u, PtrVar start, PtrVar end) {
  uint32_t after_point = 0;
  if (!spells(r, u.inp, start.get(), u.point, &after_point) || !is_digit_at(r, u, after_point)) return false;
  const PtrVar decimals = r.ptr_local(after_point);
  uint32_t digits_end = 0;
  const int count = digit_run(r, u, after_point, &digits_end);
  end.set(r, digits_end);
  if (!spells_before(r, u.inp, start.get(), u.integer_end)) r.insert(u.point_word, start, decimals);
  if (count == 1) {
    // The digit count still held is the integer's: after a one-digit
    // integer the reader of one took a lone decimal one for the one that
    // agrees with the noun after it (tre virgola una volte, sei virgola
    // un pollici). A decimal is the digit itself, as after zero or ten.
    const int16_t integer_digits = u.num_digits.get(r);
    u.num_digits.set(r, int16_t{0});
    r.call(u.char_name, decimals, end);
    u.num_digits.set(r, integer_digits);
    return true;
  }
  const PtrVar pair_start = r.ptr_local(decimals.get()), pair_end = r.ptr_local();
  for (int guard = 0; guard < 4096; ++guard) {
    if (digit_at(r, u, pair_start.get()) == 0) {
      // Read by their names, the digits leave the token a number, which a
      // unit after it counts (2,05 h is due virgola zero cinque ore: the h
      // was its letter's name, and 3,00 EUR spelled the code).
      const int16_t kind = u.tok_type.get(r);
      r.call(u.single_chars, pair_start, end);
      u.tok_type.set(r, kind);
      return true;
    }
    pair_end.set(r, advance(r, u.inp, pair_start.get(), 2));
    if (pair_end.get() == 0) return true;
    if (chars_between(r, u.inp, pair_end.get(), end.get()) == 1) {
      r.call(u.hundreds, pair_start, end);
      return true;
    }
    r.call(u.two, pair_start, pair_end);
    // Each pair after the first is a word of its own (dodici
    // trentaquattro), as the hundreds group is.
    if (pair_start.get() != decimals.get()) r.call(u.space, pair_start);
    if (r.next_token(pair_end.get(), u.inp) == r.next_token(end.get(), u.inp)) return true;
    pair_start.set(r, pair_end.get());
  }
  return true;
}

constexpr char kDenominators[] =
    "fractions.mezz ordinals.terz ordinals.quart ordinals.quint ordinals.sest fractions.settim ordinals.ottav "
    "ordinals.non";

#define FRACTION_USES(X)                                  \
  X(Stream, inp, "inp")                                   \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Value, fraction_type, "inp.character_type=fraction")  \
  X(Texts, digit, "numbers.digit0..numbers.digit9")       \
  X(Short, num_kind, "num_kind")                          \
  X(Short, kind_fraction, "kind_fraction")                \
  X(Short, num_digits, "num_digits")                      \
  X(Text, spacer, "numbers.spacer")                       \
  X(Text, slash, "fractions.slash")                       \
  X(Texts, denominators, kDenominators)                   \
  X(Text, ending_one, "fractions.ending_one")             \
  X(Text, ending_other, "fractions.ending_other")         \
  X(Text, short_one, "numbers.short_one")                 \
  X(Text, mixed_joiner, "fractions.mixed_joiner")         \
  X(Text, char_joiner, "fractions.char_joiner")           \
  X(Rule, char_name, "ital_char_name")                    \
  X(Rule, end_of_word, "end_of_word")                     \
  X(Rule, space, "insert_space")
RVM_USES(FractionUses, FRACTION_USES);

// A fraction after the number at start. The denominators are read by
// place from D2: mezzo and settimo their own words, the others the
// ordinal stems.
bool convert_ital_fraction(rvm::Rule& r, const FractionUses& u, PtrVar start, PtrVar end) {
  uint32_t after_spacer = 0;
  const bool spaced = spells(r, u.inp, start.get(), u.spacer, &after_spacer);
  const PtrVar fraction = r.ptr_local(spaced ? after_spacer : start.get());
  const uint32_t first = char_after(r, u.inp, fraction.get());
  if (first == 0) return false;
  if (r.token_is(first, u.fraction_type) && char_after(r, u.inp, past(first)) != 0) {
    // A fraction character: its name, joined to the number before it.
    end.set(r, past(first));
    r.call(u.char_name, fraction, end);
    if (!spaced && !insert_at(r, u.char_joiner, fraction)) return false;
  } else {
    // A numerator, the slash and a one-digit denominator ending the word.
    if (!r.token_is(first, u.digit_type)) return false;
    uint32_t after_slash = 0;
    if (!spells(r, u.inp, past(first), u.slash, &after_slash)) return false;
    const int denominator = digit_at(r, u, after_slash);
    if (denominator < 2) return false;
    const PtrVar fraction_end = r.ptr_local(past(char_after(r, u.inp, after_slash)));
    if (!r.call(u.end_of_word, fraction_end)) return false;
    const PtrVar numerator_end = r.ptr_local(past(first));
    end.set(r, fraction_end.get());
    r.insert(u.denominators[denominator - 2], numerator_end, end);
    if (digit_value(r, u, first) == 1) {
      if (!insert_at(r, u.ending_one, end)) return false;
      r.insert(u.short_one, fraction, numerator_end);
    } else {
      if (!insert_at(r, u.ending_other, end)) return false;
      r.call(u.char_name, fraction, numerator_end);
    }
    r.call(u.space, numerator_end);
  }
  u.num_kind.set(r, u.kind_fraction.get(r));
  if (u.num_digits.get(r) != 0 && !insert_at(r, u.mixed_joiner, fraction)) return false;
  return true;
}

}  // namespace

RVM_SHARED(add_ital_point_digits);
RVM_SHARED(convert_ital_fraction);

}  // namespace itit61::numbers
