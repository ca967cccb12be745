// The German intonation's checks on small charts: the syllables that carry
// an accent, a target's time against the last one, the pending third
// target drawn, kept or dropped (and each drop counted and logged), and
// the syllables of a stretch counted from its spelling.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

// The file's own names: the tests of a folder are compiled together.
namespace intonation_test {
namespace {

class Intonation : public dede61_test::GermanChart {
 protected:
  // Two syllables of phones from the chart's start, [t a] of value 1 and
  // [n a] of value 0; marks_ holds the five marks, the second syllable is
  // the current one.
  void lay_two_syllables() {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    marks_ = {rvm::chart(in_)->start_mark};
    for (const char* name : {"t", "a", "n", "a"}) {
      uint32_t next = 0;
      add_phone(marks_.back(), name, "", "", &next);
      ASSERT_NE(next, 0u) << name;
      marks_.push_back(next);
    }
    for (const uint32_t m : {marks_[0], marks_[2], marks_[4]}) ASSERT_EQ(vdef_proj(in_, m, stream("syllable")), 1);
    insert_short("syllable", marks_[0], marks_[2], 1);
    insert_short("syllable", marks_[2], marks_[4], 0);
    set_ptr("syll_start_ptr", marks_[2]);
    set_ptr("syll_end_ptr", marks_[4]);
  }
  // The same two syllables timed (50 ms a phone) in one intonation phrase,
  // the pitch window drawing a level as its own value (no base, a window
  // of 100, no declination, no floor above -100): the second syllable's
  // vowel is the nucleus. The syllable starts at `start` ms: the F0 track
  // keeps what earlier runs drew, so a later run starts later.
  void lay_timed_phrase(int start = 100) {
    lay_two_syllables();
    for (const uint32_t m : marks_) ASSERT_EQ(vdef_proj(in_, m, stream("Ms")), 1);
    for (std::size_t k = 0; k + 1 < marks_.size(); ++k) insert_short("Ms", marks_[k], marks_[k + 1], 50);
    for (const uint32_t m : {marks_[0], marks_[4]}) ASSERT_EQ(vdef_proj(in_, m, stream("inton_phr")), 1);
    insert_short("inton_phr", marks_[0], marks_[4], 1);
    set_ptr("nuc_start_ptr", marks_[3]);
    set_ptr("nuc_end_ptr", marks_[4]);
    set_ptr("ac_nuc_start_ptr", marks_[3]);
    set_ptr("ac_nuc_end_ptr", marks_[4]);
    set_ptr("prev_ac_nuc_start_ptr", marks_[1]);
    set_ptr("prev_ac_nuc_end_ptr", marks_[2]);
    set_ptr("phrase_start_ptr", marks_[0]);
    set_ptr("phrase_end_ptr", marks_[4]);
    set_ptr("t1_target_ptr", marks_[2]);
    set_ptr("t2_target_ptr", marks_[3]);
    set_global("phrase_syll_count", 2);
    set_real("f0_base", 0);
    set_real("f0_wind", 100);
    set_real("base_decl_rate", 0);
    set_real("wind_decl_rate", 0);
    set_global("f0_floor", -100);
    set_real("syll_start_time", start);
    set_real("last_f0_time", 0);
    while (arrayStreamNextVal(in_, global("f0_array"), &time_, &value_) == 1) {
    }
  }
  // The F0 targets drawn since the last look: (ms, level).
  std::vector<std::pair<int32_t, int32_t>> targets() {
    std::vector<std::pair<int32_t, int32_t>> got;
    while (arrayStreamNextVal(in_, global("f0_array"), &time_, &value_) == 1) got.emplace_back(time_, value_);
    return got;
  }
  int32_t time_ = 0, value_ = 0;
  void set_real(const char* name, int ms) { rvm::set_int(in_, handle(name), ms * 10000); }
  int real(const char* name) const { return word(name) / 10000; }
  std::vector<uint32_t> marks_;
};

TEST_F(Intonation, OnlyPrimaryStressedSyllablesCarryAnAccent) {
  for (const auto& [stress, rc] : std::vector<std::pair<int16_t, int32_t>>{{1, 0}, {0, 94}, {2, 94}}) {
    set_global("syll_stress", stress);
    EXPECT_EQ(run("is_target_syll"), rc) << stress;
  }
}

// The first target of an utterance may stand at time 0; any later one must
// come after the last target placed.
TEST_F(Intonation, ATargetMustComeAfterTheLastOne) {
  lay_two_syllables();
  struct Case {
    int syll_time, last, offset;
    int32_t rc;
  } cases[] = {{0, 0, 0, 0}, {0, 0, 5, 0}, {40, 50, 10, 94}, {40, 50, 5, 94}, {40, 50, 30, 0}};
  for (const Case& c : cases) {
    set_real("syll_start_time", c.syll_time);
    set_real("last_f0_time", c.last);
    EXPECT_EQ(run("valid_f0_posn", ptr_cell(0, marks_[2]), short_cell(1, static_cast<int16_t>(c.offset))), c.rc)
        << c.syll_time << "+" << c.offset << " after " << c.last;
    EXPECT_EQ(real("f0_time"), c.syll_time + c.offset);
  }
}

// Where the pending third target stands decides whether it is drawn, waits
// or is dropped; a dropped one is counted and said on the log.
TEST_F(Intonation, TheThirdTargetIsDrawnKeptOrDroppedAndCounted) {
  lay_two_syllables();
  struct Case {
    int mark;  // where the target waits
    int16_t final_syll, state;
    bool kept, dropped;
  } cases[] = {
      {0, 0, 0, true, false},   // before the phone that opens this syllable: still pending
      {1, 0, 0, false, true},   // on the last phone of the previous syllable: its place has passed
      {3, 1, 0, false, true},   // inside, the phrase's last syllable
      {3, 0, 3, false, true},   // inside, the nuclear syllable
      {3, 0, 0, false, false},  // inside: drawn
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.mark) + "/" + std::to_string(c.final_syll) + "/" +
                              std::to_string(c.state);
    rvm::set_int(in_, handle("f0_targets_dropped"), 0);
    set_global("t3_placed_flag", 0);
    set_ptr("t3_target_ptr", marks_[static_cast<std::size_t>(c.mark)]);
    set_global("t3_target_time", 80);
    set_global("t3_target_level", 50);
    set_global("phrase_final_syll", c.final_syll);
    set_global("inton_state", c.state);
    log();
    EXPECT_EQ(run_quietly("insert_target_t3"), 0) << where;
    EXPECT_EQ(word("f0_targets_dropped"), c.dropped ? 1 : 0) << where;
    EXPECT_EQ(log().find("third F0 target dropped") != std::string::npos, c.dropped) << where;
    if (c.kept) {
      EXPECT_EQ(ptr("t3_target_ptr"), marks_[static_cast<std::size_t>(c.mark)]) << where;
      EXPECT_EQ(global("t3_target_time"), 80) << where;
    } else {
      EXPECT_EQ(ptr("t3_target_ptr"), ptr("no_target_ptr")) << where;
      EXPECT_EQ(global("t3_target_time"), 0) << where;
      EXPECT_EQ(global("t3_target_level"), 0) << where;
    }
    EXPECT_EQ(global("t3_placed_flag"), !c.kept && !c.dropped ? 1 : 0) << where;
  }
}

TEST_F(Intonation, NoPendingTargetLeavesNothingSet) {
  set_ptr("t3_target_ptr", ptr("no_target_ptr"));
  set_global("t3_target_time", 80);
  set_global("t3_target_level", 50);
  EXPECT_EQ(run("insert_target_t3"), 0);
  EXPECT_EQ(global("t3_target_time"), 0);
  EXPECT_EQ(global("t3_target_level"), 0);
  EXPECT_EQ(word("f0_targets_dropped"), 0);
}

// The spelling count: one per vowel letter that begins a nucleus, added to
// the count given; only a German run counts.
TEST_F(Intonation, SyllablesAreCountedFromTheSpelling) {
  struct Case {
    const char* word;
    int16_t syllables;
  } cases[] = {{"haus", 1}, {"bier", 1}, {"staat", 1}, {"eier", 2}, {"freuen", 2}, {"abend", 2},
               {"kaffee", 2}, {"häuser", 2}, {"straße", 2}, {"1234", 0}, {"xyz", 0}};
  for (const Case& c : cases) {
    lay_words(c.word);
    const auto [a, b] = letters_of(0);
    EXPECT_EQ(run("estimate_lang_nsylls", short_cell(0, 5), ptr_cell(1, mark_after("inp", a)),
                  ptr_cell(2, mark_after("inp", b))),
              0);
    EXPECT_EQ(cell_value(0), 5 + c.syllables) << c.word;
  }
  lay_words("haus");
  set_global("current_language", 1);
  const auto [a, b] = letters_of(0);
  EXPECT_EQ(run("estimate_lang_nsylls", short_cell(0, 5), ptr_cell(1, mark_after("inp", a)),
                ptr_cell(2, mark_after("inp", b))),
            0);
  EXPECT_EQ(cell_value(0), 5) << "another language leaves the count";
}

using Targets = std::vector<std::pair<int32_t, int32_t>>;

// The tables hold the rows the rules read, with the values the tones'
// descriptions give.
TEST_F(Intonation, TheToneTablesHoldTheirRows) {
  struct Table {
    const char* name;
    std::size_t rows;
  } tables[] = {{"german_accent_tones", 5},  {"german_accent_cases", 10},  {"german_nuclear_tones", 3},
                {"german_nuclear_t2", 3},    {"german_nuclear_levels", 9}, {"german_postnuclear_tone", 1}};
  std::string data;
  for (const char* file : {"tones.data"}) {
    std::ifstream in(std::string(PV_DEDE61_SPEECH_DIR) + "/" + file);
    ASSERT_TRUE(in) << file;
    data.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (const Table& t : tables) {
    const std::size_t at = data.find(std::string("table ") + t.name + " ");
    ASSERT_NE(at, std::string::npos) << t.name;
    std::istringstream lines(data.substr(data.find('\n', at) + 1));
    std::size_t rows = 0;
    for (std::string line; std::getline(lines, line) && line.starts_with("row ");) ++rows;
    EXPECT_EQ(rows, t.rows) << t.name;
  }
}

// A high accent on a phrase's first syllable starts at 5 % of its onset
// with level 80 and peaks at 100 on the vowel.
TEST_F(Intonation, AHighAccentOpeningAPhraseStartsAtFivePercentAndEighty) {
  lay_timed_phrase();
  set_ptr("syll_start_ptr", marks_[0]);
  set_ptr("syll_end_ptr", marks_[2]);
  set_ptr("t1_target_ptr", marks_[0]);
  set_ptr("t2_target_ptr", marks_[1]);
  set_ptr("ac_nuc_start_ptr", marks_[1]);
  set_ptr("ac_nuc_end_ptr", marks_[2]);
  set_real("syll_start_time", 0);
  set_global("phrase_syll_count", 1);
  set_global("word_stress_level", 1);
  EXPECT_EQ(run_quietly("eng_high_tone"), 0);
  EXPECT_EQ(targets(), (Targets{{2, 80}, {50 + 37, 100}}));
  EXPECT_EQ(global("t3_target_time"), 80);
  EXPECT_EQ(global("t3_target_level"), 50);
}

// A high accent in a word of stress above 2 peaks at 120, and after the
// nucleus at 1.2 times its postnuclear peak (24, truncated to 28); a low
// accent whose first target stands at the phrase's reference start begins
// at 20, not 50.
TEST_F(Intonation, StrongWordsPeakHigherAndALowAccentAtThePhraseStartBeginsLow) {
  struct Case {
    const char* rule;
    int16_t state, stress;
    bool at_phrase_ref;
    int32_t first, second;
  } cases[] = {{"eng_high_tone", 0, 1, false, 50, 100}, {"eng_high_tone", 0, 3, false, 50, 120},
               {"eng_high_tone", 4, 1, false, 50, 24},  {"eng_high_tone", 4, 3, false, 50, 28},
               {"eng_low_tone", 0, 1, false, 50, 0},    {"eng_low_tone", 0, 1, true, 20, 0}};
  int start = 0;
  for (const Case& c : cases) {
    lay_timed_phrase(start += 1000);
    set_global("inton_state", c.state);
    set_global("word_stress_level", c.stress);
    set_global("postnucl_base_level", -1);
    set_global("postnucl_level_range", 25);
    if (c.at_phrase_ref) set_ptr("phrase_ref_ptr", marks_[2]);
    EXPECT_EQ(run_quietly(c.rule), 0) << c.rule;
    const Targets got = targets();
    ASSERT_EQ(got.size(), 2u) << c.rule << " " << c.stress;
    EXPECT_EQ(got[0].second, c.first) << c.rule << " state " << c.state << " stress " << c.stress;
    EXPECT_EQ(got[1].second, c.second) << c.rule << " state " << c.state << " stress " << c.stress;
  }
}

// The nuclear high accent: 75 after a strong break, 20 more in a word of
// stress 3, and the phrase's first accent 1.2 times that (truncated).
TEST_F(Intonation, TheNuclearHighPeakIs95Or114AsThePhrasesFirstAccent) {
  for (const auto& [first, peak] : std::vector<std::pair<int16_t, int32_t>>{{0, 95}, {1, 114}}) {
    const int start = 1000 * (first + 1);
    lay_timed_phrase(start);
    set_ptr("t1_target_ptr", marks_[3]);
    set_global("phrase_bk_index", 3);
    set_global("word_stress_level", 3);
    set_global("phrase_first_accent_flag", first);
    EXPECT_EQ(run_quietly("eng_nucl_high_tone"), 0);
    // From the vowel's start (2 % of it, level 98); the peak at 70 % of the
    // vowel of a phrase-medial word of stress 3.
    EXPECT_EQ(targets(), (Targets{{start + 50 + 1, 98}, {start + 50 + 35, peak}})) << first;
  }
}

// After the nucleus an accent lies in the postnuclear range (base -1, step
// 25): H*+L at 5 and 24, L* at 11 and -1.
TEST_F(Intonation, AccentsAfterTheNucleusLieInThePostnuclearRange) {
  struct Case {
    const char* rule;
    int32_t first, second;
  } cases[] = {{"eng_high_star_low_tone", 5, 24}, {"eng_low_tone", 11, -1}, {"eng_high_low_star_tone", 24, -1}};
  int start = 0;
  for (const Case& c : cases) {
    lay_timed_phrase(start += 1000);
    set_global("inton_state", 4);
    set_global("postnucl_base_level", -1);
    set_global("postnucl_level_range", 25);
    set_global("phrase_first_accent_flag", 0);
    EXPECT_EQ(run_quietly(c.rule), 0) << c.rule;
    const Targets got = targets();
    ASSERT_EQ(got.size(), 2u) << c.rule;
    EXPECT_EQ(got[0].second, c.first) << c.rule;
    EXPECT_EQ(got[1].second, c.second) << c.rule;
  }
}

// The nuclear H+L*: a high start at the nucleus (98 when both targets sit
// there, else 95), the low second target at 25 placed by the word's place
// in the phrase.
TEST_F(Intonation, TheNuclearFallToLowPlacesItsLowByTheWordsPlace) {
  struct Case {
    int initial, final, last, stress;
    int32_t low_at;  // ms into the 50 ms vowel
  } cases[] = {
      {0, 0, 0, 2, 10},  // inside the phrase, weakly stressed: 20 %
      {0, 0, 0, 3, 35},  // stress 3: 70 %
      {1, 0, 0, 2, 30},  // phrase-initial: 60 %
      {0, 1, 0, 2, 25},  // phrase-final, not the word's last syllable: 50 %
      {0, 1, 1, 2, 7},   // the word's last syllable after a strong break: 15 %
  };
  int start = 0;
  for (const Case& c : cases) {
    lay_timed_phrase(start += 1000);
    set_ptr("t1_target_ptr", marks_[3]);
    set_global("phrase_initial_word", c.initial);
    set_global("phrase_final_word", c.final);
    set_global("word_final_syll", c.last);
    set_global("phrase_bk_index", 3);
    set_global("word_stress_level", c.stress);
    EXPECT_EQ(run_quietly("eng_nucl_high_low_star_tone"), 0);
    EXPECT_EQ(targets(), (Targets{{start + 50 + 1, 98}, {start + 50 + c.low_at, 25}})) << c.initial << c.final
                                                                                       << c.stress;
  }
  // The first target on the syllable's onset keeps the table's 95.
  lay_timed_phrase(start += 1000);
  EXPECT_EQ(run_quietly("eng_nucl_high_low_star_tone"), 0);
  const Targets got = targets();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].second, 95);
}

