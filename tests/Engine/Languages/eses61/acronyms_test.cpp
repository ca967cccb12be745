// Acronyms: a string of letters a Castilian word could be is read as a
// word, any other is spelled; and a capitalised word is a proper name
// unless its place explains the capital.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/memory/pvv_frames.h"

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class Acronyms : public eses61_test::NumberChart {};

TEST_F(Acronyms, PronounceableStringsAreReadAndTheOthersSpelled) {
  const struct {
    const char* text;
    bool spelled;
  } cases[] = {
      {"ONU", false},     {"BBVA", true},    {"OTAN", false},   {"RENFE", false}, {"BR", true},
      // Consonants only, of any length, and vowels only are spelled.
      {"DGT", true},      {"RTVE", true},   {"UE", true},      {"BCDFGHJ", true},
      // Seven letters or more are read as a word, whatever their onset.
      {"STRAUSS", false}, {"GRANADA", false},
      // The sets overrule the tests.
      {"PSOE", false},    {"IES", true},
      // A forecast's index and a time zone, which read as uf and cet.
      {"UV", true},       {"CET", true},
      // An airline's code before a flight's number (they read as ib, af).
      {"IB", true},       {"AF", true},
      // A law's initials, seven letters that no word could be.
      {"LOPDGDD", true},
      // A switch's OFF, said as its English word (it was spelled o efe efe).
      {"OFF", false},
      // A Mexican form's CURP, said as a word (it was spelled ce u erre pe).
      {"CURP", false},
      // A legal onset of two (tr, ch), an illegal one (ps), and x alone.
      {"TRA", false},     {"CHE", false},    {"PSE", true},     {"XA", true},     {"MA", false},
      // Two consonants at the end, and a consonant no word ends in.
      {"SANT", true},     {"LAQ", true},     {"CAS", false},    {"ww", true},     {"awwa", true},
  };
  for (const auto& c : cases) {
    lay(c.text, false);
    const int n = static_cast<int>(std::string(c.text).size());
    EXPECT_EQ(run("span_acrotest", ptr_cell(0, after(0)), ptr_cell(1, after(n))), c.spelled ? 0 : pvv::kRuleFailed)
        << c.text;
  }
  // Another language is not tested here: the hook lets it pass.
  lay("ONU", false);
  set_global("cur_lang", 1);
  EXPECT_EQ(run("acrotest", ptr_cell(0, after(0)), ptr_cell(1, after(3))), 0);
  set_global("cur_lang", 2);
  EXPECT_EQ(run("acrotest", ptr_cell(0, after(0)), ptr_cell(1, after(3))), pvv::kRuleFailed);
}

TEST_F(Acronyms, ACapitalThatThePlaceExplainsMakesNoProperName) {
  const struct {
    const char* text;
    int at;  // letters before the word
    bool proper;
  } cases[] = {
      {"vive en Madrid", 8, true},
      {"Madrid", 0, true},
      {"fin. Madrid", 5, false},
      {"\xbfMadrid", 1, false},
      {"vive en MADRID", 8, false},
      {"vive en madrid", 8, false},
  };
  for (const auto& c : cases) {
    lay(c.text, false);
    set_ptr("word_start_mark", 0);
    EXPECT_EQ(run("is_proper_name", ptr_cell(0, after(c.at))), c.proper ? 0 : pvv::kRuleFailed) << c.text;
  }
  // The first word of the sentence is capitalised by its place.
  lay("Madrid", false);
  set_ptr("word_start_mark", after(0));
  EXPECT_EQ(run("is_proper_name", ptr_cell(0, after(0))), pvv::kRuleFailed);
}

// A word between two proper names (Juan y Pedro): the shared test the
// abbreviations ask before they expand a letter there.
TEST_F(Acronyms, AWordBetweenTwoProperNames) {
  const struct {
    const char* text;
    int from, to;  // the word's letters
    bool between;
  } cases[] = {
      {"vi a Juan y Pedro", 10, 11, true},
      {"vi a Juan y pan", 10, 11, false},
      {"vi a juan y Pedro", 10, 11, false},
  };
  for (const auto& c : cases) {
    lay_words(c.text);
    set_ptr("word_start_mark", 0);
    EXPECT_EQ(run("between_proper_names", ptr_cell(0, after(c.from)), ptr_cell(1, after(c.to))),
              c.between ? 0 : pvv::kRuleFailed)
        << c.text;
  }
}

}  // namespace
