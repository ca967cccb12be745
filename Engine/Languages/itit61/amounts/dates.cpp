// Italian numeric dates, day before month (1/5/2024: primo maggio
// duemilaventiquattro; 25.12.99; 3-10-2023): the day as a number (the
// first as primo), the month by its name, the year as a number. The first
// separator, and a zero written before the month, stay in the text as no
// word. Nothing changes before the whole date is recognised.
#include <cstdint>

#include "Engine/Languages/common/text/date_shape.h"
#include "Engine/Languages/itit61/amounts/amounts.h"

namespace itit61::amounts {
namespace dates {

using rvm::PtrVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

#define DATES_MONTHS                                                                                         \
  "dates.month.1 dates.month.2 dates.month.3 dates.month.4 dates.month.5 dates.month.6 dates.month.7 "     \
  "dates.month.8 dates.month.9 dates.month.10 dates.month.11 dates.month.12"

#define DATES_USES(X)                                         \
  X(Stream, inp, "inp")                                       \
  X(Value, digit_type, "inp.character_type=digit")            \
  X(Short, prev_tok_type, "prev_tok_type")                    \
  X(Short, tok_number, "tok_number")                          \
  X(Short, tok_slash, "tok_slash")                            \
  X(Set, numbered_before, "dates.numbered_before")            \
  X(Set, weekdays, "dates.weekdays")                          \
  X(Set, expiry_before, "dates.expiry_before")                \
  X(Text, gap, "word.separator")                              \
  X(Rule, previous, "find_previous_word")                     \
  X(Short, num_kind, "num_kind")                              \
  X(Short, kind_date, "kind_date")                            \
  X(Short, num_digits, "num_digits")                          \
  X(Texts, digit, ITAL_AMOUNTS_DIGITS)                        \
  X(Texts, separators, ITAL_AMOUNTS_GROUP_SEPARATOR " dates.separator.slash dates.separator.dash") \
  X(Text, first_day, "dates.first_day")                       \
  X(Texts, months, DATES_MONTHS)                              \
  X(Rule, end_of_word, "end_of_word")                         \
  X(Rule, one_or_two, "convert_1_or_2_digits")                \
  X(Rule, pair, "convert_ital_double")                        \
  X(Rule, thousands, "convert_ital_thousands")              \
  X(Value, blank, "inp.name= ")                               \
  X(Text, date_range, "abbr.date_range")
RVM_USES(DateUses, DATES_USES);

// The month's name by its digits from the first one after a leading zero
// (a month "1" right before the separator is January); -1 for a zero.
int month_of(const rvm::Rule& r, const DateUses& u, uint32_t from) {
  const int d1 = digit_at(r, u, from);
  if (d1 <= 0) return -1;
  const uint32_t y = past(char_after(r, u.inp, from));
  if (d1 == 1) {
    if (date_separator_at(r, u, y) >= 0) return 1;
    const int d2 = digit_at(r, u, y);
    return d2 >= 0 && d2 <= 2 ? 10 + d2 : -1;
  }
  return d1;
}

// A month of two digits and a year of four, 19xx or 20xx, after a slash
// or a period (scadenza 11/2028, 03.2027), as a best-before, a card's
// expiry or an issue writes them: the month by its name, then the year.
// The slash was named. After a word that numbers what follows (n.
// 12/2027, prot. 03/2026, legge 10/1991) the pair is a record's number,
// and after another slash it is a date's or a record's part. A card
// writes its year short after the slash (scad. 09/28, Exp 11/27): only
// after the expiry's word, where a fraction or a day and month are meant
// elsewhere.
bool convert_month_year(rvm::Rule& r, const DateUses& u, const PtrVar& date_beg, const PtrVar& date_end,
                        const PtrVar& probe) {
  const uint32_t start = date_beg.get();
  const int a = digit_at(r, u, start), b = digit_at(r, u, past(char_after(r, u.inp, start)));
  const int month = a * 10 + b;
  if (a < 0 || b < 0 || a > 1 || month < 1 || month > 12) return false;
  const uint32_t month_end = advance(r, u.inp, start, 2);
  const int sep = date_separator_at(r, u, month_end);
  if (sep != 0 && sep != 1) return false;
  const uint32_t year_beg = past(char_after(r, u.inp, month_end));
  uint32_t year_end = 0;
  const int year_digits = digit_run(r, u, year_beg, &year_end, 5);
  if (year_digits != 4 && year_digits != 2) return false;
  const int century = digits_value(r, u, year_beg, 2);
  if (year_digits == 4 && century != 19 && century != 20) return false;
  probe.set(r, year_end);
  if (!r.call(u.end_of_word, probe)) return false;
  if (u.prev_tok_type.get(r) == u.tok_slash.get(r)) return false;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  const bool word_before = r.call(u.previous, w_beg, w_end, date_beg);
  if (word_before && r.in_set(u.numbered_before, u.inp, w_beg, w_end)) return false;
  if (year_digits == 2 && (sep != 1 || !word_before || !r.in_set(u.expiry_before, u.inp, w_beg, w_end)))
    return false;
  u.num_kind.set(r, u.kind_date.get(r));
  const PtrVar month_beg = r.ptr_local(a == 0 ? past(char_after(r, u.inp, start)) : start);
  const PtrVar year_start = r.ptr_local(year_beg), year_stop = r.ptr_local(year_end);
  r.insert(u.months[month - 1], month_beg, year_start);
  if (year_digits == 2) {
    r.call(u.pair, year_start, year_stop);
    date_end.set(r, year_stop.get());
    return true;
  }
  u.num_digits.set(r, int16_t{4});
  r.call(u.thousands, year_start, year_stop);
  date_end.set(r, year_stop.get());
  return true;
}

// A day and a month joined by a slash after a weekday (ven. 3/5, sabato
// 12/10): the day as a number (the first by its word), the month by its
// name over the slash. The pair was read as a fraction (tre quinti) or
// with the slash's name.
bool convert_weekday_day_month(rvm::Rule& r, const DateUses& u, const PtrVar& date_beg, const PtrVar& date_end,
                               const PtrVar& probe) {
  const uint32_t start = date_beg.get();
  uint32_t day_end = 0, month_end = 0;
  const int day_digits = digit_run(r, u, start, &day_end, 3);
  if (day_digits < 1 || day_digits > 2 || date_separator_at(r, u, day_end) != 1) return false;
  const int day = digits_value(r, u, start, day_digits);
  const uint32_t month_beg = past(char_after(r, u.inp, day_end));
  const int month_digits = digit_run(r, u, month_beg, &month_end, 3);
  if (month_digits < 1 || month_digits > 2) return false;
  const int month = digits_value(r, u, month_beg, month_digits);
  if (day < 1 || day > 31 || month < 1 || month > 12) return false;
  probe.set(r, month_end);
  if (!r.call(u.end_of_word, probe)) return false;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (!r.call(u.previous, w_beg, w_end, date_beg) || !r.in_set(u.weekdays, u.inp, w_beg, w_end)) return false;
  u.num_kind.set(r, u.kind_date.get(r));
  const PtrVar slash = r.ptr_local(day_end), stop = r.ptr_local(month_end);
  r.insert(u.months[month - 1], slash, stop);
  const PtrVar day_beg = r.ptr_local(start), day_stop = r.ptr_local(slash.get());
  if (day == 1)
    r.insert(u.first_day, day_beg, day_stop);
  else
    r.call(u.one_or_two, day_beg, day_stop);
  date_end.set(r, stop.get());
  return true;
}

// A season or a school year, a year of four digits, 19xx or 20xx, and
// the next one's last two after a slash (stagione 2026/27, a.s.
// 2009/10): the two years with a pause between them, where the slash was
// named. Any other pair keeps its slash, and so does a century's turn
// (1999/00), whose 00 reads as no number; after a word that numbers what
// follows (n. 2026/27, legge 2019/20) the pair is a record's number.
bool convert_season(rvm::Rule& r, const DateUses& u, const PtrVar& date_beg, const PtrVar& date_end,
                    const PtrVar& probe) {
  const uint32_t start = date_beg.get();
  uint32_t year_end = 0, next_end = 0;
  if (digit_run(r, u, start, &year_end, 5) != 4 || date_separator_at(r, u, year_end) != 1) return false;
  const int year = digits_value(r, u, start, 4);
  if ((year / 100 != 19 && year / 100 != 20) || year % 100 == 99) return false;
  const uint32_t next_beg = past(char_after(r, u.inp, year_end));
  if (digit_run(r, u, next_beg, &next_end, 3) != 2 || digits_value(r, u, next_beg, 2) != (year + 1) % 100)
    return false;
  probe.set(r, next_end);
  if (!r.call(u.end_of_word, probe) || u.prev_tok_type.get(r) == u.tok_slash.get(r)) return false;
  const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
  if (r.call(u.previous, w_beg, w_end, date_beg) && r.in_set(u.numbered_before, u.inp, w_beg, w_end)) return false;
  u.num_kind.set(r, u.kind_date.get(r));
  const PtrVar year_beg = r.ptr_local(start), slash = r.ptr_local(year_end);
  const PtrVar next = r.ptr_local(next_beg), next_stop = r.ptr_local(next_end);
  u.num_digits.set(r, int16_t{4});
  r.call(u.thousands, year_beg, slash);
  r.insert(u.gap, slash, next);
  r.call(u.pair, next, next_stop);
  date_end.set(r, next_stop.get());
  return true;
}

// The blanks one side of a range's hyphen may hold.
constexpr int kRangeBlanks = 2;

// The position past up to kRangeBlanks blanks from p; *n counts them.
uint32_t over_blanks(const rvm::Rule& r, const DateUses& u, uint32_t p, int* n) {
  for (uint32_t c; *n < kRangeBlanks && (c = char_after(r, u.inp, p)) != 0 && r.token_is(c, u.blank); ++*n)
    p = past(c);
  return p;
}

// A second whole date after the first's hyphen, set apart or not
// (01/11/2026 - 31/12/2026, 1/3/2026-30/6/2026, 1/3/2026 -30/6/2026): the
// hyphen and its blanks are the range's word, al, where the hyphen was
// named between the two dates or read as the second's minus; no date has a
// sign. The second date is read as the next token. `end` is where the first
// date ends; the hyphen is the dates' own dash separator.
void join_second_date(rvm::Rule& r, const DateUses& u, const PtrVar& end, const Text& hyphen) {
  int before = 0, after = 0;
  const uint32_t dash = char_after(r, u.inp, over_blanks(r, u, end.get(), &before));
  if (dash == 0 || !r.token_named(dash, hyphen)) return;
  const uint32_t second = over_blanks(r, u, past(dash), &after);
  const PtrVar probe = r.ptr_local(), from = r.ptr_local(end.get()), to = r.ptr_local(second);
  DateShape d;
  if (match_numeric_date(r, u, second, probe, d)) r.insert(u.date_range, from, to);
}

bool convert_ital_date(rvm::Rule& r, const DateUses& u, PtrVar date_beg, PtrVar date_end) {
  if (u.prev_tok_type.get(r) == u.tok_number.get(r)) return false;
  // A date a log or a form writes year first (2026-03-14) is written day
  // first with the slash and read as any date; its hyphens were named
  // between numbers. The separators are read by place: the group's mark,
  // the slash, the dash.
  constexpr int kSlash = 1, kDash = 2;
  write_year_first_date(r, u, date_beg, u.separators[kDash], u.separators[kSlash]);
  const PtrVar probe = r.ptr_local();
  DateShape d;
  if (!match_numeric_date(r, u, date_beg.get(), probe, d))
    return convert_month_year(r, u, date_beg, date_end, probe) ||
           convert_weekday_day_month(r, u, date_beg, date_end, probe) ||
           convert_season(r, u, date_beg, date_end, probe);
  u.num_kind.set(r, u.kind_date.get(r));
  // The day: the first by its word, else as a number.
  const PtrVar day_beg = r.ptr_local(date_beg.get()), day_end = r.ptr_local(d.day_end);
  const int first = digit_at(r, u, date_beg.get());
  const int second = digit_at(r, u, past(char_after(r, u.inp, date_beg.get())));
  const bool two = past(char_after(r, u.inp, date_beg.get())) != d.day_end;
  if ((!two && first == 1) || (two && first == 0 && second == 1))
    r.insert(u.first_day, day_beg, day_end);
  else
    r.call(u.one_or_two, day_beg, day_end);
  // The month's name over its digits and the second separator; a zero
  // before them stays.
  uint32_t month_from = d.month_beg;
  if (digit_at(r, u, month_from) == 0) month_from = past(char_after(r, u.inp, month_from));
  const PtrVar month_beg = r.ptr_local(month_from), year_beg = r.ptr_local(d.year_beg);
  if (const int month = month_of(r, u, month_from); month > 0) r.insert(u.months[month - 1], month_beg, year_beg);
  const PtrVar year_end = r.ptr_local(d.date_end);
  if (d.year_mid != d.year_beg) {
    u.num_digits.set(r, int16_t{4});
    r.call(u.thousands, year_beg, year_end);
  } else {
    r.call(u.pair, year_beg, year_end);
  }
  date_end.set(r, year_end.get());
  join_second_date(r, u, year_end, u.separators[kDash]);
  return true;
}

}  // namespace dates

using dates::convert_ital_date;
// The day and month after a weekday, and a second date after a range's
// hyphen, take cells beyond the date's twelve.
RVM_SHARED_LOCALS(convert_ital_date, 26);

}  // namespace itit61::amounts
