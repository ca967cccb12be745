// The UK English value rules of consonants whose British targets differ
// from US English's: the velar nasal G and the lateral l. A value rule only sets the
// segment's targets; insert_acoustic_vals writes them afterwards.
#include <cstdint>

#include "Engine/Languages/engb61/acoustic/acoustic_rules.h"
#include "Engine/Languages/enus61/acoustic/segment.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace engb61 {
namespace {

using enus61::acoustic::Segment;

// G's own targets (Hz), and its voicing by what stands around it.
#define G_TARGET_COLUMNS(C) C(value, F1) C(value, F2_end) C(value, F5_start)
#define G_TARGET_ROWS(R) R(base, "base") R(before_pause, "before_pause") R(before_w, "before_w")
RVM_TABLE(GTargets, G_TARGET_COLUMNS, G_TARGET_ROWS);
#define G_VOICING_COLUMNS(C) C(value, AV)
#define G_VOICING_ROWS(R)                                                                           \
  R(after_sonorant_before_voiceless, "after_sonorant_before_voiceless") R(before_pause, "before_pause") \
  R(before_obstruent, "before_obstruent") R(other, "other")
RVM_TABLE(GVoicing, G_VOICING_COLUMNS, G_VOICING_ROWS);

#define UK_G_USES(X)                            \
  NASAL_G_SHARED_USES(X)                        \
  X(Text, phone_pause, "uk_con.pause")          \
  X(Text, phone_w, "uk_con.w")                  \
  X(Value, voiced, "phone.voicing=voic")        \
  X(Short, uk_switch, "engb_switch")            \
  X(Short, uk_switch_on, "engb_switch_on")      \
  X(Short, breath_tl, "breath_factor")          \
  X(Short, B1_voice, "B1_word_default")         \
  X(Short, B2_voice, "B2_word_default")         \
  X(Short, F2_end, "F2_end")                    \
  X(Short, ah_release, "AH_aspiration")         \
  X(Table<GTargets>, targets, "uk_consonant_G") \
  X(Table<GVoicing>, voicing, "uk_consonant_G_voicing")
RVM_USES(UkGUses, UK_G_USES);

// v x factor (ten-thousandths), truncated toward zero.
int16_t scaled(int16_t v, int32_t factor) { return static_cast<int16_t>((rvm::Real(v) * rvm::Real::raw(factor)).to_int()); }

bool eng_ph_G(rvm::Rule& r, const UkGUses& u) {
  const Segment<UkGUses> n(r, u, Segment<UkGUses>::Unfenced{});
  const auto prev = n.prev(), next = n.next(), after_next = n.after_next();
  const auto& t = u.targets;
  const bool before_pause = n.holds(rvm::named(u.phone_pause), next);
  const int16_t f1 = t[before_pause ? GTargets::before_pause : GTargets::base].F1;
  u.F1_start.set(r, f1);
  u.F1_end.set(r, f1);
  u.F5_start.set(r, t[GTargets::base].F5_start);
  if (u.uk_switch.get(r) == u.uk_switch_on.get(r) && n.holds(rvm::named(u.phone_w), next))
    u.F2_end.set(r, t[GTargets::before_w].F2_end);
  r.call(u.vel_locus);
  // Voicing: weaker after a sonorant before a voiceless phone or the
  // pause, and before the pause (also across one consonant).
  const bool after_sonorant = n.holds(rvm::is(u.son), prev);
  const auto& v = u.voicing;
  if (after_sonorant && n.exists(next) && (!n.holds(rvm::is(u.voiced), next) || n.holds(rvm::is(u.pause), next)))
    u.AV.set(r, v[GVoicing::after_sonorant_before_voiceless].AV);
  else if (before_pause || (n.holds(rvm::is(u.con), next) && n.holds(rvm::named(u.phone_pause), after_next)))
    u.AV.set(r, v[GVoicing::before_pause].AV);
  else if (n.holds(rvm::is(u.con), next) && !n.holds(rvm::is(u.son), next))
    u.AV.set(r, v[GVoicing::before_obstruent].AV);
  else
    u.AV.set(r, v[GVoicing::other].AV);
  // Released into the pause: aspiration just below the voicing. The
  // phone after G is the segment's next one; the transition pointer of
  // the duration stage is stale by now and never names it.
  if (before_pause) u.ah_release.set(r, static_cast<int16_t>(u.AV.get(r) - 2));
  // Bandwidths from the voice's; B3 follows its B2.
  u.B1.set(r, scaled(u.B1_voice.get(r), 9000));
  u.B2.set(r, scaled(u.B2_voice.get(r), 15000));
  u.B3.set(r, scaled(u.B2_voice.get(r), 12000));
  u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + 200));
  if (u.tract.get(r) == 1) {
    u.pole.set(r, static_cast<int16_t>(u.pole.get(r) + 50));
    u.zero.set(r, static_cast<int16_t>(u.zero.get(r) + 100));
    if (u.breath_tl.get(r) >= 1) u.TL.set(r, u.breath_tl.get(r));
  }
  if (after_sonorant && before_pause) r.call(u.modulate);
  return true;
}

