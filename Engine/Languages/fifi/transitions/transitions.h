// The Finnish transition durations: the driver with the transition
// features and the h duration, and the rules after a vowel, a nasal, a
// stop, a fricative, a glide or another sonorant, and r. Each rule is a
// start value and an ordered list of cases on the phones around the
// transition; every value of a list is a row of its table in
// transitions.data, named by its case.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace fifi::transitions {

// One integer column shared by the tables below. Its name is the member the rules read, as in
// u.ms[row()].ms, so renaming it means changing each rule.
#define FIN_TRANS_MS_COLUMN(C) C(value, ms)

// The duration a transition has when no class rule claims it.
#define FIN_TRANS_START_ROWS(R) R(unclaimed, "unclaimed")
// The dispatcher loads this single row before it tests any class, which makes it the answer for a
// transition that none of its cases takes.
RVM_TABLE(FinTransStart, FIN_TRANS_MS_COLUMN, FIN_TRANS_START_ROWS);

// The order of rows here does not decide which case wins; the order of the tests in
// get_fin_vow_trans_dur does. The prefixes follow that rule's inner lists: front_glide, glide, l,
// back and front. A new case needs a row here and a test placed before any wider one.
#define FIN_VOW_TRANS_ROWS(R)                                                                                      \
  R(pause_long, "pause_long") R(pause_short, "pause_short") R(glottal, "glottal") R(same_vowel, "same_vowel")      \
  R(low_r_high_front, "low_r_high_front") R(low_r, "low_r")                                                        \
  R(front_glide_ei, "front_glide_ei") R(front_glide_same_a, "front_glide_same_a")                                  \
  R(front_glide_same_b, "front_glide_same_b") R(front_glide_ai_unstressed, "front_glide_ai_unstressed")            \
  R(front_glide_ai, "front_glide_ai") R(front_glide_ay_unstressed, "front_glide_ay_unstressed")                    \
  R(front_glide, "front_glide") R(glide_pair_a, "glide_pair_a") R(glide_pair_b, "glide_pair_b")                    \
  R(glide_pair_c, "glide_pair_c") R(glide_pair_d_unstressed, "glide_pair_d_unstressed")                            \
  R(glide_pair_e_unstressed, "glide_pair_e_unstressed") R(glide, "glide") R(nasal, "nasal")                        \
  R(l_high_front_unrounded, "l_high_front_unrounded") R(l_mid_front, "l_mid_front") R(l_high, "l_high")           \
  R(l_low_front, "l_low_front") R(l_front_rounded, "l_front_rounded") R(l_front, "l_front") R(l_other, "l_other") \
  R(back_high_velar, "back_high_velar") R(back_velar, "back_velar") R(back_h, "back_h") R(back_w, "back_w")        \
  R(back_labial_liquid, "back_labial_liquid") R(back_labial, "back_labial")                                        \
  R(back_s_unstressed_short, "back_s_unstressed_short") R(back_s, "back_s")                                        \
  R(back_low_high_front, "back_low_high_front") R(back_high_front, "back_high_front") R(back_low_j, "back_low_j")   \
  R(back_j, "back_j") R(back_low_alveolar, "back_low_alveolar") R(back_alveolar, "back_alveolar")                  \
  R(back_front, "back_front") R(back_other, "back_other") R(front_high_p, "front_high_p")                         \
  R(front_s_or_velar, "front_s_or_velar") R(front_h, "front_h") R(front_w, "front_w")                             \
  R(front_labial, "front_labial") R(front_I, "front_I") R(front_palatal_alveolar, "front_palatal_alveolar")        \
  R(front_front, "front_front") R(front_back_word_end, "front_back_word_end") R(front_back, "front_back")          \
  R(front_other, "front_other") R(otherwise, "otherwise")
// Creates the FinVowTrans type whose Row values the rule's lambdas return, so a misspelt case
// fails to compile.
RVM_TABLE(FinVowTrans, FIN_TRANS_MS_COLUMN, FIN_VOW_TRANS_ROWS);

