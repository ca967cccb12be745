// German money amounts: an amount with its currency's sign or code before
// or after it, thousands in groups, the decimals as the subunit, a minus
// first. "12,50 €" is zwölf Euro fünfzig Cent; one is "ein" (ein Euro) or
// "eine" before a feminine unit (eine Mark); nothing is said for zero
// decimals or a dash in their place (12,- €). The typed sign or code is
// not read again.
#include <cstdint>

#include "Engine/Languages/dede61/numbers/digits.h"
#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/text/chars.h"

namespace dede61::numbers {
namespace {

using rvm::PtrVar;
using text::InputChars;

// The currency kinds the readers know: a sign before the amount ($), the
// code (DM), the third sign (£), the euro sign.
constexpr int32_t kSignKind = 1, kCodeKind = 3, kPoundKind = 4, kEuroKind = 7;
// The 7 must stay equal to kMoneyForm in ordinals.cpp: while ordinal_form holds it,
// test_for_ger_ordinal refuses to read a number with a period as an ordinal.
constexpr int16_t kNumberToken = 3, kAmountForm = 7;

#define UNITS_USES(X)                              \
  X(Text, unit_sign, "money.unit.1")               \
  X(Text, unit_code, "money.unit.3")               \
  X(Text, unit_pound, "money.unit.4")              \
  X(Text, unit_euro, "money.unit.7")
RVM_USES(UnitsUses, UNITS_USES);

// Picks the unit word by kind and puts it before position. A kind outside the four known ones
// inserts nothing and still answers true, so the amount is then left without a unit.
bool add_ger_currency_units(rvm::Rule& r, const UnitsUses& u, PtrVar position, rvm::IntVar kind) {
  const int32_t k = kind.get();
  const rvm::use::Text* word = k == kSignKind    ? &u.unit_sign
                               : k == kCodeKind  ? &u.unit_code
                               : k == kPoundKind ? &u.unit_pound
                               : k == kEuroKind  ? &u.unit_euro
                                                 : nullptr;
  if (word != nullptr) r.insert_before(*word, position);
  return true;
}

#define SUBUNITS_USES(X)                           \
  X(Text, subunit_code, "money.subunit.3")         \
  X(Text, subunit_sign, "money.subunit.1")         \
  X(Text, subunit_euro, "money.subunit.7")
RVM_USES(SubunitsUses, SUBUNITS_USES);

// The pound kind has no entry here, so decimals after £ are read as a number with no subunit word
// behind it.
bool add_ger_subunits(rvm::Rule& r, const SubunitsUses& u, PtrVar position, rvm::IntVar kind) {
  const int32_t k = kind.get();
  const rvm::use::Text* word = k == kCodeKind   ? &u.subunit_code
                               : k == kSignKind ? &u.subunit_sign
                               : k == kEuroKind ? &u.subunit_euro
                                                : nullptr;
  if (word != nullptr) r.insert_before(*word, position);
  return true;
}

#define MONEY_USES(X)                                     \
  X(Stream, inp, "inp")                                   \
  X(Value, digit, "inp.character_type=digit")             \
  X(Ptr, sentinel, "input_sentinel")                      \
  X(Short, token_kind, "token_kind")                      \
  X(Short, ordinal_form, "ordinal_form")                  \
  X(Texts, digits, GER_DIGIT_NAMES)                       \
  X(Text, minus, "money.minus")                           \
  X(Text, thousands, "money.thousands")                   \
  X(Text, blank, "money.blank")                           \
  X(Text, comma, "money.decimal_comma")                   \
  X(Text, double_zero, "numbers.double_zero")             \
  X(Text, code, "money.code")                             \
  X(Text, sign, "money.sign")                             \
  X(Text, minus_word, "money.minus_word")                 \
  X(Text, one_feminine, "money.one_feminine")             \
  X(Text, one_plain, "money.one")                         \
  X(Text, zero_word, "money.zero")                        \
  X(Rule, end_of_word, "end_of_word")                     \
  X(Rule, non_letter, "mark_non_letter")                  \
  X(Rule, cardinal, "convert_digits")                     \
  X(Rule, units, "add_ger_currency_units")                \
  X(Rule, subunits, "add_ger_subunits")                   \
  X(Rule, pair, "convert_ger_double")                     \
  X(Rule, lowercase, "convert_to_lowercase")
RVM_USES(MoneyUses, MONEY_USES);

// Where an amount's parts lie.
struct Amount {
  // Positions in the input, where 0 means the part is absent. A dash in place of the decimals sets
  // has_decimals but leaves decimals_start at 0, so test the flags before using that position.
  uint32_t number_start = 0, integer_end = 0, decimals_start = 0, end = 0, suffix_end = 0;
  bool minus = false, decimal_dash = false, has_decimals = false, sign_suffix = false;
};

// The integer part: one to three digits, then groups of three after a
// blank each, or after the thousands literal or nothing; 0 when no digit.
uint32_t integer_part(const InputChars& in, const MoneyUses& u, uint32_t x) {
  const int lead = in.take_values(x, u.digit, 3);
  if (lead == 0) return 0;
  // Answers the place after exactly three digits, or 0 when there are fewer. It works on its own
  // copy of the position, so a failed try moves nothing.
  auto three = [&](uint32_t y) {
    for (int k = 0; k < 3; ++k) {
      if (!in.next_is(y, u.digit)) return uint32_t{0};
      y = rvm::tok_right(in.after(y));
    }
    return y;
  };
  // y runs ahead over the blank while x moves only once a whole group follows. In "12 345 €" x
  // ends after 345, and the blank before the sign stays unread for the suffix check.
  uint32_t y = x, g = 0;
  int blank_groups = 0;
  while (blank_groups < InputChars::kMaxRun && in.take(y, u.blank) && (g = three(y)) != 0) {
    x = y = g;
    ++blank_groups;
  }
  // A number grouped by blanks is not continued with the thousands literal, so the two styles do
  // not mix within one amount.
  if (blank_groups > 0) return x;
  for (int n = 0; n < InputChars::kMaxRun; ++n) {
    // The literal is optional, so the result of take is ignored. When no three digits follow, x
    // stays before the literal, which lets match_amount try it as the decimal separator after a
    // sign.
    y = x;
    in.take(y, u.thousands);
    if ((g = three(y)) == 0) break;
    x = g;
  }
  return x;
}

// Finds the parts of the amount without inserting any words. A nonzero kind says the currency
// stood before the amount; with 0 a code or sign must follow, and kind is set from it.
bool match_amount(rvm::Rule& r, const MoneyUses& u, const InputChars& in, uint32_t start, int32_t& kind, Amount& a) {
  uint32_t x = start;
  a.minus = in.take(x, u.minus);
  a.number_start = x;
  x = integer_part(in, u, x);
  if (x == 0) return false;
  a.integer_end = x;
  // The decimals: two digits, two dashes or one after the comma, or none;
  // after a sign before the amount the thousands literal may stand for the
  // comma.
  bool found = false;
  for (const rvm::use::Text* separator : {&u.comma, &u.thousands}) {
    if (found || (separator == &u.thousands && kind != kSignKind)) break;
    uint32_t y = x;
    if (!in.take(y, *separator)) continue;
    const uint32_t dec = y;
    // Both digits are checked before anything is recorded. A single one, as in "12,5", counts as
    // no decimals, and the amount's end falls back to the end of the integer.
    if (in.next_is(y, u.digit) && in.next_is(rvm::tok_right(in.after(y)), u.digit)) {
      a.decimals_start = dec;
      a.end = in.right_of(dec, 2);
      a.has_decimals = found = true;
    } else if (in.take(y, u.minus)) {
      // The second dash is optional, so "12,-" and "12,--" both end after their last dash.
      in.take(y, u.minus);
      a.end = y;
      a.decimal_dash = a.has_decimals = found = true;
    }
  }
  if (!found) a.end = x;
  uint32_t after = a.end;
  // Digits that go on past the matched end show that the number is no amount of this shape: in
  // "12,505" the match would stop after 50, so the whole is refused instead of being cut.
  if (in.next_is(after, u.digit) || (in.take(after, u.thousands) && in.next_is(after, u.digit))) return false;
  const PtrVar end = r.ptr_local(a.end);
  if (!r.call(u.end_of_word, end)) return false;
  // At least one blank must part the amount from what follows. Of the suffixes just the code and
  // the euro's sign are taken, the code being tried first.
  if (kind == 0) {
    uint32_t y = a.end;
    if (in.take_run(y, {&u.blank}) == 0) return false;
    const uint32_t suffix_start = y;
    if (in.take(y, u.code)) kind = kCodeKind;
    else if (in.take(y, u.sign)) kind = kEuroKind, a.sign_suffix = true;
    else return false;
    a.suffix_end = y;
    const PtrVar s = r.ptr_local(suffix_start), e = r.ptr_local(y);
    r.call(u.non_letter, s, e);
  }
  return true;
}

bool convert_ger_monetary_exp(rvm::Rule& r, const MoneyUses& u, PtrVar start, PtrVar end, rvm::IntVar kind_in,
                              rvm::IntVar) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  int32_t kind = kind_in.get();
  // In "12,50 €" kind goes from 0 to kEuroKind, the integer spans 12, decimals_start lies before
  // 50 and suffix_end after the sign. The cardinal is then read over 12 and the unit put before
  // integer_end, the pair is read over 50 and the subunit put before amount_end. Without a match
  // the rule leaves before it sets the shared token_kind and ordinal_form.
  Amount a;
  if (!match_amount(r, u, in, start.get(), kind, a)) return false;
  u.token_kind.set(r, kNumberToken);
  u.ordinal_form.set(r, kAmountForm);
  const PtrVar number_start = r.ptr_local(a.number_start), integer_end = r.ptr_local(a.integer_end);
  const PtrVar amount_end = r.ptr_local(a.end);
  if (a.minus) r.insert(u.minus_word, start, number_start);
  // The integer: one, zero, or a number.
  uint32_t x = a.number_start;
  // One leading zero is allowed, and the 1 must be the last digit: "1" and "01" are one, while
  // "10" and "001" go to the cardinal reader.
  in.take(x, u.digits[0]);
  const bool one = in.take(x, u.digits[1]) && x == a.integer_end;
  x = a.number_start;
  int zeros = 0;
  while (zeros < InputChars::kMaxRun && in.take(x, u.digits[0])) ++zeros;
  const bool all_zero = zeros > 0 && x == a.integer_end;
  uint32_t d = a.decimals_start;
  // True as well for missing decimals and for a dash, so everything after it can treat these like
  // ",00". d is a copy because take moves it.
  const bool zero_decimals = !a.has_decimals || a.decimal_dash || (d != 0 && in.take(d, u.double_zero));
  const rvm::IntVar kind_var = r.int_local(kind);
  bool say_units = true;
  if (one) {
    // The feminine form is tried for the code alone, and the plain form also steps in when that
    // insertion answers false.
    if (kind != kCodeKind || !r.insert(u.one_feminine, number_start, integer_end)) r.insert(u.one_plain, number_start, integer_end);
  } else if (all_zero) {
    // "0,00 €" says zero and the unit. "0,50 €" says neither, so that just the fifty and its
    // subunit are heard.
    if (zero_decimals) r.insert(u.zero_word, number_start, integer_end);
    else say_units = false;
  } else {
    r.call(u.cardinal, number_start, integer_end);
  }
  if (say_units) r.call(u.units, integer_end, kind_var);
  if (!zero_decimals) {
    const PtrVar decimals_start = r.ptr_local(a.decimals_start);
    r.call(u.pair, decimals_start, amount_end);
    r.call(u.subunits, amount_end, kind_var);
  }
  // This covers an amount with its sign in front. For a code in front, ger_monetary_exp makes the
  // same call itself after this rule returns.
  if (kind != kCodeKind && !a.sign_suffix) r.call(u.lowercase, number_start, amount_end);
  // A matched suffix is included in the span handed back, which keeps the sign or code from being
  // read a second time.
  end.set(r, a.suffix_end != 0 ? a.suffix_end : amount_end.get());
  return true;
}

#define CONVERT_MONEY_HOOK_USES(X)              \
  X(Stream, inp, "inp")                         \
  X(Ptr, sentinel, "input_sentinel")            \
  X(Value, digit, "inp.character_type=digit")   \
  X(Text, blank, "money.blank")                 \
  X(Short, language, "current_language")        \
  X(Short, german, "german_language")           \
  X(Rule, german_rule, "convert_ger_monetary_exp")
RVM_USES(ConvertMoneyHookUses, CONVERT_MONEY_HOOK_USES);

// German writes the sign before an amount with a blank as often as
// without (€ 12,50): the amount after the blanks is the sign's, whose
// cents were read digit by digit as a decimal after the sign's name.
bool convert_monetary_exp(rvm::Rule& r, const ConvertMoneyHookUses& u, PtrVar start, PtrVar end, rvm::IntVar kind,
                          rvm::IntVar other) {
  // For another language the rule answers true and leaves start and end as they were.
  if (u.language.get(r) != u.german.get(r)) return true;
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t x = start.get();
  // x replaces start only if a sign was given and a digit follows the blanks. Otherwise the German
  // rule gets the caller's own start, as in "€12,50".
  if (kind.get() != 0 && in.take_run(x, {&u.blank}) > 0 && in.next_is(x, u.digit)) {
    const PtrVar amount = r.ptr_local(x);
    return r.call(u.german_rule, amount, end, kind, other);
  }
  return r.call(u.german_rule, start, end, kind, other);
}

#define CODE_FIRST_USES(X)                               \
  X(Stream, inp, "inp")                                  \
  X(Ptr, sentinel, "input_sentinel")                     \
  X(Text, code, "money.code")                            \
  X(Text, blank, "money.blank")                          \
  X(Rule, previous_word, "find_previous_word")           \
  X(Rule, is_number, "is_number")                        \
  X(Rule, money, "convert_ger_monetary_exp")             \
  X(Rule, lowercase, "convert_to_lowercase")
RVM_USES(CodeFirstUses, CODE_FIRST_USES);

// "DM 12,50": the code, blanks, the amount; not after a number, to which
// the code then belongs.
bool ger_monetary_exp(rvm::Rule& r, const CodeFirstUses& u, PtrVar start, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t x = start.get();
  // The blank is required: "DM12,50" is not taken here.
  if (!in.take(x, u.code) || in.take_run(x, {&u.blank}) == 0) return false;
  const PtrVar word_start = r.ptr_local(), word_end = r.ptr_local();
  // In "12 DM 50" the code belongs to the 12. When no previous word is found, the check is passed
  // and the amount is read.
  if (r.call(u.previous_word, word_start, word_end, start) && r.call(u.is_number, word_start, word_end)) return false;
  // The money rule works on copies, so the caller's start and end are unchanged if it fails.
  const PtrVar amount = r.ptr_local(x), amount_end = r.ptr_local(end.get());
  // A nonzero kind keeps match_amount from asking for a suffix, and with the code's kind the comma
  // alone can open the decimals.
  const rvm::IntVar kind = r.int_local(kCodeKind), unused = r.int_local(0);
  if (!r.call(u.money, amount, amount_end, kind, unused)) return false;
  r.call(u.lowercase, amount, amount_end);
  // start moves past the code and its blanks, so the span handed back covers the amount without
  // the typed code.
  start.set(r, amount.get());
  end.set(r, amount_end.get());
  return true;
}

#define MONEY_HOOK_USES(X)                      \
  X(Short, language, "current_language")        \
  X(Short, german, "german_language")           \
  X(Rule, german_rule, "ger_monetary_exp")
RVM_USES(MoneyHookUses, MONEY_HOOK_USES);

// Answers true without touching the span when the current language is not German; otherwise the
// answer is that of ger_monetary_exp.
bool monetary_exp(rvm::Rule& r, const MoneyHookUses& u, PtrVar start, PtrVar end) {
  if (u.language.get(r) != u.german.get(r)) return true;
  return r.call(u.german_rule, start, end);
}

}  // namespace

RVM_SHARED(add_ger_currency_units);
RVM_SHARED(add_ger_subunits);
RVM_SHARED_LOCALS(convert_ger_monetary_exp, 16);
RVM_SHARED(convert_monetary_exp);
RVM_SHARED_LOCALS(ger_monetary_exp, 12);
RVM_SHARED(monetary_exp);

}  // namespace dede61::numbers
