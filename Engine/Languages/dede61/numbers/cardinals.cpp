// German cardinal numbers. The readers never compute a number's value:
// they match its digits on the input and replace them group by group by
// the letters of the German words, so that the word rules see ordinary
// letters. Inside a pair the units come first, joined to "und", then the
// tens (21: einund + zwanzig); 10 to 19 are words of their own; the
// hundreds, thousands, millions and billions words stand between the
// groups, and a group of three zeros says nothing. One million and one
// billion take "eine" and the singular, every other count the plural. The
// zeros a group passes over stay on the input as digits, which make no
// word and are not spoken (105: hundert + fuenf, the zero left between).
#include <cstdint>

#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/hex_code.h"
#include "Engine/Languages/dede61/numbers/digits.h"
#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/text/chars.h"

namespace dede61::numbers {
namespace {

using rvm::PtrVar;
using text::InputChars;

// The readers' view: the digit literals, the zero groups and the input.
#define NUMBER_CHAR_USES(X)                        \
  X(Stream, inp, "inp")                            \
  X(Value, digit, "inp.character_type=digit")      \
  X(Ptr, sentinel, "input_sentinel")               \
  X(Texts, digits, GER_DIGIT_NAMES)                    \
  X(Text, double_zero, "numbers.double_zero")      \
  X(Text, triple_zero, "numbers.triple_zero")

// ---------------------------------------------------------------------------
// The entry.

#define DIGITS_TO_WORDS_USES(X)                          \
  X(Stream, inp, "inp")                                  \
  X(Value, digit, "inp.character_type=digit")            \
  X(Ptr, sentinel, "input_sentinel")                     \
  X(Short, token_kind, "token_kind")                     \
  X(Short, number_kind, "token_kind_number")             \
  X(Short, language, "current_language")                 \
  X(Short, german, "german_language")                    \
  X(Short, english, "english_language")                  \
  X(Rule, lang_digits, "convert_lang_digits_to_words")   \
  X(Rule, lowercase, "convert_to_lowercase")             \
  X(Rule, hyphen_between, "hyphen_between_nums")         \
  X(Rule, trailing_letters, "process_trailing_letters")  \
  X(Rule, separate, "separate_tokens")                   \
  X(Value, letter, "inp.character_type=letter")          \
  X(Value, apostrophe, "inp.name='")                     \
  X(Value, zero, "inp.name=0")                           \
  X(Short, year_shaped, "year_shaped_letters")            \
  X(Text, colon, "ranges.colon")                         \
  X(Text, colon_word, "ranges.colon_word")
RVM_USES(DigitsToWordsUses, DIGITS_TO_WORDS_USES);

// A colon between two numbers that no clock reader took is a score or a
// ratio (3:1, 102:98, im Verhältnis 1:2): "zu", where its name was read.
// position moves to the second number.
bool colon_between_numbers(rvm::Rule& r, const DigitsToWordsUses& u, const InputChars& in, const PtrVar& position) {
  uint32_t x = position.get();
  if (!in.take(x, u.colon) || !in.next_is(x, u.digit)) return false;
  const PtrVar colon_start = r.ptr_local(position.get()), second_start = r.ptr_local(x);
  if (!r.insert(u.colon_word, colon_start, second_start)) return false;
  position.set(r, second_start.get());
  return true;
}

// Letters written against a number written as a year or a decade (1990s,
// 80s) are most often its plural, not a unit: the digits are gone once
// the number is read, so the shape is noted here for the token after it.
bool year_shaped_with_letters(const InputChars& in, const DigitsToWordsUses& u, uint32_t start) {
  uint32_t x = start, last = 0;
  int digits = 0;
  for (; digits < 5 && in.next_is(x, u.digit); ++digits) {
    last = in.after(x);
    x = rvm::tok_right(last);
  }
  const uint32_t next = in.after(x);
  if (!in.is(next, u.letter) || in.is(next, u.apostrophe)) return false;
  return digits == 4 || (digits == 2 && in.is(last, u.zero));
}

bool convert_digits_to_words(rvm::Rule& r, const DigitsToWordsUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  if (!in.next_is(start.get(), u.digit)) return false;
  u.token_kind.set(r, u.number_kind.get(r));
  u.year_shaped.set(r, static_cast<int16_t>(year_shaped_with_letters(in, u, start.get()) ? 1 : 0));
  r.call(u.lang_digits, start, end);
  const int16_t language = u.language.get(r);
  if (language == u.german.get(r)) r.call(u.lowercase, start, end);
  if (r.call(u.hyphen_between, start, end)) return true;
  if (language == u.german.get(r) && colon_between_numbers(r, u, in, end)) return true;
  if ((language == u.english.get(r) || language == u.german.get(r)) && r.call(u.trailing_letters, start, end, end))
    return true;
  r.call(u.separate, end);
  return true;
}

// The hooks: each runs its German rule while German is in force, and
// succeeds whatever that rule answers.
#define GERMAN_HOOK(name, callee)                                       \
  RVM_USES(name##Uses, X_HOOK_USES_##name);                             \
  bool name(rvm::Rule& r, const name##Uses& u, PtrVar start, PtrVar end) { \
    if (u.language.get(r) == u.german.get(r)) r.call(u.callee_rule, start, end); \
    return true;                                                        \
  }
#define HOOK_USES(callee, X)                   \
  X(Short, language, "current_language")       \
  X(Short, german, "german_language")          \
  X(Rule, callee_rule, callee)
#define X_HOOK_USES_convert_lang_digits_to_words(X) HOOK_USES("convert_ger_digits_to_words", X)
#define X_HOOK_USES_convert_single_digit(X) HOOK_USES("convert_ger_single_digit", X)
#define X_HOOK_USES_convert_double(X) HOOK_USES("convert_ger_double", X)
#define X_HOOK_USES_convert_hundreds(X) HOOK_USES("convert_ger_hundreds", X)
#define X_HOOK_USES_convert_thousands(X) HOOK_USES("convert_ger_thousands", X)
#define X_HOOK_USES_convert_millions(X) HOOK_USES("convert_ger_millions", X)
#define X_HOOK_USES_convert_billions(X) HOOK_USES("convert_ger_billions", X)
GERMAN_HOOK(convert_lang_digits_to_words, "convert_ger_digits_to_words")
GERMAN_HOOK(convert_single_digit, "convert_ger_single_digit")
GERMAN_HOOK(convert_double, "convert_ger_double")
GERMAN_HOOK(convert_hundreds, "convert_ger_hundreds")
GERMAN_HOOK(convert_thousands, "convert_ger_thousands")
GERMAN_HOOK(convert_millions, "convert_ger_millions")
GERMAN_HOOK(convert_billions, "convert_ger_billions")
#define X_HOOK_USES_add_point_digits(X) HOOK_USES("add_ger_point_digits", X)
GERMAN_HOOK(add_point_digits, "add_ger_point_digits")

// The readings of a digit token, in their order: money, a date, a clock
// time, digits after a leading zero, a year, a fraction, else the
// cardinal; then an ordinal, decimal digits or a fraction after it, and
// the compounds a number makes with what follows.
#define GER_DIGITS_USES(X)                               \
  NUMBER_CHAR_USES(X)                                    \
  X(Short, ordinal_form, "ordinal_form")                 \
  X(Text, ordinal_period, "ordinals.period")             \
  X(Rule, money, "convert_ger_monetary_exp")             \
  X(Rule, date, "convert_ger_date")                      \
  X(Rule, time, "convert_ger_time")                      \
  X(Rule, single_chars, "single_chars")                  \
  X(Rule, single_digit, "convert_single_digit")          \
  X(Rule, year, "identify_ger_year")                     \
  X(Rule, fraction, "convert_ger_fraction")              \
  X(Rule, cardinal, "convert_digits")                    \
  X(Rule, ordinal, "convert_ger_ordinal")                \
  X(Rule, point_digits, "add_ger_point_digits")          \
  X(Rule, compound, "process_number_compound")           \
  X(Rule, ordinal_test, "test_for_ger_ordinal")         \
  X(Text, slash, "fractions.slash")                      \
  X(Text, whole_rating, "numbers.whole_rating")          \
  X(Text, alternative, "numbers.alternative")            \
  X(Text, value_comma, "money.decimal_comma")            \
  X(Text, degree_sign, "ranges.degree_sign")             \
  X(Text, minute_prime, "tokens.minute_prime")           \
  X(Set, alternative_units, "numbers.alternative_units") \
  X(Set, alternative_intervals, "numbers.alternative_intervals") \
  X(Set, point_words, "numbers.point_words")             \
  X(Set, letter_names, "numbers.letter_names")           \
  X(Text, address_point, "numbers.address_point")        \
  X(Text, address_period, "period")                      \
  X(Text, address_port, "numbers.address_port")          \
  X(Text, address_colon, "numbers.address_colon")        \
  X(Rule, next_word, "find_next_word")                   \
  X(Text, grade_minus, "numbers.grade_minus")            \
  X(Set, grade_words, "numbers.grade_words")             \
  X(Text, star, "numbers.star")                         \
  X(Text, stars, "numbers.stars")                        \
  X(Text, one_star, "numbers.star.one")                  \
  X(Set, star_words, "tokens.star_words")                \
  X(Set, rating_words, "fractions.rating_words")         \
  X(Value, group_point, "inp.name=.")                    \
  X(Text, blank, "blank")                                \
  X(Text, phone_hyphen, "ranges.hyphen")                 \
  LANG_HEX_CODE_USES(X, "numbers") \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Rule, spell_alnum, "spell_out_alphanum")             \
  X(Value, letter, "inp.character_type=letter")          \
  X(Value, upper, "inp.letcase=upper")                   \
  X(Rule, previous_word, "find_previous_word")           \
  X(Set, account_words, "numbers.account_words")         \
  X(Set, plate_words, "numbers.plate_words")             \
  X(Set, code_words, "numbers.code_words")               \
  X(Set, meter_words, "numbers.meter_words")             \
  X(Set, account_links, "numbers.account_links")         \
  X(Texts, bank_code_letters, "numbers.bank_code.1 numbers.bank_code.2 numbers.bank_code.3") \
  X(Texts, id_letters, "numbers.id_code.1 numbers.id_code.2") \
  X(Texts, isbn_letters, "numbers.isbn_code.1 numbers.isbn_code.2 numbers.isbn_code.3 numbers.isbn_code.4") \
  X(Set, version_words, "dates.version_words")           \
  X(Rule, end_of_sentence, "end_of_sentence")            \
  X(Texts, issn_letters, "numbers.issn_code.1 numbers.issn_code.2 numbers.issn_code.3 numbers.issn_code.4") \
  X(Text, country_plus, "numbers.country_plus")          \
  X(Value, open_bracket, "inp.name=(")                   \
  X(Value, close_bracket, "inp.name=)")                  \
  X(Value, digit_type, "inp.character_type=digit")       \
  X(Text, hyphen, "ranges.hyphen")
RVM_USES(GerDigitsUses, GER_DIGITS_USES);

// A number written in hexadecimal (0x80070005, 0xFF): where it ends. Such
// a code is spelled as a programmer says it; the x was read as mal and the
// digits after it as a cardinal.
uint32_t hexadecimal_end(rvm::Rule& r, const GerDigitsUses& u, uint32_t start) {
  const lang_common::text::HexCode hex{u.inp, u.digit, u.digits[0], u.hex_mark, u.hex_letters, u.end_of_word};
  return lang_common::text::hexadecimal_end(r, hex, start);
}

// A year, a slash and the next year, whole or its last two digits
// (2025/26, 2025/2026: a season's, a term's, a business year's): the
// slash is no word, and goes (zweitausend fünfundzwanzig sechsundzwanzig);
// its name was read between them.
void join_years(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start) {
  int year[4] = {0, 0, 0, 0};
  uint32_t x = start.get();
  for (int& d : year) {
    d = in.digit_of(in.after(x), u.digits);
    if (d < 0) return;
    x = rvm::tok_right(in.after(x));
  }
  if (!((year[0] == 1 && year[1] == 9) || (year[0] == 2 && year[1] == 0))) return;
  const uint32_t slash_start = x;
  if (!in.take(x, u.slash)) return;
  const uint32_t slash_end = x;
  int next = 0, digits = 0;
  for (; digits < 4 && in.next_is(x, u.digit); ++digits) {
    next = next * 10 + in.digit_of(in.after(x), u.digits);
    x = rvm::tok_right(in.after(x));
  }
  const int first = ((year[0] * 10 + year[1]) * 10 + year[2]) * 10 + year[3];
  if (in.next_is(x, u.digit) || !((digits == 2 && next == (first + 1) % 100) || (digits == 4 && next == first + 1)))
    return;
  const PtrVar a = r.ptr_local(slash_start), b = r.ptr_local(slash_end);
  r.insert(u.blank, a, b);
}

// The word before from is one of the set's.
bool previous_word_in(rvm::Rule& r, const GerDigitsUses& u, const PtrVar& from, const rvm::use::Set& set) {
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), at = r.ptr_local(from.get());
  return r.call(u.previous_word, word_start, word_end, at) && r.in_set(set, u.inp.number, word_start, word_end);
}

// A network address of four numbers to 255 joined by periods
// (192.168.0.1, 10.0.0.138:8080): each number is read, and the points
// between them, where its first two were read as thousands and the rest
// as decimals. The periods become the point's word between blanks.
constexpr int kAddressParts = 4, kAddressPartDigits = 3, kAddressPartMost = 255;
void read_network_address(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start) {
  uint32_t x = start.get(), periods[kAddressParts - 1] = {};
  for (int part = 0; part < kAddressParts; ++part) {
    if (part > 0) {
      periods[part - 1] = x;
      if (!in.take(x, u.address_period)) return;
    }
    int value = 0, digits = 0;
    for (; digits <= kAddressPartDigits && in.next_is(x, u.digit); ++digits) {
      value = value * 10 + in.digit_of(in.after(x), u.digits);
      x = rvm::tok_right(in.after(x));
    }
    if (digits == 0 || digits > kAddressPartDigits || value > kAddressPartMost) return;
  }
  uint32_t y = x;
  if (in.next_is(x, u.letter) || (in.take(y, u.address_period) && in.next_is(y, u.digit))) return;
  const auto replace = [&](uint32_t at, const rvm::use::Text& mark, const rvm::use::Text& word) {
    uint32_t after = at;
    in.take(after, mark);
    const PtrVar a = r.ptr_local(at), b = r.ptr_local(after);
    r.insert(word, a, b);
  };
  // The port's colon first: the points' words leave x where it was.
  y = x;
  if (in.take(y, u.address_colon) && in.next_is(y, u.digit)) replace(x, u.address_colon, u.address_port);
  for (const uint32_t p : periods) replace(p, u.address_period, u.address_point);
  // A period after the address before a small letter ends no sentence and
  // is no ordinal's (die IP 1.1.1.1. ist schnell): it goes, where the last
  // number was read as an ordinal.
  y = x;
  if (in.take(y, u.address_period)) {
    uint32_t z = y;
    while (in.take(z, u.blank)) {
    }
    if (in.next_is(z, u.letter) && !in.next_is(z, u.upper)) {
      const PtrVar a = r.ptr_local(x), b = r.ptr_local(y);
      r.erase(u.inp.number, a, b);
    }
  }
}

// A whole rated out of itself (Frühstück 5/5, Service 10/10): the same
// digits on both sides of the slash, nothing joined after them. It is
// fünf von fünf as a rating says it; read as a fraction it was fünf
// Fünftel, and the slash of two digits was named.
constexpr int kMostRatingDigits = 3;
void rate_whole_out_of_itself(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start) {
  uint32_t x = start.get();
  const int digits = in.take_values(x, u.digit, kMostRatingDigits + 1);
  // A rating's noun after it takes its own reading (5/5 Sterne: Sternen);
  // nothing is rated out of one.
  if (digits > kMostRatingDigits || (digits == 1 && r.token_named(in.after(start.get()), u.digits[1]))) return;
  const uint32_t slash_start = x;
  if (!in.take(x, u.slash)) return;
  const uint32_t slash_end = x;
  uint32_t left = start.get();
  for (int k = 0; k < digits; ++k) {
    const uint32_t a = in.after(left), b = in.after(x);
    if (!in.is(b, u.digit) || r.token_name(a, u.inp.number) != r.token_name(b, u.inp.number)) return;
    left = rvm::tok_right(a);
    x = rvm::tok_right(b);
  }
  if (in.next_is(x, u.digit) || in.next_is(x, u.letter) || in.take(x, u.slash) ||
      rating_noun_after(r, u, slash_end) != 0)
    return;
  const PtrVar a = r.ptr_local(slash_start), b = r.ptr_local(slash_end);
  r.insert(u.whole_rating, a, b);
}

// Two values a device takes either of, before their unit (50/60 Hz, 12/24
// V, a 12/24-V-Gerät): the slash is oder, where its name was read between
// them. So are two intervals before their unit of time (im
// 10/15-Min.-Takt), where a number of two digits or more shows no fraction
// of it is meant (3/4 Std.).
constexpr int kMostValueDigits = 4;
void alternative_values(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start) {
  uint32_t x = start.get();
  const int digits = in.take_values(x, u.digit, kMostValueDigits + 1);
  if (digits == 0 || digits > kMostValueDigits) return;
  // The first value may have decimals (2,4/5 GHz).
  uint32_t y = x;
  if (in.take(y, u.value_comma) && in.take_values(y, u.digit) > 0) x = y;
  const uint32_t slash_start = x;
  if (!in.take(x, u.slash)) return;
  const uint32_t slash_end = x;
  const int second = in.take_values(x, u.digit, kMostValueDigits + 1);
  if (second == 0 || second > kMostValueDigits) return;
  if (!in.take(x, u.blank) && !in.take(x, u.phone_hyphen)) return;
  const PtrVar unit_start = r.ptr_local(x);
  while (in.next_is(x, u.letter)) x = rvm::tok_right(in.after(x));
  const PtrVar unit_end = r.ptr_local(x);
  if (x == unit_start.get()) return;
  const bool supply = r.in_set(u.alternative_units, u.inp.number, unit_start, unit_end);
  if (!supply && !((digits > 1 || second > 1) && r.in_set(u.alternative_intervals, u.inp.number, unit_start, unit_end)))
    return;
  const PtrVar a = r.ptr_local(slash_start), b = r.ptr_local(slash_end);
  r.insert(u.alternative, a, b);
}

// A school mark with its minus after a subject or a mark's word (Mathe
// 1-, Note 2-): the hyphen is the mark's minus, where it went unsaid as a
// compound's open part would.
constexpr int kLowestMark = 6;
void grade_minus(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start) {
  uint32_t x = start.get();
  const int mark = in.digit_of(in.after(x), u.digits);
  if (mark < 1 || mark > kLowestMark) return;
  x = rvm::tok_right(in.after(x));
  const uint32_t hyphen_start = x;
  if (!in.take(x, u.phone_hyphen) || in.next_is(x, u.digit) || in.next_is(x, u.letter)) return;
  if (!previous_word_in(r, u, start, u.grade_words)) return;
  const PtrVar a = r.ptr_local(hyphen_start), b = r.ptr_local(x);
  r.insert(u.grade_minus, a, b);
}

// A hotel's class after its word, its number against a star (Hotel 4*):
// vier Sterne, where the star's name was read; one star is ein Stern.
constexpr int kMostStars = 5;
void hotel_stars(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start) {
  uint32_t x = start.get();
  const int stars = in.digit_of(in.after(x), u.digits);
  if (stars < 1 || stars > kMostStars) return;
  x = rvm::tok_right(in.after(x));
  const uint32_t star_start = x;
  if (!in.take(x, u.star) || in.next_is(x, u.digit) || in.next_is(x, u.letter) || in.take(x, u.star)) return;
  // Before a hyphen and such a word the stars open its compound (ein
  // 4*-Hotel: Vier-Sterne-Hotel), where the star's name was read.
  uint32_t y = x;
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  if (in.take(y, u.phone_hyphen)) {
    word_start.set(r, y);
    in.take_values(y, u.letter);
    word_end.set(r, y);
  }
  const bool compound =
      word_end.get() != word_start.get() && r.in_set(u.star_words, u.inp.number, word_start, word_end);
  if (!compound && !previous_word_in(r, u, start, u.star_words)) return;
  const PtrVar a = r.ptr_local(star_start), b = r.ptr_local(x);
  r.insert(stars == 1 ? u.one_star : u.stars, a, b);
}

// The shortest area code and the shortest group of a telephone number.
constexpr int kShortestPhoneGroup = 3;

// A zero-led run of at least that many digits begins at start: an area
// code (030, 0171, 0800), read digit by digit for its zero.
bool area_code_digits(const InputChars& in, const GerDigitsUses& u, uint32_t start) {
  uint32_t x = start;
  return in.take_values(x, u.digit, kShortestPhoneGroup) == kShortestPhoneGroup;
}

// After an area code, the groups of the telephone number after a blank, a
// slash or a hyphen are read digit by digit too (030 1234567 read a
// million); end moves past the last group.
void telephone_groups(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& end) {
  constexpr int kMostGroups = 4;
  const PtrVar group = r.ptr_local(), group_end = r.ptr_local();
  for (int n = 0; n < kMostGroups; ++n) {
    uint32_t x = end.get();
    const bool blank = in.take(x, u.blank);
    if (!blank && !in.take_any(x, {&u.slash, &u.phone_hyphen})) return;
    const uint32_t first = x;
    const int digits = in.take_values(x, u.digit);
    group_end.set(r, x);
    if (digits < kShortestPhoneGroup || !r.call(u.end_of_word, group_end)) return;
    // A blank stays; a slash or a hyphen is named as the group's joint.
    if (!blank) {
      group.set(r, end.get());
      group_end.set(r, first);
      r.call(u.single_chars, group, group_end);
      group_end.set(r, x);
    }
    group.set(r, first);
    r.call(u.single_chars, group, group_end);
    end.set(r, group_end.get());
  }
}

// An international account number's country code: two capitals, each
// read as its name (deh, eh); its check digits and groups.
constexpr int kCountryCodeLetters = 2, kCheckDigits = 2, kIbanGroup = 4;
constexpr int kFewestIbanGroups = 3, kMostIbanGroups = 8;
// A number plate's letters: its district's and its own, three and two at
// most.
constexpr int kMostPlateLetters = 5;

// The word start..end is a capital's name as the letters' reader left it
// (deh, eh, beh).
bool letter_name(rvm::Rule& r, const GerDigitsUses& u, const PtrVar& start, const PtrVar& end) {
  return r.in_set(u.letter_names, u.inp.number, start, end);
}

// The words from the one at word_start..word_end leftwards are the names
// of the letters, the last first: the capitals of a bank code (BLZ: zett
// ell beh) as they reach the digits' reader spelled. The two marks move.
bool spelled_leftwards(rvm::Rule& r, const GerDigitsUses& u, const PtrVar& word_start, const PtrVar& word_end,
                       const rvm::use::Texts& letters) {
  const PtrVar from = r.ptr_local();
  for (const rvm::use::Text& t : letters) {
    const PtrVar at = r.ptr_local(word_start.get());
    if (!r.consume(t, at) || !r.same(at, word_end)) return false;
    if (&t == &letters.member.back()) return true;
    from.set(r, word_start.get());
    if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  }
  return false;
}

// The number of an account or a bank's code, which is said digit by digit
// like a telephone number's (BLZ 10020030 was ten million and more): the
// word before the digits names one (Konto, Kontonummer, Kto. as its
// reader left it, or a tax or customer number), or it is the bank code's
// or an ID's capitals, which reach the digits spelled, each letter's name
// a word of its own (the last first).
bool account_digits(rvm::Rule& r, const GerDigitsUses& u, const PtrVar& start) {
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(start.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  if (r.in_set(u.account_words, u.inp.number, word_start, word_end)) return true;
  // So is a meter's after its number's word (Gaszähler Nr. 12345678), where
  // it was read as millions.
  if (r.in_set(u.code_words, u.inp.number, word_start, word_end) && previous_word_in(r, u, word_start, u.meter_words))
    return true;
  // A verb that names the number stands between (Ihre Kundennummer lautet
  // 12345: it was a cardinal of thousands).
  if (r.in_set(u.account_links, u.inp.number, word_start, word_end)) {
    if (previous_word_in(r, u, word_start, u.account_words)) return true;
    // The spelled capitals stand before the verb too (die BLZ lautet).
    from.set(r, word_start.get());
    if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  }
  const uint32_t last_start = word_start.get(), last_end = word_end.get();
  const auto spelled = [&](const rvm::use::Texts& letters) {
    word_start.set(r, last_start);
    word_end.set(r, last_end);
    return spelled_leftwards(r, u, word_start, word_end, letters);
  };
  // An identity number's ID (Steuer-ID 12 345 678 901) reaches the digits
  // spelled as the bank code does.
  if (spelled(u.bank_code_letters) || spelled(u.id_letters)) return true;
  // An international account's country code (IBAN DE89 3704 ...) reaches
  // its check digits spelled, two letters' names, after the account word;
  // so does an airline's code a flight's number (Flug LH 2034).
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  // Its shape alone tells it where no such word stands before it (IBAN:
  // DE89 3704 0044 ..., the colon ending the sentence): two check digits,
  // then groups of four.
  const auto iban_groups = [&] {
    uint32_t x = start.get();
    if (in.take_values(x, u.digit) != kCheckDigits) return false;
    int groups = 0;
    for (; groups < kMostIbanGroups; ++groups) {
      uint32_t y = x;
      if (!in.take(y, u.blank) || in.take_values(y, u.digit) != kIbanGroup) break;
      x = y;
    }
    return groups >= kFewestIbanGroups;
  };
  word_start.set(r, last_start);
  word_end.set(r, last_end);
  for (int letter = 0; letter < kMostPlateLetters && letter_name(r, u, word_start, word_end); ++letter) {
    from.set(r, word_start.get());
    if (!r.call(u.previous_word, word_start, word_end, from)) break;
    if (r.in_set(u.plate_words, u.inp.number, word_start, word_end)) return true;
  }
  word_start.set(r, last_start);
  word_end.set(r, last_end);
  for (int letter = 0; letter < kCountryCodeLetters; ++letter) {
    if (!letter_name(r, u, word_start, word_end)) return false;
    from.set(r, word_start.get());
    if (!r.call(u.previous_word, word_start, word_end, from)) return iban_groups();
  }
  if (r.in_set(u.account_words, u.inp.number, word_start, word_end)) return true;
  if (r.in_set(u.account_links, u.inp.number, word_start, word_end) &&
      previous_word_in(r, u, word_start, u.account_words))
    return true;
  return iban_groups();
}

// Digits and capitals mixed to the word's end after such a word (a meter's
// number, Zählernr. 1ESY1234567) are a code said character by character,
// as a hexadecimal number is: where it ends, 0 when no such code stands at
// start. Its digits were read as a million, its letters spelled between.
// A code after a number's word alone: its fewest letters and characters.
constexpr int kFewestCodeLetters = 2, kShortestLongCode = 8;

uint32_t account_code_end(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start) {
  uint32_t x = start.get();
  int letters = 0, n = 0;
  for (; n < InputChars::kMaxRun; ++n) {
    const uint32_t c = in.after(x);
    if (in.is(c, u.letter) && in.is(c, u.upper)) {
      ++letters;
    } else if (!in.is(c, u.digit)) {
      break;
    }
    x = rvm::tok_right(c);
  }
  if (letters == 0 || n - letters < kShortestPhoneGroup) return 0;
  const PtrVar at = r.ptr_local(x);
  if (!r.call(u.end_of_word, at)) return 0;
  if (account_digits(r, u, start)) return x;
  // After a number's word alone (Sendung Nr. 1Z999AA10123456784: read as
  // billions) only a long code with two letters or more is one; a house's
  // or a room's number with its letter (Nr. 12A, Nr. 123B) stays a count.
  return letters >= kFewestCodeLetters && n >= kShortestLongCode && previous_word_in(r, u, start, u.code_words) ? x
                                                                                                               : 0;
}

// Fewer digits after such a word are a count or a short code (Kto. 12)
// and keep their cardinal.
constexpr int kShortestAccount = 4;

// The digits from start when they end a word: end moves past them. Digits
// that a separator joins to more (100.200, 100 200 as the thousands are
// written) are left to the other readers.
bool digits_to_word_end(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start,
                        const PtrVar& end) {
  uint32_t x = start.get();
  if (in.take_values(x, u.digit) < kShortestAccount) return false;
  const uint32_t mark = in.after(x);
  if (mark != 0 && in.next_is(rvm::tok_right(mark), u.digit)) return false;
  const PtrVar at = r.ptr_local(x);
  if (!r.call(u.end_of_word, at)) return false;
  end.set(r, x);
  return true;
}

// A book's number after its ISBN, which reaches the digits spelled (ih
// ess beh enn): its groups, parted by hyphens (ISBN 978-3-16-148410-0),
// are said digit by digit, each hyphen named as a telephone number's joint
// is; read as amounts they were hundreds and thousands. end moves past the
// last group.
bool isbn_groups(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start,
                 const PtrVar& end) {
  constexpr int kMostGroups = 5;
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(start.get());
  // A serial's ISSN is read so too (ISSN 0317-847X).
  const auto spelled = [&](const rvm::use::Texts& letters) {
    from.set(r, start.get());
    return r.call(u.previous_word, word_start, word_end, from) &&
           spelled_leftwards(r, u, word_start, word_end, letters);
  };
  if (!spelled(u.isbn_letters) && !spelled(u.issn_letters)) return false;
  const PtrVar group = r.ptr_local(start.get()), group_end = r.ptr_local();
  uint32_t x = start.get();
  in.take_values(x, u.digit);
  group_end.set(r, x);
  r.call(u.single_chars, group, group_end);
  end.set(r, x);
  for (int g = 1; g < kMostGroups; ++g) {
    x = end.get();
    if (!in.take(x, u.phone_hyphen) || !in.next_is(x, u.digit)) break;
    const uint32_t first = x;
    in.take_values(x, u.digit);
    group.set(r, end.get());
    group_end.set(r, first);
    r.call(u.single_chars, group, group_end);
    group.set(r, first);
    group_end.set(r, x);
    r.call(u.single_chars, group, group_end);
    end.set(r, x);
  }
  return true;
}

// An article's or a part's number in groups parted by points whose last
// group is short (702.998.24): no thousands, whose groups have three
// digits each, and no decimal after them; every group is said digit by
// digit, a blank in place of each point, or the point's word after a word
// that names a version, a room or a section (Version 2.014.1: zwei Punkt
// null eins vier Punkt eins). end moves past the last group.
bool part_number_groups(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start,
                        const PtrVar& end) {
  constexpr int kGroupDigits = 3, kMostFirstDigits = 3;
  uint32_t x = start.get();
  const int first = in.take_values(x, u.digit, kMostFirstDigits + 1);
  if (first == 0 || first > kMostFirstDigits || !in.take(x, u.address_period) ||
      in.take_values(x, u.digit, kGroupDigits + 1) != kGroupDigits || !in.take(x, u.address_period))
    return false;
  const int last = in.take_values(x, u.digit, kGroupDigits);
  if (last == 0 || last == kGroupDigits) return false;
  const uint32_t c = in.after(x);
  if (c != 0 && (in.is(c, u.digit) || in.is(c, u.letter) || in.next_is(rvm::tok_right(c), u.digit))) return false;
  const rvm::use::Text& joint = previous_word_in(r, u, start, u.point_words) ? u.address_point : u.blank;
  const PtrVar group = r.ptr_local(start.get()), group_end = r.ptr_local(), point_end = r.ptr_local();
  for (int g = 0; g < kGroupDigits; ++g) {
    uint32_t y = group.get();
    in.take_values(y, u.digit);
    group_end.set(r, y);
    r.call(u.single_chars, group, group_end);
    end.set(r, group_end.get());
    point_end.set(r, group_end.get());
    if (g + 1 == kGroupDigits || !r.consume(u.address_period, point_end)) break;
    r.insert(joint, group_end, point_end);
    group.set(r, point_end.get());
  }
  return true;
}

// The digits of an account or a bank's code written in groups after a
// blank each (Konto 1234 5678 90, BLZ 100 200 30), or a hyphen, which is
// named (Vertragsnr. 12-345678), at least as many in all as an account's:
// every group is said digit by digit (the groups were cardinals). end
// moves past the last group.
bool account_groups(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start,
                    const PtrVar& end) {
  constexpr int kMostGroups = 8;
  uint32_t x = start.get();
  int total = 0;
  for (int g = 0; g < kMostGroups; ++g) {
    uint32_t y = x;
    if (g > 0 && !(in.take_any(y, {&u.blank, &u.phone_hyphen}) && in.next_is(y, u.digit))) break;
    total += in.take_values(y, u.digit, InputChars::kMaxRun - total);
    x = y;
  }
  if (total < kShortestAccount) return false;
  const uint32_t mark = in.after(x);
  if (mark != 0 && in.next_is(rvm::tok_right(mark), u.digit)) return false;
  const PtrVar last = r.ptr_local(x);
  if (!r.call(u.end_of_word, last)) return false;
  const PtrVar group = r.ptr_local(start.get()), group_end = r.ptr_local();
  for (int g = 0; g < kMostGroups; ++g) {
    uint32_t y = group.get();
    const bool hyphen = g > 0 && in.take(y, u.phone_hyphen);
    if (g > 0 && !((hyphen || in.take(y, u.blank)) && in.next_is(y, u.digit))) break;
    if (hyphen) {
      group_end.set(r, y);
      r.call(u.single_chars, group, group_end);
      y = group_end.get();
    }
    group.set(r, y);
    in.take_values(y, u.digit);
    group_end.set(r, y);
    r.call(u.single_chars, group, group_end);
    end.set(r, group_end.get());
    group.set(r, group_end.get());
  }
  return true;
}

// After a word that names a room, a version or a section (Raum 2.014,
// Version 2.014, Kapitel 1.100), or a building's letter after it (Hörsaal
// B 2.014), the point between digits numbers it, and the digits after it
// are said one by one as a version's are, where a group of three after it
// was read as thousands. The point becomes its word.
void point_numbered(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start) {
  uint32_t x = start.get();
  if (in.take_values(x, u.digit) == 0) return;
  const uint32_t first_end = x;
  if (!in.take(x, u.address_period)) return;
  const uint32_t group_start = x;
  if (in.take_values(x, u.digit) != kAddressPartDigits) return;
  uint32_t y = x;
  if (in.take(y, u.address_period) && in.next_is(y, u.digit)) return;
  if (!previous_word_in(r, u, start, u.point_words)) {
    const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(start.get());
    if (!r.call(u.previous_word, word_start, word_end, from) ||
        !letter_name(r, u, word_start, word_end) || !previous_word_in(r, u, word_start, u.point_words))
      return;
  }
  const PtrVar a = r.ptr_local(first_end), b = r.ptr_local(group_start), c = r.ptr_local(x);
  r.insert(u.address_point, a, b);
  r.call(u.single_chars, b, c);
}

// A release's, a room's or a section's number read with its point keeps
// the period after it inside the sentence (Kapitel 2.4. und weiter,
// Version 3.11. behebt), as a date's day and month do, where the period
// cut the sentence there; a period that ends the sentence stays its own.
void numbered_period(rvm::Rule& r, const GerDigitsUses& u, const InputChars& in, const PtrVar& start,
                     const PtrVar& end) {
  uint32_t x = end.get();
  if (!in.take(x, u.address_period) || in.next_is(x, u.digit)) return;
  if (!previous_word_in(r, u, start, u.version_words) && !previous_word_in(r, u, start, u.point_words)) return;
  if (r.call(u.end_of_sentence, end)) return;
  end.set(r, x);
}

// Where the digits after a degree's leading zeros begin, when the degree
// sign and a count of minutes follow them (010° 52,3'); 0 otherwise, and
// where no zero leads.
uint32_t zero_led_degrees(const InputChars& in, const GerDigitsUses& u, uint32_t x) {
  constexpr int kDegreeDigits = 3;
  if (in.digit_of(in.after(x), u.digits) != 0) return 0;
  uint32_t first = 0, last = 0;
  for (int n = 0; n < kDegreeDigits && in.next_is(x, u.digit); ++n) {
    const uint32_t c = in.after(x);
    if (first == 0 && in.digit_of(c, u.digits) != 0) first = x;
    last = x;
    x = rvm::tok_right(c);
  }
  // Zeros alone are the one zero (00° 30': null Grad).
  if (first == 0) first = last;
  if (first == 0 || in.next_is(x, u.digit) || !in.take(x, u.degree_sign) || !in.take(x, u.blank) ||
      in.take_values(x, u.digit) == 0)
    return 0;
  uint32_t y = x;
  if (in.take(y, u.value_comma) && in.take_values(y, u.digit) > 0) x = y;
  return in.take(x, u.minute_prime) ? first : 0;
}

// The form an ordinal already made leaves (the teens' ordinal ending).
constexpr int16_t kOrdinalMade = 5;

bool convert_ger_digits_to_words(rvm::Rule& r, const GerDigitsUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const rvm::IntVar a = r.int_local(0), b = r.int_local(0);
  read_network_address(r, u, in, start);
  if (isbn_groups(r, u, in, start, end)) return true;
  const lang_common::text::numbers::TrunkZeroBrackets trunk_zero{u.open_bracket, u.close_bracket};
  if (lang_common::text::numbers::dialled_after_country_plus(r, u, start.get(), u.country_plus,
                                                             lang_common::text::numbers::kLongDialledGroup,
                                                             &trunk_zero)) {
    lang_common::text::numbers::spell_dialled_groups(r, u, u.single_chars, start, end, &trunk_zero);
    return true;
  }
  if (r.call(u.money, start, end, a, b) || r.call(u.date, start, end) || r.call(u.time, start, end)) return true;
  if (const uint32_t hex_end = hexadecimal_end(r, u, start.get())) {
    end.set(r, hex_end);
    r.call(u.spell_alnum, start, end);
    return true;
  }
  if (const uint32_t code_end = account_code_end(r, u, in, start)) {
    end.set(r, code_end);
    r.call(u.spell_alnum, start, end);
    return true;
  }
  if (part_number_groups(r, u, in, start, end)) return true;
  join_years(r, u, in, start);
  rate_whole_out_of_itself(r, u, in, start);
  alternative_values(r, u, in, start);
  grade_minus(r, u, in, start);
  hotel_stars(r, u, in, start);
  point_numbered(r, u, in, start);
  bool cardinal_read = false, zero_led = false;
  // A day written with its zero before its ordinal period (am 05. Jan.):
  // the digit after the zero is the ordinal, as in a date (05.01.); read
  // digit by digit it was "null fünfsten".
  const uint32_t second = in.after(rvm::tok_right(in.after(start.get())));
  if (r.token_named(in.after(start.get()), u.digits[0]) && in.is(second, u.digit) &&
      !r.token_named(second, u.digits[0]) && !in.next_is(rvm::tok_right(second), u.digit)) {
    const PtrVar day = r.ptr_local(rvm::tok_left(second)), day_end = r.ptr_local(rvm::tok_right(second));
    const PtrVar after = r.ptr_local();
    if (r.call(u.ordinal_test, day, day_end, after)) {
      // The zero stays on the input as a digit, which makes no word.
      end.set(r, day_end.get());
      r.call(u.cardinal, day, end);
      if (u.ordinal_form.get(r) != kOrdinalMade) r.call(u.ordinal, day, end);
      return true;
    }
  }
  // A coordinate's degrees written with leading zeros before their minutes
  // (010° 52,3' O) are a count of degrees: the zeros go unsaid, as they do
  // on the input, where each was named. A bearing alone (Kurs 045°) keeps
  // its digits, as a navigator says them.
  if (const uint32_t past_zeros = zero_led_degrees(in, u, start.get())) {
    const PtrVar degrees = r.ptr_local(past_zeros);
    uint32_t x = past_zeros;
    in.take_values(x, u.digit);
    end.set(r, x);
    r.call(u.cardinal, degrees, end);
    return true;
  }
  if (r.token_named(in.after(start.get()), u.digits[0])) {
    // A leading zero: the digits are read one by one. A zero alone is
    // read as any other digit, so that its ordinal is the nullte, not
    // nullste.
    uint32_t x = rvm::tok_right(in.after(start.get()));
    for (int n = 0; n < InputChars::kMaxRun && in.next_is(x, u.digit); ++n) {
      x = rvm::tok_right(in.after(x));
      zero_led = true;
    }
    end.set(r, x);
    const bool area_code = zero_led && area_code_digits(in, u, start.get());
    r.call(zero_led ? u.single_chars : u.single_digit, start, end);
    cardinal_read = true;
    if (area_code) telephone_groups(r, u, in, end);
  } else if (bool whole = false; account_digits(r, u, start) &&
             ((whole = digits_to_word_end(r, u, in, start, end)) || account_groups(r, u, in, start, end))) {
    // The groups' reader has said every group; a run written whole may
    // go on in a telephone number's groups.
    if (!whole) return true;
    r.call(u.single_chars, start, end);
    telephone_groups(r, u, in, end);
    return true;
  } else if (r.call(u.year, start, end)) {
    cardinal_read = true;
  } else if (r.call(u.fraction, start, end)) {
    return true;
  } else {
    r.call(u.cardinal, start, end);
    cardinal_read = true;
  }
  if (cardinal_read) {
    if (u.ordinal_form.get(r) == kOrdinalMade) return true;
    // A digit read as its ordinal stem has taken the ordinal's period into
    // the span, and the ordinal is made: a period after it (an ellipsis,
    // "am 3...") is no second ordinal's, whose suffix made am drittesten.
    if (r.token_named(in.before(end.get()), u.ordinal_period)) return true;
    // Digits after a zero, read one by one, count no place: "Am 00. Mai"
    // made "null nullsten" (a day 05. was taken above).
    if (!zero_led && r.call(u.ordinal, start, end)) return true;
    const PtrVar at = r.ptr_local(end.get());
    const bool decimals = r.call(u.point_digits, at, end);
    if (!decimals && r.call(u.fraction, at, end)) return true;
    if (decimals) numbered_period(r, u, in, start, end);
    r.call(u.compound, start, end, end);
  }
  return true;
}

// ---------------------------------------------------------------------------
// The size of the number and its reading by size.

#define CONVERT_NUMBERS_USES(X)                        \
  X(Short, count, "number_digit_count")                \
  X(Short, language, "current_language")               \
  X(Short, spanish, "language_code_2")                 \
  X(Rule, single, "convert_single_digit")              \
  X(Rule, pair, "convert_double")                      \
  X(Rule, hundreds, "convert_hundreds")                \
  X(Rule, thousands, "convert_thousands")              \
  X(Rule, millions, "convert_millions")                \
  X(Rule, billions, "convert_billions")                \
  X(Rule, spell_out, "spell_out_large_num")
RVM_USES(ConvertNumbersUses, CONVERT_NUMBERS_USES);

bool convert_numbers(rvm::Rule& r, const ConvertNumbersUses& u, PtrVar start, PtrVar end) {
  const int16_t n = u.count.get(r);
  if (n == 1) r.call(u.single, start, end);
  else if (n == 2) r.call(u.pair, start, end);
  else if (n == 3) r.call(u.hundreds, start, end);
  else if (n < 7) r.call(u.thousands, start, end);
  else if (n <= 9) r.call(u.millions, start, end);
  else if (n <= 12) {
    if (u.language.get(r) != u.spanish.get(r)) r.call(u.billions, start, end);
  } else {
    r.call(u.spell_out, start, end);
  }
  return true;
}

// ---------------------------------------------------------------------------
// One digit, ten to nineteen, two digits.

#define ORDINAL_TEST_USES(X)                                   \
  X(Short, ordinal_form, "ordinal_form")                       \
  X(TokenField, template_reproc, "word_template.reproc")       \
  X(Value, reproc_case, "word.reproc=case")                    \
  X(Rule, ordinal_test, "test_for_ger_ordinal")

// A number read as a date's day (ordinal form 3) leaves the period and
// the case ending to the date reader.
constexpr int16_t kDateOrdinal = 3;

#define STEM_NAMES                                                                                        \
  "numbers.ordinal_stem.1 numbers.ordinal_stem.2 numbers.ordinal_stem.3 numbers.ordinal_stem.4 "          \
  "numbers.ordinal_stem.5 numbers.ordinal_stem.6 numbers.ordinal_stem.7 numbers.ordinal_stem.8 "          \
  "numbers.ordinal_stem.9 numbers.ordinal_stem.0"
#define SINGLE_DIGIT_USES(X)                       \
  NUMBER_CHAR_USES(X)                              \
  ORDINAL_TEST_USES(X)                             \
  X(Texts, stems, STEM_NAMES)                      \
  X(Rule, char_name, "ger_char_name")
RVM_USES(SingleDigitUses, SINGLE_DIGIT_USES);

// Marks the word the number becomes for its case ending, and takes the
// ordinal's period into the caller's span.
template <class U>
void ordinal_span(rvm::Rule& r, const U& u, const PtrVar& end, const PtrVar& after) {
  if (u.ordinal_form.get(r) == kDateOrdinal) return;
  u.template_reproc.set(r, u.reproc_case.value);
  end.set(r, after.get());
}

bool convert_ger_single_digit(rvm::Rule& r, const SingleDigitUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const PtrVar after = r.ptr_local();
  if (!r.call(u.ordinal_test, start, end, after)) {
    r.call(u.char_name, start, end);
    return true;
  }
  const int d = in.digit_of(in.after(start.get()), u.digits);
  // A period left to end the sentence (der 3. Wir ...) stays out of the
  // span, where the ordinal reader took it for an ordinal's period still
  // to come: the ordinal is made all the same (not dritteste).
  const bool period_kept = after.get() == end.get();
  // The zero's stem is last in the list (der 0. Spieltag: nullte).
  if (d >= 0) r.insert(u.stems[d == 0 ? 9 : d - 1], start, end);
  ordinal_span(r, u, end, after);
  if (period_kept) u.ordinal_form.set(r, kOrdinalMade);
  return true;
}

#define TEEN_NAMES                                                                                       \
  "numbers.teen.0 numbers.teen.1 numbers.teen.2 numbers.teen.3 numbers.teen.4 numbers.teen.5 "           \
  "numbers.teen.6 numbers.teen.7 numbers.teen.8 numbers.teen.9"
#define TEENS_USES(X)                                   \
  NUMBER_CHAR_USES(X)                                   \
  ORDINAL_TEST_USES(X)                                  \
  X(Texts, teens, TEEN_NAMES)                           \
  X(Text, ordinal_ending, "numbers.ordinal_ending")     \
  X(Rule, insert_space, "insert_space")
RVM_USES(TeensUses, TEENS_USES);

bool convert_ger_teens(rvm::Rule& r, const TeensUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const int d = in.digit_of(in.before(end.get()), u.digits);
  if (d >= 0) r.insert(u.teens[d], start, end);
  r.call(u.insert_space, start);
  const PtrVar after = r.ptr_local();
  if (!r.call(u.ordinal_test, start, end, after)) return true;
  r.insert_before(u.ordinal_ending, end);
  ordinal_span(r, u, end, after);
  u.ordinal_form.set(r, kOrdinalMade);
  return true;
}

#define TENS_NAMES                                                                                       \
  "numbers.tens.2 numbers.tens.3 numbers.tens.4 numbers.tens.5 numbers.tens.6 numbers.tens.7 "           \
  "numbers.tens.8 numbers.tens.9"
#define UNITS_NAMES                                                                                      \
  "numbers.units_and.1 numbers.units_and.2 numbers.units_and.3 numbers.units_and.4 numbers.units_and.5 "  \
  "numbers.units_and.6 numbers.units_and.7 numbers.units_and.8 numbers.units_and.9"
#define DOUBLE_USES(X)                                  \
  NUMBER_CHAR_USES(X)                                   \
  X(Texts, tens, TENS_NAMES)                            \
  X(Texts, units_and, UNITS_NAMES)                      \
  X(Rule, single, "convert_ger_single_digit")           \
  X(Rule, teens, "convert_ger_teens")                   \
  X(Rule, insert_space, "insert_space")
RVM_USES(DoubleUses, DOUBLE_USES);

bool convert_ger_double(rvm::Rule& r, const DoubleUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const uint32_t t = in.after(start.get());
  if (t == 0) return true;
  const PtrVar middle = r.ptr_local(rvm::tok_right(t));
  const int tens = in.digit_of(t, u.digits), units = in.digit_of(in.after(middle.get()), u.digits);
  if (tens == 0) {
    // The zero stays where it is: a digit makes no word.
    r.call(u.single, middle, end);
  } else if (tens == 1) {
    r.call(u.teens, start, end);
    return true;
  } else if (tens >= 2) {
    r.insert(u.tens[tens - 2], middle, end);
    if (units == 0)
      r.erase(u.inp.number, start, middle);
    else if (units >= 1)
      r.insert(u.units_and[units - 1], start, middle);
  }
  r.call(u.insert_space, start);
  return true;
}

// ---------------------------------------------------------------------------
// Hundreds, thousands, millions, billions.

#define HUNDREDS_USES(X)                                \
  NUMBER_CHAR_USES(X)                                   \
  X(Text, hundred, "numbers.hundred")                   \
  X(Rule, single, "convert_ger_single_digit")           \
  X(Rule, pair, "convert_ger_double")
RVM_USES(HundredsUses, HUNDREDS_USES);

bool convert_ger_hundreds(rvm::Rule& r, const HundredsUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t x = start.get();
  if (in.take(x, u.triple_zero)) return true;
  x = start.get();
  if (in.take(x, u.double_zero)) {
    const PtrVar middle = r.ptr_local(x);
    r.call(u.single, middle, end);
    return true;
  }
  x = start.get();
  if (in.take(x, u.digits[0])) {
    const PtrVar middle = r.ptr_local(x);
    r.call(u.pair, middle, end);
    return true;
  }
  const PtrVar middle = r.ptr_local(in.right_of(start.get(), 1));
  if (middle.get() == 0) return true;
  r.call(u.single, start, middle);
  r.insert_before(u.hundred, middle);
  x = middle.get();
  if (in.take(x, u.double_zero)) return true;
  x = middle.get();
  if (in.take(x, u.digits[0]) && in.next_is(x, u.digit)) {
    const PtrVar last = r.ptr_local(x);
    r.call(u.single, last, end);
    return true;
  }
  r.call(u.pair, middle, end);
  return true;
}

#define GROUPS_USES(X)                                  \
  NUMBER_CHAR_USES(X)                                   \
  X(Short, count, "number_digit_count")                 \
  X(Text, period, "numbers.period")                     \
  X(Text, one_form, "numbers.one_form")                 \
  X(Text, one_before, "numbers.one_before_group")       \
  X(Text, feminine_end, "numbers.feminine_end")         \
  X(Rule, single, "convert_ger_single_digit")           \
  X(Rule, pair, "convert_ger_double")                   \
  X(Rule, hundreds, "convert_ger_hundreds")

// Left of end: each of the groups of three digits, with the period
// literal before each when there is one; 0 when fewer characters stand
// there.
template <class U>
uint32_t before_groups(const InputChars& in, const U& u, uint32_t end, int groups) {
  uint32_t x = end;
  for (int g = 0; g < groups && x != 0; ++g) {
    x = in.left_of(x, 3);
    if (x != 0) in.take_left(x, u.period);
  }
  return x;
}

// The leading digits of a number by their count: three, two or one.
template <class U>
void read_lead(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& middle, int digits) {
  if (digits == 3) r.call(u.hundreds, start, middle);
  else if (digits == 2) r.call(u.pair, start, middle);
  else if (digits == 1) r.call(u.single, start, middle);
}

// Steps over the period literal at middle.
template <class U>
void past_period(rvm::Rule& r, const InputChars& in, const U& u, const PtrVar& middle) {
  uint32_t x = middle.get();
  if (in.take(x, u.period)) middle.set(r, x);
}

#define THOUSANDS_USES(X) GROUPS_USES(X) X(Text, thousand, "numbers.thousand")
RVM_USES(ThousandsUses, THOUSANDS_USES);

bool convert_ger_thousands(rvm::Rule& r, const ThousandsUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const PtrVar middle = r.ptr_local(before_groups(in, u, end.get(), 1));
  if (middle.get() == 0) return true;
  read_lead(r, u, start, middle, u.count.get(r) - 3);
  uint32_t x = start.get();
  if (!in.take(x, u.triple_zero)) r.insert_before(u.thousand, middle);
  past_period(r, in, u, middle);
  r.call(u.hundreds, middle, end);
  return true;
}

// The leading group of a million or billion. A group that is one ("1",
// but also the "001" of 1.001.000.000 and the "01" before it) is "eine"
// and takes the singular; a group ending in one takes the feminine one
// before the plural (hunderteine Millionen), not the "ein" a one before
// more digits is named by. Answers whether the group was a lone one.
template <class U>
bool read_large_lead(rvm::Rule& r, const InputChars& in, const U& u, const PtrVar& start, const PtrVar& middle,
                     int digits) {
  uint32_t x = start.get();
  int zeros = 0;
  while (zeros < digits - 1 && in.take(x, u.digits[0])) ++zeros;
  if (zeros == digits - 1 && in.take(x, u.digits[1]) && x == middle.get()) {
    r.insert(u.one_form, start, middle);
    return true;
  }
  read_lead(r, u, start, middle, digits);
  x = in.left_of(middle.get(), u.one_before.count);
  if (x != 0 && in.take(x, u.one_before) && x == middle.get()) r.insert_before(u.feminine_end, middle);
  return false;
}

#define MILLIONS_USES(X)                               \
  GROUPS_USES(X)                                       \
  X(Text, million, "numbers.million")                  \
  X(Text, millions, "numbers.millions")                \
  X(Rule, thousands, "convert_ger_thousands")
RVM_USES(MillionsUses, MILLIONS_USES);

constexpr int16_t kThousandsDigits = 6;
constexpr int16_t kMillionsDigits = 9;

bool convert_ger_millions(rvm::Rule& r, const MillionsUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const PtrVar middle = r.ptr_local(before_groups(in, u, end.get(), 2));
  if (middle.get() == 0) return true;
  uint32_t x = start.get();
  const bool zeros = in.take(x, u.triple_zero);
  const bool one = read_large_lead(r, in, u, start, middle, u.count.get(r) - 6);
  if (!zeros) r.insert_before(one ? u.million : u.millions, middle);
  past_period(r, in, u, middle);
  u.count.set(r, kThousandsDigits);
  r.call(u.thousands, middle, end);
  return true;
}

#define BILLIONS_USES(X)                               \
  GROUPS_USES(X)                                       \
  X(Text, billion, "numbers.billion")                  \
  X(Text, billions, "numbers.billions")                \
  X(Rule, millions, "convert_ger_millions")
RVM_USES(BillionsUses, BILLIONS_USES);

bool convert_ger_billions(rvm::Rule& r, const BillionsUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const PtrVar middle = r.ptr_local(before_groups(in, u, end.get(), 3));
  if (middle.get() == 0) return true;
  const bool one = read_large_lead(r, in, u, start, middle, u.count.get(r) - 9);
  r.insert_before(one ? u.billion : u.billions, middle);
  past_period(r, in, u, middle);
  u.count.set(r, kMillionsDigits);
  r.call(u.millions, middle, end);
  return true;
}

// ---------------------------------------------------------------------------
// The stand-alone one before a fraction, and letters after a number.

#define FIX_EINS_USES(X)                               \
  X(Stream, inp, "inp")                                \
  X(Ptr, sentinel, "input_sentinel")                   \
  X(Text, one_stem, "numbers.fix_eins.stem")           \
  X(Text, one_end, "numbers.fix_eins.last")            \
  X(Text, one_after, "numbers.fix_eins.after")         \
  X(Value, letter, "inp.character_type=letter")
RVM_USES(FixEinsUses, FIX_EINS_USES);

// "eins" right before a fraction loses its s (ein einhalb): the word
// just left of the position, over the blanks, and one that stands alone.
// The walk had gone on leftwards to any eins of the sentence ("Er sagte
// eins und trank 3/4 Liter": ein), and missed the one a digit was read as.
bool fix_eins(rvm::Rule& r, const FixEinsUses& u, PtrVar position) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t x = position.get();
  for (int n = 0; n < InputChars::kMaxRun && in.take_left(x, u.one_after); ++n) {
  }
  uint32_t y = in.left_of(x, u.one_stem.count + u.one_end.count);
  if (y == 0) return true;
  const uint32_t word_start = y;
  if (!in.take(y, u.one_stem)) return true;
  const uint32_t s = y;
  if (!in.take(y, u.one_end) || !(y == x || r.only_marks_between(y, x, u.inp.number))) return true;
  if (in.is(in.before(word_start), u.letter)) return true;
  const PtrVar a = r.ptr_local(s), b = r.ptr_local(rvm::tok_right(in.after(s)));
  r.erase(u.inp.number, a, b);
  return true;
}

#define GER_TRAILING_LETTERS_USES(X)                    \
  X(Stream, inp, "inp")                                 \
  X(Value, letter, "inp.character_type=letter")         \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Value, apostrophe, "inp.name='")                    \
  X(Ptr, sentinel, "input_sentinel")                    \
  X(Text, separator, "numbers.letter_separator")        \
  X(Set, capital_units, "numbers.capital_units")        \
  X(Set, rated_unit_letters, "numbers.rated_unit_letters") \
  X(Set, rated_things, "numbers.rated_things")          \
  X(Set, rated_links, "numbers.rated_links")            \
  X(Rule, previous_word, "find_previous_word")          \
  X(Rule, next_word, "find_next_word")                  \
  X(Rule, end_of_word, "end_of_word")                   \
  X(Rule, spell_sequence, "spell_out_sequence")
