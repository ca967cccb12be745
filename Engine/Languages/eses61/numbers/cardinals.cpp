// The cardinal numbers' hooks, the digit counter and the number driver.
#include "Engine/Languages/eses61/numbers/cardinals.h"

#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/common/text/scale_ratio.h"
#include "Engine/Languages/eses61/frame/hooks.h"
#include "Engine/Languages/eses61/numbers/plural.h"
#include "Engine/Languages/eses61/numbers/readers.h"

namespace eses61::numbers {
namespace {

using rvm::PtrVar;

#define LANG_DIGITS_USES(X) SPANISH_HOOK_USES(X, "convert_span_digits_to_words")
RVM_USES(LangDigitsUses, LANG_DIGITS_USES);
#define SINGLE_DIGIT_USES(X) SPANISH_HOOK_USES(X, "convert_span_single_digit")
RVM_USES(SingleDigitUses, SINGLE_DIGIT_USES);
#define HUNDREDS_USES(X) SPANISH_HOOK_USES(X, "convert_span_hundreds")
RVM_USES(HundredsUses, HUNDREDS_USES);
#define THOUSANDS_USES(X) SPANISH_HOOK_USES(X, "convert_span_thousands")
RVM_USES(ThousandsUses, THOUSANDS_USES);
#define MILLIONS_USES(X) SPANISH_HOOK_USES(X, "convert_span_millions")
RVM_USES(MillionsUses, MILLIONS_USES);
#define DOUBLE_USES(X) SPANISH_HOOK_USES(X, "convert_span_double")
RVM_USES(DoubleUses, DOUBLE_USES);

#define LANG_HYPHEN_USES(X) SPANISH_HOOK_USES(X, "span_hyphen_between_nums")
RVM_USES(LangHyphenUses, LANG_HYPHEN_USES);

// The hook of the hyphen between two numbers, with its four boundaries
// (before the first number, either side of the hyphen, after the second).
bool lang_hyphen_between_nums(rvm::Rule& r, const LangHyphenUses& u, PtrVar first, PtrVar before_hyphen,
                              PtrVar after_hyphen, PtrVar second_end) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.callee, first, before_hyphen, after_hyphen, second_end);
  return true;
}

#define SPAN_HYPHEN_USES(X)                                            \
  X(Stream, inp, "inp")                                                \
  X(Short, range_hyphen, "num_range_hyphen")                           \
  X(Texts, range_words, "numbers.range_de numbers.range_del numbers.range_desde numbers.range_cada " \
                        "numbers.range_paginas numbers.range_articulos numbers.range_parrafos "  \
                        "numbers.range_durante numbers.range_unos numbers.range_unas numbers.range_para "       \
                        "numbers.range_horario numbers.range_horario_capital numbers.range_rango "  \
                        "numbers.range_temporada numbers.range_butacas numbers.range_asientos "   \
                        "numbers.range_camas "                                                  \
                        "numbers.range_lotes numbers.range_estimacion numbers.range_periodo "      \
                        "numbers.range_periodo_capital numbers.range_periodo_accent "            \
                        "numbers.range_periodo_accent_capital")                                 \
  X(Set, reference_units, "numbers.range_reference_units")             \
  X(Set, range_days, "punct.range_days")                               \
  X(Value, open_bracket, "inp.name=(")                                 \
  X(Value, close_bracket, "inp.name=)")                                \
  X(Value, letter, "inp.character_type=letter")                        \
  X(Value, digit_type, "inp.character_type=digit")                     \
  X(Text, blank, "blank")                                              \
  X(Text, phrase_end_mark, "phrase_end_mark")                          \
  X(Text, group_mark, "numbers.group_separator")                       \
  X(Text, decimal_mark, "numbers.decimal_separator")                   \
  X(Rule, previous_word, "find_previous_word")
RVM_USES(SpanHyphenUses, SPAN_HYPHEN_USES);

// "de 1-5", "desde 1990-2000", "cada 2-3 días": after a word that opens
// a range the hyphen is read as its end (a).
bool span_hyphen_between_nums(rvm::Rule& r, const SpanHyphenUses& u, PtrVar first, PtrVar, PtrVar,
                              PtrVar second_end) {
  namespace nc = lang_common::text::numbers;
  // A pair alone in brackets right after a value's unit is its reference
  // range (glucosa 98 mg/dL (70-100), 12 % (10-20)), where the hyphen was
  // named; a score in brackets after a team (Betis (2-1)) keeps it.
  if (nc::pair_in_brackets_after(r, u, first.get(),
                                 nc::past_groups_and_decimals(r, u, second_end.get(), u.group_mark, u.decimal_mark),
                                 u.letter, u.reference_units)) {
    u.range_hyphen.set(r, int16_t{1});
    return true;
  }
  const PtrVar ws = r.ptr_local(), we = r.ptr_local();
  if (!r.call(u.previous_word, ws, we, first)) return true;
  // A day's name before a timetable's hours (viernes 9-15 h, as V 9-15 h
  // is read, sábado 10-14) opens their range too.
  if (r.in_set(u.range_days, u.inp, ws, we)) {
    u.range_hyphen.set(r, int16_t{1});
    return true;
  }
  std::size_t letters = 0;
  for (uint32_t x = ws.get(); x != 0 && !r.only_marks_between(x, we.get(), u.inp) && letters < 64; ++letters) {
    const uint32_t t = r.next_token(x, u.inp);
    if (t == 0) break;
    x = rvm::tok_right(t);
  }
  for (const rvm::use::Text& w : u.range_words) {
    if (static_cast<std::size_t>(w.count) != letters) continue;
    bool same = true;
    uint32_t x = ws.get();
    for (int i = 0; i < w.count && same; ++i) {
      const uint32_t t = r.next_token(x, u.inp);
      same = t != 0 && r.token_name(t, u.inp) == w.data()[i];
      x = t == 0 ? 0 : rvm::tok_right(t);
    }
    if (same) {
      u.range_hyphen.set(r, int16_t{1});
      return true;
    }
  }
  return true;
}

