// The nucleus duration rules and the nucleus voicing amplitude, run on
// phone charts with the US English phones, syllables and words: each row
// of their decision tables against its transcribed value, and worked
// durations through the program's real arithmetic.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;
using Nucleus = SpeechChart;

// Each row presets the duration to 55 ms and runs start_dur once on a fresh chart. None of the
// table values is 55, so a row that expects 55 shows that no case fired, and a row that expects
// another value shows that the rule wrote it.
TEST_F(Nucleus, TheStartingDurationFollowsItsTablesRowByRow) {
  struct Seg {
    // A list of n phones has n + 1 marks, index 0 being the start of the first phone. For a and y,
    // {20, 1, 2} is a 20 ms segment over the y, from the mark between the two phones to the mark
    // after it.
    int ms, from, to;  // from, to: indexes of the nucleus marks
  };
  struct Case {
    const char* what;
    std::vector<std::string> nucleus, after;
    int16_t stress;
    bool word_boundary_at_end;
    int32_t ms;  // 55: unchanged
    std::vector<Seg> segments;
  };
  // The durations (ms) of the program's tables single_vowel_ms, its
  // hiatus_vowel_ms (before the same reduced vowel, otherwise), and
  // closed_by_r_ms and closed_by_l_ms, row by row.
  const int32_t A[] = {70, 75, 85, 100, 120, 130};
  // The smaller value needs a reduced vowel directly after, with no word boundary between: a@
  // before a@ gives 40, while a@ before t, before a word mark or at the chart's end gives 100.
  const int32_t hiatus[] = {40, 100};
  // The order is i, U, A, o, then any other vowel: o with r is D[3], 160 ms, and e, which has no
  // row of its own, takes the last, 150.
  const int32_t D[] = {125, 130, 165, 160, 150};
  const int32_t E[] = {160, 130, 140};
  const Case cases[] = {
      {"A1 schwa", {"x"}, {}, 0, false, A[0], {}},
      {"A1 the reduced high vowel, before the lax high row", {"X"}, {}, 0, false, A[0], {}},
      {"A2 lax high", {"I"}, {}, 0, false, A[1], {}},
      {"A3 lax mid", {"E"}, {}, 0, false, A[2], {}},
      {"A4 tense high", {"u"}, {}, 0, false, A[3], {}},
      {"A4 R with stress 0", {"R"}, {}, 0, false, A[3], {}},
      {"A5 R with another stress is tense and mid", {"R"}, {}, 1, false, A[4], {}},
      {"A5 tense mid", {"o"}, {}, 0, false, A[4], {}},
      {"A6 lax low", {"A"}, {}, 0, false, A[5], {}},
      {"A6 tense low", {"Y"}, {}, 0, false, A[5], {}},
      {"A7 before the same vowel", {"a@"}, {"a@"}, 0, false, hiatus[0], {}},
      {"A7 the other vowel before it", {"c@"}, {"a@"}, 0, false, hiatus[0], {}},
      {"A7 before another phone", {"a@"}, {"t"}, 0, false, hiatus[1], {}},
      {"A7 at a word boundary", {"a@"}, {"a@"}, 0, true, hiatus[1], {}},
      {"A7 at the end of the chart", {"a@"}, {}, 0, false, hiatus[1], {}},
      {"A8 a vowel of no height outside the literals", {"Aa"}, {}, 0, false, 55, {}},
      {"B vowel and y", {"a", "y"}, {}, 0, false, 140, {{20, 1, 2}}},
      {"B vowel and w", {"a", "w"}, {}, 0, false, 130, {{10, 1, 2}}},
      {"C two phones and a transition", {"a", " ", "i"}, {}, 0, false, 180, {{10, 0, 1}, {40, 2, 3}}},
      {"D i closed by r", {"i", "r"}, {}, 0, false, D[0], {{40, 1, 2}}},
      {"D U closed by r", {"U", "r"}, {}, 0, false, D[1], {{40, 1, 2}}},
      {"D A closed by r", {"A", "r"}, {}, 0, false, D[2], {{40, 1, 2}}},
      {"D o closed by r", {"o", "r"}, {}, 0, false, D[3], {{40, 1, 2}}},
      {"D another vowel closed by r", {"e", "r"}, {}, 0, false, D[4], {{40, 1, 2}}},
      {"E o closed by l", {"o", "l"}, {}, 0, false, E[0], {{30, 1, 2}}},
      {"E E closed by l", {"E", "l"}, {}, 0, false, E[1], {{30, 1, 2}}},
      {"E another vowel closed by l", {"a", "l"}, {}, 0, false, E[2], {{30, 1, 2}}},
      {"F nothing fits", {"b", "t"}, {}, 0, false, 55, {}},
  };
  for (const Case& c : cases) {
    fresh();
    const std::vector<uint32_t> marks = phones(c.nucleus, c.stress);
    phones(c.after);
    if (c.word_boundary_at_end) {
      // Putting the nucleus end into the word stream as well is what separates the two vowels: the
      // a@ a@ that gives 40 ms without this mark gives 100 with it.
      ASSERT_EQ(vdef_proj(in_, marks.back(), kWord), 1);
    }
    set_ptr("nuc_start_ptr", marks.front());
    set_ptr("nuc_end_ptr", marks.back());
    set_nucdur(rvm::Real(55));
    EXPECT_EQ(run("start_dur"), 0) << c.what;
    EXPECT_EQ(nucdur().word(), rvm::Real(c.ms).word()) << c.what;
    // This is an ASSERT because the loop below indexes the recorded list by the expected count,
    // and a shorter list would be read past its end. It leaves the whole test, so later rows do
    // not run after a failure here.
    ASSERT_EQ(tsts::segments.size(), c.segments.size()) << c.what;
    for (std::size_t i = 0; i < c.segments.size(); ++i) {
      EXPECT_EQ(tsts::segments[i].ms_raw, rvm::Real(c.segments[i].ms).word()) << c.what;
      EXPECT_EQ(tsts::segments[i].from, marks[static_cast<std::size_t>(c.segments[i].from)]) << c.what;
      EXPECT_EQ(tsts::segments[i].to, marks[static_cast<std::size_t>(c.segments[i].to)]) << c.what;
      EXPECT_EQ(tsts::segments[i].kind, 0) << c.what;
    }
  }
}

