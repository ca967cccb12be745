// The French break finders on prepared word charts: a stretch's words laid
// on inp with a word token over each and their categories as the category
// pass would leave them, a finder run on one candidate word, and what it
// decided read back: its answer (0 decided, 94 not its word), the break
// priority, and the span of words that receives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace breaks_test {
namespace {

using French = program_test::Of<0x30000>;

// A chart is written as word_chart.h reads it; a word's fields are its
// category, cat2, cat3, number and clitic, an empty or "0" one left as it
// starts ("le/pro:obj::sg:procl").
class Breaks : public program_test::ProgramOf<French> {
 protected:
  void lay(const std::string& layout) {
    const frfr61_test::ChartText chart = frfr61_test::parse_chart(layout, narrow);
    const std::string& text = chart.text;
    const auto& words = chart.words;
    const auto& phrases = chart.phrases;
    std::vector<uint8_t> values;
    for (char c : text) values.push_back(static_cast<uint8_t>(value("inp", "name", std::string(1, c).c_str())));
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"), values);
    starts_.clear();
    ends_.clear();
    for (const frfr61_test::ChartWord& w : words) {
      starts_.push_back(mark_after("inp", w.a));
      ends_.push_back(mark_after("inp", w.b));
      insert_word(starts_.back(), ends_.back());
    }
    if (phrase_tokens_)
      for (const auto& [from, to] : phrases) insert_short("inton_phr", starts_[from], ends_[to], 1);
    static const char* kFields[] = {"category", "cat2", "cat3", "number", "clitic"};
    for (std::size_t w = 0; w < words.size(); ++w) {
      std::string rest = words[w].fields;
      for (const char* f : kFields) {
        if (rest.empty()) break;
        const std::size_t colon = rest.find(':');
        const std::string v = rest.substr(0, colon);
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        if (!v.empty() && v != "0") set_field(static_cast<int>(w), f, v);
      }
    }
  }
  static std::string narrow(const std::string& utf8) {
    std::string out, error;
    EXPECT_TRUE(pv::text::narrow_to_cp1252(utf8.data(), utf8.size(), "test", &out, &error)) << error;
    return out;
  }
  uint32_t token(int w) const {
    rvm::LangScope scope(program_->lang);
    uint32_t x = starts_[w];
    for (int n = 0; n < 100; ++n) {
      const uint32_t t = rvm::right(in_, x, stream("word"));
      if (t == 0 || !rvm::is_mark(t)) return t;
      x = t;
    }
    return 0;
  }
  void set_field(int w, const char* field, const std::string& v) {
    rvm::LangScope scope(program_->lang);
    const int f = rvm::field_number(manifest(), "word", field);
    const int n = value("word", field, v.c_str());
    ASSERT_GE(n, 0) << field << "=" << v;
    rvm::tok_data(token(w))[streams()[stream("word")].field_offsets[f]] = static_cast<unsigned char>(n);
  }
  // The word whose start (or end) the position in cell i is, or -1.
  int word_at(int i, const std::vector<uint32_t>& edges) const {
    const uint32_t at = pvv::load<uint32_t>(cells_ + 8 * i, 4);
    for (std::size_t w = 0; w < edges.size(); ++w)
      if (edges[w] == at) return static_cast<int>(w);
    return -1;
  }
  void fresh() {
    TearDown();
    SetUp();
  }

  // What a finder decided for the word: its answer, the priority, and the
  // first and last word of the span it handed back.
  struct Decision {
    int32_t rc;
    int16_t prio;
    int first, last;
  };
  Decision decide(const char* rule, const std::string& chart, int w) {
    fresh();
    lay(chart);
    const int32_t rc = run_quietly(rule, ptr_cell(0, starts_[w]), ptr_cell(1, ends_[w]), short_cell(2, 0));
    return {rc, cell_value(2), word_at(0, starts_), word_at(1, ends_)};
  }

