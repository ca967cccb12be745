// Annotated texts of several sentences through the road a caller's text
// takes with annotations on (the bridge's printout of a dialect): what an
// annotation of one sentence reads leaves the next sentence's words as they
// are. The reader holds a character read ahead when a sentence ends before
// the text does, and a digit an annotation read went into the text in its
// place (the next sentence gained a "one" or a "zero").
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

namespace {

// The words of the printout's last line (the last sentence as the program
// ended it), each its block of phones.
std::string last_sentence(const char* text, int32_t dialect) {
  std::vector<char> buffer(1 << 14);
  const int32_t n = pv_text_phonemes_lang(text, dialect, buffer.data(), static_cast<int32_t>(buffer.size()));
  if (n < 0) return "error " + std::to_string(n);
  std::string printout(buffer.data());
  while (!printout.empty() && printout.back() == '\n') printout.pop_back();
  const std::size_t line = printout.rfind('\n');
  if (line != std::string::npos) printout.erase(0, line + 1);
  std::string out;
  for (std::size_t at = printout.find("`["); at != std::string::npos; at = printout.find("`[", at + 1))
    out += printout.substr(at, printout.find(']', at) - at + 1) + " ";
  return out;
}

TEST(AnnotatedSentences, AnAnnotationsDigitStaysOutOfTheNextSentence) {
  const char* const texts[] = {
      "`1 Hi. How are you?",    // an emphasis of one digit
      "`00 Hi. How are you?",   // and of two
      "`[.1me]. How are you?",  // a phonetic block's stress
  };
  pv_set_voice_tags(1);
  for (int32_t dialect : {0x10000, 0x10001}) {
    const std::string alone = last_sentence("How are you?", dialect);
    for (const char* text : texts) EXPECT_EQ(last_sentence(text, dialect), alone) << std::hex << dialect << ": " << text;
  }
  pv_set_voice_tags(0);
}

}  // namespace
