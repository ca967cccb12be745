// The Italian content words on prepared word charts: the first category
// the word tests give a word from its letters, the verb tests, and the
// deciders that settle an ambiguous reading by the words around it.
#include <gtest/gtest.h>

#include "tests/Engine/Languages/itit61/word_chart.h"

namespace content_words_test {
namespace {

struct Case {
  const char* rule;
  const char* phrase;  // the word asked about is the last
  const char* expected;
};

class ContentWords : public itit61_words::WordChart {
 protected:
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
      {"mark_ital_content_word", "c'è", "fails verb non"},
      {"mark_ital_content_word", "un'amica", "fails nounadj non"},
      {"mark_ital_content_word", "perché", "noun_subord non"},
      {"mark_ital_content_word", "nonché", "conj subord"},
      {"mark_ital_content_word", "affinché", "conj subord"},
      {"mark_ital_content_word", "tali", "nounadj non"},
      {"mark_ital_content_word", "devo", "aux modal"},
      {"mark_ital_content_word", "abbiamo", "aux hav"},
      {"mark_ital_content_word", "stavano", "aux fras"},
      {"mark_ital_content_word", "sotto", "adv_noun_prep non"},
      {"mark_ital_content_word", "centesimi", "nounadj num"},
      {"mark_ital_content_word", "terzi", "nounadj num"},
      {"mark_ital_content_word", "rapidamente", "adv non"},
      {"mark_ital_content_word", "eccolo", "adv non"},
      {"mark_ital_content_word", "bene", "adv_nounadj non"},
      {"mark_ital_content_word", "subito", "adv_verb non"},
      {"mark_ital_content_word", "nazionale", "nounadj non"},
      {"mark_ital_content_word", "città", "nounadj non"},
      {"mark_ital_content_word", "ventesimo", "nounadj num"},
      {"is_unambig_nounadj", "ventesima", "nounadj non"},
      {"mark_ital_content_word", "amabili", "nounadj non"},
      {"mark_ital_content_word", "parlavano", "verb non"},
      {"mark_ital_content_word", "speranze", "nounadj non"},
      // The exceptions of the tests.
      {"is_ital_fraction", "battesimi", "fails undef non"},
      {"is_ital_adverb", "demente", "fails undef non"},
      {"is_ital_nounadj", "accarezza", "fails undef non"},
      {"is_ital_nounadj", "cambiamento", "nounadj non"},
      {"is_unambig_nounadj", "tu", "fails undef non"},
  });
}

// Non loses its stress (a function word's level 0); mai keeps it.
TEST_F(ContentWords, OnlyTheUnstressedNegationLosesItsStress) {
  lay("non{stress=1}");
  EXPECT_EQ(ask("is_ital_clsd_class"), "adv neg");
  EXPECT_EQ(stress(0), 0);
  lay("mai{stress=1}");
  EXPECT_EQ(ask("is_ital_clsd_class"), "adv neg");
  EXPECT_EQ(stress(0), 1);
}

// The verb tests: an ending alone is no verb, an enclitic morph makes
// one, a cut-off form needs a verb's stem (an ambiguous one will do), a
// gerund before an enclitic is a gerund, and a noun that ends like a verb
// is none.
TEST_F(ContentWords, TheVerbTestsKnowFormsStemsAndEnclitics) {
  expect_all({
      {"is_ital_verb", "avano", "fails undef non"},
      {"is_ital_verb", "dam|melo", "verb non"},
      {"is_ital_verb", "cantavan", "verb non"},
      {"is_ital_verb", "parlandogli", "verb gerund"},
      {"is_ital_verb", "parlerebbero", "verb non"},
      {"is_ital_verb", "credessero", "verb non"},
      {"is_ital_verb", "classe", "fails undef non"},
      {"is_ital_verb", "fanno", "verb non"},
  });
}

