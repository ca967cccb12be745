// The derivational suffix strippers: the order they are tried in after the
// kind of verb or adjective ending cut before, each family's suffixes at
// the span's end, and the follow-up calls that take a chain of suffixes
// apart from the right (root + suffix + suffix + ending); and the final
// root syllable (-el, -en, -er) that is no part of the root.
#include "Engine/Languages/dede61/endings/endings.h"

namespace dede61::endings {
namespace {

using rvm::PtrVar;

#define SUFFIX_TAIL_USES(X)                    \
  DEDE61_ENDING_TAIL_USES(X)                   \
  X(Rule, possible, "possible_suffix_strip")   \
  X(Rule, suffixes, "ger_suffixes")
// The suffix from letter s to E, when the stem may lose it: cut through
// the dictionary. False when the stem may not lose it.
template <class U>
bool cut(rvm::Rule& r, const U& u, const Tail& t, int s, const PtrVar& e_at) {
  const PtrVar sp = r.ptr_local(t.mark(s));
  if (!r.call(u.possible, sp, e_at)) return false;
  // The dictionary's answer is dropped: a true from here says that the stem may lose the suffix,
  // not that the span became shorter.
  r.call(u.suffixes, sp, e_at);
  return true;
}

#define DERIVATIONAL_USES(X)                            \
  X(Short, kind, "verb_adj_infl_kind")                  \
  X(Rule, verb_adj, "strip_verb_adj_forming_sffx")      \
  X(Rule, inner_noun, "strip_inner_noun_forming_sffx")  \
  X(Rule, outer_noun, "strip_outer_noun_forming_sffx")  \
  X(Rule, outer_adj, "strip_outer_adj_forming_sffx")    \
  X(Rule, inner_adj, "strip_inner_adj_forming_sffx")    \
  X(Rule, strip_d, "strip_d")
RVM_USES(DerivationalUses, DERIVATIONAL_USES);

bool strip_derivational_suffix(rvm::Rule& r, const DerivationalUses& u) {
  r.clear_fence();
  // The kind is copied before the calls, because strip_t, reached through the noun suffixes, can
  // set it anew while the chain is running.
  const int16_t kind = u.kind.get(r);
  if (kind == kInflKindC) {
    // The chains stop at the first true, and the strippers answer true for a suffix they recognise
    // but leave in place. A refused suffix therefore ends the search, and its letters are not
    // tried as part of another one.
    if (!r.call(u.verb_adj)) r.call(u.inner_noun);
  } else if (kind == kInflKindAb) {
    if (!r.call(u.verb_adj) && !r.call(u.outer_adj) && !r.call(u.inner_adj)) r.call(u.strip_d);
  } else {
    // Without a verb or adjective ending the noun suffixes come first. The branch for kInflKindAb
    // leaves them out, and that for kInflKindC tries just two families.
    if (!r.call(u.outer_noun) && !r.call(u.inner_noun) && !r.call(u.outer_adj) && !r.call(u.verb_adj) &&
        !r.call(u.inner_adj))
      r.call(u.strip_d);
  }
  return true;
}

#define INNER_NOUN_USES(X)                          \
  SUFFIX_TAIL_USES(X)                               \
  X(Text, lein, "endings.lein")                     \
  X(Text, itaet, "endings.itaet")                   \
  X(Text, chen, "endings.chen")                     \
  X(Text, nis, "endings.nis")                       \
  X(Text, s, "endings.s")                           \
  X(Text, tum, "endings.tum")                       \
  X(Text, schaft, "endings.schaft")                 \
  X(Text, ling, "endings.ling")                     \
  X(Text, sal, "endings.sal")                       \
  X(Text, l_, "endings.l")                          \
  X(Rule, inner_adj, "strip_inner_adj_forming_sffx") \
  X(Rule, verb_adj, "strip_verb_adj_forming_sffx")
RVM_USES(InnerNounUses, INNER_NOUN_USES);

bool strip_inner_noun_forming_sffx(rvm::Rule& r, const InnerNounUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  enum { N1, N2, N3, N4, N5, N6, N7, N8, N9, none } alt = none;
  int s = -1;
  // The letter count s is where the suffix begins. For -nis with a second s the two go together:
  // Ergebnisse without its -e has n = 9, so s is 5 and Ergeb is left.
  if (t.ends(n, u.lein)) alt = N1, s = n - 4;
  else if (t.ends(n, u.itaet)) alt = N2, s = n - 4;
  else if (t.ends(n, u.chen)) alt = N3, s = n - 4;
  else if (t.ends(n, u.s) && t.ends(n - 1, u.nis)) alt = N4, s = n - 4;
  else if (t.ends(n, u.nis)) alt = N5, s = n - 3;
  else if (t.ends(n, u.tum)) alt = N6, s = n - 3;
  else if (t.ends(n, u.schaft)) alt = N7, s = n - 6;
  else if (t.ends(n, u.ling)) alt = N8, s = n - 4;
  else if (t.ends(n, u.sal)) alt = N9, s = n - 3;
  if (alt == none) return false;
  // An l before -chen keeps it, and the true stops the caller from trying other suffixes on the
  // same letters.
  if (alt == N3 && t.ends(s, u.l_)) return true;
  // The answer of cut is not looked at: the follow-up calls for -schaft and -ling run after a
  // refused cut too, and read the span's end for themselves.
  cut(r, u, t, s, e_at);
  if (alt == N7) r.call(u.inner_adj);
  else if (alt == N8) r.call(u.verb_adj);
  return true;
}

#define OUTER_NOUN_USES(X)                              \
  SUFFIX_TAIL_USES(X)                                   \
  X(Text, keit, "endings.keit")                         \
  X(Text, ung, "endings.ung")                           \
  X(Text, heit, "endings.heit")                         \
  X(Text, ist, "endings.ist")                           \
  X(Rule, plus_son, "legal_root_cons_plus_son")         \
  X(Rule, inner_adj, "strip_inner_adj_forming_sffx")    \
  X(Rule, inner_noun, "strip_inner_noun_forming_sffx")  \
  X(Rule, verb_adj, "strip_verb_adj_forming_sffx")      \
  X(Rule, strip_t, "strip_t")
RVM_USES(OuterNounUses, OUTER_NOUN_USES);

bool strip_outer_noun_forming_sffx(rvm::Rule& r, const OuterNounUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  if (t.ends(n, u.keit)) {
    // The adjective under -keit is taken apart next, and just when the cut was allowed:
    // Dankbarkeit has n = 11, the cut at 7 leaves Dankbar, and the inner adjective stripper goes
    // on with -bar. Where that finds nothing, as in Freundlichkeit, the -lich is tried.
    if (cut(r, u, t, n - u.keit.count, e_at) && !r.call(u.inner_adj)) r.call(u.verb_adj);
    return true;
  }
  if (t.ends(n, u.ung)) {
    const int s = n - u.ung.count;
    const PtrVar sp = r.ptr_local(t.mark(s));
    // The -ung has a second condition, on the consonants before it, and both must hold before the
    // dictionary is called; that is why cut is not used here. A refusal still answers true, since
    // the -ung was seen.
    if (!r.call(u.possible, sp, e_at) || !r.call(u.plus_son, sp)) return true;
    r.call(u.suffixes, sp, e_at);
    if (!r.call(u.inner_noun) && !r.call(u.inner_adj)) r.call(u.verb_adj);
    return true;
  }
  if (t.ends(n, u.heit)) {
    // A participle's t may stand before -heit: Beliebtheit is cut at 7, and strip_t then judges
    // the t of Beliebt.
    if (cut(r, u, t, n - u.heit.count, e_at)) r.call(u.strip_t);
    return true;
  }
  if (t.ends(n, u.ist)) {
    if (cut(r, u, t, n - u.ist.count, e_at)) r.call(u.verb_adj);
    return true;
  }
  return false;
}

#define VERB_ADJ_FORMING_USES(X)                        \
  SUFFIX_TAIL_USES(X)                                   \
  X(Short, kind, "verb_adj_infl_kind")                  \
  X(Text, ig, "endings.ig")                             \
  X(Text, lich, "endings.lich")                         \
  X(Text, ent, "endings.ent")                           \
  X(Text, e, "endings.e")                               \
  X(Rule, final_cons, "ger_legal_root_final_cons")      \
  X(Rule, outer_adj, "strip_outer_adj_forming_sffx")    \
  X(Rule, self, "strip_verb_adj_forming_sffx")          \
  X(Rule, inner_noun, "strip_inner_noun_forming_sffx")  \
  X(Rule, outer_noun, "strip_outer_noun_forming_sffx")  \
  X(Rule, inner_adj, "strip_inner_adj_forming_sffx")    \
  X(Rule, strip_d, "strip_d")                           \
  X(Rule, strip_e, "strip_e")
RVM_USES(VerbAdjFormingUses, VERB_ADJ_FORMING_USES);

bool strip_verb_adj_forming_sffx(rvm::Rule& r, const VerbAdjFormingUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  // The end is kept as a plain position, because e_at itself can move with the cuts; the test
  // before the self-call needs the old value.
  const uint32_t end_before = e_at.get();
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  if (t.ends(n, u.ig)) {
    const int s = n - u.ig.count;
    // The ig after an e is part of ei, as in Teig (s = 2). True is returned so that no other
    // family is tried.
    if (t.ends(s, u.e)) return true;
    const PtrVar sp = r.ptr_local(t.mark(s));
    if (!r.call(u.possible, sp, e_at)) return true;
    r.call(u.suffixes, sp, e_at);
    // After an ending of kind kInflKindC the chain stops with this suffix; otherwise an outer
    // adjective suffix may stand before the -ig.
    if (u.kind.get(r) != kInflKindC) r.call(u.outer_adj);
    return true;
  }
  if (!t.ends(n, u.lich)) return false;
  const int s = n - u.lich.count;
  const PtrVar sp = r.ptr_local(t.mark(s));
  // The consonants before -lich are judged before the stem itself. Both refusals answer true and
  // leave the -lich in place.
  if (!r.call(u.final_cons, sp)) return true;
  if (!r.call(u.possible, sp, e_at)) return true;
  r.call(u.suffixes, sp, e_at);
  if (u.kind.get(r) == kInflKindC) return true;
  // The letters are read again, since t still shows those up to the old end.
  const Tail t2 = tail_at(r, u, e_at.get());
  const int n2 = t2.size();
  if (t2.ends(n2, u.ent)) {
    // Before -lich an -ent is a suffix of its own, and nothing more is tried behind it:
    // hoffentlich is cut at 7, hoffent then has n2 = 7 and s2 = 4, and hoff is left.
    const int s2 = n2 - u.ent.count;
    const PtrVar s2p = r.ptr_local(t2.mark(s2));
    if (r.call(u.possible, s2p, e_at)) r.call(u.suffixes, s2p, e_at);
    return true;
  }
  // The stacked suffixes in front, each on the span the last cut left;
  // the self-call only when that cut shrank the span, or it would meet
  // the same suffix again and again.
  const bool shrank = e_at.get() != end_before;
  // At least one of the three noun and verb families is asked, the next one when the one before
  // finds nothing. The inner adjective suffixes are then tried whatever came out.
  if (!(shrank && r.call(u.self)) && !r.call(u.inner_noun)) r.call(u.outer_noun);
  r.call(u.inner_adj);
  // A true from strip_d also covers an -end that was seen and kept, so a final e is tried just
  // when no such ending was found. From freundlich comes freund, whose nd follows a u: strip_d
  // answers false, and strip_e finds no e.
  if (r.call(u.strip_d)) return true;
  r.call(u.strip_e);
  return true;
}

#define INNER_ADJ_USES(X)                         \
  SUFFIX_TAIL_USES(X)                             \
  X(Text, bar, "endings.bar")                     \
  X(Text, sam, "endings.sam")                     \
  X(Text, haft, "endings.haft")                   \
  X(Text, ern, "endings.ern")                     \
  X(Text, e, "endings.e")                         \
  X(Rule, plus_son, "legal_root_cons_plus_son")   \
  X(Rule, strip_e, "strip_e")                     \
  X(Rule, delete_inp, "delete_inp_from_right")
RVM_USES(InnerAdjUses, INNER_ADJ_USES);

bool strip_inner_adj_forming_sffx(rvm::Rule& r, const InnerAdjUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  if (t.ends(n, u.bar) || t.ends(n, u.sam)) {
    // Both suffixes have three letters, so one position serves them. The answer is true even when
    // the stem may not lose the suffix.
    cut(r, u, t, n - 3, e_at);
    return true;
  }
  if (t.ends(n, u.haft)) {
    const int s = n - u.haft.count;
    if (t.ends(s, u.e)) return true;
    const PtrVar sp = r.ptr_local(t.mark(s));
    // As with -ung, the rule on the consonants is asked before the dictionary, and a refusal by
    // either test counts as a suffix seen.
    if (!r.call(u.possible, sp, e_at) || !r.call(u.plus_son, sp)) return true;
    r.call(u.suffixes, sp, e_at);
    return true;
  }
  if (t.ends(n, u.ern) && t.ends(n - u.ern.count, u.e)) {
    // The mark k stands before -ern and s one letter earlier, before the e that must precede it:
    // for n = 8 they are 5 and 4. An -ern without that e is not handled here and gives false.
    const int k = n - u.ern.count;
    const int s = k - u.e.count;
    const PtrVar sp = r.ptr_local(t.mark(s));
    // With both rules content the e and the -ern go as one suffix from s, and another e left at
    // the end is tried after it.
    if (r.call(u.possible, sp, e_at) && r.call(u.plus_son, sp)) {
      r.call(u.suffixes, sp, e_at);
      r.call(u.strip_e);
      return true;
    }
    // The stem keeps the suffix and loses the linking letter.
    const PtrVar kp = r.ptr_local(t.mark(k));
    // The range to delete is the one letter between s and k; the -ern after it stays in the span.
    r.call(u.delete_inp, sp, kp);
    return true;
  }
  return false;
}

#define OUTER_ADJ_USES(X)                               \
  SUFFIX_TAIL_USES(X)                                   \
  X(Text, voll, "endings.voll")                         \
  X(Text, los, "endings.los")                           \
  X(Text, maessig, "endings.maessig")                   \
  X(Text, er, "endings.er")                             \
  X(Text, losch, "endings.losch")                       \
  X(Text, wert, "endings.wert")                         \
  X(Rule, linking_s, "strip_linking_s")                 \
  X(Rule, inner_noun, "strip_inner_noun_forming_sffx")  \
  X(Rule, outer_noun, "strip_outer_noun_forming_sffx")  \
  X(Rule, verb_adj, "strip_verb_adj_forming_sffx")      \
  X(Rule, strip_d, "strip_d")                           \
  X(Rule, strip_e, "strip_e")
RVM_USES(OuterAdjUses, OUTER_ADJ_USES);

bool strip_outer_adj_forming_sffx(rvm::Rule& r, const OuterAdjUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  if (t.ends(n, u.voll)) {
    if (!cut(r, u, t, n - u.voll.count, e_at)) return true;
    // The linking s is taken first, so that the suffix before it stands at the span's end. It need
    // not be there, and so the answer is not used.
    r.call(u.linking_s);
    // In liebevoll the cut at 5 leaves liebe; it ends in no noun suffix and in no -end, so strip_e
    // is reached and leaves lieb.
    if (!r.call(u.inner_noun) && !r.call(u.strip_d)) r.call(u.strip_e);
    return true;
  }
  int s = -1;
  if (t.ends(n, u.los)) s = n - u.los.count;
  else if (t.ends(n, u.maessig)) s = n - u.maessig.count;
  if (s >= 0) {
    // The reading goes past E here: with the span erlos and ch after it, s is 2, er stands before
    // it and losch begins at it, so the los belongs to the verb and stays.
    if (t.ends(s, u.er) && t.begins(s, u.losch)) return true;
    if (!cut(r, u, t, s, e_at)) return true;
    if (!r.call(u.verb_adj)) {
      // The outer noun suffixes are tried just when a linking s was found: hoffnungslos is cut at
      // 9, and behind the s of hoffnungs the -ung comes free. When either of the two fails, the
      // inner noun suffixes follow, and last a final e.
      if (!(r.call(u.linking_s) && r.call(u.outer_noun)) && !r.call(u.inner_noun)) r.call(u.strip_e);
    }
    return true;
  }
  if (!t.ends(n, u.wert)) return false;
  if (!cut(r, u, t, n - u.wert.count, e_at)) return true;
  // For -wert the inner noun suffixes are not asked: when no linking s is found or no outer noun
  // suffix stands before it, the final e is next.
  if (!(r.call(u.linking_s) && r.call(u.outer_noun))) r.call(u.strip_e);
  return true;
}

#define STRIP_D_USES(X)                                 \
  SUFFIX_TAIL_USES(X)                                   \
  X(Ptr, word_token_start, "word_token_start")          \
  X(Value, noun, "word.category=noun")                  \
  X(Text, end, "endings.end")                           \
  X(Text, nd, "endings.nd")                             \
  X(Text, e, "endings.e")                               \
  X(Text, n_, "endings.n")                              \
  X(Text, s, "endings.s")                               \
  X(Text, l_, "endings.l")                              \
  X(Text, r_, "endings.r")                              \
  X(Text, jug, "endings.jug")                           \
  X(Text, tug, "endings.tug")                           \
  X(Set, kept, "words.set_169")                         \
  X(Rule, plus_t, "legal_root_cons_plus_t")             \
  X(Rule, plus_son, "legal_root_cons_plus_son")         \
  X(Rule, verb_adj, "strip_verb_adj_forming_sffx")      \
  X(Rule, outer_adj, "strip_outer_adj_forming_sffx")
RVM_USES(StripDUses, STRIP_D_USES);

bool strip_d(rvm::Rule& r, const StripDUses& u) {
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  // The answer is true even when the stem may not lose the ending, so a caller's chain stops at an
  // -end or -nd that was seen. After an allowed cut a further adjective suffix is looked for.
  const auto cut_from = [&](int s) {
    if (cut(r, u, t, s, e_at) && !r.call(u.verb_adj)) r.call(u.outer_adj);
    return true;
  };
  if (t.ends(n, u.end)) {
    const int s = n - u.end.count;
    // Only -e, -en or -es after it up to the word's end.
    const int a = t.after();
    const bool inflected = t.begins(n, u.e) && (a == 1 || (a == 2 && (t.ends(n + 2, u.n_) || t.ends(n + 2, u.s))));
    if (inflected) {
      const PtrVar sp = r.ptr_local(t.mark(s));
      // These extra conditions hold for the inflected form alone; an -end with other letters
      // behind it, or with none, goes straight to cut_from. One of the two rules on the stem's
      // consonants is enough.
      if (!r.call(u.plus_t, sp) && !r.call(u.plus_son, sp)) return true;
      // Stems of four or more letters are looked up, the shortest first: for s = 5 the starts are
      // 1 and 0.
      for (int p = s - 4; p >= 0; --p)
        if (t.in(u.kept, p, s)) return true;
      if (r.scan(u.word_token_start, u.word, rvm::rightwards, rvm::Fencing::unfenced) && r.is(u.noun)) {
        // In a noun the end stays after -el or -er with a consonant before it: letter s - 1 is the
        // l or r, s - 2 the e, and s - 3 the consonant.
        if ((t.ends(s, u.l_) || t.ends(s, u.r_)) && t.ends(s - 1, u.e) && t.is(s - 3, u.con)) return true;
        // The end of Jugend and Tugend is the noun's own: in Tugenden without its -en, n is 6 and
        // s is 3, and the two letters after E are en, so this test is reached if no earlier one
        // has kept the word.
        if (t.ends(s, u.jug) || t.ends(s, u.tug)) return true;
      }
    }
    return cut_from(s);
  }
  // After l and r the participle has no e of its own: handelnd has n = 8, and the cut at 6 leaves
  // handel.
  if (t.ends(n, u.nd) && (t.ends(n - 2, u.l_) || t.ends(n - 2, u.r_) || t.ends(n - 2, u.e)))
    return cut_from(n - u.nd.count);
  return false;
}

#define FINAL_SYLL_USES(X)                             \
  SUFFIX_TAIL_USES(X)                                  \
  X(Short, blocked, "final_syll_strip_blocked")        \
  X(Text, e, "endings.e")                              \
  X(Text, l_, "endings.l")                             \
  X(Text, n_, "endings.n")                             \
  X(Text, r_, "endings.r")                             \
  X(Text, i, "endings.i")                              \
  X(Text, er, "endings.er")                            \
  X(Text, sch, "endings.sch")                          \
  X(Text, nen, "endings.nen")                          \
  X(Text, t_, "endings.t")                             \
  X(Text, s, "endings.s")                              \
  X(Text, u_, "endings.u")                             \
  X(Set, kept, "words.set_160")
RVM_USES(FinalSyllUses, FINAL_SYLL_USES);

bool strip_final_root_syll(rvm::Rule& r, const FinalSyllUses& u) {
  // The inflection strippers set the block when they keep an ending; without this test its letters
  // could be cut here as a root syllable.
  if (u.blocked.get(r) == 1) return false;
  const PtrVar e_at = r.ptr_local(u.root_end.get(r));
  const Tail t = tail_at(r, u, e_at.get());
  const int n = t.size();
  if ((t.ends(n, u.l_) || t.ends(n, u.n_) || t.ends(n, u.r_)) && t.ends(n - 1, u.e)) {
    const int s = n - 2;
    if (s < 2) return false;
    int v = -1;
    // The loop passes over letters that are no vowels and stops at the one nearest the syllable,
    // so v = 0 means that the only vowel found begins the span.
    for (int k = s - 1; k >= 0 && v < 0; --k)
      if (t.is(k, u.vow)) v = k;
    // A root whose only vowel begins it keeps the syllable when one
    // consonant follows that vowel: the letters read the vowel long before
    // it (Igel, Esel, edel). Before two consonants the vowel is short
    // however the root is cut, and the cut reads the syllable reduced
    // before a suffix too (Enkel-in, Änder-ung, Offen-heit); a consonant
    // and l or r may follow a long vowel all the same (Adler) and stay.
    if (v < 0) return false;
    // Esel has s = 2 and stays, Adler has s = 3 with an l before the -er and stays as well, while
    // Enkel with s = 3 and a k goes on to the later tests.
    if (v == 0 && (s < 3 || t.ends(s, u.l_) || t.ends(s, u.r_))) return false;
    // After an i the e belongs to ie, as in Spiel (s = 3, with p before the i). After ei the
    // syllable is free.
    if (t.ends(s, u.i) && !t.ends(s - 1, u.e)) return false;
    // A u after a consonant before it is a full vowel of its own, and so
    // is the e after it (Samuel); after ch and sch the syllable is the
    // reduced one as anywhere (Muschel, Becher).
    if (t.ends(s, u.u_) && t.is(s - 2, u.con)) return false;
    // An -er before isch keeps its place: in malerisch, with the span maler, the letters after E
    // are read to see this, although they are no longer part of the span.
    if (t.ends(n, u.er) && t.begins(n, u.i) && (t.begins(n + 1, u.sch) || t.begins(n + 1, u.nen))) return false;
    if (t.some_in(u.kept, s - 3, n)) return false;
    const PtrVar sp = r.ptr_local(t.mark(s));
    // Unlike the other suffix strippers this one returns the dictionary's own answer, so strip_n
    // and other callers must not take its false for a missing -el, -en or -er.
    return r.call(u.suffixes, sp, e_at);
  }
  // A final t after -us before an -e and one more letter that end the
  // word: only the t is cut. After -is the st stays whole: it is the -ist
  // of a person noun (Polizist-en, Jurist-en) or a stem's own (Minister,
  // Kanister), and its vowel before the two consonants takes the stress.
  if (!(t.ends(n, u.t_) && t.ends(n - 1, u.s) && t.ends(n - 2, u.u_))) return false;
  // The search starts left of the u, so another vowel must stand before it: robusten with the span
  // robust has n = 6, the search begins at 3 and finds the o at 1, while in Muster there is just
  // the M.
  const int v = t.first_non_con_left(n - 3, u.con);
  if (v < 0 || !t.is(v, u.vow)) return false;
  if (!(t.begins(n, u.e) && t.after() == 2 && (t.ends(n + 2, u.n_) || t.ends(n + 2, u.r_) || t.ends(n + 2, u.s))))
    return false;
  // The mark lies between s and t, so the stem keeps its us: for robust the cut is at 5 and robus
  // is left.
  const PtrVar sp = r.ptr_local(t.mark(n - 1));
  return r.call(u.suffixes, sp, e_at);
}

}  // namespace

RVM_SHARED(strip_derivational_suffix);
RVM_SHARED_LOCALS(strip_inner_noun_forming_sffx, 16);
RVM_SHARED_LOCALS(strip_outer_noun_forming_sffx, 24);
RVM_SHARED_LOCALS(strip_verb_adj_forming_sffx, 24);
RVM_SHARED_LOCALS(strip_inner_adj_forming_sffx, 16);
RVM_SHARED_LOCALS(strip_outer_adj_forming_sffx, 16);
RVM_SHARED_LOCALS(strip_d, 16);
RVM_SHARED_LOCALS(strip_final_root_syll, 16);

}  // namespace dede61::endings
