// The Castilian tone rules on phrases laid by hand: the targets (anchor,
// time and level) of a statement, a yes/no question, an exclamation and a
// continuation, the phrase-initial targets, the boundary tone, the
// post-nuclear level and a prenuclear high tone's peaks.
#include <gtest/gtest.h>

#include <vector>

#include "tests/Engine/Languages/eses61/intonation_program.h"

namespace {

using Tones = eses61_test::ToneChart;
constexpr int16_t kBefore = 0, kAt = 2, kJustAfter = 3;


// "casa": the stressed ka and the unstressed sa.
Tones::Word casa(int16_t level = 2) { return {{{{"k"}, {"a"}, {}, 1}, {{"s"}, {"a"}, {}, 0}}, level, "h"}; }
Tones::Word la() { return {{{{"l"}, {"a"}, {}, 0}}, -1, "undefined"}; }
Tones::Word mira() { return {{{{"m"}, {"i"}, {}, 1}, {{"r"}, {"a"}, {}, 0}}, 1, "h"}; }

// A statement's nuclear H peaks in the vowel of the stressed syllable, and
// its phrase falls below the window to a low boundary.
TEST_F(Tones, AStatementPeaksAtTheNucleusAndFallsToItsEnd) {
  lay({la(), casa()}, {".", "H", "l", "lb", 4});
  nucleus(1);
  at(1, 0, kAt);
  set("syll_stress", 1);
  ASSERT_EQ(run("nucl_f0"), 0);
  const auto& ka = words_[1].sylls[0];
  // The word begins at the first anchor: its target comes at the end of
  // the onset; the peak is lowered by the strong break after the phrase.
  EXPECT_EQ(take(), (std::vector<tstt::Target>{{ka.start, 98, 50}, {ka.nuc_start, 50, 60}}));
  EXPECT_EQ(ptr("last_nuc_end"), ka.end);

  const auto& sa = words_[1].sylls[1];
  at(1, 1, kJustAfter);
  set("syll_stress", 0);
  ASSERT_EQ(run("phrase_tone"), 0);
  EXPECT_EQ(take(), (std::vector<tstt::Target>{{sa.nuc_start, 30, -25}, {sa.nuc_start, 99, -65}}));
}

// The Mexican nuclear H peaks at 110 at a fixed point of its vowel, 10
// lower before a strong break and 100 higher on a strongly stressed word
// (the Castilian peak of the statement above is 70 less 10).
TEST_F(Tones, TheMexicanNuclearHighTonePeaksAt110) {
  lay({la(), casa()}, {".", "H", "l", "lb", 2});
  nucleus(1);
  at(1, 0, kAt);
  set("syll_stress", 1);
  // The anchors as the Mexican program places them (the Castilian body).
  ASSERT_EQ(run("cast_position_t_ptrs"), 0);
  set("cur_dialect", 1);
  const auto& ka = words_[1].sylls[0];
  const struct {
    int16_t level, bk, peak;
  } cases[] = {{2, 2, 110}, {2, 4, 100}, {3, 2, 210}, {3, 4, 200}};
  for (const auto& c : cases) {
    set("word_stress_level", c.level);
    set("phr_bk_index", c.bk);
    ASSERT_EQ(run("span_nucl_high_tone"), 0);
    EXPECT_EQ(take(), (std::vector<tstt::Target>{{ka.start, 98, 50}, {ka.nuc_start, 35, c.peak}}))
        << "level " << c.level << ", break " << c.bk;
  }
}

// A yes/no question: a low nucleus and a phrase tone high above the window,
// the boundary higher still.
TEST_F(Tones, AQuestionRisesFromALowNucleus) {
  lay({casa()}, {"?", "L", "h", "hb", 4});
  nucleus(0, 3);
  at(0, 0, kAt);
  ASSERT_EQ(run("nucl_f0"), 0);
  const auto& ka = words_[0].sylls[0];
  EXPECT_EQ(take(), (std::vector<tstt::Target>{{ka.start, 98, 25}, {ka.nuc_start, 15, 25}}));
  const auto& sa = words_[0].sylls[1];
  at(0, 1, kJustAfter);
  ASSERT_EQ(run("phrase_tone"), 0);
  EXPECT_EQ(take(), (std::vector<tstt::Target>{{sa.nuc_start, 70, 170}, {sa.nuc_start, 99, 190}}));
}

// An exclamation: a prenuclear high tone leaves a level 40 above the one
// its peaks were taken from; its phrase tone is a little below the window.
TEST_F(Tones, AnExclamationRaisesItsHighToneAndEndsJustBelowTheWindow) {
  lay({mira(), casa()}, {"!", "H", "l", "lb", 2});
  nucleus(1);
  at(0, 0, kBefore);
  ASSERT_EQ(run("prenucl_f0"), 0);
  const auto& mi = words_[0].sylls[0];
  // The first high tone, on the word before the phrase's last: 120, the
  // peaks 100 below it.
  EXPECT_EQ(take(), (std::vector<tstt::Target>{{mi.start, 0, 20}, {mi.nuc_start, 0, 20}}));
  EXPECT_EQ(get("t3_value"), 160);
  EXPECT_EQ(get("t3_time"), 0);
  EXPECT_EQ(get("first_high_tone"), 0);
  EXPECT_EQ(ptr("tone_t3"), mi.nuc_end);

  const auto& sa = words_[1].sylls[1];
  at(1, 1, kJustAfter);
  ASSERT_EQ(run("phrase_tone"), 0);
  EXPECT_EQ(take(), (std::vector<tstt::Target>{{sa.nuc_start, 70, -10}, {sa.nuc_start, 99, -50}}));
}

// A continuation phrase keeps its high phrase tone at 120.
TEST_F(Tones, AContinuationPhraseHoldsItsToneAt120) {
  lay({casa()}, {",", "H", "h", "hb", 2});
  nucleus(0);
  const auto& sa = words_[0].sylls[1];
  at(0, 1, kJustAfter);
  ASSERT_EQ(run("phrase_tone"), 0);
  EXPECT_EQ(take(), (std::vector<tstt::Target>{{sa.nuc_start, 70, 120}, {sa.nuc_start, 99, 140}}));
  // On a syllable that does not end its word the rule fails and places
  // nothing; the generic name ignores that.
  at(0, 0, kAt);
  EXPECT_NE(run("span_phrase_tone"), 0);
  EXPECT_EQ(run("phrase_tone"), 0);
  EXPECT_TRUE(take().empty());
}

TEST_F(Tones, APhraseStartsByItsNucleusAndItsFirstWordsStress) {
  // No nucleus: one target at the first syllable's start, at the
  // post-nuclear level's 70 % (-25 before a strong break).
  lay({la(), casa()}, {".", "noneZero", "l", "lb", 4});
  nucleus(-1, 0);
  at(0, 0, 4);
  ASSERT_EQ(run("phr_initial_F0"), 0);
  EXPECT_EQ(take(), (std::vector<tstt::Target>{{words_[0].sylls[0].start, 0, -7}}));
  EXPECT_EQ(get("postnuc_base"), -25);

  // An unstressed first word in the utterance's first phrase: from 50 up
  // to 100 before a voiceless phone, the second target before the word's
  // last phone since its syllable ends the word.
  nucleus(1);
  at(0, 0, kBefore);
  ASSERT_EQ(run("phr_initial_F0"), 0);
  const auto& l = words_[0].sylls[0];
  EXPECT_EQ(take(), (std::vector<tstt::Target>{{l.start, 0, 50}, {l.nuc_start, 97, 100}}));
}

// A statement that closes the sentence after another phrase starts lower:
// from 70 when it is two words and the first is unstressed, else from 30,
// and on to 50 (the first phrase's 50 and 80 above).
TEST_F(Tones, AClosingStatementAfterAnotherPhraseStartsLower) {
  const struct {
    std::vector<Tones::Word> second;  // the closing phrase's words
    int16_t level1;
  } cases[] = {{{la(), casa()}, 70}, {{la(), casa(1), casa()}, 30}};
  for (const auto& c : cases) {
    fresh();  // a chart of its own for each shape
    std::vector<Tones::Word> words{casa(1)};
    words.insert(words.end(), c.second.begin(), c.second.end());
    lay(words, {".", "H", "l", "lb", 4}, 1);
    nucleus(static_cast<int>(words.size()) - 1);
    at(1, 0, kBefore);
    ASSERT_EQ(run("phr_initial_F0"), 0);
    const auto& l = words_[1].sylls[0];
    EXPECT_EQ(take(), (std::vector<tstt::Target>{{l.start, 0, c.level1}, {l.nuc_start, 97, 50}}))
        << c.second.size() << " words";
  }
}

TEST_F(Tones, AStressedFirstWordStartsHighOnlyBeforeItsStressedSyllable) {
  lay({casa(1), casa()}, {".", "H", "l", "lb", 4});
  nucleus(1);
  at(0, 0, kBefore);
  set("focus_state", 0);
  ASSERT_EQ(run("phr_initial_F0"), 0);
  EXPECT_EQ(take(), (std::vector<tstt::Target>{{words_[0].sylls[0].nuc_start, 0, 70}}));
  set("focus_state", 1);
  ASSERT_EQ(run("phr_initial_F0"), 0);
  EXPECT_TRUE(take().empty());
}

// The boundary tone from a phrase tone of 50, at the phrase's last phone.
TEST_F(Tones, TheBoundaryToneMovesByItsToneAndTheBreak) {
  const struct {
    const char* bound;
    int16_t bk, level;
  } cases[] = {{"hb", 1, 60}, {"hb", 2, 70}, {"lb", 1, 30}, {"lb", 2, 10}};
  for (const auto& c : cases) {
    lay({casa()}, {".", "H", "l", c.bound, c.bk});
    ASSERT_EQ(run("span_boundary_tone", {short_cell(0, 50)}), 0);
    EXPECT_EQ(cell_short(0), c.level) << c.bound << " " << c.bk;
    EXPECT_EQ(take(), (std::vector<tstt::Target>{{words_[0].sylls[1].nuc_start, 99, c.level}})) << c.bound;
    fresh();
  }
}

TEST_F(Tones, TheLevelAfterTheNucleusFollowsThePhraseToneAndTheBreak) {
  const struct {
    const char* type;
    const char* phr_tone;
    int16_t bk, level;
    int words;
  } cases[] = {
      // A high phrase tone, whatever the break.
      {".", "h", 1, 70, 1}, {".", "h", 4, 70, 1},
      // Below the window before a strong break; raised in an exclamation
      // that goes on past its nucleus.
      {".", "l", 3, -25, 1}, {"!", "l", 1, 45, 2}, {"!", "l", 1, 25, 1},
      // Before a break of 2: higher when four words follow the nucleus.
      {".", "l", 2, 5, 2}, {".", "l", 2, 15, 5}, {".", "l", 1, 25, 2},
  };
  for (const auto& c : cases) {
    std::vector<Tones::Word> words(c.words, casa(0));
    words[0].level = 2;
    lay(words, {c.type, "H", c.phr_tone, "lb", c.bk});
    nucleus(0);
    ASSERT_EQ(run("set_first_postnuc_value", {short_cell(0, 0)}), 0);
    EXPECT_EQ(cell_short(0), c.level) << c.type << " " << c.phr_tone << " " << c.bk << " " << c.words;
    fresh();
  }
}

// The first high tone of a phrase stays low on the word before its last
// when only destressed words stand between; a stressed word between gives
// the stress-level branch.
TEST_F(Tones, TheFirstHighToneBeforeTheLastWordStaysLow) {
  const struct {
    std::vector<Tones::Word> words;
    int16_t t3;
  } cases[] = {{{mira(), la(), casa()}, 120}, {{mira(), mira(), casa()}, 180}};
  for (const auto& c : cases) {
    lay(c.words, {".", "H", "l", "lb", 4});
    nucleus(2);
    at(0, 0, kBefore);
    ASSERT_EQ(run("calculate_values", {short_cell(0, 0), short_cell(1, 0)}), 0);
    EXPECT_EQ(get("t3_value"), c.t3);
    EXPECT_EQ(cell_short(0), c.t3 - 100);
    fresh();
  }
}

// The first high tone of a phrase on a word that does not stand before
// its last: higher on a strongly stressed word, which then boosts the peak
// the later high tones fall from.
TEST_F(Tones, TheFirstHighToneRisesWithItsWordsStress) {
  const struct {
    int16_t level, t3, boosted;
  } cases[] = {{3, 230, 1}, {2, 200, 1}, {1, 180, 0}};
  for (const auto& c : cases) {
    lay({mira(), mira(), casa()}, {".", "H", "l", "lb", 4});
    nucleus(2);
    at(0, 0, kBefore);
    set("peak_boosted", 0);
    set("word_stress_level", c.level);
    ASSERT_EQ(run("calculate_values", {short_cell(0, 0), short_cell(1, 0)}), 0);
    EXPECT_EQ(get("t3_value"), c.t3) << c.level;
    EXPECT_EQ(get("peak_boosted"), c.boosted) << c.level;
    EXPECT_EQ(get("first_high_tone"), 0) << c.level;
    fresh();
  }
}

// The nuclear rise L+H*: from low at the vowel's start to a peak inside
// it, higher in an exclamation, lower before a strong break.
TEST_F(Tones, TheNuclearRiseGoesHigherInAnExclamation) {
  const struct {
    const char* type;
    int16_t bk, low, peak;
  } cases[] = {{".", 1, 30, 130}, {"!", 1, 50, 170}, {".", 3, 30, 60}};
  for (const auto& c : cases) {
    lay({casa()}, {c.type, "LHS", "l", "lb", c.bk});
    nucleus(0, 5);
    at(0, 0, kAt);
    ASSERT_EQ(run("nucl_f0"), 0);
    const uint32_t vowel = words_[0].sylls[0].nuc_start;
    // A word both first and last in its phrase peaks at 35.
    EXPECT_EQ(take(), (std::vector<tstt::Target>{{vowel, 0, c.low}, {vowel, 35, c.peak}})) << c.type << c.bk;
    fresh();
  }
}

// A high tone's peaks go to its first anchor only where it is set, and to
// its second only where that is not its third.
TEST_F(Tones, AHighTonesPeaksSkipAnchorsItDoesNotHave) {
  lay({mira(), casa()}, {".", "H", "l", "lb", 4});
  at(0, 0, kBefore);
  ASSERT_EQ(run("cast_position_t_ptrs"), 0);
  set_ptr("tone_t1", 0);
  set_ptr("tone_t2", ptr("tone_t3"));
  ASSERT_EQ(run("cast_high_tone", {short_cell(0, 20), short_cell(1, 20)}), 0);
  EXPECT_TRUE(take().empty());
}

// Later high tones of a phrase fall after a boosted peak unless their own
// word is strongly stressed.
TEST_F(Tones, LaterHighTonesFallAfterABoostedPeak) {
  const struct {
    int16_t level;
    int w, t3;
  } cases[] = {{1, 1, 70}, {3, 1, 200}, {2, 1, 180}, {2, 2, 70}};
  for (const auto& c : cases) {
    std::vector<Tones::Word> words{mira(), mira(), casa()};
    lay(words, {".", "H", "l", "lb", 4});
    set("first_high_tone", 0);
    set("peak_boosted", 1);
    at(c.w, 0, kBefore);
    set("word_stress_level", c.level);
    ASSERT_EQ(run("calculate_values", {short_cell(0, 0), short_cell(1, 0)}), 0);
    EXPECT_EQ(get("t3_value"), c.t3) << c.level << " " << c.w;
    fresh();
  }
}

// A stressed word after the nucleus: a little above the post-nuclear
// level at its vowel, and a level left for its end; a phrase of six words
// or more without a nucleus narrows the scale to 20 and doubles the step.
TEST_F(Tones, HighTargetsAfterTheNucleusStayNearItsLevel) {
  const struct {
    int words, w;
    int16_t level, t3, range;
  } cases[] = {{6, 1, 33, 29, 20}, {2, 0, 30, 27, 25}, {2, 1, 30, 22, 25}};
  for (const auto& c : cases) {
    lay(std::vector<Tones::Word>(c.words, casa(1)), {".", "noneZero", "l", "lb", 4});
    nucleus(-1, 0);
    set("postnuc_base", 25);
    at(c.w, 0, 4);
    ASSERT_EQ(run("cast_position_t_ptrs"), 0);
    ASSERT_EQ(run("span_postnucl_high_tone"), 0);
    EXPECT_EQ(take(), (std::vector<tstt::Target>{{words_[c.w].sylls[0].nuc_start, 99, c.level}})) << c.words;
    EXPECT_EQ(get("t3_value"), c.t3) << c.words << " " << c.w;
    EXPECT_EQ(get("postnuc_range"), c.range) << c.words;
    fresh();
  }
}

// A target's time divides the phone after its anchor, or the one before
// it where the speech ends.
TEST_F(Tones, ATargetsTimeDividesThePhoneAfterItsAnchor) {
  lay({casa()}, {".", "H", "l", "lb", 4});
  const auto& ka = words_[0].sylls[0];
  const auto& sa = words_[0].sylls[1];
  const struct {
    uint32_t at, start, end;
  } cases[] = {{ka.start, ka.start, ka.nuc_start}, {ka.nuc_start, ka.nuc_start, ka.end},
               {ka.end, ka.end, sa.nuc_start}, {sa.end, sa.nuc_start, sa.end}};
  for (const auto& c : cases) {
    const uint32_t cells[] = {pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16), short_cell(3, 0)};
    for (int i = 0; i < 3; ++i) {
      rvm::set_var_type(cells_ + 8 * i, rvm::kTypePointer);
      rvm::set_var_word(cells_ + 8 * i, 0);
    }
    rvm::set_var_word(cells_, static_cast<int32_t>(c.at));
    ASSERT_EQ(run("set_f0_range_ptrs", {cells[0], cells[1], cells[2], cells[3]}), 0);
    EXPECT_EQ(static_cast<uint32_t>(rvm::var_word(cells_ + 8)), c.start);
    EXPECT_EQ(static_cast<uint32_t>(rvm::var_word(cells_ + 16)), c.end);
  }
  // No anchor: no stretch.
  rvm::set_var_word(cells_, 0);
  EXPECT_NE(run("set_f0_range_ptrs", {pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16), short_cell(3, 0)}), 0);
}

