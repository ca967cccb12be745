// The German text stage's main road on small charts: where the input may
// be cut, whether punctuation ends the sentence, the full stop after an
// abbreviation, brackets, short dashes and apostrophes, the token
// dictionary, the words built over the normalized letters, and the input
// reader the number rules look ahead with.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Languages/dede61/text/text.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace {

using German = program_test::Of<0x40000>;

class GermanText : public dede61_test::GermanChart {
 protected:
  // The text (Windows-1252) as the input before the sentinel.
  void lay(const std::string& text) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_sentinel"), text.c_str());
  }
  // The position after the first k characters.
  uint32_t at(int k) const { return mark_after("inp", k); }
  // Runs a rule of two positions, quietly; the second is left in cell 1.
  int32_t run2(const char* rule, int p, int q) { return run_quietly(rule, ptr_cell(0, at(p)), ptr_cell(1, at(q))); }
  int32_t run1(const char* rule, int p) { return run_quietly(rule, ptr_cell(0, at(p))); }
};

constexpr int32_t kOk = 0;
constexpr int32_t kFail = pvv::kRuleFailed;

TEST_F(GermanText, PunctuationEndsTheSentenceByWhatFollowsIt) {
  const struct {
    const char* text;
    int at;  // before the punctuation
    int32_t result;
  } cases[] = {
      // A question or exclamation mark: a small letter after it goes on.
      {"Wie bitte? sagte sie", 9, kFail},
      {"Wie bitte? Sagte sie", 9, kOk},
      {"Er kam! 5 Leute", 6, kOk},
      {"Ende!", 4, kOk},
      {"Ende?!", 4, kOk},
      // The marks in brackets before a full stop, a stop before closing
      // quotes and a blank, a stop ending the input.
      {"(so?).", 3, kOk},
      {"(so?)).", 3, kOk},
      {"\"ja.\" dann", 3, kOk},
      {"Ende.", 4, kOk},
      // Two blanks announce a new sentence before a capital, a sign or a
      // dash, not before a small letter.
      {"Ende.  Neu", 4, kOk},
      {"Ende.  -Neu", 4, kOk},
      {"Ende.  (X", 4, kOk},
      {"Ende.  3", 4, kOk},
      {"Ende.  x", 4, kFail},
      // One blank: only a word that opens sentences makes the stop an end.
      {"usw. Dann kam er", 3, kOk},
      {"Dr. M\xfcller kam", 2, kFail},
      {"usw. und so", 3, kFail},
      {"Ende. Dann's", 4, kFail},
      // No punctuation.
      {"Ende", 2, kFail},
  };
  for (const auto& c : cases) {
    lay(c.text);
    EXPECT_EQ(run1("end_of_sentence", c.at), c.result) << c.text;
  }
}

TEST_F(GermanText, AFullStopAfterLettersIsRefusedAsACutFourTimesInARow) {
  // The tokenizer read "Dr." after a separator.
  lay(" Dr.");
  set_global("potential_sentence_end_state", 0);
  for (int refused = 1; refused <= 4; ++refused) {
    EXPECT_EQ(run1("potential_sent_end", 4), kFail) << refused;
    EXPECT_EQ(global("potential_sentence_end_state"), refused);
    EXPECT_EQ(ptr("sentence_cut"), 0u);
  }
  EXPECT_EQ(run1("potential_sent_end", 4), kOk);
  EXPECT_EQ(global("potential_sentence_end_state"), 0);
  EXPECT_EQ(ptr("sentence_cut"), at(4));
}

TEST_F(GermanText, AWordOrANumberBetweenAbbreviationsStartsTheirCountAgain) {
  for (const char* between : {" Haus", " 50"}) {
    lay(between);
    set_global("potential_sentence_end_state", 3);
    EXPECT_EQ(run1("potential_sent_end", static_cast<int>(std::strlen(between))), kFail) << between;
    EXPECT_EQ(global("potential_sentence_end_state"), 0) << between;
  }
  // A token that ends in a comma is no word or number: the run goes on.
  lay(" so,");
  set_global("potential_sentence_end_state", 3);
  EXPECT_EQ(run1("potential_sent_end", 4), kFail);
  EXPECT_EQ(global("potential_sentence_end_state"), 3);
}

