// The Castilian duration stage: the consonants' durations and release
// bursts, the nucleus of each syllable, the transitions between phones,
// the pauses after a word and the stretch of an emphasised syllable.
#pragma once

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace eses61::durations {

// The value tables of the consonant rules (consonants.data): the duration
// (ms) of each case a rule names by its role.
#define ESES_MS_COLUMN(C) C(value, ms)
// Gives a row two values where the millisecond tables have one. PScale is the one table in this
// header built on this pair.
#define ESES_SCALE_COLUMNS(C) C(value, times) C(value, over)

// A row list expands to nothing until RVM_TABLE passes a macro in for R. Each row gives an
// identifier and the same word as a string, so a rename has to change both. Lines ending in a
// backslash are joined before comments are removed, so a line comment inside a list would swallow
// the rows after it.
#define T_DUR_ROWS(R) R(before_pause, "before_pause") R(before_consonant, "before_consonant") \
  R(after_consonant, "after_consonant") R(otherwise, "otherwise") R(burst, "burst")
// Rows become names scoped to the table's type and columns become members of a row, the pattern by
// which spec_adjust_dur reads u.ms[SpecDur::interrog_estar].ms. A rule binds the type to its data
// by a separate table name in its USES list.
RVM_TABLE(TDur, ESES_MS_COLUMN, T_DUR_ROWS);
#define BB_DUR_ROWS(R) R(vowel_glide, "vowel_glide") R(otherwise, "otherwise")
RVM_TABLE(BBDur, ESES_MS_COLUMN, BB_DUR_ROWS);
#define NG_DUR_ROWS(R) R(before_voiced_stop, "before_voiced_stop") R(otherwise, "otherwise")
RVM_TABLE(NgDur, ESES_MS_COLUMN, NG_DUR_ROWS);
// Some names overlap: a nasal or an l is also a consonant, so after_nasal and after_l both lie
// within after_consonant. The list only declares names; which row wins is decided by the order of
// the tests in the rule, not by the order here.
#define D_DUR_ROWS(R) R(between_vowels, "between_vowels") R(after_consonant, "after_consonant")           \
  R(word_final, "word_final") R(before_e, "before_e") R(after_nasal, "after_nasal") R(after_l, "after_l") \
  R(otherwise, "otherwise") R(burst_before_r, "burst_before_r") R(burst, "burst")
RVM_TABLE(DDur, ESES_MS_COLUMN, D_DUR_ROWS);
#define GG_DUR_ROWS(R) R(before_l, "before_l") R(stressed, "stressed") R(otherwise, "otherwise")
RVM_TABLE(GGDur, ESES_MS_COLUMN, GG_DUR_ROWS);
// after_nasal_unstressed is the narrower form of after_nasal. Tests that take the first match must
// try the narrower one first, or its row is never reached.
#define M_DUR_ROWS(R) R(after_nasal_unstressed, "after_nasal_unstressed") R(after_nasal, "after_nasal") \
  R(before_voiced_stop, "before_voiced_stop") R(word_final_before_nasal, "word_final_before_nasal") \
  R(otherwise, "otherwise")
RVM_TABLE(MDur, ESES_MS_COLUMN, M_DUR_ROWS);
#define P_DUR_ROWS(R) R(phrase_initial, "phrase_initial") R(stressed_between_vowels, "stressed_between_vowels") \
  R(after_m, "after_m") R(after_consonant, "after_consonant") R(unstressed, "unstressed")                       \
  R(before_consonant, "before_consonant") R(otherwise, "otherwise") R(burst_before_r, "burst_before_r")         \
  R(burst_before_y_or_w, "burst_before_y_or_w") R(burst, "burst")
RVM_TABLE(PDur, ESES_MS_COLUMN, P_DUR_ROWS);
// The p values are split over two tables: the case before a pause is a row here and is absent from
// PDur, whose rows are plain durations.
#define P_SCALE_ROWS(R) R(before_pause, "before_pause")
RVM_TABLE(PScale, ESES_SCALE_COLUMNS, P_SCALE_ROWS);
// Macros ignore namespaces. A header with a different list under the same macro name would clash
// with this one when both are included, whatever namespace each declares.
#define L_DUR_ROWS_ES(R) R(between_unstressed_vowels, "between_unstressed_vowels")                          \
  R(before_unstressed_vowel, "before_unstressed_vowel") R(after_nasal, "after_nasal") R(after_r, "after_r") \
  R(after_obstruent, "after_obstruent") R(before_y, "before_y") R(before_pause, "before_pause")             \
  R(before_consonant_unstressed, "before_consonant_unstressed") R(before_consonant, "before_consonant")     \
  R(otherwise, "otherwise")
RVM_TABLE(LDurEs, ESES_MS_COLUMN, L_DUR_ROWS_ES);
#define B_DUR_ROWS(R) R(after_nasal, "after_nasal") R(otherwise, "otherwise") R(burst, "burst")
RVM_TABLE(BDur, ESES_MS_COLUMN, B_DUR_ROWS);
#define S_DUR_ROWS(R) R(before_pause, "before_pause") R(before_t_unstressed, "before_t_unstressed")   \
  R(before_t, "before_t") R(before_p_or_k, "before_p_or_k") R(after_s, "after_s")                     \
  R(before_obstruent, "before_obstruent") R(cluster, "cluster") R(after_consonant, "after_consonant") \
  R(unstressed, "unstressed") R(otherwise, "otherwise")
RVM_TABLE(SDur, ESES_MS_COLUMN, S_DUR_ROWS);
#define W_DUR_ROWS_ES(R) R(after_obstruent, "after_obstruent") R(first, "first") R(word_initial, "word_initial") \
  R(otherwise, "otherwise")
RVM_TABLE(WDurEs, ESES_MS_COLUMN, W_DUR_ROWS_ES);
// A single row for a duration that depends on no context, which lets a fixed value be read through
// a table like the others.
#define CONST_DUR_ROWS(R) R(always, "always")
RVM_TABLE(ConstDur, ESES_MS_COLUMN, CONST_DUR_ROWS);
#define R_DUR_ROWS_ES(R) R(before_pause, "before_pause") R(after_voiceless, "after_voiceless")          \
  R(after_p_t_k, "after_p_t_k") R(after_voiced, "after_voiced") R(before_obstruent, "before_obstruent") \
  R(otherwise, "otherwise")
RVM_TABLE(RDurEs, ESES_MS_COLUMN, R_DUR_ROWS_ES);
#define N_DUR_ROWS(R) R(before_pause, "before_pause") R(before_voiced_stop, "before_voiced_stop") \
  R(before_consonant, "before_consonant") R(stressed, "stressed") R(phrase_final, "phrase_final") \
  R(otherwise, "otherwise")
RVM_TABLE(NDur, ESES_MS_COLUMN, N_DUR_ROWS);
// Three rows nest here: an s followed by a glide fits before_s_glide and also before_s, and an s
// followed by a consonant fits before_s_consonant and also before_s. The plain before_s has to be
// the last of the three to be tried.
#define K_DUR_ROWS(R) R(phrase_initial, "phrase_initial") R(before_s_glide, "before_s_glide") \
  R(before_s_consonant, "before_s_consonant") R(before_s, "before_s") \
  R(unstressed_after_consonant, "unstressed_after_consonant") R(unstressed_after_stressed, "unstressed_after_stressed") \
  R(unstressed, "unstressed") R(after_ng, "after_ng") R(before_consonant, "before_consonant") \
  R(after_consonant, "after_consonant") R(otherwise, "otherwise") R(burst_stressed_before_front_glide, "burst_stressed_before_front_glide") \
  R(burst, "burst")
RVM_TABLE(KDur, ESES_MS_COLUMN, K_DUR_ROWS);
// Case is significant in these names: before_S and after_s refer to different phones, just as
// span_ph_S_dur_rule and span_ph_s_dur_rule are separate rules.
#define TT_DUR_ROWS(R) R(phrase_initial, "phrase_initial") R(after_n, "after_n") R(after_s, "after_s") \
  R(after_stop, "after_stop") R(before_S, "before_S") R(before_consonant, "before_consonant") \
  R(unstressed, "unstressed") R(otherwise, "otherwise") R(burst_before_w, "burst_before_w") \
  R(burst_stressed_before_front, "burst_stressed_before_front") R(burst_before_r, "burst_before_r") R(burst, "burst")
RVM_TABLE(TtDur, ESES_MS_COLUMN, TT_DUR_ROWS);
#define G_DUR_ROWS(R) R(between_vowels, "between_vowels") R(after_nasal, "after_nasal") \
  R(after_consonant, "after_consonant") R(word_final, "word_final") R(before_l, "before_l") R(otherwise, "otherwise") \
  R(burst, "burst")
RVM_TABLE(GDur, ESES_MS_COLUMN, G_DUR_ROWS);
#define DD_DUR_ROWS(R) R(before_pause, "before_pause") R(reduced_word, "reduced_word") \
  R(before_unstressed_vowel, "before_unstressed_vowel") R(stressed, "stressed") R(otherwise, "otherwise")
RVM_TABLE(DDDur, ESES_MS_COLUMN, DD_DUR_ROWS);
#define Y_DUR_ROWS_ES(R) R(between_vowels, "between_vowels") R(after_l, "after_l") R(after_r, "after_r") \
  R(stressed_after_voiced_obstruent, "stressed_after_voiced_obstruent") \
  R(stressed_after_aspirated, "stressed_after_aspirated") R(after_voiceless, "after_voiceless") \
  R(otherwise, "otherwise")
RVM_TABLE(YDurEs, ESES_MS_COLUMN, Y_DUR_ROWS_ES);
#define Z_DUR_ROWS(R) R(unstressed, "unstressed") R(before_sonorant, "before_sonorant") \
  R(before_voiced_obstruent, "before_voiced_obstruent") R(otherwise, "otherwise")
RVM_TABLE(ZDur, ESES_MS_COLUMN, Z_DUR_ROWS);
#define F_DUR_ROWS(R) R(phrase_initial, "phrase_initial") R(before_consonant, "before_consonant") \
  R(otherwise, "otherwise")
RVM_TABLE(FDur, ESES_MS_COLUMN, F_DUR_ROWS);
#define SS_DUR_ROWS(R) R(after_t_in_syllable, "after_t_in_syllable") R(otherwise, "otherwise")
RVM_TABLE(SSDur, ESES_MS_COLUMN, SS_DUR_ROWS);
// There is no otherwise row, so a context that fits neither name has no value to read from this
// table.
#define YY_DUR_ROWS(R) R(after_palatal_d, "after_palatal_d") R(fricative, "fricative")
RVM_TABLE(YYDur, ESES_MS_COLUMN, YY_DUR_ROWS);
// These rows are chosen by dialect and not by neighbouring phones, with a duration and a burst for
// each.
#define LL_DUR_ROWS(R) R(castilian, "castilian") R(burst, "burst") R(mexican, "mexican") R(mexican_burst, "mexican_burst")
RVM_TABLE(LLDur, ESES_MS_COLUMN, LL_DUR_ROWS);
// The syllable-size factors a consonant's duration is scaled by.
#define SIZE_ROWS(R) R(three, "three") R(four, "four") R(five_or_more, "five_or_more")
// What limit means depends on factor: it is a floor under a factor that shortens and a cap over
// one that lengthens. Moving a factor from one side to the other therefore calls for a new limit
// as well.
#define SETDUR_COLUMNS(C) C(value, factor) C(value, limit)
// Sizes one and two have no row, so the size must be tested before the table is indexed. A size of
// 3 takes three, 4 takes four, and 7 takes five_or_more.
RVM_TABLE(ConsSize, SETDUR_COLUMNS, SIZE_ROWS);

// A language hook of the stage: the Spanish rule (the view's callee) while
// the language in force is Spanish; it succeeds either way.
#define SPANISH_HOOK_USES(X, rule_name) \
  X(Short, language, "curr_lang")     \
  X(Short, spanish, "lang_spanish")   \
  X(Rule, callee, rule_name)
// U can be any uses struct with members named language, spanish and callee, which
// SPANISH_HOOK_USES supplies. Extra arguments are taken by value and handed on to the callee;
// assign_nuc_durs passes none.
template <class U, class... A>
bool spanish_hook(rvm::Rule& r, const U& u, A... args) {
  // Both variables are read at every call, so a change of language takes effect at the next one.
  // For assign_nuc_durs, equal values run assign_span_nuc_durs, while unequal ones call nothing
  // and leave nuc_dur as it was. The callee's own result is dropped here.
  if (u.language.get(r) == u.spanish.get(r)) r.call(u.callee, args...);
  // A caller cannot tell from this result whether the Spanish rule ran or failed; only the state
  // which that rule writes can show it.
  return true;
}

// The consonants' rules: the driver and one rule per consonant.
extern const rvm::SharedRule assign_cons_durs_rule, span_cons_durs_rule, cons_syll_phone_adjust_rule,
    span_ph_p_dur_rule, span_ph_t_dur_rule, span_ph_k_dur_rule, span_ph_b_dur_rule, span_ph_B_dur_rule,
    span_ph_d_dur_rule, span_ph_g_dur_rule, span_ph_G_dur_rule, span_ph_w_dur_rule, span_ph_y_dur_rule,
    span_ph_l_dur_rule, span_ph_L_dur_rule, span_ph_r_dur_rule, span_ph_R_dur_rule, span_ph_f_dur_rule,
    span_ph_s_dur_rule, span_ph_z_dur_rule, span_ph_S_dur_rule, span_ph_Z_dur_rule, span_ph_T_dur_rule,
    span_ph_D_dur_rule, span_ph_n_dur_rule, span_ph_m_dur_rule, span_ph_ng_dur_rule, span_ph_N_dur_rule,
    span_ph_Y_dur_rule, span_ph_glot_dur_rule;

}  // namespace eses61::durations
