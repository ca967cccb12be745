// The source of the US English segment on the synthesizer's tracks (the
// amplitudes of voicing, aspiration, tilt and frication, the open quotient
// and diplophonia) of a sonorant or an obstruent, and the creak of a vowel
// with a glottal onset (the formants, bandwidths, nasal pole and zero and
// the frication amplitudes are the common folder's,
// common/acoustic/amplitudes.cpp).
#include <cstdint>

#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/common/acoustic/tracks.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace speech {
namespace {

using lang_common::acoustic::put_track;
using rvm::Real;

constexpr Real ms(int32_t n) { return Real(n); }
// The phone token read in a run sits past the cells taken in order.
constexpr int kTokenCell = 32;

// The helpers below work over the view of the rule that calls them: each
// reads only the handles it names, which that rule then lists.

// The Ms time of a position: the running time of the segment's start plus
// the duration from its left edge (negative before it).
template <class U, class P>
Real time_of(rvm::Rule& r, const U& u, const P& at) {
  const uint32_t a = u.left.get(r), b = at.get(r);
  if (a == 0 || b == 0 || a == b) return u.start.get(r);
  const rvm::IntVar n = r.int_local();
  r.duration(u.ms, u.left, at, n);
  if (n.get() > 0) return u.start.get(r) + Real(n.get());
  r.duration(u.ms, at, u.left, n);
  return u.start.get(r) - Real(n.get());
}


// The phone right after the segment (across marks), or the segment itself.
template <class U>
bool next_phone(rvm::Rule& r, const U& u) {
  return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone);
}
template <class U>
bool self_phone(rvm::Rule& r, const U& u) {
  return r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone);
}
template <class U>
bool prev_phone(rvm::Rule& r, const U& u) {
  return r.scan(u.left, u.phone, rvm::leftwards) && r.token_next(u.phone);
}

// The cells the amplitude calls pass their values in, taken once per run.
struct Scratch {
  explicit Scratch(rvm::Rule& r)
      : av(r.short_local()),
        v{r.short_local(), r.short_local(), r.short_local(), r.short_local(), r.short_local(), r.short_local(),
          r.short_local()} {}
  rvm::ShortVar av;
  rvm::ShortVar v[7];
};

// Voicing through the voicing kernel's rule.
template <class U>
void voicing(rvm::Rule& r, const U& u, const Scratch& s, int16_t value, const rvm::RealVar& t0,
             const rvm::RealVar& t1, const rvm::PtrVar& a, const rvm::PtrVar& b) {
  s.av.set(r, value);
  r.call(u.doAV, s.av, t0, t1, a, b);
}

// The seven frication values over a span through do_fric_amps.
template <class U>
void fric(rvm::Rule& r, const U& u, const Scratch& s, const int16_t (&v)[7], const rvm::RealVar& t0,
          const rvm::RealVar& t1, const rvm::PtrVar& a, const rvm::PtrVar& b) {
  for (int i = 0; i < 7; ++i) s.v[i].set(r, v[i]);
  r.call(u.fric_amps, s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5], s.v[6], t0, t1, a, b);
}

rvm::PtrVar ptr_of(rvm::Rule& r, const rvm::use::Ptr& p) { return r.ptr_local(p.get(r)); }

// The source of a sonorant: DI and OQ over the phone, or its creaky onset.
template <class U>
void son_source(rvm::Rule& r, const U& u) {
  if (self_phone(r, u) && r.is(u.glot)) {
    r.call(u.glot_onset);
    return;
  }
  put_track(r, u.DI_track, u.diplo.get(r), u.start.get(r), u.end.get(r));
  put_track(r, u.OQ_track, u.OQ.get(r), u.start.get(r), u.end.get(r));
}

}  // namespace

// do_son_amps(): voicing of a nucleus from its acoustic onset to its
// offset, or of another sonorant over the phone; no frication; the source.
// A sonorant always holds its own tilt and aspiration (the breathy ones, or
// the segment's defaults): the two tracks are otherwise sampled between the
// obstruents and h around it, so a voice bar's steep tilt would darken every
// vowel and sonorant before the stop, back to the start of the utterance,
// and an h's aspiration would fade in over the sonorants before it and out
// over the vowel after it, which then sounds breathy and blurs the h.
#define SON_AMPS_USES(X)                   \
  SONORANT_AMPLITUDE_SHARED_USES(X)        \
  X(Ptr, prev_right, "prev_seg_right_ptr") \
  X(Short, OQ, "AV_word_default")
