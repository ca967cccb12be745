// The chart: reset, mark and token insertion, the spine, navigation and
// order, walk limits, and a random edit sequence against a model.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "Engine/Runtime/chart/rvm_edit.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::Chart;
using chartfx::kInp;
using chartfx::kMs;
using chartfx::kWord;

TEST_F(Chart, ResetLeavesInitialTokensAndTwoAnchors) {
  auto check_pristine = [&] {
    EXPECT_EQ(chain(kInp), (std::vector<uint32_t>{start_, end_}));
    EXPECT_EQ(chain(kMs), (std::vector<uint32_t>{start_, end_}));
    ASSERT_EQ(chain(kWord).size(), 3u);
    EXPECT_TRUE(rvm::is_token(chain(kWord)[1])) << "word declares an initial token";
    EXPECT_EQ(std::memcmp(rvm::tok_data(chain(kWord)[1]), chartfx::kWordDefault, 6), 0);
    EXPECT_EQ(spine(), (std::vector<uint32_t>{start_, end_}));
    for (int s = 0; s < 3; ++s) expect_linked(s);
  };
  check_pristine();
  EXPECT_EQ(c_->pristine, 1u);
  EXPECT_EQ(c_->k, 9u);
  EXPECT_EQ(rvm::library(in_)->mark_size, 48);

  const uint32_t m = mark(kInp, start_, end_);
  ASSERT_TRUE(token(kInp, start_, m, 1));
  ASSERT_TRUE(token(kInp, m, end_, 2));
  ASSERT_TRUE(token(kMs, start_, end_, 50));
  EXPECT_EQ(c_->pristine, 0u);
  EXPECT_EQ(rvm::init_record(in_)->run, 1);
  EXPECT_EQ(initrvm(in_, 3, nullptr), 1);
  check_pristine();

  // Stream by stream: a listed stream is cleared, the others stay.
  const uint32_t m2 = mark(kInp, start_, end_);
  ASSERT_TRUE(token(kMs, start_, end_, 40));
  const uint8_t only_ms[] = {kMs};
  EXPECT_EQ(initrvm(in_, 1, only_ms), 1);
  EXPECT_EQ(chain(kMs), (std::vector<uint32_t>{start_, end_}));
  EXPECT_EQ(chain(kInp), (std::vector<uint32_t>{start_, m2, end_}));
  EXPECT_EQ(initrvm(in_, 0, nullptr), 1);
  check_pristine();
}

TEST_F(Chart, TokenBetweenDistantMarksReplacesWhatLayBetween) {
  const uint32_t a = mark(kInp, start_, end_);
  const uint32_t b = mark(kInp, a, end_);
  ASSERT_TRUE(token(kInp, start_, a, 1));
  ASSERT_TRUE(token(kInp, a, b, 2));
  ASSERT_TRUE(token(kInp, b, end_, 3));
  ASSERT_TRUE(token(kInp, start_, end_, 4));
  const std::vector<uint32_t> ch = chain(kInp);
  ASSERT_EQ(ch.size(), 3u);
  EXPECT_EQ(*rvm::tok_data(ch[1]), 4);
  EXPECT_EQ(spine(), (std::vector<uint32_t>{start_, end_})) << "marks that left their only stream are gone";
  expect_linked(kInp);
}

TEST_F(Chart, MarkAfterTokenTakesOverItsRightBoundary) {
  ASSERT_TRUE(token(kInp, start_, end_, 1));
  const uint32_t t = chain(kInp)[1];
  const uint32_t m = mark(kInp, t, end_);
  EXPECT_EQ(rvm::tok_right(t), m);
  EXPECT_EQ(rvm::right(in_, m, kInp), end_) << "the new mark is coincident with the old right mark";
  EXPECT_EQ(rvm::left(in_, end_, kInp), m);
  EXPECT_EQ(VRSYNC(in_, start_, kInp), m) << "a token neighbour gives its far mark";
  EXPECT_EQ(VRSYNC(in_, m, kInp), end_);
  EXPECT_EQ(VRSYNC(in_, end_, kInp), 0u);
  EXPECT_EQ(VLSYNC(in_, m, kInp), start_);
  EXPECT_EQ(VLSYNC(in_, start_, kInp), 0u);
  EXPECT_EQ(vmover(in_, m, kInp), end_);
  EXPECT_EQ(vmovel(in_, end_, kInp), m) << "the run stops at the token";
  EXPECT_EQ(spine(), (std::vector<uint32_t>{start_, m, end_}));
  expect_linked(kInp);
}

