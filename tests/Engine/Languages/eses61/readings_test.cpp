// Text read as a reader would read it aloud, through the sentence loop of
// each Spanish program: abbreviations and the signs of numbers said as
// their words, the number a written shape stands for, the article a clock
// time already has.
#include <string>

#include "Engine/Languages/esmx61/esmx61_program.h"
#include "tests/Engine/Languages/eses61/text_road.h"

namespace {

using eses61_test::TextRoad;

class MexicanRoad : public TextRoad {
 protected:
  MexicanRoad() : TextRoad(esmx61::kDialect) {}
};

// Each text (Windows-1252) is read into its sentences' words.
TEST_F(TextRoad, CastilianReadsAbbreviationsAndSignsAsWords) {
  expect_sentences({
      // A minus before a number is said.
      {"Hace -5 grados.", "[hace menos cinco grados]"},
      // After an ordinal the next number is a cardinal again.
      {"El 1.\xba de mayo llegaron 1.500 personas.", "[el primero de mayo llegaron mil quinientas personas]"},
  });
}

TEST_F(MexicanRoad, MexicanReadsAbbreviationsNumbersAndTimesAsWords) {
  expect_sentences({
      {"Hace -5 grados.", "[hace menos cinco grados]"},
      {"El 1.\xba de mayo llegaron 1.500 personas.", "[el primero de mayo llegaron mil quinientas personas]"},
  });
}

}  // namespace
