// The letter rule of c: the sh of -cious, -cial, -cian, -cient, the s
// before e, i and y, cc, ch (k in Greek words, sh in French ones, ch
// elsewhere), czar, and the plain k.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

// The letters and phones c shares with s are the s rule's literals.
#define C_USES(X)                                 \
  ENUS61_LETTER_USES(X)                           \
  X(Streams, boundary, "c_rules.boundary")        \
  X(Short, origin_class, "origin_class")          \
  X(Short, lang_french, "origin_3")               \
  X(Rule, phone_inserted, "phone_inserted")       \
  X(Set, cc_two, "cc_roots")                      \
  X(Set, ch_k, "sch_roots")                       \
  X(Set, ch_sh, "ch_sh_roots")                    \
  X(Text, ou, "c_rules.ou")                       \
  X(Text, ia, "c_rules.ia")                       \
  X(Text, io, "c_rules.io")                       \
  X(Text, ie, "c_rules.ie")                       \
  X(Text, lty, "c_rules.lty")                     \
  X(Text, lism, "c_rules.lism")                   \
  X(Text, qqq, "c_rules.qqq")                     \
  X(Text, zar, "c_rules.zar")                     \
  X(Text, ise, "c_rules.ise")                     \
  X(Text, et, "c_rules.et")                       \
  X(Text, ab, "c_rules.ab")                       \
  X(Text, qq, "c_rules.qq")                       \
  X(Text, phone_k_s, "c_rules.phone_k_s")         \
  X(Text, phone_C, "c_rules.phone_C")             \
  X(Text, phone_z_a_r, "c_rules.phone_z_a_r")     \
  X(Text, phone_S_i, "c_rules.phone_S_i")         \
  X(Text, phone_k_s_e_p, "c_rules.phone_k_s_e_p") \
  X(Text, phone_k, "c_rules.phone_k")             \
  X(Text, e, "s_rules.e")                         \
  X(Text, s, "s_rules.s")                         \
  X(Text, i, "s_rules.i")                         \
  X(Text, n, "s_rules.n")                         \
  X(Text, l, "s_rules.l")                         \
  X(Text, t, "s_rules.t")                         \
  X(Text, c, "s_rules.c")                         \
  X(Text, u, "s_rules.u")                         \
  X(Text, y, "s_rules.y")                         \
  X(Text, ch, "s_rules.ch")                       \
  X(Text, r, "s_rules.r")                         \
  X(Text, h, "s_rules.h")                         \
  X(Text, em, "s_rules.em")                       \
  X(Text, o, "s_rules.o")                         \
  X(Text, iw, "s_rules.iw")                       \
  X(Text, or_letter, "s_rules.or")                \
  X(Text, z, "s_rules.z")                         \
  X(Text, phone_S_x, "s_rules.phone_S_x")         \
  X(Text, phone_S, "s_rules.phone_S")             \
  X(Text, phone_s, "s_rules.phone_s")
RVM_USES(CUses, C_USES);

