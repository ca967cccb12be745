// The Italian content words on prepared word charts: the first category
// the word tests give a word from its letters, the verb tests, and the
// deciders that settle an ambiguous reading by the words around it.
#include <gtest/gtest.h>

#include "tests/Engine/Languages/itit61/category_chart.h"

namespace content_words_test {
namespace {

struct Case {
  const char* rule;
  const char* phrase;  // the word asked about is the last
  const char* expected;
};

class ContentWords : public itit61_test::CategoryChart {
 protected:
  // The rule on word k's marks (the last word when k is -1): the reading
  // it left, after "fails " when it failed. The rules that take the
  // root's marks too are handed the whole word as its root.
  std::string ask(const char* rule, int k = -1) {
    if (k < 0) k = words() - 1;
    const std::string name = rule;
    const uint32_t a = ptr_cell(0, left(k)), b = ptr_cell(1, right(k));
    int32_t rc;
    if (name == "mark_ital_content_word" || name == "mark_content_word")
      rc = run_quietly(rule, a, ptr_cell(2, left(k)), ptr_cell(3, right(k)), b);
    else if (name == "is_unambig_nounadj")
      rc = run_quietly(rule, a, ptr_cell(2, left(k)), b);
    else
      rc = run_quietly(rule, a, b);
    return (rc == pvv::kRuleSucceeded ? "" : "fails ") + reading(k);
  }
  // A one-word phrase's last letters an enclitic morph, the rest its
  // root.
  void enclitic(int letters) {
    const int n = static_cast<int>(tokens_over(word(0), "inp").size());
    const auto root = static_cast<uint8_t>(value("morph", "name", "root"));
    const auto clit = static_cast<uint8_t>(value("morph", "name", "clit"));
    insert("morph", mark_after("inp", 0), mark_after("inp", n - letters), {root});
    insert("morph", mark_after("inp", n - letters), mark_after("inp", n), {clit});
  }
  void expect_all(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      lay(c.phrase);
      EXPECT_EQ(ask(c.rule), c.expected) << c.rule << ": " << c.phrase;
    }
  }
};

// Each word test in its order, by the words it knows; a mark made before
// the tests (the elided clitic, the elided article) stays when none
// knows the word.
TEST_F(ContentWords, TheWordTestsGiveTheFirstCategory) {
  expect_all({
      {"mark_ital_content_word", "c'è", "fails verb"},
      {"mark_ital_content_word", "un'amica", "fails nounadj"},
      {"mark_ital_content_word", "perché", "noun_subord"},
      {"mark_ital_content_word", "nonché", "conj/subord"},
      {"mark_ital_content_word", "affinché", "conj/subord"},
      {"mark_ital_content_word", "tali", "nounadj"},
      {"mark_ital_content_word", "devo", "aux/modal"},
      {"mark_ital_content_word", "abbiamo", "aux/hav"},
      {"mark_ital_content_word", "stavano", "aux/fras"},
      {"mark_ital_content_word", "sotto", "adv_noun_prep"},
      {"mark_ital_content_word", "centesimi", "nounadj/num"},
      {"mark_ital_content_word", "terzi", "nounadj/num"},
      {"mark_ital_content_word", "rapidamente", "adv"},
      {"mark_ital_content_word", "eccolo", "adv"},
      {"mark_ital_content_word", "bene", "adv_nounadj"},
      {"mark_ital_content_word", "subito", "adv_verb"},
      {"mark_ital_content_word", "nazionale", "nounadj"},
      {"mark_ital_content_word", "città", "nounadj"},
      {"mark_ital_content_word", "ventesimo", "nounadj/num"},
      {"is_unambig_nounadj", "ventesima", "nounadj"},
      {"mark_ital_content_word", "amabili", "nounadj"},
      {"mark_ital_content_word", "parlavano", "verb"},
      {"mark_ital_content_word", "speranze", "nounadj"},
      // The exceptions of the tests.
      {"is_ital_fraction", "battesimi", "fails undef"},
      {"is_ital_adverb", "demente", "fails undef"},
      {"is_ital_nounadj", "accarezza", "fails undef"},
      {"is_ital_nounadj", "cambiamento", "nounadj"},
      {"is_unambig_nounadj", "tu", "fails undef"},
      // The stem tests read from the word's first letter, so an elided
      // article or di stays in front of the stem: l'ombrello, d'acqua (a
      // noun's stem), l'ultimo (an adjective's); l'ho is none of them.
      {"mark_ital_content_word", "l'ombrello", "nounadj"},
      {"mark_ital_content_word", "d'acqua", "nounadj"},
      {"mark_ital_content_word", "l'ultimo", "nounadj"},
      {"is_unambig_nounadj", "l'ho", "fails undef"},
      // The auxiliaries' forms after an elided clitic the dictionary of
      // function words does not hold: l'hanno, c'erano.
      {"mark_ital_content_word", "l'hanno", "aux/hav"},
      {"mark_ital_content_word", "c'erano", "aux/be"},
  });
}

// Non loses its stress (a function word's level 0); mai keeps it.
TEST_F(ContentWords, OnlyTheUnstressedNegationLosesItsStress) {
  lay("non/-/-/1");
  EXPECT_EQ(ask("is_ital_clsd_class"), "adv/neg");
  EXPECT_EQ(stress(0), 0);
  lay("mai/-/-/1");
  EXPECT_EQ(ask("is_ital_clsd_class"), "adv/neg");
  EXPECT_EQ(stress(0), 1);
}

// The verb tests: an ending alone is no verb, an enclitic morph makes
// one, a cut-off form needs a verb's stem (an ambiguous one will do), a
// gerund before an enclitic is a gerund, and a noun that ends like a verb
// is none.
TEST_F(ContentWords, TheVerbTestsKnowFormsStemsAndEnclitics) {
  expect_all({
      {"is_ital_verb", "avano", "fails undef"},
      {"is_ital_verb", "cantavan", "verb"},
      {"is_ital_verb", "parlandogli", "verb/gerund"},
      {"is_ital_verb", "parlerebbero", "verb"},
      {"is_ital_verb", "credessero", "verb"},
      {"is_ital_verb", "classe", "fails undef"},
      {"is_ital_verb", "fanno", "verb"},
  });
}

// A word no other verb test takes is a verb by its last morph alone.
TEST_F(ContentWords, AnEncliticMorphMakesAVerb) {
  lay("zzzlo");
  EXPECT_EQ(ask("is_ital_verb"), "fails undef");
  lay("zzzlo");
  enclitic(2);
  EXPECT_EQ(ask("is_ital_verb"), "verb");
}

TEST_F(ContentWords, TheVerbSetsAnswerForAStemOfTheirKind) {
  // parl- is a verb's only; pesc- a noun's too (pesce, pesci), which the
  // stem-and-ending test would read as verbs; cant- shares only forms that
  // are verbs as well (canto, canta) and is common.
  for (const auto& [word, common, ambiguous] : {std::tuple{"parl", 0, 94}, std::tuple{"pesc", 94, 0},
                                                std::tuple{"cant", 0, 94}, std::tuple{"tavol", 94, 94}}) {
    lay(word);
    EXPECT_EQ(run("is_verb_in_common_set", ptr_cell(0, left(0)), ptr_cell(1, right(0))), common) << word;
    EXPECT_EQ(run("is_verb_in_ambiguous_set", ptr_cell(0, left(0)), ptr_cell(1, right(0))), ambiguous) << word;
  }
  // An unbound range is no stem.
  lay("parl");
  EXPECT_EQ(run("is_verb_in_common_set", ptr_cell(0, 0), ptr_cell(1, right(0))), 94);
}

// The hook runs the Italian rule only while Italian is in force, and the
// pass goes on whatever it answers.
TEST_F(ContentWords, TheHooksRunOnlyInItalian) {
  lay("parlavano");
  EXPECT_EQ(ask("mark_content_word"), "verb");
  lay("c'è");
  EXPECT_EQ(ask("mark_content_word"), "verb");
  lay("parlavano");
  set_global("current_language", 3);
  EXPECT_EQ(ask("mark_content_word"), "undef");
  lay("bene/adv_nounadj");
  set_global("current_language", 3);
  EXPECT_EQ(run_quietly("disambiguate_content_word", ptr_cell(0, left(0)), ptr_cell(1, right(0)),
                        ptr_cell(2, right(0))),
            0);
  EXPECT_EQ(reading(0), "adv_nounadj");
}

// Each decider by the words around; a phrase's first word has no
// previous word, and a word the dispatcher has no decider for fails.
TEST_F(ContentWords, TheDecidersSettleTheAmbiguousWords) {
  const char* d = "disambig_ital_content_word";
  expect_all({
      {d, "bene/adv_nounadj", "adv"},
      {d, "il/det bene/adv_nounadj", "nounadj"},
      {d, "perché/noun_subord", "conj/subord"},
      {d, "il perché/noun_subord", "nounadj"},
      {d, "dice perché/noun_subord", "conj/subord"},
      {d, "presto/adv_verb", "adv"},
      // The infinitive: kept at the phrase's start, a noun after a
      // determiner, a verb after di and after a modal.
      {d, "parlare/nounadj/inf", "nounadj/inf"},
      {d, "il/det parlare/nounadj/inf", "nounadj/inf"},
      {d, "di parlare/undef/inf", "verb/inf"},
      {d, "voglio/aux/modal parlare/undef/inf", "verb/inf"},
      // The participle: after an auxiliary, or an adverb after one; not
      // after two adverbs.
      {d, "ho/aux già/adv detto/-/pastpart", "verb/pastpart"},
      {d, "ho/aux mai/adv più/adv detto/-/pastpart", "undef/pastpart"},
      {d, "il/det detto/-/pastpart", "nounadj/pastpart"},
      // The word no test knew.
      {d, "il/det tizio", "nounadj"},
      {d, "lo/pro fece", "verb"},
      {d, "casa/nounadj", "fails nounadj"},
  });
  // An unknown word after a determiner-pronoun and before a verb is a
  // noun, the verb last or not; not when a participle follows the verb.
  lay("gli/pro presto/adv_verb un/det");
  EXPECT_EQ(ask(d, 1), "verb");
  lay("questi/det_pro tizi parlano/verb");
  EXPECT_EQ(ask(d, 1), "nounadj");
  lay("questi/det_pro tizi hanno/aux visto/-/pastpart");
  EXPECT_EQ(ask(d, 1), "undef");
}

TEST_F(ContentWords, AdverbNounOrPrepositionByItsNeighbours) {
  const char* d = "disambig_ital_content_word";
  const std::pair<const char*, int> words[] = {
      {"sopra/adv_noun_prep al tavolo", 0}, {"via/adv_noun_prep la/det giacca", 0},
      {"vai via/adv_noun_prep", 1},          {"in su/adv_noun_prep", 1},
      {"e su/adv_noun_prep mari", 1},         {"il/det sotto/adv_noun_prep è/aux", 1},
  };
  const char* expected[] = {"prep", "prep", "adv", "prep", "adv_noun_prep", "nounadj"};
  for (std::size_t i = 0; i < std::size(words); ++i) {
    lay(words[i].first);
    EXPECT_EQ(ask(d, words[i].second), expected[i]) << words[i].first;
  }
}

// Dentro is a word of three readings, not a function word: the passes
// hand it to its decider, which makes it the preposition before an
// article and a noun, the adverb at the phrase's end, both stressed.
TEST_F(ContentWords, DentroIsDecidedByItsNeighbours) {
  lay("le chiavi dentro il cassetto");
  run_quietly("mark_word_categories");
  EXPECT_EQ(reading(2), "prep");
  EXPECT_EQ(stress(2), 0);
  lay("vieni dentro");
  run_quietly("mark_word_categories");
  EXPECT_EQ(reading(1), "adv");
  EXPECT_EQ(stress(1), 0);
}

// The adjective-or-infinitive test marks nothing and reports 0 without a
// word before, 2 after a participle or a verb, 3 after a determiner
// before an unknown word or after a noun.
TEST_F(ContentWords, TheAdjectiveOrInfinitiveTestReportsItsReading) {
  const std::pair<const char*, int> cases[] = {
      {"essere", 0},
      {"voluto/-/pastpart essere", 2},
      {"deve/verb essere", 2},
      {"il/det essere niente", 3},
      {"uomo/noun essere", 3},
      {"e essere", 0},
  };
  for (const auto& [phrase, result] : cases) {
    lay(phrase);
    set_global("word_test_result", 9);
    const int k = std::string(phrase).rfind("il/", 0) == 0 ? 1 : words() - 1;
    const std::string before = reading(k);
    EXPECT_EQ(run("test_adj_vs_inf", ptr_cell(0, left(k)), ptr_cell(1, right(k))), 0) << phrase;
    EXPECT_EQ(global("word_test_result"), result) << phrase;
    EXPECT_EQ(reading(k), before) << phrase;
  }
}

}  // namespace
}  // namespace content_words_test
