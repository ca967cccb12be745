// The rule form: small rules over the test program's chart, written the way
// rule programs are, showing ordered alternatives, undone assignments,
// kept chart edits, parameters written back on success, scan searches and
// rule errors travelling out through the callers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Engine/Runtime/rules/rvm_rule.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::kInp;
using chartfx::kWord;

constexpr int32_t kNoun = 1;

// What the rules below saw, for the tests to read.
struct Seen {
  int alternatives_run = 0;
  int body_runs = 0;
  bool after_call = false;
  uint32_t found = 0;
};
Seen seen;

void settle_lpta(void* in, uint32_t m) {
  rvm_location* l = rvm::lpta(in);
  l->node = m;
  l->offset = 0;
  l->flags = rvm::kLocSettled;
}

// kind_code(out): out := 1 when the first word is a noun, else 2 when the
// chart has a word at all, else 3. The alternatives assign before they
// test, so a failed one must give its assignment back.
int32_t kind_code(void* in, uint32_t, uint32_t out) {
  return rvm::run_rule(in, {{out, rvm::kTypeShort}}, 0, [&](rvm::Rule& r) {
    settle_lpta(in, rvm::chart(in)->start_mark);
    if (setscan_r(in, kWord) != 0) return false;
    return r.test([&] {
      return r.first_of(
          [&] {
            ++seen.alternatives_run;
            r.assign(r.param(0), rvm::kTypeShort, 1);
            return testFldeq(in, kWord, 0, kNoun) == 0;
          },
          [&] {
            ++seen.alternatives_run;
            r.assign(r.param(0), rvm::kTypeShort, 2);
            return testFldeq(in, kWord, 0, 0) == 0;
          },
          [&] {
            ++seen.alternatives_run;
            r.assign(r.param(0), rvm::kTypeShort, 3);
            return true;
          });
    });
  });
}

// scribble(): fills its parameter cells and locals and sets its scan
// flags, leaving the frame stack dirty where the next rule's frame goes.
int32_t scribble(void* in, uint32_t) {
  return rvm::run_rule(in, {}, 4, [&](rvm::Rule& r) {
    for (int i = 0; i < rvm::kMaxRuleParams; ++i) std::memset(r.param(i), 0xA5, rvm::kCellBytes);
    for (int i = 0; i < 4; ++i) std::memset(r.local(i), 0xA5, rvm::kCellBytes);
    std::memset(rvm::scan_flags(in), 1, static_cast<std::size_t>(rvm::streams(in)) + 1);
    return true;
  });
}

