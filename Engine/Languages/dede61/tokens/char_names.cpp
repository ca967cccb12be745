// German character names: the character between two marks replaced by
// its spoken name from the character-name dictionary, lower-cased and
// spaced from what stands before it, some names chosen by the context the
// number, address and spelling readers leave in the token state; and
// whether the word before a single letter names a drive.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/masked_digits.h"
#include "Engine/Languages/dede61/numbers/digits.h"
#include "Engine/Languages/dede61/numbers/one_agreement.h"
#include "Engine/Languages/dede61/tokens/tokens_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::tokens {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

// The digit one's names, one per case of its decision list, in the list's
// order (the body reads them by place, so the order is the list's).
constexpr char kOneNames[] =
    "char.one_spelled char.one_time char.one_decimal char.one_before_clock_word char.one_hour "
    "char.one_money char.one_before_capital char.one_fraction char.one_before_period_digit "
    "char.one_before_digit char.one_before_fraction char.one char.one_before_feminine "
    "char.one_dative_feminine char.one_dative char.one_genitive";
enum OneCase {
  kSpelled, kTime, kDecimal, kBeforeClockWord, kHour, kMoney, kBeforeCapital, kFraction,
  kBeforePeriodDigit, kBeforeDigit, kBeforeFraction, kOneDefault, kBeforeFeminine, kDativeFeminine, kDative,
  kGenitive
};

// The ordinal forms the names test: after a clock time, in an hour, in a
// fraction, in a range, in an amount, in decimals.
constexpr int16_t kFormTime = 1, kFormHour = 2, kFormFraction = 4, kFormRange = 6, kFormMoney = 7, kFormDecimal = 12;

// The names every other action inserts: the action's name is the name
// literal's after "char.".
#define GER_PLAIN_NAMES(R, X)                                                                                     \
  R(X, a) R(X, b) R(X, c) R(X, d) R(X, e) R(X, f) R(X, g) R(X, h) R(X, i) R(X, j) R(X, k) R(X, l) R(X, m)         \
  R(X, n) R(X, o) R(X, p) R(X, q) R(X, r) R(X, s) R(X, t) R(X, u) R(X, v) R(X, w) R(X, x) R(X, y) R(X, z)         \
  R(X, a_umlaut) R(X, o_umlaut) R(X, u_umlaut) R(X, sharp_s) R(X, digit0) R(X, period) R(X, digit2)               \
  R(X, digit3) R(X, digit4) R(X, digit5) R(X, digit6) R(X, digit7) R(X, digit8) R(X, digit9) R(X, a_grave)        \
  R(X, e_grave) R(X, i_grave) R(X, o_grave) R(X, u_grave) R(X, a_acute) R(X, e_acute) R(X, i_acute)               \
  R(X, o_acute) R(X, u_acute) R(X, y_acute) R(X, a_circumflex) R(X, e_circumflex) R(X, i_circumflex)              \
  R(X, o_circumflex) R(X, u_circumflex) R(X, a_tilde) R(X, o_tilde) R(X, n_tilde) R(X, e_trema) R(X, i_trema)     \
  R(X, a_ring) R(X, ae_ligature) R(X, oe_ligature) R(X, o_stroke) R(X, c_cedilla) R(X, eth) R(X, s_caron)         \
  R(X, thorn) R(X, comma_mark) R(X, question) R(X, colon) R(X, semicolon) R(X, exclamation) R(X, paren_open)      \
  R(X, paren_close) R(X, apostrophe) R(X, hash) R(X, underscore) R(X, grave) R(X, tilde) R(X, asterisk)           \
  R(X, bracket_open) R(X, bracket_close) R(X, brace_open) R(X, brace_close) R(X, dollar) R(X, plus)               \
  R(X, percent) R(X, equals) R(X, circumflex) R(X, ampersand) R(X, bar) R(X, backslash) R(X, less)                \
  R(X, greater) R(X, quote) R(X, euro) R(X, cent) R(X, pound) R(X, yen) R(X, ellipsis) R(X, exclamation_open)     \
  R(X, question_open) R(X, em_dash) R(X, quarter) R(X, three_quarters) R(X, divided) R(X, times)                  \
  R(X, plus_minus) R(X, degree) R(X, middle_dot) R(X, superscript_one) R(X, ordinal_indicator) R(X, trema)        \
  R(X, acute) R(X, cedilla) R(X, bullet) R(X, trade_mark) R(X, no_break_space) R(X, currency) R(X, broken_bar)    \
  R(X, section) R(X, copyright) R(X, not_sign) R(X, soft_hyphen) R(X, registered) R(X, macron) R(X, micro)        \
  R(X, pilcrow) R(X, per_mille) R(X, dagger) R(X, double_dagger)
#define GER_PLAIN_NAME_ROW(X, n) X(Action, a_##n, "char_names:" #n) X(Text, n_##n, "char." #n)

