// The release burst of an unaspirated stop that lasts long enough to have
// a shape: the frication opens a little above the burst's level, falls to
// it a millisecond after its first five and fades below it by the end of
// the segment, while the parallel amplitudes hold the burst's values and
// the voice, aspiration and tilt are silent. A shorter or an aspirated
// burst is written flat by the source rule that calls this one.
#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/acoustic/track_writer.h"

#include <utility>

#include "Engine/Runtime/rules/rvm_real.h"

namespace lang_common::acoustic {
namespace {

using rvm::Real;

// The opening: 5 dB above the burst's level for its first 5 ms.
constexpr int16_t kOpeningRise = 5;
constexpr int32_t kOpeningMs = 5;
// The burst's own level a millisecond after the opening.
constexpr int32_t kSettledMs = 6;
// The fade: 10 dB below the burst's level at the segment's end.
constexpr int16_t kFadeDrop = 10;

// The burst's amplitudes, the tracks it writes and its writers.
#define BURST_VALUES_USES(X)                   \
  X(Short, af, "burst_AF")                     \
  X(Short, a1f, "burst_A1F")                   \
  X(Short, a2f, "burst_A2F")                   \
  X(Short, a3f, "burst_A3F")                   \
  X(Short, a4f, "burst_A4F")                   \
  X(Short, a5f, "burst_A5F")                   \
  X(Short, ab, "burst_AB")                     \
  X(Short, a1f_track, "A1F_track")             \
  X(Short, a2f_track, "A2F_track")             \
  X(Short, a3f_track, "A3F_track")             \
  X(Short, a4f_track, "A4F_track")             \
  X(Short, a5f_track, "A5F_track")             \
  X(Short, ab_track, "AB_track")               \
  X(Short, ah_track, "AH_track")               \
  X(Short, tl_track, "TL_track")               \
  X(Rule, doAF, "doAF")                        \
  X(Rule, doAV, "doAV")                        \
  X(Rule, put, "addStreamArraySsVal")
#define MODULATE_BURST_USES(X)                 \
  X(Ptr, burst_start, "burst_mark")            \
  X(Ptr, seg_end, "curr_phone_end")            \
  X(Real, seg_end_time, "curr_end_time")       \
  BURST_VALUES_USES(X)
RVM_USES(ModulateBurstUses, MODULATE_BURST_USES);
// The Italian program's names of the burst's mark and the segment's end.
#define ITALIAN_MODULATE_BURST_USES(X)         \
  X(Ptr, burst_start, "burst_start_ptr")       \
  X(Ptr, seg_end, "seg_end_ptr")               \
  X(Real, seg_end_time, "seg_end_time")        \
  BURST_VALUES_USES(X)
RVM_USES(ItalianModulateBurstUses, ITALIAN_MODULATE_BURST_USES);
// The form for a program that binds the common counting writer
// (addStreamArraySsVal of breakpoints.cpp): the writer's steps run in this
// call, a point costing no rule call of its own.
#define COUNTED_MODULATE_BURST_USES(X)         \
  MODULATE_BURST_USES(X)                       \
  X(Int, dropped, "breakpoints_dropped")
RVM_USES(CountedModulateBurstUses, COUNTED_MODULATE_BURST_USES);

// t: the burst's start, read and left as it is. Each write is a step of
// its own: a value a track refuses leaves the others.
template <class U>
bool burst(rvm::Rule& r, const U& u, rvm::RealVar t) {
  r.clear_fence();
  const Real from = t.get(r);
  const Real end = u.seg_end_time.get(r);
  const int16_t af = u.af.get(r);
  const rvm::ShortVar value = r.short_local();
  const rvm::RealVar t0 = r.real_local(), t1 = r.real_local();

  value.set(r, static_cast<int16_t>(af + kOpeningRise));
  t0.set(r, from), t1.set(r, from + Real(kOpeningMs));
  r.call(u.doAF, value, t0, t1, u.burst_start, u.seg_end);
  value.set(r, af);
  t0.set(r, from + Real(kSettledMs)), t1.set(r, from + Real(kSettledMs));
  r.call(u.doAF, value, t0, t1, u.burst_start, u.seg_end);
  // Both marks at the segment's end: a point at its end time.
  value.set(r, static_cast<int16_t>(af - kFadeDrop));
  t0.set(r, end), t1.set(r, end);
  r.call(u.doAF, value, t0, t1, u.seg_end, u.seg_end);

  t0.set(r, from), t1.set(r, end);
  const std::pair<const rvm::use::Short*, const rvm::use::Short*> parallel[] = {
      {&u.a1f_track, &u.a1f}, {&u.a2f_track, &u.a2f}, {&u.a3f_track, &u.a3f},
      {&u.a4f_track, &u.a4f}, {&u.a5f_track, &u.a5f}, {&u.ab_track, &u.ab}};
  // The parallel amplitudes, the voicing, then the silent aspiration and
  // tilt: one sequence, whichever way a point is written.
  auto points = [&](const auto& put) {
    for (const auto& [which, level] : parallel) put(*which, level->get(r));
    value.set(r, int16_t{0});
    r.call(u.doAV, value, t0, t1, u.burst_start, u.seg_end);
    for (const auto* silent : {&u.ah_track, &u.tl_track}) put(*silent, int16_t{0});
  };
  if constexpr (requires { u.dropped; }) {
    const track_writer::CountedTrackWriter write(r, u.dropped);
    points([&](const rvm::use::Short& which, int16_t level) { write(which, level, t0.get(), t1.get()); });
  } else {
    const rvm::ShortVar track = r.short_local();
    points([&](const rvm::use::Short& which, int16_t level) {
      track.set(r, which.get(r)), value.set(r, level);
      r.call(u.put, track, value, t0, t1);
    });
  }
  return true;
}

bool modulate_burst(rvm::Rule& r, const ModulateBurstUses& u, rvm::RealVar t) { return burst(r, u, t); }
bool italian_modulate_burst(rvm::Rule& r, const ItalianModulateBurstUses& u, rvm::RealVar t) { return burst(r, u, t); }
bool counted_modulate_burst(rvm::Rule& r, const CountedModulateBurstUses& u, rvm::RealVar t) { return burst(r, u, t); }

}  // namespace

RVM_SHARED(modulate_burst);
RVM_SHARED_DECL(modulate_burst_italian);
constexpr ::rvm::SharedRule modulate_burst_italian_rule = ::rvm::shared_rule<italian_modulate_burst, 8>("modulate_burst");
namespace counted_form {
RVM_SHARED_DECL(modulate_burst);
constexpr ::rvm::SharedRule modulate_burst_rule = ::rvm::shared_rule<counted_modulate_burst, 8>("modulate_burst");
}  // namespace counted_form

}  // namespace lang_common::acoustic
