// Portuguese cardinal numbers, one group of up to three digits at a
// time. The readers never compute a number's value: they match its
// digits on the input and replace them by the letters of the Portuguese
// words, so that the word rules see ordinary letters. The words of a
// group are joined by the conjunction (cento e cinquenta, vinte e um);
// the hundreds from two hundred up and the words for one and two agree
// with the counted noun, which is often not known yet: such a word is
// left for the phrase-level gender pass (cur_word's reproc) rather than
// guessed. A zero that reads as nothing stays on the input, where no
// word takes it.
#include <cstdint>
#include <iterator>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/common/text/scale_ratio.h"
#include "Engine/Languages/common/text/time_letter_zero.h"
#include "Engine/Languages/ptbr/numbers/numbers.h"
#include "Engine/Languages/ptbr/text/text.h"

namespace ptbr::numbers {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using namespace ::lang_common::text::numbers;
using ::lang_common::frame::language_hook;

// The hooks the shared number driver calls. Those of the two-digit and
// three-digit groups test the program's synthesis mode,
// the others the language in force; in this program both always say
// Portuguese, and each hook succeeds whatever its rule answers.
#define MODE_HOOK_USES(X, callee_name)           \
  X(Short, in_force, "synth_mode")               \
  X(Short, language_code, "MODE_7")              \
  X(Rule, callee, callee_name)
#define X_POR_HOOK_double(X) MODE_HOOK_USES(X, "convert_por_double")
#define X_POR_HOOK_hundreds(X) MODE_HOOK_USES(X, "convert_por_hundreds")
#define X_POR_HOOK_digits(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "convert_por_digits_to_words")
#define X_POR_HOOK_single(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "convert_por_single_digit")
RVM_USES(PorDoubleHookUses, X_POR_HOOK_double);
RVM_USES(PorHundredsHookUses, X_POR_HOOK_hundreds);
RVM_USES(PorDigitsHookUses, X_POR_HOOK_digits);
RVM_USES(PorSingleHookUses, X_POR_HOOK_single);

// The months' names in the year's order: a date's month is read by its
// number, so the list keeps that order.
constexpr char kMonthNames[] =
    "abbr.janeiro abbr.fevereiro abbr.marco abbr.abril abbr.maio abbr.junho abbr.julho abbr.agosto abbr.setembro "
    "abbr.outubro abbr.novembro abbr.dezembro";

// What every group reader looks at: the input and its digits.
#define POR_DIGIT_USES(X)                          \
  X(Stream, inp, "inp")                            \
  X(Value, digit_type, "inp.character_type=digit") \
  X(Texts, digit, "numbers.digit0..numbers.digit9")

// ---------------------------------------------------------------------------
// The digit token: a clock time or a date first, then the number itself
// (spelled digit by digit when it starts with a zero) and what follows
// it, a decimal part or a fraction.

#define DIGITS_USES(X)                               \
  POR_DIGIT_USES(X)                                  \
  X(Short, kind, "number_kind")                      \
  X(Short, kind_ordinal, "num_ordinal")              \
  X(Short, kind_money, "num_money")                  \
  X(Short, kind_minutes, "num_minutes")              \
  X(Short, token_kind, "token_kind")                 \
  X(Short, token_kind_number, "token_kind_number")   \
  X(Short, is_one, "number_is_one")                  \
  X(Value, letter, "inp.character_type=letter")      \
  X(Value, upper, "inp.letcase=upper")               \
  X(Text, blank, "blank")                            \
  X(Text, million_end_sg, "amounts.million_end_sg")  \
  X(Text, million_end_pl, "amounts.million_end_pl")  \
  X(Text, connector, "amounts.units_connector")      \
  X(Set, not_counted, "numbers.not_counted_by_million") \
  X(Texts, degree_signs, "numbers.counted_sign1 numbers.counted_sign2") \
  X(Texts, zero_signs, "numbers.counted_sign1 numbers.counted_sign2 amounts.ord_mark_2") \
  X(Texts, equation_signs, "abbr.equation_plus abbr.equation_minus abbr.equation_equals") \
  X(Texts, equation_words, "char.plus char.minus char.equals_to")  \
  X(Rule, time, "convert_por_time")                  \
  X(Rule, date, "convert_por_date")                  \
  X(Rule, single_chars, "single_chars")              \
  X(Rule, join_groups, "join_blank_groups")          \
  X(Rule, cardinal, "convert_digits")                \
  X(Rule, point_digits, "add_por_point_digits")      \
  X(Rule, fraction, "process_por_fraction")          \
  X(Text, inch_mark, "numbers.inch_after")           \
  X(Text, of_inch, "fractions.of_inch")              \
  X(Text, quote_space, "punct.space")                \
  X(Stream, word, "word")                            \
  X(Text, slash, "fractions.slash")                  \
  X(Text, interval_joint, "numbers.interval_joint")  \
  X(Set, interval_after, "numbers.interval_after")   \
  X(Text, rating_joint, "numbers.rating_joint")      \
  X(Set, rating_after, "numbers.rating_after")       \
  X(Text, body_score_spelled, "numbers.body_score_spelled") \
  X(Set, account_words, "numbers.account_words")     \
  X(Text, either_joint, "numbers.either_joint")      \
  X(Set, either_units, "numbers.either_units")       \
  X(Set, act_words, "numbers.act_before")            \
  X(Rule, same_inp, "same_inp")                     \
  X(Set, phone_words, "numbers.phone_words")         \
  X(Set, code_words, "numbers.code_words")           \
  X(Set, card_words, "numbers.card_words")           \
  X(Set, card_end_words, "numbers.card_end_words")   \
  X(Set, draw_words, "numbers.draw_words")           \
  X(Text, address_point, "address.extension_separator_spoken") \
  X(Text, list_pause, "number.list_pause")           \
  X(Set, counted_after, "numbers.code_counted_after") \
  X(Text, isbn_spelled, "numbers.isbn_spelled")      \
  X(Text, issn_spelled, "numbers.issn_spelled")      \
  X(Text, country_plus, "numbers.country_plus")      \
  X(Value, open_bracket, "inp.name=(")                \
  X(Value, close_bracket, "inp.name=)")               \
  X(Text, nbr_spelled, "numbers.nbr_spelled")        \
  X(Text, bill_spelled, "numbers.bill_spelled")      \
  X(Texts, shipment_spelled, "numbers.lading_spelled numbers.waybill_spelled") \
  X(Text, waybill_spelled, "numbers.waybill_spelled") \
  X(Set, standard_bodies, "numbers.standard_bodies") \
  X(Text, colon, "numbers.colon")                    \
  X(Text, minute_mark, "numbers.minute_mark")        \
  X(Text, minutes_and, "numbers.minutes_and")        \
  X(Text, minute_and, "numbers.minute_and")          \
  X(Text, seconds_word, "numbers.seconds_word")      \
  X(Text, second_word, "numbers.second_word")        \
  X(Text, minutes_alone, "numbers.minutes_alone")    \
  X(Text, minute_alone, "numbers.minute_alone")      \
  X(Set, pace_units, "numbers.pace_units")           \
  X(Set, rib_words, "numbers.rib_words")             \
  X(Set, result_verbs, "numbers.result_verbs")       \
  X(Set, result_joints, "numbers.result_joints")     \
  X(Text, rib_joint, "numbers.rib_joint")            \
  X(Text, ncm_spelled, "numbers.ncm_spelled")        \
  X(Text, npk_spelled, "numbers.npk_spelled")        \
  X(Text, grade_pause, "numbers.grade_pause")        \
  X(Text, hyphen, "dash.dash_1")                     \
  X(Text, close_paren, "sentence_end.close_paren")   \
  X(Text, group_point, "numbers.group_separator")    \
  X(Texts, score_marks, "numbers.score_mark1 numbers.score_mark2") \
  X(Texts, glued_score_marks, "numbers.score_glued1 numbers.score_glued2") \
  X(Text, score_joint, "numbers.score_joint")         \
  X(Set, size_units, "numbers.size_units")           \
  X(Set, size_words, "numbers.resolution_words")     \
  X(Set, counted_units, "numbers.counted_units")     \
  X(Set, shift_words, "abbr.shift_words")            \
  X(Set, score_words, "numbers.score_words")         \
  X(Text, decimal_comma, "numbers.decimal_separator") \
  X(Stream, char_count, "char_count")                \
  X(Short, previous_kind, "prev_token_kind")         \
  X(Short, spelled_kind, "tt_spelled")               \
  X(Set, plate_words, "numbers.plate_words")         \
  X(Set, lot_words, "numbers.lot_words")             \
  X(Set, scale_words, "numbers.scale_words")         \
  X(Set, odds_words, "numbers.odds_words")           \
  X(Set, interval_hours, "numbers.interval_hours")   \
  X(Text, scale_joint, "numbers.scale_joint")        \
  X(Set, hours_article, "abbr.feminine_plural_before") \
  X(Rule, alphanum, "spell_out_alphanum")              \
  X(Text, range_word, "char.range")                    \
  X(Set, day_words, "numbers.day_words")               \
  X(Text, first_day, "amounts.date_first_day")         \
  X(Texts, month_names, kMonthNames)                   \
  X(Texts, statement_letters, "numbers.credit_letter numbers.debit_letter") \
  X(Texts, statement_words, "numbers.credit_word numbers.debit_word")       \
  EQUATION_STOP_USES(X)
RVM_USES(DigitsUses, DIGITS_USES);

// A dose's or a shift's interval, "de 8/8 h" (de oito em oito horas):
// after "de", the number, the slash and the same number again, which no
// further slash or digit continues (de 8/8/2020 is a date); the slash is
// read as the joint. The number is read on as any other.
// A hyphen set apart by a blank on each side between two numbers (de 10
// - 20 pessoas, R$ 10 - 20, 0,6 - 1,2 mg, 1.500 - 2.000 pessoas) is the hyphen written against them, which
// the reader of the hyphen between numbers judges as a range or not: the
// blanks go. Read apart, it was named.
// After a draw's word (dezenas 04 - 11 - 23: zero quatro, onze, vinte e
// três) the hyphens set apart part the numbers drawn, no range: each is
// a pause, where the hyphen was named.
constexpr int kDrawnNumbers = 3;
constexpr int kDrawnDigits = 2;
void join_spaced_hyphen(rvm::Rule& r, const DigitsUses& u, uint32_t first) {
  uint32_t run_end = 0, hyphen_at = 0, after_hyphen = 0, digits_at = 0;
  // The number before the hyphen with its thousands and decimals (1.500
  // - 2.000, 0,6 - 1,2 mg).
  const auto number_run = [&](uint32_t from) {
    if (digit_run(r, u, from, &run_end) == 0) return false;
    run_end = past_groups_and_decimals(r, u, run_end);
    return true;
  };
  const auto spaced_hyphen_after = [&](uint32_t from) {
    return number_run(from) && spells(r, u.inp, run_end, u.blank, &hyphen_at) &&
           spells(r, u.inp, hyphen_at, u.hyphen, &after_hyphen) &&
           spells(r, u.inp, after_hyphen, u.blank, &digits_at) && is_digit_at(r, u, digits_at);
  };
  if (!spaced_hyphen_after(first)) return;
  // Three numbers or more of one or two digits in a row, each spaced
  // hyphen between them (Mega-Sena: 04 - 11 - 23 - 35), are a draw's
  // too: a range has two ends.
  const auto drawn = [&] {
    uint32_t at = first, end = 0;
    int numbers = 1;
    for (; numbers < kDrawnNumbers && digit_run(r, u, at, &end, kDrawnDigits + 1) <= kDrawnDigits &&
           spaced_hyphen_after(at) && run_end == end;
         ++numbers)
      at = digits_at;
    return numbers == kDrawnNumbers && digit_run(r, u, at, &end, kDrawnDigits + 1) <= kDrawnDigits &&
           !lang_common::text::equation_follows(r, u, r.ptr_local(first));
  };
  const bool draw = lang_common::text::word_before_in(r, u, first, u.draw_words) || drawn();
  // The walk over the numbers drawn moved the marks on: back to the first.
  spaced_hyphen_after(first);
  if (draw) {
    const PtrVar from = r.ptr_local(), to = r.ptr_local();
    for (uint32_t at = first; spaced_hyphen_after(at);) {
      from.set(r, run_end);
      to.set(r, after_hyphen);
      if (!r.insert(u.list_pause, from, to)) return;
      at = past_blank_run(r, u, to.get());
    }
    return;
  }
  const PtrVar a = r.ptr_local(after_hyphen), b = r.ptr_local(digits_at);
  r.erase(u.inp, a, b);
  a.set(r, run_end);
  b.set(r, hyphen_at);
  r.erase(u.inp, a, b);
}

// The words an act's number may stand after: its kind, a second word of
// its name or its issuer (Lei Complementar nº, Portaria IBAMA nº), then
// nº.
constexpr int kActReach = 3;

// The words a bill's number may stand after: the letters PL, then a third
// letter of its kind or nº.
constexpr int kBillReach = 2;

// The most letters a voltage's unit after two voltages is written with.
constexpr int kLongestVoltageUnit = 8;

// Two voltages of two digits or more and their unit after them, a blank
// between allowed (127/220 V, 110/220 volts): a device that runs on
// either. A fraction's one-digit numbers (1/2 V) are no such pair.
bool voltages_before_unit(rvm::Rule& r, const DigitsUses& u, int first_digits, int second_digits, uint32_t end) {
  if (first_digits < 2 || second_digits < 2) return false;
  const PtrVar unit = r.ptr_local(past_blank_run(r, u, end)), unit_end = r.ptr_local();
  unit_end.set(r, unit.get());
  int n = 0;
  for (uint32_t t = r.next_token(unit_end.get(), u.inp); n <= kLongestVoltageUnit && t != 0 && r.token_is(t, u.letter);
       t = r.next_token(unit_end.get(), u.inp), ++n)
    unit_end.set(r, rvm::tok_right(t));
  return n > 0 && n <= kLongestVoltageUnit && r.in_set(u.either_units, u.inp, unit, unit_end);
}

// A code's name stands as its letters' names before its number by then
// (i esse bê ene), which the nearest word ends, or the word before it
// where one word stands between: a third letter of the code's kind (PLC,
// PLP) or its nº (PL nº 2630/2020).
bool after_spelled_name(rvm::Rule& r, const DigitsUses& u, uint32_t at, const rvm::use::Text& name, int reach = 1) {
  return lang_common::text::word_earlier_where(r, u, at, reach, [&](const PtrVar&, const PtrVar& b) {
           return spells_before(r, u.inp, b.get(), name);
         }) != 0;
}

// The letters from pos, at most most of them, spell a word of the set.
bool letters_in_set(rvm::Rule& r, const DigitsUses& u, uint32_t pos, int most, const rvm::use::Set& set) {
  uint32_t end = pos;
  for (int k = 0; k < most; ++k) {
    const uint32_t c = char_after(r, u.inp, end);
    if (c == 0 || !r.token_is(c, u.letter)) break;
    end = past(c);
  }
  const PtrVar a = r.ptr_local(pos), b = r.ptr_local(end);
  return end != pos && r.in_set(set, u.inp, a, b);
}

// More letters than the hours' word after an interval has.
constexpr int kHoursWordLetters = 6;

// The hours' word follows the interval's second number at pos, against it
// or after blanks (8/8 h, 6/6h, 12/12 horas).
bool hours_after(rvm::Rule& r, const DigitsUses& u, uint32_t pos) {
  return letters_in_set(r, u, past_blank_run(r, u, pos), kHoursWordLetters, u.interval_hours);
}

// The most words back a bet's word stands from its odds: a de between
// (cotação de 5/1).
constexpr int kOddsWordReach = 2;

// The digits of a month, and a year's first two of the centuries a month
// and its year are written in.
constexpr int kMonthDigits = 2;
constexpr int kLastMonth = 12;
constexpr int kYearDigits = 4;
constexpr int kFirstCentury = 19;
constexpr int kLastCentury = 20;

// A month and its year (validade: 12/2027, venc. 03/2028, válido até
// 8/2030): a month of one or two digits, the slash and a year of four in
// the last century or this one, which no further slash continues. The
// slash reads de and the month's zero goes unsaid (três de dois mil e
// vinte e oito), where barra and zero três were said.
bool month_and_year(rvm::Rule& r, const DigitsUses& u, uint32_t first, int first_digits, uint32_t run_end) {
  uint32_t after_slash = 0, year_end = 0;
  if (first_digits > kMonthDigits || !spells(r, u.inp, run_end, u.slash, &after_slash) ||
      digit_run(r, u, after_slash, &year_end) != kYearDigits || spells(r, u.inp, year_end, u.slash, nullptr))
    return false;
  const int month = digits_value(r, u, first, first_digits), century = digits_value(r, u, after_slash, 2);
  if (month < 1 || month > kLastMonth || century < kFirstCentury || century > kLastCentury) return false;
  const PtrVar slash = r.ptr_local(run_end), b = r.ptr_local(after_slash);
  r.insert(u.rating_joint, slash, b);
  const PtrVar month_start = r.ptr_local(first);
  lang_common::text::numbers::drop_leading_zeros(r, u, month_start, first_digits);
  return true;
}

// A mark out of its scale, "nota 9/10" (nove de dez), "nota 4,5/5": after
// a word of the rating set, the number with its decimals, the slash and a
// second number, which no further slash continues; the slash is read as
// the joint.
void interval_slash(rvm::Rule& r, const DigitsUses& u, uint32_t first) {
  uint32_t run_end = 0, after_slash = 0, again_end = 0, decimals = 0;
  const int first_digits = digit_run(r, u, first, &run_end);
  if (first_digits == 0) return;
  // An act's number and its year after lei, decreto, portaria (Lei nº
  // 9.605/98: nove mil seiscentos e cinco de noventa e oito): the number
  // with its thousands' points, the slash and a year of two or four
  // digits, which no further slash continues; the slash was named.
  // A bill's (PL 2630/2020) as well, its letters' names read by then.
  if (lang_common::text::word_earlier_at(r, u, first, u.act_words, kActReach) != 0 ||
      after_spelled_name(r, u, first, u.bill_spelled, kBillReach)) {
    uint32_t act_end = run_end, group = 0, group_end = 0;
    while (spells(r, u.inp, act_end, u.group_point, &group) && digit_run(r, u, group, &group_end) == 3)
      act_end = group_end;
    uint32_t year_end = 0;
    const int year = spells(r, u.inp, act_end, u.slash, &after_slash) ? digit_run(r, u, after_slash, &year_end) : 0;
    if ((year == 2 || year == 4) && !spells(r, u.inp, year_end, u.slash, nullptr)) {
      const PtrVar slash = r.ptr_local(act_end), b = r.ptr_local(after_slash);
      r.insert(u.rating_joint, slash, b);
      return;
    }
  }
  if (month_and_year(r, u, first, first_digits, run_end)) return;
  if (spells(r, u.inp, run_end, u.decimal_comma, &decimals) && digit_run(r, u, decimals, &again_end) > 0 &&
      spells(r, u.inp, again_end, u.slash, nullptr) && lang_common::text::word_before_in(r, u, first, u.rating_after))
    run_end = again_end;
  if (!spells(r, u.inp, run_end, u.slash, &after_slash)) return;
  const int second_digits = digit_run(r, u, after_slash, &again_end);
  if (second_digits == 0 || spells(r, u.inp, again_end, u.slash, nullptr)) return;
  // Either voltage (127/220 V: cento e vinte e sete ou duzentos e vinte
  // volts), where the slash was named.
  if (voltages_before_unit(r, u, first_digits, second_digits, again_end)) {
    const PtrVar slash = r.ptr_local(run_end), b = r.ptr_local(after_slash);
    r.insert(u.either_joint, slash, b);
    return;
  }
  if (lang_common::text::word_before_in(r, u, first, u.rating_after) ||
      after_spelled_name(r, u, first, u.body_score_spelled)) {
    const PtrVar slash = r.ptr_local(run_end), b = r.ptr_local(after_slash);
    r.insert(u.rating_joint, slash, b);
    return;
  }
  // A knitted rib's stitches after its word (ribana 2/2, canelado 1/1:
  // dois por dois), where a fraction was read or the slash named.
  if (lang_common::text::word_earlier_at(r, u, first, u.rib_words, kOddsWordReach) != 0) {
    const PtrVar slash = r.ptr_local(run_end), b = r.ptr_local(after_slash);
    r.insert(u.rib_joint, slash, b);
    return;
  }
  // A bet's odds after their word (cotação 5/1, odds de 7/2: cinco para
  // um), where the slash was named.
  if (lang_common::text::word_earlier_at(r, u, first, u.odds_words, kOddsWordReach) != 0) {
    const PtrVar slash = r.ptr_local(run_end), b = r.ptr_local(after_slash);
    r.insert(u.scale_joint, slash, b);
    return;
  }
  // A number opening with a zero is a date's day or month (de 02/02 a
  // 15/02), no interval's count (de 8/8 h).
  const bool after_de = lang_common::text::word_before_in(r, u, first, u.interval_after);
  if ((!after_de && !hours_after(r, u, again_end)) || digit_at(r, u, first) == 0) return;
  const PtrVar a = r.ptr_local(first), a_end = r.ptr_local(run_end);
  const PtrVar b = r.ptr_local(after_slash), b_end = r.ptr_local(again_end);
  if (!r.call(u.same_inp, a, a_end, b, b_end)) return;
  const PtrVar slash = r.ptr_local(run_end);
  r.insert(u.interval_joint, slash, b);
}

// A number whose reading ends in a million word counts the noun after it
// through "de" (um milhão de habitantes, três milhões de pessoas); one with
// more digits after the millions ends in them and takes none (um milhão e
// duzentos mil habitantes). A word the million does not count (em, e, de
// already written) and no word at all (a sign, the sentence's end) take
// none either, except the degree sign, which the million counts as it
// counts the word grau (um milhão de graus Celsius, with or without a
// blank before °C).
void link_counted_noun(rvm::Rule& r, const DigitsUses& u, uint32_t last) {
  if (u.kind.get(r) == u.kind_ordinal.get(r) || u.kind.get(r) == u.kind_money.get(r)) return;
  if (!after_million_word(r, u.inp, u.letter, last, u.million_end_sg, u.million_end_pl)) return;
  uint32_t word = 0;
  const bool blank = spells(r, u.inp, last, u.blank, &word);
  const PtrVar at = r.ptr_local(last);
  uint32_t sign_end = 0;
  for (const rvm::use::Text& sign : u.degree_signs)
    if (spells(r, u.inp, blank ? word : last, sign, &sign_end)) {
      r.insert_before(u.connector, at);
      return;
    }
  if (!blank) return;
  uint32_t word_end = 0;
  for (uint32_t at = word, c; (c = char_after(r, u.inp, at)) != 0 && r.token_is(c, u.letter); at = past(c))
    word_end = past(c);
  if (word_end == 0) return;
  const PtrVar ws = r.ptr_local(word), we = r.ptr_local(word_end);
  if (r.in_set(u.not_counted, u.inp, ws, we)) return;
  r.insert_before(u.connector, at);
}

// The shortest area code and the longest, in brackets or with its zero.
constexpr int kShortestAreaCode = 2;
constexpr int kLongestAreaCode = 4;
// The shortest code written with its zero (011, 0800): a draw's numbers
// with their zeros (sorteio 03 17 28) are no number to dial.
constexpr int kShortestZeroCode = 3;
constexpr int kShortestDialledGroup = 4;
// The digits between two thousands' points.
constexpr int kDigitsOfAGroup = 3;
// A mobile number's groups: five digits, a hyphen, four (98765-4321); a
// postal code's: five, a hyphen, three (01310-100).
constexpr int kMobileHead = 5;
constexpr int kMobileTail = 4;
constexpr int kPostalTail = 3;

// The run of digits ending at run_end, of run digits, is a mobile
// number's or a postal code's head, which no range or amount is written
// as: both are read digit by digit.
bool mobile_shape(const rvm::Rule& r, const DigitsUses& u, int run, uint32_t run_end) {
  uint32_t tail = 0, tail_end = 0;
  if (run != kMobileHead || !spells(r, u.inp, run_end, u.hyphen, &tail)) return false;
  const int tail_run = digit_run(r, u, tail, &tail_end);
  return (tail_run == kMobileTail || tail_run == kPostalTail) && !is_digit_at(r, u, tail_end);
}

// After a code with its zero, a group of four digits or more, or two
// groups (0800 123 4567); a lone shorter group (código 012 345) is left
// to the number readers.
bool groups_after_code(const rvm::Rule& r, const DigitsUses& u, uint32_t code_end) {
  const uint32_t group = next_digit_group(r, u, code_end);
  uint32_t group_end = 0;
  if (group == 0) return false;
  return digit_run(r, u, group, &group_end) >= kShortestDialledGroup || next_digit_group(r, u, group_end) != 0;
}

// The digits of the kind an ISBN's label names (ISBN-13, ISBN-10).
constexpr int kIsbnKindDigits = 2;

// A book's ISBN, and a serial's ISSN: its groups are a code read digit
// by digit, where they were thousands and hyphens. The label's kind, two
// digits with no group after them (ISBN-13: treze), is a number: um três
// was said.
bool after_isbn(rvm::Rule& r, const DigitsUses& u, uint32_t at) {
  uint32_t run_end = 0;
  if (digit_run(r, u, at, &run_end) == kIsbnKindDigits && next_digit_group(r, u, run_end) == 0) return false;
  return after_spelled_name(r, u, at, u.isbn_spelled) || after_spelled_name(r, u, at, u.issn_spelled);
}

// The most numbers a fertiliser's grade has (NPK 10-10-10, a fourth for
// its sulphur or magnesium).
constexpr int kGradeNumbers = 4;

// A fertiliser's grade after its NPK, spelled by then (NPK 10-10-10,
// 04-14-08): each hyphen between its numbers a pause (dez, dez, dez),
// where they were read as a date or the hyphens named.
void fertiliser_grade(rvm::Rule& r, const DigitsUses& u, uint32_t first) {
  if (!after_spelled_name(r, u, first, u.npk_spelled)) return;
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  uint32_t at = first, end = 0, next = 0;
  for (int n = 1; n < kGradeNumbers && digit_run(r, u, at, &end) > 0 && spells(r, u.inp, end, u.hyphen, &next) &&
                  is_digit_at(r, u, next);
       ++n) {
    from.set(r, end);
    to.set(r, next);
    if (!r.insert(u.grade_pause, from, to)) return;
    at = to.get();
  }
}

// The digits of a standard's year.
constexpr int kStandardYearDigits = 4;

// A standard's number and its year after a colon (ISO 9001:2015, NBR
// 5410:2004: nove mil e um de dois mil e quinze), after the standard's
// body (its letters' names by then where they are spelled, ene bê erre);
// the colon was named. The number and the year are read on as any other.
void standard_year(rvm::Rule& r, const DigitsUses& u, uint32_t first) {
  uint32_t run_end = 0, year_at = 0, year_end = 0;
  if (digit_run(r, u, first, &run_end) == 0 || !spells(r, u.inp, run_end, u.colon, &year_at) ||
      digit_run(r, u, year_at, &year_end) != kStandardYearDigits || is_digit_at(r, u, year_end))
    return;
  if (lang_common::text::word_earlier_at(r, u, first, u.standard_bodies, kActReach) == 0 &&
      !after_spelled_name(r, u, first, u.nbr_spelled))
    return;
  const PtrVar colon = r.ptr_local(run_end), b = r.ptr_local(year_at);
  r.insert(u.rating_joint, colon, b);
}

// The most words back a size's word stands from a score's shape: a verb
// or a de between (o tabuleiro tem 8 x 8).
constexpr int kSizeWordReach = 2;

// A scale's ratio after its word (escala 1:72, escala HO (1:87), escala
// 1/48): the colon or the slash reads para; a work schedule's clock (a
// escala das 10:30, o kit das 1:30) is no scale.
void scale_ratio(rvm::Rule& r, const DigitsUses& u, uint32_t first) {
  lang_common::text::numbers::join_scale_ratio(r, u, first,
                                               {u.colon, &u.slash, u.scale_words, u.hours_article, u.scale_joint});
  // So does a score's or a goal count's colon after its word (gols 52:18,
  // placar 3:1): a, where dois pontos was said.
  lang_common::text::numbers::join_scale_ratio(r, u, first,
                                               {u.colon, nullptr, u.score_words, u.hours_article, u.score_joint, true});
}

// An order's, a parcel's or a protocol's number (pedido nº 123456789,
// rastreio BR123456789BR): six digits or more, with no thousands' point,
// up to three words after the word that names such a code (its letters'
// names, bê erre, are two of them), or up to two after a shipment's bill
// of lading's or air waybill's letters (BL nº 123456789, MAWB 12345678:
// bê ele, á dáblio bê). It is dictated digit by digit; read
// as an amount it was a count of millions. A count after "de" (pedido de
// 150000 unidades) stays a number.
// A parcel's tracking code has its own shape, nine digits and the two
// capitals of the posting country against them (NB123456789BR), and is
// dictated wherever it stands (o código de rastreio é NB123456789BR,
// where the code's word lay too far back).
// An air waybill's airline prefix, its three digits before the hyphen
// and the serial (AWB 123-45678901), is dictated with the serial, where
// it was read as a hundred and more.
constexpr int kShortestCode = 6;
constexpr int kAirlinePrefixDigits = 3;
constexpr int kCodeWordReach = 3;
constexpr int kTrackingDigits = 9;
bool tracking_shape(const rvm::Rule& r, const DigitsUses& u, int run, uint32_t run_end) {
  if (run != kTrackingDigits) return false;
  uint32_t at = run_end;
  for (int k = 0; k < 2; ++k) {
    const uint32_t c = char_after(r, u.inp, at);
    if (c == 0 || !r.token_is(c, u.upper)) return false;
    at = past(c);
  }
  const uint32_t next = char_after(r, u.inp, at);
  return next == 0 || (!r.token_is(next, u.letter) && !r.token_is(next, u.digit_type));
}
bool code_number(rvm::Rule& r, const DigitsUses& u, uint32_t first) {
  uint32_t run_end = 0, group = 0;
  const int run = digit_run(r, u, first, &run_end);
  if (run == kAirlinePrefixDigits && spells(r, u.inp, run_end, u.hyphen, &group) && is_digit_at(r, u, group) &&
      after_spelled_name(r, u, first, u.waybill_spelled))
    return true;
  if (run < kShortestCode) return false;
  if (spells(r, u.inp, run_end, u.group_point, &group) && is_digit_at(r, u, group)) return false;
  if (tracking_shape(r, u, run, run_end)) return true;
  if (lang_common::text::word_before_in(r, u, first, u.counted_after)) return false;
  for (const rvm::use::Text& name : u.shipment_spelled)
    if (after_spelled_name(r, u, first, name, kBillReach)) return true;
  return lang_common::text::word_earlier_in(r, u, first, u.code_words, kCodeWordReach);
}

// A code's digits written against the capitals spelled before them: six
// or more, its letters between them allowed (hidrômetro nº A23B4567), or
// three or more that one letter closes (a library's call number, S586h);
// a small letter between digits is a size's or a product's (30x200x100).
// The code is said one character at a time, as it is dictated; each run
// of digits was read as a number (quatro mil quinhentos e sessenta e
// sete), and a closing h as hours. Fewer digits stay a number (A380,
// RTX4090), and so do two before a unit's letter (das 9h-18h).
constexpr int kShortestClosedCode = 3;
bool read_code_after_capitals(rvm::Rule& r, const DigitsUses& u, const PtrVar& first, const PtrVar& last) {
  // The word a range's hyphen was read as (100-240V: cem a duzentos e
  // quarenta volts) is no capital's name.
  if (!lang_common::text::against_spelled_capitals(r, u, first, u.letter) ||
      lang_common::text::sign_word_before(r, u, first, u.range_word))
    return false;
  uint32_t pos = first.get(), run_end = 0;
  int digits = 0;
  for (int n = 0; n < ::lang_common::text::kMaxInputRun; ++n) {
    const uint32_t c = char_after(r, u.inp, pos);
    if (c == 0 || !(r.token_is(c, u.digit_type) || r.token_is(c, u.upper))) break;
    if (r.token_is(c, u.digit_type)) ++digits;
    pos = past(c);
  }
  const int run = digit_run(r, u, first.get(), &run_end);
  const uint32_t closing = char_after(r, u.inp, run_end);
  const uint32_t after_closing = closing == 0 ? 0 : char_after(r, u.inp, past(closing));
  const bool closed = run >= kShortestClosedCode && closing != 0 && r.token_is(closing, u.letter) &&
                      (after_closing == 0 || !(r.token_is(after_closing, u.letter) ||
                                               r.token_is(after_closing, u.digit_type)));
  if (closed) pos = past(closing);
  if (digits < kShortestCode && !closed) return false;
  last.set(r, pos);
  r.call(u.alphanum, first, last);
  u.is_one.set(r, int16_t{0});
  return true;
}

// A lot's code that opens with digits, capitals between or after them
// (lote 23A45, lote 2301A), right after its word: said one character at a
// time, as it is dictated; each run of digits was read as a number and a
// closing A as the article. A lot's number alone (Lt. 3, lote 12) stays
// a number.
bool read_lot_code(rvm::Rule& r, const DigitsUses& u, const PtrVar& first, const PtrVar& last) {
  if (!lang_common::text::word_before_in(r, u, first.get(), u.lot_words)) return false;
  uint32_t pos = first.get();
  bool capital = false;
  for (int n = 0; n < ::lang_common::text::kMaxInputRun; ++n) {
    const uint32_t c = char_after(r, u.inp, pos);
    if (c == 0 || !(r.token_is(c, u.digit_type) || r.token_is(c, u.upper))) break;
    capital = capital || r.token_is(c, u.upper);
    pos = past(c);
  }
  const uint32_t after = char_after(r, u.inp, pos);
  if (!capital || (after != 0 && r.token_is(after, u.letter))) return false;
  last.set(r, pos);
  r.call(u.alphanum, first, last);
  u.is_one.set(r, int16_t{0});
  return true;
}

// A card's last four digits after its word and final or the asterisk
// (cartão final 4321, CARTAO *1234, the asterisk read by then), dictated
// digit by digit; read as an amount they were thousands. An amount after
// the card's word (no cartão 2000 reais) stays one.
constexpr int kCardEndDigits = 4;
constexpr int kCardWordReach = 2;
bool card_end(rvm::Rule& r, const DigitsUses& u, uint32_t first, int run) {
  return run == kCardEndDigits && lang_common::text::word_before_in(r, u, first, u.card_end_words) &&
         lang_common::text::word_earlier_in(r, u, first, u.card_words, kCardWordReach);
}

// A vehicle plate's digits after its spelled letters (placa ABC-1234, its
// Mercosul form ABC1D23), dictated one by one; read as an amount they were
// thousands. The plate's word stands a few words back: its letters' names.
constexpr int kPlateDigits = 4;
constexpr int kPlateWordReach = 6;
bool plate_digits(rvm::Rule& r, const DigitsUses& u, uint32_t first, int run) {
  return run <= kPlateDigits && u.previous_kind.get(r) == u.spelled_kind.get(r) &&
         lang_common::text::word_earlier_in(r, u, first, u.plate_words, kPlateWordReach);
}

// A number to dial: after a telephone's word (Tel.: 3333-4444, celular
// 99999-8888), after an area code in brackets ((11) 98765-4321), or from
// a code with its zero and groups after it (0800 123 4567); and a postal
// code (CEP 01310-100), read the same way. Each digit is
// read by its name, group by group: the groups were thousands, and a
// hyphen between them a range.
bool read_dialled_number(rvm::Rule& r, const DigitsUses& u, const PtrVar& first, const PtrVar& last) {
  uint32_t run_end = 0, code_end = 0;
  const int run = digit_run(r, u, first.get(), &run_end);
  const bool code_length = run >= kShortestAreaCode && run <= kLongestAreaCode;
  uint32_t next = 0;
  if (code_length && spells(r, u.inp, run_end, u.close_paren, &code_end)) {
    // The opening bracket is gone by now; the group after the code, of
    // four digits or more, tells it from a list's number (10) 25 casas).
    next = past_blank_run(r, u, code_end);
    if (next == code_end || digit_run(r, u, next, nullptr) < kShortestDialledGroup) return false;
  } else if (!lang_common::text::word_before_in(r, u, first.get(), u.phone_words) &&
             !after_isbn(r, u, first.get()) && !code_number(r, u, first.get()) && !card_end(r, u, first.get(), run) &&
             !plate_digits(r, u, first.get(), run) && !mobile_shape(r, u, run, run_end) &&
             !(code_length && run >= kShortestZeroCode && digit_at(r, u, first.get()) == 0 &&
               groups_after_code(r, u, run_end)) &&
             !dialled_after_country_plus(r, u, first.get(), u.country_plus)) {
    // A bracketed trunk zero or area code after the country's code (+49
    // (0)30 1234567, +55 (11) 98765-4321) is said with the digits, its
    // brackets unsaid, and a group after a hyphen goes on with them.
    const TrunkZeroBrackets trunk_zero{u.open_bracket, u.close_bracket};
    if (!dialled_after_country_plus(r, u, first.get(), u.country_plus, kLongDialledGroup, &trunk_zero)) return false;
    spell_digit_groups_by(r, u, u.single_chars, first, last, 0, [&](uint32_t pos) {
      const uint32_t at = next_dialled_group(r, u, pos, &trunk_zero);
      return at != 0 ? at : next_digit_group(r, u, pos);
    });
    u.is_one.set(r, int16_t{0});
    return true;
  }
  spell_digit_groups(r, u, u.single_chars, first, last, next);
  u.is_one.set(r, int16_t{0});
  return true;
}

// A document's number (CPF 123.456.789-09, CNPJ 12.345.678/0001-90,
// apólice 123.456-7, DI 24/1234567-8): groups of three after points, a branch of four
// after a slash, and a check of one or two digits after a hyphen. No
// amount ends in a hyphen and a check, so the points are no thousands
// and the hyphen no range: each group is read digit by digit.
constexpr int kBranchDigits = 4;
constexpr int kLongestCheck = 2;

// The first digit after a point, a slash or a hyphen at pos; 0 for none.
uint32_t past_document_mark(const rvm::Rule& r, const DigitsUses& u, uint32_t pos) {
  uint32_t at = 0;
  if (!spells(r, u.inp, pos, u.group_point, &at) && !spells(r, u.inp, pos, u.slash, &at) &&
      !spells(r, u.inp, pos, u.hyphen, &at))
    return 0;
  return is_digit_at(r, u, at) ? at : 0;
}

bool document_shape(const rvm::Rule& r, const DigitsUses& u, uint32_t first) {
  uint32_t end = 0, at = 0, group_end = 0;
  const int head = digit_run(r, u, first, &end);
  if (head == 0 || head > kDigitsOfAGroup) return false;
  int groups = 0;
  for (; groups < ::lang_common::text::kMaxInputRun; ++groups) {
    if (!spells(r, u.inp, end, u.group_point, &at) || digit_run(r, u, at, &group_end) != kDigitsOfAGroup) break;
    end = group_end;
  }
  // An import declaration's year and number (DI 24/1234567-8) are a code
  // of the same kind: a slash and six digits or more, then the check.
  if (groups == 0 && !(spells(r, u.inp, end, u.slash, &at) && digit_run(r, u, at, &group_end) >= kShortestCode))
    return false;
  if (groups == 0) end = group_end;
  if (spells(r, u.inp, end, u.slash, &at) && digit_run(r, u, at, &group_end) == kBranchDigits) end = group_end;
  if (!spells(r, u.inp, end, u.hyphen, &at)) return false;
  const int check = digit_run(r, u, at, &group_end);
  return check >= 1 && check <= kLongestCheck && past_document_mark(r, u, group_end) == 0;
}

// A court case's unified number (1002345-67.2025.8.26.0001): the case's
// seven digits, a hyphen and its check of two, then the year, the branch
// of justice, the court and its office parted by points. Read as an
// amount its first group was millions and each mark was named.
constexpr int kCaseNumberGroups[] = {7, 2, 4, 1, 2, 4};

bool case_number_shape(const rvm::Rule& r, const DigitsUses& u, uint32_t first) {
  uint32_t at = first;
  for (size_t k = 0; k < std::size(kCaseNumberGroups); ++k) {
    uint32_t end = 0;
    if (digit_run(r, u, at, &end, kCaseNumberGroups[k] + 1) != kCaseNumberGroups[k]) return false;
    const rvm::use::Text& mark = k == 0 ? u.hyphen : u.group_point;
    if (k + 1 == std::size(kCaseNumberGroups)) return past_document_mark(r, u, end) == 0;
    if (!spells(r, u.inp, end, mark, &at)) return false;
  }
  return false;
}

// A bank account's or branch's number and its check after a hyphen, no
// points between (conta nº 123456-7, c/c 56789-0, agência 1234-5), after
// the account's word with nº between at most: the same code, where the
// number was thousands and the hyphen named.
constexpr int kAccountWordReach = 2;
constexpr int kShortestAccount = 3;
bool account_shape(rvm::Rule& r, const DigitsUses& u, uint32_t first) {
  uint32_t end = 0, at = 0, check_end = 0;
  if (digit_run(r, u, first, &end) < kShortestAccount || !spells(r, u.inp, end, u.hyphen, &at)) return false;
  const int check = digit_run(r, u, at, &check_end);
  return check >= 1 && check <= kLongestCheck && past_document_mark(r, u, check_end) == 0 &&
         lang_common::text::word_earlier_in(r, u, first, u.account_words, kAccountWordReach);
}

// A customs code after NCM (NCM 8517.12.31), its groups parted by points,
// is read the same way: its first group was thousands.
bool read_document_number(rvm::Rule& r, const DigitsUses& u, const PtrVar& first, const PtrVar& last) {
  if (!document_shape(r, u, first.get()) && !case_number_shape(r, u, first.get()) &&
      !after_spelled_name(r, u, first.get(), u.ncm_spelled) && !account_shape(r, u, first.get()))
    return false;
  spell_digit_groups_by(r, u, u.single_chars, first, last, 0,
                        [&](uint32_t pos) { return past_document_mark(r, u, pos); });
  u.is_one.set(r, int16_t{0});
  return true;
}

// The longest unit a size is written with after its number.
constexpr int kLongestSizeUnit = 16;

// A unit of the set after the blanks at pos (2 x 3 m, 2 x 8 GB): no score
// ends in one.
bool unit_at(rvm::Rule& r, const DigitsUses& u, uint32_t pos, const rvm::use::Set& units) {
  const uint32_t start = past_blank_run(r, u, pos);
  return start != pos && letters_in_set(r, u, start, kLongestSizeUnit, units);
}

// A match's score: one digit, a blank x, one digit, and no letter or
// decimals after it (Brasil 2 x 1 Argentina: dois a um). Sizes and
// products have more digits or a unit against them or after a blank (10 x
// 20 cm, 2 x 4cm, 2 x 3 m).
// The goals count no noun: the team after them gave them its gender.
bool read_score(rvm::Rule& r, const DigitsUses& u, const PtrVar& first, const PtrVar& last) {
  uint32_t first_end = 0, second = 0, second_end = 0, after = 0;
  // After placar the score may run to any goals (Placar 45 x 38): its x
  // becomes the score's "a" and each side is read as the number it is.
  // One digit on each side stays the score read below, in the masculine.
  // There its x may be written against the goals too (Placar 2x1), which
  // elsewhere is a 4x4's por.
  // So it may between two teams' names (Brasil 2x1 Argentina), the goals
  // one digit each; a 4x4 after a word of small letters or before none
  // is no score.
  // A work schedule's days on and off (escala 6 x 1) are no score.
  if (lang_common::text::word_before_in(r, u, first.get(), u.shift_words)) return false;
  const bool after_score_word = lang_common::text::word_before_in(r, u, first.get(), u.score_words);
  const auto between_names = [&](uint32_t pos) {
    const uint32_t word_at = r.context(first.get(), u.word, rvm::leftwards);
    const uint32_t word = word_at == 0 ? 0 : r.token_before(word_at, u.word);
    uint32_t goals = 0, goals_end = 0;
    bool glued = false;
    for (const rvm::use::Text& mark : u.glued_score_marks) glued = glued || spells(r, u.inp, pos, mark, &goals);
    if (word == 0 || !glued || digit_run(r, u, goals, &goals_end) != 1) return false;
    const uint32_t name = past_blank_run(r, u, goals_end);
    return name != goals_end && lang_common::text::name_capital_at(r, u.inp, u.upper, u.letter, name) &&
           lang_common::text::name_capital_at(r, u.inp, u.upper, u.letter, rvm::tok_left(word));
  };
  // So it may after a result's verb and its por or de (venceu por 2x1,
  // ganhou de 2x0: dois a um), where a 4x4's por was said.
  const bool after_result = lang_common::text::words_before_in(r, u, first.get(), u.result_verbs, u.result_joints);
  const auto score_mark_at = [&](uint32_t pos) {
    bool marked = false;
    for (const rvm::use::Text& mark : u.score_marks) marked = marked || spells(r, u.inp, pos, mark, &second);
    if (after_score_word || after_result || between_names(pos))
      for (const rvm::use::Text& mark : u.glued_score_marks) marked = marked || spells(r, u.inp, pos, mark, &second);
    return marked;
  };
  // So may a result's or a vote's after its verb and por (venceu por 12 x
  // 3, aprovado por 15 x 2), where the letter was said.
  if (after_score_word || after_result) {
    const int goals = digit_run(r, u, first.get(), &first_end);
    if (goals == 0) return false;
    const bool marked = score_mark_at(first_end);
    const int against = marked ? digit_run(r, u, second, &second_end) : 0;
    if (against == 0) return false;
    if (goals > 1 || against > 1) {
      const PtrVar mark_from = r.ptr_local(first_end), mark_to = r.ptr_local(second);
      r.insert(u.score_joint, mark_from, mark_to);
      return false;
    }
  }
  if (digit_run(r, u, first.get(), &first_end) != 1) return false;
  if (!score_mark_at(first_end) || digit_run(r, u, second, &second_end) != 1) return false;
  // A screw's thread and its sizes (M8 x 5 x 40: eme oito por cinco por
  // quarenta) are no score, where oito a cinco was said: no match's goals
  // stand against a letter, nor run on to a third number after an x.
  if (const uint32_t c = char_before(r, u.inp, first.get()); c != 0 && r.token_is(c, u.letter)) return false;
  for (const rvm::use::Text& mark : u.score_marks)
    if (spells(r, u.inp, second_end, mark, nullptr)) return false;
  // Beside a sum's or an equation's sign the x multiplies (P1 x 2 + P2 x 3).
  if (::ptbr::text::operand_sign_beside(r, u, second_end, true) ||
      ::ptbr::text::operand_sign_beside(r, u, first.get(), false))
    return false;
  const uint32_t next = char_after(r, u.inp, second_end);
  if (next != 0 && r.token_is(next, u.letter)) return false;
  if (spells(r, u.inp, second_end, u.decimal_comma, &after) && is_digit_at(r, u, after)) return false;
  // Nor are thousands after their point (2 x 1.000 pontos), where the
  // goals were one and the point named.
  if (spells(r, u.inp, second_end, u.group_point, &after) && is_digit_at(r, u, after)) return false;
  if (unit_at(r, u, second_end, u.size_units) || unit_at(r, u, second_end, u.counted_units)) return false;
  // A board's squares are a size (tabuleiro de 8 x 8: oito por oito),
  // where a score's a was said.
  if (lang_common::text::word_earlier_in(r, u, first.get(), u.size_words, kSizeWordReach)) return false;
  // The goals are read as the minutes are, in the masculine there and
  // then, and the number's kind is given back.
  const int16_t kind = u.kind.get(r);
  u.kind.set(r, u.kind_minutes.get(r));
  const PtrVar from = r.ptr_local(first.get()), to = r.ptr_local(first_end);
  r.call(u.single_chars, from, to);
  const PtrVar mark_from = r.ptr_local(to.get()), mark_to = r.ptr_local(second);
  const bool joined = r.insert(u.score_joint, mark_from, mark_to);
  const PtrVar goals = r.ptr_local(second);
  last.set(r, second_end);
  if (joined) r.call(u.single_chars, goals, last);
  u.kind.set(r, kind);
  u.is_one.set(r, int16_t{0});
  return joined;
}

// A day and its month with no year: after the day's word (dia 5/3, Dia
// 1/5), or two digits each with a zero opening one (15/01, de 02/02 a
// 15/02), which no further slash, decimals, letter or digit continues. The
// day is read as the date's is, its first primeiro and its zero unsaid,
// the slash de and the month its name (cinco de março, primeiro de maio),
// where a fraction (cinco terços) or barra and the digits one by one were
// said.
constexpr int kDayMonthDigits = 2;
constexpr int kLastDay = 31;
bool read_day_month(rvm::Rule& r, const DigitsUses& u, const PtrVar& first, const PtrVar& last) {
  uint32_t day_end = 0, month = 0, month_end = 0, decimals = 0;
  const int day_digits = digit_run(r, u, first.get(), &day_end, kDayMonthDigits + 1);
  if (day_digits == 0 || day_digits > kDayMonthDigits || !spells(r, u.inp, day_end, u.slash, &month)) return false;
  const int month_digits = digit_run(r, u, month, &month_end, kDayMonthDigits + 1);
  if (month_digits == 0 || month_digits > kDayMonthDigits || spells(r, u.inp, month_end, u.slash, nullptr) ||
      (spells(r, u.inp, month_end, u.decimal_comma, &decimals) && is_digit_at(r, u, decimals)))
    return false;
  const uint32_t next = char_after(r, u.inp, month_end);
  if (next != 0 && r.token_is(next, u.letter)) return false;
  const int day = digits_value(r, u, first.get(), day_digits), month_value = digits_value(r, u, month, month_digits);
  if (day < 1 || day > kLastDay || month_value < 1 || month_value > kLastMonth) return false;
  const bool zero_pair = day_digits == kDayMonthDigits && month_digits == kDayMonthDigits &&
                         (digit_at(r, u, first.get()) == 0 || digit_at(r, u, month) == 0);
  if (!zero_pair && !lang_common::text::word_before_in(r, u, first.get(), u.day_words)) return false;
  const PtrVar from = r.ptr_local(first.get()), to = r.ptr_local(day_end);
  if (day == 1) {
    r.insert(u.first_day, from, to);
  } else {
    lang_common::text::numbers::drop_leading_zeros(r, u, from, day_digits);
    r.call(u.cardinal, from, to);
  }
  const PtrVar slash_from = r.ptr_local(to.get()), slash_to = r.ptr_local(month);
  r.insert(u.rating_joint, slash_from, slash_to);
  const PtrVar month_from = r.ptr_local(month), month_to = r.ptr_local(month_end);
  r.insert(u.month_names[month_value - 1], month_from, month_to);
  last.set(r, month_end);
  u.is_one.set(r, int16_t{0});
  return true;
}

// A bank statement's credit or debit after an amount with its cents (150,00
// C, 1.200,00 D: crédito, débito), the capital alone after a blank, where
// its letter was named. The amount's thousands may be parted by points;
// an amount with other decimals keeps the letter.
constexpr int kCentsDigits = 2;
void statement_mark(rvm::Rule& r, const DigitsUses& u, uint32_t first) {
  uint32_t end = 0, group = 0, group_end = 0, cents = 0;
  if (digit_run(r, u, first, &end) == 0) return;
  while (spells(r, u.inp, end, u.group_point, &group) && digit_run(r, u, group, &group_end) == kDigitsOfAGroup)
    end = group_end;
  if (!spells(r, u.inp, end, u.decimal_comma, &cents) || digit_run(r, u, cents, &end) != kCentsDigits) return;
  const uint32_t letter = past_blank_run(r, u, end);
  if (letter == end) return;
  // The letters and their words are read by place, in the same order.
  for (int k = 0; k < static_cast<int>(u.statement_letters.member.size()); ++k) {
    uint32_t letter_end = 0;
    if (!spells(r, u.inp, letter, u.statement_letters[k], &letter_end)) continue;
    const uint32_t next = char_after(r, u.inp, letter_end);
    if (next != 0 && (r.token_is(next, u.letter) || r.token_is(next, u.digit_type))) return;
    const PtrVar from = r.ptr_local(letter), to = r.ptr_local(letter_end);
    r.insert(u.statement_words[k], from, to);
    return;
  }
}

// A network address's four numbers parted by points (192.168.0.1): one
// of the three after the first has other than three digits, which no
// amount's thousands have. Each number is read alone, parted by the
// point's word (cento e noventa e dois ponto cento e sessenta e oito
// ponto zero ponto um); read as an amount its first two were thousands.
constexpr int kAddressNumbers = 4;
bool address_shape(const rvm::Rule& r, const DigitsUses& u, uint32_t first, uint32_t* first_end) {
  uint32_t end = 0, at = 0;
  const int head = digit_run(r, u, first, &end, kDigitsOfAGroup + 1);
  if (head == 0 || head > kDigitsOfAGroup) return false;
  *first_end = end;
  bool uneven = false;
  for (int n = 1; n < kAddressNumbers; ++n) {
    const int digits = spells(r, u.inp, end, u.group_point, &at) ? digit_run(r, u, at, &end, kDigitsOfAGroup + 1) : 0;
    if (digits == 0 || digits > kDigitsOfAGroup) return false;
    uneven = uneven || digits != kDigitsOfAGroup;
  }
  return uneven && !is_digit_at(r, u, end) && !(spells(r, u.inp, end, u.group_point, &at) && is_digit_at(r, u, at));
}

bool read_address_head(rvm::Rule& r, const DigitsUses& u, const PtrVar& first, const PtrVar& last) {
  uint32_t head_end = 0;
  if (!address_shape(r, u, first.get(), &head_end)) return false;
  // The points are said first: the number's reader counts digits over a
  // point as over an amount's thousands, and a zero before three digits
  // as a run said digit by digit.
  const PtrVar point = r.ptr_local(), after_point = r.ptr_local();
  uint32_t at = head_end;
  for (int n = 1; n < kAddressNumbers; ++n) {
    point.set(r, at);
    after_point.set(r, past(char_after(r, u.inp, at)));
    if (!r.insert(u.address_point, point, after_point)) return false;
    digit_run(r, u, after_point.get(), &at);
  }
  last.set(r, head_end);
  r.call(u.cardinal, first, last);
  u.is_one.set(r, int16_t{0});
  return true;
}

// The seconds of a minute.
constexpr int kSecondsOfAMinute = 60;
// The most digits a count of minutes is written with before its seconds.
constexpr int kLongestMinutes = 2;

// A time taken or a pace in minutes and seconds before the minute's mark
// (32:15 min, 5:30 min/km: trinta e dois minutos e quinze segundos): no
// clock's hour is counted in minutes, and the time's reading said cinco e
// meia minutos or named the colon past its hours. The mark goes, as the
// seconds' word takes its place.
bool read_minutes_seconds(rvm::Rule& r, const DigitsUses& u, const PtrVar& first, const PtrVar& last) {
  uint32_t minutes_end = 0, seconds_at = 0, seconds_end = 0, mark_at = 0, mark_end = 0;
  const int minutes = digit_run(r, u, first.get(), &minutes_end, kLongestMinutes + 1);
  if (minutes == 0 || minutes > kLongestMinutes || !spells(r, u.inp, minutes_end, u.colon, &seconds_at) ||
      digit_run(r, u, seconds_at, &seconds_end, 3) != 2 || digits_value(r, u, seconds_at, 2) >= kSecondsOfAMinute)
    return false;
  mark_at = past_blank_run(r, u, seconds_end);
  // A pace's slash and distance right after the seconds stand for the mark
  // (9:00/km: nove minutos por quilômetro), where the clock's horas was
  // said; the slash is read on as a rate's before its unit, the seconds'
  // word put before it.
  uint32_t unit_at = 0;
  const bool pace = spells(r, u.inp, seconds_end, u.slash, &unit_at) &&
                    letters_in_set(r, u, unit_at, kLongestSizeUnit, u.pace_units);
  if (pace) {
    mark_at = mark_end = seconds_end;
  } else {
    if (mark_at == seconds_end || !spells(r, u.inp, mark_at, u.minute_mark, &mark_end)) return false;
    const uint32_t after = char_after(r, u.inp, mark_end);
    if (after != 0 && (r.token_is(after, u.letter) || r.token_is(after, u.digit_type))) return false;
  }
  const bool one_minute = digits_value(r, u, first.get(), minutes) == 1;
  const bool one_second = digits_value(r, u, seconds_at, 2) == 1;
  const PtrVar mark = r.ptr_local(seconds_end), mark_to = r.ptr_local(mark_end);
  // The minutes and the seconds are counted in the masculine there and
  // then, as the clock's minutes are: a pace's feminine unit after them
  // (1:01/mi: um minuto e um segundo por milha) would have made them uma.
  const int16_t kind = u.kind.get(r);
  const auto cardinal = [&](const PtrVar& from, const PtrVar& to) {
    u.kind.set(r, u.kind_minutes.get(r));
    r.call(u.cardinal, from, to);
    u.kind.set(r, kind);
  };
  // No seconds are said where there are none (5:00 min/km: cinco
  // minutos), where zero segundos was said.
  if (digits_value(r, u, seconds_at, 2) == 0) {
    const PtrVar colon = r.ptr_local(minutes_end);
    if (!r.insert(one_minute ? u.minute_alone : u.minutes_alone, colon, mark_to)) return false;
    const PtrVar minutes_to = r.ptr_local(minutes_end);
    last.set(r, mark_to.get());
    cardinal(first, minutes_to);
    u.is_one.set(r, int16_t{0});
    return true;
  }
  const rvm::use::Text& seconds_word = one_second ? u.second_word : u.seconds_word;
  if (pace) r.insert_after(seconds_word, mark);
  else if (!r.insert(seconds_word, mark, mark_to)) return false;
  // A zero before the seconds' unit is not said (32:05: cinco segundos).
  const PtrVar seconds = r.ptr_local(seconds_at), seconds_to = r.ptr_local(seconds_end);
  if (digit_at(r, u, seconds_at) == 0) {
    const PtrVar zero_end = r.ptr_local(past(char_after(r, u.inp, seconds_at)));
    r.erase(u.inp, seconds, zero_end);
    seconds.set(r, zero_end.get());
  }
  cardinal(seconds, seconds_to);
  const PtrVar colon = r.ptr_local(minutes_end), colon_to = r.ptr_local(seconds.get());
  r.insert(one_minute ? u.minute_and : u.minutes_and, colon, colon_to);
  const PtrVar minutes_to = r.ptr_local(minutes_end);
  cardinal(first, minutes_to);
  last.set(r, mark_to.get());
  u.is_one.set(r, int16_t{0});
  return true;
}

bool convert_por_digits_to_words(rvm::Rule& r, const DigitsUses& u, PtrVar first, PtrVar last) {
  fertiliser_grade(r, u, first.get());
  statement_mark(r, u, first.get());
  if (read_minutes_seconds(r, u, first, last) || read_address_head(r, u, first, last) ||
      read_dialled_number(r, u, first, last) || read_code_after_capitals(r, u, first, last) ||
      read_lot_code(r, u, first, last) || read_document_number(r, u, first, last) ||
      read_score(r, u, first, last) || read_day_month(r, u, first, last))
    return true;
  interval_slash(r, u, first.get());
  standard_year(r, u, first.get());
  scale_ratio(r, u, first.get());
  join_spaced_hyphen(r, u, first.get());
  if (r.call(u.time, first, last) || r.call(u.date, first, last)) return true;
  // Thousands set apart by a blank (650 000) are one number to the
  // readers after clock times and dates.
  // A fraction standing alone (1/2, 3/4): without it the digits on
  // either side of the slash were read as two numbers (um barra dois).
  const PtrVar alone = r.ptr_local(first.get());
  // A fraction of one part (1/2, 1/4) counts its unit in the singular, as
  // one does (1/2 V: um meio volt; it read volts); more parts count many.
  const bool one_part = digit_at(r, u, past_blank_run(r, u, first.get())) == 1;
  if (r.call(u.fraction, alone, alone)) {
    // The inch's mark against a fraction alone is a part of one inch (3/4":
    // três quartos de polegada); counted as after a whole number it read
    // três quartos polegadas. A quotation's closing quote (disse "3/4") is
    // no inch.
    if (lang_common::text::inch_quote_at(r, u.inp, u.inch_mark, u.quote_space, true, alone.get())) {
      const PtrVar m = r.ptr_local(alone.get()), e = r.ptr_local(past(char_after(r, u.inp, alone.get())));
      if (r.insert(u.of_inch, m, e)) alone.set(r, e.get());
    }
    last.set(r, alone.get());
    u.is_one.set(r, static_cast<int16_t>(one_part ? 1 : 0));
    return true;
  }
  r.call(u.join_groups, first);
  // A degree's zero before its one digit (a coordinate's 01°12', 05°C):
  // no word, the number counted as its digit (um grau), where zero um
  // graus was said; so for a rank's (01º, 02ª: primeiro, segunda, where
  // the mark was named). A heading's three digits (rumo 045°) stay one by one.
  uint32_t pair_end = 0;
  const uint32_t zero_end = past(char_after(r, u.inp, first.get()));
  const bool zero_pair = digit_at(r, u, first.get()) == 0 && digit_run(r, u, first.get(), &pair_end, 3) == 2 &&
                         digit_at(r, u, zero_end) != 0;
  bool sign_after = false;
  for (const rvm::use::Text& sign : u.zero_signs)
    sign_after = sign_after || (zero_pair && spells(r, u.inp, pair_end, sign, nullptr));
  if (sign_after) {
    const PtrVar digit = r.ptr_local(zero_end), zero_to = r.ptr_local(zero_end);
    r.call(u.cardinal, digit, last);
    r.erase(u.inp, first, zero_to);
  } else if (digit_at(r, u, first.get()) == 0) {
    // A leading zero: the whole run of digits one by one (007), and so
    // the groups of three after its points (nº 000.123.456, a document's
    // number): no amount is written with a zero before its thousands.
    uint32_t run_end = 0;
    digit_run(r, u, first.get(), &run_end);
    last.set(r, run_end);
    r.call(u.single_chars, first, last);
    const PtrVar group = r.ptr_local();
    for (int n = 0; n < ::lang_common::text::kMaxInputRun; ++n) {
      uint32_t group_start = 0, group_end = 0;
      if (!spells(r, u.inp, last.get(), u.group_point, &group_start) ||
          digit_run(r, u, group_start, &group_end) != kDigitsOfAGroup)
        break;
      group.set(r, group_start);
      last.set(r, group_end);
      r.call(u.single_chars, group, last);
    }
    // Spelled, it is still a number to what counts after it (rumo 045°:
    // zero quatro cinco graus; the sign read grau after spelled letters).
    u.token_kind.set(r, u.token_kind_number.get(r));
  } else {
    r.call(u.cardinal, first, last);
  }
  // After an ordinal, a decimal part or a fraction the number is not the
  // lone one the counter may have seen (1,5 is no singular).
  if (u.kind.get(r) == u.kind_ordinal.get(r) || r.call(u.point_digits, last, last) ||
      r.call(u.fraction, last, last))
    u.is_one.set(r, int16_t{0});
  else
    link_counted_noun(r, u, last.get());
  return true;
}

// ---------------------------------------------------------------------------
// One digit, ten to nineteen, two digits; the gender ending of an ordinal.

#define GENDER_USES(X)                                 \
  X(Short, masculine_code, "gender_masc")              \
  X(Text, masculine, "text.masculine")                 \
  X(Text, feminine, "text.feminine")
RVM_USES(GenderUses, GENDER_USES);

// A gender of 0 (none known yet) takes the feminine ending too.
bool insert_gender(rvm::Rule& r, const GenderUses& u, PtrVar at, ShortVar gender) {
  r.insert_before(gender.get() == u.masculine_code.get(r) ? u.masculine : u.feminine, at);
  return true;
}

#define ORDINAL_ENDING_USES(X)                         \
  X(Text, suffix, "ordinals.suffix")                   \
  X(Text, word_end, "numbers.word_end")                \
  X(Short, ordinal_plural, "ordinal_plural")           \
  X(Text, plural, "text.plural")                       \
  X(Rule, gender, "insert_gender")
RVM_USES(OrdinalEndingUses, ORDINAL_ENDING_USES);

// Suffix, gender ending, the plural the ordinal's written s gives where no
// noun after it does (os 10ºs: décimos), word end, in that order before
// the position.
bool insert_ordinal_ending(rvm::Rule& r, const OrdinalEndingUses& u, PtrVar at, ShortVar gender) {
  r.insert_before(u.suffix, at);
  r.call(u.gender, at, gender);
  if (u.ordinal_plural.get(r) == 1) r.insert_before(u.plural, at);
  r.insert_before(u.word_end, at);
  return true;
}

#define SINGLE_USES(X)                                           \
  POR_DIGIT_USES(X)                                              \
  X(Short, mode, "number_kind")                                  \
  X(Short, mode_ordinal, "num_ordinal")                          \
  X(Short, gender, "number_gender")                              \
  X(Short, digit_count, "digit_count")                           \
  X(Texts, stems, "ordinals.stem1..ordinals.stem3")              \
  X(Value, letter, "inp.character_type=letter")                  \
  X(Text, weekday3, "ordinals.weekday3")                         \
  X(Text, weekday, "ordinals.weekday")                           \
  X(Text, weekday_hyphen, "ordinals.weekday_hyphen")             \
  X(Texts, weekday_joints, "ordinals.weekday_and ordinals.weekday_to") \
  X(Texts, clock_openers, "ordinals.clock_at ordinals.clock_from") \
  X(Texts, clock_marks, "ordinals.clock_hour ordinals.clock_colon") \
  X(Text, feminine_mark, "amounts.ord_mark_2")                   \
  X(Text, list_comma, "number.list_pause")                       \
  X(Short, ordinal_plural, "ordinal_plural")                     \
  X(Text, plural, "text.plural")                                 \
  X(Stream, word, "word")                                        \
  X(Set, every_day_before, "abbr.every_day_before")              \
  X(Text, blank, "blank")                                        \
  X(Short, feminine, "gender_fem")                               \
  X(Ptr, ordinal_end, "ordinal_end")                             \
  X(Text, word_end, "numbers.word_end")                          \
  X(Rule, char_name, "por_char_name")                            \
  X(Rule, ordinal_stem, "insert_ordinal_stem")                   \
  X(Rule, insert_gender, "insert_gender")
RVM_USES(SingleUses, SINGLE_USES);

// The ordinal's own plural s was written where no noun after it gives the
// plural (às 3ªs e 5ªs).
bool plural_written(const rvm::Rule& r, const SingleUses& u) { return u.ordinal_plural.get(r) == 1; }

// A clock time follows at pos, past a comma and blanks: its hours' digits
// with the hour's letter or the colon, with its às or das before them or
// none (3ª e 5ª às 19h, 3ª e 5ª, 18h45).
bool clock_after(const rvm::Rule& r, const SingleUses& u, uint32_t pos) {
  constexpr int kHourDigits = 2;
  spells(r, u.inp, pos, u.list_comma, &pos);
  const uint32_t start = lang_common::text::numbers::past_blank_run(r, u, pos);
  if (start == pos) return false;
  uint32_t hours = start;
  for (const rvm::use::Text& opener : u.clock_openers) {
    uint32_t opener_end = 0;
    if (hours == start && spells(r, u.inp, start, opener, &opener_end))
      hours = lang_common::text::numbers::past_blank_run(r, u, opener_end);
  }
  uint32_t digits_end = 0;
  const int digits = digit_run(r, u, hours, &digits_end, kHourDigits + 1);
  if (digits == 0 || digits > kHourDigits) return false;
  for (const rvm::use::Text& mark : u.clock_marks)
    if (spells(r, u.inp, digits_end, mark, nullptr)) return true;
  return false;
}

// Another weekday's feminine ordinal follows the one ending at pos, after
// e or a (3ª e 5ª, 3ª a 6ª), and then a clock time: a timetable's days,
// where a school's grades (3ª e 5ª séries) are ordinals.
bool weekday_pair_before_clock(const rvm::Rule& r, const SingleUses& u, uint32_t pos) {
  constexpr int kFirstWeekday = 2, kLastWeekday = 7;
  uint32_t digit = 0;
  bool joined = false;
  for (const rvm::use::Text& joint : u.weekday_joints) joined = joined || spells(r, u.inp, pos, joint, &digit);
  if (!joined) return false;
  uint32_t digit_end = 0;
  if (digit_run(r, u, digit, &digit_end, 2) != 1) return false;
  const int day = digit_at(r, u, digit);
  uint32_t mark_end = 0;
  return day >= kFirstWeekday && day <= kLastWeekday && spells(r, u.inp, digit_end, u.feminine_mark, &mark_end) &&
         clock_after(r, u, mark_end);
}

// The feminine ordinal names the weekday before feira, after a blank or a
// hyphen (3ª feira, 3.ª-feira), in the plural after the article of every
// such day (às 3ªs: às terças), and before another weekday's and a clock
// time (3ª e 5ª às 19h: terça e quinta).
bool before_weekday(rvm::Rule& r, const SingleUses& u, const PtrVar& first) {
  if (u.gender.get(r) != u.feminine.get(r)) return false;
  if (plural_written(r, u) && lang_common::text::word_before_in(r, u, first.get(), u.every_day_before)) return true;
  if (u.ordinal_end.get(r) != 0 && weekday_pair_before_clock(r, u, u.ordinal_end.get(r))) return true;
  uint32_t at = u.ordinal_end.get(r), gap = 0;
  if (at == 0 || !(spells(r, u.inp, at, u.blank, &gap) || spells(r, u.inp, at, u.weekday_hyphen, &gap))) return false;
  uint32_t word_end = 0;
  if (!spells(r, u.inp, gap, u.weekday, &word_end)) return false;
  const uint32_t next = char_after(r, u.inp, word_end);
  return next == 0 || !r.token_is(next, u.letter);
}

// A cardinal digit is read by the character names, which also choose the
// forms of one and two; an ordinal one to three has a stem of its own
// here, four to nine take the ordinal stems of the ordinal readers.
bool convert_por_single_digit(rvm::Rule& r, const SingleUses& u, PtrVar first, PtrVar last) {
  if (u.mode.get(r) != u.mode_ordinal.get(r)) {
    r.call(u.char_name, first, last);
    return true;
  }
  const int k = digit_at(r, u, first.get());
  // The leading one of an ordinal that is a lone digit before its scale
  // word says nothing, as the cardinal's one before mil does: milésimo,
  // milionésimo, never primeiro milésimo or primeiro milionésimo.
  const int16_t count = u.digit_count.get(r);
  if (k == 1 && count >= 4 && (count - 1) % 3 == 0) return true;
  if (k == 3 && u.digit_count.get(r) == 1 && before_weekday(r, u, first)) r.insert(u.weekday3, first, last);
  else if (k >= 1 && k <= 3) r.insert(u.stems[k], first, last);
  else r.call(u.ordinal_stem, first, last);
  r.call(u.insert_gender, last, u.gender);
  if (plural_written(r, u)) r.insert_before(u.plural, last);
  r.insert_before(u.word_end, last);
  return true;
}

#define TEENS_USES(X)                                  \
  POR_DIGIT_USES(X)                                    \
  X(Texts, teens, "numbers.teen0..numbers.teen9")      \
  X(Rule, space, "insert_space")
RVM_USES(TeensUses, TEENS_USES);

// Ten to nineteen by the units digit, the one just before last; the
// caller has seen the tens digit one.
bool convert_por_teens(rvm::Rule& r, const TeensUses& u, PtrVar first, PtrVar last) {
  const int k = digit_value(r, u, char_before(r, u.inp, last.get()));
  if (k >= 0) r.insert(u.teens[k], first, last);
  r.call(u.space, first);
  return true;
}

#define DOUBLE_USES(X)                                           \
  POR_DIGIT_USES(X)                                              \
  X(Short, mode, "number_kind")                                  \
  X(Short, mode_ordinal, "num_ordinal")                          \
  X(Short, gender, "number_gender")                              \
  X(Texts, tens, "numbers.tens2..numbers.tens9")                 \
  X(Text, ten_stem, "ordinals.ten_stem")                         \
  X(Short, ordinal_plural, "ordinal_plural")                     \
  X(Text, plural, "text.plural")                                 \
  X(Texts, tens_stems, "ordinals.tens2..ordinals.tens9")         \
  X(Text, word_end, "numbers.word_end")                          \
  X(Text, conjunction, "numbers.conjunction")                    \
  X(Rule, single, "convert_por_single_digit")                    \
  X(Rule, teens, "convert_por_teens")                            \
  X(Rule, insert_gender, "insert_gender")                        \
  X(Rule, ordinal_ending, "insert_ordinal_ending")               \
  X(Rule, drop, "delete_inp_from_left")                          \
  X(Rule, space, "insert_space")
RVM_USES(DoubleUses, DOUBLE_USES);

// Two digits: the tens word, the conjunction and the units (vinte e
// um); an ordinal's tens stem with its ending, then the ordinal of the
// units with an ending of its own (vigésimo primeiro). A zero units digit
// goes (vinte); a zero tens digit is left where it stands and the units
// alone are read.
bool convert_por_double(rvm::Rule& r, const DoubleUses& u, PtrVar first, PtrVar last) {
  const uint32_t c = char_after(r, u.inp, first.get());
  if (c == 0) return true;
  const int tens = digit_value(r, u, c);
  const PtrVar x = r.ptr_local(past(c));
  if (tens == 0) {
    r.call(u.single, x, last);
    return true;
  }
  const bool ordinal = u.mode.get(r) == u.mode_ordinal.get(r);
  if (ordinal && tens == 1) {
    if (!r.insert(u.ten_stem, first, x)) return false;
    r.call(u.insert_gender, x, u.gender);
    if (u.ordinal_plural.get(r) == 1) r.insert_before(u.plural, x);
    r.insert_before(u.word_end, x);
  } else if (ordinal && tens >= 2) {
    if (!r.insert(u.tens_stems[tens], first, x)) return false;
    r.call(u.ordinal_ending, x, u.gender);
  } else if (tens == 1) {
    r.call(u.teens, first, last);
    return true;
  } else if (tens >= 2) {
    if (!r.insert(u.tens[tens], first, x)) return false;
  } else {
    return true;
  }
  if (digit_at(r, u, x.get()) == 0) {
    r.call(u.drop, x, last);
  } else {
    if (!ordinal) r.insert_before(u.conjunction, x);
    r.call(u.single, x, last);
  }
  r.call(u.space, first);
  return true;
}

// ---------------------------------------------------------------------------
// Hundreds and the conjunction.

#define HUNDREDS_USES(X)                                          \
  POR_DIGIT_USES(X)                                               \
  X(Short, mode, "number_kind")                                   \
  X(Short, mode_ordinal, "num_ordinal")                           \
  X(Short, gender, "number_gender")                               \
  X(Text, zero_group, "numbers.zero_group")                       \
  X(Text, zero_pair, "numbers.zero_pair")                         \
  X(Text, hundred_exact, "numbers.hundred_exact")                 \
  X(Text, hundred_more, "numbers.hundred_more")                   \
  X(Text, hundred_ordinal, "ordinals.hundred_stem")               \
  X(Texts, stems, "numbers.hundreds2..numbers.hundreds9")         \
  X(Text, conjunction, "numbers.conjunction")                     \
  X(Rule, e_before, "insert_e_before_hundreds")                   \
  X(Rule, pair, "convert_por_double")                             \
  X(Rule, ordinal_ending, "insert_ordinal_ending")                \
  X(Rule, add_gender, "add_gender_to_hundreds")
RVM_USES(HundredsUses, HUNDREDS_USES);

// Three digits: nothing for 000; cem for an even hundred, cento before
// more; the stem of two to nine hundred with its gender ending (or left
// for the gender pass); the ordinal's stem and ending. The conjunction
// joins the hundreds word and the tens, and stands before the last group
// of a longer number when that group is an even hundred, a hundred or
// starts with zero (mil e cem, mil e duzentos, mil e cinco).
bool convert_por_hundreds(rvm::Rule& r, const HundredsUses& u, PtrVar first, PtrVar last) {
  if (spells(r, u.inp, first.get(), u.zero_group, nullptr)) return true;
  const uint32_t c = char_after(r, u.inp, first.get());
  if (c == 0) return true;
  const PtrVar tens = r.ptr_local(past(c));
  const int k = digit_value(r, u, c);
  if (k == 0) {
    r.call(u.e_before, first);
    r.call(u.pair, tens, last);
    return true;
  }
  const bool ordinal = u.mode.get(r) == u.mode_ordinal.get(r);
  if (k == 1) {
    if (ordinal) {
      r.insert(u.hundred_ordinal, first, tens);
      r.call(u.ordinal_ending, tens, u.gender);
    } else if (spells(r, u.inp, tens.get(), u.zero_pair, nullptr)) {
      r.call(u.e_before, first);
      r.insert(u.hundred_exact, first, tens);
      return true;
    } else {
      r.insert(u.hundred_more, first, tens);
    }
  } else {
    if (k >= 2) r.insert(u.stems[k], first, tens);
    if (ordinal) r.call(u.ordinal_ending, tens, u.gender);
    else r.call(u.add_gender, tens, last, u.gender);
  }
  if (spells(r, u.inp, tens.get(), u.zero_pair, nullptr)) {
    r.call(u.e_before, first);
    return true;
  }
  r.call(u.pair, tens, last);
  if (!ordinal) r.insert_before(u.conjunction, tens);
  return true;
}

#define E_BEFORE_USES(X)                               \
  X(Short, mode, "number_kind")                        \
  X(Short, mode_ordinal, "num_ordinal")                \
  X(Short, digit_count, "digit_count")                 \
  X(Short, num_digits, "num_digits")                   \
  X(Text, conjunction, "numbers.conjunction")
RVM_USES(EBeforeUses, E_BEFORE_USES);

// The last group of a number of four digits or more.
bool insert_e_before_hundreds(rvm::Rule& r, const EBeforeUses& u, PtrVar at) {
  if (u.mode.get(r) != u.mode_ordinal.get(r) && u.digit_count.get(r) == 3 && u.num_digits.get(r) >= 4)
    r.insert_before(u.conjunction, at);
  return true;
}

// Where a group's words stand in the number: the last group (three
// digits or fewer to the number's end), a group before mil (four to six)
// or a group before a million's word. The thousands count the noun as the
// last group does (duas mil casas, duzentas mil pessoas); a million's word
// is a masculine noun itself (dois milhões de pessoas).
bool before_mil(int16_t digit_count) { return digit_count >= 4 && digit_count <= 6; }

// The character after the number a group belongs to: the groups after it
// are still digits on the input, joined by group separators (a separator
// no digit follows is the sentence's own period).
template <class U>
uint32_t char_after_number(const rvm::Rule& r, const U& u, uint32_t last) {
  for (uint32_t pos = last;;) {
    const uint32_t c = char_after(r, u.inp, pos);
    if (c == 0) return 0;
    if (r.token_is(c, u.digit_type)) {
      pos = past(c);
      continue;
    }
    uint32_t after_separator = 0;
    if (spells(r, u.inp, pos, u.group_separator, &after_separator) && is_digit_at(r, u, after_separator)) {
      pos = after_separator;
      continue;
    }
    return c;
  }
}

#define ADD_GENDER_USES(X)                                     \
  X(Stream, inp, "inp")                                        \
  X(Value, digit_type, "inp.character_type=digit")             \
  X(Text, group_separator, "numbers.group_separator")          \
  X(Short, mode, "number_kind")                                \
  X(Short, mode_money, "num_money")                            \
  X(Short, mode_date, "num_date")                              \
  X(Short, digit_count, "digit_count")                         \
  X(Short, masculine, "gender_masc")                           \
  X(Short, prev_token_type, "prev_token_type")                 \
  X(Short, tok_slash, "tok_slash")                             \
  X(Texts, masculine_after, "numbers.masculine_after1..numbers.masculine_after2") \
  X(TokenField, reproc, "cur_word.reproc")                     \
  X(Value, gendr, "word.reproc=gendr")                         \
  X(Rule, ending, "insert_hundreds_ending")
RVM_USES(AddGenderUses, ADD_GENDER_USES);

// A hundreds stem's ending: the currency's gender in an amount; the
// masculine where the counted noun is known to be masculine or there is
// none (a million's word after it, a date, a sign such as % after the
// number, after a slash); otherwise the word waits for the gender pass,
// before mil as in the last group.
bool add_gender_to_hundreds(rvm::Rule& r, const AddGenderUses& u, PtrVar at, PtrVar last, ShortVar gender) {
  const int16_t digit_count = u.digit_count.get(r);
  if (u.mode.get(r) == u.mode_money.get(r)) {
    // A million's word is the noun its group counts: duzentos milhões de
    // libras.
    if (digit_count > 6) gender.set(r, u.masculine.get(r));
    r.call(u.ending, at, gender);
    return true;
  }
  const uint32_t next = before_mil(digit_count) ? char_after_number(r, u, last.get()) : char_after(r, u.inp, last.get());
  const bool sign_after =
      next != 0 && (r.token_named(next, u.masculine_after[1]) || r.token_named(next, u.masculine_after[2]));
  if (digit_count > 6 || u.mode.get(r) == u.mode_date.get(r) || sign_after ||
      u.prev_token_type.get(r) == u.tok_slash.get(r)) {
    gender.set(r, u.masculine.get(r));
    r.call(u.ending, at, gender);
    return true;
  }
  u.reproc.set(r, u.gendr.value);
  return true;
}

// ---------------------------------------------------------------------------
// One and two, the number words of two genders.

#define ONE_TWO_USES(X)                                          \
  X(Stream, inp, "inp")                                          \
  X(Value, digit_type, "inp.character_type=digit")               \
  X(Text, group_separator, "numbers.group_separator")            \
  X(Text, zero, "numbers.digit0")                                \
  X(Value, letter_type, "inp.character_type=letter")             \
  X(Value, fraction_type, "inp.character_type=fraction")         \
  X(Short, mode, "number_kind")                                  \
  X(Short, mode_money, "num_money")                              \
  X(Short, mode_hours, "num_hours")                              \
  X(Short, mode_minutes, "num_minutes")                          \
  X(Short, mode_roman, "num_roman")                              \
  X(Short, mode_date, "num_date")                                \
  X(Short, mode_fraction, "num_fraction")                        \
  X(Short, digit_count, "digit_count")                           \
  X(Short, gender, "number_gender")                              \
  X(Short, masculine, "gender_masc")                             \
  X(Short, feminine, "gender_fem")                               \
  X(Short, prev_token_type, "prev_token_type")                   \
  X(Short, tok_slash, "tok_slash")                               \
  X(Text, noun_after, "numbers.noun_after")                      \
  X(Text, inch_after, "numbers.inch_after")                      \
  X(Text, star_after, "numbers.star_after")                      \
  X(Text, plus_after, "numbers.plus_after")                      \
  X(Text, range_dash, "dash.dash_1")                             \
  X(TokenField, reproc, "cur_word.reproc")                       \
  X(Value, gendr, "word.reproc=gendr")                           \
  X(Value, roman, "word.reproc=roman")                           \
  X(Rule, insert_1_2, "insert_1_2")
RVM_USES(OneTwoUses, ONE_TWO_USES);

// The digit stays on the input as a letter, its word made later: by the
// Roman numeral's reading, or by the gender pass once the noun is known.
void defer(rvm::Rule& r, const OneTwoUses& u, const PtrVar& first, const PtrVar& last, const rvm::use::Value& why) {
  r.mark(u.letter_type, first, last);
  u.reproc.set(r, why.value);
}

// The digit is its group's whole value: only the group's zeros stand
// before it (001), no hundreds or tens word.
bool alone_in_group(const rvm::Rule& r, const OneTwoUses& u, uint32_t first) {
  int zeros = 0;
  uint32_t c = char_before(r, u.inp, first);
  for (; c != 0 && r.token_named(c, u.zero); c = char_before(r, u.inp, before(c))) ++zeros;
  return zeros > 0 && (c == 0 || !r.token_is(c, u.letter_type));
}

bool por_1_and_2(rvm::Rule& r, const OneTwoUses& u, PtrVar first, PtrVar last, ShortVar value) {
  const int16_t mode = u.mode.get(r);
  const ShortVar g = r.short_local(u.masculine.get(r));
  if (mode == u.mode_money.get(r)) {
    // The leading one of a four-digit amount says nothing, as in any
    // other number: mil reais, never um mil reais.
    if (u.digit_count.get(r) == 4 && value.get() == 1) return true;
    // Before a million's word the masculine: dois milhões de libras.
    if (u.digit_count.get(r) > 6) r.call(u.insert_1_2, first, last, g, value);
    else r.call(u.insert_1_2, first, last, u.gender, value);
    return true;
  }
  if (mode == u.mode_hours.get(r)) {
    g.set(r, u.feminine.get(r));
    r.call(u.insert_1_2, first, last, g, value);
    return true;
  }
  if (mode == u.mode_minutes.get(r)) {
    r.call(u.insert_1_2, first, last, g, value);
    return true;
  }
  if (mode == u.mode_roman.get(r)) {
    defer(r, u, first, last, u.roman);
    return true;
  }
  // The leading one of a four-digit number: mil alone.
  const int16_t digit_count = u.digit_count.get(r);
  if (digit_count == 4 && value.get() == 1) return true;
  // Before mil the noun follows the whole number (duas mil casas); a
  // group that is one alone keeps the masculine (um milhão um mil), as
  // nobody says uma mil.
  const bool lone_one_before_mil = before_mil(digit_count) && value.get() == 1 && alone_in_group(r, u, first.get());
  // Four digits run together, two thousand and some, are mostly a year (em
  // 2022 a casa caiu): its thousands stay masculine. Written apart (2.000
  // casas) or within a longer number they count the noun.
  const uint32_t before_first = char_before(r, u.inp, first.get());
  const bool year_like = digit_count == 4 && !spells(r, u.inp, last.get(), u.group_separator, nullptr) &&
                         (before_first == 0 || !r.token_is(before_first, u.digit_type));
  const uint32_t next = before_mil(digit_count) ? char_after_number(r, u, last.get()) : char_after(r, u.inp, last.get());
  // A unit written against the number (2t, 2x, the inch's 2", a hotel's
  // stars 2*) is its noun as well, and so is the word after a plus set
  // apart from it (2+ pessoas: duas ou mais), and the one after a range's
  // second number (1-2 horas: uma a duas), where the one stayed masculine.
  const uint32_t after_plus = next != 0 && r.token_named(next, u.plus_after) ? char_after(r, u.inp, past(next)) : 0;
  const uint32_t after_dash = next != 0 && r.token_named(next, u.range_dash) ? char_after(r, u.inp, past(next)) : 0;
  const bool noun_may_follow = next != 0 && (r.token_named(next, u.noun_after) || r.token_is(next, u.fraction_type) ||
                                             r.token_is(next, u.letter_type) || r.token_named(next, u.inch_after) ||
                                             r.token_named(next, u.star_after) ||
                                             (after_plus != 0 && r.token_named(after_plus, u.noun_after)) ||
                                             (after_dash != 0 && r.token_is(after_dash, u.digit_type)));
  if (mode == u.mode_date.get(r) || digit_count > 6 || lone_one_before_mil || year_like ||
      mode == u.mode_fraction.get(r) ||
      !noun_may_follow ||
      u.prev_token_type.get(r) == u.tok_slash.get(r)) {
    r.call(u.insert_1_2, first, last, g, value);
    return true;
  }
  defer(r, u, first, last, u.gendr);
  return true;
}

#define INSERT_1_2_USES(X)                             \
  X(Short, masculine, "gender_masc")                   \
  X(Text, one_masculine, "text.one_masc")              \
  X(Text, one_feminine, "text.one_fem")                \
  X(Text, two_masculine, "text.two_masc")              \
  X(Text, two_feminine, "text.two_fem")
RVM_USES(Insert12Uses, INSERT_1_2_USES);

// Any value but one is a form of two.
bool insert_1_2(rvm::Rule& r, const Insert12Uses& u, PtrVar first, PtrVar last, ShortVar gender, ShortVar value) {
  const bool masculine = gender.get() == u.masculine.get(r);
  if (value.get() == 1) return r.insert(masculine ? u.one_masculine : u.one_feminine, first, last);
  return r.insert(masculine ? u.two_masculine : u.two_feminine, first, last);
}

}  // namespace

RVM_SHARED_AS(convert_lang_digits_to_words, (language_hook<PorDigitsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_single_digit, (language_hook<PorSingleHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_double, (language_hook<PorDoubleHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_hundreds, (language_hook<PorHundredsHookUses, PtrVar, PtrVar>));
// The rating test before the interval's and the spaced hyphen hold cells of
// their own, and so does the interval's test after de with a zero-led
// number (de 02/02), which ran out of them, and so does the odds' test;
// a day and its month read with no year take eight more, a statement's
// credit or debit two.
RVM_SHARED_LOCALS(convert_por_digits_to_words, 54);
RVM_SHARED(insert_gender);
RVM_SHARED(insert_ordinal_ending);
RVM_SHARED(convert_por_single_digit);
RVM_SHARED(convert_por_teens);
RVM_SHARED(convert_por_double);
RVM_SHARED(convert_por_hundreds);
RVM_SHARED(insert_e_before_hundreds);
RVM_SHARED(add_gender_to_hundreds);
RVM_SHARED(por_1_and_2);
RVM_SHARED(insert_1_2);

}  // namespace ptbr::numbers
