// Italian cardinal numbers. The readers never compute a number's value:
// they match its digits on the input and replace them group by group by
// the letters of the Italian words, so that the word rules see ordinary
// letters. The words of a group join into one (ventitré, duecento);
// the tens word loses its last vowel before uno and otto (ventuno,
// ottantotto); tre takes its accent where it closes the number
// (ventitré, but ventitremila). A zero that reads as nothing is left on
// the input, where no later reader takes it for a word.
#include <cstdint>

#include "Engine/Languages/common/annotations/annotations.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/hex_code.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/common/text/scale_ratio.h"
#include "Engine/Languages/common/text/time_letter_zero.h"
#include "Engine/Languages/itit61/amounts/amounts.h"
#include "Engine/Languages/itit61/numbers/numbers.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"

namespace itit61::numbers {
namespace {

using rvm::PtrVar;
using namespace ::lang_common::text::numbers;

// What every group reader looks at: the input and its digits.
#define ITAL_DIGIT_USES(X)                         \
  X(Stream, inp, "inp")                            \
  X(Value, digit_type, "inp.character_type=digit") \
  X(Texts, digit, "numbers.digit0..numbers.digit9")

// ---------------------------------------------------------------------------
// The hooks the shared number driver calls: each runs its Italian rule
// while Italian is in force and succeeds whatever that rule answers.

#define X_ITAL_HOOK_convert_lang_digits_to_words(X) LANGUAGE_HOOK_USES(X, "lang_italian", "convert_ital_digits_to_words")
#define X_ITAL_HOOK_convert_single_digit(X) LANGUAGE_HOOK_USES(X, "lang_italian", "convert_ital_single_digit")
#define X_ITAL_HOOK_convert_double(X) LANGUAGE_HOOK_USES(X, "lang_italian", "convert_ital_double")
#define X_ITAL_HOOK_convert_hundreds(X) LANGUAGE_HOOK_USES(X, "lang_italian", "convert_ital_hundreds")
#define X_ITAL_HOOK_convert_thousands(X) LANGUAGE_HOOK_USES(X, "lang_italian", "convert_ital_thousands")
#define X_ITAL_HOOK_convert_millions(X) LANGUAGE_HOOK_USES(X, "lang_italian", "convert_ital_millions")
#define X_ITAL_HOOK_convert_billions(X) LANGUAGE_HOOK_USES(X, "lang_italian", "convert_ital_billions")
RVM_USES(ItalLangDigitsHookUses, X_ITAL_HOOK_convert_lang_digits_to_words);
RVM_USES(ItalSingleDigitHookUses, X_ITAL_HOOK_convert_single_digit);
RVM_USES(ItalDoubleHookUses, X_ITAL_HOOK_convert_double);
RVM_USES(ItalHundredsHookUses, X_ITAL_HOOK_convert_hundreds);
RVM_USES(ItalThousandsHookUses, X_ITAL_HOOK_convert_thousands);
RVM_USES(ItalMillionsHookUses, X_ITAL_HOOK_convert_millions);
RVM_USES(ItalBillionsHookUses, X_ITAL_HOOK_convert_billions);

// ---------------------------------------------------------------------------
// The readings of a digit token, in their order.

constexpr char kUnitWords[] =
    "numbers.due numbers.tre numbers.quattro numbers.cinque numbers.sei numbers.sette numbers.otto numbers.nove";

#define ITAL_DIGITS_USES(X)                                   \
  ITAL_DIGIT_USES(X)                                          \
  X(Short, num_kind, "num_kind")                              \
  X(Short, kind_ordinal, "kind_ordinal")                      \
  X(Short, tok_type, "tok_type")                              \
  X(Rule, money, "convert_ital_monetary_exp")                 \
  X(Rule, date, "convert_ital_date")                          \
  X(Rule, single_chars, "single_chars")                       \
  X(Rule, join_groups, "join_blank_groups")                   \
  X(Rule, cardinal, "convert_digits")                         \
  X(Rule, ordinal, "convert_ital_ordinal")                    \
  X(Rule, point_digits, "add_ital_point_digits")              \
  X(Rule, fraction, "convert_ital_fraction")                  \
  X(Value, letter, "inp.character_type=letter")               \
  X(Texts, units, kUnitWords)                                 \
  X(TokenField, template_category, "word_template.category")  \
  X(TokenField, template_subcat, "word_template.subcat")      \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, num, "word.subcat=num")                            \
  X(Value, blank, "inp.name= ")                               \
  X(Value, apostrophe, "inp.name='")                          \
  X(Text, point, "numbers.decimal_separator")                 \
  X(Text, group, "numbers.group_separator")                   \
  X(Text, degree_sign, "ordinal.mark_degree")                 \
  X(Text, ordinal_sign, "ordinal.mark_masculine")             \
  X(Text, ordinal_feminine_sign, "ordinal.mark_feminine")     \
  X(Value, caret, "inp.name=^")                               \
  X(Set, degree_context, "numbers.degree_context")            \
  X(Set, ordinal_askers, "numbers.ordinal_askers")            \
  X(Set, degree_followers, "numbers.degree_followers")        \
  X(Set, degree_joins, "numbers.degree_joins")                \
  X(Rule, previous_past_comma, "find_prev_word_optional_comma") \
  X(Set, number_words, "morphs.number_words")                 \
  X(Set, degree_pair_days, "numbers.degree_pair_days")        \
  X(Set, degree_scales, "numbers.degree_scales")              \
  X(Set, phone_words, "numbers.phone_words")                  \
  X(Text, isbn_spelled, "numbers.isbn_spelled")               \
  X(Text, isbn_check, "numbers.isbn_check")                   \
  X(Text, issn_spelled, "numbers.issn_spelled")               \
  X(Text, country_plus, "numbers.country_plus")               \
  X(Value, open_bracket, "inp.name=(")                        \
  X(Value, close_bracket, "inp.name=)")                       \
  X(Set, code_markers, "numbers.code_markers")                \
  X(Set, code_letter_names, "numbers.code_letter_names")      \
  X(Set, flight_words, "numbers.flight_words")                \
  X(Set, gap_words, "numbers.gap_words")                      \
  X(Set, gap_links, "numbers.gap_links")                      \
  X(Set, gap_places, "numbers.gap_places")                    \
  X(Set, memory_units, "numbers.memory_units")                \
  X(Set, odds_before, "numbers.odds_before")                  \
  X(Text, memory_and, "numbers.memory_and")                   \
  X(Text, degrees, "numbers.degrees")                         \
  X(Text, degree, "numbers.degree")                           \
  X(Text, minutes, "numbers.minutes")                         \
  X(Text, clock_colon, "numbers.clock_colon")                 \
  X(Text, clock_joiner, "numbers.clock_joiner")               \
  X(Text, clock_one, "numbers.clock_one")                     \
  X(Set, clock_one_elided, "numbers.clock_one_elided")        \
  X(Text, elision, "proclitic.elision")                       \
  X(Rule, space, "insert_space")                              \
  X(Ptr, proclitic_end, "proclitic_end")                      \
  X(Text, hour_mark, "numbers.hour_mark")                     \
  X(Texts, time_letters, "numbers.hour_mark numbers.minute_letter numbers.second_letter") \
  X(Set, ranking_words, "numbers.ranking_words")              \
  X(Text, in_word, "numbers.in_word")                         \
  X(Set, book_words, "numbers.book_words")                    \
  X(Set, book_formats, "numbers.book_formats")                \
  X(Text, hour_and, "numbers.hour_and")                       \
  X(Text, hour_unit, "numbers.hour_unit")                     \
  X(Text, colon_name, "char.colon")                           \
  X(Text, minute, "numbers.minute")                           \
  X(Text, minute_unit, "numbers.minute_unit")                 \
  X(Rule, previous, "find_previous_word")                     \
  ITAL_MAGNITUDE_USES(X)                                      \
  ITAL_HALF_USES(X)                                           \
  X(Set, uncounted, "numbers.uncounted_after_magnitude")     \
  X(Value, double_prime, "inp.name=\"")                     \
  X(Value, fraction_type, "inp.character_type=fraction")    \
  X(Value, upper, "inp.letcase=upper")                        \
  X(Set, hour_askers, "numbers.hour_askers")                  \
  X(Set, match_minute_before, "numbers.match_minute_before")  \
  X(Set, feet_before, "numbers.feet_before")                  \
  X(Set, feet_joins, "numbers.feet_joins")                    \
  X(Text, feet, "numbers.feet")                               \
  X(Text, foot, "numbers.foot")                               \
  X(Set, ranking_places, "numbers.ranking_places")            \
  X(Text, comma, "numbers.comma")                             \
  X(Value, pipe, "inp.name=|")                                \
  X(Streams, char_count_only, "numbers.char_count_stream")    \
  X(Text, seconds_and, "numbers.seconds_and")                 \
  X(Text, hundredths, "numbers.hundredths")                   \
  X(Text, thousandths, "numbers.thousandths")                 \
  X(Text, tenths, "numbers.tenths")                           \
  X(Text, second_and, "numbers.second_and")                   \
  X(Text, race_hours, "numbers.race_hours")                   \
  X(Text, minutes_and, "numbers.minutes_and")                 \
  X(Text, minute_and, "numbers.minute_and")                   \
  X(Text, seconds, "numbers.seconds")                         \
  X(Text, second, "numbers.second")                           \
  X(Text, pace_per, "numbers.pace_per")                       \
  X(Value, slash, "inp.name=/")                               \
  X(Set, seconds_askers, "numbers.seconds_askers")            \
  X(Text, rating_out_of, "numbers.rating_out_of")             \
  X(Set, rating_after, "numbers.rating_after")                \
  X(Set, rating_before, "numbers.rating_before")              \
  X(Set, date_articles, "numbers.date_articles")              \
  X(Set, gear_before, "numbers.gear_before")                  \
  X(Set, rib_before, "numbers.rib_before")                    \
  X(Text, rib_and, "numbers.rib_and")                         \
  X(Set, months, "numbers.months")                            \
  X(Set, mark_subjects, "numbers.mark_subjects")              \
  X(Set, pressure_before, "numbers.pressure_before")          \
  X(Set, open_before, "numbers.open_before")                  \
  X(Text, per_day_mark, "numbers.per_day_mark")               \
  X(Text, per_day, "numbers.per_day")                         \
  X(Text, per_day_once, "numbers.per_day_once")               \
  X(Text, joiner, "number.joiner")                            \
  X(Text, joiner_capital, "number.joiner_capital")            \
  X(Text, joiner_words, "number.joiner_words")                \
  X(Text, hyphen, "number.hyphen")                            \
  X(Text, score_to, "numbers.score_to")                       \
  X(Text, address_point, "numbers.address_point")             \
  X(Text, inch_mark, "cw.straight_quote")                     \
  X(Text, inches, "numbers.inches")                           \
  X(Text, inch, "numbers.inch")                               \
  X(Text, spacer_blank, "numbers.spacer")                     \
  X(Text, plain_one, "numbers.plain_one")                     \
  X(Set, score_before, "numbers.score_before")                \
  X(Stream, word, "word")                                     \
  X(Set, score_links, "numbers.score_links")                  \
  X(Set, range_time_words, "hyphen.time_words")               \
  X(Set, range_unit_words, "hyphen.unit_words")               \
  X(Set, range_nouns, "numbers.after_number")                 \
  X(Rule, alphanum, "spell_out_alphanum")                     \
  X(Rule, end_of_word, "end_of_word")                         \
  LANG_HEX_CODE_USES(X, "numbers")                            \
  SPACED_CLOCK_DASH_USES(X)
RVM_USES(ItalDigitsUses, ITAL_DIGITS_USES);

// A degree sign right after the digits that is the temperature's, not
// the ordinal's mark (-5°, max. 15°, 30° all'ombra, 90°): it is read as
// gradi (grado after a lone 1) there and then, and the ordinal readers
// see a word after the number, not a mark. Before a scale's letter set
// apart (5° C) the blanks go, and the sign and the letter are read as
// one, as in 5°C. The minus before the number was named by then: the word
// before the number is its meno.
// A place in a ranking after the name it belongs to (Bagnaia 1°, Martin
// 2°): a name's capital, one or two digits and the sign, where the list
// opens at 1° with a name's 2° after the comma, or where the place before
// the name was read as an ordinal (primo, Bagnaia 1°, then Martin 2°). A
// forecast's list of towns has the same shape (Roma 30°, Milano 25°), so
// only a list that counts from one is a ranking.
bool ranking_place(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start, uint32_t mark, uint32_t name_start) {
  const uint32_t name = char_after(r, u.inp, name_start);
  if (name == 0 || !r.token_is(name, u.upper)) return false;
  uint32_t digits_end = 0;
  const int digits = digit_run(r, u, start.get(), &digits_end, 3);
  const int value = digits_value(r, u, start.get(), digits);
  if (digits == 0 || digits > 2 || value == 0) return false;
  const auto blanks_from = [&](uint32_t p) {
    for (uint32_t c = char_after(r, u.inp, p); c != 0 && r.token_is(c, u.blank); c = char_after(r, u.inp, p))
      p = past(c);
    return p;
  };
  if (value == 1) {
    uint32_t p = blanks_from(past(mark)), comma_end = 0;
    if (!spells(r, u.inp, p, u.comma, &comma_end)) return false;
    p = blanks_from(comma_end);
    const uint32_t capital = char_after(r, u.inp, p);
    if (capital == 0 || !r.token_is(capital, u.letter) || !r.token_is(capital, u.upper)) return false;
    for (uint32_t c = capital; c != 0 && r.token_is(c, u.letter); c = char_after(r, u.inp, p)) p = past(c);
    p = blanks_from(p);
    uint32_t two_end = 0;
    return digit_run(r, u, p, &two_end, 2) == 1 && digit_at(r, u, p) == 2 &&
           r.token_named(char_after(r, u.inp, two_end), u.degree_sign);
  }
  // Back from the name over the blanks and the comma to the place before.
  uint32_t p = name_start;
  const auto blanks_back = [&] {
    for (uint32_t c = char_before(r, u.inp, p); c != 0 && r.token_is(c, u.blank); c = char_before(r, u.inp, p))
      p = before(c);
  };
  blanks_back();
  const uint32_t comma = char_before(r, u.inp, p);
  if (comma == 0 || !r.token_named(comma, u.comma)) return false;
  p = before(comma);
  blanks_back();
  const uint32_t place_end = p;
  for (uint32_t c = char_before(r, u.inp, p), n = 0; c != 0 && r.token_is(c, u.letter) && n < 64;
       c = char_before(r, u.inp, p), ++n)
    p = before(c);
  if (p == place_end) return false;
  const PtrVar w_beg = r.ptr_local(p), w_end = r.ptr_local(place_end);
  return r.in_set(u.ranking_places, u.inp, w_beg, w_end);
}

// A ranking's word at next, or after in there (1° in classifica).
bool ranking_after(rvm::Rule& r, const ItalDigitsUses& u, uint32_t next) {
  if (letters_in_set(r, u, u.ranking_words, next)) return true;
  uint32_t in_end = 0;
  if (!spells(r, u.inp, next, u.in_word, &in_end)) return false;
  const uint32_t word = past_blank_run(r, u, in_end);
  return word != in_end && letters_in_set(r, u, u.ranking_words, word);
}

// e or o at next, then one to three digits with the same sign and a
// weekday or a ranking's word after it (1° e 3° ven., il 2° e 4° sabato,
// 1° e 2° classificato, 151° e 152° rgt.): the first is the ordinal too. Read as gradi, the first
// of the pair was un grado beside the second's terzo.
bool ordinal_pair_after(rvm::Rule& r, const ItalDigitsUses& u, uint32_t next, const rvm::use::Text& sign) {
  if (!letters_in_set(r, u, u.degree_joins, next)) return false;
  uint32_t p = next;
  for (uint32_t c = char_after(r, u.inp, p), n = 0; c != 0 && r.token_is(c, u.letter) && n < 4;
       c = char_after(r, u.inp, p), ++n)
    p = past(c);
  const uint32_t number = past_blank_run(r, u, p);
  uint32_t digits_end = 0;
  const int digits = number == p ? 0 : digit_run(r, u, number, &digits_end, 4);
  if (digits < 1 || digits > 3) return false;
  const uint32_t mark = char_after(r, u.inp, digits_end);
  if (mark == 0 || !r.token_named(mark, sign)) return false;
  const uint32_t word = past_blank_run(r, u, past(mark));
  const uint32_t first = char_after(r, u.inp, word);
  return word != past(mark) && first != 0 && r.token_is(first, u.letter) &&
         (letters_in_set(r, u, u.degree_pair_days, word) || letters_in_set(r, u, u.ranking_words, word));
}

// A caret right after a number and before a word or a class's lone
// capital (la 2^ corsa, 3^ classe, la 2^C) is the feminine ordinal's mark
// as a keyboard without ª writes it: it becomes ª, and the ordinal reader
// reads seconda, where the caret was named. Before digits it is a
// power's, which admission read.
void read_caret_ordinal(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t digits_end = 0;
  const int digits = digit_run(r, u, start.get(), &digits_end, 4);
  const uint32_t caret = char_after(r, u.inp, digits_end);
  if (digits == 0 || digits > 3 || caret == 0 || !r.token_is(caret, u.caret)) return;
  const uint32_t next = char_after(r, u.inp, past(caret));
  if (next == 0) return;
  const uint32_t word = r.token_is(next, u.blank) ? char_after(r, u.inp, past(next)) : 0;
  const bool section = r.token_is(next, u.upper) && !r.token_is(char_after(r, u.inp, past(next)), u.letter);
  if (!section && (word == 0 || !r.token_is(word, u.letter))) return;
  const PtrVar a = r.ptr_local(digits_end), b = r.ptr_local(past(caret));
  r.insert(u.ordinal_feminine_sign, a, b);
}

// The number from start to digits_end after in, the word w_beg to w_end,
// and a book's word before in (stampato in 8°, 2 volumi in 4°): a book's
// format, whose sign is the ordinal's (in ottavo).
bool book_format(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start, uint32_t digits_end,
                 const PtrVar& w_beg, const PtrVar& w_end) {
  uint32_t in_end = 0;
  const PtrVar number_end = r.ptr_local(digits_end);
  if (!spells(r, u.inp, w_beg.get(), u.in_word, &in_end) || in_end != w_end.get() ||
      !r.in_set(u.book_formats, u.inp, start, number_end))
    return false;
  const PtrVar b_beg = r.ptr_local(), b_end = r.ptr_local();
  return r.call(u.previous, b_beg, b_end, w_beg) && r.in_set(u.book_words, u.inp, b_beg, b_end);
}

void read_degree_sign(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t digits_end = 0, after_point = 0;
  const int digits = digit_run(r, u, start.get(), &digits_end);
  // Nor is a number written in groups of thousands (1.000°, the ordinal
  // test refuses it): the sign after its last group is read as gradi.
  bool grouped = false;
  for (uint32_t group_end = 0; digits > 0 && spells(r, u.inp, digits_end, u.group, &after_point) &&
                               digit_run(r, u, after_point, &group_end, 4) == 3;) {
    digits_end = group_end;
    grouped = true;
  }
  // A number with decimals (37,5°) is no ordinal: its sign is read where
  // the decimals end, as gradi (named alone it said grado).
  const bool decimals = spells(r, u.inp, digits_end, u.point, &after_point) &&
                        digit_run(r, u, after_point, &after_point) > 0;
  if (decimals) digits_end = after_point;
  const uint32_t mark = char_after(r, u.inp, digits_end);
  if (digits == 0 || mark == 0) return;
  const bool degree_sign = r.token_named(mark, u.degree_sign);
  if (!degree_sign && !r.token_named(mark, u.ordinal_sign)) return;
  uint32_t next = past(mark), blanks = 0;
  for (uint32_t c = char_after(r, u.inp, next); c != 0 && r.token_is(c, u.blank); c = char_after(r, u.inp, next))
    next = past(c), ++blanks;
  const uint32_t follower = char_after(r, u.inp, next);
  const bool word_follows = follower != 0 && r.token_is(follower, u.letter);
  // Joined to a letter, the sign is read with it (2°C) or stays the
  // ordinal's (the ordinal readers keep the word written against it).
  if (word_follows && blanks == 0) return;
  if (degree_sign && word_follows && letters_in_set(r, u, u.degree_scales, next)) {
    const PtrVar a = r.ptr_local(past(mark)), b = r.ptr_local(next);
    r.erase(u.inp, a, b);
    return;
  }
  // Minutes after it make the number an angle's, whatever asks for an
  // ordinal before it (al 45° 27' N: quarantacinquesimo was read).
  uint32_t minutes_end = 0;
  const bool minutes = !word_follows && digit_run(r, u, next, &minutes_end, 3) > 0 &&
                       digit_run(r, u, next, nullptr, 3) <= 2 &&
                       r.token_is(char_after(r, u.inp, minutes_end), u.apostrophe);
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  const bool before = r.call(u.previous, w_beg, w_end, start);
  const bool context =
      decimals || grouped || minutes || (before && r.in_set(u.degree_context, u.inp, w_beg, w_end));
  if (!context) {
    if (!degree_sign) return;
    const uint32_t c = char_before(r, u.inp, start.get());
    if (c != 0 && r.token_is(c, u.apostrophe)) return;
    if (before && r.in_set(u.ordinal_askers, u.inp, w_beg, w_end)) return;
    if (before && ranking_place(r, u, start, mark, w_beg.get())) return;
    if (before && !decimals && !grouped && book_format(r, u, start, digits_end, w_beg, w_end)) return;
    // A ranking after it, or after in, makes it the place's ordinal (è 1°
    // in classifica: before in it was un grado).
    if (word_follows && ranking_after(r, u, next)) return;
    if (word_follows && ordinal_pair_after(r, u, next, degree_sign ? u.degree_sign : u.ordinal_sign)) return;
    if (word_follows && !letters_in_set(r, u, u.degree_followers, next)) return;
  }
  const bool one = !decimals && !grouped && digits_value(r, u, start.get(), digits) == 1;
  const PtrVar a = r.ptr_local(digits_end), b = r.ptr_local(past(mark));
  r.insert(one ? u.degree : u.degrees, a, b);
  if (!decimals && !grouped) drop_leading_zeros(r, u, start, digits);
}

// An hour and its minutes joined by a colon (alle 15:30, ore 9:00, 7:05)
// are a time of day: the hour is read as a number, then e and the
// minutes without their zero, and :00 is left unsaid (alle quindici e
// trenta, ore nove, sette e cinque); the colon's name was read between
// them (quindici due punti trenta). Only an hour of 0 to 23 and minutes
// of two digits, 00 to 59, with no colon before them or more digits after
// a colon after them (a race's 2:05:30, a ratio's 1:100, a score's 2:1
// are left as they are; a label's colon after the time, ore 20:40:, is
// the sentence's). After
// a word that asks for an hour (ore, alle, dalle, entro le) the period
// joins them as the colon does (ore 9.30, dalle 14.05: the period was read
// as punto), and so it does a round hour's anywhere (e 21.00, 9.00-13.00)
// and a span's first hour (15.30-19.00); midnight may be 24.00.
//
// The times listed after one a word asked for (ore 18.15, 20.30 e 22.45,
// alle 9.30 o 10.15): each after a comma or a joining word, an hour of 0
// to 24, its period and two digits of minutes with no digit or letter
// after them. Their periods are made the colon, as a span's end's is, so
// that the clock reader takes each as a time: read alone they were venti
// punto trenta. A cinema's or a timetable's list may part its times with
// a pipe set apart by blanks (16.00 | 18.30 | 21.00), whose name was said
// and after which the times were numbers: it parts them as the comma
// does, and is made one. The periods' positions go into periods, each
// one's pipe before it (or 0) into pipes; the count is returned.
int listed_clock_periods(rvm::Rule& r, const ItalDigitsUses& u, uint32_t from, uint32_t* periods, uint32_t* pipes,
                         int most) {
  int n = 0;
  for (uint32_t at = from; n < most;) {
    uint32_t p = at, comma_end = 0, pipe = 0;
    bool comma = spells(r, u.inp, p, u.comma, &comma_end);
    if (comma) {
      p = comma_end;
    } else if (const uint32_t blanks_end = past_blank_run(r, u, p); blanks_end != p) {
      const uint32_t c = char_after(r, u.inp, blanks_end);
      if (c != 0 && r.token_is(c, u.pipe)) {
        comma = true;
        pipe = blanks_end;
        p = past(c);
      }
    }
    uint32_t hour_at = past_blank_run(r, u, p);
    if (hour_at == p) return n;
    if (!is_digit_at(r, u, hour_at)) {
      if (!letters_in_set(r, u, u.degree_joins, hour_at)) return n;
      uint32_t q = hour_at;
      for (uint32_t c = char_after(r, u.inp, q); c != 0 && r.token_is(c, u.letter); c = char_after(r, u.inp, q))
        q = past(c);
      hour_at = past_blank_run(r, u, q);
      if (hour_at == q) return n;
    } else if (!comma) {
      return n;
    }
    uint32_t hour_end = 0, minutes_at = 0, minutes_end = 0;
    const int digits = digit_run(r, u, hour_at, &hour_end, 3);
    if (digits < 1 || digits > 2 || digits_value(r, u, hour_at, digits) > 24 ||
        !spells(r, u.inp, hour_end, u.group, &minutes_at) || digit_run(r, u, minutes_at, &minutes_end, 3) != 2 ||
        digit_at(r, u, minutes_at) > 5)
      return n;
    const uint32_t after = char_after(r, u.inp, minutes_end);
    uint32_t group_end = 0;
    if (after != 0 && (r.token_is(after, u.digit_type) || r.token_is(after, u.letter) ||
                       (spells(r, u.inp, minutes_end, u.group, &group_end) && is_digit_at(r, u, group_end))))
      return n;
    pipes[n] = pipe;
    periods[n++] = hour_end;
    at = minutes_end;
  }
  return n;
}

// The most words between a listing's time and the word that asked for
// the hour before it (ore 15, 17.30, 20 e 22.30).
constexpr int kListedTimeReach = 8;

// The time at start follows a comma, or e or o, in a list of times a word
// that asks for the hour opened a few words before (ore 18 e 21.15, ore
// 15, 17.30, 20 e 22.30): a listing's next time, where ventuno punto
// quindici was read.
bool listed_after_asked_hour(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t p = start.get();
  for (uint32_t c = char_before(r, u.inp, p); c != 0 && r.token_is(c, u.blank); c = char_before(r, u.inp, p))
    p = before(c);
  const PtrVar from = r.ptr_local(), to = r.ptr_local(), at = r.ptr_local(), part_end = r.ptr_local();
  if (!r.call(u.previous_past_comma, from, to, start) ||
      (!spells_before(r, u.inp, p, u.comma) && !r.in_set(u.degree_joins, u.inp, from, to)))
    return false;
  for (int k = 0; k < kListedTimeReach; ++k) {
    if (r.in_set(u.hour_askers, u.inp, from, to)) return true;
    // The list holds only times read by now and their joining words.
    const itit61::amounts::Spelling word = itit61::amounts::spelling(r, u.inp, from.get(), to.get());
    if (!r.in_set(u.degree_joins, u.inp, from, to) &&
        !itit61::amounts::number_component_word(r, u.inp, u.number_words, word, at, part_end))
      return false;
    at.set(r, from.get());
    if (!r.call(u.previous_past_comma, from, to, at)) return false;
  }
  return false;
}

// The hour from `at` and a comma before two digits of minutes with no
// digit after them (8,30): the comma's position, or 0.
uint32_t comma_before_minutes(rvm::Rule& r, const ItalDigitsUses& u, uint32_t at) {
  uint32_t hour_end = 0, minutes_at = 0, minutes_end = 0;
  const int digits = digit_run(r, u, at, &hour_end, 3);
  if (digits < 1 || digits > 2 || digits_value(r, u, at, digits) > 24 ||
      !spells(r, u.inp, hour_end, u.comma, &minutes_at) || digit_run(r, u, minutes_at, &minutes_end, 3) != 2 ||
      digit_at(r, u, minutes_at) > 5)
    return 0;
  const uint32_t after = char_after(r, u.inp, minutes_end);
  return after != 0 && r.token_is(after, u.digit_type) ? 0 : hour_end;
}

// After a word that asks for the hour, a comma between the hour and its
// minutes joins them as the colon does (ore 8,30-12,30, dalle 8,30), and
// so it does in the span's end after a hyphen: otto virgola trenta was
// read, the hyphen named.
void comma_clock(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  const uint32_t comma = comma_before_minutes(r, u, start.get());
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (comma == 0 || !r.call(u.previous, w_beg, w_end, start) || !r.in_set(u.hour_askers, u.inp, w_beg, w_end))
    return;
  uint32_t hyphen_end = 0;
  const uint32_t end_comma = spells(r, u.inp, advance(r, u.inp, comma, 3), u.hyphen, &hyphen_end)
                                 ? comma_before_minutes(r, u, hyphen_end)
                                 : 0;
  // The later comma first, so that the earlier position holds.
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  if (end_comma != 0) {
    a.set(r, end_comma);
    b.set(r, advance(r, u.inp, end_comma, 1));
    r.insert(u.clock_colon, a, b);
  }
  a.set(r, comma);
  b.set(r, advance(r, u.inp, comma, 1));
  r.insert(u.clock_colon, a, b);
}

// One o'clock is the hour's, una, and the article before it elides
// (all'una, dall'una, l'una): it was alle uno. It is written whole here,
// and then the time ends the reading, end past it.
// The times a cinema's list of spans may go on with (17.30 - 20.00 - 22.30).
constexpr int kMaxListedTimes = 8;

bool read_clock_time(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start, const PtrVar& end) {
  uint32_t hour_end = 0, colon_end = 0, minutes_end = 0, after = 0, span_end_period = 0;
  // A colon before the hour, or its name read already (the 05:30 of
  // 2:05:30, which is read after the first colon).
  uint32_t before_blanks = start.get();
  for (uint32_t c = char_before(r, u.inp, before_blanks); c != 0 && r.token_is(c, u.blank);
       c = char_before(r, u.inp, before_blanks))
    before_blanks = before(c);
  const uint32_t before_hour = char_before(r, u.inp, start.get());
  if ((before_hour != 0 && r.token_named(before_hour, u.clock_colon)) ||
      spells_before(r, u.inp, before_blanks, u.colon_name))
    return false;
  const int hour_digits = digit_run(r, u, start.get(), &hour_end, 3);
  if (hour_digits < 1 || hour_digits > 2) return false;
  comma_clock(r, u, start);
  bool period = false;
  if (!spells(r, u.inp, hour_end, u.clock_colon, &colon_end)) {
    if (!spells(r, u.inp, hour_end, u.group, &colon_end)) return false;
    // Round hours (21.00, 9.00-13.00) need no word before them: two zeros
    // after a period are no thousands, no decimals and no month; nor do
    // minutes no month could be that open a span (15.30-19.00), or any
    // minutes before a round hour's span (9.05-10.00).
    uint32_t zeros_end = 0, hyphen_end = 0;
    const bool two = digit_run(r, u, colon_end, &zeros_end, 3) == 2;
    // A dash set apart by blanks before a second time (Spettacoli: 17.30 -
    // 20.00) joins the span as one written against the times does: the
    // period and the dash were named.
    if (two && digits_value(r, u, start.get(), hour_digits) <= 24 && digit_at(r, u, colon_end) <= 5)
      ::lang_common::text::close_spaced_clock_dash(r, u, zeros_end,
                                                   [&](uint32_t c) { return r.token_named(c, u.group); });
    const int minutes = two ? digits_value(r, u, colon_end, 2) : -1;
    // Or a round hour after the hyphen (9.05-10.00).
    uint32_t next_hour_end = 0, next_period_end = 0, next_zeros_end = 0;
    const bool hyphen = two && spells(r, u.inp, zeros_end, u.hyphen, &hyphen_end) && is_digit_at(r, u, hyphen_end);
    const int next_hour = hyphen ? digit_run(r, u, hyphen_end, &next_hour_end, 3) : 0;
    const bool round_after = next_hour >= 1 && next_hour <= 2 &&
                             spells(r, u.inp, next_hour_end, u.group, &next_period_end) &&
                             digit_run(r, u, next_period_end, &next_zeros_end, 3) == 2 &&
                             digits_value(r, u, next_period_end, 2) == 0;
    // Or any time after the hyphen, an hour of 0 to 24 and two digits of
    // minutes with nothing after them: the span's end.
    uint32_t next_minutes_end = 0, next_after = 0;
    const bool time_after = next_hour >= 1 && next_hour <= 2 && next_period_end != 0 &&
                            digit_run(r, u, next_period_end, &next_minutes_end, 3) == 2 &&
                            digit_at(r, u, next_period_end) <= 5 &&
                            digits_value(r, u, hyphen_end, next_hour) <= 24 &&
                            !(spells(r, u.inp, next_minutes_end, u.group, &next_after) &&
                              is_digit_at(r, u, next_after));
    const int next_minutes = time_after ? digits_value(r, u, next_period_end, 2) : -1;
    const bool span = hyphen && (minutes > 12 || round_after || next_minutes > 12);
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    if (minutes != 0 && !span &&
        (!r.call(u.previous, w_beg, w_end, start) || !r.in_set(u.hour_askers, u.inp, w_beg, w_end)) &&
        !listed_after_asked_hour(r, u, start))
      return false;
    period = true;
    // The span's end is a time as well (ore 8.10-9.05, 15.30-19.45): its
    // period is made the colon, with which the hyphen's reader takes it
    // as a span's and the clock reader as a time; read as a number it
    // was nove punto zero cinque, the hyphen named.
    if (hyphen && time_after) span_end_period = next_hour_end;
  }
  const int first = digit_at(r, u, start.get());
  const int hour = digits_value(r, u, start.get(), hour_digits);
  if (digit_run(r, u, colon_end, &minutes_end, 3) != 2 ||
      (period && spells(r, u.inp, minutes_end, u.group, &after) && is_digit_at(r, u, after)))
    return false;
  // A log's or a timetable's seconds after a second colon (08:15:30: le
  // otto e quindici e trenta secondi), after an hour of two digits, or of
  // one after a word that asks for the hour (alle 4:32:15, whose colons
  // were named): a race's 2:05:30 is left as it is.
  uint32_t seconds_beg = 0, seconds_end = 0;
  if (spells(r, u.inp, minutes_end, u.clock_colon, &after) && is_digit_at(r, u, after)) {
    seconds_beg = after;
    uint32_t past_seconds = 0;
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    const bool asked = hour_digits == 1 && r.call(u.previous, w_beg, w_end, start) &&
                       r.in_set(u.hour_askers, u.inp, w_beg, w_end);
    if (period || (hour_digits != 2 && !asked) || digit_run(r, u, seconds_beg, &seconds_end, 3) != 2 ||
        digit_at(r, u, seconds_beg) > 5)
      return false;
    const uint32_t c = char_after(r, u.inp, seconds_end);
    if (c != 0 && (r.token_is(c, u.digit_type) || r.token_is(c, u.letter))) return false;
    if ((spells(r, u.inp, seconds_end, u.clock_colon, &past_seconds) ||
         spells(r, u.inp, seconds_end, u.group, &past_seconds)) &&
        is_digit_at(r, u, past_seconds))
      return false;
  }
  const uint32_t second_minute = advance(r, u.inp, colon_end, 1);
  const int tens = digit_at(r, u, colon_end), units = digit_at(r, u, second_minute);
  if (tens > 5 || hour > 24 || (hour == 24 && (tens != 0 || units != 0 || seconds_beg != 0))) return false;
  // A second time after a spaced dash (dalle 9:00 - 12:30) is the span's
  // end, as it is written against the dash; the dash was named (trattino).
  if (!period && seconds_beg == 0)
    ::lang_common::text::close_spaced_clock_dash(r, u, minutes_end,
                                                 [&](uint32_t c) { return r.token_named(c, u.clock_colon); });
  // The later characters first, so that the earlier positions hold.
  if (seconds_beg != 0) {
    const uint32_t second_unit = advance(r, u.inp, seconds_beg, 1);
    const int s_tens = digit_at(r, u, seconds_beg), s_units = digit_at(r, u, second_unit);
    if (s_tens == 0 && s_units == 0) {
      const PtrVar a = r.ptr_local(minutes_end), b = r.ptr_local(seconds_end);
      r.erase(u.inp, a, b);
    } else {
      const PtrVar e = r.ptr_local(seconds_end);
      r.insert_before(s_tens == 0 && s_units == 1 ? u.second : u.seconds, e);
      const PtrVar a = r.ptr_local(minutes_end), b = r.ptr_local(s_tens == 0 ? second_unit : seconds_beg);
      r.insert(u.clock_joiner, a, b);
    }
  }
  if (span_end_period != 0) {
    const PtrVar a = r.ptr_local(span_end_period), b = r.ptr_local(advance(r, u.inp, span_end_period, 1));
    r.insert(u.clock_colon, a, b);
    // A cinema's list goes on with more times after more dashes (17.30 -
    // 20.00 - 22.30): each is a time too, where the hyphen and the period
    // were named.
    uint32_t time_end = advance(r, u.inp, span_end_period, 3);
    for (int k = 0; k < kMaxListedTimes; ++k) {
      if (time_end == 0) break;
      ::lang_common::text::close_spaced_clock_dash(r, u, time_end,
                                                   [&](uint32_t c) { return r.token_named(c, u.group); });
      uint32_t next_at = 0, next_hour_end = 0, next_minutes_at = 0, next_minutes_end = 0, after_group = 0;
      const int digits = spells(r, u.inp, time_end, u.hyphen, &next_at) ? digit_run(r, u, next_at, &next_hour_end, 3)
                                                                          : 0;
      if (digits < 1 || digits > 2 || digits_value(r, u, next_at, digits) > 24 ||
          !spells(r, u.inp, next_hour_end, u.group, &next_minutes_at) ||
          digit_run(r, u, next_minutes_at, &next_minutes_end, 3) != 2 || digit_at(r, u, next_minutes_at) > 5 ||
          (spells(r, u.inp, next_minutes_end, u.group, &after_group) && is_digit_at(r, u, after_group)))
        break;
      a.set(r, next_hour_end);
      b.set(r, advance(r, u.inp, next_hour_end, 1));
      r.insert(u.clock_colon, a, b);
      time_end = advance(r, u.inp, next_hour_end, 3);
    }
  }
  if (period && span_end_period == 0) {
    uint32_t periods[8], pipes[8];
    for (int k = listed_clock_periods(r, u, minutes_end, periods, pipes, 8); k-- > 0;) {
      const PtrVar a = r.ptr_local(periods[k]), b = r.ptr_local(advance(r, u.inp, periods[k], 1));
      r.insert(u.clock_colon, a, b);
      if (pipes[k] == 0) continue;
      a.set(r, pipes[k]);
      b.set(r, advance(r, u.inp, pipes[k], 1));
      r.insert(u.comma, a, b);
    }
  }
  if (tens == 0 && units == 0) {
    const PtrVar a = r.ptr_local(hour_end), b = r.ptr_local(minutes_end);
    r.erase(u.inp, a, b);
  } else {
    const PtrVar a = r.ptr_local(hour_end), b = r.ptr_local(tens == 0 ? second_minute : colon_end);
    r.insert(u.clock_joiner, a, b);
  }
  if (hour_digits == 2 && first == 0) {
    const PtrVar a = r.ptr_local(start.get()), b = r.ptr_local(advance(r, u.inp, start.get(), 1));
    r.erase(u.inp, a, b);
  }
  if (hour != 1) return false;
  const PtrVar one_end = r.ptr_local(advance(r, u.inp, start.get(), 1));
  if (!r.insert(u.clock_one, start, one_end)) return false;
  // Written after an elided article (all'1:00) it joins it, as any
  // number does.
  const bool joined = u.proclitic_end.get(r) != 0 && r.same(start, u.proclitic_end);
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (joined) {
    // Nothing goes between them.
  } else if (r.call(u.previous, w_beg, w_end, start) && r.in_set(u.clock_one_elided, u.inp, w_beg, w_end)) {
    // The article's vowel becomes the apostrophe and the blanks after it
    // go; the marks between the two words stay, each word its own.
    const PtrVar vowel = r.ptr_local(before(char_before(r, u.inp, w_end.get())));
    if (r.insert(u.elision, vowel, w_end))
      r.erase(u.inp, w_end, start);
    else
      r.call(u.space, start);
  } else {
    r.call(u.space, start);
  }
  end.set(r, one_end.get());
  return true;
}

// Hours and minutes with the hour's h between them (durata 1h45, 2h30',
// alle 8h30): a duration's h is the hour's unit and e before the minutes
// (un ora e quarantacinque), after a word that asks for an hour it is the
// clock's colon (alle otto e trenta); the h was spelled between two
// numbers (un acca quarantacinque). Minutes of two digits below 60, with
// no digit or letter after them but the minutes' prime (1h45'); a zero
// before them goes unsaid (12h05, dodici ore e cinque), and so do round
// minutes (2h00, due ore).
bool between_letters(rvm::Rule& r, const ItalDigitsUses& u, uint32_t start);

// A zero before one digit written against the hour's, the minute's or the
// second's letter goes unsaid (AR 05h 07m 03s); digits between a code's
// letters keep it.
void read_zero_before_time_letter(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  if (!between_letters(r, u, start.get())) drop_zero_before_time_letter(r, u, start, u.time_letters);
}

void read_hour_mark(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t hour_end = 0, minutes_end = 0, h_end = 0;
  const int hour_digits = digit_run(r, u, start.get(), &hour_end, 3);
  if (hour_digits < 1 || hour_digits > 2 || !spells(r, u.inp, hour_end, u.hour_mark, &h_end)) return;
  if (digit_run(r, u, h_end, &minutes_end, 3) != 2 || digit_at(r, u, h_end) > 5) return;
  const uint32_t c = char_after(r, u.inp, minutes_end);
  if (c != 0 && !r.token_is(c, u.apostrophe) && (r.token_is(c, u.digit_type) || r.token_is(c, u.letter))) return;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  const bool clock = digits_value(r, u, start.get(), hour_digits) <= 24 &&
                     r.call(u.previous, w_beg, w_end, start) && r.in_set(u.hour_askers, u.inp, w_beg, w_end);
  if (clock) {
    const PtrVar a = r.ptr_local(hour_end), b = r.ptr_local(h_end);
    r.insert(u.clock_colon, a, b);
    return;
  }
  const int minutes = digits_value(r, u, h_end, 2);
  const PtrVar a = r.ptr_local(hour_end);
  const PtrVar b = r.ptr_local(minutes == 0 ? minutes_end : digit_at(r, u, h_end) == 0 ? advance(r, u.inp, h_end, 1)
                                                                                        : h_end);
  r.insert(minutes == 0 ? u.hour_unit : u.hour_and, a, b);
}

// The most sets of a match written one beside another (6/3 6/4 7/6).
constexpr int kMaxSets = 5;

// A set's games, a digit over a digit of at most seven, one of them six or
// seven (6/3, 7/6), the digits at `first` and after the slash.
bool set_games(rvm::Rule& r, const ItalDigitsUses& u, uint32_t first, uint32_t slash) {
  const int won = digit_at(r, u, first), lost = digit_at(r, u, past(slash));
  return won <= 7 && lost <= 7 && (won >= 6 || lost >= 6);
}

// After `at`, a blank and a set's games written with a slash, with no
// digit after them (the 6/4 after 6/3): the position before the slash,
// else 0.
uint32_t set_after(rvm::Rule& r, const ItalDigitsUses& u, uint32_t at) {
  const uint32_t first = past_blank_run(r, u, at);
  if (first == at || !is_digit_at(r, u, first)) return 0;
  const uint32_t before_slash = advance(r, u.inp, first, 1), slash = char_after(r, u.inp, before_slash);
  if (slash == 0 || !r.token_is(slash, u.slash) || !is_digit_at(r, u, past(slash)) || !set_games(r, u, first, slash))
    return 0;
  const uint32_t after = char_after(r, u.inp, advance(r, u.inp, past(slash), 1));
  return after == 0 || !r.token_is(after, u.digit_type) ? before_slash : 0;
}

// A rating written with a slash, its score and the best there is (4/5
// stelle, voto 8/10, 4,5/5 stelle), is read su between them, where the slash was
// named (quattro barra obliqua cinque): before the stars' word, or after
// a word that asks for a score. Other numbers about a slash (a date's
// 12/11, a law's 2016/679) keep their reading.
// A blood pressure after the word that tells it (la pressione 120/80,
// pressione arteriosa 135/85) is read so too, its first number of up to
// three digits: centoventi su ottanta.
void read_rating_slash(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t score_end = 0, best_end = 0;
  const int score = digit_run(r, u, start.get(), &score_end, 4);
  // A score with its decimals (4,5/5).
  uint32_t point_end = 0, decimals_end = 0;
  if (score > 0 && spells(r, u.inp, score_end, u.point, &point_end) &&
      digit_run(r, u, point_end, &decimals_end, 3) > 0)
    score_end = decimals_end;
  const uint32_t slash = char_after(r, u.inp, score_end);
  if (score == 0 || score > 3 || slash == 0 || !r.token_is(slash, u.slash)) return;
  const int best = digit_run(r, u, past(slash), &best_end, 4);
  if (best == 0 || best > 3) return;
  const uint32_t after = char_after(r, u.inp, best_end);
  if (after != 0 && (r.token_is(after, u.digit_type) || r.token_is(after, u.slash) || r.token_is(after, u.letter)))
    return;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  const bool told = r.call(u.previous, w_beg, w_end, start);
  // A tennis match's sets, a digit of games over a digit, one beside
  // another (6/3 6/4 7/6): the two numbers of each, sei tre, where
  // fractions were read (sei terzi).
  // Each later set's slash goes too, or the number before it took the
  // set for a whole number's fraction (sei tre e sei quarti).
  if (point_end == 0 && score == 1 && best == 1 && set_games(r, u, start.get(), slash) &&
      set_after(r, u, best_end) != 0) {
    const PtrVar a = r.ptr_local(score_end), b = r.ptr_local(past(slash));
    r.insert(u.spacer_blank, a, b);
    uint32_t at = best_end;
    for (int k = 0; k < kMaxSets; ++k) {
      const uint32_t next = set_after(r, u, at);
      if (next == 0) break;
      a.set(r, next);
      b.set(r, past(char_after(r, u.inp, next)));
      r.insert(u.spacer_blank, a, b);
      at = advance(r, u.inp, a.get(), 2);
    }
    return;
  }
  // A school mark between two marks after its subject (inglese 6/7,
  // latino 7/8) is said as the two marks, sei sette: sei settimi was
  // read, the fraction.
  if (told && point_end == 0 && score == 1 && best == 1 &&
      digits_value(r, u, past(slash), 1) == digits_value(r, u, start.get(), 1) + 1 &&
      r.in_set(u.mark_subjects, u.inp, w_beg, w_end)) {
    const PtrVar a = r.ptr_local(score_end), b = r.ptr_local(past(slash));
    r.insert(u.spacer_blank, a, b);
    return;
  }
  // A bike's chainrings after their word (rapporto 50/34, guarnitura
  // 53/39), the big one first, are the two numbers: cinquanta
  // trentaquattro, where the slash was named.
  if (told && point_end == 0 && score == 2 && best == 2 &&
      digits_value(r, u, start.get(), 2) > digits_value(r, u, past(slash), 2) &&
      r.in_set(u.gear_before, u.inp, w_beg, w_end)) {
    const PtrVar a = r.ptr_local(score_end), b = r.ptr_local(past(slash));
    r.insert(u.spacer_blank, a, b);
    return;
  }
  // A knitted rib's stitches after its word (a coste 2/2, coste 1/1) are
  // the plain and the purl ones, due e due, where a fraction was read.
  if (told && point_end == 0 && score == 1 && best == 1 && r.in_set(u.rib_before, u.inp, w_beg, w_end)) {
    const PtrVar a = r.ptr_local(score_end), b = r.ptr_local(past(slash));
    r.insert(u.rib_and, a, b);
    return;
  }
  if (told && point_end == 0 && r.in_set(u.pressure_before, u.inp, w_beg, w_end)) {
    const PtrVar a = r.ptr_local(score_end), b = r.ptr_local(past(slash));
    r.insert(u.rating_out_of, a, b);
    return;
  }
  // A ski report's runs or lifts open out of all right after their word
  // (Piste aperte: 35/40, impianti aperti 12/15) are read su too, where the
  // slash was named: the open ones are never more than all.
  if (told && point_end == 0 && r.in_set(u.open_before, u.inp, w_beg, w_end) &&
      digits_value(r, u, start.get(), score) <= digits_value(r, u, past(slash), best)) {
    const PtrVar a = r.ptr_local(score_end), b = r.ptr_local(past(slash));
    r.insert(u.rating_out_of, a, b);
    return;
  }
  // A bet's odds after their word (quota 5/1, quotato 11/4) are said with
  // a, as a score's: cinque a uno, where the slash was named. Below one
  // (la quota 2/3 del capitale) it is a share's fraction.
  if (told && point_end == 0 && r.in_set(u.odds_before, u.inp, w_beg, w_end) &&
      digits_value(r, u, start.get(), score) >= digits_value(r, u, past(slash), best)) {
    const PtrVar a = r.ptr_local(score_end), b = r.ptr_local(past(slash));
    r.insert(u.score_to, a, b);
    return;
  }
  // A degree's final mark out of 110 (110/110 e lode, 105/110) is a score
  // whatever the words about it: no other scale is written so (it was
  // cento dieci barra obliqua cento dieci).
  const bool degree_mark = score == 3 && point_end == 0 && best == 3 && digits_value(r, u, past(slash), 3) == 110 &&
                           digits_value(r, u, start.get(), 3) <= 110;
  if (score > 2 && !degree_mark) return;
  const uint32_t next = past_blank_run(r, u, best_end);
  // A phone's memory and storage before their unit (8/256 GB, 12/512 GB)
  // are the two amounts, said with e: otto e duecentocinquantasei
  // gigabyte, where the slash was named. A digit over a digit (1/2 TB) is
  // a fraction still.
  if (point_end == 0 && best > 1 && next != best_end && letters_in_set(r, u, u.memory_units, next)) {
    const PtrVar a = r.ptr_local(score_end), b = r.ptr_local(past(slash));
    r.insert(u.memory_and, a, b);
    return;
  }
  // So is an exam's mark out of 30 from the pass mark up (27/30 all'esame,
  // 30/30 e lode), before no month (dal 27/30 giugno is a span of days),
  // and a score with decimals (8,5/10), which no date or fraction has.
  const int score_value = digits_value(r, u, start.get(), score), best_value = digits_value(r, u, past(slash), best);
  const bool exam_mark = score == 2 && point_end == 0 && best_value == 30 && score_value >= 18 &&
                         score_value <= 30 && !(next != best_end && letters_in_set(r, u, u.months, next));
  const bool decimal_score = point_end != 0 && score_value < best_value;
  // The word that asks for the score may stand up to three words before
  // it (il voto finale è 95/100), but not before a day and a month after
  // a date's article (il voto del 12/11).
  const bool dated = told && point_end == 0 && score_value >= 1 && score_value <= 31 && best_value >= 1 &&
                     best_value <= 12 && r.in_set(u.date_articles, u.inp, w_beg, w_end);
  bool asked = false;
  for (int words = 0; told && !dated && !asked && words < 3; ++words) {
    asked = r.in_set(u.rating_before, u.inp, w_beg, w_end);
    const PtrVar at = r.ptr_local(w_beg.get());
    if (!asked && !r.call(u.previous, w_beg, w_end, at)) break;
  }
  const bool rating = degree_mark || exam_mark || decimal_score ||
                      (next != best_end && letters_in_set(r, u, u.rating_after, next)) || asked;
  if (!rating) return;
  const PtrVar a = r.ptr_local(score_end), b = r.ptr_local(past(slash));
  r.insert(u.rating_out_of, a, b);
}

// A prescription's doses a day written with the Latin die after a slash
// (2/die, 1 cp 3/die) are times a day, volte al giorno (una volta after
// one): the slash was named and die read as the verb. The mark must end
// the word (2/dieci stays).
void read_per_day(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t count_end = 0, mark_end = 0;
  const int count = digit_run(r, u, start.get(), &count_end, 3);
  if (count == 0 || count > 2 || !spells_any_case(r, u.inp, count_end, u.per_day_mark, &mark_end)) return;
  const uint32_t after = char_after(r, u.inp, mark_end);
  if (after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit_type))) return;
  const PtrVar a = r.ptr_local(count_end), b = r.ptr_local(mark_end);
  r.insert(digits_value(r, u, start.get(), count) == 1 ? u.per_day_once : u.per_day, a, b);
}

