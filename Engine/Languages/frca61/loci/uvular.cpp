// The locus of the Canadian uvular r: F1 from the vowels on either side
// (open after a, A and the long stressed E), F2 and F3 from the phone
// before at the start and the phone after at the end, except before a
// pause, where the end keeps following the phone before; its first
// bandwidth and nasal pole after a low vowel, its nasal zero after E~. A
// very short r is levelled to the mean of its edges. The values are the
// table canfren_uvular_loci of loci.data.
#include <initializer_list>
#include <utility>

#include "Engine/Languages/common/acoustic/place_tests.h"
#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/frca61/loci/loci.h"
#include "Engine/Languages/frfr61/nasals_glides/nasals_glides.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frca61::loci {
namespace {

using frfr61::nasals_glides::put;
using lang_common::acoustic::At;
using lang_common::acoustic::Segment;

#define UVU_COLUMNS(C)                                                                                          \
  C(value, f1_start) C(value, f1_end) C(value, f2_start) C(value, f2_end) C(value, f3_start) C(value, f3_end)   \
  C(value, f4_start) C(value, f4_end) C(value, f5_start) C(value, b1) C(value, pole) C(value, zero)
#define UVU_ROWS(R)                                                                                             \
  R(defaults, "defaults") R(low_before_nasal, "low_before_nasal") R(after_low, "after_low")                     \
  R(after_E_nasal, "after_E_nasal") R(start_after_wa, "start_after_wa") R(start_after_a, "start_after_a")       \
  R(start_after_long_E, "start_after_long_E") R(start_after_E, "start_after_E") R(start_after_high, "start_after_high") \
  R(start_between_consonants, "start_between_consonants") R(start_after_oe, "start_after_oe")                   \
  R(start_after_e, "start_after_e") R(end_between_consonants, "end_between_consonants")                         \
  R(end_low_before_alveolar, "end_low_before_alveolar") R(end_before_alveolar, "end_before_alveolar")           \
  R(end_final_after_high, "end_final_after_high") R(end_final_after_oe, "end_final_after_oe")                   \
  R(end_final_after_consonant, "end_final_after_consonant") R(end_final, "end_final") R(upper, "upper")         \
  R(after_wa, "after_wa") R(after_c, "after_c") R(after_A, "after_A") R(after_back, "after_back")               \
  R(after_low_front, "after_low_front") R(after_mid_front, "after_mid_front")                                   \
  R(after_high_front, "after_high_front") R(after_high_front_round, "after_high_front_round")                   \
  R(after_alveolar, "after_alveolar") R(after_l, "after_l") R(final_after_high_front, "final_after_high_front") \
  R(final_after_A, "final_after_A") R(final_after_consonant, "final_after_consonant")                           \
  R(before_back, "before_back") R(before_low_front, "before_low_front") R(before_mid_front, "before_mid_front") \
  R(before_high_front, "before_high_front") R(before_high_front_round, "before_high_front_round")               \
  R(low_before_l, "low_before_l") R(before_l, "before_l") R(before_labial, "before_labial")
RVM_TABLE(UvularLoci, UVU_COLUMNS, UVU_ROWS);
#define UVU_LIMIT_COLUMNS(C) C(value, value)
#define UVU_LIMIT_ROWS(R) R(short_ms, "short_ms") R(f3_low, "f3_low") R(f3_drop, "f3_drop") R(labial_f2_drop, "labial_f2_drop")
RVM_TABLE(UvularLimits, UVU_LIMIT_COLUMNS, UVU_LIMIT_ROWS);

// The r, its neighbours' fields and names, the literals its cases name,
// its targets and its duration.
#define CANFREN_UVU_USES(X)                                                                                    \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr") X(Real, span, "seg_dur")     \
  X(Field, stress, "phone.stress") X(Value, vow, "phone.class=vow") X(Value, con, "phone.class=con")         \
  X(Value, nas, "phone.manner_of_artic=nas") X(Value, low, "phone.height=low") X(Value, mid, "phone.height=mid") \
  X(Value, high, "phone.height=high") X(Value, front, "phone.backness=front") X(Value, back, "phone.backness=back") \
  X(Value, round, "phone.rounded=round") X(Value, alv, "phone.place_of_artic=alv")                            \
  X(Value, bilab, "phone.place_of_artic=bilab") X(Value, labiodent, "phone.place_of_artic=labiodent")        \
  X(Value, long_, "phone.length=long") X(Value, named_a, "phone.name=a") X(Value, named_A, "phone.name=A")   \
  X(Value, named_E, "phone.name=E") X(Value, named_oe, "phone.name=oe") X(Value, named_c, "phone.name=c")     \
  X(Value, named_l, "phone.name=l") X(Value, named_r, "phone.name=r") X(Value, named_e, "phone.name=e")       \
  X(Value, named_o, "phone.name=o") X(Value, named_E_nas, "phone.name=E~") X(Text, c_lit_g, "acoustic.P5")   \
  X(Text, c_lit_j, "acoustic.P9") X(Text, c_lit_m, "acoustic.P13") X(Text, c_lit_o, "acoustic.c_lit_o")       \
  X(Text, c_lit_p, "acoustic.P23") X(Text, c_lit_q, "acoustic.P17") X(Text, c_seq_c, "acoustic.c_seq_c")      \
  X(Short, F1_start, "F1_start") X(Short, F1_end, "F1_end") X(Short, F2_start, "F2_start")                   \
  X(Short, F2_end, "F2_end") X(Short, F3_start, "F3_start") X(Short, F3_end, "F3_end")                       \
  X(Short, F4_start, "F4_start") X(Short, F4_end, "F4_end") X(Short, F5_start, "F5_start")                   \
  X(Short, B1, "b1_target") X(Short, FNP, "fnp_target") X(Short, FNZ, "fnz_target") X(Rule, average, "average") \
  X(Table<UvularLoci>, loci, "canfren_uvular_loci") X(Table<UvularLimits>, limits, "canfren_uvular_limits")
RVM_USES(CanfrenUvuUses, CANFREN_UVU_USES);

bool canfren_uvu_Fv(rvm::Rule& r, const CanfrenUvuUses& u) {
  const Segment<CanfrenUvuUses> n(r, u, Segment<CanfrenUvuUses>::Unfenced{});
  using T = UvularLoci;
  const auto apply = [&](T::Row row) {
    const T::Values& v = u.loci[row];
    put(r, u.F1_start, v.f1_start), put(r, u.F1_end, v.f1_end), put(r, u.F2_start, v.f2_start);
    put(r, u.F2_end, v.f2_end), put(r, u.F3_start, v.f3_start), put(r, u.F3_end, v.f3_end);
    put(r, u.F4_start, v.f4_start), put(r, u.F4_end, v.f4_end), put(r, u.F5_start, v.f5_start);
    put(r, u.B1, v.b1), put(r, u.FNP, v.pole), put(r, u.FNZ, v.zero);
  };
  // The first case whose condition holds applies its row.
  const auto first = [&](std::initializer_list<std::pair<bool, T::Row>> cases) {
    for (const auto& [holds, row] : cases)
      if (holds) {
        apply(row);
        return true;
      }
    return false;
  };
  const auto prev = n.prev(), next = n.next(), before_prev = n.before_prev();
  // The cases ask some fifty questions of the neighbours on every r: each
  // is tested straight rather than as a condition built for it.
  const At P{r, prev}, N{r, next}, PP{r, before_prev};
  const bool has_next = N.exists();
  // A missing next phone is neither high nor e nor o.
  const bool next_open = !N.is_any(u.high, u.named_e, u.named_o);
  const bool between_consonants = P.is(u.con) && has_next && !N.is(u.vow);
  const bool stressed_oe = P.is(u.named_oe) && P.equals(u.stress, 1);
  const bool final = N.named(u.c_lit_j);
  apply(T::defaults);
  first({{P.is(u.low) && N.is(u.nas), T::low_before_nasal}, {P.is(u.low), T::after_low},
         {P.is(u.named_E_nas), T::after_E_nasal}});
  first({{P.named(u.c_seq_c) && next_open, T::start_after_wa},
         {P.is_any(u.named_a, u.named_A) && next_open, T::start_after_a},
         {P.is(u.named_E) && P.is(u.long_) && P.equals(u.stress, 1), T::start_after_long_E},
         {P.named(u.c_lit_q), T::start_after_E},
         {P.is(u.high), T::start_after_high},
         {between_consonants, T::start_between_consonants},
         {stressed_oe, T::start_after_oe},
         {P.named(u.c_lit_m), T::start_after_e}});
  // F1 at the end: before a pause it follows the vowel before.
  if (between_consonants)
    apply(T::end_between_consonants);
  else if (P.is(u.low) && N.is(u.alv))
    apply(T::end_low_before_alveolar);
  else if (N.is(u.alv))
    apply(T::end_before_alveolar);
  else if (final && P.is_any(u.named_a, u.named_A, u.named_E))
    u.F1_end.set(r, u.F1_start.get(r));
  else
    first({{final && P.is(u.high), T::end_final_after_high},
           {final && stressed_oe, T::end_final_after_oe},
           {final && P.is(u.con), T::end_final_after_consonant},
           {final, T::end_final}});
  apply(T::upper);
  first({{(P.named(u.c_lit_o) || P.named(u.c_lit_p)) && PP.named(u.c_lit_g), T::after_wa},
         {P.is(u.named_c), T::after_c},
         {P.is(u.named_A), T::after_A},
         {P.is(u.back) && !P.is(u.named_a) && !P.is(u.named_A), T::after_back},
         {P.is(u.low) && P.is(u.front), T::after_low_front},
         {P.is(u.mid) && P.is(u.front), T::after_mid_front},
         {P.is(u.high) && P.is(u.front) && !P.is(u.round), T::after_high_front},
         {P.is(u.high) && P.is(u.front) && P.is(u.round), T::after_high_front_round},
         {P.is(u.alv) && !P.is(u.named_l) && !PP.is(u.named_r), T::after_alveolar},
         {P.is(u.named_l), T::after_l}});
  // F3 of an r before l falls to its start, or both by 300 from a high
  // start.
  const auto lower_F3 = [&] {
    const int16_t start = u.F3_start.get(r);
    if (start < u.limits[UvularLimits::f3_low].value) {
      u.F3_end.set(r, start);
    } else {
      u.F3_start.set(r, static_cast<int16_t>(start - u.limits[UvularLimits::f3_drop].value));
      u.F3_end.set(r, u.F3_start.get(r));
    }
  };
  if (final) {
    first({{P.is(u.front) && P.is(u.high) && !P.is(u.round), T::final_after_high_front},
           {P.is(u.named_A), T::final_after_A},
           {P.is(u.con), T::final_after_consonant}});
  } else if (!first({{N.is(u.back) && !N.is(u.named_a) && !N.is(u.named_A), T::before_back},
                     {N.is(u.low) && N.is(u.front), T::before_low_front},
                     {N.is(u.mid) && N.is(u.front), T::before_mid_front},
                     {N.is(u.high) && N.is(u.front) && !N.is(u.round), T::before_high_front},
                     {N.is(u.high) && N.is(u.front) && N.is(u.round), T::before_high_front_round}})) {
    if (P.is(u.low) && N.is(u.named_l)) {
      apply(T::low_before_l);
      lower_F3();
    } else if (N.is(u.named_l)) {
      apply(T::before_l);
      lower_F3();
    } else if (N.is_any(u.labiodent, u.bilab)) {
      u.F2_end.set(r, static_cast<int16_t>(u.F2_end.get(r) - u.limits[UvularLimits::labial_f2_drop].value));
      apply(T::before_labial);
    }
  }
  // A very short r is levelled: each pair of targets meets at its mean.
  if (u.span.get(r) < rvm::Real(u.limits[UvularLimits::short_ms].value))
    for (auto [a, b] : {std::pair{&u.F1_start, &u.F1_end}, {&u.F2_start, &u.F2_end}, {&u.F3_start, &u.F3_end},
                        {&u.F4_start, &u.F4_end}})
      r.call(u.average, *a, *b);
  return true;
}

}  // namespace

RVM_SHARED(canfren_uvu_Fv);

}  // namespace frca61::loci
