// The fricatives' targets (f, v, z, S) and those of s, Z and t: the first
// formant, the loci of their place, the frication amplitude and spectrum,
// the voicing of the voiced ones placed at the middle of the segment, and
// t's burst by the phone after it. The values are the table
// ital_fricatives of consonants.data, one row a case.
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

// The table has a single column, so a row name alone picks a number: c[F::z_AF] reads the value of
// row z_AF.
#define FRICATIVE_COLUMNS(C) C(value, value)
// A row name begins with the phone that reads it, save for two shared rows. F1 is read by all
// seven rules, and AB by f and v, so changing either moves more than one phone.
#define FRICATIVE_ROWS(R) \
  R(F1, "F1") \
  R(f_AF_word_start, "f_AF_word_start") \
  R(f_AF_stressed, "f_AF_stressed") \
  R(f_AF, "f_AF") \
  R(AB, "AB") \
  R(v_F1_before_mid_front, "v_F1_before_mid_front") \
  R(v_AF_after_s, "v_AF_after_s") \
  R(v_AF_after_l, "v_AF_after_l") \
  R(v_AF_after_nasal, "v_AF_after_nasal") \
  R(v_AF_before_vowel, "v_AF_before_vowel") \
  R(v_AF, "v_AF") \
  R(v_B2, "v_B2") \
  R(v_B3, "v_B3") \
  R(v_AV_after_n, "v_AV_after_n") \
  R(v_AV_before_high, "v_AV_before_high") \
  R(v_AV, "v_AV") \
  R(voicing_point, "voicing_point") \
  R(z_F2_after_l, "z_F2_after_l") \
  R(z_AF, "z_AF") \
  R(z_AV, "z_AV") \
  R(S_AF, "S_AF") \
  R(S_A2F_small, "S_A2F_small") \
  R(S_A2F, "S_A2F") \
  R(S_A3F, "S_A3F") \
  R(S_A4F, "S_A4F") \
  R(s_AF, "s_AF") \
  R(Z_AF_female, "Z_AF_female") \
  R(Z_AF_before_i, "Z_AF_before_i") \
  R(Z_AF, "Z_AF") \
  R(Z_A3F, "Z_A3F") \
  R(Z_A4F, "Z_A4F") \
  R(Z_AV, "Z_AV") \
  R(t_F1_after_low, "t_F1_after_low") \
  R(t_burst_before_nasal, "t_burst_before_nasal") \
  R(t_burst_before_nasal_A2F, "t_burst_before_nasal_A2F") \
  R(t_burst_before_nasal_A5F, "t_burst_before_nasal_A5F") \
  R(t_burst_before_lateral, "t_burst_before_lateral") \
  R(t_burst_before_lateral_A3F, "t_burst_before_lateral_A3F") \
  R(t_burst_before_S, "t_burst_before_S") \
  R(t_burst_before_S_A4F, "t_burst_before_S_A4F") \
  R(t_burst_before_S_A5F, "t_burst_before_S_A5F") \
  R(t_burst_before_r, "t_burst_before_r") \
  R(t_burst_before_i, "t_burst_before_i") \
  R(t_burst, "t_burst")
RVM_TABLE(Fricatives, FRICATIVE_COLUMNS, FRICATIVE_ROWS);

