// configureEngine against the recording stand-in of the pv_* functions:
// which calls, in which order, with which arguments.
#include <gtest/gtest.h>

#include "Platform/log.h"
#include "Shared/ListenMarker.h"
#include "Shared/PronunciationDictionary.h"
#include "Shared/VoiceSettingsStore.h"
#include "tests/Shared/Model/pv_recorder.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;
using Lines = std::vector<std::string>;

// Runs the engine set-up against a private container. The recorder's list is shared by the whole
// process, so the tests read it by position and depend on it being emptied first.
class Configure : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = VoiceSettingsStore::make();
    pvtest::recorded().clear();
  }
  // An installed default set with the US English files.
  std::string install(const std::string& name = "v1-1") {
    const std::string folder = box_.group() + "/Library/Dictionaries/" + name;
    // No folder is made beforehand; the write helper creates the missing parents.
    for (const char* f : {"ENUmain.dic", "ENURoot.dic", "ENUabbr.dic"}) pvtest::TempContainer::write(folder + "/" + f, "a\tb\n");
    // The setting holds the bare folder name, not a path. It does not switch dictionaries on:
    // dict.enabled is separate.
    store_->defaults().set("dict.folder", name);
    return folder;
  }
  // Clears the list first, so recorded() holds the calls of the latest request alone and positions
  // start at 0.
  bool configure(const ParlandorLanguage* language, const std::string* text = nullptr) {
    pvtest::recorded().clear();
    return PronunciationDictionary::configureEngine(language, text, *store_);
  }
  const ParlandorLanguage& us() const { return PARLANDOR_LANGUAGES()[0]; }
  pvtest::TempContainer box_;
  std::unique_ptr<VoiceSettingsStore> store_;
};

TEST_F(Configure, OneLanguageWithNothingSet) {
  EXPECT_FALSE(configure(&us()));
  // Four calls for the whole engine come first, then user, community and listen for the language.
  // An absent user file is passed as an empty path (''), while absent community files are passed
  // as none (-).
  EXPECT_EQ(pvtest::recorded(), (Lines{"voice_tags 0", "phrase_prediction 1", "tone 0 0 0 0", "pause_mode 0",
                                       "user 10000 '' '' ''", "community 10000 - - -", "listen 10000 - 0"}));
}

TEST_F(Configure, OneLanguageWithEverythingSet) {
  const std::string set = install();
  auto& d = store_->defaults();
  // Voice tags and phrase prediction are both set against their defaults, 0 and 1, so a setting
  // that was ignored would show.
  d.set("engine.voiceTags", true);
  d.set("engine.phrasePrediction", false);
  d.set("dict.enabled", true);
  store_->setTone(ToneSetting::bright);
  store_->setMellow(true);
  store_->setShortenPauses(PauseSetting::end);
  const std::string user = box_.group() + "/Library/UserDictionary";
  // Saving a root entry alone creates one volume, so just the middle of the three user paths is
  // filled.
  UserDictionaryStore(user).save({{DictionaryKind::root, "tomat", "`[.1te.0mAt]"}});
  EXPECT_TRUE(configure(&us()));
  EXPECT_EQ(pvtest::recorded(),
            (Lines{"voice_tags 1", "phrase_prediction 0", "tone -1 0 4 1", "pause_mode 1",
                   "user 10000 '' '" + user + "/user-root.dic' ''",
                   "community 10000 '" + set + "/ENUmain.dic' '" + set + "/ENURoot.dic' '" + set + "/ENUabbr.dic'",
                   "listen 10000 - 0"}));
  store_->setTone(ToneSetting::custom);
  store_->setTrebleDB(-7);
  configure(&us());
  // Custom replaces the figures of the bright preset, -1 0 4, instead of adding to them: the
  // treble of -7 stands alone, and the last number stays 1 because mellow is still on.
  EXPECT_EQ(pvtest::recorded()[2], "tone 0 0 -7 1");
}

TEST_F(Configure, EveryLanguageInCatalogueOrder) {
  install();
  store_->defaults().set("dict.enabled", true);
  const ParlandorLanguage& uk = PARLANDOR_LANGUAGES()[1];
  EXPECT_TRUE(configure(nullptr));  // true through US English
  // A reference to the live list, not a copy: the next configure() empties and refills it, so
  // calls must not be used past that point.
  const auto& calls = pvtest::recorded();
  // Four engine calls and three for each of 14 languages make 46. This is an ASSERT because the
  // loop below indexes the list without checking.
  ASSERT_EQ(calls.size(), 4 + 3 * 14u);
  for (size_t i = 0; i < 14; ++i) {
    char spk[16];
    std::snprintf(spk, sizeof spk, "%x", static_cast<unsigned>(PARLANDOR_LANGUAGES()[i].spk));
    // Language i has its calls at 4+3i, 5+3i and 6+3i, so UK English (i = 1) is at 7, 8 and 9.
    // rfind from position 0 tests for a prefix, and the space after the number keeps a longer
    // number from matching.
    EXPECT_EQ(calls[4 + 3 * i].rfind(std::string("user ") + spk + " ", 0), 0u) << calls[4 + 3 * i];
    EXPECT_EQ(calls[5 + 3 * i].rfind(std::string("community ") + spk + " ", 0), 0u);
    EXPECT_EQ(calls[6 + 3 * i], std::string("listen ") + spk + " - 0");
  }
  EXPECT_NE(calls[8], "community 10001 - - -");   // UK English borrows the US files
  EXPECT_EQ(calls[11], "community 20000 - - -");  // Spanish has none
  EXPECT_TRUE(configure(&uk));  // the target is the given language

  // Dictionaries off: no language gets community files, and the result is false.
  store_->defaults().set("dict.enabled", false);
  EXPECT_FALSE(configure(nullptr));
  // The last six characters are compared, as the language number in front varies in length.
  for (size_t i = 0; i < 14; ++i) EXPECT_EQ(pvtest::recorded()[5 + 3 * i].substr(pvtest::recorded()[5 + 3 * i].size() - 6), " - - -");
}

