// The Finnish number readers on the input: the stems of the digit and
// scale words in the grade their case asks for, the case suffixes with
// the vowel that agrees with the stem, the ordinal suffixes, the lone one
// before a scale word, the groups that read as nothing, long numbers, the
// decimals and joined numbers, the case of a number from a hyphen and the
// year told from a number; and the agreement of the readings with the
// Finnish spell-out rules of the Unicode CLDR.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "Engine/Languages/fifi/fifi_program.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/unbuilt_rules.h"
#include "tests/Engine/Languages/common/windows_1252.h"
#include "tests/Engine/Languages/fifi/cardinal_agreement.h"

namespace fifi_numbers_test {
namespace {

using program_test::utf8_of_latin1;
using program_test::windows_1252;

std::string unbuilt(std::initializer_list<const char*> rules) {
  return program_test::unbuilt(fifi::program_rules(), fifi::rule_index, rules);
}

// The joint between the parts of a number, as the tables write it: a
// letter, so the parts are one word.
constexpr const char* J = "'";

class FinnishNumbers : public fifi_numbers::Reader {
 protected:
  using Globals = std::initializer_list<std::pair<const char*, int16_t>>;
  // The UTF-8 text laid on the input, the globals given (by the names of
  // other globals whose values they take, or by value), and the rule run
  // from the mark after `from` characters to the mark after `to` (the
  // text's end when -1); the input afterwards in UTF-8.
  std::string run_on(const std::string& text, const char* rule, int from = 0, int to = -1, Globals globals = {}) {
    lay(text, globals);
    if (to < 0) to = static_cast<int>(windows_1252(text).size());
    testing::internal::CaptureStderr();
    rc_ = run(rule, ptr_cell(0, mark_after("inp", from)), ptr_cell(1, mark_after("inp", to)));
    testing::internal::GetCapturedStderr();
    return input();
  }
  // The input in UTF-8, without the blank the input ends in.
  std::string input() const {
    std::string out = utf8_of_latin1(letters());
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }
  void lay(const std::string& text, Globals globals = {}) {
    TearDown();
    SetUp();
    insert_text(ptr("chart_start"), ptr("input_end"), windows_1252(text).c_str());
    for (const auto& [name, v] : globals) set_global(name, v);
  }
  int16_t constant(const char* name) const { return global(name); }
  int32_t rc_ = 0;
};

// The driver's readings where the words' joints and the rules' own
// choices show: ten alone in the nominative, the partitive of a ten,
// hundred or thousand after its multiplier (kept nominative in an
// ordinal), the teens, the lone digit's ordinal stems only in the last
// group, the lone one before a scale word, the empty groups, the final n
// of seven to nine in the nominative alone.
TEST_F(FinnishNumbers, ReadingsOfTheDriver) {
  const struct {
    const char* digits;
    const char* case_name;
    bool ordinal;
    std::string reading;
  } rows[] = {
      {"10", "nominative_case", false, "kymmenen"},
      {"20", "nominative_case", false, std::string("kaksi") + J + "kymmentä0"},
      {"20", "nominative_case", true, std::string("kahdes") + J + "kymmenes0"},
      {"25", "inessive_case", false, std::string("kahdessa") + J + "kymmenessäviidessä"},
      {"15", "nominative_case", true, std::string("viides") + J + "toista"},
      {"11", "genitive_case", false, std::string("yhden") + J + "toista"},
      {"21", "nominative_case", true, std::string("kahdes") + J + "kymmenesensimmäinen"},
      {"22", "illative_case", true, std::string("kahdenteen") + J + "kymmenenteentoiseen"},
      {"100", "nominative_case", false, "sata00"},
      {"200", "essive_case", false, std::string("kahtena") + J + "satana00"},
      {"1000", "nominative_case", false, std::string("tuhat") + " 000"},
      {"3000", "partitive_case", false, std::string("kolmea") + J + "tuhatta" + " 000"},
      {"1001", "nominative_case", true, std::string("tuhannes") + " 0ensimmäinen"},
      {"1000000", "nominative_case", false, std::string("miljoona") + " 000000"},
      {"2001000", "nominative_case", false, std::string("kaksi") + J + "miljoonaa" + " tuhat" + " 000"},
      {"1001000", "nominative_case", true, std::string("miljoonas") + " tuhannes" + " 000"},
      {"21000", "nominative_case", true, std::string("kahdes") + J + "kymmenesyhdes" + J + "tuhannes" + " 000"},
      {"7", "nominative_case", false, "seitsemän"},
      {"7", "partitive_case", false, "seitsemää"},
      {"7", "genitive_case", false, "seitsemän"},
      {"2", "partitive_case", false, "kahta"},
      {"1", "nominative_case", true, "ensimmäinen"},
      {"3", "partitive_case", true, "kolmatta"},
  };
  for (const auto& row : rows) {
    read(row.digits, row.case_name, row.ordinal);
    const std::string said = input();
    EXPECT_EQ(said, row.reading) << row.digits << " " << row.case_name << (row.ordinal ? " ordinal" : "");
  }
}

// A number of thirteen digits or more is spelled digit by digit, its last
// digit a number word that carries the number's case; none of its digits
// is read with a scale word.
TEST_F(FinnishNumbers, LongNumbersAreSpelled) {
  read("1234567890123", "inessive_case");
  const std::string said = input();
  EXPECT_EQ(said.find("miljard"), std::string::npos) << said;
  EXPECT_EQ(said.find("biljoon"), std::string::npos) << said;
  EXPECT_NE(said.find("kolmessa"), std::string::npos) << said;
  EXPECT_EQ(said.rfind("kolmessa"), said.size() - 8) << said;
  const std::string twelve = read("123456789012");
  EXPECT_NE(twelve.find("miljardia"), std::string::npos) << twelve;
}

// A doubled consonant before the stem's last vowel loses one of its two
// when the suffix begins with two consonants or is one consonant, nt
// becomes nn, and a suffix that begins with a vowel changes nothing; the
// case separator before the suffix is passed over.
TEST_F(FinnishNumbers, ConsonantGradation) {
  const struct {
    const char* text;
    int suffix;  // characters before the suffix
    const char* after;
  } rows[] = {
      {"prosenttin", 9, "prosentin"},   {"prosenttissa", 9, "prosentissa"}, {"prosenttia", 9, "prosenttia"},
      {"rantan", 5, "rannan"},          {"kauppan", 6, "kaupan"},           {"autossa", 4, "autossa"},
      {"prosentti:n", 9, "prosenti:n"}, {"pankkin", 6, "pankin"},
  };
  for (const auto& row : rows) EXPECT_EQ(run_on(row.text, "apply_cons_gradation", row.suffix), row.after) << row.text;
}

// The suffix vowel: back after a word with a back vowel, front after any
// other; a class the caller gives is taken without looking at the word.
TEST_F(FinnishNumbers, HarmonicSuffixVowel) {
  const struct {
    const char* word;
    const char* harmony;  // the class's constant, or null to decide from the word
    const char* after;
  } rows[] = {
      {"talo", nullptr, "taloa"},        {"kylä", nullptr, "kylää"},  {"viide", nullptr, "viideä"},
      {"kuude", nullptr, "kuudea"},      {"talo", "harmony_class_1", "taloä"},
      {"kylä", "harmony_class_2", "kyläa"},
  };
  for (const auto& row : rows) {
    lay(row.word);
    const int n = static_cast<int>(windows_1252(row.word).size());
    run("add_harmonic_suffix_vow", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", n)),
        short_cell(2, row.harmony ? constant(row.harmony) : int16_t{0}));
    EXPECT_EQ(input(), row.after) << row.word;
  }
}

// The case suffixes on a stem: none in the nominative singular, the
// plural's t; the partitive's t after a consonant, a long vowel or a
// diphthong that closes the syllable as one does (tieä and suoa were
// said), the vowel alone after another vowel; the illative's
// copied vowel, with h after a long vowel; the essive and translative.
TEST_F(FinnishNumbers, CaseSuffixes) {
  const struct {
    const char* stem;
    const char* case_name;
    const char* number;
    const char* after;
  } rows[] = {
      {"kolme", "nominative_case", "singular_number", "kolme"},
      {"kolme", "nominative_case", "plural_number", "kolmet"},
      {"viit", "partitive_case", "singular_number", "viittä"},
      {"kolme", "partitive_case", "singular_number", "kolmea"},
      {"tie", "partitive_case", "singular_number", "tietä"},
      {"suo", "partitive_case", "singular_number", "suota"},
      {"yö", "partitive_case", "singular_number", "yötä"},
      {"korkea", "partitive_case", "singular_number", "korkeaa"},
      {"viite", "illative_case", "singular_number", "viiteen"},
      {"maa", "illative_case", "singular_number", "maahan"},
      // After a final consonant: iin (a reader's word such as pub).
      {"pub", "illative_case", "singular_number", "pubiin"},
      {"sata", "essive_case", "singular_number", "satana"},
      {"yhde", "translative_case", "singular_number", "yhdeksi"},
      {"kahde", "ablative_case", "singular_number", "kahdelta"},
      {"viide", "elative_case", "singular_number", "viidestä"},
      // The plurals' endings without the plural's mark, which the caller
      // puts before them (talo|i|hin, talo|j|en).
      {"taloi", "illative_case", "plural_number", "taloihin"},
      {"taloj", "genitive_case", "plural_number", "talojen"},
  };
  for (const auto& row : rows) {
    lay(row.stem);
    const int n = static_cast<int>(windows_1252(row.stem).size());
    run("add_case", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", n)), ptr_cell(2, 0),
        short_cell(3, constant(row.case_name)), short_cell(4, constant(row.number)));
    EXPECT_EQ(input(), row.after) << row.stem << " " << row.case_name;
  }
}

// The grades by case: none in the nominative and the partitive, strong in
// the illative and the essive, weak in the others; an ordinal's ending
// always weak.
TEST_F(FinnishNumbers, StemGrades) {
  const int16_t weak = constant("weak_grade"), strong = constant("strong_grade");
  const struct {
    const char* case_name;
    bool ordinal;
    int16_t root, ending;
  } rows[] = {
      {"nominative_case", false, 0, 0},        {"partitive_case", false, 0, 0},
      {"illative_case", false, strong, strong}, {"essive_case", false, strong, strong},
      {"genitive_case", false, weak, weak},     {"translative_case", false, weak, weak},
      {"nominative_case", true, 0, weak},       {"illative_case", true, strong, weak},
  };
  for (const auto& row : rows) {
    set_global("number_type", row.ordinal ? constant("ordinal_number_type") : int16_t{0});
    run("set_num_root_grade", short_cell(0, constant(row.case_name)), short_cell(1, -1), short_cell(2, -1));
    EXPECT_EQ(cell_value(1), row.root) << row.case_name;
    EXPECT_EQ(cell_value(2), row.ending) << row.case_name;
  }
}

// Four digits are a year only with year reading on, for no ordinal and
// no decimals: 1000 to 2499 by their digits.
TEST_F(FinnishNumbers, YearsToldFromNumbers) {
  const struct {
    const char* text;
    Globals globals;
    bool year;
  } rows[] = {
      {"1995", {}, true},
      {"2024", {}, true},
      {"2499", {}, true},
      {"2500", {}, false},
      {"3000", {}, false},
      {"1995,5", {}, false},
      {"1995", {{"year_mode", 0}}, false},
  };
  for (const auto& row : rows) {
    lay(row.text);
    run("count_digits", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 4)));
    for (const auto& [name, v] : row.globals) set_global(name, v);
    EXPECT_EQ(run("is_year", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 4))) == 0, row.year)
        << row.text;
  }
  // Any other four digits after a word that names a time: a year word or
  // a month in the partitive, a whole word before the number.
  for (const auto& [text, year] : {std::pair{"vuonna 3000", true}, std::pair{"tammikuuta 2600", true},
                                   std::pair{"talossa 3000", false}}) {
    lay(text);
    const int n = static_cast<int>(std::string(text).find(' '));
    insert_word(mark_after("inp", 0), mark_after("inp", n));
    run("count_digits", ptr_cell(0, mark_after("inp", n + 1)), ptr_cell(1, mark_after("inp", n + 5)));
    EXPECT_EQ(run("is_year", ptr_cell(0, mark_after("inp", n + 1)), ptr_cell(1, mark_after("inp", n + 5))) == 0, year)
        << text;
  }
  lay("1995");
  run("count_digits", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 4)));
  set_global("number_type", constant("ordinal_number_type"));
  EXPECT_NE(run("is_year", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 4))), 0);
}

