// Steps over the input stream that the symbol, address, token and letter
// handlers share: what the token next to a position is, the position after
// it, and a walk over the characters of a stretch. A handler's view names
// the input stream inp.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {

// More characters than any token the input stage hands over: a run that
// does not end by then is a fault of the chart, and the walk stops there.
inline constexpr int kMaxInputRun = 100000;
// The fewest underscores a form's blank to fill in is written with: one or
// two join the parts of a name (my_file, __init__) and keep their names.
inline constexpr int kMinBlankRun = 3;

// The token right of p is v.
template <class U, class P>
bool next_is(rvm::Rule& r, const U& u, const P& p, const rvm::use::Value& v) {
  return r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(v);
}
// The token left of p is v.
template <class U, class P>
bool prev_is(rvm::Rule& r, const U& u, const P& p, const rvm::use::Value& v) {
  return r.scan(p, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(v);
}
// to := the position after the token right of from; false when there is none.
template <class U, class P>
bool past_one(rvm::Rule& r, const U& u, const P& from, const rvm::PtrVar& to) {
  return r.scan(from, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.over_token() && r.keep_scan(to);
}

// p := start moved leftwards over the blanks a reader wrote after the
// words it put in place of the text before (the names of spelled
// capitals, a number's words); true when a blank of the text stands
// there, which the count tokens' edges show. The view names the input
// stream inp, the count stream char_count and the blank.
template <class U>
bool text_blank_before(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& p) {
  p.set(r, start.get());
  for (int n = 0; n < kMaxInputRun; ++n) {
    if (r.on_stream(p.get(), u.char_count)) return true;
    if (!(r.scan(p, u.inp, rvm::leftwards) && r.text(u.blank) && r.keep_scan(p))) break;
  }
  return false;
}

// The digits at start are written against letters a reader spelled right
// before them (FR123456789, A23B4567): the token before was spelled, no
// blank of the text parts the two, and the character before the names is
// a letter of the kind asked for (any letter, or a capital where a unit's
// small letter, 30x20 or 9h-18h, spells too). The view names, beside what
// text_blank_before needs, the kind of the token before (previous_kind)
// and the spelled kind (spelled_kind).
template <class U>
bool against_spelled_capitals(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::use::Value& letter) {
  if (u.previous_kind.get(r) != u.spelled_kind.get(r)) return false;
  const rvm::PtrVar names_end = r.ptr_local();
  if (text_blank_before(r, u, start, names_end) || names_end.get() == 0) return false;
  const uint32_t c = r.next_token(names_end.get(), u.inp, rvm::Dir::left);
  return c != 0 && r.token_is(c, letter);
}

// The word a reader wrote for a sign, a blank before it, stands right
// before the names end that the digits at start follow (a range's hyphen
// read as its word: 100-240V, cem a duzentos; a chain's hyphen read by its
// name: 3-11-19, trois tiret onze): where against_spelled_capitals sees a
// spelled capital before the digits, that word is none, and the digits are
// no code. The view is text_blank_before's; word is the program's text.
template <class U>
bool sign_word_before(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::use::Text& word) {
  const rvm::PtrVar names_end = r.ptr_local();
  text_blank_before(r, u, start, names_end);
  uint32_t from = 0;
  return names_end.get() != 0 && numbers::spells_before(r, u.inp, names_end.get(), word, &from) &&
         numbers::spells_before(r, u.inp, from, u.blank);
}

// An equation's equals sign, and the marks that end the stretch it is
// looked for in after a spaced dash (5 - 3 = 2).
#define EQUATION_STOP_USES(X)                  \
  X(Value, equals, "inp.name==")               \
  X(Value, stop_period, "inp.name=.")          \
  X(Value, stop_semicolon, "inp.name=;")       \
  X(Value, stop_question, "inp.name=?")        \
  X(Value, stop_exclamation, "inp.name=!")

// An equals sign after from before the stretch ends: a spaced dash before
// a number there is the equation's minus (5 - 3 = 2, 3x - 7 = 11), where
// it was named as a hyphen; a score's (won 5 - 3) keeps its reading. The
// view names the input stream inp and binds EQUATION_STOP_USES.
template <class U>
bool equation_follows(rvm::Rule& r, const U& u, const rvm::PtrVar& from) {
  constexpr int kEquationReach = 48;
  const rvm::PtrVar q = r.ptr_local();
  q.set(r, from.get());
  for (int n = 0; n < kEquationReach; ++n) {
    if (next_is(r, u, q, u.equals)) return true;
    for (const rvm::use::Value* stop : {&u.stop_period, &u.stop_semicolon, &u.stop_question, &u.stop_exclamation})
      if (next_is(r, u, q, *stop)) return false;
    if (!past_one(r, u, q, q)) return false;
  }
  return false;
}

// The word already built before the position at is one of the set's (a
// unit after an article, R$ 4 o kg, el min. 85: one unit, no plural; a
// street's word before R.). The view names the input stream inp and the
// word stream word.
template <class U>
bool word_before_in(rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Set& set) {
  const uint32_t word_at = r.context(at, u.word, rvm::leftwards);
  const uint32_t word = word_at == 0 ? 0 : r.token_before(word_at, u.word);
  if (word == 0) return false;
  const rvm::PtrVar a = r.ptr_local(rvm::tok_left(word)), b = r.ptr_local(rvm::tok_right(word));
  return r.in_set(set, u.inp, a, b);
}

// The two words already built before the position at are of the first and
// the second set, in the text's order (un cuarto de kg: a fraction's word,
// then de). The view is word_before_in's.
template <class U>
bool words_before_in(rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Set& first,
                     const rvm::use::Set& second) {
  const uint32_t word_at = r.context(at, u.word, rvm::leftwards);
  const uint32_t near = word_at == 0 ? 0 : r.token_before(word_at, u.word);
  const uint32_t far = near == 0 ? 0 : r.token_before(rvm::tok_left(near), u.word);
  if (far == 0) return false;
  const rvm::PtrVar a = r.ptr_local(rvm::tok_left(near)), b = r.ptr_local(rvm::tok_right(near));
  if (!r.in_set(second, u.inp, a, b)) return false;
  a.set(r, rvm::tok_left(far));
  b.set(r, rvm::tok_right(far));
  return r.in_set(first, u.inp, a, b);
}

// The word before the one already built before the position at is of the
// set, whatever that one is (4,6 kW x 31 días: a number's last word, then
// its unit or counted noun). The view is word_before_in's.
template <class U>
bool second_word_before_in(rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Set& set) {
  const uint32_t word_at = r.context(at, u.word, rvm::leftwards);
  const uint32_t near = word_at == 0 ? 0 : r.token_before(word_at, u.word);
  const uint32_t far = near == 0 ? 0 : r.token_before(rvm::tok_left(near), u.word);
  if (far == 0) return false;
  const rvm::PtrVar a = r.ptr_local(rvm::tok_left(far)), b = r.ptr_local(rvm::tok_right(far));
  return r.in_set(set, u.inp, a, b);
}

// The nearest of the words already built before the position at, at most
// `reach` of them, for which test(start, end) holds: its word token, else
// 0. The view is word_before_in's.
template <class U, class Test>
uint32_t word_earlier_where(rvm::Rule& r, const U& u, uint32_t at, int reach, Test test) {
  const uint32_t word_at = r.context(at, u.word, rvm::leftwards);
  uint32_t word = word_at == 0 ? 0 : r.token_before(word_at, u.word);
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local();
  for (int k = 0; k < reach && word != 0; ++k) {
    a.set(r, rvm::tok_left(word));
    b.set(r, rvm::tok_right(word));
    if (test(a, b)) return word;
    word = r.token_before(rvm::tok_left(word), u.word);
  }
  return 0;
}

// The nearest of the words already built before the position at, at most
// `reach` of them, that is one of the set's: its word token, else 0 (temp.
// mín. 12 °C e máx.: the mín. the máx. takes its gender from). The view is
// word_before_in's.
template <class U>
uint32_t word_earlier_at(rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Set& set, int reach) {
  return word_earlier_where(r, u, at, reach,
                            [&](const rvm::PtrVar& a, const rvm::PtrVar& b) { return r.in_set(set, u.inp, a, b); });
}

// One of the words already built before the position at, the nearest
// first and at most `reach` of them, is one of the set's (piso de 3 hab.:
// the dwelling the rooms are counted for). The view is word_before_in's.
template <class U>
bool word_earlier_in(rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Set& set, int reach) {
  return word_earlier_at(r, u, at, set, reach) != 0;
}

// A comma stands before the position at, past the blanks (temp. mín. 12
// °C, máx. 28 °C). The view names the input stream inp, the blank (Text
// blank) and the comma (Text comma).
template <class U>
bool after_comma(rvm::Rule& r, const U& u, uint32_t at) {
  uint32_t t = r.token_before(at, u.inp);
  for (int k = 0; k < 64 && t != 0 && r.token_named(t, u.blank); ++k) t = r.token_before(rvm::tok_left(t), u.inp);
  return t != 0 && r.token_named(t, u.comma);
}

// Moves p past an abbreviation's period and the blanks after it: the
// position after the period, else 0 (no period, or no blank after it).
template <class U>
uint32_t past_period_and_blanks(rvm::Rule& r, const U& u, const rvm::PtrVar& p) {
  if (!r.consume(u.period, p)) return 0;
  const uint32_t period_end = p.get();
  if (!r.consume(u.blank, p)) return 0;
  for (int n = 0; n < kMaxInputRun && r.consume(u.blank, p); ++n) {
  }
  return period_end;
}

// One of the forms, as a word of its own, past an abbreviation's period
// and the blanks after it (p. ex., c. de chá): the position after the
// period, else 0. The view names the input stream inp, the period (Text
// period), the blank (Text blank) and the letter (Value letter).
template <class U>
uint32_t word_after_period(rvm::Rule& r, const U& u, const rvm::PtrVar& end, const rvm::use::Texts& forms) {
  const rvm::PtrVar p = r.ptr_local(end.get());
  const uint32_t period_end = past_period_and_blanks(r, u, p);
  if (period_end == 0) return 0;
  const rvm::PtrVar q = r.ptr_local();
  for (const rvm::use::Text& form : forms.member) {
    q.set(r, p.get());
    if (!r.consume(form, q)) continue;
    const uint32_t next = r.next_token(q.get(), u.inp);
    if (next == 0 || !r.token_is(next, u.letter)) return period_end;
  }
  return 0;
}

// The word past an abbreviation's period and the blanks after it is of the
// set, as written (D. Antonio: a given name): the position after the
// period, else 0. The view is word_after_period's.
template <class U>
uint32_t word_after_period_in(rvm::Rule& r, const U& u, const rvm::PtrVar& end, const rvm::use::Set& set) {
  const rvm::PtrVar p = r.ptr_local(end.get());
  const uint32_t period_end = past_period_and_blanks(r, u, p);
  if (period_end == 0) return 0;
  uint32_t at = p.get();
  for (uint32_t t; (t = r.next_token(at, u.inp)) != 0 && r.token_is(t, u.letter);) at = rvm::tok_right(t);
  if (at == p.get()) return 0;
  return r.in_set(set, u.inp, p, r.ptr_local(at)) ? period_end : 0;
}

// The mark follows the span's end and a digit follows the mark (c/8 h,
// GMT-3); mark_end := the position after the mark. The view names the
// input stream inp and the digit (Value digit).
template <class U>
bool mark_before_digit(rvm::Rule& r, const U& u, const rvm::use::Text& mark, const rvm::PtrVar& end,
                       const rvm::PtrVar& mark_end) {
  mark_end.set(r, end.get());
  if (!r.consume(mark, mark_end)) return false;
  const uint32_t next = r.next_token(mark_end.get(), u.inp);
  return next != 0 && r.token_is(next, u.digit);
}

// A short form's letter written against a number with its slash (c/8 h,
// c/2 quartos): the slash follows the span's end and a digit follows the
// slash; slash_end := the position after the slash. The token lookup
// tries no span that ends in the slash when letters or digits follow it,
// so the letter is the entry. The view names the input stream inp, the
// slash (Text slash) and the digit (Value digit).
template <class U>
bool slash_before_digit(rvm::Rule& r, const U& u, const rvm::PtrVar& end, const rvm::PtrVar& slash_end) {
  return mark_before_digit(r, u, u.slash, end, slash_end);
}

// The hour's sign after a clock time already read (8:30 h, 20:15 hrs,
// 16:00 h) says nothing more: the time has said its hour (it was read las
// ocho y media horas, dezesseis horas horas). `from` is where the sign
// would begin, past the blank after the time; the sign must end its word,
// and its period is its own where the sentence goes on after it. True
// when a sign was taken out. The view names the input stream inp and the
// rules end_of_word and trailing_period.
template <class U>
bool drop_hour_sign(rvm::Rule& r, const U& u, const rvm::PtrVar& from, const rvm::PtrVar& to,
                    const rvm::use::Texts& signs) {
  for (const rvm::use::Text& sign : signs) {
    to.set(r, from.get());
    if (!r.consume(sign, to) || !r.call(u.end_of_word, to)) continue;
    r.erase(u.inp, from, to);
    const rvm::PtrVar result = r.ptr_local(to.get());
    r.call(u.trailing_period, from, to, result);
    return true;
  }
  return false;
}

// The blank and the dash of a spaced dash between two times.
#define SPACED_DASH_USES(X)          \
  X(Value, dash_blank, "inp.name= ") \
  X(Value, dash_hyphen, "inp.name=-")

// A blank, a digit and the dash between two clock times, which the clock
// readers need to see past the first time.
#define SPACED_CLOCK_DASH_USES(X)                  \
  SPACED_DASH_USES(X)                              \
  X(Value, dash_digit, "inp.character_type=digit") \
  EQUATION_STOP_USES(X)

// The position past the tokens of value v from p on, at most `most` of
// them; *n counts them.
inline uint32_t over_tokens(const rvm::Rule& r, int32_t inp, uint32_t p, const rvm::use::Value& v, int most, int* n) {
  for (uint32_t t; *n < most && (t = r.next_token(p, inp)) != 0 && r.token_is(t, v); ++*n) p = rvm::tok_right(t);
  return p;
}

// A second time after a spaced dash: the blanks around the dash go, so
// that the program reads the dash as it reads one written against both
// times (the range's word), where it named the hyphen or made it a pause.
// `time_end` is where the first time ends; at most `most` blanks stand on
// either side of the dash; second_at(at), with at at the first character
// past the blanks after it, says a second time begins there (at is the
// caller's to move). True when the blanks went; it takes two of the
// caller's local cells. The view names the input stream inp and binds
// SPACED_DASH_USES.
template <class U, class Second>
bool close_spaced_dash(rvm::Rule& r, const U& u, uint32_t time_end, int most, Second second_at) {
  int before = 0, after = 0;
  const uint32_t hyphen = r.next_token(over_tokens(r, u.inp, time_end, u.dash_blank, most, &before), u.inp);
  if (before == 0 || !r.token_is(hyphen, u.dash_hyphen)) return false;
  const uint32_t second = over_tokens(r, u.inp, rvm::tok_right(hyphen), u.dash_blank, most, &after);
  if (after == 0) return false;
  const rvm::PtrVar from = r.ptr_local(second), to = r.ptr_local(second);
  if (!second_at(from)) return false;
  from.set(r, rvm::tok_right(hyphen));
  to.set(r, second);
  r.erase(u.inp, from, to);
  from.set(r, time_end);
  to.set(r, rvm::tok_left(hyphen));
  r.erase(u.inp, from, to);
  return true;
}

// A second clock time after a spaced dash (14:00 - 16:30, 9.00 - 17.00):
// its blanks go as close_spaced_dash says. `time_end` is where the first
// time's minutes end; the second time is an hour of one or two digits, the
// program's separator (is_separator(token)) and a digit. An equation's
// minus keeps its blanks (14:00 - 12:30 = 1:30). True when the blanks
// went; it takes three of the caller's local cells.
// The view names the input stream inp and binds SPACED_CLOCK_DASH_USES.
template <class U, class Separator>
bool close_spaced_clock_dash(rvm::Rule& r, const U& u, uint32_t time_end, Separator is_separator) {
  return close_spaced_dash(r, u, time_end, kMaxInputRun, [&](const rvm::PtrVar& second) {
    int digits = 0, minute = 0;
    const uint32_t separator =
        r.next_token(over_tokens(r, u.inp, second.get(), u.dash_digit, kMaxInputRun, &digits), u.inp);
    if (digits < 1 || digits > 2 || separator == 0 || !is_separator(separator)) return false;
    over_tokens(r, u.inp, rvm::tok_right(separator), u.dash_digit, kMaxInputRun, &minute);
    return minute != 0 && !equation_follows(r, u, second);
  });
}

// The sentence that begins at `from` opens at `to`: nothing but marks and
// controls stands on the input between them. A control is no word of the
// sentence, and the engine hands a voice's settings over as controls ahead
// of the first piece of text, so that on the chart they stand between the
// sentence's start and its first word (read on the input, a first word was
// taken for one inside the sentence, and "Banco X" or "Carlo V" at the
// start of a request was read as a name and its numeral). A phonetic block
// is a word. The view names the input stream inp, the blank (Value
// blank), the annotation introducer (Text introducer) and the block's
// bracket (Text open).
template <class U>
bool opens_sentence_at(rvm::Rule& r, const U& u, uint32_t from, uint32_t to) {
  if (from == 0 || to == 0) return false;
  bool token_start = true, after_introducer = false;
  for (uint32_t x = from, n = 0; n < static_cast<uint32_t>(kMaxInputRun); ++n) {
    if (x == to) return true;
    const uint32_t t = r.step(x, u.inp);
    if (t == 0) return false;
    if (rvm::is_mark(t)) {
      x = t;
      continue;
    }
    if (r.token_is(t, u.blank)) {
      token_start = true;
    } else if (token_start) {
      if (!r.token_named(t, u.introducer)) return false;
      token_start = false;
      after_introducer = true;
    } else {
      if (after_introducer && r.token_named(t, u.open)) return false;
      after_introducer = false;
    }
    x = rvm::tok_right(t);
  }
  return false;
}

// The input read so far ends at p (across the marks there, which hold no
// character). The view names the input-end pointer input_end.
template <class U, class P>
bool at_input_end(rvm::Rule& r, const U& u, const P& p) {
  return r.scan(p, u.inp, rvm::rightwards) && r.at(u.input_end);
}

// end := where a token read out character by character from `from` ends:
// before the first blank after it, or where the input read so far ends. A
// punctuation mark with nothing but the input's end after it is the
// sentence's end, no character of the token, and is left to the sentence,
// unless it is all the token holds. The one extent of such a token: the
// note that names a refused phonetic block names what is read out. The
// view names the input stream inp, the blank (inp.name= ), punctuation
// (character_type=punct) and input_end.
template <class U>
void spelled_token_end(rvm::Rule& r, const U& u, const rvm::PtrVar& from, const rvm::PtrVar& end) {
  const rvm::PtrVar after = r.ptr_local();
  end.set(r, from.get());
  for (int n = 0; n < kMaxInputRun && !next_is(r, u, end, u.blank) && !at_input_end(r, u, end); ++n) {
    if (!past_one(r, u, end, after)) break;
    if (at_input_end(r, u, after) && next_is(r, u, end, u.punct) && !r.same(end, from)) break;
    end.set(r, after.get());
  }
}

// Moves p over the run of v right of it; the run's length.
template <class U>
int over_run(rvm::Rule& r, const U& u, const rvm::PtrVar& p, const rvm::use::Value& v) {
  int n = 0;
  while (n < kMaxInputRun && next_is(r, u, p, v) && past_one(r, u, p, p)) ++n;
  return n;
}

// What tells a form's blank from underscores inside a name: the letter,
// the digit and the marks that join the parts of an address or a file's
// name (www.example.com/my___file, a___b@example.com, my___file.txt).
#define BLANK_TO_FILL_USES(X)                           \
  X(Value, blank_letter, "inp.character_type=letter")   \
  X(Value, blank_digit, "inp.character_type=digit")     \
  X(Value, blank_dot, "inp.name=.")                     \
  X(Value, blank_slash, "inp.name=/")                   \
  X(Value, blank_backslash, "inp.name=\\")              \
  X(Value, blank_at, "inp.name=@")                      \
  X(Value, blank_hyphen, "inp.name=-")

// The token t (0: none, a line's edge) is a letter or a digit.
template <class U>
bool joins_a_name(const rvm::Rule& r, const U& u, uint32_t t) {
  return r.token_is_any(t, u.blank_letter, u.blank_digit);
}
// The token t is a mark between the parts of an address or a file's name.
template <class U>
bool address_mark(const rvm::Rule& r, const U& u, uint32_t t) {
  return r.token_is_any(t, u.blank_dot, u.blank_slash, u.blank_backslash, u.blank_at, u.blank_hyphen);
}

// A run of underscores a form leaves to be filled in (Name: ______) is a
// pause, as a run of dashes is: named, it said the underscore's name once
// for each of them. The blank stands free, between blanks, at a line's
// edge or next to punctuation; a run with a letter or a digit on both
// sides, or with one on one side and an address's mark on the other, is
// part of a name and keeps its underscores' names. True, with p moved
// past the run, when a blank stands right of p; else p stays. The view
// names the input stream inp, the underscore and BLANK_TO_FILL_USES.
template <class U>
bool over_blank_to_fill(rvm::Rule& r, const U& u, const rvm::PtrVar& p) {
  const uint32_t from = p.get();
  if (over_run(r, u, p, u.underscore) >= kMinBlankRun) {
    const uint32_t before = r.token_before(from, u.inp), after = r.next_token(p.get(), u.inp);
    const bool word_before = joins_a_name(r, u, before), word_after = joins_a_name(r, u, after);
    // An underscore before: the rest of a run already found inside a name.
    const bool in_a_name = r.token_is(before, u.underscore) || (word_before && word_after) ||
                           (word_before && address_mark(r, u, after)) || (address_mark(r, u, before) && word_after);
    if (!in_a_name) return true;
  }
  p.set(r, from);
  return false;
}

// What the character and slash readers leave for a dash after a sign they
// named standing alone ("&-5", "*-5 degrees", "5/-10"): where the sign's
// name ends, and the kind of the token before the dash. By the dash, the
// name is a word of letters like any other, and a dash after a word joins
// it to the number ("abc-5"); after a sign's name it is the number's minus.
#define SIGN_NAME_USES(X)                     \
  X(Ptr, sign_name_end, "sign_name_end")      \
  X(Short, sign_prev_kind, "prev_token_kind") \
  X(Short, sign_single_kind, "tk_single_char") \
  X(Short, sign_slash_kind, "ptk_slash")

// The word that ends at the mark p is the name of a sign read alone: the
// token before was read character by character, or was a slash, and its
// name ends there.
template <class U>
bool sign_name_ends_at(rvm::Rule& r, const U& u, uint32_t p) {
  const int16_t before = u.sign_prev_kind.get(r);
  return p != 0 && (before == u.sign_single_kind.get(r) || before == u.sign_slash_kind.get(r)) &&
         u.sign_name_end.get(r) == p;
}

// More letters than any run a letter reader walks: the walk stops there.
inline constexpr int kMaxLetterRun = 200000;

// Walks the characters from start up to end with the scan before each
// one in turn (at its own position p); f answers whether to go on. False
// when f stopped the walk or the characters broke off before end.
template <class F>
bool each_char(rvm::Rule& r, int32_t inp, const rvm::PtrVar& start, const rvm::PtrVar& end, const rvm::PtrVar& p, F&& f) {
  p.set(r, start.get());
  for (int steps = 0; steps < kMaxLetterRun; ++steps) {
    if (!r.scan(p, inp, rvm::rightwards)) return false;
    if (r.at(end)) return true;
    if (!r.token_next(inp) || !f()) return false;
    if (!(r.scan(p, inp, rvm::rightwards) && r.over_token() && r.keep_scan(p))) return false;
  }
  return false;
}

// One character of a letter rewrite: its token t, between the marks cur
// and after.
struct LetterAt {
  rvm::Rule& r;
  uint32_t t;
  const rvm::PtrVar& cur;
  const rvm::PtrVar& after;
  // The character is the letter l, or one of the letters of group.
  bool is(const rvm::use::Text& l) const { return r.token_named(t, l); }
  bool in(const rvm::use::Texts& group) const {
    for (const rvm::use::Text& l : group)
      if (is(l)) return true;
    return false;
  }
};

// Walks the characters from start up to end once each, f(LetterAt) on
// every one, and goes on after it: what f puts in its place is never
// looked at again. The walk ends where only marks are left before end.
template <class F>
bool each_letter(rvm::Rule& r, int32_t inp, const rvm::PtrVar& start, const rvm::PtrVar& end, F&& f) {
  const rvm::PtrVar cur = r.ptr_local(start.get()), after = r.ptr_local();
  for (int steps = 0; steps < kMaxLetterRun && cur.get() != end.get(); ++steps) {
    if (r.only_marks_between(cur.get(), end.get(), inp)) return true;
    const uint32_t t = r.next_token(cur.get(), inp);
    if (t == 0) return true;
    after.set(r, rvm::tok_right(t));
    f(LetterAt{r, t, cur, after});
    cur.set(r, after.get());
  }
  return true;
}

// No run of one literal reaches this far: a walk that does is a fault of
// the chart and stops.
inline constexpr int kMaxLiteralRun = 1000;

// Passes one or more characters of the literal after the position; how many.
inline int pass_all(rvm::Rule& r, const rvm::use::Text& t, const rvm::PtrVar& at) {
  int n = 0;
  while (n < kMaxLiteralRun && r.consume(t, at)) ++n;
  return n;
}

// No chemical formula a molar concentration names is this long.
inline constexpr int kMaxFormulaRun = 16;

// A chemical formula is the word past the blanks after `from` (0,1 M HCl,
// 0,5 M NaOH, 1 M H2SO4): element symbols, each a capital with at most one
// small letter after it, and their counts; two symbols at least, or one
// and a count, so that a word (Lösung, de) or a lone capital is none, and
// a small letter or a count among them, which no capitals' short form (TVA,
// USA) has. The
// view names the input stream inp, the blank (Text blank), the cases
// (Value upper, lower) and the digit (Value digit).
template <class U>
bool formula_follows(rvm::Rule& r, const U& u, uint32_t from) {
  const rvm::PtrVar p = r.ptr_local(from);
  if (pass_all(r, u.blank, p) == 0) return false;
  int symbols = 0, counts = 0, smalls = 0, n = 0;
  bool after_capital = false;
  for (uint32_t t = r.next_token(p.get(), u.inp); t != 0; t = r.next_token(rvm::tok_right(t), u.inp)) {
    if (++n > kMaxFormulaRun) return false;
    if (r.token_is(t, u.upper)) {
      ++symbols;
      after_capital = true;
    } else if (r.token_is(t, u.lower)) {
      if (!after_capital) return false;
      ++smalls;
      after_capital = false;
    } else if (r.token_is(t, u.digit)) {
      if (symbols == 0) return false;
      ++counts;
      after_capital = false;
    } else {
      break;
    }
  }
  return (symbols >= 2 && smalls + counts > 0) || (symbols == 1 && counts > 0);
}

// The most words between a chemist's word and the M of a molar
// concentration after its number (une solution de HCl 0,1 M).
inline constexpr int kMolarReach = 10;

// The M between left and right, after its number, is a molar concentration:
// a chemical formula follows it (0,1 M HCl), or one of a chemist's words
// (solution, acide) is among the words before (una solución 0,5 M de
// NaCl). Elsewhere it is a million or the letter. The view is
// formula_follows's and word_before_in's.
template <class U>
bool molar_concentration(rvm::Rule& r, const U& u, const rvm::PtrVar& left, const rvm::PtrVar& right,
                         const rvm::use::Set& chemist_words) {
  return formula_follows(r, u, right.get()) || word_earlier_in(r, u, left.get(), chemist_words, kMolarReach);
}

// A glasses prescription's power after its letters at `at`: their period
// or none, blanks, a sign or none and a digit (cil. -0,50, sf +0,75), where
// the power follows its letters, not a number before them. The view names
// the input stream inp, the digit (Value digit) and the plus (Value
// lens_plus); period, blank and minus are the program's one-character texts.
template <class U>
bool lens_power_after(const rvm::Rule& r, const U& u, uint32_t at, const rvm::use::Text& period,
                      const rvm::use::Text& blank, const rvm::use::Text& minus) {
  uint32_t t = r.next_token(at, u.inp);
  if (t != 0 && r.token_named(t, period)) t = r.next_token(rvm::tok_right(t), u.inp);
  int blanks = 0;
  for (; t != 0 && blanks < kMaxInputRun && r.token_named(t, blank); ++blanks)
    t = r.next_token(rvm::tok_right(t), u.inp);
  if (blanks == 0 || t == 0) return false;
  if (r.token_named(t, minus) || r.token_is(t, u.lens_plus)) t = r.next_token(rvm::tok_right(t), u.inp);
  return t != 0 && r.token_is(t, u.digit);
}

// The most words a tyre's rim is read by, a size glued before it too
// (two hundred and twenty five slash forty five zed ar seventeen), with
// the blanks a reader doubles between them.
inline constexpr int kRimWords = 16;

// Where a tyre's rim would stand: the input token before the one that
// begins at `token_start`, past the blanks between them (a count token may
// begin with the blank before its word). start := where its count token
// begins, end := where it ends; false when there is none. The view is
// rim_letter_before_size's with the count stream char_count.
template <class U>
bool rim_before(const rvm::Rule& r, const U& u, uint32_t token_start, uint32_t& start, uint32_t& end) {
  end = token_start;
  for (int n = 0; end != 0 && n < kMaxInputRun; ++n) {
    const uint32_t t = r.token_before(end, u.inp.number);
    if (t == 0 || !r.token_is(t, u.rim_blank)) break;
    end = rvm::tok_left(t);
  }
  const uint32_t last = end == 0 ? 0 : r.token_before(end, u.inp.number);
  start = last == 0 ? 0 : r.context(rvm::tok_left(last), u.char_count.number, rvm::leftwards);
  // The count mark of a sentence's first token after a colon's sentence
  // (Durata: 2h 28m) is none of the input's: its words begin at the input's
  // first mark after it, where the walks over them start.
  if (start != 0 && !r.on_stream(start, u.inp.number)) start = r.context(start, u.inp.number, rvm::rightwards);
  return start != 0;
}

// The input from start to end, a tyre's rim as read by now, holds the name
// of its R as a word of its own before its size (R16: ar sixteen; ZR17:
// zède erre dix-sept); a lone R (R 5V) is no rim. Only the Z of a rated
// tyre's rim stands before its R, or the size's number after the slash's
// name where the size is glued to it (205/55R16: fifty five ar sixteen):
// after another letter the R is a code's (a button cell's CR2032 or
// LR44, then its 3V is volts). The rim ends in its size's words, its
// load index after it in the same phrase: a sign at its end (a
// refrigerant's R32, 220 V) parts it from the number after, whose letter
// is a unit. `at` is the caller's cell. The view
// names the input stream inp, the blank (Value rim_blank), a letter's
// type (Value rim_word_letter) and the names the rim's R and Z and the
// slash are read by (Text rim_letter, rim_zed and rim_slash).
template <class U>
bool rim_letter_before_size(rvm::Rule& r, const U& u, uint32_t start, uint32_t end, const rvm::PtrVar& at) {
  const int32_t inp = u.inp.number;
  if (!r.token_is(r.token_before(end, inp), u.rim_word_letter)) return false;
  uint32_t x = start, word_before = 0;
  // Words read since the slash's name: the size's number after it.
  int after_slash = -1;
  for (int n = 0; n <= kRimWords; ++n) {
    if (r.only_marks_between(x, end, inp)) return false;
    bool placed = word_before == 0 || after_slash > 0;
    if (!placed) {
      at.set(r, word_before);
      // Z's name and the blanks after it (one or more, as the program
      // spells), ending where this word begins.
      uint32_t blank = r.consume(u.rim_zed, at) ? r.next_token(at.get(), inp) : 0;
      for (int k = 0; k < kMaxInputRun && blank != 0 && r.token_is(blank, u.rim_blank); ++k) {
        if (rvm::tok_right(blank) == x) {
          placed = true;
          break;
        }
        blank = r.next_token(rvm::tok_right(blank), inp);
      }
    }
    at.set(r, x);
    if (placed && r.consume(u.rim_letter, at)) {
      const uint32_t after = r.next_token(at.get(), inp);
      if (after != 0 && !r.only_marks_between(at.get(), end, inp) && r.token_is(after, u.rim_blank)) return true;
    }
    // A blank the count token begins with is no word before the R.
    if (!r.token_is(r.next_token(x, inp), u.rim_blank)) {
      word_before = x;
      // The slash's name in either case (German lowers its nouns here),
      // two words perhaps (barre oblique): the walk goes on past it.
      if (uint32_t slash_end = 0; after_slash < 0 && numbers::spells_any_case(r, inp, x, u.rim_slash, &slash_end)) {
        after_slash = 0;
        x = slash_end;
        if (r.only_marks_between(x, end, inp)) return false;
      } else if (after_slash >= 0) {
        ++after_slash;
      }
    }
    // The next word: past this one's characters and the blank after it.
    for (int k = 0; k < kMaxInputRun; ++k) {
      const uint32_t t = r.next_token(x, inp);
      if (t == 0) return false;
      x = rvm::tok_right(t);
      if (r.token_is(t, u.rim_blank)) break;
      if (r.only_marks_between(x, end, inp)) return false;
    }
  }
  return false;
}

// The letter at `left`, written against the number whose words are built
// before it, is a tyre's speed letter (205/55 R16 94W, 195/65 R15 91V):
// the input token before the number's is the tyre's rim. The number is the
// load index and the letter no unit (volts and watts were said). It takes
// three of the caller's local cells. The view is rim_letter_before_size's
// with the count stream char_count; previous_word is find_previous_word,
// as the program binds it.
template <class U>
bool after_tyre_rim(rvm::Rule& r, const U& u, const rvm::PtrVar& left, const rvm::use::Rule& previous_word) {
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), at = r.ptr_local(left.get());
  if (!r.call(previous_word, word_start, word_end, at)) return false;
  const uint32_t index_token = r.context(word_start.get(), u.char_count, rvm::leftwards);
  uint32_t start = 0, end = 0;
  return rim_before(r, u, index_token, start, end) &&
         rim_letter_before_size(r, u, start, end, at);
}

// The letter at `left`, written after the number whose words are built
// before it, follows a span's hours: the input token before the number's,
// read by now, ends in the hour's word (2h 15m, AR 00h 42m 44s: cero
// horas). The letter is the minutes, where metres were said. It takes four
// of the caller's local cells. The view is after_tyre_rim's; hour_words
// are the hour's word in the singular and the plural, as the program reads
// the h.
template <class U>
bool after_span_hours(rvm::Rule& r, const U& u, const rvm::PtrVar& left, const rvm::use::Rule& previous_word,
                      const rvm::use::Texts& hour_words) {
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), at = r.ptr_local(left.get());
  if (!r.call(previous_word, word_start, word_end, at)) return false;
  const uint32_t number_token = r.context(word_start.get(), u.char_count, rvm::leftwards);
  uint32_t start = 0, end = 0;
  if (!rim_before(r, u, number_token, start, end)) return false;
  // The last word of the token: past its last blank.
  const int32_t inp = u.inp.number;
  uint32_t last = start;
  for (uint32_t t = r.next_token(start, inp), n = 0; t != 0 && n < kMaxInputRun; ++n) {
    const uint32_t right = rvm::tok_right(t);
    if (r.token_is(t, u.rim_blank) && !r.only_marks_between(right, end, inp)) last = right;
    if (r.only_marks_between(right, end, inp)) break;
    t = r.next_token(right, inp);
  }
  const rvm::PtrVar word = r.ptr_local();
  for (const rvm::use::Text& hour : hour_words) {
    word.set(r, last);
    if (r.consume(hour, word) && r.only_marks_between(word.get(), end, inp)) return true;
  }
  return false;
}

