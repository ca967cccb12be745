// The German acoustic stage's own rule bodies, for the declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::acoustic {
RVM_SHARED_DECL(doF);
RVM_SHARED_DECL(filter_endpoint);
RVM_SHARED_DECL(run_filters);
RVM_SHARED_DECL(addStreamArraySsVal);
RVM_SHARED_DECL(consonant_r_source);
RVM_SHARED_DECL(final_text_a);
RVM_SHARED_DECL(final_a_f2);
RVM_SHARED_DECL(e_after_i);
RVM_SHARED_DECL(e_j_glide);
RVM_SHARED_DECL(unstressed_e_before_r);
RVM_SHARED_DECL(r_after_long_oe);
RVM_SHARED_DECL(reduced_r_after_y_o);
RVM_SHARED_DECL(number_four_r);
RVM_SHARED_DECL(number_four_und);
RVM_SHARED_DECL(consonant_r);
}  // namespace dede61::acoustic
