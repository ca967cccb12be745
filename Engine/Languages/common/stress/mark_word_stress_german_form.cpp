// A word's stress level written by the stress rules, in the German form
// the German, Castilian and Mexican programs bind: nothing at a position
// that is no word boundary, and a stress the user gave by annotation stays.
#include "Engine/Languages/common/stress/stress_rules.h"

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::stress::german_form {
namespace {

using rvm::IntVar;
using rvm::PtrVar;

#define GERMAN_MARK_WORD_STRESS_USES(X)       \
  X(Stream, word, "word")                     \
  X(Field, stress_level, "word.stress_level") \
  X(Value, str, "word.annot=str")             \
  X(Value, str_acc, "word.annot=str_acc")
RVM_USES(GermanMarkWordStressUses, GERMAN_MARK_WORD_STRESS_USES);

bool mark_word_stress(rvm::Rule& r, const GermanMarkWordStressUses& u, PtrVar word, IntVar level) {
  if (word.get() == 0 || !r.on_stream(word.get(), u.word)) return true;
  const uint32_t w = r.next_token(word.get(), u.word);
  if (w == 0 || r.token_is(w, u.str) || r.token_is(w, u.str_acc)) return true;
  const PtrVar from = r.ptr_local(rvm::tok_left(w)), to = r.ptr_local(rvm::tok_right(w));
  return r.mark(u.stress_level, level.get(), from, to);
}

}  // namespace

RVM_SHARED_LOCALS(mark_word_stress, 2);

}  // namespace lang_common::stress::german_form