// A hyphen after a number before a word (or a second number and a word)
// makes it a nominative part of a compound; a number after a hyphen takes
// the case kept from the number before, the hyphen read as a word, or the
// illative the first number of a range prepared.
TEST_F(FinnishNumbers, CaseFromAHyphen) {
  const int16_t inessive = constant("inessive_case"), illative = constant("illative_case");
  lay("5-vuotias", {{"number_case", inessive}});
  EXPECT_EQ(run("get_case_of_hyphenated_num", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1))), 0);
  EXPECT_EQ(global("number_case"), constant("nominative_case"));
  lay("3-4-vuotias", {{"number_case", inessive}});
  EXPECT_EQ(run("get_case_of_hyphenated_num", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 1))), 0);
  EXPECT_EQ(global("number_case"), constant("nominative_case"));
  lay("5-10", {{"previous_number_case", inessive}});
  EXPECT_EQ(run("get_case_of_hyphenated_num", ptr_cell(0, mark_after("inp", 2)), ptr_cell(1, mark_after("inp", 4))), 0);
  EXPECT_EQ(global("number_case"), inessive);
  EXPECT_EQ(input(), "5 viiva 10");
  lay("5-10", {{"previous_number_case", inessive}, {"second_number_case", illative}});
  EXPECT_EQ(run("get_case_of_hyphenated_num", ptr_cell(0, mark_after("inp", 2)), ptr_cell(1, mark_after("inp", 4))), 0);
  EXPECT_EQ(global("number_case"), illative);
  EXPECT_EQ(input(), "5-10");
  lay("5 10");
  EXPECT_NE(run("get_case_of_hyphenated_num", ptr_cell(0, mark_after("inp", 2)), ptr_cell(1, mark_after("inp", 4))), 0);
  // After kello, a whole word before the number, a range: from, then to.
  for (const char* lead : {"kello 8-16", "ykello 8-16"}) {
    lay(lead);
    const int n = static_cast<int>(std::string(lead).find(' '));
    insert_word(mark_after("inp", 0), mark_after("inp", n));
    const int32_t rc =
        run("get_case_of_hyphenated_num", ptr_cell(0, mark_after("inp", n + 1)), ptr_cell(1, mark_after("inp", n + 2)));
    if (n == 5) {
      EXPECT_EQ(rc, 0);
      EXPECT_EQ(global("number_case"), constant("elative_case"));
      EXPECT_EQ(global("second_number_case"), illative);
    } else {
      EXPECT_NE(rc, 0) << lead;
    }
  }
  // An ordinal whose point a hyphen follows opens a range too (1.-3.:
  // ensimmäisestä kolmanteen); a cardinal, or an ordinal with no hyphen
  // after its point, is left to the other sources.
  const int16_t ordinal = constant("ordinal_number_type");
  for (const auto& [text, type, range] : {std::tuple{"1.-3.", ordinal, true}, std::tuple{"1. talo", ordinal, false},
                                          std::tuple{"1.-3.", int16_t{0}, false}}) {
    lay(text, {{"number_type", type}, {"number_case", inessive}});
    EXPECT_EQ(run("get_case_of_hyphenated_ordinal", ptr_cell(0, mark_after("inp", 1))) == 0, range) << text;
    EXPECT_EQ(global("number_case"), range ? constant("elative_case") : inessive) << text;
    if (range) {
      EXPECT_EQ(global("second_number_case"), illative);
    }
  }
}

// A number before a partitive word is read in the nominative; a lone one,
// also with a decimal part of zeros alone (1,00 euroa), marks its end for
// the word after it, and any other number leaves the mark as it was.
TEST_F(FinnishNumbers, PartitiveAfterANumberIsReadInTheNominative) {
  const int16_t partitive = constant("partitive_case"), nominative = constant("nominative_case");
  const struct {
    const char* text;
    int end;  // the number's characters
    int16_t incoming;
    bool marked;
  } rows[] = {
      {"1 taloa", 1, partitive, true},
      {"1,00 euroa", 1, partitive, true},
      {"1,50 euroa", 1, partitive, false},
      {"2 taloa", 1, partitive, false},
      {"10 taloa", 2, partitive, false},
      {"1 talossa", 1, constant("inessive_case"), false},
  };
  for (const auto& row : rows) {
    lay(row.text);
    EXPECT_EQ(run("adjust_case_before_partitive", ptr_cell(0, mark_after("inp", 0)),
                  ptr_cell(1, mark_after("inp", row.end)), short_cell(2, 0), short_cell(3, row.incoming)),
              0)
        << row.text;
    EXPECT_EQ(cell_value(2), row.incoming) << row.text;
    EXPECT_EQ(cell_value(3), row.incoming == partitive ? nominative : row.incoming) << row.text;
    EXPECT_EQ(ptr("partitive_adjust_end") == mark_after("inp", row.end), row.marked) << row.text;
  }
}

// Where the numbers that begin at a token end: past decimals, a joined
// number and a written fraction after a blank; not past a third joined
// number or a fraction after the joined one, nor for a number that
// follows a hyphen itself, nor past a denominator of zeros.
TEST_F(FinnishNumbers, SequenceEnds) {
  const struct {
    const char* text;
    int from, number_end, sequence_end;
  } rows[] = {
      {"3,25", 0, 1, 4}, {"5-10", 0, 1, 4},   {"1-2-3", 0, 1, 1}, {"1-2/3", 0, 1, 1},
      {"4-5-6", 2, 3, 3}, {"3 1/2", 0, 1, 5}, {"3 1/00", 0, 1, 1}, {"3 kg", 0, 1, 1},
  };
  for (const auto& row : rows) {
    lay(row.text);
    run("find_end_of_num_sequence", ptr_cell(0, mark_after("inp", row.from)),
        ptr_cell(1, mark_after("inp", row.number_end)));
    int at = -1;
    for (int k = 0; k <= static_cast<int>(std::string(row.text).size()); ++k)
      if (mark_after("inp", k) == ptr("number_sequence_end")) at = k;
    EXPECT_EQ(at, row.sequence_end) << row.text;
  }
}

// The number token's continuations: two decimals read as one number
// unless they open with a zero, one or three digit by digit; a joined second
// number in the case of the first, the hyphen read as a word, after
// decimals of either reading.
TEST_F(FinnishNumbers, DecimalsAndJoinedNumbers) {
  const struct {
    const char* text;
    std::string words;
  } rows[] = {
      {"3,25", "kolme pilkku kaksikymmentäviisi"},
      {"3,5", "kolme pilkku viisi"},
      {"3,00", "kolme pilkku nolla nolla"},
      {"3,05", "kolme pilkku nolla viisi"},  // its zero kept: not read as 3,5
      {"3,1255", "kolme pilkku yksi kaksi viisi viisi"},
      {"5-10", "viisi viiva kymmenen"},
      // Decimals read one by one before a joined number: the hyphen is
      // still the range's, not a minus sign before a number of its own.
      {"2,5-3", "kaksi pilkku viisi viiva kolme"},
      {"3,00-4", "kolme pilkku nolla nolla viiva neljä"},
      {"3,1234-5", "kolme pilkku yksi kaksi kolme neljä viiva viisi"},
      // Nor do such decimals take a hyphen before letters for a joined
      // number: its reader read the letters as digits (yksi pilkku viisi
      // viiva koo sataa e kymmentä r...), and failed on a hyphen that
      // ended the token.
      {"1,5-kertainen", "yksi pilkku viisi -kertainen"},
      {"3,1234-k", "kolme pilkku yksi kaksi kolme neljä -k"},
      {"1,5-", "yksi pilkku viisi -"},
  };
  // Letter for letter: the blank between digits read one by one is the
  // character names' (insert_space).
  for (const auto& row : rows) {
    EXPECT_EQ(program_test::reading_letters(run_on(row.text, "convert_fin_digits")),
              program_test::reading_letters(row.words))
        << row.text << ": " << input();
    // The token's start comes back as it went in: the words of the whole
    // token, the joined number's too, are the caller's to make into words.
    EXPECT_EQ(chars_before(0), 0) << row.text;
  }
}

// The readings against CLDR 41's Finnish rules, blanks and soft hyphens
// aside (bench/fifi_numbers measures 10,000 cardinals, 2,000 numbers in a
// case, 500 ordinals and 1,000 ordinals in a case): no figure may fall
// below what the rules reach.
TEST_F(FinnishNumbers, ReadingsAgreeWithCldr) {
  const program_test::Rbnf* cldr = fifi_numbers::cldr_finnish();
  if (cldr == nullptr) GTEST_SKIP() << fifi_numbers::kCldrRules << " is not installed";
  TearDown();
  fifi_numbers::Reader reader;
  reader.open();
  const fifi_numbers::Figures f = fifi_numbers::measure(reader, *cldr, 600, 400, 120, 20261231, 12, 200);
  reader.close();
  SetUp();
  std::printf("CLDR 41 Finnish numbers: cardinals %d of %d, in a case %d of %d (plural %d of %d), ordinals %d of %d, "
              "in a case %d of %d\n",
              f.cardinals.agree, f.cardinals.count, f.singular_cases.agree, f.singular_cases.count,
              f.plural_cases.agree, f.plural_cases.count, f.ordinals.agree, f.ordinals.count, f.ordinal_cases.agree,
              f.ordinal_cases.count);
  std::string wrong;
  for (const fifi_numbers::Tally* t : {&f.cardinals, &f.singular_cases, &f.ordinals, &f.ordinal_cases})
    for (const std::string& w : t->wrong) wrong += w + "\n";
  // The cardinals part from CLDR's only where a leading one before a
  // million's or a thousand million's word says nothing (miljoona, CLDR
  // yksi miljoona), the ordinals where a group before a scale word ends in
  // one or two (kahdeskymmenesyhdestuhannes, CLDR ...ensimmäinentuhannes);
  // the cases' plurals are out of the rules' reach (README, numbers).
  EXPECT_GE(f.cardinals.agree, 591) << wrong;
  EXPECT_EQ(f.singular_cases.agree, f.singular_cases.count) << wrong;
  EXPECT_GE(f.ordinals.agree, 99) << wrong;
  EXPECT_EQ(f.ordinal_cases.agree, f.ordinal_cases.count) << wrong;
}

