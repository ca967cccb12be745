// The Finnish loci, trills and fricatives: each place's loci on lines of
// phones laid on the Finnish program, the r and R rules' formants and the
// pattern they choose, the timing of the r phases, the fricatives' own
// values, and the row counts of their value tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Languages/fifi/loci/r_phases.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace fifi_loci_test {
namespace {

constexpr int32_t kFinnish = 0x90000;
using fifi::loci::Source;
using fifi::loci::Submission;
using rvm::Real;

// A line of phones on the Finnish program (segment_chart.h's notation;
// "^h" after a name marks the phone as carrying an h), with the segment
// reset's values in the targets: every formant end unset, no amplitudes,
// a male 11025 Hz voice of five formants, the phone in hand 60 ms long,
// its syllable's and the processed stretch's first marks where the line
// puts them.
class LociLine : public frfr61_test::PhoneLine {
 protected:
  LociLine() : PhoneLine(kFinnish) {}
  void lay(std::string line, int dur_ms = 60) {
    TearDown();
    SetUp();
    std::vector<int> carry_h;
    {
      std::istringstream in(line);
      std::string out;
      int k = 0;
      for (std::string w; in >> w;) {
        if (w != "!" && w != "|" && w != ".") {
          if (const auto at = w.find("^h"); at != std::string::npos) carry_h.push_back(k), w.erase(at, 2);
          ++k;
        }
        out += w + " ";
      }
      line = out;
    }
    lay_line(line);
    {
      rvm::LangScope scope(program_->lang);
      const uint8_t h = static_cast<uint8_t>(value("phone", "after", "h"));
      for (int k : carry_h)
        ASSERT_EQ(vmark(in_, stream("phone"), rvm::field_number(manifest(), "phone", "after"), marks_[k], marks_[k + 1], &h), 1);
    }
    std::size_t syllable = 0;
    for (const auto& [at, kind] : edges_)
      if (kind != 'e' && at <= static_cast<std::size_t>(current_)) syllable = at;
    set_ptr("seg_start_ptr", marks_[current_]);
    set_ptr("seg_end_ptr", marks_[current_ + 1]);
    set_ptr("syll_start_ptr", marks_[syllable]);
    set_ptr("chunk_start", marks_[0]);
    set_ptr("chunk_end_ptr", marks_.back());
    for (const char* f : {"F1_onset", "F1_offset", "F2_onset", "F2_offset", "F3_onset", "F3_offset", "F4_onset",
                          "F4_offset", "F5_onset", "F5_offset"})
      set_global(f, -1);
    for (const char* a : {"AV", "AF", "AB", "TL", "A3F", "A4F", "A5F", "A6F", "A4F_burst", "A5F_burst", "A6F_burst",
                          "AV_done", "AH_done", "AF_done", "TL_done", "TL_voice", "AH_voice", "vocal_tract_kind",
                          "head_over_30"})
      set_global(a, 0);
    set_global("num_formants", 5);
    rvm::set_int(in_, handle("t_voicing_end"), 0);
    voice("sr", 11025);
    voice("vocal_tract", 0);
    voice("breathi", 0);
    times(0, dur_ms);
  }
  void times(int start_ms, int dur_ms) { times_exact(Real(start_ms), Real(dur_ms)); }
  void times_exact(Real start, Real dur) {
    rvm::set_int(in_, handle("seg_start_time"), start.word());
    rvm::set_int(in_, handle("seg_end_time"), (start + dur).word());
    rvm::set_int(in_, handle("seg_dur"), dur.word());
  }
  void voice(const char* field, int16_t v) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("klatt")];
    auto* record = rvm::var_data(static_cast<unsigned char*>(rvm::global_value(in_, handle("voice_rec"))));
    pvv::store<int16_t>(record + d.field_offsets[rvm::field_number(manifest(), "klatt", field)], v);
  }
  std::string values(const std::vector<const char*>& names) const {
    std::string out;
    for (const char* g : names) out += (out.empty() ? "" : " ") + std::to_string(global(g));
    return out;
  }
  void run_rule(const char* rule, const std::string& line) { EXPECT_EQ(run_quietly(rule, 0), 0) << rule << ": " << line; }
};

