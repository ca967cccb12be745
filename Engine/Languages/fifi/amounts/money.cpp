// Finnish money amounts: a currency code before the amount (EUR 10) or a
// currency sign after it (25 €, 3,50 €, 10 EUR), an optional minus sign,
// digits grouped by blanks (1 000 000) or by points or nothing (1.000.000,
// 1000000), and two decimals for the sub-units. The number is read by the
// number readers; the unit and sub-unit words follow it in the case the
// count asks for: the nominative after one (yksi euro), else the partitive
// (kolme euroa viisikymmentä senttiä). Nothing changes before the whole
// amount is accepted.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/text/money_hooks.h"
#include "Engine/Languages/fifi/amounts/amounts.h"

namespace fifi::amounts {
namespace money {

using rvm::PtrVar;
using rvm::ShortVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

#define FIN_CODE_USES(X)                          \
  X(Stream, inp, "inp")                           \
  X(Short, type_a, "currency_type_a")             \
  X(Text, code, "amounts.currency_code")          \
  X(Text, gap, "amounts.money_gap")               \
  X(Rule, amount, "convert_fin_monetary_exp")
RVM_USES(CodeUses, FIN_CODE_USES);

// The code, one or more blanks, then the amount: the code names the
// currency of the first kind. The token starts where the amount's words
// do.
bool fin_monetary_exp(rvm::Rule& r, const CodeUses& u, PtrVar start, PtrVar end) {
  uint32_t p = 0;
  if (!spells(r, u.inp, start.get(), u.code, &p)) return false;
  int gaps = 0;
  for (uint32_t e = 0; gaps < kMaxRun && spells(r, u.inp, p, u.gap, &e); ++gaps) p = e;
  if (gaps == 0) return false;
  const PtrVar from = r.ptr_local(p), to = r.ptr_local(end.get());
  const ShortVar type = r.short_local(u.type_a.get(r)), spare = r.short_local(0);
  if (!r.call(u.amount, from, to, type, spare)) return false;
  // The code is read as the unit word after the amount: its letters and
  // the blanks after them go, so that they are not spelled before it
  // (kymmenen euroa, not EUR kymmenen euroa).
  r.erase(u.inp, start, from);
  start.set(r, from.get());
  end.set(r, to.get());
  return true;
}

#define FIN_WORD_CASE_USES(X)                      \
  X(Stream, inp, "inp")                            \
  X(Short, nominative, "nominative_case")          \
  X(Short, partitive, "partitive_case")            \
  X(Text, zero, "numbers.digit0")              \
  X(Text, one, "numbers.digit1")
RVM_USES(WordCaseUses, FIN_WORD_CASE_USES);

// A case given to the number passes to the currency word; in the
// nominative, a count of one (zeros, then a one) keeps the word
// nominative and any other count makes it partitive.
bool set_currency_word_case(rvm::Rule& r, const WordCaseUses& u, PtrVar from, PtrVar to, ShortVar number_case,
                            ShortVar word_case) {
  if (number_case.get() != u.nominative.get(r)) {
    word_case.set(r, number_case.get());
    return true;
  }
  uint32_t p = from.get();
  for (int k = 0; k < kMaxRun && char_is(r, u.inp, p, u.zero); ++k) p = past(char_after(r, u.inp, p));
  uint32_t e = 0;
  const bool one = spells(r, u.inp, p, u.one, &e) && same_place(r, u.inp, e, to.get());
  word_case.set(r, one ? number_case.get() : u.partitive.get(r));
  return true;
}

#define FIN_UNITS_USES(X)                           \
  X(Short, type_a, "currency_type_a")               \
  X(Short, type_b, "currency_type_b")               \
  X(Short, weak, "weak_grade")                      \
  X(Text, gap_2, "amounts.unit_gap_2")              \
  X(Text, gap_1, "amounts.unit_gap_1")              \
  X(Text, unit_a_weak, "amounts.unit_a_weak")       \
  X(Text, unit_a_strong, "amounts.unit_a_strong")   \
  X(Text, unit_b, "amounts.unit_b")                 \
  X(Text, subunit_a, "amounts.subunit_a")           \
  X(Text, subunit_b, "amounts.subunit_b")           \
  X(Rule, add_num_case, "add_num_case")
RVM_USES(UnitsUses, FIN_UNITS_USES);

// The word after the separators, left of at, with its case ending.
void add_word(rvm::Rule& r, const UnitsUses& u, const PtrVar& at, const Text& word, const ShortVar& word_case,
              const ShortVar& grade) {
  const PtrVar q = r.ptr_local(), e = r.ptr_local(at.get());
  r.insert_before(u.gap_2, e);
  r.insert_before(u.gap_1, e);
  r.insert_before(word, e);
  r.keep_left(q);
  r.call(u.add_num_case, q, e, word_case, grade);
}

// The unit word of the currency: of the first kind its weak-grade form
// after a number of the weak grade. A currency of no known kind has none.
bool add_fin_currency_units(rvm::Rule& r, const UnitsUses& u, PtrVar at, ShortVar type, ShortVar word_case,
                            ShortVar grade) {
  if (type.get() == u.type_a.get(r))
    add_word(r, u, at, grade.get() == u.weak.get(r) ? u.unit_a_weak : u.unit_a_strong, word_case, grade);
  else if (type.get() == u.type_b.get(r))
    add_word(r, u, at, u.unit_b, word_case, grade);
  return true;
}

bool add_fin_subunits(rvm::Rule& r, const UnitsUses& u, PtrVar at, ShortVar type, ShortVar word_case, ShortVar grade) {
  if (type.get() == u.type_a.get(r))
    add_word(r, u, at, u.subunit_a, word_case, grade);
  else if (type.get() == u.type_b.get(r))
    add_word(r, u, at, u.subunit_b, word_case, grade);
  return true;
}

#define FIN_AMOUNT_USES(X)                               \
  X(Stream, inp, "inp")                                  \
  X(Value, digit_type, "inp.character_type=digit")       \
  X(Short, number_case, "number_case")                   \
  X(Short, root_grade, "number_root_grade")              \
  X(Short, ending_grade, "number_ending_grade")          \
  X(Short, nominative, "nominative_case")                \
  X(Short, token_kind, "token_kind")                     \
  X(Short, number_token_kind, "token_kind_number")       \
  X(Short, type_a, "currency_type_a")                    \
  X(Short, type_b, "currency_type_b")                    \
  X(Text, gap, "amounts.money_gap")                      \
  X(Text, group, "numbers.group_separator")                  \
  X(Text, decimal, "numbers.decimal_separator")              \
  X(Text, sign, "amounts.money_sign")                    \
  X(Text, zero, "numbers.digit0")                    \
  X(Text, no_subunits, "numbers.pair")                  \
  X(Text, sign_a, "amounts.sign_after_a")                \
  X(Text, sign_b, "amounts.sign_after_b")                \
  X(Text, minus_word, "amounts.minus_word")              \
  X(Text, zero_word, "amounts.zero_word")                \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Rule, has_case_ending, "has_case_ending")            \
  X(Rule, set_num_root_grade, "set_num_root_grade")      \
  X(Rule, word_case, "set_currency_word_case")           \
  X(Rule, cardinal, "convert_digits")                    \
  X(Rule, pair, "convert_fin_double")                    \
  X(Rule, units, "add_fin_currency_units")               \
  X(Rule, subunits, "add_fin_subunits")
RVM_USES(AmountUses, FIN_AMOUNT_USES);

// How the decimal part is written: two digits, two signs, one sign.
enum class Decimals { none, digits, two_signs, one_sign };

// Where an amount's parts lie: the first digit, the end of the integer
// part, the first decimal (0: none) and the end of the amount.
struct Amount {
  uint32_t digits = 0, int_end = 0, dec = 0, end = 0;
  Decimals decimals = Decimals::none;
};

bool word_ends(rvm::Rule& r, const AmountUses& u, const PtrVar& probe, uint32_t pos) {
  probe.set(r, pos);
  return r.call(u.end_of_word, probe);
}

// The ends the integer part may have from pos, most characters first: one
// to three digits, then groups of three digits each after a blank, or each
// after a point or nothing (a plain run of any length); the two kinds are
// not mixed in one amount.
std::vector<uint32_t> integer_ends(const rvm::Rule& r, const AmountUses& u, uint32_t pos) {
  struct End {
    uint32_t at;
    int length;
  };
  std::vector<End> ends;
  for (int lead = 1; lead <= 3; ++lead) {
    uint32_t e = 0;
    if (digit_run(r, u, pos, &e, lead) != lead) continue;
    ends.push_back({e, lead});
    for (bool blanks : {true, false}) {
      uint32_t x = e;
      int length = lead;
      for (int k = 0; k < kMaxRun; ++k) {
        uint32_t g = x;
        if (blanks) {
          if (!spells(r, u.inp, x, u.gap, &g)) break;
        } else if (uint32_t after = 0; spells(r, u.inp, x, u.group, &after)) {
          g = after;
        }
        uint32_t after = 0;
        if (digit_run(r, u, g, &after, 3) != 3) break;
        length += g == x ? 3 : 4;
        ends.push_back({x = after, length});
      }
    }
  }
  std::stable_sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.length > b.length; });
  std::vector<uint32_t> out;
  for (const End& e : ends) out.push_back(e.at);
  return out;
}

