// Root restoration after a suffix was cut off: what is left is not always
// the root's spelling. A final e may have been dropped (hoping, hope), a
// final consonant doubled (hopping, hop), or a final y turned to i
// (happier, happy). The suffix just cut says which repairs it allows;
// they are tried with the root dictionary in a fixed order, and the first
// that accepts the root ends the repair.
#include <cstring>

#include "Engine/Languages/enus61/word_stress/spelling.h"
#include "Engine/Runtime/rvm_chart.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using spelling::L;

#define ADJUST_ROOT_USES(X)                                                                                       \
  X(Ptr, root_start, "root_start") X(Ptr, root_end, "root_end") X(Short, e_restore, "e_restore_mode")              \
  X(Short, undouble, "undouble_allowed") X(Short, i_to_y, "i_to_y_allowed") X(Rule, insert_e, "insert_e")         \
  X(Rule, roots, "eng_roots_dict_lookup") X(Rule, two_to_one, "two_to_one") X(Rule, to_y, "i_to_y")
RVM_USES(AdjustRootUses, ADJUST_ROOT_USES);

// The dropped letter first, then the dictionary, then the other repairs;
// a repair that succeeds leaves the lookup to the caller.
bool adjust_root(Rule& r, const AdjustRootUses& u) {
  clear_fence(r);
  if (u.e_restore.get(r) >= 1 && r.call(u.insert_e)) return true;
  if (r.call(u.roots, u.root_start, u.root_end)) return true;
  if (u.undouble.get(r) == 1 && r.call(u.two_to_one)) return true;
  if (u.i_to_y.get(r) == 1 && r.call(u.to_y)) return true;
  return false;
}

#define I_TO_Y_USES(X)                                                                                           \
  X(Stream, inp, "inp") X(Streams, fence, "suffix.fence") X(Value, vow, "inp.letter_type=vow")                   \
  X(Value, con, "inp.letter_type=con") X(Ptr, root_start, "root_start") X(Ptr, root_end, "root_end")             \
  X(Short, root_changed, "root_changed") X(Text, m4, "repair.M4") X(Text, m24, "repair.M24") X(Set, keep_i, "i_roots")
RVM_USES(IToYUses, I_TO_Y_USES);

// A final i back to y (happi-er, happy); roots that end in i keep it.
bool i_to_y(Rule& r, const IToYUses& u) {
  clear_fence(r);
  r.fence(u.fence);
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  uint32_t before = 0;
  if (!s.ends(u.root_end.get(r), {spelling::keep(&before), L(u.m4)})) return false;
  if (r.in_set(u.keep_i, u.inp, u.root_start, u.root_end)) return false;
  const PtrVar from = WordChart(r).at(before);
  if (!r.insert(u.m24, from, u.root_end)) return false;
  u.root_changed.set(r, int16_t{1});
  return true;
}

#define TWO_TO_ONE_USES(X)                                                                                         \
  X(Stream, inp, "inp") X(Stream, morph, "morph") X(Streams, fence, "suffix.fence") X(Value, con, "inp.letter_type=con") \
  X(Ptr, root_start, "root_start") X(Ptr, root_end, "root_end") X(Short, root_changed, "root_changed")               \
  X(Text, m22, "repair.M22") X(Text, m5, "repair.M5") X(Text, m14, "repair.M14") X(Set, single, "undoubled_roots")  \
  X(Set, doubled, "doubled_roots") X(Rule, delete_inp, "delete_inp_from_left")
RVM_USES(TwoToOneUses, TWO_TO_ONE_USES);

// A doubled final consonant made single (hopp-ing, hop). Some doubled
// letters belong to the root (fall, pass, stuff) unless the root is one
// that doubles them before a suffix (control, gas); a few roots keep any
// double (err, add).
bool two_to_one(Rule& r, const TwoToOneUses& u) {
  clear_fence(r);
  r.fence(u.fence);
  WordChart c(r);
  const uint32_t last = c.token_before(c.on(u.root_end.get(r), u.inp), u.inp);
  if (last == 0 || !c.is(last, u.con)) return false;
  const uint32_t first = c.token_before(rvm::tok_left(last), u.inp, u.morph);
  const int32_t n = rvm::stream_decl(u.inp)->data_length;
  if (first == 0 || std::memcmp(rvm::tok_data(first), rvm::tok_data(last), static_cast<std::size_t>(n)) != 0)
    return false;
  const PtrVar p0 = c.at(rvm::tok_left(first)), p1 = c.at(rvm::tok_left(last));
  const bool root_letter = c.named(first, u.m22) || c.named(first, u.m5) || c.named(first, u.m14);
  if (root_letter && !r.in_set(u.single, u.inp, u.root_start, p1)) return true;
  if (r.in_set(u.doubled, u.inp, u.root_start, u.root_end)) return true;
  r.call(u.delete_inp, p0, p1);
  u.root_changed.set(r, int16_t{1});
  return true;
}

#define DELETE_INP_USES(X) X(Stream, inp, "inp")
RVM_USES(DeleteInpUses, DELETE_INP_USES);

// Removes the letters between the two positions, and the first position,
// so that the letters on both sides join.
bool delete_inp_from_left(Rule& r, const DeleteInpUses& u, PtrVar a, PtrVar b) {
  clear_fence(r);
  return delete_range(r, u.inp, a, b, true);
}

}  // namespace

ENUS61_BODY(adjust_root);
ENUS61_BODY(i_to_y);
ENUS61_BODY(two_to_one);
ENUS61_BODY(delete_inp_from_left);

}  // namespace enus61
