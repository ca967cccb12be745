// The settings screen's state against a recording stand-in of the engine:
// what each control writes, the start-up and foreground order, the
// preview and the texts the page shows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App/SettingsModel.h"
#include "Platform/settings_suite.h"
#include "Shared/SpeechRate.h"
#include "tests/Shared/Model/pv_recorder.h"
#include "tests/Shared/Model/pv_voice_recorder.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;
using nlohmann::json;

// The updater's side, recorded into the shared log.
struct FakeDictionary final : DictionaryControls {
  // Points at the fixture's log_, so updater calls and the model's own hooks land in one list and
  // their relative order can be asserted. SetUp has to fill in this pointer and store first, since
  // the methods below use both unchecked.
  std::vector<std::string>* log = nullptr;
  VoiceSettingsStore* store = nullptr;
  // Tests flip this and statusText by hand between actions. The setters below only record what
  // they were asked, so calling one never changes what the model reads back.
  bool busy = false;
  std::string statusText;
  std::vector<DownloadedDictionary> copies;
  bool isBusy() const override { return busy; }
  std::string status() const override { return statusText; }
  std::vector<DownloadedDictionary> downloaded() const override { return copies; }
  std::string installedDescription() const override { return "No dictionary installed."; }
  void setEnabled(bool on) override { log->push_back(std::string("enabled ") + (on ? "1" : "0")); }
  void setSource(DictionarySourceChoice c) override { log->push_back(std::string("source ") + rawValue(c)); }
  void setCustomLink(const std::string& t) override { log->push_back("link '" + t + "'"); }
  void setAutoUpdate(bool on) override { log->push_back(std::string("auto ") + (on ? "1" : "0")); }
  void setFrequency(DictionaryUpdateFrequency f) override { log->push_back(std::string("frequency ") + rawValue(f)); }
  void updateNow() override { log->push_back("updateNow"); }
  void cancelDownload() override { log->push_back("cancel"); }
  // The store is looked at during the call itself. StartUpRunsItsStepsInOrder seeds the old key
  // and expects a plain "active", so removing the key any later would log "active rate-key" and
  // fail.
  void appBecameActive() override {
    // What the start-up did before it: the voice is loaded and the old key gone.
    log->push_back(std::string("active") + (store->defaults().object("output.sampleRate") ? " rate-key" : ""));
  }
  void remove(const DownloadedDictionary& c) override { log->push_back("remove " + c.id); }
};

