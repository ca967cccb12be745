// One symbol of a Portuguese phonetic block made into its phone, and one
// phone of the printout written in the notation the blocks are read in.
// A symbol must span exactly the characters it is given, so that a stray
// character after it refuses the block rather than being dropped; the
// symbols of two characters (the nasal vowels and the palatal l) reach
// the reader between single quotes, as the printout writes them. An
// affricate the word stage lays out as its ghost and two phones is
// written as the affricate's one symbol; the pause is not written.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/sprout_text.h"
#include "Engine/Languages/ptbr/text/text.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_scan.h"

namespace ptbr::text {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define POR_SPR_USES(X)                  \
  X(Stream, inp, "inp")                  \
  X(Stream, phone, "phone")              \
  X(Text, symbols, "spr.symbols")        \
  X(Text, phones, "spr.phones")          \
  X(Text, pairs, "spr.pairs")            \
  X(Text, pair_phones, "spr.pair_phones")
RVM_USES(PorSprUses, POR_SPR_USES);

// insert_por_spr_phone(left, right): the form between the two points, its
// phone put between them (in place of any phone there); false for a form
// that is no Portuguese symbol, with nothing made.
bool insert_por_spr_phone(Rule& r, const PorSprUses& u, PtrVar left, PtrVar right) {
  const PtrVar after = r.ptr_local();
  auto spans = [&](const uint8_t* form, int32_t count) {
    return r.scan(left, u.inp, rvm::rightwards) && r.native(test_string_s, u.inp, count, form) == 0 &&
           r.keep_scan(after) && r.only_marks_to(u.inp, after, right, rvm::rightwards);
  };
  for (int k = 0; k < u.symbols.count && k < u.phones.count; ++k)
    if (spans(u.symbols.data() + k, 1)) return r.insert(u.phone, 1, u.phones.data() + k, left, right);
  for (int k = 0; 2 * k + 1 < u.pairs.count && k < u.pair_phones.count; ++k)
    if (spans(u.pairs.data() + 2 * k, 2)) return r.insert(u.phone, 1, u.pair_phones.data() + k, left, right);
  return false;
}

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
// stands before. Nothing follows `phone` on the phone stream: nothing is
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

RVM_SHARED_LOCALS(insert_por_spr_phone, 1);
RVM_SHARED_AS(insert_spr_phone, (lang_common::frame::language_making_hook<SprHookUses>));
RVM_SHARED(print_por_SPR);
RVM_SHARED_AS(lang_specific_SPR, (lang_common::frame::language_making_hook<PrintHookUses>));

}  // namespace ptbr::text
