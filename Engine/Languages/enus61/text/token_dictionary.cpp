// The token dictionary: whole tokens, or their leading parts, that have a
// fixed spoken form ("AT&T", "w/", "24/7"). The span is replaced by its
// text, from the user's main dictionary first, and the walk reads the
// replacement again like any other input. The lookup of a token and the
// entry that tries the user's main dictionary first are the common
// folder's (common/text/token_dictionary.cpp).
#include <vector>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using lang_common::text::kMaxInputRun;
using lang_common::text::next_is;

// What an entry's action tests before it replaces the span.
enum class Context { none, after_number, word_start, no_slash_after, before_number };

// The replacing actions of the built-in dictionary: each names its entry's
// spoken form (the literal tok_dict.<action>) and the context it needs.
#define TOKEN_DICTIONARY_ROWS(R, X)       \
  R(X, at_and_t, none)                    \
  R(X, r_and_d, none)                     \
  R(X, q_and_a, none)                     \
  R(X, b_and_b, none)                     \
  R(X, h_and_m, none)                     \
  R(X, m_and_a, none)                     \
  R(X, p_and_g, none)                     \
  R(X, p_and_p, none)                     \
  R(X, r_and_b, none)                     \
  R(X, s_and_p, none)                     \
  R(X, c_plus_plus, none)                 \
  R(X, c_sharp, none)                     \
  R(X, f_sharp, none)                     \
  R(X, okay, none)                        \
  R(X, per_calendar_month, none)          \
  R(X, or_near_offer, none)               \
  R(X, terms_and_conditions, none)        \
  R(X, tomorrow, none)                    \
  R(X, tonight, none)                     \
  R(X, later, none)                       \
  R(X, required, none)                    \
  R(X, received, none)                    \
  R(X, international, none)               \
  R(X, government, none)                  \
  R(X, monday_wednesday_friday, none)     \
  R(X, tuesday_thursday, none)            \
  R(X, within, none)                      \
  R(X, week_commencing, none)             \
  R(X, air_conditioning, none)            \
  R(X, control, none)                     \
  R(X, command, none)                     \
  R(X, without, none)                     \
  R(X, care_of, none)                     \
  R(X, daughter_of, none)                 \
  R(X, son_of, none)                      \
  R(X, years_old, none)                   \
  R(X, world_war_one, none)               \
  R(X, world_war_two, none)               \
  R(X, hba_one_c, none)                   \
  R(X, en_ay_see_el, none)                \
  R(X, oh_dee_oh_ess, none)               \
  R(X, date_of_birth, none)               \
  R(X, not_applicable, none)              \
  R(X, year_on_year, none)                \
  R(X, quarter_on_quarter, none)          \
  R(X, twenty_four_seven, no_slash_after) \
  R(X, nine_eleven, no_slash_after)       \
  R(X, nine_one_one, none)                \
  R(X, four_oh_one_kay, none)             \
  R(X, four_oh_three_bee, none)           \
  R(X, four_fifty_seven_bee, none)        \
  R(X, four_eighty_p, none)               \
  R(X, five_seventy_six_p, none)          \
  R(X, seven_twenty_p, none)              \
  R(X, ten_eighty_p, none)                \
  R(X, fourteen_forty_p, none)            \
  R(X, twenty_one_sixty_p, none)          \
  R(X, ten_eighty_i, none)                \
  R(X, knit_two_together, none)           \
  R(X, knit_three_together, none)         \
  R(X, purl_two_together, none)           \
  R(X, hum, none)                         \
  R(X, conservative_party, none)          \
  R(X, labour_party, none)                \
  R(X, liberal_democrat_party, none)      \
  R(X, footsie, none)                     \
  R(X, every_4_hours, none)               \
  R(X, every_6_hours, none)               \
  R(X, every_8_hours, none)               \
  R(X, every_12_hours, none)              \
  R(X, every_24_hours, none)              \
  R(X, fifty_fifty, no_slash_after)       \
  R(X, twenty_twenty, no_slash_after)     \
  R(X, with, none)                        \
  R(X, brought_forward, none)             \
  R(X, carried_forward, none)             \
  R(X, pee_ee, none)                      \
  R(X, day_month_year, none)              \
  R(X, month_day_year, none)              \
  R(X, plus_or_minus, none)               \
  R(X, by, after_number)                  \
  R(X, pound_feet, after_number)          \
  R(X, foot_pounds, after_number)         \
  R(X, degrees_fahrenheit, after_number)  \
  R(X, degrees_celsius, after_number)     \
  R(X, degrees, after_number)             \
  R(X, micrometers, after_number)         \
  R(X, diameter, before_number)           \
  R(X, micromoles, after_number)          \
  R(X, micrograms, after_number)          \
  R(X, microliters, after_number)         \
  R(X, microvolts, after_number)          \
  R(X, microamps, after_number)           \
  R(X, square_m, after_number)            \
  R(X, square_km, after_number)           \
  R(X, square_cm, after_number)           \
  R(X, cubic_m, after_number)             \
  R(X, cubic_cm, after_number)            \
  R(X, per_month, after_number)           \
  R(X, per_year, after_number)            \
  R(X, per_week, after_number)            \
  R(X, letters_per_month, after_number)   \
  R(X, letters_per_week, after_number)    \
  R(X, it_is, word_start)                 \
  R(X, it_was, word_start)                \
  R(X, because, word_start)               \
  R(X, until, word_start)                 \
  R(X, them, word_start)                  \
  R(X, and_, word_start)                  \
  R(X, about, word_start)                 \
  R(X, around, word_start)