// The number that begins at index_start on the input, its words not built
// yet, is a tyre's load index after its rim (R16 91V): the letters
// written against it are its speed letter. It takes one of the caller's
// local cells. The view is after_tyre_rim's.
template <class U>
bool tyre_index_at(rvm::Rule& r, const U& u, uint32_t index_start) {
  uint32_t start = 0, end = 0;
  if (!rim_before(r, u, index_start, start, end)) return false;
  const rvm::PtrVar at = r.ptr_local();
  return rim_letter_before_size(r, u, start, end, at);
}

// What tells a motor oil's grade (5W-30): the hyphen and the digits of
// its summer number, the blank and the letter after them.
#define OIL_GRADE_USES(X)                              \
  X(Value, grade_blank, "inp.name= ")                 \
  X(Value, grade_digit, "inp.character_type=digit")   \
  X(Value, grade_letter, "inp.character_type=letter") \
  X(Value, grade_hyphen, "inp.name=-")

// The most digits of an oil grade's summer number (0W-20, 15W-40).
inline constexpr int kGradeDigits = 2;

// The letter from left to right after a number (its digits may be read by
// now), followed by a hyphen and a number of at most two digits that ends
// its word (5W-30, 10W-40), is a motor oil's grade, the letter its winter
// rating: no watt (five watts thirty was said). A range of watts has its
// letter after the second number too (100W-200W, 100 W-200 W). The view
// names the input stream inp and binds OIL_GRADE_USES.
template <class U>
bool oil_grade_at(const rvm::Rule& r, const U& u, uint32_t left, uint32_t right) {
  const int32_t inp = u.inp.number;
  const uint32_t letter = r.next_token(left, inp), hyphen = r.next_token(right, inp);
  if (letter == 0 || hyphen == 0 || !r.token_is(hyphen, u.grade_hyphen)) return false;
  uint32_t t = r.next_token(rvm::tok_right(hyphen), inp);
  int digits = 0;
  for (; t != 0 && r.token_is(t, u.grade_digit); t = r.next_token(rvm::tok_right(t), inp))
    if (++digits > kGradeDigits) return false;
  if (digits == 0) return false;
  if (t == 0) return true;
  if (r.token_is(t, u.grade_letter)) return false;
  const uint32_t after = r.token_is(t, u.grade_blank) ? r.next_token(rvm::tok_right(t), inp) : 0;
  return after == 0 || r.token_name(after, inp) != r.token_name(letter, inp);
}

