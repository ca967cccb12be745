// The Finnish readers of letter tokens on prepared charts: the case
// endings written after a token and those a word carries itself, the
// abbreviations in their contexts, the names of characters, the test
// that spells a run of capitals, and the letters of other languages.
// Texts are written in UTF-8 and laid in the program's Windows-1252. The
// rules of other stages these readers call (the harmonic vowel, the
// gradation, the case suffixes, the sentence end) are not all built: a
// reader goes on without what they would add.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/laid_text.h"

namespace fifi_letters_test {
namespace {

using Finnish = program_test::Of<0x90000>;

using laid_text::cp1252;


class FinnishLetters : public laid_text::LaidText<Finnish> {
 protected:
  // Another language in force: a value none of the language constants has.
  void another_language() { set_global("current_language", static_cast<int16_t>(global("finnish_language") + 1)); }
  int16_t case_of(const char* name) { return global(name); }
  int n(const std::string& utf8) { return static_cast<int>(cp1252(utf8).size()); }
};

// ---- Written case endings ------------------------------------------------

// A token's written ending: its case, and where it ends. An ending that
// is no case keeps the case the caller gave (here 99); a capital in it,
// or no separator, finds no ending at all.
TEST_F(FinnishLetters, AWrittenEndingIsFoundAndItsCaseTold) {
  const struct {
    const char* ending;
    const char* expected;  // nullptr: the case given stays; "" no ending
  } cases[] = {
      {":n", "genitive_case"},     {":ssä", "inessive_case"},    {":sta", "elative_case"},
      {":een", "illative_case"},   {":seen", "illative_case"},   {":hin", "illative_case"},
      {":llä", "adessive_case"},   {":lta", "ablative_case"},    {":lle", "allative_case"},
      {":nä", "essive_case"},      {":ksi", "translative_case"}, {":ä", "partitive_case"},
      {":tä", "partitive_case"},   {":ttä", "partitive_case"},   {":ia", "partitive_case"},
      {":xyz", nullptr},           {":ssx", nullptr},            {":heen", nullptr},
      {":Ssä", ""},                {"ssä", ""},                  {":", ""},
  };
  for (const auto& c : cases) {
    fresh();
    const std::string laid = std::string("5") + c.ending + " ";
    lay(laid);
    const int32_t rc = run_quietly("has_case_ending", ptr_cell(0, after(1)), ptr_cell(1, 0), short_cell(2, 0),
                                   short_cell(3, 99));
    if (c.expected != nullptr && *c.expected == '\0') {
      EXPECT_EQ(rc, kFailed) << c.ending;
      continue;
    }
    ASSERT_EQ(rc, 0) << c.ending;
    EXPECT_EQ(cell_value(3), c.expected == nullptr ? 99 : case_of(c.expected)) << c.ending;
    EXPECT_EQ(chars_before(1), n(laid) - 1) << c.ending;
    EXPECT_EQ(text(), cp1252(laid)) << c.ending;  // found only, not joined
  }
}

// An ordinal's point before the separator makes the number an ordinal
// for the two endings that say so; the elative's st after it is then a
// partitive (1.:stä, ensimmäistä).
TEST_F(FinnishLetters, AnOrdinalsPointTurnsTheEndingsThatSaySo) {
  const struct {
    const char* text;
    const char* expected;
    bool ordinal;
  } cases[] = {
      {"5.:ttä ", "partitive_case", true},
      {"1.:stä ", "partitive_case", true},
      {"5:stä ", "elative_case", false},
      {"5.:ssä ", "inessive_case", false},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    const int at = n(c.text) - n(std::string(c.text).substr(std::string(c.text).find(':')));
    ASSERT_EQ(run_quietly("has_case_ending", ptr_cell(0, after(at)), ptr_cell(1, 0), short_cell(2, 0), short_cell(3, 0)),
              0)
        << c.text;
    EXPECT_EQ(cell_value(3), case_of(c.expected)) << c.text;
    EXPECT_EQ(global("number_type") == global("ordinal_number_type"), c.ordinal) << c.text;
  }
}

TEST_F(FinnishLetters, AJoinedEndingLosesItsSeparator) {
  lay("EU:n ");
  ASSERT_EQ(run_quietly("has_case_ending", ptr_cell(0, after(2)), ptr_cell(1, 0), short_cell(2, 1), short_cell(3, 0)), 0);
  EXPECT_EQ(text(), "EUn ");
  EXPECT_EQ(cell_value(3), case_of("genitive_case"));
}

// Joining an illative or partitive ending to a token that ends in no
// consonant drops the ending's first vowel with the separator when the
// ending opens with that vowel doubled (the token's last vowel stands for
// it: prosenttiiin was read for %:iin); any other case, a consonant
// before the separator, or a vowel before anything but its double drops
// the separator alone.
TEST_F(FinnishLetters, AJoinedEndingMayLoseItsFirstVowel) {
  const struct {
    const char* text;
    int token;
    const char* c;
    const char* read;
  } cases[] = {
      {"prosentti:iin ", 9, "illative_case", "prosenttiin "},
      {"kolme:een ", 5, "illative_case", "kolmeen "},
      {"Ikea:aa ", 4, "partitive_case", "Ikeaa "},
      {"Nato:on ", 4, "illative_case", "Natoon "},
      {"Fazer:iin ", 5, "illative_case", "Fazeriin "},
      {"auto:oon ", 4, "inessive_case", "autooon "},
      {"ka:ott ", 2, "partitive_case", "kaott "},
      {"ka:oll ", 2, "illative_case", "kaoll "},
      {"kat:ott ", 3, "partitive_case", "katott "},
      {"ka:ott ", 2, "inessive_case", "kaott "},
      {"ka:otx ", 2, "partitive_case", "kaotx "},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    const int end = n(c.text) - 1;
    ASSERT_EQ(run_quietly("merge_case_ending", ptr_cell(0, after(c.token)), ptr_cell(1, after(c.token + 1)),
                          ptr_cell(2, after(end)), short_cell(3, case_of(c.c))),
              0)
        << c.text;
    EXPECT_EQ(text(), c.read) << c.text;
  }
}

// After a number: an ordinal's own ending makes the number an ordinal in
// the case it has, and goes (it was left to be read letter by letter:
// kolmas kaksoispiste äs); an ordinal's mark before a case ending makes it
// one too; the case ending then goes, and the ends come after it.
TEST_F(FinnishLetters, ANumbersEndingGivesItsCaseAndGoes) {
  const struct {
    const char* text;
    int32_t rc;
    const char* expected;  // nullptr: the case cell as given (0)
    bool ordinal;
    const char* read;
  } cases[] = {
      {"5:ssä ", 0, "inessive_case", false, "5 "},
      {"5:nnessä ", 0, "inessive_case", true, "5 "},
      {"5:nnen ", 0, "genitive_case", true, "5 "},
      {"5:nteen ", 0, "illative_case", true, "5 "},
      {"5:ntenä ", 0, "essive_case", true, "5 "},
      {"5:ttä ", 0, "partitive_case", true, "5 "},
      {"3:s ", 0, nullptr, true, "3 "},
      {"1:nen ", 0, nullptr, true, "1 "},
      {"5:xyz ", kFailed, nullptr, false, "5:xyz "},
      {"5 ", kFailed, nullptr, false, "5 "},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    ASSERT_EQ(run_quietly("has_num_case_ending", ptr_cell(0, after(1)), ptr_cell(1, after(1)), short_cell(2, 0)), c.rc)
        << c.text;
    EXPECT_EQ(text(), cp1252(c.read)) << c.text;
    EXPECT_EQ(global("number_type") == global("ordinal_number_type"), c.ordinal) << c.text;
    if (c.rc == 0) {
      EXPECT_EQ(cell_value(2), c.expected == nullptr ? 0 : case_of(c.expected)) << c.text;
      EXPECT_EQ(chars_before(0), 1) << c.text;
      EXPECT_EQ(chars_before(1), 1) << c.text;
    }
  }
}

// ---- The case a word carries ---------------------------------------------

// The case a number before the word is said in: from the word's last
// letters, the sets deciding the endings that two cases share; a word
// that gives no case, or one whose ending says nothing, leaves it in the
// nominative.
TEST_F(FinnishLetters, AWordsOwnEndingGivesTheCase) {
  const struct {
    const char* word;
    const char* expected;
  } cases[] = {
      {"talossa", "inessive_case"},   {"talosta", "elative_case"},     {"taloon", "illative_case"},
      {"talolla", "adessive_case"},   {"talolta", "ablative_case"},    {"talolle", "allative_case"},
      {"talona", "essive_case"},      {"taloksi", "translative_case"}, {"taloa", "partitive_case"},
      {"taloja", "partitive_case"},   {"talon", "genitive_case"},      {"maahan", "illative_case"},
      {"huoneen", "genitive_case"},   // an e stem: the genitive
      {"kolmeen", "illative_case"},   // no e stem: the illative
      {"huoneeseen", "illative_case"},
      {"askelta", "partitive_case"},  // an l word: no ablative
      {"kuningasta", "partitive_case"},  // an s word: no elative
      // The s stems of a booking's or a census's -nen and -as nouns (2
      // aikuista was read kahdesta).
      {"aikuista", "partitive_case"},    {"suomalaista", "partitive_case"}, {"asukasta", "partitive_case"},
      {"aikuisesta", "elative_case"},
      // ... and a dose's or a house's (4 annosta was read neljästä).
      {"annosta", "partitive_case"},     {"kerrosta", "partitive_case"},    {"annoksesta", "elative_case"},
      // ... a league's rounds, a house's and a notice's (22 kierrosta was
      // read kahdestakymmenestäkahdesta).
      {"kierrosta", "partitive_case"},   {"rakennusta", "partitive_case"},  {"ilmoitusta", "partitive_case"},
      {"kierroksesta", "elative_case"},
      {"vastausta", "partitive_case"},   // -usta after a vowel
      {"kaupungista", "elative_case"},
      {"talo", "nominative_case"},    {"prosenttia", "nominative_case"},  // no case for the number
      // Conjunctions and the unread abbreviation min end like a partitive,
      // an illative or a genitive, and are none.
      {"ja", "nominative_case"},      {"vaan", "nominative_case"},     {"min", "nominative_case"},
      // Numerals and adverbs that end like a translative, an illative or
      // an essive, and are none.
      {"kaksi", "nominative_case"},   {"tänään", "nominative_case"},   {"huomenna", "nominative_case"},
      // Nominatives that end like an allative or a translative (1 promille
      // was yhdelle promille, 10 yläindeksi miinus kymmeneksi, 10 potenssiin
      // 6 kymmeneen).
      {"promille", "nominative_case"},  {"yläindeksi", "nominative_case"}, {"potenssiin", "nominative_case"},
      // A postposition that ends like an illative (ISO 8601 mukaan was read
      // kahdeksaantuhanteen).
      {"mukaan", "nominative_case"},
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string(c.word) + " ");
    ASSERT_EQ(run_quietly("get_case", ptr_cell(0, after(0)), ptr_cell(1, after(n(c.word))), short_cell(2, 99)), 0)
        << c.word;
    EXPECT_EQ(cell_value(2), case_of(c.expected)) << c.word;
  }
}

// The case and number of the word after an abbreviation.
TEST_F(FinnishLetters, TheWordAfterAnAbbreviationGivesCaseAndNumber) {
  const struct {
    const char* word;
    const char* expected;  // nullptr: the case as given (0)
    bool plural;
  } cases[] = {
      {"talossa", "inessive_case", false}, {"taloissa", "inessive_case", true}, {"talot", nullptr, true},
      {"taloja", "partitive_case", true},  {"taloa", "partitive_case", false},  {"talojen", "genitive_case", true},
      {"kuvien", "genitive_case", true},   {"talon", "genitive_case", false},   {"taloihin", "illative_case", true},
      {"huoneisiin", "illative_case", true}, {"kertaa", nullptr, false},  // no case given
      {"kerta", nullptr, false},  // a nominative whose end looks like a partitive's
      {"on", nullptr, false},     // a verb whose n is no genitive's
      {"kaksi", nullptr, false},  // a numeral whose end looks like a translative's
      {"ihmistä", "partitive_case", false}, {"lasta", "partitive_case", false}, {"talosta", "elative_case", false},
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string(c.word) + " ");
    ASSERT_EQ(run_quietly("get_case_and_num", ptr_cell(0, after(0)), ptr_cell(1, after(n(c.word))), short_cell(2, 0),
                          short_cell(3, global("singular_number"))),
              0)
        << c.word;
    EXPECT_EQ(cell_value(2), c.expected == nullptr ? 0 : case_of(c.expected)) << c.word;
    EXPECT_EQ(cell_value(3), global(c.plural ? "plural_number" : "singular_number")) << c.word;
  }
}

