// The program's constant globals after the start: the constants table in
// the order the program stores it, the values its rules compare with, and
// the constant rules' refusal once a rule error is pending.
#include <string>

#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

// Reads a constant back from the running instance, so a test can compare what the machine holds
// with what the constants list declares.
class Constants : public enus61_test::Program {
 protected:
  int32_t stored(const enus61::GlobalConstant& c) const {
    // The handle's top byte is a type code that picks a 16-bit or 32-bit read. The unsigned cast
    // keeps the shift from dragging a sign bit down into that code.
    const int32_t h = handle(c.name);
    return (static_cast<uint32_t>(h) >> 24) == rvm::kCodeShort ? rvm::get_short(in_, h) : rvm::get_int(in_, h);
  }
};

TEST_F(Constants, EveryConstantResolvesAndHoldsItsValueAfterTheStart) {
  std::string missing;
  ASSERT_TRUE(enus61::resolve_rule_globals(enus61::manifest(), &missing)) << missing;
  int table = 0;
  for (int i = 0; i < enus61::constant_count(); ++i) {
    const enus61::GlobalConstant& c = enus61::constants()[i];
    // This must stop the test, because stored() would decode -1 as if it were a real handle.
    ASSERT_NE(handle(c.name), -1) << c.name;
    EXPECT_EQ(stored(c), c.value) << c.name;
    // Place 0 marks a constant outside the table; it is skipped without advancing the count. The
    // others must number 1, 2, 3 and so on, so a gap, a repeat or a swap fails here.
    if (c.place != 0) {
      EXPECT_EQ(c.place, ++table) << c.name << ": the table comes first, in its order";
    }
  }
  EXPECT_EQ(table, 230);
  EXPECT_EQ(enus61::constants_before_voices(), 41) << "the voice table follows the run of 1 to 10";
}

TEST_F(Constants, TheTableHoldsTheValuesTheRulesCompareWith) {
  struct Case {
    const char* name;
    int place;
    int32_t value;  // reals times 10000
  } cases[] = {
      {"F0_track", 1, 0},
      {"FNP_track", 12, 11},
      {"FNZ_track", 13, 12},
      {"AV_track", 20, 19},
      {"AF_track", 22, 21},
      {"AB_track", 28, 27},
      {"lang_english", 32, 1},
      {"lang_code_6", 37, 6},
      {"lang_korean", 41, 10},
      {"forced_sentence_chars", 42, 1000},
      {"max_sentence_chars", 43, 500},
      {"max_token_chars", 44, 100},
      {"pe_sentence_min", 56, 11},
      {"pe_multi_exclamation", 62, 17},
      {"quest_alt", 65, 27},
      {"ptk_longdash", 74, 13},
      {"ssn_number", 93, 14},
      {"ck_code", 112, 13},
      {"pause_750", 147, 750},
      {"pause_25", 153, 25},
      {"spell_mode_3", 162, 3},
      {"pitch_floor", 163, 3511024},
      {"pitch_slope", 164, 631},
      {"pitch_scale", 165, 488976},
      {"loudness_ceiling", 172, 27000},
      {"vc_pause_dur", 175, 50},
      {"normal_rate", 179, 178},
      {"constant_180", 180, -11},
      {"constant_230", 230, 2},
  };
  for (const Case& c : cases) {
    // Places count from 1 and the array from 0: place 230 is read at index 229.
    const enus61::GlobalConstant& k = enus61::constants()[c.place - 1];
    EXPECT_STREQ(k.name, c.name) << "place " << c.place;
    EXPECT_EQ(k.value, c.value) << c.name;
    EXPECT_EQ(stored(k), c.value) << c.name;
  }
  // The English constants and start values.
  EXPECT_EQ(global("current_language"), global("lang_english"));
  EXPECT_EQ(global("dialect"), global("dialect_default"));
  EXPECT_EQ(global("dialect_default"), 0);
  EXPECT_EQ(global("root_code_2"), 2);
}

TEST_F(Constants, TheConstantRulesRepeatTheirValuesAndRefuseAfterARuleError) {
  ASSERT_EQ(run("set_global_constants"), 0);
  for (int i = 0; i < enus61::constant_count(); ++i)
    EXPECT_EQ(stored(enus61::constants()[i]), enus61::constants()[i].value) << enus61::constants()[i].name;
  // 7 differs from the 81 the rule stores, so a write made despite the pending error would show.
  set_global("voice_3_2", 7);
  rvm::machine(in_)->error = 1;
  EXPECT_EQ(run("set_voice_param_constants"), 94);
  EXPECT_EQ(run("set_eng_global_constants"), 94);
  // The error has to be cleared before the last run, which shows that the same rule then returns 0
  // and replaces the 7 with 81.
  rvm::machine(in_)->error = 0;
  EXPECT_EQ(global("voice_3_2"), 7) << "nothing is stored after a rule error";
  EXPECT_EQ(run("set_voice_param_constants"), 0);
  EXPECT_EQ(global("voice_3_2"), 81);
}

}  // namespace
