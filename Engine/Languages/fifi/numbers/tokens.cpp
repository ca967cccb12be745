// The Finnish number token: money, a date, a clock or result time, a
// number with a leading zero (read digit by digit), a written fraction,
// or a plain number with what continues it inside the token: the group
// separators, the decimals after the comma, a second number after a
// hyphen (a range) and a fraction after a blank (a mixed number).
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/hex_code.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/fifi/numbers/numbers.h"
#include "Engine/Languages/fifi/numbers/numbers_chart.h"

namespace fifi::numbers {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using namespace ::lang_common::text::numbers;
using ::lang_common::frame::language_hook;

#define X_FIN_HOOK_digits(X) LANGUAGE_HOOK_USES(X, "finnish_language", "convert_fin_digits_to_words")
RVM_USES(FinDigitsHookUses, X_FIN_HOOK_digits);

#define DIGITS_TO_WORDS_USES(X)                        \
  X(Stream, inp, "inp")                                \
  X(Value, digit_type, "inp.character_type=digit")     \
  X(Short, token_kind, "token_kind")                   \
  X(Short, number_token, "number_token_kind")          \
  X(Rule, lang_digits, "convert_lang_digits_to_words") \
  X(Rule, separate, "separate_tokens")
RVM_USES(DigitsToWordsUses, DIGITS_TO_WORDS_USES);

bool convert_digits_to_words(rvm::Rule& r, const DigitsToWordsUses& u, PtrVar start, PtrVar end) {
  const uint32_t first = char_after(r, u.inp, start.get());
  if (first == 0 || !r.token_is(first, u.digit_type)) return false;
  u.token_kind.set(r, u.number_token.get(r));
  r.call(u.lang_digits, start, end);
  r.call(u.separate, end);
  end.set(r, end.get());
  return true;
}

#define FIN_DIGITS_TO_WORDS_USES(X)                    \
  X(Stream, inp, "inp")                                \
  X(Value, digit_type, "inp.character_type=digit")     \
  X(Value, letter, "inp.character_type=letter")        \
  X(Texts, digit, "numbers.digit0..numbers.digit9")    \
  X(Text, decimal_separator, "numbers.decimal_separator") \
  X(Text, group_blank, "numbers.group_blank")           \
  X(Text, country_plus, "numbers.country_plus")         \
  X(Value, open_bracket, "inp.name=(")                  \
  X(Value, close_bracket, "inp.name=)")                 \
  X(Texts, dictated_after, "numbers.dictated_after1..numbers.dictated_after9") \
  X(Text, isbn_spelled, "numbers.isbn_spelled")         \
  X(Text, isbn_check, "numbers.isbn_check")             \
  X(Text, issn_spelled, "numbers.issn_spelled")         \
  X(Rule, money, "convert_fin_monetary_exp")           \
  X(Rule, date, "convert_fin_date")                    \
  X(Rule, time, "convert_fin_time")                    \
  X(Rule, sports_time, "convert_fin_sports_time")      \
  X(Rule, single_chars, "single_chars")                \
  X(Rule, fraction, "is_fin_fraction")                 \
  X(Rule, join_groups, "join_blank_groups")            \
  X(Short, previous_kind, "previous_token_kind")       \
  X(Short, slash_kind, "slash_token_kind")             \
  X(Short, spelled_kind, "single_char_token_kind")     \
  X(Stream, char_count, "char_count")                  \
  X(Text, blank, "blank")                              \
  X(Rule, digits, "convert_fin_digits")                \
  LANG_HEX_CODE_USES(X, "numbers") \
  X(Rule, end_of_word, "end_of_word")                  \
  X(Rule, alphanum, "spell_out_alphanum")               \
  X(Rule, hyphenated, "get_case_of_hyphenated_num")    \
  X(Text, joining, "numbers.joining")                  \
  X(Text, hyphen, "numbers.joining")                   \
  X(Short, number_case, "number_case")                 \
  X(Short, second_case, "second_number_case")          \
  X(Short, elative, "elative_case")                   \
  X(Text, joiner, "numbers.joiner")                    \
  X(Text, joiner_capital, "numbers.joiner_capital")    \
  X(Text, times_sign, "misc.times_sign")               \
  X(Text, close_round, "sentence.close_a")             \
  X(Text, close_square, "sentence.close_b")            \
  X(Text, joiner_words, "numbers.joiner_words")       \
  X(Text, period, "sentence.stop")                     \
  X(Text, inch_mark, "numbers.inch_mark")              \
  X(Value, fraction_type, "inp.character_type=fraction") \
  X(Text, inches, "numbers.inches")                    \
  X(Text, inch, "numbers.inch")                        \
  X(Text, arc_degrees, "numbers.arc_degrees")          \
  X(Text, arc_degree, "numbers.arc_degree")            \
  X(Text, minute_mark, "numbers.minute_mark")          \
  X(Text, arc_minutes_before, "numbers.arc_minutes_before") \
  X(Text, arc_minute_before, "numbers.arc_minute_before") \
  X(Text, gap_plus, "numbers.gap_plus")                \
  X(Texts, arc_words, "numbers.arc_minutes numbers.arc_minute numbers.arc_minutes_apart numbers.arc_minute_apart " \
                      "numbers.arc_seconds numbers.arc_second numbers.arc_seconds_apart numbers.arc_second_apart") \
  X(Texts, feet_words, "numbers.feet numbers.foot numbers.feet_apart numbers.foot_apart") \
  X(Texts, compass_letters, "numbers.compass_letter1..numbers.compass_letter4") \
  X(Texts, compass_words, "numbers.compass_word1..numbers.compass_word4") \
  X(Text, inch_fraction_slash, "numbers.fraction_slash") \
  X(Text, ending_colon, "number_case.colon")         \
  X(Set, ratio_words, "numbers.ratio_words")           \
  X(Set, gear_words, "numbers.gear_words")             \
  X(Set, score_words, "numbers.score_words")           \
  X(Set, out_of_words, "numbers.out_of_words")         \
  X(Set, out_of_joiners, "numbers.out_of_joiners")     \
  X(Text, out_of_ending, "numbers.out_of_ending")      \
  X(Set, month_year_words, "numbers.month_year_words") \
  X(Texts, month_names, "numbers.month_name1..numbers.month_name12") \
  X(Set, span_units, "numbers.span_units")             \
  X(Text, ratio_ending, "numbers.ratio_ending")        \
  X(Rule, previous_word, "find_previous_word")         \
  X(Rule, one_or_two, "convert_fin_1_or_2_digits")     \
  X(Rule, root_grade_rule, "set_num_root_grade")       \
  X(Short, root_grade, "number_root_grade")            \
  X(Short, ending_grade, "number_ending_grade")        \
  X(Short, nominative, "nominative_case")
RVM_USES(FinDigitsToWordsUses, FIN_DIGITS_TO_WORDS_USES);

// A scale's or a ratio's colon after its word (mittakaava 1:35, suhteessa
// 1:3) parts a number of one or two digits from the one it is measured
// against, which is said in the illative (yksi kolmeenkymmeneenviiteen),
// where the colon was named. The first is read here in the nominative; the
// colon gives way to a blank, and the second, given the written ending
// that asks the illative, is the next token. A gear's teeth after its word
// (eturattaat 50/34, välitys 52/36) are two counts of their own, the slash
// unsaid between them (viisikymmentä kolmekymmentäneljä), where they were
// read as a fraction; the second keeps its own case. A score's colon after
// its word (maalit 52:18, päättyi 2:1) parts two counts the same way, where
// the colon was named. False, changing nothing, elsewhere.
bool read_ratio(rvm::Rule& r, const FinDigitsToWordsUses& u, const PtrVar& start, const PtrVar& end) {
  constexpr int kMostFirstDigits = 2;
  uint32_t first_end = 0, second = 0, second_end = 0;
  const int first = digit_run(r, u, start.get(), &first_end, kMostFirstDigits + 1);
  if (first == 0 || first > kMostFirstDigits) return false;
  const bool gear = !spells(r, u.inp, first_end, u.ending_colon, &second);
  if ((gear && !spells(r, u.inp, first_end, u.inch_fraction_slash, &second)) ||
      digit_run(r, u, second, &second_end) == 0)
    return false;
  // Its thousands set apart by blanks (1:100 000).
  constexpr int kGroupDigits = 3;
  for (uint32_t g = 0, group_end = 0; spells(r, u.inp, second_end, u.group_blank, &g) &&
                                      digit_run(r, u, g, &group_end, kGroupDigits + 1) == kGroupDigits;)
    second_end = group_end;
  const uint32_t after = char_after(r, u.inp, second_end);
  uint32_t decimals = 0;
  const bool decimal = spells(r, u.inp, second_end, u.decimal_separator, &decimals) &&
                       is_digit_at(r, u, decimals);
  if (decimal || (after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit_type) ||
                                 r.token_named(after, u.ending_colon))))
    return false;
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  if (!r.call(u.previous_word, word_start, word_end, start)) return false;
  // What is open of all after its word (rinteitä auki 12/18): the two counts,
  // the second in the elative (kaksitoista kahdeksastatoista), where a
  // fraction was read. Before a noun it is a fraction of it (auki 1/2
  // tuntia).
  // A joining word after it (auki 12/18 ja la 10-16) is no noun.
  uint32_t noun = after;
  while (noun != 0 && r.token_named(noun, u.blank)) noun = char_after(r, u.inp, past(noun));
  bool joiner = false;
  if (gear && noun != 0 && r.token_is(noun, u.letter)) {
    uint32_t word_to = past(noun);
    for (uint32_t c = 0; (c = char_after(r, u.inp, word_to)) != 0 && r.token_is(c, u.letter);) word_to = past(c);
    joiner = in_set_any_case(r, u.out_of_joiners, u.inp, r.ptr_local(before(noun)), r.ptr_local(word_to));
  }
  const bool out_of = gear && (noun == 0 || !r.token_is(noun, u.letter) || joiner) &&
                      in_set_any_case(r, u.out_of_words, u.inp, word_start, word_end);
  const bool score = !gear && in_set_any_case(r, u.score_words, u.inp, word_start, word_end);
  if (!out_of && !score && !in_set_any_case(r, gear ? u.gear_words : u.ratio_words, u.inp, word_start, word_end))
    return false;
  const PtrVar colon = r.ptr_local(first_end), second_start = r.ptr_local(second), ending = r.ptr_local(second_end);
  if (!gear && !score) r.insert_after(u.ratio_ending, ending);
  if (out_of) r.insert_after(u.out_of_ending, ending);
  r.insert(u.blank, colon, second_start);
  u.number_case.set(r, u.nominative.get(r));
  r.call(u.root_grade_rule, u.number_case, u.root_grade, u.ending_grade);
  r.call(u.one_or_two, start, colon);
  end.set(r, colon.get());
  return true;
}

