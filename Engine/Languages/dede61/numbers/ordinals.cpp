// German ordinals, fractions and decimal digits. A number with a period
// is an ordinal where the period ends no sentence and the word after it
// allows one ("der 3. Mai"), or in a date; its words take the ordinal
// suffix and, outside a date, are marked for the case ending the word
// after them asks for. A written fraction of one-digit numerator and
// denominator 2 to 9 is the numerator's name and the fraction word (drei
// viertel), one half taking the case ending of the word after it (eine
// halbe Stunde). Decimals are read digit by digit, two of them before a
// currency as one number (3,50 Euro: drei komma fünfzig).
#include <cstdint>

#include "Engine/Languages/dede61/numbers/digits.h"
#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/numbers/one_agreement.h"
#include "Engine/Languages/dede61/text/chars.h"
#include "Engine/Languages/dede61/text/text.h"

namespace dede61::numbers {
namespace {

using rvm::PtrVar;
using text::InputChars;

#define ORDINAL_TEST_RULE_USES(X)                      \
  X(Stream, inp, "inp")                                \
  X(Stream, word, "word")                              \
  X(Stream, phrase, "inton_phr")                       \
  X(Ptr, sentinel, "input_sentinel")                   \
  X(Short, ordinal_form, "ordinal_form")               \
  X(Text, period, "ordinals.period")                   \
  X(Text, clock_word, "ordinals.clock_word")           \
  X(Set, before, "ordinal_words")                      \
  X(Set, day_before, "ordinals.day_before_end")        \
  X(Rule, next_token, "find_next_token")               \
  X(Rule, next_word, "find_next_word")                 \
  X(Rule, previous_word, "find_previous_word")         \
  X(Rule, end_of_sentence, "end_of_sentence")          \
  X(Rule, end_of_word, "end_of_word")                  \
  X(Value, digit, "inp.character_type=digit")          \
  X(Text, hyphen, "ranges.hyphen")                     \
  X(Text, slash, "fractions.slash")                    \
  X(Text, bracket_close, "sentence.close_a")           \
  X(Text, plus, "ordinals.added_time")
RVM_USES(OrdinalTestUses, ORDINAL_TEST_RULE_USES);

// The reading modes that decide alone: a date's day is an ordinal; a
// clock's minutes or hour and a sum of money never are.
constexpr int16_t kDateDay = 3, kMinutes = 1, kHour = 2, kMoneyForm = 7;

// A hyphen or a slash at x, then digits and an ordinal's period that no
// digit follows.
bool ordinal_joined_after(const InputChars& in, const OrdinalTestUses& u, uint32_t x) {
  if (!in.take_any(x, {&u.hyphen, &u.slash}) || in.take_values(x, u.digit) == 0) return false;
  return in.take(x, u.period) && !in.next_is(x, u.digit);
}

bool test_for_ger_ordinal(rvm::Rule& r, const OrdinalTestUses& u, PtrVar start, PtrVar end, PtrVar after) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t x = end.get();
  if (!in.take(x, u.period)) return false;
  // An ordinal takes one period: a second right after it makes the run an
  // ellipsis, and a countdown "3... 2... 1..." is read as its cardinals.
  if (uint32_t y = x; in.take(y, u.period)) return false;
  const int16_t form = u.ordinal_form.get(r);
  if (form == kDateDay) {
    after.set(r, x);
    return true;
  }
  if (form == kMinutes || form == kHour || form == kMoneyForm) return false;
  // The word after the period (from end, the next token would be the
  // period itself, which no word of the set is). The token runs to the
  // next blank and so carries the punctuation written against the word:
  // its letters alone are looked up too, or "4. Januar." and "3. März,"
  // lost the month that makes them ordinals wherever the word before the
  // number ends a phrase (am Montag, 4. Januar).
  const PtrVar past = r.ptr_local(x), first = r.ptr_local(), last = r.ptr_local();
  bool ordinal = r.call(u.next_token, past, first, last) && r.in_set(u.before, u.inp.number, first, last);
  if (!ordinal)
    ordinal = r.call(u.next_word, past, first, last) && r.in_set(u.before, u.inp.number, first, last);
  // An ordinal joined to the next by a hyphen or a slash is one of a pair
  // or a range (3./4. Std., 3.-5. Klasse), wherever the phrase begins.
  if (!ordinal) ordinal = ordinal_joined_after(in, u, x);
  // A goal's minute in brackets after its scorer (Müller (12.), Sané
  // (55.), Kimmich (45.+2)): up to three digits, the period right before
  // the added time or the closing bracket, which the opening one's phrase
  // break would refuse below. Read as a cardinal, its period cut the
  // sentence.
  if (!ordinal) {
    constexpr int kMostMinuteDigits = 3;
    uint32_t close = x, digits = start.get();
    // The added time after it (45.+2).
    if (uint32_t y = x; in.take(y, u.plus) && in.take_values(y, u.digit) > 0) close = y;
    ordinal = in.take_values(digits, u.digit) <= kMostMinuteDigits && in.take(close, u.bracket_close);
  }
  if (!ordinal) {
    // A phrase already ends at the word before the number.
    if (in.phrase_ends_before(start.get(), u.word.number, u.phrase.number)) return false;
    // The minutes of a clock the command layer wrote out after its Uhr are
    // minutes as well (um 20 Uhr 45. Nächste Sitzung: fünfundvierzig).
    const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
    if (r.call(u.previous_word, word_start, word_end, start) && r.consume(u.clock_word, word_start) &&
        r.same(word_start, word_end))
      return false;
    // A period that ends the sentence is a day's too after the words only
    // a day stands after there (Heute ist der 3. Wir treffen uns am 15.).
    // It stays the sentence's end as well: handed back as the place after
    // the ordinal, the number's span took it, and the next sentence was
    // read on as part of this one (der dritte wir gehen). The ordinal ends
    // before it instead.
    if (r.call(u.end_of_sentence, end)) {
      if (!r.call(u.previous_word, word_start, word_end, start) ||
          !r.in_set(u.day_before, u.inp.number, word_start, word_end))
        return false;
      x = end.get();
    }
    ordinal = r.call(u.end_of_word, past);
  }
  if (ordinal) after.set(r, x);
  return ordinal;
}

#define CONVERT_ORDINAL_USES(X)                                \
  X(Stream, inp, "inp")                                        \
  X(Value, letter, "inp.character_type=letter")                \
  X(Ptr, sentinel, "input_sentinel")                           \
  X(Short, ordinal_form, "ordinal_form")                       \
  X(TokenField, template_reproc, "word_template.reproc")       \
  X(Value, reproc_case, "word.reproc=case")                    \
  X(Text, suffix, "ordinals.suffix")                           \
  X(Rule, ordinal_test, "test_for_ger_ordinal")
RVM_USES(ConvertOrdinalUses, CONVERT_ORDINAL_USES);

constexpr int16_t kOrdinalDone = 5;

bool convert_ger_ordinal(rvm::Rule& r, const ConvertOrdinalUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const PtrVar after = r.ptr_local();
  if (!r.call(u.ordinal_test, start, end, after)) return false;
  // The suffix goes on the last letter, past what the words end with.
  uint32_t x = end.get();
  for (int n = 0; n < InputChars::kMaxRun; ++n) {
    const uint32_t c = in.before(x);
    if (c == 0 || in.is(c, u.letter) || x == start.get()) break;
    x = rvm::tok_left(c);
  }
  const PtrVar last_letter = r.ptr_local(x);
  r.insert_before(u.suffix, last_letter);
  if (u.ordinal_form.get(r) != kDateDay) {
    end.set(r, after.get());
    u.template_reproc.set(r, u.reproc_case.value);
  }
  u.ordinal_form.set(r, kOrdinalDone);
  return true;
}

#define FRACTION_NAMES                                                                                    \
  "fractions.3 fractions.4 fractions.5 fractions.6 fractions.7 fractions.8 fractions.9"
#define FRACTION_USES(X)                                 \
  X(Stream, inp, "inp")                                  \
  X(Value, digit, "inp.character_type=digit")            \
  X(Value, fraction, "inp.character_type=fraction")      \
  X(Ptr, sentinel, "input_sentinel")                     \
  X(Short, ordinal_form, "ordinal_form")                 \
  X(Texts, digits, GER_DIGIT_NAMES)                       \
  X(Text, separator, "fractions.separator")              \
  X(Text, slash, "fractions.slash")                      \
  X(Text, half, "fractions.half")                        \
  X(Text, halves, "fractions.halves")                    \
  X(Text, case_ending, "fractions.case_ending")          \
  X(Texts, words, FRACTION_NAMES)                        \
  X(Rule, char_name, "ger_char_name")                    \
  X(Rule, fix_eins, "fix_eins")                          \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Rule, add_case, "add_case_to_ger_fraction")         \
  X(Rule, next_word, "find_next_word")                   \
  X(Set, rating_words, "fractions.rating_words")        \
  X(Set, rating_before, "fractions.rating_before")      \
  X(Rule, previous_word, "find_previous_word")           \
  X(Value, group_point, "inp.name=.")                    \
  X(Value, letter, "inp.character_type=letter")          \
  X(Text, shutter_one, "fractions.shutter.one")          \
  X(Text, shutter_one_dative, "abbr.dative.one_feminine") \
  X(Texts, dative_words, GER_COUNT_DATIVE_WORDS)         \
  X(Text, shutter_second, "fractions.shutter.s")         \
  X(Text, shutter_second_word, "fractions.shutter.second") \
  X(Text, shutter_blank, "fractions.shutter.blank")      \
  X(Text, hundredth, "number_word.hundredth")            \
  X(Text, tenth, "number_word.fraction")                 \
  X(Rule, pair, "convert_ger_double")                    \
  X(Rule, hundreds, "convert_ger_hundreds")