// A network address, four numbers of 0 to 255 joined by periods (server
// 192.168.1.1, 10.0.0.254), is said a number at a time with punto
// between them, where the periods grouped it as thousands
// (centonovantaduemila centosessantotto punto uno punto uno). A number
// whose groups after the first all have three digits is left to the
// thousands (1.000.000.000).
constexpr int kAddressParts = 4;
constexpr int kAddressPartMax = 255;
bool read_network_address(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start, const PtrVar& end) {
  uint32_t at = start.get(), starts[kAddressParts] = {}, ends[kAddressParts] = {};
  bool thousands = true;
  for (int k = 0; k < kAddressParts; ++k) {
    const uint32_t from = at;
    starts[k] = from;
    const int n = digit_run(r, u, from, &at, 4);
    if (n == 0 || n > 3 || digits_value(r, u, from, n) > kAddressPartMax) return false;
    if (k > 0 && n != 3) thousands = false;
    ends[k] = at;
    uint32_t next = 0;
    if (k < kAddressParts - 1 && !(spells(r, u.inp, at, u.group, &next) && is_digit_at(r, u, next))) return false;
    if (k < kAddressParts - 1) at = next;
  }
  const uint32_t after = char_after(r, u.inp, at);
  if (thousands || (after != 0 && (r.token_is(after, u.digit_type) || r.token_is(after, u.letter)))) return false;
  uint32_t dot = 0;
  if (spells(r, u.inp, at, u.group, &dot) && is_digit_at(r, u, dot)) return false;
  // The later periods first, so that the earlier positions hold. A one
  // before punto is uno, as it is said alone (the number reader gave it
  // the short un of a noun's); the first number is otherwise the one this
  // reader goes on to read, and a first one is read here, the address
  // then done (1.1.1.1 began un punto). The last number counts no noun
  // after it either: a one there is uno too (1.1.1.1 ora ended un ora).
  const int last = kAddressParts - 1;
  if (advance(r, u.inp, starts[last], 1) == ends[last] && digit_at(r, u, starts[last]) == 1) {
    const PtrVar a = r.ptr_local(starts[last]), b = r.ptr_local(ends[last]);
    r.insert(u.plain_one, a, b);
  }
  for (int k = kAddressParts - 2; k >= 0; --k) {
    const PtrVar a = r.ptr_local(ends[k]), b = r.ptr_local(advance(r, u.inp, ends[k], 1));
    r.insert(u.address_point, a, b);
    if (advance(r, u.inp, starts[k], 1) == ends[k] && digit_at(r, u, starts[k]) == 1) {
      a.set(r, starts[k]);
      b.set(r, ends[k]);
      r.insert(u.plain_one, a, b);
      if (k == 0) {
        end.set(r, b.get());
        return true;
      }
    }
  }
  return false;
}

