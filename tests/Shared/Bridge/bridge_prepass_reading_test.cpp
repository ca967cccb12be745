// What the US English prepass hands on, read as a voice reads it: a year
// keeps its reading beside brackets in both English dialects (the UK voice
// has no prepass, and is the reading the US one must keep).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pv_bridge.h"

namespace {

constexpr int32_t kUS = 0x10000;
constexpr int32_t kUK = 0x10001;

// The printout's words (its `[...] blocks), in order.
std::string words(const std::string& printout) {
  std::string out;
  for (std::size_t at = printout.find("`["); at != std::string::npos; at = printout.find("`[", at + 1))
    out += printout.substr(at, printout.find(']', at) - at + 1) + " ";
  return out;
}

// An empty pair of brackets after a year was glued to it by the prepass,
// and the year, no longer ending its word, was read as a cardinal (one
// thousand nine hundred ninety).
TEST(PrepassReading, AYearBesideBracketsIsReadAsAYear) {
  const char* const texts[] = {"In 1990 [] they left.", "In 1990 [a] they left.", "In [1990] they left.",
                               "In (1990) they left.", "In 1990 {} they left."};
  for (const int32_t dialect : {kUS, kUK}) {
    for (const char* text : texts) {
      char out[1024] = {};
      ASSERT_GT(pv_text_phonemes_lang(text, dialect, out, sizeof out), 0) << text;
      const std::string printout = words(out);
      EXPECT_NE(printout.find("`[.1nYn.1tin] `[.1nYn.0ti]"), std::string::npos) << dialect << " " << text << ": " << printout;
      EXPECT_EQ(printout.find("`[.1hHn"), std::string::npos) << dialect << " " << text << ": " << printout;
    }
  }
}

// A closing bracket in quotes is said in both dialects: glued to the word
// before it by the prepass, it was taken for the end of a remark and the
// US voice never said it.
TEST(PrepassReading, AQuotedClosingBracketIsSaid) {
  for (const int32_t dialect : {kUS, kUK}) {
    char out[1024] = {};
    ASSERT_GT(pv_text_phonemes_lang("Type \")\" here.", dialect, out, sizeof out), 0);
    const std::string printout = words(out);
    EXPECT_NE(printout.find("`[.1kloz]"), std::string::npos) << dialect << ": " << printout;
  }
}

}  // namespace
