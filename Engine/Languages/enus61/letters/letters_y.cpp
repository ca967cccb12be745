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
  X(Set, long_y, "y_long_roots")                   \
  X(Set, short_y, "y_short_roots")                 \
  X(Text, r_letter, "y_rules.r")                   \
  X(Text, p, "y_rules.p")                          \
  X(Text, z, "y_rules.z")                          \
  X(Text, s, "y_rules.s")                          \
  X(Text, sp, "y_rules.sp")                        \
  X(Text, qq, "y_rules.qq")                        \
  X(Text, qqqq, "y_rules.qqqq")                    \
  X(Text, m, "y_rules.m")                          \
  X(Text, n, "y_rules.n")                          \
  X(Text, ll, "y_rules.ll")                        \
  X(Text, ph, "y_rules.ph")                        \
  X(Text, e, "y_rules.e")                          \
  X(Text, t, "y_rules.t")                          \
  X(Text, y, "y_rules.y")                          \
  X(Text, f_letter, "y_rules.f")                   \
  X(Text, pe, "y_rules.pe")                        \
  X(Text, bo, "y_rules.bo")                        \
  X(Text, phone_Y, "y_rules.phone_Y")              \
  X(Text, phone_i, "y_rules.phone_i")              \
  X(Text, phone_I, "y_rules.phone_I")              \
  X(Text, phone_y, "y_rules.phone_y")              \
  X(Text, phone_R, "y_rules.phone_R")
RVM_USES(YUses, Y_USES);

bool y_rules(rvm::Rule& r, const YUses& u) {
  Letter<YUses> l(r, u);
  auto vow_not_i = [&] { return r.token_next(u.inp) && r.is(u.vow) && !r.is(u.name_i) && r.over_token(); };
  auto y_ends = [&] { return l.ends_morph(u.letter_end); };

  if (l.root_in(u.long_y)) return l.put(u.phone_Y);
  if (l.root_in(u.short_y)) return l.put(u.phone_I);
  // 4. A morph-initial y: the glide before a vowel.
  if (r.same(u.letter_start, u.root_start)) {
    if (l.next() && l.vow()) return l.put(u.phone_y);
    if (l.next() && r.over_token() && l.vow()) return l.put(u.phone_i);
    return l.put(u.phone_I);
  }
  // 5. yr before a consonant (myrtle).
  if (l.before() && l.con() &&
      r.test([&] { return l.next() && r.text(u.r_letter) && l.take(u.r_letter) && !(l.right() && r.token_next(u.inp) && r.is(u.vow)) && l.put(u.phone_R); }))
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
      if ((l.beforef() && r.text(u.p) && l.starts()) || (l.beforef() && r.text(u.p) && r.text(u.z) && l.starts())) {
        for (const rvm::use::Text* next : {&u.s, &u.sp, &u.qq, &u.qqqq})
          if (l.nextf() && r.text(*next)) return l.put(u.phone_I);
        if (l.put(u.phone_Y)) return u.final_stress_mark.set(r, 1);
      }
      if (l.beforef() && r.text(u.s) && l.starts()) {
        // The letters after the y are those of its own morph: a sy that
        // ends its morph is open whatever the next one begins with.
        for (const rvm::use::Text* next : {&u.m, &u.n, &u.p, &u.ll, &u.r_letter})
          if (l.nextf() && r.text(*next)) return l.put(u.phone_I);
      }
      {
        bool c6 = y_ends() || (l.next() && r.text(u.ph) && vow_not_i());
        for (const rvm::use::Text* then : {&u.m, &u.r_letter, static_cast<const rvm::use::Text*>(nullptr)}) {
          if (c6) break;
          c6 = l.next() && r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_z) && r.over_token() &&
               (then == nullptr || r.text(*then)) && vow_not_i();
        }
        if (c6 && l.put(u.phone_Y)) return true;
      }
      if (r.test([&] { return l.next() && r.text(u.e) && l.take(u.e) && l.put(u.phone_Y); })) return true;
      if (l.next() && vow_not_i() && l.put(u.phone_Y)) return true;
      if (l.next() && l.non_vow() && l.put(u.phone_I)) return true;
      return true;  // silent
    }
  }
  // 7. -yte, -yse, -yze, -yme (byte, analyse, enzyme).
  for (const rvm::use::Text* next : {&u.t, &u.s, &u.z, &u.m})
    if (l.next() && r.text(*next) && r.text(u.e) && l.ends() && l.put(u.phone_Y)) return true;
  // 8. A final y after a consonant: -fy is long, the rest the i of happy.
  if (y_ends() && l.before() && l.con()) {
    const bool fy = (r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && r.text(u.y) && l.beforef() && r.text(u.f_letter)) ||
                    (r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && r.text(u.y) && l.beforef() &&
                     r.text(u.s) && r.text(u.f_letter));
    return l.put(fy ? u.phone_Y : u.phone_i);
  }
  // 9.-10. -ype; crystal.
  if (l.before() && l.con() && l.next() && r.text(u.pe) && l.ends() && l.put(u.phone_Y)) return true;
  if (l.before() && l.non_vow() && l.next() && l.non_vow() && l.put(u.phone_I)) return true;
  // 11. -Cye at the end: the e with the y (goodbye).
  if (l.before() && l.con() && r.test([&] { return l.next() && r.text(u.e) && l.ends() && l.take(u.e); }))
    return l.put(l.before() && r.text(u.bo) ? u.phone_Y : u.phone_i);
  return l.put(u.phone_y);
}

}  // namespace

RVM_SHARED(y_rules);

}  // namespace enus61
