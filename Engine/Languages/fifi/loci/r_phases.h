// The source phases of the Finnish r and R: short stretches of low voicing
// (the tongue's closures) between stretches of full voicing (openings),
// each a value held over an interval of the segment. The pattern rules
// submit what these functions lay out, in the order laid out; the
// functions are apart from the rules so that the timing of each pattern
// can be checked without a parameter track.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Runtime/rules/rvm_real.h"

namespace fifi::loci {

// What a phase submits, and where: voicing and frication through their
// writers (with the segment's edges as anchors where the phase begins at
// its start or ends at its end), the others on their parameter tracks.
enum class Source : int8_t { AV, AH, AF, A3F, A4F, A5F };

struct Submission {
  Source what;
  int16_t value;
  rvm::Real from, to;
  bool at_start = false;  // the phase begins at the segment's start
  bool at_end = false;    // the phase ends at the segment's end
  bool operator==(const Submission&) const = default;
};

// The segment and the voice as the patterns read them: its start and end
// (ms), its duration, half the voice's tilt (toward zero), and the
// aspiration of the open phases and of R's closures.
struct RSegment {
  rvm::Real start, end, dur;
  int16_t half_tilt = 0;
  int16_t open_ah = 0;    // the voice's aspiration when it is fully breathy, else 0
  int16_t closed_ah = 0;  // R's closures: 20, less half a positive tilt
};

// The segment of an r or R with its voice's tilt (TL_voice), breathiness
// aspiration (AH_voice) and whether the voice is fully breathy.
RSegment r_segment(rvm::Real start, rvm::Real end, rvm::Real dur, int16_t tl_voice, int16_t ah_voice,
                   bool fully_breathy);

// Three phases: before a pause (final), or opening a stretch or a
// syllable (non-final).
std::vector<Submission> three_phase_r(const RSegment& g, bool final);
// Two phases before a consonant: voiced or voiceless next, and whether it
// is the lateral.
std::vector<Submission> final_two_phase_r(const RSegment& g, bool next_voiceless, bool next_lateral);
// Two phases after a consonant, voiced or voiceless.
std::vector<Submission> initial_two_phase_r(const RSegment& g, bool prev_voiceless);
// One to three phases by the r's duration, with the opening's voicing.
std::vector<Submission> intervocalic_r(const RSegment& g, int16_t open_av);
// R's cycles: six above 70 ms, three otherwise.
std::vector<Submission> long_trill(const RSegment& g);

}  // namespace fifi::loci
