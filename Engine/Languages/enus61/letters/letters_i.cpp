// The letter rule of i: whole-root exceptions, the word's origin, the
// family of an i before e (pie, field, view, diet), a long chain of left
// and right contexts, and the default short i for what none of them took.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define I_USES(X)                           \
  ENUS61_LETTER_USES(X)                     \
  X(Stream, morph, "morph")                 \
  X(Value, clitic, "morph.type=clitic")     \
  X(Value, plural, "morph.type=s")          \
  X(Value, name_i, "inp.name=i")            \
  X(Value, name_d, "inp.name=d")            \
  X(Ptr, word_end, "word_end")              \
  X(Short, origin_class, "origin_class")    \
  X(Short, origin_2, "origin_2")            \
  X(Short, origin_3, "origin_3")            \
  X(Short, origin_6, "origin_6")            \
  X(Rule, strong_vowel, "strong_vowel")     \
  X(Rule, phone_inserted, "phone_inserted") \
  X(Texts, P, "i_rules.P0..i_rules.P10")    \
  X(Set, root_p3, "i_root_p3")              \
  X(Set, root_p1, "i_root_p1")              \
  X(Set, root_p0, "i_root_p0")              \
  X(Set, ie_p1, "ie_root_p1")               \
  X(Set, ie_p8, "ie_root_p8")               \
  X(Text, pair, "i_rules.pair")             \
  X(Text, o3, "i_rules.origin3")            \
  X(Text, o2, "i_rules.origin2")            \
  X(Text, K, "i_rules.K")                   \
  X(Texts, k, "i_rules.k1..i_rules.k38")    \
  X(Texts, c, "i_rules.c1..i_rules.c72")
RVM_USES(IUses, I_USES);

