// The Italian speech stage's word set-up on a chart laid by hand: two
// words of one phrase with a pause phone between them, each with its
// syllable and voice record; the word's flags, stress, syllable marks and
// voice rate as the set-up leaves them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/Languages/itit61/itit61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/laid_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace speech_test {
namespace {

using Italian = program_test::Of<0x50000>;

class WordSetUp : public program_test::ProgramOf<Italian> {
 protected:
  // "a # e": the word a, a pause, the word e; one phrase over them all.
  void lay(int16_t first_level, int16_t second_level) {
    rvm::LangScope scope(program_->lang);
    uint32_t at = rvm::chart(in_)->start_mark;
    m_[0] = at;
    for (int i = 0; i < 3; ++i) {
      const uint32_t next = laid_chart::mark_after(in_, itit61::kPhone, at);
      laid_chart::token(in_, itit61::kPhone, at, next, static_cast<int16_t>(value("phone", "name", i == 1 ? "#" : "a")));
      m_[i + 1] = at = next;
    }
    const int16_t levels[] = {first_level, second_level};
    for (int w = 0; w < 2; ++w) {
      const uint32_t from = m_[w * 2], to = m_[w * 2 + 1];
      laid_chart::span(in_, itit61::kSyllable, from, to, 1);
      unsigned char* word = laid_chart::span(in_, itit61::kWord, from, to, static_cast<int16_t>(w + 1));
      pvv::store<int16_t>(word + offset(itit61::kWord, "word", "stress_level"), levels[w]);
      unsigned char* voice = laid_chart::span(in_, itit61::kKlatt, from, w == 0 ? m_[2] : to, 0);
      pvv::store<int16_t>(voice + offset(itit61::kKlatt, "klatt", "stretch_fac"), static_cast<int16_t>(w == 0 ? 120 : 80));
    }
    laid_chart::span(in_, itit61::kIntonPhr, m_[0], m_[3], 1);
    set_ptr("sent_start_ptr", m_[0]);
  }
  int offset(int s, const char* stream_name, const char* field) const {
    return streams()[s].field_offsets[rvm::field_number(manifest(), stream_name, field)];
  }
  void set_up(int w) {
    set_ptr("word_start_ptr", m_[w * 2]);
    set_ptr("word_end_ptr", m_[w * 2 + 1]);
    ASSERT_EQ(run("init_word_vars"), 0);
  }
  uint32_t m_[4] = {};
};

// The sentence's first word starts its phrase and the sentence, brings its
// own voice record and is followed by the pause; the second ends the
// phrase, at the chart's end with no pause after it.
TEST_F(WordSetUp, TheWordsFlagsStressAndVoice) {
  lay(2, 1);
  set_up(0);
  EXPECT_EQ(global("sent_initial_word"), 1);
  EXPECT_EQ(global("phr_initial_word"), 1);
  EXPECT_EQ(global("phr_final_word"), 0);
  EXPECT_EQ(global("word_before_pause"), 1);
  EXPECT_EQ(global("word_stress_level"), 2);
  EXPECT_EQ(global("word_stress_copy"), 2);
  EXPECT_EQ(ptr("word_syll_start_ptr"), m_[0]);
  EXPECT_EQ(ptr("word_syll_end_ptr"), m_[1]);
  EXPECT_EQ(ptr("phr_start_ptr"), m_[0]);
  EXPECT_EQ(ptr("phr_end_ptr"), m_[3]);
  EXPECT_EQ(word("word_start_stretch"), rvm::Real(120).word());
  for (const char* g : {"syll_in_word", "last_syll_flag", "pause_after_syll", "word_tone_status"}) EXPECT_EQ(global(g), 0) << g;
  set_up(1);
  EXPECT_EQ(global("sent_initial_word"), 0);
  EXPECT_EQ(global("phr_initial_word"), 0);
  EXPECT_EQ(global("phr_final_word"), 1);
  EXPECT_EQ(global("word_before_pause"), 0);
  EXPECT_EQ(ptr("most_stressed_syll_ptr"), m_[2]);
}

// A destressed word is not searched for its most stressed syllable.
TEST_F(WordSetUp, ADestressedWordKeepsTheLastAccentMark) {
  lay(1, -1);
  set_up(0);
  const uint32_t kept = ptr("most_stressed_syll_ptr");
  set_up(1);
  EXPECT_EQ(global("word_stress_level"), -1);
  EXPECT_EQ(ptr("most_stressed_syll_ptr"), kept);
}

}  // namespace
}  // namespace speech_test
