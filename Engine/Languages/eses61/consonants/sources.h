// The source of an obstruent as a plan of writes on the parameter tracks,
// in the order they are made: what do_non_son_amps computes from the
// segment's targets before it writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/rules/rvm_real.h"

namespace eses61::consonants {

// The segment's source targets: the frication sets (A1F .. A5F, AB, then
// AF) of the body, the burst and the stretches next to the segment, and
// the rest of the source, at the segment's defaults (no frication next to
// the segment: edge_flag and the edge AF -1).
struct ObstruentSource {
  int16_t body[7]{}, burst[7]{}, edge[7]{0, 0, 0, 0, 0, 0, -1};
  int16_t edge_flag = -1;
  int16_t AV = 0, AH = 0, TL = 0, OQ = -1, OQ_default = 0, DI = -1, diplo = 0;
  bool voicing_done = false, AH_done = false, fric_done = false, TL_done = false;
  bool aspirated = false;  // the phone's transition is asp
  int32_t duration = 0;    // the phone's duration field (ms): the burst's length
  rvm::Real prev_end, start, end, seg_dur, voicing_end;
};

struct SourceWrite {
  enum Kind { frication, voicing, partial_voicing, AH, TL, OQ, DI, shaped_burst } kind;
  // The marks a frication or voicing write passes: the gap before the
  // segment to its start, the segment's own start and end, the burst
  // to the segment's end, the segment's end to the next phone's end.
  enum Marks { before, body, burst, after } marks = body;
  rvm::Real from, to;
  int16_t values[7]{};  // one value, or a frication set
};

struct SourcePlan {
  std::vector<SourceWrite> writes;
  bool burst = false;  // the burst stands (one without its length is dropped)
};

SourcePlan plan_obstruent_source(const ObstruentSource& s);

// The plan as text, one write after another, for traces and tests.
std::string show(const SourcePlan& p);

}  // namespace eses61::consonants
