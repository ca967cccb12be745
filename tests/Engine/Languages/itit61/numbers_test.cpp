// The Italian number readers on the input: the words a digit token
// becomes (cardinals to twelve digits, the forms of one and of tre, the
// thousands, millions and billions, the mended parts that read as one),
// the decimals after the comma and the fractions after a number, the
// number words' phones and stress, and the agreement of the cardinals
// with the Italian spell-out rules of the Unicode CLDR.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
#include "tests/Engine/Languages/common/unbuilt_rules.h"
#include "tests/Engine/Languages/itit61/cardinal_agreement.h"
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

// The rules of the other stages a reading goes through that are not
// built yet on this branch.
std::string unbuilt(std::initializer_list<const char*> rules) {
  return program_test::unbuilt(itit61::program_rules(), itit61::rule_index, rules);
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
      {"103", "centotré"},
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
  // Thirteen digits and more are spelled out, never read as a number.
  EXPECT_EQ(read("1234567890123").find("miliard"), std::string::npos);
  EXPECT_EQ(global("num_digits"), 13);
  // The count tells digits written in groups of thousands, which the
  // ordinal test refuses (it was never set, and 1.000° read millesimo).
  for (const char* grouped : {"2.345", "1.000.000"}) {
    read(grouped);
    EXPECT_EQ(global("grouped_digits"), 1) << grouped;
  }
  read("2345");
  EXPECT_EQ(global("grouped_digits"), 0);
}


// A part of a longer number that reads as one (001) takes the singular
// word as a lone one does, not the plural after uno (un milione mille,
// never un milione unomila; un miliardo un milione, never un milioni).
// The number hooks the shared digit reader calls read only while Italian
// is in force; in another language they succeed and leave the digits.
TEST_F(ItalianNumbers, TheHooksReadOnlyWhileItalianIsInForce) {
  const struct {
    const char* hook;
    const char* digits;
    const char* italian;
  } cases[] = {{"convert_single_digit", "7", "sette"},
               {"convert_double", "21", "ventuno"},
               {"convert_hundreds", "123", "centoventitré"}};
  for (const auto& c : cases) {
    for (const bool italian : {true, false}) {
      TearDown();
      SetUp();
      if (!italian) set_global("curr_lang", global("lang_french"));
      insert_text(ptr("chart_start"), ptr("input_end"), c.digits);
      const int n = static_cast<int>(std::string(c.digits).size());
      EXPECT_EQ(run(c.hook, ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", n))), 0) << c.hook;
      // (The digits left are no word: the letters stay as they were laid.)
      if (italian) {
        EXPECT_EQ(words_of(utf8_of_latin1(letters())), c.italian) << c.hook;
      } else {
        EXPECT_EQ(utf8_of_latin1(letters()), std::string(c.digits) + " ") << c.hook << ": the input's end after it";
      }
    }
  }
}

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
      {"1 ", 0, 2, 0, "uno", false},          {"1 euro", 0, 1, 0, "un euro", false},
      {"1 settimana", 0, 1, 0, "un settimana", true}, {"1, ", 0, 1, 0, "uno", false},
      // The set's noun is found at the start of the letters after the
      // blank, the whole run first.
      {"1 metrologo", 0, 1, 0, "un metrologo", false},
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
  // After the word tra, a lone one is the context form, unmarked (tra 1
  // anno).
  TearDown();
  SetUp();
  insert_text(ptr("chart_start"), ptr("input_end"), "tra 1 ");
  insert_word(mark_after("inp", 0), mark_after("inp", 3));
  set_global("num_digits", 1);
  EXPECT_EQ(run("insert_ital_number_one", ptr_cell(0, mark_after("inp", 4)), ptr_cell(1, mark_after("inp", 5))), 0);
  EXPECT_EQ(words_of(letters()), "tra un");
  EXPECT_NE(var_field("word_template", "word", "reproc"), value("word", "reproc", "gendr"));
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
  // Three decimals are decimals too, one hundreds group: a lone comma is
  // no thousands mark in Italian (3,123 was tremila centoventitré,
  // 21,097 km a count of thousands).
  EXPECT_EQ(read("3,123"), "tre virgola centoventitré");
  EXPECT_EQ(read("21,097"), "ventuno virgola zero nove sette");
  // Where the comma comes again before three digits it parts thousands (a
  // patent's 7,654,321).
  EXPECT_EQ(read("7,654,321"), "sette milioni seicentocinquantaquattromila trecentoventuno");
  EXPECT_EQ(words_of(run_on("3,123", "add_ital_point_digits", 1, 1)), "virgola centoventitré") << said_;
  EXPECT_EQ(run_on("mila,25", "add_ital_point_digits", 4, 4).substr(0, 16), "mila,venticinque") << said_;
  EXPECT_EQ(run_on("3, ", "add_ital_point_digits", 1, 1).substr(0, 3), "3, ");
  EXPECT_EQ(rc_, 94);
  // The sentence's period after a number stays a period.
  read("3.", 1);
  EXPECT_EQ(letters().substr(0, 4), "tre.");
}

// A fraction after a number: the fraction character directly after it
// gets the blank before it, after the spacer none; either way the joiner
// e stands between the number and the fraction, and the token ends after
// it. Without a number read before it (no digit counted) no joiner.
TEST_F(ItalianNumbers, AFractionCharacterAfterANumber) {
  // The character's name is another stage's: the texts are compared
  // whatever it reads.
  const std::string joined = run_on("2\xc2\xbd ", "convert_digits_to_words", 0, 1);
  EXPECT_EQ(joined.substr(0, 6), "due e ") << said_;
  EXPECT_EQ(global("num_kind"), global("kind_fraction"));
  EXPECT_EQ(words_of(run_on("2 \xc2\xbd ", "convert_digits_to_words", 0, 1)), words_of(joined)) << said_;
  // With no digit counted before it, no joiner e.
  const std::string alone = run_on("x\xc2\xbd ", "convert_ital_fraction", 1, 1);
  EXPECT_EQ(rc_, 0);
  EXPECT_EQ(alone.substr(0, 2), "x ");
  EXPECT_EQ(alone.find(" e "), std::string::npos) << alone;
  // No fraction: the rule fails and changes nothing (a denominator 0 or
  // 1, a numerator of two digits, no slash).
  for (const char* text : {"2 x", "2 3/1 ", "2 3/0 ", "2 13/4 ", "2 3-4 "}) {
    EXPECT_EQ(run_on(text, "convert_ital_fraction", 1, 1).substr(0, std::string(text).size()), text);
    EXPECT_EQ(rc_, 94) << text;
  }
}

TEST_F(ItalianNumbers, ANumeratorSlashAndDenominator) {
  NUMBERS_TEST_NEEDS("end_of_word", "ital_char_name");
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"2 1/2", "due e un mezzo"},   {"2 3/4", "due e tre quarti"}, {"5 2/7", "cinque e due settimi"},
      {"1 1/3", "un e un terzo"},   {"2 3/1", "due"},              {"2 3/10", "due"},
      {"2 13/4", "due"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text, 1).substr(0, std::string(c.words).size()), c.words) << c.text;
}