RVM_USES(FractionUses, FRACTION_USES);

constexpr int16_t kFractionForm = 4;

// Every digit of a fraction is spoken: the numerator is named before the
// halves word as before any other, and a numerator with digits before it
// (12/5) is no fraction of this reader's, so that the number readers read
// all of it.
// A shutter's fraction of a second: one, the slash, a denominator of two or
// three digits and the second's s (1/250 s, 1/60 s): eine
// zweihundertfünfzigstel Sekunde, where the slash was named. The numerator
// at num, its end at num_end past the slash's start; false when the shape
// differs.
bool shutter_speed(rvm::Rule& r, const FractionUses& u, const InputChars& in, uint32_t num, uint32_t num_end,
                   PtrVar end, bool dative) {
  uint32_t x = num_end;
  if (!in.take(x, u.slash)) return false;
  const uint32_t denominator = x;
  const int digits = in.take_values(x, u.digit);
  if (digits < 2 || digits > 3) return false;
  const uint32_t denominator_end = x;
  if (!in.take(x, u.shutter_blank) || !in.take(x, u.shutter_second) || in.next_is(x, u.letter) ||
      in.next_is(x, u.digit))
    return false;
  // A round hundred's reader leaves its two zeros unread (1/100 s): the
  // suffix takes their place, joined to the hundred (einhundertstel),
  // where after them it stood apart from it.
  const bool round_hundred = digits == 3 && in.digit_of(in.before(denominator_end), u.digits) == 0 &&
                             in.digit_of(in.before(in.left_of(denominator_end, 1)), u.digits) == 0;
  const bool teen = digits == 2 && in.digit_of(in.after(denominator), u.digits) == 1;
  u.ordinal_form.set(r, kFractionForm);
  const PtrVar a = r.ptr_local(num), b = r.ptr_local(num_end), c = r.ptr_local(denominator);
  const PtrVar d = r.ptr_local(denominator_end), e = r.ptr_local(x);
  r.insert(u.shutter_second_word, d, e);
  r.call(digits == 3 ? u.hundreds : u.pair, c, d);
  if (round_hundred)
    r.insert(u.hundredth, r.ptr_local(in.left_of(d.get(), 2)), d);
  else
    r.insert_before(teen ? u.tenth : u.hundredth, d);
  r.insert(u.shutter_blank, b, c);
  r.insert(dative ? u.shutter_one_dative : u.shutter_one, a, b);
  end.set(r, e.get());
  return true;
}