TEST_F(GermanText, WhereTheInputMayBeCut) {
  const struct {
    const char* text;
    int at;
    int32_t result;
  } cases[] = {
      {" 12.", 4, kOk},       // a stop after a digit
      {" Ja!", 4, kOk},       // the four marks
      {" Ja?", 4, kOk},
      {" so:", 4, kOk},
      {" so;", 4, kOk},
      {" Ja!)\"", 6, kOk},    // closers after the mark
      {" (x).", 5, kOk},      // a stop after a bracket, no letter before it
      {" (x.)", 5, kFail},    // an opening bracket or quote before the letters
      {" (v.", 4, kFail},
      {" (\"z.", 5, kFail},
      {" x(v.", 5, kOk},      // but letters before the bracket make no abbreviation
      {" so,", 4, kFail},
      {" Haus", 5, kFail},
      {" usw. .", 5, kFail},  // a spaced ellipsis goes on
  };
  for (const auto& c : cases) {
    lay(c.text);
    set_ptr("sentence_cut", 0);
    EXPECT_EQ(run1("potential_sent_end", c.at), c.result) << c.text;
    EXPECT_EQ(ptr("sentence_cut"), c.result == kOk ? at(c.at) : 0u) << c.text;
  }
}

TEST_F(GermanText, TheFullStopAfterAnAbbreviationIsItsOwnUnlessTheSentenceEnds) {
  const struct {
    const char* text;
    int at;  // before the stop
    int32_t result;
    int after;  // where the position is left
  } cases[] = {
      {"usw. und so", 3, kOk, 4},        // the sentence goes on: the token takes the stop
      {"usw. Dann kam", 3, kOk, 3},      // it ends: the stop stays for the punctuation
      {"usw...", 3, kOk, 3},             // an ellipsis
      {"usw", 3, kFail, 3},
  };
  for (const auto& c : cases) {
    lay(c.text);
    EXPECT_EQ(run_quietly("process_trailing_period", ptr_cell(0, 0), ptr_cell(1, at(c.at)), ptr_cell(2, 0)), c.result)
        << c.text;
    EXPECT_EQ(chars_before(1), c.after) << c.text;
  }
}

TEST_F(GermanText, AWordEndsBeforePunctuationADelimiterOrTheInputsEndAcrossApostrophes) {
  const struct {
    const char* text;
    int at;
    int32_t result;
  } cases[] = {
      {"geht's.", 4, kFail},
      {"Hans'.", 4, kOk},
      {"Hans''", 4, kOk},
      {"Hans' und", 4, kOk},
      {"Hans", 4, kOk},
      {"Hans'x", 4, kFail},
      {"Haus", 2, kFail},
  };
  for (const auto& c : cases) {
    lay(c.text);
    EXPECT_EQ(run1("end_of_word", c.at), c.result) << c.text;
  }
}

TEST_F(GermanText, AnApostropheInsideAWordKeepsItWholeAFreeOneIsReadByName) {
  lay("geht's");
  EXPECT_EQ(run2("apostrophe", 4, 4), kOk);
  EXPECT_EQ(chars_before(1), 5);
  const uint32_t quote = rvm::right(in_, at(4), stream("inp"));
  EXPECT_EQ(rvm::read_scalar(rvm::tok_data(quote) + streams()[stream("inp")].field_offsets[rvm::field_number(manifest(), "inp", "character_type")],
                             streams()[stream("inp")].fields[rvm::field_number(manifest(), "inp", "character_type")].type),
            value("inp", "character_type", "undefined"));
  // Free-standing: read by its name, the end left after the name.
  lay("a ' b");
  EXPECT_EQ(run2("apostrophe", 2, 2), kOk);
  EXPECT_EQ(letters(), "a apostroph b ");
  EXPECT_EQ(chars_before(1), 11);
  EXPECT_EQ(global("token_kind"), 2) << "spelled";
  lay("Haus");
  EXPECT_EQ(run2("apostrophe", 0, 0), kFail);
}

