// The capture callbacks and the render loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/Engine/Render/render_test_util.h"

namespace {

using namespace render_test;

TEST(Capture, SinkBlocksAreTenThenTwentyMilliseconds) {
  for (float rate : {8000.0f, 11025.0f, 48000.0f}) {
    SessionPtr s(text_session(rate));
    Harness h(s.get());
    for (int i = 0; i < 10; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
    h.finish();
    ASSERT_GE(h.out.calls.size(), 3u);
    EXPECT_EQ(h.out.calls[0], static_cast<size_t>(rate / 100));
    EXPECT_EQ(h.out.calls[1], static_cast<size_t>(rate / 50));
    EXPECT_EQ(h.out.pcm.size(), 10u * static_cast<size_t>(10.0f * (rate * 0.001f)));
    EXPECT_EQ(h.state.status, 0);
  }
}

TEST(Capture, IndexesFollowTheSamplesAlreadyRendered) {
  SessionPtr s(text_session(11025));
  Harness h(s.get());
  // Index 0 at source offset 0 (capture time 0), index 1 reached at 20 ms,
  // index 2 past the end of the text.
  h.set_positions({0, -1, INT64_MAX}, 3);
  take_index(&h.capture, 0, 55);  // never moves an entry at 0
  take_index(&h.capture, 1, 20);
  take_index(&h.capture, 2, 30);  // nor one past the end
  take_index(&h.capture, 7, 30);  // out of range: ignored
  EXPECT_EQ(h.positions[0], 0);
  EXPECT_EQ(h.positions[2], INT64_MAX);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
  h.finish();
  ASSERT_EQ(h.indexes.size(), 2u);
  EXPECT_EQ(h.indexes[0], std::make_pair(0, size_t{0}));
  // The partial block was flushed first: both 10 ms frames are out.
  EXPECT_EQ(h.indexes[1], std::make_pair(1, size_t{220}));
}

TEST(Capture, PausesAndTheTrailingPauseTrim) {
  for (int pause_mode : {0, 1}) {
    SessionPtr s(text_session(11025));
    Harness h(s.get());
    h.state.pause_mode = pause_mode;
    take_pause(&h.capture, 0, 3, 3);  // 3 ms or less: not recorded
    EXPECT_EQ(h.capture.pause_count, 0u);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
    take_pause(&h.capture, 100, 400, 400);
    ASSERT_EQ(h.capture.pause_count, 1u);
    EXPECT_EQ(h.capture.pauses[0].start, 103);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(h.frame(vowel_model(10.0f, 0.0f)), 0);
    h.finish();
    // In pause mode the 300 ms pause keeps only the step that starts in its
    // first 3 ms.
    EXPECT_EQ(h.out.pcm.size(), (pause_mode ? 11u : 40u) * 110u) << pause_mode;
  }
}

// The sink's onset restarts at the first sound after a pause, and only
// there: the same silence without a pause (a stop's closure) leaves the
// sound after it as abrupt as the renderer makes it.
TEST(Capture, TheSoundAfterAPauseRisesFromSilenceAndAfterAClosureDoesNot) {
  std::vector<int16_t> pcm[2];
  for (int paused : {0, 1}) {
    SessionPtr s(text_session(11025));
    Harness h(s.get());
    h.state.sink.onset_length = 330;
    for (int i = 0; i < 10; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
    if (paused) take_pause(&h.capture, 100, 400, 400);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(h.frame(vowel_model(10.0f, 0.0f)), 0);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
    h.finish();
    ASSERT_EQ(h.out.pcm.size(), 50u * 110u);
    pcm[paused] = h.out.pcm;
  }
  const size_t restart = 40 * 110;
  auto peak = [](const std::vector<int16_t>& v, size_t from, size_t n) {
    int p = 0;
    for (size_t i = from; i < from + n; ++i) p = std::max(p, std::abs(int{v[i]}));
    return p;
  };
  EXPECT_EQ(peak(pcm[0], restart - 1100, 1100), 0);  // the silence is silent
  EXPECT_GT(peak(pcm[0], restart, 55), 1000);        // a closure: at once at full level
  EXPECT_LT(peak(pcm[1], restart, 55), peak(pcm[0], restart, 55) / 10);
  // Outside the rise both are the same sound, the request's own onset too.
  EXPECT_TRUE(std::equal(pcm[0].begin(), pcm[0].begin() + restart, pcm[1].begin()));
  EXPECT_TRUE(std::equal(pcm[0].begin() + restart + 330, pcm[0].end(), pcm[1].begin() + restart + 330));
}

// The onset the text pipeline gives its sink, at the request's start and
// after a pause: over the first 5 ms the speech rises from silence, its
// first millisecond well below the step it would start on; from the
// third millisecond on it is the voice's own sound, sample for sample, and
// its first 30 ms lose next to nothing of their level.
TEST(Capture, SpeechRisesFromSilenceOverThreeMillisecondsAndKeepsItsLevel) {
  auto peak = [](const std::vector<int16_t>& v, size_t from, size_t n) {
    int p = 0;
    for (size_t i = from; i < from + n; ++i) p = std::max(p, std::abs(int{v[i]}));
    return p;
  };
  auto level = [](const std::vector<int16_t>& v, size_t from, size_t n) {
    double sum = 0;
    for (size_t i = from; i < from + n; ++i) sum += static_cast<double>(v[i]) * v[i];
    return 10 * std::log10(sum / static_cast<double>(n));
  };
  for (float rate : {8000.0f, 22050.0f, 48000.0f}) {
    EXPECT_EQ(kavro_onset_samples(rate), static_cast<size_t>(rate * 0.003f)) << rate;
    std::vector<int16_t> pcm[2];
    for (int rise : {0, 1}) {
      SessionPtr s(text_session(rate));
      Harness h(s.get());
      h.state.sink.onset_length = rise ? kavro_onset_samples(rate) : 0;
      for (int i = 0; i < 10; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
      take_pause(&h.capture, 100, 400, 400);
      for (int i = 0; i < 30; ++i) ASSERT_EQ(h.frame(vowel_model(10.0f, 0.0f)), 0);
      for (int i = 0; i < 10; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
      h.finish();
      pcm[rise] = h.out.pcm;
    }
    ASSERT_EQ(pcm[0].size(), pcm[1].size());
    const size_t ms = static_cast<size_t>(rate / 1000), onset = kavro_onset_samples(rate);
    for (const size_t start : {size_t{0}, 40 * 10 * ms}) {
      SCOPED_TRACE(testing::Message() << rate << " Hz, onset at " << start);
      const std::vector<int16_t>& plain = pcm[0];
      const std::vector<int16_t>& risen = pcm[1];
      ASSERT_GT(peak(plain, start, ms), 1000);  // without a rise: a step at full level
      EXPECT_GT(peak(risen, start, ms), 0);
      EXPECT_LT(peak(risen, start, ms), peak(plain, start, ms) * 3 / 10);
      EXPECT_GT(peak(risen, start + 2 * ms, ms), peak(plain, start + 2 * ms, ms) * 6 / 10);
      EXPECT_TRUE(std::equal(plain.begin() + static_cast<std::ptrdiff_t>(start + onset),
                             plain.begin() + static_cast<std::ptrdiff_t>(start + 5 * ms),
                             risen.begin() + static_cast<std::ptrdiff_t>(start + onset)));
      EXPECT_NEAR(level(risen, start, 30 * ms), level(plain, start, 30 * ms), 0.3);
    }
  }
}

TEST(Capture, SpeedFactorCarriesTheFraction) {
  SessionPtr s(text_session(11025));
  Harness h(s.get());
  h.capture.controls_drive_voice = 1;
  take_control(&h.capture, 6, 250, 0, 0);  // speed 250 against base 50
  for (int i = 0; i < 100; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
  h.finish();
  // Each 10 ms step lasts 10 x 0.0488474 ms; the carried fraction adds up to
  // whole 1 ms frames of 11 samples.
  const double f = 0.04884742041712404;
  double carry = 0;
  size_t ms = 0;
  for (int i = 0; i < 100; ++i) {
    const double hh = carry + f * 10;
    const double d = std::trunc(hh);
    carry = hh - d;
    ms += static_cast<size_t>(d);
  }
  EXPECT_EQ(ms, 48u);
  EXPECT_EQ(h.out.pcm.size(), ms * 11u);
}

TEST(Capture, SpeedEqualToTheBaseKeepsEveryFrame) {
  SessionPtr s(text_session(11025));
  Harness h(s.get());
  h.capture.controls_drive_voice = 1;
  take_control(&h.capture, 6, 50, 0, 0);
  kavro_model_frame odd = vowel_model(7.0f);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(h.frame(odd), 0);
  h.finish();
  EXPECT_EQ(h.out.pcm.size(), 5u * 77u);
}

TEST(Capture, SlowRateCodeMakesFramesLongerThanTheLargest) {
  // Rate code 21 stretches 10 ms steps twenty-fold: 200 ms = 9600 samples at
  // 48000 Hz. The utterance must not fail.
  SessionPtr s(text_session(48000));
  Harness h(s.get());
  take_control(&h.capture, 8, 21, 0, 0);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
  h.finish();
  EXPECT_EQ(h.state.status, 0);
  EXPECT_EQ(h.out.pcm.size(), 3u * 9600u);
}

TEST(Capture, FullBreathinessSilencesVoicing) {
  // Base breathiness 0, control 100: av becomes 0 and ah 0 + 50, the same as
  // a frame that asks for exactly that.
  SessionPtr a(text_session(11025)), b(text_session(11025));
  Harness breathy(a.get()), plain(b.get());
  breathy.capture.controls_drive_voice = 1;
  take_control(&breathy.capture, 5, 100, 0, 0);
  plain.capture.controls_drive_voice = 1;
  kavro_model_frame voiced = vowel_model(10.0f, 60.0f);
  kavro_model_frame whisper = vowel_model(10.0f, 0.0f);
  whisper.v[KV_AH] = 50;
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(breathy.frame(voiced), 0);
    ASSERT_EQ(plain.frame(whisper), 0);
  }
  breathy.finish();
  plain.finish();
  EXPECT_EQ(breathy.out.pcm, plain.out.pcm);
}

TEST(Capture, ATiltPastOneHundredRendersAsOneHundred) {
  // A breathy small-headed female voice adds its tilt to the segment's: the
  // rules' own frames reach 104 (a Spanish "nueve" with `vg1 `vh0 `vy100),
  // and the controls' voice change adds 18 + 99 x 36 / 100 = 53 to a frame's
  // 60. Either renders as the frame that stops at 100 instead of failing the
  // request.
  struct Row {
    const char* name;
    float tl, same_as;
    bool breathy_voice;
  };
  const Row rows[] = {
      {"the rules' frame", 104, 100, false},
      {"the voice change", 60, 47, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SessionPtr a(text_session(22050)), b(text_session(22050));
    Harness past(a.get()), at(b.get());
    for (Harness* h : {&past, &at}) {
      if (!row.breathy_voice) continue;
      h->capture.controls_drive_voice = 1;
      take_control(&h->capture, 0, 1, 0, 0);
      take_control(&h->capture, 1, 22, 0, 1);
      take_control(&h->capture, 5, 99, 0, 2);
    }
    kavro_model_frame over = vowel_model(), edge = vowel_model();
    over.v[KV_TL] = row.tl;
    edge.v[KV_TL] = row.same_as;
    for (int i = 0; i < 10; ++i) {
      ASSERT_EQ(past.frame(over), 0);
      ASSERT_EQ(at.frame(edge), 0);
    }
    past.finish();
    at.finish();
    EXPECT_EQ(past.state.status, 0);
    ASSERT_FALSE(past.out.pcm.empty());
    EXPECT_EQ(past.out.pcm, at.out.pcm);
  }
}

TEST(Capture, AVoiceChangeFromAFemaleBaseUndoesTheBaseVoiceFirst) {
  // Two female voices, heads 50 and 45, each told to take head 80: a frame
  // the rules built for either base (its formants those the base voice's
  // filter makes of the same neutral values) must come out as the same
  // frame of the head-80 voice. Without the base voice's filter inverted
  // first, the two bases would keep their difference after the change.
  const int32_t rate = 22050;
  // Below the female F5 ceiling, where the filter still moves with its input.
  const int32_t neutral[5] = {600, 1300, 2500, 3400, 3700};
  const int32_t reference[5] = {300, 200, 150, 300, 500};  // female reference bandwidths
  auto built_for = [&](int32_t head) {
    const kavro_voice_filter base{head, 1, rate, (250 - head) / 2, 24};
    kavro_model_frame m = vowel_model(10.0f);
    const int fi[5] = {KV_F1, KV_F2, KV_F3, KV_F4, KV_F5};
    const int bi[5] = {KV_B1, KV_B2, KV_B3, KV_B4, KV_B5};
    for (int k = 1; k <= 5; ++k) {
      m.v[fi[k - 1]] = static_cast<float>(kavro_voice_filter_endpoint(&base, k, neutral[k - 1]));
      // The base voice's own reference bandwidth: it scales to the new voice's.
      const int32_t o = reference[k - 1];
      m.v[bi[k - 1]] = static_cast<float>(k >= 3 ? kavro_voice_filter_endpoint(&base, k + 5, o) : o);
    }
    return m;
  };
  auto render = [&](int32_t base_head, const kavro_model_frame& m) {
    SessionPtr s(text_session(static_cast<float>(rate)));
    Harness h(s.get());
    h.capture.controls_drive_voice = 1;
    h.capture.base_voice[0] = 1;
    h.capture.base_voice[1] = base_head;
    h.state.controls_voice.gender = 1;
    h.state.controls_voice.head_size = 80;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(h.frame(m), 0);
    h.finish();
    EXPECT_EQ(h.state.status, 0);
    return h.out.pcm;
  };
  const std::vector<int16_t> from50 = render(50, built_for(50));
  const std::vector<int16_t> from45 = render(45, built_for(45));
  ASSERT_FALSE(from50.empty());
  EXPECT_EQ(from50, from45);
  // The frame of one base read as the other's is another sound.
  EXPECT_NE(render(45, built_for(50)), from50);
}

TEST(Capture, FiveMillisecondGridReusesMovingValues) {
  auto span_tracks = [](const kavro_model_frame& m) {
    std::vector<int32_t> t(4 * KV_COUNT);
    for (int k = 0; k < KV_COUNT; ++k) {
      const int32_t v = static_cast<int32_t>(m.v[k]);
      t[4 * k + 0] = 0;
      t[4 * k + 1] = v;
      t[4 * k + 2] = 100;
      t[4 * k + 3] = v;
    }
    t[4 * KV_F1 + 3] = 1000;  // F1 moves from 700 to 1000 Hz over 100 ms
    return t;
  };
  const kavro_model_frame m = vowel_model(1.0f);
  std::vector<int16_t> grid, step, reference;
  for (int mode = 0; mode < 3; ++mode) {
    SessionPtr s(text_session(11025));
    Harness h(s.get());
    if (mode < 2) {
      h.capture.grid_switch = mode == 0 ? 1 : 0;
      const std::vector<int32_t> t = span_tracks(m);
      ASSERT_EQ(take_span(&h.capture, 0, 100, t.data(), 0), 0);
    } else {
      // The same as 1 ms frames whose F1 holds over each 5 ms window.
      for (int ms = 0; ms < 100; ++ms) {
        kavro_model_frame f = m;
        f.v[KV_F1] = std::trunc(700.0f + 300.0f * static_cast<float>(ms - ms % 5) / 100.0f);
        ASSERT_EQ(h.frame(f), 0);
      }
    }
    h.finish();
    (mode == 0 ? grid : mode == 1 ? step : reference) = h.out.pcm;
  }
  EXPECT_EQ(grid, reference);
  EXPECT_NE(step, reference);
}

TEST(Capture, ControlsStaySortedAndOverflowIsReported) {
  SessionPtr s(text_session(11025));
  Harness h(s.get(), 3);
  take_control(&h.capture, 7, 80, 20, 1);
  take_control(&h.capture, 7, 70, 10, 0);
  take_control(&h.capture, 7, 60, 20, 2);
  ASSERT_EQ(h.capture.control_count, 3u);
  EXPECT_EQ(h.capture.controls[0].value, 70);
  EXPECT_EQ(h.capture.controls[1].value, 80);
  EXPECT_EQ(h.capture.controls[2].value, 60);
  EXPECT_EQ(h.capture.memory_failure, 0);
  take_control(&h.capture, 7, 50, 30, 0);
  EXPECT_EQ(h.capture.memory_failure, 1);
  EXPECT_EQ(h.capture.control_count, 3u);
}

TEST(Capture, StopsOnCancelRejectAndCallbackStop) {
  {
    SessionPtr s(text_session(11025));
    Harness h(s.get());
    ASSERT_EQ(h.frame(vowel_model()), 0);
    cancel(s.get());
    EXPECT_EQ(h.frame(vowel_model()), 1);
  }
  {
    SessionPtr s(text_session(11025));
    Harness h(s.get());
    kavro_model_frame bad = vowel_model();
    bad.v[KV_DI] = 150;
    EXPECT_EQ(h.frame(bad), 1);
    EXPECT_EQ(h.state.status, -1);
    EXPECT_EQ(h.frame(vowel_model()), 1);
  }
  {
    SessionPtr s(text_session(11025));
    Harness h(s.get());
    h.out.stop_after = 0;
    int32_t r = 0;
    for (int i = 0; i < 5 && r == 0; ++i) r = h.frame(vowel_model());
    EXPECT_EQ(r, 1);
    EXPECT_EQ(h.state.status, -6);
  }
}

TEST(Capture, ItemArrayIsReusedOnceRendered) {
  SessionPtr s(text_session(11025));
  Harness h(s.get());
  for (int i = 0; i < 100; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
  EXPECT_LE(h.capture.item_capacity, 16u);
  h.finish();
  EXPECT_EQ(h.out.pcm.size(), 100u * 110u);
}

TEST(Capture, PackedFricationAndVolume) {
  SessionPtr s(text_session(11025));
  Harness h(s.get());
  h.capture.packed_frication_switch = 1;
  h.capture.packed_volume_switch = 1;
  kavro_model_frame m = vowel_model();
  std::vector<int32_t> v = klatt_values(m);
  v[KV_AF] = 10000 + (40 << 9) + 55;
  ASSERT_EQ(take_frame(&h.capture, v.data(), 10000 + 80 * 100 + 5), 0);
  const kavro_capture_item& item = h.capture.items[0];
  EXPECT_EQ(item.tracks[KV_AF].va, 40);
  EXPECT_EQ(item.extra_frication.va, 55);
  EXPECT_EQ(item.extra_present, 1);
  EXPECT_EQ(item.volume, 80);
  EXPECT_EQ(item.rate_code, 5);
  std::vector<int32_t> tracks(4 * KV_COUNT, 0);
  for (int k = 0; k < KV_COUNT; ++k) tracks[4 * k + 1] = tracks[4 * k + 3] = v[k];
  tracks[4 * KV_AF + 2] = 10;
  tracks[4 * KV_AF + 1] = 1050;
  tracks[4 * KV_AF + 3] = 30;
  ASSERT_EQ(take_span(&h.capture, 0, 10, tracks.data(), 0), 0);
  const kavro_capture_item& span = h.capture.items[h.capture.item_count - 1];
  EXPECT_EQ(span.tracks[KV_AF].va, 50);
  EXPECT_EQ(span.extra_frication.va, 48);
  EXPECT_EQ(span.tracks[KV_AF].vb, 30);
  EXPECT_EQ(span.extra_frication.vb, 30);
  EXPECT_EQ(span.volume, 100);
}

// Without the limiter, and below the rates that carry the level into the
// renderer (or with a plain output mode), the request's volume scales each
// delivered sample: at volume 50 a sample is half the one at 100, rounded
// half away from zero. At 16000 Hz and above with the output mode set, the
// renderer takes the volume as its level and the samples pass as they are.
TEST(Capture, WithoutTheLimiterTheVolumeScalesTheDeliveredSamples) {
  for (const auto& [rate, mode] : {std::pair{11025.0f, 3}, std::pair{22050.0f, 0}}) {
    SCOPED_TRACE(testing::Message() << rate << " Hz, output mode " << mode);
    std::vector<int16_t> pcm[2];
    for (int half : {0, 1}) {
      SessionPtr s(text_session(rate));
      s->limiter_switch = 0;
      s->output_mode = mode;
      Harness h(s.get());
      h.state.sink.onset_length = 0;
      h.voice.volume = half ? 50 : 100;
      for (int i = 0; i < 10; ++i) ASSERT_EQ(h.frame(vowel_model()), 0);
      h.finish();
      EXPECT_EQ(h.state.sink.gain, half ? 0.5 : 1.0);
      pcm[half] = h.out.pcm;
    }
    ASSERT_GE(pcm[0].size(), static_cast<size_t>(rate / 10) - 10);
    ASSERT_EQ(pcm[1].size(), pcm[0].size());
    int loud = 0;
    for (size_t i = 0; i < pcm[0].size(); ++i) {
      ASSERT_EQ(pcm[1][i], static_cast<int16_t>(std::round(pcm[0][i] * 0.5))) << i;
      loud = std::max(loud, std::abs(int{pcm[0][i]}));
    }
    EXPECT_GT(loud, 1000);
  }
  SessionPtr s(text_session(22050));
  s->limiter_switch = 0;
  Harness h(s.get());
  h.voice.volume = 50;
  ASSERT_EQ(h.frame(vowel_model()), 0);
  h.finish();
  EXPECT_EQ(h.state.sink.gain, 1.0);
  EXPECT_EQ(s->level, 0.5f);
}

}  // namespace
