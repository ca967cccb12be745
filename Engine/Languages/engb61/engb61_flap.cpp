// The UK English program's word-final flap: a t or d that ends a word after
// a vowel, r or glide becomes a flap when the next word (through an h that
// can go) begins with a vowel. No rule of the program calls it (its phrase
// rules run the British r rules instead); the rule table reaches it.
#include <cstdint>

#include "Engine/Languages/engb61/engb61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

#define FLAP_USES(X)                                \
  X(Stream, phone, "phone")                         \
  X(Stream, phrase, "inton_phr")                    \
  X(Value, vow, "phone.class=vow")                  \
  X(Value, glide, "phone.class=glide")              \
  X(Value, from_t, "phone.diaph_ghost=+t")          \
  X(Value, from_d, "phone.diaph_ghost=+d")          \
  X(Text, h, "flap.h")                              \
  X(Text, t, "flap.t")                              \
  X(Text, d, "flap.d")                              \
  X(Text, r_, "flap.r")                             \
  X(Text, flap, "flap.flap")                        \
  X(Ptr, seg_start, "seg_start")                    \
  X(Rule, drop_h, "delete_h_of_funct_word")
RVM_USES(FlapUses, FLAP_USES);

bool word_final_flap(rvm::Rule& r, const FlapUses& u, rvm::PtrVar, rvm::PtrVar word_end, rvm::PtrVar next_start,
                     rvm::PtrVar next_end) {
  const uint32_t end = word_end.get();
  if (end == 0) return false;
  // Every look stays inside the intonation phrase.
  const int32_t fence = u.phrase;
  // After the word: a vowel, or an h and then a vowel (h's right edge kept).
  const uint32_t next = r.token_after(end, u.phone, 0, fence);
  if (next == 0) return false;
  uint32_t h = 0;
  if (r.token_named(next, u.h)) {
    const uint32_t vowel = r.token_after(rvm::tok_right(next), u.phone, 0, fence);
    if (vowel != 0 && r.token_is(vowel, u.vow)) h = rvm::tok_right(next);
  }
  if (h == 0 && !r.token_is(next, u.vow)) return false;
  // The word's last phone is t or d, after a vowel, r or glide.
  const uint32_t last = r.token_before(end, u.phone, fence);
  if (last == 0) return false;
  const bool t = r.token_named(last, u.t);
  if (!t && !r.token_named(last, u.d)) return false;
  const uint32_t before = r.token_before(rvm::tok_left(last), u.phone, fence);
  if (before == 0 || !(r.token_is(before, u.vow) || r.token_named(before, u.r_) || r.token_is(before, u.glide)))
    return false;
  u.seg_start.set(r, rvm::tok_left(last));
  // Through an h only where the next word's h goes.
  if (h != 0) {
    const rvm::PtrVar at = r.ptr_local();
    at.set(r, h);
    if (!r.call(u.drop_h, next_start, at, next_end)) return true;
  }
  // The flap in the t's or d's place; refused, the word keeps it.
  if (r.insert(u.flap, u.seg_start, word_end)) r.mark(t ? u.from_t : u.from_d, u.seg_start, word_end);
  return true;
}

}  // namespace

RVM_SHARED(word_final_flap);

}  // namespace engb61
