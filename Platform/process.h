// What the speech module learns about its own process and keeps of it:
// its memory footprint and the folder of its status log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace parlandor::platform {

// The process's resident memory in bytes, from /proc/self/smaps_rollup
// ("Rss:"); -1 when that cannot be read.
int64_t physical_footprint_bytes();
// The same from another file of that format (for tests).
int64_t footprint_from(const std::string& rollupPath);

// The speech module's own state folder, made 0700 on demand:
// $PARLANDOR_EXTENSION_STATE when set (tests), else
// $XDG_STATE_HOME/parlandor-voices-extension (~/.local/state when unset).
// Nothing when it cannot be made.
std::optional<std::string> extension_state_folder();

// An ISO 8601 UTC time of the wall clock, to the second: 2026-12-27T21:45:43Z.
std::string iso8601_now();

}  // namespace parlandor::platform
