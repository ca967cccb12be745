// The French word stage's dictionaries on prepared word charts: a word,
// name, root or homograph looked up by its letters gets its phones (a
// liaison consonant written with a "+" after it), and a homograph the
// reading its tags, its neighbours and its spelling choose. Texts are
// written in UTF-8 and laid in the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/Engine/Languages/frfr61/dictionary_chart.h"

namespace dictionaries_test {
namespace {

using frfr61_test::cp1252;

using Case = frfr61_test::DictionaryCase;

class FrenchDictionaries : public frfr61_test::DictionaryChart {};

// Whole words, names and roots: the entry's phones, its liaison consonant
// last; a span that is a prefix or an extension of an entry is none.
TEST_F(FrenchDictionaries, EntriesGiveTheirPhonesAndLiaisonConsonants) {
  const Case cases[] = {
      {"fren_words", "monsieur", 0, "m x s j eu"},
      {"fren_words", "aujourd'hui", 0, "o Z u r d H i"},
      {"fren_words", "gens", 0, "Z a~ z+"},
      {"fren_words", "second", 0, "s x g o~ t+"},
      {"fren_words", "seconds", 0, "s x g o~ z+"},
      {"fren_words", "moyen", 0, "m w a j E~ n+"},
      {"fren_words", "long", 0, "l o~ g+"},
      {"fren_words", "évidemment", 0, "e v i d a m a~"},
      {"fren_words", "dixième", 0, "d i z j E m"},
      {"fren_words", "deuxièmes", 0, "d eu z j E m z+"},
      {"fren_words", "monsieu", 0, "-"},
      {"fren_words", "monsieurs", 0, "-"},
      {"fren_words", "femme", 0, "-"},
      // fait: its t before exprès and avéré, read to the word's end.
      {"fren_words", "fait exprès", 0, "f E t"},
      {"fren_words", "fait avéré", 0, "f E t"},
      {"fren_words", "fait exprèsx", 0, "f E"},
      {"fren_words", "il fait", 1, "f E"},
      {"fren_pnames", "Reims", 0, "r E~ s"},
      {"fren_pnames", "Reim", 0, "-"},
      {"fren_roots", "femme", 0, "f a m"},
      {"fren_roots", "oignon", 0, "c nj o~"},
      // Latin's in and a book's quarto (the prefix's nasal vowel was said).
      {"fren_roots", "in", 0, "i n"},
      {"fren_roots", "quarto", 0, "k w a r t o"},
      {"fren_roots", "femmes", 0, "-"},
  };
  expect_said(cases);
}

// A name is a singular proper noun whatever it was; its liaison z goes
// before a hyphen and a capital only.
TEST_F(FrenchDictionaries, NamesAreProperNounsAndLoseTheirZBeforeAJoinedName) {
  lay_lowered("avec Paris/verb:0:0:pl");
  ASSERT_EQ(on_word("fren_pnames", 1), 0);
  EXPECT_EQ(phones(1), "p a r i");
  EXPECT_EQ(reading(1), "nounadj proper no sg");
  EXPECT_EQ(said("fren_pnames", "Charles", 0), "S a r l z+");
  EXPECT_EQ(said("fren_pnames", "Charles^(-)^Henri", 0), "S a r l");
  EXPECT_EQ(said("fren_pnames", "Charles^(-)^henri", 0), "S a r l z+");
  EXPECT_EQ(said("fren_pnames", "Charles et", 0), "S a r l z+");
}

// The homograph roots by what is around them; vingt counts.
TEST_F(FrenchDictionaries, HomographRootsReadTheirNeighbours) {
  const Case cases[] = {
      {"fren_homog_roots", "chef^(-)^d'œuvre", 0, "S E"},
      {"fren_homog_roots", "chef", 0, "S E f"},
      {"fren_homog_roots", "chef d'œuvres", 0, "S E"},  // only its first letters
      {"fren_homog_roots", "porc^(-épic)", 0, "p c r k"},
      {"fren_homog_roots", "porc gras", 0, "p c r"},
      {"fren_homog_roots", "Mans", 0, "m a~"},
      {"fren_homog_roots", "du mans", 1, "m a~"},
      {"fren_homog_roots", "mans", 0, "m a~ s"},
      {"fren_homog_roots", "Lot", 0, "l c t"},
      {"fren_homog_roots", "lot", 0, "l o"},
      {"fren_homog_roots", "le président/nounadj", 1, "p r e z i d a~"},
      {"fren_homog_roots", "il président/verb", 1, "p r e z i d"},
      {"fren_homog_roots", "quatre^(-)^vingt", 1, "v E~"},
      {"fren_homog_roots", "vingt^(-)^deux", 0, "v E~ t"},
      {"fren_homog_roots", "vingt^(-)^deuxièmes", 0, "v E~ t"},
      {"fren_homog_roots", "vingt ans", 0, "v E~ t+"},
      {"fren_homog_roots", "vingt", 0, "v E~ t+"},
      {"fren_homog_roots", "vingt dix", 0, "v E~ t+"},
      {"fren_homog_roots", "pomme", 0, "-"},
  };
  expect_said(cases);
}

// The match's marks are the root's after a hit, and stay as they were
// after a miss.
TEST_F(FrenchDictionaries, HomographRootsKeepTheMatchOfTheirHit) {
  lay_lowered("chef pomme");
  ASSERT_EQ(on_word("fren_homog_roots", 0), 0);
  EXPECT_EQ(ptr("dict_match_start"), start(0));
  EXPECT_EQ(ptr("dict_match_end"), end(0));
  EXPECT_NE(on_word("fren_homog_roots", 1), 0);
  EXPECT_EQ(ptr("dict_match_end"), end(0));
}

// The span, or the letters before its ordinal ending when letters stand
// before it, names a unit.
TEST_F(FrenchDictionaries, SingleDigitsAreReadWithoutTheirOrdinalEnding) {
  const struct {
    const char* word;
    bool digit;
  } cases[] = {{"deux", true},      {"deuxième", true}, {"deuxièmes", true}, {"quatrième", true},
               {"neuvième", true},  {"huit", true},     {"dix", false},      {"dixième", false},
               {"ième", false},     {"ièmes", false},   {"deuxiè", false}};
  for (const auto& c : cases) {
    fresh();
    lay(c.word);
    EXPECT_EQ(on_word("is_single_digit", 0) == 0, c.digit) << c.word;
  }
}

// The homograph words in their contexts: each action's telling case.
TEST_F(FrenchDictionaries, HomographWordsInTheirContexts) {
  const Case cases[] = {
      // fils: threads before words of wires or stuff, sons otherwise.
      {"fren_homog_words", "des fils électriques", 1, "f i l"},
      {"fren_homog_words", "des fils de couleur", 1, "f i l"},
      {"fren_homog_words", "des fils de laine", 1, "f i l"},
      {"fren_homog_words", "mon fils", 1, "f i s"},
      {"fren_homog_words", "mon fils de treize ans", 1, "f i s"},
      // six and dix before a noun they count (its z for liaison, before a
      // consonant as before a vowel), alone, and joined.
      {"fren_homog_words", "six livres/nounadj", 0, "s i z+"},
      {"fren_homog_words", "six enfants/nounadj", 0, "s i z+"},
      // A number word after it is counted only when it is one of the
      // numerals that act as nouns (the category stage's set lists the
      // singular forms).
      {"fren_homog_words", "six premier/nounadj:0:num", 0, "s i z+"},
      {"fren_homog_words", "six cents/nounadj:0:num", 0, "s i s"},
      {"fren_homog_words", "six", 0, "s i s"},
      {"fren_homog_words", "dix ans/nounadj", 0, "d i z+"},
      {"fren_homog_words", "dix", 0, "d i s"},
      {"fren_homog_words", "dix^(-)^huit", 0, "d i z"},
      {"fren_homog_words", "dix^(-)^neuf", 0, "d i z"},
      {"fren_homog_words", "dix^(-)^sept", 0, "d i"},
      // neuf: its v before ans and heure(s), its f elsewhere.
      {"fren_homog_words", "neuf ans", 0, "n oe v"},
      {"fren_homog_words", "neuf heures", 0, "n oe v"},
      {"fren_homog_words", "neuf heure", 0, "n oe v"},
      {"fren_homog_words", "neuf enfants", 0, "n oe f"},
      {"fren_homog_words", "neuf ansés", 0, "n oe f"},
      {"fren_homog_words", "livre neuf", 1, "n oe f"},
      // couvent: the noun, the verb.
      {"fren_homog_words", "le couvent/nounadj", 1, "k u v a~"},
      {"fren_homog_words", "elles couvent/verb", 1, "k u v"},
      // est: the verb with its liaison t, the east.
      {"fren_homog_words", "il est/verb", 1, "E t+"},
      {"fren_homog_words", "l'^est", 1, "E s t"},
      {"fren_homog_words", "vers l'^est", 2, "E s t"},
      {"fren_homog_words", "nord est", 1, "E s t"},
      {"fren_homog_words", "est allemand", 0, "E s t"},
      {"fren_homog_words", "d'^est en ouest", 1, "E s t"},
      {"fren_homog_words", "n'^est/0:ne en", 1, "E"},
      {"fren_homog_words", "est", 0, "E"},
      {"fren_homog_words", "le lest de navire", 1, "l E s t"},
      {"fren_homog_words", "le lest du bord", 1, "l E"},
      {"fren_homog_words", "le lest", 1, "l E t+"},
      // plus.
      {"fren_homog_words", "plus/0:neg", 0, "p l y z+"},
      {"fren_homog_words", "non plus", 1, "p l y"},
      {"fren_homog_words", "plus deux/nounadj:0:num", 0, "p l y s"},
      {"fren_homog_words", "plus grand/nounadj", 0, "p l y z+"},
      {"fren_homog_words", "en/0:en plus", 1, "p l y s"},
      {"fren_homog_words", "plus de/prep:de", 0, "p l y"},
      {"fren_homog_words", "le/art:def plus de/prep:de", 1, "p l y s"},
      {"fren_homog_words", "est/verb:be plus à/prep", 1, "p l y z+"},
      // Before en its s is said, but in de plus en plus, where it links
      // (the words after it read across the blank between them).
      {"fren_homog_words", "de/prep:de plus en/prep:en plus", 1, "p l y z+"},
      {"fren_homog_words", "plus en/prep:en France", 0, "p l y s"},
      {"fren_homog_words", "plus après/prep", 0, "p l y s"},
      {"fren_homog_words", "plus que/conj:0:que", 0, "p l y s"},
      {"fren_homog_words", "plus", 0, "p l y z+"},
      // tous: its s at the phrase's start, after a number or an article.
      {"fren_homog_words", "tous sont", 0, "t u s"},
      {"fren_homog_words", "ils tous", 1, "t u z+"},
      {"fren_homog_words", "nous deux/nounadj:0:num tous", 2, "t u s"},
      {"fren_homog_words", "les/art tous", 1, "t u s"},
      // huit: its t always, for liaison before a noun it counts.
      {"fren_homog_words", "huit jours/nounadj", 0, "H i t+"},
      {"fren_homog_words", "huit", 0, "H i t"},
      // convient: convenir after a singular subject, convier otherwise.
      {"fren_homog_words", "il/pro:subj:0:sg convient", 1, "k o~ v j E~ t+"},
      {"fren_homog_words", "il/pro:subj:0:sg ne/0:ne le/0:le convient", 3, "k o~ v j E~ t+"},
      {"fren_homog_words", "la/art réponse/nounadj:0:0:sg convient", 2, "k o~ v j E~ t+"},
      {"fren_homog_words", "ils/pro:subj:0:pl convient", 1, "k o~ v i t+"},
      {"fren_homog_words", "convient^(-)^il", 0, "k o~ v j E~ t+"},
      {"fren_homog_words", "convient", 0, "k o~ v i t+"},
      // By the word's own tag.
      {"fren_homog_words", "le sort/nounadj", 1, "s c r"},
      {"fren_homog_words", "il sort/verb", 1, "s c r t+"},
      {"fren_homog_words", "une vis/nounadj", 1, "v i s"},
      {"fren_homog_words", "je vis/verb", 1, "v i z+"},
      {"fren_homog_words", "je sens/verb", 1, "s a~ z+"},
      {"fren_homog_words", "le sens/nounadj", 1, "s a~ s"},
      {"fren_homog_words", "le bus/nounadj", 1, "b y s"},
      {"fren_homog_words", "je bus/verb", 1, "b y z+"},
      {"fren_homog_words", "ils content/verb", 1, "k o~ t"},
      {"fren_homog_words", "content/nounadj", 0, "k o~ t a~"},
      {"fren_homog_words", "ils résident/verb", 1, "r e z i d t+"},
      {"fren_homog_words", "le résident/nounadj", 1, "r e z i d a~"},
      {"fren_homog_words", "tu cours/verb", 1, "k u r z+"},
      {"fren_homog_words", "les cours/nounadj", 1, "k u r"},
      {"fren_homog_words", "12 bis/nounadj", 1, "b i s"},
      {"fren_homog_words", "pain bis/verb", 1, "b i z+"},
      // By a capital.
      {"fren_homog_words", "Eu", 0, "eu"},
      {"fren_homog_words", "eu", 0, "y"},
      {"fren_homog_words", "Jean", 0, "Z a~"},
      {"fren_homog_words", "jean", 0, "d Z i n"},
      {"fren_homog_words", "le Gers", 1, "Z E r s"},
      {"fren_homog_words", "gers", 0, "Z E r z+"},
      // By a proper name's context (a capital not opening the sentence).
      {"fren_homog_words", "avec Marc", 1, "m a r k"},
      {"fren_homog_words", "le marc", 1, "m a r"},
      {"fren_homog_words", "avec Louis", 1, "l w i"},
      {"fren_homog_words", "des louis", 1, "l w i z+"},
      {"fren_homog_words", "à Agen", 1, "a Z E~"},
      // After Saint- and its capital.
      {"fren_homog_words", "Saint^(-)^Cloud", 1, "k l u"},
      {"fren_homog_words", "Cloud", 0, "k l u d"},
      {"fren_homog_words", "Saint^(-)^Ouen", 1, "w E~"},
      {"fren_homog_words", "Ouen", 0, "u E n"},
      {"fren_homog_words", "Saint^(-)^Tropez", 1, "t r c p e"},
      // By the neighbours' letters.
      {"fren_homog_words", "Jésus^(-)^Christ", 1, "k r i"},
      {"fren_homog_words", "le Christ", 1, "k r i s t"},
      {"fren_homog_words", "cinq cents", 0, "s E~"},
      {"fren_homog_words", "cinq mille", 0, "s E~"},
      {"fren_homog_words", "cinq centimes", 0, "s E~ k"},
      {"fren_homog_words", "cinq", 0, "s E~ k"},
      {"fren_homog_words", "un os", 1, "c s"},
      {"fren_homog_words", "des os", 1, "c"},
      {"fren_homog_words", "lis blanc", 0, "l i s"},
      {"fren_homog_words", "tu lis", 1, "l i z+"},
      {"fren_homog_words", "à temps perdus", 1, "t a~"},
      {"fren_homog_words", "de temps en", 1, "t a~ z+"},
      {"fren_homog_words", "tandis que", 0, "t a~ d i s"},
      {"fren_homog_words", "tandis", 0, "t a~ d i"},
      {"fren_homog_words", "des œufs/nounadj:0:0:pl", 1, "eu"},
      {"fren_homog_words", "douze œufs", 1, "eu"},
      {"fren_homog_words", "œufs", 0, "oe f"},
      // As French of France says them.
      {"fren_homog_words", "août", 0, "u t"},
      {"fren_homog_words", "poêle", 0, "p w a l"},
      {"fren_homog_words", "messieurs", 0, "m e s j eu z+"},
      // No entry.
      {"fren_homog_words", "maison", 0, "-"},
      {"fren_homog_words", "plu", 0, "-"},
  };
  expect_said(cases);
}

// fils is a noun whatever it was tagged: threads plural, a son singular.
TEST_F(FrenchDictionaries, FilsIsMarkedANounOfItsNumber) {
  lay("des fils/verb:0:0:sg électriques");
  ASSERT_EQ(on_word("fren_homog_words", 1), 0);
  EXPECT_EQ(field(1, "category"), "nounadj");
  EXPECT_EQ(field(1, "number"), "pl");
  fresh();
  lay("mon fils/verb:0:0:pl");
  ASSERT_EQ(on_word("fren_homog_words", 1), 0);
  EXPECT_EQ(field(1, "category"), "nounadj");
  EXPECT_EQ(field(1, "number"), "sg");
}

// In another dialect the actions said only in French of France write
// nothing and succeed.
TEST_F(FrenchDictionaries, FranceOnlyActionsWriteNothingInAnotherDialect) {
  for (const char* word : {"août", "poêle", "messieurs"}) {
    fresh();
    lay(word);
    set_global("fren_dialect", 1);
    EXPECT_EQ(on_word("fren_homog_words", 0), 0) << word;
    EXPECT_EQ(phones(0), "") << word;
  }
  fresh();
  lay("moelle");
  set_global("fren_dialect", 1);
  EXPECT_EQ(on_word("fren_homog_roots", 0), 0);
  EXPECT_EQ(phones(0), "");
}

}  // namespace
}  // namespace dictionaries_test
