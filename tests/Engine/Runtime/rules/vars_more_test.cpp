// Projections, scan-stream changes, the sync-mark-aware pointer loops,
// pending-offset contexts, value marks and inserts from variables, the
// action-dictionary jump and the parameter-track writers.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_proc.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using namespace rvm;
using chartfx::kInp;
using chartfx::kMs;
using chartfx::kWord;

class VarsMore : public chartfx::VarChart {
 protected:
  void* ptr(int i, uint32_t node) { return var(i, kTypePointer, static_cast<int32_t>(node)); }
  void settle(rvm_location* l, uint32_t node) {
    l->node = node;
    l->offset = 0;
    l->flags = kLocSettled;
  }
  // ms: start (10) m1 (20) end, with an inp-only mark x projected into ms
  // right after the start mark, so that ms reads start x (10) m1 (20) end.
  struct Run {
    uint32_t x, m1;
  };
  Run marked_run() {
    const std::vector<uint32_t> marks = time_run({10, 20});
    Run r{};
    r.m1 = marks[1];
    r.x = mark(kInp, start_, end_);
    EXPECT_EQ(vproj_r(in_, r.x, start_, kMs), 1);
    return r;
  }

};

TEST_F(VarsMore, ProjectionLinksTheMarkNextToTheNode) {
  const std::vector<uint32_t> marks = time_run({10, 20});
  const uint32_t t10 = right(in_, start_, kMs);
  const uint32_t t20 = left(in_, end_, kMs);
  const uint32_t x = mark(kInp, start_, end_);
  const uint32_t y = mark(kInp, start_, end_);
  ASSERT_FALSE(in_stream(in_, x, kMs));

  // Right of the start mark: between it and the first token.
  settle(lpta(in_), start_);
  settle(rpta(in_), x);
  EXPECT_EQ(proj_r(in_, kMs), 1);
  EXPECT_TRUE(in_stream(in_, x, kMs));
  expect_linked(kMs);
  EXPECT_EQ(chain(kMs), (std::vector<uint32_t>{start_, x, t10, marks[1], t20, end_}));
  EXPECT_FALSE(word(x, 1) & kSingleStream) << "the mark is now in two streams";
  expect_linked(kInp);

  // Left of the end mark: between the last token and it.
  EXPECT_EQ(vproj_l(in_, y, end_, kMs), 1);
  EXPECT_EQ(chain(kMs), (std::vector<uint32_t>{start_, x, t10, marks[1], t20, y, end_}));
  expect_linked(kMs);

  // Already there: nothing changes.
  EXPECT_EQ(vproj_r(in_, x, marks[1], kMs), 1);
  EXPECT_EQ(chain(kMs), (std::vector<uint32_t>{start_, x, t10, marks[1], t20, y, end_}));

  // No neighbour beyond the chart's last mark.
  const uint32_t z = mark(kInp, start_, end_);
  EXPECT_TRUE(raises([&] { vproj_r(in_, z, end_, kMs); }));
  EXPECT_TRUE(raises([&] { vproj_l(in_, z, start_, kMs); }));
}

TEST_F(VarsMore, UnsettledMarksMoveOnTheSpineNextToTheirNewPlace) {
  const std::vector<uint32_t> marks = time_run({10, 20});  // start (10) m1 (20) end
  c_->spine_mode = 1;
  c_->projection_mode = 0;
  const uint32_t x = mark(kInp, start_, end_);
  const uint32_t y = mark(kInp, start_, end_);
  for (uint32_t m : {x, y}) set_word(m, 2, word(m, 2) | kUnsettled);
  // Linked after the last token: on the spine right after the mark before it.
  const uint32_t moves = spine_changed.load();
  EXPECT_EQ(vproj_l(in_, x, end_, kMs), 1);
  EXPECT_EQ(spine_changed.load() - moves, 2u);
  // Linked before the first token: on the spine right before the mark after it.
  EXPECT_EQ(vproj_r(in_, y, start_, kMs), 1);
  EXPECT_EQ(spine(), (std::vector<uint32_t>{start_, y, marks[1], x, end_}));
  expect_linked(kMs);
  expect_linked(kInp);
}

