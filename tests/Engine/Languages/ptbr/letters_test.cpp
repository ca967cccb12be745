// The Brazilian Portuguese readers of letter tokens on prepared charts:
// the letters of other languages and the gliding u, a bracketed plural,
// the spelled names' categories, abbreviations in their contexts, the
// names of characters, and the test that spells a run of capitals. Texts are written in UTF-8 and laid in the
// program's Windows-1252.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/laid_text.h"

namespace letters_test {
namespace {

using Portuguese = program_test::Of<0x70000>;

using laid_text::cp1252;

class PortugueseLetters : public laid_text::LaidText<Portuguese> {
 protected:
  // Another language in force: a value none of the language constants has.
  void another_language() { set_global("current_language", static_cast<int16_t>(global("lang_portuguese") + 1)); }
};

// ---- Letter runs ---------------------------------------------------------

TEST_F(PortugueseLetters, LettersOfOtherLanguagesBecomeTheLettersPortugueseReadsForThem) {
  const struct {
    const char* written;
    const char* read;
  } cases[] = {
      {"ñ", "nh"},     {"äåæ", "aaa"},   {"ùû", "uu"},   {"òöø", "ooo"},  {"ìîïÿ", "iiii"},
      {"þð", "thth"},  {"è", "e"},       {"ë", "e"},     {"lingüiça", "lingüiça"},  // the trema stays: a glide
      {"ca\u00adsa", "casa"},                                       // the soft hyphen goes
      {"áâãàéêíóôõúç", "áâãàéêíóôõúç"},                             // Portuguese's own letters stay
      {"señor", "senhor"},                                          // what a rewrite puts in stays
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string(" ") + c.written + " ");
    const int n = static_cast<int>(cp1252(c.written).size());
    EXPECT_EQ(on_span("normalize_por_letters", 1, 1 + n), 0) << c.written;
    EXPECT_EQ(text(), cp1252(std::string(" ") + c.read + " ")) << c.written;
  }
}

// The letter type of the u in each word after the run is walked; the
// trema's u is a glide as written and stays one.
TEST_F(PortugueseLetters, TheUBetweenQOrGAndAVowelGlides) {
  const struct {
    const char* word;
    int u;  // the place of the u
    const char* type;  // nullptr: as it was
  } cases[] = {
      {"quando", 1, "con"}, {"guerra", 1, "con"}, {"aquilo", 2, "con"},
      {"qu", 1, nullptr},   {"gula", 1, nullptr}, {"luar", 1, nullptr},  // at the end, before a consonant, after another letter
      {"lingüiça", 4, nullptr},
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string(" ") + c.word + " ");
    const int n = static_cast<int>(cp1252(c.word).size());
    const int32_t before = inp_field(1 + c.u, "letter_type");
    ASSERT_EQ(on_span("normalize_por_letters", 1, 1 + n), 0) << c.word;
    EXPECT_EQ(inp_field(1 + c.u, "letter_type"), c.type != nullptr ? value("inp", "letter_type", c.type) : before)
        << c.word;
  }
}

TEST_F(PortugueseLetters, TheLetterHookRewritesInPortugueseOnly) {
  lay(" ñ ");
  EXPECT_EQ(on_span("normalize_letters", 1, 2), 0);
  EXPECT_EQ(text(), " nh ");
  fresh();
  lay(" ñ ");
  another_language();
  EXPECT_EQ(on_span("normalize_letters", 1, 2), 0);
  EXPECT_EQ(text(), cp1252(" ñ "));
}

// The bracketed plural's s joins the word when the word ends after it;
// the pointer (cell 1) comes back after it.
TEST_F(PortugueseLetters, ABracketedPluralJoinsTheWordItEnds) {
  const struct {
    const char* text;
    int end;
    int32_t result;
    const char* read;
    int end_after;
  } cases[] = {
      {"aluno(s) ", 5, 0, "alunos ", 6},
      {"aluno(s)' ", 5, 0, "alunos' ", 7},   // an apostrophe after it joins too
      {"aluno(s)x ", 5, 0, "aluno(s)x ", 5},  // the word goes on: nothing changes
      {"aluno(a) ", 5, kFailed, "aluno(a) ", 5},
      {"aluno( s) ", 5, kFailed, "aluno( s) ", 5},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    EXPECT_EQ(run_quietly("process_final_parenthetical", ptr_cell(0, after(c.end)), ptr_cell(1, after(c.end))),
              c.result)
        << c.text;
    EXPECT_EQ(text(), c.read) << c.text;
    if (c.result == 0) {
      EXPECT_EQ(chars_before(0), c.end_after) << c.text;
    }
  }
  fresh();
  lay("aluno(s) ");
  another_language();
  EXPECT_EQ(run_quietly("process_final_parenthetical", ptr_cell(0, after(5)), ptr_cell(1, after(5))), kFailed);
  EXPECT_EQ(text(), "aluno(s) ");
}

TEST_F(PortugueseLetters, SpelledLetterNamesAreProperNameNouns) {
  ASSERT_EQ(run("set_letter_name_wordcats"), 0);
  EXPECT_EQ(var_field("cur_word_vals", "word", "category"), value("word", "category", "nounadj"));
  EXPECT_EQ(var_field("cur_word_vals", "word", "subcat"), value("word", "subcat", "prop_name"));
  fresh();
  another_language();
  ASSERT_EQ(run("set_letter_name_wordcats"), 0);
  EXPECT_EQ(var_field("cur_word_vals", "word", "category"), 0);
  EXPECT_EQ(var_field("cur_word_vals", "word", "subcat"), 0);
}

// ---- Abbreviations -------------------------------------------------------

// The dictionary on its own: the span from place a to place b of the laid
// text, after a token of the kind given, the number before read as one or
// not.
TEST_F(PortugueseLetters, TheAbbreviationDictionaryExpandsInItsContexts) {
  const struct {
    const char* text;
    int a, b;
    const char* prev_kind;  // nullptr: none
    int16_t singular;
    const char* read;  // nullptr: not expanded
    int16_t period_flag;
  } cases[] = {
      {"Sr. Silva ", 0, 2, nullptr, 0, "senhor. Silva ", 1},     // a title: its period ends no sentence
      {"dra. Lima ", 0, 3, nullptr, 0, "doutora. Lima ", 1},
      {"Av. Brasil ", 0, 2, nullptr, 0, "avenida. Brasil ", 1},  // a street word before a name too
      {"Trav. do Ouvidor ", 0, 4, nullptr, 0, "travessa. do Ouvidor ", 1},
      {"etc. ", 0, 3, nullptr, 0, "et cetera. ", 0},
      {"Pág. 5 ", 0, 3, nullptr, 0, "página. 5 ", 0},
      {"séc. XX ", 0, 3, nullptr, 0, "século. XX ", 1},  // a series word before its number
      {"Cap. IV ", 0, 3, nullptr, 0, "capítulo. IV ", 1},
      {"xyz ", 0, 3, nullptr, 0, nullptr, 0},                  // no entry
      {"km ", 0, 2, "token_kind_number", 0, "quilômetros ", 0},  // counted after a number
      {"km ", 0, 2, "token_kind_number", 1, "quilômetro ", 0},   // after one
      {"g ", 0, 1, nullptr, 0, nullptr, 0},                    // the gram after a number only
      {"g ", 0, 1, "token_kind_number", 0, "gramas ", 0},
      {"h ", 0, 1, "token_kind_slash", 0, "hora ", 0},         // km/h
      {"h ", 0, 1, nullptr, 0, nullptr, 0},
      {"hr ", 0, 2, nullptr, 0, "hora ", 0},                   // anywhere
      {"hr ", 0, 2, "token_kind_number", 1, "hora ", 0},
      {"mar ", 0, 3, nullptr, 0, nullptr, 0},                  // no period: the word
      {"kWh ", 0, 3, "token_kind_number", 0, "quilowatt-horas ", 0},
      // A counted unit after a slash counts nothing (R$ 3,99/kg was barra
      // quilogramas); without one it still takes the plural.
      {"kg ", 0, 2, "token_kind_slash", 0, "quilograma ", 0},
      {"kg ", 0, 2, "token_kind_number", 0, "quilogramas ", 0},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    if (c.prev_kind != nullptr) set_global("prev_token_kind", global(c.prev_kind));
    set_global("read_singular", c.singular);
    const int32_t rc = on_span("por_abbr", c.a, c.b);
    EXPECT_EQ(rc, c.read == nullptr ? kFailed : 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read == nullptr ? c.text : c.read)) << c.text;
    EXPECT_EQ(global("abbr_period_flag"), c.period_flag) << c.text;
  }
}

// A user's entry is a word when it is letters only, with a vowel (or a
// y) and a letter that is no y.
TEST_F(PortugueseLetters, AUserEntryIsAWordWithAVowelAndALetterNotY) {
  const struct {
    const char* text;
    bool legal;
  } cases[] = {
      {"casa", true}, {"xyz", true}, {"brr", false}, {"yY", false}, {"c4sa", false}, {"c-sa", false},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    EXPECT_EQ(on_span("isLegalWord", 0, static_cast<int>(std::string(c.text).size())), c.legal ? 0 : kFailed)
        << c.text;
  }
}

// A capital first letter stays on the expansion, the other letters keep
// theirs.
TEST_F(PortugueseLetters, AnAbbreviationWithACapitalKeepsItOnItsExpansion) {
  lay("Sr ");
  ASSERT_EQ(on_span("por_abbr", 0, 2), 0);
  EXPECT_EQ(text(), "senhor ");
  EXPECT_EQ(inp_field(0, "letcase"), value("inp", "letcase", "upper"));
  EXPECT_NE(inp_field(1, "letcase"), value("inp", "letcase", "upper"));
  fresh();
  lay("sr ");
  ASSERT_EQ(on_span("por_abbr", 0, 2), 0);
  EXPECT_NE(inp_field(0, "letcase"), value("inp", "letcase", "upper"));
}

// The whole reader (Italian's, with the Portuguese dictionary behind its
// hook): the token from place 0 to the end of its letters (place b); cell
// 1 comes back where the token is cut. No row has a full stop that could
// end the sentence: the sentence-end test is the text stage's.
TEST_F(PortugueseLetters, TheAbbreviationReaderFindsTheTokensShape) {
  const struct {
    const char* text;
    int b;
    const char* read;  // nullptr: no abbreviation
    int end;           // where the token ends after the reading
  } cases[] = {
      {"Sr Silva", 2, "senhor Silva", 6},
      {"p.ex aqui", 4, "por exemplo aqui", 11},  // groups joined by periods
      {"etc... e", 3, "et cetera... e", 9},       // an ellipsis after it is no full stop of its own
      {"xyz aqui", 3, nullptr, 0},
      {"Sr.x", 2, nullptr, 0},                    // no word end after the period
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    const int32_t rc = run_quietly("abbreviation", ptr_cell(0, after(0)), ptr_cell(1, after(c.b)), ptr_cell(2, 0));
    EXPECT_EQ(rc, c.read == nullptr ? kFailed : 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read == nullptr ? c.text : c.read)) << c.text;
    if (c.read != nullptr) {
      EXPECT_EQ(chars_before(1), c.end) << c.text;
      EXPECT_EQ(global("tok_reading"), global("letter_reading_abbreviation")) << c.text;
    }
  }
  fresh();
  lay("Sr Silva");
  set_global("abbr_dict_on", 0);
  EXPECT_EQ(run_quietly("abbreviation", ptr_cell(0, after(0)), ptr_cell(1, after(2)), ptr_cell(2, 0)), kFailed);
  EXPECT_EQ(text(), "Sr Silva");
}

// The acronym reader asks the test of a run of two capitals or more; a
// run read as a word is left to the word rules.
TEST_F(PortugueseLetters, ARunOfCapitalsReadAsAWordIsNoAcronym) {
  for (const char* run : {"ONU ", "Onu ", "O "}) {
    fresh();
    lay(run);
    const int n = static_cast<int>(std::string(run).size()) - 1;
    EXPECT_EQ(on_span("acronym", 0, n), kFailed) << run;
    EXPECT_EQ(text(), run) << run;
    EXPECT_NE(global("tok_reading"), global("ltt_acronym")) << run;
  }
}

TEST_F(PortugueseLetters, ATokenThatDoesNotStartWithALetterIsNoLetterSequence) {
  for (const char* t : {"3ab ", "#ab ", " ab "}) {
    fresh();
    lay(t);
    EXPECT_EQ(on_span("letter_sequence", 0, 3), kFailed) << t;
    EXPECT_EQ(text(), t) << t;
  }
}

// "ref" after "com" as a word of its own, opening the text too (it was cut
// there); "Ed" at the sentence's start is the name unless its period
// stands inside the sentence.
TEST_F(PortugueseLetters, SomeAbbreviationsAskWhatStandsBeforeThem) {
  lay("ok com ref ");
  insert_word(after(0), after(2));
  EXPECT_EQ(on_span("por_abbr", 7, 10), 0);
  EXPECT_EQ(text(), cp1252("ok com referência "));
  fresh();
  lay("ok sem ref ");
  insert_word(after(0), after(2));
  EXPECT_EQ(on_span("por_abbr", 7, 10), kFailed);
  fresh();
  lay("com ref ");
  EXPECT_EQ(on_span("por_abbr", 4, 7), 0) << "no word before";
  fresh();
  lay("telecom ref ");
  EXPECT_EQ(on_span("por_abbr", 8, 11), kFailed) << "com ends a word";
  fresh();
  lay(". Ed Motta ");
  set_ptr("sentence_origin", after(2));
  EXPECT_EQ(on_span("por_abbr", 2, 4), kFailed);
  fresh();
  lay(". Ed. do Sol ");
  set_ptr("sentence_origin", after(2));
  EXPECT_EQ(on_span("por_abbr", 2, 4), 0) << "its period stands inside the sentence";
  EXPECT_EQ(text(), cp1252(". edifício. do Sol "));
  fresh();
  lay("Ed do Sol ");
  set_ptr("sentence_origin", after(0));
  EXPECT_EQ(on_span("por_abbr", 0, 2), 0) << "nothing stands left of it";
  fresh();
  lay("Ed Motta ");
  set_ptr("sentence_origin", after(0));
  EXPECT_EQ(on_span("por_abbr", 0, 2), kFailed) << "no period, a capitalised name after it";
  fresh();
  lay("no Ed ");
  set_ptr("sentence_origin", after(0));
  EXPECT_EQ(on_span("por_abbr", 3, 5), 0);
  EXPECT_EQ(text(), cp1252("no edifício "));
}

TEST_F(PortugueseLetters, ThePluralEndingGoesOnUnlessTheNumberWasOne) {
  lay("euro ");
  EXPECT_EQ(on_span("add_por_plural", 0, 4), 0);
  EXPECT_EQ(text(), "euros ");
  fresh();
  lay("euro ");
  set_global("read_singular", 1);
  EXPECT_EQ(on_span("add_por_plural", 0, 4), 0);
  EXPECT_EQ(text(), "euro ");
}

TEST_F(PortugueseLetters, TheAbbreviationAndAcronymHooksSucceedAtOnceInAnotherVariant) {
  lay("Sr ");
  set_global("synth_mode", static_cast<int16_t>(global("MODE_7") + 1));
  EXPECT_EQ(run_quietly("abbr", ptr_cell(0, after(0)), ptr_cell(1, after(2)), ptr_cell(2, after(2))), 0);
  EXPECT_EQ(on_span("acrotest", 0, 2), 0);
  EXPECT_EQ(text(), "Sr ");
  set_global("synth_mode", global("MODE_7"));
  EXPECT_EQ(run_quietly("abbr", ptr_cell(0, after(0)), ptr_cell(1, after(2)), ptr_cell(2, after(2))), 0);
  EXPECT_EQ(text(), "senhor ");
}

// ---- Character names -----------------------------------------------------

