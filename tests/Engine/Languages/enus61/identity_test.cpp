// The audio of US English, byte for byte: the ten Harvard sentences of list
// 1 and thirty sentences of other shapes, with three presets at three
// rates, against the hashes recorded in data/identity-hashes.txt. A change
// that only reorganises the program must leave every one of them as it was;
// a change that is meant to alter the sound records them again, in a
// commit of its own that says why:
//
//   PV_IDENTITY_RECORD=/tmp/ids ctest -R enus61_identity_tests
//   (echo '# preset rate sentence samples fnv1a64'; cat /tmp/ids/*.txt)
//     > tests/Engine/Languages/enus61/data/identity-hashes.txt
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

namespace {

constexpr int32_t kUsEnglish = 0x10000;

std::vector<std::string> read_lines(const char* path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The Harvard sentences first, then the others; a sentence's number is its
// place in that order.
std::vector<std::string> sentences() {
  std::vector<std::string> all = read_lines(PV_HARVARD_FILE);
  for (std::string& s : read_lines(PV_IDENTITY_SENTENCES)) all.push_back(s);
  return all;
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

using Key = std::tuple<int, int, int>;  // preset, rate, sentence

std::map<Key, std::string> expected() {
  std::map<Key, std::string> out;
  for (const std::string& line : read_lines(PV_IDENTITY_HASHES)) {
    if (line[0] == '#') continue;
    std::istringstream in(line);
    int preset = 0, rate = 0, sentence = 0;
    std::string rest, hash;
    in >> preset >> rate >> sentence >> rest >> hash;
    out[{preset, rate, sentence}] = rest + " " + hash;
  }
  return out;
}

std::string format(const Heard& h) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%llu %016llx", static_cast<unsigned long long>(h.samples),
                static_cast<unsigned long long>(h.hash));
  return buf;
}

class Identity : public ::testing::TestWithParam<std::tuple<int, int>> {};

// One voice speaks every sentence in order, as a reader of a document
// would have it: what one utterance leaves behind is part of what is kept.
TEST_P(Identity, EverySentenceSoundsAsRecorded) {
  const auto [preset, rate] = GetParam();
  const std::vector<std::string> texts = sentences();
  ASSERT_EQ(texts.size(), 40u);
  const std::map<Key, std::string> want = expected();
  const char* record = std::getenv("PV_IDENTITY_RECORD");

  pv_voice* voice = pv_voice_open_lang(preset, kUsEnglish);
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
    const auto it = want.find({preset, rate, static_cast<int>(i)});
    ASSERT_NE(it, want.end()) << "no hash recorded for sentence " << i;
    EXPECT_EQ(got, it->second) << "sentence " << i << " (" << texts[i] << ") sounds different";
  }
  pv_voice_close(voice);

  if (record != nullptr) {
    std::filesystem::create_directories(record);
    std::ofstream out(std::string(record) + "/" + std::to_string(preset) + "-" + std::to_string(rate) + ".txt");
    out << recorded.str();
  }
}

INSTANTIATE_TEST_SUITE_P(PresetsAndRates, Identity,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(11025, 22050, 48000)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                           return "preset" + std::to_string(std::get<0>(info.param)) + "_" +
                                  std::to_string(std::get<1>(info.param)) + "Hz";
                         });

}  // namespace
