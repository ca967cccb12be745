// The audio of every program that speaks, byte for byte: each program's
// sentences, with a few presets at a few rates, against the hashes recorded
// in its folder's data/identity-hashes.txt. Programs bind one another's
// bodies, so a change to a shared body must leave every program's sound as
// it was; a change that is meant to alter the sound records the programs it
// alters again, in a commit of its own that says why (PROGRAM is the row's
// program, enus61 for US English):
//
//   PV_IDENTITY_RECORD=/tmp/ids ctest -R 'languages_identity_tests.*/PROGRAM_'
//   (echo '# preset rate sentence samples fnv1a64'; cat /tmp/ids/PROGRAM-*.txt)
//     > tests/Engine/Languages/PROGRAM/data/identity-hashes.txt
//
// A program adds its row to the table when it first speaks: a program the
// engine's language table speaks with and the table lacks fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Runtime/program/rvm_lang.h"
#include "Shared/Bridge/pv_bridge.h"

namespace {

// One program's guard. Its sentences are the lines of files in its
// folder's data/, in order; a sentence's number is its place in them.
// Sentences reach what the program reads in its own way (numbers, money,
// dates and times, abbreviations, questions, commas); the presets are a
// man's, a woman's and a child's voice; the rates the renderer's own and
// rates it converts to.
struct Guard {
  const char* program;
  int32_t dialect;
  std::vector<const char*> sentences;
  std::vector<int> presets, rates;
};

const std::vector<Guard>& guards() {
  static const std::vector<Guard> table = {
      // The ten Harvard sentences of list 1 and thirty of other shapes.
      {"enus61", 0x10000, {"harvard-list-1.txt", "identity-sentences.txt"}, {1, 2, 3}, {11025, 22050, 48000}},
      {"engb61", 0x10001, {"identity-sentences.txt"}, {1, 2, 3}, {11025, 22050}},
      {"eses61", 0x20000, {"identity-sentences.txt"}, {1, 2, 3}, {11025, 22050}},
      {"esmx61", 0x20001, {"identity-sentences.txt"}, {1, 2, 3}, {11025, 22050}},
      // Greek through its text front and the Castilian program.
      {"elgr61", 0x120000, {"identity-sentences.txt"}, {1, 2, 3}, {11025, 22050}},
      {"dede61", 0x40000, {"identity-sentences.txt"}, {1, 2, 3}, {11025, 22050}},
      {"frfr61", 0x30000, {"identity-sentences.txt"}, {1, 2, 3}, {11025, 22050}},
      // Preset 1 is French of France's own: a man's voice is preset 4.
      {"frca61", 0x30001, {"identity-sentences.txt"}, {4, 2, 3}, {11025, 22050}},
      {"itit61", 0x50000, {"identity-sentences.txt"}, {1, 2, 3}, {11025, 22050}},
      {"ptbr", 0x70000, {"identity-sentences.txt"}, {1, 2, 3}, {11025, 22050}},
      {"fifi", 0x90000, {"identity-sentences.txt"}, {1, 2, 3}, {11025, 22050}},
  };
  return table;
}

std::string data_file(const Guard& g, const char* name) {
  return std::string(PV_LANGUAGE_TESTS) + "/" + g.program + "/data/" + name;
}

std::vector<std::string> read_lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> sentences(const Guard& g) {
  std::vector<std::string> all;
  for (const char* file : g.sentences)
    for (std::string& s : read_lines(data_file(g, file))) all.push_back(s);
  return all;
}

// Whether the engine speaks the row's dialect with the row's program in
// this build.
bool speaks(const Guard& g) {
  const char* name = pv_lang_program(g.dialect);
  return name != nullptr && std::strcmp(name, g.program) == 0;
}

struct Heard {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a 64 over the samples' bytes
  uint64_t samples = 0;
};

int32_t hash_block(const int16_t* samples, int32_t count, void* user) {
  auto* heard = static_cast<Heard*>(user);
  for (int32_t i = 0; i < count; ++i) {
    const uint16_t s = static_cast<uint16_t>(samples[i]);
    for (uint8_t byte : {static_cast<uint8_t>(s & 0xFF), static_cast<uint8_t>(s >> 8)}) {
      heard->hash ^= byte;
      heard->hash *= 1099511628211ull;
    }
  }
  heard->samples += static_cast<uint64_t>(count);
  return 0;
}

// The recorded "samples hash" of each sentence at one preset and rate.
std::map<int, std::string> expected(const Guard& g, int preset, int rate) {
  std::map<int, std::string> out;
  for (const std::string& line : read_lines(data_file(g, "identity-hashes.txt"))) {
    if (line[0] == '#') continue;
    std::istringstream in(line);
    int p = 0, r = 0, sentence = 0;
    std::string rest, hash;
    in >> p >> r >> sentence >> rest >> hash;
    if (p == preset && r == rate) out[sentence] = rest + " " + hash;
  }
  return out;
}

std::string format(const Heard& h) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%llu %016llx", static_cast<unsigned long long>(h.samples),
                static_cast<unsigned long long>(h.hash));
  return buf;
}