TEST_F(PortugueseLetters, ACharacterIsReplacedByItsName) {
  const struct {
    const char* text;
    int a;
    int16_t spell_mode;
    const char* read;  // nullptr: not named
  } cases[] = {
      {"x@", 1, 0, "x arroba"},        // a blank before the name
      {"b", 0, 0, "bê"},               // a letter at the chart's start
      {"W", 0, 0, "dáblio"},           // a capital as its small letter
      {"a", 0, 0, nullptr},            // a letter that is a word: only spelled
      {"é", 0, 0, nullptr},
      // á, the future's ending after a pronoun (dir-se-á), once read
      // "a com acento agudo" outside spelling.
      {"á", 0, 0, nullptr},
      {"Á", 0, 2, "a com acento agudo"},
      {"a", 0, 2, "á"},
      {"À", 0, 1, "a com crase"},
      {"o", 0, 0, nullptr},            // o: as an initial only
      {"O.", 0, 0, "ó."},
      {"o.", 0, 0, nullptr},
      {"o", 0, 2, "ó"},
      {"x,", 1, 1, nullptr},           // a sign inside a code of letters and digits
      {"x7", 1, 1, "x sete"},
      {"x¼", 1, 1, "x um quarto"},
      // Signs said as a reader says them in a text: & between names, the
      // law's § (they read "e comercial" and "seção").
      {"&", 0, 0, "e"},
      {"§", 0, 0, "parágrafo"},
      // Doubled it is the plural, said once (parágrafo parágrafo was said);
      // spelled, each keeps its name.
      {"§§", 0, 0, "§§"},
      {"§§", 1, 0, "§ parágrafos"},
      {"§§", 1, 2, "§ parágrafo"},
      {"\u00ad", 0, 0, "\u00ad"},      // the soft hyphen says nothing
      {"\u00a0", 0, 0, nullptr},       // a character without a name
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    set_global("spellout_mode", c.spell_mode);
    EXPECT_EQ(on_span("por_char_name", c.a, c.a + 1), c.read == nullptr ? kFailed : 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read == nullptr ? c.text : c.read)) << c.text;
  }
}

// The characters whose name depends on how they stand.
TEST_F(PortugueseLetters, SomeNamesDependOnWhatTheReadersMadeOfTheCharacter) {
  const struct {
    const char* text;
    int a;
    const char* global;
    int16_t value;
    const char* read;
  } cases[] = {
      {"-", 0, "range_hyphen", 1, "a"},            // between two numbers
      {"-", 0, "number_kind", 6, "menos"},         // before digits at the start
      {"-", 0, "number_kind", 0, "hífen"},
      {"\u2013", 0, "number_kind", 6, "menos"},
      {"\u2013", 0, "number_kind", 0, "meia-risca"},
      {"×", 0, "cat_char_flag", 1, "por"},         // in a measure
      {"×", 0, "cat_char_flag", 0, "vezes"},
      {"e`", 1, "spellout_mode", 2, "e acento grave"},  // beside a letter but a
      {"a`", 1, "spellout_mode", 2, "a crase"},
      {"`", 0, "spellout_mode", 2, "crase"},
      {"`", 0, "spellout_mode", 0, nullptr},       // only while spelling
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    set_global(c.global, c.value);
    EXPECT_EQ(on_span("por_char_name", c.a, c.a + 1), c.read == nullptr ? kFailed : 0) << c.text << c.global;
    EXPECT_EQ(text(), cp1252(c.read == nullptr ? c.text : c.read)) << c.text << c.global;
  }
}

TEST_F(PortugueseLetters, CountedSignsTakeThePluralAndTheHalfWaitsForItsGender) {
  const struct {
    const char* text;
    int a;
    int16_t singular;
    const char* read;
  } cases[] = {
      {"5 €", 2, 0, "5 euros"},
      {"1 €", 2, 1, "1 euro"},
      {"2 milhões £", 10, 0, "2 milhões de libras"},
      {"2 milhão £", 9, 1, "2 milhão de libra"},
      // A billion counts its sign as a million does, as the money reader
      // says de after either (it was dois bilhões libras).
      {"2 bilhões £", 10, 0, "2 bilhões de libras"},
      {"2 bilhões, £", 11, 0, "2 bilhões, libras"},  // a comma parts them
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.text);
    set_global("read_singular", c.singular);
    EXPECT_EQ(on_span("por_char_name", c.a, c.a + 1), 0) << c.text;
    EXPECT_EQ(text(), cp1252(c.read)) << c.text;
  }
  fresh();
  lay("½");
  EXPECT_EQ(on_span("por_char_name", 0, 1), 0);
  EXPECT_EQ(text(), "mei");
  EXPECT_EQ(var_field("cur_word", "word", "reproc"), value("word", "reproc", "gendr"));
}

TEST_F(PortugueseLetters, TheCharacterHookNamesNothingInAnotherLanguage) {
  lay("x@");
  another_language();
  EXPECT_EQ(on_span("char_name", 1, 2), 0);
  EXPECT_EQ(text(), "x@");
  fresh();
  lay("x@");
  EXPECT_EQ(on_span("char_name", 1, 2), 0);
  EXPECT_EQ(text(), "x arroba");
  fresh();
  lay("x\u00a0");
  EXPECT_EQ(on_span("char_name", 1, 2), kFailed);
}

// ---- Runs of capitals ----------------------------------------------------

// Spelled (the test succeeds) or read as a word; the letters are as the
// lowering leaves them, small. The rows reach neither cluster test.
TEST_F(PortugueseLetters, TheAcronymTestSpellsWhatNoPortugueseWordCouldBe) {
  const struct {
    const char* run;
    bool spelled;
  } cases[] = {
      {"cpf", true},      {"bcdfghjk", true},   // consonants only, of any length
      {"eua", true},      {"ia", true},         // vowels only
      {"abcdefg", false}, {"bcdefga", false},   // seven letters and more: a word
      {"onu", false},     {"ama", false},       // a vowel at both ends
      {"usp", false},     {"uerj", false},      // always a word
      {"masp", false},
      {"ao", false},      {"aí", false},        // and so the words of vowels alone
      {"ibge", true},     {"uti", true},        // always spelled
      {"ipca", true},     {"ad", true},         // an airline's, an import declaration's
      {"di", true},       {"off", false},       // a shop's borrowed word
      {"pead", true},                           // a recycling label's
      {"va", true},       {"vo", true},         // a job ad's meal voucher, a prescription's by mouth
      {"cet", true},      {"uv", true},         // a loan's total cost, a forecast's index (read as words)
      {"od", true},       {"bo", true},         // an optician's right eye, a police report (read as a word)
  };
  for (const auto& c : cases) {
    fresh();
    lay(std::string(" ") + c.run + " ");
    const int n = static_cast<int>(std::string(c.run).size());
    EXPECT_EQ(on_span("por_acrotest", 1, 1 + n), c.spelled ? 0 : kFailed) << c.run;
  }
}

// Through the sentence loop: a letter standing alone is read by its name.
// A text and the words of its first sentence, with the word the reader
// looked ahead to past its end.
struct SentenceRow {
  const char* text;
  const char* words;
};

class PortugueseLetterSentences : public program_test::ProgramOf<Portuguese> {
 protected:
  void expect_first_sentences(std::initializer_list<SentenceRow> rows) {
    for (const SentenceRow& row : rows) {
      std::string said;
      EXPECT_EQ(sentence_words(row.text, &said), row.words) << row.text << "\n" << said;
    }
  }
};

TEST_F(PortugueseLetterSentences, ALoneLetterIsReadByItsName) {
  std::string said;
  EXPECT_EQ(sentence_words("A letra b.", &said), "a letra b\xea") << said;
  // But not á, the future's ending after a pronoun.
  EXPECT_EQ(sentence_words("Dir-se-\xe1 que sim.", &said), "dir se \xe1 que sim") << said;
}

// A lone capital with its period before a capitalised word is a name's
// initial: the sentence goes on past it. Before a word that opens
// sentences, at the text's end and after a small letter it ends as
// before.
TEST_F(PortugueseLetterSentences, ANamesInitialKeepsTheSentenceOpen) {
  expect_first_sentences({
      {"Falei com J. Silva ontem.", "falei com jota silva ontem"},
      {"D. Pedro II chegou.", "dom pedro segundo chegou"},
      {"Li J. R. R. Tolkien ontem.", "li jota erre erre tolkien ontem"},
      {"Tomei vitamina C. Depois sa\xed.", "tomei vitamina c\xea depois"},
      {"Vi a letra A. O resto sumiu.", "vi a letra a o"},
      {"Vi a letra A.", "vi a letra a"},
      {"Vi o item b. Maria riu.", "vi o item b\xea maria"},
  });
}

// A period after a sign or short form the token dictionary reads is the
// token's where the sentence goes on after it, as an abbreviation's is;
// before a capital it still ends the sentence.
TEST_F(PortugueseLetterSentences, APeriodAfterATokenReadingEndsNoSentenceThatGoesOn) {
  expect_first_sentences({
      {"N\xba. 5 chegou.", "n\xfamero cinco chegou"},
      {"Veja p.ex. isto aqui.", "veja por exemplo isto aqui"},
      {"Fica na rua X, n\xba. 5.", "fica na rua xis n\xfamero cinco"},
      {"Veja n\xba. Depois saiu.", "veja n\xfamero depois"},
      // A caliber's point before its digits, a blank before it, is said (it
      // ended the sentence before the number).
      {"Rifle calibre .22 e uma .38 ontem.", "rifle calibre ponto vinte e dois e uma ponto trinta e oito ontem"},
  });
}

// A word that is an abbreviation too (mar., dez., ex.) is expanded where
// its period leaves the sentence open, and is the word without a period
// or where its period ends the sentence. "p. ex." is two tokens: the
// letter is "por" before "ex.", a page's before or after its number (p.
// 45-67 was p\xea and a hyphen) and the letter anywhere else.
TEST_F(PortugueseLetterSentences, AWordThatIsAnAbbreviationTooIsExpandedWhereItsPeriodEndsNoSentence) {
  expect_first_sentences({
      {"Frutas, ex. ma\xe7\xe3s e peras.", "frutas exemplo ma\xe7\xe3s e peras"},
      {"Compre frutas, p. ex. ma\xe7\xe3s.", "compre frutas por exemplo ma\xe7\xe3s"},
      {"P. ex. ma\xe7\xe3s.", "por exemplo ma\xe7\xe3s"},
      {"A letra p. Ex. ma\xe7\xe3s.", "a letra p\xea ex"},
      {"A letra p e o ex. Saiu.", "a letra p\xea e o ex saiu"},
      {"Veja p. 12, p. 45-67 e 320 p. no total.",
       "veja p\xe1gina doze p\xe1ginas quarenta e cinco a sessenta e sete e trezentas e vinte p\xe1ginas no total"},
      {"Livro de 1 p. e o P. 5.", "livro de uma p\xe1gina e o p\xea cinco"},
      // So pág. after a count (p\xe1gina was said) and before its number.
      {"Imprime 20 p\xe1g./min, 1 p\xe1g. e a p\xe1g. 45.",
       "imprime vinte p\xe1ginas por minuto uma p\xe1gina e a p\xe1gina quarenta e cinco"},
      // A statement's payment before what it pays, after its line's date too
      // (p\xe1ginas was said); before a number the page stays.
      {"05/01 Pag. boleto, pag. fatura e pag. 12.",
       "cinco de janeiro pagamento boleto pagamento fatura e p\xe1gina doze"},
      // Its credit and debit after an amount with its cents (the letters were
      // named); after other decimals the letter stays.
      {"05/01 Tarifa 1.200,00 D, saldo 150,00 C e nota 12,5 C.",
       "cinco de janeiro tarifa mil e duzentos v\xedrgula zero zero d\xe9" "bito saldo cento e cinquenta "
       "v\xedrgula zero zero cr\xe9" "dito e nota doze v\xedrgula cinco c\xea"},
      // A price's unit value with its period (unit was read and its period
      // cut the sentence), and the kilometre with its capital as without it
      // (its letters were spelled); unit with no period stays.
      {"Vlr. unit. R$ 8,50, no KM 45, a 15 Km e 1 Km, unit tests.",
       "valor unit\xe1rio oito reais e cinquenta centavos no quil\xf4metro quarenta e cinco a quinze "
       "quil\xf4metros e um quil\xf4metro unit tests"},
      // An auction lot's estimate before its price (the letters were read as
      // a word, the road said); elsewhere the road stays.
      {"Lote 3, est. R$ 500, Est. US$ 800 e Est. do Mato.",
       "lote tr\xeas estimativa quinhentos reais estimativa oitocentos d\xf3lares e estrada do mato"},
      // An electricity bill's energy tariff before its price is spelled as
      // the distribution tariff is (the pronoun was read); elsewhere it stays.
      {"TE R$ 0,29 e TUSD R$ 0,35, TE AMO.",
       "t\xea \xe9 vinte e nove centavos e t\xea u esse d\xea trinta e cinco centavos te amo"},
      // So is its deposit (deputado was said); before a name the title stays.
      {"06/01 Dep. dinheiro, Dep. em cheque e o Dep. Jo\xe3o.",
       "seis de janeiro dep\xf3sito dinheiro dep\xf3sito em cheque e o deputado jo\xe3o"},
      // A citation's volume and issue before their numbers (the letters were
      // named); elsewhere the letters.
      {"Revista Brasileira, v. 12, n. 3, p. 45 e o n e o v.",
       "revista brasileira volume doze n\xfamero tr\xeas p\xe1gina quarenta e cinco e o ene e o v\xea"},
      // A register's leaf with its v against the number is its back (the
      // letter was named).
      {"Livro 3, fl. 45v e fls. 12.", "livro tr\xeas folha quarenta e cinco verso e folhas doze"},
      // A bicycle's speeds after a gear's word (the letter was named); a
      // current's v stays the letter.
      {"Cassete KMC 8v, c\xe2mbio 21v, corrente cont\xednua 12v.",
       "cassete c\xe1 eme c\xea oito velocidades c\xe2mbio vinte e uma velocidades corrente cont\xednua doze v\xea"},
      {"Meu ex chegou.", "meu ex chegou"},
      {"Ele \xe9 meu ex. Saiu.", "ele \xe9 meu ex saiu"},
      {"Veio em dez. de 2020.", "veio em dezembro de dois mil e vinte"},
      // Between a day and a year, as references date an access, the month
      // has de on each side (it read doze mar\xe7o dois mil).
      {"Acesso em 12 mar. 2023 e 5 jan. 2024 \xe0s 10h.",
       "acesso em doze de mar\xe7o de dois mil e vinte e tr\xeas e cinco de janeiro de dois mil e vinte e quatro \xe0s "
       "dez horas"},
  });
}