TEST_F(Configure, AMarkerMatchesOnce) {
  ListenMarker::post(ListenMarker::make("enus", "tomato", true), *store_);
  const std::string text = "  Tomato\n", other = "tomato.";
  // Case and surrounding white space are ignored in a match, but the full stop in "tomato." is
  // not. A miss does not use the marker up, or the next request could not match.
  configure(nullptr, &other);
  EXPECT_EQ(pvtest::recorded()[6], "listen 10000 - 0");
  configure(nullptr, &text);
  EXPECT_EQ(pvtest::recorded()[6], "listen 10000 'tomato' 1");
  EXPECT_EQ(pvtest::recorded()[9], "listen 10001 - 0");  // only its own language
  configure(&us(), &text);
  EXPECT_EQ(pvtest::recorded().back(), "listen 10000 - 0");  // used up in this process

  ListenMarker::post(ListenMarker::make("engb", "colour", false), *store_);
  const std::string colour = "colour";
  configure(&us(), &colour);
  // The text fits but the language does not. The marker survives for the UK request that follows,
  // whose closing 0 is the false given to make, as the 1 above was true.
  EXPECT_EQ(pvtest::recorded().back(), "listen 10000 - 0");
  configure(&PARLANDOR_LANGUAGES()[1], &colour);
  EXPECT_EQ(pvtest::recorded().back(), "listen 10001 'colour' 0");
}

TEST_F(Configure, PreviewVariant) {
  const std::string set = install();
  store_->defaults().set("dict.enabled", false);  // not consulted by the preview
  pvtest::recorded().clear();
  // The caller supplies the user paths, and the flag, not the setting, decides on community files.
  // Listen comes before user and community here, unlike in configureEngine, so the positions
  // differ.
  PronunciationDictionary::configureEngineForPreview(us(), true, {"/p/main", "", ""}, *store_);
  EXPECT_EQ(pvtest::recorded(),
            (Lines{"voice_tags 0", "phrase_prediction 1", "tone 0 0 0 0", "pause_mode 0", "listen 10000 - 0",
                   "user 10000 '/p/main' '' ''",
                   "community 10000 '" + set + "/ENUmain.dic' '" + set + "/ENURoot.dic' '" + set + "/ENUabbr.dic'"}));
  pvtest::recorded().clear();
  // Fewer than three paths count as none at all, and with the flag false the installed set is not
  // handed over.
  PronunciationDictionary::configureEngineForPreview(us(), false, {"only one"}, *store_);
  EXPECT_EQ(Lines(pvtest::recorded().begin() + 5, pvtest::recorded().end()),
            (Lines{"user 10000 - - -", "community 10000 - - -"}));
}

// The engine takes no community path of 240 bytes or more: such a path is
// still handed over (the engine decides) but no longer passes in silence.
TEST_F(Configure, APathTooLongForTheEngineIsLogged) {
  std::vector<std::string> logged;
  parlandor::platform::set_log_sink([&](const std::string& m) { logged.push_back(m); });
  // The folder name alone is 240 bytes, so all three file paths are over the limit.
  const std::string set = install(std::string(240, 'v'));
  store_->defaults().set("dict.enabled", true);
  EXPECT_TRUE(configure(&us()));
  EXPECT_EQ(pvtest::recorded()[5].find("community 10000 '" + set + "/ENUmain.dic'"), 0u);
  configure(&us());
  // The sink holds a reference to the local logged, so it must be removed before the test returns.
  // It goes ahead of the ASSERT because a failing ASSERT returns at once.
  parlandor::platform::set_log_sink(nullptr);
  // One message each for the main, root and abbreviation files; the second configure() adds none.
  ASSERT_EQ(logged.size(), 3u);  // once per path, not at every request
  EXPECT_NE(logged[0].find("too long"), std::string::npos);
}

TEST_F(Configure, WithoutAContainerNoDictionaries) {
  // A plain file in the middle of the path means the container folder cannot be created.
  pvtest::TempContainer::write(box_.root() + "/blocker", "");
  setenv("PARLANDOR_GROUP_CONTAINER", (box_.root() + "/blocker/x").c_str(), 1);
  store_->defaults().set("dict.enabled", true);
  EXPECT_FALSE(configure(&us()));
  // With no container the user paths are none (-), not the empty paths ('') given when the
  // container exists but holds no user files.
  EXPECT_EQ(Lines(pvtest::recorded().begin() + 4, pvtest::recorded().end()),
            (Lines{"user 10000 - - -", "community 10000 - - -", "listen 10000 - 0"}));
}

}  // namespace
