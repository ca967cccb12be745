// Render sessions and the per-frame render.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "tests/Engine/Render/render_test_util.h"

namespace {

using namespace render_test;

TEST(Session, ResetChecksAndSettings) {
  EXPECT_EQ(kavro_session_reset(nullptr), -1);
  SessionPtr s(output_session(22050));
  s->time_factor = 0.0f;
  EXPECT_EQ(kavro_session_reset(s.get()), -1);
  s->time_factor = 1.0f;
  s->rate = std::nanf("");
  EXPECT_EQ(kavro_session_reset(s.get()), -1);
  s->rate = 22050.0f;
  ASSERT_EQ(kavro_session_reset(s.get()), 0);
  EXPECT_EQ(s->limiter_gain, 0.82);
  EXPECT_EQ(s->core.aspiration_state, 100);
  EXPECT_EQ(s->core.frication_state, 100);

  SessionPtr t(text_session(44100));
  EXPECT_FLOAT_EQ(t->core.tract_transfer.body_gain, 0.36666667f);
  EXPECT_EQ(t->core.noise_transfer.mode, 1);
  EXPECT_EQ(t->core.tract_transfer.mode, 0);
  t->mellow = 1;
  ASSERT_EQ(kavro_session_reset(t.get()), 0);
  EXPECT_EQ(t->core.tract_transfer.body_gain, 0.0f);
  SessionPtr low(text_session(11025));
  EXPECT_EQ(low->limiter_gain, 1.0);
  EXPECT_EQ(low->core.tract_transfer.mode, 1);
  kavro_session_destroy(nullptr);
}

TEST(Session, VoiceDependentOffsets) {
  SessionPtr s(output_session(8000));
  kavro_session_set_voice(s.get(), 0, 20);  // small male head at 8000 Hz
  EXPECT_EQ(s->common_offset, 7);
  kavro_session_set_voice(s.get(), 1, 20);
  EXPECT_EQ(s->common_offset, 5);
  EXPECT_EQ(s->frication_offset, -7);
  EXPECT_EQ(s->voicing_offset, -3);
  SessionPtr w(output_session(22050));
  kavro_session_set_voice(w.get(), 1, 35);
  EXPECT_EQ(w->common_offset, 3);
  EXPECT_EQ(w->classic_formant_count, 4);
  kavro_session_set_voice(w.get(), 0, 50);
  EXPECT_EQ(w->common_offset, 4);
  EXPECT_EQ(w->classic_formant_count, 5);
  EXPECT_EQ(w->aspiration_offset, 6);
}

TEST(Session, SamplesPerFrameAtEveryRate) {
  const float rates[7] = {8000, 11025, 16000, 22050, 32000, 44100, 48000};
  const size_t expected[4][7] = {{8, 11, 16, 22, 32, 44, 48},
                                 {40, 55, 80, 110, 160, 220, 240},
                                 {80, 110, 160, 220, 320, 441, 480},
                                 {160, 220, 320, 441, 640, 882, 960}};
  const float ms[4] = {1, 5, 10, 20};
  for (int r = 0; r < 7; ++r) {
    SessionPtr s(output_session(rates[r]));
    for (int m = 0; m < 4; ++m) {
      Collected out;
      const kavro_core_frame f = core_frame(vowel_model(ms[m]));
      size_t done = 7;
      ASSERT_EQ(kavro_session_render_frames(s.get(), &f, 1, collect, &out, &done), 0);
      EXPECT_EQ(out.pcm.size(), expected[m][r]) << rates[r] << " Hz, " << ms[m] << " ms";
      EXPECT_EQ(done, 1u);
    }
  }
}

TEST(Session, BadFramesAndResults) {
  SessionPtr s(output_session(8000));
  Collected out;
  kavro_core_frame f = core_frame(vowel_model(0.05f));  // 0.4 samples
  EXPECT_EQ(kavro_session_render_frames(s.get(), &f, 1, collect, &out, nullptr), -1);
  f = core_frame(vowel_model());
  EXPECT_EQ(kavro_session_render_frames(nullptr, &f, 1, collect, &out, nullptr), -1);
  EXPECT_EQ(kavro_session_render_frames(s.get(), nullptr, 1, collect, &out, nullptr), -1);
  EXPECT_EQ(kavro_session_render_frames(s.get(), &f, 1, nullptr, &out, nullptr), -1);
  EXPECT_EQ(kavro_session_render_frames(s.get(), &f, 0, collect, &out, nullptr), 0);
  f.duration = -1.0f;
  EXPECT_EQ(kavro_session_render_frames(s.get(), &f, 1, collect, &out, nullptr), -1);
  f = core_frame(vowel_model());
  f.colour = 13.0f;
  EXPECT_EQ(kavro_session_render_frames(s.get(), &f, 1, collect, &out, nullptr), -3);
  ASSERT_EQ(kavro_session_reset(s.get()), 0);
  f = core_frame(vowel_model());
  f.tilt = 36;
  EXPECT_EQ(kavro_session_render_frames(s.get(), &f, 1, collect, &out, nullptr), -3);
  ASSERT_EQ(kavro_session_reset(s.get()), 0);
  f = core_frame(vowel_model());
  out.stop_after = 0;
  EXPECT_EQ(kavro_session_render_frames(s.get(), &f, 1, collect, &out, nullptr), -4);
}

int32_t cancel_on_first(void* context, const int16_t*, size_t) {
  cancel(static_cast<kavro_session*>(context));
  return 0;
}

TEST(Session, CancelBetweenFramesAndResetRevives) {
  SessionPtr s(output_session(11025));
  const kavro_core_frame frames[2] = {core_frame(vowel_model()), core_frame(vowel_model())};
  size_t done = 0;
  EXPECT_EQ(kavro_session_render_frames(s.get(), frames, 2, cancel_on_first, s.get(), &done), 1);
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(rule_cancelled(s.get()), 1);
  const float* buffer = s->output;
  ASSERT_EQ(kavro_session_reset(s.get()), 0);
  EXPECT_EQ(s->output, buffer);
  EXPECT_EQ(rule_cancelled(s.get()), 0);
  Collected out;
  EXPECT_EQ(kavro_session_render_frames(s.get(), frames, 2, collect, &out, &done), 0);
  EXPECT_EQ(done, 2u);
  EXPECT_EQ(rule_cancelled(nullptr), 1);
}

std::vector<int16_t> render(kavro_session* s, const std::vector<kavro_core_frame>& frames) {
  Collected out;
  EXPECT_EQ(kavro_session_render_frames(s, frames.data(), frames.size(), collect, &out, nullptr), 0);
  return out.pcm;
}

std::vector<kavro_core_frame> vowel_then_silence(float ms_each, int voiced, int silent) {
  std::vector<kavro_core_frame> frames;
  for (int i = 0; i < voiced; ++i) frames.push_back(core_frame(vowel_model(ms_each, 60)));
  kavro_model_frame quiet = vowel_model(ms_each, 0);
  for (int i = 0; i < silent; ++i) frames.push_back(core_frame(quiet));
  return frames;
}

TEST(Session, FrameLongerThanTheLargestRendersAsOnePiece) {
  // 200 ms at 48000 Hz is 9600 samples, more than 4096. The output session
  // has no limiter, so its output stage does not depend on block bounds:
  // the PCM must be the rendered frame, truncated.
  const std::vector<kavro_core_frame> frames = vowel_then_silence(200.0f, 2, 1);
  SessionPtr s(output_session(48000));
  const std::vector<int16_t> pcm = render(s.get(), frames);
  ASSERT_EQ(pcm.size(), 3u * 9600u);

  SessionPtr ref(output_session(48000));
  std::vector<float> out(9600), noise(9600), scratch(9600);
  std::vector<uint8_t> mask(9600);
  std::vector<int16_t> expected;
  for (const kavro_core_frame& f : frames) {
    size_t n = 0;
    ASSERT_EQ(voiced_frame_render_owned(&ref->core, &f, out.data(), noise.data(), scratch.data(), mask.data(),
                                        nullptr, out.size(), &n, nullptr, 0),
              0);
    for (size_t i = 0; i < n; ++i)
      expected.push_back(static_cast<int16_t>(std::clamp<int64_t>(static_cast<int64_t>(out[i]), -32768, 32767)));
  }
  EXPECT_EQ(pcm, expected);
  EXPECT_LE(s->capacity, 4096u + KAVRO_RENDER_BLOCK);
  // Any block size gives the same samples, even one below the render block.
  for (int64_t largest : {100, 4000, 100000}) {
    SessionPtr small(output_session(48000, largest));
    EXPECT_EQ(render(small.get(), frames), pcm) << largest;
  }

  // With the look-ahead limiter the long frame is limited in blocks of 4096
  // samples, exactly as a session whose frames were cut there would be.
  SessionPtr t(text_session(48000));
  const std::vector<int16_t> limited = render(t.get(), frames);
  ASSERT_EQ(limited.size(), pcm.size());
  for (int16_t v : limited) ASSERT_LT(std::abs(static_cast<int>(v)), 28000);
}

TEST(Session, LowRateLimiterDoesNotDependOnItsBlocks) {
  // The low-rate limiter works sample by sample, four at a time on lanes:
  // blocks of 1 to 7 samples (a last group of one, two or three) and frames
  // of every length give the PCM of blocks of 4096, through loud and quiet
  // vowels.
  std::vector<kavro_core_frame> frames;
  for (float ms : {0.1f, 0.2f, 0.5f, 0.6f, 0.7f, 0.9f, 1.0f, 1.3f}) {
    frames.push_back(core_frame(vowel_model(ms, 60)));
    frames.push_back(core_frame(vowel_model(ms, 30)));
  }
  for (int i = 0; i < 4; ++i) frames.push_back(core_frame(vowel_model(40.0f, i % 2 ? 80 : 30)));
  for (float ms : {0.1f, 0.2f, 0.5f, 0.6f, 0.7f, 0.9f, 1.0f, 1.3f}) frames.push_back(core_frame(vowel_model(ms, 30)));
  SessionPtr whole(text_session(11025));
  const std::vector<int16_t> pcm = render(whole.get(), frames);
  ASSERT_GT(pcm.size(), 1700u);
  int peak = 0;
  for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GT(peak, 16000) << "the loud frames reach the limiter";
  for (int64_t largest : {1, 2, 3, 5, 6, 7}) {
    SessionPtr s(text_session(11025));
    s->largest_frame = largest;
    EXPECT_EQ(render(s.get(), frames), pcm) << largest;
  }
}

TEST(Session, RingOutThenExactZeros) {
  SessionPtr s(output_session(11025));
  kavro_core_state& c = s->core;
  const std::vector<kavro_core_frame> frames = vowel_then_silence(10.0f, 10, 10);
  std::vector<float> all;
  std::vector<float> out(110), noise(110), scratch(110);
  std::vector<uint8_t> mask(110);
  for (const kavro_core_frame& f : frames) {
    size_t n = 0;
    ASSERT_EQ(voiced_frame_render_owned(&c, &f, out.data(), noise.data(), scratch.data(), mask.data(), nullptr,
                                        out.size(), &n, nullptr, 0),
              0);
    all.insert(all.end(), out.begin(), out.begin() + n);
  }
  size_t last = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] != 0.0f) last = i;
  const size_t voiced_end = 1100;
  // The cascade rings on after voicing stops (the last period finishes
  // first), and is exactly silent once its 20 ms are over.
  EXPECT_GT(last, voiced_end + 110);
  EXPECT_LT(last, voiced_end + 2 * 110 + 111);
  EXPECT_EQ(c.cascade_frame.timer, 0.0f);
  EXPECT_EQ(c.frame_counter, 20);
}

