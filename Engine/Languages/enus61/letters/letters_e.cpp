// The letter rule of e: whole-root exceptions, the word's origin, the
// long e of open syllables and of ee, the digraphs ea, ei, ey, eu and ew,
// French and Spanish endings, the silent final e, and the short e of bed
// for what none of them took.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define E_USES(X)                                \
  ENUS61_LETTER_USES(X)                          \
  X(Value, name_l, "inp.name=l")                 \
  X(Value, name_r, "inp.name=r")                 \
  X(Value, name_t, "inp.name=t")                 \
  X(Value, name_m, "inp.name=m")                 \
  X(Value, name_v, "inp.name=v")                 \
  X(Value, name_w, "inp.name=w")                 \
  X(Value, name_y, "inp.name=y")                 \
  X(Value, name_d, "inp.name=d")                 \
  X(Value, apostrophe, "inp.name='")             \
  X(Ptr, word_start, "word_start")               \
  X(Short, origin_class, "origin_class")         \
  X(Short, origin_2, "origin_2")                 \
  X(Short, origin_3, "origin_3")                 \
  X(Short, classical_origin, "classical_origin") \
  X(Short, lex_prefix_found, "lex_prefix_found") \
  X(Rule, strong_vowel, "strong_vowel")          \
  X(Rule, phone_inserted, "phone_inserted")      \
  X(Texts, P, "e_rules.P1..e_rules.P16")         \
  X(Set, s513, "e_root_513")                     \
  X(Set, s514, "e_root_514")                     \
  X(Set, s515, "e_root_515")                     \
  X(Set, s516, "e_root_516")                     \
  X(Set, s517, "ea_root_517")                    \
  X(Set, s518, "ea_root_518")                    \
  X(Set, s519, "ea_root_519")                    \
  X(Set, s520, "ea_root_520")                    \
  X(Set, s521, "e_root_521")                     \
  X(Set, s522, "ei_root_522")                    \
  X(Set, s523, "ei_root_523")                    \
  X(Set, s524, "e_root_524")                     \
  X(Texts, c, "e_rules.c1..e_rules.c114")
RVM_USES(EUses, E_USES);

enum EPhone { PA = 1, PB, PC, PD, PE, PF, PG, PH, PI, PJ, PK, PL, PM, PN, PO, PP };

