// Dates, days of the month, years and clock times: digit strings of a
// calendar or clock shape rewritten as the words a speaker says, month
// first, years as two pairs of digits, full hours with their own wording.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using namespace ::lang_common::text::numbers;

constexpr char kMonths[] =
    "month.january month.february month.march month.april month.june month.july month.august "
    "month.september month.october month.november month.december";
constexpr char kDayConnectors[] = "day.connector.and day.connector.or day.connector.to";

#define DATE_USES(X)                                     \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Stream, char_count, "char_count")                    \
  X(Value, digit_type, "inp.character_type=digit")       \
  X(Value, letter_type, "inp.character_type=letter")     \
  X(Value, upper, "inp.letcase=upper")                   \
  X(Value, apostrophe, "inp.name='")                     \
  X(Value, slash, "inp.name=/")                          \
  X(Value, hyphen, "inp.name=-")                         \
  X(Value, colon, "inp.name=:")                          \
  X(Value, period, "inp.name=.")                         \
  X(Value, blank, "inp.name= ")                          \
  X(Value, comma, "inp.name=,")                          \
  X(Text, number_word, "number.before_count")            \
  X(Value, a, "inp.name=a")                              \
  X(Value, A, "inp.name=A")                              \
  X(Value, p, "inp.name=p")                              \
  X(Value, P, "inp.name=P")                              \
  X(Value, m, "inp.name=m")                              \
  X(Value, M, "inp.name=M")                              \
  X(Texts, digit, "digit0..digit9")                               \
  X(Texts, month, kMonths)                               \
  X(Texts, connector, kDayConnectors)                    \
  X(Dictionary, months, "months")                        \
  X(Action, keep, "months:keep")                         \
  X(Action, m_january, "months:january")                  \
  X(Action, m_february, "months:february")                  \
  X(Action, m_march, "months:march")                  \
  X(Action, m_april, "months:april")                  \
  X(Action, m_june, "months:june")                  \
  X(Action, m_july, "months:july")                  \
  X(Action, m_august, "months:august")                  \
  X(Action, m_september, "months:september")                  \
  X(Action, m_october, "months:october")                  \
  X(Action, m_november, "months:november")                  \
  X(Action, m_december, "months:december")                  \
  X(Set, month_words, "month_names")                  \
  X(Set, count_units, "units_no_year_counts")         \
  X(Text, day_the, "day.before_word")                    \
  X(Text, list_separator, "day.list_separator")          \
  X(Text, space, "day.space")                            \
  X(Text, and_word, "day.and")                           \
  X(Text, range_word, "day.range")                       \
  X(Text, ordinal_ending, "day.ordinal_ending")          \
  X(Text, ordinal_joint, "day.ordinal_joint")            \
  X(Text, hundred_year, "year.zero_pair")                \
  X(Text, hundred_word, "year.hundred")                  \
  X(Text, full_hour_24, "time.hundred_hours")            \
  X(Text, full_hour_12, "time.oclock")                   \
  X(Text, marker_am, "time.marker_lower")                \
  X(Text, marker_AM, "time.marker_upper")                \
  X(Short, prev_kind, "prev_token_kind")                 \
  X(Short, ptk_slash, "ptk_slash")                       \
  X(Short, tk_number_hyphen, "tk_number_hyphen")         \
  X(Short, number_kind, "number_kind")                   \
  X(Short, date_number, "date_number")                   \
  X(Short, year_number, "year_number")                   \
  X(Short, time_number, "time_number")                   \
  X(Short, year_mode, "year_mode")                       \
  X(Short, digit_count, "digit_count")                   \
  X(Short, dialect, "dialect")                           \
  X(Short, dialect_uk, "dialect_uk")                     \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Rule, end_of_sentence, "end_of_sentence")            \
  X(Rule, previous_word, "find_previous_word")           \
  X(Rule, single_chars, "single_chars")                  \
  X(Rule, char_name, "char_name")                        \
  X(Rule, eng_char_name, "eng_char_name")                \
  X(Rule, lowercase, "convert_to_lowercase")             \
  X(Rule, token_to_digit, "token_to_digit")              \
  X(Rule, double_, "convert_double")                     \
  X(Rule, eng_double, "convert_eng_double")              \
  X(Rule, single_digit, "convert_eng_single_digit")      \
  X(Rule, large, "convert_large_numbers")                \
  X(Rule, zero_digit, "convert_zero_digit")              \
  X(Rule, ordinal, "convert_to_eng_ordinal")             \
  X(Rule, valid_date, "is_valid_date")                   \
  X(Rule, to_short, "string_to_short")                   \
  X(Rule, eng_months, "eng_months")                      \
  X(Rule, one_or_two, "convert_1_or_2_digits")           \
  X(Rule, copy_token, "copy_token")                      \
  X(Rule, to_day, "convert_to_day_of_month")             \
  X(Rule, valid_year, "valid_year_sequence")             \
  X(Rule, to_year, "convert_to_eng_year")                \
  X(Text, suffix_s, "suffix.s")                          \
  X(Text, suffix_S, "suffix.S")                          \
  SPACED_CLOCK_DASH_USES(X)
