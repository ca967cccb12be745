// The transition after a phone: its feature by context, and the duration
// of the classes whose rules are built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;

struct Chart {
  std::vector<std::string> before;  // phones before X
  std::string x, y;
  bool before_starts, x_starts, x_ends;  // syllable boundaries
  const char* y_after = nullptr;         // phone.after of Y
};

class TransitionChart : public SpeechChart {
 protected:
  // X, an empty span, Y; answers X's start mark.
  uint32_t build(const Chart& c) {
    const std::vector<uint32_t> pre = phones(c.before);
    const std::vector<uint32_t> m = phones({c.x, " ", c.y});
    if (c.before_starts) EXPECT_EQ(vdef_proj(in_, pre.front(), kSyll), 1);
    if (c.x_starts) EXPECT_EQ(vdef_proj(in_, m[0], kSyll), 1);
    if (c.x_ends) EXPECT_EQ(vdef_proj(in_, m[1], kSyll), 1);
    if (c.y_after != nullptr) feature(m[2], std::string("after=") + c.y_after, 11);
    set_ptr("phone_start_ptr", m[0]);
    set_ptr("phone_end_ptr", m[1]);
    set_ptr("trans_end_ptr", m[2]);
    return m[0];
  }
};

TEST_F(TransitionChart, TheFeatureOfTheTransitionComesFromTheFirstStatementThatApplies) {
  struct Case {
    const char* what;
    Chart chart;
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
    fresh();
    const uint32_t x = build(c.chart);
    EXPECT_EQ(run("eng_trans_features"), 0) << c.what;
    EXPECT_EQ(phone_at(x)[9], value(std::string("phone.transition=") + c.feature)) << c.what;
  }
}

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
    void* dur = int_cell(0, 0);
    EXPECT_EQ(run("get_trans_dur", {pvv::ref(dur)}), 0) << c.what;
    EXPECT_EQ(rvm::var_word(dur), c.ms) << c.what;
  }
  fresh();
  build({{}, "#", "a", false, false, false});
  void* dur = int_cell(0, 0);
  set("current_language", 2);
  EXPECT_EQ(run("get_trans_dur", {pvv::ref(dur)}), 0);
  EXPECT_EQ(rvm::var_word(dur), 0) << "another language: the English rule does not run";
}

}  // namespace
