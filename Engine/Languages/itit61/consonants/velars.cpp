// The velar loci: a velar's start values by the phone before it, its end
// values by the phone after it (the first case that holds on each side,
// the values the table ital_locus_velar of consonants.data), then a lower
// start F2 before a back phone inside the syllable, and an even F3 for the
// velar nasal.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/itit61/consonants/consonants.h"
#include "Engine/Languages/itit61/consonants/segment_case.h"
#include "Engine/Languages/itit61/consonants/locus_rows.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace itit61::consonants {
namespace {

using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::any_of;
using rvm::is;

// The start columns take their values from the left-hand rows and the end columns from the
// right-hand rows, for F2 up to F5. F1 has no column here, so nothing in this rule sets it from
// the table.
#define VELAR_COLUMNS(C)                                                                                    \
  C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F4_end)     \
  C(cell, F5_start) C(cell, F5_end)
// A number is a case and a letter splits it: left_3a to left_3c share one previous phone and part
// on the next one, while left_9a and left_9b part on whether the velar is a stop. The rule names
// its rows one by one, so a new row does nothing until a case below refers to it.
#define VELAR_ROWS(R)                                                                                        \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3a, "left_3a") R(left_3b, "left_3b")      \
  R(left_3c, "left_3c") R(left_4, "left_4") R(left_5, "left_5") R(left_6, "left_6") R(left_7, "left_7")      \
  R(left_8, "left_8") R(left_9a, "left_9a") R(left_9b, "left_9b") R(left_10, "left_10") R(left_11, "left_11") \
  R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3") R(right_4, "right_4")                    \
  R(right_5, "right_5") R(right_6, "right_6") R(right_7, "right_7") R(right_8a, "right_8a")                  \
  R(right_8b, "right_8b") R(right_9, "right_9") R(right_10, "right_10") R(right_11a, "right_11a")            \
  R(right_11b, "right_11b") R(right_12, "right_12") R(right_13, "right_13")
RVM_TABLE(VelarLocus, VELAR_COLUMNS, VELAR_ROWS);
// Each row is a step: a start F2 over "above" is replaced by "level".
#define BACK_LOWERING_COLUMNS(C) C(value, above) C(value, level)
#define BACK_LOWERING_ROWS(R) R(high, "high") R(mid, "mid") R(low, "low")
RVM_TABLE(BackLowering, BACK_LOWERING_COLUMNS, BACK_LOWERING_ROWS);

// The classes X1 to X9, the formant variables and the other names read below but not spelled out
// in this list come in through the three nested ITAL lists.
#define VELAR_USES(X)                                                 \
  ITAL_SEGMENT_USES(X)                                                \
  ITAL_FORMANT_USES(X)                                  \
  X(Value, voiced, "phone.voicing=voic")                              \
  X(Value, stop, "phone.manner_of_artic=stop")                        \
  X(Value, vel, "phone.place_of_artic=vel")                           \
  X(Value, alv, "phone.place_of_artic=alv")                           \
  X(Value, pal, "phone.place_of_artic=pal")                           \
  X(Value, back, "phone.backness=back")                               \
  X(Value, i, "phone.name=i")                                         \
  X(Value, y, "phone.name=y")                                         \
  ITAL_SHARED_PHONE_USES(X)                             \
  X(Text, lit_w, "consonants.driver_w")                               \
  X(Text, lit_y, "consonants.driver_y")                               \
  X(Text, lit_r, "consonants.driver_r")                               \
  X(Text, lit_R, "consonants.driver_R")                               \
  X(Text, lit_l, "consonants.driver_l")                               \
  X(Text, lit_G, "consonants.driver_G")                               \
  X(Streams, list_B, "speech.list_B")                                 \
  X(Streams, list_C, "speech.list_C")                                 \
  X(Table<VelarLocus>, velar, "ital_locus_velar")                     \
  X(Table<BackLowering>, lowering, "ital_velar_back_lowering")
RVM_USES(VelarUses, VELAR_USES);

using VS = Segment<VelarUses>;


