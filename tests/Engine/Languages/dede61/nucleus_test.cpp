// The nuclear accent of German phrases on small charts: words with the
// categories, subcategories and stress levels the passes before would have
// left, and the word the nucleus rules leave bracketed; the tests those
// rules ask (excluded nouns, a verb's stem end, compound verbs, a stranded
// preposition's phrase, a verb before sein, an intransitive verb).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

// The file's own names: the tests of a folder are compiled together.
namespace nucleus_test {
namespace {

class Nucleus : public dede61_test::GermanChart {
 protected:
  // The words with their levels, in small letters as the text stage
  // leaves them.
  void lay(const std::string& text) {
    const auto phrases = lay_words(text, std::nullopt, true);
    last_ = phrases.empty() ? -1 : phrases.back().second;
  }
  uint32_t cell(int i) const { return pvv::load<uint32_t>(cells_ + 8 * i, 4); }
  // The word whose left edge (or right edge) the cell holds; -1 for none.
  int word_at(int i, bool right_edge = false) const {
    const std::size_t n = chart_tokens("word").size();
    for (std::size_t k = 0; k < n; ++k)
      if ((right_edge ? right(static_cast<int>(k)) : left(static_cast<int>(k))) == cell(i)) return static_cast<int>(k);
    return -1;
  }
  // The bracket get_ger_nuclear_accent leaves, given the last word of the
  // phrase that ends the chart: the word both its edges bracket.
  int nucleus() {
    EXPECT_EQ(run_quietly("get_lang_nuclear_accent", ptr_cell(0, left(last_)), ptr_cell(1, right(last_)),
                          ptr_cell(2, 0)),
              0);
    const int k = word_at(0);
    EXPECT_EQ(word_at(1, true), k) << "the right edge is another word's";
    return k;
  }
  // The light-verb test is another developer's rule: while it is not built
  // the verb-sequence branches cannot run.
  bool light_verbs_built() {
    lay("macht/verb");
    return run_quietly("is_destressed_verb", ptr_cell(0, left(0)), ptr_cell(1, mark_after("inp", 4))) == 0;
  }
  int last_ = 0;
};

struct Case {
  const char* phrase;
  int nucleus;
};

// From the last stressed word the accent moves back where a construction
// gives it to the word before; the chosen word's kind picks the handler.
TEST_F(Nucleus, TheLastStressedWordOrTheWordItsConstructionNamesTakesTheNucleus) {
  const Case cases[] = {
      // The last stressed word; an adjective keeps it outright; with no
      // word at level 1 the phrase's last word stays.
      {"das/det/def/0 Haus/noun//1 ist/aux/be/0 gro\xc3\x9f/adj//1", 3},
      {"ich/pro//0 sehe/verb//1 dich/pro/obj/0", 1},
      {"das/pro//0 ist/aux/be/0 es/pro//0", 2},
      // A clause-final verb gives it to the stressed noun before it, not
      // when a pronoun or determiner follows the verb.
      {"ich/pro/subj/0 habe/aux/hav/0 das/det/def/0 Buch/noun//1 gelesen/verb//1", 3},
      {"ich/pro/subj/0 habe/aux/hav/0 das/det/def/0 Buch/noun//1 gelesen/verb//1 es/pro//0", 4},
      {"er/pro//0 hat/aux/hav/0 gestern/adv//1 gekauft/verb//1 das/det/def/0", 3},
      {"sie/pro//0 will/verb/modal/0 Ã¤rztin/noun//1 werden/verb//1", 2},
      // A verb of set 214 keeps it after a stressed noun.
      {"das/det/def/0 geschÃ¤" "ft/noun//1 ist/aux/be/0 am/prep//0 sonntag/noun//1 geschlossen/verb//1", 5},
      // Not to a noun of an excluded construction: before a
      // zu-infinitive, a measure after a number word.
      {"er/pro//0 hat/aux/hav/0 keine/det/neg/0 Lust/noun//1 zu/prep/zu/0 arbeiten/verb/zu_inf/1", 5},
      {"er/pro//0 hat/aux/hav/0 die/det/def/0 Zeitung/noun//1 zu/prep/zu/0 lesen/verb/zu_inf/1", 3},
      {"er/pro//0 hat/aux/hav/0 drei/adj/num/0 Stunden/noun//1 gearbeitet/verb//1", 4},
      // A stressed adverb before sein; a noun before a da-word and sein.
      {"er/pro//0 ist/aux/be/0 gestern/adv//1 gewesen/verb/be/1", 2},
      {"weil/conj/subord/0 das/det/def/0 Geld/noun//1 daf\xc3\xbcr/daword//1 gewesen/verb/be/1", 2},
      // "so" takes it; "hoch" and "voll" before a light verb or lassen, not
      // before another verb; "gern" never.
      {"er/pro//0 hat/aux//0 es/pro//0 so/adv//1 gemacht/verb//1", 3},
      {"er/pro//0 will/verb/modal/0 es/pro//0 hoch/adv//1 lassen/verb//1", 3},
      {"er/pro//0 will/verb/modal/0 es/pro//0 voll/adv//1 machen/verb//1", 3},
      {"er/pro//0 will/verb/modal/0 hoch/adv//1 springen/verb//1", 3},
      {"ich/pro//0 mÃ¶" "chte/verb/modal/0 ihn/pro//0 gern/adv//1 kennen/verb//1", 4},
      // An adverb of manner or duration takes it from a plain verb; one of
      // time leaves it there; a verb with a stressed first part keeps it.
      {"wir/pro//0 haben/aux/hav/0 lange/adjadv//1 gewartet/verb//1", 2},
      {"er/pro//0 hat/aux/hav/0 es/pro//0 sofort/adv//1 erkannt/verb//1", 3},
      {"er/pro//0 ist/aux/be/0 schnell/adjadv//1 gelaufen/verb//1", 2},
      {"er/pro//0 hat/aux/hav/0 es/pro//0 gestern/adv//1 gekauft/verb//1", 4},
      {"er/pro//0 ist/aux/be/0 schnell/adjadv//1 weggelaufen/verb//1", 3},
      // An unstressed adverb leaves it on the verb.
      {"er/pro//0 hat/aux/hav/0 es/pro//0 schon/adv//0 gesehen/verb//1", 4},
      // A number word before a light verb, and "in Acht nehmen".
      {"weil/conj/subord/0 er/pro//0 drei/noun/num/1 macht/verb//1", 2},
      {"er/pro//0 will/verb/modal/0 es/pro//0 in/prep//0 Acht/noun/num/1 nehmen/verb//1", 4},
      // A postposition; a stressed auxiliary after an unstressed word, after
      // a stressed one, and opening the phrase.
      {"weil/conj/subord/0 er/pro//0 den/det/def/0 Fluss/noun//1 entlang/postpos//1 lief/verb//1", 4},
      {"ob/conj/subord/0 er/pro//0 wird/aux//1 kommen/verb//1", 2},
      {"ob/conj/subord/0 Peter/noun//1 wird/aux//1 kommen/verb//1", 1},
      {"wird/aux//1 kommen/verb//1", 1},
      // A stressed preposition and a pronoun before sein.
      {"weil/conj/subord/0 f\xc3\xbcr/prep//1 ihn/pro//0 gewesen/verb/be/1", 1},
      // A verb opening its phrase keeps it: nothing before it is looked at.
      {"Geld/noun//1 | kommt/verb//1 bald/adv//0", 1},
      // A preposition before sein, also past zu.
      {"er/pro//0 wird/aux//0 dagegen/prep//1 sein/aux/be/0", 2},
      {"um/prep//0 dagegen/prep//1 zu/prep/zu/0 sein/aux/be/0", 1},
      // A separable word after a noun gives it to the noun, unless the
      // noun's construction is excluded.
      {"er/pro//0 gibt/verb//0 das/det/def/0 Geheimnis/noun//1 preis/prep//1", 3},
      {"er/pro//0 gibt/verb//0 zum/prep//0 Beispiel/noun//1 preis/prep//1", 4},
      // So does a verb's particle left at the end; after an adverb the
      // particle keeps it.
      {"mach/verb//1 die/det/def/0 T\xc3\xbcr/noun//1 zu/prep/zu/1", 2},
      {"er/pro//0 nimmt/verb//0 den/det/def/0 Hund/noun//1 mit/prep//1", 3},
      {"ich/pro//0 rufe/verb//1 dich/pro/obj/0 morgen/adv//1 an/prep//1", 4},
      // A da-word after a noun, after an unstressed verb, after a stressed
      // verb; and after the noun that closes the phrase before, which
      // keeps its own nucleus.
      {"er/pro//0 hat/aux//0 Geld/noun//1 daf\xc3\xbcr/daword//1", 2},
      {"er/pro//0 denkt/verb//0 daran/daword//1", 2},
      {"er/pro//0 denkt/verb//1 daran/daword//1", 1},
      {"er/pro//0 hat/aux//0 Geld/noun//1 | daran/daword//1 denkt/verb//0", 3},
      // Quantities after an indefinite word: to the noun before, or to the
      // verb past pronouns; a measure after a number word and its noun; an
      // adverb of direction after a noun.
      {"er/pro//0 nimmt/verb//0 Zucker/noun//1 ein/det/indef/0 wenig/noun//1", 2},
      {"ich/pro//0 mag/verb//1 ihn/pro//0 ein/det/indef/0 bisschen/noun//1", 1},
      {"ich/pro//0 habe/aux//0 ein/det/indef/0 bisschen/noun//1", 3},
      {"es/pro//0 dauerte/verb//0 zwei/noun/num/1 Stunden/noun//1 lang/adv//1", 3},
      {"es/pro//0 dauerte/verb//0 die/det/def/0 Stunden/noun//1 lang/adv//1", 4},
      {"er/pro//0 lief/verb//0 die/det/def/0 Treppe/noun//1 hoch/adv//1", 3},
  };
  for (const Case& c : cases) {
    lay(c.phrase);
    EXPECT_EQ(nucleus(), c.nucleus) << c.phrase;
  }
}

// A separable word opening its phrase after the noun that closes the
// phrase before: the unset word before it leaves the left edge unset, and
// the right edge stays on the separable word, where the marking starts.
TEST_F(Nucleus, ASeparableWordOpeningItsPhraseKeepsTheRightEdge) {
  lay("er/pro//0 gibt/verb//0 das/det/def/0 geheimnis/noun//1 | preis/prep//1 sagt/verb//0 er/pro//0");
  EXPECT_EQ(run_quietly("get_lang_nuclear_accent", ptr_cell(0, left(last_)), ptr_cell(1, right(last_)), ptr_cell(2, 0)),
            0);
  EXPECT_EQ(cell(0), 0u);
  EXPECT_EQ(word_at(1, true), 4);
}

// A long phrase without a stressed word (as long as the chart fixture
// reads): the search walks it all and leaves the bracket on its last word,
// with no rule error.
TEST_F(Nucleus, ALongPhraseOfUnstressedWordsKeepsItsLastWord) {
  std::string phrase;
  for (int k = 0; k < 190; ++k) phrase += "es/pro//0 ";
  lay(phrase + "da/daword//0");
  EXPECT_EQ(nucleus(), last_);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
}

// Under another language the hook leaves the bracket where it came.
TEST_F(Nucleus, AnotherLanguageLeavesTheBracketAsItCame) {
  lay("das/det/def/0 haus/noun//1 ist/aux/be/0");
  set_global("current_language", global("english_language"));
  EXPECT_EQ(run_quietly("get_lang_nuclear_accent", ptr_cell(0, left(2)), ptr_cell(1, right(2)), ptr_cell(2, 0)), 0);
  EXPECT_EQ(word_at(0), 2);
  EXPECT_EQ(word_at(1, true), 2);
}

// The stress levels are the passes' to write: the nucleus rules only move
// the bracket, whatever they choose.
TEST_F(Nucleus, TheNucleusRulesChangeNoLevel) {
  lay("ich/pro/subj/0 habe/aux/hav/0 das/det/def/0 Buch/noun//1 gelesen/verb//1");
  const std::vector<int32_t> before = {token_field("word", 0, "stress_level"), token_field("word", 3, "stress_level"),
                                       token_field("word", 4, "stress_level")};
  EXPECT_EQ(nucleus(), 3);
  EXPECT_EQ((std::vector<int32_t>{token_field("word", 0, "stress_level"), token_field("word", 3, "stress_level"),
                                  token_field("word", 4, "stress_level")}),
            before);
}

// In a clause-final sequence of verbs the accent leaves a light last verb
// for the verb before it, or the first of three.
TEST_F(Nucleus, AVerbSequenceGivesTheAccentToAnEarlierVerb) {
  if (!light_verbs_built()) GTEST_SKIP() << "is_destressed_verb is not built yet";
  const Case cases[] = {
      {"er/pro//0 wird/aux//0 es/pro//0 schreiben/verb//1 machen/verb//1", 3},
      {"er/pro//0 wird/aux//0 es/pro//0 schreiben/verb//1 lesen/verb//1", 4},
  };
  for (const Case& c : cases) {
    lay(c.phrase);
    EXPECT_EQ(nucleus(), c.nucleus) << c.phrase;
  }
  // Three verbs: the first or the second, as the split-compound test of
  // the first two decides, never the last.
  lay("er/pro//0 wird/aux//0 es/pro//0 essen/verb//1 gehen/verb//1 machen/verb//1");
  const int k = nucleus();
  EXPECT_TRUE(k == 3 || k == 4) << k;
}

struct Answer {
  const char* phrase;
  int word;
  int32_t answer;
};

// A noun of a fixed expression keeps the accent off itself; any other
// noun, and one whose preposition's pair is not listed, does not.
TEST_F(Nucleus, TheNounsOfFixedExpressionsAreExcluded) {
  const Answer cases[] = {
      {"er/pro hat/aux keine/det Lust/noun zu/prep/zu lesen/verb/zu_inf", 3, 0},
      {"er/pro hat/aux keine/det Lust/noun lesen/verb/zu_inf", 3, 0},
      {"er/pro hat/aux keine/det Lust/noun", 3, 94},
      {"die/det Leute/noun", 1, 0},
      {"drei/adj/num Stunden/noun", 1, 0},
      {"drei/adj/num | Stunden/noun kamen/verb", 1, 0},
      {"die/det Stunden/noun", 1, 94},
      {"er/pro hat/aux ein/det/indef bisschen/noun", 3, 0},
      {"er/pro hat/aux ein/det/indef bi\xc3\x9f" "chen/noun", 3, 0},
      {"ein/det Paar/noun/paar", 1, 0},
      {"zum/prep Beispiel/noun", 1, 0},
      {"zum/prep Gl\xc3\xbc" "ck/noun", 1, 0},
      {"zum/prep Bahnhof/noun", 1, 94},
      {"zur/prep Unzeit/noun", 1, 0},
      {"im/prep Allgemeinen/noun", 1, 0},
      {"in/prep Zukunft/noun", 1, 0},
      {"dieses/det Mal/noun", 1, 0},
      {"in/prep der/det Tat/noun", 2, 0},
      {"in/prep n\xc3\xa4" "chster/adj Zeit/noun", 2, 0},
      {"in/prep der/det Stadt/noun", 2, 94},
      {"zum/prep ersten/adj Mal/noun", 2, 0},
      {"unter/prep keinen/det Umst\xc3\xa4nden/noun", 2, 0},
      {"auf/prep jeden/det Fall/noun", 2, 0},
      {"vor/prep langer/adj Zeit/noun", 2, 0},
      {"im/prep Laufe/noun der/det Jahre/noun", 3, 0},
      // "zeit" after two words is decided by its own step before the
      // three-word expressions are asked.
      {"im/prep Laufe/noun der/det Zeit/noun", 3, 94},
      {"im/prep Gro\xc3\x9f" "en/noun und/conj Ganzen/noun", 3, 0},
      {"Zeit/noun", 0, 94},
  };
  for (const Answer& c : cases) {
    lay(c.phrase);
    EXPECT_EQ(run_quietly("is_excluded_noun_construct", ptr_cell(0, left(c.word))), c.answer) << c.phrase;
  }
  lay("Zeit/noun");
  EXPECT_EQ(run_quietly("is_excluded_noun_construct", ptr_cell(0, 0)), 94) << "an unset noun";
}

// What stands before the preposition of a phrase-final pronoun: a
// copula, a light verb, an unstressed adjective or one of two fixed ones.
TEST_F(Nucleus, AStrandedPrepositionsPhraseIsJudgedByTheWordBeforeIt) {
  const Answer cases[] = {
      {"ich/pro bin/aux/be f\xc3\xbcr/prep ihn/pro", 1, 0},
      {"was/pro2 mit/prep ihm/pro", 0, 0},
      {"er/pro macht/verb f\xc3\xbcr/prep sie/pro", 1, 0},
      {"er/pro liest/verb f\xc3\xbcr/prep sie/pro", 1, 94},
      {"er/pro kam/verb mit/prep ihr/pro", 1, 94},
      {"er/pro ist/aux froh/adj//1 \xc3\xbc" "ber/prep ihn/pro", 2, 0},
      {"er/pro ist/aux stolz/adj//1 auf/prep ihn/pro", 2, 94},
      {"er/pro ist/aux stolz/adj//0 auf/prep ihn/pro", 2, 0},
      // The preposition opens its phrase: the word before it is the last
      // of the phrase before.
      {"er/pro ist/aux/be | auf/prep ihn/pro", 1, 0},
  };
  for (const Answer& c : cases) {
    lay(c.phrase);
    const int prep = c.word + 1;
    EXPECT_EQ(run_quietly("handle_final_prep_phr", ptr_cell(0, left(prep + 1)), ptr_cell(1, left(prep)),
                          ptr_cell(2, right(prep)), ptr_cell(3, left(c.word)), ptr_cell(4, right(c.word))),
              c.answer)
        << c.phrase;
  }
}

struct Stem {
  const char* verb;
  const char* stem;
};

// The stem end before a verb's inflectional ending, tried in its order.
TEST_F(Nucleus, AVerbsStemEndsBeforeItsInflectionalEnding) {
  const Stem cases[] = {
      {"l\xc3\xa4sst", "l\xc3\xa4ss"}, {"passten", "pass"}, {"wandern", "wander"}, {"sammeln", "sammel"},
      {"macht", "mach"}, {"machtest", "mach"}, {"gelesen", "geles"}, {"machtet", "mach"},
      {"kam", "kam"}, {"te", "te"}, {"st", "st"}, {"sst", "ss"},
  };
  for (const Stem& c : cases) {
    lay(std::string(c.verb) + "/verb");
    const uint32_t end = right(0);
    EXPECT_EQ(run_quietly("find_verb_inflection", ptr_cell(0, end), ptr_cell(1, end)), 0) << c.verb;
    const std::string stem = dede61_test::windows_1252(c.stem);
    EXPECT_EQ(chars_before(1), static_cast<int>(stem.size())) << c.verb;
  }
}

// Compound verbs by their letters: the first test whose pattern matches
// answers, also when it says no.
TEST_F(Nucleus, ACompoundVerbIsToldByItsParts) {
  const Answer cases[] = {
      {"stehenbleib", 0, 0},  {"liegengeblieb", 0, 0}, {"abenbleib", 0, 94},  {"liegenlass", 0, 0},
      {"bekanntgegeb", 0, 0},   {"bekanntwerd", 0, 0},   {"bekanntsag", 0, 94}, {"kennenlern", 0, 0},
      {"gernlern", 0, 94},    {"stillhalt", 0, 0},     {"weglauf", 0, 0},     {"auffall", 0, 0},
      {"festhalt", 0, 0},     {"achtgeb", 0, 0},       {"spazierengeh", 0, 0}, {"teilnehm", 0, 0},
      {"lern", 0, 94},        {"schreib", 0, 94},
  };
  for (const Answer& c : cases) {
    lay(std::string(c.phrase) + "/verb");
    EXPECT_EQ(run_quietly("is_compound_verb", ptr_cell(0, left(0)), ptr_cell(1, right(0))), c.answer) << c.phrase;
  }
}

// The verb before a form of sein or werden, and the intransitive verb
// after its subject.
TEST_F(Nucleus, AVerbBeforeSeinAndAnIntransitiveVerbKeepTheAccent) {
  const Answer be_aux[] = {
      {"weil/conj/subord es/pro gekocht/verb ist/aux/be", 2, 0},
      {"weil/conj/subord es/pro gebaut/verb worden/aux/be", 2, 0},
      {"weil/conj/subord es/pro gebaut/verb wurde/aux/be", 2, 0},
      {"weil/conj/subord es/pro geschrieben/verb wurde/aux/be", 2, 0},
      {"weil/conj/subord es/pro gegessen/verb wurde/aux/be", 2, 94},
      {"weil/conj/subord es/pro gekocht/verb hat/aux/hav", 2, 94},
      {"weil/conj/subord es/pro gekocht/verb", 2, 94},
  };
  for (const Answer& c : be_aux) {
    lay(c.phrase);
    const uint32_t end = right(c.word);
    ASSERT_EQ(run_quietly("find_verb_inflection", ptr_cell(0, end), ptr_cell(1, end)), 0);
    EXPECT_EQ(run_quietly("handle_final_be_aux", ptr_cell(0, left(c.word)), ptr_cell(2, end), ptr_cell(3, cell(1))),
              c.answer)
        << c.phrase;
  }
  const Answer intransitive[] = {
      {"der/det Hund/noun bellt/verb", 2, 0},
      {"weil/conj/subord der/det alte/adj Hund/noun bellt/verb", 4, 0},
      {"welcher/wh/welch Hund/noun bellt/verb", 2, 94},
      {"weil/conj/subord ihn/pro/obj die/det Nachbarn/noun kennen/verb", 4, 0},
      {"er/pro sah/verb den/det Hund/noun bellen/verb", 4, 94},
      {"der/det Hund/noun macht/verb", 2, 94},
  };
  for (const Answer& c : intransitive) {
    lay(c.phrase);
    const uint32_t end = right(c.word);
    ASSERT_EQ(run_quietly("find_verb_inflection", ptr_cell(0, end), ptr_cell(1, end)), 0);
    EXPECT_EQ(run_quietly("handle_intransitives", ptr_cell(0, left(c.word)), ptr_cell(2, cell(1)),
                          ptr_cell(3, left(c.word - 1))),
              c.answer)
        << c.phrase;
  }
}

}  // namespace
}  // namespace nucleus_test
