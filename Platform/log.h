// The front ends' log: one line per message on stderr, and a capture
// sink for tests.
#pragma once

#include <functional>
#include <string>

namespace parlandor::platform {

void log_error(const std::string& message);

// Replaces the sink (nothing restores stderr); tests capture lines here.
// A null function sends messages to stderr again.
void set_log_sink(std::function<void(const std::string&)> sink);

}  // namespace parlandor::platform
