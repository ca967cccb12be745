// The settings page's self test: launch arguments start a scripted check of
// the whole voice stack, reported as "PVSELFTEST " lines on stdout and in
// selftest-report.txt of the page's documents folder. The platform pass
// speaks its cases through the platform synthesizer (the module process);
// the engine pass speaks in-process.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace parlandor::SelfTest {

struct Case {
  std::string name;
  std::string voiceSlug;
  std::optional<float> rate;
  std::optional<float> pitch;
  std::string text;
  bool ssml = false;
  std::function<void()> before;
  std::function<void()> after;
  double delayBefore = 0;
  bool newSynth = false;
  double settle = 0;
};

// The process's launch arguments (argv[1...]), set by main.
void setArguments(std::vector<std::string> arguments);
// "-pvResetSound" or "-pvSetRate N": acts, reports, ends the process after
// 0.5 s, and returns true; false and nothing changed otherwise.
bool handleSetRateArgument();
// Starts the self test on the main loop; the process ends when it is done.
void run();
// What the program must still do when the self test ends the process: the
// end skips every destructor and the program's own stop, so a file the
// program leaves for others (the page's address, with its token) would
// outlive it. Runs on the main loop just before the end.
void setBeforeEnd(std::function<void()> tidy);
void report(const std::string& line);

// The documents folder ($XDG_DATA_HOME/parlandor-voices/Documents).
std::string documentsFolder();
// The case list the launch arguments choose.
std::vector<Case> casesForArguments();
std::string soundSummary();
void resetSound();
void setTone(const std::string& tone, int32_t treble, bool mellow);
void setRate(int32_t hz, bool update);
double zeroCrossingHz(const std::vector<int16_t>& samples, double rate);
// The integer after "rate=" of a buffer format's description; 11025 when
// there is none.
int64_t rateOfDescription(const std::string& description);

}  // namespace parlandor::SelfTest
