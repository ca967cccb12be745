// The Portuguese program's own rules of its text stage: the printout of
// phones in the notation of the phonetic blocks, with the two language
// hooks of the blocks' symbols and of the printout (phonetic.cpp); the token
// dictionary and its hook (tokens.cpp); the dash of a token read as a long
// dash, a minus, a hyphen, a pause or by its name (dashes.cpp); for the
// declaration list. And the test for a money sign at a position, which the
// dash and the abbreviations ask.
#pragma once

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

RVM_SHARED_DECL(insert_spr_phone);
RVM_SHARED_DECL(print_por_SPR);
RVM_SHARED_DECL(lang_specific_SPR);

RVM_SHARED_DECL(por_tok_dict);
RVM_SHARED_DECL(tok_dict);

RVM_SHARED_DECL(hyphen);
RVM_SHARED_DECL(shortdash);

}  // namespace ptbr::text