  struct Case {
    const char* chart;
    int word;
    int32_t rc;
    int16_t prio;
    int first = -2, last = -2;  // -2: the candidate itself
  };
  void expect(const char* rule, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      const Decision d = decide(rule, c.chart, c.word);
      EXPECT_EQ(d.rc, c.rc) << rule << ": " << c.chart;
      if (c.rc != 0) continue;
      EXPECT_EQ(d.prio, c.prio) << rule << ": " << c.chart;
      EXPECT_EQ(d.first, c.first == -2 ? c.word : c.first) << rule << " (span start): " << c.chart;
      EXPECT_EQ(d.last, c.last == -2 ? c.word : c.last) << rule << " (span end): " << c.chart;
    }
  }

  void set_priority(int w, int16_t p) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "brk_priority");
    pvv::store<int16_t>(rvm::tok_data(token(w)) + d.field_offsets[f], p);
  }
  // Whether the rule is built: a run of one not built yet is counted.
  bool built(const char* rule) {
    const int64_t before = rvm::unwritten_rule_runs();
    run_quietly(rule, ptr_cell(20, 0), ptr_cell(21, 0), short_cell(22, 0));
    return rvm::unwritten_rule_runs() == before;
  }

  std::vector<uint32_t> starts_, ends_;
  // Whether the phrases are laid as tokens; the break search runs before
  // a stretch has any, between the bare boundaries of the chart.
  bool phrase_tokens_ = true;
};

constexpr int32_t kNo = 94;

TEST_F(Breaks, ObligatoryBreaks) {
  expect("find_fren_obligatory_phrase", {
      // A place adverb that opens its phrase.
      {"ici/adv:place on/pro:subj mange/verb:lexical:infl", 1, 0, 1},
      {"près/adv:place de/prep:de la/art:def:det gare/nounadj", 1, kNo, 0},
      // A coordinator with its phrase ending after it.
      {"il/pro:subj mange/verb:lexical:infl et/conj:0:coord | il/pro:subj dort/verb:lexical:infl", 2, 0, 1},
      {"il/pro:subj mange/verb:lexical:infl et/conj:0:coord qui/relpro | dort/verb:lexical:infl", 2, 0, 1},
      // Two finite verbs in a row.
      {"je/pro:subj crois/verb:lexical:infl viens/verb:lexical:infl", 2, 0, 1},
      {"je/pro:subj veux/verb:modal:infl viens/verb:lexical:infl", 2, kNo, 0},
      // An inserted semble-t-il after avoir.
      {"il/pro:subj a/verb:hav:infl semble/verb:lexical:infl^(-)^t^(-)^il/pro:subj perdu/verb::pastpart", 2, 0, 1},
      // The coordinator of a series after its comma, and without one.
      {"des/art:indef:det pommes/nounadj^(, )^poires/nounadj et/conj:0:coord cerises/nounadj", 3, 0, 1},
      {"des/art:indef:det pommes/nounadj poires/nounadj et/conj:0:coord cerises/nounadj", 3, kNo, 0},
      {"il/pro:subj lit/verb:lexical:infl", 1, kNo, 0},
  });
}