// The position before the run of tokens of value v that ends at p; *n
// counts them, *first is the run's first token.
uint32_t back_over(const rvm::Rule& r, const ItalDigitsUses& u, uint32_t p, const rvm::use::Value& v, int* n,
                   uint32_t* first) {
  *n = 0;
  for (uint32_t c; *n < 64 && (c = char_before(r, u.inp, p)) != 0 && r.token_is(c, v); ++*n) {
    *first = c;
    p = before(c);
  }
  return p;
}

// A match's two sides right before its score, each a name of one to three
// words, the last word of the first side and every word of the second
// beginning with a capital, a hyphen between them (Pro Vercelli - Novara
// 2-1, Juventus-Inter 3-0).
bool after_match_sides(const rvm::Rule& r, const ItalDigitsUses& u, uint32_t start) {
  int n = 0;
  uint32_t first = 0, p = back_over(r, u, start, u.blank, &n, &first);
  if (n == 0) return false;
  for (int words = 0; words < 3; ++words) {
    p = back_over(r, u, p, u.letter, &n, &first);
    if (n == 0 || !r.token_is(first, u.upper)) return false;
    const uint32_t hyphen = char_before(r, u.inp, back_over(r, u, p, u.blank, &n, &first));
    if (hyphen != 0 && r.token_named(hyphen, u.hyphen)) {
      back_over(r, u, back_over(r, u, before(hyphen), u.blank, &n, &first), u.letter, &n, &first);
      return n > 0 && r.token_is(first, u.upper);
    }
    p = back_over(r, u, p, u.blank, &n, &first);
    if (n == 0) return false;
  }
  return false;
}

