// The German acoustic stage's driver and dispatch on phone fixtures: the
// target rule each phone reaches, the female voice's B1 floor and
// breathiness step, the variety gate, the syllable part through a
// nucleus of a vowel and a liquid, and, on whole sentences, the h that
// begins a word.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace acoustic_driver_test {
namespace {

// Every target rule of the two dispatches, so that a test can tell that
// no other one was reached.
const char* const kTargetRules[] = {
    "stanger_ph_i", "stanger_ph_I", "stanger_ph_e", "stanger_ph_long_E", "stanger_ph_E", "stanger_ph_a",
    "stanger_ph_A", "stanger_ph_u", "stanger_ph_U", "stanger_ph_o", "stanger_ph_O", "stanger_ph_y",
    "stanger_ph_Y", "stanger_ph_oe", "stanger_ph_OE", "stanger_ph_schwa", "stanger_ph_nasal_E",
    "stanger_ph_nasal_a", "stanger_ph_nasal_o", "stanger_ph_nasal_oe", "stanger_ph_j", "stanger_ph_w",
    "stanger_ph_l", "stanger_ph_R", "ger_ph_p", "ger_ph_b", "ger_ph_t", "ger_ph_d", "ger_ph_k", "ger_ph_g",
    "ger_ph_f", "ger_ph_v", "ger_ph_s", "ger_ph_z", "ger_ph_S", "ger_ph_Z", "ger_ph_X", "ger_ph_x",
    "ger_ph_m", "ger_ph_n", "ger_ph_G", "ger_ph_l", "ger_ph_r", "ger_ph_j", "ger_ph_w"};

bool unbuilt(const char* rule) {
  const int i = dede61::rule_index(rule);
  return i >= 0 && dede61::program_rules().kinds[i] == rvm::RowKind::todo;
}

std::string said_unbuilt(const char* rule) {
  return "the rule " + std::string(rule) + " is not built yet";
}

class DriverDispatch : public dede61_test::GermanChart {
 protected:
  void SetUp() override {
    Program::SetUp();
    voice("vocal_tract", 0);
    voice("breathi", 50);
    voice("hed_size", 50);
    voice("sr", 11025);
    set_global("variety_standard", 4);
    set_global("ger_variety", 4);
  }
  void voice(const char* field, int v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_klatt")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  // Phones from the chart's start; the one in brackets is the segment's.
  // Answers the marks before each phone and after the last.
  std::vector<uint32_t> lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    std::vector<uint32_t> marks{rvm::chart(in_)->start_mark};
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      const bool current = t.front() == '[';
      if (current) t = t.substr(1, t.size() - 2);
      uint32_t next = 0;
      add_phone(marks.back(), t, "", "", &next);
      EXPECT_NE(next, 0u) << t;
      if (current) {
        set_ptr("seg_start_ptr", marks.back());
        set_ptr("phone_ptr", marks.back());
        set_ptr("seg_end_ptr", next);
      }
      marks.push_back(next);
    }
    return marks;
  }
  // What the track holds, as (time, value) points.
  std::vector<std::pair<int32_t, int32_t>> track(int t) {
    std::vector<std::pair<int32_t, int32_t>> got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
  uint32_t real_cell(int i, int32_t ms) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeReal);
    rvm::set_var_word(c, ms * 10000);
    return pvv::ref(c);
  }
  // Runs the rule and answers what it said on standard error and the
  // error log.
  std::string run_said(const char* rule) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(rule), pvv::kRuleSucceeded) << rule;
    const std::string said = testing::internal::GetCapturedStderr();
    return said + log();
  }
};