// A glottal period longer than the 20 ms ring-out (below 50 Hz) goes on
// after voicing stops; the cascade rings on to 20 ms past its closure, and
// speech does not stop dead at a sample far from 0. At 120 Hz the ring-out
// is the 20 ms it always was.
TEST(Session, RingOutLastsPastTheClosureOfALongPeriod) {
  struct Case {
    float f0, oq;    // tenths of Hz, percent
    int voiced_ms;   // voicing stops just after a period began
    size_t last_at;  // the last sound, samples after voicing stops, at most
  };
  // 25 Hz, all open phase (as a low female voice has it): periods of 441
  // samples, the third begins at 882, 9 samples before voicing stops, and
  // closes 441 samples later.
  for (const Case& c : {Case{250, 100, 81, 441 - 9 + 230}, Case{1200, 50, 80, 2 * 110 + 111}}) {
    SCOPED_TRACE(c.f0);
    SessionPtr s(output_session(11025));
    std::vector<kavro_core_frame> frames;
    kavro_model_frame voiced = vowel_model(1.0f, 60);
    voiced.v[KV_F0] = c.f0;
    voiced.v[KV_OQ] = c.oq;
    kavro_model_frame quiet = voiced;
    quiet.v[KV_AV] = 0;
    for (int ms = 0; ms < c.voiced_ms; ++ms) frames.push_back(core_frame(voiced));
    for (int ms = 0; ms < 120; ++ms) frames.push_back(core_frame(quiet));
    const std::vector<int16_t> pcm = render(s.get(), frames);
    int peak = 0;
    for (int16_t v : pcm) peak = std::max(peak, std::abs(int{v}));
    size_t last = 0;
    for (size_t i = 0; i < pcm.size(); ++i)
      if (pcm[i] != 0) last = i;
    const size_t voiced_end = static_cast<size_t>(c.voiced_ms) * 11;
    ASSERT_GT(peak, 1000);
    EXPECT_GT(last, voiced_end + 220);
    EXPECT_LT(last, voiced_end + c.last_at);
    EXPECT_LT(std::abs(int{pcm[last]}), peak / 20) << "stops dead at sample " << last << " of " << pcm.size();
  }
}

