// The Italian vowel targets on a line of phones (the French programs'
// segment chart, laid on the Italian program, whose voice it sets): the segment's targets reset
// as the acoustic stage resets them, a vowel rule, the driver or the
// nasalization and breathiness steps run on the line's "*name" phone, and
// its targets read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/itit61/itit61_program.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace vowels_test {
namespace {

// F1_targ, F1_targ2, F2_targ, F2_targ2, F3_targ, F3_targ2.
using Targets = std::array<int16_t, 6>;

struct Case {
  const char* rule;
  const char* line;
  Targets expected;
  int16_t word_stress = 0;  // the stress_level of the phone's word
};

// The voice's defaults the reset starts from.
constexpr int16_t kB1 = 90, kB2 = 110, kB3 = 150, kB4 = 200, kB5 = 250, kF4 = 3300, kF5 = 4100;

class ItalianVowels : public frfr61_test::SegmentChart {
 protected:
  static constexpr const char* kTargets[] = {"F1_targ", "F1_targ2", "F2_targ", "F2_targ2", "F3_targ", "F3_targ2"};
  ItalianVowels() : SegmentChart(itit61::kDialect) { voice_record_ = "voice_rec"; }

  // The line laid, its phone in hand the segment and its own nucleus, the
  // targets reset, a male voice in force and the Italian variant.
  void prepare(const std::string& line, int16_t word_stress = 0) {
    lay_line(line);
    set_ptr("seg_start_ptr", marks_[current_]);
    set_ptr("seg_end_ptr", marks_[current_ + 1]);
    set_ptr("nuc_start_ptr", marks_[current_]);
    set_ptr("nuc_end_ptr", marks_[current_ + 1]);
    set_ptr("word_start_ptr", marks_[word_span().first]);
    word_stress_level(word_stress);
    for (const auto& [name, v] : std::initializer_list<std::pair<const char*, int16_t>>{
             {"B1_dflt", kB1}, {"B2_dflt", kB2}, {"B3_dflt", kB3}, {"B4_dflt", kB4}, {"B5_dflt", kB5},
             {"B1_targ", kB1}, {"B2_targ", kB2}, {"B3_targ", kB3}, {"B4_targ", kB4}, {"B5_targ", kB5},
             {"F4_dflt", kF4}, {"F5_dflt", kF5}, {"F4_targ", kF4}, {"F5_targ", kF5}, {"F4_targ2", -1}, {"F5_targ2", -1}, {"AV_targ", 0},
             {"AH_targ", 0}, {"TL_targ", 0}, {"AH_set", 0}, {"TL_set", 0}})
      set_global(name, v);
    for (const char* t : kTargets) set_global(t, -1);
    voice("vocal_tract", 0);
    voice("breathi", 0);
    set_global("synth_mode", global("MODE_5"));
  }
  void word_stress_level(int16_t level) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("word")];
    for (uint32_t t : chart_tokens("word"))
      pvv::store<int16_t>(rvm::tok_data(t) + d.field_offsets[rvm::field_number(manifest(), "word", "stress_level")],
                          level);
  }
  Targets targets() const {
    Targets out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = global(kTargets[i]);
    return out;
  }
  Targets run_on(const char* rule, const std::string& line, int16_t word_stress = 0) {
    prepare(line, word_stress);
    EXPECT_EQ(run_quietly(rule), 0) << rule << " on " << line;
    return targets();
  }
  void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
      EXPECT_EQ(run_on(c.rule, c.line, c.word_stress), c.expected) << c.rule << " on " << c.line;
  }
};

