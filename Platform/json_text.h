// JSON text from files and the network, read without exceptions and with
// a limit on its nesting.
#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace parlandor::platform {

// Deeper than any setting, information file or answer the front ends
// read: a value nested past it is damage. Kept, it would cost memory for
// each level and, written out again, a frame of stack per level (100,000
// levels crashed the settings application at every start).
inline constexpr size_t kJsonMostDepth = 64;

// Whether the text nests arrays and objects at most `most` deep (strings
// are passed over). One pass, no recursion.
bool json_nesting_within(const std::string& text, size_t most = kJsonMostDepth);

// The JSON value of the text; a discarded value when it is not JSON or
// nests deeper than `most`.
nlohmann::json parse_json(const std::string& text, size_t most = kJsonMostDepth);

}  // namespace parlandor::platform
