// The letter rules of q and w: qu (k w, or k in the French -que and the
// Spanish endings) and wr- at the start of a root.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define QW_USES(X)                                                                                          \
  ENUS61_LETTER_USES(X)                                                                                     \
  X(Value, name_y, "inp.name=y") X(Short, origin_class, "origin_class") X(Short, lang_spanish, "origin_2")   \
  X(Short, lang_french, "origin_3") X(Texts, L, "qw.QWL1..qw.QWL13") X(Texts, P, "qw.QWP1..qw.QWP4")          \
  X(Set, kw, "qu_kw_roots") X(Set, k, "qu_k_roots")
RVM_USES(QwUses, QW_USES);

bool q_rules(rvm::Rule& r, const QwUses& u) {
  Letter<QwUses> l(r, u);
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(u.L[n]); };
  auto after = [&] { return l.right(); };
  // Q1: qu before a vowel or y; any other q is k alone.
  if (!(after() && text(1) && r.token_next(u.inp) && (r.is(u.vow) || r.is(u.name_y)))) return put(2);
  l.take(u.L[1]);
  if (r.in_set(u.kw, u.inp, u.root_start, u.root_end)) return put(1);
  if (r.in_set(u.k, u.inp, u.root_start, u.root_end)) return put(2);
  // Q4: -que after a vowel (unique): French.
  if (r.test([&] {
        if (!(after() && text(2) && l.ends() && l.take(u.L[2]))) return false;
        if (!l.left()) return false;
        while (r.token_next(u.inp) && !r.is(u.vow))
          if (!r.over_token()) return false;
        return r.token_next(u.inp) && put(2);
      }))
    return u.origin_class.set(r, u.lang_french.get(r));
  if (((after() && text(3) && l.ends()) || (after() && text(4) && l.ends())) && put(2)) return true;
  // Q6: Spanish endings (Vasquez, tequila, mosquito).
  {
    bool spanish = false;
    for (int n : {5, 6, 7})
      spanish = spanish || (after() && text(2) && text(n) && l.ends());
    spanish = spanish || (after() && text(8) && text(9) && l.ends()) || (after() && text(8) && text(10) && l.ends()) ||
              (after() && text(8) && text(10) && text(5) && l.ends()) || (after() && text(11) && l.ends()) ||
              (after() && text(12));
    if (spanish) {
      u.origin_class.set(r, u.lang_spanish.get(r));
      return put(2);
    }
  }
  return put(1);
}

bool w_rules(rvm::Rule& r, const QwUses& u) {
  Letter<QwUses> l(r, u);
  // W1: wr at the start of the root (write): the r alone.
  if (r.same(u.letter_start, u.root_start) &&
      r.test([&] { return l.right(rvm::Fencing::fenced) && r.text(u.L[13]) && l.take(u.L[13]) && l.put(u.P[3]); }))
    return true;
  return l.put(u.P[4]);
}

}  // namespace

RVM_SHARED(q_rules);
RVM_SHARED(w_rules);

}  // namespace enus61
