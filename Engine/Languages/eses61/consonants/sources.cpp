// The source amplitudes of an obstruent on the parameter tracks: the
// frication (overall and parallel) of the segment, before it and after
// it, its voicing, aspiration and tilt, open quotient and diplophonia,
// and its release burst in the last milliseconds of the segment.
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/eses61/consonants/segment.h"

namespace eses61::consonants {
namespace {

using rvm::Real;

#define FRICATION_SET_(X, p)                     \
  X(Short, p##A2F, #p "A2F")                     \
  X(Short, p##A3F, #p "A3F")                     \
  X(Short, p##A4F, #p "A4F")                     \
  X(Short, p##A5F, #p "A5F")                     \
  X(Short, p##A6F, #p "A6F")                     \
  X(Short, p##AB, #p "AB")                       \
  X(Short, p##AF, #p "AF")

#define NON_SON_USES(X)                             \
  ESES61_CON_SEGMENT(X)                             \
  X(Field, duration, "phone.duration")              \
  X(Value, asp, "phone.transition=asp")             \
  X(Ptr, gap_start, "gap_start_mark")               \
  X(Ptr, next_end, "next_phone_end")                \
  X(Ptr, burst_mark, "burst_mark")                  \
  X(Real, prev_end_time, "prev_end_time")           \
  X(Real, start_time, "curr_start_time")            \
  X(Real, end_time, "curr_end_time")                \
  X(Real, seg_dur, "seg_dur")                       \
  X(Real, voicing_end, "voicing_end_time")          \
  X(Short, A2F, "A2F_target")                       \
  X(Short, A3F, "A3F_target")                       \
  X(Short, A4F, "A4F_target")                       \
  X(Short, A5F, "A5F_target")                       \
  X(Short, A6F, "A6F_target")                       \
  X(Short, AB, "AB_target")                         \
  X(Short, AF, "AF_target")                         \
  FRICATION_SET_(X, burst_)                         \
  FRICATION_SET_(X, edge_)                          \
  X(Short, edge_flag, "edge_flag")                  \
  X(Short, AV, "AV_target")                         \
  X(Short, AH, "AH_target")                         \
  X(Short, TL, "TL_target")                         \
  X(Short, OQ, "OQ_target")                         \
  X(Short, OQ_default, "OQ_default")                \
  X(Short, DI, "DI_target")                         \
  X(TokenField, diplo, "cur_voice.diplo")           \
  X(Short, voicing_done, "voicing_done")            \
  X(Short, AH_done, "AH_done")                      \
  X(Short, fric_done, "fric_done")                  \
  X(Short, TL_done, "TL_done")                      \
  X(Short, AH_track, "AH_track")                    \
  X(Short, TL_track, "TL_track")                    \
  X(Short, OQ_track, "OQ_track")                    \
  X(Short, DI_track, "DI_track")                    \
  X(Rule, fric_amps, "do_fric_amps")                \
  X(Rule, doAV, "doAV")                             \
  X(Rule, pt_voicing, "do_pt_voicing")              \
  X(Rule, put, "addStreamArraySsVal")               \
  X(Rule, burst, "modulate_burst")
RVM_USES(NonSonUses, NON_SON_USES);
#undef FRICATION_SET_

// The cells the calls pass their values in, taken once per run.
struct Cells {
  explicit Cells(rvm::Rule& r)
      : v{r.short_local(), r.short_local(), r.short_local(), r.short_local(), r.short_local(), r.short_local(),
          r.short_local()},
        track(r.short_local()),
        t0(r.real_local()),
        t1(r.real_local()),
        m0(r.ptr_local()),
        m1(r.ptr_local()) {}
  rvm::ShortVar v[7];
  rvm::ShortVar track;
  rvm::RealVar t0, t1;
  rvm::PtrVar m0, m1;
};

bool do_non_son_amps(rvm::Rule& r, const NonSonUses& u) {
  r.clear_fence();
  const Cells c(r);
  const auto span = [&](Real from, Real to, uint32_t a, uint32_t b) {
    c.t0.set(r, from), c.t1.set(r, to), c.m0.set(r, a), c.m1.set(r, b);
  };
  // The seven frication values (A2F .. A6F, AB, then AF) over the span.
  const auto frication = [&](std::initializer_list<const rvm::use::Short*> values) {
    int i = 0;
    for (const rvm::use::Short* v : values) c.v[i++].set(r, v->get(r));
    return r.call(u.fric_amps, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], c.v[6], c.t0, c.t1, c.m0, c.m1);
  };
  const auto track = [&](const rvm::use::Short& t, int16_t value) {
    c.track.set(r, t.get(r)), c.v[0].set(r, value);
    return r.call(u.put, c.track, c.v[0], c.t0, c.t1);
  };
  const auto voicing = [&](int16_t value) {
    c.v[0].set(r, value);
    return r.call(u.doAV, c.v[0], c.t0, c.t1, c.m0, c.m1);
  };

  const Seg s(r, u);
  const uint32_t self = s.self();
  const uint32_t start = u.start.get(r), end = u.end.get(r);
  const Real st = u.start_time.get(r), e = u.end_time.get(r);
  // The release time: the burst takes the last milliseconds the phone's
  // duration field gives it; a burst without one is dropped.
  Real release = e;
  int32_t burst_ms = 0;
  if (u.burst_AF.get(r) != 0) {
    const int32_t d = self == 0 ? 0 : r.field(self, u.duration);
    if (d != 0) {
      burst_ms = d;
      release = st + u.seg_dur.get(r) - Real(d);
    } else {
      u.burst_AF.set(r, int16_t{0});
    }
  }
  if (u.edge_flag.get(r) != -1) {
    span(u.prev_end_time.get(r), st, u.gap_start.get(r), start);
    frication({&u.edge_A2F, &u.edge_A3F, &u.edge_A4F, &u.edge_A5F, &u.edge_A6F, &u.edge_AB, &u.edge_AF});
  }
  span(st, release, start, 0);
  if (u.fric_done.get(r) != 1) frication({&u.A2F, &u.A3F, &u.A4F, &u.A5F, &u.A6F, &u.AB, &u.AF});
  if (u.voicing_done.get(r) != 1) {
    if (u.voicing_end.get(r) == Real())
      voicing(u.AV.get(r));
    else
      r.call(u.pt_voicing);
  }
  if (u.AH_done.get(r) != 1) track(u.AH_track, u.AH.get(r));
  if (u.TL_done.get(r) != 1) track(u.TL_track, u.TL.get(r));
  track(u.OQ_track, u.OQ.get(r) == -1 ? u.OQ_default.get(r) : u.OQ.get(r));
  track(u.DI_track, static_cast<int16_t>(u.DI.get(r) == -1 ? u.diplo.get(r) : u.DI.get(r)));
  if (u.burst_AF.get(r) != 0) {
    if (burst_ms >= 16 && !s.is(self, u.asp)) {
      c.t0.set(r, release);
      r.call(u.burst, c.t0);
    } else if (u.fric_done.get(r) != 1) {
      span(release, e, u.burst_mark.get(r), end);
      frication({&u.burst_A2F, &u.burst_A3F, &u.burst_A4F, &u.burst_A5F, &u.burst_A6F, &u.burst_AB, &u.burst_AF});
      voicing(0);
      track(u.AH_track, 0);
      track(u.TL_track, 0);
    }
  }
  if (u.edge_AF.get(r) != -1) {
    span(e, e, end, u.next_end.get(r));
    frication({&u.edge_A2F, &u.edge_A3F, &u.edge_A4F, &u.edge_A5F, &u.edge_A6F, &u.edge_AB, &u.edge_AF});
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(do_non_son_amps, 16);

}  // namespace eses61::consonants
