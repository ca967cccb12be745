// The transition after a phone: the mark of the phone before the boundary
// (an aspirated release before a pause, or a voiced transition), then its
// duration, which the rule of that phone's kind gives from its table.
//
// The phones are read around the boundary in hand, cur_phone_end, over the
// boundary marks but never over a phone: L1 the phone that ends there, L2
// the one before it, R1 the phone that starts there, R2 the next. The
// vowel rule reads its right-hand side at a position of its own, P (the
// boundary, or after a nasal glide that follows the vowel): P0 the phone
// that ends at P, P1 the one that starts there. A test on a phone that is
// not there does not hold, negated or not.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/ptbr/speech/tone_steps.h"
#include "Engine/Languages/ptbr/transitions/transitions.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace ptbr::transitions {
namespace {

using rvm::IntVar;
using rvm::PtrVar;

#define POR_TRANS_CONTEXT(X)                     \
  X(Stream, phone, "phone")                      \
  X(Field, stress, "phone.stress")               \
  X(Field, name, "phone.name")                   \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Value, vow, "phone.class=vow")               \
  X(Value, con, "phone.class=con")               \
  X(Value, son, "phone.sonority=son")            \
  X(Value, voic, "phone.voicing=voic")           \
  X(Value, glid, "phone.manner_of_artic=glid")   \
  X(Value, lab, "phone.place_of_artic=lab")      \
  X(Value, alv, "phone.place_of_artic=alv")      \
  X(Value, low, "phone.place_of_artic=low")      \
  X(Value, front, "phone.backness=front")        \
  X(Value, back, "phone.backness=back")          \
  X(Text, pause, "transitions.pause")            \
  X(Ptr, phone_end, "cur_phone_end")
// The rhotics and the lateral as the consonant rules name them.
#define POR_TRANS_LIQUIDS(X)                     \
  X(Text, lateral, "transitions.lateral")        \
  X(Text, strong_r, "transitions.strong_r")      \
  X(Text, tap, "transitions.tap")

// The phones next to a mark: the tokens met over marks leftwards and
// rightwards (0: none).
template <class U>
struct Sides {
  rvm::Rule& r;
  const U& u;
  uint32_t l1 = 0, l2 = 0, r1 = 0, r2 = 0;
  Sides(rvm::Rule& rule, const U& uses, uint32_t mark) : r(rule), u(uses) {
    l1 = speech::token_left_of(r, mark, u.phone);
    l2 = l1 == 0 ? 0 : speech::token_left_of(r, rvm::tok_left(l1), u.phone);
    r1 = speech::token_right_of(r, mark, u.phone);
    r2 = r1 == 0 ? 0 : speech::token_right_of(r, rvm::tok_right(r1), u.phone);
  }
  bool is(uint32_t t, const rvm::use::Value& v) const { return t != 0 && r.token_is(t, v); }
  bool any(uint32_t t, std::initializer_list<const rvm::use::Value*> values) const {
    for (const rvm::use::Value* v : values)
      if (is(t, *v)) return true;
    return false;
  }
  bool closure(uint32_t t) const { return any(t, {&u.nas, &u.stop, &u.fric}); }
  bool named(uint32_t t, const rvm::use::Text& lit) const { return t != 0 && r.token_named(t, lit); }
  bool stress(uint32_t t, int32_t n) const { return t != 0 && r.field(t, u.stress) == n; }
  bool same_name(uint32_t a, uint32_t b) const {
    return a != 0 && b != 0 && r.field(a, u.name) == r.field(b, u.name);
  }
  // The boundary in hand is one of the list's streams, or a mark reachable
  // from it rightwards without crossing a phone is.
  bool boundary(const rvm::use::Streams& list) const {
    return r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.scan_to_boundary(list);
  }
};
template <class U>
Sides(rvm::Rule&, const U&, uint32_t) -> Sides<U>;

}  // namespace

// get_por_trans_dur(D): the mark of L1, then 30 ms, then the rule of the
// first case that holds.
#define POR_TRANS_USES(X) POR_TRANS_CONTEXT(X)            \
  X(Value, name_M, "phone.name=M")                        \
  X(Value, name_ly, "phone.name=ly")                      \
  X(Value, name_N, "phone.name=N")                        \
  X(Value, name_r, "phone.name=r")                        \
  X(Value, name_R, "phone.name=R")                        \
  X(Text, glide, "transitions.nasal_glide")               \
  X(Table<PorTransStart>, start, "por_trans_start_ms")    \
  X(Rule, features, "por_trans_features")                 \
  X(Rule, vowel, "get_por_vow_trans_dur")                 \
  X(Rule, palatal, "get_portl_high_pal_trans_dur")        \
  X(Rule, trill, "get_por_trill_trans_dur")               \
  X(Rule, obstruent, "get_por_obstr_trans_dur")           \
  X(Rule, sonorant, "get_por_son_trans_dur")              \
  X(Rule, pause_rule, "get_pause_trans_dur")
