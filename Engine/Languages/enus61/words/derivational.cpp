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
#define OUTER_USES(X)                          \
  SUFFIX_FENCED_USES(X)                        \
  X(Ptr, root_start, "root_start")             \
  X(Ptr, root_end, "root_end")                 \
  X(Short, root_found, "root_found")           \
  X(Short, e_restore, "e_restore_mode")        \
  X(Short, undouble, "undouble_allowed")       \
  X(Short, i_to_y, "i_to_y_allowed")           \
  X(Short, schwa_l, "schwa_l_deletable")       \
  X(Rule, strip_suffix, "strip_suffix")        \
  X(Text, ess, "outer.ess")                    \
  X(Text, c1, "outer.c1")                      \
  X(Text, k1, "outer.k1")                      \
  X(Text, ish, "outer.ish")                    \
  X(Text, c2, "outer.c2")                      \
  X(Text, ship, "outer.ship")                  \
  X(Set, ess_roots, "outer.ess_roots")         \
  X(Rule, strip_ess, "strip_ess")              \
  X(Rule, ambiguous, "strip_ambig_suffix")     \
  X(Rule, compound, "split_final_compound")    \
  X(Rule, ly, "strip_ly_suffix")               \
  X(Rule, inner_adj, "strip_inner_adj_suffix") \
  X(Rule, nounadj, "strip_nounadj_suffix")     \
  X(Rule, ing, "strip_ing")
RVM_USES(OuterUses, OUTER_USES);

