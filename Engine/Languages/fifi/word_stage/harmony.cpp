// Vowel harmony around a candidate seam: the back and front vowel tests,
// the root boundary a harmony break may sit behind (a root's final l, r,
// n, and s or t before the consonants that may follow them), the roots
// listed as disharmonic, and the two seam tests of the compound search:
// a break in harmony across the point, and a vowel cluster that no single
// root holds.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/fifi/word_stage/stretch.h"
#include "Engine/Languages/fifi/word_stage/word_stage.h"

namespace fifi::word_stage {
namespace {

using rvm::PtrVar;
using Letters = std::initializer_list<const rvm::use::Text*>;

// Letter k of the stretch is one of the literals, tried in their order.
bool one_of(const Stretch& s, int k, Letters letters) {
  for (const rvm::use::Text* t : letters)
    if (s.letter(k, *t)) return true;
  return false;
}

#define FIND_ROOT_BOUNDARY_USES(X)        \
  X(Stream, inp, "inp")                   \
  X(Streams, fence, "word_stage.word_fence") \
  X(Text, k1, "root_boundary.k1")         \
  X(Text, k2, "root_boundary.k2")         \
  X(Text, k3, "root_boundary.k3")         \
  X(Text, k4, "root_boundary.k4")         \
  X(Text, k5, "root_boundary.k5")         \
  X(Text, k9, "root_boundary.k9")         \
  X(Text, k10, "root_boundary.k10")       \
  X(Text, k11, "root_boundary.k11")
RVM_USES(FindRootBoundaryUses, FIND_ROOT_BOUNDARY_USES);

// The boundary moves over a consonant that ends the root before it; s
// and t end one only before a consonant that may follow them there.
bool find_root_boundary(rvm::Rule& r, const FindRootBoundaryUses& u, PtrVar boundary, PtrVar end) {
  if (boundary.get() == 0) return false;
  const Stretch s(r, u.inp, u.fence, boundary.get());
  const int k = s.at();
  if (end.get() != 0 && s.place_of(end.get()) == k) return true;
  if (one_of(s, k, {&u.k1, &u.k2, &u.k3})) return boundary.set(r, s.mark(k + 1));
  if (s.letter(k, u.k4)) {
    if (one_of(s, k + 1, {&u.k10, &u.k5, &u.k11, &u.k1, &u.k2, &u.k3, &u.k9, &u.k4})) return false;
    return boundary.set(r, s.mark(k + 1));
  }
  if (s.letter(k, u.k5)) {
    if (one_of(s, k + 1, {&u.k2, &u.k5})) return false;
    return boundary.set(r, s.mark(k + 1));
  }
  return true;
}

#define VOWEL_CLASS_USES(X)     \
  X(Stream, inp, "inp")         \
  X(Text, F1, "harmony.F1")     \
  X(Text, F2, "harmony.F2")     \
  X(Text, F3, "harmony.F3")     \
  X(Text, B1, "harmony.B1")     \
  X(Text, B2, "harmony.B2")     \
  X(Text, B3, "harmony.B3")     \
  X(Ptr, front_mark, "front_vowel_mark")
RVM_USES(VowelClassUses, VOWEL_CLASS_USES);

// The letter just left of the point, whatever lies between them.
uint32_t letter_before(const rvm::Rule& r, int32_t inp, uint32_t mark) {
  const uint32_t m = mark == 0 ? 0 : r.context(mark, inp);
  return m == 0 ? 0 : r.next_token(m, inp, rvm::leftwards);
}

// Only the letter next to the point counts: a front vowel further left
// is not seen. The last one found is kept for the disharmonic roots.
bool is_front_vow(rvm::Rule& r, const VowelClassUses& u, PtrVar pos) {
  const uint32_t t = letter_before(r, u.inp, pos.get());
  for (const rvm::use::Text* f : {&u.F1, &u.F2, &u.F3})
    if (r.token_named(t, *f)) return u.front_mark.set(r, pos.get());
  return false;
}

bool is_back_vow(rvm::Rule& r, const VowelClassUses& u, PtrVar pos) {
  const uint32_t t = letter_before(r, u.inp, pos.get());
  return r.token_named(t, u.B1) || r.token_named(t, u.B2) || r.token_named(t, u.B3);
}

#define IS_ROOT_WITH_DISHARMONIC_VOWS_USES(X)                \
  X(Stream, inp, "inp")                                      \
  X(Set, disharmonic, "harmony.disharmonic_roots")           \
  X(Set, after_front, "harmony.after_front_roots")           \
  X(Set, after_front_b, "harmony.after_front_roots_b")       \
  X(Ptr, front_mark, "front_vowel_mark")
RVM_USES(IsRootWithDisharmonicVowsUses, IS_ROOT_WITH_DISHARMONIC_VOWS_USES);

bool is_root_with_disharmonic_vows(rvm::Rule& r, const IsRootWithDisharmonicVowsUses& u, PtrVar start, PtrVar end) {
  if (start.get() == 0 || end.get() == 0) return false;
  if (r.in_set(u.disharmonic, u.inp, start, end)) return true;
  if (u.front_mark.get(r) == 0) return false;
  return r.in_set(u.after_front, u.inp, start, end) || r.in_set(u.after_front_b, u.inp, start, end);
}

#define ROOT_DISHARMONIC_VOWS_USES(X)          \
  X(Stream, inp, "inp")                        \
  X(Streams, fence, "word_stage.word_fence")   \
  X(Rule, listed, "is_root_with_disharmonic_vows")
RVM_USES(RootDisharmonicVowsUses, ROOT_DISHARMONIC_VOWS_USES);

// Roots from the start ending at the earliest end or any later letter of
// the word, the shortest first.
bool root_disharmonic_vows(rvm::Rule& r, const RootDisharmonicVowsUses& u, PtrVar start, PtrVar earliest_end) {
  if (start.get() == 0 || earliest_end.get() == 0) return false;
  const Stretch s(r, u.inp, u.fence, start.get());
  const int first = s.place_of(earliest_end.get());
  if (first < s.at()) return false;
  const PtrVar end = r.ptr_local();
  for (int q = first; q <= s.size(); ++q) {
    end.set(r, s.mark(q));
    if (r.call(u.listed, start, end)) return true;
  }
  return false;
}

#define DISHARMONIC_VOWS_USES(X)                 \
  X(Stream, inp, "inp")                          \
  X(Streams, fence, "word_stage.morph_fence")    \
  X(Value, vow, "inp.letter_type=vow")           \
  X(Text, X1, "seam.X1")                         \
  X(Text, X2, "seam.X2")                         \
  X(Text, X3, "seam.X3")                         \
  X(Text, X4, "seam.X4")                         \
  X(Text, X5, "seam.X5")                         \
  X(Short, seam, "disharmonic_word")             \
  X(Rule, front, "is_front_vow")                 \
  X(Rule, back, "is_back_vow")                   \
  X(Rule, boundary, "find_root_boundary")
RVM_USES(DisharmonicVowsUses, DISHARMONIC_VOWS_USES);

// A break in harmony right after a front or back vowel, where a root
// can end: the seam may move over the root's final consonant (kylän|kauppa
// from kylä|nkauppa), and a consonant that begins a suffix of a loan root,
// followed by its vowel, is no seam.
bool disharmonic_vows(rvm::Rule& r, const DisharmonicVowsUses& u, PtrVar p) {
  if (p.get() == 0) return false;
  const Stretch s(r, u.inp, u.fence, p.get());
  const int k = s.at();
  int v = k;
  while (v < s.size() && !s.is(v, u.vow)) ++v;
  const bool found = v < s.size();
  if (found && v == k + 1 && one_of(s, k, {&u.X1, &u.X2, &u.X3, &u.X4, &u.X5})) return false;
  const PtrVar vowel_start = r.ptr_local(found ? s.mark(v) : 0u), vowel_end = r.ptr_local(found ? s.mark(v + 1) : 0u);
  if (r.call(u.front, p)) {
    if (!found || !r.call(u.back, vowel_end)) return false;
  } else if (r.call(u.back, p)) {
    if (!found || !r.call(u.front, vowel_end)) return false;
  } else {
    return false;
  }
  if (!r.call(u.boundary, p, vowel_start)) return false;
  return u.seam.set(r, int16_t{1});
}

#define COMPOUND_VOW_CLUSTER_USES(X)             \
  X(Stream, inp, "inp")                          \
  X(Streams, fence, "word_stage.morph_fence")    \
  X(Value, vow, "inp.letter_type=vow")           \
  X(Text, B1, "harmony.B1")                      \
  X(Text, B2, "harmony.B2")                      \
  X(Text, B3, "harmony.B3")                      \
  X(Text, F1, "harmony.F1")                      \
  X(Text, F2, "harmony.F2")                      \
  X(Text, F3, "harmony.F3")                      \
  X(Text, E1, "harmony.E1")                      \
  X(Text, E2, "harmony.E2")                      \
  X(Text, Q2, "seam.Q2")                         \
  X(Text, Q4, "seam.Q4")
RVM_USES(CompoundVowClusterUses, COMPOUND_VOW_CLUSTER_USES);

// A row of a cluster table: the long vowel and the vowels that may stand
// next to it across a seam.
struct ClusterRow {
  const rvm::use::Text* vowel;
  Letters neighbours;
};

bool row_holds(const Stretch& s, int long_at, int other_at, std::initializer_list<ClusterRow> rows) {
  for (const ClusterRow& row : rows)
    if (s.letter(long_at, *row.vowel)) return one_of(s, other_at, row.neighbours);
  return false;
}

// The cluster's shape decides: two vowels and two, one vowel before a
// long vowel, a long vowel before one vowel; any other shape is no seam.
bool compound_vow_cluster(rvm::Rule& r, const CompoundVowClusterUses& u, PtrVar p) {
  if (p.get() == 0) return false;
  const Stretch s(r, u.inp, u.fence, p.get());
  const int k = s.at();
  if (!s.is(k - 1, u.vow)) return false;
  int a = k - 1;
  while (s.is(a - 1, u.vow)) --a;
  int b = k;
  while (s.is(b, u.vow)) ++b;
  const int left = k - a, right = b - k;
  if (left == 2 && right == 2) {
    if (s.spells(a, u.Q4)) return false;
    return !(s.spells(a, u.Q2) && one_of(s, a + 2, {&u.B3, &u.B2}) && s.letter(a + 3, u.E1));
  }
  if (left == 1 && right == 2) {
    if (s.name(k) != s.name(k + 1)) return false;
    return row_holds(s, k, k - 1,
                     {{&u.B1, {&u.B3, &u.E2, &u.B2}}, {&u.F1, {&u.E1, &u.F3, &u.F2}}, {&u.F2, {&u.E2}}});
  }
  if (left == 2 && right == 1) {
    if (s.name(a) != s.name(a + 1)) return false;
    return row_holds(s, a, k,
                     {{&u.E2, {&u.F1, &u.F3, &u.F2}},
                      {&u.E1, {&u.F1, &u.F2}},
                      {&u.B2, {&u.B3, &u.E2}},
                      {&u.F1, {&u.E2, &u.E1, &u.F3}},
                      {&u.F3, {&u.E2, &u.F2}},
                      {&u.F2, {&u.E2, &u.F3}}});
  }
  return false;
}

}  // namespace

RVM_SHARED(find_root_boundary);
RVM_SHARED(is_front_vow);
RVM_SHARED(is_back_vow);
RVM_SHARED(is_root_with_disharmonic_vows);
RVM_SHARED_LOCALS(root_disharmonic_vows, 1);
RVM_SHARED_LOCALS(disharmonic_vows, 2);
RVM_SHARED(compound_vow_cluster);

}  // namespace fifi::word_stage
