// The reader of the abbreviation dictionary, written once for the English
// programs: each binds it against its own dictionary and its own action
// list (an action's kind, the context test that decides it, and the number
// that test is given). A program lists its actions as
//   ONE(R, X): R(X, action, kind, number)   one reading, "abbr.<action>"
//   TWO(R, X): R(X, action, kind, number)   and a second, "abbr.<action>.2"
// and writes
//   #define USES(X) ENG_ABBR_COMMON_USES(X) ONE(ENG_ABBR_ONE_USE, X) TWO(ENG_ABBR_TWO_USE, X)
//   RVM_USES(Uses, USES);
//   bool eng_abbr(rvm::Rule& r, const Uses& u, rvm::PtrVar s, rvm::PtrVar e, rvm::PtrVar x) {
//     const abbr_reader::Entry entries[] = {ENG_ABBR_ENTRIES(u, ONE, TWO)};
//     return abbr_reader::read(r, u, entries, s, e, x);
//   }
#pragma once

#include <cstdint>
#include <span>

#include "Engine/Languages/common/text/initials.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61::abbr_reader {

enum class Kind {
  plain,
  league_column,
  mode1,
  title,
  not_ambiguous,
  before_number,
  measure,
  weekday,
  month,
  direction,
  state,
  state_or_word,
  state_or_not_initials,
  title_or_street,
  title_or_street_not_first,
  first_word,
  not_hyphenated,
  measure_sg_or_pl,
  measure_sg_or_pl_unambiguous,
  measure_or_count,
  two_words,
  before_number_period,
  after_number,
  mode3,
  capital_letter,
  before_year,
  title_unless_street,
  previous_word,
  after_word,
  word_unless_initial,
  circa_or_century,
  after_ordinal,
  section_or_measure,
  measure_or_part_with_period,
  between_names,
  unit_or_previous_word,
  measure_unless_address,
  circa_century_or_unit,
  part_or_per_count,
  temperature,
  part_or_amount,
  before_number_or_word,
  expiry_or_experience,
  year_or_estimate,
  thousand_or_distance,
  life_year,
  life_year_or_beaten,
  unit_or_stockinette,
  river,
  after_dose,
  measure_or_title,
  measure_or_point,
  state_or_flight_level,
  state_or_measure,
  numbered_or_champion,
  edition_or_edited,
  month_or_declination,
  measure_or_sea_mile,
  measure_or_dimension,
  number_or_code,
  street_or_qualifier,
  dose_count,
  before_hours,
  before_minutes,
  after_length,
  before_label_word,
  label_or_weekday,
  compass_after_wind,
  after_amount
};

struct Entry {
  const rvm::use::Action* action;
  const rvm::use::Text* first;
  const rvm::use::Text* second;
  Kind kind;
  int16_t number;
  // The unit the entry names after a number (220 V, 1 c.), for the kinds
  // that are something else elsewhere.
  const rvm::use::Text* unit = nullptr;
};

// No run of capitals before a code mark is this long: a walk that gets
// this far is a fault of the chart and stops.
constexpr int kMaxRun = 1000;

// How many words before a numbered abbreviation a word that gives its
// second reading may stand (watch it on Ch. 4).
constexpr int kBroadcastReach = 3;

// The kind of a word that closes a name (Jones & Co, Ltd): no constant of
// the program's globals holds it, since only the reader sets and reads it.
constexpr int16_t kMode3 = 3;

// Moves p over the blanks after it, at most a run's worth: how many.
template <class U>
int skip_gaps(rvm::Rule& r, const U& u, const rvm::PtrVar& p) {
  int blanks = 0;
  for (; blanks < kMaxRun && r.consume(u.gap, p); ++blanks) {
  }
  return blanks;
}

// Four digits after the blanks that follow the abbreviation (c. 1850).
template <class U>
bool before_year(rvm::Rule& r, const U& u, const rvm::PtrVar& after) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, after.get());
  skip_gaps(r, u, p);
  if (!r.scan(p, u.inp, rvm::rightwards)) return false;
  for (int n = 0; n < 4; ++n)
    if (!(r.token_next(u.inp) && r.is(u.digit) && r.over_token())) return false;
  return true;
}

inline bool next_is(rvm::Rule& r, int32_t inp, const rvm::PtrVar& at, const rvm::use::Value& v) {
  return r.scan(at, inp, rvm::rightwards) && r.token_next(inp) && r.is(v);
}

// The span's period when there is one, blanks, then a plus or a minus
// against a digit: a signed number (Dec +41, SPH -1.25), which the number
// test does not take.
template <class U>
bool signed_number_follows(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local(end.get()), q = r.ptr_local();
  r.consume(u.period, p);
  return skip_gaps(r, u, p) > 0 && r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) &&
         (r.is(u.plus_sign) || r.is(u.hyphen)) && r.over_token() && r.keep_scan(q) && next_is(r, u.inp, q, u.digit);
}

// Blanks after p, then a number of one to most digits, p moved past them.
template <class U>
bool number_after_gap(rvm::Rule& r, const U& u, const rvm::PtrVar& p, int most) {
  if (skip_gaps(r, u, p) == 0) return false;
  int digits = 0;
  for (; digits <= most && next_is(r, u.inp, p, u.digit) && r.over_token() && r.keep_scan(p); ++digits) {
  }
  return digits > 0 && digits <= most;
}

// A flight level's two or three digits after the blanks that follow the
// abbreviation, ending the number (FL 85, FL 350); a zip code has five.
template <class U>
bool flight_level_follows(rvm::Rule& r, const U& u, const rvm::PtrVar& after) {
  const rvm::PtrVar p = r.ptr_local(after.get());
  if (skip_gaps(r, u, p) == 0 || !r.scan(p, u.inp, rvm::rightwards)) return false;
  int digits = 0;
  while (digits < 4 && r.token_next(u.inp) && r.is(u.digit) && r.over_token()) ++digits;
  if (digits < 2 || digits > 3) return false;
  if (r.token_next(u.inp) && r.is(u.letter)) return false;
  // A decimal goes on with the number (FL 12.5), which is no level.
  r.keep_scan(p);
  return !(r.consume(u.period, p) && next_is(r, u.inp, p, u.digit));
}

// A number and its unit of length after the span, its period and blanks
// allowed between (h. 42 cm, h 30.5 in): a label's dimension. Where the
// input read so far ends after the number's blanks, its unit not in yet,
// the number alone tells it: a time's h stands after its number.
template <class U>
bool dimension_follows(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local(end.get()), s = r.ptr_local();
  r.consume(u.period, p);
  if (skip_gaps(r, u, p) == 0) return false;
  for (int part = 0; part < 2; ++part) {
    int digits = 0;
    while (digits < kMaxRun && next_is(r, u.inp, p, u.digit) && r.over_token() && r.keep_scan(p)) ++digits;
    if (digits == 0) return false;
    s.set(r, p.get());
    if (!(r.consume(u.period, s) && next_is(r, u.inp, s, u.digit))) break;
    p.set(r, s.get());
  }
  const bool blanks = skip_gaps(r, u, p) > 0;
  if (blanks && !(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp))) return true;
  s.set(r, p.get());
  int letters = 0;
  while (letters < kMaxRun && next_is(r, u.inp, p, u.letter) && r.over_token() && r.keep_scan(p)) ++letters;
  return letters > 0 && r.in_set(u.length_units, u.inp, s, p);
}

// An opening bracket before the span, with nothing but blanks and the
// marks the bracket's phrase end left between: no letter or digit.
template <class U>
bool bracket_before(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  if (!r.scan(start, u.inp, rvm::leftwards)) return false;
  for (int n = 0; n < kMaxRun && r.token_next(u.inp); ++n) {
    if (r.is(u.open_paren)) return true;
    if (r.is(u.letter) || r.is(u.digit) || !r.over_token()) return false;
  }
  return false;
}

// An opening bracket before the span that no closing one has closed.
template <class U>
bool inside_brackets(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  if (!r.scan(start, u.inp, rvm::leftwards)) return false;
  for (int n = 0; n < kMaxRun && r.token_next(u.inp); ++n) {
    if (r.is(u.open_paren)) return true;
    if (r.is(u.close_paren) || !r.over_token()) return false;
  }
  return false;
}

// The span opens the sentence or follows a comma, blanks between (b.
// 1822, d. 1890): where a list's entry begins.
template <class U>
bool opens_entry(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  if (!r.call(u.previous, s, e, start)) return true;
  if (!r.scan(start, u.inp, rvm::leftwards)) return false;
  for (int n = 0; n < kMaxRun && r.token_next(u.inp) && r.is(u.rim_blank); ++n)
    if (!r.over_token()) return false;
  return r.token_next(u.inp) && r.is(u.comma_mark);
}

// The span follows an ordinal the number reader wrote (the 19th c., the
// 89th min., the 3rd fl.): the number's last word is first, second or
// third, or ends in th, which no cardinal does. A word written out
// (the second c.) is no number and stays the letter.
template <class U>
bool after_ordinal(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  if (u.prev_token_kind.get(r) != u.number_kind.get(r)) return false;
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  if (!r.call(u.previous, s, e, start)) return false;
  for (const rvm::use::Text* word : {&u.ordinal_first, &u.ordinal_second, &u.ordinal_third})
    if (r.scan(s, u.inp, rvm::rightwards) && r.text(*word) && r.at(e)) return true;
  return r.scan(e, u.inp, rvm::leftwards) && r.text(u.ordinal_th);
}

// The title (Dr Smith, ask Dr Jones, the Dr said) unless its context names
// a street: a word before it that names a street (Park Dr), punctuation or
// the end of the text after it (Mulholland Dr.), or a capitalised word
// before it that does not open the text (at Elm Dr). After one word it is
// the title whatever follows (an honorary Dr.). The program that lists an
// entry of this kind gives its words: the street names, the word before a
// title, the punctuation value and the end of the input.
template <class U>
const rvm::use::Text* title_unless_street(rvm::Rule& r, const U& u, const Entry& e, const rvm::PtrVar& start,
                                          const rvm::PtrVar& ext_end) {
  if constexpr (requires { u.street_names; u.title_before; u.punct; u.input_end; }) {
    const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local(), s0 = r.ptr_local(), e0 = r.ptr_local();
    const bool previous = r.call(u.previous, s, e2, start);
    const bool title_word =
        previous && r.scan(s, u.inp, rvm::rightwards) && r.text(u.title_before) && r.at(e2);
    bool street = false;
    if (previous && !title_word) {
      street = r.in_set(u.street_names, u.inp, s, e2) ||
               (next_is(r, u.inp, s, u.upper) && r.call(u.previous, s0, e0, s));
    }
    if (!title_word && !street) {
      const bool ends = !(r.scan(ext_end, u.inp, rvm::rightwards) && r.token_next(u.inp)) ||
                        (r.scan(ext_end, u.inp, rvm::rightwards) && r.at(u.input_end)) ||
                        next_is(r, u.inp, ext_end, u.punct);
      street = ends && previous;
    }
    if (street) return e.second;
    u.abbr_kind.set(r, u.title_abbr.get(r));
    return e.first;
  } else {
    return nullptr;
  }
}