RVM_USES(SonAmpsUses, SON_AMPS_USES);

bool do_son_amps(rvm::Rule& r, const SonAmpsUses& u) {
  const bool tract_ok = u.tract.get(r) == 0 || u.tract.get(r) == 1;
  const Scratch s(r);
  const rvm::PtrVar left = ptr_of(r, u.left), right = ptr_of(r, u.right);
  const rvm::RealVar t_on = r.real_local(), t_off = r.real_local();
  if (u.position.get(r) == u.in_nucleus.get(r)) {
    if (u.left.get(r) == u.nuc_start.get(r)) {
      if (u.av_start.get(r) != 0) r.call(u.nuc_AV);
      // A hiatus: the previous acoustic nucleus ends where this one begins.
      const bool hiatus = u.prev_ac_end.get(r) == u.ac_start.get(r);
      t_on.set(r, time_of(r, u, hiatus ? u.nuc_start : u.ac_start) + ms(1));
      const bool vowel_next = r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.vow);
      t_off.set(r, time_of(r, u, vowel_next ? u.nuc_end : u.ac_end));
      const rvm::PtrVar on_mark = ptr_of(r, hiatus ? u.nuc_start : u.ac_start);
      const rvm::PtrVar off_mark = ptr_of(r, vowel_next ? u.nuc_end : u.ac_end);
      if (u.breathi.get(r) != 100) {
        voicing(r, u, s, u.av_start.get(r), t_on, t_on, on_mark, on_mark);
        voicing(r, u, s, u.av_end.get(r), t_off, t_off, off_mark, off_mark);
      }
      if (tract_ok) put_track(r, u.TL_track, u.TL.get(r), t_on.get(), t_off.get());
      if (tract_ok) put_track(r, u.AH_track, u.AH.get(r), t_on.get(), t_off.get());
    }
  } else {
    rvm::RealVar t_s = r.real_local(u.start.get(r));
    const bool after_voiced_con = prev_phone(r, u) && r.is(u.con) && r.is(u.tvoic);
    if (after_voiced_con && u.prev_right.get(r) != u.nuc_end.get(r) &&
        u.prev_right.get(r) != u.prev_nuc_end.get(r))
      t_s.set(r, u.prev_end.get(r));
    const rvm::RealVar t_e = r.real_local(u.end.get(r));
    if (u.nas_done.get(r) == 0) voicing(r, u, s, u.AV.get(r), t_s, t_e, left, right);
    if (tract_ok) put_track(r, u.TL_track, u.TL.get(r), t_s.get(), t_e.get());
    if (tract_ok) put_track(r, u.AH_track, u.AH.get(r), t_s.get(), t_e.get());
  }
  const rvm::RealVar t0 = r.real_local(u.start.get(r)), t1 = r.real_local(u.end.get(r));
  fric(r, u, s, {0, 0, 0, 0, 0, 0, 0}, t0, t1, left, right);
  son_source(r, u);
  return true;
}