TEST_F(Chart, TimeStreamRunsCrossZeroDurationTokens) {
  const std::vector<uint32_t> m = time_run({30, 0, 0, 40});
  EXPECT_EQ(lmost(in_, kMs, m[3]), m[1]) << "crosses two empty tokens, stops at the 30";
  EXPECT_EQ(rmost(in_, kMs, m[1]), m[3]);
  EXPECT_EQ(vmovel(in_, m[3], kMs), m[3]) << "a plain run never crosses a token";
  // In a stream that is not a time stream, a zero field 0 is no duration.
  const uint32_t a = mark(kWord, chain(kWord)[1], end_);
  EXPECT_EQ(lmost(in_, kWord, a), a);
}

TEST_F(Chart, IsLeftFollowsTheSpineAcrossInsertions) {
  ASSERT_EQ(rvm_chart_files_ready(in_), 1);
  ASSERT_EQ(c_->spine_mode, 1u);
  const uint32_t a = mark(kInp, start_, end_);
  const uint32_t b = mark(kInp, a, end_);
  EXPECT_EQ(visleft(in_, a, a), 0);
  EXPECT_EQ(visleft(in_, a, b), 1);
  EXPECT_EQ(visleft(in_, b, a), 0);
  EXPECT_EQ(visleft(in_, a, b), 1) << "a cached answer";
  // A mark between them must not be answered from the old cache.
  const uint32_t x = mark(kInp, a, b);
  EXPECT_EQ(visleft(in_, x, b), 1);
  EXPECT_EQ(visleft(in_, a, x), 1);
  EXPECT_EQ(visleft(in_, b, x), 0);
  vdel_1pt(in_, kInp, x);
  EXPECT_EQ(visleft(in_, a, b), 1);
  EXPECT_EQ(visleft(in_, start_, end_), 1);
  EXPECT_EQ(visleft(in_, end_, start_), 0);
}

TEST_F(Chart, NearestMarkOfAStreamAcrossOthers) {
  // inp: start a end; ms: start b end; a and b are both tied only to the
  // anchors, and c lies in inp and ms after a and b.
  const uint32_t a = mark(kInp, start_, end_);
  const uint32_t c = mark(kInp, a, end_);
  ASSERT_EQ(vproject(in_, c, start_, end_, kMs), 1);
  const uint32_t b = mark(kMs, start_, c);
  EXPECT_EQ(vgetsc(in_, 0, 1, a, kMs), c) << "the next ms mark right of a";
  EXPECT_EQ(vgetsc(in_, 1, 1, a, kMs), start_);
  EXPECT_EQ(vgetsc(in_, 1, 1, c, kInp), c) << "a mark of the stream answers itself";
  EXPECT_EQ(vgetsc(in_, 0, 0, b, kMs), c) << "without the spine: the neighbour";
  EXPECT_EQ(vgetsc(in_, 0, 1, b, kInp), c);
  for (uint32_t m : {start_, a, b, c, end_}) EXPECT_EQ(rvm::word(m, 2) & ~rvm::kUnsettled, 0u) << "scratch cleared";
  EXPECT_EQ(visleft(in_, a, c), 1);
  EXPECT_EQ(visleft(in_, b, c), 1);
  EXPECT_EQ(visleft(in_, c, b), 0);
}

// A mark whose spine place is unsure (it came of edits near a deletion)
// still counts as the nearest mark of its stream, and projecting it onto a
// stream keeps the place it has when that place is already between its
// neighbours there. A sentence cut inside a long token left such marks
// behind, and the next sentence's second word was refused.
TEST_F(Chart, MarksOfUnsurePlaceKeepTheirOrder) {
  ASSERT_EQ(rvm_chart_files_ready(in_), 1);
  std::memset(pvv::at(rvm::machine(in_)->nonseq_flags), 0, 3);
  const uint32_t a = mark(kInp, start_, end_);
  const uint32_t m = mark(kInp, a, end_);
  const uint32_t b = mark(kInp, m, end_);
  for (uint32_t x : {a, m}) rvm::set_word(x, 2, rvm::word(x, 2) | rvm::kUnsettled);
  ASSERT_EQ(vproject(in_, a, start_, end_, kWord), 1);
  EXPECT_EQ(vgetsc(in_, 1, 1, b, kWord), a) << "the nearest word mark left of b";
  ASSERT_EQ(vproject(in_, m, a, end_, kWord), 1);
  EXPECT_EQ(rvm::spine_right(in_, m), b) << "m stays before b";
  EXPECT_EQ(vgetsc(in_, 1, 1, b, kWord), m);
}

TEST_F(Chart, FeatureRowsFollowTheFieldZeroValue) {
  unsigned char data[6];
  const uint8_t verb = 2;
  vinitflds(kWord, data, &verb);
  EXPECT_EQ(data[0], 2);
  EXPECT_EQ(pvv::load<int16_t>(data + 2), 20) << "count from the feature row";
  EXPECT_EQ(pvv::load<int16_t>(data + 4), 9) << "stress from the default data";
  // A byte that is no value of the field names no row: nothing is read past
  // the table, and the default data stand.
  const uint8_t none = 7;
  vinitflds(kWord, data, &none);
  EXPECT_EQ(data[0], 7);
  EXPECT_EQ(pvv::load<int16_t>(data + 2), 7) << "count from the default data";
  EXPECT_EQ(STMTYP(kMs), rvm::kTypeShort);
}

