// The Canadian uvular r on lines of phones laid with their words,
// syllables and phrase: its source by its place, its coarticulation and a
// closing r's voicing. The voice's tilt is 20 and its breathiness 50 (a
// breathy voice, so the place rules lay their voicing); the track writers
// belong to the acoustic stage's driver, so these charts read the targets
// and flags the rules leave.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "tests/Engine/Languages/frfr61/segment_chart.h"
#include "tests/Engine/Languages/frfr61/source_chart.h"

namespace r_and_sources_test {
namespace {

using Canadian = program_test::Of<0x30001>;

constexpr int kFailed = 94;

struct Case {
  const char* line;
  int result;
  std::vector<int16_t> want;
};

class CanadianR : public frfr61_test::SegmentChart {
 protected:
  CanadianR() : SegmentChart(Canadian::kDialect) {}

  void check(const char* rule, std::initializer_list<const char*> read, const std::vector<Case>& cases,
             const std::function<void()>& setup = [] {}, int ms = 60) {
    for (const Case& c : cases) {
      lay(c.line);
      times(100, ms);
      set_global("dialect_id", global("dialect_canadian"));
      set_global("breath_tl", 20);
      setup();
      EXPECT_EQ(run_quietly(rule), c.result) << rule << " on " << c.line;
      EXPECT_EQ(globals(read), c.want) << rule << " on " << c.line;
    }
  }
};

const auto kSource = {"av_target", "af_target", "a2f_target", "a3f_target", "a4f_target", "di_target",
                      "ah_target", "tl_target", "nas_av_done", "fric_amps_set", "tl_target_set", "ah_target_set"};

// One place rule by the r's neighbours, then the tilt: 20 moved 10% of its
// way toward 100 is 28 unless the place rule laid the tilt itself.
TEST_F(CanadianR, SourceByPlace) {
  check("fren_ph_r", kSource,
        {// Phrase-initial (after the pause, at the phrase's start, and
         // before a pause too): frication 45, diplophonia 5, a breathy
         // voice's voicing laid by the rule.
         {"# *r a", 0, {50, 45, 65, 50, 60, 5, 0, 28, 1, 0, 1, 0}},
         {"*r a", 0, {50, 45, 65, 50, 60, 5, 0, 28, 1, 0, 1, 0}},
         {"# *r #", 0, {50, 45, 65, 50, 60, 5, 0, 28, 1, 0, 1, 0}},
         // Phrase-final after a vowel: the closing r's voicing (45 after a
         // low vowel), aspiration 35, frication 35; after a voiceless
         // phone everything is on the tracks and TL is left alone.
         {"a *r #", 0, {45, 35, 65, 50, 60, -1, 35, 28, 1, 0, 1, 0}},
         {"t *r #", 0, {50, 50, 65, 50, 60, 70, 0, 0, 1, 1, 1, 0}},
         // After an obstruent: aspiration 20 less half the tilt, voicing
         // by the neighbours (between consonants and before the schwa 48,
         // after a voiced consonant of another word 40, else 5), the tilt
         // moved 5%; an r after r is no cluster r but a coda r.
         {"p *r a", 0, {5, 50, 65, 50, 60, 0, 10, 24, 1, 1, 1, 1}},
         {"p *r t", 0, {48, 50, 65, 50, 60, 0, 10, 24, 1, 1, 1, 1}},
         {"p *r x", 0, {48, 50, 65, 50, 60, 0, 10, 24, 1, 1, 1, 1}},
         {"b | *r a", 0, {40, 50, 65, 50, 60, 0, 10, 24, 1, 1, 1, 1}},
         {"a r *r t", 0, {5, 60, 65, 50, 60, 10, 0, 28, 0, 0, 1, 0}},
         // Between vowels: 55 and 35, before l 45 and 40, after a back
         // vowel 50 and 35; tilt 34 (18%), aspiration 40 - 17; no
         // diplophonia before a front unrounded vowel.
         {"a *r o", 0, {35, 55, 65, 50, 60, 5, 23, 34, 1, 0, 1, 0}},
         {"a *r l o", 0, {40, 45, 65, 50, 60, 5, 23, 34, 1, 0, 1, 0}},
         {"o *r e", 0, {35, 50, 65, 50, 60, -1, 23, 34, 1, 0, 1, 0}},
         // Before a glide: 45 and 40, aspiration 10 - 10; the voice's own
         // tilt on the track.
         {"t l *r j a", 0, {45, 40, 65, 50, 50, 5, 0, 0, 1, 0, 1, 0}},
         // In the coda: before a voiceless phone AV 5 with frication 57
         // after a (60 elsewhere); before a voiced one the closing voicing,
         // frication 40 before a sonorant, 50 before an obstruent.
         {"a *r t", 0, {5, 57, 65, 50, 60, 10, 0, 28, 0, 0, 1, 0}},
         {"a *r d", 0, {45, 50, 65, 50, 60, -1, 0, 28, 0, 0, 1, 0}},
         {"u *r l", 0, {49, 40, 65, 50, 60, -1, 0, 28, 0, 0, 1, 0}},
         // None of the places (after an l with no vowel before it): the
         // default source and the tilt.
         {"t l *r a", 0, {50, 50, 65, 50, 60, -1, 0, 28, 0, 0, 1, 0}}});
}

TEST_F(CanadianR, VoiceAndTiltEdges) {
  // A 32 ms phrase-initial r is voiced outright; a voice of breathiness
  // 100 lays no voicing and leaves the flag for the amplitude rules.
  check("fren_ph_r", {"av_target", "nas_av_done"}, {{"# *r a", 0, {50, 0}}}, [] {}, 32);
  check("fren_ph_r", {"nas_av_done"}, {{"# *r a", 0, {0}}, {"a *r o", 0, {0}}, {"t l *r j a", 0, {0}}},
        [&] { voice("breathi", 100); });
  // A female tract's phrase-final r is less aspirated.
  check("fren_ph_r", {"ah_target"}, {{"a *r #", 0, {15}}}, [&] { voice("vocal_tract", 1); });
  // Intervocalic with the tilt at 0: 18, aspiration 31; at 100: 100 and 0.
  check("fren_ph_r", {"tl_target", "ah_target"}, {{"a *r o", 0, {18, 31}}}, [&] { set_global("breath_tl", 0); });
  check("fren_ph_r", {"tl_target", "ah_target"}, {{"a *r o", 0, {100, 0}}}, [&] { set_global("breath_tl", 100); });
  // Before a glide with the tilt at 8: aspiration 6. The step-4 tilt at
  // 100 and above 100 (105 + trunc(-0.5) = 105).
  check("fren_ph_r", {"ah_target"}, {{"t l *r j a", 0, {6}}}, [&] { set_global("breath_tl", 8); });
  check("fren_ph_r", {"tl_target"}, {{"t l *r a", 0, {100}}}, [&] { set_global("breath_tl", 100); });
  check("fren_ph_r", {"tl_target"}, {{"t l *r a", 0, {105}}}, [&] { set_global("breath_tl", 105); });
  // The cluster's aspiration never goes below 0 (20 - 25).
  check("fren_ph_r", {"ah_target", "tl_target"}, {{"p *r a", 0, {0, 52}}}, [&] { set_global("breath_tl", 50); });
  // Another dialect's r has none of these rules.
  check("fren_ph_r", {"av_target", "tl_target_set"}, {{"a *r t", 0, {0, 0}}},
        [&] { set_global("dialect_id", global("dialect_standard")); });
}

// The r reaches toward the vowel after it: F1 by its height, F2 and F3 at
// the end by its name; at a phrase's start it opens from 500, 1700, 2500,
// 3500; after a stop at a word's end it holds flat; between consonants it
// keeps what it had and fails.
TEST_F(CanadianR, Coarticulation) {
  check("coarticulate_can_r", {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "f3_end", "f4_start", "f4_end"},
        {{"p *r y", 0, {325, 325, -2, 1300, -2, 2600, 3400, 3400}},
         {"p *r u", 0, {400, 400, -2, 900, -2, 2600, 3400, 3400}},
         {"p *r o", 0, {450, 450, -2, 900, -2, 2600, 3400, 3400}},
         {"p *r i", 0, {325, 325, -2, 1800, -2, 2700, 3400, 3400}},
         {"p *r E~", 0, {450, 450, -2, 1500, -2, 2500, 3400, 3400}},
         {"p *r c", 0, {450, 450, -2, 1075, -2, 2600, 3400, 3400}},
         {"p *r w a", 0, {400, 400, -2, 800, -2, 2600, 3400, 3400}},
         {"a *r", 0, {450, 450, -2, 1200, -2, 2600, 3400, 3400}},
         {"# *r a", 0, {500, 450, 1700, 1400, 2500, 2600, 3500, 3400}},
         {"p *r | a", 0, {450, 450, 1400, 1400, 2600, 2600, 3400, 3400}},
         {"p *r t", kFailed, {-1, -1, -1, -1, -1, -1, 3500, -1}}});
}

// A closing r's voicing by the vowel before it or the glide after it.
TEST_F(CanadianR, CodaVoicing) {
  check("adjust_coda_r_AV", {"av_target"},
        {{"u *r t", 0, {49}},
         {"i *r t", 0, {48}},
         {"y *r t", 0, {48}},
         {"e *r t", 0, {48}},
         {"o *r t", 0, {47}},
         {"a *r t", 0, {45}},
         {"i *r j", 0, {44}},
         {"t *r #", 0, {32}},
         {"*r t", 0, {45}}});
}

// The nucleus's two voicing values, the phone in hand its own nucleus and
// its syllable ending after it, in a question phrase unless a statement
// is asked for. The vowel hook (get_nuc_AV) runs the voicing's steps
// straight, get_canfren_nuc_AV calls each as a rule: both give the same
// values.
class CanadianNucleus : public CanadianR {
 protected:
  const char* rule = "get_nuc_AV";
  void nucleus(const Case& c, const char* type, const std::function<void()>& setup = [] {}) {
    lay(c.line);
    times(100, 80);
    set_global("dialect_id", global("dialect_canadian"));
    set_global("breath_tl", 20);
    set_ptr("nuc_start_ptr", marks_[current_]);
    set_ptr("cur_syll_right", marks_[current_ + 1]);
    set_global("nuc_av_first", -1);
    set_global("fnp_target", 200);
    phrase_type(type);
    setup();
    EXPECT_EQ(run_quietly(rule), c.result) << rule << ": " << c.line;
    EXPECT_EQ(globals({"nuc_av_first", "nuc_av_second"}), c.want)
        << rule << ": " << c.line << " in a phrase of type " << type;
  }
};

TEST_F(CanadianNucleus, BaseFallAndPull) {
  for (const char* form : {"get_nuc_AV", "get_canfren_nuc_AV"}) {
    rule = form;
    for (const Case& c : std::vector<Case>{
             // a stressed a mid-phrase: 50 (unstressed 49), the end 2 below; a high vowel before a
             // word's end falls 2 more, a mid one 1 more, a low one none.
             {"t *a'1 t", 0, {50, 48}},
             {"t *a t", 0, {49, 47}},
             {"t *a'1 | t", 0, {50, 48}},
             {"t *i t", 0, {55, 53}},
             {"t *i | t", 0, {55, 51}},
             {"t *e | t", 0, {52, 49}},
             // Next to r the start is pulled half way to 48 (49.5 cut to
             // 49), after w to 55; A after w is 52 to start with.
             {"r *a'1 t", 0, {49, 48}},
             {"w *A t", 0, {53, 50}},
             // The reducible vowel: before the pause 40, after s t r 23 (and
             // pulled by the r to 35); between voiceless consonants, the
             // first opening its syllable, 33.
             {"t *x #", 0, {40, 38}},
             {"s t r *x #", 0, {35, 21}},
             {"t *x t", 0, {33, 31}},
             {"t *E~ t", 0, {55, 53}},
         })
      nucleus(c, "?");
    // At a statement's end: a text of several words drops the start by 1; a
    // one-word text keeps it.
    nucleus({"t a | t *a'1", 0, {49, 47}}, ".");
    nucleus({"t *a'1", 0, {50, 48}}, ".");
    // A female tract's E~ is 51.
    nucleus({"t *E~ t", 0, {51, 49}}, "?", [&] { voice("vocal_tract", 1); });
    // A nasal vowel before the nasal glide rises 2 only when its nasal pole
    // and zero are both above 200.
    nucleus({"t *o~ N", 0, {53, 51}}, "?");
    nucleus({"t *o~ N", 0, {55, 53}}, "?", [&] {
      set_global("fnp_target", 201);
      set_global("fnz_target", 201);
    });
    // A high vowel squeezed between voiceless consonants before a
    // stressed vowel, in an unstressed word, is 5 quieter.
    nucleus({"t *i t a'1", 0, {50, 48}}, "?", [&] { set_global("word_stress", 0); });
    nucleus({"t *i t a'1", 0, {55, 53}}, "?", [&] { set_global("word_stress", 1); });
  }
}

// A nasal beside a sonorant consonant (or another nasal) has its tilt
// moved 15% toward 100; beside vowels it keeps the voice's.
TEST_F(CanadianR, NasalTilt) {
  check("adjust_nasal_tilt", {"tl_target", "tl_target_set"},
        {{"l *n a", 0, {32, 1}}, {"a *n m", 0, {32, 1}}, {"a *n a", 0, {0, 0}}, {"*n", 0, {0, 0}}});
  check("adjust_nasal_tilt", {"tl_target"}, {{"l *n a", 0, {15}}}, [&] { set_global("breath_tl", 0); });
  check("adjust_nasal_tilt", {"tl_target"}, {{"l *n a", 0, {100}}}, [&] { set_global("breath_tl", 100); });
  check("adjust_nasal_tilt", {"tl_target"}, {{"l *n a", 0, {0}}}, [&] { set_global("tl_target_set", 1); });
}

class CanadianSources : public frfr61_test::SourceChart {
 protected:
  CanadianSources() : SourceChart(Canadian::kDialect) {}
};

using frfr61_test::kDI;
using frfr61_test::kOQ;
using frfr61_test::Points;

// The creaky onset as French's, but a short first vowel with no phone
// after it takes no onset shape, and the pause phone after which a vowel
// creaks as at the start is the Canadian program's own.
TEST_F(CanadianSources, TheGlottalOnset) {
  struct Case {
    const char* chart;
    Points di, oq;
  };
  const Case cases[] = {
      {"[a^g=51] p", {{0, 100}, {21, 0}, {51, 0}}, {{0, 16}, {21, 50}, {51, 50}}},
      {"[a^g] p=15", {{0, 100}, {16, 0}}, {{0, 16}, {16, 50}}},
      {"[a^g] p=16", {{0, 100}, {21, 0}}, {{0, 16}, {21, 50}}},
      {"[a^g=30] p=10", {{0, 0}, {30, 0}}, {{0, 50}, {30, 50}}},
      {"[a^g=45]", {{0, 0}, {45, 0}}, {{0, 50}, {45, 50}}},
      {"p ~4 [a^g]", {{52, 10}, {53, 10}, {54, 0}, {104, 0}}, {{52, 16}, {53, 16}, {54, 50}, {104, 50}}},
      {"p ~3 [a^g]", {}, {}},
      {"# [a^g=60]", {{50, 100}, {71, 0}, {110, 0}}, {{50, 16}, {71, 50}, {110, 50}}},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    ASSERT_EQ(run("do_glot_onset"), pvv::kRuleSucceeded);
    EXPECT_EQ(track(kDI), c.di) << c.chart;
    EXPECT_EQ(track(kOQ), c.oq) << c.chart;
  }
}

// The transition steps of the obstruent source: no rule sets their gate
// or level, so at the reset's -1 they lay nothing; with the level set
// they would lay the transitions' frication after the segment.
TEST_F(CanadianSources, TransitionFricationOnlyWhenAsked) {
  constexpr int kAF = 21;
  lay("a [s=40] a");
  set_global("trans_pre", -1);
  set_global("AF_trans", -1);
  set_global("af_target", 50);
  ASSERT_EQ(run_quietly("do_non_son_amps"), pvv::kRuleSucceeded);
  const Points body = track(kAF);
  fresh();
  lay("a [s=40] a");
  set_global("trans_pre", -1);
  set_global("AF_trans", 30);
  set_global("af_target", 50);
  ASSERT_EQ(run_quietly("do_non_son_amps"), pvv::kRuleSucceeded);
  EXPECT_NE(track(kAF), body);
}

}  // namespace
}  // namespace r_and_sources_test
