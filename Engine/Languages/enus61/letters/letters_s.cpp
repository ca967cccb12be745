// The letter rule of s: sh, sch, the z between vowels and after the
// prefixes re-, de-, pre-, the zh of -sure and -sion, ss, the silent t of
// -stle and -sten, the silent final s of French words, and the plain s.
#include "Engine/Languages/enus61/letters/letter_rule.h"

#include <type_traits>

#include <utility>

namespace enus61 {
namespace {

#define S_USES(X)                             \
  ENUS61_LETTER_USES(X)                       \
  X(Stream, phone, "phone")                   \
  X(Value, phone_con, "phone.class=con")      \
  X(Value, voiced, "phone.voicing=voic")      \
  X(Value, name_a, "inp.name=a")              \
  X(Ptr, scratch, "scratch_ptr1")             \
  X(Short, origin_class, "origin_class")      \
  X(Short, lang_spanish, "origin_2")          \
  X(Short, lang_french, "origin_3")           \
  X(Rule, test_lex_pre, "test_lex_pre")       \
  X(Rule, phone_inserted, "phone_inserted")   \
  X(Set, sch_two, "sch_roots")                \
  X(Set, st_silent, "stle_roots")             \
  X(Set, voiced_s, "voiced_s_roots")          \
  X(Set, plain_s, "plain_s_roots")            \
  X(Text, m, "s_rules.m")                     \
  X(Text, ch, "s_rules.ch")                   \
  X(Text, ia, "s_rules.ia")                   \
  X(Text, em, "s_rules.em")                   \
  X(Text, h, "s_rules.h")                     \
  X(Text, z, "s_rules.z")                     \
  X(Text, er, "s_rules.er")                   \
  X(Text, qq, "s_rules.qq")                   \
  X(Text, iw, "s_rules.iw")                   \
  X(Text, erp, "s_rules.erp")                 \
  X(Text, l, "s_rules.l")                     \
  X(Text, n, "s_rules.n")                     \
  X(Text, r, "s_rules.r")                     \
  X(Text, b, "s_rules.b")                     \
  X(Text, s, "s_rules.s")                     \
  X(Text, ure, "s_rules.ure")                 \
  X(Text, u, "s_rules.u")                     \
  X(Text, al, "s_rules.al")                   \
  X(Text, qqqq, "s_rules.qqqq")               \
  X(Text, i, "s_rules.i")                     \
  X(Text, e, "s_rules.e")                     \
  X(Text, o, "s_rules.o")                     \
  X(Text, ert, "s_rules.ert")                 \
  X(Text, iar, "s_rules.iar")                 \
  X(Text, or_letter, "s_rules.or")            \
  X(Text, qqq, "s_rules.qqq")                 \
  X(Text, ya, "s_rules.ya")                   \
  X(Text, ua, "s_rules.ua")                   \
  X(Text, t, "s_rules.t")                     \
  X(Text, le, "s_rules.le")                   \
  X(Text, c, "s_rules.c")                     \
  X(Text, y, "s_rules.y")                     \
  X(Text, phone_z_x_m, "s_rules.phone_z_x_m") \
  X(Text, phone_S, "s_rules.phone_S")         \
  X(Text, phone_s_k, "s_rules.phone_s_k")     \
  X(Text, phone_z, "s_rules.phone_z")         \
  X(Text, phone_Z, "s_rules.phone_Z")         \
  X(Text, phone_S_w, "s_rules.phone_S_w")     \
  X(Text, phone_Z_w, "s_rules.phone_Z_w")     \
  X(Text, phone_Z_x, "s_rules.phone_Z_x")     \
  X(Text, phone_S_x, "s_rules.phone_S_x")     \
  X(Text, phone_s_e_s, "s_rules.phone_s_e_s") \
  X(Text, phone_s, "s_rules.phone_s")
RVM_USES(SUses, S_USES);
// The British program voices the s of a few more roots (erase, blouse).
#define S_BRITISH_USES(X) \
  S_USES(X)               \
  X(Set, british_voiced_s, "uk_voiced_s_roots")
RVM_USES(SBritishUses, S_BRITISH_USES);

template <class U>
bool voiced_s_root(Letter<U>& l, const U& u) {
  if (l.root_in(u.voiced_s)) return true;
  if constexpr (std::is_same_v<U, SBritishUses>) return l.root_in(u.british_voiced_s);
  return false;
}

template <class U>
bool s_rules(rvm::Rule& r, const U& u) {
  Letter<U> l(r, u);
  const rvm::PtrVar a_mark = r.ptr_local(), b_mark = r.ptr_local(), mark = r.ptr_local();
  using Text = rvm::use::Text;
  auto put = [&](const Text& phones) { return l.put(phones); };
  auto text = [&](const Text& t) { return r.text(t); };
  auto take = [&](const Text& t) { return l.take(t); };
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
    if (l.next() && text(u.m) && l.ends() && put(u.phone_z_x_m)) return 0;
    // 2. sch: the sh of German words, s k of school.
    if (r.test([&] { return l.next() && text(u.ch) && take(u.ch); })) {
      if (!l.first()) return put(u.phone_S), 0;
      if (!(l.right() && r.token_next(u.inp) && r.is(u.con)) && l.root_in(u.sch_two)) {
        r.insert(u.phone_s_k, u.root_start, u.letter_end);
        return 0;
      }
      if ((l.right() && text(u.ia)) || (l.right() && text(u.em))) return put(u.phone_s_k), 0;
      return put(u.phone_S), 0;
    }
    // 3. sh.
    if (r.test([&] { return l.next() && text(u.h) && take(u.h) && put(u.phone_S); })) return 0;
    // 4.-5. An s at the start of a morph but sz; roots whose s stays s.
    if (l.first() && !(over_s(rvm::Fencing::fenced) && text(u.z))) return 0;
    if (l.root_in(u.plain_s)) return 0;
    // 6. re-, de-, be-, pre- before a vowel (resist, design, preside).
    for (const Text* t : {&u.er, &u.qq, &u.iw, &u.erp})
      if (l.before() && text(*t) && l.starts() && l.next() && l.vow() && put(u.phone_z)) return 0;
    // 7. Between vowels (or l, m, n, o, r, b) in the roots of its set.
    if (voiced_s_root(l, u)) {
      auto side = [&](auto&& from) {
        if (from() && l.non_con()) return true;
        for (const Text* t : {&u.l, &u.m, &u.n, &u.r, &u.b})
          if (from() && text(*t)) return true;
        return false;
      };
      if (side([&] { return l.before(); }) && side([&] { return l.next(); }) && put(u.phone_z)) return 0;
    }
    // 8. -sure (measure), not after s.
    if (!(l.before() && text(u.s)) && l.next() && text(u.ure) && l.ends() && put(u.phone_Z)) return 0;
    // 9. -sion: the sh after n, the zh elsewhere, with the i.
    if (r.test([&] { return l.next() && text(u.u) && r.keep_scan(mark) && text(u.al) && l.take(u.u); }))
      return put(l.before() && text(u.n) ? u.phone_S_w : u.phone_Z_w), 0;
    // 10. The vowels after qq taken with the s.
    if ((l.before() && l.vow()) || (l.before() && text(u.n) && l.vow())) {
      if (r.test([&] {
            if (!(over_s() && text(u.qq) && r.keep_scan(u.scratch))) return false;
            for (int n = 2; n >= 1; --n) {
              bool ok = l.right_from(u.scratch);
              for (int k = 0; ok && k < n; ++k) ok = l.vow();
              if (ok && !l.at_end() && r.keep_scan(u.letter_end)) return true;
            }
            return false;
          })) {
        if (l.right_from(u.scratch, rvm::Fencing::fenced) && text(u.qqqq)) {
          u.letter_end.set(r, u.scratch.get(r));
          return put(u.phone_Z_x), 0;
        }
        return put(u.phone_S_x), 0;
      }
    }
    // 11. i and e, with or without a second s, after a vowel.
    if (l.vowel_before()) {
      for (bool with_ss : {true, false}) {
        if (r.test([&] {
              a_mark.set(r, 0);
              b_mark.set(r, 0);
              if (!l.next()) return false;
              if (with_ss) {
                if (!(text(u.s) && r.keep_scan(a_mark))) return false;
                if (!text(u.i)) return false;
              } else if (!text(u.i)) {
                return false;
              }
              // Only the e's end is mark B: an o ends the consumed letters
              // but leaves B null.
              const bool e = r.keep_scan(mark) && (text(u.e) && r.keep_scan(b_mark));
              if (!e && !(l.right_from(mark) && text(u.o))) return false;
              if (!l.keep_end()) return false;
              // Then n, l or nothing, after which no e or qq may end the morph.
              auto blocked = [&](const auto& at) {
                return (l.right_from(at) && text(u.e) && l.ends()) || (l.right_from(at) && text(u.qq) && l.ends());
              };
              for (const Text* t : {&u.n, &u.l})
                if (l.right_from(u.letter_end) && text(*t) && r.keep_scan(mark) && !blocked(mark)) return true;
              return !blocked(u.letter_end);
            })) {
          if (r.same(b_mark, u.root_end)) {
            if (put(u.phone_s_e_s)) u.origin_class.set(r, u.lang_spanish.get(r));
            return 0;
          }
          if (a_mark.get(r) != 0 || (l.beforef() && text(u.n)) || (l.beforef() && text(u.l))) return put(u.phone_S_x), 0;
          return put(u.phone_Z_x), 0;
        }
      }
    }
    // 12. ss: -ssie; dessert.
    if (r.test([&] { return l.next() && text(u.s) && take(u.s); })) {
      if ((l.right() && text(u.u) && text(u.r) && text(u.e) && l.ends()) || (l.right() && text(u.u) && text(u.e) && l.ends()))
        return put(u.phone_S), 0;
      if (l.before() && text(u.e) && over_s() && r.over_token() && text(u.ert)) return put(u.phone_z), 0;
      return 0;
    }
    // 13.-15. z: rais- (raise), ros- at the start before a vowel (rose),
    // and a case that waits for a spelling no word has (qq).
    if (l.before() && text(u.qq) && over_s() && text(u.iw) && put(u.phone_z)) return 0;
    if (l.before() && text(u.iar) && put(u.phone_z)) return 0;
    if (l.before() && text(u.or_letter) && l.starts() && l.next() && l.non_con() && put(u.phone_z)) return 0;
    // 16. -esn, -esis at the end of a root with a lexical prefix's spelling.
    if (l.before() && text(u.e)) {
      const bool shape = (over_s() && text(u.e) && l.ends()) || (over_s() && text(u.qq) && text(u.qqq) && l.ends()) ||
                         (over_s() && text(u.qq) && l.ends());
      if (shape && r.call(u.test_lex_pre) && put(u.phone_z)) return 0;
    }
    // 17. rose, nose, wise: a vowel but a after a first consonant, and a final e.
    {
      const bool left = (l.before() && r.token_next(u.inp) && r.is(u.vow) && !r.is(u.name_a) && r.over_token()) ||
                        (l.before() && text(u.ya));
      if (left && l.non_vow() && l.starts() && l.next() && text(u.e) && put(u.phone_z)) return 0;
    }
    // 18. z before a final e after the vowel letters of the table.
    {
      // The letters before the s, nearest first; no second: the first alone.
      const std::pair<const Text*, const Text*> left[] = {{&u.u, &u.o},   {&u.i, &u.o},  {&u.o, &u.e},
                                                          {&u.i, &u.e},   {&u.ua, nullptr}, {&u.ua, &u.e},
                                                          {&u.e, nullptr}, {&u.i, nullptr}};
      for (const auto& [first, second] : left) {
        if (l.beforef() && text(*first) && (second == nullptr || text(*second)) && l.non_vow() && over_s(rvm::Fencing::fenced) &&
            text(u.e) && l.ends() && put(u.phone_z))
          return 0;
      }
    }
    // 19.-20. -stle (castle: the t silent in the roots of its set), -sten.
    if (l.left_from(u.letter_end) && r.over_token() && l.vow() && l.next() && text(u.t) && r.keep_scan(mark) && text(u.le) &&
        l.ends()) {
      if (l.root_in(u.st_silent)) u.letter_end.set(r, mark.get(r));
      return 0;
    }
    for (const Text* t : {&u.t, &u.c})
      if (r.test([&] { return l.next() && text(*t) && take(*t) && l.right() && text(u.le) && l.ends(); })) return 0;
    // 21. After a voiced consonant phone and a vowel letter from the start.
    if (r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::Fencing::fenced) && r.is(u.phone_con) &&
        r.is(u.voiced) && r.over_token() && r.keep_scan(mark) && l.left_from(mark) && l.non_con()) {
      bool at_start = l.starts();
      while (!at_start && r.over_token()) at_start = l.starts();
      if (at_start && l.next() && text(u.y) && l.ends() && put(u.phone_z)) return 0;
    }
    // 22. z after a letter that is no consonant, before l, a vowel and m
    // (Islam).
    if (l.before() && l.non_con() && l.next() && text(u.l) && l.vow() && text(u.m) && put(u.phone_z)) return 0;
    // 23. sz; the silent final s of French words.
    if (r.test([&] { return l.next() && text(u.z) && take(u.z); })) {
      if (l.right() && text(u.qq) && l.ends()) return 1;
      return 0;
    }
    if (u.origin_class.get(r) == u.lang_french.get(r) && r.same(u.letter_end, u.root_end)) return 1;
    return 0;
  };
  if (rule() == 1) return true;
  // The ending step: the plain s.
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  put(u.phone_s);
  return true;
}

}  // namespace

RVM_SHARED_AS(s_rules, s_rules<SUses>);
RVM_SHARED_AS(s_rules_british, s_rules<SBritishUses>);

}  // namespace enus61
