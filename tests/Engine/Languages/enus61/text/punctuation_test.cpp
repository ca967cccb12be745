// US English punctuation over characters in the chart: the phrase and
// sentence-end classes, what is read by name, the ellipsis, the closing
// delimiters and the phrase-end marker.
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Punctuation : public enus61_test::Program {
 protected:
  // Puts the text into the chart in place of its blank and clears the
  // globals the rules set.
  void chart(const char* text) {
    insert_text(ptr("chart_start"), ptr("input_end"), text);
    for (const char* g : {"phrase_end_class", "phrase_final_mark", "token_kind", "spellout_mode"}) set_global(g, 0);
  }
  // A word token over the first k characters.
  void word_over(int k) {
    rvm::LangScope scope(&rvm_lang_enus61);
    const int16_t name = 1;
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(30, ptr("chart_start"))), pvv::at(ptr_cell(31, mark_after("inp", k))));
    ASSERT_EQ(insert_2pt_i(in_, stream("word"), 1, reinterpret_cast<const uint8_t*>(&name), 0), 0);
  }
  // Runs a rule of (tok, next) with tok after the first k characters;
  // the characters before next, or -1 when next is no position after a
  // character.
  int run_at(const char* rule, int k, int32_t* result = nullptr) {
    const uint32_t tok = ptr_cell(0, mark_after("inp", k)), next = ptr_cell(1, 0);
    testing::internal::CaptureStderr();
    const int32_t rc = run(rule, tok, next);
    testing::internal::GetCapturedStderr();
    if (result != nullptr) *result = rc;
    const uint32_t at = pvv::load<uint32_t>(pvv::at(next), 4);
    for (int j = 0; j <= static_cast<int>(letters().size()); ++j)
      if (mark_after("inp", j) == at) return j;
    return -1;
  }
  bool phrase_boundary_at(int k) { return rvm::in_stream(in_, mark_after("inp", k), stream("inton_phr")); }
};

TEST_F(Punctuation, MarksThatDoNotEndTheSentenceGetThePhraseClasses) {
  // Each run is followed by a lower-case word, so none ends the sentence.
  struct Case {
    const char* text;
    int16_t cls;
    int next;
  } cases[] = {
      {"x ? and", 3, 3},   {"x ?! and", 3, 4},  {"x ?!?? and", 3, 6}, {"x ! and", 4, 3},
      {"x !! and", 4, 4},  {"x !? and", 3, 4},  {"x !!?! and", 3, 6}, {"x ; and", 12, 3},
      {"x : and", 13, 3},  {"x . And", 13, 3},  {"x .\" and", 13, 4},  {"x !)] and", 4, 5},
  };
  for (const Case& c : cases) {
    chart(c.text);
    int32_t rc = -1;
    EXPECT_EQ(run_at("punctuation", 2, &rc), c.next) << c.text;
    EXPECT_EQ(rc, 0) << c.text;
    EXPECT_EQ(global("phrase_end_class"), c.cls) << c.text;
    EXPECT_EQ(global("token_kind"), 10) << c.text;
    EXPECT_EQ(letters(), std::string(c.text) + " ") << "a blank follows: no marker";
  }
}

TEST_F(Punctuation, APeriodBeforeACommaCountsAsAComma) {
  chart("x ., y");
  // The comma is passed too, and the marker is not needed before the blank.
  EXPECT_EQ(run_at("punctuation", 2), 4);
  EXPECT_EQ(global("phrase_end_class"), 1);
}

TEST_F(Punctuation, ACommaInsideTheTextBecomesAPhraseBoundaryAtTheWordBeforeIt) {
  chart("ab, cd");
  word_over(2);
  EXPECT_FALSE(phrase_boundary_at(2));
  EXPECT_EQ(run_at("punctuation", 2), 3);
  EXPECT_EQ(global("phrase_end_class"), 0);
  EXPECT_TRUE(phrase_boundary_at(2));
  // At the end of the input read so far it stays a comma.
  chart("ab,");
  EXPECT_EQ(run_at("punctuation", 2), 3);
  EXPECT_EQ(global("phrase_end_class"), 1);
  // After an ellipsis (the phrase-final mark) too.
  chart("ab, cd");
  set_global("phrase_final_mark", 1);
  run_at("punctuation", 2);
  EXPECT_EQ(global("phrase_end_class"), 1);
}

TEST_F(Punctuation, TheMarkerGoesBeforeATokenThatIsNoBlank) {
  chart("x ;y");
  {
    uint32_t p = ptr_cell(0, mark_after("inp", 3));
    EXPECT_EQ(run("build_phrase_final_structure", p), 0);
    EXPECT_EQ(letters(), "x ;\xa7y ");
  }
  // The marker goes in before the position, so the walk goes on behind it.
  chart("x ;y");
  EXPECT_EQ(run_at("punctuation", 2), 4);
  EXPECT_EQ(letters(), "x ;\xa7y ");
  EXPECT_EQ(global("phrase_end_class"), 12);
}

TEST_F(Punctuation, OnlyPunctuationIsTaken) {
  for (const char* text : {"x a", "x 1", "x  "}) {
    chart(text);
    int32_t rc = 0;
    EXPECT_EQ(run_at("punctuation", 2, &rc), -1) << "next is left as it was: " << text;
    EXPECT_EQ(rc, 94) << text;
    EXPECT_EQ(global("token_kind"), 0) << text;
  }
}

