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
  X(Ptr, letter_start, "letter_start")                   \
  X(Ptr, letter_end, "letter_end")                       \
  X(Ptr, root_end, "root_end")                           \
  X(Stream, phone, "phone")                              \
  X(Short, dialect, "dialect")                           \
  X(Short, dialect_us, "dialect_us")                     \
  X(Texts, N, "strong_vowel.N1..strong_vowel.N16")       \
  X(Texts, Y, "y_ins_left_env.Y1..y_ins_left_env.Y5")    \
  X(Texts, NP, "y_ins_left_env.NP1..y_ins_left_env.NP6")
RVM_USES(GlideUses, GLIDE_USES);

// Whether a y glide may go before the vowel at letter_start.
bool y_ins_left_env(rvm::Rule& r, const GlideUses& u) {
  Letter<GlideUses> l(r, u);
  auto text = [&](const rvm::use::Text& t) { return r.text(t); };
  if (l.beforef() && text(u.N[14])) return false;
  if ((l.nextf() && text(u.N[15])) || l.ends_morph(u.letter_end) || (l.nextf() && text(u.Y[1]) && l.at_end()) ||
      (l.nextf() && text(u.N[1]) && l.at_end()) || (l.nextf() && text(u.Y[2]) && text(u.N[1])) ||
      (l.nextf() && text(u.Y[3]) && text(u.N[1])) || (l.nextf() && text(u.Y[4]) && text(u.N[1])))
    return false;
  if (l.beforef() && text(u.N[16]) && l.nextf() && text(u.N[14])) return false;
  if (l.left() && text(u.Y[5])) return false;
  if (u.dialect.get(r) != u.dialect_us.get(r)) return false;
  for (int n = 1; n <= 6; ++n)
    if (r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::Fencing::fenced) && text(u.NP[n])) return true;
  return false;
}

#define U_USES(X)                           \
  ENUS61_LETTER_USES(X)                     \
  X(Stream, phone, "phone")                 \
  X(Value, name_e, "inp.name=e")            \
  X(Value, name_l, "inp.name=l")            \
  X(Value, name_n, "inp.name=n")            \
  X(Value, name_d, "inp.name=d")            \
  X(Value, name_t, "inp.name=t")            \
  X(Value, name_y, "inp.name=y")            \
  X(Value, name_z, "inp.name=z")            \
  X(Short, origin_class, "origin_class")    \
  X(Short, lang_spanish, "origin_2")        \
  X(Streams, boundary, "c_rules.boundary")  \
  X(Rule, y_ins_left_env, "y_ins_left_env") \
  X(Rule, strong_vowel, "strong_vowel")     \
  X(Texts, L, "u_rules.UL1..u_rules.UL51")  \
  X(Texts, P, "u_rules.UP1..u_rules.UP15")  \
  X(Set, long_u, "u_long_roots")            \
  X(Set, put_u, "u_put_roots")              \
  X(Set, cut_u, "u_cut_roots")
RVM_USES(UUses, U_USES);

