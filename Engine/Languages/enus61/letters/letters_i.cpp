// The letter rule of i: whole-root exceptions, the word's origin, the
// family of an i before e (pie, field, view, diet), a long chain of left
// and right contexts, and the default short i for what none of them took.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define I_USES(X)                             \
  ENUS61_LETTER_USES(X)                       \
  X(Stream, morph, "morph")                   \
  X(Value, clitic, "morph.type=clitic")       \
  X(Value, plural, "morph.type=s")            \
  X(Value, suf, "morph.name=suf")             \
  X(Value, name_i, "inp.name=i")              \
  X(Value, name_d, "inp.name=d")              \
  X(Ptr, word_end, "word_end")                \
  X(Short, origin_class, "origin_class")      \
  X(Short, origin_2, "origin_2")              \
  X(Short, origin_3, "origin_3")              \
  X(Short, origin_6, "origin_6")              \
  X(Rule, strong_vowel, "strong_vowel")       \
  X(Rule, phone_inserted, "phone_inserted")   \
  X(Set, root_p3, "i_root_p3")                \
  X(Set, root_p1, "i_root_p1")                \
  X(Set, root_p0, "i_root_p0")                \
  X(Set, ie_p1, "ie_root_p1")                 \
  X(Set, ie_p8, "ie_root_p8")                 \
  X(Text, pair, "i_rules.pair")               \
  X(Text, K, "i_rules.K")                     \
  X(Text, n, "i_rules.n")                     \
  X(Text, ff, "i_rules.ff")                   \
  X(Text, nt, "i_rules.nt")                   \
  X(Text, a, "i_rules.a")                     \
  X(Text, d, "i_rules.d")                     \
  X(Text, ac, "i_rules.ac")                   \
  X(Text, ar, "i_rules.ar")                   \
  X(Text, r, "i_rules.r")                     \
  X(Text, v, "i_rules.v")                     \
  X(Text, al, "i_rules.al")                   \
  X(Text, o, "i_rules.o")                     \
  X(Text, u, "i_rules.u")                     \
  X(Text, q, "i_rules.q")                     \
  X(Text, g, "i_rules.g")                     \
  X(Text, ue, "i_rules.ue")                   \
  X(Text, ne, "i_rules.ne")                   \
  X(Text, lo, "i_rules.lo")                   \
  X(Text, ce, "i_rules.ce")                   \
  X(Text, da, "i_rules.da")                   \
  X(Text, z, "i_rules.z")                     \
  X(Text, t, "i_rules.t")                     \
  X(Text, s, "i_rules.s")                     \
  X(Text, k, "i_rules.k")                     \
  X(Text, i, "i_rules.i")                     \
  X(Text, m, "i_rules.m")                     \
  X(Text, ry, "i_rules.ry")                   \
  X(Text, e, "i_rules.e")                     \
  X(Text, se, "i_rules.se")                   \
  X(Text, la, "i_rules.la")                   \
  X(Text, gn, "i_rules.gn")                   \
  X(Text, h, "i_rules.h")                     \
  X(Text, c, "i_rules.c")                     \
  X(Text, qq, "i_rules.qq")                   \
  X(Text, ques, "i_rules.ques")               \
  X(Text, ble, "i_rules.ble")                 \
  X(Text, gi, "i_rules.gi")                   \
  X(Text, ta, "i_rules.ta")                   \
  X(Text, que, "i_rules.que")                 \
  X(Text, co, "i_rules.co")                   \
  X(Text, go, "i_rules.go")                   \
  X(Text, chi, "i_rules.chi")                 \
  X(Text, sta, "i_rules.sta")                 \
  X(Text, l, "i_rules.l")                     \
  X(Text, x, "i_rules.x")                     \
  X(Text, w, "i_rules.w")                     \
  X(Text, f_letter, "i_rules.f")              \
  X(Text, nd, "i_rules.nd")                   \
  X(Text, y, "i_rules.y")                     \
  X(Text, b, "i_rules.b")                     \
  X(Text, p, "i_rules.p")                     \
  X(Text, phone_I, "i_rules.phone_I")         \
  X(Text, phone_i, "i_rules.phone_i")         \
  X(Text, phone_Y, "i_rules.phone_Y")         \
  X(Text, phone_R, "i_rules.phone_R")         \
  X(Text, phone_y_u, "i_rules.phone_y_u")     \
  X(Text, phone_i_E, "i_rules.phone_i_E")     \
  X(Text, phone_Y_x, "i_rules.phone_Y_x")     \
  X(Text, phone_b_x_l, "i_rules.phone_b_x_l")
