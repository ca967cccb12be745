// The hooks of the speech stage: a shared driver calls a hook by its
// shared name, and the hook runs the Portuguese rule while Portuguese is
// in force (always so in this program, but the drivers are shared, and
// so is the test); it answers success whatever that rule answers, so the
// drivers go on. Two hooks hold back in the syllables their rule is not
// for, and then fail.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/ptbr/speech/speech.h"

namespace ptbr::speech {
namespace {

using lang_common::frame::language_hook;
using rvm::PtrVar;

#define POR_HOOK_USES(X, named) LANGUAGE_HOOK_USES(X, "lang_portuguese", named)
#define DECLARE_POR_HOOK(Name, callee)                      \
  RVM_USES(Name##HookUses, HOOK_USES_OF_##Name);
#define HOOK_USES_OF_FindNucleus(X) POR_HOOK_USES(X, "find_por_nucleus")
#define HOOK_USES_OF_ConsDurs(X) POR_HOOK_USES(X, "por_cons_durs")
#define HOOK_USES_OF_NucDurs(X) POR_HOOK_USES(X, "assign_por_nuc_durs")
#define HOOK_USES_OF_TransDur(X) POR_HOOK_USES(X, "get_por_trans_dur")
#define HOOK_USES_OF_NonVowels(X) POR_HOOK_USES(X, "get_por_non_vowels")
#define HOOK_USES_OF_Nsylls(X) POR_HOOK_USES(X, "estimate_por_nsylls")
#define HOOK_USES_OF_PhraseLevel(X) POR_HOOK_USES(X, "por_phrase_level_rules")
#define HOOK_USES_OF_NucleusVals(X) POR_HOOK_USES(X, "por_vals")
#define HOOK_USES_OF_ConVals(X) POR_HOOK_USES(X, "por_con_vals")
#define HOOK_USES_OF_NucAV(X) POR_HOOK_USES(X, "get_por_nuc_AV")
#define HOOK_USES_OF_PhrInitial(X) POR_HOOK_USES(X, "por_phr_initial_F0")
#define HOOK_USES_OF_Prenucl(X) POR_HOOK_USES(X, "por_prenucl_f0")
#define HOOK_USES_OF_Positions(X) POR_HOOK_USES(X, "por_position_t_ptrs")
#define HOOK_USES_OF_NuclHigh(X) POR_HOOK_USES(X, "por_nucl_high_tone")
#define HOOK_USES_OF_NuclLow(X) POR_HOOK_USES(X, "por_nucl_low_tone")
#define HOOK_USES_OF_NuclLowHighStar(X) POR_HOOK_USES(X, "por_nucl_low_high_star_tone")
#define HOOK_USES_OF_NuclLowStarHigh(X) POR_HOOK_USES(X, "por_nucl_low_star_high_tone")
#define HOOK_USES_OF_NuclHighLowStar(X) POR_HOOK_USES(X, "por_nucl_high_low_star_tone")
#define HOOK_USES_OF_NuclHighStarLow(X) POR_HOOK_USES(X, "por_nucl_high_star_low_tone")
#define HOOK_USES_OF_High(X) POR_HOOK_USES(X, "por_high_tone")
#define HOOK_USES_OF_Low(X) POR_HOOK_USES(X, "por_low_tone")
#define HOOK_USES_OF_LowHighStar(X) POR_HOOK_USES(X, "por_low_high_star_tone")
#define HOOK_USES_OF_LowStarHigh(X) POR_HOOK_USES(X, "por_low_star_high_tone")
#define HOOK_USES_OF_HighLowStar(X) POR_HOOK_USES(X, "por_high_low_star_tone")
#define HOOK_USES_OF_HighStarLow(X) POR_HOOK_USES(X, "por_high_star_low_tone")
#define HOOK_USES_OF_PhraseTone(X) POR_HOOK_USES(X, "por_phrase_tone")
DECLARE_POR_HOOK(FindNucleus, _)
DECLARE_POR_HOOK(ConsDurs, _)
DECLARE_POR_HOOK(NucDurs, _)
DECLARE_POR_HOOK(TransDur, _)
DECLARE_POR_HOOK(NonVowels, _)
DECLARE_POR_HOOK(Nsylls, _)
DECLARE_POR_HOOK(PhraseLevel, _)
DECLARE_POR_HOOK(NucleusVals, _)
DECLARE_POR_HOOK(ConVals, _)
DECLARE_POR_HOOK(NucAV, _)
DECLARE_POR_HOOK(PhrInitial, _)
DECLARE_POR_HOOK(Prenucl, _)
DECLARE_POR_HOOK(Positions, _)
DECLARE_POR_HOOK(NuclHigh, _)
DECLARE_POR_HOOK(NuclLow, _)
DECLARE_POR_HOOK(NuclLowHighStar, _)
DECLARE_POR_HOOK(NuclLowStarHigh, _)
DECLARE_POR_HOOK(NuclHighLowStar, _)
DECLARE_POR_HOOK(NuclHighStarLow, _)
DECLARE_POR_HOOK(High, _)
DECLARE_POR_HOOK(Low, _)
DECLARE_POR_HOOK(LowHighStar, _)
DECLARE_POR_HOOK(LowStarHigh, _)
DECLARE_POR_HOOK(HighLowStar, _)
DECLARE_POR_HOOK(HighStarLow, _)
DECLARE_POR_HOOK(PhraseTone, _)

// The post-nuclear hooks: the driver asks them at stressed syllables and
// at every syllable, and they fail where their rule has nothing to do:
// before the nucleus of a phrase that has one, and outside the first
// syllable after the nucleus (or on the phrase's last syllable).
#define POSTNUCL_HOOK_USES(X)                                     \
  POR_HOOK_USES(X, "por_postnucl_f0")                             \
  X(Short, pos, "nuc_pos") X(Short, early, "spos_early")          \
  X(Short, tone, "nuc_tone") X(Short, none, "tone_none")
RVM_USES(PostnuclHookUses, POSTNUCL_HOOK_USES);
#define FIRST_POSTNUCL_HOOK_USES(X)                                        \
  POR_HOOK_USES(X, "por_first_postnucl_accent")                            \
  X(Short, pos, "nuc_pos") X(Short, posttonic, "spos_posttonic")           \
  X(Short, final_syll, "phrase_final_syll") X(Short, final, "c_phrase_final")
RVM_USES(FirstPostnuclHookUses, FIRST_POSTNUCL_HOOK_USES);

bool postnucl_f0(rvm::Rule& r, const PostnuclHookUses& u) {
  if (u.pos.get(r) == u.early.get(r) && u.tone.get(r) != u.none.get(r)) return false;
  return language_hook(r, u);
}

bool first_postnucl_accent(rvm::Rule& r, const FirstPostnuclHookUses& u) {
  if (!(u.pos.get(r) == u.posttonic.get(r) && u.final_syll.get(r) != u.final.get(r))) return false;
  return language_hook(r, u);
}

}  // namespace

RVM_SHARED_AS(find_nucleus, language_hook<FindNucleusHookUses>);
RVM_SHARED_AS(assign_cons_durs, (language_hook<ConsDursHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(assign_nuc_durs, language_hook<NucDursHookUses>);
RVM_SHARED_AS(get_trans_dur, (language_hook<TransDurHookUses, rvm::IntVar>));
RVM_SHARED_AS(which_get_non_vowels, language_hook<NonVowelsHookUses>);
RVM_SHARED_AS(estimate_lang_nsylls, (language_hook<NsyllsHookUses, rvm::ShortVar, PtrVar, PtrVar>));
RVM_SHARED_AS(lang_phrase_level_rules, (language_hook<PhraseLevelHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(nucleus_vals, language_hook<NucleusValsHookUses>);
RVM_SHARED_AS(con_vals, language_hook<ConValsHookUses>);
RVM_SHARED_AS(get_nuc_AV, language_hook<NucAVHookUses>);
RVM_SHARED_AS(phr_initial_F0, language_hook<PhrInitialHookUses>);
RVM_SHARED_AS(prenucl_f0, language_hook<PrenuclHookUses>);
RVM_SHARED(postnucl_f0);
RVM_SHARED(first_postnucl_accent);
RVM_SHARED_AS(position_t_ptrs, language_hook<PositionsHookUses>);
RVM_SHARED_AS(nucl_high_tone, language_hook<NuclHighHookUses>);
RVM_SHARED_AS(nucl_low_tone, language_hook<NuclLowHookUses>);
RVM_SHARED_AS(nucl_low_high_star_tone, language_hook<NuclLowHighStarHookUses>);
RVM_SHARED_AS(nucl_low_star_high_tone, language_hook<NuclLowStarHighHookUses>);
RVM_SHARED_AS(nucl_high_low_star_tone, language_hook<NuclHighLowStarHookUses>);
RVM_SHARED_AS(nucl_high_star_low_tone, language_hook<NuclHighStarLowHookUses>);
RVM_SHARED_AS(high_tone, language_hook<HighHookUses>);
RVM_SHARED_AS(low_tone, language_hook<LowHookUses>);
RVM_SHARED_AS(low_high_star_tone, language_hook<LowHighStarHookUses>);
RVM_SHARED_AS(low_star_high_tone, language_hook<LowStarHighHookUses>);
RVM_SHARED_AS(high_low_star_tone, language_hook<HighLowStarHookUses>);
RVM_SHARED_AS(high_star_low_tone, language_hook<HighStarLowHookUses>);
RVM_SHARED_AS(phrase_tone, language_hook<PhraseToneHookUses>);

}  // namespace ptbr::speech
