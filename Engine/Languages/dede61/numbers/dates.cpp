// German dates and years. A date is day, period, month, period and an
// optional year of two or four digits: the day an ordinal whose ending
// follows the word before it (am dritten, der dritte), the month by its
// name, a year from 1100 to 1999 in hundreds (neunzehnhundert neunzig),
// any other as a number. Days and months that cannot exist make no date
// (32.1.2000, 1.13.1985): the number readers read the digits instead.
#include <cstdint>

#include "Engine/Languages/common/text/date_shape.h"
#include "Engine/Languages/dede61/numbers/digits.h"
#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/text/chars.h"

namespace dede61::numbers {
namespace {

using rvm::PtrVar;
using text::InputChars;

#define VALID_YEAR_USES(X)                      \
  X(Stream, inp, "inp")                         \
  X(Ptr, sentinel, "input_sentinel")            \
  X(Text, zero, "numbers.digit.0")              \
  X(Text, hundreds_lead, "numbers.digit.1")
RVM_USES(ValidYearUses, VALID_YEAR_USES);

// 1100 to 1999: the century's digits are 1 and not 0.
bool valid_year_sequence(rvm::Rule& r, const ValidYearUses& u, PtrVar middle) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t x = middle.get();
  const uint32_t second = in.before(x);
  if (second == 0 || r.token_named(second, u.zero)) return false;
  x = rvm::tok_left(second);
  return in.take_left(x, u.hundreds_lead);
}

#define TO_YEAR_USES(X)                               \
  X(Stream, inp, "inp")                               \
  X(Ptr, sentinel, "input_sentinel")                  \
  X(Short, ordinal_form, "ordinal_form")              \
  X(Text, hundred, "numbers.hundred")                 \
  X(Text, zero, "numbers.digit.0")                    \
  X(Text, double_zero, "numbers.double_zero")         \
  X(Rule, pair, "convert_ger_double")                 \
  X(Rule, single, "convert_ger_single_digit")
RVM_USES(ToYearUses, TO_YEAR_USES);

constexpr int16_t kDefaultForm = 8, kDateForm = 3;

bool convert_to_ger_year(rvm::Rule& r, const ToYearUses& u, PtrVar start, PtrVar middle, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  u.ordinal_form.set(r, kDefaultForm);
  r.call(u.pair, start, middle);
  r.insert_before(u.hundred, middle);
  uint32_t x = middle.get();
  if (in.take(x, u.double_zero)) return true;
  x = middle.get();
  if (in.take(x, u.zero)) {
    const PtrVar last = r.ptr_local(x);
    r.call(u.single, last, end);
    return true;
  }
  r.call(u.pair, middle, end);
  return true;
}

#define IDENTIFY_YEAR_USES(X)                               \
  X(Stream, inp, "inp")                                     \
  X(Value, digit_type, "inp.character_type=digit")               \
  X(Value, letter, "inp.character_type=letter")             \
  X(Ptr, sentinel, "input_sentinel")                        \
  X(Short, year_mode, "year_mode")                          \
  X(Text, decimal_comma, "dates.decimal_comma")             \
  X(Text, minus, "dates.minus")                             \
  X(Text, decade, "compounds.direct_a")                     \
  X(Text, decade_dative, "compounds.direct_dative")             \
  X(Rule, valid_year, "valid_year_sequence")                \
  X(Rule, end_of_word, "end_of_word")                       \
  X(Rule, ordinal_test, "test_for_ger_ordinal")             \
  X(Rule, to_year, "convert_to_ger_year")
RVM_USES(IdentifyYearUses, IDENTIFY_YEAR_USES);

bool identify_ger_year(rvm::Rule& r, const IdentifyYearUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  if (u.year_mode.get(r) == 0) return false;
  uint32_t x = start.get(), middle_mark = 0;
  for (int k = 0; k < 4; ++k) {
    if (!in.next_is(x, u.digit_type)) return false;
    x = rvm::tok_right(in.after(x));
    if (k == 1) middle_mark = x;
  }
  const PtrVar middle = r.ptr_local(middle_mark), year_end = r.ptr_local(x);
  if (!r.call(u.valid_year, middle)) return false;
  uint32_t y = x;
  if (in.take(y, u.decimal_comma) && in.next_is(y, u.digit_type)) return false;
  y = x;
  if (in.take(y, u.minus) && in.next_is(y, u.letter)) return false;
  if (!r.call(u.end_of_word, year_end)) {
    // A decade or a vintage (die 1990er Jahre, in den 1990ern, ein 1998er)
    // is its year with -er, not a thousands number: the number compound
    // joins the suffix to the year's words after it.
    y = x;
    if (!in.take(y, u.decade)) return false;
    in.take(y, u.decade_dative);
    const PtrVar suffix_end = r.ptr_local(y);
    if (!r.call(u.end_of_word, suffix_end)) return false;
  }
  const PtrVar after = r.ptr_local();
  if (r.call(u.ordinal_test, start, year_end, after)) return false;
  r.call(u.to_year, start, middle, year_end);
  end.set(r, year_end.get());
  return true;
}

#define MONTH_NAMES                                                                                        \
  "dates.month.1 dates.month.2 dates.month.3 dates.month.4 dates.month.5 dates.month.6 dates.month.7 "    \
  "dates.month.8 dates.month.9 dates.month.10 dates.month.11 dates.month.12"
#define DATE_USES(X)                                         \
  X(Stream, inp, "inp")                                      \
  X(Stream, word, "word")                                    \
  X(Value, digit_type, "inp.character_type=digit")                \
  X(Ptr, sentinel, "input_sentinel")                         \
  X(Short, ordinal_form, "ordinal_form")                     \
  X(Short, count, "number_digit_count")                      \
  X(Texts, digit, GER_DIGIT_NAMES)                              \
  X(Text, separator, "dates.separator")                      \
  X(Text, month_slash, "dates.month_slash")                  \
  X(Short, previous_kind, "previous_token_kind")             \
  X(Short, slash_kind, "token_kind_slash")                   \
  X(Texts, months, MONTH_NAMES)                              \
  X(Text, selector_first, "dates.selector.first")            \
  X(Text, selector_none, "dates.selector.none")              \
  X(Text, ending_first, "dates.ending.first")                \
  X(Text, ending_second, "dates.ending.second")              \
  X(Set, nominative_before, "dates.nominative_before")       \
  X(Text, ending_nominative, "dates.ending.nominative")      \
  X(Rule, single, "convert_ger_single_digit")                \
  X(Rule, pair, "convert_ger_double")                        \
  X(Rule, ordinal, "convert_ger_ordinal")                    \
  X(Rule, thousands, "convert_ger_thousands")                \
  X(Rule, single_chars, "single_chars")                      \
  X(Rule, valid_year, "valid_year_sequence")                 \
  X(Rule, to_year, "convert_to_ger_year")                    \
  X(Rule, end_of_word, "end_of_word")                        \
  X(Rule, end_of_sentence, "end_of_sentence")                \
  X(Rule, previous_word, "find_previous_word")               \
  X(Set, version_words, "dates.version_words")               \
  X(Set, point_words, "numbers.point_words")                 \
  X(Set, spelled_system_words, "dates.spelled_system_words") \
  X(Texts, spelled_system_end, "dates.spelled_system.o dates.spelled_system.s") \
  X(Set, place_words, "one.place_words")                     \
  X(Text, hyphen, "dates.minus")                             \
  X(Text, dash, "dates.range_dash")                          \
  X(Text, range_word, "dates.range_word")                    \
  X(Text, blank, "blank")
RVM_USES(DateUses, DATE_USES);

constexpr int16_t kOrdinalAlready = 5;
// The digits of a year written whole.
constexpr int kWholeYearDigits = 4;

// A date's parts as the matching found them: marks after the day, around
// the month, the year's start and middle (0: no year) and the date's end.
struct DateShape {
  uint32_t day_end = 0, month_start = 0, month_end = 0, year_start = 0, middle = 0, end = 0;
  int day_digits = 0, month = 0, year_digits = 0;
};

// Whether a word of the literal's letters alone stands at the word before
// the date.
bool word_before_is(rvm::Rule& r, const DateUses& u, const InputChars& in, uint32_t start, const rvm::use::Text& t) {
  const uint32_t at = r.context(start, u.word.number, rvm::leftwards);
  const uint32_t w = at == 0 ? 0 : r.token_before(at, u.word.number);
  if (w == 0) return false;
  uint32_t x = r.context(rvm::tok_left(w), u.inp.number, rvm::rightwards);
  const uint32_t word_end = r.context(rvm::tok_right(w), u.inp.number, rvm::leftwards);
  return in.take(x, t) && x == word_end;
}

// The year after the month's separator: four digits, two, or none; then no
// further digit and a word's end.
bool match_year(rvm::Rule& r, const DateUses& u, const InputChars& in, DateShape& d) {
  for (int digits : {4, 2, 0}) {
    uint32_t x = d.year_start;
    bool ok = true;
    for (int k = 0; k < digits && ok; ++k) {
      ok = in.next_is(x, u.digit_type);
      if (ok) x = rvm::tok_right(in.after(x));
      if (ok && k == 1) d.middle = x;
    }
    if (!ok || in.next_is(x, u.digit_type)) continue;
    const PtrVar end = r.ptr_local(x);
    if (!r.call(u.end_of_word, end)) continue;
    d.year_digits = digits;
    d.end = x;
    return true;
  }
  return false;
}

bool match_date(rvm::Rule& r, const DateUses& u, const InputChars& in, uint32_t start, DateShape& d) {
  for (int day_digits : {2, 1}) {
    uint32_t x = start;
    const int first = in.digit_of(in.after(x), u.digit);
    if (first < 0 || (day_digits == 2 && first > 3)) continue;
    x = rvm::tok_right(in.after(x));
    if (day_digits == 2) {
      if (!in.next_is(x, u.digit_type)) continue;
      x = rvm::tok_right(in.after(x));
    }
    d.day_end = x;
    d.day_digits = day_digits;
    if (!in.take(x, u.separator)) continue;
    d.month_start = x;
    // 10, 11, 12, then 01-09, then 1-9.
    for (int month : {10, 11, 12, -1, -2}) {
      uint32_t y = d.month_start;
      const int a = in.digit_of(in.after(y), u.digit);
      if (a < 0) break;
      const uint32_t a_end = rvm::tok_right(in.after(y));
      const int b = in.digit_of(in.after(a_end), u.digit);
      int m = 0;
      if (month > 0 && a == 1 && b == month - 10) {
        m = month;
        y = rvm::tok_right(in.after(a_end));
      } else if (month == -1 && a == 0 && b >= 1) {
        m = b;
        y = rvm::tok_right(in.after(a_end));
      } else if (month == -2 && a >= 1) {
        m = a;
        y = a_end;
      } else {
        continue;
      }
      d.month = m;
      d.month_end = y;
      if (!in.take(y, u.separator)) continue;
      d.year_start = y;
      d.middle = 0;
      if (match_year(r, u, in, d)) return true;
    }
  }
  return false;
}

// A year of four digits: 1100 to 1999 in hundreds, any other as a number.
void read_whole_year(rvm::Rule& r, const DateUses& u, const DateShape& d) {
  const PtrVar year_start = r.ptr_local(d.year_start), middle = r.ptr_local(d.middle), year_end = r.ptr_local(d.end);
  if (r.call(u.valid_year, middle)) {
    r.call(u.to_year, year_start, middle, year_end);
  } else {
    u.count.set(r, int16_t{kWholeYearDigits});
    r.call(u.thousands, year_start, year_end);
  }
}

// A month of two digits and a year of four (haltbar bis 03.2027, 12.2026,
// Ausgabe 12/2026), as a best-before, a card's expiry or a magazine's issue
// writes them, with a period or a slash: the month by its name, then the
// year. The zero-led month was read digit by digit and the rest as
// decimals, the slash named.
bool convert_month_year(rvm::Rule& r, const DateUses& u, const InputChars& in, const PtrVar& start,
                        const PtrVar& end) {
  uint32_t x = start.get();
  const int a = in.digit_of(in.after(x), u.digit);
  if (a < 0) return false;
  x = rvm::tok_right(in.after(x));
  const int b = in.digit_of(in.after(x), u.digit);
  if (b < 0) return false;
  const int month = a * 10 + b;
  if ((a != 0 && a != 1) || month < 1 || month > 12) return false;
  DateShape d;
  d.month_end = rvm::tok_right(in.after(x));
  x = d.month_end;
  // The slash's month stands alone: after another slash it is a date's or
  // a record's part (12/12/2026), which keeps its slashes.
  if (!in.take(x, u.separator)) {
    if (!in.take(x, u.month_slash)) return false;
    if (u.previous_kind.get(r) == u.slash_kind.get(r)) return false;
    // After a word that numbers a place in a series the two are its number
    // and year (Kontoauszug Nr. 12/2026, Seite 12/2026), no month.
    const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
    if (r.call(u.previous_word, word_start, word_end, start) &&
        r.in_set(u.place_words, u.inp.number, word_start, word_end))
      return false;
  }
  d.year_start = x;
  if (!match_year(r, u, in, d) || d.year_digits != kWholeYearDigits) return false;
  const int century = in.digit_of(in.after(d.year_start), u.digit) * 10 +
                      in.digit_of(in.after(rvm::tok_right(in.after(d.year_start))), u.digit);
  if (century != 19 && century != 20) return false;
  uint32_t m = start.get();
  if (a == 0) in.take(m, u.digit[0]);
  const PtrVar month_start = r.ptr_local(m), month_end = r.ptr_local(d.month_end),
               year_start = r.ptr_local(d.year_start);
  r.insert(u.blank, month_end, year_start);
  r.insert(u.months[month - 1], month_start, month_end);
  read_whole_year(r, u, d);
  end.set(r, d.end);
  return true;
}

// A system whose name is spelled before the digits are read (iOS 17.2.,
// macOS 14.1.: ih oh ess, mac oh ess): its last letters' names, the word
// before them one of the set's. start..end is the word before the digits.
bool after_spelled_system(rvm::Rule& r, const DateUses& u, const PtrVar& word_start, const PtrVar& word_end) {
  const PtrVar at = r.ptr_local(), from = r.ptr_local();
  for (std::size_t k = u.spelled_system_end.member.size(); k-- > 0;) {
    at.set(r, word_start.get());
    if (!r.consume(u.spelled_system_end.member[k], at) || !r.same(at, word_end)) return false;
    from.set(r, word_start.get());
    if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  }
  return r.in_set(u.spelled_system_words, u.inp.number, word_start, word_end);
}

bool convert_ger_date(rvm::Rule& r, const DateUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  DateShape d;
  // A date a log or a form writes year first (2027-01-04) is written day
  // first and read as any date; its hyphens were named between numbers.
  if (!match_date(r, u, in, start.get(), d) &&
      !(lang_common::text::numbers::write_year_first_date(r, u, start, u.hyphen, u.separator) &&
        match_date(r, u, in, start.get(), d)))
    return convert_month_year(r, u, in, start, end);
  // After a word that names a release or a section the digits are its
  // number (Version 3.11., Version 2.3.11, Kapitel 2.4.), no day and
  // month, and so after a room's (Raum 1.05. at a sentence's end: ersten
  // Mai was read); a year of four digits still makes a date.
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  if (d.year_digits != kWholeYearDigits && r.call(u.previous_word, word_start, word_end, start) &&
      (r.in_set(u.version_words, u.inp.number, word_start, word_end) ||
       r.in_set(u.point_words, u.inp.number, word_start, word_end) ||
       after_spelled_system(r, u, word_start, word_end)))
    return false;
  // Days that cannot exist: 32 to 39, 0 and 00.
  const int first = in.digit_of(in.after(start.get()), u.digit);
  const int second = d.day_digits == 2 ? in.digit_of(in.before(d.day_end), u.digit) : -1;
  if (d.day_digits == 2 && first == 3 && second > 1) return false;
  if (first == 0 && (d.day_digits == 1 || second == 0)) return false;
  // The day: an ordinal.
  u.ordinal_form.set(r, kDateForm);
  const PtrVar day_end = r.ptr_local(d.day_end);
  if (d.day_digits == 1) {
    r.call(u.single, start, day_end);
  } else if (first == 0) {
    const PtrVar units = r.ptr_local(rvm::tok_right(in.after(start.get())));
    r.call(u.single, units, day_end);
  } else {
    r.call(u.pair, start, day_end);
    if (u.ordinal_form.get(r) != kOrdinalAlready) r.call(u.ordinal, start, day_end);
  }
  // Its ending follows the word before the date.
  // After a label's noun the date names what it is, in the nominative
  // (VÖ 12.3.: Veröffentlichung zwölfter März), where zwölften was read.
  if (word_before_is(r, u, in, start.get(), u.selector_first)) {
    r.insert_before(u.ending_first, day_end);
  } else if (r.call(u.previous_word, word_start, word_end, start) &&
             r.in_set(u.nominative_before, u.inp.number, word_start, word_end)) {
    r.insert_before(u.ending_nominative, day_end);
  } else if (!word_before_is(r, u, in, start.get(), u.selector_none)) {
    r.insert_before(u.ending_second, day_end);
  }
  // The month by its name.
  uint32_t m = d.month_start;
  if (d.month < 10) in.take(m, u.digit[0]);
  const PtrVar month_start = r.ptr_local(m), month_end = r.ptr_local(d.month_end);
  r.insert(u.months[d.month - 1], month_start, month_end);
  u.ordinal_form.set(r, kDefaultForm);
  // The year.
  const PtrVar year_start = r.ptr_local(d.year_start), date_end = r.ptr_local(d.end);
  if (d.year_digits == kWholeYearDigits) {
    read_whole_year(r, u, d);
  } else if (d.year_digits == 2) {
    if (r.token_named(in.after(d.year_start), u.digit[0]))
      r.call(u.single_chars, year_start, date_end);
    else
      r.call(u.pair, year_start, date_end);
  } else {
    // No year: a separator that ends the sentence stays in the text.
    if (r.call(u.end_of_sentence, month_end)) date_end.set(r, month_end.get());
  }
  // A hyphen or a dash right before another date spans the two: bis.
  uint32_t x = date_end.get();
  DateShape next;
  if (in.take_any(x, {&u.hyphen, &u.dash}) && match_date(r, u, in, x, next)) {
    const PtrVar dash_end = r.ptr_local(x);
    r.insert(u.range_word, date_end, dash_end);
  }
  end.set(r, date_end.get());
  return true;
}

}  // namespace

RVM_SHARED(valid_year_sequence);
RVM_SHARED(convert_to_ger_year);
RVM_SHARED(identify_ger_year);
RVM_SHARED_LOCALS(convert_ger_date, 18);

}  // namespace dede61::numbers
