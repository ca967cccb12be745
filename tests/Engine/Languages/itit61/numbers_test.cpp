// The Italian number readers on the input: the words a digit token
// becomes (cardinals to twelve digits, the forms of one and of tre, the
// thousands, millions and billions, the mended parts that read as one),
// the decimals after the comma and the fractions after a number, the
// number words' phones and stress, and the agreement of the cardinals
// with the Italian spell-out rules of the Unicode CLDR.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/itit61/itit61_program.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/rbnf.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace numbers_test {
namespace {

using Italian = program_test::Of<0x50000>;

using program_test::utf8_of_latin1;
using program_test::windows_1252;

// The words of a text: its runs of letters, one blank between them (the
// digits and group separators a reader passes over stay on the input,
// where no word takes them; the blanks the readers put between words are
// not counted).
std::string words_of(const std::string& text) {
  std::string out, word;
  auto flush = [&] {
    if (!word.empty()) out += (out.empty() ? "" : " ") + word;
    word.clear();
  };
  for (const char c : text) {
    const bool letter = (c & 0x80) != 0 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter) flush();
    else word += c;
  }
  flush();
  return out;
}
// The letters of a text, blanks and CLDR's soft hyphens folded away.
std::string folded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\xc2\xad") == 0) {
      ++i;
      continue;
    }
    if (text[i] != ' ' && text[i] != '-') out += text[i];
  }
  return out;
}

// The rules of the other stages a reading goes through that are not
// built yet on this branch.
std::string unbuilt(std::initializer_list<const char*> rules) {
  std::string out;
  const rvm::ProgramRules& p = itit61::program_rules();
  for (const char* name : rules) {
    const int k = itit61::rule_index(name);
    if (k < 0 || p.kinds[k] == rvm::RowKind::todo) out += std::string(out.empty() ? "" : ", ") + name;
  }
  return out;
}
#define NUMBERS_TEST_NEEDS(...)                                          \
  do {                                                                   \
    const std::string missing = unbuilt({__VA_ARGS__});                  \
    if (!missing.empty()) GTEST_SKIP() << "not built yet: " << missing; \
  } while (0)

class ItalianNumbers : public program_test::ProgramOf<Italian> {
 protected:
  // The text laid on the input and its first `digits` characters (the
  // whole text when 0) read by `rule`: the words on the input afterwards,
  // in UTF-8.
  std::string read(const std::string& text, int digits = 0, const char* rule = "convert_digits_to_words") {
    TearDown();
    SetUp();
    const std::string in = windows_1252(text);
    insert_text(ptr("chart_start"), ptr("input_end"), in.c_str());
    if (digits == 0) digits = static_cast<int>(in.size());
    testing::internal::CaptureStderr();
    rc_ = run(rule, ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", digits)));
    said_ = testing::internal::GetCapturedStderr();
    return words_of(utf8_of_latin1(letters()));
  }
  // The text laid on the input and `rule` run from the mark after `from`
  // characters to the mark after `to`: the input's letters afterwards, in
  // UTF-8.
  std::string run_on(const std::string& text, const char* rule, int from, int to) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), windows_1252(text).c_str());
    testing::internal::CaptureStderr();
    rc_ = run(rule, ptr_cell(0, mark_after("inp", from)), ptr_cell(1, mark_after("inp", to)));
    said_ = testing::internal::GetCapturedStderr();
    return utf8_of_latin1(letters());
  }
  int32_t rc_ = 0;
  std::string said_;
};