// The lambda tries the numbered spellings in order and stops at the first that settles the c.
// Answer 0 leads to the ending step, which adds the plain k unless phone_inserted holds, so a
// branch that returns 0 without a put is choosing the k. The rule itself returns true on both
// paths.
bool c_rules(rvm::Rule& r, const CUses& u) {
  Letter<CUses> l(r, u);
  const rvm::PtrVar p = r.ptr_local(), mark = r.ptr_local();
  auto text = [&](const rvm::use::Text& t) { return r.text(t); };

  auto rule = [&]() -> int {  // 0 on to the ending step, 1 silent
    // 1. -ceous, -cious, -cia, -cian, -cion, -cial, -cient, -cienc.
    if (l.vowel_before()) {
      // The letters in a and b join the c: letter_end moves past them, so one phone stands for all
      // of them. The letters in c and d are just looked at and stay for their own rules.
      struct Shape {
        const rvm::use::Text *a, *b;  // consumed
        const rvm::use::Text *c, *d;  // context; null: the end of the morph
        bool end;
      };
      const Shape shapes[] = {{&u.e, &u.ou, &u.s, nullptr, false}, {&u.i, &u.ou, &u.s, nullptr, false},
                              {&u.ia, nullptr, nullptr, nullptr, true}, {&u.ia, nullptr, &u.n, nullptr, true},
                              {&u.io, nullptr, &u.n, nullptr, false},   {&u.ia, nullptr, &u.l, nullptr, false},
                              {&u.ie, nullptr, &u.n, &u.t, false},     {&u.ie, nullptr, &u.n, &u.c, false}};
      for (const Shape& s : shapes) {
        // A row moves letter_end before its context is checked, so it can fail with the letter
        // already widened. Keeping the attempt inside r.test lets the next row start again from
        // the bare c.
        if (r.test([&] {
              if (!(l.next() && text(*s.a) && (s.b == nullptr || text(*s.b)) && r.keep_scan(u.letter_end))) return false;
              if (s.c != nullptr && !(l.right() && text(*s.c) && (s.d == nullptr || text(*s.d)))) return false;
              if (s.end && !(s.c == nullptr ? l.ends_morph(u.letter_end) : l.ends())) return false;
              return l.put(u.phone_S_x);
            }))
          return 0;
      }
    }
    // 2. -ecia-, -icia-: the sh alone, or with the letters before -lty.
    if ((l.before() && text(u.e)) || (l.before() && text(u.e)) || (l.before() && text(u.i)) || (l.before() && text(u.u))) {
      // p is kept apart from letter_end because two readings are still open. In appreciate neither
      // ending follows p, so the c alone gets the sh, and the i and a stay for their own rules.
      if (l.next() && text(u.ia) && r.keep_scan(p)) {
        if ((l.right_from(p, rvm::Fencing::fenced) && text(u.lty)) ||
            (l.right_from(p, rvm::Fencing::fenced) && text(u.lism))) {
          if (r.insert(u.phone_S_x, u.letter_start, p)) {
            // The insert names its own span, so letter_end has to be brought up to p as well;
            // otherwise the i and a would still count as letters after this one.
            u.letter_end.set(r, p.get(r));
            return 0;
          }
        }
        if (l.put(u.phone_S)) return 0;
      }
    }
    // 3. The s of ce, ci, cy.
    if (((l.nextf() && text(u.e)) || (l.nextf() && text(u.i)) || (l.nextf() && text(u.y)) ||
         (!l.first() && l.nextf() && text(u.qqq))) &&
        l.put(u.phone_s))
      return 0;
    // 4. cch: the k.
    if (l.next() && text(u.ch) && r.keep_scan(u.letter_end)) return 0;
    // 5. cci after a vowel (accident, cappuccino).
    if (l.beforef() && l.vow() &&
        r.test([&] {
          // letter_end stops after the second c while mark goes past the i, so one put covers cc
          // and the i stays outside it. In cappuccino the scan from mark then meets n and o, which
          // fits the loop below.
          if (!(l.nextf() && text(u.c) && r.keep_scan(u.letter_end) && text(u.i) && r.keep_scan(mark))) return false;
          auto m = [&] { return l.right_from(mark); };
          if (l.ends_morph(mark) || (m() && l.vow())) return true;
          for (const rvm::use::Text* t : {&u.r, &u.l, &u.n, &u.t})
            if ((m() && text(*t) && l.vow()) || (m() && text(*t) && text(u.n) && l.vow())) return true;
          return false;
        }))
      return l.put(l.root_in(u.cc_two) ? u.phone_k_s : u.phone_C), 0;
    // 6. czar.
    if (l.first() && r.test([&] { return l.nextf() && text(u.zar) && r.keep_scan(u.letter_end) && l.put(u.phone_z_a_r); }))
      return 0;
    // 7. ch.
    if (l.next() && text(u.h) && r.keep_scan(u.letter_end)) {
      if (l.root_in(u.ch_sh)) return l.put(u.phone_S), 0;
      // letter_end is already past the h, so returning 0 without a phone gives one k for both
      // letters. The sh set is asked first, so a root listed in both sets gets the sh.
      if (l.root_in(u.ch_k)) return 0;
      // The origin may have been set by another letter's rule: the e rule and two branches further
      // down write the same origin_class.
      if (u.origin_class.get(r) == u.lang_french.get(r)) return l.put(u.phone_S), 0;
      if ((l.right() && text(u.l)) || (l.right() && text(u.r)) || (l.right() && text(u.t) && l.ends())) return 0;
      if (l.right() && text(u.em) && r.keep_scan(mark) && !r.synced(mark, u.boundary) &&
          !(l.right_from(mark) && text(u.ise)))
        return 0;
      // A leftward literal is spelled in the order the scan meets its letters, nearest first. So
      // ie stands for ei and et for te, as in tech, which gets the k.
      if ((l.beforef() && text(u.ie)) || (l.beforef() && text(u.et))) return 0;
      {
        bool left = (l.beforef() && text(u.i) && text(u.o)) || (l.beforef() && text(u.i) && text(u.e)) ||
                    (l.beforef() && text(u.i) && text(u.l));
        // This is ba read leftwards. In Offenbach a and b match, n is the consonant, and the e
        // beyond it sets left; Bach alone has no consonant before the ba and does not pass.
        if (!left && l.beforef() && text(u.ab) && l.con()) {
          while (l.con()) {
          }
          left = l.vow();
        }
        if (left && l.ends_morph(u.letter_end)) return 0;
      }
      if (l.beforef() && text(u.o) && l.right(rvm::Fencing::fenced) && text(u.iw) && l.ends()) return 0;
      if (l.before() && l.vow() &&
          r.test([&] { return l.right() && text(u.ie) && l.ends() && r.keep_scan(u.letter_end) && l.put(u.phone_S_i); })) {
        u.origin_class.set(r, u.lang_french.get(r));
        return 0;
      }
      if (l.before() && text(u.or_letter)) {
        auto ce = [&] { return l.right() && text(u.e); };
        if ((ce() && text(u.l)) || (ce() && text(u.t)) || (ce() && text(u.r)) || (ce() && l.ends())) {
          // The letters of crochet fit here: o and r on the left, e and t on the right. Marking
          // the word French also lets step 7 of the e rule give its final et phone_e.
          if (l.put(u.phone_S)) u.origin_class.set(r, u.lang_french.get(r));
          return 0;
        }
      }
      // The comma drops the answer of put, so if the put fails the ending step can still give the
      // letters a k.
      return l.put(u.phone_C), 0;
    }
    // 8. k s e p before qqq, a spelling no word has.
    if (r.test([&] {
          return l.next() && text(u.qqq) && r.keep_scan(u.letter_end) && text(u.t) && !(text(u.u)) && l.put(u.phone_k_s_e_p);
        }))
      return 0;
    // 9. cz: silent after qq at the start.
    if (l.next() && text(u.z) && r.keep_scan(u.letter_end)) {
      if (l.before() && text(u.qq) && l.at_start()) return 1;
      return l.put(u.phone_C), 0;
    }
    return 0;
  };
  // Answer 1 has to leave before the test below, which would find no phone and add a k to a silent
  // c.
  if (rule() == 1) return true;
  // The ending step: the plain k.
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  // The k covers everything up to letter_end, so the cch of Bacchus, widened in step 4, yields a
  // single k.
  l.put(u.phone_k);
  return true;
}

}  // namespace

RVM_SHARED(c_rules);

}  // namespace enus61
