// The German function-word rules of the phrase pass on small charts:
// pronouns, preposition + pronoun pairs, sein and haben, deaccentable
// adverbs and definite articles and demonstratives. Each case lays a
// sentence with the categories and levels the word stages would have left,
// runs one rule on one word with the context pointers the phrase driver
// hands it, and reads the rule's answer and every word's level after it
// (so a level the rule gives an earlier or a later word shows too).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

// The file's own names: the tests of a folder are compiled together.
namespace function_stress_test {
namespace {

constexpr int32_t kFails = 94;

class FunctionStress : public dede61_test::GermanChart {
 protected:
  // Lays the sentence (GermanChart::lay_words): words written
  // "letters/category[/subcat][:level]" (level 0 when not given), "!" last
  // for a word the user stressed, a "|" between two words closing an
  // intonation phrase and a "," first for a comma before the word.
  void lay(const std::string& text) {
    std::istringstream in(text);
    std::string words;
    for (std::string item; in >> item;) {
      if (item.size() > 1 && item.back() == '!') item = "!" + item.substr(0, item.size() - 1);
      words += (words.empty() ? "" : " ") + item;
    }
    phrases_ = lay_words(words, 0);
    phrase_of_.assign(chart_tokens("word").size(), 0);
    for (std::size_t p = 0; p < phrases_.size(); ++p)
      for (int k = phrases_[p].first; k <= phrases_[p].second; ++k) phrase_of_[k] = static_cast<int>(p);
  }

  // The context pointers the phrase driver hands a rule for word k: the
  // word, the two words before and after it inside its phrase (null
  // pairs where there are none), and its phrase's edges.
  struct Pointers {
    uint32_t w, W, p1, P1, p2, P2, n1, N1, n2, N2, ps, pe;
  };
  Pointers around(int k) const {
    const int first = phrases_[phrase_of_[k]].first, last = phrases_[phrase_of_[k]].second;
    auto start = [&](int j) { return j >= first && j <= last ? left(j) : 0u; };
    auto end = [&](int j) { return j >= first && j <= last ? right(j) : 0u; };
    return {left(k),     right(k),    start(k - 1), end(k - 1),  start(k - 2), end(k - 2),
            start(k + 1), end(k + 1), start(k + 2), end(k + 2), left(first),  right(last)};
  }

  // Runs the rule on word k with its parameters in the order the driver
  // passes them.
  int32_t on_word(const std::string& rule, int k) {
    const Pointers p = around(k);
    if (rule == "unfunct_pronouns" || rule == "unfunct_der_and_dieser_words")
      return call(rule, std::array{p.w, p.W, p.p1, p.P1, p.p2, p.P2, p.n1, p.N1, p.n2, p.N2, p.ps, p.pe});
    if (rule == "unfunct_be") return call(rule, std::array{p.w, p.W, p.p1, p.P1, p.p2, p.P2, p.n1, p.N1, p.ps, p.pe});
    if (rule == "unfunct_hav") return call(rule, std::array{p.w, p.W, p.p1, p.P1, p.p2, p.P2, p.pe});
    if (rule == "destress_adverbs") return call(rule, std::array{p.w, p.W, p.ps, p.pe});
    if (rule == "unfunct_prep_or_pro") return call(rule, std::array{p.w, p.W});
    if (rule == "unfunct_det_before_rel") return call(rule, std::array{p.w, p.pe});
    ADD_FAILURE() << "no parameter list for " << rule;
    return -1;
  }
  template <std::size_t N>
  int32_t call(const std::string& rule, const std::array<uint32_t, N>& marks) {
    std::array<uint32_t, N> cells{};
    for (std::size_t i = 0; i < N; ++i) cells[i] = ptr_cell(static_cast<int>(i), marks[i]);
    return std::apply([&](auto... c) { return run_quietly(rule.c_str(), c...); }, cells);
  }

  struct Case {
    const char* sentence;
    int word;
    int32_t result;
    const char* levels;
  };
  // Each case: the rule's answer for the word and the levels after it.
  void check(const std::string& rule, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      lay(c.sentence);
      EXPECT_EQ(on_word(rule, c.word), c.result) << rule << ": " << c.sentence;
      EXPECT_EQ(levels(), c.levels) << rule << ": " << c.sentence;
    }
  }