// Gives each test its own settings file, recorders and queues. A test prepares the store or file
// first, then calls make(), then runs startUp() on the main queue. After actions that hand work to
// another queue it calls settle() before reading the recorders.
class SettingsModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes that run side by side out of each other's
    // files.
    dir_ = std::filesystem::temp_directory_path() /
           ("pv-settings-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a directory left by a run that ended early is cleared
    // first; stale keys would break checks such as "a fresh start writes nothing".
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The store and the tests share this one suite, so stored() sees exactly what the model's
    // writes left there.
    suite_ = std::make_shared<platform::SettingsSuite>((dir_ / "settings.json").string());
    store_ = std::make_unique<VoiceSettingsStore>(suite_, true);
    dictionary_.log = &log_;
    dictionary_.store = store_.get();
    // The fake engine outlives a single test. OutputOptionsWriteTheirKeys sets toneAvailable to 0,
    // which would carry over to the next test without this reset.
    pvtest::fakeEngine() = {};
  }
  void TearDown() override {
    // Lets blocks already queued on main finish while the model still exists. The model then goes
    // before the store and dictionary, to which it was given plain pointers.
    main_.sync([] {});
    model_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Builds the model without starting it. `handled` is what the launch-argument hook will answer,
  // whatever the arguments are. The returned reference is good until the next make() or TearDown.
  SettingsModel& make(std::vector<std::string> arguments = {}, bool handled = false) {
    SettingsModel::Setup s;
    s.store = store_.get();
    s.dictionary = &dictionary_;
    s.main = &main_;
    s.worker = &worker_;
    s.utility = &utility_;
    s.arguments = std::move(arguments);
    s.handleSetRateArgument = [this, handled](const std::vector<std::string>&) {
      log_.push_back("arguments");
      return handled;
    };
    s.runSelfTest = [this] { log_.push_back("selftest"); };
    s.reloadVoices = [this] { log_.push_back("reload"); };
    // Records the text with the voice's slug and the full request, then hands back answer_. A test
    // picks the outcome through answer_: samples for success, an empty vector for nothing to
    // speak, nullopt for a failure.
    s.synthesize = [this](const std::string& t, const ParlandorVoiceDef& v, const pv_request& r) {
      spoken_.push_back(t + " " + v.slug);
      requests_.push_back(r);
      return answer_;
    };
    s.configureEngine = [this] { log_.push_back("configure"); };
    model_ = std::make_unique<SettingsModel>(std::move(s));
    model_->setAnnouncer([this](const Announcement& a) { announced_.push_back(a.text); });
    return *model_;
  }
  // Returns only after f has run, which is why callers may capture their locals by reference.
  void onMain(const std::function<void()>& f) { main_.sync(f); }
  // For actions expected to succeed. Tests that expect an ActionError call the model's own act()
  // and catch it where it is thrown.
  void act(const json& a) {
    onMain([&] { model_->act(a); });
  }
  // Waits for the worker and then the main loop.
  void settle() {
    // The order matters: work on the first two queues may post its result to main, so main is
    // drained last to let that result arrive.
    worker_.sync([] {});
    utility_.sync([] {});
    main_.sync([] {});
  }
  json state() {
    json s;
    onMain([&] { s = model_->state(); });
    return s;
  }
  // Reads the raw key, with nullopt for an absent one. That lets tests tell a default kept by
  // removing the key from a default written out.
  std::optional<json> stored(const std::string& key) { return suite_->object(key); }

  std::filesystem::path dir_;
  std::shared_ptr<platform::SettingsSuite> suite_;
  std::unique_ptr<VoiceSettingsStore> store_;
  FakeDictionary dictionary_;
  std::vector<std::string> log_, spoken_, announced_;
  std::vector<pv_request> requests_;
  // 100 samples of 16 bits make 200 bytes, the audio size the preview test counts on.
  std::optional<std::vector<int16_t>> answer_ = std::vector<int16_t>(100, 7);
  platform::SerialQueue main_{"test-main"}, worker_{"test-worker"}, utility_{"test-utility"};
  // Declared last and so destroyed first, ahead of the queues, store and dictionary it refers to.
  std::unique_ptr<SettingsModel> model_;
};

TEST_F(SettingsModelTest, StartUpRunsItsStepsInOrder) {
  // Both the old and the current key are seeded, to show that start-up removes the first and
  // leaves the second alone.
  suite_->set("output.sampleRate", 22050);
  suite_->set("output.rateHz", 22050);
  auto& m = make({"-pvSelfTest"});
  onMain([&] { m.startUp(); });
  // No settle() comes before this, so the four steps must be recorded by the time startUp()
  // returns.
  EXPECT_EQ(log_, (std::vector<std::string>{"arguments", "active", "reload", "selftest"}));
  EXPECT_FALSE(stored("output.sampleRate"));
  EXPECT_EQ(stored("output.rateHz"), json(22050));
  onMain([&] {
    EXPECT_EQ(m.text(), "This is Tovin, natively on Linux.");
    EXPECT_FALSE(m.loading());
  });

  // Back in the foreground only the dictionaries are looked at again.
  log_.clear();
  // Typed text serves as a marker: a second start-up would replace it with the sample sentence.
  act({{"action", "text"}, {"value", "typed"}});
  act({{"action", "active"}});
  EXPECT_EQ(log_, (std::vector<std::string>{"active"}));
  EXPECT_EQ(m.text(), "typed");
}

TEST_F(SettingsModelTest, AHandledLaunchArgumentSkipsTheWholeStartUp) {
  auto& m = make({"-pvSetRate", "22050"}, true);
  onMain([&] { m.startUp(); });
  // Drains the queues first, so a step that was wrongly queued would show up in the log.
  settle();
  EXPECT_EQ(log_, (std::vector<std::string>{"arguments"}));
  EXPECT_EQ(m.text(), "");
  EXPECT_TRUE(m.loading());
}

