// The Italian durations: the duration hooks the shared stage calls for
// each syllable, the walk over an onset or a coda and the rule of each
// consonant, the nucleus driver with its start value and its adjustments,
// and the transition rules. Every value of a decision list is a row of a
// table in durations.data, named by its case.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace itit61::durations {

// The consonants' tables: one per rule, a row per case, in the rule's
// order.
#define ITAL_P_ROWS(R) R(phrase_start, "phrase_start") R(unstressed_geminate, "unstressed_geminate") \
  R(geminate_phrase_final, "geminate_phrase_final") R(geminate, "geminate") R(after_nasal, "after_nasal") \
  R(after_obstruent, "after_obstruent") R(unstressed_in_word, "unstressed_in_word") R(unstressed, "unstressed") \
  R(otherwise, "otherwise") R(burst_before_high, "burst_before_high") R(burst_before_front, "burst_before_front") \
  R(burst_before_A, "burst_before_A") R(burst, "burst")
RVM_TABLE(PDur, CONS_MS_COLUMN, ITAL_P_ROWS);
// Order carries meaning in a decision list, because the first case that fits supplies the value.
// Take a phone that is an unstressed geminate and also follows a nasal: here after_nasal comes
// first, while in the P list unstressed_geminate does. Sorting the two lists alike would change
// which duration such a phone gets.
#define ITAL_K_ROWS(R) R(phrase_start, "phrase_start") R(after_nasal, "after_nasal") \
  R(unstressed_geminate, "unstressed_geminate") R(geminate_phrase_final, "geminate_phrase_final") \
  R(geminate, "geminate") R(after_obstruent, "after_obstruent") R(before_obstruent, "before_obstruent") \
  R(after_unstressed_run, "after_unstressed_run") R(unstressed, "unstressed") R(otherwise, "otherwise") \
  R(burst_before_A, "burst_before_A") R(burst_aspirated, "burst_aspirated") \
  R(burst_before_obstruent, "burst_before_obstruent") R(burst_geminate_C, "burst_geminate_C") \
  R(burst_before_glide, "burst_before_glide") R(burst_before_front_stressed, "burst_before_front_stressed") \
  R(burst, "burst")
// The table holds two lists. The first ends at otherwise; the burst rows after it form a second
// one, whose fallback is the bare burst. A new burst case belongs above burst, and otherwise is
// not the default for a burst. The P, D, T, B and G tables are split the same way.
RVM_TABLE(KDur, CONS_MS_COLUMN, ITAL_K_ROWS);
// An affricate after a nasal meets after_nasal before affricate, so it takes the nasal row. There
// is a single burst row, so the table offers no burst value that varies with context.
#define ITAL_D_ROWS(R) R(phrase_start_affricate, "phrase_start_affricate") R(after_nasal, "after_nasal") \
  R(affricate, "affricate") R(geminate_affricate, "geminate_affricate") \
  R(unstressed_geminate, "unstressed_geminate") R(geminate, "geminate") R(between_vowels, "between_vowels") \
  R(otherwise, "otherwise") R(burst, "burst")
RVM_TABLE(DDur, CONS_MS_COLUMN, ITAL_D_ROWS);
// Narrow cases stand above the wider ones that would swallow them: burst_geminate_high before
// burst_geminate, and burst_geminate before burst. With the first two swapped, burst_geminate_high
// could no longer be reached.
#define ITAL_T_ROWS(R) R(phrase_start, "phrase_start") R(geminate_before_s, "geminate_before_s") \
  R(after_voiceless, "after_voiceless") R(unstressed_geminate_before_s, "unstressed_geminate_before_s") \
  R(geminate_phrase_final, "geminate_phrase_final") R(stressed_geminate, "stressed_geminate") \
  R(geminate, "geminate") R(nasal_cluster, "nasal_cluster") R(before_voiceless, "before_voiceless") \
  R(after_unstressed_run, "after_unstressed_run") R(unstressed, "unstressed") R(otherwise, "otherwise") \
  R(burst_before_s, "burst_before_s") R(burst_geminate_high, "burst_geminate_high") \
  R(burst_geminate, "burst_geminate") R(burst_before_front, "burst_before_front") R(burst, "burst")
