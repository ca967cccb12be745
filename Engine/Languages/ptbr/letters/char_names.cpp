// Brazilian Portuguese character names: the character between two
// positions replaced by its spoken name from the character-name
// dictionary, a blank kept between it and what stands before. The letters
// that are Portuguese words by themselves (a, à, á, e, é, ó; á the
// future's ending after a pronoun, dir-se-á) are named only while text is
// spelled out, a capital O only as an initial; the digits
// one and two agree with the gender their number asks for; a hyphen says
// "a" between two numbers and "menos" before digits; the signs counted
// after a number take the plural ending; the half is left open for the
// gender pass.
#include <cstdint>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/doubled_sign.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/masked_digits.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/ptbr/letters/letters.h"
#include "Engine/Languages/ptbr/text/text.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::letters {
namespace char_names {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

// The names every other action writes: the action's name is the name
// literal's after "char.".
#define POR_PLAIN_NAMES(R, X)                                                                                     \
  R(X, b) R(X, c) R(X, d) R(X, f) R(X, g) R(X, h) R(X, i) R(X, j) R(X, k) R(X, l) R(X, m) R(X, n) R(X, p)       \
  R(X, q) R(X, r) R(X, s) R(X, t) R(X, u) R(X, v) R(X, w) R(X, x) R(X, y) R(X, z)                                \
  R(X, a_circumflex) R(X, a_tilde) R(X, c_cedilla) R(X, e_circumflex) R(X, i_acute) R(X, o_circumflex)           \
  R(X, o_tilde) R(X, u_acute) R(X, u_trema) R(X, n_tilde) R(X, digit0) R(X, digit3)     \
  R(X, digit4) R(X, digit5) R(X, digit6) R(X, digit7) R(X, digit8) R(X, digit9) R(X, one_quarter)               \
  R(X, three_quarters) R(X, comma) R(X, period) R(X, question) R(X, colon) R(X, semicolon) R(X, exclamation)    \
  R(X, open_paren) R(X, close_paren) R(X, hash) R(X, underscore) R(X, tilde) R(X, asterisk) R(X, at)            \
  R(X, open_bracket) R(X, close_bracket) R(X, open_brace) R(X, close_brace) R(X, dollar) R(X, plus)             \
  R(X, percent) R(X, per_mille)                                                                               \
  R(X, dagger) R(X, double_dagger) R(X, slash) R(X, equals) R(X, circumflex) R(X, ampersand) R(X, bar)        \
  R(X, backslash) R(X, less) R(X, greater) R(X, double_quote) R(X, cent) R(X, yen) R(X, ellipsis)               \
  R(X, left_double_quote) R(X, right_double_quote)                          \
  R(X, inverted_exclamation) R(X, inverted_question) R(X, open_guillemet) R(X, close_guillemet) R(X, em_dash)  \
  R(X, divided) R(X, plus_minus) R(X, degree) R(X, middle_dot) R(X, superscript_one) R(X, superscript_two)     \
  R(X, superscript_three) R(X, ordinal_feminine) R(X, ordinal_masculine) R(X, trema) R(X, cedilla) \
  R(X, bullet) R(X, trade_mark) R(X, section) R(X, copyright) R(X, not_sign) R(X, registered) R(X, micro)      \
  R(X, paragraph) 
// The letters that are words by themselves: named only while spelling.
#define POR_SPELLED_NAMES(R, X) \
  R(X, spelled_a) R(X, spelled_a_grave) R(X, spelled_a_acute) R(X, spelled_e) R(X, spelled_e_acute) R(X, spelled_o_acute)
#define POR_NAME_ROW(X, n) X(Action, a_##n, "char_names:" #n) X(Text, n_##n, "char." #n)

#define POR_CHAR_NAME_USES(X)                                  \
  X(Stream, inp, "inp")                                        \
  X(Dictionary, names, "char_names")                           \
  X(Value, letter, "inp.character_type=letter")                \
  X(Value, digit, "inp.character_type=digit")                  \
  X(Value, hyphen_char, "inp.name=-")                          \
  X(Value, minute_mark, "inp.name='")                          \
  X(Text, reps_span, "char.reps_span")                         \
  X(Value, fraction, "inp.character_type=fraction")            \
  X(Value, upper, "inp.letcase=upper")                         \
  X(Value, acute_acc, "inp.letter_type=acute_acc")             \
  X(Value, grave_context, "inp.name=a")                        \
  X(Value, micro_sign, "inp.name=\xb5")                        \
  X(Text, slash_mark, "abbr.month_slash")                      \
  X(Text, frame_rate_joint, "abbr.frame_rate_joint")           \
  X(Value, gendr, "word.reproc=gendr")                         \
  X(Token, word, "cur_word")                                   \
  X(Field, reproc, "word.reproc")                              \
  X(Short, spell_mode, "spellout_mode")                        \
  X(Short, spell_mode_0, "spell_mode_0")                       \
  X(Short, spell_mode_1, "spell_mode_1")                       \
  X(Short, number_kind, "number_kind")                         \
  X(Short, num_minus, "num_minus")                             \
  X(Short, range_hyphen, "range_hyphen")                       \
  X(Short, cat_char_flag, "cat_char_flag")                     \
  X(Short, prev_token_kind, "prev_token_kind")                 \
  X(Short, number_token, "token_kind_number")                  \
  X(Action, a_one, "char_names:one")                           \
  X(Action, a_two, "char_names:two")                           \
  X(Action, a_grave, "char_names:grave")                       \
  X(Text, n_grave_by_letter, "char.grave_by_letter")           \
  X(Text, n_grave, "char.grave")                               \
  X(Action, a_initial_o, "char_names:initial_o")               \
  X(Text, n_initial_o, "char.initial_o")                       \
  X(Text, after_initial, "char.after_initial")                 \
  X(Text, n_vossa, "char.vossa")                               \
  X(Text, vossa_gap, "char.vossa_gap")                         \
  X(Texts, vossa_titles, "char.vossa_title1..char.vossa_title12") \
  X(Action, a_pound, "char_names:pound")                       \
  X(Text, n_pound, "char.pound")                               \
  X(Text, left_blank, "char.before_de_blank")                  \
  X(Text, left_group, "amounts.thousands_sep")                 \
  X(Text, left_ending_sg, "char.before_de_singular")           \
  X(Text, left_ending_pl, "char.before_de_plural")             \
  X(Texts, left_stems, "char.before_de_stem char.before_de_stem_billion char.before_de_stem_trillion") \
  X(Text, left_word, "char.de")                                \
  X(Action, a_en_dash, "char_names:en_dash")                   \
  X(Text, n_en_dash, "char.en_dash")                           \
  X(Text, n_minus, "char.minus")                               \
  X(Text, equals_sign, "abbr.equation_equals")                 \
  X(Texts, term_signs, "abbr.equation_plus abbr.equation_minus") \
  X(Text, n_slash_per, "char.slash_per")                       \
  X(Short, slash_measure, "slash_before_measure_seen")         \
  X(Set, state_codes, "char.state_codes")                      \
  X(Action, a_hyphen, "char_names:hyphen")                     \
  X(Text, n_hyphen, "char.hyphen")                             \
  X(Text, n_range, "char.range")                               \
  X(Text, n_equals_to, "char.equals_to")                       \
  X(Text, blank, "blank")                                      \
  X(Action, a_apostrophe, "char_names:apostrophe")             \
  X(Text, n_apostrophe, "char.apostrophe")                     \
  X(Text, n_acute_mark, "char.acute_mark")                     \
  X(Action, a_times, "char_names:times")                       \
  X(Text, n_times, "char.times")                               \
  X(Text, n_times_by, "char.times_by")                         \
  X(Value, digit_type, "inp.character_type=digit")             \
  X(Set, size_units, "numbers.size_units")                     \
  X(Text, size_comma, "numbers.decimal_separator")             \
  X(Text, size_point, "numbers.group_separator")               \
  X(Texts, size_marks, "abbr.size_mark_small abbr.size_mark_capital abbr.size_mark_times") \
  X(Action, a_soft_hyphen, "char_names:soft_hyphen")           \
  X(Action, a_euro, "char_names:euro")                         \
  X(Text, n_euro, "char.euro")                                 \
  X(Action, a_one_half, "char_names:one_half")                 \
  X(Text, n_half_stem, "text.half_stem")                       \
  X(Text, inch_mark, "numbers.inch_after")                     \
  X(Text, n_half_inch, "char.half_inch")                       \
  X(Text, n_of_inch, "fractions.of_inch")                      \
  X(Text, n_of, "fractions.of")                                \
  X(Set, part_of, "fractions.part_of")                         \
  X(Rule, next_word, "find_next_word")                         \
  X(Rule, one_and_two, "por_1_and_2")                          \
  X(Rule, plural, "add_por_plural")                            \
  X(Set, star_rated, "char.star_rated_words")                  \
  X(Set, shift_words, "abbr.shift_words")                      \
  X(Set, fastener_words, "abbr.fastener_words")                \
  X(Set, bearing_words, "amounts.bearing_words")               \
  X(Text, n_hash_number, "char.hash_number")                   \
  X(Text, n_tilde_about, "char.tilde_about")                   \
  X(Stream, words, "word")                                     \
  X(Set, counted_units, "abbr.units_before_extremes")          \
  X(Set, people_before_slash, "char.people_before_slash")      \
  X(Set, counted_by_after_slash, "char.counted_by_after_slash") \
  X(Set, count_units, "numbers.counted_units")                 \
  X(Set, price_money, "abbr.price_before")                     \
  X(Set, after_price_range, "char.after_price_range")          \
  X(Set, one_day, "abbr.one_day")                              \
  X(Texts, money, ::ptbr::text::kMoneySigns)                   \
  X(Set, weekdays_after_slash, "char.weekdays_after_slash")    \
  X(Text, n_time, "abbr.vez")                                  \
  X(Short, read_singular, "read_singular")                     \
  X(Short, flag_no, "flag_no")                                 \
  X(Text, pressure_unit, "char.pressure_unit")                 \
  X(Text, n_star, "char.star")                                 \
  X(Text, n_or_more, "char.plus_or_more")                      \
  X(Text, n_sections, "char.sections")                         \
  DOUBLED_SIGN_USES(X)                                         \
  LANG_MASKED_STARS_USES(X)                                    \
  X(Rule, space, "insert_space")                               \
  POR_PLAIN_NAMES(POR_NAME_ROW, X) POR_SPELLED_NAMES(POR_NAME_ROW, X)
RVM_USES(PorCharNameUses, POR_CHAR_NAME_USES);

// The longest city's name a state's capitals follow after a slash.
constexpr int kLongestCityWord = 32;

// A word opening with a capital stands right before at, and a state's two
// capitals with no letter after them right after to (Curitiba/PR).
bool state_after_city(rvm::Rule& r, const PorCharNameUses& u, uint32_t at, uint32_t to) {
  const uint32_t last = r.token_before(at, u.inp);
  if (last == 0 || !r.token_is(last, u.letter)) return false;
  uint32_t city = rvm::tok_left(last);
  for (int k = 0; k < kLongestCityWord; ++k) {
    const uint32_t t = r.token_before(city, u.inp);
    if (t == 0 || !r.token_is(t, u.letter)) break;
    city = rvm::tok_left(t);
  }
  if (!lang_common::text::name_capital_at(r, u.inp, u.upper, u.letter, city)) return false;
  // The reader has set a blank of its own after the slash.
  uint32_t end = to;
  for (uint32_t t; (t = r.next_token(end, u.inp)) != 0 && r.token_named(t, u.blank);) end = rvm::tok_right(t);
  const uint32_t state = end;
  for (int k = 0; k < 2; ++k) {
    const uint32_t c = r.next_token(end, u.inp);
    if (c == 0 || !r.token_is(c, u.upper)) return false;
    end = rvm::tok_right(c);
  }
  const uint32_t after = r.next_token(end, u.inp);
  if (after != 0 && r.token_is(after, u.letter)) return false;
  const PtrVar a = r.ptr_local(state), b = r.ptr_local(end);
  return r.in_set(u.state_codes, u.inp, a, b);
}

// The most letters a unit's word has (quilogramas).
constexpr int kLongestUnitWord = 16;

// The far edge of the run of letters next to at, at most a unit's word
// long: leftwards when left; at itself when no letter stands there.
uint32_t letters_edge(const rvm::Rule& r, const PorCharNameUses& u, uint32_t at, bool left) {
  for (int k = 0; k < kLongestUnitWord; ++k) {
    const uint32_t t = left ? r.token_before(at, u.inp) : r.next_token(at, u.inp);
    if (t == 0 || !r.token_is(t, u.letter)) break;
    at = left ? rvm::tok_left(t) : rvm::tok_right(t);
  }
  return at;
}

// A unit's word, read by then, stands right before at and a word in small
// letters or a number after to: a rate by what the unit is counted for (25
// L/vaca, 3 kg/colmeia: por vaca, por colmeia) or by a measure (1 ml/10 L,
// 250 mg/5 ml: por dez litros), though no unit nor span of time follows,
// as "e/ou" and SP/RJ have none before.
bool unit_before_count(rvm::Rule& r, const PorCharNameUses& u, uint32_t at, uint32_t to) {
  const uint32_t from = letters_edge(r, u, at, true);
  const PtrVar a = r.ptr_local(from), b = r.ptr_local(at);
  if (from == at || !r.in_set(u.counted_units, u.inp, a, b)) return false;
  uint32_t end = to;
  for (uint32_t t; (t = r.next_token(end, u.inp)) != 0 && r.token_named(t, u.blank);) end = rvm::tok_right(t);
  const uint32_t next = r.next_token(end, u.inp);
  return next != 0 && (r.token_is(next, u.digit) || (r.token_is(next, u.letter) && !r.token_is(next, u.upper)));
}

// The most characters a price's figure after the slash has (1.250.000,00).
constexpr int kPriceFigureLength = 16;

// A price's money word, read by then, stands right before at, and after
// to a figure with its points and comma that no word follows but one of
// the set's (R$ 2.000/3.000, R$ 200/300 por mês): two prices a range
// spans, where the rate's por was said. A price by what it lasts or
// counts (R$ 45/30 dias) keeps the rate.
bool price_range_after(rvm::Rule& r, const PorCharNameUses& u, uint32_t at, uint32_t to) {
  const uint32_t from = letters_edge(r, u, at, true);
  const PtrVar a = r.ptr_local(from), b = r.ptr_local(at);
  if (from == at || !r.in_set(u.price_money, u.inp, a, b)) return false;
  uint32_t end = to;
  for (int k = 0; k < kPriceFigureLength; ++k) {
    const uint32_t t = r.next_token(end, u.inp);
    if (t == 0) break;
    const bool mark = r.token_named(t, u.size_point) || r.token_named(t, u.size_comma);
    if (!(r.token_is(t, u.digit) || (mark && end != to && r.token_is(r.next_token(rvm::tok_right(t), u.inp), u.digit))))
      break;
    end = rvm::tok_right(t);
  }
  if (end == to) return false;
  for (uint32_t t; (t = r.next_token(end, u.inp)) != 0 && r.token_named(t, u.blank);) end = rvm::tok_right(t);
  const uint32_t next = r.next_token(end, u.inp);
  if (next == 0 || !r.token_is(next, u.letter)) return true;
  const uint32_t word_end = letters_edge(r, u, end, false);
  a.set(r, end);
  b.set(r, word_end);
  return r.in_set(u.after_price_range, u.inp, a, b);
}

// The letters right after to are a weekday's short form or name, up to
// its period or the next blank (qui., quinta).
bool weekday_after(rvm::Rule& r, const PorCharNameUses& u, uint32_t to) {
  // The reader may have set a blank of its own after the slash.
  for (uint32_t t; (t = r.next_token(to, u.inp)) != 0 && r.token_named(t, u.blank);) to = rvm::tok_right(t);
  const uint32_t end = letters_edge(r, u, to, false);
  const PtrVar a = r.ptr_local(to), b = r.ptr_local(end);
  return end != to && r.in_set(u.weekdays_after_slash, u.inp, a, b);
}

// The letters right before at, past the blank after a word read by then
// and a short form's period, are a weekday's as read (terça feira) or as
// written (terça, ter.).
bool weekday_before(rvm::Rule& r, const PorCharNameUses& u, uint32_t at) {
  for (uint32_t t; (t = r.token_before(at, u.inp)) != 0 && r.token_named(t, u.blank);) at = rvm::tok_left(t);
  uint32_t to = at;
  const uint32_t period = r.token_before(at, u.inp);
  if (period != 0 && r.token_named(period, u.after_initial)) to = rvm::tok_left(period);
  const uint32_t from = letters_edge(r, u, to, true);
  const PtrVar a = r.ptr_local(from), b = r.ptr_local(to);
  return from != to && (r.in_set(u.one_day, u.inp, a, b) || r.in_set(u.weekdays_after_slash, u.inp, a, b));
}

// The people a place takes stand right before at, and what each is
// counted by right after to, past the blanks the reader set beside the
// slash (8 jogadores/pista: por pista).
bool people_before_count(rvm::Rule& r, const PorCharNameUses& u, uint32_t at, uint32_t to) {
  for (uint32_t t; (t = r.token_before(at, u.inp)) != 0 && r.token_named(t, u.blank);) at = rvm::tok_left(t);
  for (uint32_t t; (t = r.next_token(to, u.inp)) != 0 && r.token_named(t, u.blank);) to = rvm::tok_right(t);
  const uint32_t from = letters_edge(r, u, at, true), end = letters_edge(r, u, to, false);
  const PtrVar a = r.ptr_local(from), b = r.ptr_local(at), c = r.ptr_local(to), d = r.ptr_local(end);
  return from != at && end != to && r.in_set(u.people_before_slash, u.inp, a, b) &&
         r.in_set(u.counted_by_after_slash, u.inp, c, d);
}

// The most digits a blood pressure's second number has.
constexpr int kPressureDigits = 3;

// A number and a blood pressure's unit follow the slash at to (120/80
// mmHg), the second number not read yet: the slash reads por.
bool pressure_after(rvm::Rule& r, const PorCharNameUses& u, uint32_t to) {
  uint32_t end = to;
  int digits = 0;
  for (uint32_t t; digits <= kPressureDigits && (t = r.next_token(end, u.inp)) != 0 && r.token_is(t, u.digit);
       ++digits)
    end = rvm::tok_right(t);
  if (digits == 0 || digits > kPressureDigits) return false;
  int blanks = 0;
  for (uint32_t t; (t = r.next_token(end, u.inp)) != 0 && r.token_named(t, u.blank); ++blanks) end = rvm::tok_right(t);
  const PtrVar p = r.ptr_local(end);
  return blanks > 0 && r.consume(u.pressure_unit, p);
}

// The literal stands right before the position: the position before it,
// or 0.
uint32_t before_literal(const rvm::Rule& r, const PorCharNameUses& u, uint32_t at, const Text& l) {
  for (int k = l.count - 1; k >= 0; --k) {
    const uint32_t t = r.token_before(at, u.inp);
    if (t == 0 || r.token_name(t, u.inp) != l.data()[k]) return 0;
    at = rvm::tok_left(t);
  }
  return at;
}

// "de " goes before a sign counted in millions ("2 milhões £": dois
// milhões de libras; "1.000.000 €": um milhão de euros): the text left of
// it reads, from right to left, blanks and the groups of zeros a number
// read as words leaves unsaid after its million word (nothing else: a
// comma parts the sign from the million), the ending of the singular or
// the plural, and the stem of a million, a billion or a trillion (três
// bilhões €: de euros).
bool after_millions(const rvm::Rule& r, const PorCharNameUses& u, uint32_t at) {
  for (int k = 0; k < 64; ++k) {
    const uint32_t t = r.token_before(at, u.inp);
    if (t == 0 || !(r.token_is(t, u.digit) || r.token_named(t, u.left_blank) || r.token_named(t, u.left_group)))
      break;
    at = rvm::tok_left(t);
  }
  uint32_t stem = before_literal(r, u, at, u.left_ending_sg);
  if (stem == 0) stem = before_literal(r, u, at, u.left_ending_pl);
  if (stem == 0) return false;
  for (const Text& s : u.left_stems)
    if (before_literal(r, u, stem, s) != 0) return true;
  return false;
}

// A capital V with its period before the short form of a title of
// address, with or without a blank between (V. Exa., V.Sa., V. Ex.ª), is
// the possessive of that title, not an initial. The letter reading may
// have taken the period already when a blank follows it.
bool before_address_title(rvm::Rule& r, const PorCharNameUses& u, uint32_t to) {
  const PtrVar p = r.ptr_local(to), q = r.ptr_local();
  r.consume(u.after_initial, p);
  for (int k = 0; k < 2 && r.consume(u.vossa_gap, p); ++k) {
  }
  for (const Text& title : u.vossa_titles) {
    q.set(r, p.get());
    if (r.consume(title, q)) return true;
  }
  return false;
}

// More blanks than stand between a sign and what it joins.
constexpr int kMaxBlanksBeside = 64;

// A word or a number stands beside the sign, past the blanks between them:
// before it when left, after it otherwise.
bool operand_beside(rvm::Rule& r, const PorCharNameUses& u, uint32_t pos, bool left) {
  uint32_t t = left ? r.token_before(pos, u.inp) : r.next_token(pos, u.inp);
  for (int k = 0; k < kMaxBlanksBeside && t != 0 && r.token_named(t, u.blank); ++k)
    t = left ? r.token_before(rvm::tok_left(t), u.inp) : r.next_token(rvm::tok_right(t), u.inp);
  return t != 0 && (r.token_is(t, u.letter) || r.token_is(t, u.digit));
}

// A letter or a digit stands right after the sign at pos, no blank
// between (π·r², 2·3); the operand before it is read by then, a blank
// after its words, so the blank after the sign is what tells a sign
// written against its operands from one set apart.
bool glued_operand_after(const rvm::Rule& r, const PorCharNameUses& u, uint32_t pos) {
  const uint32_t t = r.next_token(pos, u.inp);
  return t != 0 && (r.token_is(t, u.letter) || r.token_is(t, u.digit));
}

// The terms one side of an equation holds at most (x² - 5x + 6 = 0).
constexpr int kMaxTerms = 8;

// Past any blanks after pos, a number or a word, then past blanks the
// sign of equality; or first further terms, each after a plus or minus
// sign set apart (5x + 6 = 0).
bool equals_after_operand(rvm::Rule& r, const PorCharNameUses& u, uint32_t pos) {
  const PtrVar p = r.ptr_local(pos), q = r.ptr_local();
  for (int term = 0; term < kMaxTerms; ++term) {
    lang_common::text::pass_all(r, u.blank, p);
    int operand = 0;
    for (; operand < kMaxBlanksBeside; ++operand) {
      const uint32_t t = r.next_token(p.get(), u.inp);
      if (t != 0 && (r.token_is(t, u.letter) || r.token_is(t, u.digit))) {
        p.set(r, rvm::tok_right(t));
        continue;
      }
      // A number's decimals (2,5 - 1,5 = 1); a comma before a blank is the
      // sentence's.
      q.set(r, p.get());
      if (operand == 0 || !r.consume(u.size_comma, q) || !r.token_is(r.next_token(q.get(), u.inp), u.digit)) break;
      p.set(r, q.get());
    }
    if (operand == 0 || lang_common::text::pass_all(r, u.blank, p) == 0) return false;
    if (r.consume(u.equals_sign, p)) return true;
    bool joined = false;
    for (const Text& sign : u.term_signs) {
      q.set(r, p.get());
      if (r.consume(sign, q) && lang_common::text::pass_all(r, u.blank, q) > 0) {
        p.set(r, q.get());
        joined = true;
        break;
      }
    }
    if (!joined) return false;
  }
  return false;
}

// The words a hotel's count of stars may stand after: the hotel's word,
// then its number.
constexpr int kStarReach = 2;
// The most words back a work schedule's word stands from the x between
// its numbers: the first number's words (plantão doze x).
constexpr int kShiftReach = 3;
// The most words back a screw's word stands from the x of its thread and
// length: the thread's letter and its number's words (parafuso M6x30),
// and a fine thread's pitch before the length's x (parafuso M8 x 1,25 x
// 40: eme oito por um vírgula vinte e cinco por quarenta).
constexpr int kFastenerReach = 10;
// The most words back a heading's word stands from the mark after its
// degrees: the number's words, digit by digit (rumo zero quatro cinco).
constexpr int kBearingReach = 5;

// The streams the shared word steps read: this reader's word is the
// current word's token.
struct WordStreams {
  const rvm::use::Stream& inp;
  const rvm::use::Stream& word;
};

bool por_char_name(rvm::Rule& r, const PorCharNameUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.names, start, end);
  if (action < 0) return false;
  const PtrVar at = r.ptr_local(start.get()), to = r.ptr_local(end.get());
  const uint32_t character = r.next_token(at.get(), u.inp);
  const int16_t mode = u.spell_mode.get(r);
  const bool spelling = mode != u.spell_mode_0.get(r);
  if (mode == u.spell_mode_1.get(r) &&
      !(r.token_is(character, u.letter) || r.token_is(character, u.digit) || r.token_is(character, u.fraction)))
    return false;
  if (action == u.a_soft_hyphen) return true;
  // So are a masked card's stars before its digits (cartão **** 4321).
  if (action == u.a_asterisk && !spelling &&
      lang_common::text::masked_stars_end(r, lang_common::text::masked_stars(u), start.get()))
    return true;
  const bool after_minus = u.number_kind.get(r) == u.num_minus.get(r);
  const Text* name = nullptr;
#define POR_PLAIN_CASE(X, n) \
  if (action == u.a_##n) name = &u.n_##n;
  POR_PLAIN_NAMES(POR_PLAIN_CASE, X)
#undef POR_PLAIN_CASE
#define POR_SPELLED_CASE(X, n)    \
  if (action == u.a_##n) {        \
    if (!spelling) return false;  \
    name = &u.n_##n;              \
  }
  POR_SPELLED_NAMES(POR_SPELLED_CASE, X)
#undef POR_SPELLED_CASE
  // The section sign doubled (§§ 7-9) is its plural, said once: the first
  // says nothing, the second parágrafos (parágrafo parágrafo was said).
  if (action == u.a_section && !spelling) {
    if (lang_common::text::section_sign_beside(r, u, at, to, rvm::Dir::right)) return true;
    if (lang_common::text::section_sign_beside(r, u, at, to, rvm::Dir::left)) name = &u.n_sections;
  }
  if (action == u.a_one || action == u.a_two) {
    // The word in the gender in force, or left for the gender pass; named
    // either way.
    const rvm::ShortVar n = r.short_local(action == u.a_one ? 1 : 2);
    r.call(u.one_and_two, at, to, n);
    r.call(u.space, at);
    return true;
  }
  if (action == u.a_grave) {
    if (!spelling) return false;
    const uint32_t left = r.token_before(at.get(), u.inp), right = r.next_token(to.get(), u.inp);
    const uint32_t neighbour = r.token_is(left, u.letter) ? left : r.token_is(right, u.letter) ? right : 0;
    name = neighbour != 0 && !r.token_is(neighbour, u.grave_context) ? &u.n_grave_by_letter : &u.n_grave;
  }
  if (action == u.a_v && !spelling && r.token_is(character, u.upper) && before_address_title(r, u, to.get()))
    name = &u.n_vossa;
  if (action == u.a_initial_o) {
    // Outside spelling only an initial: a capital with its period.
    if (!spelling && !(r.token_is(character, u.upper) && r.token_named(r.next_token(to.get(), u.inp), u.after_initial)))
      return false;
    name = &u.n_initial_o;
  }
  if (action == u.a_en_dash) name = after_minus ? &u.n_minus : &u.n_en_dash;
  // Between two numbers or words the sign says what the one is equal to
  // (2 + 2 = 4: igual a quatro); alone (a key, pressione =) its name.
  if (action == u.a_equals && !spelling && operand_beside(r, u, at.get(), true) &&
      operand_beside(r, u, to.get(), false))
    name = &u.n_equals_to;
  // A slash before a unit or a span of time is a rate's (R$ 2.500/mês, 3
  // g/dia): por; between a city's name and its state's two capitals
  // (Curitiba/PR) nothing; before any other word (e/ou, SP/RJ), its name.
  // So is one after a unit before what it counts by (25 L/vaca), one
  // between a blood pressure's numbers (120/80 mmHg) and one after the
  // people a place takes (8 jogadores/pista).
  const bool rate_slash = action == u.a_slash && !spelling &&
                          (unit_before_count(r, u, at.get(), to.get()) || pressure_after(r, u, to.get()) ||
                           people_before_count(r, u, at.get(), to.get()));
  // So is one after a number or a unit before a micro unit (plaquetas
  // 250.000/µL, 10 mg/µL: por microlitro), whose sign is no letter for the
  // slash's unit test.
  const uint32_t after_slash = r.next_token(to.get(), u.inp);
  const bool micro_unit = action == u.a_slash && !spelling && operand_beside(r, u, at.get(), true) &&
                          after_slash != 0 && r.token_is(after_slash, u.micro_sign) &&
                          r.token_is(r.next_token(rvm::tok_right(after_slash), u.inp), u.letter);
  // So is one after a count before its price (5/R$ 40, 3/R$ 10: cinco por
  // quarenta reais), what a shop asks for so many, where barra was said.
  const PtrVar price = r.ptr_local(to.get());
  lang_common::text::pass_all(r, u.blank, price);
  const bool count_price = action == u.a_slash && !spelling && u.prev_token_kind.get(r) == u.number_token.get(r) &&
                           ::ptbr::text::money_sign_after(r, u, price.get()) != 0;
  if (action == u.a_slash && (u.slash_measure.get(r) == 1 || rate_slash || micro_unit || count_price))
    name = &u.n_slash_per;
  if (action == u.a_slash && !spelling && u.slash_measure.get(r) != 1 && price_range_after(r, u, at.get(), to.get()))
    name = &u.n_range;
  if (action == u.a_slash && !spelling && state_after_city(r, u, at.get(), to.get())) name = &u.blank;
  // Between two weekdays, the one before read by now (ter./qui.: terça
  // feira e quinta feira), it joins the days a timetable keeps, where
  // barra was said.
  if (action == u.a_slash && !spelling && weekday_after(r, u, to.get()) && weekday_before(r, u, at.get()))
    name = &u.n_ampersand;
  if (action == u.a_hyphen) name = u.range_hyphen.get(r) == 1 ? &u.n_range : after_minus ? &u.n_minus : &u.n_hyphen;
  // Between two fractions' signs written against it the hyphen is a
  // range's or a mix's (½-½: meio a meio, ¼-½ xícara), where hífen was
  // said; the sign before is read by then, its name against the hyphen.
  const uint32_t sign_after = r.next_token(to.get(), u.inp);
  if (action == u.a_hyphen && !spelling && sign_after != 0 && r.token_is(sign_after, u.fraction) &&
      (before_literal(r, u, at.get(), u.n_half_stem) != 0 || before_literal(r, u, at.get(), u.n_one_quarter) != 0 ||
       before_literal(r, u, at.get(), u.n_three_quarters) != 0))
    name = &u.n_range;
  // A hyphen set apart after a number or a term, the rest of the side
  // before an equation's sign, is a subtraction's (7 - 2 = 5, 2x - 5 = 3,
  // x² - 5x + 6 = 0: menos), where its name was said.
  if (name == &u.n_hyphen && !spelling && operand_beside(r, u, at.get(), true) && equals_after_operand(r, u, to.get()))
    name = &u.n_minus;
  if (action == u.a_apostrophe) name = r.token_is(character, u.acute_acc) ? &u.n_acute_mark : &u.n_apostrophe;
  // Between a size's numbers before its unit the sign is "by", as its x
  // is (30 × 20 × 10 cm: por); a product's (3 × 4) stays vezes. The number
  // before it is read by now, so a word is what stands there.
  if (action == u.a_times) {
    const bool size = !spelling && operand_beside(r, u, at.get(), true) && size_after(r, u, to);
    name = u.cat_char_flag.get(r) == 1 || size ? &u.n_times_by : &u.n_times;
  }
  // So is an x written against a size's numbers (12x30 m, 10x20m: por),
  // which was named.
  // So is a work schedule's (escala 6x1, plantão 12x36: seis por um).
  if (action == u.a_x && !spelling && operand_beside(r, u, at.get(), true) &&
      (size_after(r, u, to) ||
       lang_common::text::word_earlier_in(r, WordStreams{u.inp, u.words}, at.get(), u.shift_words, kShiftReach)))
    name = &u.n_times_by;
  // So is one written between two numbers with no unit after them (um
  // 4x4, foto 10x15: quatro por quatro), a size's or a car's driven
  // wheels, where the letter was said; before an equation's sign it
  // multiplies (3x4 = 12: vezes). A match's glued score was read before;
  // a code's hexadecimal digits (0x1F) keep the letter.
  if (action == u.a_x && !spelling && u.prev_token_kind.get(r) == u.number_token.get(r) &&
      r.token_is(r.next_token(to.get(), u.inp), u.digit)) {
    uint32_t past = r.next_token(to.get(), u.inp);
    for (int k = 0; k < kMaxBlanksBeside && past != 0 && r.token_is(past, u.digit); ++k)
      past = r.next_token(rvm::tok_right(past), u.inp);
    // The minute's mark after the number (5x1': cinco por um minuto) is no
    // word's letter, though it is written as the apostrophe.
    // Before a number of a count's units (2x50W, 3x500mg, 1x5 W) it is how
    // many times, as set apart (2 x 50 W): vezes, and vez after one, where
    // the letter or a size's por was said.
    if (numbers_and_unit_after(r, u, to, u.count_units))
      name = u.read_singular.get(r) == u.flag_no.get(r) ? &u.n_times : &u.n_time;
    else if (past == 0 || !r.token_is(past, u.letter) || r.token_is(past, u.minute_mark))
      name = equals_after_operand(r, u, to.get()) ? &u.n_times : &u.n_times_by;
    // A workout's sets by a range of repetitions (4x10-12 agachamentos:
    // quatro por dez a doze): the hyphen after the first number is the
    // range's a, where it was named.
    if (name == &u.n_times_by && past != 0 && r.token_is(past, u.hyphen_char) &&
        r.token_is(r.next_token(rvm::tok_right(past), u.inp), u.digit)) {
      const PtrVar span_at = r.ptr_local(rvm::tok_left(past)), span_end = r.ptr_local(rvm::tok_right(past));
      r.insert(u.reps_span, span_at, span_end);
    }
  }
  // So is the x between a screw's thread and its length (parafuso M6x30:
  // eme seis por trinta), where the letter was said, set apart too.
  const PtrVar length = r.ptr_local(to.get());
  lang_common::text::pass_all(r, u.blank, length);
  if (action == u.a_x && !spelling && operand_beside(r, u, at.get(), true) &&
      r.token_is(r.next_token(length.get(), u.inp), u.digit) &&
      lang_common::text::word_earlier_in(r, WordStreams{u.inp, u.words}, at.get(), u.fastener_words, kFastenerReach))
    name = &u.n_times_by;
  // A small x against the digits after it, with no word nor number before
  // it, is a count's times (peça A (x8): vezes oito), where the letter was
  // said; an equation's unknown keeps it (x2 + 3 = 5).
  if (action == u.a_x && !spelling && !r.token_is(character, u.upper) &&
      r.token_is(r.next_token(to.get(), u.inp), u.digit) && !operand_beside(r, u, at.get(), true) &&
      !equals_after_operand(r, u, to.get()))
    name = &u.n_times;
  // Written against its operands the middle dot is a product's (π·r²,
  // 2·3: vezes), where its name was said; set apart by blanks it parts a
  // list's items and keeps its name.
  if (action == u.a_middle_dot && !spelling && glued_operand_after(r, u, to.get()) &&
      operand_beside(r, u, at.get(), true))
    name = &u.n_times;
  // Written against a count before a word set apart (2+ anos, 10+
  // pessoas), the plus is that count or more: ou mais, where dois mais
  // anos was said; between two operands (2+2, 2 + 2) it stays mais.
  if (action == u.a_plus && !spelling && u.prev_token_kind.get(r) == u.number_token.get(r) &&
      r.token_named(r.next_token(to.get(), u.inp), u.blank)) {
    const uint32_t before = r.token_before(at.get(), u.inp);
    uint32_t t = r.next_token(to.get(), u.inp);
    for (int k = 0; k < kMaxBlanksBeside && t != 0 && r.token_named(t, u.blank); ++k)
      t = r.next_token(rvm::tok_right(t), u.inp);
    if (t != 0 && r.token_is(t, u.letter) && before != 0 && !r.token_named(before, u.blank)) name = &u.n_or_more;
  }
  // A hotel's stars after its count (Hotel 4*: quatro estrelas), where the
  // sign was named; elsewhere (3*4, a footnote's 4*) its name.
  const bool stars =
      action == u.a_asterisk && !spelling && u.prev_token_kind.get(r) == u.number_token.get(r) &&
      lang_common::text::word_earlier_in(r, WordStreams{u.inp, u.words}, at.get(), u.star_rated, kStarReach);
  if (stars) name = &u.n_star;
  // Right before a number the hash is the number's word (erro #4521:
  // número); elsewhere (a hashtag, a key) its name.
  if (action == u.a_hash && !spelling) {
    const uint32_t next = r.next_token(to.get(), u.inp);
    if (next != 0 && r.token_is(next, u.digit)) name = &u.n_hash_number;
  }
  // So is the tilde's right before a number, an approximation (~550 anos-
  // luz: cerca de), where its name was said.
  if (action == u.a_tilde && !spelling) {
    const uint32_t next = r.next_token(to.get(), u.inp);
    if (next != 0 && r.token_is(next, u.digit)) name = &u.n_tilde_about;
  }
  // The masculine mark after a heading's number no ordinal took is a
  // degree typed with it (rumo 045º: zero quatro cinco graus), where its
  // name was said.
  const bool degree_mark =
      action == u.a_ordinal_masculine && !spelling && u.prev_token_kind.get(r) == u.number_token.get(r) &&
      lang_common::text::word_earlier_in(r, WordStreams{u.inp, u.words}, at.get(), u.bearing_words, kBearingReach);
  if (degree_mark) name = &u.n_degree;
  if (action == u.a_pound) name = &u.n_pound;
  if (action == u.a_euro) name = &u.n_euro;
  if (action == u.a_one_half) name = &u.n_half_stem;
  // A half alone before the inch's mark is half an inch (cano de ½": meia
  // polegada, the half taking the inch's gender), a quarter a part of one
  // (¾": três quartos de polegada, as 3/4"), where the mark went unsaid. A
  // quotation's closing quote ("½") is no inch. After a whole number (1½")
  // the inches are the number's to count.
  const uint32_t whole = r.token_before(at.get(), u.inp);
  const bool alone = whole == 0 || !(r.token_is(whole, u.letter) || r.token_is(whole, u.digit));
  const bool inch_part =
      alone && (action == u.a_one_half || action == u.a_one_quarter || action == u.a_three_quarters);
  if (inch_part && lang_common::text::inch_quote_at(r, u.inp, u.inch_mark, u.blank, true, to.get())) {
    const PtrVar mark = r.ptr_local(to.get()), past_mark = r.ptr_local(rvm::tok_right(r.next_token(to.get(), u.inp)));
    r.insert(action == u.a_one_half ? u.n_half_inch : u.n_of_inch, mark, past_mark);
  }
  // A quarter alone before a measure's noun is a part of it (¼ colher: um
  // quarto de colher), where the noun followed it bare.
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  const bool of_noun = alone && (action == u.a_one_quarter || action == u.a_three_quarters) &&
                       r.call(u.next_word, to, word_start, word_end) &&
                       r.in_set(u.part_of, u.inp, word_start, word_end);
  // A screen's K written against its number before a slash and a frame
  // rate (4K/60: quatro cá a sessenta), as a video's lines are (1440p/60),
  // where the slash was named; the K stays the letter.
  const PtrVar rate_slash_end = r.ptr_local();
  if (action == u.a_k && r.token_is(character, u.upper) && u.prev_token_kind.get(r) == u.number_token.get(r) &&
      lang_common::text::mark_before_digit(r, u, u.slash_mark, to, rate_slash_end)) {
    const PtrVar slash_at = r.ptr_local(to.get());
    r.insert(u.frame_rate_joint, slash_at, rate_slash_end);
  }
  if (name == nullptr || !r.insert(*name, at, to)) return false;
  if (of_noun) r.insert_before(u.n_of, to);
  if (action == u.a_pound || action == u.a_euro || stars) r.call(u.plural, at, to);
  // The degree sign counts as its word does, but only after a number
  // (noventa graus, um grau; the sign named alone is grau).
  if ((action == u.a_degree || degree_mark) && u.prev_token_kind.get(r) == u.number_token.get(r))
    r.call(u.plural, at, to);
  // The euro is counted by millions as the pound is (um milhão de euros;
  // it was um milhão euros).
  // "de " goes inside the name's span, where the word reader reads it: put
  // before the span it was never said (dois milhões libras).
  if ((action == u.a_pound || action == u.a_euro) && after_millions(r, u, at.get()))
    r.insert_after(u.left_word, at);
  if (action == u.a_one_half) lang_common::set_field(r, u.word, u.reproc, rvm::kTypeShort, u.gendr.value);
  r.call(u.space, at);
  return true;
}

#define CHAR_NAME_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "por_char_name")
RVM_USES(CharNameHookUses, CHAR_NAME_HOOK_USES);

}  // namespace
}  // namespace char_names

// The screw's word test holds cells of its own, and so do the hyphen of
// a workout's range of repetitions and the count's units after a glued x.
RVM_SHARED_DECL(por_char_name);
constexpr ::rvm::SharedRule por_char_name_rule = ::rvm::shared_rule<char_names::por_char_name, 24>("por_char_name");
// The hook of the shared character readers: in another language it
// succeeds having named nothing.
RVM_SHARED_AS(char_name, (lang_common::frame::language_making_hook<char_names::CharNameHookUses>));

}  // namespace ptbr::letters
