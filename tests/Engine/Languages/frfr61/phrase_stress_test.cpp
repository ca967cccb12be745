// The French phrase-stress rules on prepared word charts: a phrase's
// words with their categories and stress levels as tagging leaves them,
// the phrase's tone and type, and each word's level read back after the
// rule. Destressing rules not built yet fail where the walk reaches them;
// the charts here are ones where none of them would claim the word.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace phrase_stress_test {
namespace {

class PhraseStress : public frfr61_test::WordChart {
 protected:
  // The words of the first phrase, which ends at the first "|" or at the
  // chart's end.
  int phrase_words(const std::string& chart) const {
    const std::size_t bar = chart.find('|');
    if (bar == std::string::npos) return static_cast<int>(words_.size());
    int n = 0;
    std::istringstream in(chart.substr(0, bar));
    for (std::string item; in >> item;) {
      std::istringstream pieces(item);
      for (std::string piece; std::getline(pieces, piece, '^');)
        if (!piece.empty() && piece.front() != '(') ++n;
    }
    return n;
  }
  uint32_t cell_ptr(int i) const { return pvv::load<uint32_t>(cells_ + 8 * i, 4); }

  struct Case {
    const char* chart;
    const char* levels;
    const char* words_fields;
    const char* phrase_fields;
    const char* want;
  };
  // Runs the phrase driver on the chart's first phrase and compares every
  // word's level.
  void expect_phrase(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      prepare(c.chart, c.levels, c.words_fields, c.phrase_fields);
      const int last = phrase_words(c.chart) - 1;
      run_quietly("adjust_word_stress", ptr_cell(0, start(0)), ptr_cell(1, end(last)));
      EXPECT_EQ(levels(), c.want) << c.chart;
    }
  }
  struct WordCase {
    const char* chart;
    const char* levels;
    int word;
    const char* words_fields;
    const char* want;
  };
  // Runs a word rule on the word and compares every word's level.
  void expect_word(const char* rule, const std::vector<WordCase>& cases) {
    for (const WordCase& c : cases) {
      prepare(c.chart, c.levels, c.words_fields);
      on_word(rule, c.word);
      EXPECT_EQ(levels(), c.want) << rule << ": " << c.chart;
    }
  }
};

// The phrase settled by its nuclear tone; the French walk otherwise. A
// one-word phrase of another tone is left alone: no French rule runs, so
// its unstressed word is not raised as a phrase's last word would be.
TEST_F(PhraseStress, PhrasesSettledByTheirTone) {
  expect_phrase({
      {"lui/pro::disj", "-1", "", "nuc_tone=none", "0"},
      {"chat/nounadj", "1", "", "nuc_tone=none", "1"},
      {"chat/nounadj", "1", "", "nuc_tone=noneZero", "0"},
      {"lui/pro::disj", "-1", "", "nuc_tone=L", "-1"},
      {"le/art:def:det chat/nounadj dort/verb", "-1 1 1", "", "nuc_tone=noneZero", "-1 0 0"},
      // A longer phrase of tone none runs the French rules: its last word
      // takes the stress.
      {"il/pro:subj dort/verb", "-1 0", "", "nuc_tone=none", "-1 1"},
  });
}

TEST_F(PhraseStress, TheWalkOverAPhrase) {
  expect_phrase({
      // donne-le-moi: the verb and the first pronoun lean on the last,
      // which takes the phrase's stress.
      {"donne/verb:lexical:infl^(-)^le/pro:obj^(-)^moi/pro:obj:disj", "1 -1 -1", "", "", "1 -1 1"},
      // le docteur Martin: the title before the name is lowered.
      {"le/art:def:det docteur/nounadj Martin/nounadj:proper", "-1 1 1", "", "", "-1 -1 1"},
      // A pronoun before a coordinator is stressed, unless the user
      // stressed it (then it is never changed).
      {"lui/pro:obj et/conj::coord elle/pro::disj", "-1 -1 -1", "", "", "-1 -1 1"},
      {"lui/pro:obj et/conj::coord elle/pro::disj", "-1 -1 -1", "0:annot=str", "", "-1 -1 1"},
      // A stressed word goes to the destressing rules only: the same
      // subject that the stressing rules set to 0 keeps its 1 (est before
      // ce que and the auxiliary before its participle go to -1).
      {"est/verb:be ce/dem:ce que/conj::que il/pro:subj a/verb:hav fini/verb::pastpart", "1 -1 -1 -1 1 1", "", "",
       "1 -1 -1 0 -1 1"},
      {"est/verb:be ce/dem:ce que/conj::que il/pro:subj a/verb:hav fini/verb::pastpart", "1 -1 -1 1 1 1", "", "",
       "1 -1 -1 1 -1 1"},
  });
}

