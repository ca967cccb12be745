// The Italian consonant targets and sources: the transition marks of a
// phone, the nucleus voicing by vowel and stress, and the consonant
// dispatch's tilt step, each on a line of phones laid on the Italian
// program.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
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

// The segment reset's targets the loci read and write: every formant edge
// unset but F4 and F5 at the start (the voice's), no frication or burst,
// an 11025 Hz voice of class 0.
class LociLine : public ConsonantLine {
 protected:
  std::string loci(const char* rule, const char* line) {
    TearDown();
    SetUp();
    lay(line);
    for (const char* f : {"F1_targ", "F1_targ2", "F2_targ", "F2_targ2", "F3_targ", "F3_targ2", "F4_targ2", "F5_targ2"})
      set_global(f, -1);
    set_global("F4_targ", 3500);
    set_global("F5_targ", 4500);
    for (const char* a : {"A3F_targ", "A4F_targ", "A5F_targ", "burst_AF", "burst_A2F", "burst_A3F", "burst_A4F",
                          "burst_A5F", "burst_AB", "voice_class", "AV_targ", "TL_targ", "release_AV", "release_AH",
                          "AF_set", "AV_set"})
      set_global(a, 0);
    set_global("FNP_targ", 200);
    set_global("FNZ_targ", 200);
    for (const auto& [b, v] : {std::pair{"B1", 90}, {"B2", 100}, {"B3", 150}}) {
      set_global((std::string(b) + "_dflt").c_str(), static_cast<int16_t>(v));
      set_global((std::string(b) + "_targ").c_str(), static_cast<int16_t>(v));
    }
    voice("sr", 11025);
    EXPECT_EQ(run(rule), 0) << rule << " on " << line;
    std::string out;
    for (const char* f : {"F2_targ", "F2_targ2", "F3_targ", "F3_targ2", "F4_targ", "F5_targ"})
      out += (out.empty() ? "" : " ") + std::to_string(global(f));
    return out;
  }
  std::string amps(std::initializer_list<const char*> names) {
    std::string out;
    for (const char* n : names) out += (out.empty() ? "" : " ") + std::to_string(global(n));
    return out;
  }
};

