// The rounded vowels: o and u (back), O and y (front), and the offglides
// U and Y of a falling diphthong, which run the rule of their full vowel
// and then let the formants glide from the nucleus vowel before them.
// After a nasal, o and u take extra spectral tilt (the nasal's damping
// carries into the vowel's start).
#include <cstdint>

#include "Engine/Languages/fifi/vowels/vowel_view.h"
#include "Engine/Languages/fifi/vowels/vowels.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace fifi::vowels {
namespace {

// The F4 O is reduced towards (it sets no F4 of its own).
constexpr int16_t kRoundedF4 = 3500;
// The tilt o and u add after a nasal.
constexpr int16_t kTiltAfterNasalO = 5, kTiltAfterNasalU = 10;
// The limit of O's F2 before r.
constexpr int16_t kMidFrontRoundedF2BeforeR = 1500;
// u's narrow low bandwidths, from the voice's: B1 and B2 from its B2, B3
// and B4 from its B3 (fixed point, four decimals), and B5.
constexpr rvm::Real kUB1Factor = rvm::Real::raw(7000), kUB2Factor = rvm::Real::raw(8000),
                    kUB3Factor = rvm::Real::raw(15000);
// Unlike the other four bandwidths of u, this one is a fixed number, so a change to the voice's
// defaults does not move it.
constexpr int16_t kUB5 = 100;

// Only o and u take this longer list. tilt_after_nasal reads u.tilt and u.TL_done, so it compiles
// only for a uses struct built from it; O, y and the offglides build on FIFI_VOWEL_USES and have
// neither member.
#define ROUNDED_USES(X)                                                                                      \
  FIFI_VOWEL_USES(X) X(Short, level, "level_setting") X(Short, TL_done, "TL_done") X(Rule, tilt, "add_tilt") \
  X(Short, B2_default, "B2_default") X(Short, B3_default, "B3_default")

// The tilt after a nasal; the flag is set whether the tilt rule succeeds
// or not.
template <class U>
void tilt_after_nasal(const Vowel<U>& v, const U& u, int16_t tilt) {
  // With no phone before the vowel prev is 0 and the class test fails, so neither the tilt rule
  // nor the flag is touched.
  if (!v.is(v.prev(), u.nas)) return;
  // The amount is handed over as a short local of the calling rule, the same way reduce() passes
  // its four values.
  v.rule().call(u.tilt, v.rule().short_local(tilt));
  v.set(u.TL_done, 1);
}

// ---- o ----
#define O_BACK_COLUMNS(C) FIFI_F1234_COLUMNS(C) C(cell, F5_start) C(cell, B3)
// Each entry pairs the enumerator the rule indexes with, such as T::own, with the name string of
// its row. A row the rule applies has to be listed here first.
#define O_BACK_ROWS(R)                                                                                            \
  R(own, "own") R(own_unmarked, "own_unmarked") R(after_stressed_u, "after_stressed_u")                          \
  R(after_palatal, "after_palatal") R(after_Q8, "after_Q8") R(after_Q4, "after_Q4") R(after_Q1, "after_Q1")      \
  R(after_back_low, "after_back_low") R(before_Q4, "before_Q4") R(before_Q1, "before_Q1") R(before_I, "before_I") \
  R(before_Q8, "before_Q8") R(before_alveolar, "before_alveolar") R(before_Q5, "before_Q5")                       \
  R(before_back_low, "before_back_low") R(short_after_alveolar, "short_after_alveolar")                         \
  R(short_before_alveolar, "short_before_alveolar")
// O_BACK_COLUMNS also shapes u's table further down, so adding or dropping a column affects both.
// apply() visits the names in FIFI_VOWEL_TARGETS alone; a column outside that list would change
// nothing.
RVM_TABLE(MidBackTargets, O_BACK_COLUMNS, O_BACK_ROWS);
#define O_BACK_USES(X) ROUNDED_USES(X) X(Table<MidBackTargets>, targets, "vowel_o")
RVM_USES(MidBackUses, O_BACK_USES);

// Layers table rows over the targets: the own row gives the base, then at most one onset row and
// one offset row adjust it. Order matters because add cells work on the current value: with
// F2_start at 900, a cell adding 100 gives 1000, while a value cell replaces the 900 outright and
// a "-" cell keeps it.
bool stanfin_ph_o(rvm::Rule& r, const MidBackUses& u) {
  using T = MidBackTargets;
  const Vowel<MidBackUses> v(r, u);
  const auto& t = u.targets;
  // A phone that is not there is token 0, and class and name tests fail on it. At the edge of the
  // stream the chains below therefore fall through and the own values stand.
  const uint32_t self = v.self(), prev = v.prev(), next = v.next();
  const bool unmarked = v.get(u.syll_mark) == 0;
  // 1. Own values.
  v.apply(t[T::own]);
  // Goes on top of the own row, so its "-" cells keep what that row has just set.
  if (unmarked) v.apply(t[T::own_unmarked]);
  // 2. Onset chain.
  if (v.after_h(self)) {
    // The h takes the onset.
  } else if (v.is(prev, u.named_u) && v.stress(prev) != 0 && v.stress(self) == 0) {
    // stress() gives -1 for a missing phone, which would pass the "not 0" test; the test for u
    // ahead of it already rules that out.
    v.apply(t[T::after_stressed_u]);
  } else if (v.palatal_sonorant(prev) || v.front_high_unrounded(prev)) {
    v.apply(t[T::after_palatal]);
  } else if (v.named(prev, u.Q8) || v.named(prev, u.Q9)) {
    v.apply(t[T::after_Q8]);
  } else if (v.named(prev, u.Q4)) {
    v.apply(t[T::after_Q4]);
  } else if (v.named(prev, u.Q1)) {
    v.apply(t[T::after_Q1]);
  } else if (v.is(prev, u.low) && v.is(prev, u.back)) {
    // Both class tests are made on the same phone, so a vowel that is back but not low gets no
    // onset row from this branch.
    v.apply(t[T::after_back_low]);
  }
  // 3. Offset chain.
  if (v.named(next, u.Q4))
    v.apply(t[T::before_Q4]);
  else if (v.named(next, u.Q1))
    v.apply(t[T::before_Q1]);
  else if (v.named(next, u.ph_I))
    v.apply(t[T::before_I]);
  else if (v.named(next, u.Q8) || v.named(next, u.Q9))
    v.apply(t[T::before_Q8]);
  else if (v.is(next, u.alv) || v.front_high_unrounded(next))
    v.apply(t[T::before_alveolar]);
  else if (v.named(next, u.Q5))
    v.apply(t[T::before_Q5]);
  else if (v.is(next, u.low) && v.is(next, u.back))
    v.apply(t[T::before_back_low]);
  // 4. A long vowel.
  const auto& own = t[T::own];
  // The goal of the reduction is read from the own row's cells and not from the current targets,
  // so the context rows above cannot shift it. The cell's value is taken without looking at its
  // op, so these four cells need to hold plain values.
  v.reduce(own.F1_start.value, own.F2_start.value, own.F3_start.value, own.F4_start.value);
  // 5. A short o next to alveolars (after the reduction: not averaged).
  if (unmarked || v.get(u.level) < 0) {
    // Found from the end of the vowel's own token, whereas next is found from the segment's right
    // mark, so the two need not be the same phone.
    const uint32_t after_self = v.after_token(self);
    // Not exclusive with the line below: a short o between two alveolar consonants takes both
    // rows, and two add cells of 50 on one target raise it by 100. If self is 0 the "not long"
    // test passes, but after_self is then 0 too and the consonant test stops the row.
    if (v.is(prev, u.alv) && !v.is_long(self) && v.is(after_self, u.con)) v.apply(t[T::short_after_alveolar]);
    if (self != 0 && !v.is_long(self) && v.is(after_self, u.alv)) v.apply(t[T::short_before_alveolar]);
  }
  // 6. After a nasal.
  tilt_after_nasal(v, u, kTiltAfterNasalO);
  // Success does not depend on a row having matched, nor on the results of the reduction and tilt
  // rules.
  return true;
}

// ---- O ----
#define O_FRONT_COLUMNS(C) FIFI_F123_COLUMNS(C) C(cell, F4_start) C(cell, B2)
#define O_FRONT_ROWS(R)                                                                                        \
  R(own, "own") R(after_front_high_short, "after_front_high_short") R(after_y_unstressed, "after_y_unstressed") \
  R(after_Q1, "after_Q1") R(after_r, "after_r") R(after_alveolar, "after_alveolar") R(after_labial, "after_labial") \
  R(after_velar, "after_velar") R(after_palatal, "after_palatal") R(before_I, "before_I")                     \
  R(before_Q1, "before_Q1") R(before_alveolar, "before_alveolar") R(before_labial, "before_labial")           \
  R(before_velar, "before_velar")
// There is a column for the F4 onset but none for its offset, so no row of this table can change
// F4_end.
RVM_TABLE(MidFrontRoundedTargets, O_FRONT_COLUMNS, O_FRONT_ROWS);
#define O_FRONT_USES(X) FIFI_VOWEL_USES(X) X(Table<MidFrontRoundedTargets>, targets, "vowel_O")
RVM_USES(MidFrontRoundedUses, O_FRONT_USES);

// Same layering as o, without the syllable mark, the short-vowel rows or the nasal tilt. The first
// match in a chain wins, so the order of the branches decides which row a phone gets when it fits
// several classes.
bool stanfin_ph_O(rvm::Rule& r, const MidFrontRoundedUses& u) {
  using T = MidFrontRoundedTargets;
  const Vowel<MidFrontRoundedUses> v(r, u);
  const auto& t = u.targets;
  const uint32_t self = v.self(), prev = v.prev(), next = v.next();
  // 1. Own values.
  v.apply(t[T::own]);
  // 2. Onset chain.
  if (v.front_high_unrounded(prev) && !v.is_long(self) && v.stress(self) == 0) {
    // Here this test stands ahead of the h test, where o, u and y ask about the h first. An O that
    // meets both conditions takes this row.
    v.apply(t[T::after_front_high_short]);
  } else if (v.after_h(self)) {
    // The h takes the onset.
  } else if (v.named(prev, u.ph_y) && v.stress(self) == 0) {
    v.apply(t[T::after_y_unstressed]);
  } else if (v.named(prev, u.Q1)) {
    v.apply(t[T::after_Q1]);
  } else if (v.r_or_R(prev)) {
    // r is asked for before the alveolar class, so a phone that fits both gets the r row; the
    // offset chain keeps the same order.
    v.apply(t[T::after_r]);
  } else if (v.is(prev, u.alv)) {
    v.apply(t[T::after_alveolar]);
  } else if (v.is(prev, u.lab)) {
    v.apply(t[T::after_labial]);
  } else if (v.is(prev, u.vel)) {
    v.apply(t[T::after_velar]);
  } else if (v.is(prev, u.pal)) {
    v.apply(t[T::after_palatal]);
  }
  // 3. Offset chain; before r F2 is held at the limit, at one end only.
  if (v.named(next, u.ph_I)) {
    v.apply(t[T::before_I]);
  } else if (v.named(next, u.Q1)) {
    v.apply(t[T::before_Q1]);
  } else if (v.r_or_R(next)) {
    // Works on the targets as the own and onset rows left them. A start of 1600 with an end of
    // 1650 becomes 1500 and 1650; a start of 1450 with an end of 1600 becomes 1450 and 1500. A
    // value of exactly 1500 is left alone.
    if (v.get(u.F2_start) > kMidFrontRoundedF2BeforeR)
      v.set(u.F2_start, kMidFrontRoundedF2BeforeR);
    else if (v.get(u.F2_end) > kMidFrontRoundedF2BeforeR)
      v.set(u.F2_end, kMidFrontRoundedF2BeforeR);
  } else if (v.is(next, u.alv)) {
    v.apply(t[T::before_alveolar]);
  } else if (v.is(next, u.lab)) {
    v.apply(t[T::before_labial]);
  } else if (v.is(next, u.vel)) {
    v.apply(t[T::before_velar]);
  }
  // 4. A long vowel.
  const auto& own = t[T::own];
  v.reduce(own.F1_start.value, own.F2_start.value, own.F3_start.value, kRoundedF4);
  return true;
}

// ---- u ----
#define U_BACK_ROWS(R)                                                                                              \
  R(own, "own") R(after_Q4, "after_Q4") R(after_palatal, "after_palatal") R(after_Q8, "after_Q8")                  \
  R(after_alveolar_unmarked, "after_alveolar_unmarked") R(after_Q1, "after_Q1")                                   \
  R(after_velar_unmarked, "after_velar_unmarked") R(after_velar, "after_velar")                                   \
  R(before_o_unstressed, "before_o_unstressed") R(before_Q4, "before_Q4") R(before_Q1, "before_Q1")               \
  R(before_I_unset_onset, "before_I_unset_onset") R(before_I, "before_I") R(before_palatal, "before_palatal")     \
  R(before_alveolar_unmarked, "before_alveolar_unmarked") R(before_Q8, "before_Q8")                               \
  R(before_velar_unmarked, "before_velar_unmarked") R(before_velar, "before_velar")
// Takes over o's column list, so u's rows can change F5_start and B3 besides F1 to F4, but not B1,
// B2, B4 or B5.
RVM_TABLE(HighBackTargets, O_BACK_COLUMNS, U_BACK_ROWS);
#define U_BACK_USES(X) ROUNDED_USES(X) X(Table<HighBackTargets>, targets, "vowel_u")
RVM_USES(HighBackUses, U_BACK_USES);

// Works like o, with the bandwidths computed between the own row and the context rows. That
// position matters for B3, the one bandwidth that is also a table column.
bool stanfin_ph_u(rvm::Rule& r, const HighBackUses& u) {
  using T = HighBackTargets;
  const Vowel<HighBackUses> v(r, u);
  const auto& t = u.targets;
  const uint32_t self = v.self(), prev = v.prev(), next = v.next();
  // In o this flag adds a second base row; here it chooses between context rows, and some rows
  // apply to unmarked syllables alone.
  const bool unmarked = v.get(u.syll_mark) == 0;
  // 1. Own values.
  v.apply(t[T::own]);
  // 2. Narrow low bandwidths.
  const rvm::Real b2(v.get(u.B2_default)), b3(v.get(u.B3_default));
  // Worked through with defaults of 100 for B2 and 200 for B3: B1 becomes 70, B2 80, B3 300 and B4
  // 300.
  v.set(u.B1, (b2 * kUB1Factor).to_int());
  v.set(u.B2, (b2 * kUB2Factor).to_int());
  // Replaces whatever the own row's B3 cell left; a B3 cell in a row applied later still takes
  // effect on this result.
  v.set(u.B3, (b3 * kUB3Factor).to_int());
  // Copies the B3 just computed. If a context row changes B3 afterwards, B4 does not follow it.
  v.set(u.B4, v.get(u.B3));
  v.set(u.B5, kUB5);
  // 3. Onset chain.
  const auto alveolar_not_l = [&](uint32_t p) { return v.is(p, u.alv) && !v.is(p, u.named_l); };
  // The test is made on the vowel's own token, not on prev. The empty branch still ends the chain,
  // so no onset row is applied and the own values stay.
  if (v.after_h(self)) {
    // The h takes the onset.
  } else if (v.named(prev, u.Q4)) {
    v.apply(t[T::after_Q4]);
  } else if (v.palatal_sonorant(prev) || v.front_high_unrounded(prev)) {
    v.apply(t[T::after_palatal]);
  } else if (v.named(prev, u.Q8) || v.named(prev, u.Q9)) {
    v.apply(t[T::after_Q8]);
  } else if (unmarked && alveolar_not_l(prev)) {
    // An l fails this test and goes on to the branches below. In a marked syllable the other
    // alveolars do so too.
    v.apply(t[T::after_alveolar_unmarked]);
  } else if (v.named(prev, u.Q1)) {
    v.apply(t[T::after_Q1]);
  } else if (v.is(prev, u.vel)) {
    v.apply(t[unmarked ? T::after_velar_unmarked : T::after_velar]);
  }
  // 4. Offset chain.
  if (v.is(next, u.named_o) && v.stress(next) == 0) {
    v.apply(t[T::before_o_unstressed]);
  } else if (v.named(next, u.Q4)) {
    v.apply(t[T::before_Q4]);
  } else if (v.named(next, u.Q1)) {
    v.apply(t[T::before_Q1]);
  } else if (!v.syllable_edge_after() && v.named(next, u.ph_I)) {
    // Into a tautosyllabic I: an onset with no target of its own glides
    // too.
    v.apply(t[v.get(u.F2_start) < 0 ? T::before_I_unset_onset : T::before_I]);
  } else if (v.palatal_sonorant(next) || v.front_high_unrounded(next)) {
    v.apply(t[T::before_palatal]);
  } else if (unmarked && alveolar_not_l(next)) {
    v.apply(t[T::before_alveolar_unmarked]);
  } else if (v.named(next, u.Q8) || v.named(next, u.Q9)) {
    v.apply(t[T::before_Q8]);
  } else if (v.is(next, u.vel)) {
    v.apply(t[unmarked ? T::before_velar_unmarked : T::before_velar]);
  }
  // 5. A long vowel.
  const auto& own = t[T::own];
  v.reduce(own.F1_start.value, own.F2_start.value, own.F3_start.value, own.F4_start.value);
  // 6. After a nasal.
  tilt_after_nasal(v, u, kTiltAfterNasalU);
  return true;
}

// ---- U ----
#define U_GLIDE_ROWS(R)                                                                                 \
  R(before_palatal, "before_palatal") R(after_o, "after_o") R(after_front, "after_front")              \
  R(after_front_before_Q1, "after_front_before_Q1") R(after_other, "after_other")
// Holds formant columns only, so the bandwidths and F5 onset left by the u rule are not changed by
// these rows.
RVM_TABLE(OffglideUTargets, FIFI_F1234_COLUMNS, U_GLIDE_ROWS);
// The u rule is reached through this name string and not through the C++ function, so the two
// names have to stay in step.
#define U_GLIDE_USES(X) \
  FIFI_VOWEL_USES(X) X(Rule, full_vowel, "stanfin_ph_u") X(Table<OffglideUTargets>, targets, "vowel_U")
RVM_USES(OffglideUUses, U_GLIDE_USES);

// The full rule leaves its results in the shared targets, and the rows here then overwrite or
// shift them; calling it afterwards would undo the glide. Its nasal tilt runs for U as well, and
// its result is not checked.
bool stanfin_ph_U(rvm::Rule& r, const OffglideUUses& u) {
  using T = OffglideUTargets;
  // 1. The whole u rule.
  r.call(u.full_vowel);
  const Vowel<OffglideUUses> v(r, u);
  const auto& t = u.targets;
  const uint32_t prev = v.prev(), next = v.next();
  // 2. Before a palatal the glide ends higher.
  if (v.front_high_unrounded(next) || v.palatal_sonorant(next)) v.apply(t[T::before_palatal]);
  // 3. The onset from the nucleus vowel.
  if (v.named(prev, u.ph_o)) {
    v.apply(t[T::after_o]);
  } else if (v.named(prev, u.ph_e) || v.named(prev, u.ph_i)) {
    v.apply(t[T::after_front]);
    // Makes F3 level across the glide: an end of 2300 gives a start of 2300. It follows the row so
    // that it copies the final F3_end, and precedes the Q1 row, which may still change either end.
    v.set(u.F3_start, v.get(u.F3_end));
    if (v.named(next, u.Q1)) v.apply(t[T::after_front_before_Q1]);
  } else {
    // Also reached when there is no phone before the glide, since the name tests fail on token 0.
    v.apply(t[T::after_other]);
  }
  return true;
}

// ---- y ----
#define Y_FRONT_COLUMNS(C) FIFI_F1234_COLUMNS(C) C(cell, F5_start) C(cell, B2)
#define Y_FRONT_ROWS(R)                                                                                            \
  R(own, "own") R(after_j, "after_j") R(after_velar, "after_velar") R(after_palatal, "after_palatal")             \
  R(after_r, "after_r") R(after_alveolar, "after_alveolar") R(before_O_unstressed, "before_O_unstressed")         \
  R(before_r, "before_r") R(before_velar, "before_velar") R(before_I, "before_I") R(before_palatal, "before_palatal") \
  R(before_alveolar, "before_alveolar")
RVM_TABLE(HighFrontRoundedTargets, Y_FRONT_COLUMNS, Y_FRONT_ROWS);
#define Y_FRONT_USES(X) FIFI_VOWEL_USES(X) X(Table<HighFrontRoundedTargets>, targets, "vowel_y")
RVM_USES(HighFrontRoundedUses, Y_FRONT_USES);

// Follows the same steps as o and u, but without the syllable mark, bandwidth formulas or nasal
// tilt. Nothing here tests for Q1, Q4 or Q8, so context comes from phone classes and a few named
// phones.
bool stanfin_ph_y(rvm::Rule& r, const HighFrontRoundedUses& u) {
  using T = HighFrontRoundedTargets;
  const Vowel<HighFrontRoundedUses> v(r, u);
  const auto& t = u.targets;
  const uint32_t self = v.self(), prev = v.prev(), next = v.next();
  // 1. Own values.
  v.apply(t[T::own]);
  // 2. Onset chain.
  if (v.after_h(self)) {
    // The h takes the onset.
  } else if (v.is(prev, u.named_j)) {
    // j is asked for by name before the palatal sonorants, so a phone that fits both takes this
    // row.
    v.apply(t[T::after_j]);
  } else if (v.is(prev, u.vel)) {
    v.apply(t[T::after_velar]);
  } else if (v.front_high_unrounded(prev) || v.palatal_sonorant(prev)) {
    v.apply(t[T::after_palatal]);
  } else if (v.r_or_R(prev)) {
    v.apply(t[T::after_r]);
  } else if (v.is(prev, u.alv)) {
    v.apply(t[T::after_alveolar]);
  }
  // 3. Offset chain.
  if (self != 0 && !v.is_long(self) && v.is(next, u.named_O) && v.stress(next) == 0) {
    // The self != 0 test is needed: a missing phone is "not long", and next comes from the right
    // mark, so it can exist even when self does not.
    v.apply(t[T::before_O_unstressed]);
  } else if (v.r_or_R(next)) {
    v.apply(t[T::before_r]);
  } else if (v.is(next, u.vel)) {
    v.apply(t[T::before_velar]);
  } else if (v.is(next, u.named_I)) {
    // Into I, F2 holds the onset's value.
    v.apply(t[T::before_I]);
    // Runs after the row, so a change the row makes to F2_start is carried to the end, and any
    // F2_end cell in the row is overridden.
    v.set(u.F2_end, v.get(u.F2_start));
  } else if (v.front_high_unrounded(next) || v.palatal_sonorant(next)) {
    v.apply(t[T::before_palatal]);
  } else if (v.is(next, u.alv)) {
    v.apply(t[T::before_alveolar]);
  }
  // 4. A long vowel.
  const auto& own = t[T::own];
  v.reduce(own.F1_start.value, own.F2_start.value, own.F3_start.value, own.F4_start.value);
  return true;
}

// ---- Y ----
#define Y_GLIDE_ROWS(R)                                                                                         \
  R(after_O_before_liquid, "after_O_before_liquid") R(after_O_before_back, "after_O_before_back")              \
  R(after_O, "after_O") R(after_A_before_Q1, "after_A_before_Q1") R(after_A_before_Q8, "after_A_before_Q8")    \
  R(after_A_before_alveolar, "after_A_before_alveolar") R(after_A_before_velar, "after_A_before_velar")        \
  R(after_A_before_labiodental, "after_A_before_labiodental") R(after_A_before_labial, "after_A_before_labial") \
  R(after_A, "after_A")
// The narrowest column list here, F1 to F3, so F4, F5 and the bandwidths stay as the y rule left
// them.
RVM_TABLE(OffglideYTargets, FIFI_F123_COLUMNS, Y_GLIDE_ROWS);
#define Y_GLIDE_USES(X) \
  FIFI_VOWEL_USES(X) X(Rule, full_vowel, "stanfin_ph_y") X(Table<OffglideYTargets>, targets, "vowel_Y")
RVM_USES(OffglideYUses, Y_GLIDE_USES);

// Builds on the finished targets of the y rule, so the call has to come first: the tests on F2_end
// and F3_end read what it set. After a nucleus other than O or A no row is applied, and just the
// F2 and F3 starts can differ from y.
bool stanfin_ph_Y(rvm::Rule& r, const OffglideYUses& u) {
  using T = OffglideYTargets;
  // 1. The whole y rule.
  r.call(u.full_vowel);
  const Vowel<OffglideYUses> v(r, u);
  const auto& t = u.targets;
  const uint32_t prev = v.prev(), next = v.next();
  // 2. F2 and F3 enter from the nucleus.
  if (v.get(u.F2_end) >= 1) v.set(u.F2_start, -2);
  // Depends on the end being positive: an F3_end of 2200 turns the start into -2, while an end of
  // 0 or less keeps y's start. In the rows below, an add-if-positive cell skips the -2, but a
  // plain add would shift it.
  if (v.get(u.F3_end) >= 1) v.set(u.F3_start, -2);
  // 3-4. After O or A the glide's end follows the phone after it.
  if (v.named(prev, u.ph_O)) {
    // These named consonants are tested before the broad classes, so none of them can fall into
    // the back, low or round row.
    if (v.r_or_R(next) || v.is(next, u.named_d) || v.is(next, u.named_l))
      v.apply(t[T::after_O_before_liquid]);
    else if ((v.is(next, u.vow) && v.is(next, u.back)) || v.is(next, u.low) || v.is(next, u.round))
      v.apply(t[T::after_O_before_back]);
    else
      v.apply(t[T::after_O]);
  } else if (v.named(prev, u.ph_A)) {
    // Runs from specific to general: Q1, Q8 and Q9 come before the place classes, and v and f
    // before the labials, which would otherwise claim them if they test as labial. A missing next
    // phone ends in the plain after_A row.
    if (v.named(next, u.Q1))
      v.apply(t[T::after_A_before_Q1]);
    else if (v.named(next, u.Q8) || v.named(next, u.Q9))
      v.apply(t[T::after_A_before_Q8]);
    else if (v.is(next, u.alv))
      v.apply(t[T::after_A_before_alveolar]);
    else if (v.is(next, u.vel))
      v.apply(t[T::after_A_before_velar]);
    else if (v.is(next, u.named_v) || v.is(next, u.named_f))
      v.apply(t[T::after_A_before_labiodental]);
    else if (v.is(next, u.lab))
      v.apply(t[T::after_A_before_labial]);
    else
      v.apply(t[T::after_A]);
  }
  return true;
}

}  // namespace

RVM_SHARED(stanfin_ph_o);
RVM_SHARED(stanfin_ph_O);
RVM_SHARED(stanfin_ph_u);
RVM_SHARED(stanfin_ph_U);
RVM_SHARED(stanfin_ph_y);
RVM_SHARED(stanfin_ph_Y);

}  // namespace fifi::vowels
