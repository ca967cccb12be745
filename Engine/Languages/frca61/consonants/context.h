// What the Canadian consonant target rules share: their one view (the
// phone stream and its features, the one-phone literals and unit streams
// they test by name, the segment's targets, the voice's values and the
// rules they call), read through the French consonant context over it,
// and the value tables of consonants.data, one a rule, each row named by
// its case.
#pragma once

#include <cstdint>

#include "Engine/Languages/frfr61/consonants/context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frca61::consonants {

using ::frfr61::consonants::kC;
using ::frfr61::consonants::kN;
using ::frfr61::consonants::kN1;
using ::frfr61::consonants::kP;
using ::frfr61::consonants::kP1;

// The voiced obstruents' voicing: AV and the stops' tilt.
#define CANFREN_VOICING_COLUMNS(C) C(cell, av_target) C(cell, tl_target)
// The stop rows and the fricative rows share one table, told apart by their prefix, so a cell that
// one kind has no use for still exists in its rows. Every row is spelled twice, as the C++
// enumerator that indexes the table and as a quoted name; keep the two alike when a row is added
// or renamed.
#define CANFREN_VOICING_ROWS(R)                                                                            \
  R(stop_initial_before_r, "stop_initial_before_r") R(stop_b_after_nasal, "stop_b_after_nasal")            \
  R(stop_b_before_nasalized, "stop_b_before_nasalized") R(stop_after_nasalized, "stop_after_nasalized")    \
  R(stop_before_r, "stop_before_r") R(stop_otherwise, "stop_otherwise") R(stop_tilt, "stop_tilt")          \
  R(fric_devoiced, "fric_devoiced") R(fric_before_pause, "fric_before_pause")
// The rules reach this table as u.voicing, which the view at the end of the tables ties to the
// name canada_voicing. The type, the view entry and the quoted table name have to change together.
RVM_TABLE(CanfrenVoicing, CANFREN_VOICING_COLUMNS, CANFREN_VOICING_ROWS);

// The stops p, b, t, d, k and g.
#define CANFREN_STOP_COLUMNS(C)                                                                                   \
  C(cell, f1_start) C(cell, f1_end) C(cell, af_target) C(cell, a2f_target) C(cell, af_burst) C(cell, a1f_burst)   \
  C(cell, a2f_burst) C(cell, a3f_burst) C(cell, a4f_burst) C(cell, ab_burst) C(cell, ah_release) C(cell, av_release)
// The prefix of a row is the phone it belongs to, and the rest is the context that selects it. The
// burst and release columns stand beside the targets, so one row can describe both the closure and
// what follows it. The contexts themselves are not stored here: a new row has no effect until a
// rule indexes it by its enumerator.
#define CANFREN_STOP_ROWS(R)                                                                                       \
  R(p_f1, "p_f1") R(p_before_labial, "p_before_labial") R(p_before_voiceless_stop, "p_before_voiceless_stop")     \
  R(p_final_after_front, "p_final_after_front") R(p_before_high_front, "p_before_high_front")                      \
  R(p_before_l, "p_before_l") R(p_before_round, "p_before_round") R(p_otherwise, "p_otherwise")                   \
  R(p_parallel, "p_parallel") R(p_bypass, "p_bypass") R(p_before_pause, "p_before_pause")                         \
  R(p_aspirated_before_back, "p_aspirated_before_back") R(p_aspirated, "p_aspirated")                             \
  R(p_aspirated_bypass, "p_aspirated_bypass") R(b_f1, "b_f1") R(b_bypass, "b_bypass")                             \
  R(b_before_pause, "b_before_pause") R(b_before_stop, "b_before_stop") R(b_after_nasalized, "b_after_nasalized") \
  R(b_before_nasalized, "b_before_nasalized") R(b_before_liquid, "b_before_liquid") R(b_otherwise, "b_otherwise") \
  R(t_f1, "t_f1") R(t_affricate, "t_affricate") R(t_before_final_r, "t_before_final_r") R(t_before_r, "t_before_r") \
  R(t_before_l, "t_before_l") R(t_final_before_consonant, "t_final_before_consonant")                             \
  R(t_before_consonant, "t_before_consonant") R(t_before_front, "t_before_front")                                 \
  R(t_before_sonorant, "t_before_sonorant") R(t_otherwise, "t_otherwise") R(t_before_pause, "t_before_pause")     \
  R(d_f1, "d_f1") R(d_burst, "d_burst") R(d_affricate, "d_affricate") R(d_aspirated, "d_aspirated")               \
  R(d_after_l_before_pause, "d_after_l_before_pause") R(d_before_pause, "d_before_pause") R(k_f1, "k_f1")          \
  R(k_before_cluster, "k_before_cluster") R(k_front_plain_back, "k_front_plain_back")                             \
  R(k_front_plain, "k_front_plain") R(k_front_marked, "k_front_marked") R(k_front, "k_front")                     \
  R(k_before_m, "k_before_m") R(k_before_high_back, "k_before_high_back") R(k_before_r, "k_before_r")             \
  R(k_otherwise, "k_otherwise") R(k_before_pause, "k_before_pause")                                               \
  R(k_aspirated_before_back, "k_aspirated_before_back") R(k_aspirated, "k_aspirated") R(g_f1, "g_f1")             \
  R(g_before_high_back, "g_before_high_back") R(g_otherwise, "g_otherwise") R(g_before_pause, "g_before_pause")