// The words an ampere's amount may stand after: those of its current and
// the amount's own.
inline constexpr int kAmpereReach = 8;

// The words a label's number may take between the label's word and its
// letter (classe 23 A: vingt trois).
inline constexpr int kAmpereLabelReach = 3;

// The capital A from left to right after a number is the ampere only set
// apart from it, after a word of electric current a few words before
// (courant de 2 A, fusibile da 16 A, 5 V 2 A, 10 A et 16 A) and where its
// amount ends (16 A max): before another word it may be a label or a mark
// (au 12 A rue, 2 A en maths), after a label's word a building's or a
// class's (bâtiment 3 A, gruppo 6 A), even where a current's word came
// before (fusible 20 A, classe 3 A), and against its number a door's
// (porte 3A), so the letter stays there. The view names the input stream
// inp, the blank (Text blank), the letter (Value letter), the word stream
// word and the sets current_words, ampere_label_words and
// ampere_words_after.
template <class U>
bool ampere_placed(rvm::Rule& r, const U& u, const rvm::PtrVar& left, const rvm::PtrVar& right) {
  if (!r.token_named(r.token_before(left.get(), u.inp), u.blank)) return false;
  if (!word_earlier_in(r, u, left.get(), u.current_words, kAmpereReach)) return false;
  if (word_earlier_in(r, u, left.get(), u.ampere_label_words, kAmpereLabelReach)) return false;
  const uint32_t next = r.next_token(right.get(), u.inp);
  if (next == 0 || !r.token_named(next, u.blank)) return true;
  const uint32_t word = r.next_token(rvm::tok_right(next), u.inp);
  if (!r.token_is(word, u.letter)) return true;
  uint32_t word_end = rvm::tok_right(word);
  for (uint32_t t = r.next_token(word_end, u.inp); r.token_is(t, u.letter); t = r.next_token(word_end, u.inp))
    word_end = rvm::tok_right(t);
  const rvm::PtrVar a = r.ptr_local(rvm::tok_left(word)), b = r.ptr_local(word_end);
  return r.in_set(u.ampere_words_after, u.inp, a, b);
}