// Worked durations: a starting duration, the lengthening group the
// syllable's place selects, the factor, exactly.
TEST_F(Nucleus, PhrasePositionLengtheningScalesByTheFirstCaseThatMatches) {
  struct Case {
    const char* what;
    std::vector<std::string> onset, nucleus, coda, after;
    int16_t syll_stress, word_stress;
    bool pause_after, word_final;
    int32_t start;        // ms
    int32_t raw;          // the result, a real
    const char* ghost = nullptr;  // diaph_ghost of the phone after the nucleus, or null
  };
  // Raw values are ten-thousandths of a millisecond, and factors multiply in turn. The open tense
  // o that ends its word goes 120 x 1.1 = 132, then x 1.4 = 184.8, raw 1848000; the reduced word
  // goes 85 x 1.5 = 127.5, then x 0.75 = 95.625, raw 956250. The phrase-final rows take a single
  // factor, such as 75 x 2.5 = 187.5.
  const Case cases[] = {
      {"medial, closed, before a voiced stop: 1.5", {"b"}, {"a"}, {"d"}, {"t"}, 1, 1, false, true, 130, 1950000},
      {"medial, before a nasal and a voiceless stop: 1.2", {"b"}, {"A"}, {"n", "t"}, {}, 1, 1, false, true, 130, 1560000},
      {"medial, A before a nasal: 1.4", {"b"}, {"A"}, {"n", "d"}, {}, 1, 1, false, true, 130, 1820000},
      {"medial, before a flap for t: 1.25", {"b"}, {"E"}, {"F"}, {}, 1, 1, false, true, 85, 1062500, "+t"},
      {"medial, reduced word: 1.5, then 0.75", {"b"}, {"E"}, {"d"}, {}, 1, -1, false, true, 85, 956250},
      {"medial, open, tense, ends the word: 1.1 then 1.4", {"b"}, {"o"}, {}, {"d"}, 1, 1, false, true, 120, 1848000},
      {"medial, before a voiceless phone: word end only, 1.4", {"b"}, {"o"}, {}, {"t"}, 1, 1, false, true, 120, 1680000},
      {"medial, before a voiceless coda: nothing", {"b"}, {"E"}, {"t"}, {}, 1, 1, false, true, 85, 850000},
      {"final, lax non-low, primary: 2.5", {"b"}, {"I"}, {}, {"#"}, 1, 1, true, true, 75, 1875000},
      {"final, before a voiceless consonant, single lax: 1.8", {"b"}, {"I"}, {"t"}, {"#"}, 1, 1, true, true, 75, 1350000},
      {"final, tense, primary, before nothing voiced: 2.0", {"b"}, {"o"}, {}, {"#"}, 1, 1, true, true, 120, 2400000},
      {"final, unstressed, two phones: 1.2", {"b"}, {"x", "r"}, {}, {"#"}, 0, 1, true, true, 150, 1800000},
      {"final, unstressed before a nasal: 1.6", {"b"}, {"x"}, {"n"}, {"#"}, 0, 1, true, true, 70, 1120000},
      {"final, not word-final, unstressed: 1.1", {"b"}, {"x"}, {}, {"#"}, 0, 1, true, false, 70, 770000},
  };
  for (const Case& c : cases) {
    fresh();
    const Marks m = word(c.onset, c.nucleus, c.coda, c.after, c.syll_stress, c.syll_stress);
    // 10 is the byte offset of diaph_ghost in the phone's record. The feature is written on the
    // first coda phone, so a row with a ghost needs a coda. Here it makes F count as a flapped t,
    // and 85 x 1.25 gives 106.25 ms.
    if (c.ghost != nullptr) feature(m.coda.front(), std::string("diaph_ghost=") + c.ghost, 10);
    set("word_stress", c.word_stress);
    set("pause_after_word", c.pause_after ? 1 : 0);
    set("word_final_syll", c.word_final ? 1 : 0);
    set_nucdur(rvm::Real(c.start));
    // The medial group goes first, and a result other than 0 passes the syllable on to the final
    // group. The order matters, because the medial rule can scale the duration before it turns the
    // syllable down.
    if (run("phrase_medial_dur") != 0) run("phrase_final_dur");
    EXPECT_EQ(nucdur().word(), c.raw) << c.what;
  }
}