TEST_F(VarsMore, ConjMergeAcceptsOnlySyncMarksBetween) {
  const Run r = marked_run();
  rvm_scan_state& sc = c_->scan;
  sc.stream = kMs;
  sc.position = start_;
  struct Case {
    uint32_t scan, node;
    uint8_t direction;
    int answer;
    uint32_t after;  // the variable's node afterwards
  };
  const Case cases[] = {
      {start_, r.x, 1, 0, r.x},          // scan left of the node, scanning right: kept
      {start_, r.x, 0, 0, start_},       // scanning left: the variable takes the scan
      {r.x, start_, 1, 0, r.x},          // node left of the scan, scanning right
      {r.x, start_, 0, 0, start_},       // scanning left: kept
      {start_, r.m1, 1, 1, r.m1},        // a token between
      {r.m1, start_, 1, 1, start_},
      {r.m1, r.m1, 1, 0, r.m1},          // the same node
  };
  for (const Case& c : cases) {
    sc.position = c.scan;
    sc.direction = c.direction;
    void* v = ptr(0, c.node);
    EXPECT_EQ(conj_merge(in_, v), c.answer) << c.scan << " " << c.node << " dir " << int{c.direction};
    EXPECT_EQ(var_pointer(v), c.after) << c.scan << " " << c.node << " dir " << int{c.direction};
  }
}

TEST_F(VarsMore, ChangingTheScanStreamLeavesAChoiceThatMovesOn) {
  const Run r = marked_run();  // ms: start x (10) m1 (20) end; x also in inp
  rvm_scan_state& sc = c_->scan;
  sc.position = start_;
  sc.stream = kMs;
  sc.direction = 1;
  EXPECT_EQ(chstream(in_, 55, kInp), 0);
  EXPECT_EQ(sc.stream, kInp);
  EXPECT_EQ(sc.position, start_);
  // Backtracking restores the ms scan and moves it on to the next mark.
  EXPECT_EQ(vback(in_, 0), 55u);
  EXPECT_EQ(sc.stream, kMs);
  EXPECT_EQ(sc.position, r.x);

  // From a mark outside the stream the scan walks coincident marks...
  const uint32_t q = mark(kMs, start_, r.x);
  sc.position = q;
  sc.stream = kMs;
  EXPECT_EQ(chstream(in_, 56, kInp), 0);
  EXPECT_EQ(sc.position, r.x);
  EXPECT_EQ(sc.stream, kInp);
  // ...but never crosses a token.
  sc.position = r.m1;
  sc.stream = kMs;
  EXPECT_EQ(chstream(in_, 57, kInp), 1);
  EXPECT_EQ(sc.stream, kMs);
}

TEST_F(VarsMore, LoopStepsOverAndUptoTokens) {
  const Run r = marked_run();
  auto run = [&](auto step, uint32_t from) {
    void* p = ptr(0, from);
    std::vector<uint32_t> seen;
    int32_t a;
    for (int guard = 0; guard < 10 && (a = step(p)) == 2; ++guard) {
      seen.push_back(var_pointer(p));
      EXPECT_EQ(header(in_)->pending_branch, 3u);
      EXPECT_EQ(c_->in_test, 1);
    }
    EXPECT_EQ(a, 0);
    return seen;
  };
  using V = std::vector<uint32_t>;
  // The plain step stops on the mark; "over" passes sync marks first.
  EXPECT_EQ(run([&](void* p) { return forall_adv_r(in_, 1, 2, 3, kMs, p); }, start_), (V{r.x, r.m1, end_}));
  EXPECT_EQ(run([&](void* p) { return forall_adv_over_r(in_, 1, 2, 3, kMs, p); }, start_), (V{r.m1, end_}));
  // "upto" also needs a token after the step.
  EXPECT_EQ(run([&](void* p) { return forall_adv_upto_r(in_, 1, 2, 3, kMs, p); }, start_), (V{r.m1}));
  EXPECT_EQ(run([&](void* p) { return forall_adv_upto_l(in_, 1, 2, 3, kMs, p); }, end_), (V{r.m1}));
  void* lim = ptr(1, start_);
  EXPECT_EQ(run([&](void* p) { return forto_adv_upto_l(in_, 1, 2, 3, kMs, p, lim); }, end_), (V{r.m1}));
  set_var_word(lim, static_cast<int32_t>(r.m1));
  EXPECT_EQ(run([&](void* p) { return forto_adv_upto_l(in_, 1, 2, 3, kMs, p, lim); }, end_), (V{}))
      << "the limit reached right after the first token";
  // A limit off the path: the loop still ends at the last token.
  set_var_word(lim, static_cast<int32_t>(mark(kInp, start_, end_)));
  EXPECT_EQ(run([&](void* p) { return forto_adv_upto_l(in_, 1, 2, 3, kMs, p, lim); }, end_), (V{r.m1}));

  // Off the stream: 1 with the labels set, for each member.
  const uint32_t inp_only = mark(kInp, start_, end_);
  void* p = ptr(0, inp_only);
  EXPECT_EQ(forall_adv_over_r(in_, 21, 22, 3, kMs, p), 1);
  EXPECT_EQ(forall_adv_upto_r(in_, 21, 22, 3, kMs, p), 1);
  EXPECT_EQ(forall_adv_upto_l(in_, 21, 22, 3, kMs, p), 1);
  EXPECT_EQ(forto_adv_upto_l(in_, 21, 22, 3, kMs, p, lim), 1);
  EXPECT_EQ(bt(in_)->failure_label, 21u);
  EXPECT_EQ(bt(in_)->loop_label, 22u);
}

