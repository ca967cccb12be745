// The transitions after a nasal consonant and after l (Canada): one
// decision list each, the first case that holds giving the duration; a
// phone that is not there holds no test, so the end of the stream takes
// the list's last row.
#include "Engine/Languages/frca61/transitions/transitions.h"

namespace frca61::transitions {
namespace {

// The phones from the token on read the literal's phones, one a token.
bool run_named(rvm::Rule& r, uint32_t tok, int32_t phone, const rvm::use::Text& t) {
  // Each pass compares one token with one element of the literal, then steps to the phone that
  // starts at that token's right edge. A two-element literal is therefore matched against tok and
  // the phone after it. Token 0 is tested before its name is read, so a run cut short by the end
  // of the stream fails.
  for (int k = 0; k < t.count; ++k) {
    if (tok == 0 || r.token_name(tok, phone) != t.data()[k]) return false;
    tok = r.next_token(rvm::tok_right(tok), phone);
  }
  // An empty literal matches nothing. Without this count test the loop would be skipped and the
  // run would pass as found.
  return t.count > 0;
}

}  // namespace

#define CANFREN_NAS_TRANS_USES(X)                 \
  FREN_TRANS_SIDES(X)                             \
  FREN_TRANS_FEATURES(X)                          \
  CANFREN_TRANS_LITERALS(X)                       \
  X(Value, name_S, "phone.name=S")                \
  X(Table<CanfrenNasTrans>, ms, "canfren_nas_trans_ms")
RVM_USES(CanfrenNasTransUses, CANFREN_NAS_TRANS_USES);

// The lambda row() only picks a row id; the table turns it into milliseconds and dur.set stores
// them. Most cases pair the current nasal with the next phone, so their order is part of the
// result.
bool get_fren_nas_trans_dur(rvm::Rule& r, const CanfrenNasTransUses& u, rvm::IntVar dur) {
  using T = CanfrenNasTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto cur_is = [&](const rvm::use::Text& t) { return a.named(c, t); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  // Named pairs stand before the classes that could also hold. With U as the current phone, n3, n4
  // and n10 are tried before n11, which takes any vowel after U or V; moving n11 up would swallow
  // those of their phones that are vowels.
  auto row = [&] {
    if (N(u.nas)) return T::n1;
    if (N(u.glot)) return T::n2;
    if (cur_is(u.U) && (next_is(u.I) || next_is(u.K) || next_is(u.L))) return T::n3;
    if (cur_is(u.U) && next_is(u.M)) return T::n4;
    if (cur_is(u.V) && (next_is(u.M) || next_is(u.N) || next_is(u.E))) return T::n5;
    // This case can look past the next phone: AD is matched as a run from n, one token for each
    // element.
    if (cur_is(u.V) && run_named(r, n, u.phone, u.AD)) return T::n6;
    if (cur_is(u.W) && N(u.vow)) return T::n7;
    if (cur_is(u.V) && next_is(u.G)) return T::n8;
    if (cur_is(u.V) && N(u.front)) return T::n9;
    if (cur_is(u.U) && N(u.back)) return T::n10;
    if ((cur_is(u.U) || cur_is(u.V)) && N(u.vow)) return T::n11;
    if (cur_is(u.W) && (next_is(u.I) || next_is(u.K) || next_is(u.R) || next_is(u.L) || next_is(u.G) ||
                        next_is(u.X_) || N(u.low)))
      return T::n12;
    // Neither this row nor n14 asks which nasal is current. A nasalized vowel that is neither back
    // nor low fails both and goes on to the later tests.
    if (N(u.back) || N(u.low)) return T::n13;
    if (N(u.vow) && !N(u.nasalized)) return T::n14;
    if (next_is(u.P)) return cur_is(u.U) ? T::n15_U : cur_is(u.V) ? T::n15_V : cur_is(u.W) ? T::n15_W : T::n15;
    if (N(u.alv) && a.is(c, u.vel)) return T::n16;
    if (N(u.stop)) return T::n17;
    if (next_is(u.C)) return T::n18;
    // S is held out of the fricative row, so it falls through to the rows below instead of taking
    // n19.
    if (N(u.fric) && !N(u.name_S)) return T::n19;
    if (next_is(u.F)) return T::n20;
    if (cur_is(u.V)) return next_is(u.G) ? T::n21_G : T::n21;
    return T::n22;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fren_nas_trans_dur);

#define CANFREN_L_TRANS_USES(X)                   \
  FREN_TRANS_SIDES(X)                             \
  FREN_TRANS_FEATURES(X)                          \
  CANFREN_TRANS_LITERALS(X)                       \
  X(Value, name_i, "phone.name=i")                \
  X(Value, name_j, "phone.name=j")                \
  X(Value, name_l, "phone.name=l")                \
  X(Value, name_o, "phone.name=o")                \
  X(Value, name_r, "phone.name=r")                \
  X(Value, name_u, "phone.name=u")                \
  X(Value, name_U, "phone.name=U")                \
  X(Table<CanfrenLTrans>, ms, "canfren_l_trans_ms")
RVM_USES(CanfrenLTransUses, CANFREN_L_TRANS_USES);

bool get_fren_l_trans_dur(rvm::Rule& r, const CanfrenLTransUses& u, rvm::IntVar dur) {
  using T = CanfrenLTrans;
  const Around a{r, u};
  const uint32_t n = a.next;
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  // A syllable or word edge among the marks before l.
  const uint32_t left = u.cur_left.get(r);
  // The scan goes leftward from l through either set of streams. Only l13 uses the answer, and it
  // also needs a sonorant after l, so an edge alone decides nothing.
  const bool edge_before = a.boundary_from(left, u.s1, rvm::Dir::left) || a.boundary_from(left, u.s2, rvm::Dir::left);
  auto row = [&] {
    if (N(u.glot)) return T::l1;
    // The phones with a row of their own come before the classes. Should r also carry the
    // fricative feature, it still gets l4 and not l5.
    if (N(u.name_j)) return T::l2;
    if (N(u.name_i)) return T::l3;
    if (N(u.name_r)) return T::l4;
    if (N(u.nas) || N(u.stop) || N(u.fric)) return T::l5;
    if (next_is(u.G)) return T::l6;
    if (next_is(u.X_) || next_is(u.H) || next_is(u.D) || next_is(u.N)) return T::l7;
    if (next_is(u.R)) return T::l8;
    if (next_is(u.P)) return T::l9;
    // These three are taken before the back class, which would otherwise give l11 to those of them
    // that are back.
    if (N(u.name_u) || N(u.name_U) || N(u.name_o)) return T::l10;
    if (N(u.back)) return T::l11;
    if (N(u.vow) || next_is(u.AC)) return T::l12;
    if (edge_before && N(u.son)) return T::l13;
    // An l after l is kept out of this row. With no edge before the first l it passes on to the
    // velar test and then to l16; with an edge, l13 has already taken it if it counts as a
    // sonorant.
    if (N(u.son) && !N(u.name_l) && !N(u.name_r)) return T::l14;
    if (N(u.vel)) return T::l15;
    return T::l16;
  };
  return dur.set(r, u.ms[row()].ms);
}
RVM_SHARED(get_fren_l_trans_dur);

}  // namespace frca61::transitions
