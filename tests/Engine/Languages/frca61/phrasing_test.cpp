// The Canadian phrase-level rules on prepared word charts (the French
// tests' charts, laid on either program): each word's stress after a
// destressing rule, the accentual-phrase marks and floating tones, and the
// ending of the phrase before a special phrase. Where the Canadian rule
// reads a case otherwise than France's, the French program's reading of
// the same chart stands beside it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace phrasing_test {
namespace {

using Canadian = program_test::Of<0x30001>;
using French = program_test::Of<0x30000>;

template <class Program>
class PhrasingOf : public frfr61_test::WordChartOf<Program> {
  using Base = frfr61_test::WordChartOf<Program>;

 protected:
  using Base::end;
  using Base::in_;
  using Base::levels;
  using Base::on_word;
  using Base::prepare;
  using Base::program_;
  using Base::ptr_cell;
  using Base::start;
  using Base::stream;
  using Base::token_value;
  using Base::words_;

  // The phrase token that begins at word w's start.
  uint32_t phrase_at(int w) const {
    rvm::LangScope scope(program_->lang);
    uint32_t t = start(w);
    for (int n = 0; n < 100 && t != 0 && rvm::is_mark(t); ++n) t = rvm::right(in_, t, stream("inton_phr"));
    return t;
  }
  // "type nuc_tone phr_tone bound_tone" of the phrase at word w.
  std::string phrase_fields(int w) const {
    std::string out;
    for (const char* f : {"type", "nuc_tone", "phr_tone", "bound_tone"})
      out += (out.empty() ? "" : " ") + token_value(phrase_at(w), "inton_phr", f);
    return out;
  }

