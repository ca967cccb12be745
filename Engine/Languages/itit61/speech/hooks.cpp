// The hooks of the speech stage: a shared driver calls a hook by its
// shared name, and the hook runs the Italian rule only while the program
// runs as its Italian variant (synth_mode is MODE_5, which the Italian
// start sets); it answers success whatever that rule answers, so the
// drivers go on. Two hooks hold back in the syllables their rule is not
// for and then fail.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/itit61/speech/speech.h"

namespace itit61::speech {
namespace {

using lang_common::frame::language_hook;

#define ITAL_HOOK_USES(X, named) \
  X(Short, in_force, "synth_mode") X(Short, language_code, "MODE_5") X(Rule, callee, named)

#define DECLARE_HOOK_USES(Name, unused) RVM_USES(Name##HookUses, HOOK_USES_OF_##Name);
#define HOOK_USES_OF_FindNucleus(X) ITAL_HOOK_USES(X, "find_ital_nucleus")
#define HOOK_USES_OF_ConVals(X) ITAL_HOOK_USES(X, "ital_con_vals")
#define HOOK_USES_OF_TransDur(X) ITAL_HOOK_USES(X, "get_ital_trans_dur")
#define HOOK_USES_OF_Nsylls(X) ITAL_HOOK_USES(X, "estimate_ital_nsylls")
#define HOOK_USES_OF_Prenucl(X) ITAL_HOOK_USES(X, "ital_prenucl_f0")
#define HOOK_USES_OF_High(X) ITAL_HOOK_USES(X, "ital_high_tone")
#define HOOK_USES_OF_Low(X) ITAL_HOOK_USES(X, "ital_low_tone")
#define HOOK_USES_OF_LowStarHigh(X) ITAL_HOOK_USES(X, "ital_low_star_high_tone")
#define HOOK_USES_OF_LowHighStar(X) ITAL_HOOK_USES(X, "ital_high_star_low_tone")
#define HOOK_USES_OF_Positions(X) ITAL_HOOK_USES(X, "ital_position_t_ptrs")
#define HOOK_USES_OF_NuclHigh(X) ITAL_HOOK_USES(X, "ital_nucl_high_tone")
#define HOOK_USES_OF_NuclLow(X) ITAL_HOOK_USES(X, "ital_nucl_low_tone")
#define HOOK_USES_OF_NuclLowStarHigh(X) ITAL_HOOK_USES(X, "ital_nucl_low_star_high_tone")
#define HOOK_USES_OF_NuclHighLowStar(X) ITAL_HOOK_USES(X, "ital_nucl_high_low_star_tone")
#define HOOK_USES_OF_NuclHighStarLow(X) ITAL_HOOK_USES(X, "ital_nucl_high_star_low_tone")
#define HOOK_USES_OF_NuclLowHighStar(X) ITAL_HOOK_USES(X, "ital_nucl_low_high_star_tone")
#define HOOK_USES_OF_PhraseTone(X) ITAL_HOOK_USES(X, "ital_phrase_tone")
#define HOOK_USES_OF_PhrInitial(X) ITAL_HOOK_USES(X, "ital_phr_initial_F0")
DECLARE_HOOK_USES(FindNucleus, _)
DECLARE_HOOK_USES(ConVals, _)
DECLARE_HOOK_USES(TransDur, _)
DECLARE_HOOK_USES(Nsylls, _)
DECLARE_HOOK_USES(Prenucl, _)
DECLARE_HOOK_USES(High, _)
DECLARE_HOOK_USES(Low, _)
DECLARE_HOOK_USES(LowStarHigh, _)
DECLARE_HOOK_USES(LowHighStar, _)
DECLARE_HOOK_USES(Positions, _)
DECLARE_HOOK_USES(NuclHigh, _)
DECLARE_HOOK_USES(NuclLow, _)
DECLARE_HOOK_USES(NuclLowStarHigh, _)
DECLARE_HOOK_USES(NuclHighLowStar, _)
DECLARE_HOOK_USES(NuclHighStarLow, _)
DECLARE_HOOK_USES(NuclLowHighStar, _)
DECLARE_HOOK_USES(PhraseTone, _)
DECLARE_HOOK_USES(PhrInitial, _)

// The post-nuclear hooks: the driver asks them at every syllable, and they
// fail where their rule has nothing to do: before the nucleus of a phrase
// that has one, and outside the first syllable after the nucleus (or in
// a phrase-final one).
#define POSTNUCL_HOOK_USES(X)                              \
  ITAL_HOOK_USES(X, "ital_postnucl_f0")                    \
  X(Short, pos, "inton_pos") X(Short, before, "INTON_POS_0") \
  X(Short, nuc_acc, "nuc_tone_code") X(Short, none, "TONE_NONE")
RVM_USES(PostnuclHookUses, POSTNUCL_HOOK_USES);
#define FIRST_POSTNUCL_HOOK_USES(X)                                 \
  ITAL_HOOK_USES(X, "ital_first_postnucl_accent")                   \
  X(Short, pos, "inton_pos") X(Short, first_after, "INTON_POS_3")   \
  X(Short, final_syll, "phr_final_syll")
RVM_USES(FirstPostnuclHookUses, FIRST_POSTNUCL_HOOK_USES);

bool postnucl_f0(rvm::Rule& r, const PostnuclHookUses& u) {
  if (!(u.pos.get(r) != u.before.get(r) || u.nuc_acc.get(r) == u.none.get(r))) return false;
  return language_hook(r, u);
}

bool first_postnucl_accent(rvm::Rule& r, const FirstPostnuclHookUses& u) {
  if (!(u.pos.get(r) == u.first_after.get(r) && u.final_syll.get(r) != 1)) return false;
  return language_hook(r, u);
}

}  // namespace

RVM_SHARED_AS(find_nucleus, language_hook<FindNucleusHookUses>);
RVM_SHARED_AS(con_vals, language_hook<ConValsHookUses>);
RVM_SHARED_AS(get_trans_dur, (language_hook<TransDurHookUses, rvm::IntVar>));
RVM_SHARED_AS(estimate_lang_nsylls, (language_hook<NsyllsHookUses, rvm::ShortVar, rvm::PtrVar, rvm::PtrVar>));
RVM_SHARED_AS(prenucl_f0, language_hook<PrenuclHookUses>);
RVM_SHARED_AS(high_tone, language_hook<HighHookUses>);
RVM_SHARED_AS(low_tone, language_hook<LowHookUses>);
RVM_SHARED_AS(low_star_high_tone, language_hook<LowStarHighHookUses>);
RVM_SHARED_AS(low_high_star_tone, language_hook<LowHighStarHookUses>);
RVM_SHARED_AS(position_t_ptrs, language_hook<PositionsHookUses>);
RVM_SHARED_AS(nucl_high_tone, language_hook<NuclHighHookUses>);
RVM_SHARED_AS(nucl_low_tone, language_hook<NuclLowHookUses>);
RVM_SHARED_AS(nucl_low_star_high_tone, language_hook<NuclLowStarHighHookUses>);
RVM_SHARED_AS(nucl_high_low_star_tone, language_hook<NuclHighLowStarHookUses>);
RVM_SHARED_AS(nucl_high_star_low_tone, language_hook<NuclHighStarLowHookUses>);
RVM_SHARED_AS(nucl_low_high_star_tone, language_hook<NuclLowHighStarHookUses>);
RVM_SHARED(postnucl_f0);
RVM_SHARED(first_postnucl_accent);
RVM_SHARED_AS(phrase_tone, language_hook<PhraseToneHookUses>);
RVM_SHARED_AS(phr_initial_F0, language_hook<PhrInitialHookUses>);

}  // namespace itit61::speech
