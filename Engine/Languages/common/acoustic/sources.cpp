// The source and amplitude rules of the acoustic stage that programs of
// several languages bind: the voicing contour of nasals, the frication
// contour of sibilants, the reduction of aspiration and frication by
// breathiness, and the release of final voiced stops and nasals.
#include <cstdint>
#include <utility>

#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace lang_common::acoustic {
namespace {

using rvm::Real;
using source_steps::first_row;
using source_steps::k;
using source_steps::voicing;

// The rows split between two users: nasal_voicing reads start, duration and done, while AV, left
// and right serve only the callback below.
RVM_USES(NasAVUses, NAS_AV_USES);

// The voicing straight through the voicing kernel.
bool modulate_nas_AV(rvm::Rule& r, const NasAVUses& u) {
  // The same cell is passed as start and end, so the kernel gets a span of no length, a single
  // point. With a start of 100 and a duration of 50 that point is at 140. A second run in the
  // segment finds done set and writes nothing.
  return source_steps::nasal_voicing(
      r, u, [&](const rvm::RealVar& at) { voicing(r, u.AV, at, at, u.left, u.right); });
}

#define NOISE_USES(X) \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Real, start, "seg_start_time") \
  X(Real, end, "seg_end_time") \
  X(Real, duration, "seg_duration") \
  X(Short, AF, "AF_target") \
  X(Short, AB, "AB_target") \
  X(Short, A1F, "A1F_target") \
  X(Short, A2F, "A2F_target") \
  X(Short, A3F, "A3F_target") \
  X(Short, A4F, "A4F_target") \
  X(Short, A5F, "A5F_target") \
  X(Short, AB_track, "AB_track") \
  X(Short, A1F_track, "A1F_track") \
  X(Short, A2F_track, "A2F_track") \
  X(Short, A3F_track, "A3F_track") \
  X(Short, A4F_track, "A4F_track") \
  X(Short, A5F_track, "A5F_track") \
  X(Short, done, "noise_done") \
  X(Rule, doAF, "doAF")
RVM_USES(NoiseUses, NOISE_USES);

// A sibilant's frication rises to the middle of the segment and falls.
bool modulate_noise(rvm::Rule& r, const NoiseUses& u) {
  const int16_t af = u.AF.get(r);
  // A target of 60 gives 55 at both edges and 65 in the middle; AF_target itself is left
  // unchanged.
  const rvm::ShortVar low = r.short_local(static_cast<int16_t>(af - 5)), high = r.short_local(static_cast<int16_t>(af + 5));
  const rvm::RealVar mid = r.real_local(u.start.get(r) + u.duration.get(r) * k(5000));
  // The three points go out in time order, each with its time given twice so that it spans
  // nothing.
  r.call(u.doAF, low, u.start, u.start, u.left, u.right);
  r.call(u.doAF, high, mid, mid, u.left, u.right);
  r.call(u.doAF, low, u.end, u.end, u.left, u.right);
  // submit_interval takes the times as raw words, not as Real values.
  const int32_t t0 = u.start.get(r).word(), t1 = u.end.get(r).word();
  // These tracks hold one value over the whole segment, unlike the AF contour. A track added here
  // needs both its track row and its target row in NOISE_USES.
  const std::pair<const rvm::use::Short*, const rvm::use::Short*> parallel[] = {
      {&u.AB_track, &u.AB},   {&u.A1F_track, &u.A1F}, {&u.A2F_track, &u.A2F},
      {&u.A3F_track, &u.A3F}, {&u.A4F_track, &u.A4F}, {&u.A5F_track, &u.A5F}};
  for (const auto& [track, value] : parallel) r.submit_interval(track->get(r), value->get(r), t0, t1);
  // The flag is only set here and not tested first, so running the rule again writes the points
  // again.
  return u.done.set(r, 1);
}

#define ASPIRATION_REDUCTION_COLUMNS(C) C(value, reduction)
#define ASPIRATION_REDUCTION_ROWS(R)      \
  R(before_front_low, "before_front_low") \
  R(before_front, "before_front")         \
  R(before_central, "before_central")     \
  R(before_pause, "before_pause")         \
  R(before_high_back, "before_high_back") \
  R(other, "other")
RVM_TABLE(AspirationReduction, ASPIRATION_REDUCTION_COLUMNS, ASPIRATION_REDUCTION_ROWS);

// A vowel's height is part of its place in US English's phone data and a
// field of its own in the Spanish programs', which have no central vowel
// beside the front ones: there y stands in for it.
#define TLV_USES(X, low_vowel, high_vowel, central_vowel) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") \
  X(Value, low, low_vowel) \
  X(Value, high, high_vowel) \
  X(Value, lab, "phone.place_of_artic=lab") \
  X(Value, named_y, "phone.name=y") \
  X(Value, named_H, central_vowel) \
  X(Value, named_w, "phone.name=w") \
  X(Value, named_l, "phone.name=l") \
  X(Value, pause, "phone.name=#") \
  X(TokenField, sr, "klatt_settings.sr") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Short, breath_factor, "breath_factor") \
  X(Short, aspiration, "AH_aspiration") \
  X(Short, AF, "AF_target") \
  X(Short, AV, "AV_target") \
  X(Short, TL, "TL_target") \
  X(Table<AspirationReduction>, reductions, "aspiration_reduction")
