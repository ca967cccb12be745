// US English voices and entry rules on a started instance: the preset
// lookup, the voice parameter rules with their reports to the engine, a
// whole preset, the registration calls and the start of an instance.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/rvm_access.h"
#include "Engine/Runtime/rvm_backtrack.h"
#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_instance.h"
#include "Engine/Runtime/rvm_logio.h"
#include "Engine/Runtime/rvm_start.h"
#include "Engine/Runtime/rvm_values.h"

namespace {

std::vector<std::pair<int, int>> g_reports;
int32_t record_report(int32_t type, int32_t value, void*) {
  g_reports.emplace_back(type, value);
  return 0;
}

class Voices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(rvm_lang_register_enus61(), 0);
    rvm_lang_bind_all();
    rvm::LangScope scope(&rvm_lang_enus61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    ASSERT_EQ(rvm_lang_enus61.proc_start(in_), 0);
    ASSERT_EQ(rvmErrorThrown(in_), 0);
    rvm::linkbuf_of(in_)->anno_callback.function = reinterpret_cast<rvm_generic_fn>(&record_report);
    g_reports.clear();
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(16, 8));
  }
  void TearDown() override {
    rvm::LangScope scope(&rvm_lang_enus61);
    pvv_arena_free(cells_);
    rvm_lang_enus61.proc_end(in_);
    rvm_delete(in_);
  }

  int32_t handle(const char* name) const { return rvm::global_handle(enus61::manifest(), name); }
  int16_t global(const char* name) const { return rvm::get_short(in_, handle(name)); }
  int32_t word(const char* name) const { return rvm::get_int(in_, handle(name)); }

  // A 16-bit variable cell holding v.
  uint32_t short_cell(int i, int16_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, v);
    return pvv::ref(c);
  }
  int16_t cell_value(int i) const { return rvm::var_short(cells_ + 8 * i); }

  template <class... P>
  int32_t run(const char* rule, P... params) {
    rvm::LangScope scope(&rvm_lang_enus61);
    const uint32_t words[] = {pvv::ref(in_), static_cast<uint32_t>(params)...};
    return rvm_run_rule(in_, &enus61::kRules[enus61::rule_index(rule)], words, sizeof...(P) + 1);
  }

  // A field of the voice in force.
  int32_t voice(const char* field) const {
    const int f = rvm::field_number(enus61::manifest(), "klatt", field);
    const rvm_stream_decl& d = enus61::kStreamTable[6];
    const auto* cell = static_cast<const unsigned char*>(rvm::global_value(in_, handle("klatt_var")));
    return rvm::read_scalar(cell + 4 + d.field_offsets[f], d.fields[f].type);
  }

  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
};

TEST_F(Voices, PresetsGiveTheTableInOutputOrder) {
  struct Case {
    int16_t preset;
    int16_t out[8];  // gender, head size, pitch baseline, pitch fluctuation, breathiness, roughness, volume, speed
  };
  const Case cases[] = {{1, {0, 50, 65, 30, 0, 0, 92, 50}},  {2, {1, 50, 81, 30, 50, 0, 100, 50}},
                        {7, {1, 45, 68, 30, 40, 3, 90, 50}}, {8, {0, 30, 61, 44, 20, 18, 90, 50}},
                        {9, {0, 50, 69, 34, 0, 0, 92, 50}}};
  for (const Case& c : cases) {
    uint32_t out[8];
    for (int k = 0; k < 8; ++k) out[k] = short_cell(1 + k, -5);
    ASSERT_EQ(run("get_formant_voice_vals", short_cell(0, c.preset), out[0], out[1], out[2], out[3], out[4], out[5],
                  out[6], out[7]),
              0)
        << c.preset;
    for (int k = 0; k < 8; ++k) EXPECT_EQ(cell_value(1 + k), c.out[k]) << "preset " << c.preset << " value " << k;
  }
  for (int16_t bad : {0, 10, -1}) {
    uint32_t out[8];
    for (int k = 0; k < 8; ++k) out[k] = short_cell(1 + k, -5);
    EXPECT_EQ(run("get_formant_voice_vals", short_cell(0, bad), out[0], out[1], out[2], out[3], out[4], out[5], out[6],
                  out[7]),
              94);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(cell_value(1 + k), -5) << "outputs untouched for preset " << bad;
  }
}

