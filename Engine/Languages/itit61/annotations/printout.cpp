// One phone unit of the Italian printout on "sprout", in the notation the
// phonetic blocks are read in: the word stage lays each affricate out as a
// stop and a fricative that both carry the affricate's mark, and the two
// are written as the affricate's one symbol; any other phone by its name.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/sprout_text.h"
#include "Engine/Languages/itit61/annotations/annotations.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace itit61::annotations {
namespace {

using lang_common::sprout::write;
using rvm::PtrVar;
using rvm::Rule;

#define ITAL_PRINT_USES(X)                   \
  X(Stream, phone, "phone")                  \
  X(Field, name, "phone.name")               \
  X(Value, ghost_T, "phone.diaph_ghost=+T")  \
  X(Value, ghost_D, "phone.diaph_ghost=+D")  \
  X(Value, ghost_C, "phone.diaph_ghost=+C")  \
  X(Value, ghost_J, "phone.diaph_ghost=+J")  \
  X(Text, T_symbol, "print.affricate_T")     \
  X(Text, D_symbol, "print.affricate_D")     \
  X(Text, C_symbol, "print.affricate_C")     \
  X(Text, J_symbol, "print.affricate_J")
RVM_USES(ItalPrintUses, ITAL_PRINT_USES);

// print_ital_SPR(from, to): the unit whose first phone follows `from`;
// `to` is moved past it (past both phones of an affricate). A unit is
// never cut at a phone of the same mark: two affricates in a row are two
// pairs. (A stop t or d with an affricate's mark is the first phone of its
// pair, so it needs no test of its own.) False when no phone follows.
bool print_ital_SPR(Rule& r, const ItalPrintUses& u, PtrVar from, PtrVar to) {
  const uint32_t p = r.next_token(from.get(), u.phone);
  if (p == 0) return false;
  const struct {
    const rvm::use::Value& ghost;
    const rvm::use::Text& symbol;
  } affricates[] = {{u.ghost_T, u.T_symbol}, {u.ghost_D, u.D_symbol}, {u.ghost_C, u.C_symbol}, {u.ghost_J, u.J_symbol}};
  for (const auto& a : affricates) {
    if (!r.token_is(p, a.ghost)) continue;
    const uint32_t second = r.next_token(rvm::tok_right(p), u.phone);
    if (second == 0 || !r.token_is(second, a.ghost)) break;
    write(r, a.symbol);
    return to.set(r, rvm::tok_right(second));
  }
  r.print_tokens(lang_common::kFileSprout, rvm::tok_left(p), rvm::tok_right(p), u.name);
  return to.set(r, rvm::tok_right(p));
}

#define PRINT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "print_ital_SPR")
RVM_USES(PrintHookUses, PRINT_HOOK_USES);

}  // namespace

RVM_SHARED_LOCALS(print_ital_SPR, 1);
RVM_SHARED_AS(lang_specific_SPR, (lang_common::frame::language_making_hook<PrintHookUses>));

}  // namespace itit61::annotations
