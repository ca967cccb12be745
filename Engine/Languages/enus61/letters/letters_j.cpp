// The letter rule of j: the h of Spanish words (Navajo, Juan, Rioja), the
// zh of French ones, the dj- of Django, and the plain j; and the test of a
// Spanish-looking j it asks.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define SPANISH_H_USES(X)                  \
  ENUS61_LETTER_USES(X)                    \
  X(Short, origin_class, "origin_class")   \
  X(Short, lang_spanish, "origin_2")       \
  X(Set, spanish, "j_spanish_roots")       \
  X(Texts, L, "j_rules.JL1..j_rules.JL16")
RVM_USES(SpanishHUses, SPANISH_H_USES);

// The j is read as in Spanish words; marks the word Spanish when it is.
bool j_as_spanish_h(rvm::Rule& r, const SpanishHUses& u) {
  Letter<SpanishHUses> l(r, u);
  auto text = [&](int n) { return r.text(u.L[n]); };
  auto end_or_s = [&] { return l.ends() || (text(3) && l.ends()); };
  const rvm::PtrVar m = r.ptr_local();
  // From the kept mark, after any number of letters, the tail holds.
  auto after_any = [&](auto&& tail) {
    for (int k = 0; k < 64; ++k) {
      if (!l.right_from(m, rvm::Fencing::fenced)) return false;
      bool ok = true;
      for (int i = 0; i < k && ok; ++i) ok = r.over_token();
      if (!ok) return false;
      if (tail()) return true;
    }
    return false;
  };
  auto one_of_then_end = [&](std::initializer_list<int> lits) {
    for (int n : lits)
      if (after_any([&] { return text(n) && end_or_s(); })) return true;
    return false;
  };
  auto holds = [&]() -> bool {
    if (r.in_set(u.spanish, u.inp, u.root_start, u.root_end)) return true;
    if (l.beforef() && l.letter(u.vow) && ((l.nextf() && text(6) && end_or_s()) || (l.nextf() && text(7) && end_or_s())))
      return true;
    if (l.beforef() && text(2) &&
        ((l.nextf() && text(1) && end_or_s()) || (l.nextf() && text(1) && r.keep_scan(m) && one_of_then_end({1, 8}))))
      return true;
    for (int n : {2, 9, 8})
      if (l.beforef() && text(n) && l.nextf() && text(8) && end_or_s()) return true;
    if (l.left() && text(8) && !(l.left() && text(8) && text(10)) &&
        ((l.right() && text(1)) || (l.right() && text(3)))) {
      bool listed = false;
      for (int n : {11, 12, 13, 14})
        if ((l.right() && text(1) && text(n)) || (l.right() && text(3) && text(n))) listed = true;
      if (!listed) return true;
    }
    if ((l.nextf() && text(15) && l.ends()) ||
        (l.nextf() && text(15) && r.keep_scan(m) &&
         after_any([&] { return r.token_next(u.inp) && r.is(u.con) && r.over_token() && l.letter(u.vow) && l.ends(); })))
      return true;
    auto after_a = [&](bool with16) { return l.nextf() && text(1) && (!with16 || text(16)); };
    bool s7 = false;
    for (bool with16 : {true, false})
      s7 = s7 || (after_a(with16) && end_or_s()) ||
           (after_a(with16) && r.keep_scan(m) && one_of_then_end({1, 2, 8}));
    if (l.beforef() && text(1) && s7) {
      // A lone final a after the j (baja is listed) is not enough.
      return !(l.nextf() && text(1) && l.ends());
    }
    return false;
  };
  if (!holds()) return false;
  return u.origin_class.set(r, u.lang_spanish.get(r));
}

#define J_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Short, origin_class, "origin_class")   \
  X(Short, lang_spanish, "origin_2")       \
  X(Short, lang_french, "origin_3")        \
  X(Rule, spanish_h, "j_as_spanish_h")     \
  X(Texts, L, "j_rules.JL1..j_rules.JL5")  \
  X(Texts, P, "j_rules.JP1..j_rules.JP6")
RVM_USES(JUses, J_USES);

bool j_rules(rvm::Rule& r, const JUses& u) {
  Letter<JUses> l(r, u);
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(u.L[n]); };
  if (r.call(u.spanish_h) && put(2)) return true;
  if (u.origin_class.get(r) == u.lang_french.get(r) && put(3)) return true;
  // Navajo: -ajo, -ajos.
  if (l.left() && text(1) &&
      r.test([&] {
        return l.right() && text(2) && l.take(u.L[2]) && (l.ends_morph(u.letter_end) || (l.right() && text(3) && l.at_end())) &&
               put(4);
      }))
    return u.origin_class.set(r, u.lang_spanish.get(r));
  // Juan: ju and a.
  if (r.test([&] {
        return l.right() && text(4) && l.take(u.L[4]) && l.right() && text(1) && r.over_token() &&
               ((r.token_next(u.inp) && r.is(u.vow)) || l.at_end()) && put(5);
      }))
    return u.origin_class.set(r, u.lang_spanish.get(r));
  if (l.left(rvm::Fencing::fenced) && text(5) && l.at_start() && put(6)) return true;
  return put(1);
}

}  // namespace

RVM_SHARED(j_as_spanish_h);
RVM_SHARED(j_rules);

}  // namespace enus61
