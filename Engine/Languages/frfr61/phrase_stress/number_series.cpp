// A series of number words is said as one group: every number but the
// last loses its stress (deux mille trois cents), a long run keeps every
// other stress, and a unit after a run closes the group. The rule hands
// the driver the end of what it handled, so that the walk resumes after
// it.
#include "Engine/Languages/frfr61/phrase_stress/phrase_stress.h"
#include "Engine/Languages/frfr61/phrase_stress/words.h"

namespace frfr61::phrase_stress {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define NUMBER_SERIES_USES(X)                       \
  PHRASE_STRESS_VALUES(X)                           \
  X(Short, stressed, "stressed_level")              \
  X(Text, connector, "number_series.et")            \
  X(Text, mark, "number_series.mark")               \
  X(Text, left_context, "number_series.soit")       \
  X(Text, unit1, "number_series.euro")              \
  X(Text, unit2, "number_series.centime")           \
  X(Text, follower1, "number_series.moins")         \
  X(Text, follower2, "number_series.environ")       \
  X(Text, follower3, "number_series.plus")          \
  X(Text, follower4, "number_series.chacun")
RVM_USES(NumberSeriesUses, NUMBER_SERIES_USES);

bool destress_number_series(Rule& r, const NumberSeriesUses& u, PtrVar start, PtrVar end) {
  AtWord<NumberSeriesUses> s(r, u, start);
  const uint32_t w = s.w;
  if (w == 0 || !s.is(w, u.num)) return false;
  if (s.level(w) < u.stressed.get(r)) return false;
  NumberWords<NumberSeriesUses> n{s, u.connector, u.mark};
  const auto plain_after = [&](uint32_t t) { return n.plain_after(t); };
  const auto after = [&](uint32_t t) { return n.after(t); };

  const bool previous_number = s.is(s.prev(w), u.num);
  const bool left_context = previous_number && n.left_context(start.get(), u.left_context);

  uint32_t range_from = w, range_to = 0, series_end = 0;
  const uint32_t n1 = after(w);
  if (!left_context && n1 != 0 && after(n1) == 0) {
    range_to = w;
    series_end = rvm::tok_right(n1);
  }
  if (range_to == 0 && !left_context) {
    // Three numbers in a row, or four, the connector allowed only between
    // the second and the third (cent vingt et un mille); nothing after the
    // last. Every number but the last loses its stress.
    const uint32_t p1 = plain_after(w), p2 = plain_after(p1), third = after(p1), fourth = plain_after(third);
    if (p1 != 0 && p2 != 0 && after(p2) == 0) {
      range_to = p1;
      series_end = rvm::tok_right(p2);
    } else if (p1 != 0 && third != 0 && fourth != 0 && after(fourth) == 0) {
      range_to = third;
      series_end = rvm::tok_right(fourth);
    }
  }
  if (range_to == 0 && previous_number) {
    // A run of numbers, a unit, and the mark further on.
    const auto run = n.unit_run(w, {&u.unit1, &u.unit2});
    if (run.matched) {
      if (run.last == 0) return false;
      range_to = run.last;
      series_end = run.end;
    }
  }
  if (range_to == 0) {
    const uint32_t second = plain_after(w);
    if (second == 0 || plain_after(second) == 0) return false;
    range_from = range_to = second;
    series_end = rvm::tok_right(second);
  }

  for (uint32_t t = range_from, k = 0; t != 0 && k < static_cast<uint32_t>(Rule::kScanSteps); t = s.next(t), ++k) {
    if (s.level(t) == u.stressed.get(r)) s.m.mark(t, 0);
    if (t == range_to) break;
  }

  for (const rvm::use::Text* f : {&u.follower1, &u.follower2, &u.follower3, &u.follower4}) {
    uint32_t reached = 0;
    const uint32_t next_word = s.a.near.token(series_end, rvm::rightwards);
    if (next_word == 0 || !s.a.reads(rvm::tok_left(next_word), rvm::rightwards, {f}, false, &reached)) continue;
    uint32_t after_mark = 0;
    if (!s.a.reads(reached, rvm::rightwards, {&u.mark}, false, &after_mark)) {
      const uint32_t c = s.a.char_after(reached);
      if (c == 0 || !s.a.reads(rvm::tok_right(c), rvm::rightwards, {&u.mark}, false, &after_mark)) continue;
    }
    series_end = n.word_point_after(after_mark);
    break;
  }
  end.set(r, series_end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(destress_number_series, 64);

}  // namespace frfr61::phrase_stress
