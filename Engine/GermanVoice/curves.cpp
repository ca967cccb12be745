// The curve scheduler and the model-frame pipeline. Curves that never
// change are resolved once; the others keep a cursor, so each frame only
// resumes the search for its segment where the last frame left it.
#include "Engine/GermanVoice/curves.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace german_voice::curves {
namespace {

// Times may repeat, which makes a step, but may not go back. The gap check keeps the subtraction
// of neighbouring times in sample within int64, and the change check bounds a segment's rise to
// the int32 range. Points that share a time skip both, as no segment runs between them.
bool points_ordered(const kavro_param_curve& curve) {
  if (curve.count == 0) return true;
  if (curve.points == nullptr) return false;
  for (uint64_t i = 1; i < curve.count; ++i) {
    const kavro_target_point& a = curve.points[i - 1];
    const kavro_target_point& b = curve.points[i];
    if (b.time < a.time) return false;
    if (b.time == a.time) continue;
    int64_t gap;
    if (__builtin_sub_overflow(b.time, a.time, &gap)) return false;
    const int64_t change = int64_t{b.value} - int64_t{a.value};
    if (change < std::numeric_limits<int32_t>::min() || change > std::numeric_limits<int32_t>::max()) return false;
  }
  return true;
}

bool curve_ok(const kavro_param_curve& curve) { return std::isfinite(curve.value) && points_ordered(curve); }

// A single point also counts as one value. The points are read without a null test, so curve_ok
// has to come first.
bool one_value(const kavro_param_curve& curve) {
  for (uint64_t i = 1; i < curve.count; ++i) {
    if (curve.points[i].value != curve.points[0].value) return false;
  }
  return true;
}

// The value of a curve with points at t, searching forwards from the
// cursor's point. With `strict`, a segment that is empty or starts after t
// is refused rather than sampled (the checked entry's rule).
bool sample(const kavro_param_curve& curve, int64_t* cursor, int64_t t, bool strict, float* value) {
  // The caller must have ruled out an empty curve and a cursor outside it. Before the first point
  // its value holds and the cursor stays put; past the last point the last value holds.
  const kavro_target_point* p = curve.points;
  const int64_t n = static_cast<int64_t>(curve.count);
  if (t < p[0].time) {
    *value = static_cast<float>(p[0].value);
    return true;
  }
  // The search only moves forwards, so t must not fall between calls that share a cursor. With
  // points at 0, 10, 10 and 20, t = 10 takes the first point at 10, while t = 11 passes both and
  // starts from the second, so a step takes effect just after its time.
  int64_t i = *cursor + 1;
  while (i < n && p[i].time < t) ++i;
  int64_t s;
  if (i >= n) {
    s = n - 1;
  } else if (p[i].time == t && p[i - 1].time < t) {
    s = i;
  } else {
    s = i - 1;
  }
  float v = static_cast<float>(p[s].value);
  if (s + 1 < n && p[s + 1].time > t) {
    if (strict && p[s].time > t) return false;
    const float along = static_cast<float>(t - p[s].time);
    const float rise = static_cast<float>(int64_t{p[s + 1].value} - int64_t{p[s].value});
    const float run = static_cast<float>(p[s + 1].time - p[s].time);
    // Points (0, 0) and (10, 5) at t = 3 give 3 * 5 / 10 = 1.5, truncated to 1.
    v = static_cast<float>(p[s].value) + along * rise / run;
    // 2147483648 itself passes, because the largest int32 rounds up to it as a float.
    if (!std::isfinite(v) || v < -2147483648.0f || v > 2147483648.0f) return false;
    v = std::trunc(v);
  }
  *cursor = s;
  *value = v;
  return true;
}

bool stop_requested(const kavro_session* session) {
  // Relaxed order is enough: the number is compared for itself and no other data is read on the
  // strength of it.
  const int32_t now = std::atomic_ref<const int32_t>(session->generation).load(std::memory_order_relaxed);
  return now != session->generation_at_reset;
}

}  // namespace
}  // namespace german_voice::curves

using namespace german_voice::curves;