// When the edge rules leave the walk without a start (no word that is not
// a pickup word) or without an end (no closing rule applies), the walk
// takes the phrase's own start or end: it visits the phrase's first words
// and its last, and never the next phrase's.
TEST_F(PhraseStress, AWalkWithoutEdgesTakesThePhrasesOwn) {
  expect_phrase({
      {"bon/interj^(-)^ah/interj eh/interj", "1 1 -1", "", "", "1 1 1"},
      {"pour/prep lui/pro::disj le/art:def:det chat/nounadj | pour/prep elle/pro::disj le/art:def:det chien/nounadj",
       "-1 -1 -1 1 -1 -1 -1 1", "", "", "-1 1 -1 1 -1 -1 -1 1"},
  });
}

TEST_F(PhraseStress, StressedFunctionWords) {
  expect_word("stress_pros", {
      {"c/dem:ce^(')^est/verb:be lui/pro::disj", "-1 1 -1", 2, "", "-1 1 1"},
      {"c/dem:ce^(')^est/verb:be bien/adv tout/adv:tout à/prep:a fait/nounadj lui/pro::disj", "-1 1 1 -1 -1 1 -1", 6,
       "", "-1 1 1 -1 -1 1 1"},
      {"que/conj:neg:que lui/pro::disj", "-1 -1", 1, "", "-1 1"},
      {"comme/conj:comme qui/pro:wh", "-1 -1", 1, "", "-1 1"},
      {"pas/adv:neg lui/pro::disj qui/relpro", "-1 -1 -1", 1, "", "-1 1 -1"},
      {"pour/prep moi/pro::disj", "-1 -1", 1, "", "-1 1"},
      {"pour/prep lui/pro::disj parler/verb::inf", "-1 -1 1", 1, "", "-1 -1 1"},
      {"voici/prep:presen moi/pro::disj", "-1 -1", 1, "", "-1 1"},
      {"ni/conj:ni lui/pro:subj", "-1 -1", 1, "", "-1 1"},
      {"il/pro:subj dort/verb", "-1 1", 0, "", "-1 1"},
  });
  expect_word("stress_relpros", {
      {"n/adv:ne^(')^importe/verb^(-)^qui/relpro", "-1 1 -1", 2, "", "-1 1 1"},
      {"n/adv:ne^(')^importe/verb qui/relpro", "-1 1 -1", 2, "", "-1 1 -1"},
      {"de/prep quoi/pro:wh il/pro:subj", "-1 -1 -1", 1, "", "-1 1 -1"},
      {"de/prep que/pro:wh:que il/pro:subj", "-1 -1 -1", 1, "", "-1 -1 -1"},
  });
  expect_word("stress_before_FW", {
      {"eux/pro::disj^(-)^mêmes/adv", "-1 1", 0, "", "1 1"},
      {"dit/verb^(-)^il/pro:subj en/pro:en", "1 -1 -1", 1, "", "1 1 -1"},
      {"dit/verb^(-)^il/pro:subj en/pro:en", "1 -1 -1", 1, "1:clitic=encl", "1 -1 -1"},
      {"y/pro:y en/pro:en a/verb:hav beaucoup/adv", "-1 -1 -1 0", 2, "", "-1 -1 1 0"},
      {"est/verb:be ce/dem:ce que/conj::que tu/pro:subj en/pro:en a/verb:hav la/art:def:det", "1 -1 -1 -1 -1 -1 -1",
       5, "", "1 -1 -1 -1 -1 1 -1"},
      // The subject after est-ce que stays unstressed: 0, not 1.
      {"est/verb:be ce/dem:ce que/conj::que il/pro:subj le/pro:obj a/verb:hav", "1 -1 -1 -1 -1 1", 3, "",
       "1 -1 -1 0 -1 1"},
  });
  expect_word("stress_functed_adv", {
      {"mange/verb pas/adv:neg la/art:def:det soupe/nounadj", "1 -1 -1 1", 1, "", "1 1 -1 1"},
      {"mange/verb pas/adv:neg vite/adv", "1 -1 1", 1, "", "1 -1 1"},
      {"vient/verb ensuite/adv::vp chez/prep", "1 -1 -1", 1, "", "1 1 -1"},
  });
  expect_word("stress_conj", {
      {"c/dem:ce^(')^est/verb:be ou/conj::coord blanc/nounadj", "-1 1 -1 1", 2, "", "-1 1 1 1"},
      {"c/dem:ce^(')^est/verb:be et/conj::coord blanc/nounadj", "-1 1 -1 1", 2, "", "-1 1 -1 1"},
      {"c/dem:ce^(')^est/verb:be ou/conj::coord il/pro:subj", "-1 1 -1 -1", 2, "", "-1 1 -1 -1"},
  });
}

