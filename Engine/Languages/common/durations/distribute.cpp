// distribute_nucdur(): the nucleus's duration spread over its segments.
#include "Engine/Languages/common/durations/durations_rules.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::durations {
namespace {

#define DISTRIBUTE_USES(X)                     \
  X(Stream, phone, "phone")                    \
  X(Stream, ms, "Ms")                          \
  X(Real, nuc_dur, "nuc_dur")                  \
  X(Real, rate, "cur_stretch_fac")             \
  X(Ptr, nuc_start, "syll_nuc_start")          \
  X(Ptr, nuc_end, "syll_nuc_end")              \
  X(Short, seg_min, "seg_min_dur")             \
  X(Rule, focus, "stretch_focus")              \
  X(Rule, non_vowels, "which_get_non_vowels")
RVM_USES(DistributeUses, DISTRIBUTE_USES);

// The focus stretch first, then the speaking rate of the voice in force
// (the consonants and transitions get theirs as they are inserted, so
// without it the vowels would keep their length at every speed); the
// language then times the non-vowels of the nucleus that get a duration of
// their own, and the vowel takes what they and the transitions inside the
// nucleus leave, at least the minimum of a segment.
bool distribute_nucdur(rvm::Rule& r, const DistributeUses& u) {
  if (u.nuc_start.get(r) == 0 || u.nuc_end.get(r) == 0) return true;
  r.call(u.focus, u.nuc_dur);
  u.nuc_dur.set(r, u.nuc_dur.get(r) * u.rate.get(r) / rvm::Real(100));
  r.call(u.non_vowels);
  const rvm::PtrVar vowel_end = r.ptr_local();
  if (!(r.scan(u.nuc_start, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.over_token() &&
        r.keep_scan(vowel_end)))
    return true;
  const rvm::IntVar n = r.int_local();
  const int32_t others = r.same(vowel_end, u.nuc_end) ? 0 : r.duration(u.ms, vowel_end, u.nuc_end, n);
  // Half a unit, so that the insertion's truncation to whole ms rounds.
  rvm::Real v = u.nuc_dur.get(r) - rvm::Real(others) + rvm::Real::raw(5000);
  const rvm::Real least(u.seg_min.get(r));
  if (v.word() < least.word()) v = least;
  const rvm::RealVar cell = r.real_local(v);
  return r.insert_token(u.ms, cell.at, u.nuc_start, vowel_end, rvm::kRangeTwoRegisters);
}

}  // namespace

extern const rvm::SharedRule distribute_nucdur_rule = rvm::shared_rule<distribute_nucdur, 3>("distribute_nucdur");

}  // namespace lang_common::durations
