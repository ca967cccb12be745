// Runs of the updater against the loopback double, on a main loop of its
// own, over a private container: status texts, settings, folders and the
// requests made.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "App/ApplicationLock.h"
#include "App/DictionarySchedule.h"
#include "App/DictionaryUpdater.h"
#include "Shared/PronunciationDictionary.h"
#include "tests/App/community_sets.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;
using pvtest::ServiceDouble;
namespace fs = std::filesystem;

// Copy folders carry the clock's seconds in their names, so expected names such as v2.1-1700000000
// follow from this value.
constexpr double kStart = 1700000000;  // 2023-11-14, seconds since 1970
const std::string kLark = "larkspire/QorTTSDictionaries";

// The updater belongs to the main_ queue: tests reach it through act, read or main_.sync and not
// directly from the test's thread. The wall clock moves only when a test moves it, which makes
// folder names, dates and due times exact.
class Updater : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = VoiceSettingsStore::make();
    // With the dictionary off, a finished run adds "Dictionary is off." to its status, and the
    // expected texts would not match.
    store_->defaults().set("dict.enabled", true);
    DictionaryUpdater::Setup s;
    s.store = store_.get();
    s.main = &main_;
    s.clock = &clock_;
    s.session = {2, 10};
    // Fixed so that the date texts do not depend on the machine's language.
    s.locale = "en_US";
    // Created on the queue it will run on, with the observer set in the same block, so no status
    // can slip by before it is recorded.
    main_.sync([&] {
      updater_ = std::make_unique<DictionaryUpdater>(s);
      updater_->setObserver([this] {
        // Notifications that repeat the last status are dropped, so statuses_ holds the changes
        // only and can be compared as a whole.
        if (statuses_.empty() || statuses_.back() != updater_->status()) statuses_.push_back(updater_->status());
      });
    });
  }
  // Waits for any run to end before the updater goes, while the store, clock and queue it points
  // to still exist.
  void TearDown() override {
    settle();
    updater_.reset();
  }
  // Runs f on the main loop, then waits until no run is in progress and
  // nothing is queued.
  void act(const std::function<void(DictionaryUpdater&)>& f) {
    main_.sync([&] { f(*updater_); });
    settle();
  }
  // The bound only keeps a hung updater from hanging the suite: a run that
  // serves 80 MiB can take many seconds on a loaded machine.
  void settle() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < give_up) {
      bool idle = false;
      // Both conditions are read in one block on the queue. Looking at isBusy alone could catch
      // the moment when one run has ended and its follow-up is queued but not started.
      main_.sync([&] { idle = !updater_->isBusy() && main_.pending() == 0; });
      if (idle) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    FAIL() << "the updater did not settle";
  }
  // Copies the value out on the queue, so the test's thread holds nothing that belongs to the
  // updater. T needs a default constructor.
  template <class T>
  T read(const std::function<T(DictionaryUpdater&)>& f) {
    T out{};
    main_.sync([&] { out = f(*updater_); });
    return out;
  }
  std::string status() { return read<std::string>([](auto& u) { return u.status(); }); }
  int64_t checks() { return read<int64_t>([](auto& u) { return u.checks(); }); }
  // The error code makes a base folder that does not exist yet count as empty instead of throwing.
  // Names with a leading dot are included, so a leftover incoming folder is seen.
  std::vector<std::string> folders() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(base_, ec)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  pvtest::TempContainer box_;
  ServiceDouble double_;
  std::string base_ = box_.group() + "/Library/Dictionaries";
  platform::ManualWallClock clock_{kStart};
  std::unique_ptr<VoiceSettingsStore> store_;
  platform::SerialQueue main_{"test.main"};
  std::unique_ptr<DictionaryUpdater> updater_;
  // Written on the queue; compare it only after act or settle, when no run can still add to it.
  std::vector<std::string> statuses_;
};

