// Accents drawn on phrases laid on the chart: where the anchors of the
// targets go, and the targets of the nuclear tones. The pitch window is
// set flat at 0 Hz with a 100 Hz span, so a target's value in Hz is its
// level; every phone lasts 100 ms, so a target's time is its phone's start
// plus its time percentage.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/intonation_program.h"

namespace {

using namespace speech_test;

constexpr int kPhrase = 5;
constexpr int kWordLevel = 8, kWordDstep = 11, kPhraseType = 2, kPhraseNucTone = 3;

struct Syll {
  std::vector<std::string> phones;
  int16_t value;  // 1 primary stress, 0 unstressed
};
struct Word {
  std::vector<Syll> sylls;
  int16_t level = 5;
};

class Accents : public IntonationChart {
 protected:
  void SetUp() override {
    IntonationChart::SetUp();
    window();
  }
  void window() {
    set_real("f0_base", rvm::Real());
    set_real("f0_wind", rvm::Real(100));
    set_real("base_decl_rate", rvm::Real());
    set_real("wind_decl_rate", rvm::Real());
    set("f0_floor", -1000);
  }
  // Lays the phrase; phone i starts at 100 x i ms.
  void lay(const std::vector<Word>& ws, const char* type = ".") {
    words_ = ws;
    sylls_.clear();
    starts_.clear();
    int index = 0;
    for (std::size_t w = 0; w < ws.size(); ++w) {
      const uint32_t word_start = last_;
      for (const Syll& s : ws[w].sylls) {
        const std::vector<uint32_t> m = phones(s.phones);
        for (std::size_t i = 0; i + 1 < m.size(); ++i) span(kMs, m[i], m[i + 1], 100);
        span(kSyll, m.front(), m.back(), s.value);
        sylls_.push_back({w, m, index});
        index += static_cast<int>(s.phones.size());
      }
      span(kWord, word_start, last_, static_cast<int16_t>(w + 1));
      pvv::store<int16_t>(rvm::tok_data(rvm::right(in_, word_start, kWord)), kWordLevel, ws[w].level);
      starts_.push_back(word_start);
    }
    starts_.push_back(last_);
    span(kPhrase, starts_.front(), last_);
    phrase_data()[kPhraseType] = static_cast<unsigned char>(value(std::string("inton_phr.type=") + type));
    set_ptr("phrase_start_ptr", starts_.front());
    set_ptr("phrase_end_ptr", last_);
    set_ptr("sent_start_ptr", starts_.front());
  }
  unsigned char* phrase_data() { return rvm::tok_data(rvm::right(in_, starts_.front(), kPhrase)); }
  // Makes syllable k (counted over the phrase) the current one.
  void at(std::size_t k) {
    const SyllMarks& s = sylls_[k];
    const std::size_t w = s.word;
    std::size_t first = k, last = k;
    while (first > 0 && sylls_[first - 1].word == w) --first;
    while (last + 1 < sylls_.size() && sylls_[last + 1].word == w) ++last;
    set_ptr("syll_start_ptr", s.marks.front());
    set_ptr("syll_end_ptr", s.marks.back());
    set_real("syll_start_time", rvm::Real(100 * s.first_phone));
    const std::size_t v = vowel(k);
    set_ptr("nuc_start_ptr", s.marks[v]);
    set_ptr("nuc_end_ptr", s.marks[v + 1]);
    set_ptr("ac_nuc_start_ptr", s.marks[v]);
    set_ptr("ac_nuc_end_ptr", s.marks[v + 1]);
    if (k > 0) {
      const std::size_t pv = vowel(k - 1);
      set_ptr("prev_ac_nuc_start_ptr", sylls_[k - 1].marks[pv]);
      set_ptr("prev_ac_nuc_end_ptr", sylls_[k - 1].marks[pv + 1]);
    }
    set_ptr("word_start_ptr", starts_[w]);
    set_ptr("word_end_ptr", starts_[w + 1]);
    for (std::size_t i = first; i <= last; ++i)
      if (words_[w].sylls[i - first].value == 1) set_ptr("last_accent_ptr", sylls_[i].marks.front());
    set("word_stress_level", words_[w].level);
    set("phr_initial_word", w == 0 ? 1 : 0);
    set("phr_final_word", w + 1 == words_.size() ? 1 : 0);
    set("word_final_syll", k == last ? 1 : 0);
    set("phr_final_syll", k + 1 == sylls_.size() ? 1 : 0);
    set("syll_stress", words_[w].sylls[k - first].value);
    set("syll_num_in_phrase", static_cast<int16_t>(k + 1));
  }
  std::size_t vowel(std::size_t k) {
    const SyllMarks& s = sylls_[k];
    for (std::size_t i = 0; i + 1 < s.marks.size(); ++i)
      if (phone_at(s.marks[i])[0] == value("phone.class=vow")) return i;
    return 0;
  }
  // The mark before phone i of syllable k.
  uint32_t mark(std::size_t k, std::size_t i) { return sylls_[k].marks[i]; }
  // The points as (time in ms, level).
  std::vector<std::pair<int, int>> targets() {
    std::vector<std::pair<int, int>> v;
    for (const tsti::Point& p : tsti::points) v.emplace_back(p.time.word() / 10000, p.value);
    return v;
  }

  struct SyllMarks {
    std::size_t word;
    std::vector<uint32_t> marks;
    int first_phone;
  };
  std::vector<Word> words_;
  std::vector<SyllMarks> sylls_;
  std::vector<uint32_t> starts_;
};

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
