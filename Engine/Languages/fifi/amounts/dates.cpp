// Finnish numeric dates, clock times and result times, each recognised
// from the token's first digit before anything changes.
//
// A date is day, point, month, point, year (1.5.2024: ensimmäinen
// viidettä kaksituhattakaksikymmentäneljä): the day an ordinal, the month
// an ordinal in the partitive, the year a number, or digit by digit when
// it has two digits; a date without its year (1.5.) ends with the month.
// Two dates joined by a hyphen are a range, from the first (elative) to
// the second (illative). A clock time is hours, point,
// minutes (13.45); a result time minutes, point, seconds, comma, tenths
// or hundredths (1.23,45), each group with its unit word.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/text/date_shape.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/fifi/amounts/amounts.h"

namespace fifi::amounts {
namespace dates {

using rvm::PtrVar;
using rvm::ShortVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

// The digits the shapes tell apart: zero to four.
#define FIN_AMOUNTS_DIGITS(X)                \
  X(Text, digit_a, "numbers.digit0")        \
  X(Text, digit_b, "numbers.digit1")        \
  X(Text, digit_c, "numbers.digit2")        \
  X(Text, digit_d, "numbers.digit3")

// The position after a digit whose first is the literal, or after a
// single digit; 0 when neither starts at pos.
template <class U>
uint32_t after_digit_pair(const rvm::Rule& r, const U& u, uint32_t pos, const Text& first) {
  if (!char_is(r, u.inp, pos, first)) return 0;
  const uint32_t second = past(char_after(r, u.inp, pos));
  return is_digit_at(r, u, second) ? past(char_after(r, u.inp, second)) : 0;
}
template <class U>
uint32_t after_single_digit(const rvm::Rule& r, const U& u, uint32_t pos) {
  return is_digit_at(r, u, pos) ? past(char_after(r, u.inp, pos)) : 0;
}

// The first of the forms from pos: each listed digit followed by any
// digit, in order, else one digit.
template <class U>
uint32_t leading_number(const rvm::Rule& r, const U& u, uint32_t pos, std::initializer_list<const Text*> firsts) {
  for (const Text* first : firsts)
    if (const uint32_t e = after_digit_pair(r, u, pos, *first); e != 0) return e;
  return after_single_digit(r, u, pos);
}

template <class U>
bool word_ends(rvm::Rule& r, const U& u, const PtrVar& probe, uint32_t pos) {
  probe.set(r, pos);
  return r.call(u.end_of_word, probe);
}

// A runner's pace after minutes and seconds (5:32 min/km, 4:50/km): where
// its unit ends, 0 when none follows at pos.
template <class U>
uint32_t pace_unit_end(rvm::Rule& r, const U& u, const PtrVar& probe, uint32_t pos) {
  uint32_t e = 0;
  for (const Text* unit : {&u.pace_unit, &u.pace_slash})
    if (spells(r, u.inp, pos, *unit, &e) && word_ends(r, u, probe, e)) return e;
  return 0;
}

#define FIN_DATE_SHAPE_USES(X)                         \
  X(Stream, inp, "inp")                                \
  X(Value, digit_type, "inp.character_type=digit")     \
  FIN_AMOUNTS_DIGITS(X)                                \
  X(Text, digit_e, "numbers.digit4")                    \
  X(Text, separator, "numbers.group_separator")         \
  X(Text, blank, "numbers.group_blank")                 \
  X(Value, lower, "inp.letcase=lower")                  \
  X(Text, joining, "numbers.joining")                   \
  X(Text, colon, "amounts.clock_colon")                 \
  X(Value, letter_type, "inp.character_type=letter")    \
  X(Text, period_name, "name.period")                   \
  X(Rule, previous_word, "find_previous_word")          \
  X(Short, previous_kind, "previous_token_kind")        \
  X(Short, spelled_kind, "single_char_token_kind")      \
  X(Set, version_words, "amounts.version_words")        \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(DateShapeUses, FIN_DATE_SHAPE_USES);

// A day and month with no year. A month of one digit is no clock's
// minutes; one of two digits (24.12.) may be a clock time that ends the
// sentence (kello on 7.05.), so it is a date only when the sentence goes on
// after its point, with a word in lower case or a number, or when its day
// is no hour, from 25 on, or 24 before a month (Joulupäivä on 25.12.:
// read as two numbers).
template <class U>
bool yearless_date(const rvm::Rule& r, const U& u, uint32_t day_from, uint32_t month_from, uint32_t month_end,
                   uint32_t after, bool opens) {
  if (after_single_digit(r, u, month_from) == month_end) return true;
  // The second day and month of a span whose first has its point before
  // the hyphen (23.9.-22.10.): a date whatever follows it, where before a
  // bracket it was read as two numbers and its point ended the sentence.
  if (const uint32_t joint = day_from == 0 ? 0 : char_before(r, u.inp, day_from);
      joint != 0 && r.token_named(joint, u.joining)) {
    const uint32_t point = char_before(r, u.inp, before(joint));
    if (point != 0 && r.token_named(point, u.separator)) {
      const uint32_t digit = char_before(r, u.inp, before(point));
      if (digit != 0 && r.token_is(digit, u.digit_type)) return true;
    }
  }
  // The first day and month of a span, the hyphen or dash straight after
  // its point (1.10.–31.12.), where it was read as a clock's two numbers
  // and its point ended the sentence.
  if (uint32_t second = 0; spells(r, u.inp, after, u.joining, &second) && is_digit_at(r, u, second)) return true;
  // A case ending written after the second point (6.12.:ksi) is a date's:
  // a clock has no point before its ending's colon.
  if (uint32_t ending = 0; spells(r, u.inp, after, u.colon, &ending)) {
    const uint32_t letter = char_after(r, u.inp, ending);
    if (letter != 0 && r.token_is(letter, u.letter_type)) return true;
  }
  const uint32_t units = day_from == 0 ? 0 : past(char_after(r, u.inp, day_from));
  const bool two_digit_day = units != 0 && is_digit_at(r, u, units);
  if (two_digit_day) {
    if (char_is(r, u.inp, day_from, u.digit_d)) return true;
    bool hour = !char_is(r, u.inp, day_from, u.digit_c);
    for (const Text* d : {&u.digit_a, &u.digit_b, &u.digit_c, &u.digit_d})
      hour = hour || char_is(r, u.inp, units, *d);
    // Twenty-four is an hour only at midnight (24.00): before a month
    // (24.12., 24.05.) it is the day.
    hour = hour || (char_is(r, u.inp, units, u.digit_e) && char_is(r, u.inp, month_from, u.digit_a) &&
                    char_is(r, u.inp, past(char_after(r, u.inp, month_from)), u.digit_a));
    if (!hour) return true;
  }
  uint32_t at = after;
  for (uint32_t c; (c = char_after(r, u.inp, at)) != 0 && r.token_named(c, u.blank);) at = past(c);
  if (at == after) return false;
  const uint32_t c = char_after(r, u.inp, at);
  // Opening its sentence before a word with a day of two digits, it is a
  // receipt's or a diary's day (02.01. K-Market, 12.01. Lidl), where it was
  // read as a clock's two numbers and cut the sentence; a clock there is
  // written with its hour's one digit (7.05. Nyt).
  const bool listed_day = opens && two_digit_day && r.token_is(c, u.letter_type);
  return c != 0 && (r.token_is(c, u.lower) || r.token_is(c, u.digit_type) || listed_day);
}

// The day (a zero, one, two or three and a digit, else one digit), the
// point, the month (a zero or one and a digit, else one digit), the
// point and a year of four digits, or of two, that ends the word, or no
// year at all where the word ends at the second point (24.12.), as
// Finnish writes a date of this year. No calendar is asked: 39.19.99 has
// the shape.
bool is_fin_date(rvm::Rule& r, const DateShapeUses& u, PtrVar start, PtrVar day_end, PtrVar month_start,
                 PtrVar month_end, PtrVar year_start, PtrVar year_middle, PtrVar year_end) {
  const uint32_t day = leading_number(r, u, start.get(), {&u.digit_a, &u.digit_b, &u.digit_c, &u.digit_d});
  uint32_t month_from = 0;
  if (day == 0 || !spells(r, u.inp, day, u.separator, &month_from)) return false;
  // Numbers that go on a dotted run (v2.1.3., versio 3.2.1.) are no date:
  // the point before them is said by its name by the time they are read,
  // and the last two were read as the first of March.
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  const bool opens = !r.call(u.previous_word, word_start, word_end, start);
  if (!opens && span_is(r, u.inp, word_start.get(), word_end.get(), u.period_name)) return false;
  const uint32_t month = leading_number(r, u, month_from, {&u.digit_a, &u.digit_b});
  uint32_t year_from = 0;
  if (month == 0 || !spells(r, u.inp, month, u.separator, &year_from)) return false;
  uint32_t middle = 0, last = 0;
  const PtrVar probe = r.ptr_local();
  const int year_digits = digit_run(r, u, year_from, &middle, 2);
  // A letter said alone right before (v2.1.) makes the two numbers a
  // version's, which a date of this year never follows, and so does a
  // version's word (versioon 3.1.). A full date keeps its year.
  const bool after_letter = u.previous_kind.get(r) == u.spelled_kind.get(r) ||
                            (!opens && r.in_set(u.version_words, u.inp, word_start, word_end));
  if (year_digits == 0 && !after_letter && word_ends(r, u, probe, year_from) &&
      yearless_date(r, u, start.get(), month_from, month, year_from, opens)) {
    // No year (3.1. kello 18): the second point is the date's.
    middle = last = year_from;
  } else if (year_digits != 2) {
    return false;
  } else if (digit_run(r, u, middle, &last, 2) == 2 && word_ends(r, u, probe, last)) {
  } else if (word_ends(r, u, probe, middle)) {
    last = middle;
  } else {
    return false;
  }
  day_end.set(r, day);
  month_start.set(r, month_from);
  month_end.set(r, month);
  year_start.set(r, year_from);
  year_middle.set(r, middle);
  year_end.set(r, last);
  return true;
}

#define FIN_DATE_USES(X)                           \
  X(Stream, inp, "inp")                            \
  X(Text, joining, "numbers.joining")         \
  X(Text, blank, "number_case.blank")              \
  X(Value, letter_type, "inp.character_type=letter") \
  X(Set, since_words, "number_case.since_words")   \
  X(Rule, is_date, "is_fin_date")                  \
  X(Rule, one_date, "convert_date")                \
  X(Short, number_case, "number_case")             \
  X(Short, root_grade, "number_root_grade")        \
  X(Short, ending_grade, "number_ending_grade")    \
  X(Rule, written_ending, "has_num_case_ending")   \
  X(Rule, root_grade_rule, "set_num_root_grade")   \
  X(Value, digit_type, "inp.character_type=digit") \
  X(Texts, digit, "numbers.digit0..numbers.digit9") \
  X(Text, separator, "numbers.group_separator")    \
  X(Text, colon, "amounts.clock_colon")            \
  X(Value, time_mark, "inp.name=T")                \
  X(Value, utc_mark, "inp.name=Z")                 \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(DateUses, FIN_DATE_USES);

// A log's timestamp joins its clock to the date with a T, and may close
// with the Z of universal time (2027-01-04T12:30:05Z). The T becomes a
// blank, and a blank parts the Z from the clock, so that the date and the
// clock are read as written apart (the T and the colons were named); the
// Z is said by its name. The clock's characters (hours, minutes and
// seconds of two digits), or none where no such clock follows the T.
DateTail timestamp_clock(rvm::Rule& r, const DateUses& u, uint32_t day_end) {
  const uint32_t mark = char_after(r, u.inp, day_end);
  if (mark == 0 || !r.token_is(mark, u.time_mark)) return {};
  DateTail clock{past(mark), past(mark), 0, static_cast<uint8_t>(u.blank.data()[0]), false};
  for (int groups = 0; groups < 3; ++groups) {
    uint32_t group_end = 0, next = 0;
    if (digit_run(r, u, clock.end, &group_end, 3) != 2) return {};
    clock.end = group_end;
    clock.length += 2;
    if (!spells(r, u.inp, clock.end, u.colon, &next) || !is_digit_at(r, u, next) || groups == 2) break;
    clock.end = next;
    ++clock.length;
  }
  if (clock.length < 5) return {};
  if (const uint32_t z = char_after(r, u.inp, clock.end); z != 0 && r.token_is(z, u.utc_mark)) {
    const PtrVar probe = r.ptr_local(past(z));
    clock.blank_after = r.call(u.end_of_word, probe);
  }
  return clock;
}

// A date written year first (2027-01-04), with a log's clock after it or
// none, is read day first, as the date rule reads a date.
bool year_first_date(rvm::Rule& r, const DateUses& u, const PtrVar& start) {
  return write_year_first_date(r, u, start, u.joining, u.separator,
                               [&](uint32_t day_end) { return timestamp_clock(r, u, day_end); });
}

// The word after the date at pos, past its blanks, is one a span begins
// with (1.1.2027 alkaen): the date is where it begins from, as a range's
// first date is.
bool since_follows(rvm::Rule& r, const DateUses& u, uint32_t pos) {
  uint32_t a = pos, after = 0;
  int blanks = 0;
  for (; spells(r, u.inp, a, u.blank, &after); a = after) ++blanks;
  uint32_t b = a;
  for (uint32_t t; (t = char_after(r, u.inp, b)) != 0 && r.token_is(t, u.letter_type);) b = past(t);
  if (blanks == 0 || same_place(r, u.inp, a, b)) return false;
  const PtrVar ws = r.ptr_local(a), we = r.ptr_local(b);
  return r.in_set(u.since_words, u.inp, ws, we);
}

// One date, or two joined by the hyphen: a range.
bool convert_fin_date(rvm::Rule& r, const DateUses& u, PtrVar start, PtrVar end) {
  const PtrVar day_end = r.ptr_local(), month_start = r.ptr_local(), month_end = r.ptr_local();
  const PtrVar year_start = r.ptr_local(), year_middle = r.ptr_local(), year_end = r.ptr_local();
  if (!r.call(u.is_date, start, day_end, month_start, month_end, year_start, year_middle, year_end) &&
      !(year_first_date(r, u, start) &&
        r.call(u.is_date, start, day_end, month_start, month_end, year_start, year_middle, year_end)))
    return false;
  const PtrVar day_end_2 = r.ptr_local(), month_start_2 = r.ptr_local(), month_end_2 = r.ptr_local();
  const PtrVar year_start_2 = r.ptr_local(), year_middle_2 = r.ptr_local(), year_end_2 = r.ptr_local();
  uint32_t second = 0;
  const bool range = spells(r, u.inp, year_end.get(), u.joining, &second);
  const PtrVar second_start = r.ptr_local(second);
  const bool two = range && r.call(u.is_date, second_start, day_end_2, month_start_2, month_end_2, year_start_2,
                                   year_middle_2, year_end_2);
  const ShortVar position = r.short_local(two || since_follows(r, u, year_end.get()) ? 1 : 0);
  // A case ending written after a single date (24.12.:nä, 6.12.2027:ään)
  // is its day's, the ordinal said in it; the month stays in the
  // partitive and the year in the nominative. Left to the words after the
  // date, the point before its colon ended the sentence and the ending
  // was spelled. The case in force before it comes back after it.
  const ShortVar case_before = r.short_local(u.number_case.get(r));
  const PtrVar ending_end = r.ptr_local(year_end.get());
  const bool ending = !two && r.call(u.written_ending, year_end, ending_end, u.number_case);
  if (ending) {
    position.set(r, int16_t{0});
    r.call(u.root_grade_rule, u.number_case, u.root_grade, u.ending_grade);
  }
  r.call(u.one_date, start, day_end, month_start, month_end, year_start, year_middle, year_end, position);
  if (ending) {
    u.number_case.set(r, case_before.get());
    r.call(u.root_grade_rule, u.number_case, u.root_grade, u.ending_grade);
  }
  if (two) {
    position.set(r, int16_t{2});
    r.call(u.one_date, second_start, day_end_2, month_start_2, month_end_2, year_start_2, year_middle_2, year_end_2,
           position);
  }
  end.set(r, two ? year_end_2.get() : year_end.get());
  return true;
}

#define FIN_ONE_DATE_USES(X)                               \
  X(Stream, inp, "inp")                                    \
  X(Short, number_type, "number_type")                     \
  X(Short, ordinal, "ordinal_number_type")                 \
  X(Short, year_type, "year_number_type")                  \
  X(Short, number_case, "number_case")                     \
  X(Short, root_grade, "number_root_grade")                \
  X(Short, ending_grade, "number_ending_grade")            \
  X(Short, nominative, "nominative_case")                  \
  X(Short, partitive, "partitive_case")                    \
  X(Short, elative, "elative_case")                        \
  X(Short, illative, "illative_case")                      \
  X(Short, weak, "weak_grade")                             \
  X(Short, strong, "strong_grade")                         \
  X(Short, digit_count, "digit_count")                     \
  X(Text, pair, "numbers.pair")                            \
  X(Text, year_2000, "amounts.year_2000")                  \
  X(Rule, one_or_two, "convert_fin_1_or_2_digits")         \
  X(Rule, single_digits, "fin_single_digits")              \
  X(Rule, cardinal, "convert_digits")
RVM_USES(OneDateUses, FIN_ONE_DATE_USES);

// The day an ordinal in the range's case (alone: the token's), the month
// an ordinal in the partitive, the year a number in the nominative.
bool convert_date(rvm::Rule& r, const OneDateUses& u, PtrVar day_start, PtrVar day_end, PtrVar month_start,
                  PtrVar month_end, PtrVar year_start, PtrVar year_middle, PtrVar year_end, ShortVar position) {
  u.number_type.set(r, u.ordinal.get(r));
  u.ending_grade.set(r, u.weak.get(r));
  if (position.get() == 2) {
    u.number_case.set(r, u.illative.get(r));
    u.root_grade.set(r, u.strong.get(r));
  } else if (position.get() == 1) {
    u.number_case.set(r, u.elative.get(r));
    u.root_grade.set(r, u.weak.get(r));
  }
  r.call(u.one_or_two, day_start, day_end);
  u.number_case.set(r, u.partitive.get(r));
  u.root_grade.set(r, int16_t{0});
  r.call(u.one_or_two, month_start, month_end);
  if (same_place(r, u.inp, year_start.get(), year_end.get())) return true;
  uint32_t e = 0;
  if (spells(r, u.inp, year_start.get(), u.pair, &e)) {
    // A year written 00 is the year 2000, not two zeros.
    r.insert(u.year_2000, year_start, year_end);
    return true;
  }
  u.number_type.set(r, u.year_type.get(r));
  u.number_case.set(r, u.nominative.get(r));
  u.ending_grade.set(r, int16_t{0});
  if (same_place(r, u.inp, year_middle.get(), year_end.get())) {
    r.call(u.single_digits, year_start, year_end);
  } else {
    u.digit_count.set(r, int16_t{4});
    const PtrVar number_end = r.ptr_local(year_end.get());
    r.call(u.cardinal, year_start, number_end);
  }
  return true;
}

#define FIN_TIME_USES(X)                                   \
  X(Stream, inp, "inp")                                    \
  X(Value, digit_type, "inp.character_type=digit")         \
  X(Value, name_6, "inp.name=6")                           \
  X(Value, name_7, "inp.name=7")                           \
  X(Value, name_8, "inp.name=8")                           \
  X(Value, name_9, "inp.name=9")                           \
  FIN_AMOUNTS_DIGITS(X)                                    \
  X(Text, separator, "amounts.clock_separator")            \
  X(Text, colon, "amounts.clock_colon")                    \
  X(Texts, digit, "numbers.digit0..numbers.digit9")        \
  X(Text, colon_name, "name.colon")                        \
  X(Text, decimal_separator, "numbers.decimal_separator")  \
  X(Text, pair, "numbers.pair")                            \
  X(Text, clock_word, "amounts.clock_word")                \
  X(Set, clock_colon_words, "amounts.clock_colon_words")    \
  X(Text, full_hour, "amounts.full_hour_minutes")          \
  X(Text, seconds_joint, "amounts.clock_seconds_joint")    \
  X(Text, one, "amounts.result_one")                       \
  X(Text, seconds_unit, "amounts.result_seconds")          \
  X(Text, unit_ending, "amounts.unit_ending")              \
  X(Text, zero_word, "amounts.zero_word")                  \
  X(Text, joining, "numbers.joining")                      \
  X(Text, range_word, "number_case.range_word")            \
  X(Text, pace_unit, "amounts.pace_unit")                  \
  X(Text, pace_slash, "amounts.pace_slash")                \
  X(Short, number_type, "number_type")                     \
  X(Short, number_case, "number_case")                     \
  X(Short, root_grade, "number_root_grade")                \
  X(Short, ending_grade, "number_ending_grade")            \
  X(Rule, end_of_word, "end_of_word")                      \
  X(Rule, previous_word, "find_previous_word")             \
  X(Rule, written_ending, "has_num_case_ending")           \
  X(Rule, root_grade_rule, "set_num_root_grade")           \
  X(Rule, one_or_two, "convert_fin_1_or_2_digits")         \
  X(Rule, pair_reader, "convert_fin_double")              \
  SPACED_CLOCK_DASH_USES(X)
RVM_USES(TimeUses, FIN_TIME_USES);

// Hours (a zero, one or two and a digit, else one digit), the point and
// two digits of minutes below sixty that end the word, with no decimals
// after them. Minutes 00 say
// nothing after the word kello (kello kolmetoista), else nolla nolla. A
// hyphen and a digit after the minutes join a second time (9.00-11.30):
// the hyphen is read as a range's is, and the time after it is a token of
// its own. Left as it stood, the hyphen was read as a minus sign before
// the second time wherever the minutes said nothing. A hyphen set apart by
// blanks between two times is the same range.
bool convert_fin_time(rvm::Rule& r, const TimeUses& u, PtrVar start, PtrVar end) {
  const uint32_t hours = leading_number(r, u, start.get(), {&u.digit_a, &u.digit_b, &u.digit_c});
  uint32_t minutes = 0, last = 0;
  if (hours == 0) return false;
  const bool colon = !spells(r, u.inp, hours, u.separator, &minutes);
  if (colon && !spells(r, u.inp, hours, u.colon, &minutes)) return false;
  const uint32_t tens = char_after(r, u.inp, minutes);
  if (digit_run(r, u, minutes, &last, 2) != 2 || r.token_is_any(tens, u.name_6, u.name_7, u.name_8, u.name_9))
    return false;
  // A comma and a digit after the minutes make a result time (1.23,45),
  // whose seconds would otherwise always pass for a clock's minutes.
  if (uint32_t d = 0; spells(r, u.inp, last, u.decimal_separator, &d) && is_digit_at(r, u, d)) return false;
  const PtrVar probe = r.ptr_local();
  if (!word_ends(r, u, probe, last)) return false;
  // Minutes and seconds before a pace's unit are the result reader's.
  if (colon && pace_unit_end(r, u, probe, last) != 0) return false;
  const PtrVar hours_start = r.ptr_local(start.get()), hours_end = r.ptr_local(hours);
  // The colon is the clock's too (klo 14:25, 07:45), but a race's or a
  // score's as well: it is a clock only for an hour of the day, written
  // with two digits or after kello, and in a time with no colon group
  // before or after it (2:05:30 is a result, its 05:30 no clock). A log's
  // time of two-digit hours has its seconds after a second colon (12:30:05:
  // kaksitoista kolmekymmentä ja viisi sekuntia), where both colons were
  // named.
  uint32_t seconds = 0, seconds_last = 0;
  if (colon) {
    const bool two_digits = chars_between(r, u.inp, start.get(), hours, 2) == 2;
    const int hour = digits_value(r, u, start.get(), two_digits ? 2 : 1);
    if (hour > 23) return false;
    if (uint32_t d = 0; spells(r, u.inp, last, u.colon, &d) && is_digit_at(r, u, d)) {
      const uint32_t seconds_tens = char_after(r, u.inp, d);
      if (!two_digits || digit_run(r, u, d, &seconds_last, 2) != 2 ||
          r.token_is_any(seconds_tens, u.name_6, u.name_7, u.name_8, u.name_9) || !word_ends(r, u, probe, seconds_last))
        return false;
      for (const Text* after_seconds : {&u.decimal_separator, &u.colon})
        if (uint32_t c = 0; spells(r, u.inp, seconds_last, *after_seconds, &c) && is_digit_at(r, u, c)) return false;
      seconds = d;
    }
    if (uint32_t b = 0; spells_before(r, u.inp, start.get(), u.colon, &b) &&
                        r.token_is(char_before(r, u.inp, b), u.digit_type))
      return false;
    const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
    const bool previous = r.call(u.previous_word, word_start, word_end, hours_start);
    // The colon before it is said by its name by the time the group after
    // it is read.
    if (previous && span_is(r, u.inp, word_start.get(), word_end.get(), u.colon_name)) return false;
    const bool after_clock_word = previous && (span_is(r, u.inp, word_start.get(), word_end.get(), u.clock_word) ||
                                               r.in_set(u.clock_colon_words, u.inp, word_start, word_end));
    if (!two_digits && !after_clock_word) return false;
  }
  const PtrVar minutes_start = r.ptr_local(minutes), minutes_end = r.ptr_local(last);
  // A case ending written after the minutes (13.45:een, klo 8.30:stä) is
  // the time's: both numbers are said in it (kolmeentoista
  // neljäänkymmeneenviiteen), where the colon was named and the ending
  // spelled. A time is never an ordinal, whatever the ending's letters;
  // the case in force before it comes back after it.
  const ShortVar kind = r.short_local(u.number_type.get(r)), case_before = r.short_local(u.number_case.get(r));
  const PtrVar ending_end = r.ptr_local(last);
  const bool ending = r.call(u.written_ending, minutes_end, ending_end, u.number_case);
  u.number_type.set(r, kind.get());
  if (ending) r.call(u.root_grade_rule, u.number_case, u.root_grade, u.ending_grade);
  // Midnight's hours 00 are nolla: read as a pair they said nothing, and
  // klo 00.00 lost its whole time.
  if (span_is(r, u.inp, start.get(), hours, u.pair))
    r.insert(u.zero_word, hours_start, hours_end);
  else
    r.call(u.one_or_two, hours_start, hours_end);
  if (span_is(r, u.inp, minutes, last, u.pair)) {
    const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
    const bool after_clock_word = r.call(u.previous_word, word_start, word_end, hours_start) &&
                                  span_is(r, u.inp, word_start.get(), word_end.get(), u.clock_word);
    // After kello the full hour's minutes say nothing: they go with the
    // point before them (kello kolmetoista), as no reader comes back to
    // them.
    if (after_clock_word)
      r.erase(u.inp, hours_end, minutes_end);
    else
      r.insert(u.full_hour, minutes_start, minutes_end);
  } else {
    r.call(u.pair_reader, minutes_start, minutes_end);
  }
  end.set(r, minutes_end.get());
  if (seconds != 0) {
    // The seconds' group as a result time's: a one (01 too) is yksi and
    // its unit in the nominative, any other in the partitive.
    const PtrVar colon_at = r.ptr_local(minutes_end.get()), seconds_start = r.ptr_local(seconds);
    const PtrVar seconds_end = r.ptr_local(seconds_last);
    r.insert(u.seconds_joint, colon_at, seconds_start);
    uint32_t p = seconds, e = 0;
    if (char_is(r, u.inp, p, u.digit_a)) p = past(char_after(r, u.inp, p));
    const bool one = spells(r, u.inp, p, u.digit_b, &e) && same_place(r, u.inp, e, seconds_last);
    if (one)
      r.insert(u.one, seconds_start, seconds_end);
    else
      r.call(u.one_or_two, seconds_start, seconds_end);
    r.insert_before(u.seconds_unit, seconds_end);
    if (!one) r.insert_before(u.unit_ending, seconds_end);
    end.set(r, seconds_end.get());
  }
  if (ending) {
    u.number_case.set(r, case_before.get());
    r.call(u.root_grade_rule, u.number_case, u.root_grade, u.ending_grade);
  }
  // Spaced, the hyphen was named (tavuviiva).
  if (seconds == 0)
    ::lang_common::text::close_spaced_clock_dash(r, u, minutes_end.get(), [&](uint32_t c) {
      return r.token_named(c, u.separator) || r.token_named(c, u.colon);
    });
  if (uint32_t after = 0; spells(r, u.inp, minutes_end.get(), u.joining, &after) && is_digit_at(r, u, after)) {
    const PtrVar hyphen = r.ptr_local(minutes_end.get()), second = r.ptr_local(after);
    r.insert(u.range_word, hyphen, second);
    end.set(r, second.get());
  }
  return true;
}

#define FIN_RESULT_TIME_USES(X)                               \
  X(Stream, inp, "inp")                                       \
  X(Value, digit_type, "inp.character_type=digit")            \
  X(Text, digit_a, "numbers.digit0")                         \
  X(Text, digit_b, "numbers.digit1")                         \
  X(Text, group_separator, "numbers.group_separator")          \
  X(Text, decimal_separator, "numbers.decimal_separator")        \
  X(Text, one, "amounts.result_one")                          \
  X(Text, hours, "amounts.result_hours")                      \
  X(Text, minutes, "amounts.result_minutes")                  \
  X(Text, seconds, "amounts.result_seconds")                  \
  X(Text, hundredths, "amounts.result_hundredths")            \
  X(Text, tenths, "amounts.result_tenths")                    \
  X(Text, unit_ending, "amounts.unit_ending")                 \
  X(Text, colon, "amounts.clock_colon")                       \
  X(Texts, digit, "numbers.digit0..numbers.digit9")           \
  X(Text, pace_unit, "amounts.pace_unit")                     \
  X(Text, pace_slash, "amounts.pace_slash")                   \
  X(Text, pace_word, "amounts.pace_word")                     \
  X(Text, blank_joint, "blank")                               \
  X(Rule, end_of_word, "end_of_word")                         \
  X(Rule, one_or_two, "convert_fin_1_or_2_digits")
RVM_USES(ResultTimeUses, FIN_RESULT_TIME_USES);

// The end of a group of one or two digits from pos; 0 when none.
uint32_t group_end(const rvm::Rule& r, const ResultTimeUses& u, uint32_t pos) {
  uint32_t e = 0;
  const int n = digit_run(r, u, pos, &e, 2);
  return n >= 1 ? e : 0;
}

// Minutes, the point, seconds, the comma and tenths or hundredths that
// end the word (1.23,45: yksi minuutti kaksikymmentäkolme sekuntia
// neljäkymmentäviisi sadasosasekuntia). A group that is a one (01 too)
// is the word yksi, its unit in the nominative.
// A result time's group from group_start to group_stop, then its unit.
void read_result_group(rvm::Rule& r, const ResultTimeUses& u, const PtrVar& group_start, const PtrVar& group_stop,
                       const Text& unit) {
  uint32_t p = group_start.get();
  for (int k = 0; k < 2 && !same_place(r, u.inp, p, group_stop.get()) && char_is(r, u.inp, p, u.digit_a); ++k)
    p = past(char_after(r, u.inp, p));
  uint32_t e = 0;
  const bool one = spells(r, u.inp, p, u.digit_b, &e) && same_place(r, u.inp, e, group_stop.get());
  if (one)
    r.insert(u.one, group_start, group_stop);
  else
    r.call(u.one_or_two, group_start, group_stop);
  r.insert_before(unit, group_stop);
  if (!one) r.insert_before(u.unit_ending, group_stop);
}

// A runner's pace: minutes, the colon, two digits of seconds below sixty
// and the pace's unit (5:32 min/km: viisi minuuttia kolmekymmentäkaksi
// sekuntia kilometrillä), where the colon and the slash were named.
bool read_pace(rvm::Rule& r, const ResultTimeUses& u, const PtrVar& start, const PtrVar& end) {
  constexpr int kSecondsInMinute = 60;
  const uint32_t minutes_end = group_end(r, u, start.get());
  uint32_t seconds = 0, seconds_end = 0;
  if (minutes_end == 0 || !spells(r, u.inp, minutes_end, u.colon, &seconds) ||
      digit_run(r, u, seconds, &seconds_end, 2) != 2 || digits_value(r, u, seconds, 2) >= kSecondsInMinute)
    return false;
  const PtrVar probe = r.ptr_local();
  const uint32_t unit_end = pace_unit_end(r, u, probe, seconds_end);
  if (unit_end == 0) return false;
  const PtrVar group_start = r.ptr_local(start.get()), group_stop = r.ptr_local(minutes_end);
  read_result_group(r, u, group_start, group_stop, u.minutes);
  const PtrVar colon_at = r.ptr_local(group_stop.get()), unit_stop = r.ptr_local(unit_end);
  group_start.set(r, seconds);
  group_stop.set(r, seconds_end);
  r.insert(u.blank_joint, colon_at, group_start);
  read_result_group(r, u, group_start, group_stop, u.seconds);
  r.insert(u.pace_word, group_stop, unit_stop);
  end.set(r, unit_stop.get());
  return true;
}

// A race's time of one digit of hours, minutes and seconds parted by
// colons (2:05:41: kaksi tuntia viisi minuuttia neljäkymmentäyksi
// sekuntia), where both colons were named; the clock reader leaves it, as
// no hour of the day is so written with its seconds.
bool read_colon_result(rvm::Rule& r, const ResultTimeUses& u, const PtrVar& start, const PtrVar& end) {
  constexpr int kSixty = 60;
  uint32_t from[3] = {start.get(), 0, 0}, to[3] = {0, 0, 0};
  if (digit_run(r, u, from[0], &to[0], 2) != 1) return false;
  for (int g = 1; g < 3; ++g)
    if (!spells(r, u.inp, to[g - 1], u.colon, &from[g]) || digit_run(r, u, from[g], &to[g], 3) != 2 ||
        digits_value(r, u, from[g], 2) >= kSixty)
      return false;
  const PtrVar probe = r.ptr_local();
  if (!word_ends(r, u, probe, to[2])) return false;
  for (const Text* after : {&u.colon, &u.decimal_separator, &u.group_separator})
    if (uint32_t c = 0; spells(r, u.inp, to[2], *after, &c) && is_digit_at(r, u, c)) return false;
  const Text* units[3] = {&u.hours, &u.minutes, &u.seconds};
  const PtrVar group_start = r.ptr_local(), group_stop = r.ptr_local(), colon_at = r.ptr_local();
  for (int g = 0; g < 3; ++g) {
    group_start.set(r, from[g]);
    group_stop.set(r, to[g]);
    if (g > 0) r.insert(u.blank_joint, colon_at, group_start);
    read_result_group(r, u, group_start, group_stop, *units[g]);
    colon_at.set(r, group_stop.get());
  }
  end.set(r, group_stop.get());
  return true;
}

bool convert_fin_sports_time(rvm::Rule& r, const ResultTimeUses& u, PtrVar start, PtrVar end) {
  if (read_pace(r, u, start, end) || read_colon_result(r, u, start, end)) return true;
  uint32_t from[3] = {start.get(), 0, 0}, to[3] = {0, 0, 0};
  to[0] = group_end(r, u, from[0]);
  if (to[0] == 0 || !spells(r, u.inp, to[0], u.group_separator, &from[1])) return false;
  to[1] = group_end(r, u, from[1]);
  if (to[1] == 0 || !spells(r, u.inp, to[1], u.decimal_separator, &from[2])) return false;
  to[2] = group_end(r, u, from[2]);
  const PtrVar probe = r.ptr_local();
  if (to[2] == 0 || !word_ends(r, u, probe, to[2])) return false;
  const bool two_decimals = chars_between(r, u.inp, from[2], to[2], 2) == 2;
  const Text* units[3] = {&u.minutes, &u.seconds, two_decimals ? &u.hundredths : &u.tenths};
  const PtrVar group_start = r.ptr_local(), group_stop = r.ptr_local();
  for (int g = 0; g < 3; ++g) {
    group_start.set(r, from[g]);
    group_stop.set(r, to[g]);
    read_result_group(r, u, group_start, group_stop, *units[g]);
  }
  end.set(r, group_stop.get());
  return true;
}

}  // namespace dates

using dates::convert_date;
using dates::convert_fin_date;
using dates::convert_fin_sports_time;
using dates::convert_fin_time;
using dates::is_fin_date;
RVM_SHARED_LOCALS(is_fin_date, 4);
RVM_SHARED_LOCALS(convert_fin_date, 20);
RVM_SHARED_LOCALS(convert_date, 2);
RVM_SHARED_LOCALS(convert_fin_time, 22);
RVM_SHARED_LOCALS(convert_fin_sports_time, 12);

}  // namespace fifi::amounts
