// The transition after a phone: its feature by context, and the duration
// of the classes whose rules are built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;

// Rows fill this by position, and the three bools sit side by side, so swapping members would
// still compile but change what every row means. y_after can be left off because it has a default.
struct Chart {
  // May be empty, in which case X is the first phone on the chart. build() reads the first mark of
  // these phones only for before_starts, and the rows that set that flag all have a phone here.
  std::vector<std::string> before;  // phones before X
  // One phone each; "#" is the pause and can stand on either side.
  std::string x, y;
  // In order: a boundary at the start of the first phone before X, at the start of X, and at the
  // end of X, ahead of the empty span. {"s"}, "p", "a" with only the first set makes p the second
  // phone of its syllable; {}, "p", "a" with only the second makes p its first.
  bool before_starts, x_starts, x_ends;  // syllable boundaries
  // Null leaves the field as phones() laid it.
  const char* y_after = nullptr;         // phone.after of Y
};

// Shared by all the tests below. The rules under test are not handed X or Y: they find them
// through the chart pointers that build() sets, so the marks and the pointers have to agree.
class TransitionChart : public SpeechChart {
 protected:
  // X, an empty span, Y; answers X's start mark.
  uint32_t build(const Chart& c) {
    // Laid before X because phones() appends to the chart: the order of these two calls is the
    // order of the phones.
    const std::vector<uint32_t> pre = phones(c.before);
    // Three entries give four marks: m[0] starts X, m[1] ends X and starts the empty span, m[2]
    // ends the span and starts Y, m[3] ends Y.
    const std::vector<uint32_t> m = phones({c.x, " ", c.y});
    // EXPECT and not ASSERT, since a GoogleTest ASSERT returns without a value and cannot be used
    // in a function that returns one. A boundary that fails to go in is reported, and the case
    // still runs.
    if (c.before_starts) { EXPECT_EQ(vdef_proj(in_, pre.front(), kSyll), 1); }
    if (c.x_starts) { EXPECT_EQ(vdef_proj(in_, m[0], kSyll), 1); }
    if (c.x_ends) { EXPECT_EQ(vdef_proj(in_, m[1], kSyll), 1); }
    // m[2] is where Y starts, so the feature lands on Y and not on the empty span; 11 is the
    // position of the after field in the phone's data.
    if (c.y_after != nullptr) feature(m[2], std::string("after=") + c.y_after, 11);
    // X lies between phone_start_ptr and phone_end_ptr, and the transition between phone_end_ptr
    // and trans_end_ptr. The last one is therefore also the start of Y.
    set_ptr("phone_start_ptr", m[0]);
    set_ptr("phone_end_ptr", m[1]);
    set_ptr("trans_end_ptr", m[2]);
    return m[0];
  }
};

