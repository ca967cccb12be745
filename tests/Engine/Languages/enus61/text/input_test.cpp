// The US English input stage over text written into "wordsin": tokens and
// their counts, sentence ends, the tokenizer's special characters, and the
// per-sentence and per-token resets.
#include <algorithm>

#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Input : public enus61_test::Program {
 protected:
  // Reads the text token by token as the sentence loop does.
  void read_all(const char* text) {
    write_input(text);
    testing::internal::CaptureStderr();
    run("reset_sent_vars");
    for (int i = 0; i < 200 && run("get_tok") == 0; ++i) {
    }
    testing::internal::GetCapturedStderr();
  }
  // Each count token as "characters=count", from a mark (the chart's
  // start by default) to another (or to the end of the stream).
  std::vector<std::string> counts(uint32_t from = 0, uint32_t to = 0) const {
    std::vector<std::string> out;
    const int cc = stream("char_count"), inp = stream("inp");
    const rvm_chart_state* c = rvm::chart(in_);
    for (uint32_t x = from != 0 ? from : c->start_mark; x != 0 && x != to && out.size() < 100;) {
      const uint32_t n = rvm::right(in_, x, cc);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      std::string text;
      for (uint32_t y = rvm::tok_left(n); y != 0 && y != rvm::tok_right(n);) {
        const uint32_t t = rvm::right(in_, y, inp);
        if (t == 0) break;
        if (!rvm::is_mark(t)) text += enus61::kStreamTable[inp].fields[0].value_names[rvm::tok_data(t)[enus61::kStreamTable[inp].field_offsets[0]]];
        y = rvm::is_mark(t) ? t : rvm::tok_right(t);
      }
      out.push_back(text + "=" + std::to_string(pvv::load<int16_t>(rvm::tok_data(n), 0)));
      x = rvm::tok_right(n);
    }
    return out;
  }
};

TEST_F(Input, SentencesBecomeTokensWithTheirCounts) {
  struct Case {
    const char* text;
    std::vector<std::string> tokens;
  } cases[] = {
      // The text reaches the program with a blank after it, which the last
      // count takes in.
      {"Hello, world.", {"Hello,=6", " world.=14"}},
      {"Is it? Yes!", {"Is=2", " it?=6", " Yes!=12"}},
      {"\"Hi,\" she said.", {"\"Hi,\"=5", " she=9", " said.=16"}},
      {"One, two, three.", {"One,=4", " two,=9", " three.=17"}},
  };
  for (const Case& c : cases) {
    SetUp();
    read_all(c.text);
    EXPECT_EQ(counts(), c.tokens) << c.text;
    EXPECT_EQ(global("input_exhausted"), 1) << c.text;
    EXPECT_EQ(global("input_char_count"), static_cast<int16_t>(std::strlen(c.text) + 1)) << c.text;
    TearDown();
  }
  SetUp();
}

// A sentence that ends inside one input token ends at a count boundary of
// its own: the token's count is split there, the left part ending as many
// characters earlier as the right part holds.
TEST_F(Input, ACountTokenIsSplitWhereASentenceEndsInsideIt) {
  read_all("abc.def gh");
  ASSERT_EQ(counts(), (std::vector<std::string>{"abc.def=7", " gh=11"}));
  EXPECT_EQ(run("divide_char_count_token", ptr_cell(0, mark_after("inp", 4))), 0);
  EXPECT_EQ(counts(), (std::vector<std::string>{"abc.=4", "def=7", " gh=11"}));
  // At a boundary there is nothing to split.
  EXPECT_EQ(run("divide_char_count_token", ptr_cell(0, mark_after("inp", 7))), 94);
  EXPECT_EQ(counts(), (std::vector<std::string>{"abc.=4", "def=7", " gh=11"}));
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}

// A whole sentence read, normalized and tagged keeps every input token's
// count between the chart's start and the input's end, the first word's
// included. The speech stage then reports to the engine how far the text
// has been spoken: the first report is the first word's count, every
// report ends on a token's end, and together they reach the last count.
std::vector<int32_t> reported_words;

