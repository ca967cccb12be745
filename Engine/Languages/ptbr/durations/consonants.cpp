// The Brazilian Portuguese consonant rules: the closures the stops share,
// the nasals' rule and the glides that end a nucleus, then one rule per
// consonant. Each tries its cases in order and takes the duration of the
// first that holds (a row of its table in durations.data); the stops then
// choose their burst the same way, a burst left at 0 giving no burst
// segment. A test on a phone that is not there does not hold, negated or
// not.
#include "Engine/Languages/common/speech/consonant_context.h"
#include "Engine/Languages/ptbr/durations/durations.h"

namespace ptbr::durations {
namespace {

using lang_common::speech::kC;
using lang_common::speech::kN;
using lang_common::speech::kP;

// What every consonant rule reads: the consonant between cur_phone and
// cur_phone_end, its neighbours, the units whose edges it tests and the
// duration and burst it writes.
#define POR_CONS_CONTEXT(X)                         \
  X(Stream, phone, "phone")                         \
  X(Field, stress, "phone.stress")                  \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, con, "phone.class=con")                  \
  X(Value, voic, "phone.voicing=voic")              \
  X(Value, son, "phone.sonority=son")               \
  X(Streams, phrase_edge, "durations.phrase_edge")  \
  X(Streams, word_edge, "durations.word_edge")      \
  X(Streams, syllable_edge, "durations.syllable_edge") \
  X(Ptr, phone_start, "cur_phone")                  \
  X(Ptr, phone_end, "cur_phone_end")                \
  X(Real, cons_dur, "seg_dur")                      \
  X(Short, burst_dur, "burst_dur")

// The consonant's surroundings with the Portuguese tests.
template <class U>
struct Pt : lang_common::speech::Around<U> {
  using A = lang_common::speech::Around<U>;
  Pt(rvm::Rule& rule, const U& uses) : A{rule, uses} {}
  const U& uu() const { return this->u; }
  // The phone is there and its stress is not 1.
  template <class Place>
  bool weak(Place p) const { return A::at(p) && !this->r.field_eq(uu().stress, 1); }
  template <class Place>
  bool stressed(Place p) const { return A::stress(p, 1); }
  // A consonant that is not a sonorant.
  template <class Place>
  bool obstruent(Place p) const { return A::is(p, uu().con) && A::is_not(p, uu().son); }
  bool phrase_initial() const { return A::before(uu().phrase_edge); }
  bool phrase_final() const { return A::after(uu().phrase_edge); }
  bool word_final() const { return A::after(uu().word_edge); }
  bool word_initial() const { return A::before(uu().word_edge); }
  bool syllable_final() const { return A::after(uu().syllable_edge); }
};
template <class U>
Pt(rvm::Rule&, const U&) -> Pt<U>;

// The syllable is post-tonic: its place towards the word's stressed
// syllable is past it.
#define POR_POSTTONIC(X) X(Short, stress_pos, "syll_stress_pos") X(Short, tonic, "spos_tonic")
template <class U>
bool posttonic(rvm::Rule& r, const U& u) { return u.stress_pos.get(r) > u.tonic.get(r); }

}  // namespace

// voiceless_stop_dur(): the closure of p, t and k; longer by a fifth in
// the phrase's last syllable.
#define VOICELESS_STOP_USES(X) POR_CONS_CONTEXT(X) \
  X(Stream, syllable, "syllable") X(Stream, inton_phr, "inton_phr") \
  X(Value, stop, "phone.manner_of_artic=stop") X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, fric, "phone.manner_of_artic=fric") X(Text, t, "durations.t") \
  X(Table<VoicelessStopMs>, ms, "voiceless_stop_ms") X(Table<ClosureFactors>, factors, "closure_factors")
RVM_USES(VoicelessStopUses, VOICELESS_STOP_USES);