TEST_F(Breaks, Coordinators) {
  expect("coord_conj", {
      {"il/pro:subj part/verb:lexical:infl mais/conj:0:coord elle/pro:subj reste/verb:lexical:infl", 2, 0, 2},
      // Two like words stay together, and the span covers them.
      {"le/art:def:det chat/nounadj et/conj:0:coord chien/nounadj", 2, 0, 0, 1, 3},
      // An inflected verb and an infinitive are not alike.
      {"il/pro:subj lit/verb:lexical:infl et/conj:0:coord écrire/verb:lexical:inf", 2, 0, 2},
      {"il/pro:subj part/verb:lexical:infl et/conj:0:coord ne/adv:ne revient/verb:lexical:infl", 2, 0, 2},
      // At the end of its phrase.
      {"il/pro:subj part/verb:lexical:infl et/conj:0:coord | revient/verb:lexical:infl", 2, 0, 2},
      // Another coordinator: no break, and no later finder.
      {"il/pro:subj part/verb:lexical:infl or/conj:0:coord elle/pro:subj reste/verb:lexical:infl", 2, 0, 0},
      {"un/pro:un et/conj:0:coord deux/nounadj:0:num", 1, kNo, 0},
      {"chat/nounadj", 0, kNo, 0},
      // Noun groups of one build.
      {"le/art:def:det chat/nounadj et/conj:0:coord la/art:def:det souris/nounadj", 2, 0, 0, 2, 4},
      {"de/prep:de pain/nounadj et/conj:0:coord de/prep:de vin/nounadj", 2, 0, 0, 0, 4},
      {"à/prep:a la/art:def:det mère/nounadj et/conj:0:coord à/prep:a la/art:def:det fille/nounadj", 3, 0, 0, 0, 6},
      {"un/art:indef:det ou/conj:0:coord une/art:indef:det", 1, 0, 0},
      // The same preposition twice, and two different ones.
      {"avec/prep sucre/nounadj ou/conj:0:coord avec/prep lait/nounadj", 2, 0, 0, 2, 4},
      {"avec/prep sucre/nounadj ou/conj:0:coord sans/prep lait/nounadj", 2, 0, 2},
  });
}

TEST_F(Breaks, SubjectPronouns) {
  expect("subj_pro", {
      {"le/art:def:det chat/nounadj dort/verb:lexical:infl il/pro:subj", 3, 0, 3},
      {"le/art:def:det chat/nounadj qui/relpro il/pro:subj", 3, kNo, 0},
      {"pour/prep il/pro:subj", 1, kNo, 0},
      {"que/conj:0:que il/pro:subj", 1, kNo, 0},
      {"dit^(-)^il/pro:subj", 1, kNo, 0},
      {"le/art:def:det chat/nounadj on/pro:subj", 2, kNo, 0},
      // At the start of its phrase nothing before it excludes it.
      {"qui/relpro | il/pro:subj", 1, 0, 3},
      {"chat/nounadj lui/pro:0:disj", 1, kNo, 0},
      // "c'est elle qui", "ce n'est pas elle qui": the pronoun of a cleft
      // goes with what it is said of; elsewhere it opens its clause.
      {"c'/pro:ce^est/verb:be:infl elle/pro:subj:disj qui/relpro", 2, kNo, 0},
      {"ce/pro:ce n'/adv:ne^est/verb:be:infl pas/adv:neg elle/pro:subj:disj qui/relpro", 4, kNo, 0},
      {"il/pro:subj dit/verb:lexical:infl elle/pro:subj:disj qui/relpro", 2, 0, 3},
  });
}

TEST_F(Breaks, NounPhrases) {
  expect("noun_phrase", {
      {"un/art:indef:det chat/nounadj le/art:def:det chien/nounadj", 2, 0, 2},
      {"il/pro:subj a/verb:hav:infl mangé/verb:0:pastpart la/art:def:det soupe/nounadj", 3, kNo, 0},
      {"il/pro:subj mange/verb:lexical:infl la/art:def:det soupe/nounadj", 2, kNo, 0},
      {"le/art:def:det chat/nounadj des/prep:0:det voisins/nounadj", 2, kNo, 0},
      // An object after its verb.
      {"mange/verb:lexical:infl du/art:indef:det pain/nounadj le/art:def:det matin/nounadj", 3, 0, 0},
      // "tout" goes with the determiner it leads.
      {"les/art:def:det enfants/nounadj tous/pro:tout les/art:def:det jours/nounadj", 3, 0, 2, 2, 3},
      {"Jean/nounadj:proper de/art:0:det la/art:def:det Fontaine/nounadj:proper", 1, 0, 0},
      {"un/art:indef:det homme/nounadj un/art:indef:det très/adv:degree grand/nounadj", 2, 0, 0},
      // An adverb that takes the determiner into its group, and a noun
      // after à that goes with it: no break, and no later finder.
      {"un/art:indef:det homme/nounadj exactement/adv la/art:def:det même/nounadj", 3, 0, 0},
      {"un/art:indef:det livre/nounadj à/prep:a propos/nounadj des/art:indef:det enfants/nounadj", 4, 0, 0},
  });
}

