// The word-boundary tests: a word ends at a mark when punctuation, a
// delimiter, the input's end or the word-end character follows it, also
// after a run of the trailing character; it begins after a word-start
// character or an opened parenthesis. They move nothing. And the record
// every new word starts from.
#include "Engine/Languages/eses61/text/words.h"

#include <cstring>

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

#define INIT_WORD_USES(X)          \
  X(Token, word, "cur_word")       \
  X(Token, start, "default_word")  \
  X(Field, name, "word.name")      \
  X(Field, reproc, "word.reproc")
RVM_USES(InitWordUses, INIT_WORD_USES);

// The next word starts at the defaults, numbered after the word before,
// and keeps that word's reprocessing state: the words of one rewritten
// token are all read as rewritten.
bool init_word(rvm::Rule& r, const InitWordUses& u) {
  const int32_t number = lang_common::field_word(u.word.cell(r), u.name);
  const int32_t reproc = lang_common::field_word(u.word.cell(r), u.reproc);
  const rvm_stream_decl* d = rvm::stream_decl(u.word.stream);
  std::memcpy(static_cast<unsigned char*>(u.word.cell(r)) + 4, static_cast<const unsigned char*>(u.start.cell(r)) + 4,
              static_cast<std::size_t>(d->data_length));
  lang_common::set_field(r, u.word, u.name, rvm::kTypeShort, number + 1);
  lang_common::set_field(r, u.word, u.reproc, rvm::kTypeShort, reproc);
  return true;
}

}  // namespace

RVM_SHARED(end_of_word);
RVM_SHARED(beg_of_word);
RVM_SHARED(init_word);

}  // namespace eses61::text