  struct WordCase {
    const char* chart;
    const char* levels;
    int word;
    const char* want;
    const char* words_fields = "";
  };
  // Runs a word rule on each chart's word and compares every word's level.
  void expect_word(const char* rule, const std::vector<WordCase>& cases) {
    for (const WordCase& c : cases) {
      prepare(c.chart, c.levels, c.words_fields == nullptr ? "" : c.words_fields);
      const int last = static_cast<int>(words_.size()) - 1;
      on_word(rule, c.word, ptr_cell(2, end(last)), ptr_cell(3, end(last)));
      EXPECT_EQ(levels(), c.want) << rule << ": " << c.chart;
    }
  }
};

using Phrasing = PhrasingOf<Canadian>;
using FrenchPhrasing = PhrasingOf<French>;

// The word-stress rules: where France reads a chart otherwise, its
// reading is FrenchPhrasing's test of the same chart below.
TEST_F(Phrasing, NumberSeries) {
  expect_word("destress_number_series", {
      // A number before its noun or adjective loses its stress, in Canada
      // only; not before tout, a participle or a name.
      {"deux/nounadj::num chats/nounadj", "1 1", 0, "0 1"},
      {"trois/nounadj::num petits/nounadj chats/nounadj", "1 1 1", 0, "0 1 1"},
      {"deux/nounadj::num tous/nounadj:tout", "1 1", 0, "1 1"},
      {"deux/nounadj::num venus/nounadj::pastpart", "1 1", 0, "1 1"},
      {"deux/nounadj::num allant/nounadj::prespart", "1 1", 0, "1 1"},
      {"deux/nounadj::num Martin/nounadj:proper", "1 1", 0, "1 1"},
      {"deux/nounadj::num dorment/verb", "1 1", 0, "1 1"},
      // Two numbers, with the connector or without: the first loses it.
      {"deux/nounadj::num trois/nounadj::num", "1 1", 0, "0 1"},
      {"vingt/nounadj::num et/conj::coord un/nounadj::num", "1 -1 1", 0, "0 -1 1"},
      // Three and four: every number but the last; a number at 2 inside
      // the span keeps it.
      {"cent/nounadj::num deux/nounadj::num mille/nounadj::num", "1 1 1", 0, "0 0 1"},
      {"deux/nounadj::num mille/nounadj::num trois/nounadj::num cents/nounadj::num", "1 1 1 1", 0, "0 0 0 1"},
      {"cent/nounadj::num deux/nounadj::num mille/nounadj::num", "1 2 1", 0, "0 2 1"},
      // Five: W0 keeps its stress, only the second loses it.
      {"un/nounadj::num deux/nounadj::num trois/nounadj::num quatre/nounadj::num cinq/nounadj::num", "1 1 1 1 1", 0,
       "1 0 1 1 1"},
      // An unstressed number, a word that is no number, a number at the
      // phrase's end: nothing.
      {"deux/nounadj::num trois/nounadj::num", "0 1", 0, "0 1"},
      {"chats/nounadj trois/nounadj::num", "1 1", 0, "1 1"},
      {"chats/nounadj trois/nounadj::num", "1 1", 1, "1 1"},
      // A phrase boundary parts two series.
      {"deux/nounadj::num | trois/nounadj::num chats/nounadj", "1 1 1", 0, "1 1 1"},
      // The user's stress stays.
      {"deux/nounadj::num chats/nounadj", "1 1", 0, "1 1", "0:annot=str"},
  });
  // The rule hands no end back: the walk goes on with the word after W0.
  prepare("deux/nounadj::num mille/nounadj::num trois/nounadj::num", "1 1 1");
  EXPECT_EQ(on_word("destress_number_series", 0), pvv::kRuleSucceeded);
  EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8, 4), end(0));
  // After "soit," a number goes on with the expression before it: its
  // numbers up to the unit and the mark lose their stress, the unit keeps
  // it; without the unit the long-run and noun cases are tried.
  prepare("cent/nounadj::num soit^(,)^trois/nounadj::num quatre/nounadj::num dollars/nounadj^(,) et/conj",
          "1 1 1 1 1 -1");
  set_field(1, "cat3", "num");
  on_word("destress_number_series", 2);
  EXPECT_EQ(levels(), "1 1 0 0 1 -1");
  prepare("cent/nounadj::num soit^(,)^trois/nounadj::num chats/nounadj", "1 1 1 1");
  set_field(1, "cat3", "num");
  on_word("destress_number_series", 2);
  EXPECT_EQ(levels(), "1 1 0 1");
  // The hundredth is the unit as Canada says it, singular or plural.
  for (const char* unit : {"cennes", "cenne"}) {
    prepare(std::string("cent/nounadj::num soit^(,)^vingt/nounadj::num cinq/nounadj::num ") + unit + "/nounadj^(,) et/conj",
            "1 1 1 1 1 -1");
    set_field(1, "cat3", "num");
    on_word("destress_number_series", 2);
    EXPECT_EQ(levels(), "1 1 0 0 1 -1") << unit;
  }
}

TEST_F(FrenchPhrasing, NumberBeforeANounKeepsItsStressInFrance) {
  expect_word("destress_number_series", {{"deux/nounadj::num chats/nounadj", "1 1", 0, "1 1"}});
}