RVM_USES(PorTransUses, POR_TRANS_USES);

bool get_por_trans_dur(rvm::Rule& r, const PorTransUses& u, IntVar result) {
  const IntVar d = r.int_local(result.get());
  // The position after the glide that follows the vowel, when one does.
  const PtrVar after_glide = r.ptr_local();
  r.call(u.features);
  d.set(r, u.start[PorTransStart::unclaimed].ms);
  const Sides s{r, u, u.phone_end.get(r)};
  const uint32_t l1 = s.l1;
  if (s.named(l1, u.glide) && s.is(s.l2, u.vow)) {
    r.call(u.vowel, d, u.phone_end);
  } else if (s.is(l1, u.vow)) {
    if (s.is(s.r1, u.name_M)) {
      rvm::set_var_word(after_glide.cell(r), static_cast<int32_t>(rvm::tok_right(s.r1)));
      r.call(u.vowel, d, after_glide);
    } else {
      r.call(u.vowel, d, u.phone_end);
    }
  } else if (s.is(l1, u.name_ly) || s.is(l1, u.name_N)) {
    r.call(u.palatal, d);
  } else if (s.is(l1, u.name_r) || s.is(l1, u.name_R)) {
    r.call(u.trill, d);
  } else if (s.closure(l1)) {
    r.call(u.obstruent, d);
  } else if (s.is(l1, u.son)) {
    r.call(u.sonorant, d);
  } else if (s.named(l1, u.pause)) {
    r.call(u.pause_rule, d);
  }
  return result.set(r, d.get());
}
RVM_SHARED_LOCALS(get_por_trans_dur, 2);

// por_trans_features(): the first case that holds marks L1 (the tokens
// from cur_phone to cur_phone_end); no case clears a mark.
#define POR_TRANS_FEATURES_USES(X) POR_TRANS_CONTEXT(X)   \
  X(Ptr, phone_start, "cur_phone")                        \
  X(Value, asp, "phone.transition=asp")                   \
  X(Value, tvoic, "phone.transition=tvoic")               \
  X(Text, stop_p, "transitions.stop_p")                   \
  X(Text, stop_t, "transitions.stop_t")                   \
  X(Text, stop_k, "transitions.stop_k")
RVM_USES(PorTransFeaturesUses, POR_TRANS_FEATURES_USES);

bool por_trans_features(rvm::Rule& r, const PorTransFeaturesUses& u) {
  const Sides s{r, u, u.phone_end.get(r)};
  const uint32_t l1 = s.l1, r1 = s.r1;
  auto voiceless = [&](uint32_t t) { return t != 0 && !s.is(t, u.voic); };
  const bool before_pause = s.named(r1, u.pause);
  const rvm::use::Value* mark = &u.tvoic;
  if ((s.named(l1, u.stop_p) || s.named(l1, u.stop_t) || s.named(l1, u.stop_k)) && before_pause)
    mark = &u.asp;
  else if ((voiceless(l1) && voiceless(r1)) || s.named(l1, u.pause) || before_pause || (s.closure(l1) && s.closure(r1)))
    mark = nullptr;
  if (mark != nullptr) r.mark(*mark, u.phone_start, u.phone_end);
  return true;
}
RVM_SHARED(por_trans_features);

// get_por_trill_trans_dur(D): after r or R, 10 ms after the tap and
// before a consonant or the lateral, else 45.
#define POR_TRILL_TRANS_USES(X) POR_TRANS_CONTEXT(X) POR_TRANS_LIQUIDS(X)      \
  X(Table<PorTrillTrans>, ms, "por_trill_trans_ms")       \
  X(Rule, three_cluster, "three_cluster")
RVM_USES(PorTrillTransUses, POR_TRILL_TRANS_USES);

bool get_por_trill_trans_dur(rvm::Rule& r, const PorTrillTransUses& u, IntVar dur) {
  r.call(u.three_cluster, u.phone_end);
  const Sides s{r, u, u.phone_end.get(r)};
  using W = PorTrillTrans;
  const bool short_ = s.named(s.l1, u.tap) || s.is(s.r1, u.con) || s.named(s.r1, u.lateral);
  return dur.set(r, u.ms[short_ ? W::tap_or_before_consonant : W::otherwise].ms);
}
RVM_SHARED(get_por_trill_trans_dur);

