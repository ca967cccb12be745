// The French target dispatch. Each phone of a syllable is reset, then
// given its targets by the one rule its name picks (the vowel rules in the
// nucleus, the consonant rules elsewhere) and written on the tracks. A
// target rule only assigns the segment's variables: what it leaves keeps
// the reset, so a phone no rule names (a pause, an h) is written with the
// word's bandwidths and upper formants and no source of its own.
#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/acoustic/segment_reset.h"
#include "Engine/Languages/common/acoustic/segment_writer.h"
#include "Engine/Languages/common/acoustic/target_dispatch.h"
#include "Engine/Languages/frfr61/acoustic/acoustic.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frfr61::acoustic {
namespace {

using Target = lang_common::acoustic::TargetRule;

// The phone at the segment's start (0: none).
template <class U>
uint32_t phone_at(rvm::Rule& r, const U& u) {
  return lang_common::acoustic::phone_after(r, u.seg.get(r), u.phone);
}

// Runs the rule of the first member the phone spells; false when none
// does (or there is no phone).
bool dispatch(rvm::Rule& r, uint32_t phone, std::initializer_list<Target> members) {
  return lang_common::acoustic::run_first_named(r, phone, members);
}

// ---- The segment reset: the shared reset, then the French segment's own
// state (its duration, the copies of its ends the placement rules pass,
// no burst and no voiced release of its own).

#define FRENCH_RESET_USES(X) \
  SEG_DEFAULTS_USES(X) \
  X(Ptr, seg, "seg_ptr") \
  X(Ptr, seg_end, "seg_end_ptr") \
  X(Ptr, seg2, "seg_start_ptr2") \
  X(Ptr, seg_end2, "seg_end_ptr2") \
  X(Ptr, burst_start, "burst_start_ptr") \
  X(Real, start, "seg_start_time") \
  X(Real, end, "seg_end_time") \
  X(Real, dur, "seg_dur") \
  X(Real, release_end, "release_end_time")
RVM_USES(FrenchResetUses, FRENCH_RESET_USES);

bool set_seg_default_acoustic_vals(rvm::Rule& r, const FrenchResetUses& u) {
  lang_common::acoustic::segment_reset::reset_segment(r, u);
  u.dur.set(r, u.end.get(r) - u.start.get(r));
  u.seg2.set(r, u.seg.get(r));
  u.seg_end2.set(r, u.seg_end.get(r));
  u.burst_start.set(r, uint32_t{0});
  u.release_end.set(r, rvm::Real(0));
  return true;
}

// ---- The consonant dispatch (both French programs).

#define CON_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, seg, "seg_ptr") \
  X(Text, p, "acoustic.P26") \
  X(Text, b, "acoustic.P27") \
  X(Text, t, "acoustic.P28") \
  X(Text, d, "acoustic.P29") \
  X(Text, k, "acoustic.ph_fren_ph_k") \
  X(Text, g, "acoustic.ph_fren_ph_g") \
  X(Text, f, "acoustic.ph_fren_ph_f") \
  X(Text, v, "acoustic.P37") \
  X(Text, s, "acoustic.ph_fren_ph_s") \
  X(Text, z, "acoustic.P1") \
  X(Text, S, "acoustic.ph_fren_ph_S") \
  X(Text, Z, "acoustic.ph_fren_ph_Z") \
  X(Text, r_, "acoustic.P2") \
  X(Text, l, "acoustic.P3") \
  X(Text, j, "acoustic.P4") \
  X(Text, w, "acoustic.P5") \
  X(Text, H, "acoustic.P6") \
  X(Text, n, "acoustic.P7") \
  X(Text, m, "acoustic.P25") \
  X(Text, vel_n, "acoustic.ph_fren_ph_vel_n") \
  X(Text, pal_n, "acoustic.P8") \
  X(Rule, ph_p, "fren_ph_p") \
  X(Rule, ph_b, "fren_ph_b") \
  X(Rule, ph_t, "fren_ph_t") \
  X(Rule, ph_d, "fren_ph_d") \
  X(Rule, ph_k, "fren_ph_k") \
  X(Rule, ph_g, "fren_ph_g") \
  X(Rule, ph_f, "fren_ph_f") \
  X(Rule, ph_v, "fren_ph_v") \
  X(Rule, ph_s, "fren_ph_s") \
  X(Rule, ph_z, "fren_ph_z") \
  X(Rule, ph_S, "fren_ph_S") \
  X(Rule, ph_Z, "fren_ph_Z") \
  X(Rule, ph_r, "fren_ph_r") \
  X(Rule, ph_l, "fren_ph_l") \
  X(Rule, ph_j, "fren_ph_j") \
  X(Rule, ph_w, "fren_ph_w") \
  X(Rule, ph_H, "fren_ph_H") \
  X(Rule, ph_n, "fren_ph_n") \
  X(Rule, ph_m, "fren_ph_m") \
  X(Rule, ph_vel_n, "fren_ph_vel_n") \
  X(Rule, ph_pal_n, "fren_ph_pal_n") \
  X(Rule, tilt, "adjust_AH_AF_for_TLv_w") \
  DIRECT_INSERT_ROWS(X)
RVM_USES(ConUses, CON_USES);

template <class U>
bool fren_con_vals_body(rvm::Rule& r, const U& u) {
  dispatch(r, phone_at(r, u),
           {{u.p, u.ph_p},         {u.b, u.ph_b},    {u.t, u.ph_t},   {u.d, u.ph_d},   {u.k, u.ph_k},
            {u.g, u.ph_g},         {u.f, u.ph_f},    {u.v, u.ph_v},   {u.s, u.ph_s},   {u.z, u.ph_z},
            {u.S, u.ph_S},         {u.Z, u.ph_Z},    {u.r_, u.ph_r},  {u.l, u.ph_l},   {u.j, u.ph_j},
            {u.w, u.ph_w},         {u.H, u.ph_H},    {u.n, u.ph_n},   {u.m, u.ph_m},   {u.vel_n, u.ph_vel_n},
            {u.pal_n, u.ph_pal_n}});
  r.call(u.tilt);
  lang_common::acoustic::segment_writer::insert_segment_direct(r, u);
  return true;
}

// ---- The vowel dispatch of the French of France, with the vowel's
// post-steps: a female voice's breathiness and first-formant floor, and
// the nasalisation before a nasal.

#define FEMALE_VOWEL_COLUMNS(C) C(value, breathi_full) C(value, a_nas_ah_from) C(value, a_nas_ah_less) C(value, b1_floor)
#define FEMALE_VOWEL_ROWS(R) R(female, "female")
RVM_TABLE(FemaleVowel, FEMALE_VOWEL_COLUMNS, FEMALE_VOWEL_ROWS);

// What both programs' vowel dispatches read: the phone and its features,
// the dialect, the voice and the post-steps' values, the vowels both
// programs share and the rules the post-steps call.
#define VOWEL_COMMON_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, seg, "seg_ptr") \
  X(Value, nasalized, "phone.nasality=nasalized") \
  X(Value, glide, "phone.class=glide") \
  X(Short, dialect, "dialect_id") \
  X(TokenField, vocal_tract, "cur_klatt.vocal_tract") \
  X(TokenField, breathi, "cur_klatt.breathi") \
  X(Short, tl_lock, "breath_tl_lock") \
  X(Short, ah_lock, "breath_ah_lock") \
  X(Short, breath_ah, "breath_ah") \
  X(Short, ah, "ah_target") \
  X(Short, b1, "b1_target") \
  X(Table<FemaleVowel>, female, "acoustic.female_vowel") \
  X(Text, u_, "acoustic.ph_fren_ph_u") \
  X(Text, y, "acoustic.ph_fren_ph_y") \
  X(Text, o, "acoustic.ph_fren_ph_o") \
  X(Text, x, "acoustic.ph_fren_ph_x") \
  X(Text, j_nuc, "acoustic.ph_fren_ph_j_nuc") \
  X(Rule, ph_u, "fren_ph_u") \
  X(Rule, ph_y, "fren_ph_y") \
  X(Rule, ph_o, "fren_ph_o") \
  X(Rule, ph_x, "fren_ph_x") \
  X(Rule, ph_j_nuc, "fren_ph_j_nuc") \
  X(Rule, breathiness, "modify_breathiness_for_femV") \
  DIRECT_INSERT_ROWS(X)

#define VOWEL_USES(X) \
  VOWEL_COMMON_USES(X) \
  X(Short, standard, "dialect_standard") \
  X(Text, i, "acoustic.ph_stanfren_ph_i") \
  X(Text, e, "acoustic.ph_stanfren_ph_e") \
  X(Text, a, "acoustic.ph_stanfren_ph_a") \
  X(Text, E, "acoustic.ph_stanfren_ph_E") \
  X(Text, c, "acoustic.ph_stanfren_ph_c") \
  X(Text, oe, "acoustic.ph_stanfren_ph_oe") \
  X(Text, eu, "acoustic.ph_stanfren_ph_eu") \
  X(Text, a_nas, "acoustic.ph_stanfren_ph_a_nas") \
  X(Text, E_nas, "acoustic.ph_stanfren_ph_E_nas") \
  X(Text, oe_nas, "acoustic.ph_stanfren_ph_oe_nas") \
  X(Text, o_nas, "acoustic.ph_stanfren_ph_o_nas") \
  X(Rule, nas_glide, "stanfren_ph_nas_glide") \
  X(Rule, ph_i, "stanfren_ph_i") \
  X(Rule, ph_e, "stanfren_ph_e") \
  X(Rule, ph_a, "stanfren_ph_a") \
  X(Rule, ph_E, "stanfren_ph_E") \
  X(Rule, ph_c, "stanfren_ph_c") \
  X(Rule, ph_oe, "stanfren_ph_oe") \
  X(Rule, ph_eu, "stanfren_ph_eu") \
  X(Rule, ph_a_nas, "stanfren_ph_a_nas") \
  X(Rule, ph_E_nas, "stanfren_ph_E_nas") \
  X(Rule, ph_oe_nas, "stanfren_ph_oe_nas") \
  X(Rule, ph_o_nas, "stanfren_ph_o_nas") \
  X(Rule, nasalize, "nasalize_vow")
RVM_USES(VowelUses, VOWEL_USES);

// The Canadian program's dispatch: its own vowels (the lax I, A, Y and U,
// and a long E by its length) in its own rules, and no nasalisation step.
#define CANADA_VOWEL_USES(X) \
  VOWEL_COMMON_USES(X) \
  X(Short, canadian, "dialect_canadian") \
  X(Value, named_E, "phone.name=E") \
  X(Value, long_, "phone.length=long") \
  X(Text, i, "acoustic.ph_canfren_ph_i") \
  X(Text, e, "acoustic.ph_canfren_ph_e") \
  X(Text, a, "acoustic.ph_canfren_ph_a") \
  X(Text, E, "acoustic.ph_canfren_ph_E") \
  X(Text, c, "acoustic.ph_canfren_ph_c") \
  X(Text, oe, "acoustic.ph_canfren_ph_oe") \
  X(Text, eu, "acoustic.ph_canfren_ph_eu") \
  X(Text, a_nas, "acoustic.ph_canfren_ph_a_nas") \
  X(Text, E_nas, "acoustic.ph_canfren_ph_E_nas") \
  X(Text, oe_nas, "acoustic.ph_canfren_ph_oe_nas") \
  X(Text, o_nas, "acoustic.ph_canfren_ph_o_nas") \
  X(Text, I, "acoustic.ph_canfren_ph_I") \
  X(Text, A, "acoustic.ph_canfren_ph_A") \
  X(Text, Y, "acoustic.ph_canfren_ph_Y") \
  X(Text, U, "acoustic.ph_canfren_ph_U") \
  X(Rule, nas_glide, "canfren_ph_nas_glide") \
  X(Rule, ph_i, "canfren_ph_i") \
  X(Rule, ph_e, "canfren_ph_e") \
  X(Rule, ph_a, "canfren_ph_a") \
  X(Rule, ph_E_long, "canfren_ph_E_long") \
  X(Rule, ph_E, "canfren_ph_E") \
  X(Rule, ph_c, "canfren_ph_c") \
  X(Rule, ph_oe, "canfren_ph_oe") \
  X(Rule, ph_eu, "canfren_ph_eu") \
  X(Rule, ph_a_nas, "canfren_ph_a_nas") \
  X(Rule, ph_E_nas, "canfren_ph_E_nas") \
  X(Rule, ph_oe_nas, "canfren_ph_oe_nas") \
  X(Rule, ph_o_nas, "canfren_ph_o_nas") \
  X(Rule, ph_I, "canfren_ph_I") \
  X(Rule, ph_A, "canfren_ph_A") \
  X(Rule, ph_Y, "canfren_ph_Y") \
  X(Rule, ph_U, "canfren_ph_U")
RVM_USES(CanadaVowelUses, CANADA_VOWEL_USES);

// The vowels of the program's own dialect, after the five both share: a
// nasal glide by its features, then France's vowels or Canada's (a long E
// by its length before the E's literal). U: either program's view, or a
// hook's that holds it.
template <class U>
bool dialect_vowels(rvm::Rule& r, const U& u, uint32_t phone) {
  if constexpr (requires { u.canadian; }) {
    if (u.dialect.get(r) != u.canadian.get(r)) return false;
    if (r.token_is(phone, u.nasalized) && r.token_is(phone, u.glide)) return r.call(u.nas_glide), true;
    if (dispatch(r, phone, {{u.i, u.ph_i}, {u.e, u.ph_e}, {u.a, u.ph_a}})) return true;
    if (r.token_is(phone, u.named_E) && r.token_is(phone, u.long_)) return r.call(u.ph_E_long), true;
    return dispatch(r, phone,
                    {{u.E, u.ph_E}, {u.c, u.ph_c}, {u.oe, u.ph_oe}, {u.eu, u.ph_eu}, {u.a_nas, u.ph_a_nas},
                     {u.E_nas, u.ph_E_nas}, {u.oe_nas, u.ph_oe_nas}, {u.o_nas, u.ph_o_nas}, {u.I, u.ph_I},
                     {u.A, u.ph_A}, {u.Y, u.ph_Y}, {u.U, u.ph_U}});
  } else {
    if (u.dialect.get(r) != u.standard.get(r)) return false;
    if (r.token_is(phone, u.nasalized) && r.token_is(phone, u.glide)) return r.call(u.nas_glide), true;
    return dispatch(r, phone,
                    {{u.i, u.ph_i}, {u.e, u.ph_e}, {u.a, u.ph_a}, {u.E, u.ph_E}, {u.c, u.ph_c}, {u.oe, u.ph_oe},
                     {u.eu, u.ph_eu}, {u.a_nas, u.ph_a_nas}, {u.E_nas, u.ph_E_nas}, {u.oe_nas, u.ph_oe_nas},
                     {u.o_nas, u.ph_o_nas}});
  }
}

template <class U>
bool stanfren_vals_body(rvm::Rule& r, const U& u) {
  const uint32_t phone = phone_at(r, u);
  // 1. The vowels both French programs share; 2. those of the dialect.
  if (!dispatch(r, phone, {{u.u_, u.ph_u}, {u.y, u.ph_y}, {u.o, u.ph_o}, {u.x, u.ph_x}, {u.j_nuc, u.ph_j_nuc}}) &&
      phone != 0)
    dialect_vowels(r, u, phone);
  // 3. A female tract: the vowel's own breathiness unless the voice locks
  // it or is all breath (a nasal a keeps some aspiration of its own), and
  // a first formant never narrower than the floor.
  if (u.vocal_tract.get(r) == 1) {
    const auto& F = u.female[FemaleVowel::female];
    if (u.tl_lock.get(r) == 0 && u.ah_lock.get(r) == 0 && u.breathi.get(r) != F.breathi_full) {
      r.call(u.breathiness);
      if (phone != 0 && r.token_named(phone, u.a_nas) && u.breath_ah.get(r) >= F.a_nas_ah_from)
        u.ah.set(r, static_cast<int16_t>(u.breath_ah.get(r) - F.a_nas_ah_less));
    }
    if (u.b1.get(r) < F.b1_floor) u.b1.set(r, static_cast<int16_t>(F.b1_floor));
  }
  // 4. Nasalisation before a nasal (France); 5. the tracks.
  if constexpr (requires { u.nasalize; })
    if (u.dialect.get(r) == u.standard.get(r)) r.call(u.nasalize);
  lang_common::acoustic::segment_writer::insert_segment_direct(r, u);
  return true;
}

// ---- The hooks: the French rules answer only while French is in force.
// Each hook's view holds its dispatch's, so it runs the dispatch's body
// straight rather than through a rule call of its own (a call a phone).

#define LANGUAGE_IN_FORCE_USES(X) \
  X(Short, language, "lang_id")    \
  X(Short, french, "lang_french")
#define CON_HOOK_USES(X) \
  CON_USES(X)            \
  LANGUAGE_IN_FORCE_USES(X)
RVM_USES(ConHookUses, CON_HOOK_USES);
#define VOWEL_HOOK_USES(X) \
  VOWEL_USES(X)            \
  LANGUAGE_IN_FORCE_USES(X)
RVM_USES(VowelHookUses, VOWEL_HOOK_USES);
#define CANADA_VOWEL_HOOK_USES(X) \
  CANADA_VOWEL_USES(X)            \
  LANGUAGE_IN_FORCE_USES(X)
RVM_USES(CanadaVowelHookUses, CANADA_VOWEL_HOOK_USES);

bool con_vals(rvm::Rule& r, const ConHookUses& u) {
  if (u.language.get(r) == u.french.get(r)) fren_con_vals_body(r, u);
  return true;
}

template <class U>
bool nucleus_vals_body(rvm::Rule& r, const U& u) {
  if (u.language.get(r) == u.french.get(r)) stanfren_vals_body(r, u);
  return true;
}

// The dispatches write the segment with the common writing straight
// (both French programs bind the common direct insert_acoustic_vals): a
// dispatch's frame holds the writing's cells besides its own.
constexpr int kDispatchLocals = 8 + lang_common::acoustic::segment_writer::kSegmentWritingLocals;

}  // namespace

