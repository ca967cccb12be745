// The fricatives' targets: F1 at the segment's edges, the frication
// amplitude and its spectrum, and for v, z and Z the voicing with the
// point where it may stop; each calls the loci of its place for F2 to F5,
// and the sibilants s, S and Z shape their noise over time last. The
// values are the table por_fricatives of consonants.data.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/ptbr/consonants/consonant_case.h"
#include "Engine/Languages/ptbr/consonants/consonants.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace ptbr::consonants {
namespace {

using rvm::any_of;
using rvm::is;

#define FRICATIVE_COLUMNS(C) C(value, value)
// Each row is a single constant. The prefix before the underscore tells which phone's rule reads
// it, while female_rate and female_head_below are shared through female_narrow by s, z, S and Z.
#define FRICATIVE_ROWS(R)                                                                                  \
  R(f_F1, "f_F1") R(f_AF, "f_AF") R(f_AB, "f_AB") R(v_F1, "v_F1") R(v_AF, "v_AF") R(v_AB, "v_AB")         \
  R(v_AV, "v_AV") R(s_F1, "s_F1") R(s_AF, "s_AF") R(s_A6F, "s_A6F") R(s_A4F, "s_A4F") R(s_A3F, "s_A3F")    \
  R(s_A5F_female, "s_A5F_female") R(z_F1, "z_F1") R(z_AF, "z_AF") R(z_AV, "z_AV") R(z_A6F, "z_A6F")       \
  R(z_A4F, "z_A4F") R(z_A3F, "z_A3F") R(z_F2_after_o_from, "z_F2_after_o_from")                           \
  R(z_F2_after_o_drop, "z_F2_after_o_drop") R(z_A5F_female, "z_A5F_female") R(S_F1, "S_F1")               \
  R(S_AF, "S_AF") R(S_A4F, "S_A4F") R(S_A5F, "S_A5F") R(Z_F1, "Z_F1") R(Z_F1_before_high, "Z_F1_before_high") \
  R(Z_F4_right, "Z_F4_right") R(Z_AF_weak, "Z_AF_weak") R(Z_AF, "Z_AF") R(Z_A4F, "Z_A4F") R(Z_A5F, "Z_A5F") \
  R(Z_AV_after_d, "Z_AV_after_d") R(Z_AF_after_d, "Z_AF_after_d") R(Z_AV, "Z_AV")                        \
  R(female_rate, "female_rate") R(female_head_below, "female_head_below")
RVM_TABLE(Fricatives, FRICATIVE_COLUMNS, FRICATIVE_ROWS);

#define FRICATIVE_USES(X)                                  \
  POR_SEGMENT_USES(X)                                      \
  POR_FORMANT_USES(X)                                      \
  X(Stream, inton_phr, "inton_phr")                        \
  X(Ptr, trans_end, "trans_end")                           \
  X(Real, start_time, "seg_start")                         \
  X(Real, dur, "seg_dur")                                  \
  X(Real, change_time, "voicing_change_time")              \
  X(Short, devoice, "devoice_after_change")                \
  X(Short, AF, "af_target")                                \
  X(Short, A3F, "a3f_target")                              \
  X(Short, A4F, "a4f_target")                              \
  X(Short, A5F, "a5f_target")                              \
  X(Short, A6F, "a6f_target")                              \
  X(Short, AB, "ab_target")                                \
  X(Short, AV, "av_target")                                \
  X(TokenField, sr, "voice_rec.sr")                        \
  X(TokenField, tract, "voice_rec.vocal_tract")            \
  X(TokenField, head, "voice_rec.hed_size")                \
  X(Value, high, "phone.place_of_artic=high")              \
  X(Value, o, "phone.name=o")                              \
  X(Text, pause, "speech.pause_beside")                    \
  X(Text, d_selector, "speech.d_selector")                 \
  X(Rule, labial, "por_labial_Fv")                         \
  X(Rule, palatal, "por_pal_Fv")                           \
  X(Rule, dental, "por_dental_Fv")                         \
  X(Rule, noise, "modulate_noise")                         \
  X(Table<Fricatives>, v, "por_fricatives")
RVM_USES(FricativeUses, FRICATIVE_USES);
using Fricative = ConsonantCase<FricativeUses>;
using F = Fricatives;

// The female voice at 11025 Hz with a small head, whose upper frication
// formants the sibilants move.
bool female_narrow(const Fricative& c) {
  // All three tests must hold. The head size is compared strictly, so a head exactly at
  // female_head_below does not count as small.
  rvm::Rule& r = c.r;
  return c.u.sr.get(r) == c[F::female_rate] && c.u.tract.get(r) == 1 && c.u.head.get(r) < c[F::female_head_below];
}

// Voicing may stop half way through the segment (an odd count of
// ten-thousandths halved upward); it does before a pause after the
// transition.
void voicing_change(const Fricative& c) {
  rvm::Rule& r = c.r;
  // word() gives the duration as a raw count of ten-thousandths, so the halving is done on
  // integers. A duration of 50.0001 is 500001, and 250000 + 1 gives 250001, which is 25.0001 after
  // the segment's start.
  const int32_t d = c.u.dur.get(r).word();
  c.u.change_time.set(r, c.u.start_time.get(r) + rvm::Real::raw(d / 2 + d % 2));
  // The look-ahead starts from trans_end and not from the segment's own right edge, so c.next
  // would not do here. If the scan or the step to the next phone fails, the place does not hold
  // and no devoicing is asked for.
  const rvm::Place after_transition = [&r, &c] {
    return r.scan(c.u.trans_end, c.u.phone, rvm::rightwards) && r.token_next(c.u.phone);
  };
  // The flag is only raised here and never cleared. Without a pause it keeps the value it came
  // with, although the change time above has been set all the same.
  if (c.at(after_transition, any_of(c.u.pause))) c.u.devoice.set(r, int16_t{1});
}

// Gives F1 the same value at both edges. S and Z do not use it, because they set F1 at the start
// only.
void both_F1(const Fricative& c, F::Row row) {
  c.set(c.u.F1_start, row);
  c.set(c.u.F1_end, row);
}

bool por_ph_f(rvm::Rule& r, const FricativeUses& u) {
  const Fricative c(r, u);
  both_F1(c, F::f_F1);
  c.set(u.AF, F::f_AF);
  c.set(u.AB, F::f_AB);
  r.call(u.labial);
  return true;
}

bool por_ph_v(rvm::Rule& r, const FricativeUses& u) {
  const Fricative c(r, u);
  both_F1(c, F::v_F1);
  c.set(u.AF, F::v_AF);
  c.set(u.AB, F::v_AB);
  c.set(u.AV, F::v_AV);
  voicing_change(c);
  r.call(u.labial);
  return true;
}

bool por_ph_s(rvm::Rule& r, const FricativeUses& u) {
  const Fricative c(r, u);
  both_F1(c, F::s_F1);
  c.set(u.AF, F::s_AF);
  c.set(u.A6F, F::s_A6F);
  c.set(u.A4F, F::s_A4F);
  c.set(u.A3F, F::s_A3F);
  // The dental rule runs before the voice adjustment below, so that the adjustment has the last
  // word on A4F and A5F.
  r.call(u.dental);
  if (female_narrow(c)) {
    // The copy must come before A5F is replaced. With A5F at 50 and a table value of 40, A4F
    // becomes 50 and A5F 40; in the other order both would be 40. This rule sets no A5F itself, so
    // the value moved is the one already in the target.
    u.A4F.set(r, u.A5F.get(r));
    c.set(u.A5F, F::s_A5F_female);
  }
  r.call(u.noise);
  return true;
}

bool por_ph_z(rvm::Rule& r, const FricativeUses& u) {
  const Fricative c(r, u);
  both_F1(c, F::z_F1);
  c.set(u.AF, F::z_AF);
  c.set(u.AV, F::z_AV);
  c.set(u.A6F, F::z_A6F);
  c.set(u.A4F, F::z_A4F);
  c.set(u.A3F, F::z_A3F);
  voicing_change(c);
  const bool after_o = c.at(c.prev, is(u.o));
  r.call(u.dental);
  // Has to follow the dental rule, which supplies the F2 being tested. The limit is inclusive:
  // with a limit of 1500 and a drop of 100, a start of 1500 becomes 1400 and one of 1499 stays.
  if (after_o && u.F2_start.get(r) >= c[F::z_F2_after_o_from]) add(r, u.F2_start, static_cast<int16_t>(-c[F::z_F2_after_o_drop]));
  if (female_narrow(c)) {
    u.A4F.set(r, u.A5F.get(r));
    c.set(u.A5F, F::z_A5F_female);
  }
  return true;
}

bool por_ph_S(rvm::Rule& r, const FricativeUses& u) {
  const Fricative c(r, u);
  // Only the starting F1 is set; the end keeps what it held.
  c.set(u.F1_start, F::S_F1);
  c.set(u.AF, F::S_AF);
  c.set(u.A4F, F::S_A4F);
  c.set(u.A5F, F::S_A5F);
  r.call(u.palatal);
  // Here the shift is from A4F down to A3F, and A4F itself is kept, unlike s and z, which move A5F
  // into A4F and then replace A5F.
  if (female_narrow(c)) u.A3F.set(r, u.A4F.get(r));
  r.call(u.noise);
  return true;
}

bool por_ph_Z(rvm::Rule& r, const FricativeUses& u) {
  const Fricative c(r, u);
  // With no next phone the test fails and the plain Z_F1 applies.
  c.set(u.F1_start, c.at(c.next, is(u.high)) ? F::Z_F1_before_high : F::Z_F1);
  c.set(u.F4_end, F::Z_F4_right);
  // Weaker noise at a phrase's start or after a pause.
  const bool phrase_start = r.scan(u.left, u.inton_phr, rvm::leftwards, rvm::Fencing::unfenced);
  // Either condition is enough for the weak value, since the choice covers the whole "or".
  c.set(u.AF, phrase_start || c.at(c.prev, any_of(u.pause)) ? F::Z_AF_weak : F::Z_AF);
  c.set(u.A4F, F::Z_A4F);
  c.set(u.A5F, F::Z_A5F);
  // This must come after the choice above: following a d, the AF written here replaces both the
  // weak and the normal value, even at a phrase's start.
  if (c.at(c.prev, any_of(u.d_selector))) {
    c.set(u.AV, F::Z_AV_after_d);
    c.set(u.AF, F::Z_AF_after_d);
  } else {
    c.set(u.AV, F::Z_AV);
  }
  voicing_change(c);
  r.call(u.palatal);
  // The same shift as in S, done before the noise rule is called.
  if (female_narrow(c)) u.A3F.set(r, u.A4F.get(r));
  r.call(u.noise);
  return true;
}

}  // namespace

RVM_SHARED(por_ph_f);
RVM_SHARED(por_ph_v);
RVM_SHARED(por_ph_s);
RVM_SHARED(por_ph_z);
RVM_SHARED(por_ph_S);
RVM_SHARED(por_ph_Z);

}  // namespace ptbr::consonants
