// US English digit strings read through the normalization walk: the words
// each written form becomes on the input (cardinals, ordinals, decimals,
// fractions, money, telephone numbers, dates, years, clock times), and
// malformed or very long digit strings, which are read as numbers and
// symbols without losing anything.
#include <cstdio>
#include <random>
#include <regex>
#include <vector>

#include "tests/Engine/Languages/common/rbnf.h"

#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

std::string pattern(const std::string& words);

// A written form and the sentence's words afterwards.
struct Case {
  const char* text;
  const char* words;
};

class Numbers : public enus61_test::Program {
 protected:
  void expect_words(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      const std::string got = read(c.text);
      EXPECT_TRUE(std::regex_match(got, std::regex(pattern(c.words), std::regex::icase))) << c.text << " -> " << got;
    }
  }
  // The input after the sentence of the text was normalized: its letters
  // and digits only (blanks and symbols are no words).
  std::string read(const char* text, int16_t year_mode = 1) {
    // Each text in a program of its own, so that nothing of the last one
    // stays in the chart.
    TearDown();
    SetUp();
    set_global("year_mode", year_mode);
    read_sentence(text);
    std::string out;
    const int sn = stream("inp");
    const rvm_stream_decl& d = enus61::kStreamTable[sn];
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0 && out.size() < 100000;) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) break;
      if (!rvm::is_mark(n)) {
        const int v = rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type);
        const char c = d.fields[0].value_names[v][0];
        if (std::isalnum(static_cast<unsigned char>(c)) && d.fields[0].value_names[v][1] == 0) out += c;
      }
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return out;
  }
};

// The expected words are written with blanks between them (ignored: the
// word separator between a number's words is another rule's). A digit in
// angle brackets is one that the readers hand to the character-name rule,
// which says it by its name: it reads as the digit or as its name.
std::string pattern(const std::string& words) {
  static const char* const kNames[] = {"zero", "one", "two", "three", "four",
                                       "five", "six", "seven", "eight", "nine"};
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    const char c = words[i];
    if (c == ' ') continue;
    if (c == '<' && i + 2 < words.size() && words[i + 2] == '>') {
      const int d = words[i + 1] - '0';
      out += std::string("(?:") + words[i + 1] + "|" + kNames[d] + ")";
      i += 2;
      continue;
    }
    out += c;
  }
  return out;
}

