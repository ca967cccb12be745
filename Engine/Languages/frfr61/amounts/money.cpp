// French money amounts: digits with a currency mark after them (25 €,
// 12,50 €, 3 FF, 10 US$), or with a currency the caller already knows from
// letters before the amount (FF 25, USD 10). The amount is read, then the
// unit's name, then the sub-unit digits as a number ("douze euros
// cinquante"); a sub-unit amount alone takes the sub-unit's name
// ("cinquante centimes"). The typed marks and letters are not read again.
#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/money_hooks.h"
#include "Engine/Languages/frfr61/amounts/amounts.h"

namespace frfr61::amounts {
namespace money {

using rvm::PtrVar;
using rvm::ShortVar;
using Text = rvm::use::Text;

#define MONEY_CURRENCY_USES(X)                 \
  X(Short, currency_1, "currency_1")          \
  X(Short, currency_2, "currency_2")          \
  X(Short, currency_4, "currency_4")          \
  X(Short, currency_7, "currency_7")          \
  X(Short, variant_1, "cur_variant_1")        \
  X(Short, variant_6, "cur_variant_6")        \
  X(Short, variant_7, "cur_variant_7")

#define MONEY_UNITS_USES(X)                                       \
  MONEY_CURRENCY_USES(X)                                    \
  X(Short, singular, "money_singular")                      \
  X(Text, franc_national, "money.unit.franc_national")      \
  X(Text, franc_other, "money.unit.franc_other")            \
  X(Text, franc, "money.unit.franc")                        \
  X(Text, dollar, "money.unit.dollar")                      \
  X(Text, dollar_us, "money.unit.dollar_us")                \
  X(Text, dollar_us_one, "money.unit.dollar_us_one")        \
  X(Text, euro, "money.unit.euro")                          \
  X(Text, euro_one, "money.unit.euro_one")                  \
  X(Text, pound, "money.unit.pound")                        \
  X(Text, pound_one, "money.unit.pound_one")               \
  X(Text, franc_national_one, "money.unit.franc_national_one") \
  X(Text, franc_other_one, "money.unit.franc_other_one")    \
  X(Text, franc_one, "money.unit.franc_one")                \
  X(Text, dollar_one, "money.unit.dollar_one")
RVM_USES(UnitsUses, MONEY_UNITS_USES);

// The unit's name by currency and variant, in the singular after an
// amount of one: every unit has one (un franc, un dollar; un francs and
// un dollars were read).
bool add_fren_currency_units(rvm::Rule& r, const UnitsUses& u, PtrVar position, ShortVar currency,
                             ShortVar variant) {
  const int16_t c = currency.get(), v = variant.get();
  const bool one = u.singular.get(r) == 1;
  const Text* name = nullptr;
  if (c == u.currency_2.get(r))
    name = v == u.variant_6.get(r)   ? (one ? &u.franc_national_one : &u.franc_national)
           : v == u.variant_7.get(r) ? (one ? &u.franc_other_one : &u.franc_other)
                                     : (one ? &u.franc_one : &u.franc);
  else if (c == u.currency_1.get(r))
    name = v != u.variant_1.get(r) ? (one ? &u.dollar_one : &u.dollar) : one ? &u.dollar_us_one : &u.dollar_us;
  else if (c == u.currency_7.get(r))
    name = one ? &u.euro_one : &u.euro;
  else if (c == u.currency_4.get(r))
    name = one ? &u.pound_one : &u.pound;
  if (name != nullptr) r.insert_before(*name, position);
  return true;
}

#define MONEY_SUBUNITS_USES(X)                        \
  MONEY_CURRENCY_USES(X)                        \
  X(Short, singular, "money_singular")          \
  X(Text, centime, "money.subunit.centime")     \
  X(Text, cent, "money.subunit.cent")           \
  X(Text, centime_one, "money.subunit.centime_one") \
  X(Text, cent_one, "money.subunit.cent_one")
RVM_USES(SubunitsUses, MONEY_SUBUNITS_USES);

// The sub-unit's name, in the singular after a single one (un centime, un
// cent: un centimes was read), as the unit's name is.
bool add_fren_subunits(rvm::Rule& r, const SubunitsUses& u, PtrVar position, ShortVar currency) {
  const int16_t c = currency.get();
  const bool one = u.singular.get(r) == 1;
  if (c == u.currency_2.get(r) || c == u.currency_7.get(r))
    r.insert_before(one ? u.centime_one : u.centime, position);
  else if (c == u.currency_1.get(r))
    r.insert_before(one ? u.cent_one : u.cent, position);
  return true;
}

#define MONEY_AMOUNT_USES(X)                                        \
  MONEY_CURRENCY_USES(X)                                     \
  X(Stream, inp, "inp")                                      \
  X(Stream, word, "word")                                    \
  X(Set, seat_words, "money.seat_words")                     \
  X(Short, previous_kind, "prev_token_kind")                 \
  X(Set, letter_names, "tokens.letter_names")                \
  X(Short, spelled_kind, "tt_spelled")                       \
  X(Stream, char_count, "char_count")                        \
  X(Text, blank, "blank")                                    \
  X(Value, digit, "inp.character_type=digit")                \
  X(Ptr, sentinel, "input_sentinel")                         \
  X(Short, singular, "money_singular")                       \
  X(Short, token_type, "token_type")                         \
  X(Short, tt_number, "tt_number")                           \
  X(Short, num_reading, "num_reading")                       \
  X(Short, num_money, "num_money")                           \
  X(Text, separator_a, "money.separator_a")                  \
  X(Text, separator_a_nbsp, "money.separator_a_nbsp")        \
  X(Text, separator_b, "money.separator_b")                  \
  X(Text, group, "money.group_separator")                    \
  X(Text, decimal, "money.decimal_separator")                \
  X(Text, zero, "amounts.digit.0")                           \
  X(Text, one, "amounts.digit.1")                            \
  X(Text, double_zero, "amounts.digit.00")                   \
  X(Text, mark_franc, "money.mark.franc")                    \
  X(Text, franc_national_middle, "money.mark.franc_national_middle") \
  X(Text, franc_other_after, "money.mark.franc_other_after") \
  X(Text, mark_euro_code, "money.mark.euro_code")            \
  X(Text, mark_euro, "money.mark.euro")                      \
  X(Text, mark_dollar_us, "money.mark.dollar_us")            \
  X(Text, mark_dollar_code_end, "money.mark.dollar_code_end") \
  X(Text, mark_dollar, "money.mark.dollar")                  \
  X(Text, mark_pound, "money.mark.pound")                    \
  X(Text, one_word, "money.one")                             \
  X(Text, one_feminine, "money.one_feminine")                \
  X(Value, letter, "inp.character_type=letter")              \
  X(Text, one_u, "money.one_feminine.u")                     \
  X(Text, one_n, "money.one_feminine.n")                     \
  X(Text, one_e, "money.one_feminine.e")                     \
  X(Text, zero_word, "money.zero")                           \
  X(Text, minus_word, "money.minus")                         \
  X(Rule, end_of_word, "end_of_word")                        \
  X(Rule, non_letter, "mark_non_letter")                     \
  X(Rule, cardinal, "convert_digits")                        \
  X(Rule, pair, "convert_fren_double")                       \
  X(Rule, units, "add_fren_currency_units")                  \
  X(Rule, subunits, "add_fren_subunits")                     \
  X(Text, cent_us, "money.subunit.cent_us")                  \
  X(Text, cent_us_one, "money.subunit.cent_us_one")          \
  X(Text, of, "money.of")                                    \
  X(Text, of_elided, "money.of_elided")                      \
  X(Short, dialect, "dialect_id")                            \
  X(Short, canada, "dialect_canada")
RVM_USES(MoneyUses, MONEY_AMOUNT_USES);

// Where an amount's parts lie (0: the part is absent).
struct Amount {
  uint32_t minus_start = 0, minus_end = 0;  // separator B before the amount
  uint32_t integer_start = 0, integer_end = 0;
  uint32_t sub_start = 0, sub_end = 0;  // the two sub-unit digits
  uint32_t sub_mark_start = 0;          // a currency mark as the sub-unit separator
  uint32_t mark_start = 0, mark_end = 0;  // the mark after the amount
  uint32_t end = 0;                       // after the amount's last digits
  int16_t currency = 0, variant = 0;
};

constexpr int kMaxGroups = 64;
constexpr int kPlainDigits = 12;

// The integer part at x: one to three digits, then groups of three each
// after the same separator, or a plain run of digits. The ends it may
// stop at, shortest first, so that the caller can back off group by group.
int integer_ends(const InputChars& in, const MoneyUses& u, uint32_t x, uint32_t (&ends)[kMaxGroups]) {
  int n = 0;
  for (int lead = 1; lead <= 3 && n < kMaxGroups; ++lead) {
    const uint32_t y = after_digits(in, u.digit, x, lead);
    if (y == 0) break;
    if (lead < 3 && in.next_is(y, u.digit)) continue;
    if (in.next_is(y, u.digit)) {
      // A plain run of more than three digits (3500 €, 35000€) is the
      // integer whole, up to the twelve digits the number reader says as a
      // cardinal; one that begins with a zero is a code, not an amount. Cut
      // after three, no amount was found and the sign was read by its name.
      uint32_t probe = x;
      if (in.take(probe, u.zero)) break;
      for (int more = lead + 1; more <= kPlainDigits; ++more) {
        const uint32_t e = after_run(in, u.digit, x, more);
        if (e == 0) continue;
        ends[n++] = e;
        break;
      }
      break;
    }
    ends[n++] = y;
    const Text* separator = nullptr;
    for (uint32_t at = y; n < kMaxGroups;) {
      uint32_t s = at;
      if (separator == nullptr) {
        for (const Text* t : {&u.separator_a, &u.separator_a_nbsp, &u.group}) {
          uint32_t probe = at;
          if (in.take(probe, *t) && after_run(in, u.digit, probe, 3) != 0) {
            separator = t;
            break;
          }
        }
        if (separator == nullptr) break;
      }
      if (!in.take(s, *separator)) break;
      const uint32_t g = after_run(in, u.digit, s, 3);
      if (g == 0) break;
      ends[n++] = at = g;
    }
    break;
  }
  return n;
}

// The sub-unit part after the integer: a separator and exactly two digits.
bool sub_unit_part(const rvm::Rule& r, const MoneyUses& u, const InputChars& in, uint32_t x, Amount& a) {
  for (const Text* t : {&u.decimal, &u.group, &u.mark_franc, &u.mark_euro}) {
    uint32_t y = x;
    if (!in.take(y, *t)) continue;
    const uint32_t e = after_run(in, u.digit, y, 2);
    if (e == 0) continue;
    a.sub_start = y;
    a.sub_end = a.end = e;
    if (t == &u.mark_franc || t == &u.mark_euro) {
      a.sub_mark_start = x;
      a.currency = t == &u.mark_franc ? u.currency_2.get(r) : u.currency_7.get(r);
    }
    return true;
  }
  return false;
}

// The mark after the amount, in the order the readings are tried; each
// must end its word.
bool mark_after(rvm::Rule& r, const MoneyUses& u, const InputChars& in, const PtrVar& probe, Amount& a) {
  uint32_t x = a.end;
  in.take_run(x, {&u.separator_a, &u.separator_a_nbsp});
  struct Form {
    const Text* letters[3];
    int16_t currency, variant;  // variant -1: the caller's
  };
  const Form forms[] = {
      {{&u.mark_franc, &u.mark_franc, nullptr}, u.currency_2.get(r), u.variant_6.get(r)},
      {{&u.mark_franc, &u.franc_national_middle, &u.mark_franc}, u.currency_2.get(r), u.variant_6.get(r)},
      {{&u.mark_franc, &u.franc_other_after, nullptr}, u.currency_2.get(r), u.variant_7.get(r)},
      {{&u.mark_franc, nullptr, nullptr}, u.currency_2.get(r), -1},
      {{&u.mark_euro_code, nullptr, nullptr}, u.currency_7.get(r), -1},
      {{&u.mark_euro, nullptr, nullptr}, u.currency_7.get(r), -1},
      {{&u.mark_dollar_us, &u.mark_dollar_code_end, nullptr}, u.currency_1.get(r), u.variant_1.get(r)},
      {{&u.mark_dollar_us, &u.mark_dollar, nullptr}, u.currency_1.get(r), u.variant_1.get(r)},
      // The US dollar as French and Canadian typography write it after
      // the sign: "0,74 $ US", "5 $US" (the sign was read alone and US
      // spelled after it).
      {{&u.mark_dollar, &u.separator_a, &u.mark_dollar_us}, u.currency_1.get(r), u.variant_1.get(r)},
      {{&u.mark_dollar, &u.separator_a_nbsp, &u.mark_dollar_us}, u.currency_1.get(r), u.variant_1.get(r)},
      {{&u.mark_dollar, &u.mark_dollar_us, nullptr}, u.currency_1.get(r), u.variant_1.get(r)},
      {{&u.mark_dollar, nullptr, nullptr}, u.currency_1.get(r), -1},
      {{&u.mark_pound, nullptr, nullptr}, u.currency_4.get(r), -1},
  };
  for (const Form& f : forms) {
    uint32_t y = x;
    bool spelled = true;
    for (const Text* t : f.letters)
      if (spelled && t != nullptr) spelled = in.take(y, *t);
    if (!spelled) continue;
    probe.set(r, y);
    if (!r.call(u.end_of_word, probe)) continue;
    a.mark_start = x;
    a.mark_end = y;
    a.currency = f.currency;
    if (f.variant >= 0) a.variant = f.variant;
    return true;
  }
  return false;
}

// The lone F against a whole number after a seat's or a terminal's word
// is the seat's or the terminal's letter (siège 23F, place 14F, terminal
// 2F: francs were read), and so is it after a letter spelled against the
// number, a code's (CDG T2F: no price is written so; a sign's name spelled
// against it, Prix:10F, keeps the francs).
bool seat_letter(rvm::Rule& r, const MoneyUses& u, const InputChars& in, uint32_t start, const Amount& a) {
  uint32_t y = a.mark_start;
  if (a.mark_start != a.integer_end || a.sub_start != 0 || !in.take(y, u.mark_franc) || y != a.mark_end) return false;
  const PtrVar at = r.ptr_local(start);
  return lang_common::text::word_before_in(r, u, start, u.seat_words) ||
         (lang_common::text::against_spelled_capitals(r, u, at, u.letter) &&
          lang_common::text::word_before_in(r, u, start, u.letter_names));
}

// The whole amount at start with what follows it, trying the integer
// part's longer forms first.
bool match_amount(rvm::Rule& r, const MoneyUses& u, const InputChars& in, uint32_t start, const PtrVar& probe,
                  Amount& a) {
  const int16_t given = a.currency;
  // A sub-unit amount of the dollar: ".50".
  if (given != 0 && given == u.currency_1.get(r)) {
    uint32_t x = start;
    const uint32_t b = x;
    const bool minus = in.take(x, u.separator_b);
    if (in.take(x, u.group)) {
      const uint32_t e = after_run(in, u.digit, x, 2);
      probe.set(r, e);
      if (e != 0 && r.call(u.end_of_word, probe)) {
        if (minus) a.minus_start = b, a.minus_end = rvm::tok_right(in.after(b));
        a.sub_start = x;
        a.sub_end = a.end = e;
        return true;
      }
    }
  }
  uint32_t x = start;
  in.take_any(x, {&u.separator_a, &u.separator_a_nbsp});
  const uint32_t b = x;
  if (in.take(x, u.separator_b)) a.minus_start = b, a.minus_end = x;
  uint32_t ends[kMaxGroups];
  const Amount blank = a;
  for (int k = integer_ends(in, u, x, ends) - 1; k >= 0; --k) {
    a = blank;
    a.integer_start = x;
    a.integer_end = a.end = ends[k];
    if (!sub_unit_part(r, u, in, ends[k], a) && in.next_is(ends[k], u.digit)) continue;
    const bool sub_mark = a.sub_mark_start != 0;
    probe.set(r, a.end);
    if (given != 0) {
      if (sub_mark) return false;
      a.currency = given;
      if (r.call(u.end_of_word, probe)) return true;
      continue;
    }
    if (sub_mark) {
      if (r.call(u.end_of_word, probe)) return true;
      continue;
    }
    if (mark_after(r, u, in, probe, a)) return !seat_letter(r, u, in, start, a);
  }
  return false;
}

// The number's own un at its end (vingt et un, cent un) takes the
// feminine's e before a feminine unit; the un of its groups (vingt et un
// mille) does not.
void agree_feminine(rvm::Rule& r, const MoneyUses& u, const PtrVar& end) {
  const uint32_t n = r.token_before(end.get(), u.inp);
  const uint32_t u1 = n != 0 ? r.token_before(rvm::tok_left(n), u.inp) : 0;
  const uint32_t gap = u1 != 0 ? r.token_before(rvm::tok_left(u1), u.inp) : 0;
  if (n != 0 && u1 != 0 && r.token_named(u1, u.one_u) && r.token_named(n, u.one_n) &&
      (gap == 0 || !r.token_is(gap, u.letter)))
    r.insert_before(u.one_e, end);
}

// The integer part is a whole number of millions or more: its leading
// group, then at least two groups that are all zeros (1 000 000,
// 2.000.000.000, 1000000; not 1 500 000). The groups are counted by their
// digits, so that a plain run is judged as its grouped form is.
bool whole_millions(const rvm::Rule& r, const MoneyUses& u, const InputChars& in, const Amount& a) {
  uint32_t x = a.integer_start;
  int digits = 0, lead_digits = 0;
  for (int k = 0; k < kMaxGroups * 4 && x != a.integer_end; ++k) {
    const uint32_t c = in.after(x);
    if (c == 0) return false;
    if (in.is(c, u.digit)) {
      ++digits;
      if (!r.token_named(c, u.zero)) lead_digits = digits;
    }
    x = rvm::tok_right(c);
  }
  if (x != a.integer_end || digits < 7) return false;
  return lead_digits <= (digits - 1) % 3 + 1;
}

bool convert_fren_monetary_exp(rvm::Rule& r, const MoneyUses& u, PtrVar start, PtrVar end, ShortVar currency,
                               ShortVar variant) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  const PtrVar probe = r.ptr_local();
  Amount a;
  a.currency = currency.get();
  a.variant = variant.get();
  if (!match_amount(r, u, in, start.get(), probe, a)) return false;
  const PtrVar p1 = r.ptr_local(), p2 = r.ptr_local();
  auto span = [&](uint32_t from, uint32_t to) {
    p1.set(r, from);
    p2.set(r, to);
  };
  if (a.mark_start != 0) {
    span(a.mark_start, a.mark_end);
    r.call(u.non_letter, p1, p2);
  }
  if (a.sub_mark_start != 0) {
    span(a.sub_mark_start, a.sub_start);
    r.call(u.non_letter, p1, p2);
  }
  u.token_type.set(r, u.tt_number.get(r));
  u.num_reading.set(r, u.num_money.get(r));
  if (a.minus_start != 0) {
    span(a.minus_start, a.minus_end);
    r.insert(u.minus_word, p1, p2);
  }
  const ShortVar kind = r.short_local(a.currency), form = r.short_local(a.variant);
  bool unit_said = false;
  uint32_t d = a.sub_start;
  const bool zero_sub = a.sub_start != 0 && in.take(d, u.double_zero);
  if (a.integer_start != 0) {
    // The number reader groups thousands after a blank: a no-break space
    // between the amount's groups becomes one, so that the integer is read
    // as one number (25 000 €). Left, the reader stopped at it and the
    // groups after it were never said.
    for (uint32_t x = a.integer_start, y = x; x != 0 && x != a.integer_end; x = y) {
      if (in.take(y, u.separator_a_nbsp)) {
        span(x, y);
        r.insert(u.separator_a, p1, p2);
        y = p2.get();
      } else {
        const uint32_t c = in.after(x);
        if (c == 0) break;
        y = rvm::tok_right(c);
      }
    }
    span(a.integer_start, a.integer_end);
    uint32_t x = a.integer_start;
    const bool one = in.take(x, u.one) && x == a.integer_end;
    x = a.integer_start;
    while (x != a.integer_end && in.take(x, u.zero)) {
    }
    const bool zeros = x == a.integer_end;
    // The pound (la livre) is the one feminine unit: its amount agrees
    // with it (une livre sterling, vingt et une livres sterling).
    const bool feminine = kind.get() == u.currency_4.get(r);
    if (one) {
      r.insert(feminine ? u.one_feminine : u.one_word, p1, p2);
      u.singular.set(r, int16_t{1});
      unit_said = true;
    } else if (zeros) {
      if (a.sub_start == 0 || zero_sub) {
        r.insert(u.zero_word, p1, p2);
        unit_said = true;
      }
    } else {
      // A round million or milliard counts its unit through de (un million
      // d'euros, deux milliards de dollars: un million euros was read);
      // the digits are judged before they are read.
      const bool millions = whole_millions(r, u, in, a);
      r.call(u.cardinal, p1, p2);
      if (feminine) agree_feminine(r, u, p2);
      if (millions) r.insert_before(kind.get() == u.currency_7.get(r) ? u.of_elided : u.of, p2);
      unit_said = true;
    }
    if (unit_said) {
      r.call(u.units, p2, kind, form);
      u.singular.set(r, int16_t{0});
    }
  }
  if (a.sub_start != 0) {
    span(a.sub_start, a.sub_end);
    if (unit_said) {
      if (!zero_sub) r.call(u.pair, p1, p2);
    } else {
      // A single cent (0,01 €) is counted once.
      uint32_t y = a.sub_start;
      const bool one_sub = in.take(y, u.zero) && in.take(y, u.one) && y == a.sub_end;
      if (zero_sub) r.insert(u.zero_word, p1, p2);
      else r.call(u.pair, p1, p2);
      // The Canadian cenne is feminine (une cenne, vingt et une cennes).
      if (!zero_sub && kind.get() == u.currency_1.get(r) && u.dialect.get(r) == u.canada.get(r))
        agree_feminine(r, u, p2);
      if (one_sub) u.singular.set(r, int16_t{1});
      r.call(u.subunits, p2, kind);
      // The US dollar's cents alone keep its nationality, which its unit
      // name carries when one is said (soixante-quatorze cents américains;
      // without it 0,74 $ US and 0,74 $ read alike).
      if (kind.get() == u.currency_1.get(r) && form.get() == u.variant_1.get(r))
        r.insert_before(one_sub ? u.cent_us_one : u.cent_us, p2);
      u.singular.set(r, int16_t{0});
    }
  }
  end.set(r, a.mark_end != 0 ? a.mark_end : a.end);
  return true;
}

#define MONEY_LETTERS_USES(X)                                        \
  MONEY_CURRENCY_USES(X)                                       \
  X(Stream, inp, "inp")                                        \
  X(Value, letter, "inp.character_type=letter")                \
  X(Value, digit, "inp.character_type=digit")                  \
  X(Ptr, sentinel, "input_sentinel")                           \
  X(Text, franc, "money.mark.franc")                           \
  X(Text, franc_other, "money.mark.franc_other_after")         \
  X(Text, dollar, "money.mark.dollar_us")                      \
  X(Text, dollar_code, "money.mark.dollar_code_end")           \
  X(Text, dollar_sign, "money.mark.dollar")                    \
  X(Text, euro, "money.mark.euro_code")                        \
  X(Text, word_goes_on, "money.letters_go_on")                 \
  X(Stream, word, "word")                                      \
  X(Set, code_words, "money.code_words")                       \
  X(Rule, money, "convert_fren_monetary_exp")                  \
  X(Rule, non_letter, "mark_non_letter")
RVM_USES(LettersUses, MONEY_LETTERS_USES);

// A currency in letters before the amount: FF 25, FB 25, F 25, USD 10,
// US$ 10, EUR 25. The letters are no word of their own once the amount
// is read. After a code's word they are the code's letters (Code FB 123
// 4567: francs belges was read about the digits).
bool fren_monetary_exp(rvm::Rule& r, const LettersUses& u, PtrVar start, PtrVar end) {
  if (lang_common::text::word_before_in(r, u, start.get(), u.code_words)) return false;
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  int16_t kind = 0, qualifier = 0;
  uint32_t x = start.get();
  if (in.take(x, u.franc)) {
    kind = u.currency_2.get(r);
    if (in.take(x, u.franc)) qualifier = u.variant_6.get(r);
    else if (in.take(x, u.franc_other)) qualifier = u.variant_7.get(r);
  } else {
    uint32_t y = x;
    if (in.take(y, u.dollar) && in.take_any(y, {&u.dollar_code, &u.dollar_sign})) {
      kind = u.currency_1.get(r);
      qualifier = u.variant_1.get(r);
      x = y;
    } else if (in.take(x, u.euro)) {
      kind = u.currency_7.get(r);
    } else {
      return false;
    }
  }
  uint32_t y = x;
  if (in.next_is(x, u.letter) || in.take(y, u.word_goes_on)) return false;
  // The franc's one letter written against its digits names a key, a
  // flat's size or a grid's square (Alt+F4, un F2, la case F5), never an
  // amount: those were read quatre francs, deux francs.
  if (kind == u.currency_2.get(r) && qualifier == 0 && in.next_is(x, u.digit)) return false;
  const PtrVar amount = r.ptr_local(x), amount_end = r.ptr_local(end.get());
  const ShortVar k = r.short_local(kind), q = r.short_local(qualifier);
  if (!r.call(u.money, amount, amount_end, k, q)) return false;
  r.call(u.non_letter, start, amount);
  start.set(r, amount.get());
  end.set(r, amount_end.get());
  return true;
}

}  // namespace money

using money::add_fren_currency_units;
using money::add_fren_subunits;
using money::convert_fren_monetary_exp;
using money::fren_monetary_exp;

RVM_SHARED(add_fren_currency_units);
RVM_SHARED(add_fren_subunits);
RVM_SHARED_LOCALS(convert_fren_monetary_exp, 16);
RVM_SHARED_LOCALS(fren_monetary_exp, 12);
LANGUAGE_MONEY_HOOKS("lang_french", "fren_monetary_exp", "convert_fren_monetary_exp");

}  // namespace frfr61::amounts
