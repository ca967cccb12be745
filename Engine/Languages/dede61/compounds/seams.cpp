// The consonants at a candidate cut: whether the first part may end in the
// consonants before it (word_final_cons) and whether the consonants on
// both sides may meet at a seam (compound_con_cluster). Both read the cut
// from compound_split and only test.
#include "Engine/Languages/dede61/compounds/compounds.h"

namespace dede61::compounds {
namespace {

using rvm::use::Text;

// The letters around the cut: L(1) the last of the first part, L(2) the
// one before it; R(1) the first of the second part.
struct AtCut {
  const Seam& w;
  int c;
  bool L(int k, const Text& t) const { return w.letter(c - k, t); }
  bool R(int k, const Text& t) const { return w.letter(c + k - 1, t); }
  template <class... T>
  bool R_any(int k, const T&... t) const {
    return (R(k, t) || ...);
  }
};

#define WORD_FINAL_CONS_USES(X)        \
  X(Ptr, split, "compound_split")      \
  X(Text, ng, "seam.ng")               \
  X(Text, e, "seam.e")                 \
  X(Texts, endings, kFinalConsEndings) \
  X(Text, K3, "seam.K3")               \
  X(Text, C, "compound.C")             \
  DEDE61_SEAM_USES(X)
// Consonant endings a first part may have, longest first.
constexpr char kFinalConsEndings[] = "seam.chts seam.sch seam.ch";
RVM_USES(WordFinalConsUses, WORD_FINAL_CONS_USES);

bool word_final_cons(rvm::Rule& r, const WordFinalConsUses& u) {
  const SpanSeam sp = cut_seam(r, u, u.split.get(r));
  const AtCut at{sp.seam, sp.s};
  if (sp.seam.ends(at.c, u.ng)) return !at.R(1, u.e);
  for (const Text& t : u.endings)
    if (sp.seam.ends(at.c, t)) return true;
  return at.L(1, u.K3) && !at.R(1, u.C);
}

}  // namespace

RVM_SHARED(word_final_cons);

namespace {

#define CON_CLUSTER_USES(X)                         \
  X(Value, con, "inp.letter_type=con")              \
  X(Value, vow, "inp.letter_type=vow")              \
  X(Ptr, split, "compound_split")                   \
  X(Text, S, "linking.s")                           \
  X(Text, B, "compound.B")                          \
  X(Text, C, "compound.C")                          \
  X(Text, D, "compound.D")                          \
  X(Text, G, "compound.G")                          \
  X(Text, H, "initial_part.H")                      \
  X(Text, K1, "seam.K1")                            \
  X(Text, K2, "seam.K2")                            \
  X(Text, K3, "seam.K3")                            \
  X(Text, K4, "seam.K4")                            \
  X(Text, K5, "seam.K5")                            \
  X(Text, K6, "seam.K6")                            \
  X(Text, K7, "seam.K7")                            \
  X(Text, K8, "seam.K8")                            \
  X(Text, K9, "seam.K9")                            \
  X(Text, K10, "seam.K10")                          \
  X(Text, K11, "seam.K11")                          \
  X(Text, K12, "seam.K12")                          \
  X(Text, K13, "seam.K13")                          \
  X(Text, K14, "seam.K14")                          \
  X(Text, K15, "seam.K15")                          \
  X(Text, M0, "seam.M0")                            \
  X(Text, M1, "seam.M1")                            \
  X(Text, M2, "seam.M2")                            \
  X(Text, M3, "seam.M3")                            \
  X(Text, M4, "seam.M4")                            \
  X(Text, M5, "seam.M5")                            \
  X(Text, M6, "seam.M6")                            \
  X(Text, M7, "seam.M7")                            \
  X(Set, second_parts, "words.set_184")             \
  X(Set, s_parts, "words.set_186")                  \
  X(Rule, legal_final, "ger_legal_word_final_cons") \
  DEDE61_SEAM_USES(X)
RVM_USES(ConClusterUses, CON_CLUSTER_USES);

// A part of the second part from `from` to any end from `shortest` letters
// after the cut up to the fence, nearest end first, is in the set.
bool second_part_in(const Seam& w, const rvm::use::Set& set, int c, int from, int shortest) {
  const int fence = w.region_end(c);
  for (int p = c + shortest; p <= fence; ++p)
    if (w.in(set, from, p)) return true;
  return false;
}

// A linking-looking s after the cut (row 4).
bool s_after_cut(const ConClusterUses& u, const AtCut& a) {
  const Seam& w = a.w;
  if (a.L(1, u.K3) || a.R(2, u.K4)) return true;
  if (!a.L(1, u.D) && a.R(2, u.K5)) return !second_part_in(w, u.second_parts, a.c, a.c + 1, 4);
  if (!w.is(a.c + 1, u.con) || w.region_end(a.c) - a.c < 5) return false;
  return second_part_in(w, u.s_parts, a.c, a.c, 5);
}

// A K5 after the cut (row 5).
bool k5_after_cut(const ConClusterUses& u, const AtCut& a) {
  const Seam& w = a.w;
  if (w.ends(a.c, u.M1)) return true;
  if (w.ends(a.c, u.M2)) {
    if (!a.R(2, u.C)) return true;
    if (!a.R_any(3, u.K11, u.D, u.K12)) return false;
  }
  if (w.region_end(a.c) - a.c < 3) return false;
  return second_part_in(w, u.second_parts, a.c, a.c, 3);
}

// A first part in K6 (row 13).
bool k6_before_cut(const ConClusterUses& u, const AtCut& a) {
  if (a.L(2, u.K6)) return true;
  if ((a.R(1, u.K8) && a.R_any(2, u.C, u.K5)) || a.w.begins(a.c + 1, u.M3)) return false;
  if (a.R_any(1, u.K6, u.K13, u.S)) return false;
  if (a.R(1, u.G)) return a.R_any(2, u.K6, u.K12, u.D);
  return true;
}

// A first part in s (row 16).
bool s_before_cut(const ConClusterUses& u, const AtCut& a) {
  const Seam& w = a.w;
  if (a.L(2, u.S) && a.R_any(1, u.K7, u.K8, u.K9, u.K10, u.B, u.K14, u.K11, u.D, u.K12, u.S, u.K1, u.K15, u.K2))
    return true;
  if (a.R_any(1, u.S, u.K4)) return false;
  if (a.R(1, u.G)) {
    if (w.begins(a.c + 1, u.M4)) return false;
    return !(a.L(2, u.H) && w.is(a.c - 3, u.con) && w.is(a.c + 1, u.vow));
  }
  if (w.begins(a.c, u.M5)) return false;
  return !(w.ends(a.c, u.M6) && w.begins(a.c, u.M7));
}

bool compound_con_cluster(rvm::Rule& r, const ConClusterUses& u) {
  const SpanSeam sp = cut_seam(r, u, u.split.get(r));
  const Seam& w = sp.seam;
  const AtCut a{w, sp.s};
  const int c = a.c;
  if (w.is(c - 1, u.con) && w.is(c - 2, u.con) && !r.call(u.legal_final, u.split)) return false;
  if (w.same_letter(c - 2, c - 1) && w.same_letter(c - 1, c)) return true;
  if (a.L(1, u.K1)) return true;
  if (w.begins(c, u.M0)) return true;
  if (a.L(1, u.K2)) return w.is(c - 2, u.con) || !a.R(1, u.K2);
  if (a.R(1, u.S)) return s_after_cut(u, a);
  if (a.R(1, u.K5)) return k5_after_cut(u, a);
  // Row 6 asks only its first matching letter, and passes on to row 7
  // when the letters before it do not decide.
  if ((a.L(1, u.K6) || a.L(1, u.K11) || a.L(1, u.D) || a.L(1, u.K12)) && a.L(2, u.B) && !a.L(3, u.K4)) return true;
  if (a.L(1, u.K7)) return !a.R_any(1, u.K6, u.K12);
  if (a.L(1, u.K8)) return a.L(2, u.D) || !a.R_any(1, u.K8, u.K6, u.D, u.K12);
  if (a.L(1, u.K9)) return !a.R_any(1, u.K9, u.K6, u.K12);
  if (a.L(1, u.K10)) {
    if (a.R_any(1, u.K10, u.K6, u.D, u.K12)) return false;
    return !a.R(1, u.K11) || a.L(2, u.D);
  }
  if (a.L(1, u.B)) {
    if (a.L(2, u.K4) && !a.L(3, u.S)) return !a.R(1, u.D);
    return !a.R_any(1, u.K6, u.K11, u.D, u.K12);
  }
  if (a.L(1, u.G)) return a.L(2, u.K4) || !a.R_any(1, u.K8, u.G, u.K6, u.K12, u.K2);
  if (a.L(1, u.K6)) return k6_before_cut(u, a);
  if (a.L(1, u.K11)) return !a.R_any(1, u.K7, u.K11, u.D, u.K12);
  if (a.L(1, u.D)) return a.L(2, u.D) || !a.R_any(1, u.K8, u.K10, u.G, u.K6, u.K12, u.K2);
  if (a.L(1, u.S)) return s_before_cut(u, a);
  if (a.L(1, u.K3)) return true;
  if (a.L(1, u.K5)) {
    if (a.R_any(1, u.B, u.K12)) return false;
    return !a.R(1, u.K2) || w.is(c - 2, u.con);
  }
  return false;
}

}  // namespace

RVM_SHARED(compound_con_cluster);

}  // namespace dede61::compounds
