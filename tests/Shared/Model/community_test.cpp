// Community sets on the shared side: display names, the layout finder, and
// the copies on disk with their activation and clean-up, over real folder
// trees in a private container.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "Shared/DictionaryCopies.h"
#include "Shared/DictionarySource.h"
#include "Shared/VoiceSettingsStore.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;
using K = DictionaryKind;
namespace fs = std::filesystem;
using nlohmann::json;

// Two sources have a fixed spelling that wins over the case typed, so
// "LARKSPIRE/qorttsdictionaries" still shows as "QorTTSDictionaries by larkspire"; another pair
// keeps its own case. Empty parts are dropped ("a//b" counts as two parts), and text that does not
// come to exactly two parts is returned unchanged.
TEST(DictionarySource, DisplayName) {
  const std::pair<const char*, const char*> rows[] = {
      {"larkspire/QorTTSDictionaries", "QorTTSDictionaries by larkspire"},
      {"LARKSPIRE/qorttsdictionaries", "QorTTSDictionaries by larkspire"},
      {"tarnwick07/altqorttsdictionaries", "AltQorTTSDictionaries by Tarnwick07"},
      {"Owner/Repo", "Repo by Owner"},
      {"a//b", "b by a"},
      {"a/b/c", "a/b/c"},
      {"plain", "plain"},
  };
  for (const auto& [text, want] : rows) EXPECT_EQ(DictionarySource::displayName(text), want) << text;
}

TEST(DictionarySource, WebHostIsConfiguration) {
  // The variable is set and unset within one process, so parse has to look it up per call; a host
  // cached on first use would fail one half of this test. The capitals show that hosts are
  // compared without regard to case.
  setenv("PARLANDOR_DICT_WEB_HOST", "Code.Example", 1);
  EXPECT_EQ(DictionarySource::parse("https://code.example/o/r"), (DictionarySource{"o", "r"}));
  EXPECT_EQ(DictionarySource::parse("git@code.example:o/r.git"), (DictionarySource{"o", "r"}));
  // The configured host replaces the default instead of adding to it, so a github.com link is
  // refused while the variable is set.
  EXPECT_EQ(DictionarySource::parse("https://github.com/o/r"), std::nullopt);
  // Unset before the last check, which needs the default host back, and so that later tests in
  // this process do not inherit the setting.
  unsetenv("PARLANDOR_DICT_WEB_HOST");
  EXPECT_EQ(DictionarySource::parse(" https://www.github.com/Owner/Repo.git?x=1#y "), (DictionarySource{"Owner", "Repo"}));
}

TEST(DictionarySource, ParseLimits) {
  const std::string o39(39, 'o'), r100(100, 'r');
  const std::pair<std::string, std::optional<DictionarySource>> rows[] = {
      {o39 + "/r", DictionarySource{o39, "r"}},      {o39 + "o/r", std::nullopt},
      {"o/" + r100, DictionarySource{"o", r100}},     {"o/" + r100 + "r", std::nullopt},
      {"https://owner/repo", DictionarySource{"owner", "repo"}},
      {"owner/.git", std::nullopt},                   {"owner/.", std::nullopt},
      {"o.wner/repo", std::nullopt},                  {"öwner/repo", std::nullopt},
      {"owner/rëpo", std::nullopt},                   {"github.com:22/owner/repo", std::nullopt},
  };
  for (const auto& [text, want] : rows) EXPECT_EQ(DictionarySource::parse(text), want) << text;
  // Comparing two sources with == is sensitive to case. Matching a source to its copies on disk is
  // not, as ScanKeepListAndSupersede shows, so the two must not be swapped.
  EXPECT_NE(DictionarySource::parse("Owner/Repo"), DictionarySource::parse("owner/repo"));
}