// A Roman numeral by the word before it: the number after a word that
// numbers the parts of something (chapter IV, World War II), the ordinal
// after a ruler's name (Henry VIII); after any other word it is no
// numeral here (an IV drip, Malcolm X). The program that lists an entry of
// this kind gives the two sets.
template <class U>
const rvm::use::Text* previous_word(rvm::Rule& r, const U& u, const Entry& e, const rvm::PtrVar& start) {
  if constexpr (requires { u.numbered_parts; u.ruler_names; }) {
    const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
    if (!r.call(u.previous, s, e2, start)) return nullptr;
    if (r.in_set(u.numbered_parts, u.inp, s, e2)) return e.first;
    if (r.in_set(u.ruler_names, u.inp, s, e2)) return e.second;
    return nullptr;
  } else {
    return nullptr;
  }
}

// At p a number, which may be written with a currency sign or the number
// sign before it ($5, #5): the sign is read as words around the number.
template <class U>
bool number_at(rvm::Rule& r, const U& u, const rvm::PtrVar& p) {
  if (next_is(r, u.inp, p, u.digit)) return true;
  if (next_is(r, u.inp, p, u.dollar) || next_is(r, u.inp, p, u.pound) || next_is(r, u.inp, p, u.euro) ||
      next_is(r, u.inp, p, u.yen) || next_is(r, u.inp, p, u.hash)) {
    const rvm::PtrVar q = r.ptr_local();
    return r.scan(p, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(q) && next_is(r, u.inp, q, u.digit);
  }
  return false;
}

// Blanks after the span, then a number, a run of two letters or more, or a
// capital against a digit.
template <class U>
bool word_follows(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  if (skip_gaps(r, u, p) == 0) return false;
  if (number_at(r, u, p)) return true;
  if (next_is(r, u.inp, p, u.dollar) || next_is(r, u.inp, p, u.pound) || next_is(r, u.inp, p, u.euro) ||
      next_is(r, u.inp, p, u.yen) || next_is(r, u.inp, p, u.hash))
    return false;
  int letters = 0;
  if (r.scan(p, u.inp, rvm::rightwards))
    for (; letters < 2 && r.token_next(u.inp) && r.is(u.letter) && r.over_token(); ++letters) {
    }
  if (letters == 2) return true;
  // A capital against its number is a code read as a word's (A M6.4 quake,
  // A B2 visa).
  const rvm::PtrVar q = r.ptr_local();
  return next_is(r, u.inp, p, u.upper) && r.scan(p, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(q) &&
         next_is(r, u.inp, q, u.digit);
}

// Blanks after the span, then a digit or a capital before a small letter:
// a compass letter between a house number and its street (350 W 57th St,
// 12 W Main St), where a unit stands before a word of its own. A letter
// that names no compass point (a street's V: 1500 V St) stands before the
// capitalised word only: before a number it is a unit before the next
// amount (12 V 74 Ah).
template <class U>
bool address_follows(rvm::Rule& r, const U& u, const rvm::PtrVar& end, bool compass = true) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  if (skip_gaps(r, u, p) == 0) return false;
  if (next_is(r, u.inp, p, u.digit)) return compass;
  if (!next_is(r, u.inp, p, u.upper)) return false;
  const rvm::PtrVar q = r.ptr_local();
  return r.scan(p, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(q) && next_is(r, u.inp, q, u.lower);
}

// The period (when it must be there) and blanks after the span, then a
// code that numbers something: one to four capitals, the code's hyphen or
// none, and a digit (Rm. B104, No. JD-2291). Or, when a word may stand
// between, a word that numbers with its period (Ref. No. 5, Ref. no.
// JD-2291): the text read may end at that period, so what follows it is
// that word's own test.
template <class U>
bool code_follows(rvm::Rule& r, const U& u, const rvm::PtrVar& end, bool period_needed, bool word_between) {
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local();
  p.set(r, end.get());
  if (!r.consume(u.period, p) && period_needed) return false;
  int blanks = 0;
  for (; blanks < kMaxRun && r.consume(u.gap, p); ++blanks) {
  }
  if (blanks == 0 || !r.scan(p, u.inp, rvm::rightwards)) return false;
  int capitals = 0;
  while (capitals < 5 && r.token_next(u.inp) && r.is(u.upper) && r.over_token()) ++capitals;
  if (capitals >= 1 && capitals <= 4 && r.keep_scan(q)) {
    r.consume(u.veto, q);
    if (next_is(r, u.inp, q, u.digit)) return true;
  }
  if (!word_between || !r.scan(p, u.inp, rvm::rightwards)) return false;
  int letters = 0;
  while (letters < kMaxRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token()) ++letters;
  if (letters == 0 || !r.keep_scan(q) || !r.in_set(u.numbering_words, u.inp, p, q)) return false;
  return r.consume(u.period, q);
}

// The period and blanks after the span, then a Roman numeral the
// dictionary reads after a word that numbers parts (Vol. II, Ch. XIV): a
// run of the capitals I, V and X up to a non-letter, other than the lone
// I, which is the pronoun.
template <class U>
bool roman_numeral_follows(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  if (!r.consume(u.period, p) || skip_gaps(r, u, p) == 0 || !r.scan(p, u.inp, rvm::rightwards)) return false;
  int letters = 0;
  bool only_i = true;
  while (letters < kMaxRun && r.token_next(u.inp) && (r.is(u.roman_i) || r.is(u.roman_v) || r.is(u.roman_x))) {
    only_i = only_i && r.is(u.roman_i);
    if (!r.over_token()) break;
    ++letters;
  }
  if (letters == 0 || (letters == 1 && only_i)) return false;
  return !(r.token_next(u.inp) && r.is(u.letter));
}

// Blanks after the span, then a word of the set: its letters up to a
// non-letter or an apostrophe.
template <class U>
bool word_of_set_follows(rvm::Rule& r, const U& u, const rvm::PtrVar& end, const rvm::use::Set& set) {
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local();
  p.set(r, end.get());
  int blanks = 0;
  for (; blanks < kMaxRun && r.consume(u.gap, p, rvm::Fencing::fenced); ++blanks) {
  }
  if (blanks == 0) return false;
  q.set(r, p.get());
  int letters = 0;
  if (r.scan(q, u.inp, rvm::rightwards))
    while (letters < kMaxRun && r.token_next(u.inp) && r.is(u.letter) && !r.is(u.apostrophe) && r.over_token())
      ++letters;
  return letters > 0 && r.keep_scan(q) && r.in_set(set, u.inp, p, q);
}

// A word of the set right before the span (14.5% vol.: the per cent's).
template <class U>
bool word_of_set_just_before(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::use::Set& set) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  return r.call(u.previous, s, e, start) && r.in_set(set, u.inp, s, e);
}

// A wind's word right before the span (Wind W 4-5).
template <class U>
bool wind_word_before(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  return r.call(u.previous, s, e, start) && r.in_set(u.wind_words, u.inp, s, e);
}

// Blanks after the span, then a count and, past its comma, a word of the
// set (ch 20, turn).
template <class U>
bool count_before_word_of_set(rvm::Rule& r, const U& u, const rvm::PtrVar& end, const rvm::use::Set& set) {
  const rvm::PtrVar p = r.ptr_local(end.get()), q = r.ptr_local();
  if (skip_gaps(r, u, p) == 0 || !r.scan(p, u.inp, rvm::rightwards)) return false;
  constexpr int kMostCountDigits = 3;
  int digits = 0;
  while (digits <= kMostCountDigits && r.token_next(u.inp) && r.is(u.digit) && r.over_token()) ++digits;
  if (digits == 0 || digits > kMostCountDigits || !r.keep_scan(q)) return false;
  if (next_is(r, u.inp, q, u.comma_mark) && r.scan(q, u.inp, rvm::rightwards) && r.over_token()) r.keep_scan(q);
  return word_of_set_follows(r, u, q, set);
}

// Blanks after the span, then digits with an s against them ending the
// word: a split's seconds (1m 12s), after which m is its minutes.
template <class U>
bool seconds_follow(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local();
  p.set(r, end.get());
  if (skip_gaps(r, u, p) == 0 || !r.scan(p, u.inp, rvm::rightwards)) return false;
  int digits = 0;
  while (digits < 3 && r.token_next(u.inp) && r.is(u.digit) && r.over_token()) ++digits;
  if (digits == 0 || digits > 2 || !r.token_next(u.inp) || !r.is(u.small_s) || !r.over_token()) return false;
  return !(r.token_next(u.inp) && r.is(u.letter)) && r.keep_scan(q);
}

// A digit at p, or a dialling code's plus against one (+44 20 7946 0018).
template <class U>
bool digit_or_dialling_plus(rvm::Rule& r, const U& u, const rvm::PtrVar& p) {
  if (next_is(r, u.inp, p, u.digit)) return true;
  const rvm::PtrVar q = r.ptr_local();
  q.set(r, p.get());
  return r.scan(q, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.plus_sign) && r.over_token() &&
         r.keep_scan(q) && next_is(r, u.inp, q, u.digit);
}

// A colon, blanks and a digit after the span: a form's label before its
// number (Tel: 0123 456789, Mob: 07700 900123, Tel: +1 212 555 0100).
template <class U>
bool colon_before_number(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  return r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.colon) && r.over_token() &&
         r.keep_scan(p) && skip_gaps(r, u, p) > 0 && digit_or_dialling_plus(r, u, p);
}

// The period, blanks and a dialling code's plus against its digits after
// the span (Tel. +44 20 7946 0018): a number follows, as after No. 5.
template <class U>
bool dialling_code_follows(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  r.consume(u.period, p);
  return skip_gaps(r, u, p) > 0 && !next_is(r, u.inp, p, u.digit) && digit_or_dialling_plus(r, u, p);
}

// No number the number reader writes has more words than this.
constexpr int kMaxNumberWords = 40;

// The word s .. e is one of a number as the number reader wrote it: a
// cardinal or the decimal's point.
template <class U>
bool number_word(rvm::Rule& r, const U& u, const rvm::PtrVar& s, const rvm::PtrVar& e) {
  return r.in_set(u.cardinal_words, u.inp, s, e) ||
         (r.scan(s, u.inp, rvm::rightwards) && r.text(u.temperature_point) && r.at(e));
}

// The word s .. e before the words of the number that ends at start; false
// where no number or no word stands there. at comes back at the number's
// first word.
template <class U>
bool word_before_number(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& s,
                        const rvm::PtrVar& e, const rvm::PtrVar& at) {
  at.set(r, start.get());
  int words = 0;
  for (; words < kMaxNumberWords && r.call(u.previous, s, e, at) && number_word(r, u, s, e); ++words)
    at.set(r, s.get());
  return words > 0 && r.call(u.previous, s, e, at);
}

// The word before the number written against the span, or before start
// where no number is, is one of set (climbed 4c, wheels 700c).
template <class U>
bool word_of_set_before_number(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::use::Set& set) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), at = r.ptr_local();
  const bool before = word_before_number(r, u, start, s, e, at) || static_cast<bool>(r.call(u.previous, s, e, start));
  if (!before) return false;
  return r.in_set(set, u.inp, s, e);
}

// A word of set stands before the number written before the span, or a
// few words before it (a laser printer, up to 20 ppm).
template <class U>
bool word_of_set_near_number(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::use::Set& set) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), at = r.ptr_local();
  if (!word_before_number(r, u, start, s, e, at)) return false;
  for (int k = 0; k <= kBroadcastReach; ++k) {
    if (r.in_set(set, u.inp, s, e)) return true;
    at.set(r, s.get());
    if (!r.call(u.previous, s, e, at)) return false;
  }
  return false;
}

