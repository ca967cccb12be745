// The letter rules of b, d, k, m, p, l, r and z: short chains of cases
// for a silent letter (lamb, knife, psalm, calm), a letter spelled with the
// next one (dg, ph), the syllabic endings -le and -re, and the default
// phone of each letter.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define BDKMP_USES(X)                                                                                        \
  ENUS61_LETTER_USES(X)                                                                                      \
  X(Value, name_r, "inp.name=r") X(Value, name_s, "inp.name=s") X(Value, name_c, "inp.name=c")              \
  X(Value, name_w, "inp.name=w") X(Short, final_stress_mark, "final_stress_mark")                          \
  X(Texts, L, "bdkmp.BL1..bdkmp.BL12") X(Texts, P, "bdkmp.BP1..bdkmp.BP13")
RVM_USES(BdkmpUses, BDKMP_USES);

// The letter begins the morph: a leftward scan from the position stands
// at the morph's start with no letter between.
template <class U>
bool begins_morph(rvm::Rule& r, const U& u) {
  return r.same(u.letter_start, u.root_start);
}

bool b_rules(rvm::Rule& r, const BdkmpUses& u) {
  Letter<BdkmpUses> l(r, u);
  // B1: the b and the letter after it end the morph (debt): both letters,
  // one phone.
  r.fence(u.fence_morph);
  if (r.test([&] {
        return r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && r.text(u.L[1]) &&
               r.keep_scan(u.letter_end) && l.at_end() && l.put(u.P[1]);
      }))
    return true;
  return l.put(u.P[2]);
}

bool d_rules(rvm::Rule& r, const BdkmpUses& u) {
  Letter<BdkmpUses> l(r, u);
  for (int n : {2, 3})
    if (r.test([&] { return l.right() && r.text(u.L[n]) && l.take(u.L[n]) && l.put(u.P[3]); })) return true;
  if (r.test([&] { return l.right() && r.text(u.L[4]) && l.at_end() && l.take(u.L[4]) && l.put(u.P[1]); }))
    return true;
  return l.put(u.P[4]);
}

bool k_rules(rvm::Rule& r, const BdkmpUses& u) {
  Letter<BdkmpUses> l(r, u);
  // K1: kn- at the start of the morph: the k is silent.
  if (begins_morph(r, u) &&
      r.test([&] { return l.right() && r.text(u.L[5]) && l.take(u.L[5]) && l.put(u.P[5]); }))
    return true;
  // K2: a consonant (not r, s, c or w) before, the ending after.
  if (l.left() && r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_r) && !r.is(u.name_s) && !r.is(u.name_c) &&
      !r.is(u.name_w)) {
    if (r.test([&] {
          return l.right() && r.text(u.L[6]) && l.at_end() && l.take(u.L[6]) && l.put(u.P[6]);
        }))
      return true;
  }
  return l.put(u.P[7]);
}

bool m_rules(rvm::Rule& r, const BdkmpUses& u) {
  Letter<BdkmpUses> l(r, u);
  // M1: mn- at the start (mnemonic): the n is silent with the m.
  if (begins_morph(r, u) && r.test([&] {
        return l.right(rvm::Fencing::fenced) && r.text(u.L[5]) && l.take(u.L[5]) && l.put(u.P[5]);
      }))
    return true;
  // M2: -mn, -mb at the end (hymn, lamb): one m for both letters.
  for (int n : {5, 7})
    if (r.test([&] { return l.right() && r.text(u.L[n]) && l.at_end() && l.take(u.L[n]) && l.put(u.P[8]); }))
      return true;
  // M3: four letters from the m, spelled together.
  r.fence(u.fence_morph);
  if (r.test([&] {
        if (!(r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && r.text(u.L[8]))) return false;
        return r.keep_scan(u.letter_end) && l.put(u.P[9]);
      }))
    return true;
  return l.put(u.P[8]);
}

bool p_rules(rvm::Rule& r, const BdkmpUses& u) {
  Letter<BdkmpUses> l(r, u);
  // P1: ph.
  if (r.test([&] { return l.right() && r.text(u.L[9]) && l.take(u.L[9]) && l.put(u.P[10]); })) return true;
  // P2: at the start of the root only.
  if (r.same(u.letter_start, u.root_start)) {
    if (r.test([&] { return l.right() && r.text(u.L[10]) && l.take(u.L[10]) && l.put(u.P[11]); }))
      return u.final_stress_mark.set(r, 1);
    if (r.test([&] { return l.right() && r.text(u.L[11]) && l.take(u.L[11]) && l.put(u.P[12]); })) return true;
    if (r.test([&] { return l.right() && r.text(u.L[5]) && l.take(u.L[5]) && l.put(u.P[5]); })) return true;
    if (r.test([&] { return l.right() && r.text(u.L[12]) && l.take(u.L[12]) && l.put(u.P[10]); })) return true;
  }
  return l.put(u.P[13]);
}