// starts_clean(): whether its unused parameter cells, its locals and its
// scan flags all start at zero.
bool started_clean = false;
int32_t starts_clean(void* in, uint32_t) {
  return rvm::run_rule(in, {}, 4, [&](rvm::Rule& r) {
    auto zero = [](const void* p, std::size_t n) {
      const auto* b = static_cast<const unsigned char*>(p);
      for (std::size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
      return true;
    };
    started_clean = true;
    for (int i = 0; i < rvm::kMaxRuleParams; ++i) started_clean = started_clean && zero(r.param(i), rvm::kCellBytes);
    for (int i = 0; i < 4; ++i) started_clean = started_clean && zero(r.local(i), rvm::kCellBytes);
    started_clean = started_clean && zero(rvm::scan_flags(in), static_cast<std::size_t>(rvm::streams(in)) + 1);
    return true;
  });
}

// mark_then_fail(out): inside a test, sets out to 9 and adds a mark to the
// inp stream, then the test fails; the rule itself succeeds.
int32_t mark_then_fail(void* in, uint32_t, uint32_t out) {
  return rvm::run_rule(in, {{out, rvm::kTypeShort}}, 0, [&](rvm::Rule& r) {
    const rvm_chart_state* c = rvm::chart(in);
    const bool held = r.test([&] {
      r.assign(r.param(0), rvm::kTypeShort, 9);
      return vins_sync(in, kInp, c->start_mark, c->end_mark) != nullptr && false;
    });
    return !held;
  });
}

// committed(): a group that held is not re-entered when the rest of the
// condition fails.
int32_t committed(void* in, uint32_t) {
  return rvm::run_rule(in, {}, 0, [&](rvm::Rule& r) {
    const bool held = r.test([&] {
      const bool group = r.first_of([&] { return true; },
                                    [&] {
                                      ++seen.alternatives_run;
                                      return true;
                                    });
      return group && false;
    });
    return !held;
  });
}

// set_and_fail(out): sets out to 7 and fails.
int32_t set_and_fail(void* in, uint32_t, uint32_t out) {
  return rvm::run_rule(in, {{out, rvm::kTypeShort}}, 0, [&](rvm::Rule& r) {
    r.assign(r.param(0), rvm::kTypeShort, 7);
    return false;
  });
}

// double_it(n): n := 2n, through a real parameter.
int32_t double_it(void* in, uint32_t, uint32_t n) {
  return rvm::run_rule(in, {{n, rvm::kTypeReal}}, 0, [&](rvm::Rule& r) {
    r.assign(r.param(0), rvm::kTypeReal, rvm::var_word(r.param(0)) * 2);
    return true;
  });
}

// broken(): a chart walk that meets a rule error.
int32_t broken(void* in, uint32_t) {
  return rvm::run_rule(in, {}, 0, [&](rvm::Rule&) -> bool { forceErrorBacktrack(in); });
}

// caller(out): out := 1, then calls broken; nothing after the call runs.
int32_t caller(void* in, uint32_t, uint32_t out) {
  return rvm::run_rule(in, {{out, rvm::kTypeShort}}, 0, [&](rvm::Rule& r) {
    r.assign(r.param(0), rvm::kTypeShort, 1);
    const bool ok = r.call(broken);
    seen.after_call = true;
    return ok;
  });
}

// outer(out): calls caller, which calls broken.
int32_t outer(void* in, uint32_t, uint32_t out) {
  return rvm::run_rule(in, {{out, rvm::kTypeShort}}, 0, [&](rvm::Rule& r) {
    const bool ok = r.call(caller, out);
    seen.after_call = true;
    return ok;
  });
}

// find_mark(target): searches the run of inp marks from the chart start
// for the target mark, one scan choice at a time.
int32_t find_mark(void* in, uint32_t, uint32_t target) {
  return rvm::run_rule(in, {{target, rvm::kTypePointer}}, 1, [&](rvm::Rule& r) {
    push_ptr_init(in, r.local(0));
    settle_lpta(in, rvm::chart(in)->start_mark);
    if (setscan_r(in, kInp) != 0) return false;
    return r.test([&] {
      return r.search([&](uint32_t again) {
        ++seen.body_runs;
        savescptr(in, again, r.local(0));
        if (rvm::var_pointer(r.local(0)) != rvm::var_pointer(r.param(0))) return false;
        seen.found = rvm::var_pointer(r.local(0));
        return true;
      });
    });
  });
}

// Loops, over program A's letter stream: letters are 1 "a", 2 "b", 4 " ".
constexpr int16_t kLetterA = 1;
constexpr int16_t kSpace = 4;

// The letter token left of a mark of the letter stream, 0 when none.
int16_t letter_before(void* in, uint32_t m) {
  const uint32_t t = rvm::left(in, m, kInp);
  return rvm::is_token(t) ? rvm::tok_data(t)[0] : 0;
}

// count_a(n, first_word_only, start): n := the number of "a" letters from
// start rightwards, as program A tells nouns from verbs by their first
// letter; with first_word_only set the loop is left at the first space.
std::vector<uint32_t> visited;
int32_t count_a(void* in, uint32_t, uint32_t n, uint32_t first_word_only, uint32_t start) {
  return rvm::run_rule(in, {{n, rvm::kTypeShort}, {first_word_only, rvm::kTypeShort}, {start, rvm::kTypePointer}},
                       0, [&](rvm::Rule& r) {
                         r.assign(r.param(0), rvm::kTypeShort, 0);
                         return r.tokens(forall_adv_r, kInp, r.param(2), [&] {
                           const uint32_t at = rvm::var_pointer(r.param(2));
                           visited.push_back(at);
                           const int16_t letter = letter_before(in, at);
                           if (letter == kSpace && rvm::var_short(r.param(1)) != 0) return false;
                           if (letter == kLetterA)
                             r.assign(r.param(0), rvm::kTypeShort, rvm::var_short(r.param(0)) + 1);
                           return true;
                         });
                       });
}

// visit_upto(from, to): walks the letter stream from from towards to.
int32_t visit_upto(void* in, uint32_t, uint32_t from, uint32_t to) {
  return rvm::run_rule(in, {{from, rvm::kTypePointer}, {to, rvm::kTypePointer}}, 0, [&](rvm::Rule& r) {
    return r.tokens(forto_adv_r, kInp, r.param(0), r.param(1), [&] {
      visited.push_back(rvm::var_pointer(r.param(0)));
      return true;
    });
  });
}

// sum_range(total, from, to, step): total := the sum of from, from + step,
// ... up to to.
std::vector<int> counted;
int32_t sum_range(void* in, uint32_t, uint32_t total, uint32_t from, uint32_t to, uint32_t step) {
  return rvm::run_rule(
      in, {{total, rvm::kTypeShort}, {from, rvm::kTypeShort}, {to, rvm::kTypeShort}, {step, rvm::kTypeShort}}, 0,
      [&](rvm::Rule& r) {
        r.assign(r.param(0), rvm::kTypeShort, 0);
        return r.numbers(r.param(1), r.param(2), r.param(3), [&] {
          counted.push_back(rvm::var_short(r.param(1)));
          r.assign(r.param(0), rvm::kTypeShort, rvm::var_short(r.param(0)) + rvm::var_short(r.param(1)));
          return true;
        });
      });
}

class RuleForm : public chartfx::Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    seen = Seen{};
    visited.clear();
    counted.clear();
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(8, 8));
    top_ = rvm::library(in_)->stack_top;
    base_ = rvm::machine(in_)->stack_base;
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    Chart::TearDown();
  }
  void* short_var(int i, int16_t v) {
    void* cell = cells_ + 8 * i;
    rvm::set_var_type(cell, rvm::kTypeShort);
    rvm::set_var_short(cell, v);
    return cell;
  }
  void* pointer_var(int i, uint32_t node) {
    void* cell = cells_ + 8 * i;
    rvm::set_var_type(cell, rvm::kTypePointer);
    rvm::set_var_word(cell, static_cast<int32_t>(node));
    return cell;
  }
  // A run of letter tokens from the start to the end mark; answers the
  // marks in order, start and end included.
  std::vector<uint32_t> letters(const std::vector<int16_t>& values) {
    std::vector<uint32_t> marks{start_};
    for (std::size_t i = 0; i < values.size(); ++i) {
      const uint32_t m = i + 1 < values.size() ? mark(kInp, marks.back(), end_) : end_;
      EXPECT_TRUE(token(kInp, marks.back(), m, values[i]));
      marks.push_back(m);
    }
    return marks;
  }
  uint32_t off(void* cell) { return pvv::ref(cell); }
  // Every rule leaves the machine as it found it.
  void expect_balanced() {
    EXPECT_EQ(rvm::library(in_)->stack_top, top_);
    EXPECT_EQ(rvm::machine(in_)->stack_base, base_);
    EXPECT_EQ(rvm::machine(in_)->landing_key, 0u);
    EXPECT_EQ(rvm::bt(in_)->pointer_count, 0u);
    EXPECT_EQ(c_->in_test, 0);
  }
  unsigned char* cells_ = nullptr;
  uint32_t top_ = 0;
  uint32_t base_ = 0;
};