RVM_USES(DateUses, DATE_USES);

bool token_is(const rvm::Rule& r, uint32_t pos, int32_t inp, const rvm::use::Value& v) {
  const uint32_t c = char_after(r, inp, pos);
  return c != 0 && r.token_is(c, v);
}

// ---------------------------------------------------------------------------
// Small rules the date and day readers share.

bool is_valid_date(rvm::Rule& r, const DateUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  uint32_t e = 0;
  const int n = digit_run(r, u, start.get(), &e, 3);
  for (int k = std::min(n, 2); k >= 1; --k) {
    const rvm::PtrVar pe = at(r, advance(r, u.inp, start.get(), k));
    if (!r.call(u.end_of_word, pe)) continue;
    const rvm::ShortVar v = r.short_local();
    r.call(u.to_short, start, pe, v);
    if (v.get() < 1 || v.get() > 31) return false;
    end.set(r, pe.get());
    return true;
  }
  return false;
}

bool eng_months(rvm::Rule& r, const DateUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  const int32_t action = r.lookup(u.months, left, right);
  if (action < 0) return false;
  if (action == u.keep.number) {
    const uint32_t c = char_after(r, u.inp, left.get());
    if (c != 0 && r.token_is(c, u.upper)) {
      const rvm::PtrVar e = at(r, past(c));
      r.call(u.lowercase, left, e);
    }
    return true;
  }
  // May has no abbreviation: its name is kept.
  const rvm::use::Action* names[] = {&u.m_january, &u.m_february, &u.m_march,    &u.m_april,
                                     &u.m_june,    &u.m_july,     &u.m_august,   &u.m_september,
                                     &u.m_october, &u.m_november, &u.m_december};
  for (int m = 0; m < 11; ++m)
    if (names[m]->number == action) return r.insert(u.month[m], left, right);
  return false;
}


// ---------------------------------------------------------------------------
// Dates.

// The year from year_start to end: two digits by their pair (or spelled
// after a zero), four as a year or a cardinal.
void read_year(rvm::Rule& r, const DateUses& u, uint32_t year_start, uint32_t end) {
  const int n = chars_between(r, u.inp, year_start, end);
  const rvm::PtrVar ys = at(r, year_start), ye = at(r, end);
  if (n == 2) {
    if (digit_at(r, u, year_start) == 0)
      r.call(u.single_chars, ys, ye);
    else
      r.call(u.eng_double, ys, ye);
    return;
  }
  const rvm::PtrVar mid = at(r, advance(r, u.inp, year_start, 2));
  if (r.call(u.valid_year, mid)) {
    r.call(u.to_year, ys, mid, ye);
  } else {
    // The cardinal reader reads as many digits as it is told.
    u.digit_count.set(r, int16_t{4});
    r.call(u.large, ys, ye);
  }
}

