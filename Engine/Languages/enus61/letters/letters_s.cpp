// The letter rule of s: sh, sch, the z between vowels and after the
// prefixes re-, de-, pre-, the zh of -sure and -sion, ss, the silent t of
// -stle and -sten, the silent final s of French words, and the plain s.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define S_USES(X)                           \
  ENUS61_LETTER_USES(X)                     \
  X(Stream, phone, "phone")                 \
  X(Value, phone_con, "phone.class=con")    \
  X(Value, voiced, "phone.voicing=voic")    \
  X(Value, name_a, "inp.name=a")            \
  X(Ptr, scratch, "scratch_ptr1")           \
  X(Short, origin_class, "origin_class")    \
  X(Short, lang_spanish, "origin_2")        \
  X(Short, lang_french, "origin_3")         \
  X(Rule, test_lex_pre, "test_lex_pre")     \
  X(Rule, phone_inserted, "phone_inserted") \
  X(Texts, L, "s_rules.SL1..s_rules.SL39")  \
  X(Texts, P, "s_rules.SP1..s_rules.SP12")  \
  X(Set, sch_two, "sch_roots")              \
  X(Set, st_silent, "stle_roots")           \
  X(Set, voiced_s, "voiced_s_roots")        \
  X(Set, plain_s, "plain_s_roots")
RVM_USES(SUses, S_USES);