// The column names become members of a row and the row names become values of the table's Row
// type, which lets a rule pick a row first and apply it later, as the fricative and nasal rules do
// with a local Row variable.
RVM_TABLE(CanfrenStops, CANFREN_STOP_COLUMNS, CANFREN_STOP_ROWS);

// The final voiced releases (voicing, aspiration): a number is the value
// passed, add(n) the segment's AV moved by n.
#define CANFREN_RELEASE_COLUMNS(C) C(cell, av) C(cell, ah)
// The nasals m and n have two rows each because their rules ask whether a sonorant stands before
// them; pal_n has one, as its rule releases without that question. As an example of the two cell
// forms, with a segment AV of 50 a cell of 45 passes 45, while add(-10) passes 40.
#define CANFREN_RELEASE_ROWS(R)                                                                    \
  R(b, "b") R(d, "d") R(g, "g") R(m_after_sonorant, "m_after_sonorant") R(m, "m")                  \
  R(n_after_sonorant, "n_after_sonorant") R(n, "n") R(pal_n, "pal_n")
// An add(n) cell depends on the AV the segment holds when the release is made, so a rule has to
// settle its voicing before it hands a row of this table to release.
RVM_TABLE(CanfrenReleases, CANFREN_RELEASE_COLUMNS, CANFREN_RELEASE_ROWS);

// The fricatives f, v, s, z and S; f3_rise is an amount (f's F3), floor a
// lowest value (v's F3).
#define CANFREN_FRIC_COLUMNS(C)                                                                                  \
  C(cell, f1_start) C(cell, f1_end) C(cell, f2_start) C(cell, f2_end) C(cell, f3_start) C(cell, f3_end)          \
  C(cell, f4_end) C(cell, f5_end) C(cell, av_target) C(cell, af_target) C(cell, a1f_target) C(cell, a2f_target)  \
  C(cell, a3f_target) C(cell, a4f_target) C(cell, a5f_target) C(cell, ab_target) C(cell, ah_target)              \
  C(cell, ah_release) C(cell, f3_rise) C(cell, floor)
