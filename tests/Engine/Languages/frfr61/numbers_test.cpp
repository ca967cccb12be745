// The French number readers on the input: the words a digit token
// becomes (cardinals, the mended readings of 71 and of the digits a
// group passes over, ordinals, Roman numerals with an ordinal ending,
// decimals, fractions, the gender before a noun, a hyphen between two
// numbers), and their agreement with the French spell-out rules of the
// Unicode CLDR.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/rbnf.h"
#include "tests/Engine/Languages/common/unbuilt_rules.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace numbers_test {
namespace {

using French = program_test::Of<0x30000>;

// The program reads Windows-1252; the tests' texts are UTF-8 of Latin-1
// letters (and the half sign).
using program_test::utf8_of_latin1;
using program_test::windows_1252;
// The words of a text: its runs of other characters than blanks, one
// blank between them.
std::string words_of(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string w; in >> w;) out += (out.empty() ? "" : " ") + w;
  return out;
}
// An ASCII text in small letters.
std::string lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}
// The letters of a text, hyphens and blanks folded away.
std::string folded(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' && c != '-') out += c;
  return out;
}

// The rules of the other French stages a reading goes through (the
// character names read the units digits, the word end decides an
// ordinal ending, the space parts the words) that are not built yet.
std::string unbuilt(std::initializer_list<const char*> rules) {
  return program_test::unbuilt(frfr61::program_rules(), frfr61::rule_index, rules);
}
// A test of readings that need those rules waits for them: it is skipped,
// naming them, while any is a todo row.
#define NUMBERS_TEST_NEEDS(...)                                                    \
  do {                                                                             \
    const std::string missing = unbuilt({__VA_ARGS__});                            \
    if (!missing.empty()) GTEST_SKIP() << "not built yet: " << missing;           \
  } while (0)
#define NUMBERS_TEST_NEEDS_READERS() \
  NUMBERS_TEST_NEEDS("fren_char_name", "single_chars", "end_of_word", "insert_space", "separate_tokens")

class FrenchNumbers : public program_test::ProgramOf<French> {
 protected:
  // The text read from its start as a digit token of `digits` characters
  // (the whole text when 0): the words on the input afterwards, in UTF-8.
  std::string read(const std::string& text, int digits = 0) {
    TearDown();
    SetUp();
    const std::string in = windows_1252(text);
    insert_text(ptr("chart_start"), ptr("input_end"), in.c_str());
    if (digits == 0) digits = static_cast<int>(in.size());
    testing::internal::CaptureStderr();
    rc_ = run("convert_digits_to_words", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", digits)));
    said_ = testing::internal::GetCapturedStderr();
    return words_of(utf8_of_latin1(letters()));
  }
  int32_t rc_ = 0;
  std::string said_;
};

TEST_F(FrenchNumbers, CardinalsAreReadGroupByGroup) {
  NUMBERS_TEST_NEEDS_READERS();
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"7", "sept"},
      {"16", "seize"},
      {"17", "dix-sept"},
      {"19", "dix-neuf"},
      {"20", "vingt"},
      {"21", "vingt et un"},
      {"22", "vingt-deux"},
      {"61", "soixante et un"},
      {"70", "soixante-dix"},
      {"71", "soixante et onze"},
      {"77", "soixante-dix-sept"},
      {"80", "quatre-vingts"},
      {"81", "quatre-vingt-un"},
      {"91", "quatre-vingt-onze"},
      {"99", "quatre-vingt-dix-neuf"},
      {"100", "cent"},
      {"105", "cent cinq"},
      {"171", "cent soixante et onze"},
      {"200", "deux cents"},
      {"201", "deux cent un"},
      {"1000", "mille"},
      {"1071", "mille soixante et onze"},
      {"2000", "deux mille"},
      {"80000", "quatre-vingt mille"},
      {"200000", "deux cent mille"},
      {"1000001", "un million un"},
      {"2000000", "deux millions"},
      {"21000000", "vingt et un millions"},
      {"1000000000", "un milliard"},
      {"2000000000", "deux milliards"},
      {"21000000000", "vingt et un milliards"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.text), c.words) << c.text << "\n" << said_;
    EXPECT_EQ(rc_, 0) << c.text;
  }
}

// The readings that need no other stage's rule (no character name, no
// space): seventy-one with et, ninety-one without, and no digit a group
// passes over left on the input to be named later.
TEST_F(FrenchNumbers, SeventyOneTakesEtAndNoDigitIsLeftBehind) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"71", "soixante et onze"},          {"171", "cent soixante et onze"}, {"1071", "mille soixante et onze"},
      {"91", "quatre-vingt-onze"},         {"70", "soixante-dix"},           {"100", "cent"},
      {"1000", "mille"},                   {"1 000", "mille"},               {"1000000000", "un milliard"},
      {"1 000 000 000", "un milliard"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.words) << c.text << "\n" << said_;
}

