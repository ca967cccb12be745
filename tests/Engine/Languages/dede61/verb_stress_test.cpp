// The phrase-stress rules of verbs, modals, negative determiners, dann,
// doch, pro2 words, fixed expressions, split adjective compounds and verb
// prefixes, each called by name on a small chart: the words of a phrase
// with the categories, subcategories and stress levels the earlier stages
// would have left, and the levels the rule leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

// The file's own names: the tests of a folder are compiled together.
namespace verb_stress_test {
namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kFail = 94;

class VerbStress : public dede61_test::GermanChart {
 protected:
  void lay(const std::string& text) { lay_words(text); }
  // The right end of the phrase that holds word k.
  uint32_t phrase_end(int k) const {
    const int at = chars_after(right(k));
    for (uint32_t p : chart_tokens("inton_phr"))
      if (at <= chars_after(rvm::tok_right(p))) return rvm::tok_right(p);
    return 0;
  }
  int chars_after(uint32_t mark) const {
    for (int k = 0; k <= static_cast<int>(letters().size()); ++k)
      if (mark_after("inp", k) == mark) return k;
    return -1;
  }
};

// Words the rules read by their letters are written as the text stage
// keeps them, in lower case (a capital's case is a field of its letter).

// A phrase, the word the rule is run on, what it answers and the levels it
// leaves.
struct Case {
  const char* sentence;
  int word;
  int32_t result;
  const char* levels;
};

// The driver's arguments for word k: its edges, the word before, the
// second word before, the word after, the phrase's end.
struct Around {
  uint32_t left, right, prev_left, prev_right, prev2_left, prev2_right, next_left, next_right, phrase_right;
};

class VerbStressRules : public VerbStress {
 protected:
  Around around(int k) {
    const int n = static_cast<int>(chart_tokens("word").size());
    const uint32_t end = phrase_end(k);
    auto in_phrase = [&](int j) { return j >= 0 && j < n && phrase_end(j) == end; };
    Around a{};
    a.left = left(k);
    a.right = right(k);
    if (in_phrase(k - 1)) a.prev_left = left(k - 1), a.prev_right = right(k - 1);
    if (in_phrase(k - 2)) a.prev2_left = left(k - 2), a.prev2_right = right(k - 2);
    if (in_phrase(k + 1)) a.next_left = left(k + 1), a.next_right = right(k + 1);
    a.phrase_right = end;
    return a;
  }
  void check(const char* rule, const Case& c) {
    lay(c.sentence);
    const Around a = around(c.word);
    int32_t rc = kFail;
    const std::string name = rule;
    if (name == "destress_verbs" || name == "unfunct_kein_words" || name == "unfunct_doch")
      rc = run_quietly(rule, ptr_cell(0, a.left), ptr_cell(1, a.right), ptr_cell(2, a.next_left),
                       ptr_cell(3, a.next_right), ptr_cell(4, a.phrase_right));
    else if (name == "unfunct_modals")
      rc = run_quietly(rule, ptr_cell(0, a.left), ptr_cell(1, a.right), ptr_cell(2, a.prev_left),
                       ptr_cell(3, a.prev_right), ptr_cell(4, a.prev2_left), ptr_cell(5, a.prev2_right),
                       ptr_cell(6, a.phrase_right));
    else if (name == "unfunct_dann")
      rc = run_quietly(rule, ptr_cell(0, a.left), ptr_cell(1, a.right), ptr_cell(2, a.phrase_right),
                       ptr_cell(3, a.prev_left), ptr_cell(4, a.prev_right));
    else if (name == "destress_pro2")
      rc = run_quietly(rule, ptr_cell(0, a.left), ptr_cell(1, a.right), ptr_cell(2, a.prev_left),
                       ptr_cell(3, a.prev_right), ptr_cell(4, a.phrase_right));
    else if (name == "unfunct_keiner")
      rc = run_quietly(rule, ptr_cell(0, a.left), ptr_cell(1, a.right), ptr_cell(2, 0), ptr_cell(3, 0),
                       ptr_cell(4, a.phrase_right));
    else if (name == "handle_dann_und_wann")
      rc = run_quietly(rule, ptr_cell(0, a.left), ptr_cell(1, a.right), ptr_cell(2, a.prev_left),
                       ptr_cell(3, a.prev_right), ptr_cell(4, a.next_left), ptr_cell(5, a.next_right));
    else if (name == "handle_von_Anfang_an")
      rc = run_quietly(rule, ptr_cell(0, a.left), ptr_cell(1, a.right), ptr_cell(2, a.prev_left),
                       ptr_cell(3, a.prev_right), ptr_cell(4, a.prev2_left), ptr_cell(5, a.prev2_right),
                       ptr_cell(6, a.phrase_right));
    else if (name == "handle_split_adj_or_adv_compounds")
      rc = run_quietly(rule, ptr_cell(0, a.left), ptr_cell(1, a.right));
    else
      ADD_FAILURE() << "no argument list for " << rule;
    EXPECT_EQ(rc, c.result) << rule << ": " << c.sentence;
    EXPECT_EQ(levels(), c.levels) << rule << ": " << c.sentence;
  }
};

TEST_F(VerbStressRules, LightVerbsLoseTheirStressBeforeAStressedWordButNotAtTheClauseEnd) {
  const Case cases[] = {
      // Not a verb: the chain goes on.
      {"er/pro/-/0 liest/aux/-/1 Bücher/noun/-/1", 1, kFail, "0 1 1"},
      // The last word, after no verb: the clause-final cluster keeps it.
      {"dass/conj/subord/0 er/pro/-/0 geht/verb/-/1", 2, kOk, "0 0 1"},
      // After a zu-infinitive, followed only by auxiliaries.
      {"zu/prep/zu/0 lesen/verb/zu_inf/1 versucht/verb/-/1 hat/aux/-/0", 2, kOk, "0 1 0 0"},
      {"lesen/verb/zu_inf/1 schreiben/verb/-/1", 1, kOk, "1 0"},
      // After an auxiliary after "zu".
      {"zu/prep/zu/0 haben/aux/-/0 bekommen/verb/-/1", 2, kOk, "0 0 0"},
      // Before a verb cluster, after "zu" and an auxiliary.
      {"er/pro/-/0 geht/verb/-/1 zu/prep/zu/0 lassen/verb/-/1", 1, kOk, "0 1 0 1"},
      // A light verb before an unstressed pronoun and a stressed noun.
      {"er/pro/-/0 geh/verb/-/1 mit/prep/-/0 ihr/pro/-/0 Eis/noun/-/1 essen/noun/-/1", 1, kOk, "0 0 0 0 1 1"},
      {"wir/pro/-/0 mach/verb/-/1 es/pro/-/0 Ernst/noun/-/1", 1, kOk, "0 0 0 1"},
      // Followed only by unstressed words: the last stressed word.
      {"wir/pro/-/0 mach/verb/-/1 es/pro/-/0 ihm/pro/-/0", 1, kOk, "0 1 0 0"},
      // Not a light verb.
      {"wir/pro/-/0 lieben/verb/-/1 es/pro/-/0 sehr/adv/-/1", 1, kOk, "0 1 0 1"},
      // Before a verb; before a coordinated verb at the end.
      {"sie/pro/-/0 geh/verb/-/1 schwimmen/verb/-/1 ab/adv/-/1", 1, kOk, "0 1 1 1"},
      {"sie/pro/-/0 geh/verb/-/1 und/conj/coord/0 kaufen/verb/-/1 wird/aux/-/0", 1, kOk, "0 1 0 1 0"},
      // Before an unstressed adjective, over "zu".
      {"sie/pro/-/0 geh/verb/-/1 zu/prep/zu/0 schnell/adj/-/0 weg/adv/-/1", 1, kOk, "0 1 0 0 1"},
      // The user's stress stays, and the rule still answers.
      {"wir/pro/-/0 !mach/verb/-/1 es/pro/-/0 Ernst/noun/-/1", 1, kOk, "0 1 0 1"},
      // The phrase's end fences the look to the right.
      {"wir/pro/-/0 mach/verb/-/1 | Ernst/noun/-/1", 1, kOk, "0 1 1"},
  };
  for (const Case& c : cases) check("destress_verbs", c);
}

// A long phrase of unstressed words after the verb: every walk ends, and
// the verb stays the phrase's last stressed word.
TEST_F(VerbStressRules, ALongPhraseIsWalkedToItsEnd) {
  std::string sentence = "wir/pro/-/0 mach/verb/-/1";
  std::string expected = "0 1";
  for (int k = 0; k < 180; ++k) sentence += " es/pro/-/0", expected += " 0";
  check("destress_verbs", Case{sentence.c_str(), 1, kOk, expected.c_str()});
  // A modal before them all takes the stress.
  check("unfunct_modals", Case{("kann/aux/modal/0" + sentence.substr(25)).c_str(), 0, kOk,
                               ("1" + expected.substr(3)).c_str()});
}

TEST_F(VerbStressRules, ModalsNegativeDeterminersDannDochAndPro2TakeTheStressGermanGivesThem) {
  const std::pair<const char*, Case> cases[] = {
      // Modals: two joined by a coordinator; before sein; followed only by
      // unstressed words (not after a verb); after zu and a pronoun; at
      // the phrase's end after a pronoun or an unstressed adverb.
      {"unfunct_modals", {"wollen/aux/modal/0 und/conj/coord/0 können/aux/modal/0", 2, kOk, "1 0 1"}},
      {"unfunct_modals", {"er/pro/-/0 muss/aux/modal/0 sein/aux/be/0", 1, kOk, "0 0 0"}},
      {"unfunct_modals", {"ich/pro/-/0 kann/aux/modal/0 es/pro/-/0 nicht/adv/neg/0", 1, kOk, "0 1 0 0"}},
      {"unfunct_modals", {"gehen/verb/-/1 muss/aux/modal/0 es/pro/-/0", 1, kOk, "1 0 0"}},
      {"unfunct_modals", {"um/prep/-/0 es/pro/-/0 zu/prep/zu/0 können/aux/modal/0", 3, kOk, "0 0 0 1"}},
      {"unfunct_modals", {"um/prep/-/0 Ruhe/noun/-/1 zu/prep/zu/0 können/aux/modal/0", 3, kOk, "0 1 0 0"}},
      {"unfunct_modals", {"weil/conj/subord/0 er/pro/-/0 muss/aux/modal/0", 2, kOk, "0 0 1"}},
      {"unfunct_modals", {"weil/conj/subord/0 er/pro/-/0 muss/aux/modal/0 | Ruhe/noun/-/1", 2, kOk, "0 0 1 1"}},
      {"unfunct_modals", {"was/wh/-/0 Peter/noun/-/1 muss/aux/modal/0", 2, kOk, "0 1 0"}},
      {"unfunct_modals", {"wie/wh/-/0 gern/adv/-/0 mag/aux/modal/0", 2, kOk, "0 0 1"}},
      {"unfunct_modals", {"er/pro/-/0 muss/aux/modal/0 Ruhe/noun/-/1 haben/aux/hav/0", 1, kOk, "0 0 1 0"}},
      {"unfunct_modals", {"er/pro/-/0 !muss/aux/modal/0", 1, kOk, "0 0"}},
      {"unfunct_modals", {"er/pro/-/0 kommt/verb/-/1", 1, kFail, "0 1"}},
      // kein: at the start of its major phrase, at the phrase's end, after
      // a preposition, "keinen mehr"; else unstressed, and still its own.
      {"unfunct_kein_words", {"kein/det/neg/0 Mensch/noun/-/1", 0, kOk, "1 1"}},
      {"unfunct_kein_words", {"ich/pro/-/0 habe/aux/hav/0 keinen/det/neg/0", 2, kOk, "0 0 1"}},
      {"unfunct_kein_words", {"mit/prep/-/0 keinem/det/neg/0 Wort/noun/-/1", 1, kOk, "0 1 1"}},
      {"unfunct_kein_words", {"ich/pro/-/0 habe/aux/hav/0 keinen/det/neg/0 mehr/adv/mehr/0 da/adv/-/1", 2, kOk, "0 0 1 0 1"}},
      {"unfunct_kein_words", {"er/pro/-/0 hat/verb/-/1 keine/det/neg/0 Zeit/noun/-/1", 2, kOk, "0 1 0 1"}},
      {"unfunct_kein_words", {"er/pro/-/0 hat/verb/-/1 einen/det/indef/0 Hund/noun/-/1", 2, kFail, "0 1 0 1"}},
      // keiner, reached only by name: at the span's end, or before mehr
      // there.
      {"unfunct_keiner", {"es/pro/-/0 kam/verb/-/1 keiner/pro/neg/0", 2, kOk, "0 1 1"}},
      {"unfunct_keiner", {"es/pro/-/0 kam/verb/-/1 keiner/pro/neg/0 mehr/adv/mehr/0", 2, kOk, "0 1 1 0"}},
      {"unfunct_keiner", {"keiner/pro/neg/0 kam/verb/-/1", 0, kOk, "0 1"}},
      {"unfunct_keiner", {"keine/det/neg/0", 0, kFail, "0"}},
      // dann: phrase-final after an unstressed word; after "erst" or
      // "nur"; elsewhere its own but unstressed.
      {"unfunct_dann", {"und/conj/coord/0 dann/adv/-/0", 1, kOk, "0 1"}},
      {"unfunct_dann", {"Peter/noun/-/1 dann/adv/-/0", 1, kOk, "1 0"}},
      {"unfunct_dann", {"erst/adv/-/0 dann/adv/-/0 kam/verb/-/1 er/pro/-/0", 1, kOk, "0 1 1 0"}},
      {"unfunct_dann", {"dann/adv/-/0 kam/verb/-/1 er/pro/-/0", 0, kOk, "0 1 0"}},
      {"unfunct_dann", {"wann/adv/-/0", 0, kFail, "0"}},
      // doch: phrase-final after a verb; before "noch".
      {"unfunct_doch", {"er/pro/-/0 kommt/verb/-/1 doch/adv/-/0", 2, kOk, "0 1 1"}},
      {"unfunct_doch", {"er/pro/-/0 kam/verb/-/1 doch/adv/-/0 noch/adv/-/0", 2, kOk, "0 1 1 0"}},
      {"unfunct_doch", {"das/pro/-/0 ist/aux/be/0 doch/adv/-/0 gut/adj/-/1", 2, kOk, "0 0 0 1"}},
      {"unfunct_doch", {"doch/conj/coord/0", 0, kOk, "0"}},
      {"unfunct_doch", {"noch/adv/-/0", 0, kFail, "0"}},
      // pro2: "etwas" or "nichts..." closing a verb phrase over pronouns
      // and determiners; after "irgend"; the first word of the chart has
      // none before it.
      {"destress_pro2", {"er/pro/-/0 sagt/verb/-/1 dir/pro/-/0 etwas/pro2/-/1", 3, kOk, "0 1 0 0"}},
      {"destress_pro2", {"er/pro/-/0 sagt/verb/-/1 nichts/pro2/-/1", 2, kOk, "0 1 0"}},
      {"destress_pro2", {"er/pro/-/0 sagt/verb/-/1 etwas/pro2/-/1 Neues/noun/-/1", 2, kOk, "0 1 1 1"}},
      {"destress_pro2", {"Peter/noun/-/1 etwas/pro2/-/1", 1, kOk, "1 1"}},
      {"destress_pro2", {"irgend/adv/-/1 etwas/pro2/-/1 Neues/noun/-/1", 1, kOk, "1 0 1"}},
      {"destress_pro2", {"etwas/pro2/-/1 fehlt/verb/-/1", 0, kFail, "1 1"}},
      {"destress_pro2", {"er/pro/-/0 sagt/verb/-/1", 1, kFail, "0 1"}},
  };
  for (const auto& [rule, c] : cases) check(rule, c);
}

TEST_F(VerbStressRules, FixedExpressionsKeepTheirStressAndSplitCompoundsLeanOnTheirFirstPart) {
  const std::pair<const char*, Case> cases[] = {
      // "dann und wann": the outer words; "und" is the rule's own with one
      // neighbour only; any other word is not.
      {"handle_dann_und_wann", {"dann/adv/-/0 und/conj/coord/0 wann/adv/-/0", 1, kOk, "1 0 1"}},
      {"handle_dann_und_wann", {"dann/adv/-/0 und/conj/coord/0 wer/wh/-/0", 1, kOk, "0 0 0"}},
      {"handle_dann_und_wann", {"dann/adv/-/0 und/conj/coord/0 wanne/noun/-/0", 1, kOk, "0 0 0"}},
      {"handle_dann_und_wann", {"und/conj/coord/0 wann/adv/-/0", 0, kOk, "0 0"}},
      {"handle_dann_und_wann", {"dann/adv/-/0 oder/conj/coord/0 wann/adv/-/0", 1, kFail, "0 0 0"}},
      // "von Anfang an": the closing word, not at the phrase's end, not
      // without the words before it.
      {"handle_von_Anfang_an", {"von/prep/-/0 anfang/noun/-/1 an/prep/-/0 dabei/adv/-/1", 2, kOk, "0 1 1 1"}},
      {"handle_von_Anfang_an", {"vom/prep/-/0 beginn/noun/-/1 an/prep/-/0 dabei/adv/-/1", 2, kOk, "0 1 1 1"}},
      {"handle_von_Anfang_an", {"von/prep/-/0 anfang/noun/-/1 an/prep/-/0", 2, kFail, "0 1 0"}},
      {"handle_von_Anfang_an", {"anfang/noun/-/1 an/prep/-/0 dabei/adv/-/1", 1, kFail, "1 0 1"}},
      {"handle_von_Anfang_an", {"von/prep/-/0 anfangs/noun/-/1 an/prep/-/0 dabei/adv/-/1", 2, kFail, "0 1 0 1"}},
      {"handle_von_Anfang_an", {"vor/prep/-/0 anfang/noun/-/1 an/prep/-/0 dabei/adv/-/1", 2, kFail, "0 1 0 1"}},
      // Split compounds: the word after an unstressed first part keeps its
      // stress; a word that is no adjective or participle, or has no first
      // part before it, is not the rule's.
      {"handle_split_adj_or_adv_compounds", {"sehr/adv/-/0 schön/adj/-/1", 1, kOk, "0 1"}},
      {"handle_split_adj_or_adv_compounds", {"Rat/noun/-/0 zu/prep/zu/0 suchend/adj/pres_part/1", 2, kOk, "0 0 1"}},
      {"handle_split_adj_or_adv_compounds", {"der/det/def/0 schöne/adj/-/1", 1, kFail, "0 1"}},
      {"handle_split_adj_or_adv_compounds", {"schwer/adj/-/1 Haus/noun/-/1", 1, kFail, "1 1"}},
      {"handle_split_adj_or_adv_compounds", {"schön/adj/-/1", 0, kFail, "1"}},
  };
  for (const auto& [rule, c] : cases) check(rule, c);
}

// The judges of the split compounds are rules of their own, asked by name:
// a participle after the noun it governs loses its stress ("Rat suchend"),
// a pair they do not take keeps both, and the rule answers for the word
// either way.
TEST_F(VerbStressRules, ASplitCompoundAsksItsJudgeByName) {
  for (const Case& c : {Case{"schwer/adj/-/1 verständlich/adj/-/1", 1, kOk, "1 1"},
                        Case{"Rat/noun/-/1 suchend/adj/pres_part/1", 1, kOk, "1 0"}})
    check("handle_split_adj_or_adv_compounds", c);
}

TEST_F(VerbStress, AccentedPrefixesAreReadFromTheVerbsSpelling) {
  const struct {
    const char* verb;
    int stem;  // letters up to the end the caller names; 0: the whole word
    int32_t result;
  } cases[] = {
      // Two-part prefixes, with more after them; exactly the prefix is not.
      {"umhergehen", 0, kOk},
      {"vorbeikommen", 0, kOk},
      {"vorübergehen", 0, kOk},
      {"vorbei", 0, kOk},  // the separable prefix vor
      // A separable prefix, an adverb of motion or an adjective prefix.
      {"anfangen", 0, kOk},
      {"zurückgeben", 0, kOk},
      {"festhalten", 0, kOk},
      {"besuchen", 0, kFail},
      // über needs a second prefix.
      {"überbewerten", 0, kOk},
      {"übersetzen", 0, kFail},
      {"überbe", 0, kFail},
      // A prefix word and zu or ge; the spellings that only look so.
      {"kennenzulernen", 0, kOk},
      {"kennengelernt", 0, kOk},
      {"notgeland", 0, kFail},
      {"maßgeregel", 0, kFail},
      // The caller's end: only the stem is read.
      {"anfangen", 2, kFail},
  };
  for (const auto& c : cases) {
    lay(std::string(c.verb) + "/verb");
    const uint32_t end = c.stem == 0 ? right(0) : inside(0, c.stem);
    EXPECT_EQ(run_quietly("is_accented_prefix_verb", ptr_cell(0, left(0)), ptr_cell(1, end)), c.result) << c.verb;
  }
}

TEST_F(VerbStress, AStressedAdverbTakesTheStressFromTheVerbAfterIt) {
  const struct {
    const char* sentence;  // the adverb is word 1, the verb the last word
    int32_t result;
  } cases[] = {
      // An unstressed adverb never does.
      {"er/pro/-/0 weg/adv/-/0 gehen/verb", kFail},
      // tun always leans; the pairs of set 207.
      {"er/pro/-/0 leid/adv/-/1 tu/verb", kOk},
      {"er/pro/-/0 fest/adv/-/1 stell/verb", kOk},
      // After a da-word: a light verb; dahinter kam.
      {"er/pro/-/0 dabei/daword/-/1 bleib/verb", kOk},
      {"er/pro/-/0 dahinter/daword/-/1 steck/verb", kOk},
      {"er/pro/-/0 darauf/daword/-/1 hoff/verb", kFail},
      // A light verb; after zu only past the adverbs that keep it, and
      // komm, and the verbs after zurück that begin so.
      {"er/pro/-/0 weg/adv/-/1 geh/verb", kOk},
      {"er/pro/-/0 oben/adv/-/1 zu/prep/zu/0 bleib/verb", kOk},
      {"er/pro/-/0 weg/adv/-/1 zu/prep/zu/0 geh/verb", kFail},
      {"er/pro/-/0 weg/adv/-/1 zu/prep/zu/0 komm/verb", kOk},
      {"er/pro/-/0 zurück/adv/-/1 zu/prep/zu/0 kam/verb", kOk},
      // fest, einander words, adverbs of motion, the adverbs and
      // adjectives that take a verb's stress.
      {"er/pro/-/0 fest/adj/-/1 bind/verb", kOk},
      {"er/pro/-/0 fest/adj/-/1 lieb/verb", kFail},
      {"sie/pro/-/0 aneinander/adv/einander/1 grenz/verb", kOk},
      {"sie/pro/-/0 aneinander/adv/einander/1 denk/verb", kFail},
      {"sie/pro/-/0 hinauf/adv/motion/1 steig/verb", kOk},
      {"sie/pro/-/0 hinauf/adv/motion/1 anfang/verb", kFail},
      {"sie/pro/-/0 wieder/adv/-/1 find/verb", kOk},
      {"sie/pro/-/0 wieder/adv/-/1 anfang/verb", kFail},
      {"wie/wh/-/0 gut/adj/-/1 kenn/verb", kFail},
      {"sie/pro/-/0 oben/adv/-/1 lieg/verb", kOk},
      {"sie/pro/-/0 oben/adv/-/1 wohn/verb", kFail},
  };
  for (const auto& c : cases) {
    lay(c.sentence);
    const int verb = static_cast<int>(chart_tokens("word").size()) - 1;
    EXPECT_EQ(run_quietly("destress_verb_in_adv_verb", ptr_cell(0, left(1)), ptr_cell(1, right(1)),
                          ptr_cell(2, left(verb)), ptr_cell(3, right(verb))),
              c.result)
        << c.sentence;
  }
}

TEST_F(VerbStress, AZuInfinitiveWithAnInseparablePrefixMovesTheNucleusTwoWordsBack) {
  const struct {
    const char* sentence;  // the nucleus is the last word, its stem ends after `stem` letters
    int stem;
    int32_t result;
    bool moved;
  } cases[] = {
      {"sich/pro/-/0 gut/adj/-/1 zu/prep/zu/0 erholen/verb/zu_inf", 5, kOk, true},
      {"etwas/pro2/-/0 zu/prep/zu/0 vergessen/verb/zu_inf", 7, kOk, true},
      {"das/det/-/0 Leben/noun/-/1 zu/prep/zu/0 zerstören/verb/zu_inf", 7, kOk, false},
      // No inseparable prefix; no zu-infinitive.
      {"gut/adj/-/1 zu/prep/zu/0 lachen/verb/zu_inf", 4, kFail, false},
      {"sich/pro/-/0 gut/adj/-/1 zu/prep/zu/0 erholen/verb", 5, kFail, false},
  };
  for (const auto& c : cases) {
    lay(c.sentence);
    const int nucleus = static_cast<int>(chart_tokens("word").size()) - 1;
    EXPECT_EQ(run_quietly("handle_insep_zu_inf", ptr_cell(0, left(nucleus - 2)), ptr_cell(1, left(nucleus)),
                          ptr_cell(2, right(nucleus)), ptr_cell(3, inside(nucleus, c.stem))),
              c.result)
        << c.sentence;
    EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8, 4), c.moved ? left(nucleus - 2) : left(nucleus)) << c.sentence;
  }
}

TEST_F(VerbStress, TheLightVerbsAreTheSetsBothTestsRead) {
  const struct {
    const char* verb;
    int32_t result;
  } cases[] = {{"geh", kOk}, {"ging", kOk}, {"sag", kOk}, {"lieb", kFail}, {"gehen", kFail}};
  for (const auto& c : cases) {
    lay(std::string(c.verb) + "/verb");
    EXPECT_EQ(run_quietly("is_destressed_verb", ptr_cell(0, left(0)), ptr_cell(1, right(0))), c.result) << c.verb;
  }
  lay("geh/verb");
  EXPECT_EQ(run_quietly("is_destressed_verb", ptr_cell(0, left(0)), ptr_cell(1, 0)), kFail);
}

}  // namespace
}  // namespace verb_stress_test