// L*+H is L* with a higher pending third target: 85 where L* leaves 50.
TEST_F(Intonation, TheLowStarHighLeavesAHigherThirdTarget) {
  int start = 0;
  for (const auto& [rule, third] : std::vector<std::pair<const char*, int>>{{"eng_low_tone", 50},
                                                                           {"eng_low_star_high_tone", 85}}) {
    lay_timed_phrase(start += 1000);
    set_global("phrase_first_accent_flag", 0);
    EXPECT_EQ(run_quietly(rule), 0) << rule;
    EXPECT_EQ(targets().size(), 2u) << rule;
    EXPECT_EQ(global("t3_target_level"), third) << rule;
    EXPECT_EQ(global("t3_target_time"), 80) << rule;
  }
}

// The first H*+L of an exclamation peaks late and high; the flag it
// clears keeps the later ones at their row.
TEST_F(Intonation, TheFirstFallOfAnExclamationPeaksLateAndHigh) {
  lay_timed_phrase();
  set_global("phrase_mode", 16);
  set_global("phrase_first_accent_flag", 1);
  EXPECT_EQ(run_quietly("eng_high_star_low_tone"), 0);
  EXPECT_EQ(targets().back(), (std::pair<int32_t, int32_t>{100 + 50 + 45, 150}));
  EXPECT_EQ(global("phrase_first_accent_flag"), 0);
  lay_timed_phrase(1000);
  EXPECT_EQ(run_quietly("eng_high_star_low_tone"), 0);
  EXPECT_EQ(targets().back(), (std::pair<int32_t, int32_t>{1000 + 50 + 37, 100}));
}