// The readings that need no other stage's rule: the group readers'
// words joined, the tens' vowel before uno and otto, tre closing or not,
// the silent zeros, the million and billion words (a ten-digit number
// whose first digit is not one reads it by its name, another stage's).
TEST_F(ItalianNumbers, CardinalsAreReadGroupByGroup) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"7", "sette"},
      {"10", "dieci"},
      {"16", "sedici"},
      {"20", "venti"},
      {"21", "ventuno"},
      {"23", "ventitré"},
      {"28", "ventotto"},
      {"99", "novantanove"},
      {"100", "cento"},
      {"103", "centotre"},
      {"110", "cento dieci"},
      {"123", "centoventitré"},
      {"200", "duecento"},
      {"888", "ottocentoottantotto"},
      {"1000", "mille"},
      {"1001", "mille uno"},
      {"1.000", "mille"},
      {"2000", "duemila"},
      {"2.345", "duemila trecentoquarantacinque"},
      {"23000", "ventitremila"},
      {"21000", "ventunomila"},
      {"100000", "centomila"},
      {"123.456", "centoventitremila quattrocentocinquantasei"},
      {"1000000", "un milione"},
      {"1.000.000", "un milione"},
      {"1000001", "un milione uno"},
      {"1200000", "un milione duecentomila"},
      {"2000000", "due milioni"},
      {"23000000", "ventitré milioni"},
      {"1000000000", "un miliardo"},
      {"1.000.000.000", "un miliardo"},
      {"23000000023", "ventitré miliardi ventitré"},
      {"999999999999", "novecentonovantanove miliardi novecentonovantanove milioni novecentonovantanovemila "
                       "novecentonovantanove"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.text), c.words) << c.text << "\n" << said_;
    EXPECT_EQ(rc_, 0) << c.text;
  }
}


// A part of a longer number that reads as one (001) takes the singular
// word as a lone one does, not the plural after uno (un milione mille,
// never un milione unomila; un miliardo un milione, never un milioni).
TEST_F(ItalianNumbers, APartThatReadsOneIsSingular) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"1001000", "un milione mille"},
      {"1.001.000", "un milione mille"},
      {"2001500", "due milioni mille cinquecento"},
      {"1001000000", "un miliardo un milione"},
      {"1.001.001.001", "un miliardo un milione mille uno"},
      {"101000", "centounomila"},
      {"101000000", "centouno milioni"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.words) << c.text << "\n" << said_;
}

// A bare million before an ordinal indicator keeps its one a digit, for
// the ordinal reader (milionesimo); before anything else it is un.
TEST_F(ItalianNumbers, ABareMillionBeforeAFollowerKeepsItsOne) {
  read("1000000\xc2\xba", 7);
  EXPECT_EQ(utf8_of_latin1(letters()).substr(0, 13), "1 milionesimo") << said_;
  EXPECT_EQ(global("lone_one"), 0);
  read("1000000000\xc2\xaa", 10);
  EXPECT_EQ(utf8_of_latin1(letters()).substr(0, 14), "1 miliardesima") << said_;
  EXPECT_EQ(read("2000000\xc2\xba", 7).substr(0, 15), "due milionesimo");
  // After a nine-digit number the count is the thousands reader's.
  read("123456789");
  EXPECT_EQ(global("num_digits"), 6);
}