RVM_USES(IUses, I_USES);

bool i_rules(rvm::Rule& r, const IUses& u) {
  Letter<IUses> l(r, u);
  const rvm::use::Text& K = u.K;
  const rvm::PtrVar after_k = r.ptr_local(), after_a = r.ptr_local();
  auto root_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, u.root_start, u.root_end); };
  using Text = rvm::use::Text;
  auto put = [&](const Text& phones) { return l.put(phones); };
  auto text = [&](const rvm::use::Text& t) { return r.text(t); };
  auto cons = [&] {
    while (l.letter(u.con)) {
    }
  };
  // The next letter exists and is not of the value.
  auto other_than = [&](const rvm::use::Value& v) { return r.token_next(u.inp) && !r.is(v); };
  // The next letter is one of the literals (the scan passes it).
  auto one_of = [&](std::initializer_list<const Text*> lits, auto&& from) {
    for (const Text* t : lits)
      if (from() && text(*t)) return true;
    return false;
  };
  auto from_k = [&] { return l.right_from(after_k); };
  auto from_a = [&] { return l.right_from(after_a); };
  auto right = [&] { return l.right(); };
  auto left = [&] { return l.left(); };
  auto take_k = [&] { return l.take(K); };

  // The family of an i before K (e). It never hands over to the chain.
  auto ie_family = [&]() -> bool {
    if (root_in(u.ie_p1) && take_k() && put(u.phone_i)) return true;
    if (root_in(u.ie_p8) && take_k() && put(u.phone_Y_x)) return true;
    // K ends the morph: pie, but movie.
    if (l.ends_morph(after_k)) {
      take_k();
      auto next_morph_changes = [&] {
        return (from_k() && text(u.sta)) || (from_k() && text(u.n) && text(K) && text(u.ce)) ||
               (from_k() && text(u.n) && text(u.a) && text(u.ce)) || (from_k() && text(u.r));
      };
      return put(l.only_cons_before(rvm::Fencing::fenced) && !next_morph_changes() ? u.phone_Y : u.phone_i);
    }
    if (l.left(rvm::Fencing::fenced) && text(u.s) && l.at_start() && take_k() && put(u.phone_i)) return true;
    // K (e) then s (dies, lies): the following morph or the letters around decide.
    if (from_k() && text(u.s) && r.keep_scan(after_a)) {
      auto one_or_two_cons = [&] {
        if (!(left() && l.letter(u.con))) return false;
        if (l.at_start()) return true;
        return l.letter(u.con) && l.at_start();
      };
      if (one_or_two_cons() && l.ends_morph(after_a)) {
        const bool word_ends = r.same(after_a, u.word_end);
        r.clear_fence();
        const bool ending = r.scan(after_a, u.morph, rvm::rightwards, rvm::unfenced) && (r.is(u.clitic) || (r.is(u.plural) && r.is(u.suf)));
        if (word_ends || ending) return put(u.phone_Y);
        return take_k() && put(u.phone_i);
      }
      if ((left() && l.letter(u.con) && from_a() && text(u.t)) || (left() && text(u.r) && l.letter(u.vow))) return put(u.phone_Y);
      if ((from_a() && text(K) && text(u.l)) || (from_a() && text(K) && text(u.n))) return take_k() && put(u.phone_i);
      return put(u.phone_i);
    }
    // A vowel and d before the i; K then one or two t and the end.
    if (left() && text(u.d) && l.letter(u.vow)) {
      const bool two = l.right_from(after_k, rvm::Fencing::fenced) && text(u.t) && text(u.t) && l.at_end();
      const bool one = l.right_from(after_k, rvm::Fencing::fenced) && text(u.t) && l.at_end();
      if ((two || one) && put(u.phone_Y)) return true;
    }
    // K, (n n | n | t), K, then the end or one of two letters that ends it.
    for (int shape = 0; shape < 3; ++shape) {
      if (!from_k()) break;
      const bool lead = shape == 0 ? text(u.n) && text(u.n) : shape == 1 ? text(u.n) : text(u.t);
      if (!(lead && text(K) && r.keep_scan(after_a))) continue;
      if (l.ends_morph(after_a) || (from_a() && (text(u.s) || (from_a() && text(u.d))) && l.at_end())) {
        if (take_k() && put(u.phone_i_E)) return true;
      }
    }
    if (from_k() && text(u.u)) {
      take_k();
      l.take(u.u);
      if (l.right() && text(u.x)) l.take(u.x);
      if (put(u.phone_y_u)) return u.origin_class.set(r, u.origin_3.get(r));
    }
    if (from_k() && text(u.w) && take_k() && l.take(u.w) && put(u.phone_y_u)) return true;
    if (from_k() && (text(u.f_letter) || (from_k() && text(u.l))) && take_k() && put(u.phone_i)) return true;
    // Only letters that are not vowels before the i; K and a right context.
    auto no_vowel_before = [&] {
      if (!l.left(rvm::Fencing::fenced)) return false;
      // A step the fence refuses ends the walk where it stands.
      while (other_than(u.vow))
        if (!r.over_token()) break;
      return l.at_start();
    };
    if (no_vowel_before()) {
      auto two_cons = [&] {
        if ((from_k() && text(u.nd)) || (from_k() && text(u.nt))) return false;
        return from_k() && l.letter(u.con) && l.letter(u.con);
      };
      auto f_context = [&] {
        if (!(from_k() && text(u.r))) return false;
        return !(l.right_from(after_k) && text(u.r) && (text(u.y) || (from_k() && text(u.r) && text(u.s))) && l.at_end());
      };
      auto final_letter = [&] {
        for (const Text* t : {&u.r, &u.d, &u.b, &u.n, &u.k, &u.p})
          if (from_k() && text(*t) && l.at_end()) return true;
        return false;
      };
      const bool context = two_cons() || (from_k() && text(u.ce)) ||
                           (from_k() && l.letter(u.con) && text(K) && (text(u.r) || (from_k() && l.letter(u.con) && text(K) && text(u.d)))) ||
                           f_context() || (from_k() && text(u.v)) || (from_k() && text(u.g)) || (from_k() && text(u.z)) ||
                           final_letter();
      if (context && take_k() && put(u.phone_i)) return true;
    }
    if (from_k() && l.letter(u.con) && l.letter(u.vow) && l.letter(u.con) && l.at_end() && take_k() && put(u.phone_i)) return true;
    if (from_k() && text(u.r) && (l.letter(u.con) || l.at_end()) && take_k() && put(u.phone_i)) return true;
    return put(u.phone_i);
  };

  // The general chain: the first context that holds inserts.
  auto chain = [&]() -> bool {
    // 1. i, a vowel other than i and an ending (via, lion, giant).
    auto vowel_not_i = [&] { return other_than(u.name_i) && l.letter(u.vow); };
    auto start_cons = [&] {
      if (!(left() && other_than(u.name_d) && l.letter(u.con))) return false;
      if (l.at_start()) return true;
      return left() && l.letter(u.con) && other_than(u.name_d) && l.letter(u.con) && l.at_start();
    };
    if (start_cons() && right() && vowel_not_i() && text(u.n) && l.at_end() && put(u.phone_Y)) return true;
    if (!(left() && text(u.ff)) && right() && vowel_not_i() && text(u.nt) && put(u.phone_Y)) return true;
    // 2. A final -ia after a particular letter.
    if (right() && text(u.a) && l.at_end() && left() && text(u.d)) {
      const bool excluded = (left() && text(u.d) && text(u.ac)) || (left() && text(u.d) && text(u.n)) ||
                            (left() && text(u.d) && text(u.ar));
      if (!excluded && put(u.phone_i)) return true;
    }
    // 3. A vowel and r before the i; v (not then al) or d (not then a, o, u).
    if (left() && text(u.r) && l.letter(u.vow)) {
      const bool b = right() && text(u.v) && !(right() && text(u.v) && text(u.al));
      const bool d = right() && text(u.d) &&
                     !(one_of({&u.a, &u.o, &u.u}, [&] { return right() && text(u.d); }));
      if ((b || d) && put(u.phone_Y)) return true;
    }
    // 4.-7. Endings that keep the i long and front (unique, machine, police, pita).
    if (one_of({&u.q, &u.g}, right) && text(u.ue) && l.at_end() && put(u.phone_i)) return true;
    if (right() && text(u.ne) && l.at_end() && !l.only_cons_before(rvm::Fencing::fenced) && put(u.phone_i)) return true;
    if (left() && text(u.lo) && right() && text(u.ce) && l.at_end() && put(u.phone_i)) return true;
    if (right() && text(u.da) && l.at_end() && put(u.phone_i)) return true;
    for (const Text* t : {&u.z, &u.t, &u.v, &u.s, &u.k})
      if (right() && text(*t) && (text(u.a) || (right() && text(*t) && text(u.o))) && l.at_end() && put(u.phone_i))
        return true;
    // 8. A morph-initial consonant, the i, a consonant and i.
    if (left() && l.letter(u.con) && l.at_start() && right() && l.letter(u.con) && text(u.i) &&
        !(right() && l.letter(u.con) && text(u.i) && text(u.ry) && l.at_end())) {
      const bool a_ends = right() && l.letter(u.con) && text(u.i) && l.at_end();
      const bool listed = one_of({&u.v, &u.s, &u.t, &u.z, &u.n, &u.m, &u.k}, right);
      if (a_ends && listed) {
        if (put(u.phone_i)) return true;
      } else {
        return false;  // the default
      }
    }
    // 9.-11. A strong vowel; a morph of consonants and the final i; a final i.
    if (r.call(u.strong_vowel) && put(u.phone_Y)) return true;
    if (l.ends_morph(u.letter_end) && l.only_cons_before(rvm::Fencing::fenced) && put(u.phone_Y)) return true;
    if (l.ends_morph(u.letter_end) && put(u.phone_i)) return true;
    // 12. A vowel and one or two r before the i; v and a final e, a or o.
    if (left() && text(u.r) && ((text(u.r) && l.letter(u.vow)) || (left() && text(u.r) && l.letter(u.vow)))) {
      for (const Text* t : {&u.e, &u.a, &u.o})
        if (right() && text(u.v) && text(*t) && l.at_end() && put(u.phone_Y)) return true;
    }
    // 13. Two letters on each side.
    if (((left() && text(u.se)) || (left() && text(u.la))) && (right() && text(u.gn)) &&
        put(u.phone_Y))
      return true;
    // 14. igh: the three letters are one long vowel. The gh must stay in
    // the morph (not the g|h of pig|headed, big|horn): a case that took
    // only the g would give ig the long vowel, so the test gives back what
    // it took when either letter is refused.
    if (r.test([&] { return right() && text(u.g) && text(u.h) && l.take(u.g) && l.take(u.h) && put(u.phone_Y); }))
      return true;
    // 15. The second letter of the morph after m, before c.
    if (l.left(rvm::Fencing::fenced) && text(u.m) && l.at_start() && right() && text(u.c) && put(u.phone_Y)) return true;
    // 16.-17. The diphthong before a final e; i before a final -ques or a
    // vowel.
    if (((right() && text(u.e) && l.at_end()) || (right() && text(u.qq))) && put(u.phone_Y)) return true;
    if (((right() && text(u.ques) && l.at_end()) || (right() && l.letter(u.vow))) && put(u.phone_i)) return true;
    // 18. -ious: the four letters together.
    if (right() && text(u.ble) && l.at_end() && !(left() && text(u.gi)) && !(left() && text(u.c))) {
      if (l.take(u.ble) && put(u.phone_b_x_l)) return true;
    }
    // 19.-20. i: ita- at the start of the root, -ique and -iques at the end.
    if (r.same(u.root_start, u.letter_start) && right() && text(u.ta) && put(u.phone_i)) return true;
    if (right() && text(u.que) && (l.at_end() || (text(u.s) && l.at_end())) && put(u.phone_i)) return true;
    // 21. A run of r: one r-coloured vowel for them all. A vowel after the
    // run (irritate, iris, mirror) fails the case, and the test gives the
    // r's back to their own rule.
    if (r.test([&] {
          if (!(right() && text(u.r))) return false;
          while (l.take(u.r)) {
          }
          return ((l.right() && (l.letter(u.con) || l.at_end())) || l.ends_morph(u.letter_end)) && put(u.phone_R);
        }))
      return true;
    // 22. i: -ina, -ino, -ini and -ico at the end.
    for (const Text* t : {&u.a, &u.o, &u.i})
      if (l.right(rvm::Fencing::fenced) && text(u.n) && text(*t) && l.at_end() && put(u.phone_i)) return true;
    if (l.right(rvm::Fencing::fenced) && text(u.co) && l.at_end() && put(u.phone_i)) return true;
    // 23. A morph-initial i before a consonant and a vowel: the default.
    if (r.same(u.root_start, u.letter_start) && right() && l.letter(u.con) && l.letter(u.vow) &&
        !one_of({&u.r, &u.c, &u.t}, right))
      return false;
    // 24.-25. i: -igo and -ichi at the end, and io.
    if (((right() && text(u.go) && l.at_end()) || (right() && text(u.chi) && l.at_end())) && put(u.phone_i)) return true;
    if (right() && text(u.o) && put(u.phone_i)) return true;
    return false;
  };

  auto rule = [&]() -> bool {
    // Whole-root exceptions.
    if (root_in(u.root_p3) && put(u.phone_Y)) return true;
    if (root_in(u.root_p1) && put(u.phone_i)) return true;
    if (root_in(u.root_p0) && put(u.phone_I)) return true;
    // Before a morph-final pair, after consonants after a non-consonant.
    if (right() && text(u.pair) && l.at_end() && left() && l.letter(u.con)) {
      cons();
      if (other_than(u.con) && put(u.phone_i)) return true;
    }
    // The word's origin decides.
    const int16_t origin = u.origin_class.get(r);
    if (origin == u.origin_6.get(r)) return put(right() && r.is(u.vow) ? u.phone_Y : u.phone_i);
    if (origin == u.origin_3.get(r)) return put(u.phone_i);
    if (origin == u.origin_2.get(r)) {
      if (!right()) return false;  // the final step's default
      if (l.letter(u.con) || (right() && text(u.a)) || l.ends_morph(u.letter_end)) return put(u.phone_i);
      return false;
    }
    if (right() && text(K) && r.keep_scan(after_k)) return ie_family();
    return chain();
  };
  rule();
  // The final step: an i always has a phone.
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  return put(u.phone_I);
}

}  // namespace

RVM_SHARED(i_rules);

}  // namespace enus61
