// The liaison consonant a letter rule or a dictionary action leaves at the
// end of a word: one phone, marked `special` liaison, which the liaison
// rules of the phonology pass keep, realise or delete. Every rule that
// leaves one goes through here, so the phone and its mark are always made
// alike.
#pragma once

#include <cstdint>

#include "Engine/Runtime/rules/rvm_rule.h"

namespace frfr61::word_stage {

// Inserts the one-phone literal `consonant` between `from` and `to` (on its
// own stream, the phone stream) and marks it with `liaison`, the value
// `phone.special=liaison`. Fails when the insertion fails.
template <class P, class Q>
bool append_liaison_con(rvm::Rule& r, const rvm::use::Text& consonant, const rvm::use::Value& liaison, const P& from,
                        const Q& to) {
  if (!r.insert(consonant, from, to)) return false;
  const uint32_t last = r.next_token(r.context(to.get(), consonant.stream, rvm::Dir::left), consonant.stream,
                                     rvm::Dir::left);
  if (last == 0) return false;
  return r.mark(liaison, r.ptr_local(rvm::tok_left(last)), r.ptr_local(rvm::tok_right(last)));
}

}  // namespace frfr61::word_stage
