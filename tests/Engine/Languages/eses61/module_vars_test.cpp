// The module variables: the Spanish constants override the shared
// defaults, the language and dialect in force are Spanish and Castilian,
// and the sentence reset runs its Spanish rule only while Spanish is in
// force.
#include <gtest/gtest.h>

#include "tests/Engine/Languages/eses61/charts.h"

namespace {

using Vars = eses61_test::Instance;

TEST_F(Vars, TheSpanishConstantsOverrideTheSharedDefaults) {
  // The shared defaults the Spanish values replace.
  set_global("min_phrase_words_first", 3);
  set_global("min_phrase_words_second", 4);
  set_global("max_brk_priority", 4);
  set_global("spr_max_stress", 2);
  ASSERT_EQ(run("set_lang_global_constants"), 0);
  const struct {
    const char* name;
    int16_t value;
  } cases[] = {{"castilian_dialect", 0}, {"mexican_dialect", 1},        {"gn_not_applicable", 3},
               {"gn_none", 9},           {"mood_indicative", 1},        {"mood_conditional", 2},
               {"mood_subjunctive", 3},  {"min_phrase_words_first", 1}, {"min_phrase_words_second", 2},
               {"max_brk_priority", 5},  {"spr_max_stress", 1}};
  for (const auto& c : cases) EXPECT_EQ(global(c.name), c.value) << c.name;
  EXPECT_EQ(global("min_phrase_words_first") + global("min_phrase_words_second"), 3);
}

TEST_F(Vars, TheLanguageInForceIsSpanishAndTheDialectCastilian) {
  ASSERT_EQ(run("set_lang_global_constants"), 0);
  set_global("span_lang", 2);
  set_global("cur_lang", 0);
  set_global("cur_dialect", 7);
  ASSERT_EQ(run("init_lang_vars"), 0);
  EXPECT_EQ(global("curr_lang"), 2);
  EXPECT_EQ(global("language"), 2);
  EXPECT_EQ(global("span_dialect"), 0);
}

// The Spanish sentence reset changes nothing, and the hook succeeds
// whether or not Spanish is in force.
TEST_F(Vars, TheSentenceResetSucceedsAndChangesNothingInEitherLanguage) {
  set_global("span_lang", 2);
  for (int16_t lang : {int16_t{2}, int16_t{1}}) {
    set_global("cur_lang", lang);
    set_global("pending_phrase_break", 13);
    EXPECT_EQ(run("reset_lang_sent_vars"), 0) << lang;
    EXPECT_EQ(global("cur_lang"), lang);
    EXPECT_EQ(global("pending_phrase_break"), 13);
  }
  EXPECT_EQ(run("print_streamarrays_from_rvm"), 0);
}

}  // namespace