// A result of 94 does not mean that nothing was changed: the medial rule has already scaled 70 by
// 1.2 to 84 ms when it returns it. The final rule must then leave the 84 alone, or the syllable
// would be lengthened twice.
TEST_F(Nucleus, AnUnstressedSyllableOfAReducedWordLeavesTheMedialGroupAfterItsOwnFactor) {
  word({"b"}, {"x"}, {"d"}, {}, 0, 0);
  set("word_stress", -1);
  set_nucdur(rvm::Real(70));
  EXPECT_EQ(run("phrase_medial_dur"), 94);
  EXPECT_EQ(nucdur().word(), 840000);
  EXPECT_EQ(run("phrase_final_dur"), 94) << "the word is not before the pause";
  EXPECT_EQ(nucdur().word(), 840000);
}

TEST_F(Nucleus, WordFinalLengtheningReadsTheLastPhoneRowByRow) {
  // The tenths of the program's table word_final_tenths, row by row.
  const int W[] = {12, 12, 14, 15, 15, 14, 12};
  struct Case {
    const char* what;
    std::string phone;
    int16_t stress;
    int tenths;  // 10: no change
  };
  const Case cases[] = {
      {"tense, stress 0", "i", 0, W[0]}, {"tense o, stress 2", "o", 2, W[1]}, {"tense, stress 1", "o", 1, W[2]},
      {"R is tense", "R", 1, W[2]},      {"a stressed syllabic", "n", 1, W[5]},
      {"lax c, stress 0", "c", 0, W[6]}, {"lax vowel, other", "E", 1, 10},
  };
  for (const Case& c : cases) {
    fresh();
    word({"b"}, {c.phone}, {}, {}, c.stress);
    set_nucdur(rvm::Real(100));
    // The rule answers 0 for the row without a change too, so the result tells that the nucleus
    // ends the word, not that it was lengthened.
    EXPECT_EQ(run("word_final_lengthening"), 0) << c.what;
    // From 100 ms the expected value is ten times the tenths: 14 tenths give 140 ms, and 10 tenths
    // give back 100.
    EXPECT_EQ(nucdur().word(), rvm::Real(10 * c.tenths).word()) << c.what;
  }
  fresh();
  word({"b"}, {"i"}, {"t"});
  set_nucdur(rvm::Real(100));
  EXPECT_EQ(run("word_final_lengthening"), 94) << "a coda: the nucleus does not end the word";
  EXPECT_EQ(nucdur().word(), rvm::Real(100).word());
}

