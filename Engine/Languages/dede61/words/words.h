// The German word level's driver and dictionaries: the word loop of a
// sentence, the pipeline of one word (morphs, then per root its letters,
// syllables, stress, adjustments and repair), the morph analysis, and the
// word, homograph and root dictionaries with the user's root dictionary.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::words {

// The driver (driver.cpp); its word loop is the common folder's.
RVM_SHARED_DECL(symbolic_rules);
RVM_SHARED_DECL(ger_symbolic_rules);
RVM_SHARED_DECL(do_morphology);
RVM_SHARED_DECL(break_into_ger_morphs);
RVM_SHARED_DECL(end_morph_analysis);

// The dictionaries (dictionaries.cpp).
RVM_SHARED_DECL(ger_words_dict_lookup);
RVM_SHARED_DECL(internal_dict_lookup);
RVM_SHARED_DECL(ger_words);
RVM_SHARED_DECL(ger_homog_words);
RVM_SHARED_DECL(ger_roots);
RVM_SHARED_DECL(ger_homog_roots);
RVM_SHARED_DECL(ger_roots_dict_lookup);

// The stem repair's entry (repairs.cpp).
RVM_SHARED_DECL(repair_stem);

}  // namespace dede61::words
