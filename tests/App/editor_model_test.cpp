// The dictionary editor's model on a virtual clock and a recording
// stand-in of the engine: superseded loads, the pause before filtering,
// saves, both auditions and where their folders live.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "App/DictionaryEditorModel.h"
#include "Platform/clock.h"
#include "Platform/settings_suite.h"
#include "Shared/ListenMarker.h"
#include "Shared/ParlandorEngine.h"
#include "tests/Shared/Model/pv_recorder.h"
#include "tests/Shared/Model/pv_voice_recorder.h"
#include "tests/temp_container.h"

namespace {

// What the model reaches of the process's group container (the app
// group's folder, the user's dictionaries) goes into one container for
// every test of the process, removed as the process ends: never $HOME.
pvtest::TempContainer& container() {
  // Built on the first call, which SetUpTestSuite makes before any store or model exists; later
  // calls return the same object, and its destructor runs at process exit.
  static pvtest::TempContainer c;
  return c;
}

using namespace parlandor;
namespace fs = std::filesystem;

// Looks the language up by its code and throws when it is missing, so a test fails with a clear
// reason instead of running with another language.
const ParlandorLanguage& uk() {
  for (const auto& l : PARLANDOR_LANGUAGES())
    if (l.code == "engb") return l;
  throw std::runtime_error("no UK English");
}

DictionaryEntry entry(const char* word, const char* replacement, DictionaryKind k = DictionaryKind::word) {
  return {k, word, replacement};
}

// Waits in real time for a condition the model's queues make true.
template <typename F>
bool eventually(F f) {
  // The condition is tried before the first sleep, so one that already holds costs no delay. The
  // limit is a count of 2000 tries at least 1 ms apart, so a false result takes 2 seconds or more,
  // longer when the condition itself waits for a queue.
  for (int i = 0; i < 2000; ++i) {
    if (f()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Runs a real model on two real serial queues, while delays follow a virtual clock that tests move
// by hand. Tests touch the model through onMain and poll for results, because loads, filters and
// auditions finish later on the queues.
class EditorModelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    container();
    clock_ = std::make_shared<platform::VirtualClock>();
    platform::set_clock(clock_);
  }
  static void TearDownTestSuite() { platform::set_clock(nullptr); }

  void SetUp() override {
    // The process id and the test's name keep test processes that run side by side out of each
    // other's folders. Removing the folder first clears what an earlier run under the same id may
    // have left.
    dir_ = fs::temp_directory_path() / ("pv-editor-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "runtime");
    ::setenv("XDG_RUNTIME_DIR", (dir_ / "runtime").c_str(), 1);
    suite_ = std::make_shared<platform::SettingsSuite>((dir_ / "settings.json").string());
    store_ = std::make_unique<VoiceSettingsStore>(suite_, true);
    // The recorder and the fake voices belong to the whole process, so both are emptied here.
    // Otherwise one test's recorded lines or failing texts would reach the next.
    pvtest::recorded().clear();
    pvtest::fakeVoices() = {};
    DictionaryEditorModel::Setup s;
    s.store = store_.get();
    s.main = &main_;
    s.worker = &worker_;
    // Reads the flag at the time of the call, so a test can switch the screen reader on after the
    // model is built.
    s.screenReaderRunning = [this] { return readerRuns_; };
    s.userDirectory = [this](const ParlandorLanguage& l) -> std::optional<std::string> {
      // An empty result plays the part of storage that cannot be reached; a save then has to
      // return a message instead of writing.
      if (!containerAvailable_) return std::nullopt;
      return (dir_ / ("user-" + l.code)).string();
    };
    // Notes the language code of every load in order, which shows whether a superseded load ran.
    // Its return type is deduced as a plain vector, so the model gets a copy; a language the test
    // did not fill gives an empty list.
    s.communityEntries = [this](const ParlandorLanguage& l) {
      loadsOf_.push_back(l.code);
      return community_[l.code];
    };
    model_ = std::make_unique<DictionaryEditorModel>(s);
    model_->setObserver([this] { ++changes_; });
    model_->setAnnouncer([this](const std::string& t, const std::string& lang) { said_.push_back(t + "|" + lang); });
    // Keeps the samples in place of playing them and reports success, leaving the error text
    // alone.
    model_->setPlayer([this](const std::vector<int16_t>& samples, std::string&) {
      played_ = samples;
      return true;
    });
  }
  void TearDown() override {
    // The model goes on the main loop, after the work queued for it.
    worker_.sync([] {});
    // The order matters: the worker is drained first because its work can post to the main queue,
    // which is drained next. The model is then destroyed on the main queue, and both queues are
    // drained once more for anything queued meanwhile, before the folder goes.
    main_.sync([] {});
    main_.sync([&] { model_.reset(); });
    worker_.sync([] {});
    main_.sync([] {});
    // The process's engine keeps the voices an audition opened for the
    // next one; the next case counts its own opens.
    ParlandorEngine::shared().releaseIdle();
    fs::remove_all(dir_);
    ::unsetenv("XDG_RUNTIME_DIR");
  }

  // Blocks until f has run, which is why the tests' lambdas may capture locals by reference and
  // why a value set inside can be read right after.
  void onMain(const std::function<void()>& f) { main_.sync(f); }
  std::optional<ListenMarker> storedMarker() {
    auto bytes = suite_->data("listen.marker");
    if (!bytes) return std::nullopt;
    return ListenMarker::decode(std::string(bytes->begin(), bytes->end()));
  }
  // Waits for the load and also for a filter run, since the visible lists come from the filter
  // that follows a load. It has to stay a void function: ASSERT_TRUE returns without a value.
  void loaded(const ParlandorLanguage& l) {
    onMain([&] { model_->setLanguage(l); });
    ASSERT_TRUE(eventually([&] {
      bool done = false;
      onMain([&] { done = !model_->isLoading() && model_->filterRuns() > 0; });
      return done;
    }));
  }
  // Waits for a completion that the main loop delivers.
  template <typename T>
  bool arrived(const std::optional<T>& result) {
    // The result is written on the main queue, so it is read there too. T may itself be an
    // optional: the outer one says that the completion came, the inner one what it said.
    return eventually([&] {
      bool done = false;
      onMain([&] { done = result.has_value(); });
      return done;
    });
  }
  uint64_t runs() {
    uint64_t n = 0;
    onMain([&] { n = model_->filterRuns(); });
    return n;
  }

  // Static because SetUpTestSuite is. All tests of the suite share it and its time carries on from
  // one to the next, so they advance it by relative steps and expect no absolute time.
  static std::shared_ptr<platform::VirtualClock> clock_;
  fs::path dir_;
  std::shared_ptr<platform::SettingsSuite> suite_;
  std::unique_ptr<VoiceSettingsStore> store_;
  // The model holds plain pointers to the store and to both queues. They are declared before it,
  // so they outlive it even if TearDown did not reset it first.
  platform::SerialQueue main_{"editor-main"}, worker_{"editor-worker"};
  std::unique_ptr<DictionaryEditorModel> model_;
  std::map<std::string, std::vector<DictionaryEntry>> community_;
  std::vector<std::string> loadsOf_, said_;
  std::vector<int16_t> played_;
  bool readerRuns_ = false;
  bool containerAvailable_ = true;
  int changes_ = 0;
};
std::shared_ptr<platform::VirtualClock> EditorModelTest::clock_;

TEST_F(EditorModelTest, ANewerLoadSupersedesAnOlderOne) {
  community_["engb"] = {entry("lorry", "truck")};
  community_["enus"] = {entry("tomato", "tomahto")};
  onMain([&] {
    // Both calls sit in one task of the main queue, so nothing else on that queue, such as the
    // first load's result, can come between them.
    model_->setLanguage(uk());
    model_->setLanguage(PARLANDOR_US_ENGLISH());
  });
  ASSERT_TRUE(eventually([&] {
    bool done = false;
    onMain([&] { done = !model_->isLoading() && model_->filterRuns() > 0; });
    return done;
  }));
  onMain([&] {
    EXPECT_EQ(model_->language(), PARLANDOR_US_ENGLISH());
    ASSERT_EQ(model_->community().size(), 1u);
    EXPECT_EQ(model_->community()[0].word, "tomato");
    EXPECT_TRUE(model_->communityInstalled());
  });
  EXPECT_EQ(loadsOf_, (std::vector<std::string>{"engb", "enus"})) << "both ran; the older one was dropped";

  // The same language again after loading does nothing; another empties the lists at once.
  onMain([&] { model_->setLanguage(PARLANDOR_US_ENGLISH()); });
  EXPECT_EQ(loadsOf_.size(), 2u);
  // The checks share a task with setLanguage, so they see the state before the new load can
  // publish anything there.
  onMain([&] {
    model_->setLanguage(uk());
    EXPECT_TRUE(model_->isLoading());
    EXPECT_TRUE(model_->community().empty());
  });
}

TEST_F(EditorModelTest, TypingFiltersOnceAQuarterSecondAfterTheLastKey) {
  community_["enus"] = {entry("tomato", "tomahto"), entry("potato", "potahto")};
  loaded(PARLANDOR_US_ENGLISH());
  const uint64_t start = runs();
  std::string typed;
  // Five keys 0.1 s apart take 0.5 s, twice the quarter-second pause, yet no filter may run: each
  // key starts the pause anew. The last advance already leaves 0.1 s after the final key.
  for (char c : std::string("tomat")) {
    typed += c;
    onMain([&] { model_->setQuery(typed); });
    clock_->advance(0.1);
  }
  // That something does not happen cannot be polled for, so a short real sleep gives the queues
  // time to run a filter that came too early.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(runs(), start) << "no filter before the pause";
  clock_->advance(0.1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(runs(), start) << "0.2 s after the last key";
  // Now 0.1 + 0.1 + 0.06 = 0.26 s have passed since the last key, just over the pause, and exactly
  // one run is due.
  clock_->advance(0.06);
  ASSERT_TRUE(eventually([&] { return runs() == start + 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(runs(), start + 1);
  onMain([&] {
    ASSERT_EQ(model_->community().size(), 1u);
    EXPECT_EQ(model_->community()[0].word, "tomato");
  });

  // A change of kind waits out the same pause and counts as one more run. The query "tomat" still
  // stands and "tomato" is a whole word, so asking for roots leaves nothing.
  onMain([&] { model_->setKindFilter(DictionaryKind::root); });
  clock_->advance(0.26);
  ASSERT_TRUE(eventually([&] { return runs() == start + 2; }));
  onMain([&] { EXPECT_TRUE(model_->community().empty()); });
}

TEST_F(EditorModelTest, SavesWriteTheUserListAndReportFailures) {
  loaded(PARLANDOR_US_ENGLISH());
  // save takes the complete new list, not an addition, and returns an empty optional on success or
  // the message to show on failure.
  onMain([&] { EXPECT_EQ(model_->save({entry("kavro", "kah vro")}), std::nullopt); });
  ASSERT_TRUE(eventually([&] {
    bool one = false;
    onMain([&] { one = model_->mine().size() == 1; });
    return one;
  }));
  EXPECT_TRUE(fs::exists(dir_ / "user-enus" / "user-main.dic"));
  onMain([&] { EXPECT_EQ(model_->save({}), std::nullopt); });
  ASSERT_TRUE(eventually([&] {
    bool none = false;
    onMain([&] { none = model_->mine().empty(); });
    return none;
  }));
  // Saving an empty list removes the file; it does not leave an empty one behind.
  EXPECT_FALSE(fs::exists(dir_ / "user-enus" / "user-main.dic"));

  containerAvailable_ = false;
  onMain([&] { EXPECT_EQ(model_->save({entry("a", "b")}), "Couldn't save: storage unavailable."); });
}

// "Álvaro" saved as UTF-8 once made the editor show no entries, and the
// next save wrote the new entry alone over the user's file.
TEST_F(EditorModelTest, TheUsersFilesAreReadInTheirEncodingAndNeverDestroyed) {
  const fs::path folder = dir_ / "user-enus";
  fs::create_directories(folder);
  auto put = [](const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; };
  auto get = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // In UTF-8 the letter Á is the bytes C3 81, and 81 has no character in Windows-1252, so the file
  // can be told to be UTF-8. The hex escape ends at the "l"; a letter from a to f in that place
  // would be read as part of the escape.
  put(folder / "user-main.dic", "\xC3\x81lvaro\tAL-va-ro\n");
  put(folder / "user-root.dic", "\xC3\x81lvar\tAL-var\n");
  loaded(PARLANDOR_US_ENGLISH());
  std::vector<DictionaryEntry> user;
  onMain([&] {
    user = model_->catalog().user();
    EXPECT_TRUE(model_->unreadable().empty());
  });
  ASSERT_EQ(user.size(), 2u);
  // settingUserEntry yields the whole list with the new entry in it, which is what save needs to
  // keep the older entries.
  onMain([&] { EXPECT_EQ(model_->save(model_->catalog().settingUserEntry(entry("kavro", "kah vro"), nullptr)), std::nullopt); });
  // The save turns Á into the single Windows-1252 byte C1 and keeps the old entry ahead of the new
  // one. The root file is converted too, although no root was added.
  EXPECT_EQ(get(folder / "user-main.dic"), "\xC1lvaro\tAL-va-ro\nkavro\tkah vro\n");
  EXPECT_EQ(get(folder / "user-root.dic"), "\xC1lvar\tAL-var\n");

  // A line it cannot read: what it read is shown, the file is named and
  // kept, and a change to it is refused with the line's number.
  const std::string damaged = "\xC1lvaro\tAL-va-ro\nbad\x81\x81\tq\n";
  put(folder / "user-main.dic", damaged);
  // Choosing the language already loaded does nothing, so a detour through another one is needed
  // to make the model read the changed file.
  loaded(uk());
  loaded(PARLANDOR_US_ENGLISH());
  onMain([&] {
    // One entry comes from the readable first line of the damaged file and one from the root file.
    EXPECT_EQ(model_->catalog().user().size(), 2u);
    ASSERT_EQ(model_->unreadable().size(), 1u);
    EXPECT_EQ(model_->unreadable()[0].line, 2u);
    EXPECT_EQ(model_->save(model_->catalog().settingUserEntry(entry("new", "noo"), nullptr)),
              "Could not save: user-main.dic: line 2 cannot be read (it is neither Windows-1252 nor UTF-8 text); the "
              "file is kept as it is. Mend or remove that line, then save again.");
    // A root entry leaves the damaged file as it is.
    EXPECT_EQ(model_->save(model_->catalog().settingUserEntry(entry("kavr", "kahv", DictionaryKind::root), nullptr)),
              std::nullopt);
  });
  // Compared byte for byte after both saves: neither the refused word nor the accepted root may
  // touch this file.
  EXPECT_EQ(get(folder / "user-main.dic"), damaged);
  EXPECT_EQ(get(folder / "user-root.dic"), "\xC1lvar\tAL-var\nkavr\tkahv\n");
}

TEST_F(EditorModelTest, ShownAndSpokenForms) {
  loaded(uk());
  onMain([&] {
    EXPECT_EQ(model_->shown("`[.1kar]"), "phonetic entry");
    EXPECT_EQ(model_->spoken("`[.1kar]"), "phonetic entry");
    EXPECT_EQ(model_->shown("plain"), "plain");
  });
  loaded(PARLANDOR_US_ENGLISH());
  onMain([&] {
    // The three parts set off by dots become three syllables, with the one marked 1 in capitals.
    // The next case is a code that cannot be turned into a spelling, so it falls back to the
    // general label.
    EXPECT_EQ(model_->shown("`[.0tx.1me.0to]"), "tuh-MAY-toh");
    EXPECT_EQ(model_->shown("`[???]"), "phonetic entry");
  });
}

TEST_F(EditorModelTest, AuditionFoldersArePrivate) {
  auto a = DictionaryEditorModel::auditionFolder("dictionary-preview-");
  auto b = DictionaryEditorModel::auditionFolder("dictionary-preview-");
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_EQ(fs::path(*a).parent_path(), dir_ / "runtime");
  // rfind with position 0 can match at the very start alone, so this tests for the prefix.
  EXPECT_EQ(fs::path(*a).filename().string().rfind("dictionary-preview-", 0), 0u);
  struct stat st {};
  ASSERT_EQ(::stat(a->c_str(), &st), 0);
  // The mask drops the file type bits from st_mode; 0700 leaves access to the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(EditorModelTest, ListenSpeaksTheDraftThroughATemporaryFolder) {
  loaded(PARLANDOR_US_ENGLISH());
  onMain([&] { model_->save({entry("kavro", "kah vro")}); });
  const std::string saved = (dir_ / "user-enus" / "user-main.dic").string();
  const auto savedBytes = fs::file_size(saved);
  // Drops what the setup recorded, so the lines examined below come from the audition.
  pvtest::recorded().clear();
  std::optional<DictionaryEditorModel::Samples> got;
  onMain([&] {
    auto mine = model_->catalog().user().at(0);
    model_->listen("kavro", entry("kavro", "kay vro"), mine, PARLANDOR_VOICES().at(0),
                   [&](DictionaryEditorModel::Samples s) { got = s; });
  });
  ASSERT_TRUE(arrived(got));
  // Two layers: the optional is filled once the completion has run, and the Samples inside tests
  // false when nothing could be spoken.
  ASSERT_TRUE(*got);
  EXPECT_FALSE((*got)->empty());
  // The draft's volumes replace the user's for the one synthesis, then the
  // saved ones come back; the temporary folder is gone afterwards.
  auto& rec = pvtest::recorded();
  auto speak = std::find_if(rec.begin(), rec.end(), [](const std::string& l) { return l.rfind("speak ", 0) == 0; });
  ASSERT_NE(speak, rec.end());
  EXPECT_NE(speak->find("'kavro'"), std::string::npos);
  std::string draftLine;
  for (auto it = rec.begin(); it != speak; ++it)
    if (it->find("dictionary-preview-") != std::string::npos) draftLine = *it;
  ASSERT_FALSE(draftLine.empty());
  EXPECT_NE(draftLine.find((dir_ / "runtime").string()), std::string::npos);
  bool restored = false;
  // The loop runs to the end, so the last matching line decides. What counts is the folder in
  // force after the audition, not one set on the way.
  for (auto it = speak; it != rec.end(); ++it)
    if (it->rfind("user 10000 ", 0) == 0) restored = it->find("dictionary-preview-") == std::string::npos;
  EXPECT_TRUE(restored) << "the user's own volumes are back in force";
  EXPECT_TRUE(fs::is_empty(dir_ / "runtime"));
  EXPECT_EQ(fs::file_size(saved), savedBytes);
}

TEST_F(EditorModelTest, ComparisonWithAScreenReaderPostsAMarkerAndAnnounces) {
  community_["engb"] = {entry("lorry", "truck")};
  loaded(uk());
  readerRuns_ = true;
  bool doneCalled = false;
  onMain([&] {
    model_->listenComparison(entry("lorry", "truck"), false, PARLANDOR_VOICES().at(0),
                             [&](std::optional<std::string>) { doneCalled = true; });
  });
  // Read directly after the call without waiting, so the marker must be stored before
  // listenComparison returns.
  auto marker = storedMarker();
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->word, "lorry");
  EXPECT_EQ(marker->language, "engb");
  // The entry is passed as not the user's own, and the marker then has the community entries off.
  // The user's own entry further down gives the opposite.
  EXPECT_TRUE(marker->communityOff);
  EXPECT_EQ(said_, (std::vector<std::string>{"lorry|" + uk().bcp47, "now pronounced|", "lorry.|" + uk().bcp47}));
  // Draining both queues gives a completion the chance to arrive before the test states that none
  // did: with a screen reader nothing is played here.
  worker_.sync([] {});
  main_.sync([] {});
  EXPECT_FALSE(doneCalled);

  onMain([&] { model_->listenComparison(entry("mine", "mein"), true, PARLANDOR_VOICES().at(0), nullptr); });
  ASSERT_TRUE(storedMarker());
  EXPECT_FALSE(storedMarker()->communityOff);
}

TEST_F(EditorModelTest, ComparisonWithoutAScreenReaderPlaysBeforeAnnouncerAfter) {
  loaded(uk());
  onMain([&] { model_->save({entry("lorry", "truck")}); });
  pvtest::recorded().clear();
  std::optional<std::optional<std::string>> result;
  onMain([&] {
    model_->listenComparison(entry("lorry", "truck"), true, PARLANDOR_VOICES().at(2),
                             [&](std::optional<std::string> r) { result = r; });
  });
  ASSERT_TRUE(arrived(result));
  EXPECT_EQ(*result, std::nullopt);
  std::vector<std::string> opens, speaks;
  for (const auto& l : pvtest::recorded()) {
    if (l.rfind("open ", 0) == 0) opens.push_back(l);
    // Cuts the line from its first quote, leaving the quoted text and what follows. The prefixes
    // compared below count the quotes: 5 letters + 2 = 7, and 14 characters + 2 = 16.
    if (l.rfind("speak ", 0) == 0) speaks.push_back(l.substr(l.find('\'')));
  }
  ASSERT_EQ(speaks.size(), 3u);
  EXPECT_EQ(speaks[0].substr(0, 7), "'lorry'");
  EXPECT_EQ(speaks[1].substr(0, 16), "'now pronounced'");
  EXPECT_EQ(speaks[2].substr(0, 7), "'lorry'");
  // The word in the UK voice of the shown preset, the announcer in the US one.
  const int32_t preset = PARLANDOR_VOICES().at(2).preset;
  EXPECT_NE(std::find(opens.begin(), opens.end(), "open " + std::to_string(preset) + " " + std::to_string(uk().spk)),
            opens.end());
  EXPECT_NE(std::find(opens.begin(), opens.end(),
                      "open " + std::to_string(preset) + " " + std::to_string(PARLANDOR_US_ENGLISH().spk)),
            opens.end());
  const size_t block = 2 * 100;  // two blocks of the stand-in per synthesis
  // Three syntheses of 200 samples with two silences of 2756 between them make 600 + 5512 = 6112.
  // The first word fills 0 to 199, silence starts at 200 and the announcer at 2956, where the
  // sample equals the length of its text, 14.
  ASSERT_EQ(played_.size(), 3 * block + 2 * 2756u);
  EXPECT_EQ(played_[block], 0);
  EXPECT_EQ(played_[block + 2756], static_cast<int16_t>(std::string("now pronounced").size()));
  EXPECT_TRUE(fs::is_empty(dir_ / "runtime"));

  pvtest::fakeVoices().failingTexts = {"lorry"};
  // Emptied so that arrived waits for the second completion and does not take the first answer for
  // it.
  result.reset();
  onMain([&] {
    model_->listenComparison(entry("lorry", "truck"), true, PARLANDOR_VOICES().at(2),
                             [&](std::optional<std::string> r) { result = r; });
  });
  ASSERT_TRUE(arrived(result));
  EXPECT_EQ(*result, std::optional<std::string>("Could not speak lorry."));
}

}  // namespace
