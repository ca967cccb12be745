// Prenuclear accents on phrases of one-syllable words "b a": word k's b
// from 200 k ms, its vowel from 200 k + 100 ms. The nucleus is the last
// word.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/intonation_phrase.h"

namespace {

using namespace speech_test;
using Points = std::vector<std::pair<int, int>>;

class Prenuclear : public Accents {
 protected:
  // Lays the words and draws the accent of word k.
  void accent(const std::vector<Word>& ws, std::size_t k, const char* type = ".", int16_t phrase_class = 13,
              int16_t state = 1) {
    fresh();
    window();
    tsti::points.clear();
    lay(ws, type);
    set_ptr("nuc_word_ptr", starts_[ws.size() - 1]);
    at(k);
    set("nuc_tone_class", get("tone_H"));
    set("nuc_syll_pos", get("pos_before"));
    set("nuc_word_pos", get("pos_before"));
    set("phrase_class", phrase_class);
    set("prenuc_accent_state", state);
    set_ptr("sent_start_ptr", end_);
    EXPECT_EQ(run("prenucl_f0"), 0);
  }
  static Word w(int16_t level, const char* acc = "h", int16_t brk = 0, const char* category = "noun") {
    return {{{{"b", "a"}, static_cast<int16_t>(level > 0 ? 1 : 0)}}, level, acc, brk, category};
  }
  // Words of level 0, then the accented word and the rest.
  static std::vector<Word> after_destressed(int n, std::vector<Word> rest) {
    std::vector<Word> v(static_cast<std::size_t>(n), w(0));
    v.insert(v.end(), rest.begin(), rest.end());
    return v;
  }
};

TEST_F(Prenuclear, TheFirstHighAccentOfAPhraseRisesHigher) {
  struct Case {
    const char* what;
    std::vector<Word> words;
    std::size_t k;
    const char* type;
    int16_t phrase_class;
    Points targets;
    int16_t t3_time;
  };
  // The accent on the fourth word: b from 600 ms, its vowel from 700 ms.
  const Case cases[] = {
      {"a statement's fourth word, stress 3", after_destressed(3, {w(3), w(0), w(5)}), 3, ".", 13,
       {{620, 50}, {797, 100}}, 97},
      {"stress 6 before the nucleus: later and higher", after_destressed(3, {w(6), w(0), w(5)}), 3, ".", 13,
       {{640, 50}, {797, 120}}, 97},
      {"an exclamation", after_destressed(3, {w(3), w(0), w(5)}), 3, "!", 16, {{620, 50}, {790, 150}}, 97},
      {"an exclamation, stress 6", after_destressed(3, {w(6), w(0), w(5)}), 3, "!", 16, {{640, 50}, {790, 180}}, 97},
      {"a question keeps it", after_destressed(3, {w(3), w(0), w(5)}), 3, "?", 14, {{620, 50}, {797, 100}}, 97},
      {"a wh-word keeps it", after_destressed(3, {w(3, "h", 0, "wh"), w(0), w(5)}), 3, ".", 13,
       {{620, 50}, {797, 100}}, 97},
      {"the nucleus next keeps it", after_destressed(3, {w(3), w(5)}), 3, ".", 13, {{620, 50}, {797, 100}}, 160},
      {"a verb", after_destressed(3, {w(3, "h", 0, "verb"), w(0), w(5)}), 3, ".", 13, {{620, 50}, {797, 115}}, 97},
      {"the second word of the phrase", after_destressed(1, {w(3), w(0), w(5)}), 1, ".", 13,
       {{220, 50}, {397, 130}}, 97},
      {"the phrase's first word: from its start", {w(3), w(0), w(5)}, 0, ".", 13, {{5, 80}, {197, 130}}, 97},
  };
  for (const Case& c : cases) {
    accent(c.words, c.k, c.type, c.phrase_class);
    EXPECT_EQ(targets(), c.targets) << c.what;
    EXPECT_EQ(get("t3_target_time"), c.t3_time) << c.what;
    EXPECT_EQ(get("t3_target_level"), 50) << c.what;
    EXPECT_EQ(get("prenuc_accent_state"), 0) << c.what;
  }
}

TEST_F(Prenuclear, LaterHighAccentsStepDown) {
  // The phrase's state before the accent, and the targets it gives; the
  // next word is destressed and the word has no syllable left: T2 85.
  struct Case {
    int16_t state;
    Points targets;
    int16_t t3_level, next_state;
  };
  const Case cases[] = {
      {0, {{620, 50}, {785, 100}}, 50, -1},
      {-1, {{620, 47}, {785, 94}}, 47, -2},
      {-3, {{620, 41}, {785, 82}}, 41, -2},
  };
  for (const Case& c : cases) {
    accent(after_destressed(3, {w(3), w(0), w(5)}), 3, ".", 13, c.state);
    EXPECT_EQ(targets(), c.targets) << c.state;
    EXPECT_EQ(get("t3_target_level"), c.t3_level) << c.state;
    EXPECT_EQ(get("prenuc_accent_state"), c.next_state) << c.state;
  }
  // A break of priority 20 after the word: 25 higher, and its own
  // trailing target when the next word is stressed.
  accent(after_destressed(3, {w(3, "h", 20), w(2), w(5)}), 3, ".", 13, 0);
  EXPECT_EQ(targets(), (Points{{620, 50}, {755, 125}}));
  EXPECT_EQ(get("t3_target_time"), 97);
  EXPECT_EQ(get("t3_target_level"), 50);
}

TEST_F(Prenuclear, LowAndMixedAccents) {
  struct Case {
    const char* what;
    std::vector<Word> words;
    const char* type;
    int16_t phrase_class;
    Points targets;
    int16_t t3_time, t3_level, state;
  };
  const Case cases[] = {
      {"L* of stress 6 before the nucleus: later", after_destressed(3, {w(6, "l"), w(0), w(5)}), ".", 13,
       {{640, 50}, {775, 0}}, 80, 50, 1},
      {"L* of stress 6 in a yes/no question: at 3 %", after_destressed(3, {w(6, "l"), w(0), w(5)}), "?", 14,
       {{603, 50}, {775, 0}}, 80, 50, 1},
      {"L*+H", after_destressed(3, {w(3, "lsh"), w(0), w(5)}), ".", 13, {{620, 50}, {775, 0}}, 80, 85, 1},
      {"H*+L, the first high accent", after_destressed(3, {w(3, "hsl"), w(0), w(5)}), ".", 13,
       {{620, 50}, {775, 130}}, 80, 0, 0},
      {"H+L*", after_destressed(3, {w(3, "hls"), w(0), w(5)}), ".", 13, {{630, 100}, {775, 0}}, 80, 50, 1},
      {"L+H*, the first in a question, stays", after_destressed(3, {w(3, "lhs"), w(0), w(5)}), "?", 14,
       {{660, 0}, {775, 100}}, 80, 50, 0},
      {"L+H* in an exclamation", after_destressed(3, {w(3, "lhs"), w(0), w(5)}), "!", 16, {{660, 0}, {790, 150}}, 80,
       50, 0},
  };
  for (const Case& c : cases) {
    accent(c.words, 3, c.type, c.phrase_class);
    EXPECT_EQ(targets(), c.targets) << c.what;
    EXPECT_EQ(get("t3_target_time"), c.t3_time) << c.what;
    EXPECT_EQ(get("t3_target_level"), c.t3_level) << c.what;
    EXPECT_EQ(get("prenuc_accent_state"), c.state) << c.what;
  }
}

TEST_F(Prenuclear, AnUnstressedOrUnaccentedWordGetsNoTargets) {
  accent(after_destressed(3, {w(0), w(0), w(5)}), 3);
  EXPECT_TRUE(tsti::points.empty());
  EXPECT_EQ(ptr("t2_target_ptr"), 0u) << "no anchors either";
  accent(after_destressed(3, {w(3, "undefined"), w(0), w(5)}), 3);
  EXPECT_TRUE(tsti::points.empty());
  EXPECT_EQ(ptr("t2_target_ptr"), ptr("nuc_start_ptr")) << "its anchors are set";
}

TEST_F(Prenuclear, AnAccentAfterAnAccentedSyllableStartsAtItsVowel) {
  // The word before is stressed and its syllable primary: T1 50 on the
  // onset consonant, and after an h word L1 75.
  accent({w(0), w(2, "l"), w(3), w(0), w(5)}, 2);
  EXPECT_EQ(targets(), (Points{{450, 50}, {597, 130}}));
  accent({w(0), w(2, "h"), w(3), w(0), w(5)}, 2);
  EXPECT_EQ(targets(), (Points{{450, 75}, {597, 130}}));
}

}  // namespace
