// The letter rule of u: the long u of rule, tune, due, and with the glide
// before it after p, b, f, k, m, h (cute, music, unit); the u of put, push,
// full; the short u of cut and dull; the r-coloured vowel of burn; and the
// glide test it asks.
#include <cstring>

#include "Engine/Languages/enus61/letters/letter_rule.h"
#include "Engine/Runtime/chart/rvm_edit.h"

namespace enus61 {
namespace {

#define GLIDE_USES(X)                                    \
  X(Stream, inp, "inp")                                  \
  X(Streams, fence_morph, "letters.fence")               \
  X(Short, letters_variety, "dialect")                 \
  X(Short, letters_us, "dialect_us")                 \
  X(Ptr, letter_start, "letter_start")                   \
  X(Ptr, letter_end, "letter_end")                       \
  X(Ptr, root_end, "root_end")                           \
  X(Stream, phone, "phone")                              \
  X(Short, dialect, "dialect")                           \
  X(Short, dialect_us, "dialect_us")                     \
  X(Text, i, "y_ins_left_env.i")                         \
  X(Text, r_letter, "y_ins_left_env.r")                  \
  X(Text, a, "y_ins_left_env.a")                         \
  X(Text, q, "y_ins_left_env.q")                         \
  X(Text, th, "y_ins_left_env.th")                       \
  X(Text, in, "y_ins_left_env.in")                       \
  X(Text, cc, "y_ins_left_env.cc")                       \
  X(Text, ji, "y_ins_left_env.ji")                       \
  X(Text, cer, "y_ins_left_env.cer")                     \
  X(Text, phone_p, "y_ins_left_env.phone_p")             \
  X(Text, phone_b, "y_ins_left_env.phone_b")             \
  X(Text, phone_f, "y_ins_left_env.phone_f")             \
  X(Text, phone_k, "y_ins_left_env.phone_k")             \
  X(Text, phone_m, "y_ins_left_env.phone_m")             \
  X(Text, phone_h, "y_ins_left_env.phone_h")
RVM_USES(GlideUses, GLIDE_USES);

// Whether a y glide may go before the vowel at letter_start.
bool y_ins_left_env(rvm::Rule& r, const GlideUses& u) {
  Letter<GlideUses> l(r, u);
  auto text = [&](const rvm::use::Text& t) { return r.text(t); };
  if (l.beforef() && text(u.r_letter)) return false;
  if ((l.nextf() && text(u.a)) || l.ends_morph(u.letter_end) || (l.nextf() && text(u.th) && l.at_end()) ||
      (l.nextf() && text(u.i) && l.at_end()) || (l.nextf() && text(u.in) && text(u.i)) ||
      (l.nextf() && text(u.cc) && text(u.i)) || (l.nextf() && text(u.ji) && text(u.i)))
    return false;
  if (l.beforef() && text(u.q) && l.nextf() && text(u.r_letter)) return false;
  if (l.left() && text(u.cer)) return false;
  if (u.dialect.get(r) != u.dialect_us.get(r)) return false;
  for (const rvm::use::Text* glide_phone : {&u.phone_p, &u.phone_b, &u.phone_f, &u.phone_k, &u.phone_m, &u.phone_h})
    if (r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::Fencing::fenced) && text(*glide_phone)) return true;
  return false;
}

#define U_USES(X)                             \
  ENUS61_LETTER_USES(X)                       \
  X(Stream, phone, "phone")                   \
  X(Value, name_e, "inp.name=e")              \
  X(Value, name_l, "inp.name=l")              \
  X(Value, name_n, "inp.name=n")              \
  X(Value, name_d, "inp.name=d")              \
  X(Value, name_t, "inp.name=t")              \
  X(Value, name_y, "inp.name=y")              \
  X(Value, name_z, "inp.name=z")              \
  X(Short, origin_class, "origin_class")      \
  X(Short, lang_spanish, "origin_2")          \
  X(Streams, boundary, "c_rules.boundary")    \
  X(Rule, y_ins_left_env, "y_ins_left_env")   \
  X(Rule, strong_vowel, "strong_vowel")       \
  X(Set, long_u, "u_long_roots")              \
  X(Set, put_u, "u_put_roots")                \
  X(Set, cut_u, "u_cut_roots")                \
  X(Text, g, "u_rules.g")                     \
  X(Text, u, "u_rules.u")                     \
  X(Text, e, "u_rules.e")                     \
  X(Text, ccio, "u_rules.ccio")               \
  X(Text, i, "u_rules.i")                     \
  X(Text, t, "u_rules.t")                     \
  X(Text, r, "u_rules.r")                     \
  X(Text, c, "u_rules.c")                     \
  X(Text, th, "u_rules.th")                   \
  X(Text, llo, "u_rules.llo")                 \
  X(Text, h, "u_rules.h")                     \
  X(Text, qq, "u_rules.qq")                   \
  X(Text, qqq, "u_rules.qqq")                 \
  X(Text, al, "u_rules.al")                   \
  X(Text, ous, "u_rules.ous")                 \
  X(Text, ity, "u_rules.ity")                 \
  X(Text, s, "u_rules.s")                     \
  X(Text, p, "u_rules.p")                     \
  X(Text, k, "u_rules.k")                     \
  X(Text, b, "u_rules.b")                     \
  X(Text, l, "u_rules.l")                     \
  X(Text, ls, "u_rules.ls")                   \
  X(Text, n, "u_rules.n")                     \
  X(Text, dg, "u_rules.dg")                   \
  X(Text, ss, "u_rules.ss")                   \
  X(Text, ri, "u_rules.ri")                   \
  X(Text, ro, "u_rules.ro")                   \
  X(Text, f_letter, "u_rules.f")              \
  X(Text, chi, "u_rules.chi")                 \
  X(Text, cc, "u_rules.cc")                   \
  X(Text, cci, "u_rules.cci")                 \
  X(Text, ll, "u_rules.ll")                   \
  X(Text, cr, "u_rules.cr")                   \
  X(Text, z, "u_rules.z")                     \
  X(Text, q, "u_rules.q")                     \
  X(Text, phone_u, "u_rules.phone_u")         \
  X(Text, phone_U, "u_rules.phone_U")         \
  X(Text, phone_H, "u_rules.phone_H")         \
  X(Text, phone_g_w, "u_rules.phone_g_w")     \
  X(Text, phone_R, "u_rules.phone_R")         \
  X(Text, phone_x_r, "u_rules.phone_x_r")     \
  X(Text, phone_y_U_r, "u_rules.phone_y_U_r") \
  X(Text, phone_H_l, "u_rules.phone_H_l")     \
  X(Text, phone_w, "u_rules.phone_w")         \
  X(Text, phone_w_a, "u_rules.phone_w_a")     \
  X(Text, phone_w_e, "u_rules.phone_w_e")     \
  X(Text, phone_y, "u_rules.phone_y")
RVM_USES(UUses, U_USES);

bool u_rules(rvm::Rule& r, const UUses& u) {
  Letter<UUses> l(r, u);
  const rvm::PtrVar run_end = r.ptr_local(), cluster_end = r.ptr_local(), cons_pos = r.ptr_local(),
                    mark = r.ptr_local(), from = r.ptr_local();
  using Text = rvm::use::Text;
  auto put = [&](const Text& phones) { return l.put(phones); };
  auto text = [&](const Text& t) { return r.text(t); };
  auto take = [&](const Text& t) { return l.take(t); };
  auto any = [&] { return r.over_token(); };
  auto is_vowel_next = [&] { return r.token_next(u.inp) && r.is(u.vow); };

  if (l.root_in(u.long_u)) return put(u.phone_u);
  if (l.root_in(u.put_u)) return put(u.phone_U);
  if (l.root_in(u.cut_u)) return put(u.phone_H);
  int glide = r.call(u.y_ins_left_env) ? 1 : 0;

  auto chain = [&]() -> bool {
    // 4. -ue, -uth, -ucco at the end (due, truth, Zucco), not after g.
    if (!(l.beforef() && text(u.g)) && r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && text(u.u)) {
      if (r.test([&] { return l.nextf() && text(u.e) && take(u.e) && l.ends() && put(u.phone_u); })) return true;
      auto c_shape = [&](const Text& lead) {
        auto from = [&] { return l.nextf() && text(lead) && text(u.t); };
        return (from() && text(u.r) && l.ends()) || (from() && text(u.c) && text(u.e) && l.ends()) ||
               (from() && text(u.c) && text(u.r) && l.ends());
      };
      if (((l.nextf() && text(u.ccio) && l.ends()) || c_shape(u.e) || c_shape(u.i) || (l.nextf() && text(u.th) && l.ends()) ||
           (l.nextf() && text(u.llo) && l.ends())) &&
          put(u.phone_u))
        return true;
    }
    // 5. After h (not gh- at the start), before qq: a case that waits for a
    // spelling no word has.
    if (l.before() && text(u.h) && !(l.before() && text(u.h) && text(u.g) && l.starts()) &&
        r.test([&] { return l.next() && text(u.qq) && take(u.qq) && put(u.phone_u); }))
      return true;
    // 6. With the glide: consonants and an ending (cute, pure).
    if (glide == 1) {
      if (l.next()) {
        while (l.con()) {
        }
        r.keep_scan(run_end);
        auto from = [&] { return l.right_from(run_end); };
        const bool ending = (from() && text(u.r) && text(u.e) && l.ends()) || (from() && text(u.e) && l.ends()) ||
                            (from() && text(u.qqq) && l.ends()) || (from() && text(u.r) && text(u.al) && l.ends()) ||
                            (from() && text(u.al) && l.ends()) || (from() && text(u.ous) && l.ends()) ||
                            (from() && text(u.ity) && l.ends());
        if (ending) {
          bool cluster = false;
          for (const Text* lead : {&u.s, &u.t})
            for (const Text* t : {&u.p, &u.c, &u.k, &u.g, &u.b, &u.r, &u.l})
              cluster = cluster || (l.next() && text(*lead) && text(*t));
          cluster = cluster || (l.next() && text(u.ls)) || (l.next() && l.con() && l.con() && l.con()) ||
                    (l.next() && text(u.n) && l.con()) || (l.next() && text(u.r) && l.con()) || (l.next() && text(u.dg)) ||
                    (l.next() && text(u.ss));
          if (!cluster && put(u.phone_u)) return true;
        }
      }
    }
    // 7. The letter before spelled with the u.
    if (r.test([&] {
          return l.beforef() && text(u.g) && r.keep_scan(mark) && l.nextf() && text(u.qqq) &&
                 (u.letter_start.set(r, mark.get(r)), true);
        })) {
      if (l.left(rvm::Fencing::fenced) && text(u.t) &&
          r.test([&] { return l.right_from(u.letter_start) && text(u.qq) && r.keep_scan(u.letter_end); }))
        return put(u.phone_g_w);
      return put(u.phone_g_w);
    }
    // 8.-10. The u after t before i or a final qq, with the glide.
    if (l.beforef() && text(u.t) &&
        ((l.nextf() && text(u.i)) ||
         r.test([&] { return r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && text(u.qq) && l.ends() &&
                             r.keep_scan(u.letter_end); })) &&
        put(u.phone_u)) {
      glide = 1;
      return true;
    }
    if (glide == 1 && l.beforef() && any() && l.starts() && l.nextf() && text(u.ri) && put(u.phone_u)) return true;
    if (l.first() && l.nextf() && l.con() && l.vow()) {
      glide = 1;
      if (put(u.phone_u)) return true;
    }
    // 11. A strong u.
    if (r.call(u.strong_vowel) && put(u.phone_u)) return true;
    // 12. Two letters that end the morph, not after r: the u of put (-uro).
    if (!(l.before() && text(u.r)) && l.next() && text(u.ro) && l.ends() && put(u.phone_U)) return true;
    // 13. The u before a final -chi, or before ccr or chr, after g, l, f or
    // at the start.
    {
      bool left = l.first();
      for (const Text* t : {&u.g, &u.l, &u.f_letter}) left = left || (l.before() && text(*t));
      const bool a = left && ((l.next() && text(u.chi) && l.ends()) || (l.next() && text(u.chi) && any() && l.vow()));
      bool b = false;
      for (const Text* second : {&u.c, &u.h}) {
        auto from = [&] { return l.next() && text(u.c) && text(*second) && text(u.r); };
        b = b || (from() && l.ends()) || (from() && l.vow()) || (from() && any() && l.vow()) || (from() && any() && text(u.t) && l.vow());
      }
      bool after_l_vowel = false;
      if (l.before() && text(u.l) && l.vow() && l.next()) {
        while (r.token_next(u.inp) && !r.is(u.vow))
          if (!r.over_token()) break;
        after_l_vowel = is_vowel_next();
      }
      const bool d = (l.next() && text(u.cc) && l.vow() && r.token_next(u.inp) && r.is(u.vow) && !r.is(u.name_e)) ||
                     (l.next() && text(u.cc) && l.vow() && text(u.e) && !l.ends());
      const bool e = l.next() && text(u.cci) && l.ends();
      if ((a || b || after_l_vowel || d || e) && put(u.phone_u)) return true;
    }
    // 14. The r-coloured u of ur before a consonant or the end of the
    // morph (turn, fur).
    for (bool with12 : {false, true}) {
      if (r.test([&] {
            if (!(l.next() && (!with12 || text(u.h)) && text(u.r) && r.keep_scan(u.letter_end))) return false;
            if (!r.synced(u.letter_end, u.boundary)) take(u.r);
            if (!((l.right() && r.token_next(u.inp) && r.is(u.con)) || l.ends_morph(u.letter_end))) return false;
            if (l.right() && text(u.r)) take(u.r);
            return put(u.phone_R);
          }))
        return true;
    }
    // 15.-16. pull, bull, full; dull, huh.
    if (((l.before() && text(u.p)) || (l.before() && text(u.b)) || (l.before() && text(u.f_letter))) && l.next() && text(u.ll) && put(u.phone_U))
      return true;
    if (((l.next() && text(u.ll)) || (l.next() && text(u.h) && l.ends())) && put(u.phone_H)) return true;
    // 17. ur: burn; -ure.
    if (r.test([&] { return l.next() && text(u.r) && take(u.r); })) {
      if ((l.right() && text(u.t) && text(u.h) && l.ends()) || (l.right() && text(u.t) && text(u.g) && l.ends())) return put(u.phone_x_r);
      if (r.test([&] { return l.right() && text(u.e) && l.ends() && take(u.e); })) return put(u.phone_y_U_r);
      return put(u.phone_R);
    }
    // 18. The u before cr (two more cases wait for spellings no word has).
    {
      bool held = false;
      if (l.next() && text(u.qq) && r.keep_scan(cluster_end)) held = true;
      if (!held && l.next() && text(u.qq) && !((text(u.e) && l.ends()) || (l.next() && text(u.qq) && text(u.e) && text(u.r) && l.ends())))
        held = true;
      if (!held && l.next() && text(u.cr)) held = true;
      if (held) {
        if (cluster_end.get(r) != 0 && l.beforef() && r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_l) &&
            l.right_from(cluster_end, rvm::Fencing::fenced) && text(u.qq))
          return put(u.phone_H);
        return put(u.phone_u);
      }
    }
    // 19.-22. The u before gr, pr, br, rr, cr; three cases (after qq or f at
    // the start, after t) wait for spellings no word has (qq).
    for (const Text* t : {&u.g, &u.p, &u.b, &u.r, &u.c})
      if (l.next() && text(*t) && text(u.r) && put(u.phone_u)) return true;
    if (l.beforef() && text(u.qq) && l.starts() && r.test([&] { return l.nextf() && text(u.qq) && take(u.qq) && put(u.phone_H_l); }))
      return true;
    if (l.before() && text(u.f_letter) && l.starts() && r.test([&] { return l.next() && text(u.qq) && take(u.qq) && l.con() && put(u.phone_H_l); }))
      return true;
    if (l.before() && text(u.t) && l.next() && text(u.qq) && put(u.phone_u)) return true;
    // 23. A closed syllable: the short u of cut. The scan after the u stays
    // in the morph: the vowel of an ending cut off behind an undoubled
    // consonant (cut|er, run|ing) does not open the syllable.
    if (l.nextf() && l.con() && !(l.vow() || (r.is(u.name_y) && r.over_token())) && l.before() &&
        !(r.token_next(u.inp) && r.is(u.vow)) && put(u.phone_H))
      return true;
    // 24.-29. The w of g-u-i before a consonant other than l, the u of
    // s-u-ell, and the cases of the table after them.
    if (l.beforef() && text(u.g) && l.nextf() && text(u.i) && r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_l) && put(u.phone_w))
      return true;
    if (((l.before() && text(u.qqq)) || (l.before() && text(u.s))) &&
        r.test([&] { return l.next() && text(u.e) && take(u.e) && l.right() && text(u.ll) && put(u.phone_u); }))
      return true;
    {
      bool left = false;
      for (const Text* t : {&u.p, &u.c, &u.k, &u.f_letter, &u.h, &u.t, &u.b, &u.g, &u.r, &u.z})
        left = left || (l.beforef() && text(*t));
      if (left && r.test([&] {
            if (!(l.nextf() && text(u.e) && r.keep_scan(u.letter_end))) return false;
            cons_pos.set(r, 0);
            // The morph ends there, or after a final g or z.
            auto ends = [&] {
              if (!r.keep_scan(mark)) return false;
              return l.ends() || (l.right_from(mark, rvm::Fencing::fenced) && text(u.g) && l.ends()) ||
                     (l.right_from(mark, rvm::Fencing::fenced) && text(u.z) && l.ends());
            };
            if (l.right(rvm::Fencing::fenced) && text(u.t) && text(u.qq) && ends()) return true;
            if (l.right(rvm::Fencing::fenced) && text(u.r) && text(u.qq) && ends()) return true;
            if (!(l.right(rvm::Fencing::fenced) && l.con() && r.keep_scan(cons_pos))) return false;
            // A consonant, any letters and a vowel other than e before that
            // end: not only the first such vowel (buendia, whose i is not
            // the last).
            from.set(r, cons_pos.get(r));
            for (;;) {
              if (!l.right_from(from, rvm::Fencing::fenced)) return false;
              while (r.token_next(u.inp) && !(r.is(u.vow) && !r.is(u.name_e)))
                if (!r.over_token()) return false;
              if (!(r.token_next(u.inp) && r.over_token() && r.keep_scan(from))) return false;
              if (l.right_from(from, rvm::Fencing::fenced) && ends()) return true;
            }
          })) {
        u.origin_class.set(r, u.lang_spanish.get(r));
        const bool v = cons_pos.get(r) != 0 && l.right_from(cons_pos, rvm::Fencing::fenced) && is_vowel_next();
        return put(v ? u.phone_w_a : u.phone_w_e);
      }
    }
    if (r.test([&] { return l.next() && text(u.e) && take(u.e) && l.right() && text(u.g) && put(u.phone_u); })) return true;
    if (r.test([&] {
          return l.next() && text(u.r) && take(u.r) && l.right() && r.token_next(u.inp) && !r.is(u.vow) &&
                 !r.is(u.name_n) && !r.is(u.name_d) && !r.is(u.name_t) && !r.is(u.name_z) && put(u.phone_u);
        }))
      return true;
    if (l.next() && text(u.q) && put(u.phone_H)) return true;
    return put(u.phone_u);
  };
  chain();
  // The glide goes before the long u.
  if (glide == 1 && r.scan(u.letter_start, u.phone, rvm::rightwards, rvm::Fencing::fenced) && r.text(u.phone_u)) {
    // Right after letter_start, before the phone of the u.
    r.insert_after(u.phone_y, u.letter_start);
  }
  return true;
}

}  // namespace

RVM_SHARED(y_ins_left_env);
RVM_SHARED(u_rules);

}  // namespace enus61
