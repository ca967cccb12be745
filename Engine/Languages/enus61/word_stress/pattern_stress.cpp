// Root stress by spelling: the endings that put secondary stress on the
// root's last syllable, the endings that stress its penultimate, the
// endings that put primary stress on its antepenultimate, the two endings whose stressed syllable depends on the
// letters before them and on the root's length, and the extra stress on
// an unstressed first syllable that the root's beginning or ending calls
// for.
#include "Engine/Languages/enus61/word_stress/spelling.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using spelling::C;
using spelling::Cplus;
using spelling::Cstar;
using spelling::El;
using spelling::Is;
using spelling::keep;
using spelling::L;
using spelling::most;
using spelling::N;
using spelling::none_of;
using spelling::Nplus;
using spelling::Nstar;
using spelling::one_of;
using spelling::Q;
using spelling::V;

using spelling::kA;
using spelling::kE;
using spelling::kI;
using spelling::kO;
using spelling::kC;
using spelling::kL;
using spelling::kN;
using spelling::kR;
using spelling::kX;
using spelling::kY;

// Every rule below that has a strong member places its stress through this helper, whatever its
// table type. The value is the grade, 1 for primary and 2 for secondary, and the count is how many
// syllables lie between the stressed one and the root's end: (1, 0) stresses the last syllable,
// (2, 1) puts secondary stress on the penultimate and (1, 2) primary stress on the
// antepenultimate. The outcome of the call is not looked at, so callers return true once they have
// asked for it.
template <class U>
void alternation(Rule& r, const U& u, int16_t value, int16_t count) {
  // The called rule takes rule variables, not plain numbers, so both values are first put into
  // locals made for this one call.
  const ShortVar s = r.short_local(value), n = r.short_local(count);
  r.call(u.strong, s, n);
}

// ---------------------------------------------------------------------------
#define FINAL_ONE_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Stream, morph, "morph")                   \
  X(Stream, syllable, "syllable")             \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Value, clitic, "morph.type=clitic")       \
  X(Value, s_morph, "morph.type=s")           \
  X(Value, suf, "morph.name=suf")             \
  X(Ptr, curr_morph, "curr_morph")            \
  X(Ptr, morph_end, "morph_end")              \
  X(Ptr, word_end, "current_word_end")        \
  X(Short, sylls, "numSylls")                 \
  X(Short, origin, "word_origin_lang")        \
  X(Short, french, "lang_french")             \
  X(Short, final_mark, "final_stress_mark")   \
  X(Set, s477, "final_whole_root")            \
  X(Rule, strong, "apply_strong_alternation") \
  X(Rule, long_alt, "apply_long_alternation") \
  X(Rule, zero, "zero_stress_syll")           \
  X(Text, a, "stress.a")                      \
  X(Text, n, "stress.n")                      \
  X(Text, u, "stress.u")                      \
  X(Text, o, "stress.o")                      \
  X(Text, e, "stress.e")                      \
  X(Text, m, "stress.m")                      \
  X(Text, t, "stress.t")                      \
  X(Text, que, "stress.que")                  \
  X(Text, lest, "stress.lest")                \
  X(Text, esce, "stress.esce")                \
  X(Text, rol, "stress.rol")                  \
  X(Text, l, "stress.l")                      \
  X(Text, eer, "stress.eer")                  \
  X(Text, ee, "stress.ee")                    \
  X(Text, ese, "stress.ese")                  \
  X(Text, ress, "stress.ress")                \
  X(Text, olve, "stress.olve")                \
  X(Text, apt, "stress.apt")                  \
  X(Text, unt, "stress.unt")                  \
  X(Text, w, "stress.w")                      \
  X(Text, ode, "stress.ode")                  \
  X(Text, ade, "stress.ade")                  \
  X(Text, i, "stress.i")                      \
  X(Text, ent, "stress.ent")                  \
  X(Text, ue, "stress.ue")                    \
  X(Text, ire, "stress.ire")                  \
  X(Text, ra, "stress.ra")                    \
  X(Text, tion, "stress.tion")                \
  X(Text, ne, "stress.ne")                    \
  X(Text, tt, "stress.tt")                    \
  X(Text, ll, "stress.ll")                    \
  X(Text, rt, "stress.rt")                    \
  X(Text, ss, "stress.ss")                    \
  X(Text, nn, "stress.nn")                    \
  X(Text, qu, "stress.qu")                    \
  X(Text, es, "stress.es")                    \
  X(Text, ois, "stress.ois")                  \
  X(Text, ier, "stress.ier")                  \
  X(Text, oi, "stress.oi")                    \
  X(Text, oo, "stress.oo")                    \
  X(Text, ck, "stress.ck")                    \
  X(Text, esqu, "stress.esqu")                \
  X(Text, eur, "stress.eur")                  \
  X(Text, agn, "stress.agn")                  \
  X(Text, r, "stress.r")                      \
  X(Text, ch, "stress.ch")                    \
  X(Text, y, "stress.y")                      \
  X(Text, olet, "stress.olet")                \
  X(Text, ex, "stress.ex")                    \
  X(Text, meaux, "stress.meaux")              \
  X(Text, eem, "stress.eem")                  \
  X(Text, ccess, "stress.ccess")              \
  X(Text, s, "stress.s")                      \
  X(Text, eive, "stress.eive")                \
  X(Text, ev, "stress.ev")                    \
  X(Text, iqu, "stress.iqu")                  \
  X(Text, ment, "stress.ment")                \
  X(Text, it, "stress.it")                    \
  X(Text, ain, "stress.ain")                  \
  X(Text, ff, "stress.ff")                    \
  X(Text, eau, "stress.eau")                  \
  X(Text, et, "stress.et")
