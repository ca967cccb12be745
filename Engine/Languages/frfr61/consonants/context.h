// What the consonant target rules share: the one view they all read (the
// phone stream and its features, the labelled literals, the boundary
// streams, the segment's targets and the rules they call), the context
// of the consonant between seg_ptr and seg_end_ptr (prev, prev2, cur,
// next, next2; a test on a phone that is not there fails), and the
// application of a value table's row to the targets.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace frfr61::consonants {

// The segment targets a table row may set: each is a column name of the
// value tables and the view member of the global of that name.
#define FREN_CON_TARGETS(T)                                                                               \
  T(f1_start) T(f1_end) T(f2_start) T(f2_end) T(f3_start) T(f3_end) T(f4_start) T(f4_end) T(f5_start)     \
  T(f5_end) T(b1_target) T(b2_target) T(b3_target) T(b4_target) T(av_target) T(tl_target) T(af_target)     \
  T(a1f_target) T(a2f_target) T(a3f_target) T(a4f_target) T(a5f_target) T(ab_target) T(af_burst)           \
  T(a1f_burst) T(a2f_burst) T(a3f_burst) T(a4f_burst) T(ab_burst) T(ah_release) T(av_release) T(ah_target)

// The value tables (consonants.data): every column a cell, a number that
// sets its target or "-" that leaves it.
#define FREN_STOP_P_COLUMNS(C) \
  C(cell, f1_start) C(cell, f1_end) C(cell, af_burst) C(cell, a1f_burst) C(cell, a2f_burst) C(cell, ab_burst) C(cell, ah_release)
// Each R entry gives a row's C++ name and then the same name as a string. In these tables the two
// are always spelled alike, so renaming a row means changing both halves here, as well as the
// rules and the data that use the name.
#define FREN_STOP_P_ROWS(R)                                                                             \
  R(f1, "f1") R(before_labial, "before_labial") R(before_voiceless_stop, "before_voiceless_stop")      \
  R(final_after_front, "final_after_front") R(before_high_front, "before_high_front") R(before_l, "before_l") \
  R(before_round, "before_round") R(otherwise, "otherwise") R(parallel, "parallel") R(bypass, "bypass")    \
  R(before_pause, "before_pause")
// The two lists become the type StopP, whose rows have one member for each column. ConT::apply
// finds its work by member name, so a cell column spelled exactly like an entry of
// FREN_CON_TARGETS is applied with no further code. All the columns of StopP are spelled that way,
// so one apply call deals with a whole row of it.
RVM_TABLE(StopP, FREN_STOP_P_COLUMNS, FREN_STOP_P_ROWS);

// There is no ah_release column here, unlike StopP, StopT, StopD and StopK. Applying a StopB row
// therefore leaves ah_release as it was; a rule that needs another value has to set it by other
// means or this list has to grow.
#define FREN_STOP_B_COLUMNS(C) C(cell, f1_start) C(cell, f1_end) C(cell, af_burst) C(cell, ab_burst)
#define FREN_STOP_B_ROWS(R)                                                                          \
  R(f1, "f1") R(bypass, "bypass") R(before_stop, "before_stop") R(after_nasalized, "after_nasalized") \
  R(before_nasalized, "before_nasalized") R(before_liquid, "before_liquid") R(otherwise, "otherwise")
RVM_TABLE(StopB, FREN_STOP_B_COLUMNS, FREN_STOP_B_ROWS);

// StopT and StopD have the same columns but keep separate lists, so a column can be added to one
// of them without adding a cell to each row of the other.
#define FREN_STOP_T_COLUMNS(C) C(cell, f1_start) C(cell, f1_end) C(cell, af_burst) C(cell, ah_release)
#define FREN_STOP_T_ROWS(R)                                                                                \
  R(f1, "f1") R(before_final_r, "before_final_r") R(before_r, "before_r") R(before_l, "before_l")           \
  R(final_before_consonant, "final_before_consonant") R(before_consonant, "before_consonant")             \
  R(before_front, "before_front") R(before_sonorant, "before_sonorant") R(otherwise, "otherwise")         \
  R(before_pause, "before_pause")
RVM_TABLE(StopT, FREN_STOP_T_COLUMNS, FREN_STOP_T_ROWS);

#define FREN_STOP_D_COLUMNS(C) C(cell, f1_start) C(cell, f1_end) C(cell, af_burst) C(cell, ah_release)
#define FREN_STOP_D_ROWS(R) R(f1, "f1") R(burst, "burst") R(aspirated, "aspirated") R(after_l, "after_l")
RVM_TABLE(StopD, FREN_STOP_D_COLUMNS, FREN_STOP_D_ROWS);

