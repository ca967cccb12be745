// The Italian speech stage's own rules: the hooks through which the
// shared speech, duration, acoustic and intonation drivers reach the
// Italian rules, the text stage's phrase-level step, the phrase's
// features, and the tone rules that place the Italian F0 targets; for the
// declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::speech {

// The hooks (hooks.cpp): each runs its Italian rule while the Italian
// variant is in force.
RVM_SHARED_DECL(find_nucleus);
RVM_SHARED_DECL(con_vals);
RVM_SHARED_DECL(get_trans_dur);
RVM_SHARED_DECL(estimate_lang_nsylls);
RVM_SHARED_DECL(prenucl_f0);
RVM_SHARED_DECL(high_tone);
RVM_SHARED_DECL(low_tone);
RVM_SHARED_DECL(low_star_high_tone);
RVM_SHARED_DECL(low_high_star_tone);
RVM_SHARED_DECL(position_t_ptrs);
RVM_SHARED_DECL(nucl_high_tone);
RVM_SHARED_DECL(nucl_low_tone);
RVM_SHARED_DECL(nucl_low_star_high_tone);
RVM_SHARED_DECL(nucl_high_low_star_tone);
RVM_SHARED_DECL(nucl_high_star_low_tone);
RVM_SHARED_DECL(nucl_low_high_star_tone);
RVM_SHARED_DECL(postnucl_f0);
RVM_SHARED_DECL(first_postnucl_accent);
RVM_SHARED_DECL(phrase_tone);
RVM_SHARED_DECL(phr_initial_F0);

// The phrase-level step of the text stage and the phrase's features
// (setup.cpp).
RVM_SHARED_DECL(phrase_level_rules);
RVM_SHARED_DECL(init_phr_feature_vars);
RVM_SHARED_DECL(adjust_ital_inton);

// The syllable estimate (estimate.cpp).
RVM_SHARED_DECL(estimate_ital_nsylls);

// The prenuclear tones (prenuclear.cpp).
RVM_SHARED_DECL(ital_prenucl_f0);
RVM_SHARED_DECL(ital_high_tone);
RVM_SHARED_DECL(clash_tone_alert);
RVM_SHARED_DECL(ital_high_star_low_tone);
RVM_SHARED_DECL(ital_low_tone);
RVM_SHARED_DECL(ital_low_star_high_tone);

// The nuclear tones and the tone time marks (nuclear.cpp).
RVM_SHARED_DECL(ital_position_t_ptrs);
RVM_SHARED_DECL(ital_nucl_high_tone);
RVM_SHARED_DECL(ital_nucl_high_star_low_tone);
RVM_SHARED_DECL(ital_nucl_low_star_high_tone);
RVM_SHARED_DECL(ital_nucl_low_high_star_tone);

// The nuclear L and H+L*, the post-nuclear tones and the pending third
// target (postnuclear.cpp).
RVM_SHARED_DECL(ital_nucl_high_low_star_tone);
RVM_SHARED_DECL(ital_nucl_low_tone);
RVM_SHARED_DECL(ital_first_postnucl_accent);
// The same steps under the Portuguese names, the target at the vowel.
RVM_SHARED_DECL(por_first_postnucl_accent);
RVM_SHARED_DECL(ital_postnucl_high_tone);
RVM_SHARED_DECL(ital_postnucl_f0);
RVM_SHARED_DECL(insert_target_t3);

// The phrase's edges: its first F0, its phrase tone and its boundary tone
// (edges.cpp).
RVM_SHARED_DECL(ital_phr_initial_F0);
RVM_SHARED_DECL(ital_phrase_tone);
RVM_SHARED_DECL(ital_boundary_tone);

}  // namespace itit61::speech
