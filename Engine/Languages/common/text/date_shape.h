// The shape of a numeric date, day before month (1/5/2020, 25.12.99,
// 03-10-2023), as the Romance date readers recognise it before they
// change anything: one or two digits of the day, one of the readers'
// three separators, the month (10, 11, 12, a zero and a digit, or one
// digit, tried in that order), the same separator again and a year of
// four digits or else two that ends the word.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text::numbers {

// Where a date's parts lie: the day's end, the month's start and end,
// the year's start, the position after its first two digits (the year's
// start for a two-digit year) and the date's end.
struct DateShape {
  uint32_t day_end = 0, month_beg = 0, month_end = 0, year_beg = 0, year_mid = 0, date_end = 0;
};

// The reader's separator right of pos (its place in the reader's list of
// three), or -1. The reader's use list names them `separators`.
template <class U>
int date_separator_at(const rvm::Rule& r, const U& u, uint32_t pos) {
  const uint32_t c = char_after(r, u.inp, pos);
  for (int k = 0; c != 0 && k < 3; ++k)
    if (r.token_named(c, u.separators[k])) return k;
  return -1;
}

// The month's ends from pos, in the order they are tried.
template <class U>
int date_month_ends(const rvm::Rule& r, const U& u, uint32_t pos, uint32_t (&ends)[2]) {
  const int d1 = digit_at(r, u, pos);
  if (d1 < 0) return 0;
  const uint32_t one = past(char_after(r, u.inp, pos));
  const int d2 = digit_at(r, u, one);
  int n = 0;
  if ((d1 == 1 && d2 >= 0 && d2 <= 2) || (d1 == 0 && d2 >= 0)) ends[n++] = past(char_after(r, u.inp, one));
  ends[n++] = one;
  return n;
}

// The date from start, its year ending the word (the reader's
// `end_of_word`, asked with probe); d holds its parts.
template <class U>
bool match_numeric_date(rvm::Rule& r, const U& u, uint32_t start, const rvm::PtrVar& probe, DateShape& d) {
  for (int day_digits : {2, 1}) {
    uint32_t day_end = 0;
    if (digit_run(r, u, start, &day_end, day_digits) != day_digits) continue;
    const int sep = date_separator_at(r, u, day_end);
    if (sep < 0) continue;
    const uint32_t month_beg = past(char_after(r, u.inp, day_end));
    uint32_t months[2];
    const int forms = date_month_ends(r, u, month_beg, months);
    for (int k = 0; k < forms; ++k) {
      // The second separator is the first one again.
      if (date_separator_at(r, u, months[k]) != sep) continue;
      const uint32_t year_beg = past(char_after(r, u.inp, months[k]));
      for (int digits : {4, 2}) {
        uint32_t e = 0;
        if (digit_run(r, u, year_beg, &e, digits) != digits || is_digit_at(r, u, e)) continue;
        probe.set(r, e);
        if (!r.call(u.end_of_word, probe)) continue;
        d = {day_end, month_beg, months[k], year_beg, digits == 4 ? advance(r, u.inp, year_beg, 2) : year_beg, e};
        return true;
      }
    }
  }
  return false;
}

// What a program may find after a year-first date's day within the same
// word and have written after the date: a log's clock after its T
// (2027-01-04T12:30:05Z). The clock's characters from start (length of
// them, up to kLongestDateTail), where the word then ends (end), the blank
// that parts them from the date and whether a blank parts the clock from
// a closing mark after it too. start is 0 where nothing follows.
inline constexpr int kLongestDateTail = 8;
struct DateTail {
  uint32_t start = 0, end = 0;
  int length = 0;
  uint8_t blank = 0;
  bool blank_after = false;
};
// The default: nothing may follow the day.
struct NoDateTail {
  DateTail operator()(uint32_t) const { return {}; }
};

// A date written year first, as a log or a form writes it (2027-01-04):
// four digits of a year from 1000 on, the joining mark, a month of two
// digits up to 12, the mark again and a day of two up to 31, ending the
// word (the reader's `end_of_word`) or going on into what tail finds after
// the day. It is written again day first with the reader's date point
// (04.01.2027), the way the reader's date rule reads a date, where its
// parts were read as three numbers; tail's characters follow it after
// their blank. Fails with the chart unchanged when the digits are no such
// date.
template <class U, class Tail = NoDateTail>
bool write_year_first_date(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::use::Text& joining,
                           const rvm::use::Text& point, Tail tail = {}) {
  uint32_t year_end = 0, month_from = 0, month_end = 0, day_from = 0, day_end = 0;
  if (digit_run(r, u, start.get(), &year_end, 5) != 4 || digit_at(r, u, start.get()) == 0 ||
      !spells(r, u.inp, year_end, joining, &month_from) || digit_run(r, u, month_from, &month_end, 3) != 2 ||
      !spells(r, u.inp, month_end, joining, &day_from) || digit_run(r, u, day_from, &day_end, 3) != 2)
    return false;
  const int month = digits_value(r, u, month_from, 2), day = digits_value(r, u, day_from, 2);
  const rvm::PtrVar probe = r.ptr_local(day_end);
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  const DateTail after = tail(day_end);
  if ((after.start == 0 || after.length > kLongestDateTail) && !r.call(u.end_of_word, probe)) return false;
  uint8_t names[10 + 2 + kLongestDateTail];
  int n = 0;
  const auto copy = [&](uint32_t from, int count) {
    for (int k = 0; k < count; ++k, from = past(char_after(r, u.inp, from)))
      names[n++] = static_cast<uint8_t>(r.token_name(char_after(r, u.inp, from), u.inp));
  };
  copy(day_from, 2);
  names[n++] = static_cast<uint8_t>(point.data()[0]);
  copy(month_from, 2);
  names[n++] = static_cast<uint8_t>(point.data()[0]);
  copy(start.get(), 4);
  if (after.start != 0 && after.length <= kLongestDateTail) {
    names[n++] = after.blank;
    copy(after.start, after.length);
    if (after.blank_after) names[n++] = after.blank;
    probe.set(r, after.end);
  }
  return r.insert(u.inp, n, names, start, probe);
}

}  // namespace lang_common::text::numbers