// The af_target and a2f_target columns are separate targets from af_burst and a2f_burst. A number
// in one leaves the other alone, so a row that should change both needs a cell for each.
#define FREN_STOP_K_COLUMNS(C)                                                                             \
  C(cell, f1_start) C(cell, af_target) C(cell, a2f_target) C(cell, af_burst) C(cell, a2f_burst) C(cell, a3f_burst) \
  C(cell, a4f_burst) C(cell, ah_release)
#define FREN_STOP_K_ROWS(R)                                                                                  \
  R(f1, "f1") R(before_cluster, "before_cluster") R(before_front, "before_front")                           \
  R(before_front_standard, "before_front_standard") R(before_m, "before_m") R(before_high_back, "before_high_back") \
  R(before_r, "before_r") R(otherwise, "otherwise") R(before_pause, "before_pause")
RVM_TABLE(StopK, FREN_STOP_K_COLUMNS, FREN_STOP_K_ROWS);

// Only two of the formant burst amplitudes have columns here. Applying a StopG row cannot move
// a1f_burst or a3f_burst, which keep whatever value they held before the call.
#define FREN_STOP_G_COLUMNS(C) C(cell, f1_start) C(cell, af_burst) C(cell, a2f_burst) C(cell, a4f_burst)
#define FREN_STOP_G_ROWS(R) R(f1, "f1") R(before_high_back, "before_high_back") R(otherwise, "otherwise")
RVM_TABLE(StopG, FREN_STOP_G_COLUMNS, FREN_STOP_G_ROWS);

// Neither av nor ah is an entry of FREN_CON_TARGETS. Passing one of these rows to ConT::apply
// would compile and change nothing. ConT::release is the method that reads the two cells, and it
// turns them into the arguments of final_voiced_release.
#define FREN_RELEASE_COLUMNS(C) C(cell, av) C(cell, ah)
#define FREN_RELEASE_ROWS(R)                                                                              \
  R(b, "b") R(d, "d") R(g, "g") R(m_before_pause, "m_before_pause") R(m, "m") R(n_before_pause, "n_before_pause") \
  R(n, "n") R(pal_n, "pal_n") R(vel_n, "vel_n")
RVM_TABLE(FinalReleases, FREN_RELEASE_COLUMNS, FREN_RELEASE_ROWS);

// f3_raise is not a target name, so apply passes over it without any error. A rule that wants it
// has to read it from the row itself. The other columns are targets and are applied in the usual
// way.
#define FREN_FRIC_F_COLUMNS(C)                                                                            \
  C(cell, f1_start) C(cell, f3_raise) C(cell, af_target) C(cell, ab_target) C(cell, a1f_target) C(cell, a2f_target) \
  C(cell, av_target)
#define FREN_FRIC_F_ROWS(R)                                                                              \
  R(f1, "f1") R(f1_high, "f1_high") R(f3, "f3") R(frication, "frication") R(phrase_start, "phrase_start") \
  R(voiced_obstruent, "voiced_obstruent") R(phrase_end, "phrase_end")
RVM_TABLE(FricF, FREN_FRIC_F_COLUMNS, FREN_FRIC_F_ROWS);

// Because "-" leaves a target alone, rows of this table can be applied one after another and build
// on each other. For example, a row with 50 under av_target and "-" elsewhere, followed by a row
// with 45 under af_target and "-" elsewhere, leaves both values set. If both rows had a number in
// the same column, the later one would win.
#define FREN_FRIC_V_COLUMNS(C) C(cell, f1_start) C(cell, av_target) C(cell, af_target) C(cell, ab_target)
#define FREN_FRIC_V_ROWS(R)                                                                                  \
  R(f1, "f1") R(f1_high_tense, "f1_high_tense") R(voice_between_vowels, "voice_between_vowels")             \
  R(voice_before_m, "voice_before_m") R(voice_before_voiceless, "voice_before_voiceless")                   \
  R(voice_syllable_end, "voice_syllable_end") R(voice_otherwise, "voice_otherwise")                         \
  R(fric_between_vowels, "fric_between_vowels") R(fric_after_fricative, "fric_after_fricative")             \
  R(fric_word_start, "fric_word_start") R(fric_otherwise, "fric_otherwise") R(bypass, "bypass")             \
  R(before_pause, "before_pause")
RVM_TABLE(FricV, FREN_FRIC_V_COLUMNS, FREN_FRIC_V_ROWS);

// Only the end of the fifth formant has a column, so applying a row can change f5_end while
// f5_start keeps its value. There is no av_target column either, which FricZ and FricV do have.
#define FREN_FRIC_S_COLUMNS(C) \
  C(cell, f1_start) C(cell, f5_end) C(cell, ah_release) C(cell, a3f_target) C(cell, af_target)
