// French numeric dates, day before month (14/07/1789, 1.1.1999, 3.9.99),
// and a month with its year (12/2027): the day as a number (the first as
// "premier"), the month by its name, the year as a number. A month that is no month of the year (0, 00, 13
// and above) makes no date: the next number reader takes the digits.
#include <cstdint>

#include "Engine/Languages/common/text/date_shape.h"
#include "Engine/Languages/frfr61/amounts/amounts.h"

namespace frfr61::amounts {
namespace dates {

using rvm::PtrVar;
using Text = rvm::use::Text;

#define DATES_MONTH_NAMES                                                                                \
  "dates.month.1 dates.month.2 dates.month.3 dates.month.4 dates.month.5 dates.month.6 dates.month.7 "  \
  "dates.month.8 dates.month.9 dates.month.10 dates.month.11 dates.month.12"

#define DATES_USES(X)                                   \
  X(Stream, inp, "inp")                                 \
  X(Value, digit_type, "inp.character_type=digit")      \
  X(Ptr, sentinel, "input_sentinel")                    \
  X(Short, number_kind, "number_kind")                  \
  X(Short, num_date, "num_date")                        \
  X(Short, digit_count, "digit_count")                  \
  X(Texts, digit, AMOUNTS_DIGITS)                       \
  X(Text, period, "dates.separator.period")             \
  X(Text, slash, "dates.separator.slash")               \
  X(Text, hyphen, "dates.separator.hyphen")             \
  X(Text, first_day, "dates.first_day")                 \
  X(Texts, months, DATES_MONTH_NAMES)                   \
  X(Rule, end_of_word, "end_of_word")                   \
  X(Rule, char_name, "fren_char_name")                  \
  X(Rule, pair, "convert_fren_double")                  \
  X(Rule, thousands, "convert_fren_thousands")
RVM_USES(DateUses, DATES_USES);

// Where a date's parts lie, and its month's value.
struct DateShape {
  uint32_t day_end = 0, month_start = 0, year_start = 0, year_end = 0;
  int day_digits = 0, year_digits = 0, month = 0;
};

// The month's forms after the first separator, in the order they are
// tried: 10, 11, 12, a zero and a digit, one digit. Each gives its end
// (0: the form does not fit) and value.
int month_forms(const InputChars& in, const DateUses& u, uint32_t x, uint32_t (&ends)[5], int (&values)[5]) {
  int n = 0;
  const uint32_t c1 = in.after(x);
  const int d1 = in.digit_of(c1, u.digit);
  if (d1 < 0) return 0;
  const uint32_t y = rvm::tok_right(c1);
  const int d2 = in.digit_of(in.after(y), u.digit);
  const uint32_t z = d2 < 0 ? 0 : rvm::tok_right(in.after(y));
  for (int units = 0; units <= 2; ++units)
    if (d1 == 1 && d2 == units) ends[n] = z, values[n++] = 10 + units;
  if (d1 == 0 && d2 >= 0) ends[n] = z, values[n++] = d2;
  ends[n] = y, values[n++] = d1;
  return n;
}

// The year after the second separator: four digits or two, then the end
// of the word.
bool year_at(rvm::Rule& r, const DateUses& u, const InputChars& in, const PtrVar& probe, DateShape& d) {
  for (int digits : {4, 2}) {
    const uint32_t e = after_digits(in, u.digit_type, d.year_start, digits);
    if (e == 0) continue;
    probe.set(r, e);
    if (!r.call(u.end_of_word, probe)) continue;
    d.year_digits = digits;
    d.year_end = e;
    return true;
  }
  return false;
}

bool match_date(rvm::Rule& r, const DateUses& u, const InputChars& in, uint32_t start, const PtrVar& probe,
                DateShape& d) {
  for (int day_digits : {2, 1}) {
    const uint32_t day_end = after_digits(in, u.digit_type, start, day_digits);
    if (day_end == 0) continue;
    for (const Text* separator : {&u.period, &u.slash}) {
      uint32_t x = day_end;
      if (!in.take(x, *separator)) continue;
      uint32_t ends[5];
      int values[5];
      const int forms = month_forms(in, u, x, ends, values);
      for (int k = 0; k < forms; ++k) {
        uint32_t y = ends[k];
        if (!in.take(y, *separator)) continue;
        d = DateShape{day_end, x, y, 0, day_digits, 0, values[k]};
        if (year_at(r, u, in, probe, d)) return true;
      }
    }
  }
  return false;
}

// A month and its year with no day, as a card's or a medicine's expiry
// writes them (12/2027, 03/2026: the slash was named between two
// numbers): the month in two digits, the slash, and a year of this
// century or the last that ends the word. The month by its name, the
// year as a number.
bool month_and_year(rvm::Rule& r, const DateUses& u, const InputChars& in, uint32_t start, const PtrVar& probe,
                    DateShape& d) {
  const int tens = in.digit_of(in.after(start), u.digit);
  const uint32_t month_end = after_digits(in, u.digit_type, start, 2);
  if (month_end == 0 || tens < 0 || tens > 1) return false;
  const int month = tens * 10 + in.digit_of(in.before(month_end), u.digit);
  uint32_t y = month_end;
  if (month < 1 || month > 12 || !in.take(y, u.slash)) return false;
  const uint32_t first = in.after(y);
  if (first == 0) return false;
  const int century = in.digit_of(first, u.digit) * 10 + in.digit_of(in.after(rvm::tok_right(first)), u.digit);
  if (century != 19 && century != 20) return false;
  d = DateShape{start, start, y, 0, 0, 0, month};
  return year_at(r, u, in, probe, d) && d.year_digits == 4;
}

bool convert_fren_date(rvm::Rule& r, const DateUses& u, PtrVar start, PtrVar end) {
  // A date a log or a form writes year first (2026-03-14) is written day
  // first and read as any date; its hyphens were named between numbers.
  lang_common::text::numbers::write_year_first_date(r, u, start, u.hyphen, u.slash);
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const PtrVar probe = r.ptr_local();
  DateShape d;
  if (!match_date(r, u, in, start.get(), probe, d)) {
    if (!month_and_year(r, u, in, start.get(), probe, d)) return false;
    u.number_kind.set(r, u.num_date.get(r));
    const PtrVar month_start = r.ptr_local(start.get()), year_start = r.ptr_local(d.year_start);
    r.insert(u.months[d.month - 1], month_start, year_start);
    const PtrVar year_end = r.ptr_local(d.year_end);
    u.digit_count.set(r, int16_t{4});
    r.call(u.thousands, year_start, year_end);
    end.set(r, d.year_end);
    return true;
  }
  // A month of 0 or 00 names no month: no date.
  if (d.month < 1 || d.month > 12) return false;
  u.number_kind.set(r, u.num_date.get(r));
  // The day: the first by its ordinal word, a lone digit by its name (a
  // zero before it is no word), two digits as a number.
  const PtrVar day_start = r.ptr_local(start.get()), day_end = r.ptr_local(d.day_end);
  const int first = in.digit_of(in.after(start.get()), u.digit);
  const int last = in.digit_of(in.before(d.day_end), u.digit);
  const bool zero_led = d.day_digits == 2 && first == 0;
  if (last == 1 && (d.day_digits == 1 || zero_led)) {
    r.insert(u.first_day, day_start, day_end);
  } else if (d.day_digits == 1 || (zero_led && last != 0)) {
    if (zero_led) {
      probe.set(r, rvm::tok_right(in.after(start.get())));
      r.erase(u.inp.number, day_start, probe);
    }
    r.call(u.char_name, day_start, day_end);
  } else {
    r.call(u.pair, day_start, day_end);
  }
  // The month's name over its digits and the second separator.
  const PtrVar month_start = r.ptr_local(d.month_start), year_start = r.ptr_local(d.year_start);
  r.insert(u.months[d.month - 1], month_start, year_start);
  const PtrVar year_end = r.ptr_local(d.year_end);
  if (d.year_digits == 2) {
    r.call(u.pair, year_start, year_end);
  } else {
    u.digit_count.set(r, int16_t{4});
    r.call(u.thousands, year_start, year_end);
  }
  end.set(r, d.year_end);
  return true;
}

}  // namespace dates

using dates::convert_fren_date;
RVM_SHARED_LOCALS(convert_fren_date, 12);

}  // namespace frfr61::amounts