#define TOKEN_DICTIONARY_ROW_USES(X, act, context) \
  X(Action, a_##act, "token_dictionary:" #act)  \
  X(Text, t_##act, "tok_dict." #act)

#define ENG_TOK_DICT_USES(X)                    \
  X(Stream, inp, "inp")                         \
  X(Stream, char_count, "char_count")           \
  X(Dictionary, dict, "token_dictionary")       \
  X(Action, join_name, "token_dictionary:join_name") \
  X(Action, with_slash, "token_dictionary:with_before_slash") \
  X(Action, f_number, "token_dictionary:f_number_slash") \
  X(Action, shutter, "token_dictionary:shutter_time") \
  X(Action, magnitude, "token_dictionary:magnitude") \
  X(Text, magnitude_word, "tok_dict.magnitude") \
  X(Action, blood_test_apart, "token_dictionary:blood_test_apart") \
  X(Text, blood_test_rest, "tok_dict.blood_test.rest") \
  X(Text, blood_test_rest_capital, "tok_dict.blood_test.rest_capital") \
  X(Text, blood_test_letters, "tok_dict.blood_test.letters") \
  X(Text, blood_test_digits, "tok_dict.blood_test.digits") \
  X(Value, point, "inp.name=.")                 \
  X(Set, shutter_units, "shutter_units")        \
  X(Value, digit_0, "inp.name=0")               \
  X(Value, digit_1, "inp.name=1")               \
  X(Value, digit_2, "inp.name=2")               \
  X(Value, digit_3, "inp.name=3")               \
  X(Text, shutter_one, "tok_dict.shutter.one")  \
  X(Text, shutter_st, "tok_dict.shutter.st")    \
  X(Text, shutter_nd, "tok_dict.shutter.nd")    \
  X(Text, shutter_rd, "tok_dict.shutter.rd")    \
  X(Text, shutter_th, "tok_dict.shutter.th")    \
  X(Text, shutter_second, "tok_dict.shutter.second") \
  X(Action, bracketed_times, "token_dictionary:bracketed_times") \
  X(Text, times_before_count, "tok_dict.times_before_count") \
  X(Value, open_paren, "inp.name=(")            \
  X(Action, knit, "token_dictionary:knit_count") \
  X(Action, purl, "token_dictionary:purl_count") \
  X(Text, knit_word, "tok_dict.knit")          \
  X(Text, purl_word, "tok_dict.purl")          \
  X(Set, stitch_words, "stitch_words")          \
  X(Set, cardinal_words, "cardinal_words")      \
  X(Value, comma, "inp.name=,")                 \
  X(Value, k_letter, "inp.name=k")              \
  X(Value, p_letter, "inp.name=p")              \
  X(Value, blank, "inp.name= ")                 \
  X(Value, slash, "inp.name=/")                 \
  X(Value, plus, "inp.name=+")                  \
  X(Value, minus, "inp.name=-")                 \
  X(Value, equals, "inp.name==")                \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, upper, "inp.letcase=upper")          \
  X(Value, vowel, "inp.letter_type=vow")        \
  X(Value, digit, "inp.character_type=digit")   \
  X(Text, times, "tok_dict.times")              \
  X(Text, celsius_alone, "tok_dict.degrees_celsius.alone") \
  X(Text, fahrenheit_alone, "tok_dict.degrees_fahrenheit.alone") \
  X(Text, micrometers_alone, "tok_dict.micrometers.alone") \
  X(Text, t_for, "tok_dict.for")                \
  X(Set, course_units, "course_units")          \
  X(Set, x_length_units, "x_length_units")    \
  X(Set, x_count_units, "x_count_units")      \
  X(Text, course_one, "tok_dict.course.one")    \
  X(Text, week_days, "tok_dict.course.week")    \
  X(Text, year_weeks, "tok_dict.course.year")   \
  X(Text, year_months, "tok_dict.course.months") \
  X(Text, course_day, "tok_dict.course.day")    \
  X(Text, course_days, "tok_dict.course.days")  \
  X(Text, course_week, "tok_dict.course.a_week") \
  X(Text, course_weeks, "tok_dict.course.weeks") \
  X(Text, course_month, "tok_dict.course.a_month") \
  X(Text, course_months, "tok_dict.course.months_said") \
  X(Text, year_old, "tok_dict.year_old")        \
  X(Set, age_clause_after, "age_clause_after")  \
  X(Text, space, "blank")                       \
  X(Ptr, span_start, "dict_match_start")        \
  X(Ptr, span_end, "dict_match_end")            \
  X(Ptr, rvm_start, "rvm_start")                \
  X(Short, prev_kind, "prev_token_kind")        \
  X(Short, number, "tk_number")                 \
  X(Rule, delete_right, "delete_inp_from_right") \
  TOKEN_DICTIONARY_ROWS(TOKEN_DICTIONARY_ROW_USES, X)
RVM_USES(EngTokDictUses, ENG_TOK_DICT_USES);

// "Mc Donald": the blanks between the span and a capitalised name go, and
// with them the count tokens over them, so that the two read as one name.
bool join_name(rvm::Rule& r, const EngTokDictUses& u) {
  const rvm::PtrVar next = r.ptr_local(), p = r.ptr_local();
  next.set(r, u.span_end.get(r));
  int blanks = 0;
  for (; blanks < kMaxInputRun && next_is(r, u, next, u.blank) && r.over_token() && r.keep_scan(next); ++blanks) {
  }
  if (blanks == 0 || !(next_is(r, u, next, u.letter) && next_is(r, u, next, u.upper))) return false;
  // From the capital on, letters up to a vowel (the capital itself may be one).
  p.set(r, next.get());
  bool vowel = false;
  for (int n = 0; n < kMaxInputRun && next_is(r, u, p, u.letter); ++n) {
    if (next_is(r, u, p, u.vowel)) {
      vowel = true;
      break;
    }
    if (!(r.over_token() && r.keep_scan(p))) break;
  }
  if (!vowel) return false;
  const rvm::PtrVar from = r.ptr_local(), to = r.ptr_local();
  r.pointer_to_context(u.span_start, u.char_count, rvm::leftwards, from);
  r.pointer_to_context(next, u.char_count, rvm::rightwards, to);
  // The count tokens go only with the blanks, so the two never disagree.
  if (!r.call(u.delete_right, u.span_end, next)) return false;
  r.erase(u.char_count, from, to);
  return true;
}

// Moves at over a run of tokens of one value in direction d, at most
// most of them: how many.
int skip_run(rvm::Rule& r, const EngTokDictUses& u, const rvm::PtrVar& at, const rvm::use::Value& v, rvm::Dir d,
             int most) {
  int n = 0;
  for (; n < most && r.scan(at, u.inp, d) && r.token_next(u.inp) && r.is(v) && r.over_token() && r.keep_scan(at);
       ++n) {
  }
  return n;
}

// A knitting pattern's stitch count (k2, p2): the span stands before the
// other stitch's count, a comma or blanks between (k2, p2; a run of one
// letter's, p1, p2, may be a mathematician's), or after a stitch's word,
// or that word and its count as they were read (knit two, p2). other is
// the other stitch's letter.
bool stitch_count(rvm::Rule& r, const EngTokDictUses& u, const rvm::use::Value& other) {
  constexpr int kMostCountDigits = 2;
  const rvm::PtrVar p = r.ptr_local(), ws = r.ptr_local(), we = r.ptr_local();
  auto skip = [&](const rvm::PtrVar& at, const rvm::use::Value& v, rvm::Dir d, int most) {
    return skip_run(r, u, at, v, d, most);
  };
  p.set(r, u.span_end.get(r));
  skip(p, u.comma, rvm::rightwards, 1);
  if (skip(p, u.blank, rvm::rightwards, kMaxInputRun) > 0 &&
      skip(p, other, rvm::rightwards, 1) == 1) {
    const int digits = skip(p, u.digit, rvm::rightwards, kMostCountDigits + 1);
    if (digits >= 1 && digits <= kMostCountDigits && !next_is(r, u, p, u.letter) && !next_is(r, u, p, u.digit))
      return true;
  }
  // The word before, past blanks and a comma; past a count's word, the one
  // before that.
  we.set(r, u.span_start.get(r));
  for (int words = 0; words < 2; ++words) {
    skip(we, u.blank, rvm::leftwards, kMaxInputRun);
    skip(we, u.comma, rvm::leftwards, 1);
    skip(we, u.blank, rvm::leftwards, kMaxInputRun);
    ws.set(r, we.get());
    if (skip(ws, u.letter, rvm::leftwards, kMaxInputRun) == 0) return false;
    if (r.in_set(u.stitch_words, u.inp, ws, we)) return true;
    if (!r.in_set(u.cardinal_words, u.inp, ws, we)) return false;
    we.set(r, ws.get());
  }
  return false;
}

// A count's word and the things it counts before the span, a number after
// it (20 bags x 2g, 3 sets x 10 reps): the x multiplies what follows, as
// it does after a number; a course's days after it are its length (2
// tablets x 7 days), tried first. When the things are a length's unit
// (180 cm x 80 cm), length is set: the x is a dimension's.
bool counted_things_before(rvm::Rule& r, const EngTokDictUses& u, bool& length) {
  const rvm::PtrVar p = r.ptr_local(), ws = r.ptr_local(), we = r.ptr_local();
  p.set(r, u.span_end.get(r));
  if (skip_run(r, u, p, u.blank, rvm::rightwards, kMaxInputRun) == 0) return false;
  // A dimension's capital may name the second length before its number (H 180 cm x W 80 cm).
  const bool labelled = !next_is(r, u, p, u.digit);
  if (labelled && !(next_is(r, u, p, u.upper) && r.over_token() && r.keep_scan(p) &&
                    skip_run(r, u, p, u.blank, rvm::rightwards, kMaxInputRun) > 0 && next_is(r, u, p, u.digit)))
    return false;
  we.set(r, u.span_start.get(r));
  if (skip_run(r, u, we, u.blank, rvm::leftwards, kMaxInputRun) == 0) return false;
  ws.set(r, we.get());
  if (skip_run(r, u, ws, u.letter, rvm::leftwards, kMaxInputRun) == 0) return false;
  length = r.in_set(u.x_length_units, u.inp, ws, we);
  if (labelled && !length) return false;
  we.set(r, ws.get());
  if (skip_run(r, u, we, u.blank, rvm::leftwards, kMaxInputRun) == 0) return false;
  ws.set(r, we.get());
  return skip_run(r, u, ws, u.letter, rvm::leftwards, kMaxInputRun) > 0 && r.in_set(u.cardinal_words, u.inp, ws, we);
}

// After the span, blanks, a number and, against it or past a blank, a unit
// that measures no length (1 x 23kg, 10 x 1k resistors, 2 x 500 ml): the x
// counts so many of what follows, where a dimension has its by (2 x 4, 3 x 4m).
bool units_counted_after(rvm::Rule& r, const EngTokDictUses& u) {
  const rvm::PtrVar p = r.ptr_local(u.span_end.get(r)), q = r.ptr_local(), unit = r.ptr_local();
  skip_run(r, u, p, u.blank, rvm::rightwards, kMaxInputRun);
  if (skip_run(r, u, p, u.digit, rvm::rightwards, kMaxInputRun) == 0) return false;
  // A decimal's point or a thousands' comma between its digits (1 x 1.5L, 2 x 1,000 mAh).
  for (int groups = 0; groups < 3; ++groups) {
    q.set(r, p.get());
    if (!((next_is(r, u, q, u.point) || next_is(r, u, q, u.comma)) && r.over_token() && r.keep_scan(q) &&
          skip_run(r, u, q, u.digit, rvm::rightwards, kMaxInputRun) > 0))
      break;
    p.set(r, q.get());
  }
  skip_run(r, u, p, u.blank, rvm::rightwards, 1);
  unit.set(r, p.get());
  return skip_run(r, u, p, u.letter, rvm::rightwards, kMaxInputRun) > 0 && r.in_set(u.x_count_units, u.inp, unit, p);
}

// After the span, blanks, a number, blanks and a word of a course's
// length (x 7 days): a prescription's x is the time it runs for.
bool course_follows(rvm::Rule& r, const EngTokDictUses& u) {
  const rvm::PtrVar p = r.ptr_local(), word = r.ptr_local();
  p.set(r, u.span_end.get(r));
  auto skip = [&](const rvm::use::Value& v) {
    int n = 0;
    for (; n < kMaxInputRun && next_is(r, u, p, v) && r.over_token() && r.keep_scan(p); ++n) {
    }
    return n;
  };
  if (skip(u.blank) == 0 || skip(u.digit) == 0 || skip(u.blank) == 0) return false;
  word.set(r, p.get());
  if (skip(u.letter) == 0) return false;
  return r.in_set(u.course_units, u.inp, word, p);
}

// After the span, blanks, a count, a slash and the days of a week, the
// weeks or the months of a year (bd x 5/7, x 2/52, x 3/12): a course's
// length as a prescription writes it, where the fraction was named. The
// words of its unit, singular after one, are given back, and the slash
// and the whole after it (from slash to after) are what they replace.
const rvm::use::Text* course_fraction(rvm::Rule& r, const EngTokDictUses& u, const rvm::PtrVar& slash,
                                      const rvm::PtrVar& after) {
  const rvm::PtrVar p = r.ptr_local(u.span_end.get(r)), count = r.ptr_local(), whole = r.ptr_local();
  auto skip = [&](const rvm::use::Value& v) {
    int n = 0;
    for (; n < kMaxInputRun && next_is(r, u, p, v) && r.over_token() && r.keep_scan(p); ++n) {
    }
    return n;
  };
  if (skip(u.blank) == 0) return nullptr;
  count.set(r, p.get());
  const int digits = skip(u.digit);
  if (digits == 0) return nullptr;
  const bool one = digits == 1 && r.scan(count, u.inp, rvm::rightwards) && r.text(u.course_one);
  slash.set(r, p.get());
  if (!(next_is(r, u, p, u.slash) && r.over_token() && r.keep_scan(p))) return nullptr;
  whole.set(r, p.get());
  if (skip(u.digit) == 0 || next_is(r, u, p, u.letter)) return nullptr;
  after.set(r, p.get());
  auto whole_is = [&](const rvm::use::Text& t) {
    return r.scan(whole, u.inp, rvm::rightwards) && r.text(t) && r.at(after);
  };
  if (whole_is(u.week_days)) return one ? &u.course_day : &u.course_days;
  if (whole_is(u.year_weeks)) return one ? &u.course_week : &u.course_weeks;
  if (whole_is(u.year_months)) return one ? &u.course_month : &u.course_months;
  return nullptr;
}

// After the span, blanks and a word that is not one of the clause's own
// (a 21 y/o man, not 21 y/o and fit): the age stands before its noun.
bool noun_follows(rvm::Rule& r, const EngTokDictUses& u) {
  const rvm::PtrVar p = r.ptr_local(), word = r.ptr_local();
  p.set(r, u.span_end.get(r));
  int blanks = 0;
  for (; blanks < kMaxInputRun && next_is(r, u, p, u.blank) && r.over_token() && r.keep_scan(p); ++blanks) {
  }
  word.set(r, p.get());
  int letters = 0;
  for (; letters < kMaxInputRun && next_is(r, u, p, u.letter) && r.over_token() && r.keep_scan(p); ++letters) {
  }
  return blanks > 0 && letters > 0 && !r.in_set(u.age_clause_after, u.inp, word, p);
}

// A shutter's time, one over a number of two to four digits before the
// second's unit (1/250 s, 1/1000 sec): one two hundred fiftieth of a
// second, the denominator given its ordinal's ending for the number reader,
// where the slash was named and the unit counted in the plural. The span is
// the one; a half second (1/2 s) and an eighth keep the slash's reading.
bool shutter_time(rvm::Rule& r, const EngTokDictUses& u) {
  const rvm::PtrVar p = r.ptr_local(u.span_end.get(r));
  if (!(next_is(r, u, p, u.slash) && r.over_token() && r.keep_scan(p))) return false;
  const rvm::PtrVar denominator = r.ptr_local(p.get());
  if (next_is(r, u, p, u.digit_0)) return false;
  int digits = 0, tens = 0, last = 0;
  for (; digits < 5 && next_is(r, u, p, u.digit); ++digits) {
    tens = last;
    last = r.is(u.digit_1) ? 1 : r.is(u.digit_2) ? 2 : r.is(u.digit_3) ? 3 : 0;
    if (!(r.over_token() && r.keep_scan(p))) return false;
  }
  if (digits < 2 || digits > 4) return false;
  const rvm::PtrVar digits_end = r.ptr_local(p.get()), word = r.ptr_local();
  int blanks = 0;
  for (; blanks < kMaxInputRun && next_is(r, u, p, u.blank) && r.over_token() && r.keep_scan(p); ++blanks) {
  }
  word.set(r, p.get());
  int letters = 0;
  for (; letters < kMaxInputRun && next_is(r, u, p, u.letter) && r.over_token() && r.keep_scan(p); ++letters) {
  }
  if (blanks == 0 || letters == 0 || !r.in_set(u.shutter_units, u.inp, word, p)) return false;
  // The ordinal's ending by its last digits (1/250th, 1/32nd, 1/13th).
  const rvm::use::Text& ending = tens == 1 ? u.shutter_th
                                 : last == 1 ? u.shutter_st
                                 : last == 2 ? u.shutter_nd
                                 : last == 3 ? u.shutter_rd
                                             : u.shutter_th;
  // The blanks stay, with the count tokens over them: the unit's word is
  // replaced, the ending set against the digits.
  if (!r.insert(u.shutter_second, word, p)) return false;
  r.insert_before(ending, digits_end);
  return r.insert(u.shutter_one, u.span_start, u.span_end) && r.insert(u.space, u.span_end, denominator);
}

// An earthquake's magnitude, its M against or a blank before a number with
// one decimal (M6.4, M 6.1): the magnitude, where the letter was named. The
// M before a whole number (the M6, M6x30 bolts) keeps its letter.
// The span is the M, or the M and the number's digit written against it.
bool magnitude(rvm::Rule& r, const EngTokDictUses& u) {
  const rvm::PtrVar m_end = r.ptr_local(u.span_start.get(r));
  if (!(r.scan(m_end, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.over_token() && r.keep_scan(m_end)))
    return false;
  const rvm::PtrVar p = r.ptr_local(m_end.get());
  const bool apart = next_is(r, u, p, u.blank) && r.over_token() && r.keep_scan(p);
  int digits = 0;
  for (; digits < 2 && next_is(r, u, p, u.digit) && r.over_token() && r.keep_scan(p); ++digits) {
  }
  if (digits != 1 || !(next_is(r, u, p, u.point) && r.over_token() && r.keep_scan(p))) return false;
  if (!(next_is(r, u, p, u.digit) && r.over_token() && r.keep_scan(p))) return false;
  if (next_is(r, u, p, u.digit) || next_is(r, u, p, u.letter)) return false;
  if (!r.insert(u.magnitude_word, u.span_start, m_end)) return false;
  if (!apart) r.insert_before(u.space, m_end);
  return true;
}

// The blood test's name parted from its digits (HbA 1c): US text reaches
// the rules with a blank before a digit after a run of letters with a
// small one, so HbA1c comes as HbA and a count of cups. The span is the
// HbA; with the 1c after its blank the two are the one name again.
bool blood_test_apart(rvm::Rule& r, const EngTokDictUses& u) {
  const rvm::PtrVar p = r.ptr_local(u.span_end.get(r));
  if (!(next_is(r, u, p, u.blank) && r.over_token() && r.keep_scan(p))) return false;
  const rvm::PtrVar rest = r.ptr_local(p.get()), after = r.ptr_local(p.get());
  for (int n = 0; n < 2 && (next_is(r, u, after, u.digit) || next_is(r, u, after, u.letter)); ++n)
    if (!(r.over_token() && r.keep_scan(after))) return false;
  if (next_is(r, u, after, u.digit) || next_is(r, u, after, u.letter)) return false;
  auto rest_is = [&](const rvm::use::Text& t) {
    const rvm::PtrVar at = r.ptr_local(rest.get());
    return r.scan(at, u.inp, rvm::rightwards) && r.text(t) && r.at(after);
  };
  if (!rest_is(u.blood_test_rest) && !rest_is(u.blood_test_rest_capital)) return false;
  // The blank stays, with the count tokens over it: each part is replaced.
  return r.insert(u.blood_test_digits, rest, after) && r.insert(u.blood_test_letters, u.span_start, u.span_end);
}

bool eng_tok_dict(rvm::Rule& r, const EngTokDictUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  u.span_start.set(r, start.get());
  u.span_end.set(r, end.get());
  auto replace = [&](const rvm::use::Text& t) { return r.insert(t, u.span_start, u.span_end); };
  if (u.join_name == code) return join_name(r, u);
  if (u.with_slash == code) {
    const rvm::PtrVar after = r.ptr_local();
    if (!(next_is(r, u, u.span_end, u.slash) && r.over_token() && r.keep_scan(after))) return false;
    if (!replace(u.t_with)) return false;
    return r.insert(u.space, u.span_end, after);
  }
  if ((u.knit == code || u.purl == code) && stitch_count(r, u, u.knit == code ? u.p_letter : u.k_letter)) {
    const rvm::PtrVar letter_end = r.ptr_local(u.span_start.get(r));
    if (!(r.scan(letter_end, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.over_token() &&
          r.keep_scan(letter_end)))
      return false;
    return r.insert(u.knit == code ? u.knit_word : u.purl_word, u.span_start, letter_end);
  }
  if (u.bracketed_times == code) {
    // The x after the bracket: times, the count read after it.
    const rvm::PtrVar x_start = r.ptr_local(), x_end = r.ptr_local();
    x_start.set(r, u.span_start.get(r));
    if (!(r.scan(x_start, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.open_paren) && r.over_token() &&
          r.keep_scan(x_start)))
      return false;
    x_end.set(r, x_start.get());
    if (!(r.scan(x_end, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.over_token() && r.keep_scan(x_end)))
      return false;
    return r.insert(u.times_before_count, x_start, x_end);
  }
  if (u.shutter == code) return shutter_time(r, u);
  if (u.blood_test_apart == code) return blood_test_apart(r, u);
  if (u.magnitude == code) return magnitude(r, u);
  if (u.f_number == code) {
    // Only before a slash and the number it stands against: the slash goes,
    // and the letter is read by its name.
    const rvm::PtrVar after = r.ptr_local();
    if (!(next_is(r, u, u.span_end, u.slash) && r.over_token() && r.keep_scan(after) &&
          next_is(r, u, after, u.digit)))
      return false;
    return r.insert(u.space, u.span_end, after);
  }
  if (u.a_by == code && u.prev_kind.get(r) == u.number.get(r)) {
    // x after a number is a dimension when another number follows it
    // (2 x 4); before anything else it multiplies (2x daily, 18x earnings).
    const rvm::PtrVar next = r.ptr_local();
    next.set(r, u.span_end.get(r));
    int blanks = 0;
    for (; blanks < kMaxInputRun && next_is(r, u, next, u.blank) && r.over_token() && r.keep_scan(next); ++blanks) {
    }
    // Before a sign of a sum or an equation it is the unknown the number
    // multiplies (3x + 5 = 20, 2x = 18), left to be named as its letter.
    if (blanks > 0 && (next_is(r, u, next, u.plus) || next_is(r, u, next, u.minus) || next_is(r, u, next, u.equals)))
      return false;
    return replace(next_is(r, u, next, u.digit) && !units_counted_after(r, u) ? u.t_by : u.times);
  }
  if (u.a_by == code) {
    const rvm::PtrVar slash = r.ptr_local(), after = r.ptr_local();
    if (const rvm::use::Text* unit = course_fraction(r, u, slash, after))
      return r.insert(*unit, slash, after) && replace(u.t_for);
  }
  if (u.a_by == code && course_follows(r, u)) return replace(u.t_for);
  if (bool length = false; u.a_by == code && counted_things_before(r, u, length))
    return replace(length ? u.t_by : u.times);
  if (u.a_years_old == code && noun_follows(r, u)) return replace(u.year_old);
  // A scale's sign with no number before it (temperatures in the degree
  // sign and C) names its degrees in the plural; after a number the unit's
  // reader counts them.
  if ((u.a_degrees_celsius == code || u.a_degrees_fahrenheit == code) && u.prev_kind.get(r) != u.number.get(r))
    return replace(u.a_degrees_celsius == code ? u.celsius_alone : u.fahrenheit_alone);
  // So the micrometre alone (sizes in micrometres) names its unit in the plural,
  // where the micro sign and the letter were named.
  if (u.a_micrometers == code && u.prev_kind.get(r) != u.number.get(r)) return replace(u.micrometers_alone);
  auto word_start = [&] {
    return r.same(u.span_start, u.rvm_start) ||
           (r.scan(u.span_start, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.blank));
  };
  auto context_holds = [&](Context c) {
    switch (c) {
      case Context::none:
        return true;
      case Context::after_number:
        return u.prev_kind.get(r) == u.number.get(r);
      case Context::no_slash_after:
        // A number pair is a name only as the whole token: 9/11/2001 is a
        // date.
        return !next_is(r, u, u.span_end, u.slash);
      case Context::word_start:
        return word_start();
      case Context::before_number: {
        // A sign that begins its word before a number, blanks apart
        // (the diameter sign of 8 mm).
        if (!word_start()) return false;
        const rvm::PtrVar next = r.ptr_local(u.span_end.get(r));
        for (int blanks = 0; blanks < kMaxInputRun && next_is(r, u, next, u.blank) && r.over_token() &&
                             r.keep_scan(next);
             ++blanks) {
        }
        return next_is(r, u, next, u.digit);
      }
    }
    return false;
  };
  struct Row {
    const rvm::use::Action* action;
    const rvm::use::Text* text;
    Context context;
  };
#define TOKEN_DICTIONARY_ROW(X, act, context) Row{&u.a_##act, &u.t_##act, Context::context},
  const Row rows[] = {TOKEN_DICTIONARY_ROWS(TOKEN_DICTIONARY_ROW, _)};
#undef TOKEN_DICTIONARY_ROW
  for (const Row& row : rows)
    if (*row.action == code) return context_holds(row.context) && replace(*row.text);
  return false;
}

#define TOK_DICT_USES(X)                   \
  X(Short, language, "current_language")   \
  X(Short, english, "lang_english")        \
  X(Rule, english_dictionary, "eng_tok_dict")
RVM_USES(TokDictUses, TOK_DICT_USES);

bool tok_dict(rvm::Rule& r, const TokDictUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.language.get(r) != u.english.get(r)) return false;
  return r.call(u.english_dictionary, start, end);
}

}  // namespace

RVM_SHARED_LOCALS(eng_tok_dict, 20);
RVM_SHARED(tok_dict);

}  // namespace enus61
