// The self test: its measurements and sound-setting operations in-process,
// then parlandor-voices run with its launch arguments in a private
// container and its report read line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "App/SelfTest.h"
#include "Shared/VoiceCatalog.h"
#include "Shared/VoiceSettingsStore.h"
#include "tests/App/community_sets.h"
#include "tests/temp_container.h"

namespace st = parlandor::SelfTest;

namespace {

pvtest::TempContainer& container() {
  static pvtest::TempContainer c;
  return c;
}

struct Launch {
  int exit = -1;
  std::vector<std::string> lines;  // stdout
  std::string report;              // the report file
  bool address = false;            // the page's address was printed
  std::string errors;              // what the program wrote on stderr, to show with a failure
};

// parlandor-voices with the arguments, in the test's container, speaking
// through the module given (none: the one the program finds itself).
Launch launch(const std::string& arguments, const std::string& module = PV_SD_MODULE) {
  container();
  if (module.empty())
    unsetenv("PARLANDOR_SD_MODULE");
  else
    setenv("PARLANDOR_SD_MODULE", module.c_str(), 1);
  Launch r;
  const std::string log = container().root() + "/app.log";
  std::string command = std::string(PV_APP) + " " + arguments + " 2>" + log;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  char buf[8192];
  std::string out;
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int status = pclose(p);
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
  r.errors = "parlandor-voices " + arguments + " (exit " + std::to_string(r.exit) + ") wrote on stderr:\n" +
             pvtest::TempContainer::read(log);
  std::istringstream in(out);
  // The report's lines; the page's own address line is not part of it.
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("Parlandor Voices: http", 0) != 0)
      r.lines.push_back(l);
    else
      r.address = true;
  }
  r.report = pvtest::TempContainer::read(st::documentsFolder() + "/selftest-report.txt");
  // However the program ended (its self test's end, a sound argument's),
  // the address with its token is not left for a later launch to find.
  EXPECT_FALSE(std::filesystem::exists(container().group() + "/Library/settings-page.address")) << arguments;
  return r;
}

std::vector<std::string> matching(const Launch& r, const std::string& pattern) {
  std::vector<std::string> out;
  const std::regex re(pattern);
  for (const auto& l : r.lines)
    if (std::regex_search(l, re)) out.push_back(l);
  return out;
}

// The measurement line of each case, by name: its key=value items.
std::map<std::string, std::map<std::string, std::string>> caseLines(const Launch& r) {
  std::map<std::string, std::map<std::string, std::string>> out;
  for (const auto& l : matching(r, "^PVSELFTEST case=\\S+ end=")) {
    std::istringstream in(l.substr(11));
    std::map<std::string, std::string> kv;
    for (std::string item; in >> item;) {
      const size_t eq = item.find('=');
      if (eq != std::string::npos) kv[item.substr(0, eq)] = item.substr(eq + 1);
    }
    out[kv["case"]] = kv;
  }
  return out;
}

}  // namespace