// The velar rows are used for a velar nasal only, and the m and n rows for the two nasals matched
// by name. Of the shared rows, glottal is tested before the velar block, and before_v, voiceless
// and closure after it, so a velar nasal can take glottal but not the other three.
#define FIN_NAS_TRANS_ROWS(R)                                                                                      \
  R(glottal, "glottal") R(velar_nasal, "velar_nasal") R(velar_k, "velar_k") R(velar_g_in_morph, "velar_g_in_morph") \
  R(velar_other, "velar_other") R(before_v, "before_v") R(voiceless, "voiceless") R(closure, "closure")             \
  R(m_high_short, "m_high_short") R(m_mid_short, "m_mid_short") R(m_back, "m_back") R(m_front, "m_front")          \
  R(m_other, "m_other") R(n_l, "n_l") R(n_high_short, "n_high_short") R(n_mid_short, "n_mid_short")               \
  R(n_back, "n_back") R(n_high_front_unrounded, "n_high_front_unrounded") R(n_front, "n_front")                    \
  R(n_other, "n_other") R(otherwise, "otherwise")
RVM_TABLE(FinNasTrans, FIN_TRANS_MS_COLUMN, FIN_NAS_TRANS_ROWS);

// There are two fallbacks. The start row serves labial and alveolar stops whose following phone
// matches no case, and otherwise serves stops that are not velar, labial or alveolar. A velar stop
// uses neither, since it has velar_other.
#define FIN_STOP_TRANS_ROWS(R)                                                                                     \
  R(start, "start") R(glottal, "glottal") R(closure, "closure") R(pause, "pause") R(l_voiceless, "l_voiceless")      \
  R(l_voiced, "l_voiced") R(r, "r") R(velar_back_high, "velar_back_high") R(velar_back, "velar_back")              \
  R(velar_front_unstressed_short, "velar_front_unstressed_short") R(velar_front_low, "velar_front_low")            \
  R(velar_front_high_unrounded, "velar_front_high_unrounded") R(velar_front, "velar_front")                       \
  R(velar_other, "velar_other") R(p_front_unstressed, "p_front_unstressed") R(labial_front, "labial_front")        \
  R(labial_back_high, "labial_back_high") R(labial_w, "labial_w") R(labial_back, "labial_back")                   \
  R(alveolar_j, "alveolar_j") R(alveolar_front_unstressed_short_low, "alveolar_front_unstressed_short_low")       \
  R(alveolar_front_unstressed_short, "alveolar_front_unstressed_short")                                           \
  R(alveolar_front_low, "alveolar_front_low") R(alveolar_front, "alveolar_front") R(alveolar_w, "alveolar_w")     \
  R(alveolar_back_unstressed_short_low, "alveolar_back_unstressed_short_low")                                     \
  R(alveolar_back_unstressed_short, "alveolar_back_unstressed_short") R(alveolar_back, "alveolar_back")           \
  R(otherwise, "otherwise")
RVM_TABLE(FinStopTrans, FIN_TRANS_MS_COLUMN, FIN_STOP_TRANS_ROWS);

// Each group closes with its own fallback, v_other, labial_other, alveolar_other or palatal_other.
// The otherwise row is therefore reached only by a fricative that is not v and has none of the
// three places.
#define FIN_FRIC_TRANS_ROWS(R)                                                                                     \
  R(glottal, "glottal") R(closure, "closure") R(nasal, "nasal") R(r, "r") R(v_glide, "v_glide")                    \
  R(v_front, "v_front") R(v_back_high, "v_back_high") R(v_back_mid, "v_back_mid") R(v_other, "v_other")            \
  R(labial_j, "labial_j") R(labial_front, "labial_front") R(labial_back, "labial_back")                           \
  R(labial_w_or_U, "labial_w_or_U") R(labial_other, "labial_other") R(alveolar_j, "alveolar_j")                  \
  R(alveolar_front, "alveolar_front") R(alveolar_w, "alveolar_w")                                                 \
  R(alveolar_back_unstressed, "alveolar_back_unstressed") R(alveolar_back_low, "alveolar_back_low")               \
  R(alveolar_back, "alveolar_back") R(alveolar_other, "alveolar_other") R(palatal_j, "palatal_j")                 \
  R(palatal_front, "palatal_front") R(palatal_w, "palatal_w") R(palatal_back, "palatal_back")                     \
  R(palatal_other, "palatal_other") R(otherwise, "otherwise")
