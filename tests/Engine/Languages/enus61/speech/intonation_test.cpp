// The intonation driver, the pitch window and the insertion of F0 targets,
// over syllables, words and phrases laid on the chart by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/rules/rvm_fixed.h"
#include "tests/Engine/Languages/enus61/speech/intonation_program.h"

namespace {

using namespace speech_test;
using Intonation = IntonationChart;

// Byte offsets of the fields the rules read.
constexpr int kWordLevel = 8, kWordAccent = 10, kPhraseType = 2, kPhraseNucTone = 3;

// Pitch window of a phrase: the window, its base and floor, the base's
// declination, read back through the targets insert_f0 places.
TEST_F(Intonation, ThePitchWindowComesFromTheVoiceAndDeclinesOverTheEstimate) {
  struct Case {
    const char* what;
    int32_t midline;
    int16_t range, nsylls, b_scale;
    int32_t wind, base;
    int16_t floor, base_scale;
  };
  const Case cases[] = {
      {"midline 120, range 50, 10 syllables", 120, 50, 10, -9999, 60, 66, 60, 30},
      {"midline 100, range 50", 100, 50, 10, -9999, 50, 55, 50, 30},
      {"the floor bounds an unset scale", 100, 50, 30, -9999, 50, 55, 50, 50},
      {"a scale of the voice's own", 100, 50, 30, 12, 50, 55, 50, 12},
  };
  for (const Case& c : cases) {
    fresh();
    set_voice("cur_voice", c.midline, c.range, -9999, c.b_scale);
    set("est_nsylls", c.nsylls);
    EXPECT_EQ(run("init_voice_vars"), 0) << c.what;
    EXPECT_EQ(real("f0_wind"), rvm::Real(c.wind)) << c.what;
    EXPECT_EQ(real("f0_base"), rvm::Real(c.base)) << c.what;
    EXPECT_EQ(get("f0_floor"), c.floor) << c.what;
    EXPECT_EQ(get("base_decl_level"), -1) << c.what;
    EXPECT_EQ(get("base_decl_scale"), c.base_scale) << c.what;
    EXPECT_EQ(get("wind_decl_level"), 0) << c.what;
    EXPECT_EQ(get("wind_decl_scale"), 10) << c.what;
    EXPECT_EQ(real("wind_decl_rate"), rvm::Real()) << c.what << ": the window keeps its size";
    EXPECT_GT(real("base_decl_rate"), rvm::Real()) << c.what << ": the base falls";
  }
}

TEST_F(Intonation, AFlatVoiceAndAnEmptyPhraseHaveNoDeclination) {
  // Range 0: a flat F0 at the midline; the rates keep what they held.
  set_voice("cur_voice", 120, 0);
  set("est_nsylls", 10);
  set_real("base_decl_rate", rvm::Real::raw(777));
  EXPECT_EQ(run("init_voice_vars"), 0);
  EXPECT_EQ(real("f0_wind"), rvm::Real());
  EXPECT_EQ(real("f0_base"), rvm::Real(120));
  EXPECT_EQ(real("base_decl_rate"), rvm::Real::raw(777));
  // No syllables estimated: both rates 0.
  set_voice("cur_voice", 120, 50);
  set("est_nsylls", 0);
  EXPECT_EQ(run("init_voice_vars"), 0);
  EXPECT_EQ(real("base_decl_rate"), rvm::Real());
  EXPECT_EQ(real("wind_decl_rate"), rvm::Real());
}

TEST_F(Intonation, TheDeclinationStepEndsNoLowerThanTenHertz) {
  struct Case {
    const char* what;
    int16_t n;
    int32_t f;
    int16_t level, scale;
    int32_t to;  // the value the rate takes f to over n syllables
  };
  const Case cases[] = {
      {"66 Hz down 30", 10, 66, -1, 30, 36},
      {"an end below 11 Hz ends at 10", 10, 20, -1, 30, 10},
      {"a rise", 4, 50, 2, 10, 70},
  };
  for (const Case& c : cases) {
    void* rate = real_cell(4, rvm::Real());
    EXPECT_EQ(run("f0_step", {pvv::ref(short_cell(0, c.n)), pvv::ref(real_cell(1, rvm::Real(c.f))),
                              pvv::ref(short_cell(2, c.level)), pvv::ref(short_cell(3, c.scale)), pvv::ref(rate)}),
              0)
        << c.what;
    // f / e^(n x rate) is the end value, to the rounding of the log.
    const rvm::Real r = rvm::Real::raw(rvm::var_word(rate));
    const rvm::Real end = rvm::Real(c.f) / rvm::Real::raw(rvm::fixed_exp((r * c.n).word()));
    EXPECT_NEAR(end.word() / 10000.0, c.to, 0.01) << c.what;
  }
  // 0 Hz fails and leaves the rate.
  void* rate = real_cell(4, rvm::Real::raw(5));
  EXPECT_NE(run("f0_step", {pvv::ref(short_cell(0, 10)), pvv::ref(real_cell(1, rvm::Real::raw(9000))),
                            pvv::ref(short_cell(2, -1)), pvv::ref(short_cell(3, 3)), pvv::ref(rate)}),
            0);
  EXPECT_EQ(rvm::var_word(rate), 5);
}

// A syllable "b a n" then "t a", with its Ms durations; the acoustic
// nucleus is the vowel.
class Targets : public IntonationChart {
 protected:
  void SetUp() override {
    IntonationChart::SetUp();
    lay();
  }
  void lay() {
    m = phones({"b", "a", "n", "t", "a"});
    span(kSyll, m[0], m[3], 1);
    span(kSyll, m[3], m[5], 0);
    const int16_t durs[] = {50, 100, 50, 40, 100};
    for (int i = 0; i < 5; ++i) span(kMs, m[i], m[i + 1], durs[i]);
    span(kWord, m[0], m[5]);
    span(kPhrase, m[0], m[5]);
    set_ptr("syll_start_ptr", m[0]);
    set_ptr("syll_end_ptr", m[3]);
    set_ptr("ac_nuc_start_ptr", m[1]);
    set_ptr("ac_nuc_end_ptr", m[2]);
    set_ptr("phrase_start_ptr", m[0]);
    set_ptr("word_start_ptr", m[0]);
    set_real("syll_start_time", rvm::Real(1000));
    set("syll_num_in_phrase", 1);
    set_voice("cur_voice", 120, 50);
    set("est_nsylls", 10);
    ASSERT_EQ(run("init_voice_vars"), 0);
  }
  int32_t insert(uint32_t at, int16_t time, int16_t level) {
    return run("insert_f0", {pvv::ref(ptr_cell(0, at)), pvv::ref(short_cell(1, time)), pvv::ref(short_cell(2, level))});
  }
  void phrase_type(const char* type) {
    rvm::tok_data(rvm::right(in_, m[0], kPhrase))[kPhraseType] =
        static_cast<unsigned char>(value(std::string("inton_phr.type=") + type));
  }
  std::vector<uint32_t> m;
};

TEST_F(Targets, ATargetTakesItsTimeInTheRangeItsPositionOpens) {
  struct Case {
    const char* what;
    int at;  // the mark
    int16_t time, level;
    double ms;  // the target's time
    int32_t hz;
  };
  const Case cases[] = {
      // b: 50 ms from the syllable start.
      {"a consonant's own span", 0, 50, 0, 1025, 66},
      {"time 0 is 3 %", 0, 0, 0, 1001, 66},
      {"time 150 is 97 %", 0, 150, 0, 1048, 66},
      {"time 99 stays", 0, 99, 100, 1049, 126},
      // The vowel: its acoustic nucleus with the nasal that closes the syllable.
      {"a vowel's nucleus over the nasal", 1, 50, 90, 1125, 120},
      {"a level below the window's bottom stops at the floor", 1, 50, -50, 1125, 60},
  };
  for (const Case& c : cases) {
    set_real("last_f0_time", rvm::Real());
    tsti::points.clear();
    EXPECT_EQ(insert(m[static_cast<std::size_t>(c.at)], c.time, c.level), 0) << c.what;
    ASSERT_EQ(tsti::points.size(), 1u) << c.what;
    EXPECT_EQ(tsti::points[0].track, 0) << c.what;
    EXPECT_EQ(tsti::points[0].time, rvm::Real(static_cast<int32_t>(c.ms))) << c.what;
    EXPECT_EQ(tsti::points[0].value, c.hz) << c.what;
    EXPECT_EQ(get("last_f0_level"), c.level) << c.what;
    EXPECT_EQ(real("last_f0_time"), rvm::Real(static_cast<int32_t>(c.ms))) << c.what;
  }
}

TEST_F(Targets, TheBaseDeclinesOverThePhrasesSyllables) {
  // 66 Hz at the first syllable, about 48.7 Hz at the sixth (s = 5); the
  // window keeps its 60 Hz; the bottom itself is below the 60 Hz floor.
  set("syll_num_in_phrase", 6);
  EXPECT_EQ(insert(m[0], 1, 0), 0);
  EXPECT_EQ(insert(m[0], 50, 50), 0);
  EXPECT_EQ(insert(m[1], 50, 100), 0);
  ASSERT_EQ(tsti::points.size(), 3u);
  EXPECT_EQ(tsti::points[0].value, 60);
  EXPECT_EQ(tsti::points[1].value, 78);
  EXPECT_EQ(tsti::points[2].value, 108);
  // A flat voice: the base whatever the level.
  set_voice("cur_voice", 120, 0);
  ASSERT_EQ(run("init_voice_vars"), 0);
  set_real("syll_start_time", rvm::Real(2000));
  EXPECT_EQ(insert(m[1], 50, 100), 0);
  ASSERT_EQ(tsti::points.size(), 4u);
  EXPECT_EQ(tsti::points[3].value, 120);
}

TEST_F(Targets, TargetsComeInIncreasingTime) {
  // The second target for the same time is dropped.
  EXPECT_EQ(insert(m[1], 50, 90), 0);
  EXPECT_EQ(insert(m[1], 50, 50), 0);
  EXPECT_EQ(insert(m[0], 50, 50), 0);
  EXPECT_EQ(tsti::points.size(), 1u);
  EXPECT_EQ(get("last_f0_level"), 50) << "the level is kept all the same";
  // At time 0 several may follow one another.
  tsti::points.clear();
  set_real("last_f0_time", rvm::Real());
  set_real("syll_start_time", rvm::Real());
  set("syll_num_in_phrase", 1);
  EXPECT_EQ(insert(m[0], 1, 50), 0);
  EXPECT_EQ(insert(m[0], 1, 60), 0);
  EXPECT_EQ(tsti::points.size(), 2u);
}

TEST_F(Targets, AQuestionsFinalHighTargetIsPlacedAfterThePreviousOne) {
  struct Case {
    const char* type;
    int16_t level;
    bool placed;
  };
  const Case cases[] = {{"?", 150, true}, {"wh?", 120, true}, {".", 150, false}, {"?", 90, false}};
  for (const Case& c : cases) {
    phrase_type(c.type);
    set_real("last_f0_time", rvm::Real(1200));
    tsti::points.clear();
    EXPECT_EQ(insert(m[1], 99, c.level), 0) << c.type;
    ASSERT_EQ(tsti::points.size(), c.placed ? 1u : 0u) << c.type << " " << c.level;
    if (c.placed) {
      EXPECT_EQ(tsti::points[0].time, rvm::Real(1201)) << c.type;
    }
    EXPECT_EQ(real("last_f0_time"), rvm::Real(c.placed ? 1201 : 1200)) << c.type;
  }
}

TEST_F(Targets, AFirstTargetBeforeItsSyllableTakesThePreviousNucleus) {
  // The current syllable is "t a"; the first target sits at the previous
  // syllable's vowel.
  set_ptr("prev_ac_nuc_start_ptr", m[1]);
  set_ptr("prev_ac_nuc_end_ptr", m[2]);
  set_ptr("ac_nuc_start_ptr", m[4]);
  set_ptr("ac_nuc_end_ptr", m[5]);
  set_ptr("syll_start_ptr", m[3]);
  set_ptr("syll_end_ptr", m[5]);
  set_ptr("t1_target_ptr", m[1]);
  set("syll_num_in_phrase", 2);
  void* start = ptr_cell(1, 0);
  void* end = ptr_cell(2, 0);
  void* s = short_cell(3, 1);
  EXPECT_EQ(run("set_f0_range_ptrs", {pvv::ref(ptr_cell(0, m[1])), pvv::ref(start), pvv::ref(end), pvv::ref(s)}), 0);
  EXPECT_EQ(rvm::var_pointer(start), m[1]);
  EXPECT_EQ(rvm::var_pointer(end), m[3]) << "over the nasal of its own syllable";
  EXPECT_EQ(rvm::var_short(s), 0) << "the previous syllable's number";
  // The same position as the second target keeps the current syllable.
  set_ptr("t1_target_ptr", m[0]);
  s = short_cell(3, 1);
  EXPECT_EQ(run("set_f0_range_ptrs", {pvv::ref(ptr_cell(0, m[4])), pvv::ref(start), pvv::ref(end), pvv::ref(s)}), 0);
  EXPECT_EQ(rvm::var_pointer(start), m[4]);
  EXPECT_EQ(rvm::var_pointer(end), m[5]);
  EXPECT_EQ(rvm::var_short(s), 1);
}

TEST_F(Targets, AStronglyStressedWordBeforeTheNucleusShiftsItsFirstTarget) {
  // Two words: "b a n" (the current one) and "t a" (the nucleus).
  fresh();
  m = phones({"b", "a", "n"});
  const std::vector<uint32_t> next = phones({"t", "a"});
  span(kWord, m[0], m[3]);
  span(kWord, next[0], next[2]);
  span(kPhrase, m[0], next[2]);
  set_ptr("word_start_ptr", m[0]);
  set_ptr("phrase_start_ptr", m[0]);
  struct Case {
    const char* what;
    int16_t level;
    const char* type;
    bool nucleus_next;
    int16_t shifted;
  };
  const Case cases[] = {
      {"stress 6 before the nucleus", 6, ".", true, 40},
      {"in a yes/no question", 6, "?", true, 0},
      {"a wh-question raises", 6, "wh?", true, 40},
      {"stress 5 stays", 5, ".", true, 20},
      {"no nucleus after it", 6, ".", false, 20},
  };
  for (const Case& c : cases) {
    pvv::store<int16_t>(rvm::tok_data(rvm::right(in_, m[0], kWord)), kWordLevel, c.level);
    rvm::tok_data(rvm::right(in_, m[0], kPhrase))[kPhraseType] =
        static_cast<unsigned char>(value(std::string("inton_phr.type=") + c.type));
    set_ptr("nuc_word_ptr", c.nucleus_next ? next[0] : m[0]);
    void* x = short_cell(0, 20);
    EXPECT_EQ(run("shift_tone", {pvv::ref(x)}), 0) << c.what;
    EXPECT_EQ(rvm::var_short(x), c.shifted) << c.what;
  }
}

// Phrases of words "b a" laid one after another, each word one syllable.
class Phrase : public IntonationChart {
 protected:
  // Words with their stress levels and accent values; answers their starts
  // and the phrase end.
  std::vector<uint32_t> words(const std::vector<int16_t>& levels, const std::vector<const char*>& accents,
                              const char* nuc_tone = "H") {
    std::vector<uint32_t> starts;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const std::vector<uint32_t> w = phones({"b", "a"});
      span(kSyll, w[0], w[2], 1);
      span(kWord, w[0], w[2], static_cast<int16_t>(i + 1));  // words are numbered
      unsigned char* d = rvm::tok_data(rvm::right(in_, w[0], kWord));
      pvv::store<int16_t>(d, kWordLevel, levels[i]);
      d[kWordAccent] = static_cast<unsigned char>(value(std::string("word.acc_valu=") + accents[i]));
      starts.push_back(w[0]);
    }
    starts.push_back(last_);
    span(kPhrase, starts.front(), last_);
    rvm::tok_data(rvm::right(in_, starts.front(), kPhrase))[kPhraseNucTone] =
        static_cast<unsigned char>(value(std::string("inton_phr.nuc_tone=") + nuc_tone));
    set_ptr("phrase_start_ptr", starts.front());
    set_ptr("phrase_end_ptr", last_);
    return starts;
  }
};

