// Portuguese money amounts: a currency sign and the amount after it
// (R$ 25,50: vinte e cinco reais e cinquenta centavos; US$ 1,00: um
// dólar; R$ 2,5 milhões: dois vírgula cinco milhões de reais), the unit
// and subunit words in number and gender, and the hooks through which
// the shared letter and symbol readers reach them. Nothing changes before
// the amount is accepted.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/text/money_hooks.h"
#include "Engine/Languages/ptbr/amounts/amounts.h"
#include "Engine/Languages/ptbr/numbers/numbers.h"

namespace ptbr::amounts {
namespace money {

using rvm::PtrVar;
using rvm::ShortVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

#define MONEY_CODES_USES(X)    \
  X(Short, cur_1, "cur_1")     \
  X(Short, cur_4, "cur_4")     \
  X(Short, cur_7, "cur_7")     \
  X(Short, cur_8, "cur_8")     \
  X(Short, cur_9, "cur_9")     \
  X(Short, cur_10, "cur_10")

#define SIGN_USES(X)                                        \
  MONEY_CODES_USES(X)                                       \
  X(Stream, inp, "inp")                                     \
  X(Text, sign_a, "amounts.cur_sign_a")                     \
  X(Text, sign_b, "amounts.cur_sign_b")                     \
  X(Text, prefix, "amounts.cur_prefix")                     \
  X(Text, second_9, "amounts.cur_second_9")                 \
  X(Text, second_10a, "amounts.cur_second_10a")             \
  X(Text, second_10b, "amounts.cur_second_10b")             \
  X(Text, gap, "amounts.cur_gap")                           \
  X(Rule, amount, "convert_por_monetary_exp")
RVM_USES(SignUses, SIGN_USES);

// The sign, from the first alternative that matches: R$ the real, US$
// the dollar, CR$ and Cr$ the cruzeiro, CZ$ and Cz$ the cruzado. The
// amount's reading replaces it.
bool por_monetary_exp(rvm::Rule& r, const SignUses& u, PtrVar start, PtrVar end) {
  const uint32_t s = start.get();
  uint32_t a = 0;
  int16_t currency = 0;
  if (spells_all(r, u.inp, s, {&u.sign_a, &u.gap}, &a)) {
    currency = u.cur_8.get(r);
  } else if (spells_all(r, u.inp, s, {&u.sign_b, &u.gap}, &a)) {
    currency = u.cur_1.get(r);
  } else if (spells_all(r, u.inp, s, {&u.prefix, &u.sign_a, &u.gap}, &a) ||
             spells_all(r, u.inp, s, {&u.prefix, &u.second_9, &u.gap}, &a)) {
    currency = u.cur_9.get(r);
  } else if (spells_all(r, u.inp, s, {&u.prefix, &u.second_10a, &u.gap}, &a) ||
             spells_all(r, u.inp, s, {&u.prefix, &u.second_10b, &u.gap}, &a)) {
    currency = u.cur_10.get(r);
  } else {
    return false;
  }
  const PtrVar from = r.ptr_local(a);
  const ShortVar code = r.short_local(currency), spare = r.short_local(0);
  if (!r.call(u.amount, from, end, code, spare)) return false;
  // The reading takes the sign's place: its letters are not spelled
  // before the amount's words.
  r.erase(u.inp, start, from);
  return true;
}

#define GENDER_USES(X)                      \
  X(Short, gender, "gender")                \
  X(Short, gender_masc, "gender_masc")      \
  X(Short, gender_fem, "gender_fem")        \
  X(Short, cur_4, "cur_4")
RVM_USES(GenderUses, GENDER_USES);

// The pound (a libra) is the one feminine unit: duas libras, dois reais.
bool assign_gender_to_currency(rvm::Rule& r, const GenderUses& u, ShortVar currency) {
  u.gender.set(r, currency.get() == u.cur_4.get(r) ? u.gender_fem.get(r) : u.gender_masc.get(r));
  return true;
}

// The unit words of the currencies, for the reader that says them and
// for the one that finds them already written after the amount.
#define UNIT_WORDS_USES(X)                                  \
  MONEY_CODES_USES(X)                                       \
  X(Text, unit_8_sg, "amounts.unit_8_sg")                   \
  X(Text, unit_8_pl, "amounts.unit_8_pl")                   \
  X(Text, unit_1, "amounts.unit_1")                         \
  X(Text, unit_1_pl, "amounts.unit_1_pl")                   \
  X(Text, unit_4, "amounts.unit_4")                         \
  X(Text, unit_7, "amounts.unit_7")                         \
  X(Text, unit_9, "amounts.unit_9")                         \
  X(Text, unit_10, "amounts.unit_10")                       \
  X(Text, unit_pl, "amounts.unit_pl")

#define UNITS_USES(X)                                       \
  UNIT_WORDS_USES(X)                                        \
  X(Stream, inp, "inp")                                     \
  X(Value, letter, "inp.character_type=letter")             \
  X(Short, num_digits, "num_digits")                        \
  X(Short, amount_is_one, "amount_is_one")                  \
  X(Text, million_end_sg, "amounts.million_end_sg")         \
  X(Text, million_end_pl, "amounts.million_end_pl")         \
  X(Text, units_connector, "amounts.units_connector")
RVM_USES(UnitsUses, UNITS_USES);

// The unit word of a currency, singular and plural (or its plural
// ending); false for a code that has none.
struct UnitWord {
  const Text* word = nullptr;
  const Text* ending = nullptr;
};
template <class U>
UnitWord unit_word(const rvm::Rule& r, const U& u, int16_t c, bool one) {
  if (c == u.cur_8.get(r)) return {one ? &u.unit_8_sg : &u.unit_8_pl, nullptr};
  const Text* word = c == u.cur_1.get(r)    ? &u.unit_1
                     : c == u.cur_4.get(r)  ? &u.unit_4
                     : c == u.cur_7.get(r)  ? &u.unit_7
                     : c == u.cur_9.get(r)  ? &u.unit_9
                     : c == u.cur_10.get(r) ? &u.unit_10
                                            : nullptr;
  if (word == nullptr) return {};
  return {word, one ? nullptr : c == u.cur_1.get(r) ? &u.unit_1_pl : &u.unit_pl};
}

// "de" after a million word (um milhão de reais), then the unit word. A
// code with no unit word gets nothing at all: neither "de" nor a plural
// ending read on its own.
bool add_por_currency_units(rvm::Rule& r, const UnitsUses& u, PtrVar at, ShortVar currency) {
  const UnitWord w = unit_word(r, u, currency.get(), u.amount_is_one.get(r) == 1);
  if (w.word == nullptr) return true;
  if (u.num_digits.get(r) >= 7) {
    if (::ptbr::numbers::after_million_word(r, u.inp, u.letter, at.get(), u.million_end_sg, u.million_end_pl))
      r.insert_before(u.units_connector, at);
  }
  r.insert_before(*w.word, at);
  if (w.ending != nullptr) r.insert_before(*w.ending, at);
  return true;
}

#define SUBUNITS_USES(X)                                     \
  X(Short, money_singular, "money_singular")                 \
  X(Short, code_1, "currency_code_1")                        \
  X(Short, code_7, "currency_code_7")                        \
  X(Short, code_8, "currency_code_8")                        \
  X(Short, code_a, "por_currency_code_a")                    \
  X(Short, code_b, "por_currency_code_b")                    \
  X(Text, word_a, "amounts.subunit_a")                       \
  X(Text, word_b, "amounts.subunit_b")                       \
  X(Text, plural, "text.plural")
RVM_USES(SubunitsUses, SUBUNITS_USES);

// Centavos of the real, the cruzeiro and the cruzado; cents of the euro
// and the dollar; no subunit word for any other code.
bool add_por_subunits(rvm::Rule& r, const SubunitsUses& u, PtrVar at, ShortVar currency) {
  const int16_t c = currency.get();
  if (c == u.code_8.get(r) || c == u.code_a.get(r) || c == u.code_b.get(r))
    r.insert_before(u.word_a, at);
  else if (c == u.code_7.get(r) || c == u.code_1.get(r))
    r.insert_before(u.word_b, at);
  else
    return false;
  if (u.money_singular.get(r) == 0) r.insert_before(u.plural, at);
  return true;
}

#define AMOUNT_USES(X)                                        \
  UNIT_WORDS_USES(X)                                          \
  X(Stream, inp, "inp")                                       \
  X(Value, digit_type, "inp.character_type=digit")            \
  X(Short, number_kind, "number_kind")                        \
  X(Short, num_money, "num_money")                            \
  X(Short, amount_is_one, "amount_is_one")                    \
  X(Short, token_type, "token_type")                          \
  X(Short, tok_number, "tok_number")                          \
  X(Short, gender, "gender")                                  \
  X(Texts, digit, PTBR_AMOUNTS_DIGITS)                        \
  X(Text, group_gap, "amounts.group_gap")                     \
  X(Text, amount_sign, "amounts.amount_sign")                 \
  X(Text, thousands_sep, "amounts.thousands_sep")             \
  X(Text, decimal_sep, "amounts.decimal_sep")                 \
  X(Text, thousand, "amounts.scale_thousand")                 \
  X(Texts, scale_prefixes, "amounts.scale_prefix_1 amounts.scale_prefix_2 amounts.scale_prefix_3") \
  X(Text, scale_middle, "amounts.scale_middle")               \
  X(Text, scale_end_sg, "amounts.scale_end_sg")               \
  X(Text, scale_end_pl, "amounts.scale_end_pl")               \
  X(Text, scale_short_end, "amounts.scale_short_end")         \
  X(Text, digit_one, "amounts.digit_one")                     \
  X(Text, cents_zero, "amounts.cents_zero")                   \
  X(Text, cents_one, "amounts.cents_one")                     \
  X(Text, sign_word, "amounts.sign_word")                     \
  X(Text, zero_word, "amounts.zero_word")                     \
  X(Text, scale_connector, "amounts.scale_connector")         \
  X(Text, cents_connector, "amounts.cents_connector")         \
  X(Rule, end_of_word, "end_of_word")                         \
  X(Rule, gender_of, "assign_gender_to_currency")             \
  X(Rule, hundreds, "convert_por_hundreds")                   \
  X(Rule, pair, "convert_por_double")                         \
  X(Rule, single, "convert_por_single_digit")                 \
  X(Rule, point_digits, "add_por_point_digits")               \
  X(Rule, cardinal, "convert_digits")                         \
  X(Text, range_hyphen, "amounts.range_hyphen")               \
  X(Text, range_hyphen_spaced, "amounts.range_hyphen_spaced") \
  X(Text, range_word, "amounts.range_word")                   \
  X(Text, blank, "blank")                                     \
  X(Value, letter_type, "inp.character_type=letter")          \
  X(Set, pack_units, "amounts.pack_units")                    \
  X(Text, list_pause, "number.list_pause")                    \
  X(Rule, units, "add_por_currency_units")                    \
  X(Rule, subunits, "add_por_subunits")                       \
  X(Rule, amount, "convert_por_monetary_exp")
RVM_USES(AmountUses, AMOUNT_USES);

// The characters from pos spell the literal; *end after them.
bool at_text(const rvm::Rule& r, const AmountUses& u, uint32_t pos, const Text& t, uint32_t* end = nullptr) {
  return pos != 0 && spells(r, u.inp, pos, t, end);
}
// Past one optional literal at pos.
uint32_t past_optional(const rvm::Rule& r, const AmountUses& u, uint32_t pos, const Text& t) {
  uint32_t e = 0;
  return at_text(r, u, pos, t, &e) ? e : pos;
}
bool word_ends(rvm::Rule& r, const AmountUses& u, const PtrVar& probe, uint32_t pos) {
  probe.set(r, pos);
  return r.call(u.end_of_word, probe);
}

// An amount with a scale word: R$ 3 mil, R$ 2,5 milhões, US$ 1 bilhão;
// or with its short form (R$ 1,2 bi), whose prefix is kept to write the
// word out.
struct ShortAmount {
  uint32_t start = 0, int_end = 0, dec_start = 0, dec_end = 0, end = 0;
  bool thousand = false;
  uint32_t short_start = 0;
  const Text* short_prefix = nullptr;
  // No scale word follows: a decimal amount of the units alone.
  bool bare = false;
};

bool short_amount(rvm::Rule& r, const AmountUses& u, const PtrVar& probe, uint32_t from, ShortAmount& a) {
  const uint32_t start = past_optional(r, u, from, u.group_gap);
  uint32_t int_end = 0;
  const int n = digit_run(r, u, start, &int_end, 4);
  if (n < 1 || n > 3) return false;
  ShortAmount s{start, int_end, 0, 0, 0, false};
  uint32_t x = int_end;
  if (uint32_t d = 0, e = 0; at_text(r, u, x, u.decimal_sep, &d) && digit_run(r, u, d, &e, kMaxRun) > 0) {
    s.dec_start = x, s.dec_end = e;
    x = e;
  }
  int gaps = 0;
  for (uint32_t e = 0; gaps < kMaxRun && at_text(r, u, x, u.group_gap, &e); ++gaps) x = e;
  if (gaps == 0) return false;
  // The scale word, the first that ends the word: mil, else a million
  // word (milhões begins as mil does).
  uint32_t end = 0;
  if (at_text(r, u, x, u.thousand, &end) && word_ends(r, u, probe, end)) {
    s.thousand = true;
  } else {
    bool scale = false;
    for (const Text& prefix : u.scale_prefixes) {
      uint32_t m = 0;
      if (!spells_all(r, u.inp, x, {&prefix, &u.scale_middle}, &m)) continue;
      for (const Text* ending : {&u.scale_end_sg, &u.scale_end_pl})
        if (!scale && at_text(r, u, m, *ending, &end) && word_ends(r, u, probe, end)) scale = true;
      if (scale) break;
    }
    for (const Text& prefix : u.scale_prefixes) {
      if (scale) break;
      if (spells_all(r, u.inp, x, {&prefix, &u.scale_short_end}, &end) && word_ends(r, u, probe, end)) {
        scale = true;
        s.short_start = x;
        s.short_prefix = &prefix;
      }
    }
    if (!scale) return false;
  }
  s.end = end;
  a = s;
  return true;
}

// The digits of the subunits after the decimal separator.
constexpr int kSubunitDigits = 2;

// A tariff's amount with more decimals than the subunits have (R$ 1,885 a
// cada 100 kWh, R$ 0,65432 o kWh) is a decimal number of the units (um
// v�rgula oito oito cinco reais), where the sign's letters were spelled.
bool fine_amount(rvm::Rule& r, const AmountUses& u, const PtrVar& probe, uint32_t from, ShortAmount& a) {
  const uint32_t start = past_optional(r, u, from, u.group_gap);
  uint32_t int_end = 0, d = 0, e = 0;
  const int n = digit_run(r, u, start, &int_end, 4);
  if (n < 1 || n > 3) return false;
  if (!at_text(r, u, int_end, u.decimal_sep, &d) || digit_run(r, u, d, &e, kMaxRun) <= kSubunitDigits ||
      !word_ends(r, u, probe, e))
    return false;
  a = ShortAmount{start, int_end, int_end, e, e, false};
  a.bare = true;
  return true;
}

// A plain amount: digits in groups of three (1.000.000, 1000000, 1 000)
// and maybe two digits of subunits after the decimal separator.
struct LongAmount {
  uint32_t start = 0, num_start = 0, int_end = 0, cents_start = 0, end = 0;
  // More decimals than the subunits have after groups of thousands: a
  // decimal amount of the units (R$ 1.234,567).
  bool fine = false;
};

// The ends the integer part may have from pos, longest first: one to
// three digits, then groups of three, each after a blank or each after
// an optional thousands separator (the two kinds not mixed).
std::vector<uint32_t> integer_ends(const rvm::Rule& r, const AmountUses& u, uint32_t pos) {
  struct End {
    uint32_t at;
    int length;
  };
  std::vector<End> ends;
  for (int lead = 3; lead >= 1; --lead) {
    uint32_t e = 0;
    if (digit_run(r, u, pos, &e, lead) != lead) continue;
    ends.push_back({e, lead});
    for (bool blank_groups : {true, false}) {
      uint32_t x = e;
      int length = lead;
      for (int k = 0; k < kMaxRun; ++k) {
        uint32_t g = x;
        if (blank_groups ? !at_text(r, u, x, u.group_gap, &g) : false) break;
        if (!blank_groups) g = past_optional(r, u, x, u.thousands_sep);
        uint32_t after = 0;
        if (digit_run(r, u, g, &after, 3) != 3) break;
        length += chars_between(r, u.inp, x, after);
        ends.push_back({x = after, length});
      }
    }
  }
  std::stable_sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.length > b.length; });
  std::vector<uint32_t> out;
  for (const End& e : ends) out.push_back(e.at);
  return out;
}