bool ital_velar_Fv(rvm::Rule& r, const VelarUses& u) {
  const VS s(r, u, VS::Unfenced{});
  using V = VelarLocus;
  const auto& v = u.velar;
  const auto prev = s.prev(), next = s.next(), self = s.self(), after = s.after_next();
  // Shared by both sides: it opens the left_3 group when it holds of the previous phone and
  // right_11a or right_11b when it holds of the next.
  const rvm::Pred mid_front = any_of(u.X7, u.X8);
  // This has to come first, since the rows applied later go on top of it. A side on which no case
  // holds keeps what this row gave.
  s.apply(v[V::start]);
  // Row 2's boundary is among the marks just before the velar.
  const bool phrase_start = s.edge_before(u.list_B) || s.holds(any_of(u.X1), prev);
  // The pick tells whether its case held, so a velar before this one settles the left side at
  // once, even where a phrase starts. Nothing inside the block is tried then.
  if (!pick<V>(s, {{on(prev, is(u.vel)), &v[V::left_1]}})) {
    // The phrase start outranks every remaining test on the previous phone. The mid_front branch
    // ends in an otherwise case, so such a phone always gets a left_3 row and never reaches the
    // last list. There the order matters for X5: the stop case left_9a stands before the plain
    // left_9b, which would take the stops too if it came first. The list has no otherwise case, so
    // an unlisted phone leaves the start row in force.
    if (phrase_start && s.exists(self))
      s.apply(v[V::left_2]);
    else if (s.holds(mid_front, prev))
      pick<V>(s, {{on(next, any_of(u.lit_w)), &v[V::left_3a]},
                  {on(next, is(u.i) || is(u.y)), &v[V::left_3b]},
                  {rvm::otherwise, &v[V::left_3c]}});
    else
      pick<V>(s, {{on(prev, any_of(u.X2, u.lit_y)), &v[V::left_4]},
                  {on(prev, any_of(u.lit_r)), &v[V::left_5]},
                  {on(prev, any_of(u.X4, u.X9)), &v[V::left_6]},
                  {on(prev, any_of(u.lit_w)), &v[V::left_7]},
                  {on(prev, any_of(u.X6)) && on(self, is(u.voiced)), &v[V::left_8]},
                  {on(prev, any_of(u.X5)) && on(self, is(u.stop)), &v[V::left_9a]},
                  {on(prev, any_of(u.X5)), &v[V::left_9b]},
                  {on(prev, any_of(u.lit_l)), &v[V::left_10]},
                  {on(prev, is(u.pal)), &v[V::left_11]}});
  }
  // Narrows three of the right-hand cases: right_4, right_5 and right_11a.
  const rvm::Pred stop_self = on(self, is(u.stop));
  // Narrow cases stand before the wide ones they overlap. Before an X5 phone a stop takes right_4
  // and any other velar falls through to right_7. Before lit_r or lit_R the phone after next
  // decides: a back one gives right_8a, anything else right_8b, and right_9 and right_10 split the
  // alveolars the same way. Moving a wide case up would hide the narrow one.
  pick<V>(s, {{on(next, is(u.vel)), &v[V::right_1]},
              {on(next, any_of(u.lit_w)), &v[V::right_2]},
              {on(next, any_of(u.X6)), &v[V::right_3]},
              {stop_self && on(next, any_of(u.X5)), &v[V::right_4]},
              {stop_self && on(next, is(u.back)), &v[V::right_5]},
              {on(next, any_of(u.X4, u.X9)), &v[V::right_6]},
              {on(next, any_of(u.X5)), &v[V::right_7]},
              {on(next, any_of(u.lit_r, u.lit_R)) && on(after, is(u.back)), &v[V::right_8a]},
              {on(next, any_of(u.lit_r, u.lit_R)), &v[V::right_8b]},
              {on(next, is(u.alv)) && on(after, is(u.back)), &v[V::right_9]},
              {on(next, is(u.alv)), &v[V::right_10]},
              {on(next, mid_front) && stop_self, &v[V::right_11a]},
              {on(next, mid_front), &v[V::right_11b]},
              {on(next, any_of(u.lit_l)), &v[V::right_12]},
              {on(next, any_of(u.lit_y, u.X2)), &v[V::right_13]}});
  // Before a back phone inside the syllable the start F2 falls; a value
  // at or below the lowest bound (-2 among them) stays.
  if (!s.edge_after(u.list_C) && s.holds(is(u.back), next)) {
    // Read once, after the rows have been applied, so the bounds are tested against the final
    // table value and not against a value already lowered.
    const int16_t f2 = u.F2_start.get(r);
    // The bounds must fall from high to low, because the first one exceeded wins and ends the
    // loop. With bounds of, say, 1500, 1200 and 900, an F2 of 1300 fails the first and takes the
    // level of mid. The comparison is strict, so 1200 itself would go on to low.
    for (const BackLowering::Row row : {BackLowering::high, BackLowering::mid, BackLowering::low})
      if (f2 > u.lowering[row].above) {
        u.F2_start.set(r, u.lowering[row].level);
        break;
      }
  }
  // The velar nasal's F3 keeps the higher of its two edges over the whole.
  if (s.holds(any_of(u.lit_G), self)) {
    // Both edges must be final by now, so this follows both picks. A start of 2400 and an end of
    // 2600 give 2600 at both edges.
    const int16_t f3 = u.F3_start.get(r) > u.F3_end.get(r) ? u.F3_start.get(r) : u.F3_end.get(r);
    u.F3_start.set(r, f3);
    u.F3_end.set(r, f3);
  }
  // True whichever cases held, even when only the start row was applied.
  return true;
}

}  // namespace

RVM_SHARED(ital_velar_Fv);

}  // namespace itit61::consonants