using Case = std::tuple<size_t, int, int>;  // row of the table, preset, rate

std::vector<Case> cases() {
  std::vector<Case> out;
  for (size_t row = 0; row < guards().size(); ++row)
    for (int preset : guards()[row].presets)
      for (int rate : guards()[row].rates) out.emplace_back(row, preset, rate);
  return out;
}

class Identity : public ::testing::TestWithParam<Case> {};

// One voice speaks every sentence in order, as a reader of a document
// would have it: what one utterance leaves behind is part of what is kept.
TEST_P(Identity, EverySentenceSoundsAsRecorded) {
  const auto [row, preset, rate] = GetParam();
  const Guard& g = guards()[row];
  if (!speaks(g)) GTEST_SKIP() << g.program << " is not part of this build";
  const std::vector<std::string> texts = sentences(g);
  ASSERT_FALSE(texts.empty()) << g.program << ": no sentences";
  const std::map<int, std::string> want = expected(g, preset, rate);
  const char* record = std::getenv("PV_IDENTITY_RECORD");
  // A sentence lost from its file, or a hash left of one, is a guard that
  // no longer guards what it says.
  if (record == nullptr) {
    ASSERT_EQ(want.size(), texts.size()) << g.program << ": sentences and hashes differ in number";
  }

  pv_voice* voice = pv_voice_open_lang(preset, g.dialect);
  ASSERT_NE(voice, nullptr);
  pv_request request{};
  ASSERT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
  request.prosody = {1.0, 0, 1, 1};
  request.sample_rate = rate;

  std::ostringstream recorded;
  for (size_t i = 0; i < texts.size(); ++i) {
    Heard heard;
    ASSERT_EQ(pv_voice_speak(voice, texts[i].c_str(), &request, hash_block, &heard), 0) << texts[i];
    EXPECT_GT(heard.samples, 0u) << texts[i];
    const std::string got = format(heard);
    recorded << preset << ' ' << rate << ' ' << i << ' ' << got << '\n';
    if (record != nullptr) continue;
    const auto it = want.find(static_cast<int>(i));
    ASSERT_NE(it, want.end()) << "no hash recorded for sentence " << i;
    EXPECT_EQ(got, it->second) << g.program << " sentence " << i << " (" << texts[i] << ") sounds different";
  }
  pv_voice_close(voice);

  if (record != nullptr) {
    std::filesystem::create_directories(record);
    std::ofstream out(std::string(record) + "/" + g.program + "-" + std::to_string(preset) + "-" +
                      std::to_string(rate) + ".txt");
    out << recorded.str();
  }
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  const auto [row, preset, rate] = info.param;
  return std::string(guards()[row].program) + "_preset" + std::to_string(preset) + "_" + std::to_string(rate) + "Hz";
}

INSTANTIATE_TEST_SUITE_P(Programs, Identity, ::testing::ValuesIn(cases()), case_name);

// Every program the engine speaks with has its row, found from the
// engine's language table rather than listed here a second time.
TEST(IdentityTable, EveryProgramThatSpeaksIsGuarded) {
  for (int32_t dialect : rvm::kBindingOrder) {
    const char* program = pv_lang_program(dialect);
    if (program == nullptr) continue;
    bool guarded = false;
    for (const Guard& g : guards()) guarded = guarded || (g.dialect == dialect && std::strcmp(g.program, program) == 0);
    EXPECT_TRUE(guarded) << program << " speaks but has no identity guard: add its row and record its hashes";
  }
}

}  // namespace
