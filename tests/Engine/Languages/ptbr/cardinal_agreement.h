// The Portuguese cardinals against the Portuguese spell-out rules of the
// Unicode CLDR 41 (Debian unicode-cldr-core, rbnf/pt.xml,
// spellout-cardinal-masculine and -feminine), for the numbers test and
// the agreement bench: numbers of every length from 1 to 12 digits in
// turn (uniform within a length, a fixed seed), each read by the
// program's digit reader in both genders and compared letter for letter,
// blanks aside.
//
// The gender of a word that waits for its noun (a one or two, a hundreds
// stem such as duzent, in the last group or in a group before mil) is
// given by the phrase-level gender pass, a later stage: the reader here
// gives every such word the gender asked for, as that pass does, and
// leaves every other word as the rules read it (a group before a
// million's word is masculine already).
#pragma once

#include <cstdint>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/rbnf.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace ptbr_cardinals {

constexpr const char* kCldrRules = "/usr/share/unicode/cldr/common/rbnf/pt.xml";

// CLDR's Portuguese rules, or null when the file is not installed.
inline const program_test::Rbnf* cldr_portuguese() { return program_test::rbnf_file(kCldrRules); }

// The letters of a text in UTF-8, as CLDR's readings are compared.
inline std::string letters_of(const std::string& text) { return program_test::reading_letters(text); }

// The hundreds stems the gender pass completes.
inline std::string with_hundreds_endings(const std::string& text, bool feminine) {
  static const std::regex bare("(duzent|trezent|quatrocent|quinhent|seiscent|setecent|oitocent|novecent)(?![oa]s)");
  return std::regex_replace(text, bare, feminine ? "$1as" : "$1os");
}

struct Figures {
  int numbers = 0;  // each number counts once per gender
  int agree = 0;
  int agree_by_gender[2] = {};  // masculine, feminine (each of numbers / 2)
  int agree_by_length[13] = {};
  int by_length[13] = {};
  std::vector<std::string> wrong;  // the first differences
};

// Reads numbers with the program's digit reader (the chart laid anew for
// each).
class Reader : public program_test::ProgramOf<program_test::Of<0x70000>> {
 public:
  void TestBody() override {}
  void open() { SetUp(); }
  void close() { TearDown(); }
  // The number read, its waiting words given the gender, in UTF-8.
  std::string read(const std::string& digits, bool feminine) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), digits.c_str());
    run_quietly("convert_lang_digits_to_words", ptr_cell(0, mark_after("inp", 0)),
                ptr_cell(1, mark_after("inp", static_cast<int>(digits.size()))));
    // A one or two that waits is a digit marked as a letter.
    const std::string raw = letters();
    const int letter = value("inp", "character_type", "letter");
    std::string out;
    for (std::size_t k = 0; k < raw.size(); ++k) {
      const char c = raw[k];
      if ((c == '1' || c == '2') && inp_field(static_cast<int>(k), "character_type") == letter)
        out += c == '1' ? (feminine ? "uma" : "um") : (feminine ? "duas" : "dois");
      else
        out += c;
    }
    return with_hundreds_endings(program_test::utf8_of_latin1(out), feminine);
  }
};

inline Figures measure(Reader& reader, const program_test::Rbnf& cldr, int count, uint64_t seed, int keep_wrong) {
  Figures f;
  std::mt19937_64 draw(seed);
  for (int k = 0; k < count; ++k) {
    const int digits = 1 + k % 12;
    const uint64_t n = program_test::cardinal_of_length(draw, k);
    for (const bool feminine : {false, true}) {
      const std::string ours = letters_of(reader.read(std::to_string(n), feminine));
      const std::string theirs =
          letters_of(cldr.format(n, feminine ? "spellout-cardinal-feminine" : "spellout-cardinal-masculine"));
      ++f.numbers;
      ++f.by_length[digits];
      if (ours == theirs) {
        ++f.agree;
        ++f.agree_by_gender[feminine ? 1 : 0];
        ++f.agree_by_length[digits];
      } else if (static_cast<int>(f.wrong.size()) < keep_wrong) {
        f.wrong.push_back(std::to_string(n) + (feminine ? " (f): " : " (m): ") + ours + " / " + theirs);
      }
    }
  }
  return f;
}

}  // namespace ptbr_cardinals