int32_t kavro_curve_scheduler_begin(kavro_curve_scheduler* scheduler, int64_t start, uint32_t period,
                                    const uint8_t* used) {
  if (scheduler == nullptr || used == nullptr || period == 0) return -1;
  // The flags are checked before anything is written, so a refused call leaves the scheduler as it
  // was.
  for (uint32_t i = 0; i < KAVRO_TARGET_PARAMETERS; ++i) {
    if (used[i] > 1) return -1;
  }
  scheduler->next_time = start;
  scheduler->horizon = start;
  scheduler->period = period;
  std::memcpy(scheduler->used, used, KAVRO_TARGET_PARAMETERS);
  scheduler->planned_frames = 0;
  scheduler->pending = 0;
  scheduler->final = 0;
  scheduler->begun = 1;
  return 0;
}

int32_t kavro_curve_scheduler_plan(kavro_curve_scheduler* scheduler, const kavro_param_curve* curves, int64_t horizon,
                                   uint32_t final, kavro_curve_plan* plan) {
  if (scheduler == nullptr || curves == nullptr || plan == nullptr) return -1;
  // A plan that holds frames must be committed before the next one is made.
  if (scheduler->begun == 0 || scheduler->period == 0 || scheduler->pending != 0) return -1;
  if (horizon < scheduler->horizon || final > 1) return -1;
  // After a final plan, the same final horizon may be planned again, which picks up the rest of a
  // partly committed one.
  if (scheduler->final != 0 && (final == 0 || horizon != scheduler->horizon)) return -1;
  for (uint32_t i = 0; i < KAVRO_TARGET_PARAMETERS; ++i) {
    if (!curve_ok(curves[i])) return -1;
    if (curves[i].count != 0 && scheduler->used[i] != 1) return -1;
  }
  const int64_t start = scheduler->next_time;
  int64_t e = horizon;
  // Until the final plan, frames stop at the earliest last point of the used curves: ends at 50
  // and 30 with horizon 40 give 30. A used curve without points allows no frames at all. A final
  // plan runs to the horizon and sample holds the last values.
  if (final == 0) {
    for (uint32_t i = 0; i < KAVRO_TARGET_PARAMETERS; ++i) {
      if (scheduler->used[i] == 0) continue;
      if (curves[i].count == 0) {
        e = start;
      } else if (curves[i].points[curves[i].count - 1].time < e) {
        e = curves[i].points[curves[i].count - 1].time;
      }
    }
  }
  const int64_t end = start > e ? start : e;
  int64_t frames = 0;
  if (start < e) {
    // Rounds up: length 10 and period 4 give 9 / 4 + 1 = 3 frames, at offsets 0, 4 and 8. The
    // unsigned subtraction also holds where the signed one would overflow.
    const uint64_t length = static_cast<uint64_t>(end) - static_cast<uint64_t>(start);
    frames = static_cast<int64_t>((length - 1) / scheduler->period + 1);
  }
  plan->start = start;
  plan->end = end;
  plan->period = scheduler->period;
  // The points themselves are not copied, so they must outlive the rendering of the plan.
  std::memcpy(plan->curves, curves, sizeof plan->curves);
  plan->colour = nullptr;
  plan->colour_flag = nullptr;
  plan->colour_flag_mode = 0;
  scheduler->horizon = horizon;
  if (final != 0) scheduler->final = 1;
  // A plan without frames leaves nothing pending; the next plan may follow at once, and a commit
  // would be refused.
  scheduler->pending = frames != 0;
  scheduler->planned_frames = frames;
  return 0;
}

int32_t kavro_curve_scheduler_commit(kavro_curve_scheduler* scheduler, uint64_t frames) {
  if (scheduler == nullptr || scheduler->begun == 0 || scheduler->pending == 0) return -1;
  // Fewer frames than planned may be committed, and the next plan then starts at the first one
  // left out. Three frames of 4 from 0 lead to 12 even if the plan ended at 10, which keeps the
  // frame grid even.
  if (frames > static_cast<uint64_t>(scheduler->planned_frames)) return -1;
  // At most 2^63 frames of 2^32 units after a time of at least -2^63: the
  // sum fits 128 bits.
  const __int128 next = static_cast<__int128>(scheduler->next_time) + static_cast<__int128>(frames) * scheduler->period;
  constexpr int64_t largest = std::numeric_limits<int64_t>::max();
  scheduler->next_time = next > largest ? largest : static_cast<int64_t>(next);
  scheduler->planned_frames = 0;
  scheduler->pending = 0;
  return 0;
}