// A scale's letter after a number names degrees (highs of 12-14C, lows
// -3C, +5C) only where the number is a temperature: its sign, a range, or
// a word that speaks of the weather before it (highs, temp), with of between
// them or not. After anything else (Room 5C, grade 5C) it stays the letter.
// The number reader has written the number as words by now: they are
// passed leftwards to what stands before them.
template <class U>
bool temperature_number(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  const int16_t number_kind = u.number_kind.get(r);
  if (u.token_kind.get(r) != number_kind && u.prev_token_kind.get(r) != number_kind) return false;
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), at = r.ptr_local();
  auto word_is = [&](const rvm::use::Text& t) { return r.scan(s, u.inp, rvm::rightwards) && r.text(t) && r.at(e); };
  if (!word_before_number(r, u, start, s, e, at)) return false;
  if (r.in_set(u.temperature_words, u.inp, s, e)) return true;
  // A second scale after a slash (200C/180C fan): the first's degrees
  // stand before the slash's name.
  if (word_is(u.temperature_slash)) {
    at.set(r, s.get());
    return r.call(u.previous, s, e, at) && r.in_set(u.temperature_scales, u.inp, s, e);
  }
  // A range (12-14C: twelve to fourteen) has a number before its to; a
  // word of the weather or the oven may stand before of, at or to (highs
  // of 12C, bake at 180C, heat to 200C).
  const bool to = word_is(u.temperature_to);
  if (!to && !word_is(u.temperature_of) && !word_is(u.temperature_at)) return false;
  at.set(r, s.get());
  if (!r.call(u.previous, s, e, at)) return false;
  return (to && number_word(r, u, s, e)) || r.in_set(u.temperature_words, u.inp, s, e);
}

// The number is a power's exponent as admission wrote it, with its sign
// or without (10 to the power of minus nineteen): what follows the power
// of ten is a unit (1.6 x 10^-19 C: coulombs), the minus no temperature's.
template <class U>
bool power_exponent(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), at = r.ptr_local();
  auto word_is = [&](const rvm::use::Text& t) { return r.scan(s, u.inp, rvm::rightwards) && r.text(t) && r.at(e); };
  if (!word_before_number(r, u, start, s, e, at)) return false;
  if (word_is(u.power_minus) || word_is(u.plus_word)) {
    at.set(r, s.get());
    if (!r.call(u.previous, s, e, at)) return false;
  }
  if (!word_is(u.temperature_of)) return false;
  at.set(r, s.get());
  return r.call(u.previous, s, e, at) && word_is(u.power_word);
}

// The number, or the range of numbers, measures what the word before it
// names (Waist 30-32 in., Chest 40 in.): a size's unit follows it.
template <class U>
bool measured_number(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), at = r.ptr_local();
  if (!word_before_number(r, u, start, s, e, at)) return false;
  if (r.scan(s, u.inp, rvm::rightwards) && r.text(u.temperature_to) && r.at(e)) {
    const rvm::PtrVar first = r.ptr_local(s.get());
    if (!word_before_number(r, u, first, s, e, at)) return false;
  }
  return r.in_set(u.measured_words, u.inp, s, e);
}

// A card's or an offer's expiry against a candidate's experience (Exp.):
// after the blanks, a date's number (Exp. 05/27, Exp 12-2027) or a year's
// four digits is when it expires, the first reading; with its period, a
// count of one or two digits (Exp. 3 years, Exp. 10+ yrs) is experience,
// the second. Anything else leaves the letters.
template <class U>
const rvm::use::Text* expiry_or_experience(rvm::Rule& r, const U& u, const Entry& e, const rvm::PtrVar& start,
                                          const rvm::PtrVar& end) {
  // After the years it counts an advert's experience (5 yrs exp. required).
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
  if (r.call(u.previous, ws, we, start) && r.in_set(u.experience_after, u.inp, ws, we)) return e.second;
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  const bool period = r.consume(u.period, p);
  if (skip_gaps(r, u, p) == 0 || !r.scan(p, u.inp, rvm::rightwards)) return nullptr;
  int digits = 0;
  while (digits < 5 && r.token_next(u.inp) && r.is(u.digit) && r.over_token()) ++digits;
  if (digits == 0) return nullptr;
  if (r.token_next(u.inp) && (r.is(u.slash) || r.is(u.hyphen)) && r.over_token() && r.token_next(u.inp) &&
      r.is(u.digit))
    return e.first;
  if (r.token_next(u.inp) && (r.is(u.digit) || r.is(u.letter))) return nullptr;
  if (digits == 4) return e.first;
  return period && digits <= 2 ? e.second : nullptr;
}

// Between two capitalised names, with its period or without (Smith v.
// Jones, Miller v Jackson). The name after it goes on with the sentence, as
// after a title. A party written as one letter (R v Brown, the Crown's) is
// read by the letter's name by now, its capital gone: the letter stands for
// the name.
template <class U>
bool between_names(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& ext_end) {
  const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
  return r.call(u.previous, s, e2, start) &&
         (next_is(r, u.inp, s, u.upper) || u.prev_token_kind.get(r) == u.single_char_kind.get(r)) &&
         r.call(u.is_title, ext_end);
}

// A league table's W, D, L, GF and GA before their counts, after the played column's count or another
// column's (Pld 20 W 12 D 5 L 3 GF 30 GA 12, P 20 W 12): won, drawn, lost, goals for, goals against, where
// watts, litres and a state were said; the played column's P before them.
template <class U>
const rvm::use::Text* league_column(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), at = r.ptr_local();
  auto span_is = [&](const rvm::use::Text& t) {
    s.set(r, start.get());
    return r.scan(s, u.inp, rvm::rightwards) && r.text(t) && r.at(end);
  };
  const rvm::use::Text* column = span_is(u.league_w)    ? &u.league_won
                                 : span_is(u.league_d)  ? &u.league_drawn
                                 : span_is(u.league_l)  ? &u.league_lost
                                 : span_is(u.league_gf) ? &u.league_goals_for
                                 : span_is(u.league_ga) ? &u.league_goals_against
                                                        : nullptr;
  // The played column's P before its count and the won column's W before
  // theirs (P 20 W 12): played, where the letter's name was said.
  if (column == nullptr && span_is(u.league_p)) {
    constexpr int kMostGames = 3;
    const rvm::PtrVar p = r.ptr_local(end.get());
    if (!number_after_gap(r, u, p, kMostGames) || skip_gaps(r, u, p) == 0) return nullptr;
    return r.scan(p, u.inp, rvm::rightwards) && r.text(u.league_w) && r.keep_scan(e) &&
                   r.call(u.precedes_number, e, at)
               ? &u.league_played
               : nullptr;
  }
  if (column == nullptr || !r.call(u.precedes_number, end, at)) return nullptr;
  return word_before_number(r, u, start, s, e, at) && r.in_set(u.league_columns, u.inp, s, e) ? column : nullptr;
}

