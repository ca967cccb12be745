// The deciders of ambiguous German categories on small charts: the words
// of a sentence with the categories the tagging would have laid, their
// intonation phrases, and the category a dispatcher's decider settles for
// one word; and the question tests on the same charts.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace {

class Deciders : public dede61_test::GermanChart {
 protected:
  // Lays the sentence (GermanChart::lay_words), the words' stress levels
  // left as the tokens have them.
  void lay(const std::string& text) { lay_words(text); }
  int16_t stress(int k) const {
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    return pvv::load<int16_t>(rvm::tok_data(chart_tokens("word")[k]) + streams()[stream("word")].field_offsets[f]);
  }
  std::string name_of(int k, const char* field) const {
    const int f = rvm::field_number(manifest(), "word", field);
    const rvm_stream_decl& d = streams()[stream("word")];
    return d.fields[f].value_names[rvm::tok_data(chart_tokens("word")[k])[d.field_offsets[f]]];
  }
  // "category" of word k, "category/subcat" when the subcat is set.
  std::string reading(int k) const {
    const std::string sub = name_of(k, "subcat");
    return name_of(k, "category") + (sub == "non" ? "" : "/" + sub);
  }
  // Runs a rule on word k's edges.
  int32_t on_word(const char* rule, int k) { return run_quietly(rule, ptr_cell(0, left(k)), ptr_cell(1, right(k))); }
};

struct Case {
  const char* sentence;
  int word;
  const char* reading;
};

