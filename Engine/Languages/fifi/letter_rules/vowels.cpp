// The rules of the vowel letters a, e, i, u and y: a loan's ai and ey as
// one phone, and i, u and y as the glide that ends a diphthong.
#include "Engine/Languages/fifi/letter_rules/letter.h"
#include "Engine/Languages/fifi/letter_rules/letter_rules.h"

namespace fifi::letter_rules {
namespace {

#define A_RULES_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Stream, morph, "morph")                     \
  X(Fences, fence, "letter_rules.morph_fence")  \
  X(Ptr, morph_start, "cur_morph_start")        \
  X(Ptr, morph_end, "cur_morph_end")            \
  X(Set, ai_as_e, "letter_rules.ai_as_e")       \
  X(Text, i, "letter_rules.i")                  \
  X(Text, a, "letter_rules.a_phone")            \
  X(Text, e, "letter_rules.e_phone")
RVM_USES(ARulesUses, A_RULES_USES);

// ai is one e in a morph that begins with a listed loan (fair, mail).
bool a_rules(Rule& r, const ARulesUses& u, PtrVar letter, PtrVar letter_end) {
  const uint32_t next = letter_after(r, u.inp, letter_end.get(), u.morph);
  if (spells(r, next, u.i)) {
    const Places at(r);
    const PtrVar scratch = r.ptr_local();
    if (morph_begins_with(r, at, u.ai_as_e, u.inp, u.morph_start, rvm::tok_right(next), u.morph_end.get(r),
                          scratch)) {
      letter_end.set(r, rvm::tok_right(next));
      return put(r, u.e, letter.get(), letter_end.get());
    }
  }
  return put(r, u.a, letter.get(), letter_end.get());
}

#define E_RULES_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Stream, morph, "morph")                     \
  X(Stream, word, "word")                       \
  X(Fences, fence, "letter_rules.morph_fence")  \
  X(Ptr, morph_start, "cur_morph_start")        \
  X(Set, ey_inside, "letter_rules.ey_inside")   \
  X(Text, y, "letter_rules.y")                  \
  X(Text, e, "letter_rules.e_phone")            \
  X(Text, ey, "letter_rules.ey_phone")
RVM_USES(ERulesUses, E_RULES_USES);

// ey is one phone at the word's end, and inside the word in a morph that
// begins with a listed loan up to the y (hockeyn).
bool e_rules(Rule& r, const ERulesUses& u, PtrVar letter, PtrVar letter_end) {
  const uint32_t next = letter_after(r, u.inp, letter_end.get(), u.morph);
  if (spells(r, next, u.y)) {
    const PtrVar after_y = r.ptr_local(rvm::tok_right(next));
    if (boundary_at(r, u.inp, u.word, after_y.get()) ||
        r.in_set(u.ey_inside, u.inp, u.morph_start, after_y)) {
      letter_end.set(r, after_y.get());
      return put(r, u.ey, letter.get(), letter_end.get());
    }
  }
  return put(r, u.e, letter.get(), letter_end.get());
}

#define I_RULES_USES(X)                   \
  X(Text, glide, "letter_rules.i_glide")  \
  X(Text, vowel, "letter_rules.i_phone")  \
  X(Rule, postvoc_glide, "postvoc_glide")
RVM_USES(IRulesUses, I_RULES_USES);

bool i_rules(Rule& r, const IRulesUses& u, PtrVar letter, PtrVar letter_end) {
  const bool glide = r.call(u.postvoc_glide, letter);
  return put(r, glide ? u.glide : u.vowel, letter.get(), letter_end.get());
}

#define U_RULES_USES(X)                   \
  X(Text, glide, "letter_rules.u_glide")  \
  X(Text, vowel, "letter_rules.u_phone")  \
  X(Rule, postvoc_glide, "postvoc_glide")
RVM_USES(URulesUses, U_RULES_USES);

bool u_rules(Rule& r, const URulesUses& u, PtrVar letter, PtrVar letter_end) {
  const bool glide = r.call(u.postvoc_glide, letter);
  return put(r, glide ? u.glide : u.vowel, letter.get(), letter_end.get());
}

#define Y_RULES_USES(X)                       \
  X(Stream, inp, "inp")                       \
  X(Stream, morph, "morph")                   \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Ptr, morph_start, "cur_morph_start")      \
  X(Ptr, morph_end, "cur_morph_end")          \
  X(Set, y_as_j, "letter_rules.y_as_j")       \
  X(Set, y_as_i, "letter_rules.y_as_i")       \
  X(Text, j, "letter_rules.j_phone")          \
  X(Text, i, "letter_rules.i_phone")          \
  X(Text, glide, "letter_rules.y_glide")      \
  X(Text, vowel, "letter_rules.y_phone")      \
  X(Rule, postvoc_glide, "postvoc_glide")
RVM_USES(YRulesUses, Y_RULES_USES);

// y before a vowel in a listed loan is j (yoga); y in another listed loan
// is i (hobby); then the glide after a short vowel, else the vowel y.
bool y_rules(Rule& r, const YRulesUses& u, PtrVar letter, PtrVar letter_end) {
  const Places at(r);
  const PtrVar scratch = r.ptr_local();
  const uint32_t morph_end = u.morph_end.get(r);
  const uint32_t next = letter_after(r, u.inp, letter_end.get(), u.morph);
  if (r.token_is(next, u.vow) &&
      morph_begins_with(r, at, u.y_as_j, u.inp, u.morph_start, rvm::tok_right(next), morph_end, scratch))
    return put(r, u.j, letter.get(), letter_end.get());
  if (morph_begins_with(r, at, u.y_as_i, u.inp, u.morph_start, letter_end.get(), morph_end, scratch))
    return put(r, u.i, letter.get(), letter_end.get());
  const bool glide = r.call(u.postvoc_glide, letter);
  return put(r, glide ? u.glide : u.vowel, letter.get(), letter_end.get());
}

}  // namespace

RVM_SHARED_LOCALS(a_rules, 4);
RVM_SHARED_LOCALS(e_rules, 2);
RVM_SHARED(i_rules);
RVM_SHARED(u_rules);
RVM_SHARED_LOCALS(y_rules, 4);

}  // namespace fifi::letter_rules
