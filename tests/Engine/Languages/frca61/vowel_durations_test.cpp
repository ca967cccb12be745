// The Canadian vowel nucleus on small phone charts: the start value of
// every vowel, the long and nasal vowels, the schwa values, the dropped
// high vowels, the word, stress, accent and phrase-final steps with the
// design's worked values, the whole sequence on long and short vowels in
// the same frame, and the Canadian phone substitutions of the phrase
// level.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/frfr61/vowel_chart.h"

namespace vowel_durations_test {
namespace {

using Canadian = program_test::Of<0x30001>;

class CanadianVowels : public frfr61_test::VowelChartOf {
 protected:
  CanadianVowels() : VowelChartOf(Canadian::kDialect) {}
  // Syllable k is the current one, in a word of `level` stress and
  // `nsylls` syllables; the word and syllable set-up as the speech stage
  // leaves it.
  void at_word(std::size_t k, int16_t level = 1, int16_t nsylls = 1) {
    at(k);
    const Span w = words_[syll_word_[k]];
    set_ptr("word_sylls_beg", w.first);
    set_ptr("word_sylls_end", w.second);
    set_global("word_stress_level", level);
    set_global("word_nsylls", nsylls);
    set_word_short("stress_level", level, syll_word_[k]);
  }
  void set_phrase_value(const char* field, const char* v) {
    const rvm_stream_decl& d = streams()[stream("inton_phr")];
    rvm::tok_data(chart_tokens("inton_phr")[0])[d.field_offsets[rvm::field_number(manifest(), "inton_phr", field)]] =
        static_cast<unsigned char>(value("inton_phr", field, v));
  }
  // The phones of the chart, each with the field's value after "/".
  std::string phones_with(const char* field) const {
    rvm::LangScope scope(program_->lang);
    std::string out;
    for (uint32_t t : chart_tokens("phone"))
      out += (out.empty() ? "" : " ") + token_value(t, "phone", "name") + "/" + token_value(t, "phone", field);
    return out;
  }
};

// Every oral vowel of the inventory has a start value of its own, and a
// nasal one the nasal value: no nucleus starts from the duration the
// syllable before left.
TEST_F(CanadianVowels, EveryVowelHasAStartValue) {
  const struct {
    const char* vowel;
    double ms;
  } cases[] = {{"i", 70}, {"I", 60}, {"e", 80},  {"y", 70},  {"U", 80},  {"u", 70},  {"E", 85},  {"a", 95},
               {"c", 90}, {"Y", 70}, {"A", 100}, {"eu", 90}, {"oe", 90}, {"o", 100}, {"a~", 105}, {"E~", 105},
               {"o~", 105}, {"oe~", 105}, {"OE~", 105}};
  for (const auto& c : cases) {
    lay(std::string("p ") + c.vowel, {1});
    at(0);
    EXPECT_EQ(after_rule("assign_canfren_start_dur", 999), c.ms) << c.vowel;
  }
  // The data: every phone of class vow but the schwa is one of them.
  const rvm_stream_decl& d = streams()[stream("phone")];
  int vowels = 0;
  for (uint32_t code = 0; code < d.fields[0].value_count; ++code) {
    const std::string name = d.fields[0].value_names[code];
    lay("p " + name, {1});
    if (token_value(chart_tokens("phone")[1], "phone", "class") != "vow" || name == "x") continue;
    ++vowels;
    at(0);
    EXPECT_NE(after_rule("assign_canfren_start_dur", 999), 999) << name;
  }
  EXPECT_EQ(vowels, 19);
}

// The long and nasal vowels' additions, in the order of their rows; an
// oral short vowel gains nothing.
TEST_F(CanadianVowels, LongAndNasalVowels) {
  const struct {
    const char* chart;
    std::vector<int16_t> stresses;
    std::size_t syllable;
    double ms;
  } cases[] = {
      {"p E^long/1 t", {1}, 0, 130},                  // a long E stressed
      {"p E^long/0 t", {0}, 0, 115},                  // and not
      {"p a~^long/1 t", {1}, 0, 140},                 // nasal, long and stressed
      {"p a~/1 t", {1}, 0, 120},                      // nasal and stressed
      {"p a^long/1 t", {1}, 0, 130},                  // long and stressed
      {"p A/0 t", {0}, 0, 130},                       // the back a, long by its row
      {"p a^long/0 . t i/1", {0, 1}, 0, 120},         // before a stressed vowel ending the word
      {"p a^long/0 . t i/1 . p a/0", {0, 1, 0}, 0, 120},  // before a short stressed vowel
      {"p a^long/0 . t i^long/1 . p a/0", {0, 1, 0}, 0, 110},
      {"a^long . p a^long/0 . t i^long/1", {0, 0, 1}, 1, 110},  // between long vowels
      {"a^long", {0}, 0, 110},                        // at the stream's end
      {"p a/1 t", {1}, 0, 100},                       // not long, not nasal
  };
  for (const auto& c : cases) {
    lay(c.chart, c.stresses);
    at(c.syllable);
    EXPECT_EQ(after_rule("adjust_long_vowels", 100), c.ms) << c.chart;
  }
}

TEST_F(CanadianVowels, SchwaValues) {
  const struct {
    const char* chart;
    double ms;
  } cases[] = {{"a p x^nondel t", 70}, {"a p x d", 60}, {"a x s^glot", 50}, {"a x t", 45}, {"a p x", 45}};
  for (const auto& c : cases) {
    lay(c.chart, {0});
    at(0);
    set_ptr("nuc_start_ptr", phones_[c.chart[4] == 'x' ? 2 : 1].first);
    set_ptr("nuc_end_ptr", phones_[c.chart[4] == 'x' ? 2 : 1].second);
    EXPECT_EQ(after_rule("do_schwa_durations", 7), c.ms) << c.chart;
  }
}

// A dropped high vowel takes its own value, which a secondary stress and
// a voiced phone after it still raise.
TEST_F(CanadianVowels, DroppedHighVowels) {
  const struct {
    const char* chart;
    int16_t stress;
    double ms;
  } cases[] = {{"p i^dropped t", 0, 25}, {"p y^dropped t", 0, 30}, {"p u^dropped t", 0, 35},
               {"p i^dropped d", 0, 45}, {"p u^dropped t", 2, 50}};
  for (const auto& c : cases) {
    lay(c.chart, {c.stress});
    at_word(0);
    EXPECT_EQ(after_rule("high_vowel_deletion", 100), c.ms) << c.chart;
  }
}

// The phrase-medial step: a voiced fricative after the vowel, a cluster in
// r or l at the word's end (more for a nasal vowel), a vowel at the end of
// a word before a vowel (the shared rule's Canadian factors).
TEST_F(CanadianVowels, PhraseMedialContext) {
  const struct {
    const char* chart;
    double ms;
  } cases[] = {{"p a^long/1 v | t", 110}, {"p a/1 v a", 120}, {"p a/1 v r", 150}, {"p a~/1 v r", 170},
               {"p a/1 g l x", 130},       {"p a/1 | v t", 110}, {"p a/1 v | t", 120}, {"p i/1 | a", 140},
               {"p a/1 j | a", 140},       {"p a/1 j a", 100}};
  for (const auto& c : cases) {
    lay(c.chart, {1, 1});
    at_word(0);
    EXPECT_NEAR(after_rule("adjust_canfren_phrase_med_vowels", 100), c.ms, 1e-9) << c.chart;
  }
}

// The word's syllables: limits hold whichever way the factor goes.
TEST_F(CanadianVowels, WordSyllableAdjustments) {
  const struct {
    int16_t stress, nsylls;
    double from, ms;
  } cases[] = {{1, 1, 250, 220}, {1, 1, 100, 105}, {0, 3, 30, 70}, {0, 3, 100, 99},
               {0, 10, 100, 85}, {0, 25, 100, 85}, {0, 2, 100, 100}};
  for (const auto& c : cases) {
    lay("p a t", {c.stress});
    at_word(0, 1, c.nsylls);
    EXPECT_EQ(after_rule("make_canfren_word_syll_adjustments", c.from), c.ms) << c.stress << " " << c.nsylls;
  }
  // The unstressed last syllable of a phrase-final word keeps its length.
  lay("p a t", {0});
  at_word(0, 1, 5);
  set_global("word_is_phrase_final", 1);
  EXPECT_EQ(after_rule("make_canfren_word_syll_adjustments", 100), 100);
  // A dropped vowel passes the word and syllable steps unchanged.
  lay("p i^dropped t", {0});
  at_word(0, -1, 5);
  for (const char* step : {"make_canfren_word_syll_adjustments", "make_canfren_word_stress_adjustments",
                           "make_syllable_stress_adjustments"})
    EXPECT_EQ(after_rule(step, 100), 100) << step;
}

// The unstressed syllables: an oe after a word's first r that is also a
// fricative takes both reductions; an e starting a long word shortens
// twice before a consonant and an unstressed nasal.
TEST_F(CanadianVowels, UnstressedSyllables) {
  lay("r oe/0 . t a/1", {0, 1});
  at_word(0, 1, 2);
  EXPECT_EQ(after_rule("schwa_reduction", 100), 35);
  lay("p e/0 . t a^long/0 . t a/1", {0, 0, 1});
  at_word(0, 1, 3);
  EXPECT_EQ(after_rule("cf_default_shortening", 100), 65);
  // Before a vowel, no default shortening.
  lay("p a/0 . a/1", {0, 1});
  at_word(0, 1, 2);
  EXPECT_EQ(after_rule("stress_zero_syll", 100), 100);
}

// A stressed syllable: the first of a strongly stressed word before a
// stressed one lengthens; before a stressed syllable it shortens, but for
// a nasal vowel. A vowel after another vowel, before a consonant and an
// unstressed oe of its own word, takes nothing more (the lengthening for
// that shape read the nucleus's own first phone as a consonant, so it
// never held, and is left out).
TEST_F(CanadianVowels, PrimaryStressSyllables) {
  const struct {
    const char* chart;
    std::vector<int16_t> stresses;
    std::size_t syllable;
    int16_t level;
    double ms;
  } cases[] = {
      {"p a/1 . t a/1", {1, 1}, 0, 2, 120},
      {"p a/1 | t a/1", {1, 1}, 0, 1, 90},
      {"p a~/1 | t a/1", {1, 1}, 0, 1, 100},
      {"o . a~/1 | t oe/0 |", {0, 1, 0}, 1, 1, 100},
      {"o . a/1 | t oe/0 |", {0, 1, 0}, 1, 1, 100},
  };
  for (const auto& c : cases) {
    lay(c.chart, c.stresses);
    at_word(c.syllable, c.level, 2);
    EXPECT_EQ(after_rule("canfren_stress_one_syll", 100), c.ms) << c.chart;
  }
}

// The accent: a strong word with a high accent takes only the strong row;
// a stressed syllable at a minor phrase edge gains 10, 15 or 20 ms.
TEST_F(CanadianVowels, AccentAndMinorEdge) {
  lay("p a/1 t", {1});
  at_word(0, 1);
  set_word_value("accprom", "strong");
  set_word_value("acc_valu", "h");
  EXPECT_EQ(after_rule("adjust_dur_pitch_accent", 100), 130);
  const struct {
    const char* chart;
    double ms;
  } edges[] = {{"p a/1 | t", 120}, {"p a/1 t", 115}, {"p n/1", 110}};
  for (const auto& c : edges) {
    lay(c.chart, {1, 1});
    at_word(0, 1);
    if (c.chart[2] == 'n') {
      set_ptr("nuc_start_ptr", phones_[0].second);
      set_ptr("nuc_end_ptr", phones_[1].second);
    }
    set_ptr("cur_syll_ptr", c.chart[2] == 'n' || c.chart[6] == '|' ? phones_[1].second : phones_[2].second);
    set_global("word_at_minor_edge", 1);
    EXPECT_EQ(after_rule("adjust_dur_pitch_accent", 100), c.ms) << c.chart;
  }
}

// The phrase's end: the worked values of a long high vowel before a
// consonant and the phrase's end, in a question and a statement, with the
// cap.
TEST_F(CanadianVowels, PhraseFinalLengthening) {
  const struct {
    const char* type;
    const char* tone;
    double from, ms;
  } cases[] = {{"?", "H", 100, 198}, {".", "H", 100, 180}, {"?", "H", 150, 220}, {"?", "none", 200, 220}};
  for (const auto& c : cases) {
    lay("p i^long/1 t #", {1});
    at_word(0);
    set_phrase_value("type", c.type);
    set_phrase_value("nuc_tone", c.tone);
    EXPECT_NEAR(after_rule("adjust_canfren_phrase_fin_vowels", c.from), c.ms, 1e-9) << c.type << " " << c.from;
  }
  // A vowel before another vowel is not phrase-final; one before a schwa
  // and the end is.
  lay("p a/1 t a/0 #", {1});
  at_word(0);
  EXPECT_EQ(after_rule("adjust_canfren_phrase_fin_vowels", 100), 100);
  lay("p a/1 t x #", {1});
  at_word(0);
  set_phrase_value("type", ".");
  EXPECT_NEAR(after_rule("adjust_canfren_phrase_fin_vowels", 100), 110, 1e-9);
}

// The phrase's first syllable lengthens when nothing but non-vowels, and
// at most a schwa at the end, lie between it and the phrase's edge.
TEST_F(CanadianVowels, PhraseOfOneSyllable) {
  const struct {
    const char* chart;
    std::size_t syllable;
    double ms;
  } cases[] = {{"p a t", 0, 110}, {"p a . t x", 0, 110}, {"p a . t a", 0, 100}, {"p a . t a", 1, 100},
               {"p a | t ! p a", 0, 110}};
  for (const auto& c : cases) {
    lay(c.chart, {1, 1, 1});
    at_word(c.syllable);
    EXPECT_EQ(after_rule("adjust_canfren_single_word", 100), c.ms) << c.chart << " " << c.syllable;
  }
}

// The whole sequence on the long vowels of "pâte", "fête", "maître",
// "mâle", "pâle" and the short ones of "patte", "faite", "mettre", "malle",
// "pale", each alone in a phrase: the long one is longer in every pair,
// also before a final l, where the phrase-final lengthening stops the long
// one at its 220 ms cap.
TEST_F(CanadianVowels, LongVowelsAreLongerInTheSameFrame) {
  const struct {
    const char *long_chart, *short_chart;
  } pairs[] = {{"p A/1 t #", "p a/1 t #"}, {"f E^long/1 t #", "f E/1 t #"}, {"m E^long/1 t r #", "m E/1 t r #"},
                {"m A/1 l #", "m a/1 l #"}, {"p A/1 l #", "p a/1 l #"}};
  for (const auto& p : pairs) {
    double ms[2];
    for (int k = 0; k < 2; ++k) {
      lay(k == 0 ? p.long_chart : p.short_chart, {1});
      at_word(0);
      set_phrase_value("type", ".");
      set_nuc_dur(0);
      run_quietly("assign_fren_nuc_durs");
      ms[k] = nuc_dur();
    }
    EXPECT_GT(ms[0], ms[1]) << p.long_chart;
    EXPECT_GT(ms[1], 0) << p.short_chart;
  }
}

// The sequence runs some of its steps straight from its own view: it
// gives what its nine rules give when each is called in turn, in words of
// each stress level and length, at a phrase's end and inside it.
TEST_F(CanadianVowels, TheSequenceIsItsNineSteps) {
  const char* const steps[] = {"assign_canfren_start_dur",           "adjust_long_vowels",
                               "adjust_canfren_phrase_med_vowels",   "make_canfren_word_syll_adjustments",
                               "make_canfren_word_stress_adjustments", "make_syllable_stress_adjustments",
                               "adjust_dur_pitch_accent",            "adjust_canfren_phrase_fin_vowels",
                               "adjust_canfren_single_word"};
  const struct {
    const char* chart;
    std::vector<int16_t> stresses;
    std::size_t syllable;
    int16_t level, nsylls;
    const char* type;
  } cases[] = {
      {"p A/1 t #", {1}, 0, 1, 1, "."},
      {"p a/1 t #", {1}, 0, 1, 1, "?"},
      {"f E^long/1 t #", {1}, 0, 2, 1, "."},
      {"m E^long/1 t r #", {1}, 0, 3, 1, "."},
      {"p a/1 l #", {1}, 0, 0, 1, ","},
      {"p a/1 l #", {1}, 0, -1, 1, "."},
      {"m o~/1 t #", {1}, 0, 2, 1, "."},
      // Syllables of longer words: unstressed (both reductions, the default
      // shortening), stressed before a stressed one.
      {"r oe/0 . t a/1", {0, 1}, 0, 1, 2, "."},
      {"p e/0 . t a^long/0 . t a/1", {0, 0, 1}, 0, 1, 3, "?"},
      {"p e/0 . t a^long/0 . t a/1", {0, 0, 1}, 1, 1, 3, "."},
      {"p a/1 . t a/1", {1, 1}, 0, 2, 2, "."},
      {"p a~/1 | t a/1", {1, 1}, 0, 1, 2, "?"},
  };
  for (const auto& c : cases) {
    double ms[2];
    for (int k = 0; k < 2; ++k) {
      lay(c.chart, c.stresses);
      at_word(c.syllable, c.level, c.nsylls);
      set_phrase_value("type", c.type);
      set_nuc_dur(0);
      if (k == 0) {
        run_quietly("do_canfren_dur");
      } else {
        for (const char* step : steps) run_quietly(step);
      }
      ms[k] = nuc_dur();
    }
    EXPECT_EQ(ms[0], ms[1]) << c.chart << " level " << c.level << " of " << c.nsylls << " in " << c.type;
    EXPECT_GT(ms[0], 0) << c.chart;
  }
}

// No syllable's duration comes from the syllable before: a syllable
// without a vowel times nothing, and a schwa alone takes its schwa value.
TEST_F(CanadianVowels, NoValueOfTheSyllableBefore) {
  lay("p t", {1});
  at_word(0);
  set_nuc_dur(123);
  run_quietly("assign_fren_nuc_durs");
  EXPECT_EQ(nuc_dur(), 123);
  EXPECT_EQ(ms_of(0), 0);
  lay("x", {0});
  at_word(0, 0);
  set_nuc_dur(123);
  run_quietly("assign_fren_nuc_durs");
  EXPECT_GT(ms_of(0), 0);
  EXPECT_LT(ms_of(0), 123);
}

// The phrase level's Canadian substitutions: the affricates split into
// their halves marked +T and +D, the nasal oe symbol into oe~ (long when
// it was long); the French split of J stays.
TEST_F(CanadianVowels, CanadianPhoneSubstitutions) {
  const struct {
    const char *chart, *ghosts, *lengths;
  } cases[] = {
      {"T y", "t/+T s/+T y/undefined", "t/~long s/~long y/~long"},
      {"D i", "d/+D z/+D i/undefined", "d/~long z/~long i/~long"},
      {"b OE~^long", "b/undefined oe~/undefined N/undefined", "b/~long oe~/long N/~long"},
      {"b OE~ a", "b/undefined oe~/undefined a/undefined", "b/~long oe~/~long a/~long"},
      {"J a", "d/+J Z/+J a/undefined", "d/~long Z/~long a/~long"},
  };
  for (const auto& c : cases) {
    lay(c.chart, {1});
    const uint32_t first = rvm::chart(in_)->start_mark, last = phones_.back().second;
    run_quietly("break_into_phones", ptr_cell(0, first), ptr_cell(1, last));
    EXPECT_EQ(phones_with("diaph_ghost"), c.ghosts) << c.chart;
    EXPECT_EQ(phones_with("length"), c.lengths) << c.chart;
  }
}

}  // namespace
}  // namespace vowel_durations_test