TEST(SelfTestMeasures, ZeroCrossingsAndRateOfAFormat) {
  struct Case {
    std::vector<int16_t> samples;
    double rate, hz;
  } cases[] = {
      {{100, -100, 100, -100, 100}, 5, 2},
      {{100, 0, 0, -100}, 5, 0},
      {{100, 0, -100, 0, 100}, 3, 1},
      {{}, 11025, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(st::zeroCrossingHz(c.samples, c.rate), c.hz);
  struct Rate {
    const char* description;
    int64_t rate;
  } rates[] = {{"rate=22050 ch=1 fmt=3 interleaved=false", 22050}, {"-", 11025}, {"rate=", 11025},
               {"rate=22k ch=1", 11025}, {"rate=48000", 48000}};
  for (const auto& r : rates) EXPECT_EQ(st::rateOfDescription(r.description), r.rate) << r.description;
}

TEST(SelfTestSound, SummaryResetAndRate) {
  container();
  auto& store = parlandor::VoiceSettingsStore::shared();
  st::resetSound();
  EXPECT_EQ(st::soundSummary(), "rate=11025 equalizer=off treble=0 mellow=false pauses=never voPauses=normal");
  store.defaults().set("tone.trebleDB", 40);
  EXPECT_NE(st::soundSummary().find(" treble=12 "), std::string::npos);
  store.defaults().set("tone.trebleDB", -40);
  EXPECT_NE(st::soundSummary().find(" treble=-12 "), std::string::npos);
  st::setRate(22050, false);
  EXPECT_EQ(store.sampleRate(), 22050);
  st::setRate(11025, false);
  EXPECT_FALSE(store.defaults().integer("output.rateHz"));
  st::setTone("custom", 12, true);
  st::resetSound();
  EXPECT_EQ(st::soundSummary(), "rate=11025 equalizer=off treble=0 mellow=false pauses=never voPauses=normal");
}

TEST(SelfTestCases, ListsTheArgumentsChoose) {
  st::setArguments({"-pvSelfTest"});
  EXPECT_EQ(st::casesForArguments().size(), 11u);
  st::setArguments({"-pvSelfTest", "-pvCompareSelfTest", "-pvRateSelfTest"});
  EXPECT_EQ(st::casesForArguments().front().name, "rate_11k_first");
  st::setArguments({"-pvCompareSelfTest", "-pvSelfTest"});
  const auto cmp = st::casesForArguments();
  ASSERT_EQ(cmp.size(), 15u);
  EXPECT_EQ(cmp.front().name, "cmp_11025_fox");
  EXPECT_EQ(cmp.back().name, "cmp_48000_prose");
  for (size_t i = 0; i < cmp.size(); ++i) {
    EXPECT_EQ(static_cast<bool>(cmp[i].before), i % 5 == 0) << i;
    EXPECT_EQ(cmp[i].settle, i % 5 == 0 ? 2.0 : 0.0) << i;
    EXPECT_EQ(static_cast<bool>(cmp[i].after), i == 14) << i;
  }
  st::setArguments({"-pvToneSelfTest", "-pvRate816SelfTest", "-pvSelfTest"});
  EXPECT_EQ(st::casesForArguments().size(), 3u);
  st::setArguments({"-pvToneSelfTest", "-pvSelfTest"});
  const auto tone = st::casesForArguments();
  ASSERT_EQ(tone.size(), 5u);
  EXPECT_FALSE(tone[2].newSynth);
}

TEST(SelfTestRun, BaseCasesThroughTheModule) {
  const Launch r = launch("-pvSelfTest");
  SCOPED_TRACE(r.errors);
  EXPECT_EQ(r.exit, 0);
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines.front().rfind("PVSELFTEST start engine=", 0), 0u);
  std::string all;
  for (const auto& l : r.lines) all += l + "\n";
  EXPECT_EQ(r.report, all);  // the report holds this run's lines only
  const auto engine = matching(r, "^PVSELFTEST engine tovin settings\\[.*speed=50 .*\\] open=.* identical=yes  memMB");
  EXPECT_EQ(engine.size(), 1u);
  EXPECT_EQ(matching(r, "^PVSELFTEST preset ").size(), 8u);
  // The module lists the voices of the languages the engine speaks, and
  // one voice of another module stands beside them.
  const size_t ours = 8 * static_cast<size_t>(std::count_if(
      parlandor::PARLANDOR_LANGUAGES().begin(), parlandor::PARLANDOR_LANGUAGES().end(),
      [](const parlandor::ParlandorLanguage& l) { return parlandor::VoiceCatalog::speaks(l); }));
  EXPECT_EQ(matching(r, "^PVSELFTEST voices attempt=1 total=" + std::to_string(ours + 1) + " ours=" +
                            std::to_string(ours) + "$")
                .size(),
            1u);
  EXPECT_EQ(matching(r, "^PVSELFTEST voice id=").size(), ours);
  EXPECT_EQ(matching(r, "^PVSELFTEST other-voice-with-same-name id=\\S+ name=\"Tovin\" language=en-US$").size(), 1u);
  EXPECT_TRUE(matching(r, "FAIL|TIMEOUT").empty());
  auto cases = caseLines(r);
  EXPECT_EQ(cases.size(), 11u);
  st::setArguments({"-pvSelfTest"});
  for (const auto& c : st::casesForArguments()) {
    ASSERT_EQ(cases.count(c.name), 1u) << c.name;
    EXPECT_EQ(cases[c.name]["end"], "emptyBuffer") << c.name;
    EXPECT_GT(std::stol(cases[c.name]["frames"]), 5000) << c.name;
    EXPECT_EQ(cases[c.name]["rate"], "11025") << c.name;
    EXPECT_TRUE(std::filesystem::exists(st::documentsFolder() + "/selftest-" + c.name + ".wav")) << c.name;
  }
  // Rates as set: the slow case is slow, the ones after it are not. On a
  // slow machine the provider fills a block it waits for in vain with
  // silence (the first case, which binds the engine, most of all), so the
  // cases at the normal rate agree to within a few silent blocks.
  const long normal = std::stol(cases["tovin_default"]["frames"]);
  EXPECT_GT(std::stol(cases["tovin_slow"]["frames"]), normal * 13 / 10);
  for (const char* name : {"tovin_after_slow", "tovin_after_wait"})
    EXPECT_NEAR(std::stol(cases[name]["frames"]), normal, normal / 4) << name;
  EXPECT_EQ(matching(r, "^PVSELFTEST set orvan settings: .*pitch=30 ").size(), 1u);
  EXPECT_EQ(matching(r, "^PVSELFTEST dictionary restored to false$").size(), 1u);
  EXPECT_EQ(r.lines.back(), "PVSELFTEST done cases=11");
  EXPECT_TRUE(std::filesystem::exists(st::documentsFolder() + "/selftest-inproc-tovin.wav"));
}

// Through the module the program finds without being told, as a user's
// launch has it.
TEST(SelfTestRun, SampleRatesReachTheModule) {
  const Launch r = launch("-pvSelfTest -pvRateSelfTest", "");
  SCOPED_TRACE(r.errors);
  EXPECT_EQ(r.exit, 0);
  auto cases = caseLines(r);
  const std::pair<const char*, const char*> want[] = {{"rate_11k_first", "11025"},
                                                      {"rate_22k_new_synth", "22050"},
                                                      {"rate_48k_new_synth", "48000"},
                                                      {"rate_16k_same_synth", "16000"},
                                                      {"rate_back_11k_new_synth", "11025"}};
  for (const auto& [name, rate] : want) EXPECT_EQ(cases[name]["rate"], rate) << name;
  EXPECT_EQ(matching(r, "^PVSELFTEST rate setting now 11025 updateSpeechVoices=true$").size(), 2u);
  EXPECT_EQ(r.lines.back(), "PVSELFTEST done cases=5");
}

TEST(SelfTestRun, ToneRate816AndComparisonLists) {
  struct List {
    std::string argument;
    std::vector<std::pair<std::string, std::string>> rates;  // case, rate of its audio
    std::string lastSetting;
  } lists[] = {
      {"-pvToneSelfTest",
       {{"tone_flat_22k", "22050"}, {"tone_treble12_22k_same_synth", "22050"},
        {"tone_back_defaults_11k_new_synth", "11025"}},
       "PVSELFTEST defaults restored: rate=11025 equalizer=off treble=0 mellow=false pauses=never voPauses=normal"},
      {"-pvRate816SelfTest",
       {{"r816_8k_new_synth", "8000"}, {"r816_16k_new_synth", "16000"}, {"r816_8k_again_new_synth", "8000"}},
       "PVSELFTEST his rate restored: rate=22050 equalizer=off treble=0 mellow=false pauses=never voPauses=normal"},
      {"-pvCompareSelfTest",
       {{"cmp_11025_fox", "11025"}, {"cmp_22050_prose", "22050"}, {"cmp_48000_iphone", "48000"}},
       "PVSELFTEST rate setting now 11025 updateSpeechVoices=true"},
  };
  container();
  for (const auto& list : lists) {
    // The user's own rate, which the 8/16 kHz list puts back.
    parlandor::VoiceSettingsStore::shared().setSampleRate(22050);
    const Launch r = launch("-pvSelfTest " + list.argument);
    SCOPED_TRACE(r.errors);
    EXPECT_EQ(r.exit, 0) << list.argument;
    EXPECT_TRUE(matching(r, "FAIL|TIMEOUT").empty()) << list.argument;
    auto cases = caseLines(r);
    st::setArguments({"-pvSelfTest", list.argument});
    EXPECT_EQ(cases.size(), st::casesForArguments().size()) << list.argument;
    for (const auto& [name, rate] : list.rates) EXPECT_EQ(cases[name]["rate"], rate) << name;
    ASSERT_GE(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[r.lines.size() - 2], list.lastSetting) << list.argument;
    EXPECT_EQ(r.lines.back(), "PVSELFTEST done cases=" + std::to_string(cases.size()));
  }
}

// A module that lists no voice of ours, or never ends a message: the pass
// still runs every case to its end, each failure on a line of its own.
TEST(SelfTestRun, MissingVoicesAndAHungMessageEndTheirCasesAndThePassGoesOn) {
  container();
  parlandor::VoiceSettingsStore::shared().setSampleRate(22050);
  const Launch none = launch("-pvSelfTest -pvRate816SelfTest", container().root() + "/no-such-module");
  SCOPED_TRACE(none.errors);
  EXPECT_EQ(none.exit, 0);
  // Five looks 2 s apart, then every case fails before speaking: no
  // measurement line, and its after-work still puts the rate back.
  for (int attempt = 1; attempt <= 5; ++attempt)
    EXPECT_EQ(matching(none, "^PVSELFTEST voices attempt=" + std::to_string(attempt) + " total=1 ours=0$").size(), 1u)
        << attempt;
  EXPECT_TRUE(matching(none, "^PVSELFTEST voices attempt=6").empty());
  st::setArguments({"-pvSelfTest", "-pvRate816SelfTest"});
  for (const auto& c : st::casesForArguments())
    EXPECT_EQ(matching(none, "^PVSELFTEST case=" + c.name + " FAIL voice not found$").size(), 1u) << c.name;
  EXPECT_TRUE(caseLines(none).empty());
  EXPECT_TRUE(matching(none, "^PVSELFTEST start case=").empty());
  ASSERT_GE(none.lines.size(), 2u);
  EXPECT_EQ(none.lines[none.lines.size() - 2],
            "PVSELFTEST his rate restored: rate=22050 equalizer=off treble=0 mellow=false pauses=never voPauses=normal");
  EXPECT_EQ(none.lines.back(), "PVSELFTEST done cases=3");

  // The first message never ends: 20 s on, the case is stopped and ends
  // with what came (nothing); the next cases end at once without a sound.
  const std::string state = container().root() + "/standin-spoke";
  std::filesystem::remove(state);
  setenv("PV_STANDIN_STATE", state.c_str(), 1);
  const Launch hung = launch("-pvSelfTest -pvRate816SelfTest", PV_STANDIN_MODULE);
  unsetenv("PV_STANDIN_STATE");
  SCOPED_TRACE(hung.errors);
  EXPECT_EQ(hung.exit, 0);
  EXPECT_EQ(matching(hung, "^PVSELFTEST case=r816_8k_new_synth TIMEOUT after 20 s, buffers=0 frames=0$").size(), 1u);
  EXPECT_EQ(matching(hung, "TIMEOUT").size(), 1u);
  auto cases = caseLines(hung);
  ASSERT_EQ(cases.size(), 3u);
  EXPECT_EQ(cases["r816_8k_new_synth"]["end"], "timeout");
  EXPECT_NEAR(std::stod(cases["r816_8k_new_synth"]["elapsed"]), 20.0, 1.0);
  for (const char* name : {"r816_16k_new_synth", "r816_8k_again_new_synth"}) {
    EXPECT_EQ(cases[name]["end"], "emptyBuffer") << name;
    EXPECT_EQ(cases[name]["frames"], "0") << name;
  }
  // No sound, no format: the measurement takes 11025 Hz.
  EXPECT_EQ(matching(hung, "^PVSELFTEST case=r816_16k_new_synth end=emptyBuffer buffers=0 frames=0 - duration=0.000s "
                           "zcHz=0 peak=0 ")
                .size(),
            1u);
  EXPECT_EQ(hung.lines.back(), "PVSELFTEST done cases=3");
}

TEST(SelfTestRun, SoundArgumentsActAlone) {
  struct Case {
    std::string arguments;
    int exit;
    std::vector<std::string> lines;
  } cases[] = {
      {"-pvSetRate 22050", 0, {"PVSELFTEST set rate: was 11025, now 22050"}},
      {"-pvSetRate 12345", 0, {"PVSELFTEST set rate: was 22050, now 11025"}},
      {"-pvSelfTest -pvResetSound -pvSetRate 8000", 0,
       {"PVSELFTEST reset sound: was rate=11025 equalizer=off treble=0 mellow=false pauses=never voPauses=normal, "
        "now rate=11025 equalizer=off treble=0 mellow=false pauses=never voPauses=normal"}},
  };
  // "-pvSetRate" without a number acts not at all: the program goes on to
  // serve the settings page, as without it (the page's start-up tests).
  // They serve no page: no address is printed (nor left behind, as launch
  // checks for every run).
  container();
  // The rate the first case changes, whatever an earlier case left.
  parlandor::VoiceSettingsStore::shared().setSampleRate(11025);
  for (const auto& c : cases) {
    const Launch r = launch(c.arguments);
    SCOPED_TRACE(r.errors);
    EXPECT_EQ(r.exit, c.exit) << c.arguments;
    EXPECT_EQ(r.lines, c.lines) << c.arguments;
    EXPECT_FALSE(r.address) << c.arguments;
  }
}

// Arguments the program does not take end it before anything starts,
// with the reason and status 2.
TEST(SelfTestRun, BadArgumentsAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"--port", "--port needs a port number."},
      {"--port 65536", "--port needs a port number from 0 to 65535, not \"65536\"."},
      {"--port -1", "--port needs a port number from 0 to 65535, not \"-1\"."},
      {"--port 80x", "--port needs a port number from 0 to 65535, not \"80x\"."},
      {"--open --bogus", "Unknown option --bogus (known: --port N, --open)."},
  };
  for (const auto& [arguments, why] : cases) {
    const Launch r = launch(arguments);
    EXPECT_EQ(r.exit, 2) << arguments;
    EXPECT_TRUE(r.lines.empty() && !r.address) << arguments;
    EXPECT_NE(r.errors.find(std::string("parlandor-voices: ") + why + "\n"), std::string::npos) << r.errors;
  }
}

