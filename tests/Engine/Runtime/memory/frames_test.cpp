// Frame stacks and landings on one thread.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/own_process.h"

namespace {

TEST(FrameStack, FourMiBPerThreadInSixteenByteSteps) {
  EXPECT_EQ(pvv_frame_mark(), 0u);
  auto* first = static_cast<unsigned char*>(pvv_frame_push(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pvv_frame_mark(), 16u);  // a 1-byte frame advances the top by 16
  EXPECT_EQ(pvv_tls.fs_end - pvv_tls.fs_base, 0x400000);
  void* rest = pvv_frame_push(0x400000 - 16);
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(pvv_frame_mark(), 0x400000u);
  EXPECT_EQ(pvv_frame_push(1), nullptr);  // full: nothing changes
  EXPECT_EQ(pvv_frame_mark(), 0x400000u);
  pvv_frame_pop(rest);
  EXPECT_EQ(pvv_frame_mark(), 16u);
  pvv_frame_pop(nullptr);
  EXPECT_EQ(pvv_frame_mark(), 16u);
  pvv_frame_restore(0x400001);  // beyond the block: ignored
  EXPECT_EQ(pvv_frame_mark(), 16u);
  pvv_frame_restore(0);
  EXPECT_EQ(pvv_frame_mark(), 0u);
  pvv_frame_done();
  EXPECT_EQ(pvv_tls.fs_base, nullptr);
  EXPECT_EQ(pvv_frame_mark(), 0u);
}

// A small arena can only be opened before any other, so in a process of
// its own.
TEST(FrameStack, ABlockThatCannotBeHadYieldsNullAndIsTriedAgain) {
  pvtest::in_own_process([] {
    ASSERT_EQ(pvv_arena_open(1u << 25), 1);
    void* hog = pvv_arena_alloc((1u << 25) - 0x300000);  // leaves under 4 MiB
    ASSERT_NE(hog, nullptr);
    EXPECT_EQ(pvv_frame_push(16), nullptr);
    pvv_arena_free(hog);
    EXPECT_NE(pvv_frame_push(16), nullptr);
    pvv_frame_done();
  });
}

TEST(Landings, PlaceReuseReleaseAndForget) {
  const int mark = pvv_land_mark();
  EXPECT_EQ(mark, 0);
  pvv_landing* a = pvv_land_place(0x1230);
  pvv_landing* again = pvv_land_place(0x1230);
  EXPECT_EQ(a, again);  // same key, same record, two live landings
  EXPECT_EQ(pvv_land_mark(), 2);
  pvv_landing* b = pvv_land_place(0x2340);
  EXPECT_EQ(pvv_land_mark(), 3);
  pvv_land_release(3);  // at the current depth: nothing
  EXPECT_EQ(b->planted, 1u);
  pvv_land_release(2);
  EXPECT_EQ(b->planted, 0u);
  EXPECT_EQ(a->planted, 1u);
  EXPECT_EQ(pvv_land_mark(), 2);
  pvv_land_release(0);
  EXPECT_EQ(a->planted, 0u);
  EXPECT_EQ(pvv_land_mark(), 0);

  pvv_landing* c = pvv_land_place(0x100);
  pvv_landing* d = pvv_land_place(0x200);
  pvv_land_forget(0x100, 0x200);  // [lo, hi)
  EXPECT_EQ(c->planted, 0u);
  EXPECT_EQ(d->planted, 1u);
  pvv_land_done();
  EXPECT_EQ(pvv_land_mark(), 0);
  EXPECT_EQ(pvv_tls.land_tab[0], nullptr);
}

TEST(Landings, ReleaseUnplantsLandingsPlacedBeyondSixtyFourDeep) {
  std::vector<pvv_landing*> placed;
  for (uint64_t k = 0; k < 100; ++k) placed.push_back(pvv_land_place(0x10000 + 16 * k));
  EXPECT_EQ(pvv_land_mark(), 100);
  pvv_land_release(0);
  for (pvv_landing* r : placed) EXPECT_EQ(r->planted, 0u);
  pvv_land_done();
}

TEST(Landings, JumpReturnsItsValueAtItsOwnLandingOnly) {
  pvv_landing* outer = pvv_land_place(1);
  pvv_landing* inner = pvv_land_place(2);
  std::string trail;
  const int got = pvv_land_run(outer, [&] {
    const int in = pvv_land_run(inner, [&] {
      trail += "inner;";
      pvv_land_jump(outer, 0);  // 0 is passed as it is
    });
    trail += "not reached" + std::to_string(in);
  });
  EXPECT_EQ(got, 0);
  EXPECT_EQ(trail, "inner;");
  EXPECT_EQ(pvv_land_run(inner, [&] { pvv_land_jump(inner, 94); }), 94);
  pvv_land_done();
}

TEST(Landings, PlantedFallsBackToTheOutermostLanding) {
  pvv_landing* outer = pvv_land_place(0xAAA0);
  pvv_land_outermost(0xAAA0);
  EXPECT_EQ(pvv_land_current_outermost(), 0xAAA0u);
  pvv_landing* own = pvv_land_place(0xBBB0);
  EXPECT_EQ(pvv_land_planted(0xBBB0), own);
  pvv_land_release(1);                        // own is no longer planted
  EXPECT_EQ(pvv_land_planted(0xBBB0), outer);  // so the jump goes outermost
  EXPECT_EQ(pvv_land_planted(0xCCC0), outer);  // as for a key never placed
  pvv_land_no_outermost();
  EXPECT_EQ(pvv_land_current_outermost(), 0u);
  pvv_land_done();
}

TEST(Landings, RuleLandingKeyIsTheSignExtendedSlotOffset) {
  EXPECT_EQ(pvv::rule_landing_key(0x1000), 0x1000u + 92);
  EXPECT_EQ(pvv::rule_landing_key(0x7FFFFFF0u), 0xFFFFFFFF8000004Cull);
}

using LandingsDeathTest = ::testing::Test;

TEST(LandingsDeathTest, NothingPlantedAnywhereStopsTheProcess) {
  EXPECT_DEATH(pvv_land_planted(0x4d2),
               "^pvv: landing 0x4d2 was never planted on this thread and nothing encloses it, so there is "
               "nowhere to jump to\n");
  EXPECT_DEATH(
      {
        pvv_land_place(0x50);
        pvv_land_outermost(0x50);
        pvv_land_release(0);
        pvv_land_planted(0x60);
      },
      "landing 0x60 was never planted");
}

TEST(ThreadContext, StartsZeroExceptTheGlideDials) {
  EXPECT_EQ(pvv_tls.glide_options.dial1, 85);
  EXPECT_EQ(pvv_tls.glide_options.dial2, 45);
  EXPECT_EQ(pvv_tls.glide_options.dial3, 45);
  EXPECT_EQ(pvv_tls.rvm_lang_current, nullptr);
  EXPECT_EQ(pvv_tls.land_depth, 0);
  EXPECT_EQ(pvv_tls.analysis_cancel.fn, nullptr);
  EXPECT_EQ(pvv_tls.text_options.phrase_prediction, 0);
}

}  // namespace

namespace {

TEST(RuleFrame, RunsTheBodyInAZeroedFrameUnderItsOwnLanding) {
  uint64_t key_seen = 0;
  const int ok = pvv::run_in_rule_frame(100, [&](unsigned char* frame) {
    for (int i = 0; i < 100; ++i) EXPECT_EQ(frame[i], 0) << i;
    key_seen = pvv::rule_landing_key(pvv_ref_checked(frame));
    EXPECT_EQ(pvv_land_planted(key_seen)->planted, 1u);
    frame[0] = 1;
    return pvv::kRuleSucceeded;
  });
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(pvv_frame_mark(), 0u);  // frame given back
  EXPECT_EQ(pvv_land_mark(), 0);    // landing released
  // The next rule's frame is zeroed again although the last one wrote it.
  pvv::run_in_rule_frame(100, [](unsigned char* frame) {
    EXPECT_EQ(frame[0], 0);
    return 0;
  });
  pvv_frame_done();
}

TEST(RuleFrame, AnErrorJumpToItsLandingMakesTheRuleFail) {
  const int r = pvv::run_in_rule_frame(32, [](unsigned char* frame) -> int {
    pvv_land_jump(pvv_land_planted(pvv::rule_landing_key(pvv_ref_checked(frame))), 1);
  });
  EXPECT_EQ(r, pvv::kRuleFailed);
  EXPECT_EQ(pvv_frame_mark(), 0u);
  pvv_frame_done();
}

TEST(RuleFrame, AJumpToAnOuterLandingUnwindsTheInnerRuleCleanly) {
  pvv_landing* outer = pvv_land_place(0x5550);
  const int got = pvv_land_run(outer, [&] {
    pvv::run_in_rule_frame(48, [&](unsigned char*) -> int {
      return pvv::run_in_rule_frame(48, [&](unsigned char*) -> int { pvv_land_jump(outer, 7); });
    });
  });
  EXPECT_EQ(got, 7);
  EXPECT_EQ(pvv_frame_mark(), 0u);
  EXPECT_EQ(pvv_land_mark(), 1);  // only the outer landing is left
  pvv_frame_done();
}

TEST(RuleFrame, NoRoomForTheFrameFailsTheRuleWithoutRunningIt) {
  void* all = pvv_frame_push(pvv::kFrameBlock);
  ASSERT_NE(all, nullptr);
  bool ran = false;
  EXPECT_EQ(pvv::run_in_rule_frame(16, [&](unsigned char*) {
              ran = true;
              return 0;
            }),
            pvv::kRuleFailed);
  EXPECT_FALSE(ran);
  pvv_frame_done();
}

}  // namespace
