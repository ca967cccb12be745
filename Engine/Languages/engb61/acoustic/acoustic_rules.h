// The UK English acoustic stage's own rule bodies, for the declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
// Names that differ only by case, such as UK_ph_A and UK_ph_a, are separate rules with separate
// target tables.
RVM_SHARED_DECL(UK_ph_A);
RVM_SHARED_DECL(UK_ph_e);
RVM_SHARED_DECL(UK_ph_ac);
RVM_SHARED_DECL(UK_ph_R);
RVM_SHARED_DECL(UK_ph_n);
RVM_SHARED_DECL(UK_ph_L);
RVM_SHARED_DECL(UK_ph_m);
RVM_SHARED_DECL(UK_ph_I);
RVM_SHARED_DECL(UK_ph_H);
RVM_SHARED_DECL(UK_ph_c);
RVM_SHARED_DECL(UK_ph_w);
RVM_SHARED_DECL(UK_ph_U);
RVM_SHARED_DECL(UK_ph_o);
RVM_SHARED_DECL(UK_ph_i);
RVM_SHARED_DECL(UK_ph_X);
RVM_SHARED_DECL(UK_ph_y);
RVM_SHARED_DECL(UK_ph_a);
RVM_SHARED_DECL(UK_ph_u);
RVM_SHARED_DECL(UK_ph_E);
RVM_SHARED_DECL(UK_ph_r);
RVM_SHARED_DECL(UK_ph_l);
RVM_SHARED_DECL(UK_vals);
// nucleus_vals and get_nuc_AV are gates: they call UK_vals and get_UK_nuc_AV only when state and
// dialect switch both match, and return true either way.
RVM_SHARED_DECL(nucleus_vals);
RVM_SHARED_DECL(get_nuc_AV);
RVM_SHARED_DECL(do_word_initial_creak);
RVM_SHARED_DECL(eng_ph_G);
RVM_SHARED_DECL(eng_ph_l);
RVM_SHARED_DECL(get_UK_nuc_AV);
}  // namespace engb61