// a: its own values merged over a vowel with no neighbour row; the velar's
// derived start, the unstressed glide before it, the reduction of F1 after
// a front glide (and the syllable's edge between them), the hiatus and
// the word's end.
TEST_F(ItalianVowels, OpenVowelRowsReductionAndEnd) {
  check({
      {"stanital_ph_a", "# *a'1 #", {850, -1, 1450, -1, 2500, 2500}},
      {"stanital_ph_a", "k *a'1 t", {850, -1, -2, 1500, -2, 2600}},
      {"stanital_ph_a", "# *a'0 y", {800, -1, 1450, -2, 2500, -2}},
      {"stanital_ph_a", "# *a'1 y", {850, -1, 1500, -1, 2500, 2600}},
      {"stanital_ph_a", "y *a'0 #", {750, -1, 1525, -1, 2500, 2500}},
      {"stanital_ph_a", "y *a'1 #", {800, -1, 1525, -1, 2500, 2500}},
      {"stanital_ph_a", "y *a'1 #", {750, -1, 1525, -1, 2500, 2500}, -1},
      {"stanital_ph_a", "y . *a'1 #", {800, -1, 1500, -1, 2500, 2500}},
      // Before another vowel the end is the next vowel's; the start stays.
      {"stanital_ph_a", "t *a'0 i'0", {800, -1, 1500, -2, 2600, -2}},
      // At the word's end the two F2 targets stay apart.
      {"stanital_ph_a", "t *a'1 | t", {850, -1, 1500, 1500, 2600, 2600}},
      // Before r then i, and before l then i (string D) or another phone.
      {"stanital_ph_a", "# *a'1 r i", {850, -1, 1500, -1, 2500, 2500}},
      {"stanital_ph_a", "# *a'1 l i", {850, -1, 1475, -1, 2500, 2500}},
      {"stanital_ph_a", "# *a'1 l o", {850, -1, 1475, -1, 2500, 2600}},
  });
}

// i and the nuclear y: the worked values of the unstressed steps, the
// vowel before it inside and across a syllable, and the y that ends its
// syllable (an i) or not (its own F1 and voicing).
TEST_F(ItalianVowels, HighFrontVowelAndGlide) {
  check({
      {"stanital_ph_i", "# *i'1 #", {270, -1, 2240, 2240, 2850, 2850}},
      {"stanital_ph_i", "t *i'0 t", {270, -1, 2040, 2090, 2750, 2750}},
      {"stanital_ph_i", "t *i'0 a", {270, -1, -2, 2090, 2850, 2800}},
      {"stanital_ph_i", "t *i'0 y", {270, -1, 2140, 2240, 2850, 2850}},
      {"stanital_ph_i", "a *i'0 #", {270, -1, 2040, 2240, 2550, 2850}},
      {"stanital_ph_i", "a . *i'0 #", {270, -1, 2190, 2240, 2800, 2850}},
      {"stanital_ph_i", "t *i'1 r", {270, -1, 2140, 1890, 2850, 2700}},
      {"stanital_ph_y", "t *y'1 . a", {270, -1, 2140, 2190, 2850, 2800}},
  });
  run_on("stanital_ph_y", "t *y'1 a");
  EXPECT_EQ(globals({"F1_targ", "AV_targ"}), (std::vector<int16_t>{200, 52}));
}

// e and E: their own values, the merge of a weak vowel (a destressed word's
// too), the rows that end their list without a change, e's row before C
// and the derived targets beside a vowel and a lateral.
TEST_F(ItalianVowels, MidFrontVowels) {
  check({
      {"stanital_ph_e", "# *e'1 #", {450, -1, 2000, 2100, 2700, 2700}},
      {"stanital_ph_e", "# *e'0 #", {450, -1, 1950, -1, 2700, 2700}},
      {"stanital_ph_e", "# *e'1 #", {450, -1, 1950, -1, 2700, 2700}, -1},
      {"stanital_ph_E", "# *E'0 #", {500, -1, 1800, -1, 2600, 2600}},
      {"stanital_ph_e", "u *e'1 w", {450, -1, 1800, 1900, 2450, 2600}},
      {"stanital_ph_e", "u *e'0 w", {450, -1, 1750, -1, 2450, 2600}},
      {"stanital_ph_e", "S *e'1 p", {450, -1, 2000, 1950, 2700, 2500}},
      {"stanital_ph_e", "p *e'1 l", {450, -1, 1850, 2000, 2500, 2700}},
      {"stanital_ph_e", "a *e'0 L", {450, -1, -2, -2, -2, -2}},
      {"stanital_ph_E", "a *E'0 l", {500, -1, -2, 1900, -2, 2600}},
      {"stanital_ph_E", "l *E'0 a", {500, -1, 1900, -2, 2600, -2}},
      {"stanital_ph_E", "r *E'1 R", {550, -1, 1700, 1700, 2500, 2500}},
  });
}

