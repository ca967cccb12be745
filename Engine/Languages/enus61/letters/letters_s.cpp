// The letter rule of s: sh, sch, the z between vowels and after the
// prefixes re-, de-, pre-, the zh of -sure and -sion, ss, the silent t of
// -stle and -sten, the silent final s of French words, and the plain s.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define S_USES(X)                                                                                           \
  ENUS61_LETTER_USES(X)                                                                                     \
  X(Stream, phone, "phone") X(Value, phone_con, "phone.class=con") X(Value, voiced, "phone.voicing=voic")    \
  X(Value, name_a, "inp.name=a") X(Ptr, scratch, "scratch_ptr1") X(Short, origin_class, "origin_class")      \
  X(Short, lang_spanish, "origin_2") X(Short, lang_french, "origin_3") X(Rule, test_lex_pre, "test_lex_pre") \
  X(Rule, phone_inserted, "phone_inserted") X(Texts, L, "s_rules.SL1..s_rules.SL39")                       \
  X(Texts, P, "s_rules.SP1..s_rules.SP12") X(Set, sch_two, "sch_roots") X(Set, st_silent, "stle_roots")      \
  X(Set, voiced_s, "voiced_s_roots") X(Set, plain_s, "plain_s_roots")
RVM_USES(SUses, S_USES);

