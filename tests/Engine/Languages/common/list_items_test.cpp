// A numbered list's item numbers through each program's sentence loop.
//
// In a league table or a numbered list ("1. Lyon 45 pts, 2. Marseille 40
// pts") the period after an item's number, a blank and a capital read as a
// sentence's end: every item's number was a sentence of its own. First in
// its sentence, or after a comma in a sentence that began with an item, it
// is an item's number now (a pause after it; in Finnish the ordinal); a
// number after a word, or after a comma in any other sentence, still ends
// its sentence.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"

namespace list_items_test {
namespace {

using frfr61_marked::narrow;

struct Case {
  const char* text;       // UTF-8
  const char* sentences;  // the words of each sentence, the sentences parted by " / " (UTF-8)
};

template <class Of>
class ListItems : public frfr61_marked::SentenceReader<program_test::ProgramOf<Of>> {
 protected:
  void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(this->words_of(c.text, " / "), narrow(c.sentences)) << c.text;
  }
};

using French = ListItems<program_test::Of<0x30000>>;
using CanadianFrench = ListItems<program_test::Of<0x30001>>;
using Italian = ListItems<program_test::Of<0x50000>>;
using Castilian = ListItems<program_test::Of<0x20000>>;
using Mexican = ListItems<program_test::Of<0x20001>>;
using Portuguese = ListItems<program_test::Of<0x70000>>;
using AmericanEnglish = ListItems<program_test::Of<0x10000>>;
using BritishEnglish = ListItems<program_test::Of<0x10001>>;
using Finnish = ListItems<program_test::Of<0x90000>>;

// Both kinds in French: the items of a table (first, after a comma, after
// a sentence's end, with two digits) and the numbers that end a sentence
// (after a word, after a comma in a sentence that began with none, a year,
// a small letter after the period).
constexpr std::initializer_list<Case> kFrench = {
    {"1. Lyon gagne, 2. Marseille perd.", "un lyon gagne deux marseille perd"},
    {"1. Lyon gagne, 2. Marseille perd, 3. Nice joue.", "un lyon gagne deux marseille perd trois nice joue"},
    {"Voici le tableau. 1. Lyon gagne, 2. Marseille perd.",
     "voici le tableau / un lyon gagne deux marseille perd"},
    {"12. Lyon gagne, 13. Nice perd.", "douze lyon gagne treize nice perd"},
    {"Il a compté jusqu'à 3. Lyon a gagné.", "il a compté jusqu à trois / lyon a gagné"},
    {"Il est arrivé en 1998. Lyon a gagné.",
     "il est arrivé en mille neuf cent quatre vingt dix huit / lyon a gagné"},
    {"Paris a vu 2, puis 3. Lyon a gagné.", "paris a vu deux puis trois / lyon a gagné"},
    {"Paris, 2. Lyon a gagné.", "paris deux / lyon a gagné"},
    {"1998. Lyon a gagné.", "mille neuf cent quatre vingt dix huit / lyon a gagné"},
};

TEST_F(French, AListItemsNumberGoesOnWithItsSentence) { check(kFrench); }
TEST_F(CanadianFrench, AListItemsNumberGoesOnWithItsSentence) { check(kFrench); }

TEST_F(Italian, AListItemsNumberGoesOnWithItsSentence) {
  check({
      {"1. Milano vince, 2. Roma perde.", "uno milano vince due roma perde"},
      {"Ha contato fino a 3. Roma ha vinto.", "ha contato fino a tre / roma ha vinto"},
  });
}

constexpr std::initializer_list<Case> kSpanish = {
    {"1. Madrid gana, 2. Sevilla pierde.", "uno madrid gana dos sevilla pierde"},
    {"Contó hasta 3. Madrid ganó.", "contó hasta tres / madrid ganó"},
};

TEST_F(Castilian, AListItemsNumberGoesOnWithItsSentence) { check(kSpanish); }
TEST_F(Mexican, AListItemsNumberGoesOnWithItsSentence) { check(kSpanish); }

TEST_F(Portuguese, AListItemsNumberGoesOnWithItsSentence) {
  check({
      {"1. Flamengo vence, 2. Santos perde.", "um flamengo vence dois santos perde"},
      {"Ele contou até 3. Santos venceu.", "ele contou até três / santos venceu"},
  });
}

constexpr std::initializer_list<Case> kEnglish = {
    {"1. Arsenal won, 2. Chelsea lost.", "one arsenal won two chelsea lost"},
    {"He counted to 3. Arsenal won.", "he counted to three / arsenal won"},
};

TEST_F(AmericanEnglish, AListItemsNumberGoesOnWithItsSentence) { check(kEnglish); }
TEST_F(BritishEnglish, AListItemsNumberGoesOnWithItsSentence) { check(kEnglish); }

// Finnish reads an item's number as its ordinal, as it reads "2. kerta".
TEST_F(Finnish, AListItemsNumberIsReadAsItsOrdinal) {
  check({
      {"1. KuPS voitti, 2. Ilves hävisi.", "ensimmäinen kups voitti toinen ilves hävisi"},
      {"Hän laski 3. Sitten hän lähti.", "hän laski kolme / sitten hän lähti"},
      {"Tulos oli 2, 3. Sitten hän lähti.", "tulos oli kaksi kolme / sitten hän lähti"},
  });
}

}  // namespace
}  // namespace list_items_test
