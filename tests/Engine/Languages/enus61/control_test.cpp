// US English control rules on a started instance: the entry rules over
// text written into "wordsin", the reset between sentences, sentence
// creation and the end of the chart and of the input.
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Control : public enus61_test::Program {};

TEST_F(Control, TheStartOpensTheChartWithABlankAfterTheInputEnd) {
  EXPECT_EQ(letters(), " ");
  EXPECT_EQ(ptr("token_end"), ptr("input_end"));
  EXPECT_EQ(ptr("sentence_start"), ptr("chart_start"));
  EXPECT_EQ(ptr("rvm_start"), ptr("chart_start"));
  EXPECT_EQ(ptr("token_start"), ptr("chart_start"));
  EXPECT_EQ(mark_after("inp", 0), ptr("chart_start"));
  // The input's end mark lies on every stream.
  const uint32_t end = ptr("input_end");
  ASSERT_NE(end, 0u);
  for (int s = 0; s < 9; ++s) EXPECT_TRUE(rvm::in_stream(in_, end, s)) << s;
  EXPECT_EQ(var_field("klatt_var", "klatt", "name"), 1);
  EXPECT_EQ(var_field("phr_var_2", "inton_phr", "type"), 1);
  EXPECT_EQ(var_field("phr_var_2", "inton_phr", "bk_index"), 1);
}

TEST_F(Control, FlushReadsTheInputAwayAndLeavesNothingPending) {
  write_input("Hello world.");
  set_global("input_char_count", 12);
  rvm::LangScope scope(&rvm_lang_enus61);
  EXPECT_EQ(rvm_lang_enus61.proc_flush(in_), 0);
  EXPECT_EQ(global("input_char_count"), 0);
  EXPECT_EQ(var_field("inp_var", "inp", "name"), value("inp", "name", "^")) << "the input is exhausted";
  EXPECT_EQ(letters(), " ") << "the chart was reset whole";
  // Processing what remains finds nothing; the unbuilt input rule's
  // failure is absorbed.
  testing::internal::CaptureStderr();
  EXPECT_EQ(rvm_lang_enus61.proc_process_remaining(in_), 0);
  EXPECT_EQ(rvm_lang_enus61.proc_process_sentences(in_), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}

TEST_F(Control, AFullResetGivesTheSwitchesTheirStartValues) {
  set_global("spellout_mode", 2);
  set_global("output_mode", 0);
  set_global("year_mode", 0);
  EXPECT_EQ(run("init_rvm"), 0);
  EXPECT_EQ(global("spellout_mode"), 0);
  EXPECT_EQ(global("output_mode"), 1);
  EXPECT_EQ(global("year_mode"), 1);
  EXPECT_EQ(letters(), " ");
}

TEST_F(Control, APartialResetKeepsTheSwitchesAndThePendingInput) {
  // "ab cd" read; the sentence "ab" ends after its blank, "cd" is pending.
  insert_text(ptr("chart_start"), ptr("input_end"), "ab cd");
  const uint32_t sentence_end = mark_after("inp", 3);
  insert_word(ptr("chart_start"), mark_after("inp", 2));
  set_ptr("token_end", sentence_end);
  set_global("spellout_mode", 2);
  set_global("output_mode", 0);
  EXPECT_EQ(run("init_rvm"), 0);
  EXPECT_EQ(global("spellout_mode"), 2);
  EXPECT_EQ(global("output_mode"), 0);
  EXPECT_EQ(letters(), "cd ") << "the finished sentence's characters are gone";
  EXPECT_TRUE(names("word").empty());
  EXPECT_EQ(ptr("token_start"), 0u);
  EXPECT_EQ(global("reported_char_count"), 0);
}

// The sentence "ab " took 3 characters of 5 counted; "cd" is left. What
// it consumed is the count before its end when the speech stage did not
// run, and what it reported to the engine when it was spoken: the counts
// left start from there, and so do the next sentence's reports (after a
// spoken sentence they once went on from the old total, so the engine heard
// of the next sentence's first words only later).
TEST_F(Control, ThePartialResetRecountsTheCharactersLeft) {
  for (const int16_t output_mode : {0, 1}) {
    SCOPED_TRACE(output_mode);
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), "ab cd");
    const uint32_t sentence_end = mark_after("inp", 3);
    insert_word(ptr("chart_start"), mark_after("inp", 2));
    insert_short("char_count", ptr("chart_start"), sentence_end, 3);
    const uint32_t after_c = mark_after("inp", 4);
    insert_short("char_count", sentence_end, after_c, 4);
    insert_short("char_count", after_c, ptr("input_end"), 5);
    set_ptr("token_end", sentence_end);
    set_global("output_mode", output_mode);
    if (output_mode == 1) set_global("reported_char_count", 3);
    EXPECT_EQ(run("init_rvm"), 0);
    EXPECT_EQ(names("char_count"), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(global("input_char_count"), 2) << "the last count left";
    EXPECT_EQ(global("reported_char_count"), 0);
    EXPECT_EQ(letters(), "cd ");
    TearDown();
  }
  SetUp();
}

TEST_F(Control, ThePartialResetDropsLeadingBlanks) {
  insert_text(ptr("chart_start"), ptr("input_end"), "a  b");
  insert_word(ptr("chart_start"), mark_after("inp", 1));
  set_ptr("token_end", mark_after("inp", 1));
  set_global("output_mode", 0);
  EXPECT_EQ(run("init_rvm"), 0);
  EXPECT_EQ(letters(), "b ");
}

TEST_F(Control, TheEndOfTheChartMakesASentenceOnlyOfWords) {
  const uint32_t end = ptr_cell(0, ptr("input_end"));
  // Blanks and punctuation alone.
  insert_text(ptr("chart_start"), ptr("input_end"), ". ");
  set_global("pause_only", 0);
  EXPECT_EQ(run("handle_end_of_rvm", end), 0);
  EXPECT_EQ(global("pause_only"), 1);
  EXPECT_NE(global("phrase_end_class"), 13) << "no sentence was created";
  // With a word the sentence is created, delimited and closed by its
  // phrase, which takes the period's class.
  insert_word(ptr("chart_start"), mark_after("inp", 1));
  set_global("pause_only", 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("handle_end_of_rvm", end), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(global("pause_only"), 0);
  EXPECT_EQ(global("sentence_complete"), 1);
  EXPECT_EQ(global("phrase_end_class"), 0) << "the phrase took it";
  EXPECT_EQ(names("inton_phr"), std::vector<int32_t>{1});
}

TEST_F(Control, ReadEndOnExhaustedInputLeavesTheEndMark) {
  EXPECT_EQ(run("read_end"), 0);
  EXPECT_EQ(var_field("inp_var", "inp", "name"), 90);
  write_input("xyz");
  EXPECT_EQ(run("read_end"), 0);
  EXPECT_EQ(var_field("inp_var", "inp", "name"), 90);
}

}  // namespace
