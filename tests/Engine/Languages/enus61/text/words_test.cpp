// US English word building and the stage driver's windows over characters
// in the chart.
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Words : public enus61_test::Program {
 protected:
  void chart(const char* text) { insert_text(ptr("chart_start"), ptr("input_end"), text); }
  int field(const char* f) const { return rvm::field_number(enus61::manifest(), "word", f); }
  // A field of every word token, in order.
  std::vector<int32_t> word_fields(const char* f) const {
    std::vector<int32_t> out;
    const int sn = stream("word");
    const rvm_stream_decl& d = enus61::kStreamTable[sn];
    const int fi = field(f);
    uint32_t x = rvm::chart(in_)->start_mark;
    while (x != 0 && out.size() < 50) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out.push_back(rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[fi], d.fields[fi].type));
      x = rvm::tok_right(n);
    }
    return out;
  }
  // The number of inp characters before each word-stream position.
  std::vector<int> word_positions(int length) const {
    std::vector<int> out;
    for (int k = 0; k <= length; ++k)
      if (rvm::in_stream(in_, mark_after("inp", k), stream("word"))) out.push_back(k);
    return out;
  }
  void set_template(const char* global, const char* f, int32_t v) {
    rvm::LangScope scope(&rvm_lang_enus61);
    void* cell = rvm::global_value(in_, handle(global));
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    const int fi = field(f);
    auto* at = static_cast<unsigned char*>(cell) + 4 + d.field_offsets[fi];
    if (d.fields[fi].type == rvm::kTypeShort || d.field_offsets[fi + 1] - d.field_offsets[fi] == 2)
      pvv::store<int16_t>(at, 0, static_cast<int16_t>(v));
    else
      *at = static_cast<uint8_t>(v);
  }
  // What the program wrote on its error log since the last call.
  std::string error_log() {
    char out[4096] = {};
    uint32_t count = 0;
    spkLinkDataToSPK(rvm::linkbuf_of(in_)->link_b, out, sizeof out - 1, &count);
    return std::string(out, count);
  }
  int32_t build(int from, int to) {
    const uint32_t t = ptr_cell(0, mark_after("inp", from)), e = ptr_cell(1, mark_after("inp", to));
    return run("build_words", t, e);
  }
};