// A month and its year after a word of a term or a date it is valid to
// (parasta ennen 05/2027, voimassa 6/2027, tiliote 1/2027, voimassa 12/27):
// the month's name in place of its number and the slash, the year after it
// the next token (toukokuu kaksituhattakaksikymmentäseitsemän), where the
// slash was named or a fraction read. False, changing nothing, elsewhere.
bool read_month_year(rvm::Rule& r, const FinDigitsToWordsUses& u, const PtrVar& start, const PtrVar& end) {
  constexpr int kMostMonthDigits = 2, kShortYear = 2, kLongYear = 4, kFirstYear = 1900, kLastYear = 2099;
  uint32_t month_end = 0, year = 0, year_end = 0;
  const int month_digits = digit_run(r, u, start.get(), &month_end, kMostMonthDigits + 1);
  if (month_digits == 0 || month_digits > kMostMonthDigits ||
      !spells(r, u.inp, month_end, u.inch_fraction_slash, &year))
    return false;
  const int month = digits_value(r, u, start.get(), month_digits);
  const int year_digits = digit_run(r, u, year, &year_end, kLongYear + 1);
  if (month < 1 || month > static_cast<int>(u.month_names.member.size()) ||
      (year_digits != kShortYear && year_digits != kLongYear))
    return false;
  if (const int value = digits_value(r, u, year, year_digits);
      year_digits == kLongYear && (value < kFirstYear || value > kLastYear))
    return false;
  const uint32_t after = char_after(r, u.inp, year_end);
  if (after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit_type) ||
                     r.token_named(after, u.inch_fraction_slash) || r.token_named(after, u.ending_colon)))
    return false;
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  if (!r.call(u.previous_word, word_start, word_end, start) ||
      !in_set_any_case(r, u.month_year_words, u.inp, word_start, word_end))
    return false;
  const PtrVar from = r.ptr_local(start.get()), to = r.ptr_local(year);
  if (!r.insert(u.month_names.member[static_cast<std::size_t>(month - 1)], from, to)) return false;
  end.set(r, to.get());
  return true;
}