// The expansion the entry's test allows at this place, or null when the
// test refuses it. The tests that mark the abbreviation's kind do so
// themselves; extension receives how far a test read past the span.
template <class U>
const rvm::use::Text* expansion(rvm::Rule& r, const U& u, const Entry& e, const rvm::PtrVar& start,
                                const rvm::PtrVar& end, const rvm::PtrVar& ext_end, const rvm::PtrVar& extension,
                                bool& plural, bool& share_of_one) {
  const rvm::ShortVar number = r.short_local(e.number);
  if (const rvm::use::Text* column = league_column(r, u, start, end)) return column;
  switch (e.kind) {
    case Kind::plain:
      return e.first;
    case Kind::league_column:
      // A letter that names a league table's column only there: the letter's name elsewhere.
      return nullptr;
    case Kind::mode1:
      u.abbr_kind.set(r, u.title_abbr.get(r));
      return e.first;
    case Kind::title:
      return r.call(u.is_title, ext_end) ? e.first : nullptr;
    case Kind::measure_or_title:
      // After a number the unit (a 1 ms response, 20 ms), the number's
      // singular or plural; elsewhere the title before a name (ms Smith).
      if (u.token_kind.get(r) == u.number_kind.get(r) || u.prev_token_kind.get(r) == u.number_kind.get(r)) {
        plural = true;
        return e.second;
      }
      return r.call(u.is_title, ext_end) ? e.first : nullptr;
    case Kind::not_ambiguous:
      return r.call(u.ambiguous, end) ? nullptr : e.first;
    case Kind::part_or_per_count:
      // After an amount of money the count it is for (£45 pp: per
      // person); after another number (320 pp.) and before one, as below,
      // the part it names (pp. 12-15).
      if (u.token_kind.get(r) == u.number_kind.get(r) || u.prev_token_kind.get(r) == u.number_kind.get(r)) {
        const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
        return r.call(u.previous, s, e2, start) && r.in_set(u.per_person_after, u.inp, s, e2) ? e.second : e.first;
      }
      [[fallthrough]];
    case Kind::numbered_or_champion:
    case Kind::before_number: {
      const rvm::PtrVar out = r.ptr_local();
      const bool numbered = r.call(u.precedes_number, end, out) || roman_numeral_follows(r, u, end) ||
                            code_follows(r, u, end, false, false) || colon_before_number(r, u, end) ||
                            dialling_code_follows(r, u, end) || signed_number_follows(r, u, end);
      if (!numbered) {
        // After a per cent, a drink's strength by volume (14.5% vol.).
        if (e.action == &u.a_volume && word_of_set_just_before(r, u, start, u.percent_words)) return &u.by_volume;
        // After an area's word, a foot written in capitals (a price's $0.25/sq ft, whose ft the US text
        // preparation turns to capitals, the slash's price before it being no count), where the letters were
        // spelled: one foot, as per makes it.
        if (e.action == &u.a_full_time && word_of_set_just_before(r, u, start, u.unit_makers)) return &u.e_foot;
        // With its period before a capitalised name, a show's champion
        // (Ch. Oakwood Blue), the name going on with the sentence; a word
        // that opens sentences after it leaves the period its own.
        const rvm::PtrVar p = r.ptr_local(end.get());
        return e.kind == Kind::numbered_or_champion && r.consume(u.period, p) &&
                       !word_of_set_follows(r, u, ext_end, u.openers) && r.call(u.is_title, ext_end)
                   ? &u.champion
                   : nullptr;
      }
      // With no period, before a count and a crochet pattern's word, the
      // chain's stitches (ch 20, turn; ch 3, dc in next st).
      if (const rvm::PtrVar p = r.ptr_local(end.get());
          e.kind == Kind::numbered_or_champion && !r.consume(u.period, p) &&
          count_before_word_of_set(r, u, end, u.crochet_words))
        return &u.chain;
      // A second reading is what a word a few words before names (Watch it
      // on Ch. 4: the channel, not the chapter).
      if (e.second != nullptr) {
        const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local(), at = r.ptr_local(start.get());
        for (int k = 0; k < kBroadcastReach && r.call(u.previous, s, e2, at); ++k) {
          if (r.in_set(u.broadcast_words, u.inp, s, e2)) return e.second;
          at.set(r, s.get());
        }
      }
      return e.first;
    }
    case Kind::part_or_amount:
      // Written against a number, the money it counts (5p: pence), but one
      // is said by its letter (1p: one pee), "one pence" being no reading a
      // listener expects; before a number, as below, the part it names (p. 12).
      if (u.token_kind.get(r) == u.number_kind.get(r)) return r.call(u.singular, start) ? nullptr : e.second;
      [[fallthrough]];
    case Kind::before_number_period: {
      // No. 5, but not "no 5 people".
      if (r.call(u.before_num, end) || code_follows(r, u, end, true, true)) return e.first;
      // Numbered 1, before an amount too (cat. £375: the catalogue's value).
      const rvm::PtrVar p = r.ptr_local(end.get());
      if (e.number == 1 && r.consume(u.period, p) && skip_gaps(r, u, p) != 0 && number_at(r, u, p)) return e.first;
      // After the record it numbers, with its period before a small letter
      // (quote inv. no. on all mail, the policy no. and date): the number,
      // its period going on with the sentence as a title's does (just say
      // no. and go stays no).
      const rvm::PtrVar q = r.ptr_local(end.get()), s = r.ptr_local(), e2 = r.ptr_local();
      if (e.action == &u.a_number && r.call(u.previous, s, e2, start) && r.in_set(u.numbered_records, u.inp, s, e2) &&
          r.consume(u.period, q) && skip_gaps(r, u, q) != 0 && next_is(r, u.inp, q, u.lower)) {
        u.abbr_kind.set(r, u.title_abbr.get(r));
        return e.first;
      }
      return nullptr;
    }
    case Kind::number_or_code:
      // Before a number the first reading (Reg. 12); before a code of
      // capitals, or a word that numbers, the second (reg. AB12 CDE, Reg.
      // No. 4471823: registration).
      if (r.call(u.before_num, end)) return e.first;
      return code_follows(r, u, end, true, true) ? e.second : nullptr;
    case Kind::before_number_or_word:
      // As above (Max. 20), and with a period that goes on with the
      // sentence before a word of it (Max. load 5 kg); a name has no
      // period (Max Weber), and one that ends the sentence leaves the letters.
      // An entry with a second reading gives it there (the alt. route:
      // alternative, where alt. 32° is the altitude). Numbered 1,
      // its period may go before the number too (Vis 8 km, as vis. good).
      if (r.call(u.before_num, end) || code_follows(r, u, end, true, true)) return e.first;
      if (const rvm::PtrVar out = r.ptr_local(); e.number == 1 && r.call(u.precedes_number, end, out)) return e.first;
      if (r.call(u.ambiguous, end)) return nullptr;
      return e.second != nullptr ? e.second : e.first;
    case Kind::expiry_or_experience:
      return expiry_or_experience(r, u, e, start, end);
    case Kind::unit_or_previous_word:
      // After a number the unit the letter names (220 V: volts); elsewhere
      // the numeral by the word before it (chapter V, Henry V).
      if (u.token_kind.get(r) != u.number_kind.get(r) && u.prev_token_kind.get(r) != u.number_kind.get(r))
        return previous_word(r, u, e, start);
      // A letter in brackets after a price marks the dish (Soup £4.95 (V):
      // vegetarian), no unit the price is counted in.
      if (bracket_before(r, u, start)) return previous_word(r, u, e, start);
      // A tyre's speed letter after its rim and load index (205/55 R16 91 V).
      if (address_follows(r, u, end, false) || lang_common::text::after_tyre_rim(r, u, start, u.previous))
        return nullptr;
      plural = true;
      return e.unit;
    case Kind::measure_or_count:
      // With no number before it, a small letter with its period opening a
      // register's entry before a capitalised name is married (b. 1820,
      // m. Eliza Brown); the name goes on with the sentence, as after a title.
      if (u.token_kind.get(r) != u.number_kind.get(r) && u.prev_token_kind.get(r) != u.number_kind.get(r) &&
          !next_is(r, u.inp, start, u.upper) && !r.same(ext_end, end) && opens_entry(r, u, start) &&
          !word_of_set_follows(r, u, ext_end, u.openers) && r.call(u.is_title, ext_end))
        return &u.married;
      // Between a number and a word that counts or measures in the
      // plural, the count's magnitude (1.5m people, 2m years). Written
      // against the number the unit has no end past a separator of its own.
      if ((u.token_kind.get(r) == u.number_kind.get(r) || u.prev_token_kind.get(r) == u.number_kind.get(r)) &&
          word_of_set_follows(r, u, ext_end.get() != 0 ? ext_end : end, u.counted))
        return e.second;
      // After a number of hours or before a split's seconds, the minutes
      // of a duration (2h 15m, 1 hr 30 m, 1m 12s); after a word that counts
      // people, the count's magnitude (Pop. 2.1m).
      if (u.token_kind.get(r) == u.number_kind.get(r) || u.prev_token_kind.get(r) == u.number_kind.get(r)) {
        const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local(), at = r.ptr_local();
        // Written against its number (15m), the number's digits are not
        // read yet: the word before is the hours' own.
        const bool before =
            word_before_number(r, u, start, s, e2, at) || static_cast<bool>(r.call(u.previous, s, e2, start));
        if ((before && r.in_set(u.hour_words, u.inp, s, e2)) || seconds_follow(r, u, end)) {
          plural = true;
          return &u.minute_after_hours;
        }
        if (before && r.in_set(u.headcount_words, u.inp, s, e2)) return e.second;
      }
      [[fallthrough]];
    case Kind::measure_or_sea_mile: {
      // After a word of sailing before its number the sea's mile (sailing
      // 12 nm), of between them or not (a passage of 40 nm), in the
      // number's plural; else the unit of its own. An entry with one reading
      // is read there only (wind 25 kt: knots; 18kt gold keeps its letters).
      const int16_t number_kind = u.number_kind.get(r);
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local(), at = r.ptr_local();
      auto sea_word_before_number = [&] {
        if (!word_before_number(r, u, start, s, e2, at)) return false;
        if (r.in_set(u.sea_words, u.inp, s, e2)) return true;
        if (!(r.scan(s, u.inp, rvm::rightwards) && r.text(u.temperature_of) && r.at(e2))) return false;
        at.set(r, s.get());
        return r.call(u.previous, s, e2, at) && r.in_set(u.sea_words, u.inp, s, e2);
      };
      if ((u.token_kind.get(r) == number_kind || u.prev_token_kind.get(r) == number_kind) &&
          ((r.call(u.previous, s, e2, start) && r.in_set(u.sea_words, u.inp, s, e2)) || sea_word_before_number())) {
        plural = true;
        return e.second != nullptr ? e.second : e.first;
      }
      if (e.kind == Kind::measure_or_sea_mile && e.second == nullptr) return nullptr;
    }
      [[fallthrough]];
    case Kind::measure_unless_address:
      // After a wind's word its letter is the quarter it blows from, the
      // entry's second reading (Wind W 4-5: west).
      if (e.kind == Kind::measure_unless_address && e.second != nullptr && wind_word_before(r, u, start))
        return e.second;
      // A compass letter between a house number and its street is no unit,
      // nor a tyre's speed letter after its rim and load index (R17 94 W).
      if (e.kind == Kind::measure_unless_address &&
          (address_follows(r, u, end) || lang_common::text::after_tyre_rim(r, u, start, u.previous)))
        return nullptr;
      [[fallthrough]];
    case Kind::section_or_measure:
    case Kind::measure_or_part_with_period:
      // Before a number and after none or a slash, the part of a text that
      // number names (s. 12(3) of the Act, tab. 2); after them the unit
      // (5 s, m/s, 1 tab.). A word of its own too (press tab 3 times) names
      // a part only with its period.
      if ((e.kind == Kind::section_or_measure || e.kind == Kind::measure_or_part_with_period) &&
          u.token_kind.get(r) != u.number_kind.get(r) && u.prev_token_kind.get(r) != u.number_kind.get(r) &&
          u.prev_token_kind.get(r) != u.slash_kind.get(r)) {
        const rvm::PtrVar out = r.ptr_local();
        if (e.kind == Kind::section_or_measure ? r.call(u.precedes_number, end, out) : r.call(u.before_num, end))
          return e.second;
      }
      [[fallthrough]];
    case Kind::measure:
    case Kind::measure_or_point:
    case Kind::measure_or_dimension:
    case Kind::measure_sg_or_pl:
    case Kind::measure_sg_or_pl_unambiguous: {
      const int16_t kind = u.token_kind.get(r), prev = u.prev_token_kind.get(r);
      bool measure = kind == u.number_kind.get(r) || prev == u.number_kind.get(r) || prev == u.slash_kind.get(r);
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
      // After a word that makes a unit of area or volume (20 sq. ft.,
      // cu. m), which stands between the number and the unit.
      // After an ordinal word, or one that picks a unit out of a row (the
      // first km, every hr), the one unit it names.
      bool picked = false;
      if (!measure && r.call(u.previous, s, e2, start)) {
        measure = r.in_set(u.unit_makers, u.inp, s, e2) || r.call(u.is_measure, e2, extension);
        picked = !measure && r.in_set(u.unit_ordinals, u.inp, s, e2);
        // After a count the second is time's unit, no ordinal (an angle's
        // 1"W: one second west), and picks out nothing; after and it ends
        // an ordinal of its own (the hundred and second km). A count's per
        // still picks its unit (5 per ft: per foot).
        if (picked && !(r.scan(s, u.inp, rvm::rightwards) && r.text(u.sg_per) && r.at(e2))) {
          const rvm::PtrVar s0 = r.ptr_local(), e0 = r.ptr_local();
          picked = !(r.call(u.previous, s0, e0, s) && r.in_set(u.cardinal_words, u.inp, s0, e0) &&
                     !(r.scan(s0, u.inp, rvm::rightwards) && r.text(u.sg_and) && r.at(e0)));
        }
        measure = measure || picked;
        // After a fraction's word the unit it measures out (1½ hrs: one
        // and a half hours, ½ kg), where its letters were read; a half
        // with no whole before it is one unit (½ hr: one half hour, a half
        // kg), where one and a half are more.
        if (!measure && r.in_set(u.fraction_words, u.inp, s, e2)) {
          measure = true;
          const rvm::PtrVar s0 = r.ptr_local(), e0 = r.ptr_local(), s1 = r.ptr_local(), e1 = r.ptr_local();
          auto word_is = [&](const rvm::PtrVar& ws, const rvm::PtrVar& we, const rvm::use::Text& t) {
            return r.scan(ws, u.inp, rvm::rightwards) && r.text(t) && r.at(we);
          };
          picked = r.call(u.previous, s0, e0, s) &&
                   (word_is(s0, e0, u.sg_one) ||
                    (word_is(s0, e0, u.sg_a) && !(r.call(u.previous, s1, e1, s0) && word_is(s1, e1, u.sg_and))));
          // Shares of one unit with no whole before them (3/4 lb written
          // with its sign: three quarters of a pound), where the unit was
          // counted in the plural; after a whole (2 3/4 lbs) they count it.
          if (!picked && r.in_set(u.fraction_plurals, u.inp, s, e2) && r.call(u.previous, s0, e0, s)) {
            const bool whole = r.call(u.previous, s1, e1, s0) && word_is(s1, e1, u.sg_and) &&
                               r.call(u.previous, s0, e0, s1) && r.in_set(u.cardinal_words, u.inp, s0, e0);
            if (!whole) picked = share_of_one = true;
          }
        }
        // After a number and its scale's word (2.5 million ly, 3 thousand
        // km), or the scale's article and word (a million km), the unit
        // counted, where its letters were read.
        if (!measure && r.in_set(u.unit_scale_words, u.inp, s, e2)) {
          const rvm::PtrVar s0 = r.ptr_local(), e0 = r.ptr_local();
          measure = r.call(u.previous, s0, e0, s) &&
                    (r.in_set(u.cardinal_words, u.inp, s0, e0) || r.in_set(u.unit_scale_articles, u.inp, s0, e0));
        }
        // After a number and its plus (3+ yrs, 12+ hrs), the unit counted.
        if (!measure && r.scan(s, u.inp, rvm::rightwards) && r.text(u.plus_word) && r.at(e2)) {
          const rvm::PtrVar s0 = r.ptr_local(), e0 = r.ptr_local();
          measure = r.call(u.previous, s0, e0, s) && r.in_set(u.cardinal_words, u.inp, s0, e0);
        }
      }
      // Neither, with a period that goes on with the sentence, the entry's
      // second reading before the word it qualifies when the entry gives
      // it one (min. size: minimum).
      // With none before it, before a number and its unit of length the
      // dimension a label gives (h. 42 cm: height).
      if (!measure && e.kind == Kind::measure_or_dimension && dimension_follows(r, u, end)) return e.second;
      // With no number, the thing a word before it names: the point (the
      // dew pt) or, for an entry numbered 1, the hours (Office hrs).
      if (!measure && e.kind == Kind::measure_or_point) {
        const rvm::use::Set& named = e.number == 1 ? u.hours_named_words : u.point_words;
        return r.call(u.previous, s, e2, start) && r.in_set(named, u.inp, s, e2) ? e.second : nullptr;
      }
      // A unit numbered 1 is no word of its own: with no number it is still
      // the unit (Pkt contains 20).
      if (!measure && e.kind == Kind::measure && e.number == 1) return e.first;
      if (!measure)
        return e.kind == Kind::measure_or_part_with_period && e.number != 0 && !r.call(u.ambiguous, end) ? e.second
                                                                                                          : nullptr;
      // A unit that is a word too (5 in. long, but put 5 in the box) is
      // read only before its own period, one that ends no sentence, or one
      // that ends a size's sentence (Waist 30-32 in.).
      if (e.kind == Kind::measure_sg_or_pl_unambiguous && r.call(u.ambiguous, end)) {
        const rvm::PtrVar p = r.ptr_local(end.get());
        if (!(r.consume(u.period, p) && measured_number(r, u, start))) return nullptr;
      }
      // One unit after an ordinal (in the 89th min.), not a count of them.
      if (picked || after_ordinal(r, u, start)) return e.first;
      if (e.kind != Kind::measure && e.kind != Kind::measure_or_count && e.kind != Kind::section_or_measure &&
          e.kind != Kind::measure_or_part_with_period && e.kind != Kind::measure_unless_address &&
          e.kind != Kind::measure_or_point && e.kind != Kind::measure_or_dimension &&
          e.kind != Kind::measure_or_sea_mile)
        return r.call(u.singular, start) ? e.first : e.second;
      plural = true;
      return e.first;
    }
    case Kind::two_words:
      plural = true;
      return e.first;
    case Kind::after_number: {
      // A word of its own elsewhere (I am): read only right after a number.
      const int16_t number_kind = u.number_kind.get(r);
      return u.token_kind.get(r) == number_kind || u.prev_token_kind.get(r) == number_kind ? e.first : nullptr;
    }
    case Kind::river: {
      // After the and with its period, before a capitalised name, the river
      // it names (along the R. Severn); an initial has no the before it, and
      // a word that opens sentences after it is no river's name.
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
      if (!(r.call(u.previous, s, e2, start) && r.scan(s, u.inp, rvm::rightwards) && r.text(u.the_word) &&
            r.at(e2)))
        return nullptr;
      const rvm::PtrVar p = r.ptr_local(end.get());
      return r.consume(u.period, p) && !word_of_set_follows(r, u, ext_end, u.openers) && r.call(u.is_title, ext_end)
                 ? e.first
                 : nullptr;
    }
    case Kind::unit_or_stockinette: {
      // Before its second word, a knitting pattern's stockinette stitch read
      // at once (work in st st, rev st st); else the unit after its number.
      const rvm::PtrVar p = r.ptr_local(end.get()), q = r.ptr_local();
      int letters = 0;
      if (r.consume(u.gap, p) && r.scan(p, u.inp, rvm::rightwards))
        while (letters < kMaxRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token()) ++letters;
      if (letters > 0 && r.keep_scan(q) && r.in_set(u.stockinette_second, u.inp, p, q)) {
        // The expansion takes the second word's place too.
        u.span_end.set(r, q.get());
        extension.set(r, q.get());
        return &u.stockinette;
      }
      const int16_t number_kind = u.number_kind.get(r);
      return u.token_kind.get(r) == number_kind || u.prev_token_kind.get(r) == number_kind ? e.first : nullptr;
    }
    case Kind::life_year_or_beaten:
      // Before a year the life's date, as below (Smith (d. 1901)); between
      // two players' names a result's beaten (Alcaraz d. Sinner), as a
      // draw's sheet writes it.
      if (!before_year(r, u, ext_end)) return between_names(r, u, start, ext_end) ? e.second : nullptr;
      [[fallthrough]];
    case Kind::life_year:
      // In brackets before a year, as a life is dated after the name
      // (Curie (b. 1867), Smith (d. 1901)), or with its period opening an
      // entry of a register (b. 1822, d. 1890); elsewhere a list's letter.
      if (!before_year(r, u, ext_end)) return nullptr;
      if (inside_brackets(r, u, start)) return e.first;
      {
        const rvm::PtrVar p = r.ptr_local(end.get());
        return r.consume(u.period, p) && opens_entry(r, u, start) ? e.first : nullptr;
      }
    case Kind::thousand_or_distance: {
      // After a number the thousands it counts (£5k, a 5k salary); before
      // a race run or walked, or after the verb of running, the distance in
      // kilometres said by its letter (a 5k run, ran 10k: five K).
      const int16_t number_kind = u.number_kind.get(r);
      if (u.token_kind.get(r) != number_kind && u.prev_token_kind.get(r) != number_kind) return nullptr;
      if (word_of_set_follows(r, u, ext_end.get() != 0 ? ext_end : end, u.race_words)) return e.second;
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local(), at = r.ptr_local();
      // The number's words may stand between, or not yet be words. A word
      // after the k other than the time or place of the run makes it a count
      // again (they ran 25k ads).
      const bool after_verb = (r.call(u.previous, s, e2, start) && r.in_set(u.race_verbs, u.inp, s, e2)) ||
                              (word_before_number(r, u, start, s, e2, at) && r.in_set(u.race_verbs, u.inp, s, e2));
      const rvm::PtrVar& k_end = ext_end.get() != 0 ? ext_end : end;
      const rvm::PtrVar p = r.ptr_local(k_end.get());
      const bool gap = skip_gaps(r, u, p) != 0;
      // Before the price of its entry (5k £12, 10k $18) a race's distance:
      // a count of thousands is no price's label.
      if (gap && (next_is(r, u.inp, p, u.dollar) || next_is(r, u.inp, p, u.pound) || next_is(r, u.inp, p, u.euro)) &&
          number_at(r, u, p))
        return e.second;
      const bool word_next = gap && next_is(r, u.inp, p, u.letter);
      return after_verb && (!word_next || word_of_set_follows(r, u, k_end, u.race_verb_after)) ? e.second : e.first;
    }
    case Kind::mode3:
      u.abbr_kind.set(r, kMode3);
      return e.first;
    case Kind::capital_letter:
      return e.first;
    case Kind::before_year:
      return before_year(r, u, ext_end) ? e.first : nullptr;
    case Kind::year_or_estimate: {
      // Before a year when a firm began (Est. 1990); before any other
      // number or an amount what is expected (est. 12:00-14:00, est. 3
      // days, est. £200-300).
      if (before_year(r, u, ext_end)) return e.first;
      const rvm::PtrVar out = r.ptr_local(), p = r.ptr_local(end.get());
      if (r.call(u.precedes_number, end, out)) return e.second;
      const bool period = r.consume(u.period, p);
      // With its period after the figure it qualifies, the figure is
      // estimated (331.9 million (2021 est.), 5,000 est.).
      if (period && (u.token_kind.get(r) == u.number_kind.get(r) || u.prev_token_kind.get(r) == u.number_kind.get(r)))
        return e.second;
      // With its period before a word an estimate qualifies (est. time,
      // est. cost), what is expected too.
      if (period && word_of_set_follows(r, u, p, u.estimated_words)) return e.second;
      // With its period before of, the noun (an est. of 40 people: an estimate), where the period cut the sentence.
      if (const rvm::PtrVar q = r.ptr_local(p.get());
          period && skip_gaps(r, u, q) != 0 && r.scan(q, u.inp, rvm::rightwards) && r.text(u.temperature_of) &&
          !(r.token_next(u.inp) && r.is(u.letter)))
        return &u.estimate_noun;
      return skip_gaps(r, u, p) != 0 && number_at(r, u, p) ? e.second : nullptr;
    }
    case Kind::circa_or_century:
    case Kind::circa_century_or_unit:
      // Before a year the date is approximate (c. 1850); after an ordinal
      // it is the century (the 19th c.); in the third kind after any other
      // number the unit (1 c. flour: a cup). Elsewhere the letter.
      if (before_year(r, u, ext_end)) return e.first;
      if (after_ordinal(r, u, start)) return e.second;
      if (e.kind == Kind::circa_century_or_unit && (u.token_kind.get(r) == u.number_kind.get(r) ||
                                                    u.prev_token_kind.get(r) == u.number_kind.get(r))) {
        // Written against the second number of a size, the letter is a
        // tyre's width's own (700x28c), said by its name, no cup. Against
        // its number, whose words are no word yet, the letter's word before
        // is the one before the number: the size's by. Apart, it is the cup
        // (3 x 2 c. milk).
        // In brackets against its number it is a clause's letter (section
        // 230(c), 5(c)(1)), said by its name.
        if (bracket_before(r, u, start) && next_is(r, u.inp, end, u.close_paren)) return nullptr;
        const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
        auto by = [&] { return r.scan(s, u.inp, rvm::rightwards) && r.text(u.dimension_by) && r.at(e2); };
        if (u.token_kind.get(r) == u.number_kind.get(r) && r.call(u.previous, s, e2, start) && by())
          return &u.letter_c;
        // A climb's technical grade (a 4c move, climbed 5c): the letter,
        // after a climbing word before the number or before one after it;
        // so is a wheel's size after a wheel's word (wheels 700c).
        if (word_of_set_before_number(r, u, start, u.climbing_words) ||
            word_of_set_follows(r, u, end, u.climbing_words) || word_of_set_before_number(r, u, start, u.wheel_words))
          return nullptr;
        plural = true;
        // Against its number before a price's each or a slash and the word
        // it is paid for (50c each, 30c/min), a price's cent.
        const rvm::PtrVar after = r.ptr_local();
        if (u.token_kind.get(r) == u.number_kind.get(r) &&
            (word_of_set_follows(r, u, end, u.cent_after_words) ||
             (next_is(r, u.inp, end, u.slash) && r.over_token() && r.keep_scan(after) &&
              next_is(r, u.inp, after, u.letter))))
          return &u.cent;
        return e.unit;
      }
      // With its period before any other number, none before it, the
      // amount is approximate as the year is (c. 7 min, c. 250 guests);
      // after a word that names a text's parts it is a part's letter
      // (section c. 5).
      if (e.kind == Kind::circa_century_or_unit && r.call(u.before_num, end)) {
        const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
        return r.call(u.previous, s, e2, start) && r.in_set(u.part_words, u.inp, s, e2) ? nullptr : e.first;
      }
      return nullptr;
    case Kind::edition_or_edited:
      // Before by after its period, the editor's edited (ed. by A. Brown);
      // after an ordinal the edition (2nd ed.), and elsewhere too where the
      // entry's number says so and the period is no sentence's end.
      if (word_of_set_follows(r, u, ext_end.get() != 0 ? ext_end : end, u.edited_before)) return e.second;
      if (after_ordinal(r, u, start)) return e.first;
      return e.number != 0 && !r.call(u.ambiguous, end) ? e.first : nullptr;
    case Kind::after_ordinal:
      // An entry with a second reading gives it after another number (the
      // 3rd fl., but 6.76 fl. oz.: fluid).
      if (after_ordinal(r, u, start)) return e.first;
      return e.second != nullptr &&
                     (u.token_kind.get(r) == u.number_kind.get(r) || u.prev_token_kind.get(r) == u.number_kind.get(r))
                 ? e.second
                 : nullptr;
    case Kind::temperature:
      if (e.unit != nullptr && (u.token_kind.get(r) == u.number_kind.get(r) ||
                                u.prev_token_kind.get(r) == u.number_kind.get(r)) &&
          power_exponent(r, u, start)) {
        plural = true;
        return e.unit;
      }
      if (!temperature_number(r, u, start)) return nullptr;
      return r.call(u.singular, start) ? e.first : e.second;
    case Kind::between_names:
      // Elsewhere the letter.
      return between_names(r, u, start, ext_end) ? e.first : nullptr;
    case Kind::label_or_weekday:
      // A label's shortening before the word it qualifies, capitalised as
      // a line opens (Sat. fat 2g: saturated); elsewhere the day.
      if (word_of_set_follows(r, u, ext_end, u.label_words) || word_of_set_follows(r, u, end, u.label_words))
        return e.second;
      [[fallthrough]];
    case Kind::weekday:
      return r.call(u.is_day, start, end, extension, number) ? e.first : nullptr;
    case Kind::month_or_declination: {
      // Before a signed number, its period or not, a star's declination (RA
      // 00h 42m, Dec +41 and the degree sign), no month's day having a sign.
      if (signed_number_follows(r, u, end)) return e.second;
    }
      [[fallthrough]];
    case Kind::month:
      return r.call(u.is_month, start, end, number) ? e.first : nullptr;
    case Kind::direction:
      return r.call(u.is_direction, start, end, ext_end) ? e.first : nullptr;
    case Kind::state:
      return r.call(u.is_state, start, end, extension, number) ? e.first : nullptr;
    case Kind::state_or_flight_level:
      // The state where its test reads one (Miami, FL 33101); before a
      // flight level's digits the level (cleared to FL 350), whose number
      // is said digit by digit; else its letters.
      if (r.call(u.is_state, start, end, extension, number)) return e.first;
      return flight_level_follows(r, u, end) ? e.second : nullptr;
    case Kind::state_or_measure:
      // The state where its test reads one (Santa Fe, NM 87501); after a
      // number the unit its letters also stand for (4.2 NM: nautical miles),
      // the number's singular or plural; else its letters.
      if (r.call(u.is_state, start, end, extension, number)) return e.first;
      if (u.token_kind.get(r) != u.number_kind.get(r) && u.prev_token_kind.get(r) != u.number_kind.get(r))
        return nullptr;
      plural = true;
      return e.second;
    case Kind::state_or_word:
      if (r.call(u.is_state, start, end, extension, number)) return e.first;
      if (r.call(u.ambiguous, end)) return nullptr;
      u.abbr_kind.set(r, u.state_abbr.get(r));
      return e.first;
    case Kind::state_or_not_initials:
      return r.call(u.is_state, start, end, extension, number) || r.call(u.not_initials, start, end) ? e.first
                                                                                                     : nullptr;
    case Kind::word_unless_initial:
      // The capital I is the pronoun, except as an initial between
      // capitalised names (John I. Smith): refused here it is spelled, and
      // its period then ends the sentence only before a word that opens one.
      return ::lang_common::text::initial_between_names(r, u, start.get(), end.get(), u.initial_end) ? nullptr
                                                                                                     : e.first;
    case Kind::not_hyphenated:
      // a-ha is left to the hyphenated-word reader.
      return r.call(u.hyphenated, end) ? nullptr : e.first;
    case Kind::first_word: {
      // Apart after a number, before what it rates, the amp, as written
      // against its number (a 40 A breaker, a 16 A radial circuit).
      if ((u.token_kind.get(r) == u.number_kind.get(r) || u.prev_token_kind.get(r) == u.number_kind.get(r)) &&
          word_of_set_follows(r, u, end, u.rated_things))
        return &u.rated_amp;
      // A capital A opening the sentence is the article when a word or a
      // number follows it ("A dog", "A 5-star hotel", "A $5 bill"); after
      // a word (grade A), or before a letter of its own, a mark or a dash
      // ("A B C", "A, B", "A. B. Smith", "A--B"), the letter.
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
      return !r.call(u.previous, s, e2, start) && word_follows(r, u, end) ? e.first : nullptr;
    }
    case Kind::title_unless_street:
      return title_unless_street(r, u, e, start, ext_end);
    case Kind::previous_word:
      return previous_word(r, u, e, start);
    case Kind::after_dose: {
      // After a dose's unit the route it is given by, said by its letters
      // (1 mg IM, 2 tabs PO); elsewhere left to the letter rules. Its times
      // a day may follow the route (1 tab PO BID), whose letters are read
      // by then: the dose's word stands before them.
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
      if (!r.call(u.previous, s, e2, start)) return nullptr;
      if (r.in_set(u.dose_words, u.inp, s, e2)) return e.first;
      const rvm::PtrVar s1 = r.ptr_local(), e1 = r.ptr_local();
      return r.in_set(u.dose_route_ends, u.inp, s, e2) && r.call(u.previous, s1, e1, s) &&
                     r.call(u.previous, s, e2, s1) && r.in_set(u.dose_words, u.inp, s, e2)
                 ? e.first
                 : nullptr;
    }
    case Kind::before_hours: {
      // Before hours of one or two digits with their h against them (RA
      // 5h 35m, RA 05h35m), a star's right ascension, or with the clock's
      // colon and minutes (RA 05:35:24; a tide table's HW 05:12, LW 11:34);
      // else its letters.
      const rvm::PtrVar p = r.ptr_local(end.get());
      if (!number_after_gap(r, u, p, 2)) return nullptr;
      if (next_is(r, u.inp, p, u.colon_mark) && r.over_token() && r.keep_scan(p))
        return next_is(r, u.inp, p, u.digit) ? e.first : nullptr;
      if (!(next_is(r, u.inp, p, u.hour_letter) && r.over_token() && r.keep_scan(p))) return nullptr;
      return next_is(r, u.inp, p, u.letter) ? nullptr : e.first;
    }
    case Kind::before_minutes: {
      // Before a number of minutes (RT 90 min, RT 120 mins), a film's
      // running time; else its letters (RT @user).
      const rvm::PtrVar p = r.ptr_local(end.get());
      if (!number_after_gap(r, u, p, 3)) return nullptr;
      return word_of_set_follows(r, u, p, u.minute_words) ? e.first : nullptr;
    }
    case Kind::dose_count: {
      // Right after the count of a dose, a word of giving it before the
      // count (Take 1 cap. daily), the dose's own unit; a word of its own
      // elsewhere (a cap, bought 2 caps).
      const int16_t number_kind = u.number_kind.get(r);
      const bool counted = u.token_kind.get(r) == number_kind || u.prev_token_kind.get(r) == number_kind;
      return counted && word_of_set_before_number(r, u, start, u.dose_verbs) ? e.first : nullptr;
    }
    case Kind::after_amount: {
      // Right after an amount of money the count it is for ($95 pn: per
      // night); elsewhere left to the letter rules.
      const int16_t number_kind = u.number_kind.get(r);
      if (u.token_kind.get(r) != number_kind && u.prev_token_kind.get(r) != number_kind) return nullptr;
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
      return r.call(u.previous, s, e2, start) && r.in_set(u.per_person_after, u.inp, s, e2) ? e.first : nullptr;
    }
    case Kind::after_length: {
      // Right after a length's unit, as the number reader and the unit's
      // reader wrote it (1.5 cm SA), a sewing pattern's seam allowance;
      // elsewhere left to the letter rules.
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
      return r.call(u.previous, s, e2, start) && r.in_set(u.seam_lengths, u.inp, s, e2) ? e.first : nullptr;
    }
    case Kind::compass_after_wind:
      // A quarter's letter after a wind's word (Wind N 4, winds S 10 mph);
      // elsewhere the letter.
      return wind_word_before(r, u, start) ? e.first : nullptr;
    case Kind::before_label_word: {
      // Right before the word a label's shortening qualifies, with its
      // period or without (sat. fat: saturated; Eng. subs: English; Int.
      // rate: interest; Adv. booking: advance); elsewhere a word of its own
      // (she sat there) or its letters. The entry's number names the words
      // that qualify.
      // A job's field before it (Software Eng., civil eng.) makes the
      // entry's second reading the trade (engineer), whatever follows.
      // What is taught or set at a higher level after an advance's Adv.
      // (Adv. Class, adv. settings) makes its second reading advanced.
      if (e.second != nullptr && e.number == 3) {
        if (word_of_set_follows(r, u, ext_end, u.advanced_words) || word_of_set_follows(r, u, end, u.advanced_words))
          return e.second;
      } else if (e.second != nullptr) {
        const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
        if (r.call(u.previous, s, e2, start) && r.in_set(u.trade_fields, u.inp, s, e2)) return e.second;
      }
      const rvm::use::Set& words = e.number == 3   ? u.advance_words
                                   : e.number == 2 ? u.interest_words
                                   : e.number == 1 ? u.language_words
                                                   : u.label_words;
      return word_of_set_follows(r, u, ext_end, words) || word_of_set_follows(r, u, end, words) ? e.first : nullptr;
    }
    case Kind::after_word: {
      // Read only after the one word its second literal spells (the al of
      // et al.): elsewhere it is a word of its own (Al, al dente).
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
      return r.call(u.previous, s, e2, start) && r.scan(s, u.inp, rvm::rightwards) && r.text(*e.second) && r.at(e2)
                 ? e.first
                 : nullptr;
    }
    case Kind::street_or_qualifier: {
      // After a capitalised name or a number (Park Ave., 5th Ave.) the
      // street; with none, or after a word of the sentence, and a period
      // that goes on with it, the second reading before the word it
      // qualifies (Ave. temp., The ave. speed: average). A capital that
      // opens the sentence names a street only before a capital of the
      // span's own (Park Ave. is busy).
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local(), s0 = r.ptr_local(), e0 = r.ptr_local();
      bool named = r.call(u.previous, s, e2, start) && next_is(r, u.inp, s, u.upper);
      if (named && !r.call(u.previous, s0, e0, s)) named = next_is(r, u.inp, start, u.upper);
      if (u.prev_token_kind.get(r) == u.number_kind.get(r)) named = true;
      // With no period and nothing it names, a capitalised word after it
      // makes it a word of a title (Ave Maria): neither reading.
      const rvm::PtrVar p = r.ptr_local(end.get());
      if (!named && !r.consume(u.period, p) && skip_gaps(r, u, p) > 0 && next_is(r, u.inp, p, u.upper))
        return nullptr;
      return named || r.call(u.ambiguous, end) ? e.first : e.second;
    }
    case Kind::title_or_street:
    case Kind::title_or_street_not_first: {
      // After a capitalised name (Elm St., Oak Dr.) the street reading;
      // in the second kind a capitalised word with none before it opens
      // the text and names nothing (The St Andrews course, Visit St Ives).
      const rvm::PtrVar s = r.ptr_local(), e2 = r.ptr_local();
      bool named = r.call(u.previous, s, e2, start) && next_is(r, u.inp, s, u.upper);
      if (named && e.kind == Kind::title_or_street_not_first) {
        const rvm::PtrVar s0 = r.ptr_local(), e0 = r.ptr_local();
        named = r.call(u.previous, s0, e0, s);
      }
      // A word that opens sentences after it (The, Then, I) is no name
      // (Main St. I read it, Elm St. Then): the street, whose period ends
      // the sentence. Nor is a compass direction, which follows a street
      // in an address (Main St NE, Elm St. S.), whatever stands before it.
      if constexpr (requires { u.street_directions; }) {
        if (word_of_set_follows(r, u, ext_end, u.street_directions)) return e.second;
      }
      return !named && !word_of_set_follows(r, u, ext_end, u.openers) && r.call(u.is_title, ext_end) ? e.first
                                                                                                   : e.second;
    }
  }
  return nullptr;
}