// The number words' phones replace the span's, from the dictionary; a
// word it lacks is refused. A number word of several keeps only its
// rightmost primary stress.
TEST_F(ItalianNumbers, NumberWordsPhonesAndStress) {
  run_on("tré", "ital_numbers", 0, 3);
  EXPECT_EQ(rc_, 0) << said_;
  EXPECT_EQ(phone_text(), "t r e");
  run_on("venti", "ital_numbers", 0, 5);
  EXPECT_EQ(rc_, 0);
  EXPECT_EQ(phone_text(), "v e n t i");
  run_on("ventuno", "ital_numbers", 0, 7);
  EXPECT_EQ(rc_, 94);

  const struct {
    std::vector<int16_t> stresses;
    std::vector<int16_t> after;
  } cases[] = {
      {{1, 0, 1, 0}, {0, 0, 1, 0}},
      {{1, 1, 1}, {0, 0, 1}},
      {{0, 1, 0}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), "abcdefgh");
    const int n = static_cast<int>(c.stresses.size());
    for (int k = 0; k < n; ++k)
      insert_short("syllable", mark_after("inp", 2 * k), mark_after("inp", 2 * k + 2), c.stresses[k]);
    set_ptr("curr_word_beg", mark_after("inp", 0));
    set_ptr("curr_word_end", mark_after("inp", 2 * n));
    EXPECT_EQ(run("number_stress"), 0);
    const std::vector<int32_t> got = names("syllable");
    EXPECT_EQ(std::vector<int32_t>(c.after.begin(), c.after.end()), got);
  }
}

// Through the sentence loop, as the user hears them: the token's words
// once the text stage has read it (waits for the loop and the readers
// of the other stages).
TEST_F(ItalianNumbers, WrittenNumbersReadAsTheUserHearsThem) {
  const struct {
    const char* text;
    const char* words;
    const char* needs;  // a rule of another stage the reading needs, or null
  } rows[] = {
      {"21.", "ventuno", nullptr},
      {"23.", "ventitré", nullptr},
      {"23.000.", "ventitremila", nullptr},
      {"2000.", "duemila", nullptr},
      {"1.000.000.", "un milione", nullptr},
      {"3,14.", "tre virgola quattordici", nullptr},
      // Ten's ordinal stem keeps its ending in one word, alone or closing
      // a longer number.
      {"Il 10\xc2\xba posto.", "il decimo posto", nullptr},
      {"La 10\xc2\xaa volta.", "la decima volta", nullptr},
      {"Il 210\xc2\xaa.", "il duecento decima", nullptr},
      {"2 3/4.", "due e tre quarti", "ital_char_name"},
      {"2.500.000.000.", "due miliardi cinquecento milioni", "ital_char_name"},
  };
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "the sentence loop is not built yet";
  std::string waiting;
  for (const auto& row : rows) {
    if (row.needs != nullptr && !unbuilt({row.needs}).empty()) {
      waiting += std::string("\n") + row.text + ": " + row.needs;
      continue;
    }
    TearDown();
    SetUp();
    read_sentence(windows_1252(row.text).c_str());
    EXPECT_EQ(words_of(utf8_of_latin1(letters())), row.words) << row.text;
  }
  if (!waiting.empty()) GTEST_SKIP() << "rules not built yet:" << waiting;
}