// Each locus rule on its worked cases: the line, what the voice is when
// it is not the fixture's, and the targets it leaves.
struct LocusCase {
  const char* rule;
  const char* line;
  std::vector<const char*> names;
  const char* out;
  int formants = 5;
  int16_t rate = 11025;
  int16_t tract_kind = 0;
};

TEST_F(LociLine, EachPlaceTakesItsLociFromItsNeighbours) {
  const std::vector<const char*> F23 = {"F2_onset", "F3_onset", "F2_offset", "F3_offset"};
  const std::vector<const char*> all = {"F2_onset", "F2_offset", "F3_onset", "F3_offset",
                                        "F4_onset", "F4_offset", "F5_onset", "F5_offset"};
  const LocusCase cases[] = {
      // Labial: alone in the utterance, the phrase's start gives the onset.
      {"fin_labial_Fv", "*p", {"F2_onset", "F3_onset", "F2_offset", "F3_offset", "F4_onset", "F5_onset", "F4_offset"},
       "1100 2200 850 2450 3300 3600 -1"},
      // An h the labial carries: no onset locus, the offset still chosen.
      {"fin_labial_Fv", "i *p^h a", F23, "850 2450 850 2300"},
      {"fin_labial_Fv", "p *p p", F23, "-2 -2 -2 -2"},
      {"fin_labial_Fv", "u *p u", {"F1_onset", "F2_onset", "F3_onset", "F1_offset", "F2_offset", "F3_offset"},
       "200 600 2000 200 600 2000"},
      {"fin_labial_Fv", "e *p a", {"F2_onset"}, "1000"},
      {"fin_labial_Fv", "e *f a", {"F2_onset"}, "1300"},
      // After a front mid rounded vowel a stop's F2 stays.
      {"fin_labial_Fv", "O *p a", {"F2_onset", "F3_onset"}, "850 2100"},
      // After an alveolar the vowel ahead is looked for through a long
      // consonant, not through a short one.
      {"fin_labial_Fv", "t *p k^L i", F23, "1250 2200 1800 2400"},
      {"fin_labial_Fv", "t *p k i", F23, "1000 2300 850 2450"},
      // After m the third formant is limited to 2200; -2 stays.
      {"fin_labial_Fv", "m *p k", {"F3_onset", "F3_offset"}, "-2 2200"},
      {"fin_labial_Fv", "e *v e", {"F2_onset", "F2_offset"}, "1400 1400"},
      // Dental.
      {"fin_dental_Fv", "*t", all, "1700 1700 2600 2600 3800 3800 4500 4500"},
      {"fin_dental_Fv", "*t", {"A5F", "A5F_burst", "A4F_burst", "A6F_burst"}, "45 55 0 0"},
      {"fin_dental_Fv", "*d", {"A5F", "A5F_burst", "A4F_burst", "A6F_burst"}, "45 60 0 0"},
      {"fin_dental_Fv", "*d", {"A4F_burst", "A5F_burst"}, "0 55", 4},
      {"fin_dental_Fv", "*d", {"A4F_burst", "A5F_burst"}, "55 0", 3},
      {"fin_dental_Fv", "a i'0 *t a", {"F2_onset", "F3_onset"}, "-1 2600"},
      {"fin_dental_Fv", "a i'1 *t a", {"F2_onset", "F3_onset"}, "1900 2700"},
      {"fin_dental_Fv", "s *t s", F23, "-2 -2 -2 2600"},
      {"fin_dental_Fv", "*t i", F23, "1800 2600 2000 2800"},
      {"fin_dental_Fv", "a *t a", {"F3_onset"}, "3800", 3},
      {"fin_dental_Fv", "a *t a", {"F4_onset", "F5_onset"}, "3800 4500", 4, 8000},
      {"fin_dental_Fv", "a *t a", {"F4_onset", "F5_onset"}, "3800 4000", 4, 8000, 1},
      // Velar.
      {"fin_velar_Fv", "*k", all, "1700 1700 2400 2200 3700 3700 4000 4000"},
      {"fin_velar_Fv", "*G", {"F3_onset", "F3_offset"}, "2400 2400"},
      {"fin_velar_Fv", "a k *k a", {"F2_onset", "F3_onset", "F4_onset"}, "-2 -2 3700"},
      {"fin_velar_Fv", "a *k y", {"F2_offset", "F3_offset", "F4_offset"}, "1800 2000 3000"},
      {"fin_velar_Fv", "a *k t a", {"F2_offset", "F3_offset"}, "1360 2600"},
      {"fin_velar_Fv", "a *k t", {"F2_offset", "F3_offset"}, "1700 2200"},
      {"fin_velar_Fv", "u *G a", {"F3_onset", "F3_offset"}, "2200 2200"},
      // Palatal.
      {"fin_pal_Fv", "*S", F23, "1800 2400 1800 2400"},
      {"fin_pal_Fv", "t *S u", F23, "-2 2400 1900 2300"},
      {"fin_pal_Fv", "O *S", F23, "1800 2400 1800 2400"},
      // tšekki: the t's -2 kept at the offset's F2, e lifts F3; Kuša, šokki:
      // a back vowel's rows at either end; e before it lifts F3's onset.
      {"fin_pal_Fv", "t *S e", F23, "-2 2400 -2 2500"},
      {"fin_pal_Fv", "u *S a", F23, "1500 2200 1800 2400"},
      {"fin_pal_Fv", "o *S o", F23, "1600 2400 1600 2400"},
      {"fin_pal_Fv", "e *S a", F23, "1800 2500 1800 2400"},
      // High palatal, with the glide's mean at both ends.
      {"fin_high_pal_Fv", "i *j a", F23, "2125 3000 2125 3000"},
      {"fin_high_pal_Fv", "o *j i", F23, "2100 2850 2100 2850"},
      {"fin_high_pal_Fv", "j *j a", F23, "-2 -2 2100 3000"},
      // Before a rounded vowel (jyvä); after an r (Marja), an alveolar
      // whose row comes first.
      {"fin_high_pal_Fv", "*j y", F23, "2025 2900 2025 2900"},
      {"fin_high_pal_Fv", "a r *j a", F23, "2050 2750 2050 2750"},
      // After a labial (Tom ja); before a pause.
      {"fin_high_pal_Fv", "m *j a", F23, "2050 2800 2050 2800"},
      {"fin_high_pal_Fv", "a *j #", F23, "1900 2750 1900 2750"},
      // The trill's chain: after a voiceless velar its F2 onset leans to
      // the vowel ahead (Kreikka, kristinusko; kruunu).
      {"fin_trill_Fv", "k *r e", {"F2_onset"}, "1700"},
      {"fin_trill_Fv", "k *r u", {"F2_onset"}, "1300"},
      // Alveolar sibilant.
      {"fin_alv_sibilant_Fv", "u *s o", all, "1200 1200 2600 2600 3200 3200 4500 4500"},
      {"fin_alv_sibilant_Fv", "t *s a", {"F2_onset", "F3_onset"}, "-2 -2"},
      {"fin_alv_sibilant_Fv", "r *s a", {"F2_onset", "F3_onset", "F4_onset"}, "1400 2300 3200"},
      {"fin_alv_sibilant_Fv", "l *s a", {"F2_onset", "F3_onset", "F4_onset"}, "1600 2600 3700"},
      {"fin_alv_sibilant_Fv", "a k *s a", {"F3_onset", "F4_onset", "F5_onset"}, "2300 3000 3600"},
      {"fin_alv_sibilant_Fv", "a k | *s a", {"F3_onset", "F4_onset", "F5_onset"}, "2600 3700 4500"},
      {"fin_alv_sibilant_Fv", "a *s a", {"F3_onset", "A4F", "A5F", "A6F"}, "3700 50 0 0", 3, 8000},
      {"fin_alv_sibilant_Fv", "a *s a", {"F4_onset", "A4F", "A5F"}, "3800 0 50", 4, 8000},
      {"fin_alv_sibilant_Fv", "a *s a", {"F4_onset", "F5_onset", "A4F", "A5F", "A6F"}, "3800 4000 55 62 59", 5, 8000, 1},
      {"fin_alv_sibilant_Fv", "a . *s i", {"A3F", "A4F", "A5F", "A6F"}, "30 50 58 63"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("num_formants", static_cast<int16_t>(c.formants));
    voice("sr", c.rate);
    set_global("vocal_tract_kind", c.tract_kind);
    run_rule(c.rule, c.line);
    EXPECT_EQ(values(c.names), c.out)
        << c.rule << ": " << c.line;
  }
}

// A sibilant with no neighbours, not at its syllable's start: only the
// defaults, and the noise of five formants' last row.
TEST_F(LociLine, ASibilantAloneKeepsItsDefaults) {
  lay("*s");
  set_ptr("syll_start_ptr", 0);
  run_rule("fin_alv_sibilant_Fv", "*s");
  EXPECT_EQ(values({"F2_onset", "F3_onset", "F4_onset", "F5_onset", "F2_offset", "F5_offset", "A3F", "A4F", "A5F", "A6F"}),
            "1600 2600 3700 4500 1600 4500 0 55 59 62");
}

TEST_F(LociLine, TheTrillTakesItsFormantsAndDerivesThemBesideConsonants) {
  const struct {
    const char* rule;
    const char* line;
    std::vector<const char*> names;
    const char* out;
    int formants = 5;
  } cases[] = {
      // rr: the second r's onsets, the first r's offsets derived.
      {"fin_ph_r", "a r *r a", {"F1_onset", "F2_onset", "F3_onset", "F4_onset"}, "-2 -2 -2 -2"},
      {"fin_ph_r", "a *r r a", {"F1_offset", "F2_offset", "F3_offset", "F4_offset"}, "-2 -2 -2 -2"},
      // A glide beside the r is a consonant of the glide's manner: the
      // chain's values stand.
      {"fin_ph_r", "a *r j a", {"F1_offset", "F2_offset", "F4_offset"}, "450 1650 2800"},
      {"fin_ph_r", "i *r a", {"F1_offset", "F2_offset", "F3_offset"}, "550 1300 1900"},
      {"fin_ph_r", "a *r", {"F1_offset", "F2_offset", "F3_offset", "F4_offset", "F5_onset", "F5_offset"},
       "450 1250 2100 2500 3600 -1"},
      {"fin_ph_r", "a *r a", {"F4_onset", "F4_offset"}, "2800 2800", 4},
      // Before a pause the first formant ends 50 Hz above its start.
      {"fin_ph_r", "a *r #", {"F1_onset", "F1_offset"}, "600 650"},
      // R before a back phone: its own F3 and F4; after a consonant its
      // onsets derived, its offsets not.
      {"fin_ph_R", "a *R a", {"F3_onset", "F3_offset", "F4_onset", "F4_offset", "B4"}, "2000 1600 2600 2300 100"},
      {"fin_ph_R", "t *R i", {"F1_onset", "F4_onset", "F1_offset", "F2_offset"}, "-2 -2 350 1650"},
      // A front rounded vowel (pörssi, hörö) has its own row on each side;
      // the offset's F1 is then the r's own, a mid vowel's.
      {"fin_ph_r", "O *r s", {"F1_onset", "F2_onset", "F3_onset", "F4_onset"}, "550 1300 2100 2700"},
      {"fin_ph_r", "h *r O", {"F1_offset", "F2_offset", "F3_offset", "F4_offset"}, "450 1300 2100 2700"},
      // After a velar stop the chain's onset (below, Kreikka) is derived.
      {"fin_ph_r", "k *r e", {"F2_onset"}, "-2"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("num_formants", static_cast<int16_t>(c.formants));
    set_global("TL_voice", 7);
    run_rule(c.rule, c.line);
    EXPECT_EQ(values(c.names), c.out)
        << c.rule << ": " << c.line;
    // No r's fourth formant rises above 2800: the voice's own tilt.
    EXPECT_EQ(values({"TL", "TL_done", "AV_done", "AH_done"}), "7 1 1 1") << c.line;
  }
}

// The trill's tilt steps toward a steep tilt by its F4 (the tilt rule:
// TL_voice + p x (100 - TL_voice) / 100), and is submitted as its own.
TEST_F(LociLine, TheTrillsTiltRisesWithItsFourthFormant) {
  const struct {
    int16_t f4, f4_end, tl;
  } cases[] = {{3500, 2500, 28}, {-1, 2500, 28}, {3400, 2500, 19}, {3100, 2500, 19}, {3000, 2500, 11},
               {2500, 2900, 11}, {2800, 2800, 10}};
  for (const auto& c : cases) {
    lay("a *r a");
    set_global("TL_voice", 10);
    set_global("F4_onset", c.f4);
    set_global("F4_offset", c.f4_end);
    run_rule("add_TL_to_trill", "a *r a");
    EXPECT_EQ(values({"TL", "TL_done"}), std::to_string(c.tl) + " 1") << c.f4 << " " << c.f4_end;
  }
}

// An r that begins the processed stretch takes the three phases of a
// stretch's start only when it is longer than 7 ms; at 7 ms it is the
// single closure between vowels, whose opening sets the frication done.
TEST_F(LociLine, AnROfSevenMsOrLessIsNeverTheNonFinalThreePhases) {
  for (const auto& [dur, frication_done] : {std::pair{Real::raw(70000), 1}, {Real::raw(70001), 0}}) {
    lay("*r a");
    times_exact(Real(0), dur);
    run_rule("fin_ph_r", "*r a");
    EXPECT_EQ(global("AF_done"), frication_done) << dur.word();
    EXPECT_EQ(global("AV_done"), 1);
  }
}

// The phases' timing and values, laid out without a track.
fifi::loci::RSegment segment(double dur_ms, int16_t tl_voice = 0, int16_t ah_voice = 0, bool breathy = false) {
  const Real d = Real::raw(static_cast<int32_t>(dur_ms * 10000 + 0.5));
  return fifi::loci::r_segment(Real(0), d, d, tl_voice, ah_voice, breathy);
}
std::vector<std::pair<int32_t, int32_t>> spans(const std::vector<Submission>& subs, Source what) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const Submission& s : subs)
    if (s.what == what) out.emplace_back(s.from.word(), s.to.word());
  return out;
}
std::vector<int> levels(const std::vector<Submission>& subs, Source what) {
  std::vector<int> out;
  for (const Submission& s : subs)
    if (s.what == what) out.push_back(s.value);
  return out;
}
using Spans = std::vector<std::pair<int32_t, int32_t>>;

