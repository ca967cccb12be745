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
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace phrasing_test {
namespace {

using Italian = program_test::Of<0x50000>;
constexpr int32_t kNo = 94;

class Phrasing : public frfr61_test::WordChartOf<Italian> {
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
  // The word whose start (or end) the position in cell i is, or -1.
  int word_at(int i, bool end_edge = false) const {
    const uint32_t at = pvv::load<uint32_t>(cells_ + 8 * i, 4);
    for (int w = 0; w < static_cast<int>(words_.size()); ++w)
      if ((end_edge ? end(w) : start(w)) == at) return w;
    return -1;
  }
  // A nuclear-tone field of the phrase over the chart's first phrase.
  std::string phrase_field(const char* field, int w = 0) const {
    rvm::LangScope scope(program_->lang);
    const int sn = stream("inton_phr");
    uint32_t t = start(w);
    for (int n = 0; n < 100 && t != 0 && rvm::is_mark(t); ++n) t = rvm::right(in_, t, sn);
    const rvm_stream_decl& d = streams()[sn];
    const int f = rvm::field_number(manifest(), "inton_phr", field);
    return d.fields[f].value_names[rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type)];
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
      if (rc == 0) EXPECT_EQ(cell_value(2), c.prio) << rule << ": " << c.chart;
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
  prepare("a/prep b/nounadj c/nounadj", "1 1 3", "", "nuc_tone=noneZero");
  EXPECT_EQ(run_quietly("adjust_accents", ptr_cell(0, start(0)), ptr_cell(1, end(2)), ptr_cell(2, start(2)),
                        ptr_cell(3, end(2))),
            kNo);
  EXPECT_EQ(levels(), "1 1 3");
}

}  // namespace
}  // namespace phrasing_test
