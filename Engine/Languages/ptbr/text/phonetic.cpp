// One phone of the Portuguese printout written in the notation the
// phonetic blocks are read in, and the two language hooks of the blocks'
// symbols and of the printout. The symbols themselves are read by the
// French programs' body (one character, or two between single quotes);
// the printout writes the symbols of two characters (the nasal vowels and
// the palatal l) quoted, so that a printed word reads back. An affricate
// the word stage lays out as its ghost and two phones is written as the
// affricate's one symbol; the pause is not written.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/sprout_text.h"
#include "Engine/Languages/ptbr/text/text.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace ptbr::text {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define SPR_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "insert_por_spr_phone")
RVM_USES(SprHookUses, SPR_HOOK_USES);

// The phones printed by a fixed text (the symbols of two characters,
// quoted so that the block reader takes them whole), the affricates'
// ghosts with their symbols, and the pause, which is not printed.
#define POR_PRINT_USES(X)                   \
  X(Stream, phone, "phone")                 \
  X(Field, name, "phone.name")              \
  X(Value, ghost_C, "phone.diaph_ghost=+C") \
  X(Value, ghost_J, "phone.diaph_ghost=+J") \
  X(Value, unprinted, "phone.name=#")       \
  X(Text, C_symbol, "print.affricate_C")    \
  X(Text, J_symbol, "print.affricate_J")    \
  X(Text, ly, "print.ly")                   \
  X(Text, a_nasal, "print.a~")              \
  X(Text, e_nasal, "print.e~")              \
  X(Text, i_nasal, "print.i~")              \
  X(Text, o_nasal, "print.o~")              \
  X(Text, u_nasal, "print.u~")              \
  X(Value, name_ly, "phone.name=ly")        \
  X(Value, name_a_nasal, "phone.name=a~")   \
  X(Value, name_e_nasal, "phone.name=e~")   \
  X(Value, name_i_nasal, "phone.name=i~")   \
  X(Value, name_o_nasal, "phone.name=o~")   \
  X(Value, name_u_nasal, "phone.name=u~")
RVM_USES(PorPrintUses, POR_PRINT_USES);

// print_por_SPR(phone, next): the phone after `phone`; `next` is on entry
// the point after it and is moved past the two phones an affricate's ghost
// stands before, or past the second of a written-out pair. Nothing follows `phone` on the phone stream: nothing is
// printed and `next` stays.
bool print_por_SPR(Rule& r, const PorPrintUses& u, PtrVar phone, PtrVar next) {
  const uint32_t p = r.next_token(phone.get(), u.phone);
  if (p == 0) return true;
  const struct {
    const rvm::use::Value& name;
    const rvm::use::Text& text;
  } quoted[] = {{u.name_ly, u.ly},         {u.name_a_nasal, u.a_nasal}, {u.name_e_nasal, u.e_nasal},
                {u.name_i_nasal, u.i_nasal}, {u.name_o_nasal, u.o_nasal}, {u.name_u_nasal, u.u_nasal}};
  for (const auto& q : quoted)
    if (r.token_is(p, q.name)) {
      lang_common::sprout::write(r, q.text);
      return true;
    }
  const struct {
    const rvm::use::Value& ghost;
    const rvm::use::Text& symbol;
  } affricates[] = {{u.ghost_C, u.C_symbol}, {u.ghost_J, u.J_symbol}};
  for (const auto& a : affricates) {
    if (!r.token_is(p, a.ghost)) continue;
    const uint32_t second = r.next_token(rvm::tok_right(p), u.phone);
    // The sentence's phrase-level rules write the affricate out as two
    // phones that both carry its ghost: the pair is the one symbol, and the
    // phone after it (tia's i) is printed in its turn, not swallowed.
    if (second != 0 && r.token_is(second, a.ghost)) {
      lang_common::sprout::write(r, a.symbol);
      return next.set(r, rvm::tok_right(second));
    }
    const uint32_t third = second == 0 ? 0 : r.next_token(rvm::tok_right(second), u.phone);
    if (third == 0) break;  // printed by its name
    lang_common::sprout::write(r, a.symbol);
    return next.set(r, rvm::tok_right(third));
  }
  if (r.token_is(p, u.unprinted)) return true;
  r.print_tokens(lang_common::kFileSprout, phone.get(), next.get(), u.name);
  return true;
}

#define PRINT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "print_por_SPR")
RVM_USES(PrintHookUses, PRINT_HOOK_USES);

}  // namespace

RVM_SHARED_AS(insert_spr_phone, (lang_common::frame::language_making_hook<SprHookUses>));
RVM_SHARED(print_por_SPR);
RVM_SHARED_AS(lang_specific_SPR, (lang_common::frame::language_making_hook<PrintHookUses>));

}  // namespace ptbr::text