bool e_rules(rvm::Rule& r, const EUses& u) {
  Letter<EUses> l(r, u);
  const auto& c = u.c;
  const rvm::PtrVar after = r.ptr_local(), mark = r.ptr_local(), back = r.ptr_local();
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(c[n]); };
  auto e_ends = [&] { return l.ends_morph(u.letter_end); };
  auto from_after = [&] { return l.right_from(after); };
  auto from_after_f = [&] { return l.right_from(after, rvm::Fencing::fenced); };
  auto take = [&](int n) { return l.take(c[n]); };
  auto not_con = [&] { return r.token_next(u.inp) && !r.is(u.con) && r.over_token(); };

  // The alternatives; silent ones answer through this flag.
  bool silent = false;
  auto rule = [&]() -> bool {
    // 1. A classical word's final -es.
    if (u.classical_origin.get(r) == 1 &&
        r.test([&] { return l.next() && text(1) && l.ends() && take(1) && put(PD); }))
      return true;
    // 2.-5. Whole roots.
    if (((l.before() && text(2) && l.starts()) || (l.before() && text(3) && l.starts())) && l.root_in(u.s515) && put(PA))
      return true;
    if (l.root_in(u.s516) && put(PA)) return true;
    if (l.root_in(u.s514) && put(PB)) return true;
    if (l.root_in(u.s513) && put(PC)) return true;
    // 6.-7. Spanish and French words before a consonant.
    const int16_t origin = u.origin_class.get(r);
    if (origin == u.origin_2.get(r) && l.next() && l.cons_not({&u.name_w}) && put(PB)) return true;
    if (origin == u.origin_3.get(r) && l.next() && l.cons_not({&u.name_w, &u.name_y})) {
      if (r.test([&] {
            return l.next() && text(4) && r.keep_scan(u.letter_end) &&
                   ((l.right() && text(5) && l.ends()) || l.ends_morph(u.letter_end)) && put(PC);
          }))
        return true;
      if (l.only_cons_before() && (l.ends_morph(u.letter_end) || (l.next() && text(5) && l.ends()))) return put(PC);
      if (l.ends_morph(u.letter_end) || (l.next() && text(5) && l.ends())) {
        silent = true;
        return true;
      }
      return put(PB);
    }
    // 8. -ero, -elo, -era, -ela: Spanish.
    for (int a : {6, 7})
      for (int b : {8, 9})
        if (l.next() && text(a) && text(b) && l.ends() && put(PC)) return u.origin_class.set(r, u.origin_2.get(r));
    // 9. ee; French -ee.
    if (r.test([&] { return l.next() && text(10) && take(10); })) {
      if (r.same(u.letter_end, u.root_end) && l.root_in(u.s521)) {
        if (put(PC)) return u.origin_class.set(r, u.origin_3.get(r));
        return false;
      }
      return put(PA);
    }
    // 10. Endings that keep the e long (these, thesis, bacteria, arena, museum).
    {
      auto shape = [&](int k) {
        switch (k) {
          case 1: return l.next() && l.cons_not({&u.name_l, &u.name_r, &u.name_t}) && text(11);
          case 2: return l.next() && text(12) && text(13) && text(14);
          case 3: return l.next() && text(12) && text(13) && text(15);
          case 4: return l.next() && text(12) && text(16);
          case 5: return (l.next() && text(12) && text(17) && text(15)) || (l.next() && text(12) && text(18) && text(15));
          case 6: return l.next() && text(19);
          case 7: {
            for (int n : {20, 21, 22, 23})
              if (l.next() && text(n) && text(24) && l.ends()) return true;
            return false;
          }
          case 8: return l.next() && text(25);
          default: return l.next() && text(26);
        }
      };
      for (int k = 1; k <= 9; ++k)
        if (shape(k) && l.ends() && put(PA)) return true;
    }
    // 11. A word beginning with c27 right before the e, a consonant but m,
    // v or y after it: the default.
    if (r.scan(u.word_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && text(27) && r.at(u.letter_start) &&
        r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && text(28) && l.next() &&
        r.token_next(u.inp) && !r.is(u.vow) && !r.is(u.name_m) && !r.is(u.name_v) && !r.is(u.name_y))
      return true;
    // 12. A final e after consonants and apostrophes only (be, she).
    if (e_ends()) {
      bool only = l.first();
      if (!only && l.beforef()) {
        while (r.token_next(u.inp) && (r.is(u.con) || r.is(u.apostrophe)) && r.over_token()) {
        }
        only = l.starts();
      }
      if (only && put(PA)) return true;
    }
    // 13.-14. Final e of Spanish and French loans (karate, coyote).
    if (e_ends()) {
      const bool shape = (l.beforef() && text(29) && text(30) && text(31)) ||
                         (l.beforef() && text(29) && text(30) && text(32)) || (l.beforef() && text(29) && text(33));
      if (shape && !l.starts() && put(PC)) return true;
      if (l.beforef() && text(34)) {
        u.origin_class.set(r, u.origin_2.get(r));
        if (put(PC)) return true;
      }
    }
    // 15. -eus, -eous: three phones for the letters.
    if (!l.only_cons_before() && r.test([&] { return l.next() && text(35) && l.ends() && take(35) && put(PG); })) return true;
    if (r.test([&] { return l.next() && text(36) && l.ends() && take(36) && put(PG); })) return true;
    // 16.-17. A final e after -tk, -oph (Wittke, catastrophe); silent after a consonant.
    if (e_ends() && ((l.before() && text(37)) || (l.before() && text(38))) && put(PA)) return true;
    if (e_ends() && l.before() && l.con()) {
      silent = true;
      return true;
    }
    // 18. A morph-initial e before an open syllable (even, equal, ego).
    if (l.first()) {
      auto m = [&] { return l.right_from(mark, rvm::Fencing::fenced); };
      const bool shape =
          (l.nextf() && text(39) && r.keep_scan(mark) && !(m() && text(40)) && m() && not_con()) ||
          (l.nextf() && text(41) && not_con()) || (l.nextf() && text(42) && not_con()) ||
          (l.nextf() && text(43) && r.keep_scan(mark) &&
           !((m() && text(44) && text(45)) || (m() && text(44) && text(46))) && m() && not_con()) ||
          (l.nextf() && text(47) && r.keep_scan(mark) && !(m() && text(48)));
      if (shape && put(PA)) return true;
    }
    // 19. ez: Spanish names (Lopez).
    if (l.next() && text(49) && r.keep_scan(after)) {
      if (l.before() && text(50) && from_after() && text(51)) return take(49) && put(PF);
      if (((l.before() && text(52)) || (l.before() && text(53))) && l.ends_morph(after)) {
        if (put(PC)) return u.origin_class.set(r, u.origin_2.get(r));
        return false;
      }
      return put(PA);
    }
    // 20. -ess, -ents: the default.
    if (((l.next() && text(54)) || (l.next() && text(55))) && text(56) && l.ends()) return true;
    // 21. area, idea, museum.
    if (((l.nextf() && text(57) && l.ends()) || (l.nextf() && text(58) && l.ends())) && l.beforef()) {
      while (l.con()) {
      }
      if (l.vow() && put(PA)) return true;
    }
    // 22. er before a consonant or at the end: the r-coloured vowel.
    if ((l.first() || (l.beforef() && l.con())) &&
        r.test([&] {
          return l.nextf() && text(59) && r.keep_scan(u.letter_end) &&
                 ((l.right() && l.cons_not({&u.name_r})) || l.ends_morph(u.letter_end)) && put(PH);
        }))
      return true;
    // 23.-24. The short e before ss and a vowel, and of precious.
    if (l.only_cons_before() && l.next() && text(60) && l.vow() && !(text(61) && l.ends()) && put(PB)) return true;
    if (l.before() && text(62) && l.cons_to_start() && l.next() && l.con() && text(63) && put(PB)) return true;
    // 25. A closed root of one syllable ending in -est: the default.
    {
      r.fence(u.fence_morph);
      if (r.scan(u.root_end, u.inp, rvm::leftwards, rvm::Fencing::fenced) && text(64) && r.over_token()) {
        while (l.con()) {
        }
        if (l.starts()) return true;
      }
    }
    // 26. ea.
    if (l.next() && text(65) && r.keep_scan(after)) {
      if (l.root_in(u.s517)) return take(65);
      if (l.root_in(u.s518)) return take(65) && put(PC);
      if (l.root_in(u.s519)) return take(65) && put(PA);
      if (l.root_in(u.s520)) return take(65) && put(PJ);
      if (from_after() && text(66)) {
        take(65);
        take(66);
        if (l.right() && text(67)) take(67);
        return put(PK);
      }
      if (u.lex_prefix_found.get(r) == 0 && l.before() && l.con()) {
        while (l.con()) {
        }
        if (l.vow()) {
          const bool tail = (from_after() && text(68) && (text(69) || (from_after() && text(68) && text(70))) && l.ends()) ||
                            (from_after() && l.con() && l.ends());
          if (tail) return put(PA);
        }
      }
      take(65);
      if (l.right() && l.cons_not({&u.name_r})) {
        while (l.cons_not({&u.name_r})) {
        }
        if ((text(69) && l.ends()) || l.ends()) return put(PA);
      }
      if (l.before()) {
        while (l.con()) {
        }
        if (l.vow()) return put(PA);
      }
      if (r.test([&] {
            if (!(l.right() && text(71) && r.keep_scan(mark))) return false;
            auto m = [&] { return l.right_from(mark); };
            return (m() && text(72)) || (m() && text(73)) || (m() && text(68) && text(74)) || (m() && text(75) && text(74));
          })) {
        return take(71) && put(PH);
      }
      return put(PA);
    }
    // 27. ei.
    if (r.test([&] { return l.next() && text(76) && take(76); })) {
      if (l.root_in(u.s523)) return put(PE);
      if (l.root_in(u.s522)) return put(PC);
      if (!(l.right() && text(77)) && l.ends_morph(u.letter_end)) return put(PC);
      if (l.beforef() && text(78) && l.starts() && !(l.right(rvm::Fencing::fenced) && text(79))) return put(PE);
      if (l.before() && text(80) && !(l.before() && text(80) && text(81)) && l.right() && text(82)) {
        if (take(82) && put(PA)) return true;
        return false;
      }
      if (l.right(rvm::Fencing::fenced) && text(83) && l.con()) return put(PC);
      if (l.right() && text(84) && r.keep_scan(mark)) {
        if (l.ends_morph(mark)) return put(l.before() && text(85) ? PN : PO);
        return put(PE);
      }
      if (l.only_cons_before() && l.right() && text(86)) {
        const bool c_start = ((l.before() && text(87)) || (l.before() && text(88))) && l.starts();
        return put(c_start ? PC : PE);
      }
      if (l.first() || (l.beforef() && text(79) && l.starts()) || (l.beforef() && text(89) && l.starts())) return put(PE);
      if (r.test([&] { return l.right() && text(90) && take(90) && put(PC); }))
        return u.origin_class.set(r, u.origin_3.get(r));
      for (int n : {86, 89, 80, 79})
        if (l.right(rvm::Fencing::fenced) && text(n)) return put(PC);
      if (l.right(rvm::Fencing::fenced) && text(81)) return put(PE);
      return put(PA);
    }
    // 28. A strong e.
    if (r.call(u.strong_vowel) && put(PA)) return true;
    // 29. ey.
    if (r.test([&] { return l.next() && text(91) && take(91); })) {
      if (l.before()) {
        while (l.con()) {
        }
        if (r.token_next(u.inp) && !r.is(u.con) &&
            ((l.right() && text(92) && l.ends()) || l.ends_morph(u.letter_end)))
          return put(PA);
      }
      if (r.test([&] { return l.right() && text(93) && l.ends() && take(93) && put(PC); })) return true;
      return put(PC);
    }
    // 30. eu and ew.
    {
      back.set(r, u.letter_end.get(r));
      const bool x = r.test([&] { return l.next() && text(94) && take(94); });
      const bool w = !x && r.test([&] { return l.next() && text(95) && take(95); });
      if (x || w) {
        // A French eu at the end (adieu, milieu).
        if (x && (l.ends_morph(u.letter_end) || (l.right() && text(96) && l.ends()))) {
          u.letter_end.set(r, u.root_end.get(r));
          if (put(PI)) return u.origin_class.set(r, u.origin_3.get(r));
          return false;
        }
        if (!l.first() && l.right() && text(114) && l.ends()) {
          if (l.beforef() && l.cons_not({&u.name_d}) && l.starts()) return put(PI);
          u.letter_end.set(r, back.get(r));  // the letter goes back to its own rule
          return put(PA);
        }
        // The glide and u after f, h (not after c, s, t), p, m, v, k, or at
        // the start (few, hew, pew, ewe, euro).
        const bool glide = (l.beforef() && text(97)) ||
                           (l.beforef() && text(98) &&
                            !((r.token_next(u.inp) && text(99)) || (l.beforef() && text(98) && text(100)) ||
                              (l.beforef() && text(98) && text(101)))) ||
                           (l.beforef() && text(102)) || (l.beforef() && text(103)) || (l.beforef() && text(104)) ||
                           (l.beforef() && text(105)) || l.first();
        if (glide) return put(PP);
        if (x && r.test([&] { return l.right() && text(99) && l.ends() && take(99); }))
          return put(l.before() && text(106) ? PL : PH);
        return put(PI);
      }
    }
    // 31.-33. The e of -thal, of h-e-bre (Hebrew), and the French -ette at
    // the end.
    if (l.next() && text(107) && put(PA)) return true;
    if (l.beforef() && text(108) && l.nextf() && text(109) && put(PA)) return true;
    if (r.test([&] { return l.next() && text(110) && l.ends() && take(110) && put(PM); }))
      return u.origin_class.set(r, u.origin_3.get(r));
    // 34. -et of French words (ballet): the last test.
    if (l.left_from(u.letter_end) && r.over_token() && (text(111) || (l.left_from(u.letter_end) && r.over_token() && text(112))) &&
        l.vow() && l.next() && text(113) && l.ends()) {
      if (l.root_in(u.s524) && take(113) && put(PC)) return u.origin_class.set(r, u.origin_3.get(r));
      return false;
    }
    return false;
  };
  rule();
  if (silent) return true;
  // The final step: an e always has a phone, the short e by default.
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  put(PB);
  return true;
}

}  // namespace

RVM_SHARED(e_rules);

}  // namespace enus61
