// The consonant durations of both French programs: the walk over an
// onset or a coda (assign_cons_durs, fren_cons_durs), the context tests
// the consonant rules share, and the rules of the French of France, one
// per consonant, each a decision list whose values are the tables of
// consonant_durations.data (a row per case, named by its role).
#pragma once

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frfr61::consonant_durations {

// Two positions that only marks of the phone stream part (a transition's
// empty span among them) are one place between two phones.
template <class U, class P, class Q>
bool coincide(rvm::Rule& r, const U& u, const P& a, const Q& b) {
  // An unset position coincides with nothing, not even with another unset one, which a bare
  // comparison could take for the same place.
  if (a.get(r) == 0 || b.get(r) == 0) return false;
  // The mark test runs in one direction, so it is tried from a to b and from b to a. The order of
  // the arguments therefore does not matter: if b lies one mark to the left of a, the last test
  // finds it.
  return r.same(a, b) || r.only_marks_to(u.phone, a, b, rvm::rightwards, rvm::unfenced) ||
         r.only_marks_to(u.phone, b, a, rvm::rightwards, rvm::unfenced);
}

// Each row gives an identifier and the same name as text. The data file names its rows by role
// too, so a row renamed or added here needs the same change there. The rows up to otherwise and
// those that begin with burst form two groups, each closing with its general case. This list has
// minor_edge but no before_pause.
#define FREN_GDUR_ROWS(R)  \
  R(minor_edge, "minor_edge") \
  R(final_cluster, "final_cluster") \
  R(across_phrase, "across_phrase") \
  R(after_nasalized, "after_nasalized") \
  R(before_consonant, "before_consonant") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise") \
  R(burst_before_r, "burst_before_r") \
  R(burst_before_sonorant, "burst_before_sonorant") \
  R(burst_before_high, "burst_before_high") \
  R(burst, "burst")
// Makes the table type from the row list. Every table in this header uses the same column
// definition, so they differ in their rows alone, and a row name shared by two tables still stands
// for a separate value in each.
RVM_TABLE(GDur, CONS_MS_COLUMN, FREN_GDUR_ROWS);
// Here across_phrase comes ahead of final_cluster, while the lists for g, d and b have them the
// other way round. Do not carry the order of one consonant over to another.
#define FREN_VDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(across_phrase, "across_phrase") \
  R(final_cluster, "final_cluster") \
  R(before_liquid_stressed, "before_liquid_stressed") \
  R(before_liquid, "before_liquid") \
  R(after_voiced, "after_voiced") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(VDur, CONS_MS_COLUMN, FREN_VDUR_ROWS);
// The table for S, spelled Ssh to keep it apart from SDur. Its geminate row has a counterpart only
// in the table for r, which splits that case further.
#define FREN_SSHDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(across_phrase, "across_phrase") \
  R(after_vowel, "after_vowel") \
  R(after_t, "after_t") \
  R(geminate, "geminate") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(SshDur, CONS_MS_COLUMN, FREN_SSHDUR_ROWS);
// Like the lists for j and w, this one has no row for a pause or a minor phrase edge, so no such
// case can be given a value of its own without a new row.
#define FREN_HDUR_ROWS(R)  \
  R(stressed_before_i, "stressed_before_i") \
  R(stressed, "stressed") \
  R(after_stop, "after_stop") \
  R(otherwise, "otherwise")
RVM_TABLE(HDur, CONS_MS_COLUMN, FREN_HDUR_ROWS);
// Not to be confused with ZhDur: this is the table for z. The two share most of their rows, but
// word_final is here and affricate is there.
#define FREN_ZDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(across_phrase, "across_phrase") \
  R(word_final, "word_final") \
  R(before_s, "before_s") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(ZDur, CONS_MS_COLUMN, FREN_ZDUR_ROWS);
// A consonant after s fits both after_s and after_consonant. In a decision list the first case
// that holds wins, so the narrower one has to be tested first.
#define FREN_MDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(final_cluster, "final_cluster") \
  R(after_s, "after_s") \
  R(after_consonant, "after_consonant") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(MDur, CONS_MS_COLUMN, FREN_MDUR_ROWS);
// The stop before a stop fits before_stop as well as before_consonant, and the narrower row is
// listed first. The burst has just one special case, before an obstruent; burst covers the rest.
#define FREN_DDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(final_cluster, "final_cluster") \
  R(across_phrase, "across_phrase") \
  R(after_nasalized, "after_nasalized") \
  R(before_stop, "before_stop") \
  R(affricate, "affricate") \
  R(before_consonant, "before_consonant") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise") \
  R(burst_before_obstruent, "burst_before_obstruent") \
  R(burst, "burst")
RVM_TABLE(DDur, CONS_MS_COLUMN, FREN_DDUR_ROWS);
// Stress appears on both sides here: stressed_after_vowel is a narrow case of the stressed
// consonant, and unstressed takes no account of the neighbours.
#define FREN_PALNDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(word_final, "word_final") \
  R(stressed_after_vowel, "stressed_after_vowel") \
  R(unstressed, "unstressed") \
  R(before_voiced_stop, "before_voiced_stop") \
  R(otherwise, "otherwise")
RVM_TABLE(PalNDur, CONS_MS_COLUMN, FREN_PALNDUR_ROWS);
// Twelve rows up to otherwise, then ten for the burst. The burst rows go from narrow to wide: a
// free high vowel fits burst_before_high_free, burst_before_high and burst, and should get the
// first. Testing burst_before_high earlier would leave the free row unreachable.
#define FREN_PDUR_ROWS(R)  \
  R(phrase_start, "phrase_start") \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(across_phrase, "across_phrase") \
  R(final_cluster, "final_cluster") \
  R(before_voiced, "before_voiced") \
  R(after_nasalized, "after_nasalized") \
  R(after_consonant, "after_consonant") \
  R(unstressed_before_r, "unstressed_before_r") \
  R(unstressed, "unstressed") \
  R(before_consonant, "before_consonant") \
  R(otherwise, "otherwise") \
  R(burst_before_labial, "burst_before_labial") \
  R(burst_before_l, "burst_before_l") \
  R(burst_before_r, "burst_before_r") \
  R(burst_before_high_free, "burst_before_high_free") \
  R(burst_before_high, "burst_before_high") \
  R(burst_before_glide, "burst_before_glide") \
  R(burst_before_tense_free, "burst_before_tense_free") \
  R(burst_before_tense, "burst_before_tense") \
  R(burst_before_vowel_free, "burst_before_vowel_free") \
  R(burst, "burst")
RVM_TABLE(PDur, CONS_MS_COLUMN, FREN_PDUR_ROWS);
// The table for Z. Its affricate row is a case of the French rules and is separate from the
// affricate rows of the Canadian tables further down, which belong to s and z.
#define FREN_ZHDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(across_phrase, "across_phrase") \
  R(before_s, "before_s") \
  R(affricate, "affricate") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(ZhDur, CONS_MS_COLUMN, FREN_ZHDUR_ROWS);
// The vowel rows of the burst cross stress with laxness: a stressed lax vowel fits
// burst_vowel_stressed_lax, burst_vowel_stressed and burst_vowel, so the tests must run in that
// order for each row to be reached.
#define FREN_TDUR_ROWS(R)  \
  R(phrase_start, "phrase_start") \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(across_phrase, "across_phrase") \
  R(final_cluster, "final_cluster") \
  R(after_nasal, "after_nasal") \
  R(after_voiceless, "after_voiceless") \
  R(after_consonant, "after_consonant") \
  R(before_stop, "before_stop") \
  R(before_consonant, "before_consonant") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise") \
  R(burst_before_nasal, "burst_before_nasal") \
  R(burst_before_liquid, "burst_before_liquid") \
  R(burst_across_word, "burst_across_word") \
  R(burst_before_obstruent, "burst_before_obstruent") \
  R(burst_before_high_stressed, "burst_before_high_stressed") \
  R(burst_before_high, "burst_before_high") \
  R(burst_vowel_stressed_lax, "burst_vowel_stressed_lax") \
  R(burst_vowel_stressed, "burst_vowel_stressed") \
  R(burst_vowel_unstressed_lax, "burst_vowel_unstressed_lax") \
  R(burst_vowel, "burst_vowel") \
  R(burst, "burst")
RVM_TABLE(TDur, CONS_MS_COLUMN, FREN_TDUR_ROWS);
// The longest list, with twelve rows up to otherwise and fifteen for the burst. It has no plain
// unstressed row: lack of stress counts only after a cluster, so elsewhere an unstressed k falls
// to another case or to otherwise.
#define FREN_KDUR_ROWS(R)  \
  R(phrase_start, "phrase_start") \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(across_phrase, "across_phrase") \
  R(final_cluster, "final_cluster") \
  R(after_velar, "after_velar") \
  R(after_consonant, "after_consonant") \
  R(before_approximant, "before_approximant") \
  R(before_voiced_syllable, "before_voiced_syllable") \
  R(before_voiceless, "before_voiceless") \
  R(unstressed_after_cluster, "unstressed_after_cluster") \
  R(otherwise, "otherwise") \
  R(burst_before_velar, "burst_before_velar") \
  R(burst_before_l_across_word, "burst_before_l_across_word") \
  R(burst_before_l, "burst_before_l") \
  R(burst_before_r, "burst_before_r") \
  R(burst_high_after_s, "burst_high_after_s") \
  R(burst_high_syllable, "burst_high_syllable") \
  R(burst_high_stressed, "burst_high_stressed") \
  R(burst_high, "burst_high") \
  R(burst_vowel_syllable, "burst_vowel_syllable") \
  R(burst_vowel_stressed_lax, "burst_vowel_stressed_lax") \
  R(burst_vowel_stressed, "burst_vowel_stressed") \
  R(burst_vowel, "burst_vowel") \
  R(burst_stop_across_word, "burst_stop_across_word") \
  R(burst_across_word, "burst_across_word") \
  R(burst, "burst")
RVM_TABLE(KDur, CONS_MS_COLUMN, FREN_KDUR_ROWS);
// The burst has a single row, so the burst of b has one value whatever follows, unlike that of the
// other stops.
#define FREN_BDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(final_cluster, "final_cluster") \
  R(across_phrase, "across_phrase") \
  R(after_nasalized, "after_nasalized") \
  R(before_consonant, "before_consonant") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise") \
  R(burst, "burst")
RVM_TABLE(BDur, CONS_MS_COLUMN, FREN_BDUR_ROWS);
// Has no row for stress at all. The glide cases narrow in two ways, by a word boundary and by j,
// and before_glide takes what these leave.
#define FREN_SDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(across_phrase, "across_phrase") \
  R(before_glide_across_word, "before_glide_across_word") \
  R(before_j, "before_j") \
  R(before_glide, "before_glide") \
  R(before_stop_liquid, "before_stop_liquid") \
  R(before_voiceless, "before_voiceless") \
  R(word_initial_between_vowels, "word_initial_between_vowels") \
  R(between_vowels, "between_vowels") \
  R(before_liquid, "before_liquid") \
  R(otherwise, "otherwise")
RVM_TABLE(SDur, CONS_MS_COLUMN, FREN_SDUR_ROWS);
// An unstressed f between vowels fits two rows here, unstressed and between_vowels, and the one
// tested first decides. The list for l has the same two rows in the opposite order.
#define FREN_FDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(across_phrase, "across_phrase") \
  R(before_liquid, "before_liquid") \
  R(after_consonant, "after_consonant") \
  R(unstressed, "unstressed") \
  R(between_vowels, "between_vowels") \
  R(otherwise, "otherwise")
RVM_TABLE(FDur, CONS_MS_COLUMN, FREN_FDUR_ROWS);
// before_h_aspire has a row in this table alone, and a context test of the same name is declared
// below.
#define FREN_LDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(before_h_aspire, "before_h_aspire") \
  R(final_cluster, "final_cluster") \
  R(before_glide, "before_glide") \
  R(after_voiced, "after_voiced") \
  R(after_voiceless, "after_voiceless") \
  R(before_consonant, "before_consonant") \
  R(between_vowels, "between_vowels") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(LDur, CONS_MS_COLUMN, FREN_LDUR_ROWS);
// The only list that puts between_vowels and after_glide ahead of before_pause and the minor edge.
#define FREN_NDUR_ROWS(R)  \
  R(between_vowels, "between_vowels") \
  R(after_glide, "after_glide") \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(after_nasalized, "after_nasalized") \
  R(after_l, "after_l") \
  R(otherwise, "otherwise")
RVM_TABLE(NDur, CONS_MS_COLUMN, FREN_NDUR_ROWS);
// A single row, so the table makes no distinction by context. A case that depends on the
// neighbours would need a row of its own first.
#define FREN_VELNDUR_ROWS(R)  \
  R(always, "always")
RVM_TABLE(VelNDur, CONS_MS_COLUMN, FREN_VELNDUR_ROWS);
#define FREN_JDUR_ROWS(R)  \
  R(after_liquid_at_word, "after_liquid_at_word") \
  R(after_Q5, "after_Q5") \
  R(stressed_before_Q6, "stressed_before_Q6") \
  R(after_consonant, "after_consonant") \
  R(after_high_before_nasalized, "after_high_before_nasalized") \
  R(unstressed, "unstressed") \
  R(otherwise, "otherwise")
RVM_TABLE(JDur, CONS_MS_COLUMN, FREN_JDUR_ROWS);
#define FREN_WDUR_ROWS(R)  \
  R(after_voiced_obstruent, "after_voiced_obstruent") \
  R(after_consonant, "after_consonant") \
  R(stressed, "stressed") \
  R(otherwise, "otherwise")
RVM_TABLE(WDur, CONS_MS_COLUMN, FREN_WDUR_ROWS);
// Three families go from narrow to wide: cluster, geminate and between_vowels. The last has rows
// for unstressed and stressed and a plain one, so the plain row is for the cases that neither of
// the other two takes.
#define FREN_RDUR_ROWS(R)  \
  R(before_pause, "before_pause") \
  R(minor_edge, "minor_edge") \
  R(after_pause, "after_pause") \
  R(phrase_start, "phrase_start") \
  R(after_stop_at_phrase, "after_stop_at_phrase") \
  R(cluster_stop_word_vowel, "cluster_stop_word_vowel") \
  R(cluster_nasalized, "cluster_nasalized") \
  R(cluster_stressed_high, "cluster_stressed_high") \
  R(cluster_stressed, "cluster_stressed") \
  R(cluster_word_vowel, "cluster_word_vowel") \
  R(cluster, "cluster") \
  R(geminate_after_Q8, "geminate_after_Q8") \
  R(geminate_word_final, "geminate_word_final") \
  R(geminate, "geminate") \
  R(before_voiced_stop_across_word, "before_voiced_stop_across_word") \
  R(vowel_before_consonant, "vowel_before_consonant") \
  R(between_vowels_unstressed, "between_vowels_unstressed") \
  R(between_vowels_stressed, "between_vowels_stressed") \
  R(between_vowels, "between_vowels") \
  R(otherwise, "otherwise")
RVM_TABLE(RDur, CONS_MS_COLUMN, FREN_RDUR_ROWS);

// The Canadian program's own cases of the fricatives (the affricate's
// fricative half, the s after a pause, the f after a liquid across a
// word) and of the m, read only by the Canadian forms of those rules.
#define CANADA_S_ROWS(R) R(after_pause, "after_pause") R(affricate_at_start, "affricate_at_start") \
  R(affricate_before_vowel, "affricate_before_vowel") R(affricate_before_glide, "affricate_before_glide")
RVM_TABLE(CanadaSDur, CONS_MS_COLUMN, CANADA_S_ROWS);
// The Canadian lists hold no otherwise row. They only add cases, so a rule that finds none of them
// has to take its value from the French table of the same consonant.
#define CANADA_F_ROWS(R) R(after_liquid_across_word, "after_liquid_across_word")
RVM_TABLE(CanadaFDur, CONS_MS_COLUMN, CANADA_F_ROWS);
#define CANADA_Z_ROWS(R) R(affricate_at_start, "affricate_at_start") R(affricate_before_lax_i, "affricate_before_lax_i") \
  R(affricate_before_y, "affricate_before_y") R(affricate_before_glide, "affricate_before_glide")
RVM_TABLE(CanadaZDur, CONS_MS_COLUMN, CANADA_Z_ROWS);
// Belongs to the m rule in canada_form, the one rule there besides the r that is not for a
// fricative.
#define CANADA_M_ROWS(R) R(after_r, "after_r") R(before_final_schwa, "before_final_schwa")
RVM_TABLE(CanadaMDur, CONS_MS_COLUMN, CANADA_M_ROWS);

RVM_SHARED_DECL(assign_cons_durs);
RVM_SHARED_DECL(fren_cons_durs);
RVM_SHARED_DECL(before_h_aspire);
RVM_SHARED_DECL(final_son_in_3_cluster);
RVM_SHARED_DECL(cc_across_accentual_phrase);
RVM_SHARED_DECL(minor_phrase_r_edge);
RVM_SHARED_DECL(is_minor_phrase_break);
// From here on one rule per consonant. Names can differ by case alone, as with s and S or z and Z,
// and each such pair is two separate rules with separate tables, so a slip in case still compiles.
RVM_SHARED_DECL(fren_ph_p_dur);
RVM_SHARED_DECL(fren_ph_t_dur);
RVM_SHARED_DECL(fren_ph_k_dur);
RVM_SHARED_DECL(fren_ph_b_dur);
RVM_SHARED_DECL(fren_ph_d_dur);
RVM_SHARED_DECL(fren_ph_g_dur);
RVM_SHARED_DECL(fren_ph_w_dur);
RVM_SHARED_DECL(fren_ph_H_dur);
RVM_SHARED_DECL(fren_ph_l_dur);
RVM_SHARED_DECL(fren_ph_r_dur);
// A second rule for r beside fren_ph_r_dur, while the header has one RDur table. With the form in
// canada_form, three rules for r are declared here, so check which one a caller names.
RVM_SHARED_DECL(stanfren_ph_r_dur);
RVM_SHARED_DECL(fren_ph_f_dur);
RVM_SHARED_DECL(fren_ph_v_dur);
RVM_SHARED_DECL(fren_ph_s_dur);
RVM_SHARED_DECL(fren_ph_z_dur);
RVM_SHARED_DECL(fren_ph_S_dur);
RVM_SHARED_DECL(fren_ph_Z_dur);
RVM_SHARED_DECL(fren_ph_n_dur);
RVM_SHARED_DECL(fren_ph_m_dur);
RVM_SHARED_DECL(fren_ph_vel_n_dur);
RVM_SHARED_DECL(fren_ph_pal_n_dur);
RVM_SHARED_DECL(fren_ph_j_dur);

// The Canadian program's forms of the r (the Canadian r) and of the
// fricative rules (the French cases with the Canadian ones among them,
// then the Canadian adjustment).
namespace canada_form {
// The nested namespace lets these rules keep the names of the French ones. Code in the enclosing
// namespace that leaves out canada_form gets the French rule, without any error.
RVM_SHARED_DECL(fren_ph_r_dur);
RVM_SHARED_DECL(fren_ph_m_dur);
RVM_SHARED_DECL(fren_ph_f_dur);
// This rule, like those for S and Z, has no Canadian table of extra rows in this header; only s,
// f, z and m have one.
RVM_SHARED_DECL(fren_ph_v_dur);
RVM_SHARED_DECL(fren_ph_s_dur);
RVM_SHARED_DECL(fren_ph_z_dur);
RVM_SHARED_DECL(fren_ph_S_dur);
RVM_SHARED_DECL(fren_ph_Z_dur);
}  // namespace canada_form

}  // namespace frfr61::consonant_durations
