// Abbreviations: how far one reaches, the program's dictionary with the
// context test of each entry, the tests themselves (days, months, units,
// titles, directions), and states with their cities and zip codes. The
// user's abbreviations and the number after an abbreviation are the common
// folder's (common/text/abbreviations.cpp).
#include <string>
#include <vector>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/text/abbreviations.inc"
#include "Engine/Languages/enus61/text/eng_abbr.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

// No abbreviation, run of separators or word reaches this far: a walk
// that does is a fault of the chart and stops.
constexpr int kMaxAbbreviationRun = 1000;
// The letter groups an abbreviation may have (U.S.A., Ph.D.): no key is
// longer, and a longer chain (a.b.c.d.e.f. repeated) is no abbreviation.
// Without this bound each letter of such a chain would walk the rest of
// it, and a long chain would take time growing with its square.
constexpr int kMaxGroups = 12;

using lang_common::text::next_is;
using lang_common::text::next_on;
using lang_common::text::past_one;
using lang_common::text::pass_all;
using lang_common::text::period_is_words_own;

// ---------------------------------------------------------------------------
// The extent of an abbreviation and its readers.

#define ABBREVIATION_USES(X)                           \
  X(Stream, inp, "inp")                                \
  X(Value, letter, "inp.character_type=letter")        \
  X(Value, apostrophe, "inp.name='")                   \
  X(Value, squared, "inp.name=\xb2")                   \
  X(Value, cubed, "inp.name=\xb3")                     \
  X(Short, dict_switch, "abbr_dict_switch")            \
  X(Short, switch_off, "switch_off")                   \
  X(Short, reproc, "reproc_active")                    \
  X(Short, reproc_address, "reproc_address")           \
  X(Short, char_count, "token_char_count")             \
  X(Short, rejected, "abbr_entry_rejected")            \
  X(Short, reading, "letter_reading")                  \
  X(Short, read_as_abbr, "read_as_abbr")               \
  X(Short, language, "language")                       \
  X(Short, english, "english")                         \
  X(Ptr, nil, "nil_ptr")                               \
  X(Text, separator, "abbr.separator")                 \
  X(Rule, user, "user_abbr_dict")                      \
  X(Rule, abbr, "abbr")                                \
  X(Rule, enclitic, "find_enclitic_to_left")           \
  X(Rule, end_of_word, "end_of_word")                  \
  X(Rule, trailing_period, "process_trailing_period")  \
  X(Rule, end_of_sentence, "end_of_sentence")          \
  X(Text, period, "period")                            \
  X(Text, ellipsis_rest, "ellipsis.two")               \
  X(Rule, lowercase, "convert_to_lowercase")
RVM_USES(AbbreviationUses, ABBREVIATION_USES);