// Each row gives a member's kind, its name here and the key it is bound to. Several keys recur in
// the tables below: stress.que is used by final_one and by penult_one_two_longalt, so a change to
// what stands under it reaches both rules. final_stress_mark and word_origin_lang are written by
// final_one and read by other rules.
RVM_USES(FinalOneUses, FINAL_ONE_USES);

// The tests run from top to bottom and the first one that matches settles the root, so moving one
// can change the result for a root that fits several. True means that stress was asked for; false
// leaves the root to another rule. The syllable count is numSylls here, while the other ending
// rules in this file use numRootSylls.
bool final_one(Rule& r, const FinalOneUses& u) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t start = u.curr_morph.get(r), end = u.morph_end.get(r);
  const int16_t sylls = u.sylls.get(r);
  // Tries whole alternatives one after another at the root's end and stops at the first match. It
  // tells only that something matched, not which, so tests that need to know more call s.ends
  // themselves.
  auto ends_in = [&](std::initializer_list<std::vector<El>> ps) {
    for (const std::vector<El>& p : ps)
      if (s.ends(end, p)) return true;
    return false;
  };
  // The origin is read anew at each call, not once at the top. The French endings below change it
  // midway, and decide() has to see the changed value.
  auto french = [&] { return u.origin.get(r) == u.french.get(r); };
  // The mark is read by two_stress_begin, which then tries for secondary stress on an unstressed
  // first syllable without looking at how the root is spelled or sounds. Nothing in this rule sets
  // it back to 0.
  auto flag = [&] { u.final_mark.set(r, 1); };
  // A root that is not the word's end but goes on with a morph other than
  // a clitic or the s ending keeps its stress elsewhere (a root held whole
  // with its -s, the second of a compound, is no s ending).
  auto goes_on = [&] {
    // When the root's end is the word's end, or only marks lie between them, nothing follows and
    // the answer is no.
    if (end == u.word_end.get(r) || r.only_marks_between(r.context(end, u.inp), u.word_end.get(r), u.inp)) return false;
    const uint32_t next = r.token_after(end, u.morph);
    // No following morph also counts as not going on. The s ending is recognised by type and name
    // together, so a morph of type s that is not named suf does count as going on.
    return next != 0 && !r.token_is(next, u.clitic) && !(r.token_is(next, u.s_morph) && r.token_is(next, u.suf));
  };
  // The common finish, which returns true on each path. A root beginning with two vowels is
  // flagged first. Then the last syllable gets primary stress, except in a French root of exactly
  // four syllables, which takes the long alternation and has zero_stress_syll applied at its first
  // syllable.
  auto decide = [&] {
    if (s.begins(start, {V(), V()})) flag();
    if (!french() || sylls != 4) {
      alternation(r, u, 1, 0);
      return true;
    }
    const ShortVar v = r.short_local(1), n = r.short_local(0);
    r.call(u.long_alt, v, n);
    const PtrVar mark_c = r.ptr_local();
    // The first syllable is looked up only after the long alternation has run, so its right edge
    // is taken from the syllable stream as that call left it. If there is no syllable, the pointer
    // stays as it was made.
    if (const uint32_t first = r.token_after(start, u.syllable); first != 0) mark_c.set(r, rvm::tok_right(first));
    r.call(u.zero, mark_c);
    return true;
  };

  // Roots listed whole are settled before any ending is looked at, and without asking goes_on().
  if (r.in_set(u.s477, u.inp, u.curr_morph, u.morph_end)) return decide();

  if (ends_in({{L(u.lest)}, {L(u.esce)}, {L(u.l), L(u.rol)}, {L(u.t), L(u.rol)}, {C(), L(u.eer)},
               {C(), L(u.n), L(u.eer)}, {L(u.u), V({kI}), L(u.ee)}, {L(u.ese)}, {L(u.ress)}, {L(u.olve)}}))
    return decide();

  uint32_t a = 0;
  // The position before the ending is kept in a so that the letters in front of it can be tested
  // on their own. The excluded letters let curtain (rt) and mountain (unt) through to the later
  // tests.
  if (s.ends(end, {none_of({{L(u.rt)}, {L(u.apt)}, {L(u.unt)}, {L(u.n)}, {L(u.w)}}), keep(&a), L(u.ain)})) {
    // Returning false here ends the rule: a root with this ending that goes on with another morph
    // is not offered to the tests further down.
    if (goes_on()) return false;
    // Flagged when a consonant stands before the ending and another consonant or y before that:
    // obtain has b and t and is flagged, retain has e and t and is not.
    if (s.ends(a, {one_of({{C()}, {Is(kY)}}), C()})) flag();
    return decide();
  }

  // Set only when the ade alternative is the one that matched, because the alternatives are tried
  // in order and the assignment sits behind that test. Only that ending is then subject to
  // goes_on(); the others in the condition take their stress whatever follows.
  bool at_root_end = false;
  if (ends_in({{L(u.eau)}, {one_of({{L(u.n)}, {L(u.m)}, {L(u.o)}}), L(u.que)}}) ||
      (s.ends(end, {none_of({{L(u.i)}}), L(u.ade)}) && (at_root_end = true)) ||
      ends_in({{none_of({{L(u.i)}}), L(u.ade), L(u.e)}, {V(), L(u.ode)}})) {
    if (at_root_end && goes_on()) return false;
    flag();
    return decide();
  }
  // This ending counts only if the root was already marked French on entry, since the origin is
  // not changed until further down.
  if (french() && s.ends(end, {L(u.et)})) {
    flag();
    return decide();
  }

  // Cleared so that a value other than 0 can stand for a match of one of the three patterns with
  // keep below. Only that fact is used, not the position itself.
  a = 0;
  // Two ways to count as French: one of the listed endings, whatever the origin says, or a French
  // origin with any ending but three. A French root with one of those three goes on to the tests
  // below.
  const bool french_ending =
      ends_in({{L(u.u), L(u.ff), L(u.e)}, {L(u.u), L(u.ll), L(u.e)}, {L(u.u), L(u.rt), L(u.e)},
               {L(u.e), L(u.tt), L(u.e)}, {L(u.e), L(u.ss), L(u.e)}}) ||
      s.ends(end, {L(u.e), L(u.ll), keep(&a), L(u.e)}) || s.ends(end, {L(u.e), L(u.nn), keep(&a), L(u.e)}) ||
      s.ends(end, {L(u.e), L(u.qu), keep(&a), L(u.e)}) ||
      ends_in({{L(u.ois)}, {L(u.ois), L(u.n)}, {L(u.ois), L(u.es)}, {L(u.oi), L(u.n)},
               {L(u.oi), L(u.es)}, {L(u.ier)}, {L(u.esqu)}, {L(u.esqu), L(u.e)},
               {none_of({{L(u.ck)}}), L(u.oo)},
               {none_of({{L(u.qu)}}), V({kA}), V({kA, kO}), L(u.e)},
               {none_of({{L(u.qu)}}), V({kA}), V({kA, kO}), L(u.e), L(u.e)}, {L(u.eur)},
               {L(u.agn), L(u.e)}, {L(u.a), L(u.tt), L(u.e)}, {L(u.a), L(u.u), L(u.l), L(u.e)},
               {L(u.a), L(u.u), L(u.t), L(u.e)}, {L(u.a), L(u.i), L(u.r), L(u.e)},
               {L(u.a), L(u.l), L(u.r), L(u.e)}, {L(u.u), L(u.m), L(u.l), L(u.e)},
               {L(u.e), L(u.m), L(u.l), L(u.e)}, {V(), L(u.y), L(u.l), L(u.e)},
               {L(u.ch), L(u.e)}, {L(u.olet), L(u.e)}}) ||
      (french() && !ends_in({{L(u.t), L(u.ne)}, {L(u.n), L(u.ne)}, {L(u.l), L(u.ne)}}));
  if (french_ending) {
    // The patterns with keep ask more of the root's beginning. Villanelle matches one of them, and
    // v, i, ll is not enough because two vowels are wanted; cassette matches a pattern without
    // keep, and its c, a, ss fits vowel and two consonants, so it is flagged.
    const bool begins = a != 0 ? s.begins(start, {Cstar(), V(), V()})
                               : s.begins(start, {Cstar(), one_of({{L(u.y)}, {V(), V()}, {V(), C(), C()}})});
    if (begins) flag();
    // This must come before decide(), which reads the origin again: a four-syllable root
    // recognised only by its ending would otherwise get the strong alternation instead of the long
    // one. The new origin also stays for rules that run later, such as penult_one.
    u.origin.set(r, u.french.get(r));
    // Long roots beginning with it or ex before something other than a vowel do not reach
    // decide(). They take the long alternation at any length from three syllables up, and
    // zero_stress_syll is given the root's start, not the right edge of the first syllable.
    if (sylls >= 3 && (s.begins(start, {L(u.it), none_of({{V()}})}) || s.begins(start, {L(u.ex), none_of({{V()}})}))) {
      const ShortVar v = r.short_local(1), n = r.short_local(0);
      r.call(u.long_alt, v, n);
      r.call(u.zero, u.curr_morph);
      return true;
    }
    return decide();
  }

  // From here on a root is marked French only if it has one of the three endings left out above,
  // so for all others decide() means primary stress on the last syllable.
  if (ends_in({{L(u.e), L(u.a), L(u.s), L(u.e)}, {L(u.e), L(u.a), L(u.a), L(u.e)},
               {L(u.e), L(u.a), L(u.e)}, {L(u.meaux)}, {L(u.eem)}, {L(u.ccess)},
               {L(u.iqu), L(u.m), L(u.e)}, {L(u.iqu), L(u.e)}, {L(u.ev), L(u.ent)},
               {L(u.ev), L(u.n), L(u.ent)}}))
    return decide();
  // The second test starts at the root's end and reads onwards, so the letters tion belong to what
  // follows the root, not to the root itself.
  if (s.ends(end, {L(u.ra)}) && s.begins(end, {L(u.tion)})) return decide();
  if (ends_in({{C(), C({kL}), L(u.ue)}, {L(u.o), L(u.ue)}, {L(u.m), L(u.ue)}})) return decide();

  // For these endings the length decides the grade. With one or two syllables the last one gets
  // primary stress through decide(); with three or more it gets secondary stress, by value 2 and
  // count 0.
  if (ends_in({{none_of({{L(u.u)}}), L(u.ire)},
               {one_of({{L(u.u)}, {L(u.l)}, {L(u.a)}, {L(u.r)}, {L(u.qu)}, {L(u.n)}, {L(u.s)}}),
                L(u.que)},
               {none_of({{V()}}), L(u.ne)}, {L(u.eive)}})) {
    if (sylls == 2) {
      // The flag depends on what follows the first vowel or y: entire has n and then the consonant
      // t and is flagged, while desire has s and then a vowel, with no m, and is not.
      if (s.begins(start, {Cstar(), one_of({{V()}, {Is(kY)}}), one_of({{spelling::any(), C()}, {L(u.m)}})})) flag();
      return decide();
    }
    if (sylls < 2) return decide();
    alternation(r, u, 2, 0);
    return true;
  }
  // Up to two syllables the stress falls on the ending, as in cement. Longer roots count two back
  // from the end: experiment has four syllables, so the second is stressed.
  if (s.ends(end, {L(u.ment)})) {
    if (sylls <= 2) return decide();
    alternation(r, u, 1, 2);
    return true;
  }
  // Each path that sets the mark or the origin returns true, so a false result leaves both
  // variables as they were on entry.
  return false;
}

