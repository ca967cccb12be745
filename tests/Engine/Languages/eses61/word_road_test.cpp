// The word-level driver: one root morph over a word no dictionary knows,
// the adverb ending's stress beside the stem's own, and the Castilian
// phone conversion, which the Mexican dialect does without.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/eses61/program.h"

namespace {

using Road = eses61_test::WordRoad;

TEST_F(Road, AWordNoDictionaryKnowsGetsOneRootMorphAndItsLettersPhones) {
  lay("gato");
  testing::internal::CaptureStderr();
  ASSERT_EQ(run("symbolic_rules"), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  // The dictionaries asked first are not built yet: they say so and fail,
  // and the word goes on to the letter rules.
  EXPECT_NE(said.find("eses61: the rule span_words is not built yet"), std::string::npos) << said;
  const std::vector<int32_t> morphs = names(eses61::kMorph);
  ASSERT_EQ(morphs.size(), 1u);
  EXPECT_EQ(morphs[0], value(eses61::kMorph, "name", "root"));
  EXPECT_EQ(phones(), "g a t o");
  EXPECT_EQ(shown(), "'ga.to");
}

TEST_F(Road, AnAdverbsEndingIsStressedBesideItsStem) {
  const struct {
    const char* word;
    const char* shown;
  } cases[] = {
      {"r\341pidamente", "'Ra.pi.da.'men.te"},
      {"claramente", "'kla.ra.'men.te"},
      {"felizmente", "fe.'liT.'men.te"},
      // Words that end so without being adverbs.
      {"demente", "de.'men.te"},
      {"clemente", "kle.'men.te"},
  };
  for (const auto& c : cases) EXPECT_EQ(syllables(c.word), c.shown) << c.word;
}

TEST_F(Road, CastilianLaysOutTheAffricatesMexicanKeepsThem) {
  struct Case {
    const char* word;
    const char* castilian;
    const char* mexican;
  };
  const Case cases[] = {
      {"coche", "k o t S e", "k o C e"},
      {"yo", "L o", "Y o"},
      {"mayo", "m a Y o", "m a Y o"},
      {"c\363nyuge", "k o n L u j e", "k o n Y u j e"},
  };
  for (const Case& c : cases) {
    for (int16_t dialect : {int16_t{0}, int16_t{1}}) {
      lay(c.word);
      set_global("castilian_dialect", 0);
      set_global("cur_dialect", dialect);
      ASSERT_EQ(road(), 0);
      EXPECT_EQ(phones(), dialect == 0 ? c.castilian : c.mexican) << c.word << " dialect " << dialect;
    }
  }
  // The two phones of the affricate are marked as one.
  lay("ocho");
  set_global("cur_dialect", 0);
  ASSERT_EQ(road(), 0);
  rvm::LangScope scope(&rvm_lang_eses61);
  const rvm_stream_decl& ph = eses61::kStreamTable[eses61::kPhone];
  int marked = 0;
  for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
    const uint32_t n = rvm::right(in_, x, eses61::kPhone);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    marked += rvm::tok_data(n)[ph.field_offsets[10]] == value(eses61::kPhone, "diaph_ghost", "+C");
    x = rvm::tok_right(n);
  }
  EXPECT_EQ(marked, 2);
}

}  // namespace