// A fricative rule lays several of these rows over each other: F1 first, then the frication, then
// the special contexts. Where two applied rows fill the same column the later one wins, so the
// order of the put calls in the rules belongs to the meaning of the data. A z in an affricate, for
// example, first gets the row of its neighbours and then z_affricate on top.
#define CANFREN_FRIC_ROWS(R)                                                                                       \
  R(f_f1, "f_f1") R(f_f1_high, "f_f1_high") R(f_f3, "f_f3") R(f_frication, "f_frication")                         \
  R(f_between_unstressed, "f_between_unstressed") R(f_phrase_start, "f_phrase_start")                             \
  R(f_phrase_start_high, "f_phrase_start_high") R(f_voiced_obstruent, "f_voiced_obstruent")                       \
  R(f_phrase_end, "f_phrase_end") R(v_f1, "v_f1") R(v_f1_high_tense, "v_f1_high_tense")                           \
  R(v_voice_between_vowels, "v_voice_between_vowels") R(v_voice_before_m, "v_voice_before_m")                     \
  R(v_voice_before_voiceless, "v_voice_before_voiceless") R(v_voice_syllable_end, "v_voice_syllable_end")         \
  R(v_voice_otherwise, "v_voice_otherwise") R(v_fric_between_vowels, "v_fric_between_vowels")                     \
  R(v_fric_after_fricative, "v_fric_after_fricative") R(v_fric_word_start, "v_fric_word_start")                   \
  R(v_fric_otherwise, "v_fric_otherwise") R(v_bypass, "v_bypass") R(v_phrase_start, "v_phrase_start")             \
  R(v_f3, "v_f3") R(v_before_w, "v_before_w") R(v_before_pause, "v_before_pause") R(s_f1, "s_f1")                 \
  R(s_affricate_round, "s_affricate_round") R(s_before_round, "s_before_round") R(s_phrase_start, "s_phrase_start") \
  R(s_aspirated, "s_aspirated") R(s_affricate, "s_affricate") R(s_affricate_high_front, "s_affricate_high_front") \
  R(s_affricate_other, "s_affricate_other") R(s_affricate_before_plain, "s_affricate_before_plain")               \
  R(s_affricate_marked, "s_affricate_marked") R(s_frication, "s_frication") R(z_f1, "z_f1")                       \
  R(z_affricate_round, "z_affricate_round") R(z_after_high_front, "z_after_high_front")                           \
  R(z_before_high_front, "z_before_high_front") R(z_before_nasal_a, "z_before_nasal_a") R(z_after_l, "z_after_l") \
  R(z_between_sonorants, "z_between_sonorants") R(z_final_before_continuant, "z_final_before_continuant")         \
  R(z_before_consonant, "z_before_consonant") R(z_before_voiceless_consonant, "z_before_voiceless_consonant")     \
  R(z_before_voiced_consonant, "z_before_voiced_consonant") R(z_before_pause, "z_before_pause")                   \
  R(z_otherwise, "z_otherwise") R(z_affricate, "z_affricate") R(S_f1, "S_f1") R(S_phrase_start, "S_phrase_start") \
  R(S_word_final, "S_word_final") R(S_frication, "S_frication") R(S_parallel, "S_parallel")                       \
  R(S_before_round_back, "S_before_round_back") R(S_aspirated_before_back, "S_aspirated_before_back")             \
  R(S_aspirated, "S_aspirated") R(S_voiced_obstruent, "S_voiced_obstruent")
// The rows f_f3 and v_f3 are read for one number and not applied. The f rule adds f3_rise to both
// F3 edges; the Canadian v rule lifts an edge to floor only when the edge is at least 1. With a
// floor of 2300 an edge of 2100 becomes 2300, one of 2500 stays, and one of 0 or below stays as
// well.
RVM_TABLE(CanfrenFricatives, CANFREN_FRIC_COLUMNS, CANFREN_FRIC_ROWS);

// The voicing points, percent of the phone's span.
#define CANFREN_POINT_COLUMNS(C) C(value, percent)
// These columns are plain values, read without .value, unlike the cells of the target tables. The
// v row is used only when v's voicing rule is skipped before the pause, while the z row is set
// just before that rule is called, so changing one does not move the other.
#define CANFREN_POINT_ROWS(R) R(v_before_pause, "v_before_pause") R(z_midpoint, "z_midpoint")
RVM_TABLE(CanfrenVoicingPoints, CANFREN_POINT_COLUMNS, CANFREN_POINT_ROWS);

// The glides H and w; for w's aspiration ah_target is the value before
// the voice's half tilt comes off.
#define CANFREN_GLIDE_COLUMNS(C)                                                                                \
  C(cell, f1_start) C(cell, f2_start) C(cell, f2_end) C(cell, f3_start) C(cell, f3_end) C(cell, f4_start)       \
  C(cell, f5_start) C(cell, b2_target) C(cell, b3_target) C(cell, av_target) C(cell, ah_target)
