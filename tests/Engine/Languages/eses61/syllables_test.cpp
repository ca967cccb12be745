// Syllables and word stress: each vowel's syllable takes the onset that
// belongs to it; the written accent, else the penultimate syllable of a
// word ending in a vowel, n or s, else the last carries the stress.
#include <gtest/gtest.h>

#include "tests/Engine/Languages/eses61/program.h"

namespace {

using Road = eses61_test::WordRoad;

TEST_F(Road, SyllablesTakeTheirOnsets) {
  const struct {
    const char* word;
    const char* shown;
  } cases[] = {
      {"casa", "'ka.sa"},
      {"padre", "'pa.dre"},
      {"atlas", "'at.las"},
      {"hablar", "a.'blar"},
      {"cuatro", "'kwa.tro"},
      {"tiene", "'tye.ne"},
      {"aire", "'ay.re"},
      {"perro", "'pe.Ro"},
      // s and a voiceless stop begin a syllable, inside a word too.
      {"instante", "in.'stan.te"},
      {"construir", "kon.'strwir"},
      {"isla", "'iz.la"},
  };
  for (const auto& c : cases) EXPECT_EQ(syllables(c.word), c.shown) << c.word;
}

TEST_F(Road, TheStressFallsByTheAccentOrTheWordsEnd) {
  const struct {
    const char* word;
    const char* shown;
  } cases[] = {
      // Ending in a vowel, n or s: the penultimate syllable.
      {"camino", "ka.'mi.no"},
      {"cantan", "'kan.tan"},
      {"casas", "'ka.sas"},
      // Any other consonant: the last.
      {"ciudad", "Tyu.'dad"},
      {"papel", "pa.'pel"},
      {"reloj", "Re.'loj"},
      // The written accent wins over both.
      {"caf\351", "ka.'fe"},
      {"\341rbol", "'ar.bol"},
      {"canci\363n", "kan.'Tyon"},
      {"m\351dico", "'me.di.ko"},
      {"pa\355s", "pa.'is"},
  };
  for (const auto& c : cases) EXPECT_EQ(syllables(c.word), c.shown) << c.word;
}

// A word of one syllable takes the stressed value from the syllable rule
// alone; a function word below the word stress default keeps it unstressed.
TEST_F(Road, AWordOfOneSyllableIsStressedUnlessItIsDestressed) {
  EXPECT_EQ(syllables("sol"), "'sol");
  lay("el");
  set_word_stress(-1);
  ASSERT_EQ(road(), 0);
  EXPECT_EQ(shown(), "el");
}

}  // namespace
