// One phone of the Finnish printout, written in the notation the phonetic
// blocks are read in, with the language hook of the printout. A long phone
// is written between quotes with the long mark ('a:'), the vowel of two
// characters quoted ('ao'), an affricate the word stage lays out as its
// ghost and two phones as its one symbol; a vowel the word stage marks for
// a following h is preceded by that mark. The pause is not written.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/sprout_text.h"
#include "Engine/Languages/fifi/text/text.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace fifi::text {
namespace {

using lang_common::sprout::write;
using rvm::PtrVar;
using rvm::Rule;

#define FIN_PRINT_USES(X)                          \
  X(Stream, phone, "phone")                        \
  X(Field, name, "phone.name")                     \
  X(Value, vow, "phone.class=vow")                 \
  X(Value, after_h, "phone.after=h")               \
  X(Value, after_hh, "phone.after=hh")             \
  X(Value, long_, "phone.length=long")             \
  X(Value, ghost_C, "phone.diaph_ghost=+C")        \
  X(Value, ghost_J, "phone.diaph_ghost=+J")        \
  X(Value, pair_phone, "phone.name=ao")            \
  X(Value, pause, "phone.name=#")                  \
  X(Text, vowel_after_mark, "print.vowel_after_h") \
  X(Text, long_open, "print.long_open")            \
  X(Text, long_close, "print.long_close")          \
  X(Text, pair_symbol, "print.ao")                 \
  X(Text, C_symbol, "print.affricate_C")           \
  X(Text, J_symbol, "print.affricate_J")
RVM_USES(FinPrintUses, FIN_PRINT_USES);

// print_fin_SPR(phone, next): the phone after `phone`; `next` is on entry
// the point after it and is moved past the second phone of a pair written
// as one symbol.
bool print_fin_SPR(Rule& r, const FinPrintUses& u, PtrVar phone, PtrVar next) {
  const uint32_t p = r.next_token(phone.get(), u.phone);
  if (p == 0 || r.token_is(p, u.pause)) return true;
  if (r.token_is(p, u.vow) && (r.token_is(p, u.after_h) || r.token_is(p, u.after_hh))) write(r, u.vowel_after_mark);
  if (r.token_is(p, u.long_)) {
    write(r, u.long_open);
    r.print_tokens(lang_common::kFileSprout, phone.get(), next.get(), u.name);
    write(r, u.long_close);
    return true;
  }
  if (r.token_is(p, u.pair_phone)) {
    write(r, u.pair_symbol);
    return true;
  }
  const struct {
    const rvm::use::Value& ghost;
    const rvm::use::Text& symbol;
  } pairs[] = {{u.ghost_C, u.C_symbol}, {u.ghost_J, u.J_symbol}};
  for (const auto& pair : pairs) {
    if (!r.token_is(p, pair.ghost)) continue;
    const uint32_t second = r.next_token(rvm::tok_right(p), u.phone);
    // At the sentence's end the phone is written by its name.
    if (second == 0) break;
    write(r, pair.symbol);
    return next.set(r, rvm::tok_right(second));
  }
  r.print_tokens(lang_common::kFileSprout, phone.get(), next.get(), u.name);
  return true;
}

#define FIN_PRINT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "print_fin_SPR")
RVM_USES(FinPrintHookUses, FIN_PRINT_HOOK_USES);

}  // namespace

RVM_SHARED(print_fin_SPR);
RVM_SHARED_AS(lang_specific_SPR, (lang_common::frame::language_making_hook<FinPrintHookUses>));

}  // namespace fifi::text
