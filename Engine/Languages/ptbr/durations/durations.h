// The Brazilian Portuguese durations: the syllable's nucleus (its first
// vowel with a glide that closes it), the walk that times an onset or a
// coda one consonant at a time with the rule its phone selects, the
// closures the stops share, the nasals' rule, the nucleus-final glides'
// rules and the rule of each consonant. Every value of a decision list is
// a row of a table in durations.data, named by its case, in the rule's
// order.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace ptbr::durations {

// The closures the stops share, the nasals and the glides that end a
// nucleus.
#define POR_VOICELESS_STOP_ROWS(R) R(phrase_initial, "phrase_initial") R(word_final, "word_final") \
  R(before_stop, "before_stop") R(after_nasal, "after_nasal") R(unstressed_pair, "unstressed_pair") \
  R(t_after_fricative, "t_after_fricative") R(after_obstruent, "after_obstruent") \
  R(before_consonant, "before_consonant") R(before_stressed_vowel, "before_stressed_vowel") \
  R(before_unstressed, "before_unstressed") R(otherwise, "otherwise")
// voiceless_stop_dur returns at the first case that holds, so the narrower case must come first: a
// t after a fricative would otherwise be taken by after_obstruent, which is where a p after a
// fricative ends unless an earlier case holds.
RVM_TABLE(VoicelessStopMs, CONS_MS_COLUMN, POR_VOICELESS_STOP_ROWS);
// The factor (x 10000) of a closure in the phrase's last syllable.
#define POR_FACTOR_COLUMN(C) C(value, factor)
#define POR_CLOSURE_FACTOR_ROWS(R) R(phrase_final, "phrase_final")
// The factor is read as the raw word of a Real and multiplies whichever row was chosen: with
// 12000, a closure of 50 ms becomes 50 x 1.2 = 60 ms. Voiced closures get no such factor.
RVM_TABLE(ClosureFactors, POR_FACTOR_COLUMN, POR_CLOSURE_FACTOR_ROWS);
#define POR_VOICED_STOP_ROWS(R) R(word_final, "word_final") R(after_nasal, "after_nasal") \
  R(after_voiced_stop, "after_voiced_stop") R(unstressed_before_Z, "unstressed_before_Z") R(otherwise, "otherwise")