bool abbreviation(rvm::Rule& r, const AbbreviationUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::PtrVar encl_end) {
  if (u.dict_switch.get(r) == u.switch_off.get(r)) return false;
  if (u.reproc.get(r) == u.reproc_address.get(r)) return false;
  const rvm::ShortVar count = r.short_local();
  r.native(count_args, start.offset(), end.offset(), count.offset(), u.inp, 0);
  u.char_count.set(r, count.get());
  const rvm::PtrVar ext_end = r.ptr_local(), encl_start = r.ptr_local(), at = r.ptr_local();
  const rvm::PtrVar power_end = r.ptr_local();
  ext_end.set(r, end.get());
  power_end.set(r, 0u);
  if (u.language.get(r) == u.english.get(r)) {
    // Letter groups each closed by the separator, then a last run of
    // letters: the groups are given back one at a time until a run follows.
    std::vector<uint32_t> groups{start.get()};
    at.set(r, start.get());
    auto letters = [&](const rvm::PtrVar& p) {
      int n = 0;
      if (r.scan(p, u.inp, rvm::rightwards))
        while (n < kMaxAbbreviationRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token()) ++n;
      return n > 0 && r.keep_scan(p);
    };
    const rvm::PtrVar p = r.ptr_local();
    for (int g = 0; g < kMaxGroups; ++g) {
      p.set(r, at.get());
      if (!(letters(p) && r.consume(u.separator, p))) break;
      at.set(r, p.get());
      groups.push_back(p.get());
    }
    uint32_t last_end = 0;
    for (auto k = groups.size(); k > 0 && last_end == 0; --k) {
      at.set(r, groups[k - 1]);
      if (!letters(at)) continue;
      // Apostrophes at the run's end are not the abbreviation's. A run of
      // them alone is no last run: the closing quote after a period
      // ('Ph.D.') gives the group before it back, as a blank would.
      for (int n = 0; n < kMaxAbbreviationRun && r.scan(at, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.apostrophe) &&
                      r.over_token() && r.keep_scan(at) && at.get() != start.get();
           ++n) {
      }
      if (k > 1 && at.get() == groups[k - 1]) continue;
      last_end = at.get();
    }
    if (last_end != 0) {
      end.set(r, last_end);
      ext_end.set(r, end.get());
      p.set(r, end.get());
      if (r.consume(u.separator, p)) ext_end.set(r, p.get());
    }
    // A power sign against the letters that ends the word (5 m\xb2, 2 km\xb3):
    // a unit with its sign is a key of its own (the square meter). With
    // no such key the letters are read alone and the sign by its name
    // after them; left out, a unit before its sign was never read as one.
    if (r.same(ext_end, end) && (next_is(r, u, end, u.squared) || next_is(r, u, end, u.cubed)) &&
        past_one(r, u, end, power_end) && !r.call(u.end_of_word, power_end))
      power_end.set(r, 0u);
    if (r.call(u.enclitic, start, end, encl_start, encl_end)) {
      r.call(u.lowercase, end, encl_end);
      p.set(r, end.get());
      if (r.scan(p, u.inp, rvm::leftwards) && r.text(u.separator) && r.keep_scan(p)) end.set(r, p.get());
    }
  }
  bool read = false;
  if (power_end.get() != 0 && r.call(u.abbr, start, power_end, power_end)) {
    end.set(r, power_end.get());
    read = true;
  } else if (!r.call(u.end_of_word, ext_end) && power_end.get() == 0) {
    return false;
  }
  if (!read) read = r.call(u.user, start, end);
  if (!read && ext_end.get() != end.get()) {
    if (r.call(u.user, start, ext_end)) {
      end.set(r, ext_end.get());
      read = true;
    } else if (u.rejected.get(r) == 1) {
      const rvm::PtrVar p = r.ptr_local();
      p.set(r, ext_end.get());
      if (r.scan(p, u.inp, rvm::leftwards) && r.over_token() && r.keep_scan(p)) end.set(r, p.get());
    }
  }
  if (!read && !r.call(u.abbr, start, end, ext_end)) return false;
  if (!r.call(u.trailing_period, start, end, encl_end) && encl_end.get() != u.nil.get(r)) end.set(r, encl_end.get());
  // A period that does not end the sentence and that the trailing-period
  // rule left is the abbreviation's own (Dr. Smith, Elm St. near): once
  // the abbreviation's kind is reset it would be read as a sentence end.
  // Only its character goes; the positions around it stay for the readers
  // that hold them. The first point of an ellipsis stays (etc...).
  if (period_is_words_own(r, u, end, at)) r.erase(u.inp, end, at);
  u.reading.set(r, u.read_as_abbr.get(r));
  return true;
}

#define ABBR_USES(X)             \
  X(Short, language, "language") \
  X(Short, english, "english")   \
  X(Rule, eng, "eng_abbr")
RVM_USES(AbbrUses, ABBR_USES);

bool abbr(rvm::Rule& r, const AbbrUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::PtrVar ext_end) {
  if (u.language.get(r) != u.english.get(r)) return true;
  return r.call(u.eng, start, end, ext_end);
}

// ---------------------------------------------------------------------------
// The program's abbreviation dictionary: the shared reader (eng_abbr.h)
// bound against this program's action list.

#define ENG_ABBR_USES(X)                                                          \
  ENG_ABBR_COMMON_USES(X)                                                         \
  X(Set, numbered_parts, "numbered_parts")                                        \
  X(Set, ruler_names, "ruler_names")                                              \
  X(Set, street_names, "street_names_before_drive")                               \
  X(Set, street_directions, "directions_after_street")  \
  X(Text, title_before, "abbr.doctor.before")                                     \
  X(Value, punct, "inp.character_type=punct")                                     \
  X(Ptr, input_end, "input_end")                                                  \
  ABBREVIATION_ONE_READING(ENG_ABBR_ONE_USE, X)                                   \
  ABBREVIATION_TWO_READINGS(ENG_ABBR_TWO_USE, X)
RVM_USES(EngAbbrUses, ENG_ABBR_USES);

bool eng_abbr(rvm::Rule& r, const EngAbbrUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::PtrVar ext_end) {
  const abbr_reader::Entry entries[] = {ENG_ABBR_ENTRIES(u, ABBREVIATION_ONE_READING, ABBREVIATION_TWO_READINGS)};
  return abbr_reader::read(r, u, entries, start, end, ext_end);
}

// ---------------------------------------------------------------------------
// Context tests.

// What follows the hour of a clock time: its minutes' colon, its meridiem.
constexpr char kTimeMarks[] =
    "abbr.time_colon abbr.time_am abbr.time_pm abbr.time_AM abbr.time_PM abbr.time_a.m abbr.time_p.m";

// The endings of a number written as an ordinal (Tues 5th March, 57th St).
constexpr char kOrdinalEndings[] = "abbr.direction.st abbr.direction.nd abbr.direction.rd abbr.direction.th";

constexpr char kWeekdayNames[] =
    "abbr.monday abbr.tuesday abbr.wednesday abbr.thursday abbr.friday abbr.saturday abbr.sunday";

