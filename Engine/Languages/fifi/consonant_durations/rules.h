// What every Finnish consonant rule reads and writes: the consonant in
// hand between cur_phone_start and cur_phone_end, the phones round it,
// the word's and the syllable's stress, and the duration and burst it
// sets.
#pragma once

#include <cstdint>

#include "Engine/Languages/fifi/consonant_durations/near.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace fifi::consonant_durations {

#define FIN_CONS_RULE_USES(X)                 \
  FIN_PHONE_FEATURES(X)                       \
  X(Text, edge, "cons_durs.edge")             \
  X(Ptr, phone_start, "cur_phone_start")      \
  X(Ptr, phone_end, "cur_phone_end")          \
  X(Real, seg_dur, "seg_dur")                 \
  X(Short, burst_dur, "burst_dur")            \
  X(Short, word_stress, "word_stress_level")  \
  X(Short, syll_stress, "syll_stress")        \
  X(Short, phrase_pos, "syll_phrase_pos")     \
  X(Short, penult, "pos_phrase_penult")

// The consonant in hand (c), the phones before (p) and after it (n).
template <class U>
struct Cons {
  rvm::Rule& r;
  const U& u;
  Ph<U> c, p, n;
  Cons(rvm::Rule& rule, const U& uses)
      : r(rule), u(uses), c(phone_after(rule, uses, uses.phone_start.get(rule))), p(c.prev()), n(c.next()) {}
  int32_t syll_stress() const { return u.syll_stress.get(r); }
  int32_t word_stress() const { return u.word_stress.get(r); }
  // By the syllable's stress: an unstressed word or syllable, primary
  // stress, the other stress mark.
  int32_t by_stress(int32_t none, int32_t primary, int32_t secondary) const {
    if (word_stress() < 1) return none;
    if (syll_stress() == 1) return primary;
    if (syll_stress() == 2) return secondary;
    return none;
  }
  // By whether the syllable is stressed at all.
  int32_t stressed_or_not(int32_t unstressed, int32_t stressed) const {
    return syll_stress() == 0 ? unstressed : stressed;
  }
  bool starts(int32_t stream) const { return c.boundary_before(stream); }
  bool ends(int32_t stream) const { return c.boundary_after(stream); }
  bool in_syllable_with_prev() const { return p && !c.boundary_before(u.syllable); }
  bool set(int32_t ms) const { return u.seg_dur.set(r, rvm::Real(ms)); }
  bool burst(int32_t ms) const { return u.burst_dur.set(r, ms); }
};

}  // namespace fifi::consonant_durations
