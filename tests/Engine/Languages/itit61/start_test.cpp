// The Italian start: registration of the language, voices and phones, the
// constants and variables of an instance, the hooks of the shared start,
// the token reset, and an instance that cannot be made in a full arena.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/itit61/itit61.h"
#include "Engine/Languages/itit61/itit61_program.h"
#include "tests/Engine/Languages/common/full_arena.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace start_test {
namespace {

using Italian = program_test::Of<0x50000>;

auto& g_phonemes = program_test::registered_phonemes;
auto& g_voices = program_test::registered_voices;

class Start : public program_test::ProgramOf<Italian> {
 protected:
  // Registers the language with the engine's entries spied on (they
  // refuse every phone).
  void register_language() { register_language_spied(enus61::link_count()); }
};

// The shared table's language codes, the Italian constant, and Italian in
// force once the start has run.
TEST_F(Start, TheConstantsAndItalianInForce) {
  const struct {
    const char* name;
    int16_t value;
  } shorts[] = {{"lang_english", 1}, {"lang_french", 3}, {"lang_german", 4}, {"italian", 5},
                {"lang_portuguese", 7}, {"lang_finnish", 9}, {"lang_korean", 10}, {"curr_lang", 5},
                {"spr_stress_max", 1}, {"tok_letters", 1}, {"tok_number", 3}, {"tok_slash", 4},
                {"kind_date", 3}, {"kind_fraction", 4}, {"kind_ordinal", 5}, {"kind_money", 7},
                {"max_tok_chars", 100}, {"env_mode", 1}};
  for (const auto& c : shorts) EXPECT_EQ(global(c.name), c.value) << c.name;
  EXPECT_EQ(word("dur_factor"), 100 * 10000);
  const int16_t preset_1[8] = {0, 65, 50, 92, 50, 30, 0, 0};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(global(("voice_1_" + std::to_string(c + 1)).c_str()), preset_1[c]) << c;
}

// The engine refuses every phone; the registration goes on all the same,
// hands over the 30 phoneme rows in their order and leaves the chart
// empty.
TEST_F(Start, TheRegistrationPassesEveryPhoneAndLeavesTheChartEmpty) {
  set_global("phone_reg_count", 7);
  register_language();
  EXPECT_EQ(global("phone_reg_count"), 30);
  ASSERT_EQ(g_phonemes.size(), 30u);
  for (int n = 0; n < 30; ++n) EXPECT_EQ(g_phonemes[n][0], n) << "the counter of the call";
  EXPECT_EQ(g_phonemes[0], (std::vector<int16_t>{0, 69, 0, 0, 0, 0, 0, 0, 50, 100, 128, 75, 130, 175, 0, 125}));
  EXPECT_EQ(g_phonemes[29], (std::vector<int16_t>{29, 164, 0, 0, 0, 0, 0, 0, 0, 170, 128, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g_voices.size(), 8u);
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(letters(), "") << "the registration texts leave the chart";
  EXPECT_EQ(run("setup_lang_reg", short_cell(2, 0), short_cell(3, 9)), 0);
  EXPECT_EQ(cell_value(2), 5) << "the Italian language";
  EXPECT_EQ(cell_value(3), 0);
}

// The token reset: the last kind is kept only from a token that had one,
// and so is whether the last number was an ordinal (5, the ordinal kind):
// the blank between "1º" and "km" keeps it, a token of a kind sets it
// anew. The proclitic's end is cleared only while Italian is in force.
TEST_F(Start, TheTokenResetKeepsTheLastKindAndClearsTheProcliticInItalian) {
  const char* const marks[] = {"tok_reading", "abbr_mark", "num_digits", "num_kind", "punct_kind",
                               "hyphen_num_accepted", "user_dict_err", "abbr_len", "lone_one"};
  const struct {
    int16_t kind, previous, previous_after;
    int16_t language;
    bool proclitic_cleared;
    int16_t number_kind, ordinal_before, ordinal_after;
  } cases[] = {{3, 1, 3, 5, true, 5, 0, 1},
               {0, 2, 2, 5, true, 0, 1, 1},
               {4, 1, 4, 3, false, 4, 1, 0},
               {1, 3, 1, 5, true, 0, 1, 0}};
  for (const auto& c : cases) {
    set_global("tok_type", c.kind);
    set_global("prev_tok_type", c.previous);
    set_global("curr_lang", c.language);
    for (const char* g : marks) set_global(g, 4);
    set_global("num_kind", c.number_kind);
    set_global("prev_number_is_ordinal", c.ordinal_before);
    set_ptr("proclitic_end", ptr("inp_end"));
    EXPECT_EQ(run("reset_token_vars", ptr_cell(0, 0)), 0);
    EXPECT_EQ(global("prev_tok_type"), c.previous_after) << c.kind;
    EXPECT_EQ(global("prev_number_is_ordinal"), c.ordinal_after) << c.kind;
    EXPECT_EQ(global("tok_type"), 0);
    for (const char* g : marks) EXPECT_EQ(global(g), 0) << g;
    EXPECT_EQ(ptr("proclitic_end") == ptr("null_ptr"), c.proclitic_cleared) << c.language;
  }
}

// The start's hooks: the constants' and the variables' run whatever the
// language; the sentence reset's only in Italian (its body is empty, so
// it succeeds either way).
TEST_F(Start, TheStartHooksRunTheItalianRules) {
  set_global("spr_stress_max", 9);
  set_global("curr_lang", 3);
  EXPECT_EQ(run("set_lang_global_constants"), 0);
  EXPECT_EQ(global("spr_stress_max"), 1);
  EXPECT_EQ(run("reset_lang_sent_vars"), 0);
  EXPECT_EQ(run("init_lang_vars"), 0);
  EXPECT_EQ(global("curr_lang"), 5);
  EXPECT_EQ(run("reset_lang_sent_vars"), 0);
}

// With nothing left on the chart after a sentence, init_rvm starts the
// instance anew: the start values come back.
TEST_F(Start, AnEmptyChartAfterASentenceStartsAnew) {
  set_global("year_mode", 0);
  EXPECT_EQ(run("init_rvm"), 0);
  EXPECT_EQ(global("year_mode"), 1);
  EXPECT_EQ(global("curr_lang"), 5);
}

// The program's first instance copies its stores into the arena; with no
// room left no instance is made, nothing of it stays behind, and the next
// one is made.
TEST(Instance, AFullArenaMakesNoInstanceAndLeavesNothingBehind) {
  Italian::bind();
  program_test::expect_no_instance_in_a_full_arena(&rvm_lang_itit61);
}

}  // namespace
}  // namespace start_test
