// Voices speaking through the public header, with the test module standing
// in for US English: PCM through the caller's callback at every output
// rate, a stop from the callback, and a close from inside the callback.
// Only the last test looks into the voice's instance, to see which
// switches a speak sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Engine/Command/engine_core.h"
#include "Engine/Command/spk_instance.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/Bridge/pv_voice.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

struct Listener {
  uint64_t samples = 0;
  std::vector<int32_t> blocks;
  int32_t stop_at_block = 0;  // answer non-zero on this block (1-based), 0 never
  pv_voice* close_on_first = nullptr;
  pv_voice* speak_on_first = nullptr;  // speaks on this voice from the first block
  const pv_request* request = nullptr;
  int32_t inner = 7;  // what that speak answered
};

int32_t listen(const int16_t* samples, int32_t count, void* user) {
  auto* l = static_cast<Listener*>(user);
  l->samples += static_cast<uint64_t>(count);
  l->blocks.push_back(count);
  (void)samples;
  if (l->speak_on_first != nullptr) {
    Listener other;
    l->inner = pv_voice_speak(l->speak_on_first, "ab", l->request, &listen, &other);
    l->speak_on_first = nullptr;
  }
  if (l->close_on_first != nullptr) {
    pv_voice_close(l->close_on_first);
    l->close_on_first = nullptr;
  }
  return l->stop_at_block != 0 && static_cast<int32_t>(l->blocks.size()) == l->stop_at_block ? 1 : 0;
}

class Voice : public synth::Module {
 protected:
  void SetUp() override {
    Module::SetUp();
    voice_ = pv_voice_open(1);
    ASSERT_NE(voice_, nullptr);
    ASSERT_EQ(pv_voice_preset_params(voice_, &request_.voice), 0);
    request_.prosody = {1, 0, 1, 1};
    request_.sample_rate = 11025;
  }
  void TearDown() override {
    pv_voice_close(voice_);
    Module::TearDown();
  }
  pv_voice* voice_ = nullptr;
  pv_request request_{};
};

TEST_F(Voice, SpeaksAtEveryRate) {
  const int32_t rates[] = {8000, 11025, 22050, 16000, 32000, 44100, 48000};
  uint64_t at_11025 = 0, at_22050 = 0;
  for (int32_t rate : rates) {
    SCOPED_TRACE(rate);
    request_.sample_rate = rate;
    Listener l;
    ASSERT_EQ(pv_voice_speak(voice_, "ab ca bc", &request_, &listen, &l), 0);
    ASSERT_GT(l.samples, 0u);
    for (int32_t n : l.blocks) EXPECT_LE(n, 2048);
    int32_t status = 1, detail = 1;
    pv_voice_engine_error(voice_, &status, &detail);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(detail, 0);
    if (rate == 11025) at_11025 = l.samples;
    if (rate == 22050) at_22050 = l.samples;
  }
  EXPECT_NEAR(static_cast<double>(at_22050) / static_cast<double>(at_11025), 2.0, 0.1);
}

TEST_F(Voice, StopFromTheCallbackEndsOnlyThatUtterance) {
  Listener stopper;
  stopper.stop_at_block = 1;
  EXPECT_EQ(pv_voice_speak(voice_, "ab ca bc ab ca bc", &request_, &listen, &stopper), 1);
  EXPECT_EQ(stopper.blocks.size(), 1u);
  int32_t status = 1, detail = 1;
  pv_voice_engine_error(voice_, &status, &detail);
  EXPECT_EQ(status, 0);

  Listener next;
  EXPECT_EQ(pv_voice_speak(voice_, "ab ca", &request_, &listen, &next), 0);
  EXPECT_GT(next.samples, 0u);
}