// Both glides start from general rows and refine them. For H the order is defaults, tense vowel
// after it, place of the phone before it, then one row for a particular neighbour. For w the rows
// from w_after_p_k_high_front down are alternatives, and at most one of them is chosen for a
// phone.
#define CANFREN_GLIDE_ROWS(R)                                                                                      \
  R(H_defaults, "H_defaults") R(H_before_tense, "H_before_tense") R(H_after_alveolar, "H_after_alveolar")         \
  R(H_after_bilabial, "H_after_bilabial") R(H_after_velar, "H_after_velar") R(H_after_r, "H_after_r")             \
  R(H_before_e, "H_before_e") R(H_after_H, "H_after_H") R(H_before_i, "H_before_i")                               \
  R(H_before_i_other, "H_before_i_other") R(H_voicing, "H_voicing") R(H_bandwidths, "H_bandwidths")               \
  R(H_after_p_k, "H_after_p_k") R(w_f1, "w_f1") R(w_after_r, "w_after_r") R(w_before_low, "w_before_low")         \
  R(w_before_nasalized, "w_before_nasalized") R(w_after_low, "w_after_low") R(w_voicing, "w_voicing")             \
  R(w_bandwidths, "w_bandwidths") R(w_after_p_k_high_front, "w_after_p_k_high_front")                             \
  R(w_after_p_k, "w_after_p_k") R(w_after_v, "w_after_v") R(w_after_nasal, "w_after_nasal")                       \
  R(w_before_open_r, "w_before_open_r") R(w_before_A, "w_before_A") R(w_after_r_syllable, "w_after_r_syllable")   \
  R(w_after_r_other, "w_after_r_other") R(w_after_fricative, "w_after_fricative")
// The rows w_after_r_syllable and w_after_r_other are never applied as rows: only their ah_target
// is read, so a number put in another column there changes nothing. The row w_after_p_k is applied
// and its ah_target is then written again with the voice's share taken off.
RVM_TABLE(CanfrenGlides, CANFREN_GLIDE_COLUMNS, CANFREN_GLIDE_ROWS);

// w's F2 lowering: from each band's lowest value up, the start and the
// end come down by their drops.
#define CANFREN_W_BAND_COLUMNS(C) C(value, from) C(value, start_drop) C(value, end_drop)
// The rule tries the bands in the order written here and stops at the first whose from is not
// above the F2, so from has to fall from row to row. If the from values are 1600, 1300, 1000 and
// 600, an F2 of 1450 misses the first band and takes the drop of the second, and an F2 of 550
// takes none.
#define CANFREN_W_BAND_ROWS(R) R(band_1600, "band_1600") R(band_1300, "band_1300") R(band_1000, "band_1000") \
  R(band_600, "band_600")
// The loop in lower_w_f2 names the four rows itself, so a band added to this table also has to be
// added there, at the place its from value calls for.
RVM_TABLE(CanfrenWBands, CANFREN_W_BAND_COLUMNS, CANFREN_W_BAND_ROWS);

// The nasals m, n and nj; f2 on m's ceiling row is the highest F2.
#define CANFREN_NASAL_COLUMNS(C)                                                                                 \
  C(cell, f1_start) C(cell, f1_end) C(cell, f2_start) C(cell, f2_end) C(cell, f3_start) C(cell, f3_end)          \
  C(cell, f4_start) C(cell, f4_end) C(cell, f5_start) C(cell, f5_end) C(cell, av_target) C(cell, tl_target)
// The voicing rows of m, from m_after_n's successor m_final_after_consonant to m_otherwise,
// exclude each other, whereas m_after_low_before_pause is laid over whichever was chosen. For n,
// n_upper and n_unstressed are additions of the same sort to the one voicing row the rule picks.
#define CANFREN_NASAL_ROWS(R)                                                                                       \
  R(m_f1, "m_f1") R(m_f1_before_i, "m_f1_before_i") R(m_f2_ceiling, "m_f2_ceiling") R(m_after_n, "m_after_n")      \
  R(m_final_after_consonant, "m_final_after_consonant") R(m_unstressed_before_pause, "m_unstressed_before_pause")  \
  R(m_before_voiceless, "m_before_voiceless") R(m_unstressed_before_obstruent, "m_unstressed_before_obstruent")    \
  R(m_before_final_obstruent, "m_before_final_obstruent") R(m_canadian, "m_canadian")                              \
  R(m_before_unstressed, "m_before_unstressed") R(m_otherwise, "m_otherwise")                                      \
  R(m_after_low_before_pause, "m_after_low_before_pause") R(m_f3, "m_f3") R(n_f1, "n_f1") R(n_upper, "n_upper")    \
  R(n_before_pause, "n_before_pause") R(n_between_open, "n_between_open") R(n_end_point, "n_end_point")            \
  R(n_before_stop, "n_before_stop") R(n_otherwise, "n_otherwise") R(n_unstressed, "n_unstressed")                  \
  R(pal_n_f1, "pal_n_f1") R(pal_n_before_high_front, "pal_n_before_high_front") R(pal_n_canadian, "pal_n_canadian")