// A tone drawn where the targets have already passed goes on as if placed;
// each target it could not place is counted and said on the log.
TEST_F(Intonation, TargetsThatComeTooLateAreCountedAndLogged) {
  lay_timed_phrase();
  set_ptr("t1_target_ptr", marks_[3]);
  EXPECT_EQ(run_quietly("eng_nucl_high_tone"), 0);
  EXPECT_EQ(targets().size(), 2u);
  EXPECT_EQ(word("f0_targets_dropped"), 0);
  log();
  EXPECT_EQ(run_quietly("eng_nucl_high_tone"), 0);
  EXPECT_TRUE(targets().empty());
  EXPECT_EQ(word("f0_targets_dropped"), 2);
  EXPECT_NE(log().find("dropped"), std::string::npos);
  // Each pass counts its own.
  EXPECT_EQ(run("init_ger_vars"), 0);
  EXPECT_EQ(word("f0_targets_dropped"), 0);
}

// The first target goes to the onset before the nucleus, the second to the
// nucleus; the shared entries run the German bodies in a German run only.
TEST_F(Intonation, TheAccentIsAnchoredOnItsOnsetAndDrawnInAGermanRunOnly) {
  lay_timed_phrase();
  // The nucleus's start and the first target's place: after a consonant,
  // its start; at the phrase's start, the nucleus itself.
  for (const auto& [nucleus, first] : std::vector<std::pair<std::size_t, std::size_t>>{{3, 2}, {1, 0}, {0, 0}}) {
    set_ptr("nuc_start_ptr", marks_[nucleus]);
    set_ptr("t1_target_ptr", 0);
    EXPECT_EQ(run("position_t_ptrs"), 0);
    EXPECT_EQ(ptr("t1_target_ptr"), marks_[first]) << nucleus;
    EXPECT_EQ(ptr("t2_target_ptr"), marks_[nucleus]) << nucleus;
  }
  set_ptr("nuc_start_ptr", marks_[3]);
  EXPECT_EQ(run("position_t_ptrs"), 0);
  EXPECT_EQ(run_quietly("high_tone"), 0);
  EXPECT_EQ(targets().size(), 2u);
  lay_timed_phrase(1000);
  set_global("current_language", global("language_code_5"));
  EXPECT_EQ(run_quietly("high_tone"), 0);
  EXPECT_TRUE(targets().empty());
}