RVM_TABLE(VoicedStopMs, CONS_MS_COLUMN, POR_VOICED_STOP_ROWS);
// A nasal at a word's end takes word_final even when the next word starts with a voiced stop. The
// two after_nasal rows need both nasals in one word; a word-initial nasal after another falls
// through to the stress rows.
#define POR_NASAL_ROWS(R) R(word_final, "word_final") R(phrase_initial, "phrase_initial") \
  R(before_voiced_stop, "before_voiced_stop") R(before_consonant, "before_consonant") \
  R(after_nasal_before_unstressed, "after_nasal_before_unstressed") R(after_nasal, "after_nasal") \
  R(first_unstressed_after_sonorant, "first_unstressed_after_sonorant") R(unstressed, "unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(NasalMs, CONS_MS_COLUMN, POR_NASAL_ROWS);
// These values go to the caller's variable, not to seg_dur, and are cast to int16_t, so each must
// fit 16 bits.
#define POR_GLIDE_ROWS(R) R(after_pair, "after_pair") R(before_obstruent, "before_obstruent") \
  R(before_lengthening, "before_lengthening") R(otherwise, "otherwise")
RVM_TABLE(GlideMs, CONS_MS_COLUMN, POR_GLIDE_ROWS);
// Both glide_y_ms and glide_w_ms use these rows, so a change here touches two rules.
#define POR_GLIDE_YW_ROWS(R) R(before_obstruent, "before_obstruent") R(otherwise, "otherwise")
RVM_TABLE(GlideYwMs, CONS_MS_COLUMN, POR_GLIDE_YW_ROWS);

// The consonants' own tables: one per rule, a row per case.
#define POR_P_ROWS(R) R(burst, "burst")
RVM_TABLE(PMs, CONS_MS_COLUMN, POR_P_ROWS);
// The first two rows are bursts, the last two closures. The closures are read only before the
// second s/S literal; elsewhere voiceless_stop_dur sets the closure.
#define POR_T_ROWS(R) R(burst, "burst") R(burst_before_S, "burst_before_S") R(after_obstruent, "after_obstruent") \
  R(otherwise, "otherwise")
RVM_TABLE(TMs, CONS_MS_COLUMN, POR_T_ROWS);
// The case without a burst has no row: before a stop or a fricative the rule returns without
// writing burst_dur.
#define POR_K_ROWS(R) R(burst_stressed_before_high, "burst_stressed_before_high") R(burst, "burst")
RVM_TABLE(KMs, CONS_MS_COLUMN, POR_K_ROWS);
#define POR_D_ROWS(R) R(burst_before_r, "burst_before_r") R(burst, "burst")
RVM_TABLE(DMs, CONS_MS_COLUMN, POR_D_ROWS);
#define POR_G_ROWS(R) R(burst_before_high_vowel, "burst_before_high_vowel") \
  R(burst_before_consonant, "burst_before_consonant") R(burst, "burst")
RVM_TABLE(GMs, CONS_MS_COLUMN, POR_G_ROWS);
// before_pause_added is no case of its own but is added to the chosen one: 90 ms with 20 added
// gives 110 ms.
#define POR_F_ROWS(R) R(word_final, "word_final") R(before_obstruent, "before_obstruent") \
  R(after_obstruent, "after_obstruent") R(unstressed, "unstressed") R(before_unstressed, "before_unstressed") \
  R(otherwise, "otherwise") R(before_pause_added, "before_pause_added")
RVM_TABLE(FMs, CONS_MS_COLUMN, POR_F_ROWS);
// posttonic needs the syllable's position to be greater than the tonic's: 3 against 2 holds, 2
// against 2 does not. after_stressed_unstressed accepts any stress but 0 on the phone before, not
// just 1.
#define POR_V_ROWS(R) R(word_final, "word_final") R(posttonic, "posttonic") \
  R(word_initial_after_vowel, "word_initial_after_vowel") R(after_stressed_unstressed, "after_stressed_unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(VMs, CONS_MS_COLUMN, POR_V_ROWS);
// posttonic_syllable_final has to be tested before syllable_final, which holds for the same phones
// and would hide it.
#define POR_SS_ROWS(R) R(after_C, "after_C") R(posttonic_syllable_final, "posttonic_syllable_final") \
  R(syllable_final, "syllable_final") R(before_obstruent, "before_obstruent") R(after_obstruent, "after_obstruent") \
  R(between_unstressed, "between_unstressed") R(before_unstressed, "before_unstressed") \
  R(unstressed_before_pause, "unstressed_before_pause") R(otherwise, "otherwise") \
  R(before_pause_added, "before_pause_added")
RVM_TABLE(SsMs, CONS_MS_COLUMN, POR_SS_ROWS);
#define POR_ALWAYS_ROWS(R) R(always, "always")
RVM_TABLE(AlwaysMs, CONS_MS_COLUMN, POR_ALWAYS_ROWS);
#define POR_ZH_ROWS(R) R(word_final, "word_final") R(posttonic_syllable_final, "posttonic_syllable_final") \
  R(syllable_final, "syllable_final") R(after_d, "after_d") R(otherwise, "otherwise")
RVM_TABLE(ZhMs, CONS_MS_COLUMN, POR_ZH_ROWS);
#define POR_L_ROWS(R) R(word_final, "word_final") R(unstressed, "unstressed") R(otherwise, "otherwise")
RVM_TABLE(LMs, CONS_MS_COLUMN, POR_L_ROWS);
#define POR_FINAL_ROWS(R) R(word_final, "word_final") R(otherwise, "otherwise")
RVM_TABLE(FinalMs, CONS_MS_COLUMN, POR_FINAL_ROWS);
// A tap after a word-initial voiceless stop also meets after_voiceless, so the narrower row is
// tested first. On the left, beside_obstruent is reached only by voiced obstruents.
#define POR_TAP_ROWS(R) R(before_lengthening, "before_lengthening") \
  R(after_initial_voiceless_stop, "after_initial_voiceless_stop") R(after_voiceless, "after_voiceless") \
  R(before_l, "before_l") R(beside_obstruent, "beside_obstruent") R(otherwise, "otherwise")
RVM_TABLE(TapMs, CONS_MS_COLUMN, POR_TAP_ROWS);
#define POR_STRONG_R_ROWS(R) R(word_final, "word_final") R(unstressed, "unstressed") \
  R(after_obstruent, "after_obstruent") R(otherwise, "otherwise")
RVM_TABLE(StrongRMs, CONS_MS_COLUMN, POR_STRONG_R_ROWS);
#define POR_W_ROWS(R) R(phrase_final, "phrase_final") R(phrase_initial, "phrase_initial") \
  R(after_liquid, "after_liquid") R(after_obstruent, "after_obstruent") R(before_obstruent, "before_obstruent") \
  R(otherwise, "otherwise")
RVM_TABLE(WMs, CONS_MS_COLUMN, POR_W_ROWS);
// Once not_before_vowel has failed, a vowel is known to follow. word_initial also covers a missing
// phone before, and after_sonorant a phone before that is not a consonant, so otherwise is left
// with voiceless obstruents.
#define POR_Y_ROWS(R) R(not_before_vowel, "not_before_vowel") R(after_vowel, "after_vowel") \
  R(phrase_initial, "phrase_initial") R(word_initial, "word_initial") R(after_sonorant, "after_sonorant") \
  R(after_voiced, "after_voiced") R(otherwise, "otherwise")
RVM_TABLE(YMs, CONS_MS_COLUMN, POR_Y_ROWS);

// Returns true whether or not a vowel is found, and writes the marks only when one is; clear them
// before each syllable, or the last syllable's nucleus stays in force.
RVM_SHARED_DECL(find_por_nucleus);
// False when either mark is null, and for a vowel with its glide, since nuc_end then lies past the
// glide.
RVM_SHARED_DECL(is_simple_nucleus);
// Pairs each phone text with a rule and hands the list to time_stretch; a new consonant needs its
// text, its rule and a row in that list. Both nasal texts share one rule, as do both s/S texts.
RVM_SHARED_DECL(por_cons_durs);
// The two closure rules are called by the stops' own rules, not by the walk. They write seg_dur
// and leave burst_dur to the caller.
RVM_SHARED_DECL(voiceless_stop_dur);
RVM_SHARED_DECL(voiced_stop_dur);
RVM_SHARED_DECL(por_nasal_dur);
// The three glide rules start from nuc_end, so find_por_nucleus must have set it first.
RVM_SHARED_DECL(por_glide_dur);
RVM_SHARED_DECL(por_glide_y_dur);
RVM_SHARED_DECL(por_glide_w_dur);
RVM_SHARED_DECL(por_ph_p_dur);
RVM_SHARED_DECL(por_ph_t_dur);
RVM_SHARED_DECL(por_ph_k_dur);
RVM_SHARED_DECL(por_ph_b_dur);
RVM_SHARED_DECL(por_ph_d_dur);
RVM_SHARED_DECL(por_ph_g_dur);
RVM_SHARED_DECL(por_ph_f_dur);
RVM_SHARED_DECL(por_ph_v_dur);
RVM_SHARED_DECL(por_ph_sS_dur);
RVM_SHARED_DECL(por_ph_z_dur);
RVM_SHARED_DECL(por_ph_Z_dur);
RVM_SHARED_DECL(por_ph_l_dur);
RVM_SHARED_DECL(por_ph_ly_dur);
RVM_SHARED_DECL(por_ph_r_dur);
RVM_SHARED_DECL(por_ph_R_dur);
RVM_SHARED_DECL(por_ph_N_dur);
RVM_SHARED_DECL(por_ph_w_dur);
RVM_SHARED_DECL(por_ph_y_dur);

}  // namespace ptbr::durations