#define NUMBERS_USES(X)                       \
  X(Short, count, "digit_count")              \
  X(Short, lang, "cur_lang")                  \
  X(Short, spanish, "span_lang")              \
  X(Rule, hundreds, "convert_hundreds")       \
  X(Rule, two, "convert_double")              \
  X(Rule, one, "convert_single_digit")        \
  X(Rule, thousands, "convert_thousands")     \
  X(Rule, millions, "convert_millions")       \
  X(Rule, spell, "spell_out_large_num")
RVM_USES(NumbersUses, NUMBERS_USES);

// The reading by the count: three digits, two, one, up to six, up to
// twelve (in Spanish), and thirteen or more spelled digit by digit.
bool convert_numbers(rvm::Rule& r, const NumbersUses& u, PtrVar start, PtrVar end) {
  if (start.get() != 0 && start.get() == end.get()) return true;
  const int16_t n = u.count.get(r);
  if (n == 3) r.call(u.hundreds, start, end);
  else if (n == 2) r.call(u.two, start, end);
  else if (n == 1) r.call(u.one, start, end);
  else if (n < 7) r.call(u.thousands, start, end);
  else if (n <= 9) r.call(u.millions, start, end);
  else if (n >= 13) r.call(u.spell, start, end);
  else if (u.lang.get(r) == u.spanish.get(r)) r.call(u.millions, start, end);
  return true;
}

#define DIGIT_TOKEN_USES(X)                            \
  X(Stream, inp, "inp")                                \
  X(Value, digit, "inp.character_type=digit")          \
  X(Value, letter, "inp.character_type=letter")        \
  X(Short, num_gender, "num_gender")                   \
  X(Short, num_type, "num_type")                       \
  X(Text, filler, "money.filler")                      \
  X(Text, million_stem, "money.million_stem")          \
  X(Text, million_one, "money.million_one")            \
  X(Text, million_many, "money.million_many")          \
  X(Text, million_link, "money.million_link")          \
  X(Set, not_counted, "numbers.not_counted_by_million") \
  X(Text, marker, "numbers.spell_marker")              \
  X(Text, zero, "numbers.digit0")                      \
  X(Rule, money, "convert_span_monetary_exp")          \
  X(Rule, ordinal, "convert_span_ordinal")             \
  X(Rule, date, "convert_span_date")                   \
  X(Rule, time, "convert_span_time")                   \
  X(Rule, spell, "single_chars")                       \
  X(Rule, digits, "convert_digits")                    \
  X(Rule, decimals, "add_span_point_digits")           \
  X(Rule, fraction, "process_span_fraction")          \
  X(Stream, word, "word")                              \
  X(Value, digit_type, "inp.character_type=digit")     \
  X(Text, blank, "blank")                              \
  X(Text, hyphen, "punct.hyphen")                      \
  X(Text, open_paren, "punct.open_paren")              \
  X(Text, close_paren, "punct.close_paren")            \
  X(Text, phrase_mark, "phrase_end_mark")              \
  X(Text, hyphen_name, "char.hyphen")                  \
  X(Stream, char_count, "char_count")                  \
  X(Texts, letter_names, kLetterNames)                 \
  X(Text, colon, "numbers.colon")                      \
  X(Texts, digit_names, "numbers.digit0..numbers.digit9") \
  X(Text, year_link, "dates.link")                     \
  X(Set, standard_words, "numbers.standard_words")     \
  X(Rule, end_of_word, "end_of_word")                  \
  X(Set, account_words, "numbers.account_words")      \
  X(Set, tracking_words, "numbers.tracking_words")    \
  X(Set, customs_words, "numbers.customs_words")      \
  X(Set, flight_words, "numbers.flight_words")        \
  X(Texts, amount_signs, "money.euro_symbol money.dollar_symbol") \
  X(Set, code_words, "numbers.code_words")            \
  X(Set, sentence_letter_names, "numbers.sentence_letter_names") \
  X(Value, upper, "inp.letcase=upper")                 \
  X(Texts, account_spelled, "numbers.account_spelled numbers.isbn_spelled numbers.issn_spelled numbers.hs_spelled") \
  X(Text, isbn_check, "numbers.isbn_check")           \
  X(Text, country_plus, "numbers.country_plus")       \
  X(Value, open_bracket, "inp.name=(")                 \
  X(Value, close_bracket, "inp.name=)")                \
  X(Short, prev_token_type, "prev_token_type")          \
  X(Set, classification_words, "numbers.classification_words") \
  X(Text, cdu_spelled, "numbers.cdu_spelled")          \
  X(Text, group_point, "numbers.section_point")        \
  X(Text, point_word, "numbers.section_point_word")    \
  X(Set, scale_words, "numbers.scale_words")           \
  X(Set, scale_clock_before, "numbers.scale_clock_before") \
  X(Set, odds_words, "numbers.odds_words")             \
  X(Set, ratio_words, "numbers.ratio_words")           \
  X(Set, score_words, "numbers.score_colon_words")     \
  X(Text, slash, "numbers.slash")                      \
  X(Text, scale_to, "numbers.scale_to")                \
  X(Set, duration_words, "numbers.duration_words")     \
  X(Texts, duration_units, "numbers.duration_hours numbers.duration_minutes numbers.duration_seconds") \
  X(Texts, duration_unit, "numbers.duration_hour numbers.duration_minute numbers.duration_second")    \
  X(Text, duration_and, "numbers.duration_and")        \
  X(Text, duration_gap, "numbers.duration_gap")        \
  X(Set, duration_units_after, "numbers.duration_units_after") \
  X(Set, duration_hour_units, "numbers.duration_hour_units") \
  X(Set, duration_minute_units, "numbers.duration_minute_units") \
  X(Text, time_point, "times.separator")                 \
  X(Set, duration_in, "numbers.duration_in")             \
  X(Text, comma, "abbr.comma")
