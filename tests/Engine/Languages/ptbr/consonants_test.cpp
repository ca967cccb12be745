// The Portuguese consonant targets: the place loci on each side and their
// closing steps, and the stops' and fricatives' own values by context,
// each on a line of phones laid on the Portuguese program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/ptbr/ptbr_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace consonants_test {
namespace {

constexpr int32_t kPortuguese = 0x70000;

// A line of phones on the Portuguese program with the segment reset's
// values in the targets: every formant edge unset but F4 and F5 at the
// start (the voice's), no amplitudes; a male 11025 Hz voice rendered with
// five formants, the syllable before the word's stress, the transition
// ending where the phone does. "+C" after a phone's name marks it the
// first half of the affricate C.
class ConsonantLine : public frfr61_test::PhoneLine {
 protected:
  ConsonantLine() : PhoneLine(kPortuguese) {}
  void lay(std::string line, int dur_ms = 60) {
    TearDown();
    SetUp();
    std::vector<int> ghosts;
    {
      std::istringstream in(line);
      int k = 0;
      std::string out;
      for (std::string w; in >> w;) {
        if (w != "!" && w != "|" && w != ".") {
          if (const auto at = w.find("+C"); at != std::string::npos) ghosts.push_back(k), w.erase(at, 2);
          ++k;
        }
        out += w + " ";
      }
      line = out;
    }
    lay_line(line);
    {
      rvm::LangScope scope(program_->lang);
      const int ps = stream("phone");
      const uint8_t c = static_cast<uint8_t>(value("phone", "diaph_ghost", "+C"));
      for (int k : ghosts)
        ASSERT_EQ(vmark(in_, ps, rvm::field_number(manifest(), "phone", "diaph_ghost"), marks_[k], marks_[k + 1], &c), 1);
    }
    set_ptr("cur_phone", marks_[current_]);
    set_ptr("cur_phone_end", marks_[current_ + 1]);
    set_ptr("trans_end", marks_[current_ + 1]);
    for (const char* f : {"f1_left", "f1_right", "f2_left", "f2_right", "f3_left", "f3_right", "f4_right", "f5_right"})
      set_global(f, -1);
    set_global("f4_left", 3500);
    set_global("f5_left", 4500);
    for (const char* a : {"af_target", "a3f_target", "a4f_target", "a5f_target", "a6f_target", "ab_target", "av_target",
                          "ah_target", "voicebar_amp", "burst_af", "burst_a3f", "burst_a4f", "burst_a5f", "burst_a6f",
                          "burst_ab", "release_ah", "release_av", "devoice_after_change", "female_voice"})
      set_global(a, 0);
    for (const auto& [b, v] : {std::pair{"b1", 90}, {"b2", 100}, {"b3", 150}, {"b4", 200}, {"b5", 300}}) {
      set_global((std::string("voice_") + b).c_str(), static_cast<int16_t>(v));
      set_global((std::string(b) + "_target").c_str(), static_cast<int16_t>(v));
    }
    set_global("fnp_target", 200);
    set_global("fnz_target", 200);
    set_global("av_inserted", 0);
    set_global("tilt_inserted", 0);
    set_global("syll_unstressed", 0);
    set_global("breath_tl", 0);
    set_global("num_formants", 5);
    set_global("syll_stress_pos", 1);
    voice("sr", 11025);
    voice("vocal_tract", 0);
    voice("hed_size", 40);
    times(1000, dur_ms);
  }
  void times(int start_ms, int dur_ms) {
    rvm::set_int(in_, handle("seg_start"), start_ms * 10000);
    rvm::set_int(in_, handle("seg_end"), (start_ms + dur_ms) * 10000);
    rvm::set_int(in_, handle("seg_dur"), dur_ms * 10000);
  }
  void voice(const char* field, int16_t v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_rec")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  std::string run_rule(const char* rule, const std::string& line) {
    EXPECT_EQ(run(rule), 0) << rule << " on " << line;
    EXPECT_FALSE(rvmErrorThrown(in_)) << rule << " on " << line;
    return "";
  }
  std::string values(std::initializer_list<const char*> names) {
    std::string out;
    for (const char* n : names) out += (out.empty() ? "" : " ") + std::to_string(global(n));
    return out;
  }
  // F2, F3 at the left and the right edge, then F4 and F5 at the left.
  std::string edges() { return values({"f2_left", "f2_right", "f3_left", "f3_right", "f4_left", "f5_left"}); }
};

// Each locus rule's start values, the first case that holds on each side
// and its closing step (F2, F3 left/right, then F4 and F5 left).
TEST_F(ConsonantLine, EachLocusTakesTheFirstCaseThatHoldsOnEachSide) {
  const struct {
    const char* rule;
    const char* line;
    int dur_ms;
    const char* edges;
  } cases[] = {
      // Labial: between labials no target of its own; after a velar
      // before a both F2 edges come down; a before i: the left edge
      // raised again by the coarticulation pass; after u toward a: the
      // right edge drawn down; after e toward o the pass lowers the left
      // edge.
      {"por_labial_Fv", "m *p b", 60, "-2 -2 -2 -2 3300 3600"},
      {"por_labial_Fv", "k *p a", 60, "800 800 2300 2300 3300 3600"},
      {"por_labial_Fv", "a *p i", 60, "1200 1400 2430 2500 3300 3600"},
      {"por_labial_Fv", "u *p a", 60, "750 1000 2300 2430 3200 3600"},
      {"por_labial_Fv", "e *b o", 60, "1200 750 2300 2300 3300 3600"},
      {"por_labial_Fv", "r *m i", 60, "1300 1400 2300 2500 3300 3600"},
      // Palatal: both neighbours halves of C; after u before i.
      {"por_pal_Fv", "t+C *S t+C", 60, "-2 -2 -2 -2 3600 4000"},
      {"por_pal_Fv", "u *S i", 60, "1150 1800 2200 2800 3600 4000"},
      {"por_pal_Fv", "p *Z e", 60, "1250 1700 2300 2700 3600 4000"},
      // High palatal: after an obstruent the left values hold across;
      // after a front vowel inside a phrase no copy; at a phrase's start
      // before r nothing to copy, before a back vowel the right values.
      {"por_high_pal_Fv", "a s *y i", 60, "2000 2000 2650 2650 3500 4500"},
      {"por_high_pal_Fv", "e *y u", 60, "2000 1800 2650 2400 3500 4500"},
      {"por_high_pal_Fv", "*y r a", 60, "2000 -2 2650 -2 3500 4500"},
      {"por_high_pal_Fv", "*y u", 60, "1800 1800 2400 2400 3500 4500"},
      {"por_high_pal_Fv", "a N *y a", 60, "2300 2300 2700 2700 3500 4500"},
      // Dental: between alveolars; before r + a and r + i; n stops its
      // right list before o; after u and before a back vowel.
      {"por_dental_Fv", "n *t s", 60, "-2 -2 -2 -2 4200 4500"},
      {"por_dental_Fv", "a *t r a", 60, "1600 1450 2600 2400 4200 4500"},
      {"por_dental_Fv", "a *t r i", 60, "1600 -2 2600 -2 4200 4500"},
      {"por_dental_Fv", "a *n o", 60, "1600 1600 2600 2600 4200 4500"},
      {"por_dental_Fv", "u *d o", 60, "1200 1200 2050 2050 4200 4500"},
      {"por_dental_Fv", "l *s a", 60, "1600 1400 2600 2600 4200 4500"},
      // Velar: short between i and u drawn together, at 40 ms not; before
      // c after a pause the left F2 is 1100, after a it stays.
      {"por_velar_Fv", "i *k u", 30, "1600 1040 2500 2000 4000 4500"},
      {"por_velar_Fv", "i *k u", 40, "2300 900 2500 2000 4000 4500"},
      {"por_velar_Fv", "# *k c", 60, "1100 1400 2300 2100 4000 4500"},
      {"por_velar_Fv", "a *k c", 60, "1500 1400 2200 2100 4000 4500"},
      {"por_velar_Fv", "i~ M *k w", 60, "2300 800 2500 1800 4000 4500"},
  };
  for (const auto& c : cases) {
    lay(c.line, c.dur_ms);
    run_rule(c.rule, c.line);
    EXPECT_EQ(edges(), c.edges) << c.rule << " on " << c.line;
  }
}

// The velar's F1 moves from its caller's value; the dental's closing step
// by the voice's rate, formant count and sex, for s and d.
TEST_F(ConsonantLine, TheClosingStepsFollowTheVoice) {
  lay("a *k o");
  set_global("f1_left", 300);
  set_global("f1_right", 300);
  run_rule("por_velar_Fv", "a *k o");
  EXPECT_EQ(values({"f1_left", "f1_right"}), "400 500");

  const struct {
    const char* line;
    int16_t rate, formants, female;
    const char* out;  // f3_left f4_left f5_left a4f a5f burst_a4f burst_a5f
  } cases[] = {
      {"a *s a", 8000, 3, 0, "3700 4200 4500 50 0 0 0"},
      {"a *s a", 11025, 3, 0, "3800 4200 4500 50 0 0 0"},
      {"a *s a", 8000, 5, 1, "2600 3800 4000 0 55 0 0"},
      {"a *s a", 8000, 5, 0, "2600 3800 4500 0 55 0 0"},
      {"a *s a", 11025, 5, 0, "2600 4200 4500 0 55 0 0"},
      {"a *z a", 11025, 4, 0, "2600 4200 4500 0 50 0 0"},
      {"a *t a", 11025, 3, 0, "3800 4200 4500 0 0 50 0"},
      {"a *d a", 11025, 4, 0, "2600 4200 4500 0 0 0 55"},
      {"a *d r a", 11025, 5, 0, "2600 4200 4500 0 0 0 55"},
      {"a *d | r a", 11025, 5, 0, "2600 4200 4500 0 0 0 60"},
      {"a *t r a", 11025, 5, 0, "2600 4200 4500 0 0 0 50"},
      {"a *n a", 8000, 3, 0, "2600 4200 4500 0 0 0 0"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    voice("sr", c.rate);
    set_global("num_formants", c.formants);
    set_global("female_voice", c.female);
    run_rule("por_dental_Fv", c.line);
    EXPECT_EQ(values({"f3_left", "f4_left", "f5_left", "a4f_target", "a5f_target", "burst_a4f", "burst_a5f"}), c.out)
        << c.line << " at " << c.rate << " with " << c.formants;
  }
}

// The stops' bursts, voicing and release by their neighbours and by the
// syllable's place after the stress.
TEST_F(ConsonantLine, TheStopsTakeTheirValuesFromTheirContext) {
  const struct {
    const char* rule;
    const char* line;
    int16_t stress_pos;
    std::initializer_list<const char*> names;
    const char* out;
  } cases[] = {
      {"por_ph_p", "a *p a", 3, {"f1_left", "f1_right", "burst_af", "burst_ab", "release_ah"}, "225 275 52 50 0"},
      {"por_ph_p", "a *p #", 1, {"burst_af", "burst_ab", "release_ah"}, "57 60 45"},
      {"por_ph_b", "a^n *b a", 1, {"voicebar_amp", "burst_af", "av_target"}, "70 40 35"},
      {"por_ph_b", "*b u", 1, {"voicebar_amp", "burst_af"}, "35 45"},
      {"por_ph_b", "a *b w", 3, {"burst_af", "burst_ab"}, "35 50"},
      {"por_ph_t", "a *t a", 3, {"burst_af", "release_ah"}, "47 0"},
      {"por_ph_t", "s *t #", 1, {"burst_af", "release_ah"}, "54 45"},
      {"por_ph_d", "a *d u'1", 1, {"burst_af", "av_target", "voicebar_amp"}, "45 35 35"},
      {"por_ph_d", "a *d s", 1, {"burst_af"}, "30"},
      {"por_ph_d", "a *d a'0", 1, {"burst_af"}, "30"},
      {"por_ph_d", "a *d a'1", 3, {"burst_af"}, "25"},
      {"por_ph_d", "a *d", 1, {"burst_af"}, "35"},
      {"por_ph_k", "a *k i", 1, {"burst_af", "burst_a3f", "burst_a4f", "burst_a5f", "burst_a6f"}, "60 0 65 15 20"},
      {"por_ph_k", "a *k u", 3, {"burst_af", "burst_a3f"}, "50 75"},
      {"por_ph_k", "a *k c", 1, {"burst_a3f"}, "73"},
      {"por_ph_k", "a *k #", 1, {"burst_a3f", "release_ah"}, "68 45"},
      {"por_ph_g", "a *g a", 1, {"burst_af", "av_target", "voicebar_amp", "ah_target", "burst_a3f"}, "55 40 35 0 70"},
      {"por_ph_g", "s *g a", 3, {"burst_af", "av_target", "voicebar_amp", "ah_target"}, "35 20 0 12"},
      {"por_ph_g", "a *g r a", 1, {"av_target", "voicebar_amp"}, "40 35"},
      {"por_ph_g", "a *g u", 1, {"av_target", "burst_a3f"}, "30 74"},
      {"por_ph_g", "a *g . d a", 1, {"av_target", "burst_a3f", "burst_a4f"}, "20 0 0"},
      {"por_ph_g", "i *g u", 1, {"f2_left", "f2_right", "av_target"}, "2300 900 20"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("syll_stress_pos", c.stress_pos);
    run_rule(c.rule, c.line);
    EXPECT_EQ(values(c.names), c.out) << c.rule << " on " << c.line;
  }
}

// The affricate halves take the palatal loci: t by its own mark, d by
// the next phone's.
TEST_F(ConsonantLine, TheAffricateHalvesTakeThePalatalLoci) {
  lay("a *t+C S i");
  run_rule("por_ph_t", "t+C");
  EXPECT_EQ(values({"f4_left", "f5_left"}), "3600 4000");
  lay("a *d a");
  run_rule("por_ph_d", "d");
  EXPECT_EQ(values({"f4_left", "f5_left"}), "4200 4500");
  lay("a *d Z^J i");
  run_rule("por_ph_d", "d before J");
  EXPECT_EQ(values({"f4_left", "f5_left"}), "3600 4000");
}

// The voiced fricatives' voicing point, and the devoicing before a pause.
TEST_F(ConsonantLine, VoicingStopsHalfWayBeforeAPause) {
  lay("a *v #", 80);
  run_rule("por_ph_v", "a *v #");
  EXPECT_EQ(rvm::get_int(in_, handle("voicing_change_time")), 1040 * 10000);
  EXPECT_EQ(values({"devoice_after_change", "av_target", "af_target", "ab_target", "f1_left"}), "1 35 55 60 250");
  lay("a *z a", 80);
  run_rule("por_ph_z", "a *z a");
  EXPECT_EQ(values({"devoice_after_change", "av_target"}), "0 35");
  // An odd count of ten-thousandths is halved upward.
  lay("a *v a", 80);
  rvm::set_int(in_, handle("seg_dur"), 80 * 10000 + 1);
  run_rule("por_ph_v", "odd");
  EXPECT_EQ(rvm::get_int(in_, handle("voicing_change_time")), 1040 * 10000 + 1);
}

// The fricatives' noise by context and by the female 11025 Hz voice.
TEST_F(ConsonantLine, TheFricativesTakeTheirValuesFromTheirContext) {
  const struct {
    const char* rule;
    const char* line;
    bool female;
    std::initializer_list<const char*> names;
    const char* out;
  } cases[] = {
      {"por_ph_f", "a *f a", false, {"f1_left", "af_target", "ab_target", "av_target"}, "300 60 60 0"},
      {"por_ph_s", "a *s a", false, {"af_target", "a3f_target", "a4f_target", "a5f_target", "a6f_target"},
       "60 10 20 55 50"},
      {"por_ph_s", "a *s a", true, {"a4f_target", "a5f_target"}, "55 65"},
      {"por_ph_z", "a *z a", true, {"a3f_target", "a4f_target", "a5f_target", "a6f_target"}, "10 55 55 40"},
      {"por_ph_z", "o *z a", false, {"f2_left"}, "1050"},
      {"por_ph_z", "e *z a", false, {"f2_left"}, "1600"},
      {"por_ph_S", "a *S a", false, {"f1_left", "f1_right", "af_target", "a3f_target", "a4f_target", "a5f_target"},
       "300 -1 60 0 62 59"},
      {"por_ph_S", "a *S a", true, {"a3f_target"}, "62"},
      {"por_ph_Z", "d *Z i", false, {"f1_left", "f4_right", "af_target", "av_target"}, "250 3500 50 40"},
      {"por_ph_Z", "a *Z a", false, {"f1_left", "f1_right", "af_target", "av_target", "a4f_target", "a5f_target"},
       "300 -1 60 30 65 60"},
      {"por_ph_Z", "*Z a", false, {"af_target"}, "50"},
      {"por_ph_Z", "# *Z a", false, {"af_target"}, "50"},
      {"por_ph_Z", "a *Z a", true, {"a3f_target"}, "65"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    if (c.female) {
      voice("vocal_tract", 1);
      voice("hed_size", 20);
    }
    run_rule(c.rule, c.line);
    EXPECT_EQ(values(c.names), c.out) << c.rule << " on " << c.line << (c.female ? " (female)" : "");
  }
}

// The nasals' voicing by their neighbours and the syllable's stress, their
// bandwidths from the voice's, and the female voice's zero and voice bar.
TEST_F(ConsonantLine, TheNasalsTakeTheirValuesFromTheirContext) {
  const struct {
    const char* rule;
    const char* line;
    int16_t stress_pos;
    int16_t head;  // 0: a male voice
    std::initializer_list<const char*> names;
    const char* out;
  } cases[] = {
      // The zero: 150 above the pole; none for a small female head; 50
      // lower after a front high vowel for a larger one (30 is larger).
      {"por_ph_n", "i *n a", 2, 0, {"fnz_target"}, "350"},
      {"por_ph_n", "a *n a", 2, 20, {"fnz_target"}, "200"},
      {"por_ph_n", "i *n a", 2, 30, {"fnz_target"}, "300"},
      // n between sonorants: its own voicing only when unstressed.
      {"por_ph_n", "a *n a", 2, 0, {"av_inserted", "av_target", "b2_target", "b3_target"}, "1 0 300 90"},
      {"por_ph_n", "a *n a", 1, 0, {"av_inserted", "av_target"}, "0 47"},
      {"por_ph_n", "a *n'0 t", 2, 0, {"av_target"}, "43"},
      // m opening a phrase before the sonorant tests.
      {"por_ph_m", "*m i", 1, 0, {"av_target", "av_inserted"}, "47 0"},
      {"por_ph_m", "*m a", 1, 0, {"av_target", "av_inserted"}, "49 0"},
      {"por_ph_m", "a *m a", 2, 0, {"av_target", "av_inserted", "b2_target", "b3_target"}, "0 1 150 105"},
      {"por_ph_m", "a *m u", 2, 0, {"f1_left", "f1_right", "f3_left", "f3_right", "f4_left", "f4_right"},
       "175 175 2600 -1 3300 3300"},
      // Before a pause after a vowel: its voicing placed, a voiced release.
      {"por_ph_m", "a *m #", 2, 0, {"av_target", "av_inserted", "release_av", "release_ah"}, "46 1 44 48"},
      // N keeps F3 at 2850 across; its bandwidths and voice bar.
      {"por_ph_N", "a *N a", 2, 0, {"f3_left", "f3_right", "f2_left", "f2_right", "b1_target", "b3_target", "av_target",
                                    "voicebar_amp"},
       "2850 -1 1950 2150 54 199 53 15"},
      {"por_ph_N", "e *N a", 1, 0, {"f2_left", "f2_right", "av_target"}, "2300 2300 48"},
      // The velar nasal's third bandwidth is the voice's second, widened.
      {"por_ph_ng", "a *n k a", 2, 0, {"b1_target", "b2_target", "b3_target", "fnz_target", "f5_left"},
       "81 400 120 400 4400"},
      // M: F1 with no phone after it; B3 only before a phone but r.
      {"por_ph_M", "a *M", 2, 0, {"f1_left", "f4_left", "f2_left", "f3_left", "b2_target", "b3_target"},
       "300 3000 -2 -2 300 150"},
      {"por_ph_M", "a *M r", 2, 0, {"f1_left", "b3_target"}, "300 150"},
      {"por_ph_M", "a *M t", 2, 0, {"f1_left", "b3_target"}, "300 90"},
      {"por_ph_M", "a *M a", 2, 0, {"f1_left", "b3_target"}, "-1 90"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("syll_stress_pos", c.stress_pos);
    if (c.head > 0) {
      voice("vocal_tract", 1);
      voice("hed_size", c.head);
    }
    run_rule(c.rule, c.line);
    EXPECT_EQ(values(c.names), c.out) << c.rule << " on " << c.line;
  }
  // A female voice's voice bar follows her breathiness.
  lay("a *m a");
  voice("vocal_tract", 1);
  set_global("breath_tl", 12);
  run_rule("por_ph_m", "female m");
  EXPECT_EQ(global("voicebar_amp"), 7);
}

// The strong r at a phrase's start and inside one, the laterals' edges
// drawn into one level a formant, the dark l and the palatal lateral.
TEST_F(ConsonantLine, TheLiquidsTakeTheirValuesFromTheirContext) {
  const struct {
    const char* rule;
    const char* line;
    int16_t stress_pos;
    std::initializer_list<const char*> names;
    const char* out;
  } cases[] = {
      {"por_ph_R", "*R o~", 2, {"f1_left", "f2_left", "f3_left", "f4_left", "f1_right", "f2_right", "f3_right",
                                "f4_right", "av_target", "af_target", "voicebar_amp", "tilt_inserted"},
       "500 850 2800 3500 -2 -2 -2 -2 10 50 20 1"},
      {"por_ph_R", "a s *R a", 2, {"f1_left", "f3_left", "af_target", "av_target", "a3f_target", "a5f_target", "b4_target"},
       "-1 -1 50 5 60 40 100"},
      {"por_ph_R", "a z *R a", 2, {"f1_left", "af_target", "av_target"}, "-1 60 30"},
      {"por_ph_R", "a *R E", 2, {"f1_left", "f1_right", "f3_left", "af_target", "av_target", "a4f_target"},
       "300 300 2700 60 30 40"},
      {"por_ph_R", "a *R i", 2, {"a4f_target"}, "60"},
      {"por_ph_l", "i *l a", 2, {"f1_left", "f1_right", "f2_left", "f2_right", "f3_left", "f3_right", "f4_left", "f4_right"},
       "300 300 1300 -1 3000 -1 3600 -1"},
      {"por_ph_l", "l *l l", 2, {"f1_left", "f1_right", "f2_left", "f2_right", "f3_left", "f3_right", "f4_left", "f4_right"},
       "300 300 -2 -2 -2 -2 3500 -1"},
      {"por_ph_l", "a *l w", 2, {"av_target", "b1_target", "b2_target", "b3_target", "b4_target", "voicebar_amp", "tilt_inserted"},
       "50 60 300 100 122 26 1"},
      {"por_ph_l", "a *l e", 2, {"b2_target", "voicebar_amp", "tilt_inserted"}, "150 0 0"},
      {"por_ph_pal_l", "a *ly a", 3, {"f2_left", "f2_right", "f3_left", "f4_left", "av_target", "av_inserted", "b5_target"},
       "-2 1900 2600 4000 48 1 600"},
      {"por_ph_pal_l", "e *ly a", 3, {"f2_left"}, "1700"},
      {"por_ph_pal_l", "*ly a", 3, {"f2_left"}, "1700"},
      {"por_ph_pal_l", "a *ly a", 2, {"f2_left"}, "1700"},
      {"por_ph_pal_l", "a *ly i", 2, {"f2_right", "f3_left", "f4_left"}, "2300 2700 4050"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("syll_stress_pos", c.stress_pos);
    set_global("breath_tl", std::string(c.line) == "a *l w" ? 7 : 0);
    run_rule(c.rule, c.line);
    EXPECT_EQ(values(c.names), c.out) << c.rule << " on " << c.line;
  }
}

// The palatal lateral's voicing in three pieces: 60 % of the segment, a
// millisecond later 15 %, then from 75 % and 2 ms to its end; 2 dB lower
// in an unstressed syllable. The middle piece has no chart anchor of its
// own: it lies in the segment, and stands.
TEST_F(ConsonantLine, ThePalatalLateralVoicesInThreePieces) {
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  for (const auto& [unstressed, av] :
       {std::pair{0, Points{{0, 44}, {60, 44}, {61, 47}, {76, 47}, {77, 40}, {100, 40}}},
        {1, Points{{0, 42}, {60, 42}, {61, 45}, {76, 45}, {77, 38}, {100, 38}}}}) {
    lay("a *ly a", 100);
    if (streamArrayCount(in_) == 0) {
      ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    }
    set_global("av_array", rvm_tracks::AV);
    voice("breathi", 0);
    times(0, 100);
    set_global("syll_unstressed", static_cast<int16_t>(unstressed));
    testing::internal::CaptureStderr();
    run_rule("por_ph_pal_l", "a *ly a");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(word("breakpoints_dropped"), 0);
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, rvm_tracks::AV, &time, &value) == 1) got.emplace_back(time, value);
    EXPECT_EQ(got, av) << "unstressed " << unstressed;
  }
}

// The glides against the rules they borrow from: w after a vowel is the
// u of that place with its own bandwidths and AV; w elsewhere and y take
// the loci, moved by their neighbours; the nasal glides' zero sits above
// the pole but for a small female head.
TEST_F(ConsonantLine, TheGlidesBorrowTheirFormantsAndSetTheirOwn) {
  const char* const formants[] = {"f1_left", "f1_right", "f2_left", "f2_right", "f3_left", "f3_right"};
  const auto borrowed = [&](const char* rule, const char* line) {
    lay(line);
    run_rule(rule, line);
    std::vector<int> got;
    for (const char* f : formants) got.push_back(global(f));
    return got;
  };
  const auto now = [&] {
    std::vector<int> got;
    for (const char* f : formants) got.push_back(global(f));
    return got;
  };
  {
    const auto u = borrowed("por_ph_u", "a *w a");
    lay("a *w a");
    run_rule("por_ph_w", "a *w a");
    EXPECT_EQ(now(), u);
    EXPECT_EQ(values({"b2_target", "b3_target", "av_target"}), "80 90 50");
  }
  {
    // Only vowels are high, so a high phone before w is a vowel, which the
    // first case takes: only the right edge is lowered.
    auto loci = borrowed("por_labial_Fv", "s *w i");
    lay("s *w i");
    run_rule("por_ph_w", "s *w i");
    EXPECT_EQ(values({"f1_left", "f2_left", "f2_right", "f3_left", "f3_right"}),
              "250 " + std::to_string(loci[2]) + " " + std::to_string(loci[3] - 300) + " 2200 2200");
    loci = borrowed("por_labial_Fv", "*w a");
    lay("*w a");
    run_rule("por_ph_w", "*w a");
    EXPECT_EQ(values({"f1_left", "f2_left", "f2_right"}),
              "300 " + std::to_string(loci[2]) + " " + std::to_string(loci[3]));
  }
  {
    // Between vowels F2 stays at 2100 at most; across a tap F3 ends 200 Hz lower.
    for (const char* line : {"a *y a", "a *y r a"}) {
      const auto loci = borrowed("por_high_pal_Fv", line);
      lay(line);
      run_rule("por_ph_y", line);
      const int f3_end = loci[5] >= 1 && std::string(line) == "a *y r a" ? loci[5] - 200 : loci[5];
      EXPECT_EQ(values({"f1_left", "f2_left", "f2_right", "f3_right", "av_target", "b2_target", "b3_target"}),
                "300 " + std::to_string(std::min(loci[2], 2100)) + " " + std::to_string(std::min(loci[3], 2100)) + " " +
                    std::to_string(f3_end) + " 52 250 450")
          << line;
    }
    const auto loci = borrowed("por_high_pal_Fv", "*y a");
    lay("*y a");
    run_rule("por_ph_y", "*y a");
    EXPECT_EQ(global("f2_left"), loci[2]) << "no vowel before: the locus stands";
    lay("*y E");
    run_rule("por_ph_y", "*y E");
    EXPECT_EQ(global("f1_left"), 250);
  }
  lay("a *W a");
  run_rule("por_ph_W", "a *W a");
  EXPECT_EQ(values({"f1_left", "f2_left", "f3_left", "f4_left", "f1_right", "f2_right", "f3_right", "fnz_target",
                    "b2_target", "b3_target"}),
            "380 850 2300 3000 -1 -1 -1 300 200 105");
  const struct {
    int16_t tract, head;
    const char* line;
    const char* out;
  } nasal_Y[] = {{0, 20, "a *Y a", "300 300 180 300"}, {1, 29, "a *Y a", "300 200 180 300"},
                 {1, 30, "a *Y i", "250 300 180 300"}};
  for (const auto& c : nasal_Y) {
    lay(c.line);
    voice("vocal_tract", c.tract);
    voice("hed_size", c.head);
    run_rule("por_ph_Y", c.line);
    EXPECT_EQ(values({"f1_left", "fnz_target", "b1_target", "b3_target"}), c.out) << c.tract << " " << c.head;
  }
}

// The tap's plain targets: its bandwidth by its neighbours, F4 and F5
// after an alveolar, the edges at a phrase's start and end, the targets of
// the cases without a contour, the bandwidths after a nasalized vowel and
// the shared tilt by F4.
TEST_F(ConsonantLine, TheTapTakesItsTargetsFromItsContext) {
  const struct {
    const char* line;
    std::initializer_list<const char*> names;
    const char* out;
  } cases[] = {
      {"a *r a", {"b3_target", "b4_target", "f4_left", "f5_left", "av_target", "ah_target", "av_inserted"},
       "100 200 2900 3600 30 20 0"},
      {"*r a", {"b3_target", "b4_target", "f1_left", "f2_left", "f3_left"}, "150 100 450 1250 2100"},
      {"a *r | a", {"av_target", "ah_target", "av_inserted"}, "25 30 0"},
      {"y *r a", {"f1_left", "f2_left", "f3_left"}, "-1 1700 2450"},
      {"a~ *r a", {"b1_target", "b2_target", "b3_target", "b4_target"}, "150 200 199 122"},
      {"s *r i", {"f4_left", "f5_left", "voicebar_amp", "tilt_inserted"}, "3100 3800 17 1"},
      {"s *r e", {"f4_left", "f5_left", "voicebar_amp"}, "3000 3700 7"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("breath_tl", 7);
    set_global("ah_inserted", 0);
    set_global("fric_inserted", 0);
    run_rule("por_ph_r", c.line);
    EXPECT_EQ(values(c.names), c.out) << c.line;
  }
}

// The tap's own source pieces, read back from the tracks: after a
// voiceless obstruent (breath offset 5 for a tilt of 10 or 11), and with
// an offset above the value: a track takes no amplitude below 0 dB (the
// renderer refuses one), so such a piece is held at 0.
TEST_F(ConsonantLine, TheTapPlacesItsOwnSourcePieces) {
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  const auto track = [&](int id) {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, id, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  };
  const struct {
    const char* line;
    int16_t breath_tl;
    Points av, ah;
    const char* flags;
  } cases[] = {
      {"a t *r a", 10, {{0, 45}, {60, 45}, {61, 30}, {100, 30}}, {{0, 45}, {60, 45}, {61, 35}, {100, 35}}, "1 1 0"},
      {"a t *r a", 11, {{0, 45}, {60, 45}, {61, 30}, {100, 30}}, {{0, 45}, {60, 45}, {61, 35}, {100, 35}}, "1 1 0"},
      {"a t *r a", 120, {{0, 45}, {60, 45}, {61, 30}, {100, 30}}, {{0, 0}, {60, 0}, {61, 0}, {100, 0}}, "1 1 0"},
      {"a *r s a", 10, {{0, 20}, {40, 20}, {41, 40}, {100, 40}}, {{0, 0}, {40, 0}, {41, 0}, {100, 0}}, "1 1 1"},
      {"a *r ! a", 10, {{0, 15}, {40, 15}, {41, 25}, {100, 25}}, {{0, 15}, {40, 15}, {41, 20}, {100, 20}}, "1 1 1"},
      // One point half-way, anchored nowhere: it lies in the segment, and
      // stands with the aspiration point.
      {"a *r e", 10, {{50, 30}}, {{50, 15}}, "1 1 0"},
  };
  for (const auto& c : cases) {
    lay(c.line, 100);
    if (streamArrayCount(in_) == 0) {
      ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    }
    set_global("av_array", rvm_tracks::AV);
    set_global("ah_array", rvm_tracks::AH);
    set_global("af_array", rvm_tracks::AF);
    set_global("a4f_array", rvm_tracks::A4F);
    set_global("a5f_array", rvm_tracks::A5F);
    set_global("tl_array", rvm_tracks::TL);
    set_global("ah_inserted", 0);
    set_global("fric_inserted", 0);
    voice("breathi", 0);
    times(0, 100);
    set_global("breath_tl", c.breath_tl);
    testing::internal::CaptureStderr();
    run_rule("por_ph_r", c.line);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(track(rvm_tracks::AV), c.av) << c.line << " " << c.breath_tl;
    EXPECT_EQ(track(rvm_tracks::AH), c.ah) << c.line << " " << c.breath_tl;
    EXPECT_EQ(values({"av_inserted", "ah_inserted", "fric_inserted"}), c.flags) << c.line;
    EXPECT_EQ(word("breakpoints_dropped"), 0) << c.line;
    if (std::string(c.flags) == "1 1 1") {
      EXPECT_EQ(track(rvm_tracks::A4F), (Points{{41, 65}, {100, 65}})) << c.line;
      EXPECT_EQ(track(rvm_tracks::A5F), (Points{{41, 45}, {100, 45}})) << c.line;
    }
  }
}

// The consonant tables hold a row for every case.
TEST(ConsonantData, EachTableHasItsRows) {
  const auto rows = [](const char* file, const program_test::TableRows& tables) {
    program_test::expect_table_rows(ptbr_data_files, ptbr::kStreams.manifest, ptbr::kStreams.count, file, tables);
  };
  rows("consonants/loci.data", {{"por_locus_labial", 15},
                                {"por_locus_coart", 4},
                                {"por_locus_palatal", 11},
                                {"por_locus_high_palatal", 10},
                                {"por_locus_dental", 16},
                                {"por_locus_dental_noise", 9},
                                {"por_locus_velar", 23},
                                {"por_locus_velar_short", 1}});
  rows("consonants/consonants.data", {{"por_stops", 47}, {"por_fricatives", 38}, {"por_nasals", 67},
                                      {"por_liquids", 30},
                                      {"por_trill", 10},
                                      {"por_lateral", 13},
                                      {"por_palatal_lateral", 5},
                                      {"trill_tilt", 2}});
  rows("sonorants/sonorants.data", {{"por_glides", 26}, {"por_tap", 59}});
}

}  // namespace
}  // namespace consonants_test
