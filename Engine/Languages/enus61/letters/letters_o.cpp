// The letter rule of o: whole-root exceptions, the word's origin, the long
// o of open syllables and of -old, -oll, -ost, the o of son and other, wor-,
// the digraphs oa, oe, oi, oo, ou, ow and oy, -ious, and the o of hot for
// what none of them took.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define O_USES(X)                         \
  ENUS61_LETTER_USES(X)                   \
  X(Value, name_c, "inp.name=c")          \
  X(Value, name_h, "inp.name=h")          \
  X(Value, name_m, "inp.name=m")          \
  X(Value, name_n, "inp.name=n")          \
  X(Value, name_r, "inp.name=r")          \
  X(Value, name_w, "inp.name=w")          \
  X(Value, name_x, "inp.name=x")          \
  X(Value, name_y, "inp.name=y")          \
  X(Short, origin_class, "origin_class")  \
  X(Short, origin_2, "origin_2")          \
  X(Short, origin_3, "origin_3")          \
  X(Short, origin_5, "origin_5")          \
  X(Rule, strong_vowel, "strong_vowel")   \
  X(Texts, P, "o_rules.P1..o_rules.P20")  \
  X(Set, s534, "o_root_534")              \
  X(Set, s531, "o_root_531")              \
  X(Set, s532, "o_root_532")              \
  X(Set, s533, "o_root_533")              \
  X(Set, s535, "o_root_535")              \
  X(Set, s537, "ou_root_537")             \
  X(Set, s538, "ou_root_538")             \
  X(Set, s540, "ow_root_540")             \
  X(Texts, c, "o_rules.c1..o_rules.c173")
RVM_USES(OUses, O_USES);

enum OPhone { PA = 1, PB, PC, PD, PE, PF, PG, PH, PI, PJ, PK, PL, PM, PN, PO, PP, PQ, PR, PS, PT };