bool long_amount(rvm::Rule& r, const AmountUses& u, const PtrVar& probe, uint32_t from, LongAmount& a) {
  const uint32_t start = past_optional(r, u, from, u.group_gap);
  const uint32_t num_start = past_optional(r, u, start, u.amount_sign);
  for (const uint32_t int_end : integer_ends(r, u, num_start)) {
    // The subunits are two digits exactly: a third makes no amount of
    // this shape.
    uint32_t d = 0, e = 0;
    if (at_text(r, u, int_end, u.decimal_sep, &d) && is_digit_at(r, u, d)) {
      if (digit_run(r, u, d, &e, 3) == 2 && word_ends(r, u, probe, e)) {
        a = {start, num_start, int_end, d, e};
        return true;
      }
      // So is a tariff's with its thousands (R$ 1.234,567: mil duzentos e
      // trinta e quatro v�rgula cinco seis sete reais), where the sign was
      // read as a word and the point named; one group alone is the short
      // tariff's (R$ 1,885).
      if (chars_between(r, u.inp, num_start, int_end) > 3 && digit_run(r, u, d, &e, kMaxRun) > kSubunitDigits &&
          word_ends(r, u, probe, e)) {
        a = {start, num_start, int_end, int_end, e, true};
        return true;
      }
      continue;
    }
    if (word_ends(r, u, probe, int_end)) {
      a = {start, num_start, int_end, 0, int_end};
      return true;
    }
  }
  return false;
}

