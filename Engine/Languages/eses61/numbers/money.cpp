// Money. An amount of digits, with an optional sign, thousands groups and
// two digits of cents, and its currency: given by the caller (a sign
// before the amount, a code in letters) or by a symbol after it. The
// amount is read with the unit's word after the integer part and the
// subunit's after the cents, in the currency's gender; one reads un (una
// for a feminine currency) with a singular unit.
#include "Engine/Languages/eses61/numbers/money.h"

#include <vector>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/eses61/frame/hooks.h"
#include "Engine/Languages/eses61/numbers/plural.h"
#include "Engine/Languages/eses61/numbers/readers.h"

namespace eses61::numbers {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using Text = rvm::use::Text;

#define CURRENCY_USES(X)                  \
  X(Short, dollar, "currency_dollar")     \
  X(Short, pound, "currency_pound")       \
  X(Short, peseta, "currency_peseta")     \
  X(Short, euro, "currency_euro")         \
  X(Short, peso, "currency_peso")

#define GENDER_USES(X)                \
  CURRENCY_USES(X)                    \
  X(Short, num_gender, "num_gender")  \
  X(Short, masc, "gn_masc")           \
  X(Short, fem, "gn_fem")
RVM_USES(GenderUses, GENDER_USES);

// The pound and the peseta are feminine; the others masculine, so that
// their hundreds read doscientos and their one un.
bool assign_gender_to_currency(rvm::Rule& r, const GenderUses& u, ShortVar currency) {
  const int16_t c = currency.get(r);
  u.num_gender.set(r, c == u.peseta.get(r) || c == u.pound.get(r) ? u.fem.get(r) : u.masc.get(r));
  return true;
}

// The units' and subunits' words, which the reading asks for before it
// changes anything: a currency without a subunit cannot read cents.
#define SUBUNIT_USES(X)                    \
  X(Text, dollar_word, "money.dollar")     \
  X(Text, pound_word, "money.pound")       \
  X(Text, peseta_word, "money.peseta")     \
  X(Text, euro_word, "money.euro")         \
  X(Text, peso_word, "money.peso")         \
  X(Text, cent_word, "money.cent")         \
  X(Text, centavo_word, "money.centavo")

template <class U>
const Text* unit_word(const rvm::Rule& r, const U& u, int16_t c) {
  if (c == u.peso.get(r)) return &u.peso_word;
  if (c == u.euro.get(r)) return &u.euro_word;
  if (c == u.dollar.get(r)) return &u.dollar_word;
  if (c == u.peseta.get(r)) return &u.peseta_word;
  if (c == u.pound.get(r)) return &u.pound_word;
  return nullptr;
}

template <class U>
const Text* subunit_word(const rvm::Rule& r, const U& u, int16_t c) {
  if (c == u.euro.get(r)) return &u.cent_word;
  if (c == u.dollar.get(r) || c == u.peso.get(r)) return &u.centavo_word;
  return nullptr;
}

#define UNITS_USES(X)                               \
  CURRENCY_USES(X)                                  \
  SUBUNIT_USES(X)                                   \
  X(Stream, inp, "inp")                             \
  X(Value, letter, "inp.character_type=letter")     \
  X(Short, num_is_one, "num_is_one")                \
  X(Short, last_count, "last_digit_count")          \
  X(Text, million_stem, "money.million_stem")       \
  X(Text, million_one, "money.million_one")         \
  X(Text, million_many, "money.million_many")       \
  X(Text, million_link, "money.million_link")       \
  X(Text, dollar_plural, "money.dollar_plural")     \
  X(Text, plural, "money.plural")
RVM_USES(UnitsUses, UNITS_USES);

bool add_span_currency_units(rvm::Rule& r, const UnitsUses& u, PtrVar x, ShortVar currency) {
  const int16_t c = currency.get(r);
  const Text* word = unit_word(r, u, c);
  if (word == nullptr) return false;
  // un millón de euros, dos millones de euros
  if (u.last_count.get(r) >= 7 &&
      after_million_word(r, u.inp, u.letter, x.get(), u.million_stem, u.million_one, u.million_many))
    r.insert_before(u.million_link, x);
  r.insert_before(*word, x);
  if (u.num_is_one.get(r) == 0) r.insert_before(c == u.dollar.get(r) ? u.dollar_plural : u.plural, x);
  return true;
}

bool add_span_subunits(rvm::Rule& r, const UnitsUses& u, PtrVar x, ShortVar currency) {
  const Text* word = subunit_word(r, u, currency.get(r));
  if (word == nullptr) return false;
  r.insert_before(*word, x);
  if (u.num_is_one.get(r) == 0) r.insert_before(u.plural, x);
  return true;
}

#define MONEY_USES(X)                                   \
  CURRENCY_USES(X)                                      \
  X(Text, peso_code, "money.code_peso")                 \
  X(Text, euro_code, "money.code_euro")                 \
  X(Text, dollar_code, "money.code_dollar")             \
  X(Text, peso_national_code, "money.code_peso_national") \
  X(Text, peso_national_dotted, "money.code_peso_national_dotted") \
  X(Text, period, "punct.period")                       \
  X(Text, blank, "blank")                               \
  X(Value, lower, "inp.letcase=lower")                  \
  X(Short, dollar_sign, "dollar_sign_kind")             \
  SUBUNIT_USES(X)                                       \
  X(Stream, inp, "inp")                                 \
  X(Stream, word, "word")                               \
  X(Value, digit, "inp.character_type=digit")           \
  X(Value, letter, "inp.character_type=letter")         \
  X(Set, score_words, "money.score_words")              \
  X(Texts, score_stops, "money.score_stop_period money.score_stop_exclamation money.score_stop_question") \
  X(Short, num_type, "num_type")                        \
  X(Short, num_gender, "num_gender")                    \
  X(Short, num_is_one, "num_is_one")                    \
  X(Short, prev_token_type, "prev_token_type")          \
  X(Short, fem, "gn_fem")                               \
  X(Short, masc, "gn_masc")                             \
  X(Texts, digits, "numbers.digit0..numbers.digit9")    \
  X(Text, decimal, "numbers.decimal_separator")         \
  X(Text, other_decimal, "numbers.other_decimal_separator") \
  X(Text, group, "numbers.group_separator")             \
  X(Text, sign_blank, "numbers.decimal_sign_blank")     \
  X(Texts, decimal_signs, "numbers.decimal_sign.1 numbers.decimal_sign.2 numbers.decimal_sign.3 " \
                          "numbers.decimal_sign.4") \
  X(Text, filler, "money.filler")                       \
  X(Text, sign, "money.sign")                           \
  X(Text, sign_word, "money.sign_word")                 \
  X(Text, prefix_left, "money.prefix_left")             \
  X(Text, prefix_right, "money.prefix_right")           \
  X(Text, prefix_more, "money.prefix_more")             \
  X(Text, euro_symbol, "money.euro_symbol")             \
  X(Text, euro_letters, "money.euro_letters")           \
  X(Text, peso_letters, "money.peso_letters")           \
  X(Text, peseta_symbol, "money.peseta_symbol")         \
  X(Text, dollar_symbol, "money.dollar_symbol")         \
  X(Text, code, "money.code")                           \
  X(Texts, code_last, "money.code_last money.code_last_sign") \
  X(Text, one_word, "money.one")                        \
  X(Text, feminine, "money.feminine")                   \
  X(Text, zero_word, "money.zero")                      \
  X(Text, one_cent, "money.one_cent")                   \
  X(Text, no_cents, "money.no_cents")                   \
  X(Text, zero_cents, "money.zero_cents")               \
  X(Text, connective, "money.connective")               \
  X(Text, million_link, "money.million_link")           \
  X(Text, dollar_plural, "money.dollar_plural")         \
  X(Text, plural, "money.plural")                       \
  X(Text, thousand, "numbers.thousand")                 \
  X(Texts, scale, "numbers.million numbers.millions")   \
  X(Rule, end_of_word, "end_of_word")                   \
  X(Rule, digits_reader, "convert_digits")              \
  X(Rule, point_digits, "add_span_point_digits")        \
  X(Rule, two, "convert_span_double")                   \
  X(Rule, space, "insert_space")                        \
  X(Rule, gender, "assign_gender_to_currency")          \
  X(Rule, units, "add_span_currency_units")             \
  X(Rule, subunits, "add_span_subunits")                \
  X(Rule, trailing_period, "process_trailing_period")
RVM_USES(MoneyUses, MONEY_USES);

// The mark after n digits from at, or 0.
uint32_t past_digits(const rvm::Rule& r, const MoneyUses& u, uint32_t at, int n) {
  for (int k = 0; k < n && at != 0; ++k) {
    const uint32_t t = r.next_token(at, u.inp);
    if (t == 0 || !r.token_is(t, u.digit)) return 0;
    at = rvm::tok_right(t);
  }
  return at;
}

bool digit_at(const rvm::Rule& r, const MoneyUses& u, uint32_t at) {
  const uint32_t t = r.next_token(at, u.inp);
  return t != 0 && r.token_is(t, u.digit);
}

// The token's shape, once the integer part's end is chosen.
struct MoneyShape {
  uint32_t amount_end = 0, cents = 0, end = 0, code_end = 0;
  int16_t currency = 0;
};

bool rest_of_shape(rvm::Rule& r, const MoneyUses& u, MoneyShape& s, int16_t currency, const PtrVar& at) {
  s.cents = 0;
  s.end = s.amount_end;
  for (const Text* sep : {&u.decimal, &u.group}) {
    const uint32_t c = past_text(r, u.inp, s.amount_end, *sep);
    const uint32_t e = c == 0 ? 0 : past_digits(r, u, c, 2);
    if (e != 0 && !digit_at(r, u, e)) {
      s.cents = c;
      s.end = e;
      break;
    }
  }
  s.currency = currency;
  s.code_end = 0;
  if (currency == 0) {
    uint32_t at = s.end;
    for (uint32_t f; (f = past_text(r, u.inp, at, u.filler)) != 0;) at = f;
    if (const uint32_t e = past_text(r, u.inp, at, u.euro_symbol); e != 0) {
      s.currency = u.euro.get(r);
      s.code_end = e;
    } else if (const uint32_t l = past_text(r, u.inp, at, u.euro_letters); l != 0) {
      // The euro's and the peso's codes after the amount, as a bank's
      // statement or a ticket writes them (-34,99 EUR, 150 MXN): the
      // currency, its cents said as the sign's are (it was coma noventa
      // y nueve euros).
      s.currency = u.euro.get(r);
      s.code_end = l;
    } else if (const uint32_t m = past_text(r, u.inp, at, u.peso_letters); m != 0) {
      s.currency = u.peso.get(r);
      s.code_end = m;
    } else if (const uint32_t p = past_text(r, u.inp, at, u.peseta_symbol); p != 0) {
      // Its period is judged with the words after it by the abbreviation
      // (500 pts. más IVA was cut there), which reads pesetas too.
      if (r.token_named(r.next_token(p, u.inp), u.score_stops[0]) || league_points(r, u, at, p)) return false;
      s.currency = u.peseta.get(r);
      s.code_end = p;
    } else if (const uint32_t d = past_text(r, u.inp, at, u.dollar_symbol); d != 0) {
      // The $ sign after the amount, as Spanish writes it (3,50 $): the
      // currency it stands for.
      s.currency = u.dollar_sign.get(r);
      s.code_end = d;
    } else if (const uint32_t c = past_text(r, u.inp, at, u.code); c != 0) {
      // The dollar's code after the amount (10 USD, 10 US$): the dollar, as
      // before it; its $ is no local $ (10 US$ was read us pesos in Mexico).
      for (const Text& t : u.code_last)
        if (s.code_end == 0) s.code_end = past_text(r, u.inp, c, t);
      if (s.code_end == 0) return false;
      s.currency = u.dollar.get(r);
    } else {
      return false;
    }
  }
  at.set(r, s.code_end != 0 ? s.code_end : s.end);
  return r.call(u.end_of_word, at);
}

// A scale word written after the amount ($2 millones, $1.5 millones, $3 mil
// millones): the amount counts millions, so the unit follows the scale word
// (dos millones de pesos), not the digits; when the text names the currency
// itself after it ($2 millones de pesos) the sign is not said at all. The
// scale word's end, or 0; the decimals before it, which the numbers read
// after the amount, are skipped.
struct Scale {
  uint32_t end = 0;
  bool decimals = false, named = false;
};

Scale scale_after(rvm::Rule& r, const MoneyUses& u, uint32_t at) {
  Scale s;
  // Either decimal separator, as the decimals' reader takes them ($1.5
  // millones in Spain, €1,5 millones in Mexico read un dólar punto cinco
  // millones, un euro cinco millones).
  for (const Text* sep : {&u.decimal, &u.other_decimal}) {
    const uint32_t d = past_text(r, u.inp, at, *sep);
    if (d == 0 || !digit_at(r, u, d)) continue;
    at = d;
    while (digit_at(r, u, at)) at = rvm::tok_right(r.next_token(at, u.inp));
    s.decimals = true;
    break;
  }
  at = past_text(r, u.inp, at, u.filler);
  if (at == 0) return {};
  if (const uint32_t m = past_text(r, u.inp, at, u.thousand); m != 0)
    if (const uint32_t g = past_text(r, u.inp, m, u.filler); g != 0) at = g;
  for (const Text& word : u.scale) {
    const uint32_t e = past_text(r, u.inp, at, word);
    if (e == 0) continue;
    const PtrVar end = r.ptr_local(e);
    if (!r.call(u.end_of_word, end)) continue;
    // The link (its gap first) and a word after it.
    const uint32_t link = past_text(r, u.inp, e, u.million_link);
    s.named = link != 0 && past_text(r, u.inp, link, u.filler) != 0;
    s.end = e;
    return s;
  }
  return {};
}

bool all_digits(const rvm::Rule& r, const MoneyUses& u, uint32_t from, uint32_t to, int value) {
  bool any = false;
  for (uint32_t t = r.next_token(from, u.inp); t != 0 && from != to && !r.only_marks_between(from, to, u.inp);
       t = r.next_token(from, u.inp)) {
    if (r.token_is(t, u.digit)) {
      if (digit_value(r, u.digits, t) != value) return false;
      any = true;
    }
    from = rvm::tok_right(t);
  }
  return any;
}

// The peso's code after the position: MXN, or the MN of its moneda
// nacional ($450.00 MN, $450.00 M.N.); the position after it, else 0.
uint32_t past_peso_code(rvm::Rule& r, const MoneyUses& u, uint32_t at) {
  for (const Text* code : {&u.peso_code, &u.peso_national_code, &u.peso_national_dotted})
    if (const uint32_t end = past_text(r, u.inp, at, *code); end != 0) return end;
  return 0;
}

// A writer who puts the sign may name the currency as well ($5 pesos,
// $17.25 pesos, $1,000,000 de pesos): the reading says the unit already,
// so the unit word written after the amount goes, and the de before it
// where the reading said de itself (it was cinco pesos pesos). Another
// currency's name, or the word a blank further on, stays.
void drop_written_unit(rvm::Rule& r, const MoneyUses& u, const PtrVar& end, int16_t currency) {
  const Text* word = unit_word(r, u, currency);
  if (word == nullptr) return;
  // So does the currency's code ($100 MXN, $450.00 MN: cien pesos).
  const Text* code = currency == u.euro.get(r)     ? &u.euro_code
                     : currency == u.dollar.get(r) ? &u.dollar_code
                                                   : nullptr;
  const uint32_t after = currency == u.peso.get(r) ? past_peso_code(r, u, end.get())
                         : code == nullptr         ? 0
                                                   : past_text(r, u.inp, end.get(), *code);
  if (after != 0) {
    const PtrVar at = r.ptr_local(after);
    if (r.call(u.end_of_word, at)) {
      const PtrVar drop_start = r.ptr_local(end.get());
      // The last point of M.N. ends no sentence before a small letter
      // ($1,250.00 M.N. en efectivo), where the reading was cut there.
      const bool dotted = past_text(r, u.inp, end.get(), u.peso_national_dotted) == after;
      const PtrVar past = r.ptr_local(after);
      const uint32_t point_end = dotted ? ::lang_common::text::past_period_and_blanks(r, u, past) : 0;
      const uint32_t next = point_end == 0 ? 0 : r.next_token(past.get(), u.inp);
      if (next != 0 && r.token_is(next, u.letter) && r.token_is(next, u.lower)) at.set(r, point_end);
      r.erase(u.inp, drop_start, at);
      return;
    }
  }
  const Text& plural = currency == u.dollar.get(r) ? u.dollar_plural : u.plural;
  uint32_t from = end.get();
  uint32_t said = ends_with(r, u.inp, 0, from, plural);
  said = ends_with(r, u.inp, 0, said != 0 ? said : from, *word);
  if (said != 0 && ends_with(r, u.inp, 0, said, u.million_link) != 0)
    if (const uint32_t link = past_text(r, u.inp, from, u.million_link); link != 0) from = link;
  const uint32_t singular = past_text(r, u.inp, from, *word);
  if (singular == 0) return;
  const uint32_t many = past_text(r, u.inp, singular, plural);
  for (const uint32_t e : {many, singular}) {
    if (e == 0) continue;
    const PtrVar at = r.ptr_local(e);
    if (!r.call(u.end_of_word, at)) continue;
    const PtrVar drop_start = r.ptr_local(end.get()), drop_end = r.ptr_local(e);
    r.erase(u.inp, drop_start, drop_end);
    return;
  }
}

bool convert_span_monetary_exp(rvm::Rule& r, const MoneyUses& u, PtrVar a, PtrVar b, ShortVar currency,
                               ShortVar cents_flag) {
  int16_t cur = currency.get(r);
  uint32_t start = a.get(), prefix = 0;
  // A letter form of the dollar around the amount's start ($US 5: the
  // reading starts after the $ sign).
  if (const uint32_t left = r.token_before(start, u.inp); left != 0 && r.token_named(left, u.prefix_left)) {
    if (uint32_t e = past_text(r, u.inp, start, u.prefix_right); e != 0) {
      if (const uint32_t more = past_text(r, u.inp, e, u.prefix_more); more != 0) e = more;
      prefix = rvm::tok_left(left);
      start = e;
      cur = u.dollar.get(r);
    }
  }
  if (const uint32_t f = past_text(r, u.inp, start, u.filler); f != 0) start = f;
  uint32_t amount = start;
  const uint32_t signed_at = past_text(r, u.inp, start, u.sign);
  if (signed_at != 0) amount = signed_at;
  // The integer part's possible ends, the longest first.
  std::vector<uint32_t> ends;
  uint32_t at = amount;
  while (digit_at(r, u, at)) at = rvm::tok_right(r.next_token(at, u.inp));
  if (at == amount) return false;
  ends.push_back(at);
  // A zero alone leads no thousands (0.500 is no amount of groups): the
  // digits after its separator are decimals, which the numbers read.
  const uint32_t lead = r.next_token(amount, u.inp);
  const bool lone_zero = rvm::tok_right(lead) == at && digit_value(r, u.digits, lead) == 0;
  // The decimal separator before exactly three digits parts thousands too
  // while no group separator came before it, as the number reader counts
  // them (Mexico's $1.500 is mil quinientos pesos, Spain's $1,000 mil
  // dólares; they were un peso punto quinientos, un dólar coma cero cero
  // cero). Mixed with a group separator after it the number is left alone,
  // unless that separator opens the cents, as the other way writes them
  // ($1,250.50 in Spain, $1.250,50 in Mexico: mil doscientos cincuenta con
  // cincuenta centavos, which read un dólar coma doscientos cincuenta coma
  // cincuenta).
  const auto past_blank = [&](uint32_t from) {
    const uint32_t blank = past_text(r, u.inp, from, u.sign_blank);
    return blank != 0 ? blank : from;
  };
  const auto decimal_sign_at = [&](uint32_t from) {
    for (const Text& sign : u.decimal_signs)
      if (past_text(r, u.inp, from, sign) != 0) return true;
    return false;
  };
  bool group_seen = false;
  for (int guard = 0; guard < 64 && !lone_zero; ++guard) {
    uint32_t g = past_text(r, u.inp, at, u.group);
    const bool grouped = g != 0;
    if (g == 0) g = past_text(r, u.inp, at, u.filler);
    const bool other_way = g == 0 && !group_seen && (g = past_text(r, u.inp, at, u.decimal)) != 0;
    const uint32_t e = g == 0 ? 0 : past_digits(r, u, g, 3);
    if (e == 0 || digit_at(r, u, e)) break;
    // Before a sign after the amount that keeps three decimals decimals,
    // the euro's in Spain, against it or a blank away, the first separator
    // begins the decimals, as the number reader keeps them (1,659 €/l: a
    // price per litre, which read mil seiscientos).
    if (other_way && ends.size() == 1 && decimal_sign_at(past_blank(e))) break;
    if (other_way) {
      const uint32_t next_group = past_text(r, u.inp, e, u.group);
      const uint32_t cents_end = next_group == 0 ? 0 : past_digits(r, u, next_group, 2);
      const bool cents = cents_end != 0 && !digit_at(r, u, cents_end);
      if (next_group != 0 && digit_at(r, u, next_group) && !cents) break;
    }
    group_seen = group_seen || grouped;
    ends.push_back(at = e);
  }
  MoneyShape s;
  bool found = false;
  const PtrVar word_end = r.ptr_local();
  for (auto k = ends.size(); k > 0 && !found; --k) {
    s.amount_end = ends[k - 1];
    found = rest_of_shape(r, u, s, cur, word_end);
  }
  if (!found) return false;
  // The dollar's code after an amount whose $ the peso's sign was taken
  // for names the dollar ($5 USD in Mexico: cinco dólares, not cinco pesos
  // dólares), and is then said once as any currency's code is; so does the
  // peso's after a $ read as the dollar's ($12,500.00 MXN in Spain: pesos,
  // where dólares con cero centavos pesos was said; $450.00 MN, where
  // millas náuticas was said).
  const uint32_t code_end = s.currency == u.peso.get(r)     ? past_text(r, u.inp, s.end, u.dollar_code)
                            : s.currency == u.dollar.get(r) ? past_peso_code(r, u, s.end)
                                                            : 0;
  if (code_end != 0) {
    const PtrVar at = r.ptr_local(code_end);
    if (r.call(u.end_of_word, at)) s.currency = s.currency == u.peso.get(r) ? u.dollar.get(r) : u.peso.get(r);
  }

  const PtrVar end = r.ptr_local(s.end);
  const bool cents_said = s.cents != 0 && !(cents_flag.get(r) == 1 && all_digits(r, u, s.cents, s.end, 0));
  if (unit_word(r, u, s.currency) == nullptr || (cents_said && subunit_word(r, u, s.currency) == nullptr)) return false;
  const bool read = r.test([&] {
    const PtrVar amount_start = r.ptr_local(amount), amount_end = r.ptr_local(s.amount_end);
    const PtrVar cents = r.ptr_local(s.cents);
    const ShortVar kind = r.short_local(s.currency);
    // The currency's own characters are said by its words: the symbol
    // after the amount and the letter form before it go.
    if (s.code_end != 0) {
      const PtrVar code_end = r.ptr_local(s.code_end);
      r.erase(u.inp, end, code_end);
    }
    if (prefix != 0) {
      const PtrVar p = r.ptr_local(prefix), q = r.ptr_local(start);
      r.erase(u.inp, p, q);
    }
    u.prev_token_type.set(r, kNumberToken);
    u.num_type.set(r, kMoney);
    r.call(u.gender, kind);
    if (signed_at != 0) {
      const PtrVar sign_start = r.ptr_local(start);
      r.insert(u.sign_word, sign_start, amount_start);
    }
    const bool no_cents = s.cents == 0 || all_digits(r, u, cents.get(), end.get(), 0);
    const uint32_t first = r.next_token(amount_start.get(), u.inp);
    // Two decimals before a scale word are no cents ($1,25 millones de
    // pesos read un peso con veinticinco centavos millones de pesos).
    const Scale scale = s.code_end == 0 ? scale_after(r, u, s.cents != 0 ? amount_end.get() : end.get()) : Scale{};
    bool integer_said = true;
    if (scale.end != 0) {
      // The digits count the scale word, which is masculine (doscientos
      // millones de libras); before decimals the one is said whole (uno
      // punto cinco millones). The unit after it is plural.
      u.num_gender.set(r, u.masc.get(r));
      if (scale.decimals) u.num_type.set(r, kDecimal);
      r.call(u.digits_reader, amount_start, amount_end);
      // The decimals are read here, with the separator's word: after the
      // amount a separator that is no decimal one of the text's numbers
      // (Mexico's comma) was read as nothing (uno cinco millones).
      if (scale.decimals) {
        const PtrVar decimals_end = r.ptr_local();
        r.call(u.point_digits, amount_end, decimals_end);
      }
      u.num_type.set(r, kMoney);
      if (!scale.named) {
        const PtrVar unit_at = r.ptr_local(scale.end);
        r.insert_before(u.million_link, unit_at);
        r.insert_before(*unit_word(r, u, s.currency), unit_at);
        r.insert_before(s.currency == u.dollar.get(r) ? u.dollar_plural : u.plural, unit_at);
      }
      u.num_is_one.set(r, int16_t{0});
      return true;
    }
    if (digit_value(r, u.digits, first) == 1 && rvm::tok_right(first) == amount_end.get()) {
      u.num_is_one.set(r, int16_t{1});
      r.insert(u.one_word, amount_start, amount_end);
      if (u.num_gender.get(r) == u.fem.get(r)) r.insert_before(u.feminine, amount_end);
    } else if (all_digits(r, u, amount_start.get(), amount_end.get(), 0)) {
      if (no_cents) r.insert(u.zero_word, amount_start, amount_end);
      else integer_said = false;
    } else {
      r.call(u.digits_reader, amount_start, amount_end);
    }
    if (integer_said && !r.call(u.units, amount_end, kind)) return false;
    u.num_is_one.set(r, int16_t{0});
    if (s.cents != 0) {
      const PtrVar sep_start = r.ptr_local(amount_end.get());
      if (cents_flag.get(r) == 1 && no_cents) {
        // Cents of none are not said: they go with their separator.
        r.erase(u.inp, sep_start, end);
      } else {
        // The separator is said as the connective (con), or not at all when
        // no integer part is said; it goes before the cents are read, so that
        // their word gap follows the connective.
        if (integer_said) r.insert(u.connective, sep_start, cents);
        if (spells(r, u.inp, cents.get(), end.get(), u.one_cent)) {
          u.num_is_one.set(r, int16_t{1});
          r.insert(u.one_word, cents, end);
          r.call(u.space, cents);
        } else if (no_cents) {
          r.insert(u.zero_cents, cents, end);
          r.call(u.space, cents);
        } else {
          r.call(u.two, cents, end);
        }
        if (!r.call(u.subunits, end, kind)) return false;
        u.num_is_one.set(r, int16_t{0});
        // Without an integer part the cents open the reading: the zeros, the
        // separator and the word gap before the cents go.
        if (!integer_said) {
          uint32_t lead = r.next_token(amount_start.get(), u.inp);
          while (lead != 0 && !r.token_is(lead, u.letter)) lead = r.next_token(rvm::tok_right(lead), u.inp);
          if (lead != 0) {
            const PtrVar words = r.ptr_local(rvm::tok_left(lead));
            r.erase(u.inp, amount_start, words);
          }
        }
      }
    }
    if (s.code_end != 0 && s.currency == u.peseta.get(r)) r.call(u.trailing_period, amount_start, end);
    drop_written_unit(r, u, end, s.currency);
    return true;
  });
  if (!read) return false;
  return b.set(r, end.get());
}

#define CONVERT_HOOK_USES(X)         \
  X(Short, lang, "cur_lang")         \
  X(Short, spanish, "span_lang")     \
  X(Rule, callee, "convert_span_monetary_exp")
RVM_USES(ConvertHookUses, CONVERT_HOOK_USES);

// The test hook of a currency sign: the Castilian reading or its
// failure; another language is not read here.
bool convert_monetary_exp(rvm::Rule& r, const ConvertHookUses& u, PtrVar start, PtrVar end, ShortVar currency,
                          ShortVar cents_flag) {
  if (u.lang.get(r) != u.spanish.get(r)) return true;
  return r.call(u.callee, start, end, currency, cents_flag);
}

#define LETTER_FORM_USES(X)                      \
  CURRENCY_USES(X)                               \
  X(Stream, inp, "inp")                          \
  X(Value, letter, "inp.character_type=letter")  \
  X(Text, code, "money.code")                    \
  X(Texts, code_last, "money.code_last money.code_last_sign") \
  X(Text, code_between, "money.code_between")    \
  X(Text, group, "numbers.group_separator")      \
  X(Text, prefix_right, "money.prefix_right")    \
  X(Text, prefix_more, "money.prefix_more")      \
  X(Text, filler, "money.filler")                \
  X(Stream, word, "word")                        \
  X(Set, size_words, "money.size_words")         \
  X(Rule, reader, "convert_span_monetary_exp")
RVM_USES(LetterFormUses, LETTER_FORM_USES);

// A dollar amount led by its code in letters (USD 5, US$ 5, US 5): the code's
// last letter is D or the sign, whose reading alone would be the local
// currency's (the peso's in Mexico).
bool span_monetary_exp(rvm::Rule& r, const LetterFormUses& u, PtrVar a, PtrVar b) {
  std::vector<uint32_t> starts;
  if (const uint32_t c = past_text(r, u.inp, a.get(), u.code); c != 0) {
    const uint32_t between = past_text(r, u.inp, c, u.code_between);
    uint32_t last = 0;
    for (const Text& t : u.code_last) {
      if (last == 0) last = past_text(r, u.inp, c, t);
      if (last == 0 && between != 0) last = past_text(r, u.inp, between, t);
    }
    if (last != 0) {
      const uint32_t g = past_text(r, u.inp, last, u.group);
      const uint32_t after = g == 0 ? 0 : r.next_token(g, u.inp);
      if (g != 0 && !(after != 0 && r.token_is(after, u.letter))) starts.push_back(g);
      starts.push_back(last);
    }
  }
  // US alone after a size's word is the size's scale (talla US 7,5), no
  // dollar.
  if (const uint32_t c = past_text(r, u.inp, a.get(), u.prefix_right);
      c != 0 && !::lang_common::text::word_before_in(r, u, a.get(), u.size_words)) {
    uint32_t at = c;
    if (const uint32_t more = past_text(r, u.inp, at, u.prefix_more); more != 0) at = more;
    starts.push_back(at);
  }
  for (const uint32_t start : starts) {
    const PtrVar from = r.ptr_local(a.get()), to = r.ptr_local(start), end = r.ptr_local(b.get());
    const ShortVar kind = r.short_local(u.dollar.get(r)), flag = r.short_local(0);
    // The reading begins after the code, which it replaces.
    if (r.test([&] { return r.call(u.reader, to, end, kind, flag); })) {
      r.erase(u.inp, from, to);
      return b.set(r, end.get());
    }
  }
  return false;
}

#define LETTER_HOOK_USES(X) SPANISH_HOOK_USES(X, "span_monetary_exp")
RVM_USES(LetterHookUses, LETTER_HOOK_USES);

}  // namespace

RVM_SHARED(assign_gender_to_currency);
RVM_SHARED(add_span_currency_units);
RVM_SHARED(add_span_subunits);
RVM_SHARED_LOCALS(convert_span_monetary_exp, 24);
RVM_SHARED(convert_monetary_exp);
RVM_SHARED_LOCALS(span_monetary_exp, 30);
RVM_SHARED_AS(monetary_exp, (frame::spanish_test_hook<LetterHookUses>));

}  // namespace eses61::numbers