TEST_F(Numbers, WrittenFormsAndTheWordsTheyBecome) {
  expect_words({
      // Cardinals: groups of three with their magnitudes; zero groups say
      // nothing, and no "and" follows hundred.
      {"I have 23 apples.", "I have twenty <3> apples"},
      {"We sold 1,500 cars.", "We sold <1> thousand <5> hundred 00 cars"},
      {"It is 1,000,000 now.", "It is <1> million 000000 now"},
      {"It is 7000005 now.", "It is <7> million 00000 <5> now"},
      {"It holds 123,456,789,012 bytes.",
       "It holds <1> hundred twenty <3> billion <4> hundred fifty <6> million <7> hundred eighty <9> thousand 0 "
       "twelve bytes"},
      {"It is 316 now.", "It is <3> hundred sixteen now"},
      {"It is 905 now.", "It is <9> hundred 0 <5> now"},
      {"Take 40 now.", "Take forty now"},
      // A separator before anything but three digits ends the number.
      {"It is 1,50 now.", "It is <1> fifty now"},
      // Ordinals: their own words, the teens and tens before a suffix.
      {"The 21st time.", "The twenty first time"},
      {"The 12th time.", "The twelfth time"},
      {"The 20th time.", "The twentieth time"},
      {"The 3rd time.", "The third time"},
      {"The 13th time.", "The thirteenth time"},
      {"King Edward 8th came.", "King Edward the eighth came"},
      // The suffix ends its word before a closing guillemet as before a
      // closing quote.
      {"It came \xab" "1st\xbb, then \"2nd\".", "It came first then second"},
      // Decimals are read digit by digit after the point.
      {"It is 3.75 now.", "It is <3> point <7> <5> now"},
      {"It is 0.5 now.", "It is <0> point <5> now"},
      // Fractions after a whole number.
      {"Add 2 3/4 cups.", "Add <2> and <3> <4> ths cups"},
      {"Add 2 1/2 cups.", "Add <2> and a half cups"},
      {"Add 2 3/2 cups.", "Add <2> and <3> halves cups"},
      {"Add 2 1/3 cups.", "Add <2> and <1> third cups"},
      {"Add 2 \xbd cups.", "Add <2> and a half cups"},
      // Parts of more digits than a count holds are no one and no two.
      {"Add 2 12345678901/3 cups.", "Add <2> and twelve billion three hundred forty five million six hundred seventy eight thousand nine hundred 0 one thirds cups"},
      // With no blank before it, a written fraction is no fraction.
      {"Use 3/4 now.", "Use <3> slash <4> now"},
      // A leading zero: digit by digit.
      {"Agent 007 is here.", "Agent <0> <0> <7> is here"},
      // A zero-led code with groups after it, or a country code after its
      // plus with two groups after it, is a number to dial: no thousands.
      {"Call 0800 123 4567 now.", "Call <0> <8> <0> <0> <1> <2> <3> <4> <5> <6> <7> now"},
      {"Call 07700 900123 now.", "Call <0> <7> <7> <0> <0> <9> <0> <0> <1> <2> <3> now"},
      {"Call +44 20 7946 0958.", "Call plus <4> <4> <2> <0> <7> <9> <4> <6> <0> <9> <5> <8>"},
      {"It was 05 10 then.", "It was <0> <5> ten then"},
      {"Add 2 + 3 200 now.", "Add <2> plus <3> <2> hundred 00 now"},
      // Money: units, then cents; one is singular; pounds, euros, codes.
      // Zeros that no reader replaces, and a currency recognised after the
      // amount, stay on the input as characters that are no letters (the
      // code before an amount is the letter reader's to pass over).
      {"It costs 12.50 USD.", "It costs twelve u s dollars and fifty cents USD"},
      {"It costs 1 USD.", "It costs one u s dollar USD"},
      {"It costs 0.05 USD.", "It costs 0 0 <5> u s cents USD"},
      {"It costs 3.00 USD.", "It costs <3> u s dollars 00 USD"},
      {"It costs EUR 20 now.", "It costs EUR twenty euros now"},
      {"It costs GBP 12.01 now.", "It costs GBP twelve pounds sterling and one pence now"},
      {"It costs 5M USD.", "It costs <5> million u s dollars USD"},
      {"It is a 20 USD bill.", "It is a twenty u s dollar USD bill"},
      // After an amount only a three-letter code names a dollar.
      {"It is 20 US now.", "It is twenty you ess now"},
      // A closing quote after an amount is no apostrophe read by name.
      {"He said '$5' and '\xa3" "2.50' twice.", "He said five dollars and two pounds and fifty pence twice"},
      // A hyphen between an amount and the digits after it is a range, also
      // where the second amount has its own currency sign; a hyphen with a
      // blank before it is still the minus of the number after it.
      {"It costs $10-20 or \xa3" "1.50-2.", "It costs ten dollars to twenty or one pound and fifty pence to <2>"},
      {"It costs $10-$20.", "It costs ten dollars to twenty dollars"},
      {"It is $10 -20.", "It is ten dollars minus twenty"},
      // The minus of an amount written before its currency sign, as after
      // it, in the sentence and opening it.
      {"It is -$5 or $-5 or -\xa3" "3.", "It is minus five dollars or minus five dollars or minus three pounds"},
      {"-$5 is owed.", "minus five dollars is owed"},
      // Telephone numbers: group by group, an area code of a digit and 00
      // as hundreds.
      {"Call 555-1234 now.", "Call <5> <5> <5> <1> <2> <3> <4> now"},
      {"Call 555 123-4567 now.", "Call <5> <5> <5> <1> <2> <3> <4> <5> <6> <7> now"},
      {"Call 1-800-555-1234 now.", "Call <1> <8> hundred 00 <5> <5> <5> <1> <2> <3> <4> now"},
      {"Call 555-1234 ext 12 now.", "Call <5> <5> <5> <1> <2> <3> <4> extension <1> <2> now"},
      // A hyphen between numbers is a range after "from" or "pages", before
      // a unit, or after a month; else it is named.
      {"Pages 3-5 are torn.", "Pages <3> to <5> are torn"},
      {"Read from 3-5 now.", "Read from <3> to <5> now"},
      {"It took 3-5 days.", "It took <3> to <5> days"},
      {"Winds of 15-20 knots.", "Winds of fifteen to twenty knots"},
      // Units of measure and counting words, and the unit abbreviations.
      {"Add 2-3 cups, 10-20 kg and 3-4 items.", "Add <2> to <3> cups ten to twenty kilograms and <3> to <4> items"},
      {"Rows 3-5 are torn.", "Rows <3> hyphen <5> are torn"},
      // A year and the last two digits of a later one are a span of years;
      // a month after its year begins with a zero and keeps the hyphen.
      {"In 2024-25 we grew.", "In twenty twenty <4> to twenty <5> we grew"},
      {"In 1914-18 we grew.", "In nineteen fourteen to eighteen we grew"},
      {"In 2024-05 we grew.", "In twenty twenty <4> hyphen zero <5> we grew"},
      {"In 2025/26 we grew.", "In twenty twenty <5> to twenty <6> we grew"},
      {"In 2024/05 we grew.", "In twenty twenty <4> slash zero <5> we grew"},
      // A word joined on by the hyphen makes a compound, and the hyphen
      // says nothing; with no word after it, it is still named.
      {"A 5-year-old came.", "A <5> year old came"},
      {"A 1st-century coin.", "A first century coin"},
      {"The 1990s-era house.", "The nineteen ninetys era house"},
      {"Rows 3- and 4.", "Rows <3> hyphen and <4>"},
      // A further separator: no telephone number, but numbers and a year.
      {"Call 555-1234-5 now.", "Call <5> hundred fifty <5> hyphen twelve thirty <4> hyphen <5> now"},
      {"Her number is 123-45-6789 here.", "Her number is <1> <2> <3> <4> <5> <6> <7> <8> <9> here"},
      // Dates, month first; days of the month; years as two pairs.
      {"On 12/25/2026 we met.", "On twelve twenty <5> twenty twenty <6> we met"},
      {"On July 4, 1776 we met.", "On july <4> th seventeen seventy <6> we met"},
      {"On 4 July we met.", "On <4> july <4> th we met"},
      {"On 4-Jan-2020 we met.", "On <4> january <4> th twenty twenty we met"},
      {"On 5/6/07 we met.", "On <5> <6> oh <7> we met"},
      {"In 2024 we left.", "In twenty twenty <4> we left"},
      // After the number sign, or the word number, four digits are a count.
      {"Build #4512 failed.", "Build number <4> thousand <5> hundred twelve failed"},
      {"Room number 1999 is free.", "Room number <1> thousand <9> hundred ninety <9> is free"},
      {"In 1905 we left.", "In nineteen o <5> we left"},
      {"In 1900 we left.", "In nineteen hundred we left"},
      {"In 2000 we left.", "In <2> thousand 000 we left"},
      {"In the '90s we left.", "In the ninetys we left"},
      // A decade is its first year with the plural s: read as the year, the
      // s joined to its last word; another letter after it makes no year.
      {"In the 1990s we left.", "In the nineteen ninetys we left"},
      {"In the 1900s we left.", "In the nineteen hundreds we left"},
      {"In the 2010S we left.", "In the twenty tens we left"},
      {"In 1990z we left.", "In <1> thousand <9> hundred ninety zee we left"},
      // Clock times: full hours on both clocks, a zero in the minutes.
      {"Come at 10:30 a.m. today.", "Come at ten thirty ay em today"},
      {"Come at 9:05 today.", "Come at <9> o <5> today"},
      {"Come at 10:00 today.", "Come at ten o clock today"},
      {"Come at 10:00 pm today.", "Come at ten 00 pee em today"},
      {"Come at 14:00 today.", "Come at fourteen hundred hours today"},
      {"Come at 10.30 pm today.", "Come at ten thirty pee em today"},
  });
}

