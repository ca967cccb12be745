// The fricatives f, v, s, z, S and Z: each sets its first formant, takes
// the other loci from its place's locus rule (labial, alveolar sibilant,
// palatal) and sets its frication, parallel amplitudes and, for the
// voiced ones, its voicing; the amplitude rules of the obstruents then
// submit what is left in the targets. v after r, a geminate s and the
// noise shaping of s and S submit part of it themselves. The numbers are
// the table fin_fricatives of loci.data.
#include <cstdint>

#include "Engine/Languages/fifi/loci/loci.h"
#include "Engine/Languages/fifi/loci/locus_case.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace fifi::loci {
namespace {

using rvm::is;
using rvm::named;
using rvm::Real;

#define FRICATIVE_COLUMNS(C) C(value, value)
#define FRICATIVE_ROWS(R)                                                                                         \
  R(F1, "F1") R(f_AF, "f_AF") R(f_AF_stressed, "f_AF_stressed") R(f_AB, "f_AB") R(v_AB, "v_AB") R(v_B1, "v_B1") \
  R(v_B2, "v_B2") R(v_B3, "v_B3") R(v_B4, "v_B4") R(v_AF, "v_AF") R(v_AF_female, "v_AF_female") R(v_AV, "v_AV")  \
  R(v_AV_after_r, "v_AV_after_r") R(s_AF_between_vowels, "s_AF_between_vowels")                                 \
  R(s_AF_before_pause, "s_AF_before_pause") R(s_AF, "s_AF") R(s_AF_narrow, "s_AF_narrow")                      \
  R(s_AF_three_formants, "s_AF_three_formants") R(s_AF_four_formants, "s_AF_four_formants")                     \
  R(z_F2_after_l, "z_F2_after_l") R(z_AF, "z_AF") R(z_AV, "z_AV") R(S_AF, "S_AF") R(S_A3F, "S_A3F")             \
  R(S_A3F_large_head, "S_A3F_large_head") R(S_A4F, "S_A4F") R(S_A5F, "S_A5F") R(Z_AF, "Z_AF")                   \
  R(Z_AF_raised, "Z_AF_raised") R(Z_A4F, "Z_A4F") R(Z_A5F, "Z_A5F") R(Z_AV, "Z_AV")
RVM_TABLE(Fricatives, FRICATIVE_COLUMNS, FRICATIVE_ROWS);

#define FRICATIVE_USES(X)                                                                                     \
  FIN_SEGMENT_USES(X)                                                                                         \
  FIN_FORMANT_USES(X)                                                                                         \
  FIN_FEATURE_USES(X)                                                                                         \
  X(Value, S_, "phone.name=S") X(Value, tvoic, "phone.transition=tvoic")                                      \
  X(Real, start_time, "seg_start_time") X(Real, end_time, "seg_end_time") X(Real, dur, "seg_dur")            \
  X(Real, voicing_end, "t_voicing_end") X(Short, num_formants, "num_formants")                               \
  X(Short, head_over_30, "head_over_30") X(Short, TL_voice, "TL_voice") X(TokenField, sr, "voice_rec.sr")     \
  X(TokenField, vocal_tract, "voice_rec.vocal_tract") X(Short, B1, "B1") X(Short, B2, "B2") X(Short, B3, "B3") \
  X(Short, B4, "B4") X(Short, AF, "AF") X(Short, AB, "AB") X(Short, A3F, "A3F") X(Short, A4F, "A4F")          \
  X(Short, A5F, "A5F") X(Short, AV, "AV") X(Short, TL, "TL") X(Short, AV_done, "AV_done")                     \
  X(Text, ph_r, "fin_ph.r") X(Text, ph_s, "fin_ph.s") X(Text, ph_l, "fin_ph.l") X(Text, K16, "loci.K16")      \
  X(Text, K19, "loci.K19") X(Streams, syllable_edge, "loci.syllable") X(Streams, word_edge, "loci.word")      \
  X(Rule, labial, "fin_labial_Fv") X(Rule, palatal, "fin_pal_Fv") X(Rule, sibilant, "fin_alv_sibilant_Fv")    \
  X(Rule, point_af, "point_af") X(Rule, noise, "modulate_noise") X(Rule, doAV, "doAV")                       \
  X(Table<Fricatives>, v, "fin_fricatives")
RVM_USES(FricativeUses, FRICATIVE_USES);

using FricativeCase = ConsonantCase<FricativeUses>;
using F = Fricatives;

// The obstruent's voicing lasts to the middle of the segment.
void voice_first_half(rvm::Rule& r, const FricativeUses& u) {
  u.voicing_end.set(r, u.start_time.get(r) + u.dur.get(r) * Real::raw(5000));
}

bool fin_ph_f(rvm::Rule& r, const FricativeUses& u) {
  const FricativeCase c(r, u);
  c.set(u.F1_start, F::F1);
  r.call(u.labial);
  // A word-initial f takes the plain level even when stressed.
  const bool word_start = c.there(c.prev) && c.s.edge_before(u.word_edge);
  c.set(u.AF, !word_start && c.at(c.self, rvm::equals(u.stress, 1)) ? F::f_AF_stressed : F::f_AF);
  c.set(u.AB, F::f_AB);
  return true;
}

bool fin_ph_v(rvm::Rule& r, const FricativeUses& u) {
  const FricativeCase c(r, u);
  c.set(u.F1_start, F::F1);
  c.set(u.F1_end, F::F1);
  r.call(u.labial);
  c.steady(u.F3_start, u.F3_end);
  c.set(u.AB, F::v_AB);
  c.set(u.B1, F::v_B1);
  c.set(u.B2, F::v_B2);
  c.set(u.B3, F::v_B3);
  c.set(u.B4, F::v_B4);
  c.set(u.AF, u.vocal_tract.get(r) == 1 ? F::v_AF_female : F::v_AF);
  c.set(u.AV, F::v_AV);
  // After r the v is voiced throughout, submitted here.
  if (c.at(c.prev, named(u.ph_r))) {
    c.interval(u.doAV, c[F::v_AV_after_r], u.start_time.get(r), u.end_time.get(r), u.left.get(r), u.right.get(r));
    u.AV_done.set(r, int16_t{1});
  } else {
    voice_first_half(r, u);
  }
  return true;
}

bool fin_ph_s(rvm::Rule& r, const FricativeUses& u) {
  const FricativeCase c(r, u);
  c.set(u.F1_start, F::F1);
  c.set(u.F1_end, F::F1);
  r.call(u.sibilant);
  if (c.at(c.prev, is(u.vow) || is(u.glide)) && c.at(c.next, is(u.vow)))
    c.set(u.AF, F::s_AF_between_vowels);
  else if (c.at(c.next, named(u.K16)))
    c.set(u.AF, F::s_AF_before_pause);
  else
    c.set(u.AF, F::s_AF);
  // A geminate's frication is one point: at the first s's start, at the
  // second's end.
  if (c.at(c.next, named(u.ph_s)))
    r.call(u.point_af, r.short_local(0));
  else if (c.at(c.prev, named(u.ph_s)))
    r.call(u.point_af, r.short_local(1));
  else
    r.call(u.noise);
  const int16_t formants = u.num_formants.get(r);
  const auto raise = [&](F::Row by) { u.AF.set(r, static_cast<int16_t>(u.AF.get(r) + c[by])); };
  if (u.sr.get(r) == 8000)
    raise(F::s_AF_narrow);
  else if (formants < 4)
    raise(F::s_AF_three_formants);
  else if (formants == 4)
    raise(F::s_AF_four_formants);
  return true;
}

bool fin_ph_z(rvm::Rule& r, const FricativeUses& u) {
  const FricativeCase c(r, u);
  c.set(u.F1_start, F::F1);
  c.set(u.F1_end, F::F1);
  r.call(u.sibilant);
  if (!c.s.edge_before(u.syllable_edge) && c.at(c.prev, named(u.ph_l))) c.set(u.F2_start, F::z_F2_after_l);
  c.set(u.AF, F::z_AF);
  if (c.at(c.next, is(u.voiceless) && (is(u.fric) || is(u.stop)))) {
    u.AV.set(r, int16_t{0});
    return true;
  }
  c.set(u.AV, F::z_AV);
  voice_first_half(r, u);
  if (u.TL_voice.get(r) >= 1) u.TL.set(r, u.TL_voice.get(r));
  return true;
}

bool fin_ph_S(rvm::Rule& r, const FricativeUses& u) {
  const FricativeCase c(r, u);
  c.set(u.F1_start, F::F1);
  r.call(u.palatal);
  c.set(u.AF, F::S_AF);
  c.set(u.A3F, u.head_over_30.get(r) == 1 ? F::S_A3F_large_head : F::S_A3F);
  c.set(u.A4F, F::S_A4F);
  c.set(u.A5F, F::S_A5F);
  // No shaping before another S, nor at the end of the chart.
  if (c.there(c.next) && !c.at(c.next, is(u.S_))) r.call(u.noise);
  return true;
}

bool fin_ph_Z(rvm::Rule& r, const FricativeUses& u) {
  const FricativeCase c(r, u);
  c.set(u.F1_start, F::F1);
  r.call(u.palatal);
  c.set(u.AF, u.vocal_tract.get(r) == 1 || c.at(c.next, named(u.K19)) ? F::Z_AF_raised : F::Z_AF);
  c.set(u.A4F, F::Z_A4F);
  c.set(u.A5F, F::Z_A5F);
  if (c.at(c.prev, is(u.tvoic)) || c.at(c.self, is(u.tvoic))) c.set(u.AV, F::Z_AV);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(fin_ph_f, 8);
RVM_SHARED_LOCALS(fin_ph_v, 16);
RVM_SHARED_LOCALS(fin_ph_s, 8);
RVM_SHARED_LOCALS(fin_ph_z, 8);
RVM_SHARED_LOCALS(fin_ph_S, 8);
RVM_SHARED_LOCALS(fin_ph_Z, 8);

}  // namespace fifi::loci
