// The Greek v: a voiced labiodental fricative where Castilian has its
// bilabial approximant, with its own F1, frication and bandwidths, voiced
// part of the way, then the program's labial loci.
#include "Engine/Languages/elgr61/elgr61_targets.h"

#include "Engine/Runtime/rules/rvm_real.h"

namespace elgr61 {
namespace {

using rvm::Real;

// Each entry binds a member of VTargetsUses to a program name; the string does the lookup, so the
// rule body can use its own short names.
#define V_TARGETS_USES(X)                      \
  X(Stream, phone, "phone")                    \
  X(Ptr, start, "curr_phone_start")            \
  X(Ptr, end, "curr_phone_end")                \
  X(Value, high, "phone.height=high")          \
  X(Value, son, "phone.sonority=son")          \
  X(Real, seg_dur, "seg_dur")                  \
  X(Real, start_time, "curr_start_time")       \
  X(Real, end_time, "curr_end_time")           \
  X(Real, voicing_end, "voicing_end_time")     \
  X(Short, F1_onset, "F1_onset")               \
  X(Short, F1_offset, "F1_offset")             \
  X(Short, AF, "AF_target")                    \
  X(Short, AB, "AB_target")                    \
  X(Short, B2, "B2_target")                    \
  X(Short, B3, "B3_target")                    \
  X(Short, AV, "AV_target")                    \
  X(Rule, labial, "span_labial_Fv")
RVM_USES(VTargetsUses, V_TARGETS_USES);

bool elgr61_v_targets(rvm::Rule& r, const VTargetsUses& u) {
  const uint32_t prev = r.token_before(u.start.get(r), u.phone), next = r.next_token(u.end.get(r), u.phone);
  u.F1_onset.set(r, int16_t{300}), u.F1_offset.set(r, int16_t{300});
  u.AF.set(r, int16_t{40}), u.AB.set(r, int16_t{60});
  u.B2.set(r, int16_t{95}), u.B3.set(r, int16_t{125});
  // A high phone after the v gives AV 50, anything else 45.
  u.AV.set(r, static_cast<int16_t>(r.token_is(next, u.high) ? 50 : 45));
  const Real d = u.seg_dur.get(r);
  // A long v with a sonorant on both sides takes the second assignment: from 100 to 200 the end is
  // first 140, then 160. With a sonorant on neither side, voicing_end keeps its earlier value.
  if (d > Real(80)) {
    if (r.token_is(prev, u.son)) u.voicing_end.set(r, u.start_time.get(r) + Real(40));
    if (r.token_is(next, u.son)) u.voicing_end.set(r, u.end_time.get(r) - Real(40));
  } else {
    // Real::raw counts ten-thousandths, so 4000 is 0.4: a v of 50 is voiced for its first 20,
    // whatever its neighbours.
    u.voicing_end.set(r, u.start_time.get(r) + d * Real::raw(4000));
  }
  // Called last, once the targets above are set; its failure is passed on through r.fail(), not
  // the return value.
  if (!r.call(u.labial)) r.fail();
  return true;
}

}  // namespace

RVM_SHARED(elgr61_v_targets);

}  // namespace elgr61
