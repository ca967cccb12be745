// Counting the words between two marks, for the rules that size phrases.
#include "Engine/Languages/common/phrasing/phrasing_rules.h"

namespace lang_common::phrasing {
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

#define NUM_TOKENS_USES(X)           \
  X(Short, language, "cur_lang")     \
  X(Short, chinese, "lang_chinese")  \
  X(Rule, words, "num_words_in_range")
RVM_USES(NumTokensUses, NUM_TOKENS_USES);

// The phrase sizes' count of words; a language written without blanks
// counts no words this way and leaves the count as it is.
bool num_tokens_in_range(rvm::Rule& r, const NumTokensUses& u, rvm::PtrVar from, rvm::PtrVar to,
                         rvm::ShortVar count) {
  if (u.language.get(r) != u.chinese.get(r)) r.call(u.words, from, to, count);
  return true;
}

#define INSIDE_TOKEN_USES(X)                         \
  X(Stream, inp, "inp")                              \
  X(Stream, char_count, "char_count")                \
  X(Value, letter, "inp.character_type=letter")      \
  X(Value, digit, "inp.character_type=digit")
RVM_USES(InsideTokenUses, INSIDE_TOKEN_USES);

// Whether the position lies inside one token of the input as it was read
// (the words a number or an abbreviation was rewritten into): going left
// over the blanks and marks before it, a letter or digit comes before the
// start of an input token's count.
bool inside_orig_inp_token(rvm::Rule& r, const InsideTokenUses& u, rvm::PtrVar position) {
  uint32_t x = position.get() == 0 ? 0 : r.context(position.get(), u.inp, rvm::Dir::left);
  auto walk = r.walk();
  while (x != 0) {
    walk.step();
    if (r.on_stream(x, u.char_count)) return false;
    const uint32_t n = r.step(x, u.inp, rvm::Dir::left);
    if (n == 0) return false;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    if (r.token_is_any(n, u.letter, u.digit)) return true;
    x = rvm::tok_left(n);
  }
  return false;
}

}  // namespace

RVM_SHARED(num_words_in_range);
RVM_SHARED(num_tokens_in_range);
RVM_SHARED(inside_orig_inp_token);

}  // namespace lang_common::phrasing