// One list serves all seven rules, so a name bound here is in reach of each of them. F1_start,
// F1_end, F2_start and F3_start are not spelled out here; they come in through the segment and
// formant lists it includes.
#define FRICATIVE_USES(X)                               \
  ITAL_SEGMENT_USES(X)                                  \
  X(Real, start_time, "seg_start_time")                 \
  X(Real, dur, "seg_dur")                               \
  X(Real, voicing_time, "pt_voicing_time")              \
  ITAL_FORMANT_USES(X)                                  \
  X(Short, B2, "B2_targ")                               \
  X(Short, B3, "B3_targ")                               \
  X(Short, AF, "AF_targ")                               \
  X(Short, A2F, "A2F_targ")                             \
  X(Short, A3F, "A3F_targ")                             \
  X(Short, A4F, "A4F_targ")                             \
  X(Short, A5F, "A5F_targ")                             \
  X(Short, AB, "AB_targ")                               \
  X(Short, AV, "AV_targ")                               \
  X(Short, TL, "TL_targ")                               \
  X(Short, TL_base, "TL_base")                          \
  X(Short, small_voice, "small_voice")                  \
  X(Short, burst_AF, "burst_AF")                        \
  X(Short, burst_A2F, "burst_A2F")                      \
  X(Short, burst_A3F, "burst_A3F")                      \
  X(Short, burst_A4F, "burst_A4F")                      \
  X(Short, burst_A5F, "burst_A5F")                      \
  X(TokenField, tract, "voice_rec.vocal_tract")         \
  X(Field, stress, "phone.stress")                      \
  X(Value, vow, "phone.class=vow")                      \
  X(Value, voiced, "phone.voicing=voic")                \
  X(Value, stop, "phone.manner_of_artic=stop")          \
  X(Value, fric, "phone.manner_of_artic=fric")          \
  X(Value, nas, "phone.manner_of_artic=nas")            \
  X(Value, high, "phone.height=high")                   \
  X(Value, low, "phone.height=low")                     \
  X(Value, tvoic, "phone.transition=tvoic")             \
  X(Value, geminate, "phone.geminate=yes")              \
  X(Value, i, "phone.name=i")                           \
  X(Value, y, "phone.name=y")                           \
  X(Text, X7, "speech.X7")                              \
  X(Text, X8, "speech.X8")                              \
  X(Text, lit_s, "consonants.driver_s")                 \
  X(Text, lit_l, "consonants.driver_l")                 \
  X(Text, lit_n, "consonants.driver_n")                 \
  X(Text, PL09, "speech.PL09")                          \
  X(Text, PL10, "speech.PL10")                          \
  X(Text, PL11, "speech.PL11")                          \
  X(Text, PL12, "speech.PL12")                          \
  X(Text, PL13, "speech.PL13")                          \
  X(Text, PL14, "speech.PL14")                          \
  X(Text, PL16, "speech.PL16")                          \
  X(Text, PL18, "speech.PL18")                          \
  X(Text, PL21, "speech.PL21")                          \
  X(Text, PL34, "speech.PL34")                          \
  X(Streams, list_A, "speech.list_A")                   \
  X(Streams, list_C, "speech.list_C")                   \
  X(Streams, PL15_unit, "speech.PL15_unit")             \
  X(Rule, labial, "ital_labial_Fv")                     \
  X(Rule, dental, "ital_dental_Fv")                     \
  X(Rule, palatal, "ital_pal_Fv")                       \
  X(Rule, noise, "modulate_noise")                      \
  X(Table<Fricatives>, v, "ital_fricatives")
RVM_USES(FricativeUses, FRICATIVE_USES);

using F = Fricatives;
using Fric = SegmentCase<FricativeUses>;

// The voicing placed at the middle of the segment.
void voicing_at_middle(const Fric& c) {
  // The time is absolute: the segment's start plus the part the voicing_point row gives. With a
  // start of 200 and a part of 40 it is 240. Only v and z ask for it; Z sets its voicing without
  // it.
  c.u.voicing_time.set(c.r, c.u.start_time.get(c.r) + c.part(F::voicing_point));
}

bool ital_ph_f(rvm::Rule& r, const FricativeUses& u) {
  const Fric c(r, u);
  // Only the start of F1 is written here, as in v, S and Z; z, s and t write its end too.
  u.F1_start.set(r, c[F::F1]);
  r.call(u.labial);
  // The first test that holds wins. A stressed f with a list_A edge before it takes
  // f_AF_word_start, and f_AF_stressed is reached only without that edge. Stress must equal 1, so
  // any other stress value falls to f_AF.
  u.AF.set(r, c.s.edge_before(u.list_A) ? c[F::f_AF_word_start]
              : c.at(c.self, rvm::equals(u.stress, 1)) ? c[F::f_AF_stressed]
                                                       : c[F::f_AF]);
  // The rule answers with the result of this last write, not with a plain true as v does.
  return u.AB.set(r, c[F::AB]);
}

