// The letter rule of a: whole-root exceptions, the word's origin, the
// strong a of open syllables, the digraphs (ai, ay, au, aw, ae) and the
// a of -all, -alk, war-, qua-, and the short a of cat for what none of
// them took.
#include "Engine/Languages/enus61/letters/letter_rule.h"

#include <type_traits>
#include <utility>

namespace enus61 {
namespace {

#define A_USES(X)                                 \
  ENUS61_LETTER_USES(X)                           \
  X(Stream, phone, "phone")                       \
  X(Value, phone_con, "phone.class=con")          \
  X(Value, name_e, "inp.name=e")                  \
  X(Value, name_r, "inp.name=r")                  \
  X(Value, name_w, "inp.name=w")                  \
  X(Value, name_x, "inp.name=x")                  \
  X(Value, name_y, "inp.name=y")                  \
  X(Short, origin_class, "origin_class")          \
  X(Short, origin_2, "origin_2")                  \
  X(Short, origin_3, "origin_3")                  \
  X(Short, origin_5, "origin_5")                  \
  X(Short, dialect, "dialect")                    \
  X(Short, dialect_us, "dialect_us")              \
  X(Rule, strong_vowel, "strong_vowel")           \
  X(Rule, phone_inserted, "phone_inserted")       \
  X(Set, s505, "a_root_505")                      \
  X(Set, s506, "a_root_506")                      \
  X(Set, s507, "a_root_507")                      \
  X(Set, s508, "a_root_508")                      \
  X(Set, s509, "a_root_509")                      \
  X(Set, s511, "a_root_511")                      \
  X(Set, s512, "a_root_512")                      \
  X(Text, e, "a_rules.e")                         \
  X(Text, do_letter, "a_rules.do")                \
  X(Text, mme, "a_rules.mme")                     \
  X(Text, hc, "a_rules.hc")                       \
  X(Text, ldo, "a_rules.ldo")                     \
  X(Text, s, "a_rules.s")                         \
  X(Text, stel, "a_rules.stel")                   \
  X(Text, ceo, "a_rules.ceo")                     \
  X(Text, us, "a_rules.us")                       \
  X(Text, l, "a_rules.l")                         \
  X(Text, er, "a_rules.er")                       \
  X(Text, k, "a_rules.k")                         \
  X(Text, d, "a_rules.d")                         \
  X(Text, t, "a_rules.t")                         \
  X(Text, o, "a_rules.o")                         \
  X(Text, w, "a_rules.w")                         \
  X(Text, r, "a_rules.r")                         \
  X(Text, uq, "a_rules.uq")                       \
  X(Text, q, "a_rules.q")                         \
  X(Text, nco, "a_rules.nco")                     \
  X(Text, a, "a_rules.a")                         \
  X(Text, n, "a_rules.n")                         \
  X(Text, rez, "a_rules.rez")                     \
  X(Text, nya, "a_rules.nya")                     \
  X(Text, hoo, "a_rules.hoo")                     \
  X(Text, h, "a_rules.h")                         \
  X(Text, lm, "a_rules.lm")                       \
  X(Text, ye, "a_rules.ye")                       \
  X(Text, i, "a_rules.i")                         \
  X(Text, y, "a_rules.y")                         \
  X(Text, nge, "a_rules.nge")                     \
  X(Text, ngel, "a_rules.ngel")                   \
  X(Text, ly, "a_rules.ly")                       \
  X(Text, ck, "a_rules.ck")                       \
  X(Text, gg, "a_rules.gg")                       \
  X(Text, g, "a_rules.g")                         \
  X(Text, x, "a_rules.x")                         \
  X(Text, ter, "a_rules.ter")                     \
  X(Text, v, "a_rules.v")                         \
  X(Text, u, "a_rules.u")                         \
  X(Text, be, "a_rules.be")                       \
  X(Text, sm, "a_rules.sm")                       \
  X(Text, sch, "a_rules.sch")                     \
  X(Text, c, "a_rules.c")                         \
  X(Text, z, "a_rules.z")                         \
  X(Text, p, "a_rules.p")                         \
  X(Text, tz, "a_rules.tz")                       \
  X(Text, to, "a_rules.to")                       \
  X(Text, no, "a_rules.no")                       \
  X(Text, cle, "a_rules.cle")                     \
  X(Text, lma, "a_rules.lma")                     \
  X(Text, ggio, "a_rules.ggio")                   \
  X(Text, hg, "a_rules.hg")                       \
  X(Text, zo, "a_rules.zo")                       \
  X(Text, ah, "a_rules.ah")                       \
  X(Text, rre, "a_rules.rre")                     \
  X(Text, ire, "a_rules.ire")                     \
  X(Text, phone_a, "a_rules.phone_a")             \
  X(Text, phone_qua, "a_rules.phone_qua")         \
  X(Text, phone_e, "a_rules.phone_e")             \
  X(Text, phone_A, "a_rules.phone_A")             \
  X(Text, phone_c, "a_rules.phone_c")             \
  X(Text, phone_Y, "a_rules.phone_Y")             \
  X(Text, phone_o, "a_rules.phone_o")             \
  X(Text, phone_W, "a_rules.phone_W")             \
  X(Text, phone_i, "a_rules.phone_i")             \
  X(Text, phone_E, "a_rules.phone_E")             \
  X(Text, phone_E_r, "a_rules.phone_E_r")         \
  X(Text, phone_e_y_x_r, "a_rules.phone_e_y_x_r") \
  X(Text, phone_w, "a_rules.phone_w")
RVM_USES(AUses, A_USES);
// The British program hands an a that none of the cases took to its own
// rule of the British a (the a of bath, path and dance).
#define A_BRITISH_USES(X)                           \
  A_USES(X)                                         \
  X(Rule, handle_UK_A, "handle_UK_A")               \
  X(Set, british_long, "uk_a_listed_long_roots")    \
  X(Text, first_after, "a_rules.british_after")     \
  X(Text, first_end, "a_rules.british_end")         \
  X(Text, first_more, "a_rules.british_more")       \
  X(Text, first_end2, "a_rules.british_end2")       \
  X(Text, first_before, "a_rules.british_before")   \
  X(Text, first_last, "a_rules.british_last")       \
  X(Text, first_before2, "a_rules.british_before2") \
  X(Text, first_last2, "a_rules.british_last2")
RVM_USES(ABritishUses, A_BRITISH_USES);

template <class U>
bool a_rules(rvm::Rule& r, const U& u) {
  Letter<U> l(r, u);
  const rvm::PtrVar after = r.ptr_local();
  using Text = rvm::use::Text;
  auto put = [&](const Text& phones) { return l.put(phones); };
  auto text = [&](const Text& t) { return r.text(t); };
  // The next letter exists and is not of the value (the scan stays).
  auto not_is = [&](const rvm::use::Value& v) { return r.token_next(u.inp) && !r.is(v); };
  auto from_after = [&] { return l.right_from(after); };
  auto from_after_f = [&] { return l.right_from(after, rvm::Fencing::fenced); };

  auto rule = [&]() -> bool {
    // 1-4. Whole roots.
    const std::pair<const rvm::use::Set*, const Text*> roots[] = {
        {&u.s505, &u.phone_a}, {&u.s506, &u.phone_e}, {&u.s507, &u.phone_A}, {&u.s508, &u.phone_c}};
    for (const auto& [set, phones] : roots)
      if (l.root_in(*set) && put(*phones)) return true;
    // 6. A Spanish, French or Italian word: a before a consonant other than
    // w or y, unless the consonant and e end the morph.
    const int16_t origin = u.origin_class.get(r);
    if (origin == u.origin_2.get(r) || origin == u.origin_3.get(r) || origin == u.origin_5.get(r)) {
      if (l.next() && r.is(u.con) && !r.is(u.name_w) && !r.is(u.name_y) && r.over_token() &&
          !(r.keep_scan(after) && from_after() && text(u.e) && l.ends()) && put(u.phone_a))
        return true;
    }
    // 7.-8. Endings.
    if (l.next() && text(u.do_letter) && l.ends() && put(u.phone_a)) return u.origin_class.set(r, u.origin_2.get(r));
    if (l.next() && text(u.mme) && l.ends() && put(u.phone_A)) return true;
    // 9. The morph begins with ch (read leftwards) and the a, and e follows alone.
    if (l.left_from(u.letter_end) && r.over_token() && text(u.hc) && l.starts() && l.next() && text(u.e) &&
        !(l.next() && text(u.e) && text(u.e)) && put(u.phone_A))
      return true;
    // 10. A final -aldo, and s after it.
    if (((l.next() && text(u.ldo) && text(u.s) && l.ends()) || (l.next() && text(u.ldo) && l.ends())) && put(u.phone_a)) return true;
    // The British cases: the morphs whose a is long by list (rather,
    // bath), and the short a of a first syllable before the endings of
    // loans that US English says with the a of father (macho, nacho).
    if constexpr (std::is_same_v<U, ABritishUses>) {
      if (l.root_in(u.british_long) && put(u.phone_a)) return true;
      if (l.only_cons_before(rvm::Fencing::fenced) && l.nextf() && text(u.first_after)) {
        const bool ending = r.test([&] {
          return r.keep_scan(after) && ((from_after_f() && text(u.first_end) && l.ends()) ||
                                        (from_after_f() && text(u.first_more) && text(u.first_end2) && l.ends()) ||
                                        (from_after_f() && text(u.first_before) && text(u.first_last) && l.ends()) ||
                                        (from_after_f() && text(u.first_before2) && text(u.first_last2) && l.ends()));
        });
        if (ending && put(u.phone_A)) return true;
      }
    }
    // 11. A strong a.
    if (r.call(u.strong_vowel) && put(u.phone_e)) return true;
    // 12. The strong a before a final -stel, -ceoe or -ceous.
    if (((l.next() && text(u.stel) && l.ends()) || (l.next() && text(u.ceo) && text(u.e) && l.ends()) ||
         (l.next() && text(u.ceo) && text(u.us) && l.ends())) &&
        put(u.phone_e))
      return true;
    // 13. A morph-final a after a letter that is not a vowel.
    if (l.before() && not_is(u.vow) && r.over_token() && l.ends_morph(u.letter_end) && put(u.phone_a)) return true;
    // 14. a and l (X): -all, -alk, -ald, -alt, alw-.
    if (l.next() && text(u.l) && r.keep_scan(after)) {
      const bool shape = (from_after() && text(u.l) && l.ends()) || (from_after() && text(u.l) && text(u.er) && l.ends()) ||
                         (from_after() && text(u.k) && l.ends()) || (from_after() && text(u.d) && l.ends()) ||
                         (from_after() && text(u.t) && !(text(u.o))) || (from_after() && text(u.d) && !l.ends());
      if (shape && put(u.phone_c)) return true;
    }
    // 15. wal- at the start.
    if (l.before() && text(u.w) && l.starts() && l.next() && text(u.l) && put(u.phone_c)) return true;
    // 16. war, swar-, quar- after the phone N and consonants.
    if (l.next() && text(u.r)) {
      bool prior = r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::unfenced) && r.text(u.phone_w);
      while (prior && r.token_next(u.phone) && r.is(u.phone_con)) prior = r.over_token();
      if (prior && l.starts() && put(u.phone_c)) return true;
    }
    // 17.-18. qua-.
    if (l.beforef() && text(u.uq) && l.nextf() && text(u.l) && put(u.phone_qua)) return true;
    if (((l.beforef() && text(u.uq) && l.nextf() && text(u.q)) || (l.beforef() && text(u.uq) && l.nextf() && text(u.t))) &&
        put(u.phone_qua))
      return true;
    // 19. A vowel before the a, -nco after it at the end.
    if (l.before() && l.vow() && l.next() && text(u.nco) && l.ends() && put(u.phone_a)) return true;
    // 20. ah at the end, and the a of the endings of Italian and Spanish
    // loans.
    if (r.test([&] { return l.next() && text(u.a) && l.ends() && l.take(u.a) && put(u.phone_a); })) return true;
    {
      const bool shape =
          (l.next() && not_is(u.vow) && r.over_token() && text(u.a) && l.ends()) ||
          (((l.next() && text(u.r)) || (l.next() && text(u.l)) || (l.next() && text(u.n))) && text(u.o) && l.ends()) ||
          (l.next() && text(u.rez) && l.ends()) || (l.next() && text(u.nya) && l.ends()) || (l.next() && text(u.hoo) && l.ends()) ||
          (l.next() && text(u.h) && !(r.token_next(u.inp) && r.is(u.vow))) || (l.next() && text(u.r) && l.ends()) ||
          (l.next() && text(u.r) && text(u.r) && l.ends()) ||
          (l.next() && text(u.r) && r.token_next(u.inp) && !r.is(u.name_r) && !r.is(u.name_y) && l.con()) ||
          (l.next() && text(u.lm) && l.ends());
      if (shape && put(u.phone_a)) return true;
    }
    // 21. ay at the end of the morph: both letters.
    if (r.test([&] { return l.next() && text(u.ye) && l.ends() && l.take(u.ye) && put(u.phone_e); })) return true;
    // 22. ai: the diphthong of bonsai and haiku, else the a of rain.
    if (l.next() && text(u.i) && l.take(u.i)) {
      if (r.same(u.letter_end, u.root_end)) return put(u.phone_Y);
      if (l.only_cons_before(rvm::unfenced)) {
        bool last_vowel = false, more = l.right();
        while (more && r.token_next(u.inp)) {
          if (r.is(u.vow)) last_vowel = !r.is(u.name_e);
          else last_vowel = false;
          more = r.over_token() && !l.at_end();
        }
        if (last_vowel) return put(u.phone_Y);
      }
      return put(u.phone_e);
    }
    // 23. ay, ae before l, -ange, -anges, -aste(d).
    if (r.test([&] { return l.next() && text(u.y) && l.take(u.y) && put(u.phone_e); })) return true;
    if (r.test([&] { return l.next() && text(u.e) && l.take(u.e) && l.right() && text(u.l) && put(u.phone_e); })) return true;
    if (((l.next() && text(u.nge) && l.ends()) || (l.next() && text(u.nge) && text(u.s) && l.ends()) ||
         (l.next() && text(u.ngel) && text(u.s)) || (l.next() && text(u.ngel) && text(u.ly))) &&
        put(u.phone_e))
      return true;
    // 24. After the phone N or A and consonants at the start of the morph,
    // before none of the listed letters.
    {
      bool prior = r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::unfenced) &&
                   (r.text(u.phone_w) || (r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::unfenced) && r.text(u.phone_a)));
      while (prior && r.token_next(u.phone) && r.is(u.phone_con)) prior = r.over_token();
      if (prior && l.starts()) {
        bool listed = false;
        for (const Text* t : {&u.ck, &u.gg, &u.g, &u.x, &u.y, &u.ter, &u.l})
          if (l.next() && text(*t)) listed = true;
        if (!listed && put(u.phone_a)) return true;
      }
    }
    // 25. A consonant (not x), i and the end.
    if (l.next() && r.is(u.con) && !r.is(u.name_x) && r.over_token() && text(u.i) && l.ends()) {
      const bool b = l.only_cons_before(rvm::unfenced) && !l.first() && l.next() && text(u.v);
      return put(b ? u.phone_e : u.phone_a);
    }
    // 26. au.
    if (l.next() && text(u.u) && r.keep_scan(after)) {
      auto take_z = [&] { return l.take(u.u); };
      if (l.root_in(u.s512)) return take_z() && put(u.phone_W);
      if (l.root_in(u.s511)) return take_z() && put(u.phone_c);
      if (l.first() && from_after_f() && text(u.q)) return take_z() && put(u.phone_a);
      if (from_after_f() && text(u.x) && l.ends()) {
        if (take_z() && l.take(u.x) && put(u.phone_o)) return u.origin_class.set(r, u.origin_3.get(r));
        return false;
      }
      if (l.beforef()) {
        while (l.con()) {
        }
        if (l.vow() && from_after_f() && text(u.d) && l.ends()) {
          if (take_z() && l.take(u.d) && put(u.phone_o)) return u.origin_class.set(r, u.origin_3.get(r));
          return false;
        }
      }
      if (!(l.beforef() && text(u.q)) && ((from_after() && text(u.be)) || l.ends_morph(after))) return take_z() && put(u.phone_W);
      if ((from_after() && text(u.sm)) || (from_after() && text(u.sch) && l.ends())) return take_z() && put(u.phone_W);
      return take_z() && put(u.phone_c);
    }
    // 27. aw: the a of law; before a vowel literal the a alone.
    if (l.nextf() && text(u.w) && r.keep_scan(after)) {
      if (from_after() && text(u.a)) return put(u.phone_a);
      return l.take(u.w) && put(u.phone_c);
    }
    // 28. The a before r and a vowel ending (marry, parish), with a look
    // back after the shape that needs one.
    {
      // The shape s c looks back at the letter before the a.
      const std::pair<const Text*, const Text*> shapes[] = {{&u.r, &u.i}, {&u.r, &u.r}, {&u.s, &u.c}, {&u.s, &u.k},
                                                            {&u.s, &u.q}, {&u.z, &u.z}, {&u.z, &u.c}};
      for (const auto& [first, second] : shapes) {
        if (!(l.next() && text(*first) && text(*second) && text(u.o) && l.ends())) continue;
        if (!(first == &u.s && second == &u.c)) {
          if (put(u.phone_a)) return true;
          break;
        }
        for (const Text* t : {&u.l, &u.r, &u.d, &u.p})
          if (l.before() && text(*t)) return put(u.phone_a);
        return false;  // straight to the final step
      }
    }
    // 29. ah: the h with the a.
    if (r.test([&] { return l.next() && text(u.h) && l.ends() && l.take(u.h) && put(u.phone_W); })) return true;
    if (l.before() && text(u.q) && l.next() && text(u.h) && r.keep_scan(after) &&
        !(l.ends_morph(after) || (from_after() && text(u.r) && l.ends()))) {
      if (r.test([&] { return l.take(u.h) && put(u.phone_W); })) return true;
    }
    // 30. ae.
    if (r.test([&] { return l.next() && text(u.e) && l.take(u.e); })) {
      if (l.root_in(u.s509)) return put(u.phone_e);
      if (l.only_cons_before(rvm::Fencing::fenced) && r.same(u.letter_end, u.root_end)) return put(u.phone_e);
      if (!l.first() && l.right() && text(u.l)) return put(u.phone_e);
      if (!(l.right() && text(u.tz)) && l.right() && l.con() && l.con()) return put(u.phone_E);
      return put(u.phone_i);
    }
    // 31.-37. The a of father in loans and names.
    if (r.test([&] { return l.next() && text(u.a) && l.take(u.a) && put(u.phone_a); })) return true;
    if (((l.before() && l.con()) || (l.before() && text(u.i))) && l.next() && text(u.to) && l.ends() && put(u.phone_a)) return true;
    if (((l.before() && text(u.i) && l.next() && text(u.no) && l.ends()) ||
         (!l.only_cons_before(rvm::unfenced) && l.next() && text(u.cle) && l.ends())) &&
        put(u.phone_a))
      return true;
    if (!l.first() && ((l.next() && text(u.lma) && l.ends()) || (l.next() && text(u.ggio) && l.ends())) && put(u.phone_a)) return true;
    if (l.before() && text(u.hg) && l.starts() && put(u.phone_a)) return u.origin_class.set(r, u.origin_5.get(r));
    if ((l.ends_morph(u.letter_end) || (l.next() && text(u.a) && l.ends()) || (l.next() && text(u.zo) && l.ends())) && put(u.phone_a))
      return true;
    if (r.test([&] { return l.next() && text(u.ah) && l.ends() && l.take(u.ah) && put(u.phone_a); })) return true;
    if (l.next() && text(u.rre) && l.ends() && put(u.phone_a)) return u.origin_class.set(r, u.origin_3.get(r));
    // 38. A final three letters for the a and them: -age of garage.
    if (r.test([&] { return l.next() && text(u.ire) && l.ends() && l.take(u.ire); })) {
      if (l.only_cons_before(rvm::unfenced)) return put(u.phone_e_y_x_r);
      if (put(u.phone_E_r)) return u.origin_class.set(r, u.origin_3.get(r));
      return false;
    }
    return false;
  };
  rule();
  // The final step: under the US dialect an a always has a phone; under
  // the British one the British rule of the a gives it.
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  if (u.dialect.get(r) == u.dialect_us.get(r))
    put(u.phone_A);
  else if constexpr (std::is_same_v<U, ABritishUses>)
    r.call(u.handle_UK_A);
  return true;
}

}  // namespace

RVM_SHARED_AS(a_rules, a_rules<AUses>);
RVM_SHARED_AS(a_rules_british, a_rules<ABritishUses>);

}  // namespace enus61