// The order of the rule's statements matters, so many rows differ from a neighbour in one respect:
// t ending its syllable is "asp" before r and w but "tvoic" before y and a vowel.
TEST_F(TransitionChart, TheFeatureOfTheTransitionComesFromTheFirstStatementThatApplies) {
  struct Case {
    const char* what;
    Chart chart;
    // The value's name without its field; "undefined" is looked up as a named value like the
    // others.
    const char* feature;
  };
  const Case cases[] = {
      {"p starting its syllable, before a vowel", {{}, "p", "a", false, true, false}, "asp"},
      {"p after a syllable-initial s, before a vowel", {{"s"}, "p", "a", true, false, false}, "tvoic"},
      {"p after a syllable-initial s, before a liquid", {{"s"}, "p", "l", true, false, false}, "asp"},
      {"two voiceless phones", {{}, "t", "s", false, true, false}, "undefined"},
      {"a voiceless stop before the pause", {{"a"}, "t", "#", false, false, false}, "asp"},
      {"a voiced stop before the pause", {{"a"}, "d", "#", false, false, false}, "undefined"},
      {"a voiced stop before a vowel", {{}, "b", "a", false, true, false}, "tvoic"},
      {"k inside a syllable before r", {{"s"}, "k", "r", true, false, false}, "asp"},
      {"t ending its syllable before r", {{"a"}, "t", "r", false, false, true}, "asp"},
      {"t ending its syllable before w", {{"a"}, "t", "w", false, false, true}, "asp"},
      {"t ending its syllable before y", {{"a"}, "t", "y", false, false, true}, "tvoic"},
      {"t ending its syllable before a vowel", {{"a"}, "t", "a", false, false, true}, "tvoic"},
      {"a vowel before a consonant", {{"b"}, "a", "t", false, false, false}, "tvoic"},
      {"before a glottal onset inside the phrase", {{"b"}, "a", "a", false, false, false, "glot"}, "undefined"},
      {"before a phone that followed an h", {{"b"}, "a", "a", false, false, false, "h"}, "undefined"},
      {"after the pause", {{}, "#", "a", false, false, false}, "undefined"},
      {"stop, nasal or fricative on both sides", {{"a"}, "d", "n", false, false, false}, "undefined"},
  };
  for (const Case& c : cases) {
    // Clears the phones, boundaries and pointers of the previous row; without it build() would
    // append to the old chart and X would have the wrong left neighbour.
    fresh();
    const uint32_t x = build(c.chart);
    EXPECT_EQ(run("eng_trans_features"), 0) << c.what;
    // The rule writes its answer into X itself, at byte 9 of the phone's data, so it is read
    // through X's start mark and compared with the number of the named value.
    EXPECT_EQ(phone_at(x)[9], value(std::string("phone.transition=") + c.feature)) << c.what;
  }
}

// get_trans_dur is the entry that picks a class rule by the kind of X. These rows take phones for
// which the answer does not come from one of the class rules tested further down.
TEST_F(TransitionChart, TheDurationIsTheClassRulesOrThirtyMilliseconds) {
  struct Case {
    const char* what;
    Chart chart;
    int32_t ms;
  };
  const Case cases[] = {
      {"an affricate: no class rule takes it", {{}, "C", "a", false, true, false}, 30},
      {"an h", {{}, "h", "a", false, true, false}, 1},
      {"the pause", {{}, "#", "a", false, false, false}, 1},
  };
  for (const Case& c : cases) {
    fresh();
    build(c.chart);
    // The duration comes back through this cell, passed by reference. It starts at 0, which no row
    // expects, so a call that writes nothing fails the row.
    void* dur = int_cell(0, 0);
    EXPECT_EQ(run("get_trans_dur", {pvv::ref(dur)}), 0) << c.what;
    EXPECT_EQ(rvm::var_word(dur), c.ms) << c.what;
  }
  fresh();
  // The same chart as the pause row, which gives 1 in English; only the language differs, so a
  // result of 0 shows that the cell was left alone.
  build({{}, "#", "a", false, false, false});
  void* dur = int_cell(0, 0);
  set("current_language", 2);
  EXPECT_EQ(run("get_trans_dur", {pvv::ref(dur)}), 0);
  EXPECT_EQ(rvm::var_word(dur), 0) << "another language: the English rule does not run";
}