RVM_TABLE(TDur, CONS_MS_COLUMN, ITAL_T_ROWS);
// Both following contexts have an unstressed row, but only the consonant has a general one as
// well. Before a stressed vowel no row of its own exists, which leaves otherwise.
#define ITAL_B_ROWS(R) R(unstressed_geminate, "unstressed_geminate") R(geminate, "geminate") \
  R(after_nasal, "after_nasal") R(before_unstressed_consonant, "before_unstressed_consonant") \
  R(before_consonant, "before_consonant") R(before_unstressed_vowel, "before_unstressed_vowel") \
  R(otherwise, "otherwise") R(burst_after_geminate, "burst_after_geminate") R(burst, "burst")
RVM_TABLE(BDur, CONS_MS_COLUMN, ITAL_B_ROWS);
// No row here depends on stress or phrase position, unlike the lists for P, K and T. Adding such a
// distinction takes a new row, a data value and a test in the rule.
#define ITAL_G_ROWS(R) R(geminate, "geminate") R(after_nasal, "after_nasal") R(otherwise, "otherwise") \
  R(burst, "burst")
RVM_TABLE(GDur, CONS_MS_COLUMN, ITAL_G_ROWS);
#define ITAL_W_ROWS(R) R(obstruent_in_word, "obstruent_in_word") R(after_obstruent, "after_obstruent") \
  R(after_vowel, "after_vowel") R(before_stressed, "before_stressed") \
  R(stressed_before_lengthening, "stressed_before_lengthening") R(before_lengthening, "before_lengthening") \
  R(between_vowels, "between_vowels") R(otherwise, "otherwise")
RVM_TABLE(WDur, CONS_MS_COLUMN, ITAL_W_ROWS);
#define ITAL_Y_ROWS(R) R(liquid_unstressed, "liquid_unstressed") R(liquid_stressed, "liquid_stressed") \
  R(before_stress_run, "before_stress_run") R(consonant_unstressed, "consonant_unstressed") \
  R(stressed_before_B, "stressed_before_B") R(unstressed_before_B, "unstressed_before_B") \
  R(vowel_unstressed, "vowel_unstressed") R(vowel_stressed, "vowel_stressed") \
  R(phrase_start_stressed, "phrase_start_stressed") R(otherwise, "otherwise")
RVM_TABLE(YDur, CONS_MS_COLUMN, ITAL_Y_ROWS);
// The bare rows second and first close their own groups, so the rows from word_start down serve
// only a phone that is neither. A narrower second_ or first_ case has to go above the bare row of
// its group.
#define ITAL_L_ROWS(R) R(second_stressed_at_word, "second_stressed_at_word") R(second, "second") \
  R(first_in_stressed_word, "first_in_stressed_word") R(first_before_stressed, "first_before_stressed") \
  R(first_phrase_final, "first_phrase_final") R(first_unstressed, "first_unstressed") R(first, "first") \
  R(word_start, "word_start") R(before_r, "before_r") R(after_r, "after_r") \
  R(before_consonant, "before_consonant") R(otherwise, "otherwise")
RVM_TABLE(LDur, CONS_MS_COLUMN, ITAL_L_ROWS);
#define ITAL_PAL_L_ROWS(R) R(stressed_after_nasal, "stressed_after_nasal") \
  R(stressed_after_obstruent, "stressed_after_obstruent") R(stressed, "stressed") R(after_L, "after_L") \
  R(stressed_before_L, "stressed_before_L") R(before_L, "before_L") R(after_r, "after_r") \
  R(otherwise, "otherwise")
RVM_TABLE(PalLDur, CONS_MS_COLUMN, ITAL_PAL_L_ROWS);
#define ITAL_R_ROWS(R) R(geminate, "geminate") R(before_l, "before_l") R(after_l, "after_l") \
  R(after_lengthening, "after_lengthening") R(before_lengthening, "before_lengthening") \
  R(after_obstruent, "after_obstruent") R(after_voiced, "after_voiced") R(before_obstruent, "before_obstruent") \
  R(otherwise, "otherwise")