// A generation of the engine's driver over the program: where the
// caller's text stands after each word report, as the driver keeps it.
std::vector<uint64_t> places_in_text;
int32_t keep_place(void* context, int32_t delta) {
  auto* g = static_cast<kavro61_generation*>(context);
  const uint64_t text = kavro61_take_skip(g, delta);
  if (delta != 0) places_in_text.push_back((places_in_text.empty() ? 0 : places_in_text.back()) + text);
  return 0;
}
int32_t take_frame(void*, const int32_t*, int32_t) { return 0; }
const rvm_generation_hooks kPlaceHooks = {nullptr, nullptr, nullptr, nullptr,
                                          nullptr, &keep_place, nullptr, &take_frame};

class Reports : public Input {
 protected:
  // The places of the caller's text after each word report, as the
  // engine's driver keeps them, for a text handed over in pieces; a piece
  // marked "@" is parameter text (a control's setting), counted as the
  // rules count it: with the blank they end it with.
  std::vector<uint64_t> places_of(const std::vector<std::string>& pieces, bool source_begun) {
    SetUp();
    kavro61_request request{};
    request.dialect = 0x10000;
    kavro61_result result{};
    kavro61_generation g{};
    g.request = &request;
    g.result = &result;
    g.source_begun = source_begun ? 1 : 0;
    rvm_synth* synth = rvm_synth_layer::synth_of(in_);
    EXPECT_NE(synth, nullptr);
    if (synth == nullptr) return {};
    synth->frame_hook = take_frame;
    synth->hook_context = &g;
    rvm_set_generation_hooks(&kPlaceHooks);
    places_in_text.clear();
    testing::internal::CaptureStderr();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const bool parameter = pieces[i][0] == '@';
      const std::string piece = parameter ? pieces[i].substr(1) : pieces[i];
      if (parameter) kavro61_parameter_begin(in_, static_cast<int32_t>(piece.size()) + 1);
      write_input(piece.c_str());
      run("process_input", short_cell(0, i + 1 < pieces.size() ? 3 : 0));
      kavro61_piece_read(in_);
    }
    testing::internal::GetCapturedStderr();
    rvm_set_generation_hooks(nullptr);
    synth->frame_hook = nullptr;
    synth->hook_context = nullptr;
    TearDown();
    return places_in_text;
  }

  // Runs a rule with the engine's word reports collected; how far the
  // text stood at each report that moved it on.
  template <class... P>
  std::vector<int32_t> reached_by(const char* name, P... params) {
    reported_words.clear();
    rvm_linkbuf* link = rvm::linkbuf_of(in_);
    link->word_callback.function = reinterpret_cast<rvm_generic_fn>(+[](int32_t w, void*) -> int32_t {
      reported_words.push_back(w);
      return 0;
    });
    testing::internal::CaptureStderr();
    run(name, params...);
    testing::internal::GetCapturedStderr();
    link->word_callback.function = nullptr;
    EXPECT_EQ(rvmErrorThrown(in_), 0);
    std::vector<int32_t> reached;
    for (int32_t w : reported_words)
      if (w != 0) reached.push_back((reached.empty() ? 0 : reached.back()) + w);
    return reached;
  }
};

TEST_F(Reports, ASentenceKeepsItsFirstCountThroughTaggingAndReportsIt) {
  struct Case {
    const char* text;
    std::vector<std::string> tokens;
    std::vector<int32_t> ends;  // the counts at the tokens' ends
  } cases[] = {
      {"Hello, world.", {"hello,=6", " world.=14"}, {6, 14}},
      {"Hello world.", {"hello=5", " world.=13"}, {5, 13}},
      {"One two, three four.", {"one=3", " two,=8", " three=14", " four.=21"}, {3, 8, 14, 21}},
      {"Big dogs run.", {"big=3", " dogs=8", " run.=14"}, {3, 8, 14}},
  };
  for (const Case& c : cases) {
    SetUp();
    read_sentence(c.text);
    EXPECT_EQ(global("sentence_complete"), 1) << c.text;
    EXPECT_EQ(counts(ptr("chart_start"), ptr("input_end")), c.tokens) << c.text;
    const std::vector<int32_t> reached = reached_by("apply_rules");
    for (int32_t at : reached)
      EXPECT_NE(std::find(c.ends.begin(), c.ends.end(), at), c.ends.end())
          << c.text << ": a report ending inside a token, at " << at;
    ASSERT_FALSE(reached.empty()) << c.text;
    EXPECT_EQ(reached.front(), c.ends.front()) << c.text << ": the first word's report";
    EXPECT_EQ(reached.back(), c.ends.back()) << c.text << ": the whole text reported";
    TearDown();
  }
  SetUp();
}

