// The Canadian word stage's own dictionaries: the Canadian words
// (dictionary 11) and roots (10), asked last by the lookups; the proper
// names (9), whose liaison z goes before a capital; and the test of a noun
// a numeral counts, which reaches past the words between them. The
// general words, roots and homograph roots are the French program's
// bodies, bound with this program's data.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_rule.h"

namespace frca61::dictionaries {

// canadian.cpp
RVM_SHARED_DECL(canfren_words);
RVM_SHARED_DECL(canfren_roots);
// names.cpp
RVM_SHARED_DECL(fren_pnames);
// homographs.cpp
RVM_SHARED_DECL(fren_homog_words);
RVM_SHARED_DECL(is_prenom_modifier);

// Appends the literal's phones after those already at the span's end (a
// new phone mark just left of the right mark, and the phones between the
// two); with `mark`, its last phone then takes that value (a long vowel).
template <class U, class P>
bool append_marked(rvm::Rule& r, const U& u, const rvm::use::Text& t, const P& right,
                   const rvm::use::Value* mark = nullptr) {
  const rvm::PtrVar end = r.ptr_local(right.get(r)), at = r.ptr_local();
  r.new_mark_before(u.phone, end, at);
  if (r.error_raised() || at.get() == 0 || !r.insert(t, at, end)) return false;
  if (mark == nullptr) return true;
  const uint32_t last = r.next_token(r.context(end.get(), u.phone, rvm::Dir::left), u.phone, rvm::Dir::left);
  return last != 0 && r.mark(*mark, r.ptr_local(rvm::tok_left(last)), r.ptr_local(rvm::tok_right(last)));
}

}  // namespace frca61::dictionaries
