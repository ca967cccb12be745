// The UK English program's word-initial creak: a word that begins with a
// vowel starts with a glottal onset after the same vowel, after a pause or
// at the sentence's start, and, when its first vowel is stressed, after a
// reduced vowel. The mark (phone.after=glot) is the acoustic stage's cue.
// A vowel an h stood before does not begin its word: the phrase-level rules
// run again as the text stage's window grows, the h has gone in an earlier
// turn and left its mark (phone.after=h) on the vowel, and a glottal onset
// written over that mark would lose the h.
#include <cstdint>

#include "Engine/Languages/engb61/acoustic/acoustic_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

#define CREAK_USES(X)                                                                                       \
  X(Stream, phone, "phone") X(Stream, word, "word") X(Fences, fence, "creak.fence")                          \
  X(Streams, sync, "creak.sync") X(Ptr, word_ptr, "cur_word_start") X(Ptr, sentence_start, "sentence_origin") \
  X(Short, stress_ref, "stress_ref") X(Value, vow, "phone.class=vow") X(Value, named_n, "phone.name=n")       \
  X(Value, glot, "phone.after=glot") X(Value, after_h, "phone.after=h") X(Field, stress, "phone.stress")     \
  X(Field, level, "word.stress_level") X(Text, pause, "creak.pause") X(Text, phone_x, "creak.x")             \
  X(Text, phone_X, "creak.X")
RVM_USES(CreakUses, CREAK_USES);

bool do_word_initial_creak(rvm::Rule& r, const CreakUses& u, rvm::PtrVar w) {
  const uint32_t at = w.get();
  if (at == 0) return false;
  const uint32_t here = r.context(at, u.phone);
  const uint32_t first = here == 0 ? 0 : r.next_token(here, u.phone);
  const uint32_t before = here == 0 ? 0 : r.token_before(here, u.phone);
  if (first != 0 && (!r.token_is(first, u.vow) || r.token_is(first, u.after_h))) return false;
  const bool same_vowel = before != 0 && first != 0 && r.token_is(before, u.vow) && !r.token_is(before, u.named_n) &&
                          r.token_name(before, u.phone) == r.token_name(first, u.phone);
  const bool after_pause = (before != 0 && r.token_named(before, u.pause)) || r.same(w, u.sentence_start);
  auto stressed_after_reduced = [&] {
    if (!r.synced(w, u.sync) || before == 0 || first == 0) return false;
    if (!r.token_named(before, u.phone_x) && !r.token_named(before, u.phone_X)) return false;
    if (r.field(first, u.stress) != 1) return false;
    const uint32_t word = r.token_after(at, u.word);
    return word != 0 && r.field(word, u.level) >= u.stress_ref.get(r);
  };
  if (!same_vowel && !after_pause && !stressed_after_reduced()) return false;
  // A word without phones has nothing to mark.
  if (first == 0) return false;
  const rvm::PtrVar end = r.ptr_local(rvm::tok_right(first));
  return r.mark(u.glot, u.word_ptr, end);
}

}  // namespace

RVM_SHARED(do_word_initial_creak);

}  // namespace engb61