// Each word is reported at its own end as it is spoken, the word before a
// comma too: the pause the comma makes does not fold that word into the
// next one's report.
TEST_F(Reports, EveryWordIsReportedAtItsOwnEnd) {
  struct Case {
    const char* text;
    std::vector<int32_t> reached;
  } cases[] = {
      {"One two, three four.", {3, 8, 14, 21}},
      {"Yes, I know.", {4, 6, 13}},
      {"Big dogs run.", {3, 8, 14}},
  };
  for (const Case& c : cases) {
    SetUp();
    read_sentence(c.text);
    EXPECT_EQ(reached_by("apply_rules"), c.reached) << c.text;
    TearDown();
  }
  SetUp();
}

// A token cut at a hundred characters goes on after a separator of the
// tokenizer's own, which no character of the text stands for: the counts,
// and the reports, of the rest of the token and of what follows it are
// those of the text (the last count takes in the blank the reader ends the
// text with, as every text's does). Each piece of the cut token has a count
// of its own, so that a sentence can end between two pieces.
TEST_F(Reports, TheSeparatorOfAHundredCharacterCutIsNotCounted) {
  struct Case {
    std::string text;
    std::vector<int32_t> ends;
  } cases[] = {
      {"go " + std::string(150, 'a') + " end now.", {2, 103, 153, 157, 163}},
      {std::string(150, 'a') + " end now.", {100, 150, 154, 160}},
      {"go " + std::string(250, 'a') + " end now.", {2, 103, 203, 253, 257, 263}},
      {"go " + std::string(150, 'a') + ". End now.", {2, 103, 154, 158}},
  };
  for (const Case& c : cases) {
    SetUp();
    read_sentence(c.text.c_str());
    std::vector<int32_t> ends;
    for (const std::string& t : counts(ptr("chart_start"), ptr("input_end")))
      ends.push_back(std::stoi(t.substr(t.rfind('=') + 1)));
    EXPECT_EQ(ends, c.ends) << c.text.substr(0, 8) << testing::PrintToString(counts());
    const std::vector<int32_t> reached = reached_by("apply_rules");
    ASSERT_FALSE(reached.empty()) << c.text.substr(0, 8);
    EXPECT_NE(std::find(ends.begin(), ends.end(), reached.back()), ends.end())
        << c.text.substr(0, 8) << ": a report ending inside a token, at " << reached.back();
    TearDown();
  }
  SetUp();
}


