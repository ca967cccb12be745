// Stand-in of (e)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/GermanVoice/target_builder.h"
#include "Engine/Render/kavro_render.h"

struct kavro_curve_scheduler {
  int64_t next_time;
  int64_t horizon;
  uint32_t period;
  uint8_t used[KAVRO_TARGET_PARAMETERS];
  int64_t planned_frames;
  uint8_t pending;
  uint8_t final;
  uint8_t begun;
};

struct kavro_curve_plan {
  int64_t start;
  int64_t end;
  uint32_t period;
  kavro_param_curve curves[KAVRO_TARGET_PARAMETERS];
  const kavro_param_curve* colour;
  const kavro_param_curve* colour_flag;
  uint32_t colour_flag_mode;
};

using kavro_curve_frame_hook = void (*)(void* context, kavro_model_frame* frame);
using kavro_curve_formant_hook = int32_t (*)(void* context);

int32_t kavro_curve_scheduler_begin(kavro_curve_scheduler* scheduler, int64_t start, uint32_t period,
                                    const uint8_t* used);
int32_t kavro_curve_scheduler_plan(kavro_curve_scheduler* scheduler, const kavro_param_curve* curves, int64_t horizon,
                                   uint32_t final, kavro_curve_plan* plan);
int32_t kavro_curve_pipeline_render_models(const kavro_curve_plan* plan, int32_t formant_count,
                                           kavro_session* session, kavro_sample_sink pcm, void* pcm_user,
                                           uint64_t* frames, kavro_curve_frame_hook frame_hook, void* hook_context,
                                           kavro_curve_formant_hook formant_hook);
int32_t kavro_curve_scheduler_commit(kavro_curve_scheduler* scheduler, uint64_t frames);