int32_t kavro_acoustic_value(kavro_curve_cursor* cursor, int64_t time, float* value) {
  if (cursor == nullptr || cursor->curve == nullptr || value == nullptr) return -1;
  if (cursor->has_last != 0 && time < cursor->last_time) return -1;
  const kavro_param_curve& curve = *cursor->curve;
  float v;
  // Works on a copy, so a refused call leaves the cursor unchanged.
  int64_t index = cursor->index;
  if (curve.count == 0) {
    v = curve.value;
  } else {
    if (curve.points == nullptr || index < 0 || static_cast<uint64_t>(index) >= curve.count) return -1;
    if (!sample(curve, &index, time, true, &v)) return -1;
  }
  cursor->index = index;
  cursor->last_time = time;
  cursor->has_last = 1;
  *value = v;
  return 0;
}

int32_t kavro_curve_pipeline_render_models(const kavro_curve_plan* plan, int32_t formant_count,
                                           kavro_session* session, kavro_sample_sink pcm, void* pcm_user,
                                           uint64_t* frames, kavro_curve_frame_hook frame_hook, void* hook_context,
                                           kavro_curve_formant_hook formant_hook) {
  if (frames != nullptr) *frames = 0;
  if (plan == nullptr || session == nullptr || pcm == nullptr) return -1;
  if (plan->period == 0 || plan->start > plan->end) return -1;

  kavro_model_frame constant;
  uint32_t active[KAVRO_TARGET_PARAMETERS];
  // Cursors start at the first point on each call, so the first frame searches from the curve's
  // beginning.
  int64_t cursor[KAVRO_TARGET_PARAMETERS] = {};
  uint32_t active_count = 0;
  for (uint32_t i = 0; i < KAVRO_TARGET_PARAMETERS; ++i) {
    const kavro_param_curve& curve = plan->curves[i];
    if (!curve_ok(curve)) return -1;
    if (curve.count == 0) {
      constant.v[i] = curve.value;
    } else if (one_value(curve)) {
      constant.v[i] = static_cast<float>(curve.points[0].value);
    } else {
      constant.v[i] = 0;
      active[active_count++] = i;
    }
  }
  kavro_curve_cursor colour{plan->colour, 0, 0, 0};
  kavro_curve_cursor colour_flag{plan->colour_flag, 0, 0, 0};
  if (plan->colour != nullptr && !curve_ok(*plan->colour)) return -1;
  if (plan->colour_flag != nullptr && !curve_ok(*plan->colour_flag)) return -1;

  uint64_t delivered = 0;
  for (int64_t t = plan->start; t < plan->end;) {
    if (stop_requested(session)) return 1;
    // A fresh copy per frame keeps a hook's changes from leaking into the next one.
    kavro_model_frame model = constant;
    for (uint32_t a = 0; a < active_count; ++a) {
      const uint32_t i = active[a];
      if (!sample(plan->curves[i], &cursor[i], t, false, &model.v[i])) return -1;
    }
    int32_t formants = formant_count;
    if (frame_hook != nullptr) frame_hook(hook_context, &model);
    if (formant_hook != nullptr) formants = formant_hook(hook_context);
    kavro_core_frame frame;
    if (kavro_frame_adapter_map(&model, formants, &frame) != 0) return -1;
    if (plan->colour != nullptr) {
      float v;
      // The curve's 0 to 1200 becomes 0 to 12, so 250 gives 2.5.
      if (kavro_acoustic_value(&colour, t, &v) != 0 || v < 0 || v > 1200) return -1;
      frame.colour = v * 0.01f;
    }
    if (plan->colour_flag != nullptr) {
      float v;
      if (kavro_acoustic_value(&colour_flag, t, &v) != 0) return -1;
      frame.high_band = v < 0.5f ? 0 : plan->colour_flag_mode == 1 ? 2 : 1;
    }
    size_t done = 0;
    const int32_t rendered = kavro_session_render_frames(session, &frame, 1, pcm, pcm_user, &done);
    // Counted before the result is tested, so a failed render still reports what was accepted.
    delivered += done;
    if (frames != nullptr) *frames = delivered;
    if (rendered != 0) return rendered;
    // The last step is cut to land on end, so t cannot overflow near the int64 limit.
    const uint64_t left = static_cast<uint64_t>(plan->end) - static_cast<uint64_t>(t);
    t += static_cast<int64_t>(left < plan->period ? left : plan->period);
  }
  return 0;
}
