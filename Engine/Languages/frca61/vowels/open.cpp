// The Canadian open unrounded vowels: the front a, which closes a little
// before the palatal glide and in a stressed syllable closed up to its
// word's end, and the back A, raised in the primary-stressed syllable and
// held at a floor elsewhere. Each rule: its own targets, the first onset
// row that holds, the first offset row, then its further steps
// (vowels.data). A row with no changes ends its statement.
#include <cstdint>

#include "Engine/Languages/frca61/vowels/context.h"
#include "Engine/Languages/frca61/vowels/vowels.h"

namespace frca61::vowels {
namespace {

#define CANFREN_OPEN_COLUMNS(C)                                                                                \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)       \
  C(cell, F4_start) C(cell, F4_end) C(cell, B1)
#define CANFREN_A_ROWS(R)                                                                                      \
  R(defaults, "defaults") R(after_v_lit_f, "after_v_lit_f") R(after_alveolar, "after_alveolar")                \
  R(after_velar, "after_velar") R(after_l, "after_l") R(before_coda_v_lit_a, "before_coda_v_lit_a")            \
  R(unstressed_before_bilabial, "unstressed_before_bilabial")                                                 \
  R(unstressed_before_alveolar, "unstressed_before_alveolar") R(before_palatal, "before_palatal")             \
  R(before_velar, "before_velar") R(before_l, "before_l") R(before_j, "before_j")                             \
  R(stressed_closed, "stressed_closed")
RVM_TABLE(CanfrenA, CANFREN_OPEN_COLUMNS, CANFREN_A_ROWS);
#define CANFREN_BACK_A_ROWS(R)                                                                                 \
  R(defaults, "defaults") R(after_v_lit_f_before_v_lit_a, "after_v_lit_f_before_v_lit_a")                      \
  R(after_v_lit_f, "after_v_lit_f") R(after_palatal, "after_palatal") R(after_labial, "after_labial")           \
  R(after_velar, "after_velar") R(after_back_mid_vowel, "after_back_mid_vowel") R(before_l, "before_l")         \
  R(before_r, "before_r") R(before_alveolar, "before_alveolar") R(before_j, "before_j")                        \
  R(before_back_mid_vowel, "before_back_mid_vowel") R(stressed_word_final, "stressed_word_final")               \
  R(stressed_before_j_nuc, "stressed_before_j_nuc") R(stressed, "stressed") R(floor, "floor")
RVM_TABLE(CanfrenBackA, CANFREN_OPEN_COLUMNS, CANFREN_BACK_A_ROWS);

#define CANFREN_OPEN_USES(X)                                                                                   \
  CANFREN_VOWEL_USES(X) X(Short, F4_start, "F4_start") X(Short, B1, "B1") X(Short, syll_value, "syll_value")   \
  X(Ptr, word_right, "word_right") X(Ptr, nuc_right, "nuc_right")                                   \
  X(Value, con, "phone.class=con") X(Value, liaison, "phone.special=liaison") X(Value, named_l, "phone.name=l") \
  X(Value, named_r, "phone.name=r") X(Value, named_j, "phone.name=j") X(Value, named_gap, "phone.name=#")      \
  X(Text, v_lit_f, "v_lit_f") X(Text, x, "acoustic.ph_fren_ph_x") X(Streams, v_unit_t, "v_unit_t")             \
  X(Streams, v_unit_u, "v_unit_u")
#define CANFREN_A_USES(X) CANFREN_OPEN_USES(X) X(Table<CanfrenA>, targets, "canfren_a")
RVM_USES(CanfrenAUses, CANFREN_A_USES);
#define CANFREN_BACK_A_USES(X) CANFREN_OPEN_USES(X) X(Table<CanfrenBackA>, targets, "canfren_A")
RVM_USES(CanfrenBackAUses, CANFREN_BACK_A_USES);

// A stressed a closed by a consonant group up to its word's end: one or
// more phones that are neither vowels, liaison consonants nor pauses, then
// perhaps a schwa, then perhaps a liaison consonant, then the unit's edge.
bool closed_to_unit_end(rvm::Rule& r, const CanfrenAUses& u) {
  const auto after = [&](uint32_t mark) { return mark == 0 ? 0 : r.next_token(mark, u.phone); };
  const auto edge = [&](uint32_t mark) { return gap_has(r, mark, u.phone, u.v_unit_s); };
  // From a mark after the group: the schwa and the liaison consonant, each
  // if there, then the edge.
  const auto tail = [&](uint32_t mark) {
    if (edge(mark)) return true;
    uint32_t t = after(mark);
    if (t != 0 && r.token_named(t, u.x)) {
      mark = rvm::tok_right(t);
      if (edge(mark)) return true;
      t = after(mark);
    }
    return t != 0 && r.token_is(t, u.liaison) && edge(rvm::tok_right(t));
  };
  uint32_t mark = u.right.get(r);
  for (uint32_t t = after(mark); t != 0 && !r.token_is(t, u.vow) && !r.token_is(t, u.liaison) &&
                                 !r.token_is(t, u.named_gap);
       t = after(mark)) {
    mark = rvm::tok_right(t);
    if (tail(mark)) return true;
  }
  return false;
}

bool canfren_ph_a(rvm::Rule& r, const CanfrenAUses& u) {
  const Segment<CanfrenAUses> n(r, u, Segment<CanfrenAUses>::Unfenced{});
  const auto& v = u.targets;
  using T = CanfrenA;
  n.apply(v[T::defaults]);
  const auto self = n.self(), prev = n.prev(), prev2 = n.before_prev(), next = n.next();
  const Rows<T> onset[] = {
      {on(prev, named(u.v_lit_f)), &v[T::after_v_lit_f]},
      {on(prev, is(u.bilabial)) && on(next, !is(u.bilabial)), nullptr},
      {on(prev, is(u.alveolar)) || (on(prev, named(u.v_lit_a)) && on(prev2, is(u.alveolar))), &v[T::after_alveolar]},
      {on(prev, is(u.velar)), &v[T::after_velar]},
      {on(prev, is(u.named_l)), &v[T::after_l]}};
  n.first(onset);
  // The r before a syllable's edge, right after it or after one consonant.
  const bool coda_r = [&] {
    const uint32_t t = n.exists(next) ? r.next_token(u.right.get(r), u.phone) : 0;
    if (t == 0 || !r.token_named(t, u.v_lit_a)) return false;
    const uint32_t mark = rvm::tok_right(t);
    if (gap_has(r, mark, u.phone, u.v_unit_u)) return true;
    const uint32_t c = r.next_token(mark, u.phone);
    return c != 0 && r.token_is(c, u.con) && gap_has(r, rvm::tok_right(c), u.phone, u.v_unit_u);
  }();
  const bool unstressed = !n.holds(rvm::equals(u.stress, 1), self);
  const Rows<T> offset[] = {
      {rvm::when([&] { return gap_has(r, u.right.get(r), u.phone, u.v_unit_t); }), nullptr},
      {rvm::when([&] { return coda_r; }), &v[T::before_coda_v_lit_a]},
      {rvm::when([&] { return unstressed; }) && on(next, is(u.bilabial)), &v[T::unstressed_before_bilabial]},
      {rvm::when([&] { return unstressed; }) && on(next, is(u.alveolar)), &v[T::unstressed_before_alveolar]},
      {on(next, is(u.palatal)), &v[T::before_palatal]},
      {on(next, is(u.velar)), &v[T::before_velar]},
      {on(next, is(u.named_l)), &v[T::before_l]}};
  n.first(offset);
  if (n.holds(is(u.named_j), next))
    n.apply(v[T::before_j]);
  else if (!unstressed && closed_to_unit_end(r, u))
    n.apply(v[T::stressed_closed]);
  return true;
}

// The syllable ends the word; a vowel that is the last phone of the
// phone stream (so with no nucleus end) ends both.
template <class U>
bool syllable_ends_word(rvm::Rule& r, const U& u) {
  if (r.next_token(u.right.get(r), u.phone) == 0) return true;
  return u.nuc_right.get(r) != 0 && r.same(u.nuc_right, u.word_right);
}

bool canfren_ph_A(rvm::Rule& r, const CanfrenBackAUses& u) {
  const Segment<CanfrenBackAUses> n(r, u, Segment<CanfrenBackAUses>::Unfenced{});
  const auto& v = u.targets;
  using T = CanfrenBackA;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), prev2 = n.before_prev(), next = n.next();
  const bool stressed = u.syll_value.get(r) == 1;
  const auto back_mid_vowel = is(u.back) && is(u.mid) && is(u.vow);
  // "The next phone, if any, is not alveolar": a missing one passes.
  const bool next_not_alveolar = !n.holds(is(u.alveolar), next);
  if (stressed && n.holds(named(u.v_lit_f), prev) && n.holds(named(u.v_lit_a), next)) {
    n.apply(v[T::after_v_lit_f_before_v_lit_a]);
    return true;
  }
  const Rows<T> onset[] = {
      {on(prev, named(u.v_lit_f)), &v[T::after_v_lit_f]},
      {on(prev, is(u.alveolar)) && rvm::when([&] { return next_not_alveolar; }), nullptr},
      {on(prev, named(u.v_lit_a)) && on(prev2, is(u.alveolar)) && rvm::when([&] { return next_not_alveolar; }),
       nullptr},
      {on(prev, is(u.palatal)), &v[T::after_palatal]},
      {on(prev, is(u.bilabial) || is(u.labiodental)), &v[T::after_labial]},
      {on(prev, is(u.velar)), &v[T::after_velar]},
      {on(prev, back_mid_vowel), &v[T::after_back_mid_vowel]}};
  n.first(onset);
  if (!syllable_ends_word(r, u)) {
    const Rows<T> offset[] = {{on(next, is(u.named_l)), &v[T::before_l]},
                              {on(next, is(u.named_r)), &v[T::before_r]},
                              {on(next, is(u.velar) || (is(u.palatal) && !is(u.named_j))), nullptr},
                              {on(next, is(u.alveolar)), &v[T::before_alveolar]},
                              {on(next, is(u.named_j)), &v[T::before_j]},
                              {on(next, back_mid_vowel), &v[T::before_back_mid_vowel]}};
    n.first(offset);
  }
  if (stressed) {
    if (r.same(u.right, u.word_right))
      n.apply(v[T::stressed_word_final]);
    else if (n.holds(named(u.j_nuc), next))
      n.apply(v[T::stressed_before_j_nuc]);
    else
      n.apply(v[T::stressed]);
    return true;
  }
  // Elsewhere the first two formants are held at a floor; the starts only
  // after a phone other than w.
  const auto& f = v[T::floor];
  const bool starts = n.exists(prev) && !n.holds(is(u.named_w), prev);
  const auto raise = [&](const rvm::use::Short& t, const rvm::TableCell& c) {
    if (t.get(r) < c.value) t.set(r, c.value);
  };
  if (starts) raise(u.F1_start, f.F1_start);
  raise(u.F1_end, f.F1_end);
  if (starts) raise(u.F2_start, f.F2_start);
  raise(u.F2_end, f.F2_end);
  return true;
}

}  // namespace

RVM_SHARED(canfren_ph_a);
RVM_SHARED(canfren_ph_A);

}  // namespace frca61::vowels
