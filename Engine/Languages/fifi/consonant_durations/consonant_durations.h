// The Finnish consonant durations: the driver with its reductions, floors
// and word-length steps, the continuants' and stops' inherent values, and
// the phrase-level h rule that folds an h into its neighbour before
// durations are set. Every value of a decision list is a row of a table
// in consonant_durations.data, named by its case, in the rule's order.
#pragma once

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/program/rvm_table.h"

// The column of the reductions' table: a percentage, a limit, a step or
// a floor, each as its row says.
#define FIN_VALUE_COLUMN(C) C(value, value)

namespace fifi::consonant_durations {

// A row list in the X-macro manner: the caller passes a macro as R and the list applies it once
// per row, with the row's name bare and as a string. The two spellings have to agree, so a rename
// touches both. Two rows carry tenths in their names and the rest do not, so a number from this
// table can't be read without its row's unit. Of the floors, floor_r and floor_lmn name their
// consonants and floor_other is left for the rest.
#define FIN_CONS_REDUCTION_ROWS(R) R(low_level, "low_level") R(neutral_level, "neutral_level") \
  R(initial_stressed, "initial_stressed") R(initial_unstressed, "initial_unstressed") R(limit, "limit") \
  R(step_per_syll_tenths, "step_per_syll_tenths") R(step_most_tenths, "step_most_tenths") \
  R(floor_r, "floor_r") R(floor_lmn, "floor_lmn") R(floor_other, "floor_other")
// The one table here built on FIN_VALUE_COLUMN, since its rows mix kinds of quantity; the tables
// after it share CONS_MS_COLUMN.
RVM_TABLE(FinConsReduction, FIN_VALUE_COLUMN, FIN_CONS_REDUCTION_ROWS);
// The shortest list shows the expansion: FIN_F_ROWS(R) becomes R(after_voiceless,
// "after_voiceless") followed by R(otherwise, "otherwise"), two rows with the fallback last. Names
// such as otherwise recur in many lists, so a row name means something only together with its
// table.
#define FIN_F_ROWS(R) R(after_voiceless, "after_voiceless") R(otherwise, "otherwise")
RVM_TABLE(FinFMs, CONS_MS_COLUMN, FIN_F_ROWS);
// Cases can overlap, and then their order matters. A v between two consonants fits both
// after_consonant and before_consonant; read from the top, it takes after_consonant.
#define FIN_V_ROWS(R) R(after_consonant, "after_consonant") R(before_consonant, "before_consonant") \
  R(before_long, "before_long") R(otherwise, "otherwise")
RVM_TABLE(FinVMs, CONS_MS_COLUMN, FIN_V_ROWS);
#define FIN_Z_ROWS(R) R(after_consonant_in_syllable, "after_consonant_in_syllable") R(otherwise, "otherwise")
RVM_TABLE(FinZMs, CONS_MS_COLUMN, FIN_Z_ROWS);
#define FIN_ZH_ROWS(R) R(after_consonant_in_syllable, "after_consonant_in_syllable") R(otherwise, "otherwise")
RVM_TABLE(FinZhMs, CONS_MS_COLUMN, FIN_ZH_ROWS);
// Case is significant in row names: before_S and after_S speak of S, while the s list further down
// has before_s and after_s.
#define FIN_SH_ROWS(R) R(after_t, "after_t") R(before_S, "before_S") R(after_S, "after_S") \
  R(after_unstressed, "after_unstressed") R(otherwise, "otherwise")
RVM_TABLE(FinShMs, CONS_MS_COLUMN, FIN_SH_ROWS);
#define FIN_TRILLR_ROWS(R) R(between_unstressed_vowels, "between_unstressed_vowels") R(otherwise, "otherwise")
RVM_TABLE(FinTrillRMs, CONS_MS_COLUMN, FIN_TRILLR_ROWS);
// The narrower after_obstruent_in_syllable stands ahead of after_obstruent. Swapped, a top-down
// reading would never reach the narrower row, as whatever fits it fits the wider one too.
#define FIN_W_ROWS(R) R(not_before_stressed_vowel, "not_before_stressed_vowel") \
  R(after_obstruent_in_syllable, "after_obstruent_in_syllable") R(after_obstruent, "after_obstruent") \
  R(after_vowel, "after_vowel") R(otherwise, "otherwise")
RVM_TABLE(FinWMs, CONS_MS_COLUMN, FIN_W_ROWS);
// A doubled s is split over two sets of rows: the first half has one row for each of three stress
// grades, before_s_unstressed, before_s_primary and before_s_secondary, and the second half has
// the single after_s. The l, m, n, p, k and t lists follow the same pattern. Here before_t and
// before_voiceless also precede word_final, so an s that ends its word before a t meets before_t
// first.
#define FIN_S_ROWS(R) R(phrase_initial, "phrase_initial") R(before_edge, "before_edge") \
  R(before_s_unstressed, "before_s_unstressed") R(before_s_primary, "before_s_primary") \
  R(before_s_secondary, "before_s_secondary") R(after_s, "after_s") R(before_t, "before_t") \
  R(before_voiceless, "before_voiceless") R(word_final, "word_final") R(before_long, "before_long") \
  R(before_unstressed_vowel, "before_unstressed_vowel") R(otherwise, "otherwise")
RVM_TABLE(FinSMs, CONS_MS_COLUMN, FIN_S_ROWS);
#define FIN_J_ROWS(R) R(phrase_initial, "phrase_initial") R(word_initial, "word_initial") \
  R(beside_j, "beside_j") R(after_glide, "after_glide") R(after_liquid, "after_liquid") \
  R(stressed_before_vowel, "stressed_before_vowel") R(before_unstressed_vowel, "before_unstressed_vowel") \
  R(after_vowel, "after_vowel") R(otherwise, "otherwise")
RVM_TABLE(FinJMs, CONS_MS_COLUMN, FIN_J_ROWS);
// After the doubled, initial and neighbour cases the list divides by stress: three unstressed_
// rows, then three stressed_ rows. An l that fits none of these goes on to the cluster, vowel and
// after_stressed rows before it reaches otherwise.
#define FIN_L_ROWS(R) R(before_l_unstressed, "before_l_unstressed") R(before_l_primary, "before_l_primary") \
  R(before_l_secondary, "before_l_secondary") R(after_l, "after_l") R(word_initial, "word_initial") \
  R(morph_initial, "morph_initial") R(before_r, "before_r") R(after_r, "after_r") \
  R(before_stop, "before_stop") R(unstressed_after_long, "unstressed_after_long") \
  R(unstressed_after_front, "unstressed_after_front") \
  R(unstressed_before_consonant, "unstressed_before_consonant") \
  R(stressed_before_nasal, "stressed_before_nasal") R(stressed_after_long, "stressed_after_long") \
  R(stressed_before_consonant, "stressed_before_consonant") R(cluster_before_vowel, "cluster_before_vowel") \
  R(between_high_back, "between_high_back") R(after_stressed, "after_stressed") R(otherwise, "otherwise")
RVM_TABLE(FinLMs, CONS_MS_COLUMN, FIN_L_ROWS);
// The obstruent cases narrow in steps: unstressed_before_obstruent, then coda_before_obstruent,
// then before_obstruent. A stressed r outside the coda but before an obstruent passes the first
// two and lands on the third.
#define FIN_R_ROWS(R) R(word_initial, "word_initial") \
  R(secondary_syllable_initial, "secondary_syllable_initial") \
  R(syllable_initial_after_consonant, "syllable_initial_after_consonant") R(beside_r, "beside_r") \
  R(word_final_before_consonant, "word_final_before_consonant") R(before_l, "before_l") R(after_l, "after_l") \
  R(after_edge, "after_edge") R(before_edge, "before_edge") R(after_obstruent, "after_obstruent") \
  R(after_voiced_consonant, "after_voiced_consonant") \
  R(unstressed_before_obstruent, "unstressed_before_obstruent") \
  R(coda_before_obstruent, "coda_before_obstruent") R(before_obstruent, "before_obstruent") \
  R(before_h, "before_h") R(otherwise, "otherwise")
RVM_TABLE(FinRMs, CONS_MS_COLUMN, FIN_R_ROWS);
// The row before_n_phrase_final must stay ahead of before_n, which covers it.
#define FIN_M_ROWS(R) R(before_m_unstressed, "before_m_unstressed") R(before_m_primary, "before_m_primary") \
  R(before_m_secondary, "before_m_secondary") R(after_m, "after_m") R(before_r, "before_r") \
  R(before_voiced_stop, "before_voiced_stop") R(before_unstressed_vowel, "before_unstressed_vowel") \
  R(before_stressed_vowel, "before_stressed_vowel") R(before_n_phrase_final, "before_n_phrase_final") \
  R(before_n, "before_n") R(after_obstruent, "after_obstruent") R(otherwise, "otherwise")
RVM_TABLE(FinMMs, CONS_MS_COLUMN, FIN_M_ROWS);
// Five contexts come as an unstressed and a stressed row each; after_unstressed and otherwise
// stand alone. Adding a context in this style means adding two rows.
#define FIN_ENG_ROWS(R) R(before_k_unstressed, "before_k_unstressed") \
  R(before_k_stressed, "before_k_stressed") R(before_g_unstressed, "before_g_unstressed") \
  R(before_g_stressed, "before_g_stressed") R(after_G_unstressed, "after_G_unstressed") \
  R(after_G_stressed, "after_G_stressed") R(before_voiceless_unstressed, "before_voiceless_unstressed") \
  R(before_voiceless_stressed, "before_voiceless_stressed") \
  R(between_vowels_unstressed, "between_vowels_unstressed") \
  R(between_vowels_stressed, "between_vowels_stressed") R(after_unstressed, "after_unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(FinEngMs, CONS_MS_COLUMN, FIN_ENG_ROWS);
// The st cases show how a fallback sits inside the list: low_level_before_st and primary_before_st
// come first, so an n before st that is neither low-level nor primary falls to before_st. Likewise
// before_voiced_consonant has to precede before_consonant.
#define FIN_N_ROWS(R) R(before_edge, "before_edge") R(before_l, "before_l") \
  R(before_r_unstressed, "before_r_unstressed") R(before_r_primary, "before_r_primary") \
  R(before_r_secondary, "before_r_secondary") R(unstressed_before_ts, "unstressed_before_ts") \
  R(low_level_before_st, "low_level_before_st") R(primary_before_st, "primary_before_st") \
  R(before_st, "before_st") R(before_voiced_stop, "before_voiced_stop") \
  R(stressed_before_h_vowel, "stressed_before_h_vowel") R(before_unstressed_vowel, "before_unstressed_vowel") \
  R(before_n_unstressed, "before_n_unstressed") R(before_n_primary, "before_n_primary") \
  R(before_n_secondary, "before_n_secondary") R(after_n, "after_n") R(after_obstruent, "after_obstruent") \
  R(after_stressed_before_consonant, "after_stressed_before_consonant") \
  R(before_voiced_consonant, "before_voiced_consonant") R(before_consonant, "before_consonant") \
  R(otherwise, "otherwise")
RVM_TABLE(FinNMs, CONS_MS_COLUMN, FIN_N_ROWS);
// Stops have two runs of rows in one table. The first fourteen end in otherwise, and the last four
// carry the burst prefix and end in plain burst. So otherwise is not the last row here, and a new
// case belongs inside its own run, above that run's fallback.
#define FIN_P_ROWS(R) R(phrase_initial, "phrase_initial") R(before_p_unstressed, "before_p_unstressed") \
  R(before_p_primary, "before_p_primary") R(before_p_secondary, "before_p_secondary") R(after_p, "after_p") \
  R(after_nasal, "after_nasal") R(after_obstruent_before_long, "after_obstruent_before_long") \
  R(after_stop, "after_stop") R(after_obstruent_unstressed, "after_obstruent_unstressed") \
  R(after_obstruent, "after_obstruent") \
  R(unstressed_pair_before_long_vowel, "unstressed_pair_before_long_vowel") \
  R(unstressed_pair, "unstressed_pair") R(before_long_vowel, "before_long_vowel") R(otherwise, "otherwise") \
  R(burst_before_stop, "burst_before_stop") R(burst_word_final, "burst_word_final") \
  R(burst_before_consonant_in_syllable, "burst_before_consonant_in_syllable") R(burst, "burst")
RVM_TABLE(FinPMs, CONS_MS_COLUMN, FIN_P_ROWS);
// The first half of a doubled b has only two grades, unstressed_before_b and before_b, unlike the
// three of p, t and k. The burst run has its own rows for both halves, burst_before_b and
// burst_after_b.
#define FIN_B_ROWS(R) R(after_b, "after_b") R(unstressed_before_b, "unstressed_before_b") \
  R(before_b, "before_b") R(after_nasal, "after_nasal") \
  R(before_unstressed_consonant, "before_unstressed_consonant") R(before_consonant, "before_consonant") \
  R(before_unstressed_vowel, "before_unstressed_vowel") R(otherwise, "otherwise") \
  R(burst_before_b, "burst_before_b") R(burst_word_final, "burst_word_final") \
  R(burst_after_b, "burst_after_b") R(burst, "burst")
RVM_TABLE(FinBMs, CONS_MS_COLUMN, FIN_B_ROWS);
// Here after_nasal comes ahead of doubled, while the g list has them the other way round, so the
// order can't be copied from one stop to the other.
#define FIN_D_ROWS(R) R(after_nasal, "after_nasal") R(doubled, "doubled") R(between_vowels, "between_vowels") \
  R(otherwise, "otherwise") R(burst_before_d, "burst_before_d") R(burst_word_final, "burst_word_final") \
  R(burst_between_sonorant_and_vowel, "burst_between_sonorant_and_vowel") R(burst, "burst")
RVM_TABLE(FinDMs, CONS_MS_COLUMN, FIN_D_ROWS);
// One doubled row serves the first run, yet the burst run separates burst_before_g from
// burst_after_g.
#define FIN_G_ROWS(R) R(doubled, "doubled") R(after_nasal, "after_nasal") R(otherwise, "otherwise") \
  R(burst_before_g, "burst_before_g") R(burst_word_final, "burst_word_final") \
  R(burst_after_g, "burst_after_g") R(burst_after_velar_nasal, "burst_after_velar_nasal") R(burst, "burst")
RVM_TABLE(FinGMs, CONS_MS_COLUMN, FIN_G_ROWS);
// The first run has nineteen rows up to otherwise and the burst run seven. The G rows come before
// after_nasal, and after_G_before_long before after_G, so that the special cases are met first. In
// the burst run burst_before_high_front likewise precedes burst_before_front.
#define FIN_K_ROWS(R) R(phrase_initial, "phrase_initial") R(before_clitic_ko, "before_clitic_ko") \
  R(after_G_before_long, "after_G_before_long") R(after_G, "after_G") R(after_nasal, "after_nasal") \
  R(after_k, "after_k") R(before_k_unstressed, "before_k_unstressed") R(before_k_primary, "before_k_primary") \
  R(before_k_secondary, "before_k_secondary") \
  R(after_obstruent_before_long_vowel, "after_obstruent_before_long_vowel") R(after_stop, "after_stop") \
  R(unstressed_before_fricative, "unstressed_before_fricative") \
  R(after_obstruent_stressed, "after_obstruent_stressed") R(after_obstruent, "after_obstruent") \
  R(word_final_before_consonant, "word_final_before_consonant") \
  R(before_long_or_glide, "before_long_or_glide") R(after_h, "after_h") \
  R(after_unstressed, "after_unstressed") R(otherwise, "otherwise") \
  R(burst_before_voiceless_stop, "burst_before_voiceless_stop") R(burst_word_final, "burst_word_final") \
  R(burst_before_high_back, "burst_before_high_back") R(burst_before_obstruent, "burst_before_obstruent") \
  R(burst_before_high_front, "burst_before_high_front") R(burst_before_front, "burst_before_front") \
  R(burst, "burst")
RVM_TABLE(FinKMs, CONS_MS_COLUMN, FIN_K_ROWS);
// The longest list, twenty-four rows up to otherwise and five for the burst. The voiceless
// contexts run from special to general: a t after a voiceless sound that is no stop, unstressed
// and not before a long vowel, is tried against after_voiceless_penult and then falls to
// after_voiceless. The n rows precede after_nasal for the same reason.
#define FIN_T_ROWS(R) R(phrase_initial, "phrase_initial") R(after_t_before_s, "after_t_before_s") \
  R(after_t, "after_t") R(before_t_unstressed, "before_t_unstressed") R(before_t_primary, "before_t_primary") \
  R(before_t_secondary, "before_t_secondary") \
  R(after_voiceless_before_long_vowel, "after_voiceless_before_long_vowel") \
  R(after_voiceless_stop, "after_voiceless_stop") R(after_voiceless_stressed, "after_voiceless_stressed") \
  R(after_voiceless_penult, "after_voiceless_penult") R(after_voiceless, "after_voiceless") \
  R(after_n_stressed, "after_n_stressed") R(after_n, "after_n") R(after_nasal, "after_nasal") \
  R(word_final_before_consonant, "word_final_before_consonant") R(before_clitic_ko, "before_clitic_ko") \
  R(before_voiceless_stop, "before_voiceless_stop") R(before_voiceless, "before_voiceless") \
  R(unstressed_pair_before_long, "unstressed_pair_before_long") \
  R(unstressed_pair_after_h, "unstressed_pair_after_h") R(unstressed_pair, "unstressed_pair") \
  R(after_liquid, "after_liquid") R(before_long_or_glide, "before_long_or_glide") R(otherwise, "otherwise") \
  R(burst_before_s, "burst_before_s") R(burst_before_t, "burst_before_t") \
  R(burst_word_final, "burst_word_final") R(burst_before_r, "burst_before_r") R(burst, "burst")
RVM_TABLE(FinTMs, CONS_MS_COLUMN, FIN_T_ROWS);

RVM_SHARED_DECL(assign_cons_durs);
RVM_SHARED_DECL(fin_cons_durs);
RVM_SHARED_DECL(general_consonant_reduction);
RVM_SHARED_DECL(setcdur);
// The twenty fin_ph_ names from here on match in number the twenty tables built on CONS_MS_COLUMN.
// They differ by case alone in places: r and R, s and S, z and Z, g and G are separate entries.
// Table names can't show that difference, so go by the rows: those of FinGMs speak of g, those of
// FinEngMs of G.
RVM_SHARED_DECL(fin_ph_p_dur);
RVM_SHARED_DECL(fin_ph_t_dur);
RVM_SHARED_DECL(fin_ph_k_dur);
RVM_SHARED_DECL(fin_ph_b_dur);
RVM_SHARED_DECL(fin_ph_d_dur);
RVM_SHARED_DECL(fin_ph_g_dur);
RVM_SHARED_DECL(fin_ph_w_dur);
RVM_SHARED_DECL(fin_ph_j_dur);
RVM_SHARED_DECL(fin_ph_l_dur);
RVM_SHARED_DECL(fin_ph_r_dur);
RVM_SHARED_DECL(fin_ph_R_dur);
RVM_SHARED_DECL(fin_ph_f_dur);
RVM_SHARED_DECL(fin_ph_v_dur);
RVM_SHARED_DECL(fin_ph_s_dur);
RVM_SHARED_DECL(fin_ph_z_dur);
RVM_SHARED_DECL(fin_ph_S_dur);
RVM_SHARED_DECL(fin_ph_Z_dur);
RVM_SHARED_DECL(fin_ph_n_dur);
RVM_SHARED_DECL(fin_ph_m_dur);
RVM_SHARED_DECL(fin_ph_G_dur);
// This name has no fin_ prefix, so the enclosing namespace is what ties it to the language. Its
// place ahead of the durations matters because rows such as after_h for k and before_h for r
// depend on an h being the neighbour, and folding the h changes which row fits.
RVM_SHARED_DECL(lang_phrase_level_rules);
RVM_SHARED_DECL(mark_h);

}  // namespace fifi::consonant_durations
