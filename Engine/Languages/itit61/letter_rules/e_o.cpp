// e and o: the open or the close vowel. A root of the homograph sets is
// left to the homograph rules, which read the word's category; the
// written accent decides next (grave open, acute close), then the root's
// first letters, then the letters around the vowel in a fixed order. An o
// in a word of one syllable is open at once.
#include "Engine/Languages/itit61/letter_rules/letter.h"
#include "Engine/Languages/itit61/letter_rules/letter_rules.h"

namespace itit61::letter_rules {
namespace {

#define E_O_USES(X)                                     \
  ITAL_LETTER_USES(X)                                   \
  X(Value, accent, "inp.accent=yes")                    \
  X(Text, a1, "letter_walk.a1")                         \
  X(Text, e1, "letter_walk.e1")                         \
  X(Text, e2, "letter_walk.e2")                         \
  X(Text, e3, "letter_walk.e3")                         \
  X(Text, i1, "letter_walk.i1")                         \
  X(Text, o1, "letter_walk.o1")                         \
  X(Text, o2, "letter_walk.o2")                         \
  X(Text, o3, "letter_walk.o3")                         \
  X(Text, u1, "letter_walk.u1")                         \
  X(Text, b, "letter_walk.b")                           \
  X(Text, c, "letter_walk.c")                           \
  X(Text, d, "letter_walk.d")                           \
  X(Text, f, "letter_walk.f")                           \
  X(Text, g, "letter_walk.g")                           \
  X(Text, h, "letter_walk.h")                           \
  X(Text, l, "letter_walk.l")                           \
  X(Text, m, "letter_walk.m")                           \
  X(Text, n, "letter_walk.n")                           \
  X(Text, p, "letter_walk.p")                           \
  X(Text, r, "letter_walk.r")                           \
  X(Text, s, "letter_walk.s")                           \
  X(Text, t, "letter_walk.t")                           \
  X(Text, v, "letter_walk.v")                           \
  X(Text, y, "letter_walk.y")                           \
  X(Text, z, "letter_walk.z")                           \
  X(Text, open_e, "e_rules.E")                          \
  X(Text, close_e, "e_rules.e")                         \
  X(Text, open_o, "o_rules.c")                          \
  X(Text, close_o, "o_rules.o")                         \
  X(Text, e_ss, "e_rules.ss")                           \
  X(Text, e_zz, "e_rules.zz")                           \
  X(Text, e_tr, "e_rules.tr")                           \
  X(Text, zi, "e_o_rules.zi")                           \
  X(Text, e_gu, "e_rules.gu")                           \
  X(Text, e_str, "e_rules.str")                         \
  X(Text, e_zz_open, "e_rules.zz_open")                           \
  X(Text, e_ra, "e_rules.ra")                           \
  X(Text, o_logh, "o_rules.logh")                       \
  X(Text, o_ce, "o_rules.ce")                           \
  X(Text, o_ch, "o_rules.ch")                           \
  X(Text, o_sc, "o_rules.sc")                           \
  X(Set, e_open_roots, "e_rules.open_roots")            \
  X(Set, e_open_denied, "e_rules.open_denied")          \
  X(Set, e_close_roots, "e_rules.close_roots")          \
  X(Set, e_close_denied, "e_rules.close_denied")        \
  X(Set, e_homographs, "e_rules.homographs")            \
  X(Set, o_open_roots, "o_rules.open_roots")            \
  X(Set, o_open_denied, "o_rules.open_denied")          \
  X(Set, o_close_roots, "o_rules.close_roots")          \
  X(Set, o_close_denied, "o_rules.close_denied")        \
  X(Set, o_homographs, "o_rules.homographs")            \
  X(Rule, homograph_e, "assign_homogr_E_e")             \
  X(Rule, homograph_o, "assign_homogr_c_o")             \
  X(Rule, one_syllable, "one_ital_syllable")
RVM_USES(EOUses, E_O_USES);

using MidVowel = Letter<EOUses>;

#define E_O_RULE(name) bool name(rvm::Rule& r, const EOUses& u, PtrVar a, PtrVar b)

// The two letters before the vowel are b, c, f, p, s or t and then l, both
// inside the root (the open vowel of -ble-, -cle-, -plo-).
bool after_consonant_l(const MidVowel& l, const EOUses& u, const Run& before) {
  return l.is(before[0], u.l) && l.is_any(before[1], {&u.b, &u.c, &u.f, &u.p, &u.s, &u.t});
}

// The letter after the vowel and the one after it are the same consonant.
bool doubled_after(const MidVowel& l, const Run& next) {
  return l.consonant(next[0]) && l.same_letter(next[0], next[1]);
}

// e: the homograph rule's in its roots; è open, é close; the roots' first
// letters; the word's endings (-esso, -ezza close, -etro open); then open
// before the contexts of the long list (r and most consonants, mb, zi, a
// vowel or the end, a consonant and two vowels, -estra, after i ...); before a
// doubled consonant open for b f l r s t and zz, else close; before g and
// n by the letters after them; close elsewhere.
E_O_RULE(apply_ital_e_rules) {
  MidVowel l(r, u, a, b);
  if (l.root_in(u.e_homographs)) {
    r.call(u.homograph_e, u.root_beg, u.root_end, a, b);
    return true;
  }
  const uint32_t self = l.self();
  if (l.is(self, u.e2)) return l.put(u.open_e);
  if (l.root_prefix_in(u.e_open_roots, 3) && !l.root_in(u.e_open_denied)) return l.put(u.open_e);
  if (l.is(self, u.e3)) return l.put(u.close_e);
  if (l.root_prefix_in(u.e_close_roots, 3) && !l.root_in(u.e_close_denied)) return l.put(u.close_e);

  const Run before = l.before(), next = l.after();
  const auto a_or_e = [&](uint32_t x) { return l.is(x, u.a1) || l.is(x, u.e1); };
  const auto i_or_e = [&](uint32_t x) { return l.is(x, u.i1) || l.is(x, u.e1); };
  // -esso, -ezza at the word's end: close; -etro: open.
  if (l.spells(next, 0, u.e_ss) && l.vowel(next[2]) && l.ends_word(next.end[2])) return l.put(u.close_e);
  if (l.spells(next, 0, u.e_zz) && a_or_e(next[2]) && l.ends_word(next.end[2])) return l.put(u.close_e);
  if (l.spells(next, 0, u.e_tr) && l.vowel(next[2]) && l.ends_word(next.end[2])) return l.put(u.open_e);

  const bool open =
      after_consonant_l(l, u, before) ||
      (l.is(next[0], u.r) &&
       (l.is_any(next[1], {&u.b, &u.l, &u.m, &u.n, &u.p, &u.s, &u.t, &u.v, &u.z}) ||
        (l.is(next[1], u.c) && (l.is(next[2], u.i1) || l.is(next[2], u.e1))))) ||
      (l.is(next[0], u.m) && (l.is(next[1], u.b) || l.is(next[1], u.p))) || l.spells(next, 0, u.zi) ||
      !l.consonant(next[0]) ||
      (l.consonant(next[0]) && l.vowel(next[1]) && l.vowel(next[2]) && !l.spells(next, 0, u.e_gu)) ||
      (l.is(next[0], u.m) && (l.is(next[1], u.a1) || l.is(next[1], u.i1)) && l.ends_word(next.end[1])) ||
      [&] {
        if (!l.spells(next, 0, u.e_str)) return false;
        const int k = l.is(next[3], u.h) ? 4 : 3;
        return l.vowel(next[k]) && l.ends_word(next.end[k]);
      }() ||
      (l.is_any(next[0], {&u.d, &u.z, &u.l}) && l.vowel(next[1])) || l.is(before[0], u.i1) ||
      (l.is(next[0], u.c) && !i_or_e(next[1]));
  if (open) return l.put(u.open_e);

  if (doubled_after(l, next)) {
    if (l.is_any(next[0], {&u.b, &u.f, &u.l, &u.r, &u.s, &u.t})) return l.put(u.open_e);
    if (l.spells(next, 0, u.e_zz_open) && !i_or_e(next[2])) return l.put(u.open_e);
    return l.put(u.close_e);
  }
  if (l.is(next[0], u.g)) {
    if (l.is_any(next[1], {&u.h, &u.a1, &u.o1, &u.u1, &u.n}) || l.spells(next, 1, u.e_ra)) return l.put(u.close_e);
    return l.put(u.open_e);
  }
  if (l.is(next[0], u.n)) {
    if (l.is_any(next[1], {&u.d, &u.g, &u.s, &u.t, &u.z}))
      return l.put(l.is(before[0], u.m) && l.is(next[1], u.t) ? u.close_e : u.open_e);
    return l.put(u.close_e);
  }
  return l.put(u.close_e);
}

// o: open in a word of one syllable; the homograph rule's in its roots;
// ò open, ó close; the roots' first letters; close in -one, -ore, -oso,
// -oio at the word's end; open before a vowel, after u (buono), before a
// consonant and a vowel (but s and a final vowel, a hard g, ce), before a
// doubled consonant but m n r, and before the consonant groups listed;
// close elsewhere.
E_O_RULE(apply_ital_o_rules) {
  MidVowel l(r, u, a, b);
  if (r.call(u.one_syllable, u.word_beg, u.word_end)) return l.put(u.open_o);
  if (l.root_in(u.o_homographs)) {
    r.call(u.homograph_o, u.root_beg, u.root_end, a, b);
    return true;
  }
  const uint32_t self = l.self();
  if (r.token_is(self, u.accent)) {
    if (l.is(self, u.o2)) return l.put(u.open_o);
    if (l.is(self, u.o3)) return l.put(u.close_o);
    // Any other o with a written accent (a capital one the lower-casing
    // left) is read as the grave accent is written on a final o (però,
    // può): open. Without a phone its word would lose the vowel.
    return l.put(u.open_o);
  }
  if (l.root_prefix_in(u.o_open_roots, 3) && !l.root_in(u.o_open_denied)) return l.put(u.open_o);
  if (l.root_prefix_in(u.o_close_roots, 3) && !l.root_in(u.o_close_denied)) return l.put(u.close_o);

  const Run before = l.before(), next = l.after();
  const auto e_or_i = [&](uint32_t x) { return l.is(x, u.e1) || l.is(x, u.i1); };
  // -one, -ore, -oso, -oio at the word's end: close.
  {
    int k = -1;
    if ((l.is(next[0], u.n) || l.is(next[0], u.r)) && e_or_i(next[1])) k = 1;
    else if (l.is(next[0], u.s) && l.vowel(next[1])) k = 1;
    else if (l.is(next[0], u.i1) && (l.is(next[1], u.o1) || l.is(next[1], u.a1))) k = 1;
    else if (l.is(next[0], u.i1)) k = 0;
    if (k >= 0 && l.ends_word(next.end[k])) return l.put(u.close_o);
  }
  const bool open_early =
      after_consonant_l(l, u, before) ||
      (l.spells(next, 0, u.o_logh) && (l.is(next[4], u.i1) || l.is(next[4], u.o1)) && l.ends_word(next.end[4])) ||
      l.vowel(next[0]) || l.is(next[0], u.y) || l.is(before[0], u.u1);
  if (open_early) return l.put(u.open_o);
  if (l.consonant(next[0]) && l.vowel(next[1])) {
    const bool s_final = l.is(next[0], u.s) && l.is_any(next[1], {&u.a1, &u.e1, &u.i1, &u.o1}) && l.ends_root(next.end[1]);
    const bool g_hard = l.is(next[0], u.g) && l.is_any(next[1], {&u.a1, &u.o1, &u.u1});
    if (!s_final && !g_hard && !l.spells(next, 0, u.o_ce)) return l.put(u.open_o);
  }
  if (doubled_after(l, next) && !l.is_any(next[0], {&u.m, &u.n, &u.r})) return l.put(u.open_o);
  const bool open_late =
      l.spells(next, 0, u.o_ch) || (l.is(next[0], u.m) && !l.is_any(next[1], {&u.b, &u.p})) ||
      (l.is(next[0], u.r) && !l.is_any(next[1], {&u.l, &u.m, &u.n, &u.s})) ||
      (l.is(next[0], u.l) && l.is_any(next[1], {&u.d, &u.g})) ||
      (l.is(next[0], u.g) && !l.is_any(next[1], {&u.a1, &u.o1, &u.u1, &u.h, &u.n})) || l.spells(next, 0, u.o_sc) ||
      l.spells(next, 0, u.zi);
  if (open_late) return l.put(u.open_o);
  if (l.is(next[0], u.s) && l.is_any(next[1], {&u.b, &u.d, &u.g, &u.l, &u.m, &u.n, &u.r, &u.v}))
    return l.put(u.open_o);
  return l.put(u.close_o);
}

}  // namespace

RVM_SHARED(apply_ital_e_rules);
RVM_SHARED(apply_ital_o_rules);

}  // namespace itit61::letter_rules
