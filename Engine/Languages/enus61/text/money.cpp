// Money amounts and the currencies around them, telephone numbers and
// social-security numbers. A currency may stand before the amount, between
// a sign and the digits, or after the amount; the amount is read in the
// spoken order (units with their unit word, then the cents with theirs),
// singular for one unit and when the amount modifies a following noun.
// Telephone and social-security numbers are read group by group, digit by
// digit, with a short pause between the groups.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using namespace ::lang_common::text::numbers;

// The magnitude words written in full after an amount, and the
// abbreviations' first letters in both cases.
constexpr char kFullMagnitudes[] =
    "money.full.hundred money.full.Hundred money.full.thousand money.full.Thousand money.full.million "
    "money.full.Million money.full.billion money.full.Billion money.full.trillion money.full.Trillion";

// Some entries serve two purposes. S1 and D11 bind the same literal, which starts a currency code
// in get_currency_type and is also a dollar prefix of its own in get_dollar_type. M2 is the second
// part of the modifier word before an amount and also the optional ending of two magnitude
// abbreviations. A change to either text reaches both uses.
#define MONEY_USES(X)                                   \
  X(Stream, inp, "inp")                                 \
  X(Value, digit_type, "inp.character_type=digit")      \
  X(Value, letter_type, "inp.character_type=letter")    \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Texts, digit, "digit0..digit9")                     \
  X(Texts, full_magnitude, kFullMagnitudes)             \
  X(Text, gap, "money.gap")                             \
  X(Text, link, "money.link")                           \
  X(Text, sign_after, "money.sign_after")               \
  X(Text, W7, "currency.other_word")                    \
  X(Text, C1, "currency.code1")                         \
  X(Text, C2, "currency.code2")                         \
  X(Text, C3, "currency.code3")                         \
  X(Text, S1, "currency.code_start1")                   \
  X(Text, S2, "currency.code_start2")                   \
  X(Text, T, "currency.code_tail")                      \
  X(Text, M1, "money.modifier1")                        \
  X(Text, M2, "money.modifier2")                        \
  X(Text, D1, "dollar.USD")                             \
  X(Text, D2, "dollar.CAD")                             \
  X(Text, D3, "dollar.AUD")                             \
  X(Text, D4, "dollar.HKD")                             \
  X(Text, D5, "dollar.SGD")                             \
  X(Text, D6, "dollar.US")                              \
  X(Text, D7, "dollar.CA")                              \
  X(Text, D8, "dollar.CA_N")                            \
  X(Text, D9, "dollar.CA_D")                            \
  X(Text, D10, "dollar.AU")                             \
  X(Text, D11, "currency.code_start1")                  \
  X(Text, D12, "dollar.HK")                             \
  X(Text, D13, "dollar.C")                              \
  X(Text, D14, "dollar.A")                              \
  X(Text, D15, "dollar.NZ")                             \
  X(Text, D16, "dollar.open")                           \
  X(Text, D17, "dollar.close")                          \
  X(Text, D18, "dollar.DN")                             \
  X(Text, dollar_mark, "money.dollar_mark")             \
  X(Text, code_mark, "money.code_mark")                 \
  X(Text, closing_quote, "word.trailing_mark")          \
  X(Text, point, "number.point")                        \
  X(Text, separator, "number.group_separator")          \
  X(Text, zero_pair, "money.zero_pair")                 \
  X(Text, one_pair, "money.one_pair")                   \
  X(Text, one_word, "money.one")                        \
  X(Text, zero_word, "money.zero")                      \
  X(Text, joint, "money.joint")                         \
  X(Text, sign_word, "money.sign_word")                 \
  X(Text, A1a, "money.abbr.m")                          \
  X(Text, A1b, "money.abbr.M")                          \
  X(Text, A2, "money.abbr.b")                           \
  X(Text, A3, "money.abbr.tn")                          \
  X(Text, A4a, "money.abbr.k")                          \
  X(Text, A4b, "money.abbr.K")                          \
  X(Text, A1_word, "money.abbr_word.million")           \
  X(Text, A2_word, "money.abbr_word.billion")           \
  X(Text, A3_word, "money.abbr_word.trillion")          \
  X(Text, A4_word, "money.abbr_word.thousand")          \
  X(Text, dollar_unit, "money.unit.dollar")             \
  X(Text, pound_unit, "money.unit.pound")               \
  X(Text, euro_unit, "money.unit.euro")                 \
  X(Text, plural, "money.plural")                       \
  X(Text, code_word, "money.code_word")                 \
  X(Text, cent, "money.subunit.cent")                   \
  X(Text, pence, "money.subunit.pence")                 \
  X(Text, nat1, "money.nationality1")                   \
  X(Text, nat2, "money.nationality2")                   \
  X(Text, nat3, "money.nationality3")                   \
  X(Text, nat4, "money.nationality4")                   \
  X(Text, nat5, "money.nationality5")                   \
  X(Text, nat8, "money.nationality8")                   \
  X(Short, prenominal, "prenominal_amount")             \
  X(Short, singular, "singular_amount")                 \
  X(Short, kind, "token_kind")                          \
  X(Short, tk_number, "tk_number")                      \
  X(Short, ck_dollar, "ck_dollar")                      \
  X(Short, ck_sign, "ck_sign")                          \
  X(Short, ck_other, "ck_other")                        \
  X(Short, ck_code, "ck_code")                          \
  X(Short, language, "current_language")                \
  X(Short, english, "lang_english")                     \
  X(Rule, end_of_word, "end_of_word")                   \
  X(Rule, previous_word, "find_previous_word")          \
  X(Rule, lowercase, "convert_to_lowercase")            \
  X(Rule, delete_left, "delete_inp_from_left")          \
  X(Rule, convert_digits, "convert_digits")             \
  X(Rule, eng_double, "convert_eng_double")             \
  X(Rule, insert_point, "insert_point_digits")          \
  X(Rule, currency_type, "get_currency_type")           \
  X(Rule, dollar_type, "get_dollar_type")               \
  X(Rule, medial, "handle_medial_currency_type")        \
  X(Rule, postposed, "handle_postposed_currency")       \
  X(Rule, mark_non_letter, "mark_non_letter")           \
  X(Rule, prenominal_test, "is_prenominal_modifier")    \
  X(Rule, eng_money, "convert_eng_monetary_exp")        \
  X(Rule, units, "add_eng_currency_units")              \
  X(Rule, nationality, "insert_nationality")            \
  X(Rule, subunits, "add_eng_subunits")                 \
  X(Rule, money_digits, "convert_eng_monetary_digits")