// The double quote against a number, decimals and all, with no quotation
// open, is the inch (15,6" näyttö: tuumaa; 1": tuuma), said after the
// number as its word, from which the number then takes its case; it was
// unsaid. A case ending written after it goes on the word's stem (15,6":n
// viidentoista pilkku kuuden tuuman). A quotation's closing quote (sanoi
// "tulen 5") is no inch. So after a fraction (3/4" putki: kolme
// neljäsosaa tuumaa), which is read before the mark is looked at.
void read_inch_mark(rvm::Rule& r, const FinDigitsToWordsUses& u, const PtrVar& start) {
  constexpr int kMostInchDigits = 5, kMostDenominatorDigits = 2;
  uint32_t digits_end = 0, point_end = 0, decimals_end = 0;
  const int digits = digit_run(r, u, start.get(), &digits_end, kMostInchDigits);
  if (digits == 0) return;
  const bool decimals = (spells(r, u.inp, digits_end, u.decimal_separator, &point_end) &&
                         digit_run(r, u, point_end, &decimals_end, kMostInchDigits) > 0) ||
                        (spells(r, u.inp, digits_end, u.inch_fraction_slash, &point_end) &&
                         digit_run(r, u, point_end, &decimals_end, kMostDenominatorDigits) > 0);
  const bool one = digits == 1 && digit_at(r, u, start.get()) == 1;
  uint32_t number_end = decimals ? decimals_end : digits_end;
  // A whole number's fraction counts the inches too (1½" putki).
  const uint32_t fraction = decimals ? 0 : char_after(r, u.inp, number_end);
  const bool part = fraction != 0 && r.token_is(fraction, u.fraction_type);
  if (part) number_end = past(fraction);
  uint32_t mark_end = 0;
  if (!spells(r, u.inp, number_end, u.inch_mark, &mark_end)) return;
  const uint32_t after = char_after(r, u.inp, mark_end);
  if (after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit_type))) return;
  if (!lang_common::text::inch_quote_at(r, u.inp, u.inch_mark, u.blank, true, number_end)) return;
  const PtrVar a = r.ptr_local(number_end), b = r.ptr_local(mark_end);
  uint32_t ending_at = 0;
  const bool ending = spells(r, u.inp, mark_end, u.ending_colon, &ending_at) &&
                      r.token_is(char_after(r, u.inp, ending_at), u.letter);
  r.insert((one && !decimals && !part) || ending ? u.inch : u.inches, a, b);
}

// After an angle's degrees the minutes' and the seconds' marks against
// their numbers (60° 10′ 15″, 60°10'15"N; the primes reach here as the
// apostrophe and the double quote) are the angle's minutes and seconds,
// said after the number as their words: the minutes were unsaid and the
// seconds read as inches. The word before the number tells, a blank
// between or none: the degree's for the minutes, the degree's or the
// minutes' for the seconds. True when the mark was read.
bool read_arc_mark(rvm::Rule& r, const FinDigitsToWordsUses& u, const PtrVar& start) {
  constexpr int kMostArcDigits = 2;
  // The words of arc_words: minutes, then seconds, each many, one, many
  // and one with a blank after.
  constexpr std::size_t kSecondsRow = 4, kOneWord = 1, kApartWords = 2;
  uint32_t digits_end = 0, mark_end = 0;
  const int digits = digit_run(r, u, start.get(), &digits_end, kMostArcDigits + 1);
  if (digits == 0 || digits > kMostArcDigits) return false;
  const bool minutes = spells(r, u.inp, digits_end, u.minute_mark, &mark_end);
  if (!minutes && !spells(r, u.inp, digits_end, u.inch_mark, &mark_end)) return false;
  uint32_t word_end = start.get();
  if (const uint32_t c = char_before(r, u.inp, word_end); c != 0 && r.token_named(c, u.blank)) word_end = before(c);
  const auto word_before = [&](const rvm::use::Text& t) {
    uint32_t from = 0;
    if (!spells_before(r, u.inp, word_end, t, &from)) return false;
    const uint32_t c = char_before(r, u.inp, from);
    return c == 0 || !r.token_is(c, u.letter);
  };
  const bool after_degrees = word_before(u.arc_degrees) || word_before(u.arc_degree);
  const bool after_minutes = !minutes && (word_before(u.arc_minutes_before) || word_before(u.arc_minute_before));
  // A race's gap after its plus (+1' 12", +1'23"): its minutes, the seconds
  // after them read as after an angle's minutes, where inches were said.
  const bool gap = minutes && word_before(u.gap_plus);
  const uint32_t after = char_after(r, u.inp, mark_end);
  const bool joined = after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit_type));
  const bool one = digits == 1 && digit_at(r, u, start.get()) == 1;
  // A height's feet before its inches (6' 2", 5'11"): the feet, where the
  // mark went unsaid; the inches' reader says the rest.
  if (minutes && !after_degrees && !gap) {
    uint32_t next = after;
    while (next != 0 && r.token_named(next, u.blank)) next = char_after(r, u.inp, past(next));
    uint32_t inches_end = 0, inch_end = 0;
    const int inches = next == 0 || !r.token_is(next, u.digit_type)
                           ? 0
                           : digit_run(r, u, before(next), &inches_end, kMostArcDigits + 1);
    if (inches == 0 || inches > kMostArcDigits || !spells(r, u.inp, inches_end, u.inch_mark, &inch_end)) return false;
    const PtrVar a = r.ptr_local(digits_end), b = r.ptr_local(mark_end);
    return r.insert(u.feet_words.member[(one ? kOneWord : 0) + (joined ? kApartWords : 0)], a, b);
  }
  if (!after_degrees && !after_minutes && !gap) return false;
  // A digit straight after the seconds' mark is no angle's.
  if (!minutes && joined && r.token_is(after, u.digit_type)) return false;
  const std::size_t word = (minutes ? 0 : kSecondsRow) + (one ? kOneWord : 0) + (joined ? kApartWords : 0);
  const PtrVar a = r.ptr_local(digits_end), b = r.ptr_local(mark_end);
  if (!r.insert(u.arc_words.member[word], a, b)) return false;
  // A compass letter after the mark, against it or a blank apart, with no
  // letter after it, is the coordinate's side (15" N: viisitoista sekuntia
  // pohjoista), where its letter was said.
  uint32_t side = char_after(r, u.inp, b.get());
  if (side != 0 && r.token_named(side, u.blank)) side = char_after(r, u.inp, rvm::tok_right(side));
  const uint32_t past_side = side == 0 ? 0 : char_after(r, u.inp, rvm::tok_right(side));
  if (side == 0 || (past_side != 0 && r.token_is(past_side, u.letter))) return true;
  for (std::size_t k = 0; k < u.compass_letters.member.size() && k < u.compass_words.member.size(); ++k) {
    if (!r.token_named(side, u.compass_letters.member[k])) continue;
    a.set(r, rvm::tok_left(side));
    b.set(r, rvm::tok_right(side));
    r.insert(u.compass_words.member[k], a, b);
    break;
  }
  return true;
}

