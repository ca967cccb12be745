// The trill R and the tap r, whose voicing and aspiration are shaped
// inside the segment as a sequence of closures and openings (each phase
// written on the tracks here, so that the generic source rules leave them
// alone), and the dental nasal n with its nasal pole and zero.
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/eses61/consonants/segment.h"
#include "Engine/Languages/eses61/consonants/trills.h"

namespace eses61::consonants {
namespace {

using rvm::Real;

constexpr Real kMs = Real(1);

}  // namespace

int16_t closure_aspiration(int16_t voice_TL) {
  return static_cast<int16_t>(voice_TL < 1 ? 20 : (40 - voice_TL) / 2);
}

std::vector<Phase> trill_phases(Real s, Real e, Real d, bool three, int16_t voice, int16_t closure) {
  if (three) {
    const Real a = at_share(Real(), d, 3200), b = at_share(Real(), d, 1600);
    const Real t1 = s + a, t2 = t1 + kMs + b, t3 = t2 + kMs + a;
    std::vector<Phase> p{{s, t1, 45, voice}, {t1 + kMs, t2, 35, closure}, {t2 + kMs, t3, 45, voice}};
    if (t3 + kMs + kMs <= e) p.push_back({t3 + kMs, e, 40, closure});
    return p;
  }
  const Real a = at_share(Real(), d, 3200);
  const Real t1 = s + a, t2 = t1 + kMs + a;
  return {{s, t1, 30, closure}, {t1 + kMs, t2, 50, voice}, {t2 + kMs, e, 30, closure}};
}

std::vector<Phase> tap_phases(TapContext c, Real s, Real e, Real d, int16_t x, int16_t voice) {
  const auto level = [x](int base) { return static_cast<int16_t>(base - x); };
  switch (c) {
    case TapContext::after_fricative: {
      const Real t1 = at_share(s, d, 6000);
      return {{s, t1, 45, level(50)}, {t1 + kMs, e, 35, level(40)}};
    }
    case TapContext::after_obstruent: {
      const Real t1 = at_share(s, d, 6000);
      return {{s, t1, 50, voice}, {t1 + kMs, e, 40, level(20)}};
    }
    case TapContext::before_voiceless: {
      // The closure's frication is silent; the opening is fricated.
      const Real t1 = at_share(s, d, 4000);
      return {{s, t1, 20, 0, true, 0}, {t1 + kMs, e, 40, 0, true, level(55), 65, 45}};
    }
    case TapContext::before_voiced: {
      const Real t1 = at_share(s, d, 4000);
      return {{s, t1, 40, level(30)}, {t1 + kMs, e, 50, voice}};
    }
    case TapContext::before_pause: {
      // Nothing is written between the second phase and the last.
      const Real t1 = at_share(s, d, 1900), t2 = at_share(t1 + kMs, d, 1300), t3 = at_share(t2, d, 6300);
      return {{s, t1, 20, level(25)}, {t1 + kMs, t2, 35, level(45)}, {t3, e, 5, level(35)}};
    }
    case TapContext::between:
      break;
  }
  return {{s, e, 30, level(20)}};
}

namespace {

// What a phase writer needs of the view.
#define PHASE_USES(X)                         \
  X(Real, seg_dur, "seg_dur")                 \
  X(Real, start_time, "curr_start_time")      \
  X(Real, end_time, "curr_end_time")          \
  X(Short, voice_TL, "voice_TL")              \
  X(Short, voice_AH, "voice_AH")              \
  X(TokenField, breathi, "cur_voice.breathi") \
  X(Short, AH_track, "AH_track")              \
  X(Short, A3F_track, "A3F_track")            \
  X(Short, A4F_track, "A4F_track")            \
  X(Short, voicing_done, "voicing_done")      \
  X(Short, AH_done, "AH_done")                \
  X(Rule, doAV, "doAV")                       \
  X(Rule, doAF, "doAF")                       \
  X(Rule, put, "addStreamArraySsVal")

// The phases of a segment: each writes its voicing through doAV and its
// aspiration on the AH track, and where it is fricated its frication
// through doAF and A3F and A4F on their tracks. A phase from the segment's
// start passes its start mark, one to its end its end mark; its other mark
// is unset. The cells are taken once per run.
template <class U>
class Phases {
 public:
  Phases(rvm::Rule& r, const U& u)
      : r_(r),
        u_(u),
        from_(r.real_local()),
        to_(r.real_local()),
        left_(r.ptr_local()),
        right_(r.ptr_local()),
        value_(r.short_local()),
        track_(r.short_local()) {}

  Real start() const { return u_.start_time.get(r_); }
  Real end() const { return u_.end_time.get(r_); }
  Real duration() const { return u_.seg_dur.get(r_); }
  // The aspiration of the voice.
  int16_t voice_aspiration() const {
    return static_cast<int16_t>(u_.breathi.get(r_) == 100 ? u_.voice_AH.get(r_) : 0);
  }

  void write(const std::vector<Phase>& phases) const {
    for (const Phase& p : phases) phase(p);
  }
  // The phases wrote the segment's voicing and aspiration.
  void done() const {
    u_.voicing_done.set(r_, int16_t{1});
    u_.AH_done.set(r_, int16_t{1});
  }