RVM_USES(MoneyUses, MONEY_USES);

// The position after the literal at pos, or 0.
uint32_t after_text(const rvm::Rule& r, const MoneyUses& u, uint32_t pos, const rvm::use::Text& t) {
  // Position 0 stands for no match throughout these rules, so calls can be chained inside
  // conditions and their result tested directly.
  uint32_t e = 0;
  return spells(r, u.inp, pos, t, &e) ? e : 0u;
}

// ---------------------------------------------------------------------------
// Currency recognition.

bool get_dollar_type(rvm::Rule& r, const MoneyUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar kind,
                     rvm::ShortVar dollar, rvm::ShortVar mode) {
  // The type found here is the number that insert_nationality later uses as an index into its word
  // table, so the two must be changed together. The mode says where the currency stands: 1 before
  // the amount, 2 between a sign and the digits, 3 and up after the amount. The higher the mode,
  // the fewer short forms are accepted.
  const uint32_t s = start.get();
  const int m = mode.get();
  uint32_t e = 0;
  int type = 0;
  // Rows 1 to 5 apply in every mode, row 6 only before the amount or
  // between sign and digits (modes 1 to 3).
  const rvm::use::Text* any_mode[] = {&u.D1, &u.D2, &u.D3, &u.D4, &u.D5};
  // The entries run parallel to any_mode: the third literal, D3, gives type 2, and the fourth, D4,
  // gives type 5. Reordering one array means reordering the other.
  const int any_type[] = {1, 3, 2, 5, 4};
  for (int k = 0; k < 5 && type == 0; ++k)
    if ((e = after_text(r, u, s, *any_mode[k])) != 0) type = any_type[k];
  // The type == 0 test on each step makes the earlier rows win, so a full code is never cut short
  // by a shorter literal that it begins with.
  if (type == 0 && m <= 3 && (e = after_text(r, u, s, u.D6)) != 0) type = 1;
  if (type == 0 && m <= 3) {
    // e2 holds the end of the first half of a two-part form. Only e, the end of the complete form,
    // is handed back, so a first half without its second leaves the type at 0.
    uint32_t e2 = 0;
    if ((e2 = after_text(r, u, s, u.D7)) != 0 &&
        ((e = after_text(r, u, e2, u.D8)) != 0 || (e = after_text(r, u, e2, u.D9)) != 0))
      type = 3;
    else if ((e2 = after_text(r, u, s, u.D10)) != 0 && (e = after_text(r, u, e2, u.D11)) != 0)
      type = 2;
    else if ((e = after_text(r, u, s, u.D12)) != 0)
      type = 5;
  }
  // The shortest prefixes are accepted only before the digits. D11 in addition must not be
  // followed by a letter, as it would otherwise match the beginning of an ordinary word.
  if (type == 0 && m <= 2) {
    if ((e = after_text(r, u, s, u.D13)) != 0)
      type = 3;
    else if ((e = after_text(r, u, s, u.D14)) != 0)
      type = 2;
    else if ((e = after_text(r, u, s, u.D11)) != 0 && !r.token_is(char_after(r, u.inp, e), u.letter_type))
      type = 4;
    else if ((e = after_text(r, u, s, u.D15)) != 0)
      type = 8;
  }
  // Mode 6 is reached only when no currency has been seen and a gap follows the amount. The form
  // is an opening literal, capitals and a closing literal.
  if (type == 0 && m == 6 && (e = after_text(r, u, s, u.D16)) != 0) {
    // The longest run of capitals after which the closing literal follows.
    uint32_t p = e, best = 0;
    // ends[k] is the position after capital k + 1, for at most 64 capitals. The search below runs
    // from the last one back, so the longest run that has the closing literal behind it is taken.
    uint32_t ends[64];
    int n = 0;
    for (uint32_t c; n < 64 && (c = char_after(r, u.inp, p)) != 0 && r.token_is(c, u.upper);) ends[n++] = p = past(c);
    for (int k = n - 1; k >= 0 && best == 0; --k)
      if (after_text(r, u, ends[k], u.D17) != 0) best = ends[k];
    if (best != 0) {
      // A literal counts only if it ends exactly where the capitals end; a longer code that merely
      // starts with a known one is refused.
      auto exactly = [&](uint32_t from, const rvm::use::Text& t) { return after_text(r, u, from, t) == best; };
      uint32_t c_end = after_text(r, u, e, u.D13), a_end = c_end ? after_text(r, u, c_end, u.D14) : 0;
      if (exactly(e, u.D6))
        type = 1;
      else if (c_end && ((a_end && (exactly(a_end, u.D9) || exactly(a_end, u.D8))) || exactly(c_end, u.D18)))
        type = 3;
      // The match takes in the closing literal too, so that end lies behind the whole bracketed
      // form.
      if (type != 0) e = after_text(r, u, best, u.D17);
    }
  }
  // end and dollar are written only on a match, so after a failure the caller can go on testing
  // from the same start.
  if (type != 0) {
    end.set(r, e);
    dollar.set(r, static_cast<int16_t>(type));
  }
  // The test is on the variable and not on type, so a dollar number that the caller already had
  // also counts as a dollar currency; end then stays where it was.
  if (dollar.get() == 0) return false;
  kind.set(r, u.ck_dollar.get(r));
  return true;
}

