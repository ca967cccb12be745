/*
 * Checks how voice and dictionary settings pass through a JSON preferences file. Most tests share
 * a fixture that makes a store inside a temporary container, then set values through the store and
 * read the file back, or write the file directly and read through the store. Together they pin
 * three rules: a default is stored as a missing key, numbers are clamped, and a bad value falls
 * back without spoiling its neighbours. Label formatting and repository parsing need no store and
 * are tested on their own.
 */
#include <gtest/gtest.h>

#include "Shared/AppGroup.h"
#include "Shared/VoiceSettingsStore.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;
using nlohmann::json;

// box_ is declared before store_, so the container exists before SetUp makes the store and is
// destroyed after it. A fatal failure in SetUp skips the test body, so no test runs against a
// store outside the shared container.
class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = VoiceSettingsStore::make();
    ASSERT_TRUE(store_->isShared());
    file_ = store_->defaults().file();
  }
  // Parses without exceptions: broken JSON gives a discarded value, so a comparison fails instead
  // of the test ending in a throw.
  json stored() const { return json::parse(pvtest::TempContainer::read(file_), nullptr, false); }
  pvtest::TempContainer box_;
  std::unique_ptr<VoiceSettingsStore> store_;
  std::string file_;
};

TEST_F(Store, LivesInTheGroupContainer) {
  EXPECT_EQ(file_, box_.group() + "/Library/Preferences/" + AppGroup::id() + ".json");
  EXPECT_EQ(AppGroup::id(), AppGroup::builtInID());  // nothing beside the test binary names a group
}

TEST_F(Store, WithoutAContainerTheFallbackFileIsNotShared) {
  pvtest::TempContainer::write(box_.root() + "/blocker", "a file where the container would be");
  // A directory can't be created beneath a regular file, so this path is unusable however the
  // permissions stand. The variable must be set before make() below; store_ was already made with
  // the earlier container.
  setenv("PARLANDOR_GROUP_CONTAINER", (box_.root() + "/blocker/group").c_str(), 1);
  const auto store = VoiceSettingsStore::make();
  EXPECT_FALSE(store->isShared());
  EXPECT_EQ(store->defaults().file(), box_.root() + "/config/parlandor-voices/defaults.json");
  // Settings must still be kept and read back when the store is not shared.
  store->setTone(ToneSetting::bright);
  EXPECT_EQ(store->tone(), ToneSetting::bright);
}

TEST_F(Store, DefaultsAreAbsentKeys) {
  auto& s = *store_;
  EXPECT_EQ(s.sampleRate(), 11025);
  EXPECT_EQ(s.tone(), ToneSetting::off);
  EXPECT_EQ(s.trebleDB(), 0);
  EXPECT_EQ(s.shortenPauses(), PauseSetting::never);
  EXPECT_EQ(s.voiceOverPauses(), SSML::BoundaryPauses::normal);
  EXPECT_TRUE(s.phrasePredictionEnabled());

  s.setSampleRate(22050);
  s.setTone(ToneSetting::custom);
  s.setTrebleDB(40);
  s.setShortenPauses(PauseSetting::always);
  s.setVoiceOverPauses(SSML::BoundaryPauses::short_);
  // Treble 40 is clamped to 12 before it is written, so the file itself holds the limited value.
  // Phrase prediction was never set and so has no key.
  EXPECT_EQ(stored(), json({{"output.rateHz", 22050}, {"tone.equalizer", "custom"}, {"tone.trebleDB", 12},
                            {"engine.shortenPauses", "always"}, {"engine.voiceOverPauses", "short"}}));
  EXPECT_EQ(s.sampleRate(), 22050);
  EXPECT_EQ(s.voiceOverPauses(), SSML::BoundaryPauses::short_);
  s.setTrebleDB(-40);
  EXPECT_EQ(stored()["tone.trebleDB"], -12);

  // Setting a value back to its default removes its key rather than storing the default, which
  // leaves an empty object at the end.
  s.setSampleRate(11025);
  s.setTone(ToneSetting::off);
  s.setTrebleDB(0);
  s.setShortenPauses(PauseSetting::never);
  s.setVoiceOverPauses(SSML::BoundaryPauses::normal);
  EXPECT_EQ(stored(), json::object());
}

