// The language hooks through which shared rules reach the Spanish rules:
// while Castilian is in force the hook runs its Spanish rule on the
// caller's two marks, ignores its result and succeeds, writing the second
// mark back; for another language it does nothing and succeeds.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

// A hook's use-list: the language in force, the Spanish code and the
// Spanish rule.
#define SPANISH_HOOK_USES(X, name) \
  X(Short, lang, "cur_lang")       \
  X(Short, spanish, "span_lang")   \
  X(Rule, callee, name)

namespace eses61::frame {

template <class U>
bool spanish_hook(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.callee, start, end);
  return true;
}

// A hook of a rule without parameters.
template <class U>
bool spanish_hook_no_marks(rvm::Rule& r, const U& u) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.callee);
  return true;
}

// A test hook: for Castilian the Spanish rule's success or failure; for
// another language nothing, and success.
template <class U>
bool spanish_test_hook(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (u.lang.get(r) != u.spanish.get(r)) return true;
  return r.call(u.callee, start, end);
}

}  // namespace eses61::frame