// Looks for a currency at start and reports its end and its kind: first the dollar forms, then the
// other currency word, then the letter codes. When nothing fits, kind, dollar and end are left
// alone.
bool get_currency_type(rvm::Rule& r, const MoneyUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar kind,
                       rvm::ShortVar dollar, rvm::ShortVar mode_in) {
  if (is_digit_at(r, u, start.get())) return false;
  // The mode is copied, since the shift below must not show in the caller's variable. Without a
  // currency so far, 3 becomes 4 and 4 becomes 5; the else keeps a 3 from moving twice.
  const rvm::ShortVar mode = r.short_local(mode_in.get());
  if (kind.get() == 0 && mode.get() == 3) mode.set(r, int16_t{4});
  else if (kind.get() == 0 && mode.get() == 4) mode.set(r, int16_t{5});
  if (r.call(u.dollar_type, start, end, kind, dollar, mode)) return true;
  const uint32_t s = start.get();
  uint32_t e = after_text(r, u, s, u.W7);
  // This word needs a gap after it, but end is set before the gap. handle_medial_currency_type
  // skips the gap later when the word stands in front of the amount.
  if (e != 0 && after_text(r, u, e, u.gap) != 0) {
    end.set(r, e);
    kind.set(r, u.ck_other.get(r));
    return true;
  }
  // A code is either C2 as a whole or one of two beginnings followed by the shared tail. C1 and C3
  // are not tried here; they count only after an amount that already has a sign, in
  // handle_postposed_currency.
  uint32_t s1 = 0;
  if ((e = after_text(r, u, s, u.C2)) != 0 || ((s1 = after_text(r, u, s, u.S1)) && (e = after_text(r, u, s1, u.T))) ||
      ((s1 = after_text(r, u, s, u.S2)) && (e = after_text(r, u, s1, u.T)))) {
    end.set(r, e);
    kind.set(r, u.ck_code.get(r));
    return true;
  }
  return false;
}

// Moves start from the end of the first currency mark to where the amount should begin. The start
// variable is changed in place, and the caller reads the amount from there.
bool handle_medial_currency_type(rvm::Rule& r, const MoneyUses& u, rvm::PtrVar start, rvm::ShortVar kind,
                                 rvm::ShortVar dollar) {
  // A second currency is looked for only while the first leaves something open: a dollar without a
  // nationality, or a plain sign. The call may overwrite kind, so a sign followed by a code goes
  // on as ck_code.
  if ((kind.get() == u.ck_dollar.get(r) && dollar.get() == 0) || kind.get() == u.ck_sign.get(r)) {
    const rvm::PtrVar e = r.ptr_local();
    const rvm::ShortVar mode = r.short_local(2);
    if (r.call(u.currency_type, start, e, kind, dollar, mode)) {
      // The second currency must run into a digit or end its word. If it does neither, it is part
      // of some other word and the whole amount is given up.
      if (!is_digit_at(r, u, e.get()) && !r.call(u.end_of_word, e)) return false;
      r.call(u.mark_non_letter, start, e);
      start.set(r, e.get());
    }
  }
  uint32_t g = 0;
  // A gap is allowed between the currency and the digits for every kind but the dollar.
  if (kind.get() != u.ck_dollar.get(r) && (g = after_text(r, u, start.get(), u.gap)) != 0) start.set(r, g);
  return true;
}

// Looks for a currency behind the amount and, if there is one, sets currency_end and completes
// kind and dollar. False means only that none was found; the amount itself may still be read.
bool handle_postposed_currency(rvm::Rule& r, const MoneyUses& u, rvm::PtrVar amount_end, rvm::PtrVar currency_end,
                               rvm::ShortVar kind, rvm::ShortVar dollar) {
  // The nationality is already known from the front, so nothing after the amount can add to it.
  if (dollar.get() != 0) return false;
  // The amount's end is the caller's: the currency is looked for from a
  // position of the rule's own.
  const rvm::PtrVar ce = r.ptr_local(), from = r.ptr_local(amount_end.get());
  if (kind.get() == u.ck_dollar.get(r) || kind.get() == 0) {
    // The mode starts at 3 with a dollar already seen and at 4 with no currency, and a gap adds 2.
    // An amount with no currency and then a gap gives 6, the mode for the bracketed form. Without
    // the gap it gives 4, which get_currency_type shifts to 5. A dollar amount gives 3 or 5.
    const rvm::ShortVar mode = r.short_local(kind.get() == u.ck_dollar.get(r) ? 3 : 4);
    uint32_t g = 0;
    if ((g = after_text(r, u, from.get(), u.gap)) != 0) {
      from.set(r, g);
      mode.set(r, static_cast<int16_t>(mode.get() + 2));
    }
    if (!r.call(u.currency_type, from, ce, kind, dollar, mode)) return false;
  } else if (kind.get() == u.ck_sign.get(r)) {
    // After a sign, the sign_after literal leaves the kind as it is. Failing that, one of the
    // three codes is tried directly behind the amount and then behind one gap, and it turns the
    // kind into ck_code, which makes add_eng_currency_units add the code word.
    uint32_t e = after_text(r, u, amount_end.get(), u.sign_after);
    if (e == 0) {
      for (int gap = 0; gap < 2 && e == 0; ++gap) {
        uint32_t p = amount_end.get();
        if (gap == 1 && (p = after_text(r, u, p, u.gap)) == 0) break;
        for (const rvm::use::Text* c : {&u.C1, &u.C2, &u.C3})
          if (e == 0) e = after_text(r, u, p, *c);
      }
      if (e == 0) return false;
      kind.set(r, u.ck_code.get(r));
    }
    ce.set(r, e);
  } else {
    return false;
  }
  // The currency has to end its word, or letters that merely begin like a code would be taken from
  // the following word.
  if (!r.call(u.end_of_word, ce)) return false;
  r.call(u.mark_non_letter, from, ce);
  currency_end.set(r, ce.get());
  return true;
}

// The answer is left in the shared prenominal variable, which the unit and subunit rules read to
// drop the plural ending. It is cleared first, so that a value from an earlier amount cannot carry
// over.
bool is_prenominal_modifier(rvm::Rule& r, const MoneyUses& u, rvm::PtrVar amount_start, rvm::PtrVar amount_end) {
  u.prenominal.set(r, int16_t{0});
  const uint32_t l = after_text(r, u, amount_end.get(), u.link);
  // A link and then a letter directly after the amount means that it modifies a noun, as in
  // $5-a-day.
  if (l != 0 && r.token_is(char_after(r, u.inp, l), u.letter_type)) return u.prenominal.set(r, int16_t{1});
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
  if (!r.call(u.previous_word, ws, we, amount_start)) return false;
  // Positions are compared by the token that follows them. The previous word has to be M1 alone or
  // M1 and M2 together, so a longer word that only begins with M1 does not count.
  const uint32_t stop = r.next_token(we.get(), u.inp);
  const uint32_t m1 = after_text(r, u, ws.get(), u.M1);
  if (m1 == 0) return false;
  const uint32_t m2 = after_text(r, u, m1, u.M2);
  if (r.next_token(m1, u.inp) == stop || (m2 != 0 && r.next_token(m2, u.inp) == stop))
    return u.prenominal.set(r, int16_t{1});
  return false;
}