TEST_F(Words, EachRunOfLettersIsOneNumberedWord) {
  chart("Hi, you 2 there.");
  set_template("word_template", "name", 1);
  EXPECT_EQ(build(0, 16), 0);
  EXPECT_EQ(word_fields("name"), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(word_positions(15), (std::vector<int>{0, 2, 4, 7, 10, 15}));
  // The numbers go on across the next span.
  EXPECT_EQ(var_field("word_template", "word", "name"), 4);
  // Every word has a klatt token of its own, in the same span.
  std::vector<int32_t> klatt = names("klatt");
  EXPECT_EQ(klatt.size(), 3u);
}

TEST_F(Words, ASpanWithoutLettersBuildsNothingAndStillResetsTheTemplate) {
  chart("12, ...");
  set_template("word_template", "category", 3);
  EXPECT_EQ(build(0, 7), 0);
  EXPECT_TRUE(word_fields("name").empty());
  EXPECT_EQ(var_field("word_template", "word", "category"), var_field("word_start_template", "word", "category"));
}

TEST_F(Words, AHandlersSubcategoryHoldsForItsTokenOnly) {
  chart("ab cd ef");
  set_template("word_template", "subcat", 5);
  set_template("word_template", "category", 2);
  EXPECT_EQ(build(0, 5), 0);
  EXPECT_EQ(word_fields("subcat"), (std::vector<int32_t>{5, 5}));
  EXPECT_EQ(word_fields("category"), (std::vector<int32_t>{2, 0})) << "the category is the first word's";
  EXPECT_EQ(var_field("word_template", "word", "subcat"), 0);
  EXPECT_EQ(build(5, 8), 0);
  EXPECT_EQ(word_fields("subcat"), (std::vector<int32_t>{5, 5, 0}));
}

TEST_F(Words, InAYearAllButTheLastWordAreUnstressed) {
  const int16_t year = 8;
  chart("nineteen ninety");
  set_template("word_start_template", "stress_level", 3);
  set_template("word_template", "stress_level", 3);
  set_global("number_kind", year);
  EXPECT_EQ(build(0, 15), 0);
  EXPECT_EQ(word_fields("stress_level"), (std::vector<int32_t>{0, 3}));
  // Before the literal it keeps its stress; outside years nothing changes.
  for (int16_t kind : {year, int16_t{0}}) {
    insert_text(ptr("chart_start"), ptr("input_end"), kind == year ? "nineteen hundred" : "nineteen ninety");
    {
      rvm::LangScope scope(&rvm_lang_enus61);
      lpta_rpta_loadp(in_, pvv::at(ptr_cell(2, ptr("chart_start"))), pvv::at(ptr_cell(3, ptr("input_end"))));
      delete_2pt(in_, stream("word"), 0);
    }
    set_global("number_kind", kind);
    EXPECT_EQ(build(0, kind == year ? 16 : 15), 0);
    EXPECT_EQ(word_fields("stress_level"), (std::vector<int32_t>{3, 3})) << kind;
  }
}

TEST_F(Words, AStressAnnotationKeepsTheWordsStress) {
  chart("ab cd");
  const int str = rvm::value_number(enus61::manifest(), "word", "annot", "str");
  set_template("word_template", "annot", str);
  set_global("number_kind", 8);
  const uint32_t t = ptr_cell(0, mark_after("inp", 0)), w = ptr_cell(1, mark_after("inp", 0)),
                 end = ptr_cell(2, mark_after("inp", 2)), e = ptr_cell(3, mark_after("inp", 5));
  EXPECT_EQ(run("set_specific_word_stress", t, w, end, e), 94);
}

TEST_F(Words, TheFinalSyncClosesTheInput) {
  chart("ab");
  const uint32_t s = ptr_cell(0, mark_after("inp", 0)), e = ptr_cell(1, mark_after("inp", 2));
  EXPECT_EQ(run("create_final_sync", s, e), 0);
  EXPECT_EQ(letters(), "ab  ");
  // S now lies before the boundary, on the word-level streams.
  const uint32_t at = pvv::load<uint32_t>(pvv::at(s), 4);
  EXPECT_EQ(at, mark_after("inp", 2));
  for (const char* st : {"phone", "morph", "word", "klatt", "syllable", "Ms"})
    EXPECT_TRUE(rvm::in_stream(in_, at, stream(st))) << st;
  EXPECT_FALSE(rvm::in_stream(in_, at, stream("inton_phr")));
}

TEST_F(Words, TheWindowsReachOneAndTwoWordsBeyondTheWord) {
  chart("aa bb cc dd");
  EXPECT_EQ(build(0, 11), 0);
  const std::vector<int> pos = word_positions(11);
  ASSERT_EQ(pos, (std::vector<int>{0, 2, 3, 5, 6, 8, 9, 11}));
  // After word k (its end at the kth word-stream boundary) the phrase
  // window ends one word on and the word window two, or at the stream's end.
  struct Case {
    int word_end, phrase_end, word_rules_end;
  } cases[] = {{2, 5, 8}, {5, 8, 11}, {8, 11, 11}, {11, 11, 11}};
  for (const Case& c : cases) {
    set_ptr("tm_word_end", mark_after("inp", c.word_end));
    EXPECT_EQ(run("init_tm_vars"), 0);
    EXPECT_EQ(ptr("phrase_rules_end"), mark_after("inp", c.phrase_end)) << c.word_end;
    EXPECT_EQ(ptr("word_rules_end"), mark_after("inp", c.word_rules_end)) << c.word_end;
  }
}

// The reset that ends the driver's run clears the sentence's words, so
// each environment gets an instance of its own.
class Driver : public Words, public testing::WithParamInterface<int16_t> {};

TEST_P(Driver, TheDriverRunsBothModulesAndTheSpeechOnlyWhenItIsWanted) {
  const int16_t environment = GetParam();
  chart("aa bb cc");
  EXPECT_EQ(build(0, 8), 0);
  set_ptr("sentence_origin", ptr("chart_start"));
  const uint32_t last_end = mark_after("inp", 8);
  set_global("spr_pending", 1);
  set_global("environment_mode", environment);
  set_global("syll_num_in_word", 7);  // a count no word of the text reaches
  rvm::new_run(in_);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("apply_rules"), 0);
  testing::internal::GetCapturedStderr();
  (void)error_log();
  EXPECT_EQ(global("spr_pending"), 0);
  // The word-level pass writes where it finished into its start; the
  // phrase-level windows start at the origin.
  EXPECT_EQ(ptr("word_rules_start"), last_end);
  EXPECT_EQ(ptr("phrase_rules_start"), ptr("chart_start"));
  EXPECT_NE(ptr("text_word_start_ptr"), 0u) << "the phrase-level pass walked the words";
  // The speech stage counts each word's syllables from 0 again.
  EXPECT_EQ(global("syll_num_in_word") != 7, environment != 0) << "the speech stage ran";
  // The last word's windows end at the end of the word stream.
  EXPECT_EQ(ptr("phrase_rules_end"), last_end);
  EXPECT_EQ(ptr("word_rules_end"), last_end);
  EXPECT_TRUE(word_fields("name").empty()) << "the words of the finished sentence are gone";
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}

INSTANTIATE_TEST_SUITE_P(Environments, Driver, testing::Values(int16_t{1}, int16_t{0}));

TEST_F(Words, WithoutWordsTheDriverRunsNeitherModule) {
  chart(". ,");
  set_ptr("sentence_origin", ptr("chart_start"));
  rvm::new_run(in_);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("apply_rules"), 0);
  testing::internal::GetCapturedStderr();
  const std::string log = error_log();
  EXPECT_EQ(log.find("word_level_rules"), std::string::npos) << log;
  EXPECT_EQ(log.find("run_speech_module"), std::string::npos) << log;
}

}  // namespace