RVM_USES(DigitTokenUses, DIGIT_TOKEN_USES);

// An address's postal code: five digits after a comma and before a
// town's name (C/ Alcalá, 45, 28014 Madrid), said digit by digit as one led
// by a zero is (08008); read as a number it took the town's gender
// (cuarenta y una mil una Sevilla).
constexpr int kPostalDigits = 5;

bool postal_code(rvm::Rule& r, const DigitTokenUses& u, const PtrVar& start, PtrVar& end) {
  uint32_t at = start.get();
  int digits = 0;
  for (uint32_t t; (t = r.next_token(at, u.inp)) != 0 && r.token_is(t, u.digit) && digits <= kPostalDigits; ++digits)
    at = rvm::tok_right(t);
  if (digits != kPostalDigits || !lang_common::text::after_comma(r, u, start.get())) return false;
  const uint32_t gap = r.next_token(at, u.inp);
  if (gap == 0 || !r.token_named(gap, u.blank) ||
      !lang_common::text::name_capital_at(r, u.inp.number, u.upper, u.letter, rvm::tok_right(gap)))
    return false;
  end.set(r, at);
  u.num_type.set(r, kDecimal);
  r.call(u.spell, start, end);
  u.prev_token_type.set(r, kNumberToken);
  return true;
}

// A time taken after a word of duration (dura 3:45, duración 1:02:30):
// minutes and seconds, or hours, minutes and seconds, each said with its
// unit (tres minutos y cuarenta y cinco segundos), where the colon made a
// clock of them (las tres y cuarenta y cinco) or was named. A part of
// zeros is left unsaid and a leading zero dropped; the units and their
// joiners are written in before the first part is read.
constexpr std::size_t kDurationParts = 3;

bool duration_clock(rvm::Rule& r, const DigitTokenUses& u, const PtrVar& start, PtrVar& end) {
  // So is one of hours, minutes and seconds after en (acabó en 2:58:34),
  // which a clock is seldom said with, or of minutes past any hour's.
  const bool after_word = lang_common::text::word_before_in(r, u, start.get(), u.duration_words);
  if (!after_word && !lang_common::text::word_before_in(r, u, start.get(), u.duration_in)) return false;
  std::vector<std::vector<uint32_t>> parts;
  std::vector<uint32_t> colons;
  // Castilian parts a clock's hours with its point too (dura 2.30 h); such
  // a point parts a duration only before the unit of its first part, and
  // is a decimal's elsewhere (tiempo 9.58: nueve coma cincuenta y ocho).
  bool pointed = false;
  uint32_t at = start.get();
  for (std::size_t k = 0; k < kDurationParts; ++k) {
    std::vector<uint32_t> digits;
    for (uint32_t t; (t = r.next_token(at, u.inp)) != 0 && r.token_is(t, u.digit) && digits.size() < 4;) {
      digits.push_back(t);
      at = rvm::tok_right(t);
    }
    if (digits.empty() || (k > 0 && digits.size() != 2) || (k == 0 && digits.size() > 2)) return false;
    parts.push_back(digits);
    const uint32_t next = r.next_token(at, u.inp);
    if (next == 0 || !(r.token_named(next, u.colon) || r.token_named(next, u.time_point))) break;
    // A point no digit follows is the sentence's (acabó en 2:58:34.).
    if (const uint32_t after = r.next_token(rvm::tok_right(next), u.inp); after == 0 || !r.token_is(after, u.digit))
      break;
    pointed = pointed || !r.token_named(next, u.colon);
    colons.push_back(next);
    at = rvm::tok_right(next);
  }
  if (parts.size() < 2 || colons.size() != parts.size() - 1) return false;
  if (const uint32_t t = r.next_token(at, u.inp); t != 0 && r.token_is(t, u.digit)) return false;
  // A unit after it names what its first part counts (dura 2:30 h: dos
  // horas y treinta minutos; 3:45 min), and goes, its word said with the
  // part; seconds' units leave it to the other readers.
  std::size_t unit0 = kDurationParts - parts.size();
  uint32_t unit_from = 0, unit_end = 0;
  if (const uint32_t gap = r.next_token(at, u.inp); gap != 0 && r.token_named(gap, u.blank)) {
    unit_end = rvm::tok_right(gap);
    for (uint32_t t; (t = r.next_token(unit_end, u.inp)) != 0 && r.token_is(t, u.letter);) unit_end = rvm::tok_right(t);
    const PtrVar us = r.ptr_local(rvm::tok_right(gap)), ue = r.ptr_local(unit_end);
    if (unit_end != rvm::tok_right(gap) && r.call(u.end_of_word, ue)) {
      if (r.in_set(u.duration_hour_units, u.inp, us, ue)) unit0 = 0;
      else if (parts.size() == 2 && r.in_set(u.duration_minute_units, u.inp, us, ue)) unit0 = 1;
      else if (r.in_set(u.duration_units_after, u.inp, us, ue)) return false;
      if (r.in_set(u.duration_hour_units, u.inp, us, ue) || r.in_set(u.duration_minute_units, u.inp, us, ue))
        unit_from = rvm::tok_left(gap);
    }
  }
  auto value = [&](const std::vector<uint32_t>& d) {
    int v = 0;
    for (uint32_t t : d) v = 10 * v + digit_value(r, u.digit_names, t);
    return v;
  };
  // After en, minutes and seconds are told from a clock by minutes no day
  // has hours of (corrió en 27:45).
  constexpr int kLastHour = 24;
  if (unit0 + parts.size() > kDurationParts || (pointed && unit_from == 0) ||
      (!after_word && parts.size() != kDurationParts && value(parts.front()) <= kLastHour))
    return false;
  if (unit_from != 0) r.erase_between_marks(u.inp, unit_from, unit_end);
  std::size_t last_said = 0;
  for (std::size_t k = 1; k < parts.size(); ++k)
    if (value(parts[k]) != 0) last_said = k;
  // A first part of zeros is unsaid too (duró 0:45: cuarenta y cinco
  // segundos, where cero minutos was said): the next part leads.
  while (value(parts.front()) == 0 && last_said > 0) {
    r.erase_between_marks(u.inp, rvm::tok_left(parts.front().front()), rvm::tok_right(colons.front()));
    parts.erase(parts.begin());
    colons.erase(colons.begin());
    ++unit0;
    --last_said;
  }
  const PtrVar e = r.ptr_local(), a = r.ptr_local(), c = r.ptr_local();
  for (std::size_t k = parts.size(); k-- > 0;) {
    const int v = value(parts[k]);
    e.set(r, rvm::tok_right(parts[k].back()));
    if (k > 0 && v == 0) {
      r.erase_between_marks(u.inp, rvm::tok_left(colons[k - 1]), e.get());
      continue;
    }
    const std::size_t unit = unit0 + k;
    // Left of the mark after the digits, which may be the input's end: a
    // unit put right of that was lost (dura 1:01 at the text's end: un
    // minuto y uno).
    r.insert_before(v == 1 ? u.duration_unit.member[unit] : u.duration_units.member[unit], e);
    if (k == 0) break;
    if (digit_value(r, u.digit_names, parts[k].front()) == 0)
      r.erase_between_marks(u.inp, rvm::tok_left(parts[k].front()), rvm::tok_right(parts[k].front()));
    a.set(r, rvm::tok_left(colons[k - 1]));
    c.set(r, rvm::tok_right(colons[k - 1]));
    if (!r.insert(k == last_said ? u.duration_and : u.duration_gap, a, c)) return false;
  }
  end.set(r, rvm::tok_right(parts.front().back()));
  r.call(u.digits, start, end);
  return true;
}

