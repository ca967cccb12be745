// Text written with combining marks, through the shipped library and its
// real programs: every voice reads a decomposed word as it reads the same
// word precomposed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pv_bridge.h"

namespace {

std::string phonemes(const std::string& text, int32_t dialect) {
  char out[4096];
  const int32_t n = pv_text_phonemes_lang(text.c_str(), dialect, out, static_cast<int32_t>(sizeof out));
  EXPECT_GE(n, 0) << text;
  return n >= 0 ? std::string(out) : "<failed>";
}

TEST(ComposedReading, DecomposedTextReadsAsPrecomposed) {
  const struct Case {
    int32_t dialect;
    const char* decomposed;
    const char* precomposed;
  } cases[] = {
      {0x30000, "Un cafe\u0301 et c\u0327a.", "Un caf\u00E9 et \u00E7a."},
      {0x30000, "E\u0301te\u0301 a\u0300 l'ho\u0302tel, \uFB01n.", "\u00C9t\u00E9 \u00E0 l'h\u00F4tel, fin."},
      {0x40000, "U\u0308ber scho\u0308ne Ba\u0308ume.", "\u00DCber sch\u00F6ne B\u00E4ume."},
      {0x20000, "El nin\u0303o canto\u0301 una cancio\u0301n.", "El ni\u00F1o cant\u00F3 una canci\u00F3n."},
      {0x70000, "Corac\u0327a\u0303o e ma\u0303e.", "Cora\u00E7\u00E3o e m\u00E3e."},
      {0x50000, "La citta\u0300 e\u0300 perche\u0301 cosi\u0300.", "La citt\u00E0 \u00E8 perch\u00E9 cos\u00EC."},
      {0x90000, "Pa\u0308iva\u0308 on ha\u0308n tyo\u0308nsa\u0308.", "P\u00E4iv\u00E4 on h\u00E4n ty\u00F6ns\u00E4."},
      // Tonos and dialytika on Greek vowels, the two together on one.
      {0x120000, "\u039A\u03B1\u03BB\u03B7\u03BC\u03B5\u0301\u03C1\u03B1, \u03C0\u03C1\u03BF\u03B9\u0308\u03BF\u0301\u03BD "
                 "\u03B4\u03B9\u03B1\u03B9\u0308\u03BA\u03BF\u0301\u03C2 \u03B9\u0308\u0301.",
       "\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1, \u03C0\u03C1\u03BF\u03CA\u03CC\u03BD "
       "\u03B4\u03B9\u03B1\u03CA\u03BA\u03CC\u03C2 \u0390."},
      {0x10000, "A nai\u0308ve cafe\u0301.", "A na\u00EFve caf\u00E9."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.decomposed);
    const std::string expected = phonemes(c.precomposed, c.dialect);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(phonemes(c.decomposed, c.dialect), expected);
  }
}

// The letters of Windows-1252 a Latin program has no character for (Ž, ž,
// Ÿ, and ÿ, which its reader cannot take apart from the end of the text)
// are read as their base letters, inside a word as at its start: as
// blanks they cut the word ("Žižek" was read "i ek") or lost the letter.
TEST(ComposedReading, LettersAProgramHasNoCharacterForReadAsTheirBaseLetters) {
  const char* const written = "\u017Di\u017Eek, \u0178vonne, Bja\u00FFa, MO\u017DE.";
  const char* const base = "Zizek, Yvonne, Bjaya, MOZE.";
  for (const int32_t dialect :
       {0x10000, 0x10001, 0x20000, 0x20001, 0x30000, 0x30001, 0x40000, 0x50000, 0x70000, 0x90000}) {
    SCOPED_TRACE(dialect);
    const std::string expected = phonemes(base, dialect);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(phonemes(written, dialect), expected);
  }
}

}  // namespace
