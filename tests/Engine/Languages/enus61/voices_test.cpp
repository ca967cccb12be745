// US English voices and entry rules on a started instance: the preset
// lookup, the voice parameter rules with their reports to the engine, a
// whole preset, the registration calls and the start of an instance.
#include <utility>
#include <vector>

#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

std::vector<std::pair<int, int>> g_reports;
int32_t record_report(int32_t type, int32_t value, void*) {
  g_reports.emplace_back(type, value);
  return 0;
}

// The engine's registration entries, recorded (program_fixture.h).
auto& g_phonemes = program_test::registered_phonemes;
auto& g_voices = program_test::registered_voices;
constexpr auto spy_phoneme = &program_test::spy_register_phoneme;
constexpr auto spy_voice = &program_test::spy_register_voice;
int g_sapi_calls = 0;
uintptr_t spy_sapi(const uintptr_t*) {
  ++g_sapi_calls;
  return 0;
}

class Voices : public enus61_test::Program {
 protected:
  void SetUp() override {
    Program::SetUp();
    rvm::linkbuf_of(in_)->anno_callback.function = reinterpret_cast<rvm_generic_fn>(&record_report);
    g_reports.clear();
  }

  // A field of the voice in force.
  int32_t voice(const char* field) const { return var_field("klatt_var", "klatt", field); }

  // The word "ab", then the characters of an annotation; with_voice gives
  // the word a copy of the voice in force. Answers the word's end.
  uint32_t word_then_annotation(bool with_voice) {
    insert_text(ptr("chart_start"), ptr("input_end"), "ab`vh70");
    const uint32_t after_word = mark_after("inp", 2);
    insert_word(ptr("chart_start"), after_word);
    rvm::LangScope scope(&rvm_lang_enus61);
    // The word's end is a boundary of its phones too.
    EXPECT_EQ(vdef_proj(in_, after_word, stream("phone")), 1);
    if (with_voice) {
      const uint32_t a = ptr_cell(20, ptr("chart_start")), b = ptr_cell(21, after_word);
      lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
      EXPECT_EQ(insert_2ptv(in_, stream("klatt"), rvm::global_value(in_, handle("klatt_var")), 0), 0);
    }
    return after_word;
  }

  // Replaces the program's link entry of that name while the test runs.
  struct Swap {
    rvm_link_fn* slot;
    rvm_link_fn old;
    Swap(const char* name, rvm_link_fn fn) : slot(nullptr), old(nullptr) {
      const rvm_lang& r = rvm_lang_enus61;
      for (int i = 1; i < 1 + enus61::link_count(); ++i)
        if (std::strcmp(r.link_names[i], name) == 0) slot = const_cast<rvm_link_fn*>(&r.link[i]);
      old = *slot;
      *slot = fn;
    }
    ~Swap() { *slot = old; }
  };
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
  // The speed's stretch is the normal rate's 176 words a minute over the
  // dial's rate, ((14 v + 1406) v + 70750) / 1000, plus half a unit: 70
  // words a minute at 0, 351 at 100, 1297 at 250.
  const Case cases[] = {
      {0, 4000000, 2519286, 251, 0, 10000, 0},           {25, 4970373, 1548860, 154, 31, 10000, 10},
      {50, 7866529, 1005000, 100, 62, 10000, 20},        {65, 11904884, 801380, 80, 81, 10000, 26},
      {80, 19687621, 652059, 65, 100, 10000, 32},        {90, 28562683, 572742, 57, 100, 18500, 36},
      {100, 42307016, 506425, 50, 100, 27000, 40},       {79, -1, -1, -1, 98, 10000, -1},
      {81, -1, -1, -1, 100, 10850, -1},                  {3, -1, -1, -1, -1, -1, 1},
      {250, -1, 140698, 14, -1, -1, -1},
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
    if (c.diplo >= 0) {
      EXPECT_EQ(voice("diplo"), c.diplo) << c.v;
    }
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
  g_phonemes.clear();
  g_voices.clear();
  g_sapi_calls = 0;
  {
    Swap phoneme("registerPhoneme", spy_phoneme), voice("registerVoice", spy_voice), sapi("registerSAPIVoice", spy_sapi);
    EXPECT_EQ(run("RvmProc_registerLanguages"), 0);
  }
  EXPECT_EQ(global("phoneme_counter"), 37);
  ASSERT_EQ(g_phonemes.size(), 37u);
  for (int n = 0; n < 37; ++n) EXPECT_EQ(g_phonemes[n][0], n) << "the counter of the call";
  // Rows as the configuration lines give them.
  EXPECT_EQ(g_phonemes[0], (std::vector<int16_t>{0, 65, 0, 0, 0, 0, 0, 0, 75, 150, 128, 100, 130, 175, 200, 125}));
  EXPECT_EQ(g_phonemes[36], (std::vector<int16_t>{36, 164, 0, 0, 0, 0, 0, 0, 0, 170, 128, 0, 0, 0, 0, 0}));
  // Eight presets in the registration order, each with its values in the
  // engine's order, whatever the engine answers.
  ASSERT_EQ(g_voices.size(), 8u);
  std::vector<int16_t> order;
  for (const auto& v : g_voices) order.push_back(v[0]);
  EXPECT_EQ(order, (std::vector<int16_t>{1, 2, 3, 7, 8, 4, 5, 6}));
  EXPECT_EQ(g_voices[3], (std::vector<int16_t>{7, 1, 45, 68, 30, 3, 40, 50, 90}));
  EXPECT_EQ(g_sapi_calls, 7);
  // The registration texts went with the last reset.
  EXPECT_EQ(letters(), "");
}

TEST_F(Voices, TheVoiceChangePauseFollowsTheVoiceOfTheWordBefore) {
  // "ab" is a word with the voice in force; the annotation follows it.
  const uint32_t after_word = word_then_annotation(true);
  const uint32_t start = ptr_cell(0, after_word), end = ptr_cell(1, ptr("input_end"));
  const int pause = value("phone", "name", "#");
  // The same voice: no pause.
  EXPECT_EQ(run("insert_voice_change_pause", start, end), 94);
  EXPECT_TRUE(names("phone").empty());
  // Roughness alone does not change the voice's character.
  ASSERT_EQ(run("apply_roughness_val", short_cell(2, 50)), 0);
  EXPECT_EQ(run("insert_voice_change_pause", start, end), 94);
  // A new head size does.
  ASSERT_EQ(run("apply_head_size_val", short_cell(2, 70)), 0);
  EXPECT_EQ(run("insert_voice_change_pause", start, end), 0);
  EXPECT_EQ(names("phone"), std::vector<int32_t>{pause});
  EXPECT_EQ(mark_after("phone", 0), ptr("chart_start"));
  // At the very start of the text there is none.
  const uint32_t at_start = ptr_cell(3, ptr("chart_start"));
  EXPECT_EQ(run("insert_voice_change_pause", at_start, end), 94);
}

TEST_F(Voices, WithoutAVoiceBeforeAnyFieldSetCausesAPause) {
  const uint32_t after_word = word_then_annotation(false);
  EXPECT_EQ(run("insert_voice_change_pause", ptr_cell(0, after_word), ptr_cell(1, ptr("input_end"))), 0);
  EXPECT_EQ(names("phone").size(), 1u);
}

}  // namespace

