// The Italian readers of letter tokens on prepared charts: the clusters at
// a word's edges and the test that spells a run of capitals, the
// proclitic set apart, the letters Italian does not write, abbreviations
// in their contexts and the names of characters; and the readings a user
// hears through the sentence loop. Texts are written in UTF-8 and laid in
// the program's Windows-1252.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/laid_text.h"

namespace letters_test {
namespace {

using Italian = program_test::Of<0x50000>;

using laid_text::cp1252;

class ItalianLetters : public laid_text::LaidText<Italian> {
 protected:
  // Where pointer cell i ends, in characters from the chart's start.
  int cell_place(int i) const { return chars_before(i); }
};

// ---- Consonant clusters --------------------------------------------------

// The onset test from a word's first letter; a vowel must follow the
// consonants.
TEST_F(ItalianLetters, TheOnsetTestAcceptsItalianOnsetsBeforeAVowel) {
  const struct {
    const char* text;
    bool legal;
  } cases[] = {
      {"ta", true},     {"qa", false},    {"t", false},     {"a", false},     // one consonant, not q; a vowel after
      {"qua", true},    {"qui", true},    {"squa", true},   {"qi", false},    // q before its u only
      {"sta", true},    {"stra", true},   {"stla", false},  {"strpa", false}, // s and one, or s, one and r
      {"schi", true},   {"chi", true},    {"ghi", true},    {"cha", true},    // the fixed three and the pairs
      {"psa", true},    {"pneo", true},   {"whi", true},    {"hga", false},   // whatever vowel follows
      {"ya", true},     {"yo", true},     {"y", false},     {"yta", false},   // y begins a word as its consonant
      {"splendido", true}, {"sblocco", true}, {"spla", true}, {"scla", false},  // s, p or b, l, whatever follows
      {"gnomo", true},  {"cnidio", true}, {"tna", false},                     // g or c before n
      {"plato", true},  {"fla", true},    {"tla", false},   {"dla", false},   // before l
      {"tre", true},    {"dra", true},    {"sra", true},    {"vra", false},   {"mra", false},  // before r
      {"ps", false},    {"tsa", false},   {"cta", false},   {"tma", false},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    EXPECT_EQ(on_span("ital_legal_initial_cons", 0, 0), c.legal ? 0 : kFailed) << c.text;
  }
}

// The word-end test from the position after a word's last letter; a
// blank stands before the word.
TEST_F(ItalianLetters, TheWordEndTestAcceptsOneConsonantAndTheListedPairs) {
  const struct {
    const char* word;
    bool legal;
  } cases[] = {
      {"at", true},    {"ax", true},    {"t", true},     {"a", false},    {"ay", false},  // one consonant; none
      {"aks", true},   {"ats", true},                                                   // any consonant before s
      {"ald", true},   {"alt", true},   {"als", true},   {"alp", false},                // l before d, t, s
      {"ard", true},   {"art", true},   {"arn", true},   {"ark", false},                // r before d, t, s, n
      {"ast", true},   {"ash", true},   {"asz", true},   {"asl", true},   {"ask", false}, {"asp", false}, {"asm", false},
      {"aff", true},   {"all", true},   {"ann", true},   {"azz", true},   {"amm", false}, {"att", false}, {"akk", false},  // doubles
      {"arts", false}, {"ndt", false},                                                  // three never
  };
  for (const auto& c : cases) {
    fresh();
    const std::string w = std::string(" ") + c.word;
    lay(w);
    const int n = static_cast<int>(w.size());
    EXPECT_EQ(on_span("ital_legal_final_cons", n, n), c.legal ? 0 : kFailed) << c.word;
  }
}

// ---- Runs of capitals ----------------------------------------------------

// Spelled (the test succeeds) or read as a word; the letters are as the
// lowering leaves them, small.
TEST_F(ItalianLetters, TheAcronymTestSpellsWhatNoItalianWordCouldBe) {
  const struct {
    const char* run;
    bool spelled;
  } cases[] = {
      {"nato", false}, {"cgil", true},   {"fiat", false},   {"istat", false},  // the issue's pair; read
      {"tv", true},    {"ue", true},     {"aia", true},     {"xy", true},      // no vowel (y is none), vowels only
      {"inps", false}, {"asl", true},    {"oms", true},                        // the sets
      {"az", true},    {"it", true},     {"cet", true},    {"il", false},     // codes no word is; IL stays one
      {"un", false},   {"ed", false},    {"al", false},    {"ai", false},     // AI, IO: words of vowels alone
      {"io", false},
      {"dna", true},   {"fbi", true},                                          // an onset no word has
      {"abc", true},   {"atm", true},    {"arts", true},                       // an end no word has
      {"onu", false},  {"cisl", false},  {"enel", false},                      // a vowel and a legal end
      {"bcdfgha", false}, {"cnrtdlpa", false},                                 // seven letters and more: a word
      {"quanto", false}, {"questo", false}, {"qui", false}, {"qi", true},      // q and its u begin a word
      {"ghetto", false}, {"ghiro", false}, {"psiche", false}, {"pneuma", false}, // the pairs begin a word
      {"psi", false},    {"pse", true},                                          // the set over the pairs
      {"yoga", false},   {"yemen", false}, {"ymca", true},                       // y before a vowel begins a word
      {"flash", false},  {"crash", false}, {"jazz", false},  {"sport", false},   // the loans' ends
      {"bar", false},    {"film", true},   {"golf", true},                       // lm and lf no word ends with
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string(" ") + c.run + " ");
    const int n = static_cast<int>(std::string(c.run).size());
    EXPECT_EQ(on_span("ital_acrotest", 1, 1 + n), c.spelled ? 0 : kFailed) << c.run;
  }
}

// ---- The proclitic -------------------------------------------------------

// proclitic_end marks where the proclitic "l'" ends; the three pointers
// come back in cells 0 (the proclitic's start), 1 and 2 (the span read).
TEST_F(ItalianLetters, AProcliticIsSetApartFromTheWordAfterIt) {
  lay("l'amico ");
  EXPECT_EQ(run_quietly("process_proclitic", ptr_cell(0, 0), ptr_cell(1, after(0)), ptr_cell(2, after(7))), kFailed)
      << "no proclitic was found";
  set_ptr("proclitic_end", after(2));
  ASSERT_EQ(run_quietly("process_proclitic", ptr_cell(0, 0), ptr_cell(1, after(0)), ptr_cell(2, after(7))), 0);
  EXPECT_EQ(cell_place(0), 0);
  EXPECT_EQ(cell_place(1), 2);
  EXPECT_EQ(cell_place(2), 7);
  EXPECT_EQ(text(), "l'amico ");
}

TEST_F(ItalianLetters, AProcliticLowersItsLettersAndJoinsAWordOfAVowelAfterBlanks) {
  lay("L'  amico ");
  // The count stream runs through the blanks, as the input reader lays it.
  insert_short("char_count", after(2), after(4), 2);
  set_ptr("proclitic_end", after(2));
  ASSERT_EQ(run_quietly("process_proclitic", ptr_cell(0, 0), ptr_cell(1, after(0)), ptr_cell(2, after(2))), 0);
  EXPECT_EQ(text(), "l'amico ");
  EXPECT_EQ(cell_place(0), 0);
  EXPECT_EQ(cell_place(1), 2);
  EXPECT_EQ(cell_place(2), 7);
}

// Where the input reader's count runs through the blanks with the word
// after them, the count cannot lose them: the blank is put back after the
// proclitic, which ends the reading.
TEST_F(ItalianLetters, AProcliticKeepsItsBlankWhereTheCountRunsThroughIt) {
  lay("l' amico ");
  insert_short("char_count", after(2), after(8), 8);
  set_ptr("proclitic_end", after(2));
  ASSERT_EQ(run_quietly("process_proclitic", ptr_cell(0, 0), ptr_cell(1, after(0)), ptr_cell(2, after(2))), 0);
  EXPECT_EQ(text(), "l' amico ");
  EXPECT_EQ(cell_place(2), 2);
  EXPECT_EQ(global("tok_reading"), 5);
}

TEST_F(ItalianLetters, DigitsAfterAProcliticAreReadAsANumber) {
  lay("l'8 ");
  set_ptr("proclitic_end", after(2));
  ASSERT_EQ(run_quietly("process_proclitic", ptr_cell(0, 0), ptr_cell(1, after(0)), ptr_cell(2, after(2))), 0);
  EXPECT_EQ(global("tok_reading"), 5);
  EXPECT_EQ(cell_place(1), 0) << "the proclitic stays part of the span";
}

TEST_F(ItalianLetters, ATokenThatDoesNotStartWithALetterIsNoLetterSequence) {
  for (const char* t : {"3ab ", "#ab ", " ab "}) {
    fresh();
    lay(t);
    EXPECT_EQ(on_span("letter_sequence", 0, 3), kFailed) << t;
    EXPECT_EQ(text(), t) << t;
  }
}

// ---- Letters Italian does not write --------------------------------------

TEST_F(ItalianLetters, LettersOfOtherLanguagesBecomeTheLettersItalianReadsForThem) {
  const struct {
    const char* written;
    const char* read;
  } cases[] = {
      {"áâãäåæ", "aaaaaa"}, {"ð", "d"},    {"ç", "s"},    {"êë", "ee"},  {"íîï", "iii"}, {"ñ", "n"},
      {"ôõöøœ", "ooooo"},   {"š", "s"},    {"ß", "ss"},   {"úûü", "uuu"}, {"ý", "i"},
      {"àèéìòóù", "àèéìòóù"},  // Italian's own accents stay
      {"straße", "strasse"}, {"ssß", "ssss"},  // what a rewrite puts in is not looked at again
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string(" ") + c.written + " ");
    const int n = static_cast<int>(cp1252(c.written).size());
    EXPECT_EQ(on_span("normalize_ital_letters", 1, 1 + n), 0) << c.written;
    EXPECT_EQ(text(), cp1252(std::string(" ") + c.read + " ")) << c.written;
  }
}