TEST(RPhases, TheIntervocalicRHasOneToThreePhasesByItsDuration) {
  const struct {
    double dur;
    Spans av;
  } cases[] = {
      {8, {{0, 80000}}},
      {8.5, {{0, 85000}, {52500, 95000}}},
      {14, {{0, 46667}, {56667, 103334}}},
      {14.0001, {{0, 46667}, {56667, 103334}, {113334, 140001}}},
      {40, {{0, 200000}, {210000, 280000}, {290000, 400000}}},
  };
  for (const auto& c : cases) {
    const auto subs = fifi::loci::intervocalic_r(segment(c.dur), 40);
    EXPECT_EQ(spans(subs, Source::AV), c.av) << c.dur;
    EXPECT_EQ(spans(subs, Source::AH), c.av) << c.dur;
  }
  // The opening's values in their order, after the closure's pair.
  const auto subs = fifi::loci::intervocalic_r(segment(40, 5), 39);
  std::vector<std::pair<Source, int>> opening;
  for (std::size_t k = 2; k < 8; ++k) opening.emplace_back(subs[k].what, subs[k].value);
  EXPECT_EQ(opening, (std::vector<std::pair<Source, int>>{
                         {Source::AV, 39}, {Source::AH, 43}, {Source::AF, 58}, {Source::A3F, 45}, {Source::A4F, 55},
                         {Source::A5F, 45}}));
  EXPECT_TRUE(subs.front().at_start);
  EXPECT_FALSE(subs.front().at_end);
  EXPECT_TRUE(subs.back().at_end);
}