// Each rule's defaults, the first case that holds on each side, the nested
// cases and the final steps (F2, F3 start/end, then F4 and F5 at the
// start).
TEST_F(LociLine, EachPlaceTakesTheFirstCaseThatHoldsOnEachSide) {
  const struct {
    const char* rule;
    const char* line;
    const char* edges;
  } cases[] = {
      // Palatal: after t no target of its own; after o and before open o.
      {"ital_pal_Fv", "t *S a", "-2 1800 -2 2400 3500 4500"},
      {"ital_pal_Fv", "o *S c", "1600 1900 2400 2300 3500 4500"},
      // Dental: after open o with nothing after it, the nested list's last
      // case; n stops after the word-start step with F4 and F5 at the
      // dental defaults; before a back round vowel after a back vowel.
      {"ital_dental_Fv", "c *t", "1600 1700 2500 2600 3800 4500"},
      {"ital_dental_Fv", "a *n a", "1700 1700 2600 2600 3800 4500"},
      {"ital_dental_Fv", "u *d o", "1400 1300 2500 2500 3800 4500"},
      {"ital_dental_Fv", "e *t i", "1900 2000 2700 2700 3800 4500"},
      // High palatal: a long lateral keeps its start level across both
      // halves; the second half takes the higher edge; a glide averages
      // the pairs set on both edges and leaves a half-set pair alone.
      {"ital_high_pal_Fv", "a *L L a", "2000 2000 2600 -2 3500 4500"},
      {"ital_high_pal_Fv", "L *L a", "2100 2100 -2 2700 3500 4500"},
      {"ital_high_pal_Fv", "*y a", "2100 -1 2850 -1 3500 4500"},
      {"ital_high_pal_Fv", "y *y a", "-2 2100 -2 2700 3500 4500"},
      // Labial: at the word's start; after open o before i (w steadies
      // its F3 at the lower edge); f between front phones raised by 100.
      {"ital_labial_Fv", "*p a", "1100 1000 2200 2300 3300 3600"},
      {"ital_labial_Fv", "c *m i", "800 1450 2250 2300 3300 3600"},
      {"ital_labial_Fv", "c *w i", "800 1450 2250 -1 3300 3600"},
      {"ital_labial_Fv", "i *f e", "1550 1650 2200 2300 3300 3600"},
      // Velar: between velars no target of its own, which the back
      // lowering leaves; after y F3 and F4 start higher; after e before i
      // only F3 moves at the start; before r the end F2 follows the vowel
      // after; the start F2 falls before a back phone inside the syllable
      // (2100 to 1500, 1400 to 1000), not across a syllable's end; the
      // velar nasal's F3 takes its higher edge; at the phrase's start F3
      // starts at 2400.
      {"ital_velar_Fv", "g *k g", "-2 -2 -2 -2 3700 4000"},
      {"ital_velar_Fv", "a y *k a", "1700 1700 2700 2200 3500 4000"},
      {"ital_velar_Fv", "e *k i", "1700 2200 2700 2700 3700 4000"},
      {"ital_velar_Fv", "a *k r o", "1700 1500 2200 2200 3700 4000"},
      {"ital_velar_Fv", "a *k r i", "1700 1700 2200 2200 3700 4000"},
      {"ital_velar_Fv", "e *k u", "1500 1000 2400 1900 3700 4000"},
      {"ital_velar_Fv", "r *k o", "1000 1180 1900 1900 3700 4000"},
      {"ital_velar_Fv", "e *k . u", "2100 1000 2400 1900 3700 4000"},
      {"ital_velar_Fv", "i *G k", "1700 -2 2700 2700 3500 4000"},
      {"ital_velar_Fv", "*k a", "1700 1700 2400 2200 3700 4000"},
  };
  for (const auto& c : cases) EXPECT_EQ(loci(c.rule, c.line), c.edges) << c.rule << " on " << c.line;
}

// The dental noise: the fifth parallel amplitude of a fricative (z the
// fourth too), the fifth burst amplitude of a stop, 5 dB more when the
// stop is voiced; voice class 3 takes the third instead.
TEST_F(LociLine, TheDentalNoiseByMannerVoicingAndVoiceClass) {
  loci("ital_dental_Fv", "a *t a");
  EXPECT_EQ(amps({"burst_A3F", "burst_A4F", "burst_A5F", "A5F_targ"}), "0 0 50 0");
  loci("ital_dental_Fv", "a *d a");
  EXPECT_EQ(amps({"burst_A3F", "burst_A4F", "burst_A5F"}), "0 0 55");
  loci("ital_dental_Fv", "a *z a");
  EXPECT_EQ(amps({"A3F_targ", "A4F_targ", "A5F_targ", "burst_A5F"}), "0 50 50 0");
  TearDown();
  SetUp();
  lay("a *d a");
  set_global("voice_class", 3);
  voice("sr", 11025);
  ASSERT_EQ(run("ital_dental_Fv"), 0);
  EXPECT_EQ(amps({"burst_A3F", "burst_A4F", "burst_A5F", "F3_targ"}), "55 0 0 3800");
}

// A consonant rule on a line from a fresh instance, its targets read
// back by name.
struct TargetCase {
  const char* rule;
  const char* line;
  std::initializer_list<const char*> names;
  const char* values;
};

class TargetLine : public LociLine {
 protected:
  void check(const TargetCase& c) {
    loci(c.rule, c.line);
    EXPECT_EQ(amps(c.names), c.values) << c.rule << " on " << c.line;
  }
};

