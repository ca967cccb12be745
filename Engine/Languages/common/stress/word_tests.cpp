// Whether two spans of characters are the same, for the tagging,
// disambiguation, phrase-building and stress rules of every program.
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::stress {
namespace {

#define SAME_INP_USES(X)     \
  X(Stream, inp, "inp")      \
  X(Field, name, "inp.name")
RVM_USES(SameInpUses, SAME_INP_USES);

// Character by character (so upper and lower case differ); B may be
// neither shorter nor longer, and an empty A matches nothing.
bool same_inp(rvm::Rule& r, const SameInpUses& u, rvm::PtrVar a_start, rvm::PtrVar a_end, rvm::PtrVar b_start,
              rvm::PtrVar b_end) {
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local();
  a.set(r, a_start.get());
  b.set(r, b_start.get());
  bool any = false;
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    if (r.only_marks_to(u.inp, a, a_end, rvm::rightwards)) break;
    const uint32_t x = r.cross(a, u.inp, rvm::rightwards, rvm::Fencing::fenced, a);
    if (x == 0) return false;
    if (r.only_marks_to(u.inp, b, b_end, rvm::rightwards)) return false;
    const uint32_t y = r.cross(b, u.inp, rvm::rightwards, rvm::Fencing::fenced, b);
    if (y == 0 || r.field(x, u.name) != r.field(y, u.name)) return false;
    any = true;
  }
  return any && r.only_marks_to(u.inp, b, b_end, rvm::rightwards);
}

}  // namespace

RVM_SHARED(same_inp);

}  // namespace lang_common::stress