TEST_F(SettingsModelTest, DialsSaveAtOnceAndResetGoesBackToThePreset) {
  auto& m = make();
  onMain([&] { m.startUp(); });
  settle();
  const std::string key = "voice." + m.voice().slug;
  EXPECT_FALSE(stored(key)) << "a fresh start writes nothing";
  EXPECT_FALSE(m.isCustomised());
  EXPECT_EQ(m.settings().speed, 50) << "the preset is shown at speed 50";

  // 72.5 tells the rounding rules apart: half to even would give 72, not 73.
  act({{"action", "dial"}, {"field", "pitch"}, {"value", 72.5}});  // halves away from zero
  ASSERT_TRUE(stored(key));
  EXPECT_EQ(store_->customSettings(m.voice())->pitch, 73);
  EXPECT_TRUE(state()["isCustomised"].get<bool>());
  // A value beyond the range is clamped, not refused: 900 becomes 250.
  act({{"action", "dial"}, {"field", "speed"}, {"value", 900}});
  EXPECT_EQ(m.settings().speed, 250);

  act({{"action", "reset"}});
  settle();
  // Reset deletes the voice's key instead of storing the preset's values, so the voice counts as
  // not customised again.
  EXPECT_FALSE(stored(key));
  EXPECT_FALSE(m.isCustomised());
  EXPECT_EQ(m.settings().speed, 50);

  // Another language keeps the preset position and loads that voice's own settings.
  act({{"action", "voice"}, {"value", 3}});
  // Customises voice 3 of the first language. If settings were shared between languages,
  // isCustomised() would still be true after the switch below.
  act({{"action", "dial"}, {"field", "volume"}, {"value", 40}});
  settle();
  act({{"action", "language"}, {"value", "engb"}});
  settle();
  EXPECT_EQ(m.voiceIndex(), 3u);
  EXPECT_EQ(m.voice().language.code, "engb");
  EXPECT_FALSE(m.isCustomised());
  EXPECT_EQ(m.text().rfind("This is ", 0), 0u);
  EXPECT_NE(m.text().find(", speaking British English."), std::string::npos);
}

TEST_F(SettingsModelTest, DialTextsAndCaptions) {
  auto& m = make();
  onMain([&] { m.startUp(); });
  settle();
  json s = state();
  ASSERT_EQ(s["dials"].size(), 7u);
  EXPECT_EQ(s["dials"][5]["caption"], "Speed at the default rate: 50 of 250");
  EXPECT_EQ(s["dials"][5]["valueText"], "50 of 250");
  EXPECT_EQ(s["dials"][0]["label"], "Head size");

  struct Case {
    int64_t n;
    const char* spoken;
    const char* caption;
  };
  // Zero carries no sign in either form. The spoken text uses words for the sign, the caption uses
  // the symbol.
  for (const Case& c : {Case{3, "plus 3 decibels", "Treble: +3 dB"}, Case{0, "0 decibels", "Treble: 0 dB"},
                        Case{-5, "minus 5 decibels", "Treble: -5 dB"}, Case{12, "plus 12 decibels", "Treble: +12 dB"}}) {
    EXPECT_EQ(SettingsModel::decibels(c.n), c.spoken);
    EXPECT_EQ(SettingsModel::trebleCaption(c.n), c.caption);
  }
  // The tail comes from SpeechRate::describe itself, so rewording it there does not break this
  // check; only the "35 percent, " part is fixed here.
  EXPECT_EQ(SettingsModel::rateValue(0.35), "35 percent, " + SpeechRate::describe(0.35));
  EXPECT_EQ(SettingsModel::rateCaption(0.5), "50%, normal speed - like the screen reader's speaking rate");
}

TEST_F(SettingsModelTest, SampleSentences) {
  struct Case {
    const char* code;
    const char* display;
    const char* sentence;
  };
  // Every "(Kavro)" is dropped, not just the last: "A (Kavro) B (Kavro)" gives "A B". The
  // Japanese, Chinese and Korean sentences leave the name out.
  const Case cases[] = {
      {"enus", "Tovin (Kavro)", "This is Tovin, natively on Linux."},
      {"enus", "A (Kavro) B (Kavro)", "This is A B, natively on Linux."},
      {"engb", "Tovin (Kavro)", "This is Tovin, speaking British English."},
      {"frca", "Tovin (Kavro)", "Bonjour, je m'appelle Tovin. Voici ma voix en français."},
      {"esus", "Tovin (Kavro)", "Hola, soy Tovin. Esta es mi voz en español."},
      {"fifi", "Tovin (Kavro)", "Hei, olen Tovin. Tämä on suomenkielinen ääneni."},
      {"jajp", "Tovin (Kavro)", "こんにちは。日本語の声です。"},
      {"zhcn", "Tovin (Kavro)", "你好，这是中文的声音。"},
      {"kokr", "Tovin (Kavro)", "안녕하세요. 한국어 목소리입니다."},
  };
  for (const Case& c : cases) {
    ParlandorVoiceDef v;
    v.display = c.display;
    v.language.code = c.code;
    EXPECT_EQ(SettingsModel::sample(v), c.sentence) << c.code << " " << c.display;
  }
}