// The class rules themselves, run on X (A), the span, Y (B); the feature
// of A is set by hand where a row reads it.
TEST_F(TransitionChart, EachClassRuleTimesTheTransitionByTheFirstRowThatHolds) {
  // Filled by position like Chart, with the rare settings last so that most rows stop at ms. For
  // example 25, false, "asp", 0, 1 means 25 ms, no word boundary, X aspirated, X unstressed and
  // the phone before it stressed.
  struct Case {
    const char* what;
    const char* rule;
    Chart chart;
    int ms;
    // Puts a word boundary at the end of X. It separates pairs such as z before D, 1 ms inside a
    // word and 35 across words.
    bool word_at_transition = false;
    // Null leaves the transition field as phones() laid it, which is how the rows for stops that
    // are not aspirated are made.
    const char* x_feature = nullptr;  // phone.transition of A
    // Stress of X, of the phone just before it, and of Y. For d before "a", y_stress alone moves
    // the result from 30 to 50.
    int16_t x_stress = 0, before_stress = 0, y_stress = 0;
  };
  // The first row of a rule that holds decides, so neighbouring rows pin its order and its
  // exceptions: S before r gives 30 after "a" and 30 with nothing before it, but 1 after t. When a
  // rule gains or moves a row, check the cases that used to fall through to later ones.
  const Case cases[] = {
      {"s before t", "get_eng_fric_trans_dur", {{"a"}, "s", "t", false, false, false}, 1},
      {"f before t", "get_eng_fric_trans_dur", {{"a"}, "f", "t", false, false, false}, 1},
      {"a fricative before a nasal", "get_eng_fric_trans_dur", {{"a"}, "s", "n", false, false, false}, 25},
      {"f before w: the same place", "get_eng_fric_trans_dur", {{"a"}, "f", "w", false, false, false}, 1},
      {"S before y: the same place", "get_eng_fric_trans_dur", {{"a"}, "S", "y", false, false, false}, 1},
      {"s before l: l has no place", "get_eng_fric_trans_dur", {{"a"}, "s", "l", false, false, false}, 20},
      {"S before r", "get_eng_fric_trans_dur", {{"a"}, "S", "r", false, false, false}, 30},
      {"S before r after t", "get_eng_fric_trans_dur", {{"t"}, "S", "r", false, false, false}, 1},
      {"S first, before r", "get_eng_fric_trans_dur", {{}, "S", "r", false, false, false}, 30},
      {"T before r", "get_eng_fric_trans_dur", {{"a"}, "T", "r", false, false, false}, 30},
      {"f before r", "get_eng_fric_trans_dur", {{"a"}, "f", "r", false, false, false}, 1},
      {"z D inside a word", "get_eng_fric_trans_dur", {{"I"}, "z", "D", false, false, false}, 1},
      {"z D across words", "get_eng_fric_trans_dur", {{"I"}, "z", "D", false, false, false}, 35, true},
      {"D before the schwa", "get_eng_fric_trans_dur", {{}, "D", "x", false, false, false}, 55},
      {"a fricative before a vowel", "get_eng_fric_trans_dur", {{"a"}, "S", "a", false, false, false}, 40},
      {"f before the pause", "get_eng_fric_trans_dur", {{"a"}, "f", "#", false, false, false}, 40},
      {"G before t", "get_eng_nas_trans_dur", {{"a"}, "G", "t", false, false, false}, 30},
      {"G before z", "get_eng_nas_trans_dur", {{"a"}, "G", "z", false, false, false}, 30},
      {"m before s", "get_eng_nas_trans_dur", {{"a"}, "m", "s", false, false, false}, 30},
      {"m before f", "get_eng_nas_trans_dur", {{"a"}, "m", "f", false, false, false}, 4},
      {"n before s", "get_eng_nas_trans_dur", {{"a"}, "n", "s", false, false, false}, 4},
      {"n before t", "get_eng_nas_trans_dur", {{"a"}, "n", "t", false, false, false}, 4},
      {"m before n", "get_eng_nas_trans_dur", {{"a"}, "m", "n", false, false, false}, 1},
      {"m before the pause", "get_eng_nas_trans_dur", {{"a"}, "m", "#", false, false, false}, 80},
      {"n before the pause", "get_eng_nas_trans_dur", {{"a"}, "n", "#", false, false, false}, 50},
      {"G before the pause", "get_eng_nas_trans_dur", {{"a"}, "G", "#", false, false, false}, 30},
      {"m before a inside a word", "get_eng_nas_trans_dur", {{"a"}, "m", "a", false, false, false}, 50},
      {"m before a across words", "get_eng_nas_trans_dur", {{"a"}, "m", "a", false, false, false}, 30, true},
      {"a stop before a stop", "get_eng_stop_trans_dur", {{"a"}, "d", "g", false, false, false}, 1},
      {"t before a nasal", "get_eng_stop_trans_dur", {{"a"}, "t", "n", false, false, false}, 10},
      {"k not aspirated before a vowel", "get_eng_stop_trans_dur", {{"a"}, "k", "a", false, false, false}, 30},
      {"k aspirated, stressed", "get_eng_stop_trans_dur", {{}, "k", "a", false, true, false}, 70, false, "asp", 1},
      {"k aspirated before the pause", "get_eng_stop_trans_dur", {{"a"}, "k", "#", false, false, false}, 80, false, "asp"},
      {"t aspirated, unstressed, after a stressed phone", "get_eng_stop_trans_dur", {{"a"}, "t", "a", false, false, false}, 25, false, "asp", 0, 1},
      {"t aspirated, unstressed, starting its syllable", "get_eng_stop_trans_dur", {{"a"}, "t", "a", false, true, false}, 40, false, "asp", 0, 1},
      {"t aspirated before r across words", "get_eng_stop_trans_dur", {{"a"}, "t", "r", false, false, false}, 50, true, "asp", 1},
      {"t aspirated before w across words", "get_eng_stop_trans_dur", {{"a"}, "t", "w", false, false, false}, 30, true, "asp", 1},
      {"p aspirated before the pause", "get_eng_stop_trans_dur", {{"a"}, "p", "#", false, false, false}, 40, false, "asp"},
      {"p before an unstressed R", "get_eng_stop_trans_dur", {{"a"}, "p", "R", false, false, false}, 40},
      {"d before a front vowel", "get_eng_stop_trans_dur", {{"a"}, "d", "E", false, false, false}, 30},
      {"d before a stressed central vowel", "get_eng_stop_trans_dur", {{"a"}, "d", "a", false, false, false}, 50, false, nullptr, 0, 0, 1},
      {"d before an unstressed central vowel", "get_eng_stop_trans_dur", {{"a"}, "d", "a", false, false, false}, 30},
      {"b before l inside a word", "get_eng_stop_trans_dur", {{"a"}, "b", "l", false, false, false}, 10},
      {"b before the pause", "get_eng_stop_trans_dur", {{"a"}, "b", "#", false, false, false}, 75},
      {"d before the pause after y", "get_eng_stop_trans_dur", {{"y"}, "d", "#", false, false, false}, 40},
      {"d before the pause", "get_eng_stop_trans_dur", {{"a"}, "d", "#", false, false, false}, 130},
      {"g anywhere else", "get_eng_stop_trans_dur", {{"a"}, "g", "#", false, false, false}, 25},
      {"r before t", "get_eng_son_trans_dur", {{"a"}, "r", "t", false, false, false}, 25},
      {"r before a vowel", "get_eng_son_trans_dur", {{"a"}, "r", "a", false, false, false}, 45},
      {"r before o", "get_eng_son_trans_dur", {{"a"}, "r", "o", false, false, false}, 30},
      {"r before k inside a word", "get_eng_son_trans_dur", {{"a"}, "r", "k", false, false, false}, 50},
      {"y before a stop", "get_eng_son_trans_dur", {{"a"}, "y", "t", false, false, false}, 25},
      {"y before a vowel", "get_eng_son_trans_dur", {{"a"}, "y", "a", false, false, false}, 65},
      {"y before l", "get_eng_son_trans_dur", {{"a"}, "y", "l", false, false, false}, 20},
      {"y starting its syllable before a front vowel", "get_eng_son_trans_dur", {{"a"}, "y", "E", false, true, false}, 40},
      {"l before p", "get_eng_son_trans_dur", {{"a"}, "l", "p", false, false, false}, 15},
      {"l before t", "get_eng_son_trans_dur", {{"a"}, "l", "t", false, false, false}, 40},
      {"l before a vowel", "get_eng_son_trans_dur", {{"a"}, "l", "a", false, false, false}, 40},
      {"w before a front vowel", "get_eng_son_trans_dur", {{"a"}, "w", "E", false, false, false}, 50},
      {"w before a back vowel", "get_eng_son_trans_dur", {{"a"}, "w", "o", false, false, false}, 50},
      {"w before a stop", "get_eng_son_trans_dur", {{"a"}, "w", "t", false, false, false}, 15},
  };
  for (const Case& c : cases) {
    fresh();
    // The mark is kept because the feature and the stresses below are written into X and its
    // neighbours after the chart is laid.
    const uint32_t x = build(c.chart);
    if (c.word_at_transition) { EXPECT_EQ(vdef_proj(in_, ptr("phone_end_ptr"), kWord), 1); }
    // These rules are called directly, without eng_trans_features having run, so the aspiration
    // they read has to be put in by hand.
    if (c.x_feature != nullptr) feature(x, std::string("transition=") + c.x_feature, 9);
    // Stress is a 16-bit value at byte 6 of the phone's data. It is stored even when it is 0, so a
    // row does not depend on what phones() put there.
    pvv::store<int16_t>(phone_at(x), 6, c.x_stress);
    // rvm::left gives the phone that ends where X starts, and tok_left its start mark, which
    // phone_at needs. Only the nearest phone gets the stress, so a row with several phones before
    // X would leave the others as laid. Nothing is written when X opens the chart.
    if (!c.chart.before.empty()) pvv::store<int16_t>(phone_at(rvm::left(in_, x, kPhone) == 0 ? x : rvm::tok_left(rvm::left(in_, x, kPhone))), 6, c.before_stress);
    // trans_end_ptr is still where build() put it, at the start of Y, because the rule has not run
    // yet.
    pvv::store<int16_t>(phone_at(ptr("trans_end_ptr")), 6, c.y_stress);
    // No row expects 99, so a rule that returns 0 without setting a duration is caught.
    void* dur = int_cell(0, 99);
    EXPECT_EQ(run(c.rule, {pvv::ref(dur)}), 0) << c.what;
    EXPECT_EQ(rvm::var_word(dur), c.ms) << c.what;
  }
  // At the end of the chart (no phone after the transition).
  for (const char* rule : {"get_eng_fric_trans_dur", "get_eng_nas_trans_dur", "get_eng_stop_trans_dur"}) {
    fresh();
    // Picks an X of the class the rule handles: s for the fricatives, n for the nasals, t for the
    // stops. build() cannot be used because it always lays a Y. Here m[1] starts X, m[2] ends it
    // and m[3] ends both the empty span and the chart.
    const std::vector<uint32_t> m = phones({"a", std::string(rule).find("fric") != std::string::npos ? "s" : std::string(rule).find("nas") != std::string::npos ? "n" : "t", " "});
    set_ptr("phone_start_ptr", m[1]);
    set_ptr("phone_end_ptr", m[2]);
    set_ptr("trans_end_ptr", m[3]);
    void* dur = int_cell(0, 99);
    EXPECT_EQ(run(rule, {pvv::ref(dur)}), 0) << rule;
    EXPECT_EQ(rvm::var_word(dur), 30) << rule << " at the chart's end";
  }
}