#define FREN_FRIC_S_ROWS(R) \
  R(f1, "f1") R(before_round, "before_round") R(aspirated, "aspirated") R(frication, "frication")
RVM_TABLE(FricS, FREN_FRIC_S_COLUMNS, FREN_FRIC_S_ROWS);

// f2_start and f2_end are two independent cells. A row may move one edge of the second formant and
// leave the other with "-", which changes the slope between them and not just the level.
#define FREN_FRIC_Z_COLUMNS(C) \
  C(cell, f1_start) C(cell, f2_start) C(cell, f2_end) C(cell, af_target) C(cell, av_target)
#define FREN_FRIC_Z_ROWS(R)                                                                                   \
  R(f1, "f1") R(after_high_front, "after_high_front") R(before_high_front, "before_high_front")              \
  R(before_a, "before_a") R(after_l, "after_l") R(between_sonorants, "between_sonorants")                    \
  R(before_consonant_across, "before_consonant_across") R(before_consonant, "before_consonant")              \
  R(before_voiceless_consonant, "before_voiceless_consonant") R(before_voiced_consonant, "before_voiced_consonant") \
  R(before_pause, "before_pause") R(otherwise, "otherwise")
RVM_TABLE(FricZ, FREN_FRIC_Z_COLUMNS, FREN_FRIC_Z_ROWS);

// The view below binds this type to fric_S and the data name "fricative_S", while FricS is bound
// to fric_s and "fricative_s". The names differ only in case, but the types differ, so a mix-up
// shows at compile time only where a row or column is missing from the wrong table.
#define FREN_FRIC_SH_COLUMNS(C)                                                                            \
  C(cell, f1_start) C(cell, af_target) C(cell, a3f_target) C(cell, a4f_target) C(cell, ah_release) C(cell, av_target)
#define FREN_FRIC_SH_ROWS(R)                                                                              \
  R(f1, "f1") R(word_final, "word_final") R(frication, "frication") R(parallel, "parallel")             \
  R(before_round_back, "before_round_back") R(aspirated_before_back, "aspirated_before_back")           \
  R(aspirated, "aspirated") R(voiced_obstruent, "voiced_obstruent")
RVM_TABLE(FricSh, FREN_FRIC_SH_COLUMNS, FREN_FRIC_SH_ROWS);

// This is the one table here with an a5f_target column. Like FricSh, its view member differs only
// in case from that of another table: fric_Z is this one and fric_z is FricZ.
#define FREN_FRIC_ZH_COLUMNS(C)                                                                            \
  C(cell, f1_start) C(cell, a3f_target) C(cell, a4f_target) C(cell, a5f_target) C(cell, af_target) C(cell, av_target)
#define FREN_FRIC_ZH_ROWS(R)                                                                                \
  R(f1, "f1") R(phrase_end, "phrase_end") R(between_vowels, "between_vowels") R(otherwise, "otherwise")  \
  R(after_d, "after_d") R(transition_voiced, "transition_voiced")
RVM_TABLE(FricZh, FREN_FRIC_ZH_COLUMNS, FREN_FRIC_ZH_ROWS);

// A value column holds a plain number instead of a cell, so there is no op to test. The unit here
// is the one ConT::voicing_point expects: 50 stands for half of the segment, not for a time.
#define FREN_POINT_COLUMNS(C) C(value, percent)
#define FREN_POINT_ROWS(R) R(midpoint, "midpoint") R(before_pause, "before_pause")
RVM_TABLE(VoicingPoints, FREN_POINT_COLUMNS, FREN_POINT_ROWS);

// f2_ceiling is not a target name, so apply ignores it and a rule has to compare it with the
// second formant itself. The f3_start and f3_end columns are targets and are set directly.
#define FREN_NASAL_M_COLUMNS(C) \
  C(cell, f1_start) C(cell, f2_ceiling) C(cell, av_target) C(cell, f3_start) C(cell, f3_end)
#define FREN_NASAL_M_ROWS(R)                                                                                  \
  R(f1, "f1") R(f1_before_i, "f1_before_i") R(f2, "f2") R(unstressed_before_pause, "unstressed_before_pause") \
  R(before_voiceless, "before_voiceless") R(unstressed_before_obstruent, "unstressed_before_obstruent")       \
  R(before_final_obstruent, "before_final_obstruent") R(before_unstressed, "before_unstressed")               \
  R(otherwise, "otherwise") R(after_low_before_pause, "after_low_before_pause") R(f3, "f3")
RVM_TABLE(NasalM, FREN_NASAL_M_COLUMNS, FREN_NASAL_M_ROWS);