// Every digit of the span is a zero.
bool all_zeros(const rvm::Rule& r, const AmountUses& u, uint32_t from, uint32_t to) {
  int digits = 0;
  for (uint32_t p = from; p != to && digits <= kMaxRun * 4;) {
    const uint32_t c = char_after(r, u.inp, p);
    if (c == 0) return false;
    if (r.token_is(c, u.digit_type)) {
      if (!r.token_named(c, u.digit[0])) return false;
      ++digits;
    }
    p = past(c);
  }
  return digits > 0;
}

// The most letters a word for the units a price buys is written with.
constexpr int kLongestPackUnit = 8;

// A count and the units it buys from pos, a blank between (1 un., 3
// unid.): what a price set apart before it by a spaced hyphen is paid
// for (R$ 8,99 - 1 un.), no second amount of a range.
bool count_of_units(rvm::Rule& r, const AmountUses& u, uint32_t pos) {
  uint32_t p = pos;
  for (uint32_t c = char_after(r, u.inp, p); c != 0 && r.token_is(c, u.digit_type); c = char_after(r, u.inp, p))
    p = past(c);
  uint32_t word = 0;
  if (p == pos || !at_text(r, u, p, u.blank, &word)) return false;
  uint32_t word_end = word;
  int n = 0;
  for (uint32_t c = char_after(r, u.inp, word_end); n <= kLongestPackUnit && c != 0 && r.token_is(c, u.letter_type);
       c = char_after(r, u.inp, word_end), ++n)
    word_end = past(c);
  const PtrVar a = r.ptr_local(word), b = r.ptr_local(word_end);
  return n > 0 && n <= kLongestPackUnit && r.in_set(u.pack_units, u.inp, a, b);
}

