// The Portuguese number readers on the input: the words of one to three
// digits (teens, tens, hundreds and the conjunction), the forms of one
// and two and of the hundreds by gender, left for the gender pass where
// the noun decides, the scale words, the ordinal endings, the decimals
// after the comma, the fractions, the hooks, and the agreement of the
// cardinals with the Portuguese spell-out rules of the Unicode CLDR.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/ptbr/ptbr_program.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/unbuilt_rules.h"
#include "tests/Engine/Languages/common/windows_1252.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"
#include "tests/Engine/Languages/ptbr/cardinal_agreement.h"

namespace numbers_test {
namespace {

using Portuguese = program_test::Of<0x70000>;

using program_test::utf8_of_latin1;
using program_test::windows_1252;

// The words of the input: its runs of letters, in UTF-8 (the digits and
// separators a reader passes over stay on the input, where no word takes
// them); and the words of a UTF-8 text laid on it.
std::string words_in(const std::string& cp1252) { return utf8_of_latin1(program_test::letter_runs(cp1252)); }
std::string words_of(const std::string& utf8) { return words_in(windows_1252(utf8)); }

// Readings that go through another stage's rules wait for them.
std::string unbuilt(std::initializer_list<const char*> rules) {
  return program_test::unbuilt(ptbr::program_rules(), ptbr::rule_index, rules);
}
#define NUMBERS_TEST_NEEDS(...)                                          \
  do {                                                                   \
    const std::string missing = unbuilt({__VA_ARGS__});                  \
    if (!missing.empty()) GTEST_SKIP() << "not built yet: " << missing; \
  } while (0)

class PortugueseNumbers : public program_test::ProgramOf<Portuguese> {
 protected:
  // The text laid on the input, the globals given, and `rule` run from
  // the mark after `from` characters to the mark after `to` (the text's
  // end when -1): the words on the input afterwards, in UTF-8.
  std::string run_on(const std::string& text, const char* rule, int from = 0, int to = -1,
                     std::initializer_list<std::pair<const char*, int16_t>> globals = {}) {
    TearDown();
    SetUp();
    const std::string in = windows_1252(text);
    insert_text(ptr("chart_start"), ptr("input_end"), in.c_str());
    for (const auto& [name, v] : globals) set_global(name, v);
    if (to < 0) to = static_cast<int>(in.size());
    testing::internal::CaptureStderr();
    rc_ = run(rule, ptr_cell(0, mark_after("inp", from)), ptr_cell(1, mark_after("inp", to)));
    said_ = testing::internal::GetCapturedStderr();
    return words_in(letters());
  }
  // A whole digit token read by the program's reader.
  std::string read(const std::string& text, std::initializer_list<std::pair<const char*, int16_t>> globals = {}) {
    return run_on(text, "convert_lang_digits_to_words", 0, -1, globals);
  }
  // Each sentence's words once the text stage and the word road have run
  // (the phrase's agreement with them), in lower case, against the words
  // the row expects.
  struct Heard {
    const char* text;
    const char* words;
  };
  void expect_heard_through_the_word_road(std::initializer_list<Heard> rows) {
    for (const Heard& row : rows) {
      TearDown();
      SetUp();
      std::string said = read_sentence(windows_1252(row.text).c_str());
      {
        rvm::LangScope scope(program_->lang);
        set_global("environment_mode", static_cast<int16_t>(global("env_no_speech")));
        testing::internal::CaptureStderr();
        std::string lacking;
        EXPECT_TRUE(lang_common::text::speak_sentence_words(in_, &lacking)) << row.text << ": " << lacking;
        said += testing::internal::GetCapturedStderr();
      }
      std::string words = words_in(letters());
      for (char& ch : words) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      EXPECT_EQ(words, row.words) << row.text << "\n" << said;
    }
  }
  bool waits_for_gender() const { return var_field("cur_word", "word", "reproc") == value("word", "reproc", "gendr"); }
  int32_t rc_ = 0;
  std::string said_;
};

// The groups that need no character name: the teens, the tens (the zero
// deleted), the hundreds with the conjunction, and the scale words after
// groups of two or three digits.
TEST_F(PortugueseNumbers, GroupsAndScaleWords) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"10", "dez"},
      {"16", "dezesseis"},
      {"19", "dezenove"},
      {"20", "vinte"},
      {"90", "noventa"},
      {"100", "cem"},
      {"110", "cento e dez"},
      {"150", "cento e cinquenta"},
      {"10000", "dez mil"},
      {"10.000", "dez mil"},
      {"100000", "cem mil"},
      {"350000", "trezent e cinquenta mil"},
      {"350000000", "trezentos e cinquenta milhões"},
      {"10000000", "dez milhões"},
      {"100000000", "cem milhões"},
      {"20.000.000.000", "vinte bilhões"},
      {"15000010", "quinze milhões e dez"},
      {"1100", "mil e cem"},
      {"1150", "mil cento e cinquenta"},
      {"1010", "mil e dez"},
  };
  for (const auto& c : cases) {
    if (std::string(c.text).rfind("1", 0) == 0 && std::string(c.text).size() == 4) NUMBERS_TEST_NEEDS("por_char_name");
    EXPECT_EQ(read(c.text), c.words) << c.text << "\n" << said_;
    EXPECT_EQ(rc_, 0) << c.text;
  }
}

// The conjunction stands before the last group of a number of four
// digits or more only when that group is an even hundred, one hundred
// or starts with zero; a three-digit number takes none before its words.
TEST_F(PortugueseNumbers, TheConjunctionBeforeTheLastGroup) {
  const struct {
    const char* text;
    int16_t digit_count, num_digits;
    const char* words;
  } cases[] = {
      {"100", 3, 4, "mil e cem"},          {"100", 3, 3, "mil cem"},
      {"150", 3, 4, "mil cento e cinquenta"}, {"010", 3, 4, "mil e dez"},
      {"200", 3, 4, "mil e duzent"},       {"200", 3, 3, "mil duzent"},
  };
  // (The group laid after the words of the groups before it.)
  for (const auto& c : cases) {
    EXPECT_EQ(run_on(std::string("mil ") + c.text, "convert_por_hundreds", 4, -1,
                     {{"digit_count", c.digit_count}, {"num_digits", c.num_digits}}),
              c.words)
        << c.text << " " << c.num_digits << "\n" << said_;
  }
}

