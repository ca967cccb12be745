// The transitions after r and after the other sonorants, the glides
// (Canada): r by the phone after it and the consonant before it; a glide
// by which glide it is, then the phone after it.
#include "Engine/Languages/frca61/transitions/transitions.h"

namespace frca61::transitions {

#define CANFREN_R_TRANS_USES(X)                    \
  FREN_TRANS_SIDES(X)                              \
  FREN_TRANS_FEATURES(X)                           \
  CANFREN_TRANS_LITERALS(X)                       \
  X(Value, name_o, "phone.name=o")                 \
  X(Value, name_c, "phone.name=c")                 \
  X(Table<CanfrenRTrans>, ms, "canfren_r_trans_ms")
RVM_USES(CanfrenRTransUses, CANFREN_R_TRANS_USES);

bool get_fren_r_trans_dur(rvm::Rule& r, const CanfrenRTransUses& u, rvm::IntVar dur) {
  using T = CanfrenRTrans;
  const Around a{r, u};
  const uint32_t n = a.next, p = a.prev;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  // A word edge on r's right edge itself.
  const bool word_edge = a.edge(u.cur_right.get(r), u.s2.data()[0]);
  const bool after_voiced = a.is(p, u.con) && a.is(p, u.voic);
  // The consonant test is positive, so a missing phone or a vowel before r makes both flags false
  // and r10 to r12 are passed over.
  const bool after_voiceless = a.is(p, u.con) && !a.is(p, u.voic);
  auto row = [&] {
    if (next_is(u.P)) return T::r1;
    // The case with the word edge must precede the plain one, which would otherwise take every C.
    // F has a row only with the edge (r7); without it, F goes on to the class tests.
    if (word_edge && next_is(u.C)) return T::r2;
    if (next_is(u.C)) return T::r3;
    if (next_is(u.AC)) return T::r4;
    if (next_is(u.AB)) return T::r5;
    if (next_is(u.Z)) return T::r6;
    if (word_edge && next_is(u.F)) return T::r7;
    // This row looks two phones ahead and must stay above r9 and r17, which would take the stop on
    // its class alone.
    if (N(u.stop) && a.named(a.next2, u.C)) return T::r8;
    if (N(u.alv)) return T::r9;
    // A high front vowel gives r10 after a voiceless consonant but r11 or r11_X after a voiced
    // one. After a vowel it runs on to the rows from r13 down.
    if (after_voiceless && N(u.front) && N(u.high)) return T::r10;
    if (after_voiced && N(u.vow)) return next_is(u.X_) ? T::r11_X : T::r11;
    if (after_voiceless && N(u.vow)) return T::r12;
    if (next_is(u.M)) return T::r13;
    if (next_is(u.E) || next_is(u.O)) return T::r14;
    if (next_is(u.W)) return T::r15;
    if (N(u.pal)) return T::r16;
    if (N(u.nas) || N(u.stop) || N(u.fric)) return T::r17;
    if (N(u.front) && N(u.round)) return T::r18;
    if (next_is(u.G)) return T::r19;
    if (a.named(p, u.AA) && N(u.vow)) return T::r20;
    if (next_is(u.X_)) return T::r21;
    if (N(u.mid) && N(u.vow)) return T::r22;
    // The phones o and c are left out, so they reach r24 if no earlier row has taken them.
    if (N(u.son) && !N(u.name_o) && !N(u.name_c)) return T::r23;
    return T::r24;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fren_r_trans_dur);

#define CANFREN_SON_TRANS_USES(X)                  \
  FREN_TRANS_SIDES(X)                              \
  FREN_TRANS_FEATURES(X)                           \
  CANFREN_TRANS_LITERALS(X)                       \
  X(Table<CanfrenSonTrans>, ms, "canfren_son_trans_ms")
RVM_USES(CanfrenSonTransUses, CANFREN_SON_TRANS_USES);

// After the glottal test the current phone chooses a block, and each block ends in its own
// fallback. A glide thus never reaches the rows for pauses or other.
bool get_fren_son_trans_dur(rvm::Rule& r, const CanfrenSonTransUses& u, rvm::IntVar dur) {
  using T = CanfrenSonTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto cur_is = [&](const rvm::use::Text& t) { return a.named(c, t); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  auto row = [&] {
    if (N(u.glot)) return T::glot;
    if (cur_is(u.G)) {
      // An s1 edge on the glide's right edge bars this row. U is then tried against the rest of
      // the block and gets g2e or g2f unless it is named on the way.
      if (!a.edge(u.cur_right.get(r), u.s1.data()[0]) && next_is(u.U)) return T::g2a;
      if (next_is(u.M)) return T::g2b;
      if (next_is(u.N)) return T::g2c;
      if (next_is(u.H) || next_is(u.J)) return T::g2d;
      if (N(u.con) && !N(u.alv) && !N(u.pal)) return T::g2e;
      return T::g2f;
    }
    if (cur_is(u.E)) {
      if (next_is(u.I) || next_is(u.K) || next_is(u.L) || N(u.low)) return T::g3a;
      if (N(u.back)) return T::g3b;
      if (N(u.vow)) return T::g3c;
      if (next_is(u.F)) return T::g3d;
      if (next_is(u.Y) || next_is(u.C)) return T::g3e;
      if (N(u.con)) return T::g3f;
      return T::g3g;
    }
    if (cur_is(u.AC)) {
      if (next_is(u.I) || next_is(u.K) || next_is(u.L) || next_is(u.H)) return T::g4a;
      // Low is asked before back and front, so a low front vowel gets g4b whatever its stress.
      // Stress only splits the front vowels that are left, into g4d and g4e.
      if (N(u.low)) return T::g4b;
      if (N(u.back)) return T::g4c;
      if (N(u.front) && a.stress_is(n, 1)) return T::g4d;
      if (N(u.front)) return T::g4e;
      return T::g4f;
    }
    // Both phones must be pauses; a pause followed by anything else falls to the last row.
    if (cur_is(u.P) && next_is(u.P)) return T::pauses;
    return T::other;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fren_son_trans_dur);

}  // namespace frca61::transitions
