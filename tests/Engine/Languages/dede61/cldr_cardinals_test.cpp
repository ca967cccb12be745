// The German cardinal readers against the Unicode CLDR's German spell-out
// rules (Debian unicode-cldr-core 41, rbnf/de.xml, read where the system
// keeps it; Unicode licence): 10,000 numbers of 1 to 12 digits, drawn with
// a fixed seed, each read on a fresh instance; the words compared with
// CLDR's counting form (spellout-numbering), blanks, digits left on the
// input and case aside; and against a second reference, the words of the
// npm package num-words-de (data/README.md). Prints the agreement and the
// first disagreements.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/rbnf.h"

namespace {

constexpr const char* kCldrRules = "/usr/share/unicode/cldr/common/rbnf/de.xml";

using program_test::Rbnf;


// The letters of a text, lower-cased, in Windows-1252: blanks, digits,
// signs and soft hyphens out; CLDR's UTF-8 umlauts and sharp s narrowed.
std::string letters_of(const std::string& text, bool utf8) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (utf8 && c == 0xC3 && i + 1 < text.size()) c = static_cast<unsigned char>(text[++i]) + 0x40;
    else if (utf8 && c >= 0x80) continue;
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    if (c == 0xC4 || c == 0xD6 || c == 0xDC) c = static_cast<unsigned char>(c + 32);
    if ((c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC || c == 0xDF) out += static_cast<char>(c);
  }
  return out;
}

using German = program_test::Of<0x40000>;

class CldrCardinals : public program_test::ProgramOf<German> {
 protected:
  // The words the readers make of the digits, after a word when one is
  // given (laid as the letter reader lays it) and before what follows.
  std::string read(const std::string& digits, const std::string& before = "", const std::string& after = "") {
    TearDown();
    SetUp();
    const std::string text = (before.empty() ? "" : before + " ") + digits + after;
    insert_text(ptr("chart_start"), ptr("input_sentinel"), text.c_str());
    if (!before.empty()) insert_word(mark_after("inp", 0), mark_after("inp", static_cast<int>(before.size())));
    const int from = before.empty() ? 0 : static_cast<int>(before.size()) + 1;
    run_quietly("convert_digits_to_words", ptr_cell(0, mark_after("inp", from)),
                ptr_cell(1, mark_after("inp", from + static_cast<int>(digits.size()))));
    return letters();
  }
};

TEST_F(CldrCardinals, TheReadersAgreeWithCldrOnRandomNumbersUpToTwelveDigits) {
  std::ifstream file(kCldrRules);
  if (!file) GTEST_SKIP() << kCldrRules << " is not installed";
  std::stringstream xml;
  xml << file.rdbuf();
  const Rbnf cldr(xml.str());
  ASSERT_TRUE(cldr.has("spellout-numbering"));
  // The reader reads CLDR as CLDR means it.
  ASSERT_EQ(cldr.format(21, "spellout-numbering"), "ein\xc2\xad" "und\xc2\xad" "zwanzig");
  ASSERT_EQ(letters_of(cldr.format(1000101, "spellout-numbering"), true), "einemillioneinhunderteins");
  std::mt19937_64 draw(20261229);
  constexpr int kNumbers = 10000;
  int agree = 0;
  std::vector<std::string> wrong;
  for (int k = 0; k < kNumbers; ++k) {
    const int digits = 1 + static_cast<int>(draw() % 12);
    uint64_t low = 1;
    for (int d = 1; d < digits; ++d) low *= 10;
    const uint64_t n = digits == 1 ? draw() % 10 : low + draw() % (9 * low);
    const std::string ours = letters_of(read(std::to_string(n)), false);
    // Four digits from 1100 to 1999 are read as a year while the year mode
    // is on, as it is at the start.
    const bool year = n >= 1100 && n <= 1999;
    const std::string theirs = letters_of(cldr.format(n, year ? "spellout-numbering-year" : "spellout-numbering"), true);
    // Zero alone is a leading zero, spelled by the character reader: null.
    if (ours == theirs) ++agree;
    else if (wrong.size() < 12) wrong.push_back(std::to_string(n) + ": " + ours + " / " + theirs);
  }
  std::printf("CLDR 41 cardinals: %d of %d agree (%.2f%%)\n", agree, kNumbers, 100.0 * agree / kNumbers);
  for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
  EXPECT_EQ(agree, kNumbers);
}

