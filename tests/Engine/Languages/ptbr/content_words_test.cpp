// The Portuguese content words on one-word charts: the marks the first
// category stage gives a word neither the category dictionary nor the
// function words know, through the driver's hook, and the shared number
// marks, the plural, the antepenultimate accent, the noun-verb endings and
// the one-syllable test on their own.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/ptbr/content_chart.h"

namespace content_words_test {
namespace {

class ContentWords : public ptbr_test::ContentChart {
 protected:
  // The marks the hook leaves on the word laid alone.
  std::string marked(const char* utf8) {
    lay(utf8);
    EXPECT_EQ(on_hook("mark_content_word", 0), 0) << utf8;
    return marks(0);
  }
};

// Each mark of the sequence in its place, with what it writes: category,
// cat2, subcat, number and stress level.
TEST_F(ContentWords, TheSequenceMarksEachKindOfWord) {
  const struct {
    const char *word, *marks;
  } cases[] = {
      // Number words: the digits one and two (the forms that wait for
      // their noun's gender), a plural form, a gendered hundred, a word
      // that shows no number.
      {"1", "nounadj nondef num sg 0"},
      {"2", "nounadj nondef num pl 0"},
      {"dois", "nounadj nondef num pl 0"},
      {"duzentas", "nounadj nondef num pl 0"},
      {"cento", "nounadj nondef num sg 0"},
      {"vinte", "nounadj nondef num unknown 0"},
      // Nouns and adjectives from the sets and their endings.
      {"casas", "nounadj nondef noSC pl 0"},
      {"nação", "nounadj nondef noSC sg 0"},
      {"tuberculose", "nounadj nondef noSC sg 0"},
      {"óculos", "nounadj nondef noSC pl 0"},
      {"jogadores", "nounadj nondef noSC pl 0"},
      {"entradas", "nounadj nondef noSC pl 0"},
      {"cidades", "nounadj nondef noSC pl 0"},
      {"irmãos", "nounadj nondef noSC pl 0"},
      {"melhores", "nounadj nondef degree pl 0"},
      // Listed ahead of the participle, infinitive and verb marks that
      // their endings would give them.
      {"tremendo", "nounadj nondef noSC sg 0"},
      {"moleculares", "nounadj nondef noSC pl 0"},
      {"europeu", "nounadj nondef noSC sg 0"},
      {"classes", "nounadj nondef noSC pl 0"},
      {"íntimos", "nounadj nondef noSC pl 0"},
      // Everyday nouns no verb shares, which the noun-verb ending would
      // leave open and a word said alone would then read as a verb.
      {"boca", "nounadj nondef noSC sg 0"},
      {"fogo", "nounadj nondef noSC sg 0"},
      {"verde", "nounadj nondef noSC sg 0"},
      // -ança and -ença nouns end as a present of avançar or vencer does.
      {"segurança", "nounadj nondef noSC sg 0"},
      {"diferenças", "nounadj nondef noSC pl 0"},
      {"avança", "noun_verb third noSC sg 0"},
      // ... and by the ending rules, the antepenultimate accent last.
      {"homens", "nounadj nondef noSC pl 0"},
      {"viagens", "nounadj nondef noSC pl 0"},
      // A last m is a noun's once the verb endings have read the third
      // plurals in -em by the letters before it (recebem, escrevem,
      // cheguem); -uvem is none of those, -omem is, and homem is listed
      // before it; the -z words the last letters no longer read are listed.
      {"nuvem", "nounadj nondef noSC sg 0"},
      {"homem", "nounadj nondef noSC sg 0"},
      {"recebem", "verb inflect noSC pl 0"},
      {"escrevem", "verb inflect noSC pl 0"},
      {"cheguem", "verb inflect noSC pl 0"},
      {"comem", "verb inflect noSC pl 0"},
      // The -uir and -oer verbs' third plurals end in -uem and -oem.
      {"incluem", "verb inflect noSC pl 0"},
      {"possuem", "verb inflect noSC pl 0"},
      {"distribuem", "verb inflect noSC pl 0"},
      {"constroem", "verb inflect noSC pl 0"},
      // The third plurals whose stem before the -em ends as an infinitive
      // does (quer, prefer, esper) are verbs, not inflected infinitives,
      // and the inflected infinitive of the same verb keeps its reading;
      // an -em after a stem's last vowel where no noun ends so is a verb's
      // too (cumprem, lembrem, temem, corrigem), and so are the forms no
      // split before a vowel reaches (abrem, entrem), listed with their
      // plural. The future subjunctives of stems no infinitive shares are
      // listed verbs of their own number, and so is queres, whose -es the
      // plural split would take for a noun's.
      {"querem", "verb inflect noSC pl 0"},
      {"preferem", "verb inflect noSC pl 0"},
      {"esperem", "verb inflect noSC pl 0"},
      {"quererem", "undef inf noSC unknown 0"},
      {"cumprem", "verb inflect noSC pl 0"},
      {"lembrem", "verb inflect noSC pl 0"},
      {"temem", "verb inflect noSC pl 0"},
      {"corrigem", "verb inflect noSC pl 0"},
      {"abrem", "verb inflect noSC pl 0"},
      {"entrem", "verb inflect noSC pl 0"},
      {"quiserem", "verb inflect noSC pl 0"},
      {"pudermos", "verb inflect noSC pl 0"},
      {"quiseres", "verb inflect noSC sg 0"},
      {"queres", "verb inflect noSC sg 0"},
      {"vem", "verb inflect noSC sg 0"},
      {"origem", "nounadj nondef noSC sg 0"},
      {"luzes", "nounadj nondef noSC pl 0"},
      // A plural in -os is a noun or adjective whatever its stem (litros,
      // cansados had no mark at all), the -os of a verb form its verb's.
      {"litros", "nounadj nondef noSC pl 0"},
      {"cansados", "nounadj nondef noSC pl 0"},
      {"queríamos", "verb inflect noSC pl 0"},
      {"países", "nounadj nondef noSC pl 0"},
      {"bons", "nounadj nondef noSC pl 0"},
      {"famosa", "nounadj nondef noSC sg 0"},
      {"advogado", "nounadj nondef noSC sg 0"},
      {"chegadas", "nounadj nondef noSC pl 0"},
      {"biologia", "nounadj nondef noSC sg 0"},
      {"mulher", "nounadj nondef noSC sg 0"},
      {"papel", "nounadj nondef noSC sg 0"},
      // A last u after the verb endings have had theirs (-eu, -iu, -ou);
      // -ã listed.
      {"urubus", "nounadj nondef noSC pl 0"},
      {"chapéu", "nounadj nondef noSC sg 0"},
      {"comeu", "verb inflect noSC sg 0"},
      {"manhãs", "nounadj nondef noSC pl 0"},
      {"economias", "nounadj nondef noSC pl 0"},
      {"brasileira", "nounadj nondef noSC sg 0"},
      {"possível", "nounadj nondef noSC sg 0"},
      // -tivo/-tiva, -nte after its theme vowel, -ite and -iforme, which no
      // earlier ending reads (an -onte is no -ente or -ante: left open);
      // -ário by its written accent, -ologia by its -ia.
      {"iniciativas", "nounadj nondef noSC pl 0"},
      {"estudantes", "nounadj nondef noSC pl 0"},
      {"horizonte", "noun_verb third noSC sg 0"},
      {"convites", "nounadj nondef noSC pl 0"},
      {"uniforme", "nounadj nondef noSC sg 0"},
      {"salário", "nounadj nondef noSC sg 0"},
      // -ita/-ito; the -itar and -itir verbs' forms are read before them by
      // their stems (hesita, admite), a homograph of them is left open
      // (visita); an -ida noun by its listed stem with its vowel (bebidas:
      // bebi, so that veda, vedar's, is no noun). An unaccented
      // -ica is an -icar verb's as often, left open, and the accented one
      // reads by its accent.
      {"mosquitos", "nounadj nondef noSC pl 0"},
      {"hesita", "verb inflect noSC sg 0"},
      {"admite", "verb inflect noSC sg 0"},
      {"visita", "noun_verb nondef noSC sg 0"},
      {"comidas", "nounadj nondef noSC pl 0"},
      {"bebidas", "nounadj nondef noSC pl 0"},
      {"veda", "noun_verb third noSC sg 0"},
      {"publica", "noun_verb third noSC sg 0"},
      {"música", "nounadj nondef noSC sg 0"},
      {"americanos", "nounadj nondef noSC pl 0"},
      {"lâmpada", "nounadj nondef noSC sg 0"},
      // The sets come before the endings: a listed noun through its plural
      // (poltronas, not the -as of a verb) and before the verb ending -eu
      // (etmoideu); a listed stem's verb form before the -esa/-eza ending
      // (pesa), while its -o noun, listed, is read first (peso).
      {"poltronas", "nounadj nondef noSC pl 0"},
      {"etmoideu", "nounadj nondef noSC sg 0"},
      {"pesa", "verb inflect noSC sg 0"},
      {"peso", "nounadj nondef noSC sg 0"},
      // Noun-verb homographs: listed (singular), or by the shortest
      // ending with the person it gives.
      {"trabalho", "noun_verb nondef noSC sg 0"},
      // A listed stem's forms are verbs, but a form that is a noun or an
      // adjective as well is listed open before the stem reads it (bom
      // gosto, a mala leve) and its sister forms stay verbs.
      {"gosto", "noun_verb nondef noSC sg 0"},
      {"leve", "noun_verb nondef noSC sg 0"},
      {"gosta", "verb inflect noSC sg 0"},
      {"cavalo", "noun_verb first noSC sg 0"},
      {"bola", "noun_verb third noSC sg 0"},
      {"bolas", "noun_verb second noSC sg 0"},
      // The verb of a listed -o homograph is a verb in its other forms; the
      // -as of an -a homograph is left to the passes (as compras), not read
      // as the verb's second person.
      {"grita", "verb inflect noSC sg 0"},
      {"compras", "noun_verb second noSC sg 0"},
      // Verbs: listed, saying verbs, endings, the paradigm of pôr, a stem
      // whose homograph ending is the verb's.
      {"sabe", "verb inflect noSC sg 0"},
      {"disse", "verb inflect quot sg 0"},
      {"cantou", "verb inflect noSC sg 0"},
      {"cantamos", "verb inflect noSC pl 0"},
      {"cantasse", "verb inflect noSC sg 0"},
      {"chegassem", "verb inflect noSC pl 0"},
      {"significa", "verb inflect noSC sg 0"},
      {"compõem", "verb inflect noSC pl 0"},
      // ter's and vir's compounds: -êm plural by its ending, -ém listed.
      {"contêm", "verb inflect noSC pl 0"},
      {"mantém", "verb inflect noSC sg 0"},
      {"supunha", "verb inflect noSC sg 0"},
      {"fala", "verb inflect noSC sg 0"},
      // ... before the noun endings: -ina would read a noun.
      {"termina", "verb inflect noSC sg 0"},
      // The auxiliaries: estar, ser and haver unstressed.
      {"estavam", "verb inflect estar pl -1"},
      {"é", "verb inflect ser sg -1"},
      {"tenho", "verb inflect ter sg 0"},
      {"vamos", "verb inflect ir pl 0"},
      // Participles and infinitives keep their category open.
      {"cantando", "undef prespart noSC unknown 0"},
      {"estando", "undef prespart estar unknown 0"},
      {"cantar", "undef inf noSC unknown 0"},
      {"cantarem", "undef inf noSC unknown 0"},
      {"compor", "undef inf noSC unknown 0"},
      {"pôr", "undef inf noSC unknown 0"},
      {"fazer", "undef inf fazer unknown 0"},
      // Adverbs: -mente on a stem of more than one syllable, or listed.
      {"rapidamente", "adv nondef mente unknown 0"},
      {"ontem", "adv nondef noSC unknown 0"},
      // A preposition that keeps its stress, as a content word.
      {"durante", "prep nondef noSC unknown 0"},
      // Left open for the passes, and what no mark knows.
      {"sobre", "undef nondef noSC unknown 0"},
      {"brk", "undef nondef noSC unknown 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(marked(c.word), c.marks) << c.word;
}

// A capitalised word inside the sentence is a name before any other mark
// (Ana would otherwise end like a noun-verb homograph); at the sentence's
// start the capital says nothing.
TEST_F(ContentWords, ACapitalisedWordInsideTheSentenceIsAName) {
  lay("com ^Ana");
  EXPECT_EQ(on_hook("mark_content_word", 1), 0);
  EXPECT_EQ(marks(1), "nounadj nondef prop_name unknown 0");
  lay("^Bola");
  EXPECT_EQ(on_hook("mark_content_word", 0), 0);
  EXPECT_EQ(marks(0), "noun_verb third noSC sg 0");
}

TEST_F(ContentWords, TheLeftOpenWordsAndTheUnknownOnesFailTheRule) {
  for (const char* word : {"sobre", "brk"}) {
    lay(word);
    EXPECT_NE(on_word("mark_por_content_word", 0), 0) << word;
  }
  lay("durante");
  EXPECT_EQ(on_word("mark_por_content_word", 0), 0);
}

// The infinitive's stress level: 0 for ser, estar and haver (written over
// the level the word had), nothing for the others.
TEST_F(ContentWords, TheInfinitivesOfSerEstarAndHaverGetLevelZero) {
  EXPECT_EQ(marked("sermos/-/-/1"), "undef inf ser unknown 0");
  EXPECT_EQ(marked("termos/-/-/1"), "undef inf ter unknown 1");
}

// A one-syllable stem before -mente makes no adverb of the word.
TEST_F(ContentWords, AOneSyllableStemMakesNoAdverb) {
  for (const char* word : {"demente", "clemente", "mente"}) {
    lay(word);
    EXPECT_NE(on_word("mark_adverb", 0), 0) << word;
    EXPECT_EQ(name_of(0, "category"), "undef") << word;
  }
}

TEST_F(ContentWords, TheHookRunsOnlyInPortuguese) {
  lay("casas");
  set_global("current_language", static_cast<int16_t>(global("current_language") + 1));
  EXPECT_EQ(on_hook("mark_content_word", 0), 0);
  EXPECT_EQ(marks(0), "undef nondef noSC unknown 0");
}

TEST_F(ContentWords, TheNumberMarkWritesOnlyTheTwoCodes) {
  lay("casa");
  for (int16_t code : {0, 3}) {
    EXPECT_EQ(run("mark_number", ptr_cell(0, left(0)), ptr_cell(1, right(0)), short_cell(2, code)), 0);
    EXPECT_EQ(name_of(0, "number"), "unknown") << code;
  }
  run("mark_number", ptr_cell(0, left(0)), ptr_cell(1, right(0)), short_cell(2, 2));
  EXPECT_EQ(name_of(0, "number"), "pl");
  run("mark_number", ptr_cell(0, left(0)), ptr_cell(1, right(0)), short_cell(2, 1));
  EXPECT_EQ(name_of(0, "number"), "sg");
}

// Where the plural rule ends the stem: before -es after r, s or z and a
// vowel, else before the last s; nothing without one.
TEST_F(ContentWords, ThePluralLeavesItsStem) {
  const struct {
    const char* word;
    int stem;  // letters before the stem's end; -1: the rule fails
  } cases[] = {{"mulheres", 6}, {"meses", 3}, {"vezes", 3}, {"casas", 4},
               {"tres", 3},     {"s", 0},     {"casa", -1}, {"luz", -1}};
  for (const auto& c : cases) {
    lay(c.word);
    const int32_t rc = run("strip_plural", ptr_cell(0, left(0)), ptr_cell(1, 0), ptr_cell(2, right(0)));
    EXPECT_EQ(rc == 0 ? chars_before(1) : -1, c.stem) << c.word;
  }
}

// A number word ending in s whose stem is not listed is tried as a
// singular and then whole.
TEST_F(ContentWords, ANumberWordIsTriedWholeLast) {
  lay("seis");
  EXPECT_EQ(on_word("mark_numbers", 0), 0);
  EXPECT_EQ(marks(0), "nounadj nondef num unknown 0");
  lay("duzentes");
  EXPECT_NE(on_word("mark_numbers", 0), 0);
  EXPECT_EQ(marks(0), "undef nondef noSC unknown 0");
}

// The u between q or g and a vowel is no vowel of its own, as the text
// stage types it: máquina and líquido are accented on their third vowel,
// oblíquo and ambíguo on their second.
TEST_F(ContentWords, TheAntepenultimateAccentWantsAnAccentedThirdVowel) {
  const struct {
    const char* word;
    bool antepenult;
  } cases[] = {{"lâmpada", true}, {"música", true},  {"família", true}, {"idéia", false},
               {"casa", false},   {"café", false},   {"a", false},      {"máquina", true},
               {"líquido", true}, {"oblíquo", false}, {"ambíguo", false}};
  for (const auto& c : cases) {
    lay(c.word);
    EXPECT_EQ(run("is_antepenult_stress", ptr_cell(0, right(0)), ptr_cell(1, right(0))) == 0, c.antepenult)
        << c.word;
  }
}

// The endings a noun and a verb share, with the verb's number and person;
// a split must leave two letters before it.
TEST_F(ContentWords, TheAmbiguousEndingsGiveNumberAndPerson) {
  const struct {
    const char* word;
    int split;                // letters before the split
    int16_t number, person;  // 0 0: the test fails
  } cases[] = {{"falais", 3, 2, 2}, {"falas", 3, 1, 2}, {"fala", 3, 1, 3},  {"come", 3, 1, 3},
               {"falo", 3, 1, 1},   {"parti", 4, 1, 1}, {"falam", 3, 0, 0}, {"falas", 2, 0, 0}};
  for (const auto& c : cases) {
    lay(c.word);
    const int32_t rc = run("is_ambig_noun_verb_ending", ptr_cell(0, mark_after("inp", c.split)),
                           ptr_cell(1, right(0)), short_cell(2, 0), short_cell(3, 0));
    EXPECT_EQ(rc == 0 ? cell_value(2) : 0, c.number) << c.word;
    EXPECT_EQ(rc == 0 ? cell_value(3) : 0, c.person) << c.word;
  }
  for (const char* word : {"pa", "va"}) {
    lay(word);
    EXPECT_NE(on_word("mark_noun_verb", 0), 0) << word;
  }
}

// The infinitive's split stays where it first leaves a vowel in the stem;
// a listed stem that only looks like an infinitive fails outright.
TEST_F(ContentWords, TheInfinitiveSplitIsChosenOnce) {
  for (const char* word : {"mulheres", "comem", "flores"}) {
    lay(word);
    EXPECT_NE(on_word("mark_inf", 0), 0) << word;
    EXPECT_EQ(name_of(0, "cat2"), "nondef") << word;
  }
}

// The letters an ending must leave before it, each at its bound and one
// short of it: -iforme two (uniforme, not biforme); a stem's last r or n
// three (flores, trens; not dores, bens); -tivo two (motivo, not ativo);
// -eiro two; -ista and -ense two; -ita/-ito two (bonito, not dito); -nte
// one before its theme vowel (doente, not ente). The infinitive wants two letters before its
// theme vowel (amar, not mar), and a verb ending's split a letter before
// its vowel (falam, not am).
TEST_F(ContentWords, TheEndingsLeaveTheirLettersBeforeThem) {
  const struct {
    const char *rule, *word;
    bool marks;
  } cases[] = {
      {"mark_nounadj_by_rule", "uniforme", true},   {"mark_nounadj_by_rule", "biforme", false},
      {"mark_nounadj_by_rule", "flores", true},     {"mark_nounadj_by_rule", "dores", false},
      {"mark_nounadj_by_rule", "trens", true},      {"mark_nounadj_by_rule", "bens", false},
      {"mark_nounadj_by_rule", "motivo", true},     {"mark_nounadj_by_rule", "ativo", false},
      {"mark_nounadj_by_rule", "brasileiro", true}, {"mark_nounadj_by_rule", "feira", false},
      {"mark_nounadj_by_rule", "artista", true},    {"mark_nounadj_by_rule", "vista", false},
      {"mark_nounadj_by_rule", "paulistense", true}, {"mark_nounadj_by_rule", "pense", false},
      {"mark_nounadj_by_rule", "bonito", true},     {"mark_nounadj_by_rule", "dito", false},
      {"mark_nounadj_by_rule", "doente", true},     {"mark_nounadj_by_rule", "ente", false},
      {"mark_inf", "amar", true},                   {"mark_inf", "mar", false},
      {"mark_verb_by_rule", "falam", true},         {"mark_verb_by_rule", "am", false},
  };
  for (const auto& c : cases) {
    lay(c.word);
    EXPECT_EQ(on_word(c.rule, 0) == 0, c.marks) << c.rule << " " << c.word;
  }
}

TEST_F(ContentWords, OneSyllableIsOneVowelGroup) {
  const struct {
    const char* letters;
    bool one;
  } cases[] = {{"mais", true}, {"quais", true}, {"mão", true},   {"quão", true}, {"de", true},
               {"cle", true},  {"casa", false}, {"rapida", false}, {"brr", false}};
  for (const auto& c : cases) {
    lay(c.letters);
    EXPECT_EQ(on_word("one_syllable", 0) == 0, c.one) << c.letters;
  }
}

}  // namespace
}  // namespace content_words_test
