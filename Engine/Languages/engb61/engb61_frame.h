// The rule bodies of the UK English module frame that the declaration list
// names: the program's own, and US English's that it binds as they are.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
RVM_SHARED_DECL(init_eng_vars);
RVM_SHARED_DECL(set_eng_global_constants);
RVM_SHARED_DECL(size_filter);
RVM_SHARED_DECL(set_voice_param_constants);
}  // namespace engb61

namespace enus61 {
RVM_SHARED_DECL(increment_output_file_number);
RVM_SHARED_DECL(init_symbolic_vars);
// The entry points, the start and the sentence loop.
RVM_SHARED_DECL(init_platform);
RVM_SHARED_DECL(close_platform);
RVM_SHARED_DECL(RvmProc_start);
RVM_SHARED_DECL(RvmProc_process_sentences);
RVM_SHARED_DECL(RvmProc_process_remaining);
RVM_SHARED_DECL(RvmProc_flush);
RVM_SHARED_DECL(RvmProc_end);
RVM_SHARED_DECL(setup_lang_reg);
RVM_SHARED_DECL(RvmProc_registerLanguages);
RVM_SHARED_DECL(set_global_constants);
RVM_SHARED_DECL(set_lang_global_constants);
RVM_SHARED_DECL(init_lang_vars);
RVM_SHARED_DECL(init_vars);
RVM_SHARED_DECL(init_rvm);
RVM_SHARED_DECL(create_sentence);
RVM_SHARED_DECL(handle_end_of_rvm);
RVM_SHARED_DECL(read_end);
RVM_SHARED_DECL(get_indices);
RVM_SHARED_DECL(text_index);
RVM_SHARED_DECL(gettok);
RVM_SHARED_DECL(insert_char_count);
RVM_SHARED_DECL(get_tok);
RVM_SHARED_DECL(potential_sent_end);
RVM_SHARED_DECL(no_readin);
RVM_SHARED_DECL(get_input);
RVM_SHARED_DECL(reset_sent_vars);
RVM_SHARED_DECL(clear_rvm);
RVM_SHARED_DECL(no_words_in_rvm);
RVM_SHARED_DECL(process_input);
RVM_SHARED_DECL(reset_token_vars);
RVM_SHARED_DECL(merge_adjacent_spaces);
RVM_SHARED_DECL(init_ptr_End_reproc_string);
RVM_SHARED_DECL(forced_synthesis);
RVM_SHARED_DECL(normalize_text);
RVM_SHARED_DECL(init_tm_vars);
RVM_SHARED_DECL(run_text_module);
RVM_SHARED_DECL(apply_rules);
}  // namespace enus61
