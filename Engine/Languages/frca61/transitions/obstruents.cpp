// The transitions after a stop and after a fricative (Canada). A stop
// opens by the cluster it starts, the pause, then the vowel after it; a
// voiceless stop released into a dropped vowel keeps a longer release. A
// fricative half of an affricate keeps a short transition into j.
#include "Engine/Languages/frca61/transitions/transitions.h"

namespace frca61::transitions {

#define CANFREN_STOP_TRANS_USES(X)                 \
  FREN_TRANS_SIDES(X)                              \
  FREN_TRANS_FEATURES(X)                           \
  CANFREN_TRANS_LITERALS(X)                       \
  X(Value, name_r, "phone.name=r")                 \
  X(Value, ghost_0, "phone.diaph_ghost=+0")        \
  X(Table<CanfrenStopTrans>, ms, "canfren_stop_trans_ms")
RVM_USES(CanfrenStopTransUses, CANFREN_STOP_TRANS_USES);

// The result has two parts: row() picks one duration from the next phone and the stop, then an
// addition for a dropped vowel is laid over it. The helper lambdas each answer one context and
// always return a row, so once row() enters one, no later case is tried.
bool get_fren_stop_trans_dur(rvm::Rule& r, const CanfrenStopTransUses& u, rvm::IntVar dur) {
  using T = CanfrenStopTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next, n2 = a.next2;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto cur_is = [&](const rvm::use::Text& t) { return a.named(c, t); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  // The test for token 0 matters because the feature test is negated: a missing phone has no
  // voicing and would otherwise count as voiceless.
  const bool voiceless = c != 0 && !a.is(c, u.voic);
  const uint32_t left = u.cur_left.get(r), right = u.cur_right.get(r);
  // An s1 mark after the stop shuts off the three cluster cases before F, C and G. The stop is
  // then judged by the later rows, as if no cluster had begun.
  const bool s1_after = a.boundary_from(right, u.s1);
  auto s2_after = [&](uint32_t tok) { return tok != 0 && a.boundary_from(rvm::tok_right(tok), u.s2); };
  // The cluster closes a word: after the second phone, or after a third
  // that is literal X.
  auto word_closes = [&] { return s2_after(n) || (a.named(n2, u.X_) && s2_after(n2)); };
  auto cluster = [&] {
    // AE asks only for the longer form, with X as third phone. A word edge straight after n leaves
    // it in s2_1, whereas AF below accepts both forms.
    if (cur_is(u.AE)) return a.named(n2, u.X_) && s2_after(n2) ? T::s2_1_cluster : T::s2_1;
    if (cur_is(u.AA) && word_closes()) return T::s2_2;
    // Both edges are looked for around the stop itself, not around the cluster, so AG needs a word
    // mark on its left and on its right.
    if (cur_is(u.AG) && a.boundary_from(left, u.s2, rvm::Dir::left) && a.boundary_from(right, u.s2)) return T::s2_3;
    if (cur_is(u.AF)) return word_closes() ? T::s2_4_cluster : T::s2_4;
    return T::s2_5;
  };
  auto before_G = [&] {
    if (cur_is(u.AA)) return T::s4_AA;
    if (cur_is(u.AG)) return T::s4_AG;
    if (cur_is(u.S2p)) return T::s4_S2;
    if (cur_is(u.AE)) return T::s4_AE;
    return T::s4;
  };
  // AH has a row of its own here but not before G, where it shares s4. AF has none in either list
  // and takes the bare s5.
  auto before_pause = [&] {
    if (cur_is(u.AA)) return T::s5_AA;
    if (cur_is(u.AH)) return T::s5_AH;
    if (cur_is(u.AG)) return T::s5_AG;
    if (cur_is(u.S2p)) return T::s5_S2;
    if (cur_is(u.AE)) return T::s5_AE;
    return T::s5;
  };
  // The tests run from narrow to wide. A high back vowel gives s6_1, a high vowel that is not back
  // s6_2, and a back vowel reaches s6_6 only if it is not high and no named row took it.
  auto labial = [&] {
    if (N(u.high) && N(u.back)) return T::s6_1;
    if (N(u.high)) return T::s6_2;
    if (next_is(u.D) || next_is(u.N)) return T::s6_3;
    if (next_is(u.H) || (N(u.mid) && N(u.front))) return T::s6_4;
    if (next_is(u.J)) return T::s6_5;
    if (N(u.back)) return T::s6_6;
    return T::s6_7;
  };
  auto dental = [&] {
    if (next_is(u.I) || next_is(u.AI)) return T::s7_1;
    if (next_is(u.K) || next_is(u.L)) return T::s7_2;
    if (next_is(u.A)) return T::s7_3;
    if (N(u.back)) return T::s7_4;
    if (next_is(u.E)) return T::s7_5;
    return T::s7_6;
  };
  // A velar opening its syllable before a vowel.
  auto velar = [&] {
    // There is no return at the end of this block, so a vowel outside the named ones gets s8_6,
    // the same row as a velar that does not open its syllable.
    if (a.boundary_from(left, u.s1, rvm::Dir::left) && N(u.vow)) {
      if (next_is(u.I) || next_is(u.AI)) return T::s8_1;
      if (next_is(u.K) || next_is(u.L)) return T::s8_2;
      if (next_is(u.M) || next_is(u.O)) return T::s8_3;
      if (next_is(u.N) || next_is(u.D) || next_is(u.T)) return T::s8_4;
      if (next_is(u.H) || next_is(u.A)) return T::s8_5;
    }
    return T::s8_6;
  };
  auto row = [&] {
    // The phone r is excepted from the fricatives here so that it can reach the cluster and class
    // tests below. Any other fricative, a stop or a nasal ends the search at once, whatever the
    // current stop is.
    if (N(u.stop) || N(u.nas) || (N(u.fric) && !N(u.name_r))) return T::s1;
    if (!s1_after && next_is(u.F)) return cluster();
    if (!s1_after && next_is(u.C)) return voiceless ? T::s3_voiceless : T::s3_voiced;
    if (!s1_after && next_is(u.G)) return before_G();
    if (next_is(u.P)) return before_pause();
    if (cur_is(u.AA) || cur_is(u.AH)) return labial();
    if (cur_is(u.AG) || cur_is(u.S2p)) return dental();
    if (cur_is(u.AE) || cur_is(u.AF)) return velar();
    return T::s9;
  };
  int32_t ms = u.ms[row()].ms;
  // Whatever row held: the release into a dropped vowel.
  if (voiceless && N(u.ghost_0)) ms += u.ms[T::dropped_vowel_add].ms;
  return dur.set(r, ms);
}
RVM_SHARED(get_fren_stop_trans_dur);

#define CANFREN_FRIC_TRANS_USES(X)                 \
  FREN_TRANS_SIDES(X)                              \
  FREN_TRANS_FEATURES(X)                           \
  CANFREN_TRANS_LITERALS(X)                       \
  X(Value, name_l, "phone.name=l")                 \
  X(Value, name_r, "phone.name=r")                 \
  X(Value, ghost_D, "phone.diaph_ghost=+D")        \
  X(Value, ghost_T, "phone.diaph_ghost=+T")        \
  X(Table<CanfrenFricTrans>, ms, "canfren_fric_trans_ms")
RVM_USES(CanfrenFricTransUses, CANFREN_FRIC_TRANS_USES);

bool get_fren_fric_trans_dur(rvm::Rule& r, const CanfrenFricTransUses& u, rvm::IntVar dur) {
  using T = CanfrenFricTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next;
  auto C = [&](const rvm::use::Value& v) { return a.is(c, v); };
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  // A negated test must ask for a phone first, or the end of the stream would pass as a phone that
  // is not low.
  auto not_N = [&](const rvm::use::Value& v) { return n != 0 && !a.is(n, v); };
  auto cur_is = [&](const rvm::use::Text& t) { return a.named(c, t); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  const uint32_t left = u.cur_left.get(r);
  auto row = [&] {
    // The two affricate halves are tested before f7, which also answers for E and would take them
    // when its other conditions hold.
    if (C(u.ghost_D) && next_is(u.E)) return T::f1;
    if (C(u.ghost_T) && next_is(u.E)) return T::f2;
    if (N(u.fric)) return T::f3;
    if (N(u.stop)) return T::f4;
    if (N(u.nas)) return T::f5;
    if (!a.boundary_from(u.trans_right.get(r), u.s1) && N(u.name_r)) return T::f6;
    // The scan for s1 starts at the fricative's right edge here but at trans_right in the row
    // above, so the two tests can differ. The check on c keeps a missing phone from passing as not
    // labiodental.
    if (c != 0 && !C(u.labiodent) && !a.boundary_from(u.cur_right.get(r), u.s1) && next_is(u.E)) return T::f7;
    // This block and the two after it return in every branch, so a fricative that enters one never
    // reaches f11. Low vowels fail both f8_2 and f8_3 and, unless named earlier, end in f8_5.
    if (cur_is(u.Z) || cur_is(u.Y)) {
      if (next_is(u.G) || next_is(u.F)) return T::f8_1;
      if (N(u.back) && not_N(u.low)) return T::f8_2;
      if (N(u.front) && not_N(u.low)) return T::f8_3;
      if (next_is(u.P)) return T::f8_4;
      return T::f8_5;
    }
    if (cur_is(u.AK) || cur_is(u.AB)) {
      if (N(u.name_l)) return T::f9_1;
      if (N(u.back) && N(u.round)) return T::f9_2;
      if (N(u.front) && N(u.high)) return T::f9_3;
      if (next_is(u.P)) return T::f9_4;
      return T::f9_5;
    }
    if (cur_is(u.AL) || cur_is(u.AJ)) {
      if (N(u.front) && N(u.high)) return T::f10_1;
      if (N(u.back)) return T::f10_2;
      // Only AL has this row. Before a mid front vowel AL takes f10_3, while AJ runs on to f10_5.
      if (cur_is(u.AL) && (N(u.vow) || next_is(u.AC))) return T::f10_3;
      if (!a.boundary_from(left, u.s1, rvm::Dir::left) && N(u.stop)) return T::f10_4;
      return T::f10_5;
    }
    return T::f11;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fren_fric_trans_dur);

}  // namespace frca61::transitions
