// The French rules of u, o and y, written for French in general (their
// France-only rows test the dialect), and the palatal glide as a nucleus,
// whose targets come from the high palatal locus rule.
#include <cstdint>

#include "Engine/Languages/frfr61/vowels/vowel_context.h"
#include "Engine/Languages/frfr61/vowels/vowels.h"

namespace frfr61::vowels {
namespace {

// Sets the targets of u, o, y and the nuclear glide by the same layering of defaults, one left row
// and one right row, with later writes winning. The dialect test sits inside single rows, so
// outside France French the P30 rows drop out and the rest of each list still applies. The glide
// differs: it has no right rows and hands its targets to a called locus rule before a last row of
// its own. The additional F4, F5 and B2 columns need the matching variables in the bindings
// further down.
#define U_COLUMNS(C) FREN_F123_COLUMNS(C) C(cell, F4_start) C(cell, F5_start) C(cell, B2)
#define U_ROWS(R)                                                                                                  \
  R(defaults, "defaults") R(after_bilabial, "after_bilabial") R(after_alveolar, "after_alveolar")                 \
  R(after_palatal, "after_palatal") R(before_alveolar_then_i_or_j, "before_alveolar_then_i_or_j")                 \
  R(before_P32, "before_P32") R(before_alveolar, "before_alveolar") R(before_palatal, "before_palatal")           \
  R(before_P30, "before_P30") R(unstressed, "unstressed") R(after_nasalized, "after_nasalized")
RVM_TABLE(UTargets, U_COLUMNS, U_ROWS);

#define O_ROWS(R)                                                                                                  \
  R(defaults, "defaults") R(after_P30, "after_P30") R(after_bilabial, "after_bilabial")                           \
  R(after_alveolar, "after_alveolar") R(after_velar, "after_velar") R(after_palatal_front, "after_palatal_front") \
  R(after_y, "after_y") R(before_alveolar, "before_alveolar") R(before_velar, "before_velar")
RVM_TABLE(OTargets, FREN_F123_COLUMNS, O_ROWS);

#define Y_COLUMNS(C) FREN_F123_COLUMNS(C) C(cell, F4_start) C(cell, F5_start)
#define Y_ROWS(R)                                                                                                  \
  R(defaults, "defaults") R(after_P30, "after_P30") R(after_P32, "after_P32") R(after_bilabial, "after_bilabial") \
  R(after_labiodental, "after_labiodental") R(after_alveolar, "after_alveolar") R(after_j_nuc, "after_j_nuc")     \
  R(after_palatal, "after_palatal") R(after_high_palatal, "after_high_palatal") R(after_velar, "after_velar")     \
  R(before_P30, "before_P30") R(before_velar, "before_velar") R(before_labial, "before_labial")                   \
  R(before_alveolar_or_a, "before_alveolar_or_a") R(before_nasalized, "before_nasalized")                         \
  R(before_palatal, "before_palatal")
RVM_TABLE(YTargets, Y_COLUMNS, Y_ROWS);

// F1 has a start column but no end column, so these rows cannot set the end of F1.
#define J_NUC_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define J_NUC_ROWS(R) \
  R(own, "own") R(after_a, "after_a") R(after_i_or_E, "after_i_or_E") R(after_oe, "after_oe") R(after_locus, "after_locus")
RVM_TABLE(JNucTargets, J_NUC_COLUMNS, J_NUC_ROWS);

#define U_USES(X)                                                                                                  \
  FREN_VOWEL_USES(X) X(Short, F4_start, "f4_start") X(Short, F5_start, "f5_start") X(Short, B2, "b2_target")     \
  X(Table<UTargets>, targets, "vowel_u")
RVM_USES(UUses, U_USES);
#define O_USES(X) FREN_VOWEL_USES(X) X(Table<OTargets>, targets, "vowel_o")
RVM_USES(OUses, O_USES);
#define Y_USES(X)                                                                                                  \
  FREN_VOWEL_USES(X) X(Short, F4_start, "f4_start") X(Short, F5_start, "f5_start") X(Table<YTargets>, targets, "vowel_y")
RVM_USES(YUses, Y_USES);
// The nuclear glide reads only its left neighbour: a body both French
// programs bind, against the literals of each.
#define J_NUC_USES(X)                                                                                              \
  FREN_SEGMENT_USES(X) X(Text, ph_a, "acoustic.ph_stanfren_ph_a") X(Text, ph_i, "acoustic.ph_stanfren_ph_i")     \
  X(Text, ph_E, "acoustic.ph_stanfren_ph_E") X(Text, ph_oe, "acoustic.ph_stanfren_ph_oe")                       \
  X(Table<JNucTargets>, targets, "vowel_j_nuc") X(Rule, locus, "fren_high_pal_Fv")
RVM_USES(JNucUses, J_NUC_USES);

bool fren_ph_u(rvm::Rule& r, const UUses& u) {
  const Segment<UUses> n(r, u, Segment<UUses>::Unfenced{});
  const auto& v = u.targets;
  using T = UTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  // Palatal fricatives are excluded on both sides of the u, so next to one the palatal rows do not
  // apply.
  const auto palatal_not_fric = is(u.palatal) && !is(u.fric);
  const Rows<T> left[] = {{on(prev, is(u.bilabial)), &v[T::after_bilabial]},
                          {on(prev, is(u.alveolar)), &v[T::after_alveolar]},
                          {on(prev, palatal_not_fric), &v[T::after_palatal]}};
  n.first(left);
  // The dialect is read once here, and the P30 row captures the result by value.
  const bool france_french = france(r, u);
  // The rows narrow from the top: an alveolar followed by i or j wins over before_P32, even when
  // that alveolar is P32. The P32 row in turn must stand before the plain alveolar row, which
  // would hold for the same phone.
  const Rows<T> right[] = {
      {on(next, is(u.alveolar)) && on(next2, is(u.named_i) || is(u.named_j)), &v[T::before_alveolar_then_i_or_j]},
      {on(next, is(u.alveolar)) && on(next, named(u.P32)), &v[T::before_P32]},
      {on(next, is(u.alveolar)), &v[T::before_alveolar]},
      {on(next, palatal_not_fric), &v[T::before_palatal]},
      {rvm::when([=] { return france_french; }) && on(next, named(u.P30)), &v[T::before_P30]}};
  n.first(right);
  // This comes after both lists and so overrides their values. Only stress 0 or a negative word
  // level counts, so a vowel of stress 2 in a word of level 0 is not treated as unstressed, unlike
  // in the weak test of the a rule.
  if (cur_stress(n, u, 0) || u.word_stress.get(r) < 0) n.apply(v[T::unstressed]);
  // The nasalized test is separate from the left list and applied last, so it can add to a left
  // row and has the final say on any target both write, even over the unstressed row.
  if (n.holds(is(u.nasalized), prev)) n.apply(v[T::after_nasalized]);
  return true;
}

bool fren_ph_o(rvm::Rule& r, const OUses& u) {
  const Segment<OUses> n(r, u, Segment<OUses>::Unfenced{});
  const auto& v = u.targets;
  using T = OTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  const bool france_french = france(r, u);
  // The P30 row stands first and depends on the dialect. Outside France French a P30 on the left
  // falls through to the feature rows below it.
  const Rows<T> left[] = {
      {rvm::when([=] { return france_french; }) && on(prev, named(u.P30)), &v[T::after_P30]},
      {on(prev, is(u.bilabial)), &v[T::after_bilabial]},
      {on(prev, is(u.alveolar)), &v[T::after_alveolar]},
      {on(prev, is(u.velar)), &v[T::after_velar]},
      {on(prev, named(u.P33) || named(u.ph_j_nuc) || named(u.ph_i)), &v[T::after_palatal_front]},
      {on(prev, named(u.ph_y)), &v[T::after_y]}};
  // After P30 the lowered start F2 is held to the end.
  if (n.first(left) && france_french && n.holds(named(u.P30), prev)) n.set(F2e, n.get(F2s));
  // These rows run after the F2 end has been copied from the start, so an alveolar or velar on the
  // right can still replace the held value. The open E rule returns early before P30 instead, and
  // its copied ends stay.
  const Rows<T> right[] = {{on(next, is(u.alveolar)), &v[T::before_alveolar]},
                           {on(next, is(u.velar)), &v[T::before_velar]}};
  n.first(right);
  return true;
}

bool fren_ph_y(rvm::Rule& r, const YUses& u) {
  const Segment<YUses> n(r, u, Segment<YUses>::Unfenced{});
  const auto& v = u.targets;
  using T = YTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  const auto france_french = rvm::when([&] { return france(r, u); });
  // The literal rows for P32 and the nuclear glide come ahead of the feature rows they could
  // overlap. Palatals are then split by height: the two rows exclude each other, so their relative
  // order does not matter, but the glide row must stay above both to be reached by a glide that is
  // palatal.
  const Rows<T> left[] = {{france_french && on(prev, named(u.P30)), &v[T::after_P30]},
                          {on(prev, named(u.P32)), &v[T::after_P32]},
                          {on(prev, is(u.bilabial)), &v[T::after_bilabial]},
                          {on(prev, is(u.labiodental)), &v[T::after_labiodental]},
                          {on(prev, is(u.alveolar)), &v[T::after_alveolar]},
                          {on(prev, named(u.ph_j_nuc)), &v[T::after_j_nuc]},
                          {on(prev, is(u.palatal) && !is(u.high)), &v[T::after_palatal]},
                          {on(prev, is(u.palatal) && is(u.high)), &v[T::after_high_palatal]},
                          {on(prev, is(u.velar)), &v[T::after_velar]}};
  n.first(left);
  // Only a palatal that is not high has a row on this side; a high one gets no right row unless an
  // earlier test holds for it. A following a shares the alveolar row, and that row comes before
  // the nasalized one, so a phone that meets both tests takes the alveolar targets.
  const Rows<T> right[] = {{france_french && on(next, named(u.P30)), &v[T::before_P30]},
                           {on(next, is(u.velar)), &v[T::before_velar]},
                           {on(next, is(u.bilabial) || is(u.labiodental)), &v[T::before_labial]},
                           {on(next, is(u.alveolar) || is(u.named_a)), &v[T::before_alveolar_or_a]},
                           {on(next, is(u.nasalized)), &v[T::before_nasalized]},
                           {on(next, is(u.palatal) && !is(u.high)), &v[T::before_palatal]}};
  n.first(right);
  return true;
}

// The glide's own targets and left rows come before the locus rule, which
// writes every edge target of a high palatal sound and so overwrites them:
// they are kept in this order (README.md, "Values the locus rule
// overwrites").
bool fren_ph_j_nuc(rvm::Rule& r, const JNucUses& u) {
  const Segment<JNucUses> n(r, u, Segment<JNucUses>::Unfenced{});
  const auto& v = u.targets;
  using T = JNucTargets;
  n.apply(v[T::own]);
  const auto prev = n.prev();
  // Only the left neighbour is read. The i and E literals share one row, and any other phone
  // leaves the glide's own targets in place until the locus rule runs.
  const Rows<T> left[] = {{on(prev, named(u.ph_a)), &v[T::after_a]},
                          {on(prev, named(u.ph_i) || named(u.ph_E)), &v[T::after_i_or_E]},
                          {on(prev, named(u.ph_oe)), &v[T::after_oe]}};
  n.first(left);
  r.call(u.locus);
  // This row is applied after the locus call, so its values are the ones that last. A target that
  // must survive the locus rule belongs in after_locus; the same value put in own or in a left row
  // would be overwritten.
  n.apply(v[T::after_locus]);
  return true;
}

}  // namespace

RVM_SHARED(fren_ph_u);
RVM_SHARED(fren_ph_o);
RVM_SHARED(fren_ph_y);
RVM_SHARED(fren_ph_j_nuc);

}  // namespace frfr61::vowels
