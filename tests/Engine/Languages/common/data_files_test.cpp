// What must hold of every program's data files (dictionaries, lexicons,
// word lists, literals and sets): no line carries a combining mark
// (U+0300 to U+036F). The bridge composes a letter and its combining
// accent into one precomposed letter before the rules see the text, so a
// key written with the mark apart could never match. The phone tables
// (ipa.txt) are exempt past their first field: an IPA transcription takes
// its diacritics as combining marks, and it is printed, never matched.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The two-byte UTF-8 forms of U+0300..U+036F: CC 80..BF and CD 80..AF.
// A file in Windows-1252 has no combining mark of its own, and its bytes
// would have to spell one of these pairs to be taken for one.
bool has_combining_mark(std::string_view s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const auto lead = static_cast<unsigned char>(s[i]), next = static_cast<unsigned char>(s[i + 1]);
    if ((lead == 0xCC && next >= 0x80 && next <= 0xBF) || (lead == 0xCD && next >= 0x80 && next <= 0xAF)) return true;
  }
  return false;
}

bool is_data_file(const fs::path& p) {
  static const std::set<std::string> kinds{".data", ".lex", ".txt", ".tsv", ".schema"};
  return kinds.count(p.extension().string()) != 0;
}

// Each offending line as "file:line: text".
std::vector<std::string> lines_with_combining_marks(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || !is_data_file(e.path())) continue;
    const bool phones = e.path().filename() == "ipa.txt";
    std::ifstream in(e.path(), std::ios::binary);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (line.empty() || line[0] == '#') continue;
      const std::string_view checked =
          phones ? std::string_view(line).substr(0, line.find(' ')) : std::string_view(line);
      if (has_combining_mark(checked))
        found.push_back(fs::relative(e.path(), root).string() + ":" + std::to_string(n) + ": " + line);
    }
  }
  return found;
}

// A small tree of data files: the marks the check must find, and the
// bytes and places it must leave alone.
TEST(DataFiles, TheCheckFindsACombiningMarkInAKeyAndNowhereElse) {
  const fs::path root = fs::temp_directory_path() / ("pv_data_files_" + std::to_string(::getpid()));
  fs::create_directories(root / "prog" / "words");
  auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(root / p, std::ios::binary) << text; };
  write("prog/words/dictionary.data",
        "# a note may name cafe\xCC\x81\n"   // a comment is no key
        "entry cafe\xCC\x81 kafe\n"          // e + U+0301
        "entry caf\xC3\xA9 kafe\n"           // precomposed U+00E9
        "entry na\xCD\xAFve nive\n"          // U+036F, the block's last
        "entry \xCD\xB0 heta\n");            // U+0370, past the block
  write("prog/words/list.txt", "caf\xE9\n");  // Windows-1252 e acute
  write("prog/notes.md", "cafe\xCC\x81\n");  // no data file
  write("prog/ipa.txt", "'a~' \xC9\x91\xCC\x83\nn\xCC\xA9 n\n");  // a nasal vowel's IPA; a phone key with a mark
  std::vector<std::string> found = lines_with_combining_marks(root);
  fs::remove_all(root);
  std::sort(found.begin(), found.end());
  const std::vector<std::string> expected{
      "prog/ipa.txt:2: n\xCC\xA9 n",
      "prog/words/dictionary.data:2: entry cafe\xCC\x81 kafe",
      "prog/words/dictionary.data:4: entry na\xCD\xAFve nive",
  };
  EXPECT_EQ(found, expected);
}

TEST(DataFiles, NoProgramDataKeyIsWrittenWithACombiningMark) {
  const fs::path root(PV_LANGUAGE_SOURCES);
  ASSERT_TRUE(fs::is_directory(root)) << root;
  std::ostringstream shown;
  for (const std::string& s : lines_with_combining_marks(root)) shown << "\n  " << s;
  EXPECT_TRUE(shown.str().empty()) << "lines with a combining mark; write the letter precomposed:" << shown.str();
}

}  // namespace