TEST_F(RuleForm, AFailedFirstAlternativeFallsThroughToTheSecond) {
  void* out = short_var(0, 0);
  EXPECT_EQ(kind_code(in_, 0, off(out)), 0);
  EXPECT_EQ(rvm::var_short(out), 2) << "the initial word has kind 0: the second alternative holds";
  EXPECT_EQ(seen.alternatives_run, 2) << "the first that holds wins";
  expect_balanced();
  // With a noun in front the first alternative holds.
  const uint32_t word = rvm::right(in_, start_, kWord);
  rvm::tok_data(word)[0] = kNoun;
  seen = Seen{};
  EXPECT_EQ(kind_code(in_, 0, off(out)), 0);
  EXPECT_EQ(rvm::var_short(out), 1);
  EXPECT_EQ(seen.alternatives_run, 1);
}

TEST_F(RuleForm, AFailedTestUndoesAssignmentsButNotChartEdits) {
  void* out = short_var(0, 4);
  const int before = static_cast<int>(chain(kInp).size());
  EXPECT_EQ(mark_then_fail(in_, 0, off(out)), 0);
  EXPECT_EQ(rvm::var_short(out), 4) << "the assignment inside the failed test was undone";
  EXPECT_EQ(static_cast<int>(chain(kInp).size()), before + 1) << "the new mark stays";
  expect_linked(kInp);
  expect_balanced();
}

