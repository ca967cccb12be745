// Character names beyond the digits and the letters: marks and signs by
// their names, the names said only while spelling, the slash and the
// hyphen by their context, and the units that count.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/memory/pvv_frames.h"

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class CharNames : public eses61_test::NumberChart {
 protected:
  // Names the last character of the text; the words before it laid as
  // words.
  int32_t name(const std::string& text, int16_t spell_mode = 0) {
    lay_words(text);
    set_global("spell_mode", spell_mode);
    const int n = static_cast<int>(text.size());
    return run("span_char_name", ptr_cell(0, after(n - 1)), ptr_cell(1, after(n)));
  }
};

// Greek, spoken by this program, names a character by its Greek name, in
// the phonetic blocks of the Greek text front; Castilian keeps its own.
TEST_F(CharNames, GreekNamesACharacterInGreek) {
  {
    eses61_test::AsGreek greek(in_);
    EXPECT_EQ(name("#"), 0);
    EXPECT_EQ(letters(), "`[.1Di.0e.0si]");
    EXPECT_EQ(name("%"), 0);
    EXPECT_EQ(letters(), "`[.1tis] `[.0e.0ka.1to]");
  }
  EXPECT_EQ(name("#"), 0);
  EXPECT_EQ(letters(), "almohadilla");
}

// Punctuation next to Greek words, which reach the program as phonetic
// blocks: a hyphen between two of them joins them as it would two words
// (the short dash's word-internal hyphen, passed over unsaid), where
// between two blocks in Castilian it is a pause; the blocks' records are
// as they were afterwards.
TEST_F(CharNames, AHyphenBetweenTwoGreekWordsJoinsThemAsWords) {
  const std::string text = "`[.1ka]-`[.1ta]";
  const auto hyphen = [&] {
    lay_words(text);
    set_global("prev_token_type", 0);
    return run("hyphen", ptr_cell(0, after(7)), ptr_cell(1, after(8)));
  };
  EXPECT_EQ(hyphen(), 0);
  EXPECT_EQ(global("prev_token_type"), 13) << "Castilian: a pause";
  eses61_test::AsGreek greek(in_);
  constants();
  EXPECT_EQ(hyphen(), 0) << "Greek: a word-internal hyphen, passed over unsaid";
  EXPECT_NE(global("prev_token_type"), 13);
  EXPECT_EQ(letters(), text) << "the blocks' records are restored";
}

TEST_F(CharNames, EachCharacterReadsAsItsNameInItsContext) {
  const struct {
    const char* text;
    int16_t spell_mode;
    const char* words;  // null: not named, nothing changed
  } cases[] = {
      {"@", 0, "arroba"},
      {"%", 0, "por ciento"},
      {"\xe1", 0, "a acentuada"},
      {"\xbf", 0, "apertura de interrogaci\xf3n"},
      {"#", 0, "almohadilla"},
      {"\\", 0, "barra inversa"},
      {"/", 0, "barra"},
      {"-", 0, "guion"},
      // The section sign doubled is its plural, said once (the singular was
      // said twice); spelled, each keeps its name.
      {"\xa7\xa7", 0, "\xa7 p\xe1rrafos"},
      {"\xa7\xa7", 2, "\xa7 p\xe1rrafo"},
      // Said only while spelling a token, not in a text.
      {"'", 0, nullptr},
      {"'", 2, "ap\xf3strofo"},
      {"\xba", 2, "o volada"},
      // Spelling an alphanumeric string names no mark, but a fraction.
      {"@", 1, nullptr},
      {"\xbd", 1, "un medio"},
      // The units that count take the plural after a number but one.
      {"cinco \x80", 0, "cinco euros"},
      {"un \x80", 0, "un euro"},
      {"dos \xb0", 0, "dos grados"},
      {"$", 0, "d\xf3lar"},
      // The superscripts: a unit or a letter keeps its exponent.
      {"\xb2", 0, "al cuadrado"},
      {"\xb3", 0, "al cubo"},
      {"\xb9", 0, "super\xedndice uno"},
      // A character without a name.
      {"\x85", 0, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(name(c.text, c.spell_mode), c.words == nullptr ? pvv::kRuleFailed : 0) << c.text;
    EXPECT_EQ(letters(), c.words == nullptr ? c.text : c.words) << c.text;
  }
}

TEST_F(CharNames, TheSlashAndTheHyphenReadByTheirContext) {
  set_global("slash_before_measure", 1);
  EXPECT_EQ(name("/"), 0);
  EXPECT_EQ(letters(), "por");
  set_global("slash_before_measure", 0);
  set_global("num_range_hyphen", 1);
  EXPECT_EQ(name("-"), 0);
  EXPECT_EQ(letters(), "a");
  set_global("num_range_hyphen", 0);
  set_global("num_type", 6);
  EXPECT_EQ(name("-"), 0);
  EXPECT_EQ(letters(), "menos");
}

// A word's stress level is set unless an annotation gave it its stress.
TEST_F(CharNames, AWordsStressIsSetUnlessAnAnnotationGaveIt) {
  const rvm_stream_decl& d = eses61::kStreamTable[eses61::kWord];
  auto word = [&] { return rvm::tok_data(rvm::right(in_, rvm::chart(in_)->start_mark, eses61::kWord)); };
  for (const char* annot : {"none", "acc", "str", "str_acc"}) {
    lay("casa");
    rvm::LangScope scope(&rvm_lang_eses61);
    const auto v = static_cast<uint8_t>(value(eses61::kWord, "annot", annot));
    word()[d.field_offsets[9]] = v;  // a one-byte field
    unsigned char* level = cells_ + 8 * 2;
    rvm::set_var_type(level, rvm::kTypeShort);
    rvm::set_var_short(level, 3);
    EXPECT_EQ(run("mark_word_stress", ptr_cell(0, rvm::chart(in_)->start_mark), pvv::ref(level)), 0) << annot;
    const bool kept = std::string(annot).rfind("str", 0) == 0;
    EXPECT_EQ(rvm::read_scalar(word() + d.field_offsets[6], d.fields[6].type), kept ? 1 : 3) << annot;
  }
  // No word at the mark: nothing to do.
  lay("casa", false);
  unsigned char* level = cells_ + 8 * 2;
  rvm::set_var_type(level, rvm::kTypeShort);
  rvm::set_var_short(level, 3);
  EXPECT_EQ(run("mark_word_stress", ptr_cell(0, rvm::chart(in_)->start_mark), pvv::ref(level)), 0);
}

// One character is read as itself (by the character reader of the text
// road); two are no single letter, and nothing is read.
TEST_F(CharNames, ASingleLetterIsOneCharacterOnly) {
  lay("ab", false);
  rvm::new_run(in_);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("single_letter", ptr_cell(0, after(0)), ptr_cell(1, after(2))), pvv::kRuleFailed);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(letters(), "ab");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("single_letter", ptr_cell(0, after(0)), ptr_cell(1, after(1))), 0);
  testing::internal::GetCapturedStderr();
}

}  // namespace