// Thousands written in groups: with a blank (U+202F reaches the program
// as one) or with the no-break space French typography sets them apart
// with, the number is one. The no-break space had ended the token, and
// 25 000 so written was read "vingt-cinq zéro zéro zéro".
TEST_F(FrenchNumbers, ThousandsGroupedWithBlanksAreOneNumber) {
  NUMBERS_TEST_NEEDS_READERS();
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"2 000 000", "deux millions"},
      {"1 000 001", "un million un"},
      {"25 000", "vingt-cinq mille"},
      {"1 000 000 000", "un milliard"},
      {"1\xc2\xa0" "000", "mille"},
      {"25\xc2\xa0" "000", "vingt-cinq mille"},
      {"1\xc2\xa0" "234\xc2\xa0" "567", "un million deux cent trente-quatre mille cinq cent soixante-sept"},
      {"2 000\xc2\xa0" "000", "deux millions"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.words) << c.text << "\n" << said_;
  // A group of another size after a no-break space is a number of its
  // own: only the first is read here.
  EXPECT_EQ(read("12\xc2\xa0" "34", 2), "douze\xc2\xa0" "34");
}

TEST_F(FrenchNumbers, LeadingZerosAreSpelledAndLongNumbersToo) {
  NUMBERS_TEST_NEEDS_READERS();
  EXPECT_EQ(read("007"), "zéro zéro sept");
  EXPECT_EQ(read("0"), "zéro");
  // Thirteen digits and more, digit by digit.
  EXPECT_EQ(read("1234567890123").find("milliard"), std::string::npos);
}

TEST_F(FrenchNumbers, OrdinalEndingsAreWrittenOut) {
  NUMBERS_TEST_NEEDS_READERS();
  const struct {
    const char* text;
    int digits;
    const char* words;
  } cases[] = {
      {"1er", 1, "premier"},
      {"1re", 1, "première"},
      {"1ère", 1, "première"},
      {"1e", 1, "premier"},
      {"1ème", 1, "premier"},
      {"1e fois", 1, "première fois"},
      {"2e", 1, "deuxième"},
      {"2ème", 1, "deuxième"},
      {"5e", 1, "cinquième"},
      {"9e", 1, "neuvième"},
      {"11e", 2, "onzième"},
      {"19e", 2, "dix-neuvième"},
      {"21e", 2, "vingt et unième"},
      {"25e", 2, "vingt-cinquième"},
      {"80e", 2, "quatre-vingtième"},
      {"100e", 3, "centième"},
      {"200e", 3, "deux centième"},
      {"1000e", 4, "millième"},
      // The plural s stays after the written ending.
      {"1ers", 1, "premiers"},
      {"1res", 1, "premières"},
      {"2es", 1, "deuxièmes"},
      {"3èmes", 1, "troisièmes"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text, c.digits), c.words) << c.text << "\n" << said_;
  // Letters that are no ordinal ending, or an ending the word goes on
  // after, are left to the other readers.
  EXPECT_EQ(read("2ex", 1), "deux ex");
  EXPECT_EQ(read("2esx", 1), "deux esx");
}

TEST_F(FrenchNumbers, DecimalsAfterTheComma) {
  NUMBERS_TEST_NEEDS_READERS();
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"3,14", "trois virgule quatorze"},
      {"3,5", "trois virgule cinq"},
      {"3,05", "trois virgule zéro cinq"},
      {"2,125", "deux virgule cent vingt-cinq"},
      {"2,1234", "deux virgule un deux trois quatre"},
      // The point is a decimal separator too, said by its name.
      {"3.14", "trois point quatorze"},
      {"1.5", "un point cinq"},
      {"0.05", "zéro point zéro cinq"},
      // Before a measure's unit, written apart or against it, the point
      // is said as the comma; before a clock's h it stays.
      {"105.1 MHz", "cent cinq virgule un MHz"},
      {"2.5kg", "deux virgule cinq kg"},
      {"12.30 h", "douze point trente h"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.words) << c.text << "\n" << said_;
}

TEST_F(FrenchNumbers, FractionsAfterAWholeNumber) {
  NUMBERS_TEST_NEEDS_READERS();
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"2\xc2\xbd", "deux et demi"},
      // The sign after the number's blank (quatre un demi was read).
      {"4 \xc2\xbd", "quatre et demi"},
      {"2 1/2", "deux et demi"},
      // More than one part is a plural (trois quart was read).
      {"2 3/4", "deux et trois quarts"},
      {"2 2/3", "deux et deux tiers"},
      {"2 1/4", "deux et un quart"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text, 1), c.words) << c.text << "\n" << said_;
  // A denominator of one or nothing after the bar: no fraction.
  EXPECT_EQ(read("2 3/1", 1).find("et"), std::string::npos);
}