// Through the text stage, as the user hears them: a written case ending,
// the ordinal's mark, the case from the next word, a range after kello,
// years told from numbers, a long number spelled, minutes of 60 to 99
// that make no clock time, a date's two-digit year digit by digit. Each
// row waits for the rules of the other stages it passes through.
TEST_F(FinnishNumbers, WrittenNumbersThroughTheTextStage) {
  const struct {
    const char* text;
    const char* words;
    std::initializer_list<const char*> needs;
  } rows[] = {
      {"Talossa 5:ssä kerroksessa.", "talossa viidessä kerroksessa", {"has_num_case_ending"}},
      {"10:llä eurolla.", "kymmenellä eurolla", {"has_num_case_ending"}},
      {"3:n talon.", "kolmen talon", {"has_num_case_ending"}},
      // An ordinal's own ending goes with its colon.
      {"Hän oli 3:s ja 1:nen.", "hän oli kolmas ja ensimmäinen", {"has_num_case_ending"}},
      {"100:s kerta.", "sadas kerta", {"has_num_case_ending"}},
      {"2. päivä tuli.", "toinen päivä tuli", {"end_of_word", "end_of_sentence", "get_case"}},
      {"Hän on 16.", "hän on kuusitoista", {"end_of_sentence"}},  // the text's last full stop
      // An ordinal takes one mark: the periods of an ellipsis (the
      // ellipsis character reaches the program as three) are none, at the
      // text's end or in mid-sentence (kolmas, kolmatta).
      {"kpl 3...", "kappaletta kolme", {"end_of_sentence", "tok_dict"}},
      {"3... ja", "kolme ja", {"end_of_sentence"}},
      {"3... 2... 1...", "kolme kaksi yksi", {"end_of_sentence"}},
      {"3.. ja", "kolme ja", {"end_of_sentence"}},
      {"5 talossa.", "viidessä talossa", {"get_case"}},
      // The inch after a number, in the number's count or with a written
      // ending on its stem (it was unsaid); a quotation's closing quote is
      // none.
      {"N\xe4ytt\xf6 15,6\" ja 1\" putki.", "näyttö viisitoista pilkku kuusi tuumaa ja yksi tuuma putki", {"get_case"}},
      {"Koko 15,6\":n n\xe4ytt\xf6.", "koko viidentoista pilkku kuuden tuuman näyttö",
       {"get_case", "has_num_case_ending"}},
      {"H\xe4n sanoi \"tulen 5\" ja l\xe4hti.", "hän sanoi tulen viisi ja lähti", {"get_case"}},
      // After an angle's degrees the marks are its minutes and seconds,
      // blanks between or none (the minutes were unsaid, the seconds the
      // inch); after another word they stay the inch's. A compass letter
      // after them is the side's word (its letter was said); a capital that
      // opens a word stays the word's.
      {"Kohta 60\xb0 10' 15\" ja 1\xb0" "1'1\"N, pituus 5' 10\".",
       "kohta kuusikymmentä astetta kymmenen minuuttia viisitoista sekuntia ja yksi aste yksi minuutti yksi sekunti "
       "pohjoista pituus viisi jalkaa kymmenen tuumaa",
       {"get_case"}},
      // A height's feet before its inches, a blank apart or against them
      // (the feet's mark went unsaid).
      {"Pituus 6'2\" ja 1' 3\".", "pituus kuusi jalkaa kaksi tuumaa ja yksi jalka kolme tuumaa", {"get_case"}},
      // A race's gap after its plus is its minutes and seconds, the seconds
      // a blank apart or against the mark (inches were said).
      {"Virtanen +1' 12\" ja Nieminen +2'15\".",
       "virtanen plus yksi minuutti kaksitoista sekuntia ja nieminen plus kaksi minuuttia viisitoista sekuntia",
       {"get_case"}},
      {"Paikka 24\xb0 56' E, 62\xb0 5' S ja 30\xb0 15' Niinist\xf6.",
       "paikka kaksikymmentäneljä astetta viisikymmentäkuusi minuuttia itäistä kuusikymmentäkaksi astetta viisi "
       "minuuttia eteläistä ja kolmekymmentä astetta viisitoista minuuttia niinistö",
       {"get_case"}},
      // ... and after a fraction, which the fraction's reader took first.
      {"Putki 3/4\" ja 1/2\" hana, anna 3/4 kakusta.",
       "putki kolme neljäsosaa tuumaa ja yksi kahdesosa tuumaa hana anna kolme neljäsosaa kakusta", {"get_case"}},
      // A whole number's fraction counts the inches as well.
      {"Putki 1\xbd\" uusi.", "putki yksi ja yksi kahdesosa tuumaa uusi", {"get_case"}},
      {"15 min myöhässä.", "viisitoista minuuttia myöhässä", {"get_case", "fin_abbr"}},
      {"3 vk:n loma.", "kolmen viikon loma", {"has_num_case_ending", "fin_abbr"}},  // the stem grades
      {"15 h:n matka ja 2 h:ssa.", "viidentoista tunnin matka ja kahdessa tunnissa",
       {"has_num_case_ending", "fin_abbr"}},
      // After kello a unit with its written ending counts the number, which
      // is no time of day then (kuusikymmentä minuutin was read).
      {"Kello 60 min:n ajastin, klo 16 toimistoon.",
       "kello kuudenkymmenen minuutin ajastin kello kuusitoista toimistoon",
       {"get_case", "has_num_case_ending", "fin_abbr"}},
      // A rate's unit: the number's case on its first word, a written
      // ending there too, in the harmony of metri ("viiden kilometriä
      // tunnissan" was read for 5 km/h:n).
      {"50 km/h.", "viisi kymmentä kilometriä tunnissa", {"get_case", "tok_dict"}},
      {"5 km/h:n nopeus.", "viiden kilometrin tunnissa nopeus", {"get_case", "tok_dict", "has_case_ending"}},
      // A law's subsection after its number, graded before an ending (mom
      // was read as a word).
      {"Ks. 5 \xa7, 2 mom. ja 1 mom:n.", "katso viisi pykälää kaksi momenttia ja yhden momentin",
       {"get_case", "fin_abbr", "has_case_ending"}},
      // Before its number the sign names the section, the doubled one the
      // sections (pykälää neljä was read).
      {"Ks. \xa7 4 ja \xa7\xa7 5 ja 6, 3 \xa7:n.", "katso pykälä neljä ja pykälät viisi ja kuusi kolmen pykälän",
       {"get_case", "fin_abbr", "has_case_ending"}},
      // Wind in metres a second (its slash was read by name: metriä
      // kauttaviiva äs).
      {"Tuuli 8 m/s.", "tuuli kahdeksan metriä sekunnissa", {"get_case", "tok_dict"}},
      // A flow by the minute: the slash was named, and the rate's min read
      // as a genitive's ending put the number in the genitive (viiden).
      {"Virtaus 5 l/min, 2 kg/min.", "virtaus viisi litraa minuutissa kaksi kilogrammaa minuutissa",
       {"get_case", "tok_dict"}},
      {"Tuuli 1 m/s tai 5 m/s:n.", "tuuli yksi metri sekunnissa tai viiden metrin sekunnissa",
       {"get_case", "tok_dict", "has_case_ending"}},
      {"Ajoin 50 km/h:ssa.", "ajoin viidessä kymmenessä kilometrissä tunnissa",
       {"get_case", "tok_dict", "has_case_ending"}},
      // A weight a metre, its ending in gramma's harmony (kilogrammaa
      // kauttaviiva ämän was read).
      {"Paino 5 kg/m ja 5 kg/m:n, 20 kg/m:llä.",
       "paino viisi kilogrammaa metriltä ja viiden kilogramman metriltä kahdella kymmenellä kilogrammalla metriltä",
       {"get_case", "tok_dict", "has_case_ending"}},
      // A dose by the kilogram (the slash was named).
      {"Annos 10 mg/kg.", "annos kymmenen milligrammaa kilolta", {"get_case"}},
      // A consumption or a price by a hundred of a unit (the slash was named).
      {"Kulutus 6 l/100 km, 2 \x80/100 g.", "kulutus kuusi litraa sadalla kilometrillä kaksi euroa sadalta grammalta",
       {"get_case"}},
      // A price by the square or cubic metre, the kilowatt-hour or the night
      // (the slash was named).
      {"Hinta 3 470 \x80/m\xb2 ja 5,32 \x80/m\xb3.",
       "hinta kolmetuhatta neljäsataaseitsemänkymmentä euroa neliömetriltä ja viisi euroa kolmekymmentäkaksi senttiä "
       "kuutiometriltä",
       {"get_case", "slash"}},
      {"Hinta 12,5 snt/kWh ja 89 \x80/y\xf6.",
       "hinta kaksitoista pilkku viisi senttiä kilowattitunnilta ja kahdeksankymmentäyhdeksän euroa yöltä",
       {"get_case", "slash"}},
      {"Hinta 85,20 \x80/MWh.", "hinta kahdeksankymmentäviisi euroa kaksikymmentä senttiä megawattitunnilta",
       {"get_case", "slash"}},
      // A yield by the hectare and an acceleration (the slash was named, ha
      // read as a word).
      {"Sato 4 800 kg/ha, g on 9,81 m/s\xb2.",
       "sato neljätuhatta kahdeksansataa kilogrammaa hehtaarilta gee on yhdeksän pilkku kahdeksankymmentäyksi metriä "
       "sekunnissa toiseen",
       {"get_case", "slash"}},
      // A census's density by the square kilometre (as. was read as a word,
      // its period ending the sentence) and a density by the cubic
      // centimetre (the slash was named).
      {"Tiheys 18,3 as./km\xb2 ja 1,2 g/cm\xb3.",
       "tiheys kahdeksantoista pilkku kolme asukasta neliökilometrillä ja yksi pilkku kaksi grammaa "
       "kuutiosenttimetrissä",
       {"get_case", "slash", "fin_abbr"}},
      {"Hän as Oulussa.", "hän as oulussa", {"fin_abbr"}},
      // A mass by the cubic metre is a density, in the inessive, where the
      // price's ablative kuutiometriltä was said (the price's row above).
      {"Ter\xe4s 7 850 kg/m\xb3, p\xf6ly 0,5 mg/m3.",
       "teräs seitsemäntuhatta kahdeksansataaviisikymmentä kilogrammaa kuutiometrissä pöly nolla pilkku viisi "
       "milligrammaa kuutiometrissä",
       {"slash"}},
      // A price by the litre is the ablative's, where a laboratory's value's
      // inessive was said; the value keeps it.
      {"Bensiini 1,89 \x80/l, maito 1 \x80/l, natrium 140 mmol/l.",
       "bensiini yksi euro kahdeksankymmentäyhdeksän senttiä litralta maito yksi euro litralta natrium "
       "sataneljäkymmentä millimoolia litrassa",
       {"slash"}},
      // ... and so by the bag (pussissa was said); a count keeps it.
      {"Siemenet 5 \x80/pss, 5 kpl/pss.", "siemenet viisi euroa pussilta viisi kappaletta pussissa", {"slash"}},
      // A count's price after the slash, the count for that amount (the
      // slash was named); a price with its cents keeps the slash.
      {"Ruukut 3 kpl/25 \x80, 10 krt/95 \x80, 6 kpl/5,50 \x80.",
       "ruukut kolme kappaletta kahdellakymmenelläviidellä eurolla kymmenen kertaa yhdeksälläkymmenelläviidellä "
       "eurolla kuusi kappaletta kauttaviiva viisi euroa viisikymmentä senttiä", {"slash"}},
      // ... and a price's span or count after the slash, for so many in the
      // ablative (the slash was named); written against its digits, or a
      // distance's, it keeps the slash.
      {"Hinta 0,50 \x80/15 min, 95 \x80 / 8 krt, 10 \x80/3 kk.",
       "hinta viisikymmentä senttiä viideltätoista minuutilta yhdeksänkymmentäviisi euroa kahdeksalta kerralta "
       "kymmenen euroa kolmelta kuukaudelta", {"slash"}},
      {"Hinta 5 \x80/15min.", "hinta viisi euroa kauttaviiva viisitoista minuuttia", {"slash"}},
      // ... and so at the end of a long sentence, read whole.
      {"Hinta 0,50 \x80/15 min, 95 \x80 / 8 krt, 10 \x80/3 kk, 5 \x80/15min.",
       "hinta viisikymmentä senttiä viideltätoista minuutilta yhdeksänkymmentäviisi euroa kahdeksalta kerralta "
       "kymmenen euroa kolmelta kuukaudelta viisi euroa kauttaviiva viisitoista minuuttia", {"slash"}},
      // ... and by what a course or a let counts (the slash was named).
      {"Kurssi 120 \x80/koira, vuokra 900 \x80/asunto.", "kurssi satakaksikymmentä euroa koiralta vuokra "
       "yhdeksänsataa euroa asunnolta", {"slash"}},
      // ... and a count by the box or the packet, in it, beside the price
      // from it (the count's was said paketilta).
      {"Kasetit 3 kpl/pkt, 10 kpl/rasia, 2 \x80/pkt ja 3 \x80/rasia.",
       "kasetit kolme kappaletta paketissa kymmenen kappaletta rasiassa kaksi euroa paketilta ja kolme euroa rasialta",
       {"slash"}},
      // ... and the persons a lane, a court or a team counts, where they are
      // (the slash was named), or a hall's price by them.
      {"Rata 25 \x80/rata, 4 hl\xf6/rata, 6 pelaajaa/joukkue, 40 \x80/kentt\xe4.",
       "rata kaksikymmentäviisi euroa radalta neljä henkilöä radalla kuusi pelaajaa joukkueessa neljäkymmentä euroa "
       "kentältä", {"slash"}},
      // ... and by each patient, wash or programme, kohden after the
      // partitive (the slash was named).
      {"Vierailu 2 vierailijaa/potilas, 9,5 l/pesu ja 0,89 kWh/ohjelma.",
       "vierailu kaksi vierailijaa potilasta kohden yhdeksän pilkku viisi litraa pesua kohden ja nolla pilkku "
       "kahdeksankymmentäyhdeksän kilowattituntia ohjelmaa kohden", {"slash"}},
      // ... and a dividend by the share (the slash was named); between words
      // it stays.
      {"Osinko 0,52 \x80/osake, osake/osinko.", "osinko viisikymmentäkaksi senttiä osakkeelta osake kauttaviiva osinko",
       {"slash"}},
      // The case written after such a rate goes with it (the colon and the n
      // were named after kilometrillä).
      {"Auto 6,5 l/100 km:n kulutuksella.", "auto kuusi pilkku viisi litraa sadalla kilometrillä kulutuksella",
       {"get_case"}},
      // An area or a volume is one measure word (m\xb2 was read äm
      // yläindeksi kaksi).
      {"Kaksio 54 m\xb2, 1 m\xb2 ja 3 m\xb3.",
       "kaksio viisikymmentäneljä neliömetriä yksi neliömetri ja kolme kuutiometriä", {"get_case", "tok_dict"}},
      // ... and so written with a plain digit, as ads write them (äm kaksi
      // was said).
      {"Asunto 20 m2, 65 m2:n parveke, 3 m3 ja 12 km2.",
       "asunto kaksikymmentä neliömetriä kuudenkymmenenviiden neliömetrin parveke kolme kuutiometriä ja "
       "kaksitoista neliökilometriä",
       {"get_case", "tok_dict"}},
      // A superscript after a number's digits is its power (kaksi yläindeksi
      // kolme was read), and so after a letter.
      {"Luku 2\xb3 ja 3\xb2, x\xb2.", "luku kaksi kolmanteen ja kolme toiseen äks toiseen",
       {"get_case"}},
      // A square or a cube after a number or a letter is the power (was
      // kymmenen yläindeksi kaksi), and a power's words leave the base in
      // the nominative (the word potenssiin, which admission writes for
      // the other superscript digits, made it kymmeneen).
      {"Luku 10\xb2, x\xb3 ja 10 potenssiin 6.", "luku kymmenen toiseen äks kolmanteen ja kymmenen potenssiin kuusi",
       {"get_case", "tok_dict"}},
      // The slashed o before a number is the diameter's sign (the letter was
      // named); in a word and alone it stays the letter.
      {"Tappi \xd8 8 mm ja putki \xf8""20 mm, kirjain \xd8 ja S\xf8ren.",
       "tappi halkaisija kahdeksan millimetriä ja putki halkaisija kaksikymmentä millimetriä kirjain norjalainen öö "
       "ja sören",
       {"char_name"}},
      // An adverb of being there or not after a count is no case of the
      // count's (neljässätoista poissa, viidellä jäljellä were said).
      {"Heitä oli 14 poissa, 5 jäljellä, 3 mukana ja 6 läsnä.",
       "heitä oli neljätoista poissa viisi jäljellä kolme mukana ja kuusi läsnä", {"get_case", "tok_dict"}},
      // ... nor a passive's -iin or -aan after a version's number (neljään
      // and yhteen were said).
      {"Versio 2.4.1 julkaistiin, 2.5 julkaistaan.", "versio kaksi piste neljä piste yksi julkaistiin kaksi piste "
       "viisi julkaistaan", {"get_case", "tok_dict"}},
      // ... nor the n of a count of right or wrong answers (kuuden oikein was
      // said).
      {"Lotossa 6 oikein, 5+1 oikein ja 3 väärin.", "lotossa kuusi oikein viisi plus yksi oikein ja kolme väärin",
       {"get_case", "tok_dict"}},
      {"Moottori 1 598 cm\xb3 ja 5 cm\xb2.",
       "moottori tuhat viisisataayhdeksänkymmentäkahdeksan kuutiosenttimetriä ja viisi neliösenttimetriä",
       {"get_case", "tok_dict"}},
      // A cable's cross-section (its letters were spelled).
      {"Kaapeli 3 x 2,5 mm\xb2, 1,5 mm2 ja 6 mm\xb2:ss\xe4.",
       "kaapeli kolme kertaa kaksi pilkku viisi neliömillimetriä yksi pilkku viisi neliömillimetriä ja kuudessa "
       "neliömillimetrissä",
       {"get_case", "tok_dict", "has_case_ending"}},
      // A data sheet's units after a number (spelled before: vee, gee tee,
      // mah); alone their capitals stay letters, a name's initials too.
      {"Jännite 230 V, 1 W ja 4,7 Gt.",
       "jännite kaksisataakolmekymmentä volttia yksi watti ja neljä pilkku seitsemän gigatavua",
       {"get_case", "fin_abbr"}},
      // A tyre's speed letter against its load index after the rim is the
      // letter (volttia and wattia were said); after a lone R the unit still.
      {"Rengas R16 91V, R 5 V.", "rengas är kuusitoista yhdeksänkymmentäyksi vee är viisi volttia",
       {"get_case", "fin_abbr"}},
      // A size glued before its rim is reached too, its R after the size's
      // number as after a Z; a refrigerant's comma parts its R from the
      // volts after it.
      {"Rengas 205/55R16 91V.", "rengas kaksisataaviisi kauttaviiva viisikymmentäviisi är kuusitoista "
       "yhdeksänkymmentäyksi vee", {"get_case", "fin_abbr"}},
      {"Rengas 225/45ZR17 94W, kaasu R32, 230 V.", "rengas kaksisataakaksikymmentäviisi kauttaviiva "
       "neljäkymmentäviisi tset är seitsemäntoista yhdeksänkymmentäneljä kaksoisvee kaasu är kolmekymmentäkaksi "
       "kaksisataakolmekymmentä volttia", {"get_case", "fin_abbr"}},
      // A book's ISBN is dictated group by group, the hyphens unsaid (its
      // groups were read as amounts); a range of years keeps its numbers.
      {"ISBN 951-0-11369-7, vuodet 1990-1995.", "ii äs bee än yhdeksän viisi yksi nolla yksi yksi kolme "
       "kuusi yhdeksän seitsemän vuodet tuhat yhdeksänsataayhdeksänkymmentä viiva "
       "tuhat yhdeksänsataayhdeksänkymmentäviisi", {"get_case", "fin_abbr"}},
      // A motor oil's W before its summer number is the letter too; a range
      // of watts keeps its unit.
      {"Öljy 5W-30, lamput 100W-200W.", "öljy viisi kaksoisvee viiva kolmekymmentä lamput sata wattia viiva "
       "kaksisataa wattia", {"get_case", "fin_abbr"}},
      {"Rengas 225/45 ZR17 94W.",
       "rengas kaksisataakaksikymmentäviisi kauttaviiva neljäkymmentäviisi tset är seitsemäntoista "
       "yhdeksänkymmentäneljä kaksoisvee",
       {"get_case", "fin_abbr"}},
      {"Virta 20 mA.", "virta kaksikymmentä milliampeeria", {"get_case", "fin_abbr"}},
      {"Signaali 5 mV ja 1 mV, ei mV.", "signaali viisi millivolttia ja yksi millivoltti ei äm vee",
       {"get_case", "fin_abbr"}},
      {"Vaste 5 ms ja 1 ms.", "vaste viisi millisekuntia ja yksi millisekunti", {"get_case", "fin_abbr"}},
      // The m after a span's hours is its minutes (metriä was said), and a
      // span's part opening with a zero an amount (said digit by digit, the
      // h spelled); elsewhere the metres.
      {"RA 05h 35m, 1 h 1 m, juoksin 5 m.",
       "ra viisi tuntia kolmekymmentäviisi minuuttia yksi tunti yksi minuutti juoksin viisi metriä",
       {"get_case", "fin_abbr"}},
      // Zeros are such an amount before the span's next part (nolla nolla hoo
      // and metriä were said); alone they keep their digits.
      {"Aika 00h 42m, 0h 00m 12s ja 00h.",
       "aika nolla tuntia neljäkymmentäkaksi minuuttia nolla tuntia nolla minuuttia kaksitoista sekuntia ja nolla "
       "nolla hoo",
       {"get_case", "fin_abbr"}},
      // A one after its leading zero is lone, and keeps its unit singular
      // (yksi tuntia was said).
      {"Kesto 01h 05m, 01h 01m 01s.",
       "kesto yksi tunti viisi minuuttia yksi tunti yksi minuutti yksi sekunti", {"get_case", "fin_abbr"}},
      {"Aallonpituus 532 nm, ei nm.", "aallonpituus viisisataakolmekymmentäkaksi nanometriä ei än äm",
       {"get_case", "fin_abbr"}},
      {"Levy 2TB, 1 KB ja 3 MW, ei TB.", "levy kaksi teratavua yksi kilotavu ja kolme megawattia ei tee bee",
       {"get_case", "fin_abbr"}},
      {"Akku 5000 mAh, 3,2 GHz:n suoritin.",
       "akku viisituhatta milliampeerituntia kolmen pilkku kahden gigahertsin suoritin",
       {"get_case", "fin_abbr", "has_case_ending"}},
      // A car battery's ampere hours (ah was said).
      {"Akku 74 Ah, 1 Ah.", "akku seitsemänkymmentäneljä ampeerituntia yksi ampeeritunti", {"get_case", "fin_abbr"}},
      // A torque's newton metres, with their ending too (they were spelled).
      {"Kiristä 5 Nm:n momenttiin, 40 Nm riittää.",
       "kiristä viiden newtonmetrin momenttiin neljäkymmentä newtonmetriä riittää", {"get_case", "fin_abbr"}},
      {"Kaarle V. ja W. Virtanen.", "kaarle vee ja kaksoisvee virtanen", {"fin_abbr"}},
      // The highest and lowest lead into their number (Max. was read as a
      // word and ended the sentence).
      {"Max. 25 astetta, Min. 3 ja max 10.", "maksimi kaksikymmentäviisi astetta minimi kolme ja maksimi kymmenen",
       {"get_case", "fin_abbr"}},
      // The small min with its period before an amount, no number before
      // it, is the lowest too (minuuttia was read); after one, the minute.
      {"Lämpötila min. 12 °C, yöllä min. -3 °C, kesto 15 min.",
       "lämpötila minimi kaksitoista celsiusastetta yöllä minimi miinus kolme celsiusastetta kesto viisitoista "
       "minuuttia",
       {"get_case", "fin_abbr", "char_name"}},
      {"Hae viim. 15 päivässä.", "hae viimeistään viidessätoista päivässä", {"get_case", "fin_abbr"}},
      // The ending after an area's or a volume's power is the number's case
      // too (the number stayed nominative).
      {"Asunto 54 m\xb2:n kokoinen ja 3 m\xb3:n säiliö.",
       "asunto viidenkymmenenneljän neliömetrin kokoinen ja kolmen kuutiometrin säiliö",
       {"get_case", "tok_dict", "has_case_ending"}},
      // A data rate, bits a second (spelled before: mbit kauttaviiva äs),
      // bitti graded before a closing ending.
      {"Yhteys 100 Mbit/s, 1 Gbit/s ja 100 Mbit/s:n liittymä.",
       "yhteys sata megabittiä sekunnissa yksi gigabitti sekunnissa ja sadan megabitin sekunnissa liittymä",
       {"get_case", "tok_dict", "has_case_ending"}},
      // A lens's aperture (the slash was named); an f before a slash and a
      // letter keeps it.
      {"Objektiivi f/2,8 ja f/11, polku f/x.", "objektiivi äf kaksi pilkku kahdeksan ja äf yksitoista polku äf "
       "kauttaviiva äks", {"get_case", "tok_dict"}},
      // So is a film's age rating (the hyphen was named); before a word the
      // hyphen stays a compound's.
      {"Ikäraja K-16, K-7 ja K-18:lle, K-kauppa.", "ikäraja koo kuusitoista koo seitsemän ja koo kahdeksalletoista "
       "koo kauppa", {"get_case", "tok_dict"}},
      // A flat's layout as ads write it (tuntia plus koo plus äs was read);
      // a code that is no space's leaves the token as it was.
      {"Myydään 2h+k+s ja 1h+kk, ei 3h+x.",
       "myydään kaksi huonetta keittiö ja sauna ja yksi huone ja keittokomero ei kolme tuntia plus äks",
       {"get_case", "tok_dict", "fin_abbr"}},
      // With blanks round the plus signs the layout runs on past its first
      // token; hours and a plus before a number keep their reading.
      {"Asunto 2h + k + s, 3h + kk + kph ja 2h + 5 min.",
       "asunto kaksi huonetta keittiö ja sauna kolme huonetta keittokomero ja kylpyhuone ja kaksi tuntia plus viisi "
       "minuuttia",
       {"get_case", "tok_dict", "fin_abbr"}},
      {"Ala 338 000 km\xb2.", "ala kolmesataakolmekymmentäkahdeksan tuhatta neliökilometriä", {"get_case", "tok_dict"}},
      // The token read again ends where its ending did: the tokens after
      // it are still looked up (n:o was read än oo).
      {"5 km/h:n nopeus, n:o 5.", "viiden kilometrin tunnissa nopeus numero viisi",
       {"get_case", "tok_dict", "has_case_ending"}},
      // The euro sign after a number that is no amount of its own (a range,
      // no blank before the sign) counts it in the partitive; with no number
      // before it, it is its name.
      {"Liput 10-15 \x80 ovella.", "liput kymmenen viiva viisitoista euroa ovella", {"get_case", "char_name"}},
      // The second end of a range with its sign (tavuviiva plus kaksi was
      // read).
      {"Sää -3-+2 °C, yöllä -5-+1 ja -5--1.",
       "sää miinus kolme viiva plus kaksi celsiusastetta yöllä miinus viisi viiva plus yksi ja miinus viisi viiva "
       "miinus yksi",
       {"get_case"}},
      // Three periods for the hyphen: the range is read whole, where the
      // periods were an ellipsis that cut it in two.
      {"Sää -3...+2 °C, päivällä 3...5 °C.",
       "sää miinus kolme viiva plus kaksi celsiusastetta päivällä kolme viiva viisi celsiusastetta",
       {"get_case"}},
      // Three numbers so joined are a list, read as it was, its ellipses
      // the phrase's ends.
      {"Luvut 1...2...3 on.", "luvut yksi § kaksi § kolme on", {"get_case"}},
      {"Se maksaa 5\x80.", "se maksaa viisi euroa", {"get_case", "char_name"}},
      {"\x80 on raha.", "euro on raha", {"char_name"}},
      // A unit's label with no amount before the slash counts the euro in
      // the partitive (euro kuukaudessa was read).
      {"Hinta \x80/kk ja \x80/GB, merkki \x80.", "hinta euroa kuukaudessa ja euroa gigatavulta merkki euro",
       {"char_name", "slash"}},
      // After a count's word of millions the euro's name is counted (euro
      // was said).
      {"Potti 45 milj. \x80 ja 3 miljardia \x80.", "potti neljäkymmentäviisi miljoonaa euroa ja kolme miljardia euroa",
       {"get_case"}},
      // A rate's period or person after the slash, in its case (kauttaviiva
      // kuukautta was read); ja/tai keeps the slash's name.
      {"Vuokra 25 \x80/kk, 99 \x80/hl\xf6, 10 \x80/h ja 3 \x80/kpl.",
       "vuokra kaksikymmentäviisi euroa kuukaudessa yhdeksänkymmentäyhdeksän euroa henkilöltä kymmenen euroa tunnissa "
       "ja kolme euroa kappaleelta",
       {"get_case", "char_name", "slash"}},
      {"Salille 2 kertaa/vk tai 1/pv ja/tai.", "salille kaksi kertaa viikossa tai yksi päivässä ja kauttaviiva tai",
       {"slash"}},
      {"Maksu 312 \x80/v.", "maksu kolmesataakaksitoista euroa vuodessa", {"slash"}},
      // ... and a price by the gigabyte or the megabyte (the slash was named
      // and the letters spelled).
      {"Hinta 3 \x80/GB ja 5 \x80/MB.", "hinta kolme euroa gigatavulta ja viisi euroa megatavulta",
       {"get_case", "char_name", "slash"}},
      // ... and a dose by the tablet or the serving, an emission by the
      // kilometre (the slash was named).
      {"Vahvuus 500 mg/tabletti, 20 mg/annos ja 132 g/km.",
       "vahvuus viisisataa milligrammaa tabletissa kaksikymmentä milligrammaa annoksessa ja satakolmekymmentäkaksi "
       "grammaa kilometrillä",
       {"get_case", "slash", "fin_abbr"}},
      // ... its period written out too (the slash was named).
      {"Ota 3 tablettia/p\xe4iv\xe4, salille 2 kertaa/viikko ja 1 kerta/lukuvuosi.",
       "ota kolme tablettia päivässä salille kaksi kertaa viikossa ja yksi kerta lukuvuodessa", {"slash"}},
      // ... and a club's season and a school's term (the slash was named).
      {"Kausimaksu 250 \x80/kausi, kerho 2 kertaa/lukukausi.",
       "kausimaksu kaksisataaviisikymmentä euroa kaudessa kerho kaksi kertaa lukukaudessa", {"slash"}},
      // Two rates in a row: the second slash is unsaid too, where both were
      // named and kk spelled (kauttaviiva koo koo).
      {"Salille 2 kertaa/vk/hl\xf6 ja/tai/vai.",
       "salille kaksi kertaa viikossa henkilöltä ja kauttaviiva tai kauttaviiva vai", {"slash"}},
      // ... after the euro sign too, which the money reader sets apart, so
      // that the path reader took the rest; a path keeps its slashes.
      // A laboratory's values by the litre and the blood pressure's unit
      // (the slash was named, the units and the l spelled).
      {"Glukoosi 5,6 mmol/l, 1 mmol/l, 135 g/l ja 80 mmHg.",
       "glukoosi viisi pilkku kuusi millimoolia litrassa yksi millimooli litrassa satakolmekymmentäviisi grammaa "
       "litrassa ja kahdeksankymmentä elohopeamillimetriä",
       {"slash", "fin_abbr"}},
      {"Kalium 4,1 mEq/l, 1 mEq/l.",
       "kalium neljä pilkku yksi milliekvivalenttia litrassa yksi milliekvivalentti litrassa",
       {"slash", "fin_abbr"}},
      {"Hinta 25 \x80/hl\xf6/kk, polku /usr/bin.",
       "hinta kaksikymmentäviisi euroa henkilöltä kuukaudessa polku kauttaviiva usr kauttaviiva bin", {"slash"}},
      // A speed by the second (the s was the page's), the air's pressure
      // (spelled), and a case ending after the months or days on their stem
      // (kuukauttan was read).
      {"Nopeus 7,8 km/s, paine 1013 hPa, vakuus 2 kk:n vuokra ja 3 vrk:ssa.",
       "nopeus seitsemän pilkku kahdeksan kilometriä sekunnissa paine tuhat kolmetoista hehtopascalia vakuus kahden "
       "kuukauden vuokra ja kolmessa vuorokaudessa",
       {"slash", "get_case", "fin_abbr", "has_case_ending"}},
      // So does a floor's (kerrosssa was read).
      {"Asunto 3. krs:ssa, hissi 4. krs:een.", "asunto kolmannessa kerroksessa hissi neljänteen kerrokseen",
       {"get_case", "fin_abbr", "has_case_ending"}},
      // So does a count of years (vuottn was read).
      {"Väh. 2 v:n kokemus, takuu 5 v:ksi.", "vähintään kahden vuoden kokemus takuu viideksi vuodeksi",
       {"get_case", "fin_abbr", "has_case_ending"}},
      // The stem's back vowels give the ending written front theirs
      // (kuukaudellä was read), and a rate's two words take the ending on the
      // first (ruutua sekunnissan was read).
      {"Lyhennys 3 kk:ll\xe4, peli 60 fps:n nopeudella, kone 5000 rpm:ll\xe4 ja tahti 120 bpm:ss\xe4.",
       "lyhennys kolmella kuukaudella peli kuudenkymmenen ruudun sekunnissa nopeudella kone viidellätuhannella "
       "kierroksella minuutissa ja tahti sadassakahdessakymmenessä lyönnissä minuutissa",
       {"get_case", "fin_abbr", "has_case_ending"}},
      // So does a scanner's resolution after its number (spelled as a word).
      {"Skanneri 600 dpi ja 600 dpi:n tarkkuus.",
       "skanneri kuusisataa pistettä tuumalle ja kuudensadan pisteen tuumalle tarkkuus",
       {"get_case", "fin_abbr", "has_case_ending"}},
      // ... and a printer's pages a minute (spelled), with a printer's word a
      // few words before; elsewhere the parts per million keep their letters.
      {"Tulostin 20 ppm, tulostin 1 ppm ja tulostimen 20 ppm:n nopeus.",
       "tulostin kaksikymmentä sivua minuutissa tulostin yksi sivu minuutissa ja tulostimen kahdenkymmenen sivun "
       "minuutissa nopeus",
       {"get_case", "fin_abbr", "has_case_ending"}},
      {"Ilmassa on hiilidioksidia 400 ppm.", "ilmassa on hiilidioksidia neljäsataa pee pee äm", {"fin_abbr"}},
      // A written ending after a flat's bedrooms goes on their stem.
      {"Asunnossa 3 mh:ssa ja 2 mh:n välissä.", "asunnossa kolmessa makuuhuoneessa ja kahden makuuhuoneen välissä",
       {"get_case", "fin_abbr", "has_case_ending"}},
      // viimeistään gives the number before it no case (viiteen was read).
      {"Palauta lomake 5 viimeist\xe4\xe4n.", "palauta lomake viisi viimeistään", {"get_case"}},
      // A case ending written after the sign joins its name, and the number
      // takes its case ("euroa kaksoispiste än" was read for 5 €:n).
      {"Sain 5 \x80:n alennuksen.", "sain viiden euron alennuksen", {"get_case", "char_name", "has_case_ending"}},
      {"10 000 \x80:lla ostin.", "kymmenellä tuhannella eurolla ostin", {"get_case", "char_name", "has_case_ending"}},
      {"Hinta nousi 20 \x80:oon.", "hinta nousi kahteenkymmeneen euroon", {"get_case", "char_name", "has_case_ending"}},
      // The dollar and the pound, read by their names, count a number as
      // the euro does (viisi dollari was read) and take an ending written
      // after them; after one, and with no number, the name stays.
      {"Se maksaa 5 $ tai 1 $.", "se maksaa viisi dollaria tai yksi dollari", {"get_case", "char_name"}},
      {"Se maksaa 21 \xa3.", "se maksaa kaksikymmentäyksi puntaa", {"get_case", "char_name"}},
      {"Sain 5 $:n alennuksen.", "sain viiden dollarin alennuksen", {"get_case", "char_name", "has_case_ending"}},
      {"$ on raha.", "dollari on raha", {"char_name"}},
      {"kello 8-16 auki.", "kello kahdeksasta kuuteentoista auki", {"get_case"}},
      // Also where it runs over midnight, its hours written with their
      // zeros (a score's kaksikymmentäkaksi viiva nolla kuusi was read).
      {"Auki klo 22-06, klo 08-16 ja kello 18-2.",
       "auki kello kahdestakymmenestäkahdesta kuuteen kello kahdeksasta kuuteentoista ja kello "
       "kahdeksastatoista kahteen", {"get_case", "tok_dict"}},
      // A clock time after kello takes a case only from a span's word after
      // it, a line's number none (kuuteentoista toimistoon and
      // viiteensataanviiteenkymmeneen espooseen were read).
      {"Klo 16 mennessä, klo 8 alkaen, klo 16 toimistoon.",
       "kello kuuteentoista mennessä kello kahdeksasta alkaen kello kuusitoista toimistoon", {"get_case", "fin_abbr"}},
      {"Bussi 550 Espooseen ja juna 27 Helsinkiin.",
       "bussi viisisataaviisikymmentä espooseen ja juna kaksikymmentäseitsemän helsinkiin", {"get_case"}},
      // ... after a spelled train's class, and a thing's number after numero
      // (kahdellatoistatuhannella... nähtävillä was read).
      {"Juna IC 27 Helsinkiin, kaava nro 12345 nähtävillä.",
       "juna ii see kaksikymmentäseitsemän helsinkiin kaava numero kaksitoistatuhatta kolmesataaneljäkymmentäviisi "
       "nähtävillä", {"get_case", "tok_dict"}},
      // ... numero in its cases too (viiteen taloon and viiteen numeroon were read).
      {"Soitin numeroon 5 Helsinkiin, numerosta 5 numeroon 7.",
       "soitin numeroon viisi helsinkiin numerosta viisi numeroon seitsemän", {"get_case"}},
      {"Vuonna 1995 ja kesällä 3000 tuli.", "vuonna tuhat yhdeksänsataayhdeksänkymmentäviisi ja kesällä kolmetuhatta tuli",
       {"get_case"}},
      {"1234567890123 kertaa.", "yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän nolla yksi kaksi kolme kertaa",
       {"char_name", "get_case"}},
      {"klo 13.75 alkaa.", "kello kolmetoista piste seitsemänkymmentäviisi alkaa",
       {"convert_fin_time", "char_name", "tok_dict", "get_case"}},
      {"24.12.99 alkaa.", "kahdeskymmenesneljäs kahdettatoista yhdeksän yhdeksän alkaa", {"convert_fin_date"}},
      // A range of days whose second day carries the month: the second is
      // a date in the range's case (its month was read "piste kolme").
      {"Kurssi on 1.-5.3. kotona.", "kurssi on ensimmäisestä viidenteen kolmatta kotona",
       {"convert_fin_date", "get_case"}},
      {"Loma 24.-26.12. kotona.",
       "loma kahdennestakymmenennestäneljännestä kahdenteenkymmenenteenkuudenteen kahdettatoista kotona",
       {"convert_fin_date", "get_case"}},
      {"Kurssi 1.-5.3.2027 oli.", "kurssi ensimmäisestä viidenteen kolmatta kaksituhattakaksikymmentäseitsemän oli",
       {"convert_fin_date", "get_case"}},
      // A span whose first day and month has no year, its dash straight after
      // the point (read as a clock's two numbers, the point ending the
      // sentence).
      {"Kulutus 1.10.-31.12. oli.", "kulutus ensimmäisestä kymmenettä kolmanteenkymmenenteenensimmäiseen "
       "kahdettatoista oli", {"convert_fin_date", "get_case"}},
      // A date a span begins from (alkaen, lähtien) is read as a range's
      // first, its day in the elative (ensimmäinen alkaen was read).
      {"Voimassa 1.1.2027 alkaen ja 15.3. lähtien.",
       "voimassa ensimmäisestä ensimmäistä kaksituhattakaksikymmentäseitsemän alkaen ja viidennestätoista kolmatta "
       "lähtien",
       {"convert_fin_date", "get_case"}},
      // Two years joined by a hyphen (the engine brings a dash between
      // digits as one) are a range like any other two numbers, the hyphen
      // read between them; a year before a word after the hyphen stays a
      // compound's part.
      {"Vuosina 1990-2000 kasvoi.", "vuosina tuhat yhdeksänsataayhdeksänkymmentä viiva kaksituhatta kasvoi",
       {"get_case"}},
      {"2001-2005 oli.", "kaksituhatta yksi viiva kaksituhatta viisi oli", {"get_case"}},
      {"1995-97 oli.", "tuhat yhdeksänsataayhdeksänkymmentäviisi viiva yhdeksänkymmentäseitsemän oli", {"get_case"}},
      {"1990-luvulla oli.", "tuhat yhdeksänsataayhdeksänkymmentä luvulla oli", {"get_case"}},
      {"2000-luvun alussa.", "kaksituhatta luvun alussa", {"get_case"}},
      {"80-luku oli.", "kahdeksankymmentä luku oli", {"get_case"}},
      // Two clock times joined by a hyphen: the hyphen is the range's, also
      // where the full hour's minutes say nothing after kello.
      {"klo 9.00-11.30 auki.", "kello yhdeksän viiva yksitoista kolmekymmentä auki",
       {"convert_fin_time", "tok_dict", "get_case"}},
      {"9.15-10.45 auki.", "yhdeksän viisitoista viiva kymmenen neljäkymmentäviisi auki", {"convert_fin_time", "get_case"}},
      // Set apart by blanks the hyphen is the same range (it was named);
      // before a number that is no time it is named.
      {"klo 9.00 - 17.00 ja klo 9:00 - 11:30, 9.00 - 17 ei.",
       "kello yhdeksän viiva seitsemäntoista nolla nolla ja kello yhdeksän viiva yksitoista kolmekymmentä yhdeksän "
       "nolla nolla tavuviiva seitsemäntoista ei",
       {"convert_fin_time", "get_case"}},
      // A clock written with a colon, for an hour of the day with two digits
      // or after kello (the colon was named). A race's time with two colons
      // and an hour past the day's stay digits and colons: their groups are
      // no clock.
      {"klo 14:25 ja 07:45, klo 9:00-11:30 auki.",
       "kello neljätoista kaksikymmentäviisi ja seitsemän neljäkymmentäviisi kello yhdeksän viiva yksitoista "
       "kolmekymmentä auki",
       {"convert_fin_time", "tok_dict", "get_case"}},
      // A one-digit hour with a colon after a timetable's word is a clock
      // too; a score's colon after its word is unsaid.
      {"Juna lähtee 7:05 ja saapuu 9:40, tulos 2:1.",
       "juna lähtee seitsemän viisi ja saapuu yhdeksän neljäkymmentä tulos kaksi yksi",
       {"convert_fin_time", "char_name", "get_case"}},
      // A scale or a ratio after its word is measured against its second
      // number, said in the illative (the colon was named).
      {"Mittakaava 1:50, mittakaavassa 1:100 000 ja suhteessa 1:3.",
       "mittakaava yksi viiteenkymmeneen mittakaavassa yksi sataantuhanteen ja suhteessa yksi kolmeen",
       {"get_case", "has_num_case_ending"}},
      {"Merikartta 1:50 000.", "merikartta yksi viiteenkymmeneentuhanteen", {"get_case", "has_num_case_ending"}},
      {"Malli 1:43.", "malli yksi neljäänkymmeneenkolmeen", {"get_case", "has_num_case_ending"}},
      // A score's colon after its word parts two counts, unsaid (the colon
      // was named); after a clock's word the pair stays a time.
      {"Maalit 52:18, ottelu päättyi 2:1 ja klo 12:30.",
       "maalit viisikymmentäkaksi kahdeksantoista ottelu päättyi kaksi yksi ja kello kaksitoista kolmekymmentä",
       {"get_case", "has_num_case_ending"}},
      // A gear's teeth after its word are two counts, the slash unsaid (a
      // fraction was read); elsewhere a fraction stays one.
      {"Eturattaat 50/34, välitys 52/36 ja 3/4 kakusta.",
       "eturattaat viisikymmentä kolmekymmentäneljä välitys viisikymmentäkaksi kolmekymmentäkuusi ja kolme "
       "neljäsosaa kakusta",
       {"get_case"}},
      // What is open of all after its word, the second in the elative (a
      // fraction was read); before a noun the fraction stays.
      {"Rinteitä auki 12/18, hissit avoinna 5/8, auki 1/2 tuntia.",
       "rinteitä auki kaksitoista kahdeksastatoista hissit avoinna viisi kahdeksasta auki yksi kahdesosa tuntia",
       {"get_case", "has_num_case_ending"}},
      // ... and so before a joining word, which is no noun (a fraction was
      // read).
      {"Rinteet auki 12/18 ja hissit 5/8 tai 6/8.",
       "rinteet auki kaksitoista kahdeksastatoista ja hissit viisi kahdeksasosaa tai kuusi kahdeksasosaa",
       {"get_case", "has_num_case_ending"}},
      // ... and a lottery's numbers drawn out of all (a fraction was read).
      {"Lotto 7/40 ja Eurojackpot 5/50.", "lotto seitsemän neljästäkymmenestä ja eurojackpot viisi viidestäkymmenestä",
       {"get_case", "has_num_case_ending"}},
      // A month and its year after a word of the term they end (the slash
      // was named or a fraction read); a law's number, a thirteenth month
      // and a fraction keep their readings.
      {"Parasta ennen 05/2027, voimassa 6/2027 asti, voimassa 12/27.",
       "parasta ennen toukokuu kaksituhattakaksikymmentäseitsemän voimassa kesäkuu kaksituhattakaksikymmentäseitsemän "
       "asti voimassa joulukuu kaksikymmentäseitsemän",
       {"get_case", "has_num_case_ending"}},
      {"Laki 1/2020, voimassa 13/2027 ja 3/4 kakusta.",
       "laki yksi kauttaviiva kaksituhattakaksikymmentä voimassa kolmetoista kauttaviiva "
       "kaksituhattakaksikymmentäseitsemän ja kolme neljäsosaa kakusta",
       {"get_case", "has_num_case_ending"}},
      // A case ending after a clock's minutes is the time's: both numbers
      // take it (the colon was named and the ending spelled).
      {"Tulen 13.45:een mennessä, klo 8.30:stä ja 14:25:een.",
       "tulen kolmeentoista neljäänkymmeneenviiteen mennessä kello kahdeksasta kolmestakymmenestä ja "
       "neljääntoista kahteenkymmeneenviiteen",
       {"convert_fin_time", "tok_dict", "get_case", "has_case_ending"}},
      // The second end of a range of hours after kello with its minutes is
      // a clock time in the range's case (its minutes were read after the
      // point's name).
      {"Auki klo 18-19.30, klo 8-16.45 ja kello 18-20.",
       "auki kello kahdeksastatoista yhdeksääntoista kolmeenkymmeneen kello kahdeksasta kuuteentoista "
       "neljäänkymmeneenviiteen ja kello kahdeksastatoista kahteenkymmeneen",
       {"convert_fin_time", "tok_dict", "get_case", "has_case_ending"}},
      // ... and with no kello before it, the hyphen named as between other
      // numbers (piste was said).
      {"Torstaisin 19-20.30.", "torstaisin yhdeksäntoista viiva kaksikymmentä kolmekymmentä",
       {"convert_fin_time", "tok_dict", "get_case", "has_case_ending"}},
      // A race's time of hours, minutes and seconds with colons is no clock
      // but a result (both colons were named); two groups that make no
      // hour of the day keep theirs.
      {"Aika 2:05:30, 1:01:01, 25:30 ja 9:30.",
       "aika kaksi tuntia viisi minuuttia kolmekymmentä sekuntia yksi tunti yksi minuutti yksi sekunti "
       "kaksikymmentäviisi kaksoispiste kolmekymmentä ja yhdeksän kaksoispiste kolmekymmentä",
       {"convert_fin_time", "char_name", "get_case"}},
      // A log's clock with its seconds after a second colon (both colons
      // were named); a one second is in the nominative.
      {"Loki 12:30:05 ja 23:59:01, klo 08:15:30.",
       "loki kaksitoista kolmekymmentä ja viisi sekuntia ja kaksikymmentäkolme viisikymmentäyhdeksän ja yksi "
       "sekunti kello kahdeksan viisitoista ja kolmekymmentä sekuntia",
       {"convert_fin_time", "tok_dict", "get_case"}},
      // Midnight's hours are nolla (klo 00.00 said nothing after kello, and
      // 00.30 only its minutes).
      {"klo 00.00 ja klo 00.30 auki.", "kello nolla ja kello nolla kolmekymmentä auki",
       {"convert_fin_time", "tok_dict", "get_case"}},
      // A lone zero before the decimal comma is the whole part, not a code
      // read digit by digit that left the comma behind as a pause (nolla,
      // viisi); three decimals after it are no thousands group (nolla
      // tuhatta satakaksikymmentäviisi). A code keeps its zeros.
      {"Lisää 0,5 litraa.", "lisää nolla pilkku viisi litraa", {"get_case"}},
      {"Hinta nousi 0,25 %:lla.", "hinta nousi nollalla pilkku kahdellakymmenelläviidellä prosentilla",
       {"get_case", "char_name", "has_case_ending"}},
      {"Sitä on 0,125 kg.", "sitä on nolla pilkku yksi kaksi viisi kilogrammaa", {"get_case", "fin_abbr"}},
      // ... nor after any other whole part (a constant's 6,626 and a fuel
      // price's 1,899 €/l were thousands); the comma written again groups them.
      {"Vakio 6,626, bensiini 1,899 \x80/l.",
       "vakio kuusi pilkku kuusi kaksi kuusi bensiini yksi pilkku kahdeksan yhdeksän yhdeksän euroa litralta",
       {"get_case", "slash"}},
      {"Se on 7,654,321 kg.",
       "se on seitsemänmiljoonaa kuusisataaviisikymmentäneljätuhatta kolmesataakaksikymmentäyksi kilogrammaa",
       {"get_case", "fin_abbr"}},
      // A decimal one leaves the unit in the partitive (it was kilogramma,
      // as after a lone one); a lone one, also with zero decimals, does not.
      {"Se painaa 2,1 kg.", "se painaa kaksi pilkku yksi kilogrammaa", {"get_case", "fin_abbr"}},
      {"Se on 1,1 km.", "se on yksi pilkku yksi kilometriä", {"get_case", "fin_abbr"}},
      {"Se painaa 1 kg tai 1,0 kg.", "se painaa yksi kilogramma tai yksi pilkku nolla kilogramma",
       {"get_case", "fin_abbr"}},
      // A unit written against its number is read before the number's
      // words are words, and took the partitive after a lone one.
      {"Se on 1km tai 5km.", "se on yksi kilometri tai viisi kilometriä", {"get_case", "fin_abbr"}},
      {"Se painaa 1kg ja 1,5kg.", "se painaa yksi kilogramma ja yksi pilkku viisi kilogrammaa",
       {"get_case", "fin_abbr"}},
      {"Koodi 007 ja 05.", "koodi nolla nolla seitsemän ja nolla viisi", {"get_case"}},
      // A hexadecimal code is spelled (the x's name came between a zero and
      // millions); too few digits after the x are no code.
      {"Virhe 0x80070005, 0xFF tai 0x5.",
       "virhe nolla äks kahdeksan nolla nolla seitsemän nolla nolla nolla viisi nolla äks äf äf tai nolla äks viisi",
       {"get_case"}},
      // The groups after a code that opens with zero are a telephone
      // number's, said digit by digit (the later ones were read as amounts).
      {"Puh. 040 123 4567 tai 09 1234567, ei 0 500.",
       "puhelin nolla neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän tai nolla yhdeksän yksi kaksi "
       "kolme neljä viisi kuusi seitsemän ei nolla viisisataa", {"get_case"}},
      // So is the subscriber's number after the area code's hyphen (viiva and
      // millions were read); two digits after a zero's hyphen stay a range.
      {"Puh. 040-1234567, 09-123 4567 tai 05-10.",
       "puhelin nolla neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän nolla yhdeksän yksi kaksi kolme "
       "neljä viisi kuusi seitsemän tai nolla viisi viiva kymmenen", {"get_case"}},
      // So are the groups after a plus and a country's code; a plus before a
      // short number stays the sign.
      {"Soita +358 40 123 4567, ei +25.",
       "soita plus kolme viisi kahdeksan neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän ei plus "
       "kaksikymmentäviisi", {"get_case"}},
      // A payment's reference and a masked card's last digits are dictated
      // too, the masking stars unsaid (each star's name was read); a number
      // after a word that only ends in viite stays one, and a hotel's stars
      // keep their names.
      {"Viite 12345 67890, kortti ****1234, laskuviite 25.",
       "viite yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän nolla kortti yksi kaksi kolme neljä "
       "laskuviite kaksikymmentäviisi", {"get_case"}},
      {"Kortti **** **** **** 5678, tili **** 12, hotelli ***.",
       "kortti viisi kuusi seitsemän kahdeksan tili yksi kaksi hotelli asteriski asteriski asteriski", {"get_case"}},
      // ... and a business's ID after its word (read as millions).
      {"Y-tunnus 1234567-8, asiakastunnus 25.",
       "yy tunnus yksi kaksi kolme neljä viisi kuusi seitsemän viiva kahdeksan asiakastunnus kaksikymmentäviisi",
       {"get_case"}},
      // A long run of digits written against spelled capitals is a code,
      // said digit by digit (kaksitoista miljoonaa was read); a number set
      // apart from a letter by a blank keeps its reading.
      {"L\xe4hetys JJFI12345678 ja A 123456.",
       "lähetys jii jii äf ii yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan ja aa "
       "satakaksikymmentäkolmetuhatta neljäsataaviisikymmentäkuusi", {"get_case"}},
      // ... and so four of them (seitsemäntuhatta... was read), unless they
      // make a year.
      {"Koodi ABX7721 ja EU2027.",
       "koodi aa bee äks seitsemän seitsemän kaksi yksi ja ee uu kaksituhatta kaksikymmentäseitsemän", {"get_case"}},
      // So is an account's number after its country's capitals, its check
      // digits and its groups of four (read as twelve and thousands); the
      // capitals with two digits alone keep their number.
      {"Tili FI12 3456 7890 1234 56, malli FI12.",
       "tili äf ii yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän nolla yksi kaksi kolme neljä "
       "viisi kuusi malli äf ii kaksitoista", {"get_case"}},
      // After a hyphen, too, a leading zero makes a code (2027-0045 read
      // nollatuhatta neljäkymmentäviisi).
      {"Lasku 2027-0045 ja koodi 12-007.", "lasku kaksituhattakaksikymmentäseitsemän viiva nolla nolla neljä viisi "
       "ja koodi kaksitoista viiva nolla nolla seitsemän", {"get_case"}},
      // A score runs down or stays and takes no case from the word after
      // it (kolmessa viiva yhdessä was read); a range still does.
      {"Voitti 3-1 Töölössä, 2-2 kotona ja 3-5 talossa.",
       "voitti kolme viiva yksi töölössä kaksi viiva kaksi kotona ja kolmessa viiva viidessä talossa", {"get_case"}},
      {"Päättyi 102-98 Kouvolan hyväksi, 100-150 talossa.",
       "päättyi satakaksi viiva yhdeksänkymmentäkahdeksan kouvolan hyväksi sadassa viiva sadassaviidessäkymmenessä "
       "talossa",
       {"get_case"}},
      // A day from 25 on is no hour, nor is 24 but at midnight: the date
      // may end the sentence (two numbers were read); 7.05. and 24.00.
      // there stay clock times.
      {"Joulupäivä on 25.12.", "joulupäivä on kahdeskymmenesviides kahdettatoista", {"convert_fin_date"}},
      {"Aatto on 24.12.", "aatto on kahdeskymmenesneljäs kahdettatoista", {"convert_fin_date"}},
      {"Kello on 24.00.", "kello on kaksikymmentäneljä nolla nolla", {"convert_fin_date", "convert_fin_time"}},
      // Opening its sentence before a capital it is a receipt's day (it was
      // read as a clock's two numbers and cut the sentence).
      {"02.01. Lidl avattiin.", "toinen ensimmäistä lidl avattiin", {"convert_fin_date"}},
      // A date written year first is read day first (three numbers were
      // read); a month past twelve is no date, nor an invoice's number.
      {"Kokous 2027-01-04 ja 2026-12-31.",
       "kokous neljäs ensimmäistä kaksituhattakaksikymmentäseitsemän ja kolmaskymmenesensimmäinen kahdettatoista "
       "kaksituhattakaksikymmentäkuusi",
       {"convert_fin_date"}},
      // A log's timestamp: the T between the date and its clock goes unsaid
      // and the Z of universal time is its letter (the T, the colons and the
      // parts were named); a T before no clock stays a letter.
      {"Virhe 2027-01-04T12:30:05Z.",
       "virhe neljäs ensimmäistä kaksituhattakaksikymmentäseitsemän kaksitoista kolmekymmentä ja viisi sekuntia tset",
       {"convert_fin_date", "convert_fin_time"}},
      {"Virhe 2027-01-04T08:15.", "virhe neljäs ensimmäistä kaksituhattakaksikymmentäseitsemän kahdeksan viisitoista",
       {"convert_fin_date", "convert_fin_time"}},
      {"Koodi 2027-01-04Tx.", "koodi kaksituhattakaksikymmentäseitsemän nolla yksi nolla neljä tee äks",
       {"convert_fin_date"}},
      // A law's number and its year are two numbers, no fraction.
      {"Laki 45/2026.", "laki neljäkymmentäviisi kauttaviiva kaksituhattakaksikymmentäkuusi", {"convert_fin_date"}},
      // The numbers that go on a dotted run are a version's, no date (its
      // last two were the first of March); a date after an ordinal stays.
      {"Päivitä v2.1.3.", "päivitä vee kaksi piste yksi piste kolme", {"convert_fin_date"}},
      {"Asenna versio 3.2.1.", "asenna versio kolme piste kaksi piste yksi", {"convert_fin_date"}},
      {"Päivitä versioon 3.1.", "päivitä versioon kolme piste yksi", {"convert_fin_date"}},
      // ... and so after a phone's or a computer's system (the seventeenth of
      // February was read).
      {"Päivitä iOS 17.2.", "päivitä ios seitsemäntoista piste kaksi", {"convert_fin_date"}},
      // A letter said alone right before two numbers makes them a version's
      // (they were the second of January); after a word they stay a date.
      {"Päivitä v2.1.", "päivitä vee kaksi piste yksi", {"convert_fin_date"}},
      {"Kokous ma 2.1. alkaa.", "kokous maanantai toinen ensimmäistä alkaa", {"convert_fin_date"}},
      {"Kello 12. 3.4. on juhla.", "kello kahdestoista kolmas neljättä on juhla", {"convert_fin_date"}},
      {"Ei 2027-13-01 eikä 2027-0045.",
       "ei kaksituhattakaksikymmentäseitsemän kolmetoista nolla yksi eikä kaksituhattakaksikymmentäseitsemän viiva "
       "nolla nolla neljä viisi",
       {"convert_fin_date"}},
      // A case ending after a date is its day's (the point before the colon
      // ended the sentence and the ending was spelled); after the second
      // point it makes a date of what could be a clock (6.12.).
      {"Juhla on 24.12.:nä ja 24.12.2027:nä kotona.",
       "juhla on kahdentenakymmenentenäneljäntenä kahdettatoista ja kahdentenakymmenentenäneljäntenä kahdettatoista "
       "kaksituhattakaksikymmentäseitsemän kotona",
       {"convert_fin_date", "has_num_case_ending"}},
      {"Muutto 6.12.:ksi ja kello 6.12.", "muutto kuudenneksi kahdettatoista ja kello kuusi kaksitoista",
       {"convert_fin_date", "convert_fin_time", "has_num_case_ending"}},
      {"Kello on 7.05.", "kello on seitsemän viisi", {"convert_fin_date", "convert_fin_time"}},
      // The second day and month of a span is a date before a bracket too
      // (two numbers were read, the point ending the sentence); a clock's
      // span stays two times.
      {"Vaaka (23.9.-22.10.) on hyvä, kello 7.05-8.10.",
       "vaaka § kahdennestakymmenennestäkolmannesta yhdeksättä kahdenteenkymmenenteentoiseen kymmenettä on hyvä "
       "kello seitsemän viisi viiva kahdeksan kymmenen",
       {"convert_fin_date", "convert_fin_time"}},
      // A person, counted (hlö was read as a word).
      {"Mökki 6 hlö:lle, 20 \x80 tai 1 hlö.", "mökki kuudelle henkilölle kaksikymmentä euroa tai yksi henkilö",
       {"get_case", "fin_abbr", "has_case_ending"}},
      // ... and so written hh after the count (spelled); alone the letters.
      {"Huone 2 hh, mökki 6 hh:lle, 1 hh ja hh tuli.",
       "huone kaksi henkilöä mökki kuudelle henkilölle yksi henkilö ja hoo hoo tuli",
       {"get_case", "fin_abbr", "has_case_ending"}},
  };
  std::string waiting;
  for (const auto& row : rows) {
    std::string missing = unbuilt({"gettok"});
    for (const char* rule : row.needs) {
      const std::string m = unbuilt({rule});
      if (!m.empty()) missing += (missing.empty() ? "" : ", ") + m;
    }
    if (!missing.empty()) {
      waiting += std::string("\n") + row.text + ": " + missing;
      continue;
    }
    TearDown();
    SetUp();
    read_sentence(windows_1252(row.text).c_str());
    EXPECT_EQ(program_test::reading_letters(input()), program_test::reading_letters(row.words))
        << row.text << ": " << input();
  }
  if (!waiting.empty()) GTEST_SKIP() << "rules not built yet:" << waiting;
}