TEST_F(GermanText, BracketsEndOrBreakThePhraseOrAreReadByName) {
  // A remark closes inside the sentence: a comma-like break.
  lay("Er (der Mann) kam");
  set_global("phrase_final_punctuation", 0);
  EXPECT_EQ(run2("parenthesis", 12, 12), kOk);
  EXPECT_EQ(chars_before(1), 13);
  EXPECT_EQ(global("phrase_final_punctuation"), value("inton_phr", "type", ","));
  // It closes before the sentence's end or punctuation: no break of its own.
  for (const char* text : {"Er (der Mann). Dann", "Er (der Mann),", "Er (der Mann)"}) {
    lay(text);
    set_global("phrase_final_punctuation", 0);
    EXPECT_EQ(run2("parenthesis", 12, 12), kOk) << text;
    EXPECT_EQ(global("phrase_final_punctuation"), 0) << text;
  }
  // Inside a word, or in quotes, a bracket is read by its name; the end
  // is left after the name and the word separator before a letter.
  const struct {
    const char* text;
    int p, q;
    const char* read;
  } named[] = {{"Freund(in)nen", 9, 21, "Freund(in klammer zu nen "}, {"ein \")\" da", 5, 16, "ein \" klammer zu\" da "}};
  for (const auto& c : named) {
    lay(c.text);
    EXPECT_EQ(run2("parenthesis", c.p, c.p), kOk) << c.text;
    EXPECT_EQ(letters(), c.read) << c.text;
    EXPECT_EQ(chars_before(1), c.q) << c.text;
  }
  // An opening bracket ends the phrase before the remark (the phrase-end
  // mark goes before the bracket's remark) and is passed.
  lay("Er (der Mann) kam");
  insert_word(at(0), at(2));
  EXPECT_EQ(run2("parenthesis", 3, 3), kOk);
  EXPECT_EQ(letters(), "Er (\xa7" "der Mann) kam ");
  lay("Er ((x");
  insert_word(at(0), at(2));
  EXPECT_EQ(run2("parenthesis", 3, 3), kOk);
  EXPECT_EQ(letters(), "Er ((\xa7x ");
  // Where a phrase already ends before the brackets, nothing is added.
  lay("Er (x");
  insert_word(at(0), at(2));
  insert_short("inton_phr", at(0), at(2), 1);
  EXPECT_EQ(run2("parenthesis", 3, 3), kOk);
  EXPECT_EQ(letters(), "Er (x ");
  EXPECT_EQ(chars_before(1), 4);
  // Anything else is no bracket.
  lay("Er kam");
  EXPECT_EQ(run2("parenthesis", 2, 2), kFail);
}

TEST_F(GermanText, AShortDashBreaksJoinsOrIsReadByName) {
  const struct {
    const char* text;
    int word_from, word_to;  // the word before the dash
    int p;                   // before the dash
    int q;                   // where the end is left
    int16_t kind;            // token_kind afterwards
    bool comma;              // a comma-like break
    const char* read;        // the chart's letters when the dash is read by its name
  } cases[] = {
      {"Haus - Hof", 0, 4, 5, 6, 13, true, nullptr},        // spaced between words
      {"Haus -", 0, 4, 5, 6, 13, true, nullptr},            // spaced at the input's end
      {"Nord-S\xfc" "d", 0, 4, 4, 5, 0, false, nullptr},      // inside a word
      {"Ein-/Ausgang", 0, 3, 3, 5, 0, false, nullptr},      // the slash goes with it
      {"(Vor-)Arbeit", 1, 4, 4, 6, 0, false, nullptr},      // so does a bracket
      {"Ein- und Aus", 0, 3, 3, 4, 0, false, nullptr},      // before the word's second part
      {"Haus-, Hof", 0, 4, 4, 5, 0, false, nullptr},        // before punctuation after a word
      {"x -\"a\"", 0, 1, 2, 3, 0, false, nullptr},         // before a quotation mark
      {"-Hallo", 0, 0, 0, 1, 0, false, nullptr},            // at the text's start
      // Read by its name: the end after the name, the token spelled.
      {"Seite - 5", 0, 5, 6, 17, 2, false, "Seite bindestrich 5 "},  // blanks, then a digit
      {"a \"-\"", 0, 1, 3, 15, 2, false, "a \" bindestrich\" "},    // in quotes
      {"a -- b", 0, 1, 2, 13, 2, false, "a bindestrich- b "},         // nothing else fits
  };
  for (const auto& c : cases) {
    lay(c.text);
    if (c.word_to > c.word_from) insert_word(at(c.word_from), at(c.word_to));
    set_global("token_kind", 0);
    set_global("phrase_final_punctuation", 0);
    EXPECT_EQ(run2("shortdash", c.p, c.p + 1), kOk) << c.text;
    EXPECT_EQ(chars_before(1), c.q) << c.text;
    EXPECT_EQ(global("token_kind"), c.kind) << c.text;
    EXPECT_EQ(global("phrase_final_punctuation"), c.comma ? value("inton_phr", "type", ",") : 0) << c.text;
    EXPECT_EQ(letters(), c.read ? std::string(c.read) : std::string(c.text) + " ") << c.text;
  }
}