TEST_F(SettingsModelTest, PreviewSpeaksWithTheRateFactorAndReportsFailures) {
  auto& m = make();
  onMain([&] { m.startUp(); });
  settle();
  // Written straight to the suite after start-up, so the requests below carry 22050 only if the
  // rate is looked up for the preview and not remembered from the start.
  suite_->set("output.rateHz", 22050);
  struct Case {
    double rate;
    double factor;
  };
  // The middle of the slider is normal speed. The ends are a third of it and 3^1.8, about 7.2
  // times.
  for (const Case& c : {Case{0.5, 1.0}, Case{0.0, 1.0 / 3.0}, Case{1.0, std::pow(3.0, 1.8)}}) {
    act({{"action", "previewRate"}, {"value", c.rate}});
    act({{"action", "preview"}});
    settle();
    ASSERT_FALSE(requests_.empty());
    EXPECT_DOUBLE_EQ(requests_.back().prosody.speed, c.factor) << c.rate;
    EXPECT_EQ(requests_.back().sample_rate, 22050);
  }
  EXPECT_EQ(spoken_.back(), "This is Tovin, natively on Linux. " + m.voice().slug);
  // One step for each of the three successful previews in the loop.
  EXPECT_EQ(m.audioSequence(), 3u);
  // A 44-byte WAV header, then 100 samples of two bytes.
  ASSERT_EQ(m.audio().size(), 44u + 200u);
  // A WAV header holds its sample rate little-endian from byte 24. 22050 is 0x5622, so byte 24 is
  // 0x22 and byte 25 is 0x56.
  EXPECT_EQ(m.audio()[24] | (m.audio()[25] << 8), 22050 & 0xffff);
  // Start-up logs no "configure", so this entry comes from the preview actions.
  EXPECT_EQ(log_.back(), "configure");

  answer_ = std::nullopt;
  act({{"action", "preview"}});
  settle();
  EXPECT_EQ(m.status(), "Synthesis failed.");
  // A failed synthesis must release the busy state too, or the next preview could not run.
  EXPECT_FALSE(m.isBusy());
  answer_ = std::vector<int16_t>{};
  act({{"action", "preview"}});
  settle();
  EXPECT_EQ(m.status(), "Nothing to speak.");
  act({{"action", "playbackError"}, {"value", "no output device"}});
  EXPECT_EQ(state()["preview"]["status"], "Playback error: no output device");

  act({{"action", "text"}, {"value", " \n\t "}});
  EXPECT_FALSE(state()["preview"]["canPreview"].get<bool>());
  // Blank text does more than turn canPreview off: the action itself is refused if it is sent
  // anyway.
  EXPECT_THROW(m.act({{"action", "preview"}}), ActionError);
}

