// Dictionary files: the text format, the three kinds of table, counting
// entries, the UK English adaptation of values and the adapted copies in
// the user's private directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict_fixture.h"
#include "pv_bridge.h"

namespace {

using namespace pv_bridge;

struct Entry {
  std::string key;
  std::string value;
  int32_t line;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> entries_of(const pv_dict_table* table) {
  std::vector<Entry> out;
  if (table == nullptr) return out;
  for (const auto& e : table->entries) out.push_back({e.key, e.value, e.line});
  return out;
}

void PrintTo(const Entry& e, std::ostream* os) {
  *os << "{\"" << e.key << "\", \"" << e.value << "\", " << e.line << "}";
}

using Files = DictFiles;

TEST_F(Files, TextFormatAndKindsOfTable) {
  struct Case {
    const char* name;
    std::string text;
    int32_t kind;
    bool table;  // false: no table at all
    std::vector<Entry> want;
  };
  const std::vector<Case> cases = {
      {"case_only_differs_folded",
       "Hello\tone\r\nhello\ttwo",
       kDictFolded,
       true,
       {{"hello", "two", 2}}},
      {"case_only_differs_main",
       "Hello\tone\r\nhello\ttwo",
       kDictMain,
       true,
       {{"hello", "two", 2}}},
      {"case_only_differs_exact",
       "Hello\tone\r\nhello\ttwo",
       kDictExact,
       true,
       {{"Hello", "one", 1}, {"hello", "two", 2}}},
      {"main_keeps_only_repeated_keys", "one\ta\ntwo\tb\n", kDictMain, true, {}},
      {"trimmed", "  key \t  the value \t \n", kDictExact, true, {{"key", "the value", 1}}},
      {"value_keeps_inner_tabs", "k\tv1\tv2\n", kDictExact, true, {{"k", "v1\tv2", 1}}},
      {"nothing_after_tab", "key\t\n", kDictExact, false, {}},
      {"blank_after_tab", "key\t \t\n", kDictExact, false, {}},
      {"empty_key", " \tvalue\n", kDictExact, false, {}},
      {"no_tab", "just words\n", kDictExact, false, {}},
      {"empty_file", "", kDictFolded, false, {}},
      // Any run of CR and LF ends one line; lines are numbered among the
      // non-empty ones, lines without entries included.
      {"line_numbers",
       "\r\n\r\nx\ty\n\n\r\rnot an entry\r\nz\tw",
       kDictExact,
       true,
       {{"x", "y", 1}, {"z", "w", 3}}},
      {"latest_line_wins", "a\t1\nb\t2\nA\t3\n", kDictFolded, true, {{"a", "3", 3}, {"b", "2", 2}}},
      {"byte_order",
       "b\t1\na\t2\nB\t3\n\xE9\t4\n",
       kDictExact,
       true,
       {{"B", "3", 3}, {"a", "2", 2}, {"b", "1", 1}, {"\xE9", "4", 4}}},
      // Latin-1 capitals fold; the multiplication sign, sharp s and the
      // Windows-1252 letters of 0x80..0x9F stay as they are.
      {"latin1_folding",
       "\xC9T\xC9\t1\n\xD7\xDE\xDF\t2\n\x8A\xC0\t3\n",
       kDictFolded,
       true,
       {{"\x8A\xE0", "3", 3}, {"\xD7\xFE\xDF", "2", 2}, {"\xE9t\xE9", "1", 1}}},
      {"latin1_exact_unfolded", "\xC9T\xC9\t1\n", kDictExact, true, {{"\xC9T\xC9", "1", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write(c.name, c.text);
    pv_dict_table_ptr t = pv_dict_table_load(path.c_str(), c.kind);
    ASSERT_EQ(t != nullptr, c.table);
    EXPECT_EQ(entries_of(t.get()), c.want);
  }
}

TEST_F(Files, FilesThatGiveNoTable) {
  EXPECT_EQ(pv_dict_table_load((dir_ + "/missing").c_str(), kDictExact), nullptr);
  EXPECT_EQ(pv_dict_table_load(dir_.c_str(), kDictExact), nullptr);  // a directory
  EXPECT_EQ(pv_dict_table_load("", kDictExact), nullptr);
  EXPECT_EQ(pv_dict_table_load(nullptr, kDictExact), nullptr);
}

// A zero byte, a byte order mark or the file's encoding costs no entry
// but its own line, and a skipped line is said with its number and why.
TEST_F(Files, EntriesAreSkippedLineByLineAndSaidSo) {
  struct Case {
    const char* name;
    std::string text;
    int32_t dialect;
    bool table;
    std::vector<Entry> want;
    std::string note;  // after the path; empty: nothing said
  };
  const std::vector<Case> cases = {
      {"zero_byte", std::string("a\tb\r\n\0c\td\ne\tf", 13), kUS, true, {{"a", "b", 1}, {"e", "f", 3}},
       ": line 2 skipped (it holds a zero byte); 2 entries taken"},
      {"only_zero", std::string("\0a\tb\n", 5), kUS, false, {}, ": line 1 skipped (it holds a zero byte); 0 entries taken"},
      {"byte_order_mark", "\xEF\xBB\xBF" "hello\tworld\n", kUS, true, {{"hello", "world", 1}}, ""},
      // UTF-8 made Windows-1252 for a single-byte language, whole files
      // and lines Windows-1252 cannot read alike.
      {"utf8_file", "caf\xC3\xA9\tka-FAY\n\xC3\x81lvaro\tAL\n", kUS, true,
       {{"caf\xE9", "ka-FAY", 1}, {"\xC1lvaro", "AL", 2}}, ""},
      {"utf8_line", "\xE9t\xE9\t1\n\xC3\x81lvaro\t2\n", kUS, true, {{"\xC1lvaro", "2", 2}, {"\xE9t\xE9", "1", 1}}, ""},
      {"no_windows_1252", "\xE2\x86\x92\tarrow\n\nok\tfine\n\xCE\xB1\tb\n", kUS, true, {{"ok", "fine", 2}},
       ": line 1 skipped (it holds a character Windows-1252 does not have), and 1 more line; 1 entry taken"},
      // A language that reads UTF-8 keeps it, and makes a line of
      // Windows-1252 (as its volumes were once written) UTF-8, as the
      // editor reads it; a line in neither is skipped.
      {"greek", "\xEF\xBB\xBF\xCE\xB1\tbeta\n", 0x120000, true, {{"\xCE\xB1", "beta", 1}}, ""},
      {"greek_windows_1252", "\xCE\xB1\tb\ncaf\xE9\tk\xE1\nx\x81\tc\n", 0x120000, true,
       {{"caf\xC3\xA9", "k\xC3\xA1", 2}, {"\xCE\xB1", "b", 1}},
       ": line 3 skipped (it is neither Windows-1252 nor UTF-8 text); 2 entries taken"},
      {"greek_byte_order_mark", "\xEF\xBB\xBF\xCE\xB1\tb\ncaf\xE9\tk\n", 0x120000, true, {{"\xCE\xB1", "b", 1}},
       ": line 2 skipped (it is not UTF-8 text); 1 entry taken"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write(c.name, c.text);
    ::testing::internal::CaptureStderr();
    pv_dict_table_ptr t = pv_dict_table_load(path.c_str(), kDictExact, c.dialect, true);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(t != nullptr, c.table);
    EXPECT_EQ(entries_of(t.get()), c.want);
    EXPECT_EQ(said, c.note.empty() ? "" : "parlandor: dictionary " + path + c.note + "\n");
  }
  // Loaded without note, nothing is said.
  ::testing::internal::CaptureStderr();
  EXPECT_NE(pv_dict_table_load(write("quiet", std::string("a\tb\n\0", 5)).c_str(), kDictFolded), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(Files, LookupFindsExactKeysOnly) {
  const std::string path = write("d", "Pony\t`[.1po.0ni]\nponies\tx\ncat\tc\n");
  pv_dict_table_ptr t = pv_dict_table_load(path.c_str(), kDictFolded);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(pv_dict_table_find(t.get(), "pony"), "`[.1po.0ni]");
  EXPECT_STREQ(pv_dict_table_find(t.get(), "cat"), "c");
  EXPECT_EQ(pv_dict_table_find(t.get(), "Pony"), nullptr);
  EXPECT_EQ(pv_dict_table_find(t.get(), "pon"), nullptr);
  EXPECT_EQ(pv_dict_table_find(t.get(), "ponyx"), nullptr);
  EXPECT_EQ(pv_dict_table_find(nullptr, "pony"), nullptr);
}

TEST_F(Files, CountEntries) {
  // Every entry line counts: no folding, nothing merged.
  EXPECT_EQ(pv_dict_count_entries(write("two", "Hello\tone\r\nhello\ttwo\nHello\tthree").c_str()),
            3);
  EXPECT_EQ(pv_dict_count_entries(write("none", "no tab\n").c_str()), 0);
  EXPECT_EQ(pv_dict_count_entries(write("empty", "").c_str()), 0);
  EXPECT_EQ(pv_dict_count_entries(write("zero", std::string("a\tb\n\0", 5)).c_str()), 0);
  EXPECT_EQ(pv_dict_count_entries((dir_ + "/missing").c_str()), -1);
  EXPECT_EQ(pv_dict_count_entries(dir_.c_str()), -1);
  EXPECT_EQ(pv_dict_count_entries(""), -1);
  EXPECT_EQ(pv_dict_count_entries(nullptr), -1);
}

TEST_F(Files, OnlyRegularFilesOfAtMost64MiBAreRead) {
  // A FIFO with no writer would block a plain open for ever.
  const std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(pv_dict_count_entries(fifo.c_str()), -1);

  const std::string big = write("big", "a\tb\n");
  ASSERT_EQ(::truncate(big.c_str(), 67108864 + 1), 0);
  EXPECT_EQ(pv_dict_count_entries(big.c_str()), -1);
  ASSERT_EQ(::truncate(big.c_str(), 67108864), 0);
  EXPECT_EQ(pv_dict_count_entries(big.c_str()), 0);  // at the limit: read, and zero bytes

  // A link is followed: the path is the caller's to give.
  const std::string link = dir_ + "/link";
  ASSERT_EQ(::symlink(write("target", "k\tv\n").c_str(), link.c_str()), 0);
  EXPECT_EQ(pv_dict_count_entries(link.c_str()), 1);
}

TEST(UkAdaptation, ValuesAcceptedAdaptedAndRejected) {
  struct Case {
    const char* value;
    int32_t want_rc;
    const char* want;
  };
  const Case cases[] = {
      {"`[.1hE.0lR]", 1, "`[.1hE.0lx]"},        // unstressed R
      {"`[.1Rid]", 1, "`[.1Rid]"},              // stressed R stays
      {"`[.2.0R.2R.3R]", 1, "`[.2.0x.2R.3R]"},  // each mark sets the stress
      {"`[.0R.4R]", 1, "`[.0x.4x]"},            // 4 is no stress digit
      {"`[.0R] `[R]", 1, "`[.0x] `[R]"},        // every block starts stressed
      {"R.0R `[.1a]", 1, "R.0R `[.1a]"},        // outside blocks nothing changes
      {"`[.0ER", 1, "`[.0Ex"},                  // a block may run to the end
      {"`.0R", 1, "`.0R"},                      // a backquote alone opens no block
      {"Fish `[.1fIS]", 1, "Fish `[.1fIS]"},    // F outside a block is text
      {"plain words", 1, "plain words"},
      {"", 1, ""},
      {"`[.1Fo]", 0, ""},
      {"`[.1a] `[.0?R]", 0, ""},
      {"`[.0RF]", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    char out[64];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(pv_dict_adapt_value(kUK, c.value, out, sizeof out), c.want_rc);
    EXPECT_STREQ(out, c.want);
  }
}

TEST(UkAdaptation, OtherDialectsCopyAndBadArgumentsFail) {
  char out[16];
  EXPECT_EQ(pv_dict_adapt_value(kUS, "`[.0RF]", out, sizeof out), 1);
  EXPECT_STREQ(out, "`[.0RF]");
  EXPECT_EQ(pv_dict_adapt_value(0x40000, "`[.0R]", out, sizeof out), 1);
  EXPECT_STREQ(out, "`[.0R]");

  EXPECT_EQ(pv_dict_adapt_value(kUK, nullptr, out, sizeof out), -1);
  EXPECT_EQ(pv_dict_adapt_value(kUK, "a", nullptr, 4), -1);
  EXPECT_EQ(pv_dict_adapt_value(kUK, "a", out, 0), -1);
  EXPECT_EQ(pv_dict_adapt_value(kUK, "abcd", out, 4), -1);  // length >= size
  EXPECT_STREQ(out, "");
  EXPECT_EQ(pv_dict_adapt_value(kUK, "abc", out, 4), 1);
  EXPECT_STREQ(out, "abc");
}

TEST_F(Files, AdaptedTableKeepsOnlyAcceptedEntries) {
  const std::string path = write("root", "b\t`[.1b.0R]\na\t`[.1Fa]\nc\tplain\n");
  pv_dict_table_ptr t = pv_dict_table_load(path.c_str(), kDictFolded);
  ASSERT_NE(t, nullptr);
  pv_dict_table_adapt(*t);
  EXPECT_EQ(entries_of(t.get()), (std::vector<Entry>{{"b", "`[.1b.0x]", 1}, {"c", "plain", 3}}));
}

TEST_F(Files, AdaptedCopyIsWrittenPrivatelyUnderItsName) {
  const std::string source =
      write("ENGmain.dic", "b\t`[.1b.0R]\na\t`[F]\nB\tlast\nb\t`[.1R]\nc\tplain\n");
  char out[kDictPathField];
  ASSERT_TRUE(pv_dict_write_adapted(kUK, source.c_str(), "main", out));
  const std::string want = private_dir() + "/kavro-dict-10001-main.dic";
  EXPECT_EQ(std::string(out), want);
  // Keys as written, the latest line of each, rejected values gone, in
  // key order.
  EXPECT_EQ(read(want), "B\tlast\nb\t`[.1R]\nc\tplain\n");

  struct stat st {};
  ASSERT_EQ(::lstat(private_dir().c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::lstat(want.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Nothing but the copy is left behind.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(private_dir())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);

  // Written again over the old copy.
  write("ENGmain.dic", "z\tnew\n");
  ASSERT_TRUE(pv_dict_write_adapted(kUK, source.c_str(), "main", out));
  EXPECT_EQ(read(want), "z\tnew\n");
}

TEST_F(Files, NoCopyForOtherDialectsOrUnreadableSources) {
  const std::string source = write("ENUmain.dic", "a\tb\n");
  char out[kDictPathField] = "stale";
  EXPECT_FALSE(pv_dict_write_adapted(kUS, source.c_str(), "main", out));
  EXPECT_STREQ(out, "");
  EXPECT_FALSE(std::filesystem::exists(private_dir()));

  std::strcpy(out, "stale");
  EXPECT_FALSE(pv_dict_write_adapted(kUK, (dir_ + "/missing").c_str(), "main", out));
  EXPECT_STREQ(out, "");
  EXPECT_FALSE(pv_dict_write_adapted(kUK, "", "abbr", out));
  EXPECT_FALSE(
      pv_dict_write_adapted(kUK, write("zero", std::string("a\tb\0", 4)).c_str(), "abbr", out));
  EXPECT_STREQ(out, "");
}

TEST_F(Files, PrivateDirectoryThatIsNotOursIsNotUsed) {
  const std::string source = write("ENGabbr.dic", "Dr\tdoctor\n");
  char out[kDictPathField];

  // Someone made the name a link to a directory of their choosing.
  const std::string elsewhere = dir_ + "/elsewhere";
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
  ASSERT_EQ(::symlink(elsewhere.c_str(), private_dir().c_str()), 0);
  EXPECT_FALSE(pv_dict_write_adapted(kUK, source.c_str(), "abbr", out));
  EXPECT_STREQ(out, "");
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  ASSERT_EQ(::unlink(private_dir().c_str()), 0);

  // A directory others may enter or write.
  ASSERT_EQ(::mkdir(private_dir().c_str(), 0700), 0);
  ASSERT_EQ(::chmod(private_dir().c_str(), 0777), 0);
  EXPECT_FALSE(pv_dict_write_adapted(kUK, source.c_str(), "abbr", out));
  EXPECT_TRUE(std::filesystem::is_empty(private_dir()));

  // A file where the directory should be.
  ASSERT_EQ(::rmdir(private_dir().c_str()), 0);
  write("kavro-" + std::to_string(::geteuid()), "x");
  EXPECT_FALSE(pv_dict_write_adapted(kUK, source.c_str(), "abbr", out));
  EXPECT_STREQ(out, "");
}

TEST_F(Files, TemporaryDirectoryChoice) {
  // TMPDIR with a trailing slash gives no doubled slash.
  ::setenv("TMPDIR", (dir_ + "/").c_str(), 1);
  EXPECT_EQ(pv_private_temp_dir(), private_dir());
  // A copy path of 240 bytes or more is not used.
  const std::string deep = dir_ + "/" + std::string(200, 'd');
  ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
  ::setenv("TMPDIR", deep.c_str(), 1);
  char out[kDictPathField];
  EXPECT_FALSE(pv_dict_write_adapted(kUK, write("m", "a\tb\n").c_str(), "main", out));
  EXPECT_STREQ(out, "");
}

}  // namespace
