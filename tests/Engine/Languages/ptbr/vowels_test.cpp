// The Brazilian Portuguese front oral vowels on a line of phones (the
// French programs' segment chart, laid on the Portuguese program): the
// segment's targets reset as the acoustic stage resets them, a vowel rule
// run on the line's "*name" phone, and its targets read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/ptbr/ptbr_program.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace vowels_test {
namespace {

// f1_left, f1_right, f2_left, f2_right, f3_left, f3_right.
using Targets = std::array<int16_t, 6>;

struct Case {
  const char* rule;
  const char* line;
  Targets expected;
  int16_t unstressed = 0;  // syll_unstressed
  const char* stress_pos = "spos_tonic";  // syll_stress_pos, by its constant's name
};

// The voice's F4, the reset's start of the segment's F4, and its
// bandwidths; a real's one in its fixed point.
constexpr int16_t kVoiceF4 = 3300;
constexpr int16_t kVoiceB1 = 60, kVoiceB2 = 90, kVoiceB3 = 150, kVoiceB4 = 250;
constexpr int32_t kRealOne = 10000;

class PortugueseVowels : public frfr61_test::SegmentChart {
 protected:
  static constexpr const char* kTargets[] = {"f1_left", "f1_right", "f2_left", "f2_right", "f3_left", "f3_right"};
  PortugueseVowels() : SegmentChart(ptbr::kDialect) { voice_record_ = "voice_rec"; }

  // The line laid, its phone in hand the segment, the word's start set, the
  // formant targets and the nasal pole and zero as the reset leaves them.
  Targets run_on(const char* rule, const std::string& line, int16_t unstressed,
                 const char* stress_pos = "spos_tonic") {
    lay_line(line);
    set_ptr("cur_phone", marks_[current_]);
    set_ptr("cur_phone_end", marks_[current_ + 1]);
    set_ptr("word_start_ptr", marks_[word_span().first]);
    for (const char* t : kTargets) set_global(t, -1);
    set_global("f4_left", kVoiceF4);
    set_global("f4_right", -1);
    set_global("fnp_target", 200);
    set_global("fnz_target", 200);
    set_global("syll_unstressed", unstressed);
    set_global("syll_stress_pos", global(stress_pos));
    set_ptr("phr_start", marks_[0]);
    set_ptr("trans_end", marks_[current_ + trans_after_]);
    set_ptr("nuc_end", marks_[current_ + nuc_after_]);
    set_global("syll_stress", unstressed == 1 ? 0 : 1);
    set_global("word_stress_level", word_stress_);
    rvm::set_int(in_, handle("seg_dur"), seg_dur_ms_ * kRealOne);
    for (const auto& [name, v] : std::initializer_list<std::pair<const char*, int16_t>>{
             {"voice_b1", kVoiceB1}, {"voice_b2", kVoiceB2}, {"voice_b3", kVoiceB3}, {"voice_b4", kVoiceB4}})
      set_global(name, v);
    EXPECT_EQ(run_quietly(rule), 0) << rule << " on " << line;
    Targets out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = global(kTargets[i]);
    return out;
  }
  // How many phones after the one in hand the transition and the nucleus
  // end; the word's stress level; the segment's length (ms).
  int trans_after_ = 1;
  int nuc_after_ = 1;
  int16_t word_stress_ = 1;
  int32_t seg_dur_ms_ = 60;
  void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
      EXPECT_EQ(run_on(c.rule, c.line, c.unstressed, c.stress_pos), c.expected) << c.rule << " on " << c.line;
  }
};

// i: its own values, a row of each list (the first phone of the line has
// no left context), and the glide of an unstressed word-final i towards
// the next word, which needs the word's end inside the phrase, a vowel
// that does not start its word, and an F2 end still above 2000.
TEST_F(PortugueseVowels, HighFrontVowel) {
  check({
      {"por_ph_i", "*i'1 t", {270, -1, 2190, 2190, 2800, 2800}},
      {"por_ph_i", "S *i'1 t", {270, -1, 2290, 2190, 2900, 2800}},
      {"por_ph_i", "R *i'1 k", {270, -1, 2090, 2290, 2350, 2500}},
      {"por_ph_i", "L *i'1 Z", {270, -1, 2090, -2, 2650, -2}},
      {"por_ph_i", "t *i'0 | a", {270, -1, 2190, 1840, 2800, 2800}, 1},
      {"por_ph_i", "t *i'0 | u", {270, -1, 2190, 1990, 2800, 2700}, 1},
      {"por_ph_i", "t *i'0 | e~", {270, -1, 2190, 2190, 2800, 2800}, 1},
      {"por_ph_i", "t *i'0 ! a", {270, -1, 2190, 2190, 2800, 2800}, 1},
      {"por_ph_i", "t | *i'0 | a", {270, -1, 2190, 2190, 2800, 2800}, 1},
      {"por_ph_i", "t *i'1 | a", {270, -1, 2190, 2190, 2800, 2800}},
  });
}

