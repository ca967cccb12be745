// The Brazilian Portuguese speech stage's own rules: the hooks through
// which the shared speech, duration, acoustic and intonation drivers reach
// the Portuguese rules, the phrase-edge tests, the anchors and ranges of
// the F0 targets, and the tone rules that place the Portuguese targets;
// for the declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::speech {

// The hooks (hooks.cpp): each runs its Portuguese rule while Portuguese
// is in force and answers success; two hold back outside their syllables.
RVM_SHARED_DECL(find_nucleus);
RVM_SHARED_DECL(assign_cons_durs);
RVM_SHARED_DECL(assign_nuc_durs);
RVM_SHARED_DECL(get_trans_dur);
RVM_SHARED_DECL(which_get_non_vowels);
RVM_SHARED_DECL(estimate_lang_nsylls);
RVM_SHARED_DECL(lang_phrase_level_rules);
RVM_SHARED_DECL(nucleus_vals);
RVM_SHARED_DECL(con_vals);
RVM_SHARED_DECL(get_nuc_AV);
RVM_SHARED_DECL(phr_initial_F0);
RVM_SHARED_DECL(prenucl_f0);
RVM_SHARED_DECL(postnucl_f0);
RVM_SHARED_DECL(first_postnucl_accent);
RVM_SHARED_DECL(position_t_ptrs);
RVM_SHARED_DECL(nucl_high_tone);
RVM_SHARED_DECL(nucl_low_tone);
RVM_SHARED_DECL(nucl_low_high_star_tone);
RVM_SHARED_DECL(nucl_low_star_high_tone);
RVM_SHARED_DECL(nucl_high_low_star_tone);
RVM_SHARED_DECL(nucl_high_star_low_tone);
RVM_SHARED_DECL(high_tone);
RVM_SHARED_DECL(low_tone);
RVM_SHARED_DECL(low_high_star_tone);
RVM_SHARED_DECL(low_star_high_tone);
RVM_SHARED_DECL(high_low_star_tone);
RVM_SHARED_DECL(high_star_low_tone);
RVM_SHARED_DECL(phrase_tone);

// The phrase-edge tests and the inert rule (edges.cpp).
RVM_SHARED_DECL(is_minor_phrase_edge);
RVM_SHARED_DECL(following_minor_phrase_edge);
RVM_SHARED_DECL(is_phon_phrase_edge);
RVM_SHARED_DECL(get_nonpickup_word);

// The anchors of an accent and the range a target's time divides
// (positions.cpp).
RVM_SHARED_DECL(por_position_t_ptrs);
RVM_SHARED_DECL(set_f0_range_ptrs);

// The phrase-initial targets, the prenuclear accents and the inserted
// targets before them (prenuclear.cpp).
RVM_SHARED_DECL(por_phr_initial_F0);
RVM_SHARED_DECL(por_prenucl_f0);
RVM_SHARED_DECL(por_high_tone);
RVM_SHARED_DECL(por_low_tone);
RVM_SHARED_DECL(por_low_high_star_tone);
RVM_SHARED_DECL(por_low_star_high_tone);
RVM_SHARED_DECL(por_high_low_star_tone);
RVM_SHARED_DECL(por_high_star_low_tone);
RVM_SHARED_DECL(por_peak);
RVM_SHARED_DECL(por_add_target);

// The nuclear tones (nuclear.cpp).
RVM_SHARED_DECL(por_nucl_high_tone);
RVM_SHARED_DECL(por_nucl_low_tone);
RVM_SHARED_DECL(por_nucl_low_star_high_tone);
RVM_SHARED_DECL(por_nucl_low_high_star_tone);
RVM_SHARED_DECL(por_nucl_high_low_star_tone);
RVM_SHARED_DECL(por_nucl_high_star_low_tone);

// After the nucleus and at the phrase's end (postnuclear.cpp).
RVM_SHARED_DECL(set_first_postnuc_value);
RVM_SHARED_DECL(por_postnucl_f0);
RVM_SHARED_DECL(por_postnucl_high_tone);
RVM_SHARED_DECL(por_phrase_tone);
RVM_SHARED_DECL(por_boundary_tone);

}  // namespace ptbr::speech