TEST_F(Breaks, Subordinators) {
  expect("subord_conj", {
      {"le/art:def:det chat/nounadj dort/verb:lexical:infl lorsque/conj:0:subord il/pro:subj pleut/verb", 3, 0, 2},
      // An indirect question goes with its verb.
      {"il/pro:subj sait/verb:lexical:infl quand/conj:0:subord elle/pro:subj vient/verb", 2, 0, 0},
      {"je/pro:subj sais/verb:lexical:infl où/conj:wh:subord", 2, 0, 0},
      // A comparison after its verb, but not a clause.
      {"il/pro:subj parle/verb:lexical:infl comme/conj:comme:subord un/art:indef:det livre/nounadj", 2, 0, 0},
      {"il/pro:subj parle/verb:lexical:infl comme/conj:comme:subord il/pro:subj veut/verb:lexical:infl", 2, 0, 2},
      // "et si": the break stands before the "et".
      {"il/pro:subj rit/verb:lexical:infl et/conj:0:coord si/conj:0:subord tu/pro:subj viens/verb", 3, 0, 2, 2, 3},
      {"il/pro:subj rit/verb:lexical:infl alors/adv s'/conj:0:subord il/pro:subj", 3, 0, 2, 2, 3},
      {"un/art:indef:det si/conj:0:subord grand/nounadj", 1, 0, 0},
      // A comparison after a verb and its complement, or a stressed
      // pronoun, goes with them too.
      {"il/pro:subj parle/verb:lexical:infl avec/prep colère/nounadj comme/conj:comme:subord un/art:indef:det fou/nounadj", 4, 0, 0},
      {"il/pro:subj mange/verb:lexical:infl avec/prep une/art:indef:det cuillère/nounadj comme/conj:comme:subord un/art:indef:det", 5, 0, 0},
      {"il/pro:subj parle/verb:lexical:infl avec/prep lui/pro:0:disj comme/conj:comme:subord un/art:indef:det", 4, 0, 0},
      {"la/art:def:det colère/nounadj comme/conj:comme:subord un/art:indef:det", 2, 0, 2},
      {"chat/nounadj", 0, kNo, 0},
  });
}

TEST_F(Breaks, VerbGroups) {
  expect("verb_phrase", {
      // After its subject, clitics or not: no verb-group break.
      {"je/pro:subj le/pro:obj vois/verb:lexical:infl", 2, kNo, 0},
      {"je/pro:subj ne/adv:ne le/pro:obj vois/verb:lexical:infl", 3, kNo, 0},
      {"manger/verb:0:inf plaît/verb:lexical:infl", 1, 0, 2},
      // The clitics and "ne" before it join the span.
      {"hier/adv ne/adv:ne le/pro:obj voit/verb:lexical:infl", 3, 0, 3, 1, 3},
      {"le/art:def:det livre/nounadj que/relpro:0:que lit/verb:lexical:infl Paul/nounadj", 3, 0, 4, 2, 3},
      // The infinitive group after it, with its object and adverb.
      {"enfants/nounadj veulent/verb:lexical:infl le/pro:obj manger/verb:0:inf vite/adv", 1, 0, 4, 1, 4},
      {"enfants/nounadj ont/verb:hav:infl mangé/verb:0:pastpart", 1, 0, 4, 1, 2},
      {"qui/relpro vient/verb:lexical:infl", 1, kNo, 0},
      {"chat/nounadj", 0, kNo, 0},
      {"enfants/nounadj peut/verb:modal:infl^(-)^être/adv", 1, kNo, 0},
      // An inverted verb with its clitics: the pronoun after the hyphen
      // lets it through, the object before it joins the span.
      {"hier/adv le/pro:obj voit/verb:lexical:infl^(-)^il/pro:subj", 2, 0, 4, 1, 2},
  });
}