template <class U>
bool read(rvm::Rule& r, const U& u, std::span<const Entry> entries, rvm::PtrVar start, rvm::PtrVar end,
          rvm::PtrVar ext_end) {
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  u.span_start.set(r, start.get());
  u.span_end.set(r, end.get());
  const Entry* entry = nullptr;
  for (const Entry& e : entries)
    if (*e.action == code) entry = &e;
  if (entry == nullptr) return false;
  // Capitals before a mark and a digit are a code (AL-1), no abbreviation;
  // but what is read only after a number is that number's (9 AM-1 PM: the
  // hour's meridiem and a range of times).
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, end.get());
  const bool after_its_number =
      entry->kind == Kind::after_number && u.prev_token_kind.get(r) == u.number_kind.get(r);
  if (!after_its_number && r.consume(u.veto, p) && next_is(r, u.inp, p, u.digit)) {
    bool capitals = r.scan(end, u.inp, rvm::leftwards);
    for (int n = 0; capitals && n < kMaxRun && !r.at(start); ++n)
      capitals = r.token_next(u.inp) && r.is(u.upper) && r.over_token();
    if (capitals) return false;
  }
  const rvm::IntVar capital = r.int_local(next_is(r, u.inp, start, u.upper) ? 1 : 0);
  const rvm::PtrVar extension = r.ptr_local();
  extension.set(r, u.nil.get(r));
  bool plural = false, share_of_one = false;
  // Before a firm's legal form (Brown Bros. Ltd., Smith & Co. Inc.) the
  // period is the abbreviation's, which the sentence-end test is told as
  // a title's is: it then ends the sentence only before a word that opens
  // sentences, and no legal form does. Read as any capitalised word, the
  // form ended the sentence, and Co. was no company there. A kind the
  // entry's own test marks serves the reading; the title's is marked again
  // for the period once the reading is done.
  const int16_t kind_before = u.abbr_kind.get(r);
  const bool firm_form_follows =
      ext_end.get() != 0 && !r.same(ext_end, end) && word_of_set_follows(r, u, ext_end, u.firm_forms);
  if (firm_form_follows) u.abbr_kind.set(r, u.title_abbr.get(r));
  // Co. before a state, after its period or a comma (Dallas Co. Texas,
  // Cook Co., IL), is the county, and the period goes on with the
  // sentence as a title's does: read as the company, the state's capital
  // ended the sentence there.
  bool county = false;
  if (entry->action == &u.a_company) {
    const rvm::PtrVar after = r.ptr_local();
    after.set(r, ext_end.get() != 0 ? ext_end.get() : end.get());
    r.consume(u.state_comma, after);
    county = word_of_set_follows(r, u, after, u.county_states);
  }
  const rvm::use::Text* text = county ? &u.county : expansion(r, u, *entry, start, end, ext_end, extension, plural,
                                                                 share_of_one);
  // A printer's speed is its pages per minute (prints 30 ppm), written as a
  // concentration's parts per million are.
  const rvm::use::Text* second = entry->second;
  if (entry->action == &u.a_part_per_million && word_of_set_near_number(r, u, start, u.printer_words)) {
    text = &u.page_rate;
    second = &u.page_rate_2;
  }
  if (text == nullptr) {
    u.abbr_kind.set(r, kind_before);
    return false;
  }
  if (!r.insert(*text, u.span_start, u.span_end)) return false;
  // Said before the unit, an before a vowel's sound (of an inch).
  if (share_of_one)
    r.insert_after(r.in_set(u.units_after_an, u.inp, u.span_start, u.span_end) ? u.share_of_one_an : u.share_of_one,
                   u.span_start);
  // A unit before the ones it counts the age of stays singular, as a
  // hyphen would write it (5-15 yr olds: five to fifteen year olds).
  if (plural && !word_of_set_follows(r, u, ext_end.get() != 0 ? ext_end : end, u.singular_unit_before))
    r.call(u.plural, u.span_start, u.span_end);
  if (entry->kind == Kind::two_words) {
    // The second word after the first's plural; the span ends where it
    // ended, and its first letter keeps its case.
    r.insert_before(u.blank, u.span_end);
    r.insert_before(*second, u.span_end);
    return true;
  }
  if (entry->kind == Kind::capital_letter) {
    // The letter stays a capital, read as the letter it is (Xmas: the
    // letter X, then mas), whatever the case of the abbreviation.
    const rvm::IntVar upper = r.int_local(1);
    r.native(kavro61_input_uppercase, u.span_start.offset(r), upper.offset());
    r.insert_before(*entry->second, u.span_end);
  }
  // The common tail: a capital stays a capital, a state takes its zip
  // code and loses the comma boundary before it, and the span reaches as
  // far as a test read.
  if (capital.get() == 1) r.native(kavro61_input_uppercase, u.span_start.offset(r), capital.offset());
  if (u.abbr_kind.get(r) == u.state_abbr.get(r)) {
    if (extension.get() != u.nil.get(r))
      u.span_end.set(r, extension.get());
    else
      r.call(u.zip, u.span_end, u.span_end);
    r.call(u.comma_sync, u.span_start);
  } else if (u.abbr_kind.get(r) == kMode3) {
    r.call(u.comma_sync, u.span_start);
  } else if (extension.get() != u.nil.get(r)) {
    u.span_end.set(r, extension.get());
  }
  if (firm_form_follows || county) u.abbr_kind.set(r, u.title_abbr.get(r));
  // Before a code (Rm. B104) the period of a word that numbers, or of a
  // plain abbreviation, is the abbreviation's as well: told as a title's,
  // it ends the sentence only before a word that opens sentences, and a
  // code's capital is none. Before a word that numbers (Ref. No. 5, Acct.
  // No. 1234) it goes: that word opens sentences too (No, I left). So too
  // for an entry read before a word as well (Ref. No. 5, the ref. range).
  const bool numbered = entry->kind == Kind::before_number || entry->kind == Kind::before_number_period ||
                        entry->kind == Kind::before_number_or_word || entry->kind == Kind::number_or_code ||
                        entry->kind == Kind::plain;
  const bool code_after = numbered && code_follows(r, u, end, true, false);
  const bool numbering_word = numbered && !code_after && code_follows(r, u, end, true, true);
  if (code_after) u.abbr_kind.set(r, u.title_abbr.get(r));
  // So after vit. before its letter (vit. C, Vit. B12), and after Adv.
  // read advanced before what it qualifies (Adv. Class), which opens no
  // sentence.
  if (entry->action == &u.a_vitamin_short || (entry->action == &u.a_advance_short && text == entry->second))
    u.abbr_kind.set(r, u.title_abbr.get(r));
  end.set(r, u.span_end.get(r));
  // A listing's rooms counted one after the other (4BR/3BA): the slash
  // parts the counts as a blank would, where its name was said between.
  if (entry->action == &u.a_bedroom) {
    const rvm::PtrVar after = r.ptr_local();
    if (r.scan(end, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.slash) && r.over_token() &&
        r.keep_scan(after) && r.token_next(u.inp) && r.is(u.digit))
      r.insert(u.blank, end, after);
  }
  if (numbering_word) {
    const rvm::PtrVar dot_end = r.ptr_local();
    dot_end.set(r, end.get());
    if (r.consume(u.period, dot_end)) r.erase(u.inp, end, dot_end);
  }
  return true;
}

}  // namespace enus61::abbr_reader