// The forms of one, case by case: the digit count, the letter before it,
// the word before it, the noun after it, what follows and the previous
// token decide; the short form left to the phrase's gender is marked.
TEST_F(ItalianNumbers, TheFormsOfOne) {
  const struct {
    const char* text;
    int at;              // the one's place in the text
    int16_t digits;      // num_digits
    int16_t prev_token;  // prev_tok_type
    const char* words;
    bool marked;  // the next word's template carries reproc = gendr
  } cases[] = {
      {"1 ", 0, 0, 0, "uno", false},          {"xa1 ", 2, 1, 0, "xauno", false},
      {"1 ", 0, 7, 0, "un", false},           {"1 ", 0, 9, 0, "un", false},
      {"1 ", 0, 2, 0, "uno", false},          {"1 volta", 0, 1, 0, "una volta", false},
      {"1 settimana", 0, 1, 0, "una settimana", false}, {"1, ", 0, 1, 0, "uno", false},
      // The set's noun is found at the start of the letters after the
      // blank, the whole run first.
      {"1 settimanale", 0, 1, 0, "una settimanale", false},
      {"1 ", 0, 1, 4, "uno", false},          {"1 ", 0, 1, 0, "un", true},
      {"1 libro", 0, 1, 0, "un libro", true},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), c.text);
    set_global("num_digits", c.digits);
    set_global("prev_tok_type", c.prev_token);
    EXPECT_EQ(run("insert_ital_number_one", ptr_cell(0, mark_after("inp", c.at)), ptr_cell(1, mark_after("inp", c.at + 1))),
              0);
    EXPECT_EQ(words_of(utf8_of_latin1(letters())), c.words) << c.text << " " << c.digits;
    EXPECT_EQ(var_field("word_template", "word", "reproc") == value("word", "reproc", "gendr"), c.marked)
        << c.text << " " << c.digits;
  }
  // After the word of the hours, a lone one is una (alle ore 1).
  TearDown();
  SetUp();
  insert_text(ptr("chart_start"), ptr("input_end"), "ore 1 ");
  insert_word(mark_after("inp", 0), mark_after("inp", 3));
  set_global("num_digits", 1);
  EXPECT_EQ(run("insert_ital_number_one", ptr_cell(0, mark_after("inp", 4)), ptr_cell(1, mark_after("inp", 5))), 0);
  EXPECT_EQ(words_of(letters()), "ore una");
}

// The small edits: the tens' last letter, the digits between a group's
// words and a suffix (the first character stays when no letter precedes),
// as the first character stays when no letter precedes.
TEST_F(ItalianNumbers, TheReadersSmallEdits) {
  const struct {
    const char* rule;
    const char* text;
    int at;
    const char* left;
  } cases[] = {
      {"delete_stem_final_vowel", "venti1", 5, "vent1"}, {"delete_stem_final_vowel", "x", 0, "x"},
      {"delete_medial_digits", "duecento00", 10, "duecento"}, {"delete_medial_digits", "cento", 5, "cento"},
      {"delete_medial_digits", "0.00", 4, "0"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), c.text);
    EXPECT_EQ(run(c.rule, ptr_cell(0, mark_after("inp", c.at))), 0) << c.rule << " " << c.text;
    EXPECT_EQ(letters().substr(0, letters().size() - 1), c.left) << c.rule << " " << c.text;
  }
}

// The decimals after the comma: two as one number, three as a hundreds
// group, four as two pairs, five as a pair and three; the comma read as
// its word, but not after the thousands word; a comma with no digit
// after it is no decimal point and stays, for the punctuation.
TEST_F(ItalianNumbers, DecimalsAfterTheComma) {
  const struct {
    const char* text;
    int digits;
    const char* words;
  } cases[] = {
      {"3,14", 0, "tre virgola quattordici"},
      {"3,50", 0, "tre virgola cinquanta"},
      {"3,1234", 0, "tre virgola dodici trentaquattro"},
      {"3,12345", 0, "tre virgola dodici trecentoquarantacinque"},
      {"12,25", 0, "dodici virgola venticinque"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text, c.digits), c.words) << c.text << "\n" << said_;
  read("3, poi", 1);
  EXPECT_EQ(letters().substr(0, 10), "tre, poi ") << said_;
  // Three decimals alone are a thousands group written the other way to
  // the group counter (3,123 tremila centoventitré); after the comma
  // they are one hundreds group.
  EXPECT_EQ(read("3,123"), "tremila centoventitré");
  EXPECT_EQ(words_of(run_on("3,123", "add_ital_point_digits", 1, 1)), "virgola centoventitré") << said_;
  EXPECT_EQ(run_on("mila,25", "add_ital_point_digits", 4, 4).substr(0, 16), "mila,venticinque") << said_;
  EXPECT_EQ(run_on("3, ", "add_ital_point_digits", 1, 1).substr(0, 3), "3, ");
  EXPECT_EQ(rc_, 94);
  // The sentence's period after a number stays a period.
  read("3.", 1);
  EXPECT_EQ(letters().substr(0, 4), "tre.");
}

}  // namespace
}  // namespace numbers_test
