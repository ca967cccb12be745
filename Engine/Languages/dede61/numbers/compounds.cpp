// A number and the letters of the same token as one word: "10-jährig"
// (zehnjährig), "3mal" (dreimal), "5%ige" (fünfprozentige), "80er"
// (achtziger). The blanks and the dash between them go, a final "eins"
// loses its s, a hundred or thousand drops its "ein" (hundertjährig), and
// the sign before an adjective ending becomes its word.
#include <cstdint>

#include "Engine/Languages/dede61/numbers/numbers.h"
#include "Engine/Languages/dede61/text/chars.h"

namespace dede61::numbers {
namespace {

using rvm::PtrVar;
using text::InputChars;

#define COMPOUND_USES(X)                                   \
  X(Stream, inp, "inp")                                    \
  X(Stream, morph, "morph")                                \
  X(Value, letter, "inp.character_type=letter")            \
  X(Value, apostrophe, "inp.name='")                       \
  X(Ptr, sentinel, "input_sentinel")                       \
  X(Short, count, "number_digit_count")                    \
  X(Short, token_kind, "token_kind")                       \
  X(Text, joint, "compounds.joint")                        \
  X(Text, inner_a, "compounds.inner_a")                    \
  X(Text, inner_b, "compounds.inner_b")                    \
  X(Text, short_a, "compounds.short_a")                    \
  X(Text, short_b, "compounds.short_b")                    \
  X(Text, sign, "compounds.sign")                          \
  X(Text, sign_word, "compounds.sign_word")                \
  X(Text, direct_a, "compounds.direct_a")                  \
  X(Text, direct_b, "compounds.direct_b")                  \
  X(Text, one_last, "numbers.fix_eins.last")               \
  X(Text, one_stem, "numbers.fix_eins.stem")               \
  X(Rule, lowercase, "convert_to_lowercase")               \
  X(Rule, normalize, "normalize_ger_letters")
RVM_USES(CompoundUses, COMPOUND_USES);

constexpr int16_t kLettersToken = 1;

// Letters from x on, the apostrophe not among them; the position after.
uint32_t letters_from(const InputChars& in, const CompoundUses& u, uint32_t x, int* count) {
  int n = 0;
  for (uint32_t c = in.after(x); in.is(c, u.letter) && !in.is(c, u.apostrophe) && n < InputChars::kMaxRun;
       c = in.after(x), ++n)
    x = rvm::tok_right(c);
  *count = n;
  return x;
}

bool process_number_compound(rvm::Rule& r, const CompoundUses& u, PtrVar start, PtrVar number_end, PtrVar end) {
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t b = number_end.get(), c = 0, sign_end = 0;
  bool suffix_start_set = false;
  int n = 0;
  // a. Letters with an inner marker after a letter (jährig, tägige).
  {
    uint32_t x = b;
    const bool joined = in.take(x, u.joint);
    uint32_t y = x;
    int letters = 0;
    for (uint32_t t = in.after(y); in.is(t, u.letter) && !in.is(t, u.apostrophe) && letters < InputChars::kMaxRun;
         t = in.after(y)) {
      y = rvm::tok_right(t);
      ++letters;
      uint32_t z = y;
      if (in.take(z, u.inner_a) || in.take(z, u.inner_b)) {
        c = letters_from(in, u, z, &n);
        if (joined) b = x;
        break;
      }
    }
  }
  // b. A short suffix (3mal).
  if (c == 0) {
    uint32_t x = b;
    const bool joined = in.take(x, u.joint);
    uint32_t y = x;
    if (in.take(y, u.short_a) || in.take(y, u.short_b)) {
      c = y;
      if (joined) b = x;
    }
  }
  // c. The sign before an adjective ending (5%ige).
  if (c == 0) {
    uint32_t x = b;
    if (in.take(x, u.sign)) {
      const uint32_t after_sign = x;
      if (in.take(x, u.inner_a) || in.take(x, u.inner_b)) {
        c = letters_from(in, u, x, &n);
        sign_end = after_sign;
      }
    }
  }
  // d. A short suffix right after the digits (80er).
  if (c == 0) {
    uint32_t x = b;
    if (in.take(x, u.direct_a) || in.take(x, u.direct_b)) {
      c = x;
      suffix_start_set = true;
    }
  }
  if (c == 0) return false;
  u.token_kind.set(r, kLettersToken);
  const PtrVar bb = r.ptr_local(b), cc = r.ptr_local(c);
  // The number's words and the suffix touch.
  uint32_t last_letter = b;
  for (int k = 0; k < InputChars::kMaxRun; ++k) {
    const uint32_t t = in.before(last_letter);
    if (t == 0 || in.is(t, u.letter) || last_letter == start.get()) break;
    last_letter = rvm::tok_left(t);
  }
  if (last_letter != b) {
    const PtrVar from = r.ptr_local(last_letter);
    r.erase(u.inp.number, from, bb);
  }
  if (!suffix_start_set) r.add_mark(u.morph.number, bb);
  // A final "eins" joins as "ein".
  uint32_t x = in.left_of(bb.get(), u.one_stem.count + u.one_last.count);
  if (x != 0 && in.take(x, u.one_stem)) {
    const uint32_t s = x;
    if (in.take(x, u.one_last) && x == bb.get()) {
      const PtrVar a = r.ptr_local(s), e = r.ptr_local(x);
      r.erase(u.inp.number, a, e);
    }
  }
  // A hundred or a thousand stands alone before the suffix.
  const int16_t digits = u.count.get(r);
  if (digits == 3 || digits == 4) {
    uint32_t y = start.get();
    for (int k = 0; k < InputChars::kMaxRun; ++k) {
      const uint32_t t = in.after(y);
      if (t == 0 || in.is(t, u.letter)) break;
      y = rvm::tok_right(t);
    }
    const uint32_t word_start = y;
    if (in.take(y, u.one_stem)) {
      const PtrVar a = r.ptr_local(word_start), e = r.ptr_local(y);
      r.erase(u.inp.number, a, e);
    }
  }
  if (sign_end != 0) {
    const PtrVar s = r.ptr_local(sign_end);
    r.insert(u.sign_word, bb, s);
  }
  r.call(u.lowercase, bb, cc);
  r.call(u.normalize, bb, cc);
  end.set(r, cc.get());
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(process_number_compound, 16);

}  // namespace dede61::numbers