// ---------------------------------------------------------------------------
// Money amounts.

bool insert_nationality(rvm::Rule& r, const MoneyUses& u, rvm::PtrVar position, rvm::ShortVar kind,
                        rvm::ShortVar dollar) {
  if (kind.get() != u.ck_dollar.get(r)) return true;
  // The index is the dollar type. Types 6 and 7 have no word, and get_dollar_type does not produce
  // them; the range test below keeps other values from reaching past the table.
  const rvm::use::Text* words[] = {nullptr, &u.nat1, &u.nat2, &u.nat3, &u.nat4, &u.nat5, nullptr, nullptr, &u.nat8};
  const int t = dollar.get();
  if (t >= 1 && t <= 8 && words[t]) r.insert_before(*words[t], position);
  return true;
}

// Each piece goes in before the same position, so the order of the calls is the spoken order:
// nationality, unit, plural ending, code word. For ck_dollar with type 3 and neither flag set,
// that is nat3, the dollar unit and the plural.
bool add_eng_currency_units(rvm::Rule& r, const MoneyUses& u, rvm::PtrVar position, rvm::ShortVar kind,
                            rvm::ShortVar dollar) {
  r.call(u.nationality, position, kind, dollar);
  const int16_t k = kind.get();
  const rvm::use::Text* unit = k == u.ck_dollar.get(r)                             ? &u.dollar_unit
                               : (k == u.ck_sign.get(r) || k == u.ck_code.get(r)) ? &u.pound_unit
                               : k == u.ck_other.get(r)                            ? &u.euro_unit
                                                                                   : nullptr;
  if (unit) r.insert_before(*unit, position);
  // Both flags must be up to date before this rule is called. The singular flag comes from the
  // amount just read, the prenominal one from is_prenominal_modifier.
  if (u.singular.get(r) != 1 && u.prenominal.get(r) != 1) r.insert_before(u.plural, position);
  if (k == u.ck_code.get(r)) r.insert_before(u.code_word, position);
  return true;
}

// Adds the small unit behind the cents and uses the same two flags as the main unit. The pence
// form takes no plural ending, so the flags make no difference there.
bool add_eng_subunits(rvm::Rule& r, const MoneyUses& u, rvm::PtrVar position, rvm::ShortVar kind) {
  const int16_t k = kind.get();
  const bool plural_allowed = u.singular.get(r) != 1 && u.prenominal.get(r) != 1;
  if (k == u.ck_dollar.get(r) || k == u.ck_other.get(r)) {
    r.insert_before(u.cent, position);
    if (plural_allowed) r.insert_before(u.plural, position);
  } else if (k == u.ck_sign.get(r) || k == u.ck_code.get(r)) {
    r.insert_before(u.pence, position);
  } else if (plural_allowed) {
    r.insert_before(u.plural, position);
  }
  return true;
}

// A limit of 0 says that the amount has no group separators and skips the clean-up. Otherwise the
// separators up to limit are deleted first, so that convert_digits meets one unbroken run: 1,
// separator, 234 is read as 1234.
bool convert_eng_monetary_digits(rvm::Rule& r, const MoneyUses& u, rvm::PtrVar start, rvm::PtrVar limit,
                                 rvm::PtrVar end) {
  if (limit.get() != 0) {
    const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local();
    p.set(r, start.get());
    for (int guard = 0; guard < 4096 && p.get() != 0 && !r.same(p, limit); ++guard) {
      const uint32_t c = char_after(r, u.inp, p.get());
      if (c == 0) break;
      if (r.token_named(c, u.separator)) {
        q.set(r, past(c));
        r.call(u.delete_left, p, q);
        // p stays in front of the deleted separator, so the next round looks at the character that
        // has moved up behind it.
        continue;
      }
      p.set(r, past(c));
    }
  }
  r.call(u.convert_digits, start, end);
  return true;
}

// A digit run from pos, with group separators that have exactly three
// digits after them; the end in *end, the number of digits returned.
int amount_run(const rvm::Rule& r, const MoneyUses& u, uint32_t pos, uint32_t* end, bool* separators) {
  // n counts digits only. For 1, separator, 234 it comes to 4, with *separators set. The flag is
  // only ever raised here, so the caller has to hand it in as false.
  int n = 0;
  for (int guard = 0; guard < 4096; ++guard) {
    uint32_t after_sep = 0, g = 0;
    // A separator needs a digit before it. The digits after it are counted up to four, not three,
    // so that a longer run can be told from a proper group; the separator before such a run ends
    // the amount.
    if (n > 0 && spells(r, u.inp, pos, u.separator, &after_sep) && digit_run(r, u, after_sep, &g, 4) == 3) {
      pos = after_sep;
      *separators = true;
      continue;
    }
    if (!is_digit_at(r, u, pos)) break;
    pos = past(char_after(r, u.inp, pos));
    ++n;
  }
  *end = pos;
  return n;
}

// An amount at pos: [digits][.digits], at least one digit. The positions
// of its parts are returned.
struct Amount {
  // A position of 0 means that the part is absent. point and after_point are filled only when
  // there is a fraction, and end is the end of the last part present.
  uint32_t whole_start = 0, whole_end = 0, point = 0, after_point = 0, end = 0;
  int whole = 0, fraction = 0;
  bool separators = false;
};
// A point belongs to the amount only if a digit follows it. In 5. the amount ends after the 5 and
// the point stays outside as punctuation. For .50 whole is 0, whole_start and whole_end are the
// same position, and fraction is 2.
bool amount_at(const rvm::Rule& r, const MoneyUses& u, uint32_t pos, Amount* a) {
  a->whole_start = pos;
  a->whole = amount_run(r, u, pos, &a->whole_end, &a->separators);
  a->end = a->whole_end;
  const uint32_t ap = after_text(r, u, a->whole_end, u.point);
  if (ap != 0) {
    uint32_t fe = 0;
    const int f = digit_run(r, u, ap, &fe);
    if (f > 0) {
      a->point = a->whole_end;
      a->after_point = ap;
      a->fraction = f;
      a->end = fe;
    }
  }
  return a->whole > 0 || a->fraction > 0;
}

