// The letter rules of s, t, x and e, each run on one letter of a prepared
// word: the word laid with its word token and its root morph, the phones
// of the letters before the one in hand already made (as the walk would
// have made them), the rule run on the walk's two marks around the letter.
// A case reads the phones the rule wrote (a liaison consonant with "+")
// and how many letters it took. Cases whose answer needs the nasal-vowel
// or the liaison-consonant test, not built on this branch yet, are
// skipped until those are.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace letters_s_t_x_e_test {
namespace {

using frfr61_test::cp1252;

struct Case {
  const char* rule;
  // The word, "*" before the letter in hand; "/" and the word's category;
  // "^" closes the root where a suffix was stripped off after it.
  const char* word;
  const char* before;  // the phones of the letters before the one in hand
  const char* phones;  // what the rule writes
  int taken;           // letters covered, the one in hand included
  const char* needs = nullptr;
};

class LetterRules : public frfr61_test::WordChart {
 protected:
  struct Read {
    std::string phones;
    int taken;
  };

  // Lays the case's word and runs its rule on the letter in hand.
  Read read(const Case& c) {
    fresh();
    const int at = lay_letter(c.word, c.before);
    if (dialect_of_chart_ >= 0) set_global("dialect", dialect_of_chart_);
    const int before = static_cast<int>(chart_tokens("phone").size());
    EXPECT_EQ(run_quietly(c.rule, ptr_cell(0, after(at)), ptr_cell(1, after(at + 1))), 0) << c.word;
    std::string out;
    const std::vector<uint32_t> phones = chart_tokens("phone");
    for (std::size_t k = static_cast<std::size_t>(before); k < phones.size(); ++k) {
      out += (out.empty() ? "" : " ") + token_value(phones[k], "phone", "name");
      if (token_value(phones[k], "phone", "special") == "liaison") out += "+";
    }
    return {out, chars_before(1) - at};
  }

  int16_t dialect_of_chart_ = -1;  // the dialect in force, when not the program's own

  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      if (c.needs != nullptr && !built(c.needs)) {
        std::cout << "not built yet: " << c.needs << " (" << c.word << ")\n";
        continue;
      }
      const Read got = read(c);
      EXPECT_EQ(got.phones, c.phones) << c.rule << " " << c.word;
      EXPECT_EQ(got.taken, c.taken) << c.rule << " " << c.word;
    }
  }
};

TEST_F(LetterRules, SIsVoicedBetweenVowelsButAfterPrefixesAndTakesItsDigraphs) {
  check({
      {"s_rules", "mai*son", "m E", "z", 1},
      {"s_rules", "para*sol", "p a r a", "s", 1},          // a root that keeps its s
      {"s_rules", "para*site", "p a r a", "z", 1},         // para- before i
      {"s_rules", "pré*sent", "p r e", "z", 1},            // pré-
      {"s_rules", "pré*salé", "p r e", "s", 1},            // pré- before al
      {"s_rules", "re*saler", "r oe", "s", 1},             // re- before ale
      {"s_rules", "re*saisir", "r oe", "s", 1},            // before ais
      {"s_rules", "re*surgir", "r oe", "s", 1},            // before urg
      {"s_rules", "re*sonner", "r oe", "s", 1},            // before onn
      {"s_rules", "re*sucée", "r oe", "s", 1},             // before u and no n
      {"s_rules", "dé*sir", "d e", "z", 1},                // dé-
      {"s_rules", "dé*suni", "d e", "s", 1},               // dé- before u keeps s
      {"s_rules", "dé*synchroniser", "d e", "s", 1},       // dé- before yn
      {"s_rules", "tran*sit", "t r a~", "z", 1},           // trans- before a vowel
      {"s_rules", "*short", "", "S", 2},                   // sh at the root's start
      {"s_rules", "dé*shabiller", "d e", "z", 2},          // sh inside the root
      {"s_rules", "fla*sh", "f l a", "S", 2},              // sh ending the root
      {"s_rules", "*schéma", "", "S", 3},                  // sch
      {"s_rules", "*schizophrène", "", "s k", 3},          // sch before izo
      {"s_rules", "fa*scisme", "f a", "S", 2},             // fasc-is
      {"s_rules", "e*scargot", "E", "s k", 2},             // sc before a
      {"s_rules", "*science", "", "s", 2},                 // sc before i
      {"s_rules", "sub*sister", "s y b", "z", 1},          // sub- before si
      {"s_rules", "ai*sne", "E", "", 1},                   // silent before the root's last letters
      {"s_rules", "ve*ste", "v E", "s", 1},
  });
}