TEST_F(Phrasing, Verbs) {
  expect_word("destress_verbs", {
      // An auxiliary before its participle, also with an inverted subject
      // and adverbs between: -1.
      {"a/verb:hav fini/verb::pastpart", "1 1", 0, "-1 1"},
      {"a/verb:hav^(-t-)^il/pro:subj souvent/adv::vp fini/verb::pastpart", "1 -1 1 1", 0, "-1 -1 1 1"},
      {"est/verb:be ce/dem:ce que/conj::que", "1 -1 -1", 0, "-1 -1 -1"},
      // Before an infinitive a lexical verb drops to 0, a modal to -1.
      {"aime/verb partir/verb::inf", "1 1", 0, "0 1"},
      {"veut/verb:modal partir/verb::inf", "1 1", 0, "-1 1"},
      // A modal before a word already below 0 keeps its stress.
      {"peut/verb:modal être/verb:be là/adv", "1 1 -1", 1, "1 1 -1"},
      // être after its subject noun, read leftwards over an article.
      {"le/art:def:det chat/nounadj est/verb:be", "-1 1 1", 2, "-1 1 -1"},
      {"est/verb:be un/art:indef:det homme/nounadj", "1 -1 1", 0, "1 -1 1"},
      // A modal after an infinitive, read leftwards.
      {"partir/verb::inf veut/verb:modal", "1 1", 1, "1 -1"},
      // A verb before an object or an adverb that ends the phrase; not
      // before tim, ment, a comparative or tout with more after them.
      {"mange/verb vite/adv", "1 1", 0, "0 1"},
      {"mange/verb vite/adv bien/adv", "1 1 1", 0, "1 1 1"},
      {"mange/verb toujours/adv:tim", "1 1", 0, "1 1"},
      {"mange/verb plus/adv:degree:compare", "1 1", 0, "0 1"},
      {"mange/verb plus/adv:degree:compare que/conj::que", "1 1 -1", 0, "1 1 -1"},
      {"mange/verb tout/pro:tout de/prep:de", "1 1 -1", 0, "1 1 -1"},
      // Negation after the verb, with a word after it; at the phrase's end
      // the case needs that word.
      {"mange/verb souvent/adv::vp jamais/adv:neg la/art:def:det", "1 1 1 -1", 0, "0 1 1 -1"},
      {"mange/verb jamais/adv:neg", "1 -1", 0, "1 -1"},
      {"ne/adv:ne mange/verb::infl pas/adv:neg", "-1 1 -1", 1, "-1 0 -1"},
      // même joined right after the verb.
      {"fait/verb^(-)^même/adv:meme", "1 0", 0, "0 0"},
      {"dit/verb lui/pro::disj^(-)^même/adv:meme", "1 -1 0", 0, "1 -1 0"},
      // A word below 0, or no verb form: the rule does not apply.
      {"a/verb:hav fini/verb::pastpart", "-1 1", 0, "-1 1"},
      {"chat/nounadj bien/adv", "1 1", 0, "1 1"},
  });
}

TEST_F(FrenchPhrasing, VerbsAsFranceReadsThem) {
  expect_word("destress_verbs", {
      {"veut/verb:modal partir/verb::inf", "1 1", 0, "0 1"},
      {"est/verb:be un/art:indef:det homme/nounadj", "1 -1 1", 0, "0 -1 1"},
      {"dit/verb lui/pro::disj^(-)^même/adv:meme", "1 -1 0", 0, "0 -1 0"},
  });
}

TEST_F(Phrasing, NounGroups) {
  expect_word("destress_NPs", {
      // A noun or adjective before another, not a number, loses its
      // stress; the range's last word never.
      {"chat/nounadj noir/nounadj dort/verb", "1 1 1", 0, "0 1 1"},
      {"chat/nounadj noir/undef dort/verb", "1 1 1", 0, "1 1 1"},
      {"chat/nounadj noir/nounadj", "1 1", 1, "1 1"},
      {"ans/nounadj douze/nounadj::num dort/verb", "1 1 1", 0, "1 1 1"},
      {"deux/nounadj::num chats/nounadj", "1 1", 0, "1 1"},
      {"dort/verb bien/adv", "1 1", 0, "1 1"},
      // The exclusions before it: tout, a participle group, two names
      // after, a comparative before que.
      {"chat/nounadj tout/nounadj:tout noir/nounadj", "1 1 1", 0, "1 1 1"},
      {"homme/nounadj venu/nounadj::pastpart hier/adv", "1 1 1", 0, "1 1 1"},
      {"docteur/nounadj Paul/nounadj:proper Sartre/nounadj:proper", "1 1 1", 0, "1 1 1"},
      {"homme/nounadj telles/nounadj que/conj::que", "1 1 -1", 0, "1 1 -1"},
      {"homme/nounadj aussi/nounadj grand/nounadj", "1 1 1", 0, "0 1 1"},
      // A name alone keeps its stress; the second of two loses it before
      // a noun or adjective.
      {"Paul/nounadj:proper Martin/nounadj:proper grand/nounadj", "1 1 1", 0, "1 1 1"},
      {"Paul/nounadj:proper Martin/nounadj:proper grand/nounadj", "1 1 1", 1, "1 0 1"},
      // After ni, unless ni follows too; a noun between numbers.
      {"ni/conj:ni moi/nounadj non/adv", "-1 1 1", 1, "-1 0 1"},
      {"ni/conj:ni chat/nounadj ni/conj:ni chien/nounadj", "-1 1 -1 1", 1, "-1 1 -1 1"},
      {"deux/nounadj::num fois/nounadj trois/nounadj::num font/verb", "1 1 1 1", 1, "1 0 1 1"},
      // Noun + de + noun: a one-syllable first noun only before a
      // one-syllable second one; a longer one unless a group follows.
      {"pot/nounadj de/prep:de miel/nounadj", "1 -1 1", 0, "0 -1 1"},
      {"pot/nounadj de/prep:de pommes/nounadj", "1 -1 1", 0, "1 -1 1"},
      {"maison/nounadj de/prep:de campagne/nounadj", "1 -1 1", 0, "0 -1 1"},
      {"maison/nounadj de/prep:de campagne/nounadj de/prep:de", "1 -1 1 -1", 0, "1 -1 1 -1"},
      // A user stress stays.
      {"chat/nounadj noir/nounadj dort/verb", "1 1 1", 0, "1 1 1", "0:annot=str"},
  });
}