// The Roman numerals II to XXXIX both programs' abbreviation dictionaries
// list: each the number or the ordinal by the word before it (the sets and
// readings of english/text/roman_numerals.data).
#define ENG_ROMAN_NUMERAL_READINGS(R, X) \
  R(X, roman_ii, previous_word, 0) R(X, roman_iii, previous_word, 0) \
  R(X, roman_iv, previous_word, 0) R(X, roman_vi, previous_word, 0) \
  R(X, roman_vii, previous_word, 0) R(X, roman_viii, previous_word, 0) \
  R(X, roman_ix, previous_word, 0) R(X, roman_x, previous_word, 0) R(X, roman_xi, previous_word, 0) \
  R(X, roman_xii, previous_word, 0) R(X, roman_xiii, previous_word, 0) \
  R(X, roman_xiv, previous_word, 0) R(X, roman_xv, previous_word, 0) \
  R(X, roman_xvi, previous_word, 0) R(X, roman_xvii, previous_word, 0) \
  R(X, roman_xviii, previous_word, 0) R(X, roman_xix, previous_word, 0) \
  R(X, roman_xx, previous_word, 0) R(X, roman_xxi, previous_word, 0) \
  R(X, roman_xxii, previous_word, 0) R(X, roman_xxiii, previous_word, 0) \
  R(X, roman_xxiv, previous_word, 0) R(X, roman_xxv, previous_word, 0) \
  R(X, roman_xxvi, previous_word, 0) R(X, roman_xxvii, previous_word, 0) \
  R(X, roman_xxviii, previous_word, 0) R(X, roman_xxix, previous_word, 0) \
  R(X, roman_xxx, previous_word, 0) R(X, roman_xxxi, previous_word, 0) \
  R(X, roman_xxxii, previous_word, 0) R(X, roman_xxxiii, previous_word, 0) \
  R(X, roman_xxxiv, previous_word, 0) R(X, roman_xxxv, previous_word, 0) \
  R(X, roman_xxxvi, previous_word, 0) R(X, roman_xxxvii, previous_word, 0) \
  R(X, roman_xxxviii, previous_word, 0) R(X, roman_xxxix, previous_word, 0)

