// tous by the words around it. Before a number, before a determiner of
// set 162, and in a few set phrases (tous ceux, en tous cas, de tous
// côtés) it is said without its s, in the last two joined to the next word
// by a liaison z; after a noun, or at the start of its phrase, and before
// a plural noun or adjective it is the determiner, joined by the z. The
// first pass decides only the fixed contexts; what is still open in the
// second is the pronoun, said with its s (ils sont tous là). The word's
// category fields are the disambiguation dictionary's to write.
#include "Engine/Languages/frca61/categories/categories.h"
#include "Engine/Languages/frfr61/disambiguation/around.h"
#include "Engine/Languages/frfr61/disambiguation/disambiguation.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frca61::categories {
namespace {

using frfr61::disambiguation::Around;
using rvm::PtrVar;
using rvm::use::Text;

#define CANADA_TOUS_USES(X)                                \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Stream, morph, "morph")                                \
  X(Stream, phrase, "inton_phr")                           \
  X(Stream, phone, "phone")                                \
  X(Fence, fence, "inton_phr")                             \
  X(Value, nounadj, "word.category=nounadj")               \
  X(Value, undef, "word.category=undef")                   \
  X(Value, le, "word.cat2=le")                             \
  X(Value, de, "word.cat2=de")                             \
  X(Value, en, "word.cat2=en")                             \
  X(Value, proper, "word.cat2=proper")                     \
  X(Value, num, "word.cat3=num")                           \
  X(Value, det, "word.cat3=det")                           \
  X(Value, pastpart, "word.cat3=pastpart")                 \
  X(Value, prespart, "word.cat3=prespart")                 \
  X(Short, pass, "gcat_pass")                              \
  X(Short, dialect, "dialect")                             \
  X(Short, canada, "dialect_canada")                       \
  FREN_TOUS_DATA_USES(X)
RVM_USES(CanadaTousUses, CANADA_TOUS_USES);

// The pass whose end decides what is still open.
constexpr int16_t kLastPass = 2;

// Whatever phones the word holds give way to the reading.
bool read_as(rvm::Rule& r, const CanadaTousUses& u, const Text& reading, const PtrVar& start, const PtrVar& end) {
  if (r.token_between(start.get(), end.get(), u.phone) && !r.erase(u.phone, start, end)) return false;
  return r.insert(reading, start, end);
}

// The liaison z after the reading, the last phone before the word's end.
void add_liaison(rvm::Rule& r, const CanadaTousUses& u, const PtrVar& end) {
  r.fresh_token(u.liaison_var.cell(r), u.liaison.data()[0]);
  u.liaison_special.set(r, u.liaison_mark.value);
  r.load_right(end);
  r.native(insert_lv, u.phone.number, u.liaison_var.cell(r), 0);
}

bool disambiguate_tous(rvm::Rule& r, const CanadaTousUses& u, PtrVar start, PtrVar end) {
  Around a(r, u);
  const uint32_t prev = a.before(start.get(), false), next = a.after(end.get(), false);
  const auto said_short = [&] { return read_as(r, u, u.tu, start, end); };
  if (a.is(next, u.num) && said_short()) return true;
  if ((a.is(next, u.det) || a.is(next, u.le)) &&
      r.in_set(u.determiners, u.inp, r.ptr_local(rvm::tok_left(next)), r.ptr_local(rvm::tok_right(next))) &&
      said_short())
    return true;
  if (a.spelled(next, u.ceux) && said_short()) return true;
  if (a.is(prev, u.en) && (a.spelled(next, u.cas) || a.spelled(next, u.points)) && said_short()) return true;
  if (a.is(prev, u.de) && (a.spelled(next, u.cotes) || a.spelled(next, u.horizons)) && said_short()) {
    add_liaison(r, u, end);
    return true;
  }
  if (u.pass.get(r) != kLastPass) return false;

  // The determiner before a plural: a noun or the phrase's start on its
  // left, over at most one de or en.
  const auto left_opens = [&](uint32_t left) { return a.is(a.before(left, false), u.nounadj) || a.boundary(left); };
  const bool left_side =
      left_opens(start.get()) || ((a.is(prev, u.de) || a.is(prev, u.en)) && left_opens(rvm::tok_left(prev)));
  const bool right_side = (a.is(next, u.nounadj) || a.is(next, u.undef)) && !a.is(next, u.pastpart) &&
                          !a.is(next, u.prespart) && !a.is(next, u.proper);
  if (left_side && right_side && (a.ends_in(next, {&u.s}) || a.ends_in(next, {&u.x})) &&
      !a.reads(rvm::tok_left(next), rvm::rightwards, {&u.ha}) && said_short()) {
    add_liaison(r, u, end);
    return true;
  }
  // The pronoun, said with its s.
  if (u.dialect.get(r) == u.canada.get(r)) read_as(r, u, u.tus, start, end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(disambiguate_tous, 16);

}  // namespace frca61::categories