// A match's score after a word that tells it, or that word and è (ha
// vinto 3-0, è finita 1-1, il punteggio è 2-1), or after the match's two
// sides (Pro Vercelli - Novara 2-1): the hyphen between its
// two goals is a, where it was named (tre trattino zero). Before a word
// that makes the hyphen a range's (ha vinto 2-3 volte, perso 10-12 kg),
// and elsewhere, the hyphen is the range's.
void read_score_hyphen(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t home_end = 0, away_end = 0;
  const int home = digit_run(r, u, start.get(), &home_end, 3);
  if (home == 0 || home > 2 || !spells(r, u.inp, home_end, u.hyphen, &away_end)) return;
  const uint32_t hyphen_end = away_end;
  const int away = digit_run(r, u, hyphen_end, &away_end, 3);
  if (away == 0 || away > 2) return;
  const uint32_t after = char_after(r, u.inp, away_end);
  if (after != 0 && (r.token_is(after, u.digit_type) || r.token_is(after, u.letter))) return;
  const uint32_t next = past_blank_run(r, u, away_end);
  if (next != away_end && (letters_in_set(r, u, u.range_time_words, next) ||
                           letters_in_set(r, u, u.range_unit_words, next) || letters_in_set(r, u, u.range_nouns, next)))
    return;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (!after_match_sides(r, u, start.get())) {
    if (!r.call(u.previous, w_beg, w_end, start)) return;
    const PtrVar link = r.ptr_local(w_beg.get());
    if (r.in_set(u.score_links, u.inp, w_beg, w_end) && !r.call(u.previous, w_beg, w_end, link)) return;
    if (!r.in_set(u.score_before, u.inp, w_beg, w_end)) return;
  }
  const PtrVar a = r.ptr_local(home_end), b = r.ptr_local(hyphen_end);
  r.insert(u.score_to, a, b);
}

// A pace's slash before its unit (5'30"/km) is al, said before a unit
// reckoned by one (al chilometro), where it was the slash's name: the
// slash at pos, letters after it and no letter or digit after them.
// Replaced from the later position first, so the earlier ones hold.
void read_pace_slash(rvm::Rule& r, const ItalDigitsUses& u, uint32_t pos) {
  const uint32_t slash = char_after(r, u.inp, pos);
  if (slash == 0 || !r.token_is(slash, u.slash)) return;
  uint32_t p = past(slash);
  int letters = 0;
  for (uint32_t c = char_after(r, u.inp, p); c != 0 && r.token_is(c, u.letter) && letters < 8;
       c = char_after(r, u.inp, p), ++letters)
    p = past(c);
  const uint32_t next = char_after(r, u.inp, p);
  if (letters == 0 || (next != 0 && (r.token_is(next, u.letter) || r.token_is(next, u.digit_type)))) return;
  const PtrVar a = r.ptr_local(pos), b = r.ptr_local(past(slash));
  r.insert(u.pace_per, a, b);
}

