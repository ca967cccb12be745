// The French text stage's readers of tokens, characters, words and file
// names on prepared charts: the token dictionary, the potential sentence
// end, where a word begins, the bracketed ending, the character names in
// their contexts, the extension and the path, the drive word, and the
// signs (brackets, apostrophes, slashes, dashes) and sentence ends.
// Texts are written in UTF-8 and laid in the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"
#include "tests/Engine/Languages/frfr61/text_chart.h"

namespace text_test {
namespace {

using French = program_test::Of<0x30000>;

using french_test::cp1252;

using french_test::State;

class FrenchText : public french_test::TextChart<program_test::ProgramOf<French>> {};

// The token dictionary replaces a whole token by its reading; a saint's
// short form only before a hyphen and a capital, a title only where no
// period ends its word. Outside French the hook
// leaves the token and lets the lookup go on.
TEST_F(FrenchText, TheTokenDictionaryReplacesWholeTokens) {
  const struct {
    const char* text;
    int a, b;
    bool found;
    const char* after;
  } cases[] = {
      {"Mme Dupont", 0, 3, true, "madame Dupont"},
      {"le n° 5", 3, 5, true, "le numéro 5"},
      {"C++", 0, 3, true, "cé plus plus"},
      {"24h/24", 0, 6, true, "24 heures sur 24"},
      {"St-Denis", 0, 2, true, "saint-Denis"},
      {"Ste-Anne", 0, 3, true, "sainte-Anne"},
      {"St-denis", 0, 2, false, "St-denis"},
      {"St Denis", 0, 2, false, "St Denis"},
      {"St", 0, 2, false, "St"},
      {"Mmes", 0, 4, true, "mesdames"},
      {"Mme.", 0, 4, false, "Mme."},
      {"chat", 0, 4, false, "chat"},
      // Units written without a period; in capitals they are letters.
      {"5 km", 2, 4, true, "5 kilomètres"},
      {"2 kg", 2, 4, true, "2 kilogrammes"},
      {"30 cm", 3, 5, true, "30 centimètres"},
      {"KM", 0, 2, false, "KM"},
      // A title with the period that ends its word is the abbreviation
      // dictionary's; one whose period does not end the word stays here.
      {"Dr. Dupont", 0, 2, false, "Dr. Dupont"},
      {"le Dr.", 3, 5, false, "le Dr."},
      {"Dr.Dupont", 0, 2, true, "docteur.Dupont"},
      {"Vve. Roy", 0, 3, true, "veuve. Roy"},
      // The lawyer's title is the pronoun too: the title only before a
      // blank and a capitalised name.
      {"Me Roy", 0, 2, true, "maître Roy"},
      {"Me voici", 0, 2, false, "Me voici"},
      {"Me ROY", 0, 2, false, "Me ROY"},
      {"Me-Roy", 0, 2, false, "Me-Roy"},
      {"Me", 0, 2, false, "Me"},
      {"la Dre Roy", 3, 6, true, "la docteure Roy"},
      // A title in capitals only before a blank and a capital: elsewhere
      // it may be an acronym, and the letter readers spell it.
      {"MLLE DUPONT", 0, 4, true, "mademoiselle DUPONT"},
      {"DR MARTIN", 0, 2, true, "docteur MARTIN"},
      {"DR Martin", 0, 2, true, "docteur Martin"},
      {"la DR de Paris", 3, 5, false, "la DR de Paris"},
      {"DR", 0, 2, false, "DR"},
      {"MME. DUPONT", 0, 3, false, "MME. DUPONT"},
      {"Gagnon ltée", 7, 11, true, "Gagnon limitée"},
      {"Gagnon Ltée", 7, 11, true, "Gagnon limitée"},
      {"Laval (QC)", 7, 9, true, "Laval (québec)"},
      {"Laval, Qc", 7, 9, true, "Laval, québec"},
      {"Montréal vs Boston", 9, 11, true, "Montréal versus Boston"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(on_range("tok_dict", c.text, c.a, c.b), c.found ? 0 : pvv::kRuleFailed) << c.text;
    EXPECT_EQ(text(), c.after) << c.text;
    fresh();
  }
  EXPECT_EQ(on_range("tok_dict", "Mme", 0, 3, {{"language", "lang_german"}}), 0);
  EXPECT_EQ(text(), "Mme");
  // M after an amount is its million (vingt monsieur was read); after a
  // word it is the letter, left to the letter readers.
  fresh();
  EXPECT_EQ(on_range("tok_dict", "20 M", 3, 4, {{"prev_token_type", "tt_number"}}), 0);
  EXPECT_EQ(text(), "20 millions");
  fresh();
  EXPECT_EQ(on_range("tok_dict", "la M", 3, 4), pvv::kRuleFailed);
  EXPECT_EQ(text(), "la M");
  fresh();
  EXPECT_EQ(on_range("tok_dict", "3 M. Dupont", 2, 3, {{"prev_token_type", "tt_number"}}), pvv::kRuleFailed);
  EXPECT_EQ(text(), "3 M. Dupont");
  // With the abbreviations switched off, the title is read here all the
  // same.
  fresh();
  EXPECT_EQ(on_range("tok_dict", "Dr. Dupont", 0, 2, {{"abbr_enabled", "bool_false"}}), 0);
  EXPECT_EQ(text(), "docteur. Dupont");
}

// A final mark, after any closing signs, may end the sentence, and the
// position is kept; an ellipsis's first period may not.
TEST_F(FrenchText, APotentialSentenceEndIsAFinalMarkBeforeClosingSigns) {
  const struct {
    const char* text;
    int k;
    bool ends;
  } cases[] = {
      {"fin.", 4, true},   {"fin?", 4, true},  {"fin.»", 5, true}, {"fin.)", 5, true},
      {"fin", 3, false},   {"fin)", 4, false}, {"", 0, false},     {"fin...", 4, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(at("potential_sent_end", c.text, c.k), c.ends ? 0 : pvv::kRuleFailed) << c.text;
    if (c.ends) {
      EXPECT_EQ(ptr("sent_end"), after(c.k)) << c.text;
    }
    fresh();
  }
}

// A word begins after a hyphen, a slash or a dash, at the chart's start
// or after a blank, also behind the brackets and quotes that open it.
TEST_F(FrenchText, AWordBeginsAfterAJoinerABlankOrTheStart) {
  const struct {
    const char* text;
    int k;
    bool begins;
  } cases[] = {
      {"mot", 0, true},      {"a-b", 2, true},   {"et/ou", 3, true}, {"x «mot", 3, true},
      {"(«mot", 2, true},    {"x mot", 2, true}, {"ab", 1, false},   {"a(b", 2, false},
      {"a «(b", 4, true},    {"a.«b", 3, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(at("beg_of_word", c.text, c.k), c.begins ? 0 : pvv::kRuleFailed) << c.text << " at " << c.k;
    fresh();
  }
}

// A word ends before punctuation, a blank, the end of the text read, a
// run of apostrophes that ends one, or the closing guillemet.
TEST_F(FrenchText, AWordEndsBeforePunctuationTheEndOrAClosingGuillemet) {
  const struct {
    const char* text;
    int k;
    bool ends;
  } cases[] = {
      {"mot", 3, true},  {"mot.", 3, true}, {"mot x", 3, true}, {"«mot»", 4, true}, {"mot''", 3, true},
      {"mots", 3, false}, {"mot'x", 3, false}, {"mot«", 3, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(at("end_of_word", c.text, c.k), c.ends ? 0 : pvv::kRuleFailed) << c.text;
    fresh();
  }
}

// A one-letter ending in brackets joins its word where the word ends
// after it, or after the plural's s that follows a bracketed feminine;
// the end pointer moves past it (and a closing apostrophe). The feminine
// that doubles the word's last consonant joins it too, only after that
// consonant (technicien(ne) was read technicien ne). Any other letter
// after the brackets leaves them.
TEST_F(FrenchText, ABracketedEndingJoinsItsWord) {
  const struct {
    const char* text;
    int word, rc;
    const char* after;
    int end;
  } cases[] = {
      {"ami(e)", 3, 0, "amie", 4},
      {"client(s) ", 6, 0, "clients ", 7},
      {"ami(e)'", 3, 0, "amie'", 5},
      {"ami(e)s", 3, 0, "amies", 5},
      {"étudiant(e)s, ", 8, 0, "étudiantes, ", 10},
      {"ami(e)s'", 3, 0, "amies'", 6},
      {"ami(e)x", 3, 0, "ami(e)x", 3},
      {"ami(e)se", 3, 0, "ami(e)se", 3},
      {"ami(s)s", 3, 0, "ami(s)s", 3},
      {"technicien(ne)", 10, 0, "technicienne", 12},
      {"professionnel(le)s ", 13, 0, "professionnelles ", 16},
      {"muet(te)", 4, 0, "muette", 6},
      {"chien(le)", 5, pvv::kRuleFailed, "chien(le)", 5},
      // A longer feminine: both forms, the word's end where it was.
      {"acteur(trice) ", 6, 0, "acteur ou actrice ", 6},
      {"heureux(se)", 7, 0, "heureux ou heureuse", 7},
      {"Paris(France)", 5, pvv::kRuleFailed, "Paris(France)", 5},
      {"ami(x)", 3, pvv::kRuleFailed, "ami(x)", 3},
      {"ami(e", 3, pvv::kRuleFailed, "ami(e", 3},
  };
  for (const auto& c : cases) {
    lay(c.text);
    const uint32_t end = ptr_cell(0, after(c.word));
    EXPECT_EQ(run_quietly("process_final_parenthetical", end), c.rc) << c.text;
    EXPECT_EQ(text(), c.after) << c.text;
    EXPECT_EQ(chars_before(0), c.end) << c.text;
    fresh();
  }
}

// Each character by its French name, the names that hang on the context
// the readers leave, and the letters that are words by themselves.
TEST_F(FrenchText, EachCharacterReadsAsItsNameInItsContext) {
  const struct {
    const char* text;
    int k;
    State state;
    bool named;
    const char* after;
  } cases[] = {
      {"xb", 1, {}, true, "x bé"},
      {"xé", 1, {}, true, "x e accent aigu"},
      {"xe", 1, {}, true, "x e"},
      {"x@", 1, {}, true, "x à"},
      {"x@", 1, {{"email_reading", "addr_part"}}, true, "x arobase"},
      {"3-", 1, {}, true, "3 tiret"},
      {"3-", 1, {{"number_kind", "num_dashed"}}, true, "3 moins"},
      {"3-", 1, {{"hyphen_reading", "hyphen_prev_word"}}, true, "3 à"},
      {"3-", 1, {{"hyphen_reading", "hyphen_next_word"}}, true, "3 à"},
      {"km/", 2, {}, true, "km barre oblique"},
      {"km/", 2, {{"slash_reading", "slash_measure"}}, true, "km par"},
      {"km/", 2, {{"slash_reading", "slash_plain"}}, true, "km sur"},
      {"x*", 1, {}, true, "x astérisque"},
      // The section sign doubled is its plural, said once (paragraphe
      // paragraphe was said); spelled, each keeps its name.
      {"§§", 0, {}, true, "§§"},
      {"§§", 1, {}, true, "§ paragraphes"},
      {"§§", 1, {{"spell_mode", "2"}}, true, "§ paragraphe"},
      {"1", 0, {}, true, "un"},
      {"7", 0, {}, true, "sept"},
      // a, y and t are words in running text.
      {"a", 0, {}, false, "a"},
      {"A.", 0, {}, true, "a."},
      {"a", 0, {{"spell_mode", "2"}}, true, "a"},
      {"y", 0, {}, true, "i grec"},
      {"y-a", 0, {}, false, "y-a"},
      {"y'a", 0, {}, false, "y'a"},
      {"a-t-il", 2, {}, false, "a-t-il"},
      {"t'as", 0, {}, false, "t'as"},
      {"t", 0, {}, true, "té"},
      // A period is said alone only when it is the whole text.
      {".", 0, {}, true, "point"},
      {"a.", 1, {}, false, "a."},
      // Spelling letters and digits names no sign.
      {"x,", 1, {{"spell_mode", "1"}}, false, "x,"},
      {"xb", 1, {{"spell_mode", "1"}}, true, "x bé"},
      // No blank after a hyphen that follows a letter, one elsewhere.
      {"x-@", 2, {}, true, "x-à"},
      {"l'@", 2, {}, true, "l' à"},
      {"x \u00ad", 2, {}, true, "x \u00ad"},
      {"x ", 1, {}, false, "x "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(on_range("char_name", c.text, c.k, c.k + 1, c.state), c.named ? 0 : pvv::kRuleFailed) << c.text;
    EXPECT_EQ(text(), c.after) << c.text;
    fresh();
  }
}

// A capital's name is marked upper case, a small letter's is not; in
// another language nothing is named.
TEST_F(FrenchText, ACapitalsNameIsMarkedUpperCase) {
  ASSERT_EQ(on_range("char_name", "xB", 1, 2), 0);
  EXPECT_EQ(text(), "x bé");
  EXPECT_EQ(inp_field(2, "letcase"), value("inp", "letcase", "upper"));
  fresh();
  ASSERT_EQ(on_range("char_name", "xb", 1, 2), 0);
  EXPECT_NE(inp_field(2, "letcase"), value("inp", "letcase", "upper"));
  fresh();
  EXPECT_EQ(on_range("char_name", "xb", 1, 2, {{"language", "lang_german"}}), 0);
  EXPECT_EQ(text(), "xb");
}

// A stretch read one character at a time: each by its name, a character
// without one kept.
TEST_F(FrenchText, SingleCharactersAreNamedOneByOne) {
  EXPECT_EQ(on_range("single_chars", "b,c", 0, 3), 0);
  EXPECT_EQ(text(), "bé virgule cé");
  EXPECT_EQ(global("token_kind"), global("kind_single_chars"));
}

// An extension after a name that ends a word, or after the wildcard:
// its dot (and a wildcard extension) said as words, and the token's end
// moved past it.
TEST_F(FrenchText, AnExtensionIsReadAfterAWordOrTheWildcard) {
  const struct {
    const char* text;
    int k;
    State state;
    bool found;
    const char* after;
  } cases[] = {
      {"rapport.pdf", 7, {}, true, "rapport point pdf"},
      {"rapport.ab", 7, {}, true, "rapport point ab"},
      {"fichier.*", 7, {}, true, "fichier point étoile"},
      {"x*.txt", 2, {}, true, "x* point txt"},
      {"rapport.abcd", 7, {}, false, "rapport.abcd"},
      {"rapport.p2f", 7, {}, false, "rapport.p2f"},
      {"rapport.ça", 7, {}, false, "rapport.ça"},
      {"oui.''", 3, {}, false, "oui.''"},
      {"rapport.pdf", 7, {{"spell_mode", "2"}}, false, "rapport.pdf"},
  };
  for (const auto& c : cases) {
    lay(c.text);
    word(0, c.k);
    set(c.state);
    EXPECT_EQ(run_quietly("three_letter_extension", ptr_cell(0, after(c.k))), c.found ? 0 : pvv::kRuleFailed)
        << c.text;
    EXPECT_EQ(text(), c.after) << c.text;
    if (c.found) {
      EXPECT_EQ(ptr("token_end"), after(static_cast<int>(cp1252(c.after).size()))) << c.text;
      EXPECT_EQ(global("address_context"), global("addr_part")) << c.text;
    }
    fresh();
  }
  // Not at a word's end and after no wildcard: no extension.
  EXPECT_EQ(at("three_letter_extension", "rapport.pdf", 7), pvv::kRuleFailed);
}

// A path needs a drive or two separators, each further separator the
// first's, and does not start inside a word. The one blank the engine
// puts after a backslash goes on with the path; a blank of the text
// (more than one) ends it.
TEST_F(FrenchText, APathHasADriveOrTwoSeparators) {
  const struct {
    const char* text;
    int k;
    bool path;
  } cases[] = {
      {"C:\\dossier\\lettre.txt", 0, true}, {"C:\\dossier", 0, true}, {"\\dossier\\lettre", 0, true},
      {"\\dossier", 0, false},               {"\\dossier\\", 0, false}, {"a\\b\\c", 1, false},
      {"\\ dossier\\ lettre", 0, true},     {"C:\\  dossier", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(at("is_pathname", c.text, c.k), c.path ? 0 : pvv::kRuleFailed) << c.text;
    fresh();
  }
}

// The word before a lone letter names a drive.
TEST_F(FrenchText, ADiskWordBeforeALetter) {
  lay("disque C");
  word(0, 6);
  EXPECT_EQ(run_quietly("preceding_disk_word", ptr_cell(0, after(7))), 0);
  fresh();
  lay("maison C");
  word(0, 6);
  EXPECT_EQ(run_quietly("preceding_disk_word", ptr_cell(0, after(7))), pvv::kRuleFailed);
  fresh();
  EXPECT_EQ(at("preceding_disk_word", "C", 0, {}, true), pvv::kRuleFailed);
}

// Whether the punctuation after a position ends the sentence: a question
// or exclamation mark before a capital, the end or a closing sign; a
// period before a blank and a capital, or the period the text ends with,
// unless the token being read was spelled (the one before says nothing
// of this period: "Il a sept. Il part."). The blank the input step doubles
// after a lone letter's period (an initial's) keeps the capital in the
// sentence, unless the period is marked as a unit's. A word that begins
// no name (Elle) ends it after either.
TEST_F(FrenchText, TheSentenceEndsBeforeACapitalTheEndOrAClosingSign) {
  const struct {
    const char* text;
    int k;
    State state;
    bool ends;
  } cases[] = {
      {"fin? Elle", 3, {}, true},   {"fin? elle", 3, {}, false}, {"fin?", 3, {}, true},
      {"fin?» Elle", 3, {}, true},  {"fin?) elle", 3, {}, false}, {"fin!…", 3, {}, true},
      {"fin. Elle", 3, {}, true},   {"fin. elle", 3, {}, false},  {"fin. «Elle", 3, {}, true},
      {"fin. Dupont", 3, {{"token_kind", "kind_single_chars"}}, false},
      {"fin. Elle", 3, {{"token_kind", "kind_single_chars"}}, true},
      {"fin. Elle", 3, {{"prev_token_kind", "kind_single_chars"}}, true},
      {"fin. Elle", 3, {{"abbr_sent_flag", "1"}}, false},
      {"fin.", 3, {}, true},        {"fin.", 3, {{"token_kind", "kind_single_chars"}}, false},
      {"fin. ", 3, {}, false},
      {"fin.   Dupont", 3, {}, false},
      {"fin.   Elle", 3, {}, true},
      {"fin.   Dupont", 3, {{"abbr_sent_flag", "abbr_flag_unit"}}, true},
      {"fin.   elle", 3, {{"abbr_sent_flag", "abbr_flag_unit"}}, false},
      {"fin.   Dupont", 3, {{"abbr_sent_flag", "abbr_flag_unit"}, {"token_kind", "kind_single_chars"}}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(at("end_of_sentence", c.text, c.k, c.state), c.ends ? 0 : pvv::kRuleFailed) << c.text;
    fresh();
  }
}

// A period after a token is the token's own where the sentence goes on
// after it (M. dupont); not before a capital that starts a sentence, nor
// before the rest of an ellipsis.
TEST_F(FrenchText, APeriodJoinsItsTokenWhereTheSentenceGoesOn) {
  const struct {
    const char* text;
    int k, rc, after;
  } cases[] = {
      {"M. dupont", 1, 0, 2}, {"fin. Elle", 3, 0, 3}, {"fin...", 3, 0, 3}, {"fin", 3, pvv::kRuleFailed, 3},
  };
  for (const auto& c : cases) {
    lay(c.text);
    EXPECT_EQ(run_quietly("process_trailing_period", ptr_cell(0, after(0)), ptr_cell(1, after(c.k)),
                          ptr_cell(2, after(c.k))),
              c.rc)
        << c.text;
    EXPECT_EQ(chars_before(1), c.after) << c.text;
    fresh();
  }
}

// An apostrophe between blanks is said; inside a word it is part of it.
TEST_F(FrenchText, AnApostropheIsSaidAloneAndKeptInAWord) {
  EXPECT_EQ(on_range("apostrophe", "x ' y", 2, 3), 0);
  EXPECT_EQ(text(), "x apostrophe y");
  fresh();
  EXPECT_EQ(on_range("apostrophe", "l'avion", 1, 2), 0);
  EXPECT_EQ(text(), "l'avion");
  EXPECT_EQ(inp_field(1, "character_type"), value("inp", "character_type", "undefined"));
  fresh();
  EXPECT_EQ(on_range("apostrophe", "x", 0, 1), pvv::kRuleFailed);
}

// A closing bracket before more words breaks the phrase; before
// punctuation it leaves the break to the punctuation.
TEST_F(FrenchText, AClosingBracketBeforeWordsBreaksThePhrase) {
  EXPECT_EQ(on_range("parenthesis", "(a) b", 2, 3), 0);
  EXPECT_EQ(global("phrase_pending"), global("phrase_kind_paren"));
  fresh();
  EXPECT_EQ(on_range("parenthesis", "(a).", 2, 3), 0);
  EXPECT_EQ(global("phrase_pending"), 0);
  fresh();
  EXPECT_EQ(on_range("parenthesis", "a", 0, 1), pvv::kRuleFailed);
}

// The slash of a repeat (24 heures/24) is "sur"; between letters it is
// named.
TEST_F(FrenchText, TheSlashOfARepeatIsSur) {
  lay("24 heures/24");
  word(0, 2);
  word(3, 9);
  EXPECT_EQ(run_quietly("slash", ptr_cell(0, after(9)), ptr_cell(1, after(10))), 0);
  EXPECT_EQ(global("slash_reading"), global("slash_plain"));
  EXPECT_NE(text().find("sur"), std::string::npos) << text();
  fresh();
  lay("et/ou");
  word(0, 2);
  EXPECT_EQ(run_quietly("slash", ptr_cell(0, after(2)), ptr_cell(1, after(3))), 0);
  EXPECT_NE(text().find("barre oblique"), std::string::npos) << text();
}

}  // namespace
}  // namespace text_test