// The token right of at is a capital with no letter after it: a
// building's letter after its abbreviation (bât. B, ed. B), not a word
// that opens a sentence.
inline bool lone_capital_at(const rvm::Rule& r, int32_t inp, const rvm::use::Value& upper,
                            const rvm::use::Value& letter, uint32_t at) {
  const uint32_t t = at == 0 ? 0 : r.next_token(at, inp);
  if (t == 0 || !r.token_is(t, upper)) return false;
  const uint32_t after = r.next_token(rvm::tok_right(t), inp);
  return after == 0 || !r.token_is(after, letter);
}

// The token right of at is a capital with a small letter after it: the
// first letters of a name or of a word that opens a sentence (Argentina,
// Amanhã), not a run of capitals.
inline bool name_capital_at(const rvm::Rule& r, int32_t inp, const rvm::use::Value& upper,
                            const rvm::use::Value& letter, uint32_t at) {
  const uint32_t t = at == 0 ? 0 : r.next_token(at, inp);
  if (t == 0 || !r.token_is(t, upper)) return false;
  const uint32_t after = r.next_token(rvm::tok_right(t), inp);
  return after != 0 && r.token_is(after, letter) && !r.token_is(after, upper);
}

// The token right of at on the stream inp is v.
inline bool next_on(rvm::Rule& r, int32_t inp, const rvm::PtrVar& at, const rvm::use::Value& v) {
  return r.scan(at, inp, rvm::rightwards) && r.token_next(inp) && r.is(v);
}

// The period right of end, where a lone letter or an abbreviation ends,
// is that word's own when it ends no sentence (J. Smith, Dr. Smith): left
// in place it would be read as a sentence end or by its name. The first
// point of an ellipsis is not (a...small, etc...): taken away, it would
// leave two points that are no ellipsis and are each read by name. after
// := the position after the period. The view names the input stream inp,
// the period, the two points that follow an ellipsis's first
// (ellipsis_rest) and the rule end_of_sentence.
template <class U>
bool period_is_words_own(rvm::Rule& r, const U& u, const rvm::PtrVar& end, const rvm::PtrVar& after) {
  after.set(r, end.get());
  if (!r.consume(u.period, after)) return false;
  if (r.scan(after, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.ellipsis_rest)) return false;
  return !r.call(u.end_of_sentence, end);
}

}  // namespace lang_common::text