// The stops' cases the rules single out: a long pp (the first without a
// burst, the second before i with its frication left to the first), p
// after a nasal, b after z inside a syllable and across its end, d
// between a vowel and an unstressed front vowel, d before t, before k
// after z, before r after a voiceless phone and after a vowel, d after l
// two phones before the pause.
TEST_F(TargetLine, TheStopsBurstsAndReleasesByTheirNeighbours) {
  const TargetCase cases[] = {
      {"ital_ph_p", "a *p p i", {"burst_AF", "burst_AB"}, "0 60"},
      {"ital_ph_p", "p *p i", {"burst_AF", "AF_set"}, "60 1"},
      {"ital_ph_p", "a m *p a", {"F1_targ", "F2_targ", "F3_targ", "F1_targ2"}, "-1 -1 -1 300"},
      {"ital_ph_p", "a *p a", {"F1_targ", "burst_AF"}, "500 60"},
      {"ital_ph_b", "a z *b a", {"AV_targ", "burst_AF", "burst_AB"}, "0 60 60"},
      {"ital_ph_b", "a z . *b a", {"AV_targ", "TL_targ"}, "47 30"},
      {"ital_ph_b", "a *b b a", {"burst_AF", "burst_AB", "AV_targ"}, "0 0 47"},
      {"ital_ph_d", "a *d e'0", {"burst_AF", "AV_targ"}, "0 47"},
      {"ital_ph_d", "a *d e'1", {"burst_AF"}, "51"},
      {"ital_ph_d", "a *d t a", {"burst_AF"}, "0"},
      {"ital_ph_d", "z *d k a", {"burst_AF", "burst_A2F", "burst_A3F"}, "55 60 60"},
      {"ital_ph_d", "s *d r a", {"burst_AF"}, "60"},
      {"ital_ph_d", "a *d r a", {"burst_AF"}, "50"},
      {"ital_ph_d", "l *d a #", {"release_AH", "release_AV"}, "60 0"},
      {"ital_ph_d", "a *d a #", {"release_AH", "release_AV"}, "55 45"},
      // A word-final p after a front vowel (clip), an aspirated p by what
      // follows it; d at a syllable's end before a stressed syllable
      // (Edmondo: the line's syllables all hold the stressed value).
      {"ital_ph_p", "i *p | n u", {"burst_AF"}, "65"},
      {"ital_ph_p", "i *p^a #", {"release_AH"}, "50"},
      {"ital_ph_p", "a *p^a r a", {"release_AH"}, "48"},
      {"ital_ph_p", "a *p^a o", {"release_AH"}, "55"},
      {"ital_ph_d", "e *d . m o'1 n", {"burst_AF"}, "58"},
  };
  for (const TargetCase& c : cases) check(c);
}

// The velar stops: kk without a burst, k after a nasal, the release of k
// before t inside a word and across it or before s, an aspirated k's own
// release, k at a syllable's end before a nasal and before a stop; g at
// the phrase's start, before r inside its syllable and before the pause,
// and a long gg.
TEST_F(TargetLine, TheVelarStopsBurstsAndReleases) {
  const TargetCase cases[] = {
      {"ital_ph_k", "a *k k a", {"burst_AF", "burst_A2F"}, "0 0"},
      {"ital_ph_k", "a n *k a", {"F1_targ", "F1_targ2"}, "-1 300"},
      {"ital_ph_k", "a *k t a", {"release_AH"}, "45"},
      {"ital_ph_k", "a *k | t a", {"release_AH"}, "30"},
      {"ital_ph_k", "a *k s a", {"release_AH"}, "30"},
      {"ital_ph_k", "a *k^a s a", {"release_AH"}, "45"},
      {"ital_ph_k", "a *k . n a", {"burst_AF", "burst_A2F"}, "60 70"},
      {"ital_ph_k", "a *k . p a", {"burst_A2F"}, "54"},
      {"ital_ph_g", "*g a", {"burst_AF", "burst_A2F", "AV_targ"}, "66 65 47"},
      {"ital_ph_g", "a *g r a", {"release_AH", "release_AV"}, "48 0"},
      {"ital_ph_g", "a *g #", {"release_AV", "release_AH"}, "45 50"},
      {"ital_ph_g", "a *g g a", {"F1_targ2", "burst_AF", "AV_targ"}, "-2 0 47"},
      {"ital_ph_g", "g *g a", {"AV_targ", "burst_AF"}, "0 60"},
      // k after r inside its syllable, after a back vowel before the pause
      // (open o higher); g before u (gufo) and at a syllable's end after
      // a tense front vowel, after r, and after a (big bang, gulag).
      {"ital_ph_k", "a r *k #", {"F1_targ"}, "500"},
      {"ital_ph_k", "c *k #", {"F1_targ"}, "500"},
      {"ital_ph_k", "o *k #", {"F1_targ"}, "400"},
      {"ital_ph_g", "a *g u", {"burst_A2F"}, "65"},
      {"ital_ph_g", "i *g . b a", {"burst_A2F"}, "65"},
      {"ital_ph_g", "a r *g . b a", {"burst_A2F", "burst_A3F", "burst_A4F"}, "0 55 50"},
      {"ital_ph_g", "a *g . b a", {"burst_A2F"}, "70"},
  };
  for (const TargetCase& c : cases) check(c);
}