bool o_rules(rvm::Rule& r, const OUses& u) {
  Letter<OUses> l(r, u);
  const auto& c = u.c;
  const rvm::PtrVar after = r.ptr_local(), mark = r.ptr_local();
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(c[n]); };
  auto take = [&](int n) { return l.take(c[n]); };
  auto from_mark = [&] { return l.right_from(mark); };
  auto not_con = [&] { return r.token_next(u.inp) && !r.is(u.con) && r.over_token(); };
  // The letter before begins the morph.
  auto before_starts = [&](int n) { return l.before() && text(n) && l.starts(); };

  auto rule = [&]() -> bool {
    // 1-5. Whole roots.
    const rvm::use::Set* sets[] = {&u.s534, &u.s531, &u.s532, &u.s533, &u.s535};
    for (int i = 0; i < 5; ++i)
      if (l.root_in(*sets[i]) && put(PA + i)) return true;
    // 6. A French, Spanish or Italian word: o before a consonant but w, y.
    const int16_t origin = u.origin_class.get(r);
    if ((origin == u.origin_3.get(r) || origin == u.origin_2.get(r) || origin == u.origin_5.get(r)) && l.next() &&
        l.cons_not({&u.name_w, &u.name_y})) {
      if (l.next() && text(1) && put(PF)) return true;
      return put(PB);
    }
    // 7.-8. -ois (French); -oy, -oi at the end.
    if (r.test([&] { return l.next() && text(2) && l.ends() && take(2) && put(PG); }))
      return u.origin_class.set(r, u.origin_3.get(r));
    for (int n : {3, 4})
      if (r.test([&] { return l.nextf() && text(n) && l.ends() && take(n) && put(PH); })) return true;
    // 9. A strong o.
    if (r.call(u.strong_vowel) && put(PB)) return true;
    // 10. A final o, or -oe at the end.
    if (r.test([&] { return l.next() && text(5) && l.ends() && take(5) && put(PB); })) return true;
    if (l.ends_morph(u.letter_end) && put(PB)) return true;
    // 11. -ost after m or gh.
    if (((l.before() && text(6)) || (l.before() && text(7))) && l.next() && text(8) && put(PB)) return true;
    // 12. -olds, -olts, -older at the end, and a consonant and a vowel.
    {
      const bool shape = (l.next() && text(9) && l.ends()) || (l.next() && l.con() && text(10) && l.ends()) ||
                         (l.next() && l.con() && text(11) && l.ends()) ||
                         (l.next() && l.con() && text(11) && text(12) && l.ends()) || (l.next() && l.con() && text(13) && l.ends()) ||
                         (l.next() && text(14) && l.ends()) || (l.next() && text(15) && l.ends()) ||
                         (l.next() && text(16) && l.ends());
      if (shape && put(PB)) return true;
    }
    // 13. bonus, focus, total: a morph-initial consonant, o, a consonant and u.
    for (int n : {17, 18, 19, 20, 21}) {
      if (!before_starts(n)) continue;
      if (l.next() && l.cons_not({&u.name_c, &u.name_x, &u.name_m, &u.name_w}) && text(22) && r.keep_scan(mark) &&
          !(from_mark() && text(23) && l.ends()) && put(PB))
        return true;
      break;
    }
    // 14. solo, soda: s at the start, l or d, then a vowel.
    if (before_starts(24) || (l.before() && text(24) && text(25) && l.starts()) || (l.before() && text(24) && text(26) && l.starts())) {
      for (int n : {27, 28})
        if (l.next() && text(n) && r.keep_scan(mark) && !(from_mark() && l.con()) && !l.ends_morph(mark) && put(PB))
          return true;
    }
    // 15.-16. notable; oval, over.
    if (before_starts(29) && l.next() && text(30) && l.vow() && put(PB)) return true;
    if (l.first() && l.nextf() && text(31) && not_con() && put(PB)) return true;
    // 17. strong, oblong: the o of long.
    {
      // The start of the morph is looked for from the letters of the
      // context, wherever the scans of its negated test have stopped.
      auto back = [&] { return l.left_from(mark); };
      bool left = false;
      for (int n : {32, 33, 34, 35})
        if (!left && l.before() && text(n) && r.keep_scan(mark)) left = true;
      for (int n : {36, 37})
        if (!left && l.before() && text(n) && r.keep_scan(mark) && !(back() && text(38)) &&
            !(back() && r.over_token() && text(38)))
          left = true;
      if (left && !(back() && l.starts()) && !(back() && l.con() && l.starts()) && l.next() && text(39) && l.ends() &&
          put(PF))
        return true;
    }
    // 18. -oll, -ol, -old after a consonant (roll, control, cold).
    {
      const bool shape = (l.next() && text(40) && text(40) && l.ends()) || (l.next() && text(40) && l.ends()) ||
                         (l.next() && text(41) && l.ends()) || (l.next() && text(42) && l.ends());
      if (shape && l.before() && l.con() && put(PB)) return true;
    }
    // 19.-20. wor- before a consonant but n (work, word): the r-coloured
    // vowel for the o and r; worn: the o of all.
    if (l.beforef() && text(43)) {
      // One r first, then a second one (worry: the r after the vowel's own
      // is left to its letter).
      for (bool second : {false, true})
        if (r.test([&] {
              return l.nextf() && text(44) && (!second || text(44)) && r.keep_scan(u.letter_end) &&
                     l.right(rvm::Fencing::fenced) && r.token_next(u.inp) && !r.is(u.name_n) && put(PJ);
            }))
          return true;
      if (l.nextf() && text(45) && put(PI)) return true;
    }
    // 21.-22. other; form, north.
    if (l.nextf() && text(46) && l.vow() && put(PD)) return true;
    if (l.next() && text(47) && l.con() && put(PF)) return true;
    // 23. -olt, -olk, -olf, not -oll, -olv.
    if ((l.next() && text(48)) || (l.next() && text(49)) || (l.next() && text(50) && l.con())) {
      const bool blocked = (l.nextf() && text(50) && text(50)) || (l.nextf() && text(50) && text(51)) ||
                           (l.nextf() && text(50) && text(52));
      if (!blocked && put(PB)) return true;
    }
    // 24. money; son, ton, won, front.
    for (int n : {53, 54, 55})
      if (l.nextf() && text(n) && l.ends() && put(PD)) return true;
    {
      const bool left = (l.beforef() && text(56)) || (l.beforef() && text(57)) ||
                        (l.beforef() && text(58) && !(text(59) || (l.beforef() && text(58) && text(60)))) ||
                        (l.beforef() && text(61));
      if (left) {
        auto m = [&] { return l.right(rvm::Fencing::fenced) && text(62); };
        if (((m() && text(63) && l.ends()) || (m() && text(64) && l.ends()) || (m() && l.ends())) && put(PD)) return true;
      }
    }
    // 25. The letter branches: -oth-; oh; -older.
    if (((l.next() && text(65) && text(66)) || (l.next() && text(65) && text(65))) && put(PD)) return true;
    if (l.next() && text(67) && r.keep_scan(after)) {
      if (r.same(after, u.root_end)) return put(PB);
      if (take(67) && put(PB)) return true;
    }
    if (l.next() && text(68) && put(PB)) return true;
    // 26. oa: the o of oak, boat; broad; oar.
    if (r.test([&] { return l.next() && text(69) && take(69); })) {
      if (l.left_from(u.letter_end, rvm::Fencing::fenced) && r.over_token() && r.over_token() && l.starts()) return put(PK);
      const bool l_case = (l.before() && text(70) && l.right() && (text(71) || (l.right() && text(72)))) ||
                          (l.before() && text(73) && l.right() && text(74)) || (l.before() && text(75) && l.starts()) ||
                          (l.before() && text(76) && l.starts()) || (l.right() && text(77) && l.ends()) ||
                          (l.right() && text(78) && l.ends()) || (l.right() && text(79));
      if (l_case) return put(PL);
      if (l.right() && text(80) && take(80)) {
        if (!put(PI)) return false;
        for (int n : {81, 82, 83})
          if (l.right() && text(n)) return u.origin_class.set(r, u.origin_3.get(r));
        return true;
      }
      return put(PB);
    }
    // 27. oy: the diphthong for both.
    if (r.test([&] { return l.next() && text(84) && take(84) && put(PH); })) return true;
    // 28. oi, oo, ou, ow.
    if (r.test([&] { return l.next() && text(85) && take(85) && !(l.right() && text(86)); })) {
      if (origin == u.origin_3.get(r)) return put(PG);
      if (r.test([&] { return l.right() && text(87) && take(87) && put(PM); })) return true;
      if (l.before() && l.con()) {
        while (l.con()) {
        }
        if (l.vow() && r.test([&] { return l.right() && text(88) && l.ends() && take(88) && put(PG); }))
          return u.origin_class.set(r, u.origin_3.get(r));
      }
      if (!((l.before() && text(89)) || (l.before() && text(90)) || (l.before() && text(91))) &&
          r.test([&] {
            return l.right() && text(92) && take(92) && l.right() && text(93) && (l.ends() || (text(94) && l.ends()));
          })) {
        if (l.beforef() && text(95) && put(PN)) return true;
        if (put(PO)) return u.origin_class.set(r, u.origin_3.get(r));
        return false;
      }
      return put(PH);
    }
    if (r.test([&] { return l.next() && text(96) && take(96); })) {
      return put(l.right() && text(97) ? PI : PA);
    }
    if (r.test([&] { return l.next() && text(98) && take(98); })) {
      if (l.root_in(u.s537)) return put(PA);
      if (l.root_in(u.s538)) return put(PC);
      if (r.test([&] { return l.right() && text(99) && take(99); })) {
        const bool b = ((l.before() && text(100)) || (l.before() && text(101)) || (l.before() && text(102))) &&
                       !(l.right() && text(103));
        if (b) return put(PB);
        if (l.before() && text(104)) return put(PP);
        if (l.right() && l.ends()) return put(PB);
        return put(PF);
      }
      // The eleven contexts of ou; the diphthong of out for the rest.
      for (int n : {106, 107, 108})
        if (l.right() && text(105) && text(n)) return put(PB);
      if (l.right() && text(109) && l.con()) {
        if ((l.right() && text(109) && l.con() && text(110) && l.ends()) || (l.right() && text(109) && l.con() && l.ends()))
          return put(PB);
        return take(109) && put(PJ);
      }
      if (l.beforef() && text(111) && l.right(rvm::Fencing::fenced) && text(112)) return put(PA);
      // A letter that is not a consonant before the o, past any run of
      // consonants: inside the morph for -oux (an earlier root's vowel does
      // not count), in any morph for -oup.
      auto vowel_before = [&](rvm::Fencing f) {
        if (!l.left(f)) return false;
        while (l.con()) {
        }
        return l.non_con();
      };
      if (vowel_before(rvm::Fencing::fenced) && l.right(rvm::Fencing::fenced) && text(113) && l.ends()) return put(PA);
      if (vowel_before(rvm::unfenced) && l.right(rvm::Fencing::fenced) && text(114) && l.ends()) return put(PR);
      if ((l.right() && text(115)) || (l.right() && text(116) && text(117) && l.ends()) ||
          (l.right() && text(116) && l.ends()) || (l.right() && text(118) && l.ends()))
        return put(PA);
      // ou that ends the morph: the u of caribou, bayou.
      if (r.same(u.letter_end, u.root_end)) return put(PA);
      {
        bool shape = false;
        for (bool with_c : {false, true}) {
          auto from = [&] { return l.right() && (!with_c || l.con()); };
          shape = shape || (from() && text(119) && text(120) && l.ends()) || (from() && text(119) && l.ends()) ||
                  (from() && text(121) && l.ends()) || (from() && text(122) && l.ends()) || (from() && text(123) && l.ends());
        }
        if (shape) return put(PA);
      }
      if (r.test([&] { return l.right() && text(124) && take(124) && put(PA); }))
        return u.origin_class.set(r, u.origin_3.get(r));
      if (l.right() && text(125)) return put(PA);
      if (r.test([&] { return l.right() && text(126) && take(126) && l.right() && text(127) && put(PC); })) return true;
      if (l.first() || (l.before() && text(128) && l.starts())) {
        const bool shape = (l.right() && text(128)) || (l.right() && text(129) && !l.ends()) ||
                           (l.right() && text(130)) || (l.right() && text(131)) || (l.right() && text(132)) ||
                           (l.right() && text(133)) || (l.right() && !(r.token_next(u.inp) && r.is(u.con)));
        if (shape) return put(PA);
      }
      if (l.before() && l.con() &&
          r.test([&] {
            return ((l.right() && text(134)) || (l.right() && text(135))) && text(136) && r.keep_scan(u.letter_end) &&
                   put(PS);
          }))
        return true;
      return put(PQ);
    }
    if (r.test([&] { return l.next() && text(137) && take(137); })) {
      if (l.root_in(u.s540)) return put(PQ);
      const bool w = (l.right() && text(138)) || (l.right() && text(139)) || (l.right() && text(140)) ||
                     (l.right() && text(170) && text(171)) || (l.right() && text(170) && text(140)) ||
                     (l.right() && text(172)) || (l.right() && text(173));
      return put(w ? PQ : PB);
    }
    // 29. soda, cola.
    if (l.before() && r.token_next(u.inp) && !r.is(u.vow) && l.next() && l.con() && text(141) && l.ends() && put(PB)) return true;
    // 30. An o with no vowel before it in the morph, before a consonant and o (logo).
    {
      bool left = l.first();
      if (!left && !(l.before() && text(142)) && l.beforef()) {
        while (r.token_next(u.inp) && !r.is(u.vow) && r.over_token()) {
        }
        left = l.starts();
      }
      if (left && l.nextf() && l.cons_not({&u.name_h, &u.name_n, &u.name_r, &u.name_m, &u.name_x}) && text(143) && put(PB))
        return true;
    }
    // 31. stroll.
    if (l.beforef() && text(144) && l.nextf() && text(145) && put(PB)) return true;
    // 32. -ious: the reduced vowel and s for the o and us.
    if (l.before() && text(146)) {
      for (bool with : {false, true})
        if (r.test([&] {
              return l.next() && text(147) && (!with || text(148)) && l.ends() && l.take(c[147]) &&
                     (!with || l.take(c[148])) && put(PT);
            }))
          return true;
    }
    // 33. rotary; an Italian-looking start.
    if (before_starts(149) && l.next() && text(150) && l.vow() && put(PB)) return true;
    if (l.before() && text(151) && l.starts() && put(PB)) return u.origin_class.set(r, u.origin_5.get(r));
    // 34. A French final letter after a vowel pair or c156 (Bordeaux-like).
    {
      bool left = false;
      for (int k : {0, 153, 154, 155}) {
        auto pre = [&] { return l.before() && text(152) && (k == 0 || text(k)); };
        if ((pre() && l.vow() && l.vow()) || (pre() && text(156))) left = true;
        if (left) break;
      }
      if (left && r.test([&] { return l.next() && text(157) && l.ends() && take(157) && put(PB); }))
        return u.origin_class.set(r, u.origin_3.get(r));
    }
    // 35. solo, polo: a consonant and a final o.
    if (l.next() && l.con() && text(158) && l.ends() && put(PB)) return true;
    // 36. French endings.
    if (((l.next() && text(159) && l.ends()) || (l.next() && text(160) && l.ends()) || (l.next() && text(160) && text(161) && l.ends())) &&
        put(PB))
      return u.origin_class.set(r, u.origin_3.get(r));
    if (l.next() && text(162) && l.ends() && put(PF)) return u.origin_class.set(r, u.origin_3.get(r));
    // 37.-38. virtuoso; bonus.
    if (((l.next() && text(163) && text(164) && l.ends()) || (l.next() && text(163) && text(165) && l.ends())) && put(PB))
      return true;
    for (int n : {166, 167, 168})
      if (l.next() && l.con() && text(n) && text(169) && l.ends() && put(PB)) return true;
    return false;
  };
  if (rule()) return true;
  // The final default: the o of hot.
  return put(PE);
}

}  // namespace

RVM_SHARED(o_rules);

}  // namespace enus61
