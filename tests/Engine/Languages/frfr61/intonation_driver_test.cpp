// The shared intonation driver in the French program: sentences read
// through the sentence loop and spoken word by word by the speech stage,
// their F0 targets read back from the F0 track in the order drawn; the
// codes the driver compares with under its names; and the French forms of
// the steps it runs (the phrase's set-up, the boundary-tone hook).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/spoken_f0.h"

namespace intonation_driver_test {
namespace {

using French = program_test::Of<0x30000>;

using frfr61_test::Spoken;

class IntonationDriver : public frfr61_test::SpokenF0Of<French> {};

// The codes the driver and its steps compare with, under their names: the
// places towards the nucleus and the tone kinds of the French variables.
TEST_F(IntonationDriver, ItsNamesHoldTheFrenchCodes) {
  const std::pair<const char*, int16_t> codes[] = {
      {"pos_before", 0}, {"pos_at", 2},   {"pos_just_after", 3}, {"pos_after", 4}, {"tone_none", 0},
      {"tone_H", 2},     {"tone_L", 3},   {"tone_LSH", 4},       {"tone_LHS", 5},  {"tone_HSL", 6},
      {"tone_HLS", 7},   {"yes", 1},
  };
  for (const auto& [name, code] : codes) EXPECT_EQ(global(name), code) << name;
}

// The statement falls at its end below where it began, the yes/no question
// ends on its highest target, the wh-question starts on its highest (the
// question word's peak) and falls from it; in each the targets come in
// time order (two at the sentence's first instant both stand: a target at
// 0 ms is taken while the last one is at 0 ms too), every one of them
// within the voice's pitch range, and no step of the intonation is left
// unbuilt.
TEST_F(IntonationDriver, EachSentenceKindsTargetsComeInTimeOrder) {
  struct Case {
    const char* text;
    enum { falls, rises_to_the_end, starts_highest } shape;
  };
  const Case cases[] = {
      {"Le petit chat dort dans la cuisine.", Case::falls},
      {"Tu viens ?", Case::rises_to_the_end},
      {"O\xf9 vas-tu ?", Case::starts_highest},
  };
  for (const Case& c : cases) {
    const Spoken s = speak(c.text);
    SCOPED_TRACE(std::string(c.text) + " ->" + shown(s));
    ASSERT_GE(s.f0.size(), 3u);
    for (std::size_t i = 1; i < s.f0.size(); ++i) EXPECT_LE(s.f0[i - 1].first, s.f0[i].first) << i;
    const int32_t lowest = global("f0_floor");
    for (const auto& [t, v] : s.f0) {
      EXPECT_GE(v, lowest) << t;
      EXPECT_LE(v, 2 * (word("f0_base") + word("f0_wind")) / 10000) << t;
    }
    const int32_t first = s.f0.front().second, last = s.f0.back().second;
    const int32_t top = std::max_element(s.f0.begin(), s.f0.end(), [](auto a, auto b) { return a.second < b.second; })->second;
    const int32_t bottom = std::min_element(s.f0.begin(), s.f0.end(), [](auto a, auto b) { return a.second < b.second; })->second;
    switch (c.shape) {
      case Case::falls:
        EXPECT_LT(last, first);
        EXPECT_EQ(last, bottom);
        EXPECT_GT(top, first);  // the accentual phrases' rises before the fall
        break;
      case Case::rises_to_the_end:
        EXPECT_EQ(last, top);
        EXPECT_GT(last, first);
        break;
      case Case::starts_highest:
        EXPECT_EQ(first, top);
        EXPECT_LT(s.f0[1].second, first);
        EXPECT_LT(last, first);
        break;
    }
    for (const char* rule : {"generate_intonation", "nucl_f0", "insert_target_t3", "insert_phrase_final_tones",
                             "init_phrase_inton_vars", "init_voice_vars", "add_f0_for_new_voice",
                             "add_f0_for_next_voice", "insert_preset_phrase_tone", "boundary_tone"})
      EXPECT_EQ(s.log.find(std::string("the rule ") + rule + " is not built"), std::string::npos) << rule;
  }
}

// At a phrase's start the French form clears the emphatic accent a peak of
// the phrase before saw, and leaves a question's tones as its phrase gave
// them: no low-high ending is put over them as in the English programs.
TEST_F(IntonationDriver, APhrasesSetUpKeepsAQuestionsTones) {
  speak("Tu viens ?");
  rvm::LangScope scope(program_->lang);
  const int16_t phrase_tone = global("phrase_tone_kind"), boundary_tone = global("boundary_tone_kind");
  EXPECT_EQ(phrase_tone, 2);  // h
  EXPECT_EQ(boundary_tone, 2);  // hb
  set_global("emphatic_accent_seen", 1);
  set_global("nucl_accent_kind", 5);
  ASSERT_EQ(run("init_phrase_inton_vars"), 0);
  EXPECT_EQ(global("emphatic_accent_seen"), 0);
  EXPECT_EQ(global("postnuc_t3_level"), -1);
  // The phrase has no nucleus (every French phrase's nuclear tone is none):
  // no kind, and its syllables all after the nucleus.
  EXPECT_EQ(global("nucl_accent_kind"), 0);
  EXPECT_EQ(global("syll_inton_pos"), 4);
  EXPECT_EQ(global("phrase_tone_kind"), phrase_tone);
  EXPECT_EQ(global("boundary_tone_kind"), boundary_tone);
  EXPECT_GT(word("f0_wind"), 0);  // the voice's window, from the word's voice record
}

// A French phrase has a nucleus only when its nuclear tone is set after
// the stress pass made it none: a quoted question before a reporting
// clause, ended again by the clause (nuclear L), whose emphasised word is
// stressed past the threshold. The emphasis gives it the accent L+H*, so
// the phrase's set-up finds that word as its nucleus, of kind 5 and
// emphatic; the sentence is then spoken through the nuclear tones with no
// rule left unbuilt.
TEST_F(IntonationDriver, AnEmphasisedWordOfAQuestionBeforeAReportingClauseIsItsNucleus) {
  const Spoken s = speak("Tu `4 viens ? dit-il.");
  SCOPED_TRACE(shown(s));
  for (const char* rule : {"nucl_f0", "nucl_low_high_star_tone", "fren_nucl_low_high_star_tone", "phrase_tone"})
    EXPECT_EQ(s.log.find(std::string("the rule ") + rule + " is not built"), std::string::npos) << rule;
  rvm::LangScope scope(program_->lang);
  const std::vector<uint32_t> phrases = chart_tokens("inton_phr"), words = chart_tokens("word");
  ASSERT_EQ(phrases.size(), 2u);
  ASSERT_EQ(words.size(), 4u);
  EXPECT_EQ(token_value(phrases[0], "inton_phr", "nuc_tone"), "L");
  EXPECT_EQ(token_field(words[1], "word", "stress_level"), 4);
  EXPECT_EQ(token_value(words[1], "word", "acc_valu"), "lhs");
  set_ptr("phrase_start_ptr", rvm::tok_left(phrases[0]));
  set_ptr("phrase_end_ptr", rvm::tok_right(phrases[0]));
  set_global("syll_inton_pos", 0);
  set_global("word_inton_pos", 0);
  EXPECT_EQ(global("nucl_stress_threshold"), 2);
  ASSERT_EQ(run("init_nuclwrd_vars"), 0);
  EXPECT_EQ(ptr("nucl_word_ptr"), rvm::tok_left(words[1]));
  EXPECT_EQ(global("nucl_accent_kind"), 5);  // lhs
  EXPECT_EQ(global("nucl_is_emphatic"), 1);
  EXPECT_EQ(global("syll_inton_pos"), 0) << "its syllables before the nucleus stay prenuclear";
}

// The French boundary tone is the phrase tone's: the hook draws nothing.
TEST_F(IntonationDriver, TheBoundaryToneHookIsEmpty) {
  speak("Tu viens ?");
  rvm::LangScope scope(program_->lang);
  const int32_t before = word("last_f0_time");
  EXPECT_EQ(run("boundary_tone"), 0);
  int32_t time = 0, value = 0;
  EXPECT_EQ(arrayStreamNextVal(in_, global("f0_track"), &time, &value), 0);
  EXPECT_EQ(word("last_f0_time"), before);
}

}  // namespace
}  // namespace intonation_driver_test