// The page reads a damaged settings file as the speech module does, says
// so, and its next change keeps every setting the file had.
TEST_F(SettingsModelTest, ADamagedSettingsFileIsToldAndNothingMoreIsLost) {
  const ParlandorVoiceDef tovin = PARLANDOR_VOICES().front();
  // Speed is the seventh number, the 120 looked for below.
  store_->save({0, 40, 70, 30, 0, 0, 120, 90}, tovin);
  store_->setSampleRate(22050);
  store_->setTone(ToneSetting::bright);
  const std::string file = suite_->file();
  const std::string text = pvtest::TempContainer::read(file);
  // Half of a JSON object lacks its closing brace, so it cannot parse whole. The damage is done
  // before make(), so the model's start-up is what meets it.
  pvtest::TempContainer::write(file, text.substr(0, text.size() / 2));
  auto& m = make();
  onMain([&] { m.startUp(); });
  settle();
  json s = state();
  ASSERT_TRUE(s["settingsProblem"].is_string());
  // Its start-up wrote the file again (removing an unused key).
  EXPECT_NE(s["settingsProblem"].get<std::string>().find("was damaged"), std::string::npos);
  EXPECT_EQ(s["options"]["sampleRate"], 22050);
  EXPECT_EQ(s["options"]["tone"], "bright");
  EXPECT_EQ(store_->customSettings(tovin)->speed, 120);
  // Changes a setting not saved above, so the checks that follow show this write carrying the
  // three earlier settings along.
  act({{"action", "mellow"}, {"value", true}});
  EXPECT_EQ(stored("output.rateHz"), json(22050));
  EXPECT_EQ(stored("tone.equalizer"), json("bright"));
  EXPECT_EQ(store_->customSettings(tovin)->speed, 120);
  EXPECT_EQ(stored("tone.mellow"), json(true));
  // The notice outlives a successful write.
  EXPECT_NE(state()["settingsProblem"].get<std::string>().find("was damaged"), std::string::npos);
}

TEST_F(SettingsModelTest, OutputOptionsWriteTheirKeys) {
  auto& m = make();
  onMain([&] { m.startUp(); });
  settle();
  // Drops start-up's own "reload", so the two counted below belong to the two rate changes.
  log_.clear();
  EXPECT_FALSE(state()["options"]["mellowShown"].get<bool>()) << "not at 11025 Hz";
  act({{"action", "sampleRate"}, {"value", 16000}});
  EXPECT_EQ(stored("output.rateHz"), json(16000));
  EXPECT_TRUE(state()["options"]["mellowShown"].get<bool>());
  act({{"action", "sampleRate"}, {"value", 11025}});
  settle();
  // 11025 is the default rate, and choosing it removes the key instead of storing the number.
  EXPECT_FALSE(stored("output.rateHz"));
  EXPECT_EQ(log_, (std::vector<std::string>{"reload", "reload"}));

  act({{"action", "tone"}, {"value", "custom"}});
  // Treble is kept in whole decibels, so 3.4 is stored and spoken as 3.
  act({{"action", "treble"}, {"value", 3.4}});
  json o = state()["options"];
  EXPECT_TRUE(o["trebleShown"].get<bool>());
  EXPECT_EQ(o["trebleValue"], "plus 3 decibels");
  act({{"action", "tone"}, {"value", "off"}});
  EXPECT_FALSE(state()["options"]["trebleShown"].get<bool>());
  EXPECT_FALSE(stored("tone.equalizer"));
  // Turning the tone off removes the equalizer key but keeps the treble value.
  EXPECT_EQ(stored("tone.trebleDB"), json(3));

  act({{"action", "mellow"}, {"value", true}});
  EXPECT_EQ(stored("tone.mellow"), json(true));
  act({{"action", "mellow"}, {"value", false}});
  EXPECT_FALSE(stored("tone.mellow"));
  act({{"action", "phrasePrediction"}, {"value", false}});
  // Here false is stored, unlike mellow above, where false removes the key.
  EXPECT_EQ(stored("engine.phrasePrediction"), json(false));
  act({{"action", "voiceTags"}, {"value", true}});
  EXPECT_EQ(stored("engine.voiceTags"), json(true));
  act({{"action", "shortenPauses"}, {"value", "end"}});
  EXPECT_EQ(stored("engine.shortenPauses"), json("end"));
  act({{"action", "voiceOverPauses"}, {"value", "normal"}});
  EXPECT_FALSE(stored("engine.voiceOverPauses"));

  // From here the engine reports no tone support. The custom tone and a rate above 11025 Hz are
  // chosen next, so the controls are hidden for that reason and not because of the settings.
  pvtest::fakeEngine().toneAvailable = 0;
  act({{"action", "tone"}, {"value", "custom"}});
  act({{"action", "sampleRate"}, {"value", 48000}});
  o = state()["options"];
  EXPECT_FALSE(o["toneShown"].get<bool>());
  EXPECT_FALSE(o["trebleShown"].get<bool>());
  EXPECT_FALSE(o["mellowShown"].get<bool>());
  EXPECT_EQ(state()["build"]["engine"], "Speech engine: stand-in engine.");
}