// ---------------------------------------------------------------------------
// Penultimate stress. Long roots in -que after two consonants, and five-
// syllable roots in -erature and -ation, through the long alternation.
#define PENULT_LONGALT_USES(X)                          \
  X(Stream, inp, "inp")                                 \
  X(Fences, fence, "stress.fence")                      \
  X(Value, vow, "inp.letter_type=vow")                  \
  X(Value, con, "inp.letter_type=con")                  \
  X(Ptr, morph_end, "morph_end")                        \
  X(Short, root_sylls, "numRootSylls")                  \
  X(Text, u, "stress.u")                                \
  X(Text, e, "stress.e")                                \
  X(Text, que, "stress.que")                            \
  X(Text, rature, "stress.rature")                      \
  X(Text, ation, "stress.ation")                        \
  X(Text, abil, "stress.abil")                          \
  X(Text, liz, "stress.liz")                            \
  X(Text, niz, "stress.niz")                            \
  X(Text, ific, "stress.ific")                          \
  X(Rule, long_alt, "apply_long_alternation")           \
  X(Rule, final_two_opt, "apply_longalt_final_two_opt")
RVM_USES(PenultLongaltUses, PENULT_LONGALT_USES);

// Roots of fewer than four syllables are turned away at once, and the two groups of endings at the
// bottom need five. A four-syllable root with one of those endings therefore gets false.
bool penult_one_two_longalt(Rule& r, const PenultLongaltUses& u) {
  const int16_t sylls = u.root_sylls.get(r);
  if (sylls < 4) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  // The counterpart of alternation() for the long rule. It returns true so that a matching test
  // can return its result directly.
  auto long_alternation = [&](int16_t value, int16_t count) {
    const ShortVar v = r.short_local(value), n = r.short_local(count);
    r.call(u.long_alt, v, n);
    return true;
  };
  if (s.ends(end, {C(), C(), L(u.que)})) {
    // This rule is called without a grade or a count, unlike the long alternation used for the
    // other endings.
    r.call(u.final_two_opt);
    return true;
  }
  if (sylls >= 5 && s.ends(end, {one_of({{L(u.e)}, {L(u.u)}}), L(u.rature)})) return long_alternation(2, 0);
  // The ending alone is not enough; one of four letter groups must stand before it. Civilization
  // has liz before ation and five syllables, so the long alternation is called with 1 and 1.
  if (sylls >= 5 &&
      s.ends(end, {one_of({{L(u.abil)}, {L(u.liz)}, {L(u.niz)}, {L(u.ific)}}), L(u.ation)}))
    return long_alternation(1, 1);
  return false;
}