// All three columns are targets, so apply handles a row completely. The second formant has no
// column, which means that no row of this table can change it.
#define FREN_NASAL_N_COLUMNS(C) C(cell, f1_start) C(cell, f1_end) C(cell, av_target)
#define FREN_NASAL_N_ROWS(R)                                                                              \
  R(f1, "f1") R(before_pause2, "before_pause2") R(end_voicing, "end_voicing") R(before_stop, "before_stop") \
  R(otherwise, "otherwise") R(unstressed, "unstressed")
RVM_TABLE(NasalN, FREN_NASAL_N_COLUMNS, FREN_NASAL_N_ROWS);

// This is the only table here that can set tl_target, and the only one of the nasal target tables
// without an f1_start column. Applying its rows leaves the first formant as the earlier steps set
// it.
#define FREN_NASAL_PAL_N_COLUMNS(C) C(cell, f2_start) C(cell, f2_end) C(cell, tl_target) C(cell, av_target)
#define FREN_NASAL_PAL_N_ROWS(R) R(after_back, "after_back") R(tilt, "tilt") R(voicing, "voicing")
RVM_TABLE(NasalPalN, FREN_NASAL_PAL_N_COLUMNS, FREN_NASAL_PAL_N_ROWS);

// f5_start has a column here and in no other table of this header. f5_end has none, so a number
// under f5_start moves only the opening edge of the fifth formant.
#define FREN_NASAL_VEL_N_COLUMNS(C) C(cell, f1_start) C(cell, f1_end) C(cell, f5_start) C(cell, av_target)
#define FREN_NASAL_VEL_N_ROWS(R)                                                                               \
  R(f1, "f1") R(before_pause, "before_pause") R(before_voiceless, "before_voiceless")                         \
  R(before_sonorant, "before_sonorant") R(otherwise, "otherwise") R(unstressed, "unstressed")
RVM_TABLE(NasalVelN, FREN_NASAL_VEL_N_COLUMNS, FREN_NASAL_VEL_N_ROWS);

// above_pole is a plain number and not the name of a target. No helper of ConT reads it, so the
// rule that takes a row has to do the arithmetic and store the result itself.
#define FREN_NASAL_ZERO_COLUMNS(C) C(value, above_pole)
#define FREN_NASAL_ZERO_ROWS(R) \
  R(m_before_schwa_stop, "m_before_schwa_stop") R(m, "m") R(n, "n") R(pal_n, "pal_n") R(vel_n, "vel_n")
RVM_TABLE(NasalZeros, FREN_NASAL_ZERO_COLUMNS, FREN_NASAL_ZERO_ROWS);

// The columns come in pairs that ConT::bandwidths reads as a fraction, times over over. With 3 and
// 2 for b1, a default of 60 gives 90. Both halves of a pair have to be present: if either is "-",
// that bandwidth keeps its current value.
#define FREN_NASAL_BW_COLUMNS(C) \
  C(value, b1_times) C(value, b1_over) C(value, b2_times) C(value, b2_over) C(value, b3_times) C(value, b3_over)
#define FREN_NASAL_BW_ROWS(R)                                                                            \
  R(m, "m") R(n_front, "n_front") R(n_back, "n_back") R(n_other, "n_other") R(pal_n_back, "pal_n_back") \
  R(pal_n_other, "pal_n_other") R(vel_n, "vel_n")
RVM_TABLE(NasalBandwidths, FREN_NASAL_BW_COLUMNS, FREN_NASAL_BW_ROWS);

// These are four plain numbers for a rule to read one by one. None of them is spelled like a
// target, so ConT::apply would do nothing with such a row.
#define FREN_NASAL_VOICE_COLUMNS(C) C(value, pole_raise) C(value, zero_raise) C(value, at_least) C(value, offset)
#define FREN_NASAL_VOICE_ROWS(R) R(m, "m") R(n, "n") R(pal_n, "pal_n") R(vel_n, "vel_n")
RVM_TABLE(NasalVoice, FREN_NASAL_VOICE_COLUMNS, FREN_NASAL_VOICE_ROWS);

// Most of these columns go through apply, av_release among them. ah_over_breath is the exception:
// it is not a target name, so apply skips it and a rule has to read it separately.
#define FREN_LATERAL_COLUMNS(C)                                                                          \
  C(cell, b1_target) C(cell, b2_target) C(cell, b3_target) C(cell, b4_target) C(cell, av_target)         \
  C(cell, av_release) C(cell, ah_over_breath)
#define FREN_LATERAL_ROWS(R)                                                                              \
  R(bandwidths, "bandwidths") R(between_vowels, "between_vowels")                                        \
  R(voiceless_before_pause, "voiceless_before_pause") R(before_H, "before_H") R(after_r, "after_r")      \
  R(after_p, "after_p") R(beside_l, "beside_l") R(otherwise, "otherwise") R(before_r, "before_r")        \
  R(release_word_final, "release_word_final") R(release, "release")