// ---- Abbreviations ---------------------------------------------------------

// The dictionary on its own: the span from place a to place b of the
// laid text, after a token of the kind given.
TEST_F(ItalianLetters, TheAbbreviationDictionaryExpandsInItsContexts) {
  const struct {
    const char* text;
    int a, b;
    int16_t prev_kind;  // 0 none, 3 a number
    const char* read;   // nullptr: not expanded
    int16_t mark;
  } cases[] = {
      {"ecc. ", 0, 3, 0, "eccetera. ", 0},
      {"t.ind. ", 0, 5, 0, "tempo indeterminato. ", 0},  // a job advert's contract, inner period kept
      {"t.det. ", 0, 5, 0, "tempo determinato. ", 0},
      {"Sig. Rossi ", 0, 3, 0, "signor. Rossi ", 1},
      {"Dott. Bianchi ", 0, 4, 0, "dottor. Bianchi ", 1},  // before a name without its e
      {"sig.ra ", 0, 6, 0, "signora ", 1},
      {"V.le Rossi ", 0, 4, 0, "viale Rossi ", 1},  // the capital is the street name
      {"Prof.ssa Neri ", 0, 8, 0, "professoressa Neri ", 1},  // the women's titles, inner period kept
      {"sig.na Rossi ", 0, 6, 0, "signorina Rossi ", 1},
      {"Gent.ma Rossi ", 0, 7, 0, "gentilissima Rossi ", 1},
      {"Spett.le ditta ", 0, 8, 0, "spettabile ditta ", 1},
      {"v.le Rossi ", 0, 4, 0, "viale Rossi ", 1},
      {"ab ", 0, 2, 0, nullptr, 0},                 // no entry
      {"m ", 0, 1, 0, nullptr, 0},                  // the metre after a number only
      {"n. 5 ", 0, 1, 0, "numero. 5 ", 0},          // before a number
      {"n. sì ", 0, 1, 0, nullptr, 0},
      {"n. colli 3 ", 0, 1, 0, "numero di. colli 3 ", 0},  // before a count's noun, its number
      {"n. inv. 56 ", 0, 1, 0, "numero di. inv. 56 ", 0},  // and a register's short word (it was enne)
      {"n. libri ", 0, 1, 0, nullptr, 0},
      {"n. FT123 ", 0, 1, 0, "numero. FT123 ", 1},   // before a code of capitals, its period no end
      {"n. AB/27 ", 0, 1, 0, "numero. AB/27 ", 1},
      {"n. Ab12 ", 0, 1, 0, nullptr, 0},             // not capitals alone
      {"n. ABCDE12 ", 0, 1, 0, nullptr, 0},          // five capitals: no code it numbers
      {"feb. 2027 ", 0, 3, 0, "febbraio. 2027 ", 0},  // a month before its year
      {"feb. Poi ", 0, 3, 0, nullptr, 0},
      {"gen. 2027 ", 0, 3, 0, "gennaio. 2027 ", 0},  // before its year the month, else the general
      {"gen. Rossi ", 0, 3, 0, "generale. Rossi ", 1},
      {"pp. 30 ", 0, 2, 0, "pagine. 30 ", 0},  // the plurals, before the first number
      {"nn. 3 ", 0, 2, 0, "numeri. 3 ", 0},
      {"Pag. 5 ", 0, 3, 0, "pagina. 5 ", 0},      // a plain entry's capital, opening a sentence
      {"m.q. ", 0, 3, 0, "metri quadrati. ", 0},  // no singular word before it: the plural
      {"c.a. ", 0, 3, 0, "corrente anno. ", 0},
      {"S. Pietro ", 0, 1, 0, "san. Pietro ", 1},   // the saint by the name after it
      {"S. Antonio ", 0, 1, 0, "sant. Antonio ", 1},
      {"S. Stefano ", 0, 1, 0, "santo. Stefano ", 1},
      {"S. Lucia ", 0, 1, 0, "santa. Lucia ", 1},
      {"S. Rossi ", 0, 1, 0, nullptr, 0},           // a name in none of the sets
      {"S. pietro ", 0, 1, 0, nullptr, 0},          // no capital
      {"S.Pietro ", 0, 1, 0, nullptr, 0},           // no blank
      {"min. -3 ", 0, 3, 0, "minimo. -3 ", 0},      // with its period and no number before it the least
      {"min -3 ", 0, 3, 0, nullptr, 0},
      {"ed. Einaudi ", 0, 2, 0, "edizione. Einaudi ", 1},  // the edition, its period in the sentence
      {"ed esco ", 0, 2, 0, nullptr, 0},            // the conjunction
      {"c. 3 ", 0, 1, 0, "comma. 3 ", 0},            // the clause before its number
      {"c 3 ", 0, 1, 0, nullptr, 0},
      {"c. Rossi ", 0, 1, 0, nullptr, 0},
      {"v. sopra ", 0, 1, 0, "vedi. sopra ", 1},     // the see-also, its period in the sentence
      {"v. 12 ", 0, 1, 0, "vedi. 12 ", 1},
      {"v. Poi ", 0, 1, 0, nullptr, 0},              // before a capital: the letter, whose period may close
      {"v sopra ", 0, 1, 0, nullptr, 0},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    set_global("prev_tok_type", c.prev_kind);
    const int32_t rc = on_span("ital_abbr", c.a, c.b);
    EXPECT_EQ(rc, c.read == nullptr ? kFailed : 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read == nullptr ? c.text : c.read)) << c.text;
    EXPECT_EQ(global("abbr_mark"), c.mark) << c.text;
  }
  // The metre after a number; the ending is the number reader's.
  fresh();
  lay("m ");
  set_global("prev_tok_type", 3);
  EXPECT_EQ(on_span("ital_abbr", 0, 1), 0);
  EXPECT_EQ(text().substr(0, 4), "metr");
  // The minute after a number, with its period or without it.
  for (const char* t : {"min ", "min. "}) {
    fresh();
    lay(t);
    set_global("prev_tok_type", 3);
    EXPECT_EQ(on_span("ital_abbr", 0, 3), 0) << t;
    EXPECT_EQ(text().substr(0, 5), "minut") << t;
  }
}