TEST_F(PhraseStress, TitlesBeforeANameAndHyphenatedWords) {
  expect_word("destress_titles", {
      {"le/art:def:det docteur/nounadj Martin/nounadj:proper", "-1 1 1", 1, "", "-1 -1 1"},
      {"madame/nounadj Dupont/nounadj:proper", "1 1", 0, "", "-1 1"},
      {"le/art:def:det commissaire/nounadj Maigret/nounadj:proper", "-1 1 1", 1, "", "-1 -1 1"},
      {"l/art:def:det^(')^oncle/nounadj Paul/nounadj:proper", "-1 1 1", 1, "", "-1 -1 1"},
      {"le/art:def:det docteur/nounadj arrive/verb", "-1 1 1", 1, "", "-1 1 1"},
      {"le/art:def:det voisin/nounadj Martin/nounadj:proper", "-1 1 1", 1, "", "-1 1 1"},
  });
  // The rule reads the phrase's start first.
  const auto hyphenated = [&](const char* chart, const char* levels, int w, const char* phrase, const char* want) {
    prepare(chart, levels, "", phrase);
    run_quietly("destress_hyphenated_wds", ptr_cell(0, start(0)), ptr_cell(1, start(w)), ptr_cell(2, end(w)));
    EXPECT_EQ(this->levels(), want) << chart << " " << phrase;
  };
  // puis-je: the verb keeps its stress.
  hyphenated("puis/verb:modal^(-)^je/pro:subj", "1 -1", 0, "", "1 -1");
  // fais-le venir: the pronoun and the verb both drop to 0.
  hyphenated("fais/verb^(-)^le/pro:obj venir/verb::inf", "1 -1 1", 0, "", "0 0 1");
  // prends-le avec toi... a phrase-initial inflected verb before a
  // stressed noun: the pronoun is stressed in a statement, not in a
  // question.
  hyphenated("prends/verb:lexical:infl^(-)^les/pro:obj deux/nounadj", "1 -1 1", 0, "", "0 1 1");
  hyphenated("prends/verb:lexical:infl^(-)^les/pro:obj deux/nounadj", "1 -1 1", 0, "type=?", "0 0 1");
  hyphenated("dis/verb^(-)^moi/pro:obj:disj", "1 -1", 0, "", "0 1");
  // celui-là: the first part drops to -1, the adverb is stressed.
  hyphenated("celui/pro^(-)^là/adv:place:disj", "1 -1", 0, "", "-1 1");
  // A phrase-initial verb with a pronoun of none of those forms.
  hyphenated("va/verb^(-)^en/pro:en", "1 -1", 0, "", "1 -1");
  hyphenated("porte/nounadj^(-)^monnaie/nounadj", "1 1", 0, "", "0 1");
  hyphenated("porte/nounadj monnaie/nounadj", "1 1", 0, "", "1 1");
}

