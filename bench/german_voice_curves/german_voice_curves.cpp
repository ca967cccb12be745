// The modelled German voice's back half as one process, for cost.sh: targets
// appended to the twelve stages of a workspace, merged and exported by
// combine, scheduled once, and rendered one 1 ms model frame at a time
// through the command interface's output session of the rate into a
// callback that only counts.
//
//   german_voice_curves RATE MS [--no-render]
//
// The utterance: every track moves every 20 ms or more (pitch falling and
// rising, formants gliding, voicing, aspiration and frication turning on
// and off), so that every curve stays active in every frame.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "Engine/Command/interface/spk_instance.h"
#include "Engine/GermanVoice/curves.h"
#include "Engine/GermanVoice/target_builder.h"
#include "Engine/Render/kavro_render.h"

namespace {

struct Count {
  uint64_t frames = 0;
  uint64_t samples = 0;
  int64_t sum = 0;
};

int32_t sink(void* context, const int16_t* samples, size_t count) {
  auto* c = static_cast<Count*>(context);
  ++c->frames;
  c->samples += count;
  for (size_t i = 0; i < count; ++i) c->sum += samples[i];
  return 0;
}

int32_t value_of(uint32_t track, int64_t step) {
  const int32_t phase = static_cast<int32_t>(step % 8);
  switch (track) {
    case KT_F0: return 1000 + 40 * phase;
    case KT_F1: return 300 + 60 * phase;
    case KT_F2: return 900 + 150 * phase;
    case KT_F3: return 2200 + 50 * phase;
    case KT_AV: return phase < 5 ? 55 : 0;
    case KT_AH: return phase == 5 ? 40 : 0;
    case KT_AF: return phase == 6 ? 58 : 0;
    case KT_A3F: case KT_A4F: case KT_A5F: return phase == 6 ? 50 : 0;
    case KT_OQ: return 50 + phase;
    default: return 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: german_voice_curves RATE MS [--no-render]\n");
    return 2;
  }
  int32_t rate_code = -1;
  for (int32_t code = 0; code <= 6; ++code) {
    if (std::atoi(argv[1]) == spk::sample_hz(code)) rate_code = code;
  }
  if (rate_code < 0) {
    std::fprintf(stderr, "german_voice_curves: no such rate %s\n", argv[1]);
    return 2;
  }
  const int64_t ms = std::atoll(argv[2]);
  const bool render = !(argc > 3 && std::strcmp(argv[3], "--no-render") == 0);
  const int64_t per_stage = KAVRO_STAGE_POINTS - 1;
  int64_t step_ms = ms / (per_stage * KAVRO_WORKSPACE_STAGES) + 1;
  if (step_ms < 20) step_ms = 20;

  auto workspace = std::make_unique<kavro_german_workspace>();
  std::memset(workspace.get(), 0, sizeof *workspace);
  const uint32_t moving[] = {KT_F0, KT_F1, KT_F2, KT_F3, KT_AV, KT_AH, KT_AF, KT_A3F, KT_A4F, KT_A5F, KT_OQ};
  int64_t step = 0;
  for (uint32_t s = 0; s < KAVRO_WORKSPACE_STAGES; ++s) {
    if (german_voice::target_builder::reset(workspace->stages[s]) != 0) return 1;
    std::vector<kavro_target_entry> entries;
    for (int64_t i = 0; i < per_stage && step * step_ms <= ms; ++i, ++step) {
      for (uint32_t track : moving) entries.push_back({track, step * step_ms, value_of(track, step)});
    }
    if (kavro_target_builder_append(workspace->stages[s].tracks, 0, entries.data(), entries.size()) != 0) return 1;
  }
  kavro_param_curve curves[KAVRO_TARGET_PARAMETERS];
  uint8_t used[KAVRO_TARGET_PARAMETERS];
  uint64_t merged = 0;
  if (german_voice::target_builder::combine(workspace.get(), german_controls, german_field_map, curves, used,
                                            &merged) != 0) {
    return 1;
  }
  kavro_curve_scheduler scheduler{};
  kavro_curve_plan plan;
  if (kavro_curve_scheduler_begin(&scheduler, 0, 1, used) != 0 ||
      kavro_curve_scheduler_plan(&scheduler, curves, ms, 1, &plan) != 0) {
    return 1;
  }
  Count count;
  if (render) {
    kavro_session* session = make_session(rate_code);
    if (session == nullptr) return 1;
    uint64_t frames = 0;
    const int32_t r = kavro_curve_pipeline_render_models(&plan, 5, session, sink, &count, &frames, nullptr, nullptr,
                                                         nullptr);
    kavro_session_destroy(session);
    if (r != 0 || kavro_curve_scheduler_commit(&scheduler, frames) != 0) return 1;
  }
  std::printf("%llu points merged, %llu frames, %llu samples (sum %lld)\n", static_cast<unsigned long long>(merged),
              static_cast<unsigned long long>(count.frames), static_cast<unsigned long long>(count.samples),
              static_cast<long long>(count.sum));
  return 0;
}
