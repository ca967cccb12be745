// The German phrasing at commas: the hooks the shared phrase builder calls,
// the comma rules, the dates after a comma, the commas that make no phrase,
// the phrases after a comma and the commas at quotation ends. The rule
// bodies of the program's own, for its declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::phrasing {

// The builder's hooks (commas.cpp).
RVM_SHARED_DECL(apply_lang_comma_rules);
RVM_SHARED_DECL(lang_non_phrasal_comma);

}  // namespace dede61::phrasing