TEST_F(PhraseStress, VerbsLeaningOnTheirNeighbours) {
  expect_word("destress_verbs", {
      // An inverted auxiliary with its subject, then the participle: -1;
      // without the participle the case does not hold.
      {"a/verb:hav^(-t-)^il/pro:subj fini/verb::pastpart", "1 -1 1", 0, "", "-1 -1 1"},
      {"a/verb:hav^(-t-)^il/pro:subj", "1 -1", 0, "", "1 -1"},
      {"a/verb:hav souvent/adv::vp fini/verb::pastpart", "1 1 1", 0, "", "-1 1 1"},
      {"est/verb:be ce/dem:ce que/conj::que", "1 -1 -1", 0, "", "-1 -1 -1"},
      // Before an infinitive, whatever the verb.
      {"veut/verb:modal partir/verb::inf", "1 1", 0, "", "0 1"},
      {"aime/verb partir/verb::inf", "1 1", 0, "", "0 1"},
      {"vais/verb:modal bien/adv le/pro:obj faire/verb::inf", "1 1 -1 1", 0, "", "0 1 -1 1"},
      // After a modal, before a word tagging lowered: the case stops the
      // rule; before a stressed word it goes on.
      {"peut/verb:modal être/verb:be là/adv", "1 1 -1", 1, "", "1 1 -1"},
      {"est/verb:be un/art:indef:det homme/nounadj", "1 -1 1", 0, "", "0 -1 1"},
      {"était/verb:be d/prep:de^(')^accord/nounadj", "1 -1 1", 0, "", "0 -1 1"},
      // A word that could be the determiner or the noun ends the group when
      // read as the noun.
      {"a/verb:hav plusieurs/nounadj::det ici/adv", "1 1 1", 0, "", "0 1 1"},
      {"mange/verb vite/adv", "1 1", 0, "", "0 1"},
      {"mange/verb vite/adv bien/adv", "1 1 1", 0, "", "1 1 1"},
      {"mange/verb plus/adv:degree:compare que/conj::que", "1 1 -1", 0, "", "1 1 -1"},
      {"mange/verb plus/adv:degree:compare", "1 1", 0, "", "0 1"},
      {"mange/verb tout/pro:tout", "1 1", 0, "", "0 1"},
      {"mange/verb tout/pro:tout de/prep:de", "1 1 -1", 0, "", "1 1 -1"},
      {"ne/adv:ne mange/verb::infl pas/adv:neg", "-1 1 -1", 1, "", "-1 0 -1"},
      {"mange/verb souvent/adv::vp jamais/adv:neg la/art:def:det", "1 1 1 -1", 0, "", "0 1 1 -1"},
      // The negation may be an adverb of the verb phrase itself (pas).
      {"manger/verb::inf pas/adv:neg:vp la/art:def:det", "1 -1 -1", 0, "", "0 -1 -1"},
      {"manger/verb::inf souvent/adv::vp pas/adv:neg:vp la/art:def:det", "1 1 -1 -1", 0, "", "0 1 -1 -1"},
      {"dit/verb lui/pro::disj^(-)^même/adv:meme", "1 -1 1", 0, "", "0 -1 1"},
      {"ce/dem:ce que/pro::que disent/verb", "-1 -1 1", 2, "", "-1 -1 -1"},
      // From here on a verb only: être tagged otherwise is left alone.
      {"chat/nounadj:be bien/adv", "1 1", 0, "", "1 1"},
      {"chat/nounadj dort/verb", "1 1", 0, "", "1 1"},
  });
}

TEST_F(PhraseStress, FunctionWordsLeaningOnTheirNeighbours) {
  expect_word("destress_FW", {
      // A connective opening its phrase loses its stress; inside the
      // phrase it keeps it.
      {"pourtant/adv:connect il/pro:subj dort/verb", "1 -1 1", 0, "", "0 -1 1"},
      {"il/pro:subj pourtant/adv:connect dort/verb", "-1 1 1", 1, "", "-1 1 1"},
      {"eux/pro::disj en/pro:en ont/verb:hav", "1 -1 1", 0, "", "0 -1 1"},
      {"ça/pro:ca le/pro:obj fait/verb", "1 -1 1", 0, "", "-1 -1 1"},
      {"aucun/pro:neg:det homme/nounadj", "1 1", 0, "", "0 1"},
      {"aucun/pro:neg:det de/prep:de nous/pro:subj_obj:disj", "1 -1 1", 0, "", "0 -1 1"},
      {"aucun/pro:neg:det il/pro:subj", "1 -1", 0, "", "1 -1"},
      {"le/art:def:det mien/pro et/conj::coord le/art:def:det tien/pro", "-1 1 -1 -1 1", 1, "", "-1 0 -1 -1 1"},
      {"allant/verb::prespart vers/prep elle/pro::disj encore/adv", "1 1 1 1", 1, "", "1 0 1 1"},
      {"maison/nounadj sans/prep son/art:poss", "1 1 -1", 1, "", "1 0 -1"},
      {"malgré/prep le/art:def:det vent/nounadj", "1 -1 1", 0, "", "0 -1 1"},
      {"après/prep demain/adv", "1 1", 0, "", "0 1"},
      {"voici/prep:presen le/art:def:det vent/nounadj", "1 -1 1", 0, "", "1 -1 1"},
      {"en/pro:en voici/prep:presen", "-1 1", 1, "", "-1 0"},
      {"voici/prep:presen Paul/nounadj:proper", "1 1", 0, "", "0 1"},
      {"voici/prep:presen le/art:def:det", "1 -1", 0, "", "1 -1"},
  });
}

