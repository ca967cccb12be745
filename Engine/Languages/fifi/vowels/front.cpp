// The front unrounded vowels e and i: their own values, the phone before
// them (skipped when the vowel carries an h after it), the phone after
// them, the long-vowel reduction, and a last shift in a syllable whose
// mark is 0 (e lower in F2 and F3 and more open, a short i lower in F2 and
// F3), each held above its floor.
#include <cstdint>

#include "Engine/Languages/fifi/vowels/vowel_view.h"
#include "Engine/Languages/fifi/vowels/vowels.h"

namespace fifi::vowels {
namespace {

// The F4 both are reduced towards.
constexpr int16_t kFrontF4 = 3500;

// ---- e ----
#define E_ROWS(R)                                                                                               \
  R(own, "own") R(after_i_unstressed, "after_i_unstressed") R(after_r, "after_r")                              \
  R(after_l_short, "after_l_short") R(after_l_after_back_high, "after_l_after_back_high") R(after_l, "after_l") \
  R(after_alveolar, "after_alveolar") R(after_labial, "after_labial") R(after_Q5, "after_Q5")                   \
  R(before_l_short, "before_l_short") R(before_l, "before_l") R(before_I, "before_I") R(before_U, "before_U")  \
  R(before_alveolar, "before_alveolar") R(before_labial, "before_labial") R(before_back_vowel, "before_back_vowel")
#define E_COLUMNS(C) FIFI_F123_COLUMNS(C) C(cell, F4_start)
RVM_TABLE(MidFrontTargets, E_COLUMNS, E_ROWS);
#define E_USES(X) FIFI_VOWEL_USES(X) X(Table<MidFrontTargets>, targets, "vowel_e")
RVM_USES(MidFrontUses, E_USES);

// e's shift in a syllable whose mark is 0: F3 and F2 lowered (each no
// lower than its floor), F1 raised (no higher than its ceiling).
constexpr int16_t kMidF3Drop = 100, kMidF3Floor = 2500, kMidF2Drop = 100, kMidF2Floor = 1650;
constexpr int16_t kMidF1Rise = 50, kMidF1Ceiling = 520;

bool stanfin_ph_e(rvm::Rule& r, const MidFrontUses& u) {
  using T = MidFrontTargets;
  const Vowel<MidFrontUses> v(r, u);
  const auto& t = u.targets;
  const uint32_t self = v.self(), prev = v.prev(), next = v.next();
  const bool is_long = v.is_long(self), unmarked = v.get(u.syll_mark) == 0;
  // 1. Own values.
  v.apply(t[T::own]);
  // 2-3. Onset chain, unless the vowel carries an h.
  if (!v.after_h(self)) {
    const bool after_l = v.is(prev, u.named_l);
    if (v.named(prev, u.ph_i) && v.stress(self) == 0)
      v.apply(t[T::after_i_unstressed]);
    else if (v.r_or_R(prev))
      v.apply(t[T::after_r]);
    else if (after_l && unmarked && !is_long)
      v.apply(t[T::after_l_short]);
    else if (after_l && v.l_after_back_high(prev))
      v.apply(t[T::after_l_after_back_high]);
    else if (after_l)
      v.apply(t[T::after_l]);
    else if (v.is(prev, u.alv))
      v.apply(t[T::after_alveolar]);
    else if (v.is(prev, u.lab))
      v.apply(t[T::after_labial]);
    else if (v.named(prev, u.Q5))
      v.apply(t[T::after_Q5]);
  }
  // 4. Offset chain (with no phone before the vowel, none matches Q1).
  const bool before_l = v.is(next, u.named_l);
  if (before_l && unmarked && !is_long) {
    v.apply(t[T::before_l_short]);
  } else if (before_l && v.named(prev, u.Q1)) {
    // The l's own transitions stand.
  } else if (before_l) {
    v.apply(t[T::before_l]);
  } else if (v.named(next, u.ph_I)) {
    v.apply(t[T::before_I]);
  } else if (v.named(next, u.ph_U)) {
    v.apply(t[T::before_U]);
  } else if (v.is(next, u.alv)) {
    v.apply(t[T::before_alveolar]);
  } else if (v.is(next, u.lab)) {
    v.apply(t[T::before_labial]);
  } else if (v.is(next, u.vow) && v.is(next, u.back)) {
    v.apply(t[T::before_back_vowel]);
  }
  // 5. A long vowel.
  const auto& own = t[T::own];
  v.reduce(own.F1_start.value, own.F2_start.value, own.F3_start.value, kFrontF4);
  // 6. The shift of a syllable whose mark is 0.
  if (unmarked) {
    const auto lower = [&](const rvm::use::Short& start, const rvm::use::Short& end, int16_t by, int16_t floor) {
      if (v.get(start) >= 1) v.set(start, v.get(start) - by);
      v.set(end, v.get(end) - by);
      if (v.get(start) >= 1 && v.get(start) < floor) v.set(start, floor);
      if (v.get(end) < floor) v.set(end, floor);
    };
    lower(u.F3_start, u.F3_end, kMidF3Drop, kMidF3Floor);
    lower(u.F2_start, u.F2_end, kMidF2Drop, kMidF2Floor);
    if (v.get(u.F1_start) >= 1) v.set(u.F1_start, v.get(u.F1_start) + kMidF1Rise);
    v.set(u.F1_end, v.get(u.F1_end) + kMidF1Rise);
    if (v.get(u.F1_start) > kMidF1Ceiling) v.set(u.F1_start, kMidF1Ceiling);
    if (v.get(u.F1_end) > kMidF1Ceiling) v.set(u.F1_end, kMidF1Ceiling);
  }
  return true;
}

// ---- i ----
#define I_ROWS(R)                                                                                                  \
  R(own, "own") R(after_r, "after_r") R(after_Q3, "after_Q3") R(after_l_after_back_high, "after_l_after_back_high") \
  R(after_l, "after_l") R(after_Q2, "after_Q2") R(after_Q4, "after_Q4") R(after_labial, "after_labial")            \
  R(before_e_unstressed, "before_e_unstressed") R(before_h, "before_h") R(before_r, "before_r")                  \
  R(before_Q3, "before_Q3") R(before_l_after_Q1, "before_l_after_Q1") R(before_l, "before_l")                     \
  R(before_Q2, "before_Q2") R(before_Q4, "before_Q4") R(before_labial, "before_labial") R(before_U, "before_U")
RVM_TABLE(HighFrontTargets, E_COLUMNS, I_ROWS);
#define I_USES(X) FIFI_VOWEL_USES(X) X(Table<HighFrontTargets>, targets, "vowel_i")
RVM_USES(HighFrontUses, I_USES);

// A short i's shift in a syllable whose mark is 0: F3 and F2 lowered, each
// no lower than its floor.
constexpr int16_t kHighF3Drop = 150, kHighF3Floor = 2700, kHighF2Drop = 75, kHighF2Floor = 1850;

bool stanfin_ph_i(rvm::Rule& r, const HighFrontUses& u) {
  using T = HighFrontTargets;
  const Vowel<HighFrontUses> v(r, u);
  const auto& t = u.targets;
  const uint32_t self = v.self(), prev = v.prev(), next = v.next();
  // 1. Own values.
  v.apply(t[T::own]);
  // 2-3. Onset chain, unless the vowel carries an h.
  if (!v.after_h(self)) {
    if (v.r_or_R(prev))
      v.apply(t[T::after_r]);
    else if (v.named(prev, u.Q3))
      v.apply(t[T::after_Q3]);
    else if (v.is(prev, u.named_l) && v.l_after_back_high(prev))
      v.apply(t[T::after_l_after_back_high]);
    else if (v.is(prev, u.named_l))
      v.apply(t[T::after_l]);
    else if (v.named(prev, u.Q2))
      v.apply(t[T::after_Q2]);
    else if (v.named(prev, u.Q4))
      v.apply(t[T::after_Q4]);
    else if (v.is(prev, u.lab))
      v.apply(t[T::after_labial]);
  }
  // 4. Offset chain (with no phone before the vowel, none matches Q1).
  if (v.is(next, u.named_e) && v.stress(next) == 0)
    v.apply(t[T::before_e_unstressed]);
  else if (v.is(next, u.con) && v.after_h(next))
    v.apply(t[T::before_h]);
  else if (v.r_or_R(next))
    v.apply(t[T::before_r]);
  else if (v.named(next, u.Q3))
    v.apply(t[T::before_Q3]);
  else if (v.is(next, u.named_l) && v.named(prev, u.Q1))
    v.apply(t[T::before_l_after_Q1]);
  else if (v.is(next, u.named_l))
    v.apply(t[T::before_l]);
  else if (v.named(next, u.Q2))
    v.apply(t[T::before_Q2]);
  else if (v.named(next, u.Q4))
    v.apply(t[T::before_Q4]);
  else if (v.is(next, u.lab))
    v.apply(t[T::before_labial]);
  else if (v.named(next, u.ph_U))
    v.apply(t[T::before_U]);
  // 5. A long vowel.
  const auto& own = t[T::own];
  v.reduce(own.F1_start.value, own.F2_start.value, own.F3_start.value, kFrontF4);
  // 6. A short i in a syllable whose mark is 0.
  if (v.get(u.syll_mark) == 0 && !v.is_long(self)) {
    const auto lower = [&](const rvm::use::Short& g, int16_t by, int16_t floor) {
      v.set(g, v.get(g) - by);
      if (v.get(g) < floor) v.set(g, floor);
    };
    lower(u.F3_start, kHighF3Drop, kHighF3Floor);
    lower(u.F3_end, kHighF3Drop, kHighF3Floor);
    lower(u.F2_start, kHighF2Drop, kHighF2Floor);
    lower(u.F2_end, kHighF2Drop, kHighF2Floor);
  }
  return true;
}

}  // namespace

RVM_SHARED(stanfin_ph_e);
RVM_SHARED(stanfin_ph_i);

}  // namespace fifi::vowels
