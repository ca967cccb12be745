// The emphasis annotation in its German form, which the German, Castilian
// and Mexican programs bind: a stress digit sets the stress level of the
// word being built (0 to 4 as they stand; a larger digit keeps the level
// in force), the reduced form sets -1. A word of level 3 or more steps
// down; level 4 also takes the rising-falling accent and counts as
// stressed and accented; any other level marks the word as stressed on
// top of what it was. (US English's form, in annotations.cpp, maps the
// digits onto its own stress scale.)
#include "Engine/Languages/common/annotations/annotations.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::annotations::german_form {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define GERMAN_EMPHASIS_USES(X)                       \
  X(Stream, inp, "inp")                        \
  X(Value, digit, "inp.character_type=digit")  \
  X(Text, close, "anno.close")                 \
  X(Text, reduced, "anno.reduced")             \
  X(Token, digit_token, "anno_token")          \
  X(Short, number, "anno_digit")               \
  X(Token, word, "cur_word")                   \
  X(Field, stress, "word.stress_level")        \
  X(Field, d_step, "word.d_step")              \
  X(Field, acc_valu, "word.acc_valu")          \
  X(Field, annot, "word.annot")                \
  X(Value, down, "word.d_step=down")           \
  X(Value, lhs, "word.acc_valu=lhs")           \
  X(Value, none, "word.annot=none")            \
  X(Value, str, "word.annot=str")              \
  X(Value, acc, "word.annot=acc")              \
  X(Value, str_acc, "word.annot=str_acc")      \
  X(Rule, token_to_number, "token_to_number")
RVM_USES(GermanEmphasisUses, GERMAN_EMPHASIS_USES);

// The stress level of the reduced form.
constexpr int16_t kReducedLevel = -1;

// The word is marked stressed, on top of an accent it already has.
void mark_emphasis_stressed(Rule& r, const GermanEmphasisUses& u) {
  const int32_t annot = u.word.field(r, u.annot);
  if (annot == u.none.value) u.word.put(r, u.annot, u.str.value);
  else if (annot == u.acc.value) u.word.put(r, u.annot, u.str_acc.value);
}

bool emphasis_anno(Rule& r, const GermanEmphasisUses& u, PtrVar at, PtrVar end) {
  const PtrVar after = r.ptr_local();
  if (r.scan(at, u.inp, rvm::rightwards) && r.is(u.digit) && r.over_token() && r.keep_token(u.digit_token) &&
      r.keep_scan(after) && r.text(u.close)) {
    end.set(r, after.get());
    r.call(u.token_to_number, u.digit_token, u.number);
    const int16_t level = u.number.get(r);
    if (level >= 0 && level <= 4) u.word.put(r, u.stress, level);
    const int32_t stress = u.word.field(r, u.stress);
    if (stress > 2) {
      u.word.put(r, u.d_step, u.down.value);
      if (stress > 3) {
        u.word.put(r, u.acc_valu, u.lhs.value);
        u.word.put(r, u.annot, u.str_acc.value);
        return true;
      }
    }
    mark_emphasis_stressed(r, u);
    return true;
  }
  if (r.scan(at, u.inp, rvm::rightwards) && r.text(u.reduced) && r.keep_scan(after) && r.text(u.close)) {
    end.set(r, after.get());
    u.word.put(r, u.stress, kReducedLevel);
    mark_emphasis_stressed(r, u);
    return true;
  }
  return false;
}

}  // namespace

RVM_SHARED(emphasis_anno);

}  // namespace lang_common::annotations::german_form
