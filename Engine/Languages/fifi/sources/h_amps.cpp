// The aspiration of an h. A Finnish h is no segment of its own: the phone
// after it carries it (`after` h or hh), and the h is rendered as
// aspiration between its two neighbours, at the end of the segment before
// it or, at the start of a stretch, before the first phone. Its level
// comes from the neighbours (table fin_h_aspiration of sources.data), less
// a share of the voice's tilt, pulled toward 50 by a breathy voice (the
// breathiness the voice's record gives, from which the word's tilt and
// aspiration are set too), and corrected for the syllable and a female
// voice.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/fifi/sources/sources.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace fifi::sources {
namespace {

#define H_ASPIRATION_COLUMNS(C) C(value, base) C(value, tilt_tenths)
#define H_ASPIRATION_ROWS(R)                                                                                  \
  R(stop_after_high_back, "stop_after_high_back") R(stop_after_high_front_round, "stop_after_high_front_round") \
  R(stop_after_low_back, "stop_after_low_back") R(stop_after_front, "stop_after_front")                       \
  R(stop_other, "stop_other") R(nasal_after_high_back, "nasal_after_high_back")                               \
  R(nasal_after_low, "nasal_after_low") R(nasal_after_mid, "nasal_after_mid") R(nasal_other, "nasal_other")   \
  R(nasal_before_high_back, "nasal_before_high_back") R(nasal_before_low, "nasal_before_low")                 \
  R(nasal_before_other, "nasal_before_other") R(fric_after_low, "fric_after_low")                             \
  R(fric_after_mid, "fric_after_mid") R(fric_other, "fric_other") R(fric_before_low, "fric_before_low")       \
  R(fric_before_mid, "fric_before_mid") R(fric_before_other, "fric_before_other")                             \
  R(stop_before_low, "stop_before_low") R(stop_before_mid, "stop_before_mid")                                 \
  R(stop_before_high_back, "stop_before_high_back") R(stop_before_other, "stop_before_other")                 \
  R(approximant, "approximant") R(back_low, "back_low") R(back_mid, "back_mid") R(back_high, "back_high")     \
  R(front_low, "front_low") R(front, "front") R(other, "other")
RVM_TABLE(HAspiration, H_ASPIRATION_COLUMNS, H_ASPIRATION_ROWS);

#define H_CORRECTION_COLUMNS(C) C(value, change)
#define H_CORRECTION_ROWS(R)                                                                                  \
  R(voiced_stop, "voiced_stop") R(marked_syllable, "marked_syllable")                                         \
  R(female_high_front_nasal, "female_high_front_nasal") R(female, "female") R(fricative_floor, "fricative_floor")
RVM_TABLE(HCorrection, H_CORRECTION_COLUMNS, H_CORRECTION_ROWS);

// A breathy voice pulls the h toward this level, by 0.008 of the way per
// point of breathiness (in ten-thousandths).
constexpr int kBreathLevel = 50;
constexpr int kBreathShare = 80;

#define FIN_H_USES(X)                                                                                         \
  X(Stream, phone, "phone") X(Short, AH_release, "AH_release") X(Short, TL_voice, "TL_voice")                 \
  X(TokenField, breathiness, "klatt_voice.breathi") X(Short, syll_mark, "syll_mark")                          \
  X(TokenField, tract, "klatt_voice.vocal_tract") X(Value, stop, "phone.manner_of_artic=stop")                \
  X(Value, nasal, "phone.manner_of_artic=nas") X(Value, fric, "phone.manner_of_artic=fric")                   \
  X(Value, high, "phone.place_of_artic=high") X(Value, mid, "phone.place_of_artic=mid")                       \
  X(Value, low, "phone.place_of_artic=low") X(Value, front, "phone.backness=front")                           \
  X(Value, back, "phone.backness=back") X(Value, round, "phone.rounding=round")                               \
  X(Value, voiced, "phone.voicing=voic") X(Value, vowel, "phone.class=vow") X(Value, pause, "phone.name=#")   \
  X(Text, j, "fin_ph.j") X(Text, Q23, "Q23") X(Text, Q24, "Q24") X(Table<HAspiration>, level, "fin_h_aspiration") \
  X(Table<HCorrection>, correction, "fin_h_corrections")
RVM_USES(FinHUses, FIN_H_USES);

bool do_fin_h_amps(rvm::Rule& r, const FinHUses& u, rvm::PtrVar position) {
  using H = HAspiration;
  using C = HCorrection;
  const uint32_t at = rvm::var_pointer(position.at);
  const uint32_t on_phone = at == 0 ? 0 : r.context(at, u.phone);
  const uint32_t before = on_phone == 0 ? 0 : r.token_before(on_phone, u.phone);
  const uint32_t after = on_phone == 0 ? 0 : r.next_token(on_phone, u.phone);
  auto is = [&](uint32_t t, const auto&... v) { return t != 0 && (r.token_is(t, v) && ...); };
  // The first group whose condition holds, then its first row.
  const bool stop_after = is(after, u.stop);
  H::Row row;
  if (stop_after) {
    row = is(before, u.back, u.high)              ? H::stop_after_high_back
          : is(before, u.front, u.high, u.round) ? H::stop_after_high_front_round
          : is(before, u.back, u.low)            ? H::stop_after_low_back
          : is(before, u.front)                  ? H::stop_after_front
                                                 : H::stop_other;
  } else if (is(after, u.nasal)) {
    row = is(before, u.back, u.high) ? H::nasal_after_high_back
          : is(before, u.low)        ? H::nasal_after_low
          : is(before, u.mid)        ? H::nasal_after_mid
                                     : H::nasal_other;
  } else if (is(before, u.nasal)) {
    row = is(after, u.back, u.high) ? H::nasal_before_high_back
          : is(after, u.low)        ? H::nasal_before_low
                                    : H::nasal_before_other;
  } else if (is(after, u.fric)) {
    row = is(before, u.low) ? H::fric_after_low : is(before, u.mid) ? H::fric_after_mid : H::fric_other;
  } else if (is(before, u.fric)) {
    row = is(after, u.low) ? H::fric_before_low : is(after, u.mid) ? H::fric_before_mid : H::fric_before_other;
  } else if (is(before, u.stop) || is(before, u.pause)) {
    row = is(after, u.low)            ? H::stop_before_low
          : is(after, u.mid)          ? H::stop_before_mid
          : is(after, u.back, u.high) ? H::stop_before_high_back
                                      : H::stop_before_other;
  } else if (r.token_named(after, u.j) || r.token_named(after, u.Q23) || r.token_named(after, u.Q24)) {
    row = H::approximant;
  } else {
    row = is(after, u.back, u.low)    ? H::back_low
          : is(after, u.back, u.mid)  ? H::back_mid
          : is(after, u.back, u.high) ? H::back_high
          : is(after, u.front, u.low) ? H::front_low
          : is(after, u.front)        ? H::front
                                      : H::other;
  }
  // The tilt's share is truncated on its own (0.3 of a tilt of 7 takes 2).
  int ah = u.level[row].base - u.level[row].tilt_tenths * u.TL_voice.get(r) / 10;
  if (stop_after && !is(before, u.low) && is(after, u.voiced)) ah += u.correction[C::voiced_stop].change;
  // The breathy voice's pull, truncated with the value it moves.
  const int64_t pulled =
      int64_t{ah} * 10000 + int64_t{kBreathLevel - ah} * u.breathiness.get(r) * kBreathShare;
  ah = static_cast<int>(pulled / 10000);
  if (u.syll_mark.get(r) != 0 && is(after, u.vowel)) ah += u.correction[C::marked_syllable].change;
  if (u.tract.get(r) == kFemaleTract)
    ah += is(before, u.front, u.high) && is(after, u.nasal) ? u.correction[C::female_high_front_nasal].change
                                                            : u.correction[C::female].change;
  const int floor = u.correction[C::fricative_floor].change;
  if (is(before, u.fric) && ah < floor) ah = floor;
  u.AH_release.set(r, static_cast<int16_t>(ah));
  return true;
}

#define H_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "fin_dialect", "do_fin_h_amps")
RVM_USES(HHookUses, H_HOOK_USES);

}  // namespace

RVM_SHARED(do_fin_h_amps);
RVM_SHARED_AS(do_h_amps, (lang_common::frame::language_hook<HHookUses, rvm::PtrVar>));

}  // namespace fifi::sources
