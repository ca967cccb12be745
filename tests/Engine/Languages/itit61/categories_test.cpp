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

struct FunctionWord {
  const char* sentence;
  int word;
  const char* reading;
  int stress;
  const char* phones;
};

class Categories : public CategoryChart {
 protected:
  // Each sentence laid, the dictionary run on its word, and the word's
  // reading, stress and phones.
  template <class Cases>
  void expect_function_words(const Cases& cases) {
    for (const FunctionWord& c : cases) {
      lay(c.sentence);
      EXPECT_EQ(funct_words(c.word), 0) << c.sentence;
      EXPECT_EQ(reading(c.word), c.reading) << c.sentence;
      EXPECT_EQ(stress(c.word), c.stress) << c.sentence;
      EXPECT_EQ(phones(c.word), c.phones) << c.sentence;
    }
  }
  // The function-word dictionary on word k, as the tagging pass hands it
  // (the root the whole word).
  int32_t funct_words(int k) {
    return run_quietly("ital_funct_words", ptr_cell(0, left(k)), ptr_cell(1, right(k)), ptr_cell(2, left(k)),
                       ptr_cell(3, right(k)));
  }
  std::string phones(int k) const { return names_over(word(k), "phone"); }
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
      // de' (dei) is de, its apostrophe no accent (it was an open, stressed dè).
      {"de' Medici", 0, "prep", -1, "d e"},
      // A preposition of the rows no action number names, unstressed as entro.
      {"contro la guerra", 0, "prep", -1, "k o n t r o"},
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
      // The coordinators the break rules read by their letters must be
      // coordinators (oppure may always break; però ends like a past verb).
      {"oppure resta", 0, "conj/coord", 0, "o p p u r e"},
      {"però resta", 0, "conj/coord", 0, "p e r c"},
      // né joins like words as e does; siccome, benché and purché open a
      // clause as mentre does, and altro counts as the other quantifiers.
      {"né tè", 0, "conj/coord", -1, "n e"},
      {"siccome piove", 0, "conj/subord", 0, "s i k k o m e"},
      {"benché piova", 0, "conj/subord", 0, "b e n k e"},
      {"purché venga", 0, "conj/subord", 0, "p u r k e"},
      {"altri amici", 0, "quant", 0, "a l t r i"},
      {"ogni casa", 0, "quant", -1, "o N N i"},
      {"non dice", 0, "adv", -1, "n o n"},
      {"è qui", 0, "aux/be", -1, "E"},
      {"ho detto", 0, "aux/hav", -1, "c"},
      {"fa caldo", 0, "verb", -1, "f a"},
  };
  expect_function_words(cases);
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
      {"la ^cosa nostra", 1, "noun", 0, "k c s a"},
      {"cosa dice", 0, "wh", -1, "k c s a"},
  };
  expect_function_words(cases);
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

struct Decided {
  const char* sentence;
  int word;
  const char* reading;
  int stress;
};

class Disambiguation : public Categories {
 protected:
  void decide(std::initializer_list<Decided> cases) {
    for (const Decided& c : cases) {
      lay(c.sentence);
      for (int k = 0; k < words(); ++k)
        if (k != c.word && reading(k) == "undef") set_stress(k, 1);
      EXPECT_EQ(on_word("disambig_ital_functword", c.word), 0) << c.sentence;
      EXPECT_EQ(reading(c.word), c.reading) << c.sentence;
      EXPECT_EQ(stress(c.word), c.stress) << c.sentence;
    }
  }
};

// The word-specific handlers, each with the neighbours that decide it and
// the word with no previous word or at the phrase's end.
TEST_F(Disambiguation, TheHandlersReadTheWordsAroundTheForm) {
  decide({
      {"di/prep sei anni", 1, "nounadj/num", 1},
      {"su/prep sei pronto", 1, "aux/be", 0},
      {"sei qui", 0, "aux/be", 0},
      {"il/det dopo", 1, "nounadj", 1},
      {"dopo la/det cena", 0, "prep", 0},
      {"ieri dopo la/det cena", 1, "prep", 0},
      {"venne dopo", 1, "adv", 1},
      {"venne dopo ieri", 1, "undef", 0},
      {"il/det loro cane", 1, "pos", 0},
      {"di/prep loro casa/nounadj", 1, "pos", 0},
      {"loro vanno/verb", 0, "pro", 0},
      {"a/prep loro", 1, "pro", 0},
      {"gli dei", 1, "nounadj", 1},
      {"vidi dei", 1, "nounadj", 1},
      {"dei ragazzi", 0, "prep/artic", 0},
      {"le anche", 1, "nounadj", 1},
      {"anche noi", 0, "conj/subord", 0},
      {"se stesso", 0, "pro", 0},
      {"di/prep se", 1, "pro", 0},
      {"se il/det", 0, "conj/subord", 0},
      {"se viene", 0, "conj/subord", 0},
      {"una/det era", 1, "noun", 1},
      {"era qui", 0, "aux/be", 0},
  });
}