// e: its own values at the line's ends, the unstressed mean (1800 held),
// a glide that keeps it off, N's nasal zero above the pole and lowered
// F1, the velar before a back vowel, and the -2 edges beside a palatal.
TEST_F(PortugueseVowels, CloseMidFrontVowel) {
  check({
      {"por_ph_e", "*e'1 t", {350, 350, 1900, 1900, 2600, 2600}},
      {"por_ph_e", "t *e'0 t", {350, 350, 1800, -1, 2600, 2600}, 1},
      {"por_ph_e", "t *e'0 y", {350, 350, 1900, -2, 2600, -2}, 1},
      {"por_ph_e", "w *e'1 k u", {350, 350, 1500, 1600, 2500, 2600}},
      {"por_ph_e", "w *e'1 k i", {350, 350, 1500, 2000, 2500, 2600}},
      {"por_ph_e", "a *e'0 S", {350, 350, -2, -2, -2, -2}, 1},
      {"por_ph_e", "a *e'1 S", {350, 350, 1900, 1900, 2600, 2600}},
      {"por_ph_e", "t *e'1 R", {380, 350, 1900, 1900, 2600, 2400}},
      {"por_ph_e", "t *e'1 m", {330, 350, 1900, 1900, 2600, 2600}},
  });
  EXPECT_EQ(run_on("por_ph_e", "t *e'1 N", 0), (Targets{330, 350, 1900, -2, 2600, -2}));
  EXPECT_EQ(global("fnz_target"), 220);
  EXPECT_EQ(run_on("por_ph_e", "t *e'1 t", 0)[0], 350);
  EXPECT_EQ(global("fnz_target"), 200);
}

// Open e: the same stressed or not, a palatal or front phone that ends the
// right list with no change (the later rows not tried), the tap's -2
// edges, the open vowel's raised F1 and the labial's lowered end.
TEST_F(PortugueseVowels, OpenMidFrontVowel) {
  check({
      {"por_ph_E", "t *E'1 t", {500, 550, 1700, 1600, 2550, 2350}},
      {"por_ph_E", "t *E'0 t", {500, 550, 1700, 1600, 2550, 2350}, 1},
      {"por_ph_E", "t *E'1 S", {500, 550, 1700, 1600, 2550, 2350}},
      {"por_ph_E", "t *E'1 r", {500, 550, 1700, -2, 2550, -2}},
      {"por_ph_E", "t *E'1 a", {500, 600, 1700, 1600, 2550, 2350}},
      {"por_ph_E", "y *E'1 p", {500, 550, 1850, 1450, 2630, 2270}},
      {"por_ph_E", "u~ *E'1 g o", {500, 550, 1500, 1475, 2470, 2250}},
  });
}

// a: the three own sets (tonic before a nasal inside the word, post-tonic
// with F4, the others), the labial's fixed start, the palatals across a
// word's end that leave the right list untried, and the unstressed
// word-final steps.
TEST_F(PortugueseVowels, OpenCentralVowel) {
  check({
      {"por_ph_a", "t *a'1 m a", {450, 450, 1350, 1350, 2250, 2250}},
      {"por_ph_a", "t *a'1 | m a", {650, 650, 1250, 1250, 2350, 2350}},
      {"por_ph_a", "t *a'0 t", {550, 550, 1350, 1350, 2300, 2300}, 0, "spos_posttonic"},
      {"por_ph_a", "p *a'1 t", {650, 650, 1200, 1250, 2350, 2350}},
      {"por_ph_a", "p *a'0 t", {550, 550, 1200, 1350, 2300, 2300}, 0, "spos_late"},
      {"por_ph_a", "N *a'1 | N", {500, 500, 1500, 1500, 2550, 2550}},
      {"por_ph_a", "t *a'0 | i", {650, 650, 1500, -2, 2350, 2450}, 1},
      {"por_ph_a", "t *a'0 ! i", {650, 650, 1250, 1350, 2350, 2450}, 1},
      {"por_ph_a", "w *a'0 u", {500, 650, 1100, 1100, 2300, 2300}, 1},
      {"por_ph_a", "t *a'1 s i", {650, 650, 1250, 1400, 2350, 2350}},
      {"por_ph_a", "t *a'1 #", {650, 650, 1250, 1200, 2350, 2350}},
  });
  // Post-tonic F4 3500 at both edges; a palatal after lowers its end to
  // 3300, and with the other own sets leaves no end point of its own.
  run_on("por_ph_a", "t *a'0 S", 0, "spos_posttonic");
  EXPECT_EQ(globals({"f4_left", "f4_right"}), (std::vector<int16_t>{3500, 3300}));
  run_on("por_ph_a", "t *a'1 S", 0);
  EXPECT_LT(global("f4_right"), 1);
}