// A zero before one digit of minutes or seconds at pos goes unsaid (6:05:
// sei minuti cinque secondi); a and b are the caller's cells, reused.
void drop_leading_zero(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& a, const PtrVar& b, uint32_t pos) {
  if (digit_at(r, u, pos) != 0) return;
  a.set(r, pos);
  b.set(r, advance(r, u.inp, pos, 1));
  r.erase(u.inp, a, b);
}

// A time in minutes and seconds before the minutes' unit (6:15 min/km,
// 3:45 min) is no clock: the colon is the minutes' and the unit the
// seconds' (sei minuti quindici secondi al chilometro), where the clock
// was read (sei e quindici minuti). Round minutes (6:00 min/km) say no
// seconds; a zero before one digit of them goes unsaid.
void read_minutes_before_unit(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t minutes_end = 0, colon_end = 0, seconds_end = 0, unit_end = 0;
  const int digits = digit_run(r, u, start.get(), &minutes_end, 3);
  if (digits < 1 || digits > 2 || !spells(r, u.inp, minutes_end, u.clock_colon, &colon_end)) return;
  if (digit_run(r, u, colon_end, &seconds_end, 3) != 2 || digit_at(r, u, colon_end) > 5) return;
  const uint32_t unit = past_blank_run(r, u, seconds_end);
  if (unit == seconds_end || !spells(r, u.inp, unit, u.minute_unit, &unit_end)) return;
  const uint32_t next = char_after(r, u.inp, unit_end);
  if (next != 0 && (r.token_is(next, u.letter) || r.token_is(next, u.digit_type))) return;
  // After a word that asks for an hour it stays the clock (alle 6:15).
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (r.call(u.previous, w_beg, w_end, start) && r.in_set(u.hour_askers, u.inp, w_beg, w_end)) return;
  const rvm::use::Text& minutes = digits_value(r, u, start.get(), digits) == 1 ? u.minute : u.minutes;
  const int seconds = digits_value(r, u, colon_end, 2);
  // The later characters first, so that the earlier positions hold.
  read_pace_slash(r, u, unit_end);
  const PtrVar a = r.ptr_local(seconds_end), b = r.ptr_local(unit_end);
  if (seconds == 0) {
    a.set(r, minutes_end);
    r.insert(minutes, a, b);
    return;
  }
  r.insert(seconds == 1 ? u.second : u.seconds, a, b);
  drop_leading_zero(r, u, a, b, colon_end);
  a.set(r, minutes_end);
  b.set(r, colon_end);
  r.insert(minutes, a, b);
}

// A race's time in minutes and seconds with the seconds' decimals (1:22,5,
// 2:05,34, 1:59,123) is no clock: un minuto ventidue secondi e cinque
// decimi, where the clock was read (una e ventidue virgola cinque). Up to
// two digits of minutes after no colon, two of seconds below 60, one to
// three decimals with no digit or letter after them; a zero before one
// digit of seconds goes unsaid. With its hours before them, one digit
// (1:03:12, 2:05:30,5), the decimals may be left out, and the time is a
// race's where no word asks for the hour (alle 4:32:15 and a clock's
// 08:00:01 stay the clock's): un ora tre minuti e dodici secondi, where
// the colons were named.
void read_race_time(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t first_end = 0, colon_end = 0, second_end = 0, comma_end = 0, decimals_end = 0;
  const uint32_t before_first = char_before(r, u.inp, start.get());
  if (before_first != 0 && r.token_named(before_first, u.clock_colon)) return;
  const int digits = digit_run(r, u, start.get(), &first_end, 3);
  if (digits < 1 || digits > 2 || !spells(r, u.inp, first_end, u.clock_colon, &colon_end)) return;
  if (digit_run(r, u, colon_end, &second_end, 3) != 2 || digit_at(r, u, colon_end) > 5) return;
  uint32_t colon2_end = 0, third_end = 0;
  const bool hours = digits == 1 && spells(r, u.inp, second_end, u.clock_colon, &colon2_end) &&
                     digit_run(r, u, colon2_end, &third_end, 3) == 2 && digit_at(r, u, colon2_end) <= 5;
  const uint32_t seconds_at = hours ? colon2_end : colon_end, seconds_end = hours ? third_end : second_end;
  int decimals = 0;
  if (spells(r, u.inp, seconds_end, u.point, &comma_end)) decimals = digit_run(r, u, comma_end, &decimals_end, 4);
  if (decimals > 3 || (decimals == 0 && !hours)) return;
  const uint32_t time_end = decimals > 0 ? decimals_end : seconds_end;
  const uint32_t next = char_after(r, u.inp, time_end);
  if (next != 0 && (r.token_is(next, u.letter) || r.token_is(next, u.digit_type) ||
                    r.token_named(next, u.clock_colon)))
    return;
  if (hours) {
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    if (r.call(u.previous, w_beg, w_end, start) && r.in_set(u.hour_askers, u.inp, w_beg, w_end)) return;
  }
  const bool one_second = digits_value(r, u, seconds_at, 2) == 1;
  // The later characters first, so that the earlier positions hold.
  const PtrVar a = r.ptr_local(time_end), b = r.ptr_local(comma_end);
  if (decimals > 0) {
    r.insert_before(decimals == 1 ? u.tenths : decimals == 2 ? u.hundredths : u.thousandths, a);
    a.set(r, seconds_end);
    r.insert(one_second ? u.second_and : u.seconds_and, a, b);
  } else {
    r.insert_before(one_second ? u.second : u.seconds, a);
  }
  drop_leading_zero(r, u, a, b, seconds_at);
  if (hours) {
    a.set(r, second_end);
    b.set(r, colon2_end);
    r.insert(digits_value(r, u, colon_end, 2) == 1 ? u.minute_and : u.minutes_and, a, b);
    drop_leading_zero(r, u, a, b, colon_end);
  }
  a.set(r, first_end);
  b.set(r, colon_end);
  r.insert(hours ? u.race_hours : digits_value(r, u, start.get(), digits) == 1 ? u.minute : u.minutes, a, b);
}

// A container's or a boat's length (container 40', container da 20', barca
// di 32'): the prime is its feet, where the minutes were said.
bool feet_length(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (!r.call(u.previous, w_beg, w_end, start)) return false;
  if (r.in_set(u.feet_before, u.inp, w_beg, w_end)) return true;
  const PtrVar f_beg = r.ptr_local(), f_end = r.ptr_local();
  return r.in_set(u.feet_joins, u.inp, w_beg, w_end) && r.call(u.previous, f_beg, f_end, w_beg) &&
         r.in_set(u.feet_before, u.inp, f_beg, f_end);
}

// The prime after the digits (con 20' di ritardo, ogni 10') is the
// minutes': it is read as minuti (minuto after a lone 1), where it was
// passed over unsaid. Before a letter or a digit it is no prime (10'000,
// an elision), and after an article or articled preposition the number is
// the match's minute, said bare (al 90').
// Before the seconds of a race's time (1'37"95) it is the minutes' too.
bool seconds_after(const rvm::Rule& r, const ItalDigitsUses& u, uint32_t pos) {
  uint32_t seconds_end = 0;
  const int seconds = digit_run(r, u, pos, &seconds_end, 3);
  const uint32_t mark = char_after(r, u.inp, seconds_end);
  return seconds > 0 && seconds <= 2 && mark != 0 && r.token_is(mark, u.double_prime);
}

void read_minute_prime(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t digits_end = 0;
  const int digits = digit_run(r, u, start.get(), &digits_end);
  const uint32_t mark = char_after(r, u.inp, digits_end);
  if (digits == 0 || mark == 0 || !r.token_is(mark, u.apostrophe)) return;
  const uint32_t next = char_after(r, u.inp, past(mark));
  if (next != 0 && (r.token_is(next, u.letter) || r.token_is(next, u.digit_type)) &&
      !seconds_after(r, u, past(mark)))
    return;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (r.call(u.previous, w_beg, w_end, start) && r.in_set(u.match_minute_before, u.inp, w_beg, w_end)) return;
  const bool one = digits_value(r, u, start.get(), digits) == 1;
  // After a container's or a boat's word the feet, not the minutes.
  if (!seconds_after(r, u, past(mark)) && feet_length(r, u, start)) {
    const PtrVar a = r.ptr_local(digits_end), b = r.ptr_local(past(mark));
    r.insert(one ? u.foot : u.feet, a, b);
    return;
  }
  // Round minutes (5'00"): the zero seconds and their mark go with the
  // prime, where they were zero zero; a pace's slash after them is al.
  uint32_t reading_end = past(mark), zeros_end = 0;
  if (digit_run(r, u, past(mark), &zeros_end, 3) == 2 && digits_value(r, u, past(mark), 2) == 0) {
    // Not a race's zero seconds before their hundredths (10'00"95).
    const uint32_t seconds_mark = char_after(r, u.inp, zeros_end);
    const uint32_t after = seconds_mark == 0 ? 0 : char_after(r, u.inp, past(seconds_mark));
    if (seconds_mark != 0 && r.token_is(seconds_mark, u.double_prime) &&
        (after == 0 || (!r.token_is(after, u.digit_type) && !r.token_is(after, u.letter))))
      reading_end = past(seconds_mark);
  }
  if (reading_end != past(mark)) read_pace_slash(r, u, reading_end);
  const PtrVar a = r.ptr_local(digits_end), b = r.ptr_local(reading_end);
  r.insert(one ? u.minute : u.minutes, a, b);
  drop_leading_zeros(r, u, start, digits);
}

// The double prime between the seconds and their hundredths in a race's
// time (37"95, 1'37"95) is read as secondi e, and the hundredths after
// it as centesimi (a lap's thousandths, 1'29"345, millesimi): the mark
// was passed over unsaid, and the two numbers ran together (trentasette
// novantacinque). Only one or two digits of seconds and two or three
// after the mark make that time; an inch (6") is left as it is.
void read_race_seconds(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t digits_end = 0, hundredths_end = 0;
  const int digits = digit_run(r, u, start.get(), &digits_end, 3);
  const uint32_t mark = char_after(r, u.inp, digits_end);
  if (digits == 0 || digits > 2 || mark == 0 || !r.token_is(mark, u.double_prime)) return;
  const int fraction = digit_run(r, u, past(mark), &hundredths_end, 4);
  if (fraction != 2 && fraction != 3) return;
  const uint32_t after = char_after(r, u.inp, hundredths_end);
  if (after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit_type))) return;
  // No hundredths (3'26"00): the seconds alone, where zero zero
  // centesimi was read.
  bool zeros = true;
  for (uint32_t p = past(mark); p != hundredths_end && zeros; p = past(char_after(r, u.inp, p)))
    zeros = digit_at(r, u, p) == 0;
  if (zeros) {
    const bool one = digits_value(r, u, start.get(), digits) == 1;
    const PtrVar a = r.ptr_local(digits_end), b = r.ptr_local(hundredths_end);
    r.insert(one ? u.second : u.seconds, a, b);
    return;
  }
  const PtrVar end = r.ptr_local(hundredths_end);
  r.insert_before(fraction == 2 ? u.hundredths : u.thousandths, end);
  const PtrVar a = r.ptr_local(digits_end), b = r.ptr_local(past(mark));
  r.insert(u.seconds_and, a, b);
}

// The double prime after one or two digits with no hundredths after it
// is the seconds' where the word before the number asks for them: the
// minutes of a time (5'30": cinque minuti trenta secondi) or a rest
// between efforts (recupero 90"). The mark was passed over unsaid.
// Elsewhere it is an inch's (read_inch_mark).
// So is a race's gap after its word (distacco di 20", ritardo 8"), after
// a finisher's place and a (chiude 2° a 3"), or after
// a rider's name and a (Rossi primo, Bianchi a 15"), a name written with
// its capital after a word or a comma, not the sentence's first word
// (Televisore a 32" is the inch's).
bool race_gap(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& w_beg, const PtrVar& w_end) {
  if (r.in_set(u.gap_words, u.inp, w_beg, w_end)) return true;
  if (!r.in_set(u.gap_links, u.inp, w_beg, w_end)) return false;
  const PtrVar n_beg = r.ptr_local(), n_end = r.ptr_local();
  if (!r.call(u.previous, n_beg, n_end, w_beg)) return false;
  if (r.in_set(u.gap_words, u.inp, n_beg, n_end) || r.in_set(u.gap_places, u.inp, n_beg, n_end)) return true;
  const uint32_t first = char_after(r, u.inp, n_beg.get());
  if (first == 0 || !r.token_is(first, u.upper)) return false;
  uint32_t p = n_beg.get();
  for (uint32_t c = char_before(r, u.inp, p); c != 0 && r.token_is(c, u.blank); c = char_before(r, u.inp, p))
    p = before(c);
  const uint32_t c = char_before(r, u.inp, p);
  return c != 0 && (r.token_is(c, u.letter) || spells_before(r, u.inp, p, u.comma));
}

// A time with its tenths after in (da 0 a 100 in 8,6", 0-100 km/h in
// 3,2") is the seconds it took, as a clock's minute mark would have
// them: inches were said. A whole number after in (in 55") stays the
// inch's.
void read_seconds_mark(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t digits_end = 0, point_end = 0, decimals_end = 0;
  const int digits = digit_run(r, u, start.get(), &digits_end, 3);
  const bool decimals = digits > 0 && spells(r, u.inp, digits_end, u.point, &point_end) &&
                        digit_run(r, u, point_end, &decimals_end, 3) > 0;
  const uint32_t mark = char_after(r, u.inp, decimals ? decimals_end : digits_end);
  if (digits == 0 || digits > 2 || mark == 0 || !r.token_is(mark, u.double_prime)) return;
  const uint32_t after = char_after(r, u.inp, past(mark));
  if (after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit_type))) return;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (!r.call(u.previous, w_beg, w_end, start)) return;
  uint32_t in_end = 0;
  if (decimals) {
    if (!spells(r, u.inp, w_beg.get(), u.in_word, &in_end) || in_end != w_end.get()) return;
    const PtrVar a = r.ptr_local(decimals_end), b = r.ptr_local(past(mark));
    r.insert(u.seconds, a, b);
    return;
  }
  if (!r.in_set(u.seconds_askers, u.inp, w_beg, w_end) && !race_gap(r, u, w_beg, w_end)) return;
  read_pace_slash(r, u, past(mark));
  const bool one = digits_value(r, u, start.get(), digits) == 1;
  const PtrVar a = r.ptr_local(digits_end), b = r.ptr_local(past(mark));
  r.insert(one ? u.second : u.seconds, a, b);
  // The seconds' zero before their one digit (4h12'08").
  drop_leading_zeros(r, u, start, digits);
}