RVM_TABLE(Lateral, FREN_LATERAL_COLUMNS, FREN_LATERAL_ROWS);

// The phone stream and the features the consonant rules of both programs
// test.
#define FREN_CON_PHONE_USES(X) \
  X(Stream, phone, "phone")                                      \
  X(Field, stress, "phone.stress")                               \
  X(Value, vow, "phone.class=vow")                               \
  X(Value, con, "phone.class=con")                               \
  X(Value, voic, "phone.voicing=voic")                           \
  X(Value, son, "phone.sonority=son")                            \
  X(Value, stop, "phone.manner_of_artic=stop")                   \
  X(Value, fric, "phone.manner_of_artic=fric")                   \
  X(Value, nas, "phone.manner_of_artic=nas")                     \
  X(Value, glid, "phone.manner_of_artic=glid")                   \
  X(Value, bilab, "phone.place_of_artic=bilab")                  \
  X(Value, pal, "phone.place_of_artic=pal")                      \
  X(Value, vel, "phone.place_of_artic=vel")                      \
  X(Value, high, "phone.height=high")                            \
  X(Value, low, "phone.height=low")                              \
  X(Value, front, "phone.backness=front")                        \
  X(Value, back, "phone.backness=back")                          \
  X(Value, tense, "phone.tenseness=tense")                       \
  X(Value, round, "phone.rounded=round")                         \
  X(Value, nasalized, "phone.nasality=nasalized")                \
  X(Value, asp, "phone.transition=asp")                          \
  X(Value, name_i, "phone.name=i")                               \
  X(Value, name_j, "phone.name=j")                               \
  X(Value, name_e, "phone.name=e")                               \
  X(Value, name_y, "phone.name=y")                               \
  X(Value, name_r, "phone.name=r")                               \
  X(Value, name_l, "phone.name=l")                               \
  X(Value, name_m, "phone.name=m")                               \
  X(Value, name_x, "phone.name=x")                               \
  X(Value, pause, "phone.name=#")

// The rules the consonant rules of both programs call.
#define FREN_CON_RULE_USES(X) \
  X(Rule, labial_loci, "fren_labial_Fv")                         \
  X(Rule, dental_loci, "fren_dental_Fv")                         \
  X(Rule, velar_loci, "fren_velar_Fv")                           \
  X(Rule, palatal_loci, "fren_pal_Fv")                           \
  X(Rule, high_palatal_loci, "fren_high_pal_Fv")                 \
  X(Rule, lateral_loci, "fren_lat_Fv")                           \
  X(Rule, stop_voicing, "do_fren_voice_stop_AV")                 \
  X(Rule, fricative_voicing, "do_fren_voice_fric_AV")            \
  X(Rule, addval, "addval")                                      \
  X(Rule, modulate_noise, "modulate_noise")                      \
  X(Rule, modulate_nas_AV, "modulate_nas_AV")                    \
  X(Rule, final_voiced_release, "final_voiced_release")          \
  X(Rule, doAV, "doAV")

// The segment's pointers, times and targets, which the Canadian consonant
// rules read too.
#define FREN_CON_SEGMENT_USES(X) \
  X(Ptr, phone_start, "seg_ptr")                                 \
  X(Ptr, phone_end, "seg_end_ptr")                               \
  X(Ptr, phrase_start, "phrase_start_ptr")                       \
  X(Ptr, phrase_end, "phrase_end_ptr")                           \
  X(Ptr, word_start, "word_first_syll_ptr")                      \
  X(Real, start_time, "seg_start_time")                          \
  X(Real, end_time, "seg_end_time")                              \
  X(Real, seg_dur, "seg_dur")                                    \
  X(Real, av_point, "av_point_time")                             \
  X(Short, f1_start, "f1_start")                                 \
  X(Short, f1_end, "f1_end")                                     \
  X(Short, f2_start, "f2_start")                                 \
  X(Short, f2_end, "f2_end")                                     \
  X(Short, f3_start, "f3_start")                                 \
  X(Short, f3_end, "f3_end")                                     \
  X(Short, f4_start, "f4_start")                                 \
  X(Short, f4_end, "f4_end")                                     \
  X(Short, f5_start, "f5_start")                                 \
  X(Short, f5_end, "f5_end")                                     \
  X(Short, b1_target, "b1_target")                               \
  X(Short, b2_target, "b2_target")                               \
  X(Short, b3_target, "b3_target")                               \
  X(Short, b4_target, "b4_target")                               \
  X(Short, av_target, "av_target")                               \
  X(Short, tl_target, "tl_target")                               \
  X(Short, af_target, "af_target")                               \
  X(Short, a1f_target, "a1f_target")                             \
  X(Short, a2f_target, "a2f_target")                             \
  X(Short, a3f_target, "a3f_target")                             \
  X(Short, a4f_target, "a4f_target")                             \
  X(Short, a5f_target, "a5f_target")                             \
  X(Short, ab_target, "ab_target")                               \
  X(Short, af_burst, "af_burst")                                 \
  X(Short, a1f_burst, "a1f_burst")                               \
  X(Short, a2f_burst, "a2f_burst")                               \
  X(Short, a3f_burst, "a3f_burst")                               \
  X(Short, a4f_burst, "a4f_burst")                               \
  X(Short, ab_burst, "ab_burst")                                 \
  X(Short, ah_release, "ah_release")                             \
  X(Short, av_release, "av_release")                             \
  X(Short, fnp_target, "fnp_target")                             \
  X(Short, fnz_target, "fnz_target")                             \
  X(Short, nas_av_done, "nas_av_done")                           \
  X(Short, b1_default, "b1_default")                             \
  X(Short, b2_default, "b2_default")                             \
  X(Short, b3_default, "b3_default")

