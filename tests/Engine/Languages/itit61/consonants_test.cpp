// The Italian consonant targets and sources: the transition marks of a
// phone, the nucleus voicing by vowel and stress, and the consonant
// dispatch's tilt step, each on a line of phones laid on the Italian
// program.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/itit61/itit61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace consonants_test {
namespace {

constexpr int32_t kItalian = 0x50000;

// A line of phones (frfr61/segment_chart.h's form) on the Italian
// program, the segment's marks round the phone in hand.
class ConsonantLine : public frfr61_test::PhoneLine {
 protected:
  ConsonantLine() : PhoneLine(kItalian) {}
  void lay(const std::string& line) {
    lay_line(line);
    if (current_ < 0) return;
    set_ptr("seg_start_ptr", marks_[current_]);
    set_ptr("seg_end_ptr", marks_[current_ + 1]);
  }
  // A field of the phone in hand, by the name of its value ("" for the
  // stream's undefined value).
  std::string phone_value(const char* field) {
    rvm::LangScope scope(program_->lang);
    const int ps = stream("phone");
    const uint32_t t = rvm::right(in_, marks_[current_], ps);
    const rvm_stream_decl& d = streams()[ps];
    const int f = rvm::field_number(manifest(), "phone", field);
    const int v = rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type);
    return v == value("phone", field, "asp") ? "asp" : v == value("phone", field, "tvoic") ? "tvoic" : "";
  }
  // A field of the voice in force and of the current word's voice.
  void voice(const char* field, int16_t v) {
    rvm::LangScope scope(program_->lang);
    for (const char* record : {"voice_rec", "word_klatt_tok"})
      rvm::set_token_variable_field(rvm::global_value(in_, handle(record)),
                                    rvm::field_number(manifest(), "klatt", field), v);
  }
};

// The first case that holds decides: a voiceless stop before the pause is
// aspirated (even though the pause is voiceless too); two voiceless
// phones, two obstruents or nasals, a long l or k before w inside a word,
// and a pause on either side keep no mark; anything else, the last phone
// of the chart included, takes a voiced transition.
TEST_F(ConsonantLine, TheTransitionMarkOfAPhone) {
  const struct {
    const char* line;
    const char* mark;
  } cases[] = {
      {"a *t #", "asp"},   {"a *d #", ""},      {"a *t s a", ""},    {"a *n f a", ""},
      {"a *m b a", ""},    {"a *l l a", ""},    {"a *l | l a", "tvoic"}, {"*k w a", ""},
      {"a *k | w a", "tvoic"}, {"a *t a", "tvoic"}, {"a *a", "tvoic"}, {"a *#", ""},
      {"# *a", "tvoic"},   {"a *s", "tvoic"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.line);
    ASSERT_EQ(run("ital_trans_features"), 0) << c.line;
    EXPECT_EQ(phone_value("transition"), c.mark) << c.line;
  }
}

// The nucleus voicing by the syllable's stress and its vowel, and the
// lower value: 2 dB down, 5 in a phrase-final syllable unless one word
// is the whole chart.
TEST_F(ConsonantLine, TheNucleusVoicingByStressAndVowel) {
  const struct {
    const char* line;
    int16_t stress, phrase_final, av, av2;
  } cases[] = {
      {"p *i", 0, 0, 55, 53},    {"p *u", 0, 0, 55, 53},      {"p *c", 0, 0, 53, 51},
      {"p *a", 0, 0, 47, 45},    {"p *i", 1, 0, 56, 54},      {"w *i", 1, 0, 53, 51},
      {"w *u", 1, 0, 53, 51},    {"w *a", 1, 0, 47, 45},      {"p *E", 1, 0, 55, 53},
      {"p *c", 1, 0, 53, 51},    {"p *a", 1, 0, 47, 45},      {"p *a", 2, 0, 55, 53},
      {"p *i", 2, 0, 55, 53},    {"p a | p *a", 1, 1, 47, 42}, {"p *a", 1, 1, 47, 45},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.line);
    set_ptr("nuc_start_ptr", marks_[current_]);
    set_global("syll_stress", c.stress);
    set_global("phr_final_syll", c.phrase_final);
    voice("vocal_tract", 0);
    ASSERT_EQ(run("get_stanital_nuc_AV"), 0) << c.line;
    EXPECT_EQ(global("nuc_av"), c.av) << c.line << " stress " << c.stress;
    EXPECT_EQ(global("nuc_av2"), c.av2) << c.line << " stress " << c.stress;
  }
}

