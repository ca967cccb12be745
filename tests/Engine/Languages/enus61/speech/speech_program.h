// "tsts": the speech stage's rule bodies bound to the US English program's
// own streams, globals and speech data, with the rules they call that are
// not under test as todo rows or a recording stand-in, so that a test can
// build a phone chart and run one rule of the stage on it.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace tsts {

extern rvm_lang lang;
const rvm::Manifest& manifest();
// Binds the program once, outside the registry; true when it is bound.
bool bind_program();
// The row of a rule name.
int rule(const char* name);

// A segment duration the stand-in of insert_dur was asked for.
struct Segment {
  int32_t ms_raw;  // a real
  uint32_t from, to;
  int16_t kind;
};
extern std::vector<Segment> segments;

// A call of a stand-in of the rules around the stage (the acoustic and
// synthesis rules, the text index, the parameter tracks): its name and its
// arguments' words (a pointer's mark, a real's raw word, a number).
struct Call {
  const char* rule;
  std::vector<int32_t> args;
};
extern std::vector<Call> calls;

}  // namespace tsts