// The parts act on one running duration, so a row can pass through two of them: 100 x 1.1 for the
// voiced fricative, then x 0.9 for word stress 0, is 99 ms, raw 990000. With word stress 1 the
// same phones stop at 110.
TEST_F(Nucleus, AdjustmentsApplyTheirPartsInOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> onset, nucleus, coda;
    int16_t syll_stress, word_stress;
    bool aspirated_onset;
    const char* spelling;
    int32_t start, raw;
  };
  // The row for "that" starts from 123 and ends at 85, which no factor in whole hundredths gives,
  // so it shows a value set outright and not a scaled one. Among the reduced words, A takes 0.8
  // and E takes 0.9.
  const Case cases[] = {
      {"A1 before a voiced fricative", {"b"}, {"E"}, {"v"}, 1, 1, false, nullptr, 100, 1100000},
      {"B after an aspirated release", {"t"}, {"E"}, {"d"}, 1, 1, true, nullptr, 100, 900000},
      {"A1, then C for stress 0", {"b"}, {"E"}, {"v"}, 1, 0, false, nullptr, 100, 990000},
      {"C a reduced word ending in A", {"b"}, {"A"}, {"d"}, 1, -1, false, nullptr, 100, 800000},
      {"C another reduced word", {"b"}, {"E"}, {"d"}, 1, -1, false, nullptr, 100, 900000},
      {"C the word spelled that, ending in schwa", {"D"}, {"x"}, {"t"}, 1, 0, false, "that", 123, 850000},
      {"positive stress, no case", {"b"}, {"E"}, {"d"}, 1, 1, false, nullptr, 100, 1000000},
  };
  for (const Case& c : cases) {
    fresh();
    const Marks m = word(c.onset, c.nucleus, c.coda, {}, c.syll_stress, c.syll_stress);
    // 9 is the byte offset of transition in the phone's record. The release belongs to the onset,
    // so the rule has to look back from the nucleus to find it.
    if (c.aspirated_onset) feature(m.onset.front(), "transition=asp", 9);
    if (c.spelling != nullptr) letters(c.spelling, m.onset.front());
    set("word_stress", c.word_stress);
    set_nucdur(rvm::Real(c.start));
    EXPECT_EQ(run("dur_adjustments"), 0) << c.what;
    EXPECT_EQ(nucdur().word(), c.raw) << c.what;
  }
}