// The dictionary passes against the loopback double of the code-hosting
// service (its address reaches the program through the environment).
TEST(SelfTestRun, DictionaryCopiesPass) {
  container();
  pvtest::ServiceDouble service;
  serve(service, pvtest::defaultSet());
  serve(service, {"Tarnwick07/AltQorTTSDictionaries", "", "2023-01-02T03:04:05Z", {{"ENUmain.dic", "a\tb\n"}}});
  // The copies pass wins over the other pass arguments.
  const Launch r = launch("-pvSelfTest -pvDictCopiesSelfTest -pvDictSelfTest -pvToneSelfTest");
  SCOPED_TRACE(r.errors);
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(matching(r, "^PVSELFTEST copies start enabled=false choice=larkspire ").size(), 1u);
  EXPECT_EQ(matching(r, "^PVSELFTEST copies ok ").size(), 8u);
  EXPECT_TRUE(matching(r, "FAIL").empty());
  EXPECT_EQ(matching(r, "^PVSELFTEST copies result ok=8 failed=0$").size(), 1u);
  EXPECT_EQ(matching(r, "^PVSELFTEST copies restored enabled=false choice=larkspire ").size(), 1u);
  EXPECT_TRUE(matching(r, "^PVSELFTEST (start case|voices)").empty());
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines.back(), "PVSELFTEST done cases=0");
}

TEST(SelfTestRun, DictionaryUpdateAndInProcessPass) {
  container();
  pvtest::ServiceDouble service;
  // A release of its own, so that it is downloaded whatever ran before.
  auto set = pvtest::defaultSet("v2.2");
  set.files["dicts/ENUmain.dic"] += "iPhone\tEYE-bawl\n";
  serve(service, set);
  const Launch r = launch("-pvSelfTest -pvDictSelfTest");
  SCOPED_TRACE(r.errors);
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(matching(r, "^PVSELFTEST dictionary update: .* installed=v2\\.2 counts=\\[").size(), 1u);
  const auto inproc = matching(r, "^PVSELFTEST dictionary inproc configured=yes .* differ=yes ");
  EXPECT_EQ(inproc.size(), 1u) << testing::PrintToString(matching(r, "dictionary"));
  EXPECT_FALSE(parlandor::VoiceSettingsStore::shared().defaults().boolean("dict.enabled").value_or(false));
  ASSERT_FALSE(r.lines.empty());
  EXPECT_EQ(r.lines.back(), "PVSELFTEST done cases=11");
}
