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
  // Windows-1252 decodes (0x80 is the euro sign); an unassigned byte makes
  // the whole volume unreadable.
  EXPECT_EQ(DictionaryFile::parse("\x80uro\tcaf\xE9\n", K::word), (Entries{{K::word, "€uro", "café"}}));
  for (const char bad : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
    EXPECT_TRUE(DictionaryFile::parse(std::string("ok\tfine\nx") + bad + "\ty\n", K::word).empty());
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
  }
  EXPECT_EQ(store.load(), (Entries{{K::word, "old", "word"}, {K::abbreviation, "OLD", "abbr"}}));
}

TEST_F(UserStore, AnUnreadableVolumeLoadsEmptyAndTheOthersLoad) {
  pvtest::TempContainer::write(path("user-main.dic"), "bad\t\x81\n");
  pvtest::TempContainer::write(path("user-root.dic"), "good\troot\n");
  pvtest::TempContainer::write(path("user-abbr.dic"), "AB\tay bee\n");
  EXPECT_EQ(UserDictionaryStore(dir_).load(), (Entries{{K::root, "good", "root"}, {K::abbreviation, "AB", "ay bee"}}));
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
  pvtest::TempContainer::write(path("user-abbr.dic"), "AB\t\xff\n");
  EXPECT_EQ(greek.load(), entries);  // not UTF-8: that volume reads empty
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
