// The French annotations on prepared charts: the pause cut into pieces,
// scaled by the speaking rate in 64 bits, capped, and none for 0; the
// emphasis and the word accent of the word to come; the dispatch that
// reads a backquoted annotation of the text and hands it to its kind,
// phonetic blocks among them; a phonetic entry of the user's root
// dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Runtime/dictionaries/user_dict_scope.h"

namespace {

using French = program_test::Of<0x30000>;

class Annotations : public program_test::ProgramOf<French> {
 protected:
  // The annotation's text from the chart's start: its start and its
  // letter in cells 0 and 1, its end in cell 2.
  void lay(const char* text) {
    insert_text(ptr("chart_start"), ptr("input_end"), text);
    ptr_cell(0, mark_after("inp", 0));
    ptr_cell(1, mark_after("inp", 0));
    ptr_cell(2, mark_after("inp", static_cast<int>(std::string(text).size())));
  }
  int32_t run_anno(const char* rule) {
    return run_quietly(rule, pvv::ref(cells_), pvv::ref(cells_ + 8), pvv::ref(cells_ + 16));
  }
};

// Pieces of at most 32767 ms, a remainder below 3 raised to 3; the rate's
// stretch scales the pause first, on 64-bit products, so a pause above
// 214748 ms at a rate other than the normal one comes out scaled and not
// wrapped; over 327670 the pause is capped.
TEST_F(Annotations, APauseIsScaledAndCutIntoPieces) {
  const struct {
    const char* text;
    int rate;  // percent
    std::vector<int32_t> pieces;
  } cases[] = {
      {"p0", 100, {}},
      {"p32767", 100, {32767}},
      {"p32768", 100, {32767, 3}},
      {"p100000", 100, {32767, 32767, 32767, 1699}},
      {"p500", 80, {400}},
      {"p300000", 80, {32767, 32767, 32767, 32767, 32767, 32767, 32767, 10631}},
      {"p400000", 100, std::vector<int32_t>(10, 32767)},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    rvm::set_int(in_, handle("rate_dur_factor"), rvm::Real(c.rate).word());
    lay(c.text);
    ASSERT_EQ(run_anno("pause_anno"), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(names("Ms"), c.pieces) << c.text << " at " << c.rate;
    EXPECT_EQ(names("phone").size(), c.pieces.size()) << "a pause phone per piece";
  }
}

// Another letter is another annotation.
TEST_F(Annotations, APauseIsKnownByItsLetter) {
  lay("x300");
  EXPECT_EQ(run_anno("pause_anno"), pvv::kRuleFailed);
  EXPECT_TRUE(names("Ms").empty());
}

// The values the next word built takes, field by field, by name.
class NextWord : public Annotations {
 protected:
  std::string next(const char* f) {
    const int n = rvm::field_number(manifest(), "word", f);
    return streams()[stream("word")].fields[n].value_names[var_field("cur_word_vals", "word", f)];
  }
  // The emphasis annotation's text after the backquote: its body in cell
  // 1, the end in cell 2 (moved to the follow character).
  int32_t emphasis(const char* text) {
    lay(text);
    return run_quietly("emphasis_anno", pvv::ref(cells_ + 8), pvv::ref(cells_ + 16));
  }
};

// A strong digit steps down and gives the rising-falling accent; digit 2
// only stresses; a digit above 4 keeps the level; the two zeros unstress.
TEST_F(NextWord, TheEmphasisSetsTheNextWordsStress) {
  const struct {
    const char* text;
    int stress;
    const char* d_step;
    const char* acc_valu;
    const char* annot;
  } cases[] = {{"3 ", 3, "down", "lhs", "str_acc"},       {"4 ", 4, "down", "lhs", "str_acc"},
               {"2 ", 2, "~down", "undefined", "str"},    {"0 ", 0, "~down", "undefined", "str"},
               {"7 ", -5, "~down", "undefined", "str"},   {"00 ", -1, "~down", "undefined", "str"}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("cur_word_vals")),
                                  rvm::field_number(manifest(), "word", "stress_level"), -5);
    ASSERT_EQ(emphasis(c.text), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(var_field("cur_word_vals", "word", "stress_level"), c.stress) << c.text;
    EXPECT_EQ(next("d_step"), c.d_step) << c.text;
    EXPECT_EQ(next("acc_valu"), c.acc_valu) << c.text;
    EXPECT_EQ(next("annot"), c.annot) << c.text;
  }
  for (const char* other : {"x ", "3x", "05 "}) {
    TearDown();
    SetUp();
    EXPECT_EQ(emphasis(other), pvv::kRuleFailed) << other;
  }
}

// The accent letters decide the accent and the step down; a word accent
// and an emphasis add up to str_acc in either order.
TEST_F(NextWord, TheWordAccentSetsTheNextWordsAccent) {
  const struct {
    const char* text;
    const char* acc_valu;
    const char* d_step;
  } cases[] = {{"al ", "l", "~down"},   {"AH ", "h", "~down"},   {"ar ", "lsh", "down"},
               {"aP ", "lhs", "down"},  {"af ", "hls", "down"},  {"as ", "undefined", "down"}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.text);
    ASSERT_EQ(run_anno("word_accent_anno"), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(next("acc_valu"), c.acc_valu) << c.text;
    EXPECT_EQ(next("d_step"), c.d_step) << c.text;
    EXPECT_EQ(next("annot"), "acc") << c.text;
    EXPECT_EQ(emphasis("2 "), pvv::kRuleSucceeded);
    EXPECT_EQ(next("annot"), "str_acc") << "an emphasis after the accent";
  }
  TearDown();
  SetUp();
  ASSERT_EQ(emphasis("1 "), pvv::kRuleSucceeded);
  lay("ah ");
  ASSERT_EQ(run_anno("word_accent_anno"), pvv::kRuleSucceeded);
  EXPECT_EQ(next("annot"), "str_acc") << "an accent after the emphasis";
  lay("x ");
  EXPECT_EQ(run_anno("word_accent_anno"), pvv::kRuleFailed) << "another letter is another annotation";
}

// The dispatch on the text from the chart's start: the annotation's end
// in cell 1; what the rules said on standard error is kept.
class Dispatch : public Annotations {
 protected:
  int32_t annotate(const char* text) {
    lay(text);
    testing::internal::CaptureStderr();
    const int32_t rc = run("process_annotation", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, 0));
    said_ = testing::internal::GetCapturedStderr();
    return rc;
  }
  std::string pieces() const {
    std::string out;
    for (int32_t v : names("Ms")) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
  }
  std::string said_;
};