bool voiceless_stop_dur(rvm::Rule& r, const VoicelessStopUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = VoicelessStopMs;
  auto dur = [&]() -> int32_t {
    if (a.phrase_initial()) return V[W::phrase_initial].ms;
    if (a.word_final()) return V[W::word_final].ms;
    if (a.is(kN, u.stop)) return V[W::before_stop].ms;
    if (a.is(kP, u.nas) && a.is_not(kP, u.son)) return V[W::after_nasal].ms;
    if (a.weak(kP) && a.weak(kC)) return V[W::unstressed_pair].ms;
    if (a.is(kP, u.fric) && a.named(kC, u.t)) return V[W::t_after_fricative].ms;
    if (a.obstruent(kP)) return V[W::after_obstruent].ms;
    if (a.is(kN, u.con)) return V[W::before_consonant].ms;
    if (a.is(kN, u.vow) && a.stressed(kN)) return V[W::before_stressed_vowel].ms;
    if (a.weak(kN)) return V[W::before_unstressed].ms;
    return V[W::otherwise].ms;
  };
  rvm::Real closure(dur());
  // The end of the stop's syllable is the end of its phrase.
  const uint32_t syllable_end = r.context(u.phone_end.get(r), u.syllable);
  if (r.on_stream(syllable_end, u.inton_phr)) closure = closure * rvm::Real::raw(u.factors[ClosureFactors::phrase_final].factor);
  return u.cons_dur.set(r, closure);
}
RVM_SHARED(voiceless_stop_dur);

// voiced_stop_dur(): the closure of b, d and g.
#define VOICED_STOP_USES(X) POR_CONS_CONTEXT(X) \
  X(Value, stop, "phone.manner_of_artic=stop") X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, name_Z, "phone.name=Z") X(Table<VoicedStopMs>, ms, "voiced_stop_ms")
RVM_USES(VoicedStopUses, VOICED_STOP_USES);