// A form after an elided pronoun (c'era, s'era) is told as the dictionary
// found it, after the apostrophe; the elided article is no pronoun, so
// l'era, the noun, matches no form.
TEST_F(Disambiguation, AnElidedPronounBeforeTheFormIsPassedOver) {
  decide({
      {"ieri c'era il/det sole", 1, "aux/be", 0},
      {"non s'era accorto", 1, "aux/be", 0},
      {"c'era", 0, "aux/be", 0},
  });
  lay("l'era moderna");
  EXPECT_NE(on_word("disambig_ital_functword", 0), 0);
  EXPECT_EQ(reading(0), "undef");
}

// A handler that fails leaves the word undecided for the next pass, and
// the dispatcher still succeeds; a form it does not know fails it.
TEST_F(Disambiguation, AnUndecidedFormWaitsAndAnUnknownOneFails) {
  decide({
      {"loro cane", 0, "undef", 0},
      {"se ne", 0, "undef", 0},
      {"se lo", 0, "undef", 0},
  });
  lay("cane nero");
  EXPECT_NE(on_word("disambig_ital_functword", 0), 0);
  EXPECT_EQ(reading(0), "undef");
}

// The user's stress stays; the handler still decides.
TEST_F(Disambiguation, AUsersStressStays) {
  decide({{"il/det dopo!", 1, "nounadj", 0}});
}

// The three deciders by their cases, in their order.
TEST_F(Disambiguation, TheDecidersTakeTheFirstCaseThatHolds) {
  decide({
      // det_vs_pro
      {"lo vedo/verb", 0, "pro", 0},
      {"la casa/nounadj", 0, "det/def", 0},
      {"me/pro lo", 1, "pro", 0},
      {"la mia/pos", 0, "det/def", 0},
      {"per la", 1, "det/def", 0},
      {"lo studente", 0, "det_pro", 0},
      {"gli zii", 0, "det_pro", 0},
      {"gli amici", 0, "det_pro", 0},
      {"gli dico", 0, "pro", 0},
      {"lo", 0, "pro", 0},
      {"le", 0, "det_pro", 0},
      // prep_vs_nounadj
      {"fino", 0, "prep/artic", 0},
      {"andò fino", 1, "undef", 0},
      {"il/det fino vino", 1, "undef", 0},
      {"un fino vino", 1, "nounadj", 1},
      {"vino fino e/conj", 1, "nounadj", 1},
      {"andò fino a", 1, "prep/artic", 0},
      {"andò lungomare", 1, "undef", 0},
      {"corre lungo il", 1, "prep/artic", 0},
      // prep_vs_verb
      {"dagli il/det libro", 0, "verb", 1},
      {"ora dagli", 1, "verb", 1},
      {"vado/verb dai nonni", 1, "prep/artic", 0},
      {"non/adv/neg dai retta", 1, "prep/artic", 0},
      {"casa/nounadj dalla nonna", 1, "prep/artic", 0},
      {"poi dai nonni", 1, "undef", 0},
  });
}

// The driver: every word is tagged before any is disambiguated, a phrase
// of one word is not disambiguated, and a decision of the first pass lets
// its neighbour be decided in the second.
TEST_F(Categories, TheDriverTagsThenDisambiguatesInTwoPasses) {
  lay("loro lo vedono/verb");
  run_quietly("mark_word_categories");
  EXPECT_EQ(reading(1), "pro");
  EXPECT_EQ(reading(0), "pro");
  EXPECT_EQ(stress(0), -1);
  EXPECT_EQ(phones(0), "l o r o");
  lay("lo");
  run_quietly("mark_word_categories");
  EXPECT_EQ(reading(0), "undef");
  EXPECT_EQ(stress(0), 0);
  EXPECT_EQ(phones(0), "l o");
  // A word already categorised is not looked up again.
  lay("il lo/nounadj/num");
  run_quietly("mark_word_categories");
  EXPECT_EQ(reading(1), "nounadj/num");
  EXPECT_EQ(phones(1), "");
}

// The noun's gender: a set-15 word is feminine whatever its ending, an -a
// word feminine unless set 14 holds it, -zione feminine, the rest
// masculine.
TEST_F(Categories, TheGenderComesFromTheSetsThenTheEnding) {
  const struct {
    const char* word;
    const char* gender;
  } cases[] = {
      {"casa", "gender_fem"},     {"problema", "gender_masc"}, {"mano", "gender_fem"},
      {"case", "gender_fem"},     {"nazione", "gender_fem"},   {"libro", "gender_masc"},
      {"studente", "gender_masc"},
  };
  for (const auto& c : cases) {
    lay(c.word);
    EXPECT_EQ(on_word("determine_ital_gender", 0), 0) << c.word;
    EXPECT_EQ(global("noun_gender"), global(c.gender)) << c.word;
  }
}