TEST_F(Numbers, MalformedDatesAndTimesAreReadAsNumbersAndSymbols) {
  expect_words({
      // No month 13 or day 45: three numbers, the slashes between them.
      {"On 13/45/2026 we met.", "On thirteen slash forty <5> slash twenty twenty <6> we met"},
      // Two separators that differ, or a fifth year digit: no date.
      {"On 1/2-2003 we met.", "On <1> slash <2> hyphen <2> thousand 00 <3> we met"},
      // Out of range, but a clock time all the same.
      {"Come at 25:99 today.", "Come at twenty <5> ninety <9> today"},
      // The period form needs its marker: a decimal number.
      {"Come at 10.30 today.", "Come at ten point <3> oh today"},
      // Middle zeros are no year; a decimal after four digits neither.
      {"In 1999.5 we left.", "In <1> thousand <9> hundred ninety <9> point <5> we left"},
  });
}

TEST_F(Numbers, WithTheYearModeOffFourDigitsAreACardinal) {
  EXPECT_TRUE(std::regex_match(read("In 1999 we left.", 0),
                               std::regex(pattern("in <1> thousand <9> hundred ninety <9> we left"))));
}

TEST_F(Numbers, DigitStringsOfAnyLengthLoseNothing) {
  // Nineteen digits and more are spelled digit by digit, a leading zero
  // reads every digit singly, and sixteen to eighteen digits still get the
  // group of 10^15: however long, every digit is still there to be read
  // (150 digits go on past a token cut and still make one sentence; longer
  // strings are cut into sentences, and the road tests speak them whole).
  for (int n : {16, 19, 150}) {
    for (char first : {'1', '0'}) {
      std::string digits(static_cast<size_t>(n), '7');
      digits[0] = first;
      const std::string text = "Count " + digits + " now.";
      const std::string got = read(text.c_str());
      EXPECT_EQ(got.substr(0, 5), "count") << n;
      EXPECT_EQ(got.substr(got.size() - 3), "now") << n;
      // Each seven is still there, as the digit or as its name.
      size_t sevens = static_cast<size_t>(std::count(got.begin(), got.end(), '7'));
      for (size_t at = got.find("seven"); at != std::string::npos; at = got.find("seven", at + 5)) ++sevens;
      if (n == 16 && first == '1') {
        EXPECT_NE(got.find("quadrillion"), std::string::npos) << got;
      } else {
        EXPECT_EQ(sevens, static_cast<size_t>(n - 1)) << n << " " << first;
      }
    }
  }
}