TEST_F(Breaks, RelativePronounsAndQue) {
  expect("relpro", {
      {"chat/nounadj noir/nounadj qui/relpro dort/verb:lexical:infl", 2, 0, 3},
      // A determiner after it joins the span, and the break is strong.
      {"homme/nounadj riche/nounadj dont/relpro le/art:def:det fils/nounadj", 2, 0, 2, 2, 3},
      // After a short noun group of article and noun: no break.
      {"le/art:def:det chat/nounadj qui/relpro dort/verb:lexical:infl", 2, 0, 0},
      {"homme/nounadj dort/verb:lexical:infl dont/relpro", 2, 0, 3},
      // A "que" that completes its verb.
      {"il/pro:subj faut/verb:lexical:infl que/conj:0:que", 2, 0, 0},
      {"ne/adv:ne vient/verb que/conj:neg:que", 2, kNo, 0},
      {"chat/nounadj lequel/relpro:0:reldet", 1, kNo, 0},
      // A preposition leads the relative clause.
      {"la/art:def:det maison/nounadj dans/prep laquelle/relpro", 3, 0, 3, 2, 3},
      // Noun, "que", preposition, across a phrase boundary.
      {"livres/nounadj | que/conj:0:que pour/prep", 1, 0, 4},
      {"il/pro:subj rit/verb:lexical:infl bien/adv que/conj:0:que", 3, 0, 2, 2, 3},
      // "bien que" after a noun opens a clause; the break stands before
      // "bien" and a determiner after "que" does not strengthen it. After
      // a verb it stays with the verb.
      {"manteau/nounadj bien/adv:degree que/conj:0:que le/art:def:det", 2, 0, 3, 1, 2},
      {"il/pro:subj mange/verb:lexical:infl bien/adv:degree que/conj:0:que", 3, 0, 0, 2, 3},
      {"il/pro:subj mange/verb:lexical:infl plus/adv que/conj:0:que", 3, 0, 0},
      {"est^(-)^ce/pro:ce que/conj:0:que", 2, 0, 0, 1, 2},
      {"fait/nounadj tout/pro:tout ce/pro:ce que/conj:0:que", 3, 0, 3, 1, 3},
      // "de manière que" completes a fixed phrase: no break, the span
      // taken back to "de".
      {"il/pro:subj parle/verb:lexical:infl de/prep:de manière/nounadj que/conj:0:que", 4, 0, 0, 2, 4},
      // "c'est ce que", "dit que ce que": the clause goes on.
      {"c'/pro:ce^est/verb:be:infl ce/pro:ce que/conj:0:que", 3, 0, 0},
      {"il/pro:subj dit/verb:lexical:infl que/conj:0:que ce/pro:ce que/conj:0:que", 4, 0, 0},
      // A short "qui" clause after a determiner and its noun keeps its
      // verb; with a verb that is not inflected the break stands.
      {"ce/dem:0:det frère/nounadj qui/relpro peut/verb:modal:infl", 2, 0, 0, 2, 3},
      {"ce/dem:0:det frère/nounadj qui/relpro venir/verb:lexical:inf", 2, 0, 3},
      // A comparative word leads the clause, with a preposition before it.
      {"homme/nounadj plus/adv:0:compare que/conj:0:que", 2, 0, 3, 1, 2},
      {"il/pro:subj pense/verb:lexical:infl à/prep:a plus/adv:0:compare que/conj:0:que le/art:def:det", 4, 0, 2, 2, 5},
      // A present participle leads, with its object and "en" before it;
      // after a singular noun it stays with the noun.
      {"elle/pro:subj en/pro:en la/pro:obj sachant/nounadj:0:prespart:sg que/conj:0:que", 4, 0, 2, 1, 4},
      {"homme/nounadj:0:0:sg sachant/nounadj:0:prespart:sg que/conj:0:que", 2, 0, 0, 1, 2},
      // "au fond duquel", "au beau jardin duquel": the determiner or
      // preposition before the noun leads the clause.
      {"le/art:def:det jardin/nounadj au/prep:a:det fond/nounadj duquel/relpro", 4, 0, 3, 2, 4},
      {"au/prep:a:det beau/nounadj:prenom jardin/nounadj desquels/relpro", 3, 0, 3, 0, 3},
      {"il/pro:subj voit/verb:lexical:infl de/prep:de fond/nounadj duquel/relpro", 4, 0, 3},
      // An adverb in -ment before "que": a break only after an inflected
      // verb.
      {"il/pro:subj travaille/verb:lexical:infl tellement/adv que/conj:0:que", 3, 0, 3},
      {"homme/nounadj vraiment/adv que/conj:0:que", 2, 0, 0},
  });
}