// The fricatives: a stressed f (not at a word's start), v after s inside
// a syllable and across its end, v at the chart's end (after n), z before
// a voiceless stop (no voicing at all) and before a vowel (at the middle
// of the segment), Z at the chart's end, t before t and S (the palatal
// loci, no burst) and before t and a vowel (the dental ones), t after a
// nasal.
TEST_F(TargetLine, TheFricativesAndTByTheirNeighbours) {
  const TargetCase cases[] = {
      {"ital_ph_f", "a *f'1 a", {"AF_targ", "AB_targ", "F1_targ", "F1_targ2"}, "60 60 300 -1"},
      {"ital_ph_f", "a | *f'1 a", {"AF_targ"}, "56"},
      {"ital_ph_v", "s *v a", {"AF_targ", "B2_targ", "B3_targ"}, "65 95 125"},
      {"ital_ph_v", "s . *v a", {"AF_targ"}, "56"},
      {"ital_ph_v", "a *v", {"AF_targ", "AV_targ", "F1_targ"}, "60 30 300"},
      {"ital_ph_v", "a n *v", {"AV_targ"}, "36"},
      {"ital_ph_z", "a *z t a", {"AF_targ", "AV_targ"}, "65 0"},
      {"ital_ph_Z", "a *Z", {"AF_targ", "A3F_targ", "A4F_targ"}, "57 62 59"},
      {"ital_ph_Z", "a *Z i", {"AF_targ"}, "60"},
      {"ital_ph_t", "a *t t S", {"burst_AF", "F2_targ2"}, "0 1800"},
      {"ital_ph_t", "a *t t a", {"burst_AF", "F2_targ2"}, "0 -2"},
      {"ital_ph_t", "a n *t a", {"F1_targ", "F2_targ", "F3_targ", "burst_AF"}, "-1 -1 -1 55"},
      {"ital_ph_t", "a *t r a", {"F1_targ", "burst_AF"}, "500 67"},
      // t before a nasal (ritmo, etnico) and a lateral (atleta).
      {"ital_ph_t", "i *t . m o", {"burst_AF", "burst_A2F", "burst_A5F"}, "50 50 40"},
      {"ital_ph_t", "e *t . n i", {"burst_AF", "burst_A2F", "burst_A5F"}, "50 50 40"},
      {"ital_ph_t", "a *t . l e", {"burst_AF", "burst_A3F"}, "50 50"},
  };
  for (const TargetCase& c : cases) check(c);
}

// The voicing of z before a vowel is placed at the middle of the segment;
// S takes a stronger second amplitude in a small voice.
TEST_F(TargetLine, TheVoicedFricativesVoicingPointAndTheSmallVoicesS) {
  lay("a *z a");
  rvm::set_int(in_, handle("seg_start_time"), 100 * 10000);
  rvm::set_int(in_, handle("seg_dur"), 80 * 10000);
  rvm::set_int(in_, handle("pt_voicing_time"), 0);
  ASSERT_EQ(run("ital_ph_z"), 0);
  EXPECT_EQ(global("AV_targ"), 45);
  EXPECT_EQ(word("pt_voicing_time"), 140 * 10000);
  TearDown();
  SetUp();
  lay("a *S a");
  voice("vocal_tract", 3);
  ASSERT_EQ(run_quietly("ital_ph_S"), 0);
  EXPECT_EQ(amps({"AF_targ", "A2F_targ", "A3F_targ", "A4F_targ"}), "56 59 62 62");
}

