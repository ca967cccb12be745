// The two dispatchers of the segment step and the hooks that reach them.
// Each dispatcher runs the target rule of the first of its strings the
// phone in hand spells (a phone none of them spells keeps the segment's
// reset targets), then the voice's correction of its class, then hands
// the targets to the tracks. The results of the rules they run are not
// asked: a target rule that fails leaves its segment to the defaults.
#include "Engine/Languages/common/acoustic/target_dispatch.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/fifi/sources/sources.h"

namespace fifi::sources {
namespace {

using lang_common::acoustic::phone_after;
using lang_common::acoustic::run_first_named;
using lang_common::frame::language_hook;
using Member = lang_common::acoustic::TargetRule;

constexpr int kAllBreath = 100;

#define FIN_CON_VALS_USES(X)                                                                                      \
  X(Stream, phone, "phone") X(Ptr, seg_start, "seg_start_ptr")                                                    \
  X(Text, p, "fin_ph.p") X(Text, b, "fin_ph.b") X(Text, t, "fin_ph.t") X(Text, d, "fin_ph.d")                     \
  X(Text, k, "fin_ph.k") X(Text, g, "fin_ph.g") X(Text, f, "fin_ph.f") X(Text, v, "fin_ph.v")                     \
  X(Text, s, "fin_ph.s") X(Text, z, "fin_ph.z") X(Text, S, "fin_ph.S") X(Text, Z, "fin_ph.Z")                     \
  X(Text, m, "fin_ph.m") X(Text, n, "fin_ph.n") X(Text, G, "fin_ph.G") X(Text, l, "fin_ph.l")                     \
  X(Text, r_, "fin_ph.r") X(Text, R, "fin_ph.R") X(Text, j, "fin_ph.j") X(Text, w, "fin_ph.w")                    \
  X(Rule, ph_p, "fin_ph_p") X(Rule, ph_b, "fin_ph_b") X(Rule, ph_t, "fin_ph_t") X(Rule, ph_d, "fin_ph_d")         \
  X(Rule, ph_k, "fin_ph_k") X(Rule, ph_g, "fin_ph_g") X(Rule, ph_f, "fin_ph_f") X(Rule, ph_v, "fin_ph_v")         \
  X(Rule, ph_s, "fin_ph_s") X(Rule, ph_z, "fin_ph_z") X(Rule, ph_S, "fin_ph_S") X(Rule, ph_Z, "fin_ph_Z")         \
  X(Rule, ph_m, "fin_ph_m") X(Rule, ph_n, "fin_ph_n") X(Rule, ph_G, "fin_ph_G") X(Rule, ph_l, "fin_ph_l")         \
  X(Rule, ph_r, "fin_ph_r") X(Rule, ph_R, "fin_ph_R") X(Rule, ph_j, "fin_ph_j") X(Rule, ph_w, "fin_ph_w")         \
  X(Short, TL_voice, "TL_voice") X(Short, AF, "AF") X(Short, AH_release, "AH_release")                           \
  X(Rule, tilt, "adjust_AH_AF_for_TLv_w") X(Rule, emit, "insert_acoustic_vals")
RVM_USES(FinConValsUses, FIN_CON_VALS_USES);

bool fin_con_vals(rvm::Rule& r, const FinConValsUses& u) {
  const Member members[] = {{u.p, u.ph_p}, {u.b, u.ph_b}, {u.t, u.ph_t},  {u.d, u.ph_d}, {u.k, u.ph_k},
                            {u.g, u.ph_g}, {u.f, u.ph_f}, {u.v, u.ph_v},  {u.s, u.ph_s}, {u.z, u.ph_z},
                            {u.S, u.ph_S}, {u.Z, u.ph_Z}, {u.m, u.ph_m},  {u.n, u.ph_n}, {u.G, u.ph_G},
                            {u.l, u.ph_l}, {u.r_, u.ph_r}, {u.R, u.ph_R}, {u.j, u.ph_j}, {u.w, u.ph_w}};
  run_first_named(r, phone_after(r, u.seg_start.get(r), u.phone), members);
  // A tilted voice takes some of its tilt off a noisy consonant and off
  // the aspiration after it.
  if (u.TL_voice.get(r) >= 1 && (u.AF.get(r) > 0 || u.AH_release.get(r) > 0)) r.call(u.tilt);
  r.call(u.emit);
  return true;
}

#define STANFIN_VALS_USES(X)                                                                                      \
  X(Stream, phone, "phone") X(Ptr, seg_start, "seg_start_ptr")                                                    \
  X(Text, i, "stanfin_ph.i") X(Text, e, "stanfin_ph.e") X(Text, A, "stanfin_ph.A") X(Text, a, "stanfin_ph.a")     \
  X(Text, u_, "stanfin_ph.u") X(Text, y, "stanfin_ph.y") X(Text, o, "stanfin_ph.o") X(Text, O, "stanfin_ph.O")    \
  X(Text, ao, "stanfin_ph.ao") X(Text, I, "stanfin_ph.I") X(Text, U, "stanfin_ph.U") X(Text, Y, "stanfin_ph.Y")   \
  X(Rule, ph_i, "stanfin_ph_i") X(Rule, ph_e, "stanfin_ph_e") X(Rule, ph_A, "stanfin_ph_A")                       \
  X(Rule, ph_a, "stanfin_ph_a") X(Rule, ph_u, "stanfin_ph_u") X(Rule, ph_y, "stanfin_ph_y")                       \
  X(Rule, ph_o, "stanfin_ph_o") X(Rule, ph_O, "stanfin_ph_O") X(Rule, ph_ao, "stanfin_ph_ao")                     \
  X(Rule, ph_I, "stanfin_ph_I") X(Rule, ph_U, "stanfin_ph_U") X(Rule, ph_Y, "stanfin_ph_Y")                       \
  X(Short, TL_locked, "TL_voice_locked") X(Short, AH_locked, "AH_voice_locked")                                   \
  X(TokenField, tract, "klatt_voice.vocal_tract") X(TokenField, breathi, "klatt_voice.breathi")                   \
  X(Rule, breathiness, "modify_breathiness_for_femV") X(Rule, emit, "insert_acoustic_vals")
RVM_USES(StanfinValsUses, STANFIN_VALS_USES);

bool stanfin_vals(rvm::Rule& r, const StanfinValsUses& u) {
  const Member members[] = {{u.i, u.ph_i}, {u.e, u.ph_e}, {u.A, u.ph_A},   {u.a, u.ph_a},
                            {u.u_, u.ph_u}, {u.y, u.ph_y}, {u.o, u.ph_o},  {u.O, u.ph_O},
                            {u.ao, u.ph_ao}, {u.I, u.ph_I}, {u.U, u.ph_U}, {u.Y, u.ph_Y}};
  run_first_named(r, phone_after(r, u.seg_start.get(r), u.phone), members);
  // A female voice's vowels take a breathiness of their own, unless the
  // voice's is held or the voice is all breath.
  if (u.TL_locked.get(r) == 0 && u.AH_locked.get(r) == 0 && u.tract.get(r) == kFemaleTract &&
      u.breathi.get(r) != kAllBreath)
    r.call(u.breathiness);
  r.call(u.emit);
  return true;
}

// The hooks the shared segment step and the sonorants' source call: the
// Finnish rule while Finnish is in force, and success whatever it answers.
#define FIN_HOOK_USES(X, callee) LANGUAGE_HOOK_USES(X, "fin_dialect", callee)
#define CON_VALS_HOOK_USES(X) FIN_HOOK_USES(X, "fin_con_vals")
#define NUCLEUS_VALS_HOOK_USES(X) FIN_HOOK_USES(X, "stanfin_vals")
#define NUC_AV_HOOK_USES(X) FIN_HOOK_USES(X, "get_stanfin_nuc_AV")
RVM_USES(ConValsHookUses, CON_VALS_HOOK_USES);
RVM_USES(NucleusValsHookUses, NUCLEUS_VALS_HOOK_USES);
RVM_USES(NucAVHookUses, NUC_AV_HOOK_USES);

}  // namespace

RVM_SHARED(fin_con_vals);
RVM_SHARED(stanfin_vals);
RVM_SHARED_AS(con_vals, language_hook<ConValsHookUses>);
RVM_SHARED_AS(nucleus_vals, language_hook<NucleusValsHookUses>);
RVM_SHARED_AS(get_nuc_AV, language_hook<NucAVHookUses>);

}  // namespace fifi::sources