// do_non_son_amps(): closure and frication of an obstruent, its burst,
// and the frication of its transitions.
#define NON_SON_AMPS_USES(X)                   \
  X(Stream, phone, "phone")                    \
  X(Field, duration, "phone.duration")         \
  X(Ptr, left, "seg_left_ptr")                 \
  X(Ptr, right, "seg_right_ptr")               \
  X(Ptr, prev_right, "prev_seg_right_ptr")     \
  X(Real, start, "seg_start_time")             \
  X(Real, end, "seg_end_time")                 \
  X(Real, prev_end, "prev_seg_end_time")       \
  X(Real, duration_ms, "seg_duration")         \
  X(TokenField, diplo, "klatt_settings.diplo") \
  X(Short, AV, "AV_target")                    \
  X(Short, AH, "AH_target")                    \
  X(Short, TL, "TL_target")                    \
  X(Short, OQ, "AV_word_default")              \
  X(Short, AH_done, "breathy_AH_done")         \
  X(Short, TL_done, "breathy_TL_done")         \
  X(Short, nas_done, "nas_AV_done")            \
  X(Short, noise_done, "noise_done")           \
  X(Real, pt_voicing, "pt_voicing_val")        \
  X(Short, glot_oq, "glot_stop_AV")            \
  X(Short, glot_di, "glot_AV")                 \
  X(Short, AF, "AF_target")                    \
  X(Short, A1F, "A1F_target")                  \
  X(Short, A2F, "A2F_target")                  \
  X(Short, A3F, "A3F_target")                  \
  X(Short, A4F, "A4F_target")                  \
  X(Short, A5F, "A5F_target")                  \
  X(Short, AB, "AB_target")                    \
  X(Short, AF_burst, "AF_burst")               \
  X(Short, A1F_burst, "A1F_burst")             \
  X(Short, A2F_burst, "A2F_burst")             \
  X(Short, A3F_burst, "A3F_burst")             \
  X(Short, A4F_burst, "A4F_burst")             \
  X(Short, A5F_burst, "A5F_burst")             \
  X(Short, AB_burst, "AB_burst")               \
  X(Short, trans_before, "trans_fric_before")  \
  X(Short, trans_AF, "trans_AF")               \
  X(Short, trans_A1F, "trans_A1F")             \
  X(Short, trans_A2F, "trans_A2F")             \
  X(Short, trans_A3F, "trans_A3F")             \
  X(Short, trans_A4F, "trans_A4F")             \
  X(Short, trans_A5F, "trans_A5F")             \
  X(Short, trans_AB, "trans_AB")               \
  X(Short, AH_track, "AH_track")               \
  X(Short, TL_track, "TL_track")               \
  X(Short, OQ_track, "OQ_track")               \
  X(Short, DI_track, "DI_track")               \
  X(Rule, doAV, "doAV")                        \
  X(Rule, fric_amps, "do_fric_amps")           \
  X(Rule, pt_voicing_rule, "do_pt_voicing")
RVM_USES(NonSonAmpsUses, NON_SON_AMPS_USES);

bool do_non_son_amps(rvm::Rule& r, const NonSonAmpsUses& u) {
  const Scratch s(r);
  const rvm::PtrVar left = ptr_of(r, u.left), right = ptr_of(r, u.right), prev = ptr_of(r, u.prev_right);
  const rvm::RealVar t_s = r.real_local(u.start.get(r)), t_e = r.real_local(u.end.get(r)),
                     t_end = r.real_local(u.end.get(r)), t_prev = r.real_local(u.prev_end.get(r));
  // The closure ends where the burst begins.
  if (u.AF_burst.get(r) != 0) {
    int32_t d = 0;
    // The token is read from the left of the position past it.
    if (self_phone(r, u) && r.over_token()) {
      const TokenLocal phone(r, kTokenCell, u.phone);
      if (r.keep_token(phone)) d = field_word(phone.cell(), u.duration);
    }
    if (d != 0)
      t_e.set(r, u.start.get(r) + u.duration_ms.get(r) - Real(d));
    else
      u.AF_burst.set(r, 0);
  }
  if (u.trans_before.get(r) != -1)
    fric(r, u, s,
         {u.trans_A1F.get(r), u.trans_A2F.get(r), u.trans_A3F.get(r), u.trans_A4F.get(r), u.trans_A5F.get(r),
          u.trans_AB.get(r), u.trans_AF.get(r)},
         t_prev, t_s, prev, left);
  if (u.noise_done.get(r) != 1)
    fric(r, u, s,
         {u.A1F.get(r), u.A2F.get(r), u.A3F.get(r), u.A4F.get(r), u.A5F.get(r), u.AB.get(r), u.AF.get(r)}, t_s,
         t_e, left, right);
  if (u.nas_done.get(r) == 0) {
    if (u.pt_voicing.get(r).word() != 0)
      r.call(u.pt_voicing_rule);
    else
      voicing(r, u, s, u.AV.get(r), t_s, t_e, left, right);
  }
  if (u.AH_done.get(r) == 0) put_track(r, u.AH_track, u.AH.get(r), t_s.get(), t_e.get());
  if (u.TL_done.get(r) == 0) put_track(r, u.TL_track, u.TL.get(r), t_s.get(), t_e.get());
  const int16_t oq = u.glot_oq.get(r) != -1 ? u.glot_oq.get(r) : u.OQ.get(r);
  const int32_t di = u.glot_di.get(r) != -1 ? u.glot_di.get(r) : u.diplo.get(r);
  put_track(r, u.OQ_track, oq, t_s.get(), t_e.get());
  put_track(r, u.DI_track, di, t_s.get(), t_e.get());
  if (u.AF_burst.get(r) != 0 && u.noise_done.get(r) != 1) {
    fric(r, u, s,
         {u.A1F_burst.get(r), u.A2F_burst.get(r), u.A3F_burst.get(r), u.A4F_burst.get(r), u.A5F_burst.get(r),
          u.AB_burst.get(r), u.AF_burst.get(r)},
         t_e, t_end, left, right);
    voicing(r, u, s, 0, t_e, t_end, left, right);
    put_track(r, u.AH_track, 0, t_e.get(), t_end.get());
    put_track(r, u.TL_track, 0, t_e.get(), t_end.get());
  }
  if (u.trans_AF.get(r) != -1)
    fric(r, u, s,
         {u.trans_A1F.get(r), u.trans_A2F.get(r), u.trans_A3F.get(r), u.trans_A4F.get(r), u.trans_A5F.get(r),
          u.trans_AB.get(r), u.trans_AF.get(r)},
         t_end, t_end, right, right);
  return true;
}

