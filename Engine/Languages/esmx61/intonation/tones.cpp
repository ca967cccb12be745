// The Mexican tones. The dispatchers are the Castilian bodies bound with
// the Mexican dialect and variants; the tone's anchors are placed as in
// Castilian (the Mexican program binds that body under its own name).
#include "Engine/Languages/esmx61/intonation/tones.h"

#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/eses61/intonation/intonation_chart.h"

namespace esmx61::intonation {
namespace {

using eses61::intonation::phone_after_is;
using eses61::intonation::same_mark;

#define MEXICAN_FORWARD_USES(X, named) \
  X(Short, dialect, "cur_dialect") X(Short, own, "mexican_dialect") X(Rule, body, named)
#define SPAN_POSITIONS_USES(X) MEXICAN_FORWARD_USES(X, "mex_position_t_ptrs")
#define SPAN_PHR_INITIAL_USES(X) MEXICAN_FORWARD_USES(X, "mex_phr_initial_F0")
RVM_USES(SpanPositionsUses, SPAN_POSITIONS_USES);
RVM_USES(SpanPhrInitialUses, SPAN_PHR_INITIAL_USES);

#define SPAN_HIGH_TONE_USES(X)                                        \
  X(Short, dialect, "cur_dialect") X(Short, own, "mexican_dialect")  \
  X(Rule, values, "calculate_values") X(Rule, place, "mex_high_tone")
RVM_USES(SpanHighToneUses, SPAN_HIGH_TONE_USES);

bool span_high_tone(rvm::Rule& r, const SpanHighToneUses& u) { return eses61::intonation::high_tone_steps(r, u); }

// mex_high_tone(time, level): the level pending for the syllable's end,
// 20 lower, goes to the second anchor, and the tone's level becomes the
// one pending; both anchors take their targets 30% into their span. A
// vowel after the third anchor inside the syllable moves its target
// halfway into that vowel.
#define MEX_HIGH_TONE_USES(X)                                                                  \
  X(Stream, phone, "phone") X(Value, vowel, "phone.class=vow") X(Ptr, t1, "tone_t1")          \
  X(Ptr, t2, "tone_t2") X(Ptr, t3, "tone_t3") X(Ptr, syll_end, "syll_end")                     \
  X(Short, t3_time, "t3_time") X(Short, t3_value, "t3_value") X(Rule, insert, "insert_f0")
RVM_USES(MexHighToneUses, MEX_HIGH_TONE_USES);

bool mex_high_tone(rvm::Rule& r, const MexHighToneUses& u, rvm::ShortVar time, rvm::ShortVar level) {
  static_cast<void>(time);
  const int16_t pending = u.t3_value.get(r);
  u.t3_value.set(r, level.get());
  if (u.t1.get(r) != 0) r.call(u.insert, u.t1, r.short_local(30), level);
  if (u.t2.get(r) != 0) r.call(u.insert, u.t2, r.short_local(30), r.short_local(static_cast<int16_t>(pending - 20)));
  if (u.t3.get(r) != 0 && !same_mark(r, u.t3, u.syll_end) && phone_after_is(r, u.phone, u.t3, u.vowel))
    u.t3_time.set(r, 50);
  return true;
}

// mex_phr_initial_F0(): a phrase starts at its post-nuclear level, taken
// from set_first_postnuc_value: at that level where the phrase has no
// nucleus, a little above it (60 of the range) before a stressed first
// word's vowel, and at it before an unstressed one.
#define MEX_PHR_INITIAL_USES(X) PHRASE_INITIAL_SHARED_USES(X)
RVM_USES(MexPhrInitialUses, MEX_PHR_INITIAL_USES);

bool mex_phr_initial_F0(rvm::Rule& r, const MexPhrInitialUses& u) {
  r.call(u.value, u.base);
  const int16_t base = u.base.get(r), range = u.range.get(r);
  if (u.tone.get(r) == u.none.get(r))
    r.call(u.insert, u.syll_start, r.short_local(0), r.short_local(eses61::intonation::scaled_level(base, range, 70, 100)));
  else if (u.level.get(r) > 0 && u.nuc_start.get(r) != 0)
    r.call(u.insert, u.nuc_start, r.short_local(0), r.short_local(60));
  else
    r.call(u.insert, u.syll_start, r.short_local(0), r.short_local(50));
  return true;
}

}  // namespace

RVM_SHARED_AS(span_position_t_ptrs, eses61::intonation::run_in_dialect<SpanPositionsUses>);
RVM_SHARED_AS(span_phr_initial_F0, eses61::intonation::run_in_dialect<SpanPhrInitialUses>);
RVM_SHARED_LOCALS(span_high_tone, 2);
RVM_SHARED_LOCALS(mex_high_tone, 4);
RVM_SHARED_LOCALS(mex_phr_initial_F0, 4);

}  // namespace esmx61::intonation