// ---------------------------------------------------------------------------
#define LRZ_USES(X)                                                                                          \
  ENUS61_LETTER_USES(X)                                                                                      \
  X(Short, origin_class, "origin_class") X(Short, lang_french, "origin_3") X(Short, lang_spanish, "origin_2") \
  X(Rule, re_or_le, "re_or_le_at_endRoot") X(Rule, one_eng_syllable, "one_eng_syllable")                    \
  X(Texts, L, "lrz.LL1..lrz.LL17") X(Texts, P, "lrz.LP1..lrz.LP11") X(Set, l_spoken, "l_spoken_roots")        \
  X(Set, re_french, "re_french_roots") X(Set, re_two, "re_roots") X(Set, r_after, "r_after_roots")
RVM_USES(LrzUses, LRZ_USES);

bool l_rules(rvm::Rule& r, const LrzUses& u) {
  Letter<LrzUses> l(r, u);
  const auto& L = u.L;
  // L1: the silent l of calm, folk, half, salmon: LL1 before, one of
  // LL2-LL5 after, then the end or LL6 and the end.
  if (l.left() && r.text(L[1]) && !l.root_in(u.l_spoken)) {
    for (int n : {2, 3, 4, 5})
      if ((l.right() && r.text(L[n]) && l.at_end()) || (l.right() && r.text(L[n]) && r.text(L[6]) && l.at_end()))
        return true;
  }
  // L2: LL7 before, LL3 after at the end (would: the l is silent).
  if (l.left() && r.text(L[7]) && l.right() && r.text(L[3]) && l.at_end()) return true;
  // L3: a vowel before; LL9 or LL8 LL9 after, taken, before LL10 or LL11.
  if (l.left(rvm::Fencing::fenced) && l.letter(u.vow)) {
    for (bool with8 : {false, true}) {
      if (r.test([&] {
            if (!(l.right(rvm::Fencing::fenced) && (!with8 || r.text(L[8])) && r.text(L[9]) && r.keep_scan(u.letter_end)))
              return false;
            if (!((l.right(rvm::Fencing::fenced) && r.text(L[10])) || (l.right(rvm::Fencing::fenced) && r.text(L[11]))))
              return false;
            return l.put(u.P[1]);
          }))
        return true;
    }
  }
  // L4: LL12 before, LL6 at the end after: both letters.
  if (l.left() && r.text(L[12]) &&
      r.test([&] { return l.right() && r.text(L[6]) && l.at_end() && l.take(L[6]) && l.put(u.P[2]); }))
    return true;
  // L5: -le after a consonant after a vowel: the syllabic l.
  if (r.call(u.re_or_le) && l.put(u.P[3])) return true;
  return l.put(u.P[4]);
}

bool r_rules(rvm::Rule& r, const LrzUses& u) {
  Letter<LrzUses> l(r, u);
  const auto& L = u.L;
  auto root_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, u.root_start, u.root_end); };
  auto to_end = [&] { return u.letter_end.set(r, u.root_end.get(r)); };
  if (l.right() && r.text(L[6]) && l.at_end()) {
    if (l.root_in(u.re_french) && r.test([&] { return to_end() && l.put(u.P[5]); }))
      return u.origin_class.set(r, u.lang_french.get(r));
    if (l.root_in(u.re_two) && r.test([&] { return to_end() && l.put(u.P[6]); })) return true;
    if (r.call(u.re_or_le) && l.put(u.P[7])) return true;
  } else if (l.left(rvm::Fencing::fenced) && r.text(L[13]) && l.ends_morph(u.letter_end) && l.root_in(u.r_after) &&
             l.put(u.P[7])) {
    return true;
  }
  return l.put(u.P[8]);
}

bool z_rules(rvm::Rule& r, const LrzUses& u) {
  Letter<LrzUses> l(r, u);
  const auto& L = u.L;
  // Z1: zz (or the letter LL14): at the start, or before a consonant.
  if (r.test([&] {
        if (!(l.right() && r.text(L[14]) && l.take(L[14]))) return false;
        if (!(r.same(u.letter_start, u.root_start) || (l.right(rvm::Fencing::fenced) && l.letter(u.con)))) return false;
        return l.put(u.P[9]);
      }))
    return true;
  // Z2: a final z after LL1, LL6 or LL15.
  if ((l.left(rvm::Fencing::fenced) && r.text(L[1])) || (l.left(rvm::Fencing::fenced) && r.text(L[6])) ||
      (l.left(rvm::Fencing::fenced) && r.text(L[15]))) {
    if (l.ends_morph(u.letter_end)) {
      if (r.call(u.one_eng_syllable, u.root_start, u.root_end)) return l.put(u.P[10]);
      if (l.left(rvm::Fencing::fenced) && r.text(L[15]) && l.right(rvm::Fencing::fenced) && r.text(L[17]))
        return l.put(u.P[10]);
      if (l.put(u.P[10])) return u.origin_class.set(r, u.lang_spanish.get(r));
      return false;
    }
  }
  // Z3: the silent z after LL16 and a consonant.
  if (l.left() && r.text(L[16]) && l.letter(u.con)) return true;
  // Z4: a final z after LL8.
  if (l.left() && r.text(L[8]) && l.ends_morph(u.letter_end) && l.put(u.P[11])) return true;
  return l.put(u.P[10]);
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
