// Portuguese clock times and numeric dates, each recognised from the
// token's first digit. 10:30 and 10h30 read "dez e meia", 10h45min "dez
// e quarenta e cinco", 10:00 and 10h "dez horas", 1h "uma hora";
// 1/5/2020 reads "primeiro de cinco de dois mil e vinte": the month is
// said as its number. Nothing changes before the whole shape is taken.
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/text/date_shape.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/ptbr/amounts/amounts.h"

namespace ptbr::amounts {
namespace times {

using rvm::PtrVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

#define TIME_USES(X)                                      \
  X(Stream, inp, "inp")                                   \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Short, number_kind, "number_kind")                    \
  X(Short, hours, "number_mode_hours")                    \
  X(Short, minutes, "number_mode_minutes")                \
  X(Texts, digit, PTBR_AMOUNTS_DIGITS)                    \
  X(Text, separator, "amounts.clock_separator")                   \
  X(Text, hour_mark, "amounts.clock_hour_mark")                   \
  X(Text, minute_mark, "amounts.clock_minute_mark")               \
  X(Text, minute_rest, "amounts.clock_minute_rest")               \
  X(Text, no_minutes, "amounts.clock_zero_minutes")               \
  X(Text, half_minutes, "amounts.clock_half_minutes")             \
  X(Text, half, "amounts.clock_half")                             \
  X(Text, hours_word, "amounts.clock_hours")                      \
  X(Text, plural, "text.plural")                          \
  X(Text, conjunction, "amounts.clock_and")                       \
  X(Text, blank, "blank")                                 \
  X(Texts, hour_signs, "amounts.clock_sign_h amounts.clock_sign_hs amounts.clock_sign_hr amounts.clock_sign_hrs") \
  X(Rule, end_of_word, "end_of_word")                     \
  X(Rule, trailing_period, "process_trailing_period")     \
  X(Rule, one_or_two, "convert_1_or_2_digits")            \
  X(Rule, pair, "convert_por_double")                     \
  X(Rule, delete_from_left, "delete_inp_from_left")    \
  X(Stream, word, "word")                                 \
  X(Set, duration_before, "amounts.duration_before")      \
  X(Set, duration_joints, "amounts.duration_joints")      \
  X(Set, hour_words, "amounts.duration_hour_words")       \
  X(Set, duration_of, "amounts.duration_of")              \
  X(Set, duration_nouns, "amounts.duration_nouns")        \
  X(Text, minutes_word, "amounts.duration_minutes")      \
  X(Value, letter, "inp.character_type=letter")           \
  SPACED_CLOCK_DASH_USES(X)
RVM_USES(TimeUses, TIME_USES);

// Where a time's parts lie: after the hour, the minutes (0: none) and
// the time's end.
struct TimeShape {
  uint32_t hour_end = 0, minutes_beg = 0, minutes_end = 0, end = 0;
};

// The hour's forms from pos, in the order tried: a zero, a one or a two
// and any digit, then any one digit.
int hour_ends(const rvm::Rule& r, const TimeUses& u, uint32_t pos, uint32_t (&ends)[2]) {
  const int d1 = digit_at(r, u, pos);
  if (d1 < 0) return 0;
  const uint32_t one = past(char_after(r, u.inp, pos));
  int n = 0;
  if (d1 <= 2 && is_digit_at(r, u, one)) ends[n++] = past(char_after(r, u.inp, one));
  ends[n++] = one;
  return n;
}

// The shapes after the hour, longest first: the separator, two digits
// or more and maybe the hour mark; the hour mark, maybe two digits,
// maybe the minute mark and the rest of its abbreviation.
std::vector<TimeShape> time_shapes(const rvm::Rule& r, const TimeUses& u, uint32_t a) {
  std::vector<TimeShape> out;
  uint32_t b = 0;
  if (spells(r, u.inp, a, u.separator, &b)) {
    uint32_t c = 0;
    if (digit_run(r, u, b, &c, kMaxRun) >= 2) {
      if (uint32_t h = 0; spells(r, u.inp, c, u.hour_mark, &h)) out.push_back({a, b, c, h});
      out.push_back({a, b, c, c});
    }
  }
  if (spells(r, u.inp, a, u.hour_mark, &b)) {
    uint32_t c = 0;
    if (digit_run(r, u, b, &c, 3) == 2) {
      if (uint32_t m = 0; spells(r, u.inp, c, u.minute_mark, &m)) {
        if (uint32_t rest = 0; spells(r, u.inp, m, u.minute_rest, &rest)) out.push_back({a, b, c, rest});
        out.push_back({a, b, c, m});
      }
      out.push_back({a, b, c, c});
    }
    out.push_back({a, 0, 0, b});
  }
  return out;
}

// The most words back a duration's hours' word lies from the one joined
// to it: uma hora e cinquenta e nove, e.
constexpr int kJoinedDurationReach = 6;

// A second duration joined to a first by e or ou (durou 1h45 e 1h30): the
// first was read with its hours' word and the conjunction before its
// minutes (uma hora e quarenta e cinco), which a clock time never says;
// the second is a duration too, where it read as the clock's uma e meia.
// Whole hours before the joint (das 14h e 15h30) may be the clock's.
bool joined_to_duration(rvm::Rule& r, const TimeUses& u, uint32_t at) {
  if (!::lang_common::text::word_before_in(r, u, at, u.duration_joints)) return false;
  const uint32_t hours = ::lang_common::text::word_earlier_at(r, u, at, u.hour_words, kJoinedDurationReach);
  if (hours == 0) return false;
  const uint32_t joint = r.token_before(r.context(at, u.word, rvm::leftwards), u.word);
  const uint32_t after_hours = r.next_token(rvm::tok_right(hours), u.word);
  if (after_hours == 0 || after_hours == joint) return false;
  const PtrVar a = r.ptr_local(rvm::tok_left(after_hours)), b = r.ptr_local(rvm::tok_right(after_hours));
  return r.in_set(u.duration_joints, u.inp, a, b);
}

// The most words back a duration's noun lies from the de before a time:
// tempo de preparo de.
constexpr int kDurationNounReach = 4;

// A time after de that a duration's noun stands a few words before
// (duração estimada de 4h30) is how long something lasts.
bool after_duration_noun(rvm::Rule& r, const TimeUses& u, uint32_t at) {
  return ::lang_common::text::word_before_in(r, u, at, u.duration_of) &&
         ::lang_common::text::word_earlier_in(r, u, at, u.duration_nouns, kDurationNounReach);
}

// The word on the input from at, past the blanks before it, is one of the
// set's; *end := where its letters end.
bool input_word_in(rvm::Rule& r, const TimeUses& u, uint32_t at, const rvm::use::Set& set, uint32_t* end) {
  const PtrVar a = r.ptr_local(at);
  if (::lang_common::text::pass_all(r, u.blank, a) == 0) return false;
  uint32_t e = a.get();
  for (uint32_t t = r.next_token(e, u.inp); t != 0 && r.token_is(t, u.letter); t = r.next_token(e, u.inp))
    e = rvm::tok_right(t);
  if (e == a.get()) return false;
  const PtrVar b = r.ptr_local(e);
  *end = e;
  return r.in_set(set, u.inp, a, b);
}

// A time a duration's noun follows after de (2h08 de duração, 1h20 de
// atraso) is how long something lasts, where the clock's duas e oito was
// said.
bool before_duration_noun(rvm::Rule& r, const TimeUses& u, uint32_t at) {
  uint32_t of_end = 0, noun_end = 0;
  return input_word_in(r, u, at, u.duration_of, &of_end) && input_word_in(r, u, of_end, u.duration_nouns, &noun_end);
}

bool convert_por_time(rvm::Rule& r, const TimeUses& u, PtrVar first, PtrVar last) {
  uint32_t hours[2];
  const int forms = hour_ends(r, u, first.get(), hours);
  const PtrVar probe = r.ptr_local();
  TimeShape t;
  bool found = false;
  for (int k = 0; k < forms && !found; ++k)
    for (const TimeShape& s : time_shapes(r, u, hours[k])) {
      probe.set(r, s.end);
      if (!r.call(u.end_of_word, probe)) continue;
      t = s;
      found = true;
      break;
    }
  if (!found) return false;
  const PtrVar a = r.ptr_local(t.hour_end), p2 = r.ptr_local(t.end);
  const uint32_t second = past(char_after(r, u.inp, first.get()));
  const bool hour_is_one = (second == t.hour_end && digit_at(r, u, first.get()) == 1) ||
                           (second != t.hour_end && digit_at(r, u, first.get()) == 0 && digit_at(r, u, second) == 1);
  u.number_kind.set(r, u.hours.get(r));
  r.call(u.one_or_two, first, a);
  // How long something lasts (em 2h30, durante 1h05min) names its hours
  // and, where their mark is written, its minutes: the clock's "meia"
  // and the hour left unsaid are a time of day.
  const bool hour_mark_form = t.minutes_beg == 0 || !spells(r, u.inp, t.hour_end, u.separator, nullptr);
  if (hour_mark_form && t.minutes_beg != 0 &&
      (::lang_common::text::word_before_in(r, u, first.get(), u.duration_before) ||
       joined_to_duration(r, u, first.get()) || after_duration_noun(r, u, first.get()) ||
       before_duration_noun(r, u, t.end))) {
    u.number_kind.set(r, u.minutes.get(r));
    const PtrVar b = r.ptr_local(t.minutes_beg), c = r.ptr_local(t.minutes_end);
    const uint32_t second_minute = past(char_after(r, u.inp, t.minutes_beg));
    const bool minute_is_one = digit_at(r, u, t.minutes_beg) == 0 && digit_at(r, u, second_minute) == 1;
    const bool marked = c.get() != p2.get();
    r.call(u.pair, b, c);
    r.insert_before(u.hours_word, a);
    if (!hour_is_one) r.insert_before(u.plural, a);
    r.insert(u.conjunction, a, b);
    if (marked) {
      r.insert(u.minutes_word, c, p2);
      if (!minute_is_one) r.insert_before(u.plural, p2);
    }
    last.set(r, p2.get());
    return true;
  }
  if (t.minutes_beg == 0 || span_is(r, u.inp, t.minutes_beg, t.minutes_end, u.no_minutes)) {
    r.insert(u.hours_word, a, p2);
    // One hour is said in the singular (uma hora), every other in the
    // plural: twenty-one too (vinte e uma horas), although its reading
    // ends as one's does.
    if (!hour_is_one) r.insert_before(u.plural, p2);
  } else {
    u.number_kind.set(r, u.minutes.get(r));
    const PtrVar b = r.ptr_local(t.minutes_beg), c = r.ptr_local(t.minutes_end);
    if (span_is(r, u.inp, t.minutes_beg, t.minutes_end, u.half_minutes))
      r.insert(u.half, b, c);
    else
      r.call(u.pair, b, c);
    r.insert(u.conjunction, a, b);
    if (c.get() != p2.get()) r.call(u.delete_from_left, c, p2);
  }
  if (uint32_t gap_end = 0; spells(r, u.inp, p2.get(), u.blank, &gap_end)) {
    const PtrVar from = r.ptr_local(gap_end), to = r.ptr_local(gap_end);
    ::lang_common::text::drop_hour_sign(r, u, from, to, u.hour_signs);
  }
  ::lang_common::text::close_spaced_clock_dash(
      r, u, p2.get(), [&](uint32_t c) { return r.token_named(c, u.separator) || r.token_named(c, u.hour_mark); });
  last.set(r, p2.get());
  return true;
}

#define DATE_USES(X)                                                    \
  X(Stream, inp, "inp")                                                 \
  X(Value, digit_type, "inp.character_type=digit")                      \
  X(Short, number_kind, "number_kind")                                  \
  X(Short, date, "number_mode_date")                                    \
  X(Short, digit_count, "digit_count")                                  \
  X(Short, num_digits, "num_digits")                                    \
  X(Texts, digit, PTBR_AMOUNTS_DIGITS)                                  \
  X(Texts, separators, "amounts.date_slash amounts.date_dash amounts.date_point")               \
  X(Text, first_day, "amounts.date_first_day")                                  \
  X(Text, of_month, "amounts.date_of_month")                                    \
  X(Text, of_year, "amounts.date_of_year")                                      \
  X(Rule, end_of_word, "end_of_word")                                   \
  X(Rule, one_or_two, "convert_1_or_2_digits")                          \
  X(Rule, pair, "convert_por_double")                                   \
  X(Rule, large, "convert_large_numbers")                               \
  X(Stream, word, "word")                                               \
  X(Text, date_point, "amounts.date_point")                             \
  X(Set, version_words, "amounts.version_words")
RVM_USES(DateUses, DATE_USES);

bool convert_por_date(rvm::Rule& r, const DateUses& u, PtrVar first, PtrVar last) {
  // A date a log or a form writes year first (2026-03-14) is written day
  // first with the slash and read as any date; its hyphens were named
  // between numbers. The separators are read by place: the slash, the
  // dash, the point.
  constexpr int kSlash = 0, kDash = 1;
  ::lang_common::text::numbers::write_year_first_date(r, u, first, u.separators[kDash], u.separators[kSlash]);
  const PtrVar probe = r.ptr_local();
  DateShape d;
  if (!match_numeric_date(r, u, first.get(), probe, d)) return false;
  // A release's number after its word (versão 2.0.15) is no date: its
  // points are read as they stand.
  if (spells(r, u.inp, d.day_end, u.date_point, nullptr) &&
      ::lang_common::text::word_before_in(r, u, first.get(), u.version_words))
    return false;
  u.number_kind.set(r, u.date.get(r));
  const PtrVar day_end = r.ptr_local(d.day_end), month_beg = r.ptr_local(d.month_beg);
  const PtrVar month_end = r.ptr_local(d.month_end), year_beg = r.ptr_local(d.year_beg), end = r.ptr_local(d.date_end);
  // The first of the month by its word; any other day as a number.
  const int d1 = digit_at(r, u, first.get());
  const uint32_t one = past(char_after(r, u.inp, first.get()));
  const bool first_day = (one == d.day_end && d1 == 1) || (one != d.day_end && d1 == 0 && digit_at(r, u, one) == 1);
  if (first_day)
    r.insert(u.first_day, first, day_end);
  else
    r.call(u.one_or_two, first, day_end);
  r.insert(u.of_month, day_end, month_beg);
  r.call(u.one_or_two, month_beg, month_end);
  r.insert(u.of_year, month_end, year_beg);
  if (d.year_mid != d.year_beg) {
    // The year is a number of four digits of its own: the count of the
    // token's digits is the day's, and with it the year lost the "e"
    // after mil that its last group takes (dois mil e vinte e sete).
    const int16_t counted = u.num_digits.get(r);
    u.digit_count.set(r, int16_t{4});
    u.num_digits.set(r, int16_t{4});
    r.call(u.large, year_beg, end);
    u.num_digits.set(r, counted);
  } else {
    r.call(u.pair, year_beg, end);
  }
  last.set(r, end.get());
  return true;
}

}  // namespace times

using times::convert_por_date;
using times::convert_por_time;
RVM_SHARED_LOCALS(convert_por_time, 20);
RVM_SHARED_LOCALS(convert_por_date, 8);

}  // namespace ptbr::amounts