bool convert_eng_date(rvm::Rule& r, const DateUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const uint32_t s = start.get();
  const rvm::PtrVar e = r.ptr_local();
  // The numeric form: field, separator, field, the same separator, year.
  auto numeric = [&]() -> bool {
    for (int f1 = 2; f1 >= 1; --f1) {
      if (digit_run(r, u, s, nullptr, 3) < f1) continue;
      const uint32_t first_end = advance(r, u.inp, s, f1);
      const uint32_t sep = char_after(r, u.inp, first_end);
      if (sep == 0 || !(r.token_is(sep, u.slash) || r.token_is(sep, u.hyphen))) continue;
      const uint32_t second_start = past(sep);
      for (int f2 = 2; f2 >= 1; --f2) {
        if (digit_run(r, u, second_start, nullptr, 3) < f2) continue;
        const uint32_t second_end = advance(r, u.inp, second_start, f2);
        const uint32_t sep2 = char_after(r, u.inp, second_end);
        if (sep2 == 0 || r.token_name(sep2, u.inp) != r.token_name(sep, u.inp)) continue;
        const uint32_t year_start = past(sep2);
        for (int y : {4, 2}) {
          if (digit_run(r, u, year_start, nullptr, 5) < y) continue;
          const uint32_t year_end = advance(r, u.inp, year_start, y);
          if (is_digit_at(r, u, year_end)) continue;
          const uint32_t next = char_after(r, u.inp, year_end);
          if (next != 0 && r.token_name(next, u.inp) == r.token_name(sep, u.inp) && is_digit_at(r, u, past(next)))
            continue;
          if ((u.prev_kind.get(r) == u.tk_number_hyphen.get(r) && r.token_is(sep, u.hyphen)) ||
              (u.prev_kind.get(r) == u.ptk_slash.get(r) && r.token_is(sep, u.slash)))
            return false;
          e.set(r, year_end);
          if (!r.call(u.end_of_word, e)) return false;
          const rvm::PtrVar fs = at(r, s), fe = at(r, first_end), ss = at(r, second_start), se = at(r, second_end);
          const rvm::ShortVar v1 = r.short_local(), v2 = r.short_local();
          r.call(u.to_short, fs, fe, v1);
          r.call(u.to_short, ss, se, v2);
          const int a = v1.get(), b = v2.get();
          if (a < 1 || b < 1 || !((a <= 12 && b <= 31) || (a <= 31 && b <= 12))) return false;
          u.number_kind.set(r, u.date_number.get(r));
          r.call(u.one_or_two, fs, fe);
          r.call(u.one_or_two, ss, se);
          read_year(r, u, year_start, year_end);
          return true;
        }
      }
    }
    return false;
  };
  if (numeric()) {
    end.set(r, e.get());
    return true;
  }
  // The forms with a three-letter month: day-month-year and year-month-day.
  auto three_letters = [&](uint32_t from, uint32_t* after) {
    uint32_t p = from;
    for (int k = 0; k < 3; ++k) {
      if (!token_is(r, p, u.inp, u.letter_type)) return false;
      p = past(char_after(r, u.inp, p));
    }
    *after = p;
    return true;
  };
  // A month-name form that closes its word at end: its month is written out.
  auto month_date = [&](uint32_t month_start, const rvm::PtrVar& month_end, uint32_t end_pos) {
    e.set(r, end_pos);
    const rvm::PtrVar ms = at(r, month_start);
    if (!r.call(u.end_of_word, e) || !r.call(u.eng_months, ms, month_end)) return false;
    u.number_kind.set(r, u.date_number.get(r));
    return true;
  };
  for (int d = 2; d >= 1; --d) {
    if (digit_run(r, u, s, nullptr, 3) < d) continue;
    const uint32_t day_end = advance(r, u.inp, s, d);
    if (!token_is(r, day_end, u.inp, u.hyphen)) continue;
    const uint32_t month_start = advance(r, u.inp, day_end, 1);
    uint32_t month_end = 0;
    if (!three_letters(month_start, &month_end) || !token_is(r, month_end, u.inp, u.hyphen)) continue;
    const uint32_t year_start = advance(r, u.inp, month_end, 1);
    for (int y : {4, 2}) {
      if (digit_run(r, u, year_start, nullptr, 5) < y) continue;
      const uint32_t year_end = advance(r, u.inp, year_start, y);
      if (is_digit_at(r, u, year_end)) continue;
      const rvm::PtrVar me = at(r, month_end);
      if (!month_date(month_start, me, year_end)) return false;
      const rvm::PtrVar ds = at(r, s), de = at(r, day_end), copy = r.ptr_local(), mark = r.ptr_local();
      r.call(u.copy_token, ds, de, copy, me);
      r.call(u.to_day, copy, mark, me);
      read_year(r, u, year_start, year_end);
      end.set(r, e.get());
      return true;
    }
  }
  if (digit_run(r, u, s, nullptr, 5) == 4) {
    const uint32_t year_end = advance(r, u.inp, s, 4);
    const uint32_t month_start = advance(r, u.inp, year_end, 1);
    uint32_t month_end = 0;
    if (token_is(r, year_end, u.inp, u.hyphen) && three_letters(month_start, &month_end) &&
        token_is(r, month_end, u.inp, u.hyphen)) {
      const uint32_t day_start = advance(r, u.inp, month_end, 1);
      for (int d = 2; d >= 1; --d) {
        if (digit_run(r, u, day_start, nullptr, 3) < d) continue;
        const uint32_t day_end = advance(r, u.inp, day_start, d);
        if (is_digit_at(r, u, day_end)) continue;
        const rvm::PtrVar me = at(r, month_end);
        if (!month_date(month_start, me, day_end)) return false;
        const rvm::PtrVar ds = at(r, day_start), mark = r.ptr_local(), copy = r.ptr_local();
        r.call(u.to_day, ds, mark, e);
        const rvm::PtrVar ys = at(r, s), ye = at(r, year_end);
        // The year's copy, after the joint, is read where it now stands.
        r.call(u.copy_token, ys, ye, copy, e);
        read_year(r, u, copy.get(), e.get());
        end.set(r, e.get());
        return true;
      }
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Days of the month.

bool convert_to_day_of_month(rvm::Rule& r, const DateUses& u, rvm::PtrVar first, rvm::PtrVar mark, rvm::PtrVar end) {
  r.call(u.ordinal, first, mark, end);
  const bool two = chars_between(r, u.inp, first.get(), mark.get()) == 2;
  if (two && digit_at(r, u, first.get()) == 0) {
    // A day written with its leading zero (03 Oct, 05 March): the zero is
    // no part of the ordinal, which the two-digit reader left behind it
    // to be named (zero third).
    const rvm::PtrVar units = at(r, advance(r, u.inp, first.get(), 1));
    r.erase(u.inp, first, units);
    r.call(u.single_digit, units, mark);
  } else if (two) {
    r.call(u.eng_double, first, mark);
    const bool ends = spells_before(r, u.inp, mark.get(), u.ordinal_ending);
    if (ends) r.insert_before(u.ordinal_joint, end);
  } else {
    r.call(u.single_digit, first, mark);
  }
  return true;
}

// The position after the run of letters at pos (pos itself when none).
uint32_t past_letters(const rvm::Rule& r, const DateUses& u, uint32_t pos) {
  uint32_t p = pos;
  for (uint32_t c; (c = char_after(r, u.inp, p)) != 0 && r.token_is(c, u.letter_type);) p = past(c);
  return p;
}

// A day of the month at pos with its month's name, written out or short,
// after a blank (30 Sep).
bool dated_day_at(rvm::Rule& r, const DateUses& u, uint32_t pos) {
  if (!is_digit_at(r, u, pos)) return false;
  const rvm::PtrVar ds = at(r, pos), de = r.ptr_local();
  if (!r.call(u.valid_date, ds, de)) return false;
  const uint32_t sp = char_after(r, u.inp, de.get());
  if (sp == 0 || !r.token_is(sp, u.blank)) return false;
  const uint32_t p = past_letters(r, u, past(sp));
  const rvm::PtrVar ms = at(r, past(sp)), me = at(r, p);
  return p != past(sp) && r.lookup(u.months, ms, me) >= 0;
}

// A month's name, written out or short, at pos with a day of it after a
// blank (Sep 30), the short form's period before the blank or not (Mar. 31).
bool month_then_day_at(rvm::Rule& r, const DateUses& u, uint32_t pos) {
  const uint32_t p = past_letters(r, u, pos);
  const rvm::PtrVar ms = at(r, pos), me = at(r, p);
  if (p == pos || r.lookup(u.months, ms, me) < 0) return false;
  uint32_t sp = char_after(r, u.inp, p);
  if (sp != 0 && r.token_is(sp, u.period)) sp = char_after(r, u.inp, past(sp));
  if (sp == 0 || !r.token_is(sp, u.blank) || !is_digit_at(r, u, past(sp))) return false;
  const rvm::PtrVar ds = at(r, past(sp)), de = r.ptr_local();
  return r.call(u.valid_date, ds, de);
}

bool convert_eng_day_of_month(rvm::Rule& r, const DateUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar e = r.ptr_local();
  e.set(r, end.get());
  if (!r.call(u.valid_date, start, e)) return false;
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local(), mark = r.ptr_local();
  // An apostrophe before the digits makes them a year written short (MOT
  // till Aug '26), no day of the month before them.
  const uint32_t before = r.token_before(start.get(), u.inp);
  if (before != 0 && r.token_is(before, u.apostrophe)) return false;
  if (r.call(u.previous_word, ws, we, start) && r.in_set(u.month_words, u.inp, ws, we)) {
    // "the" right before the month makes the number no day of it.
    const bool the = spells_before(r, u.inp, ws.get(), u.day_the);
    if (the) return false;
    // A month written short that is a word too (Jan, Mar, Jun, Jul) was
    // left as written before its day, the abbreviation reader taking it
    // for the word without a period: the day makes it the month.
    if (const int32_t month = r.lookup(u.months, ws, we); month >= 0 && month != u.keep.number)
      r.call(u.eng_months, ws, we);
    const rvm::PtrVar day_start = at(r, start.get());
    r.call(u.to_day, day_start, mark, e);
    // Further days. In both varieties a blank, a connector, a blank and a
    // day, or a run of days after list separators, read where they stand
    // (the walk goes on after the first day). US English also joins a day
    // after a blank alone with "and", and closes a run only after a comma;
    // British English closes a run with "and" or "to", the comma before
    // them optional. Both read a day range (21-23) with "to", the second
    // day an ordinal as the first is (Jan 5-7: the fifth to the seventh).
    const bool british = u.dialect.get(r) == u.dialect_uk.get(r);
    const rvm::PtrVar ds = r.ptr_local(), de = r.ptr_local();
    // A number before the colon and a digit is a clock's hour (Mar 12,
    // 10:00), no further day: read as one, its minutes were named.
    auto day_at = [&](uint32_t at_pos) {
      ds.set(r, at_pos);
      if (!(is_digit_at(r, u, at_pos) && r.call(u.valid_date, ds, de))) return false;
      return !(token_is(r, de.get(), u.inp, u.colon) && is_digit_at(r, u, advance(r, u.inp, de.get(), 1)));
    };
    // The position after a connector and a blank at pos, or 0; the British
    // close of a run takes no "or".
    auto after_connector = [&](uint32_t pos, bool close) -> uint32_t {
      for (int k = 0; k < 3; ++k) {
        if (close && british && k == 1) continue;
        uint32_t c_end = 0, b_end = 0;
        if (spells(r, u.inp, pos, u.connector[k], &c_end) && spells(r, u.inp, c_end, u.space, &b_end)) return b_end;
      }
      return 0;
    };
    auto read_day = [&] {
      r.call(u.to_day, ds, mark, de);
      return de.get();
    };
    uint32_t after_space = 0, after_sep = 0;
    // A spaced dash before a second date that names its month (Oct. 1 -
    // Mar. 31) is read as one written against both: its blanks go, where
    // the dash said nothing.
    constexpr int kDateDashBlanks = 4;
    ::lang_common::text::close_spaced_dash(r, u, e.get(), kDateDashBlanks, [&](const rvm::PtrVar& second) {
      return month_then_day_at(r, u, second.get());
    });
    const uint32_t here = e.get();
    if (token_is(r, here, u.inp, u.hyphen) && day_at(advance(r, u.inp, here, 1))) {
      const rvm::PtrVar sep = at(r, here);
      r.insert(u.range_word, sep, ds);
      e.set(r, read_day());
    } else if (const uint32_t next = advance(r, u.inp, here, 1);
               token_is(r, here, u.inp, u.hyphen) && month_then_day_at(r, u, next)) {
      // A hyphen between two dates that each name their month (Jun 1-Sep
      // 30) is the range's to; the second date is read where it stands.
      const rvm::PtrVar sep = at(r, here), after = at(r, next);
      r.insert(u.range_word, sep, after);
    } else if (spells(r, u.inp, here, u.space, &after_space)) {
      if (!british && day_at(after_space)) {
        const rvm::PtrVar sp = at(r, here);
        r.insert(u.and_word, sp, ds);
        e.set(r, read_day());
      } else if (const uint32_t c = after_connector(after_space, false); c != 0 && day_at(c)) {
        e.set(r, read_day());
      }
    } else {
      uint32_t pos = here;
      int listed = 0;
      for (int guard = 0; guard < 31 && spells(r, u.inp, pos, u.list_separator, &after_sep); ++guard) {
        uint32_t day = after_sep;
        if (!is_digit_at(r, u, day)) {
          if (british) break;
          // The run's close: a comma and a blank, a connector, a blank, a day.
          day = after_connector(after_sep, true);
          if (day == 0 || !day_at(day)) break;
          read_day();
          break;
        }
        if (!day_at(day)) break;
        pos = read_day();
        ++listed;
      }
      if (british && listed > 0) {
        if (token_is(r, pos, u.inp, u.comma)) pos = advance(r, u.inp, pos, 1);
        uint32_t b = 0;
        if (spells(r, u.inp, pos, u.space, &b))
          if (const uint32_t c = after_connector(b, true); c != 0 && day_at(c)) read_day();
      }
    }
    end.set(r, e.get());
    return true;
  }
  // The month after the day, or after a range of days (23-24 Nov), which
  // reads as the range after the month does: both days after it, joined
  // by the range's word.
  const rvm::PtrVar ds2 = r.ptr_local(), de2 = r.ptr_local();
  bool range = false;
  if (token_is(r, e.get(), u.inp, u.hyphen)) {
    ds2.set(r, advance(r, u.inp, e.get(), 1));
    range = is_digit_at(r, u, ds2.get()) && r.call(u.valid_date, ds2, de2);
  }
  const uint32_t sp = char_after(r, u.inp, range ? de2.get() : e.get());
  if (sp == 0 || !r.token_is(sp, u.blank)) return false;
  const uint32_t month_start = past(sp);
  uint32_t p = month_start;
  int letters = 0;
  for (uint32_t c; (c = char_after(r, u.inp, p)) != 0 && r.token_is(c, u.letter_type); ++letters) {
    p = past(c);
    if (token_is(r, p, u.inp, u.apostrophe)) return false;
  }
  if (letters == 0) return false;
  // A word that already begins at the day (from the character-count
  // boundary at or before it): the day was read before.
  const uint32_t cc = r.context(start.get(), u.char_count, rvm::Dir::left);
  if (cc != 0 && r.on_stream(cc, u.word)) {
    const uint32_t n = r.step(cc, u.word);
    if (n != 0 && !rvm::is_mark(n)) return false;
  }
  const rvm::PtrVar ms = at(r, month_start), me = at(r, p);
  const bool abbreviated = r.lookup(u.months, ms, me) != u.keep.number;
  if (!r.call(u.eng_months, ms, me)) return false;
  const rvm::PtrVar copy = r.ptr_local();
  r.call(u.copy_token, start, e, copy, me);
  r.call(u.to_day, copy, mark, me);
  if (range) {
    r.insert_before(u.range_word, me);
    const rvm::PtrVar copy2 = r.ptr_local();
    r.call(u.copy_token, ds2, de2, copy2, me);
    r.call(u.to_day, copy2, mark, me);
    e.set(r, de2.get());
  } else if (const uint32_t next = advance(r, u.inp, me.get(), 1);
             token_is(r, me.get(), u.inp, u.hyphen) && dated_day_at(r, u, next)) {
    // A hyphen between two dates that each name their month (1 Jun-30
    // Sep) is the range's to; the second date is read where it stands.
    const rvm::PtrVar hyphen = at(r, me.get()), after = at(r, next);
    r.insert(u.range_word, hyphen, after);
  }
  // The period of a month abbreviated after its day (5 Jan. 2020, 30 Sept.
  // and later) is the abbreviation's when no sentence ends there. Read
  // here, the month never reaches the abbreviation reader, which takes
  // such a period away; left, it ended the sentence inside the date. The
  // points of an ellipsis stay.
  const uint32_t dot = abbreviated && token_is(r, me.get(), u.inp, u.period) ? char_after(r, u.inp, me.get()) : 0;
  if (dot != 0 && !token_is(r, past(dot), u.inp, u.period) && !r.call(u.end_of_sentence, me)) {
    const rvm::PtrVar after_dot = at(r, past(dot));
    r.erase(u.inp, me, after_dot);
  }
  end.set(r, e.get());
  return true;
}

// ---------------------------------------------------------------------------
// Years.

bool valid_year_sequence(rvm::Rule& r, const DateUses& u, rvm::PtrVar mid) {
  return !(digit_value(r, u, char_before(r, u.inp, mid.get())) == 0 && digit_at(r, u, mid.get()) == 0);
}

bool convert_to_eng_year(rvm::Rule& r, const DateUses& u, rvm::PtrVar start, rvm::PtrVar mid, rvm::PtrVar end) {
  u.number_kind.set(r, u.year_number.get(r));
  const bool hundred = spells(r, u.inp, mid.get(), u.hundred_year, nullptr);
  const bool zero = digit_at(r, u, mid.get()) == 0;
  const rvm::PtrVar zero_end = at(r, advance(r, u.inp, mid.get(), 1));
  r.call(u.eng_double, start, mid);
  if (hundred)
    r.insert(u.hundred_word, mid, end);
  else if (zero)
    r.call(u.zero_digit, mid, zero_end, end);
  else
    r.call(u.eng_double, mid, end);
  return true;
}

// A decade is written as its first year with the plural s against it (the
// 1990s, the 1900s): read as a cardinal, it was "one thousand nine hundred
// nineties". The year is read as a year, and the number's trailing suffix
// joins the s to its last word. No other letter makes it a year.
bool decade_ending(rvm::Rule& r, const DateUses& u, uint32_t year_end) {
  uint32_t after = 0;
  if (!spells(r, u.inp, year_end, u.suffix_s, &after) && !spells(r, u.inp, year_end, u.suffix_S, &after)) return false;
  const rvm::PtrVar e = at(r, after);
  return r.call(u.end_of_word, e);
}

bool identify_eng_year(rvm::Rule& r, const DateUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.year_mode.get(r) == 0) return false;
  if (digit_run(r, u, start.get(), nullptr, 5) < 4) return false;
  // After the number sign, read as its word by now, or the word itself the
  // digits number something (Build #4512, room number 1999): a count, never
  // a year.
  {
    const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
    if (r.call(u.previous_word, ws, we, start) && r.scan(ws, u.inp, rvm::rightwards) && r.text(u.number_word) &&
        r.at(we))
      return false;
  }
  const rvm::PtrVar mid = at(r, advance(r, u.inp, start.get(), 2)), e = at(r, advance(r, u.inp, start.get(), 4));
  if (token_is(r, e.get(), u.inp, u.period) && is_digit_at(r, u, advance(r, u.inp, e.get(), 1))) return false;
  if (!r.call(u.end_of_word, e) && !decade_ending(r, u, e.get())) return false;
  if (!r.call(u.valid_year, mid)) return false;
  // A unit of measure after a blank counts the digits (1046 kJ, 1998 km):
  // no year is measured.
  if (const uint32_t sp = char_after(r, u.inp, e.get()); sp != 0 && r.token_is(sp, u.blank)) {
    const uint32_t p = past_letters(r, u, past(sp));
    const rvm::PtrVar ws = at(r, past(sp)), we = at(r, p);
    if (p != past(sp) && r.call(u.end_of_word, we) && r.in_set(u.count_units, u.inp, ws, we)) return false;
  }
  r.call(u.to_year, start, mid, e);
  end.set(r, e.get());
  return true;
}

// ---------------------------------------------------------------------------
// Clock times.

bool convert_eng_time(rvm::Rule& r, const DateUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const uint32_t seconds_pos = r.native(kavro61_english_time_seconds_begin, static_cast<const void*>(start.cell()));
  const uint32_t s = start.get();
  for (const rvm::use::Value* sep : {&u.colon, &u.period}) {
    for (int h = 2; h >= 1; --h) {
      if (digit_run(r, u, s, nullptr, 3) < h) continue;
      const uint32_t hour_end = advance(r, u.inp, s, h);
      if (!token_is(r, hour_end, u.inp, *sep)) continue;
      const uint32_t minute_start = advance(r, u.inp, hour_end, 1);
      if (digit_run(r, u, minute_start, nullptr, 3) != 2) continue;
      const uint32_t minute_end = advance(r, u.inp, minute_start, 2);
      uint32_t shape_end = minute_end;
      if (token_is(r, minute_end, u.inp, *sep) &&
          digit_run(r, u, advance(r, u.inp, minute_end, 1), nullptr, 3) == 2)
        shape_end = advance(r, u.inp, minute_end, 3);
      if (is_digit_at(r, u, shape_end)) continue;
      uint32_t marker_end = 0;
      if (sep == &u.period) {
        // The period form needs its am or pm.
        const rvm::PtrVar me = r.ptr_local();
        uint32_t p = shape_end;
        if (token_is(r, p, u.inp, u.blank)) p = advance(r, u.inp, p, 1);
        const uint32_t c1 = char_after(r, u.inp, p), c2 = c1 ? char_after(r, u.inp, past(c1)) : 0;
        if (c1 && c2 &&
            (((r.token_is(c1, u.a) || r.token_is(c1, u.p)) && r.token_is(c2, u.m)) ||
             ((r.token_is(c1, u.A) || r.token_is(c1, u.P)) && r.token_is(c2, u.M)))) {
          me.set(r, past(c2));
          if (r.call(u.end_of_word, me)) marker_end = me.get();
        }
        if (marker_end == 0 && token_is(r, shape_end, u.inp, u.blank)) {
          const uint32_t c = char_after(r, u.inp, advance(r, u.inp, shape_end, 1));
          uint32_t after = 0;
          if (c && (r.token_is(c, u.a) || r.token_is(c, u.p)) && spells(r, u.inp, past(c), u.marker_am, &after))
            marker_end = after;
          else if (c && (r.token_is(c, u.A) || r.token_is(c, u.P)) && spells(r, u.inp, past(c), u.marker_AM, &after))
            marker_end = after;
        }
        if (marker_end == 0) return false;
      }
      const uint32_t c1 = char_after(r, u.inp, s);
      const uint32_t c2 = h == 2 ? char_after(r, u.inp, past(c1)) : 0;
      const int d1 = digit_value(r, u, c1), d2 = h == 2 ? digit_value(r, u, c2) : -1;
      const bool full_hour_24 = h == 2 && ((d1 == 1 && d2 > 2) || d1 == 2);
      const bool full = spells(r, u.inp, minute_start, u.hundred_year, nullptr);
      const bool zero = digit_at(r, u, minute_start) == 0;
      const rvm::PtrVar hs = at(r, s), he = at(r, hour_end), ms = at(r, minute_start), me = at(r, minute_end);
      const rvm::PtrVar ze = at(r, advance(r, u.inp, minute_start, 1));
      // A marker after the time, spaced or with points.
      auto marker_follows = [&] {
        uint32_t p = shape_end;
        while (token_is(r, p, u.inp, u.blank)) p = advance(r, u.inp, p, 1);
        const uint32_t a = char_after(r, u.inp, p);
        if (a == 0) return false;
        const bool lower = r.token_is(a, u.a) || r.token_is(a, u.p), upper = r.token_is(a, u.A) || r.token_is(a, u.P);
        if (!lower && !upper) return false;
        p = past(a);
        if (token_is(r, p, u.inp, u.period)) p = advance(r, u.inp, p, 1);
        if (!token_is(r, p, u.inp, lower ? u.m : u.M)) return false;
        const rvm::PtrVar pe = at(r, advance(r, u.inp, p, 1));
        return r.call(u.end_of_word, pe);
      };
      const bool with_seconds = seconds_pos != 0;
      const bool marker = marker_end == 0 && !with_seconds && full && !full_hour_24 && marker_follows();
      if (!with_seconds) u.number_kind.set(r, u.time_number.get(r));
      if (h == 2)
        r.call(u.eng_double, hs, he);
      else
        r.call(u.eng_char_name, hs, he);
      if (!with_seconds && full) {
        if (full_hour_24)
          r.insert(u.full_hour_24, ms, me);
        else if (marker_end == 0 && !marker)
          r.insert(u.full_hour_12, ms, me);
      } else if (zero) {
        r.call(u.zero_digit, ms, ze, me);
      } else {
        r.call(u.eng_double, ms, me);
      }
      if (!with_seconds)
        ::lang_common::text::close_spaced_clock_dash(r, u, shape_end, [&](uint32_t t) { return r.token_is(t, *sep); });
      end.set(r, with_seconds ? seconds_pos : shape_end);
      return true;
    }
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(is_valid_date, 8);
RVM_SHARED_LOCALS(eng_months, 2);
RVM_SHARED_LOCALS(convert_eng_date, 40);
RVM_SHARED(convert_to_day_of_month);
RVM_SHARED_LOCALS(convert_eng_day_of_month, 80);
RVM_SHARED(valid_year_sequence);
RVM_SHARED_LOCALS(convert_to_eng_year, 2);
RVM_SHARED_LOCALS(identify_eng_year, 8);
RVM_SHARED_LOCALS(convert_eng_time, 16);

}  // namespace enus61
