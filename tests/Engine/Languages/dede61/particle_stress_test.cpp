// The phrase-stress rules of the German determiners, particles and degree
// words on small charts: the words of a phrase with the categories and
// stress levels the earlier stages would leave, one rule run on one word
// with the word pointers the phrase driver hands it, and the levels of
// every word afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace particle_stress_test {
// The file's own names: the tests of a folder are compiled together.
namespace particle_stress_test {
namespace {

// The parameters of each rule, in order, by the driver's names.
const std::map<std::string, std::vector<std::string>> kParameters = {
    {"unfunct_ein_words", {"w", "w_end", "p1", "p1_end", "n1", "n1_end", "n2", "n2_end", "phrase_end"}},
    {"destress_determiners", {"w", "w_end"}},
    {"unfunct_possessives", {"w", "w_end", "p2", "p2_end", "phrase_end"}},
    {"handle_alle_words", {"w", "w_end", "phrase_end"}},
    {"unfunct_wh_words", {"w", "w_end", "phrase_end"}},
    {"unfunct_nicht", {"w", "w_end", "p1", "p1_end", "phrase_start", "phrase_end"}},
    {"unfunct_nur", {"w", "w_end", "n1", "n1_end"}},
    {"unfunct_auch", {"w", "w_end", "n1", "n1_end", "phrase_end"}},
    {"handle_nicht_einmal", {"w", "w_end", "p1", "p1_end"}},
    {"unfunct_bevor", {"w", "w_end", "phrase_end"}},
    {"unfunct_da", {"w", "w_end", "p1", "p1_end", "p2", "p2_end", "phrase_end"}},
    {"unfunct_ja", {"w", "w_end", "n1"}},
    {"unfunct_so", {"w", "w_end", "phrase_start", "phrase_end"}},
    {"destress_sehr", {"w", "w_end"}},
    {"destress_mal", {"w", "w_end"}},
    {"destress_ein_paar", {"w", "w_end"}},
    {"destress_mehr", {"w", "w_end", "p1", "p1_end", "phrase_end"}},
    {"destress_zwanziger_words", {"w", "w_end", "n1", "n1_end"}},
};

constexpr int32_t kOwn = 0, kNotOwn = pvv::kRuleFailed;

struct Case {
  const char* rule;
  const char* sentence;
  int word;
  int32_t result;
  const char* levels;  // every word's level after the rule
};

class ParticleStress : public dede61_test::GermanChart {
 protected:
  // Lays the sentence (GermanChart::lay_words; a word without a level at
  // 1), its letters lowered as the text stage lowers them before the
  // phrase rules read the words.
  void lay(std::string text) {
    for (char& ch : text)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    phrases_ = lay_words(text, 1);
    phrase_of_.clear();
    for (std::size_t p = 0; p < phrases_.size(); ++p)
      for (int k = phrases_[p].first; k <= phrases_[p].second; ++k) phrase_of_.push_back(static_cast<int>(p));
  }
  // The words' stress levels, blank-separated.
  std::string levels() const {
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    std::string out;
    for (uint32_t w : chart_tokens("word"))
      out += (out.empty() ? "" : " ") +
             std::to_string(pvv::load<int16_t>(rvm::tok_data(w) + streams()[stream("word")].field_offsets[f]));
    return out;
  }
  // The pointer of that name for word k, as the phrase driver sets it:
  // the neighbours inside k's phrase, null where there is none.
  uint32_t pointer(const std::string& name, int k) const {
    const auto [first, last] = phrases_[static_cast<std::size_t>(phrase_of_[static_cast<std::size_t>(k)])];
    if (name == "phrase_start") return left(first);
    if (name == "phrase_end") return right(last);
    const bool end = name.size() > 4 && name.compare(name.size() - 4, 4, "_end") == 0;
    int at = k;
    if (name[0] == 'p') at = k - (name[1] - '0');
    if (name[0] == 'n') at = k + (name[1] - '0');
    if (at < first || at > last) return 0;
    return end ? right(at) : left(at);
  }
  // Runs the rule on word k with its parameters.
  int32_t run_on(const std::string& rule, int k) {
    const std::vector<std::string>& names = kParameters.at(rule);
    uint32_t cell[9] = {};
    for (std::size_t i = 0; i < names.size(); ++i) cell[i] = ptr_cell(static_cast<int>(i), pointer(names[i], k));
    switch (names.size()) {
      case 2: return run_quietly(rule.c_str(), cell[0], cell[1]);
      case 3: return run_quietly(rule.c_str(), cell[0], cell[1], cell[2]);
      case 4: return run_quietly(rule.c_str(), cell[0], cell[1], cell[2], cell[3]);
      case 5: return run_quietly(rule.c_str(), cell[0], cell[1], cell[2], cell[3], cell[4]);
      case 6: return run_quietly(rule.c_str(), cell[0], cell[1], cell[2], cell[3], cell[4], cell[5]);
      case 7: return run_quietly(rule.c_str(), cell[0], cell[1], cell[2], cell[3], cell[4], cell[5], cell[6]);
      default:
        return run_quietly(rule.c_str(), cell[0], cell[1], cell[2], cell[3], cell[4], cell[5], cell[6], cell[7],
                           cell[8]);
    }
  }