// The nasals: m at the chart's end (every voicing case needs a phone
// after it), the second half of a long N at the end (its nasal pole and
// zero left alone), n before k with the targets of G, n before p in an
// unstressed syllable with those of m (m's B2, not n's), G between vowels
// (no voicing of its own), after a vowel before k, before k with no phone
// before it, and before k and the pause; G's B3 from B2's default.
TEST_F(TargetLine, TheNasalsByTheirNeighbours) {
  const TargetCase cases[] = {
      {"ital_ph_m", "a *m", {"F1_targ", "AV_targ", "AV_set", "FNZ_targ", "B2_targ", "B3_targ"}, "300 53 0 350 150 105"},
      // A final m after a (tram) before the pause, 3 dB below the 47 of an
      // unstressed sonorant before it; m before w (its level F3 then held
      // at the start alone).
      {"ital_ph_m", "a *m #", {"AV_targ"}, "44"},
      {"ital_ph_m", "a *m w a", {"F2_targ", "F2_targ2", "F3_targ", "F3_targ2"}, "900 800 2400 -1"},
      {"ital_ph_N", "N *N", {"F1_targ", "AV_targ", "FNP_targ", "FNZ_targ"}, "300 49 200 200"},
      {"ital_ph_n", "a *n k a", {"F1_targ", "F1_targ2", "F5_targ", "AV_targ", "FNZ_targ"}, "250 250 4400 42 400"},
      {"ital_ph_n", "a *n'0 p a", {"AV_targ", "FNZ_targ", "B2_targ"}, "50 350 150"},
      {"ital_ph_n", "a *n'1 p a", {"AV_targ", "FNZ_targ", "B2_targ"}, "48 350 200"},
      {"ital_ph_G", "a *G a", {"AV_set", "AV_targ", "B1_targ", "B2_targ", "B3_targ"}, "1 0 81 150 120"},
      {"ital_ph_G", "a *G k a", {"AV_targ"}, "42"},
      {"ital_ph_G", "*G k a", {"AV_targ"}, "45"},
      {"ital_ph_G", "*G k #", {"AV_targ", "release_AH"}, "43 39"},
  };
  for (const TargetCase& c : cases) check(c);
}

// A female tract raises the nasal pole by 50 and the zero by 100 above
// the segment's defaults.
TEST_F(TargetLine, AFemaleTractRaisesTheNasalPoleAndZero) {
  const struct {
    const char* rule;
    const char* line;
    const char* pole_zero;
  } cases[] = {{"ital_ph_N", "a *N a", "250 550"}, {"ital_ph_m", "a *m a", "250 450"}, {"ital_ph_G", "a *G a", "250 500"}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.line);
    for (const char* t : {"FNP_targ", "FNZ_targ"}) set_global(t, 200);
    voice("vocal_tract", 1);
    run_quietly(c.rule);
    EXPECT_EQ(amps({"FNP_targ", "FNZ_targ"}), c.pole_zero) << c.rule << " on " << c.line;
  }
}

