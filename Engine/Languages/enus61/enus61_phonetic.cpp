// Phonetic input blocks: a pronunciation given as phone symbols in the
// input becomes phone tokens with their stress under one root morph; the
// symbol table turns one symbol character into its phone. The block's
// walk and its small steps are the common folder's
// (Engine/Languages/common/annotations/).
#include <cstdint>

#include "Engine/Languages/enus61/enus61_bodies.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Languages/common/annotations/phonetic_block.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

// The symbol table: the symbol characters, the phone of each entry and its
// flags (1 syllabic, 2 only in the program's own variety of English), in
// test order.
#define SYMBOLS_USES(X)                   \
  X(Stream, inp, "inp")                   \
  X(Stream, phone, "phone")               \
  X(Text, symbols, "spr.symbols")         \
  X(Text, phones, "spr.phones")           \
  X(Text, flags, "spr.flags")             \
  X(Value, son, "phone.sonority=son")     \
  X(Value, vow, "phone.class=vow")        \
  X(Short, dialect, "dialect")            \
  X(Short, own, "own_variety")
RVM_USES(SymbolsUses, SYMBOLS_USES);

bool insert_eng_spr_phone(Rule& r, const SymbolsUses& u, PtrVar from, PtrVar to) {
  const bool own_dialect = u.dialect.get(r) == u.own.get(r);
  for (int k = 0; k < u.symbols.count && k < u.phones.count; ++k) {
    const uint8_t flags = u.flags.data()[k];
    if ((flags & 2) != 0 && !own_dialect) continue;
    // Only the one character after from is compared.
    if (!(r.scan(from, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, 1, u.symbols.data() + k) == 0)) continue;
    if (!r.insert(u.phone, 1, u.phones.data() + k, from, to)) continue;  // refused: the next entry
    if ((flags & 1) != 0) {
      // A syllabic nasal: sonorant, and a syllable nucleus.
      r.mark(u.son, from, to);
      r.mark(u.vow, from, to);
    }
    return true;
  }
  return false;
}

bool breakup_spr_phones(Rule&, const rvm::NoUses&, PtrVar, PtrVar) { return true; }

#define INSERT_SPR_USES(X)                    \
  X(Short, language, "current_language")      \
  X(Short, english, "lang_english")           \
  X(Rule, insert_eng, "insert_eng_spr_phone")
RVM_USES(InsertSprUses, INSERT_SPR_USES);

bool insert_spr_phone(Rule& r, const InsertSprUses& u, PtrVar from, PtrVar to) {
  if (u.language.get(r) != u.english.get(r)) return true;
  return r.call(u.insert_eng, from, to);
}

// handle_SPR(start, open, end, mode): one phonetic block.
#define HANDLE_SPR_USES(X)                      \
  X(Stream, inp, "inp")                         \
  X(Stream, phone, "phone")                     \
  X(Stream, morph, "morph")                     \
  X(Text, close, "spr.close")                   \
  X(Text, separator, "spr.separator")           \
  X(Text, root, "spr.root")                     \
  X(Value, digit, "inp.character_type=digit")   \
  X(Value, vow, "phone.class=vow")              \
  X(Field, stress, "phone.stress")              \
  X(Value, spr, "morph.phonesAssigned=spr")     \
  X(Short, vowel_count, "spr_vowel_count")      \
  X(Short, phonetic_input, "phonetic_input")    \
  X(Ptr, vowel_start, "spr_vowel_start")        \
  X(Ptr, vowel_end, "spr_vowel_end")            \
  X(Token, scratch, "inp_var")                  \
  X(Short, number, "scratch_number")            \
  X(Short, language, "current_language")        \
  X(Short, english, "lang_english")             \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, token_to_number, "token_to_number")   \
  X(Rule, quotes, "find_pair_of_single_quotes") \
  X(Rule, insert_phone, "insert_spr_phone")     \
  X(Rule, mark_syll, "mark_spr_syll_vals")      \
  X(Rule, delete_invalid, "delete_invalid_SPR") \
  X(Ptr, chart_start, "chart_start")            \
  X(Short, spr_pending, "spr_pending")
RVM_USES(HandleSprUses, HANDLE_SPR_USES);

// A dictionary's block has mode 1; a stress digit goes up to 2; a block
// read marks the input phonetic, waits for its word when it came in the
// text, and English marks its phones as given.
int16_t block_dictionary_mode(Rule&, const HandleSprUses&) { return 1; }
int16_t block_max_stress(Rule&, const HandleSprUses&) { return 2; }
void block_read(Rule& r, const HandleSprUses& u, PtrVar start, PtrVar end, ShortVar mode) {
  u.phonetic_input.set(r, 1);
  if (mode.get() == 0) u.spr_pending.set(r, int16_t{1});
  if (u.language.get(r) == u.english.get(r)) r.mark(u.spr, start, end);
}

bool handle_SPR(Rule& r, const HandleSprUses& u, PtrVar start, PtrVar open, PtrVar end, ShortVar mode) {
  return lang_common::phonetic_block::read(r, u, start, open, end, mode);
}

}  // namespace

extern const rvm::SharedRule insert_eng_spr_phone_rule = rvm::shared_rule<insert_eng_spr_phone>("insert_eng_spr_phone");
extern const rvm::SharedRule breakup_spr_phones_rule = rvm::shared_rule<breakup_spr_phones>("breakup_spr_phones");
extern const rvm::SharedRule insert_spr_phone_rule = rvm::shared_rule<insert_spr_phone>("insert_spr_phone");
extern const rvm::SharedRule handle_SPR_rule = rvm::shared_rule<handle_SPR>("handle_SPR");

}  // namespace enus61