TEST_F(PhraseStress, AdverbsLeaningOnTheirNeighbours) {
  expect_word("destress_adv", {
      {"il/pro:subj dort/verb", "-1 1", 1, "", "-1 1"},
      {"pas/adv:neg de/prep:de pain/nounadj", "1 -1 1", 0, "", "0 -1 1"},
      // Before a noun or adjective: never at the phrase's start, nor a
      // comparative after a determiner.
      {"il/pro:subj est/verb:be très/adv:degree grand/nounadj", "-1 1 1 1", 2, "", "-1 1 0 1"},
      {"très/adv:degree grand/nounadj", "1 1", 0, "", "1 1"},
      {"le/art:def:det plus/adv:degree:compare grand/nounadj", "-1 1 1", 1, "", "-1 1 1"},
      {"il/pro:subj souvent/adv::vp mange/verb", "-1 1 1", 1, "", "-1 0 1"},
      {"a/verb:hav toujours/adv:tim faim/nounadj", "1 1 1", 1, "", "1 0 1"},
      {"il/pro:subj veut/verb plus/nounadj::compare de/prep:de pain/nounadj", "-1 1 1 -1 1", 2, "", "-1 1 0 -1 1"},
      {"tout/adv:tout à/prep:a fait/nounadj", "1 -1 1", 0, "", "0 -1 1"},
      {"tout/adv:tout à/prep:a faire/verb::inf", "1 -1 1", 0, "", "1 -1 1"},
      {"tout/adv:tout à/prep:a l/art:def:det^(' )^heure/nounadj", "1 -1 -1 1", 0, "", "0 -1 -1 1"},
      {"très/adv:degree bien/adv", "1 1", 0, "", "0 1"},
      {"là/adv:place:disj bas/adv", "1 1", 0, "", "1 1"},
      {"fait/verb comment/adv:wh mauvais/nounadj", "1 1 1", 1, "", "1 0 1"},
      {"à/prep:a peu/adv près/adv de/prep", "-1 1 1 -1", 2, "", "-1 1 0 -1"},
      {"à/prep:a peu/adv près/adv qui/relpro", "-1 1 1 -1", 2, "", "-1 1 1 -1"},
      {"près/adv à/prep:a la/art:def:det", "1 -1 -1", 0, "", "-1 -1 -1"},
      {"c/dem:ce^(')^est/verb:be assez/nounadj lui/pro::disj", "-1 1 1 -1", 2, "", "-1 1 0 -1"},
      {"c/dem:ce^(')^est/verb:be assez/nounadj", "-1 1 1", 2, "", "-1 1 1"},
  });
}

