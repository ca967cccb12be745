// The Canadian vowel targets the dispatch names: each rule writes its
// vowel's own targets, then the first onset row that holds and the first
// offset row, then its further steps. The numbers are value tables of
// vowels.data, one table a rule, each row named by its case.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::vowels {

// The high front vowels: the tense i and the lax I (high_front.cpp).
RVM_SHARED_DECL(canfren_ph_i);
RVM_SHARED_DECL(canfren_ph_I);
// The mid front vowels: the close-mid e, the open-mid E and the long E
// (mid_front.cpp).
RVM_SHARED_DECL(canfren_ph_e);
RVM_SHARED_DECL(canfren_ph_E);
RVM_SHARED_DECL(canfren_ph_E_long);
// The open vowels: the front a and the back A (open.cpp).
RVM_SHARED_DECL(canfren_ph_a);
RVM_SHARED_DECL(canfren_ph_A);

}  // namespace frca61::vowels
