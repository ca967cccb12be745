// A stand-in for the engine's pv_* functions that the shared model calls:
// each call is recorded as one line of text, in order.
#pragma once

#include <string>
#include <vector>

namespace pvtest {
std::vector<std::string>& recorded();
}
