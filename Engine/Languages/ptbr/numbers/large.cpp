// The thousands, millions and billions of a Portuguese number, and the
// decimals after its comma. The shared large-number reader reads the
// groups one by one; after each group but the last the scale word
// follows it here: mil, which takes no ending, and the million words,
// singular after a group that reads as um (um milhão) and plural after
// any other (dois milhões, vinte e um milhões). The decimals are read as
// one number when they are two digits (três vírgula vinte e cinco), digit
// by digit otherwise.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/ptbr/numbers/numbers.h"

namespace ptbr::numbers {
namespace {

using rvm::PtrVar;
using namespace ::lang_common::text::numbers;
using ::lang_common::frame::language_hook;

#define X_POR_HOOK_large(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "insert_por_large_number")
RVM_USES(PorLargeHookUses, X_POR_HOOK_large);

#define NUMBER_INFO_USES(X)                        \
  X(Short, in_force, "current_language")           \
  X(Short, portuguese, "lang_portuguese")          \
  X(Rule, identify_ordinal, "identify_ordinal")
RVM_USES(NumberInfoUses, NUMBER_INFO_USES);

// Whether the digits carry an ordinal indicator (1º, 2ª), once they are
// counted and before they are read; the indicator's end comes back.
bool get_number_info(rvm::Rule& r, const NumberInfoUses& u, PtrVar, PtrVar last) {
  if (u.in_force.get(r) == u.portuguese.get(r)) r.call(u.identify_ordinal, last);
  return true;
}

#define LARGE_USES(X)                                                   \
  X(Stream, inp, "inp")                                                 \
  X(Short, digit_count, "digit_count")                                  \
  X(Short, mode, "number_kind")                                         \
  X(Short, mode_ordinal, "num_ordinal")                                 \
  X(Short, gender, "number_gender")                                     \
  X(Text, zero_group, "numbers.zero_group")                             \
  X(Text, group_separator, "numbers.group_separator")                   \
  X(Text, one, "text.one_masc")                                      \
  X(Text, zero, "numbers.digit0")                                     \
  X(Text, blank, "blank")                                               \
  X(Texts, scales, "numbers.scale1..numbers.scale4")                    \
  X(Text, singular, "numbers.scale_singular")                           \
  X(Text, plural, "numbers.scale_plural")                               \
  X(Texts, ordinal_scales, "ordinals.scale1..ordinals.scale4")          \
  X(Rule, ordinal_ending, "insert_ordinal_ending")
RVM_USES(LargeUses, LARGE_USES);

// The scale of the group whose count of digits to the number's end is n:
// 0 thousand (n <= 6), 1 million, 2 billion, 3 trillion (n >= 13); the
// literals are numbered from 1.
int scale_of(int16_t n) { return n <= 6 ? 0 : n <= 9 ? 1 : n <= 12 ? 2 : 3; }

bool insert_por_large_number(rvm::Rule& r, const LargeUses& u, PtrVar first, PtrVar last) {
  const int16_t n = u.digit_count.get(r);
  uint32_t zeros_from = 0;
  const bool silent = spells_before(r, u.inp, last.get(), u.zero_group, &zeros_from) &&
                      r.next_token(zeros_from, u.inp) == r.next_token(first.get(), u.inp);
  if (!silent) {
    const int scale = scale_of(n);
    if (u.mode.get(r) == u.mode_ordinal.get(r)) {
      r.insert_before(u.ordinal_scales[scale + 1], last);
      r.call(u.ordinal_ending, last, u.gender);
    } else {
      r.insert_before(u.scales[scale + 1], last);
      // The group's reading starts after the zeros it left on the input
      // and the blank the units' reader put before its word (001 reads
      // 00 um): those are no part of it, and um milhões after them would
      // be wrong.
      uint32_t reading = first.get();
      for (uint32_t c; (c = char_after(r, u.inp, reading)) != 0 &&
                       (r.token_named(c, u.zero) || spells(r, u.inp, reading, u.blank, nullptr));)
        reading = past(c);
      if (scale > 0) r.insert_before(spells(r, u.inp, reading, u.one, nullptr) ? u.singular : u.plural, last);
    }
  }
  // The shared reader goes on after the group's separator.
  const uint32_t next = char_after(r, u.inp, last.get());
  if (next != 0) {
    uint32_t after_separator = 0;
    first.set(r, spells(r, u.inp, last.get(), u.group_separator, &after_separator) ? after_separator : last.get());
  }
  return true;
}

#define POINT_DIGITS_USES(X)                              \
  X(Stream, inp, "inp")                                   \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Texts, digit, "numbers.digit0..numbers.digit9")       \
  X(Text, separator, "numbers.decimal_separator")         \
  X(Text, separator_word, "numbers.decimal_word")         \
  X(Short, mode, "number_kind")                           \
  X(Short, mode_decimals, "num_decimals")                 \
  X(Short, token_kind, "token_kind")                      \
  X(Short, token_kind_number, "token_kind_number")        \
  X(Rule, single_chars, "single_chars")                   \
  X(Rule, pair, "convert_por_double")
RVM_USES(PointDigitsUses, POINT_DIGITS_USES);

// The comma and the digits after it. The rule is called with one
// variable for both positions: the comma's position in, the end of the
// decimals out.
bool add_por_point_digits(rvm::Rule& r, const PointDigitsUses& u, PtrVar first, PtrVar last) {
  // A comma no digit follows is the sentence's comma, not a decimal
  // point ("comprei 3, depois"): it is left to the punctuation.
  uint32_t after_separator = 0;
  if (!spells(r, u.inp, first.get(), u.separator, &after_separator) || !is_digit_at(r, u, after_separator))
    return false;
  const PtrVar decimals = r.ptr_local(after_separator);
  uint32_t digits_end = 0;
  const int count = digit_run(r, u, after_separator, &digits_end);
  last.set(r, digits_end);
  u.mode.set(r, u.mode_decimals.get(r));
  const PtrVar separator = r.ptr_local(first.get());
  if (!r.insert(u.separator_word, separator, decimals)) return false;
  if (count == 2 && digit_at(r, u, decimals.get()) != 0) r.call(u.pair, decimals, last);
  else r.call(u.single_chars, decimals, last);
  u.token_kind.set(r, u.token_kind_number.get(r));
  return true;
}

}  // namespace

bool after_million_word(const rvm::Rule& r, int32_t inp, const rvm::use::Value& letter, uint32_t at,
                        const rvm::use::Text& singular, const rvm::use::Text& plural) {
  for (int k = 0; k < 64; ++k) {
    const uint32_t c = char_before(r, inp, at);
    if (c == 0 || r.token_is(c, letter)) break;
    at = before(c);
  }
  return spells_before(r, inp, at, singular) || spells_before(r, inp, at, plural);
}

RVM_SHARED_AS(insert_lang_large_number, (language_hook<PorLargeHookUses, PtrVar, PtrVar>));
RVM_SHARED(get_number_info);
RVM_SHARED(insert_por_large_number);
RVM_SHARED(add_por_point_digits);

}  // namespace ptbr::numbers