TEST(RPhases, TheVoicesTiltLowersTheAspirationTowardZero) {
  EXPECT_EQ(levels(fifi::loci::three_phase_r(segment(60, 5), true), Source::AH), (std::vector<int>{23, 33, 23}));
  EXPECT_EQ(levels(fifi::loci::three_phase_r(segment(60, -3), true), Source::AH), (std::vector<int>{26, 36, 26}));
  EXPECT_EQ(segment(60, 5).closed_ah, 17);
  EXPECT_EQ(segment(60, 3).closed_ah, 18);
  EXPECT_EQ(segment(60, -3).closed_ah, 20);
  // Phase 3 of both three-phase patterns starts at 0.95 of the r and 1 ms.
  for (bool final : {true, false})
    EXPECT_EQ(spans(fifi::loci::three_phase_r(segment(100), final), Source::AV).back(), (std::pair{960000, 1000000}));
}

TEST(RPhases, TheLongTrillCyclesSixTimesAboveSeventyMs) {
  const auto six = fifi::loci::long_trill(segment(100, 0, 30, true));
  EXPECT_EQ(spans(six, Source::AV), (Spans{{0, 150000}, {160000, 310000}, {320000, 470000}, {480000, 630000},
                                           {640000, 790000}, {800000, 1000000}}));
  EXPECT_EQ(levels(six, Source::AV), (std::vector<int>{45, 30, 45, 30, 45, 30}));
  EXPECT_EQ(levels(six, Source::AH), (std::vector<int>{30, 20, 30, 20, 30, 20}));
  EXPECT_EQ(spans(fifi::loci::long_trill(segment(70)), Source::AV), (Spans{{0, 224000}, {234000, 458000}, {468000, 700000}}));
  EXPECT_EQ(spans(fifi::loci::long_trill(segment(70.0001)), Source::AV).size(), 6u);
}

