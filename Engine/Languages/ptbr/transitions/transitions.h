// The Brazilian Portuguese transition durations: the dispatcher the
// transition hook runs, the transition mark of the phone before the
// boundary, and one rule per kind of phone before it, each a start value
// and an ordered list of cases on the phones around the boundary. Every
// value of a list is a row of a table in transitions.data, named by its
// case.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace ptbr::transitions {

#define POR_TRANS_MS_COLUMN(C) C(value, ms)
#define POR_TRANS_START_ROWS(R) R(unclaimed, "unclaimed")
RVM_TABLE(PorTransStart, POR_TRANS_MS_COLUMN, POR_TRANS_START_ROWS);
#define POR_TRILL_TRANS_ROWS(R) R(tap_or_before_consonant, "tap_or_before_consonant") R(otherwise, "otherwise")
RVM_TABLE(PorTrillTrans, POR_TRANS_MS_COLUMN, POR_TRILL_TRANS_ROWS);
#define POR_VOW_TRANS_ROWS(R) R(start, "start") R(phrase_end_pause, "phrase_end_pause")                            \
  R(hiatus_pair, "hiatus_pair") R(same_phone, "same_phone") R(before_tap, "before_tap")                           \
  R(before_strong_r, "before_strong_r") R(back_voiced_alveolar, "back_voiced_alveolar")                           \
  R(back_u_nasal_or_w, "back_u_nasal_or_w") R(back_lateral_or_palatal_nasal, "back_lateral_or_palatal_nasal")   \
  R(back_velar, "back_velar") R(back_palatal_glide, "back_palatal_glide")                                         \
  R(back_palatal_or_alveolar, "back_palatal_or_alveolar") R(back_front, "back_front")                             \
  R(back_to_low, "back_to_low") R(back, "back") R(front_w, "front_w") R(front_labial, "front_labial")            \
  R(front_listed, "front_listed") R(front_to_i, "front_to_i") R(front_back, "front_back")                         \
  R(front_to_low, "front_to_low") R(front, "front") R(cent_front_or_back, "cent_front_or_back")                   \
  R(cent_glide, "cent_glide") R(cent_lateral_or_palatal_nasal, "cent_lateral_or_palatal_nasal")                   \
  R(cent_rhotic, "cent_rhotic") R(cent, "cent")
RVM_TABLE(PorVowTrans, POR_TRANS_MS_COLUMN, POR_VOW_TRANS_ROWS);
// Next to the nasal glide: from how long a transition a row holds, what
// a glide after the boundary takes off it, and what it becomes when the
// glide is before the boundary.
#define POR_GLIDE_TRANS_COLUMNS(C) C(value, at_least) C(value, cut) C(value, after_glide)
#define POR_GLIDE_TRANS_ROWS(R) R(long_, "long") R(middle, "middle") R(short_, "short")
RVM_TABLE(PorGlideTrans, POR_GLIDE_TRANS_COLUMNS, POR_GLIDE_TRANS_ROWS);
#define POR_PAL_TRANS_ROWS(R) R(start, "start") R(stop_before_pause, "stop_before_pause")                       \
  R(back_high, "back_high") R(back_stressed, "back_stressed") R(back, "back")                                    \
  R(inside_syllable_listed, "inside_syllable_listed") R(before_lateral, "before_lateral")                       \
  R(before_strong_r, "before_strong_r") R(sonorant_unstressed, "sonorant_unstressed") R(sonorant, "sonorant")
RVM_TABLE(PorPalTrans, POR_TRANS_MS_COLUMN, POR_PAL_TRANS_ROWS);
#define POR_OBSTR_TRANS_ROWS(R) R(start, "start") R(geminate, "geminate") R(stop_before_closure, "stop_before_closure") \
  R(before_stop, "before_stop") R(fricative_nasal_cluster, "fricative_nasal_cluster")                            \
  R(stop_before_pause, "stop_before_pause") R(before_pause, "before_pause")                                       \
  R(voiceless_before_lateral, "voiceless_before_lateral") R(before_rhotic, "before_rhotic")                      \
  R(non_labial_before_low, "non_labial_before_low") R(before_glide_in_word, "before_glide_in_word")              \
  R(labial_front, "labial_front") R(labial_rounded, "labial_rounded") R(labial_w_or_u, "labial_w_or_u")          \
  R(labial, "labial") R(alveolar_e, "alveolar_e") R(alveolar_w_or_u, "alveolar_w_or_u")                          \
  R(alveolar_back, "alveolar_back") R(alveolar, "alveolar") R(velar_vowel, "velar_vowel")
RVM_TABLE(PorObstrTrans, POR_TRANS_MS_COLUMN, POR_OBSTR_TRANS_ROWS);
#define POR_SON_TRANS_ROWS(R) R(start, "start") R(before_rhotic, "before_rhotic")                                  \
  R(back_glide_pause, "back_glide_pause") R(back_glide_front, "back_glide_front") R(back_glide, "back_glide")     \
  R(palatal_glide_rounded, "palatal_glide_rounded") R(palatal_glide_lateral, "palatal_glide_lateral")            \
  R(palatal_glide_unstressed, "palatal_glide_unstressed") R(palatal_glide_stressed, "palatal_glide_stressed")    \
  R(palatal_glide_sonorant, "palatal_glide_sonorant") R(palatal_glide_consonant, "palatal_glide_consonant")      \
  R(palatal_glide, "palatal_glide") R(lateral_closure, "lateral_closure") R(lateral_lateral, "lateral_lateral")  \
  R(lateral_stressed_glide, "lateral_stressed_glide") R(lateral_unstressed_glide, "lateral_unstressed_glide")    \
  R(lateral_glide, "lateral_glide") R(lateral_vowel, "lateral_vowel") R(lateral, "lateral")
RVM_TABLE(PorSonTrans, POR_TRANS_MS_COLUMN, POR_SON_TRANS_ROWS);

RVM_SHARED_DECL(get_por_trans_dur);
RVM_SHARED_DECL(por_trans_features);
RVM_SHARED_DECL(get_por_trill_trans_dur);
RVM_SHARED_DECL(get_por_vow_trans_dur);
RVM_SHARED_DECL(get_portl_high_pal_trans_dur);
RVM_SHARED_DECL(get_por_obstr_trans_dur);
RVM_SHARED_DECL(get_por_son_trans_dur);

}  // namespace ptbr::transitions
