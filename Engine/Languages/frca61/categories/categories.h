// The Canadian program's own bodies of the word-category pass: the
// category dictionary, whose actions give a closed-class word its phones,
// fields, stress and root morph at once, and the reading of tous. The
// rest of the pass is the French program's, bound as it is.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::categories {

// The category dictionary (dictionary.cpp).
RVM_SHARED_DECL(fren_gramm_cat_dict);

// The sound of tous by its neighbours (tous.cpp).
RVM_SHARED_DECL(disambiguate_tous);

}  // namespace frca61::categories