// A closing bracket or quote after the word that follows a number is no
// part of that word: its ending still gives the number its case (viisi
// talossa was read inside brackets or quotes).
TEST_F(FinnishNumbers, ABracketOrQuoteAfterTheNextWordLeavesItsCase) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Asun (5 talossa).", "asun viidessä talossa"},
      {"Asun »5 talossa».", "asun viidessä talossa"},
      {"Asun \"5 talossa\".", "asun viidessä talossa"},
      {"Tulin (5. päivänä) kotiin.", "tulin viidentenä päivänä kotiin"},
      {"Hän oli (5 vuotta).", "hän oli viisi vuotta"},
  };
  for (const auto& row : rows) {
    std::string said;
    EXPECT_EQ(sentence_words(windows_1252(row.text).c_str(), &said), windows_1252(row.words)) << row.text << said;
  }
}

// Thousands set apart by a blank or a no-break space, as Finnish writes
// them, are one number: the groups were read as numbers of their own, the
// zeros one by one (650 000: kuusisataaviisikymmentä nolla nolla nolla).
// A blank before a group of another size, after a run of four digits (a
// year) or after a leading zero still parts two numbers; an amount keeps
// its reading, and the case of the next word reaches the whole number.
// The second number of a range is grouped as the first is. (U+202F
// reaches the program as a blank.)
TEST_F(FinnishNumbers, ThousandsSetApartByABlankAreOneNumber) {
  if (!unbuilt({"gettok", "get_case"}).empty()) GTEST_SKIP() << "rules not built yet";
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Kaupungissa asuu 650 000 ihmistä.", "kaupungissa asuu kuusisataaviisikymmentätuhatta ihmistä"},
      {"Kaupungissa asuu 650\xc2\xa0" "000 ihmistä.", "kaupungissa asuu kuusisataaviisikymmentätuhatta ihmistä"},
      {"Siellä on 45 000 lasta.", "siellä on neljäkymmentäviisituhatta lasta"},
      {"Asuu 1 234 567 ihmistä.", "asuu miljoona kaksisataakolmekymmentäneljätuhatta viisisataakuusikymmentäseitsemän ihmistä"},
      {"Asuu 1\xc2\xa0" "000\xc2\xa0" "000 ihmistä.", "asuu miljoona ihmistä"},
      {"Luvut 3 4 ja 12 3456.", "luvut kolme neljä ja kaksitoista kolmetuhatta neljäsataaviisikymmentäkuusi"},
      {"Vuonna 1998 3 kirjaa.", "vuonna tuhat yhdeksänsataayhdeksänkymmentäkahdeksan kolme kirjaa"},
      // A code opening with zero joins no group: the groups after it are
      // said digit by digit as it is.
      {"Koodi 012 345.", "koodi nolla yksi kaksi kolme neljä viisi"},
      // Two ways of grouping in one number: left as it stands.
      {"Luku 1 000.000 tuli.", "luku yksi nolla nolla nolla piste nolla nolla nolla tuli"},
      {"Hinta on 12 500 \x80.", "hinta on kaksitoistatuhatta viisisataa euroa"},
      {"5 000 talossa.", "viidessätuhannessa talossa"},
      // The digits of a code, glued after its letters, are its own.
      {"Päästö CO2 119 g.", "päästö see oo kaksi satayhdeksäntoista grammaa"},
      {"Malli A3 250.", "malli aa kolme kaksisataaviisikymmentä"},
      // Both numbers of a range, the second after the hyphen too.
      {"Maksoi 1 200-1 500 euroa.", "maksoi tuhat kaksisataa viiva tuhat viisisataa euroa"},
      {"Asuu 5-10 000 ihmistä.", "asuu viisi viiva kymmenentuhatta ihmistä"},
      // A rating's one-digit scale after its slash is no group of
      // thousands with the count after it (five thousand was read).
      {"Arvio 4,5/5 230 arvostelua.", "arvio neljä pilkku viisi kauttaviiva viisi kaksisataakolmekymmentä arvostelua"},
  };
  for (const auto& row : rows) {
    TearDown();
    SetUp();
    read_sentence(windows_1252(row.text).c_str());
    EXPECT_EQ(program_test::reading_letters(input()), program_test::reading_letters(row.words))
        << row.text << ": " << input();
  }
}

// A scale word after a group whose last digits no word read (the zeros
// of 20 000, 100 000, 150 000) joins that group's words: it was a word of
// its own, stressed, after the word builder stopped at the zeros. The
// word count shows it, the letters alone do not.
TEST_F(FinnishNumbers, AScaleWordAfterUnreadZerosStaysInItsWord) {
  if (!unbuilt({"gettok"}).empty()) GTEST_SKIP() << "rules not built yet";
  const struct {
    const char* text;
    std::size_t words;
  } rows[] = {
      {"Se on 20 000.", 3},   {"Se on 100 000.", 3},       {"Se on 200 000.", 3},
      {"Se on 20 001.", 4},   {"Se on 120 000 000.", 3},   {"Se on 20000.", 3},
      {"Se on 21 000.", 3},   {"Se on 20 000:ssa.", 3},     {"Hinta 150 000 \x80.", 3},
  };
  for (const auto& row : rows) {
    TearDown();
    SetUp();
    read_sentence(windows_1252(row.text).c_str());
    EXPECT_EQ(chart_tokens("word").size(), row.words) << row.text << ": " << input();
  }
}

}  // namespace
}  // namespace fifi_numbers_test