// Secondary stress on the penultimate (dictionary, ceremony), primary by
// the alternation before it.
#define PENULT_TWO_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Ptr, morph_end, "morph_end")              \
  X(Short, root_sylls, "numRootSylls")        \
  X(Text, u, "stress.u")                      \
  X(Text, e, "stress.e")                      \
  X(Text, t, "stress.t")                      \
  X(Text, n, "stress.n")                      \
  X(Text, abil, "stress.abil")                \
  X(Text, l, "stress.l")                      \
  X(Text, r, "stress.r")                      \
  X(Text, ity, "stress.ity")                  \
  X(Text, ary, "stress.ary")                  \
  X(Text, mony, "stress.mony")                \
  X(Text, ory, "stress.ory")                  \
  X(Text, uary, "stress.uary")                \
  X(Text, ntrig, "stress.ntrig")              \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(PenultTwoUses, PENULT_TWO_USES);

// Both tests end in the same call, value 2 and count 1: in dictionary, with four syllables, the
// third gets the secondary stress. At least three syllables are needed, and the second test asks
// for four.
bool penult_two(Rule& r, const PenultTwoUses& u) {
  const int16_t sylls = u.root_sylls.get(r);
  if (sylls < 3) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  // For ary the two places before it matter: r or n directly before, and a vowel, l or t before
  // that. Dictionary has o and n and matches; library has b and r and does not.
  for (const std::vector<El>& p :
       {std::vector<El>{one_of({{V()}, {L(u.l)}, {L(u.t)}}), one_of({{L(u.r)}, {L(u.n)}}), L(u.ary)},
        {L(u.mony)}, {L(u.ory)}, {L(u.uary)}, {L(u.ntrig), one_of({{L(u.e)}, {L(u.u)}}), L(u.e)}})
    if (s.ends(end, p)) {
      alternation(r, u, 2, 1);
      return true;
    }
  // Roots with a vowel, abil and ity are kept out. With a consonant before abil, as in capability,
  // the root passes here and also fits the last test of special_cases if it has five syllables, so
  // it matters which of the two rules is tried first.
  if (s.ends(end, {none_of({{V(), L(u.abil)}}), L(u.ity)}) && sylls >= 4) {
    alternation(r, u, 2, 1);
    return true;
  }
  return false;
}

