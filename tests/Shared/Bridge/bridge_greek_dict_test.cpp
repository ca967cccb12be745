// The user's Greek entries through the shipped library: Greek words never
// reach a rule that reads a dictionary, so the entries are applied to the
// text, and a Greek voice says each entry's word as its pronunciation; and
// a word without an entry is said as the Greek front's phonetic blocks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pv_bridge.h"

namespace {

constexpr int32_t kGreek = 0x120000;

int32_t keep(const int16_t* samples, int32_t count, void* user) {
  auto* pcm = static_cast<std::vector<int16_t>*>(user);
  pcm->insert(pcm->end(), samples, samples + count);
  return 0;
}

struct Marks {
  std::vector<int16_t> pcm;
  std::vector<size_t> at;
};
int32_t keepMarked(const int16_t* samples, int32_t count, void* user) {
  return keep(samples, count, &static_cast<Marks*>(user)->pcm);
}
int32_t reached(int32_t, void* user) {
  auto* m = static_cast<Marks*>(user);
  m->at.push_back(m->pcm.size());
  return 0;
}

class GreekEntries : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("pv-greek-dict-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    write("user-main.dic", "Αθήνα\tΠαρίσι\nώρα\tμέρα\nὄρος\tβουνό\n");
    write("user-root.dic", "Ιανουάρ\tΦεβρουάρ\n");
    write("user-abbr.dic", "ΟΗΕ\tΟργανισμός\n");
    ASSERT_EQ(pv_dict_configure_user_lang(kGreek, path("user-main.dic").c_str(), path("user-root.dic").c_str(),
                                          path("user-abbr.dic").c_str()),
              0);
    voice_ = pv_voice_open_lang(1, kGreek);
    ASSERT_NE(voice_, nullptr);
    pv_voice_preset_params(voice_, &request_.voice);
    request_.prosody = {1, 0, 1, 1};
    request_.sample_rate = 11025;
  }
  void TearDown() override {
    pv_voice_close(voice_);
    pv_dict_configure_user_lang(kGreek, "", "", "");
    pv_dict_set_listen(kGreek, nullptr, 0);
    std::filesystem::remove_all(dir_);
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  void write(const char* name, const std::string& text) const {
    FILE* f = std::fopen(path(name).c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  std::vector<int16_t> say(const std::string& text) {
    std::vector<int16_t> pcm;
    EXPECT_EQ(pv_voice_speak(voice_, text.c_str(), &request_, &keep, &pcm), 0);
    return pcm;
  }
  std::filesystem::path dir_;
  pv_voice* voice_ = nullptr;
  pv_request request_{};
};

TEST_F(GreekEntries, AWordIsSaidAsItsEntry) {
  struct Case {
    const char *text, *as;
  } cases[] = {
      // A word in any capitalisation, a root with its ending, an
      // abbreviation only as written; other words as they are.
      {"Η Αθήνα είναι εδώ.", "Η Παρίσι είναι εδώ."},
      {"ΑΘΗΝΑ", "ΑΘΗΝΑ"},  // not the entry's word: its tonos differs
      {"ΑΘΉΝΑ και αθήνα", "Παρίσι και Παρίσι"},
      {"Ιανουάριος", "Φεβρουάριος"},
      {"ΟΗΕ και οηε", "Οργανισμός και οηε"},
      // A capital with tonos is the small letter with it.
      {"Ώρα και ΏΡΑ", "μέρα και μέρα"},
      // A polytonic word matches as written.
      {"Το ὄρος.", "Το βουνό."},
  };
  for (const auto& c : cases) EXPECT_EQ(say(c.text), say(c.as)) << c.text;
  // The word a listen marker names is said without the user's entry.
  ASSERT_EQ(pv_dict_set_listen(kGreek, "αθήνα", 0), 0);
  EXPECT_NE(say("Αθήνα"), say("Παρίσι"));
}

TEST_F(GreekEntries, MarksMoveWithTheWordsTheyFollow) {
  const std::string text = "Αθήνα και Ιανουάριος εδώ.";
  const std::string as = "Παρίσι και Φεβρουάριος εδώ.";
  const int32_t marks[] = {static_cast<int32_t>(text.find(" και")), static_cast<int32_t>(text.find(" εδώ"))};
  const int32_t moved[] = {static_cast<int32_t>(as.find(" και")), static_cast<int32_t>(as.find(" εδώ"))};
  Marks got, want;
  ASSERT_EQ(pv_voice_speak_marked(voice_, text.c_str(), &request_, marks, 2, &keepMarked, &reached, &got), 0);
  ASSERT_EQ(pv_voice_speak_marked(voice_, as.c_str(), &request_, moved, 2, &keepMarked, &reached, &want), 0);
  EXPECT_EQ(got.pcm, want.pcm);
  EXPECT_EQ(got.at, want.at);
}

// A Greek word is said as the phonetic blocks the Greek front writes for
// it: the text reaches the front with its letters as they are. Theta once
// reached it as its name, so every θ added "θήτα" to the audio.
TEST_F(GreekEntries, AWordIsSaidAsItsPhoneticBlocks) {
  struct Case {
    const char *text, *blocks;
  } cases[] = {
      {"Θα.", "`[.1Ta]."},
      {"ΘΕΛΩ.", "`[.1Te.0lo]."},
      {"Θέλω ψωμί.", "`[.1Te.0lo] `[.0pso.1mi]."},
      {"Έλα εδώ.", "`[.1e.0la] `[.0e.1Do]."},
  };
  std::vector<std::vector<int16_t>> said;
  for (const auto& c : cases) said.push_back(say(c.text));
  pv_set_voice_tags(1);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(said[i], say(cases[i].blocks)) << cases[i].text;
  pv_set_voice_tags(0);
}

}  // namespace