// l's F1 at its start and F2 at its edges (Hz) by the phone after it, its
// F3 at its start, and its voicing.
#define L_TARGET_COLUMNS(C) C(value, F1_start) C(value, F2_start) C(value, F2_end) C(value, F3_start) C(value, AV)
#define L_TARGET_ROWS(R)                                                                          \
  R(base, "base") R(after_consonant_before_W, "after_consonant_before_W")                         \
  R(before_W_or_u, "before_W_or_u") R(before_R, "before_R") R(before_o, "before_o")
RVM_TABLE(LConsonantTargets, L_TARGET_COLUMNS, L_TARGET_ROWS);

#define UK_L_CONSONANT_USES(X)                                                                                     \
  X(Stream, phone, "phone") X(Ptr, left, "seg_left_ptr") X(Ptr, right, "seg_right_ptr")                  \
  X(Text, phone_R, "uk_con.R") X(Text, phone_W, "uk_con.W") X(Text, phone_o, "uk_con.o")                 \
  X(Text, phone_u, "uk_con.u") X(Value, con, "phone.class=con") X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Short, uk_switch, "engb_switch") X(Short, uk_switch_on, "engb_switch_on") X(Short, F1_start, "F1_start")  \
  X(Short, F2_start, "F2_start") X(Short, F2_end, "F2_end") X(Short, F3_start, "F3_start")              \
  X(Short, AV, "AV_target") X(Rule, breathiness, "adjust_eng_female_breathiness")                       \
  X(Table<LConsonantTargets>, targets, "uk_consonant_l")
RVM_USES(UkLConsonantUses, UK_L_CONSONANT_USES);

bool eng_ph_l(rvm::Rule& r, const UkLConsonantUses& u) {
  const Segment<UkLConsonantUses> l(r, u, Segment<UkLConsonantUses>::Unfenced{});
  const auto prev = l.prev(), next = l.next();
  const auto& t = u.targets;
  const auto put = [&](const rvm::use::Short& v, int16_t value) {
    if (value != rvm::kNoValue) v.set(r, value);
  };
  if (u.uk_switch.get(r) == u.uk_switch_on.get(r)) {
    const bool before_W = l.holds(rvm::named(u.phone_W), next);
    put(u.F1_start, t[before_W && l.holds(rvm::is(u.con), prev) ? LConsonantTargets::after_consonant_before_W : LConsonantTargets::base].F1_start);
    const LConsonantTargets::Row f2 = before_W || l.holds(rvm::named(u.phone_u), next) ? LConsonantTargets::before_W_or_u
                             : l.holds(rvm::named(u.phone_R), next)           ? LConsonantTargets::before_R
                             : l.holds(rvm::named(u.phone_o), next)           ? LConsonantTargets::before_o
                                                                            : LConsonantTargets::base;
    put(u.F2_start, t[f2].F2_start);
    put(u.F2_end, t[f2].F2_end);
    put(u.F3_start, t[LConsonantTargets::base].F3_start);
  }
  put(u.AV, t[LConsonantTargets::base].AV);
  if (u.tract.get(r) == 1) r.call(u.breathiness);
  return true;
}

}  // namespace

RVM_SHARED(eng_ph_G);
RVM_SHARED(eng_ph_l);

}  // namespace engb61
