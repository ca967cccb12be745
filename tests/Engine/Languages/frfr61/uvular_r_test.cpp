// The uvular r: its locus targets by its neighbours, the formants of an r
// after an obstruent, and its source by its place in the phrase, syllable
// and cluster, each run on a line of phones laid with its words,
// syllables and phrase. The value rule that levels a short r and the
// track writers belong to the acoustic stage's driver: these charts read
// the targets and flags the rules set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace uvular_r_test {
namespace {

using frfr61_test::SegmentChart;

constexpr int kFailed = 94;

struct Case {
  const char* line;
  int result;
  std::vector<int16_t> want;
};

class UvularR : public SegmentChart {
 protected:
  template <class Setup>
  void check(const char* rule, std::initializer_list<const char*> read, const std::vector<Case>& cases, Setup setup,
             int ms = 60) {
    for (const Case& c : cases) {
      lay(c.line);
      times(100, ms);
      set_global("breath_tl", 10);
      setup();
      EXPECT_EQ(run_quietly(rule), c.result) << rule << " on " << c.line;
      EXPECT_EQ(globals(read), c.want) << rule << " on " << c.line;
    }
  }
  void check(const char* rule, std::initializer_list<const char*> read, const std::vector<Case>& cases, int ms = 60) {
    check(rule, read, cases, [] {}, ms);
  }
};

const auto kFormants = {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "f3_end", "f4_start", "f4_end", "f5_start"};

// The locus of a 60 ms r (not levelled): F1 from its neighbours' height,
// F2 and F3 from each side, nothing of its own after a voiceless or stop
// consonant of its syllable (a failure, F4 and F5 kept).
TEST_F(UvularR, UvularLociByTheirNeighbours) {
  check("stanfren_uvu_Fv", kFormants,
        {{"a *r t", 0, {-2, 680, 1200, 1100, 2600, 2600, 3200, 3200, 3650}},
         {"a *r b", 0, {-2, 580, 1200, 1150, -2, -2, 3200, 3450, 3650}},
         {"a *r nj", 0, {-2, 580, 1200, 1100, 2600, 2600, 3200, 3200, 3650}},
         {"E *r m", 0, {-2, 600, 1400, 1150, -2, -2, 3200, 3450, 3650}},
         {"o *r k", 0, {-2, 540, 1100, 1100, 2600, 2600, 3200, 3200, 3650}},
         {"i *r k", 0, {-2, 430, 1450, 1100, 2650, 2600, 3200, 3200, 3650}},
         // At the start of the sentence the r keeps its own F1 onset and,
         // before a labial, its F3.
         {"*r t a", 0, {480, 480, 1100, 1100, 2600, 2600, 3200, 3200, 3650}},
         {"*r m a", 0, {480, 480, 1100, 1150, 2600, 2600, 3200, 3450, 3650}},
         {"t *r a", kFailed, {-2, -2, -2, -2, -2, -2, 3200, 3200, 3650}},
         {"a . t *r a", kFailed, {-2, -2, -2, -2, -2, -2, 3200, 3200, 3650}},
         // After a consonant the r is levelled: each pair at its mean.
         {"t . *r a", 0, {530, 530, 1275, 1275, 2600, 2600, 3200, 3200, 3650}},
         {"a *r i", 0, {480, 430, 1250, 1700, 2600, 2700, 3200, 3200, 3650}},
         {"u *r i", 0, {430, 430, 1100, 1550, 2600, 2700, 3200, 3200, 3650}},
         {"E *r a", 0, {560, 580, 1400, 1300, 2600, 2600, 3200, 3200, 3650}},
         {"y *r o", 0, {430, 550, 1250, 1100, 2600, 2600, 3200, 3200, 3650}},
         {"a~ *r E", 0, {560, 560, 1100, 1450, 2600, 2600, 3200, 3200, 3650}},
         {"a *r w", 0, {480, 430, 1200, 800, 2600, -2, 3200, 3200, 3650}},
         {"a *r H", 0, {480, 430, 1200, 1250, 2600, 2600, 3200, 3200, 3650}},
         {"a *r #", 0, {480, 480, 1200, 1300, 2600, 2600, 3200, 3200, 3650}},
         {"o *r #", 0, {550, 480, 1100, 1100, 2600, 2600, 3200, 3200, 3650}},
         // Before l the F3 of 2300 needs an F3 onset: after l the onset
         // has none (-2).
         {"a *r l", 0, {480, 480, 1200, 1200, 2300, 2300, 3200, 3200, 3650}},
         {"l *r l a", 0, {480, 480, -2, 1200, -2, 2600, 3200, 3200, 3650}}});
}

// An r after an obstruent takes F1 from the height of the phone after it
// and F2 and F3 at its end from that phone's name; at a phrase's start it
// has an onset of its own.
TEST_F(UvularR, CoarticulationAfterAnObstruent) {
  check("coarticulate_sf_r", {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "f3_end", "f4_start", "f4_end"},
        {{"t *r H", 0, {325, 325, -2, 1150, -2, 2500, 3400, 3400}},
         {"t *r y", 0, {325, 325, -2, 1150, -2, 2500, 3400, 3400}},
         {"t *r u", 0, {400, 400, -2, 700, -2, 2300, 3400, 3400}},
         {"t *r o~", 0, {450, 450, -2, 580, -2, 2700, 3400, 3400}},
         {"t *r E", 0, {450, 450, -2, 1500, -2, 2300, 3400, 3400}},
         {"t *r l", 0, {450, 450, -2, 1200, -2, 2500, 3400, 3400}},
         {"# *r a", 0, {500, 450, 1700, 1100, 2500, 2300, 3500, 3400}},
         {"! t *r a", 0, {450, 450, -2, 1100, -2, 2300, 3400, 3400}}});
}

const auto kSource = {"av_target", "af_target", "a2f_target", "a3f_target", "a4f_target", "di_target",
                      "ah_target", "tl_target", "nas_av_done", "fric_amps_set", "tl_target_set"};

// The r's source by its place; the voice's tilt is 10 (half of it 5).
TEST_F(UvularR, FricationAndVoicingByPosition) {
  check("fren_ph_r", kSource,
        {// Phrase-initial, 30 ms: voiced at 50 dB.
         {"# *r a", 0, {50, 45, 65, 0, 60, 2, 0, 0, 0, 0, 0}}},
        [] {}, 30);
  check("fren_ph_r", kSource,
        {// Phrase-initial, 60 ms, a voice not breathy: the reset's voicing.
         {"# *r a", 0, {0, 45, 65, 0, 60, 2, 0, 0, 0, 0, 0}},
         // Phrase-final after a vowel: frication and 40 dB of aspiration
         // less half the tilt; the voicing on the track.
         {"a *r !", 0, {0, 55, 65, 50, 50, -1, 35, 10, 1, 0, 0}},
         {"a~ *r #", 0, {0, 55, 65, 50, 50, -1, 35, 10, 1, 0, 0}},
         // Phrase-final after a consonant: everything on the tracks.
         {"t *r #", 0, {0, 0, 0, 0, 0, 70, 0, 0, 1, 1, 1}},
         // Before a mute e 20 - 5, after a voiced obstruent too; else after
         // a voiced one no aspiration; after a voiceless one before a high
         // vowel 40 - 5; elsewhere 30 - 5.
         {"b *r x", 0, {0, 50, 65, 0, 0, 0, 15, 0, 1, 0, 1}},
         {"b *r e", 0, {0, 50, 65, 0, 0, 0, 0, 0, 1, 0, 1}},
         {"p *r i", 0, {0, 50, 65, 0, 0, 0, 35, 0, 1, 0, 1}},
         {"p *r a", 0, {0, 50, 65, 0, 0, 0, 25, 0, 1, 0, 1}},
         {"p *r o", 0, {0, 50, 65, 0, 0, 0, 25, 0, 1, 0, 1}},
         // Before a mute e and the pause (before the pause itself the r
         // is phrase-final).
         {"p *r x #", 0, {0, 50, 65, 0, 50, 70, 15, 0, 1, 0, 1}},
         // Between vowels: 35 dB at a word's start, 45 inside; no
         // diplophonia before a front unrounded vowel.
         {"a | *r o", 0, {35, 40, 65, 0, 60, 5, 0, 0, 1, 0, 0}},
         {"a . *r o", 0, {45, 40, 65, 0, 60, 5, 0, 0, 1, 0, 0}},
         {"a . *r e", 0, {45, 40, 65, 0, 60, -1, 0, 0, 1, 0, 0}},
         {"a *r r o", 0, {45, 40, 65, 0, 60, 5, 0, 0, 1, 0, 0}},
         // After its vowel: before a voiceless phone, before a voiced
         // consonant, before l and a vowel.
         {"a *r t", 0, {5, 50, 65, 0, 50, 10, 0, 0, 0, 0, 0}},
         {"a *r d", 0, {45, 40, 65, 0, 60, -1, 0, 0, 0, 0, 0}},
         {"a *r l o", 0, {45, 40, 65, 0, 60, 5, 0, 0, 0, 0, 0}},
         {"a *r l e", 0, {45, 40, 65, 0, 60, 5, 0, 0, 0, 0, 0}},
         {"a r *r t", 0, {5, 50, 65, 0, 50, 10, 0, 0, 0, 0, 0}},
         // None of these: its own set.
         {"t r *r t", 0, {55, 50, 65, 0, 50, 10, 0, 0, 0, 0, 0}}},
        [] {});
  // A voiceless cluster r's aspiration never goes below 0 (40 - 50).
  check("fren_ph_r", {"ah_target"}, {{"p *r i", 0, {0}}}, [&] { set_global("breath_tl", 100); });
  // A breathy voice's phrase-initial r has its voicing placed by the rule;
  // an intervocalic r of a voice with breathiness 100 places none.
  check("fren_ph_r", {"nas_av_done"}, {{"# *r a", 0, {1}}}, [&] { voice("breathi", 120); });
  check("fren_ph_r", {"nas_av_done", "av_target"}, {{"a . *r o", 0, {0, 45}}}, [&] { voice("breathi", 100); });
  // Only the France French r has these rules.
  check("fren_ph_r", kSource, {{"a *r t", 0, {0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0}}},
        [&] { set_global("dialect_id", 1); });
}

TEST(UvularRData, EveryTableHasItsRows) {
  const std::map<std::string, int> want = {{"uvular_loci", 34}, {"uvular_levelling", 1}, {"r_coarticulation", 20},
                                           {"r_sources", 18}, {"r_times", 2}};
  EXPECT_EQ(frfr61_test::table_rows({"uvular_r/france.data"}), want);
}

}  // namespace
}  // namespace uvular_r_test
