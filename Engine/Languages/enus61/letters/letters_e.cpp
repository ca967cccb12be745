// The letter rule of e: whole-root exceptions, the word's origin, the
// long e of open syllables and of ee, the digraphs ea, ei, ey, eu and ew,
// French and Spanish endings, the silent final e, and the short e of bed
// for what none of them took.
#include "Engine/Languages/enus61/letters/letter_rule.h"

#include <type_traits>

namespace enus61 {
namespace {

// The list is a macro over X so that the British list can repeat it and append its own entries; an
// entry added here reaches both programs. The numbered sets hold whole roots and are asked through
// root_in.
#define E_USES(X)                                  \
  ENUS61_LETTER_USES(X)                            \
  X(Value, name_l, "inp.name=l")                   \
  X(Value, name_r, "inp.name=r")                   \
  X(Value, name_t, "inp.name=t")                   \
  X(Value, name_m, "inp.name=m")                   \
  X(Value, name_v, "inp.name=v")                   \
  X(Value, name_w, "inp.name=w")                   \
  X(Value, name_y, "inp.name=y")                   \
  X(Value, name_d, "inp.name=d")                   \
  X(Value, apostrophe, "inp.name='")               \
  X(Ptr, word_start, "word_start")                 \
  X(Short, origin_class, "origin_class")           \
  X(Short, origin_2, "origin_2")                   \
  X(Short, origin_3, "origin_3")                   \
  X(Short, classical_origin, "classical_origin")   \
  X(Short, lex_prefix_found, "lex_prefix_found")   \
  X(Rule, strong_vowel, "strong_vowel")            \
  X(Rule, phone_inserted, "phone_inserted")        \
  X(Set, s513, "e_root_513")                       \
  X(Set, s514, "e_root_514")                       \
  X(Set, s515, "e_root_515")                       \
  X(Set, s516, "e_root_516")                       \
  X(Set, s517, "ea_root_517")                      \
  X(Set, s518, "ea_root_518")                      \
  X(Set, s519, "ea_root_519")                      \
  X(Set, s520, "ea_root_520")                      \
  X(Set, s521, "e_root_521")                       \
  X(Set, s522, "ei_root_522")                      \
  X(Set, s523, "ei_root_523")                      \
  X(Set, s524, "e_root_524")                       \
  X(Text, s, "e_rules.s")                          \
  X(Text, h, "e_rules.h")                          \
  X(Text, b, "e_rules.b")                          \
  X(Text, t, "e_rules.t")                          \
  X(Text, v, "e_rules.v")                          \
  X(Text, q, "e_rules.q")                          \
  X(Text, o, "e_rules.o")                          \
  X(Text, a, "e_rules.a")                          \
  X(Text, e, "e_rules.e")                          \
  X(Text, i, "e_rules.i")                          \
  X(Text, us, "e_rules.us")                        \
  X(Text, ria, "e_rules.ria")                      \
  X(Text, n, "e_rules.n")                          \
  X(Text, m, "e_rules.m")                          \
  X(Text, d, "e_rules.d")                          \
  X(Text, um, "e_rules.um")                        \
  X(Text, on, "e_rules.on")                        \
  X(Text, pr, "e_rules.pr")                        \
  X(Text, r, "e_rules.r")                          \
  X(Text, lom, "e_rules.lom")                      \
  X(Text, toy, "e_rules.toy")                      \
  X(Text, ous, "e_rules.ous")                      \
  X(Text, kt, "e_rules.kt")                        \
  X(Text, hpo, "e_rules.hpo")                      \
  X(Text, g, "e_rules.g")                          \
  X(Text, z, "e_rules.z")                          \
  X(Text, mu, "e_rules.mu")                        \
  X(Text, la, "e_rules.la")                        \
  X(Text, apostrophe_letter, "e_rules.apostrophe") \
  X(Text, p, "e_rules.p")                          \
  X(Text, nt, "e_rules.nt")                        \
  X(Text, ss, "e_rules.ss")                        \
  X(Text, io, "e_rules.io")                        \
  X(Text, ts, "e_rules.ts")                        \
  X(Text, u, "e_rules.u")                          \
  X(Text, x, "e_rules.x")                          \
  X(Text, ble, "e_rules.ble")                      \
  X(Text, l, "e_rules.l")                          \
  X(Text, c, "e_rules.c")                          \
  X(Text, ght, "e_rules.ght")                      \
  X(Text, w, "e_rules.w")                          \
  X(Text, qq, "e_rules.qq")                        \
  X(Text, lle, "e_rules.lle")                      \
  X(Text, y, "e_rules.y")                          \
  X(Text, ed, "e_rules.ed")                        \
  X(Text, f_letter, "e_rules.f")                   \
  X(Text, k, "e_rules.k")                          \
  X(Text, thal, "e_rules.thal")                    \
  X(Text, bre, "e_rules.bre")                      \
  X(Text, tte, "e_rules.tte")                      \
  X(Text, phone_i, "e_rules.phone_i")              \
  X(Text, phone_E, "e_rules.phone_E")              \
  X(Text, phone_e, "e_rules.phone_e")              \
  X(Text, phone_i_z, "e_rules.phone_i_z")          \
  X(Text, phone_Y, "e_rules.phone_Y")              \
  X(Text, phone_i_x_s, "e_rules.phone_i_x_s")      \
  X(Text, phone_R, "e_rules.phone_R")              \
  X(Text, phone_u, "e_rules.phone_u")              \
  X(Text, phone_I, "e_rules.phone_I")              \
  X(Text, phone_o, "e_rules.phone_o")              \
  X(Text, phone_y_u, "e_rules.phone_y_u")          \
  X(Text, phone_E_t, "e_rules.phone_E_t")          \
  X(Text, phone_i_x, "e_rules.phone_i_x")          \
  X(Text, phone_a_y, "e_rules.phone_a_y")
RVM_USES(EUses, E_USES);
// The British program also gives eu and ew the glide after the letters of
// new, dew and stew, where US English says the u alone.
#define E_BRITISH_USES(X)                                 \
  E_USES(X)                                               \
  X(Short, dialect, "dialect")                            \
  X(Short, british, "variety_uk")                         \
  X(Text, eu_after_n, "e_rules.british_eu_after_n")       \
  X(Text, eu_after_pair, "e_rules.british_eu_after_pair") \
  X(Text, eu_after_d, "e_rules.british_eu_after_d")       \
  X(Text, eu_after_t, "e_rules.british_eu_after_t")
RVM_USES(EBritishUses, E_BRITISH_USES);

// The steps run in order and the first that returns ends the search. A step speaks by putting a
// phone; one that returns true without a put and without setting silent is choosing the default,
// which the final step adds. U selects the US or the British literals, and the rule returns true
// in either case.
template <class U>
bool e_rules(rvm::Rule& r, const U& u) {
  Letter<U> l(r, u);
  // after holds the place behind a second letter that is not yet taken, mark a place further on
  // used for looking ahead, and back the letter_end from before a u or w was taken.
  const rvm::PtrVar after = r.ptr_local(), mark = r.ptr_local(), back = r.ptr_local();
  using Text = rvm::use::Text;
  auto put = [&](const Text& phones) { return l.put(phones); };
  auto text = [&](const Text& t) { return r.text(t); };
  // This means a final e just while letter_end still lies right after the single e. Once a step
  // has taken more letters it asks about the end of the whole group.
  auto e_ends = [&] { return l.ends_morph(u.letter_end); };
  auto from_after = [&] { return l.right_from(after); };
  // Scanning with text looks at letters without claiming them; take widens the letter over them. A
  // step that puts a phone for several letters has to take them first, or the rest would still be
  // due a phone from their own rules.
  auto take = [&](const Text& t) { return l.take(t); };
  // Wider than l.vow(): it passes a letter of any type other than consonant.
  auto not_con = [&] { return r.token_next(u.inp) && !r.is(u.con) && r.over_token(); };

  // The alternatives; silent ones answer through this flag.
  bool silent = false;
  // Most steps join their test and their put with &&, so a put that fails lets the search go on to
  // the next step. The order carries meaning, since many later shapes also fit words that an
  // earlier step is there to catch.
  auto rule = [&]() -> bool {
    // 1. A classical word's final -es.
    if (u.classical_origin.get(r) == 1 &&
        r.test([&] { return l.next() && text(u.s) && l.ends() && take(u.s) && put(u.phone_i_z); }))
      return true;
    // 2.-5. Whole roots.
    if (((l.before() && text(u.h) && l.starts()) || (l.before() && text(u.b) && l.starts())) && l.root_in(u.s515) && put(u.phone_i))
      return true;
    // The root sets come before the origin and spelling steps, so a listed root overrides them. A
    // root in more than one of these sets takes the first match: s516, then s514, then s513.
    if (l.root_in(u.s516) && put(u.phone_i)) return true;
    if (l.root_in(u.s514) && put(u.phone_E)) return true;
    if (l.root_in(u.s513) && put(u.phone_e)) return true;
    // 6.-7. Spanish and French words before a consonant.
    const int16_t origin = u.origin_class.get(r);
    // The origin was read once, just above, so this step and the next judge by the value the word
    // had on entry. Origins set further down count for the letters ruled after this one.
    if (origin == u.origin_2.get(r) && l.next() && l.cons_not({&u.name_w}) && put(u.phone_E)) return true;
    // Each path inside this block returns, so a French e before a consonant other than w or y does
    // not reach the steps from 8 on.
    if (origin == u.origin_3.get(r) && l.next() && l.cons_not({&u.name_w, &u.name_y})) {
      // The t joins the letter and a following s does not: in ballets phone_e covers et, and the s
      // is left over.
      if (r.test([&] {
            return l.next() && text(u.t) && r.keep_scan(u.letter_end) &&
                   ((l.right() && text(u.s) && l.ends()) || l.ends_morph(u.letter_end)) && put(u.phone_e);
          }))
        return true;
      // A short word such as les, with nothing but consonants before its e, keeps the vowel. With
      // a vowel earlier in the word the same ending falls to the next test and is silent.
      if (l.only_cons_before() && (l.ends_morph(u.letter_end) || (l.next() && text(u.s) && l.ends()))) return put(u.phone_e);
      if (l.ends_morph(u.letter_end) || (l.next() && text(u.s) && l.ends())) {
        // Without the flag the final step would find no phone and add the short e.
        silent = true;
        return true;
      }
      return put(u.phone_E);
    }
    // 8. -evo, -eva: Spanish (q, a spelling no word has, holds the place of
    // a second consonant).
    for (const Text* a : {&u.v, &u.q})
      for (const Text* b : {&u.o, &u.a})
        if (l.next() && text(*a) && text(*b) && l.ends() && put(u.phone_e)) return u.origin_class.set(r, u.origin_2.get(r));
    // 9. ee; French -ee.
    if (r.test([&] { return l.next() && text(u.e) && take(u.e); })) {
      // The ee has to close the root and the root has to be in the set; an ee inside a root, or in
      // an unlisted one, gets phone_i below. The origin is written after the put succeeds, so a
      // failed put leaves it as it was.
      if (r.same(u.letter_end, u.root_end) && l.root_in(u.s521)) {
        if (put(u.phone_e)) return u.origin_class.set(r, u.origin_3.get(r));
        return false;
      }
      return put(u.phone_i);
    }
    // 10. Endings that keep the e long (these, thesis, bacteria, arena, museum).
    {
      // Each shape starts a new scan behind the e and leaves it at the end of its letters, because
      // the loop below then asks l.ends() from there. Nothing is taken: in arena the n and a are
      // context and keep their own rules.
      auto shape = [&](int k) {
        switch (k) {
          case 1: return l.next() && l.cons_not({&u.name_l, &u.name_r, &u.name_t}) && text(u.q);
          case 2: return l.next() && text(u.s) && text(u.i) && text(u.a);
          case 3: return l.next() && text(u.s) && text(u.i) && text(u.s);
          case 4: return l.next() && text(u.s) && text(u.us);
          case 5: return (l.next() && text(u.s) && text(u.e) && text(u.s)) || (l.next() && text(u.s) && text(u.o) && text(u.s));
          case 6: return l.next() && text(u.ria);
          case 7: {
            for (const Text* t : {&u.n, &u.m, &u.d, &u.b})
              if (l.next() && text(*t) && text(u.a) && l.ends()) return true;
            return false;
          }
          case 8: return l.next() && text(u.um);
          default: return l.next() && text(u.on);
        }
      };
      for (int k = 1; k <= 9; ++k)
        if (shape(k) && l.ends() && put(u.phone_i)) return true;
    }
    // 11. A word beginning with pr right before the e, a consonant but m,
    // v or y after it: the default.
    if (r.scan(u.word_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && text(u.pr) && r.at(u.letter_start) &&
        r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && text(u.e) && l.next() &&
        r.token_next(u.inp) && !r.is(u.vow) && !r.is(u.name_m) && !r.is(u.name_v) && !r.is(u.name_y))
      return true;
    // 12. A final e after consonants and apostrophes only (be, she).
    if (e_ends()) {
      // An e that opens the morph passes at once. Otherwise the scan walks left and has to reach
      // the start: she passes over h and s, while the vowels of karate stop the walk and leave
      // that word to the next steps.
      bool only = l.first();
      if (!only && l.beforef()) {
        while (r.token_next(u.inp) && (r.is(u.con) || r.is(u.apostrophe)) && r.over_token()) {
        }
        only = l.starts();
      }
      if (only && put(u.phone_i)) return true;
    }
    // 13.-14. Final e of Spanish and French loans (karate, coyote).
    if (e_ends()) {
      const bool shape = (l.beforef() && text(u.q) && text(u.a) && text(u.r)) ||
                         (l.beforef() && text(u.q) && text(u.a) && text(u.m)) || (l.beforef() && text(u.q) && text(u.lom));
      if (shape && !l.starts() && put(u.phone_e)) return true;
      // Read leftwards, this is the yot of coyote. The origin is written before the put here, so
      // the word counts as Spanish even if the put fails.
      if (l.beforef() && text(u.toy)) {
        u.origin_class.set(r, u.origin_2.get(r));
        if (put(u.phone_e)) return true;
      }
    }
    // 15. -eus, -eous: three phones for the letters.
    if (!l.only_cons_before() && r.test([&] { return l.next() && text(u.us) && l.ends() && take(u.us) && put(u.phone_i_x_s); })) return true;
    // This ending has no condition on the letters before it, unlike -eus above, where Zeus is held
    // back because just a consonant precedes its e. The o, u and s are taken, so the phones stand
    // for the whole ending.
    if (r.test([&] { return l.next() && text(u.ous) && l.ends() && take(u.ous) && put(u.phone_i_x_s); })) return true;
    // 16.-17. A final e after -tk, -oph (Wittke, catastrophe); silent after a consonant.
    if (e_ends() && ((l.before() && text(u.kt)) || (l.before() && text(u.hpo))) && put(u.phone_i)) return true;
    // This has to stay behind steps 12 to 16, which pick out the final e's that are spoken, as in
    // be, coyote and catastrophe. Placed earlier, it would silence them, since their e follows a
    // consonant too.
    if (e_ends() && l.before() && l.con()) {
      silent = true;
      return true;
    }
    // 18. A morph-initial e before an open syllable (even, equal, ego).
    if (l.first()) {
      auto m = [&] { return l.right_from(mark, rvm::Fencing::fenced); };
      // In ego the g is followed by a letter that is not a consonant, so the e is long. The last
      // line accepts emu but turns emulate away, because la follows the mu.
      const bool shape =
          (l.nextf() && text(u.q) && r.keep_scan(mark) && !(m() && text(u.a)) && m() && not_con()) ||
          (l.nextf() && text(u.q) && not_con()) || (l.nextf() && text(u.g) && not_con()) ||
          (l.nextf() && text(u.z) && r.keep_scan(mark) &&
           !((m() && text(u.q) && text(u.q)) || (m() && text(u.q) && text(u.q))) && m() && not_con()) ||
          (l.nextf() && text(u.mu) && r.keep_scan(mark) && !(m() && text(u.la)));
      if (shape && put(u.phone_i)) return true;
    }
    // 19. ez: Spanish names (Lopez).
    if (l.next() && text(u.apostrophe_letter) && r.keep_scan(after)) {
      if (l.before() && text(u.q) && from_after() && text(u.q)) return take(u.apostrophe_letter) && put(u.phone_e);
      if (((l.before() && text(u.p)) || (l.before() && text(u.m))) && l.ends_morph(after)) {
        if (put(u.phone_e)) return u.origin_class.set(r, u.origin_2.get(r));
        return false;
      }
      return put(u.phone_i);
    }
    // 20. -ess, -ents: the default.
    if (((l.next() && text(u.s)) || (l.next() && text(u.nt))) && text(u.s) && l.ends()) return true;
    // 21. area, idea, museum.
    if (((l.nextf() && text(u.um) && l.ends()) || (l.nextf() && text(u.a) && l.ends())) && l.beforef()) {
      // The walk needs a vowel somewhere before the consonants. In idea it passes d and finds i,
      // so the e is a syllable of its own; in plea it runs out at the start, and the word goes on
      // to the ea step.
      while (l.con()) {
      }
      if (l.vow() && put(u.phone_i)) return true;
    }
    // 22. er before a consonant or at the end: the r-coloured vowel.
    if ((l.first() || (l.beforef() && l.con())) &&
        r.test([&] {
          // The r joins the letter and one phone covers both. In fern the n after the r allows it;
          // in berry the second r is refused by cons_not, so the e goes on to later steps and
          // letter_end must be back behind the e.
          return l.nextf() && text(u.r) && r.keep_scan(u.letter_end) &&
                 ((l.right() && l.cons_not({&u.name_r})) || l.ends_morph(u.letter_end)) && put(u.phone_R);
        }))
      return true;
    // 23.-24. The short e before ss and a vowel, and of precious.
    if (l.only_cons_before() && l.next() && text(u.ss) && l.vow() && !(text(u.e) && l.ends()) && put(u.phone_E)) return true;
    // Without this step precious would reach strong_vowel, whose second test accepts a consonant,
    // i and o after the vowel, and the e would be long.
    if (l.before() && text(u.r) && l.cons_to_start() && l.next() && l.con() && text(u.io) && put(u.phone_E)) return true;
    // 25. A closed root of one syllable ending in -est: the default.
    {
      // The scan starts on the mark that ends the root, and the fence is set first so that its
      // first move may leave that mark. In chest it reads t and s, passes the e as an unchecked
      // letter, then h and c up to the start.
      r.fence(u.fence_morph);
      if (r.scan(u.root_end, u.inp, rvm::leftwards, rvm::Fencing::fenced) && text(u.ts) && r.over_token()) {
        while (l.con()) {
        }
        if (l.starts()) return true;
      }
    }
    // 26. ea.
    if (l.next() && text(u.a) && r.keep_scan(after)) {
      // Taking the a without a put is the way to the short e: the final step finds no phone and
      // puts phone_E over both letters.
      if (l.root_in(u.s517)) return take(u.a);
      if (l.root_in(u.s518)) return take(u.a) && put(u.phone_e);
      if (l.root_in(u.s519)) return take(u.a) && put(u.phone_i);
      if (l.root_in(u.s520)) return take(u.a) && put(u.phone_I);
      // The letters are taken one by one from the left, so a has to come before u. In tableaux the
      // x is taken as well, and one phone_o covers eaux.
      if (from_after() && text(u.u)) {
        take(u.a);
        take(u.u);
        if (l.right() && text(u.x)) take(u.x);
        return put(u.phone_o);
      }
      // Here e and a are two vowels. In delineate the walk passes n and finds i, and t, e and the
      // end follow the a; phone_i then covers the e alone, since the a has not been taken. A word
      // with a lexical prefix is kept out and has its ea read as one vowel below.
      if (u.lex_prefix_found.get(r) == 0 && l.before() && l.con()) {
        while (l.con()) {
        }
        if (l.vow()) {
          const bool tail = (from_after() && text(u.t) && (text(u.e) || (from_after() && text(u.t) && text(u.ble))) && l.ends()) ||
                            (from_after() && l.con() && l.ends());
          if (tail) return put(u.phone_i);
        }
      }
      // From here on ea is one vowel, and each put below covers both letters.
      take(u.a);
      if (l.right() && l.cons_not({&u.name_r})) {
        while (l.cons_not({&u.name_r})) {
        }
        if ((text(u.e) && l.ends()) || l.ends()) return put(u.phone_i);
      }
      if (l.before()) {
        while (l.con()) {
        }
        if (l.vow()) return put(u.phone_i);
      }
      if (r.test([&] {
            if (!(l.right() && text(u.r) && r.keep_scan(mark))) return false;
            // Each pair is tried from mark, right behind the r. Earn, pearl, earth and search fit
            // and have their r taken into phone_R; fear does not, so its ea gets phone_i and the r
            // stays outside.
            auto m = [&] { return l.right_from(mark); };
            return (m() && text(u.n)) || (m() && text(u.l)) || (m() && text(u.t) && text(u.h)) || (m() && text(u.c) && text(u.h));
          })) {
        return take(u.r) && put(u.phone_R);
      }
      return put(u.phone_i);
    }
    // 27. ei.
    if (r.test([&] { return l.next() && text(u.i) && take(u.i); })) {
      // The root sets have to come first, because the shapes below are broad. Weigh, for one, fits
      // the test for an initial w, so a root that needs another vowel than its shape gives belongs
      // in a set.
      if (l.root_in(u.s523)) return put(u.phone_Y);
      if (l.root_in(u.s522)) return put(u.phone_e);
      if (!(l.right() && text(u.ght)) && l.ends_morph(u.letter_end)) return put(u.phone_e);
      if (l.beforef() && text(u.w) && l.starts() && !(l.right(rvm::Fencing::fenced) && text(u.r))) return put(u.phone_Y);
      if (l.before() && text(u.h) && !(l.before() && text(u.h) && text(u.d)) && l.right() && text(u.qq)) {
        if (take(u.qq) && put(u.phone_i)) return true;
        return false;
      }
      // This catches reign and eight, where a consonant follows the g.
      if (l.right(rvm::Fencing::fenced) && text(u.g) && l.con()) return put(u.phone_e);
      // The n is context and is not taken. In stein it ends the morph and the vowel is phone_a_y,
      // or phone_i_x after the letters of qq; an n with more of the morph behind it gives phone_Y.
      if (l.right() && text(u.n) && r.keep_scan(mark)) {
        if (l.ends_morph(mark)) return put(l.before() && text(u.qq) ? u.phone_i_x : u.phone_a_y);
        return put(u.phone_Y);
      }
      if (l.only_cons_before() && l.right() && text(u.s)) {
        const bool c_start = ((l.before() && text(u.q)) || (l.before() && text(u.q))) && l.starts();
        return put(c_start ? u.phone_e : u.phone_Y);
      }
      if (l.first() || (l.beforef() && text(u.r) && l.starts()) || (l.beforef() && text(u.h) && l.starts())) return put(u.phone_Y);
      // In Marseille the letters lle are taken along with ei, so phone_e stands for the whole
      // ending, and the word is marked French for the letters still to come.
      if (r.test([&] { return l.right() && text(u.lle) && take(u.lle) && put(u.phone_e); }))
        return u.origin_class.set(r, u.origin_3.get(r));
      for (const Text* t : {&u.s, &u.h, &u.r})
        if (l.right(rvm::Fencing::fenced) && text(*t)) return put(u.phone_e);
      if (l.right(rvm::Fencing::fenced) && text(u.d)) return put(u.phone_Y);
      // What no test above has claimed is the long e of receive and ceiling.
      return put(u.phone_i);
    }
    // 28. A strong e.
    if (r.call(u.strong_vowel) && put(u.phone_i)) return true;
    // 29. ey.
    if (r.test([&] { return l.next() && text(u.y) && take(u.y); })) {
      // In money the walk passes n and finds o, and the y ends the morph, so the ending is
      // phone_i. In they it passes h and t and finds no letter before them, so the word gets
      // phone_e below.
      if (l.before()) {
        while (l.con()) {
        }
        if (r.token_next(u.inp) && !r.is(u.con) &&
            ((l.right() && text(u.ed) && l.ends()) || l.ends_morph(u.letter_end)))
          return put(u.phone_i);
      }
      if (r.test([&] { return l.right() && text(u.s) && l.ends() && take(u.s) && put(u.phone_e); })) return true;
      return put(u.phone_e);
    }
    // 30. eu and ew.
    {
      back.set(r, u.letter_end.get(r));
      const bool x = r.test([&] { return l.next() && text(u.u) && take(u.u); });
      const bool w = !x && r.test([&] { return l.next() && text(u.w) && take(u.w); });
      if (x || w) {
        // A French eu at the end (adieu, milieu).
        if (x && (l.ends_morph(u.letter_end) || (l.right() && text(u.x) && l.ends()))) {
          // Setting letter_end to the end of the root draws in a final x, so the x of adieux gets
          // no phone of its own.
          u.letter_end.set(r, u.root_end.get(r));
          if (put(u.phone_u)) return u.origin_class.set(r, u.origin_3.get(r));
          return false;
        }
        if (!l.first() && l.right() && text(u.m) && l.ends()) {
          if (l.beforef() && l.cons_not({&u.name_d}) && l.starts()) return put(u.phone_u);
          u.letter_end.set(r, back.get(r));  // the letter goes back to its own rule
          return put(u.phone_i);
        }
        // The glide and u after f, h (not after c, s, t), p, m, v, k, or at
        // the start (few, hew, pew, ewe, euro).
        const bool glide = (l.beforef() && text(u.f_letter)) ||
                           (l.beforef() && text(u.h) &&
                            !((r.token_next(u.inp) && text(u.r)) || (l.beforef() && text(u.h) && text(u.c)) ||
                              (l.beforef() && text(u.h) && text(u.s)))) ||
                           (l.beforef() && text(u.p)) || (l.beforef() && text(u.m)) || (l.beforef() && text(u.v)) ||
                           (l.beforef() && text(u.k)) || l.first();
        // In chew the h has a c before it, so the word fails this test and ends with the plain
        // phone_u.
        if (glide) return put(u.phone_y_u);
        // In amateur the r is taken with the vowel, and one phone_R covers eur. This is for eu
        // alone; a ew before r goes on.
        if (x && r.test([&] { return l.right() && text(u.r) && l.ends() && take(u.r); }))
          return put(l.before() && text(u.qq) ? u.phone_y_u : u.phone_R);
        // British speech keeps the glide after the letters of new, dew and
        // stew too. (The r after the pair that would give it another
        // reading is tested from no position, so it never holds and is not
        // carried.)
        if constexpr (std::is_same_v<U, EBritishUses>) {
          // The extra literals are members of EBritishUses alone, so the test on the type has to
          // be made at compile time; the other instance would not compile with an ordinary if. The
          // dialect is still compared at run time, because the British program does not imply a
          // British voice setting.
          if (u.dialect.get(r) == u.british.get(r))
            for (const Text* t : {&u.eu_after_n, &u.eu_after_pair, &u.eu_after_d, &u.eu_after_t})
              if (l.beforef() && text(*t)) return put(u.phone_y_u);
        }
        return put(u.phone_u);
      }
    }
    // 31.-33. The e of -thal, of h-e-bre (Hebrew), and the French -ette at
    // the end.
    if (l.next() && text(u.thal) && put(u.phone_i)) return true;
    if (l.beforef() && text(u.h) && l.nextf() && text(u.bre) && put(u.phone_i)) return true;
    // In cassette the letters tte are taken, so the two phones of phone_E_t stand for ette and
    // neither the t's nor the last e is ruled again.
    if (r.test([&] { return l.next() && text(u.tte) && l.ends() && take(u.tte) && put(u.phone_E_t); }))
      return u.origin_class.set(r, u.origin_3.get(r));
    // 34. -et of French words (ballet): the last test.
    if (l.left_from(u.letter_end) && r.over_token() && (text(u.l) || (l.left_from(u.letter_end) && r.over_token() && text(u.r))) &&
        l.vow() && l.next() && text(u.t) && l.ends()) {
      // The shape is not enough by itself: valet and violet both have it, and the set decides. A
      // root outside the set returns false and ends with the short e.
      if (l.root_in(u.s524) && take(u.t) && put(u.phone_e)) return u.origin_class.set(r, u.origin_3.get(r));
      return false;
    }
    return false;
  };
  // The answer is dropped on purpose: silent and the phones already put tell the final step what
  // happened.
  rule();
  if (silent) return true;
  // The final step: an e always has a phone, the short e by default.
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  // The short e covers the letter as far as letter_end, which includes the a where step 26 took it
  // without a phone.
  put(u.phone_E);
  return true;
}

}  // namespace

// Both programs come from the one template, so a change to a step reaches US and British speech
// alike unless it sits inside the if constexpr block.
RVM_SHARED_AS(e_rules, e_rules<EUses>);
RVM_SHARED_AS(e_rules_british, e_rules<EBritishUses>);

}  // namespace enus61
