// The word-boundary test: a word ends at a mark when punctuation, a
// delimiter, the input's end or the word-end character follows it, also
// after a run of the trailing character. It moves nothing.
#include "Engine/Languages/eses61/text/words.h"

namespace eses61::text {
namespace {

#define END_OF_WORD_USES(X)                           \
  X(Stream, inp, "inp")                               \
  X(Value, punct, "inp.character_type=punct")         \
  X(Value, delimiter, "inp.character_type=eow_dlmtr") \
  X(Ptr, input_end, "input_end")                      \
  X(Text, word_end, "words.word_end")                 \
  X(Text, trailing, "words.trailing")
RVM_USES(EndOfWordUses, END_OF_WORD_USES);

bool end_of_word(rvm::Rule& r, const EndOfWordUses& u, rvm::PtrVar at) {
  uint32_t x = at.get();
  for (int run = 0; x != 0 && run < 4096; ++run) {
    if (r.only_marks_between(x, u.input_end.get(r), u.inp)) return true;
    const uint32_t t = r.next_token(x, u.inp);
    if (t == 0) return true;
    if (r.token_is(t, u.punct) || r.token_is(t, u.delimiter) || r.token_named(t, u.word_end)) return true;
    // A run of the trailing character, then the test again after it.
    if (!r.token_named(t, u.trailing)) return false;
    x = rvm::tok_right(t);
  }
  return false;
}

}  // namespace

RVM_SHARED(end_of_word);

}  // namespace eses61::text
