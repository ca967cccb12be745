// French ordinals, Roman numerals with an ordinal ending, decimals and
// fractions. An ordinal ending typed after the digits (2e, 2ème, 1er,
// 1re) is replaced by its written form, and the number words before it
// take the ordinal's stem (quatre: quatri-ème, neuf: neuv-ième, cinq:
// cinqu-ième), so that the word rules see the ordinal spelled out.
#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/frfr61/numbers/numbers.h"

namespace frfr61::numbers {
namespace ordinals {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

// The endings an ordinal may be typed with, longest first where one
// begins another, and the written form each stands for (by place).
constexpr char kTyped[] =
    "ordinals.typed.ieme ordinals.typed.eme ordinals.typed.eme_plain ordinals.typed.ere ordinals.typed.er "
    "ordinals.typed.re ordinals.typed.e ordinals.typed.e_grave";
constexpr char kWritten[] =
    "ordinals.written.eme ordinals.written.eme ordinals.written.eme ordinals.written.ere ordinals.written.er "
    "ordinals.written.ere ordinals.written.eme ordinals.written.eme";

// The typed ending at pos (its place in the list), or -1; *end after it.
// A text in capitals types it so too (LE 1ER MAI: un er was read).
int typed_ending(const rvm::Rule& r, int32_t inp, const rvm::use::Texts& typed, uint32_t pos, uint32_t* end) {
  int k = 0;
  for (const Text& t : typed) {
    if (spells_any_case(r, inp, pos, t, end)) return k;
    ++k;
  }
  return -1;
}

#define ORDINAL_TEST_USES(X)                       \
  X(Stream, inp, "inp")                            \
  X(Short, number_kind, "number_kind")             \
  X(Short, num_ordinal, "num_ordinal")             \
  X(Texts, typed, kTyped)                          \
  X(Texts, written, kWritten)                      \
  X(Text, plural_mark, "ordinals.plural_mark")     \
  X(Value, upper, "inp.letcase=upper")             \
  X(Stream, word, "word")                          \
  X(Set, label_words, "ordinals.label_words")      \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(OrdinalTestUses, ORDINAL_TEST_USES);

// The place of the lone e in the typed endings.
constexpr int kLoneEnding = 6;

// A lone capital E after the digits of an airport's terminal or a hall
// (le terminal 2E, hall 2E) is the name's letter, no ordinal's ending
// (deuxième was read); anywhere else it stays the ending (LE 2E ÉTAGE,
// PARIS 12E).
bool lone_capital_ending(rvm::Rule& r, const OrdinalTestUses& u, int k, uint32_t pos) {
  const uint32_t c = char_after(r, u.inp, pos);
  return k == kLoneEnding && c != 0 && r.token_is(c, u.upper) &&
         lang_common::text::word_before_in(r, u, pos, u.label_words);
}

// An ordinal ending, with its plural mark or without, that ends the word
// at pos: written out in its place (the mark kept after it), after the
// mark comes back in out.
bool test_for_fren_ordinal(rvm::Rule& r, const OrdinalTestUses& u, PtrVar pos, PtrVar out) {
  uint32_t after = 0, marked = 0;
  const int k = typed_ending(r, u.inp, u.typed, pos.get(), &after);
  if (k < 0 || lone_capital_ending(r, u, k, pos.get())) return false;
  if (!spells_any_case(r, u.inp, after, u.plural_mark, &marked)) marked = after;
  const PtrVar from = r.ptr_local(pos.get()), to = r.ptr_local(after), word_end = r.ptr_local(marked);
  if (!r.call(u.end_of_word, word_end)) return false;
  // A capital mark (1ERS) is written small, as the ending is: the word's
  // letters read a capital S as a sound of its own.
  if (marked != after && !spells(r, u.inp, after, u.plural_mark, nullptr)) r.insert(u.plural_mark, to, word_end);
  r.insert(u.written[k], from, to);
  u.number_kind.set(r, u.num_ordinal.get(r));
  out.set(r, word_end.get());
  return true;
}

#define ORDINAL_USES(X)                                   \
  X(Stream, inp, "inp")                                   \
  X(Value, letter, "inp.character_type=letter")           \
  X(Text, final_e, "ordinals.final_e")                    \
  X(Text, stem_i, "ordinals.stem_i")                      \
  X(Text, final_f, "ordinals.final_f")                    \
  X(Text, final_v, "ordinals.final_v")                    \
  X(Text, final_q, "ordinals.final_q")                    \
  X(Text, after_q, "ordinals.after_q")                    \
  X(Texts, plurals, "ordinals.plural.vingts ordinals.plural.cents ordinals.plural.millions ordinals.plural.milliards") \
  X(Rule, test, "test_for_fren_ordinal")
RVM_USES(OrdinalUses, ORDINAL_USES);

// The number words before pos take the ordinal's stem: a plural s goes
// (quatre-vingtième, deux centième), a final e becomes i, f becomes v,
// q takes its u; every other word takes the i.
bool convert_fren_ordinal(rvm::Rule& r, const OrdinalUses& u, PtrVar pos, PtrVar out) {
  const PtrVar after = r.ptr_local();
  if (!r.call(u.test, pos, after)) return false;
  // What stands between the last letter of the words and the ending (a
  // blank, a mark) would part them.
  uint32_t words_end = pos.get();
  for (uint32_t c; (c = char_before(r, u.inp, words_end)) != 0 && !r.token_is(c, u.letter);) words_end = before(c);
  const PtrVar stem_end = r.ptr_local(words_end), cut = r.ptr_local();
  if (words_end != pos.get()) r.erase(u.inp, stem_end, pos);
  for (const Text& plural : u.plurals) {
    if (!spells_before(r, u.inp, stem_end.get(), plural, nullptr)) continue;
    cut.set(r, before(char_before(r, u.inp, stem_end.get())));
    r.erase(u.inp, cut, stem_end);
    break;
  }
  uint32_t from = 0;
  if (spells_before(r, u.inp, stem_end.get(), u.final_e, &from)) {
    cut.set(r, from);
    r.insert(u.stem_i, cut, stem_end);
    out.set(r, after.get());
    return true;
  }
  if (spells_before(r, u.inp, stem_end.get(), u.final_f, &from)) {
    cut.set(r, from);
    r.insert(u.final_v, cut, stem_end);
  } else if (spells_before(r, u.inp, stem_end.get(), u.final_q, nullptr)) {
    r.insert_before(u.after_q, stem_end);
  }
  r.insert_before(u.stem_i, stem_end);
  out.set(r, after.get());
  return true;
}

#define POINT_DIGITS_USES(X)                                \
  X(Stream, inp, "inp")                                     \
  X(Value, digit_type, "inp.character_type=digit")          \
  X(Texts, digit, "numbers.digit0..numbers.digit9")         \
  X(Text, comma, "decimal.separator")                       \
  X(Text, point, "numbers.decimal_separator")               \
  X(Short, token_type, "token_type")                        \
  X(Short, tt_number, "tt_number")                          \
  X(Rule, char_name, "fren_char_name")                      \
  X(Rule, single_chars, "single_chars")                     \
  X(Rule, two, "convert_fren_double")                       \
  X(Rule, hundreds, "convert_fren_hundreds")                \
  X(Rule, space, "insert_space")                            \
  X(Value, letter, "inp.character_type=letter")             \
  X(Text, blank, "blank")                                   \
  X(Set, point_units, "numbers.point_units")                \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(PointDigitsUses, POINT_DIGITS_USES);

// A measure's unit stands after the decimals ending at p, written against
// them or a blank apart (105.1 MHz, 2.5kg).
bool before_unit(rvm::Rule& r, const PointDigitsUses& u, uint32_t p) {
  uint32_t from = p;
  spells(r, u.inp, p, u.blank, &from);
  uint32_t to = from;
  for (uint32_t c; (c = char_after(r, u.inp, to)) != 0 && r.token_is(c, u.letter);) to = past(c);
  if (to == from) return false;
  const PtrVar a = r.ptr_local(from), b = r.ptr_local(to);
  return r.call(u.end_of_word, b) && r.in_set(u.point_units, u.inp, a, b);
}

// The decimals after the comma (or a point): two or three read as a
// number (3,14: trois virgule quatorze), one, four or more, or any that
// begin with a zero, digit by digit. A point before a measure's unit is
// said as the comma (105.1 MHz), elsewhere as the point (version 2.5).
bool add_fren_point_digits(rvm::Rule& r, const PointDigitsUses& u, PtrVar at, PtrVar end) {
  uint32_t first = 0;
  const bool comma = spells(r, u.inp, at.get(), u.comma, &first);
  if (!(comma || spells(r, u.inp, at.get(), u.point, &first)) || !is_digit_at(r, u, first)) return false;
  uint32_t last = 0;
  const int n = digit_run(r, u, first, &last);
  const PtrVar sep = r.ptr_local(at.get()), decimals = r.ptr_local(first), decimals_end = r.ptr_local(last);
  // A measure's decimal point is its comma, said virgule.
  if (!comma && before_unit(r, u, last)) r.insert(u.comma, sep, decimals);
  if (digit_at(r, u, decimals.get()) == 0) r.call(u.single_chars, decimals, decimals_end);
  else if (n == 2) r.call(u.two, decimals, decimals_end);
  else if (n == 3) r.call(u.hundreds, decimals, decimals_end);
  else r.call(u.single_chars, decimals, decimals_end);
  // The separator's name, with a space on either side once the decimals
  // are words (a space put first would stand before their digits). The
  // token is a number by then, so that a point is named as the decimal
  // point it is here.
  u.token_type.set(r, u.tt_number.get(r));
  r.call(u.char_name, sep, decimals);
  r.call(u.space, sep);
  r.call(u.space, decimals);
  end.set(r, decimals_end.get());
  return true;
}

constexpr char kDenominators[] =
    "fractions.denominator2 fractions.denominator3 fractions.denominator4 fractions.denominator5 "
    "fractions.denominator6 fractions.denominator7 fractions.denominator8 fractions.denominator9";

#define FRACTION_USES(X)                                    \
  X(Stream, inp, "inp")                                     \
  X(Value, digit_type, "inp.character_type=digit")          \
  X(Value, fraction_type, "inp.character_type=fraction")    \
  X(Texts, digit, "numbers.digit0..numbers.digit9")         \
  X(Short, number_kind, "number_kind")                      \
  X(Short, num_fraction, "num_fraction")                    \
  X(Text, half_sign, "fractions.half_sign")                 \
  X(Text, half, "fractions.denominator2")                   \
  X(Text, separator, "fractions.separator")                 \
  X(Text, bar, "fractions.bar")                             \
  X(Text, connector, "numbers.connector")                   \
  X(Texts, denominators, kDenominators)                     \
  X(Text, plural, "fractions.plural")                       \
  X(Text, half_after_feminine, "fractions.half_after_feminine") \
  X(Text, one, "numbers.one")                               \
  X(Text, feminine_ending, "char.feminine_ending")          \
  X(Value, letter, "inp.character_type=letter")             \
  X(Short, number_gender, "number_gender")                  \
  X(Short, feminine, "gender_feminine")                     \
  X(Rule, gender, "assign_fren_gender_to_number")           \
  X(Text, hour_letter, "times.separator.small")             \
  X(Rule, end_of_word, "end_of_word")                       \
  X(Rule, char_name, "fren_char_name")                      \
  X(Rule, space, "insert_space")
RVM_USES(FractionUses, FRACTION_USES);

// The fewest letters of a noun the half may follow: a lone letter after
// the sign is a unit's (2½ s), read only once the number is said; the
// hour's h (1½ h: une heure et demie) is the one the half follows.
constexpr int kHalfNounLetters = 2;

// A whole number's half sign at sign, a blank and a feminine noun after
// it (1½ tasse, 2 ½ heures): the half follows the noun and agrees with it,
// une tasse et demie (un et demi tasse was said), the number's un
// becoming une as before the noun itself. number_end is where the
// number's words end.
bool half_after_feminine_noun(rvm::Rule& r, const FractionUses& u, uint32_t number_end, uint32_t sign) {
  uint32_t noun = 0;
  if (!spells(r, u.inp, past(sign), u.separator, &noun)) return false;
  uint32_t noun_end = noun;
  int letters = 0;
  for (uint32_t c; letters < 64 && (c = char_after(r, u.inp, noun_end)) != 0 && r.token_is(c, u.letter); ++letters)
    noun_end = past(c);
  const PtrVar after_sign = r.ptr_local(past(sign)), word_end = r.ptr_local(noun_end);
  uint32_t hour_end = 0;
  const bool hour = spells(r, u.inp, noun, u.hour_letter, &hour_end) && hour_end == noun_end;
  if ((letters < kHalfNounLetters && !hour) || !r.call(u.end_of_word, word_end)) return false;
  r.call(u.gender, after_sign);
  if (!hour && u.number_gender.get(r) != u.feminine.get(r)) return false;
  r.insert_before(u.half_after_feminine, word_end);
  r.erase(u.inp, r.ptr_local(number_end), after_sign);
  if (spells_before(r, u.inp, number_end, u.one)) r.insert_before(u.feminine_ending, r.ptr_local(number_end));
  return true;
}

// A fraction after a whole number: a fraction sign, against the number
// or after its blank (2½, 4 ½: deux et demi; after the blank it was read
// as a second number, quatre un demi), or a blank and one digit over one
// digit (2 3/4: deux et trois quarts).
bool convert_fren_fraction(rvm::Rule& r, const FractionUses& u, PtrVar at, PtrVar end) {
  uint32_t sign_at = at.get(), past_blank = 0;
  if (spells(r, u.inp, sign_at, u.separator, &past_blank)) {
    const uint32_t apart = char_after(r, u.inp, past_blank);
    if (apart != 0 && r.token_is(apart, u.fraction_type)) sign_at = past_blank;
  }
  const uint32_t sign = char_after(r, u.inp, sign_at);
  const PtrVar whole_end = r.ptr_local(at.get()), x = r.ptr_local(), y = r.ptr_local();
  if (sign != 0 && r.token_is(sign, u.fraction_type)) {
    x.set(r, past(sign));
    if (r.call(u.end_of_word, x)) {
      if (r.token_named(sign, u.half_sign) && half_after_feminine_noun(r, u, at.get(), sign)) {
        end.set(r, at.get());
        return true;
      }
      y.set(r, sign_at);
      if (r.token_named(sign, u.half_sign)) r.insert(u.half, y, x);
      else r.call(u.char_name, y, x);
      r.insert_before(u.connector, y);
      end.set(r, x.get());
      return true;
    }
  }
  uint32_t numerator = 0, bar = 0;
  if (!spells(r, u.inp, at.get(), u.separator, &numerator) || !is_digit_at(r, u, numerator)) return false;
  const uint32_t after_numerator = past(char_after(r, u.inp, numerator));
  if (!spells(r, u.inp, after_numerator, u.bar, &bar) || !is_digit_at(r, u, bar)) return false;
  const int denominator = digit_at(r, u, bar);
  if (denominator <= 1) return false;
  const uint32_t after_denominator = past(char_after(r, u.inp, bar));
  x.set(r, after_denominator);
  if (!r.call(u.end_of_word, x)) return false;
  u.number_kind.set(r, u.num_fraction.get(r));
  r.insert_before(u.connector, whole_end);
  y.set(r, after_numerator);
  if (denominator == 2 && digit_at(r, u, numerator) == 1) {
    const PtrVar num = r.ptr_local(numerator);
    r.insert(u.half, num, x);
    end.set(r, x.get());
    return true;
  }
  r.insert(u.denominators[denominator - 2], y, x);
  // More than one part is a plural (trois quarts, deux cinquièmes: trois
  // quart was read); the third's tiers already ends in its s.
  if (digit_at(r, u, numerator) > 1 && !r.token_named(r.token_before(x.get(), u.inp), u.plural))
    r.insert_before(u.plural, x);
  const PtrVar num = r.ptr_local(numerator);
  r.call(u.char_name, num, y);
  r.call(u.space, y);
  end.set(r, x.get());
  return true;
}

#define ROMAN_USES(X)                                     \
  X(Stream, inp, "inp")                                   \
  X(Value, upper, "inp.letcase=upper")                    \
  X(Value, lower, "inp.letcase=lower")                    \
  X(Short, number_kind, "number_kind")                    \
  X(Short, num_ordinal, "num_ordinal")                    \
  X(Short, token_type, "token_type")                      \
  X(Short, tt_number, "tt_number")                        \
  X(Texts, typed, kTyped)                                 \
  X(Text, plural_mark, "ordinals.plural_mark")            \
  X(Texts, word_letters, "roman.L roman.C roman.D roman.M") \
  X(Rule, to_digits, "convert_roman_nums")                \
  X(Rule, digits, "convert_digits")                       \
  X(Rule, ordinal, "convert_fren_ordinal")                \
  X(Short, singular, "number_singular")                   \
  X(Short, after_ordinal, "number_after_ordinal")
RVM_USES(RomanUses, ROMAN_USES);

// Capitals then an ordinal ending in small letters (XIXe, Ier, IIIème):
// the numeral's digits read as a number, then the ordinal.
bool convert_fren_roman_num(rvm::Rule& r, const RomanUses& u, PtrVar start, PtrVar end) {
  uint32_t at = start.get();
  int capitals = 0;
  for (uint32_t c; capitals < 64 && (c = char_after(r, u.inp, at)) != 0 && r.token_is(c, u.upper); ++capitals)
    at = past(c);
  if (capitals == 0) return false;
  // A capital L, C, D or M alone before its ending is a word that opens a
  // sentence (Le, Ce, De, Me), never written for the fiftieth or the
  // hundredth.
  if (capitals == 1) {
    const uint32_t c = char_after(r, u.inp, start.get());
    for (const rvm::use::Text& letter : u.word_letters)
      if (r.token_named(c, letter)) return false;
  }
  // The plural mark after the ending (XIXes) is set aside here; the
  // ordinal's own test reads it. A capital alone before an ending and the
  // mark opens a sentence's word (Vers), not the plural of a fifth.
  uint32_t ending_end = 0;
  if (typed_ending(r, u.inp, u.typed, at, &ending_end) < 0) return false;
  if (spells(r, u.inp, ending_end, u.plural_mark, &ending_end) && capitals == 1) return false;
  if (r.next_token(ending_end, u.inp) != r.next_token(end.get(), u.inp))
    return false;
  for (uint32_t p = at; p != ending_end;) {
    const uint32_t c = char_after(r, u.inp, p);
    if (c == 0 || !r.token_is(c, u.lower)) return false;
    p = past(c);
  }
  const PtrVar numeral_end = r.ptr_local(at);
  if (!r.call(u.to_digits, start, numeral_end)) return false;
  r.call(u.digits, start, numeral_end);
  if (u.number_kind.get(r) != u.num_ordinal.get(r)) r.call(u.ordinal, numeral_end, end);
  // The numeral was read as an ordinal number: what counts after it takes
  // it as one, as after digits ("le XIXe s.", siècle, as "le 19e s.").
  u.token_type.set(r, u.tt_number.get(r));
  u.singular.set(r, u.after_ordinal.get(r));
  return true;
}

#define ROMAN_HOOK_USES(X)                     \
  X(Short, language, "language")               \
  X(Short, french, "lang_french")              \
  X(Rule, callee, "convert_fren_roman_num")
RVM_USES(RomanHookUses, ROMAN_HOOK_USES);

// For French the numeral reader's answer; another language goes on.
bool convert_roman_num(rvm::Rule& r, const RomanHookUses& u, PtrVar start, PtrVar end) {
  if (u.language.get(r) != u.french.get(r)) return true;
  return r.call(u.callee, start, end);
}

}  // namespace

RVM_SHARED(test_for_fren_ordinal);
RVM_SHARED(convert_fren_ordinal);
RVM_SHARED(add_fren_point_digits);
RVM_SHARED(convert_fren_fraction);
RVM_SHARED(convert_fren_roman_num);
RVM_SHARED(convert_roman_num);

}  // namespace ordinals
}  // namespace frfr61::numbers
