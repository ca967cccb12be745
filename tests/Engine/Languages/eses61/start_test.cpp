// The start of an instance: the shared constants, then the Spanish ones
// over them, and the phrase-length sum taken from the addends in force;
// the registration of the 33 phonemes of the configuration text, and the
// registration entry that registers the voices and those phonemes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

std::vector<std::vector<int16_t>> g_phonemes;
uintptr_t spy_phoneme(const uintptr_t* args) {
  std::vector<int16_t> row;
  for (int k = 4; k < 19; ++k) row.push_back(rvm::var_short(pvv::at(static_cast<uint32_t>(args[k]))));
  g_phonemes.push_back(row);
  return static_cast<uintptr_t>(-1);
}

using Start = eses61_test::Instance;

TEST_F(Start, TheStartStoresTheSharedConstantsThenTheSpanishOnes) {
  {
    rvm::LangScope scope(&rvm_lang_eses61);
    testing::internal::CaptureStderr();  // the rules of the start not built yet say so
    EXPECT_EQ(rvm_lang_eses61.proc_start(in_), 0);
    testing::internal::GetCapturedStderr();
  }
  const struct {
    const char* name;
    int16_t value;
  } cases[] = {// Shared.
               {"lang_english", 1}, {"span_lang", 2}, {"lang_korean", 10}, {"tt_number", 3}, {"tt_slash", 4},
               {"stress_reduced", -1}, {"gn_either", 5}, {"phrase_break_min_after", 2}, {"spr_from_dictionary", 1},
               {"pause_min_fill", 3}, {"max_token_chars", 100}, {"paren_break", 2}, {"category_passes", 2},
               // Spanish, over the shared 3, 4, 4 and 2; the sum is 3, not 7.
               {"min_phrase_words_first", 1}, {"min_phrase_words_second", 2}, {"max_brk_priority", 5},
               {"spr_max_stress", 1}, {"phrase_break_min_words", 3}, {"mexican_dialect", 1}};
  for (const auto& c : cases) EXPECT_EQ(global(c.name), c.value) << c.name;
  EXPECT_EQ(rvm::get_int(in_, rvm::global_handle(eses61::manifest(), "pause_min_len")), 3);
}

// The start turns phrase breaks without punctuation on for the phrase
// finder and for the comma clean-up after it alike: the clean-up fails
// while the switch is 0, so a start that left it there kept every surplus
// phrase mark. The user's dictionaries are on, the abbreviation one as
// well: its reader fails at once while its switch is 0.
TEST_F(Start, TheStartTurnsOnPhrasingWithoutPunctuationAndTheUserDictionaries) {
  {
    rvm::LangScope scope(&rvm_lang_eses61);
    testing::internal::CaptureStderr();
    EXPECT_EQ(rvm_lang_eses61.proc_start(in_), 0);
    testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(global("phrase_prediction"), 1);
  EXPECT_EQ(global("unpuncted_phrasing"), 1);
  EXPECT_EQ(global("user_dicts_on"), 1);
  EXPECT_EQ(global("user_abbr_dict_on"), 1);
}

TEST_F(Start, The33PhonemesAreRegisteredInTheConfigurationsOrder) {
  const rvm_lang& r = rvm_lang_eses61;
  rvm_link_fn* slot = nullptr;
  const rvm::Manifest& m = eses61::manifest();
  for (int i = 1; i <= m.stub_count + m.link_count; ++i)
    if (std::strcmp(r.link_names[i], "registerPhoneme") == 0) slot = const_cast<rvm_link_fn*>(&r.link[i]);
  ASSERT_NE(slot, nullptr);
  const rvm_link_fn engine = *slot;
  *slot = spy_phoneme;
  g_phonemes.clear();
  unsigned char cells[16] = {};
  for (unsigned char* c : {cells, cells + 8}) {
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, 1);
  }
  int32_t rc = 0;
  {
    rvm::LangScope scope(&rvm_lang_eses61);
    void* a = pvv_arena_calloc(2, 8);
    std::memcpy(a, cells, 16);
    const uint32_t words[] = {pvv::ref(in_), pvv::ref(a), pvv::ref(static_cast<unsigned char*>(a) + 8)};
    rc = rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index("register_span_phones")], words, 3);
    pvv_arena_free(a);
  }
  *slot = engine;
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(global("phoneme_count"), 33);
  ASSERT_EQ(g_phonemes.size(), 33u);
  EXPECT_EQ(g_phonemes[0], (std::vector<int16_t>{66, 0, 0, 0, 0, 0, 0, 10, 100, 128, 25, 130, 0, 0, 200}));
  EXPECT_EQ(g_phonemes[32], (std::vector<int16_t>{110, 103, 0, 0, 0, 0, 0, 50, 100, 128, 75, 130, 130, 0, 0}));
}

// The registration entry: the voices, then the 33 phonemes by the Spanish
// phones rule, and the chart left empty; the two entries no entry point
// runs succeed without effect.
TEST_F(Start, TheRegistrationEntryRegistersThePhonemesAndLeavesTheChartEmpty) {
  const rvm_lang& r = rvm_lang_eses61;
  const rvm::Manifest& m = eses61::manifest();
  rvm_link_fn* slot = nullptr;
  for (int i = 1; i <= m.stub_count + m.link_count; ++i)
    if (std::strcmp(r.link_names[i], "registerPhoneme") == 0) slot = const_cast<rvm_link_fn*>(&r.link[i]);
  ASSERT_NE(slot, nullptr);
  const rvm_link_fn engine = *slot;
  *slot = spy_phoneme;
  g_phonemes.clear();
  const int64_t unwritten = rvm::unwritten_rule_runs();
  const int32_t rc = run("RvmProc_registerLanguages");
  *slot = engine;
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(global("phoneme_count"), 33);
  EXPECT_EQ(g_phonemes.size(), 33u);
  EXPECT_EQ(run("RvmProc_main"), 0);
  EXPECT_EQ(run("RvmProc_getInputCharCount"), 0);
  EXPECT_EQ(rvm::unwritten_rule_runs(), unwritten);
  rvm::LangScope scope(&rvm_lang_eses61);
  for (int s = 0; s < rvm::streams(in_); ++s)
    EXPECT_FALSE(rvm::is_token(rvm::right(in_, rvm::chart(in_)->start_mark, s))) << s;
}

}  // namespace