// The result and the value are both checked, since one does not give the other: language 6 answers
// 0 with the 100 ms unchanged, and a refusal answers 94 with the 100 ms unchanged. The rows that
// stretch do so by 1.2, to 120 ms.
TEST_F(Nucleus, FocusStretchesOnlyTheAccentedSyllableOfAFocusedWord) {
  struct Case {
    const char* what;
    int16_t language, level, pos, phr_final;
    int32_t result, raw;
  };
  // The first two rows differ only in the level, 6 against 5, which fixes the lower edge of focus.
  // Position 2 is the accented syllable here, and 3 is another one.
  const Case cases[] = {
      {"focused", 1, 6, 2, 0, 0, 1200000},          {"level 5 is not focus", 1, 5, 2, 0, 94, 1000000},
      {"another syllable", 1, 7, 3, 0, 94, 1000000}, {"Chinese accepts the value", 6, 7, 2, 0, 0, 1000000},
      {"French only phrase-final", 3, 7, 2, 0, 94, 1000000}, {"French phrase-final", 3, 7, 2, 1, 0, 1200000},
  };
  for (const Case& c : cases) {
    fresh();
    set("current_language", c.language);
    set("word_stress_level", c.level);
    set("accent_syll_pos", c.pos);
    set("phr_final_word", c.phr_final);
    // The duration goes in by reference through a variable cell, which needs its type set as well
    // as its word; the rule writes the stretched value back into the same cell.
    rvm::set_var_type(cells_, rvm::kTypeReal);
    rvm::set_var_word(cells_, rvm::Real(100).word());
    EXPECT_EQ(run("stretch_focus", {pvv::ref(cells_)}), c.result) << c.what;
    EXPECT_EQ(rvm::var_word(cells_), c.raw) << c.what;
  }
}

TEST_F(Nucleus, TheStartingDurationThenTheLengtheningThenTheAdjustmentsThenTheSegment) {
  const Marks m = word({"b"}, {"a"}, {"d"}, {"t"});
  set("word_stress", 0);
  // The factor is in per cent, so 100 leaves the duration as it is.
  set_real("cur_stretch_fac", rvm::Real(100));
  set_ptr("ac_nuc_start_ptr", m.nucleus.front());
  set_ptr("ac_nuc_end_ptr", m.nucleus.back());
  // This 1 ms has to be replaced by the starting duration: if it survived, the two factors would
  // give 1.35 ms in place of 175.5.
  set_nucdur(rvm::Real(1));
  EXPECT_EQ(run("assign_eng_nuc_durs"), 0);
  EXPECT_EQ(nucdur().word(), 1755000) << "130 x 1.5 x 0.9";
  // The fraction is dropped, not rounded up to 176.
  EXPECT_EQ(ms_after(m.nucleus.front()), 175) << "175.5 in whole ms";
}

// The acoustic nucleus: the vowel [a] and the transition span after it,
// 30 ms unless given.
TEST_F(Nucleus, TheDistributionFitsTheAcousticNucleusToTheDuration) {
  struct Case {
    const char* what;
    // A transition of -1 means that the row has no transition span, which also ends the acoustic
    // nucleus at the vowel and skips the check on the span after it.
    int32_t nucdur, transition;
    int16_t stretch, level;
    int vowel, transition_after;
  };
  // With enough time the transition keeps its 30 ms and the vowel gets the other 70. When 20 ms
  // cannot hold the transition, the vowel gets its minimum of 3 and the transition shrinks to the
  // remaining 17. A stretch of 150 per cent makes 150 ms of 100, and focus multiplies by 1.2.
  const Case cases[] = {
      {"no transition", 100, -1, 100, 0, 100, -1},
      {"the vowel takes what the transition leaves", 100, 30, 100, 0, 70, 30},
      {"shorter than the transition: shrunk, the vowel at its minimum", 20, 30, 100, 0, 3, 17},
      {"the voice's stretch factor", 100, -1, 150, 0, 150, -1},
      {"focus on the accented syllable", 100, -1, 100, 6, 120, -1},
  };
  for (const Case& c : cases) {
    fresh();
    const std::vector<uint32_t> m = phones({"b", "a", " "}, 1);
    EXPECT_EQ(vdef_proj(in_, m[1], kMs), 1);
    EXPECT_EQ(vdef_proj(in_, m[2], kMs), 1);
    if (c.transition >= 0) span(kMs, m[2], m[3], static_cast<int16_t>(c.transition));
    set_ptr("nuc_start_ptr", m[1]);
    set_ptr("nuc_end_ptr", m[2]);
    set_ptr("ac_nuc_start_ptr", m[1]);
    // The acoustic nucleus reaches over the transition, so its end is m[3] while nuc_end_ptr stays
    // at the vowel's end, m[2].
    set_ptr("ac_nuc_end_ptr", c.transition >= 0 ? m[3] : m[2]);
    set_real("cur_stretch_fac", rvm::Real(c.stretch));
    set("word_stress_level", c.level);
    set("accent_syll_pos", 2);
    set("trans_min_dur", 1);
    set_nucdur(rvm::Real(c.nucdur));
    EXPECT_EQ(run("distribute_nucdur"), 0) << c.what;
    EXPECT_EQ(ms_after(m[1]), c.vowel) << c.what;
    if (c.transition >= 0) { EXPECT_EQ(ms_after(m[2]), c.transition_after) << c.what; }
  }
}