#define DAY_USES(X)                               \
  X(Texts, weekdays, kWeekdayNames)               \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Value, letter, "inp.character_type=letter")   \
  X(Value, digit, "inp.character_type=digit")     \
  X(Value, apostrophe, "inp.name='")              \
  X(Ptr, sent_start, "sentence_origin")                \
  X(Text, period_mark, "abbr.day_period")                \
  X(Text, period_on, "abbr.day_period_on")          \
  X(Text, gap, "abbr.gap")                        \
  X(Text, comma, "abbr.state_comma")              \
  X(Text, hyphen, "abbr.hyphen")                  \
  X(Text, range_word, "abbr.day_range_word")      \
  X(Texts, time_marks, kTimeMarks)                \
  X(Texts, ordinal_endings, kOrdinalEndings)      \
  X(Set, days_from, "day_range_from")             \
  X(Set, days_to, "day_range_to")                 \
  X(Set, before_day, "day_confirm_before")        \
  X(Set, after_day, "day_confirm_after")          \
  X(Set, after_time, "day_after_time")            \
  X(Rule, end_of_sentence, "end_of_sentence")     \
  X(Rule, previous, "find_previous_word")         \
  X(Rule, date, "convert_eng_date")
RVM_USES(DayUses, DAY_USES);

// Whether start is at the sentence's first word: the word point at or
// left of it is the sentence's start.
bool at_first_word(rvm::Rule& r, int32_t word, const rvm::use::Ptr& sent_start, const rvm::PtrVar& start) {
  const uint32_t w = r.context(start.get(), word, rvm::leftwards);
  return w != 0 && w == sent_start.get(r);
}

// Whether the range's word a hyphen became stands right before start, after
// a day's or a month's name as the abbreviation before was read (Mon to
// Sat, February to Mar): the name at start ends their range.
template <class U>
bool after_range_word(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), s0 = r.ptr_local(), e0 = r.ptr_local();
  return r.call(u.previous, s, e, start) && r.scan(s, u.inp, rvm::rightwards) && r.text(u.range_word) &&
         r.at(e) && r.call(u.previous, s0, e0, s) && r.in_set(u.days_from, u.inp, s0, e0);
}

// Whether a day's name, as the abbreviation before was read, and a hyphen
// stand right before start, or the range's word the hyphen became (Mon to
// Sat): the day at start ends their range (Mon-Sat, Sat-Sun).
bool closes_a_range_of_days(rvm::Rule& r, const DayUses& u, const rvm::PtrVar& start) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  if (!r.call(u.previous, s, e, start)) return false;
  if (r.scan(s, u.inp, rvm::rightwards) && r.text(u.range_word) && r.at(e)) return after_range_word(r, u, start);
  const rvm::PtrVar h = r.ptr_local(start.get());
  if (!(r.scan(h, u.inp, rvm::leftwards) && r.text(u.hyphen) && r.keep_scan(h))) return false;
  if (!r.same(e, h)) return false;
  for (const rvm::use::Text& name : u.weekdays)
    if (r.scan(s, u.inp, rvm::rightwards) && r.text(name) && r.at(e)) return true;
  return false;
}

// Whether a hyphen and a day's or a month's name or abbreviation follow
// end, blanks allowed around it: the name opens a range (Mon-Fri at the
// text's start, Jun-Jul).
template <class U>
bool opens_a_range_of_days(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local(end.get()), q = r.ptr_local();
  for (int n = 0; n < kMaxAbbreviationRun && r.consume(u.gap, p); ++n) {
  }
  if (!r.consume(u.hyphen, p)) return false;
  for (int n = 0; n < kMaxAbbreviationRun && r.consume(u.gap, p); ++n) {
  }
  q.set(r, p.get());
  int letters = 0;
  while (letters < kMaxAbbreviationRun && next_on(r, u.inp, q, u.letter) && r.over_token() && r.keep_scan(q))
    ++letters;
  return letters > 0 && r.in_set(u.days_to, u.inp, p, q);
}

