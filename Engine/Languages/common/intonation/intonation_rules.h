// The intonation's rule bodies, which the English programs bind and, for
// the driver, the pitch window and the F0 targets, the Spanish programs too
// (a public tone rule runs its English body in an English or German run),
// for the declaration lists that name them.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::intonation {

// The state per phrase, word and syllable, and which rule draws the accent.
RVM_SHARED_DECL(generate_intonation);
RVM_SHARED_DECL(init_phrase_inton_vars);
RVM_SHARED_DECL(init_nuclwrd_vars);
RVM_SHARED_DECL(init_word_inton_vars);
RVM_SHARED_DECL(init_syll_inton_vars);
RVM_SHARED_DECL(is_target_syll);

// The pitch window, its declination and the changes of voice.
RVM_SHARED_DECL(init_voice_vars);
RVM_SHARED_DECL(set_f0_wind_and_base);
RVM_SHARED_DECL(f0_step);
RVM_SHARED_DECL(add_f0_for_new_voice);
RVM_SHARED_DECL(add_f0_for_next_voice);
RVM_SHARED_DECL(modulate_pwind);

// F0 targets.
RVM_SHARED_DECL(insert_f0);
// insert_f0 that also counts the targets it drops for coming too late.
RVM_SHARED_DECL(insert_f0_counted);
// The French form of the counting insert_f0: times as given, and the
// declined floor and window and the point's value kept.
RVM_SHARED_DECL(insert_f0_french);
RVM_SHARED_DECL(set_f0_range_ptrs);
RVM_SHARED_DECL(valid_f0_posn);
RVM_SHARED_DECL(shift_tone);

// The anchors of an accent's targets and the language dispatch.
RVM_SHARED_DECL(position_t_ptrs);
RVM_SHARED_DECL(nucl_high_tone);
RVM_SHARED_DECL(nucl_low_tone);
RVM_SHARED_DECL(nucl_low_high_star_tone);
RVM_SHARED_DECL(nucl_low_star_high_tone);
RVM_SHARED_DECL(nucl_high_low_star_tone);
RVM_SHARED_DECL(nucl_high_star_low_tone);
RVM_SHARED_DECL(prenucl_f0);
RVM_SHARED_DECL(high_tone);
RVM_SHARED_DECL(low_tone);
RVM_SHARED_DECL(low_high_star_tone);
RVM_SHARED_DECL(low_star_high_tone);
RVM_SHARED_DECL(high_low_star_tone);
RVM_SHARED_DECL(high_star_low_tone);
RVM_SHARED_DECL(eng_position_t_ptrs);
RVM_SHARED_DECL(nucl_acc_t1pos);

// The nuclear accent.
RVM_SHARED_DECL(nucl_f0);
RVM_SHARED_DECL(eng_nucl_high_tone);
RVM_SHARED_DECL(eng_nucl_low_tone);
RVM_SHARED_DECL(eng_nucl_low_high_star_tone);
RVM_SHARED_DECL(eng_nucl_low_star_high_tone);
RVM_SHARED_DECL(eng_nucl_high_low_star_tone);
RVM_SHARED_DECL(eng_nucl_high_star_low_tone);
RVM_SHARED_DECL(starTone_continuation_phr);

// The phrase's edges and the trailing target.
RVM_SHARED_DECL(phr_initial_F0);
RVM_SHARED_DECL(phrase_tone);
RVM_SHARED_DECL(boundary_tone);
RVM_SHARED_DECL(eng_phr_initial_F0);
RVM_SHARED_DECL(set_first_postnuc_value);
RVM_SHARED_DECL(insert_phrase_final_tones);
RVM_SHARED_DECL(eng_phrase_tone);
RVM_SHARED_DECL(continuation_phr_phrase_tone);
RVM_SHARED_DECL(insert_preset_phrase_tone);
RVM_SHARED_DECL(eng_boundary_tone);
RVM_SHARED_DECL(insert_target_t3);

// The prenuclear accents.
RVM_SHARED_DECL(eng_prenucl_f0);
RVM_SHARED_DECL(realize_prenucl_tone);
RVM_SHARED_DECL(after_comma_phrase);
RVM_SHARED_DECL(eng_high_tone);
RVM_SHARED_DECL(eng_low_tone);
RVM_SHARED_DECL(eng_low_high_star_tone);
RVM_SHARED_DECL(eng_low_star_high_tone);
RVM_SHARED_DECL(eng_high_low_star_tone);
RVM_SHARED_DECL(eng_high_star_low_tone);

// The postnuclear accents.
RVM_SHARED_DECL(postnucl_f0);
RVM_SHARED_DECL(eng_postnucl_f0);
RVM_SHARED_DECL(postnucl_high_tone);
RVM_SHARED_DECL(first_postnucl_accent);
RVM_SHARED_DECL(eng_first_postnucl_accent);
RVM_SHARED_DECL(no_acc_in_continuation_phr);

// The syllable count of a phrase.
RVM_SHARED_DECL(estimate_nsylls);
RVM_SHARED_DECL(estimate_lang_nsylls);
RVM_SHARED_DECL(estimate_eng_nsylls);

}  // namespace lang_common::intonation

// The syllable count in the form the French programs bind: syllable
// tokens first (intonation_estimate.cpp).
namespace lang_common::intonation::syllables_first_form {

RVM_SHARED_DECL(estimate_nsylls);

}  // namespace lang_common::intonation::syllables_first_form

// The low target's shift in the form the French programs bind: 15 points
// while the accent's trailing target stays inside the word
// (intonation_targets.cpp).
namespace lang_common::intonation::french_form {

RVM_SHARED_DECL(shift_tone);

}  // namespace lang_common::intonation::french_form

// The phrase's intonation state, its nuclear word and the syllable's
// intonation state in the forms the French programs bind
// (intonation_driver.cpp).
namespace lang_common::intonation::french_form {

RVM_SHARED_DECL(init_phrase_inton_vars);
RVM_SHARED_DECL(init_nuclwrd_vars);
RVM_SHARED_DECL(init_syll_inton_vars);

}  // namespace lang_common::intonation::french_form

// The phrase's intonation state in the form the Italian program binds
// (intonation_driver.cpp).
namespace lang_common::intonation::italian_form {

RVM_SHARED_DECL(init_phrase_inton_vars);

}  // namespace lang_common::intonation::italian_form

// The intonation state of a phrase at its start in the form the Spanish
// programs bind (phrase_vars.cpp).
namespace lang_common::intonation::spanish_form {

RVM_SHARED_DECL(init_phrase_inton_vars);

}  // namespace lang_common::intonation::spanish_form
