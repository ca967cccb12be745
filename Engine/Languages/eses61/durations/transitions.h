// The value tables of the transition rules (transitions.data): the
// duration (ms) of each case a rule names by its role.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::durations {

// Declares the duration tables of the transition rules as macro lists, then the rules themselves.
// Each table pairs this one column list with a row list of its own, and RVM_TABLE receives both
// lists by name. No duration and no choice between cases is written here: a row is only a key. All
// eight tables share this column, so a column added here reaches every one of them. The macros
// ignore the namespace and stay defined after the header, so their names must not clash with those
// of any file that includes it.
#define TRANS_MS_COLUMN(C) C(value, ms)
// A row gives its name twice, as an identifier for C++ and as a string. The two are spelled alike
// in every list here, so rename both together. No row can be called R, because the macro's
// parameter would replace it.
#define TRANS_DEFAULT_ROWS(R) R(otherwise, "otherwise")
// The list macros are passed without parentheses, so they are not expanded until RVM_TABLE applies
// them to a macro of its own.
RVM_TABLE(TransDefault, TRANS_MS_COLUMN, TRANS_DEFAULT_ROWS);
#define TRILL_TRANS_ROWS(R) R(before_consonant_or_pause, "before_consonant_or_pause") R(otherwise, "otherwise")
RVM_TABLE(TrillTrans, TRANS_MS_COLUMN, TRILL_TRANS_ROWS);
// Some names overlap: an unstressed sonorant fits both then_unstressed_sonorant and then_sonorant.
// The list does not settle which one wins; that is up to the code that picks the row.
#define PALATAL_TRANS_ROWS(R) R(back_or_a, "back_or_a") R(then_front, "then_front")                       \
  R(inside_before_pause_or_u, "inside_before_pause_or_u") R(then_pause, "then_pause") R(then_u, "then_u") \
  R(then_unstressed_sonorant, "then_unstressed_sonorant") R(then_sonorant, "then_sonorant")               \
  R(then_consonant, "then_consonant") R(otherwise, "otherwise")
RVM_TABLE(PalatalTrans, TRANS_MS_COLUMN, PALATAL_TRANS_ROWS);
// Each line but the last must end in a backslash. A // comment inside the list would swallow the
// rows after it, since lines are joined before comments are removed.
#define NAS_TRANS_ROWS(R) R(before_stop_or_nasal, "before_stop_or_nasal") R(before_fricative, "before_fricative") \
  R(palatal, "palatal") R(p2_back, "p2_back") R(p2_front_or_a, "p2_front_or_a") R(p3_back_or_a, "p3_back_or_a") \
  R(otherwise, "otherwise")
RVM_TABLE(NasTrans, TRANS_MS_COLUMN, NAS_TRANS_ROWS);
// Only labial and dental stops have rows by place and following sound; no row names another place.
#define STOP_TRANS_ROWS(R) R(before_closure, "before_closure") R(before_pause, "before_pause") R(before_p4, "before_p4") \
  R(labial_before_y_or_i, "labial_before_y_or_i") R(labial_before_front, "labial_before_front")                          \
  R(labial_before_back, "labial_before_back") R(labial_before_w, "labial_before_w")                                      \
  R(dental_before_y_or_i, "dental_before_y_or_i") R(dental_before_e, "dental_before_e")                                  \
  R(dental_before_a, "dental_before_a") R(dental_before_back, "dental_before_back") R(otherwise, "otherwise")
RVM_TABLE(StopTrans, TRANS_MS_COLUMN, STOP_TRANS_ROWS);
// Several rows are named as in the stop list, but they belong to a separate table.
#define FRIC_TRANS_ROWS(R) R(before_closure, "before_closure") R(then_p4_or_p7, "then_p4_or_p7")                          \
  R(before_pause, "before_pause") R(p8_before_y_or_i, "p8_before_y_or_i") R(labial_before_y_or_i, "labial_before_y_or_i") \
  R(labial_before_front, "labial_before_front") R(labial_before_back, "labial_before_back")                               \
  R(labial_before_w, "labial_before_w") R(alveolar_before_y_or_i, "alveolar_before_y_or_i")                               \
  R(alveolar_before_e, "alveolar_before_e") R(alveolar_before_a, "alveolar_before_a")                                     \
  R(alveolar_before_back, "alveolar_before_back") R(otherwise, "otherwise")
RVM_TABLE(FricTrans, TRANS_MS_COLUMN, FRIC_TRANS_ROWS);
#define SON_TRANS_ROWS(R) R(a_inside_before_p3, "a_inside_before_p3") R(a_inside_before_p4, "a_inside_before_p4") \
  R(a_front, "a_front") R(a, "a") R(a_then_consonant, "a_then_consonant") R(p11_before_p12, "p11_before_p12")     \
  R(p11_then_front, "p11_then_front") R(p11_inside_before_p5_or_p4, "p11_inside_before_p5_or_p4")                 \
  R(p11_then_p5, "p11_then_p5") R(p11_then_p4, "p11_then_p4")                                                     \
  R(p11_then_unstressed_sonorant, "p11_then_unstressed_sonorant")                                                 \
  R(p11_then_stressed_sonorant, "p11_then_stressed_sonorant") R(p11_then_labial, "p11_then_labial")               \
  R(p11_then_consonant, "p11_then_consonant") R(p5_then_closure, "p5_then_closure") R(p5_then_p5, "p5_then_p5")   \
  R(p5_then_stressed_glide, "p5_then_stressed_glide") R(p5_then_unstressed_glide, "p5_then_unstressed_glide")     \
  R(p5_then_vowel, "p5_then_vowel") R(p5_then_p4_or_p7, "p5_then_p4_or_p7") R(otherwise, "otherwise")
RVM_TABLE(SonTrans, TRANS_MS_COLUMN, SON_TRANS_ROWS);
// Names are case-sensitive: back_T and front_s_T_f carry a capital T.
#define VOW_TRANS_ROWS(R) R(then_pause, "then_pause") R(doubled, "doubled") R(then_nasal, "then_nasal")         \
  R(then_ng, "then_ng") R(other_then_tap, "other_then_tap") R(back_velar, "back_velar") R(back_l, "back_l")     \
  R(back_w, "back_w") R(back_labial, "back_labial") R(back_r, "back_r") R(back_s, "back_s")                     \
  R(back_T, "back_T") R(back_y, "back_y") R(back_palatal, "back_palatal") R(back_ghost_c, "back_ghost_c")       \
  R(back_coronal, "back_coronal") R(back_front, "back_front") R(front_velar, "front_velar")                     \
  R(front_l, "front_l") R(front_w, "front_w") R(front_labial, "front_labial")                                   \
  R(front_s_T_f, "front_s_T_f") R(front_back, "front_back") R(cent_front, "cent_front")                         \
  R(cent_back, "cent_back") R(cent_glide, "cent_glide") R(cent_palatal, "cent_palatal") R(cent_tap, "cent_tap") \
  R(otherwise, "otherwise")
RVM_TABLE(VowTrans, TRANS_MS_COLUMN, VOW_TRANS_ROWS);

// A namespace-scope const is private to its source file unless declared extern, so the file that
// defines these rules needs this declaration in view for other files to link to them.
extern const rvm::SharedRule get_trans_dur_rule, span_trans_features_rule, get_span_trans_dur_rule,
    get_span_trill_trans_dur_rule, get_spanl_high_pal_trans_dur_rule, get_span_nas_trans_dur_rule,
    get_span_stop_trans_dur_rule, get_span_fric_trans_dur_rule, get_span_son_trans_dur_rule,
    get_span_vow_trans_dur_rule;

}  // namespace eses61::durations