// A postnuclear accent in a long phrase without a nucleus: a narrower step
// (20) and levels -1 + 10 and -1 + 20 x 200 / 100, half that rise when the
// word ends the phrase.
TEST_F(Intonation, APostnuclearAccentInALongPhraseWithoutNucleusNarrowsItsStep) {
  int start = 0;
  for (const auto& [final_word, second] : std::vector<std::pair<int16_t, int32_t>>{{0, 39}, {1, 19}}) {
    lay_timed_phrase(start += 1000);
    set_global("nucl_accent", 0);
    set_global("phrase_word_count", 6);
    set_global("postnucl_base_level", -1);
    set_global("postnucl_level_range", 25);
    set_global("phrase_final_word", final_word);
    EXPECT_EQ(run_quietly("postnucl_high_tone"), 0);
    const Targets got = targets();
    ASSERT_EQ(got.size(), 2u) << final_word;
    EXPECT_EQ(got[0].second, 9) << final_word;
    EXPECT_EQ(got[1].second, second) << final_word;
    EXPECT_EQ(global("postnucl_level_range"), 20);
  }
}

// A weak verb after the nucleus (no stress, accent value or annotation)
// takes no accent in a statement; in a question it does.
TEST_F(Intonation, AWeakVerbAfterTheNucleusOfAStatementIsLeftOut) {
  for (const auto& [text, rc] : std::vector<std::pair<const char*, int32_t>>{
           {"geht/verb:0", 94}, {"geht/verb:0 ?", 0}, {"geht/verb:1", 0}, {"haus/noun:0", 0}}) {
    lay_words(text);
    if (std::string(text).find('?') == std::string::npos) set_phrase_type(0, ".");
    set_word(0, "acc_valu", "undefined");
    set_ptr("prosody_word_start", left(0));
    set_ptr("prosody_word_end", right(0));
    EXPECT_EQ(run("skip_weak_postnuclear"), rc) << text;
  }
  lay_words("geht/verb:0");
  set_phrase_type(0, ".");
  set_ptr("prosody_word_start", left(0));
  set_ptr("prosody_word_end", right(0));
  set_word(0, "acc_valu", "h");
  EXPECT_EQ(run("skip_weak_postnuclear"), 0) << "an accent value: placed";
  set_ptr("prosody_word_start", 0);
  EXPECT_EQ(run("skip_weak_postnuclear"), 0) << "no word: placed";
}

