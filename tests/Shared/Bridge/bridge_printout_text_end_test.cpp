// The phonetic printout reads a text as the voice speaks it: a text that
// ends in a letter is spoken with a period after it, so its last sentence
// is one that ends, and its printout is that of the text with the period.
// Read without it, a unit or an abbreviation at the end was printed as
// letters while the voice said the word ("5s", "secondes").
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pv_bridge.h"

namespace {

std::string printout(const std::string& text, int32_t dialect) {
  char out[8192];
  const int32_t n = pv_text_phonemes_lang(text.c_str(), dialect, out, static_cast<int32_t>(sizeof out));
  EXPECT_GE(n, 0) << text;
  return n >= 0 ? std::string(out) : "<failed>";
}

TEST(PrintoutTextEnd, TextEndingInALetterReadsWithItsPeriod) {
  const struct Case {
    int32_t dialect;
    const char* text;
  } cases[] = {
      {0x30000, "Il a 5s"},       {0x30000, "bonjour 10 m"}, {0x30001, "a av"},
      {0x40000, "Hauptstr"},      {0x40000, "Hallo usw"},    {0x10000, "Hello world"},
      {0x20000, "Hola mundo"},    {0x50000, "Ciao mondo"},   {0x70000, "Olá mundo"},
      {0x90000, "Hei maailma"},   {0x10001, "Hello world"},  {0x40000, "Er kam um 5 und aß"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(printout(c.text, c.dialect), printout(std::string(c.text) + ".", c.dialect)) << c.text;
}

TEST(PrintoutTextEnd, TheWordsTheVoiceSays) {
  // The unit and the abbreviation at the end are read as words.
  EXPECT_NE(printout("Il a 5s", 0x30000).find("`[sj1Ekl0x]"), std::string::npos);
  EXPECT_NE(printout("Hauptstr", 0x40000).find("Stra.0s@"), std::string::npos);
}

}  // namespace