// A name is a prefix of three ASCII letters, then main, root or abbr, then .dic, in whatever case;
// the prefix comes back in capitals. The whole name must match, so an added digit, a trailing
// space or a prefix of two letters gives no result.
TEST(DictionaryLayout, Classify) {
  using R = std::optional<std::pair<std::string, K>>;
  const std::pair<const char*, R> rows[] = {
      {"ENUmain.dic", R{{"ENU", K::word}}},   {"enumain.DIC", R{{"ENU", K::word}}},
      {"EnUMaIn.DiC", R{{"ENU", K::word}}},   {"ENURoot.dic", R{{"ENU", K::root}}},
      {"ENGabbr.dic", R{{"ENG", K::abbreviation}}},
      {"ENUmain.txt", std::nullopt},          {"EN1main.dic", std::nullopt},
      {"ENUmain2.dic", std::nullopt},         {"ENmain.dic", std::nullopt},
      {"user-main.dic", std::nullopt},        {".NUmain.dic", std::nullopt},
      {"ÉNUmain.dic", std::nullopt},          {"ENUmain.dic ", std::nullopt},
  };
  for (const auto& [name, want] : rows) EXPECT_EQ(DictionaryLayout::classify(name), want) << name;
}

TEST(DictionaryLayout, FindChoosesOneFolderPerPrefix) {
  using L = DictionarySetLayout;
  // The rows fix the order of the rules. More files for the prefix win first: dicts/ with two
  // beats the top level with one. Then the shallower folder wins: z/ beats a/x/y/ and b/c/. Then
  // the name that sorts first: a/ beats b/. Within a folder, "ENUmain.dic" beats "enumain.dic", as
  // capitals sort before small letters. Folders starting with a dot are passed over, and a//b and
  // a/b count as one folder.
  const std::pair<std::vector<std::string>, L> rows[] = {
      {{"dicts/ENUmain.dic", "dicts/ENURoot.dic", "ENUmain.dic"},
       L{{"ENU", {{K::word, "dicts/ENUmain.dic"}, {K::root, "dicts/ENURoot.dic"}}}}},
      {{"b/c/ENUmain.dic", "a/x/y/ENUmain.dic", "z/ENUmain.dic"}, L{{"ENU", {{K::word, "z/ENUmain.dic"}}}}},
      {{"b/ENUmain.dic", "a/ENUmain.dic"}, L{{"ENU", {{K::word, "a/ENUmain.dic"}}}}},
      {{"x/enumain.dic", "x/ENUmain.dic"}, L{{"ENU", {{K::word, "x/ENUmain.dic"}}}}},
      {{".github/ENUmain.dic", "docs/.old/ENUabbr.dic", "README.md"}, L{}},
      {{"a//b/ENUmain.dic", "a/b/ENUabbr.dic"},
       L{{"ENU", {{K::word, "a//b/ENUmain.dic"}, {K::abbreviation, "a/b/ENUabbr.dic"}}}}},
      // Each language picks its own folder.
      {{"one/ENUmain.dic", "one/ENURoot.dic", "two/ENGmain.dic", "two/ENGabbr.dic", "one/ENGmain.dic"},
       L{{"ENU", {{K::word, "one/ENUmain.dic"}, {K::root, "one/ENURoot.dic"}}},
         {"ENG", {{K::word, "two/ENGmain.dic"}, {K::abbreviation, "two/ENGabbr.dic"}}}}},
      {{}, L{}},
      {{"/", ""}, L{}},
  };
  for (const auto& [paths, want] : rows) EXPECT_EQ(DictionaryLayout::find(paths), want) << paths.size();
}