bool u_rules(rvm::Rule& r, const UUses& u) {
  Letter<UUses> l(r, u);
  const rvm::PtrVar run_end = r.ptr_local(), cluster_end = r.ptr_local(), cons_pos = r.ptr_local(),
                    mark = r.ptr_local(), from = r.ptr_local();
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(u.L[n]); };
  auto take = [&](int n) { return l.take(u.L[n]); };
  auto nextf = [&] { return l.right(rvm::Fencing::fenced); };
  auto beforef = [&] { return l.left(rvm::Fencing::fenced); };
  auto any = [&] { return r.over_token(); };
  auto is_vowel_next = [&] { return r.token_next(u.inp) && r.is(u.vow); };

  if (l.root_in(u.long_u)) return put(1);
  if (l.root_in(u.put_u)) return put(2);
  if (l.root_in(u.cut_u)) return put(3);
  int glide = r.call(u.y_ins_left_env) ? 1 : 0;

  auto chain = [&]() -> bool {
    // 4. -ue, -uth, -ucco at the end (due, truth, Zucco), not after g.
    if (!(l.beforef() && text(1)) && r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && text(2)) {
      if (r.test([&] { return l.nextf() && text(3) && take(3) && l.ends() && put(1); })) return true;
      auto c_shape = [&](int lead) {
        auto from = [&] { return l.nextf() && text(lead) && text(6); };
        return (from() && text(7) && l.ends()) || (from() && text(8) && text(3) && l.ends()) ||
               (from() && text(8) && text(9) && l.ends());
      };
      if (((l.nextf() && text(4) && l.ends()) || c_shape(3) || c_shape(5) || (l.nextf() && text(10) && l.ends()) ||
           (l.nextf() && text(11) && l.ends())) &&
          put(1))
        return true;
    }
    // 5. After h (not gh- at the start), before qq: a case that waits for a
    // spelling no word has.
    if (l.before() && text(12) && !(l.before() && text(12) && text(13) && l.starts()) &&
        r.test([&] { return l.next() && text(14) && take(14) && put(1); }))
      return true;
    // 6. With the glide: consonants and an ending (cute, pure).
    if (glide == 1) {
      if (l.next()) {
        while (l.con()) {
        }
        r.keep_scan(run_end);
        auto from = [&] { return l.right_from(run_end); };
        const bool ending = (from() && text(15) && text(3) && l.ends()) || (from() && text(3) && l.ends()) ||
                            (from() && text(16) && l.ends()) || (from() && text(15) && text(17) && l.ends()) ||
                            (from() && text(17) && l.ends()) || (from() && text(18) && l.ends()) ||
                            (from() && text(19) && l.ends());
        if (ending) {
          bool cluster = false;
          for (int lead : {20, 6})
            for (int n : {21, 8, 22, 1, 23, 7, 24})
              cluster = cluster || (l.next() && text(lead) && text(n));
          cluster = cluster || (l.next() && text(25)) || (l.next() && l.con() && l.con() && l.con()) ||
                    (l.next() && text(26) && l.con()) || (l.next() && text(27) && l.con()) || (l.next() && text(28)) ||
                    (l.next() && text(29));
          if (!cluster && put(1)) return true;
        }
      }
    }
    // 7. The letter before spelled with the u.
    if (r.test([&] {
          return l.beforef() && text(13) && r.keep_scan(mark) && l.nextf() && text(30) &&
                 (u.letter_start.set(r, mark.get(r)), true);
        })) {
      if (l.left(rvm::Fencing::fenced) && text(6) &&
          r.test([&] { return l.right_from(u.letter_start) && text(31) && r.keep_scan(u.letter_end); }))
        return put(4);
      return put(5);
    }
    // 8.-10. The u after t before i or a final qq, with the glide.
    if (l.beforef() && text(6) &&
        ((l.nextf() && text(5)) ||
         r.test([&] { return r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && text(32) && l.ends() &&
                             r.keep_scan(u.letter_end); })) &&
        put(1)) {
      glide = 1;
      return true;
    }
    if (glide == 1 && l.beforef() && any() && l.starts() && l.nextf() && text(33) && put(1)) return true;
    if (l.first() && l.nextf() && l.con() && l.vow()) {
      glide = 1;
      if (put(1)) return true;
    }
    // 11. A strong u.
    if (r.call(u.strong_vowel) && put(1)) return true;
    // 12. Two letters that end the morph, not after r: the u of put (-uro).
    if (!(l.before() && text(7)) && l.next() && text(34) && l.ends() && put(2)) return true;
    // 13. The u before a final -chi, or before ccr or chr, after g, l, f or
    // at the start.
    {
      bool left = l.first();
      for (int n : {1, 24, 35, 13}) left = left || (l.before() && text(n));
      const bool a = left && ((l.next() && text(36) && l.ends()) || (l.next() && text(36) && any() && l.vow()));
      bool b = false;
      for (int second : {8, 12}) {
        auto from = [&] { return l.next() && text(8) && text(second) && text(15); };
        b = b || (from() && l.ends()) || (from() && l.vow()) || (from() && any() && l.vow()) || (from() && any() && text(6) && l.vow());
      }
      bool c13 = false;
      if (l.before() && text(24) && l.vow() && l.next()) {
        while (r.token_next(u.inp) && !r.is(u.vow))
          if (!r.over_token()) break;
        c13 = is_vowel_next();
      }
      const bool d = (l.next() && text(37) && l.vow() && r.token_next(u.inp) && r.is(u.vow) && !r.is(u.name_e)) ||
                     (l.next() && text(37) && l.vow() && text(3) && !l.ends());
      const bool e = l.next() && text(38) && l.ends();
      if ((a || b || c13 || d || e) && put(1)) return true;
    }
    // 14. The r-coloured u of ur before a consonant or the end of the
    // morph (turn, fur).
    for (bool with12 : {false, true}) {
      if (r.test([&] {
            if (!(l.next() && (!with12 || text(12)) && text(27) && r.keep_scan(u.letter_end))) return false;
            if (!r.synced(u.letter_end, u.boundary)) take(27);
            if (!((l.right() && r.token_next(u.inp) && r.is(u.con)) || l.ends_morph(u.letter_end))) return false;
            if (l.right() && text(27)) take(27);
            return put(6);
          }))
        return true;
    }
    // 15.-16. pull, bull, full; dull, huh.
    if (((l.before() && text(21)) || (l.before() && text(23)) || (l.before() && text(35))) && l.next() && text(39) && put(2))
      return true;
    if (((l.next() && text(39)) || (l.next() && text(12) && l.ends())) && put(3)) return true;
    // 17. ur: burn; -ure.
    if (r.test([&] { return l.next() && text(9) && take(9); })) {
      if ((l.right() && text(6) && text(12) && l.ends()) || (l.right() && text(6) && text(13) && l.ends())) return put(7);
      if (r.test([&] { return l.right() && text(3) && l.ends() && take(3); })) return put(8);
      return put(9);
    }
    // 18. The u before cr (two more cases wait for spellings no word has).
    {
      bool held = false;
      if (l.next() && text(40) && r.keep_scan(cluster_end)) held = true;
      if (!held && l.next() && text(41) && !((text(3) && l.ends()) || (l.next() && text(41) && text(3) && text(7) && l.ends())))
        held = true;
      if (!held && l.next() && text(42)) held = true;
      if (held) {
        if (cluster_end.get(r) != 0 && l.beforef() && r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_l) &&
            l.right_from(cluster_end, rvm::Fencing::fenced) && text(43))
          return put(3);
        return put(1);
      }
    }
    // 19.-22. The u before gr, pr, br, rr, cr; three cases (after qq or f at
    // the start, after t) wait for spellings no word has (qq).
    for (int n : {1, 21, 23, 7, 8})
      if (l.next() && text(n) && text(27) && put(1)) return true;
    if (l.beforef() && text(44) && l.starts() && r.test([&] { return l.nextf() && text(45) && take(45) && put(10); }))
      return true;
    if (l.before() && text(35) && l.starts() && r.test([&] { return l.next() && text(46) && take(46) && l.con() && put(11); }))
      return true;
    if (l.before() && text(6) && l.next() && text(47) && put(1)) return true;
    // 23. A closed syllable: the short u of cut. The scan after the u stays
    // in the morph: the vowel of an ending cut off behind an undoubled
    // consonant (cut|er, run|ing) does not open the syllable.
    if (l.nextf() && l.con() && !(l.vow() || (r.is(u.name_y) && r.over_token())) && l.before() &&
        !(r.token_next(u.inp) && r.is(u.vow)) && put(3))
      return true;
    // 24.-29. The w of g-u-i before a consonant other than l, the u of
    // s-u-ell, and the cases of the table after them.
    if (l.beforef() && text(13) && l.nextf() && text(5) && r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_l) && put(12))
      return true;
    if (((l.before() && text(48)) || (l.before() && text(20))) &&
        r.test([&] { return l.next() && text(3) && take(3) && l.right() && text(39) && put(1); }))
      return true;
    {
      bool left = false;
      for (int n : {21, 8, 22, 35, 12, 6, 23, 13, 9, 49}) left = left || (l.beforef() && text(n));
      if (left && r.test([&] {
            if (!(l.nextf() && text(3) && r.keep_scan(u.letter_end))) return false;
            cons_pos.set(r, 0);
            // The morph ends there, or after a final g or z.
            auto ends = [&] {
              if (!r.keep_scan(mark)) return false;
              return l.ends() || (l.right_from(mark, rvm::Fencing::fenced) && text(13) && l.ends()) ||
                     (l.right_from(mark, rvm::Fencing::fenced) && text(49) && l.ends());
            };
            if (l.right(rvm::Fencing::fenced) && text(6) && text(50) && ends()) return true;
            if (l.right(rvm::Fencing::fenced) && text(27) && text(50) && ends()) return true;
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
        return put(v ? 13 : 14);
      }
    }
    if (r.test([&] { return l.next() && text(3) && take(3) && l.right() && text(1) && put(1); })) return true;
    if (r.test([&] {
          return l.next() && text(15) && take(15) && l.right() && r.token_next(u.inp) && !r.is(u.vow) &&
                 !r.is(u.name_n) && !r.is(u.name_d) && !r.is(u.name_t) && !r.is(u.name_z) && put(1);
        }))
      return true;
    if (l.next() && text(51) && put(3)) return true;
    return put(1);
  };
  chain();
  // The glide goes before the long u.
  if (glide == 1 && r.scan(u.letter_start, u.phone, rvm::rightwards, rvm::Fencing::fenced) && r.text(u.P[1])) {
    // Right after letter_start, before the phone of the u.
    const rvm::use::Text& g = u.P[15];
    uint8_t literal[1 + 8] = {rvm::kLitBytes};
    const int n = g.count < 8 ? g.count : 8;
    std::memcpy(literal + 1, g.data(), static_cast<std::size_t>(n));
    r.load_range(u.letter_start, u.letter_end);
    insert_r(r.instance(), g.stream, 1 + n, literal, 0);
  }
  return true;
}

}  // namespace

RVM_SHARED(y_ins_left_env);
RVM_SHARED(u_rules);

}  // namespace enus61
