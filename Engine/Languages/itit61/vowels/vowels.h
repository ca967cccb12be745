// The vowel side of the Italian acoustic stage: the vowel hook and its
// driver (driver.cpp), which give a nucleus phone its vowel's targets,
// then a female voice's breathiness and a nasal's widened bandwidths
// (both the French bodies, bound with Italian data), and the targets of
// each vowel and nuclear glide (targets.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::vowels {

// The hooks of the shared acoustic pass and nucleus distribution, and the
// vowel driver (driver.cpp).
RVM_SHARED_DECL(nucleus_vals);
RVM_SHARED_DECL(stanital_vals);
RVM_SHARED_DECL(which_get_non_vowels);
RVM_SHARED_DECL(get_stanital_non_vowels);

// The targets of a, i, y, e, E, u, w, o and open o (targets.cpp).
RVM_SHARED_DECL(stanital_ph_a);
RVM_SHARED_DECL(stanital_ph_i);
RVM_SHARED_DECL(stanital_ph_y);
RVM_SHARED_DECL(stanital_ph_e);
RVM_SHARED_DECL(stanital_ph_E);
RVM_SHARED_DECL(stanital_ph_u);
RVM_SHARED_DECL(stanital_ph_w);
RVM_SHARED_DECL(stanital_ph_o);
RVM_SHARED_DECL(stanital_ph_c);

}  // namespace itit61::vowels
