#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "Platform/log.h"
#include "Shared/PronunciationDictionary.h"
#include "Shared/UserDictionary.h"
#include "Shared/VoiceSettingsStore.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;
using K = DictionaryKind;
using Entries = std::vector<DictionaryEntry>;
namespace fs = std::filesystem;

TEST(DictionaryFile, ParseLines) {
  const std::string bytes =
      "apple\tAP-pul\n"
      " apple \tAP-pul \t\r\n"
      "New York\tnoo YORK\r"
      "a\tb\tc\n"
      "\tlead\n"
      "end\t\n"
      "blank\t   \n"
      "\n"
      "no tab here\n"
      "# comment\twith a tab\n"
      "last\tline";
  EXPECT_EQ(DictionaryFile::parse(bytes, K::root),
            (Entries{{K::root, "apple", "AP-pul"}, {K::root, "apple", "AP-pul"}, {K::root, "New York", "noo YORK"},
                     {K::root, "a", "b\tc"}, {K::root, "# comment", "with a tab"}, {K::root, "last", "line"}}));
  // Windows-1252 decodes (0x80 is the euro sign); a line with an
  // unassigned byte is not read, and the others still are.
  EXPECT_EQ(DictionaryFile::parse("\x80uro\tcaf\xE9\n", K::word), (Entries{{K::word, "€uro", "café"}}));
  for (const char bad : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
    const auto r = DictionaryFile::read(std::string("ok\tfine\r\nx") + bad + "\ty\n", K::word);
    EXPECT_EQ(r.entries, (Entries{{K::word, "ok", "fine"}}));
    EXPECT_EQ(r.unread, (std::vector<DictionaryFile::Unread>{{2, "it is neither Windows-1252 nor UTF-8 text"}}));
  }
}

// Nothing a line holds is lost without its line number and the reason.
TEST(DictionaryFile, ReadsWhatItCanAndNamesTheRest) {
  struct Case {
    std::string bytes;
    Entries entries;
    std::vector<DictionaryFile::Unread> unread;
    DictionaryText code = DictionaryText::windows1252;
  } cases[] = {
      // "Álvaro" saved as UTF-8 holds 0x81, which Windows-1252 leaves out.
      {"\xC3\x81lvaro\tAL-va-ro\nx\ty\n", {{K::word, "Álvaro", "AL-va-ro"}, {K::word, "x", "y"}}, {}},
      // UTF-8 throughout is read as UTF-8, not as two Windows-1252 letters.
      {"caf\xC3\xA9\tka-FAY\n", {{K::word, "café", "ka-FAY"}}, {}},
      // A byte order mark does not hide the first entry.
      {"\xEF\xBB\xBFhello\tworld\n", {{K::word, "hello", "world"}}, {}},
      {"\xEF\xBB\xBF", {}, {}},
      // Windows-1252 with one line of UTF-8 in it: each line as it needs.
      {"caf\xE9\ta\n\xC3\x81lvaro\tb\n", {{K::word, "café", "a"}, {K::word, "Álvaro", "b"}}, {}},
      {"\xEF\xBB\xBFok\tfine\nbad\xE9\tz\n", {{K::word, "ok", "fine"}}, {{2, "it is not UTF-8 text"}}},
      {std::string("a\tb\nnul\0\tc\nd\te", 14), {{K::word, "a", "b"}, {K::word, "d", "e"}},
       {{2, "it holds a zero byte"}}},
      // Blank lines are nothing lost; a line of text that is no entry is.
      {"\n \t\n\r\nword only\r# note\n\tvalue\nkey\t \n",
       {},
       {{4, "it has no tab between the word and its pronunciation"},
        {5, "it has no tab between the word and its pronunciation"},
        {6, "it has no word before its tab"},
        {7, "it has no pronunciation after its tab"}}},
      // A UTF-8 language's volume: a line of it in Windows-1252 (as every
      // volume was once written) is read as that, one in neither is named.
      {"\u0391\u03b8\u03ae\u03bd\u03b1\ta\ncaf\xE9\tb\nx\x81\tc\n",
       {{K::word, "\u0391\u03b8\u03ae\u03bd\u03b1", "a"}, {K::word, "caf\u00e9", "b"}},
       {{3, "it is neither Windows-1252 nor UTF-8 text"}},
       DictionaryText::utf8},
      {"\xEF\xBB\xBFok\tfine\nbad\xE9\tz\n", {{K::word, "ok", "fine"}}, {{2, "it is not UTF-8 text"}}, DictionaryText::utf8},
  };
  for (const auto& c : cases) {
    const auto r = DictionaryFile::read(c.bytes, K::word, c.code);
    EXPECT_EQ(r.entries, c.entries) << c.bytes;
    EXPECT_EQ(r.unread, c.unread) << c.bytes;
  }
}

