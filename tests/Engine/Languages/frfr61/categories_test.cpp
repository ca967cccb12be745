// The French word-category pass on prepared word charts: the category
// dictionary's readings, phones, liaison consonants and negation flag and
// its tail (a lone, stressed or quoted word, a proclitic with nothing to
// lean on); the disambiguation dictionary in the tagging loop and in the
// passes; the pass's order of work; the trace of the characters between
// words. The rules the other stages of the categories build are not built
// yet: where the rules here call them they fail and name themselves, and
// the cases below are those they decide without them. Texts are written
// in UTF-8 and laid in the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/category_chart.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"

namespace categories_test {
namespace {

using french_test::cp1252;

class FrenchCategories : public french_test::CategoryChart {};

using french_test::Reading;

TEST_F(FrenchCategories, TheDictionaryGivesItsWordsTheirReadingStressAndPhones) {
  const Reading cases[] = {
      {"ce chat dort", "ce", "dem", "ce", "det", "sg", -1, "s x"},
      {"c' est lui", "c'", "dem", "ce", "det", "sg", -1, "s"},
      {"le chat de Paris", "de", "prep", "de", "no", "sg", -1, "d x"},
      {"le chat de Paris", "le", "undef", "le", "no", "sg", -1, "l x"},
      {"j' arrive demain", "j'", "pro", "subj", "no", "sg", -1, "Z"},
      {"on arrive", "on", "pro", "subj", "no", "sg", -1, "o~ n+"},
      {"il se lave", "se", "pro", "obj", "no", "ambig", -1, "s x"},
      {"viens ici vite", "ici", "adv", "non", "vp", "nonapp", 1, "i s i"},
      {"chez moi ce soir", "chez", "prep", "non", "no", "nonapp", -1, "S e z+"},
      {"chez moi ce soir", "moi", "pro", "obj", "disj", "sg", 1, "m w a"},
      // nous and vous are subject or object and disjunctive as well, so
      // after a preposition they keep their stress (avec nous, chez vous).
      {"il part avec nous", "nous", "pro", "subj_obj", "disj", "pl", -1, "n u z+"},
      {"chez vous", "vous", "pro", "subj_obj", "disj", "pl", -1, "v u z+"},
      {"les grands arbres", "les", "undef", "le", "no", "pl", -1, "l e z+"},
      {"ils ont mangé", "ils", "pro", "subj", "no", "pl", -1, "i l z+"},
      {"ils ont mangé", "ont", "verb", "hav", "infl", "pl", -1, "o~ t+"},
      {"deux amis", "deux", "nounadj", "non", "num", "pl", 1, "d eu z+"},
      {"trop aimé", "trop", "adv", "degree", "no", "nonapp", -1, "t r o p+"},
      {"il est à l'est", "à", "prep", "a", "no", "nonapp", -1, "a"},
      // A contracted article is the preposition it holds, with cat3 det.
      {"le pain du jour", "du", "prep", "de", "det", "sg", -1, "d y"},
      {"il parle aux amis", "aux", "prep", "a", "det", "pl", -1, "o z+"},
      {"si tu viens", "si", "undef", "non", "subord", "nonapp", -1, "s i"},
      {"il part car il pleut", "car", "undef", "non", "coord", "nonapp", -1, "k a r"},
      // A wh-determiner is an adjective that asks: a phrase opening with it
      // stresses it only before a verb (quel est, not quel livre).
      {"quel livre lis tu", "quel", "nounadj", "wh", "det", "sg", -1, "k E l"},
      {"quelles villes", "quelles", "nounadj", "wh", "det", "pl", -1, "k E l z+"},
      // The t of an inversion (a-t-il) is an unstressed particle, its sound
      // the word stage's: no verb, as the taggers would have it after a
      // verb and a hyphen.
      {"a t il fini", "t", "part", "non", "no", "nonapp", -1, ""},
  };
  expect_readings(cases);
}

TEST_F(FrenchCategories, APossessiveTakesItsNasalVowelBeforeItsLiaisonN) {
  lay("mon ami et bon ami");
  EXPECT_EQ(tag(), "10110");
  EXPECT_EQ(phones(at("mon")), "m o~ n+");
  EXPECT_EQ(at("mon").clitic, "possi");
  // The one whose vowel loses its nasality before the liaison.
  EXPECT_EQ(phones(at("bon")), "b o~- n+");
  EXPECT_EQ(at("bon").stress, 1);
}

TEST_F(FrenchCategories, AWordNotInTheDictionaryIsLeftAsItWas) {
  lay("le chat dort");
  EXPECT_EQ(tag(), "100");
  const Word w = at("chat");
  EXPECT_EQ(w.category, "undef");
  EXPECT_EQ(w.stress, 0);
  EXPECT_EQ(phones(w), "");
  EXPECT_EQ(names_over(w.token, "morph"), "");
}

TEST_F(FrenchCategories, AfterNeTheWordsOfNegationTakeTheirNegativeReading) {
  struct Case {
    const char* phrase;
    const char* word;
    const char* category;
    const char* cat2;
    const char* cat3;
  } cases[] = {
      {"il ne vient jamais", "jamais", "adv", "neg", "vp"},
      {"il vient jamais", "jamais", "adv", "degree", "no"},
      {"il ne voit que lui", "que", "part", "neg", "que"},
      {"il voit que tu pars", "que", "undef", "wh", "que"},
      // The negation read, the flag is down again.
      {"il ne voit pas jamais", "jamais", "adv", "degree", "no"},
      // plus: no phones of its own; its reading from the flag and from the
      // words around it.
      {"il ne mange plus", "plus", "adv", "neg", "vp"},
      {"plus de pain", "plus", "adv", "degree", "compare"},
      {"le plus grand", "plus", "adv", "degree", "compare"},
      {"il mange plus", "plus", "adv", "degree", "no"},
  };
  for (const Case& c : cases) {
    lay(c.phrase);
    tag();
    SCOPED_TRACE(std::string(c.phrase) + ": " + c.word);
    const Word w = at(c.word);
    EXPECT_EQ(w.category, c.category);
    EXPECT_EQ(w.cat2, c.cat2);
    EXPECT_EQ(w.cat3, c.cat3);
  }
  lay("il ne mange plus");
  tag();
  EXPECT_EQ(phones(at("plus")), "");
  EXPECT_EQ(names_over(at("plus").token, "morph"), "");
  EXPECT_EQ(phones(at("ne")), "n x");
  // ne raises the flag and the negation lowers it.
  lay("il ne vient");
  tag();
  EXPECT_EQ(global("gcat_sent_flag"), 1);
  lay("il ne vient pas");
  tag();
  EXPECT_EQ(global("gcat_sent_flag"), 0);
}

TEST_F(FrenchCategories, ALoneStressedOrQuotedWordKeepsItsOwnStress) {
  // A lone word: its reading, but not its stress.
  lay("moi");
  tag();
  EXPECT_EQ(at("moi").category, "pro");
  EXPECT_EQ(at("moi").stress, 0);
  lay("le");
  tag();
  EXPECT_EQ(at("le").cat2, "le");
  EXPECT_EQ(at("le").stress, 0);
  // A word the user stressed keeps its stress and takes the rest.
  lay("je le vois");
  set_word_field(at("le"), "annot", "str");
  tag();
  EXPECT_EQ(at("le").stress, 0);
  EXPECT_EQ(at("le").cat2, "le");
  EXPECT_EQ(phones(at("le")), "l x");
  // A quoted word has its phones but a fresh word's reading.
  lay("il dit \"|le|\" souvent");
  tag();
  EXPECT_EQ(phones(at("le")), "l x");
  EXPECT_EQ(at("le").category, "undef");
  EXPECT_EQ(at("le").cat2, "non");
  EXPECT_EQ(at("le").number, "nonapp");
  EXPECT_EQ(at("le").stress, 0);
}

TEST_F(FrenchCategories, AProcliticWithNothingToLeanOnIsSaidWithAVowel) {
  // Split off before a word it leans on: as it was.
  lay("l' ami");
  set_word_field(at("l'"), "clitic", "procl");
  tag();
  EXPECT_EQ(phones(at("l'")), "l");
  EXPECT_EQ(at("l'").clitic, "procl");
  // At the end of its phrase, and before another proclitic.
  lay("donne l' , et pars");
  set_word_field(at("l'"), "clitic", "procl");
  tag();
  EXPECT_EQ(phones(at("l'")), "l eu #");
  EXPECT_EQ(at("l'").clitic, "not");
  lay("j' l' ai");
  set_word_field(at("j'"), "clitic", "procl");
  set_word_field(at("l'"), "clitic", "procl");
  tag();
  EXPECT_EQ(phones(at("j'")), "Z eu #");
  EXPECT_EQ(at("j'").clitic, "not");
}

TEST_F(FrenchCategories, AnAntWordIsReadByItsDeciderAndSkipsTheTail) {
  lay("pendant la nuit");
  said();
  EXPECT_EQ(tag(), "110");
  const Word w = at("pendant");
  // Its decider reads a preposition before a noun phrase.
  EXPECT_EQ(w.category, "prep");
  // Not a present participle: the phones without the liaison t, the root,
  // and nothing of the tail (the stress is the word's own).
  EXPECT_EQ(phones(w), "p a~ d a~");
  EXPECT_EQ(names_over(w.token, "morph"), "root");
  EXPECT_EQ(w.stress, 0);
}

TEST_F(FrenchCategories, InTheTaggingLoopADisambiguationWordIsOnlyMarkedWaiting) {
  lay("il dit non");
  set_global("disambig_pass", 0);
  set_word_field(at("dit"), "cat2", "lexical");
  EXPECT_EQ(on("fren_gramm_cat_disambig_dict", at("dit")), 0);
  EXPECT_EQ(at("dit").category, "disambigDict");
  EXPECT_EQ(at("dit").cat2, "lexical");
  EXPECT_EQ(ptr("lookup_word"), rvm::tok_left(at("dit").token));
  EXPECT_NE(on("fren_gramm_cat_disambig_dict", at("il")), 0);
}

TEST_F(FrenchCategories, InThePassesTheDisambiguationDictionaryDecides) {
  struct Case {
    const char* phrase;
    const char* word;
    int pass;
    int rc;
    const char* category;
    const char* cat2;
    const char* cat3;
    const char* number;
  } cases[] = {
      // After avoir a participle (not built yet: never), else the present.
      {"il dit oui", "dit", 1, 0, "verb", "non", "infl", "sg"},
      // An infinitive after an object pronoun, else a noun.
      {"je me souviens de se souvenir", "souvenir", 1, 0, "verb", "non", "inf", "nonapp"},
      // dîner as the letter pass leaves it, without its circumflex.
      {"le diner est prêt", "diner", 1, 0, "nounadj", "non", "no", "sg"},
      {"diner", "diner", 1, 0, "nounadj", "non", "no", "sg"},
      // excellent, which its -ent ending would make a verb.
      {"c'est excellent", "excellent", 1, 0, "nounadj", "non", "no", "sg"},
      // A noun after de, au or à, a modal after il.
      {"au su de tous", "su", 1, 0, "nounadj", "non", "no", "sg"},
      {"du dû", "dû", 1, 0, "nounadj", "non", "no", "sg"},
      {"il su", "su", 1, 0, "verb", "modal", "infl", "sg"},
      // A modal after je (past the clitics and ne) or before -je, else a
      // conjunction.
      {"je puis", "puis", 1, 0, "verb", "modal", "infl", "sg"},
      {"je ne puis", "puis", 1, 0, "verb", "modal", "infl", "sg"},
      {"puis|-je", "puis", 1, 0, "verb", "modal", "infl", "sg"},
      {"puis il part", "puis", 1, 0, "conj", "connect", "subord", "nonapp"},
      // A noun in savoir-faire, else an infinitive.
      {"le savoir-|faire", "faire", 1, 0, "nounadj", "non", "no", "sg"},
      {"il faut faire", "faire", 1, 0, "verb", "lexical", "inf", "nonapp"},
      // Undecided until the last pass, which takes the modal.
      {"qu' il fût", "fût", 1, 0, "disambigDict", "non", "no", "sg"},
      {"qu' il fût", "fût", 2, 0, "verb", "modal", "infl", "sg"},
      // est and tous go to their own deciders: BE after a subject, tous a
      // plural before its determiner.
      {"il est là", "est", 1, 0, "verb", "be", "infl", "nonapp"},
      {"tous les jours", "tous", 1, 0, "nounadj", "tout", "no", "pl"},
  };
  for (const Case& c : cases) {
    lay(c.phrase);
    tag();
    set_global("disambig_pass", static_cast<int16_t>(c.pass));
    SCOPED_TRACE(std::string(c.phrase) + ": " + c.word);
    EXPECT_EQ(on("fren_gramm_cat_disambig_dict", at(c.word)), c.rc);
    const Word w = at(c.word);
    EXPECT_EQ(w.category, c.category);
    EXPECT_EQ(w.cat2, c.cat2);
    EXPECT_EQ(w.cat3, c.cat3);
    EXPECT_EQ(w.number, c.number);
  }
}

TEST_F(FrenchCategories, ADecidedWordWithPhonesGetsItsRootMorph) {
  lay("il dit oui");
  set_global("disambig_pass", 1);
  EXPECT_EQ(on("fren_gramm_cat_disambig_dict", at("dit")), 0);
  EXPECT_EQ(names_over(at("dit").token, "morph"), "");
  lay("il dit oui");
  const Word w = at("dit");
  insert("phone", rvm::tok_left(w.token), rvm::tok_right(w.token),
         {static_cast<uint8_t>(value("phone", "name", "d")), static_cast<uint8_t>(value("phone", "name", "i"))});
  set_global("disambig_pass", 1);
  EXPECT_EQ(on("fren_gramm_cat_disambig_dict", at("dit")), 0);
  EXPECT_EQ(names_over(at("dit").token, "morph"), "root");
}

TEST_F(FrenchCategories, AnInterjectionOrANounStressed) {
  lay("le silence");
  tag();
  set_global("disambig_pass", 1);
  EXPECT_EQ(on("fren_gramm_cat_disambig_dict", at("silence")), 0);
  EXPECT_EQ(at("silence").category, "nounadj");
  EXPECT_EQ(at("silence").stress, 1);
  lay("oh merci|!");
  set_global("disambig_pass", 1);
  EXPECT_EQ(on("fren_gramm_cat_disambig_dict", at("merci")), 0);
  EXPECT_EQ(at("merci").category, "interj");
  EXPECT_EQ(at("merci").stress, 0);
}

// The actions that hand the word to another rule keep what that rule
// wrote: only the fields the action set itself are written.
TEST_F(FrenchCategories, WhatTheCalledRuleWroteOutlivesTheTail) {
  // A first name: the number is the number rule's (the singular of its
  // spelling, over the plural written before), not the tail's.
  lay("saint pierre");
  set_word_field(at("pierre"), "number", "pl");
  set_global("disambig_pass", 1);
  EXPECT_EQ(on("fren_gramm_cat_disambig_dict", at("pierre")), 0);
  EXPECT_EQ(at("pierre").category, "nounadj");
  EXPECT_EQ(at("pierre").cat2, "prenom");
  EXPECT_EQ(at("pierre").cat3, "no");
  EXPECT_EQ(at("pierre").number, "sg");
  // An -ant word inside its phrase: everything is the -ant rule's (after
  // a verb it reads a present participle), the number written before
  // stays.
  lay("il vient devant nous");
  set_word_field(at("devant"), "category", "disambigDict");
  set_word_field(at("devant"), "number", "sg");
  set_global("disambig_pass", 1);
  EXPECT_EQ(on("fren_gramm_cat_disambig_dict", at("devant")), 0);
  EXPECT_EQ(at("devant").category, "verb");
  EXPECT_EQ(at("devant").cat3, "prespart");
  EXPECT_EQ(at("devant").number, "sg");
  // After a determiner the action decides itself.
  lay("le devant");
  set_word_field(at("le"), "cat3", "det");
  set_global("disambig_pass", 1);
  EXPECT_EQ(on("fren_gramm_cat_disambig_dict", at("devant")), 0);
  EXPECT_EQ(at("devant").category, "nounadj");
  EXPECT_EQ(at("devant").number, "sg");
}

TEST_F(FrenchCategories, APhraseOfOneWordIsTaggedThenDecidedAlone) {
  lay("moi");
  said();
  EXPECT_EQ(run("mark_word_categories"), 0);
  const std::string s = said();
  EXPECT_EQ(at("moi").category, "pro");
  EXPECT_EQ(at("moi").stress, 0);
  // The passes did not run: the one-word rule alone kept the pronoun.
  EXPECT_EQ(global("disambig_pass"), 0);
  EXPECT_EQ(at("moi").cat2, "obj");
}

TEST_F(FrenchCategories, APhraseOfOnePhoneticWordIsOnlyDecidedAlone) {
  lay("`[le]");
  said();
  EXPECT_EQ(run("mark_word_categories"), 0);
  const std::string s = said();
  // Not tagged (a function word it would have been): the one-word rule
  // alone read it, as a noun, and no pass ran.
  ASSERT_EQ(words().size(), 1u);
  EXPECT_EQ(words()[0].category, "nounadj");
  EXPECT_EQ(global("disambig_pass"), 0);
}

TEST_F(FrenchCategories, ThePassTagsEachWordThenRunsTwoPasses) {
  lay("il ne vient");
  said();
  EXPECT_EQ(run("mark_word_categories"), 0);
  std::string s = said();
  EXPECT_EQ(at("il").category, "pro");
  EXPECT_EQ(at("ne").category, "part");
  // The untagged word went on to the content words.
  EXPECT_EQ(at("vient").category, "verb");
  // Both passes ran; no word was an unstressed one left undecided.
  EXPECT_EQ(global("disambig_pass"), 3);
  EXPECT_EQ(at("vient").cat3, "infl");
  // The loop's end lowers the flag the ne raised.
  EXPECT_EQ(global("gcat_sent_flag"), 0);

  // An unstressed word the dictionary left undecided goes to the
  // function-word decider, which hands le to its own rule.
  lay("le chat");
  said();
  EXPECT_EQ(run("mark_word_categories"), 0);
  s = said();
  EXPECT_EQ(at("le").category, "art");
  EXPECT_EQ(at("le").cat3, "det");
}

TEST_F(FrenchCategories, AnEmptyPhraseEndsThePassAtOnce) {
  lay("moi");
  set_ptr("major_phrase_end", ptr("major_phrase_start"));
  said();
  EXPECT_EQ(run("mark_word_categories"), 0);
  EXPECT_EQ(at("moi").category, "undef");
  EXPECT_EQ(global("disambig_pass"), 3);
  EXPECT_EQ(said().find("not built yet"), std::string::npos);
}

TEST_F(FrenchCategories, AWordTaggedBeforeThePassKeepsItsReading) {
  lay("il le dit");
  set_word_field(at("le"), "category", "verb");
  said();
  EXPECT_EQ(run("mark_word_categories"), 0);
  // Not looked up: no phones, no morph, its category as it was.
  EXPECT_EQ(at("le").category, "verb");
  EXPECT_EQ(at("le").cat2, "non");
  EXPECT_EQ(phones(at("le")), "");
  EXPECT_EQ(at("il").category, "pro");
}

TEST_F(FrenchCategories, ALongPhraseOfFunctionWordsEndsWithEveryWordRead) {
  std::string text;
  for (int i = 0; i < 120; ++i) text += i % 3 == 0 ? "le " : i % 3 == 1 ? "de " : "qui ";
  text.pop_back();
  lay(text);
  said();
  EXPECT_EQ(run("mark_word_categories"), 0);
  const std::vector<Word> all = words();
  ASSERT_EQ(all.size(), 120U);
  for (const Word& w : all) {
    SCOPED_TRACE(w.text);
    EXPECT_EQ(w.stress, -1);
    EXPECT_EQ(names_over(w.token, "morph"), "root");
  }
  EXPECT_EQ(at("qui").category, "relpro");
  EXPECT_EQ(global("disambig_pass"), 3);
  // Capitals are no entries of the dictionary (the text stage lowers a
  // word before it is read).
  lay("LE CHAT");
  EXPECT_EQ(tag(), "00");
}

TEST_F(FrenchCategories, TheNormalizedInputTraceShowsThePhraseWithItsPunctuation) {
  lay("il part , car il pleut");
  sprout();
  run("print_normalized_inp", ptr_cell(0, ptr("major_phrase_start")), ptr_cell(1, ptr("major_phrase_end")));
  EXPECT_EQ(sprout().rfind("il part, car il pleut", 0), 0U);
}

TEST_F(FrenchCategories, TheTraceShowsThePunctuationThatClosesAPhrase) {
  auto between = [&](const char* text, const char* left, const char* right) {
    lay(text);
    sprout();
    run("print_interword_chars", ptr_cell(0, rvm::tok_right(at(left).token)),
        ptr_cell(1, rvm::tok_left(at(right).token)));
    return sprout();
  };
  // Punctuation that closes a phrase, with the separator after it.
  EXPECT_EQ(between("il part , car il pleut", "part", "car"), ", ");
  // Nothing shown: the closing blank alone.
  EXPECT_EQ(between("il part car il pleut", "part", "car"), " ");
  // A sign always shown.
  EXPECT_EQ(between("il dit « oui »", "dit", "oui"), cp1252("« "));
  // Between a proclitic and its word, nothing at all.
  lay("l' ami");
  set_word_field(at("l'"), "clitic", "procl");
  sprout();
  run("print_interword_chars", ptr_cell(0, rvm::tok_right(at("l'").token)), ptr_cell(1, rvm::tok_left(at("ami").token)));
  EXPECT_EQ(sprout(), "");
  // At the sentence's start a stretch that shows nothing prints nothing.
  lay("bonjour");
  sprout();
  run("print_interword_chars", ptr_cell(0, rvm::chart(in_)->start_mark), ptr_cell(1, ptr("sentence_origin")));
  EXPECT_EQ(sprout(), "");
}

}  // namespace
}  // namespace categories_test
