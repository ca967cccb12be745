// The rule bodies the UK English declaration list names outside the
// intonation: the program's own, and US English's that it binds as they are.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
RVM_SHARED_DECL(init_eng_vars);
RVM_SHARED_DECL(set_eng_global_constants);
RVM_SHARED_DECL(size_filter);
RVM_SHARED_DECL(set_voice_param_constants);
RVM_SHARED_DECL(UK_except_stress);
RVM_SHARED_DECL(UK_stress_adjust);
RVM_SHARED_DECL(word_final_flap);
RVM_SHARED_DECL(UK_ph_x);
}  // namespace engb61

// US English's bodies that the declaration list binds as they are.
namespace enus61 {
RVM_SHARED_DECL(RvmProc_end);
RVM_SHARED_DECL(RvmProc_flush);
RVM_SHARED_DECL(RvmProc_process_remaining);
RVM_SHARED_DECL(RvmProc_process_sentences);
RVM_SHARED_DECL(RvmProc_registerLanguages);
RVM_SHARED_DECL(RvmProc_start);
RVM_SHARED_DECL(apostrophe);
RVM_SHARED_DECL(apply_rules);
RVM_SHARED_DECL(bracket);
RVM_SHARED_DECL(build_phrases);
RVM_SHARED_DECL(build_words);
RVM_SHARED_DECL(clear_rvm);
RVM_SHARED_DECL(close_platform);
RVM_SHARED_DECL(create_final_sync);
RVM_SHARED_DECL(create_sentence);
RVM_SHARED_DECL(ellipsis);
RVM_SHARED_DECL(end_of_sentence);
RVM_SHARED_DECL(end_of_word);
RVM_SHARED_DECL(forced_synthesis);
RVM_SHARED_DECL(get_indices);
RVM_SHARED_DECL(get_input);
RVM_SHARED_DECL(get_tok);
RVM_SHARED_DECL(gettok);
RVM_SHARED_DECL(handle_end_of_rvm);
RVM_SHARED_DECL(increment_output_file_number);
RVM_SHARED_DECL(init_lang_vars);
RVM_SHARED_DECL(init_platform);
RVM_SHARED_DECL(init_ptr_End_reproc_string);
RVM_SHARED_DECL(init_rvm);
RVM_SHARED_DECL(init_symbolic_vars);
RVM_SHARED_DECL(init_tm_vars);
RVM_SHARED_DECL(init_vars);
RVM_SHARED_DECL(insert_char_count);
RVM_SHARED_DECL(insert_eng_spr_phone);
RVM_SHARED_DECL(insert_spr_phone);
RVM_SHARED_DECL(insert_word);
RVM_SHARED_DECL(interpret_single_char_modes);
RVM_SHARED_DECL(is_afterslash_char);
RVM_SHARED_DECL(is_pathname);
RVM_SHARED_DECL(lang_specific_SPR);
RVM_SHARED_DECL(merge_adjacent_spaces);
RVM_SHARED_DECL(no_readin);
RVM_SHARED_DECL(no_words_in_rvm);
RVM_SHARED_DECL(normalize_text);
RVM_SHARED_DECL(parenthesis);
RVM_SHARED_DECL(potential_sent_end);
RVM_SHARED_DECL(print_after_word_chars);
RVM_SHARED_DECL(print_between_word_chars);
RVM_SHARED_DECL(print_eng_SPR);
RVM_SHARED_DECL(print_spr);
RVM_SHARED_DECL(print_word_stress);
RVM_SHARED_DECL(printouts);
RVM_SHARED_DECL(process_annotation);
RVM_SHARED_DECL(process_input);
RVM_SHARED_DECL(punctuation);
RVM_SHARED_DECL(quote_mark);
RVM_SHARED_DECL(read_end);
RVM_SHARED_DECL(register_eng_phones);
RVM_SHARED_DECL(doF);
RVM_SHARED_DECL(hyphenated_prefix);
RVM_SHARED_DECL(nasalize_eng_vow);
RVM_SHARED_DECL(run_filters);
RVM_SHARED_DECL(is_prep_phrase);
RVM_SHARED_DECL(reset_phrase_vars);
RVM_SHARED_DECL(reset_sent_vars);
RVM_SHARED_DECL(reset_token_vars);
RVM_SHARED_DECL(reset_word_vals);
RVM_SHARED_DECL(run_text_module);
RVM_SHARED_DECL(separate_tokens);
RVM_SHARED_DECL(set_global_constants);
RVM_SHARED_DECL(set_lang_global_constants);
RVM_SHARED_DECL(set_phrase_defaults);
RVM_SHARED_DECL(set_specific_word_stress);
RVM_SHARED_DECL(setup_lang_reg);
RVM_SHARED_DECL(single_chars_forced_syn);
RVM_SHARED_DECL(single_chars_to_punct);
RVM_SHARED_DECL(span_inverted_punct);
RVM_SHARED_DECL(spellout_mode_anno);
RVM_SHARED_DECL(text_index);
RVM_SHARED_DECL(delimit_sentence);
RVM_SHARED_DECL(delimit_major_phrase);
RVM_SHARED_DECL(assign_currPhr_vals);
RVM_SHARED_DECL(tok_dict);
RVM_SHARED_DECL(tok_lookup);
RVM_SHARED_DECL(tok_dict_entry);
RVM_SHARED_DECL(email_address);
RVM_SHARED_DECL(URL);
RVM_SHARED_DECL(user_dict_error);
RVM_SHARED_DECL(spell_out_alphanum);
RVM_SHARED_DECL(init_word);
RVM_SHARED_DECL(phr_prediction_anno);
RVM_SHARED_DECL(dict_anno);
RVM_SHARED_DECL(handle_invalid_anno);
RVM_SHARED_DECL(read_punct_by_name);
RVM_SHARED_DECL(skip_punct_and_delimiters);
RVM_SHARED_DECL(build_phrase_final_structure);
RVM_SHARED_DECL(in_brackets);
RVM_SHARED_DECL(delete_2_more);
RVM_SHARED_DECL(project_word_boundary_sync);
}  // namespace enus61

namespace enus61::speech {
RVM_SHARED_DECL(delete_h_of_funct_word);
RVM_SHARED_DECL(delete_phone_from_right);
}  // namespace enus61::speech