TEST_F(FrenchNumbers, RomanNumeralsWithAnOrdinalEnding) {
  NUMBERS_TEST_NEEDS_READERS();
  const struct {
    const char* text;
    const char* words;  // "" when the token is no numeral with an ending
  } cases[] = {
      {"XIXe", "dix-neuvième"},
      {"XXIe", "vingt et unième"},
      {"Ier", "premier"},
      {"IIIe", "troisième"},
      {"MCMXCIXe", "mille neuf cent quatre-vingt-dix-neuvième"},
      {"XIX", ""},
      {"IIIIe", ""},
      {"xixe", ""},
      {"Xe", "dixième"},
      {"XIXes", "dix-neuvièmes"},
      {"XIXesx", ""},
      {"Vers", ""},
      {"Le", ""},
      {"Ce", ""},
      {"De", ""},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    const std::string in = windows_1252(c.text);
    insert_text(ptr("chart_start"), ptr("input_end"), in.c_str());
    const int n = static_cast<int>(in.size());
    testing::internal::CaptureStderr();
    // The letter token reads a numeral once its letters are lowered, their
    // case marks kept.
    run("convert_to_lowercase", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", n)));
    const int32_t rc =
        run("convert_fren_roman_num", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", n)));
    said_ = testing::internal::GetCapturedStderr();
    if (*c.words == 0) {
      EXPECT_NE(rc, 0) << c.text;
      EXPECT_EQ(words_of(utf8_of_latin1(letters())), lowered(c.text)) << c.text;
    } else {
      EXPECT_EQ(rc, 0) << c.text << "\n" << said_;
      EXPECT_EQ(words_of(utf8_of_latin1(letters())), c.words) << c.text << "\n" << said_;
    }
  }
}

// Five characters after a digit before a noun of the feminine set, in
// the singular or the plural, or its abbreviation; the hours of a clock
// time are feminine.
TEST_F(FrenchNumbers, ANumberIsFeminineBeforeTheNounsOfItsSet) {
  NUMBERS_TEST_NEEDS("end_of_word");
  const struct {
    const char* text;
    int16_t gender;
  } cases[] = {{"1 heure", 2},   {"21 heures", 2}, {"1 page", 2}, {"1 livre.", 0}, {"1 an", 0}, {"1", 0},
               // The abbreviations of the set's nouns (un minutes was read).
               {"1 min.", 2},   {"21 sec.", 2},   {"1 mn", 2},   {"1 m.", 0},
               // Everyday feminine nouns (un maison was read); a street's
               // number stays masculine.
               {"1 maison", 2}, {"21 voitures", 2}, {"1 rue", 0}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), windows_1252(c.text).c_str());
    const int digits = c.text[1] == '1' ? 2 : 1;
    EXPECT_EQ(run("assign_fren_gender_to_number", ptr_cell(0, mark_after("inp", digits))), 0);
    EXPECT_EQ(global("number_gender"), c.gender) << c.text;
  }
}

TEST_F(FrenchNumbers, TheHyphenBetweenTwoNumbers) {
  NUMBERS_TEST_NEEDS("find_previous_word", "find_next_word");
  // The reading the word before or after gives the hyphen.
  const struct {
    const char* text;
    int before;  // characters before the first number
    int16_t reading;
  } cases[] = {{"en 1914-18", 3, 1}, {"guerre 1914-18", 7, 1}, {"10-12 ans", 0, 2}, {"la 1914-18", 3, 0},
               // A range after entre, whatever the numbers; only that word.
               {"entre 5-10", 6, 1}, {"entre 1990-2000", 6, 1}, {"entrer 5-10", 7, 0},
               // An amount's millions make a range too (it was dix tiret vingt).
               {"10-20 millions", 0, 2}, {"10-20 M", 0, 2}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), c.text);
    const std::string t = c.text;
    // The words around the numbers are word tokens, as the letter readers
    // leave them.
    if (c.before > 0) insert_word(mark_after("inp", 0), mark_after("inp", c.before - 1));
    const std::size_t last_blank = t.rfind(' ');
    if (last_blank != std::string::npos && last_blank > t.find('-'))
      insert_word(mark_after("inp", static_cast<int>(last_blank) + 1), mark_after("inp", static_cast<int>(t.size())));
    const int hyphen = static_cast<int>(t.find('-')), second_end = static_cast<int>(t.find_first_not_of("0123456789", hyphen + 1));
    set_global("digit_count", static_cast<int16_t>(hyphen - c.before));
    set_global("hyphen_reading", 0);
    EXPECT_EQ(run("fren_hyphen_between_nums", ptr_cell(0, mark_after("inp", c.before)),
                  ptr_cell(1, mark_after("inp", hyphen)), ptr_cell(2, mark_after("inp", hyphen + 1)),
                  ptr_cell(3, mark_after("inp", second_end == -1 ? static_cast<int>(t.size()) : second_end))),
              0);
    EXPECT_EQ(global("hyphen_reading"), c.reading) << c.text;
  }
}