TEST_F(LetterRules, TIsSBeforeIAndAVowelWhereTheWordSaysSoAndLeavesItsLiaison) {
  check({
      {"t_rules", "ques*tion", "k E s", "t", 1},            // after s, always t
      {"t_rules", "por*tion^s/verb", "p c r", "t", 1},       // -tions of a verb
      {"t_rules", "por*tion^s/nounadj", "p c r", "s", 1},    // and of a noun
      {"t_rules", "na*tional", "n a", "s", 1},              // ti before on
      {"t_rules", "*tiare", "", "t", 1},                    // the root's first letter
      {"t_rules", "en*tier", "a~", "t", 1},                 // en- before t
      {"t_rules", "essen*tiel", "e s a~", "s", 1},          // -tiel
      {"t_rules", "essen*tielle", "e s a~", "s", 1},        // -tielle
      {"t_rules", "ini*tial", "i n i", "s", 1},             // -tial
      {"t_rules", "diploma*tie", "d i p l o m a", "s", 1},  // -matie
      {"t_rules", "démocra*tie", "d e m o k r a", "s", 1},  // -cratie
      {"t_rules", "sa*tiété", "s a", "s", 1},               // a, ti, é
      {"t_rules", "pa*tience", "p a", "s", 1},              // a listed stem
      {"t_rules", "ami*tié", "a m i", "t", 1},
      {"t_rules", "mal*t", "m a l", "t", 1},                // final, after l
      {"t_rules", "ne*t", "n E", "t", 1},                   // a listed root
      {"t_rules", "peti*t^s", "p x t i", "", 1},            // before a stripped suffix: silent
      {"t_rules", "peti*t", "p x t i", "t+", 1, "is_liaison_con"},
      {"t_rules", "mon*tmartre", "m o~", "", 1},            // silent in mont- before a consonant
      {"t_rules", "mon*tréal", "m o~", "", 1},              // and before -réal
      {"t_rules", "mon*tre", "m o~", "t", 1},               // but not before another r
      {"t_rules", "*tchèque", "", "C", 3},                  // tch
  });
}

TEST_F(LetterRules, XIsGzOrKsAndAFinalXAfterAVowelIsALiaisonZ) {
  check({
      {"x_rules", "*xavier", "", "g z", 1},
      {"x_rules", "*xylophone", "", "k s", 1},
      {"x_rules", "e*xact", "E", "g z", 1},                 // ex- at the root's start
      {"x_rules", "ine*xact", "i n", "g z", 1},             // after in-
      {"x_rules", "he*xagone", "E", "g z", 1},              // after h
      {"x_rules", "coe*xister", "k c E", "g z", 1},         // after co-
      {"x_rules", "ta*xi", "t a", "k s", 1},
      {"x_rules", "e*xcellent", "E", "k s", 2},             // xc before e takes the c
      {"x_rules", "lyn*x", "l E~", "k s", 1},               // final after a consonant
      {"x_rules", "sile*x", "s i l E", "k s", 1},           // final after e
      {"x_rules", "phéni*x", "f e n i", "k s", 1},          // final i after a consonant
      {"x_rules", "pri*x", "p r i", "z+", 1},               // but a listed word
      {"x_rules", "heureu*x", "oe r eu", "z+", 1},          // final after a vowel pair
      {"x_rules", "e*xhiber", "", "g z", 1},                // exh at a boundary
      {"x_rules", "ine*xhaustible", "i n", "k s", 1},       // but not inside a morph
      {"x_rules", "e*xpert", "E", "k s", 1},
  });
}