TEST_F(GermanText, ADashBeforeANumberIsItsMinusUnlessAWordEndsBeforeIt) {
  lay("a -5");
  set_global("ordinal_form", 0);
  EXPECT_EQ(run2("shortdash", 2, 3), kOk);
  EXPECT_EQ(letters(), "a minus 5 ");
  EXPECT_EQ(global("ordinal_form"), 6);
  // At the sentence's start no word ends before it: the minus too.
  lay("-5");
  set_global("ordinal_form", 0);
  EXPECT_EQ(run2("shortdash", 0, 1), kOk);
  EXPECT_EQ(letters(), "minus 5 ");
  EXPECT_EQ(global("ordinal_form"), 6);
  // After a word a digit follows a range or a compound's dash: silent, the
  // number rules read it.
  lay("ab-5");
  insert_word(at(0), at(2));
  set_global("ordinal_form", 0);
  EXPECT_EQ(run2("shortdash", 2, 3), kOk);
  EXPECT_EQ(global("ordinal_form"), 0);
}

TEST_F(GermanText, TheTokenDictionaryReplacesAWholeTokenByItsReading) {
  const struct {
    const char* text;
    int length;  // of the token
    const char* after;
  } cases[] = {
      {"C++ ist", 3, "ce plus plus ist"},
      {"i.A Meier", 3, "im Auftrag Meier"},
      {"U.a", 3, "unter anderem"},  // its first letter marked upper case, below
      {"u.a", 3, "unter anderem"},
      {"24/7", 4, "rund um die Uhr"},
      // Its full stop inside a sentence is the token's and goes with it;
      // at the text's end it stays to end the sentence.
      {"u.a. viele", 3, "unter anderem viele"},
      {"kg.", 2, "Kilogramm."},
  };
  for (const auto& c : cases) {
    lay(c.text);
    EXPECT_EQ(run2("tok_dict", 0, c.length), kOk) << c.text;
    std::string text = letters();
    EXPECT_EQ(text.substr(0, text.size() - 1), c.after) << c.text;
    EXPECT_EQ(ptr("action_start_ptr"), at(0)) << c.text;
  }
  // The reading's first letter is marked upper case.
  lay("U.a");
  run2("tok_dict", 0, 3);
  const uint32_t first = rvm::right(in_, at(0), stream("inp"));
  const int f = rvm::field_number(manifest(), "inp", "letcase");
  EXPECT_EQ(rvm::read_scalar(rvm::tok_data(first) + streams()[stream("inp")].field_offsets[f],
                             streams()[stream("inp")].fields[f].type),
            value("inp", "letcase", "upper"));
  // Not in the dictionary: nothing changes.
  lay("Haus");
  EXPECT_EQ(run2("tok_dict", 0, 4), kFail);
  EXPECT_EQ(letters(), "Haus ");
  // Another language in force: nothing to do.
  lay("C++");
  set_global("current_language", 1);
  EXPECT_EQ(run2("tok_dict", 0, 3), kOk);
  EXPECT_EQ(letters(), "C++ ");
}