// A fully breathy voice: the open phases carry the voice's aspiration,
// the others their own; the two-phase patterns by their neighbour.
TEST(RPhases, TheOpenPhasesCarryTheBreathyVoicesAspiration) {
  const auto g = segment(50, 0, 35, true);
  EXPECT_EQ(levels(fifi::loci::final_two_phase_r(g, false, false), Source::AH), (std::vector<int>{30, 35}));
  EXPECT_EQ(levels(fifi::loci::final_two_phase_r(g, false, true), Source::AV), (std::vector<int>{35, 55}));
  EXPECT_EQ(levels(fifi::loci::final_two_phase_r(g, true, false), Source::AF), (std::vector<int>{0, 55}));
  EXPECT_EQ(levels(fifi::loci::initial_two_phase_r(g, false), Source::AH), (std::vector<int>{35, 20}));
  EXPECT_EQ(levels(fifi::loci::initial_two_phase_r(g, true), Source::AV), (std::vector<int>{45, 30}));
  EXPECT_EQ(spans(fifi::loci::initial_two_phase_r(g, true), Source::AV), (Spans{{0, 300000}, {310000, 500000}}));
}

// With breathi 100 the voicing writer submits nothing, so the r's pattern
// (here the closure, opening and closing of an r of 40 ms between vowels)
// reaches the tracks by its aspiration alone; with another voice the
// voicing carries it too.
TEST_F(LociLine, AFullyBreathyVoiceCarriesTheRByAspirationAlone) {
  PV_WAITS_FOR("doAV", "addStreamArraySsVal");
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  for (const int16_t breathi : {100, 0}) {
    lay("a *r a", 40);
    if (handle("AV_stream") == -1) GTEST_SKIP() << "waits for the acoustic pass's track names";
    if (streamArrayCount(in_) == 0) {
      ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    }
    set_global("AV_stream", rvm_tracks::AV);
    set_global("AH_stream", rvm_tracks::AH);
    set_global("TL_stream", rvm_tracks::TL);
    set_global("A3F_stream", rvm_tracks::A3F);
    set_global("A4F_stream", rvm_tracks::A4F);
    set_global("A5F_stream", rvm_tracks::A5F);
    voice("breathi", breathi);
    if (handle("in_pause") != -1) set_global("in_pause", 0);
    set_global("AH_voice", 30);
    run_rule("fin_ph_r", "a *r a");
    const auto points = [&](int t) {
      Points got;
      int32_t time = 0, value = 0;
      while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
      return got;
    };
    const Points voiced{{0, 5}, {20, 5}, {21, 38}, {28, 38}, {29, 5}, {40, 5}};
    EXPECT_EQ(points(rvm_tracks::AV), breathi == 100 ? Points{} : voiced) << breathi;
    EXPECT_EQ(points(rvm_tracks::AH), (Points{{0, 25}, {20, 25}, {21, 45}, {28, 45}, {29, 35}, {40, 35}})) << breathi;
    EXPECT_EQ(points(rvm_tracks::A4F), (Points{{21, 55}, {28, 55}})) << breathi;
  }
}