#define GER_CHAR_NAME_USES(X)                                       \
  X(Stream, inp, "inp")                                             \
  X(Dictionary, names, "char_names")                                \
  X(Dictionary, abbreviations, "abbreviations")                     \
  X(Value, letter, "inp.character_type=letter")                     \
  X(Value, digit, "inp.character_type=digit")                       \
  X(Value, fraction, "inp.character_type=fraction")                 \
  X(Text, hash_number, "char.hash_number")                          \
  X(Value, upper, "inp.letcase=upper")                              \
  X(Value, lower, "inp.letcase=lower")                              \
  X(Texts, dative_words, GER_COUNT_DATIVE_WORDS)                    \
  X(Texts, genitive_words, "abbr.dative.innerhalb abbr.dative.Innerhalb abbr.dative.ausserhalb") \
  X(Text, genitive_s, "char.genitive_s")                            \
  X(Ptr, sentinel, "input_sentinel")                                \
  X(Short, spell_mode, "spell_mode")                                \
  X(Short, spell_off, "spell_mode_off")                             \
  X(Short, alphanumeric, "spell_mode_alphanumeric")                 \
  X(Short, ordinal_form, "ordinal_form")                            \
  X(Short, hyphen_between_numbers, "hyphen_between_numbers")        \
  X(Short, slash_before_measure, "slash_before_measure")            \
  X(Short, in_email_address, "in_email_address")                    \
  X(Short, digit_count, "number_digit_count")                       \
  X(Ptr, action_start, "action_start_ptr")                          \
  X(Ptr, action_end, "action_end_ptr")                              \
  X(Text, blank, "blank")                                           \
  X(Short, previous_kind, "previous_token_kind")                    \
  X(Short, token_kind, "token_kind")                                \
  X(Short, spelled_kind, "token_kind_spelled")                      \
  X(Short, number_kind, "token_kind_number")                        \
  X(Text, born, "char.asterisk_born")                               \
  X(Text, died, "char.dagger_died")                                 \
  X(Text, period_mark, "period")                               \
  X(Text, range_hyphen, "ranges.hyphen")                            \
  X(Text, clock_word, "period.clock_word")                          \
  X(Texts, currency_signs, "one.before_sign.dollar one.before_sign.pound one.before_sign.yen") \
  X(Action, a_at, "char_names:at")                                  \
  X(Text, at_email, "char.at_email")                                \
  X(Text, at, "char.at")                                            \
  X(Action, a_en_dash, "char_names:en_dash")                        \
  X(Text, en_dash_range, "char.en_dash_range")                      \
  X(Text, en_dash, "char.en_dash")                                  \
  X(Action, a_hyphen, "char_names:hyphen")                          \
  X(Text, hyphen_between, "char.hyphen_between_numbers")            \
  X(Text, hyphen_between_and, "char.hyphen_between_numbers.after_zwischen") \
  X(Text, hyphen_acceleration, "char.hyphen_acceleration")          \
  X(Texts, between_words, "char.zwischen char.Zwischen")            \
  X(Text, hyphen_range, "char.hyphen_range")                        \
  X(Text, hyphen, "char.hyphen")                                    \
  X(Action, a_squared, "char_names:squared")                        \
  X(Text, squared_range, "char.squared_range")                      \
  X(Text, squared, "char.squared")                                  \
  X(Action, a_cubed, "char_names:cubed")                            \
  X(Text, cubed_range, "char.cubed_range")                          \
  X(Text, cubed, "char.cubed")                                      \
  X(Action, a_slash, "char_names:slash")                            \
  X(Text, slash_measure, "char.slash_measure")                      \
  X(Texts, area_years, "char.area_year.1 char.area_year.2 char.area_year.3 char.area_year.4") \
  X(Text, slash, "char.slash")                                      \
  X(Action, a_one, "char_names:one")                                \
  X(Texts, one_names, kOneNames)                                    \
  X(Action, a_half, "char_names:half")                              \
  X(Text, half, "char.half")                                        \
  X(Text, half_feminine, "char.half_feminine")                      \
  X(Text, case_ending, "fractions.case_ending")                     \
  X(Set, place_words, "one.place_words")                            \
  X(Set, unit_names, "ranges.unit_names")                           \
  X(Set, rating_before, "fractions.rating_before")                  \
  X(Set, pair_words, "char.slash_pair_words")                       \
  X(Set, aperture, "char.aperture_letter")                          \
  X(Set, rating_units, "char.rating_units")                         \
  X(Value, micro, "inp.name=\xb5")                                  \
  X(Text, pressure_unit, "char.pressure_unit")                      \
  X(Text, teeth_unit, "char.slash_teeth_unit")                 \
  X(Text, slash_pressure, "char.slash_pressure")                    \
  X(Text, slash_phone, "char.slash_phone")                          \
  X(Set, rating_words, "fractions.rating_words")                    \
  X(Value, group_point, "inp.name=.")                               \
  X(Text, slash_rating, "char.slash_rating")                        \
  X(Text, slash_ordinals, "char.slash_ordinals")                    \
  X(Text, slash_alternative, "char.slash_alternative")              \
  X(Text, diameter, "char.o_stroke_diameter")                       \
  X(Text, average, "char.o_stroke_average")                         \
  X(Text, average_part, "char.o_stroke_average_part")               \
  X(Text, decimal_comma, "money.decimal_comma")                     \
  X(Set, lengths, "char.diameter_units")                            \
  X(Set, day_names, "ranges.day_words")                             \
  X(Texts, day_abbreviations,                                                       \
    "char.day_mo char.day_di char.day_mi char.day_do char.day_fr char.day_sa char.day_so") \
  X(Set, month_names, "ranges.month_words")                         \
  X(Texts, month_abbreviations,                                                     \
    "char.month_jan char.month_febr char.month_feb char.month_maer char.month_apr char.month_jun " \
    "char.month_jul char.month_aug char.month_sept char.month_sep char.month_okt char.month_nov "  \
    "char.month_dez") \
  X(Text, slash_mark, "fractions.slash")                            \
  X(Text, dative_n, "char.rating_dative")                           \
  X(Stream, char_count, "char_count")                               \
  X(Rule, previous_word, "find_previous_word")                      \
  X(Rule, next_word, "find_next_word")                              \
  X(Set, feminine_measures, "half_case_words")                      \
  X(Texts, reader_words, "char.plus char.hyphen_range tokens.bogenminute tokens.bogenminute.plural tokens.after_fuss") \
  X(Texts, feminine_endings, "one.feminine_ending.ung one.feminine_ending.heit one.feminine_ending.keit " \
    "one.feminine_ending.schaft one.feminine_ending.taet one.feminine_ending.tion one.feminine_ending.sion") \
  X(Texts, masculine_ung, "one.masculine_ung.sprung one.masculine_ung.schwung")          \
  X(Text, joined_und, "abbr.joined.und")                            \
  X(Text, joined_oder, "abbr.joined.oder")                          \
  X(Set, joined_numbers, "number_words")                            \
  X(Text, one_dative, "char.one_dative")                            \
  X(Text, one_dative_feminine, "char.one_dative_feminine")          \
  X(Rule, fraction_case, "add_case_to_ger_fraction")                \
  X(Rule, lowercase, "convert_to_lowercase")                        \
  X(Rule, space, "insert_space")                                    \
  LANG_MASKED_STARS_USES(X)                                         \
  GER_PLAIN_NAMES(GER_PLAIN_NAME_ROW, X)
