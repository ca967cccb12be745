// The phrase-stress bodies both English programs run. Where British usage
// takes one step of a body otherwise, the body is one template with that
// step chosen by the variety, and the UK program binds its British form in
// the row of the same rule name.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {

enum class Variety { american, british };

}  // namespace enus61

// name_rule, the American form of the body template fn, and name_uk_rule,
// its British form; both are the rule name.
#define ENUS_SHARED_VARIETIES(name, fn, locals)                                                            \
  RVM_SHARED_DECL(name);                                                                                   \
  constexpr ::rvm::SharedRule name##_rule = ::rvm::shared_rule<fn<::enus61::Variety::american>, locals>(#name); \
  RVM_SHARED_DECL(name##_uk);                                                                              \
  constexpr ::rvm::SharedRule name##_uk_rule = ::rvm::shared_rule<fn<::enus61::Variety::british>, locals>(#name)