 private:
  void phase(const Phase& p) const {
    from_.set(r_, p.from), to_.set(r_, p.to);
    left_.set(r_, p.from == start() ? u_.start.get(r_) : 0u);
    right_.set(r_, p.to == end() ? u_.end.get(r_) : 0u);
    value_.set(r_, p.AV);
    r_.call(u_.doAV, value_, from_, to_, left_, right_);
    on_track(u_.AH_track, p.AH);
    if (!p.fricated) return;
    value_.set(r_, p.AF);
    r_.call(u_.doAF, value_, from_, to_, left_, right_);
    if (p.A3F != rvm::kNoValue) on_track(u_.A3F_track, p.A3F);
    if (p.A4F != rvm::kNoValue) on_track(u_.A4F_track, p.A4F);
  }
  void on_track(const rvm::use::Short& track, int16_t v) const {
    track_.set(r_, track.get(r_));
    value_.set(r_, v);
    r_.call(u_.put, track_, value_, from_, to_);
  }
  rvm::Rule& r_;
  const U& u_;
  rvm::RealVar from_, to_;
  rvm::PtrVar left_, right_;
  rvm::ShortVar value_, track_;
};

#define PH_R_USES(X)                           \
  ESES61_CON_SEGMENT(X) PHASE_USES(X)          \
  ESES61_CON_FORMANTS(X)                       \
  X(Value, voic, "phone.voicing=voic")         \
  X(Value, con, "phone.class=con")             \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Streams, word_edge, "consonants.word")     \
  X(Short, B4, "B4_target")                    \
  X(Rule, locus, "span_trill_Fv")              \
  X(Rule, tilt, "add_TL_to_trill")
RVM_USES(PhRUses, PH_R_USES);

// The trill: three closures at a word's start or after a voiceless phone,
// else two; a trill after an obstruent or nasal takes its onsets from it.
bool span_ph_R(rvm::Rule& r, const PhRUses& u) {
  const Seg s(r, u);
  u.B4.set(r, int16_t{100});
  r.call(u.locus);
  const Phases ph(r, u);
  const uint32_t p = s.prev();
  const bool three = ph.duration() > Real(7) && (r.synced(u.start, u.word_edge) || (p != 0 && !s.is(p, u.voic)));
  ph.write(trill_phases(ph.start(), ph.end(), ph.duration(), three, ph.voice_aspiration(),
                        closure_aspiration(u.voice_TL.get(r))));
  ph.done();
  if (s.is(p, u.con) && !s.is(p, u.glid))
    for (const rvm::use::Short* f : {&u.F1_onset, &u.F2_onset, &u.F3_onset, &u.F4_onset}) f->set(r, int16_t{-2});
  r.call(u.tilt);
  return true;
}

#define PH_TAP_USES(X)                         \
  ESES61_CON_SEGMENT(X) PHASE_USES(X)          \
  ESES61_CON_FORMANTS(X)                       \
  X(Value, voic, "phone.voicing=voic")         \
  X(Value, son, "phone.sonority=son")          \
  X(Value, con, "phone.class=con")             \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Value, low, "phone.height=low")            \
  X(Value, high, "phone.height=high")          \
  X(Value, j, "phone.name=j")                  \
  X(Text, phone_pause, "consonants.pause")     \
  X(Text, con_p, "consonants.p")               \
  X(Text, con_t, "consonants.t")               \
  X(Text, con_k, "consonants.k")               \
  X(Short, fric_done, "fric_done")             \
  X(Short, B4, "B4_target")                    \
  X(Rule, locus, "span_trill_Fv")              \
  X(Rule, tilt, "add_TL_to_trill")
RVM_USES(PhTapUses, PH_TAP_USES);

// The tap: one closure, whose voicing and aspiration depend on the
// obstruent before it, the consonant after it (before a voiceless one it
// is fricated), or the pause after it (it fades out).
bool span_ph_r(rvm::Rule& r, const PhTapUses& u) {
  const Seg s(r, u);
  u.B4.set(r, int16_t{100});
  r.call(u.locus);
  const Phases ph(r, u);
  const uint32_t p = s.prev(), n = s.next();
  TapContext c = TapContext::between;
  if (s.is(p, u.con) && !s.is(p, u.son))
    c = !s.is(p, u.voic) && !s.named_any(p, u.con_p, u.con_t, u.con_k) ? TapContext::after_fricative
                                                                        : TapContext::after_obstruent;
  else if (s.is(n, u.con) && !s.is(n, u.glid))
    c = !s.is(n, u.voic) && !s.is(n, u.j) ? TapContext::before_voiceless : TapContext::before_voiced;
  else if (s.named(n, u.phone_pause))
    c = TapContext::before_pause;
  ph.write(tap_phases(c, ph.start(), ph.end(), ph.duration(), static_cast<int16_t>(u.voice_TL.get(r) / 2),
                      ph.voice_aspiration()));
  if (c == TapContext::before_voiceless) u.fric_done.set(r, int16_t{1});
  ph.done();
  if (s.is(n, u.low)) {
    u.F1_offset.set(r, int16_t{550});
  } else if (s.is(n, u.high)) {
    u.F1_offset.set(r, int16_t{300});
  } else if (s.named(n, u.phone_pause)) {
    if (u.F1_onset.get(r) >= 1) u.F1_offset.set(r, static_cast<int16_t>(u.F1_onset.get(r) + 50));
  } else {
    u.F1_offset.set(r, int16_t{450});
  }
  if (s.is(p, u.con) && !s.is(p, u.glid))
    for (const rvm::use::Short* f : {&u.F1_onset, &u.F2_onset, &u.F3_onset, &u.F4_onset}) f->set(r, int16_t{-2});
  if (s.is(n, u.con) && !s.is(n, u.glid))
    for (const rvm::use::Short* f : {&u.F1_offset, &u.F2_offset, &u.F3_offset, &u.F4_offset}) f->set(r, int16_t{-2});
  r.call(u.tilt);
  return true;
}

