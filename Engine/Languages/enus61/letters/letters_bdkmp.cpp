// The letter rules of b, d, k, m, p, l, r and z: short chains of cases
// for a silent letter (lamb, knife, psalm, calm), a letter spelled with the
// next one (dg, ph), the syllabic endings -le and -re, and the default
// phone of each letter.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

// The letter begins the morph: a leftward scan from the position stands
// at the morph's start with no letter between.
template <class U>
bool begins_morph(rvm::Rule& r, const U& u) {
  return r.same(u.letter_start, u.root_start);
}

#define B_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Short, letters_variety, "dialect")   \
  X(Short, letters_us, "dialect_us")   \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_end, "root_end")             \
  X(Text, bt, "bdkmp.bt")                  \
  X(Text, phone_t, "bdkmp.phone_t")        \
  X(Text, phone_b, "bdkmp.phone_b")
RVM_USES(BUses, B_USES);

bool b_rules(rvm::Rule& r, const BUses& u) {
  Letter<BUses> l(r, u);
  // B1: the b and the letter after it end the morph (debt): both letters,
  // one phone.
  r.fence(u.fence_morph);
  if (r.test([&] {
        return r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && r.text(u.bt) &&
               r.keep_scan(u.letter_end) && l.at_end() && l.put(u.phone_t);
      }))
    return true;
  return l.put(u.phone_b);
}

#define D_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Short, letters_variety, "dialect")   \
  X(Short, letters_us, "dialect_us")   \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_end, "root_end")             \
  X(Text, g, "bdkmp.g")                    \
  X(Text, j, "bdkmp.j")                    \
  X(Text, t, "bdkmp.t")                    \
  X(Text, phone_J, "bdkmp.phone_J")        \
  X(Text, phone_t, "bdkmp.phone_t")        \
  X(Text, phone_d, "bdkmp.phone_d")
RVM_USES(DUses, D_USES);

bool d_rules(rvm::Rule& r, const DUses& u) {
  Letter<DUses> l(r, u);
  // D1: dg, dj (edge, adjust): one affricate for both letters.
  for (const rvm::use::Text* next : {&u.g, &u.j})
    if (r.test([&] { return l.right() && r.text(*next) && l.take(*next) && l.put(u.phone_J); })) return true;
  // D2: dt at the end (Brandt): one t for both letters.
  if (r.test([&] { return l.right() && r.text(u.t) && l.at_end() && l.take(u.t) && l.put(u.phone_t); }))
    return true;
  return l.put(u.phone_d);
}

#define K_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Short, letters_variety, "dialect")   \
  X(Short, letters_us, "dialect_us")   \
  X(Value, con, "inp.letter_type=con")     \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Value, name_r, "inp.name=r")           \
  X(Value, name_s, "inp.name=s")           \
  X(Value, name_c, "inp.name=c")           \
  X(Value, name_w, "inp.name=w")           \
  X(Text, n, "bdkmp.n")                    \
  X(Text, y, "bdkmp.y")                    \
  X(Text, phone_n, "bdkmp.phone_n")        \
  X(Text, phone_k_i, "bdkmp.phone_k_i")    \
  X(Text, phone_k, "bdkmp.phone_k")
RVM_USES(KUses, K_USES);

bool k_rules(rvm::Rule& r, const KUses& u) {
  Letter<KUses> l(r, u);
  // K1: kn- at the start of the morph: the k is silent.
  if (begins_morph(r, u) && r.test([&] { return l.right() && r.text(u.n) && l.take(u.n) && l.put(u.phone_n); }))
    return true;
  // K2: a consonant (not r, s, c or w) before, the ending after.
  if (l.left() && r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_r) && !r.is(u.name_s) && !r.is(u.name_c) &&
      !r.is(u.name_w)) {
    if (r.test([&] { return l.right() && r.text(u.y) && l.at_end() && l.take(u.y) && l.put(u.phone_k_i); }))
      return true;
  }
  return l.put(u.phone_k);
}