// A pause annotation of the text: one piece of 300; none for 0; capped at
// ten pieces; at rate factor 80, 300000 is 240000 and not a wrapped
// product. A properly ended annotation is followed by a blank; one a
// letter follows still pauses, with no blank. A pause letter with no
// digit, and an annotation of no kind, are read out character by
// character; a text with no backquote is no annotation.
TEST_F(Dispatch, APauseInTheTextIsCutIntoPiecesAndAMalformedOneIsReadOut) {
  const struct {
    const char* text;
    int rate;  // percent
    const char* pieces;
    const char* input;  // the text after the dispatch (the end mark's blank last)
  } cases[] = {
      {"`p300 x", 100, "300", "`p300  x "},
      {"`p0 x", 100, "", "`p0  x "},
      {"`p400000 x", 100, "32767 32767 32767 32767 32767 32767 32767 32767 32767 32767", "`p400000  x "},
      {"`p300000 x", 80, "32767 32767 32767 32767 32767 32767 32767 10631", "`p300000  x "},
      {"\\`p5 x", 100, "5", "\\`p5  x "},
      {"`p12x y", 100, "12", "`p12x y "},
      {"`p x", 100, "", "accent grave p\xe9  x "},
      {"`x3 x", 100, "", "accent grave ixe trois  x "},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    rvm::set_int(in_, handle("rate_dur_factor"), rvm::Real(c.rate).word());
    ASSERT_EQ(annotate(c.text), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(pieces(), c.pieces) << c.text << " at " << c.rate;
    EXPECT_EQ(letters(), c.input) << c.text;
    EXPECT_EQ(said_, "") << c.text;
  }
  TearDown();
  SetUp();
  EXPECT_EQ(annotate("p300 x"), pvv::kRuleFailed);
  EXPECT_EQ(pieces(), "");
}

// The emphasis and the word accent reach the values of the next word
// through the dispatch.
TEST_F(Dispatch, EmphasisAndWordAccentReachTheNextWord) {
  ASSERT_EQ(annotate("`4 x"), pvv::kRuleSucceeded);
  EXPECT_EQ(var_field("cur_word_vals", "word", "stress_level"), 4);
  EXPECT_EQ(var_field("cur_word_vals", "word", "annot"), value("word", "annot", "str_acc"));
  TearDown();
  SetUp();
  ASSERT_EQ(annotate("`ar x"), pvv::kRuleSucceeded);
  EXPECT_EQ(var_field("cur_word_vals", "word", "acc_valu"), value("word", "acc_valu", "lsh"));
  EXPECT_EQ(var_field("cur_word_vals", "word", "annot"), value("word", "annot", "acc"));
}

// Through the text stage an annotation marks the word written right after
// it, wherever it stands in the sentence, and no other: a proclitic
// written onto that word passes it on to the word. A function word keeps
// the level 2 the user gave it; a level above 2 gives it the rising
// accent, and its dictionary entry then writes its own level over the
// stress.
TEST_F(Annotations, AnAnnotationMarksTheWordWrittenAfterIt) {
  const struct {
    const char* text;
    const char* levels;  // stress_level/annot of each word
  } cases[] = {
      {"Il `4 mange du pain.", "-1/none 4/str_acc -1/none 1/none"},
      {"`4 Marie vient.", "4/str_acc 1/none"},
      {"`2 Tu viens ?", "2/str 1/none"},
      {"`4 Tu viens ?", "-1/str_acc 1/none"},
      {"Il voit `4 l'homme.", "-1/none 1/none -1/none 4/str_acc"},
      {"`al Le chat dort.", "-1/acc 1/none 1/none"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    read_sentence(c.text);
    EXPECT_EQ(word_levels_and_marks(), c.levels) << c.text;
  }
}

// A phonetic block in the text becomes the word's phones under one root
// morph. A block refused whole (an unknown symbol, two vowels and no
// stress digit, a stress digit above 2) leaves no phone, is named on
// standard error and is read out as characters up to the next blank.
TEST_F(Dispatch, APhoneticBlockInTheTextIsReadWholeOrRefusedWhole) {
  ASSERT_EQ(annotate("`[ba1to] x"), pvv::kRuleSucceeded);
  EXPECT_EQ(phone_text(), "b a t o");
  EXPECT_EQ(names("morph"), std::vector<int32_t>{value("morph", "name", "root")});
  EXPECT_EQ(global("word_is_spr"), 1);
  EXPECT_EQ(chars_before(1), 8) << "the end after the closing bracket";
  const struct {
    const char *text, *letters;
  } refused_cases[] = {
      {"`[bqa] x", "accent grave crochet ouvrant b\xE9 qu a crochet fermant x "},
      {"`[bato] x", "accent grave crochet ouvrant b\xE9 a t\xE9 o crochet fermant x "},
      {"`[ba3to] x", "accent grave crochet ouvrant b\xE9 a trois t\xE9 o crochet fermant x "},
  };
  for (const auto& c : refused_cases) {
    const char* refused = c.text;
    TearDown();
    SetUp();
    ASSERT_EQ(annotate(refused), pvv::kRuleSucceeded) << refused;
    EXPECT_EQ(phone_text(), "") << refused;
    EXPECT_TRUE(names("morph").empty()) << refused;
    EXPECT_EQ(letters(), c.letters) << refused;
    EXPECT_NE(said_.find("cannot be read as phones of the language"), std::string::npos) << refused << ": " << said_;
  }
}

// The switches and the voice annotations the engine writes into the text:
// the spelling mode (3 changes nothing), the abbreviations, the phrase
// prediction; a preset's gender (preset 2 is a woman's voice), the
// gender alone, and the speaking rate's stretch.
TEST_F(Dispatch, SwitchesAndVoiceAnnotationsSetTheirValues) {
  const struct {
    const char* text;
    const char* global;
    int16_t before, after;
  } switches[] = {{"`ts1 x", "spellout_mode", 0, 1}, {"`ts3 x", "spellout_mode", 0, 0},
                  {"`da0 x", "abbr_dict_switch", 1, 0}, {"`pp0 x", "phr_prediction", 1, 0}};
  for (const auto& c : switches) {
    TearDown();
    SetUp();
    set_global(c.global, c.before);
    ASSERT_EQ(annotate(c.text), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(global(c.global), c.after) << c.text;
  }
  const struct {
    const char* text;
    int vocal_tract;
  } voices[] = {{"`v1 x", 0}, {"`v2 x", 1}, {"`vg1 x", 1}};
  for (const auto& c : voices) {
    TearDown();
    SetUp();
    ASSERT_EQ(annotate(c.text), pvv::kRuleSucceeded) << c.text;
    EXPECT_EQ(var_field("klatt_settings", "klatt", "vocal_tract"), c.vocal_tract) << c.text;
  }
  TearDown();
  SetUp();
  ASSERT_EQ(annotate("`vs50 x"), pvv::kRuleSucceeded);
  EXPECT_EQ(word("rate_stretch"), rvm::Real::raw(1005000).word()) << "100.5 at the normal rate";
}

// A user's root entry in phonetic notation gives the word its phones, as
// a block of the text does; a refused one is reported, the word's own
// letters come back and the built-in dictionaries go on.
TEST_F(Annotations, AUsersPhoneticRootEntryGivesTheWordItsPhones) {
  const struct {
    const char* translation;
    int32_t rc;
    const char* phones;
  } cases[] = {{"`[ba1to]", pvv::kRuleSucceeded, "b a t o"}, {"`[bato]", pvv::kRuleFailed, ""}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    dict_test::UserDictScope dict(in_);
    ASSERT_FALSE(dict.failed());
    ASSERT_EQ(dict.add(global("user_dict_root"), "bateau", c.translation), 0);
    set_global("user_dict_switch", 1);
    lay("bateau");
    EXPECT_EQ(run_quietly("user_rootdict", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 6))),
              c.rc)
        << c.translation;
    EXPECT_EQ(phone_text(), c.phones) << c.translation;
    EXPECT_EQ(global("user_root_found"), c.rc == pvv::kRuleSucceeded ? 1 : 0) << c.translation;
    if (c.rc != pvv::kRuleSucceeded) {
      EXPECT_EQ(letters().substr(0, 6), "bateau") << c.translation;
    }
  }
}

// The two helpers bound beside the annotations: a word between the
// brackets, and a word lowered and rewritten into the letters French
// writes.
TEST_F(Annotations, TheBracketTestAndTheLoweringReadTheFrenchData) {
  const struct {
    const char* text;
    int from, to;
    int32_t rc;
  } brackets[] = {{"(mot)", 1, 4, pvv::kRuleSucceeded}, {"(mot.", 1, 4, pvv::kRuleFailed}, {" mot)", 1, 4, pvv::kRuleFailed}};
  for (const auto& c : brackets) {
    TearDown();
    SetUp();
    lay(c.text);
    EXPECT_EQ(run("is_in_parentheses", ptr_cell(0, mark_after("inp", c.from)), ptr_cell(1, mark_after("inp", c.to))),
              c.rc)
        << c.text;
  }
  TearDown();
  SetUp();
  lay("H\xc5KON");
  ASSERT_EQ(run("lowercase_and_normalize", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 5))),
            pvv::kRuleSucceeded);
  EXPECT_EQ(letters().substr(0, 5), "hakon");
}

}  // namespace
