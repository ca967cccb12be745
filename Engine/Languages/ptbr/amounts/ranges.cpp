// The hyphen between two numbers is a range ("de 10-20", "10-20 anos":
// de dez a vinte) when the word before the numbers says so or a word of
// sets 52 and 53 follows them, or a degree sign; otherwise its reading is
// left as it was.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/ptbr/amounts/amounts.h"
#include "Engine/Languages/ptbr/numbers/numbers.h"

namespace ptbr::amounts {
namespace ranges {

using rvm::PtrVar;
using namespace ::lang_common::text::numbers;

#define HYPHEN_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "por_hyphen_between_nums")
RVM_USES(HyphenHookUses, HYPHEN_HOOK_USES);

#define POR_HYPHEN_USES(X)                                \
  X(Stream, inp, "inp")                                   \
  X(Short, hyphen_reading, "hyphen_reading")              \
  X(Short, range, "hyphen_reading_range")                 \
  X(Text, before_1, "amounts.range_before_1")             \
  X(Text, before_2, "amounts.range_before_2")             \
  X(Text, before_3, "amounts.range_before_3")             \
  X(Set, after_1, "amounts.range_after_1")                \
  X(Set, after_2, "amounts.range_after_2")                \
  X(Rule, previous, "find_previous_word")                 \
  X(Rule, next, "find_next_word")                         \
  X(Short, number_kind, "number_kind")                    \
  X(Short, hours, "number_mode_hours")                    \
  X(Short, minutes, "number_mode_minutes")               \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Value, letter, "inp.character_type=letter")           \
  X(Text, group_point, "numbers.group_separator")         \
  X(Text, decimal_comma, "numbers.decimal_separator")     \
  X(Text, blank, "blank")                                 \
  X(Set, reference_units, "amounts.range_reference_units") \
  X(Value, open_bracket, "inp.name=(")                    \
  X(Value, close_bracket, "inp.name=)")                   \
  X(Value, tilde, "inp.name=~")                           \
  X(Value, squared, "inp.name=\xB2")                      \
  X(Value, cubed, "inp.name=\xB3")                        \
  X(Text, phrase_end_mark, "phrase_end_mark")             \
  X(Texts, unit_signs, "numbers.counted_sign1 numbers.counted_sign2 amounts.range_percent")
RVM_USES(PorHyphenUses, POR_HYPHEN_USES);

// More letters than a unit written against its number has.
constexpr int kMaxUnitLetters = 12;

// The position past a unit's letters from pos; pos when none follows.
uint32_t past_unit_letters(const rvm::Rule& r, const PorHyphenUses& u, uint32_t pos) {
  for (int k = 0; k < kMaxUnitLetters; ++k) {
    const uint32_t c = char_after(r, u.inp, pos);
    if (c == 0 || !r.token_is(c, u.letter)) break;
    pos = past(c);
  }
  return pos;
}

bool por_hyphen_between_nums(rvm::Rule& r, const PorHyphenUses& u, PtrVar first, PtrVar, PtrVar, PtrVar last) {
  // A clock time before the hyphen opens a span of hours (9h-18h,
  // 9:00-18:00: nove horas a dezoito horas); no time names a hyphen.
  const int16_t kind = u.number_kind.get(r);
  if (kind == u.hours.get(r) || kind == u.minutes.get(r)) {
    u.hyphen_reading.set(r, u.range.get(r));
    return true;
  }
  const PtrVar ps = r.ptr_local(), pe = r.ptr_local(), ns = r.ptr_local(), ne = r.ptr_local();
  if (r.call(u.previous, ps, pe, first)) {
    const uint32_t from = r.context(ps.get(), u.inp), to = r.context(pe.get(), u.inp, rvm::Dir::left);
    if (span_is(r, u.inp, from, to, u.before_1) || span_is(r, u.inp, from, to, u.before_2) ||
        span_is(r, u.inp, from, to, u.before_3)) {
      u.hyphen_reading.set(r, u.range.get(r));
      return true;
    }
  }
  // The word after the second number is the one past its groups of
  // thousands (1.500-2.000 reais) and its decimals (0,6-1,2 mg): past its
  // first group's digits alone that was the point or the comma, and the
  // hyphen was named.
  const PtrVar number_end = r.ptr_local(::ptbr::numbers::past_groups_and_decimals(r, u, last.get()));
  // A pair alone in brackets right after a value's unit is its reference
  // range (sódio 138 mmol/L (135-145)), where the hyphen was named; a score
  // in brackets after a team (Flamengo (2-1)) keeps it.
  if (pair_in_brackets_after(r, u, first.get(), number_end.get(), u.letter, u.reference_units)) {
    u.hyphen_reading.set(r, u.range.get(r));
    return true;
  }
  // A degree sign after the numbers counts as the degrees' word of the
  // set (16-18 °C: dezesseis a dezoito graus), and so does the percent
  // sign (concentração 15-20%), where the hyphen was named: the sign is no
  // word the sets are asked about.
  const uint32_t sign_at = past_blank_run(r, u, number_end.get());
  for (const rvm::use::Text& sign : u.unit_signs)
    if (spells(r, u.inp, sign_at, sign, nullptr)) {
      u.hyphen_reading.set(r, u.range.get(r));
      return true;
    }
  if (r.call(u.next, number_end, ns, ne) &&
      (r.in_set(u.after_1, u.inp, ns, ne) || r.in_set(u.after_2, u.inp, ns, ne)))
    u.hyphen_reading.set(r, u.range.get(r));
  // A unit written against the second number (10-20kg, 10-51T) is asked
  // about as one after a blank is: the next word begins past it.
  const uint32_t unit_end = past_unit_letters(r, u, number_end.get());
  ns.set(r, number_end.get());
  ne.set(r, unit_end);
  if (unit_end != number_end.get() && (r.in_set(u.after_1, u.inp, ns, ne) || r.in_set(u.after_2, u.inp, ns, ne)))
    u.hyphen_reading.set(r, u.range.get(r));
  // A supply's volts with the alternating current's tilde against them
  // (100-240 V~), and an area's or a volume's unit with its power's sign
  // (faixa 21-50 m³, 10-20 km²), end no word, so no next word was found
  // and the hyphen was named: the letters before the mark are asked about.
  const uint32_t tilde_at = past_unit_letters(r, u, sign_at);
  const uint32_t after_unit = tilde_at == sign_at ? 0 : char_after(r, u.inp, tilde_at);
  ns.set(r, sign_at);
  ne.set(r, tilde_at);
  const bool unit_mark = after_unit != 0 && (r.token_is(after_unit, u.tilde) || r.token_is(after_unit, u.squared) ||
                                              r.token_is(after_unit, u.cubed));
  if (unit_mark && r.in_set(u.after_2, u.inp, ns, ne))
    u.hyphen_reading.set(r, u.range.get(r));
  return true;
}

}  // namespace ranges

RVM_SHARED_AS(lang_hyphen_between_nums,
              (::lang_common::frame::language_hook<ranges::HyphenHookUses, rvm::PtrVar, rvm::PtrVar, rvm::PtrVar,
                                                    rvm::PtrVar>));
using ranges::por_hyphen_between_nums;
RVM_SHARED_LOCALS(por_hyphen_between_nums, 7);

}  // namespace ptbr::amounts
