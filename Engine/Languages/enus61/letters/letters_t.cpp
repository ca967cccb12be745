// The letter rule of t: the sh and ch of -tion, -tial, -ture and
// question, th (both sounds), tch, tz, and the plain t.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define T_USES(X)                            \
  ENUS61_LETTER_USES(X)                      \
  X(Stream, phone, "phone")                  \
  X(Value, name_r, "inp.name=r")             \
  X(Texts, L, "t_rules.TL1..t_rules.TL19")   \
  X(Texts, L2, "t_rules.TL21..t_rules.TL27") \
  X(Texts, P, "t_rules.TP1..t_rules.TP8")    \
  X(Set, plain, "t_plain_roots")
RVM_USES(TUses, T_USES);

bool t_rules(rvm::Rule& r, const TUses& u) {
  Letter<TUses> l(r, u);
  // TL20 is no literal: the letter r, tested by name.
  auto lit = [&](int n) -> const rvm::use::Text& { return n < 20 ? u.L[n] : u.L2[n]; };
  const rvm::PtrVar back = r.ptr_local();
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(lit(n)); };
  auto take = [&](int n) { return l.take(lit(n)); };
  // A vowel letter somewhere before the t.
  auto vowel_before = [&](rvm::Fencing f) {
    if (!l.left_from(u.letter_end, f) || !r.over_token()) return false;
    while (r.token_next(u.inp) && !r.is(u.vow))
      if (!r.over_token()) return false;
    return r.token_next(u.inp);
  };

  // 1. Roots whose t stays plain.
  if (r.in_set(u.plain, u.inp, u.root_start, u.root_end)) return put(1);
  // 2. -tion, -tial, -tious, -tient, -tium: sh, or ch after s.
  if (vowel_before(rvm::unfenced)) {
    auto after_i = [&] { return l.next() && text(1); };
    const bool shape = (after_i() && text(2) && text(3)) || (after_i() && text(4)) || (after_i() && text(2) && l.ends()) ||
                       (after_i() && text(5) && text(3) && l.ends()) || (after_i() && text(5) && l.ends()) ||
                       (after_i() && text(5) && text(3) && text(6) && l.ends()) ||
                       (after_i() && text(7) && text(6) && l.ends()) || (after_i() && text(8) && text(9) && l.ends()) ||
                       (after_i() && text(10) && l.ends()) || (after_i() && text(11) && l.ends()) ||
                       (after_i() && text(12) && l.ends()) || (after_i() && text(13) && text(14) && l.ends()) ||
                       (after_i() && text(15) && l.ends());
    if (shape) {
      auto tail = [&] { return l.nextf() && text(16); };
      const bool question = (tail() && text(17) && l.ends()) || (tail() && text(7) && text(6) && l.ends()) ||
                            (tail() && text(3) && text(6) && l.ends()) || (tail() && text(18) && l.ends()) ||
                            (tail() && text(19) && l.ends());
      if (question) {
        const bool c_before = l.left(rvm::Fencing::fenced) && r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_r);
        return put(c_before ? 3 : 2);
      }
      const bool s_before =
          r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::Fencing::fenced) && r.text(u.P[4]);
      return put(s_before ? 3 : 2);
    }
  }
  // 3. -the, -ther, -thern after a vowel or r: the voiced th.
  if (l.left() && ((r.token_next(u.inp) && !r.is(u.con)) || (l.left() && text(21)))) {
    auto from = [&] { return l.next() && text(22) && text(9); };
    if ((from() && text(21) && text(3) && l.ends()) || (from() && text(21) && l.ends()) || (from() && l.ends())) {
      if (r.test([&] { return take(22) && put(5); })) return true;
    }
  }
  // 4. th; tth after a or two vowels.
  if (r.test([&] { return l.nextf() && text(22) && take(22) && put(6); })) return true;
  back.set(r, u.letter_end.get(r));
  if (r.test([&] { return l.nextf() && text(14) && text(22) && r.keep_scan(u.letter_end); })) {
    const bool a_or_vv = (l.left(rvm::Fencing::fenced) && text(5)) ||
                         (l.left(rvm::Fencing::fenced) && l.letter(u.vow) && l.letter(u.vow));
    if (a_or_vv) return put(6);
    // Only the second t goes with this one; the h is left to its rule.
    u.letter_end.set(r, back.get(r));
    take(14);
    return put(1);
  }
  // 5. tch, tsch.
  for (bool with23 : {true, false})
    if (r.test([&] { return l.nextf() && (!with23 || text(23)) && text(24) && r.keep_scan(u.letter_end) && put(3); }))
      return true;
  // 6. -ture, -tual after a vowel in the morph.
  if (vowel_before(rvm::Fencing::fenced) &&
      ((l.nextf() && text(25) && text(9) && l.ends()) || (l.nextf() && text(10) && l.ends())) && put(3))
    return true;
  // 7. tz, tzsch.
  if (r.test([&] { return l.next() && text(26) && take(26); })) {
    if (r.test([&] { return l.next() && text(27) && take(27); })) {
      if (l.ends()) return put(3);
      if (r.test([&] { return l.next() && text(9) && l.ends() && take(9); })) return put(3);
      return put(8);
    }
    return put(7);
  }
  // 8. -tia- inside the morph after a vowel: sh, with the i.
  if (l.left(rvm::Fencing::fenced) && l.letter(u.vow) && l.nextf() && text(1) && text(4) &&
      r.test([&] { return take(1) && put(2); }))
    return true;
  return put(1);
}

}  // namespace

ENUS61_BODY(t_rules);

}  // namespace enus61