// The phrase's codes from its token: an alternative question is coded
// like a statement, a closing parenthesis keeps the code before it.
TEST_F(Tones, ThePhrasesTokenGivesItsCodes) {
  const struct {
    const char* type;
    const char* phr_tone;
    const char* bound_tone;
    int16_t bk, before, code, phr, bound;
  } cases[] = {{".", "l", "lb", 4, 0, 13, 3, 3},  {",", "h", "hb", 2, 0, 1, 2, 2},   {"alt?", "l", "lb", 4, 0, 13, 3, 3},
               {"wh?", "l", "hb", 3, 0, 26, 3, 2}, {"??", "h", "hb", 4, 0, 14, 2, 2}, {"!!", "l", "lb", 4, 0, 16, 3, 3},
               {")", "l", "lb", 1, 14, 14, 3, 3}};
  for (const auto& c : cases) {
    lay({casa()}, {c.type, "H", c.phr_tone, c.bound_tone, c.bk});
    for (const char* g : {"phr_tone_code", "bound_tone_code", "phr_bk_index"}) set(g, -5);
    set("phr_type_code", c.before);
    ASSERT_EQ(run("init_phr_feature_vars"), 0);
    EXPECT_EQ(get("phr_type_code"), c.code) << c.type;
    EXPECT_EQ(get("phr_tone_code"), c.phr) << c.type;
    EXPECT_EQ(get("bound_tone_code"), c.bound) << c.type;
    EXPECT_EQ(get("phr_bk_index"), c.bk) << c.type;
    fresh();
  }
}

