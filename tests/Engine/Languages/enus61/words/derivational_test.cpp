// Derivational and name endings through the whole word stage: each word is
// a sentence of its own, the ending's phones and stress come from the
// suffix dictionary, the root's from the root dictionaries (with them
// bound) or from the letter rules (without them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/letters/letter_accuracy.h"

namespace {

using enus61_accuracy::Runner;

std::string joined(const std::vector<std::string>& v) {
  std::string j;
  for (const std::string& p : v) j += (j.empty() ? "" : " ") + p;
  return j;
}

struct Case {
  const char* word;
  const char* phones;
  const char* stress;  // one digit per vowel; nullptr: not checked
};

void expect_all(Runner& run, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(joined(run.pronounce(c.word)), c.phones) << c.word;
    if (c.stress != nullptr) { EXPECT_EQ(run.stress(), c.stress) << c.word; }
  }
}

// Words no dictionary holds whole, made of a dictionary root and one or
// more endings: the root keeps its own phones and its stress, the endings
// add theirs (a secondary stress on -ize).
TEST(DerivationalEndings, ADictionaryRootTakesTheEndingsPhonesAndStress) {
  Runner run(true);
  ASSERT_TRUE(run.ready());
  expect_all(run, {
                      {"lampless", "l A m p l x s", "10"},
                      {"crispness", "k r I s p n x s", "10"},
                      {"doctorship", "d a k t R S I p", "100"},
                      {"carpetful", "k a r p x t f x l", "100"},
                      {"lamption", "l A m p S x n", "10"},
                      {"plantable", "p l A n t x b x l", "100"},
                      {"dragonhood", "d r A g x n h U d", "100"},
                      {"journalist", "d Z R n x l x s t", "100"},
                      {"silverize", "s I l v x r a y z", "102"},
                      // Two endings off one root, the outer one first.
                      {"lamplessness", "l A m p l x s n x s", "100"},
                      // The y the ending turned into i comes back.
                      {"sneakiness", "s n i k i n x s", "100"},
                      // -ise is written -ize before the cut.
                      {"silverise", "s I l v x r a y z", "102"},
                      // -wise after a root listed for it.
                      {"sidewise", "s a y d w a y z", "12"},
                  });
}

// An unknown root goes to the letter rules, the ending to the suffix
// dictionary; an ending that is the whole word is not cut off.
TEST(DerivationalEndings, AnUnknownRootIsSpelledOutAndTheEndingIsTheSuffixs) {
  Runner run;
  ASSERT_TRUE(run.ready());
  expect_all(run, {
                      {"blorfness", "b l c r f n x s", "10"},
                      {"blorfableness", "b l c r f x b x l n x s", "1000"},
                      {"blorfise", "b l c r f a y z", "12"},
                      // -al, then -tion: the i of -tion is no vowel of its
                      // own.
                      {"blorfational", "b l c r f e S x n x l", nullptr},
                      // -tion off a root in -ra: the root's a takes the
                      // main stress, the syllable before it is reduced;
                      // -era at the root's end is not read as Spanish,
                      // which would stress its e.
                      {"preparation", "p r E p x r e S x n", "2010"},
                      {"toleration", "t a l x r e S x n", "2010"},
                      // -ation after another letter goes whole: the main
                      // stress on its a, the root's own demoted to a
                      // secondary.
                      {"gamification", "g x m I f X k e S x n", "02010"},
                      {"smeckation", "s m E k e S x n", "210"},
                      {"blantation", "b l A n t e S x n", "210"},
                      // -ization is cut whole, before -tion could take it
                      // and leave the root's a stressed.
                      {"blorfization", "b l c r f x z e S x n", nullptr},
                      {"disorganization", "d X s c r g x n x z e S x n", nullptr},
                      // -ant says its a as schwa.
                      {"blorfant", "b l c r f x n t", nullptr},
                      {"consonant", "k a n s x n x n t", "100"},
                      // So does -ent, which -ment goes before.
                      {"blorfent", "b l c r f x n t", nullptr},
                      {"insolent", "I n s x l x n t", "100"},
                      {"blorfment", "b l c r f m x n t", nullptr},
                      // -ancy and -ency in schwa, n, s and i.
                      {"infancy", "I n f x n s i", "100"},
                      {"fluency", "f l u x n s i", nullptr},
                      {"dependency", "d X p E n d x n s i", nullptr},
                      // -ential with its stress, the i no vowel of its own.
                      {"residential", "r E z X d E n S x l", "2010"},
                      {"partial", "p a r S x l", "10"},
                      // -ular with the y and schwa of its u.
                      {"popular", "p a p y x l R", "100"},
                      {"regular", "r E g y x l R", "100"},
                      // -tious with the t and i one sound.
                      {"fractious", "f r A k S x s", "10"},
                      // -ition whole, its i stressed and short.
                      {"partition", "p a r t I S x n", "210"},
                      // -tionary whole, its t and i one sound, its a full.
                      {"stationary", "s t e S x n E r i", nullptr},
                      // Their roots take no e back: the c stays hard, the u
                      // short.
                      {"functionary", "f H G k S x n E r i", nullptr},
                      {"evolutionary", "E v x l u S x n E r i", nullptr},
                      // The feminine -ess, found after the noun endings.
                      {"blorfess", "b l c r f x s", "10"},
                      {"sanity", "s A n x F i", "100"},
                      // A name's -ley after two consonants keeps its -le
                      // with the root letters; study keeps its -y.
                      {"horsley", "h c r s l i", nullptr},
                      {"walkley", "w c k l i", nullptr},
                      {"studies", "s t H F i z", nullptr},
                      // Roots that only look as if they ended in -ish, -er
                      // or -al, kept whole: a cut root would read a long
                      // vowel (re-lish), a silent g (ang-er) or a syllable
                      // too many (dism-al).
                      {"relish", "r E l X S", nullptr},
                      {"anger", "A G g R", nullptr},
                      {"dismal", "d I z m x l", nullptr},
                      {"actor", "A k t R", "10"},
                      // A name ending that takes the main stress.
                      {"cartoon", "k a r t u n", "21"},
                      {"ness", "n E s", "1"},
                      // The root left by -ible voices its s between vowels.
                      {"visible", "v I z x b x l", nullptr},
                      // -ian stays with its root, which the syllable
                      // weights stress before it (a two-syllable root cut
                      // off it would take the stress first).
                      {"tasmanian", "t A z m e n i x n", "2100"},
                      {"scandinavian", "s k A n d X n e v i x n", "20100"},
                      // The -on of a name in -nson does not count, so the
                      // closed syllable before it is not stressed.
                      {"hutchinson", "h H t S X n s x n", "100"},
                  });
}

// A schwa and the r that ends a root before a vowel ending become one
// vowel across the syllable boundary; the sentence after it is read as
// usual.
TEST(DerivationalEndings, AnREndingTheRootBeforeAVowelEndingLeavesTheNextSentenceReadable) {
  Runner run;
  ASSERT_TRUE(run.ready());
  EXPECT_EQ(joined(run.pronounce("similarity")), "s I m X l R x F i");
  EXPECT_EQ(joined(run.pronounce("party")), "p a r F i");
}

}  // namespace