// u and the nuclear w: the worked values of the fronting, the derived
// edges of a u after or before a labial, C's exception, the word's end.
TEST_F(ItalianVowels, HighBackVowelAndGlide) {
  check({
      {"stanital_ph_u", "# *u'1 #", {280, -1, 800, 800, 2400, 2400}},
      {"stanital_ph_u", "# *u'0 #", {280, -1, 1050, -1, 2400, 2400}},
      {"stanital_ph_u", "t *u'0 d", {280, -1, 1140, -1, 2400, 2400}},
      {"stanital_ph_u", "p *u'0 n", {280, -1, -2, 900, -2, 2400}},
      {"stanital_ph_u", "p *u'0 l", {280, -1, 1100, -1, 2400, 2400}},
      {"stanital_ph_u", "t *u'0 | d", {280, -1, 880, 900, 2400, 2400}},
      {"stanital_ph_u", "i *u'0 t", {280, -1, -2, -2, -2, 2400}},
      {"stanital_ph_u", "t *u'0 p", {280, -1, 880, -2, 2400, -2}},
      // Before a rhotic F3 runs through; F2 is fronted from both targets.
      {"stanital_ph_u", "# *u'0 r", {280, -1, 1075, -1, 2400, -2}},
  });
  run_on("stanital_ph_u", "# *u'1 #");
  EXPECT_EQ(globals({"F4_targ", "F5_targ"}), (std::vector<int16_t>{3500, 3900}));
  EXPECT_EQ(run_on("stanital_ph_w", "t *w'0 t"), (Targets{400, -1, 1020, -1, 2560, -1}));
  EXPECT_EQ(global("B3_targ"), 500);
}

// o and open o: their own values, a labial before that shifts nothing, the
// rows in which the two differ, and the unstressed end (before the
// lateral, after a labial, the held values, a destressed word).
TEST_F(ItalianVowels, BackMidVowels) {
  check({
      {"stanital_ph_o", "# *o'1 #", {470, -1, 900, 900, 2500, 2500}},
      {"stanital_ph_c", "# *c'1 #", {600, -1, 1000, 1000, 2450, 2450}},
      {"stanital_ph_o", "p *o'1 t", {470, -1, 900, 950, 2500, 2500}},
      {"stanital_ph_o", "t *o'1 i", {470, -1, 1000, 1100, 2500, 2400}},
      {"stanital_ph_c", "t *c'1 i", {600, -1, 1050, 1100, 2450, 2500}},
      {"stanital_ph_o", "t *o'1 N", {470, -1, 1000, 1150, 2500, 2500}},
      {"stanital_ph_c", "t *c'1 N", {600, -1, 1050, 1100, 2450, 2450}},
      {"stanital_ph_o", "t *o'1 r i", {470, -1, 1000, 1020, 2500, -2}},
      {"stanital_ph_c", "t *c'1 r a", {600, -1, 1050, 1000, 2450, -2}},
      {"stanital_ph_o", "t *o'1 k i", {470, -1, 1000, 1100, 2500, 2500}},
      {"stanital_ph_o", "*o'0 e", {470, -1, 950, -1, 2500, -1}},
      {"stanital_ph_o", "p *o'0 l", {470, 500, 900, 950, 2500, 2500}},
      {"stanital_ph_c", "t *c'0 l", {600, 550, 1050, 1000, 2450, 2450}},
      {"stanital_ph_o", "p *o'0 t", {470, -1, -2, 950, -2, 2500}},
      {"stanital_ph_o", "t *o'1 t", {470, -1, 975, -1, 2500, -1}, -1},
  });
}

