// The Finnish intonation: the hooks the shared intonation driver calls,
// the word set-up and tone-target points, and the nuclear, prenuclear,
// postnuclear, phrase-initial, phrase and boundary tones.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace fifi::intonation {

// The hooks (hooks.cpp): each runs its Finnish rule while Finnish is in
// force and succeeds; the two postnuclear ones hold back outside their
// syllables. Three bodies answer two names each.
RVM_SHARED_DECL(prenucl_f0);
RVM_SHARED_DECL(high_tone);
RVM_SHARED_DECL(low_tone);
RVM_SHARED_DECL(low_high_star_tone);
RVM_SHARED_DECL(high_star_low_tone);
RVM_SHARED_DECL(low_star_high_tone);
RVM_SHARED_DECL(high_low_star_tone);
RVM_SHARED_DECL(postnucl_f0);
RVM_SHARED_DECL(first_postnucl_accent);
RVM_SHARED_DECL(phr_initial_F0);
RVM_SHARED_DECL(position_t_ptrs);
RVM_SHARED_DECL(nucl_high_tone);
RVM_SHARED_DECL(nucl_low_tone);
RVM_SHARED_DECL(nucl_low_high_star_tone);
RVM_SHARED_DECL(nucl_high_low_star_tone);
RVM_SHARED_DECL(nucl_low_star_high_tone);
RVM_SHARED_DECL(nucl_high_star_low_tone);
RVM_SHARED_DECL(phrase_tone);
// The syllables that take an accent (hooks.cpp).
RVM_SHARED_DECL(is_target_syll);

// The accent's three target points and the span a target's time divides
// (positions.cpp).
RVM_SHARED_DECL(fin_position_t_ptrs);
RVM_SHARED_DECL(set_f0_range_ptrs);

// The nuclear tones and their levels and times (nuclear.cpp).
RVM_SHARED_DECL(fin_nucl_high_tone);
RVM_SHARED_DECL(fin_nucl_low_tone);
RVM_SHARED_DECL(fin_nucl_low_high_star_tone);
RVM_SHARED_DECL(fin_nucl_high_star_low_tone);
RVM_SHARED_DECL(fin_nucl_high_low_star_tone);
RVM_SHARED_DECL(fin_nucl_low_star_high_tone);
RVM_SHARED_DECL(set_nuclhigh_levels);
RVM_SHARED_DECL(set_nuclhigh_pos);
RVM_SHARED_DECL(warp_nuclear_accent_position);
RVM_SHARED_DECL(adjust_f0_for_sentence_type);

// The prenuclear tones and the secondary-stress accent (prenuclear.cpp).
RVM_SHARED_DECL(fin_prenucl_f0);
RVM_SHARED_DECL(is_accentable_syllable);
RVM_SHARED_DECL(fin_high_tone);
RVM_SHARED_DECL(fin_low_tone);
RVM_SHARED_DECL(fin_high_star_low_tone);
RVM_SHARED_DECL(fin_low_high_star_tone);
RVM_SHARED_DECL(fin_high_low_star_tone);
RVM_SHARED_DECL(fin_low_star_high_tone);
RVM_SHARED_DECL(warp_prenuclear_accent_position);
RVM_SHARED_DECL(fin_2stress_acc);

// After the nucleus and at the phrase's edges (edges.cpp).
RVM_SHARED_DECL(fin_phr_initial_F0);
RVM_SHARED_DECL(fin_postnucl_f0);
RVM_SHARED_DECL(fin_postnucl_high_tone);
RVM_SHARED_DECL(fin_first_postnucl_accent);
RVM_SHARED_DECL(set_first_postnuc_value);
RVM_SHARED_DECL(fin_phrase_tone);
RVM_SHARED_DECL(fin_boundary_tone);

}  // namespace fifi::intonation