// A scale's two numbers after its word, parted by a colon or a slash
// (escala 1:72, a escala 1/35): uno a setenta y dos, where the colon made
// a clock of them (la una y setenta y dos) and the slash was named. The
// sign becomes the word before the first number is read. A bet's odds
// after their word read so too (cuota 5/1: cinco a uno, cuota 7/2: siete
// a dos, where the slash was named and 7/2 was siete medios), and so does
// a dilution's or a mixture's ratio with its colon (diluir 1:10: uno a
// diez, where a clock was read; its slash is a fraction's, mezcla 1/3),
// and a score's or a goal count's after its word (goles 52:18, ganaron
// 3:1: cincuenta y dos a dieciocho, where dos puntos was said).
// Before a scale of one to a number its word may stand a gauge's name or de
// back (escala HO 1/87, escala H0 1:87, kit de 1:24), but not before a
// clock's article (el kit a las 1:30).
bool scale_ratio(rvm::Rule& r, const DigitTokenUses& u, const PtrVar& start, PtrVar& end) {
  namespace text = lang_common::text;
  const uint32_t lead = r.next_token(start.get(), u.inp);
  const uint32_t after_lead = lead == 0 ? 0 : r.next_token(rvm::tok_right(lead), u.inp);
  const bool one = digit_value(r, u.digit_names, lead) == 1 && (after_lead == 0 || !r.token_is(after_lead, u.digit));
  const bool scale = text::word_before_in(r, u, start.get(), u.scale_words) ||
                     text::word_before_in(r, u, start.get(), u.odds_words) ||
                     (one && text::word_earlier_in(r, u, start.get(), u.scale_words, text::numbers::kScaleWordReach) &&
                      !text::word_before_in(r, u, start.get(), u.scale_clock_before));
  if (!scale && !lang_common::text::word_before_in(r, u, start.get(), u.ratio_words) &&
      !lang_common::text::word_before_in(r, u, start.get(), u.score_words))
    return false;
  uint32_t first_end = start.get();
  for (uint32_t t; (t = r.next_token(first_end, u.inp)) != 0 && r.token_is(t, u.digit);) first_end = rvm::tok_right(t);
  const uint32_t sign = r.next_token(first_end, u.inp);
  if (first_end == start.get() || sign == 0 ||
      !(r.token_named(sign, u.colon) || (scale && r.token_named(sign, u.slash))))
    return false;
  const uint32_t digit = r.next_token(rvm::tok_right(sign), u.inp);
  if (digit == 0 || !r.token_is(digit, u.digit)) return false;
  const PtrVar a = r.ptr_local(first_end), c = r.ptr_local(rvm::tok_right(sign));
  if (!r.insert(u.scale_to, a, c)) return false;
  end.set(r, first_end);
  r.call(u.digits, start, end);
  return true;
}