// The whole reader: the token from place 0 to the end of its letters
// (place b); cell 1 comes back where the token is cut.
TEST_F(ItalianLetters, AnAbbreviationTakesItsPeriodInsideASentenceOnly) {
  const struct {
    const char* text;
    int b;
    const char* read;  // nullptr: no abbreviation
    int end;           // where the token ends after the reading
  } cases[] = {
      {"Sig. Rossi", 3, "signor. Rossi", 7},  // the period goes with the title
      {"ecc. Poi", 3, "eccetera. Poi", 8},    // where it ends the sentence it stays outside
      {"ecc. poi", 3, "eccetera. poi", 9},    // inside the sentence it goes with the token
      {"ecc", 3, "eccetera", 8},              // written without its period
      {"sig.ra Rossi", 6, "signora Rossi", 7},
      {"prof. di storia", 4, "professor. di storia", 10},  // the word "prof" with its period inside a sentence
      {"prof di storia", 4, nullptr, 0},                    // without it, the word
      {"prof. Poi", 4, nullptr, 0},                         // at the sentence's end, the word
      {"prof. Bianchi", 4, "professor. Bianchi", 10},       // before a name, the title
      {"sen. Rossi", 3, "senatore. Rossi", 9},              // an office's title: its period ends no sentence
      {"magg. Verdi", 4, "maggiore. Verdi", 9},
      {"gen. Poi", 3, "generale. Poi", 9},                  // a title's period, whatever capital follows
      {"Rag. Fantozzi", 3, "ragionier. Fantozzi", 10},      // the accountant's and a letter's titles
      {"Egr. Sig", 3, "egregio. Sig", 8},
      {"Sig,", 3, "signor,", 6},
      {"Sigg.x", 3, nullptr, 0},                            // no word end after the period
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    const int32_t rc = run_quietly("abbreviation", ptr_cell(0, after(0)), ptr_cell(1, after(c.b)), ptr_cell(2, 0));
    EXPECT_EQ(rc, c.read == nullptr ? kFailed : 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read == nullptr ? c.text : c.read)) << c.text;
    if (c.read != nullptr) {
      EXPECT_EQ(cell_place(1), c.end) << c.text;
      EXPECT_EQ(global("tok_reading"), 2) << c.text;
    }
  }
}