// The x written against a number with no number after it is a multiple's
// or a magnification's (zoomi 100x, 10x parempi, optinen 30x.), said
// kertaa where its letter was said; before a sum's or an equation's sign
// (2x + 3 = 7) it stays the unknown, as it does set apart from the number.
// So is the product's sign (jopa 3× nopeampi), whose name was said. A
// closing bracket after it ends the count as a blank does (jopa 3×).
void read_joined_multiple(rvm::Rule& r, const FinDigitsToWordsUses& u, const PtrVar& end) {
  uint32_t after = 0;
  if (!spells(r, u.inp, end.get(), u.joiner, &after) && !spells(r, u.inp, end.get(), u.joiner_capital, &after) &&
      !spells(r, u.inp, end.get(), u.times_sign, &after))
    return;
  uint32_t next = char_after(r, u.inp, after);
  if (next != 0 && r.token_named(next, u.blank)) {
    while (next != 0 && r.token_named(next, u.blank)) next = char_after(r, u.inp, past(next));
    if (next != 0 && !r.token_is(next, u.letter)) return;
  } else if (next != 0 && !r.token_named(next, u.decimal_separator) && !r.token_named(next, u.period) &&
             !r.token_named(next, u.close_round) && !r.token_named(next, u.close_square)) {
    return;
  }
  const PtrVar x = r.ptr_local(after);
  r.insert(u.joiner_words, end, x);
  end.set(r, x.get());
}