// A library's classification after its word (signatura 821.134.2-31, CDU
// 821.134.2): each group between its points is a number of its own and
// each point is said (ochocientos veintiuno punto ciento treinta y cuatro),
// where the points parted thousands. The points become their word before
// the first group is read, so no group is counted with the next.
bool classification_number(rvm::Rule& r, const DigitTokenUses& u, const PtrVar& start, PtrVar& end) {
  const bool after_word =
      lang_common::text::word_earlier_where(r, u, start.get(), 1, [&](const PtrVar& a, const PtrVar& b) {
        return r.in_set(u.classification_words, u.inp, a, b) ||
               lang_common::text::numbers::spells_before(r, u.inp, b.get(), u.cdu_spelled);
      }) != 0;
  if (!after_word) return false;
  auto past_digits = [&](uint32_t at) {
    for (uint32_t t; (t = r.next_token(at, u.inp)) != 0 && r.token_is(t, u.digit);) at = rvm::tok_right(t);
    return at;
  };
  const uint32_t first_end = past_digits(start.get());
  const PtrVar a = r.ptr_local(first_end), c = r.ptr_local();
  bool parted = false;
  for (int guard = 0; guard < 64; ++guard) {
    const uint32_t point = r.next_token(a.get(), u.inp);
    if (point == 0 || !r.token_named(point, u.group_point)) break;
    const uint32_t digit = r.next_token(rvm::tok_right(point), u.inp);
    if (digit == 0 || !r.token_is(digit, u.digit)) break;
    c.set(r, rvm::tok_right(point));
    if (!r.insert(u.point_word, a, c)) return false;
    a.set(r, past_digits(c.get()));
    parted = true;
  }
  if (!parted) return false;
  end.set(r, first_end);
  r.call(u.digits, start, end);
  return true;
}

// The words an account's number follows, a country's letters and check
// digits between (IBAN ES12 3456 7890): its groups are said digit by digit,
// as the bank writes them, not as thousands.
constexpr int kAccountWordReach = 4;

// An account's or a book's word spelled before its number is read (CCC,
// the old customer account code; ISBN) stands as its letters' names by
// then (ce ce ce),
// which no word of the set is: the words before the number are asked for
// those names too.
bool after_account_word(rvm::Rule& r, const DigitTokenUses& u, uint32_t at) {
  return lang_common::text::word_earlier_where(r, u, at, kAccountWordReach, [&](const PtrVar& a, const PtrVar& b) {
           if (r.in_set(u.account_words, u.inp, a, b)) return true;
           for (const rvm::use::Text& spelled : u.account_spelled)
             if (lang_common::text::numbers::spells_before(r, u.inp, b.get(), spelled)) return true;
           return false;
         }) != 0;
}

// A number whose reading ends in a million's word counts the noun after
// it through "de" (un millÃ³n de habitantes, dos millones de personas); one
// with more digits after the millions ends in them and takes none (un
// millÃ³n doscientos mil habitantes). A word the million does not count
// (en, y, de already written) and no word at all (a sign, the sentence's
// end) take none either.
void link_counted_noun(rvm::Rule& r, const DigitTokenUses& u, const PtrVar& number_end) {
  const uint32_t end = number_end.get();
  if (u.num_type.get(r) == kOrdinal || u.num_type.get(r) == kMoney) return;
  if (!after_million_word(r, u.inp, u.letter, end, u.million_stem, u.million_one, u.million_many)) return;
  const uint32_t word = past_text(r, u.inp, end, u.filler);
  if (word == 0) return;
  uint32_t word_end = 0;
  for (uint32_t at = word, t; (t = r.next_token(at, u.inp)) != 0 && r.token_is(t, u.letter); at = rvm::tok_right(t))
    word_end = rvm::tok_right(t);
  if (word_end == 0) return;
  const PtrVar ws = r.ptr_local(word), we = r.ptr_local(word_end);
  if (r.in_set(u.not_counted, u.inp, ws, we)) return;
  r.insert_before(u.million_link, number_end);
}

// A parcel's or an order's tracking number (Su envío n.º 1234567890): a run
// of eight digits or more, with no mark among them, right after the word
// it numbers or one word on (its número, es), said digit by digit as the
// courier writes it, where it read as thousands of millions. A shorter
// number there stays a number (pedido 25), and so does a long one further
// on (el pedido 25 de 12345678 euros).
constexpr int kTrackingDigits = 8, kTrackingWordReach = 2, kMaxTrackingGroups = 4;

// The start of the input token the number at shares with letters written
// against it before it (IB3456, ES123456789), whose names stand before it
// now (i be, e ese); else 0.
uint32_t glued_letters_token(rvm::Rule& r, const DigitTokenUses& u, uint32_t at) {
  const uint32_t token = r.context(at, u.char_count, rvm::leftwards);
  uint32_t lead = token == 0 ? 0 : r.next_token(token, u.inp);
  for (int k = 0; k < 64 && lead != 0 && r.token_named(lead, u.blank); ++k)
    lead = r.next_token(rvm::tok_right(lead), u.inp);
  return lead != 0 && lead != r.next_token(at, u.inp) ? token : 0;
}

// A national number to dial written in groups parted by blanks or
// hyphens, one of them of four digits (Tel. 55 1234 5678, 55-1234-5678,
// 222 123 4567): ten digits in all, the first group of two or three, or
// after that group's brackets (55) 1234-5678. No amount is written so, its
// thousands going in threes; read as amounts the four digits were
// thousands (mil doscientos treinta y cuatro). Said digit by digit, as a
// number after its country's plus is; groups of three alone (912 345 678)
// stay the numbers they are read as.
constexpr int kNationalDigits = 10, kNationalLongGroup = 4;

// Where the groups after an area code in brackets begin, past its closing
// bracket and the blanks (the 1234 of (55) 1234-5678), where the code's
// group ends at pos and its opening bracket stands before at; else 0.
uint32_t past_bracketed_area(const rvm::Rule& r, const DigitTokenUses& u, uint32_t at, uint32_t pos) {
  namespace nc = lang_common::text::numbers;
  // The bracket's reader leaves its pause's mark after the opening one.
  constexpr int kMarksAfterBracket = 2;
  uint32_t open = r.token_before(at, u.inp);
  for (int k = 0; k < kMarksAfterBracket && open != 0 && !r.token_named(open, u.open_paren) &&
                  !r.token_is(open, u.digit_type) && !r.token_is(open, u.letter);
       ++k)
    open = r.token_before(rvm::tok_left(open), u.inp);
  const uint32_t close = nc::char_after(r, u.inp, pos);
  if (open == 0 || !r.token_named(open, u.open_paren) || close == 0 || !r.token_named(close, u.close_paren)) return 0;
  const uint32_t next = nc::past_blank_run(r, u, nc::past(close));
  return next != nc::past(close) && nc::is_digit_at(r, u, next) ? next : 0;
}

