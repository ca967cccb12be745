// c, g, s and z: each chooses among its readings by the letters around
// it, by where it stands in its root and word, and by word sets. The e-or-i
// test that c, g and s share makes a c or g before e or i soft and takes
// an i before another vowel with the consonant (ciao, giallo, sciame).
#include "Engine/Languages/itit61/letter_rules/letter.h"
#include "Engine/Languages/itit61/letter_rules/letter_rules.h"

namespace itit61::letter_rules {
namespace {

#define CGSZ_USES(X)                                   \
  ITAL_LETTER_USES(X)                                  \
  X(Stream, morph, "morph")                            \
  X(Value, name_i, "inp.name=i")                       \
  X(Value, proclit, "morph.name=proclit")              \
  X(Value, pre, "morph.name=pre")                      \
  X(Value, root, "morph.name=root")                    \
  X(Value, geminate, "phone.geminate=yes")             \
  X(Text, a1, "letter_walk.a1")                        \
  X(Text, b, "letter_walk.b")                          \
  X(Text, c, "letter_walk.c")                          \
  X(Text, d, "letter_walk.d")                          \
  X(Text, e1, "letter_walk.e1")                        \
  X(Text, e2, "letter_walk.e2")                        \
  X(Text, e3, "letter_walk.e3")                        \
  X(Text, g, "letter_walk.g")                          \
  X(Text, h, "letter_walk.h")                          \
  X(Text, i1, "letter_walk.i1")                        \
  X(Text, i2, "letter_walk.i2")                        \
  X(Text, k, "letter_walk.k")                          \
  X(Text, l, "letter_walk.l")                          \
  X(Text, m, "letter_walk.m")                          \
  X(Text, n, "letter_walk.n")                          \
  X(Text, o1, "letter_walk.o1")                        \
  X(Text, q, "letter_walk.q")                          \
  X(Text, r, "letter_walk.r")                          \
  X(Text, s, "letter_walk.s")                          \
  X(Text, t, "letter_walk.t")                          \
  X(Text, v, "letter_walk.v")                          \
  X(Text, z, "letter_walk.z")                          \
  X(Text, c_t_C, "c_rules.t_C")                        \
  X(Text, c_k_k, "c_rules.k_k")                        \
  X(Text, c_C_i, "c_rules.C_i")                        \
  X(Text, c_C, "c_rules.C")                            \
  X(Text, c_k, "letter_phone.k")                       \
  X(Text, c_t, "letter_phone.t")                       \
  X(Text, g_d, "letter_phone.d")                       \
  X(Text, g_d_J, "g_rules.d_J")                        \
  X(Text, g_g_g, "g_rules.g_g")                        \
  X(Text, g_J_i, "g_rules.J_i")                        \
  X(Text, g_J, "letter_phone.J")                       \
  X(Text, g_left_ol, "g_rules.left_ol")                \
  X(Text, g_left_re, "g_rules.left_re")                \
  X(Text, g_li, "g_rules.li")                          \
  X(Text, g_g_l_i, "g_rules.g_l_i")                    \
  X(Text, g_L_i, "g_rules.L_i")                        \
  X(Text, g_L, "g_rules.L")                            \
  X(Text, g_N, "g_rules.N")                            \
  X(Text, g_g, "g_rules.g")                            \
  X(Text, s_s_s, "s_rules.s_s")                        \
  X(Text, s_s, "s_rules.s")                            \
  X(Text, s_z, "s_rules.z")                            \
  X(Text, s_S, "s_rules.S")                            \
  X(Text, s_s_C, "s_rules.s_C")                        \
  X(Text, z_D, "z_rules.D")                            \
  X(Text, z_T, "z_rules.T")                            \
  X(Text, z_t_T, "z_rules.t_T")                        \
  X(Text, z_d_D, "z_rules.d_D")                        \
  X(Text, z_left_nar, "z_rules.left_nar")              \
  X(Text, z_left_nor, "z_rules.left_nor")              \
  X(Text, z_left_nam, "z_rules.left_nam")              \
  X(Text, z_oico, "z_rules.oico")                      \
  X(Set, ci_vowel, "c_rules.ci_vowel")                 \
  X(Set, gli_hard, "g_rules.gli_hard")                 \
  X(Set, gi_vowel_words, "g_rules.gi_vowel_words")     \
  X(Set, gi_silent, "g_rules.gi_silent")               \
  X(Set, sc_apart, "s_rules.sc_apart")                 \
  X(Set, sc_joined, "s_rules.sc_joined")               \
  X(Set, sc_apart_roots, "s_rules.sc_apart_roots")     \
  X(Set, s_voiceless, "s_rules.s_voiceless")           \
  X(Set, s_voiced_words, "s_rules.s_voiced_words")     \
  X(Set, nz_voiced, "z_rules.nz_voiced")               \
  X(Set, zz_voiced, "z_rules.zz_voiced")               \
  X(Set, izz_voiceless, "z_rules.izz_voiceless")
RVM_USES(CgszUses, CGSZ_USES);

using CgszLetter = Letter<CgszUses>;

#define CGSZ_RULE(name) bool name(rvm::Rule& r, const CgszUses& u, PtrVar a, PtrVar b)

// The e-or-i test on letter k of a run: the case that holds (0 none). 1-3
// an e letter, 4 the first i letter before a vowel other than i (the rule
// takes that i with the consonant), 5 and 6 an i letter otherwise.
enum EOrI { kNone = 0, kE1, kE2, kE3, kIVowel, kI1, kI2 };
EOrI e_or_i(const CgszLetter& l, const CgszUses& u, const Run& run, int k) {
  const uint32_t x = run[k];
  if (l.is(x, u.e1)) return kE1;
  if (l.is(x, u.e2)) return kE2;
  if (l.is(x, u.e3)) return kE3;
  if (l.is(x, u.i1) && l.vowel(run[k + 1]) && !l.rule().token_is(run[k + 1], u.name_i)) return kIVowel;
  if (l.is(x, u.i1)) return kI1;
  if (l.is(x, u.i2)) return kI2;
  return kNone;
}

// Where the word starts for the c rule: after its proclitic morphs when
// the word is proclitics, prefixes and then a root; else its first letter.
uint32_t word_start(const rvm::Rule& r, const CgszUses& u) {
  const uint32_t word_beg = u.word_beg.get(r), word_end = u.word_end.get(r);
  uint32_t x = r.context(word_beg, u.morph);
  uint32_t after_proclitics = 0;
  bool prefixes = false;
  for (int k = 0; x != 0 && k < 16; ++k) {
    if (r.only_marks_between(x, r.context(word_end, u.morph), u.morph)) return word_beg;
    const uint32_t t = r.next_token(x, u.morph);
    if (t == 0) return word_beg;
    if (r.token_is(t, u.proclit) && !prefixes) {
      x = rvm::tok_right(t);
      after_proclitics = x;
      continue;
    }
    if (r.token_is(t, u.pre)) {
      prefixes = true;
      x = rvm::tok_right(t);
      continue;
    }
    if (r.token_is(t, u.root)) return after_proclitics != 0 ? after_proclitics : word_beg;
    return word_beg;
  }
  return word_beg;
}

// A doubled c or g: before e or i (an i before a vowel taken with them)
// its long affricate, else its long stop (an h after it taken too). Where
// the second letter already has its phones, an enclitic's (dacci, facci:
// the verb's c before ci), the letter in hand is the long sound's first
// half alone; left to fail, the verb lost its consonant.
bool doubled(CgszLetter& l, const CgszUses& u, const Run& open, const Text& affricate, const Text& stop,
             const Text& affricate_half, const Text& stop_half) {
  const uint32_t own_end = l.b().get();
  const EOrI k = e_or_i(l, u, open, 1);
  if (k != kNone) {
    l.take(open.end[k == kIVowel ? 1 : 0]);
  } else {
    l.take(open.end[l.is(open[1], u.h) ? 1 : 0]);
  }
  if (l.put(k != kNone ? affricate : stop)) return true;
  l.take(own_end);
  return l.put(k != kNone ? affricate_half : stop_half);
}

// c: cc before e or i the long affricate, cc (cch) and cq long k; c before
// e or i the affricate (ci before a vowel of a listed word the affricate
// and a vowel i); c, ch and ck k.
CGSZ_RULE(apply_ital_c_rules) {
  CgszLetter l(r, u, a, b);
  const uint32_t start = word_start(r, u);
  const Run open = l.after(Read::unfenced);
  if (l.is(open[0], u.c)) return doubled(l, u, open, u.c_t_C, u.c_k_k, u.c_t, u.c_k);
  if (l.is(open[0], u.q)) {
    l.take(open.end[0]);
    return l.put(u.c_k_k);
  }
  const Run next = l.after();
  if (const EOrI k = e_or_i(l, u, next, 0); k != kNone) {
    if (k != kIVowel) return l.put(u.c_C);
    l.take(next.end[0]);
    // At least two letters between the word's start and the c.
    const Run before = l.before();
    int letters = 0;
    if (!l.same_place(a.get(), start))
      for (int i = 0; i < before.n; ++i) {
        ++letters;
        if (l.same_place(before.end[i], start)) break;
      }
    if (letters >= 2 && l.span_in(u.ci_vowel, r.ptr_local(start), b.get())) return l.put(u.c_C_i);
    return l.put(u.c_C);
  }
  if (l.is(next[0], u.h) || l.is(next[0], u.k)) l.take(next.end[0]);
  return l.put(u.c_k);
}

// g: gg before e or i the long affricate, gg (ggh) long g; g before e or i
// the affricate, with a vowel i in the listed words and in -logia and
// -ergia; gli g, l and i, the palatal lateral and i, or the palatal
// lateral alone; gn the palatal nasal; g and gh g.
CGSZ_RULE(apply_ital_g_rules) {
  CgszLetter l(r, u, a, b);
  const Run open = l.after(Read::unfenced);
  if (l.is(open[0], u.g)) return doubled(l, u, open, u.g_d_J, u.g_g_g, u.g_d, u.g_g);
  const Run next = l.after();
  const Run before = l.before();
  if (const EOrI k = e_or_i(l, u, next, 0); k != kNone) {
    if (k == kIVowel) {
      l.take(next.end[0]);
      if ((l.spells(before, 0, u.g_left_ol) || l.spells(before, 0, u.g_left_re)) &&
          (l.is(next[1], u.a1) || l.is(next[1], u.e1)) && !l.span_in(u.gi_silent, u.root_beg, b.get()))
        return l.put(u.g_J_i);
    }
    if (l.span_in(u.ci_vowel, u.root_beg, b.get()) || l.word_in(u.gi_vowel_words)) return l.put(u.g_J_i);
    return l.put(u.g_J);
  }
  if (l.spells(next, 0, u.g_li)) {
    l.take(next.end[1]);
    if (l.root_prefix_in(u.gli_hard, 3)) return l.put(u.g_g_l_i);
    if (l.root_start() || l.consonant(before[0])) return l.put(u.g_g_l_i);
    if (l.ends_root(next.end[1]) || (next[2] != 0 && !l.vowel(next[2]))) return l.put(u.g_L_i);
    return l.put(u.g_L);
  }
  if (l.is(next[0], u.n)) {
    l.take(next.end[0]);
    return l.put(u.g_N);
  }
  if (l.is(next[0], u.h)) l.take(next.end[0]);
  return l.put(u.g_g);
}

// s: ss long; s before a voiced consonant voiced; sh the palatal
// fricative; s between vowels voiced but at the root's start and in the
// roots listed voiceless; sc before e or i the palatal fricative, or s and
// the affricate in the listed roots; s elsewhere.
CGSZ_RULE(apply_ital_s_rules) {
  CgszLetter l(r, u, a, b);
  const Run open = l.after(Read::unfenced);
  if (l.is(open[0], u.s)) {
    l.take(open.end[0]);
    return l.put(u.s_s_s) && l.mark(u.geminate);
  }
  const Run next = l.after();
  if (l.is_any(next[0], {&u.b, &u.d, &u.g, &u.l, &u.m, &u.n, &u.r, &u.v})) return l.put(u.s_z);
  if (l.is(next[0], u.h)) {
    l.take(next.end[0]);
    return l.put(u.s_S);
  }
  const Run before = l.before();
  if (l.vowel(before[0]) && l.vowel(next[0])) {
    if (l.root_start()) return l.put(u.s_s);
    if (l.root_prefix_in(u.s_voiceless, 3) && !l.word_in(u.s_voiced_words)) return l.put(u.s_s);
    return l.put(u.s_z);
  }
  if (l.is(next[0], u.c)) {
    if (const EOrI k = e_or_i(l, u, next, 1); k != kNone) {
      l.take(next.end[k == kIVowel ? 1 : 0]);
      if ((!l.root_in(u.sc_joined) && l.root_prefix_in(u.sc_apart, 3)) || l.root_in(u.sc_apart_roots))
        return l.put(u.s_s_C);
      return l.put(u.s_S);
    }
  }
  return l.put(u.s_s);
}

// z: the voiced affricate at the root's start, the voiceless one at the
// word's end; zz long, voiced in the listed roots and after i before a
// vowel (-izzare), else voiceless; after n or r voiceless (-anza) but in
// the listed contexts; after l and before two vowels voiceless (alzare,
// grazia); between vowels voiced (azoto) but before a root-final i.
CGSZ_RULE(apply_ital_z_rules) {
  CgszLetter l(r, u, a, b);
  if (l.root_start()) return l.put(u.z_D);
  if (l.ends_word(b.get())) return l.put(u.z_T);
  const Run before = l.before();
  const Run open = l.after(Read::unfenced);
  if (l.is(open[0], u.z)) {
    l.take(open.end[0]);
    if (l.root_prefix_in(u.zz_voiced, 3)) return l.put(u.z_d_D);
    const Run next = l.after();
    if (l.is(before[0], u.i1) && l.vowel(next[0]) && !l.span_in(u.izz_voiceless, u.root_beg, b.get()))
      return l.put(u.z_d_D);
    return l.put(u.z_t_T);
  }
  const Run next = l.after();
  if (l.is(before[0], u.n) || l.is(before[0], u.r)) {
    if (l.spells(before, 0, u.z_left_nar) && l.is(next[0], u.o1)) return l.put(u.z_D);
    if (l.spells(before, 0, u.z_left_nor)) return l.put(u.z_D);
    if (l.spells(before, 0, u.z_left_nam) && !l.is(before[3], u.t)) return l.put(u.z_D);
    if (l.word_prefix_in(u.nz_voiced, 2)) return l.put(u.z_D);
    return l.put(u.z_T);
  }
  if (l.is(before[0], u.l)) return l.put(u.z_T);
  if (l.vowel(next[0]) && l.vowel(next[1]) && !l.spells(next, 0, u.z_oico)) return l.put(u.z_T);
  if (l.vowel(before[0]) && l.vowel(next[0])) {
    if (l.is(next[0], u.i1) && l.ends_root(next.end[0])) return l.put(u.z_T);
    return l.put(u.z_D);
  }
  return l.put(u.z_D);
}

}  // namespace

RVM_SHARED_LOCALS(apply_ital_c_rules, 4);
RVM_SHARED(apply_ital_g_rules);
RVM_SHARED(apply_ital_s_rules);
RVM_SHARED(apply_ital_z_rules);

}  // namespace itit61::letter_rules
