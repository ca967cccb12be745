// The Canadian consonant durations: the stops with their bursts, the
// two Canadian adjustments the fricatives end with (the fricatives
// themselves are the French rules' Canadian forms, which time the
// fricative half of a split affricate), and the sonorants with the
// Canadian r. The walk over an onset or a coda and the H, palatal and
// velar nasal rules are the French ones. Each rule's values are a table of
// consonant_durations.data, a row per case named by its role.
#pragma once

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frca61::consonant_durations {

// Each entry gives a row twice, as an identifier and as a string, and the two spellings have to
// change together. Code picks a row by its identifier, the way fricatives.cpp writes
// FricAdds::labial. The whole list is one logical line: a lost backslash cuts it short, and a //
// comment inside it swallows the rows that follow.
#define CANFREN_P_ROWS(R) R(phrase_start, "phrase_start") R(word_initial_after_r, "word_initial_after_r")         \
  R(word_initial_stressed, "word_initial_stressed") R(word_initial, "word_initial")                              \
  R(stressed_after_nasalized, "stressed_after_nasalized") R(before_pause, "before_pause")                        \
  R(minor_edge, "minor_edge") R(across_phrase, "across_phrase") R(final_cluster, "final_cluster")                \
  R(before_voiced, "before_voiced") R(after_nasalized, "after_nasalized") R(after_consonant, "after_consonant")   \
  R(unstressed_before_r, "unstressed_before_r") R(unstressed, "unstressed") R(before_consonant, "before_consonant") \
  R(otherwise, "otherwise") R(burst_before_labial, "burst_before_labial") R(burst_before_l, "burst_before_l")     \
  R(burst_before_r, "burst_before_r") R(burst_before_high_free, "burst_before_high_free")                         \
  R(burst_before_high, "burst_before_high") R(burst_before_glide, "burst_before_glide")                           \
  R(burst_before_tense_free, "burst_before_tense_free") R(burst_before_tense, "burst_before_tense")               \
  R(burst_before_vowel_free, "burst_before_vowel_free") R(burst_word_initial_high, "burst_word_initial_high")     \
  R(burst_word_initial, "burst_word_initial") R(burst, "burst")
// The rows become members of the table's own type, so names such as otherwise and before_pause can
// recur in the tables below without clashing. CONS_MS_COLUMN gives the row its ms field, read as
// u.add[row].ms in the fricative rules. Both macros must be defined by this point, since they are
// expanded here.
RVM_TABLE(CaPDur, CONS_MS_COLUMN, CANFREN_P_ROWS);

// The affricate is a mark on the stop itself, the phone.diaph_ghost value +T. The fricative rule
// looks for that mark on the phone to its left and times the other half from FricAdds, so a change
// to the affricate rows here moves only part of the sound's length.
#define CANFREN_T_ROWS(R) R(phrase_start, "phrase_start") R(before_pause, "before_pause") R(minor_edge, "minor_edge") \
  R(across_phrase, "across_phrase") R(final_cluster, "final_cluster")                                             \
  R(onset_phrase_final_initial, "onset_phrase_final_initial") R(onset_unstressed_initial, "onset_unstressed_initial") \
  R(onset_unstressed_affricate_after_s, "onset_unstressed_affricate_after_s")                                     \
  R(onset_unstressed_affricate, "onset_unstressed_affricate") R(onset_unstressed, "onset_unstressed")             \
  R(onset_after_r_across_word, "onset_after_r_across_word") R(onset_initial, "onset_initial")                     \
  R(onset_affricate, "onset_affricate") R(onset, "onset") R(after_stop_in_word, "after_stop_in_word")             \
  R(stressed_after_nasalized, "stressed_after_nasalized") R(after_l, "after_l") R(after_nasal, "after_nasal")     \
  R(after_nasalized, "after_nasalized") R(after_consonant_across_word, "after_consonant_across_word")              \
  R(after_voiced, "after_voiced") R(after_voiceless, "after_voiceless")                                           \
  R(before_alveolar_across_word, "before_alveolar_across_word") R(before_stop, "before_stop")                     \
  R(before_consonant, "before_consonant") R(unstressed, "unstressed") R(otherwise, "otherwise")                   \
  R(burst_affricate, "burst_affricate") R(burst_before_nasal, "burst_before_nasal")                               \
  R(burst_before_liquid, "burst_before_liquid") R(burst_across_word, "burst_across_word")                         \
  R(burst_before_obstruent, "burst_before_obstruent") R(burst_before_high_stressed, "burst_before_high_stressed") \
  R(burst_before_high, "burst_before_high") R(burst_vowel_stressed_lax, "burst_vowel_stressed_lax")               \
  R(burst_vowel_syllable, "burst_vowel_syllable") R(burst_vowel_stressed, "burst_vowel_stressed")                 \
  R(burst_vowel, "burst_vowel") R(burst, "burst")
RVM_TABLE(CaTDur, CONS_MS_COLUMN, CANFREN_T_ROWS);

// Rows with the burst prefix share the table with the rest, but the rule context keeps two results
// apart: seg_dur, a Real, and burst_dur, a Short. A fraction of a millisecond can therefore
// survive in the first and not in the second.
#define CANFREN_K_ROWS(R) R(onset_after_stop, "onset_after_stop") R(onset_stressed_after_r, "onset_stressed_after_r") \
  R(onset_stressed_initial, "onset_stressed_initial") R(onset_stressed, "onset_stressed")                         \
  R(onset_initial, "onset_initial") R(onset, "onset") R(stressed_after_nasalized, "stressed_after_nasalized")     \
  R(stressed_after_l, "stressed_after_l") R(phrase_start, "phrase_start") R(before_pause, "before_pause")         \
  R(minor_edge, "minor_edge") R(across_phrase, "across_phrase") R(final_cluster, "final_cluster")                 \
  R(after_velar, "after_velar") R(after_consonant, "after_consonant") R(before_approximant, "before_approximant") \
  R(before_voiceless, "before_voiceless") R(before_voiced_syllable, "before_voiced_syllable")                     \
  R(unstressed_after_cluster, "unstressed_after_cluster") R(otherwise, "otherwise")                               \
  R(burst_before_velar, "burst_before_velar") R(burst_before_l_across_word, "burst_before_l_across_word")         \
  R(burst_before_l, "burst_before_l") R(burst_before_r, "burst_before_r")                                         \
  R(burst_dropped_y, "burst_dropped_y") R(burst_dropped_u, "burst_dropped_u") R(burst_dropped, "burst_dropped")   \
  R(burst_high_after_s, "burst_high_after_s") R(burst_high_syllable, "burst_high_syllable")                       \
  R(burst_high_stressed, "burst_high_stressed") R(burst_high, "burst_high")                                       \
  R(burst_vowel_stressed_lax, "burst_vowel_stressed_lax") R(burst_vowel_syllable, "burst_vowel_syllable")         \
  R(burst_vowel_stressed, "burst_vowel_stressed") R(burst_vowel, "burst_vowel")                                   \
  R(burst_stop_across_word, "burst_stop_across_word") R(burst_across_word, "burst_across_word") R(burst, "burst")
RVM_TABLE(CaKDur, CONS_MS_COLUMN, CANFREN_K_ROWS);

// Stress on the syllable is an exact test in Ca::stressed_syllable: syll_stress must be 1, so a
// level of 2 would count as not stressed. Stress on a neighbouring phone is a separate test,
// Ca::stress, which reads that phone's own field.
#define CANFREN_B_ROWS(R) R(word_initial_after_r, "word_initial_after_r")                                          \
  R(word_initial_stressed, "word_initial_stressed") R(word_initial, "word_initial") R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") R(final_cluster, "final_cluster") R(across_phrase, "across_phrase")                 \
  R(after_nasalized, "after_nasalized") R(before_consonant, "before_consonant") R(unstressed, "unstressed")       \
  R(otherwise, "otherwise") R(burst, "burst")
RVM_TABLE(CaBDur, CONS_MS_COLUMN, CANFREN_B_ROWS);

// The voiced counterpart of the affricate mark is +D. The fricative that follows such a stop takes
// FricAdds::affricate_voiced when the rest of the addition stage lets it through.
#define CANFREN_D_ROWS(R) R(before_pause, "before_pause") R(minor_edge, "minor_edge") R(final_cluster, "final_cluster") \
  R(across_phrase, "across_phrase") R(after_nasalized, "after_nasalized") R(before_stop, "before_stop")           \
  R(after_stop_in_word, "after_stop_in_word") R(affricate, "affricate") R(palatal_affricate, "palatal_affricate") \
  R(phrase_final_initial, "phrase_final_initial") R(stressed_after_r_across_word, "stressed_after_r_across_word") \
  R(stressed_initial, "stressed_initial") R(stressed, "stressed") R(word_initial, "word_initial")                 \
  R(otherwise, "otherwise") R(burst_affricate, "burst_affricate") R(burst_before_obstruent, "burst_before_obstruent") \
  R(burst, "burst")
RVM_TABLE(CaDDur, CONS_MS_COLUMN, CANFREN_D_ROWS);

// In Ca, is and is_not both fail when the phone asked for does not exist. At the end of the phone
// stream neither "the next phone is a vowel" nor "the next phone is not a vowel" holds, so a chain
// of cases built on them falls through to its last row there.
#define CANFREN_G_ROWS(R) R(onset_after_stop, "onset_after_stop") R(onset_stressed_after_r, "onset_stressed_after_r") \
  R(onset_stressed_initial, "onset_stressed_initial") R(onset_stressed, "onset_stressed")                         \
  R(onset_initial, "onset_initial") R(onset, "onset") R(minor_edge, "minor_edge") R(final_cluster, "final_cluster") \
  R(across_phrase, "across_phrase") R(after_nasalized, "after_nasalized") R(before_consonant, "before_consonant") \
  R(unstressed, "unstressed") R(otherwise, "otherwise") R(burst_before_r, "burst_before_r")                       \
  R(burst_before_sonorant, "burst_before_sonorant") R(burst_before_high, "burst_before_high") R(burst, "burst")
RVM_TABLE(CaGDur, CONS_MS_COLUMN, CANFREN_G_ROWS);







// The fricative adjustments: a factor (numerator over denominator) or an
// addition (ms) per case.
#define CANFREN_FRIC_FACTOR_COLUMNS(C) C(value, times) C(value, per)
// The first two rows belong to liquid_stage, which both fricative rules run; the others are used
// by the voiceless rule alone. Each stage is an else-if chain, so a sound takes at most one row
// from each group and at most two factors in all. before_stressed_vowel comes last in its chain
// and leaves out f and v.
#define CANFREN_FRIC_FACTOR_ROWS(R) R(after_liquid_at_word, "after_liquid_at_word")                                 \
  R(before_liquid_at_word, "before_liquid_at_word") R(initial_before_stop, "initial_before_stop")                 \
  R(initial_before_fric, "initial_before_fric") R(after_initial_fric, "after_initial_fric")                       \
  R(after_stop_at_word, "after_stop_at_word") R(before_stressed_vowel, "before_stressed_vowel")
// A case multiplies seg_dur by times and divides by per, both turned into Real first so that the
// fraction is not lost to whole-number division. With times 3 and per 4, 90 ms would become 67.5.
// A per of zero would leave the division without a meaning.
RVM_TABLE(FricFactors, CANFREN_FRIC_FACTOR_COLUMNS, CANFREN_FRIC_FACTOR_ROWS);
// At most one of these is added. Before a vowel with the +0 mark the order is affricate,
// after_consonant, labial, before_voiced, otherwise; nothing is added when two consonants stand
// before the fricative in its word. before_voiced looks two phones ahead, past the vowel, and
// serves only the voiceless rule. The schwa rows need an unstressed oe next: the first if the
// fricative begins the word, the second if the word ends right after the oe.
#define CANFREN_FRIC_ADD_ROWS(R) R(affricate, "affricate") R(affricate_voiced, "affricate_voiced") R(after_consonant, "after_consonant") \
  R(labial, "labial") R(before_voiced, "before_voiced") R(otherwise, "otherwise") R(schwa_initial, "schwa_initial") \
  R(schwa_at_word, "schwa_at_word")
// The ms are added after the factors, and the order shows in the result: 90 ms scaled by 3/4 and
// then given 10 ms is 77.5, while adding first would give 75.
RVM_TABLE(FricAdds, CONS_MS_COLUMN, CANFREN_FRIC_ADD_ROWS);

// The r has a table apart from l. liquid_stage likewise asks for r by name beside the class liq
// when it looks right of the fricative, but for liq alone when it looks left, so a test of the
// class should not be taken to cover r.
#define CANFREN_R_ROWS(R) R(geminate, "geminate") R(cluster_voiceless_stops, "cluster_voiceless_stops")              \
  R(final_cluster, "final_cluster") R(before_schwa, "before_schwa") R(pause_after_high, "pause_after_high")       \
  R(pause_after_back_a, "pause_after_back_a") R(pause_after_consonant, "pause_after_consonant")                   \
  R(before_pause, "before_pause") R(initial_stressed, "initial_stressed") R(initial_schwa_cluster, "initial_schwa_cluster") \
  R(initial_glide, "initial_glide") R(initial, "initial") R(between_stressed, "between_stressed")                 \
  R(between_short, "between_short") R(between_glide, "between_glide") R(between, "between")                       \
  R(word_cluster_stressed_stop_glide, "word_cluster_stressed_stop_glide")                                          \
  R(word_cluster_stressed_stop, "word_cluster_stressed_stop") R(word_cluster_stressed, "word_cluster_stressed")   \
  R(word_cluster_stop_glide, "word_cluster_stop_glide") R(word_cluster_voiced_stop, "word_cluster_voiced_stop")   \
  R(word_cluster_stop, "word_cluster_stop") R(word_cluster, "word_cluster")                                        \
  R(syll_cluster_stressed_stop, "syll_cluster_stressed_stop") R(syll_cluster_stressed, "syll_cluster_stressed")   \
  R(syll_cluster_stop, "syll_cluster_stop") R(syll_cluster, "syll_cluster") R(after_consonant, "after_consonant") \
  R(coda_stressed_cluster, "coda_stressed_cluster") R(coda_stressed_sonorant, "coda_stressed_sonorant")           \
  R(coda_stressed, "coda_stressed") R(coda, "coda") R(before_sonorant_vowel, "before_sonorant_vowel")             \
  R(before_voiced_stop, "before_voiced_stop") R(before_consonant, "before_consonant") R(otherwise, "otherwise")
RVM_TABLE(CaRDur, CONS_MS_COLUMN, CANFREN_R_ROWS);

// For clusters Ca offers two tests built on the same rule, final_son_in_3_cluster: cluster_after
// passes it the consonant's right edge, cluster_before its left. Exchanging them asks about the
// other side of the sound.
#define CANFREN_L_ROWS(R) R(pause_after_consonant, "pause_after_consonant") R(before_pause, "before_pause")         \
  R(minor_edge, "minor_edge") R(before_h_aspire, "before_h_aspire") R(final_cluster_before_r, "final_cluster_before_r") \
  R(final_cluster, "final_cluster") R(cluster_final_voiced, "cluster_final_voiced") R(cluster_final, "cluster_final") \
  R(after_voiceless, "after_voiceless") R(after_r_at_word, "after_r_at_word") R(after_r, "after_r")               \
  R(after_voiced, "after_voiced") R(before_consonant, "before_consonant") R(between_vowels, "between_vowels")     \
  R(unstressed, "unstressed") R(otherwise, "otherwise") R(before_final_schwa, "before_final_schwa")
RVM_TABLE(CaLDur, CONS_MS_COLUMN, CANFREN_L_ROWS);

// Word edges can be asked about in two ways: begins_word and ends_word compare the consonant's
// edges with word_syll_start and word_syll_end, while before and after look for a boundary in a
// list of streams.
#define CANFREN_N_ROWS(R) R(initial_before_glide, "initial_before_glide") R(before_pause, "before_pause")           \
  R(minor_edge, "minor_edge") R(after_nasalized, "after_nasalized") R(after_l, "after_l")                         \
  R(weak_word, "weak_word") R(otherwise, "otherwise") R(before_final_schwa, "before_final_schwa")
RVM_TABLE(CaNDur, CONS_MS_COLUMN, CANFREN_N_ROWS);

#define CANFREN_J_ROWS(R) R(after_fric_before_stressed, "after_fric_before_stressed") R(before_pause, "before_pause") \
  R(after_stressed_u, "after_stressed_u") R(after_stressed, "after_stressed") R(after_liquid_at_word, "after_liquid_at_word") \
  R(stressed_before_nasal_e, "stressed_before_nasal_e") R(after_sonorant, "after_sonorant")                       \
  R(after_consonant, "after_consonant") R(after_high_before_nasalized, "after_high_before_nasalized")             \
  R(stressed, "stressed") R(unstressed, "unstressed") R(otherwise, "otherwise")
RVM_TABLE(CaJDur, CONS_MS_COLUMN, CANFREN_J_ROWS);

#define CANFREN_W_ROWS(R) R(front_first_stressed, "front_first_stressed") R(front, "front")                        \
  R(after_voiced_obstruent, "after_voiced_obstruent") R(after_consonant, "after_consonant") R(stressed, "stressed") \
  R(otherwise, "otherwise")
RVM_TABLE(CaWDur, CONS_MS_COLUMN, CANFREN_W_ROWS);

// These rules take no arguments for the sound. They find it through shared variables, seg_ptr and
// seg_end_ptr with the word and syllable edges, which therefore have to be set before a call.
RVM_SHARED_DECL(fren_ph_p_dur);
RVM_SHARED_DECL(fren_ph_t_dur);
RVM_SHARED_DECL(fren_ph_k_dur);
RVM_SHARED_DECL(fren_ph_b_dur);
RVM_SHARED_DECL(fren_ph_d_dur);
RVM_SHARED_DECL(fren_ph_g_dur);
// Adjusts a duration already in seg_dur, so it has to run after the base value is set, and only
// once, since a second call would scale and add again. It returns true even when no case applies
// and the duration stays as it was.
RVM_SHARED_DECL(can_ph_unvoic_fric_dur);
// Runs the liquid stage and the additions without the middle chain, so stops, other fricatives and
// stressed vowels beside the sound bring no factor here. It shares the precondition on seg_dur and
// the constant true result.
RVM_SHARED_DECL(can_ph_voic_fric_dur);
RVM_SHARED_DECL(canfren_ph_r_dur);
RVM_SHARED_DECL(fren_ph_l_dur);
RVM_SHARED_DECL(fren_ph_n_dur);
RVM_SHARED_DECL(fren_ph_j_dur);
RVM_SHARED_DECL(fren_ph_w_dur);

}  // namespace frca61::consonant_durations
