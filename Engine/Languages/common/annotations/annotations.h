// The inline annotations every program binds (annotations.cpp) and the
// small steps of the phonetic block readers (phonetic.cpp), for the
// programs' declaration lists.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::annotations {

RVM_SHARED_DECL(process_annotation);
RVM_SHARED_DECL(legal_end_of_anno);
RVM_SHARED_DECL(SPR_anno);
RVM_SHARED_DECL(handle_invalid_anno);
RVM_SHARED_DECL(token_to_digit);
RVM_SHARED_DECL(string_to_number);
RVM_SHARED_DECL(textnorm_anno);
RVM_SHARED_DECL(spellout_mode_anno);
RVM_SHARED_DECL(year_mode_anno);
RVM_SHARED_DECL(phr_prediction_anno);
RVM_SHARED_DECL(dict_anno);
RVM_SHARED_DECL(environment_anno);
RVM_SHARED_DECL(spr_output_anno);
RVM_SHARED_DECL(emphasis_anno);
RVM_SHARED_DECL(phr_final_anno);
RVM_SHARED_DECL(word_accent_anno);
RVM_SHARED_DECL(pause_anno);
// The small steps of the phonetic block readers (phonetic.cpp).
RVM_SHARED_DECL(find_pair_of_single_quotes);
RVM_SHARED_DECL(mark_spr_syll_vals);
RVM_SHARED_DECL(delete_invalid_SPR);

// token_to_number takes a token variable, which a rule body cannot
// declare: it is a native function of the same contract, the digit of a
// token of the inp stream of the program in force.
int32_t token_to_number(void* instance, uint32_t self, uint32_t token, uint32_t value);

}  // namespace lang_common::annotations

// The German forms of the emphasis annotation (emphasis_german_form.cpp)
// and of two annotations of annotations.cpp.
namespace lang_common::annotations::german_form {
RVM_SHARED_DECL(emphasis_anno);
// In annotations.cpp: the spell-out mode 3 changes nothing; the first
// phrase-final character asks for nothing.
RVM_SHARED_DECL(spellout_mode_anno);
RVM_SHARED_DECL(phr_final_anno);
}  // namespace lang_common::annotations::german_form

// The French form of the pause annotation (annotations.cpp): a pause
// letter with no digit after it is read as characters.
namespace lang_common::annotations::french_form {
RVM_SHARED_DECL(pause_anno);
}  // namespace lang_common::annotations::french_form

// The pause annotation of the French form, cut so that the sentence's
// clock holds it and the words after it (annotations.cpp), for a program
// that cuts its pauses when it reads them.
namespace lang_common::annotations::clock_form {
RVM_SHARED_DECL(pause_anno);
}  // namespace lang_common::annotations::clock_form
