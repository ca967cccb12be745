// The French emphasis annotation, which the Portuguese and Finnish
// programs bind too: a stress digit, or the unstressed form, closed by the
// annotation's follow character, sets the stress of the next word built
// (the values it takes when it is inserted). A strong emphasis also steps
// the pitch down and gives the word the rising-falling accent.
#include <cstdint>

#include "Engine/Languages/frfr61/annotations/annotations.h"

namespace frfr61::annotations {
namespace {

#define EMPHASIS_USES(X)                          \
  X(Stream, inp, "inp")                           \
  X(Value, digit, "inp.character_type=digit")     \
  X(Text, follow, "anno.space")                   \
  X(Text, unstressed_form, "anno.00")             \
  X(Token, digit_token, "anno_digit_tok")         \
  X(Rule, token_to_number, "token_to_number")     \
  X(Short, number, "anno_number")                 \
  X(Token, word, "cur_word_vals")                 \
  X(Field, stress, "word.stress_level")           \
  X(Field, d_step, "word.d_step")                 \
  X(Field, acc_valu, "word.acc_valu")             \
  X(Field, annot, "word.annot")                   \
  X(Value, down, "word.d_step=down")              \
  X(Value, rise_fall, "word.acc_valu=lhs")        \
  X(Value, none, "word.annot=none")               \
  X(Value, str, "word.annot=str")                 \
  X(Value, acc, "word.annot=acc")                 \
  X(Value, str_acc, "word.annot=str_acc")         \
  X(Short, language, "language")                  \
  X(Short, french, "lang_french")                 \
  X(Short, portuguese, "lang_portuguese")
RVM_USES(EmphasisUses, EMPHASIS_USES);

// The stress levels the digits 0 to 4 select, the emphasis threshold
// (level 2) and the unstressed form's level.
constexpr int16_t kDigitLevels[] = {0, 1, 2, 3, 4};
constexpr int16_t kThreshold = 2;
constexpr int16_t kUnstressed = -1;

// The annotation mark gains the stress: none becomes str, acc str_acc.
void mark_stress(rvm::Rule& r, const EmphasisUses& u) {
  const int32_t annot = u.word.field(r, u.annot);
  if (annot == u.none.value) u.word.put(r, u.annot, u.str.value);
  else if (annot == u.acc.value) u.word.put(r, u.annot, u.str_acc.value);
}

bool emphasis_anno(rvm::Rule& r, const EmphasisUses& u, rvm::PtrVar body, rvm::PtrVar end) {
  const rvm::PtrVar after = r.ptr_local();
  // 1. One digit, the follow character directly after it (left in place).
  if (r.scan(body, u.inp, rvm::rightwards) && r.is(u.digit) && r.over_token() && r.keep_token(u.digit_token) &&
      r.keep_scan(after) && r.text(u.follow)) {
    end.set(r, after.get());
    r.call(u.token_to_number, u.digit_token, u.number);
    const int16_t v = u.number.get(r);
    if (v >= 0 && v <= 4) u.word.put(r, u.stress, kDigitLevels[v]);
    if (u.word.field(r, u.stress) > kThreshold) {
      u.word.put(r, u.d_step, u.down.value);
      const int16_t language = u.language.get(r);
      if (language == u.french.get(r) || language == u.portuguese.get(r)) {
        u.word.put(r, u.acc_valu, u.rise_fall.value);
        u.word.put(r, u.annot, u.str_acc.value);
        return true;
      }
    }
    mark_stress(r, u);
    return true;
  }
  // 2. The unstressed form, the follow character directly after it.
  if (r.scan(body, u.inp, rvm::rightwards) && r.text(u.unstressed_form) && r.keep_scan(after) && r.text(u.follow)) {
    end.set(r, after.get());
    u.word.put(r, u.stress, kUnstressed);
    mark_stress(r, u);
    return true;
  }
  return false;
}

}  // namespace

RVM_SHARED(emphasis_anno);

}  // namespace frfr61::annotations