// Primary stress on the penultimate, by the ending; a root that is a
// single vowel, consonants and -ation also marks its first syllable.
#define PENULT_ONE_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Stream, syllable, "syllable")             \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Token, var, "syll_var")                   \
  X(Ptr, curr_morph, "curr_morph")            \
  X(Ptr, morph_end, "morph_end")              \
  X(Ptr, last_end, "lastRootSyllEnd")         \
  X(Short, root_sylls, "numRootSylls")        \
  X(Short, origin, "word_origin_lang")        \
  X(Short, french, "lang_french")             \
  X(Text, a, "stress.a")                      \
  X(Text, n, "stress.n")                      \
  X(Text, u, "stress.u")                      \
  X(Text, e, "stress.e")                      \
  X(Text, m, "stress.m")                      \
  X(Text, t, "stress.t")                      \
  X(Text, ation, "stress.ation")              \
  X(Text, l, "stress.l")                      \
  X(Text, i, "stress.i")                      \
  X(Text, ne, "stress.ne")                    \
  X(Text, nn, "stress.nn")                    \
  X(Text, r, "stress.r")                      \
  X(Text, s, "stress.s")                      \
  X(Text, iou, "stress.iou")                  \
  X(Text, qqqq, "stress.qqqq")                \
  X(Text, rs, "stress.rs")                    \
  X(Text, ome, "stress.ome")                  \
  X(Text, qq, "stress.qq")                    \
  X(Text, on, "stress.on")                    \
  X(Text, rv, "stress.rv")                    \
  X(Text, ecto, "stress.ecto")                \
  X(Text, olesky, "stress.olesky")            \
  X(Text, ician, "stress.ician")              \
  X(Text, ndr, "stress.ndr")                  \
  X(Text, ic, "stress.ic")                    \
  X(Text, ition, "stress.ition")              \
  X(Text, ean, "stress.ean")                  \
  X(Text, osis, "stress.osis")                \
  X(Text, so, "stress.so")                    \
  X(Text, ett, "stress.ett")                  \
  X(Text, zo, "stress.zo")                    \
  X(Text, secondary, "stress.secondary")      \
  X(Text, tima, "stress.tima")                \
  X(Text, tit, "stress.tit")                  \
  X(Text, ol, "stress.ol")                    \
  X(Text, mer, "stress.mer")                  \
  X(Text, c, "stress.c")                      \
  X(Text, itico, "stress.itico")              \
  X(Text, ria, "stress.ria")                  \
  X(Text, eum, "stress.eum")                  \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(PenultOneUses, PENULT_ONE_USES);

// There is no lower limit on the length; the syllable count is used in one test only. A match asks
// for primary stress on the penultimate, and the first match ends the rule.
bool penult_one(Rule& r, const PenultOneUses& u) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t start = u.curr_morph.get(r), end = u.morph_end.get(r);
  const int16_t sylls = u.root_sylls.get(r);
  auto penult = [&] {
    alternation(r, u, 1, 1);
    return true;
  };
  // The position, moved rightwards onto the syllable stream, is the end
  // of the syllable that holds the root's last vowel.
  auto in_last_syllable = [&](uint32_t a) { return a != 0 && r.context(a, u.syllable) == u.last_end.get(r); };
  // Takes either the r text or the text passed in, so that an ending needs one pattern for both
  // forms.
  auto r_or = [&](const rvm::use::Text& t) { return one_of({{L(u.r)}, {L(t)}}); };

  uint32_t a = 0;
  // The condition ignores the position it is handed and reads a, which keep fills during the same
  // match. The ending counts only if the place before it falls in the syllable that holds the
  // root's last vowel.
  if (s.ends(end, {keep(&a), L(u.iou), r_or(u.rs)}, [&](uint32_t) { return in_last_syllable(a); }))
    return penult();

  // None of these endings depends on the root's length: music, with two syllables, is stressed on
  // the first, and republic, with three, on the second.
  for (const std::vector<El>& p :
       {std::vector<El>{one_of({{L(u.e)}, {L(u.u)}}), L(u.qqqq), r_or(u.rs)},
        {one_of({{L(u.qq)}, {L(u.on)}}), L(u.ome)},
        {one_of({{L(u.e)}, {L(u.n)}}), L(u.ecto), r_or(u.rs)},
        {L(u.rv)},
        {L(u.olesky)},
        {one_of({{L(u.e)}, {L(u.u)}}), L(u.ndr), one_of({{L(u.a)}, {L(u.i)}})},
        {L(u.ician)},
        {L(u.ic)},
        {L(u.ition)},
        {L(u.ean)},
        {L(u.osis)},
        {one_of({{L(u.so)}, {L(u.zo)}}), L(u.n), L(u.a)},
        {L(u.ett), L(u.a)}})
    if (s.ends(end, p)) return penult();

  // Cleared so that a position left by the earlier test cannot satisfy in_last_syllable() here.
  a = 0;
  if (s.ends(end,
             {one_of({{L(u.s)}, {L(u.n)}, {L(u.a)}, {L(u.r)}, {L(u.l)}}), keep(&a), L(u.u),
              one_of({{L(u.u)}, {L(u.a)}}), one_of({{L(u.t)}, {L(u.l)}, {L(u.nn)}, {}})},
             [&](uint32_t) { return in_last_syllable(a); })) {
    // The token before the root's start serves as a fixed point: the condition on the next pattern
    // accepts a match only if it reaches back to the same token. The pattern thus has to cover the
    // whole root, not just its tail.
    const uint32_t root = r.before_token(start, u.inp);
    if (s.ends(end, {most(Nstar()), V(), most(Cplus()), L(u.ation)},
               [&](uint32_t pos) { return r.before_token(pos, u.inp) == root; })) {
      const uint32_t from = r.context(start, u.syllable);
      // Without a first syllable the mark is left out, but the penultimate stress below is still
      // asked for. The mark runs from the root's start on the syllable stream to the first
      // syllable's right edge and is put in before the alternation is called.
      if (const uint32_t first = r.token_after(from, u.syllable); first != 0) {
        const PtrVar mark_c = r.ptr_local();
        mark_c.set(r, rvm::tok_right(first));
        insert_syllable(r, u.syllable, u.var, from, mark_c.get(), u.secondary.short_value());
      }
    }
    return penult();
  }

  if (s.ends(end, {L(u.ean)}) || s.ends(end, {L(u.e), one_of({{L(u.l)}, {L(u.m)}}), L(u.u)})) {
    // A root of more than three syllables leaves the rule here with false, so none of the tests
    // below is tried on it.
    if (sylls > 3) return false;
    return penult();
  }

  // The endings that keep their stress earlier (America, formula, hysteria).
  const bool kept_earlier = !s.ends(end, {none_of({{L(u.ic), L(u.u)},
                                               {L(u.ic), L(u.a)},
                                               {L(u.tima)},
                                               {L(u.tit), L(u.u)},
                                               {L(u.ic), L(u.u)},
                                               {L(u.ol), L(u.u)},
                                               {L(u.u), L(u.s), L(u.u)},
                                               {L(u.e), L(u.s), L(u.u)},
                                               {L(u.a), L(u.t), L(u.a)},
                                               {L(u.e), L(u.t), L(u.a)},
                                               {L(u.mer), L(u.a)},
                                               {L(u.u), L(u.s), L(u.a)},
                                               {L(u.u), L(u.nn), L(u.a)},
                                               {L(u.u), L(u.l), L(u.a)},
                                               {L(u.u), L(u.c), L(u.a)},
                                               {L(u.u), L(u.i), L(u.a)},
                                               {L(u.u), L(u.m), L(u.a)},
                                               {L(u.u), L(u.t), L(u.a)},
                                               {L(u.ria)},
                                               {L(u.ria), L(u.l)},
                                               {L(u.itico)}})});
  // The list above blocks only this general test; the two after it are still tried. Formula ends
  // in u, l, a, which is on the list, so this test is skipped and, as neither of the others fits,
  // the rule returns false.
  if (!kept_earlier && s.ends(end, {V(), most(Nplus()), V({kE})})) return penult();

  // Museum has s before the ending and three syllables, so the second is stressed. An l before the
  // ending rules this test out.
  if (s.ends(end, {none_of({{L(u.l)}}), L(u.eum)})) return penult();

  // The same three endings that final_one leaves out when it takes a French origin as enough by
  // itself. The origin tested here may be one that final_one has set.
  if (u.origin.get(r) == u.french.get(r) &&
      s.ends(end, {one_of({{L(u.t)}, {L(u.n)}, {L(u.l)}}), L(u.ne)}))
    return penult();
  return false;
}

