// User dictionaries: dictionary text in files and memory, the length
// limits, saving, updates and iteration, the chart-lookup core with key
// folding and the text scope, overlays, compiled resolvers and the
// instance-side scopes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/memory/pvv_context.h"

namespace {

namespace fs = std::filesystem;

// A language instance as the dictionaries see it: stream 1 "inp" is the
// single-letter input stream, stream 2 "phon" is not single-letter. Its
// letters are the ASCII letters, the Windows-1252 letters from 192 on (not
// the signs 215 and 247), the backquote and the apostrophe.
struct FakeInstance {
  rvm_dict_set* slot = nullptr;
  unsigned char marker = 255;
  const rvm_lang* language = reinterpret_cast<const rvm_lang*>(0x1000);
  const rvm_lang* language_seen = nullptr;  // language in force during the last letter test
  int letter_tests = 0;
};

bool fake_letter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 192 && c != 215 && c != 247) || c == '`' ||
         c == '\'';
}

const rvm_dict_services kServices = {
    [](void* i) { return &static_cast<FakeInstance*>(i)->slot; },
    [](void* i) { return &static_cast<FakeInstance*>(i)->marker; },
    [](void*, const char* name) {
      const std::string n = name;
      return n == "inp" ? 1 : (n == "phon" ? 2 : -1);
    },
    [](void*, int stream) { return stream == 1 ? 1 : 0; },
    [](void* i, int stream, unsigned char c) {
      auto* inst = static_cast<FakeInstance*>(i);
      inst->language_seen = pvv_tls.rvm_lang_current;
      ++inst->letter_tests;
      return stream == 1 && fake_letter(c) ? 1 : 0;
    },
    [](void* i) { return static_cast<FakeInstance*>(i)->language; },
};

