// The Mexican word stage: the letter rules with the Mexican s (its sh),
// the word's steps that end in the Mexican phone conversion, and the
// phrase-level rules after them; no letter in any context leaves a T or a
// Y, the Castilian phones the program registers no phoneme for.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/esmx61/mexican_chart.h"

namespace {

class MexicanWord : public esmx61_test::MexicanChart {
 protected:
  // The word's phones after the letter rules alone, or after the word's
  // steps and the phrase-level rules (the word a phrase of its own).
  std::string letters_only(const std::string& word) {
    lay(word);
    EXPECT_EQ(run_mx("generate_span_diaphons"), 0) << word;
    return phones();
  }
  std::string spoken(const std::string& word) {
    lay(word);
    testing::internal::CaptureStderr();  // the user root dictionary is not built
    EXPECT_EQ(run_mx("span_symbolic_rules"), 0) << word;
    testing::internal::GetCapturedStderr();
    const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
    EXPECT_EQ(run_mx("phrase_level_rules", ptr_cell(0, start), ptr_cell(1, end)), 0) << word;
    return phones();
  }
};

TEST_F(MexicanWord, TheSOfShIsThePalatalFricativeButNotAfterAPrefix) {
  const struct {
    const char* word;
    const char* phones;
  } cases[] = {
      {"flash", "f l a S"},
      {"sushi", "s u S i"},
      {"shampoo", "S a m p o o"},
      // The prefixes des- and dis- keep their s; h is silent.
      {"deshacer", "d e s a T e r"},
      {"dishabituar", "d i s a b i t w a r"},
      // Not a prefix: the word's first letters up to the s are more.
      {"mideshow", "m i d e S o w"},
      // The other cases are the Castilian ones.
      {"mismo", "m i z m o"},
      {"israel", "i z R a e l"},
      {"pasa", "p a s a"},
      {"pasta", "p a s t a"},
      {"clase", "k l a s e"},
      {"grass", "g r a s"},
      {"mes", "m e s"},
  };
  for (const auto& c : cases) EXPECT_EQ(letters_only(c.word), c.phones) << c.word;
}

// Seseo, ll and a consonant y one palatal, voicing before an alveolar,
// ch as two phones, and Mexican lenition, which spares a stop after a
// consonant other than before l or r, and lenites a word's last stop.
TEST_F(MexicanWord, TheWordStepsAndPhraseRulesGiveTheMexicanPhones) {
  const struct {
    const char* word;
    const char* phones;
  } cases[] = {
      {"cena", "s e n a"},
      {"zapato", "s a p a t o"},
      {"cerveza", "s e r b e s a"},
      {"calle", "k a L e"},
      {"yate", "L a t e"},
      {"mayo", "m a L o"},
      {"hoy", "o y"},
      {"isla", "i z l a"},
      {"asno", "a z n o"},
      {"coche", "k o t S e"},
      {"vaca", "b a k a"},
      {"abogado", "a B o G a D o"},
      {"cabeza", "k a B e s a"},
      {"ciudad", "s y u D a D"},
      {"hablar", "a B l a r"},
      {"tango", "t a ng g o"},
      // Words of the word list, whose Castilian phones go through the
      // conversion too.
      {"jazz", "L a s"},
      {"show", "t S o w"},
  };
  for (const auto& c : cases) EXPECT_EQ(spoken(c.word), c.phones) << c.word;
}

// Every letter a word can hold, alone, doubled, before and after each
// vowel and between vowels: the Mexican phones never hold T or Y.
TEST_F(MexicanWord, NoLetterInAnyContextLeavesATOrAY) {
  const std::string letters("abcdefghijklmnopqrstuvwxyz\341\351\355\363\372\374\361\347");
  for (char c : letters) {
    const std::string l(1, c);
    for (const std::string& word : {l, l + l, "a" + l, "a" + l + "a", "a" + l + l + "a", l + "a", l + "e", l + "i",
                                    l + "o", l + "u", l + "ue", l + "ie", "i" + l, "u" + l + "e", "n" + l + "a"}) {
      const std::string got = " " + spoken(word) + " ";
      EXPECT_EQ(got.find(" T "), std::string::npos) << word << ":" << got;
      EXPECT_EQ(got.find(" Y "), std::string::npos) << word << ":" << got;
    }
  }
}

}  // namespace