  std::vector<std::pair<int, int>> phrases_;
  std::vector<int> phrase_of_;
};

// Pronouns: raised in the contexts that make them the word leaned on,
// left alone elsewhere; a word that is no pronoun is not the rule's.
TEST_F(FunctionStress, PronounsTakeTheStressWhereTheirPlaceGivesItThem) {
  check("unfunct_pronouns",
        {
            {"das/dem ist/aux/be gut/adjadv:1", 0, kFails, "0 0 1"},
            {"ich/pro/subj kenne/verb:1 ihn/pro/obj", 2, 0, "0 1 0"},
            {"er/pro/subj oder/conj/coord seine/det/pos Frau/noun:1", 0, 0, "1 0 0 1"},
            // After a preposition.
            {"von/prep mir/pro aus/prep", 1, 0, "0 1 0"},
            {"ich/pro will/verb/modal mit/prep ihm/pro machen/verb:1", 3, 0, "0 0 0 1 0"},
            {"um/conj mit/prep ihr/pro zu/prep/zu gehen/verb:1", 2, 0, "0 0 1 0 0"},
            {"ohne/prep ihn/pro zu/prep/zu gehen/verb:1", 1, 0, "1 0 0 0"},
            {"ich/pro will/verb/modal mit/prep ihm/pro reden/verb:1", 3, 0, "0 0 0 0 1"},
            {"ich/pro will/verb/modal mit/prep sich/pro machen/verb:1", 3, 0, "0 0 0 0 1"},
            {"unabhängig/adj:1 von/prep mir/pro und/conj/coord von/prep dir/pro", 2, 0, "1 0 1 0 0 1"},
            // Never the later steps after a preposition.
            {"gestern/adv:1 mit/prep ihm/pro", 2, 0, "1 0 0"},
            {"sogar/adv er/pro/subj kam/verb:1", 1, 0, "0 1 1"},
            {"und/conj/coord auch/adv sie/pro/subj kam/verb:1", 2, 0, "0 0 1 1"},
            {"er/pro/subj ist/aux/be kleiner/adjadv:1 als/conj ich/pro/subj", 4, 0, "0 0 1 0 1"},
            {"kleiner/adjadv:1 als/conj ich/pro/subj | bist/aux/be du/pro", 2, 0, "1 0 0 0 0"},
            {"ist/aux/be sie/pro/subj aus/adv", 1, 0, "0 1 0"},
            {"ist/aux/be sie/pro/subj aus/adv gewesen/verb", 1, 0, "0 1 0 0"},
            {"bist/aux/be du/pro/subj es/pro", 1, 0, "0 1 0"},
            {"ausgerechnet/adj ich/pro/subj", 1, 0, "0 1"},
            {"ausgerechnet/adj ich/pro/subj!", 1, 0, "0 0"},
            {"er/pro/subj ist/aux/be da/adv", 0, 0, "1 0 0"},
            {"er/pro/subj ist/aux/be da/adv gewesen/verb", 0, 0, "1 0 0 0"},
            {"er/pro/subj und/conj/coord sie/pro/subj", 2, 0, "1 0 1"},
            // Objects.
            {"er/pro/subj freut/verb:1 sich/pro/obj", 2, 0, "0 1 0"},
            {"ihn/pro/obj und/conj/coord sie/pro/obj", 2, 0, "1 0 1"},
            {"er/pro gab/verb:1 dem/det/def Mann/noun:1 ihn/pro/obj", 4, 0, "0 1 0 1 1"},
            {"ihn/pro/obj hat/aux/hav der/det/def Mann/noun:1", 0, 0, "1 0 0 1"},
            {"sich/pro/obj hat/aux/hav der/det/def Mann/noun:1", 0, 0, "0 0 0 1"},
            {"ihm/pro habe/aux/hav ich/pro/subj geholfen/verb:1", 0, 0, "1 0 0 1"},
            {"ihm/pro habe/aux/hav ich/pro/subj gestern/adv:1 geholfen/verb:1", 0, 0, "1 0 0 1 1"},
            {"ihm/pro habe/aux/hav ich/pro/subj das/dem gesagt/verb:1", 0, 0, "0 0 0 0 1"},
        });
}

// Of a preposition + pronoun pair the preposition of set 197 gives the
// accent to the pronoun, any other takes it; the pair before a light verb
// takes it from the verb; and before sein or haben the pair is asked for
// it only where nothing stressed stands before it or a noun group opens
// the phrase.
TEST_F(FunctionStress, APrepositionAndAPronounShareTheAccentByThePreposition) {
  lay("mit/prep ihm/pro");
  EXPECT_EQ(run_quietly("is_accented_prep", ptr_cell(0, left(0)), ptr_cell(1, right(0)), ptr_cell(2, left(1))), 0);
  EXPECT_EQ(levels(), "0 1");
  lay("ohne/prep ihn/pro");
  EXPECT_EQ(run_quietly("is_accented_prep", ptr_cell(0, left(0)), ptr_cell(1, right(0)), ptr_cell(2, left(1))), 0);
  EXPECT_EQ(levels(), "1 0");

  const std::tuple<const char*, int32_t> verbs[] = {
      {"mit/prep ihm/pro machen/verb:1", 0},
      {"mit/prep ihm/pro ging/verb:1", 0},
      {"mit/prep ihm/pro reden/verb:1", kFails},
      {"mit/prep sich/pro machen/verb:1", kFails},
  };
  for (const auto& [sentence, result] : verbs) {
    lay(sentence);
    EXPECT_EQ(run_quietly("handle_prep_pro_verb", ptr_cell(0, left(1)), ptr_cell(1, right(1)), ptr_cell(2, left(0)),
                          ptr_cell(3, left(2)), ptr_cell(4, right(2))),
              result)
        << sentence;
    EXPECT_EQ(levels(), "0 0 1") << sentence;
  }

  check("unfunct_prep_or_pro",
        {
            {"mit/prep ihm/pro ist/aux/be", 2, kFails, "0 0 0"},
            {"dass/conj/subord mit/prep ihm/pro zu/prep/zu sein/aux/be", 4, 0, "0 0 1 0 0"},
            {"wer/pro2:1 ohne/prep ihn/pro ist/aux/be", 3, 0, "1 1 0 0"},
            {"die/det/def alte/adj:1 Frau/noun:1 mit/prep ihr/pro ist/aux/be", 5, 0, "0 1 1 0 1 0"},
            {"gestern/adv:1 kam/verb:1 Frau/noun:1 mit/prep ihr/pro ist/aux/be", 5, kFails, "1 1 1 0 0 0"},
        });
}

// sein: raised where it closes the phrase after unstressed words or stands
// for a clause of its own, kept unstressed after da and so, and handed to
// the preposition + pronoun rule after such a pair.
TEST_F(FunctionStress, TheCopulaIsStressedWhereItClosesThePhrase) {
  check("unfunct_be",
        {
            {"er/pro hat/aux/hav", 1, kFails, "0 0"},
            {"da/adv ist/aux/be er/pro", 1, 0, "0 0 0"},
            {"wieder/adv da/adv zu/prep/zu sein/aux/be", 3, 0, "0 0 0 0"},
            {"so/adv/so ist/aux/be es/pro", 1, 0, "0 1 0"},
            {"so/adv/so ist/aux/be das/dem Leben/noun:1", 1, 0, "0 0 0 1"},
            {"mit/prep ihm/pro ist/aux/be", 2, 0, "0 0 0"},
            {"dass/conj/subord mit/prep ihm/pro ist/aux/be", 3, 0, "0 0 1 0"},
            {"wie/conj es/pro ist/aux/be", 2, 0, "0 0 1"},
            {"weil/conj es/pro sein/aux/be muss/verb/modal", 2, 0, "0 0 1 0"},
            {"für/prep es/pro ist/aux/be", 2, 0, "0 0 0"},
            {"um/conj es/pro:-1 zu/prep/zu sein/aux/be gewollt/verb:1", 3, 0, "0 -1 0 0 1"},
            {"um/conj es/pro zu/prep/zu sein/aux/be gewollt/verb:1", 3, 0, "0 0 0 1 1"},
            {"wo/adv ist/aux/be es/pro/obj", 1, 0, "0 1 0"},
            {"sei/aux/be da/adv jetzt/adv:1", 0, 0, "1 0 1"},
            {"das/dem sollst/verb/modal:1 du/pro sein/aux/be lassen/verb:1", 3, 0, "0 1 0 1 1"},
            {"das/dem sollst/verb/modal:1 du/pro sein/aux/be machen/verb:1", 3, 0, "0 1 0 0 1"},
        });
}

// haben: raised at the phrase's end after unstressed words and before
// pronouns that close it ("Ich habe es.", "Das habe ich."), never after a
// stressed adverb.
TEST_F(FunctionStress, HabenIsStressedBeforeOnlyPronounsOrAtThePhraseEnd) {
  check("unfunct_hav",
        {
            {"er/pro ist/aux/be", 1, kFails, "0 0"},
            {"was/pro das/dem hat/aux/hav", 2, 0, "0 0 1"},
            {"was/pro das/dem:1 hat/aux/hav", 2, 0, "0 1 0"},
            {"der/det/def Mann/noun:1 hat/aux/hav es/pro sich/pro:-1", 2, 0, "0 1 1 0 -1"},
            {"der/det/def Mann/noun:1 hat/aux/hav es/pro", 2, 0, "0 1 0 0"},
            {"gern/adv:1 habe/aux/hav ich/pro/subj es/pro", 1, 0, "1 0 0 0"},
            {"oft/adv habe/aux/hav ich/pro/subj es/pro", 1, 0, "0 1 0 0"},
            {"ich/pro es/pro schon/adv habe/aux/hav", 3, 0, "0 0 0 1"},
            {"er/pro wird/aux es/pro haben/aux/hav haben/aux/hav wollen/verb/modal:1", 4, 0, "0 0 0 0 1 1"},
            {"dass/conj/subord mit/prep ihm/pro hat/aux/hav", 3, 0, "0 0 1 0"},
            {"ich/pro/subj habe/aux/hav es/pro", 1, 0, "0 1 0"},
            {"das/dem habe/aux/hav ich/pro/subj", 1, 0, "0 1 0"},
            {"weil/conj er/pro es/pro hat/aux/hav sagen/verb:1", 3, 0, "0 0 0 1 1"},
            {"ich/pro/subj habe/aux/hav es/pro gelesen/verb:1", 1, 0, "0 0 0 1"},
        });
}

// Deaccentable words: lowered before the words that carry the phrase and
// at its end; left alone (the rule fails) where an exception holds.
TEST_F(FunctionStress, DeaccentableWordsLoseTheirStressOutsideTheExceptions) {
  check("destress_adverbs",
        {
            {"eben/adv/deacc:1 kommt/verb:1 er/pro", 0, kFails, "1 1 0"},
            {"er/pro wird/aux eben/adv/deacc:1 kommen/verb:1", 2, 0, "0 0 0 1"},
            {"er/pro kommt/verb:1 wohl/adv/deacc:1 morgen/adv:1", 2, 0, "0 1 0 1"},
            {"sehr/adv:1 gern/adjadv/deacc:1 kommt/verb:1 er/pro", 1, kFails, "1 1 1 0"},
            {"es/pro ist/aux/be eben/adv/deacc:1", 2, kFails, "0 0 1"},
            {"wie/conj gern/adjadv/deacc:1 kommt/verb:1 er/pro", 1, kFails, "0 1 1 0"},
            {"das/det Buch/noun:1 eben/adv/deacc:1 liegt/verb:1", 2, 0, "0 1 0 1"},
            {"es/pro scheint/verb:1 wohl/adv/deacc:1", 2, 0, "0 1 0"},
            {"es/pro scheint/verb:1 gern/adjadv/deacc:1", 2, kFails, "0 1 1"},
            {"es/pro klang/verb:1 gern/adjadv/deacc:1", 2, kFails, "0 1 1"},
            {"es/pro kommt/verb:1 gern/adjadv/deacc:1", 2, 0, "0 1 0"},
            {"er/pro spielt/verb:1 gern/adjadv/deacc:1 mit/prep ihm/pro", 2, 0, "0 1 0 0 0"},
            {"er/pro liest/verb:1 wohl/adv/deacc:1 das/det/def Buch/noun:1", 2, 0, "0 1 0 0 1"},
            {"wo/wh er/pro wohl/adjadv/deacc:1 gewesen/aux/be ist/aux", 2, 0, "0 0 0 0 0"},
            {"weil/conj er/pro wohl/adjadv/deacc:1 gewesen/aux/be ist/aux", 2, kFails, "0 0 1 0 0"},
            {"weil/conj er/pro wohl/adv/deacc:1 gewesen/aux/be ist/aux", 2, 0, "0 0 0 0 0"},
            {"er/pro/subj:1 eben/adv/deacc:1 nicht/undef:1", 1, kFails, "1 1 1"},
        });
}

// Definite articles and demonstratives: raised where they stand for a
// noun; der, das and die only in their three constructions.
TEST_F(FunctionStress, DefinitesAreStressedWhereTheyStandForANoun) {
  check("unfunct_der_and_dieser_words",
        {
            {"ein/det/indef Mann/noun:1", 0, kFails, "0 1"},
            {"er/pro/subj:1", 0, kFails, "1"},
            {"dies/dem und/conj/coord das/dem", 2, 0, "0 0 1"},
            {"sogar/adv dieses/dem geht/verb:1", 1, 0, "0 1 1"},
            {"ein/det/indef Mann/noun:1 wie/conj/wie dieser/dem kommt/verb:1", 3, 0, "0 1 0 1 1"},
            {"nur/adv der/det/def Mann/noun:1", 1, 0, "0 1 1"},
            {"er/pro sprach/verb:1 mit/prep dem/det/def | ,der/pro/def kam/verb:1", 3, 0, "0 1 0 1 0 1"},
            {"er/pro sprach/verb:1 mit/prep dem/det/def", 3, 0, "0 1 0 0"},
            {"was/wh ist/aux/be das/dem/def für/prep ein/det/indef Auto/noun:1", 2, 0, "0 0 1 0 0 1"},
            {"wer/wh ist/aux/be das/dem denn/adv", 2, 0, "0 0 1 0"},
            {"das/dem ist/aux/be genau/adv:1 das/dem | ,was/pro2 ich/pro will/verb/modal:1", 3, 0, "0 0 1 1 0 0 1"},
            {"das/dem ist/aux/be genau/adv:1 das/dem", 3, 0, "0 0 1 0"},
            // der, das, die never reach the phrase-initial test.
            {"das/dem kenne/verb:1 ich/pro nicht/undef:1", 0, 0, "0 1 0 1"},
            {"dieses/dem kenne/verb:1 ich/pro nicht/undef:1", 0, 0, "1 1 0 1"},
            // The first word of the second phrase opens its own phrase.
            {"er/pro kam/verb:1 | dieses/dem kenne/verb:1 ich/pro", 2, 0, "0 1 1 1 0"},
            {"dieses/dem! kenne/verb:1 ich/pro", 0, 0, "0 1 0"},
        });
}

// The relative-clause test looks into the next intonation phrase only.
TEST_F(FunctionStress, ARelativeClauseIsFoundInTheNextPhrase) {
  const std::tuple<const char*, int, int32_t> cases[] = {
      {"mit/prep dem/det/def | ,der/pro/def kam/verb:1", 1, 0},
      {"mit/prep dem/det/def | ,mit/prep welchem/pro/welch", 1, 0},
      {"und/conj/coord dem/det/def | ,welcher/pro/welch kam/verb:1", 1, 0},
      {"mit/prep dem/det/def | ,er/pro kam/verb:1", 1, kFails},
      {"sah/verb:1 dem/det/def | ,der/pro/def kam/verb:1", 1, kFails},
      {"mit/prep dem/det/def", 1, kFails},
  };
  for (const auto& [sentence, word, result] : cases) {
    lay(sentence);
    EXPECT_EQ(on_word("unfunct_det_before_rel", word), result) << sentence;
  }
}

// A phrase of two hundred words: every rule answers for a word in its
// middle and at its end without a rule error, reading only its own phrase.
TEST_F(FunctionStress, ALongPhraseIsReadWithinTheStepLimit) {
  std::string sentence;
  for (int k = 0; k < 50; ++k) sentence += "der/det/def Mann/noun:1 hat/aux/hav ihn/pro/obj ";
  const std::tuple<const char*, int> cases[] = {
      {"unfunct_pronouns", 103},          {"unfunct_pronouns", 199},   {"unfunct_hav", 102},
      {"unfunct_hav", 198},               {"unfunct_be", 102},         {"destress_adverbs", 103},
      {"unfunct_der_and_dieser_words", 100}, {"unfunct_prep_or_pro", 102}, {"unfunct_det_before_rel", 196},
  };
  for (const auto& [rule, word] : cases) {
    lay(sentence);
    const std::string before = levels();
    on_word(rule, word);
    EXPECT_EQ(rvmErrorThrown(in_), 0) << rule << " on word " << word;
    EXPECT_EQ(levels(), before) << rule << " on word " << word;
  }
}

}  // namespace
}  // namespace function_stress_test