TEST_F(Updater, DownloadThenUpToDateThenALayoutBelowTwo) {
  serve(double_, pvtest::defaultSet());
  act([](auto& u) { u.updateNow(); });
  // The texts shown drop the tag's leading v, while the settings and the folder name keep it.
  EXPECT_EQ(statuses_, (std::vector<std::string>{"Checking...", "Downloading 2.1...", "Updated to 2.1."}));
  const std::string folder = "v2.1-1700000000";
  EXPECT_EQ(folders(), (std::vector<std::string>{folder}));
  EXPECT_EQ(store_->dictionaryFolder(), folder);
  EXPECT_EQ(store_->dictionaryTag(), "v2.1");
  EXPECT_EQ(store_->dictionaryLayout(), 2);
  EXPECT_EQ(store_->installedDictionarySource(), kLark);
  EXPECT_EQ(store_->dictionaryPublished(), 736259696.0);
  // Settings count from 2001 and the clock from 1970: 1700000000 - 978307200 = 721692800.
  EXPECT_EQ(store_->dictionaryLastCheck(), kStart - platform::kSecondsFrom1970To2001);
  // Two main entries, tomato and potato, show that dicts/ENUmain.dic was taken; the file at the
  // top level has only one.
  EXPECT_EQ(store_->communityCounts().at("enus"), (std::vector<int64_t>{2, 1, 1}));
  const auto info = DictionaryCopyInfo::fromJSON(pvtest::TempContainer::read(base_ + "/" + folder + "/dictionary-info.json"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->source, kLark);
  EXPECT_EQ(info->layout, 2);
  // The year appears because the clock stands in 2023 and the set is from 2024.
  EXPECT_EQ(read<std::string>([](auto& u) { return u.installedDescription(); }), "Version 2.1, May 1, 2024.");
  EXPECT_EQ(read<std::vector<int64_t>>([](auto& u) { return u.counts(); }), (std::vector<int64_t>{2, 1, 1}));
  // The folder with more kinds wins over the top level; hidden folders are never fetched.
  for (const auto& t : double_.targets()) EXPECT_EQ(t.find("/raw/") == 0 && t.find("dicts/") == std::string::npos, false) << t;

  double_.clearLog();
  clock_.advance(60);
  act([](auto& u) { u.updateNow(); });
  EXPECT_EQ(status(), "Up to date.");
  // The release and its tree are asked for again, but no file is fetched, since the tag and layout
  // match what is installed.
  EXPECT_EQ(double_.log().size(), 2u);
  EXPECT_EQ(store_->dictionaryLastCheck(), kStart + 60 - platform::kSecondsFrom1970To2001);

  // A set recorded with an older layout is fetched again within the same
  // second: the copy folder's name is taken, so the new copy takes the
  // next second's, and the old one stays until it is superseded.
  store_->setDictionaryLayout(1);
  // Goes back to the first run's second on purpose, so that the folder name is already taken.
  clock_.set(kStart);
  act([](auto& u) { u.updateNow(); });
  EXPECT_EQ(status(), "Updated to 2.1.");
  EXPECT_EQ(folders(), (std::vector<std::string>{folder, "v2.1-1700000001"}));
  EXPECT_TRUE(fs::exists(base_ + "/" + folder + "/ENUmain.dic"));
  EXPECT_EQ(store_->dictionaryFolder(), "v2.1-1700000001");
  store_->setDictionaryLayout(1);
  clock_.set(kStart + 100);
  act([](auto& u) { u.updateNow(); });
  EXPECT_EQ(status(), "Updated to 2.1.");
  EXPECT_EQ(store_->dictionaryFolder(), "v2.1-1700000100");
  act([](auto& u) { u.appBecameActive(); });  // the superseded copy goes
  EXPECT_EQ(folders(), (std::vector<std::string>{"v2.1-1700000100"}));
  // Four calls of updateNow, the one that found nothing new included. The activation does not
  // count, as automatic updates are off.
  EXPECT_EQ(checks(), 4);
}

TEST_F(Updater, AFailedDownloadLeavesTheSetInForce) {
  struct Row {
    const char* what;
    ServiceDouble::Answer main;
    const char* message;
  };
  // These fail in different places: while the body arrives (150000 of 300000 bytes), on the
  // finished body, and on the status. All three must leave the same state behind.
  const Row rows[] = {
      {"cut halfway", {200, std::string(300000, 'a'), "", 150000},
       "the download was cut off before its end; try again (network error 18)."},
      {"80 MiB", {200, "", "", 0, 0, 80u << 20}, "ENUmain.dic is not a valid dictionary."},
      {"gone", {404, "no"}, "GitHub error 404."},
  };
  // Without a set in force the run cannot download.
  serve(double_, pvtest::defaultSet());
  double_.set("/raw/larkspire/QorTTSDictionaries/v2.1/dicts/ENUmain.dic", rows[0].main);
  act([](auto& u) { u.updateNow(); });
  // "Couldn't download" is the wording when nothing is installed; with a set in force the same
  // failure reads "Couldn't update", as in the loop below.
  EXPECT_EQ(status(), "Couldn't download: the download was cut off before its end; try again (network error 18).");
  EXPECT_TRUE(folders().empty());

  serve(double_, pvtest::defaultSet());
  act([](auto& u) { u.updateNow(); });
  // Taken after the good download, as the state that each failed run must leave untouched.
  const auto settings = store_->defaults().snapshot();
  for (const auto& row : rows) {
    // The new tag is what makes the run download at all; with v2.1 it would end at "Up to date."
    // and never meet the bad file.
    serve(double_, pvtest::defaultSet("v2.2"));
    double_.set("/raw/larkspire/QorTTSDictionaries/v2.2/dicts/ENUmain.dic", row.main);
    clock_.advance(10);
    act([](auto& u) { u.updateNow(); });
    EXPECT_EQ(status(), std::string("Couldn't update: ") + row.message) << row.what;
    EXPECT_EQ(folders(), (std::vector<std::string>{"v2.1-1700000000"})) << row.what;  // no incoming folder left
    auto now = *store_->defaults().snapshot();
    // The time of the last check is the one setting that a failed run may change, so it is taken
    // out of both sides.
    now.erase("dict.lastCheck");
    auto before = *settings;
    before.erase("dict.lastCheck");
    EXPECT_EQ(now, before) << row.what;
  }
}

TEST_F(Updater, SwitchingSourcesUsesKeptCopies) {
  serve(double_, pvtest::defaultSet());
  // No tag, so this source is installed from its branch head and has a commit id for a version.
  serve(double_, {"Tarnwick07/AltQorTTSDictionaries", "", "2023-01-02T03:04:05Z", {{"ENUmain.dic", "a\tb\n"}}});
  act([](auto& u) { u.updateNow(); });
  clock_.advance(5);
  act([](auto& u) { u.setSource(DictionarySourceChoice::alternative); });
  EXPECT_EQ(status(), "Updated to main 4f2a9c1.");
  EXPECT_EQ(store_->installedDictionarySource(), "Tarnwick07/AltQorTTSDictionaries");
  // No year here, since the clock and the commit are both in 2023.
  EXPECT_EQ(read<std::string>([](auto& u) { return u.installedDescription(); }), "Version main 4f2a9c1, January 2.");
  const auto rows = read<std::vector<DownloadedDictionary>>([](auto& u) { return u.downloaded(); });
  // The list leaves out the copy in force, so after the switch only the first source's copy is in
  // it.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "QorTTSDictionaries by larkspire");

  double_.clearLog();
  act([](auto& u) { u.setSource(DictionarySourceChoice::larkspire); });
  // Going back to a source whose copy was kept needs no network: no request, no further check and
  // no status text, yet the installed tag changes at once.
  EXPECT_TRUE(double_.log().empty());
  EXPECT_EQ(checks(), 2);
  EXPECT_EQ(status(), "");
  EXPECT_EQ(store_->dictionaryTag(), "v2.1");
  EXPECT_EQ(read<std::optional<std::string>>([](auto& u) { return u.installedTag(); }), "v2.1");

  // The copy in force cannot be removed; the other one can.
  const auto inForce = DownloadedDictionary(DictionaryCopies::scan(base_)[1], "en_US");
  // downloaded() never offers the copy in force, so its row is built by hand from the scan to show
  // that remove itself refuses it.
  act([&](auto& u) { u.remove(inForce); });
  EXPECT_EQ(status(), "Couldn't remove QorTTSDictionaries by larkspire.");
  const auto other = read<std::vector<DownloadedDictionary>>([](auto& u) { return u.downloaded(); });
  ASSERT_EQ(other.size(), 1u);
  act([&](auto& u) { u.remove(other[0]); });
  EXPECT_EQ(status(), "Removed AltQorTTSDictionaries by Tarnwick07.");
  EXPECT_EQ(folders(), (std::vector<std::string>{"v2.1-1700000000"}));
}

TEST_F(Updater, ASourceChangedDuringADownloadIsFollowedUp) {
  auto set = pvtest::defaultSet();
  serve(double_, set);
  // The 0.3 s delay keeps the download running long enough for the steps below to fall inside it.
  double_.set("/raw/larkspire/QorTTSDictionaries/v2.1/dicts/ENUabbr.dic", {200, "US\tx\n", "", 0, 0.3});
  serve(double_, {"Tarnwick07/AltQorTTSDictionaries", "", "", {{"ENUmain.dic", "a\tb\n"}}});
  // Not act, which would wait for the run to end before the source could be changed.
  main_.sync([&] { updater_->updateNow(); });
  while (status().rfind("Downloading", 0) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Activation meanwhile cleans nothing up and starts no check.
  main_.sync([&] { updater_->appBecameActive(); });
  // While a download runs its files are in a folder whose name starts with a dot; activation must
  // not take it for a leftover.
  EXPECT_EQ(folders(), (std::vector<std::string>{".incoming-v2.1-1700000000"}));
  act([](auto& u) { u.setSource(DictionarySourceChoice::alternative); });
  // Changing the source clears the status at once. The first run still finishes, but reports
  // "Downloaded" and not "Updated to", because its set is no longer the one selected; the
  // follow-up then installs the new choice.
  EXPECT_EQ(statuses_, (std::vector<std::string>{"Checking...", "Downloading 2.1...", "",
                                                 "Downloaded QorTTSDictionaries by larkspire 2.1.", "Checking...",
                                                 "Downloading main 4f2a9c1...", "Updated to main 4f2a9c1."}));
  // The run that was under way and the follow-up.
  EXPECT_EQ(checks(), 2);
}

// A download that stalls ends at once when the user cancels it, long
// before the connection's 30 s would; the set in force stays and a later
// update works.
TEST_F(Updater, AStalledDownloadIsCancelledAtOnce) {
  main_.sync([&] {
    DictionaryUpdater::Setup s;
    s.store = store_.get();
    s.main = &main_;
    s.clock = &clock_;
    s.locale = "en_US";  // the default session: 30 s without progress
    // Replaces the fixture's updater, on its own queue. The fixture's session gives up after 2 s
    // without progress, which would end the stall before the cancel could be tested.
    updater_ = std::make_unique<DictionaryUpdater>(s);
    updater_->setObserver([this] { statuses_.push_back(updater_->status()); });
  });
  auto set = pvtest::defaultSet();
  serve(double_, set);
  act([](auto& u) { u.updateNow(); });
  ASSERT_EQ(status(), "Updated to 2.1.");
  const auto before = folders();
  // A new tag, so that the next run has something to download.
  set.tag = "v2.2";
  serve(double_, set);
  // The answer comes after 6 s, well within the 30 s limit, so left alone this download would
  // succeed and only the cancel can end it early.
  double_.set("/raw/larkspire/QorTTSDictionaries/v2.2/dicts/ENUabbr.dic", {200, "US\tx\n", "", 0, 6});
  main_.sync([&] { updater_->updateNow(); });
  while (status().rfind("Downloading", 0) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The status already says "Downloading" when the first file is asked for; the pause gives the
  // run time to reach the stalled one.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto asked = std::chrono::steady_clock::now();
  act([](auto& u) { u.cancel(); });
  // The time covers the cancel and the wait until the updater is idle. Waiting for the stalled
  // answer instead would take more than 5 s, so the bound tells the two apart and still leaves
  // room for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(2500));
  EXPECT_EQ(status(), "Update cancelled.");
  EXPECT_EQ(folders(), before);
  EXPECT_EQ(store_->dictionaryTag(), std::optional<std::string>("v2.1"));
  // The same path without the delay, to show that a cancel does not block later runs.
  double_.set("/raw/larkspire/QorTTSDictionaries/v2.2/dicts/ENUabbr.dic", {200, "US\tx\n"});
  act([](auto& u) { u.updateNow(); });
  EXPECT_EQ(status(), "Updated to 2.2.");
}

// Activation ignores the letter case of the selected source; the copy is
// recorded under the selection's spelling.
TEST_F(Updater, ActivationIgnoresLetterCase) {
  serve(double_, {"o/r", "1", "", {{"ENUmain.dic", "a\tb\n"}}});
  // The download lasts long enough that the new spelling lands while it
  // runs on a loaded machine, and within the session's 2 s idle timeout.
  double_.set("/raw/o/r/1/ENUmain.dic", {200, "a\tb\n", "", 0, 1.0});
  main_.sync([&] { updater_->setCustomLink("o/r"); });
  while (status().rfind("Downloading", 0) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  act([](auto& u) { u.setCustomLink("O/R"); });
  EXPECT_EQ(status(), "Updated to 1.");
  // The download was started as "o/r", but the spelling selected when it finished is the one
  // recorded.
  EXPECT_EQ(store_->installedDictionarySource(), "O/R");
  EXPECT_EQ(checks(), 1);  // the set in force serves the new spelling: no follow-up
}

TEST_F(Updater, LinksAndTheSwitch) {
  store_->defaults().set("dict.enabled", false);
  serve(double_, {"Some-One/my.repo_v-2", "1", "", {{"ENUmain.dic", "a\tb\n"}}});
  // The ssh form is reduced to owner and repository: the host and the closing ".git" go, while the
  // dot, hyphen and underscore inside the name stay.
  act([](auto& u) { u.setCustomLink("git@github.com:Some-One/my.repo_v-2.git"); });
  // The switch does not hold back a download the user asked for; the status only adds that the
  // dictionary is off.
  EXPECT_EQ(status(), "Updated to 1. Dictionary is off.");
  EXPECT_EQ(store_->defaults().string("dict.customSource"), "Some-One/my.repo_v-2");

  act([](auto& u) { u.setCustomLink("https://example.com/a/b"); });
  EXPECT_EQ(status(), "That isn't a GitHub repository link.");
  // A refused link leaves the saved source as it was.
  EXPECT_EQ(store_->defaults().string("dict.customSource"), "Some-One/my.repo_v-2");

  // A scheduled run that finds no source says nothing.
  store_->defaults().set("dict.customSource", "not a link");
  store_->defaults().set("dict.enabled", true);
  store_->defaults().set("dict.autoUpdate", true);
  // Without a last check a run is due at once, so the change of frequency below is sure to start
  // one.
  store_->defaults().remove("dict.lastCheck");
  act([](auto& u) { u.setFrequency(DictionaryUpdateFrequency::daily); });
  // Still the text of the refused link above: the scheduled run left it alone, while updateNow,
  // asked for by the user, answers "Enter a GitHub link."
  EXPECT_EQ(status(), "That isn't a GitHub repository link.");
  act([](auto& u) { u.updateNow(); });
  EXPECT_EQ(status(), "Enter a GitHub link.");

  // On with a set in force: no run, the status cleared; off deletes nothing.
  store_->defaults().set("dict.customSource", "Some-One/my.repo_v-2");
  // The source was written straight into the settings, so the updater has to read them again
  // before it can match the source to the installed set.
  act([](auto& u) { u.refreshInstalled(); });
  act([](auto& u) { u.setEnabled(true); });
  EXPECT_EQ(status(), "");
  act([](auto& u) { u.setEnabled(false); });
  EXPECT_EQ(folders().size(), 1u);
  // Only the first link's run counts; those that found no source never got as far as a check.
  EXPECT_EQ(checks(), 1);
}

TEST_F(Updater, TagsGiveVisibleFolderNames) {
  serve(double_, {"o/r", ".1", "", {{"ENUmain.dic", "a\tb\n"}}});
  act([](auto& u) { u.setCustomLink("o/r"); });
  EXPECT_EQ(status(), "Updated to .1.");
  // The tag's leading dot is dropped from the folder name, which would otherwise be hidden.
  EXPECT_EQ(folders(), (std::vector<std::string>{"1-1700000000"}));
  serve(double_, {"o/r", "beta 7 (rc)", "", {{"ENUmain.dic", "a\tb\n"}}});
  clock_.advance(1);
  act([](auto& u) { u.updateNow(); });
  EXPECT_EQ(status(), "Updated to beta 7 (rc).");
  act([](auto& u) { u.appBecameActive(); });  // the ".1" copy is seen, and superseded
  // The space and the parentheses are dropped from the name, and only the new set's folder
  // remains.
  EXPECT_EQ(folders(), (std::vector<std::string>{"beta7rc-1700000001"}));
}

TEST_F(Updater, TheScheduleStartsRunsWhenDue) {
  serve(double_, pvtest::defaultSet());
  act([](auto& u) { u.appBecameActive(); });
  EXPECT_EQ(checks(), 0);  // automatic updates are off
  act([](auto& u) { u.setAutoUpdate(true); });
  EXPECT_EQ(checks(), 1);  // never checked: due at once
  // Two days are past the daily interval and far short of the monthly one in force, so only the
  // change of frequency below makes the check due.
  clock_.advance(2 * 86400);
  act([](auto& u) { u.appBecameActive(); });
  EXPECT_EQ(checks(), 1);  // monthly: not yet
  act([](auto& u) { u.setFrequency(DictionaryUpdateFrequency::daily); });
  EXPECT_EQ(checks(), 2);
  EXPECT_EQ(status(), "Up to date.");
}

TEST(DictionarySchedule, DueRule) {
  using F = DictionaryUpdateFrequency;
  const double now = 1e6;
  struct Row {
    bool enabled, autoUpdate;
    F f;
    std::optional<double> last;
    bool due;
  };
  // A check is due four hours before its full period is over: daily after 72000 s (20 h), weekly
  // after 590400 s (6 days 20 h), monthly after 2577600 s (29 days 20 h). At 71940 s, a minute
  // less, daily is not due. A last check that lies in the future counts as due, so a clock set
  // back cannot hold checks up.
  const Row rows[] = {
      {true, true, F::daily, std::nullopt, true},       {false, true, F::daily, std::nullopt, false},
      {true, false, F::daily, std::nullopt, false},     {true, true, F::daily, now - 72000, true},
      {true, true, F::daily, now - 71940, false},       {true, true, F::weekly, now - 590400, true},
      {true, true, F::monthly, now - 590400, false},    {true, true, F::monthly, now - 2577600, true},
      {true, true, F::monthly, now - 2577599.5, false}, {true, true, F::weekly, now + 1, true},
  };
  for (const auto& r : rows)
    EXPECT_EQ(DictionarySchedule::isDue(r.enabled, r.autoUpdate, r.f, r.last, now), r.due)
        << static_cast<int>(r.f) << " " << (r.last ? now - *r.last : -1);
}

TEST(DictionaryUpdaterTexts, FolderTagsAndDates) {
  // Letters and digits of any script, dots and hyphens are kept and everything else is dropped,
  // then leading dots go. If nothing is left the name is "release". The alphabet row shows the
  // limit: 24 of its 26 letters remain.
  const std::pair<const char*, const char*> tags[] = {
      {"beta 7 (rc)", "beta7rc"}, {"!!! ()", "release"}, {"", "release"}, {".1", "1"}, {"...", "release"},
      {"v1.2-rc.3", "v1.2-rc.3"}, {"release/1.0", "release1.0"}, {"ünï٣", "ünï٣"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"}};
  for (const auto& [version, want] : tags) EXPECT_EQ(DictionaryUpdater::folderTag(version), want) << version;

  // Seconds since 2001; nov2023 is the same instant as kStart.
  const double may2024 = 736259696.0, nov2024 = 753264000.0, nov2023 = 721692800.0;
  // The second argument is the present time: the year is left out when both dates fall in the same
  // one.
  EXPECT_EQ(DictionaryUpdater::dateText(may2024, nov2024, "en_US"), "May 1");
  EXPECT_EQ(DictionaryUpdater::dateText(may2024, nov2023, "en_US"), "May 1, 2024");
  EXPECT_EQ(DictionaryUpdater::dateText(may2024, nov2023, "de_DE"), "1. Mai 2024");
}

TEST(ApplicationLock, ASecondHolderIsTurnedAway) {
  pvtest::TempContainer box;
  // The result holds the lock and must live to the end of the test, or the later attempts would
  // succeed.
  const auto first = ApplicationLock::acquire(box.group());
  ASSERT_TRUE(first.held());
  const auto second = ApplicationLock::acquire(box.group());
  EXPECT_FALSE(second.held());
  // The lock is refused even within one process, so the holder named in the message is this test's
  // own process.
  EXPECT_EQ(second.message(), "Parlandor Voices is already running (process " + std::to_string(::getpid()) + ").");
  // EXPECT_EXIT runs the call in a child process, since it ends the process it is called in, and
  // looks for "already running" in the child's error output.
  EXPECT_EXIT(ApplicationLock::holdOrExit(box.group()), ::testing::ExitedWithCode(1), "already running");
}

}  // namespace
