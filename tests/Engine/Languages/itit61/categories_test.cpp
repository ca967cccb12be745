// The Italian category stage on word charts: the function-word dictionary
// and the determiner test, the category driver's passes, the verb forms'
// subcategories, the number words' agreement and the function words'
// disambiguation.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/Engine/Languages/itit61/category_chart.h"

namespace categories_test {
namespace {

using itit61_test::CategoryChart;

class Categories : public CategoryChart {
 protected:
  // The function-word dictionary on word k, as the tagging pass hands it
  // (the root the whole word).
  int32_t funct_words(int k) {
    return run_quietly("ital_funct_words", ptr_cell(0, left(k)), ptr_cell(1, right(k)), ptr_cell(2, left(k)),
                       ptr_cell(3, right(k)));
  }
  std::string phones(int k) const { return names_over(word(k), "phone"); }
};

struct FunctionWord {
  const char* sentence;
  int word;
  const char* reading;
  int stress;
  const char* phones;
};

// Each kind of action: its phones, its category and whether the word
// keeps its stress; the first kind gives the word no category.
TEST_F(Categories, TheDictionaryGivesPhonesCategoryAndTheFunctionWordsStress) {
  const FunctionWord cases[] = {
      {"il cane", 0, "det/indef", -1, "i l"},
      {"i cani", 0, "det/def", -1, "i"},
      {"della casa", 0, "prep/artic", -1, "d e l l a"},
      {"a casa", 0, "prep", -1, "a"},
      {"senza casa", 0, "prep", -1, "s E n T a"},
      {"gli dico", 0, "undef", -1, "L i"},
      {"anche noi", 0, "undef", -1, "a G k e"},
      {"mi dice", 0, "pro", -1, "m i"},
      {"lui dice", 0, "pro", 0, "l u i"},
      {"sé stesso", 0, "pro", 0, "s e"},
      {"nostra casa", 0, "pos", -1, "n c s t r a"},
      {"quegli amici", 0, "dem", -1, "k w e L i"},
      {"chi dice", 0, "wh", -1, "k i"},
      {"quanti sono", 0, "wh", 0, "k w a n t i"},
      {"ma dice", 0, "conj/coord", -1, "m a"},
      {"mentre dice", 0, "conj/subord", 0, "m e n t r e"},
      {"ogni casa", 0, "quant", -1, "o N N i"},
      {"non dice", 0, "adv", -1, "n o n"},
      {"è qui", 0, "aux/be", -1, "E"},
      {"ho detto", 0, "aux/hav", -1, "c"},
      {"fa caldo", 0, "verb", -1, "f a"},
  };
  for (const FunctionWord& c : cases) {
    lay(c.sentence);
    EXPECT_EQ(funct_words(c.word), 0) << c.sentence;
    EXPECT_EQ(reading(c.word), c.reading) << c.sentence;
    EXPECT_EQ(stress(c.word), c.stress) << c.sentence;
    EXPECT_EQ(phones(c.word), c.phones) << c.sentence;
  }
}

// What keeps a function word's stress, and the quoted word that gets its
// phones and nothing else; a word already categorised keeps its category.
TEST_F(Categories, TheStressStaysWhereThePhraseTheUserOrTheSpellingAsks) {
  const FunctionWord cases[] = {
      // The phrase's only word.
      {"di", 0, "prep", 0, "d i"},
      // The user's stress annotation.
      {"di! casa", 0, "prep", 0, "d i"},
      // A hyphen after it.
      {"di -casa", 0, "prep", 0, "d i"},
      // Quoted: the phones only.
      {"\"di\" casa", 0, "undef", 0, "d i"},
      // A category given before the lookup stays, with its subcategory.
      {"lo/nounadj/num casa", 0, "nounadj/num", -1, "l o"},
      // Written as a proper name inside the sentence, cosa is a noun that
      // keeps its stress; otherwise it asks a question.
      {"la ^cosa nostra", 1, "noun", 0, "k c z a"},
      {"cosa dice", 0, "wh", -1, "k c z a"},
  };
  for (const FunctionWord& c : cases) {
    lay(c.sentence);
    EXPECT_EQ(funct_words(c.word), 0) << c.sentence;
    EXPECT_EQ(reading(c.word), c.reading) << c.sentence;
    EXPECT_EQ(stress(c.word), c.stress) << c.sentence;
    EXPECT_EQ(phones(c.word), c.phones) << c.sentence;
  }
}

// A root the dictionary lacks changes nothing.
TEST_F(Categories, AWordTheDictionaryLacksIsLeftAlone) {
  lay("cane nero");
  EXPECT_NE(funct_words(0), 0);
  EXPECT_EQ(reading(0), "undef");
  EXPECT_EQ(stress(0), 0);
  EXPECT_EQ(phones(0), "");
}

// A determiner by its category, whole or by its stem and one vowel.
TEST_F(Categories, TheDeterminerTestTakesOneVowelAfterAStem) {
  const struct {
    const char* sentence;
    bool determiner;
  } cases[] = {
      {"casa/det", true},   {"casa/dem", true},  {"gli", true},     {"ogni", true},
      {"questa", true},     {"nostri", true},    {"questae", false}, {"quest", false},
      {"casa", false},
  };
  for (const auto& c : cases) {
    lay(c.sentence);
    EXPECT_EQ(on_word("is_ital_determ", 0) == 0, c.determiner) << c.sentence;
  }
}

}  // namespace
}  // namespace categories_test
