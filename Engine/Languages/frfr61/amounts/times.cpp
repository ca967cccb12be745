// French clock times: hours, "h" (or "H", or the colon before minutes;
// the letter may stand between blanks) and two-digit minutes, and an "am"/"pm" after them. The hours are
// feminine before "heure(s)" (une heure, vingt et une heures), a quarter
// and a half are "et quart" and "et demie", and the part of the day is said
// for the suffix (du matin, de l'après-midi, du soir).
#include <cstdint>

#include "Engine/Languages/frfr61/amounts/amounts.h"

namespace frfr61::amounts {
namespace times {

using rvm::PtrVar;
using Text = rvm::use::Text;

#define TIMES_USES(X)                                   \
  X(Stream, inp, "inp")                                 \
  X(Value, digit, "inp.character_type=digit")           \
  X(Value, letter, "inp.character_type=letter")         \
  X(Ptr, sentinel, "input_sentinel")                    \
  X(Short, number_kind, "number_kind")                  \
  X(Short, num_hours, "num_hours")                      \
  X(Short, num_minutes, "num_minutes")                  \
  X(Short, singular, "number_singular")                 \
  X(Texts, digits, AMOUNTS_DIGITS)                      \
  X(Text, double_zero, "amounts.digit.00")              \
  X(Text, fifteen, "times.minutes.15")                  \
  X(Text, thirty, "times.minutes.30")                   \
  X(Text, colon, "times.separator.colon")               \
  X(Text, small_h, "times.separator.small")             \
  X(Text, capital_h, "times.separator.capital")         \
  X(Text, blank, "times.blank")                         \
  X(Text, hour, "times.hour")                           \
  X(Text, plural, "times.hour_plural")                  \
  X(Text, one_feminine, "times.one")                    \
  X(Text, nine, "times.nine")                           \
  X(Text, quarter, "times.quarter")                     \
  X(Text, half, "times.half")                           \
  X(Text, morning_small, "times.suffix.morning_small")  \
  X(Text, morning_capital, "times.suffix.morning_capital") \
  X(Text, later_small, "times.suffix.later_small")      \
  X(Text, later_capital, "times.suffix.later_capital")  \
  X(Text, morning, "times.phrase.morning")              \
  X(Text, afternoon, "times.phrase.afternoon")          \
  X(Text, evening, "times.phrase.evening")              \
  X(Text, range_hyphen, "times.range_hyphen")           \
  X(Text, range_dash, "times.range_dash")               \
  X(Text, range_em_dash, "times.range_em_dash")         \
  X(Text, range_comma, "times.range_comma")             \
  X(Text, range_word, "times.range_word")               \
  X(Text, minute_mark, "tokens.minute_mark")            \
  X(Text, minute_unit, "times.minute_unit")             \
  X(Text, minute_unit_rest, "times.minute_unit_rest")   \
  X(Rule, end_of_word, "end_of_word")                   \
  X(Rule, single, "convert_fren_single_digit")          \
  X(Rule, pair, "convert_fren_double")                  \
  X(Rule, insert_space, "insert_space")
RVM_USES(TimeUses, TIMES_USES);

// Where a time's parts lie (minutes_start == minutes_end: no minutes).
struct TimeShape {
  uint32_t hours_end = 0, minutes_start = 0, minutes_end = 0;
  int hour_digits = 0;
  bool colon = false;
  bool marked_minutes = false;
  // The minutes' unit follows them (1 h 30 min, 2 h 15 minutes): they are
  // counted, not a clock's quarter or half, and 00 is said.
  bool counted_minutes = false;
};

// The minutes' unit at x after at most one blank, ending its word (min,
// minute, minutes).
bool minute_unit_at(const InputChars& in, const TimeUses& u, uint32_t x) {
  in.take(x, u.blank);
  if (!in.take(x, u.minute_unit)) return false;
  if (in.take(x, u.minute_unit_rest)) in.take(x, u.plural);
  return !in.next_is(x, u.letter) && !in.next_is(x, u.digit);
}

// Hours, separator and minutes at start, with the refusals that do not
// depend on what the words become.
bool match_time(const InputChars& in, const TimeUses& u, uint32_t start, TimeShape& t) {
  for (int hour_digits : {2, 1}) {
    const uint32_t hours_end = after_digits(in, u.digit, start, hour_digits);
    if (hour_digits == 1 && hours_end != 0 && in.next_is(hours_end, u.digit)) return false;
    if (hours_end == 0) continue;
    for (const Text* separator : {&u.colon, &u.small_h, &u.capital_h}) {
      uint32_t x = hours_end;
      // French typography sets the letter between blanks ("à 12 h 30",
      // "de 9 h à 17 h"): read so it is the same time, not a number, the
      // letter's name and another number.
      const bool spaced = separator != &u.colon && in.take(x, u.blank);
      if (!in.take(x, *separator)) continue;
      if (spaced) {
        uint32_t y = x;
        if (in.take(y, u.blank) && after_digits(in, u.digit, y, 2) != 0) x = y;
      }
      t = TimeShape{hours_end, x, x, hour_digits, separator == &u.colon};
      const uint32_t m = after_digits(in, u.digit, x, 2);
      if (m != 0) {
        if (in.next_is(m, u.digit)) return false;
        // Minutes with their own mark after the hours are a duration's (a
        // race run in 4 h 32' 15"): the hours are read and the minutes
        // left to the minute reader, which reads the seconds after them
        // (the mark was dropped and the seconds read as inches).
        uint32_t mark = m;
        if (!t.colon && in.take(mark, u.minute_mark)) {
          t.marked_minutes = true;
          return true;
        }
        t.minutes_end = m;
        t.counted_minutes = minute_unit_at(in, u, m);
        return true;
      }
      // No minutes: only after the letter, and no digit or letter right after it.
      return !t.colon && !in.next_is(x, u.digit) && !in.next_is(x, u.letter);
    }
  }
  return false;
}

bool convert_fren_time(rvm::Rule& r, const TimeUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  TimeShape t;
  if (!match_time(in, u, start.get(), t)) return false;
  const PtrVar hours_start = r.ptr_local(start.get()), hours_end = r.ptr_local(t.hours_end);
  const PtrVar probe = r.ptr_local();
  // A zero before the hour is no word: 01h is one o'clock.
  if (t.hour_digits == 2 && in.digit_of(in.after(start.get()), u.digits) == 0) {
    probe.set(r, rvm::tok_right(in.after(start.get())));
    r.erase(u.inp.number, hours_start, probe);
    t.hour_digits = 1;
  }
  u.number_kind.set(r, u.num_hours.get(r));
  // The hour's value, for the part of the day, before its digits become words.
  const int digit = in.digit_of(in.after(hours_start.get()), u.digits);
  const int hours =
      t.hour_digits == 1 ? digit : 10 * digit + in.digit_of(in.before(hours_end.get()), u.digits);
  bool one = false;
  if (t.hour_digits == 1 && digit == 1) {
    r.insert(u.one_feminine, hours_start, hours_end);
    one = true;
  } else if (t.hour_digits == 1 && digit == 9) {
    r.insert(u.nine, hours_start, hours_end);
  } else if (t.hour_digits == 1) {
    r.call(u.single, hours_start, hours_end);
  } else {
    r.call(u.pair, hours_start, hours_end);
  }
  u.number_kind.set(r, u.num_minutes.get(r));
  const PtrVar minutes_start = r.ptr_local(t.minutes_start), minutes_end = r.ptr_local(t.minutes_end);
  uint32_t x = t.minutes_start;
  if (t.minutes_start != t.minutes_end && !t.counted_minutes && in.take(x, u.double_zero))
    minutes_start.set(r, t.minutes_end);
  r.insert(u.hour, hours_end, minutes_start);
  // Zero hours take the singular as one does (à 0 h: zéro heure; zéro
  // heures was said), as French counts below two.
  if (!one && hours != 0) r.insert_before(u.plural, minutes_start);
  if (t.marked_minutes) r.insert_before(u.blank, minutes_start);
  r.call(u.insert_space, hours_end);
  // The readers get a copy of the minutes' end: the time ends there
  // whatever they move it to.
  const PtrVar read_end = r.ptr_local(t.minutes_end);
  if (!r.same(minutes_start, minutes_end)) {
    auto minutes_are = [&](const Text& t, uint32_t& after) {
      after = minutes_start.get();
      return in.take(after, t);
    };
    uint32_t after = 0;
    if (!t.counted_minutes && minutes_are(u.fifteen, after)) {
      r.insert(u.quarter, minutes_start, minutes_end);
    } else if (!t.counted_minutes && minutes_are(u.thirty, after)) {
      r.insert(u.half, minutes_start, minutes_end);
    } else if (minutes_are(u.digits[0], after)) {
      // A unit after one minute is in the singular (2 h 01 min: une
      // minute, not une minutes).
      uint32_t one_end = after;
      if (in.take(one_end, u.digits[1]) || in.take(one_end, u.digits[0])) u.singular.set(r, int16_t{1});
      probe.set(r, after);
      r.insert(u.blank, minutes_start, probe);
      r.call(u.single, probe, read_end);
    } else {
      r.call(u.pair, minutes_start, read_end);
    }
  }
  end.set(r, minutes_end.get());
  // A hyphen and a second time against this one are a range (9h-18h):
  // the hyphen is said à; the second time is read as the next token. So
  // are a hyphen or an en dash between blanks, as a programme sets its
  // slots (9 h 00 – 9 h 30: tiret was said, or nothing), and the marks
  // the input makes of them after an hour's letter (9 h – 12 h).
  uint32_t second = minutes_end.get();
  TimeShape next;
  const bool glued = in.take(second, u.range_hyphen);
  if (!glued) {
    in.take_run(second, {&u.blank});
    const bool dash = second != minutes_end.get() &&
                      in.take_any(second, {&u.range_hyphen, &u.range_dash, &u.range_em_dash, &u.range_comma});
    const uint32_t dash_end = second;
    in.take_run(second, {&u.blank});
    if (!dash || second == dash_end) second = minutes_end.get();
  }
  if (second != minutes_end.get() && match_time(in, u, second, next)) {
    const PtrVar hyphen_end = r.ptr_local(second);
    r.insert(u.range_word, minutes_end, hyphen_end);
    end.set(r, hyphen_end.get());
    return true;
  }
  // The part of the day: a suffix after the blanks that ends its word.
  x = minutes_end.get();
  in.take_run(x, {&u.blank});
  const uint32_t suffix_start = x;
  const int h = hours;
  const Text* phrase = nullptr;
  uint32_t y = x;
  if (in.take_any(y, {&u.morning_small, &u.morning_capital})) {
    phrase = &u.morning;
  } else if (in.take_any(y, {&u.later_small, &u.later_capital})) {
    phrase = (h >= 6 && h <= 11) || h >= 19 ? &u.evening : &u.afternoon;
  }
  if (phrase != nullptr) {
    probe.set(r, y);
    if (r.call(u.end_of_word, probe)) {
      const PtrVar suffix = r.ptr_local(suffix_start);
      r.insert(*phrase, suffix, probe);
      end.set(r, probe.get());
    }
  }
  return true;
}

}  // namespace times

using times::convert_fren_time;
RVM_SHARED_LOCALS(convert_fren_time, 16);

}  // namespace frfr61::amounts