RVM_TABLE(RDur, CONS_MS_COLUMN, ITAL_R_ROWS);
#define ITAL_TRILL_ROWS(R) R(before_B, "before_B") R(otherwise, "otherwise")
RVM_TABLE(TrillDur, CONS_MS_COLUMN, ITAL_TRILL_ROWS);
// A phrase-final geminate is listed before an unstressed one, the reverse of the P, K and N lists.
// An unstressed geminate at the end of a phrase thus takes geminate_phrase_final here and
// unstressed_geminate there.
#define ITAL_F_ROWS(R) R(geminate_phrase_final, "geminate_phrase_final") \
  R(unstressed_geminate, "unstressed_geminate") R(geminate, "geminate") R(after_voiceless, "after_voiceless") \
  R(otherwise, "otherwise")
RVM_TABLE(FDur, CONS_MS_COLUMN, ITAL_F_ROWS);
// There is no unstressed_geminate row. Once the phrase-final and stressed geminates are taken, the
// bare geminate row is left with the unstressed ones.
#define ITAL_S_ROWS(R) R(phrase_start, "phrase_start") R(geminate_phrase_final, "geminate_phrase_final") \
  R(stressed_geminate, "stressed_geminate") R(geminate, "geminate") R(second, "second") \
  R(before_voiceless, "before_voiceless") R(after_t, "after_t") R(before_unstressed, "before_unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(SDur, CONS_MS_COLUMN, ITAL_S_ROWS);
#define ITAL_Z_ROWS(R) R(after_d, "after_d") R(otherwise, "otherwise")
RVM_TABLE(ZDur, CONS_MS_COLUMN, ITAL_Z_ROWS);
#define ITAL_SH_ROWS(R) R(after_t, "after_t") R(after_unstressed, "after_unstressed") R(otherwise, "otherwise")
RVM_TABLE(ShDur, CONS_MS_COLUMN, ITAL_SH_ROWS);
#define ITAL_ZH_ROWS(R) R(after_E, "after_E") R(after_d, "after_d") R(otherwise, "otherwise")
RVM_TABLE(ZhDur, CONS_MS_COLUMN, ITAL_ZH_ROWS);
// One unconditional value, still kept as a table row so that it is set in the data like the values
// of the longer lists.
#define ITAL_ONE_ROWS(R) R(always, "always")
RVM_TABLE(OneDur, CONS_MS_COLUMN, ITAL_ONE_ROWS);
#define ITAL_N_ROWS(R) R(before_liquid, "before_liquid") R(unstressed_before_affricate, "unstressed_before_affricate") \
  R(before_voiced_stop, "before_voiced_stop") R(between_vowels, "between_vowels") \
  R(unstressed_geminate, "unstressed_geminate") R(geminate_phrase_final, "geminate_phrase_final") \
  R(geminate, "geminate") R(after_obstruent, "after_obstruent") R(otherwise, "otherwise")
RVM_TABLE(NDur, CONS_MS_COLUMN, ITAL_N_ROWS);
#define ITAL_PAL_N_ROWS(R) R(second, "second") R(first, "first") R(otherwise, "otherwise")
RVM_TABLE(PalNDur, CONS_MS_COLUMN, ITAL_PAL_N_ROWS);
#define ITAL_VEL_N_ROWS(R) R(before_voiced_stop, "before_voiced_stop") R(before_stop, "before_stop") \
  R(unstressed, "unstressed") R(otherwise, "otherwise")
RVM_TABLE(VelNDur, CONS_MS_COLUMN, ITAL_VEL_N_ROWS);
// The phrase-final case before_n_phrase_final has to precede before_n, which covers it too.
// Likewise first_phone and after_obstruent are reached only when no vowel, geminate or
// following-consonant row has fitted.
#define ITAL_M_ROWS(R) R(before_r, "before_r") R(before_voiced_stop, "before_voiced_stop") \
  R(vowel_unstressed, "vowel_unstressed") R(vowel_stressed, "vowel_stressed") \
  R(unstressed_geminate, "unstressed_geminate") R(before_n_phrase_final, "before_n_phrase_final") \
  R(before_n, "before_n") R(first_phone, "first_phone") R(after_obstruent, "after_obstruent") \
  R(otherwise, "otherwise")
RVM_TABLE(MDur, CONS_MS_COLUMN, ITAL_M_ROWS);
// Onset, coda and final each come as a stressed, a stressed weak and an unstressed row. Weakness
// is distinguished only under stress, and the two lengthening rows have no weak form.
#define ITAL_GLIDE_ROWS(R) R(onset_stressed, "onset_stressed") R(onset_stressed_weak, "onset_stressed_weak") \
  R(onset_unstressed, "onset_unstressed") R(stressed_coda, "stressed_coda") R(stressed_coda_weak, "stressed_coda_weak") \
  R(unstressed_coda, "unstressed_coda") R(stressed_final, "stressed_final") R(stressed_final_weak, "stressed_final_weak") \
  R(unstressed_final, "unstressed_final") R(stressed_lengthening, "stressed_lengthening") \
  R(unstressed_lengthening, "unstressed_lengthening") R(otherwise, "otherwise")
RVM_TABLE(GlideDur, CONS_MS_COLUMN, ITAL_GLIDE_ROWS);

// The syllable values the rules compare a syllable token with.
#define SYLL_VALUE_COLUMN(C) C(value, value)
// These cells are compared with a token and are not durations. Changing one alters which syllables
// a rule matches, and so which row it picks, rather than the length in any row.
#define ITAL_SYLL_VALUE_ROWS(R) R(F, "F") R(G, "G") R(t_first, "t_first") R(t_second, "t_second") \
  R(start_stored, "start_stored")
RVM_TABLE(SyllValues, SYLL_VALUE_COLUMN, ITAL_SYLL_VALUE_ROWS);

// The macro receives nothing but a name, so the functions declared with it here have no individual
// parameter lists. A rule that needs another input cannot get it by changing its declaration
// alone.
RVM_SHARED_DECL(assign_cons_durs);
RVM_SHARED_DECL(assign_nuc_durs);
RVM_SHARED_DECL(find_ital_nucleus);
RVM_SHARED_DECL(ital_cons_durs);
RVM_SHARED_DECL(ital_ph_p_dur);
RVM_SHARED_DECL(ital_ph_t_dur);
RVM_SHARED_DECL(ital_ph_k_dur);
RVM_SHARED_DECL(ital_ph_b_dur);
RVM_SHARED_DECL(ital_ph_d_dur);
RVM_SHARED_DECL(ital_ph_g_dur);
RVM_SHARED_DECL(ital_ph_w_dur);
RVM_SHARED_DECL(ital_ph_y_dur);
RVM_SHARED_DECL(ital_ph_l_dur);
// Case is significant in these names: l and L are separate rules, as are r and R, d and D, s and
// S, n and N, and others below. A search or rename that ignores case will mix them up.
RVM_SHARED_DECL(ital_ph_L_dur);
RVM_SHARED_DECL(ital_ph_r_dur);
RVM_SHARED_DECL(ital_ph_R_dur);
RVM_SHARED_DECL(ital_ph_f_dur);
RVM_SHARED_DECL(ital_ph_D_dur);
// No table above is named for v, so rules and tables cannot be paired by name alone. Look up which
// rows a rule reads before changing a table for the sake of one consonant.
RVM_SHARED_DECL(ital_ph_v_dur);
RVM_SHARED_DECL(ital_ph_s_dur);
RVM_SHARED_DECL(ital_ph_z_dur);
RVM_SHARED_DECL(ital_ph_S_dur);
RVM_SHARED_DECL(ital_ph_Z_dur);
RVM_SHARED_DECL(ital_ph_T_dur);
RVM_SHARED_DECL(ital_ph_F_dur);
RVM_SHARED_DECL(ital_ph_n_dur);
RVM_SHARED_DECL(ital_ph_N_dur);
RVM_SHARED_DECL(ital_ph_m_dur);
RVM_SHARED_DECL(ital_ph_G_dur);
RVM_SHARED_DECL(ital_glid_dur);

}  // namespace itit61::durations

