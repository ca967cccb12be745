// What the Finnish nucleus rules read: the nucleus between nuc_start and
// nuc_end, its first and last phone, the phone before it and after it,
// the phone after its first phone (the next), the word's and syllable's
// values, and the scaling of nuc_dur through setdur: a factor below 1
// shortens no further than nuc_min_dur, one of 1 or more lengthens no
// further than nuc_max_dur.
#pragma once

#include <cstdint>

#include "Engine/Languages/fifi/consonant_durations/near.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace fifi::nucleus_durations {

using consonant_durations::Ph;
using consonant_durations::phone_after;
using consonant_durations::phone_before;

#define FIN_NUC_USES(X)                              \
  FIN_PHONE_FEATURES(X)                              \
  X(Ptr, nuc_start, "nuc_start_ptr")                 \
  X(Ptr, nuc_end, "nuc_end_ptr")                     \
  X(Real, nuc_dur, "nuc_dur")                        \
  X(Short, min, "nuc_min_dur")                       \
  X(Short, max, "nuc_max_dur")                       \
  X(Short, word_stress, "word_stress_level")         \
  X(Short, syll_stress, "syll_stress")               \
  X(Short, nsylls, "word_nsylls")                    \
  X(Short, syll_index, "syll_in_word")               \
  X(Short, phrase_pos, "syll_phrase_pos")            \
  X(Short, penult, "pos_phrase_penult")              \
  X(Short, final, "pos_phrase_final")                \
  X(Short, initial_word, "phr_initial_word")         \
  X(Short, final_word, "phr_final_word")             \
  X(Short, yes, "switch_on")

// The nucleus in hand and its neighbours; a missing phone is 0.
template <class U>
struct Nuc {
  rvm::Rule& r;
  const U& u;
  Ph<U> first, last, before, after, next;
  Nuc(rvm::Rule& rule, const U& uses)
      : r(rule),
        u(uses),
        first(phone_after(rule, uses, uses.nuc_start.get(rule))),
        last(phone_before(rule, uses, uses.nuc_end.get(rule))),
        before(phone_before(rule, uses, uses.nuc_start.get(rule))),
        after(phone_after(rule, uses, uses.nuc_end.get(rule))),
        next(first.next()) {}
  int32_t word_stress() const { return u.word_stress.get(r); }
  int32_t syll_stress() const { return u.syll_stress.get(r); }
  int32_t nsylls() const { return u.nsylls.get(r); }
  int32_t syll_index() const { return u.syll_index.get(r); }
  bool phrase_pos(const rvm::use::Short& pos) const {
    return u.phrase_pos.get(r) == pos.get(r);
  }
  bool yes(const rvm::use::Short& flag) const {
    return flag.get(r) == u.yes.get(r);
  }
  rvm::Real dur() const { return u.nuc_dur.get(r); }
  bool set(rvm::Real d) const { return u.nuc_dur.set(r, d); }
  // The first nucleus phone is long and stressed.
  bool long_stressed() const { return first.long_() && first.stress(1); }
};

// nuc_dur scaled by factor (x 10000) through setdur, with the limit
// given, or with nuc_min_dur / nuc_max_dur by the factor's direction.
template <class U>
struct Scale {
  rvm::Rule& r;
  const U& u;
  rvm::RealVar factor;
  rvm::ShortVar limit;
  Scale(rvm::Rule& rule, const U& uses) : r(rule), u(uses), factor(rule.real_local()), limit(rule.short_local()) {}
  bool by(int32_t f, int32_t lim) const {
    factor.set(r, rvm::Real::raw(f));
    limit.set(r, lim);
    r.call(u.setdur, factor, limit);
    return true;
  }
  bool operator()(int32_t f) const { return by(f, f < 10000 ? u.min.get(r) : u.max.get(r)); }
};

}  // namespace fifi::nucleus_durations
