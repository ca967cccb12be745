// The phonetic printout's frame every program binds: whether a sentence's
// printout is made, and the gap after the characters that follow a word.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

#define PRINTOUTS_USES(X)       \
  X(Short, on, "spr_output_on") \
  X(Rule, print, "print_spr")
RVM_USES(PrintoutsUses, PRINTOUTS_USES);

bool printouts(rvm::Rule& r, const PrintoutsUses& u) {
  if (u.on.get(r) == 1) r.call(u.print);
  return true;
}

#define BETWEEN_USES(X)                         \
  X(Ptr, stop, "sentence_stop")                 \
  X(Rule, after_word, "print_after_word_chars")
RVM_USES(BetweenUses, BETWEEN_USES);

bool print_between_word_chars(rvm::Rule& r, const BetweenUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  r.call(u.after_word, from, to);
  if (from.get() != u.stop.get(r)) r.print(kFileSprout, " ");
  return true;
}

}  // namespace

RVM_SHARED(printouts);
RVM_SHARED(print_between_word_chars);

}  // namespace lang_common::text