// A phone's minimum is 3 ms and a transition's is trans_min_dur, 1 here. Both phones are raised,
// from 0 and from 2; of the transitions, the one of 0 ms is raised and the one of 2 ms is already
// long enough.
TEST_F(Nucleus, ShortSegmentsAreRaisedToTheirMinimum) {
  // [a] 0 ms, its transition span 0 ms, [b] 2 ms, its transition span 2 ms.
  const std::vector<uint32_t> m = phones({"a", " ", "b", " "});
  for (std::size_t i = 0; i + 1 < m.size(); ++i) span(kMs, m[i], m[i + 1], i < 2 ? 0 : 2);
  set("trans_min_dur", 1);
  rvm::set_var_type(cells_, rvm::kTypePointer);
  rvm::set_var_word(cells_, static_cast<int32_t>(m.front()));
  rvm::set_var_type(cells_ + 8, rvm::kTypePointer);
  rvm::set_var_word(cells_ + 8, static_cast<int32_t>(m.back()));
  EXPECT_EQ(run("apply_min_durs", {pvv::ref(cells_), pvv::ref(cells_ + 8)}), 0);
  EXPECT_EQ(ms_after(m[0]), 3) << "a segment";
  EXPECT_EQ(ms_after(m[1]), 1) << "a transition";
  EXPECT_EQ(ms_after(m[2]), 3) << "a segment";
  EXPECT_EQ(ms_after(m[3]), 2) << "a transition of 2 ms stays";
}

// ---------------------------------------------------------------------------
// Voicing amplitude.

TEST_F(Nucleus, TheVoicingBaseFollowsTheFirstPhoneRowByRow) {
  struct Case {
    const char* what;
    std::vector<std::string> nucleus, after;
    int16_t tract;
    int16_t start;
  };
  // Stress 1 in a stressed word keeps the later reductions out of these numbers. Row 4 depends on
  // what follows: c with y or r inside the nucleus gives 56, c before a t outside it 52. The
  // syllabic values of row 12 need the nasal to be the whole nucleus: in a male tract m alone
  // gives 55, n with r 57.
  const Case cases[] = {
      {"1", {"a"}, {}, 0, 50},         {"2", {"A"}, {}, 0, 49},
      {"3", {"H"}, {}, 0, 54},         {"4 before y", {"c", "y"}, {}, 0, 56},
      {"4 before r", {"c", "r"}, {}, 0, 56}, {"4 before t", {"c"}, {"t"}, 0, 52},
      {"5", {"E"}, {}, 0, 54},         {"6 i", {"i"}, {}, 0, 55},
      {"6 e", {"e"}, {}, 0, 55},       {"7", {"I"}, {}, 0, 57},
      {"8 X", {"X"}, {}, 0, 53},                    {"8 x", {"x"}, {}, 0, 52},
      {"9", {"R"}, {}, 0, 54},         {"10", {"u"}, {}, 0, 59},
      {"11", {"o"}, {}, 0, 56},       {"12 syllabic n, female", {"n"}, {}, 1, 53},
      {"12 syllabic m, male", {"m"}, {}, 0, 55}, {"12 n and more", {"n", "r"}, {}, 0, 57},
      {"13", {"U"}, {}, 0, 57},
  };
  for (const Case& c : cases) {
    fresh();
    word({"b"}, c.nucleus, {}, c.after, 1);
    set("word_stress", 1);
    set("phr_initial_word", 1);
    set_vocal_tract(c.tract);
    EXPECT_EQ(run("get_nuc_AV"), 0) << c.what;
    EXPECT_EQ(get("nuc_av_start"), c.start) << c.what;
  }
}