// The driver: each vowel reaches its rule, a nucleus that is none of them
// keeps the reset, and the breathiness runs only for a female voice that
// is not all breath; the hook runs it only while Italian is in force.
TEST_F(ItalianVowels, DriverDispatchAndBreathinessGate) {
  prepare("t *o'1 t");
  EXPECT_EQ(run_quietly("nucleus_vals"), 0);
  EXPECT_EQ(global("F1_targ"), 470);
  prepare("t *l'1 t");
  EXPECT_EQ(run_quietly("stanital_vals"), 0);
  EXPECT_EQ(targets(), (Targets{-1, -1, -1, -1, -1, -1}));
  struct Gate {
    int16_t tract, breathi;
    int16_t tl_set;
  };
  for (const Gate g : {Gate{1, 100, 0}, Gate{1, 99, 1}, Gate{0, 50, 0}, Gate{1, 0, 1}}) {
    prepare("t *a'1 t");
    voice("vocal_tract", g.tract);
    voice("breathi", g.breathi);
    EXPECT_EQ(run_quietly("stanital_vals"), 0);
    EXPECT_EQ(global("TL_set"), g.tl_set) << g.tract << " " << g.breathi;
  }
  prepare("t *o'1 t");
  set_global("synth_mode", static_cast<int16_t>(global("MODE_5") + 1));
  EXPECT_EQ(run_quietly("nucleus_vals"), 0);
  EXPECT_EQ(global("F1_targ"), -1);
}

// The segment reset, then the vowel driver: formants unset, the voice's
// upper formants and bandwidths, the nasal pole and zero at rest, the
// sources, flags and burst cleared; then the vowel's own targets.
TEST_F(ItalianVowels, SegmentResetThenTheVowelsTargets) {
  prepare("t *a'1 t");
  for (const char* g : {"F1_targ2", "F4_targ2", "B2_targ", "AV_targ", "AF_targ", "TL_set", "AV_set", "burst_AF"})
    set_global(g, 123);
  set_global("FNP_targ", 321);
  EXPECT_EQ(run("set_seg_default_acoustic_vals"), 0);
  EXPECT_EQ(globals({"F4_targ", "F4_targ2", "F5_targ", "B2_targ", "FNP_targ", "FNZ_targ", "AV_targ", "AF_targ",
                     "TL_set", "AV_set", "burst_AF", "nuc_AV_start"}),
            (std::vector<int16_t>{kF4, -1, kF5, kB2, 200, 200, 0, 0, 0, 0, 0, -1}));
  EXPECT_EQ(run_quietly("nucleus_vals"), 0);
  EXPECT_EQ(targets(), (Targets{850, -1, 1500, -1, 2600, 2600}));
}

// A vowel before a nasal of its word: B1 from the voice's, wider for a
// female tract, then by the vowel's quality; none when the nucleus ends
// in the nasal or at the word's end.
TEST_F(ItalianVowels, NasalizationBandwidths) {
  const auto bands = [&] { return globals({"B1_targ", "B2_targ", "B3_targ", "B4_targ", "B5_targ"}); };
  const auto on = [&](const char* line, int16_t tract = 0) {
    prepare(line);
    voice("vocal_tract", tract);
    set_global("B1_targ", 77);
    EXPECT_EQ(run("nasalize_vow"), 0) << line;
    return bands();
  };
  using B = std::vector<int16_t>;
  EXPECT_EQ(on("t *w'1 n a"), (B{kB1 + 150, kB2, kB3, kB4, kB5}));
  EXPECT_EQ(on("t *w'1 n a", 1), (B{kB1 + 200, kB2, kB3, kB4, kB5}));
  EXPECT_EQ(on("t *a'1 n a"), (B{kB1 + 150, kB2, kB3 + 150, kB4, kB5}));
  EXPECT_EQ(on("t *e'1 m a"), (B{kB1 + 100, kB2, kB3, kB4, kB5 + 50}));
  EXPECT_EQ(on("t *y'1 m a"), (B{kB1 + 100, kB2, kB3, kB4, kB5 + 50}));
  EXPECT_EQ(on("t *o'1 n a"), (B{kB1 + 200, kB2 + 100, kB3, kB4 - 50, kB5 - 50}));
  EXPECT_EQ(on("t *o'1 N a"), (B{kB1 + 150, kB2, kB3, kB4, kB5}));
  EXPECT_EQ(on("t *o'1 | n a"), (B{77, kB2, kB3, kB4, kB5}));
  prepare("t *a'1 n t");
  set_ptr("nuc_end_ptr", marks_[3]);
  EXPECT_EQ(run("nasalize_vow"), 0);
  EXPECT_EQ(bands(), (B{kB1, kB2, kB3, kB4, kB5}));
}

