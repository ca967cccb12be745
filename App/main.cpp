// parlandor-voices, the settings page. For now it is the launch arguments'
// part of it: the self test and the two sound-setting actions.
//
//   parlandor-voices -pvSelfTest [-pvDictSelfTest | -pvDictCopiesSelfTest |
//                    -pvRate816SelfTest | -pvToneSelfTest | -pvRateSelfTest | -pvCompareSelfTest]
//   parlandor-voices -pvResetSound
//   parlandor-voices -pvSetRate HZ
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "App/SelfTest.h"
#include "Shared/VoiceSettingsStore.h"

int main(int argc, char** argv) {
  using namespace parlandor;
  std::vector<std::string> args(argv + 1, argv + argc);
  SelfTest::setArguments(args);
  // The first appearance of the page: the sound actions alone, else the
  // page's start-up work, then the self test.
  if (SelfTest::handleSetRateArgument()) {
    pause();  // the action ends the process
    return 0;
  }
  VoiceSettingsStore::shared().defaults().remove("output.sampleRate");
  if (std::find(args.begin(), args.end(), "-pvSelfTest") != args.end()) {
    SelfTest::run();
    for (;;) pause();  // the self test ends the process
  }
  std::fprintf(stderr,
               "parlandor-voices: the settings page is not built yet; its launch arguments are\n"
               "  -pvSelfTest [-pvDictSelfTest|-pvDictCopiesSelfTest|-pvRate816SelfTest|-pvToneSelfTest|"
               "-pvRateSelfTest|-pvCompareSelfTest], -pvResetSound, -pvSetRate HZ\n");
  return 2;
}