// Three readings are tried in turn: amount with magnitude, plain amount, and currency prefix
// without an amount. kind and dollar are worked on as local copies, so what is learned from a
// second currency does not reach the caller. start and end may be the same variable, because start
// is copied before end is written.
bool convert_eng_monetary_exp(rvm::Rule& r, const MoneyUses& u, rvm::PtrVar start, rvm::PtrVar end,
                              rvm::ShortVar kind_in, rvm::ShortVar dollar_in) {
  const rvm::ShortVar kind = r.short_local(kind_in.get()), dollar = r.short_local(dollar_in.get());
  u.singular.set(r, int16_t{0});
  const rvm::PtrVar s = r.ptr_local(start.get());
  if (!r.call(u.medial, s, kind, dollar)) return false;
  const rvm::PtrVar currency_end = r.ptr_local();
  auto finish = [&](uint32_t e) {
    end.set(r, e);
    // A closing quote right after the amount ('£5' was a lot) goes, as the
    // quote reader drops one anywhere else: the unit words end in a blank,
    // and the apostrophe reader would take the quote for an apostrophe
    // standing alone and name it.
    const rvm::PtrVar after_quote = r.ptr_local(e);
    // The quote is removed only if a word ends behind it; in any other place it may belong to the
    // text that follows.
    if (r.consume(u.closing_quote, after_quote) && r.call(u.end_of_word, after_quote))
      r.erase(u.inp, end, after_quote);
    u.kind.set(r, u.tk_number.get(r));
    return true;
  };
  // The magnitude form: an amount and a magnitude word.
  Amount a;
  // The magnitude form has to come first. For $5 million the plain form would accept the 5 by
  // itself and put the unit word in front of the magnitude.
  if (amount_at(r, u, s.get(), &a)) {
    uint32_t word_end = 0;
    const rvm::use::Text* abbr_word = nullptr;
    uint32_t p = a.end, g = 0;
    bool spaced = false;
    while ((g = after_text(r, u, p, u.gap)) != 0) p = g, spaced = true;
    // A link can stand in for the gap, as in $5-million, but only when there is no gap.
    if (!spaced && (g = after_text(r, u, p, u.link)) != 0) p = g, spaced = true;
    // Full words are looked for only behind a gap or link, abbreviations only when they touch the
    // digits.
    if (spaced) {
      for (int k = 0; k < 10 && word_end == 0; ++k)
        if ((g = after_text(r, u, p, u.full_magnitude[k])) != 0) word_end = g;
    } else {
      uint32_t n = 0;
      // The ending M2 is optional after A1b and A2, and g moves past it when it is there. The
      // other abbreviations do not take it.
      if ((g = after_text(r, u, a.end, u.A1a)) != 0 ||
          ((g = after_text(r, u, a.end, u.A1b)) != 0 && ((n = after_text(r, u, g, u.M2)) == 0 || (g = n)))) {
        abbr_word = &u.A1_word;
      } else if ((g = after_text(r, u, a.end, u.A2)) != 0) {
        if ((n = after_text(r, u, g, u.M2)) != 0) g = n;
        abbr_word = &u.A2_word;
      } else if ((g = after_text(r, u, a.end, u.A3)) != 0) {
        abbr_word = &u.A3_word;
      } else if ((g = after_text(r, u, a.end, u.A4a)) != 0 || (g = after_text(r, u, a.end, u.A4b)) != 0) {
        // The thousand, in either case ($5k, £30K), as salaries and
        // prices are written.
        abbr_word = &u.A4_word;
      }
      if (abbr_word) word_end = g;
    }
    const rvm::PtrVar we = r.ptr_local(word_end);
    // The magnitude must end its word. In $5kg the k matches but the word goes on, so the amount
    // falls through to the plain form below.
    if (word_end != 0 && r.call(u.end_of_word, we)) {
      const bool had_currency = r.call(u.postposed, we, currency_end, kind, dollar);
      // A number with a magnitude but no currency before or behind it is not money.
      if (kind.get() == 0) return false;
      const rvm::PtrVar as = r.ptr_local(s.get()), ae = r.ptr_local(a.end);
      // The test runs at the end of the digits and before anything is edited. The link of
      // $5-million therefore already marks the amount as a modifier, and the unit stays without a
      // plural.
      r.call(u.prenominal_test, as, ae);
      const rvm::PtrVar wend = r.ptr_local(a.whole_end), limit = r.ptr_local(a.separators ? a.whole_end : 0);
      const rvm::PtrVar span_start = r.ptr_local(a.end);
      // For $1.5 million the fraction is read by insert_point, the 1 by the digit rule, and the
      // unit follows the magnitude word. Two digits after the point are not cents in this form.
      if (a.fraction > 0) {
        const rvm::PtrVar pt = r.ptr_local(a.point), ap = r.ptr_local(a.after_point), fe = r.ptr_local(a.end);
        r.call(u.insert_point, pt, ap, fe);
      }
      if (a.whole > 0) r.call(u.money_digits, as, limit, wend);
      // An abbreviation is replaced by its word. A full word stays in the text and is only put
      // into lower case.
      if (abbr_word)
        r.insert(*abbr_word, span_start, we);
      else
        r.call(u.lowercase, span_start, we);
      // An amount with a magnitude is plural even after a 1: one million dollars.
      u.singular.set(r, int16_t{0});
      r.call(u.units, we, kind, dollar);
      return finish(had_currency ? currency_end.get() : we.get());
    }
  }
  // The plain form: an optional sign, then the amount.
  uint32_t amount_from = s.get();
  // Here the link literal right before the digits is a sign, which is replaced by its word further
  // down.
  const uint32_t after_sign = after_text(r, u, amount_from, u.link);
  const bool sign = after_sign != 0;
  if (sign) amount_from = after_sign;
  Amount b;
  if (amount_at(r, u, amount_from, &b) && !is_digit_at(r, u, b.end)) {
    const rvm::PtrVar ae = r.ptr_local(b.end);
    const bool had_currency = r.call(u.postposed, ae, currency_end, kind, dollar);
    // With no currency behind it, the amount must end its word. With one,
    // handle_postposed_currency has already made that test.
    if (!had_currency && !r.call(u.end_of_word, ae)) return false;
    if (kind.get() == 0) return false;
    const rvm::PtrVar as = r.ptr_local(s.get());
    r.call(u.prenominal_test, as, ae);
    if (sign) {
      const rvm::PtrVar sp = r.ptr_local(after_sign);
      r.insert(u.sign_word, as, sp);
    }
    // Whole units.
    const rvm::PtrVar ws = r.ptr_local(b.whole_start), we = r.ptr_local(b.whole_end);
    // whole_read records whether a whole number of units is spoken. Everything below hangs on it:
    // where the unit goes, whether cents need a nationality, and whether the joining word is used.
    bool whole_read = false;
    bool all_zero = b.whole > 0;
    for (uint32_t p = b.whole_start; p != 0 && r.next_token(p, u.inp) != r.next_token(b.whole_end, u.inp);) {
      const uint32_t c = char_after(r, u.inp, p);
      if (digit_value(r, u, c) != 0) all_zero = false;
      p = past(c);
    }
    const bool zero_fraction = b.fraction == 2 && spells(r, u.inp, b.after_point, u.zero_pair, nullptr);
    if (b.whole == 0) {
    } else if (all_zero) {
      // Zero is spoken for 0 and 0.00. For 0.50 whole_read stays false, so only the cents get a
      // unit word.
      if (b.fraction == 0 || zero_fraction) {
        r.insert(u.zero_word, ws, we);
        whole_read = true;
      }
    } else if (b.whole == 1 && digit_at(r, u, b.whole_start) == 1) {
      r.insert(u.one_word, ws, we);
      u.singular.set(r, int16_t{1});
      whole_read = true;
    } else {
      const rvm::PtrVar limit = r.ptr_local(b.separators ? b.whole_end : 0);
      r.call(u.money_digits, ws, limit, we);
      whole_read = true;
    }
    // Exactly two digits after the point are cents; any other number of digits is read as a
    // decimal fraction.
    if (b.fraction == 2) {
      const rvm::PtrVar pt = r.ptr_local(b.point), ap = r.ptr_local(b.after_point);
      // The unit goes in before the point, ahead of the cents. The singular flag is then cleared
      // so that the cents decide for themselves: $1.25 has one dollar but twenty-five cents.
      if (whole_read) {
        r.call(u.units, pt, kind, dollar);
        u.singular.set(r, int16_t{0});
      }
      bool subunit = true;
      // With whole units read, 00 adds no subunit word. Without them, as in .00, the zero is
      // spoken and takes the subunit.
      if (zero_fraction) {
        if (whole_read)
          subunit = false;
        else
          r.insert(u.zero_word, ap, ae);
      } else if (spells(r, u.inp, b.after_point, u.one_pair, nullptr)) {
        // For 01 the flag is raised again, this time for the cents, and add_eng_subunits leaves
        // off the plural.
        r.insert(u.one_word, ap, ae);
        u.singular.set(r, int16_t{1});
      } else {
        r.call(u.eng_double, ap, ae);
      }
      if (subunit) {
        // The nationality is said once. It normally comes with the main unit, and goes before the
        // subunit only when no whole units are spoken.
        if (!whole_read) r.call(u.nationality, ae, kind, dollar);
        r.call(u.subunits, ae, kind);
        // The joining word replaces the point. The unit was put in before the point, so $5.25
        // comes out as five, unit, joining word, twenty-five, subunit.
        if (whole_read) r.insert(u.joint, pt, ap);
      }
      u.singular.set(r, int16_t{0});
    } else {
      if (b.fraction > 0) {
        const rvm::PtrVar pt = r.ptr_local(b.point), ap = r.ptr_local(b.after_point);
        r.call(u.insert_point, pt, ap, ae);
      }
      // The unit follows the last digit of the fraction, so $5.125 is read as one decimal number
      // and then its unit.
      r.call(u.units, ae, kind, dollar);
      u.singular.set(r, int16_t{0});
    }
    return finish(had_currency ? currency_end.get() : ae.get());
  }
  // No amount: a dollar prefix alone reads its unit word.
  if (dollar.get() == 0) return false;
  u.singular.set(r, int16_t{1});
  r.call(u.units, s, kind, dollar);
  u.singular.set(r, int16_t{0});
  return finish(s.get());
}

