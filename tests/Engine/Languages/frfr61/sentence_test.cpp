// Written French through the sentence loop: the words the first sentence
// of a text is made into, as the trace tool's --words shows them (each
// word token's characters; a hyphen parts two words).
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/common/program_fixture.h"

namespace sentence_test {
namespace {

using French = program_test::Of<0x30000>;

class FrenchSentences : public program_test::ProgramOf<French> {
 protected:
  // The words of the text's first sentence, blank-separated, and whether
  // the loop found its end.
  std::string words_of(const char* text) {
    TearDown();
    SetUp();
    said_ = read_sentence(text);
    complete_ = global("sentence_complete") == 1;
    const rvm_stream_decl& d = streams()[stream("inp")];
    std::string out;
    for (uint32_t w : chart_tokens("word")) {
      std::string word;
      for (uint32_t y = rvm::tok_left(w); y != 0 && y != rvm::tok_right(w);) {
        const uint32_t n = rvm::right(in_, y, stream("inp"));
        if (n == 0) break;
        if (rvm::is_mark(n)) {
          y = n;
          continue;
        }
        word += d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type)];
        y = rvm::tok_right(n);
      }
      out += (out.empty() ? "" : " ") + word;
    }
    return out;
  }
  std::string said_;
  bool complete_ = false;
};

// Windows-1252 spellings.
#define SENTENCE_TEST_E_ACUTE "\xe9"
#define SENTENCE_TEST_E_GRAVE "\xe8"
#define SENTENCE_TEST_EURO "\x80"
#define SENTENCE_TEST_NBSP "\xa0"

TEST_F(FrenchSentences, WrittenFormsBecomeTheWordsSaid) {
  const struct {
    const char* text;
    const char* words;
  } rows[] = {
      {"Il a 71 ans.", "il a soixante et onze ans"},
      {"80.", "quatre vingts"},
      {"81.", "quatre vingt un"},
      {"91.", "quatre vingt onze"},
      {"200.", "deux cents"},
      {"201.", "deux cent un"},
      {"1000.", "mille"},
      {"2 000 000.", "deux millions"},
      {"1 000 000 000.", "un milliard"},
      {"007.", "z" SENTENCE_TEST_E_ACUTE "ro z" SENTENCE_TEST_E_ACUTE "ro sept"},
      // Thousands after a blank (U+202F reaches the program as one); a
      // no-break space is a word delimiter of the character list, which
      // parts the number, and the group after it is read digit by digit.
      {"Pour 1 000 ans.", "pour mille ans"},
      {"Pour 1" SENTENCE_TEST_NBSP "000 ans.", "pour un z" SENTENCE_TEST_E_ACUTE "ro z" SENTENCE_TEST_E_ACUTE "ro z" SENTENCE_TEST_E_ACUTE "ro ans"},
      {"Le 1er.", "le premier"},
      {"Le 2e.", "le deuxi" SENTENCE_TEST_E_GRAVE "me"},
      {"Le XIXe si" SENTENCE_TEST_E_GRAVE "cle.", "le dix neuvi" SENTENCE_TEST_E_GRAVE "me si" SENTENCE_TEST_E_GRAVE "cle"},
      {"Pi vaut 3,14.", "pi vaut trois virgule quatorze"},
      {"Le 14/07/1789.", "le quatorze juillet mille sept cent quatre vingt neuf"},
      {"Le 1.1.1999.", "le premier janvier mille neuf cent quatre vingt dix neuf"},
      {"Vers 14h30.", "vers quatorze heures et demie"},
      {"Vers 1h.", "vers une heure"},
      {"Vers 21h.", "vers vingt et une heures"},
      {"Pour 25 " SENTENCE_TEST_EURO ".", "pour vingt cinq euros"},
      {"Pour 12,50 " SENTENCE_TEST_EURO ".", "pour douze euros cinquante"},
      {"M. Dupont paie.", "monsieur dupont paie"},
      {"Des pommes, etc. et plus.", "des pommes et cetera et plus"},
      {"La SNCF.", "la esse enne c" SENTENCE_TEST_E_ACUTE " effe"},
      {"L'OTAN.", "lotan"},
      {"Le 14/07/1789 " "\xe0" " 14h30.",
       "le quatorze juillet mille sept cent quatre vingt neuf " "\xe0" " quatorze heures et demie"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(words_of(row.text), row.words) << row.text << "\n" << said_;
    EXPECT_TRUE(complete_) << row.text;
  }
}

// A period and a capital end the sentence; an ellipsis before a small
// letter does not.
TEST_F(FrenchSentences, SentenceEnds) {
  EXPECT_EQ(words_of("Il est parti. Elle reste."), "il est parti");
  EXPECT_TRUE(complete_);
  EXPECT_EQ(words_of("Il est parti... et revenu."), "il est parti et revenu");
  EXPECT_TRUE(complete_);
}

}  // namespace
}  // namespace sentence_test