// A hundreds word from two hundred up takes its ending at once where the
// noun is known (an amount's currency, a million's word after it, which
// is masculine in an amount too, a date,
// a sign after the number, after a slash) and otherwise waits for the
// gender pass, before mil as in the last group.
TEST_F(PortugueseNumbers, TheHundredsEndingOrTheGenderPass) {
  const int16_t masc = 1, fem = 2;
  const int16_t money = 7, date = 3;
  const struct {
    const char* text;
    int16_t kind, gender, digit_count, prev_token;
    const char* words;
    bool waits;
  } cases[] = {
      {"200", money, fem, 3, 0, "duzentas", false},
      {"200", money, masc, 3, 0, "duzentos", false},
      {"200", money, fem, 7, 0, "duzentos", false},
      {"200", 0, fem, 7, 0, "duzentos", false},
      {"200.000 ", 0, fem, 6, 0, "duzent", true},
      {"200.000%", 0, fem, 6, 0, "duzentos", false},
      {"300", date, fem, 3, 0, "trezentos", false},
      {"200%", 0, fem, 3, 0, "duzentos", false},
      {"900", 0, fem, 3, 4, "novecentos", false},
      {"200 ", 0, fem, 3, 0, "duzent", true},
      {"250", 0, fem, 3, 0, "duzent e cinquenta", true},
  };
  for (const auto& c : cases) {
    const std::string words = run_on(c.text, "convert_por_hundreds", 0, 3,
                                     {{"number_kind", c.kind},
                                      {"number_gender", c.gender},
                                      {"digit_count", c.digit_count},
                                      {"num_digits", 3},
                                      {"prev_token_type", c.prev_token}});
    EXPECT_EQ(words, c.words) << c.text << " kind " << c.kind << "\n" << said_;
    EXPECT_EQ(waits_for_gender(), c.waits) << c.text << " kind " << c.kind;
  }
}

// One and two: the currency's gender (but before a million's word), the
// hours feminine and the minutes
// masculine, nothing for the leading one of a four-digit number (an
// amount's too: mil reais), the
// masculine before a million's word or where no noun can follow the
// number, and a wait for the gender pass (the digit kept, marked a
// letter) where one can, before mil too; a Roman numeral's
// digit waits for its reading.
TEST_F(PortugueseNumbers, TheFormsOfOneAndTwo) {
  const int16_t money = 7, hours = 2, minutes = 1, roman = 10, fraction = 4;
  const struct {
    const char* text;
    int16_t value, kind, gender, digit_count;
    const char* words;
    const char* reproc;
  } cases[] = {
      {"1 ", 1, money, 2, 1, "uma", "no"},     {"2 ", 2, money, 1, 1, "dois", "no"},
      {"1.000 ", 1, money, 1, 4, "", "no"},    {"2.000 ", 2, money, 1, 4, "dois", "no"},
      {"2 ", 2, money, 2, 5, "duas", "no"},    {"2 ", 2, money, 2, 7, "dois", "no"},
      {"1 ", 1, hours, 1, 1, "uma", "no"},     {"2 ", 2, minutes, 2, 1, "dois", "no"},
      {"1 ", 1, 0, 0, 4, "", "no"},            {"2 ", 2, 0, 0, 7, "dois", "no"},
      {"2.000 ", 2, 0, 0, 4, "", "gendr"},     {"1.000.", 1, 0, 0, 5, "um", "no"},
      {"1.", 1, 0, 0, 1, "um", "no"},          {"1 ", 1, fraction, 0, 1, "um", "no"},
      {"2,", 2, 0, 0, 1, "dois", "no"},         {"1 ", 1, 0, 0, 1, "", "gendr"},
      {"2\xc2\xbd", 2, 0, 0, 1, "", "gendr"},  {"1 ", 1, roman, 0, 1, "", "roman"},
  };
  // (The words themselves are the letters' readers' insert_1_2.)
  const bool words_built = unbuilt({"insert_1_2"}).empty();
  for (const auto& c : cases) {
    if (*c.words != 0 && !words_built) continue;
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), windows_1252(c.text).c_str());
    set_global("number_kind", c.kind);
    set_global("number_gender", c.gender);
    set_global("digit_count", c.digit_count);
    EXPECT_EQ(run("por_1_and_2", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1)),
                  short_cell(2, c.value)),
              0);
    EXPECT_EQ(words_in(letters()), c.words) << c.text << " kind " << c.kind;
    EXPECT_EQ(var_field("cur_word", "word", "reproc"), value("word", "reproc", c.reproc)) << c.text << " kind " << c.kind;
    if (std::string(c.reproc) != "no") {
      EXPECT_EQ(inp_field(0, "character_type"), value("inp", "character_type", "letter")) << c.text;
    }
  }
  if (!words_built) GTEST_SKIP() << "not built yet: insert_1_2 (the words read)";
  // Any value but one is a form of two.
  TearDown();
  SetUp();
  insert_text(ptr("chart_start"), ptr("input_end"), "3");
  EXPECT_EQ(run("insert_1_2", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1)), short_cell(2, 2),
                short_cell(3, 3)),
            0);
  EXPECT_EQ(words_in(letters()), "duas");
}

// The ordinals: the tens' stem, suffix, gender ending and the blank,
// then the units' own ordinal with theirs and no conjunction; ten's own
// stem; the zero units deleted; a gender of none takes the feminine; the
// hundreds' stem and ending, no conjunction; the scale words' stems.
TEST_F(PortugueseNumbers, OrdinalWordsAndTheirEndings) {
  const int16_t ordinal = 5;
  const struct {
    const char* rule;
    const char* text;
    int16_t gender, digit_count;
    const char* words;
  } cases[] = {
      {"convert_por_double", "21", 1, 2, "vigésimo primeiro"},
      {"convert_por_double", "21", 2, 2, "vigésima primeira"},
      {"convert_por_double", "32", 0, 2, "trigésima segunda"},
      {"convert_por_double", "10", 1, 2, "décimo"},
      {"convert_por_double", "13", 1, 2, "décimo terceiro"},
      {"convert_por_double", "90", 2, 2, "nonagésima"},
      {"convert_por_single_digit", "3", 1, 1, "terceiro"},
      {"convert_por_hundreds", "100", 1, 3, "centésimo"},
      {"convert_por_hundreds", "120", 1, 3, "centésimo vigésimo"},
      {"convert_por_hundreds", "300", 2, 3, "trezentésima"},
      {"convert_por_hundreds", "100", 1, 3, "centésimo"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run_on(c.text, c.rule, 0, -1,
                     {{"number_kind", ordinal}, {"number_gender", c.gender}, {"digit_count", c.digit_count},
                      {"num_digits", 4}}),
              c.words)
        << c.rule << " " << c.text << "\n" << said_;
  }
  // A scale word after a group read as an ordinal (the group's own words
  // laid as the readers leave them).
  EXPECT_EQ(run_on("dois", "insert_por_large_number", 0, 4,
                   {{"number_kind", ordinal}, {"number_gender", 1}, {"digit_count", 4}}),
            "dois milésimo");
  EXPECT_EQ(run_on("dois", "insert_por_large_number", 0, 4,
                   {{"number_kind", ordinal}, {"number_gender", 2}, {"digit_count", 8}}),
            "dois milionésima");
}