TEST_F(Breaks, Prepositions) {
  expect("prep_phrase", {
      {"chat/nounadj dort/verb:lexical:infl depuis/prep hier/adv", 2, 0, 4},
      // After a noun that no other test decides: no break.
      {"le/art:def:det chat/nounadj sous/prep la/art:def:det table/nounadj", 2, 0, 0},
      {"la/art:def:det maison/nounadj près/prep de/prep:de la/art:def:det gare/nounadj", 2, 0, 3, 2, 3},
      {"chat/nounadj dort/verb:lexical:infl avant/prep:0:subord", 2, 0, 2},
      {"chat/nounadj et/conj:0:coord par/prep exemple/nounadj", 2, 0, 2, 2, 3},
      {"elle/pro:subj pour/prep manger/verb:0:inf", 1, 0, 2, 1, 2},
      {"il/pro:subj mange/verb:lexical:infl dans/prep la/art:def:det cuisine/nounadj", 2, 0, 0},
      {"de/prep:de", 0, kNo, 0},
      {"près/prep:a de/prep", 1, 0, 0},
      // At the start of its phrase.
      {"chat/nounadj | selon/prep lui/pro:0:disj", 1, 0, 3},
      {"après/prep^(-)^midi/nounadj", 0, 0, 0},
      // par: before "le ... que" a stronger break; after a noun none; after
      // a participle the break goes before the participle; else the weak one.
      {"par/prep le/art:def:det fait/nounadj que/conj:0:que", 0, 0, 3},
      {"la/art:def:det ville/nounadj par/prep la/art:def:det fenêtre/nounadj", 2, 0, 0},
      {"il/pro:subj a/verb:hav écrit/verb:0:pastpart par/prep lui/pro:0:disj", 3, 0, 4, 2, 3},
      {"par/prep la/art:def:det fenêtre/nounadj", 0, 0, 4},
      // "non en", "même sans": the break before the word in front.
      {"chat/nounadj dort/verb:lexical:infl non/adv en/prep ville/nounadj", 3, 0, 4, 2, 3},
      {"chat/nounadj dort/verb:lexical:infl même/adv sans/prep lui/pro:0:disj", 3, 0, 4, 2, 3},
      // "ce que pour manger": the break stands before the "ce que".
      {"chat/nounadj ce/dem:ce que/relpro:0:que pour/prep manger/verb:0:inf", 3, 0, 2, 1, 4},
  });
}

TEST_F(Breaks, TheSearchMovesABreakBeforeItsProclitic) {
  expect("find_fren_potential_phrase", {
      {"le/art:def:det chat/nounadj dort/verb:lexical:infl mais/adv::::procl il/pro:subj", 4, 0, 3, 3, 4},
      {"le/art:def:det chat/nounadj dort/verb:lexical:infl il/pro:subj", 3, 0, 3},
      {"le/art:def:det chat/nounadj", 1, kNo, 0},
  });
  // The language hook answers for every language, with what the French
  // search decided.
  expect("find_lang_potential_phrase", {{"le/art:def:det chat/nounadj", 1, 0, 0}});
  expect("find_lang_obligatory_phrase", {
      {"je/pro:subj crois/verb:lexical:infl viens/verb:lexical:infl", 2, 0, 1},
      {"il/pro:subj lit/verb:lexical:infl", 1, kNo, 0},
  });
}