RVM_SHARED_LOCALS(con_vals, kDispatchLocals);
RVM_SHARED_DECL(nucleus_vals);
constexpr ::rvm::SharedRule nucleus_vals_rule =
    ::rvm::shared_rule<nucleus_vals_body<VowelHookUses>, kDispatchLocals>("nucleus_vals");
RVM_SHARED(set_seg_default_acoustic_vals);
RVM_SHARED_DECL(fren_con_vals);
constexpr ::rvm::SharedRule fren_con_vals_rule =
    ::rvm::shared_rule<fren_con_vals_body<ConUses>, kDispatchLocals>("fren_con_vals");
RVM_SHARED_DECL(stanfren_vals);
constexpr ::rvm::SharedRule stanfren_vals_rule =
    ::rvm::shared_rule<stanfren_vals_body<VowelUses>, kDispatchLocals>("stanfren_vals");
namespace canada_form {
RVM_SHARED_DECL(nucleus_vals);
constexpr ::rvm::SharedRule nucleus_vals_rule =
    ::rvm::shared_rule<nucleus_vals_body<CanadaVowelHookUses>, kDispatchLocals>("nucleus_vals");
RVM_SHARED_DECL(stanfren_vals);
constexpr ::rvm::SharedRule stanfren_vals_rule =
    ::rvm::shared_rule<stanfren_vals_body<CanadaVowelUses>, kDispatchLocals>("stanfren_vals");
}  // namespace canada_form

}  // namespace frfr61::acoustic
