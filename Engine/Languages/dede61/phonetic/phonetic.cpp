// German phonetic input: a phonetic string, in the notation the print-out
// writes, read into phones with their stress and syllables under one root
// morph, through the phonetic block walk every program shares; its
// separators end syllables. A string the reader refuses leaves the chart
// as it was.
#include "Engine/Languages/dede61/phonetic/phonetic_rules.h"

#include "Engine/Languages/common/annotations/phonetic_block.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Runtime/chart/rvm_scan.h"

namespace dede61::phonetic {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

// The phone table's 50 entries; entry 43 is the vocalic r record.
constexpr int kEntries = 50, kVocalicR = 43;

#define GER_SPR_PHONE_USES(X)                         \
  X(Stream, inp, "inp")                               \
  X(Stream, phone, "phone")                           \
  X(Texts, symbol, "gerspr.sym1..gerspr.sym50")       \
  X(Texts, phone_a, "gerspr.ph1..gerspr.ph42")        \
  X(Texts, phone_b, "gerspr.ph44..gerspr.ph50")       \
  X(Token, vocalic_r, "vocalic_r_phone")
RVM_USES(GerSprPhoneUses, GER_SPR_PHONE_USES);

// insert_ger_spr_phone(from, to): the first entry whose symbol spans
// exactly the characters from `from` to `to` gives the phone.
bool insert_ger_spr_phone(Rule& r, const GerSprPhoneUses& u, PtrVar from, PtrVar to) {
  const PtrVar after = r.ptr_local();
  for (int k = 1; k <= kEntries; ++k) {
    if (!(r.scan(from, u.inp, rvm::rightwards) && r.text(u.symbol[k]) && r.keep_scan(after) &&
          r.only_marks_to(u.inp, after, to, rvm::rightwards)))
      continue;
    if (k == kVocalicR) return r.insert_token(u.phone, u.vocalic_r.cell(r), from, to);
    return r.insert(k < kVocalicR ? u.phone_a[k] : u.phone_b[k], from, to);
  }
  return false;
}

#define GER_SPR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "insert_ger_spr_phone")
RVM_USES(GerSprHookUses, GER_SPR_HOOK_USES);

#define GER_HANDLE_SPR_USES(X)                     \
  X(Stream, inp, "inp")                            \
  X(Stream, phone, "phone")                        \
  X(Stream, morph, "morph")                        \
  X(Stream, syllable, "syllable")                  \
  X(Text, close, "gerspr.close")                   \
  X(Text, separator, "gerspr.syll")                \
  X(Text, nosyll, "gerspr.nosyll")                 \
  X(Text, root, "gerspr.morph")                    \
  X(Value, digit, "inp.character_type=digit")      \
  X(Value, vow, "phone.class=vow")                 \
  X(Field, stress, "phone.stress")                 \
  X(Short, vowel_count, "spr_vowel_count")         \
  X(Short, word_pending, "spr_word_pending")       \
  X(Short, number, "anno_number")                  \
  X(Token, scratch, "anno_digit_token")            \
  X(Ptr, vowel_start, "spr_vowel_start")           \
  X(Ptr, vowel_end, "spr_vowel_end")               \
  X(Ptr, chart_start, "chart_start")               \
  X(Rule, end_of_word, "end_of_word")              \
  X(Rule, token_to_number, "token_to_number")      \
  X(Rule, quotes, "find_pair_of_single_quotes")    \
  X(Rule, insert_phone, "insert_spr_phone")        \
  X(Rule, mark_syll, "mark_spr_syll_vals")         \
  X(Rule, delete_invalid, "delete_invalid_SPR")
RVM_USES(GerHandleSprUses, GER_HANDLE_SPR_USES);

// Mode 1 is a root dictionary's string; the stress digits are 0, 1 and 2;
// a string read leaves its word to the word builder.
int16_t block_dictionary_mode(Rule&, const GerHandleSprUses&) { return 1; }
int16_t block_max_stress(Rule&, const GerHandleSprUses&) { return 2; }
void block_read(Rule& r, const GerHandleSprUses& u, PtrVar, PtrVar, ShortVar) { u.word_pending.set(r, int16_t{1}); }

// A separator ends the syllable, which must hold a vowel: a syllable
// boundary just left of it. Right after the string's opening and right
// before its closing it makes nothing.
bool block_separator(Rule& r, const GerHandleSprUses& u, PtrVar at, PtrVar after) {
  return lang_common::phonetic_block::syllable_end_separator(r, u, at, after);
}

// handle_SPR(start, open, end, mode): the string whose first item follows
// `open`.
bool handle_SPR(Rule& r, const GerHandleSprUses& u, PtrVar start, PtrVar open, PtrVar end, ShortVar mode) {
  return lang_common::phonetic_block::read(r, u, start, open, end, mode);
}

}  // namespace

RVM_SHARED(handle_SPR);
RVM_SHARED_AS(insert_spr_phone, (lang_common::frame::language_making_hook<GerSprHookUses>));
RVM_SHARED(insert_ger_spr_phone);

}  // namespace dede61::phonetic
