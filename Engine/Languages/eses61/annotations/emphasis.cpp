// The emphasis annotation: a stress digit sets the stress level of the
// word being built (0 to 4; a larger digit keeps the level in force), two
// zeros reduce it. A word of level 3 or more steps down; level 4 also
// takes the rising-falling accent and counts as stressed and accented;
// any other level marks the word as stressed on top of what it was.
#include "Engine/Languages/eses61/annotations/emphasis.h"

namespace eses61::annotations {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define EMPHASIS_USES(X)                       \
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
  X(Short, reduced_level, "stress_reduced")    \
  X(Rule, token_to_number, "token_to_number")
RVM_USES(EmphasisUses, EMPHASIS_USES);

// The word is marked stressed, on top of an accent it already has.
void mark_stressed(Rule& r, const EmphasisUses& u) {
  const int32_t annot = u.word.field(r, u.annot);
  if (annot == u.none.value) u.word.put(r, u.annot, u.str.value);
  else if (annot == u.acc.value) u.word.put(r, u.annot, u.str_acc.value);
}

bool emphasis_anno(Rule& r, const EmphasisUses& u, PtrVar at, PtrVar end) {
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
    mark_stressed(r, u);
    return true;
  }
  if (r.scan(at, u.inp, rvm::rightwards) && r.text(u.reduced) && r.keep_scan(after) && r.text(u.close)) {
    end.set(r, after.get());
    u.word.put(r, u.stress, u.reduced_level.get(r));
    mark_stressed(r, u);
    return true;
  }
  return false;
}

}  // namespace

RVM_SHARED(emphasis_anno);

}  // namespace eses61::annotations
