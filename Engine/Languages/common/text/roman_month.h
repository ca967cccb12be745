// A day's date with its month in Roman numerals, as parish books,
// chronicles and old records write it (12-IV-1801, 5.VI.1850, 30 XI
// 1980): the month becomes its digits and both marks the date reader's
// own, so that the date is read as any other (the twelfth of April),
// where the numeral was read as an ordinal between the marks' names. A
// program may read the month otherwise between the same marks (its short
// name, 15/ene/2026) through the shape's own step, month_date_by.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text::numbers {

// The months in Roman numerals, by the places of their letters in the
// list (I V X): I is 0, IV 01, XII 200.
inline constexpr const char* kRomanMonths[] = {"0",  "00", "000", "01", "1",  "10",
                                               "100", "1000", "02", "2", "20", "200"};
// The most letters a month's numeral has (VIII).
inline constexpr int kRomanMonthLetters = 4;

// From start: a day of one or two digits (1 to 31), one of the marks the
// reader lists (u.month_marks), a month read_month finds after it
// (read_month(mark, from, &month_end): the month, 1 to 12, whose letters
// run from from to month_end; 0 for none), the same mark and a year of four
// digits that ends the word (u.end_of_word). The marks become u.date_mark
// and the month its digits (u.digits, u.digit_type).
template <class U, class ReadMonth>
bool month_date_by(rvm::Rule& r, const U& u, uint32_t start, ReadMonth read_month) {
  const struct {
    const rvm::use::Stream& inp;
    const rvm::use::Value& digit_type;
    const rvm::use::Texts& digit;
  } d{u.inp, u.digit_type, u.digits};
  uint32_t day_end = 0;
  const int day_digits = digit_run(r, d, start, &day_end, 3);
  if (day_digits < 1 || day_digits > 2) return false;
  const int day = digits_value(r, d, start, day_digits);
  const uint32_t mark = char_after(r, u.inp, day_end);
  bool listed = false;
  for (const rvm::use::Text& m : u.month_marks.member) listed = listed || r.token_named(mark, m);
  if (day < 1 || day > 31 || !listed) return false;
  const uint32_t numeral_beg = past(mark);
  uint32_t numeral_end = numeral_beg;
  const int month = read_month(mark, numeral_beg, &numeral_end);
  const uint32_t t = month == 0 ? 0 : char_after(r, u.inp, numeral_end);
  if (month == 0 || t == 0 || r.token_name(t, u.inp) != r.token_name(mark, u.inp)) return false;
  const uint32_t second = t;
  uint32_t year_end = 0;
  if (digit_run(r, d, past(second), &year_end, 5) != 4) return false;
  const rvm::PtrVar probe = r.ptr_local(year_end);
  if (!r.call(u.end_of_word, probe)) return false;
  // The second mark first, while the month's letters still bound it.
  const rvm::PtrVar from = r.ptr_local(before(second)), to = r.ptr_local(past(second));
  if (!r.insert(u.date_mark, from, to)) return false;
  from.set(r, numeral_beg);
  to.set(r, numeral_end);
  if (!r.insert(u.digits.member[static_cast<std::size_t>(month / 10 == 0 ? month : 1)], from, to)) return false;
  if (month >= 10) r.insert_before(u.digits.member[static_cast<std::size_t>(month % 10)], to);
  from.set(r, before(mark));
  to.set(r, past(mark));
  return r.insert(u.date_mark, from, to);
}

// The month in Roman numerals (u.roman: I V X, in capitals). Where the
// marks are blanks (u.blank), a lone V or X is left alone: between two
// numbers it is as often the volt or the times sign (12 V 7000 mAh, 6 X
// 1000 m).
template <class U>
bool roman_month_date(rvm::Rule& r, const U& u, uint32_t start) {
  return month_date_by(r, u, start, [&](uint32_t mark, uint32_t from, uint32_t* end) {
    std::string places;
    uint32_t t = char_after(r, u.inp, from);
    for (; t != 0 && places.size() <= kRomanMonthLetters; t = char_after(r, u.inp, past(t))) {
      int k = -1;
      for (int i = 0; i < 3 && k < 0; ++i)
        if (r.token_named(t, u.roman.member[static_cast<std::size_t>(i)])) k = i;
      if (k < 0) break;
      places += static_cast<char>('0' + k);
      *end = past(t);
    }
    int month = 0;
    for (int m = 0; m < 12 && month == 0; ++m)
      if (places == kRomanMonths[m]) month = m + 1;
    if (r.token_named(mark, u.blank) && (month == 5 || month == 10)) return 0;
    return month;
  });
}

}  // namespace lang_common::text::numbers