// Two rows are only read. From m_f2_ceiling the rule takes f2_start and holds both F2 edges to it,
// so the row's f2_end is not consulted. From n_end_point it takes av_target and passes it to doAV
// as a point at the phone's end. The row m_f3 is a fallback, applied when the F3 edges could not
// be merged.
RVM_TABLE(CanfrenNasals, CANFREN_NASAL_COLUMNS, CANFREN_NASAL_ROWS);

// The nasal zero above the pole.
#define CANFREN_ZERO_COLUMNS(C) C(value, above_pole)
// The distance is added to the pole target the segment has at that moment: with a pole of 270 and
// a distance of 200 the zero is set to 520 if the pole already stands at 320. The row
// m_before_schwa_stop is taken when the phone lit_l follows m and a stop follows that.
#define CANFREN_ZERO_ROWS(R) R(m_before_schwa_stop, "m_before_schwa_stop") R(m, "m") R(n, "n") R(pal_n, "pal_n")
RVM_TABLE(CanfrenNasalZeros, CANFREN_ZERO_COLUMNS, CANFREN_ZERO_ROWS);

// The nasals' bandwidths as fractions of the voice's defaults ("-": the
// bandwidth keeps its value).
#define CANFREN_BW_COLUMNS(C) \
  C(value, b1_times) C(value, b1_over) C(value, b2_times) C(value, b2_over) C(value, b3_times) C(value, b3_over)
// Each bandwidth takes a pair of cells, times over over: a default of 60 with 3 and 2 gives 90.
// The n rule tries its rows in the order front, back, back_round, other, and asks for back_round
// only in the Canadian dialect, so a context that fits both back rows gets n_back.
#define CANFREN_BW_ROWS(R)                                                                                       \
  R(m, "m") R(n_front, "n_front") R(n_back, "n_back") R(n_back_round, "n_back_round") R(n_other, "n_other")      \
  R(pal_n_back, "pal_n_back") R(pal_n_other, "pal_n_other")
// The rows go to the bandwidths method together with the voice's b3_default. They are fractions
// and not absolute widths, so one row serves voices with different defaults.
RVM_TABLE(CanfrenNasalBandwidths, CANFREN_BW_COLUMNS, CANFREN_BW_ROWS);

// A female vocal tract: the pole's raise, and the tilt from the voice's
// tilt when that reaches at_least.
#define CANFREN_NASAL_VOICE_COLUMNS(C) C(value, pole_raise) C(value, at_least) C(value, offset)
// The two corrections are independent: the pole is raised for every female tract, the tilt is
// written only from the threshold up. With at_least 5 and offset 3, a voice tilt of 7 gives a
// target of 10, and a voice tilt of 4 leaves the target that the segment had.
#define CANFREN_NASAL_VOICE_ROWS(R) R(m, "m") R(n, "n") R(pal_n, "pal_n")
RVM_TABLE(CanfrenNasalVoice, CANFREN_NASAL_VOICE_COLUMNS, CANFREN_NASAL_VOICE_ROWS);

// The lateral l; ah_over_voice is the aspiration above the voice's
// (release) or below it (phrase end), tilt_amount the phrase end's share
// of the tilt's distance to 100.
#define CANFREN_LATERAL_COLUMNS(C)                                                                              \
  C(cell, f2_start) C(cell, f2_end) C(cell, f3_start) C(cell, f4_start) C(cell, f4_end) C(cell, b1_target)      \
  C(cell, b2_target) C(cell, b3_target) C(cell, b4_target) C(cell, av_target) C(cell, av_release)               \
  C(cell, ah_over_voice) C(cell, tilt_amount)