TEST_F(Phrase, TheNucleusIsTheLastWordStressedEnough) {
  struct Case {
    const char* what;
    std::vector<int16_t> levels;
    std::vector<const char*> accents;
    const char* nuc_tone;
    int nuclear;  // the word, -1 the phrase start without nucleus
    const char* tone;
  };
  const Case cases[] = {
      {"the last of level 5 or more", {7, 5, 2}, {"l", "lhs", "h"}, "H", 1, "tone_LHS"},
      {"a higher earlier level does not count", {9, 6, 5}, {"h", "h", "hsl"}, "H", 2, "tone_HSL"},
      {"low", {5}, {"l"}, "H", 0, "tone_L"},
      {"an undefined accent is high", {5}, {"undefined"}, "H", 0, "tone_H"},
      {"no word stressed enough: high, no nuclear word", {2, 3}, {"l", "l"}, "H", -2, "tone_H"},
      {"nuc_tone none", {6}, {"l"}, "none", -1, "tone_none"},
      {"nuc_tone noneZero", {6}, {"l"}, "noneZero", -1, "tone_none"},
  };
  for (const Case& c : cases) {
    fresh();
    const std::vector<uint32_t> w = words(c.levels, c.accents, c.nuc_tone);
    EXPECT_EQ(run("init_nuclwrd_vars"), 0) << c.what;
    EXPECT_EQ(get("nuc_tone_class"), get(c.tone)) << c.what;
    const uint32_t expected = c.nuclear >= 0 ? w[static_cast<std::size_t>(c.nuclear)] : c.nuclear == -1 ? w[0] : 0;
    EXPECT_EQ(ptr("nuc_word_ptr"), expected) << c.what;
    if (c.nuclear == -1) {
      EXPECT_EQ(get("nuc_syll_pos"), get("pos_after")) << c.what;
      EXPECT_EQ(get("nuc_word_pos"), get("pos_after")) << c.what;
    }
  }
}