class Dict : public ::testing::Test {
 protected:
  void SetUp() override {
    rvm_dict_use_services(&kServices);
    ASSERT_EQ(setUserDictInputStream(&inst, "inp"), 0);
    ds_ctor(&set, &inst);
    ASSERT_EQ(ds_failed(&set), 0);
    dir = fs::temp_directory_path() / ("dict_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    ds_dtor(&set);
    std::error_code ec;
    fs::remove_all(dir, ec);
    rvm_dict_use_services(nullptr);
  }

  std::string write(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }

  int read(int volume, const std::string& text) {
    return kavro61_dictionary_read_data(&set, volume, text.data(), text.size());
  }

  std::map<std::string, std::string> entries(int volume) {
    std::map<std::string, std::string> all;
    const char* k;
    const char* t;
    for (int rc = ds_findFirst(&set, volume, &k, &t); rc == 0; rc = ds_findNext(&set, volume, &k, &t)) {
      EXPECT_EQ(all.count(k), 0u) << "key listed twice: " << k;
      all[k] = t;
    }
    return all;
  }

  static fs::path fixture(const char* name) { return fs::path(PV_DICT_FIXTURES) / name; }

  FakeInstance inst;
  rvm_dict_set set{};
  fs::path dir;
};

// --- Dictionary text ---------------------------------------------------------

TEST_F(Dict, LinesParseIntoKeyAndTranslation) {
  struct Case {
    const char* text;
    const char* key;
    const char* translation;  // null: the line is rejected
  };
  const Case cases[] = {
      {"hello\tworld\n", "hello", "world"},
      {"  hello\t\t  world  \n", "hello", "world"},  // leading space, TABs and blanks, trailing blanks
      {"hello\tw o\tr\r\n", "hello", "w o r"},       // white space inside becomes blanks; CR LF line end
      {"hello\t\n", "hello", " "},                   // a line feed alone is a translation of one blank
      {"hello\t\r\n", "hello", " "},
      {"\xc4rger\t\xe4rger\n", "\xc4rger", "\xe4rger"},  // Windows-1252 letters
      {"hel1o\tworld\n", "hel1o", nullptr},              // a key character that is no letter
      {"hello\twor1d\n", "hello", nullptr},              // a translation character that is no letter
      {"hello\t\xd7\n", "hello", nullptr},
      {"hello\n", "hello", nullptr},                     // no TAB: the line feed is no letter
      {"hello\t", "hello", nullptr},                     // nothing after the key
      {"hello\t  ", "hello", nullptr},
      {"   \n", "", nullptr},
      {"\tworld\n", "world", nullptr},  // leading TABs are skipped like blanks; then no TAB is left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ds_dtor(&set);
    ds_ctor(&set, &inst);
    ASSERT_EQ(read(0, c.text), 0);
    const char* got = ds_lookup(&set, 0, c.key);
    if (c.translation == nullptr) {
      EXPECT_EQ(got, nullptr);
      EXPECT_TRUE(entries(0).empty());
    } else {
      ASSERT_NE(got, nullptr);
      EXPECT_STREQ(got, c.translation);
      EXPECT_EQ(entries(0).size(), 1u);
    }
  }
}

// A byte order mark an editor wrote before the first line does not cost
// that line, in memory or in a file; elsewhere it is no letter.
TEST_F(Dict, AByteOrderMarkDoesNotHideTheFirstEntry) {
  ASSERT_EQ(read(0, "\xEF\xBB\xBFhello\tworld\nnext\tline\n"), 0);
  EXPECT_STREQ(ds_lookup(&set, 0, "hello"), "world");
  EXPECT_STREQ(ds_lookup(&set, 0, "next"), "line");
  ASSERT_EQ(ds_load(&set, 1, write("bom.dic", "\xEF\xBB\xBF" "first\tone\n").c_str()), 0);
  EXPECT_STREQ(ds_lookup(&set, 1, "first"), "one");
  ASSERT_EQ(ds_load(&set, 2, write("short.dic", "ab\tc").c_str()), 0);
  EXPECT_STREQ(ds_lookup(&set, 2, "ab"), "c");
  ASSERT_EQ(read(0, "x\ty\n\xEF\xBB\xBFlater\tz\n"), 0);
  EXPECT_EQ(ds_lookup(&set, 0, "\xEF\xBB\xBFlater"), nullptr);
}

TEST_F(Dict, KeysAndTranslationsAtTheirLimits) {
  const std::string k128(128, 'k'), k129(129, 'k');
  const std::string t512(512, 't'), t513(513, 't');
  const std::string text = k128 + "\tok\n" + k129 + "\tlong\n" + "a\t" + t512 + "\n" + "b\t" + t513 + "\n" + "c\t" +
                           t512 + "   \r\n";
  // The same text loads the same from memory and from a file.
  ASSERT_EQ(read(0, text), 0);
  ASSERT_EQ(ds_load(&set, 1, write("limits.dic", text).c_str()), 0);
  for (int volume : {0, 1}) {
    SCOPED_TRACE(volume);
    ASSERT_NE(ds_lookup(&set, volume, k128.c_str()), nullptr);
    EXPECT_STREQ(ds_lookup(&set, volume, k128.c_str()), "ok");
    EXPECT_EQ(ds_lookup(&set, volume, k129.c_str()), nullptr);
    ASSERT_NE(ds_lookup(&set, volume, "a"), nullptr);
    EXPECT_EQ(ds_lookup(&set, volume, "a"), t512);
    EXPECT_EQ(ds_lookup(&set, volume, "b"), nullptr);
    ASSERT_NE(ds_lookup(&set, volume, "c"), nullptr);
    EXPECT_EQ(ds_lookup(&set, volume, "c"), t512);
    EXPECT_EQ(entries(volume).size(), 3u);
  }
}

TEST_F(Dict, LoadsTheFixtureFileWithItsUnterminatedLastLine) {
  ASSERT_EQ(ds_load(&set, 0, fixture("words.dic").c_str()), 0);
  const std::map<std::string, std::string> expected = {
      {"Bonn", "bon"},
      {"stra\xdf" "e", "schtrasse"},
      {"\xc4rger", "\xe4rger"},
      {"haus", "second"},  // a repeated key: the later line wins, and the table holds it once
      {"last", "no line feed"},
  };
  EXPECT_EQ(entries(0), expected);
  EXPECT_STREQ(set.volumes[0]->path, fixture("words.dic").c_str());
  EXPECT_EQ(set.volumes[0]->state, 2);
  // The set's language is in force while its text is parsed, and only then.
  EXPECT_EQ(inst.language_seen, inst.language);
  EXPECT_EQ(pvv_tls.rvm_lang_current, nullptr);
}

TEST_F(Dict, FileLinesPastTheReadBufferDoNotSpillIntoEntries) {
  // The first 703 bytes of the long line are read as a line (its
  // translation is too long); what follows in that line is not a line.
  const std::string text = "k\t" + std::string(701, 'x') + "tail\tbogus\n" + "next\tfine\n";
  ASSERT_EQ(ds_load(&set, 0, write("long.dic", text).c_str()), 0);
  EXPECT_EQ(ds_lookup(&set, 0, "tail"), nullptr);
  ASSERT_NE(ds_lookup(&set, 0, "next"), nullptr);
  EXPECT_STREQ(ds_lookup(&set, 0, "next"), "fine");
  EXPECT_EQ(entries(0).size(), 1u);
}

TEST_F(Dict, MemoryLinesOver703BytesAreSkipped) {
  // key TAB blanks translation LF: 703 bytes load, 704 do not.
  auto line = [](const std::string& key, std::size_t total) {
    const std::size_t blanks = total - key.size() - 1 - 4 - 1;
    return key + "\t" + std::string(blanks, ' ') + "text\n";
  };
  ASSERT_EQ(line("fits", 703).size(), 703u);
  ASSERT_EQ(read(0, line("fits", 703) + line("over", 704) + "last\tline"), 0);
  EXPECT_NE(ds_lookup(&set, 0, "fits"), nullptr);
  EXPECT_EQ(ds_lookup(&set, 0, "over"), nullptr);
  EXPECT_NE(ds_lookup(&set, 0, "last"), nullptr);
}

TEST_F(Dict, LoadRefusesBadPathsAndFiles) {
  EXPECT_EQ(ds_load(&set, 0, nullptr), 1);
  EXPECT_EQ(ds_load(&set, 0, ""), 1);
  EXPECT_EQ(ds_load(&set, 0, (dir / "missing.dic").c_str()), 1);
  EXPECT_EQ(ds_load(&set, 0, dir.c_str()), 1);  // a directory
  EXPECT_EQ(ds_load(&set, 0, "/dev/zero"), 1);  // no size: never read without end
  EXPECT_EQ(ds_load(&set, 3, fixture("words.dic").c_str()), 1);
  EXPECT_EQ(ds_load(&set, -1, fixture("words.dic").c_str()), 1);

  // 263 characters are a path; 264 are not.
  write("p.dic", "ok\tyes\n");
  std::string path263 = dir.string();
  while (path263.size() + 6 < 263) path263 += path263.size() + 7 < 263 ? "/." : "/";
  path263 += "/p.dic";
  ASSERT_EQ(path263.size(), 263u);
  EXPECT_EQ(ds_load(&set, 0, path263.c_str()), 0);
  EXPECT_NE(ds_lookup(&set, 0, "ok"), nullptr);
  const std::string path264 = "/" + path263;
  EXPECT_EQ(ds_load(&set, 1, path264.c_str()), 1);
  EXPECT_EQ(ds_lookup(&set, 1, "ok"), nullptr);

  // An empty file loads nothing and makes no table.
  EXPECT_EQ(ds_load(&set, 2, write("empty.dic", "").c_str()), 0);
  EXPECT_EQ(set.volumes[2]->table, nullptr);
  EXPECT_EQ(ds_findFirst(&set, 2, nullptr, nullptr), 4);
}

TEST_F(Dict, ACallersPathIsNeverSearchedAlongPath) {
  write("only_in_path.dic", "found\tyes\n");
  const char* old = std::getenv("PATH");
  const std::string saved = old != nullptr ? old : "";
  ::setenv("PATH", dir.c_str(), 1);
  const fs::path cwd = fs::current_path();
  fs::current_path("/");
  const int rc = ds_load(&set, 0, "only_in_path.dic");
  fs::current_path(cwd);
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(ds_lookup(&set, 0, "found"), nullptr);
}

TEST_F(Dict, NothingLoadsBeforeTheInputStreamIsSet) {
  FakeInstance fresh;
  rvm_dict_set other{};
  ds_ctor(&other, &fresh);
  ASSERT_EQ(kavro61_dictionary_read_data(&other, 0, "hello\tworld\n", 12), 0);
  EXPECT_EQ(ds_lookup(&other, 0, "hello"), nullptr);
  ds_dtor(&other);
}

TEST_F(Dict, InputStreamSelection) {
  FakeInstance fresh;
  EXPECT_EQ(setUserDictInputStream(&fresh, ""), 3);
  EXPECT_EQ(setUserDictInputStream(&fresh, nullptr), 3);
  EXPECT_EQ(setUserDictInputStream(&fresh, "nope"), 3);
  EXPECT_EQ(fresh.marker, 255);
  EXPECT_EQ(setUserDictInputStream(&fresh, "phon"), 3);  // not single-letter, taken all the same
  EXPECT_EQ(fresh.marker, 2);
  EXPECT_EQ(setUserDictInputStream(&fresh, "inp"), 0);
  EXPECT_EQ(fresh.marker, 1);
}

TEST_F(Dict, MemoryReaderArguments) {
  EXPECT_EQ(kavro61_dictionary_read_data(nullptr, 0, "a\tb", 3), 1);
  EXPECT_EQ(kavro61_dictionary_read_data(&set, 3, "a\tb", 3), 1);
  EXPECT_EQ(kavro61_dictionary_read_data(&set, 0, nullptr, 3), 1);
  EXPECT_EQ(kavro61_dictionary_read_data(&set, 0, "", 8388609), 1);  // refused before anything is read
  EXPECT_EQ(kavro61_dictionary_read_data(&set, 0, nullptr, 0), 0);
  EXPECT_EQ(set.volumes[0]->state, 1);  // a table made, nothing added

  // Text with a NUL byte: the line holding it is rejected, the rest loads.
  const std::string text("a\tb\0c\nd\te\n", 10);
  EXPECT_EQ(read(1, text), 0);
  EXPECT_EQ(ds_lookup(&set, 1, "a"), nullptr);
  EXPECT_NE(ds_lookup(&set, 1, "d"), nullptr);
}

TEST_F(Dict, ReadsDictionaryTextFromAnOpenFile) {
  const std::string text = "eins\tone\nzwei\ttwo";
  std::FILE* f = std::fopen(write("open.dic", text).c_str(), "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(kavro61_dictionary_read(&set, 2, f, text.size()), 0);
  EXPECT_STREQ(ds_lookup(&set, 2, "zwei"), "two");
  std::rewind(f);
  EXPECT_EQ(kavro61_dictionary_read(&set, 1, f, text.size() + 1), 1);  // a short read
  EXPECT_EQ(kavro61_dictionary_read(&set, 1, nullptr, 1), 1);
  EXPECT_EQ(kavro61_dictionary_read(&set, 1, f, 8388609), 1);
  std::fclose(f);
  EXPECT_EQ(ds_lookup(&set, 1, "eins"), nullptr);
}

// --- Saving, updates and iteration --------------------------------------------

TEST_F(Dict, SaveWritesWhatLoadReadsBack) {
  const std::string k128(128, 'K');
  const std::string t512(512, 'T');
  ASSERT_EQ(ds_updateEntry(&set, 1, k128.c_str(), "long key"), 0);
  ASSERT_EQ(ds_updateEntry(&set, 1, "wide", t512.c_str()), 0);
  ASSERT_EQ(ds_updateEntry(&set, 1, "blank", " "), 0);
  ASSERT_EQ(ds_updateEntry(&set, 1, "\xc4rger", "\xe4rger"), 0);
  const auto before = entries(1);
  const std::string path = (dir / "saved.dic").string();
  ASSERT_EQ(ds_save(&set, 1, path.c_str()), 0);

  std::ifstream in(path, std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find("wide\t" + t512 + "\n"), std::string::npos);
  EXPECT_NE(saved.find("blank\t \n"), std::string::npos);

  rvm_dict_set again{};
  ds_ctor(&again, &inst);
  ASSERT_EQ(ds_load(&again, 0, path.c_str()), 0);
  std::map<std::string, std::string> after;
  const char* k;
  const char* t;
  for (int rc = ds_findFirst(&again, 0, &k, &t); rc == 0; rc = ds_findNext(&again, 0, &k, &t)) after[k] = t;
  EXPECT_EQ(after, before);
  ds_dtor(&again);
}

TEST_F(Dict, SaveReportsFilesThatCannotBeWritten) {
  EXPECT_EQ(ds_save(&set, 0, (dir / "no" / "such" / "dir.dic").c_str()), 1);
  EXPECT_EQ(ds_save(&set, 0, nullptr), 1);
  EXPECT_EQ(ds_save(&set, 3, (dir / "x.dic").c_str()), 1);
  ASSERT_EQ(ds_updateEntry(&set, 0, "word", "text"), 0);
  if (fs::exists("/dev/full")) {
    EXPECT_EQ(ds_save(&set, 0, "/dev/full"), 1);  // a full disk is no success
  }
  // A volume without a table saves as an empty file.
  const std::string empty = (dir / "empty.dic").string();
  EXPECT_EQ(ds_save(&set, 2, empty.c_str()), 0);
  EXPECT_EQ(fs::file_size(empty), 0u);
}

TEST_F(Dict, UpdateAddsReplacesAndDeletes) {
  EXPECT_EQ(ds_updateEntry(&set, 0, "word", "one"), 0);
  EXPECT_EQ(set.volumes[0]->state, 2);
  EXPECT_EQ(ds_updateEntry(&set, 0, "word", "two"), 0);
  EXPECT_STREQ(ds_lookup(&set, 0, "word"), "two");
  EXPECT_EQ(entries(0).size(), 1u);
  EXPECT_EQ(ds_updateEntry(&set, 0, "word", nullptr), 0);  // an absent translation deletes
  EXPECT_EQ(ds_lookup(&set, 0, "word"), nullptr);
  EXPECT_EQ(ds_updateEntry(&set, 0, "other", "x"), 0);
  EXPECT_EQ(ds_updateEntry(&set, 0, "missing", nullptr), 0);  // nothing to delete: no change
  EXPECT_EQ(entries(0), (std::map<std::string, std::string>{{"other", "x"}}));

  // What the text form cannot hold is refused, never cut to fit.
  EXPECT_EQ(ds_updateEntry(&set, 0, std::string(129, 'k').c_str(), "x"), 1);
  EXPECT_EQ(ds_updateEntry(&set, 0, "k", std::string(513, 't').c_str()), 1);
  EXPECT_EQ(ds_updateEntry(&set, 0, "", "x"), 1);
  EXPECT_EQ(ds_updateEntry(&set, 0, nullptr, "x"), 1);
  EXPECT_EQ(ds_updateEntry(&set, 3, "k", "x"), 1);
  EXPECT_EQ(ds_lookup(&set, 0, std::string(128, 'k').c_str()), nullptr);
  EXPECT_EQ(entries(0).size(), 1u);
}

TEST_F(Dict, FindAndLookupOnEmptyVolumes) {
  const char* k = "x";
  const char* t = "x";
  EXPECT_EQ(ds_findFirst(&set, 0, &k, &t), 4);
  EXPECT_EQ(k, nullptr);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(ds_findNext(&set, 0, &k, &t), 4);
  EXPECT_EQ(ds_lookup(&set, 0, "x"), nullptr);
  ASSERT_EQ(ds_updateEntry(&set, 0, "x", "y"), 0);
  EXPECT_EQ(ds_lookup(&set, 0, ""), nullptr);
  EXPECT_EQ(ds_lookup(&set, 0, nullptr), nullptr);
  EXPECT_EQ(ds_lookup(&set, 3, "x"), nullptr);
}

TEST_F(Dict, ChangesEndAnIterationInsteadOfFollowingAFreedEntry) {
  for (const char* w : {"a", "b", "c", "d"}) ASSERT_EQ(ds_updateEntry(&set, 0, w, "x"), 0);
  const char* k;
  ASSERT_EQ(ds_findFirst(&set, 0, &k, nullptr), 0);
  ASSERT_EQ(ds_updateEntry(&set, 0, k, nullptr), 0);  // deletes the entry the iterator stands on
  EXPECT_EQ(ds_findNext(&set, 0, &k, nullptr), 4);
  ASSERT_EQ(ds_findFirst(&set, 0, &k, nullptr), 0);  // a new iteration starts afresh
  int n = 1;
  while (ds_findNext(&set, 0, &k, nullptr) == 0) ++n;
  EXPECT_EQ(n, 3);
}

// --- Chart-lookup core -------------------------------------------------------

// The chart side as the rule lookups will have it, with the word and its
// tokens' marks given instead of read from the chart.
struct FakeChart {
  rvm_dict_set* in_force = nullptr;
  std::string word;
  std::vector<rvm_dict_fold_token> tokens;
  int32_t input_stream = 1;
  std::vector<std::pair<rvm_dict_volume*, int>> calls;  // volume, fold
  std::string inserted;

  static int translate(void* context, rvm_dict_volume* volume, int fold) {
    auto* c = static_cast<FakeChart*>(context);
    c->calls.emplace_back(volume, fold);
    if (!ud_volumeHasTable(volume)) return 2;
    const rvm_dict_fold f{c->input_stream, c->tokens.data(), static_cast<int32_t>(c->tokens.size())};
    const char* text = nullptr;
    const int rc = ud_findTranslation(volume, c->in_force, c->word.c_str(), fold ? &f : nullptr, &text);
    if (rc != 0) return rc;
    c->inserted = text;
    ud_countHit();
    return 0;
  }
};

std::vector<rvm_dict_fold_token> letters(std::size_t n, std::size_t capital_at = SIZE_MAX) {
  std::vector<rvm_dict_fold_token> t(n, rvm_dict_fold_token{1, 0});
  if (capital_at < n) t[capital_at].case_mark = 2;
  return t;
}

TEST_F(Dict, FindTranslationAsWrittenKeepsTheLastKey) {
  rvm_dict_volume* v = set.volumes[2];
  const char* text = "unchanged";
  EXPECT_EQ(ud_findTranslation(v, &set, "usa", nullptr, &text), 2);  // no table yet
  EXPECT_EQ(text, nullptr);
  ASSERT_EQ(read(2, "usa\tju es ej\n"), 0);
  EXPECT_EQ(ud_findTranslation(v, &set, "usa", nullptr, &text), 0);
  EXPECT_STREQ(text, "ju es ej");
  EXPECT_STREQ(v->last_key, "usa");
  EXPECT_EQ(ud_findTranslation(v, &set, "USA", nullptr, &text), 5);  // case as written
  EXPECT_STREQ(v->last_key, "USA");
  EXPECT_EQ(ud_findTranslation(v, &set, std::string(129, 'a').c_str(), nullptr, &text), 5);
}

TEST_F(Dict, FoldRebuildsTheKeyFromTheTokensMarks) {
  ASSERT_EQ(read(1, "Haus\thaus\n\xc4rger\targer\nstra\xdf" "e\tstrasse\ncaf\xe9\tcafe\n"), 0);
  rvm_dict_volume* v = set.volumes[1];
  struct Case {
    const char* word;
    std::vector<rvm_dict_fold_token> tokens;
    int32_t stream;
    int expected;
  };
  const Case cases[] = {
      {"haus", letters(4, 0), 1, 0},               // a capital first token finds the capitalised key
      {"haus", letters(4), 1, 5},                  // without it the word stays small
      {"\xe4rger", letters(5, 0), 1, 0},           // ä moves to Ä
      {"stra\xdf" "e", letters(6, 4), 1, 0},       // ß has no capital and stays
      {"haus", letters(4, 0), 2, 5},               // folding needs input stream 1
      {"haus", letters(3, 0), 1, 5},               // letter count differs from token count
      {"haus", {{1, 2}, {1, 0}, {0, 0}, {1, 0}}, 1, 5},  // a token not marked as a word letter
      {"caf\xe9", letters(4), 1, 5},               // é is no foldable letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const rvm_dict_fold f{c.stream, c.tokens.data(), static_cast<int32_t>(c.tokens.size())};
    const char* text = nullptr;
    EXPECT_EQ(ud_findTranslation(v, &set, c.word, &f, &text), c.expected);
    EXPECT_STREQ(v->last_key, c.word);  // the word as extracted, not the folded key
  }
}

TEST_F(Dict, TextScopeAppliesOnlyMarkedMainEntries) {
  ASSERT_EQ(read(0, "plain\tp\nmarked\t`m\n"), 0);
  ASSERT_EQ(read(2, "plain\tp\n"), 0);
  const char* text;
  EXPECT_EQ(kavro61_dictionary_text_scope(1), 0);
  EXPECT_EQ(ud_findTranslation(set.volumes[0], &set, "plain", nullptr, &text), 5);
  EXPECT_EQ(ud_findTranslation(set.volumes[0], &set, "marked", nullptr, &text), 0);
  EXPECT_EQ(ud_findTranslation(set.volumes[2], &set, "plain", nullptr, &text), 0);  // not the main volume
  EXPECT_EQ(ud_findTranslation(set.volumes[0], nullptr, "plain", nullptr, &text), 0);  // not the set in force
  EXPECT_EQ(kavro61_dictionary_text_scope(0), 1);
  EXPECT_EQ(ud_findTranslation(set.volumes[0], &set, "plain", nullptr, &text), 0);
}

TEST_F(Dict, RuleLookupChoosesTheVolumeAndRecordsTheHit) {
  ASSERT_EQ(read(1, "root\tr\n"), 0);
  FakeChart chart;
  chart.in_force = &set;
  const int hits = pvv_tls.dictionary_hits;

  EXPECT_EQ(ud_ruleLookup(nullptr, 1, FakeChart::translate, &chart), 1);
  EXPECT_EQ(ud_ruleLookup(&set, 3, FakeChart::translate, &chart), 1);
  EXPECT_EQ(ud_ruleLookup(&set, -1, FakeChart::translate, &chart), 1);
  EXPECT_TRUE(chart.calls.empty());

  chart.word = "root";
  EXPECT_EQ(ud_ruleLookup(&set, 1, FakeChart::translate, &chart), 0);
  EXPECT_EQ(chart.inserted, "r");
  EXPECT_EQ(set.last_hit[1], set.volumes[1]);
  EXPECT_EQ(pvv_tls.dictionary_hits, hits + 1);
  EXPECT_STREQ(ud_lastDictString(&set, 1), "root");

  // A root miss tries the overlay, folding.
  const rvm_dict_entry rows[] = {{"Over", 4, "ov", 2}};
  const kavro61_dictionary_list list{1, rows};
  ASSERT_EQ(kavro61_dictionary_set_overlay(&set, &list), 0);
  chart.calls.clear();
  chart.word = "over";
  chart.tokens = letters(4, 0);
  EXPECT_EQ(ud_ruleLookup(&set, 1, FakeChart::translate, &chart), 0);
  ASSERT_EQ(chart.calls.size(), 2u);
  EXPECT_EQ(chart.calls[0], std::make_pair(set.volumes[1], 0));
  EXPECT_EQ(chart.calls[1], std::make_pair(set.overlay, 1));
  EXPECT_EQ(set.last_hit[1], set.overlay);
  EXPECT_STREQ(ud_lastDictString(&set, 1), "over");

  // Other volumes have no overlay fallback; a miss clears the last hit.
  chart.calls.clear();
  EXPECT_EQ(ud_ruleLookup(&set, 0, FakeChart::translate, &chart), 1);
  EXPECT_EQ(chart.calls.size(), 1u);
  EXPECT_EQ(set.last_hit[0], nullptr);
  chart.word = "none";
  EXPECT_EQ(ud_ruleLookup(&set, 1, FakeChart::translate, &chart), 1);
  EXPECT_EQ(set.last_hit[1], nullptr);
  // Without a last hit the index's own volume gives the word back.
  EXPECT_STREQ(ud_lastDictString(&set, 1), "none");
  EXPECT_EQ(ud_lastDictString(&set, 0), nullptr);  // volume 0 has no table, so no last key
  EXPECT_EQ(ud_lastDictString(&set, 3), nullptr);
  EXPECT_EQ(ud_lastDictString(nullptr, 1), nullptr);
}

int upper_convert(kavro61_worker*, const char* translation, char* out, int32_t size, int32_t pass) {
  if (std::string(translation) == "skip") return 0;
  std::snprintf(out, static_cast<std::size_t>(size), "%s/%d", translation, pass);
  return 1;
}

TEST_F(Dict, RuleLookupUnderTheWordScopeUsesTheCompiledRoot) {
  ASSERT_EQ(read(1, "Haus\troot\n"), 0);
  ASSERT_EQ(kavro61_dictionary_compile_words(&set, nullptr, upper_convert, 1), 0);
  FakeChart chart;
  chart.word = "haus";
  EXPECT_EQ(ud_ruleLookup(&set, 1, FakeChart::translate, &chart), 1);  // the source volume has "Haus"

  pvv_tls.word_scope = &set;
  EXPECT_EQ(ud_ruleLookup(&set, 1, FakeChart::translate, &chart), 0);
  EXPECT_EQ(chart.inserted, "root/1");
  EXPECT_EQ(set.last_hit[1], set.compiled_root);
  EXPECT_STREQ(ud_lastDictString(&set, 1), "haus");
  pvv_tls.word_scope = nullptr;
}

// --- Overlay -----------------------------------------------------------------

TEST_F(Dict, OverlayIsReplacedOnlyByAValidList) {
  const std::string long_value(4096, 'v');
  const rvm_dict_entry good[] = {{"eins", 4, "one", 3}, {"zwei", 4, long_value.c_str(), 4096}};
  const kavro61_dictionary_list ok{2, good};
  ASSERT_EQ(kavro61_dictionary_set_overlay(&set, &ok), 0);
  rvm_dict_volume* first = set.overlay;
  EXPECT_STREQ(ds_lookup(&set, 0, "eins"), nullptr);  // the overlay is no volume of its own index
  const char* text;
  EXPECT_EQ(ud_findTranslation(first, &set, "zwei", nullptr, &text), 0);
  EXPECT_EQ(text, long_value);

  const std::string k129(129, 'k');
  const std::string v4097(4097, 'v');
  const rvm_dict_entry bad[][2] = {
      {{"a", 1, "x", 1}, {"", 0, "x", 1}},
      {{"a", 1, "x", 1}, {k129.c_str(), 129, "x", 1}},
      {{"a", 1, "x", 1}, {"b", 1, "", 0}},
      {{"a", 1, "x", 1}, {"b", 1, v4097.c_str(), 4097}},
  };
  for (const auto& rows : bad) {
    const kavro61_dictionary_list list{2, rows};
    set.last_hit[1] = first;
    EXPECT_EQ(kavro61_dictionary_set_overlay(&set, &list), -1);
    EXPECT_EQ(set.overlay, first);  // the old overlay stays
    EXPECT_EQ(set.last_hit[1], first);
  }

  const rvm_dict_entry other[] = {{"drei", 4, "three", 5}};
  const kavro61_dictionary_list replacement{1, other};
  set.last_hit[1] = first;
  ASSERT_EQ(kavro61_dictionary_set_overlay(&set, &replacement), 0);
  EXPECT_EQ(set.last_hit[1], nullptr);
  EXPECT_EQ(ud_findTranslation(set.overlay, &set, "eins", nullptr, &text), 5);
  EXPECT_EQ(ud_findTranslation(set.overlay, &set, "drei", nullptr, &text), 0);

  const kavro61_dictionary_list empty{0, nullptr};
  EXPECT_EQ(kavro61_dictionary_set_overlay(&set, &empty), 0);
  EXPECT_EQ(set.overlay, nullptr);
  EXPECT_EQ(kavro61_dictionary_set_overlay(&set, nullptr), 0);
  EXPECT_EQ(kavro61_dictionary_set_overlay(nullptr, &ok), -1);
}

// --- Compiling and the resolver ------------------------------------------------

TEST_F(Dict, CompiledWordsAreFoundExactlyOrThroughTheLowerCasePart) {
  ASSERT_EQ(read(0, "Bonn\tbon\nAmt\tskip\n"), 0);
  ASSERT_EQ(read(1, "Haus\thaus\n\xc4RGER\targer\nSTRA\xdf" "E\tstrasse\n"), 0);
  ASSERT_EQ(ds_updateEntry(&set, 1, "\xde\xd7", "thorn"), 0);  // the sign 215 is no letter: only an update brings it in
  ASSERT_EQ(kavro61_dictionary_compile_words(&set, nullptr, upper_convert, 1), 0);
  ASSERT_NE(set.resolver, nullptr);
  EXPECT_EQ(set.resolver->self, set.resolver);
  EXPECT_EQ(set.resolver->lookup, &lexical_find);
  EXPECT_EQ(set.resolver->exact, 1);  // "Amt" did not convert
  EXPECT_EQ(set.resolver->total, 5);

  struct Case {
    const char* word;
    const char* text;  // null: not found
  };
  const Case cases[] = {
      {"Bonn", "bon/0"},  // main: as written
      {"BONN", nullptr},  // main words are not folded
      {"bonn", nullptr},
      {"Amt", nullptr},
      {"haus", "haus/1"},  // root keys are held in lower case
      {"HAUS", "haus/1"},
      {"Haus", "haus/1"},
      {"\xe4rger", "arger/1"},
      {"\xc4RGER", "arger/1"},
      {"\xfe\xd7", "thorn/1"},  // Þ folds to þ; × is no capital and stays
      {"\xde\xd7", "thorn/1"},
      {"\xde\xf7", nullptr},
      {"STRA\xdf" "E", "strasse/1"},  // ß stays ß
      {"strasse", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const auto n = static_cast<int32_t>(std::strlen(c.word));
    const rvm_dict_entry* e = kavro61_dictionary_find_lexical(&set, c.word, n);
    EXPECT_EQ(kavro61_dictionary_contains_lexical(&set, c.word, n), c.text != nullptr ? 1 : 0);
    if (c.text == nullptr) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->text, c.text);
    EXPECT_EQ(e->text_length, static_cast<int32_t>(std::strlen(c.text)));
    EXPECT_EQ(e->key_length, n);
  }
  EXPECT_EQ(kavro61_dictionary_find_lexical(&set, "Bonn", 0), nullptr);
  EXPECT_EQ(kavro61_dictionary_find_lexical(&set, std::string(129, 'a').c_str(), 129), nullptr);
  // A word need not be terminated: its length bounds it.
  EXPECT_NE(kavro61_dictionary_find_lexical(&set, "Bonnxyz", 4), nullptr);

  // Each part is sorted byte-wise by key.
  const rvm_dict_resolver* r = set.resolver;
  for (int32_t i = 1; i < r->total; ++i) {
    if (i == r->exact) continue;
    EXPECT_LT(std::string(r->entries[i - 1].key), std::string(r->entries[i].key));
  }
  // A set compiles once.
  EXPECT_EQ(kavro61_dictionary_compile_words(&set, nullptr, upper_convert, 1), -1);
}

TEST_F(Dict, CompileRefusalsAndEmptyResults) {
  EXPECT_EQ(kavro61_dictionary_compile_words(nullptr, nullptr, upper_convert, 1), -1);
  EXPECT_EQ(kavro61_dictionary_compile_words(&set, nullptr, nullptr, 1), -1);

  ASSERT_EQ(read(1, "Haus\thaus\n"), 0);
  ASSERT_EQ(kavro61_dictionary_compile_words(&set, nullptr, upper_convert, 0), 0);  // root not wanted
  EXPECT_NE(set.compiled_main, nullptr);
  EXPECT_NE(set.compiled_root, nullptr);
  EXPECT_EQ(set.resolver, nullptr);
  EXPECT_EQ(kavro61_dictionary_resolver_data(&set), nullptr);
  EXPECT_EQ(kavro61_dictionary_find_lexical(&set, "haus", 4), nullptr);
}

TEST_F(Dict, ResolverOutlivesItsSetWhileReferenced) {
  ASSERT_EQ(read(0, "Bonn\tbon\n"), 0);
  ASSERT_EQ(kavro61_dictionary_compile_words(&set, nullptr, upper_convert, 1), 0);
  rvm_dict_resolver* r = kavro61_dictionary_resolver_data(&set);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->references.load(), 2);
  ds_dtor(&set);
  EXPECT_EQ(r->references.load(), 1);
  const rvm_dict_entry* e = r->lookup(r->self, "Bonn", 4);
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->text, "bon/0");
  kavro61_dictionary_resolver_release(r);
  kavro61_dictionary_resolver_release(nullptr);
  ds_ctor(&set, &inst);  // for TearDown
}