bool convert_ger_fraction(rvm::Rule& r, const FractionUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const uint32_t first = in.after(start.get());
  if (in.is(first, u.fraction)) {
    end.set(r, rvm::tok_right(first));
    u.ordinal_form.set(r, kFractionForm);
    r.call(u.char_name, start, end);
    r.call(u.fix_eins, start);
    return true;
  }
  // The numerator after a separator at start, or at start itself.
  uint32_t num = start.get();
  if (!in.take(num, u.separator)) num = start.get();
  const uint32_t numerator = in.after(num);
  if (!in.is(numerator, u.digit)) return false;
  uint32_t x = rvm::tok_right(numerator);
  const uint32_t num_end = x;
  if (!in.take(x, u.slash)) return false;
  // A rating is counted, not a part (4/5 Sterne): the slash's name says so.
  if (rating_noun_after(r, u, x) != 0) return false;
  // So is a number after a rating's word (Wertung 4/5).
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  if (r.call(u.previous_word, word_start, word_end, start) &&
      r.in_set(u.rating_before, u.inp.number, word_start, word_end))
    return false;
  // After a preposition that asks for the dative the second's one is in
  // it (mit 1/250 s: mit einer zweihundertfünfzigstel Sekunde).
  bool dative = false;
  if (r.token_named(numerator, u.digits[1]) && r.call(u.previous_word, word_start, word_end, start)) {
    const PtrVar at = r.ptr_local();
    for (const rvm::use::Text& t : u.dative_words) dative = dative || span_is(r, at, word_start, word_end, t);
  }
  if (r.token_named(numerator, u.digits[1]) && shutter_speed(r, u, in, num, num_end, end, dative)) return true;
  const uint32_t denominator = in.after(x);
  const int d = in.digit_of(denominator, u.digits);
  if (d < 2) return false;
  const PtrVar frac_end = r.ptr_local(rvm::tok_right(denominator));
  if (!r.call(u.end_of_word, frac_end)) return false;
  u.ordinal_form.set(r, kFractionForm);
  r.call(u.fix_eins, start);
  const PtrVar a = r.ptr_local(num), b = r.ptr_local(num_end);
  const bool one = r.token_named(numerator, u.digits[1]);
  r.call(u.char_name, a, b);
  if (d == 2) {
    r.insert(one ? u.half : u.halves, b, frac_end);
    if (one) {
      r.call(u.add_case, frac_end);
      // The half's ending is the feminine noun's, and so is the one's
      // before it (eine halbe Stunde).
      uint32_t x = frac_end.get();
      if (in.take_left(x, u.case_ending)) r.insert_before(u.case_ending, b);
    }
  } else {
    r.insert(u.words[d - 3], b, frac_end);
  }
  end.set(r, frac_end.get());
  return true;
}