// The token's kinds in their order; a token none of them takes is a
// plain number. A leading zero is a code or a number read digit by
// digit (007: nolla nolla seitsemän). Thousands set apart by a blank, as
// Finnish writes them (650 000), are one number to the readers after the
// money and time readers, which read such amounts their own way.
bool convert_fin_digits_to_words(rvm::Rule& r, const FinDigitsToWordsUses& u, PtrVar start, PtrVar end) {
  // A hexadecimal code is spelled (0x80070005 was nolla, the x's name and
  // eighty millions).
  const lang_common::text::HexCode hex{u.inp, u.digit_type, u.digit[0], u.hex_mark, u.hex_letters, u.end_of_word};
  if (const uint32_t hex_end = lang_common::text::hexadecimal_end(r, hex, start.get())) {
    end.set(r, hex_end);
    r.call(u.alphanum, start, end);
    return true;
  }
  if (read_ratio(r, u, start, end) || read_month_year(r, u, start, end)) return true;
  const ShortVar currency = r.short_local(), variant = r.short_local();
  if (r.call(u.money, start, end, currency, variant) || r.call(u.date, start, end) || r.call(u.time, start, end) ||
      r.call(u.sports_time, start, end))
    return true;
  // A telephone number after a plus and its country's code (+358 40 123
  // 4567, +358401234567) is said digit by digit, group by group, as one
  // opening with its zero is, its groups pairs or longer: read as amounts
  // its groups were hundreds and thousands.
  constexpr int kAnyDialledGroup = 1;
  // So is one after a word that asks for it (viite, the asterisk of a
  // masked card), a word of its own, and a run of four digits or more written
  // against the capitals spelled before it, a parcel's or an account's
  // code (JJFI12345678), which was read as millions; and an account's
  // number (FI12 3456 7890 1234 56), its two check digits written against
  // the country's capitals and its groups of four after them, which were
  // read as thousands.
  constexpr int kFewestCodeDigits = 4, kCheckDigits = 2, kAccountGroup = 4;
  bool dictated =
      lang_common::text::numbers::dialled_after_country_plus(r, u, start.get(), u.country_plus, kAnyDialledGroup);
  // So is its bracketed trunk zero (+49 (0)30 1234567), its brackets
  // unsaid, where the closing one was named and the rest read as millions.
  if (const TrunkZeroBrackets trunk_zero{u.open_bracket, u.close_bracket};
      !dictated && dialled_after_country_plus(r, u, start.get(), u.country_plus, kAnyDialledGroup, &trunk_zero)) {
    spell_dialled_groups(r, u, u.single_chars, start, end, &trunk_zero);
    return true;
  }
  const auto account_groups = [&](uint32_t check_end) {
    uint32_t group = 0, group_end = 0;
    return spells(r, u.inp, check_end, u.group_blank, &group) && digit_run(r, u, group, &group_end) == kAccountGroup;
  };
  // Four digits are a code's too (ABX7721), unless they make a year of
  // this or the last century (EU2027).
  const auto year_like = [&] {
    const int first = digit_at(r, u, start.get()), second = digit_at(r, u, past(char_after(r, u.inp, start.get())));
    return (first == 1 && second == 9) || (first == 2 && second == 0);
  };
  if (uint32_t code_end = 0; u.previous_kind.get(r) == u.spelled_kind.get(r)) {
    const int run = digit_run(r, u, start.get(), &code_end);
    if ((run >= kFewestCodeDigits && !(run == kFewestCodeDigits && year_like())) ||
        (run == kCheckDigits && account_groups(code_end))) {
      const PtrVar names_end = r.ptr_local();
      dictated = !lang_common::text::text_blank_before(r, u, start, names_end) &&
                 r.token_is(char_before(r, u.inp, names_end.get()), u.letter);
    }
  }
  for (std::size_t i = 0; i < u.dictated_after.member.size() && !dictated; ++i) {
    uint32_t word = 0;
    if (!spells_before(r, u.inp, start.get(), u.dictated_after.member[i], &word)) continue;
    const uint32_t c = char_before(r, u.inp, word);
    dictated = c == 0 || !r.token_is(c, u.letter);
  }
  // So is a book's number after its ISBN set apart from it (ISBN
  // 978-3-16-148410-0), every group its hyphens join: they were read as
  // amounts. Written against it (ISBN978) the number stays the code's: the
  // spelling set its names apart by a blank of its own.
  if (const PtrVar isbn_end = r.ptr_local();
      !dictated && lang_common::text::text_blank_before(r, u, start, isbn_end) &&
      (spell_isbn_groups(r, u, u.single_chars, u.isbn_spelled, u.isbn_check, u.letter, start, end) ||
       spell_isbn_groups(r, u, u.single_chars, u.issn_spelled, u.isbn_check, u.letter, start, end)))
    return true;
  // A one-digit number after a slash is a rating's scale (4,5/5 230
  // arvostelua), not the first group of thousands: joined to the count
  // after it, it was read as five thousand two hundred and thirty.
  uint32_t run_end = 0, decimals = 0;
  if (!dictated && (u.previous_kind.get(r) != u.slash_kind.get(r) || digit_run(r, u, start.get(), &run_end, 2) != 1))
    r.call(u.join_groups, start);
  // A lone zero before the decimal comma is the number's whole part
  // (0,5: nolla pilkku viisi); read as a code, the comma was left behind
  // as a pause between two digits (nolla, viisi).
  const bool zero_point = digit_at(r, u, start.get()) == 0 && digit_run(r, u, start.get(), &run_end) == 1 &&
                          spells(r, u.inp, run_end, u.decimal_separator, &decimals) && is_digit_at(r, u, decimals);
  // An hour of two digits opening a range after kello is the range's
  // first hour (kello 08-16: kahdeksasta kuuteentoista), not a code.
  bool first_hour = false;
  if (!dictated && digit_at(r, u, start.get()) == 0 && digit_run(r, u, start.get(), &run_end) == 2 &&
      spells(r, u.inp, run_end, u.joining, nullptr)) {
    const int16_t number_case = u.number_case.get(r), second_case = u.second_case.get(r);
    const PtrVar hour_end = r.ptr_local(run_end);
    first_hour = r.call(u.hyphenated, start, hour_end) && u.number_case.get(r) == u.elative.get(r);
    u.number_case.set(r, number_case);
    u.second_case.set(r, second_case);
  }
  // So is a span's part of two digits opening with zero, its unit written
  // against it (RA 05h 35m, 12h 07m): an amount of hours, minutes or
  // seconds, where it was said digit by digit and the h spelled. Zeros
  // alone are such an amount only before the span's next part (00h 42m:
  // nolla tuntia neljäkymmentäkaksi minuuttia, where nolla nolla hoo and
  // metriä were said); alone they keep their digits.
  bool span_part = false;
  const int zero_run = digit_at(r, u, start.get()) == 0 ? digit_run(r, u, start.get(), &run_end) : 0;
  const bool zeros = zero_run == 1 || (zero_run == 2 && digit_at(r, u, past(char_after(r, u.inp, start.get()))) == 0);
  if (!dictated && !first_hour && (zero_run == 2 || zeros)) {
    const PtrVar unit_start = r.ptr_local(run_end), unit_end = r.ptr_local(run_end);
    for (int k = 0; k < lang_common::text::kMaxInputRun && r.token_is(char_after(r, u.inp, unit_end.get()), u.letter);
         ++k)
      unit_end.set(r, past(char_after(r, u.inp, unit_end.get())));
    const PtrVar word_end = r.ptr_local(unit_end.get());
    uint32_t next_part = 0;
    span_part = !same_place(r, u.inp, unit_start.get(), unit_end.get()) && r.call(u.end_of_word, word_end) &&
                r.in_set(u.span_units, u.inp, unit_start, unit_end) &&
                (!zeros ||
                 (spells(r, u.inp, unit_end.get(), u.group_blank, &next_part) && is_digit_at(r, u, next_part)));
    // Two zeros are the one zero the amount says (a leading zero says
    // nothing, and 00 nothing at all); a leading zero before a one goes
    // too, so that the one is lone and keeps its unit singular (01h: yksi
    // tunti, where yksi tuntia was said).
    const int second = zero_run == 2 ? digit_at(r, u, past(char_after(r, u.inp, start.get()))) : -1;
    if (span_part && (zeros || second == 1) && zero_run == 2) {
      const PtrVar zeros_end = r.ptr_local(run_end);
      r.insert(u.digit.member[second], start, zeros_end);
    }
  }
  if (dictated || (digit_at(r, u, start.get()) == 0 && !zero_point && !first_hour && !span_part)) {
    const bool code = digit_run(r, u, start.get(), &run_end) >= 2 || dictated;
    end.set(r, run_end);
    r.call(u.single_chars, start, end);
    // An area code with the subscriber's number after its hyphen (040-1234567,
    // 09-123 4567) is one telephone number: the hyphen is the pause between
    // its groups, where it was named and the number read as millions. Two
    // digits after the hyphen may end a range (05-10), and stay its own.
    constexpr int kFewestSubscriberDigits = 3;
    if (uint32_t after = 0, subscriber_end = 0;
        code && spells(r, u.inp, end.get(), u.joining, &after) &&
        digit_run(r, u, after, &subscriber_end) >= kFewestSubscriberDigits &&
        !spells(r, u.inp, subscriber_end, u.joining, nullptr)) {
      const PtrVar hyphen = r.ptr_local(end.get()), subscriber = r.ptr_local(after);
      r.insert(u.group_blank, hyphen, subscriber);
    }
    // A code of two digits or more opening with zero, with groups of
    // digits after it set apart by blanks, is a telephone number (040 123
    // 4567), as is one after its country's code: its groups are said
    // digit by digit as the code is, where the later ones were read as
    // amounts (miljoona...).
    for (uint32_t next = 0, group_end = 0; code && spells(r, u.inp, end.get(), u.group_blank, &next) &&
                                           digit_run(r, u, next, &group_end) >= (dictated ? 1 : 2);) {
      const PtrVar group = r.ptr_local(next);
      end.set(r, group_end);
      r.call(u.single_chars, group, end);
    }
    return true;
  }
  if (!read_arc_mark(r, u, start)) read_inch_mark(r, u, start);
  if (r.call(u.fraction, start, end)) return true;
  r.call(u.digits, start, end);
  // Two numbers joined by the x alone (90x210) are a size, said kertaa:
  // split off, the x was read as its letter (äks).
  if (!join_numbers(r, u, end)) read_joined_multiple(r, u, end);
  return true;
}

