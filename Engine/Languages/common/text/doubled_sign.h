// The section sign written twice (§§ 3-5) stands for its plural, said
// once: named one by one it said section section. The first of the two
// says nothing, the second says the plural. The English, French, Italian,
// Castilian and Portuguese character namers ask it before they name the
// sign.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

// The sign; each program's character namer lists this use with its own.
#define DOUBLED_SIGN_USES(X) X(Value, section_sign, "inp.name=\xa7") X(Value, sign_gap, "inp.name= ")

namespace lang_common::text {

// The character on the side d of the sign from..to is a section sign too.
// On the left the first may already stand apart: the token loop sets each
// sign it names off by a blank before it is named.
template <class U>
bool section_sign_beside(rvm::Rule& r, const U& u, const rvm::PtrVar& from, const rvm::PtrVar& to, rvm::Dir d) {
  if (d == rvm::Dir::right) return r.token_is(r.next_token(to.get(), u.inp), u.section_sign);
  uint32_t prev = r.next_token(from.get(), u.inp, d);
  if (prev != 0 && r.token_is(prev, u.sign_gap)) prev = r.next_token(rvm::tok_left(prev), u.inp, d);
  return r.token_is(prev, u.section_sign);
}

}  // namespace lang_common::text