// ---------------------------------------------------------------------------
#define FINAL_TWO_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Ptr, morph_end, "morph_end")              \
  X(Text, u, "stress.u")                      \
  X(Text, a, "stress.a")                      \
  X(Text, ode, "stress.ode")                  \
  X(Text, ra, "stress.ra")                    \
  X(Text, ahan, "stress.ahan")                \
  X(Text, enburg, "stress.enburg")            \
  X(Text, nehan, "stress.nehan")              \
  X(Text, tine, "stress.tine")                \
  X(Text, ize, "stress.ize")                  \
  X(Text, lihan, "stress.lihan")              \
  X(Text, ate, "stress.ate")                  \
  X(Text, ogram, "stress.ogram")              \
  X(Text, ise, "stress.ise")                  \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(FinalTwoUses, FINAL_TWO_USES);

// The endings here give the last syllable secondary stress, value 2 and count 0, at any root
// length. Some need a certain letter before them: donate has a consonant before ate and matches,
// create has a vowel and does not. The ode ending is divided with final_one, which takes it after
// a vowel, while this rule takes it when no vowel precedes.
bool final_two(Rule& r, const FinalTwoUses& u) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  for (const std::vector<El>& p : {std::vector<El>{L(u.ahan)}, {L(u.u), L(u.ra)}, {L(u.a), L(u.ra)},
                                   {L(u.enburg)}, {L(u.nehan)}, {L(u.tine)}, {L(u.ize)},
                                   {none_of({{V()}}), L(u.ode)}, {L(u.lihan)}, {C(), L(u.ate)}, {L(u.ogram)},
                                   {L(u.ise)}})
    if (s.ends(end, p)) {
      alternation(r, u, 2, 0);
      return true;
    }
  return false;
}

// ---------------------------------------------------------------------------
#define ANTEPENULT_USES(X)                    \
  X(Stream, inp, "inp")                       \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Ptr, morph_end, "morph_end")              \
  X(Short, root_sylls, "numRootSylls")        \
  X(Text, a, "stress.a")                      \
  X(Text, u, "stress.u")                      \
  X(Text, e, "stress.e")                      \
  X(Text, l, "stress.l")                      \
  X(Text, y, "stress.y")                      \
  X(Text, try_letters, "stress.try")          \
  X(Text, olog, "stress.olog")                \
  X(Text, cular, "stress.cular")              \
  X(Text, ienc, "stress.ienc")                \
  X(Text, lit, "stress.lit")                  \
  X(Text, valr, "stress.valr")                \
  X(Text, ington, "stress.ington")            \
  X(Text, ickson, "stress.ickson")            \
  X(Text, elman, "stress.elman")              \
  X(Text, nity, "stress.nity")                \
  X(Text, th, "stress.th")                    \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(AntepenultUses, ANTEPENULT_USES);

