// Postnuclear accents: the level the first syllable after the nucleus sets
// for the tail, and the compressed rises of later stressed words, on
// phrases of one-syllable words "b a" (word k's b from 200 k ms).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/intonation_phrase.h"

namespace {

using namespace speech_test;
using Points = std::vector<std::pair<int, int>>;
using Postnuclear = Accents;

std::vector<Word> words(int n) { return std::vector<Word>(static_cast<std::size_t>(n), Word{{{{"b", "a"}, 1}}, 2}); }

TEST_F(Postnuclear, APhraseWithoutNucleusTakesRisesFromItsTailLevel) {
  struct Case {
    const char* what;
    int n;         // words
    std::size_t k;  // the accented word
    Points targets;
    int16_t span;
  };
  const Case cases[] = {
      {"six words: a narrower span, twice over", 6, 2, {{410, 35}, {540, 65}}, 20},
      {"six words, the last", 6, 5, {{1010, 35}, {1140, 45}}, 20},
      {"five words: compressed", 5, 2, {{410, 31}, {540, 50}}, 25},
      {"five words, the last", 5, 4, {{810, 31}, {940, 37}}, 25},
  };
  for (const Case& c : cases) {
    fresh();
    window();
    tsti::points.clear();
    lay(words(c.n));
    at(c.k);
    set("nuc_tone_class", get("tone_none"));
    set("nuc_syll_pos", get("pos_after"));
    set("phr_nwords", static_cast<int16_t>(c.n));
    set("postnuc_level", 25);
    set("postnuc_span", 25);
    EXPECT_EQ(run("postnucl_f0"), 0) << c.what;
    EXPECT_EQ(targets(), c.targets) << c.what;
    EXPECT_EQ(get("postnuc_span"), c.span) << c.what;
  }
}

TEST_F(Postnuclear, NoAccentWhereTheWordFollowsTheNucleusOrIsDestressed) {
  lay(words(3));
  at(1);
  set("nuc_tone_class", get("tone_H"));
  set("nuc_syll_pos", get("pos_after"));
  // The nuclear syllable ended where this word starts.
  set_ptr("nuc_syll_end_ptr", ptr("word_start_ptr"));
  EXPECT_EQ(run("postnucl_f0"), 0);
  EXPECT_TRUE(tsti::points.empty());
  set_ptr("nuc_syll_end_ptr", 0);
  set("word_stress_level", 0);
  EXPECT_EQ(run("postnucl_f0"), 0);
  EXPECT_TRUE(tsti::points.empty());
  // Before the nucleus of a phrase that has one: not a postnuclear rule's.
  set("word_stress_level", 2);
  set("nuc_syll_pos", get("pos_before"));
  EXPECT_NE(run("postnucl_f0"), 0);
}

TEST_F(Postnuclear, TheFirstSyllableAfterTheNucleusSetsTheTail) {
  struct Case {
    const char* what;
    const char* phr;
    int16_t phrase_class, bk;
    std::size_t nucleus;
    Points targets;
    int16_t level;
  };
  const Case cases[] = {
      {"a high phrase tone: early, at 70", "tone_H", 13, 1, 0, {{307, 70}}, 70},
      {"a low phrase tone, break 1", "tone_L", 13, 1, 0, {{350, 25}}, 25},
      {"an exclamation whose nucleus is not last: two words on", "tone_L", 16, 1, 0, {{340, 45}}, 45},
      {"a continuation with its nucleus on the last word: the level only", "tone_L", 25, 1, 2, {}, 25},
  };
  for (const Case& c : cases) {
    fresh();
    window();
    tsti::points.clear();
    lay(words(3));
    set_ptr("nuc_word_ptr", starts_[c.nucleus]);
    at(1);
    set("nuc_syll_pos", get("pos_just_after"));
    set("phr_tone_class", get(c.phr));
    set("phrase_class", c.phrase_class);
    set("phr_bk_index", c.bk);
    EXPECT_EQ(run("first_postnucl_accent"), 0) << c.what;
    EXPECT_EQ(targets(), c.targets) << c.what;
    EXPECT_EQ(get("postnuc_level"), c.level) << c.what;
  }
  // On the last syllable of the phrase's last word nothing is set.
  fresh();
  window();
  lay(words(2));
  at(1);
  set("nuc_syll_pos", get("pos_just_after"));
  set("postnuc_level", -1);
  EXPECT_NE(run("first_postnucl_accent"), 0);
  EXPECT_EQ(get("postnuc_level"), -1);
}

}  // namespace
