// The token dictionary's lookup every program binds: the spans of a token
// tried longest first, each through the user's main dictionary before the
// program's own, and the replacement read again from the top of the token
// chain.
#include <vector>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

#define TOK_DICT_ENTRY_USES(X)                      \
  X(Stream, inp, "inp")                             \
  X(Value, backquote, "inp.name=`")                 \
  X(Text, space, "blank")                           \
  X(Text, block_open, "spr.open")                   \
  X(Ptr, reproc_end, "reproc_end")                  \
  X(Short, reproc_active, "reproc_active")          \
  X(Short, reproc_dictionary, "reproc_dictionary")  \
  X(Short, user_dicts, "user_dicts_on")             \
  X(Short, main_volume, "user_dict_main")           \
  X(Rule, built_in, "tok_dict")
RVM_USES(TokDictEntryUses, TOK_DICT_ENTRY_USES);

// A translation of the user's main dictionary (typed by the user or
// downloaded) is read again from the top of the token chain, where an
// inline command would be obeyed. It may carry words, signs and phonetic
// blocks, which stored dictionaries rely on; any other backquote becomes
// a blank, so that a command in it is read as the text it is.
void disarm_commands(rvm::Rule& r, const TokDictEntryUses& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local();
  p.set(r, start.get());
  for (int n = 0; n < kMaxInputRun && p.get() != 0 && !r.same(p, end); ++n) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp))) break;
    const bool command = r.is(u.backquote);
    if (!(r.over_token() && r.keep_scan(q))) break;
    if (command && !(r.scan(q, u.inp, rvm::rightwards) && r.text(u.block_open))) r.insert(u.space, p, q);
    p.set(r, q.get());
  }
}

bool tok_dict_entry(rvm::Rule& r, const TokDictEntryUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  bool found = false;
  if (u.user_dicts.get(r) == 1 && r.native(callUserDictLookup, u.main_volume.cell(r), start.cell(), end.cell()) == 0) {
    disarm_commands(r, u, start, end);
    found = true;
  }
  if (!found && !r.call(u.built_in, start, end)) return false;
  u.reproc_end.set(r, end.get());
  u.reproc_active.set(r, u.reproc_dictionary.get(r));
  return true;
}

#define TOK_LOOKUP_USES(X)                        \
  X(Stream, inp, "inp")                           \
  X(Value, blank, "inp.name= ")                   \
  X(Value, punct, "inp.character_type=punct")     \
  X(Value, letter, "inp.character_type=letter")   \
  X(Value, digit, "inp.character_type=digit")     \
  X(Value, close_paren, "inp.name=)")             \
  X(Value, close_bracket, "inp.name=]")           \
  X(Value, dquote, "inp.name=\"")                 \
  X(Value, quote, "inp.name='")                   \
  X(Value, right_dquote, "inp.name=\x94")         \
  X(Value, right_guillemet, "inp.name=\xbb")      \
  X(Ptr, reproc_end, "reproc_end")                \
  X(Ptr, input_end, "input_end")                  \
  X(Rule, end_of_word, "end_of_word")             \
  X(Rule, entry, "tok_dict_entry")
RVM_USES(TokLookupUses, TOK_LOOKUP_USES);

// The form of the programs that read a thousand's k (35k, $25k) before
// the dictionary: the token rewritten is read again from the chain's top.
#define THOUSAND_TOK_LOOKUP_USES(X) \
  TOK_LOOKUP_USES(X)                \
  X(Rule, thousand, "thousand_k")
RVM_USES(ThousandTokLookupUses, THOUSAND_TOK_LOOKUP_USES);

template <class U>
bool tok_lookup(rvm::Rule& r, const U& u, rvm::PtrVar tok) {
  if constexpr (requires { u.thousand; }) {
    if (r.call(u.thousand, tok)) return true;
  }
  if (u.reproc_end.get(r) != 0) return false;
  // The token's characters up to the first blank: the mark after each,
  // and whether it is punctuation, a letter or digit, a closer.
  struct Char {
    uint32_t after;
    bool punct, alnum, closer;
  };
  std::vector<Char> chars;
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, tok.get());
  for (int n = 0; n < kMaxInputRun && !r.same(p, u.input_end); ++n) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp)) || r.is(u.blank)) break;
    Char c{};
    c.punct = r.is(u.punct);
    c.alnum = r.is(u.letter) || r.is(u.digit);
    c.closer = r.is(u.close_paren) || r.is(u.close_bracket) || r.is(u.dquote) || r.is(u.quote) ||
               r.is(u.right_dquote) || r.is(u.right_guillemet);
    if (!(r.over_token() && r.keep_scan(p))) break;
    c.after = p.get();
    chars.push_back(c);
  }
  // Trailing punctuation is never part of the span.
  std::size_t e = chars.size();
  while (e > 0 && chars[e - 1].punct) --e;
  if (e == 0) return false;
  bool closers_only = true;
  for (std::size_t i = 0; i < e && closers_only; ++i) closers_only = chars[i].closer;
  if (closers_only) return false;
  // The longest span first, then each shorter one that ends before a run
  // of letters and digits.
  const rvm::PtrVar end = r.ptr_local();
  while (e > 0) {
    if (!chars[e - 1].punct) {
      end.set(r, chars[e - 1].after);
      if (r.call(u.end_of_word, end) && r.call(u.entry, tok, end)) return true;
    }
    while (e > 0 && chars[e - 1].alnum) --e;
    if (e == 0) return false;
    --e;
  }
  return false;
}