// The one view of the consonant rules.
#define FREN_CON_USES(X)                                         \
  FREN_CON_PHONE_USES(X)                                         \
  X(Value, tvoic, "phone.transition=tvoic")                      \
  X(Text, P2, "acoustic.P2")                                     \
  X(Text, P3, "acoustic.P3")                                     \
  X(Text, P4, "acoustic.P4")                                     \
  X(Text, P5, "acoustic.P5")                                     \
  X(Text, P6, "acoustic.P6")                                     \
  X(Text, P7, "acoustic.P7")                                     \
  X(Text, P9, "acoustic.P9")                                     \
  X(Text, P10, "acoustic.P10")                                   \
  X(Text, P11, "acoustic.P11")                                   \
  X(Text, P12, "acoustic.P12")                                   \
  X(Text, P13, "acoustic.P13")                                   \
  X(Text, P14, "acoustic.P14")                                   \
  X(Text, P15, "acoustic.P15")                                   \
  X(Text, P16, "acoustic.P16")                                   \
  X(Text, P25, "acoustic.P25")                                   \
  X(Text, P26, "acoustic.P26")                                   \
  X(Text, P27, "acoustic.P27")                                   \
  X(Text, P28, "acoustic.P28")                                   \
  X(Text, P29, "acoustic.P29")                                   \
  X(Streams, phrase_edge, "acoustic.B1")                         \
  X(Streams, syllable_edge, "acoustic.B2")                       \
  X(Streams, word_edge, "acoustic.word_stream")                  \
  FREN_CON_SEGMENT_USES(X)                                       \
  X(Short, breath_ah, "breath_ah")                               \
  X(Short, breath_tl, "breath_tl")                               \
  X(TokenField, tract, "cur_klatt.vocal_tract")                  \
  X(Short, dialect, "dialect_id")                                \
  X(Short, standard, "dialect_standard")                         \
  X(Table<StopP>, stop_p, "stop_p")                              \
  X(Table<StopB>, stop_b, "stop_b")                              \
  X(Table<StopT>, stop_t, "stop_t")                              \
  X(Table<StopD>, stop_d, "stop_d")                              \
  X(Table<StopK>, stop_k, "stop_k")                              \
  X(Table<StopG>, stop_g, "stop_g")                              \
  X(Table<FinalReleases>, releases, "final_releases")            \
  X(Table<FricF>, fric_f, "fricative_f")                         \
  X(Table<FricV>, fric_v, "fricative_v")                         \
  X(Table<FricS>, fric_s, "fricative_s")                         \
  X(Table<FricZ>, fric_z, "fricative_z")                         \
  X(Table<FricSh>, fric_S, "fricative_S")                        \
  X(Table<FricZh>, fric_Z, "fricative_Z")                        \
  X(Table<VoicingPoints>, points, "voicing_points")              \
  X(Table<NasalM>, nasal_m, "nasal_m")                           \
  X(Table<NasalN>, nasal_n, "nasal_n")                           \
  X(Table<NasalPalN>, nasal_pal_n, "nasal_pal_n")                \
  X(Table<NasalVelN>, nasal_vel_n, "nasal_vel_n")                \
  X(Table<NasalZeros>, zeros, "nasal_zeros")                     \
  X(Table<NasalBandwidths>, bandwidths, "nasal_bandwidths")      \
  X(Table<NasalVoice>, voice, "nasal_voice")                     \
  X(Table<Lateral>, lateral, "lateral")                          \
  FREN_CON_RULE_USES(X)
