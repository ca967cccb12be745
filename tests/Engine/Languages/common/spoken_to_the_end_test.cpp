// Texts a careless or hostile caller hands over, through the engine as a
// caller hears it: each is spoken to its end, in every program it reaches.
// A run the programs cannot read is passed over and the rest goes on, so
// the whole lasts at least about as long as the words around it do spoken
// on their own (pauses between sentences make up the difference).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/common/speaks.h"

namespace {

constexpr int32_t kRate = 11025;

struct Spoken {
  int32_t rc = 0;
  long samples = 0;
};

Spoken speak(int32_t dialect, const std::string& text, bool tags) {
  pv_set_voice_tags(tags ? 1 : 0);
  std::vector<int16_t> samples;
  Spoken heard;
  heard.rc = speaks::speak_into(dialect, text.c_str(), kRate, -1, samples);
  EXPECT_NE(heard.rc, -1) << std::hex << dialect << ": no voice, or the speak failed";
  heard.samples = static_cast<long>(samples.size());
  pv_set_voice_tags(0);
  return heard;
}

struct Case {
  const char* name;
  int32_t dialect;
  bool tags;
  std::string text;
  std::vector<std::string> words;  // what must be heard of it, each spoken alone
};

std::vector<Case> cases() {
  const std::string blanks(80000, ' ');
  std::vector<Case> out = {
      // Annotations on: a block the Greek front leaves open, then letters
      // without phones and a pause after them (the pause's duration was read
      // past the run of empty phones before it, out of the chart).
      {"greek_open_block_and_marks", 0x120000, true, "`ts2.`[ είνα`v..θ", {}},
      // The sentence cut inside a run of periods ended its output there
      // without closing it; the next sentence, whose clock starts again at
      // 0, was then swallowed.
      {"sentence_before_a_period_run", 0x10000, false, "Hello there my friend." + std::string(1000, '.') + " Good night.",
       {"Hello there my friend.", "Good night."}},
      // A run of punctuation from the 32768th character of a text on was never
      // cut into tokens of the sentence's length.
      {"period_run_past_the_count", 0x10000, false, "Hello there. " + std::string(100000, '.') + " Good night.",
       {"Hello there.", "Good night."}},
      // A word between two others that the rules give no sonorant: its
      // intonation target was placed in a word still to be rewritten, whose h
      // then went from under it.
      {"word_without_a_sonorant", 0x10000, false, "x.\xc3\x9f he. And the rest of the text.",
       {"And the rest of the text."}},
      // Annotations on: an emphasis, a run of periods, a refused phonetic
      // block and a block after it. The emphasis's digit took the place of
      // the character the reader held for the next sentence, and the rules
      // raised an error placing the valid block's word.
      {"emphasis_periods_and_a_refused_block", 0x10001, true, "`00 " + std::string(1000, '.') + " `[ `[.1me]", {}},
      // Brazilian Portuguese over the same run of periods.
      {"portuguese_sentence_before_a_period_run", 0x70000, false,
       "Tudo bem com voc\xc3\xaa." + std::string(1000, '.') + " Boa noite.", {"Tudo bem com voc\xc3\xaa.", "Boa noite."}},
  };
  // A text of words with no sentence end: it is cut into sentences at the
  // length limit. The programs whose input count ends at a pointer of their
  // own never counted the sentence's characters, so it grew into one
  // sentence past the 214 s the rules' clock holds, and the request failed.
  std::string run;
  for (int i = 0; i < 100; ++i) run += "hallo mundo ";
  for (int32_t dialect : {0x10000, 0x30000, 0x30001, 0x40000, 0x50000, 0x70000, 0x90000})
    out.push_back({"words_without_a_stop", dialect, false, run + run + run + run, {run, run, run, run}});
  // A blank run at the end of the text counted every blank on its own.
  for (int32_t dialect : {0x10000, 0x10001, 0x20000, 0x20001, 0x70000, 0x120000})
    out.push_back({"blank_run", dialect, false, "Hello there" + blanks, {"Hello there"}});
  return out;
}

class SpokenToTheEnd : public ::testing::TestWithParam<Case> {};

TEST_P(SpokenToTheEnd, EveryPartIsHeard) {
  const Case& c = GetParam();
  const Spoken whole = speak(c.dialect, c.text, c.tags);
  ASSERT_EQ(whole.rc, 0) << c.name;
  EXPECT_GT(whole.samples, 0) << c.name;
  long parts = 0;
  for (const std::string& w : c.words) {
    const Spoken alone = speak(c.dialect, w, false);
    ASSERT_EQ(alone.rc, 0) << w;
    parts += alone.samples;
  }
  EXPECT_GE(whole.samples, parts * 8 / 10) << c.name << ": " << whole.samples << " samples, the parts " << parts;
}

INSTANTIATE_TEST_SUITE_P(Texts, SpokenToTheEnd, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           char dialect[16];
                           std::snprintf(dialect, sizeof dialect, "_%x", info.param.dialect);
                           return std::string(info.param.name) + dialect;
                         });

// A pause written straight after a word lasts as the one a blank parts
// from it: glued to a Greek word's block it was timed as nothing, and at
// the end of the text the whole sentence was never heard.
TEST(SpokenToTheEnd, APauseGluedToAWordLastsAsAPartedOne) {
  const struct {
    int32_t dialect;
    const char* glued;
    const char* parted;
  } cases[] = {
      {0x120000, "\xce\xad\xce\xbd\xce\xb1`p1000 \xce\xb4\xcf\x8d\xce\xbf",
       "\xce\xad\xce\xbd\xce\xb1 `p1000 \xce\xb4\xcf\x8d\xce\xbf"},
      {0x120000, "\xce\xb4\xcf\x8d\xce\xbf`p100", "\xce\xb4\xcf\x8d\xce\xbf `p100"},
      {0x120000, "`[.1ta]`p100", "`[.1ta] `p100"},
      {0x120000, "ok`p100", "ok `p100"},
      {0x20000, "dos`p100", "dos `p100"},
  };
  for (const auto& c : cases) {
    const Spoken glued = speak(c.dialect, c.glued, true), parted = speak(c.dialect, c.parted, true);
    ASSERT_EQ(glued.rc, 0) << c.parted;
    EXPECT_GT(parted.samples, 0) << c.parted;
    EXPECT_EQ(glued.samples, parted.samples) << std::hex << c.dialect << ": " << c.parted;
  }
}

}  // namespace