// ---- Letter tokens -------------------------------------------------------

// The letter-token reader with a written ending: a word or an
// abbreviation takes the ending as written, joined; capitals with an
// ending are spelled, the last name taking the ending's case suffix.
TEST_F(FinnishLetters, ALetterTokenReadsItsWrittenEnding) {
  const struct {
    const char* text;  // after a blank
    int letters;
    const char* read;
    const char* number_case;
  } cases[] = {
      {"talo:ssa ", 4, " talossa ", "inessive_case"},
      {"km:n ", 2, " kilometrin ", "genitive_case"},
      {"km:ssä ", 2, " kilometrissä ", "inessive_case"},
      {"esim. x ", 4, " esimerkiksi. x ", "nominative_case"},
      {"NATO ", 4, " nato ", "nominative_case"},           // read as a word
      {"SDP ", 3, " äs dee pee ", "nominative_case"},      // spelled
      {"NATO:n ", 4, " än aa tee oon ", "genitive_case"},  // spelled, for its ending
      {"krt ", 3, " koo är tee ", "nominative_case"},      // no vowel: spelled
      {"ABC5 ", 3, " aa bee see  5 ", "nominative_case"},  // capitals before a digit: spelled, the digit left to its reader
      {"ABc5 ", 3, " abc 5 ", "nominative_case"},          // a small letter ends them: a word
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string(" ") + c.text);
    ASSERT_EQ(on_span("letter_sequence", 1, 1 + c.letters), 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read)) << c.text;
    EXPECT_EQ(global("number_case"), case_of(c.number_case)) << c.text;
  }
  // A token that does not start with a letter is not one.
  fresh();
  lay(" 5:n ");
  EXPECT_EQ(on_span("letter_sequence", 1, 2), kFailed);
  EXPECT_EQ(text(), " 5:n ");
}

// Through the sentence loop, where the token's start is one of several
// marks at its place: capitals with a written ending are spelled, the last
// name taking the ending's suffix; the partitive's t after a name's long
// vowel (the vowel alone made kooa).
TEST_F(FinnishLetters, ThroughTheSentenceLoopCapitalsWithAnEndingAreSpelled) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {{"EU:n talo.", "ee uun talo"}, {"NATO:n talo.", "än aa tee oon talo"}, {"SDP talo.", "äs dee pee talo"},
               {"YK:ta, BKT:ta ja USA:ta.", "yy koota bee koo teetä ja uu äs aata"}};
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(c.text, &said), cp1252(c.words)) << c.text << said;
  }
}

// ---- Abbreviations -------------------------------------------------------

// The dictionary on its own: the span from place a to place b of the laid
// text, after a number read as words or not. A measure word takes the
// partitive's harmonic vowel while the number's case is the nominative
// and no decimal number stands in its word, also where no number is
// before it.
TEST_F(FinnishLetters, TheAbbreviationDictionaryExpandsInItsContexts) {
  const struct {
    const char* text;
    int b;
    bool after_number;
    const char* read;  // nullptr: not expanded
  } cases[] = {
      {"esim. talo ", 4, false, "esimerkiksi. talo "},
      {"km ", 2, false, "kilometriä "},          // a measure word
      {"vk ", 2, true, "viikkoa "},              // weeks and days: 3 vk, 5 pv
      {"pv ", 2, true, "päivää "},
      {"kWh ", 3, false, "kilowatti'tuntia "},   // a compound: its parts, one word
      {"MWh ", 3, false, "megawatti'tuntia "},   // its letters were spelled
      {"t ", 1, true, "tonnia "},                // after a number
      {"t ", 1, false, nullptr},                 // a lone t
      {"h ", 1, true, "tuntia "},                // hours after a number (1-2 h)
      {"h ", 1, false, nullptr},                 // the letter
      {"t. x ", 1, false, "tonnia. x "},         // its period inside the sentence
      // A weekday with its period, before a date, in a span of days, and
      // with a period that closes the sentence.
      {"ma. x ", 2, false, "maanantai. x "},
      {"ma 5.1. ", 2, false, "maanantai 5.1. "},
      {"ma-pe ", 2, false, "maanantaista-perjantaihin "},  // a span: from the first day to the second
      {"ti. Pekka ", 2, false, "tiistai. Pekka "},
      {"mm ", 2, false, "millimetriä "},
      {"mm. x ", 2, false, "muun muassa. x "},
      {"s 12 ", 1, false, "sivu 12 "},           // before a number
      {"s x ", 1, false, nullptr},
      {"s ", 1, true, "sekuntia "},              // after a number, none after it: seconds
      {"s. x ", 1, true, "sivua. x "},           // the symbol takes no period: pages
      {"v. 1999 ", 1, false, "vuonna. 1999 "},
      {"v ", 1, true, "vuotta "},                // counted: the partitive's vowel added
      {"v. x ", 1, true, "vuotta. x "},          // years old: after a number whatever its period
      {"v. 1999 ", 1, true, "vuonna. 1999 "},    // a year after it: a date's number before it
      {"v ", 1, false, nullptr},
      {"xyz ", 3, false, nullptr},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    set_global("previous_token_kind", c.after_number ? global("number_token_kind") : int16_t{0});
    EXPECT_EQ(on_span("fin_abbr", 0, c.b), c.read == nullptr ? kFailed : 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read == nullptr ? c.text : c.read)) << c.text;
  }
}