#define ADD_CASE_USES(X)                                \
  X(Stream, inp, "inp")                                 \
  X(Value, letter, "inp.character_type=letter")         \
  X(Ptr, sentinel, "input_sentinel")                    \
  X(Short, count, "number_digit_count")                 \
  X(Text, separator, "fractions.separator")             \
  X(Text, ending, "fractions.case_ending")              \
  X(Set, case_words, "half_case_words")                 \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(AddCaseUses, ADD_CASE_USES);

bool add_case_to_ger_fraction(rvm::Rule& r, const AddCaseUses& u, PtrVar position) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  if (u.count.get(r) != 0) return false;
  uint32_t x = position.get();
  if (in.take_run(x, {&u.separator}) == 0) return true;
  const PtrVar word_start = r.ptr_local(x);
  int letters = 0;
  for (uint32_t c = in.after(x); in.is(c, u.letter) && letters < InputChars::kMaxRun; c = in.after(x), ++letters)
    x = rvm::tok_right(c);
  if (letters == 0) return true;
  const PtrVar word_end = r.ptr_local(x);
  if (!r.call(u.end_of_word, word_end)) return true;
  if (r.in_set(u.case_words, u.inp.number, word_start, word_end)) r.insert_before(u.ending, position);
  return true;
}

#define POINT_DIGITS_USES(X)                             \
  X(Stream, inp, "inp")                                  \
  X(Value, digit, "inp.character_type=digit")            \
  X(Ptr, sentinel, "input_sentinel")                     \
  X(Short, ordinal_form, "ordinal_form")                 \
  X(Short, token_kind, "token_kind")                     \
  X(Short, number_kind, "token_kind_number")             \
  X(Text, point, "decimals.point")                       \
  X(Text, comma, "decimals.comma")                       \
  X(Text, zero, "numbers.digit.0")                       \
  X(Rule, char_name, "ger_char_name")                    \
  X(Rule, single_chars, "single_chars")                  \
  X(Rule, pair, "convert_ger_double")
