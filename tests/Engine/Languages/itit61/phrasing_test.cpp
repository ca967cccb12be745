// The Italian phrasing rules on prepared word charts (the French tests'
// charts, with the Italian word fields "category:subcat"): the kinds of
// question and the values they give the phrase being built, the breaks
// of an unpunctuated stretch, the values of the special phrase kinds, and
// the nuclear accent with the accents around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"
#include "tests/Engine/Languages/frfr61/phrase_chart.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace phrasing_test {
namespace {

using Italian = program_test::Of<0x50000>;
constexpr int32_t kNo = 94;

class Phrasing : public frfr61_test::PhraseChartOf<Italian> {
 protected:
  Phrasing() { chart_fields_ = {"category", "subcat"}; }

  // A field of the phrase being built, by value name.
  std::string phrase_value(const char* field) const {
    const rvm_stream_decl& d = streams()[stream("inton_phr")];
    const int f = rvm::field_number(manifest(), "inton_phr", field);
    return d.fields[f].value_names[var_field("curr_phr_tok", "inton_phr", field)];
  }
  // "type nuc_tone phr_tone bound_tone" of the phrase being built.
  std::string phrase_values() const {
    return phrase_value("type") + ' ' + phrase_value("nuc_tone") + ' ' + phrase_value("phr_tone") + ' ' +
           phrase_value("bound_tone");
  }
  // A rule run on the chart's whole stretch (its first word's start to
  // its last word's end).
  int32_t on_stretch(const char* rule, const std::string& chart) {
    fresh();
    lay(chart);
    return run_quietly(rule, ptr_cell(0, start(0)), ptr_cell(1, end(static_cast<int>(words_.size()) - 1)));
  }
};

// ---------------------------------------------------------------------------
// Questions.

TEST_F(Phrasing, NoQuestionIsAWhQuestion) {
  for (const char* chart : {"dove/wh vai/verb", "chi/wh", "perché/wh:subord non/adv vieni/verb"})
    EXPECT_EQ(on_stretch("isitWH", chart), kNo) << chart;
}

TEST_F(Phrasing, AnAlternativeQuestionHoldsTheConjunctionOfAChoice) {
  struct Case {
    const char* chart;
    int32_t rc;
  } cases[] = {
      {"vieni/verb o/conj:coord resti/verb", 0},
      // The first word counts too; a one-word question never does.
      {"o/conj:coord resti/verb", 0},
      {"o/conj:coord", kNo},
      // Another coordinator, or an o that is no conjunction.
      {"vieni/verb oppure/conj:coord resti/verb", kNo},
      {"vieni/verb e/conj:coord resti/verb", kNo},
      {"vieni/verb o/undef resti/verb", kNo},
      {"vieni/verb ora/adv", kNo},
  };
  for (const Case& c : cases) EXPECT_EQ(on_stretch("isitAlt", c.chart), c.rc) << c.chart;
}

TEST_F(Phrasing, QuestionKindsGiveTheirTones) {
  struct Case {
    const char* rule;
    int16_t punct_class;
    const char* values;
    int wind_size;
  } cases[] = {
      {"assign_wh_quest_features", 14, "wh? L h hb", 0},
      {"assign_alt_quest_features", 14, "alt? L h hb", 0},
      {"assign_default_quest_features", 14, "? LSH h hb", 0},
      // The doubled question mark's class: its window is 7.
      {"assign_default_quest_features", 15, "?? LSH h hb", 7},
  };
  for (const Case& c : cases) {
    fresh();
    set_global("punct_class", c.punct_class);
    EXPECT_EQ(run_quietly(c.rule), 0) << c.rule;
    EXPECT_EQ(phrase_values(), c.values) << c.rule << " " << c.punct_class;
    EXPECT_EQ(var_field("curr_phr_tok", "inton_phr", "wind_size"), c.wind_size) << c.rule;
  }
}

TEST_F(Phrasing, ASemicolonFallsBeforeALongerPause) {
  fresh();
  set_global("punct_class", 12);
  set_global("phr_pause_dur", 150);
  EXPECT_EQ(run_quietly("semicolon_phrase"), 0);
  EXPECT_EQ(phrase_value("type"), ";");
  EXPECT_EQ(phrase_value("nuc_tone"), "HLS");
  EXPECT_EQ(global("phr_pause_dur"), 250);
  // Any other class: no semicolon phrase, and nothing changes.
  fresh();
  set_global("punct_class", 13);
  set_global("phr_pause_dur", 150);
  const std::string before = phrase_values();
  EXPECT_EQ(run_quietly("semicolon_phrase"), kNo);
  EXPECT_EQ(phrase_values(), before);
  EXPECT_EQ(global("phr_pause_dur"), 150);
}

// ---------------------------------------------------------------------------
// Breaks.

struct BreakCase {
  const char* chart;
  int word;
  int32_t rc;
  int16_t prio;
};

class Breaks : public Phrasing {
 protected:
  void expect(const char* rule, const std::vector<BreakCase>& cases) {
    for (const BreakCase& c : cases) {
      fresh();
      lay(c.chart);
      const int32_t rc = run_quietly(rule, ptr_cell(0, start(c.word)), ptr_cell(1, end(c.word)), short_cell(2, 0));
      EXPECT_EQ(rc, c.rc) << rule << ": " << c.chart;
      if (rc == 0) {
        EXPECT_EQ(cell_value(2), c.prio) << rule << ": " << c.chart;
      }
    }
  }
};

TEST_F(Breaks, ACoordinatorThatClosesItsPhraseMustBreak) {
  expect("find_lang_obligatory_phrase", {
      {"mangio/verb e/conj:coord | bevo/verb", 1, 0, 1},
      // One wh-word or subordinator before the phrase's end, not two words.
      {"mangio/verb e/conj:coord quando/conj:subord | bevo/verb", 1, 0, 1},
      {"mangio/verb e/conj:coord dove/wh | bevo/verb", 1, 0, 1},
      {"mangio/verb e/conj:coord quando/conj:subord bevo/verb", 1, kNo, 0},
      {"mangio/verb e/conj:coord bevo/verb", 1, kNo, 0},
      // No coordinator.
      {"mangio/verb quando/conj:subord", 1, kNo, 0},
  });
}

TEST_F(Breaks, PotentialBreaksBeforeCoordinatorsSubordinatorsAndVerbs) {
  expect("find_ital_potential_phrase", {
      // Unlike words joined: a break; like words: none, and the search ends.
      {"il/det:def gatto/nounadj e/conj:coord dorme/verb bene/adv", 2, 0, 2},
      {"il/det:def gatto/nounadj e/conj:coord cane/nounadj", 2, 0, 0},
      // oppure always may break, even first in its phrase.
      {"oppure/conj:coord resta/verb qui/adv", 0, 0, 2},
      {"e/conj:coord resta/verb qui/adv", 0, 0, 0},
      // Next to a word no pass could class: none.
      {"gatto/nounadj e/conj:coord xyz/undef", 1, 0, 0},
      {"come/adv pure/adv il/det:def cane/nounadj", 0, 0, 2},
      // A subordinator after a noun before a verb, after a verb before a
      // noun phrase or a verb; none at the phrase's start.
      {"il/det:def libro/nounadj che/conj:subord legge/verb", 2, 0, 2},
      {"dico/verb che/conj:subord il/det:def mio/pos libro/nounadj", 1, 0, 2},
      {"dico/verb che/conj:subord lo/pro legge/verb", 1, 0, 2},
      {"dico/verb che/conj:subord bene/adv", 1, 0, 0},
      {"che/conj:subord lo/pro legge/verb", 0, 0, 0},
      // A verb after a prepositional phrase; an auxiliary after a verb; a
      // modal after essere or avere.
      {"in/prep casa/nounadj mangio/verb", 2, 0, 2},
      {"in/prep la/det:def casa/nounadj mangio/verb", 3, 0, 2},
      {"voluto/verb ha/aux:hav", 1, 0, 2},
      {"è/verb:be potuto/verb:modal", 1, 0, 2},
      {"io/pro mangio/verb", 1, 0, 0},
      // Words that never get a potential break.
      {"dico/verb casa/nounadj mangio/verb", 1, kNo, 0},
      {"dico/verb in/prep casa/nounadj", 1, kNo, 0},
      {"dico/verb lo/pro leggo/verb", 1, kNo, 0},
  });
}

TEST_F(Breaks, NumberExpressionsStayWhole) {
  // coord_conj is given the next word's marks as its caller binds them.
  struct Case {
    const char* chart;
    int32_t rc;
    int16_t prio;
  } cases[] = {
      {"dieci/nounadj:num e/conj:coord un/det:indef mezzo/nounadj:num", 0, 0},
      {"dieci/nounadj:num e/conj:coord poi/adv undici/nounadj:num", 0, 0},
      {"dieci/nounadj:num o/conj:coord pure/adv venti/nounadj:num", 0, 0},
      {"dieci/nounadj:num e/conj:coord cinque/nounadj:num", 0, 2},
      {"dieci/nounadj:num e/conj:coord basta/verb", 0, 2},
      {"dieci/nounadj:num é/conj:coord poi/adv", 0, 0},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    const int32_t rc = run_quietly("coord_conj", ptr_cell(0, start(1)), ptr_cell(1, end(1)), ptr_cell(2, start(2)),
                                   ptr_cell(3, end(2)), short_cell(4, 0));
    EXPECT_EQ(rc, c.rc) << c.chart;
    EXPECT_EQ(cell_value(4), c.prio) << c.chart;
  }
}

TEST_F(Breaks, TheHookAlwaysSucceeds) {
  expect("find_lang_potential_phrase", {
      {"dico/verb casa/nounadj mangio/verb", 1, 0, 0},
      {"in/prep casa/nounadj mangio/verb", 2, 0, 2},
  });
}

// ---------------------------------------------------------------------------
// The values of the special phrase kinds.

TEST_F(Phrasing, PhraseKindsGiveTheirValues) {
  struct Case {
    int16_t kind;
    const char* chart;
    const char* values;
  } cases[] = {
      {0, "disse/verb Marco/nounadj", ". H l lb"},
      {1, "disse/verb Marco/nounadj", ". none l lb"},
      {2, "vero/adv", ". noneZero l lb"},
      {3, "Marco/nounadj", ". none l hb"},
      // A reporting clause after a question: fewer than seven words of its
      // phrase keep the rise, seven do not, and the count stops at the
      // phrase's end.
      {4, "a/prep b/nounadj c/nounadj d/nounadj e/nounadj f/nounadj", ". noneZero h hb"},
      {4, "a/prep b/nounadj c/nounadj d/nounadj e/nounadj f/nounadj | g/nounadj h/nounadj", ". noneZero h hb"},
      {4, "a/prep b/nounadj c/nounadj d/nounadj e/nounadj f/nounadj g/nounadj", ". none l lb"},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_global("curr_phr_kind", c.kind);
    EXPECT_EQ(run_quietly("assign_currPhr_vals", ptr_cell(0, start(0))), 0);
    EXPECT_EQ(phrase_values(), c.values) << c.kind << " " << c.chart;
    EXPECT_EQ(global("curr_phr_kind"), 0);
  }
}

// ---------------------------------------------------------------------------
// The nuclear accent.

TEST_F(Phrasing, ListedWordsMoveTheNucleusBackAtMostTwoWords) {
  struct Case {
    const char* chart;
    int32_t rc;
    int nucleus;
  } cases[] = {
      {"ho/aux visto/verb Marco/nounadj", kNo, 2},
      // A last word that draws it keeps it, whatever stands before.
      {"non/adv vedo/verb niente/pro", 0, 2},
      {"non/adv mai/adv niente/pro", 0, 2},
      {"l'/pro ho/aux fatto/verb ormai/adv", 0, 2},
      {"non/adv ho/aux niente/pro oggi/adv", 0, 2},
      // w-1 and w-2 both draw it: w-1.
      {"è/verb tutto/pro niente/pro qui/adv", 0, 2},
      {"non/adv vedo/verb niente/pro oggi/adv qui/adv", 0, 2},
      {"l'/pro ho/aux fatto/verb ormai/adv oggi/adv", 0, 2},
      // w-1 would pass it back, but opens the phrase: it stays on W.
      {"poi/adv basta/verb", kNo, 1},
      {"dico/verb poi/adv basta/verb", 0, 0},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    const int last = static_cast<int>(words_.size()) - 1;
    const int32_t rc = run_quietly("ital_specific_word_cases", ptr_cell(0, start(last)), ptr_cell(1, end(last)),
                                   ptr_cell(2, start(last - 1)));
    EXPECT_EQ(rc, c.rc) << c.chart;
    const int expected = c.rc == 0 ? c.nucleus : last;
    EXPECT_EQ(word_at(0), expected) << c.chart;
  }
}

TEST_F(Phrasing, ThePhraseWithoutANucleusGetsNone) {
  prepare("ho/aux visto/verb Marco/nounadj", "1 1 1", "", "nuc_tone=noneZero");
  EXPECT_EQ(run_quietly("get_nuclear_accent", ptr_cell(0, start(0)), ptr_cell(1, end(2)), ptr_cell(2, 0),
                        ptr_cell(3, 0)),
            kNo);
  EXPECT_EQ(levels(), "1 1 1");
  // With a tone, the moved nucleus is marked.
  prepare("l'/pro ho/aux fatto/verb ormai/adv", "-1 0 1 1", "", "nuc_tone=HLS");
  EXPECT_EQ(run_quietly("get_nuclear_accent", ptr_cell(0, start(0)), ptr_cell(1, end(3)), ptr_cell(2, 0),
                        ptr_cell(3, 0)),
            0);
  EXPECT_EQ(word_at(2), 2);
  EXPECT_EQ(levels(), "-1 0 2 1");
}

// ---------------------------------------------------------------------------
// Accents.

TEST_F(Phrasing, AnEmphaticNucleusOfAFallingPhraseIsSaidHigh) {
  struct Case {
    const char* levels;
    const char* phrase;
    const char* tone, *accent, *after;
  } cases[] = {
      {"1 1 2", "nuc_tone=HLS", "HLS", "hls", "1 1 2"},
      {"-1 1 3", "nuc_tone=HLS", "H", "h", "-1 0 3"},
      // Across an unstressed word, the stressed one before it.
      {"1 -1 3", "nuc_tone=HLS", "H", "h", "0 -1 3"},
      // Before a strong emphasis the run before it goes down too, but the
      // sentence's first word.
      {"1 1 1 1 4", "nuc_tone=LHS", "LHS", "lhs", "1 0 0 0 4"},
      // A question's word before the nucleus gives way.
      {"1 1 2", "nuc_tone=LSH type=?", "LSH", "lsh", "1 0 2"},
      {"1 -1 2", "nuc_tone=LSH type=?", "LSH", "lsh", "1 -1 2"},
  };
  for (const Case& c : cases) {
    const std::string chart = std::count(c.levels, c.levels + std::strlen(c.levels), ' ') == 4
                                  ? "a/prep b/nounadj c/nounadj d/nounadj e/nounadj"
                                  : "a/prep b/nounadj c/nounadj";
    prepare(chart, c.levels, "", c.phrase);
    const int last = static_cast<int>(words_.size()) - 1;
    EXPECT_EQ(run_quietly("adjust_accents", ptr_cell(0, start(0)), ptr_cell(1, end(last)), ptr_cell(2, start(last)),
                          ptr_cell(3, end(last))),
              0)
        << c.levels;
    EXPECT_EQ(phrase_field("nuc_tone"), c.tone) << c.levels;
    EXPECT_EQ(field(last, "acc_valu"), c.accent) << c.levels;
    EXPECT_EQ(levels(), c.after) << c.levels;
  }
  // Before a strong emphasis the run goes on into the phrases before,
  // up to the nearest word of level 2 or more, or all but the sentence's
  // first word.
  for (const auto& [before, after] : {std::pair{"1 2 1 1 4", "1 2 0 0 4"}, std::pair{"1 1 1 1 4", "1 0 0 0 4"}}) {
    prepare("a/prep b/nounadj | c/nounadj d/nounadj e/nounadj", before);
    set_phrase_field("nuc_tone", "HLS", 2);
    set_ptr("sent_start_ptr", start(0));
    EXPECT_EQ(run_quietly("adjust_accents", ptr_cell(0, start(2)), ptr_cell(1, end(4)), ptr_cell(2, start(4)),
                          ptr_cell(3, end(4))),
              0);
    EXPECT_EQ(levels(), after) << before;
  }
  prepare("a/prep b/nounadj c/nounadj", "1 1 3", "", "nuc_tone=noneZero");
  EXPECT_EQ(run_quietly("adjust_accents", ptr_cell(0, start(0)), ptr_cell(1, end(2)), ptr_cell(2, start(2)),
                        ptr_cell(3, end(2))),
            kNo);
  EXPECT_EQ(levels(), "1 1 3");
}

}  // namespace
}  // namespace phrasing_test

