// The Portuguese program's own rules of its text stage: the printout of
// phones in the notation of the phonetic blocks, with the two language
// hooks of the blocks' symbols and of the printout (phonetic.cpp); the token
// dictionary and its hook (tokens.cpp); the dash of a token read as a long
// dash, a minus, a hyphen, a pause or by its name (dashes.cpp); for the
// declaration list. And the test for a money sign at a position, which the
// dash and the abbreviations ask.
#pragma once

#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::text {

// The money signs that open an amount, for a view's Texts money.
inline constexpr char kMoneySigns[] = "money_sign.1 money_sign.2 money_sign.3 money_sign.4 money_sign.5";

// A money sign stands right after `at` (-R$ 89,90, cond. R$ 800): the
// position after it, else 0. The view names the signs (Texts money).
template <class U>
uint32_t money_sign_after(rvm::Rule& r, const U& u, uint32_t at) {
  const rvm::PtrVar p = r.ptr_local();
  for (const rvm::use::Text& sign : u.money.member) {
    p.set(r, at);
    if (r.consume(sign, p)) return p.get();
  }
  return 0;
}

// A sum's or an equation's sign set apart beside an operand (P1 x 2 + P2
// x 3, 10 x 20 = 200): the x between two numbers there multiplies, where
// it was a score's a or the letter. Rightwards from `at`: blanks, the
// operand's digits, blanks, the sign, blanks and the next operand's
// digits, or a name's letters and its digits (+ P2). Leftwards: blanks,
// the operand's digits, or at most two words they were read as already
// with the name they number (pê dois), blanks, and the sign or the word it
// was read as (mais), a blank before it. A score's dash before a word (2 x
// 1 - um jogo) is no sign. The view names the input stream inp, the
// blank's literal, the digit_type and letter values, the signs (Texts
// equation_signs) and their words (Texts equation_words).
template <class U>
bool operand_sign_beside(const rvm::Rule& r, const U& u, uint32_t at, bool rightwards) {
  constexpr int kOperandReach = 24;
  constexpr int kOperandWords = 2;
  const auto step = [&](uint32_t t) {
    return rightwards ? r.next_token(rvm::tok_right(t), u.inp) : r.token_before(rvm::tok_left(t), u.inp);
  };
  uint32_t t = rightwards ? r.next_token(at, u.inp) : r.token_before(at, u.inp);
  int n = 0;
  const auto pass = [&](auto&& is) {
    int passed = 0;
    for (; t != 0 && n < kOperandReach && is(t); t = step(t), ++n) ++passed;
    return passed;
  };
  const auto blank = [&](uint32_t c) { return c != 0 && r.token_named(c, u.blank); };
  const auto digit = [&](uint32_t c) { return r.token_is(c, u.digit_type); };
  const auto letter = [&](uint32_t c) { return r.token_is(c, u.letter); };
  const auto sign_at = [&](uint32_t c) {
    bool sign = false;
    for (const rvm::use::Text& s : u.equation_signs) sign = sign || (c != 0 && r.token_named(c, s));
    return sign;
  };
  const int gap = pass(blank);
  const int digits = pass(digit);
  if (rightwards) {
    if ((digits > 0 ? pass(blank) : gap) == 0 || !sign_at(t)) return false;
    t = step(t);
    if (pass(blank) == 0) return false;
    pass(letter);
    return t != 0 && digit(t);
  }
  for (int words = 0; t != 0 && words <= kOperandWords; ++words) {
    if (sign_at(t)) return words > 0 && blank(step(t));
    const uint32_t word_end = rvm::tok_right(t);
    if (pass(letter) == 0) return false;
    for (const rvm::use::Text& w : u.equation_words) {
      uint32_t from = 0;
      if (words > 0 && lang_common::text::numbers::spells_before(r, u.inp, word_end, w, &from) &&
          (r.token_before(from, u.inp) == 0 || blank(r.token_before(from, u.inp))))
        return true;
    }
    if (pass(blank) == 0) return false;
  }
  return false;
}

RVM_SHARED_DECL(insert_spr_phone);
RVM_SHARED_DECL(print_por_SPR);
RVM_SHARED_DECL(lang_specific_SPR);

RVM_SHARED_DECL(por_tok_dict);
RVM_SHARED_DECL(tok_dict);

RVM_SHARED_DECL(hyphen);
RVM_SHARED_DECL(shortdash);

}  // namespace ptbr::text
