// Cost of the rate transfer: one fit of each kind, the per-sample FIR, and
// whole renderings of a steady vowel, a vowel whose formants move every
// frame (a tract fit per frame) and a fricative (noise fits), per second of
// audio. Run by hand:
//   render_transfer_bench --benchmark_counters_tabular=true
// x_realtime is seconds of audio per second of CPU; 1000 / x_realtime is the
// cost in ms of one second of audio.
#include <benchmark/benchmark.h>

#include "tools/render-frames/frames_text.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "Engine/Render/Transfer/transfer_internal.h"
#include "Engine/Render/kavro_render.h"

namespace {

// Each nasal and tracheal pole gets the same values as its zero, so neither pair shapes the
// spectrum and the eight formants alone set the response.
kavro_transfer_cascade vowel_cascade() {
  kavro_transfer_cascade c{};
  const float f[8] = {700, 1220, 2600, 3300, 3750, 5000, 6300, 7500};
  const float b[8] = {130, 70, 160, 250, 200, 1000, 1250, 1500};
  for (int k = 0; k < 8; ++k) c.formants[k] = {f[k], b[k]};
  c.nasal_pole = c.nasal_zero = {250, 100};
  c.tracheal_pole = c.tracheal_zero = {600, 100};
  c.formant_count = 8;
  return c;
}

// The state and the cascade outlive the iterations, so a fit is repeated only because the first
// formant differs from the one before.
void BM_TractFit(benchmark::State& state) {
  const float rate = static_cast<float>(state.range(0));
  kavro_rate_transfer_state r{};
  kavro_transfer_cascade c = vowel_cascade();
  for (auto _ : state) {
    // Half steps are exact in a float: the first fit sees 700.5, the 400th 900.0, and the next
    // sum, 900.5, wraps to 700.0, so a cycle holds 401 different values.
    c.formants[0].frequency += 0.5f;  // a new key every time
    if (c.formants[0].frequency > 900.0f) c.formants[0].frequency = 700.0f;
    kavro_rate_transfer_prepare(&r, &c, 5, rate, 11025);
    benchmark::DoNotOptimize(r.taps_target);
  }
}
BENCHMARK(BM_TractFit)->Arg(16000)->Arg(48000);

void BM_TransferFir(benchmark::State& state) {
  kavro_rate_transfer_state r{};
  const kavro_transfer_cascade c = vowel_cascade();
  // The one fit is made before the loop, which leaves only the filtering in the measured time.
  kavro_rate_transfer_prepare(&r, &c, 5, 48000, 11025);
  std::vector<float> block(200, 0.25f);
  for (auto _ : state) {
    kavro_rate_transfer_process(&r, block.data(), block.size());
    benchmark::DoNotOptimize(block.data());
  }
  // The 200 must match the block's length for the reported rate to count samples.
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TransferFir);

kavro_session* text_session(float rate) { return render_frames::make_text_session(static_cast<int32_t>(rate)); }

kavro_core_frame vowel_frame(float rate) {
  kavro_core_frame f{};
  const kavro_transfer_cascade c = vowel_cascade();
  f.duration = 10.0f;
  f.f0 = 1200.0f;
  f.oq = 50.0f;
  f.av = 48;
  f.tilt = 10;
  for (int k = 0; k < 8; ++k) f.formants[k] = c.formants[k];
  // All eight formants are filled in above and only the count follows the rate: 11025 gives 5,
  // 16000 and 22050 give 6, 44100 and 48000 give 8.
  f.formant_count = rate >= 44100 ? 8 : rate >= 32000 ? 7 : rate >= 16000 ? 6 : 5;
  f.nasal_pole = c.nasal_pole;
  f.nasal_zero = c.nasal_zero;
  f.tracheal_pole = c.tracheal_pole;
  f.tracheal_zero = c.tracheal_zero;
  for (float& b : f.parallel_bandwidths) b = 100;
  return f;
}

int32_t discard(void*, const int16_t*, size_t) { return 0; }

enum Kind { kSteady, kMoving, kFricative };

void render(benchmark::State& state, Kind kind) {
  const float rate = static_cast<float>(state.range(0));
  std::vector<kavro_core_frame> frames(100, vowel_frame(rate));  // one second
  for (size_t i = 0; i < frames.size(); ++i) {
    // The second formant climbs from 1200 to 1695 over the 100 frames, so no two frames share a
    // value.
    if (kind == kMoving) frames[i].formants[1].frequency = 1200.0f + 5.0f * static_cast<float>(i);
    if (kind == kFricative) {
      frames[i].av = 0;
      frames[i].af = 60;
      frames[i].parallel_amplitudes[3] = 40;
      // The amplitude alternates between 55 and 56, so neighbouring frames always differ.
      frames[i].parallel_amplitudes[4] = 55 + static_cast<int64_t>(i % 2);
      frames[i].high_band = 1;
    }
  }
  for (auto _ : state) {
    // A fresh session for each rendering keeps one iteration from reusing what an earlier session
    // held; creating and destroying it is part of the measured time.
    kavro_session* s = text_session(rate);
    if (kavro_session_render_frames(s, frames.data(), frames.size(), discard, nullptr, nullptr) != 0)
      state.SkipWithError("render failed");
    kavro_session_destroy(s);
  }
  // The 1.0 is the seconds of audio in one iteration, so it has to change with the frame count or
  // duration. At 5 ms of CPU per iteration the counter reads 200.
  state.counters["x_realtime"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RenderSteadyVowel(benchmark::State& state) { render(state, kSteady); }
void BM_RenderMovingVowel(benchmark::State& state) { render(state, kMoving); }
void BM_RenderFricative(benchmark::State& state) { render(state, kFricative); }
BENCHMARK(BM_RenderSteadyVowel)->Arg(11025)->Arg(16000)->Arg(22050)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderMovingVowel)->Arg(11025)->Arg(48000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFricative)->Arg(11025)->Arg(48000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