// One vowel gets different starts from its surroundings: x is 52 by default, 53 when another
// syllable follows in the word, 54 in a reduced word and 48 after i. The syllables are laid out by
// hand here, so that the stress of the one before can be set too.
TEST_F(Nucleus, TheVoicingOfTheReducedVowelsHasContexts) {
  struct Case {
    const char* what;
    std::string before, vowel;
    int16_t word_stress, prev_syll, own_syll;
    bool syllable_after;  // the vowel ends a syllable inside the word
    int16_t start;
  };
  const Case cases[] = {
      {"reduced word, x", "b", "x", -1, 0, 1, false, 54},   {"reduced word, X", "b", "X", -1, 0, 1, false, 55},
      {"open inside the word, x", "b", "x", 1, 0, 1, true, 53}, {"after i, x", "i", "x", 1, 0, 1, false, 48},
      {"after i, X", "i", "X", 1, 0, 1, false, 53},          {"after a stressed syllable", "b", "X", 1, 1, 0, false, 51},
      {"otherwise, x", "b", "x", 1, 0, 1, false, 52},
  };
  for (const Case& c : cases) {
    fresh();
    const std::vector<uint32_t> first = phones({"b"});
    span(kSyll, first.front(), first.back(), c.prev_syll);
    // The vowel is the second phone of its own syllable: the phone it is judged against, b or i,
    // is m[0], and the nucleus runs from m[1] to m[2].
    const std::vector<uint32_t> m = phones({c.before, c.vowel}, 1);
    std::vector<uint32_t> rest;
    if (c.syllable_after) {
      span(kSyll, m.front(), m.back(), c.own_syll);
      rest = phones({"t"});
      span(kSyll, rest.front(), rest.back(), 0);
    } else {
      span(kSyll, m.front(), m.back(), c.own_syll);
    }
    // The word runs to the last mark laid down, so it takes in the extra syllable when there is
    // one; that is what makes the vowel's syllable end inside the word.
    span(kWord, first.front(), last_);
    set_ptr("syll_start_ptr", m.front());
    set_ptr("syll_end_ptr", m.back());
    set_ptr("nuc_start_ptr", m[1]);
    set_ptr("nuc_end_ptr", m[2]);
    set("syll_stress", 1);
    set("word_stress", c.word_stress);
    set("phr_initial_word", 1);
    EXPECT_EQ(run("get_GA_nuc_AV"), 0) << c.what;
    EXPECT_EQ(get("nuc_av_start"), c.start) << c.what;
  }
}

