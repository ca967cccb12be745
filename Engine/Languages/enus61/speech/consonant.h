// What the English consonant duration rules share: the shapes of their
// value tables, and the context of the consonant C with the decision rows
// that every program's consonant rules read (the common folder's
// speech/consonant_context.h). Each rule lists its own uses.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"

namespace enus61::speech {

// The value tables of the consonant rules (speech/consonants.data): a
// duration (ms) for each row a rule names by its case (CONS_MS_COLUMN,
// the common folder's).
#define L_DUR_ROWS(R)                                                                                        \
  R(word_initial_after_obstruent_or_pause, "word_initial_after_obstruent_or_pause")                          \
  R(word_initial, "word_initial")                                                                            \
  R(after_n, "after_n")                                                                                      \
  R(after_voiceless_or_voiced_stop, "after_voiceless_or_voiced_stop")                                        \
  R(syllable_initial_after_lax, "syllable_initial_after_lax")                                                \
  R(otherwise, "otherwise")
// The row list is passed by name and stays unexpanded here, since a function-like macro without
// parentheses is left alone; RVM_TABLE can then apply it with an R of its own. A row gives its
// case twice, as an identifier and as a string of the same spelling, so adding, renaming or
// removing a case means changing both, along with the data and the rule that names it. The
// compiler cannot check the string against the data.
RVM_TABLE(LDur, CONS_MS_COLUMN, L_DUR_ROWS);
#define R_DUR_ROWS(R)                                                                                        \
  R(after_m_or_b, "after_m_or_b")                                                                            \
  R(after_stop_or_fricative, "after_stop_or_fricative")                                                      \
  R(after_s, "after_s")                                                                                      \
  R(stressed, "stressed")                                                                                    \
  R(otherwise, "otherwise")
// The cases overlap: an r after s also follows a fricative, so it fits both after_s and
// after_stop_or_fricative. The list holds names without conditions, so the rule has to settle
// which one applies. A broad test made first hides the narrow one unless its condition leaves s
// out.
RVM_TABLE(RDur, CONS_MS_COLUMN, R_DUR_ROWS);
#define W_DUR_ROWS(R)                                                                                        \
  R(after_voiceless_stop, "after_voiceless_stop")                                                            \
  R(after_s, "after_s")                                                                                      \
  R(unstressed_syllable, "unstressed_syllable")                                                              \
  R(stressed_word, "stressed_word")                                                                          \
  R(reduced_word_initial_after_s, "reduced_word_initial_after_s")                                            \
  R(reduced_word_initial_after_vowel, "reduced_word_initial_after_vowel")                                    \
  R(reduced_word, "reduced_word")
// This list has no otherwise row, so the rule's tests must between them cover each w. The last
// row, reduced_word, can take what the two narrower reduced cases leave. A word-initial w after s
// in a reduced word fits the names after_s, reduced_word_initial_after_s and reduced_word at once,
// so the conditions in the rule must keep them apart; the names do not.
RVM_TABLE(WDur, CONS_MS_COLUMN, W_DUR_ROWS);
#define Y_DUR_ROWS(R)                                                                                        \
  R(reduced_word, "reduced_word")                                                                            \
  R(after_obstruent, "after_obstruent")                                                                      \
  R(before_u, "before_u")                                                                                    \
  R(morph_initial_after_stop_or_fricative, "morph_initial_after_stop_or_fricative")                          \
  R(otherwise, "otherwise")
// The shared y use list at the end of the file has morph_edge and fric, which
// morph_initial_after_stop_or_fricative calls for, but nothing for u or for word reduction. A rule
// that reads before_u or reduced_word needs further uses of its own.
RVM_TABLE(YDur, CONS_MS_COLUMN, Y_DUR_ROWS);
#define FLAP_COLUMNS(C) C(value, ms) C(value, burst)
#define FLAP_ROWS(R) R(flap, "flap")
// Unlike the tables with a single duration column, this one keeps the duration and the burst side
// by side in one row. That works because there is just one case, so both numbers are chosen
// together and no second table is needed.
RVM_TABLE(FlapDur, FLAP_COLUMNS, FLAP_ROWS);
#define SCALE_COLUMNS(C) C(value, times) C(value, over)
#define S_SCALE_ROWS(R) R(after_fricative, "after_fricative")
// The row holds a pair of numbers, times and over, in place of a duration in ms, so its values
// cannot be used like those of the CONS_MS_COLUMN tables. The pair belongs together: changing one
// number alone changes what the row means.
RVM_TABLE(SScale, SCALE_COLUMNS, S_SCALE_ROWS);

#define STOP_P_DUR_ROWS(R) \
  R(stretch_initial, "stretch_initial") \
  R(reduced_word, "reduced_word") \
  R(before_pause, "before_pause") \
  R(word_final_before_fricative, "word_final_before_fricative") \
  R(before_s_pause, "before_s_pause") \
  R(before_s, "before_s") \
  R(between_nasal_and_stop, "between_nasal_and_stop") \
  R(syllable_final_after_vowel, "syllable_final_after_vowel") \
  R(unstressed_after_nasal, "unstressed_after_nasal") \
  R(otherwise, "otherwise")
// Some rows narrow others. A p before s and then a pause fits before_s_pause and before_s, so the
// longer context has to be tested first or its value is never read. Likewise
// between_nasal_and_stop and unstressed_after_nasal both need a nasal before the p, and an
// unstressed p between a nasal and a stop fits both.
RVM_TABLE(StoppDur, CONS_MS_COLUMN, STOP_P_DUR_ROWS);
#define STOP_P_BURST_ROWS(R) \
  R(reduced_word, "reduced_word") \
  R(before_labial, "before_labial") \
  R(otherwise, "otherwise")
// The burst has a table apart from the duration because its cases are split differently: three
// here against ten above. A p in a reduced word can read the reduced_word row in both tables,
// while a stressed p before a labial has a burst row of its own but no duration row named for that
// context.
RVM_TABLE(StoppBurst, CONS_MS_COLUMN, STOP_P_BURST_ROWS);
#define STOP_T_DUR_ROWS(R) \
  R(stretch_initial, "stretch_initial") \
  R(after_n_or_G, "after_n_or_G") \
  R(before_t, "before_t") \
  R(before_S, "before_S") \
  R(unstressed_word_final, "unstressed_word_final") \
  R(unstressed_after_stressed, "unstressed_after_stressed") \
  R(unstressed, "unstressed") \
  R(after_s_before_voiceless_stop_or_n, "after_s_before_voiceless_stop_or_n") \
  R(between_fricatives, "between_fricatives") \
  R(after_fricative, "after_fricative") \
  R(after_stop_before_s, "after_stop_before_s") \
  R(before_fricative, "before_fricative") \
  R(before_nasal, "before_nasal") \
  R(otherwise, "otherwise")
// Contexts on both sides of the t are mixed here, so one t can fit several rows: between n and
// another t it fits after_n_or_G and before_t. The narrow forms need testing before the broad
// ones, as with between_fricatives before after_fricative and before_fricative, or
// unstressed_after_stressed before unstressed. STOP_T_DUR_SHARED_USES below supplies the phones n,
// G, t, S and s that these tests compare with.
RVM_TABLE(StoptDur, CONS_MS_COLUMN, STOP_T_DUR_ROWS);
#define STOP_T_BURST_ROWS(R) \
  R(before_t_d_or_n, "before_t_d_or_n") \
  R(before_r, "before_r") \
  R(before_stop_or_sibilant, "before_stop_or_sibilant") \
  R(otherwise, "otherwise")
// Letters in row names are phone names and their case counts. These rows group t, d and n, and r
// stands alone; s and S are different phones, as the separate texts phone_s and phone_S in the
// shared t use list show.
RVM_TABLE(StoptBurst, CONS_MS_COLUMN, STOP_T_BURST_ROWS);
#define STOP_K_DUR_ROWS(R) \
  R(stretch_initial, "stretch_initial") \
  R(after_G, "after_G") \
  R(reduced_word, "reduced_word") \
  R(unstressed_before_pause, "unstressed_before_pause") \
  R(unstressed_syllable, "unstressed_syllable") \
  R(after_nasal, "after_nasal") \
  R(before_liquid_or_glide, "before_liquid_or_glide") \
  R(before_stop, "before_stop") \
  R(before_word_final_fricative, "before_word_final_fricative") \
  R(before_s_pause, "before_s_pause") \
  R(before_fricative, "before_fricative") \
  R(before_consonant, "before_consonant") \
  R(after_stop_or_fricative, "after_stop_or_fricative") \
  R(before_secondary_vowel, "before_secondary_vowel") \
  R(otherwise, "otherwise")
// The rows for a following consonant run from special to general: liquid or glide, stop,
// word-final fricative, s and a pause, fricative, and then before_consonant. A k before a stop
// also stands before a consonant, so testing before_consonant early would make the more exact rows
// unreachable. The after_G and after_nasal rows nest in the same way, since G is one of the nasals
// with a table below.
RVM_TABLE(StopkDur, CONS_MS_COLUMN, STOP_K_DUR_ROWS);
#define STOP_K_BURST_ROWS(R) \
  R(before_velar, "before_velar") \
  R(before_liquid_in_stressed_word, "before_liquid_in_stressed_word") \
  R(before_vowel_or_glide, "before_vowel_or_glide") \
  R(after_stressed_vowel, "after_stressed_vowel") \
  R(before_nasal, "before_nasal") \
  R(word_final_before_vowel, "word_final_before_vowel") \
  R(otherwise, "otherwise")
// Two rows here can fit the same k: at the end of a word, with a stressed vowel before it and a
// vowel after it, it meets after_stressed_vowel, before_vowel_or_glide and
// word_final_before_vowel. Moving a test in the rule can therefore change the burst even when no
// value in the data changes.
RVM_TABLE(StopkBurst, CONS_MS_COLUMN, STOP_K_BURST_ROWS);
#define STOP_B_DUR_ROWS(R) \
  R(unstressed_after_nasal, "unstressed_after_nasal") \
  R(unstressed_syllable, "unstressed_syllable") \
  R(secondary_stress, "secondary_stress") \
  R(after_nasal, "after_nasal") \
  R(word_initial_after_fricative, "word_initial_after_fricative") \
  R(after_stop_or_fricative, "after_stop_or_fricative") \
  R(after_unstressed_vowel, "after_unstressed_vowel") \
  R(before_w, "before_w") \
  R(otherwise, "otherwise")
// An unstressed b after a nasal fits unstressed_after_nasal, unstressed_syllable and after_nasal.
// The combined row is useful only if it is tested before the two single conditions. The same holds
// for word_initial_after_fricative against after_stop_or_fricative.
RVM_TABLE(StopbDur, CONS_MS_COLUMN, STOP_B_DUR_ROWS);
#define STOP_B_BURST_ROWS(R) \
  R(before_labial, "before_labial") \
  R(otherwise, "otherwise")
// With only one special context, a b that is not before a labial gets the otherwise burst,
// whatever duration row it took from the table above.
RVM_TABLE(StopbBurst, CONS_MS_COLUMN, STOP_B_BURST_ROWS);
#define STOP_D_DUR_ROWS(R) \
  R(reduced_and, "reduced_and") \
  R(after_nasal, "after_nasal") \
  R(after_l, "after_l") \
  R(between_stressed_and_unstressed_vowel, "between_stressed_and_unstressed_vowel") \
  R(after_d_after_nasal, "after_d_after_nasal") \
  R(after_stop, "after_stop") \
  R(unstressed, "unstressed") \
  R(before_voiceless_stop, "before_voiceless_stop") \
  R(syllable_final, "syllable_final") \
  R(before_Z, "before_Z") \
  R(otherwise, "otherwise")
// The d rows look up to two phones back: for a d after another d that follows a nasal,
// after_d_after_nasal applies, yet after_stop fits too because d is itself a stop. The two-phone
// test must come first. The vowel pair in between_stressed_and_unstressed_vowel needs the stress
// of both neighbours, which is why the shared d use list carries the phone's stress field as well
// as the word and syllable stress.
RVM_TABLE(StopdDur, CONS_MS_COLUMN, STOP_D_DUR_ROWS);
#define STOP_D_BURST_ROWS(R) \
  R(between_voiced_obstruent_and_stop, "between_voiced_obstruent_and_stop") \
  R(before_t_d_or_n, "before_t_d_or_n") \
  R(otherwise, "otherwise")
// A d between a voiced obstruent and a t fits between_voiced_obstruent_and_stop and
// before_t_d_or_n together, because t is a stop. If before_t_d_or_n were tested first, the first
// row would be left with only the other stops.
RVM_TABLE(StopdBurst, CONS_MS_COLUMN, STOP_D_BURST_ROWS);
#define STOP_G_DUR_ROWS(R) \
  R(after_nasal, "after_nasal") \
  R(unstressed_not_before_pause, "unstressed_not_before_pause") \
  R(after_stop, "after_stop") \
  R(secondary_before_consonant, "secondary_before_consonant") \
  R(before_stop, "before_stop") \
  R(otherwise, "otherwise")
// The negative in unstressed_not_before_pause matters: an unstressed g before a pause does not
// belong to that row and must fall through to the later tests, ending at otherwise if none of them
// fits. A stop after the g in a secondary-stressed syllable fits both secondary_before_consonant
// and before_stop.
RVM_TABLE(StopgDur, CONS_MS_COLUMN, STOP_G_DUR_ROWS);
#define STOP_G_BURST_ROWS(R) \
  R(before_velar, "before_velar") \
  R(before_stressed_tense_high, "before_stressed_tense_high") \
  R(before_l, "before_l") \
  R(otherwise, "otherwise")
// The before_stressed_tense_high row joins three conditions on one following vowel, so a vowel
// that lacks any of them must not take it. Such a g goes on to otherwise, as it is before neither
// a velar nor an l.
RVM_TABLE(StopgBurst, CONS_MS_COLUMN, STOP_G_BURST_ROWS);
#define GLOT_DUR_ROWS(R) \
  R(word_not_reduced, "word_not_reduced") \
  R(reduced_word_final_before_glide, "reduced_word_final_before_glide") \
  R(reduced_word, "reduced_word")
// There is no otherwise row: word_not_reduced and reduced_word split all words in two, and the
// middle row is a special form of the last. A word-final case before a glide in a reduced word
// fits both of the latter, so reduced_word has to be tested last.
RVM_TABLE(GlotDur, CONS_MS_COLUMN, GLOT_DUR_ROWS);

#define FRIC_f_DUR_ROWS(R) \
  R(after_s, "after_s") \
  R(unstressed_after_obstruent, "unstressed_after_obstruent") \
  R(unstressed, "unstressed") \
  R(before_stop_or_fricative, "before_stop_or_fricative") \
  R(after_fricative, "after_fricative") \
  R(before_pause, "before_pause") \
  R(otherwise, "otherwise")
// An f after s fits after_s and after_fricative, as s is a fricative and an obstruent too; if the
// f is unstressed, unstressed_after_obstruent fits as well. Only an order from narrow to broad
// lets after_s and its own value be reached.
RVM_TABLE(FricfDur, CONS_MS_COLUMN, FRIC_f_DUR_ROWS);
#define FRIC_v_DUR_ROWS(R) \
  R(unstressed_before_pause, "unstressed_before_pause") \
  R(unstressed_before_D, "unstressed_before_D") \
  R(unstressed, "unstressed") \
  R(before_pause, "before_pause") \
  R(after_voiceless_stop, "after_voiceless_stop") \
  R(after_obstruent, "after_obstruent") \
  R(before_obstruent, "before_obstruent") \
  R(word_final, "word_final") \
  R(otherwise, "otherwise")
// The three unstressed rows form a chain in which plain unstressed catches what the pause and D
// rows leave. Outside it, before_pause serves a v that is not unstressed, provided
// unstressed_before_pause was tested earlier. A voiceless stop is an obstruent, so
// after_voiceless_stop must come before after_obstruent.
RVM_TABLE(FricvDur, CONS_MS_COLUMN, FRIC_v_DUR_ROWS);
#define FRIC_T_DUR_ROWS(R) \
  R(reduced_word, "reduced_word") \
  R(after_obstruent_or_nasal_before_s, "after_obstruent_or_nasal_before_s") \
  R(after_obstruent_or_nasal, "after_obstruent_or_nasal") \
  R(before_stop_or_fricative, "before_stop_or_fricative") \
  R(stressed_before_pause, "stressed_before_pause") \
  R(otherwise, "otherwise")
// The name after_obstruent_or_nasal_before_s needs a match on both sides, and its shorter
// neighbour a match on the left only. After n and before s both fit, so the two-sided test has to
// win; with s replaced by a vowel only the shorter one does.
RVM_TABLE(FricTDur, CONS_MS_COLUMN, FRIC_T_DUR_ROWS);
#define FRIC_T_BURST_ROWS(R) \
  R(reduced_word, "reduced_word") \
  R(otherwise, "otherwise")
// This is the one fricative here with a burst table. The word's reduction alone picks the row, so
// the phones around it do not affect the burst.
RVM_TABLE(FricTBurst, CONS_MS_COLUMN, FRIC_T_BURST_ROWS);
#define FRIC_D_DUR_ROWS(R) \
  R(after_pause, "after_pause") \
  R(stressed_before_pause, "stressed_before_pause") \
  R(stressed_word_final, "stressed_word_final") \
  R(stressed, "stressed") \
  R(after_reduced_word, "after_reduced_word") \
  R(word_final, "word_final") \
  R(otherwise, "otherwise")
// The plain stressed row is the fallback for the two longer stressed rows, and word_final serves
// words that those left over. Testing stressed first would send a stressed, word-final phone to
// the general value and leave stressed_word_final without use.
RVM_TABLE(FricDDur, CONS_MS_COLUMN, FRIC_D_DUR_ROWS);
#define FRIC_s_DUR_ROWS(R) \
  R(before_pause_after_obstruent, "before_pause_after_obstruent") \
  R(before_pause, "before_pause") \
  R(reduced_word_before_s, "reduced_word_before_s") \
  R(reduced_word, "reduced_word") \
  R(unstressed_before_voiceless_stop, "unstressed_before_voiceless_stop") \
  R(unstressed_after_obstruent, "unstressed_after_obstruent") \
  R(unstressed, "unstressed") \
  R(before_s, "before_s") \
  R(before_fricative, "before_fricative") \
  R(after_s_t, "after_s_t") \
  R(after_t, "after_t") \
  R(word_initial_after_k, "word_initial_after_k") \
  R(after_obstruent_before_sonorant, "after_obstruent_before_sonorant") \
  R(after_obstruent, "after_obstruent") \
  R(before_voiceless_stop_pause, "before_voiceless_stop_pause") \
  R(before_voiceless_stop_at_edge, "before_voiceless_stop_at_edge") \
  R(before_voiceless_stop_cluster, "before_voiceless_stop_cluster") \
  R(before_voiceless_stop, "before_voiceless_stop") \
  R(word_final, "word_final") \
  R(word_initial, "word_initial") \
  R(before_w, "before_w") \
  R(between_vowels_before_secondary, "between_vowels_before_secondary") \
  R(otherwise, "otherwise")
// This list shows the nesting most fully. Four rows deal with a following voiceless stop, and
// before_voiceless_stop is the general one that fits whenever the pause, edge or cluster form
// does. On the left, an s after a t that follows another s fits after_s_t, after_t and
// after_obstruent, so those three need testing in that order. Macro and table names differ from
// those of the S table only by letter case, so FricsDur and FricSDur are easy to confuse.
RVM_TABLE(FricsDur, CONS_MS_COLUMN, FRIC_s_DUR_ROWS);
#define FRIC_z_DUR_ROWS(R) \
  R(before_pause_after_liquid, "before_pause_after_liquid") \
  R(before_pause, "before_pause") \
  R(reduced_word, "reduced_word") \
  R(word_initial, "word_initial") \
  R(word_final_between_vowels, "word_final_between_vowels") \
  R(word_final_after_consonant_before_vowel, "word_final_after_consonant_before_vowel") \
  R(word_final, "word_final") \
  R(before_unstressed, "before_unstressed") \
  R(after_d, "after_d") \
  R(before_stop, "before_stop") \
  R(after_nasal_before_l, "after_nasal_before_l") \
  R(otherwise, "otherwise")
// Three word-final rows depend on the neighbours: a vowel on both sides, a consonant before and a
// vowel after, or neither. The first two exclude each other, so their order does not matter, but
// both must come before word_final. A z before a pause after a liquid likewise has to miss
// before_pause.
RVM_TABLE(FriczDur, CONS_MS_COLUMN, FRIC_z_DUR_ROWS);
#define FRIC_S_DUR_ROWS(R) \
  R(after_t_reduced_word, "after_t_reduced_word") \
  R(after_t_before_y, "after_t_before_y") \
  R(after_t_before_pause, "after_t_before_pause") \
  R(after_t_before_stop, "after_t_before_stop") \
  R(after_t, "after_t") \
  R(unstressed_before_pause, "unstressed_before_pause") \
  R(before_pause, "before_pause") \
  R(reduced_word, "reduced_word") \
  R(unstressed_syllable, "unstressed_syllable") \
  R(word_final_or_before_obstruent, "word_final_or_before_obstruent") \
  R(after_nasal, "after_nasal") \
  R(after_stop, "after_stop") \
  R(syllable_final_before_r, "syllable_final_before_r") \
  R(otherwise, "otherwise")
// The after_t rows form a group with after_t as its own fallback, so an S that follows t can be
// settled there before the general rows are tried. This matters because t is a stop: an S after t
// would also fit after_stop, and before a pause it would fit before_pause as well. The shared S
// use list has phone_t, phone_y and phone_r for the comparisons.
RVM_TABLE(FricSDur, CONS_MS_COLUMN, FRIC_S_DUR_ROWS);
#define FRIC_Z_DUR_ROWS(R) \
  R(before_pause, "before_pause") \
  R(after_d, "after_d") \
  R(otherwise, "otherwise")
// A phone after d and before a pause fits both special rows, so their order in the rule decides
// the value. This table pairs with the capital Z; FriczDur serves the lower-case one.
RVM_TABLE(FricZDur, CONS_MS_COLUMN, FRIC_Z_DUR_ROWS);

#define NASAL_m_DUR_ROWS(R) \
  R(before_pause, "before_pause") \
  R(word_initial_stressed_after_vowel, "word_initial_stressed_after_vowel") \
  R(phrase_initial_stressed, "phrase_initial_stressed") \
  R(word_initial, "word_initial") \
  R(unstressed_word_final_or_before_pause, "unstressed_word_final_or_before_pause") \
  R(unstressed_after_stressed, "unstressed_after_stressed") \
  R(unstressed, "unstressed") \
  R(before_labial, "before_labial") \
  R(before_voiced_obstruent_before_pause, "before_voiced_obstruent_before_pause") \
  R(before_voiced_obstruent_secondary, "before_voiced_obstruent_secondary") \
  R(before_voiced_obstruent, "before_voiced_obstruent") \
  R(after_nasal, "after_nasal") \
  R(after_obstruent, "after_obstruent") \
  R(syllable_final, "syllable_final") \
  R(before_obstruent_before_pause, "before_obstruent_before_pause") \
  R(before_obstruent, "before_obstruent") \
  R(before_n, "before_n") \
  R(before_consonant, "before_consonant") \
  R(after_s, "after_s") \
  R(secondary_after_vowel, "secondary_after_vowel") \
  R(otherwise, "otherwise")
// The obstruent rows form two ladders. A voiced obstruent is also an obstruent, so the three
// voiced rows must be tested ahead of before_obstruent_before_pause and before_obstruent; within
// each ladder the plain row comes after its special forms. An m before a voiced obstruent and then
// a pause fits four of these five rows, five if it is under secondary stress. The wide
// before_consonant row fits in all those cases, and also before n, so it belongs after them.
RVM_TABLE(NasalmDur, CONS_MS_COLUMN, NASAL_m_DUR_ROWS);
#define NASAL_n_DUR_ROWS(R) \
  R(before_n, "before_n") \
  R(reduced_word_phrase_initial, "reduced_word_phrase_initial") \
  R(reduced_word_between_vowels, "reduced_word_between_vowels") \
  R(reduced_word, "reduced_word") \
  R(stressed_before_pause, "stressed_before_pause") \
  R(after_schwa_word_final_before_pause_or_d, "after_schwa_word_final_before_pause_or_d") \
  R(after_schwa_word_final, "after_schwa_word_final") \
  R(after_schwa_before_stressed_syllable, "after_schwa_before_stressed_syllable") \
  R(after_schwa_before_consonant, "after_schwa_before_consonant") \
  R(after_schwa, "after_schwa") \
  R(word_final_before_vowel, "word_final_before_vowel") \
  R(between_vowels_word_internal, "between_vowels_word_internal") \
  R(between_vowels, "between_vowels") \
  R(syllable_initial_unstressed_after_consonant, "syllable_initial_unstressed_after_consonant") \
  R(syllable_initial_after_consonant, "syllable_initial_after_consonant") \
  R(before_s, "before_s") \
  R(after_glide_before_voiceless_obstruent, "after_glide_before_voiceless_obstruent") \
  R(after_glide, "after_glide") \
  R(after_lax_vowel_before_d, "after_lax_vowel_before_d") \
  R(before_d, "before_d") \
  R(before_t, "before_t") \
  R(syllable_final_before_unstressed_stop, "syllable_final_before_unstressed_stop") \
  R(syllable_final_before_stop_in_stressed_word, "syllable_final_before_stop_in_stressed_word") \
  R(syllable_final_before_stop, "syllable_final_before_stop") \
  R(before_stop_or_fricative, "before_stop_or_fricative") \
  R(after_s, "after_s") \
  R(otherwise, "otherwise")
// Rows starting with reduced_word, after_schwa and between_vowels each end in a plain form that
// takes what the special ones leave. The groups also cross: an n after a schwa and before s fits
// after_schwa_before_consonant and before_s. For before_stop_or_fricative the test can be
// stop_or_fric below, asked at the next phone; it accepts either manner, so the narrower rows for
// d, t and s must be tried before it. The shared n use list has no burst_dur, in keeping with the
// single duration table.
RVM_TABLE(NasalnDur, CONS_MS_COLUMN, NASAL_n_DUR_ROWS);
#define NASAL_G_DUR_ROWS(R) \
  R(final_unstressed_or_before_k, "final_unstressed_or_before_k") \
  R(final_before_consonant, "final_before_consonant") \
  R(final_after_lax_mid_vowel, "final_after_lax_mid_vowel") \
  R(final, "final") \
  R(unstressed, "unstressed") \
  R(before_sonorant_or_vowel, "before_sonorant_or_vowel") \
  R(before_velar_stop, "before_velar_stop") \
  R(after_low_vowel, "after_low_vowel") \
  R(otherwise, "otherwise")
// The name final_unstressed_or_before_k can be read in two ways, so the grouping of its conditions
// has to be taken from the rule. The plain final row should be tested after the two more exact
// final rows. A g or k that follows is a velar stop and also a consonant, so at a final edge
// final_before_consonant and before_velar_stop can both fit.
RVM_TABLE(NasalGDur, CONS_MS_COLUMN, NASAL_G_DUR_ROWS);

// The context of the consonant and its decision rows (the common
// folder's speech/consonant_context.h).
using lang_common::speech::after_next;
using lang_common::speech::Around;
using lang_common::speech::AtC;
using lang_common::speech::AtN;
using lang_common::speech::AtN1;
using lang_common::speech::AtP;
using lang_common::speech::AtP1;
using lang_common::speech::ConsRow;
using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kN1;
using lang_common::speech::kP;
using lang_common::speech::kP1;
using lang_common::speech::pick;
using rvm::when;

// What the t durations of US and UK English both read.
#define STOP_T_DUR_SHARED_USES(X)                   \
  X(Stream, phone, "phone")                         \
  X(Stream, word_stream, "word")                    \
  X(Field, stress, "phone.stress")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, name_pause, "phone.name=#")              \
  X(Text, phone_t, "speech.phone_t")                \
  X(Text, phone_n, "speech.phone_n")                \
  X(Text, phone_s, "speech.phone_s")                \
  X(Text, phone_k, "speech.phone_k")                \
  X(Text, phone_d, "speech.phone_d")                \
  X(Text, phone_r, "speech.phone_r")                \
  X(Text, phone_p, "speech.phone_p")                \
  X(Text, phone_b, "speech.phone_b")                \
  X(Text, phone_G, "speech.phone_G")                \
  X(Text, phone_g, "speech.phone_g")                \
  X(Text, phone_S, "speech.phone_S")                \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Ptr, block_start, "block_start_ptr")            \
  X(Real, cons_dur, "cons_dur")                     \
  X(Short, burst_dur, "burst_dur")                  \
  X(Short, unstressed, "unstressed_syll")           \
  X(Short, yes, "yes")

