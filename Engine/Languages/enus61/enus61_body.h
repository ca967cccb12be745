// What a file of the program's rule bodies needs: the rule form, and the
// macros that give a body the rule object its row of the declaration list
// names (name_rule), visible to the rule table in another file.
#pragma once

#include "Engine/Runtime/rvm_form.h"
#include "Engine/Runtime/rvm_real.h"

// The program's tag: its bindings of the rule bodies.
namespace enus61 {
struct Program61 {};
}  // namespace enus61

#define ENUS61_BODY(name)                      \
  extern const ::rvm::SharedRule name##_rule; \
  constexpr ::rvm::SharedRule name##_rule = ::rvm::shared_rule<name>(#name)
#define ENUS61_BODY_LOCALS(name, n)            \
  extern const ::rvm::SharedRule name##_rule; \
  constexpr ::rvm::SharedRule name##_rule = ::rvm::shared_rule<name, n>(#name)
