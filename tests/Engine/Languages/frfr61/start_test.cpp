// The French start: registration of the language, voices and phones, the
// constants and variables of an instance, the preset lookup and the
// speaking rate, the sentence, token and word resets, and an instance that
// cannot be made in a full arena.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/frfr61/frfr61.h"
#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/full_arena.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using French = program_test::Of<0x30000>;

// The engine's registration entries, recorded (program_fixture.h).
auto& g_phonemes = program_test::registered_phonemes;
auto& g_voices = program_test::registered_voices;
std::vector<std::pair<int, int>> g_reports;
int32_t record_report(int32_t type, int32_t value, void*) {
  g_reports.emplace_back(type, value);
  return 0;
}

class Start : public program_test::ProgramOf<French> {
 protected:
  int32_t field(const char* global, const char* s, const char* f) const { return var_field(global, s, f); }
  // Registers the language with the engine's entries spied on (they
  // refuse every phone).
  void register_language() { register_language_spied(enus61::link_count()); }
};

// The shared table's constants, the French ones after it, and the French
// variables.
TEST_F(Start, TheConstantsAndTheFrenchVariables) {
  const struct {
    const char* name;
    int16_t value;
  } shorts[] = {{"lang_english", 1},     {"lang_spanish", 2},       {"lang_french", 3},       {"lang_german", 4},
                {"lang_korean", 10},     {"dialect_france", 0},     {"dialect_canada", 1},    {"false_val", 0},
                {"ap_pos_initial", 0},   {"ap_pos_middle", 1},      {"ap_pos_penult", 2},     {"ap_pos_final", 3},
                {"ap_strength_weak", 0}, {"ap_strength_normal", 1}, {"ap_strength_strong", 2}, {"floating_hi", 1},
                {"floating_li", 2},      {"language", 3},           {"dialect", 0},           {"na_phone_style", 0},
                {"token_kind_spelled", 2}, {"forced_synthesis_limit", 1000}, {"year_mode", 1},
                {"user_dict_switch", 1}};
  for (const auto& c : shorts) EXPECT_EQ(global(c.name), c.value) << c.name;
  // The constants the schema files give outside the shared table: the
  // shared start never stored them, so the acoustic driver took every
  // phone for the nucleus (no consonant had targets, no fricative
  // frication) and the phrase kinds were all 0.
  const struct {
    const char* name;
    int16_t value;
  } own[] = {{"syll_part_onset", 0},  {"syll_part_nucleus", 1}, {"syll_part_coda", 2},    {"synthesis_flag", 1},
             {"female_tract_value", 1}, {"said_phr_kind", 1},   {"tag_phr_kind", 2},      {"voc_phr_kind", 3},
             {"said_quest_phr_kind", 4}};
  for (const auto& c : own) EXPECT_EQ(global(c.name), c.value) << c.name;
  EXPECT_EQ(field("phrase_defaults", "inton_phr", "nuc_tone"), value("inton_phr", "nuc_tone", "L"));
  EXPECT_EQ(field("phrase_defaults", "inton_phr", "phr_tone"), value("inton_phr", "phr_tone", "h"));
  EXPECT_EQ(field("phrase_defaults", "inton_phr", "bound_tone"), value("inton_phr", "bound_tone", "hb"));
  EXPECT_EQ(word("rate_stretch"), 100 * 10000);
  // The voice table: ten voices of gender, pitch baseline, speed, volume,
  // head size, pitch fluctuation, roughness, breathiness; preset 1 first.
  const int16_t preset_1[8] = {0, 69, 50, 92, 50, 30, 0, 0};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(global(("voice_1_" + std::to_string(c + 1)).c_str()), preset_1[c]) << c;
  EXPECT_EQ(global("voice_2_2"), 65);
  EXPECT_EQ(global("voice_10_2"), 74);
}

// The engine's registration entries refuse everything; the registration
// goes on all the same, visits the presets in its order, hands over the 36
// phoneme rows of the configuration text and leaves the chart empty.
TEST_F(Start, TheRegistrationPassesEveryVoiceAndPhoneAndLeavesTheChartEmpty) {
  set_global("phoneme_count", 5);
  register_language();
  EXPECT_EQ(global("phoneme_count"), 36);
  ASSERT_EQ(g_phonemes.size(), 36u);
  for (int n = 0; n < 36; ++n) EXPECT_EQ(g_phonemes[n][0], n) << "the counter of the call";
  EXPECT_EQ(g_phonemes[0], (std::vector<int16_t>{0, 69, 0, 0, 0, 0, 0, 0, 50, 100, 128, 75, 130, 175, 0, 125}));
  EXPECT_EQ(g_phonemes[31], (std::vector<int16_t>{31, 110, 106, 0, 0, 0, 0, 0, 75, 125, 128, 100, 130, 130, 0, 200}));
  std::vector<int16_t> order;
  for (const auto& v : g_voices) order.push_back(v[0]);
  EXPECT_EQ(order, (std::vector<int16_t>{1, 2, 3, 7, 8, 4, 5, 6}));
  // Each preset's values in the engine's order: gender, head size, pitch
  // baseline, pitch fluctuation, roughness, breathiness, speed, volume.
  EXPECT_EQ(g_voices[0], (std::vector<int16_t>{1, 0, 50, 69, 30, 0, 0, 50, 92}));
  EXPECT_EQ(g_voices[3], (std::vector<int16_t>{7, 1, 45, 68, 30, 3, 40, 50, 90}));
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(letters(), "") << "the registration texts leave the chart";
  EXPECT_EQ(run("setup_lang_reg", short_cell(2, 0), short_cell(3, 9)), 0);
  EXPECT_EQ(cell_value(2), 3) << "the French language";
  EXPECT_EQ(cell_value(3), 0);
}