// The number's groups, where it is one; *second is where its second group
// begins when an area code's bracket parts them, else 0.
bool national_number(const rvm::Rule& r, const DigitTokenUses& u, uint32_t at, uint32_t* second) {
  namespace nc = lang_common::text::numbers;
  int digits = 0;
  bool long_group = false;
  *second = 0;
  const uint32_t start = at;
  for (int groups = 0; digits <= kNationalDigits; ++groups) {
    uint32_t group_end = 0;
    const int run = nc::digit_run(r, u, at, &group_end);
    if (run < 2 || run > kNationalLongGroup || (groups == 0 && run == kNationalLongGroup)) return false;
    digits += run;
    long_group = long_group || run == kNationalLongGroup;
    uint32_t next = groups == 0 ? past_bracketed_area(r, u, start, group_end) : 0;
    if (next != 0) *second = next;
    else next = nc::next_digit_group(r, u, group_end);
    if (next == 0) break;
    at = next;
  }
  return digits == kNationalDigits && long_group;
}

// A Mexican customs entry's number after its word (pedimento 24 47 3456
// 4001234, pedimento n.º ...): its year's, its office's, its agent's and
// its serial's groups, said digit by digit, where the serial was read as
// millions.
bool customs_entry(rvm::Rule& r, const DigitTokenUses& u, uint32_t at) {
  namespace nc = lang_common::text::numbers;
  constexpr int kGroups[] = {2, 2, 4, 7};
  // Its word, or its word and the n.º before the number.
  constexpr int kCustomsWordReach = 2;
  if (!lang_common::text::word_earlier_in(r, u, at, u.customs_words, kCustomsWordReach)) return false;
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    uint32_t group_end = 0;
    if (nc::digit_run(r, u, at, &group_end) != kGroups[g]) return false;
    if (g + 1 == std::size(kGroups)) return true;
    at = nc::next_digit_group(r, u, group_end);
    if (at == 0) return false;
  }
  return false;
}

// An order's number may be written in groups a hyphen joins
// (405-1234567-8901234): their digits count together, and each group is
// said digit by digit, where the groups were read as millions with guion
// between them.
bool tracking_number(rvm::Rule& r, const DigitTokenUses& u, uint32_t at) {
  int digits = 0;
  uint32_t t = r.next_token(at, u.inp);
  for (int groups = 0; groups < kMaxTrackingGroups && t != 0 && r.token_is(t, u.digit_type); ++groups) {
    for (; t != 0 && r.token_is(t, u.digit_type) && digits < kTrackingDigits;
         t = r.next_token(rvm::tok_right(t), u.inp))
      ++digits;
    if (t == 0 || !r.token_named(t, u.hyphen)) break;
    t = r.next_token(rvm::tok_right(t), u.inp);
  }
  if (digits < kTrackingDigits) return false;
  if (::lang_common::text::word_earlier_in(r, u, at, u.tracking_words, kTrackingWordReach)) return true;
  // Written against its letters (Su envío ES123456789) the word is looked
  // for before them, where the letters' names took its place (e ese ciento
  // veintitrés millones was said).
  const uint32_t token = glued_letters_token(r, u, at);
  return token != 0 && ::lang_common::text::word_earlier_in(r, u, token, u.tracking_words, kTrackingWordReach);
}

// A flight's number or a booking's reference of three or four digits
// after its word, past the airline's or its letters (vuelo IB3456: i be
// tres cuatro cinco seis; localizador ABC123), where it was read as
// thousands or hundreds; the digits must end the number's token.
constexpr int kFlightDigits = 4, kFlightWordReach = 4;

bool flight_number(rvm::Rule& r, const DigitTokenUses& u, uint32_t at) {
  int digits = 0;
  uint32_t t = r.next_token(at, u.inp);
  for (; t != 0 && r.token_is(t, u.digit_type) && digits <= kFlightDigits; t = r.next_token(rvm::tok_right(t), u.inp))
    ++digits;
  if (digits < 3 || digits > kFlightDigits || (t != 0 && (r.token_is(t, u.digit_type) || r.token_is(t, u.letter))))
    return false;
  // Before a currency's sign the number is an amount, as an auction's lot
  // or a ticket's price is (1.º lote 150 €: ciento cincuenta, where uno
  // cinco cero was said).
  const uint32_t sign = t != 0 && r.token_named(t, u.blank) ? r.next_token(rvm::tok_right(t), u.inp) : t;
  for (const rvm::use::Text& s : u.amount_signs)
    if (sign != 0 && r.token_named(sign, s)) return false;
  // Between the word and the number only a code's letters or their names
  // stand (vuelo IB3456: i be, UX1094: u equis), no word of the sentence
  // (el vuelo de las 1200 horas). Spelled, a code's names are one word.
  constexpr int kCodeLetters = 2;
  // Written against its letters (IB3456) the number shares its input
  // token with them, whose names stand before it now (i be).
  const bool glued = glued_letters_token(r, u, at) != 0;
  bool past_word = false, nearer_named = false;
  uint32_t name_start = 0;
  return ::lang_common::text::word_earlier_where(r, u, at, kFlightWordReach, [&](const PtrVar& ws, const PtrVar& we) {
    if (past_word) return false;
    if (r.in_set(u.flight_words, u.inp, ws, we)) return true;
    // A code's letters apart from its number are capitals (IB 3456); a
    // small word is the sentence's (el vuelo de 150 pasajeros).
    int letters = 0;
    bool spelled = false;
    const uint32_t head = r.next_token(ws.get(), u.inp), past = r.next_token(we.get(), u.inp);
    for (uint32_t c = head; c != 0 && c != past; c = r.next_token(rvm::tok_right(c), u.inp)) {
      if (r.token_named(c, u.blank)) spelled = true;
      else ++letters;
    }
    if (!spelled && (head == 0 || !r.token_is(head, u.upper))) letters = kCodeLetters + 1;
    // A letter's name of its own (X1234: equis; IB 3456: i be), or the last
    // word of a name of two (VY 8012: uve i griega); one that is a word of
    // the sentence too (de, a, o) is the sentence's, but before another
    // letter's name it is the code's (AF 1001: a efe).
    // The first word of a name of two was named with its last (ve chica).
    const bool in_name = name_start != 0 && !r.token_between(name_start, ws.get(), u.inp);
    const bool named =
        in_name || ((!r.in_set(u.sentence_letter_names, u.inp, ws, we) || nearer_named) &&
                    letter_name_before(r, u, we.get(), &name_start));
    if (in_name) name_start = 0;
    nearer_named = named;
    past_word = !glued && !spelled && !named && letters > kCodeLetters;
    return false;
  }) != 0;
}

