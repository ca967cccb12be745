// The letter rule of y: the glide of yes, the diphthong of my, type, dye,
// -fy, the short i of gym, myth, symbol, the i of happy, and the
// r-coloured vowel of myrtle.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define Y_USES(X)                                  \
  ENUS61_LETTER_USES(X)                            \
  X(Value, name_i, "inp.name=i")                   \
  X(Value, name_z, "inp.name=z")                   \
  X(Short, final_stress_mark, "final_stress_mark") \
  X(Texts, L, "y_rules.YL1..y_rules.YL18")         \
  X(Texts, P, "y_rules.YP1..y_rules.YP5")          \
  X(Set, long_y, "y_long_roots")                   \
  X(Set, front_y, "y_front_roots")                 \
  X(Set, short_y, "y_short_roots")
RVM_USES(YUses, Y_USES);

bool y_rules(rvm::Rule& r, const YUses& u) {
  Letter<YUses> l(r, u);
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(u.L[n]); };
  auto vow_not_i = [&] { return r.token_next(u.inp) && r.is(u.vow) && !r.is(u.name_i) && r.over_token(); };
  auto y_ends = [&] { return l.ends_morph(u.letter_end); };

  if (l.root_in(u.long_y)) return put(1);
  if (l.root_in(u.front_y)) return put(2);
  if (l.root_in(u.short_y)) return put(3);
  // 4. A morph-initial y: the glide before a vowel.
  if (r.same(u.letter_start, u.root_start)) {
    if (l.next() && l.vow()) return put(4);
    if (l.next() && r.over_token() && l.vow()) return put(2);
    return put(3);
  }
  // 5. yr before a consonant (myrtle).
  if (l.before() && l.con() &&
      r.test([&] { return l.next() && text(1) && l.take(u.L[1]) && !(l.right() && r.token_next(u.inp) && r.is(u.vow)) && put(5); }))
    return true;
  // 6. No vowel before the y in the morph.
  {
    bool no_vowel = false;
    if (l.beforef() && l.non_vow()) {
      while (l.non_vow()) {
      }
      no_vowel = l.starts();
    }
    if (no_vowel) {
      if ((l.beforef() && text(2) && l.starts()) || (l.beforef() && text(2) && text(3) && l.starts())) {
        for (int n : {4, 5, 6, 7})
          if (l.nextf() && text(n)) return put(3);
        if (put(1)) return u.final_stress_mark.set(r, 1);
      }
      if (l.beforef() && text(4) && l.starts()) {
        // The letters after the y are those of its own morph: a sy that
        // ends its morph is open whatever the next one begins with.
        for (int n : {8, 9, 10, 11, 1})
          if (l.nextf() && text(n)) return put(3);
      }
      {
        bool c6 = y_ends() || (l.next() && text(12) && vow_not_i());
        for (int n : {8, 1, 0}) {
          if (c6) break;
          c6 = l.next() && r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_z) && r.over_token() && (n == 0 || text(n)) &&
               vow_not_i();
        }
        if (c6 && put(1)) return true;
      }
      if (r.test([&] { return l.next() && text(13) && l.take(u.L[13]) && put(1); })) return true;
      if (l.next() && vow_not_i() && put(1)) return true;
      if (l.next() && l.non_vow() && put(3)) return true;
      return true;  // silent
    }
  }
  // 7. -yte, -yse, -yze, -yme (byte, analyse, enzyme).
  for (int n : {14, 4, 3, 8})
    if (l.next() && text(n) && text(13) && l.ends() && put(1)) return true;
  // 8. A final y after a consonant: -fy is long, the rest the i of happy.
  if (y_ends() && l.before() && l.con()) {
    const bool fy = (r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && text(15) && l.beforef() && text(16)) ||
                    (r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && text(15) && l.beforef() &&
                     text(4) && text(16));
    return put(fy ? 1 : 2);
  }
  // 9.-10. -ype; crystal.
  if (l.before() && l.con() && l.next() && text(17) && l.ends() && put(1)) return true;
  if (l.before() && l.non_vow() && l.next() && l.non_vow() && put(3)) return true;
  // 11. -Cye at the end: the e with the y (goodbye).
  if (l.before() && l.con() && r.test([&] { return l.next() && text(13) && l.ends() && l.take(u.L[13]); }))
    return put(l.before() && text(18) ? 1 : 2);
  return put(4);
}

}  // namespace

ENUS61_BODY(y_rules);

}  // namespace enus61