namespace itit61::durations {

// The nucleus driver's tables: the ceiling and floor by the syllable, the
// start values (ms) and the factors (x 10000) of each adjustment, a row
// per case; and the phrase-final rule's limits.
#define NUC_LIMIT_COLUMNS(C) C(value, ceiling) C(value, floor)
// Macros ignore the namespace and these stay defined after the header, so a list name must be
// unique across everything that includes it.
#define NUC_LIMIT_ROWS(R) R(reduced, "reduced") R(stressed_level_0, "stressed_level_0") R(otherwise, "otherwise")
// Each row supplies both bounds, so they should be edited as a pair with the ceiling no lower than
// the floor. If they cross, no duration satisfies both and the result depends on which bound is
// applied last.
RVM_TABLE(NucLimits, NUC_LIMIT_COLUMNS, NUC_LIMIT_ROWS);
// Reduced and stressed syllables each have specific rows followed by a bare one. There is a
// stressed_first and a stressed_third but no row for a second, which leaves the bare stressed row.
#define START_MS_ROWS(R) R(start, "start") R(reduced_high, "reduced_high") R(reduced_a, "reduced_a") \
  R(reduced, "reduced") R(reduced_added, "reduced_added") R(stressed_first, "stressed_first") \
  R(stressed_third, "stressed_third") R(stressed, "stressed")
RVM_TABLE(StartMs, CONS_MS_COLUMN, START_MS_ROWS);
#define FACTOR_COLUMN(C) C(value, factor)
#define START_FACTOR_ROWS(R) R(high, "high") R(a, "a") R(negation, "negation") R(otherwise, "otherwise")
// Factors are scaled by 10000, so 10000 leaves a duration unchanged and 8500 means 0.85: 120 ms
// gives 120 * 8500 / 10000 = 102 ms. In integer arithmetic the multiplication has to come first,
// since 8500 / 10000 alone is 0.
RVM_TABLE(StartFactors, FACTOR_COLUMN, START_FACTOR_ROWS);
// The counts start at three and the last row is open-ended: a syllable of seven phones uses
// five_or_more, while one or two phones have no factor at all.
#define SYLL_PHONE_ROWS(R) R(three, "three") R(four, "four") R(five_or_more, "five_or_more")
RVM_TABLE(SyllPhoneFactors, FACTOR_COLUMN, SYLL_PHONE_ROWS);
// Words of up to three syllables have no row here. A word of eight syllables shares six_or_more
// with one of six, so the factor stops changing there.
#define WORD_SYLL_ROWS(R) R(four, "four") R(five, "five") R(six_or_more, "six_or_more")
RVM_TABLE(WordSyllFactors, FACTOR_COLUMN, WORD_SYLL_ROWS);
// There is no otherwise row, so a context outside the list has no factor to apply. The wide cases
// come late: geminate_l precedes geminate, and before_voiceless precedes before_consonant.
#define CONTEXT_ROWS(R) R(onset_glide, "onset_glide") R(before_vowel, "before_vowel") \
  R(before_trill, "before_trill") R(l_before_vowel, "l_before_vowel") R(before_lateral, "before_lateral") \
  R(before_voiced_sonorant, "before_voiced_sonorant") R(before_voiced, "before_voiced") \
  R(before_X30, "before_X30") R(geminate_l, "geminate_l") R(geminate, "geminate") \
  R(voiceless_cluster, "voiceless_cluster") R(voiceless_obstruent, "voiceless_obstruent") \
  R(before_voiceless, "before_voiceless") R(before_consonant, "before_consonant")
RVM_TABLE(ContextFactors, FACTOR_COLUMN, CONTEXT_ROWS);
// Here otherwise closes only the opening group and is not a default for the whole table. The rows
// after it cover further situations, and the one_word group ends in its own fallback, one_word.
#define PHRASE_FINAL_ROWS(R) R(hiatus_or_consonant, "hiatus_or_consonant") \
  R(after_unstressed_a, "after_unstressed_a") R(after_unstressed, "after_unstressed") \
  R(after_stressed, "after_stressed") R(otherwise, "otherwise") R(before_stressed_word, "before_stressed_word") \
  R(hiatus_before_pause, "hiatus_before_pause") R(before_pause, "before_pause") \
  R(liquid_before_pause, "liquid_before_pause") R(consonant_before_pause, "consonant_before_pause") \
  R(before_stressed_voiced, "before_stressed_voiced") R(before_voiced, "before_voiced") \
  R(one_word_X28, "one_word_X28") R(one_word_consonant, "one_word_consonant") R(one_word_bare, "one_word_bare") \
  R(one_word, "one_word")
RVM_TABLE(PhraseFinalFactors, FACTOR_COLUMN, PHRASE_FINAL_ROWS);
#define PHRASE_LIMIT_ROWS(R) R(unstressed, "unstressed") R(stressed_before_X27, "stressed_before_X27") \
  R(stressed, "stressed")
// These limits use the millisecond column, although the table before it holds factors. A value of
// 9000 would be nine seconds here but 0.9 there. The narrower stressed_before_X27 must stay ahead
// of stressed.
RVM_TABLE(PhraseLimits, CONS_MS_COLUMN, PHRASE_LIMIT_ROWS);
// Each row names a condition and none is a default, so a syllable that meets none of them has no
// sequence factor.
#define SEQUENCE_ROWS(R) R(phrase_start, "phrase_start") R(run, "run") R(hiatus, "hiatus") \
  R(clash_before, "clash_before") R(clash_after, "clash_after")
RVM_TABLE(SequenceFactors, FACTOR_COLUMN, SEQUENCE_ROWS);

RVM_SHARED_DECL(assign_ital_nuc_durs);
RVM_SHARED_DECL(assign_stanital_start_dur);
RVM_SHARED_DECL(syll_phone_adjust);
RVM_SHARED_DECL(word_syll_adjust);
RVM_SHARED_DECL(ital_context_adjust);
RVM_SHARED_DECL(phrase_final_adjust);
RVM_SHARED_DECL(syllable_sequence_adjust);
RVM_SHARED_DECL(get_ital_trans_dur);
RVM_SHARED_DECL(get_ital_trill_trans_dur);
RVM_SHARED_DECL(get_ital_vow_trans_dur);
RVM_SHARED_DECL(get_ital_high_pal_trans_dur);
RVM_SHARED_DECL(get_ital_nas_trans_dur);
RVM_SHARED_DECL(get_ital_fric_trans_dur);
RVM_SHARED_DECL(get_ital_stop_trans_dur);
RVM_SHARED_DECL(get_ital_son_trans_dur);

}  // namespace itit61::durations

