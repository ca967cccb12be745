// A match's minute written with its mark against the number (gol en el
// 90', gol aos 12'), read by the token dictionaries of the programs that
// write it so. A handler's view names the input stream inp, the mark
// (minute_mark), the blank before a word, the digit and letter values,
// the one of a single minute, the readings put in the mark's place
// (minutes_after, minute_after, minute_before), the words after which the
// number is the minute of the match (match_words, match_minuto) and the
// end_of_word rule.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/program/rvm_form.h"

// The texts the minute reader reads, by name, the same in every program
// that binds it; a handler's view lists these among its own, with its
// match words (match_words), which differ from language to language.
#define MINUTE_MARK_USES(X)                        \
  X(Text, minute_mark, "tokens.minute_mark")       \
  X(Text, minute_before, "tokens.minute_before")   \
  X(Text, minutes_after, "tokens.minutes_after")   \
  X(Text, minute_after, "tokens.minute_after")     \
  X(Text, one, "tokens.one")                       \
  X(Text, zero, "tokens.zero")                     \
  X(Text, match_minuto, "tokens.match_minuto")

// A program that reads a time in minutes and seconds with their marks
// (4'30") lists these too: the seconds' mark and the readings put in its
// place.
#define MINUTE_SECOND_USES(X)                        \
  X(Text, seconds_mark, "in_quotes.double")          \
  X(Text, seconds_after, "tokens.seconds_after")