TEST_F(FrenchPhrasing, NounGroupsAsFranceReadsThem) {
  expect_word("destress_NPs", {
      {"chat/nounadj noir/undef dort/verb", "1 1 1", 0, "0 1 1"},
      {"Paul/nounadj:proper Martin/nounadj:proper grand/nounadj", "1 1 1", 1, "1 1 1"},
      {"pot/nounadj de/prep:de pommes/nounadj", "1 -1 1", 0, "0 -1 1"},
  });
}

// The ending of the phrase before a vocative, tag or reporting phrase: in
// Canada high nuclear and phrase tone, a low boundary, a statement's type
// (France's ending in the French program). The first phrase has none
// before it.
TEST_F(Phrasing, ThePreviousPhraseEndsHigh) {
  prepare("tu/pro:subj viens/verb | Paul/nounadj:proper", "-1 1 1");
  set_phrase_field("type", "?");
  set_phrase_field("nuc_tone", "LHS");
  run_quietly("adjust_prev_phr_ending", ptr_cell(0, end(1)));
  EXPECT_EQ(phrase_fields(0), ". H h lb");
  run_quietly("adjust_prev_phr_ending", ptr_cell(0, start(0)));
  EXPECT_EQ(phrase_fields(0), ". H h lb");
  prepare("tu/pro:subj viens/verb", "-1 1");
  run_quietly("adjust_prev_phr_ending", ptr_cell(0, start(0)));
  EXPECT_EQ(phrase_fields(0), ". L l lb");
}

TEST_F(FrenchPhrasing, ThePreviousPhraseEndsLowRisingInFrance) {
  prepare("tu/pro:subj viens/verb | Paul/nounadj:proper", "-1 1 1");
  set_phrase_field("type", "?");
  run_quietly("adjust_prev_phr_ending", ptr_cell(0, end(1)));
  EXPECT_EQ(phrase_fields(0), ". L h hb");
}

// The accentual phrases of a range: each word's position and strength by
// their initials ("-" none), its accent value and floating tone.
class Accents : public Phrasing {
 protected:
  std::string marks(int w) const {
    auto v = [&](const char* f) { return token_value(token(w), "word", f); };
    auto initial = [](const std::string& s, const char* none) { return s == none ? std::string("-") : s.substr(0, 1); };
    std::string position = initial(v("accpos"), "no_accp");
    position[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(position[0])));
    return position + initial(v("accprom"), "no_acce") + ':' + (v("acc_valu") == "undefined" ? "-" : v("acc_valu")) +
           ':' + (v("second_acc") == "no_acci" ? "-" : v("second_acc"));
  }
  std::string all_marks() const {
    std::string out;
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) out += (w ? " " : "") + marks(w);
    return out;
  }
  // Runs the accent rule over the whole chart.
  void accents() {
    const int last = static_cast<int>(words_.size()) - 1;
    run_quietly("adjust_fren_accents", ptr_cell(0, start(0)), ptr_cell(1, end(last)), ptr_cell(2, 0),
                ptr_cell(3, 0));
  }
};