// Ordinals (a number with its period before a noun) and dates after "am":
// 500 of each against CLDR's ordinal, its dative form -n, the month names
// of main/de.xml and the year rules.
TEST_F(CldrCardinals, TheReadersAgreeWithNumWordsDe) {
  std::ifstream table(PV_DEDE61_TEST_DATA "/num-words-de.tsv");
  ASSERT_TRUE(table) << "the num-words-de table is missing";
  int count = 0, agree = 0;
  std::vector<std::string> wrong;
  for (std::string line; std::getline(table, line);) {
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string digits = line.substr(0, tab);
    const std::string ours = letters_of(read(digits), false);
    std::string theirs = letters_of(line.substr(tab + 1), true);
    // The package says a group ending in 01 before a thousand, million or
    // billion with "eins" (dreihunderteinstausend), which German never
    // does: CLDR and the readers say eintausend, einemillion,
    // einemilliarde there.
    for (const auto& [slip, word] : {std::pair{"einstausend", "eintausend"}, std::pair{"einsmillion", "einemillion"},
                                     std::pair{"einsmilliard", "einemilliard"}})
      for (std::size_t at = theirs.find(slip); at != std::string::npos; at = theirs.find(slip, at))
        theirs.replace(at, std::strlen(slip), word);
    ++count;
    if (ours == theirs) ++agree;
    else if (wrong.size() < 12) wrong.push_back(digits + ": " + ours + " / " + theirs);
  }
  std::printf("num-words-de 1.1.0 cardinals: %d of %d agree\n", agree, count);
  for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
  EXPECT_EQ(count, 2000);
  EXPECT_EQ(agree, count);
}

TEST_F(CldrCardinals, OrdinalsAndDatesAgreeWithCldr) {
  std::ifstream rules(kCldrRules), names("/usr/share/unicode/cldr/common/main/de.xml");
  if (!rules || !names) GTEST_SKIP() << "CLDR is not installed";
  std::stringstream xml, main;
  xml << rules.rdbuf();
  main << names.rdbuf();
  const Rbnf cldr(xml.str());
  const std::string m = main.str();
  const std::size_t wide = m.find("<monthWidth type=\"wide\">", m.find("<calendar type=\"gregorian\">"));
  ASSERT_NE(wide, std::string::npos);
  std::vector<std::string> months;
  const std::regex month_re("<month type=\"[0-9]+\">([^<]*)</month>");
  const std::string block = m.substr(wide, m.find("</monthWidth>", wide) - wide);
  for (std::sregex_iterator i(block.begin(), block.end(), month_re), e; i != e; ++i) months.push_back((*i)[1]);
  ASSERT_EQ(months.size(), 12u);
  std::mt19937_64 draw(1229);
  constexpr int kEach = 500;
  int ordinals = 0, dates = 0;
  std::vector<std::string> wrong;
  for (int k = 0; k < kEach; ++k) {
    const uint64_t n = 1 + draw() % (k < kEach / 2 ? 100 : 999999);
    const std::string ours = letters_of(read(std::to_string(n), "", ". Tag"), false);
    const std::string theirs = letters_of(cldr.format(n, "spellout-ordinal") + "Tag", true);
    if (ours == theirs) ++ordinals;
    else if (wrong.size() < 10) wrong.push_back(std::to_string(n) + ".: " + ours + " / " + theirs);
  }
  for (int k = 0; k < kEach; ++k) {
    const int day = 1 + static_cast<int>(draw() % 31), month = 1 + static_cast<int>(draw() % 12);
    const uint64_t year = 1000 + draw() % 1100;
    const std::string date = std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
    const std::string ours = letters_of(read(date, "am"), false);
    const bool hundreds = year >= 1100 && year <= 1999;
    const std::string theirs = letters_of("am " + cldr.format(day, "spellout-ordinal-n") + months[month - 1] +
                                              cldr.format(year, hundreds ? "spellout-numbering-year" : "spellout-numbering"),
                                          true);
    if (ours == theirs) ++dates;
    else if (wrong.size() < 20) wrong.push_back(date + ": " + ours + " / " + theirs);
  }
  std::printf("CLDR 41 ordinals: %d of %d agree; dates: %d of %d agree\n", ordinals, kEach, dates, kEach);
  for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
  EXPECT_EQ(ordinals, kEach);
  EXPECT_EQ(dates, kEach);
}

}  // namespace