#define FIN_DIGITS_USES(X)                                  \
  X(Stream, inp, "inp")                                     \
  X(Value, digit_type, "inp.character_type=digit")          \
  X(Texts, digit, "numbers.digit0..numbers.digit9")         \
  X(Rule, single_chars, "single_chars")                     \
  X(Text, range_word, "number_case.range_word")             \
  X(Text, group_separator, "numbers.group_separator")       \
  X(Text, joining, "numbers.joining")                       \
  X(Texts, signs, "numbers.range_plus numbers.joining")     \
  X(Texts, signed_range, "numbers.range_to_plus numbers.range_to_minus") \
  X(Ptr, sequence_end, "number_sequence_end")               \
  X(Short, second_case, "second_number_case")               \
  X(Short, number_type, "number_type")                      \
  X(Short, ordinal, "ordinal_number_type")                  \
  X(Short, case_in_force, "number_case")                    \
  X(Short, root_grade, "number_root_grade")                 \
  X(Short, illative, "illative_case")                       \
  X(Short, strong, "strong_grade")                          \
  X(Rule, date, "convert_fin_date")                         \
  X(Rule, time, "convert_fin_time")                         \
  X(Short, ending_grade, "number_ending_grade")             \
  X(Rule, count_digits, "count_digits")                     \
  X(Rule, sequence, "find_end_of_num_sequence")             \
  X(Rule, number_case, "get_num_case_and_grade")            \
  X(Rule, convert_numbers, "convert_numbers")               \
  X(Rule, point_digits, "add_fin_point_digits")             \
  X(Rule, reset, "init_fin_textnorm_vars")                  \
  X(Rule, self, "convert_fin_digits")                       \
  X(Rule, join_groups, "join_blank_groups")                 \
  X(Rule, mixed, "convert_mixed_num")
RVM_USES(FinDigitsUses, FIN_DIGITS_USES);

// The number, then what continues it up to the end of its sequence; a
// joined number is read with reset variables, in the case the hyphen
// rules give it.
bool convert_fin_digits(rvm::Rule& r, const FinDigitsUses& u, PtrVar start, PtrVar end) {
  r.call(u.count_digits, start, end);
  r.call(u.sequence, start, end);
  r.call(u.number_case, start, end);
  r.call(u.convert_numbers, start, end);
  auto walk = r.walk();
  // The joined number's start is the rule's own: the token's start goes
  // back to the caller as it came, the whole token being one reading.
  const PtrVar next_start = r.ptr_local();
  const PtrVar range_hyphen = r.ptr_local(), clock_end = r.ptr_local();
  while (!same_place(r, u.inp, end.get(), u.sequence_end.get(r))) {
    walk.step();
    uint32_t after = 0;
    if (spells(r, u.inp, end.get(), u.group_separator, &after)) {
      end.set(r, after);
    } else if (r.call(u.point_digits, end)) {
    } else if (spells(r, u.inp, end.get(), u.joining, &after)) {
      next_start.set(r, after);
      // A range whose second end brings its sign (-3–+2 °C, -5–-1 °C): the
      // range's word and the sign's word in the place of the hyphen and
      // the sign, which cut the range in two (tavuviiva plus kaksi).
      int sign = -1;
      uint32_t digits_at = after;
      for (int i = 0; i < 2 && sign < 0; ++i)
        if (spells(r, u.inp, after, u.signs.member[static_cast<std::size_t>(i)], &digits_at)) sign = i;
      if (sign >= 0) {
        const PtrVar from = r.ptr_local(end.get());
        next_start.set(r, digits_at);
        r.insert(u.signed_range.member[static_cast<std::size_t>(sign)], from, next_start);
        r.call(u.reset, next_start);
        r.call(u.join_groups, next_start);
        r.call(u.self, next_start, end);
        continue;
      }
      // A range of days whose second day carries the month (1.–5.3.,
      // 24.–26.12.): the second is a date, read whole in the range's
      // case. Read as a number, its month was left to the point before
      // it, said as a word (viidenteen piste kolme).
      if (u.number_type.get(r) == u.ordinal.get(r) && u.second_case.get(r) == u.illative.get(r)) {
        u.case_in_force.set(r, u.illative.get(r));
        u.root_grade.set(r, u.strong.get(r));
        if (r.call(u.date, next_start, end)) {
          u.sequence_end.set(r, end.get());
          continue;
        }
      }
      // So is a range of hours after kello whose second end carries its
      // minutes (klo 18–19.30): the second is a clock time, its hour in the
      // range's case (yhdeksääntoista kolmekymmentä). Read as a number, its
      // minutes were left to the point before them, said as a word (piste).
      if (u.number_type.get(r) != u.ordinal.get(r) && u.second_case.get(r) == u.illative.get(r)) {
        u.case_in_force.set(r, u.illative.get(r));
        u.root_grade.set(r, u.strong.get(r));
        u.ending_grade.set(r, u.strong.get(r));
        if (r.call(u.time, next_start, end)) {
          u.sequence_end.set(r, end.get());
          continue;
        }
      }
      r.call(u.reset, next_start);
      // With no kello before the range its second end's minutes (19-20.30)
      // are a clock time's too, the hyphen read before it as between other
      // numbers; read as a number, they were left to the point's name.
      if (u.number_type.get(r) != u.ordinal.get(r) && u.second_case.get(r) != u.illative.get(r)) {
        range_hyphen.set(r, end.get());
        clock_end.set(r, next_start.get());
        if (r.call(u.time, next_start, clock_end)) {
          r.insert(u.range_word, range_hyphen, next_start);
          end.set(r, clock_end.get());
          u.sequence_end.set(r, end.get());
          continue;
        }
      }
      // A joined number with a leading zero is a code, read digit by digit
      // as a token's first number is, the hyphen read before it (2027-0045:
      // viiva nolla nolla neljä viisi; read as a number, it was nollatuhatta
      // neljäkymmentäviisi).
      // The second hour of a range after kello keeps its number
      // (kello 22-06: kuuteen).
      if (uint32_t run_end = 0; u.second_case.get(r) != u.illative.get(r) && digit_at(r, u, next_start.get()) == 0 &&
                                digit_run(r, u, next_start.get(), &run_end) > 1) {
        const PtrVar hyphen = r.ptr_local(end.get());
        r.insert(u.range_word, hyphen, next_start);
        end.set(r, run_end);
        r.call(u.single_chars, next_start, end);
        continue;
      }
      // The joined number's thousands may be set apart by a blank as the
      // token's first number's are (1 200-1 500); unjoined, its groups
      // were numbers of their own (yksi viisisataa).
      r.call(u.join_groups, next_start);
      r.call(u.self, next_start, end);
    } else if (!r.call(u.mixed, end)) {
      break;
    }
  }
  u.second_case.set(r, int16_t{0});
  end.set(r, end.get());
  return true;
}