  // The case run on a fresh chart: the rule's answer and the levels.
  void check(const Case& c) {
    lay(dede61_test::windows_1252(c.sentence));
    EXPECT_EQ(run_on(c.rule, c.word), c.result) << c.rule << ": " << c.sentence;
    EXPECT_EQ(levels(), c.levels) << c.rule << ": " << c.sentence;
  }

  std::vector<int> phrase_of_;
  std::vector<std::pair<int, int>> phrases_;
};

TEST_F(ParticleStress, IndefinitesAreStressedWhereTheyStandForTheirNoun) {
  const Case cases[] = {
      // Not an indefinite: the next rule of the chain is asked.
      {"unfunct_ein_words", "der/det/def:0 Mann/noun", 0, kNotOwn, "0 1"},
      // Alone in its phrase: nothing applies, the word is still its own.
      {"unfunct_ein_words", "einer/det/indef:0", 0, kOwn, "0"},
      // The particle at the phrase's end; a longer form there is none.
      {"unfunct_ein_words", "er/pro:0 trat/verb ein/det/indef:0", 2, kOwn, "0 1 1"},
      {"unfunct_ein_words", "er/pro:0 hat/aux:0 einen/det/indef:0", 2, kOwn, "0 0 0"},
      // After a definite article, before a verb, an auxiliary or a
      // coordinator, or at the end (over a final adverb).
      {"unfunct_ein_words", "der/det/def:0 eine/det/indef:0 kam/verb", 1, kOwn, "0 1 1"},
      {"unfunct_ein_words", "der/det/def:0 eine/det/indef:0 und/conj/coord:0 der/det/def:0", 1, kOwn, "0 1 0 0"},
      {"unfunct_ein_words", "das/det/def:0 eine/det/indef:0 nur/adv", 1, kOwn, "0 1 1"},
      // "ein oder zwei" anywhere in the phrase.
      {"unfunct_ein_words", "mit/prep:0 ein/det/indef:0 oder/conj/coord:0 zwei/adj/num Tagen/noun", 1, kOwn,
       "0 1 0 1 1"},
      // Opening the phrase (or after a conjunction) before a verb and a
      // pronoun; before a preposition only when a word other than zu
      // follows it.
      {"unfunct_ein_words", "und/conj:0 einer/det/indef:0 sagt/verb das/dem:0", 1, kOwn, "0 1 1 0"},
      {"unfunct_ein_words", "einer/det/indef:0 geht/verb in/prep:0 Rom/noun", 0, kOwn, "1 1 0 1"},
      {"unfunct_ein_words", "einer/det/indef:0 hat/aux um/prep:0 zu/prep/zu:0", 0, kOwn, "0 1 0 0"},
      {"unfunct_ein_words", "einer/det/indef:0 geht/verb in/prep:0", 0, kOwn, "0 1 0"},
      // After jedenfalls: stressed before a final verb; otherwise settled
      // unchanged, so the pair test after it is never reached.
      {"unfunct_ein_words", "jedenfalls/adv einer/det/indef:0 kam/verb", 1, kOwn, "1 1 1"},
      {"unfunct_ein_words", "äußerstenfalls/adv einer/det/indef:0 oder/conj/coord:0 andere/adj", 1, kOwn,
       "1 0 0 1"},
      // der eine oder andere; ein bis zwei.
      {"unfunct_ein_words", "mit/prep:0 einem/det/indef:0 oder/conj/coord:0 anderen/adj", 1, kOwn, "0 1 0 1"},
      {"unfunct_ein_words", "sie/pro:0 sahen/verb einen/det/indef:0 oder/conj/coord:0 andere/adj", 2, kOwn,
       "0 1 1 0 1"},
      {"unfunct_ein_words", "in/prep:0 ein/det/indef:0 bis/prep:0 zwei/adj/num Tagen/noun", 1, kOwn,
       "0 1 0 1 1"},
      // A user's stress is never overridden.
      {"unfunct_ein_words", "er/pro:0 trat/verb !ein/det/indef:0", 2, kOwn, "0 1 0"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(ParticleStress, DeterminersPossessivesAllAndQuestionWords) {
  const Case cases[] = {
      // A determiner before its noun (over an adjective or a number);
      // before an adjective alone it keeps its level, still its own.
      {"destress_determiners", "jeder/det Tag/noun", 0, kOwn, "0 1"},
      {"destress_determiners", "manche/det alten/adj Leute/noun", 0, kOwn, "0 1 1"},
      {"destress_determiners", "beide/det zwei/adj/num Kinder/noun", 0, kOwn, "0 1 1"},
      {"destress_determiners", "jeder/det alte/adj", 0, kOwn, "1 1"},
      {"destress_determiners", "Tag/noun", 0, kNotOwn, "1"},
      // Possessives: before a final form of sein or haben, the first of
      // two coordinated ones too, after a definite article, at the end.
      {"unfunct_possessives", "das/dem:0 ist/aux/be:0 meins/det/pos:0", 2, kOwn, "0 0 1"},
      {"unfunct_possessives", "es/pro:0 ist/aux:0 meins/det/pos:0 gewesen/aux/be:0", 2, kOwn, "0 0 1 0"},
      {"unfunct_possessives", "deins/det/pos:0 und/conj/coord:0 meins/det/pos:0", 2, kOwn, "1 0 1"},
      {"unfunct_possessives", "der/det/def:0 meine/det/pos:0 kommt/verb", 1, kOwn, "0 1 1"},
      {"unfunct_possessives", "mein/det/pos:0 Hund/noun", 0, kOwn, "0 1"},
      // The verb's homograph at the end keeps its level.
      {"unfunct_possessives", "wie/conj:0 Sie/pro:0 meinen/det/pos:0", 2, kOwn, "0 0 0"},
      {"unfunct_possessives", "Hund/noun", 0, kNotOwn, "1"},
      // alle at the end, before a final sein, or sein and a modal.
      {"handle_alle_words", "sie/pro:0 kommen/verb alle/pro/alle:0", 2, kOwn, "0 1 1"},
      {"handle_alle_words", "weil/conj:0 es/pro:0 alle/pro/alle:0 sein/aux/be:0 müssen/aux/modal:0", 2, kOwn,
       "0 0 1 0 0"},
      {"handle_alle_words", "alle/pro/alle:0 Kinder/noun", 0, kOwn, "0 1"},
      // Question words at the end after a preposition or a verb (over a
      // final denn); wem, wen, was inside the phrase after a preposition
      // are lowered; any other is left to the later rules.
      {"unfunct_wh_words", "mit/prep:0 wem/wh:0", 1, kOwn, "0 1"},
      {"unfunct_wh_words", "für/prep:0 was/wh:0 denn/adv:0", 1, kOwn, "0 1 0"},
      {"unfunct_wh_words", "mit/prep:0 wem/wh hast/aux:0 du/pro:0", 1, kOwn, "0 0 0 0"},
      {"unfunct_wh_words", "mit/prep:0 wer/wh hast/aux:0", 1, kNotOwn, "0 1 0"},
      {"unfunct_wh_words", "wer/wh:0 kommt/verb", 0, kNotOwn, "0 1"},
  };
  for (const Case& c : cases) check(c);
}

// The first of two coordinated possessives is raised by the second's rule
// after its own turn of the chain left it unstressed (as the driver's
// second pass meets them, left to right).
TEST_F(ParticleStress, TheSecondPossessiveRaisesTheFirst) {
  lay("das/dem:0 ist/aux/be:0 deins/det/pos:0 und/conj/coord:0 meins/det/pos:0");
  EXPECT_EQ(run_on("unfunct_possessives", 2), kOwn);
  EXPECT_EQ(levels(), "0 0 0 0 0");
  EXPECT_EQ(run_on("unfunct_possessives", 4), kOwn);
  EXPECT_EQ(levels(), "0 0 1 0 1");
}

TEST_F(ParticleStress, NegationAndFocusParticles) {
  const Case cases[] = {
      // Inside its phrase the negation keeps its level, whatever precedes.
      {"unfunct_nicht", "er/pro:0 kommt/verb nicht/adv:0 heute/adv ?", 2, kOwn, "0 1 0 1"},
      {"unfunct_nicht", "noch/adv:0 nichts/pro2", 0, kNotOwn, "0 1"},
      // At the end: in a question, with no other context.
      {"unfunct_nicht", "kommst/verb du/pro:0 nicht/adv:0 ?", 2, kOwn, "1 0 1"},
      {"unfunct_nicht", "kommst/verb du/pro:0 nicht/adv:0", 2, kOwn, "1 0 0"},
      // A pronoun or definite after a form of sein; warum, noch; after an
      // adjective or adverb, but not after auch or überhaupt.
      {"unfunct_nicht", "das/dem:0 ist/aux/be:0 es/pro:0 nicht/adv:0", 3, kOwn, "0 0 0 1"},
      {"unfunct_nicht", "warum/wh:0 nicht/adv:0", 1, kOwn, "0 1"},
      {"unfunct_nicht", "noch/adv:0 nicht/adv:0", 1, kOwn, "0 1"},
      {"unfunct_nicht", "das/dem:0 geht/verb so/adv/so:0 schnell/adjadv nicht/adv:0", 4, kOwn, "0 1 0 1 1"},
      {"unfunct_nicht", "er/pro:0 auch/adv:0 nicht/adv:0", 2, kOwn, "0 0 0"},
      {"unfunct_nicht", "überhaupt/adv nicht/adv:0", 1, kOwn, "1 0"},
      // The phrase's question type is its own: a question before it does
      // not make a statement's negation stressed.
      {"unfunct_nicht", "kommst/verb du/pro:0 ? | er/pro:0 nicht/adv:0", 3, kOwn, "1 0 0 0"},
      // nur only before dass.
      {"unfunct_nur", "nur/adv:0 dass/conj:0 er/pro:0", 0, kOwn, "1 0 0"},
      {"unfunct_nur", "er/pro:0 kommt/verb nur/adv:0", 2, kOwn, "0 1 0"},
      {"unfunct_nur", "nur/adv:0 noch/adv:0", 0, kOwn, "0 0"},
      // auch at the end, before nicht, before a final verb, auxiliary,
      // indefinite or welch-word; elsewhere unchanged.
      {"unfunct_auch", "er/pro:0 kommt/verb auch/adv:0", 2, kOwn, "0 1 1"},
      {"unfunct_auch", "auch/adv:0 nicht/adv:0 heute/adv", 0, kOwn, "1 0 1"},
      {"unfunct_auch", "wenn/conj:0 er/pro:0 auch/adv:0 kommt/verb", 2, kOwn, "0 0 1 1"},
      {"unfunct_auch", "ich/pro:0 habe/aux:0 auch/adv:0 welche/pro/welch:0", 2, kOwn, "0 0 1 0"},
      {"unfunct_auch", "auch/adv:0 das/dem:0 Haus/noun", 0, kOwn, "0 0 1"},
      {"unfunct_auch", "doch/adv:0", 0, kNotOwn, "0"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(ParticleStress, EinmalAfterNichtLeansOnTheClosingVerbs) {
  const Case cases[] = {
      {"handle_nicht_einmal", "er/pro:0 hat/aux:0 nicht/adv:0 einmal/adv", 3, kOwn, "0 0 0 0"},
      {"handle_nicht_einmal", "er/pro:0 hat/aux:0 nicht/adv:0 einmal/adv angerufen/verb", 3, kOwn, "0 0 0 0 1"},
      {"handle_nicht_einmal", "nicht/adv:0 einmal/adv zu/prep/zu:0 fragen/verb gewagt/verb", 1, kOwn, "0 1 0 1 1"},
      {"handle_nicht_einmal", "nicht/adv:0 einmaliges/adj zu/prep/zu:0 sehen/verb hat/aux:0", 1, kOwn,
       "0 0 0 1 0"},
      // Anything else after it, or the sentence going on in another phrase.
      {"handle_nicht_einmal", "nicht/adv:0 einmal/adv sein/det/pos:0 Bruder/noun", 1, kOwn, "0 1 0 1"},
      {"handle_nicht_einmal", "nicht/adv:0 einmal/adv | gestern/adv", 1, kOwn, "0 1 1"},
      // Without nicht before it, not its word.
      {"handle_nicht_einmal", "noch/adv:0 einmal/adv", 1, kNotOwn, "0 1"},
      {"handle_nicht_einmal", "einmal/adv", 0, kNotOwn, "1"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(ParticleStress, ModalParticlesAndAdverbialConjunctions) {
  const Case cases[] = {
      {"unfunct_bevor", "das/dem:0 war/aux/be:0 bevor/conj:0", 2, kOwn, "0 0 1"},
      {"unfunct_bevor", "bevor/conj:0 er/pro:0 kam/verb", 0, kOwn, "0 0 1"},
      // da at the end, not after a noun; between two verbs unchanged.
      {"unfunct_da", "er/pro:0 ist/aux/be:0 nicht/adv:0 da/adv:0", 3, kOwn, "0 0 0 1"},
      {"unfunct_da", "der/det/def:0 Mann/noun da/adv:0", 2, kOwn, "0 1 0"},
      {"unfunct_da", "kam/verb da/conj:0 lachte/verb er/pro:0", 1, kOwn, "1 0 1 0"},
      // Before a form of sein that closes the clause, or "da ist es";
      // once sein follows, the verb tests are never tried.
      {"unfunct_da", "wenn/conj:0 er/pro:0 da/adv:0 ist/aux/be:0", 2, kOwn, "0 0 1 0"},
      {"unfunct_da", "da/adv:0 zu/prep/zu:0 sein/aux/be:0 scheint/verb", 0, kOwn, "1 0 0 1"},
      {"unfunct_da", "da/adv:0 ist/aux/be:0 es/pro:0", 0, kOwn, "1 0 0"},
      {"unfunct_da", "da/adv:0 ist/aux/be:0 der/det/def:0 Bahnhof/noun", 0, kOwn, "0 0 0 1"},
      {"unfunct_da", "hie/adv und/conj/coord:0 da/adv:0 ist/aux/be:0 Rom/noun", 2, kOwn, "1 0 0 0 1"},
      // Before a closing verb of staying or standing (set 194, or the
      // letter form of steh and sitz); another verb leaves it to hie und da.
      {"unfunct_da", "er/pro:0 soll/aux/modal:0 da/adv:0 bleib/verb", 2, kOwn, "0 0 1 1"},
      {"unfunct_da", "du/pro:0 sollst/aux/modal:0 da/adv:0 steh/verb", 2, kOwn, "0 0 1 1"},
      {"unfunct_da", "wo/wh:0 er/pro:0 da/adv:0 zu/prep/zu:0 sitz/verb hat/aux:0", 2, kOwn, "0 0 1 0 1 0"},
      {"unfunct_da", "wo/wh:0 er/pro:0 da/adv:0 lief/verb", 2, kOwn, "0 0 0 1"},
      {"unfunct_da", "hier/adv und/conj/coord:0 da/adv:0 lief/verb er/pro:0", 2, kOwn, "1 0 1 1 0"},
      {"unfunct_da", "dann/adv:0", 0, kNotOwn, "0"},
      // ja before kein and its forms only.
      {"unfunct_ja", "mach/verb ja/adv:0 keine/det/neg:0 Fehler/noun", 1, kOwn, "1 1 0 1"},
      {"unfunct_ja", "das/dem:0 ist/aux/be:0 ja/adv:0 kein/det/neg:0 Wunder/noun", 2, kOwn, "0 0 1 0 1"},
      {"unfunct_ja", "das/dem:0 ist/aux/be:0 ja/adv:0 keinen/det/neg:0", 2, kOwn, "0 0 0 0"},
      {"unfunct_ja", "ja/adv:0", 0, kOwn, "0"},
      // so: at the end; opening the major phrase (after a conjunction too)
      // before an adverb and a verb; before a zu-infinitive; before a
      // closing form of sein.
      {"unfunct_so", "das/dem:0 ist/aux/be:0 so/adv/so:0", 2, kOwn, "0 0 1"},
      {"unfunct_so", "und/conj:0 so/adv/so:0 schnell/adjadv kann/aux/modal:0 er/pro:0", 1, kOwn, "0 1 1 0 0"},
      {"unfunct_so", "er/pro:0 ist/aux:0 | so/adv/so:0 schnell/adjadv kann/aux/modal:0 er/pro:0", 2, kOwn,
       "0 0 0 1 0 0"},
      {"unfunct_so", "um/prep:0 so/adv/so:0 zu/prep/zu:0 bleiben/verb/zu_inf", 1, kOwn, "0 1 0 1"},
      {"unfunct_so", "weil/conj:0 es/pro:0 so/adv/so:0 gewesen/aux/be:0 ist/aux:0", 2, kOwn, "0 0 1 0 0"},
      {"unfunct_so", "so/adv/so:0 ein/det/indef:0 Mann/noun", 0, kOwn, "0 0 1"},
      {"unfunct_so", "da/adv:0", 0, kNotOwn, "0"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(ParticleStress, DegreeAndQuantityWordsLeanOnWhatTheyMeasure) {
  const Case cases[] = {
      {"destress_sehr", "sehr/adv viel/adjadv besser/adj", 0, kOwn, "0 1 1"},
      {"destress_sehr", "es/pro:0 ist/aux/be:0 sehr/adv schön/adjadv", 2, kOwn, "0 0 1 1"},
      {"destress_sehr", "viel/adv", 0, kNotOwn, "1"},
      {"destress_mal", "drei/adj/num Mal/noun", 1, kOwn, "1 0"},
      {"destress_mal", "komm/verb mal/adv her/adv", 1, kOwn, "1 1 1"},
      {"destress_ein_paar", "ein/det/indef:0 paar/adj Leute/noun", 1, kOwn, "0 0 1"},
      {"destress_ein_paar", "das/det/def:0 Paar/noun", 1, kOwn, "0 1"},
      // immer mehr, except at the end after a coordinator or an adverb.
      {"destress_mehr", "immer/adv mehr/adv/mehr Leute/noun", 1, kOwn, "1 0 1"},
      {"destress_mehr", "und/conj/coord:0 immer/adv mehr/adv/mehr", 2, kOwn, "0 1 1"},
      // After a noun that only verbs (and a zu) follow, or that ends the
      // phrase with it.
      {"destress_mehr", "keine/det/neg:0 Zeit/noun mehr/adv/mehr", 2, kOwn, "0 1 0"},
      {"destress_mehr", "keine/det/neg:0 Lust/noun mehr/adv/mehr zu/prep/zu:0 warten/verb hat/aux:0", 2, kOwn,
       "0 1 0 0 1 0"},
      {"destress_mehr", "kein/det/neg:0 Geld/noun mehr/adv/mehr für/prep:0 uns/pro:0", 2, kOwn, "0 1 1 0 0"},
      {"destress_mehr", "mehr/adv Geld/noun", 0, kNotOwn, "1 1"},
      // The noun after a decade word loses its stress, the number keeps
      // its own; not after vier, nor without a next word in the phrase.
      {"destress_zwanziger_words", "in/prep:0 den/det/def:0 zwanziger/adj/num Jahren/noun", 2, kOwn, "0 0 1 0"},
      {"destress_zwanziger_words", "die/det/def:0 achtziger/adj/num Jahrgänge/noun", 1, kOwn, "0 1 0"},
      {"destress_zwanziger_words", "ein/det/indef:0 neunziger/adj/num Jahrgang/noun", 1, kOwn, "0 1 0"},
      {"destress_zwanziger_words", "vier/adj/num Jahre/noun", 0, kOwn, "1 1"},
      {"destress_zwanziger_words", "zwanziger/adj/num Leute/noun", 0, kOwn, "1 1"},
      {"destress_zwanziger_words", "die/det/def:0 zwanziger/adj/num | Jahre/noun", 1, kNotOwn, "0 1 1"},
      {"destress_zwanziger_words", "zwanziger/adj/num sind/aux/be:0", 0, kNotOwn, "1 0"},
  };
  for (const Case& c : cases) check(c);
}

// A long phrase: the walk over the verbs that close it ends within the
// phrase (the chart reader of the fixture sees 200 words at most).
TEST_F(ParticleStress, ALongTailOfVerbsIsWalkedToThePhrasesEnd) {
  std::string text = "keine/det/neg:0 zeit/noun mehr/adv/mehr";
  for (int k = 0; k < 150; ++k) text += " warten/verb";
  std::string rest = text + " jetzt/adv";
  lay(text);
  EXPECT_EQ(run_on("destress_mehr", 2), kOwn);
  EXPECT_EQ(levels().substr(0, 5), "0 1 0");
  lay(rest);
  EXPECT_EQ(run_on("destress_mehr", 2), kOwn);
  EXPECT_EQ(levels().substr(0, 5), "0 1 1");
}

}  // namespace
}  // namespace particle_stress_test
}  // namespace particle_stress_test