// Each word through the dispatcher the word-category pass would call for
// it (by its stress level: the function words' dispatcher for the
// dictionary's unstressed words, the content words' for the rest); the
// category the decider of its spelling or of its pair leaves.
TEST_F(Deciders, TheDispatchedWordTakesTheCategoryItsNeighboursGiveIt) {
  const Case function_words[] = {
      // da: a subordinator before a pronoun or opening its phrase, else
      // an adverb; a coordinator after a verb sends it to the clause too.
      {"da/undef er/pro/subj krank/adj war/aux", 0, "conj/subord"},
      {"er/pro ist/aux | da/undef", 2, "conj/subord"},
      {"er/pro ist/aux da/undef", 2, "adv"},
      {"er/pro kam/verb und/conj/coord da/undef sie/pro", 3, "conj/subord"},
      {"er/pro kam/verb und/conj/coord da/undef der/det mann/noun", 3, "conj/subord"},
      {"er/pro ist/aux und/conj/coord da/undef", 3, "conj/subord"},
      {"er/pro und/conj/coord da/undef", 2, "adv"},
      // sein: the infinitive at the phrase's end, after zu, before an
      // auxiliary or a closing verb; before a noun the possessive.
      {"er/pro wird/aux es/pro sein/undef", 3, "aux/be"},
      {"sein/undef Haus/noun ist/aux gross/adj", 0, "det/pos"},
      {"um/prep zu/prep/zu sein/undef ,/undef", 2, "aux/be"},
      {"sein/undef gewesen/verb ist/aux", 0, "aux/be"},
      {"sein/undef gewesen/verb gross/adj", 0, "det/pos"},
      // was: the question word opening its phrase, after a preposition
      // that does, or after "oder" behind a question word; else a pronoun.
      {"was/undef machst/verb du/pro", 0, "wh"},
      {"mit/prep was/undef", 1, "wh"},
      {"er/pro spielt/verb mit/prep was/undef", 3, "pro2"},
      {"wer/wh oder/conj/coord was/undef", 2, "wh"},
      // meinen: patterns 1 (phrase start before a noun), 2 (before a modal
      // that ends the phrase), 8 (before a pronoun), 9 (after a subject
      // opening the sentence).
      {"meinen/undef Hund/noun", 0, "det/pos"},
      {"sie/pro werden/aux/modal es/pro meinen/undef wollen/verb/modal", 3, "verb"},
      {"sie/pro sagen/verb ,/undef sie/pro meinen/undef das/dem", 4, "verb"},
      {"sie/pro meinen/undef ja/adv", 1, "verb"},
      {"ich/pro meine/undef das/dem", 1, "verb"},
      // 4 (coordinated possessives), 5 ("zu" right before, inside the
      // phrase), 6 (after haben), 7 ("von den meinen"), 10 ("meine"
      // after a verb over adverbs), 11 ("die meinen" closing the
      // sentence, "einer der meinen").
      {"Hund/noun meinen/undef und/conj/coord deinen/det/pos", 1, "det/pos"},
      {"er/pro geht/verb zu/prep/zu meinen/undef und/conj/coord dann/adv heim/adv", 3, "det/pos"},
      {"er/pro hat/aux/hav meinen/undef", 2, "det/pos"},
      {"er/pro sprach/verb von/prep den/det/def meinen/undef gestern/adv", 4, "det/pos"},
      {"ich/pro sah/verb gestern/adv nur/adv meine/undef", 4, "det/pos"},
      {"das/dem ist/aux meine/undef", 2, "det/pos"},
      {"das/dem sind/aux die/det/def meinen/undef", 3, "det/pos"},
      {"er/pro ist/aux einer/pro/indef der/det/def meinen/undef", 4, "det/pos"},
      // bis: a subordinator before its clause's subject, a preposition
      // otherwise, also when the subject opens the next phrase.
      {"warte/verb bis/undef er/pro kommt/verb", 1, "conj/subord"},
      {"bis/undef morgen/adv", 0, "prep"},
      {"warte/verb bis/undef | er/pro kommt/verb", 1, "prep"},
      // halt: a noun opening the major phrase before its verb, stressed.
      {"halt/undef ist/aux geboten/verb", 0, "noun"},
      {"das/dem ist/aux halt/undef so/adv", 2, "adv"},
      // ihr: the pronoun before a verb or after a preposition that ends
      // the phrase, else still the pair.
      {"ihr/undef seid/aux da/adv", 0, "pro"},
      {"mit/prep ihr/undef", 1, "pro"},
      {"er/pro kam/verb mit/prep ihr/undef gern/adv", 3, "pro"},  // the phrase ends after one adverb
      {"er/pro kam/verb mit/prep ihr/undef gern/adv heim/adv", 3, "det_pro"},
      {"ihr/undef Haus/noun", 0, "det_pro"},
      // wart: the imperative alone in its phrase or with its particle;
      // elsewhere the past of "sein".
      {"wart/undef", 0, "verb"},
      {"wart/undef mal/adv", 0, "verb"},
      {"ihr/pro wart/undef da/adv", 1, "aux/be"},
      // aber: a conjunction opening its phrase, else a particle.
      {"aber/undef er/pro kam/verb", 0, "conj/coord"},
      {"das/dem ist/aux aber/undef gut/adj", 2, "adv"},
  };
  for (const Case& c : function_words) {
    lay(c.sentence);
    EXPECT_EQ(on_word("disambiguate_functword", c.word), 0) << c.sentence;
    EXPECT_EQ(reading(c.word), c.reading) << c.sentence;
  }
  const Case content_words[] = {
      // adjective or verb: closing the major phrase, or its intonation
      // phrase after an auxiliary, a verb; between a determiner and its
      // noun an adjective, but with a comma after it a verb; in a series
      // before another adjective an adjective; after "am" a superlative's adverb.
      {"sie/pro haben/aux gefangen/adj_verb", 2, "verb"},
      {"sie/pro haben/aux gefangen/adj_verb | ,und/conj/coord gehen/verb", 2, "verb"},
      {"die/det gefangenen/adj_verb Tiere/noun schlafen/verb", 1, "adj"},
      {"die/det Kinder/noun spielen/adj_verb ,Eltern/noun schauen/verb", 2, "verb"},
      {"ein/det langer/adj_verb ,kalter/adj Winter/noun kam/verb", 1, "adj"},
      {"er/pro lief/verb am/prep schnellsten/adj_verb ./undef", 3, "adjadv"},
      // After a subordinator and a short word, before a noun, the
      // inflected form is an adjective.
      {"weil/conj/subord es/pro gefangene/adj_verb Tiere/noun gibt/verb", 2, "adj"},
      {"weil/conj/subord s/pro gefangenen/adj_verb Tieren/noun hilft/verb", 2, "adj"},
      // preposition or postposition: entlang.
      {"den/det Fluss/noun entlang/pre_post", 2, "postpos"},
      {"entlang/pre_post dem/det Fluss/noun", 0, "prep"},
      {"er/pro ging/verb ihn/pro/obj entlang/pre_post", 3, "postpos"},
      {"ihn/pro/obj entlang/pre_post fuhr/verb", 1, "postpos"},
      // subordinator or preposition: während.
      {"w\xe4hrend/subord_prep er/pro schl\xe4" "ft/verb", 0, "conj/subord"},
      {"w\xe4hrend/subord_prep dem/det Essen/noun", 0, "prep"},
      {"w\xe4hrend/subord_prep der/det Mann/noun schlief/verb", 0, "conj/subord"},
      {"w\xe4hrend/subord_prep des/det Spiels/noun", 0, "prep"},
      {"w\xe4hrend/subord_prep die/det Kinder/noun spielen/verb", 0, "conj/subord"},
      {"w\xe4hrend/subord_prep", 0, "prep"},
      // noun or adverb: a noun after a preposition only.
      {"nach/prep Hause/noun_adv", 1, "noun"},
      {"er/pro ist/aux Hause/noun_adv", 2, "adv"},
      // noun or preposition: a noun only at the major phrase's start
      // before its verb.
      {"Dank/noun_prep gebührt/verb ihm/pro", 0, "noun"},
      {"Dank/noun_prep seiner/det Hilfe/noun", 0, "prep"},
      {"er/pro kam/verb dank/noun_prep Hilfe/noun", 2, "prep"},
      // conjunction or verb: before a preposition in the phrase a
      // conjunction, after a phrase-opening pronoun a verb.
      {"nicht/adv rot/adj sondern/coord_verb in/prep blau/adj", 2, "conj/coord"},
      {"rot/adj sondern/coord_verb | in/prep blau/adj", 1, "coord_verb"},
      {"sie/pro sondern/coord_verb es/pro aus/adv", 1, "verb"},
      // noun, adjective or adverb: a noun after an indefinite before a
      // verb or at the phrase end.
      {"etwas/pro/indef Gutes/noun_adj_adv ist/aux geschehen/verb", 1, "noun"},
      {"etwas/pro/indef Gutes/noun_adj_adv Wetter/noun", 1, "adjadv"},
      // adjective or preposition: nahe and halber.
      {"sie/pro kam/verb nahe/adj_prep", 2, "adj_prep"},
      {"es/pro liegt/verb nahe/adj_prep dem/det Fluss/noun", 2, "prep"},
      {"nahe/adj_prep kommen/verb", 0, "adjadv"},
      {"der/det Ordnung/noun halber/adj_prep", 2, "postpos"},
      {"halber/adj_prep", 0, "adj"},
      // verb, adjective or adverb.
      {"sie/pro laut/verb_adj_adv das/det Lied/noun", 1, "verb"},
      {"sie/pro laut/verb_adj_adv", 1, "verb"},
      {"er/pro sang/verb sie/pro laut/verb_adj_adv", 3, "adjadv"},
      // A word with one category passes through.
      {"der/det Hund/noun", 1, "noun"},
      // The last part of a split compound after a noun and a coordinator.
      {"Ein/noun und/conj/coord -Ausgang/adj_verb", 2, "noun"},
  };
  for (const Case& c : content_words) {
    lay(c.sentence);
    EXPECT_EQ(run_quietly("disambiguate_content_word", ptr_cell(0, left(c.word)), ptr_cell(2, 0),
                          ptr_cell(1, right(c.word))),
              0)
        << c.sentence;
    EXPECT_EQ(reading(c.word), c.reading) << c.sentence;
  }
}

