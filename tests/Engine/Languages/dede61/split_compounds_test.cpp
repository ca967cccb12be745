// The phrase-stress rules of prepositions, split compounds and fixed
// expressions on small charts: the words of a phrase with the categories,
// subcategories and stress levels the earlier stages would have left, one
// rule run on one word with the neighbours the phrase driver hands it, and
// the levels it leaves; the split-compound predicates on word pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

// The file's own names: the tests of a folder are compiled together.
namespace split_compounds_test {
namespace {

constexpr int32_t kOk = pvv::kRuleSucceeded;
constexpr int32_t kFails = pvv::kRuleFailed;

// A word rule's case: the sentence, the rule, the word it runs on, its
// answer and every word's level after it.
struct WordCase {
  const char* sentence;
  const char* rule;
  int word;
  int32_t rc;
  const char* levels;
};

// A predicate's case: the sentence, the first and the second word of the
// pair, the second word's letters before the stem end handed over (-1: a
// null pointer; unused by the adjective rule) and the answer.
struct PairCase {
  const char* sentence;
  int first, second;
  int stem;  // letters of the second word before its stem end (-1: null)
  int32_t rc;
};

class PhraseStress : public dede61_test::GermanChart {
 protected:
  void check(const WordCase& c) {
    lay(c.sentence);
    EXPECT_EQ(on_word(c.rule, c.word), c.rc) << c.rule << ": " << c.sentence;
    EXPECT_EQ(levels(), c.levels) << c.rule << ": " << c.sentence;
  }
  // Lays one sentence (GermanChart::lay_words): words written
  // "letters/category[/subcat[/level]]" (level 1 when not given; a level
  // ending in "!" carries the user's stress annotation), a "|" between two
  // words closing an intonation phrase; the letters in lower case, as the
  // text stage leaves them.
  void lay(const std::string& text) {
    std::istringstream in(text);
    std::string words;
    int n = 0;
    for (std::string item; in >> item;) {
      if (item != "|") {
        ++n;
        if (item.back() == '!') item = "!" + item.substr(0, item.size() - 1);
      }
      words += (words.empty() ? "" : " ") + item;
    }
    const auto phrases = lay_words(words, 1, true);
    ASSERT_EQ(count(), n) << "the chart holds fewer words than the sentence";
    phrase_of_.assign(static_cast<std::size_t>(n), 0);
    for (std::size_t p = 0; p < phrases.size(); ++p)
      for (int k = phrases[p].first; k <= phrases[p].second; ++k)
        phrase_of_[static_cast<std::size_t>(k)] = static_cast<int>(p);
    set_ptr("sentence_start", left(0));
  }
  int count() const { return static_cast<int>(chart_tokens("word").size()); }
  // Word k's neighbour at distance d inside its phrase; -1 when none.
  int near(int k, int d) const {
    const int n = k + d;
    return n >= 0 && n < count() && phrase_of_[static_cast<std::size_t>(n)] == phrase_of_[static_cast<std::size_t>(k)]
               ? n
               : -1;
  }
  // The end of word k's phrase: the right edge of its last word.
  uint32_t phrase_end(int k) const {
    int last = k;
    while (near(last, 1) >= 0) ++last;
    return right(last);
  }
  // The pointer pair of word k's neighbour at distance d (null when none),
  // in cells from `cell` on.
  std::pair<uint32_t, uint32_t> pair(int& cell, int k, int d) {
    const int n = near(k, d);
    const uint32_t a = ptr_cell(cell, n < 0 ? 0 : left(n));
    const uint32_t b = ptr_cell(cell + 1, n < 0 ? 0 : right(n));
    cell += 2;
    return {a, b};
  }
  // A predicate on a pair, with the pointers its callers hand it.
  int32_t on_pair(const std::string& rule, const PairCase& c) {
    const uint32_t first = ptr_cell(0, left(c.first)), second = ptr_cell(1, left(c.second));
    const uint32_t stem = ptr_cell(2, into(c.second, c.stem));
    if (rule == "handle_split_verb_verb_compounds") return run_quietly(rule.c_str(), first, second, stem);
    if (rule == "handle_split_adv_adj_compounds")
      return run_quietly(rule.c_str(), second, stem, first, ptr_cell(3, right(c.first)));
    if (rule == "handle_split_adjective_compounds")
      return run_quietly(rule.c_str(), second, ptr_cell(3, right(c.second)), first);
    if (rule == "handle_split_prespart_compounds") return run_quietly(rule.c_str(), second, stem, first);
    ADD_FAILURE() << "no call written for " << rule;
    return -1;
  }
  template <std::size_t N>
  void check_pairs(const std::string& rule, const PairCase (&cases)[N]) {
    for (const PairCase& c : cases) {
      lay(c.sentence);
      EXPECT_EQ(on_pair(rule, c), c.rc) << rule << ": " << c.sentence;
    }
  }
  // A word rule on word k, with the neighbours its driver hands it.
  int32_t on_word(const std::string& rule, int k) {
    int c = 0;
    const auto [ws, we] = pair(c, k, 0);
    if (rule == "unfunct_preps") {
      const uint32_t pe = ptr_cell(c++, phrase_end(k));
      const auto [p1s, p1e] = pair(c, k, -1);
      const auto [p2s, p2e] = pair(c, k, -2);
      const auto [n1s, n1e] = pair(c, k, 1);
      return run_quietly(rule.c_str(), ws, we, pe, p1s, p1e, p2s, p2e, n1s, n1e);
    }
    if (rule == "destress_sep_prfxs") return run_quietly(rule.c_str(), ws, we);
    if (rule == "handle_split_noun_compounds") return run_quietly(rule.c_str(), ws, we, pair(c, k, -1).first);
    if (rule == "handle_nach_wie_vor") {
      const auto [p1s, p1e] = pair(c, k, -1);
      const auto [n1s, n1e] = pair(c, k, 1);
      return run_quietly(rule.c_str(), ws, we, p1s, p1e, n1s, n1e);
    }
    if (rule == "handle_im_Jahr_zuvor") {
      const auto [p1s, p1e] = pair(c, k, -1);
      const auto [p2s, p2e] = pair(c, k, -2);
      return run_quietly(rule.c_str(), ws, we, p1s, p1e, p2s, p2e);
    }
    if (rule == "handle_voll_expressions") {
      const auto [p1s, p1e] = pair(c, k, -1);
      return run_quietly(rule.c_str(), ws, we, p1s, p1e);
    }
    ADD_FAILURE() << "no call written for " << rule;
    return -1;
  }
  // The mark `letters` letters into word k (its end when past it); 0 for
  // a negative count (a null pointer).
  uint32_t into(int k, int letters) const {
    if (letters < 0) return 0;
    const auto [a, b] = letters_of(k);
    return mark_after("inp", std::min(a + letters, b));
  }