bool antepenult_one(Rule& r, const AntepenultUses& u) {
  // A two-syllable root has no third syllable from the end to carry the stress, so it is turned
  // away before any ending is compared.
  if (u.root_sylls.get(r) == 2) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  // The first entry joins four stems to two finals and so stands for eight endings. The others are
  // mostly whole letter groups, some with a choice of one letter.
  const std::vector<El> endings[] = {
      {one_of({{Q(), L(u.olog)}, {Q(), L(u.lit)}, {L(u.ienc)}, {L(u.valr)}}), one_of({{L(u.try_letters)}, {L(u.y)}})},
      {L(u.cular)},
      {L(u.ington)},
      {L(u.ickson)},
      {L(u.elman)},
      {one_of({{L(u.u)}, {L(u.e)}, {L(u.u)}}), L(u.nity)},
      {L(u.th), one_of({{L(u.a)}, {L(u.e)}}), L(u.l)}};
  for (const std::vector<El>& p : endings)
    if (s.ends(end, p)) {
      // Count 2 passes over the last two syllables: Washington, with three, is stressed on the
      // first, and particular, with four, on the second.
      alternation(r, u, 1, 2);
      return true;
    }
  return false;
}

#define SPECIAL_USES(X)                       \
  X(Stream, inp, "inp")                       \
  X(Fences, fence, "stress.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Ptr, morph_end, "morph_end")              \
  X(Short, root_sylls, "numRootSylls")        \
  X(Text, u, "stress.u")                      \
  X(Text, abil, "stress.abil")                \
  X(Text, r, "stress.r")                      \
  X(Text, s, "stress.s")                      \
  X(Text, rv, "stress.rv")                    \
  X(Text, ity, "stress.ity")                  \
  X(Text, ative, "stress.ative")              \
  X(Text, nt, "stress.nt")                    \
  X(Text, es, "stress.es")                    \
  X(Text, ll, "stress.ll")                    \
  X(Text, rm, "stress.rm")                    \
  X(Rule, strong, "apply_strong_alternation")
RVM_USES(SpecialUses, SPECIAL_USES);

// Unlike in the other rules, the count is worked out from the root's length and from the letters
// before the ending. It begins at 1, which is what a root in ative with six or more syllables
// keeps unless one of the four letter pairs below applies.
bool special_cases(Rule& r, const SpecialUses& u) {
  int16_t count = 1;
  const int16_t sylls = u.root_sylls.get(r);
  if (sylls < 3) return false;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.morph_end.get(r);
  uint32_t a = 0;
  if (s.ends(end, {keep(&a), L(u.ative)})) {
    // These four pairs are tested before the length and override it: representative has nt and
    // five syllables, so the count is 2 and the third syllable is stressed, whereas communicative,
    // also with five, gets count 3 and stress on the second.
    if (s.ends(a, {L(u.nt)}) || s.ends(a, {L(u.rv)}) || s.ends(a, {L(u.ll)}) || s.ends(a, {L(u.rm)}))
      count = 2;
    else if (sylls == 3)
      count = 2;
    else if (sylls == 4)
      count = s.ends(end, {C(), C(), L(u.ative)}) || s.ends(end, {one_of({{L(u.s)}, {L(u.r)}}), L(u.u), L(u.ative)})
                  ? 2
                  : 3;
    else if (sylls == 5)
      count = 3;
    // With four syllables the letters decide: alternative has r and n before the ending, hence
    // count 2 and stress on the second syllable; generative has only one consonant there, hence
    // count 3 and stress on the first.
    alternation(r, u, 1, count);
    return true;
  }
  // Capability has five syllables, so count 2 stresses the third. The last condition reads past
  // the root's end and turns the root down if the letters es follow it.
  if (s.ends(end, {L(u.abil), L(u.ity)}) && sylls == 5 && !s.begins(end, {L(u.es)})) {
    alternation(r, u, 1, 2);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
#define TWO_STRESS_BEGIN_USES(X)                    \
  X(Stream, inp, "inp")                             \
  X(Stream, phone, "phone")                         \
  X(Stream, syllable, "syllable")                   \
  X(Fences, fence, "stress.fence")                  \
  X(Value, vow, "inp.letter_type=vow")              \
  X(Value, con, "inp.letter_type=con")              \
  X(Value, ph_vow, "phone.class=vow")               \
  X(Value, ph_con, "phone.class=con")               \
  X(Field, syll_value, "syllable.name")             \
  X(Token, var, "syll_var")                         \
  X(Ptr, morph_end, "morph_end")                    \
  X(Short, root_sylls, "numRootSylls")              \
  X(Short, final_mark, "final_stress_mark")         \
  X(Set, s480, "no_first_mark")                     \
  X(Text, unstressed, "stress.unstressed")          \
  X(Text, secondary, "stress.secondary")            \
  X(Streams, syllable_edge, "stress.syllable_edge") \
  X(Text, phone_A, "stress.phone_A")                \
  X(Text, phone_t, "stress.phone_t")                \
  X(Text, phone_n, "stress.phone_n")                \
  X(Text, phone_m, "stress.phone_m")                \
  X(Text, phone_s, "stress.phone_s")                \
  X(Text, phone_d, "stress.phone_d")                \
  X(Text, phone_A_g, "stress.phone_A_g")            \
  X(Text, a, "stress.a")                            \
  X(Text, n, "stress.n")                            \
  X(Text, e, "stress.e")                            \
  X(Text, m, "stress.m")                            \
  X(Text, u, "stress.u")                            \
  X(Text, l, "stress.l")                            \
  X(Text, t, "stress.t")                            \
  X(Text, r, "stress.r")                            \
  X(Text, s, "stress.s")                            \
  X(Text, it, "stress.it")                          \
  X(Text, ion, "stress.ion")                        \
  X(Text, ove, "stress.ove")                        \
  X(Text, heter, "stress.heter")                    \
  X(Text, ar, "stress.ar")                          \
  X(Text, hydr, "stress.hydr")                      \
  X(Text, th, "stress.th")                          \
  X(Text, at, "stress.at")
RVM_USES(TwoStressBeginUses, TWO_STRESS_BEGIN_USES);


// Needs the root's stresses to be in place already, since it works from the values of the first
// two syllables. True means that no mark is called for or that one was inserted; false means that
// the first syllable is unstressed before a stressed one and was left so.
bool two_stress_begin(Rule& r, const TwoStressBeginUses& u, PtrVar root_start) {
  const int16_t unstressed = u.unstressed.short_value();
  const uint32_t start = r.context(root_start.get(), u.syllable);
  const uint32_t first = r.token_after(start, u.syllable);
  // A missing first syllable, or one that already has stress, leaves nothing to do.
  if (first == 0 || r.field(first, u.syll_value) != unstressed) return true;
  const uint32_t e = rvm::tok_right(first);
  const uint32_t second = r.token_after(e, u.syllable);
  // Past this line the root is known to begin with an unstressed syllable followed by a stressed
  // one, the only pattern that can receive the extra mark.
  if (second == 0 || r.field(second, u.syll_value) == unstressed) return true;
  // Listed roots are turned away before final_stress_mark is read, so the list outranks the mark
  // set by final_one.
  if (r.in_set(u.s480, u.inp, root_start, u.morph_end)) return false;

  // Puts secondary stress over the first syllable, from its start to its right edge. Each test
  // below is joined to this call, so if the insertion does not succeed the next test still gets
  // its turn.
  auto mark = [&] { return insert_syllable(r, u.syllable, u.var, start, e, u.secondary.short_value()); };
  const int32_t boundary_stream = u.syllable_edge.data()[0];
  // Builds a condition for the patterns below: a match counts only where it stops at a syllable
  // edge. The stream to walk is passed in because the same condition serves sounds and letters.
  auto at_boundary = [&](int32_t walk) {
    return [=](uint32_t pos) { return r.boundary_over_marks(pos, walk, boundary_stream); };
  };
  if (u.final_mark.get(r) == 1 && mark()) return true;

  // The same matcher run over the phone stream with the phone classes, so in these patterns
  // consonant and vowel mean sounds, not letters.
  spelling::Spelling ph(r, u.phone, u.fence, u.ph_vow, u.ph_con);
  const uint32_t from = root_start.get();
  if ((ph.begins(from,
                 {Cstar(), L(u.phone_A),
                  one_of({{L(u.phone_n)}, {L(u.phone_m)}, {L(u.phone_s)}, {L(u.phone_d)}, {L(u.phone_t)}})},
                 at_boundary(u.phone)) ||
       ph.begins(from, {Cplus(), L(u.phone_A_g)}, at_boundary(u.phone))) &&
      mark())
    return true;

  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  // The first four patterns must stop at a syllable edge; the rest only have to fit the letters.
  // So a vowel and n at the very start of the root count only if the syllable ends there, while
  // after at least one consonant the last pattern takes them wherever the edge lies.
  const bool begins =
      s.begins(from, {Cstar(), L(u.u), one_of({{L(u.n)}, {L(u.m)}})}, at_boundary(u.inp)) ||
      s.begins(from, {one_of({{}, {C({kC})}}), L(u.a), one_of({{L(u.m)}, {L(u.l)}})}, at_boundary(u.inp)) ||
      s.begins(from, {Cstar(), L(u.ar)}, at_boundary(u.inp)) ||
      s.begins(from, {Cstar(), V(), L(u.n)}, at_boundary(u.inp)) || s.begins(from, {L(u.heter)}) ||
      s.begins(from, {L(u.hydr)}) ||
      s.begins(from, {Nplus(), one_of({{}, {L(u.e)}}), L(u.n),
                      one_of({{C({kN, kR, kX}), V()},
                              {one_of({{L(u.s)}, {L(u.t)}, {L(u.r)}}), L(u.m)},
                              {L(u.th)}})}) ||
      s.begins(from, {Cplus(), V(), L(u.n)});
  if (begins && mark()) return true;
  // The one test that looks at the root's end instead of its beginning, and only for roots of
  // exactly four syllables.
  if (u.root_sylls.get(r) == 4 &&
      s.ends(u.morph_end.get(r), {C({kR}), one_of({{L(u.at)}, {L(u.it)}}), L(u.ion)}) && mark())
    return true;
  if (s.begins(from, {L(u.ove), L(u.r)}) && mark()) return true;
  return false;
}

}  // namespace

// Some roots fit more than one of these rules, so the order in which they are tried is part of the
// result.
RVM_SHARED(final_one);
RVM_SHARED(penult_one_two_longalt);
RVM_SHARED(penult_one);
RVM_SHARED(penult_two);
RVM_SHARED(final_two);
RVM_SHARED(antepenult_one);
RVM_SHARED(special_cases);
// final_one has to come before this rule for the same root, or the mark it leaves in
// final_stress_mark has no effect here.
RVM_SHARED(two_stress_begin);

}  // namespace enus61