TEST(DictionaryCopies, Texts) {
  // Units are decimal and halves round up: 1499 bytes give 1 KB, 1500 give 2 KB, 1250000 give 1.3
  // MB. The unit is picked before rounding, so 999999 stays "1,000 KB" and does not become 1 MB.
  // Zero is raised to 1 KB, and GB is the largest unit, hence "2,500 GB".
  const std::tuple<int64_t, bool, const char*> sizes[] = {
      {0, false, "1 KB"},          {1499, false, "1 KB"},          {1500, false, "2 KB"},
      {999999, false, "1,000 KB"}, {1000000, false, "1 MB"},       {1250000, false, "1.3 MB"},
      {1000000000, false, "1 GB"}, {2500000000000, false, "2,500 GB"},
      {1000, true, "1 kilobyte"},  {1500, true, "2 kilobytes"},    {1250000, true, "1.3 megabytes"},
      {1000000000, true, "1 gigabyte"},
  };
  for (const auto& [bytes, spoken, want] : sizes) EXPECT_EQ(DictionaryCopies::sizeText(bytes, spoken, "en_US"), want) << bytes;
  // The locale decides the decimal mark, so the same 1.3 is written with a comma here.
  EXPECT_EQ(DictionaryCopies::sizeText(1250000, false, "de_DE"), "1,3 MB");

  // One leading v or V is cut, whatever follows it: "vv2" keeps its second v, and "version-2"
  // loses its first letter.
  const std::pair<const char*, const char*> versions[] = {
      {"V3", "3"}, {"vv2", "v2"}, {"1.0", "1.0"}, {"version-2", "ersion-2"}, {"", ""}};
  for (const auto& [tag, want] : versions) EXPECT_EQ(DictionaryCopies::versionText(tag), want) << tag;
}

TEST(DictionaryCopies, InfoFile) {
  const DictionaryCopyInfo bare{"o/r", std::nullopt, std::nullopt, 12.5, 2, {{"enus", {3, 0, 1}}}};
  // The exact text is pinned: keys in alphabetical order, two spaces of indent, a closing newline,
  // and no key at all for a missing tag or published date.
  EXPECT_EQ(bare.json(), "{\n  \"counts\": {\n    \"enus\": [\n      3,\n      0,\n      1\n    ]\n  },\n"
                         "  \"installed\": 12.5,\n  \"layout\": 2,\n  \"source\": \"o/r\"\n}\n");
  // The quarter second in the installed time must survive being written and read back, so the
  // times are kept as fractional numbers.
  const DictionaryCopyInfo full{"o/r", "v2.1", 736258496.0, 757382400.25, 2, {{"engb", {1, 2, 3}}}};
  EXPECT_EQ(DictionaryCopyInfo::fromJSON(full.json()), full);
  // Reading is more lenient than writing: null counts as absent, a whole number will do for the
  // installed time, and the unknown key "x" is ignored.
  EXPECT_EQ(DictionaryCopyInfo::fromJSON(R"({"source":"o/r","tag":null,"published":null,"installed":1,"layout":0,"counts":{},"x":1})"),
            (DictionaryCopyInfo{"o/r", std::nullopt, std::nullopt, 1, 0, {}}));
  // A missing source or installed time, a value of the wrong type, a list at the top level and
  // broken JSON all give nullopt. None of them may escape as an exception, since scan reads such
  // files from disk.
  for (const char* bad : {R"({"installed":1,"layout":0,"counts":{}})", R"({"source":"o/r","layout":0,"counts":{}})",
                          R"({"source":"o/r","installed":1,"layout":"2","counts":{}})",
                          R"({"source":"o/r","installed":1,"layout":2,"counts":{"enus":[1,"2"]}})",
                          R"({"source":"o/r","installed":1,"layout":2,"counts":{},"tag":7})", "[]", "{"})
    EXPECT_EQ(DictionaryCopyInfo::fromJSON(bad), std::nullopt) << bad;
}

// A private container with a dictionaries base and the store over it.
class Copies : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = VoiceSettingsStore::make();
    // The base has to exist before a test runs, because names() iterates over it and a directory
    // iterator throws when its folder is missing.
    fs::create_directories(base_);
  }
  // Makes one copy on disk and returns its path. Without info no description is written, which
  // gives the undescribed copies that scan and migrate have to cope with.
  std::string folder(const std::string& name, const std::optional<DictionaryCopyInfo>& info,
                     std::vector<std::string> files = {"ENUmain.dic"}) {
    const std::string path = base_ + "/" + name;
    fs::create_directories(path);
    // Each file is exactly 4 bytes, a size ScanKeepListAndSupersede counts on.
    for (const auto& f : files) pvtest::TempContainer::write(path + "/" + f, "a\tb\n");
    if (info) DictionaryCopies::write(*info, path);
    return path;
  }
  // The defaults describe a copy with one word entry, so tests vary just what decides between
  // copies: the source and the installed time, where the larger number is the newer copy.
  static DictionaryCopyInfo info(const std::string& source, double installed, std::optional<std::string> tag = "1.0") {
    return {source, std::move(tag), std::nullopt, installed, 2, {{"enus", {1, 0, 0}}}};
  }
  // Directory order is unspecified, so the names are sorted before they are compared. Folders
  // starting with a dot are included, which lets the clean-up test see leftovers that scan hides.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(base_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // Must stay above base_, whose initializer calls box_.group(); members are initialised in the
  // order they are declared. Being first, it is also destroyed last, after the store.
  pvtest::TempContainer box_;
  std::string base_ = box_.group() + "/Library/Dictionaries";
  std::unique_ptr<VoiceSettingsStore> store_;
};

