// Abbreviations: the table's letters replaced by their expansion, titles
// keeping a period from ending the sentence, units in the plural after a
// number and singular after a slash read before them, unit letters
// expanded only after either, a capital kept.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/memory/pvv_frames.h"

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class Abbreviations : public eses61_test::NumberChart {
 protected:
  // Expands the last word of the text; after_number says whether the
  // token before it was a number, after_unit_slash whether it was a slash
  // read before a unit.
  int32_t expand(const std::string& text, bool after_number = false, bool after_unit_slash = false) {
    lay_words(text);
    set_global("tt_number", 3);
    set_global("last_token_type", after_number ? 3 : 0);
    set_global("after_measure_slash", after_unit_slash ? 1 : 0);
    set_global("abbr_no_sentence_end", 0);
    const std::size_t blank = text.rfind(' ');
    const int start = blank == std::string::npos ? 0 : static_cast<int>(blank) + 1;
    return run("span_abbr", ptr_cell(0, after(start)), ptr_cell(1, after(static_cast<int>(text.size()))));
  }
  // The case of the first letter on the input.
  int first_letcase() const {
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t t = rvm::right(in_, rvm::chart(in_)->start_mark, eses61::kInp);
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kInp];
    return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[1], d.fields[1].type);
  }
};

TEST_F(Abbreviations, TheTablesLettersReadAsTheirExpansion) {
  const struct {
    const char* text;
    bool after_number;
    const char* words;  // null: not expanded, nothing changed
    bool title;
    bool after_unit_slash = false;
  } cases[] = {
      {"Sr", false, "se\xf1or", true},
      {"Dra", false, "doctora", true},
      {"etc", false, "etc\xe9tera", false},
      {"ej", false, "ejemplo", false},
      {"dcha", false, "derecha", false},
      {"m\xedn", false, "m\xednimo", false},
      {"vs", false, "versus", true},
      {"km", false, "kil\xf3metro", false},
      {"cinco km", true, "cinco kil\xf3metros", false},
      {"un km", true, "un kil\xf3metro", false},
      {"dos kg", true, "dos kilos", false},
      {"cinco m", true, "cinco metros", false},
      // A unit letter with no number before it is a letter, each of them
      // (la h, la l).
      {"m", false, nullptr, false},
      {"h", false, nullptr, false},
      {"l", false, nullptr, false},
      {"cinco h", true, "cinco horas", false},
      // After a unit's slash (por): the unit singular. s is the second
      // there, and after a number, in an input token of its own or
      // written against it (here no token was counted, so the number and
      // the s stand as one written against the other: tarda 30s); the
      // road drops a decade's (los 80s).
      {"por h", false, "por hora", false, true},
      {"por s", false, "por segundo", false, true},
      {"por km", false, "por kil\xf3metro", false, true},
      {"ochenta s", true, "ochenta segundos", false},
      // The C of an era only after the era's letter (a. C.): else a letter.
      {"C", false, nullptr, false},
      {"xyz", false, nullptr, false},
      // N\xfam. always; No, a word too, only with its period before a number.
      {"N\xfam", false, "n\xfamero", false},
      {"No", false, nullptr, false},
      // A currency code is its unit after a number only (la EUR stays).
      {"cinco USD", true, "cinco d\xf3lares", false},
      {"un EUR", true, "un euro", false},
      {"EUR", false, nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(expand(c.text, c.after_number, c.after_unit_slash), c.words == nullptr ? pvv::kRuleFailed : 0) << c.text;
    EXPECT_EQ(letters(), c.words == nullptr ? c.text : c.words) << c.text;
    if (c.words != nullptr) { EXPECT_EQ(global("abbr_no_sentence_end"), c.title ? 1 : 0) << c.text; }
  }
}

TEST_F(Abbreviations, ACapitalIsKeptOnTheExpansion) {
  const int upper = value(eses61::kInp, "letcase", "upper");
  ASSERT_EQ(expand("Sr"), 0);
  EXPECT_EQ(first_letcase(), upper);
  ASSERT_EQ(expand("sr"), 0);
  EXPECT_EQ(letters(), "se\xf1or");
  EXPECT_NE(first_letcase(), upper);
}

TEST_F(Abbreviations, TheHookReadsCastilianOnly) {
  lay_words("Sr");
  set_global("cur_lang", 1);
  EXPECT_EQ(run("abbr", ptr_cell(0, after(0)), ptr_cell(1, after(2)), ptr_cell(2, after(2))), 0);
  EXPECT_EQ(letters(), "Sr");
  set_global("cur_lang", 2);
  EXPECT_EQ(run("abbr", ptr_cell(0, after(0)), ptr_cell(1, after(2)), ptr_cell(2, after(2))), 0);
  EXPECT_EQ(letters(), "se\xf1or");
}

// The driver: switched off, or inside a path, nothing is expanded; else
// the table's reading, with the letters counted and the reading noted.
// The user's dictionary and the trailing period's rule are not built yet
// and name themselves.
TEST_F(Abbreviations, TheDriverExpandsWhenSwitchedOnAndOutsideAPath) {
  set_global("reproc_path", 2);
  auto drive = [&](const char* text, int right) {
    lay_words(text);
    rvm::new_run(in_);
    testing::internal::CaptureStderr();
    const int32_t rc = run("abbreviation", ptr_cell(0, after(0)), ptr_cell(1, after(right)), ptr_cell(2, after(right)));
    testing::internal::GetCapturedStderr();
    return rc;
  };
  set_global("abbr_expand_on", 0);
  EXPECT_EQ(drive("Sr", 2), pvv::kRuleFailed);
  EXPECT_EQ(letters(), "Sr");
  set_global("abbr_expand_on", 1);
  set_global("reproc_state", 2);
  EXPECT_EQ(drive("Sr", 2), pvv::kRuleFailed);
  EXPECT_EQ(letters(), "Sr");
  set_global("reproc_state", 0);
  // A title's period is its own: it goes with the letters, so that it
  // ends no sentence.
  EXPECT_EQ(drive("Sr.", 2), 0);
  EXPECT_EQ(letters(), "se\xf1or");
  EXPECT_EQ(global("token_char_count"), 2);
  EXPECT_EQ(global("letter_seq_reading"), 2);
  // The candidate end must end the word.
  EXPECT_EQ(drive("Sr3", 2), pvv::kRuleFailed);
}

TEST_F(Abbreviations, AFileExtensionMarksThePathAndIsNoAbbreviation) {
  set_global("reproc_path", 2);
  const struct {
    const char* text;
    bool extension;
  } cases[] = {{".pdf", true}, {".pdf ya", true}, {".pdfx", false}, {".\xf1" "am", false}, {"pdf", false}, {".pd", false}};
  for (const auto& c : cases) {
    lay_words(c.text);
    set_global("reproc_state", 0);
    set_global("spell_mode", 0);
    EXPECT_EQ(run("three_letter_extension", ptr_cell(0, after(0)), ptr_cell(1, after(0))),
              c.extension ? 0 : pvv::kRuleFailed)
        << c.text;
    EXPECT_EQ(global("reproc_state"), c.extension ? 2 : 0) << c.text;
  }
  lay_words(".pdf");
  set_global("spell_mode", 1);
  EXPECT_EQ(run("three_letter_extension", ptr_cell(0, after(0)), ptr_cell(1, after(0))), pvv::kRuleFailed);
}

}  // namespace