namespace lang_common::text {

// More characters than a sentence holds before a quotation mark.
inline constexpr int kMaxQuoteReach = 4096;

// No quotation is open at the mark: the quotes before it on the input are
// paired, so one there opens none and closes none (una pantalla de 6,1",
// but dijo "tengo 5"). A quote for which passed_over holds is no quote.
template <class Passed>
bool quotes_paired_before(const rvm::Rule& r, int32_t inp, const rvm::use::Text& quote, uint32_t at,
                          const Passed& passed_over) {
  bool open = false;
  uint32_t t = r.token_before(at, inp);
  for (int k = 0; k < kMaxQuoteReach && t != 0; ++k) {
    if (r.token_named(t, quote) && !passed_over(t)) open = !open;
    t = r.token_before(rvm::tok_left(t), inp);
  }
  return !open;
}

inline bool quotes_paired_before(const rvm::Rule& r, int32_t inp, const rvm::use::Text& quote, uint32_t at) {
  return quotes_paired_before(r, inp, quote, at, [](uint32_t) { return false; });
}

// The letters an elided word has at most before its apostrophe (l', qu').
inline constexpr int kMaxElidedLetters = 2;

// The apostrophe t is no quote: between two letters of a word
// (aujourd'hui), or an elision's after a word of one or two letters, which
// the input reader sets apart from the word after it by a blank (l'angle,
// qu'à). The view names the input stream inp and the letter value.
template <class U>
bool apostrophe_in_word(const rvm::Rule& r, const U& u, uint32_t t) {
  const uint32_t after = r.next_token(rvm::tok_right(t), u.inp);
  int letters = 0;
  uint32_t l = r.token_before(rvm::tok_left(t), u.inp);
  for (; l != 0 && r.token_is(l, u.letter) && letters <= kMaxElidedLetters; l = r.token_before(rvm::tok_left(l), u.inp))
    ++letters;
  if (letters == 0 || after == 0) return false;
  if (r.token_is(after, u.letter)) return true;
  const bool word_start = l == 0 || !r.token_is(l, u.letter);
  const uint32_t next = r.next_token(rvm::tok_right(after), u.inp);
  return letters <= kMaxElidedLetters && word_start && r.token_named(after, u.blank) && next != 0 &&
         r.token_is(next, u.letter);
}

// No quotation is open at the minute's mark, the apostrophes of words
// passed over (l'angle 30', l'équipe à la 90'), where the mark was taken
// for a quotation's closing quote. The view names the input stream inp,
// the blank and the letter value.
template <class U>
bool marks_paired_before(const rvm::Rule& r, const U& u, const rvm::use::Text& quote, uint32_t at) {
  return quotes_paired_before(r, u.inp, quote, at, [&](uint32_t t) { return apostrophe_in_word(r, u, t); });
}

// The double quote right of the mark stands against the number read just
// before it, with no quotation open: the inch (una pantalla de 6,1", un
// écran de 6,1"), no quotation's mark (dijo "tengo 5"). after_number: the
// token read before it was a number; blank: the blank's literal.
inline bool inch_quote_at(const rvm::Rule& r, int32_t inp, const rvm::use::Text& double_quote,
                          const rvm::use::Text& blank, bool after_number, uint32_t at) {
  const uint32_t first = r.next_token(at, inp);
  if (first == 0 || !r.token_named(first, double_quote) || !after_number) return false;
  const uint32_t t = r.token_before(at, inp);
  return t != 0 && !r.token_named(t, blank) && quotes_paired_before(r, inp, double_quote, at);
}

// More digits than a match's minute has.
inline constexpr int kMaxMinuteDigits = 3;

// The zero a minute or a second of two digits is written with (1 h 05',
// 3'05"): no word, the number read as its last digit (cinq minutes, where
// zéro cinq was said). One zero goes; the digit after it stays.
template <class U>
bool drop_leading_zero(rvm::Rule& r, const U& u, uint32_t first, int digits) {
  if (digits != 2 || !r.token_named(first, u.zero)) return false;
  const rvm::PtrVar from = r.ptr_local(rvm::tok_left(first)), to = r.ptr_local(rvm::tok_right(first));
  return r.erase(u.inp, from, to);
}

// The token after the zero a number of two digits opens with, else first.
template <class U>
uint32_t past_leading_zero(const rvm::Rule& r, const U& u, uint32_t first, int digits) {
  return digits == 2 && r.token_named(first, u.zero) ? r.next_token(rvm::tok_right(first), u.inp) : first;
}

// More digits than the seconds before their hundredths have.
inline constexpr int kMaxHundredthsSeconds = 2;

// Two digits of hundredths, or one of tenths, right after the seconds'
// mark, ending the word (52"30, 1'52"30, 1'35"2).
template <class U>
bool hundredths_after(rvm::Rule& r, const U& u, uint32_t mark) {
  const uint32_t tens = r.next_token(rvm::tok_right(mark), u.inp);
  if (tens == 0 || !r.token_is(tens, u.digit)) return false;
  const uint32_t units = r.next_token(rvm::tok_right(tens), u.inp);
  const uint32_t last = units != 0 && r.token_is(units, u.digit) ? units : tens;
  const rvm::PtrVar end = r.ptr_local(rvm::tok_right(last));
  return r.call(u.end_of_word, end);
}

// A swim's or a sprint's time in seconds and hundredths, the seconds' mark
// between them (52"30): the seconds counted, the hundredths said after
// them (cinquante-deux secondes trente), where the mark was read as the
// inch. mark is the seconds' mark, one or two digits before it, with no
// quotation open.
template <class U>
bool seconds_hundredths(rvm::Rule& r, const U& u, uint32_t mark) {
  const rvm::PtrVar at = r.ptr_local(rvm::tok_left(mark)), past = r.ptr_local(rvm::tok_right(mark));
  if (!hundredths_after(r, u, mark) || !quotes_paired_before(r, u.inp, u.seconds_mark, at.get())) return false;
  if (!r.insert(u.seconds_after, at, past)) return false;
  r.insert_before(u.blank, past);
  return true;
}

// A match's minute: one to three digits at start, the minute mark against
// them and the word's end. After one of the match words the number is the
// minute of the match, the minute's word put before it (al 90': minuto
// noventa; no 45': no minuto quarenta e cinco); after the minute's own
// word the mark alone goes; elsewhere it is a count of minutes (jugó 90':
// noventa minutos; aos 12': aos doze minutos; an angle's minutes alike,
// 40° 25'). Dropped, the mark left the number alone. The reading is put
// in its place and read again.
// The digits from first, one more than a minute has at most: the token
// after them, their count in digits.
template <class U>
uint32_t past_minute_digits(const rvm::Rule& r, const U& u, uint32_t first, int* digits) {
  uint32_t t = first;
  *digits = 0;
  for (; t != 0 && r.token_is(t, u.digit) && *digits <= kMaxMinuteDigits; t = r.next_token(rvm::tok_right(t), u.inp))
    ++*digits;
  return t;
}

// The sign against the number of one to most digits (at most a minute's)
// at start, ending the word (1", 40'): mark and after are set about it,
// first is the number's first digit and digits their count; false where
// there is none. The view names end_of_word too.
template <class U>
bool mark_ending_number(rvm::Rule& r, const U& u, uint32_t start, int most, const rvm::use::Text& sign,
                        const rvm::PtrVar& mark, const rvm::PtrVar& after, uint32_t* first, int* digits) {
  *first = r.next_token(start, u.inp);
  const uint32_t t = past_minute_digits(r, u, *first, digits);
  if (*digits == 0 || *digits > most || t == 0 || !r.token_named(t, sign)) return false;
  mark.set(r, rvm::tok_left(t));
  after.set(r, rvm::tok_right(t));
  return r.call(u.end_of_word, after);
}

// The number's last digit at value counts its unit once: a one, or where
// the program's zero counts it in the singular too (French: zéro minute,
// where zéro minutes was said) a zero, which the view then names
// zero_counted_once.
template <class U>
bool counts_once(const rvm::Rule& r, const U& u, uint32_t value) {
  if (r.token_named(value, u.one)) return true;
  if constexpr (requires { u.zero_counted_once; }) return r.token_named(value, u.zero_counted_once);
  return false;
}

template <class U>
bool minute_mark(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  const uint32_t first = r.next_token(start.get(), u.inp);
  int digits = 0;
  uint32_t t = past_minute_digits(r, u, first, &digits);
  if constexpr (requires { u.seconds_after; }) {
    if (digits > 0 && digits <= kMaxHundredthsSeconds && t != 0 && r.token_named(t, u.seconds_mark))
      return seconds_hundredths(r, u, t);
  }
  if constexpr (requires { u.minute_decimal; }) {
    // An angle's minutes with decimals, as a sea chart's position writes
    // them (48°21,5' N): counted, where the mark went unsaid and the
    // compass point after it was read as a unit (newtons). The view names
    // the decimal comma minute_decimal.
    if (digits > 0 && digits < kMaxMinuteDigits && t != 0 && r.token_named(t, u.minute_decimal)) {
      int decimals = 0;
      const uint32_t m = past_minute_digits(r, u, r.next_token(rvm::tok_right(t), u.inp), &decimals);
      if (decimals == 0 || decimals > kMaxMinuteDigits || m == 0 || !r.token_named(m, u.minute_mark)) return false;
      const rvm::PtrVar mark = r.ptr_local(rvm::tok_left(m)), after = r.ptr_local(rvm::tok_right(m));
      return r.call(u.end_of_word, after) && marks_paired_before(r, u, u.minute_mark, mark.get()) &&
             r.insert(u.minutes_after, mark, after);
    }
  }
  if (digits == 0 || digits > kMaxMinuteDigits || t == 0 || !r.token_named(t, u.minute_mark)) return false;
  const rvm::PtrVar mark = r.ptr_local(rvm::tok_left(t)), after = r.ptr_local(rvm::tok_right(t));
  const uint32_t value = past_leading_zero(r, u, first, digits);
  const bool one = (digits == 1 || value != first) && counts_once(r, u, value);
  if constexpr (requires { u.seconds_after; }) {
    // Minutes and two digits of seconds with their marks (a runner's pace
    // or a song's length, 4'30"/km, 3'05"): the minutes and the seconds
    // counted, where the minute's mark was dropped and the seconds' read
    // as inches (cuatro treinta pulgadas). An angle's seconds stand a blank
    // away (40° 25' 30").
    uint32_t tens = r.next_token(after.get(), u.inp);
    const bool spaced = tens != 0 && r.token_named(tens, u.blank);
    if (spaced) tens = r.next_token(rvm::tok_right(tens), u.inp);
    const uint32_t units = tens == 0 ? 0 : r.next_token(rvm::tok_right(tens), u.inp);
    const uint32_t quote = units == 0 ? 0 : r.next_token(rvm::tok_right(units), u.inp);
    if (quote != 0 && r.token_is(tens, u.digit) && r.token_is(units, u.digit) &&
        r.token_named(quote, u.seconds_mark) && marks_paired_before(r, u, u.minute_mark, mark.get())) {
      const rvm::PtrVar seconds_mark = r.ptr_local(rvm::tok_left(quote));
      const rvm::PtrVar seconds_end = r.ptr_local(rvm::tok_right(quote));
      const bool hundredths = !r.call(u.end_of_word, seconds_end) && hundredths_after(r, u, quote);
      if ((hundredths || r.call(u.end_of_word, seconds_end)) &&
          quotes_paired_before(r, u.inp, u.seconds_mark, seconds_mark.get())) {
        const bool one_second = r.token_named(tens, u.zero) && r.token_named(units, u.one);
        const rvm::use::Text* seconds_reading = &u.seconds_after;
        if constexpr (requires { u.second_after; })
          if (one_second) seconds_reading = &u.second_after;
        r.insert(*seconds_reading, seconds_mark, seconds_end);
        if (hundredths) r.insert_before(u.blank, seconds_end);
        drop_leading_zero(r, u, tens, 2);
        if (!r.insert(one ? u.minute_after : u.minutes_after, mark, after)) return false;
        if (!spaced) r.insert_before(u.blank, after);
        drop_leading_zero(r, u, first, digits);
        return true;
      }
    }
  }
  // A quotation's closing quote ('hola 5') is no mark.
  if (!r.call(u.end_of_word, after) || !marks_paired_before(r, u, u.minute_mark, mark.get())) return false;
  // The word before the number, after its blank.
  const uint32_t gap = r.token_before(start.get(), u.inp);
  uint32_t word = 0;
  if (gap != 0 && r.token_named(gap, u.blank))
    for (uint32_t l = r.token_before(rvm::tok_left(gap), u.inp); l != 0 && r.token_is(l, u.letter);
         l = r.token_before(rvm::tok_left(l), u.inp))
      word = l;
  const rvm::PtrVar at = r.ptr_local(), word_end = r.ptr_local(gap == 0 ? 0 : rvm::tok_left(gap));
  auto before_is = [&](const rvm::use::Text& w) {
    if (word == 0) return false;
    at.set(r, rvm::tok_left(word));
    return r.consume(w, at) && r.same(at, word_end);
  };
  if (before_is(u.match_minuto)) return r.erase(u.inp, mark, after);
  for (const rvm::use::Text& w : u.match_words) {
    if (!before_is(w)) continue;
    if (!r.erase(u.inp, mark, after)) return false;
    r.insert_after(u.minute_before, start);
    return true;
  }
  if (!r.insert(one ? u.minute_after : u.minutes_after, mark, after)) return false;
  drop_leading_zero(r, u, first, digits);
  return true;
}

// The most words back a boat's word may stand before its length (un velero
// de 38', velero clásico de 40').
inline constexpr int kBoatWordReach = 3;

// A boat's length in feet, as sailors write it: one to three digits at
// start, the minute's mark against them ending the word, no quotation
// open, and a boat's word among the few words before (velero de 38',
// yate 52'). The feet are counted in the mark's place, one foot after a
// lone 1, where a match's minutes were said. The view is minute_mark's
// with the word stream word, the boat's words (Set boat_words) and the
// readings foot_after and feet_after.
template <class U>
bool boat_feet(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  const uint32_t first = r.next_token(start.get(), u.inp);
  int digits = 0;
  const uint32_t t = past_minute_digits(r, u, first, &digits);
  if (digits == 0 || digits > kMaxMinuteDigits || t == 0 || !r.token_named(t, u.minute_mark)) return false;
  const rvm::PtrVar mark = r.ptr_local(rvm::tok_left(t)), after = r.ptr_local(rvm::tok_right(t));
  if (!r.call(u.end_of_word, after) || !marks_paired_before(r, u, u.minute_mark, mark.get()) ||
      !word_earlier_in(r, u, start.get(), u.boat_words, kBoatWordReach))
    return false;
  return r.insert(digits == 1 && counts_once(r, u, first) ? u.foot_after : u.feet_after, mark, after);
}

}  // namespace lang_common::text