// get_por_vow_trans_dur(D, P): after a vowel (or the nasal glide after
// one): first by the phones on either side and the vowel's backness, the
// right-hand side of its lists read at P; then the step next to the nasal
// glide.
#define POR_VOW_TRANS_USES(X) POR_TRANS_CONTEXT(X)        \
  X(Value, pal, "phone.place_of_artic=pal")               \
  X(Value, vel, "phone.place_of_artic=vel")               \
  X(Value, cent, "phone.backness=cent")                   \
  X(Value, name_a, "phone.name=a")                        \
  X(Value, name_i, "phone.name=i")                        \
  X(Value, name_f, "phone.name=f")                        \
  X(Value, name_r, "phone.name=r")                        \
  X(Value, name_R, "phone.name=R")                        \
  X(Value, name_M, "phone.name=M")                        \
  X(Value, name_w, "phone.name=w")                        \
  X(Value, name_y, "phone.name=y")                        \
  X(Value, name_Y, "phone.name=Y")                        \
  X(Value, name_l, "phone.name=l")                        \
  X(Value, name_ly, "phone.name=ly")                      \
  X(Value, name_N, "phone.name=N")                        \
  X(Value, name_u_nasal, "phone.name=u~")                 \
  X(Text, hiatus, "transitions.hiatus_vowel")             \
  X(Text, fric_s, "transitions.front_fric_s")             \
  X(Text, fric_f, "transitions.front_fric_f")             \
  X(Text, glide_y, "transitions.glide_y")                 \
  X(Text, glide_Y, "transitions.glide_Y")                 \
  X(Streams, phrase_edge, "transitions.phrase_edge")      \
  X(Table<PorVowTrans>, ms, "por_vow_trans_ms")           \
  X(Table<PorGlideTrans>, glide, "por_glide_trans_ms")
RVM_USES(PorVowTransUses, POR_VOW_TRANS_USES);

bool get_por_vow_trans_dur(rvm::Rule& r, const PorVowTransUses& u, IntVar dur, PtrVar at) {
  const Sides s{r, u, u.phone_end.get(r)};
  const Sides p{r, u, at.get()};
  const auto& V = u.ms;
  using W = PorVowTrans;
  const uint32_t l1 = s.l1, r1 = s.r1, p0 = p.l1, p1 = p.r1;
  // A place that is not low before one that is.
  auto to_low = [&] { return p0 != 0 && !s.is(p0, u.low) && s.is(p1, u.low); };
  auto back_list = [&]() -> W::Row {
    if (s.is(p1, u.alv) && s.is(p1, u.voic)) return W::back_voiced_alveolar;
    if (s.any(p1, {&u.name_u_nasal, &u.name_w})) return W::back_u_nasal_or_w;
    if (s.any(p1, {&u.name_N, &u.name_ly, &u.name_l})) return W::back_lateral_or_palatal_nasal;
    if (s.is(p1, u.vel)) return W::back_velar;
    if (s.any(p1, {&u.name_y, &u.name_Y})) return W::back_palatal_glide;
    if (s.is(p1, u.pal) || s.is(p1, u.alv)) return W::back_palatal_or_alveolar;
    if (s.is(p1, u.front)) return W::back_front;
    if (to_low()) return W::back_to_low;
    return W::back;
  };
  auto front_list = [&]() -> W::Row {
    if (s.is(p1, u.name_w)) return W::front_w;
    if (s.is(p1, u.lab) && !s.is(p1, u.name_f)) return W::front_labial;
    if (s.named(p1, u.fric_f) || s.named(p1, u.fric_s) || s.named(p1, u.glide_y) || s.named(p1, u.glide_Y))
      return W::front_listed;
    if (p0 != 0 && !s.is(p0, u.name_i) && s.is(p1, u.name_i)) return W::front_to_i;
    if (s.is(p1, u.back)) return W::front_back;
    if (to_low()) return W::front_to_low;
    return W::front;
  };
  auto central_list = [&]() -> W::Row {
    if (s.is(p1, u.front) || s.is(p1, u.back)) return W::cent_front_or_back;
    if (s.is(p1, u.glid)) return W::cent_glide;
    if (s.any(p1, {&u.name_N, &u.name_ly, &u.name_l})) return W::cent_lateral_or_palatal_nasal;
    if (s.any(p1, {&u.name_R, &u.name_r})) return W::cent_rhotic;
    return W::cent;
  };
  auto part_a = [&]() -> W::Row {
    if (s.boundary(u.phrase_edge) && s.named(r1, u.pause)) return W::phrase_end_pause;
    if (s.named(l1, u.hiatus) && s.named(r1, u.hiatus)) return W::hiatus_pair;
    if (s.same_name(r1, l1)) return W::same_phone;
    if (l1 != 0 && !s.is(l1, u.name_a) && (s.is(r1, u.name_r) || (s.is(r1, u.name_M) && s.is(s.r2, u.name_r))))
      return W::before_tap;
    if (s.is(r1, u.name_R)) return W::before_strong_r;
    if (s.is(l1, u.back)) return back_list();
    if (s.is(l1, u.front)) return front_list();
    if (s.is(l1, u.cent)) return central_list();
    return W::start;
  };
  int32_t d = V[part_a()].ms;
  // Then the nasal glide's own step.
  const auto& G = u.glide;
  using B = PorGlideTrans;
  const B::Row band = d >= G[B::long_].at_least ? B::long_ : d >= G[B::middle].at_least ? B::middle : B::short_;
  if (s.is(r1, u.name_M))
    d -= G[band].cut;
  else if (s.is(l1, u.name_M))
    d = G[band].after_glide;
  return dur.set(r, d);
}
RVM_SHARED(get_por_vow_trans_dur);