bool ital_ph_v(rvm::Rule& r, const FricativeUses& u) {
  const Fric c(r, u);
  // The phone after v decides here; the phone before it has no say in F1, though it comes first in
  // the choice of AF below.
  u.F1_start.set(r, c.at(c.next, any_of(u.X7, u.X8)) ? c[F::v_F1_before_mid_front] : c[F::F1]);
  r.call(u.labial);
  // What precedes v outranks what follows: between a nasal and a vowel it takes v_AF_after_nasal.
  // Only the s test asks that no list_C edge lie between; the l and nasal tests hold across one.
  // An s beyond such an edge therefore leaves the choice to the tests below it.
  u.AF.set(r, !c.s.edge_before(u.list_C) && c.at(c.prev, any_of(u.lit_s)) ? c[F::v_AF_after_s]
              : c.at(c.prev, any_of(u.lit_l))                             ? c[F::v_AF_after_l]
              : c.at(c.prev, is(u.nas))                                   ? c[F::v_AF_after_nasal]
              : c.at(c.next, is(u.vow))                                   ? c[F::v_AF_before_vowel]
                                                                          : c[F::v_AF]);
  u.AB.set(r, c[F::AB]);
  // v is the only one of these rules that sets B2 and B3.
  u.B2.set(r, c[F::v_B2]);
  u.B3.set(r, c[F::v_B3]);
  // This test is narrower than the one for AF, which takes any phone marked nasal. A nasal outside
  // lit_n gives v its nasal AF, yet its AV is chosen by the height of the next phone.
  u.AV.set(r, c.at(c.prev, any_of(u.lit_n))  ? c[F::v_AV_after_n]
              : c.at(c.next, is(u.high))     ? c[F::v_AV_before_high]
                                             : c[F::v_AV]);
  voicing_at_middle(c);
  return true;
}

bool ital_ph_z(rvm::Rule& r, const FricativeUses& u) {
  const Fric c(r, u);
  u.F1_start.set(r, c[F::F1]);
  u.F1_end.set(r, c[F::F1]);
  r.call(u.dental);
  // This follows the dental call so that the value after l stands over any F2 start that call
  // leaves.
  if (!c.s.edge_before(u.list_C) && c.at(c.prev, any_of(u.lit_l))) u.F2_start.set(r, c[F::z_F2_after_l]);
  u.AF.set(r, c[F::z_AF]);
  // Before a fricative or stop that is not voiced, z loses its voicing and the rule ends here: the
  // voicing time and TL stay as they were. Both conditions are needed, so another kind of phone
  // without voicing leaves z voiced.
  if (c.at(c.next, !is(u.voiced) && (is(u.fric) || is(u.stop)))) return u.AV.set(r, int16_t{0});
  u.AV.set(r, c[F::z_AV]);
  voicing_at_middle(c);
  // A base of zero or less leaves TL untouched instead of writing it.
  if (u.TL_base.get(r) > 0) u.TL.set(r, u.TL_base.get(r));
  return true;
}

bool ital_ph_S(rvm::Rule& r, const FricativeUses& u) {
  const Fric c(r, u);
  u.F1_start.set(r, c[F::F1]);
  r.call(u.palatal);
  u.AF.set(r, c[F::S_AF]);
  // Either condition alone is enough for the small value.
  u.A2F.set(r, u.tract.get(r) == 3 || u.small_voice.get(r) == 1 ? c[F::S_A2F_small] : c[F::S_A2F]);
  u.A3F.set(r, c[F::S_A3F]);
  u.A4F.set(r, c[F::S_A4F]);
  // A long S's frication is written plain, by the obstruent source.
  if (!c.at(c.self, is(u.geminate))) r.call(u.noise);
  return true;
}

bool ital_ph_s(rvm::Rule& r, const FricativeUses& u) {
  const Fric c(r, u);
  u.F1_start.set(r, c[F::F1]);
  u.F1_end.set(r, c[F::F1]);
  r.call(u.dental);
  u.AF.set(r, c[F::s_AF]);
  // The noise rule runs for a long s as well, where S passes over it.
  r.call(u.noise);
  return true;
}