RVM_USES(GerCharNameUses, GER_CHAR_NAME_USES);

// The name literal of an action that names its character one way; null
// for the actions that choose by context.
const Text* plain_name(const GerCharNameUses& p, int32_t action) {
#define GER_PLAIN_NAME_CASE(X, n) \
  if (action == p.a_##n) return &p.n_##n;
  GER_PLAIN_NAMES(GER_PLAIN_NAME_CASE, X)
#undef GER_PLAIN_NAME_CASE
  return nullptr;
}


// A word a reader put before the number in its token stands right before
// start, a blank apart: a sign's name (+1, -1: plus, minus), an angle's
// minutes before its seconds (47°22'15": Minuten) or a height's feet before
// its inches (32'1": Fuß). Answers where that word
// starts, 0 where none stands there.
uint32_t reader_word_before(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start) {
  const text::InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t end = start.get();
  if (!in.take_left(end, u.blank)) return 0;
  for (const Text& t : u.reader_words) {
    const uint32_t name = in.left_of(end, t.count);
    uint32_t x = name;
    if (name != 0 && in.take(x, t) && r.only_marks_between(x, end, u.inp.number) && !in.is(in.before(name), u.letter))
      return name;
  }
  return 0;
}

bool after_reader_word(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start) {
  return reader_word_before(r, u, start) != 0;
}

// The one's case: the first test of the list that holds.
// A one written alone after a word that names a place in a series
// (Satz 1, Gleis 1) numbers the place; one written against letters in
// the same input token (A1, B1) ends a code, and the letters are spelled
// by then: the words other readers put there are no code's.
bool names_a_place_or_code(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start) {
  if (u.digit_count.get(r) > 1) return false;
  const uint32_t token = r.context(start.get(), u.char_count, rvm::leftwards);
  if (token != 0 && !after_reader_word(r, u, start)) {
    // At a second sentence's start the token's mark lies before the
    // sentence's own characters: the look starts at the first of them.
    const PtrVar p = r.ptr_local(token);
    if (!r.scan(p, u.inp, rvm::rightwards)) p.set(r, r.context(token, u.inp, rvm::rightwards));
    for (int n = 0; n < 64 && r.scan(p, u.inp, rvm::rightwards) && !r.at(start) && r.token_next(u.inp); ++n) {
      if (r.is(u.letter)) return true;
      if (!(r.over_token() && r.keep_scan(p))) break;
    }
  }
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  return r.call(u.previous_word, word_start, word_end, start) &&
         r.in_set(u.place_words, u.inp.number, word_start, word_end);
}

// A word of the set stands before the number that ends at start, a few
// words back: the number stands as its words by now.
bool set_word_before_number(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start, const rvm::use::Set& set,
                            int most_number_words) {
  const PtrVar from = r.ptr_local(start.get()), word_start = r.ptr_local(), word_end = r.ptr_local();
  for (int n = 0; n <= most_number_words && r.call(u.previous_word, word_start, word_end, from); ++n) {
    if (r.in_set(set, u.inp.number, word_start, word_end)) return true;
    from.set(r, word_start.get());
  }
  return false;
}

// A rating's word stands before the number the slash at start ends
// (Wertung 8,5/10, Bewertung 4/5: von).
bool rating_word_before(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start) {
  return set_word_before_number(r, u, start, u.rating_before, 4);
}

// The word before at is one of the words.
bool word_before_is(rvm::Rule& r, const GerCharNameUses& u, uint32_t at, const rvm::use::Texts& words,
                    bool past_joined = false) {
  const PtrVar from = r.ptr_local(at), word_start = r.ptr_local(), word_end = r.ptr_local(), p = r.ptr_local();
  if (at == 0 || !r.call(u.previous_word, word_start, word_end, from)) return false;
  const auto one_of_words = [&] {
    for (const Text& t : words)
      if (numbers::span_is(r, p, word_start, word_end, t)) return true;
    return false;
  };
  // A preposition's case reaches past a first count joined by und (mit 2
  // Toten und 1 Schwerverletzten: einem).
  return one_of_words() || (past_joined && numbers::past_joined_count(r, u, word_start, word_end) && one_of_words());
}

// A noun written as a word: a capital, then small letters only, and no
// period after it but the text's last, where an abbreviation's own period
// may stand too (in 1 Std.: the reader of Std. makes the one agree).
bool plain_noun(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& word_start, const PtrVar& word_end) {
  const text::InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t x = word_start.get();
  uint32_t c = in.after(x);
  if (c == 0 || !in.is(c, u.upper)) return false;
  x = rvm::tok_right(c);
  int small = 0;
  for (c = in.after(x); small < 64 && c != 0 && in.is(c, u.letter) && in.is(c, u.lower); c = in.after(x), ++small)
    x = rvm::tok_right(c);
  if (small == 0 || !r.only_marks_between(x, word_end.get(), u.inp.number)) return false;
  if (!in.take(x, u.period_mark)) return true;
  return in.at_sentinel(x) && r.lookup(u.abbreviations, word_start, word_end) < 0;
}

// The noun's span ends in one of the literals, with at least two of its
// letters before it: a short root that only looks like the suffix (Dung)
// is none.
bool ends_in_any(const text::InputChars& in, const PtrVar& word_start, const PtrVar& word_end,
                 const rvm::use::Texts& endings) {
  for (const Text& t : endings) {
    const uint32_t suffix = in.left_of(word_end.get(), t.count);
    uint32_t x = suffix;
    if (x != 0 && in.take(x, t) && x == word_end.get() && suffix != word_start.get() &&
        suffix != in.right_of(word_start.get(), 1))
      return true;
  }
  return false;
}

// A capitalised noun whose suffix shows it feminine (1 Genehmigung, 1
// Gelegenheit, 1 Mannschaft, 1 Station: eine); the -ung of a jump's or a
// swing's root is a masculine's (1 Absprung, 1 Aufschwung: ein).
bool feminine_by_suffix(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& word_start, const PtrVar& word_end) {
  const text::InputChars in(r, u.inp.number, u.sentinel.get(r));
  return plain_noun(r, u, word_start, word_end) && ends_in_any(in, word_start, word_end, u.feminine_endings) &&
         !ends_in_any(in, word_start, word_end, u.masculine_ung);
}

int one_case(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start, const PtrVar& end) {
  const int16_t form = u.ordinal_form.get(r);
  const auto after = [&] { return r.scan(end, u.inp, rvm::rightwards); };
  if (u.spell_mode.get(r) != u.spell_off.get(r)) return kSpelled;
  if (form == kFormTime) return kTime;
  if (form == kFormDecimal) return kDecimal;
  if (after() && r.text(u.blank)) {
    // One or more separators, then the clock word with no letter after it.
    bool blanks = true;
    for (int n = 0; n < 100 && blanks; ++n) blanks = r.text(u.blank);
    if (r.text(u.clock_word) && !r.is(u.letter)) return kBeforeClockWord;
  }
  if (form == kFormHour) return kHour;
  if (form == kFormMoney) return kMoney;
  // A one that opens a range before a noun counts it as the range's end
  // does (1-2 Tabletten: ein bis zwei); the noun may be feminine, the
  // range's one is still ein.
  if (after() && r.text(u.range_hyphen) && r.is(u.digit)) {
    for (int n = 0; n < 64 && r.is(u.digit) && r.over_token(); ++n) {
    }
    if (r.text(u.blank) && r.is(u.upper) && r.is(u.letter) && !names_a_place_or_code(r, u, start))
      return kBeforeCapital;
  }
  if (after() && r.text(u.blank) && r.is(u.upper) && r.is(u.letter) && !names_a_place_or_code(r, u, start)) {
    // Before a feminine noun of measure one is eine (1 Stunde, 1 Tablette),
    // as the half before it takes its e.
    const PtrVar from = r.ptr_local(end.get()), word_start = r.ptr_local(), word_end = r.ptr_local();
    const bool feminine = r.call(u.next_word, from, word_start, word_end) &&
                          (r.in_set(u.feminine_measures, u.inp.number, word_start, word_end) ||
                           feminine_by_suffix(r, u, word_start, word_end));
    // After a preposition that asks for the dative, one is in it (in 1
    // Minute: einer, vor 1 Jahr: einem). A noun with a period after it or
    // a capital inside may be an abbreviation or a unit, whose reader
    // makes the one agree with it. Where a sign is written against the
    // number, the preposition stands before the sign's name (mit +1
    // Stunde: plus einer).
    const uint32_t sign = reader_word_before(r, u, start);
    if (u.digit_count.get(r) <= 1 && word_before_is(r, u, sign != 0 ? sign : start.get(), u.dative_words, true)) {
      if (feminine) return kDativeFeminine;
      // Innerhalb and außerhalb ask for the genitive, which a masculine's or
      // a neuter's s shows (innerhalb 1 Jahres: eines); without it the
      // noun's dative stands (innerhalb 1 Jahr: einem).
      if (plain_noun(r, u, word_start, word_end)) {
        const text::InputChars in(r, u.inp.number, u.sentinel.get(r));
        const uint32_t last = in.before(word_end.get());
        const bool s_ending = last != 0 && r.token_name(last, u.inp.number) == u.genitive_s.data()[0];
        return s_ending && word_before_is(r, u, sign != 0 ? sign : start.get(), u.genitive_words) ? kGenitive
                                                                                                   : kDative;
      }
    }
    return feminine ? kBeforeFeminine : kBeforeCapital;
  }
  // A currency sign read by its name stands for its noun (1 $: ein Dollar).
  for (const Text& sign : u.currency_signs.member)
    if (after() && r.text(u.blank) && r.text(sign)) return kBeforeCapital;
  if (form == kFormFraction) return kFraction;
  const bool long_number = u.digit_count.get(r) > 1;
  if (long_number && after() && r.text(u.period_mark) && r.is(u.digit)) return kBeforePeriodDigit;
  if (long_number && after() && r.is(u.digit)) return kBeforeDigit;
  if (after() && r.is(u.fraction)) return kBeforeFraction;
  return kOneDefault;
}

// The star and the cross before a date are a birth's and a death's (*
// 3.1.2027, † 28.12.2026): a family notice's or a life's dates. The star
// after a number is another sign (3 * 4); the cross follows the birth's
// date there. The date is a day's and a month's digits with their full
// stops (28.8.1749) or a year of four digits (*1950); before another
// number (Preis* 5 Euro, a footnote's star) the sign keeps its name, where
// geboren was read.
bool before_date(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& end, bool after_number_too) {
  if (!after_number_too && u.previous_kind.get(r) == u.number_kind.get(r)) return false;
  const text::InputChars in(r, u.inp.number, 0);
  uint32_t x = end.get();
  for (int n = 0; n < 8 && in.take(x, u.blank); ++n) {
  }
  int digits = 0;
  for (uint32_t c = in.after(x); digits < 5 && c != 0 && in.is(c, u.digit); c = in.after(x), ++digits)
    x = rvm::tok_right(c);
  if (digits == 0) return false;
  if (digits <= 2 && in.take(x, u.period_mark)) {
    const uint32_t c = in.after(x);
    return c != 0 && in.is(c, u.digit);
  }
  return digits == 4 && !in.is(in.after(x), u.digit);
}

// A unit before the slash and a number after it: the unit is reckoned by
// that amount of another (5,6 l/100 km, 250 kcal/100 g: pro hundert). The
// unit has been read by then, so its name is asked. Letters after the
// slash are the slash reader's to judge; a unit letter before other
// letters may be something else (m/w/d).
bool unit_per_amount(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start, const PtrVar& end) {
  if (!r.scan(end, u.inp, rvm::rightwards) || !r.is(u.digit)) return false;
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  return r.call(u.previous_word, word_start, word_end, start) &&
         r.in_set(u.unit_names, u.inp.number, word_start, word_end);
}

// A micro unit after a slash joined to what stands before it (7 Tsd./µl,
// 5 ml/µl): an amount per that small a volume or weight. The slash reader
// asks its units only over letters, and the micro sign is none.
bool micro_unit_after(const GerCharNameUses& u, const text::InputChars& in, const PtrVar& start, const PtrVar& end) {
  uint32_t before = start.get();
  const uint32_t x = end.get();
  return !in.take_left(before, u.blank) && in.next_is(x, u.micro) && in.next_is(rvm::tok_right(in.after(x)), u.letter);
}

// A second measure follows the slash: its digits, a decimal's, a blank and
// its unit's letter (400 V/16 A, 230 V/50 Hz: a device's ratings, each said
// apart).
bool measure_after(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& end) {
  const text::InputChars in(r, u.inp.number, 0);
  uint32_t x = end.get();
  if (in.take_values(x, u.digit) == 0) return false;
  if (uint32_t y = x; in.take(y, u.decimal_comma) && in.take_values(y, u.digit) > 0) x = y;
  return in.take(x, u.blank) && in.next_is(x, u.letter);
}

// Two values before their unit: a number was read before the slash,
// digits follow it, then the unit after a blank.
bool unit_after_second(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& end, const Text& unit) {
  if (u.previous_kind.get(r) != u.number_kind.get(r) && u.token_kind.get(r) != u.number_kind.get(r)) return false;
  const text::InputChars in(r, u.inp.number, 0);
  uint32_t x = end.get();
  if (in.take_values(x, u.digit) == 0 || in.take_run(x, {&u.blank}) == 0) return false;
  return in.take(x, unit) && !in.next_is(x, u.letter);
}

// A blood pressure's (140/90 mmHg: hundertvierzig zu neunzig).
bool pressure_after(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& end) {
  return unit_after_second(r, u, end, u.pressure_unit);
}

// A chainring's two counts of teeth before their Z. (50/34 Z.: fünfzig
// vierunddreißig Zähne), where the slash was named. A speaker pauses
// there, as after an area code.
bool teeth_after(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& end) {
  return unit_after_second(r, u, end, u.teeth_unit);
}


// An energy certificate's square metre and year after the slash
// (kWh/m²a, kWh/(m²·a)): an amount per both, whose sign and letter the
// slash reader does not take for a unit.
bool area_year_after(const GerCharNameUses& u, const text::InputChars& in, const PtrVar& end) {
  for (const rvm::use::Text& t : u.area_years) {
    uint32_t x = end.get();
    if (in.take(x, t) && !in.next_is(x, u.letter) && !in.next_is(x, u.digit)) return true;
  }
  return false;
}

// A phone number's slash or hyphen after its area code (089/123456,
// 0171-2345678): the code was spelled digit by digit from its zero at the
// token's start, and digits go on after the joint. Its name was said; a
// speaker pauses there instead.
constexpr int kMinPhoneDigitsAfterSlash = 3;
bool after_area_code(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start, const PtrVar& end) {
  if (u.token_kind.get(r) != u.spelled_kind.get(r)) return false;
  const uint32_t token = r.context(start.get(), u.char_count, rvm::leftwards);
  if (token == 0) return false;
  const PtrVar p = r.ptr_local(token);
  for (int n = 0; n < numbers::kMaxBlanksBeforeOne && r.consume(u.blank, p); ++n) {
  }
  if (!r.consume(u.n_digit0, p)) return false;
  const text::InputChars in(r, u.inp.number, 0);
  uint32_t x = end.get();
  return in.take_values(x, u.digit) >= kMinPhoneDigitsAfterSlash;
}

// A hyphen between two ordinals is their range (die 3.-5. Klasse: dritte
// bis fünfte), a slash their pair (3./4. Std.: dritte und vierte): a
// number was read before it, in its token or the one before, and digits
// with an ordinal's period follow, no digit after that but a month's.
bool between_ordinals(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& end) {
  const int16_t number = u.number_kind.get(r);
  if ((u.token_kind.get(r) != number && u.previous_kind.get(r) != number) || !r.scan(end, u.inp, rvm::rightwards) ||
      !r.is(u.digit))
    return false;
  for (int n = 0; n < 8 && r.is(u.digit) && r.over_token(); ++n) {
  }
  if (!r.text(u.period_mark)) return false;
  if (!r.is(u.digit)) return true;
  // The second a day with its month (24./25.7., 24./25.7.2027): the first
  // is a day of the same month.
  int month_digits = 0;
  for (; month_digits < 3 && r.is(u.digit) && r.over_token(); ++month_digits) {
  }
  return month_digits <= 2 && r.text(u.period_mark);
}

// A middle dot between two numbers multiplies them (12 · 7: zwölf mal
// sieben, where the dot's name was read): the number was read before it,
// and after the blanks a digit follows.
bool between_numbers(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& end) {
  const text::InputChars in(r, u.inp.number, 0);
  uint32_t x = end.get();
  in.take_run(x, {&u.blank});
  return u.previous_kind.get(r) == u.number_kind.get(r) && in.next_is(x, u.digit);
}

// A slash between two days' abbreviations with their periods (Sa./So.
// geschlossen) joins them, as Sa/So reads: the first was read as its
// day's name before its period, and after the blank the token reader put
// after the slash, a day's two letters and a period follow. Schrägstrich
// was said. So between two months' (Ausgabe Sept./Okt.: September und
// Oktober).
bool between_days(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start, const PtrVar& end) {
  const text::InputChars in(r, u.inp.number, 0);
  uint32_t x = start.get();
  if (!in.take_left(x, u.period_mark)) return false;
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), at = r.ptr_local(x);
  if (!r.call(u.previous_word, word_start, word_end, at)) return false;
  const bool days = r.in_set(u.day_names, u.inp.number, word_start, word_end);
  if (!days && !r.in_set(u.month_names, u.inp.number, word_start, word_end)) return false;
  uint32_t y = end.get();
  in.take_run(y, {&u.blank});
  for (const Text& name : days ? u.day_abbreviations : u.month_abbreviations)
    if (uint32_t z = y; in.take(z, name) && in.take(z, u.period_mark)) return true;
  return false;
}