// A weekday written with a capital, as headings and opening hours begin
// ("Ma 4.1.", "Su klo 12", "Ma–Pe"), is read where a weekday stands:
// before a date or a time, or joined by a dash to another weekday. A
// capital Ma, La or Su elsewhere is a word or a name.
TEST_F(FinnishLetters, ACapitalWeekdayIsReadBeforeADateATimeOrInASpan) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Ma 4.1. kokous.", "maanantai neljäs ensimmäistä kokous"},
      {"Ti. 5.1. suljettu.", "tiistai viides ensimmäistä suljettu"},
      {"Su klo 12 messu.", "sunnuntai kello kaksi toista messu"},
      {"Ke kello 18 kuoro.", "keskiviikko kello kahdeksan toista kuoro"},
      // A span is said from the first day to the second (the days were said
      // with nothing between them).
      {"Auki Ma–Pe klo 8.", "auki maanantaista perjantaihin kello kahdeksan"},
      {"La-Su suljettu.", "lauantaista sunnuntaihin suljettu"},
      {"Auki Ma–pe klo 8.", "auki maanantaista perjantaihin kello kahdeksan"},
      {"Auki ke-to ja ti–ke.", "auki keskiviikosta torstaihin ja tiistaista keskiviikkoon"},
      {"La Paz on kaupunki.", "la paz on kaupunki"},
      {"Su Li tuli.", "su li tuli"},
      {"Ma olen täällä.", "ma olen täällä"},
      {"Ma Pe tuli.", "ma pe tuli"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(cp1252(c.text).c_str(), &said), cp1252(c.words)) << c.text << said;
  }
}

// After a number said in the nominative a measure word takes the
// partitive's vowel in its harmony (viisi kilometriä, kilogrammaa); in
// another case it takes none.
TEST_F(FinnishLetters, AMeasureWordAfterANumberTakesThePartitivesVowel) {
  PV_WAITS_FOR("insert_harmonic_vow");
  const struct {
    const char* text;
    int b;
    const char* number_case;
    const char* read;
  } cases[] = {
      {"km ", 2, "nominative_case", "kilometriä "},
      {"kg ", 2, "nominative_case", "kilogrammaa "},
      {"km ", 2, "genitive_case", "kilometri "},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    set_global("previous_token_kind", global("number_token_kind"));
    set_global("number_case", case_of(c.number_case));
    ASSERT_EQ(on_span("fin_abbr", 0, c.b), 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read)) << c.text;
  }
}

// The last name of a spelled run that ends in a consonant takes a linking
// vowel before a consonant ending (NHL:ssä: äl-ä-ssä); one that ends in a
// vowel takes none.
TEST_F(FinnishLetters, ASpelledNameLinksToAConsonantEnding) {
  PV_WAITS_FOR("insert_harmonic_vow");
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {" l:ssä ", " älä:ssä "},
      {" k:ssa ", " koo:ssa "},
      {" l:een ", " äl:een "},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    set_global("token_kind", global("letter_sequence_kind"));
    set_ptr("letter_sequence_end", after(2));
    ASSERT_EQ(on_span("fin_char_name", 1, 2), 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read)) << c.text;
  }
}

TEST_F(FinnishLetters, AnAbbreviationIsMarkedByItsKindAndACapitalStays) {
  lay("ns. talo ");
  ASSERT_EQ(on_span("fin_abbr", 0, 2), 0);
  EXPECT_EQ(text(), "niin sanottu. talo ");
  EXPECT_EQ(global("abbr_kind"), global("inflected_abbr_kind"));
  fresh();
  // The next word's case and number, its ending after the expansion's
  // last word, the stem graded.
  lay("ns talossa ");
  ASSERT_EQ(on_span("fin_abbr", 0, 2), 0);
  EXPECT_EQ(text(), "niin sanotussa talossa ");
  fresh();
  lay("Esim. talo ");
  ASSERT_EQ(on_span("fin_abbr", 0, 4), 0);
  EXPECT_EQ(text(), "esimerkiksi. talo ");
  EXPECT_EQ(inp_field(0, "letcase"), value("inp", "letcase", "upper"));
  EXPECT_EQ(inp_field(1, "letcase"), value("inp", "letcase", "lower"));
  // esimerkiksi leads into what follows: its period is to keep the
  // sentence open; a list's close leaves the kind unset.
  EXPECT_EQ(global("abbr_kind"), global("first_abbr_kind"));
  fresh();
  lay("jne. talo ");
  ASSERT_EQ(on_span("fin_abbr", 0, 3), 0);
  EXPECT_EQ(global("abbr_kind"), 0);
}

// An inflected expansion takes the case and number of the word after the
// abbreviation's period as well as after its letters, on its own stem: a
// word in -nen on -se- and -s-, a plural stem that ends in a consonant
// with the plural's i as a stem in -i, one that ends in a vowel with the
// i or j between its graded stem and the ending. A nominative singular
// keeps the expansion as it is.
TEST_F(FinnishLetters, AnInflectedAbbreviationTakesTheNextWordsCaseOnItsStem) {
  const struct {
    const char* text;
    int b;
    const char* read;
  } cases[] = {
      {"ko. talo ", 2, "kyseinen. talo "},
      {"ko. talossa ", 2, "kyseisessä. talossa "},
      {"ko talossa ", 2, "kyseisessä talossa "},
      {"ko. taloa ", 2, "kyseistä. taloa "},
      {"ko. taloon ", 2, "kyseiseen. taloon "},
      {"ko. talot ", 2, "kyseiset. talot "},
      {"ko. taloissa ", 2, "kyseisissä. taloissa "},
      {"ko. taloja ", 2, "kyseisiä. taloja "},
      {"ko. taloihin ", 2, "kyseisiin. taloihin "},
      {"ed. vuonna ", 2, "edellisenä. vuonna "},
      {"ao. viranomaiselle ", 2, "asianomaiselle. viranomaiselle "},
      {"po. talossa ", 2, "puheena olevassa. talossa "},
      {"po. asioista ", 2, "puheena olevista. asioista "},
      {"po. asioihin ", 2, "puheena oleviin. asioihin "},
      {"ns. taloissa ", 2, "niin sanotuissa. taloissa "},
      {"ns. taloja ", 2, "niin sanottuja. taloja "},
      {"ns. taloihin ", 2, "niin sanottuihin. taloihin "},
      {"em. talojen ", 2, "edellä mainittujen. talojen "},
      // A stem word's genitive plural on its own stem.
      {"ed. alueiden ", 2, "edellisten. alueiden "},
      {"ko. talojen ", 2, "kyseisten. talojen "},
      {"po. asioiden ", 2, "puheena olevien. asioiden "},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    ASSERT_EQ(on_span("fin_abbr", 0, c.b), 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read)) << c.text;
  }
}

// An expansion the chart refuses to insert makes the rule fail with the
// token as it was, so that it is read in another way. The span here ends
// at a mark left of its start: the lookup reads the letters from the
// start to the text's end (the input's end blank taken away) and finds
// them, but no insertion has that range. The same letters forwards are
// expanded.
TEST_F(FinnishLetters, ARefusedExpansionLeavesTheTokenAsItWas) {
  lay("xkm");
  insert("inp", ptr("input_end"), ptr("chart_end"), {});
  set_global("previous_token_kind", global("number_token_kind"));
  EXPECT_EQ(run_quietly("fin_abbr", ptr_cell(0, after(1)), ptr_cell(1, after(0))), kFailed);
  EXPECT_EQ(letters(), "xkm");
  EXPECT_EQ(global("abbr_kind"), 0);
  EXPECT_EQ(run_quietly("fin_abbr", ptr_cell(0, after(1)), ptr_cell(1, after(3))), 0);
  EXPECT_EQ(letters(), cp1252("xkilometriä"));
}