#define ENG_TLV_USES(X) TLV_USES(X, "phone.place_of_artic=low", "phone.place_of_artic=high", "phone.name=H")
#define SPAN_TLV_USES(X) TLV_USES(X, "phone.height=low", "phone.height=high", "phone.name=y")
RVM_USES(TLvUses, ENG_TLV_USES);
RVM_USES(SpanTLvUses, SPAN_TLV_USES);

// Breathiness lowers a consonant's aspiration and frication.
template <class U>
bool adjust_AH_AF_for_TLv_w(rvm::Rule& r, const U& u) {
  // The factor scales every change below. At rate 8000 with tract 1 it grows by a quarter: 4
  // becomes 5.
  Real f(u.breath_factor.get(r));
  if (u.sr.get(r) == 8000 && u.tract.get(r) == 1) f = f * k(12500);
  // Both helpers place the scan anew, and the r.is tests that follow read the phone it reached.
  // Each condition must therefore begin with one of them.
  const auto next = [&] { return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const auto self = [&] { return r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  // A target below 1 means there is no aspiration to reduce, and it stays as it is.
  if (u.aspiration.get(r) >= 1) {
    using A = AspirationReduction;
    // The order must match the conditions below, since first_row returns a position in this list.
    // Five conditions stand against six rows: when none holds the index is 5, other.
    const A::Row rows[] = {A::before_front_low, A::before_front,     A::before_central,
                           A::before_pause,     A::before_high_back, A::other};
    // The first match wins, so the narrow front and low test must precede the wider one, which
    // would also take those phones. With no phone to the right every condition fails and the row
    // is other.
    const A::Row row = rows[first_row(
        [&] { return next() && r.is(u.front) && r.is(u.low); },
        [&] { return next() && (r.is(u.front) || r.is(u.named_y) || r.is(u.named_H) || r.is(u.low)); },
        [&] {
          // A pause is excluded here so that it can reach the next condition, which also needs the
          // segment's own phone not to be labial. That test comes before next() moves the scan on.
          return next() && !r.is(u.back) && !r.is(u.lab) && !r.is(u.named_w) && !r.is(u.named_l) && !r.is(u.pause);
        },
        [&] { return self() && !r.is(u.lab) && next() && r.is(u.pause); },
        [&] { return next() && r.is(u.back) && r.is(u.high); })];
    // Table cells are ten-thousandths of the factor: a cell of 5000 with a factor of 4 takes 2 off
    // the aspiration.
    const Real reduction = f * k(u.reductions[row].reduction);
    u.aspiration.set(r, (Real(u.aspiration.get(r)) - reduction).to_int());
  }
  const int16_t af = u.AF.get(r);
  if (af >= 1) {
    // Without voicing, only strong frication is lowered. With a factor of 10, 72 drops by 3 to 69
    // and 66 drops by 2 to 64, while 64 and below stay.
    if (u.AV.get(r) < 1) {
      if (af >= 71)
        u.AF.set(r, (Real(af) - f * k(3000)).to_int());
      else if (af >= 65)
        u.AF.set(r, (Real(af) - f * k(2000)).to_int());
    } else {
      // With voicing, the frication is kept and the factor itself, with any increase for rate and
      // tract, becomes the TL target.
      u.TL.set(r, f.to_int());
    }
  }
  return true;
}

#define RELEASE_USES(X) \
  X(Real, end, "seg_end_time") \
  X(Real, next_end, "next_seg_end_time") \
  X(Real, release_end, "release_end_time") \
  X(Short, release_AV, "release_AV") \
  X(Short, aspiration, "AH_aspiration")
RVM_USES(ReleaseUses, RELEASE_USES);

// The release of a final voiced stop or nasal lasts half the next
// segment, at most 30 units.
bool final_voiced_release(rvm::Rule& r, const ReleaseUses& u, rvm::ShortVar av, rvm::ShortVar ah) {
  const int32_t n = (u.next_end.get(r) - u.end.get(r)).to_int();
  // A next segment of 20 gives 10 and one of 30 gives 15; from 31 up the length is 30.
  const int32_t length = n <= 30 ? n / 2 : 30;
  u.release_end.set(r, u.end.get(r) + Real(length));
  u.release_AV.set(r, av.get());
  return u.aspiration.set(r, ah.get());
}

}  // namespace

RVM_SHARED(modulate_nas_AV);
RVM_SHARED(modulate_noise);
RVM_SHARED_AS(adjust_AH_AF_for_TLv_w, adjust_AH_AF_for_TLv_w<TLvUses>);
RVM_SHARED_DECL(adjust_AH_AF_for_TLv_w_span);
// Written out because the C++ symbol and the rule's name differ: this form carries the same name
// string as the English one, so a program binds one or the other under that name.
constexpr ::rvm::SharedRule adjust_AH_AF_for_TLv_w_span_rule =
    ::rvm::shared_rule<adjust_AH_AF_for_TLv_w<SpanTLvUses>>("adjust_AH_AF_for_TLv_w");
RVM_SHARED(final_voiced_release);

}  // namespace lang_common::acoustic