bool i_rules(rvm::Rule& r, const IUses& u) {
  Letter<IUses> l(r, u);
  const auto& k = u.k;
  const auto& c = u.c;
  const rvm::use::Text& K = u.K;
  const rvm::PtrVar after_k = r.ptr_local(), after_a = r.ptr_local();
  auto root_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, u.root_start, u.root_end); };
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](const rvm::use::Text& t) { return r.text(t); };
  auto cons = [&] {
    while (l.letter(u.con)) {
    }
  };
  // The next letter exists and is not of the value.
  auto other_than = [&](const rvm::use::Value& v) { return r.token_next(u.inp) && !r.is(v); };
  // The next letter is one of the literals (the scan passes it).
  auto one_of = [&](std::initializer_list<int> lits, auto&& from) {
    for (int n : lits)
      if (from() && text(c[n])) return true;
    return false;
  };
  auto from_k = [&] { return l.right_from(after_k); };
  auto from_a = [&] { return l.right_from(after_a); };
  auto right = [&] { return l.right(); };
  auto left = [&] { return l.left(); };
  auto take_k = [&] { return l.take(K); };

  // The family of an i before K (e). It never hands over to the chain.
  auto ie_family = [&]() -> bool {
    if (root_in(u.ie_p1) && take_k() && put(1)) return true;
    if (root_in(u.ie_p8) && take_k() && put(8)) return true;
    // K ends the morph: pie, but movie.
    if (l.ends_morph(after_k)) {
      take_k();
      auto next_morph_changes = [&] {
        return (from_k() && text(k[1])) || (from_k() && text(k[2]) && text(K) && text(k[4])) ||
               (from_k() && text(k[2]) && text(k[3]) && text(k[4])) || (from_k() && text(k[5]));
      };
      return put(l.only_cons_before(rvm::Fencing::fenced) && !next_morph_changes() ? 3 : 1);
    }
    if (l.left(rvm::Fencing::fenced) && text(k[6]) && l.at_start() && take_k() && put(1)) return true;
    // K then A (dies, lies): the following morph or the letters around decide.
    if (from_k() && text(k[7]) && r.keep_scan(after_a)) {
      auto one_or_two_cons = [&] {
        if (!(left() && l.letter(u.con))) return false;
        if (l.at_start()) return true;
        return l.letter(u.con) && l.at_start();
      };
      if (one_or_two_cons() && l.ends_morph(after_a)) {
        const bool word_ends = r.same(after_a, u.word_end);
        r.clear_fence();
        const bool ending = r.scan(after_a, u.morph, rvm::rightwards, rvm::unfenced) && (r.is(u.clitic) || r.is(u.plural));
        if (word_ends || ending) return put(2);
        return take_k() && put(1);
      }
      if ((left() && l.letter(u.con) && from_a() && text(k[8])) || (left() && text(k[9]) && l.letter(u.vow))) return put(2);
      if ((from_a() && text(K) && text(k[10])) || (from_a() && text(K) && text(k[11]))) return take_k() && put(1);
      return put(1);
    }
    // A vowel and A before the i; K then one or two B and the end.
    if (left() && text(k[12]) && l.letter(u.vow)) {
      const bool two = l.right_from(after_k, rvm::Fencing::fenced) && text(k[13]) && text(k[13]) && l.at_end();
      const bool one = l.right_from(after_k, rvm::Fencing::fenced) && text(k[13]) && l.at_end();
      if ((two || one) && put(2)) return true;
    }
    // K, (A A | A | B), K, then the end or one of two letters that ends it.
    for (int shape = 0; shape < 3; ++shape) {
      if (!from_k()) break;
      const bool lead = shape == 0 ? text(k[14]) && text(k[14]) : shape == 1 ? text(k[14]) : text(k[15]);
      if (!(lead && text(K) && r.keep_scan(after_a))) continue;
      if (l.ends_morph(after_a) || (from_a() && (text(k[16]) || (from_a() && text(k[17]))) && l.at_end())) {
        if (take_k() && put(7)) return true;
      }
    }
    if (from_k() && text(k[18])) {
      take_k();
      l.take(k[18]);
      if (l.right() && text(k[19])) l.take(k[19]);
      if (put(6)) return u.origin_class.set(r, u.origin_3.get(r));
    }
    if (from_k() && text(k[20]) && take_k() && l.take(k[20]) && put(6)) return true;
    if (from_k() && (text(k[21]) || (from_k() && text(k[22]))) && take_k() && put(1)) return true;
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
        if ((from_k() && text(k[23])) || (from_k() && text(k[24]))) return false;
        return from_k() && l.letter(u.con) && l.letter(u.con);
      };
      auto f_context = [&] {
        if (!(from_k() && text(k[28]))) return false;
        return !(l.right_from(after_k) && text(k[28]) && (text(k[29]) || (from_k() && text(k[28]) && text(k[30]))) && l.at_end());
      };
      auto final_letter = [&] {
        for (int n : {26, 27, 34, 35, 36, 37})
          if (from_k() && text(k[n]) && l.at_end()) return true;
        return false;
      };
      const bool context = two_cons() || (from_k() && text(k[25])) ||
                           (from_k() && l.letter(u.con) && text(K) && (text(k[26]) || (from_k() && l.letter(u.con) && text(K) && text(k[27])))) ||
                           f_context() || (from_k() && text(k[31])) || (from_k() && text(k[32])) || (from_k() && text(k[33])) ||
                           final_letter();
      if (context && take_k() && put(1)) return true;
    }
    if (from_k() && l.letter(u.con) && l.letter(u.vow) && l.letter(u.con) && l.at_end() && take_k() && put(1)) return true;
    if (from_k() && text(k[38]) && (l.letter(u.con) || l.at_end()) && take_k() && put(1)) return true;
    return put(1);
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
    if (start_cons() && right() && vowel_not_i() && text(c[1]) && l.at_end() && put(2)) return true;
    if (!(left() && text(c[2])) && right() && vowel_not_i() && text(c[3]) && put(2)) return true;
    // 2. A final -ia after a particular letter.
    if (right() && text(c[4]) && l.at_end() && left() && text(c[5])) {
      const bool excluded = (left() && text(c[5]) && text(c[6])) || (left() && text(c[5]) && text(c[7])) ||
                            (left() && text(c[5]) && text(c[8]));
      if (!excluded && put(1)) return true;
    }
    // 3. A vowel and A before the i; B (not then C) or D (not then one of three).
    if (left() && text(c[9]) && l.letter(u.vow)) {
      const bool b = right() && text(c[10]) && !(right() && text(c[10]) && text(c[11]));
      const bool d = right() && text(c[12]) &&
                     !(one_of({13, 14, 15}, [&] { return right() && text(c[12]); }));
      if ((b || d) && put(2)) return true;
    }
    // 4.-7. Endings that keep the i long and front (unique, machine, police, pita).
    if (one_of({16, 17}, right) && text(c[18]) && l.at_end() && put(1)) return true;
    if (right() && text(c[19]) && l.at_end() && !l.only_cons_before(rvm::Fencing::fenced) && put(1)) return true;
    if (left() && text(c[20]) && right() && text(c[21]) && l.at_end() && put(1)) return true;
    if (right() && text(c[22]) && l.at_end() && put(1)) return true;
    for (int n : {23, 24, 25, 26, 27})
      if (right() && text(c[n]) && (text(c[28]) || (right() && text(c[n]) && text(c[29]))) && l.at_end() && put(1))
        return true;
    // 8. A morph-initial consonant, the i, a consonant and A.
    if (left() && l.letter(u.con) && l.at_start() && right() && l.letter(u.con) && text(c[30]) &&
        !(right() && l.letter(u.con) && text(c[30]) && text(c[38]) && l.at_end())) {
      const bool a_ends = right() && l.letter(u.con) && text(c[30]) && l.at_end();
      const bool listed = one_of({31, 32, 33, 34, 35, 36, 37}, right);
      if (a_ends && listed) {
        if (put(1)) return true;
      } else {
        return false;  // the default
      }
    }
    // 9.-11. A strong vowel; a morph of consonants and the final i; a final i.
    if (r.call(u.strong_vowel) && put(3)) return true;
    if (l.ends_morph(u.letter_end) && l.only_cons_before(rvm::Fencing::fenced) && put(3)) return true;
    if (l.ends_morph(u.letter_end) && put(1)) return true;
    // 12. A vowel and one or two A before the i; B and a final letter.
    if (left() && text(c[39]) && ((text(c[39]) && l.letter(u.vow)) || (left() && text(c[39]) && l.letter(u.vow)))) {
      for (int n : {41, 42, 43})
        if (right() && text(c[40]) && text(c[n]) && l.at_end() && put(2)) return true;
    }
    // 13. Two letters on each side.
    if (((left() && text(c[44])) || (left() && text(c[45]))) && ((right() && text(c[46])) || (right() && text(c[47]))) &&
        put(2))
      return true;
    // 14. igh: the three letters are one long vowel. The gh must stay in
    // the morph (not the g|h of pig|headed, big|horn): a case that took
    // only the g would give ig the long vowel, so the test gives back what
    // it took when either letter is refused.
    if (r.test([&] { return right() && text(c[48]) && text(c[49]) && l.take(c[48]) && l.take(c[49]) && put(3); }))
      return true;
    // 15. The second letter of the morph after A, before B.
    if (l.left(rvm::Fencing::fenced) && text(c[50]) && l.at_start() && right() && text(c[51]) && put(3)) return true;
    // 16.-17. The diphthong before a final e; i before a final -ques or a
    // vowel.
    if (((right() && text(c[52]) && l.at_end()) || (right() && text(c[53]))) && put(2)) return true;
    if (((right() && text(c[54]) && l.at_end()) || (right() && l.letter(u.vow))) && put(1)) return true;
    // 18. -ious: the four letters together.
    if (right() && text(c[55]) && l.at_end() && !(left() && text(c[56])) && !(left() && text(c[57]))) {
      if (l.take(c[55]) && put(10)) return true;
    }
    // 19.-20. i: ita- at the start of the root, -ique and -iques at the end.
    if (r.same(u.root_start, u.letter_start) && right() && text(c[58]) && put(1)) return true;
    if (right() && text(c[59]) && (l.at_end() || (text(c[60]) && l.at_end())) && put(1)) return true;
    // 21. A run of r: one r-coloured vowel for them all. A vowel after the
    // run (irritate, iris, mirror) fails the case, and the test gives the
    // r's back to their own rule.
    if (r.test([&] {
          if (!(right() && text(c[61]))) return false;
          while (l.take(c[61])) {
          }
          return ((l.right() && (l.letter(u.con) || l.at_end())) || l.ends_morph(u.letter_end)) && put(5);
        }))
      return true;
    // 22. i: -ina, -ino, -ini and -ico at the end.
    for (int n : {63, 64, 65})
      if (l.right(rvm::Fencing::fenced) && text(c[62]) && text(c[n]) && l.at_end() && put(1)) return true;
    if (l.right(rvm::Fencing::fenced) && text(c[66]) && l.at_end() && put(1)) return true;
    // 23. A morph-initial i before a consonant and a vowel: the default.
    if (r.same(u.root_start, u.letter_start) && right() && l.letter(u.con) && l.letter(u.vow) &&
        !one_of({67, 68, 69}, right))
      return false;
    // 24.-25. i: -igo and -ichi at the end, and io.
    if (((right() && text(c[70]) && l.at_end()) || (right() && text(c[71]) && l.at_end())) && put(1)) return true;
    if (right() && text(c[72]) && put(1)) return true;
    return false;
  };

  auto rule = [&]() -> bool {
    // Whole-root exceptions.
    if (root_in(u.root_p3) && put(3)) return true;
    if (root_in(u.root_p1) && put(1)) return true;
    if (root_in(u.root_p0) && put(0)) return true;
    // Before a morph-final pair, after consonants after a non-consonant.
    if (right() && text(u.pair) && l.at_end() && left() && l.letter(u.con)) {
      cons();
      if (other_than(u.con) && put(1)) return true;
    }
    // The word's origin decides.
    const int16_t origin = u.origin_class.get(r);
    if (origin == u.origin_6.get(r)) return put(right() && r.is(u.vow) ? 2 : 1);
    if (origin == u.origin_3.get(r))
      return put(l.left(rvm::Fencing::fenced) && l.letter(u.con) && l.right(rvm::Fencing::fenced) && text(u.o3) ? 4 : 1);
    if (origin == u.origin_2.get(r)) {
      if (!right()) return false;  // the final step's default
      if (l.letter(u.con) || (right() && text(u.o2)) || l.ends_morph(u.letter_end)) return put(1);
      return false;
    }
    if (right() && text(K) && r.keep_scan(after_k)) return ie_family();
    return chain();
  };
  rule();
  // The final step: an i always has a phone.
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  return put(0);
}

}  // namespace

RVM_SHARED(i_rules);

}  // namespace enus61