// The abbreviations of everyday writing by how they are read: plainly,
// counted with the plural after any number but one, before their number
// with a period that ends no sentence, after a number only (seg. counts
// seconds there and is Monday elsewhere), and as words too.
TEST_F(PortugueseLetterSentences, EverydayAbbreviationsByHowTheyAreRead) {
  expect_first_sentences({
      {"Veja a tab. 2, inc. o doc. 3 e a qtde. certa.", "veja a tabela dois inclusive o documento tr\xeas e a quantidade certa"},
      {"Compre 5 un. e 2 cx. e 1 cx. hoje.", "compre cinco unidades e duas caixas e uma caixa hoje"},
      // A card slip's authorisation before its code, a car's gearbox and a
      // course's prerequisite (the letters were read as words and the
      // periods cut the sentence).
      {"Compra aut. 098765, c\xe2mbio aut. e pr\xe9-req. C\xe1lculo.",
       "compra autoriza\xe7\xe3o zero nove oito sete seis cinco c\xe2mbio autom\xe1tico e pr\xe9 requisito c\xe1lculo"},
      // A registration before its number (the period cut the sentence); before
      // a word or a mark with its decimals the subject.
      {"Agente mat. 4521 e prova de mat. amanh\xe3.",
       "agente matr\xed" "cula quatro mil quinhentos e vinte e um e prova de matem\xe1tica amanh\xe3"},
      // A permit's person in charge (the letters were read as a word and the
      // period cut the sentence).
      {"Fiscal resp. mat. 7788 e resp. t\xe9" "cnico.",
       "fiscal respons\xe1vel matr\xed" "cula sete mil setecentos e oitenta e oito e respons\xe1vel t\xe9" "cnico"},
      // A label's net weight, with its accent or without (the letters were
      // read as a word and the period cut the sentence).
      {"Peso l\xedq. 0,2 g e peso liq. 1 kg.",
       "peso l\xedquido zero v\xedrgula dois gramas e peso l\xedquido um quilograma"},
      // A seed packet's germination and a timetable's holidays (the letters
      // were read as a word and the period cut the sentence).
      {"Lote 12, germ. 85%, aberto s\xe1" "b., dom. e fer. at\xe9 as 14h.",
       "lote doze germina\xe7\xe3o oitenta e cinco por cento aberto s\xe1" "bado domingo e feriados at\xe9 as "
       "catorze horas"},
      // A shop's cards and a statement's entries (the letters were read as a
      // word and the period cut the sentence).
      {"Cart\xf5" "es de d\xe9" "b. e cr\xe9" "d., d\xe9" "b. autom\xe1tico.",
       "cart\xf5" "es de d\xe9" "bito e cr\xe9" "dito d\xe9" "bito autom\xe1tico"},
      // An expected time with its period, the capital too (the letters were
      // read as a word and the period cut the sentence).
      {"Balsa das 16h, prev. 17h e retorno 18h.",
       "balsa das dezesseis horas previs\xe3o dezessete horas e retorno dezoito horas"},
      {"Prev. chegada 14h30.", "previs\xe3o chegada catorze e meia"},
      // The packet with its capital too (its letters were spelled and the
      // period cut the sentence).
      {"Pct. c/ 100 un. e 2 pct.", "pacotes com cem unidades e dois pacotes"},
      {"Fica no Bl. 3, cj. 5, n\xfam. 2.", "fica no bloco tr\xeas conjunto cinco n\xfamero dois"},
      {"Fica na Qd. 12, Lt. 3, Goi\xe2nia.", "fica na quadra doze lote tr\xeas goi\xe2nia"},
      // A month and its year after a slash: the slash reads de.
      {"De jan/2027 a dez/27 e em set/26.",
       "de janeiro de dois mil e vinte e sete a dezembro de vinte e sete e em setembro de vinte e seis"},
      // With the month's period before the slash too (it read barra).
      {"Obra para jan./2027 e set./26 hoje.",
       "obra para janeiro de dois mil e vinte e sete e setembro de vinte e seis hoje"},
      {"Espere 5 seg. e 1 seg. e 10 s agora.", "espere cinco segundos e um segundo e dez segundos agora"},
      {"Abre seg. e qua. e ter. e dom. cedo.", "abre segunda feira e quarta feira e ter\xe7\x61 feira e domingo cedo"},
      // A ruling's cf. before what it points to (the letters were said and
      // the period cut the sentence).
      {"Foi negado, cf. S\xfamula 7 do STJ.", "foi negado conforme s\xfamula sete do esse t\xea jota"},
      // A law's inc. before its number or numeral is the clause (inclusive
      // was said); elsewhere it stays inclusive.
      {"Veja o inc. 3 e o inc. II, al\xednea b, inc. o resto.",
       "veja o inciso tr\xeas e o inciso segundo al\xednea b\xea inclusive o resto"},
      // A bracket or a comma parts seg. from the clock before it: Monday
      // (segundos was said); right after its number it counts seconds.
      {"Das 9h \xe0s 18h (seg. a sex.), 10h \xe0s 14h, seg. a s\xe1" "b., e 5 seg.",
       "das nove horas \xe0s dezoito horas segunda feira a sexta feira dez horas \xe0s catorze horas segunda feira a "
       "s\xe1" "bado e cinco segundos"},
      {"Veja o num. 6 num lugar.", "veja o n\xfamero seis num lugar"},
      // After a plural article or its contraction a weekday is every such
      // day, also one joined to it and at the sentence's end (aos dom. was
      // aos dom); alone it stays one day.
      {"Abre aos s\xe1" "b. e dom.", "abre aos s\xe1" "bados e domingos"},
      // Joined to another day or closing a span of them, dom. is the day too.
      {"Abre s\xe1" "b. e dom.", "abre s\xe1" "bado e domingo"},
      {"Abre de seg. a dom.", "abre de segunda feira a domingo"},
      // A sign's days in capitals (their letters were read as words); TER and
      // DOM stay words where no day stands with them.
      {"Abre de SEG a SEX, S\xc1" "B-DOM e aos DOM, VAI TER O DOM DA VIDA.",
       "abre de segunda feira a sexta feira s\xe1" "bado a domingo e aos domingos vai ter o dom da vida"},
      // Two days joined by a hyphen are a span (the hyphen said nothing).
      {"Abre seg-sex e s\xe1" "b-dom cedo.", "abre segunda feira a sexta feira e s\xe1" "bado a domingo cedo"},
      // So are two months (the hyphen said nothing), mar too, a word
      // elsewhere.
      {"Plante out.-dez. e fev.-abr. e jan-mar e o mar.",
       "plante outubro a dezembro e fevereiro a abril e janeiro a mar\xe7o e o mar"},
      // Days with their periods parted by slashes are no path (the days
      // after the first went unread and the second period ended the
      // sentence); a path keeps its reading. The slashes join the days.
      {"Abre seg./qua./sex. e seg./qua/sex das 9h.",
       "abre segunda feira e quarta feira e sexta feira e segunda feira e quarta feira e sexta feira das nove horas"},
      {"Veja /usr/bin/ls hoje.", "veja barra usr barra bin barra ele esse hoje"},
      {"Fecha \xe0s seg. e nas sex. cedo e dom. e seg.",
       "fecha \xe0s segundas feiras e nas sextas feiras cedo e domingo e segunda feira"},
      // m\xe1x. and m\xedn. after their noun agree with it (temperatura m\xedn.
      // was m\xednimo); after a contraction or opening the text, the adverb's.
      {"Temperatura m\xedn.", "temperatura m\xednima"},
      {"Press\xf5" "es m\xe1x. e valor m\xedn. e no m\xe1x. 2.",
       "press\xf5" "es m\xe1ximas e valor m\xednimo e no m\xe1ximo dois"},
      // After e, ou or a comma, the form of the one before (the second was
      // m\xe1ximo): the noun it names stands further back.
      {"Temperatura m\xedn. de 12 \xb0" "C e m\xe1x. de 25 \xb0" "C e press\xf5" "es m\xedn. de 2, m\xe1x. de 5.",
       "temperatura m\xednima de doze graus celsius e m\xe1xima de vinte e cinco graus celsius e press\xf5" "es "
       "m\xednimas de dois m\xe1ximas de cinco"},
      {"Valor m\xedn. de 2 e m\xe1x. de 5.", "valor m\xednimo de dois e m\xe1ximo de cinco"},
      // A baggage rule's dimensions are feminine (m\xe1ximos was said).
      {"Dimens\xf5" "es m\xe1x. 158 cm.", "dimens\xf5" "es m\xe1ximas cento e cinquenta e oito cent\xedmetros"},
      // \xfalt. before its noun takes the article's gender and number, or with
      // none the feminine of a noun ending in a (the letters were read and
      // the period cut the sentence).
      {"\xdalt. entrada \xe0s 17h, a \xfalt. parcela, nas \xfalt. semanas e no \xfalt. ano.",
       "\xfaltima entrada \xe0s dezessete horas a \xfaltima parcela nas \xfaltimas semanas e no \xfaltimo ano"},
      // ext. agrees with its noun as m\xe1x. does (Temp. ext. was read
      // temperatura ext, and its period cut the sentence).
      {"Temp. ext. de 25 \xb0" "C e o lado ext. e as paredes ext. hoje.",
       "temperatura externa de vinte e cinco graus celsius e o lado externo e as paredes externas hoje"},
      // So do an invoice's front and rear parts, and before the price their
      // period ends no sentence (diant and tras were read as words and the
      // period cut the sentence).
      {"Discos diant. e lanternas tras. trocados, pastilhas diant. R$ 289,00 e pneu tras. furado.",
       "discos dianteiros e lanternas traseiras trocados pastilhas dianteiras duzentos e oitenta e nove reais e pneu "
       "traseiro furado"},
      // A bill's payment, due date, value, instalment and reading, and a
      // diagnosis and a treatment (the letters were read as a word or
      // spelled and the period cut the sentence).
      {"Pgto. em dinheiro, venc. 10/01/2027, Vlr. R$ 50, parc. 2 de 10, leit. anterior 1.234.",
       "pagamento em dinheiro vencimento dez de um de dois mil e vinte e sete valor cinquenta reais parcela dois de "
       "dez leitura anterior mil duzentos e trinta e quatro"},
      {"Diag. otite externa, trat. por 7 dias.", "diagn\xf3stico otite externa tratamento por sete dias"},
      // A lens's equivalent focal length (equiv was read as a word and the
      // period cut the sentence).
      {"Focal 35 mm (equiv. 52 mm).", "focal trinta e cinco mil\xedmetros equivalente cinquenta e dois mil\xedmetros"},
      // A lens's diameter and a CV's experience (the letters were read as a
      // word and the period cut the sentence).
      {"Raio 8,6, di\xe2m. 14,2, com 2 anos de exp. em vendas.",
       "raio oito v\xedrgula seis di\xe2metro catorze v\xedrgula dois com dois anos de experi\xeancia em vendas"},
      // An invoice's units before their price end no sentence.
      {"Correia, 1 un. R$ 350,00 e velas, 4 un. R$ 160,00.",
       "correia uma unidade trezentos e cinquenta reais e velas quatro unidades cento e sessenta reais"},
      // So do a price list's days before their price.
      {"Pista seg. a qui. R$ 80/h, sex. a dom. R$ 110/h.",
       "pista segunda feira a quinta feira oitenta reais por hora sexta feira a domingo cento e dez reais por hora"},
      // The feminine nouns in -ude (it read m\xe1ximo after altitude).
      {"Altitude m\xe1x. de 2.890 m e latitudes m\xedn. de 3.",
       "altitude m\xe1xima de dois mil oitocentos e noventa metros e latitudes m\xednimas de tr\xeas"},
      // After a number's unit, the adverb's (20 mA m\xe1x. read m\xe1ximos).
      {"Corrente de 20 mA m\xe1x., 20 kg m\xedn. e 40 \xb0" "C m\xe1x.",
       "corrente de vinte miliamperes m\xe1ximo vinte quilogramas m\xednimo e quarenta graus celsius m\xe1ximo"},
      // Opening brackets before a number, the adverb's too (they agreed with
      // the noun outside: m\xednima quatro); closing them, the noun's.
      {"R$ 350/pessoa (m\xedn. 4), barraca (m\xe1x. 6 pessoas) e press\xe3o (m\xedn.) baixa.",
       "trezentos e cinquenta reais por pessoa m\xednimo quatro barraca m\xe1ximo seis pessoas e press\xe3o m\xednima "
       "baixa"},
      // A forecast's and a road sign's short nouns (they were read temp and
      // vel, and their period cut the sentence).
      {"Temp. m\xedn. 12 \xb0" "C e m\xe1x. 28 \xb0" "C e Vel. m\xe1x. 80 km/h.",
       "temperatura m\xednima doze graus celsius e m\xe1xima vinte e oito graus celsius e velocidade m\xe1xima "
       "oitenta quil\xf4metros por hora"},
      {"Vou ter tudo e o dom de cantar e a letra s.", "vou ter tudo e o dom de cantar e a letra esse"},
      // The tonne and the hectare after a number, in the number's gender
      // (cinco t\xea was read); alone a letter and a word.
      {"Pesa 1 t e 21 t em 1 ha e 5 ha hoje.", "pesa uma tonelada e vinte e uma toneladas em um hectare e cinco hectares hoje"},
      {"Ha tempo e a letra t.", "ha tempo e a letra t\xea"},
      // A property ad's and a job ad's: the period ended the sentence and
      // the letters were read as they stand (dois dorms, jota d\xea).
      {"Apto. com 2 dorms. e 1 dorm. e cond. baixo.",
       "apartamento com dois dormit\xf3rios e um dormit\xf3rio e condom\xednio baixo"},
      {"Casa de 3 qts. e 1 qto. e 2 banh. a 101,3 kPa.",
       "casa de tr\xeas quartos e um quarto e dois banheiros a cento e um v\xedrgula tr\xeas quilopascals"},
      // A weather station's pressure and a log's nautical miles after their
      // number (they were a word and letters); alone NM keeps its letters.
      // A flight log's feet after their number too (the letters were said).
      {"Voo a 3.500 ft e 1 ft, o ft.", "voo a tr\xeas mil e quinhentos p\xe9s e um p\xe9 o efe t\xea"},
      // A flight level before its number (spelled); alone FL keeps its letters.
      {"Suba para FL 120, o FL.", "suba para n\xedvel de voo cento e vinte o efe ele"},
      // An airline's LA before its flight's number spelled (the pronoun was
      // said); elsewhere the word.
      {"O voo LA 3456 parte, LA fica.", "o voo ele \xe1 tr\xeas mil quatrocentos e cinquenta e seis parte la fica"},
      // A molar M before a chemical formula or in a chemist's sentence (eme
      // was said); elsewhere the letter.
      {"Adicione 0,1 M HCl.", "adicione zero v\xedrgula um molar ag\xe1 c\xea ele"},
      {"Uma solu\xe7\xe3o 0,5 M de NaCl.", "uma solu\xe7\xe3o zero v\xedrgula cinco molar de nacl"},
      {"A letra M, 5 M TVA.", "a letra eme cinco eme t\xea v\xea \xe1"},
      // mM after its number is millimolar, and mcg counts micrograms (their
      // letters were spelled); mM alone keeps the letters.
      {"Tamp\xe3o 50 mM, 250 mcg, a tecla mM.",
       "tamp\xe3o cinquenta milimolar duzentos e cinquenta microgramas a tecla eme eme"},
      // Knots after their number too (the letters were said).
      {"Voa a 120 kt e 1 kn, o kt.", "voa a cento e vinte n\xf3s e um n\xf3 o c\xe1 t\xea"},
      {"A 1.013,2 hPa e 1 hPa, a 15 NM e 1 NM, o NM.",
       "a mil e treze v\xedrgula dois hectopascals e um hectopascal a quinze milhas n\xe1uticas e uma milha "
       "n\xe1utica o ene eme"},
      // Written MN as well (the letters were said).
      {"Percorreu 72 MN e 1 MN.", "percorreu setenta e duas milhas n\xe1uticas e uma milha n\xe1utica"},
      // A rate's second after a slash (por esse was said).
      {"L\xea a 500 MB/s e anda a 3 km/s.",
       "l\xea a quinhentos megabytes por segundo e anda a tr\xeas quil\xf4metros por segundo"},
      // An astronomer's astronomical units after their number (the letters
      // were said); alone UA keeps its letters.
      {"A 0,3 UA e 1 UA, a UA.",
       "a zero v\xedrgula tr\xeas unidades astron\xf4micas e uma unidade astron\xf4mica a u \xe1"},
      // A coordinate's hemisphere after its degrees, minutes or seconds (the
      // letter was named, L read litros); before another word the letter.
      {"Fica a 23\xb0" "32'51\" S e 46\xb0" "38' O, a 12\xb0 30' L, e ganhou 3 graus O dia.",
       "fica a vinte e tr\xeas graus trinta e dois minutos cinquenta e um segundos sul e quarenta e seis graus "
       "trinta e oito minutos oeste a doze graus trinta minutos leste e ganhou tr\xeas graus o dia"},
      // Before the verb \xe9 the hemisphere's word too (the letter was named).
      {"A 10\xb0 N \xe9 quente.", "a dez graus norte \xe9 quente"},
      // An optician's spherical and cylindrical powers (their periods cut
      // the sentence), and a catalogue's cat. before a number's sign (it cut
      // the sentence there); before a letter it stays the category.
      {"Lente -2,25 esf. -0,75 cil. e cat. n\xba 245 e cat. B.",
       "lente menos dois v\xedrgula vinte e cinco esf\xe9rico menos zero v\xedrgula setenta e cinco cil\xedndrico "
       "e cat\xe1logo n\xfamero duzentos e quarenta e cinco e categoria b\xea"},
      {"Procura-se aux. administrativo hoje.", "procura se auxiliar administrativo hoje"},
      // A job's junior and senior (Jr. cut the sentence, Sr. read senhor);
      // before a name Sr. stays senhor.
      {"Vaga de Analista Jr. e Desenvolvedor Sr. com o Sr. Silva.",
       "vaga de analista j\xfanior e desenvolvedor s\xeanior com o senhor silva"},
      // And its middle grade, after the title or its field (the letters
      // were said); elsewhere Pl. keeps them.
      {"Vaga de Analista Financeiro Pl. e Analista Pl. no pr\xe9" "dio Pl.",
       "vaga de analista financeiro pleno e analista pleno no pr\xe9" "dio p\xea ele"},
      // A museum label's collection after no number and a code's short form
      // (col and c\xf3" "d were said and their period cut the sentence).
      {"Tela de 1928, col. particular, e 1 col. de sopa e o c\xf3" "d. de barras.",
       "tela de mil novecentos e vinte e oito cole\xe7\xe3o particular e uma colher de sopa e o c\xf3" "digo de "
       "barras"},
      // A heart rate's beats after their count (the letters were named).
      {"Frequ\xeancia de 72 bpm hoje.", "frequ\xeancia de setenta e dois batimentos por minuto hoje"},
      // A video's frames after their count too (the letters were spelled).
      {"Grava a 60 fps e 120fps, o FPS.", "grava a sessenta quadros por segundo e cento e vinte quadros por segundo "
       "o efe p\xea esse"},
      {"Rajada de 10 qps.", "rajada de dez quadros por segundo"},
      // A marine forecast's northeast wind (the letters were read as a word).
      {"Vento de 15 n\xf3s de NE.", "vento de quinze n\xf3s de nordeste"},
      // A weather station's winds of three letters (they were spelled).
      {"Rajada de 54 km/h (SSO) e vento ENE.",
       "rajada de cinquenta e quatro quil\xf4metros por hora sul sudoeste e vento l\xe9s nordeste"},
      // The northwest, southeast and southwest winds after their word (the
      // words no and se were read); a headline's capitals and the words
      // elsewhere stay.
      {"Vento NO 40 km/h, ventos de SE e rajadas SO.",
       "vento noroeste quarenta quil\xf4metros por hora ventos de sudeste e rajadas sudoeste"},
      {"VENTO NO LITORAL, se chover no mar.", "vento no litoral se chover no mar"},
      // A month's letters as a hyphened word's second part are no month
      // (check-out read check outubro); the month alone stays.
      {"Fa\xe7" "a o check-out em out. de 2026.", "fa\xe7" "a o check out em outubro de dois mil e vinte e seis"},
      // A product sheet's electric units after a number; alone the letters.
      {"Tem 1,5 kW e 1 kW, de 220-240 V e 60 W, a letra V e o W.",
       "tem um v\xedrgula cinco quilowatts e um quilowatt de duzentos e vinte a duzentos e quarenta volts e sessenta "
       "watts "
       "a letra v\xea e o d\xe1" "blio"},
      {"Tem 4GB e 1 TB, o GB.", "tem quatro gigabytes e um terabyte o g\xea b\xea"},
      {"Carrega a 500 mA e 1 mA.", "carrega a quinhentos miliamperes e um miliampere"},
      // A bottle's centilitres and a contract's clause (the letters were
      // said and the clause's period cut the sentence).
      {"Garrafa de 75 cl e 1 cl, conforme a cl. 7 do contrato.",
       "garrafa de setenta e cinco centilitros e um centilitro conforme a cl\xe1usula sete do contrato"},
      // A breaker's amperes set apart after their number, where their amount
      // ends or before e (the letter was said); a room's letter keeps it.
      {"Disjuntor de 20 A e 1 A m\xe1x.", "disjuntor de vinte amperes e um ampere m\xe1ximo"},
      {"O disjuntor bipolar de 32 A.", "o disjuntor bipolar de trinta e dois amperes"},
      {"Use disjuntor de 25 A no circuito 2.", "use disjuntor de vinte e cinco amperes no circuito dois"},
      {"O disjuntor de 20 A protege o circuito.", "o disjuntor de vinte amperes protege o circuito"},
      {"O disjuntor da sala 3 A fica aqui.", "o disjuntor da sala tr\xeas a fica aqui"},
      {"A sala 3 A fica aqui.", "a sala tr\xeas a fica aqui"},
      // So are a socket's, a supply's and a charger's (the letter was said),
      // and a battery's ampere-hours (the interjection was read); alone the
      // interjection stays.
      {"Tomada 20 A, 220 V, fonte 12 V 5 A, carregador de 1 A.",
       "tomada vinte amperes duzentos e vinte volts fonte doze volts cinco amperes carregador de um ampere"},
      {"Plugue 10 A, sa\xed" "da 5 V 2 A, entrada 100-240 V, 1,5 A.",
       "plugue dez amperes sa\xed" "da cinco volts dois amperes entrada cem a duzentos e quarenta volts um v\xedrgula "
       "cinco amperes"},
      {"Ah, a bateria de 60Ah, 1 Ah.", "ah a bateria de sessenta amperes hora um ampere hora"},
      // A food label's energy (kcal and kJ were a word and letters), a
      // concert programme's opus (Op. cut the sentence) and a postcard's
      // farewell (Bjs was spelled).
      {"Tem 120 kcal, 1 kcal e 502 kJ, Op. 67 e op. 2.",
       "tem cento e vinte quilocalorias uma quilocaloria e quinhentos e dois quilojoules opus sessenta e sete e opus "
       "dois"},
      // A physics answer's kilonewtons and joules (their letters were
      // read); alone J is the letter.
      {"Deu 2,4 kN, 1 kN, 20 J e 1 J no grupo J.",
       "deu dois v\xedrgula quatro quilonewtons um quilonewton vinte joules e um joule no grupo jota"},
      // After a raised power the joule and the atmosphere are counted by
      // it too (jota and the letters were read).
      {"D\xe1 3,5 \xd7 10\xb3 J e 10\xb2 atm.",
       "d\xe1 tr\xeas v\xedrgula cinco vezes dez ao cubo joules e dez ao quadrado atmosferas"},
      // A dive's absolute atmospheres after their number; the letters
      // elsewhere.
      {"Mergulho a 2,8 ATA e 1 ATA, diz a ATA.",
       "mergulho a dois v\xedrgula oito atmosferas absolutas e uma atmosfera absoluta diz a ata"},
      {"Bjs, Ana e bj, rsrs.", "beijos ana e beijo risos"},
      {"O 1\xba mov. Allegro.", "o primeiro movimento allegro"},
      {"Boletim do 1\xba bim. e 2 bim. letivos.", "boletim do primeiro bimestre e dois bimestres letivos"},
      // A report card's subjects before their marks (each period cut the
      // sentence and the letters were read as a word), a document's
      // revision, and a chat's laugh in k's (c\xe1 c\xe1 c\xe1); capitals stay letters.
      {"Port. 8,5 Mat. 7,0 Geo. 9,0 Hist. 6,5.",
       "portugu\xeas oito v\xedrgula cinco matem\xe1tica sete v\xedrgula zero geografia nove v\xedrgula zero "
       "hist\xf3ria seis v\xedrgula cinco"},
      {"Manual rev. 3 aprovado, kkkk, kkk.", "manual revis\xe3o tr\xeas aprovado risos risos"},
      // Without their period they are names (Mat Damon, Geo).
      {"Mat Damon e Geo Lima, rev Silva.", "mat damon e geo lima rev silva"},
      // A catalogue entry's illustrations with their period (il was said);
      // without it the word stays.
      {"Tem 245 p., il., 23 cm, e il pleut.",
       "tem duzentas e quarenta e cinco p\xe1ginas ilustra\xe7\xf5" "es vinte e tr\xeas cent\xedmetros e il pleut"},
      // A revised and enlarged edition (revis\xe3o e ampl were read); a
      // document's revision stays.
      {"A 2. ed. rev. e ampl. saiu na rev. 3.",
       "a segunda edi\xe7\xe3o revista e ampliada saiu na revis\xe3o tr\xeas"},
      // A cinema listing's subtitled and dubbed sessions and its rating (the
      // letters were read as words and classif. cut the sentence); a leg of
      // a flight stays the word.
      {"Sess\xe3o 2D dub. e 3D leg. hoje, classif. 16 anos, a leg do voo.",
       "sess\xe3o dois d\xea dublado e tr\xeas d\xea legendado hoje classifica\xe7\xe3o dezesseis anos a leg do voo"},
      // And an updated one after the revised or the edition's word, with e
      // between too (atual was said and its period cut the sentence); the
      // current price stays atual.
      {"A 2. ed. rev. atual. e ampl. e a ed. rev. e atual. saem, o pre\xe7o atual. Vemos.",
       "a segunda edi\xe7\xe3o revista atualizada e ampliada e a edi\xe7\xe3o revista e atualizada saem o pre\xe7o "
       "atual vemos"},
      // A catalogue's count of volumes before its comma (the letter was
      // named); a small v after a number elsewhere keeps the letter.
      {"Obra de 1998, 2 v., 23 cm, e a bateria de 12 v.",
       "obra de mil novecentos e noventa e oito dois volumes vinte e tr\xeas cent\xedmetros e a bateria de doze v\xea"},
      // A label's dates of expiry and of making (val. cut the sentence), each
      // a month and its year read with de and no zero (barra and zero um
      // were said); the capital Val is a name.
      {"Lote 23, val. 12/2027, fab. 01/2026, Val Lima.",
       "lote vinte e tr\xeas validade doze de dois mil e vinte e sete fabrica\xe7\xe3o um de dois mil e "
       "vinte e seis val lima"},
      // A car ad's doors glued to a count a car has (quatro p\xea); a screen's
      // 1080p keeps its letter, and a page's p. its pages.
      // A nutrition label's daily value after the percent sign and a car's
      // torque (the letters were named), its first word counted after a
      // number but one (it was newton metro whatever the count); VD alone
      // stays letters.
      {"Gorduras 10% VD e %VD, o VD, 350 Nm, 1 Nm.",
       "gorduras dez por cento do valor di\xe1rio e por cento do valor di\xe1rio o v\xea d\xea trezentos e cinquenta "
       "newtons metro um newton metro"},
      // Written with the product's dot too (it was ene vezes eme); another
      // product of letters keeps the dot's vezes. A meter's kilowatt-hours
      // in small letters count their first word too (quilowatt horas was
      // said).
      {"Aperte a 40 N\xb7m, 1 N\xb7m e N\xb7mol, 5 kwh.",
       "aperte a quarenta newtons metro um newton metro e ene vezes mol cinco quilowatts hora"},
      // A lab result's decilitre after a slash and a number, and a blood
      // pressure's millimetres of mercury (the letters were named).
      {"Glicose 98 mg/dL, 3 dL, o dL e 120/80 mmHg.",
       "glicose noventa e oito miligramas por decilitro tr\xeas decilitros o d\xea ele e cento e vinte por oitenta "
       "mil\xedmetros de merc\xfario"},
      // The pressure's slash with no rate before it (barra was said).
      {"Press\xe3o 120/80 mmHg.", "press\xe3o cento e vinte por oitenta mil\xedmetros de merc\xfario"},
      // A blood count's femtolitres and picograms after their numbers, the
      // gram's masculine (the letters were named); a page's pg stays spelled.
      {"VCM 90 fL, HCM 1 pg, 30 pg e a pg 5.",
       "v\xea c\xea eme noventa fentolitros ag\xe1 c\xea eme um picograma trinta picogramas e a p\xea g\xea cinco"},
      // A hotel's stars after its count, in the star's gender (the sign was
      // named); elsewhere the asterisk.
      {"No hotel 4*, no Hotel 1* e na pousada 2*, item 2* e 3*4.",
       "no hotel quatro estrelas no hotel uma estrela e na pousada duas estrelas item dois asterisco e tr\xeas "
       "asterisco quatro"},
      {"Gol 4p 2015, Uno 2p flex, 1080p, 5 p.",
       "gol quatro portas dois mil e quinze uno duas portas flex mil e oitenta p\xea cinco p\xe1ginas"},
      // The text's own e between two counts is no number's joint (22p e
      // 4p: the doors were the letter).
      // A supply's volts of direct or alternating current after their
      // number (the letters were spelled); alone the letters.
      // An engine's valves after its displacement (they were volts); a
      // battery's and a version's volts stay.
      {"Motor 1.6 16V, 2.0 8V e 3.0 24V, bateria de 12V e vers\xe3o 2.0 de 12V.",
       "motor um ponto seis dezesseis v\xe1lvulas dois ponto zero oito v\xe1lvulas e tr\xeas ponto zero vinte e quatro "
       "v\xe1lvulas bateria de doze volts e vers\xe3o dois ponto zero de doze volts"},
      // A league table's wins, draws and losses, the three together (volts,
      // e and d\xea were said); a supply's volts before other letters stay.
      {"Time com 18 V, 8 E e 12 D, rival 11V 1E 0D, fonte 12 V, 8 E.",
       "time com dezoito vit\xf3rias oito empates e doze derrotas rival onze vit\xf3rias um empate zero derrotas "
       "fonte doze volts oito e"},
      // A pet's age in years and months, each count against its letter (the
      // letter a and metres were said); a range's a set apart stays.
      {"Gato de 5a 3m, c\xe3o de 1a 1m, de 5 a 10m.",
       "gato de cinco anos e tr\xeas meses c\xe3o de um ano e um m\xeas de cinco a dez metros"},
      {"Fonte de 12 Vcc, 1 Vcc e 127 Vca, o Vcc.",
       "fonte de doze volts em corrente cont\xednua um volt em corrente cont\xednua e cento e vinte e sete volts em "
       "corrente alternada o v\xea c\xea c\xea"},
      // And with the currents' English letters, a range before them too (the
      // letters were spelled or read as a word and the hyphen named).
      {"Entrada 100-240 VAC, sa\xed" "da 12 VDC.",
       "entrada cem a duzentos e quarenta volts em corrente alternada sa\xed" "da doze volts em corrente cont\xednua"},
      // So are the currents' letters set apart after the volt (they were
      // spelled); alone they stay the letters.
      {"Bateria 9 V DC, rede 127 V CA, o DC.",
       "bateria nove volts em corrente cont\xednua rede cento e vinte e sete volts em corrente alternada o "
       "d\xea c\xea"},
      // So are a label's volts with the tilde against them (v\xea til was
      // said), and a supply's range before its volts or hertz is a range (the
      // hyphen was named).
      {"Entrada 100-240 V, 50-60 Hz, tomada 220 V~ e 1 V~.",
       "entrada cem a duzentos e quarenta volts cinquenta a sessenta hertz tomada duzentos e vinte volts em corrente "
       "alternada e um volt em corrente alternada"},
      // The range before volts with the tilde against them too, and before
      // an area's or a volume's unit with its power's sign (the hyphen was
      // named: the marks end no word).
      {"Faixa 21-50 m\xb3 e lotes 10-20 km\xb2.",
       "faixa vinte e um a cinquenta metros c\xfa" "bicos e lotes dez a vinte quil\xf4metros quadrados"},
      {"Bivolt 100-240 V~ e 127 V.", "bivolt cem a duzentos e quarenta volts em corrente alternada e cento e vinte "
       "e sete volts"},
      // So do volts and watts against a second number of three digits: the
      // range's a before it is no capital's name (it was a code, dois
      // quatro zero v\xea); a code after the capital A stays one.
      {"Fonte 100-240V~, 100-240W, c\xf3" "digo A240V.",
       "fonte cem a duzentos e quarenta volts em corrente alternada cem a duzentos e quarenta watts c\xf3" "digo "
       "\xe1 dois quatro zero v\xea"},
      // A lab result's immunoglobulins are spelled (read as words).
      {"IgG e IgM reagentes, IgA normal.", "i g\xea g\xea e i g\xea eme reagentes i g\xea \xe1 normal"},
      // An SSD's NVMe spelled (it was a word), a court's REsp the appeal
      // (its letters were a syllable), a level's sup. superior.
      {"O SSD NVMe \xe9 r\xe1pido.", "o esse esse d\xea ene v\xea eme \xe9 \xe9 r\xe1pido"},
      {"O REsp 1.234 foi julgado.", "o recurso especial mil duzentos e trinta e quatro foi julgado"},
      {"O aluno do grau 6\xba sup. estuda aqui.", "o aluno do grau sexto superior estuda aqui"},
      {"Scanner de 600 dpi, 18 ipm e 40 mca.",
       "scanner de seiscentos d\xea p\xea i dezoito i p\xea eme e quarenta metros de coluna de \xe1gua"},
      {"Gol 22p e 4p, Uno 2p e 3p flex.",
       "gol vinte e duas p\xe1ginas e quatro portas uno duas portas e tr\xeas portas flex"},
      // Nor are a hundreds' or a thousands' last count (cento e duas portas):
      // a count with p that is no screen's lines counts pages (it was the
      // letter); the lines keep it.
      {"Livro de 102p, 1002p e 305p ao todo.",
       "livro de cento e duas p\xe1ginas mil e duas p\xe1ginas e trezentas e cinco p\xe1ginas ao todo"},
      {"Em 720p, 1080p e 2160p, livro de 1p e 80p hoje.",
       "em setecentos e vinte p\xea mil e oitenta p\xea e dois mil cento e sessenta p\xea livro de uma p\xe1gina e "
       "oitenta p\xe1ginas hoje"},
      // Before a slash and a frame rate the rate's a (barra was said).
      {"Grava em 1440p/60 e 1080p/30 fps.",
       "grava em mil quatrocentos e quarenta p\xea a sessenta e mil e oitenta p\xea a trinta quadros por segundo"},
      // So does a screen's K (barra was said); a letter's slash keeps it.
      {"Grava em 4K/60 e 8K/30 fps, a letra K/2.",
       "grava em quatro c\xe1 a sessenta e oito c\xe1 a trinta quadros por segundo a letra c\xe1 barra dois"},
      // Before the sentence's period too (em 1080p. was p\xe1ginas); a count
      // set apart before p. stays its pages.
      {"Grava em 1080p.", "grava em mil e oitenta p\xea"},
      {"Livro de 720 p. e 320 p.", "livro de setecentas e vinte p\xe1ginas e trezentas e vinte p\xe1ginas"},
      {"Abs., Jo\xe3o.", "abra\xe7os jo\xe3o"},
      {"Tem 3MW, 1 MW e 5 kHz, o MW.", "tem tr\xeas megawatts um megawatt e cinco quilohertz o eme d\xe1" "blio"},
      // A camera's megapixels after their number (the letters were named);
      // a provisional measure's MP before its number stays the letters.
      {"C\xe2mera de 50 MP e 1 MP, a MP 1.234.",
       "c\xe2mera de cinquenta megapixels e um megapixel a eme p\xea mil duzentos e trinta e quatro"},
      {"Tela de 144 Hz e 20 ms e 1 ms, os ms.",
       "tela de cento e quarenta e quatro hertz e vinte milissegundos e um milissegundo os eme esse"},
      // A score's points after a number (45 pts. was p\xea t\xea esse); alone the
      // letters.
      {"Tem 45 pts. e 1 pt. e o pt.", "tem quarenta e cinco pontos e um ponto e o p\xea t\xea"},
      // A clock's em pt. is sharp, its period ending the sentence only
      // before a capital (it cut the sentence and read the letters).
      {"Sai \xe0s 8 em pt. e volta em pt. Depois, nada.",
       "sai \xe0s oito em ponto e volta em ponto depois nada"},
      // An engine's horsepower after a number (155 cv was c\xea v\xea), and a
      // label's height before its measure (alt. cut the sentence); alone the
      // letters, and the Alt key stays.
      {"Motor de 155 cv e 200 CV e o CV.",
       "motor de cento e cinquenta e cinco cavalos e duzentos cavalos e o c\xea v\xea"},
      {"Bronze, alt. 1,20 m, e a tecla Alt.", "bronze altura um v\xedrgula vinte metros e a tecla alt"},
      // So is the width's, and either as a measure's label in brackets
      // after it (their periods cut the sentence).
      {"Mede 45 cm (alt.), 30 cm (larg.) e larg. 2 m.",
       "mede quarenta e cinco cent\xedmetros altura trinta cent\xedmetros largura e largura dois metros"},
      // A set-apart x after a measure's label in brackets is por, and the
      // depth's prof. there is no teacher (the letter and professor were
      // said); an x after a word elsewhere keeps the letter.
      {"Mede 20 (larg.) x 15 (prof.) x 30 (alt.) cm, e a altura x 2.",
       "mede vinte largura por quinze profundidade por trinta altura cent\xedmetros e a altura xis dois"},
      // Between two shares a poll sets against each other it is a score's a
      // (the letter was said); before a count it keeps the letter.
      {"Ficou 58% x 42% e 50,5% x 49,5%, ou 10% x 3 meses.",
       "ficou cinquenta e oito por cento a quarenta e dois por cento e cinquenta v\xedrgula cinco por cento a "
       "quarenta e nove v\xedrgula cinco por cento ou dez por cento xis tr\xeas meses"},
      // Set apart between two names a match's teams are against each other
      // (the letter was said); between sizes' letters it stays.
      {"Hoje tem Brasil x Argentina, Gr\xeamio X Inter e o tamanho P x M.",
       "hoje tem brasil contra argentina gr\xeamio contra inter e o tamanho p\xea xis eme"},
      // So is an inventory's number after inv. (it cut the sentence), its
      // number sign too.
      {"Tela, inv. 1.234, e pe\xe7" "a inv. n\xba 45.",
       "tela invent\xe1rio mil duzentos e trinta e quatro e pe\xe7" "a invent\xe1rio n\xfamero quarenta e cinco"},
      // A car ad's ar-cond. is the air conditioning (it read condom\xednio);
      // cond. alone and joined to another word stays the condominium.
      {"Gol com ar-cond., cond. R$ 800 e bar-cond. hoje.",
       "gol com ar condicionado condom\xednio oitocentos reais e bar condom\xednio hoje"},
      // Its power steering (dir. cut the sentence); dir. elsewhere as before.
      {"Gol com dir. hidr. e trava.", "gol com dire\xe7\xe3o hidr\xe1ulica e trava"},
      {"Vire \xe0 dir. agora.", "vire \xe0 dir agora"},
      // A label's c. before a year is circa (c. 1925 read c\xea); after a number
      // the spoon stays, and before any other number the letter.
      {"\xd3leo sobre tela, c. 1925, e 2 c. de ch\xe1 e c. 12.",
       "\xf3leo sobre tela cerca de mil novecentos e vinte e cinco e duas colheres de ch\xe1 e c\xea doze"},
      // An invoice's heading and registrations (Ref.: and Insc. Est. were
      // spelled and cut); Est. elsewhere is the road.
      {"Ref.: pedido.", "refer\xeancia pedido"},
      // After com, opening the sentence too, and before a word in small
      // letters (a bill's ref. conta): the period had cut the sentence.
      {"Com ref. ao pedido.", "com refer\xeancia ao pedido"},
      {"Pago ref. conta de luz.", "pago refer\xeancia conta de luz"},
      {"Veja a ref. Depois volte.", "veja a ref depois"},
      // Before a code of capitals and a hyphen or digits (a job ad's ref.
      // ADM-2027 cut the sentence); before a capitalised word it still ends.
      {"Envie com a ref. ADM-12 e a ref. PD12 hoje.",
       "envie com a refer\xeancia \xe1 d\xea eme doze e a refer\xeancia p\xea d\xea doze hoje"},
      // A bank's branch and a licence's category before what they name (Ag.
      // and cat. were spelled and cut); alone the letters.
      {"Para Ag. 12 e CNH cat. B e o cat.", "para ag\xeancia doze e c\xea ene ag\xe1 categoria b\xea e o cat"},
      // A garment's size before its letter or number, a receipt's discount
      // before its amount (tam and desc were read as words and cut the
      // sentence); alone they stay as written.
      {"Camiseta tam. M, cal\xe7" "a tam. 42, desc. 15% e o tam.",
       "camiseta tamanho eme cal\xe7" "a tamanho quarenta e dois desconto quinze por cento e o tam"},
      // A ticket's seat before its number and a tyre's pounds in the English
      // plural (cad cut the sentence, lbs was spelled).
      {"Fila 3, cad. 15, 30 lbs e 1 lb e o cad.", "fila tr\xeas cadeira quinze trinta libras e uma libra e o cad"},
      {"Veja a ref. 12 e Insc. Est. 3 e Insc. Mun. 4 na Est. da Serra.",
       "veja a refer\xeancia doze e inscri\xe7\xe3o estadual tr\xeas e inscri\xe7\xe3o municipal quatro na "
       "estrada da serra"},
      // A small k after a number is thousands; alone the letter.
      {"Tenho 5k seguidores e ganho 12k/m\xeas e a letra k.",
       "tenho cinco mil seguidores e ganho doze mil por m\xeas e a letra c\xe1"},
      // Against a currency sign, or a capital beside one, the thousands are
      // money (R$ was read erre cifrão); one thousand is mil, with decimals
      // the amount; a screen's 4K stays.
      {"Custa R$ 4k, R$4K, 1k ou 2,5k e uma TV 4K.",
       "custa quatro mil reais quatro mil reais mil ou dois mil e quinhentos e uma tev\xea quatro c\xe1"},
      // The thousands leave the gender to the noun, as 2.000 does (two
      // thousand was dois mil casas, read as a year).
      {"Tem 2k casas e 200k pessoas e 2k.", "tem duas mil casas e duzentas mil pessoas e dois mil"},
      // The news's short million and billion after a number before de;
      // the note mi elsewhere.
      {"Foram 10 mi de downloads, 1 mi de f\xe3s e 2 bi de views na nota mi.",
       "foram dez milh\xf5" "es de downloads um milh\xe3o de f\xe3s e dois bilh\xf5" "es de views na nota mi"},
      // One with decimals says its million in the singular, as the
      // amounts do (R$ 1,5 bi); a number ending in um after e counts many.
      {"S\xe3o 1,5 bi de pessoas e 21,5 bi de views.",
       "s\xe3o um v\xedrgula cinco bilh\xe3o de pessoas e vinte e um v\xedrgula cinco bilh\xf5" "es de views"},
      // The million word is the masculine noun the number counts: the noun
      // after its de gives the number no gender (duas milh\xf5es).
      {"Tem 2 milh\xf5" "es de pessoas, 1 bi de casas e 200 mil pessoas.",
       "tem dois milh\xf5" "es de pessoas um bilh\xe3o de casas e duzentas mil pessoas"},
      // A quarter after its ordinal; tri elsewhere stays.
      {"Lucrou no 2\xba tri e no 3\xba trim. e foi tri campe\xe3o.",
       "lucrou no segundo trimestre e no terceiro trimestre e foi tri campe\xe3o"},
      // A match's half after its ordinal (the tonne was said); after a
      // count the tonne.
      {"Gol aos 41 do 2\xba t. e 2 t de areia.", "gol aos quarenta e um do segundo tempo e duas toneladas de areia"},
      // So is a capital T (t\xea was said); a sprocket's stays its teeth.
      {"Gol aos 12 do 1\xba T e coroa 32T.", "gol aos doze do primeiro tempo e coroa trinta e dois dentes"},
      // And written against it (the mark's name and the letter were said).
      {"Gol aos 44' do 2\xbaT e aos 3' do 1\xbaT.",
       "gol aos quarenta e quatro minutos do segundo tempo e aos tr\xeas minutos do primeiro tempo"},
      // A family record's born and died before their years, after a name's
      // comma or in brackets (n\xfamero and the letter efe were read); a
      // citation's issue after its volume stays the number.
      {"Jo\xe3o, n. 1850, f. 1920, casou (n. 1850, f. 1920) no Rio.",
       "jo\xe3o nascido mil oitocentos e cinquenta falecido mil novecentos e vinte casou nascido mil oitocentos e "
       "cinquenta falecido mil novecentos e vinte no rio"},
      // After a woman's name, by its first word's a, nascida, and falecida
      // after her birth (nascido and falecido were said).
      {"Maria Souza, n. 1901, e Ana Lima (n. 1850, f. 1920) com Jo\xe3o, n. 1850.",
       "maria souza nascida mil novecentos e um e ana lima nascida mil oitocentos e cinquenta falecida mil novecentos "
       "e vinte com jo\xe3o nascido mil oitocentos e cinquenta"},
      {"Anais, v. 12, n. 1850, o f. 1920.",
       "anais volume doze n\xfamero mil oitocentos e cinquenta o efe mil novecentos e vinte"},
      // A kit's pieces after their number (the square was read); the
      // square before its name stays.
      {"Kit de 230 p\xe7. e 1 p\xe7 na P\xe7. da S\xe9.",
       "kit de duzentas e trinta pe\xe7" "as e uma pe\xe7" "a na pra\xe7" "a da s\xe9"},
      // An envelope's sender and addressee with their period (the letters
      // were read as a word); an army's RI spelled (the verb was read).
      {"Rem. Maria Souza e Dest. Jo\xe3o Lima.", "remetente maria souza e destinat\xe1rio jo\xe3o lima"},
      {"O 6\xba RI tomou o morro e ele ri.", "o sexto erre i tomou o morro e ele ri"},
      // A court's RE and a dating's AP spelled (syllables were read).
      {"O RE 12 foi julgado h\xe1 4.500 anos AP.",
       "o erre \xe9 doze foi julgado h\xe1 quatro mil e quinhentos anos \xe1 p\xea"},
      // The income tax's IR and a prescription's IM spelled (the verb and a
      // syllable were read); the verb stays.
      {"Vou ir declarar o IR.", "vou ir declarar o i erre"},
      {"Aplicar 1 ampola IM.", "aplicar uma ampola i eme"},
      {"O trem IC 23 atrasou.", "o trem i c\xea vinte e tr\xeas atrasou"},
      {"Voo GRU-GIG.", "voo g\xea erre u g\xea i g\xea"},
      {"Voo AZ 4567.", "voo \xe1 z\xea quatro mil quinhentos e sessenta e sete"},
      // A radio's bands spelled as FM is (am and oc were read as words).
      {"R\xe1" "dio AM 1.220 kHz e OC 6.180 kHz.",
       "r\xe1" "dio \xe1 eme mil duzentos e vinte quilohertz e \xf3 c\xea seis mil cento e oitenta quilohertz"},
      // A building permit's occupancy rate spelled (to was read as a word).
      {"Zona ZR-2, TO 50%.", "zona z\xea erre dois t\xea \xf3 cinquenta por cento"},
      // A kit's integrated circuit and a manifest's arrival beside its
      // departure are spelled (they were read as words); the small eta stays.
      {"CI 555, ETA 22/05, ETD 24/05, eta.",
       "c\xea i quinhentos e cinquenta e cinco \xe9 t\xea \xe1 vinte e dois de maio \xe9 t\xea d\xea vinte e quatro de "
       "maio eta"},
      // A dangerous load's UN before its number, spelled (it was read as a
      // syllable).
      {"Carga UN 1203.", "carga u ene mil duzentos e tr\xeas"},
      // A bank's share ticker, spelled (ITUB was read as a word).
      {"Comprei ITUB4.", "comprei i t\xea u b\xea quatro"},
      // A vet's viruses, once a day and a final assessment spelled (they
      // were read as words).
      {"Teste FIV/FeLV negativo, 1 comprimido SID.",
       "teste efe i v\xea barra efe e ele v\xea negativo um comprimido esse i d\xea"},
      {"AV2 em 12/06 e AF em 26/06.",
       "\xe1 v\xea dois em doze de junho e \xe1 efe em vinte e seis de junho"},
      // A dentist's council is spelled (read as a syllable).
      {"Dr. Jo\xe3o, CRO-SP 98765.",
       "doutor jo\xe3o c\xea erre \xf3 esse p\xea noventa e oito mil setecentos e sessenta e cinco"},
      // A prescription's vein spelled (ev was read), a railway's name.
      {"Dipirona 1 g EV na E.F. Central.", "dipirona um grama \xe9 v\xea na estrada de ferro central"},
      // The care of someone before a name or the contraction that names
      // whom (aos cuidados de do was said); a car ad's A/C stays letters.
      {"Envie A/C Maria ou a/c do Sr. Lima no carro com A/C e D/H.",
       "envie aos cuidados de maria ou aos cuidados do senhor lima no carro com a barra c\xea e d\xea barra ag\xe1"},
      // Ed with no period before a capitalised word is the name, where
      // the building was read; with its period it stays the building.
      {"Ed Motta canta hoje.", "ed motta canta hoje"},
      {"Hoje Ed Motta canta no Ed. Sol.", "hoje ed motta canta no edif\xed" "cio sol"},
  });
}

