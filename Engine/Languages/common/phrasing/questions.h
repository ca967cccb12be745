// A question test that tells no kind of question apart by its words: in
// the program's own language it takes no question for one of the kind
// asked (its questions rise like the others); in any other it takes every
// one. The use-list names the language in force (language) and the
// program's own (own_language).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::phrasing {

template <class U>
bool no_question_kind_in_own_language(rvm::Rule& r, const U& u, rvm::PtrVar, rvm::PtrVar) {
  return u.language.get(r) != u.own_language.get(r);
}

}  // namespace lang_common::phrasing