// do_glot_onset(): a creaky onset, DI 100 and a third of the open
// quotient, that the synthesizer's interpolation fades into the voice's
// own values.
#define GLOT_ONSET_USES(X)            \
  GLOTTAL_ONSET_SHARED_USES(X)        \
  X(Text, glot_prev, "glot_prev_lit") \
  X(Short, OQ, "AV_word_default")
RVM_USES(GlotOnsetUses, GLOT_ONSET_USES);

bool do_glot_onset(rvm::Rule& r, const GlotOnsetUses& u) {
  const int32_t oq = u.OQ.get(r), creak_oq = (oq + 1) / 3, di = u.diplo.get(r);
  const Real t0 = u.start.get(r), t1 = u.end.get(r);
  const auto creak = [&](Real a, Real b) {
    put_track(r, u.DI_track, 100, a, b);
    put_track(r, u.OQ_track, creak_oq, a, b);
  };
  const auto normal = [&](Real a) {
    put_track(r, u.DI_track, di, a, t1);
    put_track(r, u.OQ_track, oq, a, t1);
  };
  const bool initial = u.left.get(r) == u.sent_start.get(r) ||
                       (prev_phone(r, u) && r.text(u.phone, u.glot_prev));
  if (initial) {
    const Real d = t1 - t0, e = u.next_end.get(r) - t0;
    if (d > ms(50)) {
      creak(t0, t0);
      normal(t0 + ms(21));
    } else if (e <= ms(40) || (next_phone(r, u) && r.is(u.glot))) {
      normal(t0);
    } else {
      creak(t0, t0);
      normal(t0 + (e > ms(65) ? ms(21) : ms(16)));
    }
    return true;
  }
  // The token-free stretch just before the vowel.
  const rvm::PtrVar first = r.ptr_local();
  first.set(r, u.left.get(r));
  if (r.scan(u.left, u.phone, rvm::leftwards, rvm::unfenced) && !r.token_next(u.phone)) {
    for (int i = 0; i < 4096 && r.over_mark() && !r.token_next(u.phone); ++i) {
    }
    r.keep_scan(first);
  }
  int32_t span = 0;
  if (first.get() != 0 && first.get() != u.left.get(r)) {
    const rvm::IntVar n = r.int_local();
    span = r.duration(u.ms, first, u.left, n);
  }
  if (span < 4) return true;
  const Real early = Real(span * 66 / 100), late = Real(span * 33 / 100);
  creak(t0 - early, t0 - late);
  normal(t0 - late);
  return true;
}

}  // namespace speech

using speech::do_glot_onset;
using speech::do_non_son_amps;
using speech::do_son_amps;

RVM_SHARED_LOCALS(do_son_amps, 32);
RVM_SHARED_LOCALS(do_non_son_amps, 48);
RVM_SHARED_LOCALS(do_glot_onset, 8);

}  // namespace enus61
