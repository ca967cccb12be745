// The formant targets of the front oral vowels i, e and open e. Each rule:
// the vowel's own values, the first row of its left list that holds (the
// phone before moves the start targets), the first row of its right list
// that holds (the phone after moves the end targets), then its final
// steps. A row that changes nothing still ends its list; a test on a phone
// that is not there fails. The values are vowels.data's tables.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Languages/ptbr/vowels/vowel_uses.h"
#include "Engine/Languages/ptbr/vowels/vowels.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace ptbr::vowels {
namespace {

using lang_common::acoustic::F2e;
using lang_common::acoustic::F2s;
using lang_common::acoustic::F3e;
using lang_common::acoustic::F3s;
using lang_common::acoustic::kUnset;
using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::any_of;
using rvm::is;

// ---- i ----
#define I_ROWS(R)                                                                                         \
  R(own, "own") R(after_palatal, "after_palatal") R(after_rounded, "after_rounded")                      \
  R(after_strong_r, "after_strong_r") R(after_lateral, "after_lateral") R(before_velar, "before_velar")  \
  R(before_palatal, "before_palatal") R(before_rounded, "before_rounded")                                \
  R(before_strong_r, "before_strong_r") R(before_lateral, "before_lateral")                              \
  R(word_end_before_central, "word_end_before_central") R(word_end_before_u, "word_end_before_u")
RVM_TABLE(ITargets, POR_F123_COLUMNS, I_ROWS);
#define I_USES(X) POR_VOWEL_USES(X) X(Table<ITargets>, targets, "vowel_i")
RVM_USES(IUses, I_USES);

// The rows are laid over one another: own, then at most one left and one right row, then perhaps
// one final row. The order matters, because the final step reads the F2 end that the earlier rows
// leave behind. The rule returns true on its one path out, so its result does not tell which rows
// held.
bool por_ph_i(rvm::Rule& r, const IUses& u) {
  const Segment<IUses> n(r, u, Segment<IUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ITargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), next = n.next();
  // Two selector strings together make up the palatals. The same test serves both lists, so a
  // change here moves the start targets as well as the end targets.
  const auto palatal = rvm::named(u.s_palatal_a) || rvm::named(u.s_palatal_b);
  const auto rounded = any_of(u.s_w, u.s_u, u.s_o, u.s_u_nas, u.s_W);
  const Rows<T> left[] = {{on(prev, palatal), &v[T::after_palatal]},
                          {on(prev, rounded), &v[T::after_rounded]},
                          {on(prev, rvm::named(u.s_strong_r)), &v[T::after_strong_r]},
                          {on(prev, rvm::named(u.s_lateral)), &v[T::after_lateral]}};
  n.first(left);
  // The velar test is by class and comes first, so a phone the data counts as velar takes
  // before_velar even if a selector further down names it too.
  const Rows<T> right[] = {{on(next, is(u.vel)), &v[T::before_velar]},
                           {on(next, palatal), &v[T::before_palatal]},
                           {on(next, rounded), &v[T::before_rounded]},
                           {on(next, rvm::named(u.s_strong_r)), &v[T::before_strong_r]},
                           {on(next, rvm::named(u.s_lateral)), &v[T::before_lateral]}};
  n.first(right);
  // An unstressed i that ends a word inside its phrase (and does not start
  // it) glides towards the next word's vowel.
  if (u.unstressed.get(r) == 1 && !r.same(u.left, u.word_start) && n.edge_after(u.word_edge) &&
      !n.edge_after(u.phrase_edge)) {
    // The lambda reads the F2 end when a final row is tested, after the right list has had its
    // say. An end of 2001 passes and one of 2000 does not; with a lower end neither final row
    // holds and the i keeps its targets.
    const auto high_f2 = rvm::when([&] { return n.get(F2e) >= 2001; });
    // A word edge but no phrase edge follows the vowel here, so the phone after it belongs to the
    // next word of the same phrase.
    const Rows<T> final_rows[] = {
        {on(next, is(u.cent)) && high_f2, &v[T::word_end_before_central]},
        {on(next, is(u.named_u) || is(u.named_u_nas)) && high_f2, &v[T::word_end_before_u]}};
    n.first(final_rows);
  }
  return true;
}

// ---- e ----
#define E_ROWS(R)                                                                                              \
  R(own, "own") R(after_rounded, "after_rounded") R(after_palatal_sonorant, "after_palatal_sonorant")         \
  R(after_front_glide, "after_front_glide") R(after_back, "after_back") R(after_liquid, "after_liquid")       \
  R(before_N, "before_N") R(before_front_sonorant, "before_front_sonorant") R(before_rounded, "before_rounded") \
  R(before_velar_then_back, "before_velar_then_back") R(before_velar, "before_velar")                         \
  R(before_back, "before_back") R(before_strong_r, "before_strong_r") R(before_lateral, "before_lateral")     \
  R(before_nasal, "before_nasal") R(unstressed_beside_palatal, "unstressed_beside_palatal")
// The last two rows, before_nasal and unstressed_beside_palatal, stand outside the left and right
// lists. The rule applies them itself, on top of whatever the lists chose.
RVM_TABLE(ETargets, POR_F123_COLUMNS, E_ROWS);
#define E_USES(X) POR_VOWEL_USES(X) X(Table<ETargets>, targets, "vowel_e")
RVM_USES(EUses, E_USES);

// The nasal zero a following N gives e sits this far above the pole.
constexpr int16_t kZeroAbovePole = 20;
// An unstressed e's held F2 sits this far below its two targets' mean.
constexpr int16_t kUnstressedF2Drop = 100;

// The steps after the lists are for an unstressed e and leave early: a following glide ends the
// rule, a vowel on one side with a palatal on the other takes a row of its own, and what remains
// has its F2 levelled. The nasal steps come before these exits, so a stressed e gets them too.
bool por_ph_e(rvm::Rule& r, const EUses& u) {
  const Segment<EUses> n(r, u, Segment<EUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ETargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  // Unlike i's set, this one has no s_o, so an o beside e falls through to the later rows, where
  // the back class may take it.
  const auto rounded = any_of(u.s_w, u.s_u, u.s_W, u.s_u_nas);
  const auto liquid = any_of(u.s_strong_r, u.s_lateral);
  const Rows<T> left[] = {{on(prev, rounded), &v[T::after_rounded]},
                          {on(prev, is(u.named_N) || is(u.named_ly)), &v[T::after_palatal_sonorant]},
                          {on(prev, is(u.named_i) || is(u.named_y) || is(u.named_Y)), &v[T::after_front_glide]},
                          {on(prev, is(u.back)), &v[T::after_back]},
                          {on(prev, liquid), &v[T::after_liquid]}};
  n.first(left);
  // The order decides between rows that overlap. The null row stops a palatal or front phone
  // before the velar and back rows can move the end targets, and N and the front sonorants must
  // stand above it to get their own rows. The velar followed by a back phone must precede the
  // plain velar row, which would otherwise take it.
  const Rows<T> right[] = {
      {on(next, is(u.named_N)), &v[T::before_N]},
      {on(next, is(u.named_ly) || is(u.named_i) || is(u.named_y) || is(u.named_Y)), &v[T::before_front_sonorant]},
      {on(next, rounded), &v[T::before_rounded]},
      {on(next, is(u.pal) || is(u.front)), nullptr},
      {on(next, is(u.vel)) && on(next2, is(u.back)), &v[T::before_velar_then_back]},
      {on(next, is(u.vel)), &v[T::before_velar]},
      {on(next, is(u.back)), &v[T::before_back]},
      {on(next, rvm::named(u.s_strong_r)), &v[T::before_strong_r]},
      {on(next, rvm::named(u.s_lateral)), &v[T::before_lateral]}};
  n.first(right);
  // Before N the nasal zero rises above the pole: the N couples the vowel.
  if (n.holds(is(u.named_N), next)) u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + kZeroAbovePole));
  // This is applied as well as the right list's row, not instead of it: a nasal that already
  // matched above gets both, and this row has the last word on the cells it sets.
  if (n.holds(is(u.nas), next)) n.apply(v[T::before_nasal]);
  if (u.unstressed.get(r) != 1) return true;
  if (n.holds(is(u.glid), next)) return true;
  // The e stands between a vowel and a palatal, in either order. The return keeps the levelling
  // below from undoing the row just applied.
  if ((n.holds(is(u.vow), prev) && n.holds(is(u.pal), next)) ||
      (n.holds(is(u.pal), prev) && n.holds(is(u.vow), next))) {
    n.apply(v[T::unstressed_beside_palatal]);
    return true;
  }
  // Both values are read before either is written, since the start is about to be replaced. A
  // target below 1 counts as missing, and without both there is no mean to take, so the targets
  // stay as they are.
  const int16_t f2s = n.get(F2s), f2e = n.get(F2e);
  if (f2s >= 1 && f2e >= 1) {
    // With a start of 1900 and an end of 1700 the mean is 1800 and the held value 1700. The sum is
    // formed in int, and an odd sum loses its half.
    n.set(F2s, static_cast<int16_t>((f2s + f2e) / 2 - kUnstressedF2Drop));
    // With the end unset, the new start is the single F2 target left, which is what makes the
    // vowel held rather than moving.
    n.set(F2e, kUnset);
  }
  return true;
}