// Another language's text asks nothing of the French rules.
TEST_F(Breaks, TheHooksAnswerForOtherLanguagesWithoutAsking) {
  const std::string two_verbs = "je/pro:subj crois/verb:lexical:infl viens/verb:lexical:infl";
  for (const char* hook : {"find_lang_obligatory_phrase", "find_lang_potential_phrase"}) {
    fresh();
    lay(two_verbs);
    set_global("curr_lang", static_cast<int16_t>(global("lang_french") + 1));
    EXPECT_EQ(run_quietly(hook, ptr_cell(0, starts_[2]), ptr_cell(1, ends_[2]), short_cell(2, 0)), 0) << hook;
    EXPECT_EQ(cell_value(2), 0) << hook;
  }
}

// The breaks chosen in a stretch of one phrase of n words: the words
// marked with their priorities, the search run for the levels, and the
// words whose start has become a phrase boundary, with the stretch's new
// start (the last break chosen).
TEST_F(Breaks, BreaksAreChosenLevelByLevelWithEnoughWordsOnEachSide) {
  for (const char* rule : {"set_min_token_vals", "absval"})
    if (!built(rule)) GTEST_SKIP() << "not built yet: " << rule;
  struct Search {
    int words;
    std::vector<std::pair<int, int16_t>> marks;
    int16_t levels;
    std::vector<int> chosen;
  };
  const std::vector<Search> searches = {
      {14, {{5, 2}}, 4, {5}},
      {14, {{2, 2}}, 4, {}},             // 2 words before: below 3
      {14, {{11, 2}}, 4, {}},            // 3 after: below 4
      {14, {{7, 4}}, 9, {7}},            // levels above 4 behave as 4
      {14, {{7, 4}}, 3, {}},             // a level not searched
      {14, {{5, -2}, {6, -2}}, 4, {5}},  // of two in a row, the first
      {14, {{4, 2}, {6, 2}}, 4, {4}},    // the first shortens the next one's left
      {14, {{5, 2}, {6, 3}}, 4, {5}},    // blocked by a stronger one before it
      {14, {{6, 3}, {7, 2}}, 4, {7}},    // a weaker neighbour does not block
      {14, {{4, 2}, {9, 3}}, 4, {4, 9}},
      {14, {{13, 1}}, 4, {13}},          // obligatory: one word before, none after
      {14, {{0, 1}}, 4, {}},             // never before the first word
      {6, {{3, 2}}, 4, {}},
      {14, {{5, 2}}, 0, {}},
  };
  for (const Search& s : searches) {
    std::string chart;
    for (int w = 0; w < s.words; ++w) chart += "mot/nounadj ";
    fresh();
    phrase_tokens_ = false;
    lay(chart);
    for (const auto& [w, p] : s.marks) set_priority(w, p);
    ASSERT_EQ(run_quietly("insert_unpuncted_phrases", ptr_cell(0, starts_.front()), ptr_cell(1, ends_.back()),
                          short_cell(2, s.levels)),
              0);
    std::vector<int> chosen;
    for (int w = 1; w < s.words; ++w)
      if (rvm::in_stream(in_, starts_[w], stream("inton_phr"))) chosen.push_back(w);
    EXPECT_EQ(chosen, s.chosen) << s.words << " words, levels " << s.levels;
    EXPECT_EQ(word_at(0, starts_), s.chosen.empty() ? 0 : s.chosen.back()) << s.words << " words";
  }
}

}  // namespace
}  // namespace breaks_test