TEST_F(ItalianLetters, NoAbbreviationIsReadWithTheSwitchOffOrInAnAddress) {
  for (const char* global_name : {"abbr_dict_on", "host_or_path"}) {
    fresh();
    lay("ecc. ");
    set_global(global_name, global_name == std::string("abbr_dict_on") ? 0 : 2);
    EXPECT_EQ(on_span("abbreviation", 0, 3), kFailed) << global_name;
    EXPECT_EQ(text(), "ecc. ") << global_name;
  }
}

// ---- Character names -------------------------------------------------------

TEST_F(ItalianLetters, ACharacterIsReplacedByItsNameKeptApartFromWhatStandsBefore) {
  const struct {
    const char* text;
    int a;
    int16_t spell_mode;
    const char* read;  // nullptr: not named
  } cases[] = {
      {"x@", 1, 0, "x chiocciola"},    // a blank before the name
      {"b", 0, 0, "bi"},               // a letter at the chart's start
      {"B", 0, 0, "bi"},               // a capital as its small letter
      {"a", 0, 0, nullptr},            // a letter that is a word: only spelled
      {"è", 0, 0, nullptr},
      {"a", 0, 2, "a"},
      {"È", 0, 2, "e con accento grave"},
      {"x+", 1, 1, nullptr},           // a sign inside a code of letters and digits
      {"x7", 1, 1, "x sette"},
      {"l'#", 2, 0, "l'cancelletto"},  // after a letter and an apostrophe inside a token
      {"\u00ad", 0, 0, "\u00ad"},      // the soft hyphen says nothing
      // The section sign doubled is its plural, said once (sezione sezione
      // was said); spelled, each keeps its name.
      {"§§", 0, 0, "§§"},
      {"§§", 1, 0, "§ sezioni"},
      {"§§", 1, 2, "§ sezione"},
      {"\u00bd", 0, 0, "un mezzo"},
      {"\u00a4", 0, 0, "simbolo di valuta"},
      {"\u00a0", 0, 0, nullptr},       // a character without a name
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    set_global("spell_mode", c.spell_mode);
    EXPECT_EQ(on_span("ital_char_name", c.a, c.a + 1), c.read == nullptr ? kFailed : 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read == nullptr ? c.text : c.read)) << c.text;
  }
}