namespace {

// Voice annotations written as inp characters; the number readers they
// call are given the number the digits spell, in the global they fill.
class VoiceAnnotations : public Voices {
 protected:
  // A new started instance in place of the test's.
  void fresh() {
    TearDown();
    SetUp();
  }
  // Runs voice_anno over the annotation text (after the backquote).
  int32_t annotate(const char* text, int32_t number = -1, int16_t digit = -1) {
    insert_text(ptr("chart_start"), ptr("input_end"), (std::string("`") + text).c_str());
    if (number >= 0) rvm::set_int(in_, handle("anno_number"), number);
    if (digit >= 0) set_global("anno_digit", digit);
    g_reports.clear();
    testing::internal::CaptureStderr();
    const int32_t result = run("voice_anno", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 1)),
                               ptr_cell(2, ptr("input_end")));
    testing::internal::GetCapturedStderr();
    return result;
  }
};

TEST_F(VoiceAnnotations, FeaturesAreCappedAndTheCharacterChangesPause) {
  struct Case {
    const char* text;
    int32_t number;
    std::vector<std::pair<int, int>> reports;
  };
  const Case cases[] = {{"vh120", 120, {{6, 100}}}, {"vs300", 300, {{11, 250}}}, {"vs250", 250, {{11, 250}}},
                        {"vb0", 0, {{7, 0}}},       {"vf40", 40, {{8, 40}}},    {"vr20", 20, {{9, 20}}},
                        {"vy30", 30, {{10, 30}}},   {"vv80", 80, {{12, 80}}}};
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(annotate(c.text, c.number), 0) << c.text;
    EXPECT_EQ(g_reports, c.reports) << c.text;
  }
}

TEST_F(VoiceAnnotations, MalformedVoiceAnnotationsChangeNothing) {
  for (const char* text : {"vbhz120", "vg", "vq12", "v12", "vh", "vwpm"}) {
    fresh();
    EXPECT_EQ(annotate(text, 50, 1), 0) << text << ": reported invalid, and the annotation is taken";
    EXPECT_TRUE(g_reports.empty()) << text;
  }
  // Not a voice annotation at all: left to the other kinds.
  EXPECT_EQ(annotate("ts1"), 94);
}

TEST_F(VoiceAnnotations, APresetIsOneDigitKeptForItsLookup) {
  EXPECT_EQ(annotate("v3"), 0);
  EXPECT_EQ(var_field("preset_digit", "inp", "name"), value("inp", "name", "3"));
}

TEST_F(VoiceAnnotations, GenderIsOneDigitOfZeroOrOne) {
  EXPECT_EQ(annotate("vg1", -1, 1), 0);
  EXPECT_EQ(g_reports, (std::vector<std::pair<int, int>>{{5, 1}}));
  EXPECT_EQ(voice("vocal_tract"), 1);
  fresh();
  EXPECT_EQ(annotate("vg2", -1, 2), 0);
  EXPECT_TRUE(g_reports.empty());
}

TEST_F(VoiceAnnotations, TheRateSetsTheDurationStretch) {
  struct Case {
    const char* text;
    int32_t number, stretch;
    int16_t stretch_fac;
  };
  for (const Case& c : {Case{"vwpm89", 89, 2000000, 200}, Case{"vwpm178", 178, 1000000, 100}, Case{"vwpm0", 0, 0, 0}}) {
    fresh();
    EXPECT_EQ(annotate(c.text, c.number), 0) << c.text;
    EXPECT_EQ(word("duration_stretch"), c.stretch) << c.text;
    EXPECT_EQ(voice("stretch_fac"), c.stretch_fac) << c.text;
    EXPECT_TRUE(g_reports.empty()) << "the rate is not reported";
  }
}

}  // namespace