#define SEQUENCE_USES(X)                                    \
  X(Stream, inp, "inp")                                     \
  X(Value, digit_type, "inp.character_type=digit")          \
  X(Value, fraction_type, "inp.character_type=fraction")    \
  X(Texts, digit, "numbers.digit0..numbers.digit9")         \
  X(Text, decimal_separator, "numbers.decimal_separator")   \
  X(Text, joining, "numbers.joining")                       \
  X(Texts, signs, "numbers.range_plus numbers.joining")     \
  X(Text, fraction_slash, "numbers.fraction_slash")         \
  X(Text, gap, "numbers.gap")                               \
  X(Text, range_dots, "numbers.range_dots")                 \
  X(Text, dot, "numbers.group_separator")                   \
  X(Text, phrase_mark, "phrase_end_mark")                   \
  X(Ptr, sequence_end, "number_sequence_end")               \
  X(Rule, ordinal, "identify_fin_ordinal")
RVM_USES(SequenceUses, SEQUENCE_USES);

// Where the numbers that begin at the token end: past ordinal marks,
// decimals, a joined number (not when a third number or a fraction
// follows it, nor for a number that follows a hyphen itself), a fraction
// character, and a written fraction after a blank.
bool find_end_of_num_sequence(rvm::Rule& r, const SequenceUses& u, PtrVar start, PtrVar end) {
  u.sequence_end.set(r, end.get());
  const PtrVar mark_end = r.ptr_local();
  auto walk = r.walk();
  for (;;) {
    walk.step();
    while (r.call(u.ordinal, u.sequence_end, mark_end)) {
      walk.step();
      u.sequence_end.set(r, mark_end.get());
    }
    const uint32_t at = u.sequence_end.get(r);
    uint32_t after = 0, digits_end = 0, next = 0;
    if (spells(r, u.inp, at, u.decimal_separator, &after) && digit_run(r, u, after, &digits_end) > 0) {
      u.sequence_end.set(r, digits_end);
      continue;
    }
    // A range may be written with three periods (3...5 °C, -3...+2 °C),
    // a forecast's way: they stand for the hyphen, and are made one, so
    // the range is read as one written with it is. Left, they were an
    // ellipsis that cut the range in two and said nothing.
    uint32_t dots_end = 0;
    const bool dots = spells(r, u.inp, at, u.range_dots, &dots_end) && !spells(r, u.inp, dots_end, u.dot, nullptr);
    // The second end of a range may bring its sign (-3–+2).
    const bool joins = dots || spells(r, u.inp, at, u.joining, &after);
    if (dots) after = dots_end;
    if (joins)
      for (const rvm::use::Text& sign : u.signs.member)
        if (spells(r, u.inp, after, sign, &next) && is_digit_at(r, u, next)) {
          after = next;
          break;
        }
    if (joins && digit_run(r, u, after, &digits_end) > 0) {
      const bool third = (spells(r, u.inp, digits_end, u.joining, &next) ||
                          spells(r, u.inp, digits_end, u.range_dots, &next) ||
                          spells(r, u.inp, digits_end, u.fraction_slash, &next)) &&
                         is_digit_at(r, u, next);
      // After an ellipsis (1...2...3) a number is the list's, as after a
      // hyphen: the ellipsis reader leaves its mark behind the periods.
      const bool joined_itself = spells_before(r, u.inp, start.get(), u.joining) ||
                                 (dots && (spells_before(r, u.inp, start.get(), u.dot) ||
                                           spells_before(r, u.inp, start.get(), u.phrase_mark)));
      if (!third && !joined_itself) {
        if (dots) {
          const PtrVar from = r.ptr_local(at), to = r.ptr_local(dots_end);
          r.insert(u.joining, from, to);
        }
        u.sequence_end.set(r, digits_end);
        continue;
      }
    }
    uint32_t p = at;
    if (spells(r, u.inp, p, u.gap, &after)) p = after;
    const uint32_t f = char_after(r, u.inp, p);
    if (f != 0 && r.token_is(f, u.fraction_type)) {
      u.sequence_end.set(r, past(f));
      continue;
    }
    if (spells(r, u.inp, at, u.gap, &after) && digit_run(r, u, after, &digits_end) > 0 &&
        spells(r, u.inp, digits_end, u.fraction_slash, &next)) {
      uint32_t denominator_end = 0;
      const int n = digit_run(r, u, next, &denominator_end);
      bool zeros = true;
      for (uint32_t q = next; !same_place(r, u.inp, q, denominator_end); q = past(char_after(r, u.inp, q)))
        zeros = zeros && digit_at(r, u, q) == 0;
      if (n > 0 && !zeros) {
        u.sequence_end.set(r, denominator_end);
        continue;
      }
    }
    return true;
  }
}

