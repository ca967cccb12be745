// A language's test hook: a rule that, while its language is in force,
// answers what that language's own rule answers on the same marks, and
// in another language fails (nothing is named, looked up or spelled).
// Further parameters of the hook's callers are passed over. Its making
// form succeeds in another language, having made nothing.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

// A hook's use-list: the language in force, the language's code and its
// rule.
#define LANGUAGE_HOOK_USES(X, language_name, callee_name) \
  X(Short, in_force, "current_language")                  \
  X(Short, language_code, language_name)                  \
  X(Rule, callee, callee_name)

namespace lang_common::frame {

template <class U, class... Ignored>
bool language_test_hook(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end, Ignored...) {
  return u.in_force.get(r) == u.language_code.get(r) && r.call(u.callee, start, end);
}

// A module hook that keeps its caller's parameters, whatever they are:
// while its language is in force, the language's own rule on the same
// arguments; in another language a failure. Bound with the parameter
// types spelled out, e.g.
//   RVM_SHARED_AS(isitWH, (language_rule_hook<WhUses, rvm::PtrVar, rvm::ShortVar>));
template <class U, class... P>
bool language_rule_hook(rvm::Rule& r, const U& u, P... params) {
  return u.in_force.get(r) == u.language_code.get(r) && r.call(u.callee, params...);
}

// A hook whose callers go on whatever it answers: while its language is
// in force the language's own rule runs on the same marks; the hook
// succeeds in any language.
template <class U, class... P>
bool language_hook(rvm::Rule& r, const U& u, P... params) {
  if (u.in_force.get(r) == u.language_code.get(r)) r.call(u.callee, params...);
  return true;
}

// While another language is in force nothing is made or printed and the
// caller goes on (a phonetic string read so makes no phone, has no vowel
// and is refused; its print-out prints no phone). Further parameters of
// the hook's callers are passed over, as for the test hook.
template <class U, class... Ignored>
bool language_making_hook(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end, Ignored...) {
  return u.in_force.get(r) != u.language_code.get(r) || r.call(u.callee, start, end);
}

// The making form for a hook whose caller passes more than two marks
// (an amount's currency and variant): in another language it succeeds with
// every parameter as it was.
template <class U, class... P>
bool language_making_rule_hook(rvm::Rule& r, const U& u, P... params) {
  return u.in_force.get(r) != u.language_code.get(r) || r.call(u.callee, params...);
}

}  // namespace lang_common::frame