void read_short(rvm::Rule& r, const AmountUses& u, const ShortAmount& a, const ShortVar& currency) {
  const PtrVar start = r.ptr_local(a.start), int_end = r.ptr_local(a.int_end), end = r.ptr_local(a.end);
  if (a.short_prefix != nullptr) {
    // The short form written out, singular after a whole one as the
    // written word is (1,2 bilh�o, 3 bilh�es).
    const PtrVar short_start = r.ptr_local(a.short_start);
    const bool one = span_is(r, u.inp, a.start, a.int_end, u.digit_one);
    r.insert(*a.short_prefix, short_start, end);
    r.insert_before(u.scale_middle, end);
    r.insert_before(one ? u.scale_end_sg : u.scale_end_pl, end);
  }
  switch (chars_between(r, u.inp, a.start, a.int_end)) {
    case 3: r.call(u.hundreds, start, int_end); break;
    case 2: r.call(u.pair, start, int_end); break;
    default: r.call(u.single, start, int_end); break;
  }
  if (a.dec_start != 0) {
    const PtrVar dec_start = r.ptr_local(a.dec_start), dec_end = r.ptr_local(a.dec_end);
    r.call(u.point_digits, dec_start, dec_end);
  }
  if (!a.thousand && !a.bare) r.insert_before(u.scale_connector, end);
  r.call(u.units, end, currency);
}