// Each X entry gives the kind of handle, the member name used in the rules and the name it is
// bound to. The last two often differ: phone_start is bound to "seg_ptr" and av_point to
// "av_point_time". ConT reaches these members by name, so another view used with it must spell
// them the same way, at least those that the methods it calls touch. ah_target is missing from
// this view, so a table with that column could not be applied through Con.
RVM_USES(ConUses, FREN_CON_USES);

using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kN1;
using lang_common::speech::kP;
using lang_common::speech::kP1;

// The consonant in hand: its neighbours (the common consonant context)
// and what the target rules add to it.
// (Over the view of the program's rules: the Canadian consonant rules
// read it over their own.)
template <class U>
struct ConT : lang_common::speech::Around<U> {
  using A = lang_common::speech::Around<U>;
  using A::r;
  using A::u;
  // The base is built from the rule and the view, and the methods below work through both. Since
  // the base depends on U, its names are not found by plain lookup in a template; this is why r
  // and u are brought in by using-declarations and the other helpers are written with A:: in
  // front.
  ConT(rvm::Rule& rule, const U& uses) : A{rule, uses} {}

  // A step or row marked for the French of France alone; one marked for
  // Canada alone.
  bool standard() const { return u.dialect.get(r) == u.standard.get(r); }
  // ConUses has no member named canadian. Con still compiles because a member function of a class
  // template is instantiated only when it is used; calling this one on Con is a compile error. It
  // is meant for a view that declares canadian next to dialect.
  bool canadian() const { return u.dialect.get(r) == u.canadian.get(r); }

  // Boundaries: where the consonant ends (follows), where it begins
  // (precedes), after next, after next2, and where prev begins.
  bool follows(const rvm::use::Streams& s) const { return A::after(s); }
  // This and follows test opposite sides of the same consonant, and either takes any boundary
  // stream of the view. A rule can therefore ask for a phrase, word or syllable edge with the same
  // call, as voiced_obstruent_context does with two different streams.
  bool precedes(const rvm::use::Streams& s) const { return A::before(s); }
  // The tests run from left to right and stop at the first failure, so the boundary scan is
  // reached only after the step over the token has succeeded. Neither over_token nor
  // scan_to_boundary is told a place: both carry on from where the rule stands, so changing their
  // order would test a different spot.
  bool after_next(const rvm::use::Streams& s) const { return A::N() && r.over_token() && r.scan_to_boundary(s); }
  // The sequence is the same as in after_next but starts one phone further on. It gives false when
  // there are too few phones after the consonant, so false does not by itself mean that the
  // boundary is absent.
  bool after_next2(const rvm::use::Streams& s) const { return A::N1() && r.over_token() && r.scan_to_boundary(s); }
  // A false result has two readings here as well: there is no prev, or there is one and the
  // boundary was not found. A rule that treats the two cases differently has to test for prev on
  // its own.
  bool before_prev(const rvm::use::Streams& s) const { return A::P() && r.over_token() && r.scan_to_boundary(s); }
  bool word_follows() const { return follows(u.word_edge); }

  // There is a phone at the place and it is not voiced.
  template <class Place>
  bool voiceless(Place p) const { return A::is_not(p, u.voic); }
  // The phone at the place is a stop or a fricative.
  template <class Place>
  bool obstruent(Place p) const { return A::is(p, u.stop) || A::is(p, u.fric); }
  // The phone at the place is a consonant and not a sonorant.
  template <class Place>
  bool hard_consonant(Place p) const { return A::is(p, u.con) && !A::is(p, u.son); }

  // The voiced-obstruent context of a voiceless fricative: no word edge
  // on its left, a syllable edge after it, and a voiced stop or fricative
  // next.
  bool voiced_obstruent_context() const {
    // The stream tests come first, and the phone is looked at only if both hold. Voicing and
    // manner are asked of the same phone; at the end of the stream, where there is none, the tests
    // on it fail and the result is false. A consonant at the start of a word is ruled out by the
    // first test whatever follows it.
    return !precedes(u.word_edge) && follows(u.syllable_edge) && A::is(kN, u.voic) && obstruent(kN);
  }

