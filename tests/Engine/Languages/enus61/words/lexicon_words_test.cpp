// Dictionary words through the whole program: a few words whose phones
// were changed on the way, in the sentences that showed it, and the share
// of a fixed sample of dictionary words spoken as the dictionaries give
// them, which may not fall by more than a point below the figure recorded
// when the word stage last changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/words/lexicon_words.h"

namespace {

namespace lw = enus61_lexicon_words;

// The phones of one word of a sentence, as the measurement reads them.
std::string phones_of(lw::Speaker& speaker, const std::string& sentence, const std::string& word) {
  for (const lw::Speaker::Word& w : speaker.speak(sentence))
    if (w.letters == word) return lw::joined(w.phones);
  return "(no word " + word + ")";
}

TEST(LexiconWords, KeepTheirDictionaryPhonesThroughTheWholeProgram) {
  lw::Speaker speaker;
  ASSERT_TRUE(speaker.ready());
  struct Case {
    const char* sentence;
    const char* word;
    const char* phones;
  };
  const Case cases[] = {
      // One-syllable roots the tagging pass never looked up went to the
      // letter rules (z l I d, z m u T); the final d before a vowel is a
      // flap.
      {"The birch canoe slid on the smooth planks.", "slid", "s l I F"},
      {"The birch canoe slid on the smooth planks.", "smooth", "s m u D"},
      {"The birch canoe slid on the smooth planks.", "canoe", "k x n u"},
      {"Slid.", "slid", "s l I d"},
      // A word of the word dictionary, found whole.
      {"The dogs barked.", "barked", "b a r k t"},
      // A word-initial t after a vowel of the word before was glottalled
      // (before a syllabic n) or flapped by the word stage.
      {"Say tenacious again.", "tenacious", "t x n e S x s"},
      // (tomato is spoken from the homographs, its US reading without the
      // lexicon's second stress, so the t before the last vowel is flapped.)
      {"Say tomato again.", "tomato", "t x m e F o"},
      {"Say button again.", "button", "b H ? % n"},
      // An h-initial word after a word that ends in its vowel lost its h to
      // a glottal onset; before it a final t was flapped.
      {"Say haze again.", "haze", "h e z"},
      {"The healer was there.", "healer", "h i l R"},
      {"They eat ham daily.", "eat", "i t"},
      {"They eat ham daily.", "ham", "h A m"},
      // ... and "the" before it took its prevocalic vowel.
      {"The hogs were fed chopped corn and garbage.", "the", "D x"},
      // Before a vowel-initial word a final t is still flapped and "the"
      // still takes its prevocalic vowel.
      {"They eat apples.", "eat", "i F"},
      {"The apple was there.", "the", "D i"},
      // The category dictionary's words with the vowel of cut were written
      // with the vowel of cat.
      {"Nothing.", "nothing", "n H T I G"},
      {"Four hours of steady work faced us.", "us", "H s"},
      // Words the letter rules' root sets once named, each the only word
      // its member matched: no letter rule knows them now, and they keep
      // the dictionary's phones (the vowels of fiesta, the a of many, a
      // French -re, the front y, the plain j, the s of rose, the ch of
      // Bach).
      {"Say fiesta again.", "fiesta", "f i E s t x"},
      {"Say many again.", "many", "m E n i"},
      {"Say macabre again.", "macabre", "m x k a b r x"},
      {"Say pygmy again.", "pygmy", "p I g m i"},
      {"Say hallelujah again.", "hallelujah", "h A l x l u y x"},
      {"Say mojo again.", "mojo", "m o d Z o"},
      {"Say esposito again.", "esposito", "E s p x z i F o"},
      {"Say munich again.", "munich", "m y u n X k"},
  };
  for (const Case& c : cases) EXPECT_EQ(phones_of(speaker, c.sentence, c.word), c.phones) << c.sentence;
}

// Measured on 1000 words (seed 25), each alone and in two carriers.
constexpr double kAccuracy = 0.9970;
constexpr double kPoint = 0.01;

TEST(LexiconWords, SampleIsSpokenAsTheDictionariesGiveIt) {
  std::string error;
  const std::vector<lw::Entry> entries = lw::sample(PV_LEXICON_DIR, 1000, 25, &error);
  ASSERT_EQ(entries.size(), 1000u) << error;
  const lw::Figures f = lw::measure(entries);
  ASSERT_TRUE(f.error.empty()) << f.error;
  std::printf("dictionary words through the whole program: %d spoken, %.2f%% right\n", f.spoken + f.not_found,
              100 * f.accuracy());
  EXPECT_GE(f.accuracy(), kAccuracy - kPoint);
}

}  // namespace