// --- Sets and instances --------------------------------------------------------

TEST_F(Dict, AttachAndDetachThroughTheInstanceSlot) {
  EXPECT_EQ(kavro61_dictionary_attach(&set, nullptr), -1);
  EXPECT_EQ(kavro61_dictionary_attach(nullptr, &inst), -1);
  ASSERT_EQ(kavro61_dictionary_attach(&set, &inst), 0);
  EXPECT_EQ(getCurrentUserDict(&inst), &set);
  EXPECT_EQ(set.attached_slot, &inst.slot);

  ASSERT_EQ(read(2, "usa\tx\n"), 0);
  FakeChart chart;
  chart.word = "usa";
  ASSERT_EQ(ud_ruleLookup(&set, 2, FakeChart::translate, &chart), 0);
  ASSERT_STREQ(ud_lastDictString(&set, 2), "usa");

  kavro61_dictionary_detach(&set, &inst);
  EXPECT_EQ(getCurrentUserDict(&inst), nullptr);
  EXPECT_EQ(set.instance, nullptr);
  EXPECT_EQ(set.attached_slot, nullptr);
  EXPECT_EQ(set.last_hit[2], nullptr);
  EXPECT_EQ(ud_lastDictString(&set, 2), nullptr);

  // Detaching another instance's set leaves that slot alone.
  rvm_dict_set other{};
  ds_ctor(&other, &inst);
  setCurrentUserDict(&inst, &other);
  kavro61_dictionary_detach(&set, &inst);
  EXPECT_EQ(getCurrentUserDict(&inst), &other);
  // Deleting the set in force empties the slot.
  ds_dtor(&other);
  EXPECT_EQ(getCurrentUserDict(&inst), nullptr);
}