// A nuclear first word is the nuclear word, every later one after it; the
// word's most stressed syllable is its primary-stressed one.
TEST_F(Tones, TheWordsPlaceTowardsTheNucleusAndItsStressedSyllable) {
  lay({casa(), la(), casa(0)}, {".", "H", "l", "lb", 4});
  nucleus(0);
  set("word_inton_pos", 0);
  std::vector<int16_t> seen;
  for (int w = 0; w < 3; ++w) {
    set_ptr("speech_word_start", words_[w].start);
    ASSERT_EQ(run("init_word_inton_vars"), 0);
    seen.push_back(get("word_inton_pos"));
  }
  EXPECT_EQ(seen, (std::vector<int16_t>{2, 4, 4}));
  set_ptr("syll_word_start_ptr", words_[0].start);
  set_ptr("syll_word_end_ptr", words_[0].end);
  ASSERT_EQ(run("find_most_stressed_syll"), 0);
  EXPECT_EQ(ptr("stressed_syll_ptr"), words_[0].sylls[0].start);
  const Tones::Word pero{{{{"p"}, {"e"}, {}, 0}, {{"r"}, {"o"}, {}, 1}}, 1, "h"};
  fresh();
  lay({pero}, {".", "H", "l", "lb", 4});
  set_ptr("syll_word_start_ptr", words_[0].start);
  set_ptr("syll_word_end_ptr", words_[0].end);
  ASSERT_EQ(run("find_most_stressed_syll"), 0);
  EXPECT_EQ(ptr("stressed_syll_ptr"), words_[0].sylls[1].start);
}

