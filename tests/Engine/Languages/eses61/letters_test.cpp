// The letter rules over one word at a time: each letter's phones by its
// neighbours, the letters a rule takes with its own, the silent h, and a
// phone for every letter the word stage can leave.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class Letters : public eses61_test::WordChart {
 protected:
  std::string read(const std::string& word) {
    lay(word);
    EXPECT_EQ(run("generate_span_diaphons"), 0) << word;
    return phones();
  }
};

TEST_F(Letters, EachLetterReadsByItsNeighbours) {
  const struct {
    const char* word;
    const char* phones;
  } cases[] = {
      // Vowels, diphthongs and the accent that parts them.
      {"casa", "k a s a"},
      {"aire", "a y r e"},
      {"causa", "k a w s a"},
      {"peine", "p e y n e"},
      {"deuda", "d e w d a"},
      {"boina", "b o y n a"},
      {"reintegrar", "R e i n t e g r a r"},
      {"pa\355s", "p a i s"},
      {"ca\355da", "k a i d a"},
      {"tiene", "t y e n e"},
      {"fr\355o", "f r i o"},
      {"oye", "o y e"},
      // u: silent after q and g before e or i, a glide before a vowel and
      // with the diaeresis.
      {"queso", "k e s o"},
      {"guerra", "g e R a"},
      {"guitarra", "g i t a R a"},
      {"ping\374ino", "p i n g w i n o"},
      {"cuando", "k w a n d o"},
      {"cuidar", "k w i d a r"},
      {"duunviro", "d u u n b i r o"},
      {"gato", "g a t o"},
      {"gente", "j e n t e"},
      {"girar", "j i r a r"},
      // c, z and ch.
      {"cena", "T e n a"},
      {"cine", "T i n e"},
      {"coche", "k o C e"},
      {"zapato", "T a p a t o"},
      // r: the trill doubled, at the start and after n, l, s.
      {"pero", "p e r o"},
      {"perro", "p e R o"},
      {"rosa", "R o s a"},
      {"honra", "o n R a"},
      {"alrededor", "a l R e d e d o r"},
      // s voiced before a voiced consonant.
      {"mismo", "m i z m o"},
      {"isla", "i z l a"},
      // ll, \361, y.
      {"calle", "k a L e"},
      {"a\361o", "a N o"},
      {"yo", "Y o"},
      {"rey", "R e y"},
      {"y", "i"},
      {"ayer", "a Y e r"},
      {"muy", "m u y"},
      // b and v alike; h silent; j; x.
      {"vaca", "b a k a"},
      {"beber", "b e b e r"},
      {"hola", "o l a"},
      {"ahora", "a o r a"},
      {"jam\363n", "j a m o n"},
      {"examen", "e k s a m e n"},
      {"m\351xico", "m e j i k o"},
      {"xalapa", "j a l a p a"},
      {"xil\363fono", "s i l o f o n o"},
      // p before s and n at the start, ph.
      {"psicolog\355a", "s i k o l o j i a"},
      {"neum\341tico", "n e w m a t i k o"},
      // A final ng is n.
      {"camping", "k a m p i n"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.word), c.phones) << c.word;
}

TEST_F(Letters, ASilentFirstLetterLeavesTheFirstPhoneAtTheWordsStart) {
  EXPECT_EQ(read("hueso"), "w e s o");
  // The first phone's token starts at the word's first mark: nothing but
  // marks lies between the chart's start and it.
  rvm::LangScope scope(&rvm_lang_eses61);
  const uint32_t first = rvm::right(in_, rvm::chart(in_)->start_mark, eses61::kPhone);
  EXPECT_TRUE(rvm::is_token(first));
}

// Every letter that the letter normalisation can leave in a word has a rule
// that a literal of the walk chooses: none is skipped without a phone but
// the silent h.
TEST_F(Letters, EveryLetterAWordCanHoldHasARule) {
  for (char c : std::string("abcdefgijklmnopqrstuvwxyz\341\351\355\363\372\374\361\347")) {
    const std::string letter(1, c);
    EXPECT_FALSE(read(letter).empty()) << letter;
  }
  EXPECT_EQ(read("h"), "");
}

// Greek, spoken by this program, reads the Castilian word for two with the
// fricative of its own word for two; any other d, and Castilian, keep d.
TEST_F(Letters, GreekReadsTheWordForTwoWithItsFricative) {
  EXPECT_EQ(read("dos"), "d o s");
  eses61_test::AsGreek greek(in_);
  const auto as_greek = [&](const std::string& word) { return read(word); };
  EXPECT_EQ(as_greek("dos"), "D o s");
  EXPECT_EQ(as_greek("dado"), "d a d o");
  EXPECT_EQ(as_greek("dosis"), "d o s i s");
}

}  // namespace