TEST_F(Copies, ScanKeepListAndSupersede) {
  const std::string lark = "larkspire/QorTTSDictionaries";
  folder("old", info(lark, 100));
  folder("new", info("LARKSPIRE/qorttsdictionaries", 200));
  folder("alt", info("Tarnwick07/AltQorTTSDictionaries", 50, "v3"));
  folder("bare", std::nullopt);
  // A folder stands where the description file should be. The copy is still found, just without
  // info.
  fs::create_directories(base_ + "/bare/dictionary-info.json");  // read, it ended the program
  folder("broken", std::nullopt);
  // Well-formed JSON whose source does not parse as a repository; the description is dropped but
  // the copy stays in the list.
  pvtest::TempContainer::write(base_ + "/broken/dictionary-info.json", R"({"source":"not a link","installed":1,"layout":2,"counts":{}})");
  // This copy and .trash are dated 300, later than "new" at 200, so if scan let either through, it
  // would be picked as the kept copy below.
  folder(".incoming-x", info(lark, 300));
  folder(".trash", info(lark, 300));
  pvtest::TempContainer::write(base_ + "/file", "x");
  folder("bytes-\xFF\xFE", info(lark, 400));  // a name no page or setting can hold

  const auto copies = DictionaryCopies::scan(base_);
  std::vector<std::string> found;
  for (const auto& c : copies) found.push_back(c.folder);
  // Nothing here sorts the result, so scan itself returns the copies by folder name. The indexes
  // used below rest on that: 0 is alt, 1 is bare, 2 is broken.
  EXPECT_EQ(found, (std::vector<std::string>{"alt", "bare", "broken", "new", "old"}));
  // The 4 bytes are the one dictionary file; the folder in the description's place adds nothing.
  EXPECT_EQ(copies[1].bytes, 4);
  EXPECT_FALSE(copies[2].info);  // a description not naming a repository

  // Of the copies with this source, compared without regard to case, the latest installed wins:
  // 200 beats 100. Naming "old" as the active folder overrides the date.
  EXPECT_EQ(DictionaryCopies::keptCopy(lark, copies, std::nullopt)->folder, "new");
  EXPECT_EQ(DictionaryCopies::keptCopy(lark, copies, "old")->folder, "old");
  EXPECT_EQ(DictionaryCopies::keptCopy("x/y", copies, std::nullopt), std::nullopt);
  // Whatever loses to the kept copy of its own source is superseded. alt is alone for its source,
  // and bare and broken have no source to compare, so none of them can be.
  EXPECT_EQ(DictionaryCopies::superseded(copies, std::nullopt), (std::vector<std::string>{"old"}));
  EXPECT_EQ(DictionaryCopies::superseded(copies, "old"), (std::vector<std::string>{"new"}));

  const auto rows = DictionaryCopies::listed(copies, "alt", std::nullopt, "en_US");
  std::vector<std::string> ids;
  for (const auto& r : rows) ids.push_back(r.id);
  // Left out are alt, passed as the active folder, and old, superseded by new. The described copy
  // comes ahead of the two without a name, which is not the order of the scan.
  EXPECT_EQ(ids, (std::vector<std::string>{"new", "bare", "broken"}));
  EXPECT_EQ(rows[0].name, "QorTTSDictionaries by larkspire");
  EXPECT_EQ(rows[1].name, "Unknown dictionary");
  EXPECT_EQ(rows[1].version, std::nullopt);
  // With no version that part of the label is skipped, and 4 bytes are raised to the smallest
  // size, 1 kilobyte.
  EXPECT_EQ(rows[1].spokenLabel(), "Unknown dictionary, 1 kilobyte");
  const DownloadedDictionary alt(copies[0], "en_US");
  EXPECT_EQ(alt.spokenLabel(), "AltQorTTSDictionaries by Tarnwick07, version 3, 1 kilobyte");
}

