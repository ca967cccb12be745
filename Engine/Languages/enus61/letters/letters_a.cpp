// The letter rule of a: whole-root exceptions, the word's origin, the
// strong a of open syllables, the digraphs (ai, ay, au, aw, ae) and the
// a of -all, -alk, war-, qua-, and the short a of cat for what none of
// them took.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define A_USES(X)                           \
  ENUS61_LETTER_USES(X)                     \
  X(Stream, phone, "phone")                 \
  X(Value, phone_con, "phone.class=con")    \
  X(Value, name_e, "inp.name=e")            \
  X(Value, name_r, "inp.name=r")            \
  X(Value, name_w, "inp.name=w")            \
  X(Value, name_x, "inp.name=x")            \
  X(Value, name_y, "inp.name=y")            \
  X(Short, origin_class, "origin_class")    \
  X(Short, origin_2, "origin_2")            \
  X(Short, origin_3, "origin_3")            \
  X(Short, origin_5, "origin_5")            \
  X(Short, dialect, "dialect")              \
  X(Short, dialect_us, "dialect_us")        \
  X(Rule, strong_vowel, "strong_vowel")     \
  X(Rule, phone_inserted, "phone_inserted") \
  X(Texts, P, "a_rules.P1..a_rules.P14")    \
  X(Set, s505, "a_root_505")                \
  X(Set, s506, "a_root_506")                \
  X(Set, s507, "a_root_507")                \
  X(Set, s508, "a_root_508")                \
  X(Set, s509, "a_root_509")                \
  X(Set, s511, "a_root_511")                \
  X(Set, s512, "a_root_512")                \
  X(Texts, c, "a_rules.c1..a_rules.c96")
RVM_USES(AUses, A_USES);

// The phone literals by their letter.
enum APhone { PA = 1, PB, PC, PD, PE, PF, PG, PH, PI, PJ, PK, PL, PM, PN };