// The double prime against a number, decimals and all, that no reader
// took for the seconds, with no quotation open, is the inch (un 6",
// display da 6,5": sei virgola cinque pollici; 1": un pollice); it was
// unsaid. A quotation's closing quote (disse "ho 5") is no inch.
void read_inch_mark(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t digits_end = 0, point_end = 0, decimals_end = 0;
  const int digits = digit_run(r, u, start.get(), &digits_end, 5);
  if (digits == 0) return;
  const bool one = digits == 1 && digit_at(r, u, start.get()) == 1;
  const bool decimals = spells(r, u.inp, digits_end, u.point, &point_end) &&
                        digit_run(r, u, point_end, &decimals_end, 3) > 0;
  uint32_t number_end = decimals ? decimals_end : digits_end;
  // A whole number's fraction counts the inches too (un tubo da 1½").
  const uint32_t fraction = decimals ? 0 : char_after(r, u.inp, number_end);
  const bool part = fraction != 0 && r.token_is(fraction, u.fraction_type);
  if (part) number_end = past(fraction);
  const uint32_t mark = char_after(r, u.inp, number_end);
  if (mark == 0 || !r.token_is(mark, u.double_prime)) return;
  const uint32_t after = char_after(r, u.inp, past(mark));
  if (after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit_type))) return;
  if (!lang_common::text::inch_quote_at(r, u.inp, u.inch_mark, u.spacer_blank, true, number_end)) return;
  const PtrVar a = r.ptr_local(number_end), b = r.ptr_local(past(mark));
  r.insert(one && !decimals && !part ? u.inch : u.inches, a, b);
}

// A unit word the reading opens with is a number whatever it spells: the
// word built over it is marked so from the start, as the template gives
// the token's first word its values, and sei read from a 6 is never
// taken for the verb its letters spell (the number-word splitter leaves
// a sei written out unmarked, since text means the verb as often). The
// template reaches the first word only: a sei further on in the reading
// (un milione sei) is told by its handler, from the input token it
// shares with the word before it.
void mark_opening_unit(rvm::Rule& r, const ItalDigitsUses& u, uint32_t start) {
  for (const rvm::use::Text& unit : u.units) {
    uint32_t word_end = 0;
    if (!spells(r, u.inp, start, unit, &word_end)) continue;
    const uint32_t next = char_after(r, u.inp, word_end);
    if (next != 0 && r.token_is(next, u.letter)) continue;
    u.template_category.set(r, u.nounadj.value);
    u.template_subcat.set(r, u.num.value);
    return;
  }
}

// After a telephone's word (tel. 02 1234567, cell. 333 1234567), or where
// an area code (two to four digits, the first a zero) has a group of four
// digits or more set apart after it (al n. 02 8765432), the digits are a
// number to dial, not an amount: each is read by its name, and so are the
// groups after them, which would read as a million. A shorter group after
// a zero's number (codice 012 345) is left to the readers after this one.
// end comes back after the last group.
bool read_phone_number(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start, const PtrVar& end) {
  uint32_t prefix_end = 0;
  const int prefix = digit_at(r, u, start.get()) == 0 ? digit_run(r, u, start.get(), &prefix_end) : 0;
  const uint32_t group = prefix >= 2 && prefix <= 4 ? past_blank_run(r, u, prefix_end) : 0;
  const bool dialled = group != 0 && group != prefix_end && digit_run(r, u, group, nullptr) >= 4;
  // After the word for a number a mobile's prefix (al n. 333 1234567) is
  // one too, any group of two to four digits before six or more.
  uint32_t lead_end = 0;
  const int lead = digit_run(r, u, start.get(), &lead_end);
  const uint32_t rest = lead >= 2 && lead <= 4 ? past_blank_run(r, u, lead_end) : 0;
  const bool grouped = rest != 0 && rest != lead_end && digit_run(r, u, rest, nullptr) >= 6;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  const bool marked = r.call(u.previous, w_beg, w_end, start) &&
                      (r.in_set(u.phone_words, u.inp, w_beg, w_end) ||
                       (grouped && r.in_set(u.code_markers, u.inp, w_beg, w_end)));
  if (!dialled && !marked) return false;
  const int16_t kind = u.tok_type.get(r);
  const PtrVar from = r.ptr_local(start.get()), to = r.ptr_local();
  for (int n = 0; n < lang_common::text::kMaxInputRun; ++n) {
    uint32_t x = 0;
    if (digit_run(r, u, from.get(), &x) == 0) break;
    to.set(r, x);
    r.call(u.single_chars, from, to);
    end.set(r, to.get());
    const uint32_t next = past_blank_run(r, u, to.get());
    if (!is_digit_at(r, u, next)) break;
    from.set(r, next);
  }
  u.tok_type.set(r, kind);
  return true;
}

// A round million or billion counts the noun after it through di (un
// milione di gradi, due miliardi di persone), which the readers left out
// (un milione gradi). A word that is counted by no number (e, di, per,
// circa) takes none, nor does a number that goes on (un milione
// duecentomila abitanti).
void of_after_magnitude(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& end) {
  if (!itit61::amounts::ends_in_magnitude(r, u, end.get())) return;
  uint32_t next = end.get(), blanks = 0;
  for (uint32_t c = char_after(r, u.inp, next); c != 0 && r.token_is(c, u.blank); c = char_after(r, u.inp, next))
    next = past(c), ++blanks;
  const uint32_t follower = char_after(r, u.inp, next);
  if (blanks == 0 || follower == 0 || !r.token_is(follower, u.letter) || letters_in_set(r, u, u.uncounted, next))
    return;
  r.insert_before(u.of, end);
}

// Six digits or more are a code where their context says so (below).
constexpr int kCodeDigits = 6;

// The blank is one the tokenizer put between letters and digits written
// together (A1, RSSMRA85), which the input's count never marked: one the
// writer put there is marked, though not always at the blank itself: of a
// run of blanks (ho  1 casa, and admission writes a rating's words between
// blanks of its own) the first goes and the count's mark stands among the
// marks just left of the one kept, where the one after it was taken for
// a code's (uno casa, a uno stella). No character (the text's start) is
// no blank: its position is asked only of a character there.
template <class U>
bool split_by_tokenizer(rvm::Rule& r, const U& u, uint32_t blank) {
  if (blank == 0 || !r.token_is(blank, u.blank)) return false;
  const PtrVar split = r.ptr_local(before(blank));
  return !(r.scan(split, u.inp, rvm::leftwards, rvm::unfenced) && r.scan_to_boundary(u.char_count_only));
}

// Digits written between letters, a capital after them, are a code's (a
// tax code, RSSMRA85T10A562S; a number plate, AB123CD): each is read by
// its name, as the letters around them are, where they read as amounts
// (cinquecentosessantadue). The letters before were split from the digits
// by a blank of the tokenizer's, which the input's count never marked
// (a blank the writer put there is marked: ho 12GB); a number with no
// capital after it (RAI3, F35) is left to the readers.
bool between_letters(rvm::Rule& r, const ItalDigitsUses& u, uint32_t start) {
  const uint32_t blank = char_before(r, u.inp, start);
  uint32_t digits_end = 0;
  if (blank == 0 || !r.token_is(blank, u.blank) || digit_run(r, u, start, &digits_end) == 0) return false;
  const uint32_t letter = char_before(r, u.inp, before(blank)), after = char_after(r, u.inp, digits_end);
  if (letter == 0 || !r.token_is(letter, u.letter)) return false;
  // The x two numbers are joined by, read already (a tyre's 700x25C: per),
  // is no code's letter: the number after it is counted (it was due
  // cinque).
  if (spells_before(r, u.inp, start, u.joiner_words)) return false;
  const bool capital_after = after != 0 && r.token_is(after, u.letter) && r.token_is(after, u.upper);
  const bool token_ends = after == 0 || (!r.token_is(after, u.letter) && !r.token_is(after, u.digit_type));
  if (!capital_after && !token_ends) return false;
  if (!split_by_tokenizer(r, u, blank)) return false;
  // The letters before were split from what was written before them too:
  // from more letters spelled by their names (AB, a bi) or from digits
  // (T10A). A model's one letter after a blank (X200S) keeps its number.
  uint32_t p = before(blank);
  for (uint32_t c = char_before(r, u.inp, p), n = 0; c != 0 && r.token_is(c, u.letter) && n < 64;
       c = char_before(r, u.inp, p), ++n)
    p = before(c);
  if (!split_by_tokenizer(r, u, char_before(r, u.inp, p))) return false;
  // Digits that end the token are a code's too, six or more of them, after
  // letters split from what was written before them (a parcel's
  // 1Z999AA10123456784: it read ten billion and more); a word's number
  // (RAI3, l'F35) has its letters written apart, and a short number after
  // split letters (3x100, 12GB500) is counted.
  return capital_after || digit_run(r, u, start, nullptr, kCodeDigits + 24) >= kCodeDigits;
}

// Six digits or more after the word for a number (polizza n. 123456789,
// numero 004512) are a code, which is said digit by digit, as it is
// dictated to be written down: read as an amount it was a count of
// millions. Shorter numbers (n. 12) are counted.
// So are the digits that end a code of letters and digits after it (lotto
// n. 4B7721: settemila settecentoventuno was read): back over the parts
// the tokenizer split from them, the nearest a capital's name (a slash's
// name, barra obliqua, is none), the word before the code's first part.
bool code_after_marker(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t digits_end = 0;
  const int digits = digit_run(r, u, start.get(), &digits_end, kCodeDigits + 24);
  uint32_t first = start.get();
  for (int parts = 0; parts < 16; ++parts) {
    const uint32_t split = char_before(r, u.inp, first);
    if (!split_by_tokenizer(r, u, split)) break;
    uint32_t p = before(split);
    int letters = 0;
    for (uint32_t c = char_before(r, u.inp, p); c != 0 && r.token_is(c, u.letter) && letters < 64;
         c = char_before(r, u.inp, p), ++letters)
      p = before(c);
    const PtrVar name = r.ptr_local(p), name_end = r.ptr_local(before(split));
    if (letters == 0 || (parts == 0 && !r.in_set(u.code_letter_names, u.inp, name, name_end))) break;
    first = p;
  }
  if (digits < (first == start.get() ? kCodeDigits : 2)) return false;
  const PtrVar code = r.ptr_local(first), w_beg = r.ptr_local(), w_end = r.ptr_local();
  return r.call(u.previous, w_beg, w_end, code) && r.in_set(u.code_markers, u.inp, w_beg, w_end);
}

// A fraction written alone, a digit over a digit (1/4 di tazza, 3/4 del
// totale), is read as the fraction after a whole number is (un quarto,
// tre quarti), where the slash was named (uno barra obliqua quattro):
// the fraction reader is handed the token's start as the whole number's
// end. After an article or an articled preposition (il 3/4, dal 5/6) it
// may be a day and its month, and is left.
bool lone_fraction(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start, const PtrVar& end) {
  uint32_t numerator_end = 0, denominator_end = 0;
  if (digit_run(r, u, start.get(), &numerator_end, 2) != 1) return false;
  const uint32_t slash = char_after(r, u.inp, numerator_end);
  if (slash == 0 || !r.token_is(slash, u.slash) || digit_run(r, u, past(slash), &denominator_end, 2) != 1)
    return false;
  const uint32_t before_start = char_before(r, u.inp, start.get());
  if (before_start != 0 && (r.token_is(before_start, u.digit_type) || r.token_is(before_start, u.letter))) return false;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (r.call(u.previous, w_beg, w_end, start) && r.in_set(u.ordinal_askers, u.inp, w_beg, w_end)) return false;
  // A half before the word it halves agrees with it, as ½ does (1/2
  // tazza: mezza tazza), where un mezzo was said.
  if (digits_value(r, u, start.get(), 1) == 1 && digits_value(r, u, past(slash), 1) == 2) {
    if (const rvm::use::Text* half = itit61::amounts::half_before_word(r, u, denominator_end)) {
      const PtrVar a = r.ptr_local(start.get()), b = r.ptr_local(denominator_end);
      r.insert(*half, a, b);
      end.set(r, b.get());
      return true;
    }
  }
  const PtrVar from = r.ptr_local(start.get()), to = r.ptr_local(start.get());
  if (!r.call(u.fraction, from, to)) return false;
  end.set(r, to.get());
  return true;
}

// Four digits after an airline's letters after the flight's word (il
// volo FR 8821, volo AZ 1234) are its number, said in two pairs as it is
// announced (ottantotto ventuno; a pair's leading zero is said, 88 03:
// ottantotto zero tre): read as an amount it was a count of thousands. A
// blank goes between the pairs, and each is read as a number of its own.
void read_flight_number(rvm::Rule& r, const ItalDigitsUses& u, const PtrVar& start) {
  uint32_t digits_end = 0;
  if (digit_run(r, u, start.get(), &digits_end, 5) != 4) return;
  // No letter after them, nor decimals or a further group.
  uint32_t mark_end = 0;
  const uint32_t next = char_after(r, u.inp, digits_end);
  if ((next != 0 && r.token_is(next, u.letter)) ||
      ((spells(r, u.inp, digits_end, u.point, &mark_end) || spells(r, u.inp, digits_end, u.group, &mark_end)) &&
       is_digit_at(r, u, mark_end)))
    return;
  // The airline's letters, spelled already: the last letter's name right
  // before the blanks, then the flight's word a word or two before.
  uint32_t name_end = start.get();
  for (uint32_t c = char_before(r, u.inp, name_end); c != 0 && r.token_is(c, u.blank);
       c = char_before(r, u.inp, name_end))
    name_end = before(c);
  uint32_t name_beg = name_end;
  int letters = 0;
  for (uint32_t c = char_before(r, u.inp, name_beg); c != 0 && r.token_is(c, u.letter) && letters < 8;
       c = char_before(r, u.inp, name_beg), ++letters)
    name_beg = before(c);
  const PtrVar name = r.ptr_local(name_beg), name_stop = r.ptr_local(name_end);
  if (name_end == start.get() || letters == 0 || !r.in_set(u.code_letter_names, u.inp, name, name_stop)) return;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local(), at = r.ptr_local(name_beg);
  bool flight = false;
  for (int k = 0; k < 3 && !flight; ++k) {
    if (!r.call(u.previous, w_beg, w_end, at)) return;
    at.set(r, w_beg.get());
    flight = r.in_set(u.flight_words, u.inp, w_beg, w_end);
  }
  if (!flight) return;
  const PtrVar middle = r.ptr_local(advance(r, u.inp, start.get(), 2));
  r.insert_before(u.spacer_blank, middle);
}