bool ital_ph_Z(rvm::Rule& r, const FricativeUses& u) {
  const Fric c(r, u);
  u.F1_start.set(r, c[F::F1]);
  r.call(u.palatal);
  // The voice is tested before the context: with tract 1, Z takes Z_AF_female even when a PL34
  // phone follows.
  u.AF.set(r, u.tract.get(r) == 1 ? c[F::Z_AF_female] : c.at(c.next, any_of(u.PL34)) ? c[F::Z_AF_before_i] : c[F::Z_AF]);
  u.A3F.set(r, c[F::Z_A3F]);
  u.A4F.set(r, c[F::Z_A4F]);
  // AV is written only when the phone before or Z itself is marked tvoic; otherwise it keeps the
  // value it had on entry.
  if (c.at(c.prev, is(u.tvoic)) || c.at(c.self, is(u.tvoic))) u.AV.set(r, c[F::Z_AV]);
  return true;
}

bool ital_ph_t(rvm::Rule& r, const FricativeUses& u) {
  const Fric c(r, u);
  u.F1_start.set(r, c[F::F1]);
  u.F1_end.set(r, c[F::F1]);
  // The palatal place is also taken through one phone between: PL11 next and PL18 after it. Either
  // way no edge is asked about, unlike the burst before PL18 below.
  if (c.at(c.next, any_of(u.PL18)) || (c.at(c.next, any_of(u.PL11)) && c.at(c.after, any_of(u.PL18))))
    r.call(u.palatal);
  else
    r.call(u.dental);
  // These changes must follow the locus call and the F1 writes above, or those would overwrite
  // them. A nasal before t shuts out the low-phone case, which also needs no PL15_unit edge
  // between; after a nasal the F1 end keeps the table's value.
  if (c.at(c.prev, is(u.nas)))
    for (const rvm::use::Short* f : {&u.F1_start, &u.F2_start, &u.F3_start}) f->set(r, int16_t{-1});
  else if (!c.s.edge_before(u.PL15_unit) && c.at(c.prev, is(u.low)))
    u.F1_start.set(r, c[F::t_F1_after_low]);
  // Only the PL18 and PL16 bursts below depend on this; the other cases hold across the edge.
  const bool inside = !c.s.edge_after(u.PL15_unit);
  // The first case that matches sets the burst. A t before PL11 and then PL18 has palatal loci but
  // a burst_AF of 0, since PL11 is caught here. The other burst amplitudes are not cleared.
  if (c.at(c.next, any_of(u.PL11, u.PL12, u.PL21))) {
    u.burst_AF.set(r, int16_t{0});
  } else if (c.at(c.next, any_of(u.PL14, u.PL13))) {
    // Each case writes only the amplitudes it names: here burst_A3F and burst_A4F keep their
    // earlier values.
    u.burst_AF.set(r, c[F::t_burst_before_nasal]);
    u.burst_A2F.set(r, c[F::t_burst_before_nasal_A2F]);
    u.burst_A5F.set(r, c[F::t_burst_before_nasal_A5F]);
  } else if (c.at(c.next, any_of(u.PL10, u.PL09))) {
    u.burst_AF.set(r, c[F::t_burst_before_lateral]);
    u.burst_A3F.set(r, c[F::t_burst_before_lateral_A3F]);
  } else if (inside && c.at(c.next, any_of(u.PL18))) {
    u.burst_AF.set(r, c[F::t_burst_before_S]);
    u.burst_A4F.set(r, c[F::t_burst_before_S_A4F]);
    u.burst_A5F.set(r, c[F::t_burst_before_S_A5F]);
  } else if (inside && c.at(c.next, any_of(u.PL16))) {
    u.burst_AF.set(r, c[F::t_burst_before_r]);
  } else if (c.at(c.next, is(u.i) || is(u.y))) {
    u.burst_AF.set(r, c[F::t_burst_before_i]);
  } else {
    // A PL18 or PL16 phone beyond a PL15_unit edge also ends here, unless it is i or y.
    u.burst_AF.set(r, c[F::t_burst]);
  }
  return true;
}

}  // namespace

RVM_SHARED(ital_ph_f);
RVM_SHARED(ital_ph_v);
RVM_SHARED(ital_ph_z);
RVM_SHARED(ital_ph_S);
RVM_SHARED(ital_ph_s);
RVM_SHARED(ital_ph_Z);
RVM_SHARED(ital_ph_t);

}  // namespace itit61::consonants
