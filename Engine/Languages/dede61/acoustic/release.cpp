// The German release of a voiced stop or nasal and the voice bar of a
// voiced obstruent: a target rule asks for the release (its voicing and
// aspiration and how long it lasts into the next phone) or for the voice
// bar (the closure's voicing and tilt, left out where the context would
// make it sound as a vowel or a fricative).
#include <cstdint>

#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/acoustic/phone_neighbours.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace dede61::acoustic {
namespace release {
namespace {

using lang_common::acoustic::source_steps::k;
using rvm::Real;

#define REL_COLUMNS(C) C(value, value)
#define REL_ROWS(R)                                                                                 \
  R(release_cap, "release_cap") R(voice_bar_TL, "voice_bar_TL") R(voice_bar_AV_full, "voice_bar_AV_full") \
  R(voice_bar_AV, "voice_bar_AV")
RVM_TABLE(ReleaseValues, REL_COLUMNS, REL_ROWS);

#define REL_FINAL_USES(X)                  \
  X(Real, seg_end, "seg_end")              \
  X(Real, next_seg_end, "next_seg_end")    \
  X(Real, release_time, "release_time")    \
  X(Short, release_AV, "release_AV")       \
  X(Short, release_AH, "release_AH")       \
  X(Table<ReleaseValues>, values, "ger_release_values")
RVM_USES(FinalReleaseUses, REL_FINAL_USES);

// The release lasts half the next phone, but 30 ms once that phone is
// longer than 30 ms (so a 31 ms phone gets the full 30, not 15.5).
bool final_voiced_release(rvm::Rule& r, const FinalReleaseUses& u, rvm::ShortVar av, rvm::ShortVar ah) {
  u.release_AV.set(r, av.get());
  u.release_AH.set(r, ah.get());
  const int32_t d = (u.next_seg_end.get(r) - u.seg_end.get(r)).to_int();
  const int32_t cap = u.values[ReleaseValues::release_cap].value;
  const Real offset = d > cap ? Real(cap) : Real(d) * k(5000);
  return u.release_time.set(r, u.seg_end.get(r) + offset);
}

#define REL_VOICE_BAR_USES(X)                        \
  X(Stream, phone, "phone")                          \
  X(Ptr, seg_start_ptr, "seg_start_ptr")             \
  X(Value, fric, "phone.manner_of_artic=fric")       \
  X(Value, stop, "phone.manner_of_artic=stop")       \
  X(Value, nas, "phone.manner_of_artic=nas")         \
  X(Value, voiceless, "phone.voicing=~voic")         \
  X(Value, l, "phone.name=l")                        \
  X(Value, d, "phone.name=d")                        \
  X(Short, num_formants, "num_formants")             \
  X(Short, AV_val, "AV_val")                         \
  X(Short, TL_val, "TL_val")                         \
  X(Table<ReleaseValues>, values, "ger_release_values")
RVM_USES(VoiceBarUses, REL_VOICE_BAR_USES);

bool do_voice_bar(rvm::Rule& r, const VoiceBarUses& u) {
  const int32_t ph = u.phone;
  const uint32_t cur = phones::current(r, u.seg_start_ptr.get(r), ph);
  const uint32_t prev = phones::previous(r, cur, ph), next = phones::next(r, cur, ph);
  const bool left_out = prev == 0 || r.token_is(prev, u.fric) ||
                        (r.token_is(prev, u.voiceless) && r.token_is(prev, u.stop)) || r.token_is(next, u.fric) ||
                        (r.token_is(prev, u.l) && r.token_is(cur, u.d));
  if (left_out) return true;
  const auto& t = u.values;
  u.TL_val.set(r, static_cast<int16_t>(t[ReleaseValues::voice_bar_TL].value));
  const bool full = u.num_formants.get(r) == 3 || r.token_is(prev, u.nas);
  return u.AV_val.set(r, static_cast<int16_t>(t[full ? ReleaseValues::voice_bar_AV_full : ReleaseValues::voice_bar_AV].value));
}

}  // namespace
}  // namespace release

constexpr ::rvm::SharedRule final_voiced_release_rule =
    ::rvm::shared_rule<release::final_voiced_release>("final_voiced_release");
constexpr ::rvm::SharedRule do_voice_bar_rule = ::rvm::shared_rule<release::do_voice_bar>("do_voice_bar");

}  // namespace dede61::acoustic