// A text in capitals: its words of vowels alone are words, the short
// forms of vowels alone are spelled.
TEST_F(PortugueseLetterSentences, AWordOfVowelsAloneInCapitalsIsReadAsAWord) {
  std::string said;
  EXPECT_EQ(sentence_words("EU E VOC\xca, SIM OU N\xc3O, \xc9 ISSO A\xcd, VAMOS AO PARQUE.", &said),
            "eu e voc\xea sim ou n\xe3o \xe9 isso a\xed vamos ao parque")
      << said;
  EXPECT_EQ(sentence_words("OI, OS EUA E A IA.", &said), "oi os \xe9 u \xe1 e a i \xe1") << said;
}

// A one-letter word before a short form (o, a, e) is read by its name, as
// a lone letter is; the sentence test of the short form's period asks the
// token being read, not that one: the period still ends the sentence, and
// a last word that can be an abbreviation stays the word (o mar.).
TEST_F(PortugueseLetterSentences, AShortFormsPeriodAfterAOneLetterWordIsJudgedAsAnyOther) {
  expect_first_sentences({
      {"Fomos ver o mar.", "fomos ver o mar"},
      {"Vi o mar. Depois sa\xed.", "vi o mar depois"},
      {"\xc9 o set.", "\xe9 o set"},
      {"Ele \xe9 o ex.", "ele \xe9 o ex"},
      {"Ligue para a Cia. Ela atende.", "ligue para a companhia ela"},
      // A firm's legal form after it keeps the firm's name whole; the &
      // between the names is e (it was e comercial, the sign's name).
      {"Souza & Cia. S.A. vende.", "souza e companhia sociedade an\xf4nima vende"},
      {"A Souza & Cia. Ltda. vende.", "a souza e companhia limitada vende"},
      {"Ligue para a Cia. Ltdas vende.", "ligue para a companhia ltdas"},
      {"Comprei p\xe3o e etc. Depois sa\xed.", "comprei p\xe3o e et cetera depois"},
      {"Etc. e tal.", "et cetera e tal"},  // the capital too (it read etc, then a sentence)
      {"Rende 12% a.a. hoje.", "rende doze por cento ao ano hoje"},  // a rate's year (it read a a)
      {"Vc vem hj e eu vou.", "voc\xea vem hoje e eu vou"},  // a chat's today (it read ag\xe1 jota)
      // A chat's tudo and valeu, a bill's taxa (spelled, and Tx. cut the sentence).
      {"Td bem, vlw.", "tudo bem valeu"},
      {"Veja a Tx. de entrega e a tx de juros.", "veja a taxa de entrega e a taxa de juros"},
      // A course's administration (adm cut the sentence); its period before
      // a capital ends one as a plain entry's does.
      {"Fiz o curso de adm. hoje.", "fiz o curso de administra\xe7\xe3o hoje"},
      {"Ele fez adm. Depois saiu.", "ele fez administra\xe7\xe3o depois"},
      // A job ad's meal vouchers and a prescription's route, spelled (va and
      // vo were read as words).
      {"Tem VR/VA e tome via VO.", "tem v\xea erre barra v\xea \xe1 e tome via v\xea \xf3"},
      // A charger's current and the state's code, spelled (ac and ca were
      // read as syllables); after the volt the current's words.
      {"Use CCS2/AC, 220 V CA, em Rio Branco/AC.",
       "use c\xea c\xea esse dois barra \xe1 c\xea duzentos e vinte volts em corrente alternada em rio branco \xe1 "
       "c\xea"},
      {"Vi o mar. depois sa\xed.", "vi o mar\xe7o depois sa\xed"},  // a small letter after it: the month's
  });
}

