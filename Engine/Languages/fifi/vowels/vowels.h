// The Finnish vowel and glide targets: the common vowel frame with long-
// vowel reduction (frame.cpp), each vowel's onset and offset chains (the
// open vowels in open.cpp, e and i in front.cpp, the rounded vowels and
// the offglides U and Y in rounded.cpp), the glides j and w (glides.cpp)
// and the nasalized vowels (nasalized.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::vowels {

// The shared frame, the offglide I and ao (frame.cpp).
RVM_SHARED_DECL(reduce_long_vowel_coarticulation);
RVM_SHARED_DECL(stanfin_ph_I);
RVM_SHARED_DECL(stanfin_ph_ao);

// a and A (open.cpp); e and i (front.cpp).
RVM_SHARED_DECL(stanfin_ph_a);
RVM_SHARED_DECL(stanfin_ph_A);
RVM_SHARED_DECL(stanfin_ph_e);
RVM_SHARED_DECL(stanfin_ph_i);

// o, O, u, U, y and Y (rounded.cpp).
RVM_SHARED_DECL(stanfin_ph_o);
RVM_SHARED_DECL(stanfin_ph_O);
RVM_SHARED_DECL(stanfin_ph_u);
RVM_SHARED_DECL(stanfin_ph_U);
RVM_SHARED_DECL(stanfin_ph_y);
RVM_SHARED_DECL(stanfin_ph_Y);

// The glides (glides.cpp).
RVM_SHARED_DECL(fin_ph_j);
RVM_SHARED_DECL(fin_ph_w);

// The nasalized vowels, which no Finnish rule calls (nasalized.cpp).
RVM_SHARED_DECL(fin_nas_vow);
RVM_SHARED_DECL(nasalize_vow);

}  // namespace fifi::vowels