bool a_rules(rvm::Rule& r, const AUses& u) {
  Letter<AUses> l(r, u);
  const auto& c = u.c;
  const rvm::PtrVar turn = r.ptr_local(), after = r.ptr_local(), mark = r.ptr_local();
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(c[n]); };
  // The next letter exists and is not of the value (the scan stays).
  auto not_is = [&](const rvm::use::Value& v) { return r.token_next(u.inp) && !r.is(v); };
  auto from_after = [&] { return l.right_from(after); };
  auto from_after_f = [&] { return l.right_from(after, rvm::Fencing::fenced); };

  auto rule = [&]() -> bool {
    // 1-4. Whole roots.
    const rvm::use::Set* sets[] = {&u.s505, &u.s506, &u.s507, &u.s508};
    for (int i = 0; i < 4; ++i)
      if (l.root_in(*sets[i]) && put(PA + i)) return true;
    // 6. A Spanish, French or Italian word: a before a consonant other than
    // w or y, unless the consonant and c1 end the morph.
    const int16_t origin = u.origin_class.get(r);
    if (origin == u.origin_2.get(r) || origin == u.origin_3.get(r) || origin == u.origin_5.get(r)) {
      if (l.next() && r.is(u.con) && !r.is(u.name_w) && !r.is(u.name_y) && r.over_token() &&
          !(r.keep_scan(after) && from_after() && text(1) && l.ends()) && put(PA))
        return true;
    }
    // 7.-8. Endings.
    if (l.next() && text(2) && l.ends() && put(PA)) return u.origin_class.set(r, u.origin_2.get(r));
    if (l.next() && text(3) && l.ends() && put(PC)) return true;
    // 9. The morph begins with c4 and the a, and c1 follows alone.
    if (l.left_from(u.letter_end) && r.over_token() && text(4) && l.starts() && l.next() && text(1) &&
        !(l.next() && text(1) && text(1)) && put(PC))
      return true;
    // 10. A final three letters, and c6 after them.
    if (((l.next() && text(5) && text(6) && l.ends()) || (l.next() && text(5) && l.ends())) && put(PA)) return true;
    // 11. A strong a.
    if (r.call(u.strong_vowel) && put(PB)) return true;
    // 12. The strong a before a final -stel, -ceoe or -ceous.
    if (((l.next() && text(7) && l.ends()) || (l.next() && text(8) && text(9) && l.ends()) ||
         (l.next() && text(8) && text(10) && l.ends())) &&
        put(PB))
      return true;
    // 13. A morph-final a after a letter that is not a vowel.
    if (l.before() && not_is(u.vow) && r.over_token() && l.ends_morph(u.letter_end) && put(PA)) return true;
    // 14. a and l (X): -all, -alk, -ald, -alt, alw-.
    if (l.next() && text(11) && r.keep_scan(after)) {
      const bool shape = (from_after() && text(11) && l.ends()) || (from_after() && text(11) && text(12) && l.ends()) ||
                         (from_after() && text(13) && l.ends()) || (from_after() && text(14) && l.ends()) ||
                         (from_after() && text(15) && !(text(16))) || (from_after() && text(17) && !l.ends());
      if (shape && put(PD)) return true;
    }
    // 15. wal- at the start.
    if (l.before() && text(18) && l.starts() && l.next() && text(11) && put(PD)) return true;
    // 16. war, swar-, quar- after the phone N and consonants.
    if (l.next() && text(19)) {
      bool prior = r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::unfenced) && r.text(u.P[PN]);
      while (prior && r.token_next(u.phone) && r.is(u.phone_con)) prior = r.over_token();
      if (prior && l.starts() && put(PD)) return true;
    }
    // 17.-18. qua-.
    if (l.beforef() && text(20) && l.nextf() && text(11) && put(PG)) return true;
    if (((l.beforef() && text(20) && l.nextf() && text(21)) || (l.beforef() && text(20) && l.nextf() && text(22))) &&
        put(PE))
      return true;
    // 19. A vowel before the a, -nco after it at the end.
    if (l.before() && l.vow() && l.next() && text(23) && l.ends() && put(PA)) return true;
    // 20. ah at the end, and the a of the endings of Italian and Spanish
    // loans.
    if (r.test([&] { return l.next() && text(24) && l.ends() && l.take(c[24]) && put(PA); })) return true;
    {
      const bool shape =
          (l.next() && not_is(u.vow) && r.over_token() && text(24) && l.ends()) ||
          (((l.next() && text(25)) || (l.next() && text(26)) || (l.next() && text(27))) && text(28) && l.ends()) ||
          (l.next() && text(29) && l.ends()) || (l.next() && text(30) && l.ends()) || (l.next() && text(31) && l.ends()) ||
          (l.next() && text(32) && !(r.token_next(u.inp) && r.is(u.vow))) || (l.next() && text(33) && l.ends()) ||
          (l.next() && text(33) && text(33) && l.ends()) ||
          (l.next() && text(33) && r.token_next(u.inp) && !r.is(u.name_r) && !r.is(u.name_y) && l.con()) ||
          (l.next() && text(34) && l.ends());
      if (shape && put(PA)) return true;
    }
    // 21. ay at the end of the morph: both letters.
    if (r.test([&] { return l.next() && text(35) && l.ends() && l.take(c[35]) && put(PB); })) return true;
    // 22. ai: the diphthong of bonsai and haiku, else the a of rain.
    if (l.next() && text(36) && l.take(c[36])) {
      if (r.same(u.letter_end, u.root_end)) return put(PF);
      if (l.only_cons_before(rvm::unfenced)) {
        bool last_vowel = false, more = l.right();
        while (more && r.token_next(u.inp)) {
          if (r.is(u.vow)) last_vowel = !r.is(u.name_e);
          else last_vowel = false;
          more = r.over_token() && !l.at_end();
        }
        if (last_vowel) return put(PF);
      }
      return put(PB);
    }
    // 23. ay, ae before l, -ange, -anges, -aste(d).
    if (r.test([&] { return l.next() && text(37) && l.take(c[37]) && put(PB); })) return true;
    if (r.test([&] { return l.next() && text(38) && l.take(c[38]) && l.right() && text(39) && put(PB); })) return true;
    if (((l.next() && text(40) && l.ends()) || (l.next() && text(40) && text(41) && l.ends()) ||
         (l.next() && text(42) && text(43)) || (l.next() && text(42) && text(44))) &&
        put(PB))
      return true;
    // 24. After the phone N or A and consonants at the start of the morph,
    // before none of the listed letters.
    {
      bool prior = r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::unfenced) &&
                   (r.text(u.P[PN]) || (r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::unfenced) && r.text(u.P[PA])));
      while (prior && r.token_next(u.phone) && r.is(u.phone_con)) prior = r.over_token();
      if (prior && l.starts()) {
        bool listed = false;
        for (int n : {45, 46, 47, 48, 49, 50, 51})
          if (l.next() && text(n)) listed = true;
        if (!listed && put(PE)) return true;
      }
    }
    // 25. A consonant (not x), c52 and the end.
    if (l.next() && r.is(u.con) && !r.is(u.name_x) && r.over_token() && text(52) && l.ends()) {
      const bool b = l.only_cons_before(rvm::unfenced) && !l.first() && l.next() && text(53);
      return put(b ? PB : PA);
    }
    // 26. au.
    if (l.next() && text(54) && r.keep_scan(after)) {
      auto take_z = [&] { return l.take(c[54]); };
      if (l.root_in(u.s512)) return take_z() && put(PI);
      if (l.root_in(u.s511)) return take_z() && put(PD);
      if (l.first() && from_after_f() && text(55)) return take_z() && put(PG);
      if (from_after_f() && text(56) && l.ends()) {
        if (take_z() && l.take(c[56]) && put(PH)) return u.origin_class.set(r, u.origin_3.get(r));
        return false;
      }
      if (l.beforef()) {
        while (l.con()) {
        }
        if (l.vow() && from_after_f() && text(57) && l.ends()) {
          if (take_z() && l.take(c[57]) && put(PH)) return u.origin_class.set(r, u.origin_3.get(r));
          return false;
        }
      }
      if (!(l.beforef() && text(55)) && ((from_after() && text(58)) || l.ends_morph(after))) return take_z() && put(PI);
      if ((from_after() && text(59)) || (from_after() && text(60) && l.ends())) return take_z() && put(PI);
      return take_z() && put(PD);
    }
    // 27. aw: the a of law; before a vowel literal the a alone.
    if (l.nextf() && text(61) && r.keep_scan(after)) {
      if (from_after() && text(62)) return put(PA);
      return l.take(c[61]) && put(PD);
    }
    // 28. The a before r and a vowel ending (marry, parish), with a look
    // back after the shape that needs one.
    {
      static constexpr int shapes[9][2] = {{63, 64}, {63, 63}, {65, 66}, {65, 67}, {65, 68},
                                           {65, 69}, {65, 70}, {71, 72}, {71, 66}};
      for (int i = 0; i < 9; ++i) {
        if (!(l.next() && text(shapes[i][0]) && text(shapes[i][1]) && text(73) && l.ends())) continue;
        if (i != 2) {
          if (put(PE)) return true;
          break;
        }
        for (int n : {74, 75, 76, 77})
          if (l.before() && text(n)) return put(PE);
        return false;  // straight to the final step
      }
    }
    // 29. ah: the h with the a.
    if (r.test([&] { return l.next() && text(78) && l.ends() && l.take(c[78]) && put(PI); })) return true;
    if (l.before() && text(79) && l.next() && text(78) && r.keep_scan(after) &&
        !(l.ends_morph(after) || (from_after() && text(80) && l.ends()))) {
      if (r.test([&] { return l.take(c[78]) && put(PI); })) return true;
    }
    // 30. ae.
    if (r.test([&] { return l.next() && text(81) && l.take(c[81]); })) {
      if (l.root_in(u.s509)) return put(PB);
      if (l.only_cons_before(rvm::Fencing::fenced) && r.same(u.letter_end, u.root_end)) return put(PB);
      if (!l.first() && l.right() && text(82)) return put(PB);
      if (!(l.right() && text(83)) && l.right() && l.con() && l.con()) return put(PK);
      return put(PJ);
    }
    // 31.-37. The a of father in loans and names.
    if (r.test([&] { return l.next() && text(84) && l.take(c[84]) && put(PA); })) return true;
    if (((l.before() && l.con()) || (l.before() && text(85))) && l.next() && text(86) && l.ends() && put(PA)) return true;
    if (((l.before() && text(85) && l.next() && text(87) && l.ends()) ||
         (!l.only_cons_before(rvm::unfenced) && l.next() && text(88) && l.ends())) &&
        put(PA))
      return true;
    if (!l.first() && ((l.next() && text(89) && l.ends()) || (l.next() && text(90) && l.ends())) && put(PA)) return true;
    if (l.before() && text(91) && l.starts() && put(PA)) return u.origin_class.set(r, u.origin_5.get(r));
    if ((l.ends_morph(u.letter_end) || (l.next() && text(92) && l.ends()) || (l.next() && text(93) && l.ends())) && put(PA))
      return true;
    if (r.test([&] { return l.next() && text(94) && l.ends() && l.take(c[94]) && put(PA); })) return true;
    if (l.next() && text(95) && l.ends() && put(PA)) return u.origin_class.set(r, u.origin_3.get(r));
    // 38. A final three letters for the a and them: -age of garage.
    if (r.test([&] { return l.next() && text(96) && l.ends() && l.take(c[96]); })) {
      if (l.only_cons_before(rvm::unfenced)) return put(PM);
      if (put(PL)) return u.origin_class.set(r, u.origin_3.get(r));
      return false;
    }
    return false;
  };
  rule();
  // The final step: under the US dialect an a always has a phone.
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  if (u.dialect.get(r) == u.dialect_us.get(r)) put(PC);
  return true;
}

}  // namespace

RVM_SHARED(a_rules);

}  // namespace enus61
