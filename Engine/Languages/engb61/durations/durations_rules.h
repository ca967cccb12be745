// The UK English duration rules of the program's own (the rest of its
// duration stage binds US English's bodies).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61::durations {

RVM_SHARED_DECL(insert_dur);
RVM_SHARED_DECL(eng_ph_y_dur);
RVM_SHARED_DECL(eng_ph_l_dur);
RVM_SHARED_DECL(eng_ph_t_dur);
RVM_SHARED_DECL(eng_ph_d_dur);
RVM_SHARED_DECL(find_eng_nucleus);
RVM_SHARED_DECL(pre_voice_lengthening);
RVM_SHARED_DECL(eng_ph_n_dur);
RVM_SHARED_DECL(eng_ph_S_dur);
RVM_SHARED_DECL(get_eng_nas_trans_dur);
RVM_SHARED_DECL(get_eng_fric_trans_dur);
RVM_SHARED_DECL(get_eng_son_trans_dur);
RVM_SHARED_DECL(get_eng_stop_trans_dur);

}  // namespace engb61::durations