// A series hands back the end of what it handled (the word whose end it
// is, or -1 when the rule does not apply and leaves it).
TEST_F(PhraseStress, NumberSeries) {
  struct Series {
    const char* chart;
    const char* levels;
    const char* want;
    int end_of;
  };
  const std::vector<Series> cases = {
      {"deux/nounadj::num trois/nounadj::num chats/nounadj", "1 1 1", "0 1 1", 1},
      {"vingt/nounadj::num et/conj::coord un/nounadj::num", "1 -1 1", "0 -1 1", 2},
      {"deux/nounadj::num mille/nounadj::num trois/nounadj::num cents/nounadj::num euros/nounadj", "1 1 1 1 1",
       "0 0 0 1 1", 3},
      {"cent/nounadj::num deux/nounadj::num mille/nounadj::num", "1 1 1", "0 0 1", 2},
      // Four numbers with the connector between the second and the third
      // are one series; with the connector before the fourth they are a
      // long series: the first keeps its stress, the second loses it.
      {"cent/nounadj::num vingt/nounadj::num et/conj::coord un/nounadj::num mille/nounadj::num", "1 1 -1 1 1",
       "0 0 -1 0 1", 4},
      {"deux/nounadj::num cent/nounadj::num vingt/nounadj::num et/conj::coord un/nounadj::num", "1 1 1 -1 1",
       "1 0 1 -1 1", 1},
      // Five numbers: the first keeps its stress, the second loses it, and
      // the walk resumes at the third.
      {"un/nounadj::num deux/nounadj::num trois/nounadj::num quatre/nounadj::num cinq/nounadj::num", "1 1 1 1 1",
       "1 0 1 1 1", 1},
      {"deux/nounadj::num trois/nounadj::num", "0 1", "0 1", -1},
      {"deux/nounadj::num chats/nounadj", "1 1", "1 1", -1},
      {"chats/nounadj trois/nounadj::num", "1 1", "1 1", -1},
  };
  for (const Series& c : cases) {
    prepare(c.chart, c.levels);
    on_word("destress_number_series", 0);
    EXPECT_EQ(levels(), c.want) << c.chart;
    EXPECT_EQ(cell_ptr(1), c.end_of < 0 ? end(0) : end(c.end_of)) << c.chart;
  }
  // After a number, a run closed by a unit and the mark: the series ends
  // at the word after the mark; after "soit," a number opens a series of
  // its own and the two-number case is not tried.
  prepare("cent/nounadj::num vingt/nounadj::num euro/nounadj^(,) et/conj", "1 1 1 -1");
  on_word("destress_number_series", 1);
  EXPECT_EQ(levels(), "1 0 1 -1");
  EXPECT_EQ(cell_ptr(1), start(3));
  prepare("deux/nounadj::num soit^(,)^trois/nounadj::num quatre/nounadj::num", "1 1 1 1");
  set_field(1, "cat3", "num");
  on_word("destress_number_series", 2);
  EXPECT_EQ(levels(), "1 1 1 1");
  // Through the walk the phrase's first word is its opening word, which
  // the walk leaves as it stands.
  expect_phrase({
      {"deux/nounadj::num mille/nounadj::num trois/nounadj::num cents/nounadj::num euros/nounadj", "1 1 1 1 1", "",
       "", "1 0 0 1 1"},
  });
}

TEST_F(PhraseStress, NounGroups) {
  // The rule reads the phrase's end and the walk's end after the word's
  // edges; here the walk ends at the phrase's end, after the last word.
  const auto nps = [&](const char* chart, const char* levels, int w, const char* want, int16_t dialect = 0) {
    prepare(chart, levels);
    set_global("curr_dialect", dialect);
    const int last = static_cast<int>(words_.size()) - 1;
    on_word("destress_NPs", w, ptr_cell(2, end(last)), ptr_cell(3, end(last)));
    EXPECT_EQ(this->levels(), want) << chart << " (dialect " << dialect << ")";
  };
  nps("deux/nounadj::num chats/nounadj dorment/verb", "1 1 1", 0, "1 1 1");
  nps("dort/verb bien/adv", "1 1", 0, "1 1");
  nps("petit/nounadj chat/nounadj", "1 1", 1, "1 1");
  // Noun + adjective: the noun is lowered in France only; in a statement
  // whose adjective closes the walk, the noun keeps its stress.
  nps("chat/nounadj noir/nounadj dort/verb", "1 1 1", 0, "0 1 1");
  nps("chat/nounadj noir/nounadj dort/verb", "1 1 1", 0, "1 1 1", 1);
  nps("chat/nounadj noir/nounadj", "1 1", 0, "1 1");
  nps("chat/nounadj tout/nounadj:tout noir/nounadj", "1 1 1", 0, "1 1 1");
  nps("homme/nounadj venu/verb::pastpart hier/adv", "1 1 1", 0, "1 1 1");
  nps("Jean/nounadj:prenom Paul/nounadj:proper Sartre/nounadj:proper", "1 1 1", 0, "0 1 1");
  nps("docteur/nounadj Paul/nounadj:proper Sartre/nounadj:proper", "1 1 1", 0, "1 1 1");
  nps("ans/nounadj douze/nounadj::num", "1 1", 0, "1 1");
  nps("belle/nounadj machine/nounadj à/prep:a laver/verb::inf", "1 1 -1 1", 0, "1 1 -1 1");
  nps("homme/nounadj tel/nounadj que/conj::que", "1 1 -1", 0, "1 1 -1");
  nps("deux/nounadj::num fois/nounadj trois/nounadj::num font/verb", "1 1 1 1", 1, "1 0 1 1");
  // Noun + de + noun: two one-syllable nouns, then a longer one after a
  // group before it.
  nps("pot/nounadj de/prep:de miel/nounadj", "1 -1 1", 0, "0 -1 1");
  nps("verre/nounadj de/prep:de jus/nounadj de/prep:de pommes/nounadj", "1 -1 1 -1 1", 2, "1 -1 1 -1 1");
  nps("tarte/nounadj de/prep:de pommes/nounadj", "1 -1 1", 0, "0 -1 1");
  nps("tarte/nounadj de/prep:de pommes/nounadj de/prep:de", "1 -1 1 -1", 0, "1 -1 1 -1");

  for (const auto& [word, one] : std::vector<std::pair<const char*, bool>>{
           {"porte", true}, {"chat", true}, {"str", true}, {"pommes", false}, {"maison", false}}) {
    prepare(std::string(word) + "/nounadj", "1");
    EXPECT_EQ(on_word("is_monosyllable", 0) == pvv::kRuleSucceeded, one) << word;
  }
}

