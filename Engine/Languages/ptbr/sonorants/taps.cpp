// The tap: bandwidths and F4, F5 from its neighbours, left and right
// formants at a phrase's edges, and, by context, its own voicing,
// aspiration and noise in two or three pieces (or one point) written to
// the tracks, the flags telling the amplitude step they are placed; then
// the shared trill tilt. Amplitudes written "minus breath" are lowered by
// half the voice's breathiness tilt; one below 0 dB is kept at 0 dB, the
// floor of the renderer's amplitude scale. Fractions of the segment are in
// ten-thousandths, bandwidth factors in thousandths.
#include <algorithm>
#include <cstdint>

#include "Engine/Languages/ptbr/consonants/consonant_case.h"
#include "Engine/Languages/ptbr/sonorants/sonorants.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace ptbr::sonorants {
namespace {

using consonants::times_thousandths;
using rvm::any_of;
using rvm::is;
using rvm::Real;

// The one column mixes units. The split rows, the pause_first, pause_second and pause_gap rows and
// point_at are fractions of the segment, the nasalized rows are bandwidth factors, and the others
// are read directly as targets or amplitudes.
#define TAP_COLUMNS(C) C(value, value)
// In the two-piece cases a row ending in _after belongs to the second piece and the row without it
// to the first. The three pieces before a pause are numbered 1 to 3 instead.
#define TAP_ROWS(R)                                                                                              \
  R(bandwidth_between_sonorants, "bandwidth_between_sonorants") R(F4_before_high_front, "F4_before_high_front") \
  R(F5_before_high_front, "F5_before_high_front") R(F4_before_mid_front, "F4_before_mid_front")                 \
  R(F5_before_mid_front, "F5_before_mid_front") R(F4, "F4") R(F5, "F5") R(F2_after_y, "F2_after_y")           \
  R(F3_after_y, "F3_after_y") R(F1_initial, "F1_initial") R(F2_initial, "F2_initial")                           \
  R(F3_initial, "F3_initial") R(F1_final, "F1_final") R(F2_final, "F2_final") R(F3_final, "F3_final")           \
  R(after_obstruent_split, "after_obstruent_split") R(voiced_AV, "voiced_AV") R(voiced_AV_after, "voiced_AV_after") \
  R(voiced_AH_after, "voiced_AH_after") R(voiceless_AV, "voiceless_AV") R(voiceless_AH, "voiceless_AH")        \
  R(voiceless_AV_after, "voiceless_AV_after") R(voiceless_AH_after, "voiceless_AH_after")                       \
  R(before_con_split, "before_con_split") R(final_AV, "final_AV") R(final_AH, "final_AH")                       \
  R(final_AV_after, "final_AV_after") R(final_AF_after, "final_AF_after") R(final_A4F_after, "final_A4F_after") \
  R(final_A5F_after, "final_A5F_after") R(final_AH_after, "final_AH_after") R(voiced_con_AV, "voiced_con_AV")   \
  R(voiced_con_AH, "voiced_con_AH") R(voiced_con_AV_after, "voiced_con_AV_after")                               \
  R(voiceless_con_AV, "voiceless_con_AV") R(voiceless_con_AV_after, "voiceless_con_AV_after")                   \
  R(voiceless_con_AF_after, "voiceless_con_AF_after") R(voiceless_con_A4F_after, "voiceless_con_A4F_after")     \
  R(voiceless_con_A5F_after, "voiceless_con_A5F_after") R(pause_first, "pause_first")                           \
  R(pause_second, "pause_second") R(pause_gap, "pause_gap") R(pause_AV_1, "pause_AV_1")               \
  R(pause_AH_1, "pause_AH_1") R(pause_AV_2, "pause_AV_2") R(pause_AH_2, "pause_AH_2") R(pause_AV_3, "pause_AV_3") \
  R(pause_AH_3, "pause_AH_3") R(point_at, "point_at") R(point_AV, "point_AV") R(point_AH, "point_AH")            \
  R(word_final_AV, "word_final_AV") R(word_final_AH, "word_final_AH") R(AV, "AV") R(AH, "AH")                   \
  R(nasalized_B1, "nasalized_B1") R(nasalized_B2, "nasalized_B2") R(nasalized_B3, "nasalized_B3")               \
  R(nasalized_B4, "nasalized_B4")
RVM_TABLE(Tap, TAP_COLUMNS, TAP_ROWS);

// AV and AH are the plain targets, used when the tap has no contour. AH_stream, A4F_stream and
// A5F_stream name the tracks the contour writes to, and the three _done flags record that it did.
#define TAP_USES(X)                                        \
  POR_SEGMENT_USES(X)                                      \
  POR_FORMANT_USES(X)                                      \
  X(Stream, inton_phr, "inton_phr")                        \
  X(Stream, word, "word")                                  \
  X(Real, start_time, "seg_start")                         \
  X(Real, end_time, "seg_end")                             \
  X(Real, dur, "seg_dur")                                  \
  X(Short, B1, "b1_target")                                \
  X(Short, B2, "b2_target")                                \
  X(Short, B3, "b3_target")                                \
  X(Short, B4, "b4_target")                                \
  X(Short, voice_B1, "voice_b1")                           \
  X(Short, voice_B2, "voice_b2")                           \
  X(Short, voice_B3, "voice_b3")                           \
  X(Short, voice_B4, "voice_b4")                           \
  X(Short, AV, "av_target")                                \
  X(Short, AH, "ah_target")                                \
  X(Short, AV_done, "av_inserted")                         \
  X(Short, AH_done, "ah_inserted")                         \
  X(Short, fric_done, "fric_inserted")                     \
  X(Short, breath_tl, "breath_tl")                         \
  X(Short, breath_ah, "breath_ah")                         \
  X(Short, AH_stream, "ah_array")                          \
  X(Short, A4F_stream, "a4f_array")                        \
  X(Short, A5F_stream, "a5f_array")                        \
  X(TokenField, breathi, "voice_rec.breathi")              \
  X(Value, con, "phone.class=con")                         \
  X(Value, vow, "phone.class=vow")                         \
  X(Value, son, "phone.sonority=son")                      \
  X(Value, nas, "phone.manner_of_artic=nas")               \
  X(Value, glid, "phone.manner_of_artic=glid")             \
  X(Value, alv, "phone.place_of_artic=alv")                \
  X(Value, high, "phone.place_of_artic=high")              \
  X(Value, mid, "phone.place_of_artic=mid")                \
  X(Value, front, "phone.backness=front")                  \
  X(Value, voiced, "phone.voicing=voic")                   \
  X(Value, nasalized, "phone.nasality=nasalized")          \
  X(Value, y, "phone.name=y")                              \
  X(Text, y_selector, "speech.y_selector")                 \
  X(Text, pause, "speech.pause_beside")                    \
  X(Rule, doAV, "doAV")                                    \
  X(Rule, doAF, "doAF")                                    \
  X(Rule, put, "addStreamArraySsVal")                      \
  X(Rule, trill_tilt, "add_TL_to_trill")                   \
  X(Table<Tap>, v, "por_tap")
RVM_USES(TapUses, TAP_USES);
using TapCase = consonants::ConsonantCase<TapUses>;
using T = Tap;

// Compared for equality, so a breathiness of 99 counts the same as 0 where this is used.
constexpr int kAllBreath = 100;

// The tap's pieces, written as each piece's AV, then its other amplitudes
// in the order given; an amplitude lowered by the breath offset stops at
// 0 dB.
struct Contour {
  // Held by reference, so a Contour must not outlive the case it was built from. It is made and
  // used within one call of contour.
  const TapCase& c;
  int breath;
  // With an offset of 12, a row of 30 gives 18 and a row of 10 gives 0 rather than -2.
  int minus_breath(T::Row row) const { return std::max(0, c[row] - breath); }
  // The marks a and b stand for the piece's two ends. The callers pass the segment's own left or
  // right mark where the piece touches that edge, and 0 for an end inside the segment.
  void av(int value, Real t0, Real t1, uint32_t a, uint32_t b) const { c.interval(c.u.doAV, value, t0, t1, a, b); }
  void af(int value, Real t0, Real t1, uint32_t a, uint32_t b) const { c.interval(c.u.doAF, value, t0, t1, a, b); }
  // The tracks written this way take times only, with no edge marks, unlike AV and AF.
  void put(const rvm::use::Short& track, int value, Real t0, Real t1) const { c.put(track, value, t0, t1); }
};

// The contour by the first case that holds; false where the tap has none
// (its amplitudes are then plain targets).
bool contour(const TapCase& c, bool phrase_final, bool word_final) {
  // The order of the cases decides between them: a preceding obstruent wins over a phrase end, a
  // phrase end over a following consonant, and the single point comes last. Moving a case changes
  // which contour a tap gets when several conditions hold.
  const TapUses& u = c.u;
  rvm::Rule& r = c.r;
  // Integer division, so a tilt of 7 gives an offset of 3.
  const Contour k{c, u.breath_tl.get(r) / 2};
  // The value one separates neighbouring pieces: each next piece starts one time unit after the
  // last ends, so no two pieces write the same instant.
  const Real s = u.start_time.get(r), e = u.end_time.get(r), one(1);
  const uint32_t from = u.left.get(r), to = u.right.get(r);
  // Aspiration for a piece beside a voiced consonant. It comes from the voice alone, and is 0
  // unless the voice is set to full breathiness.
  const int breathy_AH = u.breathi.get(r) == kAllBreath ? u.breath_ah.get(r) : 0;
  // Marks the sources as already placed and returns true, so that a case can end with one return.
  // The argument has to be true in just those cases that write AF, otherwise the frication flag
  // would not match what was written.
  const auto sources = [&](bool noise) {
    u.AV_done.set(r, int16_t{1});
    u.AH_done.set(r, int16_t{1});
    if (noise) u.fric_done.set(r, int16_t{1});
    return true;
  };
  if (c.at(c.prev, is(u.con) && !is(u.son))) {
    // With a split of 4000, a start of 100 and a duration of 30, the first piece runs from 100 to
    // 112 and the second from 113 to the end.
    const Real t1 = s + c.part(T::after_obstruent_split), t2 = t1 + one;
    if (c.at(c.prev, is(u.voiced))) {
      k.av(c[T::voiced_AV], s, t1, from, 0);
      // The first piece touches the voiced consonant, so it takes the voice's own breath. The
      // second has a table value lowered by the offset.
      k.put(u.AH_stream, breathy_AH, s, t1);
      k.av(c[T::voiced_AV_after], t2, e, 0, to);
      k.put(u.AH_stream, k.minus_breath(T::voiced_AH_after), t2, e);
    } else {
      // After a voiceless obstruent both pieces take their aspiration from the table, each lowered
      // by the offset.
      k.av(c[T::voiceless_AV], s, t1, from, 0);
      k.put(u.AH_stream, k.minus_breath(T::voiceless_AH), s, t1);
      k.av(c[T::voiceless_AV_after], t2, e, 0, to);
      k.put(u.AH_stream, k.minus_breath(T::voiceless_AH_after), t2, e);
    }
    return sources(false);
  }
  // A glide on the right does not count as a consonant here, so a tap before one falls through to
  // the later cases.
  const bool before_con = c.at(c.next, is(u.con) && !is(u.glid));
  // The phrase end and the following consonant share one split point, and the phrase end is tested
  // first inside.
  if (phrase_final || before_con) {
    const Real t1 = s + c.part(T::before_con_split), t2 = t1 + one;
    if (phrase_final) {
      k.av(c[T::final_AV], s, t1, from, 0);
      // The two aspiration levels at a phrase end are used as they stand in the table. Only the
      // frication of the second piece is lowered by the breath offset.
      k.put(u.AH_stream, c[T::final_AH], s, t1);
      // Frication is written as 0 over the first piece, so that the track has a value there before
      // the noise of the second piece begins.
      k.af(0, s, t1, from, 0);
      k.av(c[T::final_AV_after], t2, e, 0, to);
      k.af(k.minus_breath(T::final_AF_after), t2, e, 0, to);
      // The noise's A4F and A5F are given for the second piece only, since the first has no
      // frication for them to shape.
      k.put(u.A4F_stream, c[T::final_A4F_after], t2, e);
      k.put(u.A5F_stream, c[T::final_A5F_after], t2, e);
      k.put(u.AH_stream, c[T::final_AH_after], t2, e);
      return sources(true);
    }
    // The mirror of the case after a voiced obstruent: here the second piece touches the
    // consonant, so it is the one that takes the voice's own breath.
    if (c.at(c.next, is(u.voiced) || is(u.y))) {
      k.av(c[T::voiced_con_AV], s, t1, from, 0);
      k.put(u.AH_stream, k.minus_breath(T::voiced_con_AH), s, t1);
      k.av(c[T::voiced_con_AV_after], t2, e, 0, to);
      k.put(u.AH_stream, breathy_AH, t2, e);
      return sources(false);
    }
    k.av(c[T::voiceless_con_AV], s, t1, from, 0);
    // Aspiration is written as an explicit 0 in both pieces, so before a voiceless consonant even
    // a fully breathy voice adds none.
    k.put(u.AH_stream, 0, s, t1);
    k.af(0, s, t1, from, 0);
    k.av(c[T::voiceless_con_AV_after], t2, e, 0, to);
    k.af(k.minus_breath(T::voiceless_con_AF_after), t2, e, 0, to);
    k.put(u.A4F_stream, c[T::voiceless_con_A4F_after], t2, e);
    k.put(u.A5F_stream, c[T::voiceless_con_A5F_after], t2, e);
    k.put(u.AH_stream, 0, t2, e);
    return sources(true);
  }
  if (word_final && c.at(c.next, any_of(u.pause) && is(u.vow))) {
    // Three pieces; between the second and the third the tracks run on.
    const Real t1 = s + c.part(T::pause_first), t2 = t1 + one, t3 = t2 + c.part(T::pause_second),
               t4 = t3 + c.part(T::pause_gap);
    // From a start of 0 with a duration of 40 and fractions of 3000, 2000 and 1000, the pieces are
    // 0 to 12, 13 to 21 and 25 to 40. The three fractions have to leave room before the end of the
    // segment, as nothing here checks it.
    k.av(c[T::pause_AV_1], s, t1, from, 0);
    k.put(u.AH_stream, k.minus_breath(T::pause_AH_1), s, t1);
    // The middle piece touches neither edge of the segment, so it passes 0 for both marks.
    k.av(c[T::pause_AV_2], t2, t3, 0, 0);
    k.put(u.AH_stream, k.minus_breath(T::pause_AH_2), t2, t3);
    k.av(c[T::pause_AV_3], t4, e, 0, to);
    k.put(u.AH_stream, k.minus_breath(T::pause_AH_3), t4, e);
    return sources(false);
  }
  if (c.at(c.next, is(u.front) || is(u.y))) {
    const Real t = s + c.part(T::point_at);
    // Start and end are the same time, which makes this a single point. The values on either side
    // of it are not set here.
    k.av(c[T::point_AV], t, t, 0, 0);
    k.put(u.AH_stream, k.minus_breath(T::point_AH), t, t);
    return sources(false);
  }
  // No flag has been set on this path, so the caller has to supply AV and AH itself.
  return false;
}

// The same calculation as the glides' helper, written again because a row belongs to its own
// table's type.
void scaled(const TapCase& c, const rvm::use::Short& into, const rvm::use::Short& voice, T::Row factor) {
  into.set(c.r, times_thousandths(voice.get(c.r), c[factor]));
}

bool por_ph_r(rvm::Rule& r, const TapUses& u) {
  const TapCase c(r, u);
  // One predicate serves both neighbours. Nasals are sonorants too, so they have to be excluded by
  // name.
  const rvm::Pred oral_sonorant = is(u.son) && !is(u.nas);
  if (c.at(c.prev, oral_sonorant) && c.at(c.next, oral_sonorant))
    c.set(u.B3, T::bandwidth_between_sonorants);
  else
    c.set(u.B4, T::bandwidth_between_sonorants);
  // Both special cases need an alveolar on the left and a front phone on the right, and differ
  // only in its height. Any other pair takes the plain F4 and F5.
  if (c.at(c.prev, is(u.alv)) && c.at(c.next, is(u.high) && is(u.front))) {
    c.set(u.F4_start, T::F4_before_high_front);
    c.set(u.F5_start, T::F5_before_high_front);
  } else if (c.at(c.prev, is(u.alv)) && c.at(c.next, is(u.mid) && is(u.front))) {
    c.set(u.F4_start, T::F4_before_mid_front);
    c.set(u.F5_start, T::F5_before_mid_front);
  } else {
    c.set(u.F4_start, T::F4);
    c.set(u.F5_start, T::F5);
  }
  // The phrase start is looked for at the tap's left mark, the phrase and word ends at its right
  // mark. All three are needed before the contour, which takes the last two as arguments.
  const bool phrase_initial = r.scan(u.left, u.inton_phr, rvm::leftwards, rvm::Fencing::unfenced);
  const bool phrase_final = r.scan(u.right, u.inton_phr, rvm::leftwards, rvm::Fencing::unfenced);
  const bool word_final = r.scan(u.right, u.word, rvm::leftwards, rvm::Fencing::unfenced);
  // A preceding phone of this list comes before the phrase start, and then F1 keeps the start it
  // had. Only the phrase-initial case replaces all three.
  if (c.at(c.prev, any_of(u.y_selector))) {
    c.set(u.F2_start, T::F2_after_y);
    c.set(u.F3_start, T::F3_after_y);
  } else if (phrase_initial) {
    c.set(u.F1_start, T::F1_initial);
    c.set(u.F2_start, T::F2_initial);
    c.set(u.F3_start, T::F3_initial);
  }
  // Independent of the test above, so a tap that is both first and last in its phrase gets the
  // initial starts and the final ends.
  if (phrase_final) {
    c.set(u.F1_end, T::F1_final);
    c.set(u.F2_end, T::F2_final);
    c.set(u.F3_end, T::F3_final);
  }
  // When a contour was written, the AV and AH targets are left alone. Only a tap without one gets
  // a single level for the whole segment, with separate rows at a word's end.
  if (!contour(c, phrase_final, word_final)) {
    c.set(u.AV, word_final ? T::word_final_AV : T::AV);
    c.set(u.AH, word_final ? T::word_final_AH : T::AH);
  }
  // Comes after the fixed bandwidth set at the top and replaces it: all four bandwidths are worked
  // out afresh from the voice's.
  if (c.at(c.prev, is(u.nasalized))) {
    scaled(c, u.B1, u.voice_B1, T::nasalized_B1);
    scaled(c, u.B2, u.voice_B2, T::nasalized_B2);
    scaled(c, u.B3, u.voice_B3, T::nasalized_B3);
    scaled(c, u.B4, u.voice_B4, T::nasalized_B4);
  }
  // Called for each tap, whichever contour it took, and after the amplitudes are in place.
  r.call(u.trill_tilt);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(por_ph_r, 40);

}  // namespace ptbr::sonorants
