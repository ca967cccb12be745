// The source amplitudes of an obstruent on the parameter tracks: the
// frication (overall and parallel) of the segment, before it and after
// it, its voicing, aspiration and tilt, open quotient and diplophonia,
// and its release burst in the last milliseconds of the segment.
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/eses61/consonants/segment.h"
#include "Engine/Languages/eses61/consonants/sources.h"

namespace eses61::consonants {
namespace {

using rvm::Real;

#define FRICATION_SET_(X, p) \
  X(Short, p##A1F, #p "A1F") \
  X(Short, p##A2F, #p "A2F") \
  X(Short, p##A3F, #p "A3F") \
  X(Short, p##A4F, #p "A4F") \
  X(Short, p##A5F, #p "A5F") \
  X(Short, p##AB, #p "AB")   \
  X(Short, p##AF, #p "AF")

#define NON_SON_USES(X)                    \
  ESES61_CON_SEGMENT(X)                    \
  X(Field, duration, "phone.duration")     \
  X(Value, asp, "phone.transition=asp")    \
  X(Ptr, gap_start, "gap_start_mark")      \
  X(Ptr, next_end, "next_phone_end")       \
  X(Ptr, burst_mark, "burst_mark")         \
  X(Real, prev_end_time, "prev_end_time")  \
  X(Real, start_time, "curr_start_time")   \
  X(Real, end_time, "curr_end_time")       \
  X(Real, seg_dur, "seg_dur")              \
  X(Real, voicing_end, "voicing_end_time") \
  X(Short, A1F, "A1F_target")              \
  X(Short, A2F, "A2F_target")              \
  X(Short, A3F, "A3F_target")              \
  X(Short, A4F, "A4F_target")              \
  X(Short, A5F, "A5F_target")              \
  X(Short, AB, "AB_target")                \
  X(Short, AF, "AF_target")                \
  FRICATION_SET_(X, burst_)                \
  FRICATION_SET_(X, edge_)                 \
  X(Short, edge_flag, "edge_flag")         \
  X(Short, AV, "AV_target")                \
  X(Short, AH, "AH_target")                \
  X(Short, TL, "TL_target")                \
  X(Short, OQ, "OQ_target")                \
  X(Short, OQ_default, "OQ_default")       \
  X(Short, DI, "DI_target")                \
  X(TokenField, diplo, "cur_voice.diplo")  \
  X(Short, voicing_done, "voicing_done")   \
  X(Short, AH_done, "AH_done")             \
  X(Short, fric_done, "fric_done")         \
  X(Short, TL_done, "TL_done")             \
  X(Short, AH_track, "AH_track")           \
  X(Short, TL_track, "TL_track")           \
  X(Short, OQ_track, "OQ_track")           \
  X(Short, DI_track, "DI_track")           \
  X(Rule, fric_amps, "do_fric_amps")       \
  X(Rule, doAV, "doAV")                    \
  X(Rule, pt_voicing, "do_pt_voicing")     \
  X(Rule, put, "addStreamArraySsVal")      \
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

// The Italian program's names of the same roles: the frication before
// the segment is its fric_in set, the source values its own; it has no
// diplophonia target of the voice's (see non_son_amps).
#define ITAL_NON_SON_USES(X)                      \
  X(Stream, phone, "phone")                       \
  X(Ptr, start, "seg_start_ptr")                      \
  X(Ptr, end, "seg_end_ptr")                          \
  X(Field, duration, "phone.duration")            \
  X(Value, asp, "phone.transition=asp")           \
  X(Ptr, gap_start, "trans_start_ptr")            \
  X(Ptr, next_end, "range_end_ptr")               \
  X(Ptr, burst_mark, "burst_start_ptr")           \
  X(Real, prev_end_time, "trans_start_time")      \
  X(Real, start_time, "seg_start_time")           \
  X(Real, end_time, "seg_end_time")               \
  X(Real, seg_dur, "seg_dur")                     \
  X(Real, voicing_end, "pt_voicing_time")         \
  X(Short, A1F, "A1F_targ")                       \
  X(Short, A2F, "A2F_targ")                       \
  X(Short, A3F, "A3F_targ")                       \
  X(Short, A4F, "A4F_targ")                       \
  X(Short, A5F, "A5F_targ")                       \
  X(Short, AB, "AB_targ")                         \
  X(Short, AF, "AF_targ")                         \
  X(Short, burst_A1F, "burst_A1F")                \
  X(Short, burst_A2F, "burst_A2F")                \
  X(Short, burst_A3F, "burst_A3F")                \
  X(Short, burst_A4F, "burst_A4F")                \
  X(Short, burst_A5F, "burst_A5F")                \
  X(Short, burst_AB, "burst_AB")                  \
  X(Short, burst_AF, "burst_AF")                  \
  X(Short, edge_A1F, "fric_in_a1f")               \
  X(Short, edge_A2F, "fric_in_a2f")               \
  X(Short, edge_A3F, "fric_in_a3f")               \
  X(Short, edge_A4F, "fric_in_a4f")               \
  X(Short, edge_A5F, "fric_in_a5f")               \
  X(Short, edge_AB, "fric_in_ab")                 \
  X(Short, edge_AF, "fric_in_af")                 \
  X(Short, edge_flag, "fric_in_gate")             \
  X(Short, AV, "seg_av")                          \
  X(Short, AH, "src_c_val")                       \
  X(Short, TL, "seg_tl")                          \
  X(Short, OQ, "src_a_val")                       \
  X(Short, OQ_default, "src_a_default")           \
  X(Short, DI, "src_b_val")                       \
  X(Short, voicing_done, "skip_voicing")          \
  X(Short, AH_done, "skip_src_c")                 \
  X(Short, fric_done, "skip_seg_fric")            \
  X(Short, TL_done, "skip_tl")                    \
  X(Short, AH_track, "src_c_stream")              \
  X(Short, TL_track, "tl_stream")                 \
  X(Short, OQ_track, "src_a_stream")              \
  X(Short, DI_track, "src_b_stream")              \
  X(Rule, fric_amps, "do_fric_amps")              \
  X(Rule, doAV, "doAV")                           \
  X(Rule, pt_voicing, "do_pt_voicing")            \
  X(Rule, put, "addStreamArraySsVal")             \
  X(Rule, burst, "modulate_burst")
RVM_USES(ItalNonSonUses, ITAL_NON_SON_USES);

// The Italian diplophonia of an obstruent without a target of its own.
constexpr int16_t kItalianDiplophonia = 7;

// A program whose view names the voice's diplophonia (Castilian) takes it
// for a segment without a target of its own and lets a flag of 1 skip a
// write; the Italian program takes 7 and lets any flag but 0 skip it
// (the frication's flag only at 1).
template <class U>
bool non_son_amps(rvm::Rule& r, const U& u) {
  r.clear_fence();
  const Seg s(r, u);
  const uint32_t self = s.self();
  const auto set = [&](int16_t (&into)[7], std::initializer_list<const rvm::use::Short*> from) {
    int i = 0;
    for (const rvm::use::Short* v : from) into[i++] = v->get(r);
  };
  ObstruentSource src;
  set(src.body, {&u.A1F, &u.A2F, &u.A3F, &u.A4F, &u.A5F, &u.AB, &u.AF});
  set(src.burst, {&u.burst_A1F, &u.burst_A2F, &u.burst_A3F, &u.burst_A4F, &u.burst_A5F, &u.burst_AB, &u.burst_AF});
  set(src.edge, {&u.edge_A1F, &u.edge_A2F, &u.edge_A3F, &u.edge_A4F, &u.edge_A5F, &u.edge_AB, &u.edge_AF});
  src.edge_flag = u.edge_flag.get(r);
  src.AV = u.AV.get(r), src.AH = u.AH.get(r), src.TL = u.TL.get(r);
  src.OQ = u.OQ.get(r), src.OQ_default = u.OQ_default.get(r), src.DI = u.DI.get(r);
  if constexpr (requires { u.diplo; }) {
    src.diplo = static_cast<int16_t>(u.diplo.get(r));
    src.voicing_done = u.voicing_done.get(r) == 1, src.AH_done = u.AH_done.get(r) == 1;
    src.TL_done = u.TL_done.get(r) == 1;
  } else {
    src.diplo = kItalianDiplophonia;
    src.voicing_done = u.voicing_done.get(r) != 0, src.AH_done = u.AH_done.get(r) != 0;
    src.TL_done = u.TL_done.get(r) != 0;
  }
  src.fric_done = u.fric_done.get(r) == 1;
  src.aspirated = s.is(self, u.asp);
  src.duration = self == 0 ? 0 : r.field(self, u.duration);
  src.prev_end = u.prev_end_time.get(r), src.start = u.start_time.get(r), src.end = u.end_time.get(r);
  src.seg_dur = u.seg_dur.get(r), src.voicing_end = u.voicing_end.get(r);
  const SourcePlan plan = plan_obstruent_source(src);
  if (u.burst_AF.get(r) != 0 && !plan.burst) u.burst_AF.set(r, int16_t{0});

  // Each write as its own step: one that fails leaves the others.
  const Cells c(r);
  const uint32_t start = u.start.get(r), end = u.end.get(r);
  for (const SourceWrite& w : plan.writes) {
    c.t0.set(r, w.from), c.t1.set(r, w.to);
    switch (w.marks) {
      case SourceWrite::before: c.m0.set(r, u.gap_start.get(r)), c.m1.set(r, start); break;
      // Both of the segment's own marks: the track writers refuse a write
      // with a mark unset, and a closure left unwritten kept the vowel's
      // voicing through it.
      case SourceWrite::body: c.m0.set(r, start), c.m1.set(r, end); break;
      case SourceWrite::burst: c.m0.set(r, u.burst_mark.get(r)), c.m1.set(r, end); break;
      case SourceWrite::after: c.m0.set(r, end), c.m1.set(r, u.next_end.get(r)); break;
    }
    for (int i = 0; i < 7; ++i) c.v[i].set(r, w.values[i]);
    const auto track = [&](const rvm::use::Short& t) {
      c.track.set(r, t.get(r));
      r.call(u.put, c.track, c.v[0], c.t0, c.t1);
    };
    switch (w.kind) {
      case SourceWrite::frication:
        r.call(u.fric_amps, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], c.v[6], c.t0, c.t1, c.m0, c.m1);
        break;
      case SourceWrite::voicing: r.call(u.doAV, c.v[0], c.t0, c.t1, c.m0, c.m1); break;
      case SourceWrite::partial_voicing: r.call(u.pt_voicing); break;
      case SourceWrite::AH: track(u.AH_track); break;
      case SourceWrite::TL: track(u.TL_track); break;
      case SourceWrite::OQ: track(u.OQ_track); break;
      case SourceWrite::DI: track(u.DI_track); break;
      case SourceWrite::shaped_burst: r.call(u.burst, c.t0); break;
    }
  }
  return true;
}

bool do_non_son_amps(rvm::Rule& r, const NonSonUses& u) { return non_son_amps(r, u); }
bool ital_non_son_amps(rvm::Rule& r, const ItalNonSonUses& u) { return non_son_amps(r, u); }

}  // namespace

SourcePlan plan_obstruent_source(const ObstruentSource& s) {
  SourcePlan p;
  const auto add = [&](SourceWrite::Kind k, SourceWrite::Marks m, Real from, Real to, const int16_t* values, int n) {
    SourceWrite w{k, m, from, to};
    for (int i = 0; i < n; ++i) w.values[i] = values[i];
    p.writes.push_back(w);
  };
  const auto one = [&](SourceWrite::Kind k, SourceWrite::Marks m, Real from, Real to, int16_t v) {
    add(k, m, from, to, &v, 1);
  };
  // The release time: the burst takes the last milliseconds of the
  // segment that the phone's duration gives it; a burst without a length
  // is dropped rather than given none.
  Real release = s.end;
  p.burst = s.burst[6] != 0 && s.duration != 0;
  if (p.burst) release = s.start + s.seg_dur - Real(s.duration);
  if (s.edge_flag != -1) add(SourceWrite::frication, SourceWrite::before, s.prev_end, s.start, s.edge, 7);
  if (!s.fric_done) add(SourceWrite::frication, SourceWrite::body, s.start, release, s.body, 7);
  if (!s.voicing_done) {
    if (s.voicing_end == Real())
      one(SourceWrite::voicing, SourceWrite::body, s.start, release, s.AV);
    else
      one(SourceWrite::partial_voicing, SourceWrite::body, s.start, release, 0);
  }
  if (!s.AH_done) one(SourceWrite::AH, SourceWrite::body, s.start, release, s.AH);
  if (!s.TL_done) one(SourceWrite::TL, SourceWrite::body, s.start, release, s.TL);
  one(SourceWrite::OQ, SourceWrite::body, s.start, release, s.OQ == -1 ? s.OQ_default : s.OQ);
  one(SourceWrite::DI, SourceWrite::body, s.start, release, s.DI == -1 ? s.diplo : s.DI);
  if (p.burst) {
    // A long burst is shaped from the release on; a short one, or an
    // aspirated one, is written as it stands, silent but for its frication.
    if (s.duration >= 16 && !s.aspirated) {
      one(SourceWrite::shaped_burst, SourceWrite::body, release, release, 0);
    } else if (!s.fric_done) {
      add(SourceWrite::frication, SourceWrite::burst, release, s.end, s.burst, 7);
      one(SourceWrite::voicing, SourceWrite::burst, release, s.end, 0);
      one(SourceWrite::AH, SourceWrite::burst, release, s.end, 0);
      one(SourceWrite::TL, SourceWrite::burst, release, s.end, 0);
    }
  }
  if (s.edge[6] != -1) add(SourceWrite::frication, SourceWrite::after, s.end, s.end, s.edge, 7);
  return p;
}

std::string show(const SourcePlan& p) {
  static const char* const kinds[] = {"fric", "AV", "pt_AV", "AH", "TL", "OQ", "DI", "burst"};
  static const char* const marks[] = {"before", "body", "burst", "after"};
  std::string out;
  for (const SourceWrite& w : p.writes) {
    out += std::string(kinds[w.kind]) + " " + marks[w.marks] + " [" + std::to_string(w.from.word() / 10000) + "," +
           std::to_string(w.to.word() / 10000) + "]";
    const int n = w.kind == SourceWrite::frication ? 7 : w.kind == SourceWrite::shaped_burst || w.kind == SourceWrite::partial_voicing ? 0 : 1;
    for (int i = 0; i < n; ++i) out += " " + std::to_string(w.values[i]);
    out += "; ";
  }
  return out;
}

RVM_SHARED_LOCALS(do_non_son_amps, 16);
namespace italian {
constexpr ::rvm::SharedRule do_non_son_amps_rule = ::rvm::shared_rule<ital_non_son_amps, 16>("do_non_son_amps");
}  // namespace italian

}  // namespace eses61::consonants