  std::vector<int> phrase_of_;
};

// A preposition is raised in the constructions German stresses it in and
// left alone elsewhere; the rule answers for every preposition.
TEST_F(PhraseStress, PrepositionsAreStressedWhereGermanStressesThem) {
  const WordCase cases[] = {
      // Two prepositions joined by "und": both, from the second.
      {"vor/prep//0 und/conj/coord/0 nach/prep//0 dem/det//0 Essen/noun", "unfunct_preps", 2, kOk, "1 0 1 0 1"},
      // ... and from the first only when a word that is no preposition
      // follows the coordinator; a coordinator ending the phrase is not
      // enough.
      {"mit/prep//0 und/conj/coord/0 ohne/prep//0 Zucker/noun", "unfunct_preps", 0, kOk, "0 0 0 1"},
      {"Kaffee/noun mit/prep//0 oder/conj/coord/0 Tee/noun", "unfunct_preps", 1, kOk, "1 1 0 1"},
      {"Kaffee/noun mit/prep//0 und/conj/coord/0", "unfunct_preps", 1, kOk, "1 0 0"},
      {"Kaffee/noun mit/prep//0 und/conj/coord/0 | Tee/noun", "unfunct_preps", 1, kOk, "1 0 0 1"},
      // Before "wie" and the word it asks about.
      {"bis/prep//0 wie/wh//0 viele/adj", "unfunct_preps", 0, kOk, "1 0 1"},
      {"bis/prep//0 wer/wh//0 viele/adj", "unfunct_preps", 0, kOk, "0 0 1"},
      // Before a form of the copula and only verbs to the phrase's end:
      // raised unless it is the "zu" of an infinitive; that "zu" is the
      // adjective (closed) after a modal.
      {"weil/conj//0 er/pro//0 dabei/prep//0 ist/aux/be/0", "unfunct_preps", 2, kOk, "0 0 1 0"},
      {"um/prep//0 fertig/adj zu/prep/zu/0 sein/aux/be/0", "unfunct_preps", 2, kOk, "0 1 0 0"},
      {"die/det//0 Tuer/noun muss/verb/modal/0 zu/prep/zu/0 sein/aux/be/0", "unfunct_preps", 3, kOk, "0 1 0 1 0"},
      {"sie/pro//0 muss/verb/modal/0 wohl/adv zu/prep/zu/0 sein/aux/be/0", "unfunct_preps", 3, kOk, "0 0 1 1 0"},
      {"die/det//0 Tuer/noun zu/prep/zu/0 sein/aux/be/0 muss/verb/modal/0", "unfunct_preps", 2, kOk, "0 1 1 0 0"},
      {"mit/prep//0 ist/aux/be/0 gekommen/verb", "unfunct_preps", 0, kOk, "1 0 1"},
      // A noun after the copula: no such construction.
      {"mit/prep//0 ist/aux/be/0 Geld/noun", "unfunct_preps", 0, kOk, "0 0 1"},
      // Before "zu" and a form of the copula.
      {"dabei/prep//0 zu/prep/zu/0 sein/aux/be/0", "unfunct_preps", 0, kOk, "1 0 0"},
      // Between a verb and a second preposition, unless it is "bis".
      {"er/pro//0 lief/verb ab/prep//0 in/prep//0 den/det//0 Wald/noun", "unfunct_preps", 2, kOk, "0 1 1 0 0 1"},
      {"er/pro//0 lief/verb bis/prep//0 an/prep//0 den/det//0 Rand/noun", "unfunct_preps", 2, kOk, "0 1 0 0 0 1"},
      // "mit" before a verb that closes the phrase.
      {"ich/pro//0 will/verb/modal/0 mit/prep//0 kommen/verb", "unfunct_preps", 2, kOk, "0 0 1 1"},
      {"ich/pro//0 will/verb/modal/0 mit/prep//0 kommen/verb und/conj/coord/0", "unfunct_preps", 2, kOk, "0 0 0 1 0"},
      // Stranded at the phrase's end: raised, but not after a
      // zu-infinitive nor as a verb's separated prefix.
      {"wo/wh//0 kommst/verb du/pro//0 her/prep//0", "unfunct_preps", 3, kOk, "0 1 0 1"},
      {"es/pro//0 anzufangen/verb/zu_inf ohne/prep//0", "unfunct_preps", 2, kOk, "0 1 0"},
      {"das/dem//0 sieht/verb gut/adj aus/prep//0", "unfunct_preps", 3, kOk, "0 1 1 0"},
      {"die/det//0 Tuer/noun zu/prep//0 | und/conj/coord/0 dann/adv", "unfunct_preps", 2, kOk, "0 1 1 0 1"},
      // Inside the phrase and in none of the constructions: alone.
      {"mit/prep//0 dem/det//0 Hund/noun", "unfunct_preps", 0, kOk, "0 0 1"},
      // The user's stress annotation stays, though the case holds.
      {"vor/prep//0! und/conj/coord/0 nach/prep//0 dem/det//0 Essen/noun", "unfunct_preps", 2, kOk, "0 0 1 0 1"},
      // Not a preposition.
      {"sehr/adv//0 gut/adj", "unfunct_preps", 0, kFails, "0 1"},
  };
  for (const WordCase& c : cases) check(c);
}

// A phrase-final preposition is a separated prefix after the verbs of its
// listed kind, across adverbs; nothing on the chart changes.
TEST_F(PhraseStress, SeparatedPrefixesAreKnownByTheirVerb) {
  const WordCase cases[] = {
      {"das/dem//0 hört/verb sich/pro//0 gut/adj an/prep//0", "destress_sep_prfxs", 4, kOk, "0 1 0 1 0"},
      {"das/dem//0 hört/verb sich/pro//0 ja/adv//0 sehr/adv gut/adj an/prep//0", "destress_sep_prfxs", 6, kOk,
       "0 1 0 0 1 1 0"},
      {"das/dem//0 hört/verb mir/pro//0 gut/adj an/prep//0", "destress_sep_prfxs", 4, kFails, "0 1 0 1 0"},
      {"das/dem//0 sieht/verb wirklich/adv gut/adj aus/prep//0", "destress_sep_prfxs", 4, kOk, "0 1 1 1 0"},
      {"das/dem//0 macht/verb gut/adj aus/prep//0", "destress_sep_prfxs", 3, kFails, "0 1 1 0"},
      {"es/pro//0 kommt/verb mir/pro//0 seltsam/adj vor/prep//0", "destress_sep_prfxs", 4, kOk, "0 1 0 1 0"},
      {"es/pro//0 kam/verb dem/det//0 Lehrer/noun seltsam/adj vor/prep//0", "destress_sep_prfxs", 5, kOk,
       "0 1 0 1 1 0"},
      {"es/pro//0 kam/verb Peter/noun seltsam/adj vor/prep//0", "destress_sep_prfxs", 4, kOk, "0 1 1 1 0"},
      // The word before the prefix must be an adjective, adverb-adjective
      // or verb; another prefix fails.
      {"das/dem//0 sieht/verb ihn/pro//0 aus/prep//0", "destress_sep_prfxs", 3, kFails, "0 1 0 0"},
      {"das/dem//0 sieht/verb gut/adj um/prep//0", "destress_sep_prfxs", 3, kFails, "0 1 1 0"},
  };
  for (const WordCase& c : cases) check(c);
}

// The fixed expressions: the anchor's rule fails for any other word;
// once the anchor matches it succeeds and moves the accent only when the
// whole expression is there.
TEST_F(PhraseStress, FixedExpressionsKeepTheirAccents) {
  const WordCase cases[] = {
      {"nach/prep//0 wie/conj//0 vor/prep//0", "handle_nach_wie_vor", 1, kOk, "1 0 1"},
      {"das/dem//0 gilt/verb nach/prep//0 wie/conj//0 vor/prep//0", "handle_nach_wie_vor", 3, kOk, "0 1 1 0 1"},
      {"wie/conj//0 vor/prep//0", "handle_nach_wie_vor", 0, kOk, "0 0"},
      {"nach/prep//0 wie/conj//0 | vor/prep//0", "handle_nach_wie_vor", 1, kOk, "0 0 0"},
      {"so/adv//0 wie/conj//0 vor/prep//0", "handle_nach_wie_vor", 1, kOk, "0 0 0"},
      {"nach/prep//0 als/conj//0 vor/prep//0", "handle_nach_wie_vor", 1, kFails, "0 0 0"},
      {"nach/prep//0! wie/conj//0 vor/prep//0", "handle_nach_wie_vor", 1, kOk, "0 0 1"},
      {"im/prep//0 Jahr/noun zuvor/adv", "handle_im_Jahr_zuvor", 2, kOk, "0 0 1"},
      {"am/prep//0 Tag/noun zuvor/adv", "handle_im_Jahr_zuvor", 2, kOk, "0 0 1"},
      {"das/det//0 Jahr/noun zuvor/adv", "handle_im_Jahr_zuvor", 2, kOk, "0 1 1"},
      {"im/prep//0 | Jahr/noun zuvor/adv", "handle_im_Jahr_zuvor", 2, kOk, "0 1 1"},
      {"im/prep//0 Sommer/noun zuvor/adv", "handle_im_Jahr_zuvor", 2, kOk, "0 1 1"},
      {"im/prep//0 Jahr/noun danach/adv", "handle_im_Jahr_zuvor", 2, kFails, "0 1 1"},
      {"eine/det//0 Hand/noun voll/adj", "handle_voll_expressions", 2, kOk, "0 1 0"},
      {"einen/det//0 Mund/noun voll/adj", "handle_voll_expressions", 2, kOk, "0 1 0"},
      {"der/det//0 Saal/noun voll/adj", "handle_voll_expressions", 2, kOk, "0 1 1"},
      {"eine/det//0 Hand/noun voll/adj//1!", "handle_voll_expressions", 2, kOk, "0 1 1"},
      {"eine/det//0 Hand/noun leer/adj", "handle_voll_expressions", 2, kFails, "0 1 1"},
  };
  for (const WordCase& c : cases) check(c);
}

// A nominalised present participle after its first element loses its
// stress where that element opens the noun phrase.
TEST_F(PhraseStress, SplitNounCompoundsLowerTheParticiple) {
  const WordCase cases[] = {
      {"die/det//0 allein/adv Erziehenden/noun", "handle_split_noun_compounds", 2, kOk, "0 1 0"},
      {"und/conj/coord/0 allein/adv Erziehende/noun", "handle_split_noun_compounds", 2, kOk, "0 1 0"},
      {"hilft/verb den/det//0 Rat/noun Suchenden/noun", "handle_split_noun_compounds", 3, kOk, "1 0 1 0"},
      {"er/pro//0 hilft/verb nur/adv allein/adv Erziehenden/noun", "handle_split_noun_compounds", 4, kOk, "0 1 1 1 1"},
      {"er/pro//0 hilft/verb den/det//0 allein/adv Erziehenden/noun", "handle_split_noun_compounds", 4, kOk,
       "0 1 0 1 0"},
      // The first element already unstressed, the noun no participle, a
      // participle of no listed pair, the user's annotation: no change.
      {"die/det//0 allein/adv//0 Erziehenden/noun", "handle_split_noun_compounds", 2, kOk, "0 0 1"},
      {"die/det//0 allein/adv Tage/noun", "handle_split_noun_compounds", 2, kOk, "0 1 1"},
      {"die/det//0 allein/adv Singenden/noun", "handle_split_noun_compounds", 2, kOk, "0 1 1"},
      {"die/det//0 allein/adv Erziehenden/noun//1!", "handle_split_noun_compounds", 2, kOk, "0 1 1"},
      // Too short for a stem before the participle's ending.
      {"die/det//0 Rat/noun Ende/noun", "handle_split_noun_compounds", 2, kOk, "0 1 1"},
      // Not a noun after an adverb or noun.
      {"die/det//0 allein/adv erziehende/adj", "handle_split_noun_compounds", 2, kFails, "0 1 1"},
      {"die/det//0 alte/adj Erziehende/noun", "handle_split_noun_compounds", 2, kFails, "0 1 1"},
  };
  for (const WordCase& c : cases) check(c);
}

// The predicates on pairs of words, each as its caller hands the pair.
TEST_F(PhraseStress, SplitCompoundPredicatesKnowTheirPairs) {
  const PairCase verb_verb[] = {
      {"kennen/verb lernen/verb", 0, 1, 4, kOk},
      {"kennen/verb gelernt/verb", 0, 1, 6, kOk},
      {"lesen/verb lernen/verb", 0, 1, 4, kFails},
      {"stehen/verb bleiben/verb", 0, 1, 5, kOk},
      {"stehen/verb geblieben/verb", 0, 1, 7, kOk},
      {"spazieren/verb gehen/verb", 0, 1, 3, kOk},
      {"spazieren/verb gegangen/verb", 0, 1, 6, kOk},
      {"spazieren/verb gang/noun", 0, 1, 4, kFails},
      {"gefangen/adj_verb nehmen/verb", 0, 1, 4, kOk},
      {"gefangen/adj_verb gehen/verb", 0, 1, 3, kFails},
      {"verloren/adj_verb gehen/verb", 0, 1, 3, kOk},
      // A second word the first cases decide on fails for any other first
      // word, though a later case would take it.
      {"fallen/verb lernen/verb", 0, 1, 4, kFails},
      // The last cases want a verbal second word or a verb, auxiliary,
      // preposition or determiner before the first.
      {"fallen/verb lassen/verb", 0, 1, 4, kOk},
      {"fallen/verb lassen/noun", 0, 1, 4, kFails},
      {"zum/prep//0 fallen/verb lassen/noun", 1, 2, 4, kOk},
      {"schlafen/verb gehen/verb", 0, 1, 3, kOk},
      {"schlafen/verb gehen/noun", 0, 1, 3, kFails},
      // No stem end: nothing matches.
      {"kennen/verb lernen/verb", 0, 1, -1, kFails},
  };
  check_pairs("handle_split_verb_verb_compounds", verb_verb);
  const PairCase adverb_adjective[] = {
      {"weit/adjadv verbreitete/adj", 0, 1, 10, kOk},
      {"super/adv gute/adj", 0, 1, 3, kOk},
      {"halb/adjadv fertig/adj", 0, 1, 6, kOk},
      {"halb/adjadv fertige/adj", 0, 1, 6, kOk},
      {"halb/adjadv fertige/adj", 0, 1, 7, kFails},
      {"viel/adv sagende/adj", 0, 1, 6, kOk},
      // A listed adverb decides by its own list, before the set.
      {"viel/adv verbreitete/adj", 0, 1, 10, kFails},
      {"weit/adj verbreitete/adj", 0, 1, 10, kFails},
      {"weit/adjadv bekannte/adj", 0, 1, 7, kFails},
  };
  check_pairs("handle_split_adv_adj_compounds", adverb_adjective);
  // The adjective rule finds the stem end itself: the inflection, then
  // the participle's or the adjective's suffix.
  const PairCase adjective[] = {
      {"weit/adjadv verbreitete/adj", 0, 1, 0, kOk},
      {"frisch/adjadv gebackene/adj", 0, 1, 0, kOk},
      {"super/adv gute/adj", 0, 1, 0, kOk},
      {"neu/adj geborenes/adj", 0, 1, 0, kOk},
      {"weit/adjadv reichende/adj", 0, 1, 0, kOk},
      {"Rad/noun fahrende/adj", 0, 1, 0, kOk},
      {"Rad/noun gefahrene/adj", 0, 1, 0, kFails},
      // Uninflected: no stem end, no compound.
      {"weit/adjadv verbreitet/adj", 0, 1, 0, kFails},
      // A zu between the words ends the test.
      {"weit/adjadv zu/prep/zu/0 verbreitete/adj", 0, 2, 0, kFails},
      {"rote/adj verbreitete/adj", 0, 1, 0, kFails},
  };
  check_pairs("handle_split_adjective_compounds", adjective);
  // The participle rule reads the stem from where the ending begins.
  const PairCase participle[] = {
      {"Rat/noun suchende/adj", 0, 1, 7, kOk},      {"Rat/noun suchend/adj", 0, 1, 7, kOk},
      {"Not/noun leidende/adj", 0, 1, 7, kOk},      {"Rad/noun fahrend/adj", 0, 1, 7, kOk},
      {"Rat/noun singende/adj", 0, 1, 7, kFails},   {"nahe/adjadv liegend/adj", 0, 1, 7, kOk},
      {"nahe/adjadv singend/adj", 0, 1, 7, kFails}, {"Rat/noun nd/adj", 0, 1, 2, kFails},
  };
  check_pairs("handle_split_prespart_compounds", participle);
}

// Null neighbours at the phrase's edges and a phrase of one word: every
// rule answers without a change it should not make.
TEST_F(PhraseStress, PhraseEdgesAreOrdinaryInput) {
  const WordCase cases[] = {
      {"ohne/prep//0", "unfunct_preps", 0, kOk, "1"},
      {"wie/conj//0", "handle_nach_wie_vor", 0, kOk, "0"},
      {"zuvor/adv", "handle_im_Jahr_zuvor", 0, kOk, "1"},
      {"voll/adj", "handle_voll_expressions", 0, kOk, "1"},
      {"Erziehende/noun", "handle_split_noun_compounds", 0, kFails, "1"},
      {"aus/prep//0", "destress_sep_prfxs", 0, kFails, "0"},
  };
  for (const WordCase& c : cases) check(c);
  // A phrase of over a hundred words (as many as the test's chart
  // holds): the walk over the adverbs before the prefix reaches the verb.
  std::string sentence = "das/dem//0 sieht/verb";
  for (int k = 0; k < 120; ++k) sentence += " sehr/adv";
  sentence += " gut/adj aus/prep//0";
  lay(sentence);
  EXPECT_EQ(on_word("destress_sep_prfxs", count() - 1), kOk);
  EXPECT_EQ(on_word("unfunct_preps", count() - 1), kOk);
  EXPECT_EQ(stress(count() - 1), 0);
}

}  // namespace
}  // namespace split_compounds_test
