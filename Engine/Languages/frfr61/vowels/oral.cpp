// The open vowel a and the other oral vowels of France French (e, E, i,
// eu, oe, c), with the shift of an unstressed e or i towards its
// neighbours. Each rule: its own targets, the first left-context row that
// holds, the first right-context row that holds, then its adjustments; a
// row's targets are the row of the rule's table (vowels.data) named by the
// context.
#include <cstdint>

#include "Engine/Languages/frfr61/vowels/vowel_context.h"
#include "Engine/Languages/frfr61/vowels/vowels.h"

namespace frfr61::vowels {
namespace {

// Layers table rows onto the current segment's shared target variables: a vowel rule applies its
// defaults, then at most one row for the phones before it and one for the phones after it, so the
// later step has the last word on a target both write. Row order in the left and right lists is
// part of the behaviour, with narrow contexts ahead of the wide ones they overlap. The e and i
// rules end by calling adjust_unstressed_ie, which works on the targets just set and is bound
// twice, once for each way of naming the context.
#define A_ROWS(R)                                                                                                  \
  R(defaults, "defaults") R(final_stressed, "final_stressed") R(after_a_nas, "after_a_nas")                       \
  R(after_P34, "after_P34") R(after_labial, "after_labial") R(after_front_vowel, "after_front_vowel")             \
  R(after_P30_before_P31, "after_P30_before_P31") R(after_P30, "after_P30") R(after_alveolar, "after_alveolar")   \
  R(after_k_before_P30, "after_k_before_P30") R(after_k, "after_k")                                               \
  R(after_velar_before_P30, "after_velar_before_P30") R(after_velar, "after_velar")                               \
  R(before_alveolar_then_i_or_j, "before_alveolar_then_i_or_j") R(before_alveolar, "before_alveolar")             \
  R(before_velar, "before_velar") R(before_palatal, "before_palatal") R(before_labial, "before_labial")           \
  R(before_P30_rounding, "before_P30_rounding") R(before_W2, "before_W2") R(before_P30, "before_P30")             \
  R(raised, "raised") R(no_prev_unstressed, "no_prev_unstressed") R(short_, "short")
RVM_TABLE(ATargets, FREN_F123_LIMIT_COLUMNS, A_ROWS);

#define E_ROWS(R)                                                                                                  \
  R(defaults, "defaults") R(after_P30, "after_P30") R(after_velar, "after_velar")                                 \
  R(after_alveolar, "after_alveolar") R(after_H, "after_H") R(after_palatal, "after_palatal")                     \
  R(after_bilabial, "after_bilabial") R(before_velar, "before_velar") R(before_labial, "before_labial")
RVM_TABLE(ETargets, FREN_F123_COLUMNS, E_ROWS);

// The extra B1 column needs the B1 variable that OPEN_E_USES binds; the other vowels here have
// neither.
#define OPEN_E_COLUMNS(C) FREN_F123_COLUMNS(C) C(cell, B1)
#define OPEN_E_ROWS(R)                                                                                             \
  R(defaults, "defaults") R(after_P30, "after_P30") R(after_labiodental, "after_labiodental")                     \
  R(after_velar, "after_velar") R(after_alveolar, "after_alveolar") R(before_nj_or_j, "before_nj_or_j")           \
  R(before_alveolar, "before_alveolar")
RVM_TABLE(OpenETargets, OPEN_E_COLUMNS, OPEN_E_ROWS);

#define I_ROWS(R)                                                                                                  \
  R(defaults, "defaults") R(after_P32, "after_P32") R(after_P30, "after_P30") R(after_P34, "after_P34")           \
  R(after_labial, "after_labial") R(after_front_mid, "after_front_mid") R(after_H, "after_H")                     \
  R(before_bilabial_or_w, "before_bilabial_or_w") R(before_labial, "before_labial")
RVM_TABLE(ITargets, FREN_F123_COLUMNS, I_ROWS);

#define EU_ROWS(R)                                                                                                 \
  R(defaults, "defaults") R(after_palatal, "after_palatal") R(after_velar, "after_velar")                         \
  R(after_P30, "after_P30") R(before_labial, "before_labial") R(before_P30, "before_P30")
RVM_TABLE(EuTargets, FREN_F123_COLUMNS, EU_ROWS);

#define OE_ROWS(R)                                                                                                 \
  R(defaults, "defaults") R(after_alveolar, "after_alveolar") R(after_bilabial, "after_bilabial")                 \
  R(after_labiodental, "after_labiodental") R(after_palatal, "after_palatal") R(after_velar, "after_velar")       \
  R(after_P30, "after_P30") R(before_word_final_P30, "before_word_final_P30") R(before_P30, "before_P30")         \
  R(before_j_nuc, "before_j_nuc") R(before_bilabial, "before_bilabial") R(final_unstressed, "final_unstressed")
RVM_TABLE(OeTargets, FREN_F123_COLUMNS, OE_ROWS);

// The two F4 columns go with the F4_start and F4_end variables bound in C_USES, so a column added
// here needs its binding there too.
#define C_COLUMNS(C) FREN_F123_COLUMNS(C) C(cell, F4_start) C(cell, F4_end)
#define C_ROWS(R)                                                                                                  \
  R(defaults, "defaults") R(after_labial, "after_labial") R(after_r_after_bilabial, "after_r_after_bilabial")     \
  R(after_P30, "after_P30") R(after_palatal, "after_palatal") R(after_velar, "after_velar")                       \
  R(before_labial, "before_labial") R(before_P30, "before_P30") R(before_l, "before_l")                           \
  R(before_alveolar, "before_alveolar") R(before_velar, "before_velar")
RVM_TABLE(CTargets, C_COLUMNS, C_ROWS);

// There is no F1_end column, so the shift rows leave the end of F1 as the vowel rule set it. The
// numbers list carries the duration limit that the after_consonant step reads.
#define IE_COLUMNS(C) \
  C(cell, F1_start) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)
#define IE_ROWS(R) \
  R(raise, "raise") R(after_vowel, "after_vowel") R(before_vowel, "before_vowel") R(after_consonant, "after_consonant")
RVM_TABLE(IeShifts, IE_COLUMNS, IE_ROWS);

#define A_USES(X) FREN_VOWEL_USES(X) X(Table<ATargets>, targets, "vowel_a")
RVM_USES(AUses, A_USES);
// The adjustment is bound by rule name and not called as a C++ function, so the same body of the e
// rule can reach whichever binding carries that name.
#define E_USES(X) \
  FREN_VOWEL_USES(X) X(Table<ETargets>, targets, "vowel_e") X(Rule, adjust_ie, "adjust_unstressed_ie")
RVM_USES(EUses, E_USES);
#define OPEN_E_USES(X) FREN_VOWEL_USES(X) X(Short, B1, "b1_target") X(Table<OpenETargets>, targets, "vowel_E")
RVM_USES(OpenEUses, OPEN_E_USES);
#define I_USES(X) \
  FREN_VOWEL_USES(X) X(Table<ITargets>, targets, "vowel_i") X(Rule, adjust_ie, "adjust_unstressed_ie")
RVM_USES(IUses, I_USES);
#define EU_USES(X) FREN_VOWEL_USES(X) X(Table<EuTargets>, targets, "vowel_eu")
RVM_USES(EuUses, EU_USES);
#define OE_USES(X) FREN_VOWEL_USES(X) X(Table<OeTargets>, targets, "vowel_oe")
RVM_USES(OeUses, OE_USES);
#define C_USES(X) \
  FREN_VOWEL_USES(X) X(Short, F4_start, "f4_start") X(Short, F4_end, "f4_end") X(Table<CTargets>, targets, "vowel_c")
RVM_USES(CUses, C_USES);
#define IE_USES(X) FREN_VOWEL_USES(X) X(Table<IeShifts>, shifts, "unstressed_ie")
RVM_USES(IeUses, IE_USES);
// The Canadian form reads what the shift needs of the vowel's context by
// the Canadian rules' names (the word edge is their unit literal
// v_unit_s), and the unit whose edge before the previous phone keeps an
// unstressed e as it is.
#define CANADA_IE_USES(X)                                                                                         \
  FREN_SEGMENT_USES(X)                                                                                            \
  X(Short, syll_stress, "syll_stress") X(Short, word_stress, "word_stress_level") X(Real, duration, "seg_dur")    \
  X(Short, dialect, "dialect_id") X(Short, standard, "dialect_standard") X(Short, canadian, "dialect_canadian")   \
  X(Field, stress, "phone.stress") X(Value, son, "phone.sonority=son") X(Value, named_r, "phone.name=r")          \
  X(Value, named_j, "phone.name=j") X(Streams, word_edge, "v_unit_s") X(Streams, unit_t, "v_unit_t")              \
  X(Table<IeShifts>, shifts, "unstressed_ie")
RVM_USES(CanadaIeUses, CANADA_IE_USES);

bool stanfren_ph_a(rvm::Rule& r, const AUses& u) {
  const Segment<AUses> n(r, u, Segment<AUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ATargets;
  n.apply(v[T::defaults]);
  // This row goes on before the context rows, so a neighbour's row can still overwrite its
  // targets. The oe rule does the reverse and applies its word-final row last.
  if (u.syll_stress.get(r) == 1 && ends_word(r, u)) n.apply(v[T::final_stressed]);
  const auto prev = n.prev(), prev2 = n.before_prev(), next = n.next(), next2 = n.after_next();
  const auto labial = is(u.bilabial) || is(u.labiodental);
  // The first row that holds wins, so the paired contexts stand before the plain ones: with P30
  // before and P31 after, after_P30 would otherwise hide after_P30_before_P31. The k rows precede
  // the velar rows for the same reason, k being a velar. The labial row is refused when the phone
  // before the labial is high and front, as in i-p-a; the search then goes on to the later rows.
  const Rows<T> left[] = {
      {on(prev, named(u.ph_a_nas)), &v[T::after_a_nas]},
      {on(prev, named(u.P34)), &v[T::after_P34]},
      {on(prev, labial) && !on(prev2, is(u.high) && is(u.front)), &v[T::after_labial]},
      {on(prev, named(u.ph_i) || named(u.ph_e) || named(u.ph_E) || named(u.ph_y) || named(u.ph_j_nuc)),
       &v[T::after_front_vowel]},
      {on(prev, named(u.P30)) && on(next, named(u.P31)), &v[T::after_P30_before_P31]},
      {on(prev, named(u.P30)), &v[T::after_P30]},
      {on(prev, is(u.alveolar)), &v[T::after_alveolar]},
      {on(prev, is(u.named_k)) && on(next, named(u.P30)), &v[T::after_k_before_P30]},
      {on(prev, is(u.named_k)), &v[T::after_k]},
      {on(prev, is(u.velar)) && on(next, named(u.P30)), &v[T::after_velar_before_P30]},
      {on(prev, is(u.velar)), &v[T::after_velar]}};
  n.first(left);
  // An alveolar followed by i or j has to be tested before the plain alveolar row, which would
  // also hold. The two narrower P30 rows come before before_P30 likewise: the first needs P34 on
  // the left, or a rounded phone or l after the P30, and the second tests the W2 literal at the
  // same next phone. A labial followed by a front phone does not take before_labial.
  const Rows<T> right[] = {
      {on(next, is(u.alveolar)) && on(next2, is(u.named_i) || is(u.named_j)), &v[T::before_alveolar_then_i_or_j]},
      {on(next, is(u.alveolar)), &v[T::before_alveolar]},
      {on(next, is(u.velar)), &v[T::before_velar]},
      {on(next, is(u.palatal)), &v[T::before_palatal]},
      {on(next, labial) && !on(next2, is(u.front)), &v[T::before_labial]},
      {on(next, named(u.P30)) && (on(prev, named(u.P34)) || on(next2, is(u.round) || is(u.named_l))),
       &v[T::before_P30_rounding]},
      {on(next, named(u.P30)) && on(next, named(u.W2)), &v[T::before_W2]},
      {on(next, named(u.P30)), &v[T::before_P30]}};
  n.first(right);
  // F1 is raised between two close or obstruent neighbours of a weak
  // vowel, and in a short vowel between two front consonants.
  const auto closing = !is(u.son) || is(u.high);
  // Stress values 0 and 2 both count as weak here. A negative word stress level is a separate way
  // into the raised row below and does not open the no_prev_unstressed row.
  const bool weak = cur_stress(n, u, 0) || cur_stress(n, u, 2);
  const bool both = n.exists(prev) && n.exists(next);
  // Both neighbours must exist and be non-sonorant or high, and one of three further conditions
  // must hold. Between two stops, a vowel of stress 1 in a word of level 0 is not raised, since it
  // is neither weak nor in a negative word, and stops are not high. The same vowel between two i
  // phones is raised, because both are high. The branches are exclusive: the other row needs the
  // previous phone to be absent.
  if (both && n.holds(closing, prev) && n.holds(closing, next) &&
      (weak || u.word_stress.get(r) < 0 || (n.holds(is(u.high), prev) && n.holds(is(u.high), next))))
    n.apply(v[T::raised]);
  else if (!n.exists(prev) && !n.edge_before(u.phrase_edge) && weak)
    n.apply(v[T::no_prev_unstressed]);
  const auto front_consonant = labial || is(u.alveolar);
  // The short row is taken only while the F1 start still has its default value, so an earlier row
  // that moved it blocks this step. The comparison is with the table, so it follows a change to
  // the default. The duration test is strict: with a limit of 60, a vowel of 59 passes and one of
  // 60 does not.
  if (u.duration.get(r) < limit(v[T::short_].numbers) && n.get(F1s) == v[T::defaults].F1_start.value &&
      n.holds(front_consonant, prev) && n.holds(front_consonant, next))
    n.apply(v[T::short_]);
  return true;
}

bool stanfren_ph_e(rvm::Rule& r, const EUses& u) {
  const Segment<EUses> n(r, u, Segment<EUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ETargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  // A phone that meets several of these tests takes the earliest row, so P30 is tried before the
  // place features.
  const Rows<T> left[] = {{on(prev, named(u.P30)), &v[T::after_P30]},
                          {on(prev, is(u.velar)), &v[T::after_velar]},
                          {on(prev, is(u.alveolar)), &v[T::after_alveolar]},
                          {on(prev, is(u.named_H)), &v[T::after_H]},
                          {on(prev, is(u.palatal)), &v[T::after_palatal]},
                          {on(prev, is(u.bilabial)), &v[T::after_bilabial]}};
  n.first(left);
  // A labial followed by i or y is left out of before_labial, so the e then keeps the end targets
  // it already has.
  const Rows<T> right[] = {
      {on(next, is(u.velar)), &v[T::before_velar]},
      {on(next, is(u.bilabial) || is(u.labiodental)) && !on(next2, is(u.named_i) || is(u.named_y)),
       &v[T::before_labial]}};
  n.first(right);
  // The argument 1 tells the shared adjustment that the vowel is e. The call must stay last: the
  // adjustment writes over targets chosen above, and a context row applied after it would undo the
  // shift.
  r.call(u.adjust_ie, r.short_local(1));
  return true;
}

bool stanfren_ph_E(rvm::Rule& r, const OpenEUses& u) {
  const Segment<OpenEUses> n(r, u, Segment<OpenEUses>::Unfenced{});
  const auto& v = u.targets;
  using T = OpenETargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  // The l is taken out of the alveolar class for both lists, so an l on either side does not bring
  // in an alveolar row.
  const auto alveolar_not_l = is(u.alveolar) && !is(u.named_l);
  // The after_alveolar row also looks at the right side: a next phone must exist and must not be
  // r. The existence test is needed because a negated r test alone does not say that there is a
  // phone there.
  const Rows<T> left[] = {
      {on(prev, named(u.P30)), &v[T::after_P30]},
      {on(prev, is(u.labiodental)), &v[T::after_labiodental]},
      {on(prev, is(u.velar)), &v[T::after_velar]},
      {on(prev, alveolar_not_l) && rvm::when([&] { return n.exists(next); }) && !on(next, is(u.named_r)),
       &v[T::after_alveolar]}};
  n.first(left);
  // Before P30 the vowel holds its start targets to its end.
  if (n.holds(named(u.P30), next)) {
    // The start values are copied after the defaults and the left row have been applied, so the
    // end follows whichever of them set the start: a start F2 of 1700 gives an end F2 of 1700. The
    // early return keeps the right rows from replacing the copied ends.
    n.set(F2e, n.get(F2s));
    n.set(F3e, n.get(F3s));
    return true;
  }
  const Rows<T> right[] = {{on(next, is(u.named_nj) || is(u.named_j)), &v[T::before_nj_or_j]},
                           {on(next, alveolar_not_l), &v[T::before_alveolar]}};
  n.first(right);
  return true;
}

bool stanfren_ph_i(rvm::Rule& r, const IUses& u) {
  const Segment<IUses> n(r, u, Segment<IUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ITargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  const auto labial = is(u.labiodental) || is(u.bilabial);
  // The three literal rows come before the feature rows, so a phone that meets both kinds of test
  // is treated by its literal.
  const Rows<T> left[] = {{on(prev, named(u.P32)), &v[T::after_P32]},
                          {on(prev, named(u.P30)), &v[T::after_P30]},
                          {on(prev, named(u.P34)), &v[T::after_P34]},
                          {on(prev, labial), &v[T::after_labial]},
                          {on(prev, is(u.front) && is(u.mid)), &v[T::after_front_mid]},
                          {on(prev, is(u.named_H)), &v[T::after_H]}};
  n.first(left);
  // After P32 the first row is barred, but a bilabial on the right still meets the second, whose
  // labial test covers bilabials and labiodentals. With P32 before and p after, the i therefore
  // takes before_labial, while without the P32 it takes before_bilabial_or_w.
  const Rows<T> right[] = {
      {!on(prev, named(u.P32)) && on(next, is(u.bilabial) || is(u.named_w)), &v[T::before_bilabial_or_w]},
      {on(next, labial), &v[T::before_labial]}};
  n.first(right);
  // The argument 0 marks the vowel as i, which skips the steps of the adjustment kept for e. As in
  // the e rule, the call follows all the context rows.
  r.call(u.adjust_ie, r.short_local(0));
  return true;
}

bool stanfren_ph_eu(rvm::Rule& r, const EuUses& u) {
  const Segment<EuUses> n(r, u, Segment<EuUses>::Unfenced{});
  const auto& v = u.targets;
  using T = EuTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  // P30 is tried last here, unlike in the e and i rules, so a phone that also counted as palatal
  // or velar would take the place row.
  const Rows<T> left[] = {{on(prev, is(u.palatal)), &v[T::after_palatal]},
                          {on(prev, is(u.velar)), &v[T::after_velar]},
                          {on(prev, named(u.P30)), &v[T::after_P30]}};
  n.first(left);
  const Rows<T> right[] = {{on(next, is(u.labiodental) || is(u.bilabial)), &v[T::before_labial]},
                           {on(next, named(u.P30)), &v[T::before_P30]}};
  n.first(right);
  return true;
}

bool stanfren_ph_oe(rvm::Rule& r, const OeUses& u) {
  const Segment<OeUses> n(r, u, Segment<OeUses>::Unfenced{});
  const auto& v = u.targets;
  using T = OeTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  const Rows<T> left[] = {{on(prev, is(u.alveolar)), &v[T::after_alveolar]},
                          {on(prev, is(u.bilabial)), &v[T::after_bilabial]},
                          {on(prev, is(u.labiodental)), &v[T::after_labiodental]},
                          {on(prev, is(u.palatal)), &v[T::after_palatal]},
                          {on(prev, is(u.velar)), &v[T::after_velar]},
                          {on(prev, named(u.P30)), &v[T::after_P30]}};
  n.first(left);
  // Next ends the word: the position just after it is the word's end.
  const auto next_ends_word = rvm::when([&] {
    // Starting at the vowel's right edge, the scan steps over one phone and then compares its
    // position with the current word's end. With no phone to step over, the condition is false. It
    // is also false when the vowel itself ends the word, since the word's end then lies before the
    // next phone.
    return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() && r.at(u.word_end);
  });
  // The word-final row must precede before_P30, which holds for the same next phone and would
  // otherwise always be taken first.
  const Rows<T> right[] = {{on(next, named(u.P30)) && next_ends_word, &v[T::before_word_final_P30]},
                           {on(next, named(u.P30)), &v[T::before_P30]},
                           {on(next, named(u.ph_j_nuc)), &v[T::before_j_nuc]},
                           {on(next, is(u.bilabial)), &v[T::before_bilabial]}};
  n.first(right);
  // Applied after both lists, this row overrides what the neighbours set. It needs the vowel
  // itself to be the last phone of the word and a syllable stress of exactly 0.
  if (ends_word(r, u) && u.syll_stress.get(r) == 0) n.apply(v[T::final_unstressed]);
  return true;
}

bool stanfren_ph_c(rvm::Rule& r, const CUses& u) {
  const Segment<CUses> n(r, u, Segment<CUses>::Unfenced{});
  const auto& v = u.targets;
  using T = CTargets;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), prev2 = n.before_prev(), next = n.next();
  const auto labial = is(u.bilabial) || is(u.labiodental);
  // A syllable boundary between prev2 and prev: at the position just
  // before prev.
  const auto boundary_before_prev = rvm::when([&] {
    // The scan runs left from the vowel's start over one phone and saves the position it reaches,
    // which is the start of prev. That saved position, not the vowel's own edge, is then tested
    // against the syllable boundaries.
    const rvm::PtrVar at = r.ptr_local();
    return r.scan(u.left, u.phone, rvm::leftwards) && r.token_next(u.phone) && r.over_token() && r.keep_scan(at) &&
           r.synced(at, u.syllable_edge);
  });
  // The r row needs bilabial, r and vowel with no syllable boundary between any of them. In b-r-c
  // within one syllable it holds; with a boundary after the b or after the r it fails, and the
  // later rows are tried on the r alone.
  const Rows<T> left[] = {
      {on(prev, labial), &v[T::after_labial]},
      {!rvm::when([&] { return n.edge_before(u.syllable_edge); }) && on(prev, is(u.named_r)) &&
           !boundary_before_prev && on(prev2, is(u.bilabial)),
       &v[T::after_r_after_bilabial]},
      {on(prev, named(u.P30)), &v[T::after_P30]},
      {on(prev, is(u.palatal)), &v[T::after_palatal]},
      {on(prev, is(u.velar)), &v[T::after_velar]}};
  n.first(left);
  // The l row stands before the alveolar one because l is itself an alveolar and would otherwise
  // never reach its own row.
  const Rows<T> right[] = {{on(next, labial), &v[T::before_labial]},
                           {on(next, named(u.P30)), &v[T::before_P30]},
                           {on(next, is(u.named_l)), &v[T::before_l]},
                           {on(next, is(u.alveolar)), &v[T::before_alveolar]},
                           {on(next, is(u.velar)), &v[T::before_velar]}};
  n.first(right);
  return true;
}

// An unstressed e (shift 1) or i (shift 0) between two phones that are not
// j moves its F2 towards its neighbours.
template <class U>
bool adjust_unstressed_ie(rvm::Rule& r, const U& u, rvm::ShortVar shift) {
  // The rule reads the same segment variables as its caller, so it starts from the targets the e
  // or i rule has just written.
  const Segment<U> n(r, u, typename Segment<U>::Unfenced{});
  const auto& s = u.shifts;
  using T = IeShifts;
  const auto prev = n.prev(), next = n.next();
  const bool weak = cur_stress(n, u, 0) || cur_stress(n, u, 2) || u.word_stress.get(r) < 0;
  // Both neighbours must be present, so a vowel with no phone on one side is left alone. Existence
  // is tested apart from the j test because a missing phone is also not a j.
  const bool not_j = n.exists(prev) && !n.holds(is(u.named_j), prev) && n.exists(next) &&
                     !n.holds(is(u.named_j), next);
  // Returning true here reports success with the caller's targets untouched, so a stressed e or i
  // ends normally.
  if (!weak || !not_j) return true;
  const bool e = shift.get(r) == 1;
  // The raise comes first so that the neighbour rows below can still replace its values. An i, or
  // an e in another dialect, goes straight to those rows.
  if (e && france(r, u)) n.apply(s[T::raise]);
  // In Canada an e whose previous phone opens a unit (v_unit_t) keeps its
  // targets.
  if constexpr (requires { u.unit_t; }) {
    // This block is compiled only for the binding that has unit_t; the other one has no such
    // member, nor canadian. An i passes over it, and so does an e in any other dialect.
    if (e && u.dialect.get(r) == u.canadian.get(r)) {
      // The start of the previous phone is the position tested, with 0 standing for no phone or no
      // position, in which case the boundary test is skipped. One matching stream of unit_t, in
      // either direction, is enough to return before the shifts.
      const uint32_t before = r.token_before(u.left.get(r), u.phone);
      const uint32_t edge = before == 0 ? 0 : rvm::tok_left(before);
      if (edge != 0)
        for (int i = 0; i < u.unit_t.count; ++i)
          if (r.boundary_over_marks(edge, u.phone, u.unit_t.data()[i]) ||
              r.boundary_over_marks(edge, u.phone, u.unit_t.data()[i], rvm::Dir::left))
            return true;
    }
  }
  // At most one of the three rows applies. In t-i-a the t is no vowel, r, sonorant or bilabial and
  // a vowel follows, so before_vowel is taken; in p-i-a the bilabial fails that test and
  // after_consonant is taken. A previous vowel across a word edge misses the first row and can
  // never reach the third.
  if (!n.edge_before(u.word_edge) && n.holds(is(u.vow), prev)) {
    n.apply(s[T::after_vowel]);
  } else if (!n.holds(is(u.named_r) || is(u.son) || is(u.bilabial), prev) && n.holds(is(u.vow), next)) {
    n.apply(s[T::before_vowel]);
  } else if (!n.holds(is(u.vow), prev)) {
    n.apply(s[T::after_consonant]);
    // Only a short e after a consonant gets this step, and it must follow the row above so that
    // the merge works on that row's F2 and F3. An e exactly at the limit is not short.
    if (e && u.duration.get(r) < limit(s[T::after_consonant].numbers)) {
      n.merge(F2s, F2e, false);
      n.merge(F3s, F3e, false);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(stanfren_ph_a);
RVM_SHARED(stanfren_ph_e);
RVM_SHARED(stanfren_ph_E);
RVM_SHARED(stanfren_ph_i);
RVM_SHARED(stanfren_ph_eu);
RVM_SHARED(stanfren_ph_oe);
RVM_SHARED(stanfren_ph_c);
// The body is a template, so each binding names its instantiation explicitly. The namespace below
// lets the second one carry the same rule name without a clash.
RVM_SHARED_AS(adjust_unstressed_ie, adjust_unstressed_ie<IeUses>);

namespace canada_form {
RVM_SHARED_AS(adjust_unstressed_ie, adjust_unstressed_ie<CanadaIeUses>);
}  // namespace canada_form

}  // namespace frfr61::vowels