// Open o and o: their own values, the unstressed flattening (+150 over
// 900 Hz, +70 below), the labial before that leaves only o's start
// without a point of its own, the halved rise into a z, a missing next
// phone that fails the negated test.
TEST_F(PortugueseVowels, BackMidVowels) {
  check({
      {"por_ph_c", "t *c'1 t", {550, 550, 1000, 1000, 2400, 2400}},
      {"por_ph_c", "t *c'0 t", {550, 550, 1150, -1, 2400, -1}, 1},
      {"por_ph_c", "p *c'0 t", {550, 550, 900, -2, 2400, -2}, 1},
      {"por_ph_c", "N *c'0 t", {550, 550, 1170, -1, 2275, -1}, 1},
      {"por_ph_c", "t *c'1 R", {550, 520, 1000, 1200, 2400, 2100}},
      {"por_ph_o", "t *o'1 t", {425, 425, 900, 1000, 2550, 2550}},
      {"por_ph_o", "k *o'0 k", {425, 425, 870, -1, 2550, -1}, 1},
      {"por_ph_o", "p *o'0 t", {425, 425, -2, 1000, -2, 2550}, 1},
      {"por_ph_o", "p *o'0 a", {425, 425, 800, 850, 2550, 2550}, 1},
      {"por_ph_o", "p *o'0", {425, 425, 870, -1, 2550, -1}, 1},
      {"por_ph_o", "S *o'0 t", {350, 425, 1200, -1, 2550, -1}, 1},
      {"por_ph_o", "k *o'1 z", {425, 425, 800, 900, 2550, 2550}},
  });
  // The rise 800 to 1100 into the z after the transition becomes 950.
  trans_after_ = 2;
  EXPECT_EQ(run_on("por_ph_o", "k *o'1 y z", 0)[3], 950);
  EXPECT_EQ(run_on("por_ph_o", "k *o'1 y t", 0)[3], 1100);
}

// u: the phrase's start that ends the left list, the unstressed word end
// (F1 350, then u~ after it: 400 and 600, nothing more), the -2 end before
// another word, and the start raised before i.
TEST_F(PortugueseVowels, HighBackVowel) {
  check({
      {"por_ph_u", "*u'1 t", {250, 250, 700, 800, 2250, 2300}},
      {"por_ph_u", "t *u'0 | u~", {350, 400, 800, 600, 2300, 2300}, 1},
      {"por_ph_u", "t *u'0 | t", {350, 350, 800, -2, 2300, 2300}, 1},
      {"por_ph_u", "t *u'0 | i", {350, 350, 1100, -2, 2300, 2400}, 1},
      {"por_ph_u", "t *u'0 ! t", {250, 250, 800, -2, 2300, 2300}, 1},
      {"por_ph_u", "S *u'1 L", {250, 250, 1500, 850, 2500, -2}},
      {"por_ph_u", "S *u'1 l", {250, 250, 1500, 900, 2500, 2300}},
      {"por_ph_u", "p *u'1 p i", {250, 250, 800, 850, 2300, 2300}},
  });
}