bool is_day_of_week_abbr(rvm::Rule& r, const DayUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::PtrVar date_end,
                         rvm::ShortVar day) {
  if (day.get() >= 3 && !at_first_word(r, u.word, u.sent_start, start)) return true;
  // Sat and Sun, words too, are days where they close a range of days, and
  // any day that opens one.
  if (closes_a_range_of_days(r, u, start) || opens_a_range_of_days(r, u, end)) return true;
  // After a clock time as its reader wrote it (from 06:00 Sat, 10am Sun):
  // the day of that time.
  {
    const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
    if (r.call(u.previous, s, e, start) && r.in_set(u.after_time, u.inp, s, e)) return true;
  }
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  if (r.consume(u.period_mark, p) && !(r.scan(p, u.inp, rvm::rightwards) && r.text(u.period_on))) {
    if (!r.call(u.end_of_sentence, end)) return true;
    const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
    return day.get() == 1 && r.call(u.previous, s, e, start) && r.in_set(u.before_day, u.inp, s, e);
  }
  p.set(r, end.get());
  // A comma may part the day from its date or time (Tue, 5 Jan; Sat, 10am).
  r.consume(u.comma, p);
  if (r.consume(u.gap, p)) {
    const uint32_t after_gap = p.get();
    // Past a day number (Mon. 12 June, Mon. 12-June) first, then without.
    // A day of one digit is as good as one of two (Sat 9 Jan): taking only
    // two left the first nine days of a month with the word (sat). The
    // number may carry its ordinal ending (Tues 5th March).
    for (int form = 0; form < 2; ++form) {
      p.set(r, after_gap);
      if (form == 0) {
        if (!(next_on(r, u.inp, p, u.digit) && r.scan(p, u.inp, rvm::rightwards) && r.over_token() &&
              r.keep_scan(p)))
          continue;
        if (next_on(r, u.inp, p, u.digit) && r.scan(p, u.inp, rvm::rightwards) && r.over_token()) r.keep_scan(p);
        for (const rvm::use::Text& ending : u.ordinal_endings)
          if (r.scan(p, u.inp, rvm::rightwards) && r.text(ending) && r.keep_scan(p)) break;
        if (!(r.consume(u.gap, p) || r.consume(u.hyphen, p))) continue;
      }
      std::vector<uint32_t> ends;
      const rvm::PtrVar q = r.ptr_local();
      q.set(r, p.get());
      while (static_cast<int>(ends.size()) < kMaxAbbreviationRun && next_on(r, u.inp, q, u.letter) && !r.is(u.apostrophe) &&
             r.over_token() && r.keep_scan(q))
        ends.push_back(q.get());
      for (auto k = ends.size(); k > 0; --k) {
        q.set(r, ends[k - 1]);
        if (r.in_set(u.after_day, u.inp, p, q)) return true;
      }
    }
    // Before a clock time (Sat 10am-2pm, Sun 10:30): the day of that time.
    p.set(r, after_gap);
    int digits = 0;
    for (; digits < 3 && next_on(r, u.inp, p, u.digit) && r.over_token() && r.keep_scan(p); ++digits) {
    }
    if (digits == 1 || digits == 2) {
      r.consume(u.gap, p);
      for (const rvm::use::Text& mark : u.time_marks)
        if (r.scan(p, u.inp, rvm::rightwards) && r.text(mark)) return true;
    }
    p.set(r, after_gap);
    return r.call(u.date, p, date_end);
  }
  return false;
}

#define MONTH_USES(X)                    \
  X(Stream, inp, "inp")                  \
  X(Stream, word, "word")                \
  X(Value, letter, "inp.character_type=letter") \
  X(Ptr, sent_start, "sentence_origin")       \
  X(Text, before, "abbr.month_before")   \
  X(Text, gap, "abbr.gap")               \
  X(Text, hyphen, "abbr.hyphen")         \
  X(Text, range_word, "abbr.day_range_word") \
  X(Set, days_from, "day_range_from")    \
  X(Set, days_to, "day_range_to")        \
  X(Rule, previous, "find_previous_word") \
  X(Rule, ambiguous, "ambig_abbr")
RVM_USES(MonthUses, MONTH_USES);

// A month that is a word too (Mar, Jun, Jul) is the month where it opens
// or closes a range of months (Feb-Mar, Jun-Jul: June to July), as a day is.
bool is_month_abbr(rvm::Rule& r, const MonthUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar month) {
  if (month.get() == 3 && !at_first_word(r, u.word, u.sent_start, start)) return true;
  if (r.scan(start, u.inp, rvm::leftwards) && r.text(u.before)) return true;
  if (after_range_word(r, u, start) || opens_a_range_of_days(r, u, end)) return true;
  return !r.call(u.ambiguous, end);
}

#define SINGULAR_USES(X)                   \
  X(Stream, inp, "inp")                    \
  X(Short, token_kind, "token_kind")       \
  X(Short, prev_token_kind, "prev_token_kind") \
  X(Short, number_kind, "tk_number")       \
  X(Short, slash_kind, "ptk_slash")        \
  X(Short, sg_number, "sg_number")         \
  X(Text, hyphen, "abbr.hyphen")           \
  X(Text, a, "abbr.sg.a")                  \
  X(Text, n, "abbr.sg.n")                  \
  X(Text, one, "abbr.sg.one")              \
  X(Text, per, "abbr.sg.per")              \
  X(Text, each_word, "abbr.sg.each")            \
  X(Text, minute, "abbr.sg.minute")             \
  X(Set, cancels, "singular_cancelled_before")  \
  X(Set, number_words, "singular_cancelled_numbers") \
  X(Set, unit_makers, "words_before_unit")      \
  X(Text, and_word, "abbr.sg.and")              \
  X(Set, cardinal_words, "cardinal_words")      \
  X(Text, temperature_point, "abbr.temperature.point") \
  X(Rule, previous, "find_previous_word")
RVM_USES(SingularUses, SINGULAR_USES);

// The one before the unit ends a larger number the reader wrote out
// (twenty one, one hundred and one, one point one): the amount is more
// than one.
bool one_ends_larger_number(rvm::Rule& r, const SingularUses& u, const rvm::PtrVar& one_start) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  if (!r.call(u.previous, s, e, one_start)) return false;
  if (r.in_set(u.number_words, u.inp, s, e)) return true;
  if (!(r.scan(s, u.inp, rvm::rightwards) && r.text(u.and_word) && r.at(e))) return false;
  const rvm::PtrVar s2 = r.ptr_local(), e2 = r.ptr_local();
  return r.call(u.previous, s2, e2, s) && r.in_set(u.number_words, u.inp, s2, e2);
}