// A code's number of six digits or more written against its letters after
// a code's word (el parche KB5034441, clave ABC123456), said digit by
// digit as a code is read out, where millions were said. An identity
// number's (NIE X-1234567-L) stays the number its owner says.
constexpr int kGluedCodeDigits = 6, kCodeWordReach = 2;

bool glued_code_number(rvm::Rule& r, const DigitTokenUses& u, uint32_t at) {
  int digits = 0;
  for (uint32_t t = r.next_token(at, u.inp); t != 0 && r.token_is(t, u.digit_type) && digits < kGluedCodeDigits;
       t = r.next_token(rvm::tok_right(t), u.inp))
    ++digits;
  const uint32_t token = digits == kGluedCodeDigits ? glued_letters_token(r, u, at) : 0;
  return token != 0 && ::lang_common::text::word_earlier_in(r, u, token, u.code_words, kCodeWordReach);
}

// A standard's number and its year after the colon (ISO 9001:2015, UNE-EN
// 14001:2004): the number, de and the year, where the colon was named
// between two numbers (nueve mil uno dos puntos dos mil quince). Only
// after the standard's word, and for a year 1900-2099 that ends the word.
bool standard_and_year(rvm::Rule& r, const DigitTokenUses& u, const PtrVar& start, const PtrVar& end) {
  namespace n = lang_common::text::numbers;
  const struct {
    const rvm::use::Stream& inp;
    const rvm::use::Texts& digit;
    const rvm::use::Value& digit_type;
  } digit_view{u.inp, u.digit_names, u.digit_type};
  uint32_t number_end = 0, year_start = 0, year_end = 0;
  const int digits = n::digit_run(r, digit_view, start.get(), &number_end, 7);
  if (digits == 0 || digits > 6 || !n::spells(r, u.inp, number_end, u.colon, &year_start) ||
      n::digit_run(r, digit_view, year_start, &year_end, 5) != 4)
    return false;
  const int century = n::digits_value(r, digit_view, year_start, 2);
  const PtrVar a = r.ptr_local(number_end), b = r.ptr_local(year_start), e = r.ptr_local(year_end);
  if ((century != 19 && century != 20) || !r.call(u.end_of_word, e) ||
      !lang_common::text::word_before_in(r, u, start.get(), u.standard_words))
    return false;
  r.call(u.digits, start, a);
  r.insert(u.year_link, a, b);
  r.call(u.digits, b, e);
  end.set(r, e.get());
  return true;
}

