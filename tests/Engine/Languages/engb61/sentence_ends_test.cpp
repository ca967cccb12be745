// UK English sentence ends at the period of a lone letter: the capital I
// is the pronoun, whose period ends the sentence before any capitalised
// word, but between capitalised names it is an initial, spelled, and its
// period ends the sentence only before a word that opens one.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

class SentenceEnds : public engb61_test::ScopedUkEnglish {};

TEST_F(SentenceEnds, AnInitialBetweenNamesKeepsItsSentenceAndThePronounEndsOne) {
  const struct {
    const char* text;
    // The words read for the first sentence; where it ends before the
    // text does, the next one's first word too, read to find the end.
    const char* read;
  } cases[] = {
      {"John I. Smith came.", "john eye smith came"},
      {"Mary A. Jones came.", "mary ay jones came"},
      {"John F. Kennedy came.", "john ef kennedy came"},
      {"I went home. I slept.", "i went home i"},
      {"It was I. Then we left.", "it was i then"},
      // Shaped as an initial, but the word after it opens a sentence.
      {"Ask John I. Then go.", "ask john eye then"},
      // No capitalised name before it: the pronoun.
      {"Tom and I. Smith left.", "tom and i smith"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(c.text, &said), c.read) << c.text << said;
  }
}

// The British date writes the day before the month, whose abbreviation
// is then read with the day: its period ends the sentence only where the
// words after it open one.
TEST_F(SentenceEnds, AMonthAbbreviatedAfterItsDayKeepsItsPeriodInTheSentence) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"On 25 Dec. 1990 we met.", "on december the twenty fifth nineteen ninety we met"},
      {"Pay by 30 Sept. and not later.", "pay by september the thirtieth and not later"},
      {"It ends on 5 Jan. The play came.", "it ends on january the fifth the"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(c.text, &said), c.read) << c.text << said;
  }
}

// A firm's legal form opens no sentence, so the period of the
// abbreviation before it stays in the sentence, also after the firm words
// whose reading closes a company's name (Corp., Inc.).
TEST_F(SentenceEnds, AnAbbreviationBeforeAFirmsLegalFormKeepsItsPeriodInTheSentence) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"Acme Corp. Inc. was sold.", "acme corporation incorporated was sold"},
      {"Smith & Co. Ltd. won.", "smith and company limited won"},
      {"Sold to Acme Corp. Then it fell.", "sold to acme corporation then"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(sentence_words(c.text, &said), c.read) << c.text << said;
  }
}

}  // namespace