TEST_F(LociLine, TheFricativesSetTheirOwnValues) {
  const struct {
    const char* rule;
    const char* line;
    std::vector<const char*> names;
    const char* out;
    int16_t rate = 11025;
    int16_t tract = 0;
  } cases[] = {
      {"fin_ph_f", "a | *f'1 a", {"AF", "AB", "F1_onset"}, "56 60 300"},
      {"fin_ph_f", "a *f'1 a", {"AF"}, "60"},
      {"fin_ph_f", "*f'1 a", {"AF"}, "60"},
      {"fin_ph_v", "r *v a", {"AV", "AV_done", "AF", "AB", "B1", "B2", "B3", "B4"}, "36 1 38 65 120 120 75 200"},
      {"fin_ph_v", "a *v a", {"AV", "AV_done", "AF"}, "36 0 48", 11025, 1},
      // One third formant held over the v.
      {"fin_ph_v", "t *v e", {"F3_onset", "F3_offset"}, "2375 -1"},
      {"fin_ph_s", "a *s a", {"AF", "F1_onset", "F1_offset"}, "67 300 300", 8000},
      {"fin_ph_s", "a *s t", {"AF"}, "53"},
      {"fin_ph_z", "a *z t", {"AV", "AF", "TL"}, "0 40 0"},
      {"fin_ph_z", "a *z a", {"AV", "AF", "TL"}, "45 40 7"},
      {"fin_ph_z", "l *z a", {"F2_onset"}, "1000"},
      {"fin_ph_S", "a *S a", {"AF", "A3F", "A4F", "A5F", "F1_onset", "F1_offset"}, "56 56 62 62 300 -1"},
      {"fin_ph_Z", "a *Z a", {"AF", "A4F", "A5F", "AV"}, "57 62 59 0"},
      {"fin_ph_Z", "a *Z i", {"AF"}, "60"},
      {"fin_ph_Z", "a *Z a", {"AF"}, "60", 11025, 1},
  };
  for (const auto& c : cases) {
    lay(c.line);
    voice("sr", c.rate);
    voice("vocal_tract", c.tract);
    set_global("TL_voice", 7);
    set_global("B1", 90);
    run_rule(c.rule, c.line);
    EXPECT_EQ(values(c.names), c.out)
        << c.rule << ": " << c.line;
  }
}

