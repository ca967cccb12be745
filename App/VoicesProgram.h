// The settings program: its launch arguments, the one instance per
// container, the page's server and the screen's start-up.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace parlandor {

struct VoicesOptions {
  int port = 0;
  bool open = false;
  std::vector<std::string> arguments;  // all of them, for the self test
};

// The options of a command line; nothing, with a message, when they are wrong.
std::optional<VoicesOptions> parseVoicesArguments(const std::vector<std::string>& args, std::string& error);

// The self test's launch arguments that act alone ("-pvSetRate", "-pvResetSound").
bool handleSetRateArgument(const std::vector<std::string>& arguments);
// The launch-argument self test.
void runSelfTest();

// Runs the program until SIGINT or SIGTERM; the exit status.
int runVoicesProgram(const VoicesOptions& options);

}  // namespace parlandor
