// The letter rule of g: the soft g before e, i, y and of -ges, -geon,
// -gious, giant, gu (g w of language, the silent u of guess and league),
// the silent g of gn and gh, and the hard g.
#include "Engine/Languages/enus61/letters/letter_rule.h"

#include <array>

namespace enus61 {
namespace {

#define G_USES(X)                             \
  ENUS61_LETTER_USES(X)                       \
  X(Short, origin_class, "origin_class")      \
  X(Short, lang_spanish, "origin_2")          \
  X(Short, lang_french, "origin_3")           \
  X(Rule, phone_inserted, "phone_inserted")   \
  X(Set, hard, "g_hard_roots")                \
  X(Set, soft, "g_soft_roots")                \
  X(Set, gu_hard, "gu_hard_roots")            \
  X(Text, g, "g_rules.g")                     \
  X(Text, es, "g_rules.es")                   \
  X(Text, a, "g_rules.a")                     \
  X(Text, d, "g_rules.d")                     \
  X(Text, n, "g_rules.n")                     \
  X(Text, r, "g_rules.r")                     \
  X(Text, i, "g_rules.i")                     \
  X(Text, e, "g_rules.e")                     \
  X(Text, o, "g_rules.o")                     \
  X(Text, u, "g_rules.u")                     \
  X(Text, ia, "g_rules.ia")                   \
  X(Text, qq, "g_rules.qq")                   \
  X(Text, ou, "g_rules.ou")                   \
  X(Text, s, "g_rules.s")                     \
  X(Text, in, "g_rules.in")                   \
  X(Text, io, "g_rules.io")                   \
  X(Text, en, "g_rules.en")                   \
  X(Text, ne, "g_rules.ne")                   \
  X(Text, el, "g_rules.el")                   \
  X(Text, h, "g_rules.h")                     \
  X(Text, v, "g_rules.v")                     \
  X(Text, y, "g_rules.y")                     \
  X(Text, ity, "g_rules.ity")                 \
  X(Text, qqq, "g_rules.qqq")                 \
  X(Text, q, "g_rules.q")                     \
  X(Text, t, "g_rules.t")                     \
  X(Text, phone_J, "g_rules.phone_J")         \
  X(Text, phone_g_i, "g_rules.phone_g_i")     \
  X(Text, phone_J_Y, "g_rules.phone_J_Y")     \
  X(Text, phone_J_x, "g_rules.phone_J_x")     \
  X(Text, phone_g_y_u, "g_rules.phone_g_y_u") \
  X(Text, phone_g_w, "g_rules.phone_g_w")     \
  X(Text, phone_n, "g_rules.phone_n")         \
  X(Text, phone_f, "g_rules.phone_f")         \
  X(Text, phone_g, "g_rules.phone_g")
RVM_USES(GUses, G_USES);

bool g_rules(rvm::Rule& r, const GUses& u) {
  Letter<GUses> l(r, u);
  const rvm::PtrVar p = r.ptr_local(), mark = r.ptr_local();
  using Text = rvm::use::Text;
  auto put = [&](const Text& phones) { return l.put(phones); };
  auto text = [&](const Text& t) { return r.text(t); };
  auto take = [&](const Text& t) { return l.take(t); };

  auto rule = [&]() -> int {  // 0 on to the ending step, 1 silent
    if (l.root_in(u.hard)) return 0;
    if (l.root_in(u.soft)) return put(u.phone_J), 0;
    // 3. -ges after a, u, n, r (ages, changes); -gges.
    if (l.next() && text(u.g) && text(u.es) && l.ends()) return 0;
    if (l.next() && text(u.es) && l.ends()) {
      for (const Text* t : {&u.a, &u.d, &u.n, &u.r})
        if (l.before() && text(*t)) return put(u.phone_J), 0;
      return 0;
    }
    // 4. gi at the start: giant, gin, giraffe; give, girl keep the hard g.
    if (l.first() && l.next() && text(u.i) && r.keep_scan(p)) {
      if (l.right_from(p) && r.token_next(u.inp) && r.is(u.vow)) {
        if (r.test([&] { return l.right_from(p) && text(u.e) && r.keep_scan(u.letter_end) && put(u.phone_g_i); })) return 0;
        for (const Text* t : {&u.a, &u.o, &u.u})
          if (l.right_from(p) && text(*t) && !l.ends() && r.test([&] { return take(u.i) && put(u.phone_J_Y); })) return 0;
        return put(u.phone_J), 0;
      }
      auto m = [&] { return l.right_from(p); };
      if ((m() && text(u.n) && l.non_con()) || (m() && text(u.n) && text(u.n) && l.non_con()) || (m() && text(u.r) && l.vow()))
        return put(u.phone_J), 0;
      return 0;
    }
    // 5. -geon (pigeon).
    if (!l.first() && r.test([&] {
          return l.nextf() && text(u.ia) && r.keep_scan(u.letter_end) && !(l.right() && text(u.qq)) &&
                 !(l.right() && l.con() && l.vow() && l.ends()) && put(u.phone_J_x);
        }))
      return 0;
    // 6. -geous, -gious, -geon, -gion after a vowel.
    if (l.vowel_before()) {
      // The vowel and ou or o are taken; the s or n after them stays.
      const std::array<const Text*, 3> shapes[] = {
          {&u.e, &u.ou, &u.s}, {&u.i, &u.ou, &u.s}, {&u.e, &u.o, &u.n}, {&u.i, &u.o, &u.n}};
      // Named apart: some compilers let no lambda capture a structured binding.
      for (const auto& shape : shapes) {
        const Text *vowel = shape[0], *next = shape[1], *last = shape[2];
        if (r.test([&] {
              return l.next() && text(*vowel) && text(*next) && r.keep_scan(mark) && text(*last) && take(*vowel) &&
                     take(*next) && put(u.phone_J_x);
            }))
          return 0;
      }
      if (r.test([&] {
            return l.next() && text(u.ia) && r.keep_scan(mark) && text(u.n) && !(r.token_next(u.inp) && r.is(u.vow)) &&
                   take(u.ia) && put(u.phone_J_x);
          }))
        return 0;
    }
    // 7.-8. -nger but not -nge (finger); -rgi.
    if (l.next() && text(u.in) && l.ends() && l.before() && text(u.n) && !(text(u.e))) return 0;
    if (l.beforef() && text(u.r) && l.nextf() && text(u.i) && l.ends() && put(u.phone_J)) return 0;
    // 9. gg.
    if (r.test([&] { return l.next() && text(u.g) && take(u.g); })) {
      if (l.right() && text(u.io) && l.ends()) return put(u.phone_J), 0;
      return 0;
    }
    // 10.-11. The hard g of -neg- and -engel (scans from the g back read
    // their letters in reverse).
    if (l.before() && text(u.en)) return 0;
    if (l.before() && text(u.ne) && l.next() && text(u.el)) return 0;
    // 12. The soft g of magic, gem, gym, -uges.
    {
      const bool gi = !l.first() && l.next() && text(u.i) && !(text(u.r) || (l.next() && text(u.i) && text(u.g)) ||
                                                               (l.next() && text(u.i) && text(u.h)) ||
                                                               (l.next() && text(u.i) && text(u.v))) &&
                      !(l.next() && text(u.i) && l.ends());
      const bool ge = (l.next() && text(u.e) && !(text(u.r))) || (l.next() && text(u.y));
      const bool uges = l.before() && text(u.d) && l.next() && text(u.es) && l.ends();
      if ((gi || ge || uges) && put(u.phone_J)) return 0;
    }
    // 13. gu before a vowel: the u is silent or a glide.
    if (l.next() && text(u.u) && l.vow() && take(u.u)) {
      if (l.root_in(u.gu_hard)) return 0;
      if (l.right() && text(u.ity)) return put(u.phone_g_y_u), 0;
      if (l.before() && text(u.n)) {
        auto ui = [&] { return l.right() && text(u.i); };
        if ((ui() && text(u.n)) || (ui() && text(u.s)) || (ui() && text(u.a))) return put(u.phone_g_w), 0;
      }
      if (l.vowel_before() && r.test([&] { return l.right() && text(u.e) && l.ends() && take(u.e); })) return 0;
      if ((l.right() && text(u.a)) || (l.right() && text(u.o)) || (l.right() && text(u.qqq))) return put(u.phone_g_w), 0;
      if (l.right() && text(u.el) && l.ends()) u.origin_class.set(r, u.lang_spanish.get(r));
      return 0;
    }
    // 14. gn at the start (gnome).
    if (l.first() && r.test([&] { return l.nextf() && text(u.n) && take(u.n) && put(u.phone_n); })) return 0;
    // 15. A final gn, gne, gnes after a vowel (sign, champagne): silent.
    if (l.vowel_before()) {
      if (l.next() && text(u.n) && l.ends()) return 1;
      if ((l.next() && text(u.n) && text(u.e) && l.ends()) || (l.next() && text(u.n) && text(u.e) && text(u.s) && l.ends()) ||
          (l.next() && text(u.n) && text(u.e) && text(u.es) && l.ends())) {
        u.origin_class.set(r, u.lang_french.get(r));
        return 1;
      }
    }
    // 16. A final gh (laugh).
    if (r.test([&] { return l.next() && text(u.q) && l.ends() && take(u.q) && put(u.phone_f); })) return 0;
    // 17. gh, ght: silent (night), but not after u, r, h, n, where the h
    // is left to its own rule.
    if (r.test([&] {
          if (!(l.next() && text(u.h) && take(u.h) && ((l.right() && text(u.t)) || l.ends_morph(u.letter_end)))) return false;
          for (const Text* t : {&u.d, &u.r, &u.q, &u.n})
            if (l.before() && text(*t)) return false;
          return true;
        }))
      return 1;
    return 0;
  };
  if (rule() == 1) return true;
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  put(u.phone_g);
  return true;
}

}  // namespace

RVM_SHARED(g_rules);

}  // namespace enus61
