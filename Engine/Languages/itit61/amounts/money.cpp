// Italian money amounts: digits with a currency after them (25,50 €,
// 5.000 L, 12 $, 3 euro) or a currency the caller found before them ($ 12,
// € 1.000, L. 5.000), read as integer words, the unit, "e", the cents and
// the subunit: venticinque euro e cinquanta centesimi. The lira takes no
// cents, the euro takes them after a comma, the dollar after a comma or a
// point (and alone: $.99). Nothing changes before the amount is accepted.
#include <cstdint>

#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/itit61/amounts/amounts.h"

namespace itit61::amounts {
namespace money {

using rvm::PtrVar;
using rvm::ShortVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

#define MONEY_CURRENCY_USES(X)              \
  X(Short, lone_one, "lone_one")            \
  X(Short, currency_1, "currency_1")        \
  X(Short, currency_5, "currency_5")        \
  X(Short, currency_7, "currency_7")

#define UNITS_USES(X)                                   \
  MONEY_CURRENCY_USES(X)                                \
  X(Text, lira, "money.unit.lira")                      \
  X(Text, lire, "money.unit.lire")                      \
  X(Text, dollaro, "money.unit.dollaro")                \
  X(Text, dollari, "money.unit.dollari")                \
  X(Text, euro, "money.unit.euro")
RVM_USES(UnitsUses, UNITS_USES);

// The unit's name at the position, singular after a lone one.
bool add_ital_currency_units(rvm::Rule& r, const UnitsUses& u, PtrVar pos, ShortVar currency) {
  const int16_t c = currency.get();
  const bool one = u.lone_one.get(r) == 1;
  if (c == u.currency_5.get(r))
    r.insert_before(one ? u.lira : u.lire, pos);
  else if (c == u.currency_1.get(r))
    r.insert_before(one ? u.dollaro : u.dollari, pos);
  else if (c == u.currency_7.get(r))
    r.insert_before(u.euro, pos);
  return true;
}

#define SUBUNITS_USES(X)                                \
  MONEY_CURRENCY_USES(X)                                \
  X(Text, centesimo, "money.subunit.centesimo")         \
  X(Text, centesimi, "money.subunit.centesimi")
RVM_USES(SubunitsUses, SUBUNITS_USES);

// The cents' name, for the dollar and the euro.
bool add_ital_subunits(rvm::Rule& r, const SubunitsUses& u, PtrVar pos, ShortVar currency) {
  const int16_t c = currency.get();
  if (c == u.currency_1.get(r) || c == u.currency_7.get(r))
    r.insert_before(u.lone_one.get(r) == 1 ? u.centesimo : u.centesimi, pos);
  return true;
}

#define MONEY_USES(X)                                              \
  MONEY_CURRENCY_USES(X)                                           \
  X(Stream, inp, "inp")                                            \
  X(Value, digit_type, "inp.character_type=digit")                 \
  X(Value, letter, "inp.character_type=letter")                    \
  X(Short, tok_type, "tok_type")                                   \
  X(Short, tok_number, "tok_number")                               \
  X(Short, num_kind, "num_kind")                                   \
  X(Short, kind_money, "kind_money")                               \
  X(Texts, digit, ITAL_AMOUNTS_DIGITS)                             \
  X(Text, group, ITAL_AMOUNTS_GROUP_SEPARATOR)                     \
  X(Text, gap, ITAL_AMOUNTS_SPACER)                                \
  X(Text, minus, "money.minus")                                    \
  X(Text, minus_word, "money.minus_word")                          \
  X(Text, comma, "money.decimal_separator")                        \
  X(Text, lira_letter, "money.lira_letter")                        \
  X(Text, lira_sign, "money.lira_sign")                            \
  X(Text, euro_sign, "money.euro_sign")                            \
  X(Text, dollar_sign, "money.dollar_sign")                        \
  X(Text, euro_word, "money.euro_word")                            \
  X(Text, euro_code, "money.euro_code")                            \
  X(Text, dollar_code, "money.dollar_code")                        \
  X(Text, franc_code, "money.franc_code")                          \
  X(Texts, dollar_units, "money.unit.dollaro money.unit.dollari")  \
  X(Texts, franc_units, "money.unit.franco money.unit.franchi")    \
  X(Text, none_pair, "money.pair.00")                              \
  X(Text, one_pair, "money.pair.01")                               \
  X(Text, un, "money.one.un")                                      \
  X(Text, una, "money.one.una")                                    \
  X(Text, zero, "money.zero")                                      \
  X(Text, pad, "money.pad")                                        \
  X(Text, joining, "money.and")                                    \
  ITAL_MAGNITUDE_USES(X)                                           \
  X(Texts, magnitude_word, "money.magnitude_word0..money.magnitude_word4")              \
  X(Texts, magnitude_short, "money.magnitude_short.mln money.magnitude_short.mld")          \
  X(Texts, magnitude_plural, "money.magnitude_plural.mln money.magnitude_plural.mld")       \
  X(Texts, magnitude_singular, "money.magnitude_singular.mln money.magnitude_singular.mld") \
  X(Ptr, null_ptr, "null_ptr")                                     \
  X(Rule, end_of_word, "end_of_word")                              \
  X(Rule, non_letter, "mark_non_letter")                           \
  X(Rule, trailing_period, "process_trailing_period")              \
  X(Rule, cardinal, "convert_digits")                              \
  X(Rule, pair, "convert_ital_double")                             \
  X(Rule, point_digits, "add_ital_point_digits")                   \
  X(Rule, units, "add_ital_currency_units")                        \
  X(Rule, subunits, "add_ital_subunits")                           \
  X(Rule, lowercase, "convert_to_lowercase")                      \
  X(Stream, word, "word")                                          \
  X(Set, litre_words, "money.litre_words")
RVM_USES(MoneyUses, MONEY_USES);

// Where an amount's parts lie (0: the part is absent).
struct Amount {
  uint32_t minus_beg = 0, minus_end = 0;
  uint32_t int_beg = 0, int_end = 0;  // equal: the amount has no integer part
  uint32_t sep_beg = 0;               // the decimal separator, before dec_beg
  uint32_t dec_beg = 0, dec_end = 0;  // one or two digits
  uint32_t mark_beg = 0, mark_end = 0;  // a currency letter or sign after the amount
  uint32_t magnitude_beg = 0, magnitude_end = 0;  // the word of thousands, millions or billions that follows
  int magnitude_short = -1;  // that word written short (mln, mld): its place in money.magnitude_short
  uint32_t end = 0;                   // where the amount's reading ends
  int16_t currency = 0;
  bool euro_word = false;  // the currency word follows: no unit word
  bool franc = false;      // the Swiss franc's code follows: read as the dollar, its unit the franc's
};

// The characters at pos spell the literal; *end after them.
bool at_text(const rvm::Rule& r, const MoneyUses& u, uint32_t pos, const Text& t, uint32_t* end) {
  return pos != 0 && spells(r, u.inp, pos, t, end);
}

// The Swiss franc has no currency of the amount reader's own: its amount
// is read as the dollar's, which it shares the cents, the singular after
// one and the point before cents with, and the dollar's unit word the
// reader wrote between from and to is then the franc's.
template <typename U>
void dollar_unit_to_franc(rvm::Rule& r, const U& u, uint32_t from, uint32_t to) {
  for (uint32_t p = from, c = 0; p != to && (c = char_after(r, u.inp, p)) != 0; p = past(c)) {
    uint32_t e = 0;
    const int k = spells(r, u.inp, p, u.dollar_units[0], &e) ? 0 : spells(r, u.inp, p, u.dollar_units[1], &e) ? 1 : -1;
    if (k < 0) continue;
    const PtrVar unit_beg = r.ptr_local(p), unit_end = r.ptr_local(e);
    r.insert(u.franc_units[k], unit_beg, unit_end);
    return;
  }
}
// The position after the gaps from pos (none: pos itself); n counts them.
uint32_t after_gaps(const rvm::Rule& r, const MoneyUses& u, uint32_t pos, int* n = nullptr) {
  int k = 0;
  for (uint32_t e = 0; k < kMaxWordChars && at_text(r, u, pos, u.gap, &e); ++k) pos = e;
  if (n != nullptr) *n = k;
  return pos;
}
// Exactly n digits from pos, and no digit after them: the position after
// them, else 0.
uint32_t exactly_digits(const rvm::Rule& r, const MoneyUses& u, uint32_t pos, int n) {
  uint32_t e = 0;
  if (digit_run(r, u, pos, &e, n + 1) != n) return 0;
  return e;
}
bool word_ends(rvm::Rule& r, const MoneyUses& u, const PtrVar& probe, uint32_t pos) {
  probe.set(r, pos);
  return r.call(u.end_of_word, probe);
}

// The integer part from pos: digits in which each group separator is
// followed by exactly three of them. A separator before two digits ends
// it (*pair: they may be the dollar's cents); before no digit at all it
// is the point that closes the sentence ("Costa € 5."), and it ends the
// integer part too; before any other count nothing is an amount.
uint32_t integer_end(const rvm::Rule& r, const MoneyUses& u, uint32_t pos, bool* pair) {
  uint32_t e = 0;
  *pair = false;
  if (digit_run(r, u, pos, &e) == 0) return 0;
  for (int groups = 0; groups < kMaxWordChars; ++groups) {
    uint32_t g = 0;
    if (!at_text(r, u, e, u.group, &g)) return e;
    uint32_t after = 0;
    const int n = digit_run(r, u, g, &after);
    if (n == 2) {
      *pair = true;
      return e;
    }
    if (n == 0) return e;
    if (n != 3) return 0;
    e = after;
  }
  return e;
}

// The decimal part at pos, in the order tried: the comma and two digits,
// the comma and one digit, and for the dollar a point and two digits
// (currency 0: the sign after the amount tells, and only the dollar
// keeps that form: 12.50 $ as $ 12.50).
int decimal_forms(const rvm::Rule& r, const MoneyUses& u, uint32_t pos, int16_t currency, Amount (&forms)[4],
                  const Amount& base) {
  int n = 0;
  uint32_t x = 0;
  if (at_text(r, u, pos, u.comma, &x)) {
    for (int digits : {2, 1}) {
      uint32_t e = 0;
      if (digit_run(r, u, x, &e, digits) != digits) continue;
      forms[n] = base;
      forms[n].sep_beg = pos, forms[n].dec_beg = x, forms[n].dec_end = e;
      ++n;
    }
  }
  if ((currency == 0 || currency == u.currency_1.get(r)) && at_text(r, u, pos, u.group, &x)) {
    if (const uint32_t e = exactly_digits(r, u, x, 2); e != 0) {
      forms[n] = base;
      forms[n].sep_beg = pos, forms[n].dec_beg = x, forms[n].dec_end = e;
      ++n;
    }
  }
  forms[n] = base;
  ++n;
  return n;
}

// How many words before the amount an appliance's or a tank's word may
// stand (frigorifero combinato 305 L).
constexpr int kLitreWordReach = 3;

// The L after a capacity (frigorifero 70 L, serbatoio 1000 L) is the
// litre, which the abbreviation reads after the number: lire was said. A
// price in lire is written with its thousands' groups (frigorifero
// 350.000 L) and stays the lira.
bool litres_counted(rvm::Rule& r, const MoneyUses& u, const Amount& a) {
  for (uint32_t p = a.int_beg, c = 0; p != a.int_end && (c = char_after(r, u.inp, p)) != 0; p = past(c))
    if (spells(r, u.inp, p, u.group, nullptr)) return false;
  return ::lang_common::text::word_earlier_in(r, u, a.int_beg, u.litre_words, kLitreWordReach);
}

// The currency after the amount (currency 0 from the caller): a lira
// letter or sign, the euro sign or the dollar sign ending the word, the
// euro's code after a gap, or the euro written out after a gap, then
// without cents.
bool currency_after(rvm::Rule& r, const MoneyUses& u, const PtrVar& probe, Amount& a) {
  const uint32_t amount_end = a.dec_end != 0 ? a.dec_end : a.int_end;
  const uint32_t x = after_gaps(r, u, amount_end);
  const uint32_t c = char_after(r, u.inp, x);
  const bool lira = (r.token_named(c, u.lira_letter) && !litres_counted(r, u, a)) || r.token_named(c, u.lira_sign);
  const bool dollar = r.token_named(c, u.dollar_sign);
  if ((lira || dollar || r.token_named(c, u.euro_sign)) && word_ends(r, u, probe, past(c))) {
    a.currency = lira ? u.currency_5.get(r) : dollar ? u.currency_1.get(r) : u.currency_7.get(r);
    a.mark_beg = x, a.mark_end = past(c), a.end = past(c);
    return true;
  }
  // The euro's code after a gap (12,50 EUR) is its sign: the cents are
  // the euro's, where they were read as decimals before the code. The word
  // after cents (1.250,00 euro, 12,50 Euro) is read as the code is: its
  // cents were decimals, "virgola zero zero euro", which no one says of money.
  // The dollar's and the Swiss franc's codes after a gap (12,50 USD, 12.50
  // CHF) are read as they are before the amount: their cents were decimals.
  uint32_t w = 0;
  const bool word_after_cents = a.dec_beg != 0 && spells_any_case(r, u.inp, x, u.euro_word, &w);
  if (x != amount_end && (word_after_cents || at_text(r, u, x, u.euro_code, &w)) && word_ends(r, u, probe, w)) {
    a.currency = u.currency_7.get(r);
    a.mark_beg = x, a.mark_end = w, a.end = w;
    return true;
  }
  const bool franc = x != amount_end && at_text(r, u, x, u.franc_code, &w);
  if (x != amount_end && (franc || at_text(r, u, x, u.dollar_code, &w)) && word_ends(r, u, probe, w)) {
    a.currency = u.currency_1.get(r);
    a.franc = franc;
    a.mark_beg = x, a.mark_end = w, a.end = w;
    return true;
  }
  int gaps = 0;
  const uint32_t y = after_gaps(r, u, a.int_end, &gaps);
  if (a.dec_beg == 0 && gaps > 0 && at_text(r, u, y, u.euro_word, &w)) {
    a.euro_word = true;
    a.end = a.int_end;
    return true;
  }
  return false;
}

// The rest of the amount after its decimal choice: the currency, the end
// of the word, and the cents each currency takes.
bool settle(rvm::Rule& r, const MoneyUses& u, const PtrVar& probe, int16_t currency, Amount& a) {
  if (currency == 0) {
    if (!currency_after(r, u, probe, a)) return false;
  } else {
    a.currency = currency;
    a.end = a.dec_end != 0 ? a.dec_end : a.int_end;
    if (!word_ends(r, u, probe, a.end)) return false;
    // € 2 milioni, $ 2,5 miliardi, € 20 mila: the amount counts the word
    // after it, in either case (€ 2 MILIONI), and the unit follows that word.
    int gaps = 0;
    const uint32_t x = after_gaps(r, u, a.end, &gaps);
    for (const Text& word : u.magnitude_word)
      if (uint32_t w = 0; gaps > 0 && a.magnitude_end == 0 && spells_any_case(r, u.inp, x, word, &w) &&
                          word_ends(r, u, probe, w))
        a.magnitude_beg = x, a.magnitude_end = w;
    // Written short (€ 35 mln): the word is written out in its place.
    for (std::size_t k = 0; k < u.magnitude_short.member.size(); ++k)
      if (uint32_t w = 0; gaps > 0 && a.magnitude_end == 0 &&
                          spells_any_case(r, u.inp, x, u.magnitude_short.member[k], &w) && word_ends(r, u, probe, w))
        a.magnitude_beg = x, a.magnitude_end = w, a.magnitude_short = static_cast<int>(k);
    if (a.magnitude_end != 0) {
      a.end = a.magnitude_end;
      return true;
    }
  }
  if (a.dec_beg != 0 && a.currency == u.currency_5.get(r)) return false;
  if (a.dec_beg != 0 && a.currency == u.currency_7.get(r) && !r.token_named(char_after(r, u.inp, a.sep_beg), u.comma))
    return false;
  return true;
}

bool recognise(rvm::Rule& r, const MoneyUses& u, const PtrVar& probe, uint32_t start, int16_t currency, Amount& a) {
  // The dollar's cents alone: $.50
  if (currency == u.currency_1.get(r)) {
    Amount c;
    uint32_t x = start;
    if (uint32_t e = 0; at_text(r, u, x, u.minus, &e)) c.minus_beg = x, c.minus_end = e, x = e;
    uint32_t d = 0;
    if (at_text(r, u, x, u.group, &d)) {
      const uint32_t e = exactly_digits(r, u, d, 2);
      if (e != 0 && word_ends(r, u, probe, e)) {
        c.int_beg = c.int_end = x;
        c.sep_beg = x, c.dec_beg = d, c.dec_end = e, c.end = e;
        c.currency = currency;
        a = c;
        return true;
      }
    }
  }
  Amount base;
  uint32_t x = after_gaps(r, u, start);
  if (uint32_t e = 0; at_text(r, u, x, u.minus, &e)) base.minus_beg = x, base.minus_end = e, x = e;
  base.int_beg = x;
  bool pair = false;
  base.int_end = integer_end(r, u, x, &pair);
  if (base.int_end == 0) return false;
  // Two digits after a group separator are cents of the dollar alone:
  // with any other currency nothing is an amount.
  if (pair && currency != 0 && currency != u.currency_1.get(r)) return false;
  Amount forms[4];
  const int n = decimal_forms(r, u, base.int_end, currency, forms, base);
  // Cents written after the amount are read with it or make it none: the
  // integer alone is tried only where no cents follow.
  for (int k = 0; k < n && (k < n - 1 || n == 1); ++k) {
    if (!settle(r, u, probe, currency, forms[k])) continue;
    a = forms[k];
    return true;
  }
  return false;
}

// Every digit of the span is a zero.
bool all_zeros(const rvm::Rule& r, const MoneyUses& u, uint32_t from, uint32_t to) {
  int digits = 0;
  const uint32_t stop = char_after(r, u.inp, to);
  for (uint32_t c = char_after(r, u.inp, from); c != 0 && c != stop; c = char_after(r, u.inp, past(c))) {
    if (!r.token_is(c, u.digit_type)) continue;
    if (!r.token_named(c, u.digit[0])) return false;
    ++digits;
  }
  return digits > 0;
}

// The integer's digits after the zeros it starts with, which stay as no
// word. A one left alone there is the amount's one, as a lone 1 is, with
// the unit in the plural after it (01 $: un dollari): read by the
// cardinal reader it was a one that agrees with the word after it, and
// as the unit is that word, the agreement's ending went onto the unit
// (un euroo).
void read_digits_after_zeros(rvm::Rule& r, const MoneyUses& u, const Amount& a, const PtrVar& int_end) {
  uint32_t from = a.int_beg;
  for (uint32_t c; (c = char_after(r, u.inp, from)) != 0 && r.token_named(c, u.digit[0]);) from = past(c);
  const PtrVar digits_beg = r.ptr_local(from);
  const uint32_t first = char_after(r, u.inp, from);
  if (past(first) == a.int_end && r.token_named(first, u.digit[1]))
    r.insert(a.currency == u.currency_5.get(r) ? u.una : u.un, digits_beg, int_end);
  else
    r.call(u.cardinal, digits_beg, int_end);
}

// An amount that counts the word after it (€ 2,5 milioni): the number
// with its decimals as a number's (due virgola cinque), the word, then di
// after a million or a billion and the unit, plural whatever the number:
// due virgola cinque milioni di euro, un milione di dollari, venti mila euro.
bool read_counted_amount(rvm::Rule& r, const MoneyUses& u, const Amount& a, const ShortVar& cur,
                         const PtrVar& amount_end) {
  // The counted word is read with the amount, so no letter reader puts
  // its capitals in small letters (€ 2 MILIONI): the amount does.
  const PtrVar word_beg = r.ptr_local(a.magnitude_beg), word_end = r.ptr_local(a.magnitude_end);
  r.call(u.lowercase, word_beg, word_end);
  const PtrVar int_beg = r.ptr_local(a.int_beg), int_end = r.ptr_local(a.int_end);
  const uint32_t first = char_after(r, u.inp, a.int_beg);
  const bool lone_one = past(first) == a.int_end && r.token_named(first, u.digit[1]) && a.dec_beg == 0;
  if (a.magnitude_short >= 0) {
    const auto& forms = lone_one ? u.magnitude_singular : u.magnitude_plural;
    r.insert(forms.member[static_cast<std::size_t>(a.magnitude_short)], word_beg, word_end);
  }
  if (past(first) == a.int_end && r.token_named(first, u.digit[1])) {
    r.insert(u.un, int_beg, int_end);
  } else if (all_zeros(r, u, a.int_beg, a.int_end)) {
    r.insert(u.zero, int_beg, int_end);
  } else {
    read_digits_after_zeros(r, u, a, int_end);
  }
  if (a.dec_beg != 0) {
    const PtrVar point = r.ptr_local(int_end.get()), point_end = r.ptr_local(int_end.get());
    r.call(u.point_digits, point, point_end);
  }
  const PtrVar end = r.ptr_local(a.magnitude_end);
  if (ends_in_magnitude(r, u, end.get())) r.insert_before(u.of, end);
  u.lone_one.set(r, int16_t{0});
  r.call(u.units, end, cur);
  amount_end.set(r, end.get());
  return true;
}

// A currency sign with no amount after it, set apart after a number's
// millions or billions (35 milioni €, 2,5 mln $, 1 mld €), is the counted
// amount's unit: di and the unit in the plural, as before a counted word
// (€ 2,5 milioni), where the sign's name was said (milioni euro, miliardi
// dollaro). amount_beg is right after the sign.
bool sign_after_magnitude(rvm::Rule& r, const MoneyUses& u, const PtrVar& amount_beg, const PtrVar& amount_end,
                          const ShortVar& currency) {
  const uint32_t sign = char_before(r, u.inp, amount_beg.get());
  if (currency.get() == 0 || sign == 0 ||
      !(r.token_named(sign, u.euro_sign) || r.token_named(sign, u.dollar_sign) || r.token_named(sign, u.lira_sign)))
    return false;
  const uint32_t gap = char_before(r, u.inp, before(sign));
  if (gap == 0 || !r.token_named(gap, u.gap) || !ends_in_magnitude(r, u, before(sign))) return false;
  const PtrVar sign_beg = r.ptr_local(before(sign)), end = r.ptr_local(amount_beg.get());
  r.insert(u.of, sign_beg, end);
  u.lone_one.set(r, int16_t{0});
  r.call(u.units, end, currency);
  u.tok_type.set(r, u.tok_number.get(r));
  u.num_kind.set(r, u.kind_money.get(r));
  amount_end.set(r, end.get());
  return true;
}

bool convert_ital_monetary_exp(rvm::Rule& r, const MoneyUses& u, PtrVar amount_beg, PtrVar amount_end,
                               ShortVar currency, ShortVar) {
  const PtrVar probe = r.ptr_local();
  Amount a;
  if (!recognise(r, u, probe, amount_beg.get(), currency.get(), a))
    return sign_after_magnitude(r, u, amount_beg, amount_end, currency);
  u.tok_type.set(r, u.tok_number.get(r));
  u.num_kind.set(r, u.kind_money.get(r));
  const ShortVar cur = r.short_local(a.currency);
  if (a.minus_beg != 0) {
    const PtrVar m0 = r.ptr_local(a.minus_beg), m1 = r.ptr_local(a.minus_end);
    r.insert(u.minus_word, m0, m1);
  }
  const bool has_integer = a.int_beg != a.int_end;
  if (a.magnitude_end != 0) return read_counted_amount(r, u, a, cur, amount_end);
  const bool none_pair = a.dec_beg != 0 && spells(r, u.inp, a.dec_beg, u.none_pair, nullptr);
  const bool decimals_read = a.dec_beg != 0 && (!none_pair || !has_integer);
  // The integer part.
  const PtrVar int_beg = r.ptr_local(a.int_beg), int_end = r.ptr_local(a.int_end);
  bool integer_read = has_integer;
  if (has_integer) {
    const uint32_t first = char_after(r, u.inp, a.int_beg);
    if (past(first) == a.int_end && r.token_named(first, u.digit[1])) {
      r.insert(a.currency == u.currency_5.get(r) ? u.una : u.un, int_beg, int_end);
      u.lone_one.set(r, int16_t{1});
    } else if (all_zeros(r, u, a.int_beg, a.int_end)) {
      if (decimals_read)
        integer_read = false;
      else
        r.insert(u.zero, int_beg, int_end);
    } else {
      read_digits_after_zeros(r, u, a, int_end);
    }
  }
  // Di before the unit after a million or a billion, then the unit.
  if (integer_read) {
    if (ends_in_magnitude(r, u, int_end.get())) r.insert_before(u.of, int_end);
    if (!a.euro_word) r.call(u.units, int_end, cur);
    u.lone_one.set(r, int16_t{0});
  }
  // The cents.
  if (a.dec_beg != 0) {
    const PtrVar dec_beg = r.ptr_local(a.dec_beg), dec_end = r.ptr_local(a.dec_end);
    const bool single = past(char_after(r, u.inp, a.dec_beg)) == a.dec_end;
    if (none_pair && !has_integer) {
      r.insert(u.zero, dec_beg, dec_end);
    } else if (none_pair) {
      // Nothing is said of no cents: the digits stay as no word.
    } else if (!single && spells(r, u.inp, a.dec_beg, u.one_pair, nullptr)) {
      u.lone_one.set(r, int16_t{1});
      r.insert(u.un, dec_beg, dec_end);
    } else {
      if (single) r.insert_before(u.pad, dec_end);
      r.call(u.pair, dec_beg, dec_end);
    }
    if (decimals_read) {
      r.call(u.subunits, dec_end, cur);
      u.lone_one.set(r, int16_t{0});
      if (integer_read) {
        const PtrVar sep = r.ptr_local(a.sep_beg);
        r.insert(u.joining, sep, dec_beg);
      }
    }
  }
  const PtrVar end = r.ptr_local(a.end);
  if (a.franc) dollar_unit_to_franc(r, u, int_beg.get(), end.get());
  if (a.mark_beg != 0) {
    const PtrVar mark_beg = r.ptr_local(a.mark_beg);
    r.call(u.non_letter, mark_beg, end);
    const PtrVar none = r.ptr_local(u.null_ptr.get(r));
    r.call(u.trailing_period, int_beg, end, none);
  }
  amount_end.set(r, end.get());
  return true;
}

#define LIRA_PREFIX_USES(X)                            \
  X(Stream, inp, "inp")                                \
  X(Text, lira_letter, "money.lira_letter")            \
  X(Text, euro_code, "money.euro_code")                \
  X(Text, dollar_code, "money.dollar_code")            \
  X(Text, franc_code, "money.franc_code")              \
  X(Texts, dollar_units, "money.unit.dollaro money.unit.dollari") \
  X(Texts, franc_units, "money.unit.franco money.unit.franchi")   \
  X(Value, blank, "inp.name= ")                        \
  X(Value, digit_type, "inp.character_type=digit")     \
  X(Value, slash, "inp.name=/")                        \
  X(Text, group, ITAL_AMOUNTS_GROUP_SEPARATOR)         \
  X(Short, currency_1, "currency_1")                   \
  X(Short, currency_5, "currency_5")                   \
  X(Short, currency_7, "currency_7")                   \
  X(Rule, amount, "convert_ital_monetary_exp")
RVM_USES(LiraPrefixUses, LIRA_PREFIX_USES);

// L. 5.000, L 500: the amount after the lira's letter (which stays before
// the reading) in lire. A price list's or a bank's code before the amount
// and a blank (EUR 250,00, USD 1.200, CHF 500) is its currency's, as the
// sign before it is: the code was spelled and the cents read as decimals.
bool ital_monetary_exp(rvm::Rule& r, const LiraPrefixUses& u, PtrVar seq_beg, PtrVar seq_end) {
  uint32_t x = 0;
  int16_t currency = u.currency_5.get(r);
  bool franc = false;
  if (spells(r, u.inp, seq_beg.get(), u.lira_letter, &x)) {
    if (uint32_t e = 0; spells(r, u.inp, x, u.group, &e)) x = e;
    // A law's number and year after it (L. 392/1978) are no amount.
    uint32_t digits_end = 0;
    const uint32_t number = past_blank_run(r, u, x);
    const uint32_t slash = digit_run(r, u, number, &digits_end, 6) > 0
                               ? char_after(r, u.inp, digits_end)
                               : 0;
    if (slash != 0 && r.token_is(slash, u.slash) && is_digit_at(r, u, past(slash)))
      return false;
  } else if (const bool euro = spells(r, u.inp, seq_beg.get(), u.euro_code, &x);
             euro || (franc = spells(r, u.inp, seq_beg.get(), u.franc_code, &x)) ||
             spells(r, u.inp, seq_beg.get(), u.dollar_code, &x)) {
    currency = euro ? u.currency_7.get(r) : u.currency_1.get(r);
    const uint32_t c = char_after(r, u.inp, x);
    if (c == 0 || !r.token_is(c, u.blank)) return false;
  } else {
    return false;
  }
  const PtrVar from = r.ptr_local(x), to = r.ptr_local(seq_end.get());
  const ShortVar kind = r.short_local(currency), option = r.short_local(0);
  if (!r.call(u.amount, from, to, kind, option)) return false;
  if (franc) dollar_unit_to_franc(r, u, from.get(), to.get());
  seq_beg.set(r, from.get());
  seq_end.set(r, to.get());
  return true;
}

}  // namespace money

using money::add_ital_currency_units;
using money::add_ital_subunits;
using money::convert_ital_monetary_exp;
using money::ital_monetary_exp;
RVM_SHARED(add_ital_currency_units);
RVM_SHARED(add_ital_subunits);
RVM_SHARED_LOCALS(convert_ital_monetary_exp, 18);
RVM_SHARED_LOCALS(ital_monetary_exp, 6);

}  // namespace itit61::amounts
