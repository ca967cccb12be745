// The frame every Finnish vowel rule shares, and its two small members:
// the long-vowel reduction, which pulls a long vowel's context targets
// halfway back to its own values (a long vowel has time to reach its
// quality, so its neighbours colour it half as much), the offglide I of a
// falling diphthong, whose targets the vowel before it chooses, and ao,
// the vowel of loans outside the native eight, one gliding set with no
// context.
#include <cstdint>

#include "Engine/Languages/fifi/vowels/vowel_view.h"
#include "Engine/Languages/fifi/vowels/vowels.h"

namespace fifi::vowels {
namespace {

// reduce_long_vowel_coarticulation(F1, F2, F3, F4): each target that is a
// value of its own (1 or more) becomes the integer part of its mean with
// the vowel's canonical value; -1 and -2 stay. Fails, changing nothing,
// for a vowel that is not long.
#define REDUCE_USES(X)                                                                                                 \
  X(Stream, phone, "phone") X(Ptr, left, "seg_start_ptr") X(Value, long_, "phone.length=long")                       \
  X(Short, F1_start, "F1_onset") X(Short, F1_end, "F1_offset") X(Short, F2_start, "F2_onset")                        \
  X(Short, F2_end, "F2_offset") X(Short, F3_start, "F3_onset") X(Short, F3_end, "F3_offset")                         \
  X(Short, F4_start, "F4_onset") X(Short, F4_end, "F4_offset")
RVM_USES(ReduceUses, REDUCE_USES);

bool reduce_long_vowel_coarticulation(rvm::Rule& r, const ReduceUses& u, rvm::ShortVar f1, rvm::ShortVar f2,
                                      rvm::ShortVar f3, rvm::ShortVar f4) {
  const uint32_t self = r.token_after(u.left.get(r), u.phone);
  if (self != 0 && !r.token_is(self, u.long_)) return false;
  const auto halve = [&](const rvm::use::Short& target, int16_t canonical) {
    const int32_t v = target.get(r);
    // Both are positive: the exact half's integer part is the fixed-point
    // mean's.
    if (v >= 1) target.set(r, static_cast<int16_t>((v + canonical) / 2));
  };
  halve(u.F1_start, f1.get());
  halve(u.F1_end, f1.get());
  halve(u.F2_start, f2.get());
  halve(u.F2_end, f2.get());
  halve(u.F3_start, f3.get());
  halve(u.F3_end, f3.get());
  halve(u.F4_start, f4.get());
  halve(u.F4_end, f4.get());
  return true;
}

// ---- ao ----
#define AO_ROWS(R) R(own, "own")
RVM_TABLE(AoTargets, FIFI_F1234_COLUMNS, AO_ROWS);
#define AO_USES(X) FIFI_VOWEL_USES(X) X(Table<AoTargets>, targets, "vowel_ao")
RVM_USES(AoUses, AO_USES);

bool stanfin_ph_ao(rvm::Rule& r, const AoUses& u) {
  const Vowel<AoUses> v(r, u);
  v.apply(u.targets[AoTargets::own]);
  return true;
}

// ---- I ----
#define I_OFFGLIDE_ROWS(R)                                                                                         \
  R(after_u, "after_u") R(after_e, "after_e") R(after_A, "after_A") R(after_a, "after_a")                         \
  R(after_a_marked, "after_a_marked") R(after_y, "after_y") R(after_O, "after_O") R(other, "other")               \
  R(other_marked, "other_marked") R(A_before_labial, "A_before_labial") R(A_before_Q1, "A_before_Q1")             \
  R(F2_limit, "F2_limit")
RVM_TABLE(OffglideITargets, FIFI_F1234_COLUMNS, I_OFFGLIDE_ROWS);
#define I_OFFGLIDE_USES(X) FIFI_VOWEL_USES(X) X(Table<OffglideITargets>, targets, "vowel_I")
RVM_USES(OffglideIUses, I_OFFGLIDE_USES);

bool stanfin_ph_I(rvm::Rule& r, const OffglideIUses& u) {
  using T = OffglideITargets;
  const Vowel<OffglideIUses> v(r, u);
  const auto& t = u.targets;
  const uint32_t prev = v.prev(), next = v.next();
  const bool marked = v.get(u.syll_mark) != 0;
  // 1. The vowel before the offglide.
  if (v.named(prev, u.ph_u)) {
    v.apply(t[T::after_u]);
  } else if (v.named(prev, u.ph_e)) {
    v.apply(t[T::after_e]);
  } else if (v.named(prev, u.ph_A)) {
    v.apply(t[T::after_A]);
    // 2. After the open front vowel, by the phone after the offglide.
    if (v.is(next, u.lab))
      v.apply(t[T::A_before_labial]);
    else if (v.named(next, u.Q1))
      v.apply(t[T::A_before_Q1]);
  } else if (v.named(prev, u.ph_a)) {
    v.apply(t[marked ? T::after_a_marked : T::after_a]);
  } else if (v.named(prev, u.ph_y)) {
    v.apply(t[T::after_y]);
  } else if (v.named(prev, u.ph_O)) {
    v.apply(t[T::after_O]);
  } else {
    v.apply(t[marked ? T::other_marked : T::other]);
  }
  // 3. Before a labial, an l or a high back phone F2 ends no higher than
  // the limit.
  const bool lowering = v.is(next, u.lab) || v.is(next, u.named_l) || (v.is(next, u.high) && v.is(next, u.back));
  if (v.get(u.F2_end) > t[T::F2_limit].F2_end.value && lowering) v.apply(t[T::F2_limit]);
  return true;
}

}  // namespace

RVM_SHARED(reduce_long_vowel_coarticulation);
RVM_SHARED(stanfin_ph_ao);
RVM_SHARED(stanfin_ph_I);

}  // namespace fifi::vowels
