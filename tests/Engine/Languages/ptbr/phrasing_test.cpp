// The Brazilian Portuguese phrasing rules on prepared word charts (the
// French tests' charts, with the Portuguese word fields
// "category:cat2:subcat:number"): the potential and obligatory breaks of
// an unpunctuated stretch with the spans they mark, the tags, vocatives
// and reporting clauses after a comma, the comma rules, the commas at
// closing quotations and the question tests; and, through the trace of
// whole sentences, the shared phrase builders with these rules bound.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"
#include "tests/Engine/Languages/frfr61/phrase_chart.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace phrasing_test {
namespace {

using Portuguese = program_test::Of<0x70000>;
constexpr int32_t kNo = 94;

class Phrasing : public frfr61_test::PhraseChartOf<Portuguese> {
 protected:
  Phrasing() { chart_fields_ = {"category", "cat2", "subcat", "number"}; }

  // A field of the phrase being built, by value name.
  std::string phrase_value(const char* field) const {
    const rvm_stream_decl& d = streams()[stream("inton_phr")];
    const int f = rvm::field_number(manifest(), "inton_phr", field);
    return d.fields[f].value_names[var_field("cur_phrase_vals", "inton_phr", field)];
  }
  // "nuc_tone phr_tone bound_tone" of the phrase being built.
  std::string phrase_tones() const {
    return phrase_value("nuc_tone") + ' ' + phrase_value("phr_tone") + ' ' + phrase_value("bound_tone");
  }
  // "nuc_tone phr_tone bound_tone" of the phrase token at word w.
  std::string phrase_token_tones(int w = 0) const {
    return phrase_field("nuc_tone", w) + ' ' + phrase_field("phr_tone", w) + ' ' + phrase_field("bound_tone", w);
  }
  bool boundary_at(uint32_t mark) const { return rvm::in_stream(in_, mark, stream("inton_phr")); }
  // A phrase-stream boundary at the end of word w, with no phrase tokens.
  void lay_boundary(const std::string& chart, int w) {
    fresh();
    lay_phrases_ = false;
    lay(chart);
    lay_phrases_ = true;
    rvm::LangScope scope(program_->lang);
    vdef_proj(in_, start(0), stream("inton_phr"));
    vdef_proj(in_, end(w), stream("inton_phr"));
    vdef_proj(in_, end(static_cast<int>(words_.size()) - 1), stream("inton_phr"));
  }
};

// ---------------------------------------------------------------------------
// Breaks.

struct BreakCase {
  const char* chart;
  int word;
  int32_t rc;
  int16_t prio;
  int first = -1, last = -1;  // the span marked (the word itself by default)
  int unstressed = -1;        // a word of stress level -1
};

class Breaks : public Phrasing {
 protected:
  void expect(const char* rule, const std::vector<BreakCase>& cases) {
    for (const BreakCase& c : cases) {
      fresh();
      lay(c.chart);
      set_ptr("sentence_origin", start(0));
      if (c.unstressed >= 0) set_stress(c.unstressed, -1);
      const int32_t rc = run_quietly(rule, ptr_cell(0, start(c.word)), ptr_cell(1, end(c.word)), short_cell(2, 0));
      EXPECT_EQ(rc, c.rc) << rule << ": " << c.chart;
      if (rc != 0) continue;
      EXPECT_EQ(cell_value(2), c.prio) << rule << ": " << c.chart;
      EXPECT_EQ(word_at(0), c.first < 0 ? c.word : c.first) << rule << ": " << c.chart;
      EXPECT_EQ(word_at(1, true), c.last < 0 ? c.word : c.last) << rule << ": " << c.chart;
    }
  }
};

TEST_F(Breaks, CoordinatorsBreakUnlessTheyJoinLikeWordsOrNounPhrases) {
  expect("find_por_potential_phrase", {
      // First or last in the stretch: 2 even between like words.
      {"e/coord gatos/nounadj", 0, 0, 2},
      {"gatos/nounadj e/coord", 1, 0, 2},
      {"gatos/nounadj e/coord | cães/nounadj", 1, 0, 2},
      // Like words: none, and the second is in the span.
      {"gatos/nounadj e/coord cães/nounadj correm/verb:inflect", 1, 0, 0, 1, 2},
      {"corre/verb:inflect e/coord pula/verb:inflect", 1, 0, 0, 1, 2},
      {"bem/bare:first e/coord mal/bare:first", 1, 0, 0, 1, 2},
      {"bem/bare:first e/coord mal/bare:second", 1, 0, 2},
      // Two noun phrases opened alike: the second's article and noun go in.
      {"o/0:det:def gato/nounadj e/coord o/0:det:def cão/nounadj dormem/verb:inflect", 2, 0, 0, 2, 4},
      {"um/0:det:indef gato/nounadj e/coord um/0:det:indef cão/nounadj", 2, 0, 0, 2, 4},
      {"o/0:det:def gato/nounadj e/coord um/0:det:indef cão/nounadj", 2, 0, 2},
      {"gato/nounadj e/coord o/0:det:def cão/nounadj", 1, 0, 2},
      // A contraction after the conjunction opens no noun phrase.
      {"o/0:det:def gato/nounadj e/coord do/prep:det:def cão/nounadj", 2, 0, 2},
      // A noun-verb word either side counts as a noun.
      {"casa/noun_verb e/coord o/0:det:def jardim/nounadj", 1, 0, 0},
      {"corre/verb:inflect e/coord pula/noun_verb", 1, 0, 2},
      // Unlike words.
      {"corre/verb:inflect e/coord bem/adv", 1, 0, 2},
      // A "como" word after a verb form or preposition, or running to the
      // stretch's end; "se" after a "como" word.
      {"fez/verb:inflect como/coord:como pediu/verb:inflect", 1, 0, 0},
      {"casa/nounadj como/coord:como nova/nounadj | ontem/adv", 1, 0, 0},
      {"assim/adv:como e/coord:0:se foi/verb:inflect", 1, 0, 0},
  });
}

TEST_F(Breaks, SubordinatorsPrepositionsAndRelatives) {
  expect("find_por_potential_phrase", {
      // A "como" subordinator after an infinitive or a verb: none; after
      // a noun, 2 unless article, noun, como, finite verb and no noun.
      {"saber/verb:inf como/subord:como fazer/verb:inf", 1, 0, 0},
      {"a/0:det:def casa/nounadj como/subord:como era/verb:inflect", 2, 0, 0},
      {"a/0:det:def casa/nounadj como/subord:como era/verb:inflect casa/nounadj", 2, 0, 2},
      {"uma/0:det:indef casa/nounadj como/subord:como era/verb:inflect", 2, 0, 2},
      {"disse/verb:inflect que/subord vem/verb:inflect", 1, 0, 2},
      // para with its infinitive (a clitic between): 3 over the span.
      {"veio/verb:inflect para/prep:0:para estudar/verb:inf muito/adv", 1, 0, 3, 1, 2},
      {"veio/verb:inflect para/prep:0:para me/0:pro:obj ver/verb:inf", 1, 0, 3, 1, 3},
      {"veio/verb:inflect para/prep:0:para casa/nounadj", 1, 0, 0},
      // Another preposition reads on, and no later detector is asked
      // (the noun phrase's would have given 3).
      {"gosto/verb:inflect de/prep estudar/verb:inf", 1, 0, 0},
      {"livro/nounadj do/prep:det:def menino/nounadj", 1, 0, 0},
      // Article, noun, relative: none; preposition, noun, relative: 3.
      {"o/0:det:def livro/nounadj que/relpro li/verb:inflect", 2, 0, 0},
      {"de/prep livro/nounadj que/relpro gosto/verb:inflect", 2, 0, 3},
      {"do/prep:det:def livro/nounadj que/relpro gosto/verb:inflect", 2, 0, 3},
      // The words that open the clause go into its span.
      {"algo/nounadj não/neg mais/adv:0:mais que/relpro isso/0:pro", 3, 0, 3, 1, 3},
      {"algo/nounadj mais/adv:0:mais que/relpro isso/0:pro", 2, 0, 3, 1, 2},
      {"falou/verb:inflect com/prep o/0:pro que/relpro viu/verb:inflect", 3, 0, 3, 1, 3, 2},
      {"falou/verb:inflect o/0:pro que/relpro viu/verb:inflect", 2, 0, 3, 1, 2, 1},
      {"falou/verb:inflect isso/0:pro que/relpro viu/verb:inflect", 2, 0, 3},
      {"casa/nounadj em/prep que/relpro vive/verb:inflect", 2, 0, 3, 1, 2},
  });
}

TEST_F(Breaks, VerbGroupsAndNounPhrases) {
  expect("find_por_potential_phrase", {
      // A negation goes into the span; a clitic before the verb makes none.
      {"a/0:det:def mãe/nounadj não/neg vem/verb:inflect", 3, 0, 3, 2, 3},
      {"a/0:det:def mãe/nounadj me/0:pro:obj viu/verb:inflect", 3, 0, 0, 2, 3},
      // Right after a relative: the caller's priority; after a subject
      // pronoun: none.
      {"o/0:det:def homem/nounadj que/relpro não/neg vem/verb:inflect", 4, 0, 0, 3, 4},
      {"ela/0:pro:subj vem/verb:inflect", 1, 0, 0},
      // ter and haver read on.
      {"o/0:det:def menino/nounadj tem/verb:inflect:ter fome/nounadj", 2, 0, 0},
      {"o/0:det:def menino/nounadj há/aux:inflect:haver de/prep", 2, 0, 0},
      // Adverbs of time or place, -mente ones and one after a preposition
      // stay out of the span; a plain one goes in.
      {"o/0:det:def menino/nounadj ontem/adv:0:timex chegou/verb:inflect", 3, 0, 3},
      {"o/0:det:def menino/nounadj logo/adv:0:mente chegou/verb:inflect", 3, 0, 3},
      {"de/prep repente/adv chegou/verb:inflect", 2, 0, 3},
      {"o/0:det:def menino/nounadj sempre/adv chegou/verb:inflect", 3, 0, 3, 2, 3},
      {"comeu/verb:inflect e/coord bebeu/verb:inflect", 2, 0, 3, 1, 2},
      // After the verb, a clitic and an adverb go in.
      {"o/0:det:def menino/nounadj viu/verb:inflect a/0:pro:obj ontem/adv", 2, 0, 3, 2, 4},
      {"o/0:det:def menino/nounadj viu/verb:inflect bem/adv:0:mente", 2, 0, 3},
      // The noun of a question word, a modifier or an article between.
      {"qual/relpro:0:interrog livro/nounadj chegou/verb:inflect", 2, 0, 0},
      {"que/relpro:0:interrog meu/0:0:poss livro/nounadj chegou/verb:inflect", 3, 0, 0},
      {"que/relpro:0:interrog o/0:det:def livro/nounadj chegou/verb:inflect", 3, 0, 0},
      {"o/0:det:def livro/nounadj chegou/verb:inflect", 2, 0, 3},
      // Not finite: no verb group; the driver fails.
      {"gosto/verb:inflect de/prep estudar/verb:inf", 2, kNo, 0},
      // A determiner after a noun: 3; after todo, an infinitive or no noun: 0.
      {"comprou/verb:inflect pão/nounadj a/0:det:def mãe/nounadj", 2, 0, 3},
      {"todo/nounadj:0:todo o/0:det:def dia/nounadj", 1, 0, 0},
      {"andar/nounadj:inf a/0:det:def pé/nounadj", 1, 0, 0},
      {"comprou/verb:inflect a/0:det:def casa/nounadj", 1, 0, 0},
      // Nouns and adjectives never get a break.
      {"comprou/verb:inflect casa/nounadj nova/nounadj", 1, kNo, 0},
  });
  // The hook always succeeds, with the Portuguese answer or none.
  expect("find_lang_potential_phrase", {
      {"comprou/verb:inflect casa/nounadj nova/nounadj", 1, 0, 0},
      {"comprou/verb:inflect pão/nounadj a/0:det:def mãe/nounadj", 2, 0, 3},
  });
}

TEST_F(Breaks, ObligatoryBreaks) {
  expect("find_lang_obligatory_phrase", {
      // A conjunction that closes its stretch, alone or with a relative.
      {"come/verb:inflect e/coord | bebe/verb:inflect", 1, 0, 1},
      {"come/verb:inflect e/coord que/relpro | bebe/verb:inflect", 1, 0, 1},
      {"come/verb:inflect e/coord bebe/verb:inflect", 1, kNo, 0},
      // A sentence-initial sentence adverb and noun phrase.
      {"felizmente/adv:0:sentadv o/0:det:def menino/nounadj chegou/verb:inflect", 3, 0, 1},
      {"felizmente/adv:0:sentadv meninos/nounadj chegaram/verb:inflect", 2, 0, 1},
      {"felizmente/adv:0:sentadv meus/0:0:poss filhos/nounadj chegaram/verb:inflect", 3, 0, 1},
      {"ele/0:pro:subj felizmente/adv:0:sentadv o/0:det:def menino/nounadj viu/verb:inflect", 4, kNo, 0},
      {"felizmente/adv:0:sentadv o/0:det:def menino/nounadj de/prep", 3, kNo, 0},
      // A sentence-initial prepositional phrase before a determiner or a
      // finite verb; not with todo, nor without the preposition.
      {"em/prep a/0:det:def casa/nounadj fica/verb:inflect", 3, 0, 1},
      {"no/prep:det:def verão/nounadj as/0:det:def praias/nounadj", 2, 0, 1},
      {"no/prep:det:def todo/nounadj:0:todo ficou/verb:inflect", 2, kNo, 0},
      {"a/0:det:def casa/nounadj fica/verb:inflect", 2, kNo, 0},
      {"no/prep:det:def verão/nounadj do/prep:det:def ano/nounadj", 2, kNo, 0},
      // Two finite verbs, but before ter or haver.
      {"quero/verb:inflect vou/verb:inflect", 1, 0, 1},
      {"quero/verb:inflect tenho/verb:inflect:ter", 1, kNo, 0},
      {"quero/verb:inflect ir/verb:inf", 1, kNo, 0},
  });
}

// ---------------------------------------------------------------------------
// After a comma.

TEST_F(Phrasing, TagsAndVocativesAreSaidAsTheTailOfThePhraseBefore) {
  struct Case {
    const char* rule;
    const char* chart;  // the phrase before the comma, then the stretch after it
    int after;          // the stretch's first word
    int32_t rc;
    int16_t kind;
  } cases[] = {
      {"tag_phrase", "vem/verb:inflect | né/adv", 1, 0, 2},
      {"tag_phrase", "vem/verb:inflect | não/neg é/verb:inflect", 1, 0, 2},
      {"tag_phrase", "vem/verb:inflect | certo/nounadj", 1, 0, 2},
      {"tag_phrase", "vem/verb:inflect | talvez/adv", 1, kNo, 0},
      {"tag_phrase", "vem/verb:inflect | não/neg é/verb:inflect mesmo/adv", 1, kNo, 0},
      // A name after a word that is no name, no number and not its
      // stretch's first; a listed form of address after anything.
      {"vocative_phrase", "ela/0:pro:subj vem/verb:inflect | Maria/nounadj:0:prop_name", 2, 0, 3},
      {"vocative_phrase", "vem/verb:inflect | Maria/nounadj:0:prop_name", 1, kNo, 0},
      {"vocative_phrase", "ela/0:pro:subj viu/verb:inflect Pedro/nounadj:0:prop_name | Maria/nounadj:0:prop_name", 3,
       kNo, 0},
      {"vocative_phrase", "são/verb:inflect três/nounadj:0:num | Maria/nounadj:0:prop_name", 2, kNo, 0},
      {"vocative_phrase", "ela/0:pro:subj viu/verb:inflect Pedro/nounadj:0:prop_name | senhor/nounadj", 3, 0, 3},
      {"vocative_phrase", "vem/verb:inflect | meu/0:0:poss amor/nounadj", 1, 0, 3},
      {"vocative_phrase", "vem/verb:inflect | mamãe/nounadj", 1, 0, 3},
      {"vocative_phrase", "vem/verb:inflect | minha/0:0:poss mãe/nounadj", 1, 0, 3},
      {"vocative_phrase", "vem/verb:inflect | amor/nounadj meu/0:0:poss", 1, kNo, 0},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_phrase_field("nuc_tone", "L");
    set_phrase_field("phr_tone", "h");
    set_phrase_field("bound_tone", "hb");
    const int last = static_cast<int>(words_.size()) - 1;
    EXPECT_EQ(run_quietly(c.rule, ptr_cell(0, start(c.after)), ptr_cell(1, end(last))), c.rc) << c.chart;
    EXPECT_EQ(global("post_comma_kind"), c.kind) << c.chart;
    EXPECT_EQ(phrase_token_tones(0), c.rc == 0 ? "HLS l lb" : "L h hb") << c.chart;
  }
}

TEST_F(Phrasing, ThePostCommaKindsInTurnAndOnlyAfterAnEarlierPhrase) {
  const char* chart = "vem/verb:inflect | né/adv";
  fresh();
  lay(chart);
  set_global("prev_phrase_number", 0);
  EXPECT_EQ(run_quietly("post_comma_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(1))), kNo);
  EXPECT_EQ(global("post_comma_kind"), 0);
  fresh();
  lay(chart);
  set_global("prev_phrase_number", 1);
  EXPECT_EQ(run_quietly("post_comma_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(1))), 0);
  EXPECT_EQ(global("post_comma_kind"), 2);
  // A word that is no tag is asked whether it is a vocative.
  fresh();
  lay("vem/verb:inflect | senhor/nounadj");
  set_global("prev_phrase_number", 1);
  EXPECT_EQ(run_quietly("post_comma_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(1))), 0);
  EXPECT_EQ(global("post_comma_kind"), 3);
}

TEST_F(Phrasing, AReportingClauseClosesItsMajorPhrase) {
  struct Case {
    const char* chart;
    int16_t kind;  // the punctuation before the stretch: 1 comma, 16 exclamation
    bool to_major_end;
    int32_t rc;
  } cases[] = {
      {"vou/verb:inflect | ela/0:pro:subj disse/verb:inflect", 1, true, 0},
      {"vou/verb:inflect | ela/0:pro:subj falou/noun_verb", 1, true, 0},
      {"vou/verb:inflect | Ana/0:pro:prop_name perguntou/verb:inflect", 1, true, 0},
      // Verbs of saying by their stems, in any form ("..., ela reclamou").
      {"vou/verb:inflect | ela/0:pro:subj reclamou/verb:inflect", 1, true, 0},
      {"vou/verb:inflect | ele/0:pro:subj prometia/verb:inflect", 1, true, 0},
      {"vou/verb:inflect | ela/0:pro:subj suspirou/verb:inflect", 1, true, 0},
      // Not at the major phrase's end, or a word more.
      {"vou/verb:inflect | ela/0:pro:subj disse/verb:inflect", 1, false, kNo},
      {"vou/verb:inflect | ela/0:pro:subj disse/verb:inflect ontem/adv", 1, true, kNo},
      // A verb that says nothing; the stem alone is no verb of saying.
      {"vou/verb:inflect | ela/0:pro:subj comeu/verb:inflect", 1, true, kNo},
      {"vou/verb:inflect | ela/0:pro:subj diz/verb:inflect", 1, true, kNo},
      {"vou/verb:inflect | ela/0:pro:subj diz/verb:inflect:quot", 1, true, 0},
      // A verb of exclaiming after an exclamation only.
      {"vou/verb:inflect | ela/0:pro:subj gritou/verb:inflect", 16, true, 0},
      {"vou/verb:inflect | ela/0:pro:subj gritou/verb:inflect", 1, true, kNo},
      {"vou/verb:inflect | casa/nounadj disse/verb:inflect", 1, true, kNo},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_phrase_field("type", ",");
    const int last = static_cast<int>(words_.size()) - 1;
    set_ptr("major_phrase_end", c.to_major_end ? end(last) : end(0));
    EXPECT_EQ(run_quietly("por_said_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(last)), short_cell(2, c.kind)),
              c.rc)
        << c.chart << " " << c.kind;
  }
  // After a comma phrase the phrase before keeps a high nucleus; after
  // another kind it is left.
  fresh();
  lay("vou/verb:inflect | ela/0:pro:subj disse/verb:inflect");
  set_phrase_field("type", ",");
  set_phrase_field("nuc_tone", "L");
  set_ptr("major_phrase_end", end(2));
  EXPECT_EQ(run_quietly("por_said_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(2)), short_cell(2, 1)), 0);
  EXPECT_EQ(phrase_field("nuc_tone"), "H");
  fresh();
  lay("vou/verb:inflect | ela/0:pro:subj disse/verb:inflect");
  set_phrase_field("type", "?");
  set_phrase_field("nuc_tone", "L");
  set_ptr("major_phrase_end", end(2));
  EXPECT_EQ(run_quietly("por_said_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(2)), short_cell(2, 14)), 0);
  EXPECT_EQ(phrase_field("nuc_tone"), "L");
}

// ---------------------------------------------------------------------------
// The comma rules.

TEST_F(Phrasing, ACommaAfterOnePlainAdverbMakesNoPhrase) {
  struct Case {
    const char* chart;
    bool joined;
  } cases[] = {
      {"agora/adv^(, )^vamos/verb:inflect embora/adv", true},
      {"muito/adv:0:degree^(, )^obrigado/nounadj", true},
      {"todo/nounadj:0:todo^(, )^mundo/nounadj", true},
      // A -mente adverb or a sentence adverb keeps its comma.
      {"rapidamente/adv:0:mente^(, )^vamos/verb:inflect", false},
      {"felizmente/adv:0:sentadv^(, )^vamos/verb:inflect", false},
      {"casa/nounadj^(, )^vamos/verb:inflect", false},
  };
  for (const Case& c : cases) {
    lay_boundary(c.chart, 0);
    EXPECT_EQ(run_quietly("lang_non_phrasal_comma", ptr_cell(0, start(0))), 0) << c.chart;
    EXPECT_EQ(boundary_at(end(0)), !c.joined) << c.chart;
    EXPECT_TRUE(boundary_at(start(0))) << c.chart;
  }
}

TEST_F(Phrasing, ACommaBeforeARelativeSubordinatorOrAdverbRisesFromALowNucleus) {
  struct Case {
    const char* chart;  // the comma after word 1
    int32_t rc;
  } cases[] = {
      {"o/0:det:def livro/nounadj^(, )^que/relpro li/verb:inflect", 0},
      {"ele/0:pro:subj veio/verb:inflect^(, )^porque/subord quis/verb:inflect", 0},
      {"ele/0:pro:subj veio/verb:inflect^(, )^ontem/adv", 0},
      {"o/0:det:def livro/nounadj^(, )^o/0:det:def qual/relpro li/verb:inflect", 0},
      // Another word after the comma, or one word before it: the default.
      {"o/0:det:def livro/nounadj^(, )^a/0:det:def casa/nounadj", kNo},
      {"livro/nounadj^(, )^que/relpro li/verb:inflect", kNo},
  };
  for (const Case& c : cases) {
    const bool one_before = std::string(c.chart).rfind("livro/nounadj^", 0) == 0;
    lay_boundary(c.chart, one_before ? 0 : 1);
    set_global("prev_phrase_number", 0);
    const int comma = one_before ? 0 : 1;
    EXPECT_EQ(run_quietly("apply_lang_comma_rules", ptr_cell(0, start(0)), ptr_cell(1, end(comma))), c.rc)
        << c.chart;
    if (c.rc == 0) {
      EXPECT_EQ(phrase_token_tones(0), "LSH l lb") << c.chart;
      EXPECT_EQ(global("prev_phrase_number"), 1) << c.chart;
    } else {
      EXPECT_EQ(phrase_token_tones(0), "  ") << c.chart << ": no phrase inserted";
    }
  }
}

// ---------------------------------------------------------------------------
// Quotations.

TEST_F(Phrasing, ACommaAfterAClosingQuotationMark) {
  struct Case {
    const char* chart;
    int word;  // the word the comma follows
    int32_t rc;
  } cases[] = {
      {"(«)^vou/verb^(», )^disse/verb Ana/nounadj", 0, 0},
      {"(\")^vou/verb^(\", )^disse/verb Ana/nounadj", 0, 0},
      {"(“)^vou/verb amanhã/adv^(”, )^disse/verb Ana/nounadj", 1, 0},
      {"(')^vou/verb^(', )^disse/verb", 0, 0},
      // The quotation must open the sentence; no closing mark of its
      // style may stand inside it.
      {"ontem/adv (\")^vou/verb^(\", )^disse/verb", 1, kNo},
      {"(«)^vou/verb^(»)^e/coord volto/verb^(», )^disse/verb", 2, kNo},
      {"vou/verb^(», )^disse/verb", 0, kNo},
      {"(«)^vou/verb^(, )^disse/verb", 0, kNo},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_ptr("sentence_origin", rvm::chart(in_)->start_mark);
    EXPECT_EQ(run_quietly("follows_end_quote", ptr_cell(0, end(c.word))), c.rc) << c.chart;
  }
}

TEST_F(Phrasing, AQuotationClosedByACommaFallsToALowBoundaryAndAnnouncesItsReportingClause) {
  lay_boundary("(«)^vou/verb^(», )^disse/verb Ana/nounadj", 0);
  set_ptr("sentence_origin", rvm::chart(in_)->start_mark);
  set_global("phrase_pause", 150);
  EXPECT_EQ(run_quietly("comma_at_end_quote", ptr_cell(0, start(0)), ptr_cell(1, end(0))), 0);
  EXPECT_EQ(phrase_token_tones(0), "HLS l lb");
  // Handed on when the phrase was inserted: the next is a reporting clause.
  EXPECT_EQ(global("next_post_comma_kind"), 0);
  EXPECT_EQ(global("post_comma_kind"), 1);
  // Without the quotation the comma is left to the comma rules.
  lay_boundary("vou/verb^(, )^disse/verb Ana/nounadj", 0);
  set_ptr("sentence_origin", rvm::chart(in_)->start_mark);
  EXPECT_EQ(run_quietly("comma_at_end_quote", ptr_cell(0, start(0)), ptr_cell(1, end(0))), kNo);
  EXPECT_EQ(global("post_comma_kind"), 0);
}

TEST_F(Phrasing, AFinalMarkInsideAClosingQuotation) {
  struct Case {
    const char* chart;
    int32_t rc;
  } cases[] = {
      {"(\")^vem/verb^(?\")", 0},
      {"(\")^vem/verb^(!\")", 0},
      {"(“)^vem/verb^(?”)", 0},
      {"(«)^vem/verb^(?»)", 0},
      {"(«)^vem/verb^(?\")", kNo},
      {"vem/verb^(?\")", kNo},
      {"(\")^vem/verb^(?)", kNo},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_ptr("sentence_origin", rvm::chart(in_)->start_mark);
    const int last = static_cast<int>(words_.size()) - 1;
    EXPECT_EQ(run_quietly("precedes_end_quote", ptr_cell(0, end(last))), c.rc) << c.chart;
  }
}

// ---------------------------------------------------------------------------
// Questions.

TEST_F(Phrasing, WhQuestionsBeginWithTheirQuestionWord) {
  struct Case {
    const char* chart;
    int32_t rc;
    int stressed = -1;  // a word of stress level 1 (the others -1)
  } cases[] = {
      {"onde/adv:0:interrog você/0:pro:subj mora/verb:inflect", 0},
      {"e/coord onde/adv:0:interrog mora/verb:inflect", 0},
      {"o/0:det:def que/relpro:0:interrog houve/verb:inflect", 0},
      {"então/adv quem/relpro:0:interrog veio/verb:inflect", 0},
      {"desde/prep quando/adv:0:interrog mora/verb:inflect", 0, 0},
      {"e/coord desde/prep quando/adv:0:interrog mora/verb:inflect", 0, 1},
      {"mas/coord então/adv quem/relpro:0:interrog veio/verb:inflect", 0},
      // An unstressed preposition, or one word too many.
      {"de/prep quem/relpro:0:interrog é/verb:inflect", kNo},
      {"e/coord de/prep quem/relpro:0:interrog é/verb:inflect", kNo},
      {"você/0:pro:subj mora/verb:inflect onde/adv:0:interrog", kNo},
      {"então/adv então/adv quem/relpro:0:interrog veio/verb:inflect", kNo},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    for (int w = 0; w < static_cast<int>(words_.size()); ++w)
      set_stress(w, static_cast<int16_t>(w == c.stressed ? 1 : -1));
    const int last = static_cast<int>(words_.size()) - 1;
    EXPECT_EQ(run_quietly("isitWH", ptr_cell(0, start(0)), ptr_cell(1, end(last))), c.rc) << c.chart;
  }
}

TEST_F(Phrasing, AlternativeQuestionsHoldTheConjunctionOfAChoice) {
  struct Case {
    const char* chart;
    int32_t rc;
  } cases[] = {
      {"você/0:pro:subj vem/verb:inflect ou/coord fica/verb:inflect", 0},
      // Not as the first word; not another conjunction, nor a word that
      // begins with its letters; not a word of another category.
      {"ou/coord fica/verb:inflect", kNo},
      {"você/0:pro:subj vem/verb:inflect e/coord fica/verb:inflect", kNo},
      {"você/0:pro:subj vem/verb:inflect ouve/coord", kNo},
      {"você/0:pro:subj vem/verb:inflect ou/adv fica/verb:inflect", kNo},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    const int last = static_cast<int>(words_.size()) - 1;
    EXPECT_EQ(run_quietly("isitAlt", ptr_cell(0, start(0)), ptr_cell(1, end(last))), c.rc) << c.chart;
  }
}


TEST_F(Phrasing, TheQuestionPhraseTakesItsKindFromTheTests) {
  struct Case {
    const char* chart;
    const char* type;
  } cases[] = {
      {"onde/adv:0:interrog você/0:pro:subj mora/verb:inflect", "wh?"},
      {"você/0:pro:subj vem/verb:inflect ou/coord fica/verb:inflect", "alt?"},
      {"você/0:pro:subj vem/verb:inflect", "?"},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_global("punct_kind", global("pe_question"));
    set_ptr("phrase_scan_start", start(0));
    const int last = static_cast<int>(words_.size()) - 1;
    EXPECT_EQ(run_quietly("question_phrase", ptr_cell(0, start(0)), ptr_cell(1, end(last))), 0) << c.chart;
    EXPECT_EQ(phrase_value("type"), c.type) << c.chart;
  }
}

TEST_F(Phrasing, InAnotherLanguageTheHooksSucceedAndChangeNothing) {
  // The chart on which each Portuguese rule would fail, or make a break.
  struct Case {
    const char* hook;
    const char* chart;
    int32_t portuguese, other;
  } cases[] = {
      {"find_lang_obligatory_phrase", "quero/verb:inflect ir/verb:inf", kNo, 0},
      {"find_lang_potential_phrase", "comprou/verb:inflect pão/nounadj a/0:det:def mãe/nounadj", 0, 0},
      {"isitWH", "você/0:pro:subj mora/verb:inflect", kNo, 0},
      {"isitAlt", "você/0:pro:subj vem/verb:inflect", kNo, 0},
      {"apply_lang_comma_rules", "livro/nounadj que/relpro", kNo, 0},
  };
  for (const Case& c : cases) {
    for (const bool portuguese : {true, false}) {
      fresh();
      lay(c.chart);
      if (!portuguese) set_global("current_language", global("lang_english"));
      const int last = static_cast<int>(words_.size()) - 1;
      const int w = std::string(c.hook).find("phrase") != std::string::npos && last > 1 ? 2 : 0;
      const int32_t rc = run_quietly(c.hook, ptr_cell(0, start(w)), ptr_cell(1, end(last)), short_cell(2, 0));
      EXPECT_EQ(rc, portuguese ? c.portuguese : c.other) << c.hook << (portuguese ? "" : " (English)");
      if (!portuguese) {
        EXPECT_EQ(cell_value(2), 0) << c.hook;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// A long stretch without punctuation, cut at the breaks these rules mark.

TEST_F(Phrasing, ALongStretchIsCutAtItsBreaks) {
  const char* chart =
      "o/0:det:def menino/nounadj que/relpro chegou/verb:inflect comprou/verb:inflect um/0:det:indef "
      "carro/nounadj novo/nounadj para/prep:0:para a/0:det:def mãe/nounadj dele/prep:pro e/coord "
      "a/0:det:def irmã/nounadj dele/prep:pro ficou/verb:inflect muito/adv:0:muito contente/nounadj "
      "com/prep o/0:det:def presente/nounadj que/relpro ele/0:pro:subj trouxe/verb:inflect";
  const int last = 24;
  lay_boundary(chart, last);
  ASSERT_EQ(static_cast<int>(words_.size()), last + 1);
  set_ptr("sentence_origin", start(0));
  // Each word an input token of its own, as the text stage reads them.
  for (int w = 0; w <= last; ++w) insert_short("char_count", start(w), end(w), 1);
  set_global("phrase_prediction", 1);
  // The words' tokens: the breaks' pauses go into the input.
  std::vector<uint32_t> tokens;
  for (int w = 0; w <= last; ++w) tokens.push_back(token(w));
  EXPECT_EQ(run_quietly("find_unpuncted_phrases", ptr_cell(0, start(0)), ptr_cell(1, end(last))), 0);
  // The break priorities: the second of two finite verbs must break, the
  // conjunction between unlike words may (2), and so may the verb after
  // a prepositional phrase (3), with the adverb after it; the rest read on.
  std::string priorities;
  {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "brk_priority");
    for (int w = 0; w <= last; ++w)
      if (const int p = rvm::read_scalar(rvm::tok_data(tokens[w]) + d.field_offsets[f], d.fields[f].type); p != 0)
        priorities += (priorities.empty() ? "" : " ") + std::to_string(w) + ":" + std::to_string(p);
  }
  EXPECT_EQ(priorities, "4:1 12:2 16:3 17:3");
  // Every piece but the last (from word 16, which the caller inserts) is a
  // phrase: the first words of the phrases.
  std::string cut;
  for (uint32_t p : chart_tokens("inton_phr")) {
    const std::vector<uint32_t> over = tokens_over(p, "word");
    if (over.empty()) continue;
    for (int w = 0; w <= last; ++w)
      if (tokens[w] == over.front()) cut += (cut.empty() ? "" : " ") + std::to_string(w);
  }
  EXPECT_EQ(cut, "0 4 12");
}

// Portuguese tries breaks up to priority 5, a level the limit rule gives no
// values for: it keeps priority 4's six words on each side, not none.
TEST_F(Phrasing, APriorityWithoutLimitsOfItsOwnKeepsTheLastLevelsLimits) {
  struct Case {
    int word;
    const char* cut;
  } cases[] = {
      {3, "0"},      // three words before it: too few for six
      {7, "0 7"},    // seven before and seven after
      {10, "0"},     // four words from it to the end
  };
  for (const Case& c : cases) {
    std::string chart;
    for (int w = 0; w < 14; ++w) chart += (w == 0 ? "" : " ") + std::string("casa/nounadj");
    lay_boundary(chart, 13);
    {
      rvm::LangScope scope(program_->lang);
      const rvm_stream_decl& d = streams()[stream("word")];
      const int f = rvm::field_number(manifest(), "word", "brk_priority");
      pvv::store<int16_t>(rvm::tok_data(token(c.word)) + d.field_offsets[f], 5);
    }
    EXPECT_EQ(run_quietly("insert_unpuncted_phrases", ptr_cell(0, start(0)), ptr_cell(1, end(13)), short_cell(2, 5)), 0);
    std::string cut;
    for (int w = 0; w < 14; ++w)
      if (boundary_at(start(w))) cut += (cut.empty() ? "" : " ") + std::to_string(w);
    EXPECT_EQ(cut, c.cut) << "priority 5 at word " << c.word;
  }
}

// ---------------------------------------------------------------------------
// Sentences through the sentence loop: their phrases, each with its words
// and "type/nuc_tone/phr_tone/bound_tone".

using Sentences = frfr61_test::PhraseSentencesOf<Portuguese>;

TEST_F(Sentences, AQuotationClosedByACommaFallsBeforeItsReportingClause) {
  struct Case {
    const char* text;
    const char* phrases;
  } cases[] = {
      // The quotation's phrase falls to a low boundary; the reporting
      // clause after it keeps the sentence's fall.
      {"«Vou», disse Ana.", "[v o u] ,/HLS/l/lb [d i s s e a n a] ./HLS/l/lb"},
      {"\"Vou\", disse Ana.", "[v o u] ,/HLS/l/lb [d i s s e a n a] ./HLS/l/lb"},
      {"“Vou”, disse Ana.", "[v o u] ,/HLS/l/lb [d i s s e a n a] ./HLS/l/lb"},
      // A question mark inside the closing mark ends the quoted question
      // (its rise) and is not read out, the guillemet as the straight quote.
      {"«Vens?», disse Ana.", "[v e n s] ?/L/h/hb [d i s s e a n a] ./noneZero/h/hb"},
      {"\"Vens?\", disse Ana.", "[v e n s] ?/L/h/hb [d i s s e a n a] ./noneZero/h/hb"},
      // Without a quotation the comma phrase keeps the comma's rise.
      {"Vou, disse Ana.", "[v o u] ,/L/h/hb [d i s s e a n a] ./HLS/l/lb"},
  };
  for (const Case& c : cases) EXPECT_EQ(phrases_of(frfr61_marked::narrow(c.text)), c.phrases) << c.text;
}

TEST_F(Sentences, QuestionKindsReportingClausesAndALongSentence) {
  struct Case {
    const char* text;
    const char* phrases;
  } cases[] = {
      {"Você vem ou fica?", "[v o c ê v e m o u f i c a] alt?/HLS/l/lb"},
      {"Onde você mora?", "[o n d e v o c ê m o r a] wh?/HLS/l/lb"},
      {"Você vem?", "[v o c ê v e m] ?/L/h/hb"},
      // The comma phrase before a reporting clause keeps a high nucleus.
      {"Já vou, ela disse.", "[j á v o u] ,/H/h/hb [e l a d i s s e] ./HLS/l/lb"},
      {"Já vou, ela comeu.", "[j á v o u] ,/L/h/hb [e l a c o m e u] ./HLS/l/lb"},
      // enquanto, an adverb of the verb after it, takes that verb's break;
      // the subject after it keeps its words together.
      {"Os meninos conversaram a tarde toda enquanto esperavam o resultado da prova.",
       "[o s m e n i n o s c o n v e r s a r a m a t a r d e t o d a] ,/L/h/hb "
       "[e n q u a n t o e s p e r a v a m o r e s u l t a d o d a p r o v a] ./HLS/l/lb"},
      {"Eu fiquei em casa enquanto meus pais viajavam pelo interior.",
       "[e u f i q u e i e m c a s a e n q u a n t o m e u s p a i s v i a j a v a m p e l o i n t e r i o r] "
       "./HLS/l/lb"},
      // A sentence adverb and its subject break before the verb; talvez,
      // said in one breath with its subjunctive clause, does not.
      {"Felizmente o menino chegou cedo da escola.",
       "[f e l i z m e n t e o m e n i n o] ,/L/h/hb [c h e g o u c e d o d a e s c o l a] ./HLS/l/lb"},
      {"Talvez o menino chegue cedo da escola.",
       "[t a l v e z o m e n i n o c h e g u e c e d o d a e s c o l a] ./HLS/l/lb"},
      // A noun in -ança after mais is no verb form: the conjunction after
      // it joins two clauses and breaks.
      {"Os moradores do bairro pediram mais segurança e a prefeitura prometeu colocar câmeras nas ruas.",
       "[o s m o r a d o r e s d o b a i r r o p e d i r a m m a i s s e g u r a n ç a] ,/L/h/hb "
       "[e a p r e f e i t u r a p r o m e t e u c o l o c a r c â m e r a s n a s r u a s] ./HLS/l/lb"},
      // Twenty-five words without a comma, cut at their breaks.
      {"O menino que chegou ontem comprou um carro novo para a mãe dele e a irmã dele ficou muito contente com "
       "o presente que ele trouxe.",
       "[o m e n i n o q u e c h e g o u o n t e m] ,/L/h/hb "
       "[c o m p r o u u m c a r r o n o v o p a r a a m ã e d e l e] ,/L/h/hb [e a i r m ã d e l e] ,/L/h/hb "
       "[f i c o u m u i t o c o n t e n t e c o m o p r e s e n t e q u e e l e t r o u x e] ./HLS/l/lb"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(phrases_of(frfr61_marked::narrow(c.text)), frfr61_marked::narrow(c.phrases)) << c.text;
}

}  // namespace
}  // namespace phrasing_test