// Two apostrophes typed for a double quote: the word after the opening
// pair is a word, not its letters read one by one, and the closing pair
// after the sentence's period is no file extension read by name, so the
// sentence ends there. A real extension after a point is still spelled.
TEST_F(PortugueseLetterSentences, TwoApostrophesForAQuoteLeaveTheQuotedWordsWords) {
  expect_first_sentences({
      {"Ele disse ''meu irm\xe3o mora aqui.''", "ele disse meu irm\xe3o mora aqui"},
      {"''Casa'' \xe9 bom.", "casa \xe9 bom"},
      {"Mora aqui.'' Sim, mora.", "mora aqui sim"},
      {"Abra o arquivo foto.pdf agora.", "abra o arquivo foto ponto p\xea d\xea efe agora"},
  });
}

// A match's minute, its mark against the number: minutes counted after
// aos and elsewhere (the mark left the number alone), the minute of the
// match after no and minuto; a quotation's closing apostrophe is no mark.
TEST_F(PortugueseLetterSentences, AMatchsMinuteMarkIsReadAsItsMinutes) {
  expect_first_sentences({
      {"Gol aos 12' e aos 45'.", "gol aos doze minutos e aos quarenta e cinco minutos"},
      {"Gol aos 1' e no 45' e no minuto 90'.",
       "gol aos um minuto e no minuto quarenta e cinco e no minuto noventa"},
      {"Ele disse 'tenho 5' ontem.", "ele disse tenho cinco ontem"},
      // After a boat's or a container's word, a few words back too, it is
      // the length in feet (minutes were said).
      {"Lancha de 32', veleiro 1'.", "lancha de trinta e dois p\xe9s veleiro um p\xe9"},
      {"Cont\xeainer 40' HC, cont\xeainer refrigerado de 20'.",
       "cont\xeainer quarenta p\xe9s ag\xe1 c\xea cont\xeainer refrigerado de vinte p\xe9s"},
      // A minute or a second written with its zero is read as its number
      // (zero cinco segundos was said), one in the singular.
      {"Fez 3'05\", 2'01\" e 01'.", "fez tr\xeas minutos cinco segundos dois minutos um segundo e um minuto"},
      // Seconds and hundredths about the seconds' mark (they were inches).
      {"Nadou em 52\"30 e 1'05\"30.",
       "nadou em cinquenta e dois segundos trinta e um minuto cinco segundos trinta"},
      // A race's tenths after the seconds' mark alike (the minute's mark
      // was dropped and the seconds were inches).
      {"Fez 1'35\"2 e 52\"3 na prova.",
       "fez um minuto trinta e cinco segundos dois e cinquenta e dois segundos tr\xeas na prova"},
      // A race's time with its units' letters and hundredths (the s was
      // named); whole seconds stay the abbreviation's, the minutes' letters
      // before them read (min was said), and so are the hours' before the
      // minutes (the letter h was said).
      {"Fez 10s21, 1min55s32, 01min05s3 e 1min23s.",
       "fez dez segundos vinte e um um minuto cinquenta e cinco segundos trinta e dois um minuto cinco segundos "
       "tr\xeas e um minuto vinte e tr\xeas segundos"},
      {"Fez 4h32min15s, 1h05min30s e 2h11min08s.",
       "fez quatro horas trinta e dois minutos quinze segundos uma hora cinco minutos trinta segundos e duas horas "
       "onze minutos oito segundos"},
      // Minutes and seconds with their marks are counted (the minute's mark
      // was dropped and the seconds were inches); a quotation stays one.
      {"Fez 31'45\", chegou 1'23\" antes e disse \"ok 5'\".",
       "fez trinta e um minutos quarenta e cinco segundos chegou um minuto vinte e tr\xeas segundos antes e disse okei "
       "cinco minutos"},
      // A race's gap after where the rider came in is seconds alone (it was
      // polegadas); a screen's size and a quotation keep their readings.
      {"Chegou a 15\" do l\xed" "der e ficou a 1\" do p\xf3" "dio.",
       "chegou a quinze segundos do l\xed" "der e ficou a um segundo do p\xf3" "dio"},
      {"Tela de 15\", disse \"chegou a 15\" e saiu.", "tela de quinze polegadas disse chegou a quinze e saiu"},
      {"A linha chega a 27\" hoje.", "a linha chega a vinte e sete polegadas hoje"},
      // So is a workout's rest or effort (polegadas was said).
      {"Intervalo 60\", tiros de 30\" e prancha de 1\" na tela de 32\".",
       "intervalo sessenta segundos tiros de trinta segundos e prancha de um segundo na tela de trinta e duas "
       "polegadas"},
      // After an angle's word the mark is the arc's seconds (polegadas
      // was said).
      {"Di\xe2metro aparente de 49\" e paralaxe de 1\".",
       "di\xe2metro aparente de quarenta e nove segundos de arco e paralaxe de um segundo de arco"},
  });
}

