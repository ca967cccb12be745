// The letter rules of q and w: qu (k w, or k in the French -que and the
// Spanish endings) and wr- at the start of a root.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

// q stands where a case waits for a spelling no word has.
#define Q_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Short, letters_variety, "dialect")   \
  X(Short, letters_us, "dialect_us")   \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Value, name_y, "inp.name=y")           \
  X(Short, origin_class, "origin_class")   \
  X(Short, lang_spanish, "origin_2")       \
  X(Short, lang_french, "origin_3")        \
  X(Set, kw, "qu_kw_roots")                \
  X(Set, k, "qu_k_roots")                  \
  X(Text, u_letter, "qw.u")                \
  X(Text, e, "qw.e")                       \
  X(Text, et, "qw.et")                     \
  X(Text, ay, "qw.ay")                     \
  X(Text, q, "qw.q")                       \
  X(Text, z, "qw.z")                       \
  X(Text, l, "qw.l")                       \
  X(Text, il, "qw.il")                     \
  X(Text, a, "qw.a")                       \
  X(Text, o, "qw.o")                       \
  X(Text, ito, "qw.ito")                   \
  X(Text, ij, "qw.ij")                     \
  X(Text, phone_k_w, "qw.phone_k_w")       \
  X(Text, phone_k, "qw.phone_k")
RVM_USES(QUses, Q_USES);

bool q_rules(rvm::Rule& r, const QUses& u) {
  Letter<QUses> l(r, u);
  auto after = [&] { return l.right(); };
  // Q1: qu before a vowel or y; any other q is k alone.
  if (!(after() && r.text(u.u_letter) && r.token_next(u.inp) && (r.is(u.vow) || r.is(u.name_y))))
    return l.put(u.phone_k);
  l.take(u.u_letter);
  // Q2-Q3: the roots of the two sets.
  if (r.in_set(u.kw, u.inp, u.root_start, u.root_end)) return l.put(u.phone_k_w);
  if (r.in_set(u.k, u.inp, u.root_start, u.root_end)) return l.put(u.phone_k);
  // Q4: -que after a vowel (unique): French.
  if (r.test([&] {
        if (!(after() && r.text(u.e) && l.ends() && l.take(u.e))) return false;
        if (!l.left()) return false;
        while (r.token_next(u.inp) && !r.is(u.vow))
          if (!r.over_token()) return false;
        return r.token_next(u.inp) && l.put(u.phone_k);
      }))
    return u.origin_class.set(r, u.lang_french.get(r));
  // Q5: -quet, -quay.
  if (((after() && r.text(u.et) && l.ends()) || (after() && r.text(u.ay) && l.ends())) && l.put(u.phone_k)) return true;
  // Q6: Spanish endings (Vasquez, tequila, mosquito).
  {
    bool spanish = false;
    for (const rvm::use::Text* last : {&u.q, &u.z, &u.l})
      spanish = spanish || (after() && r.text(u.e) && r.text(*last) && l.ends());
    spanish = spanish || (after() && r.text(u.il) && r.text(u.a) && l.ends()) ||
              (after() && r.text(u.il) && r.text(u.o) && l.ends()) ||
              (after() && r.text(u.il) && r.text(u.o) && r.text(u.q) && l.ends()) ||
              (after() && r.text(u.ito) && l.ends()) || (after() && r.text(u.ij));
    if (spanish) {
      u.origin_class.set(r, u.lang_spanish.get(r));
      return l.put(u.phone_k);
    }
  }
  return l.put(u.phone_k_w);
}

#define W_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Short, letters_variety, "dialect")   \
  X(Short, letters_us, "dialect_us")   \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Text, r_letter, "qw.r")                \
  X(Text, phone_r, "qw.phone_r")           \
  X(Text, phone_w, "qw.phone_w")
RVM_USES(WUses, W_USES);

bool w_rules(rvm::Rule& r, const WUses& u) {
  Letter<WUses> l(r, u);
  // W1: wr at the start of the root (write): the r alone.
  if (r.same(u.letter_start, u.root_start) && r.test([&] {
        return l.right(rvm::Fencing::fenced) && r.text(u.r_letter) && l.take(u.r_letter) && l.put(u.phone_r);
      }))
    return true;
  return l.put(u.phone_w);
}

}  // namespace

RVM_SHARED(q_rules);
RVM_SHARED(w_rules);

}  // namespace enus61