// The trill's formants by its neighbours and the tilt it adds by its F4:
// none with the start values, 2 dB with i after (F4 2800/2850), none
// before a back vowel (2600/2300) nor with the sentence mode 4 (2800).
TEST_F(TargetLine, TheTrillsFormantsAndTilt) {
  const struct {
    const char* line;
    int16_t sent_mode;
    const char* targets;  // F1, F2, F3, F4 start/end, then the tilt
  } cases[] = {
      {"a *r e", 0, "450 450 1250 1360 2300 2100 2650 2450 7"},
      {"a'1 *r i", 0, "400 300 -2 1700 2300 2400 2800 2850 9"},
      {"a *r o", 0, "450 450 1250 1250 2000 1600 2600 2300 7"},
      {"a *r e", 4, "450 450 1250 1360 2300 2100 2800 2800 7"},
      {"t *r a", 0, "-2 550 -2 1250 -2 2100 -2 2450 7"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.line);
    set_global("sent_mode", c.sent_mode);
    set_global("TL_base", 7);
    run_quietly("ital_trill_Fv");
    run_quietly("add_TL_to_trill");
    const std::string got = amps({"F1_targ", "F1_targ2", "F2_targ", "F2_targ2", "F3_targ", "F3_targ2", "F4_targ",
                                  "F4_targ2", "TL_targ"});
    if (std::string(c.line) == "t *r a") {
      // The whole rule: after t the onsets have no targets of their own.
      TearDown();
      SetUp();
      lay(c.line);
      set_global("TL_base", 7);
      run_quietly("ital_ph_r");
      EXPECT_EQ(amps({"F1_targ", "F1_targ2", "F2_targ", "F2_targ2", "F3_targ", "F3_targ2", "F4_targ", "F4_targ2",
                      "TL_targ"}),
                c.targets);
    } else {
      EXPECT_EQ(got, c.targets) << c.line << " mode " << c.sent_mode;
    }
  }
}

// The long trill's formant edges: its F3 and F4 lowered before a back
// vowel whatever the loci gave, and after a consonant other than a glide
// no start targets of its own for F1 to F4 (the track runs in from the
// consonant); after a glide the start values stay.
TEST_F(TargetLine, TheLongTrillsEdgesByItsNeighbours) {
  const TargetCase cases[] = {
      {"ital_ph_R", "a *R o", {"F3_targ", "F3_targ2", "F4_targ", "F4_targ2"}, "2000 1600 2600 2300"},
      {"ital_ph_R", "a *R u", {"F3_targ", "F3_targ2", "F4_targ", "F4_targ2"}, "2000 1600 2600 2300"},
      {"ital_ph_R", "a *R e", {"F3_targ", "F3_targ2", "F4_targ", "F4_targ2"}, "2300 2100 2650 2450"},
      {"ital_ph_R", "t *R a", {"F1_targ", "F2_targ", "F3_targ", "F4_targ"}, "-2 -2 -2 -2"},
      {"ital_ph_R", "n *R o", {"F1_targ", "F2_targ", "F3_targ", "F3_targ2", "F4_targ", "F4_targ2"},
       "-2 -2 -2 1600 -2 2300"},
  };
  for (const auto& c : cases) check(c);
}