#define EXP_USES(X)                                   \
  X(Stream, inp, "inp")                               \
  X(Text, dollar_mark, "money.dollar_mark")           \
  X(Text, code_mark, "money.code_mark")               \
  X(Short, ck_dollar, "ck_dollar")                    \
  X(Short, ck_code, "ck_code")                        \
  X(Short, language, "current_language")              \
  X(Short, english, "lang_english")                   \
  X(Rule, currency_type, "get_currency_type")         \
  X(Rule, eng_money, "convert_eng_monetary_exp")      \
  X(Rule, eng_exp, "eng_monetary_exp")                \
  X(Rule, phone, "convert_eng_phone_number")
RVM_USES(ExpUses, EXP_USES);

// Reads a currency that stands before its amount. The work is done on copies, and start and end
// are written only after the whole expression has been read.
bool eng_monetary_exp(rvm::Rule& r, const ExpUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::ShortVar kind = r.short_local(), dollar = r.short_local(), mode = r.short_local(1);
  const rvm::PtrVar s = r.ptr_local(start.get()), e = r.ptr_local(end.get());
  // s is passed as both start and end, so on success it has moved past the currency letters. That
  // later position is also what the caller gets back in start.
  if (!r.call(u.currency_type, s, s, kind, dollar, mode)) return false;
  uint32_t after = 0;
  // A dollar prefix must be followed by the dollar mark. After a code the mark is optional, and
  // the amount is looked for directly behind the code if it is missing.
  if (kind.get() == u.ck_dollar.get(r)) {
    if (!spells(r, u.inp, s.get(), u.dollar_mark, &after)) return false;
    e.set(r, after);
  } else if (kind.get() == u.ck_code.get(r)) {
    e.set(r, spells(r, u.inp, s.get(), u.code_mark, &after) ? after : s.get());
  }
  if (!r.call(u.eng_money, e, e, kind, dollar)) return false;
  start.set(r, s.get());
  end.set(r, e.get());
  return true;
}