// The token's shape: groups of letters and periods (a no-break space may
// follow an inner one), the final period outside the lookup; the end
// comes back after the expansion, and after its period when that ends no
// sentence.
TEST_F(FinnishLetters, ADottedAbbreviationIsReadAsOneToken) {
  const struct {
    const char* text;
    int b;
    const char* read;  // nullptr: not an abbreviation
    int end;
  } cases[] = {
      {"e.\u00a0Kr. x ", 5, "ennen Kristusta. x ", 16},  // the no-break space as typeset
      {"e.Kr ", 4, "ennen Kristusta ", 15},
      {"jne. x ", 3, "ja niin edelleen. x ", 17},
      {"esimx ", 5, nullptr, 0},
      // A long run of dotted letters is read group by group without
      // running out of the rule's cells (it ended the process).
      {"a.b.c.d.e.f.g.h.i.j.k.l ", 23, nullptr, 0},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    const int32_t rc = run_quietly("abbreviation", ptr_cell(0, after(0)), ptr_cell(1, after(c.b)), ptr_cell(2, 0));
    EXPECT_EQ(rc, c.read == nullptr ? kFailed : 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read == nullptr ? c.text : c.read)) << c.text;
    if (rc == 0) {
      EXPECT_EQ(chars_before(1), c.end) << c.text;
      EXPECT_EQ(global("token_spelling"), global("spelling_as_abbreviation")) << c.text;
    }
  }
  // Switched off, or in a path, no abbreviation is read.
  fresh();
  lay("jne. x ");
  set_global("abbreviation_switch", global("dict_switch_off"));
  EXPECT_EQ(run_quietly("abbreviation", ptr_cell(0, after(0)), ptr_cell(1, after(3)), ptr_cell(2, 0)), kFailed);
  fresh();
  lay("jne. x ");
  set_global("token_context", global("path_context"));
  EXPECT_EQ(run_quietly("abbreviation", ptr_cell(0, after(0)), ptr_cell(1, after(3)), ptr_cell(2, 0)), kFailed);
  EXPECT_EQ(text(), "jne. x ");
}

// Everyday abbreviations through the sentence loop, each in its context:
// noin only with a period inside the sentence (a lone n is its letter),
// ml. "mukaan lukien" and ml after a number the measure word, the
// inflected ones in the nominative before a nominative, counted words
// after a number.
TEST_F(FinnishLetters, EverydayAbbreviationsAreReadInTheirContexts) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Hän tuli n. kello viisi.", "hän tuli noin kello viisi"},
      {"N. sata tuli.", "noin sata tuli"},
      {"Kirjoittaja N. Virtanen kertoo.", "kirjoittaja än virtanen kertoo"},  // an initial, no noin
      {"Kirjain n on tässä.", "kirjain än on tässä"},
      {"Kaikki ml. johtaja tulivat.", "kaikki mukaan lukien johtaja tulivat"},
      {"Lisää 5 ml sokeria.", "lisää viisi millilitraa sokeria"},
      {"Se on ed. malli.", "se on edellinen malli"},
      {"Se on nk. malli.", "se on niin kutsuttu malli"},
      {"Asun ko. talossa.", "asun kyseisessä talossa"},
      {"Ko. talossa asun.", "kyseisessä talossa asun"},
      {"Asun po. talossa.", "asun puheena olevassa talossa"},
      {"Ostin 3 kpl omenoita.", "ostin kolme kappaletta omenoita"},
      {"Hinta on 5 € yht.", "hinta on viisi euroa yhteensä"},
      {"Soita ap. tai ip.", "soita aamupäivällä tai iltapäivällä"},
      {"Tulen mahd. pian.", "tulen mahdollisesti pian"},
      {"Vuonna 300 eaa. oli sota.", "vuonna kolme sataa ennen ajanlaskun alkua oli sota"},
      {"Paikalla oli mm. johtaja.", "paikalla oli muun muassa johtaja"},
      {"Tiedot, kts. Liite 2.", "tiedot katso liite kaksi"},
      // The next word's case is read past the quotes or brackets that open
      // it (niin sanottu, kyseinen were read in the nominative).
      {"Tuli ns. »asiantuntijoita».", "tuli niin sanottuja asiantuntijoita"},
      {"Ko. ”asiasta” puhuttiin.", "kyseisestä asiasta puhuttiin"},
      {"Asun ko. (talossa) nyt.", "asun kyseisessä talossa nyt"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(cp1252(c.text).c_str(), &said), cp1252(c.words)) << c.text << said;
  }
}

