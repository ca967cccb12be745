// The Finnish nasal, lateral and stop targets, each on a line of phones
// laid on the Finnish program: the edges, bandwidths, zero, voicing and
// bursts each rule leaves by context, and the rows of its value tables.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Languages/fifi/fifi.h"
#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/common/heard_speech.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace fifi_consonants_test {
namespace {

constexpr int32_t kFinnish = 0x90000;

// A line of phones on the Finnish program with the segment reset's values
// in the targets (every formant edge unset, no amplitudes, the pole and
// zero at rest), a male voice with bandwidth defaults 90, 100 and 150 Hz,
// a segment of 60 ms at 1 s; the stretch is the whole line.
class ConsonantLine : public frfr61_test::PhoneLine {
 protected:
  ConsonantLine() : PhoneLine(kFinnish) {}
  void lay(const std::string& line) {
    TearDown();
    SetUp();
    lay_line(line);
    set_ptr("seg_start_ptr", marks_[current_]);
    set_ptr("seg_end_ptr", marks_[current_ + 1]);
    set_ptr("gap_end", marks_[current_ + 1]);
    set_ptr("chunk_start", marks_.front());
    set_ptr("chunk_end_ptr", marks_.back());
    set_ptr("syll_end_ptr", syllable_end());
    for (const char* f : {"F1_onset", "F1_offset", "F2_onset", "F2_offset", "F3_onset", "F3_offset", "F4_onset",
                          "F4_offset", "F5_onset", "F5_offset"})
      set_global(f, -1);
    for (const char* a : {"AV", "AH", "AF", "TL", "A2F", "A3F", "A4F", "A5F", "A6F", "AF_burst", "A2F_burst",
                          "A3F_burst", "A4F_burst", "A5F_burst", "A6F_burst", "AB_burst", "AH_release", "AV_done",
                          "TL_done", "AF_done", "AH_voice", "TL_voice"})
      set_global(a, 0);
    for (const auto& [b, v] : {std::pair{"B1", 90}, {"B2", 100}, {"B3", 150}, {"B4", 200}, {"B5", 300}}) {
      set_global(b, static_cast<int16_t>(v));
      set_global((std::string(b) + "_default").c_str(), static_cast<int16_t>(v));
    }
    set_global("FNP", 200);
    set_global("FNZ", 200);
    voice("vocal_tract", 0);
    rvm::set_int(in_, handle("seg_start"), 1000 * 10000);
    rvm::set_int(in_, handle("seg_end"), 1060 * 10000);
    rvm::set_int(in_, handle("seg_dur"), 60 * 10000);
  }
  // The mark that ends the syllable of the phone in hand.
  uint32_t syllable_end() const {
    for (const auto& [at, kind] : edges_)
      if (at > static_cast<std::size_t>(current_)) return marks_[at];
    return marks_.back();
  }
  void voice(const char* field, int16_t v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_rec")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  // Morphs over the phones: each (first phone, phone after the last, kind).
  void morphs(std::initializer_list<std::tuple<int, int, const char*>> list) {
    for (const auto& [from, to, kind] : list)
      insert("morph", marks_[from], marks_[to], {static_cast<uint8_t>(value("morph", "name", kind))});
  }
  // The phone k carries an h after it.
  void carry_h(int k) {
    rvm::LangScope scope(program_->lang);
    const uint8_t h = static_cast<uint8_t>(value("phone", "after", "h"));
    ASSERT_EQ(vmark(in_, stream("phone"), rvm::field_number(manifest(), "phone", "after"), marks_[k], marks_[k + 1], &h),
              1);
  }
  void run_rule(const char* rule) {
    EXPECT_EQ(run_quietly(rule), 0) << rule;
    EXPECT_FALSE(rvmErrorThrown(in_)) << rule;
  }
  // "name=value ..." of the globals, for those the expectation names.
  std::string values(const std::string& expected) {
    std::istringstream in(expected);
    std::string out;
    for (std::string w; in >> w;) {
      const std::string name = w.substr(0, w.find('='));
      out += (out.empty() ? "" : " ") + name + "=" + std::to_string(global(name.c_str()));
    }
    return out;
  }
};

struct Case {
  const char* rule;
  const char* line;
  const char* expected;
};

// The nasals: the edge chains past a double nasal, the blending of a pair,
// the voicing by the neighbours, the zero and the bandwidths.
TEST_F(ConsonantLine, NasalTargetsFollowTheirNeighbours) {
  const Case cases[] = {
      // Neighbours that match no chain row: the defaults, level.
      {"fin_ph_m", "k *m k", "F1_onset=200 F1_offset=-1 F2_onset=800 F2_offset=-1 F3_onset=2400 F3_offset=-1"},
      // a a m t: the onset by the a next to the m, the offset by t; no
      // voicing between sonorants (t is none), so the rule leaves it.
      {"fin_ph_m", "a a *m t",
       "F1_onset=237 F1_offset=-1 F2_onset=925 F2_offset=-1 F3_onset=2350 F3_offset=-1 AV=50 AV_done=0"},
      {"fin_ph_m", "t *m a", "AV=51 AV_done=0"},
      // A final m before a pause (Abraham, Jerusalem): after an unstressed
      // vowel 47, a stressed one's 50; 3 dB less after a low vowel; the
      // rule submits it.
      {"fin_ph_m", "a'0 *m #", "AV=44 AV_done=1"},
      {"fin_ph_m", "e'0 *m #", "AV=47 AV_done=1"},
      {"fin_ph_m", "a'1 *m #", "AV=47 AV_done=1"},
      // Before a voiced stop (Kolumbia, Hamburg): 50 after an unstressed
      // vowel or before a final stop, where a stressed vowel before a
      // medial one gives the 51 of an unstressed next phone.
      {"fin_ph_m", "u'0 *m b i", "AV=50 AV_done=0"},
      {"fin_ph_m", "a'1 *m b #", "AV=50 AV_done=0"},
      {"fin_ph_m", "a'1 *m b i", "AV=51 AV_done=0"},
      // Before w the second and third formants take the glide's.
      {"fin_ph_m", "a *m w a", "F2_onset=900 F2_offset=800 F3_onset=2400 F3_offset=2400"},
      // A double m: both read the vowels outside the pair; the first keeps
      // three quarters of its onset side, the second of its offset side.
      // Between vowels: narrow bandwidths and the voicing its own.
      {"fin_ph_m", "i *m m a",
       "F1_onset=218 F1_offset=237 F2_onset=1037 F2_offset=975 F3_onset=2350 F3_offset=-1 AV=53 AV_done=1 B1=50 "
       "B2=50 B3=50 B4=100 FNZ=300"},
      {"fin_ph_m", "i m *m a", "F1_onset=237 F1_offset=256 F2_onset=975 F2_offset=912 F3_onset=2350 F3_offset=-1"},
      // Bandwidths from the second and third formants' defaults.
      {"fin_ph_m", "k *m k", "B1=150 B2=70 B3=105 FNZ=300 TL_done=1"},
      // a n t a: the onset by a, the offset by t, F2 and F3 level; the
      // unstressed n before a consonant loses 2 dB.
      {"fin_ph_n", "a *n t a",
       "F1_onset=300 F2_onset=1600 F2_offset=-1 F3_onset=2650 F3_offset=-1 AV=46 FNP=200 FNZ=350 B1=74 B2=200 B3=82 "
       "AV_done=0 TL_done=1"},
      {"fin_ph_n", "a *n a", "AV=53 AV_done=1"},
      {"fin_ph_n", "a *n l", "AV=51 AV_done=1"},
      {"fin_ph_n", "a *n j", "AV=44 AV_done=0"},
      {"fin_ph_n", "i *n j a", "F1_onset=200 F2_onset=1900 B1=60 B3=100"},
      // e G k a: the onset by e, the velar after it between a front and a
      // back phone; F3 averaged at both ends.
      {"fin_ph_G", "e *G k a", "F2_onset=2200 F2_offset=1500 F3_onset=2400 F3_offset=2400 FNZ=400 AV=47"},
      // B3 500 after a back low vowel, and before a back one but a low.
      {"fin_ph_G", "a *G a", "B3=500 AV_done=1 F2_onset=1200 F2_offset=1200"},
      {"fin_ph_G", "o *G a", "B3=180 F2_onset=1000 F2_offset=1200"},
      {"fin_ph_G", "i *G o", "B3=500 F2_onset=2200 F2_offset=1000"},
      {"fin_ph_G", "a *G t", "AV=47 AV_done=0"},
      {"fin_ph_G", "a *G", "AV=49 B1=81 B2=150"},
      // The nasals are no sonorants here: a double velar nasal is not
      // between sonorants.
      {"fin_ph_G", "a *G G a", "AV=45 AV_done=0"},
      {"fin_ph_G", "a G *G a", "AV=49 AV_done=0"},
  };
  for (const Case& c : cases) {
    lay(c.line);
    run_rule(c.rule);
    EXPECT_EQ(values(c.expected), c.expected) << c.rule << " on " << c.line;
  }
}

// The voice's aspiration raised by 3 dB, or the fixed value past the cap;
// a female voice moves the n's and the velar nasal's pole and zero.
TEST_F(ConsonantLine, NasalAspirationAndFemaleZero) {
  const struct {
    const char* rule;
    int16_t ah_voice;
    int16_t tract;
    const char* expected;
  } cases[] = {
      {"fin_ph_m", 90, 0, "AH=93 FNZ=300"},      {"fin_ph_m", 98, 0, "AH=300"},
      {"fin_ph_m", 90, 1, "FNZ=250"},            {"fin_ph_n", 96, 0, "AH=99 FNP=200 FNZ=350"},
      {"fin_ph_n", 97, 0, "AH=100"},             {"fin_ph_n", 90, 1, "FNP=250 FNZ=450"},
      {"fin_ph_G", 98, 0, "AH=300 FNZ=400"},     {"fin_ph_G", 90, 1, "AH=93 FNP=250 FNZ=500"},
  };
  for (const auto& c : cases) {
    lay("a *m t a");
    set_global("AH_voice", c.ah_voice);
    voice("vocal_tract", c.tract);
    run_rule(c.rule);
    EXPECT_EQ(values(c.expected), c.expected) << c.rule << " AH_voice " << c.ah_voice << " tract " << c.tract;
  }
}

// An n before the labial stop inside a root is an m; across a morph
// boundary before a root it keeps its own rule.
TEST_F(ConsonantLine, AnNBeforePInsideARootIsAnM) {
  lay("a *n p a");
  morphs({{0, 4, "root"}});
  run_rule("fin_ph_n");
  EXPECT_EQ(values("F2_onset=825 F3_onset=2250"), "F2_onset=825 F3_onset=2250");
  lay("a *n p a");
  morphs({{0, 2, "suf"}, {2, 4, "root"}});
  run_rule("fin_ph_n");
  EXPECT_EQ(values("F2_onset=1300 F3_onset=2500"), "F2_onset=1300 F3_onset=2500");
}

// An m carrying an h: the onset's F1 raised, the rest of the onset chain
// skipped, and no voicing of its own between sonorants.
TEST_F(ConsonantLine, AnMBeforeAnHTakesTheFirstOnsetRowOnly) {
  lay("a *m a");
  carry_h(1);
  run_rule("fin_ph_m");
  EXPECT_EQ(values("F1_onset=287 F2_onset=825 AV=51 AV_done=0"), "F1_onset=287 F2_onset=825 AV=51 AV_done=0");
  lay("a m *m a");
  carry_h(1);
  run_rule("fin_ph_m");
  EXPECT_EQ(values("F1_onset=287"), "F1_onset=287");
}

// The lateral: its defaults where nothing matches (an l with no phone after
// its run is not between vowels), the l between vowels with the vowel-pair
// table, a double l, the F4 cap, the derived edges of a pair of l's and
// the voicing and tilt by the neighbours.
TEST_F(ConsonantLine, LateralTargetsFollowTheirNeighbours) {
  const Case cases[] = {
      {"fin_ph_l", "t *l",
       "F1_onset=400 F1_offset=400 F2_onset=1050 F2_offset=-1 F3_onset=2500 F3_offset=-1 F4_onset=3000 "
       "F4_offset=-1 B1=80 B2=80 B3=80 B4=100 B5=120 AV=49 AV_done=0 TL_done=0"},
      {"fin_ph_l", "a *l",
       "F1_onset=400 F1_offset=400 F2_onset=950 F2_offset=-1 F5_onset=-1 AV=49 AV_done=0"},
      {"fin_ph_l", "a *l k", "F1_offset=-2 F2_onset=875 F2_offset=-1 F3_onset=2325 AV=52 AV_done=1"},
      // Between two back low vowels: F1 450 at both ends, F2 800, the
      // column's F3 to F5, level.
      {"fin_ph_l", "a *l a",
       "F1_onset=450 F1_offset=450 F2_onset=800 F2_offset=-1 F3_onset=2500 F3_offset=-1 F4_onset=3700 "
       "F4_offset=-1 F5_onset=4200 F5_offset=4200 AV=45 AV_done=1"},
      // Between a front high unrounded vowel and a back high one.
      {"fin_ph_l", "i *l u",
       "F1_onset=400 F1_offset=400 F2_onset=1125 F3_onset=2500 F4_onset=2900 AV=41 AV_done=1 TL_done=1"},
      // The second l of a double l before a back mid vowel.
      {"fin_ph_l", "a l *l o",
       "F1_onset=-2 F1_offset=350 F2_onset=-2 F2_offset=887 F3_onset=-2 F3_offset=2150 F4_onset=2850 F4_offset=-1 "
       "F5_onset=3900 F5_offset=3900 AV=45"},
      {"fin_ph_l", "a *l l o", "F1_onset=400 F1_offset=-2 F2_onset=925 F3_onset=2325 F4_onset=2850"},
      // After u (a vowel that lowers F4), the F4 onset capped; the offset
      // the column's; before u the offset capped.
      {"fin_ph_l", "u *l a", "F1_onset=280 F1_offset=400 F2_onset=900 F4_onset=3200 F4_offset=-1"},
      // After u, an l before y: the pair's high F1 onset comes down.
      {"fin_ph_l", "u *l y", "F1_onset=325 F1_offset=400 F2_onset=925 AV=43 TL_done=1"},
      // Before an l and a non-vowel every offset derived; after an l the
      // onsets.
      {"fin_ph_l", "t *l l t", "F1_offset=-2 F2_offset=-2 F3_offset=-2 F4_offset=-2 F2_onset=1050 AV=49"},
      {"fin_ph_l", "t l *l t", "F1_onset=-2 F2_onset=-2 F3_onset=-2 F4_onset=-1 F1_offset=-2 F2_offset=1050"},
      // Back phones: F2 850 at that edge; rounded: F3 and F4 lower.
      {"fin_ph_l", "t *l o", "F2_onset=950 F3_onset=2300 F4_onset=2850"},
      {"fin_ph_l", "o *l t", "F2_onset=950 F3_onset=2300 F4_onset=2850 F1_offset=-2"},
      // An l after a pause: the phrase-initial onsets, F1 from the offset.
      {"fin_ph_l", "# *l e", "F1_onset=400 F2_onset=1275 F3_onset=2500 F4_onset=3250 B2=160 B4=330"},
      // Front vowels on both sides widen B2 to B5; on one side B2 alone.
      {"fin_ph_l", "t *l i", "B2=120 B3=80 B4=100 B5=120"},
      {"fin_ph_l", "y *l t", "B2=160 B3=80"},
      // A glide before a rounded phone; a high back vowel before the l.
      {"fin_ph_l", "I *l o", "AV=38 AV_done=1"},
      {"fin_ph_l", "u *l o", "AV=43 TL_done=1"},
  };
  for (const Case& c : cases) {
    lay(c.line);
    run_rule(c.rule);
    EXPECT_EQ(values(c.expected), c.expected) << c.rule << " on " << c.line;
  }
}

// The stops: the closure's first formant, the bursts and their spectrum,
// the aspiration after the release and the voice bar, by context. A
// geminate's second half has no burst before it and no voicing in it.
TEST_F(ConsonantLine, StopTargetsFollowTheirNeighbours) {
  const Case cases[] = {
      {"fin_ph_p", "a *p", "F1_onset=500 F1_offset=300 AF_burst=70 AB_burst=60 A2F=55 A3F=55"},
      {"fin_ph_p", "a *p p a", "AF_burst=0 AB_burst=60"},
      {"fin_ph_p", "a *p s a", "AF_burst=50"},
      {"fin_ph_p", "a *p i", "F1_offset=200 AF_burst=70 AB_burst=65"},
      {"fin_ph_p", "a *p #", "AF_burst=50 AH_release=40 AB_burst=60"},
      {"fin_ph_p", "a . *p a", "F1_onset=300"},
      {"fin_ph_p", "m *p a", "F1_onset=-1 F2_onset=-1 F3_onset=-1"},
      {"fin_ph_b", "a *b b a", "AF_burst=0 AB_burst=0 TL=40 AV=35"},
      {"fin_ph_b", "b *b a", "AF_burst=60 AB_burst=60 TL=40 AV=0"},
      {"fin_ph_b", "a *b w a", "F1_onset=200 F1_offset=200 AF_burst=54"},
      {"fin_ph_b", "z *b a", "TL=0 AV=0"},
      {"fin_ph_b", "z . *b a", "TL=40 AV=35"},
      {"fin_ph_t", "a *t t a", "AF_burst=0 F1_onset=500 F1_offset=300"},
      {"fin_ph_t", "a *t k a", "AF_burst=50 A3F_burst=50 A6F_burst=40"},
      {"fin_ph_t", "a *t p a", "AF_burst=50 A4F_burst=50"},
      {"fin_ph_t", "a *t S a", "AF_burst=61 A5F_burst=60 A6F_burst=55"},
      {"fin_ph_t", "a *t . S a", "AF_burst=62 A5F_burst=0"},
      {"fin_ph_t", "a *t s", "AF_burst=67"},
      {"fin_ph_t", "a *t", "AF_burst=58"},
      {"fin_ph_t", "a *t | i", "AF_burst=63"},
      {"fin_ph_t", "n *t a", "F1_onset=-1 F2_onset=-1 F3_onset=-1 AF_burst=62"},
      // d between sonorants: F3 derived, F5 3900, F4 by the high vowels.
      {"fin_ph_d", "a *d a",
       "F1_onset=200 F1_offset=-1 F3_onset=-2 F3_offset=-2 F4_onset=3000 F4_offset=3000 F5_onset=3900 "
       "F5_offset=3900 TL=30 AV=45 AF_burst=45"},
      {"fin_ph_d", "i *d . i", "F2_onset=-2 F2_offset=-2 F4_onset=3200 F4_offset=3200 AF_burst=54"},
      {"fin_ph_d", "u *d . a", "F4_onset=2800 AF_burst=58"},
      {"fin_ph_d", "d *d a", "TL=40 AV=0 AF_burst=45"},
      {"fin_ph_d", "a *d d a", "F1_offset=-1 F2_offset=-1 F3_offset=-1 AF_burst=0 TL=40 AV=40"},
      {"fin_ph_d", "*d a", "AF_burst=60 TL=40 AV=40"},
      {"fin_ph_d", "e *d a", "AF_burst=45"},
      {"fin_ph_d", "e *d O", "AF_burst=60"},
      {"fin_ph_d", "a *d j", "AF_burst=48"},
      {"fin_ph_d", "s *d r", "AF_burst=58"},
      {"fin_ph_d", "a *d r", "AF_burst=50"},
      {"fin_ph_d", "l *d #", "AH_release=60"},
      // A final d or g after a vowel (David, Greg): the voiced release.
      {"fin_ph_d", "i *d #", "AV_release=45 AH_release=46"},
      {"fin_ph_g", "e *g #", "AV_release=45 AH_release=30"},
      // k and g before a back high vowel in the syllable.
      {"fin_ph_k", "a *k u", "F1_onset=500 F1_offset=375 AF_burst=60 A3F_burst=69 A5F_burst=41 A2F_burst=69"},
      {"fin_ph_g", "a *g u", "F1_onset=300 F1_offset=300 AF_burst=50 A3F_burst=69 A5F_burst=0"},
      {"fin_ph_g", "G *g A", "AF_burst=55 F2_offset=2000 F3_offset=2400 TL=20 AV=48"},
      {"fin_ph_g", "G *g i", "AF_burst=45 F3_offset=2500"},
      {"fin_ph_g", "G *g t", "TL=40 AV=35"},
      {"fin_ph_g", "g *g a", "TL=0 AV=0"},
      {"fin_ph_g", "*g a", "TL=0 AV=0"},
      {"fin_ph_g", "a *g . r a", "AH_release=0 A3F_burst=70"},
      {"fin_ph_g", "a *g r a", "AH_release=48 A3F_burst=65"},
      // Before a velar no burst is shaped.
      {"fin_ph_k", "a *k k a", "AF_burst=0 A3F_burst=0 A4F_burst=0"},
      {"fin_ph_k", "a *k g u", "AF_burst=0 A2F_burst=0"},
      // At the end of the chart: the spectrum across a boundary, by the
      // phone before.
      {"fin_ph_k", "a *k", "AF_burst=60 F1_offset=300 A3F_burst=70"},
      // A final k after a back vowel other than u (Bangkok, rock).
      {"fin_ph_k", "o *k #", "F1_onset=400"},
      {"fin_ph_k", "u *k #", "F1_onset=300"},
      {"fin_ph_k", "i *k", "A3F_burst=60"},
      {"fin_ph_k", "G *k", "AF_burst=50 F1_onset=-1"},
      {"fin_ph_k", "a *k^a", "AH_release=45"},
      {"fin_ph_k", "a *k^a i", "AH_release=42 A3F_burst=0 A4F_burst=55"},
      {"fin_ph_k", "a *k s a", "AH_release=30"},
      {"fin_ph_k", "a *k t a", "AH_release=45"},
      {"fin_ph_k", "a *k | t a", "AH_release=30"},
      {"fin_ph_k", "a *k a", "AH_release=0 A3F_burst=70 A2F_burst=0"},
      {"fin_ph_k", "a *k e", "A3F_burst=50 A4F_burst=65"},
      {"fin_ph_k", "r *k . n", "F1_onset=500 A3F_burst=70"},
      {"fin_ph_k", "r . *k . n", "F1_onset=300"},
      {"fin_ph_k", "r *k a", "F1_onset=500"},
  };
  for (const Case& c : cases) {
    lay(c.line);
    run_rule(c.rule);
    EXPECT_EQ(values(c.expected), c.expected) << c.rule << " on " << c.line;
  }
}

// Point frication settles the segment's frication at one instant.
TEST_F(ConsonantLine, PointFricationMarksTheFricationSubmitted) {
  for (int at_end : {0, 1}) {
    lay("a *s s a");
    set_global("AF", 55);
    unsigned char* cell = cells_;
    rvm::set_var_type(cell, rvm::kTypeInt);
    rvm::set_var_word(cell, at_end);
    EXPECT_EQ(run_quietly("point_af", pvv::ref(cell)), 0);
    EXPECT_EQ(global("AF_done"), 1) << at_end;
  }
}

// The frames of a word spoken whole: how many frames after its first
// voiced one are silent (no voicing, no frication) before the next sound,
// and whether that sound is a burst (frication without voicing).
struct Closure {
  int silent = 0;
  bool burst_after = false;
};
int32_t keep_frame(void* user, const int32_t* values, int32_t) {
  std::array<int32_t, 62> f{};
  for (int i = 0; i < 62; ++i) f[i] = values[i];
  static_cast<std::vector<std::array<int32_t, 62>>*>(user)->push_back(f);
  return 0;
}
Closure closure_of(const char* word) {
  constexpr int kAV = 2, kAF = 8;
  std::vector<std::array<int32_t, 62>> frames;
  program_test::Heard unused;
  program_test::speak_through_driver(kFinnish, word, &unused, {}, &keep_frame, &frames);
  std::size_t k = 0;
  while (k < frames.size() && frames[k][kAV] == 0) ++k;
  while (k < frames.size() && frames[k][kAV] > 0) ++k;
  Closure c;
  for (; k < frames.size() && frames[k][kAV] == 0 && frames[k][kAF] == 0; ++k) ++c.silent;
  c.burst_after = k < frames.size() && frames[k][kAF] > 0;
  return c;
}

// A stop's closure after a vowel is silent up to its burst, and a
// geminate's closure is longer than a single stop's.
TEST_F(ConsonantLine, AGeminateClosureIsSilentUpToItsBurstAndLongerThanASingleOne) {
  PV_WAITS_FOR("assign_cons_durs", "assign_nuc_durs", "find_nucleus");
  ASSERT_EQ(rvm_lang_register_fifi(), 0);
  const Closure single = closure_of("kuka"), geminate = closure_of("kukka");
  EXPECT_GT(single.silent, 2);
  EXPECT_GT(geminate.silent, single.silent + 2);
  EXPECT_TRUE(single.burst_after);
  EXPECT_TRUE(geminate.burst_after);
}

// The short bursts of p and t (under 16 ms, held rather than shaped)
// reach the frication track too: they start at the burst's own mark,
// which the segment's reset finds on the time stream.
TEST_F(ConsonantLine, AShortBurstIsHeardAfterItsClosure) {
  PV_WAITS_FOR("assign_cons_durs", "assign_nuc_durs", "find_nucleus");
  ASSERT_EQ(rvm_lang_register_fifi(), 0);
  for (const char* word : {"tapa", "tappa", "pata", "patta"}) {
    const Closure c = closure_of(word);
    EXPECT_GT(c.silent, 2) << word;
    EXPECT_TRUE(c.burst_after) << word;
  }
}

// Each value table of the stage has the rows of the rule it serves.
TEST(ConsonantTables, EachTableHasItsRows) {
  program_test::expect_table_rows(fifi_data_files, fifi::kStreams.manifest, fifi::kStreams.count,
                                  "consonants/consonants.data",
                                  {{"fin_m_edges", 8},
                                   {"fin_n_edges", 6},
                                   {"fin_G_edges", 6},
                                   {"fin_l_vowel_F1", 8},
                                   {"fin_l_column_onsets", 8},
                                   {"fin_l_pairs", 64},
                                   {"fin_t_bursts", 8},
                                   {"fin_d_bursts", 9},
                                   {"fin_k_aspiration", 7},
                                   {"fin_velar_burst", 5},
                                   {"fin_velar_spectrum", 11},
                                   {"fin_velar_spectrum_across", 5},
                                   {"fin_voice_bar", 7}});
}

}  // namespace
}  // namespace fifi_consonants_test
