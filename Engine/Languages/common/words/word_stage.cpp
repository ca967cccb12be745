// The word-stage steps every program binds: whether a word is given as
// phonetic input, the insertion of a syllable's stress, and the measures of
// a root (its last syllable, its syllable count).
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/words/spr.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::words {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

RVM_USES(IsSprUses, IS_SPR_USES);

bool is_spr(Rule& r, const IsSprUses& u, PtrVar pos, PtrVar after_pos) { return spr_at(r, u, pos, after_pos); }

// ---------------------------------------------------------------------------
// Stress and the measures of a root.

#define INSERT_STRESS_USES(X)     \
  X(Stream, syllable, "syllable") \
  X(Token, var, "syll_var")
RVM_USES(InsertStressUses, INSERT_STRESS_USES);

// Both edges are looked up before either variable is written, so when one lookup gives 0 the rule
// fails with left and right as they were. Once both are found, the caller's two pointers stand on
// the syllable marks even if insert_syllable then fails.
bool insert_stress(Rule& r, const InsertStressUses& u, PtrVar left, PtrVar right, ShortVar value) {
  const uint32_t a = r.context(left.get(), u.syllable, rvm::leftwards), b = r.context(right.get(), u.syllable);
  if (a == 0 || b == 0) return false;
  left.set(r, a);
  right.set(r, b);
  return insert_syllable(r, u.syllable, u.var, a, b, value.get());
}

#define LAST_SYLL_USES(X)          \
  X(Stream, phone, "phone")        \
  X(Stream, syllable, "syllable")  \
  X(Value, vow, "phone.class=vow")
RVM_USES(LastSyllUses, LAST_SYLL_USES);

// Looks for the root's last vowel and takes the syllable around it, so consonants after that vowel
// do not mislead the search. With no vowel or no syllable found the rule still succeeds and leaves
// syll_start and syll_end untouched.
bool find_last_syll(Rule& r, const LastSyllUses& u, PtrVar root_end, PtrVar syll_start, PtrVar syll_end) {
  uint32_t v = r.token_before(r.context(root_end.get(), u.phone), u.phone);
  while (v != 0 && !r.token_is(v, u.vow)) v = r.token_before(rvm::tok_left(v), u.phone);
  if (v == 0) return true;
  // The mark is sought leftwards from the vowel's left edge, so the syllable token after it is the
  // one that holds the vowel.
  const uint32_t s = r.context(rvm::tok_left(v), u.syllable, rvm::leftwards);
  if (s == 0) return true;
  const uint32_t t = r.token_after(s, u.syllable);
  if (t == 0) return true;
  syll_start.set(r, s);
  return syll_end.set(r, rvm::tok_right(t));
}

#define ROOT_SYLLS_USES(X)        \
  X(Stream, syllable, "syllable") \
  X(Rule, last, "find_last_syll")
RVM_USES(RootSyllsUses, ROOT_SYLLS_USES);

// The call to find_last_syll moves last_end, which then bounds the count, so it has to come before
// stop is read. Three syllable tokens between root_start and that bound give a count of 3, none
// gives 0.
bool get_numRootSylls(Rule& r, const RootSyllsUses& u, PtrVar root_start, PtrVar root_end, ShortVar count,
                      PtrVar last_end) {
  const PtrVar start = r.ptr_local();
  r.call(u.last, root_end, start, last_end);
  int16_t n = 0;
  const uint32_t stop = last_end.get();
  for (uint32_t s = r.token_after(root_start.get(), u.syllable, stop); s != 0;
       s = r.token_after(rvm::tok_right(s), u.syllable, stop))
    ++n;
  return count.set(r, n);
}

}  // namespace

RVM_SHARED(is_spr);
RVM_SHARED(insert_stress);
RVM_SHARED(find_last_syll);
RVM_SHARED(get_numRootSylls);

}  // namespace lang_common::words