bool convert_ital_digits_to_words(rvm::Rule& r, const ItalDigitsUses& u, PtrVar start, PtrVar end) {
  // A hexadecimal code is spelled before the x between numbers is read as
  // a size's per (0x1F was zero per uno effe).
  const lang_common::text::HexCode hex{u.inp, u.digit_type, u.digit[0], u.hex_mark, u.hex_letters, u.end_of_word};
  if (const uint32_t hex_end = lang_common::text::hexadecimal_end(r, hex, start.get())) {
    end.set(r, hex_end);
    const int16_t kind = u.tok_type.get(r);
    r.call(u.alphanum, start, end);
    u.tok_type.set(r, kind);
    return true;
  }
  if (read_phone_number(r, u, start, end)) return true;
  if (const lang_common::text::numbers::TrunkZeroBrackets trunk_zero{u.open_bracket, u.close_bracket};
      lang_common::text::numbers::dialled_after_country_plus(r, u, start.get(), u.country_plus,
                                                             lang_common::text::numbers::kLongDialledGroup,
                                                             &trunk_zero)) {
    const int16_t kind = u.tok_type.get(r);
    lang_common::text::numbers::spell_dialled_groups(r, u, u.single_chars, start, end, &trunk_zero);
    u.tok_type.set(r, kind);
    return true;
  }
  if (const int16_t kind = u.tok_type.get(r);
      (lang_common::text::numbers::spell_isbn_groups(r, u, u.single_chars, u.isbn_spelled, u.isbn_check, u.letter,
                                                     start, end) ||
       lang_common::text::numbers::spell_isbn_groups(r, u, u.single_chars, u.issn_spelled, u.isbn_check, u.letter,
                                                     start, end))) {
    u.tok_type.set(r, kind);
    return true;
  }
  const rvm::IntVar currency = r.int_local(0), option = r.int_local(0);
  if (r.call(u.money, start, end, currency, option) || r.call(u.date, start, end)) {
    mark_opening_unit(r, u, start.get());
    return true;
  }
  // Thousands set apart by a blank (650 000) are one number to the
  // readers after money and dates.
  r.call(u.join_groups, start);
  if (read_network_address(r, u, start, end)) return true;
  read_flight_number(r, u, start);
  read_zero_before_time_letter(r, u, start);
  read_hour_mark(r, u, start);
  read_minutes_before_unit(r, u, start);
  read_race_time(r, u, start);
  // A score's or a goal count's colon after its word (reti 52:18, ha vinto
  // 3:1) is a, as its hyphen is, where due punti was said or a clock read.
  lang_common::text::numbers::join_scale_ratio(
      r, u, start.get(), {u.clock_colon, nullptr, u.score_before, u.hour_askers, u.score_to, true});
  if (read_clock_time(r, u, start, end)) return true;
  read_rating_slash(r, u, start);
  read_per_day(r, u, start);
  read_score_hyphen(r, u, start);
  read_caret_ordinal(r, u, start);
  read_degree_sign(r, u, start);
  read_minute_prime(r, u, start);
  read_race_seconds(r, u, start);
  read_seconds_mark(r, u, start);
  read_inch_mark(r, u, start);
  if (lone_fraction(r, u, start, end)) {
    mark_opening_unit(r, u, start.get());
    return true;
  }
  const uint32_t first = char_after(r, u.inp, start.get());
  if (first != 0 &&
      (digit_value(r, u, first) == 0 || between_letters(r, u, start.get()) || code_after_marker(r, u, start))) {
    // A leading zero: the digits are read one by one (007). The token
    // stays a number, which a unit after it counts: 0,5 h is zero
    // virgola cinque ore (the h was read as its letter's name).
    uint32_t x = 0;
    digit_run(r, u, past(first), &x);
    end.set(r, x);
    const int16_t kind = u.tok_type.get(r);
    r.call(u.single_chars, start, end);
    u.tok_type.set(r, kind);
  } else {
    r.call(u.cardinal, start, end);
    of_after_magnitude(r, u, end);
  }
  if (u.num_kind.get(r) != u.kind_ordinal.get(r) && !r.call(u.ordinal, end, end) &&
      !r.call(u.point_digits, end, end))
    r.call(u.fraction, end, end);
  // Two numbers joined by the x alone (20x30, 4X4) are a size, read per;
  // split off, the x was read as its letter.
  lang_common::text::numbers::join_numbers(r, u, end);
  mark_opening_unit(r, u, start.get());
  return true;
}

// ---------------------------------------------------------------------------
// One digit, ten to nineteen, two digits.

constexpr char kOrdinalStems[] =
    "ordinals.prim ordinals.second ordinals.terz ordinals.quart ordinals.quint ordinals.sest ordinals.settim "
    "ordinals.ottav ordinals.non";

#define SINGLE_USES(X)                                    \
  ITAL_DIGIT_USES(X)                                      \
  X(Short, num_digits, "num_digits")                      \
  X(Texts, stems, kOrdinalStems)                          \
  X(Texts, units, kUnitWords)                             \
  X(Rule, ordinal_test, "test_for_ital_ordinal")          \
  X(Rule, ordinal_gender, "add_ital_gender_to_ordinal")   \
  X(Rule, one, "insert_ital_number_one")
RVM_USES(SingleUses, SINGLE_USES);

// A digit alone; before an ordinal ending, when the whole number is this
// digit, its ordinal stem, the ending's gender following it. The lists
// are read by place: stems from D1, unit words from D2.
bool convert_ital_single_digit(rvm::Rule& r, const SingleUses& u, PtrVar start, PtrVar end) {
  const int k = digit_at(r, u, start.get());
  if (u.num_digits.get(r) == 1) {
    const PtrVar ordinal_end = r.ptr_local();
    if (r.call(u.ordinal_test, end, ordinal_end)) {
      if (k >= 1) r.insert(u.stems[k - 1], start, end);
      r.call(u.ordinal_gender, end, ordinal_end);
      end.set(r, ordinal_end.get());
      return true;
    }
  }
  if (k == 1) r.call(u.one, start, end);
  else if (k >= 2) r.insert(u.units[k - 2], start, end);
  return true;
}

constexpr char kTeenWords[] =
    "numbers.undici numbers.dodici numbers.tredici numbers.quattordici numbers.quindici numbers.sedici "
    "numbers.diciassette numbers.diciotto numbers.diciannove";

#define TEENS_USES(X)                                     \
  ITAL_DIGIT_USES(X)                                      \
  X(Ptr, proclitic_end, "proclitic_end")                  \
  X(Texts, teens, kTeenWords)                             \
  X(Text, ten, "numbers.dieci")                           \
  X(Text, ten_stem, "ordinals.decim")                     \
  X(Rule, ordinal_test, "test_for_ital_ordinal")          \
  X(Rule, ordinal_gender, "add_ital_gender_to_ordinal")   \
  X(Rule, space, "insert_space")
RVM_USES(TeensUses, TEENS_USES);

// Ten to nineteen; the units digit is the one just before end. Ten
// before an ordinal ending is its stem (decimo), whatever the number's
// length. The gender's ending then belongs to the number, as after a
// single digit: the end moves past it, so that whatever the callers put
// after the number (a space, the next word) does not cut decim from its
// ending.
bool convert_ital_teens(rvm::Rule& r, const TeensUses& u, PtrVar start, PtrVar end) {
  const int k = digit_value(r, u, char_before(r, u.inp, end.get()));
  if (k == 0) {
    const PtrVar ordinal_end = r.ptr_local();
    const bool ordinal = r.call(u.ordinal_test, end, ordinal_end) && r.insert(u.ten_stem, start, end);
    if (ordinal) {
      r.call(u.ordinal_gender, end, ordinal_end);
      end.set(r, ordinal_end.get());
    } else if (!r.insert(u.ten, start, end)) {
      return false;
    }
  } else if (k >= 1) {
    r.insert(u.teens[k - 1], start, end);
  }
  // After an elided proclitic (l'11) the number joins it.
  const uint32_t proclitic = u.proclitic_end.get(r);
  if (proclitic == 0 || !r.same(start, u.proclitic_end)) r.call(u.space, start);
  return true;
}

constexpr char kTensWords[] =
    "numbers.venti numbers.trenta numbers.quaranta numbers.cinquanta numbers.sessanta numbers.settanta "
    "numbers.ottanta numbers.novanta";

// Tre that ends a compound keeps its plain form only inside a number
// that goes on: more digits of its own group after it (ventitremila),
// never before a million's or a billion's word; at the number's end it is
// the closing tré, stressed.
template <class U>
bool three_goes_on(rvm::Rule& r, const U& u, PtrVar end) {
  if (u.num_digits.get(r) >= 7) return false;
  const uint32_t next = char_after(r, u.inp, end.get());
  uint32_t after_group = 0;
  return (next != 0 && r.token_is(next, u.digit_type)) ||
         (spells(r, u.inp, end.get(), u.group, &after_group) && is_digit_at(r, u, after_group));
}

#define DOUBLE_USES(X)                                    \
  ITAL_DIGIT_USES(X)                                      \
  X(Text, group, "numbers.group_separator")               \
  X(Short, num_digits, "num_digits")                      \
  X(Texts, tens, kTensWords)                              \
  X(Text, compound_one, "numbers.compound_one")           \
  X(Text, three, "numbers.tre")                           \
  X(Text, three_closing, "numbers.tre_closing")           \
  X(Text, eight, "numbers.otto")                          \
  X(Rule, single, "convert_ital_single_digit")            \
  X(Rule, teens, "convert_ital_teens")                    \
  X(Rule, drop_vowel, "delete_stem_final_vowel")
RVM_USES(DoubleUses, DOUBLE_USES);

