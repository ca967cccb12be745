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

namespace speech_test {
namespace {

// A pause without a phrase break: a # phone of the given length between
// two phrase-end marks put in before the position; no phrase is made.
class NonPhrasePause : public program_test::ProgramOf<Italian> {
 protected:
  void pause_in_ab(int16_t ms) {
    insert("inp", rvm::chart(in_)->start_mark, ptr("inp_end"),
           {static_cast<uint8_t>(value("inp", "name", "a")), static_cast<uint8_t>(value("inp", "name", "b"))});
    ASSERT_EQ(run("insert_non_phrase_pause", ptr_cell(0, mark_after("inp", 1)), short_cell(1, ms)), 0);
    const auto phones = chart_tokens("phone");
    ASSERT_EQ(phones.size(), 1u);
    EXPECT_EQ(phone_text(), "#");
    EXPECT_EQ(token_field(phones[0], "phone", "duration"), ms);
    EXPECT_TRUE(chart_tokens("inton_phr").empty());
    EXPECT_EQ(letters(), "a\xa7\xa7" "b ");
  }
};

TEST_F(NonPhrasePause, AZeroPause) { pause_in_ab(0); }
TEST_F(NonPhrasePause, APauseOfItsLength) { pause_in_ab(40); }

// The hooks that shared drivers call leave everything as it came while
// another variant is in force: a transition's length passes unchanged.
class Hooks : public program_test::ProgramOf<Italian> {};

TEST_F(Hooks, AnotherVariantLeavesTheTransitionAsItCame) {
  set_global("synth_mode", 7);
  const uint32_t dur = short_cell(0, 0);
  rvm::set_var_type(pvv::at(dur), rvm::kTypeInt);
  rvm::set_var_word(pvv::at(dur), 37);
  EXPECT_EQ(run("get_trans_dur", dur), 0);
  EXPECT_EQ(rvm::var_word(pvv::at(dur)), 37);
  EXPECT_EQ(run("find_nucleus"), 0);
  EXPECT_EQ(run("con_vals"), 0);
  EXPECT_EQ(log(), "");
}

}  // namespace
}  // namespace speech_test

namespace speech_test {
namespace {

// Pause durations after a word: "a # # e" with a voice-change pause and
// an annotated pause of 200 ms already timed after it.
class PauseDurations : public program_test::ProgramOf<Italian> {
 protected:
  void lay() {
    rvm::LangScope scope(program_->lang);
    uint32_t at = rvm::chart(in_)->start_mark;
    m_[0] = at;
    const char* names[] = {"a", "#", "#", "e"};
    const char* manners[] = {nullptr, "VC", "AP", nullptr};
    for (int i = 0; i < 4; ++i) {
      const uint32_t next = laid_chart::mark_after(in_, itit61::kPhone, at);
      unsigned char* d = laid_chart::token(in_, itit61::kPhone, at, next, static_cast<int16_t>(value("phone", "name", names[i])));
      if (manners[i] != nullptr) d[offset("manner_of_artic")] = static_cast<unsigned char>(value("phone", "manner_of_artic", manners[i]));
      if (i == 2) pvv::store<int16_t>(d + offset("duration"), 200);
      m_[i + 1] = at = next;
    }
    laid_chart::span(in_, itit61::kWord, m_[0], m_[1], 1);
    laid_chart::span(in_, itit61::kWord, m_[3], m_[4], 2);
    laid_chart::span(in_, itit61::kMs, m_[2], m_[3], 200);
    set_ptr("word_syll_end_ptr", m_[1]);
  }
  int offset(const char* field) const {
    return streams()[itit61::kPhone].field_offsets[rvm::field_number(manifest(), "phone", field)];
  }
  uint32_t m_[5] = {};
};

TEST_F(PauseDurations, AVoiceChangePauseGivesWayToATimedPauseAfterIt) {
  lay();
  set_global("pause_after_syll", 0);
  EXPECT_NE(run("insert_pause_durs"), 0);
  EXPECT_EQ(phone_text(), "a # # e");
  set_global("pause_after_syll", 1);
  ASSERT_EQ(run("insert_pause_durs"), 0);
  EXPECT_EQ(phone_text(), "a # e");
  const auto phones = chart_tokens("phone");
  ASSERT_EQ(phones.size(), 3u);
  EXPECT_EQ(token_value(phones[1], "phone", "manner_of_artic"), "AP");
  EXPECT_EQ(token_field(phones[1], "phone", "duration"), 200);
}

}  // namespace
}  // namespace speech_test