TEST_F(Phrase, AQuestionEndsLowHighWhateverItsTones) {
  struct Case {
    const char* type;
    bool question;
  };
  const Case cases[] = {{"?", true}, {"??", true}, {"alt?", true}, {"wh?", true}, {".", false}, {"!", false}};
  for (const Case& c : cases) {
    fresh();
    words({6, 2}, {"hsl", "h"});
    rvm::tok_data(rvm::right(in_, ptr("phrase_start_ptr"), kPhrase))[kPhraseType] =
        static_cast<unsigned char>(value(std::string("inton_phr.type=") + c.type));
    set_voice("cur_voice", 120, 50);
    set("phr_tone_class", get("tone_L"));
    set("bound_tone_class", get("tone_L"));
    EXPECT_EQ(run("init_phrase_inton_vars"), 0) << c.type;
    EXPECT_EQ(get("est_nsylls"), 2) << c.type << ": one syllable a word";
    EXPECT_EQ(real("f0_base"), rvm::Real(66)) << c.type << ": the window of the phrase";
    EXPECT_EQ(get("nuc_tone_class"), get(c.question ? "tone_L" : "tone_HSL")) << c.type;
    EXPECT_EQ(get("phr_tone_class"), get(c.question ? "tone_H" : "tone_L")) << c.type;
    EXPECT_EQ(get("bound_tone_class"), get(c.question ? "tone_H" : "tone_L")) << c.type;
    EXPECT_EQ(get("prenuc_accent_state"), 1) << c.type;
    EXPECT_EQ(get("postnuc_span"), 25) << c.type;
    EXPECT_EQ(get("postnuc_level"), -1) << c.type;
  }
}

