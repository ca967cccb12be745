// The Canadian word stage's dictionaries on prepared word charts, beside
// the French program's readings of the same charts where the two differ:
// the lookups' order with the Canadian words and roots last, the roots
// with a long vowel, the names whose liaison z goes before a capital, the
// homograph words Canada says its own way, and the numerals that count a
// noun further on. Phones are read as the French dictionary tests read
// them: a liaison consonant with "+", a long vowel with ":".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/Engine/Languages/frfr61/dictionary_chart.h"

namespace dictionaries_test {
namespace {

constexpr int32_t kFrance = 0x30000;
constexpr int32_t kCanada = 0x30001;

class CanadianDictionaries : public frfr61_test::DictionaryChart {
 protected:
  CanadianDictionaries() { dialect_ = kCanada; }

  // The rule's phones over word w of the chart in the program of the
  // dialect ("-" when the rule failed).
  std::string said_in(int32_t dialect, const char* rule, const std::string& chart, int w) {
    dialect_ = dialect;
    return said(rule, chart, w);
  }
  // The morph names over word w.
  std::string morphs(int w) const {
    std::string out;
    for (uint32_t m : tokens_over(token(w), "morph")) out += (out.empty() ? "" : " ") + token_value(m, "morph", "name");
    return out;
  }
  // Makes word w the current word, its letters all still to convert.
  void current_root(int w) {
    set_ptr("cur_word_start", start(w));
    set_ptr("cur_word_end", end(w));
    set_ptr("root_start_ptr", start(w));
    set_ptr("root_end_ptr", end(w));
  }
};

struct BothCase {
  const char* rule;
  const char* chart;
  int word;
  const char* france;
  const char* canada;
};

// Each chart through both programs: the French reading beside Canada's.
TEST_F(CanadianDictionaries, BothProgramsReadTheirOwnDictionaries) {
  const BothCase cases[] = {
      // The Canadian words and roots come last, in Canada alone; a span
      // that is part of a key, or longer, is none.
      {"fren_words_dict_lookup", "cégep", 0, "-", "s e Z E p"},
      {"fren_words_dict_lookup", "toé", 0, "-", "t w e"},
      {"fren_words_dict_lookup", "cége", 0, "-", "-"},
      {"fren_words_dict_lookup", "cégeps", 0, "-", "-"},
      {"fren_words_dict_lookup", "monsieur", 0, "m x s j eu", "m x s j eu"},
      {"fren_roots_dict_lookup", "chum", 0, "-", "C c m"},
      {"fren_roots_dict_lookup", "party", 0, "-", "p A: r t i"},
      {"fren_roots_dict_lookup", "femme", 0, "f a m", "f a m"},
      // A long vowel between a root's two strings.
      {"fren_roots_dict_lookup", "prêtre", 0, "-", "p r E: t r"},
      {"fren_roots_dict_lookup", "fenêtre", 0, "-", "f n E: t r"},
      {"fren_roots_dict_lookup", "team", 0, "-", "t i: m"},
      {"fren_roots_dict_lookup", "break", 0, "-", "b r e: k"},
      // The homograph roots said in one dialect only take each program's
      // own; the others read their neighbours alike.
      {"fren_homog_roots", "moelle", 0, "m w a l", "m w a l"},
      {"fren_homog_roots", "vingt ans", 0, "v E~ t+", "v E~ t+"},
      // The homograph words: août, tire, tandis and œufs as each says them;
      // the names and words of France alone are no Canadian entries.
      {"fren_homog_words", "août", 0, "u t", "u"},
      {"fren_homog_words", "tire", 0, "-", "t i: r"},
      {"fren_homog_words", "poêle", 0, "p w a l", "-"},
      {"fren_homog_words", "lest", 0, "l E t+", "-"},
      {"fren_homog_words", "tandis que", 0, "t a~ d i s", "t a~ d i s"},
      {"fren_homog_words", "tandis qu'il", 0, "t a~ d i s", "t a~ d i"},
      {"fren_homog_words", "douze œufs", 1, "eu", "eu"},
      {"fren_homog_words", "des œufs/nounadj:0:0:pl", 1, "eu", "eu"},
      {"fren_homog_words", "œufs", 0, "oe f", "oe f"},
      {"fren_homog_words", "de tous", 1, "t u z+", "t u z+"},
      {"fren_homog_words", "messieurs", 0, "m e s j eu z+", "m e s j eu z+"},
      // A numeral's final consonant: Canada looks past the words between it
      // and the noun it counts, and says the s before the nouns of set 59.
      {"fren_homog_words", "six grands/nounadj", 0, "s i z+", "s i z+"},
      {"fren_homog_words", "six des/art enfants/nounadj", 0, "s i s", "s i z+"},
      {"fren_homog_words", "six ans/nounadj", 0, "s i z+", "s i s"},
      {"fren_homog_words", "six | enfants/nounadj", 0, "s i s", "s i s"},
      {"fren_homog_words", "six premier/nounadj:0:num", 0, "s i z+", "s i z+"},
      {"fren_homog_words", "six deux/nounadj:0:num", 0, "s i s", "s i s"},
      {"fren_homog_words", "dix des/art enfants/nounadj", 0, "d i s", "d i z+"},
      // neuf, alike in both: v before ans and heures.
      {"fren_homog_words", "neuf ans", 0, "n oe v", "n oe v"},
      {"fren_homog_words", "neuf heures", 0, "n oe v", "n oe v"},
      {"fren_homog_words", "neuf enfants", 0, "n oe f", "n oe f"},
  };
  for (const BothCase& c : cases) {
    EXPECT_EQ(said_in(kFrance, c.rule, c.chart, c.word), c.france) << "France: " << c.rule << ": " << c.chart;
    EXPECT_EQ(said_in(kCanada, c.rule, c.chart, c.word), c.canada) << "Canada: " << c.rule << ": " << c.chart;
  }
}

// A lookup's hit is one root morph over the word; the Canadian dictionaries
// are asked in Canada's dialect only.
TEST_F(CanadianDictionaries, TheCanadianDictionariesAreAskedInCanadasDialectOnly) {
  lay_lowered("cégep");
  ASSERT_EQ(on_word("fren_words_dict_lookup", 0), 0);
  EXPECT_EQ(morphs(0), "root");
  const struct {
    const char* rule;
    const char* chart;
    bool found;  // the rule succeeds, having written nothing
  } others[] = {
      {"fren_words_dict_lookup", "cégep", false},
      {"fren_roots_dict_lookup", "chum", false},
      // The dialect-only readings write nothing in another dialect.
      {"fren_homog_words", "tire", true},
      {"fren_homog_roots", "moelle", true},
  };
  for (const auto& c : others) {
    fresh();
    lay_lowered(c.chart);
    set_global("dialect", 0);
    EXPECT_EQ(on_word(c.rule, 0) == 0, c.found) << c.rule;
    EXPECT_EQ(phones(0), "") << c.rule;
    if (!c.found) {
      EXPECT_EQ(morphs(0), "") << c.rule;
    }
  }
}

// A plural of a Canadian root: its s stripped as a liaison z, the root
// read from the Canadian roots.
TEST_F(CanadianDictionaries, APluralReadsFromItsCanadianRoot) {
  lay_lowered("chums/nounadj");
  current_root(0);
  ASSERT_EQ(run_quietly("break_into_morphs"), 0);
  EXPECT_EQ(phones(0), "C c m z+");
  EXPECT_EQ(morphs(0), "root suf");
  EXPECT_EQ(ptr("root_end_ptr"), after(4));
  EXPECT_EQ(global("word_in_dict"), 1);
}

// A name is a singular proper noun; its liaison z goes before a word whose
// first letter is a capital a, within its phrase.
TEST_F(CanadianDictionaries, ANamesLiaisonZGoesBeforeTheCapital) {
  const frfr61_test::DictionaryCase cases[] = {
      {"fren_pnames", "Jacques Aubin", 0, "Z A: k"},
      {"fren_pnames", "Jacques aubin", 0, "Z A: k z+"},
      {"fren_pnames", "Jacques Bertrand", 0, "Z A: k z+"},
      {"fren_pnames", "Jacques | Aubin", 0, "Z A: k z+"},
      {"fren_pnames", "Charles", 0, "S a r l z+"},
      // Names the letter rules misread: the l of Gilles, the ch of
      // Michaël, the silent u of Guy, the final s of Agnès.
      {"fren_pnames", "Gilles", 0, "Z i l z+"},
      {"fren_pnames", "Michaël", 0, "m i k a E l z+"},
      {"fren_pnames", "Guy", 0, "g i z+"},
      {"fren_pnames", "Agnès", 0, "a nj E s z+"},
      {"fren_pnames", "Paris", 0, "-"},  // a name of France's dictionary
  };
  expect_said(cases);
  // The search goes on leftwards within the phrase: a liaison z of an
  // earlier word before the capital goes, and it alone (the name's phones
  // after it stay).
  fresh();
  lay_lowered("fois Aubin Jacques");
  ASSERT_EQ(on_word("fren_words", 0), 0);
  ASSERT_EQ(phones(0), "f w a z+");
  ASSERT_EQ(on_word("fren_pnames", 2), 0);
  EXPECT_EQ(phones(0), "f w a");
  EXPECT_EQ(phones(2), "Z A: k z+");
  fresh();
  lay_lowered("fois Aubin | Jacques");
  on_word("fren_words", 0);
  ASSERT_EQ(on_word("fren_pnames", 2), 0);
  EXPECT_EQ(phones(0), "f w a z+");
  fresh();
  lay_lowered("avec Georges/verb:0:0:pl");
  ASSERT_EQ(on_word("fren_pnames", 1), 0);
  EXPECT_EQ(reading(1), "nounadj proper no sg");
  EXPECT_EQ(phones(1), "Z c r Z z+");
}

}  // namespace
}  // namespace dictionaries_test
