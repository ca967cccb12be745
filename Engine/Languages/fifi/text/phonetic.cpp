// Finnish phonetic input: a phonetic block, in the notation the printout
// writes, read into phones with their stress and syllables under one root
// morph whose phones are the block's, through the phonetic block walk
// every program shares; its syllable marks end syllables, each of which
// must hold a vowel. One symbol of a block made into its phone: a
// consonant, a glide after a vowel of its own syllable, the vowel ao
// (quoted, 'ao'), or a vowel, long when the long mark follows it inside
// its quotes ('a:'). A block the reader refuses leaves the chart as it
// was.
#include "Engine/Languages/common/annotations/phonetic_block.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/fifi/text/text.h"
#include "Engine/Runtime/chart/rvm_scan.h"

namespace fifi::text {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

#define FIN_SPR_PHONE_USES(X)                           \
  X(Stream, inp, "inp")                                 \
  X(Stream, phone, "phone")                             \
  X(Value, vow, "phone.class=vow")                      \
  X(Value, long_, "phone.length=long")                  \
  X(Text, consonants, "fin_spr.consonants")             \
  X(Text, consonant_phones, "fin_spr.consonant_phones") \
  X(Text, glides, "fin_spr.glides")                     \
  X(Text, glide_phones, "fin_spr.glide_phones")         \
  X(Text, pair, "fin_spr.pair")                         \
  X(Text, pair_phone, "fin_spr.pair_phone")             \
  X(Text, vowels, "fin_spr.vowels")                     \
  X(Text, vowel_phones, "fin_spr.vowel_phones")         \
  X(Text, long_mark, "fin_spr.long")                    \
  X(Streams, glide_sync, "fin_spr.glide_boundary")
RVM_USES(FinSprPhoneUses, FIN_SPR_PHONE_USES);

// insert_fin_spr_phone(from, to): the symbol spanning the characters from
// `from` to `to` made into its phone.
bool insert_fin_spr_phone(Rule& r, const FinSprPhoneUses& u, PtrVar from, PtrVar to) {
  const PtrVar after = r.ptr_local();
  // The symbol's characters from `from`; `after` is left after them.
  auto begins = [&](const uint8_t* symbol, int32_t count) {
    return r.scan(from, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, count, symbol) == 0 &&
           r.keep_scan(after);
  };
  auto whole = [&] { return r.only_marks_to(u.inp, after, to, rvm::rightwards); };
  auto spans = [&](const uint8_t* symbol, int32_t count) { return begins(symbol, count) && whole(); };
  // 1. A consonant.
  for (int k = 0; k < u.consonants.count && k < u.consonant_phones.count; ++k)
    if (spans(u.consonants.data() + k, 1)) return r.insert(u.phone, 1, u.consonant_phones.data() + k, from, to);
  // 2. A glide, only after a vowel of the same syllable.
  for (int k = 0; k < u.glides.count && k < u.glide_phones.count; ++k) {
    if (!spans(u.glides.data() + k, 1)) continue;
    const uint32_t at = r.context(from.get(), u.phone, rvm::leftwards);
    const uint32_t before = at == 0 ? 0 : r.next_token(at, u.phone, rvm::leftwards);
    if (before == 0 || r.synced(from, u.glide_sync) || !r.token_is(before, u.vow)) return false;
    return r.insert(u.phone, 1, u.glide_phones.data() + k, from, to);
  }
  // 3. The vowel of two characters.
  if (spans(u.pair.data(), u.pair.count)) return r.insert(u.pair_phone, from, to);
  // 4. A vowel, long before the long mark.
  for (int k = 0; k < u.vowels.count && k < u.vowel_phones.count; ++k) {
    if (!begins(u.vowels.data() + k, 1)) continue;
    const PtrVar vowel_end = r.ptr_local();
    vowel_end.set(r, after.get());
    if (!r.insert(u.phone, 1, u.vowel_phones.data() + k, from, to)) return false;
    const bool long_vowel = r.consume(u.long_mark, vowel_end) && r.only_marks_to(u.inp, vowel_end, to, rvm::rightwards);
    if (long_vowel) return r.mark(u.long_, from, to);
    // A symbol followed by anything else is none; the block's reader
    // takes the phone away with the rest of the block.
    return r.only_marks_to(u.inp, after, to, rvm::rightwards);
  }
  return false;
}

#define FIN_SPR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "insert_fin_spr_phone")
RVM_USES(FinSprHookUses, FIN_SPR_HOOK_USES);

#define FIN_HANDLE_SPR_USES(X)                     \
  X(Stream, inp, "inp")                            \
  X(Stream, phone, "phone")                        \
  X(Stream, morph, "morph")                        \
  X(Stream, syllable, "syllable")                  \
  X(Text, close, "fin_spr.close")                  \
  X(Text, separator, "fin_spr.syllable")           \
  X(Text, nosyll, "fin_spr.no_syllable")           \
  X(Text, root, "fin_spr.morph")                   \
  X(Value, digit, "inp.character_type=digit")      \
  X(Value, vow, "phone.class=vow")                 \
  X(Value, from_block, "morph.phonesAssigned=spr") \
  X(Field, stress, "phone.stress")                 \
  X(Short, vowel_count, "spr_syllable_vowels")     \
  X(Short, spr_word, "spr_word")                   \
  X(Short, max_stress, "max_stress_digit")         \
  X(Short, root_context, "spr_root_context")       \
  X(Short, number, "anno_digit_value")             \
  X(Token, scratch, "anno_digit_token")            \
  X(Ptr, vowel_start, "spr_vowel_start")           \
  X(Ptr, vowel_end, "spr_vowel_end")               \
  X(Ptr, chart_start, "chart_start")                 \
  X(Rule, end_of_word, "end_of_word")              \
  X(Rule, token_to_number, "token_to_number")      \
  X(Rule, quotes, "find_pair_of_single_quotes")    \
  X(Rule, insert_phone, "insert_spr_phone")        \
  X(Rule, mark_syll, "mark_spr_syll_vals")         \
  X(Rule, delete_invalid, "delete_invalid_SPR")
RVM_USES(FinHandleSprUses, FIN_HANDLE_SPR_USES);

// The stress digits are 0 to max_stress_digit; a root dictionary's block
// comes in its own context; the block's morph takes its phones from the
// block, and the word being made is phonetic input.
int16_t block_dictionary_mode(Rule& r, const FinHandleSprUses& u) { return u.root_context.get(r); }
int16_t block_max_stress(Rule& r, const FinHandleSprUses& u) { return u.max_stress.get(r); }
void block_read(Rule& r, const FinHandleSprUses& u, PtrVar start, PtrVar end, ShortVar) {
  r.mark(u.from_block, start, end);
  u.spr_word.set(r, int16_t{1});
}
bool block_separator(Rule& r, const FinHandleSprUses& u, PtrVar at, PtrVar after) {
  return lang_common::phonetic_block::syllable_end_separator(r, u, at, after);
}
// A last syllable of one vowel needs no stress digit, and gets none.
bool block_lone_vowel_primary(Rule&, const FinHandleSprUses&) { return false; }

// handle_SPR(start, open, end, context): the block whose first item
// follows `open`.
bool handle_SPR(Rule& r, const FinHandleSprUses& u, PtrVar start, PtrVar open, PtrVar end, ShortVar context) {
  return lang_common::phonetic_block::read(r, u, start, open, end, context);
}

}  // namespace

RVM_SHARED(handle_SPR);
RVM_SHARED_AS(insert_spr_phone, (lang_common::frame::language_making_hook<FinSprHookUses>));
RVM_SHARED(insert_fin_spr_phone);

}  // namespace fifi::text
