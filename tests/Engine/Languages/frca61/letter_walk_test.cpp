// The letter walk and the letter rules of -er, accented e, x, t, d, n and
// z, run on prepared words through both French programs: the Canadian
// reading beside the French one. A word is laid with its word token and
// its root morph, the phones of the letters before the one in hand already
// made (as the walk would have made them), and the rule run on the walk's
// marks around the letter. A case reads the phones the rule wrote (a long
// vowel with ":", a liaison consonant with "+") and how many letters it
// took.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace letter_walk_test {
namespace {

using frfr61_test::cp1252;

constexpr int32_t kFrance = 0x30000;
constexpr int32_t kCanada = 0x30001;

struct Case {
  const char* rule;
  // The word, "*" before the letter in hand; "/" and the word's category;
  // "^" closes the root where a suffix was stripped off after it.
  const char* word;
  const char* before;  // the phones of the letters before the one in hand
  const char* canada;  // what the rule writes in the Canadian program
  const char* france;  // and in the French one
  int taken;           // letters covered in both, the one in hand included
};

class LetterWalk : public frfr61_test::WordChart {
 protected:
  struct Read {
    std::string phones;
    int taken;
  };

  // Lays the word on a fresh instance of the dialect's program; answers
  // the place of the letter in hand.
  int lay_word(int32_t dialect, const std::string& word, const std::string& before = "") {
    dialect_ = dialect;
    fresh();
    return lay_letter(word, before);
  }

  // The phones from the k-th on: names, ":" when long, "+" a liaison
  // consonant, "-" a vowel to be denasalised.
  std::string phones_from(std::size_t k) const {
    const bool has_length = rvm::field_number(manifest(), "phone", "length") >= 0;
    std::string out;
    const std::vector<uint32_t> phones = chart_tokens("phone");
    for (; k < phones.size(); ++k) {
      out += (out.empty() ? "" : " ") + token_value(phones[k], "phone", "name");
      if (has_length && token_value(phones[k], "phone", "length") == "long") out += ":";
      const std::string special = token_value(phones[k], "phone", "special");
      if (special == "liaison") out += "+";
      if (special == "denas") out += "-";
    }
    return out;
  }

  // Runs the case's rule on the letter in hand: the marks before it and
  // after it, and for er_rules the mark after the r.
  Read read(int32_t dialect, const Case& c) {
    const int at = lay_word(dialect, c.word, c.before);
    const std::size_t made = chart_tokens("phone").size();
    const std::string rule = c.rule;
    const int32_t result = rule == "er_rules"
                               ? run_quietly(c.rule, ptr_cell(0, after(at)), ptr_cell(1, after(at + 1)),
                                             ptr_cell(2, after(at + 2)))
                               : run_quietly(c.rule, ptr_cell(0, after(at)), ptr_cell(1, after(at + 1)));
    EXPECT_EQ(result, 0) << c.rule << " " << c.word;
    return {phones_from(made), chars_before(1) - at};
  }

  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      for (const int32_t dialect : {kCanada, kFrance}) {
        const Read got = read(dialect, c);
        EXPECT_EQ(got.phones, dialect == kCanada ? c.canada : c.france)
            << c.rule << " " << c.word << (dialect == kCanada ? " (Canada)" : " (France)");
        EXPECT_EQ(got.taken, c.taken) << c.rule << " " << c.word;
      }
    }
  }

  // The whole walk over the word's root; the word's phones.
  std::string walk(int32_t dialect, const std::string& word) {
    lay_word(dialect, word);
    EXPECT_EQ(run_quietly("generate_diaphones"), 0) << word;
    return phones_from(0);
  }
};

// The Canadian program runs in its own dialect, which its e rules test.
TEST_F(LetterWalk, TheCanadianProgramRunsInTheCanadianDialect) {
  lay_word(kCanada, "t*erre");
  EXPECT_EQ(global("dialect"), global("dialect_canada"));
  EXPECT_NE(global("dialect"), global("dialect_france"));
}

// è, ê, ë: one open e, long in Canada under a circumflex, in a root that
// ends in èvre and in the listed è roots; only the letter's own phone.
TEST_F(LetterWalk, AnAccentedEIsLongInCanadaUnderACircumflexBeforeAFinalEvreAndInItsRoots) {
  check({
      {"accented_e_rules", "f*ête", "f", "E:", "E", 1},
      {"accented_e_rules", "ch*êne", "S", "E:", "E", 1},
      {"accented_e_rules", "l*èvre", "l", "E:", "E", 1},
      {"accented_e_rules", "l*èvre^s", "l", "E:", "E", 1},       // the root's end, not the word's
      {"accented_e_rules", "orf*èvrerie", "c r f", "E", "E", 1},  // letters after èvre
      {"accented_e_rules", "cr*ème", "k r", "E:", "E", 1},
      {"accented_e_rules", "pi*èce^s", "p j", "E:", "E", 1},     // the root looked up, not the word
      {"accented_e_rules", "m*ère", "m", "E", "E", 1},           // neither: its r lengthens it later
      {"accented_e_rules", "no*ël", "n c", "E", "E", 1},         // ë in no listed root
  });
}