// The scale words of the cardinals: mil alone, the million words
// singular only after a group read as um (the zeros it left aside),
// plural after any other; a
// group of zeros says nothing and the next group starts past the group
// separator.
TEST_F(PortugueseNumbers, ScaleWordsAfterAGroup) {
  const struct {
    const char* group;
    int16_t digit_count;
    const char* words;
  } cases[] = {
      {"um", 4, "um mil"},          {"dois", 5, "dois mil"},      {"um", 7, "um milhão"},
      {"dois", 7, "dois milhões"},  {"cem", 8, "cem milhões"},   {"vinte e um", 9, "vinte e um milhões"},
      {"um", 10, "um bilhão"},      {"um", 13, "um trilhão"},    {"000", 7, ""},
      // The zeros a group 001 leaves before its um, and the blank the
      // units' reader puts before the word, are no part of its reading:
      // um milhão, never um milhões.
      {"00um", 7, "um milhão"},     {"00 um", 7, "um milhão"},   {"00 um", 10, "um bilhão"},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(std::string(c.group).size());
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), (std::string(c.group) + ".123").c_str());
    set_global("digit_count", c.digit_count);
    EXPECT_EQ(run("insert_por_large_number", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", n))), 0);
    EXPECT_EQ(words_in(letters()), c.words) << c.group << " " << c.digit_count;
    // The caller goes on at the next group, past its separator.
    const int next = chars_before(0);
    ASSERT_GE(next, 0) << c.group;
    EXPECT_EQ(letters().substr(next, 3), "123") << c.group;
  }
}

// The decimals after the comma: two digits read as one number, the comma
// read as its word and the number kind and token kind set; a comma no
// digit follows, and no comma, are no decimals and change nothing.
TEST_F(PortugueseNumbers, DecimalsAfterTheComma) {
  EXPECT_EQ(run_on(",20", "add_por_point_digits", 0, 0), "vírgula vinte");
  EXPECT_EQ(rc_, 0);
  EXPECT_EQ(global("number_kind"), global("num_decimals"));
  EXPECT_EQ(global("token_kind"), global("token_kind_number"));
  for (const char* text : {", depois", "x25", ""}) {
    const std::string before = words_of(text);
    EXPECT_EQ(run_on(text, "add_por_point_digits", 0, 0), before) << text;
    EXPECT_NE(rc_, 0) << text;
    EXPECT_NE(global("number_kind"), global("num_decimals")) << text;
  }
}

// Two digits with units after the comma, the digits read one by one (a
// leading zero, one digit, three or more), and whole numbers with
// decimals: the number is then no lone one.
TEST_F(PortugueseNumbers, DecimalsReadDigitByDigit) {
  NUMBERS_TEST_NEEDS("por_char_name", "single_chars");
  EXPECT_EQ(run_on(",25", "add_por_point_digits", 0, 0), "vírgula vinte e cinco");
  EXPECT_EQ(run_on(",05", "add_por_point_digits", 0, 0), "vírgula zero cinco");
  EXPECT_EQ(run_on(",5", "add_por_point_digits", 0, 0), "vírgula cinco");
  EXPECT_EQ(run_on(",125", "add_por_point_digits", 0, 0), "vírgula um dois cinco");
  EXPECT_EQ(read("3,25"), "três vírgula vinte e cinco");
  read("1,5", {{"number_is_one", 1}});
  EXPECT_EQ(global("number_is_one"), 0);
}

// Fractions: after a whole number 1/2 and 3/4 at the end read in place
// after the lead-in, the denominator's stem with the masculine ending, the
// plural after any numerator but one; standing alone they read in place
// with no lead-in; no fraction is 1/0, 1/1, 1/10 or a digit alone, and
// those change nothing; the number gender is 0 after a fraction.
TEST_F(PortugueseNumbers, Fractions) {
  for (const char* text : {"1/0", "1/1", "1/10", "5", "x/2"}) {
    EXPECT_EQ(run_on(text, "process_por_fraction", 0, 0, {{"number_gender", 2}}), words_of(text)) << text;
    EXPECT_NE(rc_, 0) << text;
    EXPECT_EQ(global("number_gender"), 2) << text;
  }
  NUMBERS_TEST_NEEDS("por_char_name", "insert_ordinal_stem", "end_of_word", "find_next_word");
  const struct {
    const char* text;
    int at;  // where the search starts: after the whole number's words
    const char* words;
  } cases[] = {
      {"dois 1/2", 4, "dois e um meio"},
      {"tres 3/4", 4, "tres e três quartos"},
      {"dois 2/3", 4, "dois e dois terços"},
      {"dois 3/4 de", 4, "dois e três quartos de"},
      // Alone: in place, with no e, before a noun too (carried past it,
      // the noun was read as its whole: xícara e um meio).
      {"1/2", 0, "um meio"},
      {"3/4", 0, "três quartos"},
      {" 1/2", 0, "um meio"},
      {"3/4 de", 0, "três quartos de"},
      // One half before a word is the half's word, as the sign reads,
      // left open for the gender pass (um meio x\xc3\xadcara was said).
      {"1/2 xícara", 0, "mei xícara"},
      // Other than the half, a part of a measure's noun (um terço xícara
      // was said); before any other word bare.
      {"1/3 xícara", 0, "um terço de xícara"},
      {"1/4 é", 0, "um quarto é"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run_on(c.text, "process_por_fraction", c.at, c.at, {{"number_gender", 2}}), c.words)
        << c.text << "\n" << said_;
    EXPECT_EQ(rc_, 0) << c.text;
    EXPECT_EQ(global("number_gender"), 0) << c.text;
  }
  // After a whole number and before a noun the fraction is read on a copy
  // after the noun, its digits left where they stood.
  EXPECT_EQ(run_on("dois 1/2 xícara", "process_por_fraction", 4, 4), "dois xícara e um meio");
  EXPECT_EQ(utf8_of_latin1(letters()).substr(0, 8), "dois 1/2");
  // The digit reader reads one standing alone as the fraction, not as two
  // numbers about a slash (um barra dois).
  EXPECT_EQ(read("1/2"), "um meio");
  EXPECT_EQ(read("3/4"), "três quartos");
}