TEST(Session, TiltChangeWaitsForThePeriodBoundary) {
  SessionPtr a(output_session(11025)), b(output_session(11025));
  kavro_core_frame f1 = core_frame(vowel_model(5.0f, 60));
  kavro_core_frame f2 = f1;
  f2.tilt = 20;
  const std::vector<int16_t> same = render(a.get(), {f1, f1});
  const std::vector<int16_t> changed = render(b.get(), {f1, f2});
  ASSERT_EQ(same.size(), changed.size());
  // 120 Hz: the first period (92 samples) runs past the first 5 ms frame
  // (55 samples), so nothing changes until sample 92.
  size_t first_diff = same.size();
  for (size_t i = 0; i < same.size(); ++i)
    if (same[i] != changed[i]) {
      first_diff = i;
      break;
    }
  EXPECT_GE(first_diff, 92u);
  EXPECT_LT(first_diff, same.size());
}

TEST(Session, LimitersBoundTheOutput) {
  for (float rate : {11025.0f, 22050.0f, 44100.0f}) {
    SessionPtr s(text_session(rate));
    std::vector<kavro_core_frame> frames = vowel_then_silence(10.0f, 20, 30);
    for (auto& f : frames) f.av = f.av ? 75 : 0;
    const std::vector<int16_t> pcm = render(s.get(), frames);
    int peak = 0;
    for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 20000) << rate;
    EXPECT_LE(peak, 28000) << rate;
    if (rate >= 22050.0f) {
      // 300 ms of quiet: the gain rests at 0.82.
      EXPECT_EQ(s->limiter_active, 0u);
      EXPECT_LE(s->limiter_gain, 0.82);
    }
  }
  // Without the limiter the soft clip keeps high-rate output under 32600.
  SessionPtr s(text_session(22050));
  s->limiter_switch = 0;
  ASSERT_EQ(kavro_session_reset(s.get()), 0);
  std::vector<kavro_core_frame> frames = vowel_then_silence(10.0f, 20, 0);
  for (auto& f : frames) f.av = 85;
  int peak = 0;
  for (int16_t v : render(s.get(), frames)) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GT(peak, 30000);
  EXPECT_LE(peak, 32600);
}

