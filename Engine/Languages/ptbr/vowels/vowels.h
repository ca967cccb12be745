// The vowel side of the Brazilian Portuguese acoustic stage: the two
// drivers the acoustic hooks run (driver.cpp), which pick a phone's
// target rule by its name, run the adjustments of its class and hand its
// targets to the tracks, and the targets of the front oral vowels
// (front.cpp), of the central and back ones (back.cpp) and of the nasal
// vowels (nasal.cpp).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::vowels {

// The nucleus and consonant drivers (driver.cpp).
RVM_SHARED_DECL(por_vals);
RVM_SHARED_DECL(por_con_vals);

// The targets of i, e and open e (front.cpp).
RVM_SHARED_DECL(por_ph_i);
RVM_SHARED_DECL(por_ph_e);
RVM_SHARED_DECL(por_ph_E);

// The targets of a, open o, o and u (back.cpp).
RVM_SHARED_DECL(por_ph_a);
RVM_SHARED_DECL(por_ph_c);
RVM_SHARED_DECL(por_ph_o);
RVM_SHARED_DECL(por_ph_u);

// The targets of the nasal vowels (nasal.cpp).
RVM_SHARED_DECL(por_ph_i_nas);
RVM_SHARED_DECL(por_ph_e_nas);
RVM_SHARED_DECL(por_ph_a_nas);
RVM_SHARED_DECL(por_ph_o_nas);
RVM_SHARED_DECL(por_ph_u_nas);

}  // namespace ptbr::vowels
