// The liquids other than the tap: the strong r (a steady segment with a
// fixed noise and the shared trill tilt), the lateral l (targets from both
// neighbours drawn into one value a formant) and the palatal lateral ly
// (palatal targets and a voicing contour of its own in three pieces). The
// values are the tables por_trill, por_lateral and por_liquids of
// consonants.data; bandwidth factors in thousandths.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/ptbr/consonants/consonant_case.h"
#include "Engine/Languages/ptbr/consonants/consonants.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace ptbr::consonants {
namespace {

using lang_common::acoustic::on;
using rvm::any_of;
using rvm::is;

// The phrase-initial trill's left edge by the phone after it, and the l's
// start values and its cases on each side.
#define TRILL_ROWS(R)                                                                                         \
  R(onset, "onset") R(before_front, "before_front") R(before_a, "before_a") R(before_a_nas, "before_a_nas")   \
  R(before_open_o, "before_open_o") R(before_o, "before_o") R(before_o_nas, "before_o_nas")                    \
  R(before_u, "before_u") R(before_other, "before_other") R(inside, "inside")
// A row holds ten cells, F1 to F5 at both edges. The onset row and one before_ row are used
// together at a phrase's start; the inside row serves the other positions.
RVM_TABLE(TrillEdges, POR_EDGE_COLUMNS, TRILL_ROWS);
#define LATERAL_ROWS(R)                                                                                       \
  R(start, "start") R(left_1, "left_1") R(left_2, "left_2") R(left_3, "left_3") R(left_4, "left_4")          \
  R(left_5, "left_5") R(left_6, "left_6") R(right_1, "right_1") R(right_2, "right_2") R(right_3, "right_3")  \
  R(right_4, "right_4") R(right_5, "right_5") R(right_6, "right_6")
// The numbers follow the order in which por_ph_l asks its questions, and the left and right rows
// answer the same six questions about the previous and the next phone. Reordering the tests means
// reordering the rows.
RVM_TABLE(LateralEdges, POR_EDGE_COLUMNS, LATERAL_ROWS);
#define PALATAL_LATERAL_ROWS(R)                                                                              \
  R(start, "start") R(before_i, "before_i") R(before_u, "before_u") R(before_front, "before_front")          \
  R(before_back, "before_back")
// The cases depend on the following phone only. The previous phone has no row here; its one effect
// is the F2 override in por_ph_pal_l.
RVM_TABLE(PalatalLateralEdges, POR_EDGE_COLUMNS, PALATAL_LATERAL_ROWS);

#define LIQUID_COLUMNS(C) C(value, value)
// The lateral_ rows are shared by l and ly. They are factors applied to the voice's own
// bandwidths, as are l_B2_before_round and ly_B5, whereas R_B4 is put into the target as it
// stands.
#define LIQUID_ROWS(R)                                                                                       \
  R(R_B4, "R_B4") R(R_A5F, "R_A5F") R(R_A3F, "R_A3F") R(R_AF_after_voiced, "R_AF_after_voiced")             \
  R(R_AV_after_voiced, "R_AV_after_voiced") R(R_AF, "R_AF") R(R_AV_onset, "R_AV_onset") R(R_AV, "R_AV")      \
  R(R_A4F_before_E, "R_A4F_before_E") R(R_A4F_before_front, "R_A4F_before_front") R(l_AV, "l_AV")             \
  R(lateral_B1, "lateral_B1") R(lateral_B2, "lateral_B2") R(lateral_B3, "lateral_B3")                        \
  R(lateral_B4, "lateral_B4") R(l_B2_before_round, "l_B2_before_round") R(l_bar, "l_bar")                    \
  R(l_bar_breath, "l_bar_breath") R(ly_AV, "ly_AV") R(ly_B5, "ly_B5") R(ly_AV_1, "ly_AV_1")                  \
  R(ly_AV_2, "ly_AV_2") R(ly_AV_3, "ly_AV_3") R(ly_unstressed_drop, "ly_unstressed_drop")                    \
  R(ly_short_ms, "ly_short_ms") R(ly_first, "ly_first") R(ly_second, "ly_second") R(ly_third_at, "ly_third_at") \
  R(ly_short_first, "ly_short_first") R(ly_short_second, "ly_short_second")
RVM_TABLE(Liquids, LIQUID_COLUMNS, LIQUID_ROWS);

#define LIQUID_USES(X)                                     \
  POR_SEGMENT_USES(X)                                      \
  POR_FORMANT_USES(X)                                      \
  X(Stream, inton_phr, "inton_phr")                        \
  X(Real, start_time, "seg_start")                         \
  X(Real, end_time, "seg_end")                             \
  X(Real, dur, "seg_dur")                                  \
  X(Short, B1, "b1_target")                                \
  X(Short, B2, "b2_target")                                \
  X(Short, B3, "b3_target")                                \
  X(Short, B4, "b4_target")                                \
  X(Short, B5, "b5_target")                                \
  X(Short, voice_B1, "voice_b1")                           \
  X(Short, voice_B2, "voice_b2")                           \
  X(Short, voice_B3, "voice_b3")                           \
  X(Short, voice_B4, "voice_b4")                           \
  X(Short, voice_B5, "voice_b5")                           \
  X(Short, AV, "av_target")                                \
  X(Short, AF, "af_target")                                \
  X(Short, A3F, "a3f_target")                              \
  X(Short, A4F, "a4f_target")                              \
  X(Short, A5F, "a5f_target")                              \
  X(Short, AV_done, "av_inserted")                         \
  X(Short, tilt_done, "tilt_inserted")                     \
  X(Short, voice_bar, "voicebar_amp")                      \
  X(Short, breath_tl, "breath_tl")                         \
  X(Short, stress_pos, "syll_stress_pos")                  \
  X(Short, spos_posttonic, "spos_posttonic")               \
  X(Short, unstressed, "syll_unstressed")                  \
  X(Value, con, "phone.class=con")                         \
  X(Value, son, "phone.sonority=son")                      \
  X(Value, voiced, "phone.voicing=voic")                   \
  X(Value, lab, "phone.place_of_artic=lab")                \
  X(Value, pal, "phone.place_of_artic=pal")                \
  X(Value, high, "phone.place_of_artic=high")              \
  X(Value, front, "phone.backness=front")                  \
  X(Value, back, "phone.backness=back")                    \
  X(Value, a, "phone.name=a")                              \
  X(Value, a_nas, "phone.name=a~")                         \
  X(Value, c_, "phone.name=c")                             \
  X(Value, o, "phone.name=o")                              \
  X(Value, o_nas, "phone.name=o~")                         \
  X(Value, u_, "phone.name=u")                             \
  X(Value, u_nas, "phone.name=u~")                         \
  X(Value, i, "phone.name=i")                              \
  X(Value, i_nas, "phone.name=i~")                         \
  X(Value, y, "phone.name=y")                              \
  X(Value, Y, "phone.name=Y")                              \
  X(Value, N, "phone.name=N")                              \
  X(Value, ly, "phone.name=ly")                            \
  X(Value, w, "phone.name=w")                              \
  X(Value, W, "phone.name=W")                              \
  X(Value, E, "phone.name=E")                              \
  X(Text, l_selector, "speech.l_selector")                 \
  X(Text, r_selector, "speech.r_selector")                 \
  X(Rule, trill_tilt, "add_TL_to_trill")                   \
  X(Rule, doAV, "doAV")                                    \
  X(Table<TrillEdges>, trill, "por_trill")                 \
  X(Table<LateralEdges>, lateral, "por_lateral")           \
  X(Table<PalatalLateralEdges>, palatal_lateral, "por_palatal_lateral") \
  X(Table<Liquids>, v, "por_liquids")
RVM_USES(LiquidUses, LIQUID_USES);
using Liquid = ConsonantCase<LiquidUses>;
using Q = Liquids;

// Writes value times factor into the target, with the fraction dropped: 75 with a factor of 1250
// gives 93.75, stored as 93.
void scaled(const Liquid& c, const rvm::use::Short& into, int16_t value, Q::Row factor) {
  into.set(c.r, times_thousandths(value, c[factor]));
}

bool por_ph_R(rvm::Rule& r, const LiquidUses& u) {
  const Liquid c(r, u);
  const auto& t = u.trill;
  using T = TrillEdges;
  // The answer is kept because it is needed twice, for the formant edges and later for the voicing
  // amplitude.
  const bool onset = r.scan(u.left, u.inton_phr, rvm::leftwards, rvm::Fencing::unfenced);
  if (onset) {
    c.s.apply(t[T::onset]);
    // The onset row goes in first and the chosen case is laid over it. Front is asked before the
    // single vowels, so a front phone takes before_front. The last case holds even when no phone
    // follows, so one of these rows is applied every time.
    pick<T>(c.s, {{on(c.next, is(u.front)), &t[T::before_front]},
                        {on(c.next, is(u.a)), &t[T::before_a]},
                        {on(c.next, is(u.a_nas)), &t[T::before_a_nas]},
                        {on(c.next, is(u.c_)), &t[T::before_open_o]},
                        {on(c.next, is(u.o)), &t[T::before_o]},
                        {on(c.next, is(u.o_nas)), &t[T::before_o_nas]},
                        {on(c.next, is(u.u_) || is(u.u_nas)), &t[T::before_u]},
                        {rvm::otherwise, &t[T::before_other]}});
  } else if (!c.at(c.prev, is(u.con) && !is(u.son))) {
    // Reached away from the phrase's start, unless the previous phone is a non-sonorant consonant.
    // After such a consonant no row is applied and the formant targets stay as they were. A
    // missing previous phone also leads here, because the test then fails and is negated.
    c.s.apply(t[T::inside]);
  }
  c.set(u.B4, Q::R_B4);
  c.set(u.A5F, Q::R_A5F);
  c.set(u.A3F, Q::R_A3F);
  // A voiced neighbour on the left decides both amplitudes by itself. The onset value of AV
  // therefore counts only when the previous phone is not voiced or is not there.
  if (c.at(c.prev, is(u.voiced))) {
    c.set(u.AF, Q::R_AF_after_voiced);
    c.set(u.AV, Q::R_AV_after_voiced);
  } else {
    c.set(u.AF, Q::R_AF);
    c.set(u.AV, onset ? Q::R_AV_onset : Q::R_AV);
  }
  // E is asked before the wider front class so that it gets its own value. When neither holds, or
  // nothing follows, A4F is left alone.
  if (c.at(c.next, is(u.E)))
    c.set(u.A4F, Q::R_A4F_before_E);
  else if (c.at(c.next, is(u.front)))
    c.set(u.A4F, Q::R_A4F_before_front);
  r.call(u.trill_tilt);
  return true;
}

// Each bandwidth is computed from the voice's value and not from the current target, so setting
// one again later replaces it and does not compound the factors. B5 is left out; ly sets its own.
void lateral_bandwidths(const Liquid& c) {
  const LiquidUses& u = c.u;
  scaled(c, u.B1, u.voice_B1.get(c.r), Q::lateral_B1);
  scaled(c, u.B2, u.voice_B2.get(c.r), Q::lateral_B2);
  scaled(c, u.B3, u.voice_B3.get(c.r), Q::lateral_B3);
  scaled(c, u.B4, u.voice_B4.get(c.r), Q::lateral_B4);
}

bool por_ph_l(rvm::Rule& r, const LiquidUses& u) {
  const Liquid c(r, u);
  const auto& t = u.lateral;
  using L = LateralEdges;
  // Three layers build the edges: the start row, then a row for the previous phone, then one for
  // the next. The order matters, since a later row replaces a target that an earlier one also
  // sets.
  c.s.apply(t[L::start]);
  // The narrow classes come before the wide ones. An i that is also front takes left_3, not
  // left_4, and a back high vowel takes left_5 while the other back vowels fall to left_6. There
  // is no default, so an unmatched or missing phone leaves the start values.
  pick<L>(c.s, {{on(c.prev, any_of(u.l_selector)), &t[L::left_1]},
                      {on(c.prev, any_of(u.r_selector)), &t[L::left_2]},
                      {on(c.prev, i_set(u)), &t[L::left_3]},
                      {on(c.prev, is(u.front) || is(u.pal)), &t[L::left_4]},
                      {on(c.prev, u_set(u)), &t[L::left_5]},
                      {on(c.prev, is(u.back) || is(u.lab)), &t[L::left_6]}});
  // The same questions in the same order, asked of the next phone.
  pick<L>(c.s, {{on(c.next, any_of(u.l_selector)), &t[L::right_1]},
                      {on(c.next, any_of(u.r_selector)), &t[L::right_2]},
                      {on(c.next, i_set(u)), &t[L::right_3]},
                      {on(c.next, is(u.front) || is(u.pal)), &t[L::right_4]},
                      {on(c.next, u_set(u)), &t[L::right_5]},
                      {on(c.next, is(u.back) || is(u.lab)), &t[L::right_6]}});
  // Has to wait for both picks, since it merges what they left at the two edges. With F2 at 1000
  // and 1301, the start becomes 2301 / 2 = 1150 and the end -1. If either edge is below 1, both
  // stay as they are.
  mean(r, u.F2_start, u.F2_end);
  mean(r, u.F3_start, u.F3_end);
  mean(r, u.F4_start, u.F4_end);
  c.set(u.AV, Q::l_AV);
  lateral_bandwidths(c);
  // Before a rounded phone the l is dark: a wide B2 and a tilt of its own.
  if (c.at(c.next, (is(u.back) && is(u.high)) || is(u.w) || is(u.W))) {
    // Replaces the B2 just set by lateral_bandwidths. With a voice B2 of 100 and factors of 800
    // and then 2000, the result is 200, not 160. The condition is narrower than u_set: an o on the
    // right takes the right_5 row but does not come here.
    scaled(c, u.B2, u.voice_B2.get(r), Q::l_B2_before_round);
    // Part of the voice's breathiness tilt is added to the fixed amount: a breath_tl of 10 with a
    // factor of 500 adds 5 to l_bar.
    const int16_t breath = times_thousandths(u.breath_tl.get(r), c[Q::l_bar_breath]);
    u.voice_bar.set(r, static_cast<int16_t>(c[Q::l_bar] + breath));
    // Raised only in this case; before other phones the flag keeps its value.
    u.tilt_done.set(r, int16_t{1});
  }
  return true;
}

bool por_ph_pal_l(rvm::Rule& r, const LiquidUses& u) {
  const Liquid c(r, u);
  const auto& t = u.palatal_lateral;
  using P = PalatalLateralEdges;
  c.s.apply(t[P::start]);
  // Applies from the posttonic position onward, and only where a previous phone exists that is
  // neither front nor palatal. It follows the start row, whose F2 it overrides, and precedes the
  // cases below, which may set F2 again.
  if (u.stress_pos.get(r) >= u.spos_posttonic.get(r) && c.at(c.prev, !is(u.front) && !is(u.pal)))
    u.F2_start.set(r, int16_t{-2});
  // The vowels i and u are asked before the classes they could also match. With no match, the
  // values set so far stand.
  pick<P>(c.s, {{on(c.next, is(u.i)), &t[P::before_i]},
                      {on(c.next, is(u.u_)), &t[P::before_u]},
                      {on(c.next, is(u.front) || is(u.pal)), &t[P::before_front]},
                      {on(c.next, is(u.back) || is(u.lab)), &t[P::before_back]}});
  // F2 is not averaged here as it is for l, so its start and end remain separate targets.
  mean(r, u.F3_start, u.F3_end);
  mean(r, u.F4_start, u.F4_end);
  c.set(u.AV, Q::ly_AV);
  lateral_bandwidths(c);
  scaled(c, u.B5, u.voice_B5.get(r), Q::ly_B5);
  // The voicing in three pieces 1 ms apart, 2 dB lower when unstressed.
  const int drop = u.unstressed.get(r) == 1 ? c[Q::ly_unstressed_drop] : 0;
  const rvm::Real s = u.start_time.get(r), e = u.end_time.get(r), one(1), two(2);
  // A segment exactly ly_short_ms long counts as short, since the comparison is strict.
  const bool longer = u.dur.get(r) > rvm::Real(c[Q::ly_short_ms]);
  const rvm::Real first_end = s + c.part(longer ? Q::ly_first : Q::ly_short_first);
  const rvm::Real second_start = first_end + one;
  // The two rows are measured from different points. ly_second is a length counted from the second
  // piece's start, while ly_short_second is a position counted from the segment's start, with the
  // 1 ms gap added.
  const rvm::Real second_end =
      longer ? second_start + c.part(Q::ly_second) : s + c.part(Q::ly_short_second) + one;
  // The 2 ms make up for the two gaps. In a long segment starting at 100 with parts of 20, 30 and
  // 50, the pieces are 100 to 120, 121 to 151, and 152 to the end. The last gap is 1 ms only while
  // ly_third_at equals ly_first plus ly_second, so change these three together. In a short segment
  // it follows from the formula.
  const rvm::Real third_start = s + c.part(longer ? Q::ly_third_at : Q::ly_short_second) + two;
  // The drop is taken from each piece alike, so the contour keeps its shape. The outer pieces pass
  // the segment's own left and right edges, and ends that fall inside the segment pass 0.
  c.interval(u.doAV, c[Q::ly_AV_1] - drop, s, first_end, u.left.get(r), 0);
  c.interval(u.doAV, c[Q::ly_AV_2] - drop, second_start, second_end, 0, 0);
  c.interval(u.doAV, c[Q::ly_AV_3] - drop, third_start, e, 0, u.right.get(r));
  // Set once the three pieces have been handed to doAV, to record that this segment's voicing is
  // already in place.
  u.AV_done.set(r, int16_t{1});
  return true;
}

}  // namespace

RVM_SHARED(por_ph_R);
RVM_SHARED(por_ph_l);
RVM_SHARED_LOCALS(por_ph_pal_l, 24);

}  // namespace ptbr::consonants