// The noise of s and S is shaped over the segment (lower at its edges,
// higher in its middle), except for S before another S or at the end of
// the chart, and for either s of a geminate, whose frication is one
// point of its own.
TEST_F(LociLine, TheSibilantsNoiseIsShapedUnlessGeminateOrLast) {
  PV_WAITS_FOR("modulate_noise", "addStreamArraySsVal");
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  const struct {
    const char* rule;
    const char* line;
    Points af;
  } cases[] = {
      {"fin_ph_S", "a *S a", {{0, 51}, {30, 61}, {60, 51}}},
      {"fin_ph_S", "a *S S", {}},
      {"fin_ph_S", "a *S", {}},
      {"fin_ph_s", "a *s a", {{0, 47}, {30, 57}, {60, 47}}},
  };
  for (const auto& c : cases) {
    lay(c.line);
    if (streamArrayCount(in_) == 0) {
      ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    }
    set_global("af_array", rvm_tracks::AF);
    for (const auto& [g, t] : {std::pair{"a2f_array", rvm_tracks::A2F}, {"a3f_array", rvm_tracks::A3F},
                               {"a4f_array", rvm_tracks::A4F}, {"a5f_array", rvm_tracks::A5F}, {"ab_array", rvm_tracks::AB}})
      if (handle(g) != -1) set_global(g, static_cast<int16_t>(t));
    run_rule(c.rule, c.line);
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, rvm_tracks::AF, &time, &value) == 1) got.emplace_back(time, value);
    EXPECT_EQ(got, c.af) << c.line;
  }
}