void read_long(rvm::Rule& r, const AmountUses& u, const LongAmount& a, const ShortVar& currency) {
  const PtrVar start = r.ptr_local(a.start), num_start = r.ptr_local(a.num_start);
  const PtrVar int_end = r.ptr_local(a.int_end), end = r.ptr_local(a.end);
  if (a.num_start != a.start) r.insert(u.sign_word, start, num_start);
  const bool has_cents = a.cents_start != 0;
  const bool no_cents = has_cents && span_is(r, u.inp, a.cents_start, a.end, u.cents_zero);
  bool units_said = false;
  if (all_zeros(r, u, a.num_start, a.int_end)) {
    if (!has_cents || no_cents) {
      r.insert(u.zero_word, num_start, int_end);
      r.call(u.units, int_end, currency);
      units_said = true;
    }
  } else {
    if (span_is(r, u.inp, a.num_start, a.int_end, u.digit_one)) u.amount_is_one.set(r, int16_t{1});
    // Groups written apart (1 000 000) are one number: the cardinal reader
    // counts groups by their separator, so the blanks between them go.
    // One pair of cells for every gap, set anew at each: a pair taken per
    // gap ran out of the rule's cells within a dozen groups, and the
    // process ended.
    const PtrVar gap_start = r.ptr_local(), gap_end = r.ptr_local();
    for (uint32_t p = a.num_start, k = 0; p != a.int_end && k < kMaxRun * 4; ++k) {
      const uint32_t c = char_after(r, u.inp, p);
      if (c == 0) break;
      p = past(c);
      if (r.token_named(c, u.group_gap)) {
        gap_start.set(r, before(c));
        gap_end.set(r, p);
        r.erase(u.inp, gap_start, gap_end);
      }
    }
    // The reader may leave its end where its count stopped: the unit
    // word goes after the whole integer part.
    const PtrVar digits_end = r.ptr_local(a.int_end);
    r.call(u.cardinal, num_start, digits_end);
    if (a.fine) {
      // The decimals from the separator, then the unit after them.
      r.call(u.point_digits, int_end, end);
      r.call(u.units, end, currency);
      u.amount_is_one.set(r, int16_t{0});
      return;
    }
    r.call(u.units, int_end, currency);
    units_said = true;
  }
  if (units_said) u.amount_is_one.set(r, int16_t{0});
  if (!has_cents || no_cents) return;
  const PtrVar cents_start = r.ptr_local(a.cents_start);
  if (span_is(r, u.inp, a.cents_start, a.end, u.cents_one)) u.amount_is_one.set(r, int16_t{1});
  r.call(u.pair, cents_start, end);
  r.call(u.subunits, end, currency);
  if (units_said)
    r.insert(u.cents_connector, int_end, cents_start);
  else
    // No units were said (R$ 0,50): the subunits alone, without the
    // zeros and the separator before them.
    r.erase(u.inp, num_start, cents_start);
  u.amount_is_one.set(r, int16_t{0});
}

