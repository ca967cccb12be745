// The inflection strippers: the order in which the endings of a root span
// are tried, the tests on the stem left of an ending that allow or forbid
// its cut, and the particular endings (feminine -in/-innen, the n of -ern
// and -eln, a final e, -ler, -er, -ie endings, a final t, -chen against
// -en). The cuts themselves are the inflection and suffix dictionaries'.
#include "Engine/Languages/dede61/endings/endings.h"

namespace dede61::endings {
namespace {

using rvm::PtrVar;

#define TAIL_USES(X)        \
  DEDE61_ENDING_TAIL_USES(X) \
  X(Value, noun, "word.category=noun")
// The word under analysis is a noun (its word token begins at the
// pointer).
template <class U, class P>
bool is_noun(rvm::Rule& r, const U& u, const P& word_at) {
  // The scan comes first because the category test reads the token it has just found; when no word
  // token begins at the pointer, the answer is no and the category is not asked.
  return r.scan(word_at, u.word, rvm::rightwards, rvm::Fencing::unfenced) && r.is(u.noun);
}

// ---- The driver. -------------------------------------------------------------

#define STRIP_INFLECTION_USES(X)                   \
  TAIL_USES(X)                                     \
  X(Short, blocked, "final_syll_strip_blocked")    \
  X(Short, kind, "verb_adj_infl_kind")             \
  X(Text, e, "endings.e")                          \
  X(Text, er, "endings.er")                        \
  X(Text, es, "endings.es")                        \
  X(Text, em, "endings.em")                        \
  X(Text, en, "endings.en")                        \
  X(Text, s, "endings.s")                          \
  X(Text, i, "endings.i")                          \
  X(Text, ch, "endings.ch")                        \
  X(Text, lo, "endings.lo")                        \
  X(Text, u_, "endings.u")                         \
  X(Text, oe, "endings.oe")                        \
  X(Set, stems_kept, "words.set_160")              \
  X(Set, e_stems, "words.set_161")                 \
  X(Rule, fem, "strip_fem_infl")                   \
  X(Rule, ie, "strip_ie_ending")                   \
  X(Rule, strip_n, "strip_n")                      \
  X(Rule, strip_er, "strip_er")                    \
  X(Rule, ler, "strip_ler")                        \
  X(Rule, verb_adj, "strip_verb_adj_infl")         \
  X(Rule, chen, "is_chen_not_en")                  \
  X(Rule, inflections, "ger_inflections")
RVM_USES(StripInflectionUses, STRIP_INFLECTION_USES);

// E1 to E6 index the table of endings in strip_inflection, so the enum and the table must change
// together. kNone, one past the last index, marks that no ending matched.
enum Alt { E1, E2, E3, E4, E5, E6, kNone };

bool strip_inflection(rvm::Rule& r, const StripInflectionUses& u) {
  // Both marks start afresh for each span: strip_derivational_suffix chooses its order by the
  // kind, and strip_final_root_syll refuses while the block is 1, so a value left from an earlier
  // span would steer this one.
  u.blocked.set(r, 0);
  u.kind.set(r, 0);
  // A true here can also mean that an ending was recognised and kept: strip_n answers true for
  // gern, which it leaves whole, and nothing below may then try the span again.
  if (r.call(u.fem) || r.call(u.ie) || r.call(u.strip_n)) return true;
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  // The first match wins, so -es has to stand before -s: Kindes (n = 6) then gives l = 4, the stem
  // Kind, and not l = 5.
  const rvm::use::Text* endings[] = {&u.e, &u.er, &u.es, &u.em, &u.en, &u.s};
  Alt alt = kNone;
  for (int a = E1; a <= E6; ++a)
    if (t.ends(n, *endings[a])) {
      alt = static_cast<Alt>(a);
      break;
    }
  if (alt == kNone) {
    r.call(u.verb_adj);
    return true;
  }
  int l = n - endings[alt]->count;
  // Refuses the cut and also keeps strip_final_root_syll off this span. The plain false returns
  // further down leave the block at 0, so the last syllable may still be taken.
  const auto block = [&] {
    u.blocked.set(r, 1);
    return false;
  };
  // The stem needs two letters, a vowel, and no entry among the stems that
  // keep their ending.
  if (l < 2) return block();
  if (t.first_non_con_left(l, u.con) < 0) return block();
  // The set is asked for stem and ending together, with two or more letters of stem: for n = 7 and
  // l = 5 the starts tried are 3, 2, 1 and 0.
  if (t.some_in(u.stems_kept, l - 2, n)) return block();
  // An e-final stem keeps its e: a lone -e stays, -es loses its s only.
  if (t.ends(l + 1, u.e) && t.some_in(u.e_stems, l - 3, l + 1)) {
    // For -es the stem grows by its e, so the mark at l falls between e and s. The endings -er,
    // -em and -en go on with the shorter stem and lose their e with the rest.
    if (alt == E1) return false;
    if (alt == E3) l += 1;
  }
  bool strip = true;
  if (alt == E6) {
    // A lone -s asks for three letters of stem where the other endings ask for two.
    if (l < 3) return false;
    // The s of -chs, -los, -us, -is, -ss and -ös is the stem's or the
    // suffix's (Fuchs, harmlos, Virus, Iris and Ergebnis, Fluss, and the
    // -ös adjectives porös, religiös, whose plural no noun in ö makes);
    // the letters say so without blocking the last syllable's strip, which
    // the stem before -los still needs (zweifel-los, kost-en-los).
    for (const rvm::use::Text* x : {&u.ch, &u.lo, &u.u_, &u.i, &u.s, &u.oe})
      if (t.ends(l, *x)) return false;
    // An s after two vowels stays too: in Chaos n is 5 and l is 4, letters 2 and 3 are a and o,
    // and the span is left as it is.
    if (t.is(l - 1, u.vow) && !t.ends(l, u.e) && t.is(l - 2, u.vow)) return false;
  } else if (t.ends(l, u.i) && t.is(l - 2, u.con)) {
    // The stem ends in a consonant and i. With nothing but consonants before that i the ie is the
    // root's own vowel and stays, without a block: Knie has l = 3, and letters 0 and 1 are K and
    // n. Otherwise the -en of -ien goes on to the cut, while the other endings are refused with
    // the block, as the -e of Familie (l = 6).
    bool all_con = l - 1 >= 1;
    for (int k = 0; k < l - 1; ++k)
      if (!t.is(k, u.con)) all_con = false;
    if (all_con) return false;
    if (alt != E5) return block();
  } else if (alt == E5) {
    const PtrVar lp = r.ptr_local(t.mark(l));
    // A -chen is a suffix and no ending: it has to stay whole for strip_inner_noun_forming_sffx,
    // which looks for all four letters at the span's end.
    if (r.call(u.chen, lp, e_at)) return false;
  } else {
    // Two e's that meet at the cut are one long vowel, as in See (n = 3, l = 2). An -es that gave
    // its e back to the stem above passes, since the letter after l is now the s.
    if (t.ends(l, u.e) && t.begins(l, u.e)) return block();
    const PtrVar lp = r.ptr_local(t.mark(l));
    // When strip_ler answers true it has already handed -ler to the suffix dictionary, so -er must
    // not be tried again. The false returned here therefore does not mean that the span is
    // unchanged.
    if (alt == E2 && r.call(u.ler, lp, e_at)) return false;
  }
  if (strip) {
    const PtrVar lp = r.ptr_local(t.mark(l));
    r.call(u.inflections, lp, e_at);
  }
  // Once the -s has been handled, an ie ending may stand at the span's end; strip_ie_ending reads
  // root_end anew.
  if (alt == E6 && r.call(u.ie)) return true;
  // True means that an -er stood there, cut or kept; in both cases the verb and adjective endings
  // are next.
  if (r.call(u.strip_er)) {
    r.call(u.verb_adj);
    return true;
  }
  // A second -en in front of the ending just cut (or, when the dictionary
  // did not list it, at the letters seen first).
  const Tail t2 = tail_at(r, u, e_at.get());
  // The second stem is shorter than the one judged above, so it has to pass the same tests again.
  // With gesungenen the first cut is at l = 8 and leaves gesungen; now n2 is 8 and l2 is 6, and
  // unless a set keeps it the second cut leaves gesung.
  const int n2 = t2.size();
  if (t2.ends(n2, u.en)) {
    const int l2 = n2 - u.en.count;
    if (l2 < 2 || t2.first_non_con_left(l2, u.con) < 0 || (t2.ends(l2, u.i) && t2.is(l2 - 2, u.con)) ||
        t2.some_in(u.stems_kept, l2 - 2, n2))
      return block();
    const PtrVar lp = r.ptr_local(t2.mark(l2));
    if (r.call(u.chen, lp, e_at)) return false;
    r.call(u.inflections, lp, e_at);
    r.call(u.verb_adj);
    return true;
  }
  // The answer of strip_n is not used: whether or not it finds an -ern or -eln, the verb and
  // adjective endings still get their turn.
  r.call(u.strip_n);
  r.call(u.verb_adj);
  return true;
}

// ---- Verb and adjective endings. ----------------------------------------------

#define VERB_ADJ_USES(X)                         \
  TAIL_USES(X)                                   \
  X(Ptr, whole_word_start, "whole_word_start")   \
  X(Short, kind, "verb_adj_infl_kind")           \
  X(Text, st, "endings.st")                      \
  X(Text, est, "endings.est")                    \
  X(Text, et, "endings.et")                      \
  X(Text, i, "endings.i")                        \
  X(Text, e, "endings.e")                        \
  X(Text, en, "endings.en")                      \
  X(Text, ste, "endings.ste")                    \
  X(Text, ss, "endings.ss")                      \
  X(Text, sch, "endings.sch")                    \
  X(Text, h, "endings.h")                        \
  X(Text, f, "endings.f")                        \
  X(Text, s, "endings.s")                        \
  X(Text, a, "endings.a")                        \
  X(Text, n_, "endings.n")                       \
  X(Text, o, "endings.o")                        \
  X(Text, r_, "endings.r")                       \
  X(Text, u_, "endings.u")                       \
  X(Text, keit, "endings.keit")                  \
  X(Text, ung, "endings.ung")                    \
  X(Set, kept, "words.set_163")                  \
  X(Set, h_stems, "words.set_164")               \
  X(Set, f_stems, "words.set_165")               \
  X(Rule, inflections, "ger_inflections")        \
  X(Rule, strip_t, "strip_t")                    \
  X(Rule, plus_son, "legal_root_cons_plus_son")  \
  X(Rule, plus_t, "legal_root_cons_plus_t")
RVM_USES(VerbAdjUses, VERB_ADJ_USES);

bool strip_verb_adj_infl(rvm::Rule& r, const VerbAdjUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  // E stands left of the endings already cut, but their letters can still be read: in frischesten
  // without its -en, n is 9 and begins(n, en) holds. Several tests below depend on that.
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  int l = -1;
  bool c_kind = false;
  // The -st needs a consonant before it; -est has its e there, so it falls through to the second
  // test and loses three letters. The stem keeps at least three: machst has n = 6 and l = 4.
  if (t.ends(n, u.st) && t.is(n - 3, u.con) && n - 2 >= 3) {
    l = n - 2;
  } else if (t.ends(n, u.est) && n - 3 >= 3) {
    l = n - 3;
  } else if (t.ends(n, u.et) && n - 2 >= 3) {
    l = n - 2;
    c_kind = true;
  }
  if (l >= 0) {
    const int v = t.first_non_con_left(l, u.con);
    // The letter met left of the stem's last consonants must exist and be a vowel. A false from
    // this block also skips the second -et and strip_t below.
    if (v < 0 || !t.is(v, u.vow)) return false;
    // The e after an i belongs to the vowel ie: Gebiet has n = 6 and l = 4, the stem would be
    // Gebi, and the word stays whole.
    if (t.ends(l, u.i) && t.begins(l, u.e)) return false;
    if (t.some_in(u.kept, l - 2, n)) return false;
    const PtrVar lp = r.ptr_local(t.mark(l));
    if (t.ends(n, u.est) && t.begins(n, u.en)) {
      // Here -est stands before -en. It is cut when the word is no noun and the stem ends in ss or
      // sch: in frischesten k is 6 and the stem is frisch.
      const int k = n - u.est.count;
      if (is_noun(r, u, u.whole_word_start)) return false;
      if (!t.ends(k, u.ss) && !t.ends(k, u.sch)) return false;
    } else if (t.is(l - 1, u.con) && t.begins(l, u.ste)) {
      const int k = l - 1;
      // Before an e the st may be the root's own. One of the two rules on the consonants before it
      // has to accept the stem, and a stem in h or f must then be listed in its set.
      if (!r.call(u.plus_son, lp) && !r.call(u.plus_t, lp)) return false;
      if (t.ends(l, u.h)) {
        if (!t.some_in(u.h_stems, l - 3, l)) return false;
      } else if (t.ends(l, u.f)) {
        if (!t.some_in(u.f_stems, l - 3, l)) return false;
      } else if (is_noun(r, u, u.whole_word_start)) {
        // A noun keeps its st after the letters listed, unless the rest of the morph after E is
        // just -en. Künste without its -e has n = 5 and l = 3; the stem ends in n, so the st
        // stays.
        const bool inflected_en = t.begins(n, u.en) && (t.after_in_morph() == u.en.count);
        if (!inflected_en)
          for (const rvm::use::Text* x : {&u.a, &u.n_, &u.o, &u.r_, &u.u_, &u.e})
            if (t.ends(l, *x)) return false;
      } else if (t.ends(k, u.s) && (t.ends(k - 1, u.keit) || t.ends(k - 1, u.ung))) {
        return false;
      }
    } else if (t.ends(l, u.s) && t.begins(l, u.et)) {
      return false;
    }
    r.call(u.inflections, lp, e_at);
    // The kind is set whatever the dictionary answered: kInflKindC after -et, kInflKindAb after
    // -st and -est.
    u.kind.set(r, c_kind ? kInflKindC : kInflKindAb);
  }
  // An -et in front of the ending just cut is a second inflection.
  const Tail t2 = tail_at(r, u, e_at.get());
  const int n2 = t2.size();
  // In arbeitetest -est goes first (l = 8) and sets kInflKindAb; arbeitet then has n2 = 8 with a
  // consonant at letter 5, the -et is taken at 6, and the kind ends as kInflKindC.
  if (t2.ends(n2, u.et) && t2.is(n2 - 3, u.con) && n2 - 2 >= 3) {
    const PtrVar lp = r.ptr_local(t2.mark(n2 - 2));
    r.call(u.inflections, lp, e_at);
    u.kind.set(r, kInflKindC);
    return true;
  }
  r.call(u.strip_t);
  return true;
}

// ---- Particular endings. -------------------------------------------------------

#define FEM_USES(X)                        \
  TAIL_USES(X)                             \
  X(Text, in, "endings.in")                \
  X(Text, nen, "endings.nen")              \
  X(Text, r_, "endings.r")                 \
  X(Text, e, "endings.e")                  \
  X(Text, o, "endings.o")                  \
  X(Text, u_, "endings.u")                 \
  X(Set, kept, "words.set_154")            \
  X(Rule, inflections, "ger_inflections")  \
  X(Rule, strip_er, "strip_er")
RVM_USES(FemUses, FEM_USES);

bool strip_fem_infl(rvm::Rule& r, const FemUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  int l;
  // The letter count l stops before the whole ending: Lehrerinnen has n = 11, nen takes 3 letters
  // and in takes 2, so l is 6 and the stem is Lehrer.
  if (t.ends(n, u.nen) && t.ends(n - u.nen.count, u.in))
    l = n - u.nen.count - u.in.count;
  else if (t.ends(n, u.in))
    l = n - u.in.count;
  else
    return false;
  if (!t.is(l - 1, u.con) || l < 3 || t.first_non_con_left(l, u.con) < 0) return false;
  // A stem in r must end in er, or or ur to count as a person's name with -in. Mandarin has l = 6
  // and an a before the r, so it goes back to the other endings.
  if (t.ends(l, u.r_) && !t.ends(l - 1, u.e) && !t.ends(l - 1, u.o) && !t.ends(l - 1, u.u_)) return false;
  if (t.some_in(u.kept, l - 3, n)) return false;
  const PtrVar lp = r.ptr_local(t.mark(l));
  r.call(u.inflections, lp, e_at);
  // The -er of the stem is tried at once (Lehrer-in), because a true from here ends
  // strip_inflection.
  r.call(u.strip_er);
  return true;
}

#define STRIP_N_USES(X)                          \
  TAIL_USES(X)                                   \
  X(Ptr, whole_word_start, "whole_word_start")   \
  X(Value, infl, "morph.name=infl")              \
  X(Text, n_, "endings.n")                       \
  X(Text, r_, "endings.r")                       \
  X(Text, l_, "endings.l")                       \
  X(Text, e, "endings.e")                        \
  X(Set, noun_stems, "words.set_158")            \
  X(Set, kept, "words.set_159")                  \
  X(Rule, inflections, "ger_inflections")        \
  X(Rule, ie, "strip_ie_ending")                 \
  X(Rule, strip_er, "strip_er")                  \
  X(Rule, final_syll, "strip_final_root_syll")
RVM_USES(StripNUses, STRIP_N_USES);

// False says that the span does not end in -ern or -eln. True covers both the cut and the kept n,
// so a caller cannot read a cut from it.
bool strip_n(rvm::Rule& r, const StripNUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  if (!t.ends(n, u.n_)) return false;
  const int f = n - 1;
  if (!((t.ends(f, u.r_) || t.ends(f, u.l_)) && t.ends(f - 1, u.e))) return false;
  const int l = f - 2;
  bool vowel = false;
  for (int k = l - 1; k >= 0 && !vowel; --k) vowel = t.is(k, u.vow);
  // Without a vowel before -er or -el that syllable is the root's own: gern has f = 3 and l = 1,
  // with just the g left of it.
  if (!vowel) return true;
  if (r.token_is(t.morph_after(), u.infl) && t.ends(l, u.l_)) return true;
  // For nouns the rule is turned round: the n stays unless the set lists the word, counted with
  // its n and three or more letters before -er or -el.
  if (is_noun(r, u, u.whole_word_start) && !t.some_in(u.noun_stems, l - 3, n, true)) return true;
  if (t.some_in(u.kept, l - 3, n, true)) return true;
  const PtrVar fp = r.ptr_local(t.mark(f));
  // Just the n is cut, at f; the syllable before it is left to the calls that follow. For handeln
  // f is 6, and handel then reaches strip_final_root_syll, as neither of the two tests before it
  // matches.
  r.call(u.inflections, fp, e_at);
  if (r.call(u.ie) || r.call(u.strip_er)) return true;
  r.call(u.final_syll);
  return true;
}

#define STRIP_E_USES(X)    \
  TAIL_USES(X)             \
  X(Text, e, "endings.e")  \
  X(Text, i, "endings.i")  \
  X(Rule, inflections, "ger_inflections")
RVM_USES(StripEUses, STRIP_E_USES);

bool strip_e(rvm::Rule& r, const StripEUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  if (!t.ends(n, u.e)) return false;
  const int l = n - 1;
  // The second e of ee and the e of ie stay. The answer is true all the same, since it tells that
  // the span ends in e.
  if (t.ends(l, u.e) || t.ends(l, u.i)) return true;
  const PtrVar lp = r.ptr_local(t.mark(l));
  r.call(u.inflections, lp, e_at);
  return true;
}

#define STRIP_LER_USES(X)          \
  TAIL_USES(X)                     \
  X(Text, l_, "endings.l")         \
  X(Text, schaft, "endings.schaft") \
  X(Set, ler_stems, "words.set_162") \
  X(Rule, suffixes, "ger_suffixes")
RVM_USES(StripLerUses, STRIP_LER_USES);

bool strip_ler(rvm::Rule& r, const StripLerUses& u, PtrVar l_at, PtrVar e_at) {
  // The span is read up to l_at, the mark before -er, and not up to the root's end, so its last
  // letter must be the l of -ler.
  const Tail t = tail_at(r, u, l_at.get());
  const int l = t.size();
  if (!t.ends(l, u.l_)) return false;
  const int m = l - 1;
  if (!t.ends(m, u.schaft) && !t.some_in(u.ler_stems, m - 4, m)) return false;
  const PtrVar mp = r.ptr_local(t.mark(m));
  const PtrVar ep = r.ptr_local(e_at.get());
  // The suffix runs from m to the end of -er, so -ler goes as one piece: Wissenschaftler has l =
  // 13 and m = 12, and the stem ends in schaft.
  r.call(u.suffixes, mp, ep);
  return true;
}

#define STRIP_ER_USES(X)                          \
  TAIL_USES(X)                                    \
  X(Short, blocked, "final_syll_strip_blocked")   \
  X(Text, er, "endings.er")                       \
  X(Text, i, "endings.i")                         \
  X(Text, e, "endings.e")                         \
  X(Set, kept, "words.set_160")                   \
  X(Rule, ler, "strip_ler")                       \
  X(Rule, inflections, "ger_inflections")
RVM_USES(StripErUses, STRIP_ER_USES);

bool strip_er(rvm::Rule& r, const StripErUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  if (!t.ends(n, u.er)) return false;
  const int rr = n - u.er.count;
  // A kept -er is answered with true like a cut one, but it sets the block, so
  // strip_final_root_syll will not take the same two letters as a root syllable.
  const auto keep = [&] {
    u.blocked.set(r, 1);
    return true;
  };
  if (rr < 2) return keep();
  int v = -1;
  for (int k = rr - 1; k >= 0 && v < 0; --k)
    if (t.is(k, u.vow)) v = k;
  // The nearest vowel before -er may not be the span's first letter: aber has rr = 2 and v = 0 and
  // keeps its -er.
  if (v < 1) return keep();
  // The e of ie and of ee is the vowel's, not the ending's (Tier,
  // studier-en, Meer); after the diphthong ei the er is one (Ei-er, Feier).
  if (t.ends(rr, u.i) && !t.ends(rr - 1, u.e)) return keep();
  if (t.ends(rr, u.e)) return keep();
  if (t.some_in(u.kept, rr - 3, n)) return keep();
  const PtrVar rp = r.ptr_local(t.mark(rr));
  // The -ler is tried first; if -er went first, the l would be left on the stem.
  if (!r.call(u.ler, rp, e_at)) r.call(u.inflections, rp, e_at);
  return true;
}

#define STRIP_IE_USES(X)                          \
  TAIL_USES(X)                                    \
  X(Short, blocked, "final_syll_strip_blocked")   \
  X(Text, ie, "endings.ie")                       \
  X(Text, n_, "endings.n")                        \
  X(Text, s, "endings.s")                         \
  X(Set, stems, "words.set_155")                  \
  X(Set, s_stems, "words.set_156")                \
  X(Rule, inflections, "ger_inflections")
RVM_USES(StripIeUses, STRIP_IE_USES);

bool strip_ie_ending(rvm::Rule& r, const StripIeUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  // The ending is ie and one letter more, so the stem is n - 3 letters long: for Serien at is 3,
  // the start tried is 0, and the ending goes if the set lists Ser.
  const int at = n - 1 - u.ie.count;
  const bool ie = t.ends(n - 1, u.ie);
  bool hit = false;
  for (const rvm::use::Text* f : {&u.n_, &u.s})
    if (!hit && ie && t.ends(n, *f) && t.some_in(u.stems, at - 3, at)) hit = true;
  if (!hit && ie && t.ends(n, u.s) && t.some_in(u.s_stems, at - 3, at)) hit = true;
  if (!hit) return false;
  const PtrVar p = r.ptr_local(t.mark(at));
  r.call(u.inflections, p, e_at);
  u.blocked.set(r, 1);
  return true;
}

#define STRIP_T_USES(X)                               \
  TAIL_USES(X)                                        \
  X(Ptr, word_token_start, "word_token_start")        \
  X(Short, kind, "verb_adj_infl_kind")                \
  X(Value, infl, "morph.name=infl")                   \
  X(Text, t_, "endings.t")                            \
  X(Text, r_, "endings.r")                            \
  X(Text, l_, "endings.l")                            \
  X(Text, e, "endings.e")                             \
  X(Text, sz, "endings.sz")                           \
  X(Text, ch, "endings.ch")                           \
  X(Text, su, "endings.su")                           \
  X(Text, au, "endings.au")                           \
  X(Text, sc, "endings.sc")                           \
  X(Text, ss, "endings.ss")                           \
  X(Set, kept, "words.set_167")                       \
  X(Set, t_stems, "words.set_166")                    \
  X(Rule, inflections, "ger_inflections")             \
  X(Rule, final_cons, "ger_legal_root_final_cons")
RVM_USES(StripTUses, STRIP_T_USES);

bool strip_t(rvm::Rule& r, const StripTUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  // No final t counts as true, a t that is found and kept as false.
  if (!t.ends(n, u.t_)) return true;
  const int tt = n - 1;
  const auto strip = [&] {
    const PtrVar tp = r.ptr_local(t.mark(tt));
    r.call(u.inflections, tp, e_at);
    u.kind.set(r, kInflKindC);
    return true;
  };
  // -ert, -elt after a stem with a vowel.
  if ((t.ends(tt, u.r_) || t.ends(tt, u.l_)) && t.ends(tt - 1, u.e)) {
    const int x = tt - 2;
    const int v = t.first_non_con_left(x, u.con);
    // Without a vowel before -er or -el, as in wert (x = 1), the t is not refused here but goes on
    // to the tests below.
    if (v >= 0 && t.is(v, u.vow)) {
      if (x >= 3 && t.some_in(u.kept, x - 3, n)) return false;
      // After a vowel the t goes without the consonant rule: feiert has x = 3 and letter 2 is i.
      // After a consonant the rule on final consonants decides at x.
      if (!t.is(x - 1, u.con)) return strip();
      const PtrVar xp = r.ptr_local(t.mark(x));
      return r.call(u.final_cons, xp) ? strip() : false;
    }
  }
  if (t.ends(tt, u.sz)) return strip();
  if (t.ends(tt, u.ch)) {
    const int y2 = tt - u.ch.count;
    if (t.ends(y2, u.su)) {
      if (is_noun(r, u, u.word_token_start)) return false;
      const uint32_t m = t.morph_after();
      // The t of such-t goes when no morph begins at E or when the one that does is an inflection;
      // before another kind of morph it stays.
      return (m == 0 || r.token_is(m, u.infl)) ? strip() : false;
    }
    if (!t.ends(y2, u.au) || t.ends(y2 - u.au.count, u.sc)) return false;
    if (is_noun(r, u, u.word_token_start)) return false;
    // A vowel must stand before the auch: in gebraucht, read from its g, tt is 8 and y2 is 6, and
    // the e at 1 is found. In braucht alone there is just br, and the t stays.
    const int v = t.first_non_con_left(y2 - u.au.count, u.con);
    return v >= 0 && t.is(v, u.vow) ? strip() : false;
  }
  if (t.ends(tt, u.ss)) return t.ends(tt - u.ss.count, u.e) ? false : strip();
  if (tt < 2) return false;
  // The set lists stems without their t, here with two or more letters.
  return t.some_in(u.t_stems, tt - 2, tt) ? strip() : false;
}

#define CHEN_USES(X)                        \
  X(Stream, inp, "inp")                     \
  X(Stream, word, "word")                   \
  X(Ptr, word_end, "word_end")              \
  X(Value, con, "inp.letter_type=con")      \
  X(Text, ch, "endings.ch")                 \
  X(Text, o, "endings.o")                   \
  X(Text, a, "endings.a")                   \
  X(Text, s, "endings.s")                   \
  X(Set, not_chen, "words.set_170")         \
  X(Set, chen, "words.set_172")
RVM_USES(ChenUses, CHEN_USES);

// Its reading crosses morphs: only the word's edges stop it.
bool is_chen_not_en(rvm::Rule& r, const ChenUses& u, PtrVar p, PtrVar q) {
  const Tail t(r, u.inp, u.word, p.get(), u.word_end.get(r));
  const int at = t.size();
  const int end = t.index_of(q.get());
  // A q that is no mark of this reading gives -1 and fails the first test, so end can be trusted
  // as a letter count below.
  if (end < at || !t.ends(at, u.ch)) return false;
  const int x = at - u.ch.count;
  // The words whose ch is no diminutive's although the letters before it
  // are those of one: o and a (Knochen, Drachen) and s, whose sch is the
  // stem's (täuschen beside Häuschen).
  if ((t.ends(x, u.o) || t.ends(x, u.a) || t.ends(x, u.s)) && t.some_in(u.not_chen, x - 3, end)) return false;
  // A consonant other than s before ch is enough: Mädchen has at = 5 and x = 3, and letter 2 is d.
  if (t.is(x - 1, u.con) && !t.ends(x, u.s)) return true;
  // After a vowel or s the word must be listed, with three or more letters before ch. In machen x
  // is 2, so the nearest start is -1, nothing is looked up, and the -en is free to be cut.
  return t.some_in(u.chen, x - 3, end);
}

}  // namespace

RVM_SHARED_LOCALS(strip_inflection, 24);
RVM_SHARED_LOCALS(strip_verb_adj_infl, 24);
RVM_SHARED_LOCALS(strip_fem_infl, 12);
RVM_SHARED_LOCALS(strip_n, 12);
RVM_SHARED_LOCALS(strip_e, 12);
RVM_SHARED_LOCALS(strip_ler, 12);
RVM_SHARED_LOCALS(strip_er, 12);
RVM_SHARED_LOCALS(strip_ie_ending, 12);
RVM_SHARED_LOCALS(strip_t, 16);
RVM_SHARED(is_chen_not_en);

}  // namespace dede61::endings
