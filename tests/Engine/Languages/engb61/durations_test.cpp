// British durations of phones laid on the chart by hand: the release the
// phone before a transition gets, the transitions after a nasal and after
// a fricative, and the durations of n and S. Each case is one word whose
// phone k is the one timed (or the one the transition follows); no
// syllables are laid, so no syllable boundary lies inside the word.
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
  constexpr const char* son = "get_eng_son_trans_dur";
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
      // After r, y, l and w (a vowel is a sonorant); a y before a vowel is
      // timed by the vowel first.
      {son, "r #", 0, 45},  {son, "r J", 0, 40},   {son, "r k", 0, 50},  {son, "r m", 0, 15},  {son, "r d", 0, 25},
      {son, "r i", 0, 65},  {son, "r o", 0, 30},   {son, "r l", 0, 45},  {son, "r A", 0, 45},  {son, "y u", 0, 50},
      {son, "y A", 0, 30},  {son, "y t", 0, 25},   {son, "l m", 0, 20},  {son, "l i", 0, 60},  {son, "a l y", 1, 50},
      {son, "l g", 0, 15},  {son, "l A", 0, 40},   {son, "w o", 0, 20},  {son, "w i", 0, 50},  {son, "w r", 0, 50},
      {son, "w l", 0, 50},  {son, "w A", 0, 50},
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

TEST_F(UkTransitions, TheDurationsOfNAndS) {
  struct Case {
    const char* rule;
    const char* phones;  // the first n or S is the one timed
    std::vector<int16_t> stress;
    int16_t word_stress;  // against the reference level
    int16_t syll_stress;
    double ms;
  };
  constexpr const char* n = "eng_ph_n_dur";
  constexpr const char* S = "eng_ph_S_dur";
  const std::vector<Case> cases = {
      {n, "n n", {0, 0}, 0, 1, 40},
      {n, "A n A", {0, 0, 0}, -1, 1, 45},     // a weak word
      {n, "A n A", {1, 0, 0}, -1, 1, 20},     // ... between a stressed and an unstressed vowel
      {n, "A n #", {1, 1, 0}, 0, 1, 100},     // stressed before a pause
      {n, "x n A", {0, 0, 0}, 0, 1, 90},      // after schwa
      {n, "x n", {0, 0}, 0, 1, 45},           // ... at the word's end
      {n, "A n A", {0, 0, 0}, 0, 1, 15},      // between vowels, after an unstressed one
      {n, "A n s A", {0, 0, 0, 0}, 0, 1, 45},
      {n, "A y n d", {0, 0, 0, 0}, 0, 1, 60},  // after a glide, before a voiced phone
      {n, "A w n t", {0, 0, 0, 0}, 0, 1, 40},  // ... before a voiceless obstruent
      {n, "i n d", {0, 0, 0}, 0, 1, 50},      // before d, after a tense vowel
      {n, "A n d", {0, 0, 0}, 0, 1, 75},      // ... after a lax one
      {n, "A n t", {0, 0, 0}, 0, 1, 40},
      {n, "A n f", {0, 0, 0}, 0, 1, 70},
      {n, "s n", {0, 0}, 0, 1, 50},
      {n, "A l n", {0, 0, 0}, 0, 1, 70},
      {S, "t S A", {0, 0, 0}, 0, 1, 80},      // an affricate
      {S, "t S y", {0, 0, 0}, 0, 1, 45},      // ... before an unstressed y
      {S, "t S y", {0, 0, 1}, 0, 1, 75},      // ... before a stressed one
      {S, "s t S y", {0, 0, 0, 1}, 0, 1, 45},  // ... after s t
      {S, "t S A", {0, 0, 0}, -1, 1, 30},     // ... in a weak word
      {S, "t S #", {0, 0, 0}, 0, 1, 130},
      {S, "t S p", {0, 0, 0}, 0, 1, 60},
      {S, "A S #", {0, 0, 0}, 0, 0, 150},     // before a pause, unstressed
      {S, "A S #", {0, 0, 0}, 0, 1, 180},
      {S, "A S A", {0, 0, 0}, -1, 1, 80},     // a weak word
      {S, "A S A", {0, 0, 0}, 0, 0, 100},     // an unstressed syllable
      {S, "A S t", {0, 0, 0}, 0, 1, 100},     // before an obstruent
      {S, "n S A", {0, 0, 0}, 0, 1, 100},
      {S, "k S A", {0, 0, 0}, 0, 1, 120},
      {S, "A S A", {0, 0, 0}, 0, 1, 150},
      {S, "f S A", {0, 0, 0}, 0, 1, 99},      // two thirds after a fricative
      {S, "f S #", {0, 0, 0}, 0, 1, 118.8},
  };
  for (const Case& c : cases) {
    const std::string timed = c.rule == n ? "n" : "S";
    int k = 0;
    for (std::size_t i = 0; std::string(c.phones).substr(i, 1) != timed; i += 2) ++k;
    lay_phones(c.phones, k);
    set_phone_stress(c.stress);
    set_global("word_stress", static_cast<int16_t>(global("stress_ref") + c.word_stress));
    set_global("syll_stress", c.syll_stress);
    EXPECT_EQ(run(c.rule), 0);
    EXPECT_EQ(rvm::get_int(in_, handle("cons_dur")), static_cast<int32_t>(c.ms * 10000 + 0.5)) << c.rule << ": " << c.phones;
  }
}

}  // namespace