// A word's part led by a hyphen after the slash, a word's letter before it
// (Geburtsort/-land): the part is offered in place of the word's last.
bool before_hyphen_part(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start, const PtrVar& end) {
  const text::InputChars in(r, u.inp.number, 0);
  uint32_t x = end.get();
  return in.is(in.before(start.get()), u.letter) && in.take(x, u.range_hyphen) && in.next_is(x, u.letter);
}

// An ordinal's period stands right before start, which its reader left
// there (3./4.: dritte.); a cardinal's number has none (12/3.).
bool after_ordinal_period(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start) {
  const text::InputChars in(r, u.inp.number, 0);
  uint32_t x = start.get();
  return in.take_left(x, u.period_mark);
}

// The hyphen of two ordinals' range has an ordinal's period on both sides
// (3.-5.); a score's second number before the sentence's full stop (endete
// 2-1.) has one only after it, and read as a range it said bis.
bool ordinal_range(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start, const PtrVar& end) {
  return after_ordinal_period(r, u, start) && between_ordinals(r, u, end);
}

// The capital O with its stroke before a number is the diameter's sign
// before a length (Ø 8 mm: Durchmesser) and the average's elsewhere (Ø 25
// Besucher: durchschnittlich); its letter's name was read. Standing apart
// before a noun it is the average's too (Ø Puls: durchschnittlich), and
// before a hyphen and a noun the first part of the average's compound
// (Ø-Wert: Durchschnittswert). Joined to letters it is a Scandinavian
// letter, named as before. Null: not such a sign.
const Text* stroke_before_number(rvm::Rule& r, const GerCharNameUses& u, const PtrVar& start, const PtrVar& end) {
  if (!r.token_is(r.next_token(start.get(), u.inp.number), u.upper) || !r.scan(end, u.inp, rvm::rightwards))
    return nullptr;
  if (r.text(u.range_hyphen)) return r.is(u.upper) ? &u.average_part : nullptr;
  const bool blank = r.text(u.blank);
  if (blank && r.is(u.upper)) return &u.average;
  if (!r.is(u.digit)) return nullptr;
  const PtrVar digits_end = r.ptr_local();
  for (int n = 0; n < 32 && (r.is(u.digit) || r.text(u.decimal_comma)); ++n)
    if (r.is(u.digit) && !r.over_token()) break;
  r.keep_scan(digits_end);
  const PtrVar unit_start = r.ptr_local(), unit_end = r.ptr_local();
  // The unit after a blank, or written against the number (Ø8mm).
  bool length = r.call(u.next_word, digits_end, unit_start, unit_end) &&
                r.in_set(u.lengths, u.inp.number, unit_start, unit_end);
  if (!length && r.scan(digits_end, u.inp, rvm::rightwards)) {
    for (int n = 0; n < 8 && r.token_next(u.inp) && r.is(u.letter) && r.over_token(); ++n) {
    }
    r.keep_scan(unit_end);
    length = r.in_set(u.lengths, u.inp.number, digits_end, unit_end);
  }
  // A length over a slash and a unit is a rate's (Ø 44,2 km/h), whose
  // average it is; two lengths (Ø 8 mm/10 mm) stay a diameter's.
  if (length && r.scan(unit_end, u.inp, rvm::rightwards) && r.text(u.slash_mark) && r.is(u.letter)) length = false;
  return length ? &u.diameter : &u.average;
}