TEST_F(Voice, TextWithoutLettersOrDigitsIsNotSpoken) {
  for (const char* text : {"", " ... !? -- ", "\xE2\x80\x94"}) {
    Listener l;
    EXPECT_EQ(pv_voice_speak(voice_, text, &request_, &listen, &l), 0) << text;
    EXPECT_TRUE(l.blocks.empty()) << text;
  }
  Listener l;
  EXPECT_EQ(pv_voice_speak(voice_, nullptr, &request_, &listen, &l), 0);
}

// The per-voice dictionary needs the command interface's dictionary calls,
// which this build lacks: the speak goes on without it and the refusal is
// counted, and the report says no dictionary is in force.
TEST_F(Voice, MissingDictionaryCallsAreCounted) {
  const uint64_t before = kavro61_unbuilt_count();
  Listener l;
  ASSERT_EQ(pv_voice_speak(voice_, "ab ca", &request_, &listen, &l), 0);
  EXPECT_GT(kavro61_unbuilt_count(), before);
  pv_dict_report r{};
  pv_voice_dict_report(voice_, &r);
  EXPECT_EQ(r.in_force, 0);
  EXPECT_EQ(r.main_rc, -1);
  EXPECT_EQ(r.abbr_rc, -1);
}

// Closing the voice from its own callback must not free the record the
// running speak still uses: the close takes effect when the speak returns.
TEST_F(Voice, CloseFromTheCallbackWaitsForTheSpeak) {
  Listener l;
  l.close_on_first = voice_;
  pv_voice* voice = voice_;
  voice_ = nullptr;  // the speak frees it
  EXPECT_EQ(pv_voice_speak(voice, "ab ca bc ab ca bc", &request_, &listen, &l), 0);
  EXPECT_GT(l.blocks.size(), 1u);
}

TEST_F(Voice, SpeakFromTheCallbackIsRefused) {
  Listener plain;
  ASSERT_EQ(pv_voice_speak(voice_, "ab ca bc ab ca bc", &request_, &listen, &plain), 0);
  Listener l;
  l.speak_on_first = voice_;
  l.request = &request_;
  EXPECT_EQ(pv_voice_speak(voice_, "ab ca bc ab ca bc", &request_, &listen, &l), 0);
  EXPECT_EQ(l.inner, -1);
  EXPECT_EQ(l.samples, plain.samples);
}

TEST_F(Voice, PrimedVoiceSpeaksTheSame) {
  Listener before;
  ASSERT_EQ(pv_voice_speak(voice_, "ab ca", &request_, &listen, &before), 0);
  pv_voice_prime(voice_);
  Listener after;
  ASSERT_EQ(pv_voice_speak(voice_, "ab ca", &request_, &listen, &after), 0);
  EXPECT_EQ(after.samples, before.samples);
}

// A speak sends the switches that changed since the voice last sent them,
// and only those: a band the caller left alone is not sent again (here the
// instance's mid band, changed behind the voice's back, stays as it is).
TEST_F(Voice, SpeakSendsOnlyChangedSwitches) {
  spk_instance* s = voice_->instance;
  Listener l;
  pv_set_tone(3, 0, 0, 0);
  pv_set_pause_mode(1);
  ASSERT_EQ(pv_voice_speak(voice_, "ab", &request_, &listen, &l), 0);
  EXPECT_EQ(s->tone_bass, 15);
  EXPECT_EQ(s->pause_mode, 1);
  EXPECT_EQ(spkGetParam(s, 5), 1);

  s->tone_mid = 7;
  pv_set_tone(3, 0, -2, 1);
  request_.sample_rate = 48000;
  ASSERT_EQ(pv_voice_speak(voice_, "ab", &request_, &listen, &l), 0);
  EXPECT_EQ(s->tone_bass, 15);
  EXPECT_EQ(s->tone_mid, 7);
  EXPECT_EQ(s->tone_treble, 10);
  EXPECT_EQ(s->mellow, 1);
  EXPECT_EQ(spkGetParam(s, 5), 6);
  pv_set_tone(0, 0, 0, 0);
  pv_set_pause_mode(0);
}

}  // namespace
