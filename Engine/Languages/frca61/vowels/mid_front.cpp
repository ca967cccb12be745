// The Canadian mid front unrounded vowels: the close-mid e, the open-mid
// E (opened when it is stressed and ends its unit) and the long E, which
// keeps its long quality in a stressed syllable or, in a destressed word,
// before a closing consonant group; otherwise it is an E. Each rule: its
// own targets, the first onset row that holds, the first offset row, then
// its further steps (vowels.data).
#include <cstdint>

#include "Engine/Languages/frca61/vowels/context.h"
#include "Engine/Languages/frca61/vowels/vowels.h"

namespace frca61::vowels {
namespace {

#define CANFREN_MID_COLUMNS(C)                                                                                 \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, B1) \
  C(cell, B3)
#define CANFREN_E_ROWS(R)                                                                                      \
  R(defaults, "defaults") R(after_bilabial, "after_bilabial") R(after_labiodental, "after_labiodental")        \
  R(after_v_lit_a, "after_v_lit_a") R(after_velar, "after_velar") R(after_alveolar, "after_alveolar")          \
  R(after_palatal, "after_palatal") R(before_velar, "before_velar") R(before_labial, "before_labial")           \
  R(before_v_lit_d, "before_v_lit_d")
RVM_TABLE(CanfrenE, CANFREN_MID_COLUMNS, CANFREN_E_ROWS);
#define CANFREN_OPEN_E_ROWS(R)                                                                                 \
  R(defaults, "defaults") R(after_v_lit_a, "after_v_lit_a") R(after_labiodental, "after_labiodental")          \
  R(after_velar, "after_velar") R(before_nj_or_j, "before_nj_or_j") R(before_alveolar, "before_alveolar")      \
  R(before_l, "before_l") R(before_velar, "before_velar") R(final_after_j, "final_after_j") R(final, "final")
RVM_TABLE(CanfrenOpenE, CANFREN_MID_COLUMNS, CANFREN_OPEN_E_ROWS);
#define CANFREN_LONG_E_ROWS(R)                                                                                 \
  R(defaults, "defaults") R(before_v_lit_a, "before_v_lit_a") R(after_v_lit_a, "after_v_lit_a")                \
  R(after_labiodental, "after_labiodental") R(after_velar, "after_velar") R(before_v_lit_e, "before_v_lit_e")  \
  R(before_nj, "before_nj") R(before_l, "before_l") R(before_velar, "before_velar") R(before_j, "before_j")     \
  R(before_final_v_lit_a, "before_final_v_lit_a") R(final_ceiling, "final_ceiling")
RVM_TABLE(CanfrenLongE, CANFREN_MID_COLUMNS, CANFREN_LONG_E_ROWS);

#define CANFREN_MID_USES(X)                                                                                    \
  CANFREN_VOWEL_USES(X) X(Short, B1, "b1_target") X(Short, syll_value, "syll_value")                          \
  X(Value, con, "phone.class=con") X(Value, liaison, "phone.special=liaison") X(Value, named_i, "phone.name=i") \
  X(Value, named_y, "phone.name=y") X(Value, named_j, "phone.name=j") X(Value, named_nj, "phone.name=nj")      \
  X(Value, named_l, "phone.name=l") X(Text, v_lit_d, "v_lit_d") X(Text, v_lit_e, "v_lit_e")                    \
  X(Text, x, "acoustic.ph_fren_ph_x")
#define CANFREN_E_USES(X) \
  CANFREN_MID_USES(X) X(Table<CanfrenE>, targets, "canfren_e") X(Rule, adjust_ie, "adjust_unstressed_ie")
RVM_USES(CanfrenEUses, CANFREN_E_USES);
#define CANFREN_OPEN_E_USES(X) CANFREN_MID_USES(X) X(Table<CanfrenOpenE>, targets, "canfren_E")
RVM_USES(CanfrenOpenEUses, CANFREN_OPEN_E_USES);
#define CANFREN_LONG_E_USES(X) \
  CANFREN_MID_USES(X) X(Table<CanfrenLongE>, targets, "canfren_E_long") X(Rule, ph_E, "canfren_ph_E")
RVM_USES(CanfrenLongEUses, CANFREN_LONG_E_USES);

// A boundary of the unit follows the mark's phone: right after it, or
// right after the phone after it when that one is a liaison consonant.
template <class U>
bool unit_follows(rvm::Rule& r, const U& u, uint32_t mark) {
  if (gap_has(r, mark, u.phone, u.v_unit_s)) return true;
  const uint32_t next = mark == 0 ? 0 : r.next_token(mark, u.phone);
  return next != 0 && r.token_is(next, u.liaison) && gap_has(r, rvm::tok_right(next), u.phone, u.v_unit_s);
}

bool canfren_ph_e(rvm::Rule& r, const CanfrenEUses& u) {
  const Segment<CanfrenEUses> n(r, u, Segment<CanfrenEUses>::Unfenced{});
  const auto& v = u.targets;
  using T = CanfrenE;
  n.apply(v[T::defaults]);
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  const Rows<T> onset[] = {{on(prev, is(u.bilabial)), &v[T::after_bilabial]},
                           {on(prev, is(u.labiodental)), &v[T::after_labiodental]},
                           {on(prev, named(u.v_lit_a)), &v[T::after_v_lit_a]},
                           {on(prev, is(u.velar)), &v[T::after_velar]},
                           {on(prev, is(u.alveolar)), &v[T::after_alveolar]},
                           {on(prev, is(u.palatal)), &v[T::after_palatal]}};
  n.first(onset);
  // "The phone after next, if any, is neither i nor y": a missing one passes.
  const bool not_before_iy = !n.holds(is(u.named_i) || is(u.named_y), next2);
  const Rows<T> offset[] = {
      {on(next, is(u.velar)), &v[T::before_velar]},
      {on(next, is(u.bilabial) || is(u.labiodental)) && rvm::when([&] { return not_before_iy; }),
       &v[T::before_labial]},
      {on(next, named(u.v_lit_d)), &v[T::before_v_lit_d]}};
  n.first(offset);
  const rvm::ShortVar which = r.short_local(int16_t{1});
  r.call(u.adjust_ie, which);
  return true;
}

bool canfren_ph_E(rvm::Rule& r, const CanfrenOpenEUses& u) {
  const Segment<CanfrenOpenEUses> n(r, u, Segment<CanfrenOpenEUses>::Unfenced{});
  const auto& v = u.targets;
  using T = CanfrenOpenE;
  n.apply(v[T::defaults]);
  const auto self = n.self(), prev = n.prev(), next = n.next();
  const Rows<T> onset[] = {{on(prev, named(u.v_lit_a)), &v[T::after_v_lit_a]},
                           {on(prev, is(u.labiodental)), &v[T::after_labiodental]},
                           {on(prev, is(u.velar)), &v[T::after_velar]}};
  n.first(onset);
  const Rows<T> offset[] = {{on(next, is(u.named_nj) || is(u.named_j)), &v[T::before_nj_or_j]},
                            {on(next, is(u.alveolar) && !is(u.named_l)), &v[T::before_alveolar]},
                            {on(next, is(u.named_l)), &v[T::before_l]},
                            {on(next, is(u.velar)), &v[T::before_velar]}};
  n.first(offset);
  // A stressed E ending its unit opens (after the nuclear glide it is
  // raised and fronted instead).
  if (n.holds(rvm::equals(u.stress, 1), self) && unit_follows(r, u, u.right.get(r)))
    n.apply(v[n.holds(named(u.j_nuc), prev) ? T::final_after_j : T::final]);
  return true;
}

// The long E keeps its quality in the stressed syllable, and in a
// destressed word before a consonant group that closes the unit (a schwa
// may end it).
bool keeps_long_quality(rvm::Rule& r, const CanfrenLongEUses& u) {
  if (u.syll_value.get(r) == 1) return true;
  if (u.word_stress.get(r) >= 0) return false;
  uint32_t mark = u.right.get(r);
  int consonants = 0;
  for (uint32_t t = r.next_token(mark, u.phone); t != 0 && r.token_is(t, u.con); t = r.next_token(mark, u.phone)) {
    mark = rvm::tok_right(t);
    ++consonants;
    if (gap_has(r, mark, u.phone, u.v_unit_s)) return true;
  }
  if (consonants == 0) return false;
  const uint32_t t = r.next_token(mark, u.phone);
  return t != 0 && r.token_named(t, u.x) && gap_has(r, rvm::tok_right(t), u.phone, u.v_unit_s);
}

bool canfren_ph_E_long(rvm::Rule& r, const CanfrenLongEUses& u) {
  if (!keeps_long_quality(r, u)) return r.call(u.ph_E), true;
  const Segment<CanfrenLongEUses> n(r, u, Segment<CanfrenLongEUses>::Unfenced{});
  const auto& v = u.targets;
  using T = CanfrenLongE;
  const auto prev = n.prev(), next = n.next();
  n.apply(v[T::defaults]);
  if (n.holds(named(u.v_lit_a), next)) n.apply(v[T::before_v_lit_a]);
  const Rows<T> onset[] = {{on(prev, named(u.v_lit_a)), &v[T::after_v_lit_a]},
                           {on(prev, is(u.labiodental)), &v[T::after_labiodental]},
                           {on(prev, is(u.velar)), &v[T::after_velar]}};
  n.first(onset);
  // The two phones after the vowel spell v_lit_e.
  const bool before_e = r.scan(u.right, u.phone, rvm::rightwards) && r.text(u.v_lit_e);
  const uint32_t after_next = n.exists(next) ? r.next_token(u.right.get(r), u.phone) : 0;
  const bool final_a = n.holds(named(u.v_lit_a), next) && after_next != 0 &&
                       unit_follows(r, u, rvm::tok_right(after_next));
  const Rows<T> offset[] = {{rvm::when([&] { return before_e; }), &v[T::before_v_lit_e]},
                            {on(next, is(u.named_nj)), &v[T::before_nj]},
                            {on(next, is(u.named_l)), &v[T::before_l]},
                            {on(next, is(u.velar)), &v[T::before_velar]},
                            {on(next, named(u.j_nuc)), &v[T::before_j]},
                            {rvm::when([&] { return final_a; }), &v[T::before_final_v_lit_a]}};
  for (const auto& row : offset) {
    if (!row.when(r, n.self())) continue;
    n.apply(*row.value);
    // Before a unit-final r the start is never more open than the
    // ceiling row's.
    const int16_t ceiling = v[T::final_ceiling].F1_start.value;
    if (row.value == &v[T::before_final_v_lit_a] && u.F1_start.get(r) > ceiling) u.F1_start.set(r, ceiling);
    break;
  }
  return true;
}

}  // namespace

RVM_SHARED(canfren_ph_e);
RVM_SHARED(canfren_ph_E);
RVM_SHARED(canfren_ph_E_long);

}  // namespace frca61::vowels
