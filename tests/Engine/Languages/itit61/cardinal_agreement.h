// The Italian cardinals against the Italian spell-out rules of the Unicode
// CLDR 41 (Debian unicode-cldr-core, rbnf/it.xml, spellout-numbering),
// for the numbers test and the agreement bench: numbers of every length
// from 1 to 12 digits in turn (uniform within a length, a fixed seed),
// each read by the program's digit reader and compared letter for letter,
// blanks and CLDR's soft hyphens aside. Besides the strict figure it
// counts the numbers that agree but for the readings in which the
// program's rules and CLDR part ways on purpose (README, numbers):
// ventunomila and ventuno milioni where CLDR writes ventunmila and
// ventun milioni; cento kept whole before otto and ottanta (centoottanta,
// CLDR centottanta); tre before mila without its accent after a hundreds word too
// (ottocentoquarantatremila, CLDR ottocentoquarantatrémila, although it
// writes ventitremila); a lone 1 in its short form (un, CLDR uno).
#pragma once

#include <cstdint>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/rbnf.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace itit61_cardinals {

constexpr const char* kCldrRules = "/usr/share/unicode/cldr/common/rbnf/it.xml";

// CLDR's Italian rules, or null when the file is not installed.
inline const program_test::Rbnf* cldr_italian() { return program_test::rbnf_file(kCldrRules); }

// The letters of a text in UTF-8, as CLDR's readings are compared.
inline std::string letters_of(const std::string& text) { return program_test::reading_letters(text); }

// CLDR's reading in the program's forms where they part ways on purpose.
inline std::string in_program_forms(uint64_t n, std::string cldr) {
  if (n == 1) return "un";
  static const std::regex tens_one("(vent|trent|quarant|cinquant|sessant|settant|ottant|novant)un(mila|milion|miliard)");
  cldr = std::regex_replace(cldr, tens_one, "$1uno$2");
  static const std::regex cento_otto("centott");
  cldr = std::regex_replace(cldr, cento_otto, "centoott");
  // CLDR's thousands drop tre's accent only when the thousands part is
  // under a hundred (ventitremila, but ottocentoquarantatrémila); the
  // rules drop it wherever the number goes on.
  static const std::regex tre_mila("tr\xc3\xa9mila");
  cldr = std::regex_replace(cldr, tre_mila, "tremila");
  return cldr;
}

struct Figures {
  int numbers = 0;
  int agree = 0;          // letter for letter
  int agree_but_forms = 0;  // but for the forms the rules choose
  int ten_digits_named = 0;  // ten digits, the first read by its name (not one)
  int agree_by_length[13] = {};
  int by_length[13] = {};
  std::vector<std::string> wrong;  // the first differences, but for the forms
};

// Reads numbers with the program's digit reader (the chart laid anew
// for each).
class Reader : public program_test::ProgramOf<program_test::Of<0x50000>> {
 public:
  void TestBody() override {}
  void open() { SetUp(); }
  void close() { TearDown(); }
  std::string read(const std::string& digits) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), digits.c_str());
    run_quietly("convert_digits_to_words", ptr_cell(0, mark_after("inp", 0)),
                ptr_cell(1, mark_after("inp", static_cast<int>(digits.size()))));
    return program_test::utf8_of_latin1(letters());
  }
};

inline Figures measure(Reader& reader, const program_test::Rbnf& cldr, int count, uint64_t seed, int keep_wrong) {
  Figures f;
  std::mt19937_64 draw(seed);
  for (int k = 0; k < count; ++k) {
    const int digits = 1 + k % 12;
    const uint64_t n = program_test::cardinal_of_length(draw, k);
    const std::string ours = letters_of(reader.read(std::to_string(n)));
    const std::string theirs = letters_of(cldr.format(n, "spellout-numbering"));
    ++f.numbers;
    if (digits == 10 && n / 1000000000 != 1) ++f.ten_digits_named;
    ++f.by_length[digits];
    if (ours == theirs) {
      ++f.agree;
      ++f.agree_by_length[digits];
    }
    if (ours == in_program_forms(n, theirs)) ++f.agree_but_forms;
    else if (static_cast<int>(f.wrong.size()) < keep_wrong)
      f.wrong.push_back(std::to_string(n) + ": " + ours + " / " + theirs);
  }
  return f;
}

}  // namespace itit61_cardinals