// Every character of the input has a name in spelled text, but the
// blanks and the two bytes Windows-1252 leaves unassigned.
TEST_F(ItalianLetters, EveryCharacterButTheBlanksIsNamedInSpelledText) {
  int named = 0;
  for (int byte = 0x21; byte <= 0xFF; ++byte) {
    const std::string c(1, static_cast<char>(byte));
    if (value("inp", "name", c.c_str()) <= 0 || byte == 0xA0 || byte == 0x81 || byte == 0x9D) continue;
    fresh();
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"),
           {static_cast<uint8_t>(value("inp", "name", "x")), static_cast<uint8_t>(value("inp", "name", c.c_str()))});
    set_global("spell_mode", 2);
    const std::string before = text();
    EXPECT_EQ(on_span("ital_char_name", 1, 2), 0) << "byte 0x" << std::hex << byte;
    if (byte != 0xAD) {
      EXPECT_NE(text(), before) << "byte 0x" << std::hex << byte;
    }
    ++named;
  }
  EXPECT_GT(named, 150);
}

TEST_F(ItalianLetters, ADashSaysWhatItsReaderMadeOfIt) {
  const struct {
    const char* text;
    int16_t num_kind, hyphen_accepted;
    const char* read;
  } cases[] = {
      {"-", 0, 0, "trattino"},      {"-", 6, 0, "meno"},  {"-", 6, 1, "-"},  {"-", 0, 1, "-"},
      {"\u2013", 0, 0, "trattino corto"}, {"\u2013", 6, 0, "\u2013"},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    set_global("num_kind", c.num_kind);
    set_global("hyphen_num_accepted", c.hyphen_accepted);
    EXPECT_EQ(on_span("ital_char_name", 0, 1), 0) << c.text << c.num_kind << c.hyphen_accepted;
    EXPECT_EQ(text(), cp1252(c.read)) << c.text << c.num_kind << c.hyphen_accepted;
  }
}

