// The syllable estimate of a stretch of input text: each vowel letter
// starts a syllable unless it joins the vowel before it, which it does
// where one of the two is a plain i or u (a glide: "ciao", "quando",
// "piove"), except after the stems whose i is a vowel of its own
// (farmacia, triangolo: set 31, which the letter rules read too).
#include "Engine/Languages/itit61/speech/speech.h"

namespace itit61::speech {
namespace {

#define NSYLLS_USES(X)                                                                                  \
  X(Stream, inp, "inp") X(Value, vow, "inp.letter_type=vow") X(Value, con, "inp.letter_type=con")       \
  X(Value, glid, "inp.letter_type=glid") X(Value, accent, "inp.letter_type=acute_acc")                 \
  X(Text, weak_i, "speech.weak_i") X(Text, weak_u, "speech.weak_u") X(Set, hiatus, "c_rules.ci_vowel")
RVM_USES(NsyllsUses, NSYLLS_USES);

bool estimate_ital_nsylls(rvm::Rule& r, const NsyllsUses& u, rvm::ShortVar count, rvm::PtrVar from, rvm::PtrVar to) {
  // The stretch: each position one token on.
  auto one_on = [&](uint32_t mark) {
    const uint32_t t = mark == 0 ? 0 : r.token_after(mark, u.inp);
    return rvm::is_token(t) ? rvm::tok_right(t) : 0u;
  };
  const uint32_t first = one_on(from.get()), last = one_on(to.get());
  if (first == 0 || last == 0) return true;
  auto letter = [&](uint32_t t) { return r.token_is_any(t, u.vow, u.con, u.glid, u.accent); };
  auto weak = [&](uint32_t t) { return r.token_named(t, u.weak_i) || r.token_named(t, u.weak_u); };
  const rvm::PtrVar word_start = r.ptr_local(), before_vowel = r.ptr_local();
  int16_t n = count.get();
  uint32_t prev = 0, start = first;  // the letter before, and where the word began
  for (uint32_t x = first, guard = 0; x != 0 && x != last && guard < 4096; ++guard) {
    const uint32_t t = r.next_token(x, u.inp);
    if (!rvm::is_token(t)) break;
    if (!letter(t)) {
      start = rvm::tok_right(t);
      prev = 0;
    } else if (r.token_is(t, u.vow)) {
      bool joins = prev != 0 && r.token_is(prev, u.vow) && (weak(prev) || weak(t));
      if (joins) {
        word_start.set(r, start);
        before_vowel.set(r, rvm::tok_right(prev));
        if (r.in_set(u.hiatus, u.inp, word_start, before_vowel)) joins = false;
      }
      if (!joins) ++n;
      prev = t;
    } else {
      prev = t;
    }
    x = rvm::tok_right(t);
    if (r.only_marks_between(x, last, u.inp)) break;
  }
  count.set(r, n);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(estimate_ital_nsylls, 2);

}  // namespace itit61::speech
