// Time distances, the duration expression and the duration assignment.
#include "Engine/Runtime/chart/rvm_dur.h"

#include <cstdint>
#include <limits>

#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_raise.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace {

using namespace rvm;

// The duration assignment's walk stops one step earlier than other walks.
constexpr int32_t kAssignWalkSteps = kWalkLimit - 1;

template <class T>
T clamp_to(__int128 v) {
  if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  return static_cast<T>(v);
}

// Where a walk in stream s starts or ends for a place at node: the node
// itself when it lies in s; the nearest mark of s to its left when the
// tokens of s around the node all last 0 (so both neighbours are at the
// same time); 0 when the place has no time in s.
uint32_t time_anchor(void* instance, uint32_t node, int32_t s) {
  if (node == 0) return 0;
  if (in_stream(instance, node, s)) return node;
  if (ctxt_clstr(instance, node, s) != 1) return 0;
  return vgetsc(instance, 1, 1, node, s);
}

int64_t pending_offset(const rvm_location* l) { return (l->flags & kLocOffset) ? l->offset : 0; }

// Settles a register for a measurement: a place in a coincident run takes
// the run's rightmost (left register) or leftmost (right register) mark; a
// place inside a token keeps its node and offset; off the chart raises.
void settle_for_time(void* instance, rvm_location* l, bool left_register) {
  if (l->flags & kLocSettled) return;
  const int code = vnormalize(instance, l);
  if (code == kNormAmbiguous)
    l->node = left_register ? rmost(instance, l->stream, l->node) : lmost(instance, l->stream, l->node);
  else if (code != kNormInToken && code != kNormSettled)
    rvm_raise_error(instance);
  l->flags |= kLocSettled;
}

}  // namespace

namespace rvm {

int64_t scaled_duration(int32_t w, int32_t d, int32_t t, int64_t bias) {
  if (t == 0) return 0;
  // 2 x w x d alone can reach 2^63; 128 bits hold every term exactly.
  const __int128 twice = __int128{2} * w * d;
  const __int128 span = __int128{2} * t;
  __int128 q = (bias + twice) / span;
  // An exact half is rounded up unless w x (d / t), computed in doubles,
  // falls below it.
  if (bias == t && d > 0 && w > 0 && t > 0 && twice % span == t) {
    const double product = static_cast<double>(w) * (static_cast<double>(d) / static_cast<double>(t));
    if (product < static_cast<double>(q) - 0.5) q -= 1;
  }
  return clamp_to<int64_t>(q);
}

}  // namespace rvm

extern "C" {

int32_t dur2(void* instance, const rvm_location* a, const rvm_location* b, int32_t s, int32_t ordered) {
  if (a->node == b->node) return clamp_to<int32_t>(int64_t{b->offset} - a->offset);
  const bool a_left = ordered != 0 || visleft(instance, a->node, b->node) != 0;
  const rvm_location* l = a_left ? a : b;
  const rvm_location* r = a_left ? b : a;
  const uint32_t from = time_anchor(instance, l->node, s);
  const uint32_t to = time_anchor(instance, r->node, s);
  if (from == 0 || to == 0) return kUndefinedInt;
  int64_t sum = 0;
  bool passed = false;
  Walk w(instance, kWalkLimit + 1);
  for (uint32_t x = from; x != to;) {
    const uint32_t n = right(instance, x, s);
    // The right end does not follow the left one in the stream: there is
    // no distance to give.
    if (n == 0) return kUndefinedInt;
    w.step();
    if (is_mark(n)) {
      x = n;
      continue;
    }
    sum += duration(s, n);
    passed = true;
    x = tok_right(n);
  }
  if (a_left)
    sum = sum - pending_offset(a) + pending_offset(b);
  else
    sum = -(sum + pending_offset(a) - pending_offset(b));
  if (!passed && sum == 0) return kUndefinedInt;
  return clamp_to<int32_t>(sum);
}

int32_t dur_expr(void* instance, int32_t s, void* variable) {
  rvm_location* l = lpta(instance);
  rvm_location* r = rpta(instance);
  settle_for_time(instance, l, true);
  settle_for_time(instance, r, false);
  int32_t t = dur2(instance, l, r, s, 0);
  if (t == kUndefinedInt) t = 0;
  tvar_assign_int(instance, variable, t);
  tvar_clear_selection(variable);
  return 0;
}

int32_t dur_ass61(void* instance, int32_t s, void* variable, int32_t mode) {
  rvm_location* l = lpta(instance);
  rvm_location* r = rpta(instance);
  if (vrange_2pt(instance, l, r, s, mode) != 0) return 1;
  int32_t d = 0;
  rvm_value_ref src{};
  vinitloc_new(&src, variable);
  const rvm_value_ref dst{&d, kTypeInt, 0};
  vassign(&dst, &src);
  // The registers denote one place: there is nothing to stretch.
  if (vrange_2pt(instance, l, r, s, kRangeTwoRegisters) != 0) return 1;
  const int32_t t = dur2(instance, l, r, s, 0);
  const int16_t type = field_type(s, 0);
  int64_t bias = 0;
  if (type == kTypeShort || type == kTypeInt) bias = int64_t{d} * t >= 0 ? t : -int64_t{t};
  if (l->node != r->node) {
    Walk w(instance, kAssignWalkSteps + 1);
    for (uint32_t x = l->node; x != r->node;) {
      const uint32_t n = right(instance, x, s);
      if (n == 0) break;
      w.step();
      if (is_mark(n)) {
        x = n;
        continue;
      }
      const int64_t scaled = scaled_duration(duration(s, n), d, t, bias);
      if (type == kTypeShort) {
        const int16_t v = clamp_to<int16_t>(scaled);
        vinitflds(s, tok_data(n), &v);
      } else {
        const int32_t v = clamp_to<int32_t>(scaled);
        vinitflds(s, tok_data(n), &v);
      }
      x = tok_right(n);
    }
  }
  tvar_clear_selection(variable);
  return 0;
}

}  // extern "C"
