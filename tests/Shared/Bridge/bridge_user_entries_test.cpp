// A user's entries through the shipped library, language by language: a
// sentence that holds an entry's key reads as the same sentence with the
// entry's pronunciation in its place, in the printout and in the audio.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pv_bridge.h"

namespace {

int32_t keep(const int16_t* samples, int32_t count, void* user) {
  auto* pcm = static_cast<std::vector<int16_t>*>(user);
  pcm->insert(pcm->end(), samples, samples + count);
  return 0;
}

class UserEntries : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("pv-user-entries-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    for (int32_t d : configured_) pv_dict_configure_user_lang(d, "", "", "");
    std::filesystem::remove_all(dir_);
  }
  // One volume holding text, in force for the dialect (the others none).
  void use(int32_t dialect, const char* volume, const std::string& text) {
    const std::string path = (dir_ / (std::to_string(dialect) + volume)).string();
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
    const std::string v = volume;
    ASSERT_EQ(pv_dict_configure_user_lang(dialect, v == "main" ? path.c_str() : "", v == "root" ? path.c_str() : "",
                                          v == "abbr" ? path.c_str() : ""),
              0);
    configured_.push_back(dialect);
  }
  void none(int32_t dialect) { pv_dict_configure_user_lang(dialect, "", "", ""); }
  static std::string printout(int32_t dialect, const std::string& text) {
    std::vector<char> out(1 << 16);
    const int32_t rc = pv_text_phonemes_lang(text.c_str(), dialect, out.data(), static_cast<int32_t>(out.size()));
    return rc < 0 ? "failed: " + std::to_string(rc) : std::string(out.data());
  }
  static std::vector<int16_t> audio(int32_t dialect, const std::string& text) {
    std::vector<int16_t> pcm;
    pv_voice* voice = pv_voice_open_lang(1, dialect);
    EXPECT_NE(voice, nullptr);
    if (voice == nullptr) return pcm;
    pv_request request{};
    pv_voice_preset_params(voice, &request.voice);
    request.prosody = {1, 0, 1, 1};
    request.sample_rate = 11025;
    EXPECT_EQ(pv_voice_speak(voice, text.c_str(), &request, &keep, &pcm), 0) << text;
    pv_voice_close(voice);
    return pcm;
  }
  std::filesystem::path dir_;
  std::vector<int32_t> configured_;
};

TEST_F(UserEntries, ASentenceWithTheKeyReadsAsOneWithThePronunciation) {
  struct Case {
    int32_t dialect;
    const char* volume;
    const char* entry;
    const char* with_key;
    const char* with_pronunciation;
  };
  const Case cases[] = {
      {0x10000, "main", "zorblat\tbanana\n", "one zorblat two.", "one banana two."},
      {0x20000, "root", "zorblat\tbanana\n", "uno zorblat dos.", "uno banana dos."},
      // A Finnish root stands before the word's endings (pizza is a root
      // of the voice's own, so pizzassa is analysed the same way).
      {0x90000, "root", "zorblat\tpizza\n", "yksi zorblatssa kaksi.", "yksi pizzassa kaksi."},
      // An abbreviation found with its period takes the period with it:
      // the period no longer stands after the token the reader settles.
      {0x30000, "abbr", "Zbt.\tbanane\n", "un Zbt. deux.", "un banane deux."},
      {0x30001, "abbr", "Zbt.\tbanane\n", "un Zbt. deux.", "un banane deux."},
      // Greek entries are applied to the text, the printout's as the audio's.
      {0x120000, "main", "ζορμπλατ\tμπανάνα\n", "ένα ΖΟΡΜΠΛΑΤ δύο.", "ένα μπανάνα δύο."},
      // Keys that are no run of letters are found where a word begins.
      {0x120000, "abbr", "π.χ.\tπαράδειγμα\n", "ένα π.χ. δύο.", "ένα παράδειγμα δύο."},
      {0x120000, "main", "42\tσαράντα\n", "ένα 42 δύο.", "ένα σαράντα δύο."},
      {0x120000, "main", "o'zorb\tμπανάνα\n", "ένα O'zorb δύο.", "ένα μπανάνα δύο."},
      // Two capitalisations are two entries: the one spelled as the text
      // is wins, the last line's where none is.
      {0x120000, "main", "Kavro\tμπανάνα\nkavro\tμήλο\n", "ένα Kavro δύο.", "ένα μπανάνα δύο."},
      {0x120000, "main", "Kavro\tμπανάνα\nkavro\tμήλο\n", "ένα KAVRO δύο.", "ένα μήλο δύο."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.with_key);
    none(c.dialect);
    const std::string want = printout(c.dialect, c.with_pronunciation);
    const auto want_audio = audio(c.dialect, c.with_pronunciation);
    use(c.dialect, c.volume, c.entry);
    EXPECT_EQ(printout(c.dialect, c.with_key), want);
    EXPECT_EQ(audio(c.dialect, c.with_key), want_audio);
    none(c.dialect);
  }
}

TEST_F(UserEntries, AGreekKeyOfDigitsIsNoPartOfALongerWordOrANumber) {
  constexpr int32_t kGreek = 0x120000;
  const std::string before = printout(kGreek, "κ42 421 3.42 42,5.");
  use(kGreek, "main", "42\tσαράντα\n");
  EXPECT_EQ(printout(kGreek, "κ42 421 3.42 42,5."), before);
}

}  // namespace