// Values someone else wrote: each key is read on its own, so one wrong
// value costs only that key.
TEST_F(Store, StoredValuesOfTheWrongKindReadAsDefaults) {
  // A value of the wrong type is told as a damaged file is, naming it; an
  // unknown value of the right type is no fault of the file.
  struct Row {
    json value;
    int32_t rate;
    ToneSetting tone;
    int32_t treble;
    PauseSetting pauses;
    bool prediction;
    // Comma-separated in alphabetical order, whatever the order in the file; empty when no problem
    // is expected.
    std::string wrong;  // the keys the problem names
  };
  // Rate 12345 has the right type but is not an offered rate, so it reads as 11025 with no problem
  // told, while the string "22050" is a type error. Treble 99 is clamped to 12, but 3.5 is no
  // integer and reads as 0. Prediction 0 is a number, not a boolean, so the default true stands.
  // The unknown key "other" is not reported.
  const Row rows[] = {
      {{{"output.rateHz", 12345}}, 11025, ToneSetting::off, 0, PauseSetting::never, true, ""},
      {{{"output.rateHz", "22050"}, {"tone.equalizer", "bright"}}, 11025, ToneSetting::bright, 0, PauseSetting::never, true,
       "output.rateHz"},
      {{{"tone.equalizer", "Bright"}, {"tone.trebleDB", 99}}, 11025, ToneSetting::off, 12, PauseSetting::never, true, ""},
      {{{"tone.trebleDB", 3.5}, {"engine.shortenPauses", "end"}}, 11025, ToneSetting::off, 0, PauseSetting::end, true,
       "tone.trebleDB"},
      {{{"engine.phrasePrediction", 0}, {"output.rateHz", 48000}}, 48000, ToneSetting::off, 0, PauseSetting::never, true,
       "engine.phrasePrediction"},
      {{{"engine.phrasePrediction", false}, {"engine.shortenPauses", 2}}, 11025, ToneSetting::off, 0, PauseSetting::never,
       false, "engine.shortenPauses"},
      {{{"voice.tovin", {{"$data", "e30="}}}, {"dict.counts", {1, "2"}}, {"dict.published", 5}, {"other", 1}}, 11025,
       ToneSetting::off, 0, PauseSetting::never, true, "dict.counts, dict.published, voice.tovin"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.value.dump());
    // The file is replaced behind the store's back, so the same store must pick up the new content
    // without being made again.
    pvtest::TempContainer::write(file_, r.value.dump());
    EXPECT_EQ(store_->sampleRate(), r.rate);
    EXPECT_EQ(store_->tone(), r.tone);
    EXPECT_EQ(store_->trebleDB(), r.treble);
    EXPECT_EQ(store_->shortenPauses(), r.pauses);
    EXPECT_EQ(store_->phrasePredictionEnabled(), r.prediction);
    const auto problem = store_->problem();
    EXPECT_EQ(problem.has_value(), !r.wrong.empty());
    if (problem) {
      // The comma closes the searched text, so an extra key at either end of the list fails the
      // match.
      EXPECT_NE(problem->find("wrong type for " + r.wrong + ","), std::string::npos) << *problem;
    }
  }
  // A damaged file is told too, with what was kept of it.
  pvtest::TempContainer::write(file_, R"({"output.rateHz": 22050, "tone.trebleDB": "x", "tone.eq)");
  // The text breaks off inside the third key. The two complete pairs before it are kept, and the
  // mistyped treble counts as one of them.
  EXPECT_EQ(store_->sampleRate(), 22050);
  ASSERT_TRUE(store_->problem());
  EXPECT_NE(store_->problem()->find("is damaged: 2 settings were read from it"), std::string::npos);
  EXPECT_NE(store_->problem()->find("wrong type for tone.trebleDB,"), std::string::npos);
  // Searching from position 1 skips a match at the very start, so the substring begins at the
  // later sentence, the one about types.
  EXPECT_EQ(store_->typeProblem(), store_->problem()->substr(store_->problem()->find("The settings file", 1)));
}

