// The trills: the formants of r by its neighbours (ital_trill_Fv), the
// tap pattern of r laid straight on the tracks by what surrounds it, the
// long trill R's three voicing phases, and the tilt a trill adds by the
// height of its fourth formant (add_TL_to_trill). The values are the
// tables ital_trill_formants and ital_trill of consonants.data.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/itit61/consonants/consonants.h"
#include "Engine/Languages/itit61/consonants/segment_case.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace itit61::consonants {
namespace {

using lang_common::acoustic::Segment;
using rvm::any_of;
using rvm::is;
using rvm::Real;

// Nine cells make a row: start and end for F1 to F4, and a start alone for F5. One row can thus
// shape both sides of the phone.
#define TRILL_FORMANT_COLUMNS(C)                                                                               \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)        \
  C(cell, F4_start) C(cell, F4_end) C(cell, F5_start)
// ital_trill_Fv lays these rows over one another in a fixed order: start, the sentence mode, one
// left case, one right case, and before_back on top.
#define TRILL_FORMANT_ROWS(R) \
  R(start, "start") \
  R(start_sent_mode_4, "start_sent_mode_4") \
  R(left_geminate, "left_geminate") \
  R(left_obstruent, "left_obstruent") \
  R(left_stressed_a, "left_stressed_a") \
  R(left_stressed_a_before_i, "left_stressed_a_before_i") \
  R(left_stressed_a_other, "left_stressed_a_other") \
  R(left_back_round, "left_back_round") \
  R(left_alveolar, "left_alveolar") \
  R(left_u, "left_u") \
  R(left_i, "left_i") \
  R(left_mid_front, "left_mid_front") \
  R(left_velar_before_front, "left_velar_before_front") \
  R(left_velar_before_back, "left_velar_before_back") \
  R(left_velar_before_a, "left_velar_before_a") \
  R(right_geminate, "right_geminate") \
  R(right_obstruent, "right_obstruent") \
  R(right_mid_front, "right_mid_front") \
  R(right_palatal, "right_palatal") \
  R(right_stressed_a, "right_stressed_a") \
  R(right_i, "right_i") \
  R(right_l, "right_l") \
  R(right_u, "right_u") \
  R(right_velar, "right_velar") \
  R(before_back, "before_back")
RVM_TABLE(TrillFormants, TRILL_FORMANT_COLUMNS, TRILL_FORMANT_ROWS);
#define TRILL_COLUMNS(C) C(value, value)
// The prefix gives the pattern of ital_ph_r: A after an obstruent, X1 or a list_B edge, B before a
// consonant, C before X1, D for the rest. A1 and B1 belong to a voiceless neighbour, A2 and B2 to
// a voiced one. The R_ rows serve the long trill, and the tilt_ rows add_TL_to_trill. The _split
// rows and C_first to C_third are time parts read through c.part, not levels.
#define TRILL_ROWS(R) \
  R(B4, "B4") \
  R(A_split, "A_split") \
  R(A1_AV, "A1_AV") \
  R(A1_AH, "A1_AH") \
  R(A1_AV_after, "A1_AV_after") \
  R(A1_AH_after, "A1_AH_after") \
  R(A2_AV, "A2_AV") \
  R(A2_AV_after, "A2_AV_after") \
  R(A2_AH_after, "A2_AH_after") \
  R(B_split, "B_split") \
  R(B1_AV, "B1_AV") \
  R(B1_AV_after, "B1_AV_after") \
  R(B1_AF_after, "B1_AF_after") \
  R(B1_A3F_after, "B1_A3F_after") \
  R(B1_A4F_after, "B1_A4F_after") \
  R(B2_AV, "B2_AV") \
  R(B2_AH, "B2_AH") \
  R(B2_AV_after_l, "B2_AV_after_l") \
  R(B2_AV_after, "B2_AV_after") \
  R(C_first, "C_first") \
  R(C_second, "C_second") \
  R(C_third, "C_third") \
  R(C_AV, "C_AV") \
  R(C_AH, "C_AH") \
  R(C_AV_second, "C_AV_second") \
  R(C_AH_second, "C_AH_second") \
  R(C_AV_third, "C_AV_third") \
  R(C_AH_third, "C_AH_third") \
  R(D_AV, "D_AV") \
  R(D_AH, "D_AH") \
  R(F1_end_before_low, "F1_end_before_low") \
  R(F1_end_before_high, "F1_end_before_high") \
  R(F1_end_before_pause_raise, "F1_end_before_pause_raise") \
  R(F1_end, "F1_end") \
  R(tilt_high_F4, "tilt_high_F4") \
  R(tilt_high, "tilt_high") \
  R(tilt_mid_F4, "tilt_mid_F4") \
  R(tilt_mid, "tilt_mid") \
  R(tilt_low_F4, "tilt_low_F4") \
  R(tilt_low, "tilt_low") \
  R(R_split, "R_split") \
  R(R_AV, "R_AV") \
  R(R_AV_middle, "R_AV_middle") \
  R(R_source, "R_source") \
  R(R_F3_before_back, "R_F3_before_back") \
  R(R_F3_end_before_back, "R_F3_end_before_back") \
  R(R_F4_before_back, "R_F4_before_back") \
  R(R_F4_end_before_back, "R_F4_end_before_back")
RVM_TABLE(Trill, TRILL_COLUMNS, TRILL_ROWS);

// The four rules of the trills share this list. Its entries trill_Fv and trill_tilt name two of
// those rules, which is how ital_ph_r and ital_ph_R reach them.
#define TRILL_USES(X)                                   \
  ITAL_SEGMENT_USES(X)                                  \
  ITAL_TIME_USES(X)                                     \
  ITAL_FORMANT_USES(X)                                  \
  X(Short, B4, "B4_targ")                               \
  X(Short, TL, "TL_targ")                               \
  X(Short, TL_base, "TL_base")                          \
  X(Short, TL_set, "TL_set")                            \
  X(Short, AV_set, "AV_set")                            \
  X(Short, AH_set, "AH_set")                            \
  X(Short, AF_set, "AF_set")                            \
  X(Short, AH_voice, "AH_voice")                        \
  X(Short, sent_mode, "sent_mode")                      \
  X(Short, AH_stream, "AH_stream")                      \
  X(Short, TL_stream, "TL_stream")                      \
  X(Short, A3F_stream, "A3F_track")                     \
  X(Short, A4F_stream, "A4F_track")                     \
  X(TokenField, breathi, "voice_rec.breathi")           \
  X(Field, stress, "phone.stress")                      \
  X(Value, con, "phone.class=con")                      \
  X(Value, son, "phone.sonority=son")                   \
  X(Value, voiced, "phone.voicing=voic")                \
  X(Value, glid, "phone.manner_of_artic=glid")          \
  X(Value, alv, "phone.place_of_artic=alv")             \
  X(Value, pal, "phone.place_of_artic=pal")             \
  X(Value, vel, "phone.place_of_artic=vel")             \
  X(Value, lab, "phone.place_of_artic=lab")             \
  X(Value, low, "phone.height=low")                     \
  X(Value, high, "phone.height=high")                   \
  X(Value, front, "phone.backness=front")               \
  X(Value, back, "phone.backness=back")                 \
  X(Value, r_, "phone.name=r")                          \
  X(Value, a, "phone.name=a")                           \
  X(Value, i, "phone.name=i")                           \
  X(Value, y, "phone.name=y")                           \
  X(Value, w, "phone.name=w")                           \
  X(Value, l, "phone.name=l")                           \
  ITAL_SHARED_PHONE_USES(X)                             \
  X(Streams, list_B, "speech.list_B")                   \
  X(Rule, trill_Fv, "ital_trill_Fv")                    \
  X(Rule, trill_tilt, "add_TL_to_trill")                \
  X(Rule, doAV, "doAV")                                 \
  X(Rule, doAF, "doAF")                                 \
  X(Rule, put, "addStreamArraySsVal")                   \
  X(Table<TrillFormants>, formants, "ital_trill_formants") \
  X(Table<Trill>, v, "ital_trill")
RVM_USES(TrillUses, TRILL_USES);

using T = Trill;
using TF = TrillFormants;
using Tr = SegmentCase<TrillUses>;

// Formant rows are laid one over another, so the order is the rule: general values first, then the
// neighbours. The left and the right neighbour are chosen by two separate chains, and in both the
// first match wins.
bool ital_trill_Fv(rvm::Rule& r, const TrillUses& u) {
  const Tr c(r, u);
  const auto& f = u.formants;
  const auto& s = c.s;
  s.apply(f[TF::start]);
  // Sentence mode 4 replaces the general start values, but it comes before the neighbours so that
  // their rows can still overrule it.
  if (u.sent_mode.get(r) == 4) s.apply(f[TF::start_sent_mode_4]);
  const rvm::Pred obstruent = is(u.con) && !is(u.son);
  const rvm::Pred stressed_a = is(u.a) && rvm::equals(u.stress, 1);
  if (c.at(c.prev, is(u.r_))) {
    s.apply(f[TF::left_geminate]);
  } else if (c.at(c.prev, obstruent)) {
    s.apply(f[TF::left_obstruent]);
  } else if (c.at(c.prev, stressed_a)) {
    // A stressed a takes two rows, the second by the next phone. For a, r, i in a sentence mode
    // other than 4 the left side gets start, left_stressed_a and left_stressed_a_before_i, in that
    // order.
    s.apply(f[TF::left_stressed_a]);
    s.apply(f[c.at(c.next, is(u.i) || is(u.y)) ? TF::left_stressed_a_before_i : TF::left_stressed_a_other]);
  } else if (c.at(c.prev, any_of(u.X4, u.X9))) {
    s.apply(f[TF::left_back_round]);
  } else if (c.at(c.prev, is(u.alv))) {
    s.apply(f[TF::left_alveolar]);
  } else if (c.at(c.prev, any_of(u.X5) || is(u.w))) {
    s.apply(f[TF::left_u]);
  } else if (c.at(c.prev, any_of(u.X2) || is(u.y) || is(u.pal))) {
    s.apply(f[TF::left_i]);
  } else if (c.at(c.prev, any_of(u.X7, u.X8))) {
    s.apply(f[TF::left_mid_front]);
  } else if (c.at(c.prev, is(u.vel))) {
    // A velar obstruent was already taken by left_obstruent, so a velar that gets here is none. If
    // the next phone fits none of the three tests no row is laid, and the start values stand.
    if (c.at(c.next, is(u.front) || is(u.pal)))
      s.apply(f[TF::left_velar_before_front]);
    else if (c.at(c.next, is(u.back) || is(u.lab)))
      s.apply(f[TF::left_velar_before_back]);
    else if (c.at(c.next, any_of(u.X6)))
      s.apply(f[TF::left_velar_before_a]);
  }
  if (c.at(c.next, is(u.r_))) {
    s.apply(f[TF::right_geminate]);
  } else if (c.at(c.next, obstruent)) {
    s.apply(f[TF::right_obstruent]);
  } else if (c.at(c.next, any_of(u.X7, u.X8))) {
    s.apply(f[TF::right_mid_front]);
  } else if (c.at(c.next, is(u.pal) && !is(u.son))) {
    s.apply(f[TF::right_palatal]);
  } else if (c.at(c.next, stressed_a)) {
    s.apply(f[TF::right_stressed_a]);
  } else if (c.at(c.next, any_of(u.X2) || is(u.y))) {
    s.apply(f[TF::right_i]);
  } else if (c.at(c.next, is(u.l))) {
    // An l followed by i or y gets no row, yet the arm ends the chain, so none of the later right
    // cases is tried.
    if (!c.at(c.after, is(u.i) || is(u.y))) s.apply(f[TF::right_l]);
  } else if (c.at(c.next, any_of(u.X5) || is(u.w))) {
    s.apply(f[TF::right_u]);
  } else if (c.at(c.next, is(u.vel))) {
    s.apply(f[TF::right_velar]);
  }
  // Standing outside the chain, this row is laid over whichever right row was chosen: a back vowel
  // that matched right_u gets before_back on top of it.
  if (c.at(c.next, is(u.back))) s.apply(f[TF::before_back]);
  return true;
}

// The targets are prepared first, then one of four patterns writes voicing and aspiration straight
// over the phone's time. The ends of the formants are corrected after that, and the tilt is
// computed last from the corrected values.
bool ital_ph_r(rvm::Rule& r, const TrillUses& u) {
  const Tr c(r, u);
  // Half the base tilt is taken off most aspiration levels below, so a phone with more tilt gets
  // less added noise. The division drops the fraction: a TL_base of 7 gives 3.
  const int k = u.TL_base.get(r) / 2;
  u.B4.set(r, c[T::B4]);
  // The rows must be laid before the corrections further down, which read F1_start and overwrite
  // some of the starts and ends.
  r.call(u.trill_Fv);
  const Real s = u.start_time.get(r), e = u.end_time.get(r), one(1);
  const uint32_t from = u.left.get(r), to = u.right.get(r);
  // At a breathi of exactly 100 the voiced parts of A2 and B2 take the aspiration of the voice; at
  // any other value they take 0. This level is not lowered by the tilt.
  const int breathy_AH = u.breathi.get(r) == 100 ? u.AH_voice.get(r) : 0;
  const rvm::Pred not_glide_con = is(u.con) && !is(u.glid);
  // The left side is asked first, so an r between two obstruents gets pattern A and its next phone
  // has no say in the split.
  if (c.at(c.prev, is(u.con) && !is(u.son)) || c.at(c.prev, any_of(u.X1)) || c.s.edge_before(u.list_B)) {
    // The second part starts one unit after the first ends, so the two writes do not meet on the
    // same time. A start of 100 and a split of 20 give 100 to 120, then 121 to the end.
    const Real t1 = s + c.part(T::A_split), t2 = t1 + one;
    if (c.at(c.prev, !is(u.voiced)) || c.at(c.prev, any_of(u.X1)) || c.s.edge_before(u.list_B)) {
      // The last two arguments are the outer sync points. The first part passes the left one, the
      // second the right one, and 0 stands for the side that lies inside the phone.
      c.interval(u.doAV, c[T::A1_AV], s, t1, from, 0);
      c.put(u.AH_stream, c[T::A1_AH] - k, s, t1);
      c.interval(u.doAV, c[T::A1_AV_after], t2, e, 0, to);
      c.put(u.AH_stream, c[T::A1_AH_after] - k, t2, e);
    } else {
      // After a voiced obstruent the first part is the voiced one, with breathy_AH for its noise,
      // and the table's aspiration is used in the second part.
      c.interval(u.doAV, c[T::A2_AV], s, t1, from, 0);
      c.put(u.AH_stream, breathy_AH, s, t1);
      c.interval(u.doAV, c[T::A2_AV_after], t2, e, 0, to);
      c.put(u.AH_stream, c[T::A2_AH_after] - k, t2, e);
    }
  } else if (c.at(c.next, not_glide_con)) {
    const Real t1 = s + c.part(T::B_split), t2 = t1 + one;
    // Before a voiceless consonant the second part becomes frication: AF, A3F and A4F are written
    // and aspiration is held at 0 throughout. AF is written as 0 over the first part too, so that
    // the noise begins at t2.
    if (c.at(c.next, !is(u.voiced))) {
      c.interval(u.doAV, c[T::B1_AV], s, t1, from, 0);
      c.put(u.AH_stream, 0, s, t1);
      c.interval(u.doAF, 0, s, t1, from, 0);
      c.interval(u.doAV, c[T::B1_AV_after], t2, e, 0, to);
      c.interval(u.doAF, c[T::B1_AF_after] - k, t2, e, 0, to);
      c.put(u.A3F_stream, c[T::B1_A3F_after], t2, e);
      c.put(u.A4F_stream, c[T::B1_A4F_after], t2, e);
      c.put(u.AH_stream, 0, t2, e);
      // This is the one pattern that writes AF, and so the one that sets AF_set.
      u.AF_set.set(r, int16_t{1});
    } else {
      c.interval(u.doAV, c[T::B2_AV], s, t1, from, 0);
      c.put(u.AH_stream, c[T::B2_AH] - k, s, t1);
      // The name B2_AV_after_l speaks of the part after the split; the l it tests for is the next
      // phone, not the previous one.
      c.interval(u.doAV, c.at(c.next, is(u.l)) ? c[T::B2_AV_after_l] : c[T::B2_AV_after], t2, e, 0, to);
      c.put(u.AH_stream, breathy_AH, t2, e);
    }
  } else if (c.at(c.next, any_of(u.X1))) {
    // A three-stage trill before the pause; nothing between t3 and t4.
    const Real t1 = s + c.part(T::C_first), t2 = t1 + one, t3 = t2 + c.part(T::C_second),
               t4 = t3 + c.part(T::C_third);
    // With parts of 10, 10 and 5 from a start of 0 the times are t1 10, t2 11, t3 21 and t4 26.
    // The first stage runs 0 to 10, the second 11 to 21, and the third from 26 to the end.
    c.interval(u.doAV, c[T::C_AV], s, t1, from, 0);
    c.put(u.AH_stream, c[T::C_AH] - k, s, t1);
    c.interval(u.doAV, c[T::C_AV_second], t2, t3, 0, 0);
    c.put(u.AH_stream, c[T::C_AH_second] - k, t2, t3);
    c.interval(u.doAV, c[T::C_AV_third], t4, e, 0, to);
    c.put(u.AH_stream, c[T::C_AH_third] - k, t4, e);
  } else {
    // With no consonant or pause to shape it, the r has one level over its whole length, tied to
    // both outer sync points.
    c.interval(u.doAV, c[T::D_AV], s, e, from, to);
    c.put(u.AH_stream, c[T::D_AH] - k, s, e);
  }
  // All four patterns have written both tracks by now, so the two flags are set here once for all
  // of them.
  u.AV_set.set(r, int16_t{1});
  u.AH_set.set(r, int16_t{1});
  if (c.at(c.next, is(u.low)))
    u.F1_end.set(r, c[T::F1_end_before_low]);
  else if (c.at(c.next, is(u.high)))
    u.F1_end.set(r, c[T::F1_end_before_high]);
  else if (c.at(c.next, any_of(u.X1))) {
    // The end is placed above the start by the table's raise: a start of 450 and a raise of 30
    // give 480. A start below 1 is no frequency to add to, so the end from ital_trill_Fv is kept.
    if (u.F1_start.get(r) >= 1) u.F1_end.set(r, static_cast<int16_t>(u.F1_start.get(r) + c[T::F1_end_before_pause_raise]));
  } else {
    u.F1_end.set(r, c[T::F1_end]);
  }
  // After a consonant that is no glide the four starts get -2. This must follow the pause case
  // above, which reads F1_start; done earlier, the test for a start of at least 1 would fail and
  // the raise would be lost.
  if (c.at(c.prev, not_glide_con))
    for (const rvm::use::Short* f : {&u.F1_start, &u.F2_start, &u.F3_start, &u.F4_start}) f->set(r, int16_t{-2});
  if (c.at(c.next, not_glide_con))
    for (const rvm::use::Short* f : {&u.F1_end, &u.F2_end, &u.F3_end, &u.F4_end}) f->set(r, int16_t{-2});
  // The tilt rule reads F4_start and F4_end, so it has to see the -2 values just written.
  r.call(u.trill_tilt);
  return true;
}

// Both trill rules end with this call. It picks an amount by the height of F4 and adds it to the
// whole base tilt, not to the half used for the aspiration.
bool add_TL_to_trill(rvm::Rule& r, const TrillUses& u) {
  const Tr c(r, u);
  const int16_t f4 = u.F4_start.get(r), f4_end = u.F4_end.get(r), base = u.TL_base.get(r);
  // A start of -1 counts as high. The limits differ: F4 exactly at tilt_high_F4 is not yet high,
  // while F4 exactly at tilt_mid_F4 is already mid. The end of F4 is looked at for the low step
  // alone. With positive limits a start of -2 can thus still get tilt_low through its end, and
  // nothing if the end is low as well.
  const int add = f4 > c[T::tilt_high_F4] || f4 == -1                    ? c[T::tilt_high]
                  : f4 >= c[T::tilt_mid_F4]                              ? c[T::tilt_mid]
                  : f4 > c[T::tilt_low_F4] || f4_end > c[T::tilt_low_F4] ? c[T::tilt_low]
                                                                         : 0;
  u.TL.set(r, static_cast<int16_t>(base + add));
  // The sum is stored as the target first and then laid on the tilt track from start to end of the
  // phone.
  c.put(u.TL_stream, u.TL.get(r), u.start_time.get(r), u.end_time.get(r));
  return u.TL_set.set(r, int16_t{1});
}

// The long trill: three voicing phases with the source between them, its
// F3 and F4 lower before a back phone.
bool ital_ph_R(rvm::Rule& r, const TrillUses& u) {
  const Tr c(r, u);
  u.B4.set(r, c[T::B4]);
  r.call(u.trill_Fv);
  // These four values replace what ital_trill_Fv laid, so they must follow its call; they also
  // come before the tilt rule, which reads the two F4 values.
  if (c.at(c.next, is(u.back))) {
    u.F3_start.set(r, c[T::R_F3_before_back]);
    u.F3_end.set(r, c[T::R_F3_end_before_back]);
    u.F4_start.set(r, c[T::R_F4_before_back]);
    u.F4_end.set(r, c[T::R_F4_end_before_back]);
  }
  const Real s = u.start_time.get(r), e = u.end_time.get(r), one(1);
  // The split sets the length of the first two phases, and the third takes the rest. A start of
  // 100 and a split of 20 give t1 120, t2 121, t3 141 and t4 142.
  const Real d = c.part(T::R_split), t1 = s + d, t2 = t1 + one, t3 = s + d + d + one, t4 = t3 + one;
  const int tilt = u.TL_base.get(r);
  // A tilt below 1 leaves the source level as it is; otherwise half the tilt is taken off, without
  // the fraction. A tilt of 1 takes off 0, a tilt of 5 takes off 2.
  const int v = tilt < 1 ? c[T::R_source] : c[T::R_source] - tilt / 2;
  c.interval(u.doAV, c[T::R_AV], s, t1, u.left.get(r), 0);
  c.put(u.AH_stream, v, s, t1);
  // The outer phases share R_AV and the level v. The middle one has its own voicing and, as its
  // noise, the voice's aspiration at a breathi of 100 or else 0. It touches neither edge of the
  // phone, hence the two zeros.
  c.interval(u.doAV, c[T::R_AV_middle], t2, t3, 0, 0);
  c.put(u.AH_stream, u.breathi.get(r) == 100 ? u.AH_voice.get(r) : 0, t2, t3);
  c.interval(u.doAV, c[T::R_AV], t4, e, 0, u.right.get(r));
  c.put(u.AH_stream, v, t4, e);
  u.AV_set.set(r, int16_t{1});
  u.AH_set.set(r, int16_t{1});
  if (c.at(c.prev, is(u.con) && !is(u.glid)))
    for (const rvm::use::Short* f : {&u.F1_start, &u.F2_start, &u.F3_start, &u.F4_start}) f->set(r, int16_t{-2});
  // As in ital_ph_r the tilt comes last, after the back values and the -2 starts have settled F4.
  r.call(u.trill_tilt);
  return true;
}

}  // namespace

RVM_SHARED(ital_trill_Fv);
RVM_SHARED_LOCALS(ital_ph_r, 48);
RVM_SHARED_LOCALS(add_TL_to_trill, 8);
RVM_SHARED_LOCALS(ital_ph_R, 40);

}  // namespace itit61::consonants
