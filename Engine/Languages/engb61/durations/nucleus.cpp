// The British nucleus of a syllable: its first vowel, extended over the
// glides and liquids after it as British diphthongs and r-less vowels
// take them, but never ending in a glide that follows a liquid.
#include "Engine/Languages/engb61/durations/durations_rules.h"
#include "Engine/Languages/english/durations/nucleus_vowel.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace engb61::durations {
namespace {

#define NUCLEUS_USES(X)                \
  NUCLEUS_SHARED_USES(X)               \
  X(Short, engb_switch, "engb_switch") \
  X(Short, engb_switch_on, "engb_switch_on")
RVM_USES(NucleusUses, NUCLEUS_USES);

// find_eng_nucleus(): nuc_start_ptr and nuc_end_ptr around the first
// vowel of the syllable and what British speech joins to it.
bool find_eng_nucleus(rvm::Rule& r, const NucleusUses& u) {
  r.fence({u.syllable});
  const rvm::PtrVar at = r.ptr_local();
  // 1. the vowel
  if (!english::find_nucleus_vowel(r, u, at, english::NucleusStart::at_each_phone) ||
      u.engb_switch.get(r) != u.engb_switch_on.get(r))
    return true;
  // 2. a glide or, failing that, a liquid after the vowel
  if (!(r.scan(u.nuc_end, u.phone, rvm::rightwards) && english::next_phone_in_syllable(r, u, at))) return true;
  const bool first_liquid = r.is(u.liq);
  if (!r.is(u.glid) && !first_liquid) return true;
  if (!(r.over_token() && r.keep_scan(u.nuc_end))) return true;
  // A second glide or liquid joins it too, except a glide right after a
  // liquid: the nucleus then ends after the liquid.
  if (!(r.scan(u.nuc_end, u.phone, rvm::rightwards) && english::next_phone_in_syllable(r, u, at))) return true;
  const bool second_glide = r.is(u.glid);
  if ((second_glide && !first_liquid) || (!second_glide && r.is(u.liq))) {
    const rvm::PtrVar after = r.ptr_local();
    if (r.over_token() && r.keep_scan(after)) rvm::set_var_word(u.nuc_end.cell(r), static_cast<int32_t>(after.get()));
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(find_eng_nucleus, 3);

}  // namespace engb61::durations