// The dispatchers answer failure whatever their deciders did; a word of
// another spelling, or longer than one, reaches no decider.
TEST_F(Deciders, TheDispatchersAnswerFailureAndPassOtherWordsBy) {
  lay("dabei/undef sind/aux wir/pro");
  EXPECT_EQ(on_word("disambig_ger_functword", 0), pvv::kRuleFailed);
  EXPECT_EQ(reading(0), "undef");
  lay("da/undef er/pro kam/verb");
  EXPECT_EQ(on_word("disambig_ger_functword", 0), pvv::kRuleFailed);
  EXPECT_EQ(reading(0), "conj/subord");
  lay("meinem/undef Hund/noun");
  on_word("disambig_ger_functword", 0);
  EXPECT_EQ(reading(0), "undef");
  // meinen after a conjunction, with nothing after it: no pattern holds.
  lay("das/dem und/conj meinen/undef");
  EXPECT_EQ(on_word("disambig_meinen", 2), pvv::kRuleFailed);
  EXPECT_EQ(reading(2), "undef");
  lay("das/dem und/conj/coord meine/undef");
  EXPECT_EQ(on_word("disambig_meinen", 2), pvv::kRuleFailed);
  EXPECT_EQ(reading(2), "undef");
  lay("nach/prep Hause/noun_adv");
  EXPECT_EQ(on_word("disambig_ger_content_word", 1), pvv::kRuleFailed);
  EXPECT_EQ(reading(1), "noun");
}