// A female voice's breathiness: the worked values by vowel class, stress,
// a nasal after the nucleus and a statement; the flags set in every case.
TEST_F(ItalianVowels, FemaleBreathiness) {
  struct Breath {
    const char* line;
    const char* type;
    int16_t tl_base, ah_voice;
    std::vector<int16_t> expected;  // TL_targ, AH_targ, TL_set, AH_set
  };
  for (const Breath& b : {
           Breath{"t *u'1 t", "?", 3, 10, {2, 13, 1, 1}},
           Breath{"t *a'1 t", "?", 2, 4, {3, 0, 1, 1}},
           Breath{"t *e'0 n t", ".", 0, 12, {2, 3, 1, 1}},
           Breath{"t *u'1 t", "?", 1, 0, {0, 0, 1, 1}},
           Breath{"t *l'1 t", ",", 4, 6, {4, 6, 1, 1}},
       }) {
    prepare(b.line);
    phrase_type(b.type);
    set_global("TL_base", b.tl_base);
    set_global("AH_voice", b.ah_voice);
    EXPECT_EQ(run("modify_breathiness_for_femV"), 0);
    EXPECT_EQ(globals({"TL_targ", "AH_targ", "TL_set", "AH_set"}), b.expected) << b.line;
  }
}

// A range's phone reaches the engine as an index mark; the range that ends
// where the input does adds the end marker (the inp value 197); with the
// caller not asking, nothing is reported and the rule still succeeds.
TEST_F(ItalianVowels, PhonemeIndexMarksTheRangeAndTheInputEnd) {
  using Marks = std::vector<std::pair<int32_t, int32_t>>;
  Marks heard;
  prepare("*c t a");
  registerPhonemeCallback(
      in_, [](int32_t v, int32_t at, void* user) { static_cast<Marks*>(user)->emplace_back(v, at); }, &heard);
  rvm::linkbuf_of(in_)->want_phoneme_indices = 1;
  EXPECT_EQ(value("inp", "name", "\xA4"), 197);
  set_ptr("input_end", marks_[3]);
  ASSERT_EQ(run("PhonemeIndex", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[1])), pvv::kRuleSucceeded);
  EXPECT_EQ(heard, (Marks{{'c', 0}}));
  heard.clear();
  ASSERT_EQ(run("PhonemeIndex", ptr_cell(0, marks_[2]), ptr_cell(1, marks_[3])), pvv::kRuleSucceeded);
  EXPECT_EQ(heard, (Marks{{'a', 0}, {0xA4, 0}}));
  heard.clear();
  rvm::linkbuf_of(in_)->want_phoneme_indices = 0;
  ASSERT_EQ(run("PhonemeIndex", ptr_cell(0, marks_[2]), ptr_cell(1, marks_[3])), pvv::kRuleSucceeded);
  EXPECT_TRUE(heard.empty());
}

// The value tables hold a row per row of the rules' lists.
TEST(ItalianVowelData, TableRows) {
  program_test::expect_table_rows(itit61_data_files, itit61::kManifestStreams, itit61::kStreamCount,
                                  "vowels/vowels.data",
                                  {{"vowel_a", 23}, {"vowel_i", 16}, {"vowel_y", 1}, {"vowel_e", 12}, {"vowel_E", 13},
                                   {"vowel_u", 18}, {"vowel_u_fronting", 2}, {"vowel_w", 1}, {"vowel_o", 23},
                                   {"vowel_c", 23}, {"nasalize", 5}, {"female_breathiness", 4},
                                   {"female_breathiness_steps", 3}});
}

}  // namespace
}  // namespace vowels_test
