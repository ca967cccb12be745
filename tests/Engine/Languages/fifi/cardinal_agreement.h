// The Finnish number words against the Finnish spell-out rules of the
// Unicode CLDR 41 (Debian unicode-cldr-core, rbnf/fi.xml), for the
// numbers test and the agreement bench: cardinals of every length from 1
// to 12 digits in the nominative, numbers up to 9,999 in every case, and
// ordinals (in the nominative, and up to 9,999 in every case), each read by the program's number driver with the case (and
// for an ordinal the ordinal kind) given as the case rules give it, and
// compared letter for letter, blanks and the joints between a number's
// parts aside.
//
// The cases' plurals are drawn too: the case rules give every number
// word the singular (a number read so agrees with its noun in case only),
// so each plural reading is counted against CLDR's plural and told apart.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/rbnf.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace fifi_numbers {

constexpr const char* kCldrRules = "/usr/share/unicode/cldr/common/rbnf/fi.xml";

// CLDR's Finnish rules, or null when the file is not installed.
inline const program_test::Rbnf* cldr_finnish() { return program_test::rbnf_file(kCldrRules); }

// The cases as the program numbers them, with CLDR's names of their rule
// sets (the nominative has none).
struct Case {
  const char* constant;  // the program's global
  const char* cldr;      // the part of CLDR's rule set name, "" for the nominative
};
inline const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"nominative_case", ""},        {"genitive_case", "-genitive"}, {"partitive_case", "-partitive"},
      {"inessive_case", "-inessive"}, {"elative_case", "-elative"},   {"illative_case", "-illative"},
      {"adessive_case", "-adessive"}, {"ablative_case", "-ablative"}, {"allative_case", "-allative"},
      {"essive_case", "-essive"},     {"translative_case", "-translative"}};
  return all;
}

struct Tally {
  int count = 0;
  int agree = 0;
  std::vector<std::string> wrong;  // the first differences
  void add(bool same, const std::string& what, int keep) {
    ++count;
    if (same) ++agree;
    else if (static_cast<int>(wrong.size()) < keep) wrong.push_back(what);
  }
  double percent() const { return count == 0 ? 0.0 : 100.0 * agree / count; }
};

struct Figures {
  Tally cardinals;       // nominative, 1 to 12 digits
  Tally singular_cases;  // numbers up to 9,999 in a case, singular
  Tally plural_cases;    // the same drawn in the plural
  Tally ordinals;        // nominative ordinals, 1 to 12 digits
  Tally ordinal_cases;   // ordinals up to 9,999 in a case, singular
  int cardinal_by_length[13] = {}, cardinal_agree_by_length[13] = {};
};

// Reads numbers with the program's number driver (the chart laid anew for
// each).
class Reader : public program_test::ProgramOf<program_test::Of<0x90000>> {
 public:
  void TestBody() override {}
  void open() { SetUp(); }
  void close() { TearDown(); }
  // The number read in the case, as a cardinal or an ordinal, in UTF-8.
  std::string read(const std::string& digits, const char* case_constant = "nominative_case", bool ordinal = false) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), digits.c_str());
    const uint32_t s = ptr_cell(0, mark_after("inp", 0));
    const uint32_t e = ptr_cell(1, mark_after("inp", static_cast<int>(digits.size())));
    run_quietly("count_digits", s, e);
    set_global("number_type", ordinal ? global("ordinal_number_type") : int16_t{0});
    set_global("number_case", global(case_constant));
    run_quietly("set_num_root_grade", short_cell(2, global(case_constant)), short_cell(3, 0), short_cell(4, 0));
    set_global("number_root_grade", cell_value(3));
    set_global("number_ending_grade", cell_value(4));
    run_quietly("convert_numbers", s, e);
    return program_test::utf8_of_latin1(letters());
  }
};

inline std::string letters_of(const std::string& text) { return program_test::reading_letters(text); }

inline Figures measure(Reader& reader, const program_test::Rbnf& cldr, int cardinals, int pairs, int ordinals,
                       uint64_t seed, int keep_wrong, int ordinal_pairs = 0) {
  Figures f;
  std::mt19937_64 draw(seed);
  for (int k = 0; k < cardinals; ++k) {
    const int digits = 1 + k % 12;
    const uint64_t n = program_test::cardinal_of_length(draw, k);
    const std::string ours = letters_of(reader.read(std::to_string(n), "nominative_case", false));
    const std::string theirs = letters_of(cldr.format(n, "spellout-cardinal"));
    ++f.cardinal_by_length[digits];
    if (ours == theirs) ++f.cardinal_agree_by_length[digits];
    f.cardinals.add(ours == theirs, std::to_string(n) + ": " + ours + " / " + theirs, keep_wrong);
  }
  for (int k = 0; k < pairs; ++k) {
    const uint64_t n = 1 + draw() % 9999;
    const Case& c = cases()[draw() % cases().size()];
    const bool plural = k % 2 == 1;
    const std::string set = std::string("spellout-cardinal") + c.cldr + (plural ? "-plural" : "");
    const std::string ours = letters_of(reader.read(std::to_string(n), c.constant, false));
    const std::string theirs = letters_of(cldr.format(n, set));
    (plural ? f.plural_cases : f.singular_cases)
        .add(ours == theirs, std::to_string(n) + " " + set + ": " + ours + " / " + theirs, keep_wrong);
  }
  for (int k = 0; k < ordinals; ++k) {
    const uint64_t n = program_test::cardinal_of_length(draw, k);
    const std::string ours = letters_of(reader.read(std::to_string(n), "nominative_case", true));
    const std::string theirs = letters_of(cldr.format(n, "spellout-ordinal"));
    f.ordinals.add(ours == theirs, std::to_string(n) + " ordinal: " + ours + " / " + theirs, keep_wrong);
  }
  for (int k = 0; k < ordinal_pairs; ++k) {
    const uint64_t n = 1 + draw() % 9999;
    const Case& c = cases()[draw() % cases().size()];
    const std::string set = std::string("spellout-ordinal") + c.cldr;
    const std::string ours = letters_of(reader.read(std::to_string(n), c.constant, true));
    const std::string theirs = letters_of(cldr.format(n, set));
    f.ordinal_cases.add(ours == theirs, std::to_string(n) + " " + set + ": " + ours + " / " + theirs, keep_wrong);
  }
  return f;
}

}  // namespace fifi_numbers