// ---- open e ----
#define EOPEN_ROWS(R)                                                                                        \
  R(own, "own") R(after_front_sonorant, "after_front_sonorant") R(after_rounded, "after_rounded")           \
  R(after_back, "after_back") R(after_liquid, "after_liquid") R(before_front_sonorant, "before_front_sonorant") \
  R(before_rounded, "before_rounded") R(before_velar_then_back, "before_velar_then_back")                   \
  R(before_velar, "before_velar") R(before_labial_or_back, "before_labial_or_back")                         \
  R(before_strong_r, "before_strong_r") R(before_lateral, "before_lateral") R(before_open_vowel, "before_open_vowel")
RVM_TABLE(EOpenTargets, POR_F123_COLUMNS, EOPEN_ROWS);
#define EOPEN_USES(X) POR_VOWEL_USES(X) X(Table<EOpenTargets>, targets, "vowel_E")
RVM_USES(EOpenUses, EOPEN_USES);

// Open e is the same stressed or not.
bool por_ph_E(rvm::Rule& r, const EOpenUses& u) {
  const Segment<EOpenUses> n(r, u, Segment<EOpenUses>::Unfenced{});
  const auto& v = u.targets;
  using T = EOpenTargets;
  n.apply(v[T::own]);
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  // u, w and u~ are asked before the back class, so they get after_rounded even where the data
  // also counts them as back.
  const Rows<T> left[] = {
      {on(prev, is(u.named_i) || is(u.named_y) || is(u.named_N) || is(u.named_ly) || is(u.named_Y)),
       &v[T::after_front_sonorant]},
      {on(prev, is(u.named_u) || is(u.named_w) || is(u.named_u_nas)), &v[T::after_rounded]},
      {on(prev, is(u.back)), &v[T::after_back]},
      {on(prev, any_of(u.s_strong_r, u.s_lateral)), &v[T::after_liquid]}};
  n.first(left);
  // r counts with the front sonorants here, which it does not for e. The null row shields palatal
  // and front phones from the rows below it, and labials share one row with those back phones that
  // no earlier row has taken. A phone that matches nothing leaves the end targets of the own row.
  const Rows<T> right[] = {
      {on(next, is(u.named_N) || is(u.named_ly) || is(u.named_r) || is(u.named_y) || is(u.named_Y)),
       &v[T::before_front_sonorant]},
      {on(next, any_of(u.s_w, u.s_u)), &v[T::before_rounded]},
      {on(next, is(u.pal) || is(u.front)), nullptr},
      {on(next, is(u.vel)) && on(next2, is(u.back)), &v[T::before_velar_then_back]},
      {on(next, is(u.vel)), &v[T::before_velar]},
      {on(next, is(u.lab) || is(u.back)), &v[T::before_labial_or_back]},
      {on(next, rvm::named(u.s_strong_r)), &v[T::before_strong_r]},
      {on(next, rvm::named(u.s_lateral)), &v[T::before_lateral]},
      {on(next, rvm::named(u.s_open_vowel)), &v[T::before_open_vowel]}};
  n.first(right);
  return true;
}

}  // namespace

// The driver names these rules by string ("por_ph_i", "por_ph_e", "por_ph_E"), so a rename here
// has to be made there too. The last two differ in case alone.
RVM_SHARED(por_ph_i);
RVM_SHARED(por_ph_e);
RVM_SHARED(por_ph_E);

}  // namespace ptbr::vowels
