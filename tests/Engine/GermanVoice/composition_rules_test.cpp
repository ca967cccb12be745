// The one-syllable voice's target rules: the worked times and values of
// the example words, the shapes each rule refuses, and the time checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Engine/GermanVoice/composition_rules.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"
#include "tests/Engine/GermanVoice/one_syllable_fixture.h"

namespace composition_rules_test {
namespace {

namespace gc = german_voice::composition;
using points = std::vector<std::pair<int64_t, int32_t>>;

// One stressed syllable of word 0, every phone marked.
struct word {
  kavro_german_word_shape shape;
  const kavro_german_phone* phones;
  uint64_t count;
  explicit word(const std::string& spelling, uint8_t stress = 1)
      : shape(one_syllable_fixture::shape_of(spelling, 1, stress)), phones(shape.phones), count(shape.phone_count) {}
};

// A rule's points on one track, at absolute times.
points on(const gc::rule_plan& plan, uint32_t track) {
  points out;
  for (uint64_t i = 0; i < plan.count; ++i)
    if (plan.entries[i].track == track) out.emplace_back(plan.base + plan.entries[i].time, plan.entries[i].value);
  return out;
}

// Every track's entries come in time order, so one append takes the plan.
void expect_ordered(const gc::rule_plan& plan) {
  ASSERT_LE(plan.count, gc::rule_plan::capacity);
  for (uint32_t track = 0; track < 28; ++track) {
    const points p = on(plan, track);
    for (size_t i = 1; i < p.size(); ++i) EXPECT_LE(p[i - 1].first, p[i].first) << "track " << track;
  }
}

TEST(composition_rules_test_onsets, worked_words) {
  gc::rule_plan plan;
  // t a t: burst to 17, voicing from 89; t i p: burst to 23 before the
  // front vowel, voicing from 113.
  ASSERT_EQ(gc::initial_stop(word("tat").phones, 3, 0, plan), 0);
  EXPECT_EQ(plan.count, 16u);
  EXPECT_EQ(plan.times[0], 89);
  EXPECT_EQ(on(plan, KT_AH), (points{{0, 0}, {17, 0}, {17, 47}, {89, 47}}));
  EXPECT_EQ(on(plan, KT_A5F), (points{{0, 0}, {5, 0}, {5, 56}, {17, 56}, {89, 0}}));
  expect_ordered(plan);
  ASSERT_EQ(gc::initial_stop(word("tip").phones, 3, 0, plan), 0);
  EXPECT_EQ(plan.times[0], 113);
  EXPECT_EQ(on(plan, KT_AF), (points{{0, 0}, {5, 0}, {5, 59}, {23, 59}, {113, 0}}));
  // p after a rounded vowel, k before a high vowel.
  ASSERT_EQ(gc::initial_stop(word("pot").phones, 3, 0, plan), 0);
  EXPECT_EQ(on(plan, KT_AB)[2], (std::pair<int64_t, int32_t>{5, 66}));
  ASSERT_EQ(gc::initial_stop(word("kis").phones, 3, 0, plan), 0);
  EXPECT_EQ(on(plan, KT_A3F)[2], (std::pair<int64_t, int32_t>{5, 60}));

  // m a t: 85 ms of murmur, fnz at half of it; n i t: 70 ms.
  ASSERT_EQ(gc::initial_nasal(word("mat").phones, 3, 0, plan), 0);
  EXPECT_EQ(plan.count, 47u);
  EXPECT_EQ(plan.times[0], 85);
  EXPECT_EQ(on(plan, KT_FNZ), (points{{42, 350}}));
  expect_ordered(plan);
  ASSERT_EQ(gc::initial_nasal(word("nit").phones, 3, 0, plan), 0);
  EXPECT_EQ(plan.times[0], 70);
  EXPECT_EQ(on(plan, KT_FNZ), (points{{35, 350}}));
  EXPECT_EQ(on(plan, KT_F2), (points{{0, 1850}, {70, 1850}}));
  EXPECT_EQ(on(plan, KT_F3), (points{{0, 2800}, {70, 2800}}));
  EXPECT_EQ(on(plan, KT_F4), (points{{0, 3400}, {70, 3400}}));

  // g u t: a voice bar to 70, the burst to 90 on a2f at 70 dB; g i t on a3f
  // at 60 dB.
  ASSERT_EQ(gc::initial_voiced_stop(word("gut").phones, 3, 0, plan), 0);
  EXPECT_EQ(plan.count, 26u);
  EXPECT_EQ(plan.times[0], 90);
  EXPECT_EQ(plan.times[1], 70);
  EXPECT_EQ(on(plan, KT_A2F), (points{{0, 0}, {70, 0}, {70, 70}, {90, 70}}));
  EXPECT_EQ(on(plan, KT_AV), (points{{0, 20}, {70, 20}, {70, 0}, {90, 0}}));
  expect_ordered(plan);
  ASSERT_EQ(gc::initial_voiced_stop(word("git").phones, 3, 0, plan), 0);
  EXPECT_EQ(on(plan, KT_A3F), (points{{0, 0}, {70, 0}, {70, 60}, {90, 60}}));
  ASSERT_EQ(gc::initial_voiced_stop(word("bat").phones, 3, 0, plan), 0);
  EXPECT_EQ(plan.times[0], 81);
  EXPECT_EQ(plan.times[1], 70);

  // h: six entries without a pitch time, seven with one.
  ASSERT_EQ(gc::initial_h(word("hat").phones, 3, 0, 50, -1, plan), 0);
  EXPECT_EQ(plan.count, 6u);
  EXPECT_EQ(plan.times[0], 80);
  EXPECT_EQ(on(plan, KT_AH), (points{{0, 41}, {80, 41}}));
  ASSERT_EQ(gc::initial_h(word("hat").phones, 3, 0, 50, 300, plan), 0);
  EXPECT_EQ(plan.count, 7u);
  EXPECT_EQ(on(plan, KT_F0), (points{{30, 1049}}));
}

TEST(composition_rules_test_onsets, refusals) {
  gc::rule_plan plan;
  // h a with stress 2 is no h word, though the anchor times it at 75.
  const word ha2("ha", 2);
  EXPECT_EQ(gc::initial_h(ha2.phones, 2, 0, 50, -1, plan), 1);
  int64_t anchor = -7;
  EXPECT_EQ(kavro_german_hv_acoustic_anchor(ha2.phones, 2, &anchor), 0);
  EXPECT_EQ(anchor, 75);
  EXPECT_EQ(kavro_german_hv_acoustic_anchor(word("hat").phones, 3, &anchor), 0);
  EXPECT_EQ(anchor, 80);

  const struct {
    const char* what;
    int32_t got, want;
  } cases[] = {
      {"h level under 50", gc::initial_h(word("hat").phones, 3, 0, 49, -1, plan), -1},
      {"pitch time 9", gc::initial_h(word("hat").phones, 3, 0, 50, 9, plan), -1},
      {"negative base", gc::initial_stop(word("tat").phones, 3, -1, plan), -1},
      {"stop before l", gc::initial_stop(word("tal").phones, 3, 0, plan), 1},
      {"nasal before s", gc::initial_nasal(word("mas").phones, 3, 0, plan), 1},
      {"voiced stop before f", gc::initial_voiced_stop(word("baf").phones, 3, 0, plan), 1},
      {"unmarked stress", gc::initial_stop(word("tat", 0).phones, 3, 0, plan), 1},
      // The murmur of m must be exactly 85 ms.
      {"m vowel at 80", gc::initial_nasal_envelope(word("mat").phones, 3, 1, 0, 80, 253, 361, plan), -1},
      {"nasal envelope without period", gc::initial_nasal_envelope(word("mat").phones, 3, 2, 0, 85, 253, 361, plan), 1},
      {"voiced envelope, 3 phones, vowel end at coda end",
       gc::initial_voiced_stop_envelope(word("dUt").phones, 3, 1, 0, 90, 100, 184, 184, plan), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

  // An implausible phone is bad input, not another shape.
  word bad("hat");
  bad.shape.phones[1].stress = 3;
  EXPECT_EQ(kavro_german_hv_acoustic_anchor(bad.phones, 3, &anchor), -1);
  EXPECT_EQ(gc::initial_h(bad.phones, 3, 0, 50, -1, plan), -1);
}

TEST(composition_rules_test_onsets, envelopes) {
  gc::rule_plan plan;
  // m a t with its vowel from 85 to 253 and the coda to 361.
  ASSERT_EQ(gc::initial_nasal_envelope(word("mat").phones, 3, 1, 0, 85, 253, 361, plan), 0);
  EXPECT_EQ(plan.count, 10u);
  EXPECT_EQ(on(plan, KT_F0), (points{{8, 1046}, {143, 1296}, {202, 796}, {251, 743}}));
  EXPECT_EQ(on(plan, KT_FTP), (points{{0, 250}, {361, 250}}));
  // d U t: burst from 90, vowel 100-184, coda to 292; a5f is the onset's own.
  ASSERT_EQ(gc::initial_voiced_stop_envelope(word("dUt").phones, 3, 1, 0, 90, 100, 184, 292, plan), 0);
  EXPECT_EQ(plan.count, 52u);
  EXPECT_EQ(on(plan, KT_F0), (points{{10, 1046}, {129, 1296}, {158, 796}, {183, 743}}));
  EXPECT_TRUE(on(plan, KT_A5F).empty());
  EXPECT_EQ(on(plan, KT_AB), (points{{0, 0}, {90, 0}, {90, 0}, {100, 0}}));
  EXPECT_EQ(on(plan, KT_F4), (points{{0, 4000}, {100, 4000}}));
  EXPECT_EQ(on(plan, KT_F5), (points{{0, 4300}, {100, 4300}}));
  EXPECT_EQ(on(plan, KT_OQ), (points{{0, 56}, {90, 56}}));
  expect_ordered(plan);
}

TEST(composition_rules_test_onsets, timing_functions) {
  const struct {
    uint32_t vowel, coda;
    int64_t lead;
  } leads[] = {{1, 33, 50}, {1, 23, 20}, {1, 27, 30}, {5, 23, 25}, {5, 27, 25}, {5, 33, 25}, {8, 33, 50}, {7, 33, 40}};
  for (const auto& c : leads) {
    int64_t lead = 0;
    EXPECT_EQ(kavro_german_coda_hold_lead(c.vowel, c.coda, &lead), 0);
    EXPECT_EQ(lead, c.lead) << c.vowel << " " << c.coda;
  }
  int64_t out = -7;
  EXPECT_EQ(kavro_german_coda_hold_lead(11, 33, &out), 1);
  EXPECT_EQ(kavro_german_coda_hold_lead(1, 31, &out), 1);
  EXPECT_EQ(kavro_german_coda_hold_lead(1, 33, nullptr), -1);
  EXPECT_EQ(out, -7);

  // h a t: the vowel from 80, 168 ms to its coda, leaving 50 ms early.
  EXPECT_EQ(kavro_german_hvc_first_send_end(word("hat").phones, 3, &out), 0);
  EXPECT_EQ(out, 198);
  EXPECT_EQ(kavro_german_hvc_first_send_end(word("has").phones, 3, &out), 1);
  EXPECT_EQ(kavro_german_vc_f1_target_anchor(word("at").phones, 2, &out), 0);
  EXPECT_EQ(out, 168);
  // Unstressed, the shorter column.
  EXPECT_EQ(kavro_german_vc_f1_target_anchor(word("at", 0).phones, 2, &out), 0);
  EXPECT_EQ(out, 163);
  EXPECT_EQ(kavro_german_vc_f1_target_anchor(word("as").phones, 2, &out), 1);
  EXPECT_EQ(german_voice::coda_offset(2, 0, &out), 0);
  EXPECT_EQ(out, 97);
  EXPECT_EQ(german_voice::coda_offset(10, 1, &out), 0);
  EXPECT_EQ(out, 84);
  EXPECT_EQ(german_voice::coda_offset(13, 1, &out), 1);
}

TEST(composition_rules_test_vowels, nuclei_and_fricatives) {
  gc::rule_plan plan;
  ASSERT_EQ(gc::vowel_nucleus(word("at").phones, 2, 0, 0, 0, plan), 0);
  EXPECT_EQ(plan.count, 9u);
  EXPECT_EQ(plan.times[0], 168);
  EXPECT_EQ(on(plan, KT_F1), (points{{0, 800}}));
  EXPECT_EQ(on(plan, KT_F2), (points{{0, 1220}}));
  EXPECT_EQ(on(plan, KT_AV), (points{{1, 50}, {168, 48}, {168, 0}}));
  ASSERT_EQ(gc::vowel_nucleus(word("a").phones, 1, 0, 0, 0, plan), 0);
  EXPECT_EQ(plan.count, 10u);
  EXPECT_EQ(on(plan, KT_AV), (points{{1, 50}, {210, 48}, {270, 0}}));
  EXPECT_EQ(on(plan, KT_AH), (points{{1, 34}, {210, 34}, {210, 35}, {270, 0}}));
  // A before a coda is raised, and before t fronted.
  ASSERT_EQ(gc::vowel_nucleus(word("At").phones, 2, 0, 0, 0, plan), 0);
  EXPECT_EQ(on(plan, KT_F1), (points{{0, 780}}));
  EXPECT_EQ(on(plan, KT_F2), (points{{0, 1300}}));
  ASSERT_EQ(gc::vowel_nucleus(word("Ak").phones, 2, 0, 0, 0, plan), 0);
  EXPECT_EQ(on(plan, KT_F2), (points{{0, 1160}}));
  // The pitch flag: four points for a vowel-initial word, three after h.
  ASSERT_EQ(gc::vowel_nucleus(word("at").phones, 2, 0, 0, 1, plan), 0);
  EXPECT_EQ(on(plan, KT_F0), (points{{3, 1217}, {58, 1296}, {117, 796}, {166, 743}}));
  ASSERT_EQ(gc::vowel_nucleus(word("hat").phones, 3, 1, 80, 1, plan), 0);
  EXPECT_EQ(on(plan, KT_F0).size(), 3u);
  EXPECT_EQ(gc::vowel_nucleus(word("as").phones, 2, 0, 0, 0, plan), 1);
  EXPECT_EQ(gc::vowel_nucleus(word("tat").phones, 3, 1, 0, 0, plan), 1);

  // u before s: f1 320 and f2 from 750 to 820 by 144 ms; U before s av 58.
  ASSERT_EQ(gc::fricative_vowel(word("us").phones, 2, 0, 0, plan), 0);
  EXPECT_EQ(plan.count, 8u);
  EXPECT_EQ(on(plan, KT_F1), (points{{0, 320}}));
  EXPECT_EQ(on(plan, KT_F2), (points{{0, 750}, {144, 820}}));
  EXPECT_EQ(plan.times[0], 184);
  EXPECT_EQ(plan.times[1], 144);
  ASSERT_EQ(gc::fricative_vowel(word("hUs").phones, 3, 1, 80, plan), 0);
  EXPECT_EQ(plan.count, 7u);
  EXPECT_EQ(on(plan, KT_AV), (points{{81, 58}, {172, 56}}));
  EXPECT_EQ(plan.times[0], 172);
  EXPECT_EQ(plan.times[1], 132);
  // The h word's vowel starts at 80, the bare one at 0.
  EXPECT_EQ(gc::fricative_vowel(word("hUs").phones, 3, 1, 75, plan), 1);
  EXPECT_EQ(gc::fricative_vowel(word("as").phones, 2, 0, 80, plan), 1);
}

TEST(composition_rules_test_vowels, after_onsets) {
  gc::rule_plan plan;
  // t a t: burst end 17, release 89, out of the vowel at 190, voiced to 240.
  ASSERT_EQ(gc::stop_vowel(word("tat").phones, 3, 89, plan), 0);
  EXPECT_EQ(plan.count, 18u);
  EXPECT_EQ(plan.times[0], 151);
  EXPECT_EQ(plan.times[1], 17);
  EXPECT_EQ(plan.times[2], 190);
  EXPECT_EQ(on(plan, KT_F2), (points{{0, 1600}, {17, 1600}, {89, 1250}, {190, 1220}}));
  EXPECT_EQ(on(plan, KT_AV), (points{{90, 50}, {240, 48}, {240, 0}}));
  expect_ordered(plan);
  ASSERT_EQ(gc::stop_vowel(word("ta").phones, 2, 89, plan), 0);
  EXPECT_EQ(plan.count, 19u);
  EXPECT_EQ(on(plan, KT_AH), (points{{90, 34}, {278, 34}, {278, 35}, {338, 0}}));
  // k adds its f1 offset for I and its f3 offset for U.
  ASSERT_EQ(gc::stop_vowel(word("kIt").phones, 3, 78, plan), 0);
  EXPECT_EQ(on(plan, KT_F1)[2].second, 350);
  ASSERT_EQ(gc::stop_vowel(word("kUt").phones, 3, 78, plan), 0);
  EXPECT_EQ(on(plan, KT_F3)[2].second, 2060);
  EXPECT_EQ(gc::stop_vowel(word("tat").phones, 3, 17, plan), -1);

  ASSERT_EQ(gc::stop_fricative_vowel(word("pus").phones, 3, 59, plan), 0);
  EXPECT_EQ(plan.count, 16u);
  EXPECT_EQ(on(plan, KT_F1), (points{{0, 350}, {15, 350}, {59, 320}, {185, 320}}));
  EXPECT_EQ(on(plan, KT_F2).back(), (std::pair<int64_t, int32_t>{185, 820}));
  EXPECT_EQ(plan.times[0], 166);
  EXPECT_EQ(plan.times[2], 185);
  ASSERT_EQ(gc::stop_fricative_vowel(word("tAs").phones, 3, 89, plan), 0);
  EXPECT_EQ(on(plan, KT_F1)[2].second, 780);
  EXPECT_EQ(gc::stop_fricative_vowel(word("tat").phones, 3, 89, plan), 1);

  // m a t: formants from 100 to 203, the vowel to 253.
  ASSERT_EQ(gc::nasal_vowel(word("mat").phones, 3, 0, plan), 0);
  EXPECT_EQ(plan.count, 50u);
  EXPECT_EQ(plan.times[0], 100);
  EXPECT_EQ(plan.times[1], 203);
  EXPECT_EQ(plan.times[2], 253);
  EXPECT_EQ(on(plan, KT_F2), (points{{100, 1100}, {203, 1220}}));
  EXPECT_EQ(on(plan, KT_AV), (points{{86, 50}, {253, 48}, {253, 0}}));
  expect_ordered(plan);
  // n O t: one ms longer, with its own lead of 48.
  ASSERT_EQ(gc::nasal_vowel(word("nOt").phones, 3, 0, plan), 0);
  EXPECT_EQ(plan.times[0], 118);
  EXPECT_EQ(plan.times[2], 169);
  EXPECT_EQ(plan.times[1], 121);

  // d U t: the transition start is raised to the formant start 145, which
  // is then lowered to 142.
  ASSERT_EQ(gc::voiced_stop_vowel(word("dUt").phones, 3, 100, plan), 0);
  EXPECT_EQ(plan.count, 12u);
  EXPECT_EQ(plan.times[0], 84);
  EXPECT_EQ(plan.times[1], 90);
  EXPECT_EQ(plan.times[2], 145);
  EXPECT_EQ(plan.times[3], 142);
  EXPECT_EQ(on(plan, KT_F2), (points{{142, 1000}, {145, 1000}}));
  ASSERT_EQ(gc::voiced_stop_tract(word("dUt").phones, 3, 100, 142, 145, 184, plan), 0);
  EXPECT_EQ(plan.count, 38u);
  EXPECT_EQ(on(plan, KT_TL), (points{{101, 0}, {184, 0}}));
  EXPECT_EQ(gc::voiced_stop_tract(word("dUt").phones, 3, 142, 142, 145, 184, plan), -1);
}

// A stage track of the given points (the fixture owns the storage).
struct stage_fixture {
  kavro_target_point storage[28][8]{};
  kavro_target_track tracks[28]{};
  stage_fixture() {
    for (uint32_t k = 0; k < 28; ++k) tracks[k] = kavro_target_track{storage[k], 8, 0};
  }
  void put(uint32_t track, int64_t time, int32_t value) {
    kavro_target_track& t = tracks[track];
    storage[track][t.count++] = kavro_target_point{time, value};
  }
};

TEST(composition_rules_test_vowels, tracts) {
  gc::rule_plan plan;
  stage_fixture vowel;
  vowel.put(KT_F1, 0, 800);
  vowel.put(KT_F2, 0, 750);
  vowel.put(KT_F2, 144, 820);
  vowel.put(KT_F3, 0, 2500);
  // A vowel-initial word gets the 21 ms glottal onset, an h word not; the
  // formants are the vowel's at the transition start.
  ASSERT_EQ(gc::vowel_tract(vowel.tracks, 0, 144, 184, 0, plan), 0);
  EXPECT_EQ(plan.count, 45u);
  EXPECT_EQ(on(plan, KT_OQ), (points{{0, 18}, {21, 56}, {144, 56}}));
  EXPECT_EQ(on(plan, KT_DI), (points{{0, 100}, {21, 0}, {144, 0}}));
  EXPECT_EQ(on(plan, KT_F2), (points{{144, 820}}));
  EXPECT_EQ(on(plan, KT_F1), (points{{144, 800}}));
  expect_ordered(plan);
  ASSERT_EQ(gc::vowel_tract(vowel.tracks, 80, 200, 248, 1, plan), 0);
  EXPECT_EQ(plan.count, 43u);
  EXPECT_EQ(on(plan, KT_OQ), (points{{80, 56}, {200, 56}}));
  stage_fixture empty;
  EXPECT_EQ(gc::vowel_tract(empty.tracks, 0, 144, 184, 0, plan), -1);

  // Behind a t onset whose place track a5f shows its burst.
  stage_fixture onset;
  onset.put(KT_A5F, 0, 0);
  onset.put(KT_A5F, 5, 56);
  onset.put(KT_A2F, 0, 0);
  ASSERT_EQ(gc::stop_vowel_tract(onset.tracks, 33, 17, 89, 190, 240, plan), 0);
  EXPECT_EQ(plan.count, 73u);
  EXPECT_EQ(on(plan, KT_A5F), (points{{190, 0}}));
  EXPECT_EQ(on(plan, KT_A2F), (points{{0, 0}, {5, 0}, {89, 0}, {190, 0}}));
  EXPECT_EQ(on(plan, KT_F4), (points{{0, 3500}, {17, 3500}, {89, 3600}, {190, 3600}}));
  EXPECT_EQ(on(plan, KT_TL), (points{{0, 0}, {5, 0}, {90, 0}, {240, 0}}));
  expect_ordered(plan);
  onset.put(KT_AB, 5, 64);
  EXPECT_EQ(gc::stop_vowel_tract(onset.tracks, 33, 17, 89, 190, 240, plan), -1);
  EXPECT_EQ(gc::stop_vowel_tract(empty.tracks, 33, 4, 89, 190, 240, plan), -1);
}

TEST(composition_rules_test_codas, stops) {
  gc::rule_plan plan;
  const int64_t ve = 240;
  // a t: closure over 108 ms; release with af 48 and a5f 60 falling over
  // 60 ms; the burst rises 8 ms before; f4 and f5 back 60 ms after.
  ASSERT_EQ(gc::terminal_stop_tract(word("tat").phones, 3, 1, ve, plan), 0);
  EXPECT_EQ(plan.count, 31u);
  EXPECT_EQ(plan.times[0], ve + 108);
  EXPECT_EQ(on(plan, KT_F2), (points{{ve, 1600}, {ve + 108, 1600}}));
  EXPECT_EQ(on(plan, KT_F3), (points{{ve, 2500}, {ve + 108, 2500}}));
  EXPECT_EQ(on(plan, KT_F4), (points{{ve, 3500}, {ve + 108, 3500}}));
  EXPECT_EQ(on(plan, KT_F5), (points{{ve, 4200}, {ve + 108, 4200}}));
  EXPECT_EQ(on(plan, KT_OQ), (points{{ve, 56}, {ve + 100, 56}}));
  expect_ordered(plan);
  ASSERT_EQ(gc::terminal_source(word("tat").phones, 3, 1, ve, plan), 0);
  EXPECT_EQ(plan.count, 20u);
  EXPECT_EQ(plan.times[0], ve + 108);
  EXPECT_EQ(on(plan, KT_AF), (points{{ve + 108, 48}, {ve + 168, 0}}));
  EXPECT_EQ(on(plan, KT_A5F), (points{{ve + 108, 60}, {ve + 168, 0}}));
  expect_ordered(plan);

  stage_fixture source;
  for (uint64_t i = 0; i < plan.count; ++i)
    source.put(plan.entries[i].track, plan.base + plan.entries[i].time, plan.entries[i].value);
  ASSERT_EQ(gc::stop_burst(source.tracks, 33, ve, ve + 108, plan), 0);
  EXPECT_EQ(on(plan, KT_AF), (points{{ve, 0}, {ve + 100, 0}, {ve + 100, 48}, {ve + 108, 48}}));
  EXPECT_EQ(on(plan, KT_A5F), (points{{ve, 0}, {ve + 100, 0}, {ve + 100, 60}, {ve + 108, 60}}));
  EXPECT_EQ(gc::stop_burst(source.tracks, 33, ve, ve + 7, plan), -1);
  EXPECT_EQ(gc::stop_burst(source.tracks, 31, ve, ve + 108, plan), -1);
  stage_fixture silent;
  silent.put(KT_AF, 0, 48);
  EXPECT_EQ(gc::stop_burst(silent.tracks, 33, ve, ve + 108, plan), -1);
  ASSERT_EQ(gc::tract_return(ve + 108, plan), 0);
  EXPECT_EQ(on(plan, KT_F4), (points{{ve + 168, 3600}}));
  EXPECT_EQ(on(plan, KT_F5), (points{{ve + 168, 3900}}));
  EXPECT_EQ(gc::tract_return(std::numeric_limits<int64_t>::max() - 59, plan), -1);

  // i k: closure over 122 ms toward f2 1900; aspiration 51 on a3f 60.
  ASSERT_EQ(gc::terminal_stop_tract(word("ik").phones, 2, 0, 168, plan), 0);
  EXPECT_EQ(plan.times[0], 290);
  EXPECT_EQ(on(plan, KT_F2), (points{{168, 2200}, {290, 1900}}));
  ASSERT_EQ(gc::terminal_source(word("ik").phones, 2, 0, 168, plan), 0);
  EXPECT_EQ(on(plan, KT_AH), (points{{290, 0}, {290, 51}, {350, 51}, {350, 0}}));
  EXPECT_EQ(on(plan, KT_A3F), (points{{290, 60}, {350, 0}}));
  // l and R close like vowels; an open vowel ends on its own source.
  EXPECT_EQ(gc::terminal_stop_tract(word("lk").phones, 2, 0, 100, plan), 0);
  EXPECT_EQ(gc::terminal_source(word("lk").phones, 2, 0, 100, plan), 1);
  ASSERT_EQ(gc::terminal_source(word("ta").phones, 2, 1, 278, plan), 0);
  EXPECT_EQ(plan.times[0], 278);
  EXPECT_EQ(on(plan, KT_AV), (points{{278, 48}, {338, 0}}));
  EXPECT_EQ(gc::terminal_stop_tract(word("ta").phones, 2, 1, 278, plan), 1);
  EXPECT_EQ(gc::terminal_stop_tract(word("tas").phones, 3, 1, 278, plan), 1);
  EXPECT_EQ(gc::terminal_stop_tract(word("tat").phones, 3, 2, 278, plan), -1);
}

TEST(composition_rules_test_codas, fricatives_and_pitch) {
  gc::rule_plan plan;
  // a s followed by ",": the fricative ends at ve + 155, the word 180 later.
  ASSERT_EQ(gc::terminal_fricative_marked(word("as").phones, 2, 0, 184, 6, plan), 0);
  EXPECT_EQ(plan.count, 72u);
  EXPECT_EQ(plan.times[0], 184 + 155);
  EXPECT_EQ(plan.times[1], 184 + 155 + 180);
  EXPECT_EQ(on(plan, KT_F4), (points{{184, 3400}, {339, 3400}, {369, 3600}}));
  EXPECT_EQ(on(plan, KT_AF), (points{{184, 62}, {339, 62}, {369, 0}}));
  expect_ordered(plan);
  ASSERT_EQ(gc::terminal_fricative_marked(word("hof").phones, 3, 1, 280, 10, plan), 0);
  EXPECT_EQ(plan.times[0], 430);
  EXPECT_EQ(plan.times[1], 510);
  EXPECT_EQ(on(plan, KT_F2), (points{{280, 750}, {430, 750}}));
  EXPECT_EQ(on(plan, KT_AB), (points{{280, 60}, {430, 60}, {460, 0}}));
  EXPECT_EQ(gc::terminal_fricative_marked(word("as").phones, 2, 0, 184, 11, plan), -1);
  // The word end is the last time there is: f holds 150 ms, s 155.
  const int64_t latest = std::numeric_limits<int64_t>::max() - 150 - 80;
  ASSERT_EQ(gc::terminal_fricative_marked(word("af").phones, 2, 0, latest, 10, plan), 0);
  EXPECT_EQ(plan.times[1], std::numeric_limits<int64_t>::max());
  EXPECT_EQ(gc::terminal_fricative_marked(word("as").phones, 2, 0, latest, 10, plan), -1);
  EXPECT_EQ(gc::terminal_fricative(word("is").phones, 2, 0, 184, plan), 0);
  EXPECT_EQ(on(plan, KT_F2)[0].second, 1800);

  // t a t: "?" rises, "!" peaks early.
  const word tat("tat");
  const struct {
    uint32_t punctuation;
    points f0;
    int64_t end;
  } contours[] = {
      {2, {{1, 1046}, {179, 957}, {224, 1224}, {238, 1403}}, 348 + 460},
      {3, {{1, 1010}, {111, 1331}, {194, 832}, {238, 743}}, 348 + 460},
      {6, {{1, 1046}, {141, 1296}, {194, 939}, {238, 868}}, 348 + 210},
      {7, {{1, 1046}, {104, 1296}, {194, 957}, {238, 992}}, 348 + 210},
      {9, {{1, 1010}, {111, 1331}, {194, 832}, {238, 743}}, 348 + 210},
  };
  for (const auto& c : contours) {
    ASSERT_EQ(gc::phrase_f0(tat.phones, 3, c.punctuation, 17, 89, 240, 348, plan), 0) << c.punctuation;
    EXPECT_EQ(on(plan, KT_F0), c.f0) << c.punctuation;
    EXPECT_EQ(plan.times[0], c.end) << c.punctuation;
  }
  // Without an onset: first point at a fiftieth of the vowel, and after
  // "..." the lower second point.
  ASSERT_EQ(gc::phrase_f0(word("as").phones, 2, 7, -1, 0, 184, 339, plan), 0);
  EXPECT_EQ(on(plan, KT_F0), (points{{3, 1217}, {18, 1210}, {128, 957}, {182, 992}}));
  EXPECT_EQ(plan.times[0], 339 + 180);

  const struct {
    const char* what;
    int32_t got, want;
  } refusals[] = {
      {"kind 10", gc::phrase_f0(tat.phones, 3, 10, 17, 89, 240, 348, plan), -1},
      {"no onset, vowel from 5", gc::phrase_f0(word("at").phones, 2, 1, -1, 5, 168, 276, plan), -1},
      {"no onset with a pitch time", gc::phrase_f0(word("at").phones, 2, 1, 20, 0, 168, 276, plan), -1},
      {"h vowel not at 80", gc::phrase_f0(word("hat").phones, 3, 1, 198, 75, 248, 356, plan), -1},
      {"pitch time after the vowel start", gc::phrase_f0(tat.phones, 3, 1, 90, 89, 240, 348, plan), -1},
      {"coda end before the vowel end", gc::phrase_f0(tat.phones, 3, 1, 17, 89, 240, 239, plan), -1},
      {"nasal onset", gc::phrase_f0(word("mat").phones, 3, 1, -1, 85, 253, 361, plan), 1},
  };
  for (const auto& c : refusals) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(composition_rules_test_public, refusals_write_nothing) {
  // The shape and argument checks come before the stage is touched, so
  // they need no builder; the outputs stay as they were.
  kavro_target_track stage[28]{};
  int64_t a = -7, b = -7, c = -7, d = -7;
  const word tat("tat"), tal("tal");
  EXPECT_EQ(kavro_german_initial_stop_append(tal.phones, 3, 0, stage, &a), 1);
  EXPECT_EQ(kavro_german_initial_stop_append(tat.phones, 3, 0, nullptr, &a), -1);
  EXPECT_EQ(kavro_german_initial_stop_append(tat.phones, 3, 0, stage, nullptr), -1);
  EXPECT_EQ(kavro_german_initial_voiced_stop_append(word("dUt").phones, 3, 0, stage, &a, &a), -1);
  EXPECT_EQ(kavro_german_stop_vowel_append(tal.phones, 3, 89, stage, &a, &b, &c), 1);
  EXPECT_EQ(kavro_german_voiced_stop_vowel_append(tat.phones, 3, 100, stage, &a, &b, &c, &d), 1);
  EXPECT_EQ(kavro_german_terminal_fricative_append_marked(tat.phones, 3, 1, 240, 1, stage, &a, &b), 1);
  EXPECT_EQ(kavro_german_phrase_f0_append(tat.phones, 3, 10, 17, 89, 240, 348, stage, &a), -1);
  EXPECT_EQ(german_voice::stop_burst_append(nullptr, 33, 240, 348), -1);
  EXPECT_EQ(a, -7);
  EXPECT_EQ(b, -7);
  EXPECT_EQ(c, -7);
  EXPECT_EQ(d, -7);
  for (const kavro_target_track& t : stage) EXPECT_EQ(t.count, 0u);
}

}  // namespace
}  // namespace composition_rules_test