TEST_F(Chart, ALoopInAStreamEndsWithARuleError) {
  const uint32_t a = mark(kInp, start_, end_);
  const uint32_t b = mark(kInp, a, end_);
  // b's right link leads back to a: a run of marks without end.
  rvm::set_right(in_, b, kInp, a);
  EXPECT_TRUE(raises([&] { vmover(in_, a, kInp); }));
  EXPECT_EQ(rvm::machine(in_)->error, 1u);
  rvm::machine(in_)->error = 0;
  EXPECT_TRUE(raises([&] { rmost(in_, kInp, a); }));
  rvm::set_right(in_, b, kInp, end_);
}

// Random edits against a model: per stream the order of its nodes. The
// orders of all streams together must stay free of cycles (one utterance,
// one time line), and order questions about marks of one stream must agree
// with that stream.
// Parameter: 0 no spine, 1 spine with the input streams non-sequential,
// 2 spine with every stream sequential.
class ChartModel : public Chart, public ::testing::WithParamInterface<int> {
 protected:
  void run_model(unsigned seed);
  std::vector<std::vector<uint32_t>> model_;
  int projected_ = 0;

  std::set<uint32_t> live_marks() {
    std::set<uint32_t> out;
    for (const auto& ch : model_)
      for (uint32_t x : ch)
        if (rvm::is_mark(x)) out.insert(x);
    return out;
  }
  // Kahn's sort over "mark a comes before mark b in some stream".
  bool orders_agree() {
    std::map<uint32_t, std::vector<uint32_t>> next;
    std::map<uint32_t, int> in;
    for (uint32_t m : live_marks()) in[m] = 0;
    for (const auto& ch : model_) {
      uint32_t prev = 0;
      for (uint32_t x : ch) {
        if (!rvm::is_mark(x)) continue;
        if (prev) {
          next[prev].push_back(x);
          ++in[x];
        }
        prev = x;
      }
    }
    std::vector<uint32_t> ready;
    for (auto& [m, n] : in)
      if (n == 0) ready.push_back(m);
    std::size_t seen = 0;
    while (!ready.empty()) {
      const uint32_t m = ready.back();
      ready.pop_back();
      ++seen;
      for (uint32_t y : next[m])
        if (--in[y] == 0) ready.push_back(y);
    }
    return seen == in.size();
  }
  // With the spine in use: in a sequential stream, settled marks follow
  // one another on the spine in stream order.
  bool settled_in_spine_order(const std::vector<uint32_t>& sp) {
    std::map<uint32_t, int> at;
    for (std::size_t i = 0; i < sp.size(); ++i) at[sp[i]] = static_cast<int>(i);
    const auto* nonseq = static_cast<const uint8_t*>(pvv::at(rvm::machine(in_)->nonseq_flags));
    for (int s = 0; s < 3; ++s) {
      if (nonseq[s]) continue;
      int highest = -1;
      for (uint32_t x : model_[s]) {
        if (!rvm::is_mark(x) || rvm::unsettled(x)) continue;
        if (at[x] < highest) return false;
        highest = at[x];
      }
    }
    return true;
  }
};

TEST_P(ChartModel, RandomEditsKeepEveryStreamInOrder) {
  if (GetParam() > 0) {
    ASSERT_EQ(rvm_chart_files_ready(in_), 1);
  }
  if (GetParam() == 2) std::memset(pvv::at(rvm::machine(in_)->nonseq_flags), 0, 3);
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    run_model(seed);
    if (HasFatalFailure()) return;
  }
  // Without the spine the streams rarely fix a mark's place in another
  // stream, so projections mostly (rightly) refuse there.
  if (GetParam() > 0) {
    EXPECT_GT(projected_, 100) << "the sequence exercises marks in several streams";
  }
}

