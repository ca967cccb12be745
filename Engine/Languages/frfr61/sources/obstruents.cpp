// The source of an obstruent segment: its frication, voicing, aspiration
// and tilt over its body, the voice's open quotient and diplophonia, and
// its release burst at the end (shaped when it is unaspirated and long
// enough, else flat and silent of voice); in the Canadian form also the
// frication of the stretches before and after it, when a rule asks.
#include <cstdint>
#include <utility>

#include "Engine/Languages/common/acoustic/segment_writer.h"
#include "Engine/Languages/common/acoustic/track_writer.h"
#include "Engine/Languages/frfr61/sources/sources.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace frfr61::sources {
namespace {

using lang_common::acoustic::track_writer::CountedTrackWriter;
using rvm::Real;

#define BURST_SHAPE_COLUMNS(C) C(value, ms)
#define BURST_SHAPE_ROWS(R) R(shortest_shaped, "shortest_shaped")
RVM_TABLE(BurstShape, BURST_SHAPE_COLUMNS, BURST_SHAPE_ROWS);

#define NON_SON_AMPS_USES_BODY(X)                   \
  X(Stream, phone, "phone")                         \
  X(Value, asp, "phone.transition=asp")             \
  X(Field, duration, "phone.duration")              \
  X(Ptr, seg, "seg_ptr")                            \
  X(Ptr, seg_end, "seg_end_ptr")                    \
  X(Ptr, burst_start, "burst_start_ptr")            \
  X(Real, start, "seg_start_time")                  \
  X(Real, end, "seg_end_time")                      \
  X(Real, seg_dur, "seg_dur")                       \
  X(Real, point_time, "av_point_time")              \
  X(Short, a1f, "a1f_target")                       \
  X(Short, a2f, "a2f_target")                       \
  X(Short, a3f, "a3f_target")                       \
  X(Short, a4f, "a4f_target")                       \
  X(Short, a5f, "a5f_target")                       \
  X(Short, ab, "ab_target")                         \
  X(Short, af, "af_target")                         \
  X(Short, a1f_burst, "a1f_burst")                  \
  X(Short, a2f_burst, "a2f_burst")                  \
  X(Short, a3f_burst, "a3f_burst")                  \
  X(Short, a4f_burst, "a4f_burst")                  \
  X(Short, a5f_burst, "a5f_burst")                  \
  X(Short, ab_burst, "ab_burst")                    \
  X(Short, af_burst, "af_burst")                    \
  X(Short, av, "av_target")                         \
  X(Short, ah, "ah_target")                         \
  X(Short, tl, "tl_target")                         \
  X(Short, oq, "oq_target")                         \
  X(Short, di, "di_target")                         \
  X(Short, oq_default, "oq_default")                \
  X(TokenField, diplo, "cur_klatt.diplo")           \
  X(Short, nas_done, "nas_av_done")                 \
  X(Short, ah_set, "ah_target_set")                 \
  X(Short, fric_set, "fric_amps_set")               \
  X(Short, tl_set, "tl_target_set")                 \
  X(Short, AH_track, "AH_track")                    \
  X(Short, TL_track, "TL_track")                    \
  X(Short, OQ_track, "OQ_track")                    \
  X(Short, DI_track, "DI_track")                    \
  X(Rule, fric_amps, "do_fric_amps")                \
  X(Rule, doAV, "doAV")                             \
  X(Rule, pt_voicing, "do_pt_voicing")              \
  X(Int, dropped, "breakpoints_dropped")            \
  X(Rule, burst, "modulate_burst")                  \
  FRIC_USES(X)
// Both French programs bind the common do_fric_amps: its body runs
// straight (FRIC_USES).
#define NON_SON_AMPS_USES(X) NON_SON_AMPS_USES_BODY(X) X(Table<BurstShape>, shape, "fren_burst_shape")
RVM_USES(NonSonAmpsUses, NON_SON_AMPS_USES);
// The Canadian program's: its own burst threshold, and the frication of
// the stretches before and after the segment, which a phone rule may ask
// for through the gate and the level (-1: none). The gate of the stretch
// before is the one cell, the level of both the other.
#define CANADA_NON_SON_AMPS_USES(X)                                  \
  NON_SON_AMPS_USES_BODY(X)                                          \
  X(Table<BurstShape>, shape, "canfren_burst_shape")                 \
  X(Short, trans_pre, "trans_pre")                                   \
  X(Short, af_trans, "AF_trans")                                     \
  X(Short, a1f_trans, "A1F_trans")                                   \
  X(Short, a2f_trans, "A2F_trans")                                   \
  X(Short, a3f_trans, "A3F_trans")                                   \
  X(Short, a4f_trans, "A4F_trans")                                   \
  X(Short, a5f_trans, "A5F_trans")                                   \
  X(Short, ab_trans, "AB_trans")                                     \
  X(Real, prev_end, "prev_seg_end_time")                             \
  X(Ptr, last_right, "prev_seg_right_ptr")                           \
  X(Ptr, next_left, "next_seg_right_ptr")
RVM_USES(CanadaNonSonAmpsUses, CANADA_NON_SON_AMPS_USES);

// Each placement is a step of its own: one the track refuses leaves the
// others.
template <class U>
bool non_son_amps(rvm::Rule& r, const U& u) {
  constexpr bool kTransitions = requires { u.af_trans; };
  const uint32_t here = r.context(u.seg.get(r), u.phone);
  const uint32_t cur = here == 0 ? 0 : r.next_token(here, u.phone);
  // The burst's length is what the duration stage wrote on the phone; a
  // stop without one has no burst, and its body runs to the segment's end.
  const rvm::RealVar t0 = r.real_local(u.start.get(r)), tb = r.real_local(u.end.get(r));
  int32_t burst = 0;
  if (u.af_burst.get(r) != 0) {
    const int32_t written = cur == 0 ? 0 : r.field(cur, u.duration);
    if (written != 0) {
      burst = written;
      tb.set(r, u.start.get(r) + u.seg_dur.get(r) - Real(burst));
    } else {
      u.af_burst.set(r, int16_t{0});
    }
  }
  const rvm::ShortVar v[7] = {r.short_local(), r.short_local(), r.short_local(), r.short_local(),
                              r.short_local(), r.short_local(), r.short_local()};
  const rvm::ShortVar value = r.short_local();
  const auto frication = [&](std::initializer_list<const rvm::use::Short*> from, const rvm::RealVar& a,
                             const rvm::RealVar& b, const auto& p, const auto& q) {
    int i = 0;
    for (const rvm::use::Short* s : from) v[i++].set(r, s->get(r));
    lang_common::acoustic::segment_writer::call_fric_amps(r, u, v[0], v[1], v[2], v[3], v[4], v[5], v[6], a, b,
                                                          rvm::PtrVar{p.cell(r)}, rvm::PtrVar{q.cell(r)});
  };
  // Both French programs bind addStreamArraySsVal to the counting writer,
  // whose steps run here in this call.
  const CountedTrackWriter write(r, u.dropped);
  const auto put = [&](const rvm::use::Short& which, int16_t level, const rvm::RealVar& a, const rvm::RealVar& b) {
    write(which, level, a.get(), b.get());
  };
  // The stretch before the segment: its gate is trans_pre, its level
  // AF_trans (the two cells no rule sets yet, so it never sounds).
  if constexpr (kTransitions)
    if (u.trans_pre.get(r) != -1) {
      const rvm::RealVar p0 = r.real_local(u.prev_end.get(r));
      frication({&u.a1f_trans, &u.a2f_trans, &u.a3f_trans, &u.a4f_trans, &u.a5f_trans, &u.ab_trans, &u.af_trans}, p0,
                t0, u.last_right, u.seg);
    }
  if (u.fric_set.get(r) != 1)
    frication({&u.a1f, &u.a2f, &u.a3f, &u.a4f, &u.a5f, &u.ab, &u.af}, t0, tb, u.seg, u.seg_end);
  if (u.nas_done.get(r) == 0) {
    if (u.point_time.get(r).word() != 0) {
      r.call(u.pt_voicing);
    } else {
      value.set(r, u.av.get(r));
      r.call(u.doAV, value, t0, tb, u.seg, u.seg_end);
    }
  }
  if (u.ah_set.get(r) == 0) put(u.AH_track, u.ah.get(r), t0, tb);
  if (u.tl_set.get(r) == 0) put(u.TL_track, u.tl.get(r), t0, tb);
  put(u.OQ_track, u.oq.get(r) == -1 ? u.oq_default.get(r) : u.oq.get(r), t0, tb);
  put(u.DI_track, u.di.get(r) == -1 ? static_cast<int16_t>(u.diplo.get(r)) : u.di.get(r), t0, tb);
  // The stretch after the segment: gated by its own level.
  const auto after = [&] {
    if constexpr (kTransitions)
      if (u.af_trans.get(r) != -1) {
        const rvm::RealVar t1 = r.real_local(u.end.get(r));
        frication({&u.a1f_trans, &u.a2f_trans, &u.a3f_trans, &u.a4f_trans, &u.a5f_trans, &u.ab_trans, &u.af_trans},
                  t1, t1, u.seg_end, u.next_left);
      }
    return true;
  };
  if (u.af_burst.get(r) == 0) return after();
  if (burst >= u.shape[BurstShape::shortest_shaped].ms && !r.token_is(cur, u.asp)) {
    r.call(u.burst, tb);
    return after();
  }
  if (u.fric_set.get(r) == 1) return after();
  const rvm::RealVar t1 = r.real_local(u.end.get(r));
  frication({&u.a1f_burst, &u.a2f_burst, &u.a3f_burst, &u.a4f_burst, &u.a5f_burst, &u.ab_burst, &u.af_burst}, tb, t1,
            u.burst_start, u.seg_end);
  value.set(r, int16_t{0});
  r.call(u.doAV, value, tb, t1, u.burst_start, u.seg_end);
  put(u.AH_track, 0, tb, t1);
  put(u.TL_track, 0, tb, t1);
  return after();
}

bool do_non_son_amps(rvm::Rule& r, const NonSonAmpsUses& u) { return non_son_amps(r, u); }
bool canada_do_non_son_amps(rvm::Rule& r, const CanadaNonSonAmpsUses& u) { return non_son_amps(r, u); }

}  // namespace

RVM_SHARED_LOCALS(do_non_son_amps, 16);
namespace canada_form {
constexpr ::rvm::SharedRule do_non_son_amps_rule =
    ::rvm::shared_rule<canada_do_non_son_amps, 24>("do_non_son_amps");
}  // namespace canada_form

}  // namespace frfr61::sources
