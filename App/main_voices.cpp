// parlandor-voices: the settings page on the loopback address.
#include <cstdio>
#include <string>
#include <vector>

#include "App/VoicesProgram.h"

int main(int argc, char** argv) {
  // argv[0], the program's own name, is skipped, so the parser sees only the launch arguments.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = parlandor::parseVoicesArguments(args, error);
  if (!options) {
    std::fprintf(stderr, "parlandor-voices: %s\n", error.c_str());
    // Nothing has been started at this point.
    return 2;
  }
  return parlandor::runVoicesProgram(*options);
}
