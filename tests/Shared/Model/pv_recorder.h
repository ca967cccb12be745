// A stand-in for the engine's pv_* functions that the shared model calls:
// each call is recorded as one line of text, in order.
#pragma once

#include <string>
#include <vector>

namespace pvtest {
std::vector<std::string>& recorded();
// What the stand-in says of the engine build.
struct FakeEngine {
  int32_t present = 1;
  int32_t toneAvailable = 1;
  int32_t pauseModeAvailable = 1;
};
FakeEngine& fakeEngine();
}