TEST(DictionaryFile, EncodeAndDeduplicate) {
  const Entries list{{K::word, "€uro", "yoo-roh"}, {K::abbreviation, "US", "you ess"}, {K::word, "café", "ka-FAY"}};
  const auto bytes = DictionaryFile::encode(list);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, "\x80uro\tyoo-roh\nUS\tyou ess\ncaf\xE9\tka-FAY\n");
  Entries back = DictionaryFile::parse(*bytes, K::word);
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(back[i].word + back[i].replacement, list[i].word + list[i].replacement);
  EXPECT_EQ(DictionaryFile::encode({{K::word, "to→from", "x"}}), std::nullopt);
  EXPECT_EQ(DictionaryFile::encode({}), "");

  EXPECT_EQ(DictionaryFile::deduplicated(
                {{K::root, "Test", "a"}, {K::root, "test", "b"}, {K::word, "Test", "c"}, {K::word, "test", "d"}}),
            (Entries{{K::root, "test", "b"}, {K::word, "Test", "c"}, {K::word, "test", "d"}}));
  EXPECT_EQ((DictionaryEntry{K::root, "ÉCOLE", "x"}).id(), "root\x1F" "école");
  EXPECT_EQ((DictionaryEntry{K::abbreviation, "US", "x"}).id(), "abbreviation\x1FUS");
}

class UserStore : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return dir_ + "/" + name; }
  pvtest::TempContainer box_;
  std::string dir_ = box_.root() + "/Library/UserDictionary";
};

