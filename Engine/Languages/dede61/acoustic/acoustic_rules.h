// The German acoustic stage's own rule bodies, for the declaration list.
#pragma once

#include <cstdint>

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
RVM_SHARED_DECL(set_phr_init_form_vals);
RVM_SHARED_DECL(set_phr_fin_form_vals);
RVM_SHARED_DECL(get_nuc_AV);
RVM_SHARED_DECL(get_stanger_nuc_AV);
RVM_SHARED_DECL(modify_breathiness_for_femV);
RVM_SHARED_DECL(get_amp_scale);
RVM_SHARED_DECL(do_h_amps);
RVM_SHARED_DECL(do_ger_h_amps);
RVM_SHARED_DECL(do_glot);
RVM_SHARED_DECL(do_ger_glot_stop);

// (c) Nasalisation, the pole and zero writer and the parameter filters;
// vowel and sonorant nucleus targets (nasal_filters.cpp, vowels.cpp).
RVM_SHARED_DECL(nasalize_vow);
RVM_SHARED_DECL(size_filter);
RVM_SHARED_DECL(eightkHz_filter);
// The filter endpoint with the shape of the runtime's value kernels'
// callback: the program's filter_endpoint rule on the value.
int32_t filter_endpoint_fn(void* instance, int32_t track, int32_t value, int32_t, int32_t);
RVM_SHARED_DECL(stanger_ph_i);
RVM_SHARED_DECL(stanger_ph_I);
RVM_SHARED_DECL(stanger_ph_e);
RVM_SHARED_DECL(stanger_ph_long_E);
RVM_SHARED_DECL(stanger_ph_E);
RVM_SHARED_DECL(stanger_ph_a);
RVM_SHARED_DECL(stanger_ph_A);
RVM_SHARED_DECL(stanger_ph_u);
RVM_SHARED_DECL(stanger_ph_U);
RVM_SHARED_DECL(stanger_ph_o);
RVM_SHARED_DECL(stanger_ph_O);
RVM_SHARED_DECL(stanger_ph_y);
RVM_SHARED_DECL(stanger_ph_Y);
RVM_SHARED_DECL(stanger_ph_oe);
RVM_SHARED_DECL(stanger_ph_OE);
RVM_SHARED_DECL(stanger_ph_schwa);
RVM_SHARED_DECL(stanger_ph_nasal_E);
RVM_SHARED_DECL(stanger_ph_nasal_a);
RVM_SHARED_DECL(stanger_ph_nasal_o);
RVM_SHARED_DECL(stanger_ph_nasal_oe);
RVM_SHARED_DECL(stanger_ph_j);
RVM_SHARED_DECL(stanger_ph_w);
RVM_SHARED_DECL(stanger_ph_l);
RVM_SHARED_DECL(stanger_ph_R);

// (d) Velar stop targets (velars.cpp).
RVM_SHARED_DECL(ger_ph_k);
RVM_SHARED_DECL(ger_ph_g);

// (e) Alveolar and labial stop targets (alveolars.cpp, labials.cpp).
RVM_SHARED_DECL(ger_ph_t);
RVM_SHARED_DECL(ger_ph_d);
RVM_SHARED_DECL(ger_ph_p);
RVM_SHARED_DECL(ger_ph_b);

// (f) Stop release and voice bar; obstruent amplitudes (release.cpp,
// obstruent_amps.cpp).
RVM_SHARED_DECL(final_voiced_release);
RVM_SHARED_DECL(do_voice_bar);
RVM_SHARED_DECL(do_release);
// Their French forms (release.cpp, obstruent_amps.cpp).
RVM_SHARED_DECL(do_release_french);
RVM_SHARED_DECL(doAV);
RVM_SHARED_DECL(doAF);
RVM_SHARED_DECL(adjust_AH_AF_for_TLv_w);
RVM_SHARED_DECL(adjust_AH_AF_for_TLv_w_french);

// (g) Fricative and nasal consonant targets (fricatives.cpp, nasals.cpp).
RVM_SHARED_DECL(ger_ph_f);
RVM_SHARED_DECL(ger_ph_v);
RVM_SHARED_DECL(ger_ph_s);
RVM_SHARED_DECL(ger_ph_z);
RVM_SHARED_DECL(ger_ph_S);
RVM_SHARED_DECL(ger_ph_Z);
RVM_SHARED_DECL(ger_ph_X);
RVM_SHARED_DECL(ger_ph_x);
RVM_SHARED_DECL(ger_ph_m);
RVM_SHARED_DECL(ger_ph_n);
RVM_SHARED_DECL(ger_ph_G);

// (h) /r/ targets and r predicates; lateral and glide targets (r.cpp,
// laterals_glides.cpp).
RVM_SHARED_DECL(ger_ph_r);
RVM_SHARED_DECL(ger_ph_l);
RVM_SHARED_DECL(ger_ph_j);
RVM_SHARED_DECL(ger_ph_w);
// consonant_r_voicing(track, value, start, end): the voicing callback of
// r.h as a rule; it succeeds when it handled the interval, fails when the
// interval is to be written unchanged.
int32_t consonant_r_voicing_rule(void* instance, uint32_t self, uint32_t track, uint32_t value, uint32_t start,
                                 uint32_t end);
}  // namespace dede61::acoustic