// The syllables of "la casa." as the speech stage visits them: the word
// and syllable, the syllable's number in its word and in the phrase, its
// stress and its place towards its word's stressed syllable.
const std::vector<Tones::Visit> kLaCasa = {{0, 0, 1, 1, 0, 0}, {1, 0, 1, 2, 1, 2}, {1, 1, 2, 3, 0, 3}};

// The driver over a statement: the phrase starts low on its unstressed
// first word, peaks at the nucleus and falls to its end.
TEST_F(Tones, TheDriverPlacesAStatementsTargetsInTurn) {
  lay({la(), casa()}, {".", "H", "l", "lb", 4});
  const auto placed = drive(kLaCasa);
  const auto& l = words_[0].sylls[0];
  const auto& ka = words_[1].sylls[0];
  const auto& sa = words_[1].sylls[1];
  EXPECT_EQ(ptr("nucl_word_mark"), words_[1].start);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0], (std::vector<tstt::Target>{{l.start, 0, 50}, {l.nuc_start, 97, 100}}));
  // The nuclear tone rules leave no level of their own for the end of the
  // syllable: its trailing target is at the bottom of the window.
  EXPECT_EQ(placed[1], (std::vector<tstt::Target>{{ka.start, 98, 50}, {ka.nuc_start, 50, 60}, {ka.nuc_end, 0, 0}}));
  EXPECT_EQ(placed[2], (std::vector<tstt::Target>{{sa.nuc_start, 30, -25}, {sa.nuc_start, 99, -65}}));
}

