// The Mexican tests of punctuation: which marks are read by name (glued to
// what follows, after a letter, a number or at the start, but not one comma
// or semicolon; after anything else a period before a small letter or two
// capitals; at a word's end only inside quotes or brackets), and which
// dashes are a pause (a run, the dash, a blank before and a letter after,
// a letter before and the word's end after, and a dash between blanks)
// rather than the short dash's.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/esmx61/mexican_chart.h"

namespace {

class MexicanPunctuation : public esmx61_test::MexicanChart {
 protected:
  // The text (Windows-1252) with the mark or dash after its first k
  // characters: the rule's result (0 read by name, or a pause) and where
  // it leaves the end.
  int32_t run_at(const char* rule, const std::string& text, int k) {
    lay(text, false);
    set_global("prev_token_type", 0);
    testing::internal::CaptureStderr();
    const int32_t rc = run_mx(rule, ptr_cell(0, after(k)), ptr_cell(1, after(k + 1)));
    testing::internal::GetCapturedStderr();
    return rc;
  }
};

TEST_F(MexicanPunctuation, AMarkIsReadByNameByWhatStandsAroundIt) {
  const struct {
    const char* text;
    int at;
    bool by_name;
  } cases[] = {
      // Glued to what follows, after a letter, digits or nothing.
      {"hola,mundo", 4, false},
      {"hola;mundo", 4, false},
      {"3,a", 1, false},
      {"a.b", 1, true},
      {"a:b", 1, true},
      {"a,,b", 1, true},
      {".a", 0, true},
      {",a", 0, false},
      // After anything else: only a period before a small letter or two
      // capitals.
      {"x .net", 2, true},
      {"x .NET", 2, true},
      {"x .Net", 2, false},
      {"x .5", 2, false},
      {"x ,hola", 2, false},
      {"x !hola", 2, false},
      // At the word's end: inside quotes (one mark) or brackets only.
      {"hola. y", 4, false},
      {"hola", 4, false},
      {"\"?\"", 1, true},
      {"\"??\"", 1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(run_at("read_punct_by_name", c.text, c.at) == 0, c.by_name) << c.text;
}

// The superscripts the Mexican program names as the Castilian one does: a
// unit's exponent is said, not dropped.
TEST_F(MexicanPunctuation, ASuperscriptIsNamed) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"m\xb2", "m al cuadrado"},
      {"m\xb3", "m al cubo"},
  };
  for (const auto& c : cases) {
    lay(c.text, false);
    EXPECT_EQ(run_mx("span_char_name", ptr_cell(0, after(1)), ptr_cell(1, after(2))), 0) << c.text;
    EXPECT_EQ(letters(), c.words) << c.text;
  }
}

// A run of question and exclamation marks is one mark: a question (or an
// exclamation that a question mark follows) becomes the double question.
TEST_F(MexicanPunctuation, ARunOfQuestionAndExclamationMarksIsTheDoubleQuestion) {
  const struct {
    const char* text;
    int kind;  // the phrase break asked for
  } cases[] = {
      {"si? No", 14}, {"si?? No", 15}, {"si?! No", 15}, {"si!! No", 17},
      {"si!? No", 15}, {"si!?! No", 15}, {"si! No", 16},
  };
  for (const auto& c : cases) {
    lay_words(c.text);
    set_global("pending_phrase_break", 0);
    const uint32_t end = ptr_cell(1, after(3));
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_mx("punctuation", ptr_cell(0, after(2)), end), 0) << c.text;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(global("pending_phrase_break"), c.kind) << c.text;
  }
}

TEST_F(MexicanPunctuation, ADashPausesOrIsTheShortDashs) {
  const struct {
    const char* text;
    int at;
    bool pause;
  } cases[] = {
      {"hispano-arabe", 7, false},
      {"3-4", 1, false},
      {"uno - dos", 4, true},
      {"uno -dos", 4, true},
      {"uno- dos", 3, true},
      {"uno--dos", 3, true},
      {"uno\x96" "dos", 3, false},
      {"uno\x97" "dos", 3, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run_at("hyphen", c.text, c.at), 0) << c.text;
    // A pause leaves the dash as the last token; the short dash inside a
    // word or between digits does not.
    EXPECT_EQ(global("prev_token_type") == 13, c.pause) << c.text;
  }
}

// A comma inside the text read so far leaves its break to the phrase
// builder's comma rules in Mexican Spanish (a boundary of the phrase stream
// at the word before it), and one at the end of that text breaks at once;
// Castilian waits instead on a comma at the end, whose break is known only
// when more text comes.
TEST_F(MexicanPunctuation, ACommaBreaksAtOnceOnlyWhereEachProgramSays) {
  const struct {
    const char* text;
    int mexican, castilian;  // the phrase break asked for
  } cases[] = {{"si, no", 0, 1}, {"si,", 1, 0}};
  for (const auto& c : cases) {
    for (const bool mexican : {true, false}) {
      if (!mexican) std::swap(in_, castilian_);
      lay_words(c.text);
      set_global("pending_phrase_break", 0);
      const uint32_t start = ptr_cell(0, after(2)), end = ptr_cell(1, after(3));
      testing::internal::CaptureStderr();
      EXPECT_EQ(mexican ? run_mx("punctuation", start, end) : run("punctuation", start, end), 0) << c.text;
      testing::internal::GetCapturedStderr();
      EXPECT_EQ(global("pending_phrase_break"), mexican ? c.mexican : c.castilian)
          << c.text << (mexican ? " (Mexican)" : " (Castilian)");
      if (!mexican) std::swap(in_, castilian_);
    }
  }
  // The comma left to the comma rules marks the end of the word before it,
  // after a closing quotation mark as well as right after the word.
  const struct {
    const char* text;  // Windows-1252
    int word_start, word_end, comma;
  } left_to_phrasing[] = {{"si, no", 0, 2, 2}, {"\xabsi\xbb, no", 1, 3, 4}, {"\"si\", no", 1, 3, 4}};
  for (const auto& c : left_to_phrasing) {
    lay(c.text, false);
    {
      rvm::LangScope scope(&rvm_lang_esmx61);
      const int16_t one = 1;
      lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, after(c.word_start))), pvv::at(ptr_cell(7, after(c.word_end))));
      ASSERT_EQ(insert_2pt_i(in_, eses61::kWord, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0) << c.text;
    }
    set_global("pending_phrase_break", 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_mx("punctuation", ptr_cell(0, after(c.comma)), ptr_cell(1, after(c.comma + 1))), 0) << c.text;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(global("pending_phrase_break"), 0) << c.text;
    EXPECT_TRUE(rvm::in_stream(in_, after(c.word_end), eses61::kIntonPhr)) << c.text;
  }
}

}  // namespace