TEST_F(Dict, WordLookupRunsUnderTheCompiledScopeFirst) {
  struct Runs {
    std::vector<void*> scopes;
    int first_answer = 0;
  };
  static Runs runs;
  auto rule = [](void*, uint32_t, void*, void*) {
    runs.scopes.push_back(pvv_tls.word_scope);
    return runs.scopes.size() == 1 ? runs.first_answer : 94;
  };
  void* outer = reinterpret_cast<void*>(0x42);
  pvv_tls.word_scope = outer;
  setCurrentUserDict(&inst, &set);

  // Without a compiled root volume the rule runs once, scope unchanged.
  runs = {};
  runs.first_answer = 94;
  EXPECT_EQ(kavro61_dictionary_word_lookup(&inst, 0, nullptr, nullptr, rule), 94);
  EXPECT_EQ(runs.scopes, std::vector<void*>{outer});

  ASSERT_EQ(read(1, "a\tb\n"), 0);
  ASSERT_EQ(kavro61_dictionary_compile_words(&set, nullptr, upper_convert, 1), 0);
  runs = {};
  EXPECT_EQ(kavro61_dictionary_word_lookup(&inst, 0, nullptr, nullptr, rule), 0);  // found at once
  EXPECT_EQ(runs.scopes, std::vector<void*>{&set});
  runs = {};
  runs.first_answer = 94;
  EXPECT_EQ(kavro61_dictionary_word_lookup(&inst, 0, nullptr, nullptr, rule), 94);
  EXPECT_EQ(runs.scopes, (std::vector<void*>{&set, outer}));
  EXPECT_EQ(pvv_tls.word_scope, outer);
  pvv_tls.word_scope = nullptr;
}

}  // namespace
