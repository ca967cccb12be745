// A phonetic block read into phones under one root morph, and one symbol
// of it made into its phone. A symbol is one character, or two between
// single quotes ('ng'); it must span exactly the characters it is given,
// so that a stray letter after a symbol refuses the block rather than
// being dropped. A stress digit above 2, a symbol that is no French phone,
// or two vowels without a primary stress refuse the block whole; a block
// of one vowel gives it the primary stress.
#include "Engine/Languages/frfr61/phonetic/phonetic.h"

#include "Engine/Languages/common/annotations/phonetic_block.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Runtime/chart/rvm_scan.h"

namespace frfr61::phonetic {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

#define FREN_SPR_USES(X)                  \
  X(Stream, inp, "inp")                   \
  X(Stream, phone, "phone")               \
  X(Text, symbols, "spr.symbols")         \
  X(Text, phones, "spr.phones")           \
  X(Text, pairs, "spr.pairs")             \
  X(Text, pair_phones, "spr.pair_phones")
RVM_USES(FrenSprUses, FREN_SPR_USES);

bool insert_fren_spr_phone(Rule& r, const FrenSprUses& u, PtrVar from, PtrVar to) {
  const PtrVar after = r.ptr_local();
  // The symbol's characters from `from`, and nothing more before `to`.
  auto spans = [&](const uint8_t* symbol, int32_t count) {
    return r.scan(from, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, count, symbol) == 0 &&
           r.keep_scan(after) && r.only_marks_to(u.inp, after, to, rvm::rightwards);
  };
  for (int k = 0; k < u.symbols.count && k < u.phones.count; ++k)
    if (spans(u.symbols.data() + k, 1)) return r.insert(u.phone, 1, u.phones.data() + k, from, to);
  for (int k = 0; 2 * k + 1 < u.pairs.count && k < u.pair_phones.count; ++k)
    if (spans(u.pairs.data() + 2 * k, 2)) return r.insert(u.phone, 1, u.pair_phones.data() + k, from, to);
  return false;
}

#define SPR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "insert_fren_spr_phone")
RVM_USES(SprHookUses, SPR_HOOK_USES);
#define PRINT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "print_fren_SPR")
RVM_USES(PrintHookUses, PRINT_HOOK_USES);

#define HANDLE_SPR_USES(X)                         \
  X(Stream, inp, "inp")                            \
  X(Stream, phone, "phone")                        \
  X(Stream, morph, "morph")                        \
  X(Text, close, "spr.close")                      \
  X(Text, separator, "spr.skip")                   \
  X(Text, root, "spr.root")                        \
  X(Value, digit, "inp.character_type=digit")      \
  X(Value, vow, "phone.class=vow")                 \
  X(Field, stress, "phone.stress")                 \
  X(Short, max_stress, "max_spr_stress")           \
  X(Short, from_dictionary, "spr_in_dict")         \
  X(Short, vowel_count, "spr_nucleus_count")       \
  X(Short, spr_word, "word_is_spr")                \
  X(Short, word_pending, "spr_word_pending")       \
  X(Short, number, "anno_number")                  \
  X(Token, scratch, "anno_digit_tok")              \
  X(Ptr, vowel_start, "spr_vowel_start")           \
  X(Ptr, vowel_end, "spr_vowel_end")               \
  X(Ptr, chart_start, "chart_start")               \
  X(Rule, end_of_word, "end_of_word")              \
  X(Rule, token_to_number, "token_to_number")      \
  X(Rule, quotes, "find_pair_of_single_quotes")    \
  X(Rule, insert_phone, "insert_spr_phone")        \
  X(Rule, mark_syll, "mark_spr_syll_vals")         \
  X(Rule, delete_invalid, "delete_invalid_SPR")
RVM_USES(HandleSprUses, HANDLE_SPR_USES);

// The stress digits go up to 2; a block read marks its word as given in
// phonetic notation, and a block of the text waits for the word builder
// to make its phones one word (built over its characters instead, the
// word's edges fell inside the phones and the sentence failed).
int16_t block_dictionary_mode(Rule& r, const HandleSprUses& u) { return u.from_dictionary.get(r); }
int16_t block_max_stress(Rule& r, const HandleSprUses& u) { return u.max_stress.get(r); }
void block_read(Rule& r, const HandleSprUses& u, PtrVar, PtrVar, ShortVar mode) {
  u.spr_word.set(r, int16_t{1});
  if (mode.get() != u.from_dictionary.get(r)) u.word_pending.set(r, int16_t{1});
}

// handle_SPR(start, open, end, mode): the block whose first symbol follows
// `open`. A block that breaks a rule leaves no phone and fails, so that its
// caller reads the text as it stands.
bool handle_SPR(Rule& r, const HandleSprUses& u, PtrVar start, PtrVar open, PtrVar end, ShortVar mode) {
  return lang_common::phonetic_block::read(r, u, start, open, end, mode);
}

#define NEXT_VOWEL_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Stream, phone, "phone")                   \
  X(Value, vow, "phone.class=vow")            \
  X(Rule, quotes, "find_pair_of_single_quotes") \
  X(Rule, insert_phone, "insert_spr_phone")
RVM_USES(NextVowelUses, NEXT_VOWEL_USES);

// next_phone_is_vowel(p, e1, e2): the symbols of a phonetic string from p,
// each made into its phone, up to and with the first vowel. On success p
// and e2 stand after the vowel's symbol and e1 at its end (a quoted pair's
// closing quote); a symbol that is no phone, or the string's end before a
// vowel, fails with the pointers as they were.
bool next_phone_is_vowel(Rule& r, const NextVowelUses& u, PtrVar p, PtrVar e1, PtrVar e2) {
  const PtrVar cur = r.ptr_local(), end = r.ptr_local(), next = r.ptr_local();
  cur.set(r, p.get());
  rvm::Walk walk = r.walk();
  for (;;) {
    if (!(r.scan(cur, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(end))) return false;
    next.set(r, end.get());
    if (!r.call(u.quotes, cur, end, next)) return false;
    if (!r.call(u.insert_phone, cur, end)) return false;
    if (r.scan(cur, u.phone, rvm::rightwards) && r.is(u.vow)) break;
    cur.set(r, next.get());
    walk.step();
  }
  p.set(r, next.get());
  e1.set(r, end.get());
  return e2.set(r, next.get());
}

}  // namespace

RVM_SHARED(handle_SPR);
RVM_SHARED_LOCALS(next_phone_is_vowel, 3);
RVM_SHARED(insert_fren_spr_phone);
RVM_SHARED_AS(insert_spr_phone, (lang_common::frame::language_making_hook<SprHookUses>));
RVM_SHARED_AS(lang_specific_SPR, (lang_common::frame::language_making_hook<PrintHookUses>));

}  // namespace frfr61::phonetic
