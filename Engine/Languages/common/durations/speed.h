// apply_speed_anno(duration, mark): a segment's duration at the speaking
// rate of the voice in force. A rate change that takes effect at the end of
// the word leaves the word's vowels as they are and says the switch is due,
// so that the rules after it stretch the vowel with the new rate; the
// word's consonants and its last segment keep the old one.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::durations {

// The rows of the body's view: a view that holds them (its own, or a
// caller's that runs the body straight) can run it.
#define SPEED_USES(X)                              \
  X(Stream, phone, "phone")                        \
  X(Value, pause, "phone.name=#")                  \
  X(Value, voice_change, "phone.manner_of_artic=VC") \
  X(Value, vowel, "phone.class=vow")               \
  X(Real, rate, "cur_stretch_fac")                 \
  X(Real, next_rate, "next_stretch_fac")           \
  X(Ptr, word_end, "syll_word_end_ptr")            \
  X(Short, switch_due, "rescale_final_trans")

template <class U>
bool apply_speed(rvm::Rule& r, const U& u, rvm::RealVar duration, rvm::PtrVar mark) {
  r.clear_fence();
  const rvm::Real rate = u.rate.get(r), next = u.next_rate.get(r);
  const rvm::Real normal(100);
  if (rate == normal && next == normal) return true;
  // The pause a change of voice makes is as long as the change asks.
  if (r.scan(mark, u.phone, rvm::rightwards) && r.is(u.pause) && r.is(u.voice_change)) return true;
  if (rate != next && !r.same(mark, u.word_end) && r.scan(mark, u.phone, rvm::rightwards) && r.is(u.vowel)) {
    u.switch_due.set(r, 1);
    return true;
  }
  return duration.set(r, duration.get() * rate / normal);
}

}  // namespace lang_common::durations