// More of everyday writing: the telephone as tel., the periods of time
// in the partitive after a number, those that lead into the words after
// them keeping the sentence open before a capital, and those after a
// name or a number ending it.
TEST_F(FinnishLetters, MoreEverydayAbbreviationsByHowTheyAreRead) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Soita tel. 5 tai Tel. 6.", "soita puhelin viisi tai puhelin kuusi"},
      // An engine's horsepower and revolutions, an ad's usual price (each
      // was spelled, and norm. ended the sentence).
      // Born and died before their dates (sivu and koo were read); s before
      // a number and a lone k keep their readings.
      {"Matti s. 12.3.1940 k. 2.1.2027, s. 5 ja k.",
       "matti syntynyt kahdes toista kolmatta tuhat yhdeksän sataaneljä kymmentä kuollut toinen ensimmäistä "
       "kaksi tuhatta kaksi kymmentäseitsemän sivu viisi ja koo"},
      // ... and died before its year in a parish record (koo was read); k
      // before another number keeps its letter.
      {"Liisa k. 1901 Oulussa, k. 5 ja k. 12345.",
       "liisa kuollut tuhat yhdeksän sataayksi oulussa koo viisi ja koo kaksi toista tuhatta kolme sataaneljä "
       "kymmentäviisi"},
      {"Moottori 115 hv, 1 hv, 5000 rpm ja norm. 29 €.",
       "moottori sataviisi toista hevosvoimaa yksi hevosvoima viisi tuhatta kierrosta minuutissa ja normaalisti "
       "kaksi kymmentäyhdeksän euroa"},
      {"Se kesti 5 kk ja 3 vrk.", "se kesti viisi kuukautta ja kolme vuorokautta"},
      // A slash set apart between a measure and a second amount joins two
      // limits (kauttaviiva was said); between bare numbers or after a word
      // it keeps its name.
      {"Takuu 30 000 km / 24 kk, 2 v / 5 000 km, 2 / 3 ja sivu / 3.",
       "takuu kolme kymmentä tuhatta kilometriä tai kaksi kymmentäneljä kuukautta kaksi vuotta tai viisi tuhatta "
       "kilometriä kaksi kauttaviiva kolme ja sivu kauttaviiva kolme"},
      // A price's slash set apart before the period or the piece it is
      // counted by reads as the joined one (the slash was named).
      {"Hinta 29,90 € / kpl tai 5 € / kk.",
       "hinta kaksi kymmentäyhdeksän euroa yhdeksän kymmentä senttiä kappaleelta tai viisi euroa kuukaudessa"},
      // A ticket's price by the adult, the child or the person (the slash
      // was named).
      {"Liput 12 €/aik., 6 €/lapsi ja 8 €/henkilö.",
       "liput kaksi toista euroa aikuiselta kuusi euroa lapselta ja kahdeksan euroa henkilöltä"},
      // ... and by the time a service is done (the slash was named, krt
      // spelled).
      {"Tyhjennys 5,80 €/krt tai 3 €/kerta.", "tyhjennys viisi euroa kahdeksan kymmentä senttiä kerralta tai kolme "
       "euroa kerralta"},
      {"Paino 1,2 kg/pari, data 2 €/Gt.", "paino yksi pilkku kaksi kilogrammaa parilta data kaksi euroa "
       "gigatavulta"},
      // So does the product's sign, said kertaa (its name was said, and a
      // capital N after its number the newton's, where its letter was said).
      {"Voima 5 N × 2 m, koko 20 cm × 30 cm ja 5 × 5.",
       "voima viisi newtonia kertaa kaksi metriä koko kaksi kymmentä senttimetriä kertaa kolme kymmentä "
       "senttimetriä ja viisi kertaa viisi"},
      {"Voima on 5 N.", "voima on viisi newtonia"},
      // A capital A after a current's word is the ampere (its letter was
      // said); a staircase's or a house's letter stays the letter.
      {"Vaihda sulake 16 A, laturi 5 V 2 A ja sulake 16 A:n tilalle.",
       "vaihda sulake kuusi toista ampeeria laturi viisi volttia kaksi ampeeria ja sulake kuuden toista ampeerin "
       "tilalle"},
      // ... and so with its written ending before the current's word (aan
      // was said); a staircase's letter keeps its name.
      {"Osta 16 A:n sulake.", "osta kuuden toista ampeerin sulake"},
      {"Kotikatu 5 A:n asukkaat.", "kotikatu viiden aan asukkaat"},
      {"Asun Kotikatu 5 A ja talo 3 A.", "asun kotikatu viisi aa ja talo kolme aa"},
      // A drink's per cent by volume with its word's short form (til was a
      // word and the sign's name nominative); alone til stays a word.
      {"Viini 5,2 til-% ja olut 12 til-%, til on sana.",
       "viini viisi pilkku kaksi tilavuusprosenttia ja olut kaksi toista tilavuusprosenttia til on sana"},
      // The alcohol its alk. counts after the per cent (alkaen was said);
      // after a date alk. stays alkaen.
      {"Viini 12 % alk., olut 4,7 til-% alk., voimassa 1.3. alk.",
       "viini kaksi toista prosenttia alkoholia olut neljä pilkku seitsemän tilavuusprosenttia alkoholia voimassa "
       "ensimmäinen kolmatta alkaen"},
      // A solar array's peak power (its letters were spelled).
      // A postal address's box before its number (spelled); alone the letters.
      {"Posti, PL 123, ja maa PL.", "posti postilokero satakaksi kymmentäkolme ja maa pee äl"},
      // A museum's inventory before its number (its period ended the
      // sentence).
      {"Maalaus, inv. nro 1234, on esillä.", "maalaus inventaario numero tuhat kaksi sataakolme kymmentäneljä on "
       "esillä"},
      {"Inv. nro 45.", "inventaario numero neljä kymmentäviisi"},
      // A job advert's managing director and permanent post (spelled or read
      // as a word).
      {"Yhtiön tj. Anna Mäki, työsuhde on vak., kokoaikainen.",
       "yhtiön toimitusjohtaja anna mäki työsuhde on vakituinen kokoaikainen"},
      // A price list's adults before their price (read as a word, its period
      // ending the sentence).
      {"Hissilippu aik. 45 €, Aik. 30 €.",
       "hissilippu aikuiset neljä kymmentäviisi euroa aikuiset kolme kymmentä euroa"},
      // A notice's capitals opening it (read as words, cut at the period),
      // and the persons with their partitive written on (a word).
      {"Alk. 19 €, Ark. klo 9 ja Ilm. viim. 10.3. mennessä.", "alkaen yhdeksän toista euroa arkisin kello "
       "yhdeksän ja ilmoittautuminen viimeistään kymmenes kolmatta mennessä"},
      {"Max. 8 hlöä.", "maksimi kahdeksan henkilöä"},
      // A doctor's and a dentist's degrees before their name (spelled).
      {"LL Anna Virtanen ja HLL Matti Mäki.", "lääketieteen lisensiaatti anna virtanen ja hammaslääketieteen "
       "lisensiaatti matti mäki"},
      // A drink's cans, graded before a written ending (spelled).
      {"Olut 24 tlk, 1 tlk, 6 tlk:n pakkaus ja 2 €/tlk.", "olut kaksi kymmentäneljä tölkkiä yksi tölkki kuuden "
       "tölkin pakkaus ja kaksi euroa tölkiltä"},
      // ... and a shop's price by the bag, the packet or the hour, the
      // ablative on the stem's grade (the slash was named).
      {"Hinta 3 €/laukku, 2 €/pkt ja 15 €/tunti.", "hinta kolme euroa laukulta kaksi euroa paketilta ja viisi toista "
       "euroa tunnilta"},
      // A chemist's formula by its name, a written ending on it (read as a
      // word: nacla).
      {"NaCl:a on 5 g, NaOH:n liuos ja KCl.", "natriumkloridia on viisi grammaa natriumhydroksidin liuos ja "
       "kaliumkloridi"},
      // A book's edition after its ordinal, revised too (the p's letter was
      // said, uud. a word that ended the sentence); a year of printing
      // before the edition's ordinal is no ordinal of its own.
      {"Teos, 3. p. ja 2. uud. p. ilmestyi.", "teos kolmas painos ja toinen uudistettu painos ilmestyi"},
      {"Helsinki 1870. 2. p.", "helsinki tuhat kahdeksan sataaseitsemän kymmentä"},
      // A work's number after its opus is no fraction (the twenty-seventh's
      // halves were said).
      {"Sonaatti op. 27/2 ja opus 27/1.", "sonaatti opus kaksi kymmentäseitsemän kauttaviiva kaksi ja opus kaksi "
       "kymmentäseitsemän kauttaviiva yksi"},
      // A flat's bedrooms after their count (spelled), the nominative after a
      // lone one; alone the letters.
      {"Asunnossa 2 mh ja 1 mh, lyhenne mh.", "asunnossa kaksi makuuhuonetta ja yksi makuuhuone lyhenne äm hoo"},
      {"Palveli JR 7:ssä, lyhenne JR.", "palveli jalkaväkirykmentti seitsemässä lyhenne jii är"},
      // ... and a game's frame rate (spelled).
      {"Peli pyörii 60 fps.", "peli pyörii kuusi kymmentä ruutua sekunnissa"},
      // After a lone one a rate's first word is the nominative (yksi ruutua
      // was said).
      {"Kamera 1 fps, kone 1 rpm ja 1 dpi.", "kamera yksi ruutu sekunnissa kone yksi kierros minuutissa ja yksi piste "
       "tuumalle"},
      {"Lisää 1 tl suolaa, 1 rkl voita ja 2 tl sokeria.", "lisää yksi teelusikallinen suolaa yksi "
       "ruokalusikallinen voita ja kaksi teelusikallista sokeria"},
      {"Voimala 5 kWp, 1 kWp ja 450 Wp.",
       "voimala viisi kilowattia huipputehoa yksi kilowatti huipputehoa ja neljä sataaviisi kymmentä wattia "
       "huipputehoa"},
      {"N. 5 km päässä.", "noin viisi kilometriä päässä"},
      // After a lone one the nominative singular (the partitive was said, and
      // the years' vuott without its vowel); a decimal keeps the partitive.
      {"Se kesti 1 kk ja 1 vrk, 1 kpl.", "se kesti yksi kuukausi ja yksi vuorokausi yksi kappale"},
      // Joined by a hyphen to the word after them, a compound's first part in
      // the nominative (kuukautta erä was said).
      {"Laskun kk-erä ja vrk-hinta.", "laskun kuukausi erä ja vuorokausi hinta"},
      {"Taksin km-taksa ja km-korvaus, matka 5 km.", "taksin kilometri taksa ja kilometri korvaus matka viisi "
       "kilometriä"},
      {"Kk-erä ja Vrk-hinta.", "kuukausi erä ja vuorokausi hinta"},  // with a capital (spelled)
      {"Sakko 2 pv-sakkoa, 5 pv ja pv-hinta.", "sakko kaksi päivä sakkoa viisi päivää ja päivä hinta"},  // päivää
      {"Hinta 1,5 kk, ikä 1 v.", "hinta yksi pilkku viisi kuukautta ikä yksi vuosi"},
      // The x between two numbers is kertaa (äks was said); elsewhere the letter.
      {"Sarja 3 x 10, muuttuja x ja 5 x.", "sarja kolme kertaa kymmenen muuttuja äks ja viisi äks"},
      // Written against its number with none after it, a multiple's (äks was
      // said); before a sum's or an equation's sign the unknown.
      {"Zoomi 100x, 10x parempi ja 30X.", "zoomi sata kertaa kymmenen kertaa parempi ja kolme kymmentä kertaa"},
      {"Jopa 3× nopeampi ja 5×.", "jopa kolme kertaa nopeampi ja viisi kertaa"},
      {"Nopeus (jopa 3×) ja [10x].", "nopeus jopa kolme kertaa ja kymmenen kertaa"},
      {"Ratkaise 2x + 3 = 7 ja 2x = 8.",
       "ratkaise kaksi äks plus kolme yhtä suuri kuin seitsemän ja kaksi äks yhtä suuri kuin kahdeksan"},
      // A year's stop before a run of capitals ends the sentence (an ordinal
      // was read), the next sentence's first word left as written; after
      // another number the capitals may be an acronym's.
      {"Julkaistu 2005. ISBN 123.", "julkaistu kaksi tuhatta viisi isbn"},
      {"Tuli 15. ISBN lähti.", "tuli viides toista ii äs bee än lähti"},
      // A pressure in bars after its number (read as the word bar), a maiden
      // name's o.s. (its letters were read) and a main road's vt before its
      // number (virkaa tekevä was read; with its period it still is).
      {"Pullo 200 bar, 1 bar, baari bar, Maria o.s. Virtanen.",
       "pullo kaksi sataa baaria yksi baari baari bar maria omaa sukua virtanen"},
      {"Kolari vt 4:llä ja Vt 6:lla, vt. johtaja Lahti.",
       "kolari valtatie neljällä ja valtatie kuudella virkaa tekevä johtaja lahti"},
      // Between a number and a rate's period a dose's, and the times of a rate
      // written short (äks was said, krt spelled); once so is yhden kerran
      // (yksi kerta was said).
      {"Ota 3 x päivässä, kastele 2 krt/vko, 1 krt/vko ja 1 krt/kk.",
       "ota kolme kertaa päivässä kastele kaksi kertaa viikossa yhden kerran viikossa ja yhden kerran kuukaudessa"},
      // ... and the period written short after the x, in the rate's inessive
      // (äks and the partitive were said); a count of months keeps it.
      {"Ota 2 x kk, 3 x vko, 1 x pv ja 2 x vrk, kesto 2 kk.",
       "ota kaksi kertaa kuukaudessa kolme kertaa viikossa yhden kerran päivässä ja kaksi kertaa vuorokaudessa "
       "kesto kaksi kuukautta"},
      // Once before a rate's period is yhden kerran, as 1 kerran reads (yksi
      // kertaa and yksi kerta were said); eleven and a one's decimals count.
      {"Ota 1 x päivässä, 1 krt viikossa, 11 x päivässä ja 1,5 x päivässä.",
       "ota yhden kerran päivässä yhden kerran viikossa yksi toista kertaa päivässä ja yksi pilkku viisi kertaa "
       "päivässä"},
      // A count of times before a written ending takes its weak stem (kertan
      // and kertalta were said).
      {"2 krt:n kortti, 5 krt:ssa, 8 krt:lta.", "kahden kerran kortti viidessä kerrassa kahdeksalta kerralta"},
      // A shop's pieces by the bag (the slash was named, pss spelled), and an
      // optician's dioptres after a power's decimals, where D was spelled; a
      // film's 3D keeps its letter.
      {"Myydään 5 kpl/pss, linssi +2,50 D ja 0,75 D, 3D-elokuva.",
       "myydään viisi kappaletta pussissa linssi plus kaksi pilkku viisi kymmentä dioptriaa ja nolla pilkku "
       "seitsemän kymmentäviisi dioptriaa kolme dee elokuva"},
      // The same prescription's sphere and cylinder (äs pee hoo was spelled,
      // cyl read as a word), small or in capitals.
      {"Lasit sph -1,25 cyl -0,50, SPH +2 CYL -1.",
       "lasit sfääri miinus yksi pilkku kaksi kymmentäviisi sylinteri miinus nolla pilkku viisi kymmentä "
       "sfääri plus kaksi sylinteri miinus yksi"},
      // ... and its axis (read as a word), and a rate's year after its per
      // cent (spelled).
      {"Lasit CYL -0,75 AX 90, korko 4,5 % p.a., laina 5 €.", "lasit sylinteri miinus nolla pilkku seitsemän "
       "kymmentäviisi akseli yhdeksän kymmentä korko neljä pilkku viisi prosenttia vuodessa laina viisi euroa"},
      // ... and a reading lens's addition before its power (read as a word);
      // before no number the letters stay.
      {"Lasit ADD +2,00 ja ADD 1,5, lapsella ADD.",
       "lasit lisä plus kaksi pilkku nolla nolla ja lisä yksi pilkku viisi lapsella aa dee dee"},
      // The older short form of kello (spelled, its period ending the sentence).
      {"Aukeaa kl. 8 ja Kl. 9 alkaa.", "aukeaa kello kahdeksan ja kello yhdeksän alkaa"},
      // Written against the numbers too, a size (äks was said).
      {"Ovi 90x210 cm, 3X4 m.",
       "ovi yhdeksän kymmentä kertaa kaksi sataakymmenen senttimetriä kolme kertaa neljä metriä"},
      // So is the product's sign (kertolaskumerkki was said); alone or after a
      // number with none after it, its name.
      {"Koko 5 × 5 ja 2×3 m, merkki × ja 5 ×.",
       "koko viisi kertaa viisi ja kaksi kertaa kolme metriä merkki kertolaskumerkki ja viisi kertolaskumerkki"},
      // Set apart between a counted noun and a count, kertaa too; before a
      // word, its name.
      {"Tee 3 sarjaa × 12 toistoa, hinta × 2 ja sarja × toisto.",
       "tee kolme sarjaa kertaa kaksi toista toistoa hinta kertaa kaksi ja sarja kertolaskumerkki toisto"},
      // Rows counted by a knitting pattern are in the partitive (kerros was
      // said); after a lone one or a floor's ordinal, kerros.
      {"Neulo 20 krs, sitten 1 krs, asunto 3. krs.",
       "neulo kaksi kymmentä kerrosta sitten yksi kerros asunto kolmas kerros"},
      // The division sign before a number is jaettuna, the divisor in the
      // adessive, its decimals too (jakolaskumerkki was said); alone, or
      // before a number a letter is joined to, its name.
      {"Lasku 12 ÷ 4 ja 9÷3, merkki ÷ ja 5 ÷ 2,5.",
       "lasku kaksi toista jaettuna neljällä ja yhdeksän jaettuna kolmella merkki jakolaskumerkki ja viisi "
       "jaettuna kahdella pilkku viidellä"},
      {"Lasku 12 ÷ 4,25 ja 8 ÷ 2b.",
       "lasku kaksi toista jaettuna neljällä pilkku kahdella kymmenelläviidellä ja kahdeksan jakolaskumerkki "
       "kaksi bee"},
      // Plus or minus between amounts or before one takes no partitive's
      // vowel from the number (plusmiinusa was said).
      {"Mitta 5 ± 0,5 mm, lämpö ±5 astetta.",
       "mitta viisi plusmiinus nolla pilkku viisi millimetriä lämpö plusmiinus viisi astetta"},
      // A unit written with the micro sign (mikroa äl was said).
      {"Lisää 1 µl, 5 µl ja 2 µg.", "lisää yksi mikrolitra viisi mikrolitraa ja kaksi mikrogrammaa"},
      // A micrometre takes the front vowels' partitive (mikroa äm was read).
      {"Koko 5 µm, 1 µm ja 3 µs.", "koko viisi mikrometriä yksi mikrometri ja kolme mikrosekuntia"},
      // Microvolts and microamperes (mikroa vee was read).
      {"Signaali 3 µV, 1 µV ja 2 µA.", "signaali kolme mikrovolttia yksi mikrovoltti ja kaksi mikroampeeria"},
      // Its written ending joins its word, in the weak grade (the colon and
      // the ending were named: mikrometriä kaksoispiste än).
      {"10 µm:n kerros, 5 µs:n viive ja 5 µl:aan.",
       "kymmenen mikrometrin kerros viiden mikrosekunnin viive ja viiteen mikrolitraan"},
      // A capacitor's farads with their prefixes after a number (the letters
      // were spelled, or the micro's word said before them); alone they stay.
      {"Kondensaattori 100 nF, 10 µF/25 V, 1 nF ja 22 pF:n, versio nF.",
       "kondensaattori sata nanofaradia kymmenen mikrofaradia kauttaviiva kaksi kymmentäviisi volttia yksi "
       "nanofaradi ja kahden kymmenenkahden pikofaradin versio än äf"},
      // A unit whose stem grades before a written ending (volttin, wattin
      // were said); the partitive keeps the strong grade.
      {"Käytä 9 V:n paristoa, 5 W:n lamppu, 10 kW:n kiuas, 2 MW:n voimala, 20 V ja 5 kW.",
       "käytä yhdeksän voltin paristoa viiden watin lamppu kymmenen kilowatin kiuas kahden megawatin voimala kaksi "
       "kymmentä volttia ja viisi kilowattia"},
      // A parish's srk, also as a compound's first part, the doctor as an
      // English letter writes it and a catalogue's signed before its year
      // (spelled or read as words, the periods ended the sentence).
      {"Kerho srk-talolla, srk:n kuoro, Dr. Virtanen, maalaus sign. 1923.",
       "kerho seurakunta talolla seurakunnan kuoro tohtori virtanen maalaus signeerattu tuhat yhdeksän sataakaksi "
       "kymmentäkolme"},
      // ... and a noise level's decibels (spelled).
      {"Äänitaso 48 dB, 1 dB ja 50 dB:n melu, yksikkö dB.",
       "äänitaso neljä kymmentäkahdeksan desibeliä yksi desibeli ja viiden kymmenen desibelin melu yksikkö dee bee"},
      // A drink's per cent by volume (vol was a word, its period the end).
      {"Viini 13 % vol. on hyvä, olut 4,7 %vol ja alv 24 %.",
       "viini kolme toista tilavuusprosenttia on hyvä olut neljä pilkku seitsemän tilavuusprosenttia ja "
       "arvonlisävero kaksi kymmentäneljä prosenttia"},
      // A per cent joined by a hyphen to the word before it is a compound's
      // last part, in the nominative or its written ending's case (the
      // hyphen was named, prosenttia said).
      {"Vero-% on 24, vero-%:n mukaan ja alkoholi-‰ 0,5.",
       "vero prosentti on kaksi kymmentäneljä vero prosentin mukaan ja alkoholi promille nolla pilkku viisi"},
      // ... or to the word after it, its first part (prosenttia was said).
      {"Marginaali 0,6 %-yksikköä ja 10 %-15 %.",
       "marginaali nolla pilkku kuusi prosentti yksikköä ja kymmenen prosenttia viiva viisi toista prosenttia"},
      // A number's per cent joined to it by a hyphen before a word is the
      // word's attribute, in the genitive its ending writes (10-%:n), where
      // prosenttia was said; at the end of the sentence it is counted.
      {"Saat 10-% alennus, 5-% koron ja 5-%:n alennuksen, nousu 5-%.",
       "saat kymmenen prosentin alennus viiden prosentin koron ja viiden prosentin alennuksen nousu viisi prosenttia"},
      // A food label's energy, a measure word, and a work's number (op. ended
      // the sentence; kcal was read as a word).
      {"Energiaa 5 kcal, 1 kcal, sinfonia op. 9.", "energiaa viisi kilokaloria yksi kilokalori sinfonia opus yhdeksän"},
      {"Energiaa 1520 kJ, 1 kJ, 200 kJ:n raja.",
       "energiaa tuhat viisi sataakaksi kymmentä kilojoulea yksi kilojoule kahden sadan kilojoulen raja"},
      // A battery's ampere-hours and a packet's bags after their count
      // (their letters were spelled or read as a word).
      {"Akku 60 Ah, 1 Ah ja tee 20 pss, 1 pss, 3 pkt.",
       "akku kuusi kymmentä ampeerituntia yksi ampeeritunti ja tee kaksi kymmentä pussia yksi pussi kolme pakettia"},
      // A chemist's moles, a log's knots and a height above the sea (spelled
      // or read as words; after kn the number took its n for a genitive's),
      // and a unit that gives no case with its case written after it (viisi
      // minuutin was read).
      {"Liuos 1 mol/l, tuuli 15 kn, 1 kn, 12 kn:n puuska, 5 min:n tauko, huippu 1 324 m mpy.",
       "liuos yksi mooli litrassa tuuli viisi toista solmua yksi solmu kahden toista solmun puuska viiden minuutin "
       "tauko huippu tuhat kolme sataakaksi kymmentäneljä metriä merenpinnan yläpuolella"},
      // A sailing report's nautical miles (spelled); alone the letters stay.
      {"Matka 12 mpk, 1 mpk ja 5 mpk:n päässä, mpk yksin.",
       "matka kaksi toista meripeninkulmaa yksi meripeninkulma ja viiden meripeninkulman päässä äm pee koo yksin"},
      // An offer's least amount and the wind's force on the Beaufort scale
      // (väh. ended the sentence; Bft was spelled).
      {"Korotus väh. 50 €, Väh. 5 henkeä, tuulta 4 Bft ja 1 Bf.",
       "korotus vähintään viisi kymmentä euroa vähintään viisi henkeä tuulta neljä boforia ja yksi bofori"},
      // ... and a bag's most (its letters were read as a word and the period
      // ended the sentence).
      {"Laukku enint. 115 cm, Enint. 8 kg.",
       "laukku enintään sataviisi toista senttimetriä enintään kahdeksan kilogrammaa"},
      // A car's register before its number's word (read as a word, the period
      // ended the sentence).
      {"Auton rek. nro ABC-123, Rek. nro 5.", "auton rekisteri numero aa bee see viiva satakaksi kymmentäkolme "
       "rekisteri numero viisi"},
      // ... and the register's or the inventory's number written against its
      // word (the letters were spelled as a host name's).
      {"Auton rek.nro ABC-123, Rek.nro 5, inv.nro 12.",
       "auton rekisterinumero aa bee see viiva satakaksi kymmentäkolme rekisterinumero viisi inventaarionumero "
       "kaksi toista"},
      // ... and a number's short form as a compound's last part (its letters
      // were read as one word).
      {"Tuotenro 12345, tilausnro 55, asiakasnro 7.", "tuotenumero kaksi toista tuhatta kolme sataaneljä "
       "kymmentäviisi tilausnumero viisi kymmentäviisi asiakasnumero seitsemän"},
      // The weeks written short with their partitive (read as a word).
      {"Kurssi 8-16 vkoa, kesto 6 vkoa, 2 vkon kuluessa.",
       "kurssi kahdeksan viiva kuusi toista viikkoa kesto kuusi viikkoa kahden viikon kuluessa"},
      // A camera's megapixels after their number (spelled: äm pee äks);
      // MP alone keeps its letters.
      {"Kamera 12 Mpx, 1 Mpx, 8 MP:n ja MP on.",
       "kamera kaksi toista megapikseliä yksi megapikseli kahdeksan megapikselin ja äm pee on"},
      // A classified ad's asking price, horsepower, kilometres in thousands
      // and telephone (spelled: hoo pee, tee koo äm, pee); p. before no
      // zero-led number stays the letter.
      {"Hp. 4500 €, 150 hp, ajettu 150 tkm, p. 040 1234.",
       "hintapyyntö neljä tuhatta viisi sataa euroa sataviisi kymmentä hevosvoimaa ajettu sataviisi kymmentä tuhatta "
       "kilometriä puhelin nolla neljä nolla yksi kaksi kolme neljä"},
      {"P. Virtanen ja p. 5.", "pee virtanen ja pee viisi"},
      // A message's t. before a name is its greeting (tonnia was read);
      // after a number the ton, and a capital T. an initial.
      {"Kiitos! t. Liisa", "kiitos terveisin liisa"},
      {"Kuorma 5 t. ja T. Virtanen.", "kuorma viisi tonnia ja tee virtanen"},
      // A model year and an election result's party (vm. was spelled and
      // ended the sentence); Kok without its period is a name.
      {"Auto vm. 2015, Kok. 20,8 % ja Kok on.",
       "auto vuosimalli kaksi tuhatta viisi toista kokoomus kaksi kymmentä pilkku kahdeksan prosenttia ja kok on"},
      {"Ks. ss. 5-6 ja vv. 1900-1910.",
       "katso sivut viisi viiva kuusi ja vuosina tuhat yhdeksän sataa viiva tuhat yhdeksän sataakymmenen"},
      {"Toim. Virtanen, suom. Nieminen ja dipl.ins. Mäki.",
       "toimittaja virtanen suomeksi nieminen ja diplomi insinööri mäki"},
      {"Hinta sis. alv:n ja lk. 5 on yl. halpa.", "hinta sisältää arvonlisäveron ja luokka viisi on yleensä halpa"},
      {"Kaikki pl. Virtanen tulivat.", "kaikki pois lukien virtanen tulivat"},
      // A price each before its amount is said aa (a gravis was said); the
      // letter alone keeps its name.
      {"Myydään 2 kpl à 15 €, kirjain à.", "myydään kaksi kappaletta aa viisi toista euroa kirjain a gravis"},
      {"Ylityö 8 h á 25 €, kirjain á.", "ylityö kahdeksan tuntia aa kaksi kymmentäviisi euroa kirjain a akuutti"},
      // A flight level before its number (äf äl was said); alone its letters.
      {"Nouse FL 120, ei FL.", "nouse lentopinta satakaksi kymmentä ei äf äl"},
      {"Nousimme lentopinnalle FL 120.", "nousimme lentopinnalle äf äl satakaksi kymmentä"},
      // A course's credits after a number (opus was said), a tracker's average
      // and beats a minute, and a flat ad's debt-free price (ka. and vh. ended
      // the sentence; bpm was spelled).
      {"Kurssi 5 op ja 1 op, sinfonia op. 9.",
       "kurssi viisi opintopistettä ja yksi opintopiste sinfonia opus yhdeksän"},
      {"Syke ka. 132 bpm.", "syke keskimäärin satakolme kymmentäkaksi lyöntiä minuutissa"},
      {"Kaksio vh. 189 000 €.", "kaksio velaton hinta satakahdeksan kymmentäyhdeksän tuhatta euroa"},
      // A listing's building year and a leaflet's tablets (their periods
      // ended the sentence; the letters were spelled).
      {"Talo rv. 1985, 2 tabl./vrk.", "talo rakennusvuosi tuhat yhdeksän sataakahdeksan kymmentäviisi kaksi tablettia "
       "vuorokaudessa"},
      // A recipe's spoonfuls (spelled).
      {"Lisää 2 rkl lannoitetta ja 3 tl suolaa.",
       "lisää kaksi ruokalusikallista lannoitetta ja kolme teelusikallista suolaa"},
      // The first sentence and the word that opens the next.
      {"Myy Virtanen Ky. Hän myy.", "myy virtanen kommandiittiyhtiö hän"},
      // The party's period may close the sentence too (the two ran on).
      {"Voitti Kok. Sitten lähti.", "voitti kokoomus sitten"},
      {"Se kesti 5 kk. Sitten loppui.", "se kesti viisi kuukautta sitten"},
      // After a number the second reading, before a number or with no number
      // before it the first: seconds and years old (they were the letter äs
      // and vuonna), and the page.
      {"Odota 5 s ja lähde.", "odota viisi sekuntia ja lähde"},
      {"Odota 5 s.", "odota viisi sekuntia"},
      // ... at the sentence's end the pages after a book's word just before
      // them (the seconds were said); further off the seconds stay.
      {"Kirja, nidottu, 88 s.", "kirja nidottu kahdeksan kymmentäkahdeksan sivua"},
      {"Kirjan lataus kesti 5 s.", "kirjan lataus kesti viisi sekuntia"},
      // A league table's or a test's points after their count (the letter
      // was said); an edition's ordinal keeps painos.
      {"Sai 45 p., 1 p. ja 28 p", "sai neljä kymmentäviisi pistettä yksi piste ja kaksi kymmentäkahdeksan pistettä"},
      {"Katso s. 5 nyt.", "katso sivu viisi nyt"},
      // After katso or vertaa the page, whatever its number looks like
      // (syntynyt was read, as before a date).
      {"Ks. s. 12.3. ja vrt. s. 4.5.", "katso sivu kahdes toista kolmatta ja vertaa sivu neljäs viidettä"},
      {"Hän on 5 v. vanha.", "hän on viisi vuotta vanha"},
      // ... and so before a number that is no year (vuonna was said); a
      // year after a date keeps vuonna.
      {"Lapset 7-11 v. 10 €, syntyi 5.3. v. 1990.",
       "lapset seitsemän viiva yksi toista vuotta kymmenen euroa syntyi viides kolmatta vuonna tuhat yhdeksän "
       "sataayhdeksän kymmentä"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(cp1252(c.text).c_str(), &said), cp1252(c.words)) << c.text << said;
  }
}