TEST_F(VarsMore, PendingOffsetContextConsumesOneToken) {
  const std::vector<uint32_t> marks = time_run({10, 20, 30});
  rvm_location* l = lpta(in_);
  auto pend = [&](uint32_t node, int32_t offset) {
    l->node = node;
    l->stream = kMs;
    l->offset = offset;
    l->flags = kLocOffset;
  };
  // 15 ms after the start lies 5 ms into the 20 ms token, 15 ms before
  // the end 15 ms into the 30 ms token. The direction that matches the
  // offset's sign consumes that token; the other leaves the place as it
  // normalised.
  struct Case {
    uint32_t from;
    int32_t offset, direction;
    uint32_t node;
    int32_t after;
  };
  const Case cases[] = {
      {start_, 15, 1, marks[2], 5 - 20},
      {end_, -15, 0, marks[2], -15 + 30},
      {start_, 15, 0, marks[1], 5},
      {end_, -15, 1, end_, -15},
  };
  for (const Case& c : cases) {
    pend(c.from, c.offset);
    EXPECT_EQ(vtstctx_tv(in_, l, c.direction), 0) << c.offset << " dir " << c.direction;
    EXPECT_EQ(l->node, c.node) << c.offset << " dir " << c.direction;
    EXPECT_EQ(l->offset, c.after) << c.offset << " dir " << c.direction;
  }

  // A settled register and one that settles on a mark answer 0 at once.
  settle(l, marks[1]);
  EXPECT_EQ(vtstctx_tv(in_, l, 1), 0);
  EXPECT_EQ(l->node, marks[1]);
  pend(start_, 10);
  EXPECT_EQ(vtstctx_tv(in_, l, 0), 0);
  EXPECT_EQ(l->node, marks[1]);
  EXPECT_TRUE(l->flags & kLocSettled);
  // Off the chart: 1.
  pend(start_, 1000);
  EXPECT_EQ(vtstctx_tv(in_, l, 1), 1);
  EXPECT_EQ(lpta_tstctxtr(in_, kMs), 1);

  // The register then lands on a sync point of the asked stream.
  const uint32_t inp_only = mark(kInp, start_, end_);
  settle(l, inp_only);
  EXPECT_EQ(lpta_tstctxtl(in_, kMs), 0);
  EXPECT_TRUE(in_stream(in_, l->node, kMs));
  settle(l, 0);
  EXPECT_EQ(lpta_tstctxtr(in_, kMs), 1);
}

TEST_F(VarsMore, ValueMarkSetsOnlyShortFields) {
  const uint32_t tok = right(in_, start_, kWord);
  ASSERT_TRUE(is_token(tok));
  settle(lpta(in_), start_);
  settle(rpta(in_), end_);
  EXPECT_EQ(mark_i(in_, kWord, 2, 5, 0), 0);
  EXPECT_EQ(pvv::load<int16_t>(tok_data(tok), 4), 5);
  const unsigned char kind = tok_data(tok)[0];
  EXPECT_EQ(mark_i(in_, kWord, 0, 2, 0), 0) << "an enumerated field is left alone";
  EXPECT_EQ(tok_data(tok)[0], kind);
  // Both registers on one place: no range, nothing marked.
  settle(lpta(in_), start_);
  settle(rpta(in_), start_);
  EXPECT_EQ(mark_i(in_, kWord, 2, 6, kRangeTwoRegisters), 1);
  EXPECT_EQ(pvv::load<int16_t>(tok_data(tok), 4), 5);
}