// Preset 1 is French of France's own: in the other dialect its name is
// written and no voice registered.
TEST_F(Start, InTheOtherDialectPresetOneIsNotRegistered) {
  set_global("dialect", global("dialect_canada"));
  register_language();
  std::vector<int16_t> order;
  for (const auto& v : g_voices) order.push_back(v[0]);
  EXPECT_EQ(order, (std::vector<int16_t>{2, 3, 7, 8, 4, 5, 6}));
  EXPECT_EQ(letters(), "");
}

// Voices 1 to 8 from the table, 9 fixed, the others refused with the
// variables untouched; voice 1 only in French of France.
TEST_F(Start, ThePresetLookup) {
  const struct {
    int16_t voice;
    int32_t result;
    int16_t values[8];  // gender, head size, baseline, fluctuation, breathiness, roughness, volume, speed
  } cases[] = {{1, 0, {0, 50, 69, 30, 0, 0, 92, 50}},   {2, 0, {1, 50, 81, 30, 50, 0, 100, 50}},
               {4, 0, {0, 86, 56, 47, 0, 0, 93, 50}},   {6, 0, {1, 56, 89, 35, 40, 0, 95, 70}},
               {8, 0, {0, 30, 61, 44, 20, 18, 90, 50}}, {9, 0, {0, 50, 69, 34, 0, 0, 92, 50}},
               {0, pvv::kRuleFailed, {7, 7, 7, 7, 7, 7, 7, 7}}, {10, pvv::kRuleFailed, {7, 7, 7, 7, 7, 7, 7, 7}}};
  const auto lookup = [&](int16_t voice) {
    std::vector<uint32_t> cells = {short_cell(0, voice)};
    for (int k = 1; k <= 8; ++k) cells.push_back(short_cell(k, 7));
    const int32_t result = run("get_formant_voice_vals", cells[0], cells[1], cells[2], cells[3], cells[4], cells[5],
                               cells[6], cells[7], cells[8]);
    std::vector<int16_t> out;
    for (int k = 1; k <= 8; ++k) out.push_back(cell_value(k));
    return std::make_pair(result, out);
  };
  for (const auto& c : cases) {
    const auto [result, out] = lookup(c.voice);
    EXPECT_EQ(result, c.result) << c.voice;
    EXPECT_EQ(out, std::vector<int16_t>(c.values, c.values + 8)) << c.voice;
  }
  set_global("dialect", global("dialect_canada"));
  EXPECT_EQ(lookup(1), std::make_pair(0, std::vector<int16_t>(8, 7))) << "left as they came";
  EXPECT_EQ(lookup(2).second[2], 81);
}

// The speaking rate: its distance from the normal rate halved, the stretch
// in percent reported and written into the voice in force.
TEST_F(Start, TheSpeakingRatesStretch) {
  rvm::linkbuf_of(in_)->anno_callback.function = reinterpret_cast<rvm_generic_fn>(&record_report);
  const struct {
    int16_t rate;
    int32_t low, high;  // the stretch, x 10000, lies in [low, high]
  } cases[] = {{0, 2720000, 2728000},   {25, 1683000, 1691000}, {50, 1005000, 1005000}, {51, 1005000, 1005000},
               {75, 620000, 628000},    {100, 369000, 377000},  {150, 136000, 144000},  {250, 20000, 26000}};
  for (const auto& c : cases) {
    g_reports.clear();
    ASSERT_EQ(run("apply_speed_val", short_cell(0, c.rate)), 0) << c.rate;
    const int32_t stretch = word("rate_stretch");
    EXPECT_GE(stretch, c.low) << c.rate;
    EXPECT_LE(stretch, c.high) << c.rate;
    EXPECT_EQ(field("klatt_settings", "klatt", "stretch_fac"), stretch / 10000) << c.rate;
    EXPECT_EQ(g_reports, (std::vector<std::pair<int, int>>{{11, c.rate}})) << c.rate;
  }
  rvm::linkbuf_of(in_)->anno_callback.function = nullptr;
}