// A female tract lowers the first value where the vowel's first formant is
// high and close to its second; the lower value follows it.
TEST_F(ConsonantLine, AFemaleTractLowersTheVoicingOfAnOpenVowel) {
  lay("p *a");
  set_ptr("nuc_start_ptr", marks_[current_]);
  set_global("syll_stress", 1);
  set_global("phr_final_syll", 0);
  voice("vocal_tract", 1);
  for (const auto& [f, v] : {std::pair{"f1_on_val", 800}, {"f1_off_val", 800}, {"f2_on_val", 1200},
                             {"f2_off_val", 1200}})
    set_global(f, static_cast<int16_t>(v));
  ASSERT_EQ(run("get_stanital_nuc_AV"), 0);
  EXPECT_EQ(global("nuc_av"), 45);
  EXPECT_EQ(global("nuc_av2"), 43);
}

// The hook runs the Italian body only while the Italian variety is in
// force, and succeeds either way.
TEST_F(ConsonantLine, TheNucleusVoicingHookRunsTheItalianBodyInItsVariety) {
  lay("p *a");
  set_ptr("nuc_start_ptr", marks_[current_]);
  set_global("syll_stress", 1);
  set_global("MODE_5", 5);
  set_global("synth_mode", 3);
  set_global("nuc_av", -1);
  ASSERT_EQ(run("get_nuc_AV"), 0);
  EXPECT_EQ(global("nuc_av"), -1);
  set_global("synth_mode", 5);
  ASSERT_EQ(run("get_nuc_AV"), 0);
  EXPECT_EQ(global("nuc_av"), 47);
}

// The dispatch's tilt step: a voice with a tilt takes the frication of a
// segment down when it has any; a voice without one never does.
TEST_F(ConsonantLine, TheDispatchAdjustsFricationOnlyForAVoiceWithTilt) {
  const struct {
    int16_t tilt, AF, want;
  } cases[] = {{10, 70, 68}, {10, 75, 72}, {0, 75, 75}, {10, 0, 0}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay("a *a a");  // a phone no consonant rule is named for
    voice("sr", 11025);
    set_global("TL_base", c.tilt);
    set_global("AF_targ", c.AF);
    set_global("AV_targ", 0);
    set_global("release_AH", 0);
    run_quietly("ital_con_vals");
    EXPECT_EQ(global("AF_targ"), c.want) << "tilt " << c.tilt;
  }
}

// A voicing value the AV track refuses (earlier than its last) is lost
// while doAV answers success as its callers expect: it is counted for the
// utterance and named on the error log; the utterance's start counts anew.
TEST_F(ConsonantLine, ARefusedVoicingValueIsCountedAndNamed) {
  lay("a *b a");
  if (streamArrayCount(in_) == 0) {
    ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
  }
  set_global("av_array", rvm_tracks::AV);
  voice("breathi", 0);
  auto real_cell = [&](int i, int32_t ms) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeReal);
    pvv::store<int32_t>(c, 4, ms * 10000);
    return pvv::ref(c);
  };
  auto voicing = [&](int16_t value, int32_t t1, int32_t t2) {
    return run("doAV", short_cell(0, value), real_cell(1, t1), real_cell(2, t2), ptr_cell(3, marks_[1]),
               ptr_cell(4, marks_[2]));
  };
  EXPECT_EQ(voicing(50, 100, 150), 0);
  EXPECT_EQ(word("breakpoints_dropped"), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(voicing(47, 120, 160), 0);
  const std::string said = testing::internal::GetCapturedStderr() + log();
  EXPECT_NE(said.find("a breakpoint of AV at 120 ms was lost: earlier than the track's last (1 dropped)"),
            std::string::npos)
      << said;
  EXPECT_EQ(word("breakpoints_dropped"), 1);
  EXPECT_EQ(voicing(40, 160, 200), 0);
  EXPECT_EQ(word("breakpoints_dropped"), 1);
  std::vector<std::pair<int32_t, int32_t>> got;
  int32_t time = 0, value = 0;
  while (arrayStreamNextVal(in_, rvm_tracks::AV, &time, &value) == 1) got.emplace_back(time, value);
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{100, 50}, {150, 50}, {160, 40}, {200, 40}}));
  run("init_ital_vars");
  EXPECT_EQ(word("breakpoints_dropped"), 0) << "the count is the utterance's own";
}

}  // namespace
}  // namespace consonants_test