// The tap pattern on the tracks: an r between vowels voiced and aspirated
// over the whole segment; after t two stages with a 1 ms break; the long
// trill's three phases with its source value (20 less half the tilt).
// With a tilt of 7 the aspiration levels are 3 below the bare ones. A
// voicing stage without a chart anchor at an inner end is written, the
// long trill's middle one with neither too: none is lost.
TEST_F(TargetLine, TheTrillsVoicingOnTheTracks) {
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  const struct {
    const char* rule;
    const char* line;
    Points av, ah;
  } cases[] = {
      {"ital_ph_r", "a *r a", {{100, 30}, {150, 30}}, {{100, 17}, {150, 17}}},
      {"ital_ph_r", "t *r a", {{100, 45}, {130, 45}, {131, 30}, {150, 30}}, {{100, 47}, {130, 47}, {131, 37}, {150, 37}}},
      {"ital_ph_R", "a *R a", {{100, 30}, {116, 30}, {117, 50}, {133, 50}, {134, 30}, {150, 30}},
       {{100, 17}, {116, 17}, {117, 0}, {133, 0}, {134, 17}, {150, 17}}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    lay(c.line);
    if (streamArrayCount(in_) == 0) {
      ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    }
    set_global("av_array", rvm_tracks::AV);
    set_global("ah_array", rvm_tracks::AH);
    set_global("tl_array", rvm_tracks::TL);
    set_global("TL_base", 7);
    voice("breathi", 0);
    rvm::set_int(in_, handle("seg_start_time"), 100 * 10000);
    rvm::set_int(in_, handle("seg_end_time"), 150 * 10000);
    rvm::set_int(in_, handle("seg_dur"), 50 * 10000);
    run(c.rule);
    auto track = [&](int t) {
      Points got;
      int32_t time = 0, value = 0;
      while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
      return got;
    };
    EXPECT_EQ(track(rvm_tracks::AV), c.av) << c.rule << " on " << c.line;
    EXPECT_EQ(track(rvm_tracks::AH), c.ah) << c.rule << " on " << c.line;
    EXPECT_EQ(amps({"AV_set", "AH_set", "TL_set"}), "1 1 1") << c.rule;
    EXPECT_EQ(word("breakpoints_dropped"), 0) << c.rule << " on " << c.line;
  }
}

// The laterals and glides: an l's onset 1350 and offset 1400 averaged; a
// long ll's halves (no average with a derived side); l alone; the halves
// of a long LL; y before a consonant with no vowel rule's targets here;
// y after k devoiced; w with F2 1000 at both ends; w at the chart's start.
TEST_F(TargetLine, TheLateralsAndGlidesByTheirNeighbours) {
  const TargetCase cases[] = {
      {"ital_ph_l", "a *l t", {"F2_targ", "F2_targ2", "F1_targ"}, "1375 -1 350"},
      {"ital_ph_l", "a *l l a", {"F2_targ", "F2_targ2", "F3_targ2"}, "1350 -2 -2"},
      {"ital_ph_l", "l *l a", {"F2_targ", "F2_targ2", "F3_targ"}, "-2 1400 -2"},
      {"ital_ph_l", "*l", {"F1_targ", "F1_targ2", "F2_targ", "F2_targ2", "AV_targ", "B1_targ", "B2_targ"},
       "300 300 1500 -1 53 59 150"},
      {"ital_ph_l", "a *l a", {"AV_targ", "AV_set"}, "0 1"},
      {"ital_ph_L", "a *L L a", {"AV_targ", "F1_targ", "F1_targ2", "F3_targ2"}, "52 300 -2 -2"},
      {"ital_ph_L", "L *L a", {"AV_targ", "F1_targ", "F1_targ2", "F3_targ"}, "45 -2 200 -2"},
      {"ital_ph_y", "k *y a", {"AV_targ", "AH_targ", "AH_set", "F1_targ"}, "0 50 1 250"},
      {"ital_ph_y", "a *y a", {"AV_targ", "AH_set"}, "52 0"},
      {"ital_ph_w", "*w a", {"F1_targ", "AV_targ", "B2_targ", "B3_targ"}, "350 50 80 50"},
      {"ital_ph_w", "s *w a", {"AV_targ"}, "48"},
      {"ital_ph_w", "o *w e", {"F1_targ"}, "280"},
  };
  for (const TargetCase& c : cases) check(c);
}

// w's F2 falls by band, its end's third band by less: 1000 at both ends
// (the labial loci after l before a) gives 700 and 800.
TEST_F(TargetLine, TheGlideWsF2FallsByBand) {
  lay("l *w a");
  for (const char* f : {"F3_targ", "F3_targ2"}) set_global(f, -1);
  ASSERT_EQ(run_quietly("ital_ph_w"), 0);
  EXPECT_EQ(amps({"F2_targ", "F2_targ2", "F3_targ", "F3_targ2"}), "700 800 2100 2100");
}

// A single L's voicing: 52 dB over the first 60 % of the segment, 45 from
// a millisecond later to its end.
TEST_F(TargetLine, ASingleLsTwoVoicingStages) {
  lay("a *L a");
  if (streamArrayCount(in_) == 0) {
    ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
  }
  set_global("av_array", rvm_tracks::AV);
  voice("breathi", 0);
  rvm::set_int(in_, handle("seg_start_time"), 0);
  rvm::set_int(in_, handle("seg_end_time"), 100 * 10000);
  rvm::set_int(in_, handle("seg_dur"), 100 * 10000);
  ASSERT_EQ(run_quietly("ital_ph_L"), 0);
  std::vector<std::pair<int32_t, int32_t>> got;
  int32_t time = 0, value = 0;
  while (arrayStreamNextVal(in_, rvm_tracks::AV, &time, &value) == 1) got.emplace_back(time, value);
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{0, 52}, {60, 52}, {61, 45}, {100, 45}}));
  EXPECT_EQ(global("AV_set"), 1);
}

