// The open vowels a (back) and A (front): of all vowels they move
// furthest towards their neighbours, so their onset and offset chains are
// the longest. Each rule sets the vowel's own values, tries the phone
// before it (not when the vowel itself carries an h after it: the h takes
// the onset), then the phone after it, and reduces a long vowel's context
// targets; A's F3 is lowered last in a syllable whose mark is 0.
#include <cstdint>

#include "Engine/Languages/fifi/vowels/vowel_view.h"
#include "Engine/Languages/fifi/vowels/vowels.h"

namespace fifi::vowels {
namespace {

// The F4 a long A is reduced towards (A sets no F4 of its own).
constexpr int16_t kOpenFrontF4 = 3500;
// A's F3 in a syllable whose mark is 0: lowered by this much, and no
// lower than the floor.
constexpr int16_t kOpenFrontF3Drop = 250, kOpenFrontF3Floor = 2300;

// ---- a ----
#define A_BACK_ROWS(R)                                                                                           \
  R(own, "own") R(after_back_last, "after_back_last") R(after_back_high, "after_back_high")                     \
  R(after_back_mid, "after_back_mid") R(after_front_high_before_front, "after_front_high_before_front")         \
  R(after_front_high_over_Q8, "after_front_high_over_Q8") R(after_front_high, "after_front_high")               \
  R(after_r, "after_r") R(after_velar, "after_velar") R(after_labial, "after_labial")                            \
  R(after_d_after_front, "after_d_after_front") R(after_alveolar_long, "after_alveolar_long")                   \
  R(after_alveolar, "after_alveolar") R(before_I, "before_I") R(before_front_high, "before_front_high")         \
  R(before_Q5, "before_Q5") R(before_r, "before_r") R(before_d, "before_d")                                     \
  R(before_alveolar_long, "before_alveolar_long") R(before_alveolar, "before_alveolar")                         \
  R(before_velar, "before_velar") R(before_Q1, "before_Q1") R(before_h, "before_h")
RVM_TABLE(OpenBackTargets, FIFI_F1234_COLUMNS, A_BACK_ROWS);
#define A_BACK_USES(X) FIFI_VOWEL_USES(X) X(Table<OpenBackTargets>, targets, "vowel_a")
RVM_USES(OpenBackUses, A_BACK_USES);

bool stanfin_ph_a(rvm::Rule& r, const OpenBackUses& u) {
  using T = OpenBackTargets;
  const Vowel<OpenBackUses> v(r, u);
  const auto& t = u.targets;
  const uint32_t self = v.self(), prev = v.prev(), next = v.next();
  const bool is_long = v.is_long(self);
  v.apply(t[T::own]);
  // The condition on the phone next to the vowel, or on the one beyond it
  // when that phone is Q8.
  const auto over_Q8 = [&](uint32_t near, uint32_t beyond, auto&& holds) {
    return holds(near) || (v.named(near, u.Q8) && holds(beyond));
  };
  // 2. Onset chain.
  if (!v.after_h(self)) {
    const bool back_not_low = v.is(prev, u.back) && !v.is(prev, u.low);
    const auto high_front_or_j = [&](uint32_t p) { return v.front_high_unrounded(p) || v.is(p, u.named_j); };
    if (v.get(u.syll_mark) == 0 && back_not_low && !is_long && v.last_vowel_of_morph()) {
      v.apply(t[T::after_back_last]);
    } else if (back_not_low && !is_long && v.stress(self) == 0) {
      if (v.is(prev, u.high))
        v.apply(t[T::after_back_high]);
      else if (v.is(prev, u.mid))
        v.apply(t[T::after_back_mid]);
    } else if (over_Q8(prev, v.before_token(prev), high_front_or_j)) {
      if (v.is(next, u.front) || v.is(next, u.named_j))
        v.apply(t[T::after_front_high_before_front]);
      else if (v.named(prev, u.Q8))
        v.apply(t[T::after_front_high_over_Q8]);
      else
        v.apply(t[T::after_front_high]);
    } else if (v.r_or_R(prev)) {
      v.apply(t[T::after_r]);
    } else if (v.is(prev, u.vel)) {
      v.apply(t[T::after_velar]);
    } else if (v.is(prev, u.lab)) {
      v.apply(t[T::after_labial]);
    } else if (v.is(prev, u.named_d)) {
      if (v.is(v.before_token(prev), u.front)) v.apply(t[T::after_d_after_front]);
    } else if (v.is(prev, u.alv)) {
      // Beside l, or before another alveolar, the tongue tip is held: no
      // onset of the alveolar's own.
      const bool held = v.is(prev, u.named_l) || (v.is(next, u.alv) && !v.is(next, u.named_l));
      if (!held) v.apply(t[is_long ? T::after_alveolar_long : T::after_alveolar]);
    }
  }
  // 3. Offset chain.
  if (!v.syllable_edge_after() && v.named(next, u.ph_I)) {
    v.apply(t[T::before_I]);
  } else if (over_Q8(next, v.after_token(next), [&](uint32_t p) { return v.front_high_unrounded(p); })) {
    v.apply(t[T::before_front_high]);
  } else if (v.named(next, u.Q5)) {
    v.apply(t[T::before_Q5]);
  } else if (v.r_or_R(next)) {
    v.apply(t[T::before_r]);
  } else if (v.is(next, u.named_d)) {
    if (!is_long) v.apply(t[T::before_d]);
  } else if (v.is(next, u.alv) && !v.is(next, u.named_l)) {
    v.apply(t[is_long ? T::before_alveolar_long : T::before_alveolar]);
  } else if (v.is(next, u.vel)) {
    v.apply(t[T::before_velar]);
  } else if (v.named(next, u.Q1)) {
    v.apply(t[T::before_Q1]);
  }
  // 4. An h after the vowel opens its end.
  if (v.after_h(next)) v.apply(t[T::before_h]);
  // 5. A long vowel.
  const auto& own = t[T::own];
  v.reduce(own.F1_start.value, own.F2_start.value, own.F3_start.value, own.F4_start.value);
  return true;
}

// ---- A ----
#define A_FRONT_COLUMNS(C) FIFI_F1234_COLUMNS(C) C(cell, B2) C(cell, B5)
#define A_FRONT_ROWS(R)                                                                                          \
  R(own, "own") R(after_Q6, "after_Q6") R(after_front_last, "after_front_last")                                 \
  R(after_front_high_unrounded, "after_front_high_unrounded")                                                   \
  R(after_front_mid_unrounded, "after_front_mid_unrounded") R(after_front_high, "after_front_high")             \
  R(after_front_mid, "after_front_mid") R(after_palatal, "after_palatal") R(after_high_front, "after_high_front") \
  R(after_back_low, "after_back_low") R(after_Q8, "after_Q8") R(after_Q7, "after_Q7") R(after_l, "after_l")     \
  R(after_alveolar, "after_alveolar") R(after_velar, "after_velar") R(after_labial, "after_labial")             \
  R(before_I, "before_I") R(before_palatal, "before_palatal") R(before_Q8, "before_Q8") R(before_l, "before_l")  \
  R(before_alveolar, "before_alveolar") R(before_velar, "before_velar") R(before_A, "before_A")                 \
  R(before_labial, "before_labial")
RVM_TABLE(OpenFrontTargets, A_FRONT_COLUMNS, A_FRONT_ROWS);
#define A_FRONT_USES(X) FIFI_VOWEL_USES(X) X(Table<OpenFrontTargets>, targets, "vowel_A")
RVM_USES(OpenFrontUses, A_FRONT_USES);

bool stanfin_ph_A(rvm::Rule& r, const OpenFrontUses& u) {
  using T = OpenFrontTargets;
  const Vowel<OpenFrontUses> v(r, u);
  const auto& t = u.targets;
  const uint32_t self = v.self(), prev = v.prev(), next = v.next();
  const bool is_long = v.is_long(self);
  // 1-3. Own values and bandwidths.
  v.apply(t[T::own]);
  if (v.spells_before(prev, u.Q6)) v.apply(t[T::after_Q6]);
  // 4. Onset chain.
  if (!v.after_h(self)) {
    const bool front_not_low = v.is(prev, u.front) && !v.is(prev, u.low);
    const bool unrounded = prev != 0 && !v.is(prev, u.round);
    if (v.get(u.syll_mark) == 0 && front_not_low && !is_long && v.last_vowel_of_morph()) {
      v.apply(t[T::after_front_last]);
    } else if (front_not_low && !is_long && v.stress(self) == 0) {
      if (v.is(prev, u.high) && unrounded)
        v.apply(t[T::after_front_high_unrounded]);
      else if (v.is(prev, u.mid) && unrounded)
        v.apply(t[T::after_front_mid_unrounded]);
      else if (v.is(prev, u.high))
        v.apply(t[T::after_front_high]);
      else if (v.is(prev, u.mid))
        v.apply(t[T::after_front_mid]);
    } else if (v.palatal_sonorant(prev) || v.front_high_unrounded(prev)) {
      v.apply(t[T::after_palatal]);
    } else if (v.is(prev, u.high) && v.is(prev, u.front)) {
      v.apply(t[T::after_high_front]);
    } else if (v.is(prev, u.back) && v.is(prev, u.low)) {
      v.apply(t[T::after_back_low]);
    } else if (v.named(prev, u.Q8) || v.named(prev, u.Q9)) {
      v.apply(t[T::after_Q8]);
    } else if (v.named(prev, u.Q7)) {
      v.apply(t[T::after_Q7]);
    } else if (v.is(prev, u.named_l)) {
      v.apply(t[T::after_l]);
    } else if (v.is(prev, u.alv)) {
      v.apply(t[T::after_alveolar]);
    } else if (v.is(prev, u.vel)) {
      v.apply(t[T::after_velar]);
    } else if (v.is(prev, u.lab)) {
      v.apply(t[T::after_labial]);
    }
  }
  // 5. Offset chain.
  if (!v.syllable_edge_after() && v.named(next, u.ph_I)) {
    v.apply(t[T::before_I]);
  } else if (v.front_high_unrounded(next) || v.palatal_sonorant(next)) {
    v.apply(t[T::before_palatal]);
  } else if (v.named(next, u.Q8) || v.named(next, u.Q9)) {
    v.apply(t[T::before_Q8]);
  } else if (v.is(next, u.named_l)) {
    v.apply(t[T::before_l]);
  } else if (v.is(next, u.alv)) {
    v.apply(t[T::before_alveolar]);
  } else if (v.is(next, u.vel)) {
    v.apply(t[T::before_velar]);
  } else if (v.named(next, u.ph_A)) {
    v.apply(t[T::before_A]);
  } else if (v.is(next, u.lab)) {
    v.apply(t[T::before_labial]);
  }
  // 6. A long vowel.
  const auto& own = t[T::own];
  v.reduce(own.F1_start.value, own.F2_start.value, own.F3_start.value, kOpenFrontF4);
  // 7. In a syllable whose mark is 0 F3 is lowered, unless Q4 or a glide
  // follows (none following counts as neither).
  if (v.get(u.syll_mark) == 0 && !v.named(next, u.Q4) && !v.is(next, u.glide)) {
    if (v.get(u.F3_start) >= 1) v.set(u.F3_start, v.get(u.F3_start) - kOpenFrontF3Drop);
    if (v.get(u.F3_end) >= 1) v.set(u.F3_end, v.get(u.F3_end) - kOpenFrontF3Drop);
    if (v.get(u.F3_start) >= 1 && v.get(u.F3_start) < kOpenFrontF3Floor) v.set(u.F3_start, kOpenFrontF3Floor);
    if (v.get(u.F3_start) >= 1 && v.get(u.F3_end) < kOpenFrontF3Floor) v.set(u.F3_end, kOpenFrontF3Floor);
  }
  return true;
}

}  // namespace

RVM_SHARED(stanfin_ph_a);
RVM_SHARED(stanfin_ph_A);

}  // namespace fifi::vowels