#define PH_N_USES(X)                            \
  ESES61_CON_SEGMENT(X)                         \
  ESES61_CON_FORMANTS(X)                        \
  X(Value, son, "phone.sonority=son")           \
  X(Value, voic, "phone.voicing=voic")          \
  X(Value, con, "phone.class=con")              \
  X(Value, pause, "phone.name=#")               \
  X(Value, n_name, "phone.name=n")              \
  X(Field, stress, "phone.stress")              \
  X(Text, phone_pause, "consonants.pause")      \
  X(TokenField, tract, "cur_voice.vocal_tract") \
  X(Short, voice_TL, "voice_TL")                \
  X(Short, B2_default, "B2_default")            \
  X(Short, B3_default, "B3_default")            \
  X(Short, AV, "AV_target")                     \
  X(Short, TL, "TL_target")                     \
  X(Short, FNP, "FNP_target")                   \
  X(Short, FNZ, "FNZ_target")                   \
  X(Short, B2, "B2_target")                     \
  X(Short, B3, "B3_target")                     \
  X(Short, voicing_done, "voicing_done")        \
  X(Rule, locus, "span_dental_Fv")              \
  X(Rule, nasal_voicing, "modulate_nas_AV")     \
  X(Rule, release, "final_voiced_release")
RVM_USES(PhNUses, PH_N_USES);

// The dental nasal: weaker voicing before the pause or a voiceless phone,
// none of its own between sonorants, its zero above its pole, wide upper
// bandwidths, and a voiced release before the pause.
bool span_ph_n(rvm::Rule& r, const PhNUses& u) {
  const Seg s(r, u);
  u.F1_onset.set(r, int16_t{300});
  r.call(u.locus);
  const uint32_t p = s.prev(), n = s.next();
  const bool after_sonorant = s.is(p, u.son);
  if (after_sonorant && s.is(n, u.pause))
    u.AV.set(r, int16_t{42});
  else if (after_sonorant && n != 0 && !s.is(n, u.voic))
    u.AV.set(r, int16_t{45});
  else if ((after_sonorant || s.is(p, u.n_name)) && (s.is(n, u.son) || s.is(n, u.n_name)))
    u.voicing_done.set(r, int16_t{1});
  else
    u.AV.set(r, int16_t{48});
  if (s.field(s.self(), u.stress) == 0 && (s.is(n, u.con) || s.is(n, u.pause)))
    u.AV.set(r, static_cast<int16_t>(u.AV.get(r) - 2));
  u.FNZ.set(r, static_cast<int16_t>(u.FNP.get(r) + 150));
  u.B2.set(r, static_cast<int16_t>(3 * u.B2_default.get(r)));
  u.B3.set(r, static_cast<int16_t>(u.B3_default.get(r) * 6 / 10));
  if (u.tract.get(r) == 1) {
    u.FNP.set(r, static_cast<int16_t>(u.FNP.get(r) + 50));
    u.FNZ.set(r, static_cast<int16_t>(u.FNZ.get(r) + 100));
    if (u.voice_TL.get(r) >= 1) u.TL.set(r, u.voice_TL.get(r));
  }
  const bool final = after_sonorant && s.named(n, u.phone_pause);
  if (final) r.call(u.nasal_voicing);
  if (final) {
    const rvm::ShortVar av = r.short_local(static_cast<int16_t>(u.AV.get(r) - 2)),
                        ah = r.short_local(static_cast<int16_t>(u.AV.get(r) - 4));
    r.call(u.release, av, ah);
  } else if (s.named(s.after(n), u.phone_pause)) {
    const rvm::ShortVar av = r.short_local(45), ah = r.short_local(45);
    r.call(u.release, av, ah);
  }
  if (u.F3_onset.get(r) >= 1 && u.F3_offset.get(r) >= 1) {
    u.F3_onset.set(r, static_cast<int16_t>((u.F3_onset.get(r) + u.F3_offset.get(r)) / 2));
    u.F3_offset.set(r, int16_t{-1});
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(span_ph_R, 16);
RVM_SHARED_LOCALS(span_ph_r, 24);
RVM_SHARED_LOCALS(span_ph_n, 8);

}  // namespace eses61::consonants
