// The dictionary editor's screen and entry sheet over a real model, with
// a recording stand-in of the engine: footers, rows, the sheet's save
// with its duplicate alert, delete and revert, the phonetic form, Listen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "App/DictionaryEditorScreen.h"
#include "Platform/settings_suite.h"
#include "tests/Shared/Model/pv_recorder.h"
#include "tests/Shared/Model/pv_voice_recorder.h"
#include "tests/temp_container.h"

namespace {

// What the model reaches of the process's group container (the app
// group's folder, the user's dictionaries) goes into one container for
// every test of the process, removed as the process ends: never $HOME.
pvtest::TempContainer& container() {
  // One object for the process, built when SetUpTestSuite first calls this and destroyed at
  // process exit.
  static pvtest::TempContainer c;
  return c;
}

using namespace parlandor;
using nlohmann::json;
namespace fs = std::filesystem;

// Throws with the code in the message when no language has it, so a mistyped code shows up at
// once.
const ParlandorLanguage& language(const std::string& code) {
  for (const auto& l : PARLANDOR_LANGUAGES())
    if (l.code == code) return l;
  throw std::runtime_error("no language " + code);
}

// Drives the screen as its page would, with JSON actions in and JSON state out, over a real model
// on two serial queues. No virtual clock is set here, so the pause before filtering passes in real
// time.
class EditorScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { container(); }
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pv-screen-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "runtime");
    ::setenv("XDG_RUNTIME_DIR", (dir_ / "runtime").c_str(), 1);
    suite_ = std::make_shared<platform::SettingsSuite>((dir_ / "settings.json").string());
    store_ = std::make_unique<VoiceSettingsStore>(suite_, true);
    pvtest::fakeVoices() = {};
    DictionaryEditorModel::Setup s;
    s.store = store_.get();
    s.main = &main_;
    s.worker = &worker_;
    // With no screen reader running, Listen has to produce audio, which the tests can then read
    // from the screen.
    s.screenReaderRunning = [] { return false; };
    s.userDirectory = [this](const ParlandorLanguage& l) -> std::optional<std::string> {
      return (dir_ / ("user-" + l.code)).string();
    };
    s.communityEntries = [this](const ParlandorLanguage& l) { return community_[l.code]; };
    model_ = std::make_unique<DictionaryEditorModel>(s);
    screen_ = std::make_unique<DictionaryEditorScreen>(*model_, *store_);
    // Keeps the text of each announcement in order, so announced_.back() is the latest one spoken.
    screen_->setAnnouncer([this](const Announcement& a) { announced_.push_back(a.text); });
  }
  void TearDown() override {
    // Queued work may still use the model, so it is finished first. The screen goes before the
    // model because it was built on a reference to it.
    settle();
    screen_.reset();
    model_.reset();
    fs::remove_all(dir_);
    ::unsetenv("XDG_RUNTIME_DIR");
  }
  // A load's publication starts a filter that publishes in turn, and a
  // sync may run before work due at once: a few rounds with a pause.
  void settle() {
    // Worker before main within a round, since results travel that way. A load followed by its
    // filter needs two rounds; the other two and the pauses leave room for work that is queued
    // late.
    for (int i = 0; i < 4; ++i) {
      worker_.sync([] {});
      main_.sync([] {});
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Opens the screen with the language's first voice; at(0) throws when the language has none.
  void open(const std::string& code) {
    main_.sync([&] { screen_->open(VoiceCatalog::voices(language(code)).at(0)); });
    settle();
  }
  // For actions expected to be taken. One that should be refused goes through refusal, which
  // catches the error.
  void act(const json& a) {
    main_.sync([&] { screen_->act(a); });
    settle();
  }
  json state() {
    json s;
    main_.sync([&] { s = screen_->state(); });
    return s;
  }
  // A search or kind change waits a quarter second before filtering.
  void typed(const std::string& query) {
    // 300 ms of real time is longer than the 250 ms pause, so the filter has been started before
    // the last settle waits for its result.
    act({{"action", "query"}, {"value", query}});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    settle();
  }
  // An action's refusal: its status and message; status 0 when it was
  // taken.
  std::pair<int, std::string> refusal(const json& a) {
    std::pair<int, std::string> r{0, ""};
    // The error is caught inside the task, on the queue where it is thrown, so it does not have to
    // cross to the test's thread. Other kinds of exception are not caught here.
    main_.sync([&] {
      try {
        screen_->act(a);
      } catch (const ActionError& e) {
        r = {e.status(), e.what()};
      }
    });
    settle();
    return r;
  }
  // Goes straight to the model past the sheet and its checks, and replaces the user's whole list.
  // It serves to set up entries before a test acts on the screen.
  void save(std::vector<DictionaryEntry> mine) {
    main_.sync([&] { model_->save(mine); });
    settle();
  }

  fs::path dir_;
  std::shared_ptr<platform::SettingsSuite> suite_;
  std::unique_ptr<VoiceSettingsStore> store_;
  // The queues and the store are declared before the model and the screen, which use them, and are
  // therefore destroyed after them.
  platform::SerialQueue main_{"screen-main"}, worker_{"screen-worker"};
  std::unique_ptr<DictionaryEditorModel> model_;
  std::unique_ptr<DictionaryEditorScreen> screen_;
  std::map<std::string, std::vector<DictionaryEntry>> community_;
  std::vector<std::string> announced_;
};

TEST_F(EditorScreenTest, FooterAndSections) {
  const std::string base = "Your entries always apply, and updates never change them.";
  open("enus");
  json s = state();
  EXPECT_EQ(s["footer"], base + " Community dictionary not downloaded.");
  EXPECT_EQ(s["mine"]["header"], "Your entries, 0");
  EXPECT_EQ(s["mine"]["empty"], "None yet.");
  EXPECT_TRUE(s["community"].is_null());
  typed("zzz");
  // The same empty list has two texts: "None yet." with no search, "No matches." while a search is
  // on.
  EXPECT_EQ(state()["mine"]["empty"], "No matches.");
  typed("");

  // Picks a language by its lack of a community prefix, not by a fixed code, and stops after the
  // first. It must read differently from a dictionary that exists but was not downloaded.
  for (const auto& l : PARLANDOR_LANGUAGES())
    if (!l.communityPrefix) {
      act({{"action", "language"}, {"value", l.code}});
      EXPECT_EQ(state()["footer"], base + " No community dictionary for " + l.name + ".");
      break;
    }

  // Filled before the language action, because the entries are fetched when the language loads.
  community_["engb"] = {{DictionaryKind::word, "lorry", "truck"}};
  act({{"action", "language"}, {"value", "engb"}});
  s = state();
  EXPECT_EQ(s["footer"], base + " Community dictionary is off.");
  EXPECT_EQ(s["community"]["header"], "Community entries, 1");
  // A community row offers no removal, as there is nothing of the user's in it.
  EXPECT_EQ(s["community"]["rows"][0]["actions"], json::array({"Listen"}));
}

TEST_F(EditorScreenTest, AddingChecksTheWordAndItsDuplicates) {
  open("enus");
  save({{DictionaryKind::word, "kavro", "kah vro"}});
  // The search text becomes the word of a new entry with the white space around it removed: "
  // kav\t" arrives in the sheet as "kav".
  act({{"action", "query"}, {"value", "  kav\t"}});
  act({{"action", "add"}});
  json sheet = state()["sheet"];
  EXPECT_EQ(sheet["title"], "Add a word");
  EXPECT_EQ(sheet["word"], "kav");
  EXPECT_EQ(sheet["replacementLabel"], "Pronounced as");
  EXPECT_EQ(sheet["kind"], "word");
  EXPECT_EQ(sheet["help"], "Matches the word as written, any capitalisation unless you add that spelling too.");

  // Saving without a word keeps the sheet open and gives the reason twice, as the sheet's problem
  // and as an announcement with the same text.
  act({{"action", "word"}, {"value", ""}});
  act({{"action", "replacement"}, {"value", "x"}});
  act({{"action", "save"}});
  sheet = state()["sheet"];
  ASSERT_FALSE(sheet["problem"].get<std::string>().empty());
  EXPECT_EQ(announced_.back(), sheet["problem"]);
  EXPECT_FALSE(sheet["canListen"].get<bool>());

  // The same word and kind are already saved, so this save stops at the alert, which quotes the
  // stored "kah vro" and not the "kay vro" just typed.
  act({{"action", "word"}, {"value", "kavro"}});
  act({{"action", "replacement"}, {"value", "kay vro"}});
  act({{"action", "save"}});
  sheet = state()["sheet"];
  EXPECT_TRUE(sheet["showDuplicate"].get<bool>());
  EXPECT_EQ(sheet["duplicateTitle"], "Already an entry for kavro");
  EXPECT_EQ(sheet["duplicateMessage"], "Pronounced kah vro. Edit it instead?");
  // Turns the sheet from adding into editing the stored entry. The next save then replaces that
  // entry, so the duplicate alert does not come back.
  act({{"action", "editExisting"}});
  sheet = state()["sheet"];
  EXPECT_EQ(announced_.back(), "Editing kavro.");
  EXPECT_EQ(sheet["title"], "Edit kavro");
  EXPECT_EQ(sheet["replacement"], "kay vro") << "the typed pronunciation stays";
  EXPECT_TRUE(sheet["kindFixed"].get<bool>());
  EXPECT_EQ(sheet["deleteButton"], "Delete entry");
  act({{"action", "save"}});
  EXPECT_TRUE(state()["sheet"].is_null());
  EXPECT_EQ(screen_->status(), "Saved kavro.");
  // Clears the search for "kav" left from the start. "café", added below, does not match it, and
  // the counts here are meant for the whole list.
  typed("");
  ASSERT_EQ(model_->mine().size(), 1u);
  EXPECT_EQ(model_->mine()[0].replacement, "kay vro");

  // A word typed with a combining accent is saved as the letter it makes.
  act({{"action", "add"}});
  // The letter e followed by U+0301 is two code points; the entry is stored with the single
  // U+00E9, so both ways of typing the word give the same key.
  act({{"action", "word"}, {"value", "cafe\u0301"}});
  act({{"action", "replacement"}, {"value", "ka fay"}});
  act({{"action", "save"}});
  EXPECT_TRUE(state()["sheet"].is_null()) << state()["sheet"].dump();
  EXPECT_EQ(screen_->status(), "Added caf\u00E9.");
  ASSERT_EQ(model_->mine().size(), 2u);
  // The new entry comes first although it was added last: the list is ordered by word, and "café"
  // goes before "kavro".
  EXPECT_EQ(model_->mine()[0], (DictionaryEntry{DictionaryKind::word, "caf\u00E9", "ka fay"}));
}

// A word added while the user's entries were still loading (a large
// community set makes that seconds) was saved alone over all of them.
TEST_F(EditorScreenTest, NothingIsSavedOverEntriesStillLoading) {
  const fs::path file = dir_ / "user-enus" / "user-main.dic";
  fs::create_directories(file.parent_path());
  { std::ofstream(file) << "kavro\tkah vro\n"; }
  // The worker runs its tasks one at a time, so the load stays queued until this promise is
  // fulfilled. If the test ends early, destroying the promise also makes the future ready, so
  // TearDown does not hang on the worker.
  std::promise<void> release;
  std::shared_future<void> held = release.get_future().share();
  worker_.async([held] { held.wait(); });  // the load waits behind this
  // Acts without settling. settle waits for the worker, which is held here, and would block for
  // good.
  auto actNow = [&](const json& a) { main_.sync([&] { screen_->act(a); }); };
  main_.sync([&] { screen_->open(VoiceCatalog::voices(language("enus")).at(0)); });
  actNow({{"action", "add"}});
  actNow({{"action", "word"}, {"value", "newword"}});
  actNow({{"action", "replacement"}, {"value", "noo word"}});
  actNow({{"action", "save"}});
  const json sheet = state()["sheet"];
  ASSERT_FALSE(sheet.is_null());
  EXPECT_EQ(sheet["problem"], "Couldn't save: your entries are still loading. Try again in a moment.");
  release.set_value();
  settle();
  // Checked after the load has finished, so a refused save that was merely put off would show up
  // here too.
  EXPECT_EQ(pvtest::TempContainer::read(file.string()), "kavro\tkah vro\n");
  // The sheet kept its typed fields, so the same save succeeds once the entries are loaded, and
  // the new line lands after the old one.
  act({{"action", "save"}});
  EXPECT_EQ(screen_->status(), "Added newword.");
  EXPECT_EQ(pvtest::TempContainer::read(file.string()), "kavro\tkah vro\nnewword\tnoo word\n");
}

TEST_F(EditorScreenTest, OverridingAndRevertingACommunityEntry) {
  community_["engb"] = {{DictionaryKind::word, "lorry", "truck"}};
  open("engb");
  act({{"action", "add"}});
  act({{"action", "word"}, {"value", "lorry"}});
  act({{"action", "replacement"}, {"value", "lorri"}});
  act({{"action", "save"}});
  // The duplicate check covers community entries as well; the user has no entry of their own yet.
  ASSERT_TRUE(state()["sheet"]["showDuplicate"].get<bool>());
  act({{"action", "editExisting"}});
  json sheet = state()["sheet"];
  // The word has to stay as it is, since it ties the user's version to the community entry it
  // overrides.
  EXPECT_TRUE(sheet["wordLocked"].get<bool>());
  EXPECT_EQ(sheet["community"], "Community version: truck");
  EXPECT_TRUE(sheet["deleteButton"].is_null()) << "a community entry has nothing to delete";
  // Saves the "lorri" typed before the alert as the user's own entry and leaves the community
  // entry itself untouched.
  act({{"action", "save"}});
  EXPECT_EQ(screen_->status(), "Saved lorry.");

  json s = state();
  ASSERT_EQ(s["mine"]["rows"].size(), 1u);
  EXPECT_EQ(s["mine"]["rows"][0]["kindLabel"], "Whole word, edited");
  EXPECT_EQ(s["mine"]["rows"][0]["actions"], json::array({"Revert", "Listen"}));
  EXPECT_EQ(s["community"]["rows"].size(), 0u) << "the overridden entry leaves the community list";

  // The row's id is taken from the state as a page would do it; together with "mine" it tells the
  // action which list and entry are meant.
  const std::string id = s["mine"]["rows"][0]["id"];
  act({{"action", "edit"}, {"id", id}, {"mine", true}});
  EXPECT_EQ(state()["sheet"]["deleteButton"], "Revert to community version");
  act({{"action", "cancel"}});
  // Removes the user's version without the sheet. The community entry was merely hidden by it, so
  // it returns to its list, and the announcement says "Reverted", not "Deleted".
  act({{"action", "rowRemove"}, {"id", id}, {"mine", true}});
  EXPECT_EQ(announced_.back(), "Reverted lorry.");
  EXPECT_EQ(state()["community"]["rows"].size(), 1u);
}

TEST_F(EditorScreenTest, EditingKeepsTheWordsOwnKey) {
  open("enus");
  save({{DictionaryKind::root, "walk", "wok"}, {DictionaryKind::word, "own", "oan"}});
  // The id is built with an empty replacement and still finds the entry saved with "wok", so it
  // does not depend on the pronunciation.
  const std::string root = DictionaryEntry{DictionaryKind::root, "walk", ""}.id();
  act({{"action", "edit"}, {"id", root}, {"mine", true}});
  // "Walk" and "walk" name the same root, so without leaving out the entry being edited, this save
  // would report the entry as a duplicate of itself.
  act({{"action", "word"}, {"value", "Walk"}});
  act({{"action", "save"}});
  EXPECT_TRUE(state()["sheet"].is_null()) << "a root's case change needs no duplicate check";
  EXPECT_EQ(screen_->status(), "Saved Walk.");

  const std::string own = DictionaryEntry{DictionaryKind::word, "own", ""}.id();
  act({{"action", "edit"}, {"id", own}, {"mine", true}});
  // One action serves both cases: with no community entry behind "own", it deletes. The root saved
  // above is the one entry left.
  act({{"action", "deleteOrRevert"}});
  EXPECT_EQ(screen_->status(), "Deleted own.");
  EXPECT_EQ(model_->mine().size(), 1u);
}

TEST_F(EditorScreenTest, PhoneticPronunciationsAndListen) {
  open("enus");
  save({{DictionaryKind::word, "tomato", "`[.0tx.1me.0to]"}});
  act({{"action", "edit"}, {"id", DictionaryEntry{DictionaryKind::word, "tomato", ""}.id()}, {"mine", true}});
  json sheet = state()["sheet"];
  // A phonetic code opens as its readable form, and the field for the raw code appears after
  // editCode.
  EXPECT_FALSE(sheet["codeField"].get<bool>());
  EXPECT_EQ(sheet["pronouncedShown"], "tuh-MAY-toh");
  act({{"action", "editCode"}});
  sheet = state()["sheet"];
  EXPECT_TRUE(sheet["codeField"].get<bool>());
  EXPECT_EQ(sheet["replacementLabel"], "Phonetic code");
  EXPECT_EQ(sheet["readsAs"], "Reads as: tuh-MAY-toh");
  // Going back to a spelling empties the field, as the code is of no use as typed letters.
  act({{"action", "typeSpelling"}});
  sheet = state()["sheet"];
  EXPECT_EQ(sheet["replacement"], "");
  EXPECT_EQ(sheet["replacementLabel"], "Pronounced as");

  // Makes the engine fail for this text, which is the word itself. The failure must reach the
  // sheet's problem and the announcer alike.
  pvtest::fakeVoices().failingTexts = {"tomato"};
  act({{"action", "listen"}});
  settle();
  EXPECT_EQ(state()["sheet"]["problem"], "Could not speak that word.");
  EXPECT_EQ(announced_.back(), "Could not speak that word.");
  pvtest::fakeVoices().failingTexts.clear();
  act({{"action", "listen"}});
  settle();
  // One Listen failed and one succeeded, and the value is 1: the failed one did not count.
  EXPECT_EQ(state()["audio"], 1);
  EXPECT_EQ(state()["sheet"]["problem"], "Could not speak that word.") << "a good Listen keeps the old problem";
  // 44 bytes come ahead of the samples, then 200 samples of two bytes each: 444 in all.
  EXPECT_EQ(screen_->audio().size(), 44u + 2 * 200u);  // two blocks of 100 samples
}

TEST_F(EditorScreenTest, KindsOfANewEntryAndTheShowFilter) {
  open("enus");
  save({{DictionaryKind::word, "kavro", "kah vro"}, {DictionaryKind::root, "walk", "wok"}});
  act({{"action", "add"}});
  struct Kind {
    const char* kind;
    const char* label;
    const char* help;
  } kinds[] = {
      {"root", "Word root", "Matches the word and its endings, any capitalisation. One word or phonemes."},
      {"abbreviation", "Abbreviation", "Matches exactly, capitals included."},
  };
  // One open sheet goes through the kinds in turn, so label and help have to follow each change.
  // The loop ends on "abbreviation", which the refusals below must leave in place.
  for (const auto& k : kinds) {
    act({{"action", "kind"}, {"value", k.kind}});
    const json sheet = state()["sheet"];
    EXPECT_EQ(sheet["kind"], k.kind);
    EXPECT_EQ(sheet["kindLabel"], k.label);
    EXPECT_EQ(sheet["help"], k.help);
  }
  EXPECT_EQ(refusal({{"action", "kind"}, {"value", nullptr}}), std::make_pair(400, std::string("a kind is needed")));
  // A missing kind and an unknown one both give 400, a bad value in the request.
  EXPECT_EQ(refusal({{"action", "kind"}, {"value", "verb"}}).first, 400);
  EXPECT_EQ(state()["sheet"]["kind"], "abbreviation") << "a refused kind changes nothing";
  act({{"action", "word"}, {"value", "NASA"}});
  act({{"action", "replacement"}, {"value", "nassa"}});
  act({{"action", "save"}});
  EXPECT_EQ(screen_->status(), "Added NASA.");
  ASSERT_EQ(model_->mine().size(), 3u);
  // The kind of an entry that exists is fixed.
  act({{"action", "edit"}, {"id", DictionaryEntry{DictionaryKind::abbreviation, "NASA", ""}.id()}, {"mine", true}});
  // "word" is a valid kind, so the value is not at fault; 409 says that the action does not fit
  // the sheet's present state.
  EXPECT_EQ(refusal({{"action", "kind"}, {"value", "word"}}).first, 409);
  act({{"action", "cancel"}});

  // Show one kind, then all kinds again; the list follows a quarter
  // second later.
  auto shown = [&](const json& kind) {
    // The lambda sets the kind to show, waits out the pause and returns the rows as "word: label".
    // A JSON null stands for all kinds, and the state must give back the same value it was sent.
    act({{"action", "show"}, {"value", kind}});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    settle();
    const json s = state();
    EXPECT_EQ(s["show"], kind);
    std::vector<std::string> rows;
    for (const auto& r : s["mine"]["rows"]) rows.push_back(r["word"].get<std::string>() + ": " +
                                                            r["kindLabel"].get<std::string>());
    return rows;
  };
  EXPECT_EQ(shown("root"), std::vector<std::string>{"walk: Word root"});
  EXPECT_EQ(shown("abbreviation"), std::vector<std::string>{"NASA: Abbreviation"});
  EXPECT_EQ(shown(nullptr).size(), 3u);
  EXPECT_EQ(refusal({{"action", "show"}, {"value", "verbs"}}).first, 400);
  // The refused value leaves the filter at null, as the call before had set it.
  EXPECT_TRUE(state()["show"].is_null());
}

TEST_F(EditorScreenTest, DialogCancelPlaybackErrorsRowListenAndRefusedActions) {
  open("enus");
  save({{DictionaryKind::word, "kavro", "kah vro"}});
  // The duplicate dialog's Cancel only closes it: the typed fields stay.
  act({{"action", "add"}});
  act({{"action", "word"}, {"value", "kavro"}});
  act({{"action", "replacement"}, {"value", "kay vro"}});
  act({{"action", "save"}});
  // Without the alert open, the cancel below would have nothing to close and prove nothing.
  ASSERT_TRUE(state()["sheet"]["showDuplicate"].get<bool>());
  act({{"action", "closeDuplicate"}});
  json sheet = state()["sheet"];
  EXPECT_FALSE(sheet["showDuplicate"].get<bool>());
  EXPECT_EQ(sheet["title"], "Add a word");
  EXPECT_EQ(sheet["word"], "kavro");
  EXPECT_EQ(sheet["replacement"], "kay vro");
  EXPECT_EQ(model_->mine().size(), 1u) << "nothing was saved";

  // The page's player failing: on the open sheet, else in the status.
  act({{"action", "playbackError"}, {"value", "the device is busy"}});
  EXPECT_EQ(state()["sheet"]["problem"], "Playback error: the device is busy");
  EXPECT_EQ(announced_.back(), "Playback error: the device is busy");
  // Closes the sheet, so the next playback error has no sheet to appear on and goes to the
  // screen's status. The refusal of closeDuplicate at the end relies on this as well.
  act({{"action", "cancel"}});
  act({{"action", "playbackError"}, {"value", "no sound card"}});
  EXPECT_EQ(screen_->status(), "Playback error: no sound card");
  EXPECT_EQ(announced_.back(), "Playback error: no sound card");

  // A row's Listen that cannot speak the word says so.
  pvtest::fakeVoices().failingTexts = {"kavro"};
  act({{"action", "rowListen"}, {"id", DictionaryEntry{DictionaryKind::word, "kavro", ""}.id()}, {"mine", true}});
  settle();
  // No sheet is open, so the failure is announced and put in the status, and it names the word,
  // unlike the sheet's "Could not speak that word."
  EXPECT_EQ(announced_.back(), "Could not speak kavro.");
  EXPECT_EQ(screen_->status(), "Could not speak kavro.");

  // Pairs an action with the status it must give: 400 for an unknown action, 404 for a voice
  // number outside the list at either end, 409 for an action that does not fit the current state.
  struct Refused {
    json action;
    int status;
  } refused[] = {
      {{{"action", "dance"}}, 400},
      {{{"action", "open"}, {"language", "enus"}, {"voice", 99}}, 404},
      {{{"action", "open"}, {"language", "enus"}, {"voice", -1}}, 404},
      {{{"action", "closeDuplicate"}}, 409},  // no sheet is open
  };
  // Prints the action on a mismatch, since the loop's line alone would not tell which case failed.
  for (const auto& r : refused) EXPECT_EQ(refusal(r.action).first, r.status) << r.action.dump();
}

}  // namespace