// ---- Character names -----------------------------------------------------

// A name replaces its character, a blank before it (none at the text's
// start or after a blank).
TEST_F(FinnishLetters, CharactersAreNamedInFinnish) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"xa", "x aa"},        {"xÄ", "x ää"},          {"xw", "x kaksoisvee"}, {"xå", "x ruotsalainen oo"},
      {"x7", "x seitsemän"}, {"x@", "x ät-merkki"},   {"x€", "x euro"},       {"x½", "x puoli"},
      {"x-", "x tavuviiva"}, {"x'", "x heittomerkki"}, {"x.", "x piste"},     {"..", ". pisteitä"},
      {" a", " aa"},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    EXPECT_EQ(on_span("fin_char_name", 1, 2), 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read)) << c.text;
  }
}

TEST_F(FinnishLetters, SomeCharactersAreLeftToTheirReaders) {
  // A full stop before another one, and in an alphanumeric spell-out a
  // character that is neither letter, digit nor fraction.
  lay("..");
  EXPECT_EQ(on_span("fin_char_name", 0, 1), kFailed);
  EXPECT_EQ(text(), "..");
  fresh();
  lay("xa,");
  set_global("single_char_mode", global("alphanum_char_mode"));
  EXPECT_EQ(on_span("fin_char_name", 2, 3), kFailed);
  EXPECT_EQ(on_span("fin_char_name", 1, 2), 0);
  EXPECT_EQ(text(), "x aa,");
  // The soft hyphen and the no-break space say nothing and stay.
  for (const char* t : {"a\u00ad", "a\u00a0"}) {
    fresh();
    lay(t);
    EXPECT_EQ(on_span("fin_char_name", 1, 2), 0) << t;
    EXPECT_EQ(text(), cp1252(t)) << t;
  }
  // The hyphen before a negative number.
  fresh();
  lay("x-");
  set_global("number_type", global("minus_number_type"));
  EXPECT_EQ(on_span("fin_char_name", 1, 2), 0);
  EXPECT_EQ(text(), "x miinus");
  // In another language the hook names nothing and succeeds.
  fresh();
  lay("xa");
  another_language();
  EXPECT_EQ(on_span("char_name", 1, 2), 0);
  EXPECT_EQ(text(), "xa");
}