namespace phrasing_test {
namespace {

// ---------------------------------------------------------------------------
// Commas and the phrases after a comma. A chart's comma is a text piece
// ("lunedì^(, )^cinque"); the comma's mark is the end of the word before.

class Commas : public Phrasing {
 protected:
  // The chart, with the major phrase ending at its last word.
  void lay_major(const std::string& chart) {
    fresh();
    lay(chart);
    set_ptr("major_phr_end_ptr", end(static_cast<int>(words_.size()) - 1));
  }
  // A rule on the words from word w to the last, as the phrase after a
  // comma.
  int32_t after_comma(const char* rule, const std::string& chart, int w) {
    lay_major(chart);
    return run_quietly(rule, ptr_cell(0, start(w)), ptr_cell(1, end(static_cast<int>(words_.size()) - 1)),
                       short_cell(2, 1));
  }
};

TEST_F(Commas, ADayWordRunsIntoItsDate) {
  struct Case {
    const char* chart;
    int32_t rc;
    int pause;
    const char* bound;
  } cases[] = {
      {"lunedì^(, )^cinque/nounadj:num maggio/nounadj arrivo/verb", 0, 50, "hb"},
      // No date after the day word: nothing changes, but the rule holds
      // (and so no continuation is looked for).
      {"lunedì^(, )^cinque/nounadj:num volte/nounadj", 0, 150, "lb"},
      {"lunedì^(, )^arrivo/verb", 0, 150, "lb"},
      {"allora^(, )^cinque/nounadj:num maggio/nounadj", kNo, 150, "lb"},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_global("phr_pause_dur", 150);
    const uint32_t second = words_.size() > 2 ? start(2) : 0, second_end = words_.size() > 2 ? end(2) : 0;
    EXPECT_EQ(run_quietly("ital_day_date", ptr_cell(0, start(0)), ptr_cell(1, end(0)), ptr_cell(2, start(0)),
                          ptr_cell(3, end(0)), ptr_cell(4, start(1)), ptr_cell(5, second), ptr_cell(6, second_end)),
              c.rc)
        << c.chart;
    EXPECT_EQ(global("phr_pause_dur"), c.pause) << c.chart;
    EXPECT_EQ(phrase_value("bound_tone"), c.bound) << c.chart;
  }
}

TEST_F(Commas, AConnectiveThatOpensItsMajorPhraseContinues) {
  struct Case {
    const char* chart;
    int first, last;
    int32_t rc;
  } cases[] = {
      {"insomma/adv^(, )^andiamo/verb", 0, 0, 0},
      {"per/prep esempio/nounadj^(, )^andiamo/verb", 0, 1, 0},
      // Not the major phrase's first phrase; not listed; too long.
      {"andiamo/verb^(, )^insomma/adv^(, )^dai/verb", 1, 1, kNo},
      {"casa/nounadj^(, )^andiamo/verb", 0, 0, kNo},
      {"per/prep esempio/nounadj oggi/adv^(, )^andiamo/verb", 0, 2, kNo},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    EXPECT_EQ(run_quietly("ital_continuation_phrase", ptr_cell(0, start(c.first)), ptr_cell(1, end(c.last))), c.rc)
        << c.chart;
  }
  // The values are the connective's own, not the defaults': a phrase that
  // starts low is raised.
  fresh();
  lay("insomma/adv^(, )^andiamo/verb");
  set_global("curr_phr_kind", 0);
  run_quietly("assign_wh_quest_features");
  ASSERT_EQ(phrase_value("nuc_tone"), "L");
  EXPECT_EQ(run_quietly("ital_continuation_phrase", ptr_cell(0, start(0)), ptr_cell(1, end(0))), 0);
  EXPECT_EQ(phrase_value("nuc_tone"), "H");
  EXPECT_EQ(phrase_value("bound_tone"), "lb");
}

TEST_F(Commas, ThePhrasesAfterAComma) {
  struct Case {
    const char* chart;
    int first;
    int32_t rc;
    int kind;  // the kind the phrase is given
  } cases[] = {
      // Tags, whatever ends the major phrase.
      {"sei/verb qui/adv^(, )^vero/adv", 2, 0, 2},
      {"sei/verb qui/adv^(, )^non/adv è/verb vero/adv", 2, 0, 2},
      // Vocatives that close the sentence.
      {"vieni/verb^(, )^signora/nounadj", 1, 0, 3},
      {"vieni/verb^(, )^signori/nounadj", 1, 0, 3},
      {"vieni/verb^(, )^signoro/nounadj", 1, kNo, 0},
      {"vieni/verb^(, )^mio/pos caro/nounadj", 1, 0, 3},
      {"vieni/verb^(, )^mio/pos libro/nounadj", 1, kNo, 0},
      {"vieni/verb^(, )^signor/nounadj barone/nounadj", 1, 0, 3},
      // Inverted reporting clauses: verb of saying, then a subject.
      {"arrivo/verb^(, )^disse/verb Marco/nounadj", 1, 0, 1},
      {"arrivo/verb^(, )^ha/aux:hav detto/verb lei/pro", 1, 0, 1},
      {"arrivo/verb^(, )^rispose/verb il/det:def vecchio/nounadj signore/nounadj piano/adv", 1, 0, 1},
      {"arrivo/verb^(, )^disse/verb", 1, kNo, 0},
      {"arrivo/verb^(, )^mangiò/verb Marco/nounadj", 1, kNo, 0},
      {"arrivo/verb^(, )^Marco/nounadj disse/verb", 1, kNo, 0},
  };
  for (const Case& c : cases) {
    lay_major(c.chart);
    set_global("last_phrase_num", 1);
    set_global("curr_phr_kind", 0);
    const int last = static_cast<int>(words_.size()) - 1;
    EXPECT_EQ(run_quietly("post_comma_phrase", ptr_cell(0, start(c.first)), ptr_cell(1, end(last))), c.rc) << c.chart;
    EXPECT_EQ(global("curr_phr_kind"), c.kind) << c.chart;
  }
}

TEST_F(Commas, WhatThePhrasesAfterACommaNeed) {
  // Before any phrase has been inserted none is recognised.
  lay_major("sei/verb qui/adv^(, )^vero/adv");
  set_global("last_phrase_num", 0);
  EXPECT_EQ(run_quietly("post_comma_phrase", ptr_cell(0, start(2)), ptr_cell(1, end(2))), kNo);
  EXPECT_EQ(global("curr_phr_kind"), 0);
  // A vocative or a reporting clause must close its major phrase; a tag
  // need not.
  for (const char* chart : {"vieni/verb^(, )^signora/nounadj^(, )^dai/verb",
                            "arrivo/verb^(, )^disse/verb Marco/nounadj^(, )^dai/verb"}) {
    lay_major(chart);
    const int last = static_cast<int>(words_.size()) - 2;
    EXPECT_EQ(run_quietly("ital_vocative_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(last))), kNo) << chart;
    EXPECT_EQ(run_quietly("ital_said_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(last)), short_cell(2, 1)), kNo)
        << chart;
  }
  lay_major("sei/verb qui/adv^(, )^vero/adv^(, )^dai/verb");
  EXPECT_EQ(run_quietly("ital_tag_phrase", ptr_cell(0, start(2)), ptr_cell(1, end(2))), 0);
  // A phrase already given a kind is no reporting clause.
  lay_major("arrivo/verb^(, )^disse/verb Marco/nounadj");
  set_global("curr_phr_kind", 2);
  EXPECT_EQ(after_comma("said_phrase", "arrivo/verb^(, )^disse/verb Marco/nounadj", 1), 0);
  set_global("curr_phr_kind", 2);
  EXPECT_EQ(run_quietly("said_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(2)), short_cell(2, 1)), kNo);
  EXPECT_EQ(global("curr_phr_kind"), 2);
}

// ---------------------------------------------------------------------------
// The comma that makes no phrase, and quotations.

class Quotes : public Commas {
 protected:
  Quotes() { lay_phrases_ = false; }
  // The chart with a phrase boundary at the end of word w (its comma).
  void lay_comma(const std::string& chart, int w) {
    fresh();
    lay(chart);
    rvm::LangScope scope(program_->lang);
    vdef_proj(in_, end(w), stream("inton_phr"));
  }
  bool boundary_at(uint32_t mark) const { return rvm::in_stream(in_, mark, stream("inton_phr")); }
};

TEST_F(Quotes, TheSameIntensifierTwiceIsOnePhrase) {
  struct Case {
    const char* chart;
    bool joined;
  } cases[] = {
      {"molto/adv^(, )^molto/adv bello/nounadj", true},
      {"molte/adv^(, )^molte/adv case/nounadj", true},
      // Two endings: the comma stays.
      {"molto/adv^(, )^molte/adv case/nounadj", false},
      {"molto/adv^(, )^bello/nounadj", false},
      {"moltissimo/adv^(, )^moltissimo/adv", false},
  };
  for (const Case& c : cases) {
    lay_comma(c.chart, 0);
    EXPECT_EQ(run_quietly("lang_non_phrasal_comma", ptr_cell(0, end(0))), 0) << c.chart;
    EXPECT_EQ(boundary_at(end(0)), !c.joined) << c.chart;
  }
}

TEST_F(Quotes, ACommaAfterAClosingQuotationMark) {
  struct Case {
    const char* chart;
    int word;  // the word the comma follows
    int32_t rc;
  } cases[] = {
      {"(«)^arrivo/verb^(», )^disse/verb Marco/nounadj", 0, 0},
      {"(\")^arrivo/verb^(\", )^disse/verb Marco/nounadj", 0, 0},
      {"(\")^vengo/verb domani/adv^(\", )^disse/verb Marco/nounadj", 1, 0},
      {"(')^arrivo/verb^(', )^disse/verb", 0, 0},
      // The quotation must open the sentence; no closing mark of its style
      // may stand inside it (an apostrophe in an apostrophe quotation).
      {"ieri/adv (\")^arrivo/verb^(\", )^disse/verb", 1, kNo},
      {"(')^l'^arrivo/verb^(', )^disse/verb", 1, kNo},
      // The closing mark without its opening one, and no closing mark.
      {"arrivo/verb^(», )^disse/verb", 0, kNo},
      {"(«)^arrivo/verb^(, )^disse/verb", 0, kNo},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_ptr("sentence_origin", rvm::chart(in_)->start_mark);
    EXPECT_EQ(run_quietly("follows_end_quote", ptr_cell(0, end(c.word))), c.rc) << c.chart;
  }
}

TEST_F(Quotes, AQuotationClosedByACommaFallsAndAnnouncesItsReportingClause) {
  lay_comma("(«)^arrivo/verb^(», )^disse/verb Marco/nounadj", 0);
  set_ptr("sentence_origin", rvm::chart(in_)->start_mark);
  set_global("phr_pause_dur", 150);
  EXPECT_EQ(run_quietly("comma_at_end_quote", ptr_cell(0, start(0)), ptr_cell(1, end(0))), 0);
  // The quotation's phrase is inserted with its fall and a short pause;
  // the next phrase is the reporting clause.
  EXPECT_EQ(phrase_field("nuc_tone"), "HLS");
  EXPECT_EQ(global("next_phr_kind"), 0) << "handed on when the phrase was inserted";
  EXPECT_EQ(global("curr_phr_kind"), 1);
  EXPECT_EQ(global("phr_pause_dur"), 150) << "back to the default after the pause";
}

TEST_F(Quotes, AFinalMarkInsideAClosingQuotation) {
  struct Case {
    const char* chart;
    int32_t rc;
  } cases[] = {
      {"(\")^vieni/verb^(?\")", 0},
      {"(\")^vieni/verb^(!\")", 0},
      // An apostrophe inside a word is passed over; one that could close
      // the quotation is not.
      {"(')^l'^hai/verb visto/verb^(?')", 0},
      {"(')^hai/verb^(' )^visto/verb^(?')", kNo},
      // Guillemets are not recognised before a final mark.
      {"(«)^vieni/verb^(?»)", kNo},
      {"vieni/verb^(?\")", kNo},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_ptr("sentence_origin", rvm::chart(in_)->start_mark);
    const int last = static_cast<int>(words_.size()) - 1;
    EXPECT_EQ(run_quietly("precedes_end_quote", ptr_cell(0, end(last))), c.rc) << c.chart;
  }
}

}  // namespace
}  // namespace phrasing_test

namespace phrasing_test {
namespace {

// ---------------------------------------------------------------------------
// Word stress in the phrase.

struct StressCase {
  const char* chart;
  const char* levels;
  const char* phrase;  // the phrase's fields
  const char* after;
};

class WordStress : public Phrasing {
 protected:
  void expect(const std::vector<StressCase>& cases) {
    for (const StressCase& c : cases) {
      prepare(c.chart, c.levels, "", c.phrase);
      const int last = static_cast<int>(words_.size()) - 1;
      set_ptr("sent_start_ptr", start(0));
      set_ptr("sent_end_ptr", end(last));
      set_ptr("major_phr_end_ptr", end(last));
      EXPECT_EQ(run_quietly("adjust_word_stress", ptr_cell(0, start(0)), ptr_cell(1, end(last))), 0) << c.chart;
      EXPECT_EQ(levels(), c.after) << c.chart << " (" << c.phrase << ")";
    }
  }
};

TEST_F(WordStress, PhrasesWithoutANucleusOfTheirOwn) {
  expect({
      {"dunque/adv", "-1", "nuc_tone=none", "0"},
      {"vero/adv", "1", "nuc_tone=noneZero", "0"},
      {"vero/adv", "-1", "nuc_tone=noneZero", "0"},
      // A one-word phrase with a nucleus is settled without the cases.
      {"dunque/adv", "-1", "nuc_tone=H", "-1"},
      // A longer one loses every stress, and no case runs for it.
      {"disse/verb Marco/nounadj piano/adv", "1 1 -1", "nuc_tone=noneZero", "0 0 -1"},
      {"per/prep favore/nounadj", "1 1", "nuc_tone=noneZero", "0 0"},
  });
}

TEST_F(WordStress, VerbsAndTheLastWord) {
  expect({
      // An unstressed last word takes a stress.
      {"guarda/verb lì/adv", "1 -1", "nuc_tone=H", "1 1"},
      // A listed verb left unstressed is stressed at its phrase's end
      // only; an unlisted one stays.
      {"lui/pro sta/verb", "1 0", "nuc_tone=H", "1 1"},
      {"lui/pro sta/verb bene/adv", "1 0 1", "nuc_tone=H", "1 0 1"},
      {"lui/pro può/aux:modal", "1 0", "nuc_tone=H", "1 1"},
      {"lui/pro mangia/verb", "1 0", "nuc_tone=H", "1 0"},
  });
}

TEST_F(WordStress, TheCasesInTheirOrder) {
  expect({
      // 1. After non: essere, or the participle after it.
      {"non/adv è/verb:be stato/verb:pastpart lui/pro", "1 0 0 1", "nuc_tone=H", "1 0 1 1"},
      {"non/adv è/verb:be vero/adv", "1 0 1", "nuc_tone=H", "1 1 1"},
      // 2. Fixed expressions: the word before the last.
      {"per/prep favore/nounadj vieni/verb", "1 1 1", "nuc_tone=H", "-1 1 1"},
      {"per/prep lo/det più/adv vieni/verb", "1 1 1 1", "nuc_tone=H", "1 -1 1 1"},
      {"buona/nounadj sera/nounadj Marco/nounadj", "1 1 1", "nuc_tone=H", "-1 1 1"},
      // 3. A two-word connective alone in its phrase.
      {"per/prep esempio/nounadj", "1 1", "nuc_tone=H", "-1 1"},
      // 4. A pronoun after its preposition.
      {"vieni/verb con/prep me/pro ora/adv", "1 -1 -1 1", "nuc_tone=H", "1 -1 1 1"},
      // 5. pure after a stressed word, but a pronoun.
      {"vieni/verb pure/adv qui/adv", "1 1 1", "nuc_tone=H", "1 0 1"},
      {"lui/pro pure/adv qui/adv", "1 1 1", "nuc_tone=H", "1 1 1"},
      // 6. A title before a capitalised name; san unstressed.
      {"san/nounadj Marco/nounadj", "1 1", "nuc_tone=H", "-1 1"},
      {"signor/nounadj Rossi/nounadj", "1 1", "nuc_tone=H", "0 1"},
      {"signor/nounadj rossi/nounadj", "1 1", "nuc_tone=H", "1 1"},
      // 7. A demonstrative before a conjunction.
      {"questo/dem e/conj quello/dem", "0 -1 0", "nuc_tone=H", "1 -1 0"},
      // 8. The stress moves from the word before.
      {"è/verb:be troppo/adv bello/nounadj", "1 1 1", "nuc_tone=H", "-1 1 1"},
      {"lui/pro se/pro stesso/nounadj", "1 1 1", "nuc_tone=H", "1 -1 1"},
      // 9. An auxiliary after chi with more to come.
      {"chi/pro ha/aux:hav detto/verb:pastpart questo/dem", "1 1 1 1", "nuc_tone=H", "1 -1 1 1"},
      {"chi/pro ha/aux:hav", "1 1", "nuc_tone=H", "1 1"},
  });
}

TEST_F(WordStress, YesNoQuestions) {
  expect({
      {"chi/pro è/verb:be lei/pro", "1 1 1", "nuc_tone=LSH type=?", "-1 1 1"},
      {"di/prep chi/pro è/verb:be questo/dem", "1 1 1 1", "nuc_tone=LSH type=?", "1 -1 1 1"},
      {"che/pro cosa/pro è/verb:be", "1 0 0", "nuc_tone=LSH type=?", "1 1 1"},
      {"perché/adv vieni/verb", "0 1", "nuc_tone=LSH type=?", "1 1"},
      {"come/adv è/verb:be", "0 1", "nuc_tone=LSH type=?", "0 1"},
      // Not in a statement.
      {"perché/adv vieni/verb", "0 1", "nuc_tone=H", "0 1"},
  });
}

}  // namespace
}  // namespace phrasing_test

namespace phrasing_test {
namespace {

// ---------------------------------------------------------------------------
// A stretch without punctuation cut at its break priorities.

class Unpuncted : public Phrasing {
 protected:
  Unpuncted() { lay_phrases_ = false; }
  // n words between the stretch's two boundaries, with their priorities.
  void lay_stretch(int n, const std::vector<std::pair<int, int16_t>>& priorities) {
    fresh();
    std::string chart;
    for (int w = 0; w < n; ++w) chart += (w == 0 ? "" : " ") + std::string("casa/nounadj");
    lay(chart);
    rvm::LangScope scope(program_->lang);
    vdef_proj(in_, start(0), stream("inton_phr"));
    vdef_proj(in_, end(n - 1), stream("inton_phr"));
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "brk_priority");
    for (const auto& [w, p] : priorities) pvv::store<int16_t>(rvm::tok_data(token(w)) + d.field_offsets[f], p);
  }
  // The words whose start became a phrase boundary, blank-separated.
  std::string boundaries() const {
    std::string out;
    for (int w = 1; w < static_cast<int>(words_.size()); ++w)
      if (rvm::in_stream(in_, start(w), stream("inton_phr"))) out += (out.empty() ? "" : " ") + std::to_string(w);
    return out;
  }
};

TEST_F(Unpuncted, BreaksAreMadeByLevelWhereBothSidesKeepEnoughWords) {
  struct Case {
    int words;
    std::vector<std::pair<int, int16_t>> priorities;
    int16_t limit;
    const char* boundaries;
  } cases[] = {
      {10, {{5, 2}}, 4, "5"},
      // A negative priority is as strong as its size.
      {10, {{5, -2}}, 4, "5"},
      // Level 1 alone makes only the obligatory breaks.
      {10, {{5, 2}}, 1, ""},
      // At level 1 nothing need follow: right before the last word.
      {10, {{9, 1}}, 1, "9"},
      // Of two neighbours of one level the first only.
      {10, {{4, 2}, {5, 2}}, 4, "4"},
      // Too near an edge for its level.
      {10, {{2, 2}}, 4, ""},
      {10, {{7, 2}}, 4, ""},
      // Level 4 needs six words on each side; a limit above 4 is 4.
      {13, {{6, 4}}, 9, "6"},
      {13, {{6, 4}}, 3, ""},
  };
  for (const Case& c : cases) {
    lay_stretch(c.words, c.priorities);
    EXPECT_EQ(run_quietly("insert_unpuncted_phrases", ptr_cell(0, start(0)), ptr_cell(1, end(c.words - 1)),
                          short_cell(2, c.limit)),
              0);
    const std::string expected = c.boundaries;
    EXPECT_EQ(boundaries(), expected) << c.words << " words, limit " << c.limit;
    // The range start is left at the last piece, which the caller inserts.
    const int piece = expected.empty() ? 0 : std::stoi(expected.substr(expected.rfind(' ') + 1));
    EXPECT_EQ(word_at(0), piece) << expected;
  }
}

}  // namespace
}  // namespace phrasing_test

namespace phrasing_test {
namespace {

// ---------------------------------------------------------------------------
// Sentences through the sentence loop: their phrases, each with its words
// and "type/nuc_tone/phr_tone/bound_tone".

using Sentences = frfr61_test::PhraseSentencesOf<Italian>;

TEST_F(Sentences, PhrasesAndTheirTones) {
  struct Case {
    const char* text;
    const char* phrases;
  } cases[] = {
      // A quotation closed by a comma falls; its reporting clause follows
      // without a nucleus.
      {"«Arrivo», disse Marco.", "[a r r i v o] ,/HLS/l/lb [d i s s e m a r c o] ./none/l/lb"},
      {"\"Arrivo\", disse Marco.", "[a r r i v o] ,/HLS/l/lb [d i s s e m a r c o] ./none/l/lb"},
      // A tag after a comma, a vocative closing the sentence.
      {"Sei qui, vero?", "[s e i q u i] ,/H/l/lb [v e r o] ?/noneZero/l/hb"},
      {"Vieni, signora.", "[v i e n i] ,/H/l/lb [s i g n o r a] ./none/l/hb"},
      // The repeated intensifier is one phrase.
      {"Molto, molto bello.", "[m o l t o m o l t o b e l l o] ./H/l/lb"},
      // A yes/no question; a semicolon.
      {"Quante case hai?", "[q u a n t e c a s e h a i] ?/LSH/h/hb"},
      {"Io mangio; tu bevi.", "[i o m a n g i o] ;/HLS/l/lb [t u b e v i] ./H/l/lb"},
      // A long stretch without commas breaks before oppure, which the
      // dictionary makes a coordinator.
      {"Stasera guardiamo un bel film alla televisione oppure andiamo a teatro con i nostri amici.",
       "[s t a s e r a g u a r d i a m o u n b e l f i l m a l l a t e l e v i s i o n e] ,/H/l/lb "
       "[o p p u r e a n d i a m o a t e a t r o c o n i n o s t r i a m i c i] ./H/l/lb"},
      // And before siccome, which the dictionary makes a subordinator,
      // between a noun and the verb of its clause.
      {"Siamo rimasti a casa tutto il giorno siccome pioveva molto forte.",
       "[s i a m o r i m a s t i a c a s a t u t t o i l g i o r n o] ,/H/l/lb "
       "[s i c c o m e p i o v e v a m o l t o f o r t e] ./H/l/lb"},
  };
  for (const Case& c : cases) EXPECT_EQ(phrases_of(frfr61_marked::narrow(c.text)), c.phrases) << c.text;
}

}  // namespace
}  // namespace phrasing_test
