// The German target dispatch: each phone of a range is given its targets
// by the one rule its name picks (vowels and the sonorants of a nucleus on
// one side, consonants on the other), then the voice's corrections, and is
// written. The target rule only assigns the segment's variables; what it
// leaves unset keeps the reset, so a phone of no rule (an h, a pause) is
// written with the reset values. A failing target rule stops nothing.
#include <cstddef>
#include <cstdint>

#include "Engine/Languages/common/acoustic/target_dispatch.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace dede61::acoustic {
namespace dispatch {
namespace {

using Member = lang_common::acoustic::TargetRule;

// The phone token after the segment's start (0: none).
template <class U>
uint32_t segment_phone(rvm::Rule& r, const U& u) {
  // The search starts at seg_start_ptr, while write_formant and the filter in formants.cpp work on
  // the phone found from phone_ptr. The targets chosen here and the corrections made there concern
  // one phone as long as both pointers lead to it.
  return lang_common::acoustic::phone_after(r, u.seg_start.get(r), u.phone);
}

// The first member the segment's phone spells runs its rule; a phone of
// no member keeps the reset values.
template <std::size_t N>
void run_target_rule(rvm::Rule& r, uint32_t self, const Member (&members)[N]) {
  // N comes from the array, so a new member needs no count beside it. Order matters if two texts
  // could match one phone, since the earlier pair wins. No result is passed back, so the callers
  // carry on in the same way whether a rule ran, failed or was not found.
  lang_common::acoustic::run_first_named(r, self, members);
}

// The three cells play different parts: breathi_full is compared for equality, B1_at_most is an
// inclusive limit, and B1_floor is the value then written. B1_at_most should not lie above
// B1_floor, or a bandwidth between the two would be lowered instead of raised.
#define DISP_FEMALE_COLUMNS(C) C(value, breathi_full) C(value, B1_at_most) C(value, B1_floor)
#define DISP_FEMALE_ROWS(R) R(female, "female")
RVM_TABLE(DispFemaleVowel, DISP_FEMALE_COLUMNS, DISP_FEMALE_ROWS);
// All three cells are exclusive limits: a value equal to its cell does not count as above it.
#define DISP_CON_COLUMNS(C) C(value, breathy_TL_above) C(value, AF_above) C(value, release_AH_above)
#define DISP_CON_ROWS(R) R(tilt_adjustment, "tilt_adjustment")
RVM_TABLE(DispConsonant, DISP_CON_COLUMNS, DISP_CON_ROWS);

// The code of standard German is itself a variable read at run time, so the test compares two
// variables and no number is fixed here. nucleus_vals and con_vals share this view, though each
// calls just one of its two rules.
#define DISP_VARIETY_USES(X)              \
  X(Short, variety, "ger_variety")        \
  X(Short, standard, "variety_standard")  \
  X(Rule, stanger_vals, "stanger_vals")   \
  X(Rule, ger_con_vals, "ger_con_vals")
RVM_USES(DispVarietyUses, DISP_VARIETY_USES);

// Only standard German has target rules; another variety's phones keep
// the reset values.
bool nucleus_vals(rvm::Rule& r, const DispVarietyUses& u) {
  // The skipped rule also holds the female correction, the nasalizing and the call of
  // insert_acoustic_vals, so for another variety none of these steps is run from here.
  if (u.variety.get(r) == u.standard.get(r)) r.call(u.stanger_vals);
  // Success is reported for a skipped variety and for a failed target rule alike, so the result
  // says nothing about whether targets were set.
  return true;
}

// The consonant counterpart of nucleus_vals. For another variety the second reset inside
// ger_con_vals is skipped too, and the variables stay exactly as they were on entry.
bool con_vals(rvm::Rule& r, const DispVarietyUses& u) {
  if (u.variety.get(r) == u.standard.get(r)) r.call(u.ger_con_vals);
  return true;
}

// Case tells the phones apart: dispatch.i and dispatch.I are separate texts that lead to separate
// rules. The texts for j, w and l also stand in the consonant view, but with other rules: an l
// gets stanger_ph_l through nucleus_vals and ger_ph_l through con_vals.
#define DISP_VOWEL_USES(X)                                      \
  X(Stream, phone, "phone")                                     \
  X(Ptr, seg_start, "seg_start_ptr")                            \
  X(TokenField, vocal_tract, "voice_klatt.vocal_tract")         \
  X(TokenField, breathi, "voice_klatt.breathi")                 \
  X(Short, B1, "B1_val")                                        \
  X(Table<DispFemaleVowel>, female, "ger_dispatch_female_vowel") \
  X(Text, i, "dispatch.i")                                      \
  X(Text, I, "dispatch.I")                                      \
  X(Text, e, "dispatch.e")                                      \
  X(Text, long_E, "dispatch.long_E")                                \
  X(Text, E, "dispatch.E")                                      \
  X(Text, a, "dispatch.a")                                      \
  X(Text, A, "dispatch.A")                                      \
  X(Text, u_, "dispatch.u")                                     \
  X(Text, U, "dispatch.U")                                      \
  X(Text, o, "dispatch.o")                                      \
  X(Text, O, "dispatch.O")                                      \
  X(Text, y, "dispatch.y")                                      \
  X(Text, Y, "dispatch.Y")                                      \
  X(Text, oe, "dispatch.oe")                                    \
  X(Text, OE, "dispatch.OE")                                    \
  X(Text, schwa, "dispatch.schwa")                                  \
  X(Text, nasal_E, "dispatch.nasal_E")                               \
  X(Text, nasal_a, "dispatch.nasal_a")                               \
  X(Text, nasal_o, "dispatch.nasal_o")                               \
  X(Text, nasal_oe, "dispatch.nasal_oe")                             \
  X(Text, j, "dispatch.j")                                      \
  X(Text, w, "dispatch.w")                                      \
  X(Text, l, "dispatch.l")                                      \
  X(Text, R, "dispatch.R")                                      \
  X(Rule, ph_i, "stanger_ph_i")                                 \
  X(Rule, ph_I, "stanger_ph_I")                                 \
  X(Rule, ph_e, "stanger_ph_e")                                 \
  X(Rule, ph_long_E, "stanger_ph_long_E")                       \
  X(Rule, ph_E, "stanger_ph_E")                                 \
  X(Rule, ph_a, "stanger_ph_a")                                 \
  X(Rule, ph_A, "stanger_ph_A")                                 \
  X(Rule, ph_u, "stanger_ph_u")                                 \
  X(Rule, ph_U, "stanger_ph_U")                                 \
  X(Rule, ph_o, "stanger_ph_o")                                 \
  X(Rule, ph_O, "stanger_ph_O")                                 \
  X(Rule, ph_y, "stanger_ph_y")                                 \
  X(Rule, ph_Y, "stanger_ph_Y")                                 \
  X(Rule, ph_oe, "stanger_ph_oe")                               \
  X(Rule, ph_OE, "stanger_ph_OE")                               \
  X(Rule, ph_schwa, "stanger_ph_schwa")                         \
  X(Rule, ph_nasal_E, "stanger_ph_nasal_E")                     \
  X(Rule, ph_nasal_a, "stanger_ph_nasal_a")                     \
  X(Rule, ph_nasal_o, "stanger_ph_nasal_o")                     \
  X(Rule, ph_nasal_oe, "stanger_ph_nasal_oe")                   \
  X(Rule, ph_j, "stanger_ph_j")                                 \
  X(Rule, ph_w, "stanger_ph_w")                                 \
  X(Rule, ph_l, "stanger_ph_l")                                 \
  X(Rule, ph_R, "stanger_ph_R")                                 \
  X(Rule, breathiness, "modify_breathiness_for_femV")           \
  X(Rule, nasalize, "nasalize_vow")                             \
  X(Rule, insert, "insert_acoustic_vals")
RVM_USES(DispVowelUses, DISP_VOWEL_USES);

// Unlike ger_con_vals, this rule does not reset the segment itself, so the reset must already have
// been done, or a target its vowel rule leaves alone would keep an older value. The steps after
// the member rule run for a phone of no member as well.
bool stanger_vals(rvm::Rule& r, const DispVowelUses& u) {
  // Each pair is the text to match and the rule to run for it. A phone spelled as dispatch.y
  // passes over the pairs before it, runs stanger_ph_y and ends the search, so no second vowel
  // rule can overwrite its targets.
  const Member members[] = {
      {u.i, u.ph_i},         {u.I, u.ph_I},         {u.e, u.ph_e},           {u.long_E, u.ph_long_E},
      {u.E, u.ph_E},         {u.a, u.ph_a},         {u.A, u.ph_A},           {u.u_, u.ph_u},
      {u.U, u.ph_U},         {u.o, u.ph_o},         {u.O, u.ph_O},           {u.y, u.ph_y},
      {u.Y, u.ph_Y},         {u.oe, u.ph_oe},       {u.OE, u.ph_OE},         {u.schwa, u.ph_schwa},
      {u.nasal_E, u.ph_nasal_E}, {u.nasal_a, u.ph_nasal_a}, {u.nasal_o, u.ph_nasal_o}, {u.nasal_oe, u.ph_nasal_oe},
      {u.j, u.ph_j},         {u.w, u.ph_w},         {u.l, u.ph_l},           {u.R, u.ph_R},
  };
  // This comes before the corrections because they work on what the vowel rule assigned; run
  // later, the rule could overwrite the B1 floor.
  run_target_rule(r, segment_phone(r, u), members);
  // 1. A female voice: its breathiness unless it is all breath, and a
  // first formant never narrower than the floor, whatever the vowel set.
  if (u.vocal_tract.get(r) == 1) {
    // The choice rests on the vocal tract number, not on voice_gender, which the filter in
    // formants.cpp reads for its female corrections. A tract number other than 1 skips both steps.
    const auto& F = u.female[DispFemaleVowel::female];
    // Any value other than breathi_full, below or above it, calls the rule. The call stands before
    // the floor test so that whatever it leaves in B1 is still held to the floor.
    if (u.breathi.get(r) != F.breathi_full) r.call(u.breathiness);
    // The limit is inclusive. If the row held 60 and 70, a B1 of 60 would become 70 and one of 61
    // would stay 61. A B1 still at -1 would be raised to 70 as well.
    if (u.B1.get(r) <= F.B1_at_most) u.B1.set(r, static_cast<int16_t>(F.B1_floor));
  }
  // 2., 3.
  r.call(u.nasalize);
  // Writing comes last because insert_acoustic_vals takes the segment's variables as they stand
  // and puts them on the tracks through the voice's filter. A change made to them after this call
  // would not reach the tracks.
  r.call(u.insert);
  return true;
}

// X_ carries an underscore because X is this macro's own parameter: a column named plain X would
// be replaced by the macro passed in.
#define DISP_CON_USES(X)                                    \
  X(Stream, phone, "phone")                                 \
  X(Ptr, seg_start, "seg_start_ptr")                        \
  X(Short, breathy_TL, "breathy_TL")                        \
  X(Short, AF, "AF_val")                                    \
  X(Short, release_AH, "release_AH")                        \
  X(Table<DispConsonant>, con, "ger_dispatch_consonant")    \
  X(Text, p, "dispatch.p")                                  \
  X(Text, b, "dispatch.b")                                  \
  X(Text, t, "dispatch.t")                                  \
  X(Text, d, "dispatch.d")                                  \
  X(Text, k, "dispatch.k")                                  \
  X(Text, g, "dispatch.g")                                  \
  X(Text, f, "dispatch.f")                                  \
  X(Text, v, "dispatch.v")                                  \
  X(Text, s, "dispatch.s")                                  \
  X(Text, z, "dispatch.z")                                  \
  X(Text, S, "dispatch.S")                                  \
  X(Text, Z, "dispatch.Z")                                  \
  X(Text, X_, "dispatch.X")                                 \
  X(Text, x, "dispatch.x")                                  \
  X(Text, m, "dispatch.m")                                  \
  X(Text, n, "dispatch.n")                                  \
  X(Text, G, "dispatch.G")                                  \
  X(Text, l, "dispatch.l")                                  \
  X(Text, r_, "dispatch.r")                                 \
  X(Text, j, "dispatch.j")                                  \
  X(Text, w, "dispatch.w")                                  \
  X(Rule, ph_p, "ger_ph_p")                                 \
  X(Rule, ph_b, "ger_ph_b")                                 \
  X(Rule, ph_t, "ger_ph_t")                                 \
  X(Rule, ph_d, "ger_ph_d")                                 \
  X(Rule, ph_k, "ger_ph_k")                                 \
  X(Rule, ph_g, "ger_ph_g")                                 \
  X(Rule, ph_f, "ger_ph_f")                                 \
  X(Rule, ph_v, "ger_ph_v")                                 \
  X(Rule, ph_s, "ger_ph_s")                                 \
  X(Rule, ph_z, "ger_ph_z")                                 \
  X(Rule, ph_S, "ger_ph_S")                                 \
  X(Rule, ph_Z, "ger_ph_Z")                                 \
  X(Rule, ph_X, "ger_ph_X")                                 \
  X(Rule, ph_x, "ger_ph_x")                                 \
  X(Rule, ph_m, "ger_ph_m")                                 \
  X(Rule, ph_n, "ger_ph_n")                                 \
  X(Rule, ph_G, "ger_ph_G")                                 \
  X(Rule, ph_l, "ger_ph_l")                                 \
  X(Rule, ph_r, "ger_ph_r")                                 \
  X(Rule, ph_j, "ger_ph_j")                                 \
  X(Rule, ph_w, "ger_ph_w")                                 \
  X(Rule, defaults, "set_seg_default_acoustic_vals")        \
  X(Rule, tilt, "adjust_AH_AF_for_TLv_w")                   \
  X(Rule, insert, "insert_acoustic_vals")
RVM_USES(DispConUses, DISP_CON_USES);

// The reset has to stand before the member rule, since it clears what such a rule sets, the
// release amplitudes among them. It also works out the segment's duration again and, when an h
// follows within the word, calls do_h_amps once more.
bool ger_con_vals(rvm::Rule& r, const DispConUses& u) {
  // The phone is looked up before the reset, so the choice of rule rests on the segment as it
  // stood on entry.
  const uint32_t self = segment_phone(r, u);
  // 1. The consonant starts from the reset once more.
  r.call(u.defaults);
  // 2.
  const Member members[] = {
      {u.p, u.ph_p}, {u.b, u.ph_b}, {u.t, u.ph_t}, {u.d, u.ph_d},  {u.k, u.ph_k}, {u.g, u.ph_g}, {u.f, u.ph_f},
      {u.v, u.ph_v}, {u.s, u.ph_s}, {u.z, u.ph_z}, {u.S, u.ph_S},  {u.Z, u.ph_Z}, {u.X_, u.ph_X}, {u.x, u.ph_x},
      {u.m, u.ph_m}, {u.n, u.ph_n}, {u.G, u.ph_G}, {u.l, u.ph_l},  {u.r_, u.ph_r}, {u.j, u.ph_j}, {u.w, u.ph_w},
  };
  // From here on AF_val and release_AH hold what the consonant's rule assigned, or the reset's
  // values if it left them alone. The test below depends on that.
  run_target_rule(r, self, members);
  // 3. A breathy voice's noise of a consonant with frication or aspiration.
  const auto& C = u.con[DispConsonant::tilt_adjustment];
  // Breathiness is required, and then either kind of noise is enough. With all three limits at 0,
  // a breathy_TL of 5 with AF 0 and release_AH 40 calls the adjustment; with both noises at 0 it
  // does not. The call must come before the writing, or the adjusted amplitudes would miss the
  // tracks.
  if (u.breathy_TL.get(r) > C.breathy_TL_above && (u.AF.get(r) > C.AF_above || u.release_AH.get(r) > C.release_AH_above))
    r.call(u.tilt);
  // 4.
  r.call(u.insert);
  // The results of the reset, the adjustment and the writing are not looked at, so this answer
  // does not show that the segment was written.
  return true;
}

}  // namespace
}  // namespace dispatch

using dispatch::con_vals;
using dispatch::ger_con_vals;
using dispatch::nucleus_vals;
using dispatch::stanger_vals;
// The views reach these rules by spelled names such as "stanger_vals" and "ger_con_vals", so
// renaming a function means changing the string in DISP_VARIETY_USES along with it.
RVM_SHARED(nucleus_vals);
RVM_SHARED(con_vals);
RVM_SHARED(stanger_vals);
RVM_SHARED(ger_con_vals);

}  // namespace dede61::acoustic