// A hyphen between amounts with thousands' points is a range by the
// word after the second amount, as without points (it was named when
// no de came before); the equals sign between two operands says igual a,
// alone its name.
TEST_F(PortugueseLetterSentences, TheSignsBetweenTwoOperandsJoinThem) {
  expect_first_sentences({
      {"Custa 1.500-2.000 reais.", "custa mil e quinhentos a dois mil reais"},
      {"S\xe3o 1.500-2.000 pessoas e 10-20 d\xf3lares.",
       "s\xe3o mil e quinhentas a duas mil pessoas e dez a vinte d\xf3lares"},
      {"Ligue 3.500-2.000 hoje.", "ligue tr\xeas mil e quinhentos h\xed" "fen dois mil hoje"},
      // A degree sign after the numbers is the degrees' word (the hyphen was
      // named).
      {"Servir a 16-18 \xb0" "C, 10-12\xb0" "C e 3-4 hoje.",
       "servir a dezesseis a dezoito graus celsius dez a doze graus celsius e tr\xeas h\xed" "fen quatro hoje"},
      // So is the percent sign after them (it was named too).
      {"Concentra\xe7\xe3o 15-20% e placar 2-1.",
       "concentra\xe7\xe3o quinze a vinte por cento e placar dois h\xed" "fen um"},
      // Set apart by blanks the hyphen is judged as the joined one (de 10 -
      // 20 was named): a range by the word before or after, else named.
      {"De 10 - 20 pessoas e placar 2 - 1.", "de dez a vinte pessoas e placar dois h\xed" "fen um"},
      // A unit written against the second number is asked about as one
      // after a blank (the hyphen was named), and a sprocket's T after its
      // number is its teeth (the letter was said); alone T stays the letter.
      {"Pesa 10-20kg, cassete 10-51T, coroa 32T e a letra T.",
       "pesa dez a vinte quilogramas cassete dez a cinquenta e um dentes coroa trinta e dois dentes e a letra t\xea"},
      // So is the times' x (the hyphen was named).
      {"Aplicar 5-6x/dia.", "aplicar cinco a seis vezes por dia"},
      // With thousands' points on each side as well (it was named).
      {"Vieram 1.500 - 2.000 pessoas e 3.500 - 2.000 hoje.",
       "vieram mil e quinhentas a duas mil pessoas e tr\xeas mil e quinhentos h\xed" "fen dois mil hoje"},
      // A lab result's reference range before its unit (the hyphen was named).
      {"Refer\xeancia 70-99 mg/dL, tome 2-3 g e 5-10 ml.",
       "refer\xeancia setenta a noventa e nove miligramas por decilitro tome dois a tr\xeas gramas e cinco a dez "
       "mililitros"},
      // With decimals on each side the word after the second number's
      // decimals is the one asked (the hyphen was named).
      {"Refer\xeancia 0,6-1,2 mg/dL e 3,5-2,1 hoje.",
       "refer\xeancia zero v\xedrgula seis a um v\xedrgula dois miligramas por decilitro e tr\xeas v\xedrgula cinco "
       "h\xed" "fen dois v\xedrgula um hoje"},
      // Alone in brackets right after a value's unit, the pair is its
      // reference range; a score in brackets after a team keeps the hyphen.
      {"S\xf3" "dio 138 mmol/L (135-145), Flamengo (2-1).",
       "s\xf3" "dio cento e trinta e oito milimols por litro cento e trinta e cinco a cento e quarenta e cinco "
       "flamengo dois h\xed" "fen um"},
      // Set apart by blanks as well; before an equals sign the minus.
      {"Use 0,6 - 1,2 mg/dL, se 2,5 - 1,5 = 1.",
       "use zero v\xedrgula seis a um v\xedrgula dois miligramas por decilitro se dois v\xedrgula cinco menos um "
       "v\xedrgula cinco igual a um"},
      {"Se 2 + 2 = 4 e x = y, sim.", "se dois mais dois igual a quatro e xis igual a \xedpsilon sim"},
      // Right before a number the hash is the number's word (cerquilha was
      // said); a key's keeps its name.
      {"Erro #4521 e (#233), tecle #.",
       "erro n\xfamero quatro mil quinhentos e vinte e um e n\xfamero duzentos e trinta e tr\xeas tecle cerquilha"},
      // So is the tilde an approximation's (til was said); alone its name.
      {"Fica a ~550 anos, tecle ~.", "fica a cerca de quinhentos e cinquenta anos tecle til"},
      // Written against a count before a word the plus is that count or
      // more (dois mais anos); between two numbers it stays mais.
      {"Para 2+ anos, 10+ itens e 2+2 hoje.", "para dois ou mais anos dez ou mais itens e dois mais dois hoje"},
      // The count agrees with the noun after the sign, which the digit's
      // reader had not seen yet (dois ou mais pessoas).
      {"Para 2+ pessoas, 1+ casa e 200+ vagas.",
       "para duas ou mais pessoas uma ou mais casa e duzentas ou mais vagas"},
      // A spaced hyphen between two numbers before the equals sign is a
      // subtraction's (its name was said); a range's or a score's stays.
      {"Se 7 - 2 = 5, as p\xe1ginas 10 - 12 e o placar 2 - 1.",
       "se sete menos dois igual a cinco as p\xe1ginas dez a doze e o placar dois h\xed" "fen um"},
      // After a term as well (2x - 5 = 3): the hyphen with its blanks was
      // a pause, and the term's minus was lost.
      {"Resolva 2x - 5 = 3 e x - 1 = 0.", "resolva dois xis menos cinco igual a tr\xeas e xis menos um igual a zero"},
      // More terms may follow before the equals sign (its name was said).
      {"Se x\xb2 - 5x + 6 = 0 e 10 - 2 + 3 = 11, ache x.",
       "se xis ao quadrado menos cinco xis mais seis igual a zero e dez menos dois mais tr\xeas igual a onze ache xis"},
      {"Aperte a tecla =, depois saia.", "aperte a tecla igual depois saia"},
      // The raised two and three are the power of what they stand on (R\xb2
      // was erre dois sobrescrito); the units' own squares stay theirs.
      {"O R\xb2 e 10\xb2 e x\xb3 em 5 m\xb2.",
       "o erre ao quadrado e dez ao quadrado e xis ao cubo em cinco metros quadrados"},
  });
}

// The street and place words written before a name keep the sentence
// open as a title does, whether the name is capitalised or not.
TEST_F(PortugueseLetterSentences, AStreetWordBeforeANameKeepsTheSentenceOpen) {
  expect_first_sentences({
      {"Fica na Av. Brasil, n\xba 5.", "fica na avenida brasil n\xfamero cinco"},
      {"Fica na av. Paulista hoje.", "fica na avenida paulista hoje"},
      {"Mora na P\xe7" "a. da S\xe9 agora.", "mora na pra\xe7" "a da s\xe9 agora"},
      {"Pegue a Rod. Anhanguera hoje.", "pegue a rodovia anhanguera hoje"},
      {"Fica na Trav. do Ouvidor.", "fica na travessa do ouvidor"},
      {"Fica no Lgo. do Machado.", "fica no largo do machado"},
      {"Mora no Jd. Am\xe9rica hoje.", "mora no jardim am\xe9rica hoje"},
      {"Moro na Al. Santos agora.", "moro na alameda santos agora"},
      {"Pegue a Est. Velha hoje.", "pegue a estrada velha hoje"},
      // After a school, a road or an office, the state's (it was estrada).
      {"Na Escola Est. Jo\xe3o e na Rod. Est. 55 e na Est. Municipal.",
       "na escola estadual jo\xe3o e na rodovia estadual cinquenta e cinco e na estrada municipal"},
      // R. is the street after the words that name one (its letter was
      // read and its period ended the sentence); elsewhere an initial.
      {"Mora na R. Augusta agora.", "mora na rua augusta agora"},
      {"Passou pela R. da Paz.", "passou pela rua da paz"},
      {"Falou com J. R. Silva.", "falou com jota erre silva"},
      // The article before it too (a erre augusta); an initial after it stays one.
      {"A R. Augusta fica longe.", "a rua augusta fica longe"},
      {"Enviei a J. R. Silva.", "enviei a jota erre silva"},
      // D. before a name is the monarch's or the lady's title at the
      // sentence's start or after an article, a preposition or e (the
      // letter was named); after another word an initial or the letter.
      {"D. Pedro II e D. Leopoldina, filha de D. Maria.", "dom pedro segundo e dona leopoldina filha de dona maria"},
      {"Ana D. Souza, J. D. Salinger e a letra D. Depois.",
       "ana d\xea souza jota d\xea salinger e a letra d\xea depois"},
      // So after a place named for the title's bearer, a bus's end stop's
      // and a park's short forms read (their periods cut the sentence and
      // Pq was spelled), and a chat's small pq stays spelled.
      {"Desce no Term. Pq. D. Pedro II, na Av. D. Pedro I, pq sim.",
       "desce no terminal parque dom pedro segundo na avenida dom pedro primeiro p\xea qu\xea sim"},
      // N. before the lady's or the lord's title is ours (ene was said).
      {"Par\xf3quia de N. Sra. da Paz e do N. Sr. dos Passos.",
       "par\xf3quia de nossa senhora da paz e do nosso senhor dos passos"},
      // Opening the sentence or a bracket, before the da or das of a
      // street's name (it was the letter); before a capital, or a middle
      // initial's da, the initial.
      {"Fica na casa (R. das Flores) e (R. Silva).", "fica na casa rua das flores e erre silva"},
      {"(R. das Flores) perto e Jos\xe9 R. da Silva.", "rua das flores perto e jos\xe9 erre da silva"},
      // So after a comma, a place's name before it (the letter was said).
      {"No Sal\xe3o Villa Verde, R. das Flores, 123, e Silva, R. Santos.",
       "no sal\xe3o villa verde rua das flores cento e vinte e tr\xeas e silva erre santos"},
      // Only the capital's forms: "et al." is no street, and a small
      // "est." has too many readings to take one.
      {"Silva et al. mostraram.", "silva et al mostraram"},
      {"Falei com o Sr. Silva ontem.", "falei com o senhor silva ontem"},
      // A door with no number, in small letters or capitals.
      {"Fica na Rua Augusta, s/n, centro.", "fica na rua augusta sem n\xfamero centro"},
      {"Fica na Rua Augusta, S/N.", "fica na rua augusta sem n\xfamero"},
  });
}

// S.A. is a firm's after a name or an initial, but not the tail of
// initials written together (U.S.A. was "u sociedade anônima").
TEST_F(PortugueseLetterSentences, TheFirmsSAIsNoTailOfInitialsWrittenTogether) {
  expect_first_sentences({
      {"Foi aos U.S.A. ontem.", "foi aos u esse a ontem"},
      {"A Petrobras S.A. cresceu.", "a petrobras sociedade an\xf4nima cresceu"},
      {"Comprei da F. S.A. ontem.", "comprei da efe sociedade an\xf4nima ontem"},
  });
}