#define M_USES(X)                           \
  X(Stream, inp, "inp")                     \
  X(Streams, fence_morph, "letters.fence")  \
  X(Short, letters_variety, "dialect")    \
  X(Short, letters_us, "dialect_us")    \
  X(Ptr, letter_start, "letter_start")      \
  X(Ptr, letter_end, "letter_end")          \
  X(Ptr, root_start, "root_start")          \
  X(Ptr, root_end, "root_end")              \
  X(Text, n, "bdkmp.n")                     \
  X(Text, b, "bdkmp.b")                     \
  X(Text, mber, "bdkmp.mber")               \
  X(Text, phone_n, "bdkmp.phone_n")         \
  X(Text, phone_m, "bdkmp.phone_m")         \
  X(Text, phone_m_b_R, "bdkmp.phone_m_b_R")
RVM_USES(MUses, M_USES);

bool m_rules(rvm::Rule& r, const MUses& u) {
  Letter<MUses> l(r, u);
  // M1: mn- at the start (mnemonic): the n is silent with the m.
  if (begins_morph(r, u) && r.test([&] {
        return l.right(rvm::Fencing::fenced) && r.text(u.n) && l.take(u.n) && l.put(u.phone_n);
      }))
    return true;
  // M2: -mn, -mb at the end (hymn, lamb): one m for both letters.
  for (const rvm::use::Text* next : {&u.n, &u.b})
    if (r.test([&] { return l.right() && r.text(*next) && l.at_end() && l.take(*next) && l.put(u.phone_m); }))
      return true;
  // M3: mber (number), spelled together.
  r.fence(u.fence_morph);
  if (r.test([&] {
        if (!(r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && r.text(u.mber))) return false;
        return r.keep_scan(u.letter_end) && l.put(u.phone_m_b_R);
      }))
    return true;
  return l.put(u.phone_m);
}

#define P_USES(X)                                  \
  X(Stream, inp, "inp")                            \
  X(Streams, fence_morph, "letters.fence")         \
  X(Short, letters_variety, "dialect")           \
  X(Short, letters_us, "dialect_us")           \
  X(Ptr, letter_start, "letter_start")             \
  X(Ptr, letter_end, "letter_end")                 \
  X(Ptr, root_start, "root_start")                 \
  X(Ptr, root_end, "root_end")                     \
  X(Short, final_stress_mark, "final_stress_mark") \
  X(Text, h, "bdkmp.h")                            \
  X(Text, sych, "bdkmp.sych")                      \
  X(Text, s, "bdkmp.s")                            \
  X(Text, n, "bdkmp.n")                            \
  X(Text, f_letter, "bdkmp.f")                     \
  X(Text, phone_f, "bdkmp.phone_f")                \
  X(Text, phone_s_Y_k, "bdkmp.phone_s_Y_k")        \
  X(Text, phone_s, "bdkmp.phone_s")                \
  X(Text, phone_n, "bdkmp.phone_n")                \
  X(Text, phone_p, "bdkmp.phone_p")
RVM_USES(PUses, P_USES);

bool p_rules(rvm::Rule& r, const PUses& u) {
  Letter<PUses> l(r, u);
  auto spelled = [&](const rvm::use::Text& next, const rvm::use::Text& phones) {
    return r.test([&] { return l.right() && r.text(next) && l.take(next) && l.put(phones); });
  };
  // P1: ph.
  if (spelled(u.h, u.phone_f)) return true;
  // P2: at the start of the root only: psych-, psalm, pneumonia, pfennig.
  if (r.same(u.letter_start, u.root_start)) {
    if (spelled(u.sych, u.phone_s_Y_k)) return u.final_stress_mark.set(r, 1);
    if (spelled(u.s, u.phone_s)) return true;
    if (spelled(u.n, u.phone_n)) return true;
    if (spelled(u.f_letter, u.phone_f)) return true;
  }
  return l.put(u.phone_p);
}

