// The French print-out's rule bodies, for the declaration list: the
// sentence's walk and the word's stress mark (both French programs), and
// the phones of a word in the French notation (the French program's).
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/sprout_text.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::printouts {

RVM_SHARED_DECL(print_spr);
RVM_SHARED_DECL(print_word_stress);
RVM_SHARED_DECL(print_fren_SPR);

// The word's stress mark of a program whose words mark no proclitic: every
// word gets its mark (printouts.cpp).
namespace plain_form {
RVM_SHARED_DECL(print_word_stress);
}  // namespace plain_form

// The phones both French print-outs write quoted, as a phonetic block
// writes them: the rounded front vowels, the nasal vowels, the palatal
// and velar nasals.
#define FREN_QUOTED_PHONE_USES(X)                \
  X(Value, eu, "phone.name=eu")                  \
  X(Value, oe, "phone.name=oe")                  \
  X(Value, a_nasal, "phone.name=a~")             \
  X(Value, E_nasal, "phone.name=E~")             \
  X(Value, o_nasal, "phone.name=o~")             \
  X(Value, oe_nasal, "phone.name=oe~")           \
  X(Value, nj, "phone.name=nj")                  \
  X(Value, ng, "phone.name=ng")                  \
  X(Text, eu_symbol, "print.eu")                 \
  X(Text, oe_symbol, "print.oe")                 \
  X(Text, a_nasal_symbol, "print.a_nasal")       \
  X(Text, E_nasal_symbol, "print.E_nasal")       \
  X(Text, o_nasal_symbol, "print.o_nasal")       \
  X(Text, oe_nasal_symbol, "print.oe_nasal")     \
  X(Text, nj_symbol, "print.nj")                 \
  X(Text, ng_symbol, "print.ng")

// Writes the phone's quoted symbol when it has one (tested in the order
// above); false when it has none.
template <class U>
bool write_quoted(rvm::Rule& r, const U& u, uint32_t phone) {
  const struct {
    const rvm::use::Value& phone;
    const rvm::use::Text& symbol;
  } quoted[] = {
      {u.eu, u.eu_symbol},           {u.oe, u.oe_symbol},           {u.a_nasal, u.a_nasal_symbol},
      {u.E_nasal, u.E_nasal_symbol}, {u.o_nasal, u.o_nasal_symbol}, {u.oe_nasal, u.oe_nasal_symbol},
      {u.nj, u.nj_symbol},           {u.ng, u.ng_symbol},
  };
  for (const auto& q : quoted)
    if (r.token_is(phone, q.phone)) {
      lang_common::sprout::write(r, q.symbol);
      return true;
    }
  return false;
}

}  // namespace frfr61::printouts