// ---------------------------------------------------------------------------
// The figures: the readers against CLDR 41's French spell-out.

constexpr const char* kCldrRules = "/usr/share/unicode/cldr/common/rbnf/fr.xml";

class CldrFrench : public FrenchNumbers {
 protected:
  void SetUp() override {
    FrenchNumbers::SetUp();
    if (cldr_ == nullptr) {
      std::ifstream file(kCldrRules);
      if (!file) return;
      std::stringstream xml;
      xml << file.rdbuf();
      cldr_ = new program_test::Rbnf(xml.str());
    }
  }
  static const program_test::Rbnf* cldr_;
};
const program_test::Rbnf* CldrFrench::cldr_ = nullptr;

TEST_F(CldrFrench, CardinalsAgreeWithCldrOnEveryLengthUpToTwelveDigits) {
  NUMBERS_TEST_NEEDS_READERS();
  if (cldr_ == nullptr) GTEST_SKIP() << kCldrRules << " is not installed";
  ASSERT_EQ(cldr_->format(71, "spellout-cardinal-masculine"), "soixante-et-onze");
  std::mt19937_64 draw(20261230);
  constexpr int kNumbers = 2000;
  int agree = 0;
  std::vector<std::string> wrong;
  for (int k = 0; k < kNumbers; ++k) {
    // Every length from 1 to 12 digits in turn.
    const int digits = 1 + k % 12;
    uint64_t low = 1;
    for (int d = 1; d < digits; ++d) low *= 10;
    const uint64_t n = digits == 1 ? 1 + draw() % 9 : low + draw() % (9 * low);
    const std::string ours = folded(read(std::to_string(n)));
    const std::string theirs = folded(cldr_->format(n, "spellout-cardinal-masculine"));
    if (ours == theirs) ++agree;
    else if (wrong.size() < 12) wrong.push_back(std::to_string(n) + ": " + ours + " / " + theirs);
  }
  std::printf("CLDR 41 French cardinals: %d of %d agree (%.2f%%)\n", agree, kNumbers, 100.0 * agree / kNumbers);
  for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
  EXPECT_EQ(agree, kNumbers);
}

// The ordinals that agree with CLDR letter for letter (of 600).
constexpr int kOrdinalsAgreeingWithCldr = 582;

TEST_F(CldrFrench, OrdinalsAgreeWithCldr) {
  NUMBERS_TEST_NEEDS_READERS();
  if (cldr_ == nullptr) GTEST_SKIP() << kCldrRules << " is not installed";
  std::mt19937_64 draw(1230);
  std::vector<uint64_t> numbers;
  for (uint64_t n = 1; n <= 100; ++n) numbers.push_back(n);
  for (int k = 0; k < 500; ++k) numbers.push_back(101 + draw() % 999899);
  int agree = 0, agree_but_et = 0;
  std::vector<std::string> wrong;
  for (const uint64_t n : numbers) {
    const std::string digits = std::to_string(n);
    const std::string ours = folded(read(digits + (n == 1 ? "er" : "e"), static_cast<int>(digits.size())));
    const std::string theirs = folded(cldr_->format(n, "spellout-ordinal-masculine"));
    // CLDR's ordinals put et before unième and onzième after quatre-vingt
    // and after cent (quatre-vingt-et-unième, cent-et-onzième), where its
    // cardinals and the readers, as the French rules do, have none
    // (quatre-vingt-unième, cent onzième): the one difference the README
    // explains.
    std::string without_et = theirs;
    for (const char* after : {"quatrevingt", "cent"})
      for (const char* unit : {"un", "onz"}) {
        const std::string slip = std::string(after) + "et" + unit, word = std::string(after) + unit;
        for (std::size_t at = without_et.find(slip); at != std::string::npos; at = without_et.find(slip, at))
          without_et.replace(at, slip.size(), word);
      }
    if (ours == theirs) ++agree;
    if (ours == without_et) ++agree_but_et;
    else if (wrong.size() < 12) wrong.push_back(digits + ": " + ours + " / " + theirs);
  }
  std::printf("CLDR 41 French ordinals: %d of %zu agree (%.2f%%), %d but for et after quatre-vingt and cent\n", agree,
              numbers.size(), 100.0 * agree / static_cast<double>(numbers.size()), agree_but_et);
  for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
  EXPECT_EQ(agree_but_et, static_cast<int>(numbers.size()));
  // The figure as it stands: the ordinals whose et CLDR writes differ.
  EXPECT_GE(agree, kOrdinalsAgreeingWithCldr);
}

}  // namespace
}  // namespace numbers_test