// The unit word, in either number and in either case (R$ 5 Reais, US$ 5
// D�LARES), spelled from pos to the end of a word; *end after it.
bool written_unit(rvm::Rule& r, const AmountUses& u, const PtrVar& probe, uint32_t pos, int16_t currency,
                  uint32_t* end) {
  for (const bool one : {false, true}) {
    const UnitWord w = unit_word(r, u, currency, one);
    uint32_t e = 0;
    if (w.word == nullptr || pos == 0 || !spells_any_case(r, u.inp, pos, *w.word, &e)) continue;
    if (w.ending != nullptr && !spells_any_case(r, u.inp, e, *w.ending, &e)) continue;
    if (!word_ends(r, u, probe, e)) continue;
    *end = e;
    return true;
  }
  return false;
}

// A writer who puts the sign may name the currency as well (R$ 3 mil
// reais, US$ 5 dólares, R$ 2 milhões de reais). The reading already says
// the unit after the amount, so the written name after it is dropped and
// the currency is said once. "de" before it goes only where the reading
// said "de" itself (a million word's): R$ 5 de reais is left as written.
void drop_written_unit(rvm::Rule& r, const AmountUses& u, const PtrVar& probe, uint32_t at, int16_t currency) {
  uint32_t from = at;
  uint32_t said_de = 0;
  for (const bool one : {false, true}) {
    const UnitWord w = unit_word(r, u, currency, one);
    uint32_t p = at;
    if (w.word == nullptr) continue;
    if (w.ending != nullptr && !spells_before(r, u.inp, p, *w.ending, &p)) continue;
    if (!spells_before(r, u.inp, p, *w.word, &p)) continue;
    if (spells_before(r, u.inp, p, u.scale_connector)) said_de = 1;
    break;
  }
  if (said_de != 0) from = past_optional(r, u, at, u.scale_connector);
  uint32_t end = 0;
  if (!written_unit(r, u, probe, from, currency, &end)) return;
  const PtrVar drop_start = r.ptr_local(at), drop_end = r.ptr_local(end);
  r.erase(u.inp, drop_start, drop_end);
}

