// German through the engine library: the phonetic printout holds each
// sentence's words.
//
// The engine hands a voice's settings over as annotations alone before
// the text; that piece held no word, and the German sentence loop kept
// taking every sentence after it for pauses alone, so the library spoke
// nothing and printed no phones while the trace tool, which hands the
// text over bare, spoke. Once the sentences were read, every range went
// to the synthesizer as a sentence's last (the German hand-off limit was
// never set): each track was read on from its first point unread, the
// pitch ran out under voiced frames and the render refused the sentence.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Shared/Bridge/pv_bridge.h"

namespace {

constexpr int32_t kGerman = 0x40000;

// The printout of a text of two sentences, as --phonemes prints it: each
// sentence's words in phonetic blocks, the second after the first.
TEST(Printout, EachSentenceHasItsPhones) {
  char printout[1024] = {};
  ASSERT_GT(pv_text_phonemes_lang("Guten Tag! Wie geht es Ihnen?", kGerman, printout, sizeof printout), 0);
  const std::string text(printout);
  const std::size_t first = text.find("`[.1tak]");
  ASSERT_NE(text.find("`[.1gu.0t@n]"), std::string::npos) << text;
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find("i.0n@n]", first), std::string::npos) << text;
}

}  // namespace
