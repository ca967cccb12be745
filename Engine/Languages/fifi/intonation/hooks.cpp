// The intonation hooks: a shared driver calls a hook by its shared name,
// and the hook runs the Finnish rule while Finnish is in force (always so
// in this program, but the drivers are shared, and so is the test); it
// succeeds whatever that rule answers, so the drivers go on. The two
// postnuclear hooks hold back in the syllables their rule is not for, and
// then fail. The rising prenuclear accents are the Finnish high tone, the
// falling ones its low tone; a nuclear H*+L is the nuclear high, H+L* and
// L*+H the nuclear low.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/fifi/intonation/intonation.h"

namespace fifi::intonation {
namespace {

using lang_common::frame::language_hook;

#define FIN_HOOK_USES(X, named) LANGUAGE_HOOK_USES(X, "lang_finnish", named)
#define HOOK_USES_OF_Prenucl(X) FIN_HOOK_USES(X, "fin_prenucl_f0")
#define HOOK_USES_OF_High(X) FIN_HOOK_USES(X, "fin_high_tone")
#define HOOK_USES_OF_Low(X) FIN_HOOK_USES(X, "fin_low_tone")
#define HOOK_USES_OF_Rising(X) FIN_HOOK_USES(X, "fin_high_star_low_tone")
#define HOOK_USES_OF_Falling(X) FIN_HOOK_USES(X, "fin_high_low_star_tone")
#define HOOK_USES_OF_PhrInitial(X) FIN_HOOK_USES(X, "fin_phr_initial_F0")
#define HOOK_USES_OF_Positions(X) FIN_HOOK_USES(X, "fin_position_t_ptrs")
#define HOOK_USES_OF_NuclHigh(X) FIN_HOOK_USES(X, "fin_nucl_high_tone")
#define HOOK_USES_OF_NuclLow(X) FIN_HOOK_USES(X, "fin_nucl_low_tone")
#define HOOK_USES_OF_NuclLowHighStar(X) FIN_HOOK_USES(X, "fin_nucl_low_high_star_tone")
#define HOOK_USES_OF_NuclFalling(X) FIN_HOOK_USES(X, "fin_nucl_high_low_star_tone")
#define HOOK_USES_OF_NuclHighStarLow(X) FIN_HOOK_USES(X, "fin_nucl_high_star_low_tone")
#define HOOK_USES_OF_PhraseTone(X) FIN_HOOK_USES(X, "fin_phrase_tone")
#define DECLARE_FIN_HOOK(Name) RVM_USES(Name##HookUses, HOOK_USES_OF_##Name);
DECLARE_FIN_HOOK(Prenucl)
DECLARE_FIN_HOOK(High)
DECLARE_FIN_HOOK(Low)
DECLARE_FIN_HOOK(Rising)
DECLARE_FIN_HOOK(Falling)
DECLARE_FIN_HOOK(PhrInitial)
DECLARE_FIN_HOOK(Positions)
DECLARE_FIN_HOOK(NuclHigh)
DECLARE_FIN_HOOK(NuclLow)
DECLARE_FIN_HOOK(NuclLowHighStar)
DECLARE_FIN_HOOK(NuclFalling)
DECLARE_FIN_HOOK(NuclHighStarLow)
DECLARE_FIN_HOOK(PhraseTone)

// postnucl_f0 holds back before the nucleus of a phrase that has one;
// first_postnucl_accent runs only on the syllable right after the
// nuclear one, and not when that ends the phrase.
#define POSTNUCL_HOOK_USES(X)                                                             \
  FIN_HOOK_USES(X, "fin_postnucl_f0") X(Short, pos, "syll_nucl_pos") X(Short, before, "pos_prenuclear") \
  X(Short, tone, "nucl_tone") X(Short, none, "tone_none")
RVM_USES(PostnuclHookUses, POSTNUCL_HOOK_USES);
#define FIRST_POSTNUCL_HOOK_USES(X)                                                                 \
  FIN_HOOK_USES(X, "fin_first_postnucl_accent") X(Short, pos, "syll_nucl_pos")                         \
  X(Short, just_after, "pos_first_postnuclear") X(Short, final_syll, "syll_phrase_pos") X(Short, phrase_final, "pos_phrase_final")
RVM_USES(FirstPostnuclHookUses, FIRST_POSTNUCL_HOOK_USES);

bool postnucl_f0(rvm::Rule& r, const PostnuclHookUses& u) {
  if (u.pos.get(r) == u.before.get(r) && u.tone.get(r) != u.none.get(r)) return false;
  return language_hook(r, u);
}

bool first_postnucl_accent(rvm::Rule& r, const FirstPostnuclHookUses& u) {
  if (u.pos.get(r) != u.just_after.get(r) || u.final_syll.get(r) == u.phrase_final.get(r)) return false;
  return language_hook(r, u);
}

#define TARGET_SYLL_USES(X) X(Short, stress, "syll_stress")
RVM_USES(TargetSyllUses, TARGET_SYLL_USES);

// is_target_syll(): a syllable with primary or secondary stress takes an
// accent (the secondary one the light accent); an unstressed one none.
bool is_target_syll(rvm::Rule& r, const TargetSyllUses& u) { return u.stress.get(r) >= 1; }

}  // namespace

RVM_SHARED(is_target_syll);
RVM_SHARED_AS(prenucl_f0, language_hook<PrenuclHookUses>);
RVM_SHARED_AS(high_tone, language_hook<HighHookUses>);
RVM_SHARED_AS(low_tone, language_hook<LowHookUses>);
RVM_SHARED_AS(low_high_star_tone, language_hook<RisingHookUses>);
RVM_SHARED_AS(high_star_low_tone, language_hook<RisingHookUses>);
RVM_SHARED_AS(high_low_star_tone, language_hook<FallingHookUses>);
RVM_SHARED_AS(low_star_high_tone, language_hook<FallingHookUses>);
RVM_SHARED(postnucl_f0);
RVM_SHARED(first_postnucl_accent);
RVM_SHARED_AS(phr_initial_F0, language_hook<PhrInitialHookUses>);
RVM_SHARED_AS(position_t_ptrs, language_hook<PositionsHookUses>);
RVM_SHARED_AS(nucl_high_tone, language_hook<NuclHighHookUses>);
RVM_SHARED_AS(nucl_low_tone, language_hook<NuclLowHookUses>);
RVM_SHARED_AS(nucl_low_high_star_tone, language_hook<NuclLowHighStarHookUses>);
RVM_SHARED_AS(nucl_high_low_star_tone, language_hook<NuclFallingHookUses>);
RVM_SHARED_AS(nucl_low_star_high_tone, language_hook<NuclFallingHookUses>);
RVM_SHARED_AS(nucl_high_star_low_tone, language_hook<NuclHighStarLowHookUses>);
RVM_SHARED_AS(phrase_tone, language_hook<PhraseToneHookUses>);

}  // namespace fifi::intonation