// The entries that are a unit after a number too, each with a third
// reading, "abbr.<action>.unit": the numeral V (220 V: volts) and the c of
// circa and century (1 c. flour: a cup). Every program's reader takes them
// with its common uses and entries.
#define ENG_ABBR_UNIT_READINGS(R, X) \
  R(X, roman_v, unit_or_previous_word, 0) R(X, circa_or_cup, circa_century_or_unit, 0) R(X, celsius, temperature, 0)

// The reader's uses besides the program's actions.
#define ENG_ABBR_COMMON_USES(X)                    \
  X(Stream, inp, "inp")                            \
  X(Stream, char_count, "char_count")              \
  X(Text, rim_letter, "char.r")                    \
  X(Text, rim_zed, "char.z")                       \
  X(Text, letter_c, "char.c")                      \
  X(Value, rim_blank, "inp.name= ")                \
  X(Value, rim_word_letter, "inp.character_type=letter") \
  X(Text, rim_slash, "char.slash")                       \
  X(Dictionary, dict, "abbreviations")             \
  X(Value, digit, "inp.character_type=digit")      \
  X(Value, letter, "inp.character_type=letter")    \
  X(Value, upper, "inp.letcase=upper")             \
  X(Value, lower, "inp.letcase=lower")             \
  X(Text, initial_end, "sentence.period_blank")    \
  X(Text, ordinal_first, "abbr.ordinal.first")     \
  X(Text, ordinal_second, "abbr.ordinal.second")   \
  X(Text, ordinal_third, "abbr.ordinal.third")     \
  X(Text, ordinal_th, "abbr.ordinal.th")           \
  X(Value, apostrophe, "inp.name='")               \
  X(Value, dollar, "inp.name=$")                   \
  X(Value, pound, "inp.name=\xa3")                 \
  X(Value, euro, "inp.name=\x80")                  \
  X(Value, yen, "inp.name=\xa5")                   \
  X(Value, hash, "inp.name=#")                     \
  X(Value, comma_mark, "inp.name=,")               \
  X(Value, colon_mark, "inp.name=:")               \
  X(Value, colon, "inp.name=:")                    \
  X(Value, plus_sign, "inp.name=+")                \
  X(Value, hour_letter, "inp.name=h")              \
  X(Value, slash, "inp.name=/")                    \
  X(Value, hyphen, "inp.name=-")                   \
  X(Value, open_paren, "inp.name=(")               \
  X(Value, close_paren, "inp.name=)")              \
  X(Value, small_s, "inp.name=s")                  \
  X(Text, the_word, "abbr.the")                    \
  X(Value, roman_i, "inp.name=I")                  \
  X(Value, roman_v, "inp.name=V")                  \
  X(Value, roman_x, "inp.name=X")                  \
  X(Text, period, "period")                        \
  X(Set, openers, "sentence_openers")              \
  X(Set, firm_forms, "firm_forms")                 \
  X(Set, county_states, "county_states")           \
  X(Text, county, "abbr.county")                   \
  X(Text, state_comma, "abbr.state_comma")         \
  X(Set, numbering_words, "numbering_words")       \
  X(Set, unit_makers, "words_before_unit")         \
  X(Set, unit_ordinals, "ordinals_before_unit")    \
  X(Set, cardinal_words, "cardinal_words")         \
  X(Set, temperature_words, "temperature_words")   \
  X(Set, measured_words, "measured_words")         \
  X(Set, point_words, "point_words")               \
  X(Set, hour_words, "hour_words")                 \
  X(Set, hours_named_words, "hours_named_words") \
  X(Set, length_units, "dimension_units")          \
  X(Set, per_person_after, "per_person_after")     \
  X(Set, part_words, "circa_not_after")             \
  X(Set, headcount_words, "headcount_words")       \
  X(Text, minute_after_hours, "abbr.minute_after_hours") \
  X(Text, temperature_to, "abbr.temperature.to")   \
  X(Text, temperature_slash, "abbr.temperature.slash") \
  X(Set, temperature_scales, "temperature_scales") \
  X(Text, temperature_of, "abbr.temperature.of")   \
  X(Text, temperature_at, "abbr.temperature.at")   \
  X(Text, temperature_point, "abbr.temperature.point") \
  X(Text, power_minus, "abbr.power.minus")         \
  X(Text, dimension_by, "abbr.dimension.by")       \
  X(Text, married, "abbr.married")                 \
  X(Text, champion, "abbr.champion")               \
  X(Text, by_volume, "abbr.by_volume")             \
  X(Set, percent_words, "percent_words")           \
  X(Text, chain, "abbr.chain")                     \
  X(Set, crochet_words, "crochet_words")           \
  X(Set, estimated_words, "estimated_words")       \
  X(Text, stockinette, "abbr.stockinette")         \
  X(Set, stockinette_second, "stockinette_second") \
  X(Set, fraction_words, "fraction_words")         \
  X(Text, sg_one, "abbr.sg.one")                   \
  X(Text, sg_a, "abbr.sg.a")                       \
  X(Text, sg_and, "abbr.sg.and")                   \
  X(Text, sg_per, "abbr.sg.per")                   \
  X(Text, estimate_noun, "abbr.estimate")          \
  X(Text, league_p, "abbr.league.p")               \
  X(Text, league_played, "abbr.table_played")      \
  X(Text, league_w, "abbr.league.w")               \
  X(Text, league_d, "abbr.league.d")               \
  X(Text, league_l, "abbr.league.l")               \
  X(Text, league_won, "abbr.league.won")           \
  X(Text, league_drawn, "abbr.league.drawn")       \
  X(Text, league_lost, "abbr.league.lost")         \
  X(Text, league_gf, "abbr.league.gf")             \
  X(Text, league_ga, "abbr.league.ga")             \
  X(Text, league_goals_for, "abbr.league.goals_for") \
  X(Text, league_goals_against, "abbr.league.goals_against") \
  X(Set, league_columns, "league_columns")         \
  X(Text, share_of_one, "abbr.share_of_one")       \
  X(Text, share_of_one_an, "abbr.share_of_one.an") \
  X(Set, units_after_an, "units_after_an")         \
  X(Set, fraction_plurals, "fraction_plurals")     \
  X(Set, broadcast_words, "broadcast_words")       \
  X(Text, power_word, "abbr.power.word")           \
  X(Text, plus_word, "char.plus")                  \
  X(Set, counted, "range_after")                   \
  X(Set, rated_things, "number.rated_things")      \
  X(Text, rated_amp, "number.rated_unit")          \
  X(Set, singular_unit_before, "unit_singular_before") \
  X(Set, race_words, "race_words")                 \
  X(Set, race_verbs, "race_verbs")                 \
  X(Set, sea_words, "sea_words")                   \
  X(Set, printer_words, "printer_words")           \
  X(Text, page_rate, "abbr.page_per_minute")       \
  X(Text, page_rate_2, "abbr.page_per_minute.2")   \
  X(Set, edited_before, "edited_before")           \
  X(Set, wheel_words, "wheel_words")               \
  X(Set, climbing_words, "climbing_words")         \
  X(Set, cent_after_words, "cent_after_words")     \
  X(Text, cent, "abbr.circa_or_cup.cent")          \
  X(Set, experience_after, "experience_after")     \
  X(Set, dose_words, "dose_words")                 \
  X(Set, dose_route_ends, "dose_route_ends")       \
  X(Set, dose_verbs, "dose_verbs")                 \
  X(Set, seam_lengths, "seam_lengths")             \
  X(Set, label_words, "label_words")               \
  X(Set, wind_words, "wind_words")                 \
  X(Set, language_words, "language_label_words")   \
  X(Set, interest_words, "interest_label_words")   \
  X(Set, advance_words, "advance_label_words")     \
  X(Set, advanced_words, "advanced_label_words")   \
  X(Set, numbered_records, "numbered_records")     \
  X(Set, trade_fields, "engineering_fields")       \
  X(Set, minute_words, "running_time_minutes")     \
  X(Set, unit_scale_words, "unit_scale_words")     \
  X(Set, unit_scale_articles, "unit_scale_articles") \
  X(Set, race_verb_after, "race_verb_after")       \
  X(Ptr, span_start, "dict_match_start")           \
  X(Ptr, span_end, "dict_match_end")               \
  X(Ptr, nil, "nil_ptr")                           \
  X(Short, abbr_kind, "abbr_kind")                 \
  X(Short, title_abbr, "title_abbr")               \
  X(Short, state_abbr, "state_abbr")               \
  X(Short, token_kind, "token_kind")               \
  X(Short, prev_token_kind, "prev_token_kind")     \
  X(Short, number_kind, "tk_number")               \
  X(Short, single_char_kind, "tk_single_char")     \
  X(Short, slash_kind, "ptk_slash")                \
  X(Text, veto, "abbr.code_mark")                  \
  X(Rule, is_state, "is_state_abbr")               \
  X(Rule, not_initials, "state_abbr_not_initials") \
  X(Rule, ambiguous, "ambig_abbr")                 \
  X(Rule, plural, "add_eng_plural")                \
  X(Rule, singular, "is_sg_abbr")                  \
  X(Text, blank, "blank")                          \
  X(Text, gap, "abbr.gap")                         \
  X(Rule, is_title, "is_title_abbr")               \
  X(Rule, is_direction, "is_direction_abbr")       \
  X(Rule, is_day, "is_day_of_week_abbr")           \
  X(Rule, is_month, "is_month_abbr")               \
  X(Rule, precedes_number, "precedes_number")      \
  X(Rule, before_num, "abbr_before_num")           \
  X(Rule, previous, "find_previous_word")          \
  X(Rule, is_measure, "is_measure_abbr")           \
  X(Rule, zip, "process_zip_code")                 \
  X(Rule, comma_sync, "delete_comma_sync")         \
  X(Rule, hyphenated, "is_hyphenated_word")          \
  ENG_ABBR_UNIT_READINGS(ENG_ABBR_UNIT_USE, X)