// A digit token: money, an ordinal, a date, a clock time or a fraction
// when it is one; else digits after the marker, or three zeros or more,
// spelled one by one, or a number; then its decimals or a fraction after
// it.
bool convert_span_digits_to_words(rvm::Rule& r, const DigitTokenUses& u, PtrVar start, PtrVar end) {
  if (standard_and_year(r, u, start, end)) return true;
  if (classification_number(r, u, start, end)) return true;
  if (scale_ratio(r, u, start, end)) return true;
  if (duration_clock(r, u, start, end)) return true;
  if (postal_code(r, u, start, end)) return true;
  if (after_account_word(r, u, start.get())) {
    lang_common::text::numbers::spell_digit_groups(r, u, u.spell, start, end);
    lang_common::text::numbers::spell_check_letter(r, u, u.spell, u.isbn_check, u.letter, end);
    return true;
  }
  if (uint32_t second = 0; national_number(r, u, start.get(), &second)) {
    lang_common::text::numbers::spell_digit_groups(r, u, u.spell, start, end, second);
    return true;
  }
  if (tracking_number(r, u, start.get()) || flight_number(r, u, start.get()) || customs_entry(r, u, start.get())) {
    lang_common::text::numbers::spell_digit_groups(r, u, u.spell, start, end);
    return true;
  }
  if (const lang_common::text::numbers::TrunkZeroBrackets trunk_zero{u.open_bracket, u.close_bracket};
      lang_common::text::numbers::dialled_after_country_plus(r, u, start.get(), u.country_plus,
                                                             lang_common::text::numbers::kLongDialledGroup,
                                                             &trunk_zero)) {
    lang_common::text::numbers::spell_dialled_groups(r, u, u.spell, start, end, &trunk_zero);
    return true;
  }
  const rvm::ShortVar currency = r.short_local(0), cents_flag = r.short_local(0);
  if (r.call(u.money, start, end, currency, cents_flag) || r.call(u.ordinal, start, end) ||
      r.call(u.date, start, end) || r.call(u.time, start, end))
    return true;
  if (glued_code_number(r, u, start.get())) {
    lang_common::text::numbers::spell_digit_groups(r, u, u.spell, start, end);
    return true;
  }
  // A fraction standing alone (1/2, 3/4): without it the digits on either
  // side of the bar would be read as two numbers.
  // The fraction reader clears the gender even when it finds none; the
  // number read instead keeps the one it was given.
  const int16_t gender = u.num_gender.get(r);
  if (r.call(u.fraction, start, end)) return true;
  u.num_gender.set(r, gender);
  const uint32_t first = r.next_token(start.get(), u.inp);
  // Digits that are all zeros (000, a PIN's 0000) are a code, which the
  // groups' readers would say nothing of: they are spelled one by one. So
  // are three digits or more led by a zero (a train's 02071, a postal
  // code's 08001, 007): no amount is written so, and read as a number the
  // zero was lost (dos mil setenta y uno).
  uint32_t zeros_end = start.get();
  int zeros = 0, run = 0;
  bool zero_led = false;
  for (uint32_t t; (t = r.next_token(zeros_end, u.inp)) != 0 && r.token_is(t, u.digit); zeros_end = rvm::tok_right(t)) {
    if (run++ == 0) zero_led = r.token_named(t, u.zero);
    zeros = r.token_named(t, u.zero) && zeros >= 0 ? zeros + 1 : -1;
  }
  // Two digits led by a zero against a code's letters, or after their
  // hyphen (Error E-04, E04), are the code's digits too: read as a number
  // the zero was lost (e cuatro).
  // The hyphen's reader leaves a pause's mark and a blank after it.
  uint32_t before = r.token_before(start.get(), u.inp), hyphen = before;
  while (hyphen != 0 && (r.token_named(hyphen, u.blank) || r.token_named(hyphen, u.phrase_mark)))
    hyphen = r.token_before(rvm::tok_left(hyphen), u.inp);
  if (hyphen != 0 && r.token_named(hyphen, u.hyphen)) {
    before = r.token_before(rvm::tok_left(hyphen), u.inp);
  } else if (hyphen != 0 && letter_name_before(r, u, rvm::tok_right(hyphen))) {
    // Written against the letters (E04) the digits share their input
    // token, whose letters are names by now with a blank after them: the
    // letter before that blank is the code's. A number after a word of its
    // own (código 04) begins its input token, and a word the text's signs
    // were read as (5-05: guion, 10x05: por) names no letter.
    const uint32_t token = r.context(start.get(), u.char_count, rvm::leftwards);
    uint32_t t = token == 0 ? 0 : r.next_token(token, u.inp);
    for (int k = 0; k < 64 && t != 0 && r.token_named(t, u.blank); ++k) t = r.next_token(rvm::tok_right(t), u.inp);
    if (t != 0 && t != first) before = hyphen;
  }
  // Mexican names the hyphen inside the code (e guion cero cuatro): past
  // its name and the blank before it a letter's name is the code's, as
  // the letter before the mark is (5-05 names a number, no letter).
  uint32_t name_from = 0;
  if (hyphen != 0 && before != 0 && !r.token_is(before, u.letter) && r.token_is(hyphen, u.letter) &&
      lang_common::text::numbers::spells_before(r, u.inp, rvm::tok_right(hyphen), u.hyphen_name, &name_from)) {
    const uint32_t gap = r.token_before(name_from, u.inp);
    if (gap != 0 && r.token_named(gap, u.blank) && letter_name_before(r, u, rvm::tok_left(gap))) before = hyphen;
  }
  // So are two before the hash that closes a phone's keypad code (*#06#:
  // cero seis, where the zero was lost).
  const uint32_t closing = r.next_token(zeros_end, u.inp);
  const bool code_digits = zero_led && run == 2 &&
                           ((before != 0 && r.token_is(before, u.letter)) ||
                            (closing != 0 && r.token_named(closing, u.marker)));
  if (first != 0 && r.token_named(first, u.marker)) {
    uint32_t at = rvm::tok_right(first);
    for (uint32_t t; (t = r.next_token(at, u.inp)) != 0 && r.token_is(t, u.digit);) at = rvm::tok_right(t);
    end.set(r, at);
    r.call(u.spell, start, end);
  } else if (zeros >= 3 || (zero_led && run >= 3) || code_digits) {
    end.set(r, zeros_end);
    // Said one by one as decimals are, a one among them is the digit's
    // uno, whatever follows (04321 kg: it was un kilo); and the names are
    // still a number to the unit after them (a meter's 04567 m³: metros
    // cúbicos, it was eme al cubo).
    u.num_type.set(r, kDecimal);
    r.call(u.spell, start, end);
    u.prev_token_type.set(r, kNumberToken);
  } else {
    r.call(u.digits, start, end);
  }
  if (!r.call(u.decimals, end, end) && !r.call(u.fraction, end, end)) link_counted_noun(r, u, end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(convert_span_digits_to_words, 28);
RVM_SHARED_AS(convert_lang_digits_to_words, (frame::spanish_hook<LangDigitsUses>));
RVM_SHARED_AS(convert_single_digit, (frame::spanish_hook<SingleDigitUses>));
RVM_SHARED_AS(convert_hundreds, (frame::spanish_hook<HundredsUses>));
RVM_SHARED_AS(convert_thousands, (frame::spanish_hook<ThousandsUses>));
RVM_SHARED_AS(convert_millions, (frame::spanish_hook<MillionsUses>));
RVM_SHARED_AS(convert_double, (frame::spanish_hook<DoubleUses>));
RVM_SHARED(lang_hyphen_between_nums);
RVM_SHARED_LOCALS(span_hyphen_between_nums, 4);
RVM_SHARED(convert_numbers);

}  // namespace eses61::numbers