RVM_TABLE(FinFricTrans, FIN_TRANS_MS_COLUMN, FIN_FRIC_TRANS_ROWS);

// The groups are the glides, then w, j and l matched by name. The otherwise row has two uses: it
// covers any other sonorant, and it gives the starting value handed to get_h_dur when an h follows
// a glide.
#define FIN_SON_TRANS_ROWS(R)                                                                                      \
  R(glottal, "glottal") R(glide_labial_stop, "glide_labial_stop") R(glide_l_high, "glide_l_high")                  \
  R(glide_l_from_I, "glide_l_from_I") R(glide_l, "glide_l") R(glide_consonant, "glide_consonant")                  \
  R(glide_vowel, "glide_vowel") R(glide_pause, "glide_pause") R(glide_other, "glide_other")                       \
  R(w_n_in_syllable, "w_n_in_syllable") R(w_r_in_syllable, "w_r_in_syllable")                                     \
  R(w_before_consonant, "w_before_consonant") R(w_other, "w_other") R(j_high_front_unrounded, "j_high_front_unrounded") \
  R(j_front_rounded, "j_front_rounded") R(j_back_low, "j_back_low") R(j_back, "j_back")                           \
  R(j_unstressed_after_consonant, "j_unstressed_after_consonant") R(j_h_in_syllable, "j_h_in_syllable")           \
  R(j_l, "j_l") R(j_r, "j_r") R(j_consonant, "j_consonant") R(j_other, "j_other") R(l_l, "l_l")                    \
  R(l_closure, "l_closure") R(l_j, "l_j") R(l_high_front_rounded, "l_high_front_rounded") R(l_vowel, "l_vowel")   \
  R(l_r, "l_r") R(l_other, "l_other") R(otherwise, "otherwise")
RVM_TABLE(FinSonTrans, FIN_TRANS_MS_COLUMN, FIN_SON_TRANS_ROWS);

// The stressed rows need a long back phone in a syllable whose stress is 1. Front phones that are
// neither high nor rounded have no row of their own and take otherwise.
#define FIN_TRILL_TRANS_ROWS(R)                                                                                    \
  R(glottal, "glottal") R(stressed_long_back_low, "stressed_long_back_low")                                        \
  R(stressed_long_back_mid, "stressed_long_back_mid") R(front_rounded, "front_rounded")                            \
  R(high_or_back, "high_or_back") R(r, "r") R(voiceless, "voiceless") R(voiced_obstruent_or_l, "voiced_obstruent_or_l") \
  R(otherwise, "otherwise")
RVM_TABLE(FinTrillTrans, FIN_TRANS_MS_COLUMN, FIN_TRILL_TRANS_ROWS);

// The entry that other code asks for a transition duration. It passes the work to
// get_fin_trans_dur only while Finnish is in force.
RVM_SHARED_DECL(get_trans_dur);
// Runs the features rule before any duration rule, so a call can change marks on the phone as well
// as the duration. The value passed in does not affect the result.
RVM_SHARED_DECL(get_fin_trans_dur);
// Takes no argument and gives no duration. It works from cur_phone_start and cur_phone_end, which
// must enclose the phone to be marked.
RVM_SHARED_DECL(fin_trans_features);
// Needs syll_stress and tm_word_end set for the syllable and word in hand, besides the three
// pointers that Around reads.
RVM_SHARED_DECL(get_fin_vow_trans_dur);
// Depends on cur_phone_end alone among the pointers, as its cases test only the phones on either
// side of that point.
RVM_SHARED_DECL(get_fin_nas_trans_dur);
// Reads trans_end for a single test, the closure after the transition. Its stress tests use the
// stress field of the following phone, not syll_stress.
RVM_SHARED_DECL(get_fin_stop_trans_dur);
// Here trans_end weighs more: three of the four tests made before the place of the fricative look
// at the phone after it.
RVM_SHARED_DECL(get_fin_fric_trans_dur);
// The only class rule that may call another rule for its value, so its result is not always a row
// of its table.
RVM_SHARED_DECL(get_fin_son_trans_dur);
// Reads syll_stress, like the vowel rule, but the phones only on the right of cur_phone_end. It
// does not test which of r and R came before.
RVM_SHARED_DECL(get_fin_trill_trans_dur);

}  // namespace fifi::transitions
