// A hyphen between two numbers read as a range (1990-1995: bis), and a
// slash after a unit of measure read as "pro" (km/h). The rules only
// decide: they leave the reading in hyphen_between_numbers and
// slash_before_measure, which the character names consult when they name
// the hyphen or the slash.
#include <cstdint>

#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/dede61/numbers/digits.h"
#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/text/chars.h"

namespace dede61::numbers {
namespace {

using rvm::PtrVar;
using text::InputChars;

#define HYPHEN_BETWEEN_USES(X)                             \
  X(Stream, inp, "inp")                                    \
  X(Value, digit, "inp.character_type=digit")              \
  X(Value, zero, "inp.name=0")                             \
  X(Value, letter, "inp.character_type=letter")            \
  X(Text, blank, "money.blank")                            \
  X(Text, hyphen_name, "ranges.hyphen_name")               \
  X(Ptr, sentinel, "input_sentinel")                       \
  X(Short, language, "current_language")                   \
  X(Short, german, "german_language")                      \
  X(Short, ordinal_form, "ordinal_form")                   \
  X(Short, count, "number_digit_count")                    \
  X(Short, range, "hyphen_between_numbers")                \
  X(Text, hyphen, "ranges.hyphen")                         \
  X(Text, separator, "ranges.separator")                   \
  X(Rule, end_of_word, "end_of_word")                      \
  X(Rule, lang_hyphen, "lang_hyphen_between_nums")         \
  X(Rule, single_chars, "single_chars")                    \
  EQUATION_STOP_USES(X)
RVM_USES(HyphenBetweenUses, HYPHEN_BETWEEN_USES);

// The default number form, the digits of a year, and the form in which
// the hyphen is named as the minus.
constexpr int16_t kDefaultNumberForm = 8, kYearDigits = 4, kMinusForm = 6;

// The first number, of one digit, opens a dose's scheme over the day
// (1-0-1, 1-1-1-0: morning, noon, evening and night): three or four single
// digits joined by hyphens, with no digit, letter or hyphen against either
// end. Its digits are read one by one, the hyphens unnamed: the later ones
// become blanks here, before their numbers are read.
bool dose_scheme(rvm::Rule& r, const HyphenBetweenUses& u, const InputChars& in, const PtrVar& hyphen_start,
                 const PtrVar& second_start) {
  constexpr int kFewestDoses = 3, kMostDoses = 4;
  if (u.count.get(r) > 1) return false;
  const auto stands_apart = [&](uint32_t c) {
    return c == 0 || (!in.is(c, u.digit) && !in.is(c, u.letter) && !r.token_named(c, u.hyphen));
  };
  // The first number stands as its word by now; a hyphen's name before it
  // is the one this rule read in a longer run (1-2-3-4-5), which no scheme
  // begins within.
  const auto word_left = [&](uint32_t x) {
    for (int n = 0; n < InputChars::kMaxRun && in.before(x) != 0 &&
                    (in.is(in.before(x), u.letter) || in.is(in.before(x), u.digit));
         ++n)
      x = rvm::tok_left(in.before(x));
    return x;
  };
  uint32_t before = word_left(hyphen_start.get());
  if (in.take_left(before, u.blank)) {
    uint32_t name = word_left(before);
    if (in.take(name, u.hyphen_name) && r.only_marks_between(name, before, u.inp.number)) return false;
  }
  uint32_t x = second_start.get();
  int doses = 1;
  do {
    const uint32_t digit = in.after(x);
    if (digit == 0 || !in.is(digit, u.digit)) return false;
    x = rvm::tok_right(digit);
    ++doses;
  } while (doses <= kMostDoses && in.take(x, u.hyphen));
  if (doses < kFewestDoses || doses > kMostDoses || !stands_apart(in.after(x))) return false;
  const PtrVar hyphen = r.ptr_local(rvm::tok_right(in.after(second_start.get()))), past = r.ptr_local();
  for (int n = kFewestDoses - 1; n < doses; ++n) {
    past.set(r, hyphen.get());
    if (!r.consume(u.hyphen, past)) break;
    r.insert(u.separator, hyphen, past);
    hyphen.set(r, rvm::tok_right(in.after(past.get())));
  }
  return true;
}

bool hyphen_between_nums(rvm::Rule& r, const HyphenBetweenUses& u, PtrVar first_start, PtrVar position) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t x = position.get();
  if (!in.take(x, u.hyphen)) return false;
  const uint32_t second = x;
  const int digits = in.take_values(x, u.digit);
  if (digits == 0) return false;
  const PtrVar hyphen_start = r.ptr_local(position.get()), second_start = r.ptr_local(second);
  const PtrVar second_end = r.ptr_local(x);
  bool decided = false;
  if (u.language.get(r) == u.german.get(r)) {
    // A span of years: four digits after the hyphen, after a number read in
    // the default form or of four digits itself. No year begins with a zero
    // (Rechnung 2026-0815 is a number of two parts).
    const bool year_span = u.ordinal_form.get(r) == kDefaultNumberForm || u.count.get(r) == kYearDigits;
    if (year_span && digits == kYearDigits && !in.is(in.after(second), u.zero) && r.call(u.end_of_word, second_end)) {
      u.range.set(r, int16_t{1});
      decided = true;
    }
  }
  if (!decided) r.call(u.lang_hyphen, first_start, hyphen_start, second_start, second_end);
  // No range, and an equals sign later in the stretch: the hyphen written
  // against its numbers is the equation's minus (5-3 = 2), as the spaced
  // one is, where it was named.
  const int16_t form = u.ordinal_form.get(r);
  const bool minus = u.range.get(r) == 0 && lang_common::text::equation_follows(r, u, second_end);
  if (minus) u.ordinal_form.set(r, kMinusForm);
  if (minus || u.range.get(r) != 0 || !dose_scheme(r, u, in, hyphen_start, second_start))
    r.call(u.single_chars, hyphen_start, second_start);
  if (minus) u.ordinal_form.set(r, form);
  u.range.set(r, int16_t{0});
  r.insert_before(u.separator, second_start);
  position.set(r, second_start.get());
  return true;
}

#define LANG_HYPHEN_USES(X)                    \
  X(Short, language, "current_language")       \
  X(Short, german, "german_language")          \
  X(Rule, german_rule, "ger_hyphen_between_nums")
RVM_USES(LangHyphenUses, LANG_HYPHEN_USES);

bool lang_hyphen_between_nums(rvm::Rule& r, const LangHyphenUses& u, PtrVar a, PtrVar b, PtrVar c, PtrVar d) {
  if (u.language.get(r) == u.german.get(r)) r.call(u.german_rule, a, b, c, d);
  return true;
}

#define GER_HYPHEN_USES(X)                                \
  X(Stream, inp, "inp")                                   \
  X(Ptr, sentinel, "input_sentinel")                      \
  X(Short, range, "hyphen_between_numbers")               \
  X(Text, opening_short, "ranges.opening.short")          \
  X(Text, opening_long, "ranges.opening.long")            \
  X(Text, closing, "ranges.closing")                      \
  X(Set, after_words, "ordinal_words")                    \
  X(Set, times_words, "ranges.times_words")               \
  X(Set, units, "measure_units")                          \
  X(Text, euro_sign, "money.sign")                        \
  X(Text, degree_sign, "ranges.degree_sign")              \
  X(Text, thousands, "money.thousands")                   \
  X(Value, digit, "inp.character_type=digit")             \
  X(Value, zero, "inp.name=0")                            \
  X(Value, letter, "inp.character_type=letter")           \
  X(Text, blank, "money.blank")                           \
  X(Set, place_words, "one.place_words")                  \
  X(Set, day_words, "ranges.day_words")                   \
  X(Set, span_words, "ranges.span_words")                 \
  X(Set, reference_units, "ranges.reference_units")       \
  X(Value, open_bracket, "inp.name=(")                    \
  X(Value, close_bracket, "inp.name=)")                   \
  X(Text, phrase_end_mark, "phrase_end_mark")             \
  X(Set, compass_last, "ranges.compass_last")             \
  X(Set, compass_before, "ranges.compass_before")         \
  X(Set, compass_read, "ranges.compass_read")             \
  X(Set, water_last, "ranges.water_last")                 \
  X(Set, water_before, "ranges.water_before")             \
  X(Text, date_separator, "dates.separator")              \
  X(Text, decimal_comma, "dates.decimal_comma")           \
  X(Text, clock_mark, "times.rewrite_mark")               \
  X(Rule, previous_word, "find_previous_word")            \
  X(Rule, next_word, "find_next_word")                    \
  X(Text, speed_unit, "ranges.acceleration.unit")         \
  X(Text, speed_in, "ranges.acceleration.in")             \
  X(Text, zero_word, "ranges.acceleration.zero")          \
  X(Set, account_words, "numbers.account_words")          \
  X(Set, score_joiners, "ranges.score_joiners")           \
  X(Rule, is_number, "is_number")                         \
  X(Text, decimal_word, "one.decimal_comma")              \
  X(Text, percent_sign, "compounds.sign")
RVM_USES(GerHyphenUses, GER_HYPHEN_USES);

// A car's sprint from standstill to a round speed (0-100 km/h, 0-100 in
// 8 s: null auf hundert): a lone zero, a hundreds' number with two zeros,
// then the speed's unit or in and the seconds' number.
bool acceleration(const GerHyphenUses& u, const InputChars& in, const PtrVar& first_start,
                  const PtrVar& hyphen_start, const PtrVar& second_start, const PtrVar& second_end) {
  // The zero stands as its word by now.
  uint32_t x = first_start.get();
  if (!in.take(x, u.zero_word) || x != hyphen_start.get()) return false;
  x = second_start.get();
  if (in.take_values(x, u.digit, 1) != 1 || in.take_values(x, u.zero, 2) != 2 || x != second_end.get())
    return false;
  if (!in.take(x, u.blank)) return false;
  if (uint32_t y = x; in.take(y, u.speed_unit) && !in.next_is(y, u.letter)) return true;
  return in.take(x, u.speed_in) && in.take(x, u.blank) && in.next_is(x, u.digit);
}

// The word from..to is exactly the literal.
bool word_is(const InputChars& in, uint32_t from, uint32_t to, const rvm::use::Text& t) {
  return in.take(from, t) && from == to;
}

// The word start..end names a place in a numbered series, whole or as a
// compound's last part of four letters or more after two or more
// (Check-in-Schalter 112-118, Buslinie 3-5).
bool place_word(rvm::Rule& r, const GerHyphenUses& u, const InputChars& in, const PtrVar& start, const PtrVar& end) {
  if (r.in_set(u.place_words, u.inp.number, start, end)) return true;
  constexpr int kShortestFirst = 2, kShortestLast = 4;
  int length = 0;
  for (uint32_t x = start.get(); x != end.get() && length < InputChars::kMaxRun; ++length) {
    const uint32_t c = in.after(x);
    if (c == 0) return false;
    x = rvm::tok_right(c);
  }
  const PtrVar part = r.ptr_local();
  for (int k = kShortestFirst; k <= length - kShortestLast; ++k) {
    part.set(r, in.right_of(start.get(), k));
    if (r.in_set(u.place_words, u.inp.number, part, end)) return true;
  }
  return false;
}

// The word start..end, found before the first number, is in `last`, and
// the word before it in `before`: the last capital of a wind's direction
// spelled (Wind SW 4-5: ess weh), after another capital or the wind's
// word, whose force's range the numbers are; or a water's value spelled
// (GH 6-8, pH 6,5-7,5: geh hah, peh hah), whose range they are.
bool spelled_before(rvm::Rule& r, const GerHyphenUses& u, const PtrVar& start, const PtrVar& end,
                    const rvm::use::Set& last, const rvm::use::Set& before) {
  if (start.get() == 0 || !r.in_set(last, u.inp.number, start, end)) return false;
  const PtrVar from = r.ptr_local(start.get()), word_start = r.ptr_local(), word_end = r.ptr_local();
  return r.call(u.previous_word, word_start, word_end, from) && r.in_set(before, u.inp.number, word_start, word_end);
}

// The word start..end, before a pair in brackets, ends a value's number
// read as its words by then (Natrium 138 (135-145), Kalium 4,1
// (3,5-5,1)), which a word of its own stands before; after a score's
// joined numbers (3-1 (2-1)) the pair is the half-time score.
bool ends_bare_value(rvm::Rule& r, const GerHyphenUses& u, const InputChars& in, uint32_t start, uint32_t end) {
  constexpr int kMostNumberWords = 12;
  const PtrVar from = r.ptr_local(start), to = r.ptr_local(end), before = r.ptr_local(), before_end = r.ptr_local();
  if (!r.call(u.is_number, from, to)) return false;
  for (int n = 0; n < kMostNumberWords; ++n) {
    if (!r.call(u.previous_word, before, before_end, from)) return false;
    if (!r.call(u.is_number, before, before_end) && !word_is(in, before.get(), before_end.get(), u.decimal_word))
      return !r.in_set(u.score_joiners, u.inp.number, before, before_end);
    from.set(r, before.get());
  }
  return false;
}

// After "von" or "circa" the numbers are a range, and so they are after a
// weekday, whose hours they span (Mo 9-12), and after a
// word that names a place in a numbered series (Seite 1-2, S. 10-12,
// Nr. 3-5: the places from one to the other); so they are before "Euro"
// or a word counted in order. A second number of several digits that
// begins with a zero is no place and no count: the two are the parts of one
// number (Vertrag Nr. 4711-0815).
bool ger_hyphen_between_nums(rvm::Rule& r, const GerHyphenUses& u, PtrVar first_start, PtrVar hyphen_start,
                             PtrVar second_start, PtrVar second_end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t z = second_start.get();
  if (in.next_is(z, u.zero) && in.take_values(z, u.digit) > 1) return true;
  if (acceleration(u, in, first_start, hyphen_start, second_start, second_end)) {
    u.range.set(r, kHyphenAcceleration);
    return true;
  }
  // A day with its period before a date's day and month (1.-2.3.2027,
  // 1.-2.3.): the days from one to the other.
  const uint32_t before_hyphen = in.before(hyphen_start.get());
  if (before_hyphen != 0) {
    uint32_t y = rvm::tok_left(before_hyphen), w = second_end.get();
    if (in.take(y, u.date_separator) && y == hyphen_start.get() && in.take(w, u.date_separator) &&
        in.next_is(w, u.digit)) {
      u.range.set(r, int16_t{1});
      return true;
    }
  }
  const PtrVar start = r.ptr_local(), end = r.ptr_local();
  // After an account's or a contract's number the hyphen joins its parts
  // (Vertragsnr. 12-345678), no places from one to the other.
  if (r.call(u.previous_word, start, end, first_start) && r.in_set(u.account_words, u.inp.number, start, end))
    return true;
  if (r.call(u.previous_word, start, end, first_start) &&
      (word_is(in, start.get(), end.get(), u.opening_short) || word_is(in, start.get(), end.get(), u.opening_long) ||
       place_word(r, u, in, start, end) || r.in_set(u.day_words, u.inp.number, start, end) ||
       r.in_set(u.span_words, u.inp.number, start, end))) {
    u.range.set(r, int16_t{1});
    return true;
  }
  // A direction read as its word is one whatever stands before it (a
  // forecast's line that opens with it: NW 5-6).
  if (spelled_before(r, u, start, end, u.compass_last, u.compass_before) ||
      (start.get() != 0 && r.in_set(u.compass_read, u.inp.number, start, end)) ||
      spelled_before(r, u, start, end, u.water_last, u.water_before)) {
    u.range.set(r, int16_t{1});
    return true;
  }
  // The second number ends past its groups of thousands (55.000-65.000
  // Euro), which the digits before the hyphen's reader stopped at.
  uint32_t x = second_end.get();
  for (int groups = 0; groups < InputChars::kMaxRun; ++groups) {
    uint32_t y = x;
    if (!in.take(y, u.thousands)) break;
    const int digits = in.take_values(y, u.digit, 3);
    if (digits != 3 || in.next_is(y, u.digit)) break;
    x = y;
  }
  // And past its decimals (4,5-5,5 V), where the word asked was the comma.
  uint32_t y = x;
  if (in.take(y, u.decimal_comma) && in.take_values(y, u.digit) > 0) x = y;
  // A pair alone in brackets right after a value's unit is its reference
  // range (Natrium 138 mmol/L (135-145)), where the hyphen was named; a
  // score in brackets after a team (Bayern (2-1)) keeps it.
  if (lang_common::text::numbers::pair_in_brackets_after(r, u, first_start.get(), x, u.letter, u.reference_units)) {
    u.range.set(r, int16_t{1});
    return true;
  }
  if (lang_common::text::numbers::pair_in_brackets_after_by(
          r, u, first_start.get(), x, u.letter,
          [&](uint32_t start, uint32_t end) { return ends_bare_value(r, u, in, start, end); }, &u.zero)) {
    u.range.set(r, int16_t{1});
    return true;
  }
  const PtrVar number_end = r.ptr_local(x);
  // How often or a unit, written against the second number (1-2x
  // täglich, ein 70-200mm-Objektiv).
  uint32_t w = x;
  if (in.take_values(w, u.letter) > 0 && !in.next_is(w, u.digit)) {
    const PtrVar letters_end = r.ptr_local(w);
    if (r.in_set(u.times_words, u.inp.number, number_end, letters_end) ||
        r.in_set(u.units, u.inp.number, number_end, letters_end)) {
      u.range.set(r, int16_t{1});
      return true;
    }
  }
  // So is a unit of measure after them (60-90 s, 3-4 h), or how often (1-2
  // x täglich), and the Uhr of a clock the rewrite wrote out with its
  // minutes (20-21.30 Uhr: 21 `00 Uhr 30).
  number_end.set(r, text::past_clock_mark(in, number_end.get(), u.blank, u.clock_mark));
  if (r.call(u.next_word, number_end, start, end) &&
      (word_is(in, start.get(), end.get(), u.closing) || r.in_set(u.after_words, u.inp.number, start, end) ||
       r.in_set(u.units, u.inp.number, start, end) || r.in_set(u.times_words, u.inp.number, start, end))) {
    u.range.set(r, int16_t{1});
    return true;
  }
  // The euro written out reaches this rule as its sign, which the money
  // reader names after the second number (5-10 Euro, 5-10 €); so does a
  // temperature's degree sign, spaced or written against it (18-20 °C,
  // 18-20°C), and a share's percent sign (65-70 %), where the hyphen was
  // named.
  in.take(x, u.blank);
  if (in.take_any(x, {&u.euro_sign, &u.degree_sign, &u.percent_sign})) u.range.set(r, int16_t{1});
  return true;
}

#define SLASH_MEASURE_USES(X)                   \
  X(Stream, inp, "inp")                         \
  X(Short, language, "current_language")        \
  X(Short, german, "german_language")           \
  X(Short, per, "slash_before_measure")         \
  X(Short, previous_kind, "previous_token_kind") \
  X(Short, spelled_kind, "token_kind_spelled")  \
  X(Value, upper, "inp.letcase=upper")          \
  X(Set, units, "measure_units")               \
  X(Set, after_unit, "ranges.per_after_unit")   \
  X(Set, unit_names, "ranges.unit_names")       \
  X(Set, letter_names, "numbers.letter_names")  \
  X(Rule, previous_word, "find_previous_word")  \
  X(Value, letter, "inp.character_type=letter")  \
  X(Value, period, "inp.name=.")
RVM_USES(SlashMeasureUses, SLASH_MEASURE_USES);

// A unit stands against the slash before the word at word_start, as
// written or as its reader left it (kg/Volk: kilogramm), its short form's
// period between (Sek./Zug: sekunden).
bool unit_before_slash(rvm::Rule& r, const SlashMeasureUses& u, const PtrVar& word_start) {
  const uint32_t slash = r.token_before(word_start.get(), u.inp.number);
  if (slash == 0) return false;
  uint32_t before = rvm::tok_left(slash);
  const uint32_t period = r.token_before(before, u.inp.number);
  if (period != 0 && r.token_is(period, u.period)) before = rvm::tok_left(period);
  const PtrVar unit_end = r.ptr_local(before), unit_start = r.ptr_local(unit_end.get());
  for (uint32_t t = r.token_before(unit_end.get(), u.inp.number); t != 0 && r.token_is(t, u.letter);
       t = r.token_before(rvm::tok_left(t), u.inp.number))
    unit_start.set(r, rvm::tok_left(t));
  return !r.same(unit_start, unit_end) && (r.in_set(u.units, u.inp.number, unit_start, unit_end) ||
                                           r.in_set(u.unit_names, u.inp.number, unit_start, unit_end));
}

// A lone capital after the slash, with spelled letters before it (Zone
// A/B, Typ C/D), offers two letters: it is no unit (B was read as the
// byte, A as the ampere, and the slash as pro). A sign's name before the
// slash is no letter's (0,4 %/K: pro Kelvin), where the slash was named.
bool capital_after_spelled(rvm::Rule& r, const SlashMeasureUses& u, const PtrVar& after_start,
                           const PtrVar& after_end) {
  const InputChars in(r, u.inp.number, 0);
  const uint32_t capital = in.after(after_start.get());
  if (u.previous_kind.get(r) != u.spelled_kind.get(r) || !in.is(capital, u.upper) ||
      rvm::tok_right(capital) != after_end.get())
    return false;
  const uint32_t slash = r.token_before(after_start.get(), u.inp.number);
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(rvm::tok_left(slash));
  return slash == 0 || !r.call(u.previous_word, word_start, word_end, from) ||
         r.in_set(u.letter_names, u.inp.number, word_start, word_end);
}

bool slash_before_measure(rvm::Rule& r, const SlashMeasureUses& u, PtrVar word_start, PtrVar word_end) {
  if (u.language.get(r) != u.german.get(r)) return false;
  if (!r.in_set(u.units, u.inp.number, word_start, word_end) &&
      !(r.in_set(u.after_unit, u.inp.number, word_start, word_end) && unit_before_slash(r, u, word_start)))
    return false;
  if (capital_after_spelled(r, u, word_start, word_end)) return false;
  u.per.set(r, int16_t{1});
  return true;
}

}  // namespace

RVM_SHARED(hyphen_between_nums);
RVM_SHARED(lang_hyphen_between_nums);
RVM_SHARED_LOCALS(ger_hyphen_between_nums, 16);
RVM_SHARED(slash_before_measure);

}  // namespace dede61::numbers