// A token read as something becomes the last kind; one read as nothing
// leaves it; every token mark is cleared.
TEST_F(Start, TheTokenResetKeepsTheLastKindOfAReading) {
  const char* const marks[] = {"money_singular", "letter_tok_type", "abbr_sent_flag", "num_digits", "num_reading",
                               "phrase_pending", "char_name_mode", "user_dict_flag", "slash_mode", "email_mode"};
  const struct {
    int16_t kind, previous, previous_after;
  } cases[] = {{3, 1, 3}, {0, 2, 2}};
  for (const auto& c : cases) {
    set_global("token_type", c.kind);
    set_global("prev_token_type", c.previous);
    for (const char* g : marks) set_global(g, 4);
    EXPECT_EQ(run("reset_token_vars", ptr_cell(0, 0)), 0);
    EXPECT_EQ(global("prev_token_type"), c.previous_after) << c.kind;
    EXPECT_EQ(global("token_type"), 0);
    for (const char* g : marks) EXPECT_EQ(global(g), 0) << g;
  }
}

// The acoustic stage measures a phone's start from where the phone before
// it ended: a new sentence measures from the chart's start, not from a
// mark the sentence before left (that chart is gone), whichever reset
// runs it.
TEST_F(Start, ASentenceMeasuresItsFirstPhoneFromTheChartsStart) {
  rvm::LangScope scope(program_->lang);
  for (const char* reset : {"reset_sent_vars", "reset_fren_sent_vars"}) {
    set_ptr("prev_seg_end_ptr", ptr("input_end"));
    ASSERT_NE(ptr("prev_seg_end_ptr"), ptr("chart_start"));
    EXPECT_EQ(run(reset), 0) << reset;
    EXPECT_EQ(ptr("prev_seg_end_ptr"), ptr("chart_start")) << reset;
  }
}

// Three words inserted after a value was put in the word after next: the
// first keeps the current values, the second takes the value, the third a
// fresh word's; the word numbers go on. The sentence reset makes the
// carry fresh again.
TEST_F(Start, AValueWaitingForAWordReachesTheWordAfterTheNext) {
  rvm::LangScope scope(program_->lang);
  const int accpos = rvm::field_number(manifest(), "word", "accpos");
  const int final_pos = value("word", "accpos", "final");
  void* current = rvm::global_value(in_, handle("cur_word_vals"));
  void* next = rvm::global_value(in_, handle("next_word_vals"));
  set_global("gcat_sent_flag", 1);
  rvm::set_token_variable_field(next, accpos, final_pos);
  EXPECT_EQ(run("reset_fren_sent_vars"), 0);
  EXPECT_EQ(global("gcat_sent_flag"), 0);
  EXPECT_EQ(field("next_word_vals", "word", "accpos"), 0) << "the carry made fresh";
  const int32_t first = field("cur_word_vals", "word", "name");
  rvm::set_token_variable_field(next, accpos, final_pos);
  std::vector<int32_t> seen, numbers;
  for (int w = 0; w < 3; ++w) {
    seen.push_back(rvm::token_variable_field(current, accpos));
    numbers.push_back(field("cur_word_vals", "word", "name"));
    EXPECT_EQ(run("init_word"), 0);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{0, final_pos, 0}));
  EXPECT_EQ(numbers, (std::vector<int32_t>{first, first + 1, first + 2}));
  EXPECT_EQ(field("default_word_vals", "word", "stress_level"), global("stress_high")) << "init_vars' start level";
}

// The phonology pass visits every word of its stretch once, in order: its
// rule of each word runs once a word, and the pass ends on the last word.
TEST_F(Start, ThePhonologyPassVisitsEachWordOnce) {
  insert_text(ptr("chart_start"), ptr("input_end"), "ab cd");
  const uint32_t first_end = mark_after("inp", 2), second_start = mark_after("inp", 3),
                 second_end = mark_after("inp", 5);
  insert_word(ptr("chart_start"), first_end);
  insert_word(second_start, second_end);
  // Two schwas on each word: a visit takes one away (a schwa after a
  // vowel goes), so each word keeps one when it is visited once.
  const uint8_t x = static_cast<uint8_t>(value("phone", "name", "x"));
  insert("phone", ptr("chart_start"), first_end, {x, x});
  insert("phone", second_start, second_end, {x, x});
  EXPECT_EQ(run_quietly("fren_phnol_rules", short_cell(0, 0), ptr_cell(1, ptr("chart_start")),
                        ptr_cell(2, ptr("input_end"))),
            0);
  EXPECT_EQ(phone_text(), "x x");
  EXPECT_EQ(ptr("word_start"), second_start);
  EXPECT_EQ(ptr("word_end"), second_end);
  EXPECT_EQ(global("word_is_spr"), 0) << "reset after each word";
  // The pass hands back where the text module's next pass starts: the
  // last word it walked, whose second word after may come later; the
  // words before it read their next word as one pass would and are not
  // walked again.
  EXPECT_EQ(ptr("phnol_resume"), second_start);
}

// The program's first instance copies its stores into the arena; with no
// room left no instance is made, nothing of it stays behind, and the next
// one is made.
TEST(Instance, AFullArenaMakesNoInstanceAndLeavesNothingBehind) {
  French::bind();
  program_test::expect_no_instance_in_a_full_arena(&rvm_lang_frfr61);
}

}  // namespace