TEST_F(UserStore, SaveLoadAndBridgePaths) {
  const UserDictionaryStore store(dir_);
  EXPECT_TRUE(store.load().empty());
  EXPECT_EQ(store.bridgePaths(), (std::array<std::string, 3>{"", "", ""}));
  store.save({{K::word, "tomato", "first"}, {K::abbreviation, "US", "you ess"}, {K::word, "tomato", "second"}});
  EXPECT_EQ(pvtest::TempContainer::read(path("user-main.dic")), "tomato\tsecond\n");
  EXPECT_EQ(store.load(), (Entries{{K::word, "tomato", "second"}, {K::abbreviation, "US", "you ess"}}));
  store.save({{K::root, "Tomat", "`[.1tA.0mAt]"}});
  EXPECT_EQ(store.bridgePaths(), (std::array<std::string, 3>{"", path("user-root.dic"), ""}));
  struct stat st {};
  ASSERT_EQ(::stat(path("user-root.dic").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  store.save({});
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_TRUE(fs::is_empty(dir_));  // no empty files are left behind
}

// An entry that cannot be written must not leave a mix of old and new
// volumes behind: nothing is written at all.
TEST_F(UserStore, AFailedEncodingWritesNothing) {
  const UserDictionaryStore store(dir_);
  store.save({{K::word, "old", "word"}, {K::abbreviation, "OLD", "abbr"}});
  try {
    store.save({{K::word, "new", "word"}, {K::abbreviation, "NEW", "arrow →"}});
    FAIL() << "the save should throw";
  } catch (const DictionarySaveError& e) {
    EXPECT_EQ(e.kind(), DictionarySaveError::Kind::encoding);
    EXPECT_STREQ(e.what(), "the entry for \u201CNEW\u201D cannot be written in the Windows-1252 encoding");
  }
  EXPECT_EQ(store.load(), (Entries{{K::word, "old", "word"}, {K::abbreviation, "OLD", "abbr"}}));
}

TEST_F(UserStore, AnUnreadableVolumeLoadsEmptyAndTheOthersLoad) {
  pvtest::TempContainer::write(path("user-main.dic"), "bad\t\x81\n");
  pvtest::TempContainer::write(path("user-root.dic"), "good\troot\n");
  pvtest::TempContainer::write(path("user-abbr.dic"), "AB\tay bee\n");
  EXPECT_EQ(UserDictionaryStore(dir_).load(), (Entries{{K::root, "good", "root"}, {K::abbreviation, "AB", "ay bee"}}));
}

// A file the store cannot read whole keeps what could not be read: it is
// never rewritten, only left as it is while its entries stay unchanged.
TEST_F(UserStore, AFileThatCannotBeReadWholeIsNeverRewritten) {
  const std::string main = "one\tfirst\nbad\x81\x81\tq\nno tab\ntwo\tsecond\n";
  pvtest::TempContainer::write(path("user-main.dic"), main);
  pvtest::TempContainer::write(path("user-root.dic"), "good\troot\n");
  const UserDictionaryStore store(dir_);
  const auto got = store.read();
  EXPECT_EQ(got.entries, (Entries{{K::word, "one", "first"}, {K::word, "two", "second"}, {K::root, "good", "root"}}));
  ASSERT_EQ(got.problems.size(), 1u);
  EXPECT_EQ(got.problems[0].description(),
            "user-main.dic: line 2 cannot be read (it is neither Windows-1252 nor UTF-8 text), and 1 more line with it");

  // Another volume changes; the damaged one stays byte for byte.
  Entries changed = got.entries;
  changed.push_back({K::abbreviation, "AB", "ay bee"});
  store.save(changed);
  EXPECT_EQ(pvtest::TempContainer::read(path("user-main.dic")), main);
  EXPECT_EQ(pvtest::TempContainer::read(path("user-abbr.dic")), "AB\tay bee\n");
  // A change to the damaged volume (an entry added, or all of them gone)
  // writes nothing at all.
  for (const Entries& attempt : {Entries{{K::word, "one", "first"}, {K::word, "two", "second"}, {K::word, "new", "x"},
                                         {K::root, "good", "root"}},
                                 Entries{{K::root, "other", "r"}}}) {
    try {
      store.save(attempt);
      ADD_FAILURE() << "the save should fail";
    } catch (const DictionarySaveError& e) {
      EXPECT_EQ(e.kind(), DictionarySaveError::Kind::unreadable);
      EXPECT_EQ(std::string(e.what()),
                "user-main.dic: line 2 cannot be read (it is neither Windows-1252 nor UTF-8 text), and 1 more line "
                "with it; the file is kept as it is");
    }
    EXPECT_EQ(pvtest::TempContainer::read(path("user-main.dic")), main);
    EXPECT_EQ(pvtest::TempContainer::read(path("user-root.dic")), "good\troot\n");
  }
  // A folder where a volume should be is not read, removed or replaced.
  fs::create_directory(path("user-abbr.dic.d"));
  fs::remove(path("user-abbr.dic"));
  fs::create_directory(path("user-abbr.dic"));
  EXPECT_EQ(store.read().problems.back().description(), "user-abbr.dic cannot be read (it is a folder)");
  store.save({{K::word, "one", "first"}, {K::word, "two", "second"}});
  EXPECT_TRUE(fs::is_directory(path("user-abbr.dic")));
  EXPECT_FALSE(fs::exists(path("user-root.dic")));
  // Nor a pipe, which held the editor up for good waiting for a writer.
  ASSERT_EQ(::mkfifo(path("user-root.dic").c_str(), 0600), 0);
  EXPECT_EQ(store.read().problems.at(1).description(), "user-root.dic cannot be read (it is not a file)");
  store.save({{K::word, "one", "first"}, {K::word, "two", "second"}});
  EXPECT_TRUE(fs::is_fifo(path("user-root.dic")));
}

// A file in UTF-8 is read as UTF-8 and written back in Windows-1252, with
// every entry it had.
TEST_F(UserStore, AUtf8FileKeepsEveryEntryWhenSaved) {
  pvtest::TempContainer::write(path("user-main.dic"), "\xEF\xBB\xBF\xC3\x81lvaro\tAL-va-ro\nJos\xC3\xA9\tho-SAY\n");
  pvtest::TempContainer::write(path("user-root.dic"), "\xC3\x81lvar\tAL-var\n");
  const UserDictionaryStore store(dir_);
  Entries all = store.load();
  EXPECT_EQ(all, (Entries{{K::word, "Álvaro", "AL-va-ro"}, {K::word, "José", "ho-SAY"}, {K::root, "Álvar", "AL-var"}}));
  all.push_back({K::word, "new", "noo"});
  store.save(all);
  EXPECT_EQ(pvtest::TempContainer::read(path("user-main.dic")), "\xC1lvaro\tAL-va-ro\nJos\xE9\tho-SAY\nnew\tnoo\n");
  EXPECT_EQ(pvtest::TempContainer::read(path("user-root.dic")), "\xC1lvar\tAL-var\n");
}

TEST(UserDirectory, PerLanguageFolders) {
  pvtest::TempContainer box;
  EXPECT_EQ(PronunciationDictionary::userDirectoryURL(PARLANDOR_LANGUAGES()[0]), box.group() + "/Library/UserDictionary");
  EXPECT_EQ(PronunciationDictionary::userDirectoryURL(PARLANDOR_LANGUAGES()[1]),
            box.group() + "/Library/UserDictionary-engb");
  EXPECT_EQ(PronunciationDictionary::baseURL(), box.group() + "/Library/Dictionaries");
}

TEST(DictionaryCatalog, OrderSearchAndDuplicates) {
  const DictionaryCatalog sorted({{K::word, "b", ""}, {K::root, "a", ""}, {K::word, "a", ""}, {K::abbreviation, "a", ""},
                                  {K::word, "B", ""}},
                                 {});
  EXPECT_EQ(sorted.community(), (Entries{{K::abbreviation, "a", ""}, {K::root, "a", ""}, {K::word, "a", ""},
                                         {K::word, "B", ""}, {K::word, "b", ""}}));

  const DictionaryCatalog c({{K::root, "Tomato", "t1"}, {K::word, "tomato", "t2"}, {K::word, "potato", "p"}},
                            {{K::word, "zeta", "z1"}, {K::word, "café", "ka-FAY"}, {K::word, "menu", "CAFE list"},
                             {K::root, "tomato", "mine"}, {K::word, "zeta", "z2"}});
  EXPECT_EQ(c.user()[0], (DictionaryEntry{K::word, "zeta", "z2"}));  // later content, first place
  const auto r = c.rows(" cafe", std::nullopt);
  EXPECT_EQ(r.mine, (Entries{{K::word, "café", "ka-FAY"}, {K::word, "menu", "CAFE list"}}));
  const auto tomato = c.rows("TOMATO", std::nullopt);
  EXPECT_EQ(tomato.community, (Entries{{K::word, "tomato", "t2"}}));  // the root is hidden by the user's root
  EXPECT_EQ(c.rows("", K::root).mine, (Entries{{K::root, "tomato", "mine"}}));

  using D = DictionaryCatalog::DuplicateCase;
  EXPECT_EQ(c.duplicate(K::word, " zeta ", nullptr).which, D::user);
  const DictionaryEntry zeta{K::word, "zeta", "z2"};
  EXPECT_EQ(c.duplicate(K::word, "zeta", &zeta).which, D::none);
  EXPECT_EQ(c.duplicate(K::word, "potato", nullptr),
            (DictionaryCatalog::Duplicate{D::community, {K::word, "potato", "p"}}));
  const DictionaryEntry potato{K::word, "potato", "p"};
  EXPECT_EQ(c.duplicate(K::word, "potato", &potato).which, D::none);
  EXPECT_EQ(c.duplicate(K::root, "TOMATO", nullptr).which, D::user);
  const DictionaryEntry mine{K::root, "tomato", "mine"};
  // Editing the entry that overrides a community entry of the same id is
  // no collision either.
  EXPECT_EQ(c.duplicate(K::root, "TOMATO", &mine).which, D::none);
  EXPECT_EQ(c.duplicate(K::word, "Potato", nullptr).which, D::none);

  const DictionaryEntry colour{K::word, "menu", "old"};
  const auto set = c.settingUserEntry({K::word, " color ", " KUH-ler "}, &colour);
  EXPECT_EQ(set.back(), (DictionaryEntry{K::word, "color", "KUH-ler"}));
  EXPECT_EQ(set.size(), c.user().size());
  const auto over = c.settingUserEntry({K::word, "zeta", "z3"}, nullptr);
  EXPECT_EQ(over[0], (DictionaryEntry{K::word, "zeta", "z3"}));
  // A word typed with a combining accent is the entry of its composed
  // letters: it collides with it, and is saved composed.
  EXPECT_EQ(c.duplicate(K::word, "cafe\u0301", nullptr).which, D::user);
  const auto typed = c.settingUserEntry({K::word, " cafe\u0301 ", "ka-FAE\u0301"}, nullptr);
  EXPECT_EQ(typed.size(), c.user().size());
  EXPECT_EQ(typed[1], (DictionaryEntry{K::word, "caf\u00E9", "ka-FA\u00C9"}));
  EXPECT_EQ(c.removingUserEntry({K::root, "TOMATO", ""}).size(), c.user().size() - 1);
}

TEST(DictionaryValidation, Messages) {
  const std::string w120(120, 'w'), r400(400, 'r');
  struct Row {
    std::string word, replacement;
    K kind;
    const char* want;  // null: acceptable
  };
  const Row rows[] = {
      {"  ", "x", K::word, "Type the word."},
      {"w", "\t ", K::word, "Type how it should be pronounced."},
      {"New York", "x", K::word, "The word must be a single word, with no spaces."},
      {"word ", "x", K::word, nullptr},
      {"a`b", "x", K::word, "The word cannot contain a backtick."},
      {"w", "line\nbreak", K::word, "The pronunciation cannot contain tabs or line breaks."},
      {"w", "→ line\nbreak", K::word, "The pronunciation cannot contain tabs or line breaks."},
      // Control characters (U+0001, DEL, C1), invisible in the sheet.
      {"zor\x01bix", "x", K::word, "The word cannot contain control characters."},
      {"w", "x\x7f", K::word, "The pronunciation cannot contain control characters."},
      {"w", "x\xc2\x85", K::abbreviation, "The pronunciation cannot contain control characters."},
      {"wörd→", "x", K::word, "Word: use only Western European letters."},
      {"w", "ā", K::word, "Pronunciation: use only Western European letters."},
      // Letters typed as a base and a combining mark are the letters
      // Windows-1252 has (é, À) and count as one character each; a mark
      // with no composed form is still refused.
      {"caf\u0065\u0301", "ka-FAY", K::word, nullptr},
      {"w", "A\u0300 la", K::word, nullptr},
      {"q\u0301", "x", K::word, "Word: use only Western European letters."},
      {std::string(119, 'w') + "e\u0301", "x", K::word, nullptr},
      {w120, "x", K::word, nullptr},
      {w120 + "w", "x", K::word, "The word is too long."},
      {"w", r400, K::word, nullptr},
      {"w", r400 + "r", K::word, "The pronunciation is too long."},
      {"w", "two words", K::root,
       "A root's pronunciation must be one word or phonemes. Use a whole word entry for several words."},
      {"w", "`[.1tu .0wX]", K::root, nullptr},
      {"w", "two words", K::word, nullptr},
  };
  for (const auto& r : rows) {
    const auto got = DictionaryValidation::problem(r.word, r.replacement, r.kind);
    EXPECT_EQ(got.value_or("<none>"), r.want != nullptr ? r.want : "<none>") << r.word << " / " << r.replacement;
  }
  // The Greek voice's entries: what its front reads (Greek letters, and
  // Latin ones through its other readers) is taken, anything else refused
  // by name; a pronunciation is a spelling.
  const std::string g120 = [] {
    std::string g;
    for (int i = 0; i < 120; ++i) g += "α";
    return g;
  }();
  const Row greek[] = {
      {"Αθήνα", "Αθίνα", K::word, nullptr},
      {"ΑΘΉΝΑ", "Paris", K::abbreviation, nullptr},
      {"Ιανουάριος", "Γενάρης", K::root, nullptr},
      {"café", "καφές", K::word, nullptr},
      {"Москва", "Μόσχα", K::word, "Word: the Greek voice cannot read \u201CМ\u201D."},
      {"Αθήνα", "Αθήνα\u2192", K::word, "Pronunciation: the Greek voice cannot read \u201C\u2192\u201D."},
      {"w\x01", "x", K::word, "The word cannot contain control characters."},
      {"Αθήνα", "`[.1a.0Ti.0na]", K::word, "Pronunciation: the Greek voice reads a spelling here, not phonetic codes."},
      {g120, "x", K::word, nullptr},
      {g120 + "α", "x", K::word, "The word is too long."},
      {"ρίζα", "δύο λέξεις", K::root, "A root's pronunciation must be one word. Use a whole word entry for several words."},
  };
  for (const auto& r : greek) {
    const auto got = DictionaryValidation::problem(r.word, r.replacement, r.kind, 0x120000);
    EXPECT_EQ(got.value_or("<none>"), r.want != nullptr ? r.want : "<none>") << r.word << " / " << r.replacement;
  }
}

// The Greek volumes are UTF-8, as the Greek voice's text is; the others
// stay Windows-1252.
TEST_F(UserStore, GreekVolumesAreUtf8) {
  EXPECT_EQ(dictionaryText(0x120000), DictionaryText::utf8);
  EXPECT_EQ(dictionaryText(0x20000), DictionaryText::windows1252);
  const UserDictionaryStore greek(dir_, DictionaryText::utf8);
  const Entries entries{{K::word, "Αθήνα", "Αθίνα"}, {K::root, "Ιανουάρ", "Γενάρ"}};
  greek.save(entries);
  EXPECT_EQ(pvtest::TempContainer::read(path("user-main.dic")), "Αθήνα\tΑθίνα\n");
  EXPECT_EQ(greek.load(), entries);
  // Neither UTF-8 nor Windows-1252: named, and nothing else is lost.
  pvtest::TempContainer::write(path("user-abbr.dic"), "AB\t\x81\n");
  const auto read = greek.read();
  EXPECT_EQ(read.entries, entries);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0].description(),
            "user-abbr.dic: line 1 cannot be read (it is neither Windows-1252 nor UTF-8 text)");
}

