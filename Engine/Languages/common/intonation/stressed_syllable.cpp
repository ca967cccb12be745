// The most stressed syllable of the word in hand, where the intonation
// and the durations place a word's accent.
#include <cstdint>

#include "Engine/Languages/common/intonation/intonation_rules.h"

namespace common::intonation {

// find_most_stressed_syll(): the first syllable of the highest stress
// value between the word's ends; a word without syllables leaves the
// mark as it was.
#define MOST_STRESSED_USES(X)                                                                       \
  X(Stream, syllable, "syllable") X(Field, value, "syllable.name") X(Ptr, word_start, "speech_word_start") \
  X(Ptr, word_end, "speech_word_end") X(Ptr, stressed, "stressed_syll_ptr")
RVM_USES(MostStressedUses, MOST_STRESSED_USES);

bool find_most_stressed_syll(rvm::Rule& r, const MostStressedUses& u) {
  const uint32_t start = u.word_start.get(r), end = u.word_end.get(r);
  if (start == 0 || end == 0) return true;
  rvm::Walk walk = r.walk();
  uint32_t best = 0;
  int32_t best_value = 0;
  for (uint32_t x = r.context(start, u.syllable); x != 0 && x != end;) {
    const uint32_t next = r.step(x, u.syllable);
    if (next == 0 || !rvm::is_token(next)) {
      if (next == 0 || next == end) break;
      x = next;
    } else {
      const int32_t v = r.field(next, u.value);
      if (best == 0 || v > best_value) {
        best = x;
        best_value = v;
      }
      x = rvm::tok_right(next);
    }
    walk.step();
  }
  if (best != 0) u.stressed.set(r, best);
  return true;
}
RVM_SHARED(find_most_stressed_syll);

}  // namespace common::intonation