// The cardinal and ordinal readers against the Unicode CLDR's English
// spell-out rules (rbnf/en.xml, Unicode licence): a seeded sample of each
// length from 1 to 18 digits (the longest the group reader takes), the
// edges, and written ordinals (1st, 22nd, 103rd) up to a million. The
// words are compared letter for letter: CLDR's hyphens and blanks, and the
// digits the readers hand to the character-name rule (read here as their
// names), are spelling, not reading; the zeros the readers leave on the
// input among a number's digits say nothing, and a zero alone is the
// character-name rule's, spoken as its name.
constexpr const char* kCldrEnglish = "/usr/share/unicode/cldr/common/rbnf/en.xml";

std::string spelled_letters(const std::string& text) {
  static const char* const kNames[] = {"zero", "one", "two", "three", "four",
                                       "five", "six", "seven", "eight", "nine"};
  std::string out;
  for (const char c : text) {
    if (c >= '1' && c <= '9') out += kNames[c - '0'];
    else if (c >= 'a' && c <= 'z') out += c;
    else if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

TEST_F(Numbers, CardinalsAndOrdinalsAgreeWithCldr) {
  const program_test::Rbnf* cldr = program_test::rbnf_file(kCldrEnglish);
  if (cldr == nullptr) GTEST_SKIP() << kCldrEnglish << " is not installed";
  ASSERT_EQ(cldr->format(121, "spellout-numbering"), "one hundred twenty-one");
  std::vector<uint64_t> cardinals = {0, 1, 100, 101, 110, 999, 1000, 1001, 1010, 1100, 10000, 100000,
                                     1000000, 1000001, 1000000000, 1000000001, 1000000000000ull,
                                     1000000000000000ull, 999999999999999999ull};
  for (uint64_t n = 10; n <= 21; ++n) cardinals.push_back(n);
  std::mt19937_64 draw(20270102);
  for (int k = 0; k < 18 * 200; ++k) cardinals.push_back(program_test::cardinal_of_length(draw, k, 18, 0));
  program_test::Agreement said_cardinals;
  for (const uint64_t n : cardinals) {
    // With the year mode off, four digits are a cardinal like any other.
    const std::string text = "Count " + std::to_string(n) + " now.";
    const std::string said = read(text.c_str(), 0);
    const std::string ours = n == 0 && said == "count0now" ? "countzeronow" : spelled_letters(said);
    const std::string theirs = "count" + spelled_letters(cldr->format(n, "spellout-numbering")) + "now";
    said_cardinals.count(std::to_string(n), ours, theirs);
  }
  said_cardinals.print("CLDR English cardinals");
  EXPECT_TRUE(said_cardinals.all());

  std::vector<uint64_t> ordinals = {1, 2, 3, 4, 10, 11, 12, 13, 20, 21, 22, 23, 100, 101, 111, 1000, 1001, 1000000};
  for (int k = 0; k < 600; ++k) ordinals.push_back(1 + draw() % (k < 300 ? 100 : 999999));
  program_test::Agreement said_ordinals;
  for (const uint64_t n : ordinals) {
    const uint64_t last = n % 10, tens = n % 100;
    const char* suffix = tens >= 11 && tens <= 13 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    const std::string text = "The " + std::to_string(n) + suffix + " one.";
    const std::string ours = spelled_letters(read(text.c_str(), 0));
    const std::string theirs = "the" + spelled_letters(cldr->format(n, "spellout-ordinal")) + "one";
    said_ordinals.count(std::to_string(n) + suffix, ours, theirs);
  }
  said_ordinals.print("CLDR English ordinals");
  EXPECT_TRUE(said_ordinals.all());
}

}  // namespace