RVM_USES(PointDigitsUses, POINT_DIGITS_USES);

constexpr int16_t kDecimalForm = 12;

bool add_ger_point_digits(rvm::Rule& r, const PointDigitsUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const bool more_input = in.after(start.get()) != 0;
  uint32_t x = start.get();
  if (!in.take(x, u.point) && !in.take(x, u.comma)) return false;
  const PtrVar digits_start = r.ptr_local(x);
  const int digits = in.take_values(x, u.digit);
  if (digits == 0) return false;
  end.set(r, x);
  u.ordinal_form.set(r, kDecimalForm);
  r.call(u.char_name, start, digits_start);
  uint32_t position = end.get();
  const bool two_before_currency =
      digits == 2 && !r.token_named(in.after(digits_start.get()), u.zero) &&
      (!more_input || decimal_digits(r.instance(), position) == 0);
  if (two_before_currency)
    r.call(u.pair, digits_start, end);
  else
    r.call(u.single_chars, digits_start, end);
  u.token_kind.set(r, u.number_kind.get(r));
  return true;
}

#define ROMAN_USES(X) X(Stream, inp, "inp")
RVM_USES(RomanUses, ROMAN_USES);

// German text writes no Roman numerals the readers read: a run of capitals
// like XIV is read by the letter readers.
bool convert_ger_roman_num(rvm::Rule& r, const RomanUses&, PtrVar, PtrVar) {
  r.clear_fence();
  return false;
}

}  // namespace

int32_t decimal_digits(void* instance, uint32_t position) {
  uint32_t at = position;
  auto next = [&] { return text::input_next(instance, at); };
  int32_t c = next();
  for (int reads = 1; reads < 32 && (c == 0 || c == 9 || c == 32 || c == 160); ++reads) c = next();
  if (c == 128) return 0;
  auto is = [](int32_t got, char upper) { return got == upper || got == upper + 32; };
  if (!is(c, 'E') || !is(next(), 'U') || !is(next(), 'R')) return 1;
  c = next();
  if (is(c, 'O')) c = next();
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 192 && c != 215 && c != 247);
  return letter ? 1 : 0;
}

RVM_SHARED(test_for_ger_ordinal);
RVM_SHARED(convert_ger_ordinal);
RVM_SHARED_LOCALS(convert_ger_fraction, 16);
RVM_SHARED(add_case_to_ger_fraction);
RVM_SHARED(add_ger_point_digits);
RVM_SHARED(convert_ger_roman_num);

}  // namespace dede61::numbers