bool convert_por_monetary_exp(rvm::Rule& r, const AmountUses& u, PtrVar start, PtrVar end, ShortVar currency,
                              ShortVar) {
  const PtrVar probe = r.ptr_local();
  ShortAmount s;
  LongAmount l;
  bool scaled = short_amount(r, u, probe, start.get(), s);
  const bool plain = !scaled && long_amount(r, u, probe, start.get(), l);
  if (!scaled && !plain) scaled = fine_amount(r, u, probe, start.get(), s);
  if (!scaled && !plain) return false;
  u.number_kind.set(r, u.num_money.get(r));
  r.call(u.gender_of, currency);
  if (scaled)
    read_short(r, u, s, currency);
  else
    read_long(r, u, l, currency);
  end.set(r, scaled ? s.end : l.end);
  drop_written_unit(r, u, probe, end.get(), currency.get());
  // One sign before a range of amounts (R$ 1.500-2.000) names the
  // currency of both: the second is read in it and the hyphen between is
  // the range's "a", where the hyphen after the unit word went unsaid and
  // the second amount had no currency; so is one set apart by blanks (R$
  // 10 - 20), where it was named. A count of units after the spaced one
  // (R$ 8,99 - 1 un.) is what the price buys: no range, the hyphen a
  // pause, where it was named.
  uint32_t second = 0;
  const bool spaced = at_text(r, u, end.get(), u.range_hyphen_spaced, &second);
  if (spaced && is_digit_at(r, u, second) && count_of_units(r, u, second)) {
    const PtrVar hyphen_start = r.ptr_local(end.get()), hyphen_end = r.ptr_local(second);
    r.insert(u.list_pause, hyphen_start, hyphen_end);
  } else if ((spaced || at_text(r, u, end.get(), u.range_hyphen, &second)) && is_digit_at(r, u, second)) {
    const PtrVar second_start = r.ptr_local(second), second_end = r.ptr_local(second);
    const ShortVar spare = r.short_local(0);
    if (r.call(u.amount, second_start, second_end, currency, spare)) {
      const PtrVar hyphen_start = r.ptr_local(end.get());
      r.insert(u.range_word, hyphen_start, second_start);
      end.set(r, second_end.get());
    }
  }
  u.token_type.set(r, u.tok_number.get(r));
  u.gender.set(r, int16_t{0});
  return true;
}

}  // namespace money

LANGUAGE_MONEY_HOOKS("lang_portuguese", "por_monetary_exp", "convert_por_monetary_exp");
using money::add_por_currency_units;
using money::add_por_subunits;
using money::assign_gender_to_currency;
using money::convert_por_monetary_exp;
using money::por_monetary_exp;
RVM_SHARED_LOCALS(por_monetary_exp, 4);
RVM_SHARED(assign_gender_to_currency);
RVM_SHARED(add_por_currency_units);
RVM_SHARED(add_por_subunits);
RVM_SHARED_LOCALS(convert_por_monetary_exp, 28);

}  // namespace ptbr::amounts