#define POINT_DIGITS_USES(X)                                \
  X(Stream, inp, "inp")                                     \
  X(Value, digit_type, "inp.character_type=digit")          \
  X(Texts, digit, "numbers.digit0..numbers.digit9")         \
  X(Text, decimal_separator, "numbers.decimal_separator")   \
  X(Text, point_word, "numbers.point_word")                 \
  X(Text, pair, "numbers.pair")                             \
  X(Text, blank, "blank")                                   \
  X(Short, number_type, "number_type")                      \
  X(Short, decimal_type, "decimal_number_type")             \
  X(Short, token_kind, "token_kind")                        \
  X(Short, number_token, "number_token_kind")               \
  X(Ptr, decimal_number_word, "decimal_number_word")        \
  X(Ptr, sequence_end, "number_sequence_end")               \
  X(Rule, pair_reader, "convert_fin_double")                \
  X(Rule, single_digits, "fin_single_digits")
RVM_USES(PointDigitsUses, POINT_DIGITS_USES);

// The decimals: the comma's word in the comma's place, then two decimals
// as one number (kolme pilkku viisitoista) and any others digit by digit
// (00 too, and a pair that opens with a zero: as a number 2,05 lost its
// zero and was read as 2,5, kaksi pilkku viisi). A one whose decimals are
// all zeros stays a lone one for the word after it (1,00 euro).
bool add_fin_point_digits(rvm::Rule& r, const PointDigitsUses& u, PtrVar at) {
  uint32_t first = 0, last = 0;
  if (!spells(r, u.inp, at.get(), u.decimal_separator, &first)) return false;
  const int n = digit_run(r, u, first, &last);
  if (n == 0) return false;
  u.number_type.set(r, u.decimal_type.get(r));
  if (same_place(r, u.inp, u.decimal_number_word.get(r), at.get())) {
    bool zeros = true;
    for (uint32_t q = first; !same_place(r, u.inp, q, last); q = past(char_after(r, u.inp, q)))
      zeros = zeros && digit_at(r, u, q) == 0;
    if (zeros) u.decimal_number_word.set(r, last);
  }
  const PtrVar from = r.ptr_local(at.get()), digits = r.ptr_local(first), end = r.ptr_local(last);
  r.insert(u.point_word, from, digits);
  if (n == 2 && !spells(r, u.inp, digits.get(), u.pair, nullptr) && digit_at(r, u, first) != 0) {
    r.call(u.pair_reader, digits, end);
  } else {
    // Decimals read one by one part their words by blanks, the last digit's
    // too; the position goes behind that one, or what continues the number
    // there (a hyphen to a second number: 2,5-3 kg) was not found and was
    // read as a minus sign. When the decimals end the number's sequence,
    // its end goes behind that blank too: the number's loop stops there,
    // and a hyphen before letters (1,5-kertainen) is not taken for a
    // second number, whose reader would read the letters as digits.
    const bool blank_after = spells(r, u.inp, end.get(), u.blank, nullptr);
    const bool ends_sequence = same_place(r, u.inp, end.get(), u.sequence_end.get(r));
    r.call(u.single_digits, digits, end);
    uint32_t after = 0;
    if (!blank_after && spells(r, u.inp, end.get(), u.blank, &after)) {
      end.set(r, after);
      if (ends_sequence) u.sequence_end.set(r, after);
    }
  }
  u.token_kind.set(r, u.number_token.get(r));
  at.set(r, end.get());
  return true;
}

#define MIXED_USES(X)                                       \
  X(Stream, inp, "inp")                                     \
  X(Value, fraction_type, "inp.character_type=fraction")    \
  X(Text, gap, "numbers.gap")                               \
  X(Text, conjunction, "numbers.mixed_conjunction")         \
  X(Rule, fraction_char, "convert_fin_fraction_char")       \
  X(Rule, fraction, "is_fin_fraction")
RVM_USES(MixedUses, MIXED_USES);

// A fraction after the number makes it a mixed one (kolme ja puoli).
bool convert_mixed_num(rvm::Rule& r, const MixedUses& u, PtrVar at) {
  uint32_t p = at.get(), after = 0;
  const bool gap = spells(r, u.inp, p, u.gap, &after);
  if (gap) p = after;
  const uint32_t f = char_after(r, u.inp, p);
  const PtrVar s = r.ptr_local(p), e = r.ptr_local();
  if (f != 0 && r.token_is(f, u.fraction_type)) {
    e.set(r, past(f));
    if (!r.call(u.fraction_char, s, e)) return false;
  } else if (gap) {
    e.set(r, p);
    if (!r.call(u.fraction, s, e)) return false;
  } else {
    return false;
  }
  r.insert_before(u.conjunction, at);
  at.set(r, e.get());
  return true;
}

}  // namespace

RVM_SHARED(convert_digits_to_words);
RVM_SHARED_AS(convert_lang_digits_to_words, (language_hook<FinDigitsHookUses, PtrVar, PtrVar>));
RVM_SHARED_LOCALS(convert_fin_digits_to_words, 31);
RVM_SHARED_LOCALS(convert_fin_digits, 10);
RVM_SHARED(find_end_of_num_sequence);
RVM_SHARED(add_fin_point_digits);
RVM_SHARED(convert_mixed_num);

}  // namespace fifi::numbers