TEST_F(Phrase, APhraseWithoutNucleusCountsItsWords) {
  words({6, 2, 0}, {"h", "h", "h"}, "none");
  set_voice("cur_voice", 120, 50);
  set("phr_nwords", 0);
  EXPECT_EQ(run("init_phrase_inton_vars"), 0);
  EXPECT_EQ(get("nuc_tone_class"), get("tone_none"));
  EXPECT_EQ(get("phr_nwords"), 3);
}

// The driver over a phrase: where the word and syllable stand relative to
// the nucleus.
TEST_F(Phrase, EachSyllableStandsBeforeAtOrAfterTheNucleus) {
  // Words: "b a" (level 6, h), "b a b a" (level 5, l: two syllables, both
  // primary-stressed, the second its last accent), "b a" (level 2, h).
  const std::vector<uint32_t> w1 = phones({"b", "a"});
  const std::vector<uint32_t> w2 = phones({"b", "a", "b", "a"});
  const std::vector<uint32_t> w3 = phones({"b", "a"});
  span(kSyll, w1[0], w1[2], 1);
  span(kSyll, w2[0], w2[2], 1);
  span(kSyll, w2[2], w2[4], 1);
  span(kSyll, w3[0], w3[2], 1);
  const int16_t levels[] = {6, 5, 2};
  const char* accents[] = {"h", "l", "h"};
  const std::vector<uint32_t> starts{w1[0], w2[0], w3[0], last_};
  for (int i = 0; i < 3; ++i) {
    span(kWord, starts[i], starts[i + 1]);
    unsigned char* d = rvm::tok_data(rvm::right(in_, starts[i], kWord));
    pvv::store<int16_t>(d, kWordLevel, levels[i]);
    d[kWordAccent] = static_cast<unsigned char>(value(std::string("word.acc_valu=") + accents[i]));
  }
  span(kPhrase, w1[0], last_);
  set_ptr("phrase_start_ptr", w1[0]);
  set_ptr("phrase_end_ptr", last_);
  set_voice("cur_voice", 120, 50);
  set_voice("prev_voice", 120, 50);
  set_voice("next_voice", 120, 50);
  struct Syll {
    uint32_t start, end, word;
    int16_t in_word, in_phrase, accent_pos, final;
    int16_t word_pos, syll_pos;
  };
  const Syll sylls[] = {
      {w1[0], w1[2], w1[0], 1, 1, 2, 1, 0, 0},
      // In the nuclear word only its last accented syllable is a target.
      {w2[0], w2[2], w2[0], 1, 2, 0, 0, 2, 0},
      {w2[2], w2[4], w2[0], 2, 3, 2, 1, 2, 2},
      {w3[0], w3[2], w3[0], 1, 4, 2, 1, 4, 3},
  };
  for (const Syll& s : sylls) {
    set_ptr("syll_start_ptr", s.start);
    set_ptr("syll_end_ptr", s.end);
    set_ptr("word_start_ptr", s.word);
    set("syll_num_in_word", s.in_word);
    set("syll_num_in_phrase", s.in_phrase);
    set("accent_syll_pos", s.accent_pos);
    set("word_final_syll", s.final);
    set("syll_stress", 1);
    EXPECT_EQ(run("generate_intonation"), 0) << s.in_phrase;
    EXPECT_EQ(get("est_nsylls"), 4) << "the phrase's syllables";
    EXPECT_EQ(get("nuc_word_pos"), s.word_pos) << "syllable " << s.in_phrase;
    EXPECT_EQ(get("nuc_syll_pos"), s.syll_pos) << "syllable " << s.in_phrase;
    if (s.syll_pos == 2) { EXPECT_EQ(ptr("nuc_syll_end_ptr"), s.end) << "the nuclear accent ran"; }
  }
  EXPECT_EQ(ptr("nuc_word_ptr"), w2[0]);
  EXPECT_EQ(get("nuc_tone_class"), get("tone_L"));
}

