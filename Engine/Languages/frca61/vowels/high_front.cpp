// The Canadian high front unrounded vowels: the tense i, which also gives
// a devoiced i after a fricative that fricative's noise, and the lax I.
// Each rule: its own targets, the first onset row that holds, the first
// offset row, then its further steps; the rows are those of the rule's
// table (vowels.data) named by the context.
#include <cstdint>

#include "Engine/Languages/frca61/vowels/context.h"
#include "Engine/Languages/frca61/vowels/vowels.h"

namespace frca61::vowels {
namespace {

#define CANFREN_I_COLUMNS(C) \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_end) C(cell, B3)
#define CANFREN_I_ROWS(R)                                                                                        \
  R(defaults, "defaults") R(after_D_stressed, "after_D_stressed") R(stressed_before_j, "stressed_before_j")     \
  R(after_v_lit_a_or_b, "after_v_lit_a_or_b") R(after_labial, "after_labial") R(after_front_mid, "after_front_mid") \
  R(after_H, "after_H") R(after_back, "after_back") R(after_w, "after_w")                                       \
  R(stressed_ending_before_j, "stressed_ending_before_j") R(before_v_lit_a, "before_v_lit_a")                   \
  R(before_bilabial_or_w, "before_bilabial_or_w") R(before_labial, "before_labial") R(long_stressed, "long_stressed")
RVM_TABLE(CanfrenI, CANFREN_I_COLUMNS, CANFREN_I_ROWS);

// The noise of a devoiced i: the parallel amplitudes, the bypass and the
// frication (dB), by the fricative before it.
#define DEVOICED_I_COLUMNS(C) \
  C(value, A1F) C(value, A2F) C(value, A3F) C(value, A4F) C(value, A5F) C(value, AB) C(value, AF)
#define DEVOICED_I_ROWS(R) R(after_s_z, "after_s_z") R(after_S_Z, "after_S_Z") R(after_f_v, "after_f_v")
RVM_TABLE(DevoicedI, DEVOICED_I_COLUMNS, DEVOICED_I_ROWS);

#define CANFREN_LAX_I_COLUMNS(C) \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, B3)
#define CANFREN_LAX_I_ROWS(R)                                                                                    \
  R(defaults, "defaults") R(after_D, "after_D") R(after_v_lit_a, "after_v_lit_a") R(after_v_lit_c, "after_v_lit_c") \
  R(after_palatal, "after_palatal") R(after_w, "after_w") R(after_velar, "after_velar")                         \
  R(before_palatal_nasal, "before_palatal_nasal") R(before_j, "before_j") R(before_velar, "before_velar")       \
  R(destressed, "destressed")
RVM_TABLE(CanfrenLaxI, CANFREN_LAX_I_COLUMNS, CANFREN_LAX_I_ROWS);

#define CANFREN_I_USES(X)                                                                                        \
  CANFREN_VOWEL_USES(X) X(Table<CanfrenI>, targets, "canfren_i") X(Table<DevoicedI>, noise, "canfren_i_devoiced") \
  X(Value, named_s, "phone.name=s") X(Value, named_z, "phone.name=z") X(Value, named_S, "phone.name=S")        \
  X(Value, named_Z, "phone.name=Z") X(Value, named_f, "phone.name=f") X(Value, named_v, "phone.name=v")        \
  X(Real, start, "ph_start_time") X(Real, end, "ph_end_time") X(Ptr, seg2, "seg_left") X(Ptr, seg_end2, "seg_right") \
  X(Short, AF_done, "AF_done") X(Rule, adjust_ie, "adjust_unstressed_ie") X(Rule, fric_amps, "do_fric_amps")
RVM_USES(CanfrenIUses, CANFREN_I_USES);
#define CANFREN_LAX_I_USES(X) CANFREN_VOWEL_USES(X) X(Table<CanfrenLaxI>, targets, "canfren_I")
RVM_USES(CanfrenLaxIUses, CANFREN_LAX_I_USES);

// A stressed i closing on the nuclear glide inside its word: both the
// onset and the offset statements test it.
template <class U>
bool stressed_before_j(const Segment<U>& n, const U& u) {
  rvm::Rule& r = n.r();
  return cur_stress(n, u, 1) && !gap_has(r, u.right.get(r), u.phone, u.v_unit_s) && n.holds(named(u.j_nuc), n.next());
}

bool canfren_ph_i(rvm::Rule& r, const CanfrenIUses& u) {
  const Segment<CanfrenIUses> n(r, u, Segment<CanfrenIUses>::Unfenced{});
  const auto& v = u.targets;
  using T = CanfrenI;
  n.apply(v[T::defaults]);
  const auto self = n.self(), prev = n.prev(), next = n.next();
  const auto labial = is(u.bilabial) || is(u.labiodental);
  const bool before_j = stressed_before_j(n, u);
  const Rows<T> onset[] = {{on(prev, is(u.ghost_D)) && on(self, rvm::equals(u.stress, 1)), &v[T::after_D_stressed]},
                           {rvm::when([&] { return before_j; }), &v[T::stressed_before_j]},
                           {on(prev, named(u.v_lit_a) || named(u.v_lit_b)), &v[T::after_v_lit_a_or_b]},
                           {on(prev, labial), &v[T::after_labial]},
                           {on(prev, is(u.front) && is(u.mid)), &v[T::after_front_mid]},
                           {on(prev, is(u.named_H)), &v[T::after_H]},
                           {on(prev, is(u.back)), &v[T::after_back]},
                           {on(prev, is(u.named_w)), &v[T::after_w]}};
  n.first(onset);
  // "The previous phone, if any, is not l": a missing one passes.
  const bool not_after_b = !n.holds(named(u.v_lit_b), prev);
  const Rows<T> offset[] = {{rvm::when([&] { return before_j; }), &v[T::stressed_ending_before_j]},
                            {on(next, named(u.v_lit_a)), &v[T::before_v_lit_a]},
                            {rvm::when([&] { return not_after_b; }) && on(next, is(u.named_w) || is(u.bilabial)),
                             &v[T::before_bilabial_or_w]},
                            {on(next, labial), &v[T::before_labial]}};
  n.first(offset);
  if (cur_stress(n, u, 1) && n.holds(is(u.long_), self)) n.apply(v[T::long_stressed]);
  const rvm::ShortVar which = r.short_local(int16_t{0});
  r.call(u.adjust_ie, which);
  // A devoiced i sounds as the fricative before it: that fricative's
  // noise over the vowel, which the amplitude rules then leave alone.
  if (n.holds(is(u.ghost_0), self)) {
    using N = DevoicedI;
    const N::Values* noise = nullptr;
    if (n.holds(is(u.named_s) || is(u.named_z), prev))
      noise = &u.noise[N::after_s_z];
    else if (n.holds(is(u.named_S) || is(u.named_Z), prev))
      noise = &u.noise[N::after_S_Z];
    else if (n.holds(is(u.named_f) || is(u.named_v), prev))
      noise = &u.noise[N::after_f_v];
    if (noise != nullptr) {
      const rvm::ShortVar a[7] = {r.short_local(static_cast<int16_t>(noise->A1F)), r.short_local(static_cast<int16_t>(noise->A2F)),
                                  r.short_local(static_cast<int16_t>(noise->A3F)), r.short_local(static_cast<int16_t>(noise->A4F)),
                                  r.short_local(static_cast<int16_t>(noise->A5F)), r.short_local(static_cast<int16_t>(noise->AB)),
                                  r.short_local(static_cast<int16_t>(noise->AF))};
      const rvm::RealVar t0 = r.real_local(u.start.get(r)), t1 = r.real_local(u.end.get(r));
      r.call(u.fric_amps, a[0], a[1], a[2], a[3], a[4], a[5], a[6], t0, t1, u.seg2, u.seg_end2);
      u.AF_done.set(r, int16_t{1});
    }
  }
  return true;
}

bool canfren_ph_I(rvm::Rule& r, const CanfrenLaxIUses& u) {
  const Segment<CanfrenLaxIUses> n(r, u, Segment<CanfrenLaxIUses>::Unfenced{});
  const auto& v = u.targets;
  using T = CanfrenLaxI;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next();
  const Rows<T> onset[] = {{on(prev, is(u.ghost_D)), &v[T::after_D]},
                           {on(prev, named(u.v_lit_a)), &v[T::after_v_lit_a]},
                           {on(prev, named(u.v_lit_c)), &v[T::after_v_lit_c]},
                           {on(prev, is(u.palatal) && (is(u.son) || is(u.nas))), &v[T::after_palatal]},
                           {on(prev, is(u.named_w)), &v[T::after_w]},
                           {on(prev, is(u.velar)), &v[T::after_velar]}};
  n.first(onset);
  // The offset rows of the palatal nasal and the velar move F3's start,
  // not its end.
  const Rows<T> offset[] = {{on(next, is(u.palatal) && is(u.nas)), &v[T::before_palatal_nasal]},
                            {on(next, named(u.j_nuc)), &v[T::before_j]},
                            {on(next, is(u.velar)), &v[T::before_velar]}};
  n.first(offset);
  if (u.word_stress.get(r) < 0) n.apply(v[T::destressed]);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(canfren_ph_i, 16);
RVM_SHARED(canfren_ph_I);

}  // namespace frca61::vowels