// An action's use: its code in the dictionary and its reading(s).
#define ENG_ABBR_ONE_USE(X, a, kind, n) X(Action, a_##a, "abbreviations:" #a) X(Text, e_##a, "abbr." #a)
#define ENG_ABBR_TWO_USE(X, a, kind, n) ENG_ABBR_ONE_USE(X, a, kind, n) X(Text, e2_##a, "abbr." #a ".2")
#define ENG_ABBR_UNIT_USE(X, a, kind, n) ENG_ABBR_TWO_USE(X, a, kind, n) X(Text, e3_##a, "abbr." #a ".unit")

// The action list as the reader's entries, against the uses u.
#define ENG_ABBR_ONE_ENTRY_(u, a, kind, n) \
  ::enus61::abbr_reader::Entry{&(u).a_##a, &(u).e_##a, nullptr, ::enus61::abbr_reader::Kind::kind, n},
#define ENG_ABBR_TWO_ENTRY_(u, a, kind, n) \
  ::enus61::abbr_reader::Entry{&(u).a_##a, &(u).e_##a, &(u).e2_##a, ::enus61::abbr_reader::Kind::kind, n},
#define ENG_ABBR_UNIT_ENTRY_(u, a, kind, n)                                                                     \
  ::enus61::abbr_reader::Entry{&(u).a_##a, &(u).e_##a, &(u).e2_##a, ::enus61::abbr_reader::Kind::kind, n, \
                               &(u).e3_##a},
#define ENG_ABBR_ENTRIES(u, ONE, TWO) \
  ONE(ENG_ABBR_ONE_ENTRY_, u) TWO(ENG_ABBR_TWO_ENTRY_, u) ENG_ABBR_UNIT_READINGS(ENG_ABBR_UNIT_ENTRY_, u)