// A series word before its Roman numeral keeps the sentence open: the
// numeral is capitals, and the period before it ended the sentence, so
// that the numeral was read alone as the next one's first word.
TEST_F(PortugueseLetterSentences, ASeriesWordBeforeItsRomanNumeralKeepsTheSentenceOpen) {
  expect_first_sentences({
      {"O s\xe9" "c. XX foi longo.", "o s\xe9" "culo vinte foi longo"},
      // Its plural (its period cut the sentence).
      {"Nos s\xe9" "cs. XV e XVI foi longo.", "nos s\xe9" "culos quinze e dezesseis foi longo"},
      {"Leia o cap. IV do livro.", "leia o cap\xedtulo quarto do livro"},
      {"O vol. II saiu.", "o volume segundo saiu"},
      {"Veja o Art. 5 da lei.", "veja o artigo cinco da lei"},
      // A lone numeral after an article's number and its comma is the
      // law's item (the letter was read); after another word it stays.
      {"Conforme o art. 3\xba, I, e o artigo 12, X, da lei.",
       "conforme o artigo terceiro primeiro e o artigo doze d\xe9" "cimo da lei"},
      {"Conforme o texto 3, I, hoje.", "conforme o texto tr\xeas i hoje"},
      // Nor is it the item where the word before the comma is no number.
      {"O art. dele, I think.", "o artigo dele i think"},
      // Their plurals before the numbers they list (arts. read artis and
      // its period ended the sentence).
      {"Veja os arts. 3 e 5 e os Vols. II e III.", "veja os artigos tr\xeas e cinco e os volumes segundo e terceiro"},
      // Before a capitalised word the period ends the sentence (it ran on;
      // the reader looked ahead to the next one's first word).
      {"Teor 12% vol. Consumir com modera\xe7\xe3o.", "teor doze por cento volume consumir"},
      {"Nota de Port. Depois, a prova.", "nota de portugu\xeas depois"},
      {"O 1\xba mov. Allegro.", "o primeiro movimento allegro"},
      // So does a chapter's title after its word (cap. Introdu\xe7\xe3o ended there).
      {"Veja o cap. Introdu\xe7\xe3o do livro.", "veja o cap\xedtulo introdu\xe7\xe3o do livro"},
      // Any other capital after cap. opens the next sentence.
      {"Li o cap. Amanh\xe3 leio o resto.", "li o cap\xedtulo amanh\xe3"},
      {"Leia o Cap. Conclus\xe3o e o cap. 3 hoje.", "leia o cap\xedtulo conclus\xe3o e o cap\xedtulo tr\xeas hoje"},
  });
}

// A title written with the feminine ordinal mark raised after it is one
// token, read as the title's word before the name it goes with. The
// titles of address after a capital V. read with the possessive, and
// their period leaves the sentence open ("V. Exa. tem a palavra" was v\xea
// and the letters Exa, and ended there); V. before another capitalised
// word stays an initial.
TEST_F(PortugueseLetterSentences, TitlesWithTheOrdinalMarkAndOfAddressAreReadAsTheirWords) {
  expect_first_sentences({
      {"A Sr.\xaa Maria chegou.", "a senhora maria chegou"},
      {"A D\xaa Ana chegou.", "a dona ana chegou"},
      // Doctor and teacher so written read dê erre and prof with the mark's
      // name.
      {"A Dr.\xaa Ana e a Prof\xaa Lia chegaram.", "a doutora ana e a professora lia chegaram"},
      {"V. Exa. tem a palavra.", "vossa excel\xeancia tem a palavra"},
      {"Falei com V. Sa. hoje.", "falei com vossa senhoria hoje"},
      {"V. Ex.\xaa chegou.", "vossa excel\xeancia chegou"},
      {"V.Exa. tem raz\xe3o.", "vossa excel\xeancia tem raz\xe3o"},
      {"Vi V. Santos ontem.", "vi v\xea santos ontem"},
      {"Li V. Exner ontem.", "li v\xea exner ontem"},
  });
}

// The titles' plurals and the titles of office before a name keep the
// sentence open as a title does; the sheets and pages of a document, and
// the hours written hrs or hs after a number, are read as their words.
TEST_F(PortugueseLetterSentences, PluralTitlesTitlesOfOfficePagesAndHoursAreRead) {
  expect_first_sentences({
      {"Os Drs. Silva e Souza vieram.", "os doutores silva e souza vieram"},
      {"Prezados Srs., bom dia.", "prezados senhores bom dia"},
      {"As Sras. Lima chegaram.", "as senhoras lima chegaram"},
      {"Eles s\xe3o os Profs. da escola.", "eles s\xe3o os professores da escola"},
      {"O Pres. Vargas falou.", "o presidente vargas falou"},
      {"O Dep. Silva e o Sen. Souza votaram.", "o deputado silva e o senador souza votaram"},
      {"O Gov. Lima e o Ten. Dias vieram.", "o governador lima e o tenente dias vieram"},
      // Only the capital's: a small sen is no senator.
      {"O sen de 30 graus.", "o sen de trinta graus"},
      {"Veja as pp. 10 e 11 e a fl. 3.", "veja as p\xe1ginas dez e onze e a folha tr\xeas"},
      {"Das 8 hrs \xe0s 10 hs.", "das oito horas \xe0s dez horas"},
      {"Chegou \xe0 1 hs.", "chegou \xe0 uma hora"},
  });
}

