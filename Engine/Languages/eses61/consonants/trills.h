// The phases of the trill and the tap: the intervals of the segment on
// which each writes one voicing and one aspiration value (and, fricated,
// its frication), in the order they are written.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace eses61::consonants {

struct Phase {
  rvm::Real from, to;
  int16_t AV, AH;
  // A fricated phase's AF, A3F and A4F (kNoValue: not written).
  bool fricated = false;
  int16_t AF = rvm::kNoValue, A3F = rvm::kNoValue, A4F = rvm::kNoValue;
};

// The aspiration of a closure in a voice of that tilt.
int16_t closure_aspiration(int16_t voice_TL);

// The trill over [s, e] (its duration d): three closures or two; voice is
// the voice's aspiration, closure the closure's.
std::vector<Phase> trill_phases(rvm::Real s, rvm::Real e, rvm::Real d, bool three, int16_t voice, int16_t closure);

// The tap's contexts, in the order they are tried: after a voiceless
// obstruent other than p, t, k; after another obstruent; before a
// voiceless consonant other than j; before another consonant; before the
// pause; anywhere else.
enum class TapContext { after_fricative, after_obstruent, before_voiceless, before_voiced, before_pause, between };

// The tap over [s, e] in its context; x is half the voice's tilt.
std::vector<Phase> tap_phases(TapContext c, rvm::Real s, rvm::Real e, rvm::Real d, int16_t x, int16_t voice);

}  // namespace eses61::consonants
