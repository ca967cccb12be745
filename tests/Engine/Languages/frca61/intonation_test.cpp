// The Canadian tone rules on small phone charts: the phrase's first level
// and the first level after the nucleus by their cases, the high tones'
// peaks, the nuclear H, L and H+L* targets, the phrase and boundary tones
// of a statement and a question, the boundary of a phrase with no phone;
// and whole sentences through the Canadian program: a question rises, a
// statement falls, the targets in time order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/frfr61/spoken_f0.h"
#include "tests/Engine/Languages/frfr61/vowel_chart.h"

namespace intonation_test {
namespace {

using Canadian = program_test::Of<0x30001>;

// The codes the rules compare with, as the program's start sets them.
constexpr int16_t kNone = 0, kH = 2, kL = 3, kHls = 7;
constexpr int16_t kComma = 1, kParen = 2, kStatement = 13, kQuestion = 14, kExclamation = 16, kWh = 26;

class CanadianTones : public frfr61_test::VowelChartOf {
 protected:
  CanadianTones() : VowelChartOf(Canadian::kDialect) {}
  // A global the rules read, by a name the program must have.
  void set_global(const char* name, int16_t v) {
    ASSERT_NE(handle(name), -1) << name;
    VowelChartOf::set_global(name, v);
  }

  // Syllable k of its word and phrase is the current one: the pointers
  // and the word's values as the speech stage leaves them, t1 at the
  // syllable's start and t2 at its nucleus, no t3, nothing accented near
  // it and no floating tone pending.
  void at_syllable(std::size_t k, int16_t level = 1) {
    at(k);
    const Span w = words_[syll_word_[k]];
    set_ptr("word_first_syll_ptr", w.first);
    set_ptr("word_last_syll_ptr", w.second);
    set_ptr("t1_ptr", sylls_[k].first);
    set_ptr("t2_ptr", ptr("nuc_start_ptr"));
    set_ptr("t3_ptr", 0);
    set_ptr("sentence_start_ptr", phrases_[0].first);
    std::size_t in_word = 0, first = k;
    while (first > 0 && syll_word_[first - 1] == syll_word_[k]) --first;
    for (std::size_t j = 0; j < sylls_.size(); ++j) in_word += syll_word_[j] == syll_word_[k] ? 1 : 0;
    set_global("syll_count_in_word", static_cast<int16_t>(k - first + 1));
    set_global("word_nsylls", static_cast<int16_t>(in_word));
    set_global("is_word_final_syll", k + 1 == sylls_.size() || syll_word_[k + 1] != syll_word_[k] ? 1 : 0);
    set_global("word_stress_level", level);
    set_word_short("stress_level", level, syll_word_[k]);
    const std::size_t p = syll_phrase_[k];
    set_global("word_is_phrase_initial", words_[syll_word_[k]].first == phrases_[p].first ? 1 : 0);
    set_global("word_is_phrase_final", words_[syll_word_[k]].second == phrases_[p].second ? 1 : 0);
    for (const char* flag : {"prev_syll_accented", "prev2_syll_accented", "foll_syll_accented",
                             "word_complex_accent", "word_downstep", "word_second_accent", "word_final_run",
                             "word_end_syll_match", "word_at_minor_edge", "strong_peak_seen"})
      set_global(flag, 0);
    set_global("word_accent_pos", 1);
    set_global("word_accent_prom", 1);
  }
  void set_phrase(const char* field, const char* v, std::size_t p = 0) {
    const rvm_stream_decl& d = streams()[stream("inton_phr")];
    rvm::tok_data(chart_tokens("inton_phr")[p])[d.field_offsets[rvm::field_number(manifest(), "inton_phr", field)]] =
        static_cast<unsigned char>(value("inton_phr", field, v));
  }
  // The phrase's class, tones and break, and the nuclear word's tone.
  void phrase_is(int16_t kind, int16_t phrase_tone, int16_t boundary_tone, int16_t bk = 1, int16_t nuclear = kH) {
    set_global("phrase_kind", kind);
    set_global("phrase_tone_kind", phrase_tone);
    set_global("boundary_tone_kind", boundary_tone);
    set_global("phrase_bk_index", bk);
    set_global("nucl_accent_kind", nuclear);
  }
  // A value rule's answer, from a cell holding 55.
  int16_t value_of(const char* rule) {
    EXPECT_EQ(run(rule, short_cell(0, 55)), pvv::kRuleSucceeded) << rule;
    return cell_value(0);
  }
  // The level of the last target a rule placed (insert_f0 keeps it).
  int16_t last_level_after(const char* rule, int16_t from = -99) {
    set_global("last_f0_level", from);
    run(rule);
    return global("last_f0_level");
  }
};

// The phrase's first level, first case that holds: the phrase's type, a
// comma phrase before it, no nuclear tone, a low floating tone, a
// two-syllable phrase of the word-end pattern (unstressed then stressed),
// the input's first phrase (85) and any later one (70).
TEST_F(CanadianTones, APhrasesFirstLevel) {
  struct Case {
    const char* what;
    const char* before;  // the phrase before this one, "" for none
    int16_t kind, phrase_tone, boundary_tone, nuclear;
    std::vector<int16_t> stresses;
    const char* first_word_second = "no_acci";
    const char* first_word_accent = "h";
    int16_t expected;
  };
  const Case cases[] = {
      {"a wh-question", "", kWh, kNone, kNone, kH, {1, 1}, "no_acci", "h", 100},
      {"a parenthesis", ",", kParen, kNone, kNone, kH, {1, 1}, "no_acci", "h", 40},
      {"a question", "", kQuestion, kNone, kNone, kH, {1, 1}, "no_acci", "h", 30},
      {"a statement after a comma phrase", ",", kStatement, kNone, kNone, kH, {1, 1}, "no_acci", "h", 60},
      {"a comma phrase after one", ",", kComma, kH, kNone, kH, {1, 1}, "no_acci", "h", 50},
      {"a low comma phrase rising after one", ",", kComma, kL, kH, kH, {1, 1}, "no_acci", "h", 40},
      {"a low comma phrase after one", ",", kComma, kL, kL, kH, {1, 1}, "no_acci", "h", 50},
      {"no nucleus, high tones", "", kStatement, kH, kH, kNone, {1, 1}, "no_acci", "h", 100},
      {"no nucleus", "", kStatement, kH, kL, kNone, {1, 1}, "no_acci", "h", 30},
      {"a low floating tone first", "", kStatement, kNone, kNone, kH, {1, 1}, "li", "h", 20},
      {"two syllables of the pattern", "", kStatement, kNone, kNone, kH, {0, 1}, "no_acci", "h", 30},
      {"two of the pattern, a low accent", "", kStatement, kNone, kNone, kH, {0, 1}, "no_acci", "l", 85},
      {"the input's first phrase", "", kStatement, kNone, kNone, kH, {1, 1}, "no_acci", "h", 85},
      {"a later phrase", ".", kStatement, kNone, kNone, kH, {1, 1}, "no_acci", "h", 70},
  };
  for (const Case& c : cases) {
    const bool later = *c.before != '\0';
    std::vector<int16_t> stresses = c.stresses;
    if (later) stresses.insert(stresses.begin(), 1);
    lay(later ? "m a ! t a . p a" : "t a . p a", stresses);
    const std::size_t k = later ? 1 : 0, word = later ? 1 : 0;
    at_syllable(k);
    if (later) set_phrase("type", c.before, 0);
    set_word_value("second_acc", c.first_word_second, word);
    set_word_value("acc_valu", c.first_word_accent, word);
    phrase_is(c.kind, c.phrase_tone, c.boundary_tone, 1, c.nuclear);
    EXPECT_EQ(value_of("get_initial_f0_value"), c.expected) << c.what;
  }
}

// A stressed word's accent context: its own accent penultimate, or the
// next word's final while its own is not; a final accent after a word
// whose accent is not final sets nothing; a destressed word never has it.
TEST_F(CanadianTones, TheWordsAccentContext) {
  const struct {
    const char* what;
    std::size_t word;
    int16_t level;
    bool expected;
  } cases[] = {
      {"before a final accent", 0, 1, true},
      {"a final accent after a middle one", 1, 1, false},
      {"a penultimate accent", 2, 1, true},
      {"a destressed word before a final accent", 0, 0, false},
  };
  for (const auto& c : cases) {
    lay("t a | p a | k a", {1, 1, 1});
    at_syllable(c.word, c.level);
    set_word_value("accpos", "middle", 0);
    set_word_value("accpos", "final", 1);
    set_word_value("accpos", "penult", 2);
    EXPECT_EQ(run("fren_init_word_inton_vars"), pvv::kRuleSucceeded);
    EXPECT_EQ(global("word_final_run"), c.expected ? 1 : 0) << c.what;
  }
}

// The first level after the nucleus: a high phrase tone's (above the last
// level in a wh-question), a strong break's, an exclamation's with words
// to come, a weak break's; after a break of 2 the last level's share by
// the words left: 5 on the last word, 10 % per word plus 5 up to four,
// half from five on (rounded down for an odd level).
TEST_F(CanadianTones, TheFirstLevelAfterTheNucleus) {
  struct Case {
    const char* what;
    std::size_t word;  // of seven
    int16_t kind, phrase_tone, bk, last;
    int16_t expected;
  };
  const Case cases[] = {
      {"a high wh-question", 6, kWh, kH, 1, 70, 90},
      {"a high phrase tone", 6, kStatement, kH, 3, 70, 60},
      {"a strong break", 0, kExclamation, kL, 3, 70, -25},
      {"an exclamation with words to come", 5, kExclamation, kL, 1, 70, 45},
      {"an exclamation's last word", 6, kExclamation, kL, 1, 70, 25},
      {"a weak break", 0, kStatement, kL, 1, 70, 25},
      {"a break of 2, the last word", 6, kStatement, kL, 2, 100, 5},
      {"a break of 2, one word left", 5, kStatement, kL, 2, 100, 15},
      {"a break of 2, three words left", 3, kStatement, kL, 2, 100, 35},
      {"a break of 2, four words left", 2, kStatement, kL, 2, 100, 45},
      {"a break of 2, six words left", 0, kStatement, kL, 2, 101, 50},
  };
  for (const Case& c : cases) {
    lay("t a | t a | t a | t a | t a | t a | t a", {1, 1, 1, 1, 1, 1, 1});
    at_syllable(c.word);
    phrase_is(c.kind, c.phrase_tone, kL, c.bk);
    set_global("last_f0_level", c.last);
    EXPECT_EQ(value_of("set_first_postnuc_value"), c.expected) << c.what;
  }
}

// The peak: an initial accent opening the sentence peaks at 130, which a
// one-syllable word draws to 115 (level 103); an ordinary accent there
// takes 80 % of that level; a floating tone of an initial accent keeps
// 90 % of the peak, one on a long vowel all of it; a comma phrase rising
// low to high takes 80 % of a peak of 100; after a raised peak a middle
// accent peaks at 60.
TEST_F(CanadianTones, PeakHeights) {
  struct Case {
    const char* what;
    int16_t acc_pos, floating, strong_seen, kind, phrase_tone, boundary_tone;
    bool long_vowel;
    int16_t level, peak;
  };
  const Case cases[] = {
      {"an ordinary initial accent", 0, 0, 0, kStatement, kL, kL, false, 82, 115},
      {"a floating tone", 0, 1, 0, kStatement, kL, kL, false, 103, 103},
      {"a floating tone on a long vowel", 0, 1, 0, kStatement, kL, kL, true, 103, 115},
      {"a rising comma phrase", 1, 0, 0, kComma, kL, kH, false, 60, 80},
      {"after a raised peak", 1, 0, 1, kStatement, kL, kL, false, 52, 60},
  };
  for (const Case& c : cases) {
    lay(c.long_vowel ? "t a^long" : "t a", {1});
    at_syllable(0);
    phrase_is(c.kind, c.phrase_tone, c.boundary_tone);
    set_global("word_accent_pos", c.acc_pos);
    set_global("word_complex_accent", c.floating);
    set_global("strong_peak_seen", c.strong_seen);
    EXPECT_EQ(run("calc_peak", short_cell(0, 0), short_cell(1, 0)), pvv::kRuleSucceeded);
    EXPECT_EQ(cell_value(0), c.level) << c.what;
    EXPECT_EQ(cell_value(1), c.peak) << c.what;
  }
}

// The floating tone's syllable: the second of a word whose first vowel is
// oe, the stressed one of a destressed word, never past the second, the
// second of a word of five syllables, else the first; and the word that
// gives its tone up.
TEST_F(CanadianTones, TheFloatingTonesSyllable) {
  struct Case {
    const char* what;
    const char* phones;
    std::vector<int16_t> stresses;
    int16_t level;
    std::size_t syllable;
    bool holds;
  };
  const Case cases[] = {
      {"oe first, first syllable", "p oe . t a", {0, 1}, 1, 0, false},
      {"oe first, second syllable", "p oe . t a", {0, 1}, 1, 1, true},
      {"destressed, unstressed syllable", "t a . p a", {0, 1}, 0, 0, false},
      {"destressed, stressed syllable", "t a . p a", {0, 1}, 0, 1, true},
      {"the third syllable", "t a . p a . k a", {0, 0, 1}, 1, 2, false},
      {"five syllables, the first", "t a . p a . k a . t i . p i", {0, 0, 0, 0, 1}, 1, 0, false},
      {"five syllables, the second", "t a . p a . k a . t i . p i", {0, 0, 0, 0, 1}, 1, 1, true},
      {"two syllables, the first", "t a . p a", {0, 1}, 1, 0, true},
  };
  for (const Case& c : cases) {
    lay(c.phones, c.stresses);
    at_syllable(c.syllable, c.level);
    const int32_t expected = c.holds ? pvv::kRuleSucceeded : pvv::kRuleFailed;
    EXPECT_EQ(run("is_floating_tone_on_this_syllable"), expected) << c.what;
  }
  // A stressed two-syllable word gives its tone up on a plain vowel and
  // keeps it pending on a long one (here, on a syllable that does not
  // carry it).
  for (const bool long_vowel : {false, true}) {
    lay(long_vowel ? "t a . p a^long" : "t a . p a", {0, 1});
    at_syllable(1);
    set_global("word_complex_accent", 1);
    EXPECT_EQ(run("realize_floating_tone"), pvv::kRuleFailed);
    EXPECT_EQ(global("word_complex_accent"), long_vowel ? 1 : 0) << long_vowel;
  }
}

// Where the targets go. t1 moves back over the consonants and glides
// before it to the previous vowel's end (over an l too), and stays at the
// stream's start; t3, on a prenuclear syllable of a word with a normal
// accent, comes back to this syllable's end (then on to the next vowel),
// with a weak accent it ends the next syllable; a nuclear word's floating
// tone before an H+L* nucleus drops t1.
TEST_F(CanadianTones, TargetPositions) {
  lay("a l . p a", {0, 1});
  at_syllable(1);
  EXPECT_EQ(run("move_t1_end_prev_syllable"), pvv::kRuleSucceeded);
  EXPECT_EQ(ptr("t1_ptr"), phones_[0].second);
  lay("p a", {1});
  at_syllable(0);
  run("move_t1_end_prev_syllable");
  EXPECT_EQ(ptr("t1_ptr"), sylls_[0].first);

  const struct {
    int16_t prominence;
    std::size_t vowel;  // the phone whose start t3 takes
  } t3s[] = {{1, 3}, {0, 5}};
  for (const auto& c : t3s) {
    lay("t a | p a | k a", {1, 1, 1});
    at_syllable(0);
    for (std::size_t w = 1; w < 3; ++w) set_word_short("stress_level", 1, w);
    phrase_is(kStatement, kL, kL);
    set_global("syll_inton_pos", 0);
    set_global("word_accent_prom", c.prominence);
    set_ptr("phrase_done_ptr", 0);
    EXPECT_EQ(run("set_t3_pointer"), pvv::kRuleSucceeded) << c.prominence;
    EXPECT_EQ(ptr("t3_ptr"), phones_[c.vowel].first) << c.prominence;
  }

  lay("t a . p a . k a", {0, 0, 1});
  at_syllable(0);
  phrase_is(kStatement, kL, kL, 1, kHls);
  set_global("word_inton_pos", 2);
  set_global("word_complex_accent", 1);
  EXPECT_EQ(run("fren_position_t_ptrs"), pvv::kRuleSucceeded);
  EXPECT_EQ(ptr("t1_ptr"), 0u);
  EXPECT_EQ(ptr("t2_ptr"), ptr("nuc_start_ptr"));
}

// A plain high peak of 100 (the peak rule's own on a middle accent) is
// scaled by the form: 120 for H, 140 for H+, and for H- 110 at the
// phrase's end or before an unstressed word, kept before a stressed one;
// a downstepped word takes H*+L whatever its prominence.
TEST_F(CanadianTones, HighTonesScaleThePeakByTheirForm) {
  struct Case {
    const char* what;
    int16_t prominence, next_level;
    bool downstep;
    int16_t expected;
  };
  const Case cases[] = {
      {"H", 1, 1, false, 120},
      {"H+", 2, 1, false, 140},
      {"H- before a stressed word", 0, 1, false, 100},
      {"H- before an unstressed word", 0, -1, false, 110},
      {"H*+L on a downstepped word", 2, 1, true, 85},
  };
  for (const Case& c : cases) {
    lay("t a | p a", {1, 1});
    at_syllable(0);
    set_word_short("stress_level", c.next_level, 1);
    phrase_is(kStatement, kL, kL);
    set_global("word_accent_prom", c.prominence);
    set_global("word_downstep", c.downstep ? 1 : 0);
    EXPECT_EQ(last_level_after("fren_high_tone"), c.expected) << c.what;
  }
}

// The nuclear H ends on 120; the nuclear L's nucleus is 40 (44 after an
// initial accent, 50 in a one-syllable comma phrase, 70 % under a low
// phrase tone before a high boundary, doubled on an emphatic word); its
// t1, alone where the nucleus has no anchor, starts at 25, part of the way
// to the last level after an accented syllable; the H+L* nucleus lies
// half-way up to its high part on a word that does not end its phrase,
// at 30 on the last one, halved before a strong break.
TEST_F(CanadianTones, NuclearTargets) {
  lay("t a | p a", {1, 1});
  at_syllable(1);
  phrase_is(kStatement, kL, kL);
  EXPECT_EQ(last_level_after("fren_nucl_high_tone"), 120);

  struct Low {
    const char* what;
    int16_t kind, phrase_tone, boundary_tone, acc_pos, level;
    bool one_word;
    int16_t expected;
  };
  const Low lows[] = {
      {"plain", kStatement, kL, kL, 1, 1, false, 40},
      {"an initial accent", kStatement, kL, kL, 0, 1, false, 44},
      {"a one-syllable comma phrase", kComma, kL, kL, 1, 1, true, 50},
      {"a low phrase tone, a high boundary", kStatement, kL, kH, 1, 1, false, 28},
      {"an emphatic word", kStatement, kL, kL, 1, 3, false, 80},
  };
  for (const Low& c : lows) {
    lay(c.one_word ? "t a" : "t a | p a", {1, 1});
    at_syllable(c.one_word ? 0 : 1, c.level);
    phrase_is(c.kind, c.phrase_tone, c.boundary_tone);
    set_global("word_accent_pos", c.acc_pos);
    EXPECT_EQ(last_level_after("canfren_nucl_low_tone"), c.expected) << c.what;
  }
  const struct {
    const char* flag;
    int16_t expected;
  } t1s[] = {{"", 25}, {"prev_syll_accented", 45}, {"prev2_syll_accented", 35}};
  for (const auto& c : t1s) {
    lay("t a | p a", {1, 1});
    at_syllable(1);
    phrase_is(kStatement, kL, kL);
    if (*c.flag != '\0') set_global(c.flag, 1);
    set_ptr("nuc_start_ptr", 0);
    EXPECT_EQ(last_level_after("canfren_nucl_low_tone", 65), c.expected) << c.flag;
  }

  const struct {
    const char* what;
    std::size_t syllable;  // of the three words' last syllables
    int16_t bk;
    int16_t expected;
  } hls[] = {
      {"the phrase's first word", 0, 1, 63},
      {"a middle word", 1, 1, 55},
      {"the last word", 2, 1, 30},
      {"the last word, a strong break", 2, 3, 15},
  };
  for (const auto& c : hls) {
    lay("m a | t a | p a", {1, 1, 1});
    at_syllable(c.syllable);
    phrase_is(kStatement, kL, kL, c.bk, kHls);
    EXPECT_EQ(last_level_after("fren_nucl_high_low_star_tone"), c.expected) << c.what;
  }
}

// The phrase tone and the boundary after it on the last syllable of the
// phrase's nuclear word: a question with high tones ends on 160 + 50, a
// statement with low ones on 20 - 15; a comma phrase opening the sentence
// with high tones and no comma phrase before it puts its phrase tone at
// 150 (its boundary 200). A syllable before the word's last places none.
TEST_F(CanadianTones, PhraseAndBoundaryTones) {
  const struct {
    const char* what;
    int16_t kind, tone, expected;
  } cases[] = {
      {"a question", kQuestion, kH, 210},
      {"a statement", kStatement, kL, 5},
      {"a comma phrase opening the sentence", kComma, kH, 200},
  };
  for (const auto& c : cases) {
    lay("t a . p a", {0, 1});
    at_syllable(1);
    set_global("word_inton_pos", 2);
    set_global("syll_stress", 1);
    phrase_is(c.kind, c.tone, c.tone);
    EXPECT_EQ(last_level_after("fren_phrase_tone", 70), c.expected) << c.what;
  }
  lay("t a . p a", {0, 1});
  at_syllable(0);
  set_global("word_inton_pos", 2);
  phrase_is(kQuestion, kH, kH);
  set_global("last_f0_level", 70);
  EXPECT_EQ(run("fren_phrase_tone"), pvv::kRuleFailed);
  EXPECT_EQ(global("last_f0_level"), 70);
}

// The boundary tone with Canada's values: above the phrase tone's level
// after a low phrase tone (+30), below it for a low boundary (-15, or -25
// from a break of 2 on); a downstepped word takes 75 % of it. A phrase
// with no phone before its end has no anchor for it: no target is placed.
TEST_F(CanadianTones, BoundaryTones) {
  const struct {
    const char* what;
    int16_t phrase_tone, boundary_tone, bk;
    bool downstep;
    int16_t expected;
  } cases[] = {
      {"high after a low phrase tone", kL, kH, 1, false, 80},
      {"low before a weak break", kL, kL, 1, false, 35},
      {"low from a break of 2", kL, kL, 2, false, 25},
      {"high, downstepped", kL, kH, 1, true, 60},
  };
  for (const auto& c : cases) {
    lay("t a . p a", {0, 1});
    at_syllable(1);
    phrase_is(kStatement, c.phrase_tone, c.boundary_tone, c.bk);
    set_global("word_downstep", c.downstep ? 1 : 0);
    EXPECT_EQ(run("fren_boundary_tone", short_cell(0, 50)), pvv::kRuleSucceeded);
    EXPECT_EQ(global("last_f0_level"), c.expected) << c.what;
  }
  // The phrase's end at the chart's start: no phone precedes it. The time
  // of the last target placed, set before the chart's start, tells.
  lay("t a . p a", {0, 1}, 50);
  at_syllable(1);
  phrase_is(kStatement, kL, kH);
  const int32_t before = -10000;
  rvm::set_int(in_, handle("last_f0_time"), before);
  set_ptr("phrase_end_ptr", rvm::chart(in_)->start_mark);
  EXPECT_EQ(run("fren_boundary_tone", short_cell(0, 50)), pvv::kRuleSucceeded);
  EXPECT_EQ(word("last_f0_time"), before) << "no target";
  // With its phones before it, it is placed.
  set_ptr("phrase_end_ptr", phrases_[0].second);
  EXPECT_EQ(run("fren_boundary_tone", short_cell(0, 50)), pvv::kRuleSucceeded);
  EXPECT_NE(word("last_f0_time"), before) << "a target";
}

// Whole sentences through the Canadian program: "Tu viens ?" ends on its
// highest target, above where it began; "Tu viens." ends below where it
// began; the targets of each come in time order.
class CanadianSentences : public frfr61_test::SpokenF0Of<Canadian> {};

TEST_F(CanadianSentences, AQuestionRisesAndAStatementFalls) {
  const frfr61_test::Spoken question = speak("Tu viens ?"), statement = speak("Tu viens.");
  for (const auto* s : {&question, &statement}) {
    ASSERT_GE(s->f0.size(), 2u) << shown(*s);
    for (std::size_t i = 1; i < s->f0.size(); ++i) EXPECT_GE(s->f0[i].first, s->f0[i - 1].first) << shown(*s);
  }
  SCOPED_TRACE("question" + shown(question) + " statement" + shown(statement));
  int32_t highest = 0;
  for (const auto& [t, v] : question.f0) highest = std::max(highest, v);
  EXPECT_EQ(question.f0.back().second, highest);
  EXPECT_GT(question.f0.back().second, question.f0.front().second);
  EXPECT_LT(statement.f0.back().second, statement.f0.front().second);
}

}  // namespace
}  // namespace intonation_test