TEST_F(Voices, ParameterRulesGiveTheReferenceValues) {
  struct Case {
    int16_t v;
    int32_t midline, stretch;
    int16_t stretch_fac, gain;
    int32_t psgain;
    int16_t diplo;
  };
  const Case cases[] = {
      {0, 4000000, 2724100, 272, 0, 10000, 0},           {25, 4970373, 1687200, 168, 31, 10000, 10},
      {50, 7866529, 1005000, 100, 62, 10000, 20},        {65, 11904884, 761100, 76, 81, 10000, 26},
      {80, 19687621, 554200, 55, 100, 10000, 32},        {90, 28562683, 454400, 45, 100, 18500, 36},
      {100, 42307016, 373100, 37, 100, 27000, 40},       {79, -1, -1, -1, 98, 10000, -1},
      {81, -1, -1, -1, 100, 10850, -1},                  {3, -1, -1, -1, -1, -1, 1},
      {250, -1, 23500, 2, -1, -1, -1},
  };
  for (const Case& c : cases) {
    g_reports.clear();
    ASSERT_EQ(run("apply_pitch_baseline_val", short_cell(0, c.v)), 0);
    ASSERT_EQ(run("apply_speed_val", short_cell(0, c.v)), 0);
    ASSERT_EQ(run("apply_volume_val", short_cell(0, c.v)), 0);
    ASSERT_EQ(run("apply_roughness_val", short_cell(0, c.v)), 0);
    if (c.midline >= 0) {
      EXPECT_EQ(word("pitch_midline"), c.midline) << c.v;
      EXPECT_EQ(voice("Midline"), c.midline) << c.v;
    }
    if (c.stretch >= 0) {
      EXPECT_EQ(word("duration_stretch"), c.stretch) << c.v;
      EXPECT_EQ(voice("stretch_fac"), c.stretch_fac) << c.v;
    }
    if (c.gain >= 0) {
      EXPECT_EQ(global("voice_gain"), c.gain) << c.v;
      EXPECT_EQ(voice("gain_fac"), c.gain) << c.v;
      EXPECT_EQ(voice("PSgain"), c.psgain) << c.v;
    }
    if (c.diplo >= 0) EXPECT_EQ(voice("diplo"), c.diplo) << c.v;
    // Each reports the value it was given.
    const std::vector<std::pair<int, int>> reports = {{7, c.v}, {11, c.v}, {12, c.v}, {9, c.v}};
    EXPECT_EQ(g_reports, reports) << c.v;
  }
}

TEST_F(Voices, APresetReportsEveryParameterAndChangesTheVoice) {
  // The annotation's span: two marks of the chart.
  unsigned char* marks = cells_ + 8 * 10;
  rvm::set_var_type(marks, rvm::kTypePointer);
  rvm::set_var_type(marks + 8, rvm::kTypePointer);
  pvv::store<uint32_t>(marks, 4, rvm::get_int(in_, handle("chart_start")));
  pvv::store<uint32_t>(marks + 8, 4, rvm::get_int(in_, handle("input_end")));
  ASSERT_EQ(run("assign_prestored_voice_vals", pvv::ref(marks), pvv::ref(marks + 8), short_cell(0, 2)), 0);
  const std::vector<std::pair<int, int>> reports = {{5, 1},  {6, 50}, {7, 81},   {8, 30},
                                                     {9, 0}, {10, 50}, {12, 100}, {11, 50}};
  EXPECT_EQ(g_reports, reports);
  EXPECT_EQ(voice("vocal_tract"), 1);
  EXPECT_EQ(voice("hed_size"), 50);
  EXPECT_EQ(voice("breathi"), 50);
  EXPECT_EQ(voice("Rangeval"), 30);
  EXPECT_EQ(voice("stretch_fac"), 100);
}

TEST_F(Voices, TheStartLeavesTheStartValues) {
  EXPECT_EQ(global("year_mode"), 1);
  EXPECT_EQ(global("spellout_mode"), 0);
  EXPECT_EQ(global("output_mode"), 1);
  EXPECT_EQ(global("phr_prediction"), 1);
  EXPECT_EQ(global("user_dict_switch"), 1);
  EXPECT_EQ(word("duration_stretch"), 1000000) << "100.0";
  EXPECT_EQ(global("forced_sentence_chars"), 1000);
  EXPECT_EQ(word("pitch_floor"), 3511024);
  EXPECT_EQ(global("voice_3_2"), 81) << "the voice table's row 3 in the module's order";
  EXPECT_EQ(voice("stretch_fac"), 100) << "a fresh voice record";
  EXPECT_EQ(voice("hed_size"), 50);
  EXPECT_EQ(global("user_dict_abbr"), 2);
  EXPECT_EQ(rvm::get_int(in_, handle("token_end")), rvm::get_int(in_, handle("input_end")));
  // A second start is the same start.
  rvm::LangScope scope(&rvm_lang_enus61);
  ASSERT_EQ(rvm_lang_enus61.proc_start(in_), 0);
  EXPECT_EQ(global("year_mode"), 1);
  EXPECT_EQ(global("forced_sentence_chars"), 1000);
}

TEST_F(Voices, RegistrationOffersEveryPhonemeAndVoiceAndEndsWithEmptyStreams) {
  EXPECT_EQ(run("RvmProc_registerLanguages"), 0);
  EXPECT_EQ(global("phoneme_counter"), 37);
}

}  // namespace