TEST_F(Targets, AChangeOfVoiceBetweenWordsBridgesTheF0) {
  // A second word after a pause phone; the new voice has another midline.
  const std::vector<uint32_t> w2 = phones({"#", "b", "a"});
  span(kMs, w2[0], w2[1], 100);
  span(kMs, w2[1], w2[2], 50);
  span(kMs, w2[2], w2[3], 100);
  span(kWord, w2[1], w2[3]);
  set_voice("prev_voice", 120, 50);
  set_voice("cur_voice", 100, 50);
  set_ptr("syll_start_ptr", w2[1]);
  set_ptr("syll_end_ptr", w2[3]);
  set_real("syll_start_time", rvm::Real(1400));
  set("syll_num_in_phrase", 3);
  EXPECT_EQ(run("add_f0_for_new_voice"), 0);
  EXPECT_EQ(real("f0_base"), rvm::Real(55)) << "the new voice's window";
  ASSERT_EQ(tsti::points.size(), 1u) << "a target in the pause before the word";
  // 95 % into the pause's 100 ms before the syllable start, at level 50
  // of the new window on the phrase's third syllable: 46.97 + 25 Hz.
  EXPECT_EQ(tsti::points[0].time, rvm::Real(1395));
  EXPECT_EQ(tsti::points[0].value, 71);
  EXPECT_EQ(get("last_f0_level"), 50);
  // Only the declination differs: no change.
  tsti::points.clear();
  set_voice("prev_voice", 100, 50, 3, 3);
  EXPECT_EQ(run("add_f0_for_new_voice"), 0);
  EXPECT_TRUE(tsti::points.empty());
  // The first word of an utterance never bridges.
  set_ptr("syll_start_ptr", m[0]);
  set_voice("prev_voice", 140, 50);
  EXPECT_EQ(run("add_f0_for_new_voice"), 0);
  EXPECT_TRUE(tsti::points.empty());
  // At the end of a word before another voice: the last level up to the change.
  set_ptr("syll_start_ptr", m[0]);
  set_ptr("syll_end_ptr", m[3]);
  set_real("syll_start_time", rvm::Real(1000));
  set("syll_num_in_phrase", 1);
  set_voice("next_voice", 90, 50);
  set("last_f0_level", 70);
  set_real("last_f0_time", rvm::Real());
  EXPECT_EQ(run("add_f0_for_next_voice"), 0);
  ASSERT_EQ(tsti::points.size(), 1u);
  // 5 % of "t" (40 ms) after the syllable's 200 ms.
  EXPECT_EQ(tsti::points[0].time, rvm::Real(1202));
  EXPECT_EQ(get("last_f0_level"), 70);
}

}  // namespace