class Community : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = VoiceSettingsStore::make();
    folder_ = box_.group() + "/Library/Dictionaries/release-1700000000";
    store_->defaults().set("dict.folder", "release-1700000000");
    parlandor::platform::set_log_sink([this](const std::string& m) { logged_.push_back(m); });
  }
  void TearDown() override { parlandor::platform::set_log_sink(nullptr); }
  void put(const std::string& name, const std::string& text) { pvtest::TempContainer::write(folder_ + "/" + name, text); }
  const ParlandorLanguage& us() const { return PARLANDOR_LANGUAGES()[0]; }
  const ParlandorLanguage& uk() const { return PARLANDOR_LANGUAGES()[1]; }
  pvtest::TempContainer box_;
  std::unique_ptr<VoiceSettingsStore> store_;
  std::string folder_;
  std::vector<std::string> logged_;
};

TEST_F(Community, InstalledFolderNeedsTheChosenSourceAndAUSFile) {
  put("ENGmain.dic", "colour\tKUH-ler\n");
  EXPECT_EQ(PronunciationDictionary::installedFolder(*store_), std::nullopt);  // no ENU file
  put("ENURoot.dic", "tomat\t`[.1te.0mAt]\n");
  EXPECT_EQ(PronunciationDictionary::installedFolder(*store_), folder_);
  store_->setDictionarySourceChoice(DictionarySourceChoice::alternative);
  EXPECT_EQ(PronunciationDictionary::installedFolder(*store_), std::nullopt);  // not yet installed
  store_->defaults().set("dict.installedSource", "Tarnwick07/AltQorTTSDictionaries");
  EXPECT_EQ(PronunciationDictionary::installedFolder(*store_), folder_);
}