// The same statement through the program's own insert_f0: every target
// becomes a point of the F0 track, in time order, over the window of a
// voice of midline 120 and range 50 (base 66 Hz, 60 Hz for each 100 of
// level, no lower than the floor of 60).
class F0Track : public Tones {
 protected:
  F0Track() { full_ = true; }
};

TEST_F(F0Track, AStatementsTargetsBecomeTheF0TrackInTimeOrder) {
  lay({la(), casa()}, {".", "H", "l", "lb", 4});
  set_voice(120, 50);
  drive(kLaCasa);
  std::vector<std::pair<int32_t, int32_t>> track;
  for (const tstt::Point& p : tstt::points) {
    EXPECT_EQ(p.track, 0);
    track.push_back({p.time.to_int(), p.value});
  }
  // l a | k a | s a of 60 and 80 ms: the start (a time of 0 is taken as
  // 3 % of the first phone), the rise to the end of the first word, the
  // peak in the nucleus after its onset, the trailing target at the start
  // of the next onset, the phrase tone and the boundary at the floor.
  EXPECT_EQ(track, (std::vector<std::pair<int32_t, int32_t>>{
                       {1, 96}, {137, 126}, {198, 96}, {240, 102}, {281, 66}, {364, 60}, {419, 60}}));
}

// An exclamation with a prenuclear high tone: the phrase starts at 70 at
// the stressed first word's vowel (the high tone's peaks at the same
// anchors come later in the run and do not go back in time), rises to the
// tone's level, 40 higher in an exclamation, at the end of its syllable,
// peaks again at the nucleus and ends just below the window.
TEST_F(F0Track, AnExclamationRisesToItsFirstAccentAndEndsLow) {
  lay({mira(), casa()}, {"!", "H", "l", "lb", 2});
  set_voice(120, 50);
  drive({{0, 0, 1, 1, 1, 2}, {0, 1, 2, 2, 0, 3}, {1, 0, 1, 3, 1, 2}, {1, 1, 2, 4, 0, 3}});
  std::vector<std::pair<int32_t, int32_t>> track;
  for (const tstt::Point& p : tstt::points) track.push_back({p.time.to_int(), p.value});
  // m i | r a | k a | s a of 60 and 80 ms.
  // With the speech stage's own phrase and word variables the phrase's
  // first target lies at its start (3 % of the first phone) and holds to
  // the vowel; the accents after it are as before.
  EXPECT_EQ(track, (std::vector<std::pair<int32_t, int32_t>>{
                       {1, 78}, {62, 78}, {141, 162}, {338, 96}, {380, 108}, {421, 66}, {536, 60}, {559, 60}}));
}

// The phrase tone's times and levels are transcribed whole.
TEST(ToneData, ThePhraseToneTablesHaveEveryCase) {
  ASSERT_TRUE(tstt::bind_program());
  const rvm::TableDecl* times = tstt::table("span_phrase_tone_times");
  const rvm::TableDecl* levels = tstt::table("span_phrase_tone_levels");
  ASSERT_NE(times, nullptr);
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(times->row_count, 6);
  EXPECT_EQ(levels->row_count, 9);
  const rvm::TableDecl* continuation = tstt::table("span_phrase_tone_continuation");
  ASSERT_NE(continuation, nullptr);
  EXPECT_EQ(continuation->row_count, 1);
}

}  // namespace