// The engine hands a text over in pieces (cut at its indices), and the
// reader ends each piece that has no blank at its end with one of its own,
// which the rules count: "Go " and fifty a's, then " end now." report 2,
// 54, 58 and 64. The places in the caller's text leave those blanks out; a
// blank or a line feed that ends a piece is the text's own.
TEST_F(Reports, ThePlacesOfATextHandedOverInPiecesAreThoseOfTheText) {
  struct Case {
    std::vector<std::string> pieces;
    std::vector<uint64_t> places;
  } cases[] = {
      {{"Go " + std::string(50, 'a'), " end now."}, {2, 53, 57, 62}},
      {{"Go " + std::string(50, 'a') + " end now."}, {2, 53, 57, 62}},
      {{"Hello there.", " Next one."}, {5, 12, 17, 22}},
      {{"One", " two", " three four."}, {3, 7, 13, 19}},
      {{"Go on ", "now."}, {2, 6, 10}},
      {{"Go on\n", "now."}, {2, 6, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(places_of(c.pieces, false), c.places) << c.pieces[0].substr(0, 8);
  SetUp();
}

// Parameter text the engine hands over among the text (a speed control's
// setting, sent after the text before the control) is no byte of the
// caller's text, wherever the reports that take it in come: the rules read
// on into it before they report the words ahead of it. A piece marked "@"
// is such parameter text.
TEST_F(Reports, ParameterTextAmongThePiecesIsNoPartOfTheirPlaces) {
  struct Case {
    std::vector<std::string> pieces;
    std::vector<uint64_t> places;
  } cases[] = {
      // The settings before the text, as every request starts.
      // (The places after "Hello", "so" and "now.".)
      {{"@`vv100", "Hello so now."}, {5, 8, 13}},
      // A control between the words (its text reported with the word
      // before it: "now `vs250"), and one after the last word.
      {{"@`vv100", "hello so now ", "@`vs250", "`vs250 x."}, {5, 8, 19, 22}},
      {{"@`vv100", "Go on now ", "@`vs250", "`vs250."}, {2, 5, 10, 17}},
      // Two settings together among the text.
      {{"@`da1", "@`pp1", "One two ", "@`vb80", "@`vs250", "`vb80 `vs250 three."}, {3, 8, 20, 27}},
  };
  for (const Case& c : cases) EXPECT_EQ(places_of(c.pieces, true), c.places) << testing::PrintToString(c.pieces);
  SetUp();
}

// Through the whole sentence loop the reports of a text of several
// sentences reach each sentence's first word and the text's end.
TEST_F(Reports, EverySentencesFirstWordIsReported) {
  struct Case {
    std::string text;
    std::vector<int32_t> ends;  // counts some report must reach: first words, the end
  } cases[] = {
      {"One two, three four. Five six.", {3, 25, 31}},
      {"Is it raining? Yes.", {2, 14, 20}},
      {"Go " + std::string(150, 'a') + ". End now. Yes.", {2, 154, 158, 169}},
      {"Go " + std::string(250, 'a') + " b. End now.", {2, 253, 256, 260, 266}},
      {"Go " + std::string(100, 'a') + " b. End now.", {2, 103, 106, 110, 116}},
      {"Go " + std::string(101, 'a') + " b. End now.", {2, 104, 107, 111, 117}},
      {"Go " + std::string(200, 'a') + " b. End now.", {2, 203, 206, 210, 216}},
      {std::string(99, 'a') + "b, c. End now.", {101, 104, 108, 114}},
  };
  for (const Case& c : cases) {
    SetUp();
    write_input(c.text.c_str());
    const std::vector<int32_t> reached = reached_by("process_input", short_cell(0, 0));
    for (int32_t end : c.ends)
      EXPECT_NE(std::find(reached.begin(), reached.end(), end), reached.end())
          << c.text << ": no report reaches " << end << ", reports reach " << testing::PrintToString(reached);
    TearDown();
  }
  SetUp();
}

TEST_F(Input, BlankRunsMakeOneSeparatorAndTwoOrMoreLeaveTwoBlanksMore) {
  read_all("ab  cd e");
  EXPECT_EQ(letters(), "ab   cd e ") << "the separator and the two blanks a run leaves";
  EXPECT_EQ(counts(), (std::vector<std::string>{"ab=2", "   cd=6", " e=9"}));
  SetUp();
  read_all("ab cd");
  EXPECT_EQ(letters(), "ab cd ") << "one blank: the separator alone";
}

TEST_F(Input, EmptyTextReadsNothing) {
  read_all("");
  EXPECT_EQ(global("input_exhausted"), 1);
  EXPECT_EQ(global("input_char_count"), 0);
  EXPECT_TRUE(counts().empty());
  // The sentence loop succeeds without speaking.
  write_input("");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("process_input", short_cell(0, 0)), 0);
  testing::internal::GetCapturedStderr();
}

TEST_F(Input, ALongWordIsCutAtAHundredCharacters) {
  const std::string word(150, 'a');
  write_input(word.c_str());
  testing::internal::CaptureStderr();
  run("reset_sent_vars");
  EXPECT_EQ(run("get_tok"), 0);
  EXPECT_EQ(global("token_cut"), 1);
  EXPECT_EQ(global("input_char_count"), 100);
  EXPECT_EQ(run("get_tok"), 0);
  EXPECT_EQ(global("token_cut"), 0);
  EXPECT_EQ(global("input_char_count"), 150);
  testing::internal::GetCapturedStderr();
}

TEST_F(Input, AccentsAndTheDashAfterASentenceMark) {
  read_all("it\xb4s");
  EXPECT_EQ(letters(), "it's ");
  SetUp();
  read_all("Go!- now");
  // Between the mark and the dash.
  const uint32_t end = ptr("sentence_end");
  ASSERT_NE(end, 0u);
  uint32_t next = rvm::right(in_, end, stream("inp"));
  while (next != 0 && rvm::is_mark(next)) next = rvm::right(in_, next, stream("inp"));
  ASSERT_NE(next, 0u);
  EXPECT_EQ(rvm::tok_data(next)[enus61::kStreamTable[stream("inp")].field_offsets[0]], value("inp", "name", "-"));
}

TEST_F(Input, ReadingStopsAtAPotentialSentenceEnd) {
  struct Case {
    const char* text;
    int stops_after;  // tokens read, or 0 when reading runs to the end
  } cases[] = {
      {"Stop here. Next one", 2}, {"Is it? Yes", 2},   {"Wow! Yes", 1},
      {"\"Stop.\" Next", 1},      {"(Stop.) Next", 1}, {"a . . . b c", 4},
      {"no end here at all", 0},
  };
  for (const Case& c : cases) {
    SetUp();
    write_input(c.text);
    testing::internal::CaptureStderr();
    run("reset_sent_vars");
    run("get_tok");
    run("get_input");
    testing::internal::GetCapturedStderr();
    if (c.stops_after == 0) {
      EXPECT_EQ(global("input_exhausted"), 1) << c.text;
    } else {
      EXPECT_EQ(global("input_exhausted"), 0) << c.text;
      EXPECT_NE(ptr("sentence_end"), 0u) << c.text;
      EXPECT_EQ(ptr("sentence_end"), ptr("sentence_cut")) << c.text;
    }
    TearDown();
  }
  SetUp();
}

TEST_F(Input, TheOutputFileCounterStopsAt999And1999) {
  struct Case {
    int16_t before, after;
  } cases[] = {{1, 2}, {998, 999}, {999, 999}, {0, 0}, {1000, 1000}, {1001, 1002}, {1999, 1999}, {-5, -4}};
  for (const Case& c : cases) {
    set_global("output_file_number", c.before);
    EXPECT_EQ(run("increment_output_file_number"), 0);
    EXPECT_EQ(global("output_file_number"), c.after) << c.before;
  }
}

TEST_F(Input, TheTokenResetKeepsThePreviousKindAndClearsTheFlags) {
  set_global("token_kind", 10);
  set_global("prev_token_kind", 1);
  set_global("phrase_end_class", 13);
  set_global("abbr_mode", 2);
  set_global("lone_digit_mark", 1);
  EXPECT_EQ(run("reset_token_vars", ptr_cell(0, 0)), 0);
  EXPECT_EQ(global("prev_token_kind"), 10);
  EXPECT_EQ(global("token_kind"), 0);
  EXPECT_EQ(global("phrase_end_class"), 0);
  EXPECT_EQ(global("abbr_mode"), 0);
  EXPECT_EQ(global("lone_digit_pending"), 1);
  // A token that set no kind keeps the previous one and the pending digit.
  EXPECT_EQ(run("reset_token_vars", ptr_cell(0, 0)), 0);
  EXPECT_EQ(global("prev_token_kind"), 10);
  EXPECT_EQ(global("lone_digit_pending"), 1);
}

// Each sentence's speech starts its time axis at 0, ends where the input
// read so far ends, and hands its ranges to synthesis with the 10000 ms
// tail that keeps the synthesizer going between them.
TEST_F(Input, TheSentenceResetStartsTheSpeechStagesTimeAxis) {
  for (const char* t : {"prev_time_ref", "seg_start_time", "time_ref", "seg_trans_end_time", "syll_start_time",
                        "syll_end_time", "last_f0_time"})
    rvm::set_int(in_, handle(t), rvm::Real(500).word());
  set_global("vowel_hiatus_carry", 1);
  set_ptr("nuc_syll_end_ptr", ptr("input_end"));
  set_ptr("time_ref_ptr", ptr("input_end"));
  EXPECT_EQ(run("reset_sent_vars"), 0);
  for (const char* t : {"prev_time_ref", "seg_start_time", "time_ref", "seg_trans_end_time", "syll_start_time",
                        "syll_end_time", "last_f0_time"})
    EXPECT_EQ(word(t), 0) << t;
  EXPECT_EQ(word("synth_time_limit"), rvm::Real(10000).word());
  EXPECT_EQ(global("vowel_hiatus_carry"), 0);
  EXPECT_EQ(ptr("nuc_syll_end_ptr"), 0u);
  EXPECT_EQ(ptr("time_ref_ptr"), ptr("chart_start"));
  EXPECT_EQ(ptr("sentence_final_ptr"), ptr("input_end")) << "where the sentence's last range ends";
}

TEST_F(Input, TwoSpacesInOneInputTokenBecomeOne) {
  read_all("ab  cd");
  // The run's two extra blanks belong to one count token.
  const std::string before = letters();
  EXPECT_EQ(run("merge_adjacent_spaces", ptr_cell(0, mark_after("inp", 5))), 0);
  EXPECT_EQ(letters().size() + 1, before.size()) << letters();
}

}  // namespace

namespace {

class Normalize : public enus61_test::Program {
 protected:
  // Reads a sentence and normalizes it as the sentence loop does; the
  // program's error log of that.
  std::string normalize(const char* text) {
    write_input(text);
    rvm::new_run(in_);
    testing::internal::CaptureStderr();
    run("reset_sent_vars");
    run("get_tok");
    run("get_input");
    run("normalize_text", ptr_cell(0, ptr("sentence_start")), ptr_cell(1, ptr("sentence_cut")));
    testing::internal::GetCapturedStderr();
    char out[4096] = {};
    uint32_t count = 0;
    spkLinkDataToSPK(rvm::linkbuf_of(in_)->link_b, out, sizeof out - 1, &count);
    return std::string(out, count);
  }
};

TEST_F(Normalize, TheWalkOffersEveryTokenToTheChainAndLosesNothing) {
  normalize("ok ; go");
  // The letters became a word; the semicolon after a blank is a phrase
  // end, so a phrase was built over it.
  EXPECT_EQ(names("word").size(), 1u);
  EXPECT_EQ(names("inton_phr"), std::vector<int32_t>{1});
  EXPECT_EQ(letters().substr(0, 7), "ok ; go") << "no character was lost";
  // The semicolon is a potential sentence end: the walk stopped there.
  EXPECT_NE(ptr("sentence_end"), 0u);
  EXPECT_EQ(global("reached_input_end"), 0);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}

TEST_F(Normalize, PunctuationNeverReachesTheLetterReader) {
  normalize(", ; :");
  // No word: no phrase either.
  EXPECT_TRUE(names("word").empty());
  EXPECT_TRUE(names("inton_phr").empty());
}

TEST_F(Normalize, NothingPendingAfterTheInputEndedGoesToTheEndOfTheChart) {
  set_global("input_exhausted", 1);
  set_global("pause_only", 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("normalize_text", ptr_cell(0, ptr("chart_start")), ptr_cell(1, ptr("chart_start"))), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(global("pause_only"), 1) << "a sentence without words";
}

TEST_F(Normalize, ARunOnTextIsCutOnceItHoldsAThousandCharacters) {
  set_global("sentence_char_total", 1000);
  set_global("token_kind", 10);
  insert_text(ptr("chart_start"), ptr("input_end"), "ab cd");
  // Not at the end of an input token: no cut.
  EXPECT_EQ(run("forced_synthesis", ptr_cell(0, mark_after("inp", 1))), 94);
  // A sentence-ending mark was seen: the normal path ends the sentence.
  set_global("phrase_end_class", 13);
  EXPECT_EQ(run("forced_synthesis", ptr_cell(0, ptr("input_end"))), 94);
  set_global("phrase_end_class", 0);
  set_global("sentence_char_total", 999);
  EXPECT_EQ(run("forced_synthesis", ptr_cell(0, ptr("input_end"))), 94);
}

}  // namespace

namespace {

class SentenceLoop : public enus61_test::Program {
 protected:
  // How many sentences the whole sentence loop makes of the text, on an
  // instance of its own.
  int32_t sentences(const std::string& text) {
    SetUp();
    write_input(text.c_str());
    set_global("output_file_number", 1);  // counts the sentences from 1
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("process_input", short_cell(0, 0)), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(rvmErrorThrown(in_), 0) << text.substr(0, 12);
    const int32_t made = global("output_file_number") - 1;
    TearDown();
    return made;
  }
};

TEST_F(SentenceLoop, CompleteSentencesOnlyLeavesATextWithoutAnEndPending) {
  write_input("no end here");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("process_input", short_cell(0, 3)), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(letters().substr(0, 11), "no end here") << "the text waits in the chart";
  EXPECT_EQ(ptr("sentence_end"), 0u);
  // Everything left: it is normalized and spoken as a sentence; the input
  // count and the count of what was reported start again together.
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("process_input", short_cell(0, 0)), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(global("input_char_count"), 0);
  EXPECT_EQ(global("reported_char_count"), 0);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}


// A token spelled character by character is cut into sentences at the
// length limit; the sentence after the last cut takes the words that
// follow the token up to their own sentence end, and the next sentence is
// one sentence again (the cut's request is the cut sentence's own).
TEST_F(SentenceLoop, TheWordsAfterATokenCutAtTheLengthLimitKeepTheirSentences) {
  for (const std::string& token : {std::string(1200, 'x'), std::string(1200, '1')}) {
    const int32_t alone = sentences("Go " + token + ".");
    EXPECT_GT(alone, 1) << token.substr(0, 1) << ": the token is cut at the length limit";
    EXPECT_EQ(sentences("Go " + token + " then more words here. Next one here."), alone + 1) << token.substr(0, 1);
  }
  SetUp();
}

// Initials before a name keep the sentence; a period before a word that
// opens sentences, or after a word, ends it. (The period of an initial is
// taken out of the text: the walk still stops at the cut behind it and
// does not read on into a token whose right context is not read yet.)
TEST_F(SentenceLoop, InitialsBeforeANameKeepTheSentence) {
  const std::pair<const char*, int32_t> cases[] = {
      {"J. R. R. Tolkien wrote it.", 1}, {"J. R. Smith came.", 1},   {"I met J. Smith. He left.", 2},
      {"Plan A. Then B.", 2},            {"Hello world. Bye now.", 2},
  };
  for (const auto& [text, n] : cases) EXPECT_EQ(sentences(text), n) << text;
  SetUp();
}

// A point that ends a sentence inside one input token (at the tokenizer's
// hundred-character cut, or inside a long token) ends that sentence there;
// the words after it are spoken as the next sentence.
TEST_F(SentenceLoop, TheTextAfterASentenceEndInsideAnInputTokenIsSpoken) {
  const std::string cases[] = {std::string(99, 'a') + ".b more text here.",
                               "Visit abc." + std::string(300, 'x') + ".org today. More text here."};
  for (const std::string& text : cases) {
    SetUp();
    set_global("spr_output_on", 1);
    write_input(text.c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("process_input", short_cell(0, 0)), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(rvmErrorThrown(in_), 0) << text;
    char out[65536] = {};
    uint32_t count = 0;
    spkLinkDataToSPK(rvm::linkbuf_of(in_)->link_a, out, sizeof out - 1, &count);
    const std::string spoken(out, count);
    for (const char* word : {"[.1mcr]", "[.1tEkst]", "[.1hir]"})
      EXPECT_NE(spoken.find(word), std::string::npos) << text.substr(0, 12) << ": " << word;
    TearDown();
  }
  SetUp();
}
}  // namespace

namespace {

// The speech stage's clock and marks start again with each sentence: kept
// from the sentence before they point into a chart that has been cleared.
TEST_F(Input, TheSentenceResetStartsTheSpeechStagesClockAgain) {
  const char* reals[] = {"prev_time_ref", "seg_start_time", "time_ref", "seg_trans_end_time",
                         "syll_start_time", "syll_end_time", "last_f0_time", "range_tail"};
  for (const char* g : reals) rvm::set_int(in_, handle(g), 123 * 10000);
  set_ptr("time_ref_ptr", 0x7777);
  set_ptr("nuc_syll_end_ptr", 0x7777);
  set_ptr("block_end_ptr", 0x7777);
  set_global("vowel_hiatus_carry", 1);
  run("reset_sent_vars");
  for (const char* g : reals) EXPECT_EQ(word(g), std::string(g) == "range_tail" ? 10000 * 10000 : 0) << g;
  EXPECT_EQ(ptr("time_ref_ptr"), ptr("chart_start"));
  EXPECT_EQ(ptr("nuc_syll_end_ptr"), 0u);
  EXPECT_EQ(ptr("block_end_ptr"), ptr("input_end"));
  EXPECT_EQ(global("vowel_hiatus_carry"), 0);
}

}  // namespace