// The first amount from pos (after an optional sign) that no further
// digit continues and that ends the word.
bool find_amount(rvm::Rule& r, const AmountUses& u, const PtrVar& probe, uint32_t pos, Amount& a) {
  uint32_t digits = pos;
  if (uint32_t e = 0; spells(r, u.inp, pos, u.sign, &e)) digits = e;
  for (const uint32_t int_end : integer_ends(r, u, digits)) {
    struct Option {
      uint32_t dec, end;
      Decimals kind;
    };
    std::vector<Option> options;
    if (uint32_t d = 0; spells(r, u.inp, int_end, u.decimal, &d)) {
      uint32_t e = 0;
      if (digit_run(r, u, d, &e, 2) == 2) options.push_back({d, e, Decimals::digits});
      if (uint32_t m = 0; spells(r, u.inp, d, u.sign, &m)) {
        if (spells(r, u.inp, m, u.sign, &e)) options.push_back({d, e, Decimals::two_signs});
        options.push_back({d, m, Decimals::one_sign});
      }
    }
    options.push_back({0, int_end, Decimals::none});
    for (const Option& o : options) {
      if (is_digit_at(r, u, o.end)) continue;
      if (uint32_t g = 0; spells(r, u.inp, o.end, u.group, &g) && is_digit_at(r, u, g)) continue;
      if (!word_ends(r, u, probe, o.end)) continue;
      a = {digits, int_end, o.dec, o.end, o.kind};
      return true;
    }
  }
  return false;
}