// The closing word's rules, with the walk's end they hand back (the start
// of a word, or -1 when they leave it as it came).
TEST_F(PhraseStress, ThePhrasesLastWords) {
  struct Final {
    const char* chart;
    const char* levels;
    int loop_start_after;
    const char* want;
    int end_at;
  };
  const std::vector<Final> cases = {
      {"il/pro:subj dort/verb", "-1 0", 0, "-1 1", 1},
      {"puis/verb^(-)^je/pro:subj", "1 -1", 0, "1 -1", 1},
      {"c/dem:ce^(')^est/verb:be vrai/nounadj donc/adv", "-1 1 1 1", 0, "-1 1 1 -1", 3},
      // The noun before the closing adverb is the walk's first word.
      {"c/dem:ce^(')^est/verb:be vrai/nounadj donc/adv", "-1 1 1 1", 1, "-1 1 1 1", -1},
      {"il/pro:subj vient/verb d/prep:de^(')^ailleurs/adv", "-1 1 -1 1", 0, "-1 1 -1 -1", 2},
      {"je/pro:subj vous/pro:subj_obj en/pro:en prie/verb", "-1 -1 -1 1", 0, "-1 -1 -1 1", 2},
      {"je/pro:subj vous/pro:subj_obj en/pro:en prie/verb", "-1 -1 1 1", 0, "-1 -1 -1 1", 2},
      {"le/art:def:det chat/nounadj", "-1 1", 0, "-1 1", -1},
  };
  for (const Final& c : cases) {
    prepare(c.chart, c.levels);
    const int last = static_cast<int>(words_.size()) - 1;
    run_quietly("fren_phr_final_wd_stress", ptr_cell(0, end(c.loop_start_after)), ptr_cell(1, end(last)),
                ptr_cell(2, 0));
    EXPECT_EQ(levels(), c.want) << c.chart;
    EXPECT_EQ(cell_ptr(2), c.end_at < 0 ? 0u : start(c.end_at)) << c.chart;
  }
}

TEST_F(PhraseStress, TheMajorPhrasesOpeningWords) {
  if (!built("get_nonpickup_word")) GTEST_SKIP() << "not built yet: get_nonpickup_word";
  const auto init = [&](const char* chart, const char* levels, const char* want) {
    prepare(chart, levels);
    const int last = static_cast<int>(words_.size()) - 1;
    run_quietly("fren_phr_init_wd_stress", ptr_cell(0, start(0)), ptr_cell(1, end(last)), ptr_cell(2, 0));
    EXPECT_EQ(this->levels(), want) << chart;
  };
  init("où/adv:wh c/dem:ce^(')^est/verb:be", "-1 -1 -1", "-1 -1 1");
  init("pourquoi/adv:wh tu/pro:subj pars/verb", "-1 -1 1", "1 -1 1");
  init("quel/nounadj:wh livre/nounadj", "-1 1", "-1 1");
  init("quel/nounadj:wh est/verb:be", "-1 1", "1 1");
  init("que/conj::que tu/pro:subj le/pro:obj fasses/verb", "-1 -1 -1 1", "0 -1 -1 1");
  init("qu/adv:wh:que^(')^est/verb:be^(-)^ce/dem:ce ici/adv", "-1 -1 -1 -1", "-1 1 -1 1");
}

}  // namespace
}  // namespace phrase_stress_test