TEST_F(Community, AFolderSettingOutsideTheBaseIsRefused) {
  put("ENUmain.dic", "a\tb\n");
  pvtest::TempContainer::write(box_.group() + "/Library/ENUmain.dic", "a\tb\n");
  for (const char* tampered : {"..", "../Dictionaries/release-1700000000", ".incoming-x", "/tmp", "a/b"}) {
    store_->defaults().set("dict.folder", tampered);
    EXPECT_EQ(PronunciationDictionary::installedFolder(*store_), std::nullopt) << tampered;
  }
  EXPECT_FALSE(logged_.empty());
}

TEST_F(Community, FilesOfALanguageComeFromOnePrefix) {
  put("ENUmain.dic", "a\tb\n");
  put("ENURoot.dic", "a\tb\n");
  put("ENUabbr.dic", "a\tb\n");
  put("ENGmain.dic", "a\tb\n");
  const auto uk = PronunciationDictionary::installedFiles(this->uk(), *store_);
  ASSERT_TRUE(uk);
  EXPECT_EQ(*uk, (PronunciationDictionary::CommunityFiles{folder_ + "/ENGmain.dic", std::nullopt, std::nullopt}));
  fs::remove(folder_ + "/ENGmain.dic");
  EXPECT_EQ(*PronunciationDictionary::installedFiles(this->uk(), *store_),
            (PronunciationDictionary::CommunityFiles{folder_ + "/ENUmain.dic", folder_ + "/ENURoot.dic",
                                                     folder_ + "/ENUabbr.dic"}));
  EXPECT_EQ(PronunciationDictionary::installedFiles(PARLANDOR_LANGUAGES()[2], *store_), std::nullopt);  // no prefix
  std::vector<std::string> codes;
  for (const auto& l : PronunciationDictionary::communityLanguages()) codes.push_back(l.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"enus", "engb", "dede"}));
}

// UK English borrows the US files through the engine's adaptation: R in an
// unstressed syllable becomes x, and a block the UK rules cannot say
// ("?" or "F") is left out.
TEST_F(Community, FallbackEntriesAreShownAsTheEngineUsesThem) {
  put("ENUmain.dic", "water\t`[.1wc.0FR]\nbutter\t`[.1bH.0tR]\nhello\tplain words\n");
  const auto us = PronunciationDictionary::communityEntries(this->us(), *store_);
  EXPECT_EQ(us.size(), 3u);
  EXPECT_EQ(PronunciationDictionary::communityEntries(this->uk(), *store_),
            (Entries{{K::word, "butter", "`[.1bH.0tx]"}, {K::word, "hello", "plain words"}}));
}

}  // namespace