bool voiced_stop_dur(rvm::Rule& r, const VoicedStopUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = VoicedStopMs;
  auto dur = [&]() -> int32_t {
    if (a.word_final()) return V[W::word_final].ms;
    if (a.is(kP, u.nas)) return V[W::after_nasal].ms;
    if (a.is(kP, u.voic) && a.is(kP, u.stop)) return V[W::after_voiced_stop].ms;
    if (a.is(kN, u.name_Z) && a.weak(kC)) return V[W::unstressed_before_Z].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(voiced_stop_dur);

// por_nasal_dur(): the two nasals of the walk's own rule (N has its own).
#define NASAL_USES(X) POR_CONS_CONTEXT(X) \
  X(Value, stop, "phone.manner_of_artic=stop") X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, name_r, "phone.name=r") X(Text, nasal_first, "durations.nasal_first") \
  X(Table<NasalMs>, ms, "nasal_ms")
RVM_USES(NasalUses, NASAL_USES);

bool por_nasal_dur(rvm::Rule& r, const NasalUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = NasalMs;
  auto dur = [&]() -> int32_t {
    if (a.word_final()) return V[W::word_final].ms;
    if (a.phrase_initial()) return V[W::phrase_initial].ms;
    if (!a.word_final() && a.is(kN, u.con)) {
      if (a.is(kN, u.stop) && a.is(kN, u.voic)) return V[W::before_voiced_stop].ms;
      return V[W::before_consonant].ms;
    }
    if (!a.word_initial() && a.is(kP, u.nas)) {
      if (a.weak(kN)) return V[W::after_nasal_before_unstressed].ms;
      return V[W::after_nasal].ms;
    }
    if (a.weak(kC) && (a.is(kP, u.son) || a.is(kP, u.name_r)) && a.named(kC, u.nasal_first))
      return V[W::first_unstressed_after_sonorant].ms;
    if (a.weak(kC)) return V[W::unstressed].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(por_nasal_dur);

// The glides that end a nucleus (D, the caller's variable): by the phone
// after the nucleus, and for the plain glide by the diphthong it closes.
#define POR_GLIDE_CONTEXT(X) \
  X(Stream, phone, "phone") X(Value, con, "phone.class=con") X(Value, son, "phone.sonority=son") \
  X(Ptr, nuc_end, "nuc_end_ptr")
namespace {
// The phone after the nucleus is a consonant that is not a sonorant.
template <class U>
bool obstruent_follows(rvm::Rule& r, const U& u) {
  return r.scan(u.nuc_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.is(u.con) &&
         !r.is(u.son);
}
}  // namespace

#define GLIDE_USES(X) POR_GLIDE_CONTEXT(X) \
  X(Text, pair, "durations.glide_pair") X(Text, lengthening, "speech.lengthening") X(Table<GlideMs>, ms, "glide_ms")
RVM_USES(GlideUses, GLIDE_USES);

bool por_glide_dur(rvm::Rule& r, const GlideUses& u, rvm::ShortVar d) {
  const auto& V = u.ms;
  using W = GlideMs;
  auto dur = [&]() -> int32_t {
    if (r.scan(u.nuc_end, u.phone, rvm::leftwards, rvm::unfenced) && r.text(u.pair)) return V[W::after_pair].ms;
    if (obstruent_follows(r, u)) return V[W::before_obstruent].ms;
    if (r.scan(u.nuc_end, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.lengthening))
      return V[W::before_lengthening].ms;
    return V[W::otherwise].ms;
  };
  return d.set(r, static_cast<int16_t>(dur()));
}
RVM_SHARED_LOCALS(por_glide_dur, 1);

#define GLIDE_Y_USES(X) POR_GLIDE_CONTEXT(X) X(Table<GlideYwMs>, ms, "glide_y_ms")
RVM_USES(GlideYUses, GLIDE_Y_USES);

bool por_glide_y_dur(rvm::Rule& r, const GlideYUses& u, rvm::ShortVar d) {
  return d.set(r, static_cast<int16_t>(obstruent_follows(r, u) ? u.ms[GlideYwMs::before_obstruent].ms
                                                               : u.ms[GlideYwMs::otherwise].ms));
}
RVM_SHARED_LOCALS(por_glide_y_dur, 1);

#define GLIDE_W_USES(X) POR_GLIDE_CONTEXT(X) X(Table<GlideYwMs>, ms, "glide_w_ms")
RVM_USES(GlideWUses, GLIDE_W_USES);

bool por_glide_w_dur(rvm::Rule& r, const GlideWUses& u, rvm::ShortVar d) {
  return d.set(r, static_cast<int16_t>(obstruent_follows(r, u) ? u.ms[GlideYwMs::before_obstruent].ms
                                                               : u.ms[GlideYwMs::otherwise].ms));
}
RVM_SHARED_LOCALS(por_glide_w_dur, 1);

// por_ph_p_dur(): the shared closure, then the burst.
#define P_USES(X) X(Short, burst_dur, "burst_dur") X(Rule, closure, "voiceless_stop_dur") X(Table<PMs>, ms, "p_ms")
RVM_USES(PUses, P_USES);

bool por_ph_p_dur(rvm::Rule& r, const PUses& u) {
  r.call(u.closure);
  return u.burst_dur.set(r, u.ms[PMs::burst].ms);
}
RVM_SHARED(por_ph_p_dur);

// por_ph_t_dur(): before the second s/S literal (the t of a split tS) a
// closure of its own and a short burst, never the shared closure;
// otherwise the shared closure and the burst.
#define T_USES(X) POR_CONS_CONTEXT(X) X(Text, sS_second, "durations.sS_second") \
  X(Rule, closure, "voiceless_stop_dur") X(Table<TMs>, ms, "t_ms")
RVM_USES(TUses, T_USES);

bool por_ph_t_dur(rvm::Rule& r, const TUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  a.burst(V[TMs::burst].ms);
  if (!a.named(kN, u.sS_second)) {
    r.call(u.closure);
    return true;
  }
  a.burst(V[TMs::burst_before_S].ms);
  return a.set(a.obstruent(kP) ? V[TMs::after_obstruent].ms : V[TMs::otherwise].ms);
}
RVM_SHARED(por_ph_t_dur);

// por_ph_k_dur(): the shared closure; no burst before a stop or a
// fricative.
#define K_USES(X) POR_CONS_CONTEXT(X) X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") X(Value, name_i, "phone.name=i") X(Value, name_y, "phone.name=y") \
  X(Value, name_w, "phone.name=w") X(Rule, closure, "voiceless_stop_dur") X(Table<KMs>, ms, "k_ms")
RVM_USES(KUses, K_USES);

bool por_ph_k_dur(rvm::Rule& r, const KUses& u) {
  const Pt a{r, u};
  r.call(u.closure);
  if (a.is(kN, u.stop) || a.is(kN, u.fric)) return true;
  if (a.stressed(kC) && (a.is(kN, u.name_i) || a.is(kN, u.name_y) || a.is(kN, u.name_w)))
    return a.burst(u.ms[KMs::burst_stressed_before_high].ms);
  return a.burst(u.ms[KMs::burst].ms);
}
RVM_SHARED(por_ph_k_dur);

// por_ph_b_dur(): the shared closure, then the burst.
#define B_USES(X) X(Short, burst_dur, "burst_dur") X(Rule, closure, "voiced_stop_dur") X(Table<PMs>, ms, "b_ms")
RVM_USES(BUses, B_USES);

bool por_ph_b_dur(rvm::Rule& r, const BUses& u) {
  r.call(u.closure);
  return u.burst_dur.set(r, u.ms[PMs::burst].ms);
}
RVM_SHARED(por_ph_b_dur);

// por_ph_d_dur(): the shared closure; a longer burst into the tap, none
// into another d.
#define D_USES(X) POR_CONS_CONTEXT(X) X(Value, name_r, "phone.name=r") X(Value, name_d, "phone.name=d") \
  X(Rule, closure, "voiced_stop_dur") X(Table<DMs>, ms, "d_ms")
RVM_USES(DUses, D_USES);

bool por_ph_d_dur(rvm::Rule& r, const DUses& u) {
  const Pt a{r, u};
  r.call(u.closure);
  if (a.is(kN, u.name_r)) return a.burst(u.ms[DMs::burst_before_r].ms);
  if (a.is(kN, u.name_d)) return true;
  return a.burst(u.ms[DMs::burst].ms);
}
RVM_SHARED(por_ph_d_dur);

// por_ph_g_dur(): the shared closure; the burst by the phone after.
#define G_USES(X) POR_CONS_CONTEXT(X) X(Value, high, "phone.place_of_artic=high") \
  X(Rule, closure, "voiced_stop_dur") X(Table<GMs>, ms, "g_ms")
RVM_USES(GUses, G_USES);

bool por_ph_g_dur(rvm::Rule& r, const GUses& u) {
  const Pt a{r, u};
  r.call(u.closure);
  if (a.is(kN, u.vow) && a.is(kN, u.high)) return a.burst(u.ms[GMs::burst_before_high_vowel].ms);
  if (a.is(kN, u.con)) return a.burst(u.ms[GMs::burst_before_consonant].ms);
  return a.burst(u.ms[GMs::burst].ms);
}
RVM_SHARED(por_ph_g_dur);

// por_ph_f_dur(): longer before the pause, whatever the case.
#define F_USES(X) POR_CONS_CONTEXT(X) X(Value, pause, "phone.name=#") X(Table<FMs>, ms, "f_ms")
RVM_USES(FUses, F_USES);

bool por_ph_f_dur(rvm::Rule& r, const FUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = FMs;
  auto dur = [&]() -> int32_t {
    if (a.word_final()) return V[W::word_final].ms;
    if (a.obstruent(kN)) return V[W::before_obstruent].ms;
    if (a.obstruent(kP)) return V[W::after_obstruent].ms;
    if (a.weak(kC)) return V[W::unstressed].ms;
    if (a.weak(kN)) return V[W::before_unstressed].ms;
    return V[W::otherwise].ms;
  };
  int32_t ms = dur();
  if (a.is(kN, u.pause)) ms += V[W::before_pause_added].ms;
  return a.set(ms);
}
RVM_SHARED(por_ph_f_dur);

// por_ph_v_dur().
#define V_USES(X) POR_CONS_CONTEXT(X) POR_POSTTONIC(X) X(Table<VMs>, ms, "v_ms")
RVM_USES(VUses, V_USES);

bool por_ph_v_dur(rvm::Rule& r, const VUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = VMs;
  auto dur = [&]() -> int32_t {
    if (a.word_final()) return V[W::word_final].ms;
    if (posttonic(r, u)) return V[W::posttonic].ms;
    if (a.word_initial() && a.is(kP, u.vow)) return V[W::word_initial_after_vowel].ms;
    if (a.P() && !r.field_eq(u.stress, 0) && a.weak(kC)) return V[W::after_stressed_unstressed].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(por_ph_v_dur);

// por_ph_sS_dur(): s and S (the walk's two s/S literals); longer before
// the pause, whatever the case.
#define SS_USES(X) POR_CONS_CONTEXT(X) POR_POSTTONIC(X) X(Value, pause, "phone.name=#") \
  X(Value, ghost_C, "phone.diaph_ghost=+C") X(Table<SsMs>, ms, "sS_ms")
RVM_USES(SsUses, SS_USES);

bool por_ph_sS_dur(rvm::Rule& r, const SsUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = SsMs;
  auto dur = [&]() -> int32_t {
    if (a.is(kP, u.ghost_C)) return V[W::after_C].ms;
    if (posttonic(r, u) && a.syllable_final()) return V[W::posttonic_syllable_final].ms;
    if (a.syllable_final()) return V[W::syllable_final].ms;
    if (a.obstruent(kN)) return V[W::before_obstruent].ms;
    if (a.obstruent(kP)) return V[W::after_obstruent].ms;
    if (a.weak(kP) && a.weak(kN)) return V[W::between_unstressed].ms;
    if (a.weak(kN)) return V[W::before_unstressed].ms;
    if (a.weak(kP) && a.is(kN, u.pause)) return V[W::unstressed_before_pause].ms;
    return V[W::otherwise].ms;
  };
  int32_t ms = dur();
  if (a.is(kN, u.pause)) ms += V[W::before_pause_added].ms;
  return a.set(ms);
}
RVM_SHARED(por_ph_sS_dur);

// por_ph_z_dur(): always the same.
#define Z_USES(X) X(Real, cons_dur, "seg_dur") X(Table<AlwaysMs>, ms, "z_ms")
RVM_USES(ZUses, Z_USES);

bool por_ph_z_dur(rvm::Rule& r, const ZUses& u) { return u.cons_dur.set(r, rvm::Real(u.ms[AlwaysMs::always].ms)); }
RVM_SHARED(por_ph_z_dur);

// por_ph_Z_dur().
#define ZH_USES(X) POR_CONS_CONTEXT(X) POR_POSTTONIC(X) X(Value, name_d, "phone.name=d") X(Table<ZhMs>, ms, "Z_ms")
RVM_USES(ZhUses, ZH_USES);

bool por_ph_Z_dur(rvm::Rule& r, const ZhUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = ZhMs;
  auto dur = [&]() -> int32_t {
    if (a.word_final()) return V[W::word_final].ms;
    if (posttonic(r, u) && a.syllable_final()) return V[W::posttonic_syllable_final].ms;
    if (a.syllable_final()) return V[W::syllable_final].ms;
    if (a.is(kP, u.name_d)) return V[W::after_d].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(por_ph_Z_dur);

// por_ph_l_dur().
#define L_USES(X) POR_CONS_CONTEXT(X) X(Table<LMs>, ms, "l_ms")
RVM_USES(LUses, L_USES);

bool por_ph_l_dur(rvm::Rule& r, const LUses& u) {
  const Pt a{r, u};
  if (a.word_final()) return a.set(u.ms[LMs::word_final].ms);
  if (a.weak(kC)) return a.set(u.ms[LMs::unstressed].ms);
  return a.set(u.ms[LMs::otherwise].ms);
}
RVM_SHARED(por_ph_l_dur);

// por_ph_ly_dur() and por_ph_N_dur(): short at a word's end.
#define LY_USES(X) POR_CONS_CONTEXT(X) X(Table<FinalMs>, ms, "ly_ms")
RVM_USES(LyUses, LY_USES);

bool por_ph_ly_dur(rvm::Rule& r, const LyUses& u) {
  const Pt a{r, u};
  return a.set(a.word_final() ? u.ms[FinalMs::word_final].ms : u.ms[FinalMs::otherwise].ms);
}
RVM_SHARED(por_ph_ly_dur);

#define PAL_N_USES(X) POR_CONS_CONTEXT(X) X(Table<FinalMs>, ms, "N_ms")
RVM_USES(PalNUses, PAL_N_USES);

bool por_ph_N_dur(rvm::Rule& r, const PalNUses& u) {
  const Pt a{r, u};
  return a.set(a.word_final() ? u.ms[FinalMs::word_final].ms : u.ms[FinalMs::otherwise].ms);
}
RVM_SHARED(por_ph_N_dur);

// por_ph_r_dur(): the tap.
#define TAP_USES(X) POR_CONS_CONTEXT(X) X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, name_l, "phone.name=l") X(Text, lengthening, "durations.tap_lengthening") X(Table<TapMs>, ms, "r_ms")
RVM_USES(TapUses, TAP_USES);

bool por_ph_r_dur(rvm::Rule& r, const TapUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = TapMs;
  auto dur = [&]() -> int32_t {
    if (a.named(kN, u.lengthening)) return V[W::before_lengthening].ms;
    // The stop before the tap starts its word: the tap's start is not a
    // word boundary, the stop's is.
    if (a.is(kP, u.stop) && a.is_not(kP, u.voic) && r.scan(u.phone_start, u.phone, rvm::leftwards, rvm::unfenced) &&
        r.over_token() && r.scan_to_boundary(u.word_edge))
      return V[W::after_initial_voiceless_stop].ms;
    if (a.is(kP, u.con) && a.is_not(kP, u.voic)) return V[W::after_voiceless].ms;
    if (a.is(kN, u.name_l)) return V[W::before_l].ms;
    if (a.obstruent(kP) || a.obstruent(kN)) return V[W::beside_obstruent].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(por_ph_r_dur);

// por_ph_R_dur(): the strong r.
#define STRONG_R_USES(X) POR_CONS_CONTEXT(X) X(Table<StrongRMs>, ms, "R_ms")
RVM_USES(StrongRUses, STRONG_R_USES);

bool por_ph_R_dur(rvm::Rule& r, const StrongRUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = StrongRMs;
  if (a.word_final()) return a.set(V[W::word_final].ms);
  if (a.weak(kC)) return a.set(V[W::unstressed].ms);
  if (a.obstruent(kP)) return a.set(V[W::after_obstruent].ms);
  return a.set(V[W::otherwise].ms);
}
RVM_SHARED(por_ph_R_dur);

// por_ph_w_dur(): the labial glide outside a nucleus.
#define W_USES(X) POR_CONS_CONTEXT(X) X(Value, name_l, "phone.name=l") X(Value, name_r, "phone.name=r") \
  X(Table<WMs>, ms, "w_ms")
RVM_USES(WUses, W_USES);

bool por_ph_w_dur(rvm::Rule& r, const WUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = WMs;
  auto dur = [&]() -> int32_t {
    if (a.phrase_final()) return V[W::phrase_final].ms;
    if (a.phrase_initial()) return V[W::phrase_initial].ms;
    if (a.is(kP, u.name_l) || a.is(kP, u.name_r)) return V[W::after_liquid].ms;
    if (a.obstruent(kP)) return V[W::after_obstruent].ms;
    if (a.obstruent(kN)) return V[W::before_obstruent].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(por_ph_w_dur);

// por_ph_y_dur(): y and the walk's last literal, the palatal glides
// outside a nucleus; its later cases hold only before a vowel.
#define Y_USES(X) POR_CONS_CONTEXT(X) X(Value, name_r, "phone.name=r") X(Value, name_R, "phone.name=R") \
  X(Table<YMs>, ms, "y_ms")
RVM_USES(YUses, Y_USES);

bool por_ph_y_dur(rvm::Rule& r, const YUses& u) {
  const Pt a{r, u};
  const auto& V = u.ms;
  using W = YMs;
  auto dur = [&]() -> int32_t {
    if (!a.is(kN, u.vow)) return V[W::not_before_vowel].ms;
    if (a.is(kP, u.vow)) return V[W::after_vowel].ms;
    if (a.phrase_initial()) return V[W::phrase_initial].ms;
    if (!a.P() || a.word_initial()) return V[W::word_initial].ms;
    if (!a.is(kP, u.con) || a.is(kP, u.son) || a.is(kP, u.name_r) || a.is(kP, u.name_R))
      return V[W::after_sonorant].ms;
    if (a.is(kP, u.voic)) return V[W::after_voiced].ms;
    return V[W::otherwise].ms;
  };
  return a.set(dur());
}
RVM_SHARED(por_ph_y_dur);

}  // namespace ptbr::durations
