// Pause durations after a word: plain pauses, and the voice-change pause
// that gives way to a following pause or makes up the short pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;
using Pauses = SpeechChart;

TEST_F(Pauses, ThePausesAfterAWordGetTheirDurations) {
  struct Pause {
    const char* origin;  // phone.manner_of_artic: undefined, VC or AP
    int16_t ms;          // phone.duration
  };
  struct Case {
    const char* what;
    std::vector<Pause> pauses;
    std::vector<int> segments;  // the durations given, in order
    std::vector<int16_t> after; // phone.duration of each pause left afterwards
  };
  const Case cases[] = {
      {"a plain pause", {{"undefined", 200}}, {200}, {200}},
      {"a voice-change pause alone", {{"VC", 0}}, {50}, {0}},
      {"after a plain pause of 10 ms", {{"undefined", 10}, {"VC", 0}}, {10, 15}, {10, 0}},
      {"after a plain pause of 30 ms: removed", {{"undefined", 30}, {"VC", 0}}, {30}, {30}},
      {"before a plain pause of 40 ms", {{"VC", 0}, {"undefined", 40}}, {40}, {40}},
      {"before a plain pause of 10 ms: it becomes 25", {{"VC", 0}, {"undefined", 10}}, {25}, {25}},
      {"before an annotation pause", {{"VC", 0}, {"AP", 10}}, {10}, {10}},
  };
  for (const Case& c : cases) {
    fresh();
    const std::vector<uint32_t> w = phones({"b", "a"});
    span(kWord, w.front(), w.back());
    std::vector<std::string> names(c.pauses.size(), "#");
    const std::vector<uint32_t> p = phones(names);
    for (std::size_t i = 0; i < c.pauses.size(); ++i) {
      feature(p[i], std::string("manner_of_artic=") + c.pauses[i].origin, 3);
      pvv::store<int16_t>(phone_at(p[i]), 12, c.pauses[i].ms);
    }
    const std::vector<uint32_t> next = phones({"d", "a"});
    span(kWord, next.front(), next.back());
    set_ptr("syll_word_end_ptr", w.back());
    set("pause_after_syll", 1);
    EXPECT_EQ(run("insert_pause_durs"), 0) << c.what;
    std::vector<int> given;
    for (const tsts::Segment& s : tsts::segments) given.push_back(rvm::Real::raw(s.ms_raw).to_int());
    EXPECT_EQ(given, c.segments) << c.what;
    // From the word's last phone, which takes over a removed pause's place.
    std::vector<int16_t> left;
    for (uint32_t x = rvm::tok_right(rvm::right(in_, w[1], kPhone)); x != 0 && x != next.front();) {
      const uint32_t n = rvm::right(in_, x, kPhone);
      if (rvm::is_token(n)) left.push_back(pvv::load<int16_t>(rvm::tok_data(n), 12));
      x = rvm::is_token(n) ? rvm::tok_right(n) : n;
    }
    EXPECT_EQ(left, c.after) << c.what;
  }
  fresh();
  set("pause_after_syll", 0);
  EXPECT_EQ(run("insert_pause_durs"), 94) << "no pause after this syllable";
}

}  // namespace
