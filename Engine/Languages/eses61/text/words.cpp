// The word-boundary tests: a word ends at a mark when punctuation, a
// delimiter, the input's end or the word-end character follows it, also
// after a run of the trailing character; it begins after a word-start
// character or an opened parenthesis. They move nothing.
#include "Engine/Languages/eses61/text/words.h"

#include "Engine/Languages/common/frame/frame.h"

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

#define BEG_OF_WORD_USES(X)                                           \
  X(Stream, inp, "inp")                                               \
  X(Ptr, text_start, "text_start_mark")                               \
  X(Texts, word_start, "words.start_blank words.start_hyphen words.start_slash words.start_dash") \
  X(Text, leading, "words.leading")                                   \
  X(Texts, opening, "words.open_blank words.open_question words.open_exclamation words.open_guillemet " \
                    "words.open_quote words.open_dquote words.open_apostrophe")
RVM_USES(BegOfWordUses, BEG_OF_WORD_USES);

bool named_any(const rvm::Rule& r, uint32_t t, const rvm::use::Texts& list) {
  for (const rvm::use::Text& l : list)
    if (r.token_named(t, l)) return true;
  return false;
}

// A word begins at a mark after a blank, a hyphen, a slash or a dash, at
// the start of the text, or after a run of opening parentheses that
// itself follows a blank, an opening mark or quotation mark.
bool beg_of_word(rvm::Rule& r, const BegOfWordUses& u, rvm::PtrVar at) {
  const uint32_t start = u.text_start.get(r);
  auto at_start = [&](uint32_t x) { return start != 0 && r.only_marks_between(start, x, u.inp); };
  if (at_start(at.get())) return true;
  uint32_t t = r.token_before(r.context(at.get(), u.inp, rvm::Dir::left), u.inp);
  if (t == 0) return false;
  if (named_any(r, t, u.word_start)) return true;
  int run = 0;
  for (; run < 4096 && t != 0 && r.token_named(t, u.leading); ++run) {
    if (at_start(rvm::tok_left(t))) return true;
    t = r.token_before(rvm::tok_left(t), u.inp);
  }
  return run > 0 && t != 0 && named_any(r, t, u.opening);
}

}  // namespace

RVM_SHARED(end_of_word);
RVM_SHARED(beg_of_word);

}  // namespace eses61::text