RVM_USES(GerTrailingLettersUses, GER_TRAILING_LETTERS_USES);

// A capital unit that is also a letter (A) names the unit against its
// number only where what it rates is named: the word after the letters
// (16A Sicherung), the word before the number, or the one before a link
// to it (Sicherung 16A, abgesichert mit 16A). Elsewhere it is a letter
// (Platz 16A, Haus 16A).
bool names_rated_thing(rvm::Rule& r, const GerTrailingLettersUses& u, const PtrVar& start, const PtrVar& stop) {
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(stop.get());
  if (r.call(u.next_word, from, word_start, word_end) &&
      r.in_set(u.rated_things, u.inp.number, word_start, word_end))
    return true;
  from.set(r, start.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  if (r.in_set(u.rated_things, u.inp.number, word_start, word_end)) return true;
  if (!r.in_set(u.rated_links, u.inp.number, word_start, word_end)) return false;
  from.set(r, word_start.get());
  return r.call(u.previous_word, word_start, word_end, from) &&
         r.in_set(u.rated_things, u.inp.number, word_start, word_end);
}

// 4WD: capitals after the digits are spelled; 3fach: the letters stay,
// set apart from the number, and so does a unit in capitals (4GB, 230V),
// read as with a blank between, and the ampere's A where what it rates is
// named (Sicherung 16A).
bool process_trailing_letters(rvm::Rule& r, const GerTrailingLettersUses& u, PtrVar start, PtrVar digits_end,
                              PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t x = digits_end.get();
  int letters = 0;
  bool all_upper = true;
  for (uint32_t c = in.after(x); in.is(c, u.letter) && !in.is(c, u.apostrophe) && letters < InputChars::kMaxRun;
       c = in.after(x), ++letters) {
    all_upper = all_upper && in.is(c, u.upper);
    x = rvm::tok_right(c);
  }
  if (letters == 0) return false;
  // The first position from the letters' end on where a word ends.
  const PtrVar stop = r.ptr_local(x);
  for (int n = 0; !r.call(u.end_of_word, stop); ++n) {
    const uint32_t c = in.after(stop.get());
    if (c == 0 || n >= InputChars::kMaxRun) return false;
    stop.set(r, rvm::tok_right(c));
    all_upper = all_upper && in.is(c, u.upper);
  }
  const bool unit = r.in_set(u.capital_units, u.inp.number, digits_end, stop) ||
                    (r.in_set(u.rated_unit_letters, u.inp.number, digits_end, stop) &&
                     names_rated_thing(r, u, start, stop));
  if (all_upper && !unit) {
    r.call(u.spell_sequence, digits_end, stop);
    end.set(r, stop.get());
    return true;
  }
  r.insert_before(u.separator, digits_end);
  end.set(r, digits_end.get());
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(convert_digits_to_words, 4);
RVM_SHARED(convert_lang_digits_to_words);
RVM_SHARED_LOCALS(convert_ger_digits_to_words, 48);
RVM_SHARED(convert_numbers);
RVM_SHARED(convert_single_digit);
RVM_SHARED(convert_double);
RVM_SHARED(convert_hundreds);
RVM_SHARED(convert_thousands);
RVM_SHARED(convert_millions);
RVM_SHARED(convert_billions);
RVM_SHARED(add_point_digits);
RVM_SHARED_LOCALS(convert_ger_single_digit, 2);
RVM_SHARED_LOCALS(convert_ger_teens, 2);
RVM_SHARED_LOCALS(convert_ger_double, 2);
RVM_SHARED_LOCALS(convert_ger_hundreds, 4);
RVM_SHARED_LOCALS(convert_ger_thousands, 2);
RVM_SHARED_LOCALS(convert_ger_millions, 2);
RVM_SHARED_LOCALS(convert_ger_billions, 2);
RVM_SHARED_LOCALS(fix_eins, 2);
RVM_SHARED_LOCALS(process_trailing_letters, 5);

}  // namespace dede61::numbers
