// The Canadian proper names (dictionary 9): first names whose final s is
// a latent liaison z, first names in -ent that the letter rules would
// read as a verb's ending, and first names whose letters they misread.
// A name is marked a singular proper noun; a liaison z goes before a
// word whose first letter is the capital of the data
// (Jacques Aubin, Georges Archambault), where it is never said: the
// name's own z, or the z of the word before a name that begins with that
// capital, whichever is nearer the name's end.
#include <cstdint>

#include "Engine/Languages/frca61/dictionaries/dictionaries.h"
#include "Engine/Languages/frfr61/dictionaries/dictionaries.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace frca61::dictionaries {
namespace {

using rvm::PtrVar;

#define FRCA61_PNAMES(R, X) \
  R(X, charles) R(X, georges) R(X, jacques) R(X, vincent) R(X, laurent) R(X, florent) R(X, gilles) \
      R(X, jules) R(X, michael) R(X, guy) R(X, emmanuel) R(X, chloe) R(X, agnes) R(X, ines) R(X, regis) \
      R(X, alexis) R(X, anais) R(X, marius) R(X, boris) R(X, doris)
#define CA_PNAME_USE(X, act) X(Action, a_##act, "fren_pnames:" #act) X(Text, p_##act, "pnames." #act)
#define CA_PNAMES_USES(X)                                       \
  X(Stream, inp, "inp")                                         \
  X(Stream, word, "word")                                       \
  X(Stream, phone, "phone")                                     \
  X(Fence, phrase, "inton_phr")                                 \
  X(Dictionary, dict, "fren_pnames")                            \
  X(Value, liaison, "phone.special=liaison")                    \
  X(Value, nounadj, "word.category=nounadj")                    \
  X(Value, proper, "word.cat2=proper")                          \
  X(Value, sg, "word.number=sg")                                \
  X(Value, upper, "inp.letcase=upper")                          \
  X(Value, z, "phone.name=z")                                   \
  X(Text, liaison_z, "dict.liaison_z")                          \
  X(Text, capital, "pnames.capital")                            \
  X(Rule, delete_phone_from_left, "delete_phone_from_left")     \
  FRCA61_PNAMES(CA_PNAME_USE, X)
RVM_USES(CaPnamesUses, CA_PNAMES_USES);

// The word after the mark (within the phrase) begins with the capital.
bool capital_follows(const rvm::Rule& r, const CaPnamesUses& u, uint32_t mark) {
  const uint32_t next = r.token_after(r.context(mark, u.word), u.word, 0, u.phrase);
  if (next == 0) return false;
  const uint32_t first = r.next_token(r.context(rvm::tok_left(next), u.inp), u.inp);
  return first != 0 && r.token_is(first, u.upper) &&
         frfr61::dictionaries::read_letters(r, u, rvm::tok_left(next), u.capital, rvm::Dir::right) != 0;
}

// The liaison z phones left of the name's end, nearest first, within the
// phrase: the first whose next word begins with the capital goes.
void drop_z_before_capital(rvm::Rule& r, const CaPnamesUses& u, const PtrVar& R) {
  uint32_t at = r.context(R.get(), u.phone, rvm::Dir::left);
  for (int n = 0; at != 0 && n < 256; ++n) {
    // A phrase's start (a word's start among its marks) ends the search;
    // the name's own end may end a phrase.
    if (n > 0 && r.boundary_over_marks(at, u.phone, u.phrase, rvm::Dir::left)) return;
    const uint32_t p = r.token_before(at, u.phone, u.phrase);
    if (p == 0) return;
    if (r.token_is(p, u.z) && r.token_is(p, u.liaison) && capital_follows(r, u, rvm::tok_right(p))) {
      const PtrVar before_z = r.ptr_local(rvm::tok_left(p)), after_z = r.ptr_local(rvm::tok_right(p));
      r.call(u.delete_phone_from_left, before_z, after_z);
      return;
    }
    at = rvm::tok_left(p);
  }
}

bool fren_pnames(rvm::Rule& r, const CaPnamesUses& u, PtrVar left, PtrVar right) {
  return frfr61::dictionaries::with_entry(r, u, left, right, [&](int32_t code, const PtrVar& L, const PtrVar& R) {
    const rvm::use::Text* phones = nullptr;
#define CA_PNAME_CASE(X, act) \
  if (code == u.a_##act) phones = &u.p_##act;
    FRCA61_PNAMES(CA_PNAME_CASE, X)
#undef CA_PNAME_CASE
    if (phones == nullptr || !r.insert(*phones, L, R)) return false;
    if (!frfr61::dictionaries::append_liaison(r, u, u.liaison_z, R)) return false;
    if (!r.mark(u.nounadj, L, R) || !r.mark(u.proper, L, R) || !r.mark(u.sg, L, R)) return false;
    drop_z_before_capital(r, u, R);
    return true;
  });
}

}  // namespace

RVM_SHARED_LOCALS(fren_pnames, 16);

}  // namespace frca61::dictionaries
