// The Canadian acoustic cells and vowel targets: the cells the Canadian
// rules name are the French acoustic globals, the vowel dispatch sends
// each Canadian vowel to its rule and floors a female voice's first
// bandwidth, and the high front vowels' targets on a line of phones
// (segment_chart.h), read back by the Canadian names.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace vowels_test {
namespace {

constexpr int32_t kCanadian = 0x30001;

// F1_start, F1_end, F2_start, F2_end, F3_start, F3_end.
using Targets = std::array<int16_t, 6>;

class CanadianVowelTargets : public frfr61_test::SegmentChart {
 protected:
  CanadianVowelTargets() : SegmentChart(kCanadian) {}
  static constexpr const char* kTargets[] = {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end"};

  // The line laid, the segment reset as the speech stage resets it, the
  // program's own dialect, a 80 ms vowel of a primary-stressed syllable in
  // a word that keeps its stress.
  void prepare(const std::string& line, int16_t word_stress = 1, int span_ms = 80) {
    lay(line);
    set_global("dialect", global("dialect_canadian"));
    set_global("word_stress", word_stress);
    set_global("syll_value", syll_value_);
    set_ptr("ph_left", marks_[current_]);
    set_ptr("ph_right", marks_[current_ + 1]);
    set_ptr("word_right", marks_[word_span().second]);
    set_ptr("nuc_right", marks_[nucleus_to_word_end_ ? word_span().second : current_ + 1]);
    times(100, span_ms);
    set_global("AF_done", 0);
  }
  int16_t syll_value_ = 1;
  bool nucleus_to_word_end_ = false;  // the nucleus runs on to the word's end
  Targets targets() const {
    Targets out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = global(kTargets[i]);
    return out;
  }
  Targets run_on(const char* rule, const std::string& line, int16_t word_stress = 1, int span_ms = 80) {
    prepare(line, word_stress, span_ms);
    EXPECT_EQ(run(rule), 0) << rule << " on " << line;
    return targets();
  }
  int32_t run_muted(const char* rule) {
    testing::internal::CaptureStderr();
    const int32_t rc = run(rule);
    testing::internal::GetCapturedStderr();
    return rc;
  }
};

// Each Canadian name is the French global of its role: what the French
// per-segment reset writes is what the Canadian rules read. A wrong alias
// would leave a Canadian rule reading a cell nobody resets.
TEST_F(CanadianVowelTargets, TheCanadianCellsAreTheFrenchGlobals) {
  prepare("t *a");
  const char* const cleared[] = {"AV", "AH", "AF", "TL", "A1F", "A5F", "AB", "burst_AF", "burst_AB", "release_AH",
                                 "release_AV", "AV_done", "AH_done", "TL_done"};
  for (const char* c : cleared) set_global(c, 77);
  for (const char* c : {"F1_start", "F2_end", "F4_end", "F5_end", "OQ", "DI", "FNP", "FNZ", "AF_trans", "trans_pre"})
    set_global(c, 77);
  set_global("AF_done", 1);
  const std::pair<const char*, int16_t> voice[] = {{"def_B1", 90}, {"def_B2", 110}, {"def_B3", 170}, {"def_B4", 250},
                                                   {"def_B5", 300}, {"def_F4", 3600}, {"def_F5", 3900}};
  for (const auto& [c, v] : voice) set_global(c, v);
  ASSERT_EQ(run("set_seg_default_acoustic_vals"), 0);
  for (const char* c : cleared) EXPECT_EQ(global(c), 0) << c;
  EXPECT_EQ(global("AF_done"), 0);
  for (const char* c : {"F1_start", "F1_end", "F2_start", "F3_end", "F4_end", "F5_end", "OQ", "DI", "AF_trans", "trans_pre"})
    EXPECT_EQ(global(c), -1) << c;
  EXPECT_EQ(global("F4_start"), 3600);
  EXPECT_EQ(global("F5_start"), 3900);
  EXPECT_EQ((std::vector<int16_t>{global("B1"), global("B2"), global("B3"), global("B4"), global("B5")}),
            (std::vector<int16_t>{90, 110, 170, 250, 300}));
  EXPECT_EQ(global("FNP"), 200);
  EXPECT_EQ(global("FNZ"), 200);
  // The reset's copies of the phone's edges and its span.
  EXPECT_EQ(ptr("seg_left"), marks_[current_]);
  EXPECT_EQ(ptr("seg_right"), marks_[current_ + 1]);
  EXPECT_EQ(rvm::get_int(in_, handle("ph_span")), 80 * 10000);
  // The stream handles are the track numbers, F0 to AB.
  const char* const streams[] = {"F0_stream", "F1_stream", "B1_stream", "FNP_stream", "TL_stream", "AV_stream",
                                 "AF_stream", "A1F_stream", "AB_stream"};
  const int16_t numbers[] = {0, 1, 6, 11, 15, 19, 21, 22, 27};
  for (std::size_t i = 0; i < std::size(streams); ++i) EXPECT_EQ(global(streams[i]), numbers[i]) << streams[i];
  // The dialect is the Canadian one, the other dialect France's.
  EXPECT_EQ(global("dialect_canadian"), 1);
  EXPECT_EQ(global("dialect_other"), 0);
}

// The shared value rules under the Canadian program: a derived (-2) or
// unset (-1) target never moves, and an average needs both ends set.
TEST_F(CanadianVowelTargets, TheValueRulesLeaveUnsetAndDerivedTargets) {
  struct Case {
    const char* rule;
    int16_t a, b, want_a, want_b;
  };
  for (const Case& c : {Case{"addval", -2, 100, -2, 100}, Case{"addval", -1, 100, -1, 100},
                        Case{"subval", -2, 100, -2, 100}, Case{"average", 1200, -1, 1200, -1},
                        Case{"average", 1501, 1800, 1650, 1650}}) {
    EXPECT_EQ(run(c.rule, short_cell(0, c.a), short_cell(1, c.b)), 0);
    EXPECT_EQ(cell_value(0), c.want_a) << c.rule << " " << c.a;
    EXPECT_EQ(cell_value(1), c.want_b) << c.rule << " " << c.a;
  }
}

// The dispatch reaches the Canadian rule of each vowel (the tense and the
// lax i here, whose targets tell them apart); a female voice then floors
// B1 at 300 Hz, a male voice's B1 is emitted as it stands; a voice that is
// all breath or locks its breathiness keeps its AH.
TEST_F(CanadianVowelTargets, TheDispatchReachesTheCanadianRuleAndFloorsAFemaleB1) {
  prepare("t *i t");
  EXPECT_EQ(run_muted("stanfren_vals"), 0);
  EXPECT_EQ(global("F1_start"), 280);
  EXPECT_EQ(global("B3"), 250);
  prepare("t *I t");
  EXPECT_EQ(run_muted("stanfren_vals"), 0);
  EXPECT_EQ(global("F1_start"), 360);
  struct Case {
    int16_t tract, breathi, flag_a, b1, want_b1;
  };
  for (const Case& c : {Case{0, 50, 0, 80, 80}, Case{1, 100, 0, 299, 300}, Case{1, 100, 0, 300, 300},
                        Case{1, 100, 0, 450, 450}, Case{1, 50, 1, -1, 300}, Case{1, 100, 0, -2, 300}}) {
    prepare("t *x t");
    voice("vocal_tract", c.tract);
    voice("breathi", c.breathi);
    set_global("voice_flag_a", c.flag_a);
    set_global("B1", c.b1);
    set_global("AH", 9);
    EXPECT_EQ(run_muted("stanfren_vals"), 0);
    EXPECT_EQ(global("B1"), c.want_b1) << "tract " << c.tract << ", B1 " << c.b1;
    if (c.tract == 1) {
      EXPECT_EQ(global("AH"), 9) << "the breathiness rule is not reached";
    }
  }
}

// The nasal a of a female voice keeps three dB less aspiration than the
// voice's sonorants, once the voice has at least 4 dB; that replaces
// whatever the vowel's breathiness gave.
TEST_F(CanadianVowelTargets, AFemaleNasalATakesTheVoicesAspirationLessThree) {
  for (const auto& [ah_voice, want] : {std::pair<int16_t, int16_t>{4, 1}, {10, 7}}) {
    prepare("t *a~ t");
    voice("vocal_tract", 1);
    voice("breathi", 50);
    set_global("AH_voice", ah_voice);
    set_global("TL_voice", 3);
    EXPECT_EQ(run_muted("stanfren_vals"), 0);
    EXPECT_EQ(global("AH"), want) << "AH_voice " << ah_voice;
  }
}

// The tense i: its own targets with no neighbour (the unstressed shift
// needs both), the long stressed i's lowered F2, the stressed i closing on
// the nuclear glide (the offset row's F2 over the onset row's), the onset
// and offset rows by their neighbours (an l before the vowel keeps the
// bilabial row from the offset).
TEST_F(CanadianVowelTargets, TenseITargets) {
  struct Case {
    const char* line;
    Targets want;
  };
  const Case cases[] = {
      {"*i", {280, 280, 2200, 2200, 3000, 3000}},
      {"*i'1^L", {280, 280, 2000, 2100, 3000, 3000}},
      {"t *i'1 j", {350, 280, 2100, 2200, 3000, 3000}},
      {"t^D *i'1 t", {360, 280, 1950, 2200, 3000, 3000}},
      {"l *i'1 t", {280, 280, 2200, 2200, 2800, 3000}},
      // w is a back phone: the back row, tried first, takes it.
      {"w *i'1 t", {280, 280, 2000, 2200, 3000, 3000}},
      {"t *i'1 r", {280, 350, 2200, 2200, 3000, 2900}},
      {"t *i'1 m", {280, 280, 2200, 2100, 3000, 2700}},
      {"l *i'1 m", {280, 280, 2200, 2100, 2800, 2900}},
  };
  for (const Case& c : cases) EXPECT_EQ(run_on("canfren_ph_i", c.line), c.want) << c.line;
  run_on("canfren_ph_i", "t *i'1 r");
  EXPECT_EQ(global("F4_end"), 3300);
}

// A devoiced i after a fricative is given that fricative's noise and tells
// the amplitude rules so; without +0, or after another phone, nothing is
// sent.
TEST_F(CanadianVowelTargets, ADevoicedIAfterAFricativeCarriesItsNoise) {
  for (const auto& [line, sent] : {std::pair<const char*, int16_t>{"f *i^0'0 t", 1}, {"s *i^0'0 t", 1},
                                   {"Z *i^0'0 t", 1}, {"f *i'0 t", 0}, {"t *i^0'0 t", 0}}) {
    run_on("canfren_ph_i", line);
    EXPECT_EQ(global("AF_done"), sent) << line;
  }
}

// The noise goes onto the parallel tracks over the vowel, each amplitude
// on its own track (an s's: A3F 20, A4F 30, A5F 55 dB).
TEST_F(CanadianVowelTargets, ADevoicedIsNoiseLiesOnTheParallelTracks) {
  run_on("canfren_ph_i", "s *i^0'0 t");
  auto track = [&](int t) {
    std::vector<std::pair<int32_t, int32_t>> got;
    int32_t time = 0, v = 0;
    while (arrayStreamNextVal(in_, t, &time, &v) == 1) got.emplace_back(time, v);
    return got;
  };
  using P = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(track(global("A2F_stream")), (P{{100, 0}, {180, 0}}));
  EXPECT_EQ(track(global("A3F_stream")), (P{{100, 20}, {180, 20}}));
  EXPECT_EQ(track(global("A4F_stream")), (P{{100, 30}, {180, 30}}));
  EXPECT_EQ(track(global("A5F_stream")), (P{{100, 55}, {180, 55}}));
}

// The lax I: the destressed word's centring on its own targets, and the
// offset rows that move F3's start.
TEST_F(CanadianVowelTargets, LaxITargets) {
  EXPECT_EQ(run_on("canfren_ph_I", "t *I t", -1), (Targets{330, 330, 2000, 2000, 2700, 2700}));
  EXPECT_EQ(run_on("canfren_ph_I", "t *I k"), (Targets{360, 360, 1900, 2100, 2600, 2800}));
  EXPECT_EQ(run_on("canfren_ph_I", "s *I nj"), (Targets{360, 360, 2000, 2300, 3000, 2800}));
  EXPECT_EQ(global("B3"), 300);
  EXPECT_EQ(run_on("canfren_ph_I", "r *I j"), (Targets{360, 300, 1800, 2100, 2700, 2800}));
}

// The unstressed e of the Canadian program: a previous phone opening a
// morph keeps it as it is, where an i (shift 0) is still lowered; after a
// consonant, an e shorter than 25 ms has its F2 and F3 merged after the
// lowering, one of 25 ms not.
TEST_F(CanadianVowelTargets, TheUnstressedShiftOfAnE) {
  auto shifted = [&](const char* line, int16_t which, int32_t span_tenths_of_us, bool morph) {
    prepare(line);
    if (morph) insert_short("morph", marks_[current_ - 1], marks_.back(), 1);
    rvm::set_int(in_, handle("ph_span"), span_tenths_of_us);
    for (const auto& [c, v] : {std::pair<const char*, int16_t>{"F2_start", 2050}, {"F2_end", 1900},
                               {"F3_start", 2700}, {"F3_end", 2800}, {"F1_start", 400}})
      set_global(c, v);
    EXPECT_EQ(run("adjust_unstressed_ie", short_cell(0, which)), 0);
    return std::vector<int16_t>{global("F1_start"), global("F2_start"), global("F2_end"), global("F3_start"),
                                global("F3_end")};
  };
  using V = std::vector<int16_t>;
  EXPECT_EQ(shifted("a | t *e'0 t", 1, 800000, true), (V{400, 2050, 1900, 2700, 2800}));
  EXPECT_EQ(shifted("a | t *e'0 t", 0, 800000, true), (V{400, 1950, 1800, 2700, 2800}));
  EXPECT_EQ(shifted("a | t *e'0 t", 1, 249999, false), (V{400, 1875, 1875, 2750, 2750}));
  EXPECT_EQ(shifted("a | t *e'0 t", 1, 250000, false), (V{400, 1950, 1800, 2700, 2800}));
}

// The close-mid e: the labial offset row unless an i or y follows that
// labial.
TEST_F(CanadianVowelTargets, CloseMidETargets) {
  EXPECT_EQ(run_on("canfren_ph_e", "t *e'1 m a"), (Targets{420, 420, 2050, 1800, 2700, 2600}));
  EXPECT_EQ(run_on("canfren_ph_e", "t *e'1 m i"), (Targets{420, 420, 2050, 1900, 2700, 2600}));
  EXPECT_EQ(run_on("canfren_ph_e", "p *e'1 nj"), (Targets{390, 380, 1850, 2000, 2600, 2600}));
}

// The open-mid E: a stressed E ending its unit opens, or after the nuclear
// glide rises and fronts; F2's end runs on to an alveolar other than l.
TEST_F(CanadianVowelTargets, OpenMidETargets) {
  EXPECT_EQ(run_on("canfren_ph_E", "j *E'1"), (Targets{430, 430, 1875, 1875, 2700, 2700}));
  EXPECT_EQ(run_on("canfren_ph_E", "t *E'1"), (Targets{580, 580, 1775, 1775, 2700, 2700}));
  EXPECT_EQ(run_on("canfren_ph_E", "t *E'0 t a"), (Targets{550, 550, 1775, -2, 2550, 2550}));
  EXPECT_EQ(run_on("canfren_ph_E", "t *E'0 l a"), (Targets{550, 550, 1775, 1700, 2550, 2550}));
}

// The long E: the long treatment in the stressed syllable (with no next
// phone no offset row, B1 100), an E's targets in another syllable of a
// word that keeps its stress; before a unit-final r F1's start is raised
// and held at 725, before r and a pause it keeps the long quality.
TEST_F(CanadianVowelTargets, LongETargets) {
  EXPECT_EQ(run_on("canfren_ph_E_long", "t *E'1^L"), (Targets{650, 600, 1600, 1675, 2600, 2600}));
  EXPECT_EQ(global("B1"), 100);
  EXPECT_EQ(global("B3"), 100);
  EXPECT_EQ(run_on("canfren_ph_E_long", "t *E'1^L r"), (Targets{675, 675, 1650, 1700, 2650, 2650}));
  EXPECT_EQ(global("B1"), 150);
  EXPECT_EQ(run_on("canfren_ph_E_long", "r *E'1^L r"), (Targets{725, 675, 1550, 1700, 2650, 2650}));
  EXPECT_EQ(run_on("canfren_ph_E_long", "t *E'1^L r #"), (Targets{650, 650, 1600, 1600, 2600, 2600}));
  syll_value_ = 0;
  EXPECT_EQ(run_on("canfren_ph_E_long", "t *E'0^L t a"), (Targets{550, 550, 1775, -2, 2550, 2550}));
  // In a destressed word a closing consonant group keeps the long quality.
  EXPECT_EQ(run_on("canfren_ph_E_long", "t *E'0^L s t", -1), (Targets{650, 600, 1600, 1675, 2600, 2600}));
}

// The dispatch sends a long E to the long E's rule, a short one to E's.
TEST_F(CanadianVowelTargets, ALongEReachesItsOwnRule) {
  prepare("t *E'1^L");
  EXPECT_EQ(run_muted("stanfren_vals"), 0);
  EXPECT_EQ(global("F1_start"), 650);
  prepare("t *E'1");
  EXPECT_EQ(run_muted("stanfren_vals"), 0);
  EXPECT_EQ(global("F1_start"), 580);
}

// The front a: the palatal glide's closing after the offset row, the
// morph's edge after the vowel that stops the offset rows, a stressed a
// closed up to its word's end.
TEST_F(CanadianVowelTargets, FrontATargets) {
  EXPECT_EQ(run_on("canfren_ph_a", "f *a'0 j"), (Targets{725, 725, 1325, 1450, 2700, 2700}));
  EXPECT_EQ(run_on("canfren_ph_a", "f *a'0 | k a"), (Targets{750, 750, 1450, 1500, 2700, 2600}));
  prepare("f *a'0 | k a");
  insert_short("morph", marks_[0], marks_[current_ + 1], 1);
  ASSERT_EQ(run("canfren_ph_a"), 0);
  EXPECT_EQ(targets(), (Targets{750, 750, 1450, 1450, 2700, 2700}));
  EXPECT_EQ(run_on("canfren_ph_a", "f *a'1 s t"), (Targets{750, 750, 1400, 1400, 2700, 2700}));
  EXPECT_EQ(run_on("canfren_ph_a", "f *a'0 s t"), (Targets{750, 750, 1450, 1500, 2700, 2700}));
  // The coda r row, then the closed syllable's fronting.
  EXPECT_EQ(run_on("canfren_ph_a", "f *a'1 r | t a"), (Targets{750, 750, 1400, 1300, 2700, 2700}));
}

// The back A: its floors outside the primary-stressed syllable (the
// starts only after a phone other than w), its raising in that syllable
// at the word's end (the offset rows skipped, the stream's last phone
// counting as the end) and before the nuclear glide.
TEST_F(CanadianVowelTargets, BackATargets) {
  syll_value_ = 0;
  EXPECT_EQ(run_on("canfren_ph_A", "t *A t a"), (Targets{700, 700, 1225, 1350, 2600, 2700}));
  EXPECT_EQ(run_on("canfren_ph_A", "w *A t a"), (Targets{600, 700, 1000, 1350, 2600, 2700}));
  EXPECT_EQ(run_on("canfren_ph_A", "*A t a"), (Targets{675, 700, 1175, 1350, 2600, 2700}));
  syll_value_ = 1;
  EXPECT_EQ(run_on("canfren_ph_A", "t *A | t a"), (Targets{750, 750, 1200, 1200, 2600, 2600}));
  EXPECT_EQ(global("B1"), 150);
  EXPECT_EQ(run_on("canfren_ph_A", "t *A"), (Targets{750, 750, 1200, 1200, 2600, 2600}));
  nucleus_to_word_end_ = true;
  EXPECT_EQ(run_on("canfren_ph_A", "t *A j"), (Targets{750, 675, 1175, 1475, 2600, 2600}));
  nucleus_to_word_end_ = false;
  EXPECT_EQ(run_on("canfren_ph_A", "w *A r"), (Targets{650, 700, 1050, 1150, 2600, 2500}));
  EXPECT_EQ(global("F4_end"), 3500);
}

}  // namespace
}  // namespace vowels_test