// The outermost endings: -ness, -ish, -ship.
bool strip_outer_suffix(Rule& r, const OuterUses& u) {
  Stripper<OuterUses> x(r, u);
  bool long_form = false, ship = false, cut = false;
  uint32_t s = 0;
  const uint32_t m1 = x.before(x.end(), {L(u.ess)});
  if (m1 != 0 && (s = x.before(m1, {L(u.c1)})) != 0) {
    if (const uint32_t m2 = x.before(s, {L(u.k1)}); m2 != 0) {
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
  } else if ((s = x.before(x.end(), {L(u.ish)})) != 0 && !x.stands(s, {C(), L(u.c2)})) {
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
#define NOUN_VERB_USES(X)                \
  SUFFIX_FENCED_USES(X)                  \
  X(Ptr, root_end, "root_end")           \
  X(Short, e_restore, "e_restore_mode")  \
  X(Short, undouble, "undouble_allowed") \
  X(Rule, strip_suffix, "strip_suffix")  \
  X(Text, ify, "noun_verb.ify")          \
  X(Text, en, "noun_verb.en")            \
  X(Text, k1, "noun_verb.k1")
RVM_USES(NounVerbUses, NOUN_VERB_USES);

// -ify and -en.
bool strip_noun_verb_suffix(Rule& r, const NounVerbUses& u) {
  Stripper<NounVerbUses> x(r, u);
  if (const uint32_t s = x.before(x.end(), {L(u.ify)}); s != 0) {
    x.cut(s);
    return true;
  }
  const uint32_t s = x.before(x.end(), {L(u.en)});
  if (s == 0 || x.stands(s, {L(u.k1)})) return false;
  x.allow({&u.e_restore, &u.undouble});
  x.cut(s);
  return true;
}

// ---------------------------------------------------------------------------
#define INNER_ADJ_USES(X)                   \
  SUFFIX_FENCED_USES(X)                     \
  X(Ptr, root_start, "root_start")          \
  X(Ptr, root_end, "root_end")              \
  X(Short, root_found, "root_found")        \
  X(Short, e_restore, "e_restore_mode")     \
  X(Short, undouble, "undouble_allowed")    \
  X(Short, i_to_y, "i_to_y_allowed")        \
  X(Short, schwa_l, "schwa_l_deletable")    \
  X(Rule, strip_suffix, "strip_suffix")     \
  X(Rule, one_syllable, "one_eng_syllable") \
  X(Text, less, "inner_adj.less")           \
  X(Text, ful, "inner_adj.ful")             \
  X(Text, able, "inner_adj.able")           \
  X(Text, ous, "inner_adj.ous")             \
  X(Text, ible, "inner_adj.ible")           \
  X(Text, tion, "inner_adj.tion")           \
  X(Text, ative, "inner_adj.ative")         \
  X(Text, ive, "inner_adj.ive")             \
  X(Text, k1, "inner_adj.k1")               \
  X(Text, c1, "inner_adj.c1")               \
  X(Text, c2, "inner_adj.c2")               \
  X(Text, c3, "inner_adj.c3")               \
  X(Text, c4, "inner_adj.c4")               \
  X(Text, c5, "inner_adj.c5")               \
  X(Text, c6, "inner_adj.c6")               \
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
    if (x.stands(s, {L(u.k1)})) return true;
    x.allow({&u.e_restore, &u.undouble, &u.i_to_y, &u.schwa_l});
    next = &u.ize;
  } else if (ends_in(u.ous)) {
    x.allow({&u.e_restore, &u.undouble, &u.schwa_l});
    next = &u.ing;
  } else if (ends_in(u.ible)) {
    x.allow({&u.i_to_y});
  } else if (ends_in(u.tion)) {
  } else if (ends_in(u.ative)) {
    if (x.stands(s, {L(u.c1)})) return true;
    // A root of one syllable that closes on one consonant after its vowel.
    if (x.one_syllable(s) && x.stands(s, {V(), N()})) return true;
    if (x.stands(s, {none_of({{V()}}), one_of({{L(u.c5)}, {L(u.c6)}}), one_of({{L(u.c2)}, {L(u.c3)}, {L(u.c4)}})}))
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
  X(Ptr, root_start, "root_start")               \
  X(Ptr, root_end, "root_end")                   \
  X(Short, root_found, "root_found")             \
  X(Short, e_restore, "e_restore_mode")          \
  X(Short, undouble, "undouble_allowed")         \
  X(Short, i_to_y, "i_to_y_allowed")             \
  X(Short, skip_checks, "skip_suffix_checks")    \
  X(Short, compound_allowed, "compound_allowed") \
  X(Rule, strip_suffix, "strip_suffix")          \
  X(Text, ist, "medial_noun.ist")                \
  X(Text, ment, "medial_noun.ment")              \
  X(Text, ent, "medial_noun.ent")                \
  X(Text, ance, "medial_noun.ance")              \
  X(Text, ition, "medial_noun.ition")            \
  X(Text, hood, "medial_noun.hood")              \
  X(Text, c1, "inner_adj.c1")                    \
  X(Text, c2, "medial_noun.c2")                  \
  X(Text, c3, "medial_noun.c3")                  \
  X(Text, c4, "medial_noun.c4")                  \
  X(Text, c5, "medial_noun.c5")                  \
  X(Text, c6, "medial_noun.c6")                  \
  X(Text, k1, "medial_noun.k1")                  \
  X(Text, k2, "medial_noun.k2")                  \
  X(Text, k3, "medial_noun.k3")                  \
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
    if (x.stands(s, {L(u.c1)})) return true;
    x.allow({&u.undouble});
    const bool root_keeps_its_end =
        x.stands(s, {L(u.k1)}) || x.stands(s, {L(u.k2)}) || x.stands(s, {none_of({{L(u.c3)}}), L(u.c2)}) ||
        x.stands(s, {none_of({{L(u.c5)}, {L(u.c3)}}), L(u.c4)});
    if (!root_keeps_its_end) x.allow({&u.e_restore});
  } else if (ends_in(u.ment)) {
    ment = true;
    if (x.stands(s, {L(u.c3)}) || x.stands(s, {L(u.c6)})) return true;
    // A root of one short syllable: the ending is part of it (moment).
    if (x.is_whole(s, {Cplus(), V()})) return true;
    x.allow({&u.i_to_y});
  } else if (ends_in(u.ent) || ends_in(u.ance)) {
  } else if (ends_in(u.ition)) {
    if (!x.stands(s, {L(u.k3)})) return true;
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
  X(Short, e_restore, "e_restore_mode")         \
  X(Short, undouble, "undouble_allowed")        \
  X(Short, i_to_y, "i_to_y_allowed")            \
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
  X(Text, c1, "inner_noun.c1")                  \
  X(Text, c2, "inner_noun.c2")                  \
  X(Text, c3, "inner_noun.c3")                  \
  X(Text, c4, "inner_noun.c4")                  \
  X(Text, c5, "inner_noun.c5")                  \
  X(Text, c6, "inner_noun.c6")                  \
  X(Text, c7, "inner_noun.c7")                  \
  X(Text, c8, "inner_noun.c8")                  \
  X(Text, c9, "inner_noun.c9")                  \
  X(Text, c11, "inner_noun.c11")                \
  X(Text, c12, "inner_noun.c12")                \
  X(Text, k1, "inner_noun.k1")                  \
  X(Text, k2, "inner_noun.k2")                  \
  X(Text, k3, "inner_noun.k3")                  \
  X(Text, k4, "inner_noun.k4")                  \
  X(Text, k5, "inner_noun.k5")                  \
  X(Text, k6, "inner_noun.k6")                  \
  X(Text, k7, "inner_noun.k7")                  \
  X(Text, k8, "inner_noun.k8")                  \
  X(Text, k9, "inner_noun.k9")                  \
  X(Text, k10, "inner_noun.k10")                \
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
    if (x.stands(s, {L(u.k1)}) || x.stands(s, {L(u.k2)})) {
      x.allow({&u.e_restore});
    } else if (x.stands(s, {L(u.c3), either(u.c1, u.c2)}) ||
               x.stands(s, {V(), Cplus(), V(), Cstar(), Is(u.s_letter.value)}) ||
               x.stands(s, {V(), Cplus(), V(), L(u.k3)})) {
    } else {
      return true;
    }
  } else if (ends_in(u.ory)) {
    if (x.stands(s, {Q(), one_of({{L(u.c8)}, {L(u.c4)}, {L(u.c9)}}), either(u.c6, u.c7), either(u.c4, u.c5)}))
      return true;
    if (x.stands(s, {C(), L(u.c2)})) return true;
    x.allow({&u.undouble, &u.schwa_l});
    if (!x.stands(s, {L(u.k4)})) x.allow({&u.e_restore});
    if (x.stands(s, {either(u.c7, u.k5), L(u.c11)})) u.suffix_stress.set(r, 2);
  } else if (ends_in(u.ee)) {
    const bool after = x.stands(s, {none_of({{L(u.k6)}, {L(u.k7)}}), L(u.c11)}) || x.stands(s, {L(u.c12)});
    if (!(after && x.follows(s, {L(u.k8)}))) return false;
  } else if (ends_in(u.ence)) {
    if (x.stands(s, {L(u.k9)})) return true;
    if (x.stands(s, {C({u.r_letter.value, u.l_letter.value}), either(u.c2, u.c8)})) return true;
    x.allow_all_repairs();
  } else if (ends_in(u.ery)) {
    if (x.stands(s, {L(u.k10)})) return true;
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
  X(Text, c1, "ess.c1")
RVM_USES(EssUses, ESS_USES);

// The feminine -ess, with the r of -tress (actress, waitress).
bool strip_ess(Rule& r, const EssUses& u) {
  Stripper<EssUses> x(r, u);
  uint32_t s = x.before(x.end(), {L(u.ess)});
  if (s == 0) return false;
  if (const uint32_t t = x.before(s, {C(), L(u.c1)}); t != 0)
    s = x.before(s, {L(u.c1)});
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
  X(Text, c2, "ize.c2")                          \
  X(Text, c3, "ize.c3")                          \
  X(Text, c4, "ize.c4")                          \
  X(Rule, insert_suffix, "insert_suffix")        \
  X(Rule, ize, "strip_ize")
RVM_USES(AtionUses, ATION_USES);

// -ation after -iz or -is: the verb's e comes back at once (organization:
// organize), and -ize is then cut off too.
bool strip_ation(Rule& r, const AtionUses& u) {
  Stripper<AtionUses> x(r, u);
  const uint32_t s = x.before(x.end(), {L(u.ation)});
  if (s == 0) return false;
  if (!x.stands(s, {L(u.c4), one_of({{L(u.c2)}, {L(u.c3)}})})) return true;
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
  X(Ptr, root_start, "root_start")               \
  X(Ptr, root_end, "root_end")                   \
  X(Short, root_found, "root_found")             \
  X(Short, e_restore, "e_restore_mode")          \
  X(Short, undouble, "undouble_allowed")         \
  X(Short, i_to_y, "i_to_y_allowed")             \
  X(Short, skip_checks, "skip_suffix_checks")    \
  X(Rule, strip_suffix, "strip_suffix")          \
  X(Rule, one_syllable, "one_eng_syllable")      \
  X(Value, r_letter, "inp.name=r")               \
  X(Value, e_letter, "inp.name=e")               \
  X(Value, o_letter, "inp.name=o")               \
  X(Text, y, "nounadj.y")                        \
  X(Text, al, "nounadj.al")                      \
  X(Text, ality, "nounadj.ality")                \
  X(Text, c1, "nounadj.c1")                      \
  X(Text, c2, "nounadj.c2")                      \
  X(Text, c3, "nounadj.c3")                      \
  X(Text, c4, "nounadj.c4")                      \
  X(Text, k1, "nounadj.k1")                      \
  X(Text, k2, "nounadj.k2")                      \
  X(Text, k3, "nounadj.k3")                      \
  X(Text, k4, "nounadj.k4")                      \
  X(Text, k5, "nounadj.k5")                      \
  X(Text, k6, "nounadj.k6")                      \
  X(Text, k7, "nounadj.k7")                      \
  X(Text, k8, "nounadj.k8")                      \
  X(Text, k9, "nounadj.k9")                      \
  X(Text, k10, "nounadj.k10")                    \
  X(Text, k11, "nounadj.k11")                    \
  X(Text, k12, "nounadj.k12")                    \
  X(Set, whole_al, "nounadj.whole_al")           \
  X(Rule, inner_adj, "strip_inner_adj_suffix")   \
  X(Rule, ation, "strip_ation")                  \
  X(Rule, inner_noun, "strip_inner_noun_suffix")
RVM_USES(NounAdjUses, NOUNADJ_USES);

// The endings of nouns and adjectives alike: -y (-ionary), -al, -ality.
bool strip_nounadj_suffix(Rule& r, const NounAdjUses& u) {
  Stripper<NounAdjUses> x(r, u);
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
    if (const uint32_t t = x.before(s, {L(u.k1)}); t != 0) {
      if (!x.stands(t, {L(u.k2)})) return true;
      s = t;
      x.allow({&u.skip_checks, &u.undouble, &u.e_restore});
    } else if (x.stands(s, {L(u.k3), C()}) ||
               x.stands(s, {one_of({{L(u.k5)}, {N(), V()}, {N(), L(u.k6)}}), L(u.k4)})) {
      x.allow({&u.undouble, &u.e_restore});
    } else if (x.stands(s, {one_of({{L(u.c1)}, {L(u.c2)}, {L(u.c3)}}), L(u.k7)})) {
      return true;
    } else if (!vowel_with_y(s) && x.one_syllable(s)) {
      x.allow({&u.undouble, &u.e_restore});
    } else {
      return true;
    }
  } else if ((s = x.before(x.end(), {L(u.al)})) != 0) {
    al = true;
    if (x.stands(s, {L(u.k8)})) {
    } else if (x.stands(s, {C({u.r_letter.value}), L(u.c4)})) {
      return true;
    } else if (x.in_set(u.whole_al, x.start(), x.end())) {
      x.allow({&u.skip_checks});
      x.allow_all_repairs();
    } else if (x.stands(s, {L(u.k9)}) || x.stands(s, {C(), L(u.k10)}) || x.stands(s, {C(), L(u.k11)}) ||
               x.stands(s, {L(u.k12)}) || x.stands(s, {L(u.k2)}) || (x.stands(s, {C()}) && x.one_syllable(s))) {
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
  X(Text, c1, "ize.c1")                             \
  X(Text, c2, "ize.c2")                             \
  X(Text, c3, "ize.c3")                             \
  X(Text, c4, "ize.c4")                             \
  X(Text, c5, "ize.c5")                             \
  X(Text, c6, "ize.c6")                             \
  X(Text, c7, "ize.c7")                             \
  X(Text, c8, "ize.c8")                             \
  X(Text, c9, "ize.c9")                             \
  X(Text, k1, "ize.k1")                             \
  X(Rule, ise_to_ize, "ise_to_ize")                 \
  X(Rule, nounadj, "strip_nounadj_suffix")          \
  X(Rule, delete_from_left, "delete_inp_from_left")
RVM_USES(IzeUses, IZE_USES);

// -ize, and -ise where it is the same ending (its s is written z before
// the cut, so the suffix's entry is found in one spelling).
bool strip_ize(Rule& r, const IzeUses& u) {
  Stripper<IzeUses> x(r, u);
  const uint32_t a1 = x.before(x.end(), {L(u.c1)});
  if (a1 == 0) return false;
  uint32_t s = 0;
  const uint32_t a2 = x.before(a1, {L(u.c2)});
  if (a2 != 0) s = x.before(a2, {L(u.c4)});
  const bool first_spelling = s != 0;
  if (!first_spelling) s = x.before(a1, {L(u.c4), L(u.c3)});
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
  if (x.stands(s, {L(u.c5)}) || x.stands(s, {L(u.c6)})) return true;
  if (x.stands(s, {none_of({{V()}}), one_of({{L(u.c6)}, {L(u.c9)}}), one_of({{L(u.c7)}, {L(u.c8)}})}))
    x.allow({&u.e_restore});
  if (x.cut(s)) {
    if (!x.root_found()) r.call(u.nounadj);
  } else if (x.follows(x.end(), {L(u.k1)})) {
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
  X(Text, z, "ize.c3")                  \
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
  X(Ptr, root_start, "root_start")               \
  X(Ptr, root_end, "root_end")                   \
  X(Short, root_found, "root_found")             \
  X(Short, skip_checks, "skip_suffix_checks")    \
  X(Short, compound_allowed, "compound_allowed") \
  X(Rule, strip_suffix, "strip_suffix")          \
  X(Short, tagging_pass, "tagging_pass")         \
  X(Text, c1, "ambiguous.c1")                    \
  X(Text, c2, "ambiguous.c2")                    \
  X(Text, c3, "ambiguous.c3")                    \
  X(Text, c4, "ambiguous.c4")                    \
  X(Text, k1, "ambiguous.k1")                    \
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
  uint32_t s = x.before(x.end(), {L(u.c4), one_of({{L(u.c2)}, {L(u.c3)}}), L(u.c1)});
  const bool ity = s != 0;
  if (ity) {
    if (!x.stands(s, {spelling::any(), spelling::any(), spelling::any()})) return true;
    if (x.stands(s, {L(u.k1)})) return false;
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