TEST_F(Accents, PhrasesFromTheEnd) {
  struct Case {
    const char* chart;
    const char* levels;
    const char* phrase;  // "type nuc_tone phr_tone bound_tone", or empty
    const char* want;
    int phrases;
  };
  const std::vector<Case> cases = {
      // No stressed word: no phrase; three unstressed words open the range
      // and the second takes a floating high.
      {"il/pro:subj le/pro:obj lui/pro:obj", "0 0 0", "", "--:-:- --:-:hi --:-:-", 0},
      // One stressed word: the phrase opens the range, initial not final.
      {"chat/nounadj", "1", "", "In:h:-", 1},
      // The phrases from the end: final, penult, the first initial (the
      // weak ones are the head tests' answers); the unstressed word after
      // the last head belongs to none. The unstressed word opening a
      // phrase takes its floating high when the word after it is
      // unstressed too.
      {"le/art:def:det petit/nounadj chat/nounadj dort/verb là/adv", "0 1 1 1 0", "",
       "Iw:-:- Iw:h:- Pn:h:- Fw:h:- --:-:-", 3},
      {"le/art:def:det le/art:def:det chat/nounadj dort/verb", "0 0 1 1", "", "In:-:hi In:-:- In:h:- Fn:h:-", 2},
      // Words below 0 are passed over: the first at 0 takes the tone.
      {"il/pro:subj le/pro:obj lui/pro:obj donne/verb", "-1 0 0 1", "", "In:-:- In:-:hi In:-:- In:h:-", 1},
      // A long accented word takes the phrase's floating high itself.
      {"extraordinairement/adv", "1", "", "In:h:hi", 1},
      // A strongly stressed head in a phrase with no nuclear tone: weak,
      // no tone; a one-word comma phrase: the low kind on a long word.
      {"le/art:def:det chat/nounadj dort/verb", "0 1 2", ". none l lb", "In:-:- In:h:- Fw:-:-", 2},
      {"extraordinairement/adv", "2", ", L l lb", "In:-:li", 1},
      // A user accent: normal strength, no accent value.
      {"chat/nounadj", "1", "", "In:-:-", 1},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    prepare(c.chart, c.levels, i + 1 == cases.size() ? "0:annot=acc" : "");
    std::istringstream phrase(c.phrase);
    for (const char* f : {"type", "nuc_tone", "phr_tone", "bound_tone"}) {
      std::string v;
      if (phrase >> v) set_phrase_field(f, v);
    }
    accents();
    EXPECT_EQ(all_marks(), c.want) << c.chart;
    EXPECT_EQ(global("acc_phr_index"), c.phrases) << c.chart;
  }
}

TEST_F(Accents, PhraseTonesOfAStrongHead) {
  // No nuclear tone, a low phrase tone and boundary, three words or more:
  // the boundary rises; with two words it stays.
  prepare("le/art:def:det chat/nounadj dort/verb", "0 1 2");
  for (const auto& [f, v] : {std::pair{"nuc_tone", "none"}, {"phr_tone", "l"}, {"bound_tone", "lb"}})
    set_phrase_field(f, v);
  accents();
  EXPECT_EQ(phrase_fields(0), ". none l hb");
  prepare("chat/nounadj dort/verb", "1 2");
  for (const auto& [f, v] : {std::pair{"nuc_tone", "none"}, {"phr_tone", "l"}, {"bound_tone", "lb"}})
    set_phrase_field(f, v);
  accents();
  EXPECT_EQ(phrase_fields(0), ". none l lb");
  // A wh-question keeps its tones at the sentence's start, and falls to L
  // rising to hb later in it.
  prepare("où/adv:wh vas/verb", "0 2");
  set_phrase_field("type", "wh?");
  set_phrase_field("nuc_tone", "H");
  accents();
  EXPECT_EQ(phrase_fields(0), "wh? H l lb");
  set_ptr("sentence_start", 0);
  accents();
  EXPECT_EQ(phrase_fields(0), "wh? L l hb");
}

}  // namespace
}  // namespace phrasing_test