TEST_F(LetterRules, AccentedEIsOpenOrClosedByWhatFollows) {
  check({
      {"accented_e_rules", "p*ère", "p", "E", 1},
      {"accented_e_rules", "f*ête", "f", "E", 1},
      {"e_acute_rules", "*été", "", "e", 1},
      {"e_acute_rules", "év*énement", "e v", "E", 1},       // before n and -ement
      {"e_acute_rules", "ann*ée", "a n", "e", 2},           // -ée is one vowel
      {"e_acute_rules", "*élève", "", "e", 1},
  });
}

TEST_F(LetterRules, FinalErIsReadByItsStem) {
  check({
      {"e_rules", "m*er", "m", "E r", 2},
      {"e_rules", "fi*er/nounadj", "f j", "E r", 2},        // the adjective
      {"e_rules", "fi*er/verb", "f j", "e", 2},             // the verb: the r silent
      {"e_rules", "support*er/nounadj", "s y p c r t", "oe r", 2},
      {"e_rules", "chant*er/verb", "S a~ t", "e", 2},
      {"e_rules", "rog*er/nounadj:prenom", "r c Z", "e r+", 2, "is_liaison_con"},  // a first name's liaison r
      {"e_rules", "p*erte", "p", "E", 1},                   // before r and a consonant
      {"e_rules", "cyb*erespace", "s i b", "E", 1},         // cyber-
      {"e_rules", "s*erin", "s", "oe", 1},
  });
}

TEST_F(LetterRules, EnAndEmAreNasalMuteOrOralByTheirContext) {
  check({
      {"e_rules", "parl*ent/verb", "p a r l", "x", 2},      // -ent of a verb: mute
      {"e_rules", "couv*ent/nounadj", "k u v", "a~", 2},    // and of a noun
      {"e_rules", "d*ent/verb", "d", "a~", 2},              // no vowel before it
      {"e_rules", "ress*ent/verb", "r x s", "a~", 2},       // a listed verb stem
      {"e_rules", "abdom*en", "a b d c m", "E", 1},         // -men
      {"e_rules", "*enivrer", "", "a~", 1},                 // en- before a vowel
      {"e_rules", "*ennui", "", "a~", 2},                   // enn- takes the n
      {"e_rules", "*ennemi", "", "e", 1},                   // but not before emi
      {"e_rules", "*enharmonique", "", "a~", 1},            // enh- before arm
      {"e_rules", "sol*ennel", "s c l", "a", 1},            // solenn-
      {"e_rules", "ant*enne", "a~ t", "E", 1},
      {"e_rules", "déc*ennie", "d e s", "e", 1},            // -ennie
      {"e_rules", "m*enu", "m", "oe", 1},
      {"e_rules", "bi*en", "b j", "E~", 1, "is_nasal_vow"},
      {"e_rules", "*enfant", "", "a~", 2, "is_nasal_vow"},
      {"e_rules", "ag*enda", "a Z", "E~", 2, "is_nasal_vow"},
      {"e_rules", "har*em", "a r", "E", 1},                 // a final -em
      {"e_rules", "*emmener", "", "a~", 2},                 // emm- at the root's start
      {"e_rules", "dil*emme", "d i l", "E", 1},
      {"e_rules", "f*emme", "f", "E", 1},                   // femme is the dictionaries' word
      {"e_rules", "ind*emne", "E~ d", "E", 1},
      {"e_rules", "d*emande", "d", "oe", 1},
      {"e_rules", "t*emps", "t", "a~", 2, "is_nasal_vow"},
  });
}

TEST_F(LetterRules, EuIsClosedOrOpenAndYInTheParticipleOfAvoir) {
  check({
      {"e_rules", "*euro", "", "eu", 2},
      {"e_rules", "*eu", "", "y", 2},
      {"e_rules", "fl*eur", "f l", "oe", 2},
      {"e_rules", "n*eurone", "n", "eu", 2},
      {"e_rules", "bl*eu", "b l", "eu", 2},
      {"e_rules", "f*euille", "f", "oe", 2},
      {"e_rules", "j*eune", "Z", "oe", 2},
      {"e_rules", "j*eûne", "Z", "eu", 2},
      {"e_rules", "pl*euvoir", "p l", "eu", 2},
      {"e_rules", "v*eule", "v", "eu", 2},
      {"e_rules", "m*eute", "m", "eu", 2},
  });
}