// What the d durations of US and UK English both read.
#define STOP_D_DUR_SHARED_USES(X)                   \
  X(Stream, phone, "phone")                         \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, son, "phone.sonority=son")               \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Value, alv, "phone.place_of_artic=alv")         \
  X(Text, phone_t, "speech.phone_t")                \
  X(Text, phone_n, "speech.phone_n")                \
  X(Text, phone_d, "speech.phone_d")                \
  X(Text, phone_l, "speech.phone_l")                \
  X(Text, phone_Z, "speech.phone_Z")                \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Ptr, word_start, "word_start_ptr")              \
  X(Ptr, word_end, "word_end_ptr")                  \
  X(Real, cons_dur, "cons_dur")                     \
  X(Short, burst_dur, "burst_dur")                  \
  X(Short, word_stress, "word_stress")              \
  X(Short, syll_stress, "syll_stress")

// What the n durations of US and UK English both read.
#define NASAL_n_DUR_SHARED_USES(X)                  \
  X(Stream, phone, "phone")                         \
  X(Stream, word_stream, "word")                    \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, glid, "phone.manner_of_artic=glid")      \
  X(Value, tense, "phone.manner_of_artic=tense")    \
  X(Value, name_y, "phone.name=y")                  \
  X(Value, name_x, "phone.name=x")                  \
  X(Value, name_X, "phone.name=X")                  \
  X(Value, name_w, "phone.name=w")                  \
  X(Text, phone_t, "speech.phone_t")                \
  X(Text, phone_n, "speech.phone_n")                \
  X(Text, phone_s, "speech.phone_s")                \
  X(Text, phone_d, "speech.phone_d")                \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Real, cons_dur, "cons_dur")