// Every digit of the integer part is a zero.
bool only_zeros(const rvm::Rule& r, const AmountUses& u, uint32_t from, uint32_t to) {
  int zeros = 0;
  for (uint32_t p = from; !same_place(r, u.inp, p, to) && zeros <= kMaxRun * 4;) {
    const uint32_t c = char_after(r, u.inp, p);
    if (c == 0) return false;
    if (r.token_is(c, u.digit_type)) {
      if (!r.token_named(c, u.zero)) return false;
      ++zeros;
    }
    p = past(c);
  }
  return zeros > 0;
}

bool convert_fin_monetary_exp(rvm::Rule& r, const AmountUses& u, PtrVar start, PtrVar end, ShortVar type,
                              ShortVar /*variant*/) {
  u.number_case.set(r, u.nominative.get(r));
  const PtrVar probe = r.ptr_local();
  Amount a;
  if (!find_amount(r, u, probe, start.get(), a)) return false;
  int16_t currency = type.get();
  uint32_t expression_end = 0;
  if (currency == 0) {
    // The sign after the amount names the currency; an amount with none,
    // or whose sign carries a written case ending, is no money.
    uint32_t p = a.end;
    for (uint32_t e = 0, k = 0; k < kMaxRun && spells(r, u.inp, p, u.gap, &e); ++k) p = e;
    uint32_t sign_end = 0;
    if (spells(r, u.inp, p, u.sign_a, &sign_end))
      currency = u.type_a.get(r);
    else if (spells(r, u.inp, p, u.sign_b, &sign_end))
      currency = u.type_b.get(r);
    else
      return false;
    const PtrVar at = r.ptr_local(sign_end), ending_end = r.ptr_local();
    const ShortVar join = r.short_local(0), ending_case = r.short_local(0);
    if (r.call(u.has_case_ending, at, ending_end, join, ending_case)) return false;
    const PtrVar sign_from = r.ptr_local(p), sign_to = r.ptr_local(sign_end);
    r.insert(u.gap, sign_from, sign_to);
    expression_end = sign_to.get();
  }
  const ShortVar currency_var = r.short_local(currency);
  u.token_kind.set(r, u.number_token_kind.get(r));
  r.call(u.set_num_root_grade, u.number_case, u.root_grade, u.ending_grade);
  const PtrVar digits = r.ptr_local(a.digits), int_end = r.ptr_local(a.int_end);
  if (!same_place(r, u.inp, start.get(), a.digits)) {
    const PtrVar from = r.ptr_local(start.get());
    r.insert(u.minus_word, from, digits);
  }
  // The number's own case stays the nominative here: only the count
  // decides the currency word's case.
  const ShortVar number_case = r.short_local(u.nominative.get(r)), word_case = r.short_local(0);
  r.call(u.word_case, digits, int_end, number_case, word_case);
  const bool no_subunits = a.decimals == Decimals::digits && span_is(r, u.inp, a.dec, a.end, u.no_subunits);
  if (only_zeros(r, u, a.digits, a.int_end)) {
    // Zero units are said only when no sub-units follow (0,50 € is
    // fifty cents, 0,00 € and 0,- € zero euros).
    if (a.decimals != Decimals::digits || no_subunits) {
      r.insert(u.zero_word, digits, int_end);
      r.call(u.units, int_end, currency_var, word_case, u.root_grade);
    }
  } else {
    // Groups written apart (1 000 000) are one number: the number reader
    // counts the digits up to a blank, so the blanks between them go.
    const PtrVar gap_from = r.ptr_local(), gap_to = r.ptr_local();
    for (uint32_t p = a.digits, k = 0; !same_place(r, u.inp, p, a.int_end) && k < kMaxRun * 4; ++k) {
      const uint32_t c = char_after(r, u.inp, p);
      if (c == 0) break;
      p = past(c);
      if (r.token_named(c, u.gap)) {
        gap_from.set(r, before(c));
        gap_to.set(r, p);
        r.erase(u.inp, gap_from, gap_to);
      }
    }
    const PtrVar number_end = r.ptr_local(a.int_end);
    r.call(u.cardinal, digits, number_end);
    r.call(u.units, int_end, currency_var, word_case, u.root_grade);
  }
  // Only decimal digits name sub-units: 10,00 € has none, and neither has
  // a decimal part of signs (10,- € and 10,-- €), which a sub-unit word
  // with no number before it would misread.
  if (a.decimals == Decimals::digits && !no_subunits) {
    const PtrVar dec = r.ptr_local(a.dec), dec_end = r.ptr_local(a.end);
    const ShortVar no_grade = r.short_local(0);
    r.call(u.word_case, dec, dec_end, number_case, word_case);
    r.call(u.pair, dec, dec_end);
    r.call(u.subunits, dec_end, currency_var, word_case, no_grade);
  }
  end.set(r, expression_end != 0 ? expression_end : a.end);
  return true;
}

}  // namespace money

LANGUAGE_MONEY_HOOKS("finnish_language", "fin_monetary_exp", "convert_fin_monetary_exp");
using money::add_fin_currency_units;
using money::add_fin_subunits;
using money::convert_fin_monetary_exp;
using money::fin_monetary_exp;
using money::set_currency_word_case;
RVM_SHARED_LOCALS(fin_monetary_exp, 4);
RVM_SHARED(set_currency_word_case);
RVM_SHARED_LOCALS(add_fin_currency_units, 4);
RVM_SHARED_LOCALS(add_fin_subunits, 4);
RVM_SHARED_LOCALS(convert_fin_monetary_exp, 24);

}  // namespace fifi::amounts
