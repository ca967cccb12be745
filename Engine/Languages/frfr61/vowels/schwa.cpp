// The schwa's targets: neutral formants, and in a short schwa F2 and F3
// running through every edge that no neighbour anchors (a -2 target), so
// that the schwa takes its formants from the phones around it.
#include <cstdint>

#include "Engine/Languages/frfr61/vowels/vowel_context.h"
#include "Engine/Languages/frfr61/vowels/vowels.h"

namespace frfr61::vowels {
namespace {

#define X_COLUMNS(C) \
  C(cell, F1_start) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
#define X_ROWS(R)                                                                                                  \
  R(neutral, "neutral") R(short_, "short") R(before_glottal, "before_glottal") R(open_left, "open_left")          \
  R(open_right, "open_right") R(after_P30_before_alveolar_or_front, "after_P30_before_alveolar_or_front")         \
  R(after_P30_after_bilabial, "after_P30_after_bilabial") R(after_P30, "after_P30")
RVM_TABLE(XTargets, X_COLUMNS, X_ROWS);

// A body both French programs bind.
#define X_USES(X)                                                                                                  \
  FREN_SEGMENT_USES(X) X(Real, duration, "seg_dur") X(Ptr, sentence_start, "sentence_start_ptr")                \
  X(Value, glottal, "phone.after=glot") X(Text, P30, "acoustic.P30") X(Text, P31, "acoustic.P31")               \
  X(Streams, phrase_edge, "acoustic.phrase_edge") X(Table<XTargets>, targets, "vowel_x")
RVM_USES(XUses, X_USES);

bool fren_ph_x(rvm::Rule& r, const XUses& u) {
  const Segment<XUses> n(r, u, Segment<XUses>::Unfenced{});
  const auto& v = u.targets;
  using T = XTargets;
  n.apply(v[T::neutral]);
  const auto prev = n.prev(), prev2 = n.before_prev(), next = n.next();
  if (u.duration.get(r) < limit(v[T::short_].numbers)) {
    if (!r.same(u.left, u.sentence_start) && n.holds(is(u.glottal), next)) n.apply(v[T::before_glottal]);
    if (n.exists(prev) && !n.holds(named(u.P31), prev) && !n.edge_before(u.phrase_edge) &&
        !n.holds(is(u.labiodental) || is(u.bilabial), prev))
      n.apply(v[T::open_left]);
    if (n.exists(next) && !n.holds(named(u.P31), next) && !n.edge_after(u.phrase_edge) && !n.holds(is(u.vow), next))
      n.apply(v[T::open_right]);
  }
  // After P30 the left F2 is the schwa's own again, whatever the duration.
  if (n.holds(named(u.P30), prev)) {
    if (n.holds(is(u.alveolar) || is(u.front), next))
      n.apply(v[T::after_P30_before_alveolar_or_front]);
    else if (n.holds(is(u.bilabial), prev2))
      n.apply(v[T::after_P30_after_bilabial]);
    else
      n.apply(v[T::after_P30]);
  }
  return true;
}

}  // namespace

RVM_SHARED(fren_ph_x);

}  // namespace frfr61::vowels