// The hooks read only while Portuguese is in force; in another language
// they succeed and leave the digits.
TEST_F(PortugueseNumbers, TheHooksReadOnlyWhilePortugueseIsInForce) {
  const struct {
    const char* hook;
    const char* global;
    const char* digits;
    const char* portuguese;
  } cases[] = {{"convert_double", "synth_mode", "20", "vinte"},
               {"convert_hundreds", "synth_mode", "150", "cento e cinquenta"},
               {"convert_lang_digits_to_words", "current_language", "16", "dezesseis"}};
  for (const auto& c : cases) {
    for (const bool portuguese : {true, false}) {
      TearDown();
      SetUp();
      if (!portuguese) set_global(c.global, global("lang_french"));
      insert_text(ptr("chart_start"), ptr("input_end"), c.digits);
      const int n = static_cast<int>(std::string(c.digits).size());
      EXPECT_EQ(run(c.hook, ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", n))), 0) << c.hook;
      EXPECT_EQ(words_in(letters()), portuguese ? c.portuguese : "") << c.hook << " " << portuguese;
    }
  }
}

// A number with a leading zero is spelled digit by digit; thirteen
// digits or more are spelled, never read with a scale word.
TEST_F(PortugueseNumbers, SpelledNumbers) {
  NUMBERS_TEST_NEEDS("por_char_name", "single_chars", "spell_out_alphanum");
  EXPECT_EQ(read("007"), "zero zero sete");
  EXPECT_EQ(read("1234567890123").find("trilh"), std::string::npos);
}

// Every cardinal a whole number reads, in both genders, against CLDR 41's
// Portuguese rules, blanks aside, on 600 numbers (bench/ptbr_numbers
// measures 10,000): neither gender's figure may fall by more than a point.
TEST_F(PortugueseNumbers, CardinalsAgreeWithCldr) {
  NUMBERS_TEST_NEEDS("por_char_name");
  const program_test::Rbnf* cldr = ptbr_cardinals::cldr_portuguese();
  if (cldr == nullptr) GTEST_SKIP() << ptbr_cardinals::kCldrRules << " is not installed";
  TearDown();
  ptbr_cardinals::Reader reader;
  reader.open();
  const ptbr_cardinals::Figures f = ptbr_cardinals::measure(reader, *cldr, 600, 20261230, 12);
  reader.close();
  SetUp();
  std::printf("CLDR 41 Portuguese cardinals: masculine %d of %d, feminine %d of %d\n", f.agree_by_gender[0],
              f.numbers / 2, f.agree_by_gender[1], f.numbers / 2);
  std::string wrong;
  for (const std::string& w : f.wrong) wrong += w + "\n";
  // Both genders part from CLDR's only where the conjunction stands
  // between groups and where a group 001 reads um before a scale word
  // (README, numbers).
  EXPECT_GE(f.agree_by_gender[0], 590) << wrong;
  EXPECT_GE(f.agree_by_gender[1], 590) << wrong;
}


// Through the text stage, as the user hears them: the token's words once
// the sentence loop has read it, the words that wait for the gender pass
// as they stand (waits for the loop and the readers of the other stages).
TEST_F(PortugueseNumbers, WrittenNumbersThroughTheTextStage) {
  const struct {
    const char* text;
    const char* words;
    const char* needs;  // a rule of another stage the reading needs, or null
  } rows[] = {
      {"150.", "cento e cinquenta", nullptr},
      {"1100.", "mil e cem", "por_char_name"},
      {"1150.", "mil cento e cinquenta", "por_char_name"},
      {"200.000.", "duzentos mil", nullptr},
      {"3.000.000.", "três milhões", "por_char_name"},
      {"1.000.000.", "um milhão", "por_char_name"},
      {"3,25.", "três vírgula vinte e cinco", "por_char_name"},
      {"5 3/4.", "cinco e três quartos", "insert_ordinal_stem"},
      {"0800.", "zero oito zero zero", "por_char_name"},
  };
  if (handle("sentence_complete") == -1 || !unbuilt({"normalize_text", "get_tok", "get_input"}).empty())
    GTEST_SKIP() << "the sentence loop is not built yet";
  std::string waiting;
  for (const auto& row : rows) {
    if (row.needs != nullptr && !unbuilt({row.needs, "por_char_name"}).empty()) {
      waiting += std::string("\n") + row.text + ": " + row.needs;
      continue;
    }
    TearDown();
    SetUp();
    const std::string said = read_sentence(windows_1252(row.text).c_str());
    EXPECT_EQ(words_in(letters()), row.words) << row.text << "\n" << said;
  }
  if (!waiting.empty()) GTEST_SKIP() << "rules not built yet:" << waiting;
}

// Through the whole word road, once the phrase's agreement has run: the
// groups before mil count the noun as the last group does, a million's
// word is itself the noun its group counts.
TEST_F(PortugueseNumbers, GroupsBeforeMilAgreeWithTheNoun) {
  NUMBERS_TEST_NEEDS("por_char_name", "adjust_numbers", "get_gender_number");
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "waits for the sentence loop";
  expect_heard_through_the_word_road({
      {"Comprei 2.000 casas e 200.000 pessoas vieram.", "comprei duas mil casas e duzentas mil pessoas vieram"},
      {"Vi 21.000 casas.", "vi vinte e uma mil casas"},
      {"Vi 222.202 casas.", "vi duzentas e vinte e duas mil duzentas e duas casas"},
      {"Vi 2.000.000 de casas.", "vi dois milhões de casas"},
      {"Vi 1.201.000 casas.", "vi um milhão duzentas e uma mil casas"},
      {"Vi 1.001.000 casas.", "vi um milhão um mil casas"},
      {"Vi 5.001.000.000 de casas.", "vi cinco bilhões um milhão de casas"},
      {"Vi 2.000 livros.", "vi dois mil livros"},
      {"Vi 200.000 livros.", "vi duzentos mil livros"},
      {"Subiu 200.000% no ano.", "subiu duzentos mil por cento no ano"},
      // Four digits run together: a year's thousands stay masculine; in a
      // longer number they agree.
      {"Em 2022 chegaram.", "em dois mil e vinte e dois chegaram"},
      {"Vi 12022 casas.", "vi doze mil e vinte e duas casas"},
      // A singular noun counts no hundreds: the verb after a flight's
      // number (parte) was its noun; a chat's 2 pizza still agrees.
      {"Voo G3 1234 parte \xc3\xa0s 10h.",
       "voo g\xc3\xaa tr\xc3\xaas mil duzentos e trinta e quatro parte \xc3\xa0s dez horas"},
      {"Comprei 2 pizza e 200 casas.", "comprei duas pizza e duzentas casas"},
  });
}

// A number that ends in a million word counts the noun after it through
// de (it was um milhão habitantes); more digits after the millions, a word
// the million does not count, a de already written, a sign or the end of
// the sentence take none.
TEST_F(PortugueseNumbers, ARoundMillionCountsItsNounThroughDe) {
  NUMBERS_TEST_NEEDS("por_char_name", "adjust_numbers", "get_gender_number");
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "waits for the sentence loop";
  expect_heard_through_the_word_road({
      {"São 1.000.000 habitantes.", "são um milhão de habitantes"},
      {"Vi 3.000.000 pessoas.", "vi três milhões de pessoas"},
      {"Vi 2.000.000.000 estrelas.", "vi dois bilhões de estrelas"},
      {"Vi 1.200.000 pessoas.", "vi um milhão duzentas mil pessoas"},
      {"Vi 2.000.000 de casas.", "vi dois milhões de casas"},
      {"Foram 1.000.000 em 2020.", "foram um milhão em dois mil e vinte"},
      {"Ganhou 1.000.000.", "ganhou um milhão"},
      {"Subiu 1.000.000% no ano.", "subiu um milhão por cento no ano"},
      {"Custa R$ 2.000.000.", "custa dois milhões de reais"},
      // The euro (its Windows-1252 byte) and the pound a sign names after
      // the number (it was um milhão euros, and the pound's de was put
      // where no word was read).
      {"Custa 1.000.000 \x80.", "custa um milhão de euros"},
      {"Custa 3 milhões £ e 1.200.000 \x80.", "custa três milhões de libras e um milhão duzentos mil euros"},
      {"Custa 3.000.000.000 \x80.", "custa três bilhões de euros"},
      {"Ganhou um milhão, \x80 é a moeda.", "ganhou um milhão euros é a moeda"},  // a comma between
      // The degree sign is counted as the word grau is, with or without a
      // blank, and with the ordinal mark typed for it (it was um milhão
      // graus Celsius).
      {"Chega a 1.000.000 °C.", "chega a um milhão de graus celsius"},
      {"Chega a 2.000.000°F.", "chega a dois milhões de graus fahrenheit"},
      {"Chega a 1.000.000 ºC.", "chega a um milhão de graus celsius"},
      {"Chega a 1.200.000 °C.", "chega a um milhão duzentos mil graus celsius"},
      {"Ganhou um milhão, °C é a unidade.", "ganhou um milhão graus celsius é a unidade"},
  });
}

// Thousands set apart by a blank or a no-break space (ISO's way) are one
// number, whose groups agree with the noun like those after a period; the
// groups were read as numbers of their own, the zeros one by one. A blank
// before a group of another size, after a year's four digits or after a
// leading zero still parts two numbers.
TEST_F(PortugueseNumbers, ThousandsSetApartByABlankAreOneNumber) {
  NUMBERS_TEST_NEEDS("por_char_name", "adjust_numbers", "get_gender_number");
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "waits for the sentence loop";
  expect_heard_through_the_word_road({
      {"S\xc3\xa3o 650 000 habitantes.", "s\xc3\xa3o seiscentos e cinquenta mil habitantes"},
      {"S\xc3\xa3o 650\xc2\xa0" "000 habitantes.", "s\xc3\xa3o seiscentos e cinquenta mil habitantes"},
      {"Vi 222 202 casas.", "vi duzentas e vinte e duas mil duzentas e duas casas"},
      {"Vi 1 234 567 livros.", "vi um milh\xc3\xa3o duzentos e trinta e quatro mil quinhentos e sessenta e sete livros"},
      {"Vi 3 4 e 12 3456 livros.", "vi tr\xc3\xaas quatro e doze tr\xc3\xaas mil quatrocentos e cinquenta e seis livros"},
      {"Em 1998 3 livros.", "em mil novecentos e noventa e oito tr\xc3\xaas livros"},
      {"C\xc3\xb3" "digo 012 345.", "c\xc3\xb3" "digo zero um dois trezentos e quarenta e cinco"},
      // The digits of a code, glued after its letters, are its own.
      {"Emite CO2 119 g.", "emite c\xc3\xaa \xc3\xb3 dois cento e dezenove gramas"},
      {"Vi o modelo X5 300.", "vi o modelo xis cinco trezentos"},
  });
}

// A number to dial is read digit by digit, group by group: after a
// telephone's word, after an area code in brackets, from a code with its
// zero and groups after it, and as a mobile's five and four digits; so
// is a postal code (after its word, or as five digits and three), and a
// document's number with its zero and thousands' points. A range, an
// amount and a lone short group after a zero keep their reading.
TEST_F(PortugueseNumbers, DialledAndDocumentNumbersAreReadDigitByDigit) {
  NUMBERS_TEST_NEEDS("por_char_name", "adjust_numbers", "get_gender_number");
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "waits for the sentence loop";
  expect_heard_through_the_word_road({
      {"Ligue 0800 123 4567.", "ligue zero oito zero zero um dois tr\xc3\xaas quatro cinco seis sete"},
      // A draw's numbers with their zeros are no code to dial (from 17 on
      // they were said digit by digit).
      {"Sorteio 03 09 17 28 40 50.",
       "sorteio zero tr\xc3\xaas zero nove dezessete vinte e oito quarenta cinquenta"},
      {"(11) 98765-4321", "um um nove oito sete seis cinco quatro tr\xc3\xaas dois um"},
      {"Tel. 3333-4444", "telefone tr\xc3\xaas tr\xc3\xaas tr\xc3\xaas tr\xc3\xaas quatro quatro quatro quatro"},
      {"Celular 99999-8888.", "celular nove nove nove nove nove oito oito oito oito"},
      {"Chame 98765-4321.", "chame nove oito sete seis cinco quatro tr\xc3\xaas dois um"},
      // A postal code, after its word or as its five and three digits.
      {"CEP 01310-100 em S\xc3\xa3o Paulo.", "cep zero um tr\xc3\xaas um zero um zero zero em s\xc3\xa3o paulo"},
      {"Paulo, 20040-020.", "paulo dois zero zero quatro zero zero dois zero"},
      // A customs code after NCM: its groups digit by digit (the first was
      // thousands); the code's name alone stays.
      {"NCM 8517.12.31 declarado, a NCM tem 8 d\xc3\xadgitos.",
       "ene c\xc3\xaa eme oito cinco um sete um dois tr\xc3\xaas um declarado a ene c\xc3\xaa eme tem oito "
       "d\xc3\xadgitos"},
      // A book's ISBN, spelled before its number: its groups digit by digit
      // (they were thousands and hyphens); a letter's name alone is no ISBN.
      {"ISBN 978-85-359-0277-8.",
       "i esse b\xc3\xaa ene nove sete oito oito cinco tr\xc3\xaas cinco nove zero dois sete sete oito"},
      // The label's kind after it is a number (um tr\xc3\xaas was said); an
      // ISBN-10's first group of two digits keeps its digits.
      {"O ISBN-13 e o ISBN-10 do livro, ISBN 85-359-0277-8.",
       "o i esse b\xc3\xaa ene treze e o i esse b\xc3\xaa ene dez do livro i esse b\xc3\xaa ene oito cinco "
       "tr\xc3\xaas cinco nove zero dois sete sete oito"},
      // A fertiliser's grade after its NPK: its numbers parted by pauses
      // (dez de dez de dez was a date); a date's stays.
      {"Adubo NPK 10-10-10, NPK 04-14-08 e dia 10-10-10.",
       "adubo ene p\xc3\xaa c\xc3\xa1 dez dez dez ene p\xc3\xaa c\xc3\xa1 zero quatro catorze zero oito e dia dez "
       "de dez de dez"},
      {"Ene 1500 casas.", "ene mil e quinhentas casas"},
      {"De 1990-2000.", "de mil novecentos e noventa a dois mil"},
      {"Itens 10) 25 casas.", "itens dez vinte e cinco casas"},
      {"Nota n\xc2\xba 000.123.456 emitida.",
       "nota n\xc3\xbamero zero zero zero um dois tr\xc3\xaas quatro cinco seis emitida"},
      {"Custa 1.500 reais.", "custa mil e quinhentos reais"},
      // A document's groups with a check after a hyphen (a CNPJ's branch
      // after a slash is in the amounts' rows): never millions.
      {"CPF 123.456.789-09.",
       "c\xc3\xaa p\xc3\xaa efe um dois tr\xc3\xaas quatro cinco seis sete oito nove zero nove"},
      {"Ap\xc3\xb3lice n\xc2\xba 123.456-7.",
       "ap\xc3\xb3lice n\xc3\xbamero um dois tr\xc3\xaas quatro cinco seis sete"},
      // So is a court case's unified number (it was millions, and its
      // hyphen and points were named).
      {"Processo n\xc2\xba 1002345-67.2025.8.26.0001.",
       "processo n\xc3\xbamero um zero zero dois tr\xc3\xaas quatro cinco seis sete dois zero dois cinco oito dois "
       "seis zero zero zero um"},
      // So is a bank account's or branch's number with its check, no points
      // between (it was thousands and its hyphen was named); a bare one
      // stays a number.
      {"Conta n\xc2\xba 123456-7, ag\xc3\xaancia 1234-5, a conta 1234.",
       "conta n\xc3\xbamero um dois tr\xc3\xaas quatro cinco seis sete ag\xc3\xaancia um dois tr\xc3\xaas quatro cinco "
       "a conta mil duzentos e trinta e quatro"},
      {"De 1.000-2.000 pessoas.", "de mil a duas mil pessoas"},
      // An order's and a parcel's code after their word, its letters' names
      // between (they were millions); a count after de, a short number and
      // one with thousands' points stay numbers.
      {"Pedido n\xc2\xba 123456789 enviado.",
       "pedido n\xc3\xbamero um dois tr\xc3\xaas quatro cinco seis sete oito nove enviado"},
      // So is a traffic fine's, a building permit's and a parking ticket's
      // (they were millions).
      {"Auto de infra\xc3\xa7\xc3\xa3o n\xc2\xba 12345678, alvar\xc3\xa1 2026000123 e ticket 00045781.",
       "auto de infra\xc3\xa7\xc3\xa3o n\xc3\xbamero um dois tr\xc3\xaas quatro cinco seis sete oito alvar\xc3\xa1 "
       "dois zero dois seis zero zero zero um dois tr\xc3\xaas e ticket zero zero zero quatro cinco sete oito um"},
      {"Notifica\xc3\xa7\xc3\xa3o de autua\xc3\xa7\xc3\xa3o n\xc2\xba 987654.",
       "notifica\xc3\xa7\xc3\xa3o de autua\xc3\xa7\xc3\xa3o n\xc3\xbamero nove oito sete seis cinco quatro"},
      // So is a shipment's after its bill of lading's or air waybill's letters
      // (they were millions); a weight after de stays a number.
      {"BL n\xc2\xba 123456789, MAWB 12345678 e 2 BL de 150000 kg.",
       "b\xc3\xaa ele n\xc3\xbamero um dois tr\xc3\xaas quatro cinco seis sete oito nove eme \xc3\xa1 d\xc3\xa1" "blio "
       "b\xc3\xaa um dois tr\xc3\xaas quatro cinco seis sete oito e dois b\xc3\xaa ele de cento e cinquenta mil "
       "quilogramas"},
      // An air waybill's airline prefix before its hyphen goes with the serial
      // (it was cento e vinte e três).
      {"AWB 123-45678901.",
       "\xc3\xa1 d\xc3\xa1" "blio b\xc3\xaa um dois tr\xc3\xaas quatro cinco seis sete oito nove zero um"},
      {"Rastreio BR123456789BR chegou.",
       "rastreio b\xc3\xaa erre um dois tr\xc3\xaas quatro cinco seis sete oito nove b\xc3\xaa erre chegou"},
      // A tracking code's own shape, far from its word too (it was millions).
      {"O c\xc3\xb3" "digo de rastreio \xc3\xa9 NB123456789BR.",
       "o c\xc3\xb3" "digo de rastreio \xc3\xa9 ene b\xc3\xaa um dois tr\xc3\xaas quatro cinco seis sete oito nove "
       "b\xc3\xaa erre"},
      // A code's digits against its spelled capitals, six or more with its
      // letters between, or a run a letter closes, one by one (the runs
      // were numbers, the h hours); fewer with no letter after stay one.
      {"Hidr\xc3\xb4metro n\xc2\xba A23B4567.",
       "hidr\xc3\xb4metro n\xc3\xbamero \xc3\xa1 dois tr\xc3\xaas b\xc3\xaa quatro cinco seis sete"},
      {"Chamada S586h do livro.", "chamada esse cinco oito seis ag\xc3\xa1 do livro"},
      {"Um A380 e uma RTX4090.",
       "um \xc3\xa1 trezentos e oitenta e uma erre t\xc3\xaa xis quatro mil e noventa"},
      // A plate's digits after its spelled letters, in either form (they
      // were thousands); a price after the plate's word stays a number.
      {"Placa ABC-1234, placa ABC1D23, a placa custa 1500 reais.",
       "placa \xc3\xa1 b\xc3\xaa c\xc3\xaa um dois tr\xc3\xaas quatro placa \xc3\xa1 b\xc3\xaa c\xc3\xaa um "
       "d\xc3\xaa dois tr\xc3\xaas a placa custa mil e quinhentos reais"},
      // A lot's code that opens with digits, one character at a time (its
      // runs were numbers, a closing A the article); its number alone stays.
      // A scale's ratio after its word (a clock time and the slash were
      // read); a work schedule's clock stays one.
      {"Kit em escala 1:72, escala HO (1:87) e escala 1/48.",
       "kit em escala um para setenta e dois escala ag\xc3\xa1 \xc3\xb3 um para oitenta e sete e escala um para "
       "quarenta e oito"},
      // A model railway's track and rolling stock before their gauge (a clock
      // time was read, HO read as a word).
      {"Kit de trilhos N 1:160 e locomotiva HO 1:87.",
       "kit de trilhos ene um para cento e sessenta e locomotiva ag\xc3\xa1 \xc3\xb3 um para oitenta e sete"},
      {"A escala das 10:30 mudou.", "a escala das dez e meia mudou"},
      {"Kit 1:35 e o kit das 1:30.", "kit um para trinta e cinco e o kit das uma e meia"},
      // A scale model's and a miniature's too (the slash was named, a clock
      // read).
      {"Modelo 1/24 da Ferrari, miniatura 1:43 e o modelo das 1:30.",
       "modelo um para vinte e quatro da ferrari miniatura um para quarenta e tr\xc3\xaas e o modelo das uma e meia"},
      // A dilution's ratio too (a clock time was read, the water after it
      // made the one feminine); a clock after às stays one.
      {"Diluir 1:10 em \xc3\xa1gua, na propor\xc3\xa7\xc3\xa3o de 1:4, \xc3\xa0s 1:30.",
       "diluir um para dez em \xc3\xa1gua na propor\xc3\xa7\xc3\xa3o de um para quatro \xc3\xa0s uma e meia"},
      // A knitted rib's stitches read por (dois meios and um barra um were
      // said); a fraction elsewhere stays one.
      {"Em ribana 2/2 e canelado 1/1 use 2/3 do fio.",
       "em ribana dois por dois e canelado um por um use dois ter\xc3\xa7os do fio"},
      // A bet's odds read para as well (the slash was named).
      {"A cota\xc3\xa7\xc3\xa3o 5/1 e odds de 7/2.",
       "a cota\xc3\xa7\xc3\xa3o cinco para um e odds de sete para dois"},
      {"Lote 23A45, lote 2301A e lote 12.",
       "lote dois tr\xc3\xaas \xc3\xa1 quatro cinco lote dois tr\xc3\xaas zero um \xc3\xa1 e lote doze"},
      {"Pedido de 150000 unidades e pedido 123.",
       "pedido de cento e cinquenta mil unidades e pedido cento e vinte e tr\xc3\xaas"},
      {"Pedido 1.500.000 ok.", "pedido um milh\xc3\xa3o quinhentos mil okei"},
      // The decimal comma before three digits keeps its decimals (the
      // digit counter made thousands of them: vinte e um mil e noventa e
      // sete quil\xc3\xb4metros).
      {"Fez 21,097 km e 3,125 BTC.",
       "fez vinte e um v\xc3\xadrgula zero nove sete quil\xc3\xb4metros e tr\xc3\xaas v\xc3\xadrgula um dois cinco "
       "b\xc3\xaa t\xc3\xaa c\xc3\xaa"},
      // A network address's four numbers, each alone (192.168 was thousands,
      // 0.254 digit by digit); an amount's four groups of three stay one.
      {"Servidor 192.168.0.1 e 10.0.0.254.",
       "servidor cento e noventa e dois ponto cento e sessenta e oito ponto zero ponto um e dez ponto zero ponto "
       "zero ponto duzentos e cinquenta e quatro"},
      {"Custa 1.500.000.000 reais.", "custa um bilh\xc3\xa3o quinhentos milh\xc3\xb5" "es de reais"},
  });
}

// A half takes the gender of the noun it counts wherever it is read: on
// the copy after the noun (2 ½ horas), before it, or at the end; 1/2
// keeps its masculine um meio; a quarter and three quarters are the noun
// quarto whatever they count.
TEST_F(PortugueseNumbers, AHalfAgreesWithItsNoun) {
  NUMBERS_TEST_NEEDS("por_char_name", "adjust_numbers", "get_gender_number");
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "waits for the sentence loop";
  expect_heard_through_the_word_road({
      {"Dormi 2 \xc2\xbd horas.", "dormi duas horas e meia"},
      {"Comprei 2 \xc2\xbd quilos.", "comprei dois quilos e meio"},
      {"Comprei 2 \xc2\xbd quilos de farinha.", "comprei dois quilos e meio de farinha"},
      {"Dormi 1 \xc2\xbd hora.", "dormi uma hora e meia"},
      {"Dormi \xc2\xbd hora.", "dormi meia hora"},
      // The open half is a number word, so the spoon after it is no verb
      // (meio colher was said).
      {"Use \xc2\xbd colher de sal.", "use meia colher de sal"},
      // A size's x after it is no noun it moves past (duas vezes e meia tr\xc3\xaas
      // was said).
      {"Caixa de 2\xc2\xbd x 3 m.", "caixa de dois e meio por tr\xc3\xaas metros"},
      // Before the inch's mark it is half an inch, a quarter a part of one
      // (the mark went unsaid); after a whole number the part follows the
      // inches the number counts, as it follows a noun (uma e meia polegadas
      // and dois e um meio polegadas were said), and a quotation's closing
      // quote is no inch.
      {"Cano de \xc2\xbd\" de PVC.", "cano de meia polegada de p\xc3\xaa v\xc3\xaa c\xc3\xaa"},
      {"Use \xc2\xbe\" e 1\xc2\xbd\".", "use tr\xc3\xaas quartos de polegada e uma polegada e meia"},
      {"Cano de 2 1/2\" e 1 3/4\" hoje.",
       "cano de duas polegadas e um meio e uma polegada e tr\xc3\xaas quartos hoje"},
      {"Ele disse \"\xc2\xbd\" e foi.", "ele disse meio e foi"},
      {"Dormi meia hora.", "dormi meia hora"},
      {"Dormi 2 1/2 horas.", "dormi duas horas e um meio"},
      // One half alone before its noun agrees with it as the sign does (um
      // meio comprimido, um meio x\xc3\xadcara were said); alone it is um meio.
      {"Tome 1/2 comprimido e 1/2 x\xc3\xad" "cara, a raz\xc3\xa3o \xc3\xa9 1/2.",
       "tome meio comprimido e meia x\xc3\xad" "cara a raz\xc3\xa3o \xc3\xa9 um meio"},
      // Before the inch's mark it is half an inch, as \xc2\xbd" reads (um meio
      // de polegada was said), whatever word follows the inch.
      {"Tubo de 1/2\" de a\xc3\xa7o e 1/2\" hoje.", "tubo de meia polegada de a\xc3\xa7o e meia polegada hoje"},
      {"S\xc3\xa3o 2 \xc2\xbd.", "s\xc3\xa3o dois e meio"},
      {"Dormi 2 \xc2\xbc horas.", "dormi duas horas e um quarto"},
      {"Dormi 2 \xc2\xbe horas.", "dormi duas horas e tr\xc3\xaas quartos"},
      {"Bebi 3 \xc2\xbc litros.", "bebi tr\xc3\xaas litros e um quarto"},
      // A quarter alone before a measure's noun is a part of it (the noun
      // followed it bare); before another word it stays bare.
      {"Use \xc2\xbc colher e \xc2\xbe x\xc3\xad" "cara, \xc2\xbc dos ovos.",
       "use um quarto de colher e tr\xc3\xaas quartos de x\xc3\xad" "cara um quarto dos ovos"},
      {"A Ana e Mei chegaram.", "a ana e mei chegaram"},
  });
}

// A sentence after the first is read as the first is: the readers that
// look at the word after their token find it there too. The words of
// every sentence through the sentence loop, the sentences parted by "|".
class PortugueseSentenceNumbers : public frfr61_marked::SentenceReader<program_test::ProgramOf<Portuguese>> {
 protected:
  std::string sentences_of(const char* utf8) {
    std::string out;
    each_sentence(windows_1252(utf8), [&] {
      // The sentence's words only: the token read past its end waits on
      // the input for the next sentence.
      std::string letters;
      for (uint32_t w : chart_tokens("word")) {
        letters += ' ';
        for (uint32_t c : tokens_over(w, "inp")) letters += token_value(c, "inp", "name");
      }
      std::string words = words_in(letters);
      for (char& ch : words) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      out += (out.empty() ? "" : " | ") + words;
      return !words.empty();
    });
    return out;
  }
};

TEST_F(PortugueseSentenceNumbers, AReaderSeesTheNextWordInALaterSentence) {
  NUMBERS_TEST_NEEDS("por_char_name", "convert_por_monetary_exp");
  struct Case {
    const char* text;
    const char* words;
  } cases[] = {
      // The half after its noun, whichever sentence it stands in.
      {"Comprei 3 \xc2\xbd quilos.", "comprei tr\xc3\xaas quilos e meio"},
      {"Oi. Comprei 3 \xc2\xbd quilos.", "oi | comprei tr\xc3\xaas quilos e meio"},
      {"Oi. O 3 \xc2\xbd quilos.", "oi | o tr\xc3\xaas quilos e meio"},
      {"Comprei 3 \xc2\xbd quilos. Comprei 3 \xc2\xbd quilos.",
       "comprei tr\xc3\xaas quilos e meio | comprei tr\xc3\xaas quilos e meio"},
      {"Oi. 3 \xc2\xbd quilos.", "oi | tr\xc3\xaas quilos e meio"},
      {"Oi, tudo bem? Comprei ontem 3 \xc2\xbd quilos.", "oi tudo bem | comprei ontem tr\xc3\xaas quilos e meio"},
      {"Oi. Comprei 2 1/2 quilos.", "oi | comprei dois quilos e um meio"},
      // Other readers that look at the next word: the range's hyphen
      // before a span of time, a Roman numeral before a word of its set.
      {"Oi. Dormi 3-4 horas.", "oi | dormi tr\xc3\xaas a quatro horas"},
      {"Oi. Foi a II Guerra.", "oi | foi a segunda guerra"},
      // Money with a scale word after the amount: the currency after the
      // scale word, not after the number.
      {"Oi. Custa R$ 2 milh\xc3\xb5" "es.", "oi | custa dois milh\xc3\xb5" "es de reais"},
      {"Oi. Paguei R$ 3 mil por ano.", "oi | paguei tr\xc3\xaas mil reais por ano"},
  };
  for (const Case& c : cases) EXPECT_EQ(sentences_of(c.text), c.words) << c.text;
}

// The second check: the masculine readings are those another open writer
// of Portuguese numbers gives (numero-por-extenso 1.0.8, MIT), but for
// where the conjunction stands between groups and its um mil for mil.
TEST_F(PortugueseNumbers, TheReadingsAreAnotherWritersToo) {
  NUMBERS_TEST_NEEDS("por_char_name");
  std::ifstream table(std::string(PV_PTBR_TEST_DATA) + "/numero_por_extenso_cardinals.tsv");
  ASSERT_TRUE(table) << "numero_por_extenso_cardinals.tsv";
  auto folded = [](std::string text) {
    text = " " + text + " ";
    for (std::size_t at; (at = text.find(" e ")) != std::string::npos;) text.replace(at, 3, " ");
    if (text.rfind(" um mil ", 0) == 0) text.replace(0, 8, " mil ");
    return ptbr_cardinals::letters_of(text);
  };
  TearDown();
  ptbr_cardinals::Reader reader;
  reader.open();
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string digits = line.substr(0, tab);
    EXPECT_EQ(folded(reader.read(digits, false)), folded(line.substr(tab + 1))) << digits;
    ++rows;
  }
  reader.close();
  SetUp();
  EXPECT_GE(rows, 90);
}

}  // namespace
}  // namespace numbers_test