bool is_sg_abbr(rvm::Rule& r, const SingularUses& u, rvm::PtrVar start) {
  const int16_t number_kind = u.number_kind.get(r);
  if (u.token_kind.get(r) == number_kind || u.prev_token_kind.get(r) == number_kind) {
    // After a or an before its number the amount qualifies the word after
    // it (a 6mm hole, a 5 kg bag): one unit, as a hyphen would write it.
    // Written against its number (6mm) the digits are no words yet.
    const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), at = r.ptr_local();
    auto article = [&](const rvm::PtrVar& ws, const rvm::PtrVar& we) {
      return r.scan(ws, u.inp, rvm::rightwards) && r.text(u.a) && (r.at(we) || (r.text(u.n) && r.at(we)));
    };
    if ((enus61::abbr_reader::word_before_number(r, u, start, s, e, at) || r.call(u.previous, s, e, start)) &&
        article(s, e))
      return true;
    // The seconds of a split whose minutes a or an made one unit (a 2m 30s
    // wait: a two minute thirty second wait) are one unit as well.
    if (r.scan(s, u.inp, rvm::rightwards) && r.text(u.minute) && r.at(e)) {
      const rvm::PtrVar s2 = r.ptr_local(), e2 = r.ptr_local();
      if (enus61::abbr_reader::word_before_number(r, u, s, s2, e2, at) && article(s2, e2)) return true;
    }
  }
  if (u.token_kind.get(r) == u.number_kind.get(r)) return u.sg_number.get(r) != 0;
  if (u.prev_token_kind.get(r) == u.slash_kind.get(r)) return true;
  if (r.scan(start, u.inp, rvm::leftwards) && r.text(u.hyphen)) return true;  // a 5-lb bag
  const rvm::PtrVar s0 = r.ptr_local(), e0 = r.ptr_local();
  if (!r.call(u.previous, s0, e0, start)) return false;
  // The word that makes a unit of the letters after it (per sq m: per
  // square metre) is part of the unit: the word before it counts.
  const bool made = r.in_set(u.unit_makers, u.inp, s0, e0);
  if (made) {
    const rvm::PtrVar maker = r.ptr_local(s0.get());
    if (!r.call(u.previous, s0, e0, maker)) return false;
  }
  auto exactly = [&](const rvm::use::Text& t, const rvm::use::Text* then) {
    if (!(r.scan(s0, u.inp, rvm::rightwards) && r.text(t))) return false;
    if (r.at(e0)) return true;
    return then != nullptr && r.text(*then) && r.at(e0);
  };
  if (exactly(u.a, &u.n)) return true;
  if (exactly(u.one, nullptr)) return !one_ends_larger_number(r, u, s0);
  if (exactly(u.per, nullptr) || exactly(u.each_word, nullptr)) {
    // An area or a volume is priced one at a time whatever the amount
    // before per (five dollars per square foot), as a plain unit is.
    if (made) return true;
    const rvm::PtrVar s1 = r.ptr_local(), e1 = r.ptr_local();
    return !(r.call(u.previous, s1, e1, s0) && r.in_set(u.cancels, u.inp, s1, e1));
  }
  return false;
}

#define PLURAL_USES(X)            \
  X(Text, ending, "abbr.plural")  \
  X(Rule, singular, "is_sg_abbr")
RVM_USES(PluralUses, PLURAL_USES);

bool add_eng_plural(rvm::Rule& r, const PluralUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (r.call(u.singular, start)) return true;
  r.insert_before(u.ending, end);
  return true;
}

#define MEASURE_USES(X)                     \
  X(Short, slash_use, "slash_use")          \
  X(Short, measure, "slash_use_measure")    \
  X(Rule, slash, "slash")
RVM_USES(MeasureUses, MEASURE_USES);

bool is_measure_abbr(rvm::Rule& r, const MeasureUses& u, rvm::PtrVar at, rvm::PtrVar after) {
  const rvm::PtrVar out = r.ptr_local();
  out.set(r, at.get());
  if (!(r.call(u.slash, at, out) && u.slash_use.get(r) == u.measure.get(r))) return false;
  after.set(r, out.get());
  return true;
}

#define TITLE_USES(X)                    \
  X(Stream, inp, "inp")                  \
  X(Value, upper, "inp.letcase=upper")   \
  X(Short, abbr_kind, "abbr_kind")       \
  X(Short, title_abbr, "title_abbr")     \
  X(Text, gap, "abbr.gap")
RVM_USES(TitleUses, TITLE_USES);

bool is_title_abbr(rvm::Rule& r, const TitleUses& u, rvm::PtrVar end) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  if (pass_all(r, u.gap, p) == 0 || !next_on(r, u.inp, p, u.upper)) return false;
  u.abbr_kind.set(r, u.title_abbr.get(r));
  return true;
}

