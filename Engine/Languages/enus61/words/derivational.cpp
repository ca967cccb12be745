// The derivational endings: each stripper recognises one family of
// endings at the end of the root candidate, checks the letters before it,
// says which repairs of the root the ending allows and asks the suffix
// frame to cut it. After a cut a stripper offers the shorter root to the
// strippers of the endings that may stand inside its own, so that a root
// with two or three derivational endings loses them one after the other
// from the right (care-less-ness, organ-iz-ation-al).
#include "Engine/Languages/enus61/words/stripper.h"

namespace enus61 {
namespace {

using rvm::Rule;
using spelling::C;
using spelling::Cplus;
using spelling::Cstar;
using spelling::El;
using spelling::Is;
using spelling::L;
using spelling::N;
using spelling::none_of;
using spelling::one_of;
using spelling::Q;
using spelling::V;

// ---------------------------------------------------------------------------
#define OUTER_SUFFIX_USES(X)                          \
  SUFFIX_FENCED_USES(X)                        \
  SUFFIX_ROOT_USES(X)                          \
  SUFFIX_REPAIR_USES(X)                        \
  X(Short, schwa_l, "schwa_l_deletable")       \
  X(Rule, strip_suffix, "strip_suffix")        \
  X(Text, ess, "outer.ess")                    \
  X(Text, n, "outer.n")                        \
  X(Text, qu, "outer.qu")                      \
  X(Text, ish, "outer.ish")                    \
  X(Text, l, "outer.l")                        \
  X(Text, ship, "outer.ship")                  \
  X(Set, ess_roots, "outer.ess_roots")         \
  X(Rule, strip_ess, "strip_ess")              \
  X(Rule, ambiguous, "strip_ambig_suffix")     \
  X(Rule, compound, "split_final_compound")    \
  X(Rule, ly, "strip_ly_suffix")               \
  X(Rule, inner_adj, "strip_inner_adj_suffix") \
  X(Rule, nounadj, "strip_nounadj_suffix")     \
  X(Rule, ing, "strip_ing")
RVM_USES(OuterSuffixUses, OUTER_SUFFIX_USES);

// The outermost endings: -ness, -ish, -ship.
bool strip_outer_suffix(Rule& r, const OuterSuffixUses& u) {
  Stripper<OuterSuffixUses> x(r, u);
  bool long_form = false, ship = false, cut = false;
  uint32_t s = 0;
  const uint32_t m1 = x.before(x.end(), {L(u.ess)});
  if (m1 != 0 && (s = x.before(m1, {L(u.n)})) != 0) {
    if (const uint32_t m2 = x.before(s, {L(u.qu)}); m2 != 0) {
      long_form = true;
      x.allow_all_repairs();
      cut = x.cut(m2);
    } else if (x.in_set(u.ess_roots, x.start(), m1)) {
      // baroness, lioness: the ending is the feminine one.
      r.call(u.strip_ess);
      return true;
    } else {
      x.allow({&u.i_to_y});
      cut = x.cut(s);
    }
  } else if ((s = x.before(x.end(), {L(u.ish)})) != 0 && !x.stands(s, {C(), L(u.l)})) {
    x.allow({&u.e_restore, &u.undouble, &u.i_to_y, &u.schwa_l});
    cut = x.cut(s);
  } else if ((s = x.before(x.end(), {L(u.ship)})) != 0) {
    ship = true;
    cut = x.cut(s);
  } else {
    return false;
  }
  if (!cut || x.root_found() || long_form) return true;
  if (ship) {
    r.call(u.ambiguous);
    return true;
  }
  x.first_success({&u.compound, &u.ly, &u.inner_adj, &u.nounadj, &u.ing});
  return true;
}

// ---------------------------------------------------------------------------
#define NOUN_VERB_SUFFIX_USES(X)                \
  SUFFIX_FENCED_USES(X)                  \
  X(Ptr, root_end, "root_end")           \
  X(Short, e_restore, "e_restore_mode")  \
  X(Short, undouble, "undouble_allowed") \
  X(Rule, strip_suffix, "strip_suffix")  \
  X(Text, ify, "noun_verb.ify")          \
  X(Text, en, "noun_verb.en")            \
  X(Text, kitch, "noun_verb.kitch")
RVM_USES(NounVerbSuffixUses, NOUN_VERB_SUFFIX_USES);

// -ify and -en.
bool strip_noun_verb_suffix(Rule& r, const NounVerbSuffixUses& u) {
  Stripper<NounVerbSuffixUses> x(r, u);
  if (const uint32_t s = x.before(x.end(), {L(u.ify)}); s != 0) {
    x.cut(s);
    return true;
  }
  const uint32_t s = x.before(x.end(), {L(u.en)});
  if (s == 0 || x.stands(s, {L(u.kitch)})) return false;
  x.allow({&u.e_restore, &u.undouble});
  x.cut(s);
  return true;
}

// ---------------------------------------------------------------------------
#define INNER_ADJ_USES(X)                   \
  SUFFIX_FENCED_USES(X)                     \
  SUFFIX_ROOT_USES(X)                       \
  SUFFIX_REPAIR_USES(X)                     \
  X(Short, schwa_l, "schwa_l_deletable")    \
  X(Rule, strip_suffix, "strip_suffix")     \
  X(Rule, one_syllable, "one_eng_syllable") \
  X(Text, less, "inner_adj.less")           \
  X(Text, ful, "inner_adj.ful")             \
  X(Text, able, "inner_adj.able")           \
  X(Text, ous, "inner_adj.ous")             \
  X(Text, ible, "inner_adj.ible")           \
  X(Text, tion, "inner_adj.tion")           \
  X(Text, a, "inner_adj.a")                 \
  X(Text, ative, "inner_adj.ative")         \
  X(Text, ive, "inner_adj.ive")             \
  X(Text, et, "inner_adj.et")               \
  X(Text, s, "inner_adj.s")                 \
  X(Text, r, "inner_adj.r")                 \
  X(Text, n, "inner_adj.n")                 \
  X(Text, m, "inner_adj.m")                 \
  X(Text, u, "inner_adj.u")                 \
  X(Text, o, "inner_adj.o")                 \
  X(Rule, ize, "strip_ize")                 \
  X(Rule, ing, "strip_ing")
RVM_USES(InnerAdjUses, INNER_ADJ_USES);

// The adjective endings inside others: -less, -ful, -able, -ous, -ible,
// -like, -ative, -ive.
bool strip_inner_adj_suffix(Rule& r, const InnerAdjUses& u) {
  Stripper<InnerAdjUses> x(r, u);
  uint32_t s = 0;
  auto ends_in = [&](const rvm::use::Text& e) { return (s = x.before(x.end(), {L(e)})) != 0; };
  // Which rule the shorter root is offered to after a cut.
  const rvm::use::Rule* next = nullptr;
  if (ends_in(u.less) || ends_in(u.ful)) {
    x.allow({&u.i_to_y});
    next = &u.ing;
  } else if (ends_in(u.able)) {
    if (x.stands(s, {L(u.et)})) return true;
    x.allow({&u.e_restore, &u.undouble, &u.i_to_y, &u.schwa_l});
    next = &u.ize;
  } else if (ends_in(u.ous)) {
    x.allow({&u.e_restore, &u.undouble, &u.schwa_l});
    next = &u.ing;
  } else if (ends_in(u.ible)) {
    x.allow({&u.i_to_y});
  } else if (ends_in(u.tion)) {
    // -ation goes whole where the root before it can stand: the suffix
    // dictionary gives it its phones and the main stress on its a
    // (gamification, blantation); cut as -tion, the root kept the a at its
    // end and stressed it as a root of its own (ga.'mi.fi.ca-tion). After
    // r the -tion cut stays: the word stress stresses a root in -ra before
    // -tion on its a already, and the r then begins that syllable
    // (prepa.ra-tion), where a root in r closes its own (prep.ar-ation).
    if (const uint32_t a = x.before(s, {L(u.a)}); a != 0 && !x.stands(a, {L(u.r)}) && x.cut(a)) return true;
  } else if (ends_in(u.ative)) {
    if (x.stands(s, {L(u.s)})) return true;
    // A root of one syllable that closes on one consonant after its vowel.
    if (x.one_syllable(s) && x.stands(s, {V(), N()})) return true;
    if (x.stands(s, {none_of({{V()}}), one_of({{L(u.u)}, {L(u.o)}}), one_of({{L(u.r)}, {L(u.n)}, {L(u.m)}})}))
      x.allow({&u.e_restore});
  } else if (!ends_in(u.ive)) {
    return false;
  }
  if (x.cut(s) && next != nullptr && !x.root_found()) r.call(*next);
  return true;
}

// ---------------------------------------------------------------------------
#define MEDIAL_NOUN_USES(X)                      \
  SUFFIX_FENCED_USES(X)                          \
  SUFFIX_ROOT_USES(X)                            \
  SUFFIX_REPAIR_USES(X)                          \
  X(Short, skip_checks, "skip_suffix_checks")    \
  X(Short, compound_allowed, "compound_allowed") \
  X(Rule, strip_suffix, "strip_suffix")          \
  X(Text, ist, "medial_noun.ist")                \
  X(Text, ment, "medial_noun.ment")              \
  X(Text, ent, "medial_noun.ent")                \
  X(Text, ance, "medial_noun.ance")              \
  X(Text, ition, "medial_noun.ition")            \
  X(Text, hood, "medial_noun.hood")              \
  X(Text, s, "inner_adj.s")                      \
  X(Text, r, "medial_noun.r")                    \
  X(Text, m, "medial_noun.m")                    \
  X(Text, t, "medial_noun.t")                    \
  X(Text, a, "medial_noun.a")                    \
  X(Text, i, "medial_noun.i")                    \
  X(Text, al, "medial_noun.al")                  \
  X(Text, on, "medial_noun.on")                  \
  X(Text, add, "medial_noun.add")                \
  X(Rule, ize, "strip_ize")                      \
  X(Rule, ly, "strip_ly_suffix")                 \
  X(Rule, noun_verb, "strip_noun_verb_suffix")   \
  X(Rule, inner_noun, "strip_inner_noun_suffix") \
  X(Rule, nounadj, "strip_nounadj_suffix")       \
  X(Rule, ambiguous, "strip_ambig_suffix")
RVM_USES(MedialNounUses, MEDIAL_NOUN_USES);

// The noun endings between a root and the outer ones: -ist, -ment, -dom,
// -ance, -ition (addition), -hood.
bool strip_medial_noun_suffix(Rule& r, const MedialNounUses& u) {
  Stripper<MedialNounUses> x(r, u);
  uint32_t s = 0;
  auto ends_in = [&](const rvm::use::Text& e) { return (s = x.before(x.end(), {L(e)})) != 0; };
  bool ment = false;
  if (ends_in(u.ist)) {
    if (x.stands(s, {L(u.s)})) return true;
    x.allow({&u.undouble});
    const bool root_keeps_its_end =
        x.stands(s, {L(u.al)}) || x.stands(s, {L(u.on)}) || x.stands(s, {none_of({{L(u.m)}}), L(u.r)}) ||
        x.stands(s, {none_of({{L(u.a)}, {L(u.m)}}), L(u.t)});
    if (!root_keeps_its_end) x.allow({&u.e_restore});
  } else if (ends_in(u.ment)) {
    ment = true;
    if (x.stands(s, {L(u.m)}) || x.stands(s, {L(u.i)})) return true;
    // A root of one short syllable: the ending is part of it (moment).
    if (x.is_whole(s, {Cplus(), V()})) return true;
    x.allow({&u.i_to_y});
  } else if (ends_in(u.ent) || ends_in(u.ance)) {
  } else if (ends_in(u.ition)) {
    if (!x.stands(s, {L(u.add)})) return true;
    x.allow({&u.skip_checks});
  } else if (ends_in(u.hood)) {
    x.allow({&u.i_to_y});
  } else {
    return false;
  }
  if (!x.cut(s)) return true;
  x.forbid_compounds();
  if (x.root_found()) return true;
  if (ment)
    r.call(u.ize);
  else
    x.first_success({&u.ly, &u.noun_verb, &u.inner_noun, &u.nounadj, &u.ambiguous});
  return true;
}

// ---------------------------------------------------------------------------
#define INNER_NOUN_USES(X)                      \
  SUFFIX_FENCED_USES(X)                         \
  X(Ptr, root_end, "root_end")                  \
  SUFFIX_REPAIR_USES(X)                         \
  X(Short, schwa_l, "schwa_l_deletable")        \
  X(Rule, strip_suffix, "strip_suffix")         \
  X(Value, s_letter, "inp.name=s")              \
  X(Value, r_letter, "inp.name=r")              \
  X(Value, l_letter, "inp.name=l")              \
  X(Short, suffix_stress, "suffix_stress_type") \
  X(Text, or_, "inner_noun.or")                 \
  X(Text, ory, "inner_noun.ory")                \
  X(Text, ee, "inner_noun.ee")                  \
  X(Text, ence, "inner_noun.ence")              \
  X(Text, ery, "inner_noun.ery")                \
  X(Text, tionary, "inner_noun.tionary")        \
  X(Text, ism, "inner_noun.ism")                \
  X(Text, t, "inner_noun.t")                    \
  X(Text, s, "inner_noun.s")                    \
  X(Text, c, "inner_noun.c")                    \
  X(Text, i, "inner_noun.i")                    \
  X(Text, a, "inner_noun.a")                    \
  X(Text, e, "inner_noun.e")                    \
  X(Text, o, "inner_noun.o")                    \
  X(Text, y, "inner_noun.y")                    \
  X(Text, at, "inner_noun.at")                  \
  X(Text, ut, "inner_noun.ut")                  \
  X(Text, nt, "inner_noun.nt")                  \
  X(Text, it, "inner_noun.it")                  \
  X(Text, en, "inner_noun.en")                  \
  X(Text, mit, "inner_noun.mit")                \
  X(Text, ci, "inner_noun.ci")                  \
  X(Text, ll, "inner_noun.ll")                  \
  X(Rule, strip_ess, "strip_ess")
RVM_USES(InnerNounUses, INNER_NOUN_USES);

// The noun endings next to the root: -or, -ory, -ee, -ence, -ery, the
// feminine -ess, -ization, -ism.
bool strip_inner_noun_suffix(Rule& r, const InnerNounUses& u) {
  Stripper<InnerNounUses> x(r, u);
  uint32_t s = 0;
  auto ends_in = [&](const rvm::use::Text& e) { return (s = x.before(x.end(), {L(e)})) != 0; };
  auto either = [](const rvm::use::Text& a, const rvm::use::Text& b) { return one_of({{L(a)}, {L(b)}}); };
  if (ends_in(u.or_)) {
    if (x.stands(s, {L(u.at)}) || x.stands(s, {L(u.ut)})) {
      x.allow({&u.e_restore});
    } else if (x.stands(s, {L(u.c), either(u.t, u.s)}) ||
               x.stands(s, {V(), Cplus(), V(), Cstar(), Is(u.s_letter.value)}) ||
               x.stands(s, {V(), Cplus(), V(), L(u.nt)})) {
    } else {
      return true;
    }
  } else if (ends_in(u.ory)) {
    if (x.stands(s, {Q(), one_of({{L(u.e)}, {L(u.t)}, {L(u.o)}}), either(u.i, u.a), either(u.t, u.s)}))
      return true;
    if (x.stands(s, {C(), L(u.s)})) return true;
    x.allow({&u.undouble, &u.schwa_l});
    if (!x.stands(s, {L(u.it)})) x.allow({&u.e_restore});
    if (x.stands(s, {either(u.a, u.en), L(u.t)})) u.suffix_stress.set(r, 2);
  } else if (ends_in(u.ee)) {
    const bool after = x.stands(s, {none_of({{L(u.mit)}, {L(u.ut)}}), L(u.t)}) || x.stands(s, {L(u.y)});
    if (!(after && x.follows(s, {L(u.ee)}))) return false;
  } else if (ends_in(u.ence)) {
    if (x.stands(s, {L(u.ci)})) return true;
    if (x.stands(s, {C({u.r_letter.value, u.l_letter.value}), either(u.s, u.e)})) return true;
    x.allow_all_repairs();
  } else if (ends_in(u.ery)) {
    if (x.stands(s, {L(u.ll)})) return true;
    x.allow_all_repairs();
  } else if (r.call(u.strip_ess)) {
    // The feminine ending was cut; the frame's refusal of a cut at an
    // unset position takes back the permissions it may have left.
    x.cut(0);
    return true;
  } else if (ends_in(u.tionary)) {
    x.allow({&u.e_restore, &u.undouble, &u.i_to_y, &u.schwa_l});
  } else if (!ends_in(u.ism)) {
    return false;
  }
  x.cut(s);
  return true;
}

// ---------------------------------------------------------------------------
#define ESS_USES(X)                     \
  SUFFIX_FENCED_USES(X)                 \
  X(Ptr, root_end, "root_end")          \
  X(Short, e_restore, "e_restore_mode") \
  X(Rule, strip_suffix, "strip_suffix") \
  X(Text, ess, "ess.ess")               \
  X(Text, n, "ess.n")
RVM_USES(EssUses, ESS_USES);

// The feminine -ess, with the r of -tress (actress, waitress).
bool strip_ess(Rule& r, const EssUses& u) {
  Stripper<EssUses> x(r, u);
  uint32_t s = x.before(x.end(), {L(u.ess)});
  if (s == 0) return false;
  if (const uint32_t t = x.before(s, {C(), L(u.n)}); t != 0)
    s = x.before(s, {L(u.n)});
  else
    x.allow({&u.e_restore});
  x.cut(s);
  return true;
}

// ---------------------------------------------------------------------------
#define ATION_USES(X)                            \
  SUFFIX_FENCED_USES(X)                          \
  X(Ptr, root_end, "root_end")                   \
  X(Short, root_found, "root_found")             \
  X(Short, e_restore, "e_restore_mode")          \
  X(Short, compound_allowed, "compound_allowed") \
  X(Text, ation, "ation.ation")                  \
  X(Text, s, "ize.s")                            \
  X(Text, z, "ize.z")                            \
  X(Text, i, "ize.i")                            \
  X(Rule, insert_suffix, "insert_suffix")        \
  X(Rule, ize, "strip_ize")
RVM_USES(AtionUses, ATION_USES);

// -ation after -iz or -is: the verb's e comes back at once (organization:
// organize), and -ize is then cut off too.
bool strip_ation(Rule& r, const AtionUses& u) {
  Stripper<AtionUses> x(r, u);
  const uint32_t s = x.before(x.end(), {L(u.ation)});
  if (s == 0) return false;
  if (!x.stands(s, {L(u.i), one_of({{L(u.s)}, {L(u.z)}})})) return true;
  u.e_restore.set(r, 2);
  const rvm::PtrVar at = r.ptr_local();
  at.set(r, s);
  r.call(u.insert_suffix, at);
  x.forbid_compounds();
  if (!x.root_found()) r.call(u.ize);
  return true;
}

// ---------------------------------------------------------------------------
#define NOUNADJ_USES(X)                          \
  SUFFIX_FENCED_USES(X)                          \
  SUFFIX_ROOT_USES(X)                            \
  SUFFIX_REPAIR_USES(X)                          \
  X(Short, skip_checks, "skip_suffix_checks")    \
  X(Rule, strip_suffix, "strip_suffix")          \
  X(Rule, one_syllable, "one_eng_syllable")      \
  X(Value, r_letter, "inp.name=r")               \
  X(Value, e_letter, "inp.name=e")               \
  X(Value, o_letter, "inp.name=o")               \
  X(Text, y, "nounadj.y")                        \
  X(Text, al, "nounadj.al")                      \
  X(Text, ality, "nounadj.ality")                \
  X(Text, s, "nounadj.s")                        \
  X(Text, t, "nounadj.t")                        \
  X(Text, k, "nounadj.k")                        \
  X(Text, i, "nounadj.i")                        \
  X(Text, ar, "nounadj.ar")                      \
  X(Text, ion, "nounadj.ion")                    \
  X(Text, ea, "nounadj.ea")                      \
  X(Text, nn, "nounadj.nn")                      \
  X(Text, ai, "nounadj.ai")                      \
  X(Text, ou, "nounadj.ou")                      \
  X(Text, le, "nounadj.le")                      \
  X(Text, ic, "nounadj.ic")                      \
  X(Text, ment, "nounadj.ment")                  \
  X(Text, tur, "nounadj.tur")                    \
  X(Text, iv, "nounadj.iv")                      \
  X(Text, ers, "nounadj.ers")                    \
  X(Set, whole_al, "nounadj.whole_al")           \
  X(Rule, inner_adj, "strip_inner_adj_suffix")   \
  X(Rule, ation, "strip_ation")                  \
  X(Rule, inner_noun, "strip_inner_noun_suffix")
RVM_USES(NounAdjSuffixUses, NOUNADJ_USES);

// The endings of nouns and adjectives alike: -y (-ionary), -al, -ality.
bool strip_nounadj_suffix(Rule& r, const NounAdjSuffixUses& u) {
  Stripper<NounAdjSuffixUses> x(r, u);
  uint32_t s = 0;
  bool al = false;
  // A vowel before the y makes one vowel of the two (boy, decay, convey):
  // there is no -y to cut, unless that vowel is the silent e of a root
  // (lacey, dicey, bogey; joey: joe).
  const auto vowel_with_y = [&](uint32_t at) {
    const spelling::El e = spelling::Is(u.e_letter.value), o = spelling::Is(u.o_letter.value);
    return x.stands(at, {V()}) && !x.stands(at, {V(), C(), e}) && !x.stands(at, {o, e});
  };
  if ((s = x.before(x.end(), {L(u.y)})) != 0) {
    if (const uint32_t t = x.before(s, {L(u.ar)}); t != 0) {
      if (!x.stands(t, {L(u.ion)})) return true;
      s = t;
      x.allow({&u.skip_checks, &u.undouble, &u.e_restore});
    } else if (x.stands(s, {L(u.ea), C()}) ||
               x.stands(s, {one_of({{L(u.ai)}, {N(), V()}, {N(), L(u.ou)}}), L(u.nn)})) {
      x.allow({&u.undouble, &u.e_restore});
    } else if (x.stands(s, {one_of({{L(u.s)}, {L(u.t)}, {L(u.k)}}), L(u.le)})) {
      return true;
    } else if (!vowel_with_y(s) && x.one_syllable(s)) {
      x.allow({&u.undouble, &u.e_restore});
    } else {
      return true;
    }
  } else if ((s = x.before(x.end(), {L(u.al)})) != 0) {
    al = true;
    if (x.stands(s, {L(u.ic)})) {
    } else if (x.stands(s, {C({u.r_letter.value}), L(u.i)})) {
      return true;
    } else if (x.in_set(u.whole_al, x.start(), x.end())) {
      x.allow({&u.skip_checks});
      x.allow_all_repairs();
    } else if (x.stands(s, {L(u.ment)}) || x.stands(s, {C(), L(u.tur)}) || x.stands(s, {C(), L(u.iv)}) ||
               x.stands(s, {L(u.ers)}) || x.stands(s, {L(u.ion)}) || (x.stands(s, {C()}) && x.one_syllable(s))) {
      x.allow_all_repairs();
    } else {
      return true;
    }
  } else if ((s = x.before(x.end(), {L(u.ality)})) != 0) {
    if (!x.stands(s, {V()})) return false;
    x.allow_all_repairs();
  } else {
    return false;
  }
  if (!x.cut(s) || x.root_found()) return true;
  if (al) {
    if (!r.call(u.inner_adj)) r.call(u.ation);
  } else {
    r.call(u.inner_noun);
  }
  return true;
}

// ---------------------------------------------------------------------------
#define IZE_USES(X)                                 \
  SUFFIX_FENCED_USES(X)                             \
  X(Value, y, "inp.name=y")                         \
  X(Ptr, root_end, "root_end")                      \
  X(Short, root_found, "root_found")                \
  X(Short, e_restore, "e_restore_mode")             \
  X(Rule, strip_suffix, "strip_suffix")             \
  X(Text, e, "ize.e")                               \
  X(Text, s, "ize.s")                               \
  X(Text, z, "ize.z")                               \
  X(Text, i, "ize.i")                               \
  X(Text, p, "ize.p")                               \
  X(Text, r, "ize.r")                               \
  X(Text, t, "ize.t")                               \
  X(Text, c, "ize.c")                               \
  X(Text, u, "ize.u")                               \
  X(Text, ation, "ize.ation")                       \
  X(Rule, ise_to_ize, "ise_to_ize")                 \
  X(Rule, nounadj, "strip_nounadj_suffix")          \
  X(Rule, delete_from_left, "delete_inp_from_left")
RVM_USES(IzeUses, IZE_USES);

// -ize, and -ise where it is the same ending (its s is written z before
// the cut, so the suffix's entry is found in one spelling).
bool strip_ize(Rule& r, const IzeUses& u) {
  Stripper<IzeUses> x(r, u);
  const uint32_t a1 = x.before(x.end(), {L(u.e)});
  if (a1 == 0) return false;
  uint32_t s = 0;
  const uint32_t a2 = x.before(a1, {L(u.s)});
  if (a2 != 0) s = x.before(a2, {L(u.i)});
  const bool first_spelling = s != 0;
  if (!first_spelling) s = x.before(a1, {L(u.i), L(u.z)});
  if (s == 0) return false;
  if (x.stands(s, {V()})) return true;
  // A vowel (or y) somewhere before the ending, inside the morph.
  if (!x.stands(s, {one_of({{V()}, {Is(u.y.value)}}), spelling::Nstar()})) return true;
  if (first_spelling) {
    const rvm::PtrVar first = r.ptr_local(), second = r.ptr_local();
    first.set(r, a2);
    second.set(r, a1);
    if (!r.call(u.ise_to_ize, first, second)) return true;
  }
  if (x.stands(s, {L(u.p)}) || x.stands(s, {L(u.r)})) return true;
  if (x.stands(s, {none_of({{V()}}), one_of({{L(u.r)}, {L(u.u)}}), one_of({{L(u.t)}, {L(u.c)}})}))
    x.allow({&u.e_restore});
  if (x.cut(s)) {
    if (!x.root_found()) r.call(u.nounadj);
  } else if (x.follows(x.end(), {L(u.ation)})) {
    // The e that -ation's cut put back, where the -ize cut was refused.
    const uint32_t last = x.before(x.end(), {spelling::any()});
    if (last != 0) {
      const rvm::PtrVar from = r.ptr_local(), to = r.ptr_local();
      from.set(r, last);
      to.set(r, x.end());
      r.call(u.delete_from_left, from, to);
    }
  }
  return true;
}

#define ISE_USES(X)                     \
  X(Stream, inp, "inp")                 \
  X(Ptr, root_start, "root_start")      \
  X(Ptr, root_end, "root_end")          \
  X(Text, z, "ize.z")                   \
  X(Set, keeps_ise, "ize.keeps_ise")    \
  X(Rule, lex_prefix, "has_lex_prefix")
RVM_USES(IseUses, ISE_USES);

// The s of -ise becomes z, unless the root is one whose -ise is no verb
// ending (advertise, compromise) or begins with a prefix of its own.
bool ise_to_ize(Rule& r, const IseUses& u, rvm::PtrVar first, rvm::PtrVar second) {
  if (r.call(u.lex_prefix, u.root_start, u.root_end)) return false;
  if (r.in_set(u.keeps_ise, u.inp, u.root_start, u.root_end)) return false;
  return r.insert(u.z, first, second) || r.insert(u.z, first, second);
}

// ---------------------------------------------------------------------------
#define AMBIGUOUS_USES(X)                        \
  SUFFIX_FENCED_USES(X)                          \
  SUFFIX_ROOT_USES(X)                            \
  X(Short, skip_checks, "skip_suffix_checks")    \
  X(Short, compound_allowed, "compound_allowed") \
  X(Rule, strip_suffix, "strip_suffix")          \
  X(Short, tagging_pass, "tagging_pass")         \
  X(Text, y, "ambiguous.y")                      \
  X(Text, t, "ambiguous.t")                      \
  X(Text, f_letter, "ambiguous.f")               \
  X(Text, i, "ambiguous.i")                      \
  X(Text, il, "ambiguous.il")                    \
  X(Text, wise, "ambiguous.wise")                \
  X(Text, esque, "ambiguous.esque")              \
  X(Set, not_suffix, "ambiguous.not_ity")        \
  X(Set, e2_roots, "ambiguous.wise_roots")       \
  X(Set, e3_roots, "ambiguous.esque_roots")      \
  X(Rule, strip_s, "strip_s")                    \
  X(Rule, compound, "split_final_compound")
RVM_USES(AmbiguousUses, AMBIGUOUS_USES);

// Endings that are suffixes only after some roots: -ity and -ify after a
// root of three letters or more (sanity, entity, classify), -wise and
// -esque after the roots listed for them (clockwise, picturesque).
bool strip_ambig_suffix(Rule& r, const AmbiguousUses& u) {
  if (u.tagging_pass.get(r) == 1) return false;
  Stripper<AmbiguousUses> x(r, u);
  uint32_t s = x.before(x.end(), {L(u.i), one_of({{L(u.t)}, {L(u.f_letter)}}), L(u.y)});
  const bool ity = s != 0;
  if (ity) {
    if (!x.stands(s, {spelling::any(), spelling::any(), spelling::any()})) return true;
    if (x.stands(s, {L(u.il)})) return false;
    if (x.in_set(u.not_suffix, x.start(), s)) return false;
  } else if ((s = x.before(x.end(), {L(u.wise)})) != 0) {
    if (!x.in_set(u.e2_roots, x.start(), s)) return false;
    x.allow({&u.skip_checks});
  } else if ((s = x.before(x.end(), {L(u.esque)})) != 0) {
    if (!x.in_set(u.e3_roots, x.start(), s)) return false;
    x.allow({&u.skip_checks});
  } else {
    return false;
  }
  if (!x.cut(s)) return true;
  if (!ity) x.forbid_compounds();
  if (x.root_found()) return true;
  if (!r.call(u.strip_s) && ity) r.call(u.compound);
  return true;
}

}  // namespace

RVM_SHARED(strip_outer_suffix);
RVM_SHARED(strip_noun_verb_suffix);
RVM_SHARED(strip_inner_adj_suffix);
RVM_SHARED(strip_medial_noun_suffix);
RVM_SHARED(strip_inner_noun_suffix);
RVM_SHARED(strip_ess);
RVM_SHARED(strip_ation);
RVM_SHARED(strip_nounadj_suffix);
RVM_SHARED(strip_ize);
RVM_SHARED(ise_to_ize);
RVM_SHARED(strip_ambig_suffix);

}  // namespace enus61
