// A change of speaking rate between two words, in the programs that bind
// the common duration bodies: the words before it keep their timing, and
// the transition out of the last vowel before it is rescaled to the next
// word's stretch factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

struct Timed {
  std::string name;
  int32_t start, end;
};

struct Spoken {
  std::vector<Timed> phones;
  // The time-stream durations between the end of phone 7 and the start of
  // phone 8 (0-based): the transition out of the second word.
  std::vector<int32_t> gap;
  int16_t last_stretch = 0;
};

class SpeedChange : public program_test::Instance, public testing::WithParamInterface<int32_t> {
 protected:
  SpeedChange() : Instance(GetParam()) {}

  Spoken spoken(const char* text) {
    TearDown();
    SetUp();
    speak_sentence(text);
    rvm::LangScope scope(program_->lang);
    const int ms = stream("Ms");
    // Each time-stream mark with its time; a mark off the stream takes the
    // time of the last one before it.
    std::vector<std::pair<uint32_t, int32_t>> times;
    std::vector<std::pair<int32_t, int32_t>> tokens;  // (start time, duration)
    int32_t now = 0;
    for (uint32_t x = ptr("chart_start"); x != 0; x = rvm::spine_right(in_, x)) {
      times.emplace_back(x, now);
      if (!rvm::in_stream(in_, x, ms)) continue;
      const uint32_t t = rvm::right(in_, x, ms);
      if (!rvm::is_token(t)) continue;
      tokens.emplace_back(now, rvm::duration(ms, t));
      now += rvm::duration(ms, t);
    }
    auto time_of = [&](uint32_t m) {
      for (const auto& [mark, time] : times)
        if (mark == m) return time;
      return -1;
    };
    Spoken s;
    for (uint32_t t : chart_tokens("phone"))
      s.phones.push_back({token_value(t, "phone", "name"), time_of(rvm::tok_left(t)), time_of(rvm::tok_right(t))});
    if (s.phones.size() > 8) {
      const int32_t from = s.phones[7].end, to = s.phones[8].start;
      for (const auto& [at, d] : tokens)
        if (at >= from && at + d <= to && d > 0) s.gap.push_back(d);
    }
    const std::vector<uint32_t> voices = chart_tokens("klatt");
    s.last_stretch = voices.empty() ? 0 : static_cast<int16_t>(token_field(voices.back(), "klatt", "stretch_fac"));
    return s;
  }
};

// The span's new duration is its duration times the factor, truncated and
// at least 1; each of its tokens takes its share rounded to the nearest
// millisecond, halves up.
int32_t rescaled(const std::vector<int32_t>& tokens, int32_t factor) {
  int32_t t = 0;
  for (int32_t w : tokens) t += w;
  const int32_t d = std::max(t * factor / 100, 1);
  int32_t sum = 0;
  for (int32_t w : tokens) sum += (2 * w * d + t) / (2 * t);
  return sum;
}

// "casa casa amigo casa", at one rate and with the rate raised before
// "amigo".
TEST_P(SpeedChange, TheTransitionOutOfTheWordTakesTheNextWordsFactor) {
  const Spoken plain = spoken("casa casa amigo casa.");
  const Spoken changed = spoken("casa casa `vs100 amigo casa.");
  ASSERT_EQ(plain.phones.size(), changed.phones.size());
  ASSERT_GT(plain.phones.size(), 9u);
  EXPECT_EQ(plain.last_stretch, 100);
  ASSERT_GT(changed.last_stretch, 0);
  ASSERT_LT(changed.last_stretch, 100);
  // The phones before the change are timed as without it.
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(changed.phones[i].start, plain.phones[i].start) << i << " " << plain.phones[i].name;
    EXPECT_EQ(changed.phones[i].end, plain.phones[i].end) << i << " " << plain.phones[i].name;
  }
  ASSERT_FALSE(plain.gap.empty());
  const int32_t after = changed.phones[8].start - changed.phones[7].end;
  EXPECT_EQ(after, rescaled(plain.gap, changed.last_stretch))
      << "plain gap of " << plain.gap.size() << " tokens, stretch " << changed.last_stretch;
}

INSTANTIATE_TEST_SUITE_P(Programs, SpeedChange, testing::Values(0x20000, 0x30000, 0x50000, 0x70000, 0x90000),
                         [](const testing::TestParamInfo<int32_t>& i) {
                           switch (i.param) {
                             case 0x20000: return std::string("Castilian");
                             case 0x30000: return std::string("French");
                             case 0x50000: return std::string("Italian");
                             case 0x70000: return std::string("Portuguese");
                             default: return std::string("Finnish");
                           }
                         });

}  // namespace