// The rows from between_vowels_low to otherwise are alternatives for the voicing, and the l rule
// picks exactly one. The rows before_r, release_across, release and before_final_x come on top of
// it. The row bandwidths is applied first, so a voicing row that fills a bandwidth column
// overrides it.
#define CANFREN_LATERAL_ROWS(R)                                                                                   \
  R(bandwidths, "bandwidths") R(between_vowels_low, "between_vowels_low")                                        \
  R(between_vowels_high, "between_vowels_high") R(between_vowels, "between_vowels")                              \
  R(after_r_after_low, "after_r_after_low") R(final_after_consonant, "final_after_consonant")                    \
  R(after_vowel, "after_vowel") R(voiceless_before_pause, "voiceless_before_pause") R(before_H, "before_H")      \
  R(after_r, "after_r") R(after_p, "after_p") R(after_voiceless, "after_voiceless") R(beside_l, "beside_l")      \
  R(after_low_before_pause, "after_low_before_pause") R(after_consonant, "after_consonant")                      \
  R(otherwise, "otherwise") R(before_r, "before_r") R(release_across, "release_across") R(release, "release")    \
  R(before_final_x, "before_final_x") R(phrase_end, "phrase_end")
// The row phrase_end is not applied: the rule reads tilt_amount and ah_over_voice from it, so its
// other columns have no effect. In before_r the ah_over_voice cell is read separately too, as an
// offset to the voice's own aspiration.
RVM_TABLE(CanfrenLateral, CANFREN_LATERAL_COLUMNS, CANFREN_LATERAL_ROWS);

// The one view of the Canadian consonant rules.
#define CANFREN_CON_USES(X)                                      \
  FREN_CON_PHONE_USES(X)                                         \
  X(Stream, syllable, "syllable")                                \
  X(Field, syll_value, "syllable.name")                          \
  X(Value, alv, "phone.place_of_artic=alv")                      \
  X(Value, ghost_0, "phone.diaph_ghost=+0")                      \
  X(Value, ghost_T, "phone.diaph_ghost=+T")                      \
  X(Value, ghost_D, "phone.diaph_ghost=+D")                      \
  X(Value, name_g, "phone.name=g")                               \
  X(Value, name_p, "phone.name=p")                               \
  X(Value, name_k, "phone.name=k")                               \
  X(Text, lit_a, "acoustic.c_lit_a")                             \
  X(Text, lit_b, "acoustic.c_lit_b")                             \
  X(Text, lit_c, "acoustic.c_lit_c")                             \
  X(Text, lit_d, "acoustic.c_lit_d")                             \
  X(Text, lit_e, "acoustic.c_lit_e")                             \
  X(Text, lit_f, "acoustic.c_lit_f")                             \
  X(Text, lit_g, "acoustic.c_lit_g")                             \
  X(Text, lit_h, "acoustic.c_lit_h")                             \
  X(Text, lit_i, "acoustic.c_lit_i")                             \
  X(Text, lit_j, "acoustic.c_lit_j")                             \
  X(Text, lit_k, "acoustic.c_lit_k")                             \
  X(Text, lit_l, "acoustic.c_lit_l")                             \
  X(Text, lit_m, "acoustic.c_lit_m")                             \
  X(Text, lit_n, "acoustic.c_lit_n")                             \
  X(Text, lit_o, "acoustic.c_lit_o")                             \
  X(Text, lit_p, "acoustic.c_lit_p")                             \
  X(Text, lit_q, "acoustic.c_lit_q")                             \
  X(Text, lit_r, "acoustic.c_lit_r")                             \
  X(Text, lit_s, "acoustic.c_lit_s")                             \
  X(Text, lit_t, "acoustic.c_lit_t")                             \
  X(Text, lit_u, "acoustic.c_lit_u")                             \
  X(Text, lit_v, "acoustic.c_lit_v")                             \
  X(Text, lit_w, "acoustic.c_lit_w")                             \
  X(Streams, unit_a, "acoustic.c_unit_a")                        \
  X(Streams, unit_b, "acoustic.c_unit_b")                        \
  X(Streams, unit_c, "acoustic.c_unit_c")                        \
  FREN_CON_SEGMENT_USES(X)                                       \
  X(Short, ah_target, "ah_target")                               \
  X(Short, ah_set, "ah_target_set")                              \
  X(Short, tl_set, "tl_target_set")                              \
  X(Short, breath_ah, "breath_ah")                               \
  X(Short, breath_tl, "breath_tl")                               \
  X(TokenField, tract, "cur_klatt.vocal_tract")                  \
  X(Short, dialect, "dialect_id")                                \
  X(Short, canadian, "dialect_canadian")                         \
  X(Table<CanfrenVoicing>, voicing, "canada_voicing")            \
  X(Table<CanfrenStops>, stops, "canada_stops")                  \
  X(Table<CanfrenReleases>, releases, "canada_releases")         \
  X(Table<CanfrenFricatives>, fricatives, "canada_fricatives")   \
  X(Table<CanfrenVoicingPoints>, points, "canada_voicing_points") \
  X(Table<CanfrenGlides>, glides, "canada_glides")               \
  X(Table<CanfrenWBands>, w_bands, "canada_w_bands")             \
  X(Table<CanfrenNasals>, nasals, "canada_nasals")               \
  X(Table<CanfrenNasalZeros>, zeros, "canada_nasal_zeros")       \
  X(Table<CanfrenNasalBandwidths>, bandwidths, "canada_nasal_bandwidths") \
  X(Table<CanfrenNasalVoice>, voice, "canada_nasal_voice")       \
  X(Table<CanfrenLateral>, lateral, "canada_lateral")            \
  FREN_CON_RULE_USES(X)                                          \
  X(Rule, adjust_param, "adjust_param")                          \
  X(Rule, nasal_tilt, "adjust_nasal_tilt")