TEST_F(VarsMore, InsertFromAVariableConvertsToTheFirstField) {
  settle(lpta(in_), start_);
  settle(rpta(in_), end_);
  EXPECT_EQ(insert_lv(in_, kMs, var(0, kTypeInt, 40), 0), 1);
  auto durations = [&] {
    std::vector<int> out;
    for (uint32_t x : chain(kMs))
      if (is_token(x)) out.push_back(dur(x));
    return out;
  };
  EXPECT_EQ(durations(), (std::vector<int>{40}));
  expect_linked(kMs);

  // A selected short field of a token variable; the selection is cleared.
  void* t = var(1, kWord);
  settvar_i(in_, t, 2);  // count 20 from the feature row
  set_var_selector(t, 1);
  settle(rpta(in_), end_);
  EXPECT_EQ(insert_lv(in_, kMs, t, 0), 1);
  EXPECT_EQ(var_selector(t), kNoSelector);
  EXPECT_EQ(durations(), (std::vector<int>{40, 20}));
  expect_linked(kMs);

  // A whole token of another stream has no place here.
  EXPECT_TRUE(raises([&] { insert_lv(in_, kMs, t, 0); }));
  // No insertion place left of the chart's start.
  settle(rpta(in_), start_);
  EXPECT_TRUE(raises([&] { insert_lv(in_, kMs, var(2, kTypeShort, 5), 0); }));
  EXPECT_EQ(durations(), (std::vector<int>{40, 20}));
}

TEST_F(VarsMore, DefiningProjectionsPutsTheMarkIntoEachListedStream) {
  // inp and ms are empty, so a new inp mark fits between their start and
  // end marks; word has a token there that a mark must not cut.
  const uint32_t x = mark(kInp, start_, end_);
  const uint8_t list[] = {kMs, kInp};
  EXPECT_EQ(proj_def_mult(in_, 2, list, ptr(0, x)), 0);
  EXPECT_TRUE(in_stream(in_, x, kMs));
  EXPECT_EQ(lpta(in_)->node, x);
  EXPECT_EQ(chain(kMs), (std::vector<uint32_t>{start_, x, end_}));
  expect_linked(kMs);
  const uint8_t word_list[] = {kWord};
  EXPECT_TRUE(raises([&] { proj_def_mult(in_, 1, word_list, ptr(0, x)); }));
  EXPECT_FALSE(in_stream(in_, x, kWord));
  expect_linked(kWord);
}

TEST_F(VarsMore, ActionLookupStoresTheLabelAndTheCountedNodes) {
  // "ab" {left 1, right 255, label 12}, "b" {left 0, right 1, label 9};
  // each key ends in a zero byte.
  const unsigned char body[] = {1, 2, 0, 1, 255, 12, 0, 2, 0, 0, 1, 9, 0};
  const int16_t offsets[] = {0, 7};
  auto* store = static_cast<unsigned char*>(pvv_arena_alloc(sizeof offsets + sizeof body));
  ASSERT_NE(store, nullptr);
  std::memcpy(store, offsets, sizeof offsets);
  std::memcpy(store + sizeof offsets, body, sizeof body);
  auto* desc = static_cast<rvm_act_desc*>(pvv_arena_calloc(1, sizeof(rvm_act_desc)));
  ASSERT_NE(desc, nullptr);
  desc->common.store = pvv::ref(store);
  desc->common.stream = kInp;
  desc->common.count = 2;
  desc->common.width = 1;
  rvm_header* h = header(in_);
  const uint32_t saved = h->action_descriptors;
  const int16_t saved_count = h->action_count;
  h->action_descriptors = pvv::ref(desc);
  h->action_count = 1;

  const uint8_t only_inp = kInp;
  ASSERT_EQ(initrvm(in_, 1, &only_inp), 1);
  start_ = c_->start_mark;
  end_ = c_->end_mark;
  ASSERT_EQ(insert_string(in_, kInp, end_, "ab"), 1);
  settle(lpta(in_), start_);
  settle(rpta(in_), end_);
  const uint32_t a = right(in_, start_, kInp);
  const uint32_t after_a = tok_right(a);

  void* lv = ptr(0, 0);
  void* rv = ptr(1, 77);
  EXPECT_EQ(actd_lookup(in_, 0, lv, rv), 0);
  EXPECT_EQ(rvm_action_target(in_), 12u);
  EXPECT_EQ(var_pointer(lv), after_a) << "one token right of lpta";
  EXPECT_EQ(var_pointer(rv), 77u) << "a right count of 255 leaves the right variable";

  settle(lpta(in_), after_a);
  settle(rpta(in_), end_);
  EXPECT_EQ(actd_lookup(in_, 0, lv, rv), 0);
  EXPECT_EQ(rvm_action_target(in_), 9u);
  EXPECT_EQ(var_pointer(lv), after_a) << "a left count of 0 stays on lpta";
  EXPECT_EQ(var_pointer(rv), end_);

  settle(lpta(in_), start_);
  settle(rpta(in_), after_a);
  EXPECT_EQ(actd_lookup(in_, 0, lv, rv), 1) << "\"a\" is not an entry";
  EXPECT_EQ(actd_lookup(in_, 1, lv, rv), 1) << "no such dictionary";
  settle(lpta(in_), 0);
  EXPECT_TRUE(raises([&] { actd_lookup(in_, 0, lv, rv); })) << "a null register";
  settle(lpta(in_), start_);
  lpta(in_)->stream = kInp;
  lpta(in_)->offset = -5;
  lpta(in_)->flags = kLocOffset;
  EXPECT_TRUE(raises([&] { actd_lookup(in_, 0, lv, rv); })) << "a place off the chart";

  h->action_descriptors = saved;
  h->action_count = saved_count;
  pvv_arena_free(desc);
  pvv_arena_free(store);
}