// A voiced fricative other than after r is voiced up to its middle.
TEST_F(LociLine, VAndZAreVoicedToTheirMiddle) {
  for (const char* rule : {"fin_ph_v", "fin_ph_z"}) {
    lay("a *v a", 45);
    times(100, 45);
    run_rule(rule, "a *v a");
    EXPECT_EQ(word("t_voicing_end"), 1225000) << rule;
  }
  lay("r *v a", 45);
  run_rule("fin_ph_v", "r *v a");
  EXPECT_EQ(word("t_voicing_end"), 0);
}

// The value tables hold a row for each row of the rules' chains.
TEST(LociData, EachTableHasARowForEveryCase) {
  program_test::expect_table_rows(fifi_data_files, fifi::kStreams.manifest, fifi::kStreams.count, "loci/loci.data",
                                  {
                                      // start, 21 onset rows (stop and other apart), 19 offset rows, v's raise
                                      {"fin_locus_labial", 42},
                                      {"fin_locus_labial_cap", 1},
                                      // start, 14 onset, 15 offset, 7 closing rows
                                      {"fin_locus_dental", 37},
                                      {"fin_locus_dental_noise", 7},
                                      // start, 12 onset, 15 offset (row 11's two outcomes)
                                      {"fin_locus_velar", 28},
                                      {"fin_locus_palatal", 9},
                                      // start, 9 onset (rows 3 and 7 two each), 6 offset
                                      {"fin_locus_high_palatal", 16},
                                      // start, 7 onset, 6 offset, 4 of the synthesizer's
                                      {"fin_locus_sibilant", 18},
                                      {"fin_sibilant_noise", 12},
                                      // start and four formants, 14 onset (row 1's two outcomes, row 11's
                                      // three), 13 offset (row 1's two), R before a back phone
                                      {"fin_trill_formants", 30},
                                      {"fin_r", 14},
                                      {"fin_r_open_voicing", 8},
                                      {"fin_fricatives", 32},
                                  });
}

}  // namespace
}  // namespace fifi_loci_test
