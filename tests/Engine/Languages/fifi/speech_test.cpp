// The Finnish speech stage's frame: the shared speech, duration,
// transition, pause and intonation drivers bound into the program run a
// Finnish sentence through their steps and reach the Finnish hooks, and
// the F0 targets a track refuses are counted per utterance.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/Languages/common/text/text_rules.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace fifi_speech_test {
namespace {

using Finnish = program_test::Of<0x90000>;

class FinnishSpeech : public program_test::ProgramOf<Finnish> {
 protected:
  // The sentence read, then the text and speech modules run over each
  // of its words as the stage driver runs them (the chart kept for the
  // test); answers what the rules said.
  std::string speak_sentence(const char* text) {
    std::string said = read_sentence(text) + log();
    std::string lacking;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(lang_common::text::speak_sentence_words(in_, &lacking)) << lacking;
    said += testing::internal::GetCapturedStderr();
    return said + log();
  }
};

// Every driver step the speech stage takes runs as a bound body: the
// phrase-level step, the word, syllable and phrase set-up, the durations'
// and the intonation's drivers. What stops the sentence is a Finnish rule
// still to be written, reached through its hook, never a driver.
TEST_F(FinnishSpeech, TheSharedStepsRunUpToTheFinnishRules) {
  const std::string said = speak_sentence("Tuuli tuli.");
  EXPECT_EQ(rvmErrorThrown(in_), 0) << said;
  // The drivers and the shared steps they call are built.
  for (const char* driver :
       {"phrase_level_rules", "breakup_spr_phones", "copy_stress_to_phones", "run_speech_module", "init_word_vars",
        "init_phrase_vars", "init_phr_feature_vars", "set_syll_stream_word_ptrs", "count_sylls",
        "find_most_stressed_syll", "init_syll_vars", "generate_durations", "insert_transitions", "insert_pause_durs",
        "find_acoustic_nuc", "assign_phone_durs", "set_syll_offset_vals", "insert_dur", "generate_intonation",
        "init_word_inton_vars", "init_phrase_inton_vars", "estimate_nsylls", "init_nuclwrd_vars", "init_voice_vars",
        "init_syll_inton_vars", "is_target_syll", "nucl_f0", "realize_prenucl_tone", "insert_target_t3",
        "insert_phrase_final_tones", "insert_preset_phrase_tone", "insert_f0"}) {
    EXPECT_EQ(said.find(std::string("the rule ") + driver + " is not built"), std::string::npos) << driver;
  }
  // Each step reached the Finnish hooks it calls: the h rule from the
  // phrase-level step, the transition, nucleus and duration hooks from the
  // durations' driver, the phrase-initial tone from the intonation's.
  for (const char* hook : {"mark_h", "get_trans_dur", "find_nucleus", "assign_cons_durs", "assign_nuc_durs",
                           "phr_initial_F0"}) {
    if (rules_not_built({hook}).empty()) continue;  // built since: its driver reached it all the same
    EXPECT_NE(said.find(std::string("the rule ") + hook + " is not built yet"), std::string::npos) << hook << "\n"
                                                                                                 << said;
  }
  // The transition walk gave every phone of the words a transition after
  // it on the time stream, and the pause its own segment.
  const std::size_t phones = chart_tokens("phone").size();
  EXPECT_EQ(phones, 9u) << phone_text();
  EXPECT_GE(chart_tokens("Ms").size(), phones);
}

}  // namespace
}  // namespace fifi_speech_test
