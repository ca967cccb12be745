// A phonetic block read into phones under one root morph, and one phone
// symbol of it made into its phone. A symbol is
// one character or the two letters of ng; it must span exactly the
// characters it is given, so that a stray letter after a symbol is refused
// rather than dropped. T and Y are Castilian phones and S a Mexican one:
// the other dialect reads no symbol for them, and a block that uses one is
// refused whole.
#include "Engine/Languages/eses61/phonetic/phonetic.h"

#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Languages/common/annotations/phonetic_block.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Runtime/chart/rvm_scan.h"

namespace eses61::phonetic {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

#define SPAN_SPR_USES(X)                         \
  X(Stream, inp, "inp")                          \
  X(Stream, phone, "phone")                      \
  X(Text, symbols, "spr.symbols")                \
  X(Text, phones, "spr.phones")                  \
  X(Text, dialect_only, "spr.dialect_only")      \
  X(Text, ng, "spr.ng")                          \
  X(Text, phone_ng, "spr.phone_ng")              \
  X(Short, dialect, "cur_dialect")               \
  X(Short, castilian, "castilian_dialect")       \
  X(Short, mexican, "mexican_dialect")
RVM_USES(SpanSprUses, SPAN_SPR_USES);

bool insert_span_spr_phone(Rule& r, const SpanSprUses& u, PtrVar from, PtrVar to) {
  const PtrVar after = r.ptr_local();
  // The symbol's characters from `from`, and nothing more before `to`.
  auto spans = [&](const uint8_t* symbol, int32_t count) {
    return r.scan(from, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, count, symbol) == 0 &&
           r.keep_scan(after) && r.only_marks_to(u.inp, after, to, rvm::rightwards);
  };
  // A symbol of one dialect only is 1 (Castilian) or 2 (Mexican).
  const int16_t dialect = u.dialect.get(r);
  const int32_t own = dialect == u.castilian.get(r) ? 1 : dialect == u.mexican.get(r) ? 2 : -1;
  for (int k = 0; k < u.symbols.count && k < u.phones.count; ++k) {
    if (const int32_t only = u.dialect_only.data()[k]; only != 0 && only != own) continue;
    if (spans(u.symbols.data() + k, 1)) return r.insert(u.phone, 1, u.phones.data() + k, from, to);
  }
  if (spans(u.ng.data(), u.ng.count)) return r.insert(u.phone, 1, u.phone_ng.data(), from, to);
  return false;
}

#define SPR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "span_lang", "insert_span_spr_phone")
RVM_USES(SprHookUses, SPR_HOOK_USES);

#define HANDLE_SPR_USES(X)                         \
  X(Stream, inp, "inp")                            \
  X(Stream, phone, "phone")                        \
  X(Stream, morph, "morph")                        \
  X(Text, close, "spr.close")                      \
  X(Text, greek_word_end, "spr.greek_word_end")    \
  X(Text, separator, "spr.skip")                   \
  X(Text, root, "spr.root")                        \
  X(Value, digit, "inp.character_type=digit")      \
  X(Value, vow, "phone.class=vow")                 \
  X(Field, stress, "phone.stress")                 \
  X(Short, max_stress, "spr_max_stress")           \
  X(Short, from_dictionary, "spr_from_dictionary") \
  X(Short, vowel_count, "spr_vowel_count")         \
  X(Short, word_pending, "spr_word_pending")       \
  X(Short, number, "anno_digit")                   \
  X(Token, scratch, "anno_token")                  \
  X(Ptr, vowel_start, "tmp_ptr1")                  \
  X(Ptr, vowel_end, "tmp_ptr2")                    \
  X(Ptr, chart_start, "chart_start")               \
  X(Rule, end_of_word, "end_of_word")              \
  X(Rule, token_to_number, "token_to_number")      \
  X(Rule, quotes, "find_pair_of_single_quotes")    \
  X(Rule, insert_phone, "insert_spr_phone")        \
  X(Rule, mark_syll, "mark_spr_syll_vals")         \
  X(Rule, delete_invalid, "delete_invalid_SPR")
RVM_USES(HandleSprUses, HANDLE_SPR_USES);

// Spanish marks primary stress only; a block read, from the text or a
// dictionary, leaves its word to be made over it.
int16_t block_dictionary_mode(Rule& r, const HandleSprUses& u) { return u.from_dictionary.get(r); }
int16_t block_max_stress(Rule& r, const HandleSprUses& u) { return u.max_stress.get(r); }
void block_read(Rule& r, const HandleSprUses& u, PtrVar, PtrVar, ShortVar) { u.word_pending.set(r, int16_t{1}); }
// Greek, which this program speaks, gets every word from its text front as
// a block of its own: a block closed by the Greek word-end character ends
// its word whatever follows it (a mark glued to it, another block).
bool block_word_end(Rule& r, const HandleSprUses& u, PtrVar end) {
  if (elgr61::greek_in_force() && r.scan(end, u.inp, rvm::leftwards) && r.text(u.greek_word_end)) return true;
  return r.call(u.end_of_word, end);
}

// handle_SPR(start, open, end, mode): the block whose first symbol follows
// `open`. A block that breaks a rule leaves no phone and fails, so that its
// caller reads the text as it stands.
bool handle_SPR(Rule& r, const HandleSprUses& u, PtrVar start, PtrVar open, PtrVar end, ShortVar mode) {
  return lang_common::phonetic_block::read(r, u, start, open, end, mode);
}

}  // namespace

RVM_SHARED(handle_SPR);
RVM_SHARED(insert_span_spr_phone);
RVM_SHARED_AS(insert_spr_phone, (lang_common::frame::language_making_hook<SprHookUses>));

}  // namespace eses61::phonetic