// The short form un before its noun: uno, una or un as the noun's gender
// and first letters ask, uno where no noun follows; a run of marked words
// takes the appendix on its last word only, and a noun in the next phrase
// counts as none.
TEST_F(Categories, TheNumberWordAgreesWithTheNounAfterIt) {
  const struct {
    const char* sentence;
    const char* letters;
  } cases[] = {
      {"un+ studente", "uno studente"}, {"un+ libro", "un libro"},     {"un+ casa", "una casa"},
      {"un+ amica", "un amica"},        {"un+ zio", "uno zio"},         {"un+ gnomo", "uno gnomo"},
      {"un+ psicologo", "uno psicologo"}, {"un+ iato", "uno iato"},     {"un+ problema", "un problema"},
      {"un+", "uno"},                   {"un+ vedo/verb", "uno vedo"},  {"un+ andare/-/inf", "un andare"},
      {"un+ un+ casa", "un una casa"},  {"un+ | casa", "uno casa"},     {"ho un+ sbaglio", "ho uno sbaglio"},
  };
  for (const auto& c : cases) {
    lay(c.sentence);
    const uint32_t phrase = chart_tokens("inton_phr")[0];
    run_quietly("adjust_numbers", ptr_cell(0, rvm::tok_left(phrase)), ptr_cell(1, rvm::tok_right(phrase)));
    std::string out;
    for (int k = 0; k < words(); ++k) out += (k ? " " : "") + letters(k);
    EXPECT_EQ(out, c.letters) << c.sentence;
  }
}

// The verb forms a word's letters show, where the stem needs no verb set:
// the irregular participles' stems, a subcategory already given, a stem
// no verb set holds (no other pattern is tried for an infinitive) and an
// ending with no stem before it.
TEST_F(Categories, TheVerbFormsNeedAStemBeforeTheirEnding) {
  const struct {
    const char* sentence;
    bool marked;
    const char* reading;
  } cases[] = {
      {"fatto", true, "undef/pastpart"},   {"scritte", true, "undef/pastpart"},
      {"dette/nounadj", true, "nounadj/pastpart"},
      {"tre/nounadj/num", false, "nounadj/num"},
      {"zzzato", false, "undef"},          {"zzzare", false, "undef"},
      {"zzzarlo", false, "undef"},         {"ato", false, "undef"},
      {"ndo", false, "undef"},             {"fatt", false, "undef"},
  };
  for (const auto& c : cases) {
    lay(c.sentence);
    EXPECT_EQ(on_word("mark_ital_subcategory", 0) == 0, c.marked) << c.sentence;
    EXPECT_EQ(reading(0), c.reading) << c.sentence;
  }
}

// A one-letter stem carries the short everyday verbs' forms alone: the
// preposition per is no infinitive p-er, though dar, far and dir are.
TEST_F(Categories, NoOneLetterStemMakesAPrepositionAVerbForm) {
  const struct {
    const char* sentence;
    const char* reading;
  } cases[] = {
      {"per/prep", "prep"}, {"dar", "undef/inf"}, {"far", "undef/inf"},
      {"dir", "undef/inf"}, {"bere", "undef/inf"},
  };
  for (const auto& c : cases) {
    lay(c.sentence);
    on_word("mark_ital_subcategory", 0);
    EXPECT_EQ(reading(0), c.reading) << c.sentence;
  }
}

// The driver gives a subcategory in its passes, never to a phrase's only
// word; the participle marked in the first pass is a verb after its
// auxiliary in the second.
TEST_F(Categories, ThePassesMarkSubcategoriesButNotOfALoneWord) {
  lay("fatto");
  run_quietly("mark_word_categories");
  EXPECT_EQ(reading(0), "undef");
  lay("è fatto");
  run_quietly("mark_word_categories");
  EXPECT_EQ(reading(0), "aux/be");
  EXPECT_EQ(reading(1), "verb/pastpart");
}

// A word written in phonetic notation is not tagged (only the word after
// it gets phones), and the flag of a phonetic word is left as it was for
// it; a tagged word clears it.
TEST_F(Categories, APhoneticWordIsNotTagged) {
  lay("`[lo] lo");
  set_global("spr_word_flag", 1);
  run_quietly("mark_word_categories");
  EXPECT_EQ(reading(0), "undef");
  EXPECT_EQ(chart_tokens("phone").size(), 2u);
  EXPECT_EQ(phones(1), "l o");
  EXPECT_EQ(global("spr_word_flag"), 0);
  lay("`[lo]");
  set_global("spr_word_flag", 1);
  run_quietly("mark_word_categories");
  EXPECT_EQ(chart_tokens("phone").size(), 0u);
  EXPECT_EQ(global("spr_word_flag"), 1);
}

}  // namespace
}  // namespace categories_test