// The language switches whose callers test the reading.
bool monetary_exp(rvm::Rule& r, const ExpUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  // In any other language the rule succeeds without reading anything and leaves start and end
  // alone, so true does not by itself mean that an amount was found.
  if (u.language.get(r) == u.english.get(r) && !r.call(u.eng_exp, start, end)) return false;
  return true;
}
bool convert_monetary_exp(rvm::Rule& r, const ExpUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::ShortVar kind,
                          rvm::ShortVar dollar) {
  if (u.language.get(r) == u.english.get(r) && !r.call(u.eng_money, start, end, kind, dollar)) return false;
  return true;
}
bool convert_phone_number(rvm::Rule& r, const ExpUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.language.get(r) == u.english.get(r) && !r.call(u.phone, start, end)) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Telephone and social-security numbers.

#define PHONE_USES(X)                                 \
  X(Stream, inp, "inp")                               \
  X(Value, digit_type, "inp.character_type=digit")    \
  X(Value, upper, "inp.letcase=upper")                \
  X(Texts, digit, "digit0..digit9")                   \
  X(Text, open, "phone.open")                         \
  X(Text, close, "phone.close")                       \
  X(Text, separator, "phone.separator")               \
  X(Text, gap, "phone.gap")                           \
  X(Text, prefix, "phone.prefix")                     \
  X(Text, hundreds_tail, "phone.hundreds_tail")       \
  X(Text, X1, "phone.ext1")                           \
  X(Text, X2, "phone.ext2")                           \
  X(Text, X3, "phone.ext3")                           \
  X(Text, X4, "phone.ext4")                           \
  X(Text, extension_word, "phone.extension")          \
  X(Text, link, "money.link")                         \
  X(Short, number_kind, "number_kind")                \
  X(Short, telephone_number, "telephone_number")      \
  X(Short, ssn_number, "ssn_number")                  \
  X(Short, spellout, "spellout_mode")                 \
  X(Short, spell_1, "spell_mode_1")                   \
  X(Short, spell_off, "spell_mode_off")               \
  X(Short, pause_25, "pause_25")                      \
  X(Short, dialect, "dialect")                        \
  X(Short, dialect_default, "dialect_default")        \
  X(Rule, end_of_word, "end_of_word")                 \
  X(Rule, char_name, "char_name")                     \
  X(Rule, single_chars, "single_chars")               \
  X(Rule, hundreds, "convert_hundreds")               \
  X(Rule, pause, "insert_non_phrase_pause")           \
  X(Rule, na_phone, "convert_NA_phone_number")
RVM_USES(PhoneUses, PHONE_USES);

bool convert_eng_phone_number(rvm::Rule& r, const PhoneUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  // Only the default dialect has a telephone reading here; in the others the rule fails and leaves
  // the text unchanged.
  if (u.dialect.get(r) != u.dialect_default.get(r)) return false;
  return r.call(u.na_phone, start, end);
}

// n characters of a kind from pos; the position after them or 0.
template <class Test>
uint32_t run_of(const rvm::Rule& r, int32_t inp, uint32_t pos, int n, Test&& test) {
  // The characters after the n-th are not looked at: three digits are also found at the head of
  // 1234. Callers have to test what follows if the group must end there.
  for (int k = 0; k < n; ++k) {
    const uint32_t c = char_after(r, inp, pos);
    if (c == 0 || !test(c)) return 0;
    pos = past(c);
  }
  return pos;
}