// The track writers need only an instance body with a synthesizer record.
class TrackWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    instance_ = pvv_arena_calloc(1, 256);
    ASSERT_NE(instance_, nullptr);
    ASSERT_EQ(dlang_new(instance_), 0);
    ASSERT_EQ(stmarray_new(instance_), 0);
    ASSERT_EQ(createStreamArrays(instance_, 3), 1);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(initStreamArray(instance_, i, i == 0 ? "a" : i == 1 ? "b" : "c"), 1);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 256));
    ASSERT_NE(cells_, nullptr);
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    stmarray_delete(instance_);
    dlang_delete(instance_);
    pvv_arena_free(instance_);
  }
  void* var(int i, int16_t type, int32_t v) {
    unsigned char* c = cells_ + 16 * i;
    set_var_type(c, type);
    if (type == kTypeShort)
      set_var_short(c, static_cast<int16_t>(v));
    else
      set_var_word(c, v);
    return c;
  }
  std::vector<std::pair<int32_t, int32_t>> read_all(int track) {
    std::vector<std::pair<int32_t, int32_t>> out;
    int32_t t = 0, v = 0;
    while (arrayStreamNextVal(instance_, track, &t, &v) == 1) out.emplace_back(t, v);
    return out;
  }
  void* instance_ = nullptr;
  unsigned char* cells_ = nullptr;
};

TEST_F(TrackWriters, ReadTheVariablesAsTheirTypes) {
  using P = std::vector<std::pair<int32_t, int32_t>>;
  void* track = var(0, kTypeShort, 1);
  EXPECT_EQ(addStreamArrayPtValC(instance_, track, var(1, kTypeShort, -300), var(2, kTypeReal, 123459)), 0);
  EXPECT_EQ(addStreamArrayPtValC(instance_, track, var(1, kTypeShort, 7), var(2, kTypeInt, 20)), 0);
  EXPECT_EQ(addStreamArrayPtValC(instance_, track, var(1, kTypeShort, 8), var(2, kTypeShort, 21)), 0);
  EXPECT_EQ(read_all(1), (P{{12, -300}, {20, 7}, {21, 8}}));
  EXPECT_EQ(addStreamArraySsValC(instance_, track, var(1, kTypeShort, 5), var(2, kTypeInt, 30),
                                 var(3, kTypeReal, 400000)),
            0);
  EXPECT_EQ(read_all(1), (P{{30, 5}, {40, 5}}));
  // Before the last point, and an unknown track: refused.
  EXPECT_EQ(addStreamArrayPtValC(instance_, track, var(1, kTypeShort, 5), var(2, kTypeInt, 39)), 1);
  EXPECT_EQ(addStreamArrayPtValC(instance_, var(4, kTypeShort, 3), var(1, kTypeShort, 5), var(2, kTypeInt, 50)),
            1);
  EXPECT_EQ(addStreamArraySsValC(instance_, track, var(1, kTypeShort, 6), var(2, kTypeInt, 50),
                                 var(3, kTypeInt, 45)),
            1);
  EXPECT_EQ(read_all(1), (P{{50, 6}})) << "the first point of a backward segment stays";
}

}  // namespace
