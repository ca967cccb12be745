// Language records, store copies, link calls and rule dispatch.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"

#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_call.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"
#include "tests/own_process.h"

namespace {

class Lang : public ::testing::Test {
 protected:
  void SetUp() override { tst::register_programs(); }
};

// The order is the one of a process's first lookup: a case that binds one
// record before (an instance of it) would bind it first, so the case runs
// in a process of its own.
TEST_F(Lang, RecordsBindOnceInBindingOrderAndAreFoundById) {
  pvtest::in_own_process([] {
    rvm_lang* const* list = rvm_languages();
    // B registered first, but US English's slot comes before UK English's.
    ASSERT_EQ(list[0], &tst::lang_a);
    ASSERT_EQ(list[1], &tst::lang_b);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(tst::bind_log, "ab") << "binders run in binding order, once";
    EXPECT_EQ(rvm_lang_by_id(0x10001), &tst::lang_b);
    EXPECT_EQ(rvm_lang_by_id(0x10000), &tst::lang_a);
    EXPECT_EQ(rvm_lang_by_id(0x120000), nullptr);
    EXPECT_EQ(rvm_lang_by_id(0), nullptr);
    EXPECT_EQ(tst::lang_a.instance_size, 512);
    EXPECT_STREQ(tst::lang_a.link_names[0], "setjmp3");
    EXPECT_EQ(tst::lang_a.link[0], nullptr);

    static rvm_lang late{};
    EXPECT_EQ(rvm_lang_register(&late, nullptr, 0x20000), -1) << "the list is made once";
    EXPECT_EQ(rvm_lang_register(&tst::lang_a, nullptr, 0x10000), 0) << "a known record is accepted and ignored";
  });
}

// Records registered with a description are listed from it and bound
// when first looked up; one whose binding fails stays listed, but no
// lookup finds it and no instance is made of it. The list is made once in
// a process, so the case registers them in a process of its own, before
// any other case has listed.
namespace described {
rvm_lang good{}, bad{};
int good_binds = 0, bad_binds = 0;
void describe_good(rvm_lang* r) {
  r->id = 0x10020;
  r->module_name = "tstg";
}
void describe_bad(rvm_lang* r) {
  r->id = 0x10021;
  r->module_name = "tstf";
}
void bind_good(rvm_lang* r) {
  ++good_binds;
  r->instance_size = 64;
}
void bind_bad(rvm_lang*) { ++bad_binds; }
}  // namespace described

TEST_F(Lang, DescribedRecordsAreListedAtOnceAndBoundWhenFirstNeeded) {
  pvtest::in_own_process([] {
    using namespace described;
    ASSERT_EQ(rvm_lang_register_described(&good, describe_good, bind_good, 0x10020), 0);
    ASSERT_EQ(rvm_lang_register_described(&bad, describe_bad, bind_bad, 0x10021), 0);
    EXPECT_EQ(rvm_lang_register_described(&good, nullptr, bind_good, 0x10020), -1) << "a description is needed";

    std::vector<rvm_lang*> listed;
    for (rvm_lang* const* p = rvm_languages(); *p != nullptr; ++p) listed.push_back(*p);
    EXPECT_EQ(listed, (std::vector<rvm_lang*>{&tst::lang_a, &tst::lang_b, &good, &bad}));
    EXPECT_EQ(good_binds + bad_binds, 0) << "listing binds no described record";
    EXPECT_EQ(rvm_lang_is_bound(&good), 0);
    EXPECT_EQ(rvm_lang_is_bound(&tst::lang_a), 1) << "a record registered without a description is bound when listed";

    EXPECT_EQ(rvm_lang_by_id(0x10020), &good);
    EXPECT_EQ(rvm_lang_by_id(0x10020), &good);
    EXPECT_EQ(rvm_lang_bound_for(0x10020), &good);
    EXPECT_EQ(good_binds, 1) << "bound once";
    EXPECT_EQ(rvm_lang_is_bound(&good), 1);
    EXPECT_EQ(bad_binds, 0) << "binding one binds no other";

    EXPECT_EQ(rvm_lang_by_id(0x10021), nullptr);
    EXPECT_EQ(rvm_lang_bound_for(0x10021), nullptr);
    EXPECT_EQ(rvm_lang_alloc(&bad), nullptr);
    EXPECT_EQ(bad_binds, 1) << "a failed binding is not tried again";
    EXPECT_EQ(rvm_lang_is_bound(&bad), 0);
    EXPECT_EQ(rvm_lang_described_for(0x10021), &bad) << "still listed by its description";
    void* body = rvm_lang_alloc(&good);
    EXPECT_NE(body, nullptr);
    rvm_lang_free(body);
  });
}

TEST_F(Lang, InstancesCarryTheirRecordInTheirPrefix) {
  EXPECT_EQ(rvm_lang_alloc(nullptr), nullptr);
  void* body = rvm_lang_alloc(&tst::lang_b);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(rvm_lang_of(body), &tst::lang_b);
  EXPECT_EQ(pvv::load<uintptr_t>(static_cast<unsigned char*>(body) - 8), 0u);
  const auto* bytes = static_cast<const unsigned char*>(body);
  for (int i = 0; i < tst::lang_b.instance_size; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
  rvm_lang_free(body);
  rvm_lang_free(nullptr);
  EXPECT_EQ(rvm_lang_of(nullptr), nullptr);
}

TEST_F(Lang, DataSymbolsBecomeOffsetsIntoOneCopyOfTheStores) {
  rvm_lang_bind_all();
  rvm::LangScope scope(&tst::lang_a);
  rvm_syms_bind();
  uint32_t* table = *tst::lang_a.symbol_ref;
  ASSERT_NE(table, nullptr);
  auto* copy = static_cast<unsigned char*>(pvv::at(table[0]));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, tst::authored_a) << "the store was copied";
  EXPECT_EQ(0, std::memcmp(copy, tst::authored_a, sizeof tst::authored_a));
  EXPECT_EQ(table[1], table[0] + 4);
  EXPECT_EQ(table[2], 0u) << "a null symbol stays 0";
  EXPECT_EQ(table[3], table[0] + 64) << "just past the store is just past its copy";

  rvm_syms_bind();
  EXPECT_EQ(*tst::lang_a.symbol_ref, table) << "bound once";
  rvm_low_region(tst::authored_a, sizeof tst::authored_a);
  EXPECT_EQ(rvm_low_at(tst::authored_a + 10), copy + 10) << "copying the same store again makes no new copy";
  EXPECT_EQ(rvm_low_at(nullptr), nullptr);
}

TEST_F(Lang, TableCopiesAreRememberedByTheirSource) {
  static const unsigned char table[32] = {1, 2, 3, 4};
  EXPECT_EQ(rvm_low_copy(nullptr, 8), nullptr);
  EXPECT_EQ(rvm_low_copy(table, 0), nullptr);
  void* first = rvm_low_copy(table, 16);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(rvm_low_copy(table, 16), first);
  EXPECT_EQ(rvm_low_copy(table, 8), first);
  // A longer request must not be served by a copy that is too short.
  void* longer = rvm_low_copy(table, 32);
  EXPECT_NE(longer, first);
  EXPECT_EQ(0, std::memcmp(longer, table, 32));
}

TEST_F(Lang, AnAddressInNoCopiedStoreIsFatal) {
  static const unsigned char elsewhere[8] = {};
  EXPECT_DEATH(rvm_low_at(elsewhere), "pvv: 0x[0-9a-f]+ is in the program and in none of the stores copied out of it");
}

TEST_F(Lang, NoLanguageInForceIsFatal) {
  pvv_tls.rvm_lang_current = nullptr;
  const uint32_t w[1] = {0};
  EXPECT_DEATH(rvm_call_1(tst::kLinkEcho, w, 1), "pvv: a table of the language was read with no language in force");
  EXPECT_DEATH(rvm_syms_bind(), "pvv: a table of the language was read with no language in force");
}

// ---------------------------------------------------------------------------
// Link calls.

class LinkCalls : public Lang {
 protected:
  void SetUp() override {
    Lang::SetUp();
    rvm_lang_bind_all();
    tst::probe = {};
  }
  rvm::LangScope scope_{&tst::lang_a};
};

TEST_F(LinkCalls, ArgumentsAreTakenLastFirstAndMissingOnesAreZero) {
  struct Case {
    std::vector<uint32_t> words;
    uint32_t a1, a2, a3;
  };
  const Case cases[] = {
      {{1, 2, 3}, 3, 2, 1},
      {{5}, 5, 0, 0},
      {{5, 6}, 6, 5, 0},
      {{9, 1, 2, 3}, 3, 2, 1},  // more words than arguments: the last three
      {{}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rvm_call_3(tst::kLinkRecord3, c.words.data(), static_cast<int32_t>(c.words.size())), 3);
    EXPECT_EQ(tst::probe.args[0], c.a1);
    EXPECT_EQ(tst::probe.args[1], c.a2);
    EXPECT_EQ(tst::probe.args[2], c.a3);
  }
  const uint32_t four[] = {10, 20, 30, 40};
  EXPECT_EQ(rvm_call_9(tst::kLinkRecord9, four, 4), 9);
  const uint32_t expected[9] = {40, 30, 20, 10, 0, 0, 0, 0, 0};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(tst::probe.args[k], expected[k]) << "argument " << k + 1;
}

TEST_F(LinkCalls, MaskedArgumentsAreAddressesAndNegativeMasksReturnOffsets) {
  static_assert(rvm::argmask<&initGlobalVars>() == 0x1);
  EXPECT_EQ(tst::lang_a.argmask[tst::kLinkProbe], 0x5);
  EXPECT_EQ(tst::lang_a.argmask[tst::kLinkEcho], static_cast<int32_t>(0x80000001u));
  EXPECT_EQ(tst::lang_a.argmask[tst::kLinkRecord9], 0);

  void* block = pvv_arena_alloc(64);
  const uint32_t off = pvv::ref(block);
  const uint32_t words[] = {0, 77, off};  // arguments: off, 77, 0
  EXPECT_EQ(rvm_call_3(tst::kLinkProbe, words, 3), 7);
  EXPECT_EQ(tst::probe.instance, block);
  EXPECT_EQ(tst::probe.word, 77u);
  EXPECT_EQ(tst::probe.pointer, nullptr) << "offset 0 becomes null";

  const uint32_t one[] = {off + 8};
  EXPECT_EQ(static_cast<uint32_t>(rvm_call_1(tst::kLinkEcho, one, 1)), off + 8);
  EXPECT_EQ(rvm::call_entry(tst::lang_a.link[tst::kLinkEcho], static_cast<int32_t>(0x80000001u), one, 1, 1),
            static_cast<int32_t>(off + 8));
  pvv_arena_free(block);
}

TEST_F(LinkCalls, AnEmptyEntryIsFatal) {
  const uint32_t w[1] = {0};
  EXPECT_DEATH(rvm_call_1(0, w, 1), "pvv: link entry 0 of tsta has no function");
}

// ---------------------------------------------------------------------------
// Rule dispatch. Rules here are hand-written entries that look at the
// thread's state or leave through landings as rule errors do.

struct Seen {
  void* owner;
  int32_t depth;
  const rvm_lang* lang;
  int32_t count;
  uint32_t word0;
};
Seen g_seen;

int32_t observe(void* /*instance*/, const uint32_t* words, int32_t count) {
  g_seen = {pvv_tls.rvm_rule_owner, pvv_tls.rvm_rule_depth, pvv_tls.rvm_lang_current, count,
            count > 0 ? words[0] : 0};
  return 42;
}

// A rule error raised where no rule landing is planted: it lands in the
// outermost landing. The frame pushed before must be given back.
int32_t raise_unplanted(void*, const uint32_t*, int32_t) {
  pvv_frame_push(256);
  pvv_land_jump(pvv_land_planted(0x7654321), 1);
}

// A rule in its own frame and landing that raises into that landing.
int32_t raise_in_own_landing(void* instance, const uint32_t*, int32_t) {
  return pvv::run_in_rule_frame(64, [&](unsigned char* frame) -> int {
    rvm::machine(instance)->error = 1;
    pvv_land_jump(pvv_land_planted(pvv::rule_landing_key(pvv::ref_of_frame(frame))), 1);
  });
}

const rvm_rule kObserve{"observe", observe};
const rvm_rule kRaiseUnplanted{"raise_unplanted", raise_unplanted};
const rvm_rule kRaiseOwn{"raise_in_own_landing", raise_in_own_landing};

void* g_other;  // the second instance of the two-instance cases

// Runs kRule on the same instance (nested) and reports through g_seen.
template <const rvm_rule& Inner>
int32_t run_nested(void* instance, const uint32_t*, int32_t) {
  const uint32_t self = pvv::ref(instance);
  return pvv::run_in_rule_frame(64, [&](unsigned char*) -> int {
    const int32_t r = rvm_run_rule(instance, &Inner, &self, 1);
    return r == 42 ? 0 : r;
  });
}

uint64_t g_outer_inside;
int32_t g_other_result;
template <const rvm_rule& Inner>
int32_t run_other(void* instance, const uint32_t*, int32_t) {
  g_outer_inside = pvv_land_current_outermost();
  const uint32_t w = pvv::ref(g_other);
  g_other_result = rvm_run_rule(g_other, &Inner, &w, 1);
  EXPECT_EQ(pvv_tls.rvm_rule_owner, instance);
  EXPECT_EQ(pvv_tls.rvm_rule_depth, 1);
  EXPECT_EQ(pvv_land_current_outermost(), g_outer_inside) << "the first instance's landing is outermost again";
  return 5;
}

class Dispatch : public Lang {
 protected:
  void SetUp() override {
    Lang::SetUp();
    rvm_lang_bind_all();
    {
      rvm::LangScope a(&tst::lang_a);
      inst_ = rvm_new();
      g_other = rvm_new();
    }
    ASSERT_NE(inst_, nullptr);
    ASSERT_NE(g_other, nullptr);
    g_seen = {};
  }
  void TearDown() override {
    rvm_delete(inst_);
    rvm_delete(g_other);
  }
  void* inst_ = nullptr;
};

TEST_F(Dispatch, OutermostCallOwnsTheThreadAndRestoresEverything) {
  rvm::LangScope b(&tst::lang_b);  // some other language is in force
  const uint32_t words[] = {pvv::ref(inst_), 11, 12};
  const int mark = pvv_land_mark();
  EXPECT_EQ(rvm_run_rule(inst_, &kObserve, words, 3), 42);
  EXPECT_EQ(g_seen.owner, inst_);
  EXPECT_EQ(g_seen.depth, 1);
  EXPECT_EQ(g_seen.lang, &tst::lang_a) << "the instance's own language is in force while it runs";
  EXPECT_EQ(g_seen.count, 3);
  EXPECT_EQ(g_seen.word0, words[0]);
  EXPECT_EQ(pvv_tls.rvm_lang_current, &tst::lang_b);
  EXPECT_EQ(pvv_tls.rvm_rule_depth, 0);
  EXPECT_EQ(pvv_tls.rvm_rule_owner, nullptr);
  EXPECT_EQ(pvv_land_mark(), mark);
  EXPECT_EQ(pvv_land_current_outermost(), 0u);
}

TEST_F(Dispatch, AnErrorWithNoRuleLandingReachesTheOutermostCallWhichAnswersZero) {
  rvm::LangScope a(&tst::lang_a);
  pvv_frame_push(16);  // make sure the frame stack exists
  const std::size_t frames = pvv_frame_mark();
  const int mark = pvv_land_mark();
  const uint32_t self = pvv::ref(inst_);
  EXPECT_EQ(rvm_run_rule(inst_, &kRaiseUnplanted, &self, 1), 0);
  EXPECT_EQ(pvv_frame_mark(), frames) << "the frame stack is restored";
  EXPECT_EQ(pvv_land_mark(), mark);
  EXPECT_EQ(pvv_tls.rvm_rule_depth, 0);
  EXPECT_EQ(pvv_land_current_outermost(), 0u);
}

TEST_F(Dispatch, NestedRunsAddDepthAndAnErrorFailsOnlyTheRuleThatRaisedIt) {
  rvm::LangScope a(&tst::lang_a);
  static const rvm_rule nested_observe{"nested_observe", run_nested<kObserve>};
  static const rvm_rule nested_raise{"nested_raise", run_nested<kRaiseOwn>};
  const uint32_t self = pvv::ref(inst_);
  EXPECT_EQ(rvm_run_rule(inst_, &nested_observe, &self, 1), 0);
  EXPECT_EQ(g_seen.depth, 2);
  EXPECT_EQ(g_seen.owner, inst_);
  // The raising rule lands in its own landing and fails with 94; its caller
  // goes on and fails in turn, and the error flag stays for the engine.
  EXPECT_EQ(rvm_run_rule(inst_, &nested_raise, &self, 1), 94);
  EXPECT_EQ(rvm::machine(inst_)->error, 1u);
  catchRvmError(inst_);
  EXPECT_EQ(rvm::machine(inst_)->error, 0u);
  EXPECT_EQ(pvv_tls.rvm_rule_depth, 0);
}

TEST_F(Dispatch, ARuleOfAnotherInstanceRunsAsItsOwnOutermostCall) {
  rvm::LangScope a(&tst::lang_a);
  static const rvm_rule via_other{"via_other", run_other<kObserve>};
  static const rvm_rule raise_other{"raise_other", run_other<kRaiseUnplanted>};
  const uint32_t self = pvv::ref(inst_);
  EXPECT_EQ(rvm_run_rule(inst_, &via_other, &self, 1), 5);
  EXPECT_EQ(g_seen.owner, g_other);
  EXPECT_EQ(g_seen.depth, 1);
  EXPECT_EQ(g_other_result, 42);
  // An error in the second instance ends at its own outermost landing; the
  // first instance's rule goes on.
  EXPECT_EQ(rvm_run_rule(inst_, &raise_other, &self, 1), 5);
  EXPECT_EQ(g_other_result, 0);
  EXPECT_EQ(pvv_tls.rvm_rule_owner, nullptr);
}

TEST_F(Dispatch, ARuleWithoutAnEntryOrWithNoLanguageInForceIsFatal) {
  static const rvm_rule empty{"lonely_rule", nullptr};
  const uint32_t self = pvv::ref(inst_);
  {
    rvm::LangScope a(&tst::lang_a);
    EXPECT_DEATH(rvm_run_rule(inst_, &empty, &self, 1),
                 "pvv: lonely_rule was not written as C and this build has no bytecode to run it as");
  }
  pvv_tls.rvm_lang_current = nullptr;
  EXPECT_DEATH(rvm_run_rule(inst_, &kObserve, &self, 1), "pvv: a table of the language was read with no language in force");
}

uint32_t g_got[4];
int32_t four_parameters(void*, uint32_t self, uint32_t a, uint32_t b, uint32_t c) {
  g_got[0] = self;
  g_got[1] = a;
  g_got[2] = b;
  g_got[3] = c;
  return 0;
}

TEST_F(Dispatch, TrampolinesPassZeroForMissingParameters) {
  const rvm_rule_entry entry = rvm::trampoline<&four_parameters>();
  const uint32_t words[] = {100, 7};
  EXPECT_EQ(entry(inst_, words, 2), 0);
  EXPECT_EQ(g_got[0], 100u);
  EXPECT_EQ(g_got[1], 7u);
  EXPECT_EQ(g_got[2], 0u);
  EXPECT_EQ(g_got[3], 0u);
}

}  // namespace