bool s_rules(rvm::Rule& r, const SUses& u) {
  Letter<SUses> l(r, u);
  const rvm::PtrVar a_mark = r.ptr_local(), b_mark = r.ptr_local(), mark = r.ptr_local();
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(u.L[n]); };
  auto take = [&](int n) { return l.take(u.L[n]); };
  // From the s itself: rightwards over it, or leftwards from after it. A
  // fenced scan cannot move off the mark a morph begins at, so the fenced
  // form starts after the s, where the cases that ask it still stand (they
  // come before any case consumes).
  auto over_s = [&](rvm::Fencing f = rvm::unfenced) {
    if (f == rvm::Fencing::fenced) return l.right(f);
    return l.right_from(u.letter_start, f) && r.over_token();
  };

  auto rule = [&]() -> int {  // 0 on to the ending step, 1 silent
    // 1. -sm at the end (prism).
    if (l.next() && text(1) && l.ends() && put(1)) return 0;
    // 2. sch: the sh of German words, s k of school.
    if (r.test([&] { return l.next() && text(2) && take(2); })) {
      if (!l.first()) return put(2), 0;
      if (!(l.right() && r.token_next(u.inp) && r.is(u.con)) && l.root_in(u.sch_two)) {
        r.insert(u.P[3], u.root_start, u.letter_end);
        return 0;
      }
      if ((l.right() && text(3)) || (l.right() && text(4))) return put(3), 0;
      return put(2), 0;
    }
    // 3. sh.
    if (r.test([&] { return l.next() && text(5) && take(5) && put(2); })) return 0;
    // 4.-5. An s at the start of a morph but sz; roots whose s stays s.
    if (l.first() && !(over_s(rvm::Fencing::fenced) && text(6))) return 0;
    if (l.root_in(u.plain_s)) return 0;
    // 6. re-, de-, be-, pre- before a vowel (resist, design, preside).
    for (int n : {7, 8, 9, 10})
      if (l.before() && text(n) && l.starts() && l.next() && l.vow() && put(4)) return 0;
    // 7. Between vowels (or l, m, n, o, r, b) in the roots of its set.
    if (l.root_in(u.voiced_s)) {
      auto side = [&](auto&& from) {
        if (from() && l.non_con()) return true;
        for (int n : {11, 1, 12, 13, 14})
          if (from() && text(n)) return true;
        return false;
      };
      if (side([&] { return l.before(); }) && side([&] { return l.next(); }) && put(4)) return 0;
    }
    // 8. -sure (measure), not after s.
    if (!(l.before() && text(15)) && l.next() && text(16) && l.ends() && put(5)) return 0;
    // 9. -sion: the sh after n, the zh elsewhere, with the i.
    if (r.test([&] { return l.next() && text(17) && r.keep_scan(mark) && text(18) && l.take(u.L[17]); }))
      return put(l.before() && text(12) ? 6 : 7), 0;
    // 10. The vowels after s19 taken with the s.
    if ((l.before() && l.vow()) || (l.before() && text(12) && l.vow())) {
      if (r.test([&] {
            if (!(over_s() && text(19) && r.keep_scan(u.scratch))) return false;
            for (int n = 2; n >= 1; --n) {
              bool ok = l.right_from(u.scratch);
              for (int k = 0; ok && k < n; ++k) ok = l.vow();
              if (ok && !l.at_end() && r.keep_scan(u.letter_end)) return true;
            }
            return false;
          })) {
        if (l.right_from(u.scratch, rvm::Fencing::fenced) && text(20)) {
          u.letter_end.set(r, u.scratch.get(r));
          return put(8), 0;
        }
        return put(9), 0;
      }
    }
    // 11. s21 and e, with or without a second s, after a vowel.
    if (l.vowel_before()) {
      for (bool with_ss : {true, false}) {
        if (r.test([&] {
              a_mark.set(r, 0);
              b_mark.set(r, 0);
              if (!l.next()) return false;
              if (with_ss) {
                if (!(text(15) && r.keep_scan(a_mark))) return false;
                if (!text(21)) return false;
              } else if (!text(21)) {
                return false;
              }
              // Only the e's end is mark B: an SL23 ends the consumed letters
              // but leaves B null.
              const bool e = r.keep_scan(mark) && (text(22) && r.keep_scan(b_mark));
              if (!e && !(l.right_from(mark) && text(23))) return false;
              if (!l.keep_end()) return false;
              // Then n, l or nothing, after which no e or SL24 may end the morph.
              auto blocked = [&](const auto& at) {
                return (l.right_from(at) && text(22) && l.ends()) || (l.right_from(at) && text(24) && l.ends());
              };
              for (int n : {12, 11})
                if (l.right_from(u.letter_end) && text(n) && r.keep_scan(mark) && !blocked(mark)) return true;
              return !blocked(u.letter_end);
            })) {
          if (r.same(b_mark, u.root_end)) {
            if (put(10)) u.origin_class.set(r, u.lang_spanish.get(r));
            return 0;
          }
          if (a_mark.get(r) != 0 || (l.beforef() && text(12)) || (l.beforef() && text(11))) return put(9), 0;
          return put(11), 0;
        }
      }
    }
    // 12. ss: -ssie; dessert.
    if (r.test([&] { return l.next() && text(15) && take(15); })) {
      if ((l.right() && text(17) && text(13) && text(25) && l.ends()) || (l.right() && text(17) && text(25) && l.ends()))
        return put(2), 0;
      if (l.before() && text(22) && over_s() && r.over_token() && text(26)) return put(4), 0;
      return 0;
    }
    // 13.-15. z: rais- (raise), ros- at the start before a vowel (rose),
    // and a case that waits for a spelling no word has (qq).
    if (l.before() && text(27) && over_s() && text(9) && put(4)) return 0;
    if (l.before() && text(28) && put(4)) return 0;
    if (l.before() && text(29) && l.starts() && l.next() && l.non_con() && put(4)) return 0;
    // 16. -esn, -esis at the end of a root with a lexical prefix's spelling.
    if (l.before() && text(22)) {
      const bool shape = (over_s() && text(25) && l.ends()) || (over_s() && text(30) && text(31) && l.ends()) ||
                         (over_s() && text(30) && l.ends());
      if (shape && r.call(u.test_lex_pre) && put(4)) return 0;
    }
    // 17. rose, nose, wise: a vowel but a after a first consonant, and a final e.
    {
      const bool left = (l.before() && r.token_next(u.inp) && r.is(u.vow) && !r.is(u.name_a) && r.over_token()) ||
                        (l.before() && text(32));
      if (left && l.non_vow() && l.starts() && l.next() && text(22) && put(4)) return 0;
    }
    // 18. z before a final e after the vowel letters of the table.
    {
      static constexpr int kLeft[8][2] = {{17, 23}, {21, 23}, {23, 22}, {21, 22}, {33, 0}, {33, 22}, {25, 0}, {21, 0}};
      for (const auto& pair : kLeft) {
        if (l.beforef() && text(pair[0]) && (pair[1] == 0 || text(pair[1])) && l.non_vow() && over_s(rvm::Fencing::fenced) &&
            text(25) && l.ends() && put(4))
          return 0;
      }
    }
    // 19.-20. -stle (castle: the t silent in the roots of its set), -sten.
    if (l.left_from(u.letter_end) && r.over_token() && l.vow() && l.next() && text(34) && r.keep_scan(mark) && text(35) &&
        l.ends()) {
      if (l.root_in(u.st_silent)) u.letter_end.set(r, mark.get(r));
      return 0;
    }
    for (int n : {34, 36})
      if (r.test([&] { return l.next() && text(n) && take(n) && l.right() && text(37) && l.ends(); })) return 0;
    // 21. After a voiced consonant phone and a vowel letter from the start.
    if (r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::Fencing::fenced) && r.is(u.phone_con) &&
        r.is(u.voiced) && r.over_token() && r.keep_scan(mark) && l.left_from(mark) && l.non_con()) {
      bool at_start = l.starts();
      while (!at_start && r.over_token()) at_start = l.starts();
      if (at_start && l.next() && text(38) && l.ends() && put(4)) return 0;
    }
    // 22. z after a letter that is no consonant, before l, a vowel and m
    // (Islam).
    if (l.before() && l.non_con() && l.next() && text(11) && l.vow() && text(1) && put(4)) return 0;
    // 23. sz; the silent final s of French words.
    if (r.test([&] { return l.next() && text(6) && take(6); })) {
      if (l.right() && text(39) && l.ends()) return 1;
      return 0;
    }
    if (u.origin_class.get(r) == u.lang_french.get(r) && r.same(u.letter_end, u.root_end)) return 1;
    return 0;
  };
  if (rule() == 1) return true;
  // The ending step: the plain s.
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  put(12);
  return true;
}

}  // namespace

RVM_SHARED(s_rules);

}  // namespace enus61