TEST_F(Punctuation, PunctuationInsideAWordIsReadByNameButACommaIsNot) {
  // After a letter: read by name, no class, and the word after it is
  // separated (two blanks before the b).
  const struct {
    const char* text;
    const char* after;  // the input afterwards
    int next;           // characters before the next position
  } cases[] = {{"a?b", "a  question mark  b ", 18}, {"a!b", "a  exclamation point  b ", 22}, {"a:b", "a  colon  b ", 10}};
  for (const auto& c : cases) {
    const char* text = c.text;
    chart(text);
    int32_t rc = -1;
    EXPECT_EQ(run_at("punctuation", 1, &rc), c.next) << text;
    EXPECT_EQ(letters(), c.after) << text;
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(global("phrase_end_class"), 0) << text;
    // The reading by name leaves the token kind of the single characters
    // (2) in place of punctuation's own (10).
    EXPECT_EQ(global("token_kind"), 2) << text;
    EXPECT_EQ(global("token_kind"), global("tk_single_char")) << text;
  }
  // A comma or semicolon between letters is classified.
  chart("a,b");
  run_at("punctuation", 1);
  EXPECT_EQ(letters(), "a,\xa7" "b ");
  EXPECT_EQ(global("phrase_end_class"), 0) << "a mid-text comma";
  chart("a;b");
  run_at("punctuation", 1);
  EXPECT_EQ(global("phrase_end_class"), 12);
}

TEST_F(Punctuation, APointIsReadByNameBeforeALowerCaseLetterOrTwoCapitals) {
  struct Case {
    const char* text;
    bool by_name;
  } cases[] = {{" .net", true}, {" .NE", true}, {" .Ne", false}, {" . n", false}, {" .5", true},
               // A capital and a digit (a shelf mark's .C153) open no sentence either.
               {" .C153", true}, {" .C", false}};
  for (const Case& c : cases) {
    chart(c.text);
    int32_t rc = -1;
    run_at("read_punct_by_name", 1, &rc);
    EXPECT_EQ(rc, c.by_name ? 0 : 94) << c.text;
  }
}

TEST_F(Punctuation, BracketsPairOnlyWithTheirOwnKind) {
  struct Case {
    const char* text;
    bool pair;
  } cases[] = {{"(x)", true}, {"[x]", true}, {"{x}", true}, {"(x]", false}, {"[x)", false}, {"x)", false}};
  for (const Case& c : cases) {
    chart(c.text);
    const int open = c.text[0] == 'x' ? 0 : 1;
    const uint32_t left = ptr_cell(0, mark_after("inp", open)), right = ptr_cell(1, mark_after("inp", open + 1));
    EXPECT_EQ(run("in_brackets", left, right), c.pair ? 0 : 94) << c.text;
  }
}

TEST_F(Punctuation, DelimitersAreSkippedOverAndPunctuationOnlyWhenAsked) {
  chart("a\")]\x94', b");
  uint32_t p = ptr_cell(0, mark_after("inp", 1));
  EXPECT_EQ(run("skip_delimiters", p), 0);
  EXPECT_EQ(pvv::load<uint32_t>(pvv::at(p), 4), mark_after("inp", 6));
  p = ptr_cell(0, mark_after("inp", 1));
  EXPECT_EQ(run("skip_punct_and_delimiters", p), 0);
  EXPECT_EQ(pvv::load<uint32_t>(pvv::at(p), 4), mark_after("inp", 7));
  // Nothing to skip: the position stays.
  p = ptr_cell(0, mark_after("inp", 0));
  EXPECT_EQ(run("skip_delimiters", p), 0);
  EXPECT_EQ(pvv::load<uint32_t>(pvv::at(p), 4), mark_after("inp", 0));
}

TEST_F(Punctuation, EllipsesEndThePhraseUnlessOneEndsThereAlready) {
  struct Case {
    const char* text;
    int next;
  } cases[] = {{"x... y", 4}, {"x.... y", 5}, {"x. . . y", 6}, {"x\x85\x85 y", 3}};
  for (const Case& c : cases) {
    chart(c.text);
    int32_t rc = -1;
    EXPECT_EQ(run_at("ellipsis", 1, &rc), c.next) << c.text;
    EXPECT_EQ(rc, 0) << c.text;
    EXPECT_EQ(global("token_kind"), 12) << c.text;
    EXPECT_EQ(global("phrase_final_mark"), 1) << c.text;
    EXPECT_EQ(global("phrase_end_class"), 1) << c.text;
  }
  // Not an ellipsis.
  for (const char* text : {"x. y", "x.y", "x, y"}) {
    chart(text);
    int32_t rc = -1;
    run_at("ellipsis", 1, &rc);
    EXPECT_EQ(rc, 94) << text;
  }
  // Spelled whole, no ellipsis is taken.
  chart("x... y");
  set_global("spellout_mode", 2);
  int32_t rc = -1;
  run_at("ellipsis", 1, &rc);
  EXPECT_EQ(rc, 94);
  // After a word that ends an intonation phrase it is silent.
  chart("x... y");
  word_over(1);
  {
    rvm::LangScope scope(&rvm_lang_enus61);
    const uint8_t list[1] = {static_cast<uint8_t>(stream("inton_phr"))};
    const uint32_t at = ptr_cell(2, mark_after("inp", 1));
    proj_def_mult(in_, 1, list, pvv::at(at));
  }
  EXPECT_EQ(run_at("ellipsis", 1), 4);
  EXPECT_EQ(global("phrase_final_mark"), 0);
  EXPECT_EQ(global("phrase_end_class"), 0);
}

TEST_F(Punctuation, AnEllipsisBeforeACommaKeepsTheCommaAsThePhraseEnd) {
  chart("x..., y");
  EXPECT_EQ(run_at("ellipsis", 1), 5);
  EXPECT_EQ(global("phrase_final_mark"), 1);
  EXPECT_EQ(global("phrase_end_class"), 1);
  EXPECT_EQ(global("token_kind"), 10) << "the comma was handled as punctuation";
}

}  // namespace