// The number is first matched by positions alone and edited only when all of it fits, so a failure
// leaves the text and the shared modes unchanged. It is then read group by group, with a pause
// after each group but the last.
bool convert_NA_phone_number(rvm::Rule& r, const PhoneUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  // Position 0 gives 0 again, so a chain of groups can be written without a test after each step.
  auto digits = [&](uint32_t pos, int n) {
    return pos == 0 ? 0u : run_of(r, u.inp, pos, n, [&](uint32_t c) { return r.token_is(c, u.digit_type); });
  };
  auto capitals = [&](uint32_t pos, int n) {
    return pos == 0 ? 0u : run_of(r, u.inp, pos, n, [&](uint32_t c) { return r.token_is(c, u.upper); });
  };
  auto lit = [&](uint32_t pos, const rvm::use::Text& t) {
    uint32_t e = 0;
    return pos != 0 && spells(r, u.inp, pos, t, &e) ? e : 0u;
  };
  const uint32_t s = start.get();
  uint32_t prefix_end = 0, area_start = 0, area_end = 0, local = 0;
  // The shapes in their order: (area) local, area-gap local, [1-]area-local, local.
  uint32_t p = 0;
  if ((p = lit(s, u.open)) && (area_end = digits(p, 3)) && (local = lit(area_end, u.close))) {
    area_start = p;
    if (uint32_t g = lit(local, u.gap)) local = g;
  } else if ((area_end = digits(s, 3)) && (local = lit(area_end, u.gap))) {
    area_start = s;
  } else {
    area_end = local = 0;
    uint32_t q = s;
    // The prefix counts only with its separator. prefix_end lies before that separator, while q
    // goes on behind it to the area code.
    if ((p = lit(s, u.prefix)) && (p = lit(p, u.separator))) prefix_end = lit(s, u.prefix), q = p;
    // An area code and an exchange look the same at first, so the second separator decides. In
    // 212-555-1234 it is found after 555. In 555-1234 the three digits 123 are followed by 4, so
    // 555 is taken as the exchange.
    if ((area_end = digits(q, 3)) && (local = lit(area_end, u.separator)) && digits(local, 3) &&
        lit(digits(local, 3), u.separator)) {
      area_start = q;
    } else {
      // Without an area code in this shape the prefix is dropped as well, and the local part has
      // to begin at the very start.
      area_end = 0;
      prefix_end = 0;
      local = s;
    }
  }
  // The local part: exchange, separator, line (letters only after the
  // prefix and an area code).
  uint32_t exchange_end = digits(local, 3), line_start = exchange_end ? lit(exchange_end, u.separator) : 0;
  uint32_t line_end = line_start ? digits(line_start, 4) : 0;
  bool letters = false;
  if (line_end == 0) {
    exchange_end = capitals(local, 3);
    line_start = exchange_end ? lit(exchange_end, u.separator) : 0;
    line_end = line_start ? capitals(line_start, 4) : 0;
    if (line_end == 0) return false;
    letters = true;
    if (prefix_end == 0 || area_end == 0) return false;
  }
  // One more separator or digit behind the line means a longer number of some other sort, such as
  // 555-1234-5.
  if (lit(line_end, u.separator)) return false;
  if (is_digit_at(r, u, line_end)) return false;
  const rvm::PtrVar e = r.ptr_local(line_end);
  if (!r.call(u.end_of_word, e)) return false;
  // From here on the reading is certain. The spellout mode is shared and is switched back off
  // below, before the extension is read.
  u.number_kind.set(r, u.telephone_number.get(r));
  u.spellout.set(r, u.spell_1.get(r));
  const rvm::PtrVar pause = r.ptr_local(), from = r.ptr_local(), to = r.ptr_local();
  const rvm::ShortVar length = r.short_local(u.pause_25.get(r));
  if (prefix_end != 0) {
    from.set(r, s);
    to.set(r, prefix_end);
    r.call(u.char_name, from, to);
    r.call(u.pause, to, length);
  }
  if (area_end != 0) {
    from.set(r, area_start);
    to.set(r, area_end);
    const uint32_t second = advance(r, u.inp, area_start, 1);
    // An area code is read as a hundred when its first digit is not 0 and hundreds_tail follows
    // that digit; any other is read digit by digit.
    if (digit_at(r, u, area_start) != 0 && spells(r, u.inp, second, u.hundreds_tail, nullptr))
      r.call(u.hundreds, from, to);
    else
      r.call(u.single_chars, from, to);
    r.call(u.pause, to, length);
  }
  if (!letters) {
    // Exchange and line are read in one call, separator included. The pause position is stored
    // beforehand and the pause itself goes in afterwards, at the end of the exchange.
    from.set(r, local);
    pause.set(r, exchange_end);
    r.call(u.single_chars, from, e);
    r.call(u.pause, pause, length);
  } else {
    const rvm::PtrVar a = r.ptr_local(exchange_end), b = r.ptr_local(line_start);
    r.insert(u.gap, a, b);
    e.set(r, local);
  }
  u.spellout.set(r, u.spell_off.get(r));
  // An extension.
  uint32_t x = lit(e.get(), u.gap);
  // An extension needs a gap and then the literal X2; X1 before it and X3 and X4 after it are
  // optional. If X2 or the digits are missing, nothing is edited and the number ends with its line
  // part.
  if (x != 0) {
    const uint32_t marker_start = x;
    if (uint32_t y = lit(x, u.X1)) x = y;
    if ((x = lit(x, u.X2)) != 0) {
      if (uint32_t y = lit(x, u.X3)) x = y;
      if (uint32_t y = lit(x, u.X4)) x = y;
      // The marker ends before the optional second gap, so replacing it with the extension word
      // leaves the gaps on both sides in place.
      const uint32_t marker_end = x;
      if (uint32_t y = lit(x, u.gap)) x = y;
      uint32_t ext_end = 0;
      if (digit_run(r, u, x, &ext_end, 16) > 0) {
        const rvm::PtrVar ms = r.ptr_local(marker_start), me = r.ptr_local(marker_end);
        const rvm::PtrVar xs = r.ptr_local(x), xe = r.ptr_local(ext_end);
        r.call(u.pause, e, length);
        r.insert(u.extension_word, ms, me);
        r.call(u.single_chars, xs, xe);
        // The end moves past the extension only once it has been read, so the caller skips it
        // together with the number.
        e.set(r, xe.get());
      }
    }
  }
  end.set(r, e.get());
  return true;
}

// Matches three, two and four digits joined by links, and edits only after every test has passed.
bool convert_SSN(rvm::Rule& r, const PhoneUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  auto digits = [&](uint32_t pos, int n) {
    return pos == 0 ? 0u : run_of(r, u.inp, pos, n, [&](uint32_t c) { return r.token_is(c, u.digit_type); });
  };
  auto link = [&](uint32_t pos) {
    uint32_t e = 0;
    return pos != 0 && spells(r, u.inp, pos, u.link, &e) ? e : 0u;
  };
  // Each step returns 0 when it gets 0, so the first mismatch runs through to g3, and testing g3
  // covers the whole chain.
  const uint32_t g1 = digits(start.get(), 3), l1 = link(g1), g2 = digits(l1, 2), l2 = link(g2), g3 = digits(l2, 4);
  // A further link or digit shows that the groups are part of something longer.
  if (g3 == 0 || link(g3) != 0 || is_digit_at(r, u, g3)) return false;
  const rvm::PtrVar e = r.ptr_local(g3);
  if (!r.call(u.end_of_word, e)) return false;
  // The spellout mode has to be on while single_chars runs, and it is switched off straight
  // afterwards so that the following text is not affected.
  u.spellout.set(r, u.spell_1.get(r));
  u.number_kind.set(r, u.ssn_number.get(r));
  r.call(u.single_chars, start, e);
  u.spellout.set(r, u.spell_off.get(r));
  const rvm::ShortVar length = r.short_local(u.pause_25.get(r));
  // The pauses go in after all the digits have been read, at the ends of the first two groups: for
  // 123-45-6789 after the 3 and after the 5.
  const rvm::PtrVar a = r.ptr_local(g1), b = r.ptr_local(g2);
  r.call(u.pause, a, length);
  r.call(u.pause, b, length);
  end.set(r, e.get());
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(get_dollar_type, 2);
RVM_SHARED_LOCALS(get_currency_type, 4);
RVM_SHARED_LOCALS(handle_medial_currency_type, 4);
RVM_SHARED_LOCALS(handle_postposed_currency, 4);
RVM_SHARED_LOCALS(is_prenominal_modifier, 4);
RVM_SHARED(insert_nationality);
RVM_SHARED(add_eng_currency_units);
RVM_SHARED(add_eng_subunits);
RVM_SHARED_LOCALS(convert_eng_monetary_digits, 4);
RVM_SHARED_LOCALS(convert_eng_monetary_exp, 40);
RVM_SHARED_LOCALS(eng_monetary_exp, 6);
RVM_SHARED(monetary_exp);
RVM_SHARED(convert_monetary_exp);
RVM_SHARED(convert_phone_number);
RVM_SHARED(convert_eng_phone_number);
RVM_SHARED_LOCALS(convert_NA_phone_number, 16);
RVM_SHARED_LOCALS(convert_SSN, 6);

}  // namespace enus61
