// The process-wide switches: their values, limits and packing, and that
// several threads may set and read them at once.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Shared/Bridge/pv_bridge_internal.h"
#include "pv_bridge.h"

namespace {

// The switches are process-wide; every test leaves them at their defaults.
class BridgeSwitches : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    pv_set_voice_tags(0);
    pv_set_phrase_prediction(1);
    pv_set_tone(0, 0, 0, 0);
    pv_set_pause_mode(0);
    pv_set_text_prepass(1);
  }
};

TEST_F(BridgeSwitches, StartValues) {
  // Checked against the words themselves: the fixture has already stored
  // the same values through the setters.
  EXPECT_EQ(pv_bridge::pv_tone_word.load(), 0x318C);
  EXPECT_EQ(pv_voice_tags(), 0);
  EXPECT_EQ(pv_phrase_prediction(), 1);
  EXPECT_EQ(pv_pause_mode(), 0);
  EXPECT_EQ(pv_bridge::pv_prepass_off.load(), 0);
  EXPECT_EQ(pv_tone_available(), 1);
  EXPECT_EQ(pv_pause_mode_available(), 1);
}

TEST_F(BridgeSwitches, OnOffSwitchesStoreNonZeroAsOne) {
  pv_set_voice_tags(7);
  EXPECT_EQ(pv_voice_tags(), 1);
  pv_set_voice_tags(0);
  EXPECT_EQ(pv_voice_tags(), 0);
  pv_set_phrase_prediction(0);
  EXPECT_EQ(pv_phrase_prediction(), 0);
  pv_set_phrase_prediction(-1);
  EXPECT_EQ(pv_phrase_prediction(), 1);
  pv_set_text_prepass(0);
  EXPECT_EQ(pv_bridge::pv_prepass_off.load(), 1);
  pv_set_text_prepass(42);
  EXPECT_EQ(pv_bridge::pv_prepass_off.load(), 0);
}

TEST_F(BridgeSwitches, PauseModeIsLimited) {
  const struct {
    int32_t set, got;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {-1, 0}, {1000, 2}, {INT32_MIN, 0}};
  for (const auto& c : cases) {
    pv_set_pause_mode(c.set);
    EXPECT_EQ(pv_pause_mode(), c.got) << c.set;
  }
}

TEST_F(BridgeSwitches, TonePacking) {
  const struct {
    int32_t bass, mid, treble, flag;
    int32_t word;
    int32_t got_bass, got_mid, got_treble, got_flag;
  } cases[] = {
      {0, 0, 0, 0, 0x318C, 0, 0, 0, 0},
      {-12, 0, 12, 1, 0 | 12 << 5 | 24 << 10 | 1 << 15, -12, 0, 12, 1},
      {-40, 40, 3, 5, 0 | 24 << 5 | 15 << 10 | 1 << 15, -12, 12, 3, 1},
      {5, -6, -1, 0, 17 | 6 << 5 | 11 << 10, 5, -6, -1, 0},
  };
  for (const auto& c : cases) {
    pv_set_tone(c.bass, c.mid, c.treble, c.flag);
    EXPECT_EQ(pv_bridge::pv_tone_word.load(), c.word);
    int32_t b = 99, m = 99, t = 99, f = 99;
    pv_tone(&b, &m, &t, &f);
    EXPECT_EQ(b, c.got_bass);
    EXPECT_EQ(m, c.got_mid);
    EXPECT_EQ(t, c.got_treble);
    EXPECT_EQ(f, c.got_flag);
  }
  int32_t mid = 99;
  pv_tone(nullptr, &mid, nullptr, nullptr);  // any out pointer may be null
  EXPECT_EQ(mid, -6);
}

// Writers store whole tone settings while readers check that every word
// they see is one of them: a reader never sees half of one setting and
// half of another.
TEST_F(BridgeSwitches, ConcurrentWritersAndReaders) {
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::vector<std::thread> threads;
  for (int w = 0; w < 2; ++w) {
    threads.emplace_back([w, &stop] {
      for (int i = 0; !stop.load(); ++i) {
        const int32_t g = (i + w) % 2 == 0 ? 6 : -6;
        pv_set_tone(g, g, g, g > 0);
        pv_set_pause_mode(i % 3);
        pv_set_voice_tags(i & 1);
        pv_set_phrase_prediction(i & 2);
        pv_set_text_prepass(i & 4);
      }
    });
  }
  // Text preparation reads the voice-tag and prepass switches once per
  // text, so each text comes out under one setting of both.
  threads.emplace_back([&stop, &torn] {
    char out[32];
    while (!stop.load()) {
      pv_text_fold("a `b mp3", out, sizeof out);
      const std::string got = out;
      if (got != "a  b mp 3" && got != "a  b mp3" && got != "a `b mp 3" && got != "a `b mp3") {
        torn.fetch_add(1);
      }
    }
  });
  for (int r = 0; r < 2; ++r) {
    threads.emplace_back([&stop, &torn] {
      while (!stop.load()) {
        int32_t b, m, t, f;
        pv_tone(&b, &m, &t, &f);
        const bool whole = (b == 6 && m == 6 && t == 6 && f == 1) ||
                           (b == -6 && m == -6 && t == -6 && f == 0) ||
                           (b == 0 && m == 0 && t == 0 && f == 0);
        if (!whole) torn.fetch_add(1);
        const int32_t mode = pv_pause_mode();
        if (mode < 0 || mode > 2) torn.fetch_add(1);
        if (pv_voice_tags() > 1 || pv_phrase_prediction() > 1) torn.fetch_add(1);
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  stop.store(true);
  for (auto& t : threads) t.join();
  EXPECT_EQ(torn.load(), 0);
}

}  // namespace