// Each phone reaches its own target rule through its dispatch, and no
// other target rule; a rule still unbuilt says so (a built one says
// nothing, and the test then checks only that no other was reached).
TEST_F(DriverDispatch, EachPhoneReachesItsOwnTargetRule) {
  struct Case {
    const char* phone;
    const char* dispatch;
    const char* rule;
  };
  const Case cases[] = {
      {"i", "stanger_vals", "stanger_ph_i"},         {"I", "stanger_vals", "stanger_ph_I"},
      {"e", "stanger_vals", "stanger_ph_e"},         {"E:", "stanger_vals", "stanger_ph_long_E"},
      {"E", "stanger_vals", "stanger_ph_E"},         {"a", "stanger_vals", "stanger_ph_a"},
      {"A", "stanger_vals", "stanger_ph_A"},         {"u", "stanger_vals", "stanger_ph_u"},
      {"U", "stanger_vals", "stanger_ph_U"},         {"o", "stanger_vals", "stanger_ph_o"},
      {"O", "stanger_vals", "stanger_ph_O"},         {"y", "stanger_vals", "stanger_ph_y"},
      {"Y", "stanger_vals", "stanger_ph_Y"},         {"oe", "stanger_vals", "stanger_ph_oe"},
      {"OE", "stanger_vals", "stanger_ph_OE"},       {"@", "stanger_vals", "stanger_ph_schwa"},
      {"E~", "stanger_vals", "stanger_ph_nasal_E"},  {"a~", "stanger_vals", "stanger_ph_nasal_a"},
      {"o~", "stanger_vals", "stanger_ph_nasal_o"},  {"oe~", "stanger_vals", "stanger_ph_nasal_oe"},
      {"j", "stanger_vals", "stanger_ph_j"},         {"w", "stanger_vals", "stanger_ph_w"},
      {"l", "stanger_vals", "stanger_ph_l"},         {"R", "stanger_vals", "stanger_ph_R"},
      {"p", "ger_con_vals", "ger_ph_p"},             {"b", "ger_con_vals", "ger_ph_b"},
      {"t", "ger_con_vals", "ger_ph_t"},             {"d", "ger_con_vals", "ger_ph_d"},
      {"k", "ger_con_vals", "ger_ph_k"},             {"g", "ger_con_vals", "ger_ph_g"},
      {"f", "ger_con_vals", "ger_ph_f"},             {"v", "ger_con_vals", "ger_ph_v"},
      {"s", "ger_con_vals", "ger_ph_s"},             {"z", "ger_con_vals", "ger_ph_z"},
      {"S", "ger_con_vals", "ger_ph_S"},             {"Z", "ger_con_vals", "ger_ph_Z"},
      {"X", "ger_con_vals", "ger_ph_X"},             {"x", "ger_con_vals", "ger_ph_x"},
      {"m", "ger_con_vals", "ger_ph_m"},             {"n", "ger_con_vals", "ger_ph_n"},
      {"G", "ger_con_vals", "ger_ph_G"},             {"l", "ger_con_vals", "ger_ph_l"},
      {"r", "ger_con_vals", "ger_ph_r"},             {"j", "ger_con_vals", "ger_ph_j"},
      {"w", "ger_con_vals", "ger_ph_w"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    lay(std::string("[") + c.phone + "] a");
    const std::string said = run_said(c.dispatch);
    if (unbuilt(c.rule)) {
      EXPECT_NE(said.find(said_unbuilt(c.rule)), std::string::npos) << c.phone << ": " << said;
    }
    for (const char* other : kTargetRules) {
      if (std::string(other) != c.rule) {
        EXPECT_EQ(said.find(said_unbuilt(other)), std::string::npos) << c.phone << " reached " << other;
      }
    }
  }
}

// A phone of no rule (h, the pause) reaches none and still succeeds.
TEST_F(DriverDispatch, APhoneOfNoRuleReachesNone) {
  for (const char* phone : {"h", "#"}) {
    for (const char* dispatch : {"stanger_vals", "ger_con_vals"}) {
      TearDown();
      SetUp();
      lay(std::string("[") + phone + "]");
      const std::string said = run_said(dispatch);
      for (const char* rule : kTargetRules) {
        EXPECT_EQ(said.find(said_unbuilt(rule)), std::string::npos) << phone << " reached " << rule;
      }
    }
  }
}

// A consonant of no target rule of its own is still written, with the
// reset's values: an h silences the voicing and leaves its points.
TEST_F(DriverDispatch, APhoneOfNoRuleIsWrittenWithTheResetsValues) {
  lay("a [h] t");
  rvm::set_int(in_, handle("seg_start"), 100 * 10000);
  rvm::set_int(in_, handle("seg_end"), 150 * 10000);
  set_global("AV_val", 30);
  run_said("ger_con_vals");
  EXPECT_EQ(global("AV_val"), 0);
  EXPECT_FALSE(track(global("AV_track")).empty());
}

// The female voice's floor of the first formant's bandwidth, after the
// vowel rule (an h: no rule of its own moves B1), with and without full
// breathiness; a male voice keeps what the rule left.
TEST_F(DriverDispatch, AFemaleVowelsB1HasAFloorOf300) {
  struct Case {
    int tract, breathi;
    int16_t before, after;
    bool breathiness;  // whether the breathiness step runs
  };
  const Case cases[] = {
      {1, 50, 250, 300, true},  {1, 100, 250, 300, false}, {1, 50, 299, 300, true},
      {1, 50, 300, 300, true},  {1, 0, 420, 420, true},    {0, 50, 250, 250, false},
      {0, 100, 120, 120, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    voice("vocal_tract", c.tract);
    voice("breathi", c.breathi);
    lay("[h] a");
    set_global("B1_val", c.before);
    const std::string said = run_said("stanger_vals");
    EXPECT_EQ(global("B1_val"), c.after) << c.tract << "/" << c.breathi << "/" << c.before;
    if (unbuilt("modify_breathiness_for_femV")) {
      EXPECT_EQ(said.find(said_unbuilt("modify_breathiness_for_femV")) != std::string::npos, c.breathiness)
          << c.tract << "/" << c.breathi;
    }
  }
}

// Another variety than the standard runs no German dispatch: the floor
// does not apply.
TEST_F(DriverDispatch, OnlyTheStandardVarietyIsDispatched) {
  for (const int variety : {4, 3}) {
    TearDown();
    SetUp();
    voice("vocal_tract", 1);
    voice("breathi", 100);
    lay("[h] a");
    set_global("ger_variety", static_cast<int16_t>(variety));
    set_global("B1_val", 250);
    run_said("nucleus_vals");
    EXPECT_EQ(global("B1_val"), variety == 4 ? 300 : 250) << variety;
  }
}

// One phone after another as the walk hands them to assign_acoustic_vals:
// the syllable part moves to the nucleus at its start and to the coda only
// after the nucleus's last phone, a liquid of the nucleus is a nucleus
// phone (a female voice's floor lifts its B1) while the stop after it is
// a consonant (its rule leaves B1 below the floor), and each phone's end
// is kept for the next.
TEST_F(DriverDispatch, TheSyllablePartRunsThroughAVowelAndLiquidNucleus) {
  voice("vocal_tract", 1);
  voice("breathi", 100);
  set_global("voice_B1", 250);
  const std::vector<uint32_t> m = lay("h a l t");
  set_ptr("nucleus_start_ptr", m[1]);
  set_ptr("nucleus_end_ptr", m[3]);
  set_global("syll_part", global("part_onset"));
  struct Step {
    const char* phone;
    const char* part;   // after the phone
    bool floored;       // B1 lifted to 300
  };
  const Step steps[] = {{"h", "part_onset", false}, {"a", "part_nucleus", true}, {"l", "part_coda", true},
                        {"t", "part_coda", false}};
  for (std::size_t k = 0; k < std::size(steps); ++k) {
    set_ptr("seg_start_ptr", m[k]);
    set_ptr("seg_end_ptr", m[k + 1]);
    run_said("assign_acoustic_vals");
    EXPECT_EQ(global("syll_part"), global(steps[k].part)) << steps[k].phone;
    if (steps[k].floored) {
      EXPECT_EQ(global("B1_val"), 300) << steps[k].phone;
    } else {
      EXPECT_LT(global("B1_val"), 300) << steps[k].phone;
    }
    EXPECT_EQ(ptr("prev_seg_end_ptr"), m[k + 1]) << steps[k].phone;
  }
}

// A frication's parallel amplitudes go, in their order, onto A1F ... AB
// over the span through the German value writer: at the r of "vier" its
// /r/ source makes an A2F of 0 into 50.
TEST_F(DriverDispatch, AFricationsAmplitudesGoThroughTheGermanWriter) {
  const std::vector<uint32_t> m = lay("f i [r] U n t");
  rvm::LangScope scope(program_->lang);
  testing::internal::CaptureStderr();  // doAF may not be built yet
  EXPECT_EQ(run("do_fric_amps", short_cell(0, 11), short_cell(1, 0), short_cell(2, 13), short_cell(3, 14),
                short_cell(4, 15), short_cell(5, 16), short_cell(6, 0), real_cell(7, 100), real_cell(8, 200),
                ptr_cell(9, m[2]), ptr_cell(10, m[3])),
            pvv::kRuleSucceeded);
  testing::internal::GetCapturedStderr();
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  const int a1f = global("A1F_track");
  const int16_t expected[] = {11, 50, 13, 14, 15, 16};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(track(a1f + k), (Points{{100, expected[k]}, {200, expected[k]}})) << "track " << a1f + k;
  }
}

// A nasal's voicing goes through doAV once per segment, as a point at 80 %
// of it (180 ms for 100-200 ms): a segment whose voicing is set already
// writes none.
TEST_F(DriverDispatch, ANasalsVoicingIsOnePointAtEightyPercent) {
  for (const int16_t already : {0, 1}) {
    TearDown();
    SetUp();
    lay("a [n] a");
    rvm::LangScope scope(program_->lang);
    rvm::set_int(in_, handle("seg_start"), 100 * 10000);
    rvm::set_int(in_, handle("seg_dur"), 100 * 10000);
    set_global("AV_val", 40);
    set_global("AV_set", already);
    const std::string said = run_said("modulate_nas_AV");
    EXPECT_EQ(global("AV_set"), 1) << already;
    if (unbuilt("doAV")) {
      EXPECT_EQ(said.find(said_unbuilt("doAV")) != std::string::npos, already == 0) << said;
    } else {
      using Points = std::vector<std::pair<int32_t, int32_t>>;
      EXPECT_EQ(track(global("AV_track")), already == 0 ? (Points{{180, 40}}) : Points{}) << already;
    }
  }
}

// A consonant's voicing as one point where it stops (no tail: no German
// rule sets the flag), the stop time cleared after it.
TEST_F(DriverDispatch, AStopsVoicingIsOnePointWhereItStops) {
  lay("a [t] a");
  rvm::LangScope scope(program_->lang);
  rvm::set_int(in_, handle("voicing_stop_time"), 150 * 10000);
  rvm::set_int(in_, handle("seg_end"), 200 * 10000);
  set_global("AV_val", 30);
  set_global("pt_voicing_tail", 0);
  const std::string said = run_said("do_pt_voicing");
  EXPECT_EQ(word("voicing_stop_time"), 0);
  if (unbuilt("doAV")) {
    EXPECT_NE(said.find(said_unbuilt("doAV")), std::string::npos) << said;
  } else {
    using Points = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(track(global("AV_track")), (Points{{150, 30}}));
  }
}

// The reset before each phone's target rule: whatever the phone before
// left, the targets are unset or the voice's, the sources and releases
// off, and the German additions (the duration, the release's parallel
// amplitudes, no burst start) in place; an h after the phone within the
// word has the h rule aspirate its end.
TEST_F(DriverDispatch, TheResetLeavesNothingOfThePhoneBefore) {
  const std::vector<uint32_t> m = lay("[a] t");
  rvm::LangScope scope(program_->lang);
  rvm::set_int(in_, handle("seg_start"), 100 * 10000);
  rvm::set_int(in_, handle("seg_end"), 160 * 10000);
  set_global("voice_F4", 3600);
  set_global("voice_B3", 150);
  for (const char* g : {"F1_start", "F3_end", "F4_start", "B3_val", "FNP_val", "AV_val", "release_AF", "OQ_val",
                        "release_A3F", "burst_A2F", "AV_set", "noise_modulated", "pt_voicing_tail", "release_AH"})
    set_global(g, 77);
  set_ptr("burst_start_ptr", m[1]);
  const std::string said = run_said("set_seg_default_acoustic_vals");
  const struct {
    const char* global;
    int16_t value;
  } expected[] = {{"F1_start", -1},  {"F3_end", -1},      {"F4_start", 3600},   {"B3_val", 150},
                  {"FNP_val", 200},  {"AV_val", 0},       {"release_AF", -1},   {"OQ_val", -1},
                  {"release_A3F", 0}, {"burst_A2F", 0},   {"AV_set", 0},        {"noise_modulated", 0},
                  {"pt_voicing_tail", 0}, {"release_AH", 0}};
  for (const auto& e : expected) EXPECT_EQ(global(e.global), e.value) << e.global;
  EXPECT_EQ(word("seg_dur"), 60 * 10000);
  EXPECT_EQ(ptr("burst_start_ptr"), 0u);
  EXPECT_EQ(said.find(said_unbuilt("do_h_amps")), std::string::npos) << said;
  // The same phone before an h.
  TearDown();
  SetUp();
  {
    rvm::LangScope again(program_->lang);
    uint32_t next = 0;
    const uint32_t start = rvm::chart(in_)->start_mark;
    add_phone(start, "a", "", "", &next);
    uint32_t last = 0;
    add_phone(next, "a", "", "h", &last);
    set_ptr("seg_start_ptr", start);
    set_ptr("seg_end_ptr", next);
  }
  const std::string said_h = run_said("set_seg_default_acoustic_vals");
  if (unbuilt("do_h_amps")) {
    EXPECT_NE(said_h.find(said_unbuilt("do_h_amps")), std::string::npos) << said_h;
  }
}

// Whole sentences through the engine's road, the tracks kept with the
// chart (the trace's way).
class SpokenTracks : public dede61_test::GermanChart {
 protected:
  void speak(const char* text) {
    TearDown();
    SetUp();
    read_sentence(dede61_test::windows_1252(text).c_str());
    set_global("synthesis_off_a", 1);
    speak_words_quietly(text);
  }
  std::vector<std::pair<int32_t, int32_t>> track(int t) {
    rvm::LangScope scope(program_->lang);
    std::vector<std::pair<int32_t, int32_t>> got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
};

// The spans an h is spoken over: aspiration held at one level while the
// voicing is held at 0 over the same two points, a voiced phone after.
int h_spans(const std::vector<std::pair<int32_t, int32_t>>& ah, const std::vector<std::pair<int32_t, int32_t>>& av) {
  int n = 0;
  for (std::size_t k = 0; k + 1 < ah.size(); ++k) {
    const auto [t0, v0] = ah[k];
    const auto [t1, v1] = ah[k + 1];
    if (v0 <= 0 || v0 != v1 || t1 <= t0) continue;
    for (std::size_t i = 0; i + 1 < av.size(); ++i)
      if (av[i] == std::pair{t0, 0} && av[i + 1] == std::pair{t1, 0} && i + 2 < av.size() && av[i + 2].second > 0) {
        ++n;
        break;
      }
  }
  return n;
}

// A word that begins with an h gets one h span more than the same
// sentence with the word's h left out, between the phone before and the
// word's first vowel: the walk speaks the h of a word's start, as the
// segment before speaks one inside a word.
TEST_F(SpokenTracks, AWordInitialHIsSpokenBeforeItsWord) {
  for (const auto& [with_h, without_h] :
       {std::pair{"Das Haus ist hier.", "Das Aus ist hier."}, std::pair{"Ich sah Hanna.", "Ich sah Anna."}}) {
    speak(with_h);
    const int spoken = h_spans(track(global("AH_track")), track(global("AV_track")));
    speak(without_h);
    EXPECT_EQ(spoken, h_spans(track(global("AH_track")), track(global("AV_track"))) + 1) << with_h;
  }
}

// An h that opens the sentence is heard over the lead-in the speech stage
// times before its vowel (80 ms for a stressed word): the voicing starts
// after it, not at the sentence's first millisecond.
TEST_F(SpokenTracks, AnOpeningHDelaysTheVoicingByItsLeadIn) {
  for (const char* text : {"Haus ist hier.", "Herr Müller kommt."}) {
    speak(text);
    int32_t voiced = -1;
    for (const auto& [time, value] : track(global("AV_track")))
      if (value > 0) {
        voiced = time;
        break;
      }
    EXPECT_GE(voiced, 80) << text;
  }
}

}  // namespace
}  // namespace acoustic_driver_test