// Every character text can bring has a name (the soft hyphen's and the
// no-break space's are silence): no reader is left without one. The two
// bytes that stand for no character (0x81, 0x9D) come from no text.
TEST_F(FinnishLetters, EveryCharacterHasAName) {
  std::string missing;
  for (int byte = 1; byte < 256; ++byte) {
    const std::string c(1, static_cast<char>(byte));
    if (value("inp", "name", c.c_str()) <= 0 || pv::text::cp1252_code_point(static_cast<unsigned char>(byte)) == 0)
      continue;
    fresh();
    std::vector<uint8_t> v{static_cast<uint8_t>(value("inp", "name", c.c_str()))};
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"), v);
    if (on_span("fin_char_name", 0, 1) != 0) missing += " " + std::to_string(byte);
  }
  EXPECT_EQ(missing, "");
}

// ---- Runs of capitals ----------------------------------------------------

TEST_F(FinnishLetters, ARunOfCapitalsIsSpelledUnlessAWordCouldBeWrittenSo) {
  const struct {
    const char* letters;
    bool spelled;
  } cases[] = {
      {"sdp", true},     // consonants only
      {"eu", true},      // vowels only
      {"tv", true},      // the set spells it
      {"ic", true},      // the train (ii see; ic was read as a word)
      {"sak", true},     // k ends no Finnish word
      {"op", true},
      {"lvi", true},     // lv starts none
      {"nato", false},   {"kela", false}, {"hus", false},
      {"stro", false},   // a listed onset
      {"tlaa", true},    // tl starts none
      {"tekesit", false},  // six letters: a word
      {"isbt", true},    // bt ends none
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string(c.letters) + " ");
    EXPECT_EQ(on_span("fin_acrotest", 0, n(c.letters)), c.spelled ? 0 : kFailed) << c.letters;
  }
  // A written ending after the capitals: spelled.
  fresh();
  lay("nato:n ");
  set_ptr("letter_sequence_end", after(4));
  EXPECT_EQ(on_span("fin_acrotest", 0, 4), 0);
}