#define DIRECTION_USES(X)                    \
  X(Stream, inp, "inp")                      \
  X(Stream, word, "word")                    \
  X(Stream, char_count, "char_count")        \
  X(Value, digit, "inp.character_type=digit") \
  X(Value, upper, "inp.letcase=upper")       \
  X(Texts, endings, kOrdinalEndings)         \
  X(Set, openers, "sentence_openers")        \
  X(Set, before, "direction_confirm_before") \
  X(Set, after, "direction_confirm_after")   \
  X(Rule, next_token, "find_next_token")     \
  X(Rule, next_word, "find_next_word")       \
  X(Rule, previous, "find_prev_word_optional_comma")
RVM_USES(DirectionUses, DIRECTION_USES);

bool is_direction_abbr(rvm::Rule& r, const DirectionUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::PtrVar from) {
  // The abbreviation's input token must not already begin a word.
  const uint32_t c = r.context(start.get(), u.char_count, rvm::leftwards);
  if (c != 0 && r.on_stream(c, u.word) && r.next_token(c, u.word) != 0) return false;
  const rvm::PtrVar ns = r.ptr_local(), ne = r.ptr_local(), p = r.ptr_local();
  bool ask_before = true;
  if (r.call(u.next_token, from, ns, ne)) {
    p.set(r, ns.get());
    int digits = 0;
    if (r.scan(p, u.inp, rvm::rightwards))
      while (digits < kMaxAbbreviationRun && r.token_next(u.inp) && r.is(u.digit) && r.over_token()) ++digits;
    if (digits > 0 && r.keep_scan(p)) {
      for (const rvm::use::Text& t : u.endings.member)
        if (r.scan(p, u.inp, rvm::rightwards) && r.text(t)) return true;  // NE 5th Street
    }
    const rvm::PtrVar w1 = r.ptr_local(), w2 = r.ptr_local();
    if (from.get() == end.get() && r.call(u.next_word, ne, w1, w2) && r.in_set(u.after, u.inp, w1, w2)) return true;
    // The street or wind word may follow the quarter itself (NE Street, NE winds): the token after the
    // quarter confirms it as the word after a street's name does.
    if (from.get() == end.get() && r.call(u.next_word, from, w1, w2) && r.in_set(u.after, u.inp, w1, w2)) return true;
    if (next_on(r, u.inp, ns, u.upper) && !r.in_set(u.openers, u.inp, ns, ne)) return false;
  }
  const rvm::PtrVar p1 = r.ptr_local(), p2 = r.ptr_local();
  return ask_before && r.call(u.previous, p1, p2, start) && r.in_set(u.before, u.inp, p1, p2);
}

#define COMMA_SYNC_USES(X)                   \
  X(Stream, word, "word")                    \
  X(Stream, phrase, "inton_phr")             \
  X(Short, prediction, "phrase_prediction")  \
  X(Short, switch_off, "switch_off")         \
  X(Ptr, prev_word_end, "prev_word_end")     \
  X(Ptr, chart_start, "rvm_begin")
RVM_USES(CommaSyncUses, COMMA_SYNC_USES);

// The boundary a comma left before a state name (Springfield, IL) goes:
// city and state are one phrase.
bool delete_comma_sync(rvm::Rule& r, const CommaSyncUses& u, rvm::PtrVar at) {
  if (u.prediction.get(r) == u.switch_off.get(r)) return false;
  const uint32_t w = r.context(at.get(), u.word, rvm::leftwards);
  u.prev_word_end.set(r, w);
  if (w == 0 || !r.on_stream(w, u.phrase)) return true;
  const uint32_t left = r.step(w, u.phrase, rvm::leftwards);
  const bool point_next = left != 0 && rvm::is_mark(left);
  const bool token_ends_here = left != 0 && !rvm::is_mark(left);
  if (point_next || (!token_ends_here && w != u.chart_start.get(r))) r.remove_mark(u.phrase, w);
  return true;
}

// ---------------------------------------------------------------------------
// States, cities and zip codes.

#define STATE_USES(X)                       \
  X(Stream, inp, "inp")                     \
  X(Short, abbr_kind, "abbr_kind")          \
  X(Short, state_abbr, "state_abbr")        \
  X(Text, gap, "abbr.gap")                  \
  X(Text, comma, "abbr.state_comma")        \
  X(Rule, zip, "process_zip_code")          \
  X(Rule, city, "find_preceding_city_name")
RVM_USES(StateUses, STATE_USES);

bool is_state_abbr(rvm::Rule& r, const StateUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::PtrVar zip_end,
                   rvm::ShortVar state) {
  const rvm::PtrVar p = r.ptr_local(), z = r.ptr_local();
  p.set(r, start.get());
  int gaps = 0;
  while (gaps < kMaxAbbreviationRun && r.scan(p, u.inp, rvm::leftwards) && r.text(u.gap) && r.keep_scan(p)) ++gaps;
  z.set(r, zip_end.get());
  if (gaps > 0 && r.scan(p, u.inp, rvm::leftwards) && r.text(u.comma) && r.call(u.zip, end, z)) {
    zip_end.set(r, z.get());
  } else if (!(state.get() >= 1 && r.call(u.city, start, end, state))) {
    return false;
  }
  u.abbr_kind.set(r, u.state_abbr.get(r));
  return true;
}

