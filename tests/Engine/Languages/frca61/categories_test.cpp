// The Canadian program's category dictionary and its reading of tous, on
// the French programs' word chart: the words' readings, stress and phones
// (liaison consonants, the schwa that stays, the long vowel), the context
// actions, the common completion; and tous through both programs, the
// Canadian reading beside the French one. Texts are written in UTF-8 and
// laid in the programs' Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/category_chart.h"

namespace categories_test {
namespace {

constexpr int32_t kFrance = 0x30000, kCanada = 0x30001;

using french_test::Reading;

class CanadianCategories : public french_test::CategoryChart {
 protected:
  CanadianCategories() : CategoryChart(kCanada) {}

  void expect_readings(std::initializer_list<Reading> cases) { CategoryChart::expect_readings(cases); }

  // tous in the program of the dialect: the phrase laid, the fields the
  // earlier rules give (word=field:value ...) set by hand, the rule run
  // in the pass; its result and the word's phones.
  std::pair<int32_t, std::string> tous(int32_t dialect, const char* phrase, const std::string& marks, int pass) {
    dialect_ = dialect;
    lay(phrase);
    for (std::size_t from = 0; from < marks.size();) {
      std::size_t to = marks.find(' ', from);
      if (to == std::string::npos) to = marks.size();
      const std::string m = marks.substr(from, to - from);
      const std::size_t eq = m.find('='), colon = m.find(':');
      set_word_field(at(m.substr(0, eq)), m.substr(eq + 1, colon - eq - 1).c_str(), m.substr(colon + 1).c_str());
      from = to + 1;
    }
    set_global("gcat_pass", static_cast<int16_t>(pass));
    const int32_t result = on("disambiguate_tous", at("tous"));
    const Word w = at("tous");
    // The word's category fields are never the rule's to write.
    EXPECT_EQ(w.category, "undef") << phrase;
    EXPECT_EQ(w.cat2, "non") << phrase;
    return {result, phones(w)};
  }
};

TEST_F(CanadianCategories, PlainActionsGiveTheirReadingStressAndAppendedPhones) {
  expect_readings({
      // One of each kind of appended phone: none, a liaison consonant, the
      // nasal o before the liaison n, the schwa that must stay (and it
      // before a liaison z).
      {"c' est lui", "c'", "dem", "ce", "det", "sg", -1, "s"},
      {"ils partent", "ils", "pro", "subj", "no", "pl", -1, "i l z+"},
      {"mon ami", "mon", "pro", "poss", "det", "sg", -1, "m o~ n+"},
      {"non merci", "non", "part", "neg", "no", "nonapp", -1, "n o~- n+"},
      {"quoique tu dises", "quoique", "conj", "non", "subord", "nonapp", -1, "k w a k x!"},
      {"quoiqu' il dise", "quoiqu'", "conj", "non", "subord", "nonapp", -1, "k w a k"},
      {"lorsque tu viens", "lorsque", "conj", "non", "subord", "nonapp", 0, "l c r s k x!"},
      {"quelques amis", "quelques", "nounadj", "wh", "det", "pl", -1, "k E l k x! z+"},
      // The articles keep no category: the passes decide them.
      {"le chat", "le", "undef", "le", "no", "sg", -1, "l x"},
      {"l' ami", "l'", "undef", "le", "no", "sg", -1, "l"},
      // The spoken pronouns and adverbs of Canadian French.
      {"c' est moé", "moé", "pro", "non", "disj", "sg", 1, "m w e"},
      {"j' aime pas pantoute", "pantoute", "adv", "degree", "vp", "nonapp", 1, "p a~ t u t"},
      {"c' est ben beau", "ben", "adv", "degree", "vp", "nonapp", 1, "b E~"},
      // Nouns and verbs the noun-or-verb rule settles by their letters.
      {"nous avions faim", "avions", "noun_verb", "non", "no", "nonapp", 1, "a v j o~ z+"},
      {"les lions dorment", "lions", "noun_verb", "non", "no", "nonapp", 1, "l j o~ z+"},
      {"une robe pareille", "pareille", "nounadj", "non", "no", "sg", 1, "p a r E j"},
      // The fixed prepositions are words that are nothing else; vu, passé
      // and côté, participles and nouns in most of their uses, are none
      // of them (the content-word rules read them).
      {"lors de son départ", "lors", "prep", "non", "no", "nonapp", 1, "l c r"},
      {"la France versus le Canada", "versus", "prep", "non", "no", "nonapp", 1, "v E r s y s"},
      {"Plessis lès Tours", "lès", "prep", "non", "no", "nonapp", 1, "l E"},
      // The short prepositions are said without stress before their noun,
      // as in France; the rarer ones keep it.
      {"il part avec eux", "avec", "prep", "non", "no", "nonapp", -1, "a v E k"},
      {"il part pour Montréal", "pour", "prep", "non", "no", "nonapp", -1, "p u r"},
      {"jusqu' à demain", "jusqu'", "prep", "non", "no", "nonapp", -1, "Z y s k"},
      {"jusque là", "jusque", "prep", "non", "no", "nonapp", -1, "Z y s k"},
      {"quant à lui", "quant", "prep", "non", "no", "nonapp", 1, "k a~"},
      {"depuis un an", "depuis", "prep", "non", "no", "nonapp", -1, "d x p H i z+"},
      // aussi after a pronoun, where the shared rules read a verb; a degree
      // adverb of the verb phrase, which the participle's auxiliary is
      // found over (il a aussi mangé).
      {"moi aussi", "aussi", "adv", "degree", "vp", "nonapp", 1, "o s i"},
      {"il travaille autant", "autant", "adv", "degree", "vp", "nonapp", 1, "o t a~"},
      // A compound reaches the dictionary in its parts.
      {"quelques -|uns ont", "uns", "pro", "subj", "no", "pl", -1, "oe~ z+"},
      {"au -|delà des mers", "delà", "prep", "non", "no", "nonapp", 1, "d x l a"},
  });
  // fort, an adjective as often as an adverb, the plural nouns in -oirs,
  // which the noun-or-verb rule cannot settle, and certain, whose liaison
  // n the liaison rules give, are none of them either.
  for (const char* word : {"vu", "passé", "côté", "fort", "devoirs", "pouvoirs", "certain"}) {
    lay((std::string("il a ") + word).c_str());
    EXPECT_NE(on("fren_gramm_cat_dict", at(word)), 0) << word;
  }
}

TEST_F(CanadianCategories, MemeHasItsLongVowelBetweenItsPhones) {
  expect_readings({
      {"le même chat", "même", "adj_adv", "meme", "no", "sg", 1, "m E: m x"},
      {"les mêmes amis", "mêmes", "adj_adv", "meme", "vp", "pl", 1, "m E: m x z+"},
  });
}

TEST_F(CanadianCategories, ContextActionsReadTheWordsAndCharactersAround) {
  expect_readings({
      // pas with no ne before it, which Canadian speech all but never
      // says: the negation first in its sentence, after c'est, before
      // "du tout" (unstressed), and wherever no determiner comes before
      // it (il mange pas vite, il a pas encore fini, on a pas de lait);
      // after le, not yet a determiner when pas is read, the rare noun is
      // given up for the negation.
      {"pas ici", "pas", "adv", "neg", "vp", "nonapp", 1, "p A: z+"},
      {"c' est pas vrai", "pas", "adv", "neg", "vp", "nonapp", 1, "p A: z+"},
      {"il aime pas du tout", "pas", "adv", "neg", "vp", "nonapp", -1, "p A: z+"},
      {"il mange pas vite", "pas", "adv", "neg", "vp", "nonapp", 1, "p A: z+"},
      {"il a pas encore fini", "pas", "adv", "neg", "vp", "nonapp", 1, "p A: z+"},
      {"on a pas de lait", "pas", "adv", "neg", "vp", "nonapp", 1, "p A: z+"},
      {"le pas lent", "pas", "adv", "neg", "vp", "nonapp", 1, "p A: z+"},
      // One word after it, then the sentence's end: the negation, whether
      // the sentence asks or tells; after a determiner still the noun.
      {"tu viens pas demain ?", "pas", "adv", "neg", "vp", "nonapp", 1, "p A: z+"},
      {"il a pas mangé|.", "pas", "adv", "neg", "vp", "nonapp", 1, "p A: z+"},
      {"je comprends pas pantoute|.", "pas", "adv", "neg", "vp", "nonapp", 1, "p A: z+"},
      {"il fait ces pas lents|.", "pas", "nounadj", "non", "no", "ambig", 1, "p A: z+"},
      // j'ai pas, the negation said without its ne.
      {"j' ai pas faim", "pas", "adv", "neg", "vp", "nonapp", 1, "p A: z+"},
      // nous autres: the pronoun; les autres: the noun.
      {"nous autres on part", "autres", "pro", "subj_obj", "no", "pl", 1, "o t r z+"},
      {"les autres partent", "autres", "nounadj", "non", "no", "pl", 1, "o t r z+"},
      // je and ce after a verb and its hyphen: the enclitic.
      {"ai-|je", "je", "pro", "subj", "no", "sg", -1, "Z"},
      {"je pars", "je", "pro", "subj", "no", "sg", -1, "Z x"},
      {"est-|ce", "ce", "dem", "ce", "det", "sg", -1, "s"},
      {"ce chat", "ce", "dem", "ce", "det", "sg", -1, "s x"},
      // peut-être, the adverb, or the modal with its liaison t.
      {"peut|-être", "peut", "adv", "non", "no", "nonapp", -1, "p eu t"},
      {"il peut venir", "peut", "verb", "modal", "infl", "sg", 1, "p eu t+"},
      // au moins: the comparison without its liaison z.
      {"au moins deux", "moins", "adv", "degree", "compare", "nonapp", 1, "m w E~"},
      {"moins vite", "moins", "adv", "degree", "compare", "nonapp", 1, "m w E~ z+"},
      // en travers, the adverb; à travers, the preposition.
      {"en travers", "travers", "adv", "place", "no", "nonapp", 1, "t r a v E r"},
      {"à travers champs", "travers", "prep", "non", "no", "nonapp", 1, "t r a v E r"},
      // la-dessous without its schwa.
      {"là-|dessous", "dessous", "adv", "place", "no", "nonapp", 1, "d s u"},
      {"en dessous", "dessous", "adv", "place", "no", "nonapp", 1, "d x s u"},
      // dessous, dessus: the adverb after au-, ci-, là-, par- and en, the
      // preposition after par, else the noun; dessus without its schwa
      // after au-, ci- and là-.
      {"au-|dessous", "dessous", "adv", "place", "no", "nonapp", 1, "d x s u"},
      {"par dessous", "dessous", "prep", "non", "no", "nonapp", 1, "d x s u"},
      {"le dessous", "dessous", "noun_prep", "non", "no", "nonapp", 1, "d x s u"},
      {"au-|dessus", "dessus", "adv", "place", "no", "nonapp", 1, "d s y"},
      {"là-|dessus", "dessus", "adv", "place", "no", "nonapp", 1, "d s y"},
      {"ci-|dessus", "dessus", "adv", "place", "no", "nonapp", 1, "d s y"},
      {"par-|dessus", "dessus", "adv", "place", "no", "nonapp", 1, "d x s y"},
      {"en dessus", "dessus", "adv", "place", "no", "nonapp", 1, "d x s y"},
      {"au dessus", "dessus", "adv", "place", "no", "nonapp", 1, "d x s y"},
      {"le dessus", "dessus", "noun_prep", "non", "no", "nonapp", 1, "d x s y"},
      // dedans: the adverb after en and au (and par en dedans), else the
      // noun or the preposition; devant: the adverb after au and en, else
      // the stressed preposition.
      {"en dedans", "dedans", "adv", "place", "no", "nonapp", 1, "d x d a~"},
      {"au dedans", "dedans", "adv", "place", "no", "nonapp", 1, "d x d a~"},
      {"par en dedans", "dedans", "adv", "place", "no", "nonapp", 1, "d x d a~"},
      {"le dedans", "dedans", "noun_prep", "non", "no", "nonapp", 1, "d x d a~"},
      {"au devant", "devant", "adv", "place", "no", "nonapp", 1, "d x v a~"},
      {"devant la maison", "devant", "prep", "non", "no", "nonapp", 1, "d x v a~"},
      // tout autour, the adverb; demi unstressed before its hyphen;
      // arrière the noun before its hyphen; contre and via the nouns of
      // le pour et le contre, contre an unstressed preposition, via a
      // stressed one.
      {"tout autour", "autour", "adv", "non", "no", "nonapp", 1, "o t u r"},
      {"autour de lui", "autour", "noun_prep", "non", "no", "nonapp", 1, "o t u r"},
      {"une demi|-heure", "demi", "adv", "non", "no", "nonapp", -1, "d x m i"},
      {"à demi", "demi", "adv", "non", "no", "nonapp", 1, "d x m i"},
      {"l' arrière|-pays", "arrière", "nounadj", "non", "no", "nonapp", 1, "a r j E r"},
      {"en arrière", "arrière", "prep", "non", "no", "nonapp", 1, "a r j E r"},
      {"le pour et le contre", "contre", "nounadj", "non", "no", "nonapp", 1, "k o~ t r"},
      {"contre le mur", "contre", "prep", "non", "no", "nonapp", 0, "k o~ t r"},
      {"via Montréal", "via", "prep", "non", "no", "nonapp", 1, "v j a"},
      // était: stressed first in its phrase, and after a linking first
      // word; soit unstressed, with its liaison t.
      {"était -ce vrai", "était", "verb", "be", "infl", "sg", 1, "e t E t+"},
      {"mais était -ce vrai", "était", "verb", "be", "infl", "sg", 1, "e t E t+"},
      {"il était là", "était", "verb", "be", "infl", "sg", -1, "e t E t+"},
      {"qu' il soit là", "soit", "verb", "be", "infl", "sg", -1, "s w a t+"},
      // entre: the verb after a subject pronoun or before dans, else the
      // preposition.
      {"il entre ici", "entre", "verb", "non", "infl", "sg", -1, "a~ t r"},
      {"entre dans la cour", "entre", "verb", "non", "infl", "sg", -1, "a~ t r"},
      {"entre nous", "entre", "prep", "non", "no", "nonapp", -1, "a~ t r"},
  });
}

TEST_F(CanadianCategories, AfterNeTheWordsOfNegationTakeTheirNegativeReading) {
  expect_readings({
      {"il ne vient jamais", "jamais", "adv", "neg", "vp", "nonapp", 1, "Z a m E z+"},
      {"il vient jamais", "jamais", "adv", "degree", "no", "nonapp", 1, "Z a m E z+"},
      {"il ne voit personne", "personne", "pro", "neg", "no", "sg", 1, "p E r s c n"},
      {"une personne", "personne", "nounadj", "non", "no", "sg", 1, "p E r s c n"},
      {"il ne voit que lui", "que", "part", "neg", "que", "nonapp", -1, "k x"},
      // que keeps cat2 non (the one-phone qu' is the wh-word).
      {"il voit que tu pars", "que", "undef", "non", "que", "nonapp", -1, "k x"},
      {"il voit qu' il part", "qu'", "undef", "wh", "que", "nonapp", -1, "k"},
      // The negation read, the flag is down again.
      {"il ne voit pas que lui", "que", "undef", "non", "que", "nonapp", -1, "k x"},
      // plus has no phones; the flag and its neighbours decide it.
      {"il ne mange plus", "plus", "adv", "neg", "no", "nonapp", -1, ""},
      {"il mange plus", "plus", "adv", "degree", "compare", "nonapp", 1, ""},
      {"jamais plus", "plus", "adv", "neg", "no", "nonapp", -1, ""},
      // point and rien: the negation after ne (rien with its vp), else
      // the nouns.
      {"il ne voit point", "point", "adv", "neg", "no", "nonapp", 1, "p w E~ t+"},
      {"le point", "point", "nounadj", "non", "no", "sg", 1, "p w E~ t+"},
      {"il ne dit rien", "rien", "adv", "neg", "vp", "nonapp", 1, "r j E~ n+"},
      {"un rien", "rien", "nounadj", "non", "no", "sg", 1, "r j E~ n+"},
  });
  lay("il ne vient");
  tag();
  EXPECT_EQ(global("gcat_sent_flag"), 1);
  lay("il ne vient pas");
  tag();
  EXPECT_EQ(global("gcat_sent_flag"), 0);
}

TEST_F(CanadianCategories, TheCompletionKeepsTheStressOfALoneStressedOrQuotedWord) {
  const struct {
    const char* phrase;
    const char* word;
    const char* annot;  // the user's mark on the word, if any
    const char* category;
    const char* cat2;
    const char* number;
    int stress;
    const char* phones;
    const char* morph;
  } cases[] = {
      // Alone in its sentence: the reading, not the stress.
      {"moi", "moi", "", "pro", "obj", "sg", 0, "m w a", "root"},
      {"je moi", "moi", "", "pro", "obj", "sg", -1, "m w a", "root"},
      // Stressed or accented by the user: the same.
      {"je le vois", "le", "str", "undef", "le", "sg", 0, "l x", "root"},
      {"je le vois", "le", "acc", "undef", "le", "sg", 0, "l x", "root"},
      {"je le vois", "le", "str_acc", "undef", "le", "sg", 0, "l x", "root"},
      // Quoted: its phones, a fresh word's reading, its stress untouched.
      {"il dit \"|le|\" souvent", "le", "", "undef", "non", "nonapp", 0, "l x", "root"},
      // Not in the dictionary: nothing changes.
      {"le chat dort", "chat", "", "undef", "non", "nonapp", 0, "", ""},
  };
  for (const auto& c : cases) {
    lay(c.phrase);
    if (*c.annot != '\0') set_word_field(at(c.word), "annot", c.annot);
    tag();
    SCOPED_TRACE(std::string(c.phrase) + ": " + c.word + " " + c.annot);
    const Word w = at(c.word);
    EXPECT_EQ(w.category, c.category);
    EXPECT_EQ(w.cat2, c.cat2);
    EXPECT_EQ(w.number, c.number);
    EXPECT_EQ(w.stress, c.stress);
    EXPECT_EQ(phones(w), c.phones);
    EXPECT_EQ(names_over(w.token, "morph"), c.morph);
  }
}

TEST_F(CanadianCategories, AProcliticWithNothingToLeanOnIsSaidWithAVowel) {
  const struct {
    const char* phrase;
    std::vector<const char*> proclitics;  // the words an earlier rule split off
    const char* word;
    const char* phones;
    const char* clitic;
  } cases[] = {
      {"l' ami", {"l'"}, "l'", "l", "procl"},
      {"donne l'", {"l'"}, "l'", "l eu #", "not"},
      {"j' l' ai", {"j'", "l'"}, "j'", "Z eu #", "not"},
  };
  for (const auto& c : cases) {
    lay(c.phrase);
    for (const char* p : c.proclitics) set_word_field(at(p), "clitic", "procl");
    tag();
    EXPECT_EQ(phones(at(c.word)), c.phones) << c.phrase;
    EXPECT_EQ(at(c.word).clitic, c.clitic) << c.phrase;
  }
}

TEST_F(CanadianCategories, AnAntWordIsReadByItsDeciderAndSkipsTheCompletion) {
  lay("pendant la nuit");
  EXPECT_EQ(tag(), "110");
  const auto w = at("pendant");
  EXPECT_EQ(w.category, "prep");
  EXPECT_EQ(phones(w), "p a~ d a~");
  EXPECT_EQ(names_over(w.token, "morph"), "root");
  EXPECT_EQ(w.stress, 0);
}

// tous through both programs: the Canadian reading beside the French one.
TEST_F(CanadianCategories, TousIsSaidByItsNeighboursInEitherProgram) {
  const struct {
    const char* phrase;
    const char* marks;
    int pass;
    int32_t france_result;
    const char* france;
    int32_t canada_result;
    const char* canada;
  } cases[] = {
      // The fixed contexts, alike in both and in either pass.
      {"tous deux", "deux=cat3:num", 1, 0, "t u", 0, "t u"},
      {"tous les jours", "les=cat2:le", 1, 0, "t u", 0, "t u"},
      {"tous ceux", "", 1, 0, "t u", 0, "t u"},
      {"en tous cas", "en=cat2:en", 1, 0, "t u", 0, "t u"},
      {"de tous côtés", "de=cat2:de", 2, 0, "t u z+", 0, "t u z+"},
      // Nothing decided in the first pass.
      {"ils sont tous là", "", 1, 94, "", 94, ""},
      // The pronoun, said with its s: in France and in Canada.
      {"ils sont tous là", "", 2, 0, "t u s", 0, "t u s"},
      {"tous", "", 2, 0, "t u s", 0, "t u s"},
      // Before a plural after a noun: joined by its z in both.
      {"des amis tous unis", "amis=category:nounadj unis=category:nounadj", 2, 0, "t u z+", 0, "t u z+"},
      // At the start of its phrase: the Canadian reading joins it to the
      // plural, the French one says its s.
      {"tous amis", "amis=category:nounadj", 2, 0, "t u s", 0, "t u z+"},
      // Before a past participle or a proper noun, never joined.
      {"tous partis", "partis=category:nounadj partis=cat3:pastpart", 2, 0, "t u s", 0, "t u s"},
      {"tous Dupuis", "Dupuis=cat2:proper", 2, 0, "t u s", 0, "t u s"},
  };
  for (const auto& k : cases) {
    const auto france = tous(kFrance, k.phrase, k.marks, k.pass), canada = tous(kCanada, k.phrase, k.marks, k.pass);
    EXPECT_EQ(france.first, k.france_result) << "France: " << k.phrase;
    EXPECT_EQ(france.second, k.france) << "France: " << k.phrase;
    EXPECT_EQ(canada.first, k.canada_result) << "Canada: " << k.phrase;
    EXPECT_EQ(canada.second, k.canada) << "Canada: " << k.phrase;
  }
}

}  // namespace
}  // namespace categories_test