// e before r: Canada closes it in the listed stems through rr before the
// listed endings and says it long before any other rr; the rest is the
// French rule, the r left to r_rules but for a root's final -er.
TEST_F(LetterWalk, EBeforeRIsClosedInTheListedRrStemsAndLongBeforeOtherRrInCanada) {
  check({
      {"er_rules", "t*erre", "t", "E:", "E", 1},
      {"er_rules", "gu*erre^s", "g", "E:", "E", 1},        // an ending outside the list
      {"er_rules", "t*errain", "t", "e", "E", 1},
      {"er_rules", "t*errain^s", "t", "e", "E", 1},        // the ending runs to the word's end
      {"er_rules", "*erreur", "", "e", "E", 1},
      {"er_rules", "v*errou", "v", "e", "E", 1},
      {"er_rules", "p*erruque", "p", "E:", "E", 1},        // a stem outside the list
      {"er_rules", "h*erbe", "", "E", "E", 1},             // r and a consonant
      {"er_rules", "s*erin", "s", "oe", "oe", 1},
      {"er_rules", "parl*er", "p a r l", "e", "e", 2},     // a final -er takes its r
      {"er_rules", "m*er", "m", "E r", "E r", 2},          // read by its stem
      {"er_rules", "*er", "", "oe", "oe", 1},              // the e at the root's start: no final -er
  });
}

// x, t, d and z read alike in both programs; a final n after a nasal
// vowel leaves its liaison n and denasalises the vowel where the word
// makes a liaison, and nothing where it does not.
TEST_F(LetterWalk, TheConsonantRulesReadAlikeInBothPrograms) {
  check({
      {"x_rules", "e*xact", "E", "g z", "g z", 1},
      {"x_rules", "e*xcellent", "E", "k s", "k s", 2},
      {"x_rules", "pri*x", "p r i", "z+", "z+", 1},
      {"t_rules", "na*tion", "n a", "s", "s", 1},
      {"t_rules", "*tchèque", "", "C", "C", 3},
      {"t_rules", "peti*t^s", "p x t i", "", "", 1},
      {"t_rules", "peti*t", "p x t i", "t+", "t+", 1},
      {"d_rules", "gran*d", "g r a~", "t+", "t+", 1},
      {"d_rules", "nor*d", "n c r", "", "", 1},            // after r: no liaison
      {"d_rules", "su*d", "s y", "d", "d", 1},
      {"z_rules", "quart*z", "k a r t", "s", "s", 1},
      {"z_rules", "ri*z", "r i", "z+", "z+", 1},
      {"n_rules", "lu*ne", "l y", "n", "n", 1},
  });
}

// The Canadian n rule keeps the mark before a nasal vowel in scratch_ptr
// whether or not the final n makes a liaison; the French one only with
// the liaison. The phones are the same.
TEST_F(LetterWalk, AFinalNAfterANasalVowelKeepsTheVowelsMarkInCanadaEvenWithoutALiaison) {
  for (const int32_t dialect : {kCanada, kFrance}) {
    const char* where = dialect == kCanada ? " (Canada)" : " (France)";
    const int at = lay_word(dialect, "pai*n", "p E~");
    ASSERT_EQ(run_quietly("n_rules", ptr_cell(0, after(at)), ptr_cell(1, after(at + 1))), 0);
    EXPECT_EQ(phones_from(0), "p E~") << where;
    const uint32_t before_vowel = rvm::tok_left(chart_tokens("phone").at(1));
    EXPECT_EQ(ptr("scratch_ptr"), dialect == kCanada ? before_vowel : 0u) << where;

    const int bon = lay_word(dialect, "bo*n", "b o~");
    ASSERT_EQ(run_quietly("n_rules", ptr_cell(0, after(bon)), ptr_cell(1, after(bon + 1))), 0);
    EXPECT_EQ(phones_from(0), "b o~- n+") << where;
    EXPECT_EQ(ptr("scratch_ptr"), rvm::tok_left(chart_tokens("phone").at(1))) << where;
  }
}

// The walk hands each letter to its rule, the Canadian accented e among
// them, joins a doubled consonant's phones and leaves the final t its
// liaison; after the last letter Canada's walk goes on to the a of the
// stems, which these words, without an a, do not change.
TEST_F(LetterWalk, TheWalkReadsEachLetterByItsRuleInBothPrograms) {
  const struct {
    const char* word;
    const char* canada;
    const char* france;
  } cases[] = {
      {"prêt", "p r E: t+", "p r E t+"},
      {"intérêt", "E~ t e r E: t+", "E~ t e r E t+"},
      {"pull", "p y l", "p y l"},
      {"1u", "y", "y"},  // a letter no rule reads is silent
  };
  for (const auto& c : cases) {
    EXPECT_EQ(walk(kCanada, c.word), c.canada) << c.word;
    EXPECT_EQ(walk(kFrance, c.word), c.france) << c.word;
  }
}
}  // namespace
}  // namespace letter_walk_test