// A superscript two or three right after the number just read is its
// power (2³: zwei hoch drei); it read as the sign's name, hochgestellte
// Drei. The number reader leaves a blank after its words, so the token
// before is what tells. So it is after a spelled letter, an unknown's (x³,
// a² + b²: ix hoch drei), where the name was said; a unit's (m²) never
// reaches here, nor a footnote's mark after a word, which goes unsaid.
bool power_of_number(rvm::Rule& r, const GerCharNameUses& u) {
  return u.previous_kind.get(r) == u.number_kind.get(r) || u.previous_kind.get(r) == u.spelled_kind.get(r);
}

bool ger_char_name(rvm::Rule& r, const GerCharNameUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.names, start, end);
  if (action < 0) return false;
  u.action_start.set(r, start.get());
  u.action_end.set(r, end.get());
  // Spelling letters and digits together names no other character, but
  // the last one of the input.
  if (u.spell_mode.get(r) == u.alphanumeric.get(r)) {
    const uint32_t t = r.next_token(start.get(), u.inp);
    if (!r.token_is(t, u.letter) && !r.token_is(t, u.digit) && !r.token_is(t, u.fraction) &&
        r.next_token(end.get(), u.inp) != 0)
      return false;
  }
  // A masked card's stars before its digits (Karte **** 1234) say nothing,
  // where each was named and the last taken for a birth before a year.
  if (action == u.a_asterisk && lang_common::text::masked_stars_end(r, lang_common::text::masked_stars(u), start.get()))
    return true;
  const int16_t form = u.ordinal_form.get(r);
  const Text* name = nullptr;
  if (action == u.a_at) name = u.in_email_address.get(r) != 0 ? &u.at_email : &u.at;
  else if (action == u.a_en_dash) name = form == kFormRange ? &u.en_dash_range : &u.en_dash;
  else if (action == u.a_hyphen) {
    name = u.hyphen_between_numbers.get(r) == numbers::kHyphenAcceleration         ? &u.hyphen_acceleration
           : u.hyphen_between_numbers.get(r) == 1 || ordinal_range(r, u, start, end) ? &u.hyphen_between
           : form == kFormRange                                                 ? &u.hyphen_range
                                                                                : &u.hyphen;
    // After zwischen the range's ends are joined by und (zwischen 20-22
    // Uhr: zwanzig und zweiundzwanzig), where bis was said.
    if (name == &u.hyphen_between &&
        word_before_is(r, u, r.context(start.get(), u.char_count, rvm::leftwards), u.between_words))
      name = &u.hyphen_between_and;
    // After an area code (0171-2345678) a speaker pauses, as after its
    // slash, where the hyphen's name was said.
    if (name == &u.hyphen && after_area_code(r, u, start, end)) name = &u.slash_phone;
  }
  else if (action == u.a_squared) name = form == kFormRange || power_of_number(r, u) ? &u.squared_range : &u.squared;
  else if (action == u.a_cubed) name = form == kFormRange || power_of_number(r, u) ? &u.cubed_range : &u.cubed;
  else if (action == u.a_slash) {
    const text::InputChars in(r, u.inp.number, 0);
    const bool per = u.slash_before_measure.get(r) == 1 || unit_per_amount(r, u, start, end) ||
                     micro_unit_after(u, in, start, end) || area_year_after(u, in, end);
    name = per                                                                    ? &u.slash_measure
           : between_ordinals(r, u, end) && after_ordinal_period(r, u, start)     ? &u.slash_ordinals
           : before_hyphen_part(r, u, start, end)                                 ? &u.slash_alternative
           : between_days(r, u, start, end)                                       ? &u.slash_ordinals
           : pressure_after(r, u, end)                                            ? &u.slash_pressure
           : after_area_code(r, u, start, end) || teeth_after(r, u, end)          ? &u.slash_phone
                                                                                   : &u.slash;
    // A rating out of a whole: vier von fünf, the noun in the dative von
    // asks (Sterne: Sternen).
    const uint32_t noun_end = numbers::rating_noun_after(r, u, end.get());
    if (noun_end != 0) {
      name = &u.slash_rating;
      const PtrVar at = r.ptr_local(noun_end);
      if (!r.token_named(r.token_before(noun_end, u.inp.number), u.dative_n)) r.insert_after(u.dative_n, at);
    } else if (name == &u.slash && r.scan(end, u.inp, rvm::rightwards) && r.is(u.digit) &&
               rating_word_before(r, u, start)) {
      name = &u.slash_rating;
    } else if (name == &u.slash && r.scan(end, u.inp, rvm::rightwards) && r.is(u.digit) &&
               set_word_before_number(r, u, start, u.pair_words, 4)) {
      // Two lines' or two tracks' numbers after their plural (die Linien
      // 5/15, Gleise 12/13): both, where the slash was named.
      name = &u.slash_ordinals;
    } else if (name == &u.slash && r.scan(end, u.inp, rvm::rightwards) && r.is(u.digit)) {
      // A lens's f-number (f/2,8, f/4) is said with a pause, where the
      // slash's name was read.
      const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
      if (r.call(u.previous_word, word_start, word_end, start) &&
          (r.in_set(u.aperture, u.inp.number, word_start, word_end) ||
           (r.in_set(u.rating_units, u.inp.number, word_start, word_end) && measure_after(r, u, end))))
        name = &u.slash_phone;
    }
  }
  else if (action == u.a_one) name = &u.one_names[one_case(r, u, start, end)];
  else if (action == u.a_half) {
    // The half takes the case ending of the fraction it ends; after a
    // one-digit number it is left as the fraction reader made it.
    if (!r.insert(u.half, start, u.action_end)) return false;
    r.call(u.fraction_case, u.action_end);
    if (u.digit_count.get(r) == 1) return true;
    // Alone, the half that took the feminine noun's ending is eine halbe
    // (½ Tasse), as 1/2 Tasse reads: einhalbe is no word.
    const text::InputChars in(r, u.inp.number, 0);
    uint32_t x = u.action_end.get(r);
    if (u.digit_count.get(r) == 0 && in.take_left(x, u.case_ending) &&
        !r.insert(u.half_feminine, start, u.action_end))
      return false;
    r.call(u.lowercase, u.action_start, u.action_end);
    r.call(u.space, u.action_start);
    return true;
  }
  else if ((action == u.a_asterisk || action == u.a_dagger) && before_date(r, u, end, action == u.a_dagger))
    name = action == u.a_asterisk ? &u.born : &u.died;
  else if (action == u.a_o_stroke && (name = stroke_before_number(r, u, start, end)) != nullptr) {
  }
  else if (action == u.a_middle_dot && between_numbers(r, u, end)) name = &u.n_times;
  // A bar between a listing's times or numbers (17:45 | 20:30 Uhr) parts
  // them with a pause, where its name was read.
  else if (action == u.a_bar && between_numbers(r, u, end)) name = &u.slash_phone;
  // Right before a number the hash is the number's word (Hund #14: Nummer
  // vierzehn), where Raute was said; a tag's or a key's keeps its name.
  else if (const uint32_t next = r.next_token(end.get(), u.inp);
           action == u.a_hash && u.spell_mode.get(r) == u.spell_off.get(r) && next != 0 && r.token_is(next, u.digit))
    name = &u.hash_number;
  // A lens's f-number written with a point (f/2.8) is said with its
  // comma, as f/2,8 is, where the point's name was read.
  else if (action == u.a_period && form == kFormDecimal && set_word_before_number(r, u, start, u.aperture, 1))
    name = &u.n_comma_mark;
  else name = plain_name(u, action);
  if (name == nullptr || !r.insert(*name, start, u.action_end)) return false;
  r.call(u.lowercase, u.action_start, u.action_end);
  r.call(u.space, u.action_start);
  return true;
}

#define CHAR_NAME_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "ger_char_name")
RVM_USES(CharNameUses, CHAR_NAME_USES);

#define DISK_WORD_USES(X)              \
  X(Stream, inp, "inp")                \
  X(Set, disk_words, "disk_words")     \
  X(Rule, previous_word, "find_previous_word")
RVM_USES(DiskWordUses, DISK_WORD_USES);

// Whether the word before the letter names a drive ("Laufwerk C").
bool preceding_disk_word(rvm::Rule& r, const DiskWordUses& u, PtrVar at) {
  const PtrVar start = r.ptr_local(), end = r.ptr_local();
  if (!r.call(u.previous_word, start, end, at)) return false;
  return r.in_set(u.disk_words, u.inp, start, end);
}

}  // namespace

// The program's hook for the name: the German reader while German is in
// force.
RVM_SHARED_AS(char_name, (lang_common::frame::language_test_hook<CharNameUses>));
RVM_SHARED_LOCALS(ger_char_name, 16);
RVM_SHARED_LOCALS(preceding_disk_word, 2);

}  // namespace dede61::tokens