// ---------------------------------------------------------------------------
// A case of l and z waits for a spelling no word has: its letter is q,
// which no English word has there.

#define L_USES(X)                             \
  X(Stream, inp, "inp")                       \
  X(Streams, fence_morph, "letters.fence")    \
  X(Short, letters_variety, "dialect")      \
  X(Short, letters_us, "dialect_us")      \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Ptr, letter_start, "letter_start")        \
  X(Ptr, letter_end, "letter_end")            \
  X(Ptr, root_start, "root_start")            \
  X(Ptr, root_end, "root_end")                \
  X(Rule, re_or_le, "re_or_le_at_endRoot")    \
  X(Set, l_spoken, "l_spoken_roots")          \
  X(Text, a, "lrz.a")                         \
  X(Text, m, "lrz.m")                         \
  X(Text, k, "lrz.k")                         \
  X(Text, f_letter, "lrz.f")                  \
  X(Text, v, "lrz.v")                         \
  X(Text, e, "lrz.e")                         \
  X(Text, o, "lrz.o")                         \
  X(Text, q, "lrz.q")                         \
  X(Text, lio, "lrz.lio")                     \
  X(Text, n, "lrz.n")                         \
  X(Text, phone_l_y_x_n, "lrz.phone_l_y_x_n") \
  X(Text, phone_x_l, "lrz.phone_x_l")         \
  X(Text, phone_l, "lrz.phone_l")
RVM_USES(LUses, L_USES);

bool l_rules(rvm::Rule& r, const LUses& u) {
  Letter<LUses> l(r, u);
  // L1: the silent l of calm, folk, half, halve: a before, one of m, k, f,
  // v after, then the end or e and the end.
  if (l.left() && r.text(u.a) && !l.root_in(u.l_spoken)) {
    for (const rvm::use::Text* next : {&u.m, &u.k, &u.f_letter, &u.v})
      if ((l.right() && r.text(*next) && l.at_end()) || (l.right() && r.text(*next) && r.text(u.e) && l.at_end()))
        return true;
  }
  // L2: o before, k after at the end (folk, yolk: the l is silent).
  if (l.left() && r.text(u.o) && l.right() && r.text(u.k) && l.at_end()) return true;
  // L3: a vowel before; lio (or q and lio) after, taken, before n or a:
  // the -llion of million.
  if (l.left(rvm::Fencing::fenced) && l.letter(u.vow)) {
    for (bool with_q : {false, true}) {
      if (r.test([&] {
            if (!(l.right(rvm::Fencing::fenced) && (!with_q || r.text(u.q)) && r.text(u.lio) &&
                  r.keep_scan(u.letter_end)))
              return false;
            if (!((l.right(rvm::Fencing::fenced) && r.text(u.n)) || (l.right(rvm::Fencing::fenced) && r.text(u.a))))
              return false;
            return l.put(u.phone_l_y_x_n);
          }))
        return true;
    }
  }
  // L4: q before, e at the end after: both letters.
  if (l.left() && r.text(u.q) &&
      r.test([&] { return l.right() && r.text(u.e) && l.at_end() && l.take(u.e) && l.put(u.phone_x_l); }))
    return true;
  // L5: -le after a consonant after a vowel: the syllabic l.
  if (r.call(u.re_or_le) && l.put(u.phone_x_l)) return true;
  return l.put(u.phone_l);
}

#define R_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Short, letters_variety, "dialect")   \
  X(Short, letters_us, "dialect_us")   \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Rule, re_or_le, "re_or_le_at_endRoot") \
  X(Set, re_two, "re_roots")               \
  X(Set, r_after, "r_after_roots")         \
  X(Text, e, "lrz.e")                      \
  X(Text, ou, "lrz.ou")                    \
  X(Text, phone_x_r, "lrz.phone_x_r")      \
  X(Text, phone_r, "lrz.phone_r")
RVM_USES(RUses, R_USES);