  // A table row applied to the targets: a number sets its target, "-"
  // leaves it, add(n) moves it.
  template <class V>
  void apply(const V& v) const {
// The macro is expanded once for each target name. If the row type has no such column, the
// requires test is false and the branch is dropped at compile time, so u needs no member of that
// name either. Otherwise the current target is read first, which makes the order of rows matter:
// with av_target at 50, a row of 60 and then add(2) gives 62, while add(2) and then 60 gives 60.
#define FREN_CON_APPLY_(name)                                                                                  \
  if constexpr (requires { v.name; }) {                                                                        \
    if (v.name.op != ::rvm::CellOp::none)                                                                      \
      u.name.set(r, ::lang_common::acoustic::changed(static_cast<int16_t>(u.name.get(r)), v.name));            \
  }
    // Each expansion reads and writes only its own target, so the order of names in the list has
    // no effect on the result. A new target has to be added to that list before any table column
    // can set it.
    FREN_CON_TARGETS(FREN_CON_APPLY_)
#undef FREN_CON_APPLY_
  }

  // The edges of a formant merged into one value held over the segment
  // (the lower mean) when both are targets; otherwise nothing changes.
  bool merge(const rvm::use::Short& start, const rvm::use::Short& end) const {
    // A value below 1 counts as no target. The check covers both edges before anything is written,
    // so when false comes back neither has been touched and the caller can go on with them as they
    // were.
    if (start.get(r) < 1 || end.get(r) < 1) return false;
    // The mean has to be stored before the end is cleared on the next step, since it is computed
    // from both. Integer division drops the half: 500 and 505 add up to 1005 and give 502. The sum
    // is formed in a wider type than the 16 bits it is stored in, so halving comes before
    // narrowing.
    start.set(r, static_cast<int16_t>((start.get(r) + end.get(r)) / 2));
    // Unsetting the end is what marks the formant as held: the start now carries the single value
    // for the whole segment. Leaving the old end in place would keep a movement from the mean
    // towards it.
    end.set(r, int16_t{::lang_common::acoustic::kUnset});
    return true;
  }

  // A bandwidth as a fraction of a default (real arithmetic, rounded
  // down); "-" in the table leaves the target.
  void fraction(const rvm::use::Short& target, const rvm::use::Short& base, int16_t times, int16_t over) const {
    // One missing half is enough to leave the target alone. The test also has to come before the
    // arithmetic, because kNoValue is a marker and would otherwise be used as a factor or divisor.
    if (times == rvm::kNoValue || over == rvm::kNoValue) return;
    // The product is formed before the division, in real arithmetic, so the fraction is cut only
    // once at the end. A base of 50 with 5 over 3 gives 250 / 3 and is stored as 83; dividing 5 by
    // 3 in integers first would give 1 and leave 50.
    target.set(r, static_cast<int16_t>((rvm::Real(base.get(r)) * int32_t{times} / int32_t{over}).to_int()));
  }
  // The base for the third bandwidth is passed in, while the first two use the defaults of the
  // view. A caller can thus scale b3 from b3_default or from some other value without a second
  // version of this method.
  template <class V>
  void bandwidths(const V& row, const rvm::use::Short& b3_base) const {
    // The fraction is taken of the default and not of the current b1_target, so applying the same
    // row twice gives the same bandwidth and does not scale it again.
    fraction(u.b1_target, u.b1_default, row.b1_times, row.b1_over);
    fraction(u.b2_target, u.b2_default, row.b2_times, row.b2_over);
    fraction(u.b3_target, b3_base, row.b3_times, row.b3_over);
  }

  // final_voiced_release with a row's values: a number as it stands,
  // add(n) the segment's voicing amplitude moved by n.
  template <class V>
  void release(const V& row) const {
    // The amplitude is read once and serves as the starting point for both arguments. In the ah
    // column, add(n) is thus counted from the voicing amplitude, not from any aspiration target.
    // With av_target at 50, a row of add(-10) and 40 passes 40 and 40.
    const int16_t av = u.av_target.get(r);
    // Unlike apply, this has no test for an empty cell, so both arguments are worked out and
    // passed whatever the row holds. The results go into locals of the rule, which are what the
    // call is given; av_target itself is not written here.
    const rvm::ShortVar a = r.short_local(::lang_common::acoustic::changed(av, row.av));
    const rvm::ShortVar h = r.short_local(::lang_common::acoustic::changed(av, row.ah));
    r.call(u.final_voiced_release, a, h);
  }

  // The voicing point at a share of the segment (percent).
  void voicing_point(int16_t percent) const {
    // The share is multiplied by the duration before dividing by 100, and the start time is added
    // last. With a start of 200, a duration of 80 and 50 percent, the point is 200 + 4000 / 100 =
    // 240. The result is an absolute time on the same scale as start_time, and start_time and
    // seg_dur must already be set for this segment.
    u.av_point.set(r, u.start_time.get(r) + u.seg_dur.get(r) * int32_t{percent} / 100);
  }

  // A female tract: the voice's vocal_tract is 1.
  bool female_tract() const { return u.tract.get(r) == 1; }
};
using Con = ConT<ConUses>;

}  // namespace frfr61::consonants