// ---------------------------------------------------------------------------
// The thousand's k written against a number, as salaries and prices are
// (35k, $25k, R$ 4k, 3,5k, 25k:lla): the k becomes the zeros it stands for
// (35000, 3500), so that every reader after it (money and its currency,
// the cases, the one of mille or mil) reads the amount as if written out.
// A small k is a thousand against the digits; a capital K only beside a
// currency (a sign before the number or after the K), as "4K" and "10K"
// are a screen and a race. A k apart from its number (5 k) or before more
// letters (5km) is no thousand. One or two decimals after either decimal
// separator the program's numbers take move into the zeros (3,5k: 3500);
// three after one may be a group of thousands (1,500), and a number that
// begins with a zero is left as it stands.
#define THOUSAND_K_USES(X)                                                                  \
  X(Stream, inp, "inp")                                                                     \
  X(Value, digit_type, "inp.character_type=digit")                                          \
  X(Value, blank, "inp.name= ")                                                             \
  X(Text, zero, "thousand_k.zero")                                                          \
  X(Text, small_k, "thousand_k.small")                                                      \
  X(Text, capital_k, "thousand_k.capital")                                                  \
  X(Texts, decimals, "numbers.decimal_separator thousand_k.other_decimal")                  \
  X(Texts, zeros, "thousand_k.zeros1 thousand_k.zeros2 thousand_k.zeros3")                  \
  X(Texts, signs, "thousand_k.sign1 thousand_k.sign2 thousand_k.sign3 thousand_k.sign4")    \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(ThousandKUses, THOUSAND_K_USES);

// A currency sign right of pos, with a blank after it when spaced; *end is
// the position after them.
bool sign_then(const rvm::Rule& r, const ThousandKUses& u, uint32_t pos, bool spaced, uint32_t* end) {
  for (const rvm::use::Text& s : u.signs) {
    if (!numbers::spells(r, u.inp, pos, s, end)) continue;
    if (!spaced) return true;
    const uint32_t c = numbers::char_after(r, u.inp, *end);
    if (c == 0 || !r.token_is(c, u.blank)) return false;
    *end = numbers::past(c);
    return true;
  }
  return false;
}

// A currency sign right of pos, or a blank and one (25K €).
bool sign_after(const rvm::Rule& r, const ThousandKUses& u, uint32_t pos) {
  uint32_t end = 0;
  if (sign_then(r, u, pos, false, &end)) return true;
  const uint32_t c = numbers::char_after(r, u.inp, pos);
  return c != 0 && r.token_is(c, u.blank) && sign_then(r, u, numbers::past(c), false, &end);
}

// A currency sign just left of pos, or one and a blank (R$ 4K).
bool sign_before(const rvm::Rule& r, const ThousandKUses& u, uint32_t pos) {
  for (const rvm::use::Text& s : u.signs) {
    if (numbers::spells_before(r, u.inp, pos, s)) return true;
    const uint32_t c = numbers::char_before(r, u.inp, pos);
    if (c != 0 && r.token_is(c, u.blank) && numbers::spells_before(r, u.inp, numbers::before(c), s)) return true;
  }
  return false;
}

// The token may be the sign itself, its number a blank away: the money
// readers take the number from the sign's token, before the number's own
// token is offered.
bool thousand_k(rvm::Rule& r, const ThousandKUses& u, rvm::PtrVar tok) {
  uint32_t start = tok.get(), e = 0;
  if (sign_then(r, u, start, true, &e) || sign_then(r, u, start, false, &e)) start = e;
  uint32_t whole_end = 0;
  if (numbers::digit_run(r, u, start, &whole_end, 16) == 0 || numbers::spells(r, u.inp, start, u.zero, &e))
    return false;
  uint32_t k_at = whole_end, point_end = 0;
  int decimals = 0;
  for (const rvm::use::Text& d : u.decimals) {
    if (!numbers::spells(r, u.inp, whole_end, d, &point_end)) continue;
    decimals = numbers::digit_run(r, u, point_end, &k_at, 3);
    if (decimals == 0 || decimals > 2) return false;
    break;
  }
  uint32_t k_end = 0;
  // Set apart from its number, a k with the currency sign against it is
  // the thousand of that currency too (35-40 k€: it was ka euros); the
  // blank goes with it.
  const uint32_t k_from = k_at, gap = numbers::char_after(r, u.inp, k_at);
  if (gap != 0 && r.token_is(gap, u.blank)) {
    uint32_t sign_end = 0;
    const uint32_t at = numbers::past(gap);
    if ((numbers::spells(r, u.inp, at, u.small_k, &k_end) || numbers::spells(r, u.inp, at, u.capital_k, &k_end)) &&
        sign_then(r, u, k_end, false, &sign_end))
      k_at = at;
  }
  const bool small = numbers::spells(r, u.inp, k_at, u.small_k, &k_end);
  if (!small && !numbers::spells(r, u.inp, k_at, u.capital_k, &k_end)) return false;
  const bool currency_after = sign_after(r, u, k_end);
  const rvm::PtrVar k_start = r.ptr_local(k_from), after = r.ptr_local(k_end);
  if (!currency_after && !r.call(u.end_of_word, after)) return false;
  if (!small && !currency_after && start == tok.get() && !sign_before(r, u, tok.get())) return false;
  if (!r.insert(u.zeros[static_cast<std::size_t>(2 - decimals)], k_start, after)) return false;
  if (decimals > 0) {
    const rvm::PtrVar point = r.ptr_local(whole_end), digits = r.ptr_local(point_end);
    r.erase(u.inp, point, digits);
  }
  return true;
}

}  // namespace

RVM_SHARED(tok_dict_entry);
RVM_SHARED_AS(tok_lookup, tok_lookup<TokLookupUses>);
RVM_SHARED_LOCALS(thousand_k, 4);
namespace thousand_form {
RVM_SHARED_AS(tok_lookup, tok_lookup<ThousandTokLookupUses>);
}  // namespace thousand_form

}  // namespace lang_common::text
