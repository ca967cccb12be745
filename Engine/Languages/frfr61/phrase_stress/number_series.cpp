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

// How far a text search walks the characters.
constexpr int kCharLook = 64;

bool destress_number_series(Rule& r, const NumberSeriesUses& u, PtrVar start, PtrVar end) {
  AtWord<NumberSeriesUses> s(r, u, start);
  const uint32_t w = s.w;
  if (w == 0 || !s.is(w, u.num)) return false;
  if (s.level(w) < u.stressed.get(r)) return false;
  const auto number = [&](uint32_t t) { return s.is(t, u.num) ? t : 0u; };
  // The number after a word, directly or after the connector.
  const auto plain_after = [&](uint32_t t) { return t == 0 ? 0u : number(s.next(t)); };
  const auto after = [&](uint32_t t) {
    if (t == 0) return 0u;
    uint32_t reached = 0;
    if (s.a.reads(rvm::tok_right(t), rvm::rightwards, {&u.connector}, true, &reached))
      if (const uint32_t x = number(s.a.near.token(reached, rvm::rightwards))) return x;
    return plain_after(t);
  };
  // The mark character at or after a position within the look, and the
  // position right after it.
  const auto mark_after = [&](uint32_t from) -> uint32_t {
    uint32_t at = from;
    for (int k = 0; k < kCharLook && at != 0; ++k) {
      uint32_t reached = 0;
      if (s.a.reads(at, rvm::rightwards, {&u.mark}, false, &reached)) return reached;
      const uint32_t c = s.a.char_after(at);
      if (c == 0) return 0;
      at = rvm::tok_right(c);
    }
    return 0;
  };
  // The next point of the word stream after a position.
  const auto word_point_after = [&](uint32_t at) -> uint32_t {
    const uint32_t t = s.a.near.token(at, rvm::rightwards);
    return t == 0 ? at : rvm::tok_left(t);
  };

  const bool previous_number = s.is(s.prev(w), u.num);
  bool left_context = false;
  if (previous_number) {
    const uint32_t c = s.a.char_before(start.get());
    if (c != 0 && r.token_named(c, u.mark)) {
      uint32_t at = rvm::tok_left(c);
      for (int k = 0; k < kCharLook && at != 0 && !left_context; ++k) {
        left_context = r.on_stream(at, u.word) && s.a.reads(at, rvm::rightwards, {&u.left_context});
        const uint32_t before = s.a.char_before(at);
        at = before == 0 ? 0 : rvm::tok_left(before);
      }
    }
  }

  uint32_t range_from = w, range_to = 0, series_end = 0;
  const uint32_t n1 = after(w);
  if (!left_context && n1 != 0 && after(n1) == 0) {
    range_to = w;
    series_end = rvm::tok_right(n1);
  }
  if (range_to == 0 && !left_context) {
    const uint32_t p1 = plain_after(w), p2 = plain_after(p1), p3 = plain_after(p2), c3 = after(p2);
    if (p1 != 0 && p2 != 0 && p3 == 0 && after(p2) == 0) {
      range_to = p1;
      series_end = rvm::tok_right(p2);
    } else if (p1 != 0 && p2 != 0 && c3 != 0 && after(c3) == 0 && plain_after(c3) == 0) {
      range_to = p2;
      series_end = rvm::tok_right(c3);
    }
  }
  if (range_to == 0 && previous_number) {
    // A run of numbers, a unit, and the mark further on.
    uint32_t last = w;
    for (int k = 0; k < Rule::kScanSteps; ++k) {
      const uint32_t x = after(last);
      if (x == 0) break;
      last = x;
    }
    const uint32_t unit = s.next(last);
    uint32_t unit_end = 0;
    if (unit != 0 && (s.a.reads(rvm::tok_left(unit), rvm::rightwards, {&u.unit1}, false, &unit_end) ||
                      s.a.reads(rvm::tok_left(unit), rvm::rightwards, {&u.unit2}, false, &unit_end))) {
      const uint32_t after_mark = mark_after(unit_end);
      if (after_mark != 0) {
        series_end = word_point_after(after_mark);
        const uint32_t before_end = s.a.near.token(series_end, rvm::leftwards);
        const uint32_t to = before_end == 0 ? 0 : s.prev(before_end);
        if (to == 0) return false;
        range_to = to;
      }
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
    series_end = word_point_after(after_mark);
    break;
  }
  end.set(r, series_end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(destress_number_series, 64);

}  // namespace frfr61::phrase_stress