// What the S durations of US and UK English both read.
#define FRIC_S_DUR_SHARED_USES(X)                   \
  X(Stream, phone, "phone")                         \
  X(Value, con, "phone.class=con")                  \
  X(Value, son, "phone.sonority=son")               \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, nas, "phone.manner_of_artic=nas")        \
  X(Text, phone_t, "speech.phone_t")                \
  X(Text, phone_r, "speech.phone_r")                \
  X(Text, phone_y, "speech.phone_y")                \
  X(Streams, word_edge, "speech.word_edge")         \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Real, cons_dur, "cons_dur")

// A stop or a fricative at the place (the nasal and fricative rules' test).
template <class U, class Place>
bool stop_or_fric(const Around<U>& a, Place at) { return a.is(at, a.u.stop) || a.is(at, a.u.fric); }

// What the y durations of US and UK English both read.
#define Y_DUR_SHARED_USES(X)                        \
  X(Stream, phone, "phone")                         \
  X(Value, con, "phone.class=con")                  \
  X(Value, son, "phone.sonority=son")               \
  X(Value, fric, "phone.manner_of_artic=fric")      \
  X(Value, name_pause, "phone.name=#")              \
  X(Streams, syllable_edge, "speech.syllable_edge") \
  X(Streams, morph_edge, "speech.morph_edge")       \
  X(Ptr, phone_start, "phone_start_ptr")            \
  X(Ptr, phone_end, "phone_end_ptr")                \
  X(Real, cons_dur, "cons_dur")

}  // namespace enus61::speech