// Vowels have a rule of their own, so the rows name no rule. The same neighbour is tried after
// front, back and central vowels: before an unstressed "a" the front E gives 30, while the back u
// and the central x give 65.
TEST_F(TransitionChart, AVowelsTransitionFollowsTheCommonRowsThenItsBacknessList) {
  struct Case {
    const char* what;
    Chart chart;
    int ms;
    // Goes in at phone_end_ptr, between the vowel and the empty span, and shortens the back vowel
    // u before k from 40 to 20.
    bool word_at_start = false;
    // Stress of Y; it takes E before "a" from 30 to 65.
    int16_t y_stress = 0;
  };
  const Case cases[] = {
      {"a front vowel before h", {{"b"}, "i", "h", false, false, false}, 25},
      {"a back vowel before h", {{"b"}, "u", "h", false, false, false}, 50},
      {"a back vowel before k", {{"b"}, "u", "k", false, false, false}, 40},
      {"a back vowel before k across words", {{"b"}, "u", "k", false, false, false}, 20, true},
      {"a back vowel before G across words", {{"b"}, "u", "G", false, false, false}, 30, true},
      {"a front vowel before m", {{"b"}, "E", "m", false, false, false}, 20},
      {"a front vowel before d", {{"b"}, "E", "d", false, false, false}, 25},
      {"a front vowel before s", {{"b"}, "E", "s", false, false, false}, 25},
      {"a central vowel before t", {{"b"}, "x", "t", false, false, false}, 40},
      {"a central vowel before F", {{"b"}, "x", "F", false, false, false}, 20},
      {"a front vowel before an unstressed vowel", {{"b"}, "E", "a", false, false, false}, 30},
      {"a front vowel before a stressed vowel", {{"b"}, "E", "a", false, false, false}, 65, false, 1},
      {"a back vowel before a vowel", {{"b"}, "u", "a", false, false, false}, 65},
      {"a central vowel before a vowel", {{"b"}, "x", "a", false, false, false}, 65},
      {"a diphthong", {{"b"}, "Y", "t", false, false, false}, 30},
  };
  for (const Case& c : cases) {
    fresh();
    build(c.chart);
    if (c.word_at_start) { EXPECT_EQ(vdef_proj(in_, ptr("phone_end_ptr"), kWord), 1); }
    // Written after build(), which lays the phones and sets trans_end_ptr to the start of Y.
    pvv::store<int16_t>(phone_at(ptr("trans_end_ptr")), 6, c.y_stress);
    void* dur = int_cell(0, 99);
    EXPECT_EQ(run("get_eng_vow_trans_dur", {pvv::ref(dur)}), 0) << c.what;
    EXPECT_EQ(rvm::var_word(dur), c.ms) << c.what;
  }
  // At the chart's end: 30 whatever the backness.
  for (const char* v : {"a", "i", "u", "O"}) {
    fresh();
    // "b" takes m[0], so the vowel runs from m[1] to m[2] and the empty span from m[2] to m[3],
    // with nothing to its right.
    const std::vector<uint32_t> m = phones({"b", v, " "});
    set_ptr("phone_end_ptr", m[2]);
    set_ptr("trans_end_ptr", m[3]);
    void* dur = int_cell(0, 99);
    EXPECT_EQ(run("get_eng_vow_trans_dur", {pvv::ref(dur)}), 0) << v;
    EXPECT_EQ(rvm::var_word(dur), 30) << v;
  }
  // The sentence ends at the transition: with the pause after one more
  // mark the transition runs to that mark and lasts 60 ms; before another
  // phone the end stays.
  for (const char* after : {"#", "b"}) {
    fresh();
    // Two empty spans: the transition is m[2] to m[3], the second span m[3] to m[4], and the pause
    // or b starts at m[4]. The second span is the extra stretch the transition can grow over.
    const std::vector<uint32_t> m = phones({"b", "x", " ", " ", after});
    set_ptr("phone_end_ptr", m[2]);
    set_ptr("trans_end_ptr", m[3]);
    // Equal to trans_end_ptr, which is the condition being tested; the loops above leave this
    // pointer unset.
    set_ptr("sent_end_ptr", m[3]);
    void* dur = int_cell(0, 99);
    EXPECT_EQ(run("get_eng_vow_trans_dur", {pvv::ref(dur)}), 0) << after;
    const bool pause = std::string(after) == "#";
    EXPECT_EQ(rvm::var_word(dur), pause ? 60 : 20) << after;  // before b: a stop after a central vowel
    // The rule changes a chart pointer as well as the duration, so both are checked: before "#"
    // the end moves from m[3] to m[4], the start of the pause, and before b it must stay at m[3].
    EXPECT_EQ(ptr("trans_end_ptr"), pause ? m[4] : m[3]) << after;
  }
}

}  // namespace