bool r_rules(rvm::Rule& r, const RUses& u) {
  Letter<RUses> l(r, u);
  auto to_end = [&] { return u.letter_end.set(r, u.root_end.get(r)); };
  // R1: -re at the end: the roots of two phones (acre), the syllabic r
  // after a consonant.
  if (l.right() && r.text(u.e) && l.at_end()) {
    if (l.root_in(u.re_two) && r.test([&] { return to_end() && l.put(u.phone_x_r); })) return true;
    if (r.call(u.re_or_le) && l.put(u.phone_x_r)) return true;
  } else if (l.left(rvm::Fencing::fenced) && r.text(u.ou) && l.ends_morph(u.letter_end) && l.root_in(u.r_after) &&
             l.put(u.phone_x_r)) {
    // R2: ou before a final r in the roots of its set (flour).
    return true;
  }
  return l.put(u.phone_r);
}

#define Z_USES(X)                               \
  X(Stream, inp, "inp")                         \
  X(Streams, fence_morph, "letters.fence")      \
  X(Short, letters_variety, "dialect")        \
  X(Short, letters_us, "dialect_us")        \
  X(Value, con, "inp.letter_type=con")          \
  X(Ptr, letter_start, "letter_start")          \
  X(Ptr, letter_end, "letter_end")              \
  X(Ptr, root_start, "root_start")              \
  X(Ptr, root_end, "root_end")                  \
  X(Short, origin_class, "origin_class")        \
  X(Short, lang_spanish, "origin_2")            \
  X(Rule, one_eng_syllable, "one_eng_syllable") \
  X(Text, h, "lrz.h")                           \
  X(Text, a, "lrz.a")                           \
  X(Text, e, "lrz.e")                           \
  X(Text, i, "lrz.i")                           \
  X(Text, quiel, "lrz.quiel")                   \
  X(Text, q, "lrz.q")                           \
  X(Text, phone_Z, "lrz.phone_Z")               \
  X(Text, phone_z, "lrz.phone_z")               \
  X(Text, phone_t_s, "lrz.phone_t_s")
RVM_USES(ZUses, Z_USES);

bool z_rules(rvm::Rule& r, const ZUses& u) {
  Letter<ZUses> l(r, u);
  // Z1: zh: at the start, or before a consonant.
  if (r.test([&] {
        if (!(l.right() && r.text(u.h) && l.take(u.h))) return false;
        if (!(r.same(u.letter_start, u.root_start) || (l.right(rvm::Fencing::fenced) && l.letter(u.con)))) return false;
        return l.put(u.phone_Z);
      }))
    return true;
  // Z2: a final z after a, e or i.
  if ((l.left(rvm::Fencing::fenced) && r.text(u.a)) || (l.left(rvm::Fencing::fenced) && r.text(u.e)) ||
      (l.left(rvm::Fencing::fenced) && r.text(u.i))) {
    if (l.ends_morph(u.letter_end)) {
      if (r.call(u.one_eng_syllable, u.root_start, u.root_end)) return l.put(u.phone_z);
      if (l.left(rvm::Fencing::fenced) && r.text(u.i) && l.right(rvm::Fencing::fenced) && r.text(u.quiel))
        return l.put(u.phone_z);
      if (l.put(u.phone_z)) return u.origin_class.set(r, u.lang_spanish.get(r));
      return false;
    }
  }
  // Z3: the silent z after q and a consonant.
  if (l.left() && r.text(u.q) && l.letter(u.con)) return true;
  // Z4: a final z after q: t s.
  if (l.left() && r.text(u.q) && l.ends_morph(u.letter_end) && l.put(u.phone_t_s)) return true;
  return l.put(u.phone_z);
}

}  // namespace

RVM_SHARED(b_rules);
RVM_SHARED(d_rules);
RVM_SHARED(k_rules);
RVM_SHARED(m_rules);
RVM_SHARED(p_rules);
RVM_SHARED(l_rules);
RVM_SHARED(r_rules);
RVM_SHARED(z_rules);

}  // namespace enus61