// The dispatch runs the one rule its phone's literal names: b's voice bar
// and burst (the burst's noise level; its amplitude the source writer
// clears on a chart that gives the b no burst segment), f's frication,
// l's voicing, w's bandwidths.
TEST_F(TargetLine, TheDispatchRunsTheRuleOfThePhone) {
  const TargetCase cases[] = {
      {"ital_con_vals", "a *b a", {"AV_targ", "TL_targ", "burst_AB"}, "47 30 60"},
      {"ital_con_vals", "a *f a", {"AF_targ", "AB_targ", "AV_targ"}, "56 60 0"},
      {"ital_con_vals", "*l", {"AV_targ", "F1_targ"}, "53 300"},
      {"ital_con_vals", "*w a", {"B2_targ", "B3_targ", "AV_targ"}, "80 50 50"},
  };
  for (const TargetCase& c : cases) {
    TearDown();
    SetUp();
    lay(c.line);
    for (const char* t : {"AV_targ", "TL_targ", "burst_AF", "AF_targ", "AB_targ", "TL_base", "release_AH"})
      set_global(t, 0);
    run_quietly(c.rule);
    EXPECT_EQ(amps(c.names), c.values) << c.line;
  }
}

// The obstruent source under the Italian names: an obstruent without a
// diplophonia target of its own takes 7, one without an open quotient the
// voice's default; a voicing flag other than 0 or 1 still leaves its
// voicing to the rule that set it.
TEST_F(TargetLine, TheObstruentSourcesItalianDefaults) {
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  lay("a *s a");
  if (streamArrayCount(in_) == 0) {
    ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
  }
  for (const auto& [name, track] : {std::pair{"av_array", rvm_tracks::AV}, {"ah_array", rvm_tracks::AH},
                                    {"tl_array", rvm_tracks::TL}, {"oq_array", rvm_tracks::OQ},
                                    {"di_array", rvm_tracks::DI}, {"af_array", rvm_tracks::AF},
                                    {"a1f_array", rvm_tracks::A1F}, {"a2f_array", rvm_tracks::A2F},
                                    {"a3f_array", rvm_tracks::A3F}, {"a4f_array", rvm_tracks::A4F},
                                    {"a5f_array", rvm_tracks::A5F}, {"ab_array", rvm_tracks::AB}})
    set_global(name, static_cast<int16_t>(track));
  voice("breathi", 0);
  rvm::set_int(in_, handle("seg_start_time"), 100 * 10000);
  rvm::set_int(in_, handle("seg_end_time"), 150 * 10000);
  rvm::set_int(in_, handle("seg_dur"), 50 * 10000);
  set_ptr("trans_start_ptr", marks_[1]);
  set_ptr("range_end_ptr", marks_[3]);
  for (const auto& [name, v] : {std::pair{"fric_in_gate", -1}, {"fric_in_af", -1}, {"src_b_val", -1},
                                {"src_a_val", -1}, {"src_a_default", 40}, {"skip_voicing", 2},
                                {"AF_targ", 60}, {"TL_targ", 5}})
    set_global(name, static_cast<int16_t>(v));
  ASSERT_EQ(run_quietly("do_non_son_amps"), 0);
  auto track = [&](int t) {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  };
  EXPECT_EQ(track(rvm_tracks::DI), (Points{{100, 7}, {150, 7}}));
  EXPECT_EQ(track(rvm_tracks::OQ), (Points{{100, 40}, {150, 40}}));
  EXPECT_EQ(track(rvm_tracks::TL), (Points{{100, 5}, {150, 5}}));
  EXPECT_EQ(track(rvm_tracks::AV), Points{});
}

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
