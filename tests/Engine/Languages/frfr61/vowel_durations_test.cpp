// The vowel nucleus of French syllables on small phone charts: the
// nucleus the finder takes, the start value of every vowel the program's
// data can make, the schwa values, the France steps' worked values and
// edge cases, the spread over the Ms stream and the shortening between
// voiceless phones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "tests/Engine/Languages/frfr61/vowel_chart.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace vowel_durations_test {
namespace {

constexpr int32_t kRealScale = 10000;

class VowelChart : public frfr61_test::VowelChartOf {
 protected:
  VowelChart() : VowelChartOf(frfr61_test::French::kDialect) {}
};

// The nucleus is the syllable's first vowel, with the nasal glide after
// it; a syllable without a vowel has none, and the vowel of the next
// syllable is no part of it.
TEST_F(VowelChart, TheNucleusIsTheSyllablesVowelWithItsNasalGlide) {
  const struct {
    const char* chart;
    std::size_t syllable;
    const char* nucleus;
  } cases[] = {{"k a n", 0, "a"}, {"b o~ N", 0, "o~ N"}, {"t s", 0, ""}, {"t . a", 0, ""}, {"p a . i", 1, "i"}};
  for (const auto& c : cases) {
    lay(c.chart, {1, 1});
    at(c.syllable);
    EXPECT_EQ(nucleus(), c.nucleus) << c.chart;
  }
}

// The acoustic nucleus: over a hiatus it ends at the middle of the voiced
// transition into the next vowel (a transition of 1 ms is not split), and
// the next syllable's starts there; after an aspirated transition it
// starts at the vowel itself, after a voiced one at the transition's start.
TEST_F(VowelChart, TheAcousticNucleusSharesAHiatus) {
  for (const int16_t ms : {10, 1}) {
    lay("a^tvoic ~ . i", {1, 1}, ms);
    set_global("vowel_hiatus_carry", 0);
    set_global("rescale_final_trans", 0);
    at(0);
    EXPECT_EQ(run_quietly("find_acoustic_nuc"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("vowel_hiatus_carry"), 1) << ms;
    const uint32_t end = ptr("ac_nuc_end_ptr");
    if (ms == 1) {
      EXPECT_EQ(end, ptr("nuc_end_ptr"));
    } else {
      EXPECT_NE(end, ptr("nuc_end_ptr"));
      EXPECT_NE(end, ptr("trans_end_ptr"));
    }
    set_ptr("prev_ac_nuc_end_ptr", end);
    at(1);
    run_quietly("find_acoustic_nuc");
    EXPECT_EQ(ptr("ac_nuc_start_ptr"), end) << ms;
    EXPECT_EQ(global("vowel_hiatus_carry"), 0) << ms;
  }
  for (const char* before : {"t^asp", "d^tvoic"}) {
    lay(std::string(before) + " ~ a", {1}, 10);
    set_global("vowel_hiatus_carry", 0);
    at(0);
    run_quietly("find_acoustic_nuc");
    EXPECT_EQ(ptr("ac_nuc_start_ptr"), std::string(before) == "t^asp" ? ptr("nuc_start_ptr") : phones_[0].second)
        << before;
  }
}

// Every vowel phone the program's data can make (the phone literals of
// every data file: letter rules, dictionaries, phonetic blocks) but the
// schwa has a start literal: none keeps the duration of the syllable
// before. The values are the start table's.
TEST_F(VowelChart, EveryVowelTheDataMakesHasAStartValue) {
  const std::map<std::string, double> start = {{"i", 75},  {"y", 75},   {"u", 75},   {"e", 85},   {"E", 95},
                                               {"c", 95},  {"a", 95},   {"o", 105},  {"eu", 95},  {"oe", 95},
                                               {"A", 155}, {"a~", 145}, {"E~", 145}, {"o~", 145}, {"oe~", 145}};
  std::set<std::string> made;
  const rvm_stream_decl& d = streams()[stream("phone")];
  const int cls = rvm::field_number(manifest(), "phone", "class");
  for (const rvm::EmbeddedFile* f = frfr61_data_files; f->name != nullptr; ++f) {
    std::istringstream text(std::string(f->text, f->size));
    for (std::string line; std::getline(text, line);) {
      std::istringstream w(line);
      std::string kind, name, s;
      w >> kind >> name >> s;
      if (kind != "literal" || s != "phone" || name.rfind("speech.nuc_phone_5", 0) == 0) continue;
      for (std::string p; w >> p;) {
        const int code = value("phone", "name", p.c_str());
        ASSERT_GE(code, 0) << f->name << ": " << line;
        const auto* row = static_cast<const unsigned char*>(d.feature_table) + d.feature_row_size * code;
        if (row[d.field_offsets[cls]] == value("phone", "class", "vow") && p != "x") made.insert(p);
      }
    }
  }
  EXPECT_GE(made.size(), 10u);
  for (const std::string& v : made) {
    ASSERT_TRUE(start.count(v)) << v << " has no start value";
    lay("t " + v, {1});
    at(0);
    EXPECT_EQ(after_rule("assign_stanfren_start_dur", 7), start.at(v)) << v;
  }
}

// The schwa's values by its neighbours: 70 when it stays, 45 alone.
TEST_F(VowelChart, SchwaValues) {
  const struct {
    const char* chart;
    double ms;
  } cases[] = {
      {"x^nondel", 70}, {"t x^nondel", 70}, {"x", 45},        // stays; alone
      {"s t x t", 40},  {"r d x t", 50},                      // after a cluster, voiceless and voiced
      {"d x #", 20},    {"s b x #", 40},                      // voiced after a voiceless fricative
      {"p x t", 10},                                           // after a voiceless consonant alone
  };
  for (const auto& c : cases) {
    lay(c.chart, {0});
    at(0);
    EXPECT_EQ(after_rule("do_schwa_durations", 7), c.ms) << c.chart;
  }
}

// The France steps' worked values and edge cases, each from a given
// nuc_dur: scale(1.3, 170) on 160 gives 170, scale(0.9, 50) on 52 gives
// 50, the limits of the accent, the pre-vocalic and the default
// shortening, the vowel that ends its phrase and the one that does not.
TEST_F(VowelChart, TheFranceStepsWorkedValues) {
  const struct {
    const char* what;
    const char* chart;
    std::vector<int16_t> stresses;
    std::size_t syllable;
    const char* rule;
    double from, ms;
    const char* comma = nullptr;
  } cases[] = {
      {"a vowel before a word-final r: x1.3, cap 170", "t a r", {1}, 0, "adjust_stanfren_phrase_med_vowels", 160, 170},
      {"i between voiceless obstruents: x0.9, floor 50", "p i t", {1}, 0, "adjust_stanfren_phrase_med_vowels", 52, 50},
      {"a between them is left alone", "p a t", {1}, 0, "adjust_stanfren_phrase_med_vowels", 100, 100},
      {"a word-final a before a word-initial i: x1.4, cap 140", "t a | i", {1, 1}, 0, "pre_vocalic_adjustments", 110, 140},
      {"a word-final E before e: the default x1.1", "t E | e", {1, 1}, 0, "pre_vocalic_adjustments", 100, 110},
      {"a nasal vowel takes no onset time", "o~", {1}, 0, "onset_effects", 100, 100},
      {"a word of one vowel opening its phrase: u +40", "u", {1}, 0, "onset_effects", 100, 140},
      {"after a cluster ending in r at the phrase's start: +30", "t r o", {1}, 0, "onset_effects", 100, 130},
      {"the last vowel of its phrase, low: x1.6, cap 160", "t a t", {1}, 0, "adjust_stanfren_phrase_fin_vowels", 90, 144},
      {"a final schwa does not count as a vowel", "t a . t x", {1, 0}, 0, "adjust_stanfren_phrase_fin_vowels", 90, 144},
      {"another vowel in the phrase: unchanged", "t a . t i", {1, 1}, 0, "adjust_stanfren_phrase_fin_vowels", 90, 90},
      {"a phrase's one syllable: x1.2, cap 170", "t a t", {1}, 0, "adjust_stanfren_single_word", 100, 120},
      {"a syllable that does not open the phrase", "t a . t a", {1, 1}, 1, "adjust_stanfren_single_word", 100, 100},
      {"an unstressed high vowel is raised to 50", "t i . t a", {0, 1}, 0, "sf_default_shortening", 45, 50},
      {"an unstressed nasal vowel: x0.9, floor 90", "t a~ . t a", {0, 1}, 0, "sf_default_shortening", 80, 90},
      {"an unstressed low vowel: x0.85, floor 70", "t A . t a", {0, 1}, 0, "sf_default_shortening", 100, 85},
  };
  for (const auto& c : cases) {
    lay(c.chart, c.stresses);
    at(c.syllable);
    EXPECT_NEAR(after_rule(c.rule, c.from), c.ms, 0.00005) << c.what;
  }
}

// The comma phrase's lengthening comes after the case's own, and only for
// a vowel that ends its unit.
TEST_F(VowelChart, TheCommaPhraseLengthensOnlyItsLastVowel) {
  for (const bool last : {true, false}) {
    lay(last ? "t a t" : "t a . t i", {1, 1});
    const rvm_stream_decl& d = streams()[stream("inton_phr")];
    rvm::tok_data(chart_tokens("inton_phr")[0])[d.field_offsets[rvm::field_number(manifest(), "inton_phr", "type")]] =
        static_cast<unsigned char>(value("inton_phr", "type", ","));
    at(0);
    EXPECT_NEAR(after_rule("adjust_stanfren_phrase_fin_vowels", 90), last ? 158.4 : 90, 0.00005) << last;
  }
}

// The accent: an unstressed word changes nothing (the rule fails); a weak
// accent on a stressed syllable shortens 60 ms by 0.9 and is raised to the
// floor of 70; another accent lengthens by 1.05 up to 200.
TEST_F(VowelChart, TheAccentScalesByTheWordAndItsFloor) {
  lay("t a", {1});
  at(0);
  set_word_short("stress_level", 0);
  set_nuc_dur(60);
  EXPECT_NE(run_quietly("adjust_dur_pitch_accent"), pvv::kRuleSucceeded);
  EXPECT_EQ(nuc_dur(), 60);
  set_word_short("stress_level", 1);
  set_word_value("accprom", "weak");
  EXPECT_EQ(after_rule("adjust_dur_pitch_accent", 60), 70);
  set_word_value("accprom", "normal");
  EXPECT_EQ(after_rule("adjust_dur_pitch_accent", 100), 105);
  EXPECT_EQ(after_rule("adjust_dur_pitch_accent", 195), 200);
}

// The shortening between voiceless phones, on the vowel's Ms value: 10
// becomes 3, 15 becomes 10, 16 becomes 8, 100 becomes 92; a voiced
// neighbour leaves it.
TEST_F(VowelChart, TheShorteningBetweenVoicelessPhones) {
  const struct {
    const char* chart;
    int16_t ms;
    int after;
  } cases[] = {{"p a t", 10, 3}, {"p a t", 15, 10}, {"p a t", 16, 8}, {"p a t", 100, 92}, {"b a t", 100, 100},
               {"p a d", 100, 100}};
  for (const auto& c : cases) {
    lay(c.chart, {1}, c.ms);
    at(0);
    set_ptr("cur_phone_right", phones_[1].second);
    EXPECT_EQ(run_quietly("nucdur_shortening"), pvv::kRuleSucceeded);
    EXPECT_EQ(ms_of(1), c.after) << c.chart << " " << c.ms;
  }
}

// The spread: with no transitions the vowel takes nuc_dur; at half speed
// half of it; when the acoustic nucleus already lasts longer, it is
// compressed and the vowel keeps the least segment.
TEST_F(VowelChart, TheSpreadOverTheNucleus) {
  const struct {
    const char* chart;
    int16_t ms;
    double dur, rate;
    int vowel;
  } cases[] = {{"t a t", 0, 100, 100, 100}, {"t a t", 0, 100, 50, 50}, {"t ~ a ~ t", 40, 30, 100, 3}};
  for (const auto& c : cases) {
    lay(c.chart, {1}, c.ms);
    at(0);
    set_ptr("ac_nuc_start_ptr", c.ms == 0 ? ptr("nuc_start_ptr") : phones_[0].second);
    set_ptr("ac_nuc_end_ptr", c.ms == 0 ? ptr("nuc_end_ptr") : phones_[2].first);
    for (const char* rate : {"cur_stretch_fac", "next_stretch_fac"})
      rvm::set_int(in_, handle(rate), static_cast<int32_t>(c.rate * kRealScale));
    set_nuc_dur(c.dur);
    run_quietly("distribute_nucdur");
    EXPECT_EQ(ms_of(1), c.vowel) << c.chart << " at " << c.rate;
  }
}

}  // namespace
}  // namespace vowel_durations_test
