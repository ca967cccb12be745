// The German acoustic stage's own rule bodies, for the declaration list.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::acoustic {
// Formant corrections, parameter filters and the /r/ source
// (formants.cpp).
RVM_SHARED_DECL(doF);
RVM_SHARED_DECL(filter_endpoint);
RVM_SHARED_DECL(run_filters);
RVM_SHARED_DECL(addStreamArraySsVal);
RVM_SHARED_DECL(consonant_r_source);
RVM_SHARED_DECL(final_text_a);
RVM_SHARED_DECL(final_a_f2);
RVM_SHARED_DECL(e_after_i);
RVM_SHARED_DECL(e_j_glide);
RVM_SHARED_DECL(unstressed_e_before_r);
RVM_SHARED_DECL(r_after_long_oe);
RVM_SHARED_DECL(reduced_r_after_y_o);
RVM_SHARED_DECL(number_four_r);
RVM_SHARED_DECL(number_four_und);
RVM_SHARED_DECL(consonant_r);

// (a) The stage driver's German bindings and the target dispatch
// (driver.cpp, dispatch.cpp).
RVM_SHARED_DECL(nucleus_vals);
RVM_SHARED_DECL(con_vals);
RVM_SHARED_DECL(stanger_vals);
RVM_SHARED_DECL(ger_con_vals);
RVM_SHARED_DECL(set_seg_default_acoustic_vals);
RVM_SHARED_DECL(insert_acoustic_vals);
RVM_SHARED_DECL(do_fric_amps);
RVM_SHARED_DECL(modulate_nas_AV);
RVM_SHARED_DECL(do_pt_voicing);

// (b) Word defaults, phrase edges, phoneme index marks, nucleus voicing,
// breathiness, amplitude scale, glottal onsets and /h/ (defaults.cpp,
// voicing.cpp, glottal.cpp).

// (c) Nasalisation, the pole and zero writer and the parameter filters;
// vowel and sonorant nucleus targets (nasal_filters.cpp, vowels.cpp).

// (d) Velar stop targets (velars.cpp).

// (e) Alveolar and labial stop targets (alveolars.cpp, labials.cpp).

// (f) Stop release and voice bar; obstruent amplitudes (release.cpp,
// obstruent_amps.cpp).

// (g) Fricative and nasal consonant targets (fricatives.cpp, nasals.cpp).

// (h) /r/ targets and r predicates; lateral and glide targets (r.cpp,
// laterals_glides.cpp).
}  // namespace dede61::acoustic