void ChartModel::run_model(unsigned seed) {
  ASSERT_EQ(initrvm(in_, 3, nullptr), 1);
  std::mt19937 rng(seed * 31 + static_cast<unsigned>(GetParam()));
  auto& model = model_;
  model.assign(3, {});
  for (int s = 0; s < 3; ++s) model[s] = chain(s);
  std::set<uint32_t> tok;  // live tokens
  for (int s = 0; s < 3; ++s)
    for (uint32_t x : model[s])
      if (rvm::is_token(x)) tok.insert(x);

  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto marks_of = [&](int s) {
    std::vector<int> idx;
    for (std::size_t i = 0; i < model[s].size(); ++i)
      if (!tok.count(model[s][i])) idx.push_back(static_cast<int>(i));
    return idx;
  };
  auto index_in = [&](int s, uint32_t x) {
    const auto it = std::find(model[s].begin(), model[s].end(), x);
    return it == model[s].end() ? -1 : static_cast<int>(it - model[s].begin());
  };
  auto erase_between = [&](int s, int i, int j) {
    for (int k = i + 1; k < j; ++k) tok.erase(model[s][k]);
    model[s].erase(model[s].begin() + i + 1, model[s].begin() + j);
  };

  for (int step = 0; step < 1000; ++step) {
    const int s = pick(3);
    const int op = pick(10);
    if (op < 4) {  // a new mark between two adjacent nodes
      const int i = pick(static_cast<int>(model[s].size()) - 1);
      const uint32_t m = mark(s, model[s][i], model[s][i + 1]);
      ASSERT_NE(m, 0u);
      model[s].insert(model[s].begin() + i + 1, m);
    } else if (op < 5) {  // a token between two marks of s, replacing what lay there
      const std::vector<int> ms = marks_of(s);
      const int a = pick(static_cast<int>(ms.size()) - 1);
      const int b = std::min(static_cast<int>(ms.size()) - 1, a + 1 + (pick(3) == 0 ? 1 : 0));
      const uint32_t l = model[s][ms[a]], r = model[s][ms[b]];
      erase_between(s, ms[a], ms[b]);
      ASSERT_TRUE(token(s, l, r, static_cast<int16_t>(1 + pick(3))));
      const uint32_t t = rvm::right(in_, l, s);
      model[s].insert(model[s].begin() + ms[a] + 1, t);
      tok.insert(t);
    } else if (op < 6) {  // delete between two marks
      const std::vector<int> ms = marks_of(s);
      const int a = pick(static_cast<int>(ms.size()));
      const int b = std::min(static_cast<int>(ms.size()) - 1, a + pick(3));
      vdel_2pt(in_, s, model[s][ms[a]], model[s][ms[b]]);
      if (a != b) erase_between(s, ms[a], ms[b]);
    } else if (op < 7) {  // remove one mark from s
      const std::vector<int> ms = marks_of(s);
      if (ms.size() <= 2) continue;
      const int i = ms[1 + pick(static_cast<int>(ms.size()) - 2)];
      const bool lt = tok.count(model[s][i - 1]) != 0, rt = tok.count(model[s][i + 1]) != 0;
      vdel_1pt(in_, s, model[s][i]);
      if (lt && rt && s != kMs) {
        // two tokens that cannot merge keep their mark
      } else {
        if (lt && rt) {
          tok.erase(model[s][i + 1]);
          model[s].erase(model[s].begin() + i + 1);
        }
        model[s].erase(model[s].begin() + i);
      }
    } else {  // project a mark of s into another stream; the chart picks the place
      const int t = (s + 1 + pick(2)) % 3;
      const std::vector<int> ms = marks_of(s);
      const uint32_t m = model[s][ms[pick(static_cast<int>(ms.size()))]];
      if (index_in(t, m) >= 0) continue;
      if (vdef_proj(in_, m, t) == 1) {
        model[t] = chain(t);
        ASSERT_GE(index_in(t, m), 0);
        ++projected_;
      }
    }

    for (int x = 0; x < 3; ++x) {
      ASSERT_EQ(chain(x), model[x]) << "stream " << x << " after step " << step << " op " << op;
      expect_linked(x);
    }
    const std::vector<uint32_t> sp = spine();
    if (GetParam() > 0) {
      ASSERT_TRUE(settled_in_spine_order(sp)) << "a settled mark left of its stream predecessor, step " << step;
    } else {
      ASSERT_TRUE(orders_agree()) << "the streams contradict each other after step " << step << " op " << op;
    }
    ASSERT_EQ(std::set<uint32_t>(sp.begin(), sp.end()), live_marks()) << "the spine holds exactly the live marks, step " << step;
    ASSERT_EQ(sp.back(), end_);
    const auto* nonseq = static_cast<const uint8_t*>(pvv::at(rvm::machine(in_)->nonseq_flags));
    for (int q = 0; q < 4; ++q) {
      // With the spine in use, only the sequential streams keep their marks
      // in spine order.
      const int x = pick(3);
      if (GetParam() > 0 && nonseq[x]) continue;
      const std::vector<int> ms = marks_of(x);
      const int a = ms[pick(static_cast<int>(ms.size()))];
      const int b = ms[pick(static_cast<int>(ms.size()))];
      ASSERT_EQ(visleft(in_, model[x][a], model[x][b]), a < b ? 1 : 0) << "step " << step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SpineModes, ChartModel, ::testing::Values(0, 1, 2));

}  // namespace