TEST_F(Nucleus, TheEndValueAndTheUnstressedReductions) {
  struct Case {
    const char* what;
    std::vector<std::string> nucleus;
    int16_t syll_stress, word_stress;
    bool initial_word, statement_final;
    int16_t start, end;
  };
  // The first row gives the unreduced 50 and 48 of [a]. Against it, a final l lowers just the end,
  // to 46, while statement-final position lowers an unstressed [a] by 5 at the start and 6 at the
  // end, to 45 and 42. Diphthongs have rows of their own.
  const Case cases[] = {
      {"primary stress keeps its values", {"a"}, 1, 1, false, false, 50, 48},
      {"a final liquid: 4 dB lower", {"a", "l"}, 1, 1, false, false, 50, 46},
      {"statement-final, unstressed", {"a"}, 0, 1, false, true, 45, 42},
      {"statement-final, a diphthong", {"Y"}, 0, 1, false, true, 56, 52},
      {"statement-final, default stress", {"a"}, 2, 1, false, true, 47, 44},
      {"statement-final, primary in a stressed word", {"a"}, 1, 1, false, true, 48, 44},
      {"statement-final, primary in an unstressed word", {"a"}, 1, 0, false, true, 46, 42},
      {"an unstressed word, unstressed", {"a"}, 0, 0, false, false, 47, 44},
      {"an unstressed word, a diphthong", {"W"}, 1, -1, false, false, 56, 53},
      {"an unstressed word, stressed", {"a"}, 1, 0, false, false, 48, 45},
      {"phrase-initial, unstressed", {"a"}, 0, 0, true, true, 47, 43},
      {"phrase-initial, a diphthong", {"O"}, 2, 1, true, false, 56, 53},
  };
  for (const Case& c : cases) {
    fresh();
    const Marks m = word({"b"}, c.nucleus, {}, {}, c.syll_stress, c.syll_stress);
    // The word is statement-final when the phrase ends at the word's own end. The coda is empty in
    // these rows, yet its mark list still has to hold that end mark for back() to be valid.
    set_ptr("phrase_end_ptr", c.statement_final ? m.coda.back() : end_);
    set("phrase_class", 13);
    set("word_stress", c.word_stress);
    set("phr_initial_word", c.initial_word ? 1 : 0);
    EXPECT_EQ(run("get_nuc_AV"), 0) << c.what;
    EXPECT_EQ(get("nuc_av_start"), c.start) << c.what;
    EXPECT_EQ(get("nuc_av_end"), c.end) << c.what;
  }
}

// At the onset, a first formant of 601 with the second 299 above it costs 2, and 600 with the same
// distance costs nothing, so the first formant must exceed 600. With 800 and 900 at both ends a
// later case would fit as well, but the start still drops by 2 and no further.
TEST_F(Nucleus, AFemaleTractLowersTheStartOnceWhenTheFormantsLieClose) {
  struct Case {
    const char* what;
    int16_t tract, f1_on, f2_on, f1_off, f2_off;
    int16_t change;
  };
  const Case cases[] = {
      {"601 and 299 apart", 1, 601, 900, 0, 0, -2}, {"600 and 299 apart", 1, 600, 899, 0, 0, 0},
      {"offset 651 and 399 apart", 1, 0, 0, 651, 1050, -2}, {"a high first formant", 1, 760, 1760, 760, 1760, -1},
      {"the first and a later case", 1, 800, 900, 800, 900, -2}, {"a male tract", 0, 601, 900, 0, 0, 0},
  };
  for (const Case& c : cases) {
    fresh();
    set_vocal_tract(c.tract);
    set("f1_on_val", c.f1_on);
    set("f2_on_val", c.f2_on);
    set("f1_off_val", c.f1_off);
    set("f2_off_val", c.f2_off);
    set("nuc_av_start", 50);
    EXPECT_EQ(run("adjust_AV_for_fem_voice"), 0) << c.what;
    EXPECT_EQ(get("nuc_av_start"), 50 + c.change) << c.what;
  }
}

TEST_F(Nucleus, AnotherLanguageOrDialectLeavesTheVoicingValues) {
  // Each pair departs from US English, language 1 with dialect 0, in one value. The first element
  // names its type, so that the bare {1, 1} after it can be converted to the same pair.
  for (auto [language, dialect] : {std::pair<int16_t, int16_t>{2, 0}, {1, 1}}) {
    fresh();
    word({"b"}, {"a"}, {});
    set("current_language", language);
    set("dialect", dialect);
    set("nuc_av_start", -1);
    set("nuc_av_end", 7);
    // The answer is 0 although nothing is computed; the presets of -1 and 7 show that both
    // variables are left alone.
    EXPECT_EQ(run("get_nuc_AV"), 0);
    EXPECT_EQ(get("nuc_av_start"), -1);
    EXPECT_EQ(get("nuc_av_end"), 7);
  }
}

}  // namespace
