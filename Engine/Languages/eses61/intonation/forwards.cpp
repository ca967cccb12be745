// The forwards of the tone rules: the generic names the intonation driver
// and the shared rules call run their Spanish rule while Spanish is in
// force, a Spanish dispatcher runs its Castilian rule in the Castilian
// dialect, and the tones one rule realises with another's targets call
// it. Each ignores what its rule answers and succeeds, except where it
// says otherwise.
#include "Engine/Languages/eses61/intonation/intonation.h"

namespace eses61::intonation {

namespace {

#define SPANISH_FORWARD_USES(X, named) X(Short, language, "cur_lang") X(Short, spanish, "span_lang") X(Rule, body, named)
#define CASTILIAN_FORWARD_USES(X, named) \
  X(Short, dialect, "cur_dialect") X(Short, own, "castilian_dialect") X(Rule, body, named)
#define DELEGATE_USES(X, named) X(Rule, body, named)

template <class U>
bool run_spanish(rvm::Rule& r, const U& u) {
  if (u.language.get(r) == u.spanish.get(r)) r.call(u.body);
  return true;
}
template <class U>
bool run_delegate(rvm::Rule& r, const U& u) {
  r.call(u.body);
  return true;
}

#define PRENUCL_USES(X) SPANISH_FORWARD_USES(X, "span_prenucl_f0")
#define PHR_INITIAL_USES(X) SPANISH_FORWARD_USES(X, "span_phr_initial_F0")
#define POSITIONS_USES(X) SPANISH_FORWARD_USES(X, "span_position_t_ptrs")
#define PHRASE_TONE_USES(X) SPANISH_FORWARD_USES(X, "span_phrase_tone")
#define HIGH_TONE_USES(X) SPANISH_FORWARD_USES(X, "span_high_tone")
#define NUCL_LHS_USES(X) SPANISH_FORWARD_USES(X, "span_nucl_low_high_star_tone")
#define NUCL_HSL_USES(X) SPANISH_FORWARD_USES(X, "span_nucl_high_star_low_tone")
#define NUCL_LSH_USES(X) SPANISH_FORWARD_USES(X, "span_nucl_low_star_high_tone")
RVM_USES(PrenuclUses, PRENUCL_USES);
RVM_USES(PhrInitialUses, PHR_INITIAL_USES);
RVM_USES(PositionsUses, POSITIONS_USES);
RVM_USES(PhraseToneUses, PHRASE_TONE_USES);
RVM_USES(HighToneUses, HIGH_TONE_USES);
RVM_USES(NuclLhsUses, NUCL_LHS_USES);
RVM_USES(NuclHslUses, NUCL_HSL_USES);
RVM_USES(NuclLshUses, NUCL_LSH_USES);

#define SPAN_POSITIONS_USES(X) CASTILIAN_FORWARD_USES(X, "cast_position_t_ptrs")
#define SPAN_PHR_INITIAL_USES(X) CASTILIAN_FORWARD_USES(X, "cast_phr_initial_F0")
RVM_USES(SpanPositionsUses, SPAN_POSITIONS_USES);
RVM_USES(SpanPhrInitialUses, SPAN_PHR_INITIAL_USES);

// A prenuclear low tone, and the falls and rises whose targets are those
// of a plain high or low tone.
#define LOW_TONE_USES(X) DELEGATE_USES(X, "span_low_tone")
#define LOW_HIGH_STAR_USES(X) DELEGATE_USES(X, "span_high_star_low_tone")
#define SPAN_HIGH_STAR_LOW_USES(X) DELEGATE_USES(X, "span_high_tone")
#define HIGH_LOW_STAR_USES(X) DELEGATE_USES(X, "span_low_star_high_tone")
#define SPAN_LOW_STAR_HIGH_USES(X) DELEGATE_USES(X, "span_low_tone")
#define NUCL_HIGH_USES(X) DELEGATE_USES(X, "span_nucl_high_tone")
#define NUCL_LOW_USES(X) DELEGATE_USES(X, "span_nucl_low_tone")
#define SPAN_NUCL_LSH_USES(X) DELEGATE_USES(X, "span_nucl_low_tone")
#define SPAN_NUCL_HSL_USES(X) DELEGATE_USES(X, "span_nucl_high_tone")
RVM_USES(LowToneUses, LOW_TONE_USES);
RVM_USES(LowHighStarUses, LOW_HIGH_STAR_USES);
RVM_USES(SpanHighStarLowUses, SPAN_HIGH_STAR_LOW_USES);
RVM_USES(HighLowStarUses, HIGH_LOW_STAR_USES);
RVM_USES(SpanLowStarHighUses, SPAN_LOW_STAR_HIGH_USES);
RVM_USES(NuclHighUses, NUCL_HIGH_USES);
RVM_USES(NuclLowUses, NUCL_LOW_USES);
RVM_USES(SpanNuclLshUses, SPAN_NUCL_LSH_USES);
RVM_USES(SpanNuclHslUses, SPAN_NUCL_HSL_USES);

}  // namespace

RVM_SHARED_AS(prenucl_f0, run_spanish<PrenuclUses>);
RVM_SHARED_AS(phr_initial_F0, run_spanish<PhrInitialUses>);
RVM_SHARED_AS(position_t_ptrs, run_spanish<PositionsUses>);
RVM_SHARED_AS(phrase_tone, run_spanish<PhraseToneUses>);
RVM_SHARED_AS(high_tone, run_spanish<HighToneUses>);
RVM_SHARED_AS(nucl_low_high_star_tone, run_spanish<NuclLhsUses>);
RVM_SHARED_AS(nucl_high_star_low_tone, run_spanish<NuclHslUses>);
// L*+H and H+L* are one rule.
RVM_SHARED_AS(nucl_low_star_high_tone, run_spanish<NuclLshUses>);
RVM_SHARED_AS(span_position_t_ptrs, run_in_dialect<SpanPositionsUses>);
RVM_SHARED_AS(span_phr_initial_F0, run_in_dialect<SpanPhrInitialUses>);
// L+H* and H*+L are one rule, and so are L*+H and H+L*.
RVM_SHARED_AS(low_tone, run_delegate<LowToneUses>);
RVM_SHARED_AS(low_high_star_tone, run_delegate<LowHighStarUses>);
RVM_SHARED_AS(span_high_star_low_tone, run_delegate<SpanHighStarLowUses>);
RVM_SHARED_AS(low_star_high_tone, run_delegate<HighLowStarUses>);
RVM_SHARED_AS(span_low_star_high_tone, run_delegate<SpanLowStarHighUses>);
RVM_SHARED_AS(nucl_high_tone, run_delegate<NuclHighUses>);
RVM_SHARED_AS(nucl_low_tone, run_delegate<NuclLowUses>);
RVM_SHARED_AS(span_nucl_low_star_high_tone, run_delegate<SpanNuclLshUses>);
RVM_SHARED_AS(span_nucl_high_star_low_tone, run_delegate<SpanNuclHslUses>);

// postnucl_f0(): fails, doing nothing, on a syllable before the nucleus of
// a phrase that has one.
#define POSTNUCL_USES(X)                                               \
  SPANISH_FORWARD_USES(X, "span_postnucl_f0")                          \
  X(Short, syll_pos, "syll_inton_pos") X(Short, before, "pos_before") \
  X(Short, tone, "nucl_acc_code") X(Short, none, "tone_none")
RVM_USES(PostnuclUses, POSTNUCL_USES);

bool postnucl_f0(rvm::Rule& r, const PostnuclUses& u) {
  if (u.syll_pos.get(r) == u.before.get(r) && u.tone.get(r) != u.none.get(r)) return false;
  return run_spanish(r, u);
}
RVM_SHARED(postnucl_f0);

// first_postnucl_accent(): on the first syllable after the nuclear one,
// unless it ends the phrase; fails elsewhere, so that its callers take
// their other branch.
#define FIRST_POSTNUCL_USES(X)                                                         \
  X(Short, syll_pos, "syll_inton_pos") X(Short, just_after, "pos_just_after")         \
  X(Short, phrase_final, "last_syll_in_phr") X(Rule, body, "span_first_postnucl_accent")
RVM_USES(FirstPostnuclUses, FIRST_POSTNUCL_USES);

bool first_postnucl_accent(rvm::Rule& r, const FirstPostnuclUses& u) {
  if (u.syll_pos.get(r) != u.just_after.get(r) || u.phrase_final.get(r) == 1) return false;
  r.call(u.body);
  return true;
}
RVM_SHARED(first_postnucl_accent);

}  // namespace eses61::intonation
