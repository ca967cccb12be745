// The letter rule of o: whole-root exceptions, the word's origin, the long
// o of open syllables and of -old, -oll, -ost, the o of son and other, wor-,
// the digraphs oa, oe, oi, oo, ou, ow and oy, -ious, and the o of hot for
// what none of them took.
#include "Engine/Languages/enus61/letters/letter_rule.h"

#include <utility>

namespace enus61 {
namespace {

// Gives an o its phones by walking one ordered chain of spelling contexts, where the first case
// whose put succeeds ends the rule and phone_a catches the rest. Order carries meaning: whole
// roots outrank origin, origin outranks spelling, and narrow endings come before the broad
// contexts that would also match them. Digraph cases take the second letter first, which moves
// letter_end, so later l.right() calls look past the pair while l.before() still looks left of the
// o. r.test wraps trial takes and gives the letters back on failure. Several cases also write
// origin_class, which other letter rules read.
#define O_USES(X)                             \
  ENUS61_LETTER_USES(X)                       \
  X(Value, name_c, "inp.name=c")              \
  X(Value, name_h, "inp.name=h")              \
  X(Value, name_m, "inp.name=m")              \
  X(Value, name_n, "inp.name=n")              \
  X(Value, name_r, "inp.name=r")              \
  X(Value, name_w, "inp.name=w")              \
  X(Value, name_x, "inp.name=x")              \
  X(Value, name_y, "inp.name=y")              \
  X(Short, origin_class, "origin_class")      \
  X(Short, origin_2, "origin_2")              \
  X(Short, origin_3, "origin_3")              \
  X(Short, origin_5, "origin_5")              \
  X(Rule, strong_vowel, "strong_vowel")       \
  X(Set, s534, "o_root_534")                  \
  X(Set, s531, "o_root_531")                  \
  X(Set, s532, "o_root_532")                  \
  X(Set, s533, "o_root_533")                  \
  X(Set, s535, "o_root_535")                  \
  X(Set, s537, "ou_root_537")                 \
  X(Set, s538, "ou_root_538")                 \
  X(Set, s540, "ow_root_540")                 \
  X(Text, nn, "o_rules.nn")                   \
  X(Text, is, "o_rules.is")                   \
  X(Text, y, "o_rules.y")                     \
  X(Text, i, "o_rules.i")                     \
  X(Text, e, "o_rules.e")                     \
  X(Text, m, "o_rules.m")                     \
  X(Text, hg, "o_rules.hg")                   \
  X(Text, st, "o_rules.st")                   \
  X(Text, din, "o_rules.din")                 \
  X(Text, a, "o_rules.a")                     \
  X(Text, s, "o_rules.s")                     \
  X(Text, lin, "o_rules.lin")                 \
  X(Text, dine, "o_rules.dine")               \
  X(Text, bin, "o_rules.bin")                 \
  X(Text, b, "o_rules.b")                     \
  X(Text, f_letter, "o_rules.f")              \
  X(Text, t, "o_rules.t")                     \
  X(Text, u, "o_rules.u")                     \
  X(Text, q, "o_rules.q")                     \
  X(Text, qq, "o_rules.qq")                   \
  X(Text, l, "o_rules.l")                     \
  X(Text, d, "o_rules.d")                     \
  X(Text, n, "o_rules.n")                     \
  X(Text, v, "o_rules.v")                     \
  X(Text, r, "o_rules.r")                     \
  X(Text, h, "o_rules.h")                     \
  X(Text, w, "o_rules.w")                     \
  X(Text, ld, "o_rules.ld")                   \
  X(Text, ldst, "o_rules.ldst")               \
  X(Text, th, "o_rules.th")                   \
  X(Text, x, "o_rules.x")                     \
  X(Text, ey, "o_rules.ey")                   \
  X(Text, ne, "o_rules.ne")                   \
  X(Text, ve, "o_rules.ve")                   \
  X(Text, rf, "o_rules.rf")                   \
  X(Text, key, "o_rules.key")                 \
  X(Text, shih, "o_rules.shih")               \
  X(Text, rb, "o_rules.rb")                   \
  X(Text, qqq, "o_rules.qqq")                 \
  X(Text, ng, "o_rules.ng")                   \
  X(Text, p, "o_rules.p")                     \
  X(Text, o, "o_rules.o")                     \
  X(Text, k, "o_rules.k")                     \
  X(Text, gh, "o_rules.gh")                   \
  X(Text, ht, "o_rules.ht")                   \
  X(Text, z, "o_rules.z")                     \
  X(Text, eau, "o_rules.eau")                 \
  X(Text, elle, "o_rules.elle")               \
  X(Text, ille, "o_rules.ille")               \
  X(Text, eaux, "o_rules.eaux")               \
  X(Text, ss, "o_rules.ss")                   \
  X(Text, hw, "o_rules.hw")                   \
  X(Text, rts, "o_rules.rts")                 \
  X(Text, us, "o_rules.us")                   \
  X(Text, que, "o_rules.que")                 \
  X(Text, nne, "o_rules.nne")                 \
  X(Text, tte, "o_rules.tte")                 \
  X(Text, so, "o_rules.so")                   \
  X(Text, ski, "o_rules.ski")                 \
  X(Text, er, "o_rules.er")                   \
  X(Text, phone_u, "o_rules.phone_u")         \
  X(Text, phone_o, "o_rules.phone_o")         \
  X(Text, phone_c, "o_rules.phone_c")         \
  X(Text, phone_c_f, "o_rules.phone_c_before_f") \
  X(Text, phone_H, "o_rules.phone_H")         \
  X(Text, phone_a, "o_rules.phone_a")         \
  X(Text, phone_w_a, "o_rules.phone_w_a")     \
  X(Text, phone_O, "o_rules.phone_O")         \
  X(Text, phone_U, "o_rules.phone_U")         \
  X(Text, phone_R, "o_rules.phone_R")         \
  X(Text, phone_w_a_r, "o_rules.phone_w_a_r") \
  X(Text, phone_w_a_z, "o_rules.phone_w_a_z") \
  X(Text, phone_H_f, "o_rules.phone_H_f")     \
  X(Text, phone_W, "o_rules.phone_W")         \
  X(Text, phone_o_w, "o_rules.phone_o_w")     \
  X(Text, phone_x_s, "o_rules.phone_x_s")
RVM_USES(OUses, O_USES);

// Returns whether phones were inserted. The chain inside hands back false both when no context
// held and when a final put was refused, and in either event the default below is tried.
bool o_rules(rvm::Rule& r, const OUses& u) {
  Letter<OUses> l(r, u);
  // Both hold scan positions kept by keep_scan. mark is reused by several cases, so it means
  // something only inside the case that has just set it.
  const rvm::PtrVar after = r.ptr_local(), mark = r.ptr_local();
  using Text = rvm::use::Text;
  auto put = [&](const Text& phones) { return l.put(phones); };
  // The literal is matched in the direction of the scan it follows. After a step to the left it is
  // therefore spelled backwards: hg is the gh of ghost, rb the br of broad and rts the str of
  // stroll.
  auto text = [&](const Text& t) { return r.text(t); };
  auto take = [&](const Text& t) { return l.take(t); };
  auto from_mark = [&] { return l.right_from(mark); };
  // Needs a letter to be there: at the end it fails, so it is not the plain opposite of l.con().
  auto not_con = [&] { return r.token_next(u.inp) && !r.is(u.con) && r.over_token(); };
  // The letter before begins the morph.
  auto before_starts = [&](const Text& t) { return l.before() && text(t) && l.starts(); };

  auto rule = [&]() -> bool {
    // 1-5. Whole roots.
    const std::pair<const rvm::use::Set*, const Text*> roots[] = {
        {&u.s534, &u.phone_u}, {&u.s531, &u.phone_o}, {&u.s532, &u.phone_c}, {&u.s533, &u.phone_H}, {&u.s535, &u.phone_a}};
    // Array order settles a root that stands in more than one set, and a refused put lets the
    // search go on to the next set.
    for (const auto& [set, phones] : roots)
      if (l.root_in(*set) && put(*phones)) return true;
    // 6. A French, Spanish or Italian word: o before a consonant but w, y.
    const int16_t origin = u.origin_class.get(r);
    // With one of these three origins, an o before any other consonant is decided here for good,
    // since both paths return. An o before a vowel, w or y, or at the end, goes on, which is how
    // ou and oi in a French word still reach case 28.
    if ((origin == u.origin_3.get(r) || origin == u.origin_2.get(r) || origin == u.origin_5.get(r)) && l.next() &&
        l.cons_not({&u.name_w, &u.name_y})) {
      // The doubled n has to be asked for before the general answer: bonne gets phone_c, where a
      // single n would get phone_o.
      if (l.next() && text(u.nn) && put(u.phone_c)) return true;
      return put(u.phone_o);
    }
    // 7.-8. -ois (French); -oy, -oi at the end.
    if (r.test([&] { return l.next() && text(u.is) && l.ends() && take(u.is) && put(u.phone_w_a); }))
      return u.origin_class.set(r, u.origin_3.get(r));
    // The second letter is taken, so phone_O stands for the pair. A final oi that is settled here
    // does not reach the readings of oi in case 28.
    for (const Text* t : {&u.y, &u.i})
      if (r.test([&] { return l.nextf() && text(*t) && l.ends() && take(*t) && put(u.phone_O); })) return true;
    // 9. A strong o.
    if (r.call(u.strong_vowel) && put(u.phone_o)) return true;
    // 10. A final o, or -oe at the end.
    if (r.test([&] { return l.next() && text(u.e) && l.ends() && take(u.e) && put(u.phone_o); })) return true;
    if (l.ends_morph(u.letter_end) && put(u.phone_o)) return true;
    // 11. -ost after m or gh.
    if (((l.before() && text(u.m)) || (l.before() && text(u.hg))) && l.next() && text(u.st) && put(u.phone_o)) return true;
    // 12. -olds, -olts, -older at the end, and a consonant and a vowel.
    {
      // Apart from the fixed endings, the shape is exactly one consonant and then a, i, is or y at
      // the end. In pony the n is followed by a final y and it holds; in jolly a second l stands
      // where the y is wanted and it fails. A root that must escape this has to be caught by the
      // sets at the top.
      const bool shape = (l.next() && text(u.din) && l.ends()) || (l.next() && l.con() && text(u.a) && l.ends()) ||
                         (l.next() && l.con() && text(u.i) && l.ends()) ||
                         (l.next() && l.con() && text(u.i) && text(u.s) && l.ends()) || (l.next() && l.con() && text(u.y) && l.ends()) ||
                         (l.next() && text(u.lin) && l.ends()) || (l.next() && text(u.dine) && l.ends()) ||
                         (l.next() && text(u.bin) && l.ends());
      if (shape && put(u.phone_o)) return true;
    }
    // 13. bonus, focus, total: a morph-initial consonant, o, a consonant and u.
    for (const Text* t : {&u.b, &u.f_letter, &u.m, &u.t, &u.s}) {
      if (!before_starts(*t)) continue;
      // mark is kept after the u so that the ending can be checked from there: bonus has an s next
      // and passes, while a final um is refused. c is among the consonants refused here, so a word
      // like focus that comes this far goes on to the -us test in case 38.
      if (l.next() && l.cons_not({&u.name_c, &u.name_x, &u.name_m, &u.name_w}) && text(u.u) && r.keep_scan(mark) &&
          !(from_mark() && text(u.m) && l.ends()) && put(u.phone_o))
        return true;
      // Only one letter can stand before the o, so once it has matched, trying the others is
      // pointless.
      break;
    }
    // 14. solo, soda: s at the start, l or d, then a vowel.
    if (before_starts(u.s) || (l.before() && text(u.s) && text(u.q) && l.starts()) || (l.before() && text(u.s) && text(u.qq) && l.starts())) {
      // What follows the l or d must be there and must not be a consonant. In solo the mark is
      // followed by o and the case holds; in sold it is followed by d, so the word goes on to the
      // -old shape in case 18.
      for (const Text* t : {&u.l, &u.d})
        if (l.next() && text(*t) && r.keep_scan(mark) && !(from_mark() && l.con()) && !l.ends_morph(mark) && put(u.phone_o))
          return true;
    }
    // 15.-16. notable; oval, over.
    if (before_starts(u.n) && l.next() && text(u.t) && l.vow() && put(u.phone_o)) return true;
    // Coming this early keeps over away from case 25, where v and e would give it phone_H.
    if (l.first() && l.nextf() && text(u.v) && not_con() && put(u.phone_o)) return true;
    // 17. strong, oblong: the o of long.
    {
      // The start of the morph is looked for from the letters of the
      // context, wherever the scans of its negated test have stopped.
      auto back = [&] { return l.left_from(mark); };
      bool left = false;
      // mark ends up on the far side of the matched letter, and the test on left keeps a later
      // pass from overwriting it. The checks on the start of the morph below depend on that
      // position.
      for (const Text* t : {&u.l, &u.r, &u.qq, &u.d})
        if (!left && l.before() && text(*t) && r.keep_scan(mark)) left = true;
      for (const Text* t : {&u.h, &u.w})
        if (!left && l.before() && text(*t) && r.keep_scan(mark) && !(back() && text(u.qq)) &&
            !(back() && r.over_token() && text(u.qq)))
          left = true;
      // At least two letters, or one that is not a consonant, must stand before the matched one.
      // In strong the r has st before it and passes; in long the l begins the morph, and in wrong
      // only the w comes before the r, so both are refused.
      if (left && !(back() && l.starts()) && !(back() && l.con() && l.starts()) && l.next() && text(u.q) && l.ends() &&
          put(u.phone_c))
        return true;
    }
    // 18. -oll, -ol, -old after a consonant (roll, control, cold).
    {
      const bool shape = (l.next() && text(u.l) && text(u.l) && l.ends()) || (l.next() && text(u.l) && l.ends()) ||
                         (l.next() && text(u.ld) && l.ends()) || (l.next() && text(u.ldst) && l.ends());
      // The consonant before the o is required, so old with nothing before it is not taken here;
      // it goes on to case 23, where l and a consonant give the same phone_o.
      if (shape && l.before() && l.con() && put(u.phone_o)) return true;
    }
    // 19.-20. wor- before a consonant but n (work, word): the r-coloured
    // vowel for the o and r; worn: the o of all.
    if (l.beforef() && text(u.w)) {
      // One r first, then a second one (worry: the r after the vowel's own
      // is left to its letter).
      for (bool second : {false, true})
        if (r.test([&] {
              // keep_scan writes letter_end itself, which makes the r part of this letter, so one
              // phone_R covers both. In work the next letter is k and the case holds; in worn it
              // is n, the test fails and letter_end goes back to the o. A letter must follow, so a
              // wor that ends the morph is refused too.
              return l.nextf() && text(u.r) && (!second || text(u.r)) && r.keep_scan(u.letter_end) &&
                     l.right(rvm::Fencing::fenced) && r.token_next(u.inp) && !r.is(u.name_n) && put(u.phone_R);
            }))
          return true;
      if (l.nextf() && text(u.q) && put(u.phone_U)) return true;
    }
    // 21.-22. other; form, north.
    if (l.nextf() && text(u.th) && l.vow() && put(u.phone_H)) return true;
    // The f needs a second consonant after it: soft holds with f and t, while an f before a vowel
    // or at the end goes on.
    if (l.next() && text(u.f_letter) && l.con() && put(u.phone_c_f)) return true;
    // 23. -olt, -olk, -olf, not -oll, -olv.
    if ((l.next() && text(u.r)) || (l.next() && text(u.h)) || (l.next() && text(u.l) && l.con())) {
      // The block matters only for the l branch. bolt has l and t and gets phone_o; solve has l
      // and v and dollar has two l's, so both go on down the chain.
      const bool blocked = (l.nextf() && text(u.l) && text(u.l)) || (l.nextf() && text(u.l) && text(u.v)) ||
                           (l.nextf() && text(u.l) && text(u.x));
      if (!blocked && put(u.phone_o)) return true;
    }
    // 24. money; son, ton, won, front.
    for (const Text* t : {&u.ey, &u.ne, &u.ve})
      if (l.nextf() && text(*t) && l.ends() && put(u.phone_H)) return true;
    {
      // A w counts only when neither s nor t stands before it, so won qualifies and the two of
      // swo- and two- do not. The rf is the fr of front read leftwards.
      const bool left = (l.beforef() && text(u.s)) || (l.beforef() && text(u.rf)) ||
                        (l.beforef() && text(u.w) && !(text(u.s) || (l.beforef() && text(u.w) && text(u.t)))) ||
                        (l.beforef() && text(u.t));
      if (left) {
        auto m = [&] { return l.right(rvm::Fencing::fenced) && text(u.n); };
        // The n must close the morph or be followed by one of the two endings that close it. son
        // passes with s before the o, then n and the end.
        if (((m() && text(u.key) && l.ends()) || (m() && text(u.ey) && l.ends()) || (m() && l.ends())) && put(u.phone_H)) return true;
      }
    }
    // 25. The letter branches: -oth-; oh; -older.
    if (((l.next() && text(u.v) && text(u.e)) || (l.next() && text(u.v) && text(u.v))) && put(u.phone_H)) return true;
    if (l.next() && text(u.e) && r.keep_scan(after)) {
      // An e that ends the root stays outside the letter, and only the o is given phones.
      // Elsewhere the e is taken below, so that phone_o stands for oe.
      if (r.same(after, u.root_end)) return put(u.phone_o);
      if (take(u.e) && put(u.phone_o)) return true;
    }
    if (l.next() && text(u.shih) && put(u.phone_o)) return true;
    // 26. oa: the o of oak, boat; broad; oar.
    if (r.test([&] { return l.next() && text(u.a) && take(u.a); })) {
      // Counts back two letters from letter_end, which now lies past the a. If that reaches the
      // start of the morph, the pair opens it, as in oak, and gets phone_o before the exceptions
      // below are asked.
      if (l.left_from(u.letter_end, rvm::Fencing::fenced) && r.over_token() && r.over_token() && l.starts()) return put(u.phone_o);
      const bool l_case = (l.before() && text(u.q) && l.right() && (text(u.q) || (l.right() && text(u.q)))) ||
                          (l.before() && text(u.q) && l.right() && text(u.q)) || (l.before() && text(u.rb) && l.starts()) ||
                          (l.before() && text(u.qq) && l.starts()) || (l.right() && text(u.q) && l.ends()) ||
                          (l.right() && text(u.qqq) && l.ends()) || (l.right() && text(u.q));
      if (l_case) return put(u.phone_c);
      if (l.right() && text(u.q) && take(u.q)) {
        if (!put(u.phone_U)) return false;
        if (l.right() && text(u.q)) return u.origin_class.set(r, u.origin_3.get(r));
        return true;
      }
      return put(u.phone_o);
    }
    // 27. oy: the diphthong for both.
    if (r.test([&] { return l.next() && text(u.y) && take(u.y) && put(u.phone_O); })) return true;
    // 28. oi, oo, ou, ow.
    if (r.test([&] { return l.next() && text(u.i) && take(u.i) && !(l.right() && text(u.ng)); })) {
      if (origin == u.origin_3.get(r)) return put(u.phone_w_a);
      // The r is taken as well, so phone_w_a_r covers all three letters, as in memoir.
      if (r.test([&] { return l.right() && text(u.r) && take(u.r) && put(u.phone_w_a_r); })) return true;
      if (l.before() && l.con()) {
        while (l.con()) {
        }
        if (l.vow() && r.test([&] { return l.right() && text(u.s) && l.ends() && take(u.s) && put(u.phone_w_a); }))
          return u.origin_class.set(r, u.origin_3.get(r));
      }
      // t and p before the o keep the diphthong: tortoise and poise skip this test and end at
      // phone_O below.
      if (!((l.before() && text(u.t)) || (l.before() && text(u.p)) || (l.before() && text(u.qq))) &&
          r.test([&] {
            // Only the s is taken, because phone_w_a_z already carries its sound. The e is looked
            // at to prove the ending and is left to its own rule.
            return l.right() && text(u.s) && take(u.s) && l.right() && text(u.e) && (l.ends() || (text(u.qqq) && l.ends()));
          })) {
        if (l.beforef() && text(u.q) && put(u.phone_w_a_z)) return true;
        if (put(u.phone_w_a_z)) return u.origin_class.set(r, u.origin_3.get(r));
        return false;
      }
      return put(u.phone_O);
    }
    if (r.test([&] { return l.next() && text(u.o) && take(u.o); })) {
      // book has k next and gets phone_U; moon gets phone_u. Other roots in oo that differ have to
      // be named in the sets at the top.
      return put(l.right() && text(u.k) ? u.phone_U : u.phone_u);
    }
    if (r.test([&] { return l.next() && text(u.u) && take(u.u); })) {
      // The two root lists come before the spelling contexts of ou, so a listed root is not
      // overruled by gh, l or r after the pair.
      if (l.root_in(u.s537)) return put(u.phone_u);
      if (l.root_in(u.s538)) return put(u.phone_c);
      if (r.test([&] { return l.right() && text(u.gh) && take(u.gh); })) {
        // though has th before the o and no t after the gh, so it gets phone_o, as dough does
        // through its d. In thought the t cancels this, the letter before the o is h and not t,
        // the gh is not final, and the word falls to phone_c.
        const bool b = ((l.before() && text(u.ht)) || (l.before() && text(u.d)) || (l.before() && text(u.q))) &&
                       !(l.right() && text(u.t));
        if (b) return put(u.phone_o);
        // tough: the t stands right before the o, and phone_H_f includes the sound of the gh that
        // has been taken.
        if (l.before() && text(u.t)) return put(u.phone_H_f);
        // Nothing follows the gh here, so a final -ough that none of the tests above took gets
        // phone_o.
        if (l.right() && l.ends()) return put(u.phone_o);
        return put(u.phone_c);
      }
      // The eleven contexts of ou; the diphthong of out for the rest.
      for (const Text* t : {&u.d, &u.t, &u.s})
        if (l.right() && text(u.l) && text(*t)) return put(u.phone_o);
      if (l.right() && text(u.r) && l.con()) {
        // Here the consonant after the r must close the word, alone or with a final e: court and
        // source get phone_o, and the r keeps its own rule. In journey a y follows the e, so the r
        // is taken and phone_R covers our.
        if ((l.right() && text(u.r) && l.con() && text(u.e) && l.ends()) || (l.right() && text(u.r) && l.con() && l.ends()))
          return put(u.phone_o);
        return take(u.r) && put(u.phone_R);
      }
      if (l.beforef() && text(u.s) && l.right(rvm::Fencing::fenced) && text(u.l)) return put(u.phone_u);
      // A letter that is not a consonant before the o, past any run of
      // consonants: inside the morph for -oux (an earlier root's vowel does
      // not count), in any morph for -oup.
      auto vowel_before = [&](rvm::Fencing f) {
        if (!l.left(f)) return false;
        // Passes the whole run of consonants, so the letter tested next is the first one before
        // the run that is not a consonant. If the run reaches the start, there is none and the
        // test fails.
        while (l.con()) {
        }
        return l.non_con();
      };
      if (vowel_before(rvm::Fencing::fenced) && l.right(rvm::Fencing::fenced) && text(u.q) && l.ends()) return put(u.phone_u);
      if (vowel_before(rvm::unfenced) && l.right(rvm::Fencing::fenced) && text(u.p) && l.ends()) return put(u.phone_u);
      if ((l.right() && text(u.p)) || (l.right() && text(u.z) && text(u.a) && l.ends()) ||
          (l.right() && text(u.z) && l.ends()) || (l.right() && text(u.qq) && l.ends()))
        return put(u.phone_u);
      // ou that ends the morph: the u of caribou, bayou.
      if (r.same(u.letter_end, u.root_end)) return put(u.phone_u);
      {
        bool shape = false;
        // Each ending is tried directly after the ou and then with one consonant between: nouvelle
        // has v before elle, and rouleau has l before eau.
        for (bool with_c : {false, true}) {
          auto from = [&] { return l.right() && (!with_c || l.con()); };
          shape = shape || (from() && text(u.eau) && text(u.q) && l.ends()) || (from() && text(u.eau) && l.ends()) ||
                  (from() && text(u.elle) && l.ends()) || (from() && text(u.ille) && l.ends()) || (from() && text(u.eaux) && l.ends());
        }
        if (shape) return put(u.phone_u);
      }
      // Taking the x lets phone_u stand for the whole oux, so the x gets no phone of its own; the
      // spelling also marks the word as French.
      if (r.test([&] { return l.right() && text(u.x) && take(u.x) && put(u.phone_u); }))
        return u.origin_class.set(r, u.origin_3.get(r));
      if (l.right() && text(u.ss)) return put(u.phone_u);
      if (r.test([&] { return l.right() && text(u.q) && take(u.q) && l.right() && text(u.q) && put(u.phone_c); })) return true;
      if (l.first() || (l.before() && text(u.l) && l.starts())) {
        const bool shape = (l.right() && text(u.l)) || (l.right() && text(u.qq) && !l.ends()) ||
                           (l.right() && text(u.q)) || (l.right() && text(u.q)) || (l.right() && text(u.q)) ||
                           (l.right() && text(u.q)) || (l.right() && !(r.token_next(u.inp) && r.is(u.con)));
        if (shape) return put(u.phone_u);
      }
      if (l.before() && l.con() &&
          r.test([&] {
            return ((l.right() && text(u.q)) || (l.right() && text(u.q))) && text(u.q) && r.keep_scan(u.letter_end) &&
                   put(u.phone_o_w);
          }))
        return true;
      return put(u.phone_W);
    }
    if (r.test([&] { return l.next() && text(u.w) && take(u.w); })) {
      if (l.root_in(u.s540)) return put(u.phone_W);
      // town, crowd, owl, towel and tower meet one of these contexts and get phone_W. Anything
      // else gets phone_o, as snow does, so a word like cow has to be in the root set above to get
      // the diphthong.
      const bool w = (l.right() && text(u.n)) || (l.right() && text(u.d)) || (l.right() && text(u.l)) ||
                     (l.right() && text(u.e) && text(u.t)) || (l.right() && text(u.e) && text(u.l)) ||
                     (l.right() && text(u.ski)) || (l.right() && text(u.er));
      return put(w ? u.phone_W : u.phone_o);
    }
    // 29. soda, cola.
    if (l.before() && r.token_next(u.inp) && !r.is(u.vow) && l.next() && l.con() && text(u.a) && l.ends() && put(u.phone_o)) return true;
    // 30. An o with no vowel before it in the morph, before a consonant and o (logo).
    {
      bool left = l.first();
      if (!left && !(l.before() && text(u.hw)) && l.beforef()) {
        // Walks left over letters that are not vowels. It stops at a vowel or where a step is
        // refused, and only a walk that reached the start lets the case go on.
        while (r.token_next(u.inp) && !r.is(u.vow) && r.over_token()) {
        }
        left = l.starts();
      }
      // In local only l precedes the o, then c and a follow, so phone_o is given. The consonants
      // listed here are refused, which leaves the o of roman to the later cases.
      if (left && l.nextf() && l.cons_not({&u.name_h, &u.name_n, &u.name_r, &u.name_m, &u.name_x}) && text(u.a) && put(u.phone_o))
        return true;
    }
    // 31. stroll.
    if (l.beforef() && text(u.rts) && l.nextf() && text(u.l) && put(u.phone_o)) return true;
    // 32. -ious: the reduced vowel and s for the o and us.
    if (l.before() && text(u.i)) {
      for (bool with : {false, true})
        if (r.test([&] {
              // The ending is proved on the scan before the first take, and the takes then move
              // letter_end past it, so phone_x_s replaces the whole of ous.
              return l.next() && text(u.us) && (!with || text(u.q)) && l.ends() && l.take(u.us) &&
                     (!with || l.take(u.q)) && put(u.phone_x_s);
            }))
          return true;
    }
    // 33. rotary; an Italian-looking start.
    if (before_starts(u.r) && l.next() && text(u.t) && l.vow() && put(u.phone_o)) return true;
    // origin_5 is one of the three origins that case 6 accepts, so an o read after this write gets
    // phone_o before most consonants.
    if (l.before() && text(u.qq) && l.starts() && put(u.phone_o)) return u.origin_class.set(r, u.origin_5.get(r));
    // 34. A French final letter after a vowel pair or e (Bordeaux-like).
    {
      bool left = false;
      // The null entry means no further letter: the first pass wants an r directly before the o,
      // and the second wants u.q beyond that r. Either way two vowels or an e must come next to
      // the left.
      for (const Text* k : {static_cast<const Text*>(nullptr), &u.q}) {
        auto pre = [&] { return l.before() && text(u.r) && (k == nullptr || text(*k)); };
        if ((pre() && l.vow() && l.vow()) || (pre() && text(u.e))) left = true;
        if (left) break;
      }
      // The final t is taken, so phone_o covers ot and the t stays silent. With -erot, the r and e
      // satisfy the left side and the t closes the word.
      if (left && r.test([&] { return l.next() && text(u.t) && l.ends() && take(u.t) && put(u.phone_o); }))
        return u.origin_class.set(r, u.origin_3.get(r));
    }
    // 35. solo, polo: a consonant and a final o.
    if (l.next() && l.con() && text(u.o) && l.ends() && put(u.phone_o)) return true;
    // 36. French endings.
    if (((l.next() && text(u.que) && l.ends()) || (l.next() && text(u.nne) && l.ends()) || (l.next() && text(u.nne) && text(u.s) && l.ends())) &&
        put(u.phone_o))
      return u.origin_class.set(r, u.origin_3.get(r));
    // Unlike the endings above, this one gives phone_c, as in culotte. The letters of the ending
    // are only looked at and are left to their own rules.
    if (l.next() && text(u.tte) && l.ends() && put(u.phone_c)) return u.origin_class.set(r, u.origin_3.get(r));
    // 37.-38. virtuoso; bonus.
    if (((l.next() && text(u.s) && text(u.o) && l.ends()) || (l.next() && text(u.s) && text(u.so) && l.ends())) && put(u.phone_o))
      return true;
    // Wants one consonant, one of the three vowels and a final s. focus has c, u and s and gets
    // phone_o here.
    for (const Text* t : {&u.i, &u.e, &u.u})
      if (l.next() && l.con() && text(*t) && text(u.s) && l.ends() && put(u.phone_o)) return true;
    return false;
  };
  if (rule()) return true;
  // The final default: the o of hot.
  return put(u.phone_a);
}

}  // namespace

RVM_SHARED(o_rules);

}  // namespace enus61