// ---- Letters of other languages ------------------------------------------

TEST_F(FinnishLetters, LettersOfOtherLanguagesBecomeTheOnesFinnishReads) {
  const struct {
    const char* written;
    const char* read;
  } cases[] = {
      {"àáâã", "aaaa"}, {"èéêë", "eeee"}, {"ìíîï", "iiii"}, {"òóôõœ", "ooooo"}, {"ùúû", "uuu"},
      {"üý", "yy"},     {"ø", "ö"},       {"æ", "ä"},       {"ß", "ss"},        {"ç", "s"},
      {"ð", "d"},       {"ñ", "n"},
      {"åäöš", "åäöš"},  // Finnish letters stay
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string(" ") + c.written + " ");
    EXPECT_EQ(on_span("normalize_fin_letters", 1, 1 + n(c.written)), 0) << c.written;
    EXPECT_EQ(text(), cp1252(std::string(" ") + c.read + " ")) << c.written;
  }
}

// The u between q and a vowel is typed a consonant; one made of ú, one at
// the span's start and one before a consonant are not.
TEST_F(FinnishLetters, TheUBetweenQAndAVowelGlides) {
  const struct {
    const char* text;
    int a, b, u;
    bool glide;
  } cases[] = {
      {"aquarelli", 0, 9, 2, true}, {"qúa", 0, 3, 1, false}, {"qua", 1, 3, 1, false}, {"qux", 0, 3, 1, false},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    ASSERT_EQ(on_span("normalize_fin_letters", c.a, c.b), 0) << c.text;
    EXPECT_EQ(inp_field(c.u, "letter_type") == value("inp", "letter_type", "con"), c.glide) << c.text;
  }
}

TEST_F(FinnishLetters, AHyphenBeforeTheLastWordPartsTheWords) {
  lay("EU-maa ");
  ASSERT_EQ(run_quietly("hyphenated_compound", ptr_cell(0, after(2))), 0);
  EXPECT_EQ(text(), "EU maa ");
  EXPECT_EQ(chars_before(0), 2);
  // Letters that do not reach the word's end, or none: the hyphen stays.
  for (const char* t : {"EU-maa5 ", "EU- x ", "EU-5 "}) {
    fresh();
    lay(t);
    EXPECT_EQ(run_quietly("hyphenated_compound", ptr_cell(0, after(2))), kFailed) << t;
    EXPECT_EQ(text(), t);
  }
}

// Through the sentence loop a single dash is read by where it stands: a
// hyphen before a word is silent, a minus before a number is said, and a
// dash between blanks before a word breaks the phrase unspoken.
TEST_F(FinnishLetters, ThroughTheSentenceLoopADashIsReadByItsPlace) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {{"Hän on 5-vuotias.", "hän on viisi vuotias"},
               {"Se maksaa -5 €.", "se maksaa miinus viisi euroa"},
               {"Tule - nyt heti!", "tule nyt heti"}};
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(cp1252(c.text).c_str(), &said), cp1252(c.words)) << c.text << said;
  }
}

// A no-break space parts words as a blank does, between words, before a
// sign or a question mark set off in the typographer's way, inside a
// quotation's guillemets and at the text's start: its name was read
// between the words ("sitova välilyönti").
TEST_F(FinnishLetters, ANoBreakSpaceIsReadAsABlank) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {{"Kiitos\u00a0avustasi.", "kiitos avustasi"},
               {"Kiitos\u00a0\u00a0avustasi.", "kiitos avustasi"},
               {"Se on 25\u00a0%.", "se on kaksi kymmentäviisi prosenttia"},
               {"Missä olet\u00a0?", "missä olet"},
               {"«\u00a0Kiitos\u00a0» hän sanoi.", "kiitos hän sanoi"},
               {"\u00a0Kiitos.", "kiitos"}};
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(cp1252(c.text).c_str(), &said), cp1252(c.words)) << c.text << said;
  }
}

}  // namespace
}  // namespace fifi_letters_test
