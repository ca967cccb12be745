// The targets at a phrase's edges: the phrase-initial target, the phrase
// and boundary tones of statements, questions, exclamations and
// continuation phrases, and the trailing target of a prenuclear accent.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/intonation_phrase.h"

namespace {

using namespace speech_test;
using Edges = Accents;
using Points = std::vector<std::pair<int, int>>;

struct Tones {
  const char* nuc;
  const char* phr;
  const char* bound;
};

// The phrase's last syllable, "b a" from 200 ms (its vowel from 300 ms),
// after a first word "b a".
TEST_F(Edges, ThePhraseAndBoundaryTonesEndThePhrase) {
  struct Case {
    const char* what;
    const char* type;
    int16_t phrase_class, bk;
    Tones tones;
    bool nuclear_word;  // the last word is the nuclear one
    std::vector<std::string> coda;
    Points targets;
  };
  const Case cases[] = {
      {"a yes/no question on its nuclear syllable", "?", 14, 1, {"tone_L", "tone_H", "tone_H"}, true, {},
       {{390, 100}, {399, 150}}},
      {"a yes/no question after its nucleus", "?", 14, 1, {"tone_L", "tone_H", "tone_H"}, false, {},
       {{385, 100}, {399, 150}}},
      {"a wh-question", "wh?", 13, 1, {"tone_L", "tone_H", "tone_H"}, true, {}, {{390, 100}, {399, 150}}},
      {"a statement, break 4", ".", 13, 4, {"tone_H", "tone_L", "tone_L"}, true, {}, {{370, -25}, {399, -50}}},
      {"a statement, break 1, in the nuclear word", ".", 13, 1, {"tone_H", "tone_L", "tone_L"}, true, {},
       {{370, 20}, {399, 0}}},
      {"a statement, break 1, after the nucleus", ".", 13, 1, {"tone_H", "tone_L", "tone_L"}, false, {},
       {{385, 25}, {399, 0}}},
      // The vowel's range runs over the nasal: 200 ms.
      {"a nasal after the nucleus still ends it", ".", 13, 2, {"tone_H", "tone_L", "tone_L"}, false, {"n"},
       {{470, -20}, {498, -35}}},
      {"a stop after the nucleus", ".", 13, 2, {"tone_H", "tone_L", "tone_L"}, false, {"t"},
       {{355, -20}, {399, -35}}},
      {"an exclamation, break 2", "!", 16, 2, {"tone_H", "tone_L", "tone_L"}, false, {}, {{310, -10}, {399, -35}}},
      {"a high boundary after a low phrase tone", ".", 13, 1, {"tone_H", "tone_L", "tone_H"}, false, {},
       {{385, 25}, {399, 35}}},
      {"a low boundary after a high phrase tone", ".", 13, 1, {"tone_H", "tone_H", "tone_L"}, false, {},
       {{385, 80}, {399, 70}}},
      {"a high phrase and boundary tone", ".", 13, 1, {"tone_H", "tone_H", "tone_H"}, false, {},
       {{385, 80}, {399, 100}}},
  };
  for (const Case& c : cases) {
    fresh();
    window();
    tsti::points.clear();
    std::vector<std::string> last{"b", "a"};
    last.insert(last.end(), c.coda.begin(), c.coda.end());
    lay({{{{{"b", "a"}, 1}}, 5}, {{{last, 1}}, 5}}, c.type);
    at(1);
    set("phrase_class", c.phrase_class);
    set("phr_bk_index", c.bk);
    set("nuc_tone_class", get(c.tones.nuc));
    set("phr_tone_class", get(c.tones.phr));
    set("bound_tone_class", get(c.tones.bound));
    set("nuc_word_pos", get(c.nuclear_word ? "pos_at" : "pos_after"));
    set("accent_syll_pos", get("pos_at"));
    EXPECT_EQ(run("insert_phrase_final_tones"), 0) << c.what;
    EXPECT_EQ(targets(), c.targets) << c.what;
  }
}

TEST_F(Edges, APhraseWithoutNucleusRisesToAHighBoundary) {
  // "." without nucleus, phrase tone l, boundary tone hb, break 1: the
  // phrase starts at 23, its last accent takes the phrase tone (time 3,
  // level 10), and the boundary ends at 47.
  lay({{{{{"b", "a"}, 1}}, 5}, {{{{"b", "a"}, 1}}, 5}});
  set("nuc_tone_class", get("tone_none"));
  set("phr_tone_class", get("tone_L"));
  set("bound_tone_class", get("tone_H"));
  set("phr_bk_index", 1);
  set("phrase_class", 13);
  set_ptr("nuc_word_ptr", ptr("phrase_start_ptr"));
  at(0);
  EXPECT_EQ(run("phr_initial_F0"), 0);
  EXPECT_EQ(get("postnuc_level"), 25);
  at(1);
  set("accent_syll_pos", get("pos_at"));
  set("nuc_word_pos", get("pos_after"));
  EXPECT_EQ(run("insert_phrase_final_tones"), 0);
  EXPECT_EQ(targets(), (Points{{5, 23}, {303, 10}, {399, 47}}));
}

TEST_F(Edges, AContinuationPresetsItsPhraseToneAtTheAccentedSyllable) {
  // The nuclear word's accented syllable ends the phrase: the preset at
  // time 70, level 25, no other phrase tone; the boundary tone hb gives 35.
  lay({{{{{"b", "a"}, 1}}, 2}, {{{{"b", "a"}, 1}}, 5}}, ",");
  at(1);
  set("phrase_class", get("phr_class_cont_rise"));
  set("phr_bk_index", 1);
  set("nuc_tone_class", get("tone_H"));
  set("phr_tone_class", get("tone_L"));
  set("bound_tone_class", get("tone_H"));
  set("nuc_word_pos", get("pos_at"));
  set("accent_syll_pos", get("pos_at"));
  EXPECT_EQ(run("insert_phrase_final_tones"), 0);
  EXPECT_EQ(targets(), (Points{{370, 25}, {399, 35}}));
  EXPECT_EQ(ptr("preset_tone_ptr"), 0u);
  EXPECT_EQ(get("preset_tone_time"), 0);
  // Outside the nuclear word the preset waits at the word's start; the
  // word's accent still ends the phrase: time 70.
  fresh();
  window();
  tsti::points.clear();
  lay({{{{{"b", "a"}, 1}}, 5}, {{{{"b", "a"}, 0}, {{"b", "a"}, 1}}, 2}}, ",");
  at(1);
  set("phrase_class", get("phr_class_cont_rise"));
  set("nuc_tone_class", get("tone_H"));
  set("nuc_word_pos", get("pos_after"));
  EXPECT_EQ(run("continuation_phr_phrase_tone"), 0);
  EXPECT_EQ(ptr("preset_tone_ptr"), ptr("word_start_ptr"));
  EXPECT_EQ(get("preset_tone_time"), 70);
  EXPECT_EQ(get("preset_tone_level"), 25);
  EXPECT_EQ(run("insert_preset_phrase_tone"), 0);
  EXPECT_EQ(targets(), (Points{{370, 25}}));
  EXPECT_NE(run("insert_preset_phrase_tone"), 0) << "the preset is used up";
}

TEST_F(Edges, ThePhraseInitialTargetDependsOnTheFirstWord) {
  struct Case {
    const char* what;
    std::vector<Word> words;
    bool sentence_start;
    Points targets;
  };
  const Case cases[] = {
      {"an unstressed first word", {{{{{"b", "x"}, 0}}, 0}, {{{{"b", "a"}, 1}}, 5}}, true, {{5, 70}}},
      {"a first word stressed at once", {{{{{"b", "a"}, 1}}, 5}}, false, {}},
      {"two unstressed syllables before the accent, inside the sentence",
       {{{{{"b", "x"}, 0}, {{"b", "x"}, 0}, {{"b", "a"}, 1}}, 5}},
       false,
       {{105, 70}}},
      {"the same at the sentence's start", {{{{{"b", "x"}, 0}, {{"b", "x"}, 0}, {{"b", "a"}, 1}}, 5}}, true, {}},
  };
  for (const Case& c : cases) {
    fresh();
    window();
    tsti::points.clear();
    lay(c.words);
    if (!c.sentence_start) set_ptr("sent_start_ptr", end_);
    at(0);
    set("nuc_tone_class", get("tone_H"));
    run("phr_initial_F0");
    EXPECT_EQ(targets(), c.targets) << c.what;
  }
}

TEST_F(Edges, ThePostnuclearLevelFollowsTheBreakAndTheWordsAfterTheNucleus) {
  struct Case {
    const char* what;
    const char* phr;
    int16_t bk, phrase_class;
    int words_after;  // words after the nuclear one
    int16_t level;
  };
  const Case cases[] = {
      {"a high phrase tone", "tone_H", 4, 13, 0, 70}, {"a break above 2", "tone_L", 3, 13, 0, -25},
      {"an exclamation with words after", "tone_L", 1, 16, 1, 45}, {"an exclamation alone", "tone_L", 1, 16, 0, 25},
      {"break 1", "tone_L", 1, 13, 0, 25}, {"break 2, four syllables on", "tone_L", 2, 13, 3, 35},
      {"break 2, fewer", "tone_L", 2, 13, 2, 10},
  };
  for (const Case& c : cases) {
    fresh();
    window();
    std::vector<Word> words{{{{{"b", "a"}, 1}}, 5}};
    for (int i = 0; i < c.words_after; ++i) words.push_back({{{{"b", "a"}, 0}}, 0});
    lay(words);
    set_ptr("nuc_word_ptr", ptr("phrase_start_ptr"));
    set("phr_tone_class", get(c.phr));
    set("phr_bk_index", c.bk);
    set("phrase_class", c.phrase_class);
    void* v = short_cell(0, -1);
    EXPECT_EQ(run("set_first_postnuc_value", {pvv::ref(v)}), 0) << c.what;
    EXPECT_EQ(rvm::var_short(v), c.level) << c.what;
  }
}

// A trailing target left by an accent on "b a", before "t a" of the same
// word and a last word "b a".
class Trailing : public Edges {
 protected:
  void SetUp() override {
    Edges::SetUp();
    lay({{{{{"b", "a"}, 1}, {{"t", "a"}, 0}}, 5}, {{{{"b", "a"}, 1}}, 5}});
    set("nuc_syll_pos", get("pos_before"));
  }
  void pending(uint32_t at_mark, int16_t time, int16_t level) {
    set_ptr("t3_target_ptr", at_mark);
    set("t3_target_time", time);
    set("t3_target_level", level);
  }
};

TEST_F(Trailing, ATargetPastItsSyllableMovesOnAndIsDrawnAtTheNext) {
  // Time 160 inside the first syllable: moved to its end with time 60,
  // drawn at the second syllable 60 % into its t.
  pending(mark(0, 1), 160, 50);
  at(0);
  EXPECT_EQ(run("insert_target_t3"), 0);
  EXPECT_TRUE(tsti::points.empty());
  EXPECT_EQ(ptr("t3_target_ptr"), mark(1, 0));
  EXPECT_EQ(get("t3_target_time"), 60);
  at(1);
  EXPECT_EQ(run("insert_target_t3"), 0);
  EXPECT_EQ(targets(), (Points{{260, 50}}));
  EXPECT_EQ(ptr("t3_target_ptr"), 0u);
  EXPECT_EQ(get("t3_target_time"), 0);
}

TEST_F(Trailing, ATargetAtItsSyllablesEndKeepsItsTimeWhenMoved) {
  pending(mark(0, 2), 160, 50);
  at(0);
  EXPECT_EQ(run("insert_target_t3"), 0);
  EXPECT_EQ(get("t3_target_time"), 160);
  EXPECT_EQ(ptr("t3_target_ptr"), mark(1, 0));
  // At the next syllable it moves once more, now with time 60.
  at(1);
  EXPECT_EQ(run("insert_target_t3"), 0);
  EXPECT_TRUE(tsti::points.empty());
  EXPECT_EQ(get("t3_target_time"), 60);
}

TEST_F(Trailing, ATargetIsDroppedOnThePhrasesLastSyllableAndAfterTheNucleus) {
  struct Case {
    const char* what;
    std::size_t syll;
    const char* syll_pos;
  };
  const Case cases[] = {{"the phrase's last syllable", 2, "pos_before"},
                        {"the syllable after the nucleus", 1, "pos_just_after"}};
  for (const Case& c : cases) {
    tsti::points.clear();
    at(c.syll);
    set("nuc_syll_pos", get(c.syll_pos));
    pending(mark(c.syll, 1), 50, 50);
    EXPECT_EQ(run("insert_target_t3"), 0) << c.what;
    EXPECT_TRUE(tsti::points.empty()) << c.what;
    EXPECT_EQ(ptr("t3_target_ptr"), 0u) << c.what;
  }
  // In the postnuclear stretch it is drawn at the tail's level.
  at(1);
  set("nuc_syll_pos", get("pos_after"));
  set("postnuc_level", 30);
  pending(mark(1, 1), 50, 50);
  EXPECT_EQ(run("insert_target_t3"), 0);
  EXPECT_EQ(targets(), (Points{{350, 30}}));
}

}  // namespace