TEST_F(GermanText, WordsAreTheRunsOfLettersTheApostropheAmongThem) {
  lay("ab'c d");
  EXPECT_EQ(run2("build_words", 0, 6), kOk);
  EXPECT_EQ(words(), "ab'c d");
  lay("x, 12 yz.");
  EXPECT_EQ(run2("build_words", 0, 9), kOk);
  EXPECT_EQ(words(), "x yz");
  // A phonetic block waiting: one word over its phones, the flag cleared.
  lay("ab");
  insert("phone", at(0), at(2), {1, 2, 3});
  set_global("spr_word_pending", 1);
  EXPECT_EQ(run2("build_words", 0, 2), kOk);
  EXPECT_EQ(global("spr_word_pending"), 0);
  EXPECT_EQ(chart_tokens("word").size(), 1u);
}

TEST_F(GermanText, TheInputReaderAnswersEachCharactersCode) {
  lay("");
  auto code = [&](const char* c) { return static_cast<uint8_t>(value("inp", "name", c)); };
  insert("inp", ptr("chart_start"), ptr("input_sentinel"), {code("a"), code("\xa0"), code("\xb6"), 0});  // 0: a gap
  uint32_t p = at(0);
  std::vector<int32_t> codes;
  rvm::LangScope scope(program_->lang);
  for (int n = 0; n < 10; ++n) {
    const int32_t c = dede61::text::input_next(in_, p);
    codes.push_back(c);
    if (c < 0) break;
  }
  EXPECT_EQ(codes, (std::vector<int32_t>{'a', 160, 182, 0, ' ', -1}));
  // Marks of other streams between the characters are crossed.
  lay("ab");
  insert_word(at(0), at(1));
  p = at(1);
  EXPECT_EQ(dede61::text::input_next(in_, p), 'b');
  EXPECT_EQ(p, at(2));
  uint32_t none = 0;
  EXPECT_EQ(dede61::text::input_next(in_, none), -1);
}

// Through the sentence loop the engine runs: the tokenizer reads tokens
// until the German cut test lets the input be cut.
TEST_F(GermanText, TheInputIsReadUpToTheFirstCutPoint) {
  const struct {
    const char* text;
    const char* read;  // the input up to the cut
  } cases[] = {
      {"Sie kam um 12. Dann ging sie.", "Sie kam um 12."},
      {"Wie bitte? sagte sie.", "Wie bitte?"},
      // Letters and a stop after an opening bracket are refused as well.
      {"Er zahlt (v. a. man dafür). Dann nicht.", "Er zahlt (v. a. man dafür)."},
      // Four tokens of letters and a stop in a row are refused, the fifth
      // is cut; a word between them starts the count again.
      {"Es gilt u. a. z. B. d. h. nicht.", "Es gilt u. a. z. B. d."},
      {"Er kam. Sie ging. Es war. So ist. Er lief. Dann nicht.",
       "Er kam. Sie ging. Es war. So ist. Er lief. Dann nicht."},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    write_input(c.text);
    testing::internal::CaptureStderr();
    run("reset_sent_vars");
    run("get_tok");
    run("get_input");
    testing::internal::GetCapturedStderr();
    const std::string text = letters();
    int k = 0;
    while (k <= static_cast<int>(text.size()) && mark_after("inp", k) != ptr("sentence_cut")) ++k;
    EXPECT_EQ(text.substr(0, k), c.read) << c.text;
  }
}

}  // namespace

namespace {

// Between two words the printout shows the punctuation that has no sound
// of its own and the text of an annotation that changes the voice, as it
// stands; other characters (blanks, letters of no word) print nothing.
TEST_F(GermanText, BetweenWordsThePrintoutShowsSilentPunctuationAndVoiceAnnotations) {
  const struct {
    const char* text;
    int first_end, second_start;  // the first word ends, the second begins
    const char* printed;
  } cases[] = {
      {"ja, gut", 2, 4, ", "},
      {"ja gut", 2, 3, " "},
      {"ja `v2 gut", 2, 7, " `v2 "},
      {"ja `x gut", 2, 6, " "},
  };
  for (const auto& c : cases) {
    lay(c.text);
    const int length = static_cast<int>(std::string(c.text).size());
    insert_word(at(0), at(c.first_end));
    insert_word(at(c.second_start), at(length));
    sprout();
    EXPECT_EQ(run2("print_between_word_chars", c.first_end, c.second_start), kOk) << c.text;
    EXPECT_EQ(sprout(), c.printed) << c.text;
  }
}

}  // namespace