TEST_F(Copies, RemoveRefusesBeforeTouchingAnything) {
  folder("a", info("o/r", 1));
  // All these settings are filled so that the end of the test can tell which ones a removal clears
  // and which it leaves.
  store_->setDictionaryFolder("a");
  store_->setDictionaryTag("1.0");
  store_->setDictionaryPublished(5);
  store_->setDictionaryLayout(2);
  store_->setInstalledDictionarySource("o/r");
  // Joined to the base, ".." would be its parent and "" the base itself, so a removal that took
  // them would delete far more than one copy.
  for (const char* name : {"..", "", "a/b", ".incoming-1"}) {
    try {
      DictionaryCopies::remove(name, base_, *store_, std::nullopt);
      ADD_FAILURE() << name;
    } catch (const DictionaryCopyError& e) {
      EXPECT_EQ(e.kind, DictionaryCopyError::Case::notACopy) << name;
    }
  }
  try {
    // The last argument names the copy in use and is what blocks the removal. The store's own
    // folder setting does not: the same call without that argument succeeds below.
    DictionaryCopies::remove("a", base_, *store_, "a");
    ADD_FAILURE();
  } catch (const DictionaryCopyError& e) {
    EXPECT_EQ(e.kind, DictionaryCopyError::Case::inUse);
  }
  // The tag is still set, so a refusal comes before the settings are changed.
  EXPECT_EQ(store_->dictionaryTag(), "1.0");
  DictionaryCopies::remove("a", base_, *store_, std::nullopt);
  EXPECT_FALSE(fs::exists(base_ + "/a"));
  EXPECT_EQ(store_->dictionaryFolder(), std::nullopt);
  EXPECT_EQ(store_->dictionaryTag(), std::nullopt);
  EXPECT_EQ(store_->dictionaryPublished(), std::nullopt);
  EXPECT_TRUE(store_->communityCounts().empty());
  // The source and the layout outlive the copy, while the folder, tag and published date that
  // described it are cleared.
  EXPECT_EQ(store_->installedDictionarySource(), "o/r");
  EXPECT_EQ(store_->dictionaryLayout(), 2);
}