// Thousands set apart by a blank or a no-break space (the SI's way) are
// one number; the groups were read as numbers of their own, the zeros one
// by one (650 000: seicentocinquanta zero zero zero). A blank before a
// group of another size, after a year's four digits or after a leading
// zero still parts two numbers; an amount before its sign is read whole.
TEST_F(ItalianNumbers, ThousandsSetApartByABlankAreOneNumber) {
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "the sentence loop is not built yet";
  NUMBERS_TEST_NEEDS("ital_char_name");
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Ci sono 650 000 abitanti.", "ci sono seicentocinquantamila abitanti"},
      {"Ci sono 650\xc2\xa0" "000 abitanti.", "ci sono seicentocinquantamila abitanti"},
      {"Ci sono 1 234 567 abitanti.", "ci sono un milione duecentotrentaquattromila cinquecentosessantasette abitanti"},
      {"Ci sono 2\xc2\xa0" "500\xc2\xa0" "000 abitanti.", "ci sono due milioni cinquecentomila abitanti"},
      {"Numeri 3 4 e 12 3456.", "numeri tre quattro e dodici tremila quattrocentocinquantasei"},
      {"Nel 1998 3 libri.", "nel mille novecentonovantotto tre libri"},
      {"Codice 012 345.", "codice zero uno due trecentoquarantacinque"},
      {"Costa 12 500 \x80.", "costa dodicimila cinquecento euro"},
      // The digits of a code or a model's name, glued after its letters,
      // are its own: the group after them is a number of its own, while an
      // amount after the code still joins its thousands.
      {"Emette CO2 119 g.", "emette ci o due cento diciannove grammi"},
      {"Il modello A3 250.", "il modello a tre duecentocinquanta"},
      {"CO2 119 000 g.", "ci o due cento diciannovemila grammi"},
  };
  for (const auto& row : rows) {
    TearDown();
    SetUp();
    read_sentence(windows_1252(row.text).c_str());
    EXPECT_EQ(words_of(utf8_of_latin1(letters())), row.words) << row.text;
  }
}

// ---------------------------------------------------------------------------
// The figure: the cardinals against CLDR 41's Italian spell-out, every
// length from 1 to 12 digits in turn: 1,200 of them, or as many as
// PV_ITIT61_CARDINALS says (bench/itit61_numbers measures 10,000).
TEST(ItalianCardinals, AgreeWithCldrButForTheFormsTheRulesChoose) {
  const program_test::Rbnf* cldr = itit61_cardinals::cldr_italian();
  if (cldr == nullptr) GTEST_SKIP() << itit61_cardinals::kCldrRules << " is not installed";
  ASSERT_EQ(itit61_cardinals::letters_of(cldr->format(21000, "spellout-numbering")), "ventunmila");
  itit61_cardinals::Reader reader;
  reader.open();
  const char* count = std::getenv("PV_ITIT61_CARDINALS");
  const int numbers = count != nullptr && std::atoi(count) > 0 ? std::atoi(count) : 1200;
  const itit61_cardinals::Figures f = itit61_cardinals::measure(reader, *cldr, numbers, 20261230, 12);
  reader.close();
  std::printf("CLDR 41 Italian cardinals: %d of %d agree (%.2f%%), %d but for the rules' forms\n", f.agree,
              f.numbers, 100.0 * f.agree / f.numbers, f.agree_but_forms);
  for (const std::string& w : f.wrong) std::printf("  %s\n", w.c_str());
  // A ten-digit number whose first digit is not one reads it by its
  // character name, another stage's rule.
  const bool names = unbuilt({"ital_char_name"}).empty();
  EXPECT_EQ(f.agree_but_forms, names ? f.numbers : f.numbers - f.ten_digits_named);
}

// The second check: where the rules and CLDR part ways, the readings
// are those another open writer of Italian numbers gives (italian-numbers
// 1.8.0, MIT; its joining word e aside).
TEST(ItalianCardinals, WhereTheyPartWithCldrTheReadingsAreAnotherWritersToo) {
  std::ifstream table(std::string(PV_ITIT61_TEST_DATA) + "/italian_numbers_cardinals.tsv");
  ASSERT_TRUE(table) << "italian_numbers_cardinals.tsv";
  itit61_cardinals::Reader reader;
  reader.open();
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    std::string theirs = " " + line.substr(tab + 1) + " ";
    for (std::size_t at; (at = theirs.find(" e ")) != std::string::npos;) theirs.replace(at, 3, " ");
    const std::string digits = line.substr(0, tab);
    EXPECT_EQ(itit61_cardinals::letters_of(reader.read(digits)), itit61_cardinals::letters_of(theirs)) << digits;
    ++rows;
  }
  reader.close();
  EXPECT_GE(rows, 10);
}

}  // namespace
}  // namespace numbers_test
