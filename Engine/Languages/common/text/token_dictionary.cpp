// The token dictionary's lookup every program binds: the spans of a token
// tried longest first, each through the user's main dictionary before the
// program's own, and the replacement read again from the top of the token
// chain.
#include <vector>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

#define TOK_DICT_ENTRY_USES(X)                      \
  X(Stream, inp, "inp")                             \
  X(Value, backquote, "inp.name=`")                 \
  X(Text, space, "blank")                           \
  X(Text, block_open, "spr.open")                   \
  X(Ptr, reproc_end, "reproc_end")                  \
  X(Short, reproc_active, "reproc_active")          \
  X(Short, reproc_dictionary, "reproc_dictionary")  \
  X(Short, user_dicts, "user_dicts_on")             \
  X(Short, main_volume, "user_dict_main")           \
  X(Rule, built_in, "tok_dict")
RVM_USES(TokDictEntryUses, TOK_DICT_ENTRY_USES);

// A translation of the user's main dictionary (typed by the user or
// downloaded) is read again from the top of the token chain, where an
// inline command would be obeyed. It may carry words, signs and phonetic
// blocks, which stored dictionaries rely on; any other backquote becomes
// a blank, so that a command in it is read as the text it is.
void disarm_commands(rvm::Rule& r, const TokDictEntryUses& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local();
  p.set(r, start.get());
  for (int n = 0; n < kMaxInputRun && p.get() != 0 && !r.same(p, end); ++n) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp))) break;
    const bool command = r.is(u.backquote);
    if (!(r.over_token() && r.keep_scan(q))) break;
    if (command && !(r.scan(q, u.inp, rvm::rightwards) && r.text(u.block_open))) r.insert(u.space, p, q);
    p.set(r, q.get());
  }
}

bool tok_dict_entry(rvm::Rule& r, const TokDictEntryUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  bool found = false;
  if (u.user_dicts.get(r) == 1 && r.native(callUserDictLookup, u.main_volume.cell(r), start.cell(), end.cell()) == 0) {
    disarm_commands(r, u, start, end);
    found = true;
  }
  if (!found && !r.call(u.built_in, start, end)) return false;
  u.reproc_end.set(r, end.get());
  u.reproc_active.set(r, u.reproc_dictionary.get(r));
  return true;
}

#define TOK_LOOKUP_USES(X)                        \
  X(Stream, inp, "inp")                           \
  X(Value, blank, "inp.name= ")                   \
  X(Value, punct, "inp.character_type=punct")     \
  X(Value, letter, "inp.character_type=letter")   \
  X(Value, digit, "inp.character_type=digit")     \
  X(Value, close_paren, "inp.name=)")             \
  X(Value, close_bracket, "inp.name=]")           \
  X(Value, dquote, "inp.name=\"")                 \
  X(Value, quote, "inp.name='")                   \
  X(Value, right_dquote, "inp.name=\x94")         \
  X(Value, right_guillemet, "inp.name=\xbb")      \
  X(Ptr, reproc_end, "reproc_end")                \
  X(Ptr, input_end, "input_end")                  \
  X(Rule, end_of_word, "end_of_word")             \
  X(Rule, entry, "tok_dict_entry")
RVM_USES(TokLookupUses, TOK_LOOKUP_USES);

bool tok_lookup(rvm::Rule& r, const TokLookupUses& u, rvm::PtrVar tok) {
  if (u.reproc_end.get(r) != 0) return false;
  // The token's characters up to the first blank: the mark after each,
  // and whether it is punctuation, a letter or digit, a closer.
  struct Char {
    uint32_t after;
    bool punct, alnum, closer;
  };
  std::vector<Char> chars;
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, tok.get());
  for (int n = 0; n < kMaxInputRun && !r.same(p, u.input_end); ++n) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp)) || r.is(u.blank)) break;
    Char c{};
    c.punct = r.is(u.punct);
    c.alnum = r.is(u.letter) || r.is(u.digit);
    c.closer = r.is(u.close_paren) || r.is(u.close_bracket) || r.is(u.dquote) || r.is(u.quote) ||
               r.is(u.right_dquote) || r.is(u.right_guillemet);
    if (!(r.over_token() && r.keep_scan(p))) break;
    c.after = p.get();
    chars.push_back(c);
  }
  // Trailing punctuation is never part of the span.
  std::size_t e = chars.size();
  while (e > 0 && chars[e - 1].punct) --e;
  if (e == 0) return false;
  bool closers_only = true;
  for (std::size_t i = 0; i < e && closers_only; ++i) closers_only = chars[i].closer;
  if (closers_only) return false;
  // The longest span first, then each shorter one that ends before a run
  // of letters and digits.
  const rvm::PtrVar end = r.ptr_local();
  while (e > 0) {
    if (!chars[e - 1].punct) {
      end.set(r, chars[e - 1].after);
      if (r.call(u.end_of_word, end) && r.call(u.entry, tok, end)) return true;
    }
    while (e > 0 && chars[e - 1].alnum) --e;
    if (e == 0) return false;
    --e;
  }
  return false;
}

}  // namespace

RVM_SHARED(tok_dict_entry);
RVM_SHARED(tok_lookup);

}  // namespace lang_common::text