TEST_F(Copies, MigrateDescribesTheActiveFolderOnce) {
  folder("a", std::nullopt);
  store_->setDictionaryFolder("a");
  store_->setDictionaryTag("2.0");
  // True means a description was written. It is built from the settings: the tag is 2.0, the
  // source falls back to the default one and the layout to 0, as neither was set.
  EXPECT_TRUE(DictionaryCopies::migrate(base_, *store_, 1e9));
  const auto written = DictionaryCopyInfo::fromJSON(pvtest::TempContainer::read(base_ + "/a/dictionary-info.json"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->source, "larkspire/QorTTSDictionaries");
  EXPECT_EQ(written->tag, "2.0");
  EXPECT_EQ(written->layout, 0);
  EXPECT_GT(written->installed, 7e8);  // the folder's own date, not the "now" passed in
  // A Unix time would be far above 1e9, so this bound also shows that installed is not counted
  // from 1970.
  EXPECT_LT(written->installed, 1e9);
  // The description now exists, so the second call leaves it alone and returns false.
  EXPECT_FALSE(DictionaryCopies::migrate(base_, *store_, 1e9));
  for (const char* name : {"missing", ".hidden", "../a"}) {
    store_->setDictionaryFolder(std::string(name));
    EXPECT_FALSE(DictionaryCopies::migrate(base_, *store_, 1e9)) << name;
  }
}

TEST_F(Copies, ActivateKeptCopy) {
  const std::vector<std::string> files{"ENUmain.dic", "ENURoot.dic", "ENUabbr.dic"};
  const std::string alt = "Tarnwick07/AltQorTTSDictionaries";
  folder("a", info("larkspire/QorTTSDictionaries", 1));
  store_->setDictionaryFolder("a");
  store_->setInstalledDictionarySource("larkspire/QorTTSDictionaries");
  // This source is already the active one, so there is nothing to switch and the result is false;
  // the same goes for no source at all.
  EXPECT_FALSE(DictionaryCopies::activateKeptCopy("larkspire/QorTTSDictionaries", base_, *store_, files));
  EXPECT_FALSE(DictionaryCopies::activateKeptCopy(std::nullopt, base_, *store_, files));

  // A kept copy of the other source holding only a root file.
  DictionaryCopyInfo b{"tarnwick07/altqorttsdictionaries", std::nullopt, std::nullopt, 2, 2, {{"enus", {0, 4, 0}}}};
  folder("b", b, {"ENURoot.dic"});
  // One of the listed files is enough. The copy is found although its description spells the
  // source in small letters.
  EXPECT_TRUE(DictionaryCopies::activateKeptCopy(alt, base_, *store_, files));
  EXPECT_EQ(store_->dictionaryFolder(), "b");
  // The setting takes the spelling that was asked for, not the one in the description.
  EXPECT_EQ(store_->installedDictionarySource(), alt);
  EXPECT_EQ(store_->dictionaryTag(), std::nullopt);
  EXPECT_EQ(store_->dictionaryLayout(), 2);
  EXPECT_EQ(store_->communityCounts(), (CommunityCounts{{"enus", {0, 4, 0}}}));

  // Back to the first; then a copy holding none of the files is never used.
  EXPECT_TRUE(DictionaryCopies::activateKeptCopy("larkspire/QorTTSDictionaries", base_, *store_, files));
  // Only the dictionary file goes. The description still names the source, so it is the check for
  // files that has to turn this copy down.
  fs::remove(base_ + "/b/ENURoot.dic");
  EXPECT_FALSE(DictionaryCopies::activateKeptCopy(alt, base_, *store_, files));
  // A failed activation leaves the previous folder active.
  EXPECT_EQ(store_->dictionaryFolder(), "a");
}

TEST_F(Copies, CleanUpKeepsTheActiveCopy) {
  const std::string lark = "larkspire/QorTTSDictionaries";
  folder("older", info(lark, 100));
  folder("newer", info(lark, 200));
  folder(".incoming-1.0-5", std::nullopt);
  folder("other", info("o/r", 1));
  // The older copy is made the active one, so keeping by date alone would delete the wrong folder.
  store_->setDictionaryFolder("older");
  // With true as the third argument nothing is deleted, not even the unfinished .incoming folder;
  // the same call with false then removes that and "newer".
  DictionaryCopies::cleanUp(base_, *store_, true, 0);
  EXPECT_EQ(names(), (std::vector<std::string>{".incoming-1.0-5", "newer", "older", "other"}));
  DictionaryCopies::cleanUp(base_, *store_, false, 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"older", "other"}));

  folder("newest", info(lark, 300));
  // With no active copy the date decides again: newest at 300 stays and older at 100 goes,
  // although older was kept a moment ago.
  store_->setDictionaryFolder(std::nullopt);
  DictionaryCopies::cleanUp(base_, *store_, false, 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"newest", "other"}));

  // An active copy without a description is described first and kept.
  folder("plain", std::nullopt);
  store_->setDictionaryFolder("plain");
  DictionaryCopies::cleanUp(base_, *store_, false, 0);
  // The description gives plain the default source, since no installed source is set. That makes
  // it the active copy of that source, so "newest" is superseded and removed.
  EXPECT_EQ(names(), (std::vector<std::string>{"other", "plain"}));
}

}  // namespace