// The phrase's nucleus is its last accented word: an unaccented verb after
// it (level 0, as after "essen" in "... essen gehen") stays in the tail,
// and a phrase whose words are all at 0 or below has no nuclear word.
TEST_F(Intonation, TheNucleusIsThePhrasesLastAccentedWord) {
  for (const auto& [text, nucleus] : std::vector<std::pair<const char*, int>>{
           {"wir/pro:-1 essen/verb:2 gehen/verb:0", 1},
           {"wir/pro:-1 gehen/verb:0 zusammen/adv:2 essen/verb:0", 2},
           {"er/pro:-1 hat/aux:-1 einen/det:-1 brief/noun:2 geschrieben/verb:0", 3},
           {"danke/undef:2", 0},
           {"der/det:-1 mann/noun:1 kommt/verb:0", 1},
           {"er/pro:-1 kommt/verb:0", -1}}) {
    const auto phrases = lay_words(text);
    set_ptr("phrase_start_ptr", left(0));
    set_ptr("phrase_end_ptr", right(phrases.back().second));
    EXPECT_EQ(run("init_nuclwrd_vars"), 0) << text;
    EXPECT_EQ(ptr("nucl_word_ptr"), nucleus < 0 ? 0u : left(nucleus)) << text;
  }
}

// On the whole road each phrase's syllables get their targets through the
// shared intonation driver: the phrase's state, the accents and the phrase
// and boundary tones, in increasing time.
TEST_F(Intonation, ASentenceOnTheRoadGetsItsTargets) {
  for (const char* text : {"Guten Tag.", "Kommst du morgen?", "Wie geht es Ihnen?", "Ach, das ist schön!"}) {
    TearDown();
    SetUp();
    read_sentence(dede61_test::windows_1252(text).c_str());
    // The tracks stay with the chart (the trace's way), not handed on.
    set_global("synthesis_off_a", 1);
    speak_words_quietly(text);
    const auto got = targets();
    EXPECT_GE(got.size(), 3u) << text;
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_GT(got[i].first, got[i - 1].first) << text;
    for (const auto& [ms, hz] : got) EXPECT_TRUE(hz > 500 && hz < 3000) << text << ": " << hz;
  }
}

}  // namespace
}  // namespace intonation_test