TEST_F(Store, VoiceSettingsAreStoredClampedAndReadWhole) {
  const ParlandorVoiceDef& voice = ALL_PARLANDOR_VOICES().at(9);
  EXPECT_EQ(store_->customSettings(voice), std::nullopt);
  // Gender 5 becomes 1, roughness -4 becomes 0 and speed 300 becomes 250; the other five are in
  // range and stay.
  store_->save({5, 50, 65, 30, -4, 0, 300, 92}, voice);
  const VoiceSettings want{1, 50, 65, 30, 0, 0, 250, 92};
  EXPECT_EQ(store_->customSettings(voice), want);
  EXPECT_EQ(store_->customSettings(ALL_PARLANDOR_VOICES().at(1)), std::nullopt);  // per slug
  const auto bytes = store_->defaults().data("voice." + voice.slug);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(json::parse(std::string(bytes->begin(), bytes->end())),
            json({{"gender", 1}, {"headSize", 50}, {"pitch", 65}, {"pitchRange", 30}, {"roughness", 0},
                  {"breathiness", 0}, {"speed", 250}, {"volume", 92}}));

  // Reading clamps what someone else stored; all eight integers or nothing.
  EXPECT_EQ(VoiceSettings::fromJSON(R"({"volume":1,"speed":300,"breathiness":0,"roughness":0,"pitchRange":0,
                                       "pitch":0,"headSize":0,"gender":5})")->clamped(),
            (VoiceSettings{1, 0, 0, 0, 0, 0, 250, 1}));
  // In turn: volume missing, a fractional volume, a boolean gender, an array in place of an
  // object, and broken JSON. None may yield partly filled settings.
  for (const char* bad : {R"({"gender":0,"headSize":0,"pitch":0,"pitchRange":0,"roughness":0,"breathiness":0,"speed":0})",
                          R"({"gender":0,"headSize":0,"pitch":0,"pitchRange":0,"roughness":0,"breathiness":0,"speed":0,"volume":1.5})",
                          R"({"gender":true,"headSize":0,"pitch":0,"pitchRange":0,"roughness":0,"breathiness":0,"speed":0,"volume":1})",
                          "[0,0,0,0,0,0,0,0]", "{"})
    EXPECT_EQ(VoiceSettings::fromJSON(bad), std::nullopt) << bad;

  EXPECT_EQ((VoiceSettings{0, 50, 65, 30, 0, 0, 50, 92}).summary(),
            "gender=0 head=50 pitch=65 range=30 rough=0 breath=0 speed=50 vol=92");
  // cParams() clamps by itself, so settings that never went through save() still give the engine
  // values in range: 7 becomes 1, 101 becomes 100, 251 becomes 250 and -1 becomes 0.
  const pv_voice_params p = VoiceSettings{7, 101, 2, 3, 4, 5, 251, -1}.cParams();
  EXPECT_EQ((std::vector<int32_t>{p.gender, p.head_size, p.pitch_baseline, p.pitch_fluctuation, p.roughness,
                                  p.breathiness, p.speed, p.volume}),
            (std::vector<int32_t>{1, 100, 2, 3, 4, 5, 250, 0}));
}

TEST(OutputSampleRate, Labels) {
  EXPECT_TRUE(OutputSampleRate::available());
  std::vector<std::string> labels;
  for (int32_t r : OutputSampleRate::options) labels.push_back(OutputSampleRate::label(r));
  EXPECT_EQ(labels, (std::vector<std::string>{"8 kHz", "11 kHz, classic", "16 kHz", "22 kHz", "32 kHz", "44.1 kHz",
                                              "48 kHz"}));
  // A rate outside the options falls back to plain hertz.
  EXPECT_EQ(OutputSampleRate::label(12000), "12000 Hz");
}

