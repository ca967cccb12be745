// The Italian word stage: the word's steps in their order and the split of
// the affricates (driver.cpp), the syllables (syllables.cpp), the word
// stress and the antepenultimate test (stress.cpp), the homographs
// (homographs.cpp) and the phone adjustments (adjustments.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace itit61::word_stage {

// driver.cpp
RVM_SHARED_DECL(symbolic_rules);
RVM_SHARED_DECL(ital_symbolic_rules);
RVM_SHARED_DECL(break_into_stanital_phones);
// syllables.cpp
RVM_SHARED_DECL(create_ital_syllables);
RVM_SHARED_DECL(assign_ital_syll_init_con);
// stress.cpp
RVM_SHARED_DECL(assign_ital_stress);
RVM_SHARED_DECL(assign_primary_stress);
RVM_SHARED_DECL(assign_secondary_stress);
RVM_SHARED_DECL(assign_root_stress);
RVM_SHARED_DECL(antepenult_stress);
// homographs.cpp
RVM_SHARED_DECL(assign_homogr_stress);
RVM_SHARED_DECL(assign_homogr_E_e);
RVM_SHARED_DECL(assign_homogr_c_o);
// adjustments.cpp
RVM_SHARED_DECL(make_ital_phon_adjustments);
RVM_SHARED_DECL(apply_ital_phnol_rules);
RVM_SHARED_DECL(insert_clitic_vowel);

// The tokens of a stream from the position of a mark of any stream (its
// context rightwards) up to the context of another; the walk stops at
// the second or at the stream's end.
std::vector<uint32_t> tokens_from_to(const rvm::Rule& r, int32_t stream, uint32_t from, uint32_t to);

// The k-th syllable token met scanning leftwards on the syllable stream
// from a mark of it (k from 1); 0 when fewer lie between the mark and the
// stop (the word's start: the word stage's scans keep inside the word).
uint32_t syllable_before(const rvm::Rule& r, int32_t syllable, uint32_t mark, int k, uint32_t stop);

// Replaces what lies between two marks of the syllable stream by one
// syllable of the value (a one-value literal of two bytes); false when
// the marks bound no stretch of the stream.
bool set_syllable(rvm::Rule& r, int32_t syllable, const rvm::use::Text& value, const rvm::PtrVar& from,
                  const rvm::PtrVar& to);

}  // namespace itit61::word_stage
