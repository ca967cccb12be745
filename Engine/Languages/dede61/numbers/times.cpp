// German clock times, in the two shapes German text writes them: hour,
// period or colon and two-digit minutes before a clock word ("14.30 Uhr",
// "14:30 Uhr"), and a zero-led hour with a colon ("08:15"). They are read
// hour, "Uhr", minutes (vierzehn Uhr dreissig; the minutes of a full hour
// are not said), and the typed clock word is not read again. Any other
// pair of numbers is left to the other number readers.
#include <cstdint>

#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/text/chars.h"

namespace dede61::numbers {
namespace {

using rvm::PtrVar;
using text::InputChars;

#define TIME_USES(X)                                  \
  X(Stream, inp, "inp")                               \
  X(Value, digit, "inp.character_type=digit")         \
  X(Ptr, sentinel, "input_sentinel")                  \
  X(Short, ordinal_form, "ordinal_form")              \
  X(Text, date_separator, "dates.separator")          \
  X(Text, colon, "times.colon")                       \
  X(Text, zero, "numbers.digit.0")                    \
  X(Text, double_zero, "numbers.double_zero")         \
  X(Text, blank, "times.blank")                       \
  X(Text, suffix_open, "times.suffix.open")           \
  X(Text, suffix_rest_a, "times.suffix.rest_a")       \
  X(Text, suffix_rest_b, "times.suffix.rest_b")       \
  X(Text, suffix_own, "times.suffix.own")             \
  X(Text, clock_word, "times.clock_word")             \
  X(Rule, one_or_two, "convert_1_or_2_digits")        \
  X(Rule, non_letter, "mark_non_letter")              \
  X(Rule, single_chars, "single_chars")               \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(TimeUses, TIME_USES);

// The reading modes of the hour and the minutes (the one's name: ein Uhr,
// zehn Uhr eins).
constexpr int16_t kHourForm = 2, kMinutesForm = 1;

// Where a clock time's parts lie.
struct TimeShape {
  uint32_t start = 0, hour_end = 0, minutes_start = 0, minutes_end = 0, suffix_start = 0, end = 0;
  bool two_part_suffix = false, own_suffix = false;
};

// Exactly two digits after x; the position after them, or 0.
uint32_t two_digits(const InputChars& in, const TimeUses& u, uint32_t x) {
  for (int k = 0; k < 2; ++k) {
    if (!in.next_is(x, u.digit)) return 0;
    x = rvm::tok_right(in.after(x));
  }
  return in.next_is(x, u.digit) ? 0 : x;
}

// Hour, separator, minutes, blanks and the clock suffix. Answers -1 when
// the suffix matched but no word ends after it (no time at all), 0 when
// the shape does not match, 1 when it does.
int match_suffixed(rvm::Rule& r, const TimeUses& u, const InputChars& in, uint32_t start, TimeShape& t) {
  for (int hour_digits : {2, 1}) {
    uint32_t x = start;
    bool ok = true;
    for (int k = 0; k < hour_digits && ok; ++k) {
      ok = in.next_is(x, u.digit);
      if (ok) x = rvm::tok_right(in.after(x));
    }
    if (!ok) continue;
    t.hour_end = x;
    if (!in.take(x, u.date_separator) && !in.take(x, u.colon)) continue;
    t.minutes_start = x;
    x = two_digits(in, u, x);
    if (x == 0) continue;
    t.minutes_end = x;
    if (in.take_run(x, {&u.blank}) == 0) continue;
    t.suffix_start = x;
    uint32_t y = x;
    if (in.take(y, u.suffix_open) && (in.take(y, u.suffix_rest_a) || in.take(y, u.suffix_rest_b))) {
      t.two_part_suffix = true;
    } else {
      y = x;
      if (!in.take(y, u.suffix_own)) continue;
      t.own_suffix = true;
    }
    const PtrVar end = r.ptr_local(y);
    if (!r.call(u.end_of_word, end)) return -1;
    t.start = start;
    t.end = y;
    return 1;
  }
  return 0;
}

// A zero-led hour, the colon and two-digit minutes; the zero is not read.
bool match_zero_led(rvm::Rule& r, const TimeUses& u, const InputChars& in, uint32_t start, TimeShape& t) {
  uint32_t x = start;
  if (!in.take(x, u.zero)) return false;
  t.start = x;
  if (!in.next_is(x, u.digit)) return false;
  x = rvm::tok_right(in.after(x));
  t.hour_end = x;
  if (!in.take(x, u.colon)) return false;
  t.minutes_start = x;
  x = two_digits(in, u, x);
  if (x == 0) return false;
  t.minutes_end = t.end = x;
  const PtrVar end = r.ptr_local(x);
  return r.call(u.end_of_word, end);
}

bool convert_ger_time(rvm::Rule& r, const TimeUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  TimeShape t;
  const int suffixed = match_suffixed(r, u, in, start.get(), t);
  if (suffixed < 0) return false;
  if (suffixed == 0) {
    t = TimeShape{};
    if (!match_zero_led(r, u, in, start.get(), t)) return false;
  }
  const PtrVar hour_start = r.ptr_local(t.start), hour_end = r.ptr_local(t.hour_end);
  const PtrVar minutes_start = r.ptr_local(t.minutes_start), minutes_end = r.ptr_local(t.minutes_end);
  u.ordinal_form.set(r, kHourForm);
  r.call(u.one_or_two, hour_start, hour_end);
  r.insert(u.clock_word, hour_end, minutes_start);
  u.ordinal_form.set(r, kMinutesForm);
  uint32_t m = t.minutes_start;
  if (!in.take(m, u.double_zero)) r.call(u.one_or_two, minutes_start, minutes_end);
  const PtrVar suffix_start = r.ptr_local(t.suffix_start), time_end = r.ptr_local(t.end);
  if (t.two_part_suffix)
    r.call(u.non_letter, suffix_start, time_end);
  else if (t.own_suffix)
    r.call(u.single_chars, suffix_start, time_end);
  end.set(r, time_end.get());
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(convert_ger_time, 16);

}  // namespace dede61::numbers