TEST_F(SettingsModelTest, DictionarySectionCallsTheUpdaterAndAnnouncesItsStatus) {
  auto& m = make();
  onMain([&] { m.startUp(); });
  settle();
  log_.clear();
  act({{"action", "dictEnabled"}, {"value", true}});
  act({{"action", "dictSource"}, {"value", "custom"}});
  // Typing a link only updates the model. The updater hears of it at dictUseLink, so the log below
  // has one link entry although two links were typed.
  act({{"action", "dictCustomLink"}, {"value", "  "}});
  EXPECT_FALSE(state()["dictionary"]["canUseLink"].get<bool>());
  act({{"action", "dictUseLink"}});  // submitting a blank field still asks the updater
  act({{"action", "dictCustomLink"}, {"value", "https://github.com/o/r"}});
  act({{"action", "dictSource"}, {"value", "larkspire"}});
  // Switching to another source keeps the link that was typed.
  EXPECT_EQ(m.dictCustomLink(), "https://github.com/o/r");
  act({{"action", "dictAutoUpdate"}, {"value", false}});
  act({{"action", "dictFrequency"}, {"value", "weekly"}});
  EXPECT_EQ(log_, (std::vector<std::string>{"enabled 1", "source custom", "link '  '", "source larkspire",
                                            "auto 0", "frequency weekly"}));

  dictionary_.busy = true;
  EXPECT_EQ(state()["dictionary"]["statusLine"], "Working...");
  // While the updater is busy the action is refused with an error, not queued for later.
  EXPECT_THROW(m.act({{"action", "updateNow"}}), ActionError);
  log_.clear();
  act({{"action", "dictCancel"}});  // a run in progress can be ended
  EXPECT_EQ(log_, (std::vector<std::string>{"cancel"}));
  dictionary_.busy = false;
  dictionary_.statusText = "Couldn't update: no network.";
  act({{"action", "active"}});
  // The emptied status must not be announced, so the list still holds one text; the page gets null
  // for it, not an empty string.
  dictionary_.statusText = "";
  act({{"action", "active"}});
  EXPECT_EQ(announced_, (std::vector<std::string>{"Couldn't update: no network."}));
  EXPECT_TRUE(state()["dictionary"]["statusLine"].is_null());
}

TEST_F(SettingsModelTest, BadActionsChangeNothing) {
  auto& m = make();
  onMain([&] { m.startUp(); });
  settle();
  // The whole state is compared at the end, so a refused action that altered even one field on its
  // way to the error would be caught.
  const json before = state();
  struct Case {
    json action;
    int status;
  };
  // Mostly, 400 answers an action that is malformed or unknown and 404 one that names something
  // that does not exist. An unknown tone gets 400, though, and voice 1.5 gets 404 instead of being
  // rounded to an index.
  const Case cases[] = {
      {json::array(), 400},
      {{{"action", "fly"}}, 400},
      {{{"action", "dial"}, {"field", "pitch"}}, 400},
      {{{"action", "dial"}, {"field", "pitch"}, {"value", "high"}}, 400},
      {{{"action", "dial"}, {"field", "wings"}, {"value", 5}}, 404},
      {{{"action", "voice"}, {"value", 8}}, 404},
      {{{"action", "voice"}, {"value", 1.5}}, 404},
      {{{"action", "language"}, {"value", "xxyy"}}, 404},
      {{{"action", "sampleRate"}, {"value", 12345}}, 404},
      {{{"action", "tone"}, {"value", "loud"}}, 400},
      {{{"action", "dictRemove"}, {"value", "nothing-1"}}, 404},
  };
  for (const Case& c : cases) {
    // Stays 0 if nothing is thrown, so an action accepted by mistake fails the comparison.
    int status = 0;
    onMain([&] {
      // Caught inside the block, so the exception never has to cross from the main queue to the
      // test's thread.
      try {
        m.act(c.action);
      } catch (const ActionError& e) {
        status = e.status();
      }
    });
    EXPECT_EQ(status, c.status) << c.action.dump();
  }
  EXPECT_EQ(state(), before);
  // The refused dial actions must not have created a settings entry for the voice either.
  EXPECT_FALSE(stored("voice." + m.voice().slug));
}

}  // namespace
