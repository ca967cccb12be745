// Accents drawn on phrases laid on the chart: where the anchors of the
// targets go, and the targets of the nuclear tones.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/intonation_phrase.h"

namespace {

using namespace speech_test;

TEST_F(Accents, TheFirstTargetIsAnchoredAtTheOnsetTheAccentRisesFrom) {
  struct Case {
    const char* what;
    std::vector<Word> words;
    std::size_t syll;
    std::pair<std::size_t, std::size_t> t1;  // syllable, phone: the mark before it
  };
  const Case cases[] = {
      {"play: the cluster's first consonant", {{{{{"p", "l", "e"}, 1}}}}, 0, {0, 0}},
      {"apply: l opens its syllable", {{{{{"x", "p"}, 0}, {{"l", "Y"}, 1}}}}, 1, {1, 0}},
      {"a single onset", {{{{{"b", "a"}, 1}}}}, 0, {0, 0}},
      {"a pause before the vowel: the vowel start", {{{{{"#", "a"}, 1}}}}, 0, {0, 1}},
      {"after two unstressed syllables ending in st: the end of their vowel",
       {{{{{"b", "x"}, 0}, {{"b", "x", "s", "t"}, 0}, {{"d", "a"}, 1}}}},
       2,
       {1, 2}},
  };
  for (const Case& c : cases) {
    fresh();
    window();
    lay(c.words);
    at(c.syll);
    EXPECT_EQ(run("position_t_ptrs"), 0) << c.what;
    EXPECT_EQ(ptr("t2_target_ptr"), ptr("nuc_start_ptr")) << c.what;
    EXPECT_EQ(ptr("t1_target_ptr"), mark(c.t1.first, c.t1.second)) << c.what;
  }
}

TEST_F(Accents, ATrailingTargetWaitsAtTheNextSonorant) {
  struct Case {
    const char* what;
    std::vector<Word> words;
    std::size_t syll;
    int16_t syll_pos;
    bool t3;
    std::pair<std::size_t, std::size_t> at;
  };
  const Case cases[] = {
      {"an unstressed syllable follows: its vowel, past the t",
       {{{{{"b", "a"}, 1}, {{"t", "a"}, 0}}}, {{{{"b", "a"}, 1}}}},
       0,
       0,
       true,
       {1, 1}},
      {"the next syllable stressed and its word stressed: none",
       {{{{{"b", "a"}, 1}}}, {{{{"b", "a"}, 1}}}},
       0,
       0,
       false,
       {0, 0}},
      {"a destressed next word: the sonorant after the nucleus",
       {{{{{"b", "a"}, 1}}}, {{{{"t", "a"}, 1}}, 0}},
       0,
       0,
       true,
       {1, 1}},
      {"the nuclear syllable: none", {{{{{"b", "a"}, 1}, {{"t", "a"}, 0}}}, {{{{"b", "a"}, 1}}}}, 0, 2, false, {0, 0}},
  };
  for (const Case& c : cases) {
    fresh();
    window();
    lay(c.words);
    at(c.syll);
    set("nuc_tone_class", get("tone_H"));
    set("nuc_syll_pos", c.syll_pos);
    set_ptr("t3_target_ptr", 99);
    EXPECT_EQ(run("eng_position_t_ptrs"), 0) << c.what;
    EXPECT_EQ(ptr("t3_target_ptr"), c.t3 ? mark(c.at.first, c.at.second) : 0u) << c.what;
  }
}

// The nuclear accent on the last syllable of a phrase.
struct ToneCase {
  const char* what;
  const char* tone;
  std::vector<Word> words;
  int16_t bk;
  int16_t accent_state;
  int16_t phrase_class;
  std::vector<std::pair<int, int>> targets;
};

TEST_F(Accents, NuclearTonesPlaceTheirTargetsByTheWordsPlace) {
  // Phrase "b a | b a": the nucleus on the second word's vowel (phone 3,
  // from 300 ms), its onset b from 200 ms.
  const std::vector<Word> final_word{{{{{"b", "a"}, 1}}, 2}, {{{{"b", "a"}, 1}}, 5}};
  const std::vector<Word> one_word{{{{{"b", "a"}, 1}}, 5}};
  const std::vector<Word> inner{{{{{"b", "a"}, 1}}, 6}, {{{{"b", "a"}, 1}}, 2}};  // nucleus on the first
  const ToneCase cases[] = {
      {"a statement's fall: H, break 4, first accent", "tone_H", final_word, 4, 1, 13, {{210, 50}, {315, 90}}},
      {"H, break 4, after an earlier accent", "tone_H", final_word, 4, 0, 13, {{210, 50}, {315, 75}}},
      {"H on a one-word phrase", "tone_H", one_word, 1, 0, 13, {{10, 50}, {135, 100}}},
      {"H inside the phrase, stress 6", "tone_H", {{{{{"b", "a"}, 1}}, 2}, inner[0], inner[1]}, 1, 0, 13,
       {{210, 50}, {370, 120}}},
      {"L on a phrase-initial word", "tone_L", inner, 1, 0, 13, {{10, 50}, {115, 25}}},
      {"L*+H on the last syllable", "tone_LSH", final_word, 1, 0, 13, {{210, 50}, {320, 25}, {345, 100}}},
      {"L*+H on a one-word phrase", "tone_LSH", one_word, 1, 0, 13, {{10, 50}, {115, 25}, {145, 100}}},
      {"L*+H on a phrase-initial word", "tone_LSH", inner, 1, 0, 13, {{10, 50}, {160, 25}, {199, 100}}},
      {"L+H* inside the phrase, stress 6", "tone_LHS", {{{{{"b", "a"}, 0}}, 2}, inner[0], inner[1]}, 1, 0, 13,
       {{210, 15}, {390, 170}}},
      {"L+H* phrase-final, break 2", "tone_LHS", final_word, 2, 0, 13, {{210, 40}, {315, 130}}},
      {"H+L* phrase-final, break 2", "tone_HLS", final_word, 2, 0, 13, {{297, 95}, {315, 25}}},
      {"H*+L, break 3", "tone_HSL", final_word, 3, 0, 13, {{210, 50}, {340, 75}}},
  };
  for (const ToneCase& c : cases) {
    fresh();
    window();
    tsti::points.clear();
    lay(c.words);
    // The nuclear syllable: the word of stress 5 or more that comes last.
    std::size_t nucleus = 0;
    for (std::size_t w = 0; w < c.words.size(); ++w)
      if (c.words[w].level >= 5) nucleus = w;
    at(nucleus);
    set("nuc_tone_class", get(c.tone));
    set("nuc_syll_pos", get("pos_at"));
    set("phr_bk_index", c.bk);
    set("prenuc_accent_state", c.accent_state);
    set("phrase_class", c.phrase_class);
    EXPECT_EQ(run("nucl_f0"), 0) << c.what;
    EXPECT_EQ(targets(), c.targets) << c.what;
    EXPECT_EQ(ptr("nuc_syll_end_ptr"), ptr("syll_end_ptr")) << c.what;
  }
}

TEST_F(Accents, AContinuationRisesEarlyOnAVowelInitialLastWord) {
  // "b a | a": the first target sits on the vowel before, in the previous
  // syllable's nucleus at its middle (50 %); the rise at 10 % with level
  // 80, raised by the first accent's 1.2.
  lay({{{{{"b", "a"}, 1}}, 2}, {{{{"a"}, 1}}, 5}});
  at(1);
  set("nuc_tone_class", get("tone_H"));
  set("nuc_syll_pos", get("pos_at"));
  set("phr_bk_index", 1);
  set("prenuc_accent_state", 1);
  set("phrase_class", get("phr_class_cont_rise"));
  EXPECT_EQ(run("nucl_f0"), 0);
  EXPECT_EQ(targets(), (std::vector<std::pair<int, int>>{{150, 50}, {210, 96}}));
  // Outside a continuation phrase the rise keeps its place.
  tsti::points.clear();
  set_real("last_f0_time", rvm::Real());
  set("phrase_class", 13);
  EXPECT_EQ(run("nucl_f0"), 0);
  EXPECT_EQ(targets(), (std::vector<std::pair<int, int>>{{150, 50}, {215, 120}}));
}

TEST_F(Accents, ANucleusBeforeAPhraseWithoutNucleusRisesFurther) {
  // 100 becomes 120 for the first accent, then 132.
  lay({{{{{"b", "a"}, 1}}, 5}});
  // The next phrase starts at a mark of its own at that boundary.
  const uint32_t end = last_;
  const uint32_t next = mark_after(kPhrase, end);
  last_ = next;
  phones({"b", "a"});
  span(kPhrase, next, last_);
  rvm::tok_data(rvm::right(in_, next, kPhrase))[kPhraseNucTone] =
      static_cast<unsigned char>(value("inton_phr.nuc_tone=none"));
  set_ptr("phrase_end_ptr", end);
  at(0);
  set("phr_final_word", 1);
  set("phr_initial_word", 0);
  set("nuc_tone_class", get("tone_H"));
  set("nuc_syll_pos", get("pos_at"));
  set("prenuc_accent_state", 1);
  set("phrase_class", 13);
  EXPECT_EQ(run("nucl_f0"), 0);
  EXPECT_EQ(targets(), (std::vector<std::pair<int, int>>{{10, 50}, {115, 132}}));
}

TEST_F(Accents, OnlyTheNuclearSyllableTakesTheNuclearAccentAndDownstepKeepsIt) {
  lay({{{{{"b", "a"}, 1}}, 5}});
  at(0);
  set("nuc_tone_class", get("tone_H"));
  set("nuc_syll_pos", get("pos_before"));
  EXPECT_NE(run("nucl_f0"), 0);
  EXPECT_TRUE(tsti::points.empty());
  EXPECT_EQ(ptr("nuc_syll_end_ptr"), 0u);
  // A downstepped word: the same targets.
  rvm::tok_data(rvm::right(in_, ptr("word_start_ptr"), kWord))[kWordDstep] =
      static_cast<unsigned char>(value("word.d_step=down"));
  set("nuc_syll_pos", get("pos_at"));
  set("phr_bk_index", 1);
  EXPECT_EQ(run("nucl_f0"), 0);
  EXPECT_EQ(targets(), (std::vector<std::pair<int, int>>{{10, 50}, {135, 100}}));
}

}  // namespace