TEST_F(ContentWords, TheVerbSetsAnswerForAStemOfTheirKind) {
  // parl- is a verb's only; cant- a noun's too (canto, canta).
  for (const auto& [word, common, ambiguous] :
       {std::tuple{"parl", 0, 94}, std::tuple{"cant", 94, 0}, std::tuple{"tavol", 94, 94}}) {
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
  EXPECT_EQ(tag(), "verb non");
  lay("c'è");
  EXPECT_EQ(tag(), "verb non");
  lay("parlavano");
  set_global("current_language", 3);
  EXPECT_EQ(tag(), "undef non");
  lay("bene{category=adv_nounadj}");
  set_global("current_language", 3);
  EXPECT_EQ(run_quietly("disambiguate_content_word", ptr_cell(0, left(0)), ptr_cell(1, right(0)),
                        ptr_cell(2, right(0))),
            0);
  EXPECT_EQ(fields(0), "adv_nounadj non");
}

// Each decider by the words around; a phrase's first word has no
// previous word, and a word the dispatcher has no decider for fails.
TEST_F(ContentWords, TheDecidersSettleTheAmbiguousWords) {
  const char* d = "disambig_ital_content_word";
  expect_all({
      {d, "bene{category=adv_nounadj}", "adv non"},
      {d, "il{category=det} bene{category=adv_nounadj}", "nounadj non"},
      {d, "perché{category=noun_subord}", "conj subord"},
      {d, "il perché{category=noun_subord}", "nounadj non"},
      {d, "dice perché{category=noun_subord}", "conj subord"},
      {d, "presto{category=adv_verb}", "adv non"},
      // The infinitive: kept at the phrase's start, a noun after a
      // determiner, a verb after di and after a modal.
      {d, "parlare{category=nounadj,subcat=inf}", "nounadj inf"},
      {d, "il{category=det} parlare{category=nounadj,subcat=inf}", "nounadj inf"},
      {d, "di parlare{category=undef,subcat=inf}", "verb inf"},
      {d, "voglio{category=aux,subcat=modal} parlare{category=undef,subcat=inf}", "verb inf"},
      // The participle: after an auxiliary, or an adverb after one; not
      // after two adverbs.
      {d, "ho{category=aux} già{category=adv} detto{subcat=pastpart}", "verb pastpart"},
      {d, "ho{category=aux} mai{category=adv} più{category=adv} detto{subcat=pastpart}", "undef pastpart"},
      {d, "il{category=det} detto{subcat=pastpart}", "nounadj pastpart"},
      // The word no test knew.
      {d, "il{category=det} tizio", "nounadj non"},
      {d, "lo{category=pro} fece", "verb non"},
      {d, "casa{category=nounadj}", "fails nounadj non"},
  });
  // An unknown word after a determiner-pronoun and before a verb is a
  // noun, the verb last or not; not when a participle follows the verb.
  lay("gli{category=pro} presto{category=adv_verb} un{category=det}");
  EXPECT_EQ(ask(d, 1), "verb non");
  lay("questi{category=det_pro} tizi parlano{category=verb}");
  EXPECT_EQ(ask(d, 1), "nounadj non");
  lay("questi{category=det_pro} tizi hanno{category=aux} visto{subcat=pastpart}");
  EXPECT_EQ(ask(d, 1), "undef non");
}

TEST_F(ContentWords, AdverbNounOrPrepositionByItsNeighbours) {
  const char* d = "disambig_ital_content_word";
  const std::pair<const char*, int> words[] = {
      {"sopra{category=adv_noun_prep} al tavolo", 0}, {"via{category=adv_noun_prep} la{category=det} giacca", 0},
      {"vai via{category=adv_noun_prep}", 1},          {"in su{category=adv_noun_prep}", 1},
      {"e su{category=adv_noun_prep} mari", 1},         {"il{category=det} sotto{category=adv_noun_prep} è{category=aux}", 1},
  };
  const char* expected[] = {"prep non", "prep non", "adv non", "prep non", "adv_noun_prep non", "nounadj non"};
  for (std::size_t i = 0; i < std::size(words); ++i) {
    lay(words[i].first);
    EXPECT_EQ(ask(d, words[i].second), expected[i]) << words[i].first;
  }
}

// The adjective-or-infinitive test marks nothing and reports 0 without a
// word before, 2 after a participle or a verb, 3 after a determiner
// before an unknown word or after a noun.
TEST_F(ContentWords, TheAdjectiveOrInfinitiveTestReportsItsReading) {
  const std::pair<const char*, int> cases[] = {
      {"essere", 0},
      {"voluto{subcat=pastpart} essere", 2},
      {"deve{category=verb} essere", 2},
      {"il{category=det} essere niente", 3},
      {"uomo{category=noun} essere", 3},
      {"e essere", 0},
  };
  for (const auto& [phrase, result] : cases) {
    lay(phrase);
    set_global("word_test_result", 9);
    const int k = phrase[0] == 'i' ? 1 : count() - 1;
    const std::string before = fields(k);
    EXPECT_EQ(run("test_adj_vs_inf", ptr_cell(0, left(k)), ptr_cell(1, right(k))), 0) << phrase;
    EXPECT_EQ(global("word_test_result"), result) << phrase;
    EXPECT_EQ(fields(k), before) << phrase;
  }
}

}  // namespace
}  // namespace content_words_test