TEST(Session, OutputStageRefusesSamplesPastAnInt64) {
  // Infinite, not-a-number and too-large levels, at a rate with the
  // look-ahead limiter (its block is scaled on lanes) and one without;
  // 2.2 ms frames leave lanes a tail of samples at 22050 Hz.
  for (float rate : {11025.0f, 22050.0f}) {
    for (float level : {INFINITY, std::nanf(""), 1e30f}) {
      SessionPtr s(text_session(rate));
      kavro_core_frame f = core_frame(vowel_model(2.2f));
      s->level = level;
      Collected out;
      EXPECT_EQ(kavro_session_render_frames(s.get(), &f, 1, collect, &out, nullptr), -3) << rate << " " << level;
      EXPECT_TRUE(out.pcm.empty());
    }
  }
}

TEST(Session, BitIdenticalRuns) {
  std::vector<kavro_core_frame> frames = vowel_then_silence(10.0f, 15, 5);
  frames[3].ah = 40;
  frames[4].af = 55;
  frames[4].parallel_amplitudes[3] = 50;
  frames[4].ab = 30;
  for (float rate : {8000.0f, 16000.0f, 48000.0f}) {
    SessionPtr a(text_session(rate)), b(text_session(rate));
    EXPECT_EQ(render(a.get(), frames), render(b.get(), frames)) << rate;
  }
}