// i~ and e~: i~'s unset ends when unstressed (a velar after it then moves
// nothing), its wide bandwidths (B2 twice the voice's B2) and the zero
// 100 Hz above the pole; e~'s moving targets in mid-word, and a word it
// starts, whose ends run to a consonant after the word or hold.
TEST_F(PortugueseVowels, NasalFrontVowels) {
  check({
      {"por_ph_i_nas", "t *i~'0 k", {350, -1, 2100, -1, 2600, -1}, 1},
      {"por_ph_i_nas", "R *i~'0 k", {350, -1, 2000, -1, 2150, -1}, 1},
      {"por_ph_i_nas", "t *i~'1 k", {350, -1, 2100, 2600, 2600, 2600}},
      {"por_ph_e_nas", "t *e~'0 t", {480, 300, 1850, 2250, 2450, 2650}, 1},
      {"por_ph_e_nas", "t | *e~'0 | t a", {350, -1, 1850, -2, 2450, -2}, 1},
      {"por_ph_e_nas", "t | *e~'0 | a", {350, -1, 1850, -1, 2450, -1}, 1},
      {"por_ph_e_nas", "t | *e~'0 t a | i", {350, -1, 1850, -1, 2450, -1}, 1},
      {"por_ph_e_nas", "t | *e~'1 | t a", {480, 300, 1850, 2250, 2450, 2650}},
  });
  run_on("por_ph_i_nas", "t *i~'1 t", 0);
  EXPECT_EQ(globals({"b1_target", "b2_target", "b3_target", "fnp_target", "fnz_target"}),
            (std::vector<int16_t>{120, 180, 300, 200, 300}));
  run_on("por_ph_e_nas", "t *e~'1 t", 0);
  EXPECT_EQ(globals({"fnp_target", "fnz_target"}), (std::vector<int16_t>{200, 220}));
}

// a~: F1 lowered when unstressed; held at the F2 mean + 150 only when 20 ms
// or shorter and neither before a vowel (its ends then run to it) nor at
// the phrase's end.
TEST_F(PortugueseVowels, NasalOpenVowel) {
  check({
      {"por_ph_a_nas", "t *a~'1 t", {570, -1, 1380, 1380, 2400, 2400}},
      {"por_ph_a_nas", "t *a~'0 t", {530, -1, 1380, 1380, 2400, 2400}, 1},
      {"por_ph_a_nas", "p *a~'1 #", {570, -1, 1180, 1330, 2400, 2400}},
  });
  seg_dur_ms_ = 20;
  check({
      {"por_ph_a_nas", "t *a~'0 t", {530, -1, 1530, -1, 2400, 2400}, 1},
      {"por_ph_a_nas", "t *a~'0 ! t", {530, -1, 1380, 1380, 2400, 2400}, 1},
      {"por_ph_a_nas", "t *a~'0 a", {530, -1, 1380, -2, 2400, -2}, 1},
  });
}

// o~ and u~: o~'s liquid after the nucleus, whose sub-rows end the list
// with or without a change; u~'s nucleus closed by Y, the head of a
// syllable or word without stress before a labial's empty row, and the
// unstressed bandwidths (B4 half the voice's).
TEST_F(PortugueseVowels, NasalBackVowels) {
  check({
      {"por_ph_o_nas", "t *o~'1 L t", {480, 325, 1000, -1, 2200, -2}},
      {"por_ph_o_nas", "t *o~'1 | L i", {480, 325, 1000, 865, 2200, -2}},
      {"por_ph_o_nas", "t *o~'1 | L t", {480, 325, 1000, 745, 2200, 2800}},
      {"por_ph_o_nas", "t *o~'1 w", {480, 325, 1000, -2, 2200, -2}},
      {"por_ph_u_nas", "p *u~'1 t", {300, 200, 700, 1250, 2300, 2700}},
      {"por_ph_u_nas", "p *u~'0 t", {300, 200, 800, 1250, 2500, 2700}, 1},
  });
  EXPECT_EQ(globals({"b1_target", "b2_target", "b4_target"}), (std::vector<int16_t>{120, 180, 125}));
  word_stress_ = -1;
  EXPECT_EQ(run_on("por_ph_u_nas", "p *u~'1 t", 0), (Targets{300, 200, 1150, 1250, 2500, 2700}));
  word_stress_ = 1;
  nuc_after_ = 2;
  EXPECT_EQ(run_on("por_ph_u_nas", "t *u~'1 Y t", 0), (Targets{300, 200, 780, 850, 2300, 2700}));
  EXPECT_EQ(run_on("por_ph_u_nas", "t *u~'1 W t", 0), (Targets{300, 200, 780, 1250, 2300, 2700}));
}

}  // namespace
}  // namespace vowels_test