namespace itit61::durations {

// The transition rules' tables: the starting value, then a row per case in
// the rule's order.
#define ITAL_TRILL_TRANS_ROWS(R) R(start, "start") R(before_literal, "before_literal") \
  R(before_voiceless, "before_voiceless") R(before_obstruent, "before_obstruent")
// Unlike the consonant tables, this one has no otherwise row; start is the only value not tied to
// a case. The general before_obstruent stands last, so a voiceless obstruent is caught by
// before_voiceless.
RVM_TABLE(TrillTrans, CONS_MS_COLUMN, ITAL_TRILL_TRANS_ROWS);
// After the opening before_ rows the cases fall into back, front and cent groups, each ending in a
// bare row that serves as its fallback. A new case must go inside its group and above that row, or
// the fallback will take it first.
#define ITAL_VOW_TRANS_ROWS(R) R(start, "start") R(before_same_vowel, "before_same_vowel") \
  R(before_r, "before_r") R(before_nasal, "before_nasal") R(before_X11, "before_X11") R(back_vel, "back_vel") \
  R(back_X17, "back_X17") R(back_w, "back_w") R(back_lab, "back_lab") R(back_X18, "back_X18") \
  R(back_X19, "back_X19") R(back_high_front, "back_high_front") R(back_palatal, "back_palatal") \
  R(back_alv, "back_alv") R(back_front, "back_front") R(back, "back") R(front_vel, "front_vel") \
  R(front_X17, "front_X17") R(front_w, "front_w") R(front_lab, "front_lab") R(front_X19, "front_X19") \
  R(front_pal, "front_pal") R(front_front, "front_front") R(front_back, "front_back") R(front, "front") \
  R(cent_front, "cent_front") R(cent_glid, "cent_glid") R(cent_pal, "cent_pal") R(cent_vel, "cent_vel") \
  R(cent_lab, "cent_lab") R(cent_r, "cent_r") R(cent, "cent")
RVM_TABLE(VowTrans, CONS_MS_COLUMN, ITAL_VOW_TRANS_ROWS);
// The then_ rows have no bare fallback, so a combination missing from the list leaves only start.
// Several then_ cases may fit at once, which makes their order decide.
#define ITAL_HIGH_PAL_TRANS_ROWS(R) R(start, "start") R(before_X16, "before_X16") R(before_X15, "before_X15") \
  R(then_front, "then_front") R(then_X11, "then_X11") R(then_X21, "then_X21") \
  R(then_stressed_vowel, "then_stressed_vowel") R(then_unstressed_sonorant, "then_unstressed_sonorant") \
  R(then_consonant, "then_consonant")
RVM_TABLE(HighPalTrans, CONS_MS_COLUMN, ITAL_HIGH_PAL_TRANS_ROWS);
// The X22 and X23 groups look parallel but are not: X22 has an a row and X23 has an L row instead.
// Each ends in its bare label, which must stay last in its group.
#define ITAL_NAS_TRANS_ROWS(R) R(start, "start") R(before_voiceless, "before_voiceless") \
  R(velar_then_alveolar, "velar_then_alveolar") R(palatal, "palatal") R(before_obstruent, "before_obstruent") \
  R(X22_back, "X22_back") R(X22_front, "X22_front") R(X22_a, "X22_a") R(X22, "X22") R(X23_back, "X23_back") \
  R(X23_front, "X23_front") R(X23_L, "X23_L") R(X23, "X23")
RVM_TABLE(NasTrans, CONS_MS_COLUMN, ITAL_NAS_TRANS_ROWS);
#define ITAL_FRIC_TRANS_ROWS(R) R(start, "start") R(then_obstruent, "then_obstruent") R(then_X21, "then_X21") \
  R(X17_y, "X17_y") R(X17_i, "X17_i") R(lab_y, "lab_y") R(lab_front, "lab_front") R(lab_back, "lab_back") \
  R(lab_w, "lab_w") R(lab, "lab") R(alv_y, "alv_y") R(alv_front, "alv_front") R(alv_X12, "alv_X12") \
  R(alv_back, "alv_back") R(alv, "alv") R(pal_y, "pal_y") R(pal_front, "pal_front") R(pal_X12, "pal_X12") \
  R(pal_back, "pal_back") R(pal, "pal")
RVM_TABLE(FricTrans, CONS_MS_COLUMN, ITAL_FRIC_TRANS_ROWS);
// This list resembles the fricative one but cannot be swapped with it. Its lab group opens with
// lab_high where the other has lab_y, it has no pal group, and vel is a single row without
// subcases.
#define ITAL_STOP_TRANS_ROWS(R) R(start, "start") R(then_obstruent, "then_obstruent") \
  R(before_X10, "before_X10") R(voiced_X21, "voiced_X21") R(voiceless_liquid, "voiceless_liquid") \
  R(X25_X26, "X25_X26") R(lab_high, "lab_high") R(lab_front, "lab_front") R(lab_back, "lab_back") \
  R(lab_w, "lab_w") R(lab, "lab") R(alv_y, "alv_y") R(alv_front, "alv_front") R(alv_X12, "alv_X12") \
  R(alv_back, "alv_back") R(alv, "alv") R(vel, "vel")
RVM_TABLE(StopTrans, CONS_MS_COLUMN, ITAL_STOP_TRANS_ROWS);
// Three groups follow start, for X12, X16 and X11, each closed by its bare label. Within X11,
// X11_stressed_glide must precede X11_glide, or a stressed glide would take the general value.
#define ITAL_SON_TRANS_ROWS(R) R(start, "start") R(X12_X23, "X12_X23") R(X12_X21, "X12_X21") \
  R(X12_consonant, "X12_consonant") R(X12, "X12") R(X16_after_consonant, "X16_after_consonant") \
  R(X16_i, "X16_i") R(X16_then_X11, "X16_then_X11") R(X16_then_X21, "X16_then_X21") \
  R(X16_then_consonant, "X16_then_consonant") R(X16, "X16") R(X11_X11, "X11_X11") \
  R(X11_obstruent, "X11_obstruent") R(X11_stressed_glide, "X11_stressed_glide") R(X11_glide, "X11_glide") \
  R(X11_vowel, "X11_vowel") R(X11_X21, "X11_X21") R(X11, "X11")
RVM_TABLE(SonTrans, CONS_MS_COLUMN, ITAL_SON_TRANS_ROWS);

}  // namespace itit61::durations