// ---- Through the sentence loop --------------------------------------------

// The words of the text's first sentence as the letter readers leave them
// on the input (the letter runs, small). A row whose reading needs a rule
// not built yet is reported as skipped, with what the rules said.
TEST_F(ItalianLetters, WrittenLettersReadAsTheUserHearsThem) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Il Sig. Rossi e il Dott. Bianchi.", "il signor rossi e il dottor bianchi"},
      {"Libri, quaderni ecc.", "libri quaderni eccetera"},
      {"Mele, pere etc. e poi.", "mele pere eccetera e poi"},  // was "etk", the sentence ended
      {"La NATO e la CGIL.", "la nato e la ci gi i elle"},
      {"L'amico e l'ONU.", "l'amico e l'onu"},
      {"Il prof. di storia.", "il professor di storia"},
      {"Il prof. Bianchi ha parlato.", "il professor bianchi ha parlato"},  // a name after the title
      // A title's period before the name is no sentence end.
      {"L'ing. Bianchi arriva.", "l'ingegner bianchi arriva"},
      {"L'avv. Rossi e l'arch. Verdi.", "l'avvocato rossi e l'architetto verdi"},
      {"Il geom. Neri e il Prof. Bianchi.", "il geometra neri e il professor bianchi"},
      {"In V.le Rossi vive S. Antonio.", "in viale rossi vive sant antonio"},
      {"Vedi FBI e WWF.", "vedi effe bi i e doppia vu doppia vu effe"},
      {"Scrivi @ e #.", "scrivi chiocciola e cancelletto"},
      {"Dura ~5 min, premi ~.", "dura circa cinque minuti premi tilde"},  // an approximation before its number
      {"Fa 3 × 4 = 12 e 8 ÷ 2.", "fa tre per quattro uguale dodici e otto diviso due"},  // a sum's words
      {"Febbre > 38 e 5 < 7.", "febbre maggiore di trentotto e cinque minore di sette"},  // a comparison's
      // A power's square and cube (numero due in apice).
      {"Calcola 10² e x³.", "calcola dieci al quadrato e ics al cubo"},
      {"Straße del Ñandú.", "strasse del nandu"},
      {"Il qwrtz!", "il cu doppia vu erre ti zeta"},          // no vowel: spelled
      {"QUANTO COSTA?", "quanto costa"},                        // q and its u begin a word
      {"QUESTO È VERO.", "questo è vero"},
      {"Il QI e la NATO.", "il cu i e la nato"},
      {"GHETTO, GHIRO E PSICHE.", "ghetto ghiro e psiche"},     // the pairs of onsets begin a word
      {"YOGA E WHISKY.", "yoga e whisky"},
      {"Il PD e il PSE.", "il pi di e il pi esse e"},
      {"IL VOLO AZ 610, POI AI MONTI, IO E TE.", "il volo a zeta seicento dieci poi ai monti io e te"},
      {"Lo stadio dell'AC Milan, il settore IT, il treno IC.",
       "lo stadio dell'a ci milan il settore i ti il treno i ci"},
      // A building's energy index is spelled (read as a word).
      {"L'IPE della casa.", "l'i pi e della casa"},
      // The loans' word ends: read in capitals; lm is no Italian end.
      {"FLASH, JAZZ, SPORT E BAR.", "flash jazz sport e bar"},
      {"IL FILM.", "il effe i elle emme"},
      // Capitals each with its period: spelled, no period read by its name.
      {"Negli U.S.A. e all'F.B.I. oggi.", "negli u esse a e all'effe bi i oggi"},
      {"Il P.S. della C.G.I.L.", "il pi esse della ci gi i elle"},
      {"N.B. leggere.", "nota bene leggere"},                    // the abbreviation first
      {"Vedi X.Y e a.b.", "vedi ics ipsilon e a bi"},
      // The acute accent written for the apostrophe elides as it does.
      {"L\xc2\xb4" "amico dell\xc2\xb4" "anno, perche\xc2\xb4?", "l'amico dell'anno perch\xc3\xa9"},
      // Offices' and ranks' titles keep the sentence open before the name.
      {"Il sen. Rossi e il Gen. Bianchi.", "il senatore rossi e il generale bianchi"},
      {"Il cav. Neri, il Magg. Verdi e il pres. Conti.",
       "il cavalier neri il maggiore verdi e il presidente conti"},
      // A citation's same place, said whole (it was read as a word).
      {"Cfr. ibid., p. 12.", "confronta ibidem pagina dodici"},
      // A chat's shorthand, where the letters were spelled.
      {"Xk\xc3\xa9 no, cmq va bene e non so xch\xc3\xa9.", "perch\xc3\xa9 no comunque va bene e non so perch\xc3\xa9"},
      {"Km 5, poi 3 Kg e 2 Cm.", "chilometro cinque poi tre chilogrammi e due centimetri"},  // a unit's capital
      {"Vedi RAI3 e Rai3.", "vedi erre a i tre e rai tre"},      // capitals before digits: a code
      {"Dal punto B al punto A.", "dal punto bi al punto a"},  // a lone capital is spelled
      // Languages' and countries' codes no Italian word spells (they were read as words).
      {"Lingue EN, ES, RU e KO.", "lingue e enne e esse erre u e cappa o"},
      {"Il case TO-220 e Moncalieri (TO).", "il case ti o duecentoventi e moncalieri torino"},  // a case's letters
      {"Pratica rif. AB-123, gruppo AB.", "pratica riferimento a bi centoventitré gruppo a bi"},  // a code's pair
      // A soldier's medal and an international code (the letters were spelled, intl. read as a word and its
      // period cut the sentence).
      {"Il gen. Rossi, M.O.V.M., e il codice intl. del paese.",
       "il generale rossi medaglia d'oro al valor militare e il codice internazionale del paese"},
  };
  if (handle("sentence_complete") == -1) GTEST_SKIP() << "the sentence loop is not built yet";
  std::string unbuilt;
  for (const auto& row : rows) {
    fresh();
    const std::string said = read_sentence(cp1252(row.text).c_str());
    if (said.find("not built yet") != std::string::npos) {
      unbuilt += std::string("\n") + row.text + ": " + said;
      continue;
    }
    std::string words, run;
    for (const char ch : text() + " ") {
      const auto b = static_cast<unsigned char>(ch);
      if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0 || ch == '\'') {
        run += static_cast<char>((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7) ? b + 0x20 : b);
      } else if (!run.empty()) {
        words += (words.empty() ? "" : " ") + run;
        run.clear();
      }
    }
    EXPECT_EQ(words, cp1252(row.words)) << row.text;
  }
  if (!unbuilt.empty()) GTEST_SKIP() << "rules not built yet:" << unbuilt;
}

// ---- The hooks ---------------------------------------------------------------

// In another language the hooks succeed having done nothing; in Italian
// they answer the Italian rule.
TEST_F(ItalianLetters, TheHooksDoNothingInAnotherLanguage) {
  for (const char* hook : {"char_name", "abbr", "acrotest", "normalize_letters"}) {
    fresh();
    lay("ß ");
    set_global("curr_lang", 3);
    EXPECT_EQ(run_quietly(hook, ptr_cell(0, after(0)), ptr_cell(1, after(1)), ptr_cell(2, 0)), 0) << hook;
    EXPECT_EQ(text(), cp1252("ß ")) << hook;
  }
  fresh();
  lay("ß ");
  EXPECT_EQ(run_quietly("abbr", ptr_cell(0, after(0)), ptr_cell(1, after(1)), ptr_cell(2, 0)), kFailed);
  EXPECT_EQ(on_span("acrotest", 0, 1), 0) << "a consonant alone is spelled";
  EXPECT_EQ(on_span("normalize_letters", 0, 1), 0);
  EXPECT_EQ(text(), "ss ");
  EXPECT_EQ(on_span("char_name", 0, 1), 0);
  EXPECT_EQ(text(), "esses ");
}

}  // namespace
}  // namespace letters_test