// Two digits: the tens word and the units joined into one word.
bool convert_ital_double(rvm::Rule& r, const DoubleUses& u, PtrVar start, PtrVar end) {
  const uint32_t first = char_after(r, u.inp, start.get());
  if (first == 0) return true;
  const int tens = digit_value(r, u, first);
  const PtrVar mid = r.ptr_local(past(first));
  if (tens == 0) {
    r.call(u.single, mid, end);
    return true;
  }
  if (tens == 1) {
    r.call(u.teens, start, end);
    return true;
  }
  if (tens >= 2) r.insert(u.tens[tens - 2], start, mid);
  switch (digit_at(r, u, mid.get())) {
    case 0:
      break;
    case 1:
      r.call(u.drop_vowel, mid);
      r.insert(u.compound_one, mid, end);
      break;
    case 3:
      r.insert(three_goes_on(r, u, end) ? u.three : u.three_closing, mid, end);
      break;
    case 8:
      r.call(u.drop_vowel, mid);
      r.insert(u.eight, mid, end);
      break;
    default:
      r.call(u.single, mid, end);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Hundreds.

#define HUNDREDS_USES(X)                                  \
  ITAL_DIGIT_USES(X)                                      \
  X(Text, silent_group, "numbers.silent_group")           \
  X(Text, silent_pair, "numbers.silent_pair")             \
  X(Text, hundred, "numbers.cento")                       \
  X(Text, hundreds_suffix, "numbers.hundreds_suffix")     \
  X(Text, group, "numbers.group_separator")               \
  X(Short, num_digits, "num_digits")                      \
  X(Text, three, "numbers.tre")                           \
  X(Text, three_closing, "numbers.tre_closing")           \
  X(Rule, single, "convert_ital_single_digit")            \
  X(Rule, two, "convert_ital_double")                     \
  X(Rule, drop, "delete_inp_from_left")                   \
  X(Rule, space, "insert_space")
RVM_USES(HundredsUses, HUNDREDS_USES);

// Three digits: cento for a hundreds one, the digit's word and cento
// for the others (duecento); a group of three zeros says nothing and a
// pair of zeros after the hundreds nothing more.
bool convert_ital_hundreds(rvm::Rule& r, const HundredsUses& u, PtrVar start, PtrVar end) {
  if (spells(r, u.inp, start.get(), u.silent_group, nullptr)) return true;
  const uint32_t first = char_after(r, u.inp, start.get());
  if (first == 0) return true;
  const int k = digit_value(r, u, first);
  const PtrVar mid = r.ptr_local(past(first));
  if (k >= 1 && !(k == 1 && r.insert(u.hundred, start, mid))) {
    r.call(u.single, start, mid);
    if (!insert_at(r, u.hundreds_suffix, mid)) return false;
  }
  if (!spells(r, u.inp, mid.get(), u.silent_pair, nullptr)) {
    const uint32_t tens = char_after(r, u.inp, mid.get());
    if (tens != 0 && digit_value(r, u, tens) == 0) {
      const PtrVar last = r.ptr_local(past(tens));
      r.call(u.drop, mid, last);
      // After a hundreds word a three is the end of one compound word
      // (centotré, stressed on its last syllable), as after a tens word;
      // read alone it would be the lone digit's tre.
      if (k >= 1 && digit_at(r, u, last.get()) == 3)
        r.insert(three_goes_on(r, u, end) ? u.three : u.three_closing, last, end);
      else
        r.call(u.single, last, end);
    } else {
      r.call(u.two, mid, end);
    }
  }
  r.call(u.space, start);
  return true;
}

// ---------------------------------------------------------------------------
// The number one.

#define ONE_USES(X)                                        \
  X(Stream, inp, "inp")                                    \
  X(Value, letter, "inp.character_type=letter")            \
  X(Value, blank, "inp.name= ")                            \
  X(Short, num_digits, "num_digits")                       \
  X(Short, prev_tok_type, "prev_tok_type")                 \
  X(Short, tok_slash, "tok_slash")                         \
  X(TokenField, template_reproc, "word_template.reproc")   \
  X(Value, gendr, "word.reproc=gendr")                     \
  X(Text, plain, "numbers.plain_one")                      \
  X(Text, compound, "numbers.compound_one")                \
  X(Text, short_one, "numbers.short_one")                  \
  X(Text, context, "numbers.context_one")                  \
  X(Text, previous_word, "numbers.one_after_word")         \
  X(Text, spacer, "numbers.spacer")                        \
  X(Set, context_nouns, "numbers.after_number")        \
  X(Set, months, "numbers.months")                         \
  X(Text, first_of_month, "numbers.first_of_month")        \
  X(Set, months_short, "numbers.months_short")             \
  X(Value, period, "inp.name=.")                           \
  X(Text, days_to, "numbers.days_to")                      \
  X(Value, digit, "inp.character_type=digit")              \
  X(Value, upper, "inp.letcase=upper")                     \
  X(Dictionary, abbreviations, "abbreviations")            \
  X(Action, a_ampere, "abbreviations:ampere")              \
  X(Set, labels, "numbers.one_labels")                     \
  X(Streams, char_count_only, "numbers.char_count_stream") \
  X(Text, plus_word, "char.plus")                          \
  X(Text, minus_word, "char.minus")                        \
  X(Set, code_letter_names, "numbers.code_letter_names")   \
  X(Set, code_digit_words, "numbers.code_digit_words")     \
  X(Rule, previous, "find_previous_word")
RVM_USES(OneUses, ONE_USES);

// The D1 digit between start and end as one of the forms of one: plain
// (uno) where it is counted, compound after a letter, short (un) before a
// million's word, the context form after a given word and before the
// measure words of set 17, and the first day's ordinal before a month's
// name (the context one read "il un febbraio"); otherwise short, its
// word marked for the gender the phrase gives it. A form that cannot be
// written lets the next case try.
bool insert_ital_number_one(rvm::Rule& r, const OneUses& u, PtrVar start, PtrVar end) {
  const int16_t n = u.num_digits.get(r);
  auto put = [&](const rvm::use::Text& t) { return r.insert(t, start, end); };
  if (n == 0 && put(u.plain)) return true;
  const uint32_t before_one = char_before(r, u.inp, start.get());
  if (before_one != 0 && r.token_is(before_one, u.letter) && char_before(r, u.inp, before(before_one)) != 0 &&
      put(u.compound))
    return true;
  if ((n == 7 || n == 9) && put(u.short_one)) return true;
  if (n >= 2 && put(u.plain)) return true;
  if (n == 1) {
    const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
    uint32_t spelled_end = 0;
    if (r.call(u.previous, word_start, word_end, start) &&
        spells(r, u.inp, word_start.get(), u.previous_word, &spelled_end) &&
        r.next_token(spelled_end, u.inp) == r.next_token(word_end.get(), u.inp) && put(u.context))
      return true;
  }
  const uint32_t next = char_after(r, u.inp, end.get());
  // A month's name, or its short form with its period (il 1 ott.); after
  // a span's second day the short form needs no period (dal 1 al 5 nov.),
  // which the input may not have brought in yet that far ahead.
  const auto month = [&](const PtrVar& from, const PtrVar& to, bool period_needed) {
    if (r.in_set(u.months, u.inp, from, to)) return true;
    const uint32_t after_month = char_after(r, u.inp, to.get());
    return (!period_needed || (after_month != 0 && r.token_is(after_month, u.period))) &&
           r.in_set(u.months_short, u.inp, from, to);
  };
  uint32_t noun_start = 0;
  if (spells(r, u.inp, end.get(), u.spacer, &noun_start)) {
    // The letters after the spacer, the whole run first, then ever
    // shorter ones.
    uint32_t ends[64];
    int count = 0;
    for (uint32_t p = noun_start, c; count < 64 && (c = char_after(r, u.inp, p)) != 0 && r.token_is(c, u.letter);) {
      p = past(c);
      ends[count++] = p;
    }
    const PtrVar from = r.ptr_local(noun_start), to = r.ptr_local();
    for (int k = count - 1; k >= 0; --k) {
      to.set(r, ends[k]);
      // The month is the whole word (not maggio of maggiorenne).
      if (k == count - 1 && month(from, to, true) && put(u.first_of_month)) return true;
      if (r.in_set(u.context_nouns, u.inp, from, to)) {
        if (put(u.context)) return true;
        break;
      }
    }
    // The first day of a span of days before their month (dal 1 al 5
    // maggio) is the first's ordinal too: it was uno.
    uint32_t to_end = 0, day = 0, month_beg = 0;
    if (count > 0 && spells(r, u.inp, noun_start, u.days_to, &to_end) && to_end == ends[count - 1] &&
        spells(r, u.inp, to_end, u.spacer, &day)) {
      uint32_t p = day;
      int digits = 0;
      for (uint32_t c; digits < 3 && (c = char_after(r, u.inp, p)) != 0 && r.token_is(c, u.digit); ++digits)
        p = past(c);
      if (digits >= 1 && digits <= 2 && spells(r, u.inp, p, u.spacer, &month_beg)) {
        uint32_t month_end = month_beg;
        for (uint32_t c; (c = char_after(r, u.inp, month_end)) != 0 && r.token_is(c, u.letter);) month_end = past(c);
        from.set(r, month_beg);
        to.set(r, month_end);
        if (month_end != month_beg && month(from, to, false) && put(u.first_of_month)) return true;
      }
    }
  }
  if (next != 0 && !r.token_is(next, u.blank) && !r.token_is(next, u.letter) &&
      char_after(r, u.inp, past(next)) != 0 && put(u.plain))
    return true;
  if (u.prev_tok_type.get(r) == u.tok_slash.get(r) && put(u.plain)) return true;
  // A lone capital glued after it that no abbreviation reads (1Z, 1B,
  // 1Z999AA...) is a code's or a class's letter, said by its name: the
  // one is plain there. Left short, it agreed with the letter's name as
  // with a noun (una zeta, un bi); a unit's letter (1W, un watt) keeps the
  // short one. The ampere's A is read only set apart from its number.
  // Between the one and further digits the capital is a code's whatever
  // unit it may name (a diode's 1N4007: un enne was said).
  if (next != 0 && r.token_is(next, u.upper)) {
    const uint32_t after_letter = char_after(r, u.inp, past(next));
    const PtrVar from = r.ptr_local(end.get()), to = r.ptr_local(past(next));
    const int32_t action = r.lookup(u.abbreviations, from, to);
    const bool code = after_letter != 0 && r.token_is(after_letter, u.digit);
    if ((after_letter == 0 || !r.token_is(after_letter, u.letter)) &&
        (code || action < 0 || action == u.a_ampere) && put(u.plain))
      return true;
  }
  // Written against letters before it (A1, F1, T1, RAI1: a road's, a
  // class's, a channel's name), which are read by their names by now, the
  // one is the name's, plain: short, it agreed with the noun after it
  // (autostrada a una chiusa, la effe una).
  // The letters' own word began where the writer put a blank or the text
  // begins: the words a reader puts before a number (minuti 1, e 1 of a
  // clock) stand after blanks of their own, which the count never marked.
  const uint32_t split = char_before(r, u.inp, start.get());
  if (split_by_tokenizer(r, u, split)) {
    uint32_t p = before(split);
    int letters = 0;
    for (uint32_t c = char_before(r, u.inp, p); c != 0 && r.token_is(c, u.letter) && letters < 64;
         c = char_before(r, u.inp, p), ++letters)
      p = before(c);
    const uint32_t gap = char_before(r, u.inp, p);
    const bool written = gap == 0 || (r.token_is(gap, u.blank) && !split_by_tokenizer(r, u, gap));
    // Or they are a capital's name split from a digit's word before it, a
    // code's letter between digits (1A1, 2B1: uno a una chiusa was read);
    // a rating's preposition before its count (a 1 stella) is none.
    // The conjunction e a clock's reader puts between numbers (08:00:01)
    // is no member of the names.
    const PtrVar name = r.ptr_local(p), name_end = r.ptr_local(before(split));
    bool coded = !written && letters > 0 && r.token_is(gap, u.blank) &&
                 r.in_set(u.code_letter_names, u.inp, name, name_end);
    if (coded) {
      uint32_t q = before(gap);
      for (uint32_t c = char_before(r, u.inp, q), n = 0; c != 0 && r.token_is(c, u.letter) && n < 16;
           c = char_before(r, u.inp, q), ++n)
        q = before(c);
      const PtrVar digit_word = r.ptr_local(q), digit_word_end = r.ptr_local(before(gap));
      coded = q != before(gap) && r.in_set(u.code_digit_words, u.inp, digit_word, digit_word_end);
    }
    // A sign's word read before the number (+1 minuto) is no name's.
    uint32_t sign_end = 0;
    bool sign = false;
    for (const rvm::use::Text* t : {&u.plus_word, &u.minus_word})
      sign = sign || (spells(r, u.inp, p, *t, &sign_end) && sign_end == before(split));
    if (letters > 0 && (written || coded) && !sign && put(u.plain)) return true;
  }
  // After a label it numbers (comma 1 lett. a, articolo 1, binario 1)
  // the one is the label's number, plain: short, it agreed with the noun
  // after it (comma una lettera a).
  const PtrVar label = r.ptr_local(), label_end = r.ptr_local();
  if (r.call(u.previous, label, label_end, start) && r.in_set(u.labels, u.inp, label, label_end) && put(u.plain))
    return true;
  if (put(u.short_one)) u.template_reproc.set(r, u.gendr.value);
  return true;
}

// ---------------------------------------------------------------------------
// Small edits the group and ordinal readers share.

#define DROP_VOWEL_USES(X)   \
  X(Stream, inp, "inp")      \
  X(Rule, drop, "delete_inp_from_left")
RVM_USES(DropVowelUses, DROP_VOWEL_USES);

// The character just left of the position goes (venti becomes vent
// before uno), whatever it is.
bool delete_stem_final_vowel(rvm::Rule& r, const DropVowelUses& u, PtrVar at) {
  const uint32_t last = char_before(r, u.inp, at.get());
  if (last == 0) return true;
  const PtrVar from = r.ptr_local(before(last));
  r.call(u.drop, from, at);
  return true;
}

#define MEDIAL_DIGITS_USES(X)                     \
  X(Stream, inp, "inp")                           \
  X(Value, letter, "inp.character_type=letter")   \
  X(Rule, drop, "delete_inp_from_left")
RVM_USES(MedialDigitsUses, MEDIAL_DIGITS_USES);

// The digits and separators a group reader left between its words and
// the position go, so that a suffix word joins the words (duecentomila);
// with no letter before them the first character stays.
bool delete_medial_digits(rvm::Rule& r, const MedialDigitsUses& u, PtrVar at) {
  uint32_t leftmost = char_before(r, u.inp, at.get());
  if (leftmost == 0 || r.token_is(leftmost, u.letter)) return true;
  uint32_t previous = 0;
  for (int guard = 0; guard < 4096; ++guard) {
    previous = char_before(r, u.inp, before(leftmost));
    if (previous == 0 || r.token_is(previous, u.letter)) break;
    leftmost = previous;
  }
  const PtrVar from = r.ptr_local(previous != 0 ? before(leftmost) : past(leftmost));
  if (r.next_token(from.get(), u.inp) != r.next_token(at.get(), u.inp)) r.call(u.drop, from, at);
  return true;
}

#define NUM_INFL_USES(X)                       \
  X(Text, ending_singular, "numbers.agreement_a") \
  X(Text, ending_other, "numbers.agreement_b")    \
  X(Rule, singular, "preceding_ital_sing")
RVM_USES(NumInflUses, NUM_INFL_USES);

// The agreement ending of an abbreviation after a number: its singular
// after one, its plural after any other.
bool add_ital_num_infl(rvm::Rule& r, const NumInflUses& u, PtrVar start, PtrVar end) {
  insert_at(r, r.call(u.singular, start) ? u.ending_singular : u.ending_other, end);
  return true;
}

// ---------------------------------------------------------------------------
// The number words' phones and their stress.

// The number words the phone dictionary knows, each its own action and
// phone string (number_phones.data).
#define ITAL_NUMBER_WORDS(R, X)                                                                                   \
  R(X, zero) R(X, un) R(X, uno) R(X, una) R(X, due) R(X, tre) R(X, tre_closing) R(X, quattro) R(X, cinque)      \
  R(X, sei) R(X, sette) R(X, otto) R(X, nove) R(X, dieci) R(X, undici) R(X, dodici) R(X, tredici)              \
  R(X, quattordici) R(X, quindici) R(X, sedici) R(X, diciassette) R(X, diciotto) R(X, diciannove) R(X, venti)  \
  R(X, vent) R(X, trenta) R(X, trent) R(X, quaranta) R(X, quarant) R(X, cinquanta) R(X, cinquant)              \
  R(X, sessanta) R(X, sessant) R(X, settanta) R(X, settant) R(X, ottanta) R(X, ottant) R(X, novanta)           \
  R(X, novant) R(X, cento) R(X, mille) R(X, mila) R(X, milione) R(X, milioni) R(X, miliardo) R(X, miliardi)    \
  R(X, virgola)
#define ITAL_NUMBER_WORD_ROW(X, w) X(Action, a_##w, "number_phones:" #w) X(Text, p_##w, "number_phones." #w)

#define ITAL_NUMBERS_USES(X)                        \
  X(Dictionary, words, "number_phones")             \
  X(Ptr, actd_beg, "actd_beg")                      \
  X(Ptr, actd_end, "actd_end")                      \
  ITAL_NUMBER_WORDS(ITAL_NUMBER_WORD_ROW, X)
RVM_USES(ItalNumbersUses, ITAL_NUMBERS_USES);

// A number word of the dictionary takes its phones: each entry's action
// is its phone string, which replaces the phones of the span.
bool ital_numbers(rvm::Rule& r, const ItalNumbersUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.words, start, end);
  if (action < 0) return false;
  const rvm::use::Text* phones = nullptr;
#define ITAL_NUMBER_WORD_CASE(X, w) \
  if (action == u.a_##w) phones = &u.p_##w;
  ITAL_NUMBER_WORDS(ITAL_NUMBER_WORD_CASE, X)
#undef ITAL_NUMBER_WORD_CASE
  if (phones == nullptr) return false;
  u.actd_beg.set(r, start.get());
  u.actd_end.set(r, end.get());
  return r.insert(*phones, u.actd_beg, u.actd_end);
}

#define NUMBER_STRESS_USES(X)                  \
  X(Stream, syllable, "syllable")              \
  X(Field, stress, "syllable.name")            \
  X(Ptr, word_beg, "curr_word_beg")            \
  X(Ptr, word_end, "curr_word_end")            \
  X(Short, num_sylls, "num_sylls")
RVM_USES(NumberStressUses, NUMBER_STRESS_USES);

// A number word made of several keeps only its last primary stress
// (duecentoventi): every primary stress left of it is taken away.
bool number_stress(rvm::Rule& r, const NumberStressUses& u) {
  u.num_sylls.set(r, int16_t{0});
  const uint32_t first = u.word_beg.get(r), last = u.word_end.get(r);
  if (first == 0 || last == 0) return true;
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  uint32_t x = r.context(last, u.syllable, rvm::leftwards);
  const uint32_t stop = r.context(first, u.syllable);
  for (int guard = 0; x != 0 && x != stop && guard < 4096; ++guard) {
    const uint32_t t = r.step(x, u.syllable, rvm::leftwards);
    if (t == 0) break;
    if (rvm::is_mark(t)) {
      x = t;
      continue;
    }
    if (r.field(t, u.stress) == 1) {
      if (u.num_sylls.get(r) > 0) {
        from.set(r, rvm::tok_left(t));
        to.set(r, rvm::tok_right(t));
        r.mark(u.stress, 0, from, to);
      }
      u.num_sylls.set(r, static_cast<int16_t>(u.num_sylls.get(r) + 1));
    }
    x = rvm::tok_left(t);
  }
  return true;
}

}  // namespace

// A digit of the inp stream as its value; any other token leaves the
// value as it was, and the rule succeeds either way.
int32_t token_to_number(void* instance, uint32_t self, uint32_t token, uint32_t value) {
  if (instance == nullptr || token == 0 || value == 0 || rvmErrorThrown(instance) != 0) return pvv::kRuleFailed;
  ::lang_common::annotations::token_to_number(instance, self, token, value);
  return 0;
}

RVM_SHARED_AS(convert_lang_digits_to_words, (::lang_common::frame::language_hook<ItalLangDigitsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_single_digit, (::lang_common::frame::language_hook<ItalSingleDigitHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_double, (::lang_common::frame::language_hook<ItalDoubleHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_hundreds, (::lang_common::frame::language_hook<ItalHundredsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_thousands, (::lang_common::frame::language_hook<ItalThousandsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_millions, (::lang_common::frame::language_hook<ItalMillionsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_billions, (::lang_common::frame::language_hook<ItalBillionsHookUses, PtrVar, PtrVar>));
// Each reader of a digit token takes its cells in turn: the clock, rating, score and degree readers
// before the number together need more than the eight.
RVM_SHARED_LOCALS(convert_ital_digits_to_words, 64);
RVM_SHARED(convert_ital_single_digit);
RVM_SHARED(convert_ital_teens);
RVM_SHARED(convert_ital_double);
RVM_SHARED(convert_ital_hundreds);
// The context, code and label tests take cells beyond the eight.
RVM_SHARED_LOCALS(insert_ital_number_one, 12);
RVM_SHARED(delete_stem_final_vowel);
RVM_SHARED(delete_medial_digits);
RVM_SHARED(add_ital_num_infl);
RVM_SHARED(ital_numbers);
RVM_SHARED(number_stress);

}  // namespace itit61::numbers
