// The spoken names of characters (action dictionary 12), as the number
// readers name a single digit by them. A name replaces its character in
// lower case with a blank before it. The digit one has several: "ein"
// before the rest of a number (einhundert, eintausend), before a capital
// word (ein Euro), before "Uhr", a fraction, and as a clock's hour or a
// sum of money; "eins" where it stands alone, spelled, as a clock's
// minutes or a decimal.
#include <cstdint>

#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/text/chars.h"

namespace dede61::numbers {
namespace {

using rvm::PtrVar;
using text::InputChars;

#define CHAR_NAME_HOOK_USES(X)                 \
  X(Short, language, "current_language")       \
  X(Short, german, "german_language")          \
  X(Rule, german_name, "ger_char_name")
RVM_USES(CharNameHookUses, CHAR_NAME_HOOK_USES);

bool char_name(rvm::Rule& r, const CharNameHookUses& u, PtrVar start, PtrVar end) {
  if (u.language.get(r) != u.german.get(r)) return false;
  return r.call(u.german_name, start, end);
}

// The characters named by one plain name each (their actions).
#define PLAIN_NAMES(R, X)                                                                                   \
  R(X, null) R(X, zwei) R(X, drei) R(X, vier) R(X, fuenf) R(X, sechs) R(X, sieben) R(X, acht) R(X, neun) R(X, komma) \
      R(X, punkt) R(X, einviertel) R(X, dreiviertel)
#define PLAIN_ROW(X, n) X(Action, a_##n, "char_names:" #n) X(Text, t_##n, "char_names." #n)

#define GER_CHAR_NAME_USES(X)                                 \
  X(Stream, inp, "inp")                                       \
  X(Dictionary, names, "char_names")                          \
  X(Value, letter, "inp.character_type=letter")               \
  X(Value, digit, "inp.character_type=digit")                 \
  X(Value, fraction, "inp.character_type=fraction")           \
  X(Value, upper, "inp.letcase=upper")                        \
  X(Ptr, sentinel, "input_sentinel")                          \
  X(Ptr, action_start, "action_start_ptr")                    \
  X(Ptr, action_end, "action_end_ptr")                        \
  X(Short, spell_mode, "spell_mode")                          \
  X(Short, spell_off, "spell_mode_off")                       \
  X(Short, spell_alphanumeric, "spell_mode_alphanumeric")     \
  X(Short, ordinal_form, "ordinal_form")                      \
  X(Short, count, "number_digit_count")                       \
  X(Text, separator, "char_names.separator")                  \
  X(Text, clock_word, "char_names.clock_word")                \
  X(Text, period, "char_names.period")                        \
  X(Action, a_one, "char_names:eins")                         \
  X(Action, a_half, "char_names:einhalb")                     \
  X(Action, a_hyphen, "char_names:bindestrich")               \
  X(Text, hyphen, "char_names.bindestrich")                   \
  X(Text, hyphen_range, "char_names.bis")                     \
  X(Text, hyphen_minus, "char_names.minus")                   \
  X(Short, range, "hyphen_between_numbers")                   \
  X(Action, a_slash, "char_names:schraegstrich")              \
  X(Text, slash, "char_names.schraegstrich")                  \
  X(Text, slash_per, "char_names.pro")                        \
  X(Short, per, "slash_before_measure")                       \
  X(Text, half, "char_names.einhalb")                         \
  X(Rule, add_case, "add_case_to_ger_fraction")               \
  X(Text, one, "char_names.eins")                             \
  X(Text, one_before, "char_names.ein")                       \
  X(Rule, lowercase, "convert_to_lowercase")                  \
  X(Rule, insert_space, "insert_space")                       \
  PLAIN_NAMES(PLAIN_ROW, X)
RVM_USES(GerCharNameUses, GER_CHAR_NAME_USES);

// The reading modes the one's name follows (ordinal_form): a clock's
// minutes, its hour, a fraction, a sum of money, a decimal.
constexpr int16_t kClockMinutes = 1, kClockHour = 2, kFraction = 4, kMoney = 7, kDecimal = 12;
// The form a number after a dash that joins no word is read in: its minus.
constexpr int16_t kMinus = 6;

// The name of the digit one at start..end, by the first test that holds.
const rvm::use::Text& name_of_one(rvm::Rule& r, const GerCharNameUses& u, const InputChars& in, uint32_t end) {
  const int16_t form = u.ordinal_form.get(r);
  if (u.spell_mode.get(r) != u.spell_off.get(r) || form == kClockMinutes || form == kDecimal) return u.one;
  uint32_t x = end;
  if (in.take_run(x, {&u.separator}) > 0 && in.take(x, u.clock_word) && !in.next_is(x, u.letter)) return u.one_before;
  if (form == kClockHour || form == kMoney) return u.one_before;
  x = end;
  if (in.take(x, u.separator) && in.next_is(x, u.upper)) return u.one_before;
  if (form == kFraction) return u.one;
  const bool in_number = u.count.get(r) > 1;
  x = end;
  if (in_number && in.take(x, u.period) && in.next_is(x, u.digit)) return u.one_before;
  if (in_number && in.next_is(end, u.digit)) return u.one_before;
  if (in.next_is(end, u.fraction)) return u.one_before;
  return u.one;
}

bool ger_char_name(rvm::Rule& r, const GerCharNameUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const int32_t action = r.lookup(u.names, start, end);
  if (action < 0) return false;
  u.action_start.set(r, start.get());
  u.action_end.set(r, end.get());
  // Spelling letters and digits together names nothing else, but for the
  // input's last character.
  if (u.spell_mode.get(r) == u.spell_alphanumeric.get(r)) {
    const uint32_t c = in.after(start.get());
    if (!(in.is(c, u.digit) || in.is(c, u.letter) || in.is(c, u.fraction)) && !in.at_sentinel(end.get())) return false;
  }
  const rvm::use::Text* name = nullptr;
  if (action == u.a_one) name = &name_of_one(r, u, in, end.get());
#define PLAIN_CASE(X, n) \
  if (action == u.a_##n) name = &u.t_##n;
  PLAIN_NAMES(PLAIN_CASE, X)
#undef PLAIN_CASE
  if (action == u.a_half) name = &u.half;
  // The hyphen: "bis" between the numbers of a range, "minus" before a
  // number; the slash: "pro" after a unit (km/h).
  if (action == u.a_hyphen)
    name = u.range.get(r) == 1 ? &u.hyphen_range : u.ordinal_form.get(r) == kMinus ? &u.hyphen_minus : &u.hyphen;
  if (action == u.a_slash) name = u.per.get(r) == 1 ? &u.slash_per : &u.slash;
  if (name == nullptr) return false;
  const PtrVar from = r.ptr_local(u.action_start.get(r)), to = r.ptr_local(u.action_end.get(r));
  r.insert(*name, from, to);
  // One half takes the case ending of the word after it; after a digit of
  // its own number it is glued to it (1½: eineinhalb).
  if (action == u.a_half) {
    r.call(u.add_case, to);
    if (u.count.get(r) == 1) return true;
  }
  r.call(u.lowercase, from, to);
  r.call(u.insert_space, from);
  return true;
}

}  // namespace

RVM_SHARED(char_name);
RVM_SHARED(ger_char_name);

}  // namespace dede61::numbers