TEST(Session, RestingFricationBankIsNeverServedStale) {
  // Once frication has run out, frames leave the parallel bank alone; the
  // bank and its envelope must still come out as if every frame had run its
  // envelope, through frication coming back, dying away over 20 ms, and a
  // frame of several blocks.
  std::vector<kavro_core_frame> frames = vowel_then_silence(1.0f, 6, 4);
  auto fricative = [](float ms) {
    kavro_core_frame f = core_frame(vowel_model(ms, 0));
    f.af = 55;
    f.parallel_amplitudes[3] = 50;
    f.parallel_amplitudes[4] = 45;
    return f;
  };
  for (int i = 0; i < 8; ++i) frames.push_back(fricative(1.0f));
  for (int i = 0; i < 30; ++i) frames.push_back(core_frame(vowel_model(1.0f, 60)));
  frames.push_back(fricative(1.0f));
  // Levels on the bank while the envelope dies away: those resonators hold
  // the envelope's timer until it runs out.
  for (int i = 0; i < 25; ++i) {
    frames.push_back(core_frame(vowel_model(1.0f, 0)));
    frames.back().parallel_amplitudes[3] = 40;
  }
  frames.push_back(core_frame(vowel_model(30.0f, 60)));
  frames.push_back(fricative(30.0f));
  frames.push_back(core_frame(vowel_model(30.0f, 0)));
  for (int i = 0; i < 3; ++i) frames.push_back(core_frame(vowel_model(1.0f, 60)));
  // At rest the envelope still notes which levels are 0, a level whose low
  // half alone is 0 not among them.
  kavro_core_frame odd = core_frame(vowel_model(1.0f, 60));
  const int64_t levels[8] = {int64_t{1} << 32, 0, 3, 0, 0, int64_t{1} << 40, 0, 9};
  std::memcpy(odd.parallel_amplitudes, levels, sizeof(levels));
  frames.push_back(odd);
  for (float rate : {11025.0f, 48000.0f}) {
    SessionPtr a(text_session(rate)), b(text_session(rate));
    for (size_t i = 0; i < frames.size(); ++i) {
      b->core.parallel_at_rest = 0;  // b runs every envelope in full
      ASSERT_EQ(render(a.get(), {frames[i]}), render(b.get(), {frames[i]})) << rate << " Hz, frame " << i;
      ASSERT_EQ(std::memcmp(&a->core.parallel, &b->core.parallel, sizeof(a->core.parallel)), 0) << rate << ", " << i;
      ASSERT_EQ(std::memcmp(&a->core.envelope, &b->core.envelope, sizeof(a->core.envelope)), 0) << rate << ", " << i;
    }
    EXPECT_EQ(a->core.parallel_at_rest, 1) << rate;
  }
}

TEST(Session, ReusedAtAnotherRateRendersAsAFreshSession) {
  // What the session keeps for its rate (the low-rate limiter's release)
  // must follow the rate: render at one rate, move to the other, compare
  // with a session made at that rate.
  std::vector<kavro_core_frame> frames = vowel_then_silence(1.0f, 40, 5);
  for (auto& f : frames) f.av = f.av ? 75 : 0;  // past the knee: the limiter releases
  for (auto [first, second] : {std::pair{11025.0f, 8000.0f}, std::pair{8000.0f, 11025.0f}}) {
    SessionPtr moved(text_session(first)), fresh(text_session(second));
    render(moved.get(), frames);
    moved->rate = second;
    ASSERT_EQ(kavro_session_reset(moved.get()), 0);
    EXPECT_EQ(render(moved.get(), frames), render(fresh.get(), frames)) << first << " to " << second;
  }
}

}  // namespace