TEST_F(LetterRules, PlainEByTheLettersAfterIt) {
  check({
      {"e_rules", "l*e", "l", "oe", 1},
      {"e_rules", "tabl*e", "t a b l", "x", 1},
      {"e_rules", "l*es", "l", "oe", 1},
      {"e_rules", "*eden", "", "e", 1},
      {"e_rules", "n*eige", "n", "E", 2},
      {"e_rules", "sol*eil", "s c l", "E", 1},
      {"e_rules", "b*eau", "b", "o", 3},
      {"e_rules", "r*eptile", "r", "E", 1},
      {"e_rules", "r*espect", "r", "E", 1},
      {"e_rules", "r*estructurer", "r", "oe", 1},
      {"e_rules", "r*ester", "r", "E", 1},
      {"e_rules", "r*essusciter", "r", "e", 1},
      {"e_rules", "r*egard", "r", "oe", 1},
      {"e_rules", "d*escendre", "d", "e", 1},
      {"e_rules", "d*estruction", "d", "e", 1},
      {"e_rules", "t*exte", "t", "E", 1},
      {"e_rules", "*exprès", "", "E", 1},
      {"e_rules", "n*ez", "n", "e", 1},
      {"e_rules", "*elle", "", "E", 1},
      {"e_rules", "*ellipse", "", "e", 1},
      {"e_rules", "d*essin", "d", "e", 1},
      {"e_rules", "car*esse", "k a r", "E", 1},
      {"e_rules", "s*ecret", "s", "oe", 1},
      {"e_rules", "g*este", "Z", "E", 1},
      {"e_rules", "m*eeting", "m", "i", 2},
      {"e_rules", "mang*eable", "m a~ Z", "a", 2},
      {"e_rules", "p*etit", "p", "oe", 1},
      {"e_rules", "s*el", "s", "E", 1},
      {"e_rules", "ach*eteraient", "a S", "E", 1},
      {"e_rules", "s*eyant", "s", "E", 1},
      {"e_rules", "p*eindre", "p", "E~", 3, "is_nasal_vow"},
  });
}

// Before two consonants that stand for one, an e with nothing but
// consonants before it is the closed e of French of France; in the other
// dialect the rule writes nothing there, and still succeeds.
TEST_F(LetterRules, TheRootInitialEBeforeADoubledConsonantIsAStandardFrenchVowel) {
  check({{"e_rules", "*ellipse", "", "e", 1}, {"e_rules", "d*essin", "d", "e", 1}});
  dialect_of_chart_ = 1;
  check({{"e_rules", "*ellipse", "", "", 1}, {"e_rules", "d*essin", "d", "", 1}, {"e_rules", "*elle", "", "E", 1}});
}

// A word of one letter: the contexts the rules read are missing, and each
// reads its letter by the case that needs none.
TEST_F(LetterRules, AOneLetterWordGetsItsLettersPlainReading) {
  check({
      {"s_rules", "*s", "", "s", 1},
      {"x_rules", "*x", "", "k s", 1},
      {"e_rules", "*e", "", "oe", 1},
      {"e_acute_rules", "*é", "", "e", 1},
      {"t_rules", "*t^s", "", "", 1},
  });
}

// An insertion the chart refuses (the marks the wrong way round) makes the
// rule fail and leaves the walk's next where it was.
TEST_F(LetterRules, ARefusedInsertionFailsAndWritesNothingBack) {
  for (const char* rule : {"s_rules", "t_rules", "x_rules", "e_rules", "e_acute_rules", "accented_e_rules"}) {
    fresh();
    lay("maison");
    set_ptr("root_start", start(0));
    set_ptr("root_end", end(0));
    set_ptr("cur_word_start", start(0));
    set_ptr("cur_word_end", end(0));
    EXPECT_NE(run_quietly(rule, ptr_cell(0, after(4)), ptr_cell(1, after(3))), 0) << rule;
    EXPECT_EQ(chars_before(1), 3) << rule;
    EXPECT_TRUE(chart_tokens("phone").empty()) << rule;
  }
}

}  // namespace
}  // namespace letters_s_t_x_e_test