// The city sets by state number; 0 where the state has none.
constexpr int kCitySetOfState[36] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                     18, 19, 20, 21, 22, 0,  23, 24, 25, 26, 27, 28, 29, 30, 31, 4,  9,  32};

constexpr char kCitySets[] =
    "cities_1 cities_2 cities_3 cities_4 cities_5 cities_6 cities_7 cities_8 cities_9 cities_10 cities_11 "
    "cities_12 cities_13 cities_14 cities_15 cities_16 cities_17 cities_18 cities_19 cities_20 cities_21 "
    "cities_22 cities_23 cities_24 cities_25 cities_26 cities_27 cities_28 cities_29 cities_30 cities_31 "
    "cities_32";
constexpr char kCityEndings[] = "city.ending.ford city.ending.field city.ending.burg city.ending.ville city.ending.town";

#define CITY_USES(X)                              \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Value, punct, "inp.character_type=punct")     \
  X(Value, lower, "inp.letcase=lower")            \
  X(Value, upper, "inp.letcase=upper")            \
  X(Ptr, input_end, "input_end")                  \
  X(Text, comma, "abbr.state_comma")              \
  X(Text, burgh, "city.ending.h")                 \
  X(Set, anywhere, "cities_any_state")            \
  X(Set, s1, "cities_1") X(Set, s2, "cities_2") X(Set, s3, "cities_3") X(Set, s4, "cities_4")     \
  X(Set, s5, "cities_5") X(Set, s6, "cities_6") X(Set, s7, "cities_7") X(Set, s8, "cities_8")     \
  X(Set, s9, "cities_9") X(Set, s10, "cities_10") X(Set, s11, "cities_11") X(Set, s12, "cities_12") \
  X(Set, s13, "cities_13") X(Set, s14, "cities_14") X(Set, s15, "cities_15") X(Set, s16, "cities_16") \
  X(Set, s17, "cities_17") X(Set, s18, "cities_18") X(Set, s19, "cities_19") X(Set, s20, "cities_20") \
  X(Set, s21, "cities_21") X(Set, s22, "cities_22") X(Set, s23, "cities_23") X(Set, s24, "cities_24") \
  X(Set, s25, "cities_25") X(Set, s26, "cities_26") X(Set, s27, "cities_27") X(Set, s28, "cities_28") \
  X(Set, s29, "cities_29") X(Set, s30, "cities_30") X(Set, s31, "cities_31") X(Set, s32, "cities_32") \
  X(Texts, endings, kCityEndings)                 \
  X(Rule, previous, "find_prev_word_optional_comma")
RVM_USES(CityUses, CITY_USES);

bool find_preceding_city_name(rvm::Rule& r, const CityUses& u, rvm::PtrVar start, rvm::PtrVar end,
                              rvm::ShortVar state) {
  const rvm::PtrVar p = r.ptr_local();
  if (!(next_on(r, u.inp, end, u.punct) || (r.scan(end, u.inp, rvm::rightwards) && r.at(u.input_end)))) return false;
  if (r.scan(end, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.lower) && r.scan(end, u.inp, rvm::rightwards) &&
      r.text(u.comma))
    return false;
  const rvm::PtrVar c1 = r.ptr_local(), c2 = r.ptr_local();
  if (!r.call(u.previous, c1, c2, start)) return false;
  // Capitalised, not in capitals. A word read before has been lower-cased
  // by its reader, so its case no longer tells: a word of small letters
  // passes, and the sets are written in small letters.
  if (next_on(r, u.inp, c1, u.upper) && !(r.over_token() && r.token_next(u.inp) && r.is(u.lower))) return false;
  if (!next_on(r, u.inp, c1, u.upper) && !next_on(r, u.inp, c1, u.lower)) return false;
  const rvm::use::Set* sets[] = {&u.s1,  &u.s2,  &u.s3,  &u.s4,  &u.s5,  &u.s6,  &u.s7,  &u.s8,
                                 &u.s9,  &u.s10, &u.s11, &u.s12, &u.s13, &u.s14, &u.s15, &u.s16,
                                 &u.s17, &u.s18, &u.s19, &u.s20, &u.s21, &u.s22, &u.s23, &u.s24,
                                 &u.s25, &u.s26, &u.s27, &u.s28, &u.s29, &u.s30, &u.s31, &u.s32};
  const int n = state.get();
  const int set = n >= 0 && n < 36 ? kCitySetOfState[n] : 0;
  if (set > 0 && r.in_set(*sets[set - 1], u.inp, c1, c2)) return true;
  if (n == 4 || n == 9 || n == 10 || n == 28) return false;  // their abbreviations are words too
  if (r.in_set(u.anywhere, u.inp, c1, c2)) return true;
  // A word shaped like a city name: longer than one of the endings.
  for (int k = 0; k < static_cast<int>(u.endings.member.size()); ++k) {
    for (int with_h = 1; with_h >= 0; --with_h) {
      if (with_h == 1 && k != 2) continue;  // only -burg takes an h
      p.set(r, c2.get());
      if (with_h == 1 && !(r.scan(p, u.inp, rvm::leftwards) && r.text(u.burgh) && r.keep_scan(p))) continue;
      if (!(r.scan(p, u.inp, rvm::leftwards) && r.text(u.endings.member[k]) && r.keep_scan(p))) continue;
      if (!r.on_stream(p.get(), u.word) && p.get() != c1.get()) return true;
    }
  }
  return false;
}