// get_portl_high_pal_trans_dur(D): after ly or N.
#define POR_PAL_TRANS_USES(X) POR_TRANS_CONTEXT(X) POR_TRANS_LIQUIDS(X)        \
  X(Value, high, "phone.place_of_artic=high")             \
  X(Value, name_a, "phone.name=a")                        \
  X(Streams, syllable_edge, "transitions.syllable_edge")  \
  X(Table<PorPalTrans>, ms, "por_pal_trans_ms")           \
  X(Rule, three_cluster, "three_cluster")
RVM_USES(PorPalTransUses, POR_PAL_TRANS_USES);

bool get_portl_high_pal_trans_dur(rvm::Rule& r, const PorPalTransUses& u, IntVar dur) {
  r.call(u.three_cluster, u.phone_end);
  const Sides s{r, u, u.phone_end.get(r)};
  using W = PorPalTrans;
  const uint32_t r1 = s.r1;
  auto row = [&]() -> W::Row {
    if (s.is(s.l1, u.stop) && s.named(r1, u.pause)) return W::stop_before_pause;
    if (s.is(r1, u.back) || s.is(r1, u.name_a)) {
      if (s.is(r1, u.high)) return W::back_high;
      if (s.stress(r1, 1)) return W::back_stressed;
      return W::back;
    }
    if (!s.boundary(u.syllable_edge) && (s.named(r1, u.lateral) || s.named(r1, u.strong_r)))
      return W::inside_syllable_listed;
    if (s.named(r1, u.lateral)) return W::before_lateral;
    if (s.named(r1, u.strong_r)) return W::before_strong_r;
    if (s.is(r1, u.son)) return s.stress(r1, 0) ? W::sonorant_unstressed : W::sonorant;
    return W::start;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_portl_high_pal_trans_dur);

// get_por_obstr_trans_dur(D): after a stop, fricative or nasal; a labial
// or alveolar L1 is settled by its own list.
#define POR_OBSTR_TRANS_USES(X) POR_TRANS_CONTEXT(X) POR_TRANS_LIQUIDS(X)      \
  X(Value, vel, "phone.place_of_artic=vel")               \
  X(Value, name_f, "phone.name=f")                        \
  X(Value, name_m, "phone.name=m")                        \
  X(Value, name_w, "phone.name=w")                        \
  X(Value, name_u, "phone.name=u")                        \
  X(Value, name_e, "phone.name=e")                        \
  X(Text, glide_y, "transitions.glide_y")                 \
  X(Text, rounded, "transitions.rounded_o")               \
  X(Streams, word_edge, "transitions.word_edge")          \
  X(Table<PorObstrTrans>, ms, "por_obstr_trans_ms")       \
  X(Rule, three_cluster, "three_cluster")
RVM_USES(PorObstrTransUses, POR_OBSTR_TRANS_USES);

bool get_por_obstr_trans_dur(rvm::Rule& r, const PorObstrTransUses& u, IntVar dur) {
  r.call(u.three_cluster, u.phone_end);
  const Sides s{r, u, u.phone_end.get(r)};
  using W = PorObstrTrans;
  const uint32_t l1 = s.l1, r1 = s.r1;
  auto row = [&]() -> W::Row {
    if (s.same_name(r1, l1)) return W::geminate;
    if (s.is(l1, u.stop) && s.closure(r1)) return W::stop_before_closure;
    if (s.is(r1, u.stop)) return W::before_stop;
    if (s.any(l1, {&u.fric, &u.nas}) && s.any(r1, {&u.fric, &u.nas})) return W::fricative_nasal_cluster;
    if (s.is(l1, u.stop) && s.named(r1, u.pause)) return W::stop_before_pause;
    if (s.named(r1, u.pause)) return W::before_pause;
    if (l1 != 0 && !s.is(l1, u.voic) && s.named(r1, u.lateral)) return W::voiceless_before_lateral;
    if (s.named(r1, u.strong_r) || s.named(r1, u.tap)) return W::before_rhotic;
    if (l1 != 0 && !s.is(l1, u.lab) && s.is(r1, u.low)) return W::non_labial_before_low;
    if (!s.boundary(u.word_edge) && s.named(r1, u.glide_y)) return W::before_glide_in_word;
    if (s.is(l1, u.lab)) {
      if (!s.is(l1, u.name_f) && !s.is(l1, u.name_m) && s.is(r1, u.front)) return W::labial_front;
      if (s.named(r1, u.rounded)) return W::labial_rounded;
      if (s.any(r1, {&u.name_w, &u.name_u})) return W::labial_w_or_u;
      return W::labial;
    }
    if (s.is(l1, u.alv)) {
      if (s.is(r1, u.name_e)) return W::alveolar_e;
      if (s.any(r1, {&u.name_w, &u.name_u})) return W::alveolar_w_or_u;
      if (s.is(r1, u.back)) return W::alveolar_back;
      return W::alveolar;
    }
    if (s.is(l1, u.vel) && s.is(r1, u.vow)) return W::velar_vowel;
    return W::start;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_por_obstr_trans_dur);

// get_por_son_trans_dur(D): after the other sonorants: the glides of low
// F2, the palatal glides and the lateral each have a list of their own.
#define POR_SON_TRANS_USES(X) POR_TRANS_CONTEXT(X) POR_TRANS_LIQUIDS(X)        \
  X(Value, name_l, "phone.name=l")                        \
  X(Text, back_w, "transitions.back_glide_w")             \
  X(Text, back_W, "transitions.back_glide_W")             \
  X(Text, velar_l, "transitions.velar_l")                 \
  X(Text, glide_y, "transitions.glide_y")                 \
  X(Text, glide_Y, "transitions.glide_Y")                 \
  X(Text, rounded, "transitions.rounded_o")               \
  X(Table<PorSonTrans>, ms, "por_son_trans_ms")           \
  X(Rule, three_cluster, "three_cluster")
RVM_USES(PorSonTransUses, POR_SON_TRANS_USES);

bool get_por_son_trans_dur(rvm::Rule& r, const PorSonTransUses& u, IntVar dur) {
  r.call(u.three_cluster, u.phone_end);
  const Sides s{r, u, u.phone_end.get(r)};
  using W = PorSonTrans;
  const uint32_t l1 = s.l1, r1 = s.r1;
  auto by_stress = [&](W::Row one, W::Row zero, W::Row other) {
    return s.stress(r1, 1) ? one : s.stress(r1, 0) ? zero : other;
  };
  auto row = [&]() -> W::Row {
    if (s.named(r1, u.strong_r) || s.named(r1, u.tap)) return W::before_rhotic;
    if (s.named(l1, u.back_w) || s.named(l1, u.back_W) || s.named(l1, u.velar_l)) {
      if (s.named(r1, u.pause)) return W::back_glide_pause;
      if (s.is(r1, u.front)) return W::back_glide_front;
      return W::back_glide;
    }
    if (s.named(l1, u.glide_y) || s.named(l1, u.glide_Y)) {
      if (s.named(r1, u.rounded)) return W::palatal_glide_rounded;
      if (s.is(r1, u.name_l)) return W::palatal_glide_lateral;
      if (s.is(r1, u.son)) return by_stress(W::palatal_glide_stressed, W::palatal_glide_unstressed, W::palatal_glide_sonorant);
      if (s.is(r1, u.con) && !s.is(r1, u.lab)) return W::palatal_glide_consonant;
      return W::palatal_glide;
    }
    if (s.named(l1, u.lateral)) {
      if (s.closure(r1)) return W::lateral_closure;
      if (s.named(r1, u.lateral)) return W::lateral_lateral;
      if (s.is(r1, u.glid)) return by_stress(W::lateral_stressed_glide, W::lateral_unstressed_glide, W::lateral_glide);
      if (s.is(r1, u.vow)) return W::lateral_vowel;
      return W::lateral;
    }
    return W::start;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_por_son_trans_dur);

}  // namespace ptbr::transitions