TEST_F(Store, DictionarySettings) {
  auto& s = *store_;
  EXPECT_EQ(s.dictionaryUpdateFrequency(), DictionaryUpdateFrequency::monthly);
  EXPECT_EQ(s.dictionarySource(), DictionarySource::defaultSet());
  EXPECT_EQ(s.installedDictionarySource(), "larkspire/QorTTSDictionaries");
  s.defaults().set("dict.source", "Custom");  // letter case matters
  EXPECT_EQ(s.dictionarySourceChoice(), DictionarySourceChoice::larkspire);
  s.setDictionarySourceChoice(DictionarySourceChoice::custom);
  // Choosing custom without a text gives no source at all, not the default set.
  EXPECT_EQ(s.dictionarySource(), std::nullopt);  // no custom text yet
  s.defaults().set("dict.customSource", " https://www.github.com/Owner/Repo.git?tab=x#top ");
  EXPECT_EQ(s.dictionarySource(), (DictionarySource{"Owner", "Repo"}));
  s.setDictionarySourceChoice(DictionarySourceChoice::larkspire);
  EXPECT_FALSE(s.defaults().object("dict.source"));
  s.setDictionaryUpdateFrequency(DictionaryUpdateFrequency::weekly);
  EXPECT_EQ(s.dictionaryUpdateFrequency(), DictionaryUpdateFrequency::weekly);

  s.defaults().set("dict.published", 5);  // not a date
  EXPECT_EQ(s.dictionaryPublished(), std::nullopt);
  s.defaults().set_date("dict.lastCheck", 1000.5);
  EXPECT_EQ(s.dictionaryLastCheck(), 1000.5);

  // The "enus" counts go under the bare key and other languages under a suffixed one. A community
  // language missing from the map, such as "engb", is stored as an empty list.
  s.setCommunityCounts({{"enus", {10, 2, 3}}, {"frfr", {1}}});
  EXPECT_EQ(s.defaults().object("dict.counts"), json({10, 2, 3}));
  EXPECT_EQ(s.defaults().object("dict.counts.engb"), json::array());
  EXPECT_FALSE(s.defaults().object("dict.counts.frfr"));  // not a community language
  // One string among the numbers discards the whole "dede" list, and the empty "engb" list is left
  // out too, so only "enus" is read back.
  s.defaults().set("dict.counts.dede", json({1, "2"}));
  EXPECT_EQ(s.communityCounts(), (std::map<std::string, std::vector<int64_t>>{{"enus", {10, 2, 3}}}));
}

TEST(DictionarySource, Parse) {
  // The host's letter case is ignored and path parts after the repository are dropped. Underscores
  // and dots may stand in a repository name, but an underscore in the owner or a repository of
  // ".." is refused, as are other hosts.
  const std::pair<const char*, std::optional<DictionarySource>> rows[] = {
      {"git@GitHub.com:owner/repo.git", DictionarySource{"owner", "repo"}},
      {"owner/repo/tree/main/dictionaries", DictionarySource{"owner", "repo"}},
      {"owner/repo/", DictionarySource{"owner", "repo"}},
      {"http://github.com/a-b/c_d.e", DictionarySource{"a-b", "c_d.e"}},
      {"owner", std::nullopt},
      {"owner/", std::nullopt},
      {"/repo", std::nullopt},
      {"", std::nullopt},
      {"https://gitlab.com/owner/repo", std::nullopt},
      {"localhost:8080/owner/repo", std::nullopt},
      {"own_er/repo", std::nullopt},
      {"owner/..", std::nullopt},
  };
  for (const auto& [text, want] : rows) EXPECT_EQ(DictionarySource::parse(text), want) << text;
}

}  // namespace