#define NOT_INITIALS_USES(X)                        \
  X(Stream, inp, "inp")                             \
  X(Value, letter, "inp.character_type=letter")     \
  X(Short, abbr_kind, "abbr_kind")                  \
  X(Short, state_abbr, "state_abbr")                \
  X(Text, after_letter, "abbr.state_then_letter")   \
  X(Text, before, "abbr.state_before")              \
  X(Text, after, "abbr.state_after")                \
  X(Text, after_paren, "abbr.state_after_paren")    \
  X(Rule, end_of_sentence, "end_of_sentence")
RVM_USES(NotInitialsUses, NOT_INITIALS_USES);

bool state_abbr_not_initials(rvm::Rule& r, const NotInitialsUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  bool state = r.consume(u.after_letter, p) && next_on(r, u.inp, p, u.letter);
  if (!state && r.scan(start, u.inp, rvm::leftwards) && r.text(u.before)) {
    state = (r.scan(end, u.inp, rvm::rightwards) && r.text(u.after)) ||
            (r.scan(end, u.inp, rvm::rightwards) && r.text(u.after_paren)) || r.call(u.end_of_sentence, end);
  }
  if (!state) return false;
  u.abbr_kind.set(r, u.state_abbr.get(r));
  return true;
}

#define ZIP_USES(X)                               \
  X(Stream, inp, "inp")                           \
  X(Value, digit, "inp.character_type=digit")     \
  X(Short, string_kind, "digit_string_kind")      \
  X(Short, zip_kind, "zip_code_kind")             \
  X(Short, pause, "pause_25")                     \
  X(Text, before, "abbr.zip_before")              \
  X(Text, extension, "abbr.zip_extension")        \
  X(Rule, next_token, "find_next_token")          \
  X(Rule, end_of_word, "end_of_word")             \
  X(Rule, single_chars, "single_chars")           \
  X(Rule, pause_rule, "insert_non_phrase_pause")
RVM_USES(ZipUses, ZIP_USES);

// Five digits, and four more after a hyphen, read digit by digit after a
// short pause: 62704, 62704-1234.
bool process_zip_code(rvm::Rule& r, const ZipUses& u, rvm::PtrVar end, rvm::PtrVar zip_end) {
  const rvm::PtrVar from = r.ptr_local(), t1 = r.ptr_local(), t2 = r.ptr_local(), p = r.ptr_local();
  from.set(r, end.get());
  r.consume(u.before, from);
  if (!r.call(u.next_token, from, t1, t2)) return false;
  auto digits = [&](int n) {
    if (!r.scan(p, u.inp, rvm::rightwards)) return false;
    for (int k = 0; k < n; ++k)
      if (!(r.token_next(u.inp) && r.is(u.digit) && r.over_token())) return false;
    return r.keep_scan(p);
  };
  p.set(r, t1.get());
  if (!digits(5)) return false;
  const uint32_t five = p.get();
  const rvm::PtrVar z = r.ptr_local();
  if (r.consume(u.extension, p) && digits(4) && r.call(u.end_of_word, p)) {
    z.set(r, p.get());
  } else {
    p.set(r, five);
    if (!r.call(u.end_of_word, p)) return false;
    z.set(r, five);
  }
  u.string_kind.set(r, u.zip_kind.get(r));
  r.call(u.single_chars, t1, z);
  const rvm::ShortVar pause = r.short_local(u.pause.get(r));
  r.call(u.pause_rule, t1, pause);
  zip_end.set(r, z.get());
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(abbreviation, 16);
RVM_SHARED(abbr);
RVM_SHARED_LOCALS(eng_abbr, 29);
RVM_SHARED_LOCALS(is_day_of_week_abbr, 12);
RVM_SHARED(is_month_abbr);
RVM_SHARED_LOCALS(is_sg_abbr, 16);
RVM_SHARED(add_eng_plural);
RVM_SHARED(is_measure_abbr);
RVM_SHARED(is_title_abbr);
RVM_SHARED_LOCALS(is_direction_abbr, 12);
RVM_SHARED(delete_comma_sync);
RVM_SHARED(is_state_abbr);
RVM_SHARED(find_preceding_city_name);
RVM_SHARED(state_abbr_not_initials);
RVM_SHARED(process_zip_code);

}  // namespace enus61
