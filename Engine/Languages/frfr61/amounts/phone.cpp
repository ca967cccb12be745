// Telephone numbers in the North-American grouping: (514) 555-1234,
// 514 555-1234, 1-800-555-1234, 555-1234, and 1-800-FLO-WERS with
// letters. French of France reads them so only while na_phone_style is
// set; the Canadian program always does. The groups are read digit by
// digit (an area code ending in 00 as a number) with short pauses between.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/frfr61/amounts/amounts.h"

namespace frfr61::amounts {
namespace phone {

using rvm::PtrVar;
using rvm::ShortVar;
using Text = rvm::use::Text;

#define PHONE_NA_USES(X)                                 \
  X(Stream, inp, "inp")                                  \
  X(Value, digit, "inp.character_type=digit")            \
  X(Value, upper, "inp.letcase=upper")                   \
  X(Ptr, sentinel, "input_sentinel")                     \
  X(Short, number_kind, "number_kind")                   \
  X(Short, num_phone, "num_phone")                       \
  X(Short, spell_mode, "spell_mode")                     \
  X(Short, spell_alnum, "spell_alnum")                   \
  X(Short, spell_off, "spell_off")                       \
  X(Short, short_pause, "short_pause")                   \
  X(Text, open, "phone.open")                            \
  X(Text, close, "phone.close")                          \
  X(Text, space, "phone.space")                          \
  X(Text, prefix, "phone.prefix")                        \
  X(Text, separator, "phone.separator")                  \
  X(Text, spelled_lead, "amounts.digit.0")               \
  X(Text, hundreds_end, "amounts.digit.00")              \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Rule, char_name, "char_name")                        \
  X(Rule, pause, "insert_non_phrase_pause")              \
  X(Rule, hundreds, "convert_hundreds")                  \
  X(Rule, single_chars, "single_chars")
RVM_USES(NaPhoneUses, PHONE_NA_USES);

// Where a number's groups lie (0: the group is absent).
struct PhoneShape {
  uint32_t prefix_end = 0, area_start = 0, area_end = 0, exchange_start = 0, exchange_end = 0;
  uint32_t letters_separator = 0, letters_separator_end = 0, end = 0;
  bool letters = false;
};

// Exactly n upper-case letters from x; the position after them, or 0.
uint32_t after_capitals(const InputChars& in, const NaPhoneUses& u, uint32_t x, int n) {
  for (int k = 0; k < n && x != 0; ++k) x = in.next_is(x, u.upper) ? rvm::tok_right(in.after(x)) : 0;
  return x;
}

// The local part at x: three digits, the separator and four digits, or
// else three capitals, the separator and four capitals.
bool local_part(const InputChars& in, const NaPhoneUses& u, uint32_t x, PhoneShape& p) {
  p.exchange_start = x;
  uint32_t y = after_run(in, u.digit, x, 3);
  if (y != 0) {
    p.exchange_end = y;
    if (in.take(y, u.separator) && (y = after_run(in, u.digit, y, 4)) != 0) {
      p.end = y;
      p.letters = false;
      return true;
    }
  }
  y = after_capitals(in, u, x, 3);
  if (y == 0) return false;
  p.exchange_end = p.letters_separator = y;
  if (!in.take(y, u.separator)) return false;
  p.letters_separator_end = y;
  y = after_capitals(in, u, y, 4);
  if (y == 0 || in.next_is(y, u.upper)) return false;
  p.end = y;
  p.letters = true;
  return true;
}

// The first form that fits, in the order they are tried.
bool match_phone(const InputChars& in, const NaPhoneUses& u, uint32_t start, PhoneShape& p) {
  // (514) 555-1234, the blank after the bracket optional.
  uint32_t x = start;
  if (in.take(x, u.open)) {
    const uint32_t a = x, e = after_run(in, u.digit, x, 3);
    x = e;
    if (e != 0 && in.take(x, u.close)) {
      in.take(x, u.space);
      p = PhoneShape{};
      p.area_start = a;
      p.area_end = e;
      if (local_part(in, u, x, p)) return true;
    }
  }
  // 514 555-1234.
  x = start;
  x = after_run(in, u.digit, start, 3);
  if (const uint32_t e = x; e != 0 && in.take(x, u.space)) {
    p = PhoneShape{};
    p.area_start = start;
    p.area_end = e;
    if (local_part(in, u, x, p)) return true;
  }
  // 1-800-555-1234, the prefix optional.
  for (bool with_prefix : {true, false}) {
    x = start;
    p = PhoneShape{};
    if (with_prefix) {
      if (!in.take(x, u.prefix)) continue;
      p.prefix_end = x;
      if (!in.take(x, u.separator)) continue;
    }
    const uint32_t e = after_run(in, u.digit, x, 3);
    uint32_t y = e;
    if (e == 0 || !in.take(y, u.separator)) continue;
    p.area_start = x;
    p.area_end = e;
    if (local_part(in, u, y, p)) return true;
  }
  // 555-1234.
  p = PhoneShape{};
  return local_part(in, u, start, p);
}

bool convert_NA_phone_number(rvm::Rule& r, const NaPhoneUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  PhoneShape p;
  if (!match_phone(in, u, start.get(), p)) return false;
  // A longer chain of groups, letters without the prefix, or a word going
  // on after the number: no telephone number.
  uint32_t x = p.end;
  if (in.take(x, u.separator)) return false;
  if (p.letters && p.prefix_end == 0) return false;
  const PtrVar number_end = r.ptr_local(p.end);
  if (!r.call(u.end_of_word, number_end)) return false;
  u.number_kind.set(r, u.num_phone.get(r));
  u.spell_mode.set(r, u.spell_alnum.get(r));
  const ShortVar pause = r.short_local(u.short_pause.get(r));
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  if (p.prefix_end != 0) {
    b.set(r, p.prefix_end);
    r.call(u.char_name, start, b);
    r.call(u.pause, b, pause);
  }
  if (p.area_start != 0) {
    a.set(r, p.area_start);
    b.set(r, p.area_end);
    uint32_t lead = p.area_start, tail = in.left_of(p.area_end, 2);
    if (!in.take(lead, u.spelled_lead) && in.take(tail, u.hundreds_end))
      r.call(u.hundreds, a, b);
    else
      r.call(u.single_chars, a, b);
    r.call(u.pause, b, pause);
  }
  // Letters (1-800-FLO-WERS) become two words of their own: the reading
  // stops before them, so that the token walk reads them as it reads any
  // word. Taken into the number, they were never read and said nothing.
  uint32_t read_to = p.end;
  if (p.letters) {
    a.set(r, p.letters_separator);
    b.set(r, p.letters_separator_end);
    r.insert(u.space, a, b);
    read_to = p.exchange_start;
  } else {
    a.set(r, p.exchange_start);
    r.call(u.single_chars, a, number_end);
    b.set(r, p.exchange_end);
    r.call(u.pause, b, pause);
  }
  u.spell_mode.set(r, u.spell_off.get(r));
  end.set(r, read_to);
  return true;
}

#define PHONE_FREN_USES(X)                           \
  X(Short, dialect, "dialect")                       \
  X(Short, dialect_france, "dialect_france")         \
  X(Short, na_phone_style, "na_phone_style")         \
  X(Rule, na_number, "convert_NA_phone_number")
RVM_USES(FrenPhoneUses, PHONE_FREN_USES);

// French of France writes its numbers in pairs: the North-American
// grouping is read only when asked for.
bool convert_fren_phone_number(rvm::Rule& r, const FrenPhoneUses& u, PtrVar start, PtrVar end) {
  if (u.dialect.get(r) == u.dialect_france.get(r) && u.na_phone_style.get(r) == 0) return false;
  return r.call(u.na_number, start, end);
}

#define PHONE_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "convert_fren_phone_number")
RVM_USES(PhoneHookUses, PHONE_HOOK_USES);

}  // namespace phone

using phone::convert_fren_phone_number;
using phone::convert_NA_phone_number;
RVM_SHARED_LOCALS(convert_NA_phone_number, 12);
RVM_SHARED(convert_fren_phone_number);
RVM_SHARED_AS(convert_phone_number, (lang_common::frame::language_making_hook<phone::PhoneHookUses>));

}  // namespace frfr61::amounts