TEST_F(RuleForm, AGroupThatHeldIsNotReentered) {
  EXPECT_EQ(committed(in_, 0), 0);
  EXPECT_EQ(seen.alternatives_run, 0);
  expect_balanced();
}

TEST_F(RuleForm, ARuleStartsWithZeroCellsAndFlagsOnAFrameStackLeftDirty) {
  ASSERT_EQ(scribble(in_, 0), 0);
  started_clean = false;
  ASSERT_EQ(starts_clean(in_, 0), 0);
  EXPECT_TRUE(started_clean) << "the frame the first rule left is zeroed again where a rule reads before it writes";
  expect_balanced();
}

TEST_F(RuleForm, ParametersGoBackOnlyWhenTheRuleSucceeds) {
  void* out = short_var(0, 3);
  EXPECT_EQ(set_and_fail(in_, 0, off(out)), 94);
  EXPECT_EQ(rvm::var_short(out), 3);
  expect_balanced();
  // A 16-bit argument read as a real parameter comes back converted.
  void* n = short_var(1, 21);
  EXPECT_EQ(double_it(in_, 0, off(n)), 0);
  EXPECT_EQ(rvm::var_short(n), 42);
}

TEST_F(RuleForm, AnErrorInANestedRuleMakesEveryCallerFail) {
  void* out = short_var(0, 5);
  EXPECT_EQ(outer(in_, 0, off(out)), 94);
  EXPECT_FALSE(seen.after_call) << "no caller goes on after the error";
  EXPECT_EQ(rvm::machine(in_)->error, 1u);
  EXPECT_EQ(rvm::var_short(out), 5) << "failed rules write nothing back";
  EXPECT_EQ(rvm::init_record(in_)->run, 234) << "the outermost rule ended above the bottom record";
  expect_balanced();
  int32_t level = 0;
  EXPECT_EQ(backtrack_function(in_, &level), rvm::kNoLabel);
  rvm::machine(in_)->error = 0;
  EXPECT_EQ(kind_code(in_, 0, off(out)), 0) << "once the flag is cleared the instance runs again";
}

