// The curve scheduler, the sampling of curves and the model-frame pipeline
// through a real render session.
#include "Engine/GermanVoice/curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "Engine/GermanVoice/target_builder.h"
#include "Engine/Render/kavro_render.h"
#include "tests/Engine/Render/render_test_util.h"

namespace curves_test {
namespace {

using Session = render_test::SessionPtr;

Session session_at(float rate) { return Session(render_test::output_session(rate)); }

void stop(kavro_session* s) { render_test::cancel(s); }

// Records every frame's sample count; refuses from frame `refuse_at` on,
// and requests a stop after `stop_after` frames.
struct Recorder {
  std::vector<size_t> frames;
  size_t refuse_at = SIZE_MAX;
  size_t stop_after = SIZE_MAX;
  kavro_session* session = nullptr;
  static int32_t sink(void* context, const int16_t*, size_t count) {
    auto* r = static_cast<Recorder*>(context);
    if (r->frames.size() >= r->refuse_at) return 1;
    r->frames.push_back(count);
    if (r->frames.size() == r->stop_after) stop(r->session);
    return 0;
  }
};

// The defaults with f0 falling from 1200 to 900 over `ms` and av rising.
struct Curves {
  kavro_param_curve c[KAVRO_TARGET_PARAMETERS];
  uint8_t used[KAVRO_TARGET_PARAMETERS] = {};
  kavro_target_point f0[2];
  kavro_target_point av[2];
  explicit Curves(int64_t ms) {
    for (uint32_t i = 0; i < KAVRO_TARGET_PARAMETERS; ++i) c[i] = {german_controls[i], nullptr, 0};
    f0[0] = {0, 1200};
    f0[1] = {ms, 900};
    av[0] = {0, 0};
    av[1] = {20, 60};
    c[KV_F0] = {1000, f0, 2};
    c[KV_AV] = {60, av, 2};
    used[KV_F0] = used[KV_AV] = 1;
  }
};

// The scheduler begun at 0 with a period of 1 and its final plan to the
// horizon.
kavro_curve_plan final_plan(const Curves& curves, int64_t horizon, kavro_curve_scheduler* s) {
  kavro_curve_plan plan{};
  EXPECT_EQ(kavro_curve_scheduler_begin(s, 0, 1, curves.used), 0);
  EXPECT_EQ(kavro_curve_scheduler_plan(s, curves.c, horizon, 1, &plan), 0);
  return plan;
}

TEST(curves_test_Sampling, HoldsStepsAndInterpolatesTruncating) {
  const kavro_target_point points[] = {{10, 100}, {20, 100}, {20, 200}, {30, 205}};
  const kavro_param_curve curve{7, points, 4};
  struct Case {
    int64_t t;
    float value;
  };
  // Before the first point its value; up to and at the step the first of
  // the pair; after it the segment from the second; 200 + 5 x 0.3 = 201.5
  // truncates to 201; after the last point the last value.
  const Case cases[] = {{0, 100}, {10, 100}, {15, 100}, {20, 100}, {23, 201}, {30, 205}, {99, 205}};
  kavro_curve_cursor cursor{&curve, 0, 0, 0};
  for (const Case& c : cases) {
    float v = -1;
    ASSERT_EQ(kavro_acoustic_value(&cursor, c.t, &v), 0) << c.t;
    EXPECT_EQ(v, c.value) << c.t;
  }
  float v;
  EXPECT_EQ(kavro_acoustic_value(&cursor, 50, &v), -1);  // backwards
  const kavro_param_curve empty{42, nullptr, 0};
  kavro_curve_cursor fresh{&empty, 0, 0, 0};
  ASSERT_EQ(kavro_acoustic_value(&fresh, 5, &v), 0);
  EXPECT_EQ(v, 42);
  kavro_curve_cursor beyond{&curve, 4, 0, 0};
  EXPECT_EQ(kavro_acoustic_value(&beyond, 5, &v), -1);
  EXPECT_EQ(kavro_acoustic_value(nullptr, 5, &v), -1);
}

TEST(curves_test_Scheduler, FinalPlanRendersEveryMillisecondThroughTheSession) {
  Curves curves(250);
  kavro_curve_scheduler s{};
  kavro_curve_plan plan = final_plan(curves, 250, &s);
  EXPECT_EQ(s.planned_frames, 250);
  EXPECT_EQ(plan.start, 0);
  EXPECT_EQ(plan.end, 250);
  Session session = session_at(11025);
  Recorder r;
  uint64_t frames = 0;
  ASSERT_EQ(kavro_curve_pipeline_render_models(&plan, 5, session.get(), Recorder::sink, &r, &frames, nullptr, nullptr,
                                               nullptr),
            0);
  EXPECT_EQ(frames, 250u);
  ASSERT_EQ(r.frames.size(), 250u);
  EXPECT_EQ(r.frames[0], 11u);  // 1 ms at 11025 Hz
  ASSERT_EQ(kavro_curve_scheduler_commit(&s, frames), 0);
  EXPECT_EQ(s.next_time, 250);
  // After the final plan only the same final plan is accepted; it renders nothing.
  EXPECT_EQ(kavro_curve_scheduler_plan(&s, curves.c, 251, 1, &plan), -1);
  EXPECT_EQ(kavro_curve_scheduler_plan(&s, curves.c, 250, 0, &plan), -1);
  ASSERT_EQ(kavro_curve_scheduler_plan(&s, curves.c, 250, 1, &plan), 0);
  EXPECT_EQ(plan.start, plan.end);
  r.frames.clear();
  EXPECT_EQ(kavro_curve_pipeline_render_models(&plan, 5, session.get(), Recorder::sink, &r, &frames, nullptr, nullptr,
                                               nullptr),
            0);
  EXPECT_TRUE(r.frames.empty());
}

TEST(curves_test_Scheduler, RefusesMisuse) {
  Curves curves(100);
  kavro_curve_scheduler s{};
  kavro_curve_plan plan;
  EXPECT_EQ(kavro_curve_scheduler_plan(&s, curves.c, 10, 1, &plan), -1);  // not begun
  EXPECT_EQ(kavro_curve_scheduler_begin(&s, 0, 0, curves.used), -1);     // period 0
  uint8_t bad_mask[KAVRO_TARGET_PARAMETERS] = {};
  bad_mask[3] = 2;
  EXPECT_EQ(kavro_curve_scheduler_begin(&s, 0, 1, bad_mask), -1);
  ASSERT_EQ(kavro_curve_scheduler_begin(&s, 0, 1, curves.used), 0);
  // A curve with points that the mask does not mark, and a NaN default.
  Curves unmarked(100);
  unmarked.used[KV_AV] = 0;
  kavro_curve_scheduler u{};
  ASSERT_EQ(kavro_curve_scheduler_begin(&u, 0, 1, unmarked.used), 0);
  EXPECT_EQ(kavro_curve_scheduler_plan(&u, unmarked.c, 10, 1, &plan), -1);
  Curves nan(100);
  nan.c[30].value = NAN;
  EXPECT_EQ(kavro_curve_scheduler_plan(&s, nan.c, 10, 1, &plan), -1);

  // A non-final plan stops at the earliest last point of the used curves.
  ASSERT_EQ(kavro_curve_scheduler_plan(&s, curves.c, 60, 0, &plan), 0);
  EXPECT_EQ(plan.end, 20);  // av's last point
  EXPECT_EQ(s.planned_frames, 20);
  EXPECT_EQ(kavro_curve_scheduler_plan(&s, curves.c, 60, 0, &plan), -1);  // a plan is pending
  EXPECT_EQ(kavro_curve_scheduler_commit(&s, 21), -1);                     // more than planned
  ASSERT_EQ(kavro_curve_scheduler_commit(&s, 0), 0);                       // zero frames keep the time
  EXPECT_EQ(s.next_time, 0);
  EXPECT_EQ(kavro_curve_scheduler_commit(&s, 0), -1);  // nothing pending
  EXPECT_EQ(kavro_curve_scheduler_plan(&s, curves.c, 59, 0, &plan), -1);  // horizon going back

  // The next time saturates at the largest time.
  const int64_t late = std::numeric_limits<int64_t>::max() - 2;
  kavro_curve_scheduler z{};
  ASSERT_EQ(kavro_curve_scheduler_begin(&z, late, 1000, curves.used), 0);
  ASSERT_EQ(kavro_curve_scheduler_plan(&z, curves.c, std::numeric_limits<int64_t>::max(), 1, &plan), 0);
  EXPECT_EQ(z.planned_frames, 1);
  ASSERT_EQ(kavro_curve_scheduler_commit(&z, 1), 0);
  EXPECT_EQ(z.next_time, std::numeric_limits<int64_t>::max());
}

TEST(curves_test_Pipeline, StopsRefusalsAndBadFrames) {
  Curves curves(50);
  kavro_curve_scheduler s{};
  kavro_curve_plan plan = final_plan(curves, 50, &s);
  uint64_t frames = 99;

  // A stop requested before the first frame.
  Session stopped = session_at(11025);
  stop(stopped.get());
  Recorder none;
  EXPECT_EQ(kavro_curve_pipeline_render_models(&plan, 5, stopped.get(), Recorder::sink, &none, &frames, nullptr,
                                               nullptr, nullptr),
            1);
  EXPECT_EQ(frames, 0u);
  EXPECT_TRUE(none.frames.empty());

  // A stop requested while the 10th frame is delivered: the render ends
  // before the 11th with the ten counted.
  Session session = session_at(22050);
  Recorder later;
  later.stop_after = 10;
  later.session = session.get();
  EXPECT_EQ(kavro_curve_pipeline_render_models(&plan, 5, session.get(), Recorder::sink, &later, &frames, nullptr,
                                               nullptr, nullptr),
            1);
  EXPECT_EQ(frames, 10u);
  EXPECT_EQ(later.frames[0], 22u);

  // A callback that refuses the first frame.
  Session fresh = session_at(11025);
  Recorder refusing;
  refusing.refuse_at = 0;
  EXPECT_EQ(kavro_curve_pipeline_render_models(&plan, 5, fresh.get(), Recorder::sink, &refusing, &frames, nullptr,
                                               nullptr, nullptr),
            -4);
  EXPECT_EQ(frames, 0u);

  // A frame the adapter rejects (av above 0 with f0 0) ends the render;
  // the frames before it stay counted.
  kavro_target_point f0[] = {{0, 1000}, {5, 1000}, {5, 0}, {10, 0}};
  plan.curves[KV_F0] = {1000, f0, 4};
  Session third = session_at(11025);
  Recorder r;
  EXPECT_EQ(kavro_curve_pipeline_render_models(&plan, 5, third.get(), Recorder::sink, &r, &frames, nullptr, nullptr,
                                               nullptr),
            -1);
  EXPECT_EQ(frames, 6u);  // times 0-5: at the step the first value governs

  EXPECT_EQ(kavro_curve_pipeline_render_models(&plan, 5, nullptr, Recorder::sink, &r, &frames, nullptr, nullptr,
                                               nullptr),
            -1);
  kavro_curve_plan backwards = plan;
  backwards.start = 10;
  backwards.end = 5;
  EXPECT_EQ(kavro_curve_pipeline_render_models(&backwards, 5, third.get(), Recorder::sink, &r, &frames, nullptr,
                                               nullptr, nullptr),
            -1);
}

TEST(curves_test_Pipeline, SamplesEachFrameFromTheCurves) {
  // The frame hook sees each model frame after sampling; constant curves
  // keep their value, active ones follow their points.
  Curves curves(10);
  kavro_target_point flat[] = {{0, 700}, {8, 700}};
  curves.c[KV_F1] = {500, flat, 2};
  curves.used[KV_F1] = 1;
  kavro_curve_scheduler s{};
  kavro_curve_plan plan = final_plan(curves, 10, &s);
  struct Seen {
    std::vector<float> f0, f1;
  } seen;
  auto hook = [](void* context, kavro_model_frame* frame) {
    auto* s = static_cast<Seen*>(context);
    s->f0.push_back(frame->v[KV_F0]);
    s->f1.push_back(frame->v[KV_F1]);
  };
  Session session = session_at(11025);
  Recorder r;
  uint64_t frames = 0;
  ASSERT_EQ(kavro_curve_pipeline_render_models(&plan, 5, session.get(), Recorder::sink, &r, &frames, hook, &seen,
                                               nullptr),
            0);
  ASSERT_EQ(seen.f0.size(), 10u);
  EXPECT_EQ(seen.f0[0], 1200);
  EXPECT_EQ(seen.f0[1], 1170);
  EXPECT_EQ(seen.f0[9], 930);
  for (float v : seen.f1) EXPECT_EQ(v, 700);
}

}  // namespace
}  // namespace curves_test
