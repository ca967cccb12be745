// Renders the hand-made frame corpus through the capture path of a text
// session and reports output samples per second (items_per_second) and how many
// seconds of audio one second of CPU renders (x_realtime). Run by hand.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/render-frames/frames_text.h"

namespace {

const char* const kFiles[] = {"vowel_a", "vowel_i", "nasal_m", "fricative_s", "fricative_sh",
                              "fricative_f", "aspiration_h", "silence", "utterance"};

const std::vector<render_frames::KlattFrame>& corpus() {
  static const std::vector<render_frames::KlattFrame> all = [] {
    std::vector<render_frames::KlattFrame> frames;
    for (const char* name : kFiles) {
      std::vector<render_frames::KlattFrame> part;
      std::string error;
      if (!render_frames::read_frames_file(std::string(PV_RENDER_CORPUS_DIR) + "/" + name + ".txt", &part, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
      }
      frames.insert(frames.end(), part.begin(), part.end());
    }
    return frames;
  }();
  return all;
}

void BM_RenderCorpus(benchmark::State& state) {
  const int32_t rate = static_cast<int32_t>(state.range(0));
  const auto& frames = corpus();
  std::vector<int16_t> pcm;
  pcm.reserve(frames.size() * 500);
  size_t samples = 0;
  for (auto _ : state) {
    kavro_session* s = render_frames::make_text_session(rate);
    pcm.clear();
    if (render_frames::render_frames(s, frames, &pcm) != 0) state.SkipWithError("render failed");
    kavro_session_destroy(s);
    benchmark::DoNotOptimize(pcm.data());
    samples += pcm.size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(samples));
  // Seconds of audio per second of CPU; 1000 / x_realtime is the cost in ms
  // of one second of audio.
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(samples) / rate, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RenderCorpus)->Arg(11025)->Arg(22050)->Arg(48000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