TEST_F(RuleForm, ASearchRetriesOneScanStepFurther) {
  const uint32_t m1 = mark(kInp, start_, end_);
  const uint32_t m2 = mark(kInp, m1, end_);
  auto* target = cells_ + 8;
  rvm::set_var_type(target, rvm::kTypePointer);
  rvm::set_var_word(target, static_cast<int32_t>(m2));
  EXPECT_EQ(find_mark(in_, 0, off(target)), 0);
  EXPECT_EQ(seen.found, m2);
  EXPECT_EQ(seen.body_runs, 3) << "start, m1, m2";
  expect_balanced();
  // A target that no scan step reaches: the search gives up and fails.
  seen = Seen{};
  rvm::set_var_word(target, static_cast<int32_t>(rvm::right(in_, start_, kWord)));
  EXPECT_EQ(find_mark(in_, 0, off(target)), 94);
  EXPECT_EQ(seen.body_runs, 4) << "start, m1, m2, end";
  expect_balanced();
}

// What a failed construct gives back: the assignments made while it was
// open, and no other. After a test the machine stays in a test: an
// assignment between two tests, and one of a rule called inside a test,
// stay when a later test fails (the called rule's is gone with its
// return), while a search's body, open or not inside a test, runs again
// with its own assignment undone.
TEST_F(RuleForm, AFailedConstructGivesBackOnlyWhatWasAssignedWhileItWasOpen) {
  const uint32_t m1 = mark(kInp, start_, end_);
  void* between = short_var(0, 0);
  void* called = short_var(1, 0);
  void* runs = short_var(2, 0);
  auto sets_called = [&](void* in, uint32_t) {
    return rvm::run_rule(in, {}, 0, [&](rvm::Rule& r) {
      r.assign(called, rvm::kTypeShort, 7);
      return true;
    });
  };
  ASSERT_EQ(rvm::run_rule(in_, {}, 1, [&](rvm::Rule& r) {
              const rvm::PtrVar at = r.ptr_local();
              EXPECT_TRUE(r.test([] { return true; }));
              r.assign(between, rvm::kTypeShort, 1);
              EXPECT_FALSE(r.test([&] { return r.call(sets_called) && false; }));
              // From the start: the body keeps the scan (leaving its
              // choice), counts its runs and holds at m1.
              settle_lpta(in_, rvm::chart(in_)->start_mark);
              if (setscan_r(in_, kInp) != 0) return false;
              EXPECT_TRUE(r.search([&](uint32_t again) {
                savescptr(in_, again, at.cell(r));
                r.assign(runs, rvm::kTypeShort, rvm::var_short(runs) + 1);
                return at.get() == m1;
              }));
              return true;
            }),
            0);
  EXPECT_EQ(rvm::var_short(between), 1);
  EXPECT_EQ(rvm::var_short(called), 7);
  EXPECT_EQ(rvm::var_short(runs), 1) << "the body ran at the start and at m1, the first count undone";
  expect_balanced();
}

TEST_F(RuleForm, AFullPointerListRefusesTheRuleWithoutRunningIt) {
  rvm::bt(in_)->pointer_count = rvm::kMaxPointerVars;
  EXPECT_EQ(committed(in_, 0), 94);
  EXPECT_EQ(rvm::library(in_)->stack_top, top_);
  rvm::bt(in_)->pointer_count = 0;
}

TEST_F(RuleForm, ATokenLoopRunsItsBodyAtEveryStepUntilTheEnd) {
  // "ab a": two words, two a's.
  const std::vector<uint32_t> m = letters({kLetterA, 2, kSpace, kLetterA});
  void* n = short_var(0, 99);
  void* first_word_only = short_var(1, 0);
  void* start = pointer_var(2, start_);
  EXPECT_EQ(count_a(in_, 0, off(n), off(first_word_only), off(start)), 0);
  EXPECT_EQ(rvm::var_short(n), 2) << "assignments in the body outlive the next step's cut-back";
  EXPECT_EQ(visited, (std::vector<uint32_t>{m[1], m[2], m[3], m[4]}));
  EXPECT_EQ(rvm::var_pointer(start), end_) << "the loop variable is a parameter: it goes back on success";
  expect_balanced();

  // The body leaves the loop at the space; the loop still succeeds.
  visited.clear();
  rvm::set_var_short(first_word_only, 1);
  rvm::set_var_word(start, static_cast<int32_t>(start_));
  EXPECT_EQ(count_a(in_, 0, off(n), off(first_word_only), off(start)), 0);
  EXPECT_EQ(rvm::var_short(n), 1);
  EXPECT_EQ(visited, (std::vector<uint32_t>{m[1], m[2], m[3]}));
  expect_balanced();

  // From the end mark there is no step to make: the body never runs.
  visited.clear();
  rvm::set_var_word(start, static_cast<int32_t>(end_));
  EXPECT_EQ(count_a(in_, 0, off(n), off(first_word_only), off(start)), 0);
  EXPECT_EQ(rvm::var_short(n), 0);
  EXPECT_TRUE(visited.empty());
  expect_balanced();
}

