// The British transitions between phones laid on the chart by hand: the
// release the phone before a transition gets, and the durations after a
// nasal and after a fricative. Each case is one word whose transition
// under test follows its phone k; no syllables are laid, so no syllable
// boundary lies inside the word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "tests/Engine/Languages/engb61/programs.h"
#include "tests/Engine/Languages/enus61/word_chart.h"

namespace {

class UkTransitions : public enus61_test::WordChartOf<engb61_test::UkEnglish> {
 protected:
  // The word's phones, and the transition after phone k (an empty span
  // is not needed: both ends of it are the phone's right edge).
  void lay_phones(const char* phones, int k) {
    fresh();
    lay({{"root", "word", phones}});
    const uint32_t edge = rvm::tok_right(tokens("phone").at(static_cast<std::size_t>(k)));
    set_ptr("phone_end_ptr", edge);
    set_ptr("trans_end_ptr", edge);
    set_ptr("phone_start_ptr", rvm::tok_left(tokens("phone").at(static_cast<std::size_t>(k))));
  }
  int16_t duration(const char* rule) {
    EXPECT_EQ(run(rule, short_cell(0, 0)), 0) << rule;
    return cell_value(0);
  }
  std::string release(int k) {
    const int32_t v = field(tokens("phone").at(static_cast<std::size_t>(k)), "phone", "transition");
    for (const char* name : {"asp", "tvoic"})
      if (v == value("phone", "transition", name)) return name;
    return "-";
  }
};

TEST_F(UkTransitions, AfterANasalAndAfterAFricative) {
  struct Case {
    const char* rule;
    const char* phones;
    int k;
    int ms;
  };
  constexpr const char* nas = "get_eng_nas_trans_dur";
  constexpr const char* fric = "get_eng_fric_trans_dur";
  const std::vector<Case> cases = {
      // m before U is British (30), before u 25 and any other vowel 25;
      // inside a syllable m before the open back vowels 50, before schwa 40.
      {nas, "m #", 0, 80},  {nas, "n #", 0, 50},  {nas, "G #", 0, 30},  {nas, "G t", 0, 30},  {nas, "m p", 0, 4},
      {nas, "m s", 0, 30},  {nas, "m f", 0, 4},   {nas, "m n", 0, 1},   {nas, "n l", 0, 1},   {nas, "n A", 0, 30},
      {nas, "m c", 0, 50},  {nas, "m U", 0, 30},  {nas, "m u", 0, 25},  {nas, "m x", 0, 40},  {nas, "m e", 0, 25},
      {nas, "m w", 0, 15},  {nas, "m l", 0, 30},  {nas, "G A", 0, 30},
      // The same fricative again, or another inside the syllable, 1 ms; s
      // and f before l inside the word 20.
      {fric, "S r", 0, 30}, {fric, "t S r", 1, 1}, {fric, "T r", 0, 30}, {fric, "s r", 0, 1},  {fric, "f n", 0, 25},
      {fric, "s t", 0, 1},  {fric, "s s", 0, 1},   {fric, "z D", 0, 1},  {fric, "v A", 0, 30}, {fric, "s l", 0, 20},
      {fric, "s e", 0, 60}, {fric, "s A", 0, 30},  {fric, "D x", 0, 55}, {fric, "D i", 0, 20}, {fric, "D A", 0, 30},
      {fric, "z A", 0, 40}, {fric, "f l", 0, 20},  {fric, "f #", 0, 40}, {fric, "S #", 0, 30},
  };
  for (const Case& c : cases) {
    lay_phones(c.phones, c.k);
    EXPECT_EQ(duration(c.rule), c.ms) << c.rule << ": " << c.phones;
  }
}

TEST_F(UkTransitions, AVoicelessStopBeforeAVowelIsAspiratedButAfterSOrV) {
  struct Case {
    const char* phones;
    int k;
    const char* release;
  };
  const std::vector<Case> cases = {
      {"t A", 0, "asp"},   {"A p A", 1, "asp"}, {"s t A", 1, "tvoic"}, {"v k A", 1, "tvoic"},
      {"b A", 0, "tvoic"}, {"A m", 0, "tvoic"}, {"t s", 0, "-"},       {"k #", 0, "asp"},
  };
  for (const Case& c : cases) {
    lay_phones(c.phones, c.k);
    run("eng_trans_features");
    EXPECT_EQ(release(c.k), c.release) << c.phones;
  }
}

}  // namespace