bool s_rules(rvm::Rule& r, const SUses& u) {
  Letter<SUses> l(r, u);
  const rvm::PtrVar a_mark = r.ptr_local(), b_mark = r.ptr_local(), mark = r.ptr_local();
  auto put = [&](int n) { return l.put(u.P[n]); };
  auto text = [&](int n) { return r.text(u.L[n]); };
  auto take = [&](int n) { return l.take(u.L[n]); };
  auto next = [&] { return l.right(); };
  auto before = [&] { return l.left(); };
  auto beforef = [&] { return l.left(rvm::Fencing::fenced); };
  auto ends = [&] { return l.at_end(); };
  auto starts = [&] { return l.at_start(); };
  auto vow = [&] { return l.letter(u.vow); };
  auto root_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, u.root_start, u.root_end); };
  auto first_letter = [&] { return r.same(u.letter_start, u.root_start); };
  auto non_con = [&] { return r.token_next(u.inp) && !r.is(u.con) && r.over_token(); };
  auto non_vow = [&] { return r.token_next(u.inp) && !r.is(u.vow) && r.over_token(); };
  // From the s itself: rightwards over it, or leftwards from after it.
  auto over_s = [&](rvm::Fencing f = rvm::unfenced) { return l.right_from(u.letter_start, f) && r.over_token(); };
  auto vowel_somewhere_before = [&] {
    if (!(l.left_from(u.letter_end) && r.over_token())) return false;
    while (r.token_next(u.inp) && !r.is(u.vow))
      if (!r.over_token()) return false;
    return r.token_next(u.inp);
  };

  auto rule = [&]() -> int {  // 0 on to the ending step, 1 silent
    // 1. -sm at the end (prism).
    if (next() && text(1) && ends() && put(1)) return 0;
    // 2. sch: the sh of German words, s k of school.
    if (r.test([&] { return next() && text(2) && take(2); })) {
      if (!first_letter()) return put(2), 0;
      if (!(l.right() && r.token_next(u.inp) && r.is(u.con)) && root_in(u.sch_two)) {
        r.insert(u.P[3], u.root_start, u.letter_end);
        return 0;
      }
      if ((l.right() && text(3)) || (l.right() && text(4))) return put(3), 0;
      return put(2), 0;
    }
    // 3. sh.
    if (r.test([&] { return next() && text(5) && take(5) && put(2); })) return 0;
    // 4.-5. An s at the start of a morph but ss; roots whose s stays s.
    if (first_letter() && !(over_s(rvm::Fencing::fenced) && text(6))) return 0;
    if (root_in(u.plain_s)) return 0;
    // 6. re-, de-, be-, pre- before a vowel (resist, design, preside).
    for (int n : {7, 8, 9, 10})
      if (before() && text(n) && starts() && next() && vow() && put(4)) return 0;
    // 7. Between vowels (or l, m, n, o, r, b) in the roots of its set.
    if (root_in(u.voiced_s)) {
      auto side = [&](auto&& from) {
        if (from() && non_con()) return true;
        for (int n : {11, 1, 12, 13, 14})
          if (from() && text(n)) return true;
        return false;
      };
      if (side(before) && side(next) && put(4)) return 0;
    }
    // 8. -sure (measure), not after s.
    if (!(before() && text(15)) && next() && text(16) && ends() && put(5)) return 0;
    // 9. -sion: the sh after n, the zh elsewhere, with the i.
    if (r.test([&] { return next() && text(17) && r.keep_scan(mark) && text(18) && l.take(u.L[17]); }))
      return put(before() && text(12) ? 6 : 7), 0;
    // 10. The vowels after s19 taken with the s.
    if ((before() && vow()) || (before() && text(12) && vow())) {
      if (r.test([&] {
            if (!(over_s() && text(19) && r.keep_scan(u.scratch))) return false;
            for (int n = 2; n >= 1; --n) {
              bool ok = l.right_from(u.scratch);
              for (int k = 0; ok && k < n; ++k) ok = vow();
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
    if (vowel_somewhere_before()) {
      for (bool with_ss : {true, false}) {
        if (r.test([&] {
              a_mark.set(r, 0);
              b_mark.set(r, 0);
              if (!next()) return false;
              if (with_ss) {
                if (!(text(15) && r.keep_scan(a_mark))) return false;
                if (!text(21)) return false;
              } else if (!text(21)) {
                return false;
              }
              const bool e = r.keep_scan(mark) && (text(22) && r.keep_scan(b_mark));
              if (!e && !(l.right_from(mark) && text(23) && r.keep_scan(b_mark))) return false;
              if (!r.keep_scan(u.letter_end)) return false;
              const bool blocked = (l.right_from(u.letter_end) && text(12) && ((text(22) && ends()) ||
                                                                              (text(24) && ends())));
              return !blocked;
            })) {
          if (r.same(b_mark, u.root_end)) {
            if (put(10)) u.origin_class.set(r, u.lang_spanish.get(r));
            return 0;
          }
          if (a_mark.get(r) != 0 || (beforef() && text(12)) || (beforef() && text(11))) return put(9), 0;
          return put(11), 0;
        }
      }
    }
    // 12. ss: -ssion, -ssian; dessert.
    if (r.test([&] { return next() && text(15) && take(15); })) {
      if ((l.right() && text(17) && text(13) && text(25) && ends()) || (l.right() && text(17) && text(25) && ends()))
        return put(2), 0;
      if (before() && text(22) && over_s() && r.over_token() && text(26)) return put(4), 0;
      return 0;
    }
    // 13.-15.
    if (before() && text(27) && over_s() && text(9) && put(4)) return 0;
    if (before() && text(28) && put(4)) return 0;
    if (before() && text(29) && starts() && next() && non_con() && put(4)) return 0;
    // 16. -esn, -esis at the end of a root with a lexical prefix's spelling.
    if (before() && text(22)) {
      const bool shape = (over_s() && text(25) && ends()) || (over_s() && text(30) && text(31) && ends()) ||
                         (over_s() && text(30) && ends());
      if (shape && r.call(u.test_lex_pre) && put(4)) return 0;
    }
    // 17. rose, nose, wise: a vowel but a after a first consonant, and a final e.
    {
      const bool left = (before() && r.token_next(u.inp) && r.is(u.vow) && !r.is(u.name_a) && r.over_token()) ||
                        (before() && text(32));
      if (left && non_vow() && starts() && next() && text(22) && put(4)) return 0;
    }
    // 18.
    {
      static constexpr int kLeft[8][2] = {{17, 23}, {21, 23}, {23, 22}, {21, 22}, {33, 0}, {33, 22}, {25, 0}, {21, 0}};
      for (const auto& pair : kLeft) {
        if (beforef() && text(pair[0]) && (pair[1] == 0 || text(pair[1])) && non_vow() && over_s(rvm::Fencing::fenced) &&
            text(25) && ends() && put(4))
          return 0;
      }
    }
    // 19.-20. -stle (castle: the t silent in the roots of its set), -sten.
    if (l.left_from(u.letter_end) && r.over_token() && vow() && next() && text(34) && r.keep_scan(mark) && text(35) &&
        ends()) {
      if (root_in(u.st_silent)) u.letter_end.set(r, mark.get(r));
      return 0;
    }
    for (int n : {34, 36})
      if (r.test([&] { return next() && text(n) && take(n) && l.right() && text(37) && ends(); })) return 0;
    // 21. After a voiced consonant phone and a vowel letter from the start.
    if (r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::Fencing::fenced) && r.is(u.phone_con) &&
        r.is(u.voiced) && r.over_token() && r.keep_scan(mark) && l.left_from(mark) && non_con()) {
      bool at_start = starts();
      while (!at_start && r.over_token()) at_start = starts();
      if (at_start && next() && text(38) && ends() && put(4)) return 0;
    }
    // 22.
    if (before() && non_con() && next() && text(11) && vow() && text(1) && put(4)) return 0;
    // 23. ss; the silent final s of French words.
    if (r.test([&] { return next() && text(6) && take(6); })) {
      if (l.right() && text(39) && ends()) return 1;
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

ENUS61_BODY(s_rules);

}  // namespace enus61