// A unit after the number one is said in the singular, whether the blank
// parts it from the number or not and whether the abbreviations or the
// token dictionary read it; any other number, a decimal one among them,
// takes the plural. The grams are masculine, so the one before them is,
// and so is the kilowatt (not the hour after it). An ordinal counts
// nothing: the unit after it is singular, and so the ordinal, which
// agrees with it. km2 and cm3 written with a digit are units too.
TEST_F(PortugueseLetterSentences, AUnitAfterTheNumberOneOrAnOrdinalIsSingular) {
  expect_first_sentences({
      {"Faltam 1 km.", "faltam um quil\xf4metro"},
      {"Faltam 1km.", "faltam um quil\xf4metro"},
      {"Faltam 2 km.", "faltam dois quil\xf4metros"},
      {"Faltam 21 km.", "faltam vinte e um quil\xf4metros"},
      {"Faltam 1,5 km.", "faltam um v\xedrgula cinco quil\xf4metros"},
      {"Comprei 1 kg.", "comprei um quilograma"},
      {"Comprei 200 g.", "comprei duzentos gramas"},
      {"Comprei 1 m.", "comprei um metro"},
      {"Comprei 1 l.", "comprei um litro"},
      {"Comprei 1 cm.", "comprei um cent\xedmetro"},
      {"Andou a 1 km/h.", "andou a um quil\xf4metro por hora"},
      {"Andou a 3 km/h.", "andou a tr\xeas quil\xf4metros por hora"},
      {"Custa R$ 3,99/kg.", "custa tr\xeas reais e noventa e nove centavos por quilograma"},  // counts nothing
      // A slash before a unit or a span of time reads por (it was barra);
      // before another word it keeps its name.
      {"Tome 3 g/dia e 0,5 mg/mL por R$ 300/noite.",
       "tome tr\xeas gramas por dia e zero v\xedrgula cinco miligramas por mililitro por trezentos reais por noite"},
      {"Paga R$ 150/semestre.", "paga cento e cinquenta reais por semestre"},
      // A job ad's hours a week (the slash was named before the preposition
      // sem), one hour singular; "com/sem" keeps both words.
      {"Carga de 40 h/sem. no centro, 1 h/sem e caf\xe9 com/sem a\xe7\xfa" "car.",
       "carga de quarenta horas por semana no centro uma hora por semana e caf\xe9 com barra sem a\xe7\xfa" "car"},
      // How many times a week (2x/sem.): the slash was named, its period
      // cut the sentence.
      {"Treino 2x/sem. e 1x/sem.", "treino duas vezes por semana e uma vez por semana"},
      // A harvest's yield by the hectare (barra ha was said), its sacks, and
      // a diver's atmospheres (the letters were read).
      {"Custa R$ 65/sc.", "custa sessenta e cinco reais por saca"},
      // A count before its price: so many for it (barra was said).
      {"Leve 5/R$ 40 ou 3 / R$ 10,50.", "leve cinco por quarenta reais ou tr\xeas por dez reais e cinquenta centavos"},
      // A unit before a slash and the noun it is counted for (barra was
      // said where no rate's unit had come before); e/ou keeps its name.
      {"D\xe1 25 L/vaca/dia, 3 kg/colmeia/ano e/ou 8 horas/aula.",
       "d\xe1 vinte e cinco litros por vaca por dia tr\xeas quilogramas por colmeia por ano e barra ou oito horas por "
       "aula"},
      // So after the people a place takes before what each is counted by
      // (barra was said); before other words it keeps its name.
      {"S\xe3o 8 jogadores/pista, 4 pessoas/quarto e jogadores/t\xe9" "cnicos.",
       "s\xe3o oito jogadores por pista quatro pessoas por quarto e jogadores barra t\xe9" "cnicos"},
      // So before the measure it is reckoned by (barra was said).
      {"Use 1 ml/10 L e 250 mg/5 ml.",
       "use um mililitro por dez litros e duzentos e cinquenta miligramas por cinco mililitros"},
      {"Deu 3.500 kg/ha, 60 sc/ha e 1 ha, a 30 m, 4 atm e 1 atm.",
       "deu tr\xeas mil e quinhentos quilogramas por hectare sessenta sacas por hectare e um hectare a trinta metros "
       "quatro atmosferas e uma atmosfera"},
      // An energy label's use per washing cycle (barra ciclo).
      {"Consome 0,19 kWh/ciclo.", "consome zero v\xedrgula dezenove quilowatts hora por ciclo"},
      // A paint's yield by the coat (the slash was named).
      {"Rende 380 m\xb2/dem\xe3o.", "rende trezentos e oitenta metros quadrados por dem\xe3o"},
      // A bill's tariff by the kilowatt-hour (the slash was named).
      {"Tarifa de R$ 0,78/kWh.", "tarifa de setenta e oito centavos por quilowatt hora"},
      // A phone tariff's by the megabyte (the slash was named, the letters
      // spelled); alone the letters.
      {"Roaming a R$ 0,99/MB e R$ 0,10/GB, o GB.",
       "roaming a noventa e nove centavos por megabyte e dez centavos por gigabyte o g\xea b\xea"},
      // A plan's price by the days it lasts (the slash was named); between
      // words the slash keeps its name.
      {"Plano de R$ 45/30 dias ou 45 reais/30 dias, real/d\xf3lar.",
       "plano de quarenta e cinco reais por trinta dias ou quarenta e cinco reais por trinta dias real barra d\xf3lar"},
      // Two prices a slash parts, no word after the second but the month's
      // (por was said): a range.
      {"Aluguel de R$ 2.000/3.000 por m\xeas, sal\xe1rio R$ 1.500/2.000.",
       "aluguel de dois mil reais a tr\xeas mil por m\xeas sal\xe1rio mil e quinhentos reais a dois mil"},
      // A chemist's molar mass (the slash was named).
      {"Massa de 58,44 g/mol.", "massa de cinquenta e oito v\xedrgula quarenta e quatro gramas por mol"},
      // A written-out unit after the slash is singular too (g/m\xb2 was por
      // metros quadrados).
      // The litre and the gram after a slash are the unit (R$ 8/l read por
      // ele, 10 m\xb2/L barra ele); alone they stay the letters.
      {"Custa R$ 8/l, rende 10 m\xb2/L e tem 5 mg/g, a letra l.",
       "custa oito reais por litro rende dez metros quadrados por litro e tem cinco miligramas por grama a letra ele"},
      {"Papel de 75 g/m\xb2 e R$ 3.000/m\xb2.",
       "papel de setenta e cinco gramas por metro quadrado e tr\xeas mil reais por metro quadrado"},
      // So is one after an article or a contraction with no number between
      // (do metros quadrados was said); after a number it counts.
      {"Valor do m\xb2 e R$ 4 o m\xb3 e 21 m\xb2.",
       "valor do metro quadrado e quatro reais o metro c\xfa" "bico e vinte e um metros quadrados"},
      // A blood count's cubic millimetre and a knitting gauge's centimetre
      // after the slash (barra eme eme ao cubo was said).
      {"Leuc\xf3" "citos 7.500/mm\xb3, 1 mm\xb3 e 4 pontos/cm.",
       "leuc\xf3" "citos sete mil e quinhentos por mil\xedmetro c\xfa" "bico um mil\xedmetro c\xfa" "bico e quatro "
       "pontos por cent\xedmetro"},
      // Between a city's name and its state's capitals the slash says
      // nothing (it was barra); between two states' capitals, or before
      // capitals of no state, its name.
      {"Eu e/ou voc\xea em S\xe3o Paulo/SP.", "eu e barra ou voc\xea em s\xe3o paulo esse p\xea"},
      {"Voos SP/RJ, Curitiba/PR e Santos/XY.", "voos esse p\xea barra erre jota curitiba p\xea erre e santos barra xis "
       "\xedpsilon"},
      // Between two weekdays, short or whole, it joins a timetable's days
      // (barra was said, and ter.'s period cut the sentence).
      {"Aulas ter./qui. e seg./qua./sex., abre ter\xe7" "a/quinta.",
       "aulas ter\xe7" "a feira e quinta feira e segunda feira e quarta feira e sexta feira abre ter\xe7" "a e quinta"},
      // So with the holidays a timetable keeps beside them, the day after
      // them too (barra was said and dom. read as a word).
      {"Volta 17h (s\xe1" "b./dom./fer.), abre fer./dom.",
       "volta dezessete horas s\xe1" "bado e domingo e feriados abre feriados e domingo"},
      {"Faltam 1 km e 3 km.", "faltam um quil\xf4metro e tr\xeas quil\xf4metros"},
      // A double quote against a number is the inch, a feminine unit (it
      // was dropped); one closing a quotation is still unsaid.
      {"Tela de 6,7\", cano de 1\" e TV 32\".",
       "tela de seis v\xedrgula sete polegadas cano de uma polegada e tev\xea trinta e duas polegadas"},
      {"Ele disse \"tenho 2\" e saiu.", "ele disse tenho dois e saiu"},
      // After a fraction alone the inch is the part of one (3/4" was tr\xeas
      // quartos polegadas), and after one half half an inch, as the sign
      // \xbd reads (um meio de polegada was said); a quotation's close after
      // one is still unsaid.
      {"Tubo de 3/4\" e 1/2\", disse \"3/4\" hoje.",
       "tubo de tr\xeas quartos de polegada e meia polegada disse tr\xeas quartos hoje"},
      // A fraction of one part counts its unit in the singular (1/2 V was
      // um meio volts); more parts count many. The half before its unit is
      // meio, as the sign \xbd reads (um meio was said).
      {"Use 1/2 V, 1/2 kg e 3/4 kg.", "use meio volt meio quilograma e tr\xeas quartos quilogramas"},
      // Between two fractions' signs the hyphen is a mix's or a range's a
      // (h\xedfen was said); after a word it keeps its name.
      {"Pizza \xbd-\xbd, use \xbc-\xbd x\xed" "cara e sala-\xbd.",
       "pizza meio a meio use um quarto a meia x\xed" "cara e sala h\xed" "fen meio"},
      {"Tenho 1 m\xb2 de terra.", "tenho um metro quadrado de terra"},
      {"Tenho 2 m\xb2 de terra.", "tenho dois metros quadrados de terra"},
      {"Tenho 21 m\xb2 de terra.", "tenho vinte e um metros quadrados de terra"},
      {"Tenho 1,5 m\xb2 de terra.", "tenho um v\xedrgula cinco metros quadrados de terra"},
      {"Tenho 1 km\xb2 de terra.", "tenho um quil\xf4metro quadrado de terra"},
      {"Tenho 1 m\xb3 de \xe1gua.", "tenho um metro c\xfa" "bico de \xe1gua"},
      {"Tenho 1 cm\xb3 de \xe1gua.", "tenho um cent\xedmetro c\xfa" "bico de \xe1gua"},
      {"Tenho 1 mm\xb2 de fio.", "tenho um mil\xedmetro quadrado de fio"},
      {"Tenho 5 km2 de terra.", "tenho cinco quil\xf4metros quadrados de terra"},
      {"Tenho 1 cm3 de \xe1gua.", "tenho um cent\xedmetro c\xfa" "bico de \xe1gua"},
      {"Faz 1 km/l.", "faz um quil\xf4metro por litro"},
      {"Gastou 1 kWh.", "gastou um quilowatt hora"},
      {"Gastou 200 kWh.", "gastou duzentos quilowatts hora"},
      {"Gira a 1 rpm.", "gira a uma rota\xe7\xe3o por minuto"},
      {"Fez 1 \xb0" "C.", "fez um grau celsius"},
      {"O 1\xba km.", "o primeiro quil\xf4metro"},
      {"O 2\xba km.", "o segundo quil\xf4metro"},
      {"O 1\xba m\xb2.", "o primeiro metro quadrado"},
      {"O 1\xba colocado correu 3 km.", "o primeiro colocado correu tr\xeas quil\xf4metros"},
      // After an article or "por" the unit is one unit, counted by no
      // number; with no such word before it and no number after it, it
      // stays plural.
      {"Custa R$ 4 reais o kg.", "custa quatro reais o quilograma"},
      {"Custa 3 reais por km.", "custa tr\xeas reais por quil\xf4metro"},
      // Right after a price's words the unit is the one it is asked for, as
      // a shelf label writes it (quilogramas was said); after a count, many.
      {"Tomate R$ 12,99 kg, 2 reais 3 kg.",
       "tomate doze reais e noventa e nove centavos o quilograma dois reais tr\xeas quilogramas"},
      // A feminine unit so takes a (o unidade was said).
      {"Ovos R$ 8 dz., vela R$ 4,50 (un.).",
       "ovos oito reais a d\xfazia vela quatro reais e cinquenta centavos a unidade"},
      {"Vende a dz por 5 reais.", "vende a d\xfazia por cinco reais"},
      {"Comprei 2 kg e o kg subiu.", "comprei dois quilogramas e o quilograma subiu"},
      {"Quantos km faltam?", "quantos quil\xf4metros faltam"},
      // A recipe's cup and a prescription's tablet; cp is a tablet only
      // after a number.
      {"Junte 1 x\xed" "c. de a\xe7\xfa" "car.", "junte uma x\xed" "cara de a\xe7\xfa" "car"},
      {"Tome 2 cp. ao dia.", "tome dois comprimidos ao dia"},
      // A leaflet's capsules after their count (c\xe1ps was a word, and its
      // period cut the sentence); alone the word.
      {"Tome 1 c\xe1ps. de 12/12 h, 30 caps no frasco e os caps.",
       "tome uma c\xe1psula de doze em doze horas trinta c\xe1psulas no frasco e os caps"},
      {"O cp do texto.", "o c\xea p\xea do texto"},
      // The spoon after its number and before the de of its kind, the
      // letter elsewhere; international units after a number only.
      {"Tome 3 c. de ch\xe1 ao dia.", "tome tr\xeas colheres de ch\xe1 ao dia"},
      {"Junte 10 c. de sopa de \xf3leo.", "junte dez colheres de sopa de \xf3leo"},
      // col. is the spoon too, and the kind may stand in brackets (col. was
      // the letters and cut the sentence).
      {"Junte 1 col. (sopa) de fermento e 2 c. (ch\xe1) de sal.",
       "junte uma colher sopa de fermento e duas colheres ch\xe1 de sal"},
      {"A letra c. de novo.", "a letra c\xea de novo"},
      {"Tome 1000 UI de vitamina.", "tome mil unidades internacionais de vitamina"},
      {"Tome 1 UI ao dia.", "tome uma unidade internacional ao dia"},
      {"A UI do sistema.", "a u i do sistema"},
      // x after a number is how many times; a number after it makes it a
      // product's letter, and a size's "por" where a unit ends the size
      // (2 x 3 m was a score, dois a tr\xeas eme). A unit against its number
      // gives it its gender, as one written apart does.
      {"Em 10x sem juros, 1x ao dia ou 2x ao m\xeas.", "em dez vezes sem juros uma vez ao dia ou duas vezes ao m\xeas"},
      // A small x against a count with no word nor number before it is how
      // many times (the letter was said); an unknown keeps it, and a 4x4 and
      // a screw's thread and length read por.
      {"Parafusos A (x8) e B (x4), um 4x4, x2 + 3 = 5 e parafuso M6x30.",
       "parafusos a vezes oito e b\xea vezes quatro um quatro por quatro xis dois mais tr\xeas igual a cinco e "
       "parafuso eme seis por trinta"},
      // Set apart before a price, after a unit too (the letter was said).
      {"Foram 2,5 h x R$ 120 e 3 x R$ 9.",
       "foram dois v\xedrgula cinco horas vezes cento e vinte reais e tr\xeas vezes nove reais"},
      // Before an equation's sign the x is the unknown (it read vezes).
      {"Resolva 3x + 5 = 20 e 2x = 8.", "resolva tr\xeas xis mais cinco igual a vinte e dois xis igual a oito"},
      // So before the minus of an equation's right side, which the input
      // step hands over written against its number (y = 2x - 5).
      {"Se y = 2x -5 e y = 7 -5.", "se \xedpsilon igual a dois xis menos cinco e \xedpsilon igual a sete menos cinco"},
      // And before its minus set apart before a lone letter, which it hands
      // over as the minus's word (y = 2x - b: duas vezes was said); with no
      // equals sign before, 2x menos is how many times less.
      {"Resolva y = 2x menos b e y = 12x menos c.",
       "resolva \xedpsilon igual a dois xis menos b\xea e \xedpsilon igual a doze xis menos c\xea"},
      {"Ele gasta 2x menos.", "ele gasta duas vezes menos"},
      {"Um 4x4 e uma sala de 10 x 20 m.", "um quatro por quatro e uma sala de dez por vinte metros"},
      // Between two numbers with no unit after them an x written against
      // them is por too (um 4x4, foto 10x15, lote 12x30: the letter was
      // said); before an equation's sign it multiplies, and a code's
      // hexadecimal digits keep the letter.
      {"Lote 12x30, foto 10x15 e 3x4 = 12.",
       "lote doze por trinta foto dez por quinze e tr\xeas vezes quatro igual a doze"},
      {"C\xf3" "digo 0x1F.", "c\xf3" "digo zero xis um efe"},
      // So before a workout's minute's mark (the letter was said), and a set
      // of repetitions' range after it reads a (the hyphen was named).
      {"Fa\xe7" "a 5x1' e 3x8-10.", "fa\xe7" "a cinco por um minuto e tr\xeas por oito a dez"},
      // Written against a size's numbers too (12x30 m was doze xis trinta),
      // and a screen's pixels are a size's unit.
      {"Lote 12x30 m, caixa 30x20x10 cm e tela 1920x1080 pixels.",
       "lote doze por trinta metros caixa trinta por vinte por dez cent\xedmetros e tela mil novecentos e vinte por "
       "mil e oitenta pixels"},
      // A capital X reads so too (it was the letter); between a score's
      // numbers it is the score's a.
      {"Caixa de 30 X 20 X 10 cm, em 10X e 2 X 1.",
       "caixa de trinta por vinte por dez cent\xedmetros em dez vezes e dois a um"},
      // So does the times sign between a size's numbers before its unit
      // (it read vezes); a product's stays vezes.
      {"Caixa de 30 \xd7 20 \xd7 10 cm e 3 \xd7 4 = 12.",
       "caixa de trinta por vinte por dez cent\xedmetros e tr\xeas vezes quatro igual a doze"},
      // The middle dot written against its operands is a product's (its
      // name was said); set apart it parts a list's items and keeps it.
      {"A \xe1rea \xe9 2\xb7r\xb2, a\xb7" "b e 3 \xb7 4 itens.",
       "a \xe1rea \xe9 dois vezes erre ao quadrado a vezes b\xea e tr\xeas ponto mediano quatro itens"},
      {"Pe\xe7" "a de 2,10 x 0,80 x 0,60 m.",
       "pe\xe7" "a de dois v\xedrgula dez por zero v\xedrgula oitenta por zero v\xedrgula sessenta metros"},
      // A number's thousands parted by a point after the x (the x was named).
      {"Painel 2.278 x 1.134 x 35 mm e 1.200 \xd7 1.000 mm.",
       "painel dois mil duzentos e setenta e oito por mil cento e trinta e quatro por trinta e cinco mil\xedmetros e "
       "mil e duzentos por mil mil\xedmetros"},
      {"Tela 65 x 81 cm, 2 x 3 m e 1,5 x 2,5 m e 98 x 87.",
       "tela sessenta e cinco por oitenta e um cent\xedmetros dois por tr\xeas metros e um v\xedrgula cinco por dois "
       "v\xedrgula cinco metros e noventa e oito xis oitenta e sete"},
      // A screen's resolution is a size with no unit written (it read xis).
      {"Resolu\xe7\xe3o de 2560 x 1440 e 98 x 87.",
       "resolu\xe7\xe3o de dois mil quinhentos e sessenta por mil quatrocentos e quarenta e noventa e oito xis "
       "oitenta e sete"},
      // So after a screen's word further back, the second number of three
      // digits or more (the letter was said); a screen's small numbers keep it.
      {"O monitor de 27\" tem 2560 x 1440 e a TV em 10 x 20.",
       "o monitor de vinte e sete polegadas tem dois mil quinhentos e sessenta por mil quatrocentos e quarenta e a "
       "tev\xea em dez xis vinte"},
      // A board's squares too (a score's a was said), and a scanner's dpi
      // is a size's unit (the letter was said).
      {"O tabuleiro tem 8 x 8 casas e o scanner 1200 x 2400 dpi.",
       "o tabuleiro tem oito por oito casas e o scanner mil e duzentos por dois mil e quatrocentos d\xea p\xea i"},
      // So are a car's driven wheels (a score's a was said); a score keeps it.
      {"Tra\xe7\xe3o 4 x 4 e placar 4 x 4.", "tra\xe7\xe3o quatro por quatro e placar quatro a quatro"},
      // So are a workout's sets by their repetitions or a range of them
      // (xis was said); a bare range after the x keeps the letter.
      {"Fa\xe7" "a 4 x 12 a 15 repeti\xe7\xf5" "es, 3 x 10-12 reps e 3 x 10 a 12.",
       "fa\xe7" "a quatro por doze a quinze repeti\xe7\xf5" "es tr\xeas por dez a doze reps e tr\xeas xis dez a doze"},
      // So is a work schedule's, glued or set apart (seis xis um, a score's
      // seis a um were said), and a 4x4 as well.
      {"Escala 6x1 e plant\xe3o 12x36, escala 6 x 1 e um 4x4.",
       "escala seis por um e plant\xe3o doze por trinta e seis escala seis por um e um quatro por quatro"},
      // And a stamp's perforation, across by down (xis was said).
      {"Selo com denteado 11 x 11\xbd e picote 11\xbd x 12.",
       "selo com denteado onze por onze e meio e picote onze e meio por doze"},
      // And a bicycle's drivetrain (um xis doze was said).
      {"Transmiss\xe3o 1x12 e marchas 3x9.", "transmiss\xe3o um por doze e marchas tr\xeas por nove"},
      // A screw's gauge by its length (vezes was said); a sum beside keeps it.
      {"Use 4 parafusos 3,5 x 16.", "use quatro parafusos tr\xeas v\xedrgula cinco por dezesseis"},
      {"Use 2 pregos e 3 x 4 = 12.", "use dois pregos e tr\xeas vezes quatro igual a doze"},
      // Before a number of a count's units it is how many times (the letter
      // was said).
      {"Som de 2 x 50 W e dose de 3 x 500 mg.", "som de duas vezes cinquenta watts e dose de tr\xeas vezes quinhentos "
       "miligramas"},
      // So with one digit on each side, where it was a score (dois a oito g\xea b\xea).
      {"Caixa 2 x 8 GB e 3 x 5 W.", "caixa duas vezes oito gigabytes e tr\xeas vezes cinco watts"},
      // Written against its numbers too (xis was said, and 1x5 W was a size's por).
      {"Som de 2x50W, balan\xe7" "a 1x23kg e 1x5 W.",
       "som de duas vezes cinquenta watts balan\xe7" "a uma vez vinte e tr\xeas quilogramas e uma vez cinco watts"},
      // An airline's checked pieces before their weight (the letters were
      // spelled); a computer's stay the letters.
      {"Franquia de 2 PC de 32 kg, 1 PC de 23 kg e 1 PC de 16 GB.",
       "franquia de duas pe\xe7" "as de trinta e dois quilogramas uma pe\xe7" "a de vinte e tr\xeas quilogramas e um "
       "p\xea c\xea de dezesseis gigabytes"},
      // Ounces after their number, and fluid ones after fl (folha was said
      // and the letters read as a word); a leaf's fl. before its number stays.
      {"Pesa 12 oz, frasco de 3,4 fl. oz., lata de 1 fl oz e fl. 12.",
       "pesa doze on\xe7" "as frasco de tr\xeas v\xedrgula quatro on\xe7" "as fluidas lata de uma on\xe7" "a fluida "
       "e folha doze"},
      // So are the two written together (their letters were spelled and the
      // point named); alone they stay the letters.
      {"Frasco de 3,4 fl.oz., lata de 1 fl.oz e fl.oz no r\xf3tulo.",
       "frasco de tr\xeas v\xedrgula quatro on\xe7" "as fluidas lata de uma on\xe7" "a fluida e efe ele ponto \xf3 "
       "z\xea no r\xf3tulo"},
      // Between a pack's things and what each holds it is de (the letter was
      // said); between two names it is a match's contra.
      {"Caixa com 20 sach\xeas x 2 g, 6 latas x 350 ml, Brasil x Argentina.",
       "caixa com vinte sach\xeas de dois gramas seis latas de trezentos e cinquenta mililitros brasil contra "
       "argentina"},
      // A solar array's panels by their peak watts (the letter was said).
      {"S\xe3o 12 x 450 Wp.", "s\xe3o doze vezes quatrocentos e cinquenta watts pico"},
      // An engine oil's grade keeps its letter (watts were said).
      {"\xd3leo 5W-40, 10W-30 e 60W.", "\xf3leo cinco d\xe1" "blio quarenta dez d\xe1" "blio trinta e sessenta watts"},
      // Beside a sum's or an equation's sign set apart it multiplies, as the
      // sign \xd7 does (a score's a or the letter was said); a score's dash
      // before a word is no sign.
      {"Calcule 3 x 4 = 12, 10 x 20 + 3 e (P1 x 2 + P2 x 3) / 5.",
       "calcule tr\xeas vezes quatro igual a doze dez vezes vinte mais tr\xeas e p\xea uma vez duas mais p\xea duas "
       "vezes tr\xeas barra cinco"},
      {"Foi 2 x 1 - um jogo duro.", "foi dois a um um jogo duro"},
      // One digit on each side of a blank x is a score, its goals in the
      // masculine whatever team follows (duas xis uma argentina).
      {"Brasil 2 x 1 Argentina e 3 X 0 e de 2 a 3 casas.",
       "brasil dois a um argentina e tr\xeas a zero e de duas a tr\xeas casas"},
      // Thousands after their point are no goals (dois a um ponto zero zero
      // zero was said).
      {"Ganhei 2 x 1.000 pontos.", "ganhei dois xis mil pontos"},
      // Nor are a screw's thread and its sizes, a fine thread's pitch too
      // (oito a cinco and xis were said): goals stand against no letter nor
      // run on to a third number; a box's three sides read por as well.
      {"Parafuso M8 x 5 x 40, parafuso M8 x 1,25 x 40 e caixa 8 x 5 x 40 cm.",
       "parafuso eme oito por cinco por quarenta parafuso eme oito por um v\xedrgula vinte e cinco por quarenta e "
       "caixa oito por cinco por quarenta cent\xedmetros"},
      // After placar a score of any goals keeps its a (it was xis).
      {"Placar 45 x 38 e placar 2 X 10, placar 2 x 1 Argentina.",
       "placar quarenta e cinco a trinta e oito e placar dois a dez placar dois a um argentina"},
      // Its colon too, and a goal count's after gols (dois pontos was said).
      {"Gols 52:18 e placar 3:1.", "gols cinquenta e dois a dezoito e placar tr\xeas a um"},
      // Its x written against the goals as well (it was xis); a 4x4 is por.
      {"Placar 2x1 e placar 45x38 num 4x4.",
       "placar dois a um e placar quarenta e cinco a trinta e oito num quatro por quatro"},
      // Between two teams' names too (duas xis uma); a 4x4 after a small
      // word is no score before a name.
      {"Brasil 2x1 Argentina e Santos 2X2 Gr\xeamio num 4x4 Toyota.",
       "brasil dois a um argentina e santos dois a dois gr\xeamio num quatro por quatro toyota"},
      // After a result's verb and its por or de too (a 4x4's por was said).
      {"Venceu por 2x1 e ganhou de 2x0 num 4x4.", "venceu por dois a um e ganhou de dois a zero num quatro por quatro"},
      // So are a result's or a vote's goals of two digits and its x set apart
      // (the letter was said).
      {"Venceu por 12 x 3, aprovado por 15 x 2 e rejeitada por 9x2.",
       "venceu por doze a tr\xeas aprovado por quinze a dois e rejeitada por nove a dois"},
      {"Pesa 2t e tem 2h.", "pesa duas toneladas e tem duas horas"},
      // Before the number it marks, the unit is the milestone's.
      {"Fica na BR-116, km 45.", "fica na b\xea erre cento e dezesseis quil\xf4metro quarenta e cinco"},
  });
}

}  // namespace
}  // namespace letters_test
