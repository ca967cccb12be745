// Counting the words between two marks, for the rules that size phrases.
#include "Engine/Languages/common/phrasing/words.h"

namespace common::phrasing {
namespace {

#define NUM_WORDS_USES(X) X(Stream, word, "word")
RVM_USES(NumWordsUses, NUM_WORDS_USES);

// The words whose tokens lie between the marks (either mark may be of any
// stream: the count starts at the first word boundary at or after the
// first and stops at the second's).
bool num_words_in_range(rvm::Rule& r, const NumWordsUses& u, rvm::PtrVar from, rvm::PtrVar to, rvm::ShortVar count) {
  int16_t n = 0;
  if (from.get() != 0 && to.get() != 0) {
    uint32_t x = r.context(from.get(), u.word);
    const uint32_t stop = r.context(to.get(), u.word);
    auto walk = r.walk();
    while (x != 0 && !r.only_marks_between(x, stop, u.word)) {
      walk.step();
      const uint32_t t = r.next_token(x, u.word);
      if (t == 0) break;
      ++n;
      x = rvm::tok_right(t);
    }
  }
  count.set(r, n);
  return true;
}

}  // namespace

RVM_SHARED(num_words_in_range);

}  // namespace common::phrasing
