// Parameter curves to sound: a scheduler decides which frame times are due,
// the pipeline samples the 62 curves at each frame time into a model frame,
// maps it to a renderer frame and renders it through the render session,
// one frame at a time, so the PCM callback hears the first millisecond as
// soon as it is computed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/GermanVoice/target_builder.h"
#include "Engine/Render/kavro_render.h"

struct kavro_curve_scheduler {
  int64_t next_time;  // of the next frame to render
  int64_t horizon;    // of the last plan; never decreases
  uint32_t period;    // time units per frame, not 0
  uint8_t used[KAVRO_TARGET_PARAMETERS];
  int64_t planned_frames;
  uint8_t pending;  // a plan not yet committed
  uint8_t final;    // a final plan has been made
  uint8_t begun;
};

struct kavro_curve_plan {
  int64_t start;
  int64_t end;  // frames at start, start + period, ... while below end
  uint32_t period;
  kavro_param_curve curves[KAVRO_TARGET_PARAMETERS];
  const kavro_param_curve* colour;
  const kavro_param_curve* colour_flag;
  uint32_t colour_flag_mode;
};

struct kavro_curve_cursor {
  const kavro_param_curve* curve;
  int64_t index;  // the point at or before the last sampled time
  int64_t last_time;
  uint32_t has_last;
};

// May change the model frame before it is mapped.
using kavro_curve_frame_hook = void (*)(void* context, kavro_model_frame* frame);
// The formant count of this frame.
using kavro_curve_formant_hook = int32_t (*)(void* context);

int32_t kavro_curve_scheduler_begin(kavro_curve_scheduler* scheduler, int64_t start, uint32_t period,
                                    const uint8_t* used);
int32_t kavro_curve_scheduler_plan(kavro_curve_scheduler* scheduler, const kavro_param_curve* curves, int64_t horizon,
                                   uint32_t final, kavro_curve_plan* plan);
// 0 all frames rendered, 1 stopped before a frame, -1 invalid input, else
// the session's non-zero result for the frame that failed. `frames` counts
// the frames whose PCM the callback accepted, current after every frame.
int32_t kavro_curve_pipeline_render_models(const kavro_curve_plan* plan, int32_t formant_count,
                                           kavro_session* session, kavro_sample_sink pcm, void* pcm_user,
                                           uint64_t* frames, kavro_curve_frame_hook frame_hook, void* hook_context,
                                           kavro_curve_formant_hook formant_hook);
int32_t kavro_curve_scheduler_commit(kavro_curve_scheduler* scheduler, uint64_t frames);
int32_t kavro_acoustic_value(kavro_curve_cursor* cursor, int64_t time, float* value);