TEST_F(RuleForm, ATokenLoopFromAMarkOffItsStreamFailsTheRule) {
  letters({kLetterA});
  void* n = short_var(0, 5);
  void* first_word_only = short_var(1, 0);
  void* start = pointer_var(2, mark(chartfx::kMs, start_, end_));
  EXPECT_EQ(count_a(in_, 0, off(n), off(first_word_only), off(start)), 94);
  EXPECT_EQ(rvm::var_short(n), 5);
  EXPECT_TRUE(visited.empty());
  expect_balanced();
}

TEST_F(RuleForm, ALimitedTokenLoopStopsAtItsLimit) {
  const std::vector<uint32_t> m = letters({kLetterA, 2, kLetterA, 2});
  void* from = pointer_var(0, start_);
  void* to = pointer_var(1, m[3]);
  EXPECT_EQ(visit_upto(in_, 0, off(from), off(to)), 0);
  EXPECT_EQ(visited, (std::vector<uint32_t>{m[1], m[2]})) << "the step that reaches the limit ends the loop";
  EXPECT_EQ(rvm::header(in_)->pending_branch, 0u);
  expect_balanced();
}

TEST_F(RuleForm, ANumberLoopCountsFromItsStartToItsLimitByItsStep) {
  struct Case {
    int16_t from, to, step;
    std::vector<int> values;
    int16_t total;
  };
  const Case cases[] = {
      {1, 4, 1, {1, 2, 3, 4}, 10},
      {3, 1, -1, {3, 2, 1}, 6},
      {0, 6, 3, {0, 3, 6}, 9},
      {5, 4, 1, {}, 0},   // already past the limit: no run
      {2, 2, 1, {2}, 2},  // the limit itself is run
  };
  for (const Case& c : cases) {
    counted.clear();
    void* total = short_var(0, -1);
    void* from = short_var(1, c.from);
    void* to = short_var(2, c.to);
    void* step = short_var(3, c.step);
    EXPECT_EQ(sum_range(in_, 0, off(total), off(from), off(to), off(step)), 0) << c.from << ".." << c.to;
    EXPECT_EQ(counted, c.values) << c.from << ".." << c.to;
    EXPECT_EQ(rvm::var_short(total), c.total) << c.from << ".." << c.to;
    expect_balanced();
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// The chart idioms of the rule, with handles made here for the fixture's
// streams (rule bodies get them from their binding).

const rvm::use::Field kWordCount{kWord, 1};
const rvm::use::Value kWordCount44{kWord, 1, 44};

TEST_F(RuleForm, AFieldOfAnyWidthIsComparedWholeWhereTheByteTestSeesOneByte) {
  // The fixture's initial word token: count 300 (low byte 44).
  const uint32_t w = rvm::right(in_, start_, kWord);
  ASSERT_NE(w, 0u);
  pvv::store<int16_t>(rvm::tok_data(w), 2, 300);
  void* from = pointer_var(0, start_);
  struct Seen {
    bool byte_44, wide_300, wide_44, below_301, below_300;
  } got{};
  EXPECT_EQ(rvm::run_rule(in_, {}, 0, [&](rvm::Rule& r) {
              const rvm::PtrVar p{from};
              got.byte_44 = r.scan(p, kWord, rvm::rightwards) && r.is(kWordCount44);
              got.wide_300 = r.scan(p, kWord, rvm::rightwards) && r.field_eq(kWordCount, 300);
              got.wide_44 = r.scan(p, kWord, rvm::rightwards) && r.field_eq(kWordCount, 44);
              got.below_301 = r.scan(p, kWord, rvm::rightwards) && r.field_below(kWordCount, 301);
              got.below_300 = r.scan(p, kWord, rvm::rightwards) && r.field_below(kWordCount, 300);
              return true;
            }),
            0);
  EXPECT_TRUE(got.byte_44) << "the one-byte test compares the low byte, as it is defined to";
  EXPECT_TRUE(got.wide_300);
  EXPECT_FALSE(got.wide_44);
  EXPECT_TRUE(got.below_301);
  EXPECT_FALSE(got.below_300) << "below is strict";
  expect_balanced();
}

TEST_F(RuleForm, AKeptScanPositionIsTheMarkTheScanReached) {
  const std::vector<uint32_t> m = letters({1, 2, 3});
  void* from = pointer_var(0, start_);
  void* at_b = pointer_var(1, m[1]);
  struct Seen {
    uint32_t kept;
    bool same, not_same, at;
  } got{};
  EXPECT_EQ(rvm::run_rule(in_, {}, 2, [&](rvm::Rule& r) {
              const rvm::PtrVar start{from}, b{at_b};
              const rvm::PtrVar kept = r.ptr_local();
              if (!(r.scan(start, kInp, rvm::rightwards) && r.over_token() && r.keep_scan(kept))) return false;
              got.kept = kept.get();
              got.same = r.same(kept, b);
              got.not_same = r.same(kept, start);
              got.at = r.scan(start, kInp, rvm::rightwards) && r.over_token() && r.at(b);
              return true;
            }),
            0);
  EXPECT_EQ(got.kept, m[1]);
  EXPECT_TRUE(got.same);
  EXPECT_FALSE(got.not_same);
  EXPECT_TRUE(got.at);
  expect_balanced();
}

TEST_F(RuleForm, AGroupFromTheScanGivesEveryAlternativeTheSameStart) {
  letters({1, 2});
  void* from = pointer_var(0, start_);
  const rvm::use::Value is_a{kInp, 0, 1};
  for (const bool from_scan : {true, false}) {
    bool second_held = false;
    EXPECT_EQ(rvm::run_rule(in_, {}, 0, [&](rvm::Rule& r) {
                const rvm::PtrVar start{from};
                if (!r.scan(start, kInp, rvm::rightwards)) return false;
                // The first alternative steps over "a", then fails; the
                // second looks for "a" where the group began.
                auto moves = [&] { return r.over_token() && false; };
                auto finds_a = [&] { return second_held = r.is(is_a); };
                return r.test([&] { return from_scan ? r.first_of_from_scan(moves, finds_a) : r.first_of(moves, finds_a); }) ||
                       true;
              }),
              0);
    EXPECT_EQ(second_held, from_scan) << (from_scan ? "restored" : "plain first_of keeps the moved scan");
    expect_balanced();
  }
}

TEST_F(RuleForm, LiteralsAreInsertedBetweenPointersAndConsumed) {
  // Symbol 1 of program A is its store from byte 4: the values 1 and 2,
  // the letters a and b.
  const rvm::use::Text ab{1, 2, kInp};
  void* from = pointer_var(0, start_);
  void* to = pointer_var(1, end_);
  void* moving = pointer_var(2, start_);
  bool inserted = false, consumed = false, again = true;
  EXPECT_EQ(rvm::run_rule(in_, {}, 0, [&](rvm::Rule& r) {
              const rvm::PtrVar a{from}, b{to}, end{moving};
              inserted = r.insert(ab, a, b);
              consumed = r.consume(ab, end);
              again = r.consume(ab, end);
              return true;
            }),
            0);
  EXPECT_TRUE(inserted);
  EXPECT_TRUE(consumed);
  EXPECT_FALSE(again) << "nothing left to consume";
  const std::vector<uint32_t> ch = chain(kInp);
  ASSERT_EQ(ch.size(), 5u);
  EXPECT_EQ(*rvm::tok_data(ch[1]), 1);
  EXPECT_EQ(*rvm::tok_data(ch[3]), 2);
  EXPECT_EQ(rvm::var_pointer(moving), end_) << "consumed up to the end of the literal";
  expect_balanced();
}

TEST_F(RuleForm, LiteralsGoJustRightOrJustLeftOfAPointerAndMarksBesideANode) {
  const rvm::use::Text ab{1, 2, kInp};
  const std::vector<uint32_t> m = letters({3});
  void* from = pointer_var(0, start_);
  void* to = pointer_var(1, end_);
  const uint32_t loose = mark(chartfx::kMs, start_, end_);
  ASSERT_FALSE(rvm::in_stream(in_, loose, kInp));
  EXPECT_EQ(rvm::run_rule(in_, {}, 0, [&](rvm::Rule& r) {
              r.insert_after(ab, rvm::PtrVar{from});
              r.insert_before(ab, rvm::PtrVar{to});
              r.add_mark_before(kInp, loose, m[1]);
              return true;
            }),
            0);
  std::vector<int> names;
  uint32_t before_end = 0;
  for (uint32_t x : chain(kInp)) {
    if (rvm::is_token(x)) names.push_back(*rvm::tok_data(x));
    if (x == loose) before_end = rvm::right(in_, x, kInp);
  }
  EXPECT_EQ(names, (std::vector<int>{1, 2, 3, 1, 2}));
  EXPECT_EQ(before_end, m[1]) << "the mark now lies right before the end mark on the stream";
  expect_balanced();
}

// A native function gets the rule's instance first and answers through it.
int32_t instance_plus(void* in, void* expected, int32_t n) { return in == expected ? n + 1 : -1; }

TEST_F(RuleForm, ANativeCallPassesTheRulesInstanceFirst) {
  int32_t got = 0;
  EXPECT_EQ(rvm::run_rule(in_, {}, 0, [&](rvm::Rule& r) {
              got = r.native(instance_plus, in_, 41);
              return true;
            }),
            0);
  EXPECT_EQ(got, 42);
}

TEST_F(RuleForm, FieldsAreMarkedOverARangeWithAValueOrANumberOfAnyWidth) {
  letters({1, 2, 1});
  void* from = pointer_var(0, start_);
  void* to = pointer_var(1, end_);
  const rvm::use::Value is_c{kInp, 0, 3};
  EXPECT_EQ(rvm::run_rule(in_, {}, 0, [&](rvm::Rule& r) {
              return r.mark(is_c, rvm::PtrVar{from}, rvm::PtrVar{to}) &&
                     r.mark(kWordCount, 300, rvm::PtrVar{from}, rvm::PtrVar{to});
            }),
            0);
  int marked = 0;
  for (uint32_t x : chain(kInp))
    if (rvm::is_token(x)) marked += *rvm::tok_data(x) == 3 ? 1 : 0;
  EXPECT_EQ(marked, 3);
  EXPECT_EQ(pvv::load<int16_t>(rvm::tok_data(rvm::right(in_, start_, kWord)), 2), 300);
  expect_balanced();
}

TEST_F(RuleForm, ATestInsideAnAlternativeStopsTheProgramWhereRulesAreChecked) {
  if (!rvm::kRuleChecks) GTEST_SKIP() << "checked in builds with assertions";
  EXPECT_DEATH(rvm::run_rule(in_, {}, 0,
                             [&](rvm::Rule& r) {
                               return r.first_of([&] { return r.test([] { return true; }); });
                             }),
               "pvv: a test was opened inside an alternative of first_of");
}