// Each entry gives a kind, the member name the rules write after u., and the quoted name it is
// bound to. The French context is a template over this view, so the members its methods use must
// be here under the names it expects; the FREN_CON lists bring them in. A member already in one of
// those lists cannot be added again, as the struct would declare it twice. A table has to be
// defined above this line, because its type is named in the entry.
RVM_USES(CanfrenConUses, CANFREN_CON_USES);

// The consonant in hand, read as the French rules read theirs, with what
// only the Canadian rules ask.
struct Con : ::frfr61::consonants::ConT<CanfrenConUses> {
  using B = ::frfr61::consonants::ConT<CanfrenConUses>;
  using B::B;

  // The phone is initial (final) in the unit: a mark of its stream lies
  // between the previous phone and the phone (the phone and the next).
  bool initial(const rvm::use::Streams& unit) const { return B::precedes(unit); }
  bool final(const rvm::use::Streams& unit) const { return B::follows(unit); }
  bool phrase_initial() const { return same_place(u.phone_start, u.phrase_start); }
  bool phrase_final() const { return same_place(u.phone_end, u.phrase_end); }
  bool same_place(const rvm::use::Ptr& a, const rvm::use::Ptr& b) const {
    // Both pointers have to be set before they are compared. Without the tests for 0, two unset
    // pointers could pass as one place, and a phone with no phrase around it would count as both
    // phrase-initial and phrase-final.
    return a.get(r) != 0 && b.get(r) != 0 && r.same(a, b);
  }
  // A vowel with stress 0 at the place.
  template <class Place>
  bool unstressed_vowel(Place p) const {
    // The vowel test comes first, so a consonant that carries stress 0 does not count. The place
    // is a template parameter, which lets the same test serve the phone before and the phone
    // after.
    return B::is(p, u.vow) && B::stress(p, 0);
  }
  // A table row applied, and a value read from one.
  template <class V>
  void put(const V& row) const {
    // Rows of all the target tables pass through here, as the method is a template over the row
    // type. The effect is immediate, so a rule that reads a target after a put sees the new value.
    B::apply(row);
  }
  // A target set directly.
  static void set(rvm::Rule& r, const rvm::use::Short& t, int32_t v) { t.set(r, static_cast<int16_t>(v)); }
  // The name value of the syllable the phone lies in (1: the primary
  // stressed one); 0 when the phone is in no syllable.
  int32_t syllable_value() const {
    // The search starts from the phone's end and then looks left, toward the syllable that holds
    // the phone. A result of 0 means that no mark was found, and it is carried through the next
    // two lines so that neither the token nor its field is asked for with nothing in hand.
    const uint32_t mark = r.context(u.phone_end.get(r), u.syllable);
    const uint32_t s = mark == 0 ? 0 : r.next_token(mark, u.syllable, rvm::Dir::left);
    // A caller that compares the result with 1, as the w rule does, needs no separate test for a
    // phone outside any syllable, since 0 simply fails the comparison.
    return s == 0 ? 0 : r.field(s, u.syll_value);
  }
};

}  // namespace frca61::consonants