// The noun readings of noun_prep and halt are stressed, unless the user
// stressed the word.
TEST_F(Deciders, TheNounReadingsAreStressed) {
  lay("Dank/noun_prep gebührt/verb ihm/pro");
  const int16_t before = stress(0);
  on_word("disambig_ger_content_word", 0);
  EXPECT_EQ(stress(0), 1) << before;
  lay("halt/undef ist/aux geboten/verb");
  on_word("disambig_ger_functword", 0);
  EXPECT_EQ(stress(0), 1);
  // A user's stress annotation keeps the level the word had.
  lay("halt/undef ist/aux geboten/verb");
  set_word(0, "annot", "str");
  const int16_t annotated = stress(0);
  on_word("disambig_ger_functword", 0);
  EXPECT_EQ(reading(0), "noun");
  EXPECT_EQ(stress(0), annotated);
}

// The conjoined compound needs two words before it.
TEST_F(Deciders, TheConjoinedCompoundNeedsANounAndACoordinatorBeforeIt) {
  lay("und/conj/coord Ausgang/adj_verb");
  EXPECT_EQ(run_quietly("mark_conjoined_compound", ptr_cell(0, left(1)), ptr_cell(1, right(1)), ptr_cell(2, left(0)),
                        ptr_cell(3, 0)),
            pvv::kRuleFailed);
  EXPECT_EQ(reading(1), "adj_verb");
}

// The question tests: a wh-question opens with its question word (after a
// preposition or a conjunction at most) before a verb that more words
// follow, or asks with "wessen" or a form of "wieviel" at the sentence's
// start; an alternative question holds "oder" among more words than one.
TEST_F(Deciders, QuestionsAreTestedForTheirQuestionWordAndForOder) {
  const struct {
    const char* sentence;
    bool wh, alt;
  } cases[] = {
      {"wann/wh kommst/verb du/pro", true, false},
      {"kommst/verb du/pro oder/conj bleibst/verb du/pro", false, true},
      {"und/conj wann/wh kommst/verb du/pro", true, false},
      {"mit/prep wem/wh sprichst/verb du/pro", true, false},
      {"mit/prep ihm/pro sprichst/verb du/pro", false, false},
      {"wann/wh kommst/verb", false, false},
      {"wieviele/wh", true, false},
      {"wessen/wh", true, false},
      {"du/pro kommst/verb wann/wh", false, false},
      {"du/pro kommst/verb wann/wh zum/prep teufel/noun", false, false},
      {"oder/conj", false, false},
      {"oder/conj was/pro2", false, true},
  };
  for (const auto& c : cases) {
    lay(c.sentence);
    const int last = static_cast<int>(chart_tokens("word").size()) - 1;
    EXPECT_EQ(run_quietly("isitWH", ptr_cell(0, left(0)), ptr_cell(1, right(last))) == 0, c.wh) << c.sentence;
    EXPECT_EQ(run_quietly("isitAlt", ptr_cell(0, left(0)), ptr_cell(1, right(last))) == 0, c.alt) << c.sentence;
  }
  // The fixed phrase makes a question word in mid sentence ask.
  lay("du/pro kommst/verb wann/wh zum/prep teufel/noun");
  EXPECT_EQ(run_quietly("isit_ger_WH", ptr_cell(0, right(1))), 0);
}

}  // namespace
