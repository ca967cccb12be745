// The letter rule of g: the soft g before e, i, y and of -ges, -geon,
// -gious, giant, gu (g w of language, the silent u of guess and league),
// the silent g of gn and gh, and the hard g.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define G_USES(X)                           \
  ENUS61_LETTER_USES(X)                     \
  X(Short, origin_class, "origin_class")    \
  X(Short, lang_spanish, "origin_2")        \
  X(Short, lang_french, "origin_3")         \
  X(Rule, phone_inserted, "phone_inserted") \
  X(Texts, L, "g_rules.GL1..g_rules.GL31")  \
  X(Texts, P, "g_rules.GP1..g_rules.GP9")   \
  X(Set, hard, "g_hard_roots")              \
  X(Set, soft, "g_soft_roots")              \
  X(Set, gu_hard, "gu_hard_roots")
RVM_USES(GUses, G_USES);

bool g_rules(rvm::Rule& r, const GUses& u) {
  Letter<GUses> l(r, u);
  const rvm::PtrVar p = r.ptr_local(), mark = r.ptr_local();
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(u.L[n]); };
  auto take = [&](int n) { return l.take(u.L[n]); };

  auto rule = [&]() -> int {  // 0 on to the ending step, 1 silent
    if (l.root_in(u.hard)) return 0;
    if (l.root_in(u.soft)) return put(1), 0;
    // 3. -ges after a, u, n, r (ages, changes); -gges.
    if (l.next() && text(1) && text(2) && l.ends()) return 0;
    if (l.next() && text(2) && l.ends()) {
      for (int n : {3, 4, 5, 6})
        if (l.before() && text(n)) return put(1), 0;
      return 0;
    }
    // 4. gi at the start: giant, gin, giraffe; give, girl keep the hard g.
    if (l.first() && l.next() && text(7) && r.keep_scan(p)) {
      if (l.right_from(p) && r.token_next(u.inp) && r.is(u.vow)) {
        if (r.test([&] { return l.right_from(p) && text(8) && r.keep_scan(u.letter_end) && put(2); })) return 0;
        for (int n : {9, 10, 11})
          if (l.right_from(p) && text(n) && !l.ends() && r.test([&] { return take(7) && put(3); })) return 0;
        return put(1), 0;
      }
      auto m = [&] { return l.right_from(p); };
      if ((m() && text(5) && l.non_con()) || (m() && text(5) && text(5) && l.non_con()) || (m() && text(6) && l.vow()))
        return put(1), 0;
      return 0;
    }
    // 5. -geon (pigeon).
    if (!l.first() && r.test([&] {
          return l.nextf() && text(12) && r.keep_scan(u.letter_end) && !(l.right() && text(13)) &&
                 !(l.right() && l.con() && l.vow() && l.ends()) && put(4);
        }))
      return 0;
    // 6. -geous, -gious, -geon, -gion after a vowel.
    if (l.vowel_before()) {
      static constexpr int kShapes[4][3] = {{8, 14, 15}, {7, 14, 15}, {8, 10, 5}, {7, 10, 5}};
      for (const auto& s : kShapes)
        if (r.test([&] {
              return l.next() && text(s[0]) && text(s[1]) && r.keep_scan(mark) && text(s[2]) &&
                     l.take(u.L[s[0]]) && l.take(u.L[s[1]]) && put(4);
            }))
          return 0;
      if (r.test([&] {
            return l.next() && text(12) && r.keep_scan(mark) && text(5) && !(r.token_next(u.inp) && r.is(u.vow)) &&
                   take(12) && put(4);
          }))
        return 0;
    }
    // 7.-8. -nger but not -nge (finger); -rgi.
    if (l.next() && text(16) && l.ends() && l.before() && text(5) && !(text(8))) return 0;
    if (l.beforef() && text(6) && l.nextf() && text(7) && l.ends() && put(1)) return 0;
    // 9. gg.
    if (r.test([&] { return l.next() && text(1) && take(1); })) {
      if (l.right() && text(17) && l.ends()) return put(1), 0;
      return 0;
    }
    // 10.-11. The hard g of -neg- and -engel (scans from the g back read
    // their letters in reverse).
    if (l.before() && text(18)) return 0;
    if (l.before() && text(19) && l.next() && text(20)) return 0;
    // 12. The soft g of magic, gem, gym, -uges.
    {
      const bool gi = !l.first() && l.next() && text(7) && !(text(21) || (l.next() && text(7) && text(1)) ||
                                                               (l.next() && text(7) && text(22)) ||
                                                               (l.next() && text(7) && text(23))) &&
                      !(l.next() && text(7) && l.ends());
      const bool ge = (l.next() && text(8) && !(text(24))) || (l.next() && text(25));
      const bool uges = l.before() && text(4) && l.next() && text(26) && l.ends();
      if ((gi || ge || uges) && put(1)) return 0;
    }
    // 13. gu before a vowel: the u is silent or a glide.
    if (l.next() && text(11) && l.vow() && take(11)) {
      if (l.root_in(u.gu_hard)) return 0;
      if (l.right() && text(27)) return put(5), 0;
      if (l.before() && text(5)) {
        auto ui = [&] { return l.right() && text(7); };
        if ((ui() && text(5)) || (ui() && text(15)) || (ui() && text(3))) return put(6), 0;
      }
      if (l.vowel_before() && r.test([&] { return l.right() && text(8) && l.ends() && take(8); })) return 0;
      if ((l.right() && text(9)) || (l.right() && text(10)) || (l.right() && text(28))) return put(6), 0;
      if (l.right() && text(20) && l.ends()) u.origin_class.set(r, u.lang_spanish.get(r));
      return 0;
    }
    // 14. gn at the start (gnome).
    if (l.first() && r.test([&] { return l.nextf() && text(5) && take(5) && put(7); })) return 0;
    // 15. A final gn, gne, gnes after a vowel (sign, champagne): silent.
    if (l.vowel_before()) {
      if (l.next() && text(5) && l.ends()) return 1;
      if ((l.next() && text(5) && text(8) && l.ends()) || (l.next() && text(5) && text(8) && text(15) && l.ends()) ||
          (l.next() && text(5) && text(8) && text(29) && l.ends())) {
        u.origin_class.set(r, u.lang_french.get(r));
        return 1;
      }
    }
    // 16. A final gh (laugh).
    if (r.test([&] { return l.next() && text(30) && l.ends() && take(30) && put(8); })) return 0;
    // 17. gh, ght: silent (night), but not after u, r, h, n, where the h
    // is left to its own rule.
    if (r.test([&] {
          if (!(l.next() && text(22) && take(22) && ((l.right() && text(31)) || l.ends_morph(u.letter_end)))) return false;
          for (int n : {4, 6, 30, 5})
            if (l.before() && text(n)) return false;
          return true;
        }))
      return 1;
    return 0;
  };
  if (rule() == 1) return true;
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  put(9);
  return true;
}

}  // namespace

RVM_SHARED(g_rules);

}  // namespace enus61
