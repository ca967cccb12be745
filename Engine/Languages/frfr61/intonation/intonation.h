// The French intonation: the hooks of the shared intonation rules, the
// tone a word's accent value chooses and a phrase's first F0, the peaks of
// high tones and the targets of floating tones, the word and syllable
// state the tone rules read, and where a syllable's targets go and how a
// target becomes a point of the F0 track. One body per rule, written
// against names, so that both French programs bind it; the branches for
// French of France alone test the dialect by name.
#pragma once

#include <cstdint>

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::intonation {

// The codes the intonation variables hold: yes/no, the tone kinds of a
// word's accent value, the kinds of a phrase's type, the positions of a
// word's accent and the places of a word and syllable relative to the
// nucleus. They are the variables' own values, not data of the program.
inline constexpr int16_t kYes = 1, kNo = 0;
inline constexpr int16_t kToneNone = 0, kToneH = 2, kToneL = 3, kToneLsh = 4, kToneLhs = 5, kToneHsl = 6,
                         kToneHls = 7;
inline constexpr int16_t kPhrComma = 1, kPhrParen = 2, kPhrExclamation = 16, kPhrWh = 26, kPhrAlt = 27;
inline constexpr int16_t kBoundH = 2;
inline constexpr int16_t kAccInitial = 0, kAccOther = 1, kAccPenult = 2, kAccFinal = 3;
inline constexpr int16_t kPosBefore = 0, kPosAt = 2, kPosNext = 3, kPosAfter = 4;
// The stress values of consecutive syllables some tests look for, in the
// direction the test scans: a stressed syllable; an unstressed one after a
// stressed one (read leftwards from a word's end); two unstressed ones;
// one unstressed.
inline constexpr int16_t kSyllPatternA[] = {1};
inline constexpr int16_t kSyllPatternB[] = {0, 1};
inline constexpr int16_t kSyllPatternC[] = {0, 0};
inline constexpr int16_t kSyllPatternD[] = {0};

// A real of the intonation's arithmetic (a count of 1/10000) made an
// integer: one unit away from zero, then truncated toward zero.
inline int16_t trunc_real(int64_t tenths_of_milli) {
  const int64_t moved = tenths_of_milli >= 0 ? tenths_of_milli + 1 : tenths_of_milli - 1;
  return static_cast<int16_t>(moved / 10000);
}
// trunc(v x num / den), the product formed exactly in 1/10000.
inline int16_t scaled(int32_t v, int32_t num, int32_t den) {
  return trunc_real(static_cast<int64_t>(v) * num * 10000 / den);
}
// The level of a high tone's peak percentage.
inline int16_t peak_level(int32_t pk) {
  if (pk >= 100) return scaled(pk + 300, 1, 4);
  if (pk >= 75) return scaled(pk + 225, 1, 4);
  return scaled(pk + 200, 1, 4);
}

// The hooks of the shared intonation rules and the tone rules of this
// folder (tones.cpp).
RVM_SHARED_DECL(nucl_high_star_low_tone);
RVM_SHARED_DECL(nucl_low_tone);
RVM_SHARED_DECL(phrase_tone);
RVM_SHARED_DECL(high_star_low_tone);
RVM_SHARED_DECL(high_low_star_tone);
RVM_SHARED_DECL(low_star_high_tone);
RVM_SHARED_DECL(low_high_star_tone);
RVM_SHARED_DECL(position_t_ptrs);
RVM_SHARED_DECL(postnucl_f0);
RVM_SHARED_DECL(fren_nucl_high_star_low_tone);
RVM_SHARED_DECL(fren_nucl_low_tone);
RVM_SHARED_DECL(fren_nucl_low_star_high_tone);
RVM_SHARED_DECL(fren_low_star_high_tone);
RVM_SHARED_DECL(is_french_target_syll);
RVM_SHARED_DECL(get_initial_f0_value);

// The peaks of high tones and the floating tones' targets (peaks.cpp).
RVM_SHARED_DECL(calc_peak);
RVM_SHARED_DECL(adjust_t3_for_prosodic_factors);
RVM_SHARED_DECL(set_floating_tone_targets);

// The phrase, word and syllable state (variables.cpp).
RVM_SHARED_DECL(init_word_inton_vars);
RVM_SHARED_DECL(fren_init_word_inton_vars);
RVM_SHARED_DECL(init_fren_syll_inton_vars);
RVM_SHARED_DECL(is_target_syll);
RVM_SHARED_DECL(discourse_pitch_modifications);

// A target's span and the syllable tests of the tone rules (targets.cpp).
RVM_SHARED_DECL(set_f0_range_ptrs);
RVM_SHARED_DECL(set_t3_position);
RVM_SHARED_DECL(is_fixed_tone_on_this_syllable);
RVM_SHARED_DECL(is_floating_tone_on_this_syllable);
RVM_SHARED_DECL(is_compound_word);

// Where a syllable's targets go and the accent tests around it
// (positions.cpp).
RVM_SHARED_DECL(fren_position_t_ptrs);
RVM_SHARED_DECL(move_t1_begin_prev_syllable);
RVM_SHARED_DECL(move_t1_end_prev_syllable);
RVM_SHARED_DECL(set_t3_pointer);
RVM_SHARED_DECL(is_prev_syll_accented);
RVM_SHARED_DECL(is_foll_syll_accented);
RVM_SHARED_DECL(is_2prev_syll_accented);
namespace canada_form {
RVM_SHARED_DECL(calc_peak);
RVM_SHARED_DECL(move_t1_end_prev_syllable);
RVM_SHARED_DECL(is_floating_tone_on_this_syllable);
}  // namespace canada_form

}  // namespace frfr61::intonation
