// The frame's rule bodies every program binds, for the programs'
// declaration lists: the control rules (control.cpp) and the shared rule
// library (library.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::frame {

// Entry rules, rule I/O, registration, start values, resets, sentences.
RVM_SHARED_DECL(init_platform);
RVM_SHARED_DECL(close_platform);
RVM_SHARED_DECL(RvmProc_start);
RVM_SHARED_DECL(RvmProc_process_sentences);
RVM_SHARED_DECL(RvmProc_process_remaining);
RVM_SHARED_DECL(RvmProc_flush);
RVM_SHARED_DECL(RvmProc_end);
RVM_SHARED_DECL(setup_lang_reg);
RVM_SHARED_DECL(setup_lang_reg_german);
RVM_SHARED_DECL(setup_lang_reg_french);
RVM_SHARED_DECL(setup_lang_reg_canadian);
RVM_SHARED_DECL(setup_lang_reg_italian);
RVM_SHARED_DECL(setup_lang_reg_portuguese);
RVM_SHARED_DECL(setup_lang_reg_finnish);
RVM_SHARED_DECL(RvmProc_registerLanguages);
RVM_SHARED_DECL(RvmProc_registerLanguages_span);
RVM_SHARED_DECL(RvmProc_registerLanguages_german);
RVM_SHARED_DECL(RvmProc_registerLanguages_french);
RVM_SHARED_DECL(RvmProc_registerLanguages_italian);
RVM_SHARED_DECL(RvmProc_registerLanguages_portuguese);
RVM_SHARED_DECL(RvmProc_registerLanguages_finnish);
RVM_SHARED_DECL(init_vars);
RVM_SHARED_DECL(init_rvm);
RVM_SHARED_DECL(create_sentence);
RVM_SHARED_DECL(handle_end_of_rvm);
RVM_SHARED_DECL(read_end);

// The rule library: token actions, chart clearing, syllable stress, token
// and word tests, voice filters and duration scaling.
RVM_SHARED_DECL(lowercase_and_normalize);
RVM_SHARED_DECL(spell_out_token);
RVM_SHARED_DECL(reset_endptr_bounded);
RVM_SHARED_DECL(delete_morph_from_right);
RVM_SHARED_DECL(delete_2_more);
RVM_SHARED_DECL(insert_initial_stress);
RVM_SHARED_DECL(insert_final_stress);
RVM_SHARED_DECL(insert_penult_stress);
RVM_SHARED_DECL(insert_root_final_stress);
RVM_SHARED_DECL(insert_zero_sylls);
RVM_SHARED_DECL(first_root_vow);
RVM_SHARED_DECL(promote_word);
RVM_SHARED_DECL(end_of_token);
RVM_SHARED_DECL(is_prep_phrase);
RVM_SHARED_DECL(is_in_parentheses);
RVM_SHARED_DECL(hyphenated_prefix);
RVM_SHARED_DECL(between_proper_names);
RVM_SHARED_DECL(is_after_h);
RVM_SHARED_DECL(size_filter);
RVM_SHARED_DECL(filter_by_range);
RVM_SHARED_DECL(eightkHz_filter);
RVM_SHARED_DECL(setdur);
RVM_SHARED_DECL(print_F_trans);

}  // namespace lang_common::frame
