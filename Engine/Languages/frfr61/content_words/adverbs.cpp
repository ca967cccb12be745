// French adverbs by their sets and by -ment, the context that makes a
// word a noun or adjective, and past participles by their endings (fini,
// vendu, écrit, ouvert, aimé; la vérité is a noun).
#include "Engine/Languages/frfr61/content_words/content_words.h"

namespace frfr61::content_words {

using rvm::PtrVar;
using rvm::use::Set;
using rvm::use::Text;

#define NOUN_OR_ADJ_USES(X)                                   \
  X(Stream, word, "word")                                     \
  X(Stream, phrase, "inton_phr")                              \
  X(Value, det, "word.cat3=det")                              \
  X(Value, prenom, "word.cat2=prenom")                        \
  X(Value, de, "word.cat2=de")                                \
  X(Value, nounadj, "word.category=nounadj")
RVM_USES(NounOrAdjUses, NOUN_OR_ADJ_USES);

// After a determiner, a word placed before nouns or de, or before a noun.
bool is_noun_or_adj(rvm::Rule& r, const NounOrAdjUses& u, PtrVar start, PtrVar end) {
  const uint32_t before = r.token_before(start.get(), u.word, u.phrase);
  if (r.token_is_any(before, u.det, u.prenom, u.de)) return true;
  // The word after counts by a tag it already carries, so the answer depends on what has been
  // marked by the time of the call. It is read only when the word before has not settled the
  // matter.
  return r.token_is(r.token_after(end.get(), u.word), u.nounadj);
}
RVM_SHARED(is_noun_or_adj);

#define ADVERBS_FROM_SETS_USES(X)                             \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Value, adv, "word.category=adv")                          \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, sg, "word.number=sg")                              \
  X(Value, tim, "word.cat2=tim")                              \
  X(Value, degree, "word.cat2=degree")                        \
  X(Value, place, "word.cat2=place")                          \
  X(Value, de, "word.cat2=de")                                \
  X(Value, procl, "word.clitic=procl")                        \
  X(Value, vp, "word.cat3=vp")                                \
  X(Ptr, prev_start, "prev_word_start")                       \
  X(Ptr, prev_end, "prev_word_end")                           \
  X(Ptr, prev2_start, "prev2_word_start")                     \
  X(Ptr, prev2_end, "prev2_word_end")                         \
  X(Text, suite, "cw.suite")                                  \
  X(Text, apres, "cw.apres")                                  \
  X(Text, hyphen, "cw.hyphen")                                \
  X(Set, plain, "adverbs.plain")                              \
  X(Set, or_nouns, "adverbs.or_nouns")                        \
  X(Set, time_words, "adverbs.time_words")                    \
  X(Set, time, "adverbs.time")                                \
  X(Set, time_after, "adverbs.time_after")                    \
  X(Set, after_hyphen, "adverbs.after_hyphen")                \
  X(Set, degree_words, "adverbs.degree")                      \
  X(Set, place_words, "adverbs.place")                        \
  X(Set, verb_phrase, "adverbs.verb_phrase")                  \
  X(Rule, noun_or_adj, "is_noun_or_adj")
RVM_USES(AdverbsFromSetsUses, ADVERBS_FROM_SETS_USES);

// Tries the sets in a fixed order and tags by the first that fits; a word of time_after or
// after_hyphen whose neighbours do not fit goes on to the sets below. False leaves the word to the
// next tagger in mark_fren_content_word.
bool mark_adverbs_from_sets(rvm::Rule& r, const AdverbsFromSetsUses& u, PtrVar start, PtrVar end) {
  // Each branch that tags the word in hand as an adverb ends here. Being in verb_phrase tags
  // nothing by itself: it adds vp to a word another test has accepted, and if vp cannot be marked,
  // adv is not marked either.
  const auto final = [&] {
    if (r.in_set(u.verb_phrase, u.inp, start, end) && !r.mark(u.vp, start, end)) return false;
    return r.mark(u.adv, start, end);
  };
  const auto whole = [&](const Set& s) { return r.in_set(s, u.inp, start, end); };
  // One pair of scratch pointers serves each neighbour that spelled reads, so the letters of two
  // neighbours must not be held at once.
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const auto spelled = [&](uint32_t t, const Text& text, bool whole_word) {
    if (t == 0) return false;
    const Letters p = letters_of(r, u.inp, t, a, b);
    // With whole_word the text must fill the word, as both length and ending have to match;
    // without it a longer word that opens with the text passes too.
    return whole_word ? p.size() == text.count && p.ends(p.size(), text) : p.begins(0, text);
  };
  const uint32_t before = r.token_before(start.get(), u.word);
  if (whole(u.plain)) return final();
  // The neighbours decide between noun and adverb, and a noun is marked singular whatever its
  // spelling. Both ways return, so a word of time_words gets no tim here; it gets it from the
  // time_after branch below, when such a word follows it.
  if (whole(u.or_nouns) || whole(u.time_words)) {
    if (r.call(u.noun_or_adj, start, end)) return r.mark(u.nounadj, start, end) && r.mark(u.sg, start, end);
    return final();
  }
  // Looking after the start, not the end, gives the word in hand itself. The second half accepts
  // "suite" in "de suite", where "de" must carry both its cat2 and the proclitic mark.
  if (whole(u.time) ||
      (spelled(r.token_after(start.get(), u.word), u.suite, true) && r.token_is(before, u.de) &&
       r.token_is(before, u.procl)))
    return r.mark(u.tim, start, end) && final();
  // These words are tagged here only behind an adverb, "après" or a word of time_words; otherwise
  // they fall through to the sets below. The test for 0 must come before the edges of the
  // preceding word are read.
  if (whole(u.time_after) && before != 0) {
    u.prev_start.set(r, rvm::tok_left(before));
    u.prev_end.set(r, rvm::tok_right(before));
    // A preceding word that is already an adverb keeps its marks as they are, while "après" or a
    // time word is given both adv and tim, whatever it was tagged before.
    const bool adverb = r.token_is(before, u.adv);
    if (adverb || spelled(before, u.apres, true) || r.in_set(u.time_words, u.inp, u.prev_start, u.prev_end)) {
      if (!r.mark(u.tim, start, end)) return false;
      if (!adverb && !(r.mark(u.adv, u.prev_start, u.prev_end) && r.mark(u.tim, u.prev_start, u.prev_end)))
        return false;
      const uint32_t before2 = r.token_before(rvm::tok_left(before), u.word);
      // Opening with "après" is enough here, while the test above wants the whole word unless it
      // is an adverb already. In a run X après Y, with Y in hand, X in time_words and "après" not
      // yet an adverb, all three end up with adv and tim.
      if (spelled(before, u.apres, false) && before2 != 0) {
        u.prev2_start.set(r, rvm::tok_left(before2));
        u.prev2_end.set(r, rvm::tok_right(before2));
        if (r.in_set(u.time_words, u.inp, u.prev2_start, u.prev2_end) &&
            !(r.mark(u.adv, u.prev2_start, u.prev2_end) && r.mark(u.tim, u.prev2_start, u.prev2_end)))
          return false;
      }
      return final();
    }
  }
  // The token before is taken from the letters, not the words, because the hyphen itself is looked
  // for.
  if (whole(u.after_hyphen) && r.token_named(r.token_before(start.get(), u.inp), u.hyphen)) return final();
  // mark_ant_words reads this mark too: it looks past a degree word for the verb être, as in "est
  // très charmant".
  if (whole(u.degree_words)) return r.mark(u.degree, start, end) && final();
  if (whole(u.place_words)) return r.mark(u.place, start, end) && final();
  return false;
}
RVM_SHARED(mark_adverbs_from_sets);

#define PASTPARTS_USES(X)                                     \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Value, consonant, "inp.letter_type=con")                  \
  X(Value, procl, "word.clitic=procl")                        \
  X(Value, det, "word.cat3=det")                              \
  X(Value, poss_nom, "word.cat2=poss_nom")                    \
  X(Value, le, "word.cat2=le")                                \
  X(Value, noun, "word.cat2=noun")                            \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, verb, "word.category=verb")                        \
  X(Value, pastpart, "word.cat3=pastpart")                    \
  X(Ptr, seg_end, "curr_seg_end")                             \
  X(Text, s, "cw.s")                                          \
  X(Text, e, "cw.e")                                          \
  X(Text, e_acute, "cw.e_acute")                              \
  X(Text, it, "cw.it")                                        \
  X(Text, ant, "cw.ant")                                      \
  X(Text, i, "cw.i")                                          \
  X(Text, u_, "cw.u")                                         \
  X(Text, q, "cw.q")                                          \
  X(Texts, before_it, "cw.cr cw.du cw.fa cw.u")               \
  X(Text, ert, "cw.ert")                                      \
  X(Set, participles, "participles.words")                    \
  X(Set, not_participles, "participles.not_stems")            \
  X(Set, e_nouns, "participles.e_noun_stems")                 \
  X(Set, ite_participles, "participles.ite_stems")            \
  X(Rule, aux_before, "find_aux_before_pastpart")             \
  X(Rule, number_from_inp, "mark_number_from_inp")
RVM_USES(PastpartsUses, PASTPARTS_USES);

// The outcome of one try at a stem end. After none the next stem end is tried; refused means the
// ending fits but the stem is listed as no participle, which stops the search. Both leave the word
// untagged.
enum class Reading { none, participle, nounadj, refused };

bool mark_pastparts_by_rule(rvm::Rule& r, const PastpartsUses& u, PtrVar start, PtrVar end) {
  const uint32_t before = r.token_before(start.get(), u.word);
  // A word after a proclitic is given up at once, so the determiner test at the end sees only
  // preceding words without that mark.
  if (r.token_is(before, u.procl)) return false;
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  // Reads the word as if it ended before letter v. The participles set is asked about the whole
  // word, so a listed word is settled on the first try, whatever its ending.
  const auto decide = [&](int v) {
    if (r.in_set(u.participles, u.inp, start, end)) return Reading::participle;
    if (w.ends(v, u.e_acute)) {
      const int p = v - u.e_acute.count;
      // For vérité v is 6 and p is 5; "it" stands before the é, and the 3 letters "vér" are looked
      // up in ite_participles. If they are not there, the word is a noun. At least one letter must
      // precede "it".
      if (w.ends(p, u.it) && p - u.it.count >= 1 && !w.in(u.ite_participles, 0, p - u.it.count))
        return Reading::nounadj;
      // For santé p is 4 and "sant" ends in "ant", so it reads as a noun without being listed.
      if (w.in(u.e_nouns, 0, p) || w.ends(p, u.ant)) return Reading::nounadj;
      return Reading::participle;
    }
    // The letter before the ending decides: fini has the consonant n at v - 2 = 2, vendu has d at
    // 3, and écrit has "cr" before its "it". A u after q does not count.
    const bool shape = (w.ends(v, u.i) && w.is(v - 2, u.consonant)) ||
                       (w.ends(v, u.u_) && w.is(v - 2, u.consonant) && !w.ends(v - 1, u.q)) ||
                       (w.ends(v, u.it) && w.ending_of(v - u.it.count, u.before_it) != nullptr) || w.ends(v, u.ert);
    if (!shape) return Reading::none;
    return w.in(u.not_participles, 0, v) ? Reading::refused : Reading::participle;
  };
  // The stem end with the plural s and the feminine e taken where they
  // stand, then without them.
  Reading reading = Reading::none;
  int stem = -1;
  const int s_taken = w.ends(n, u.s) ? n - u.s.count : n;
  // vendues has n = 7, s_taken = 6 and e_taken = 5, so the ends tried are 5, 6, 7 and 7, and
  // "vendu" is found at 5. A word with neither ending tries the same end again, with the same
  // result.
  for (int after_s : {s_taken, n}) {
    const int e_taken = w.ends(after_s, u.e) ? after_s - u.e.count : after_s;
    for (int v : {e_taken, after_s})
      if (reading == Reading::none && v >= 2) {
        reading = decide(v);
        stem = v;
      }
  }
  if (reading == Reading::none || reading == Reading::refused) return false;
  // The pointer goes to the stem end found above, before the e and s that were taken off, and is
  // set before the two rules below are called. A reading has been found by now, so stem is no
  // longer -1.
  u.seg_end.set(r, w.mark_at(stem));
  // If the noun tag cannot be marked, the word is tried as a participle instead of being given up.
  if (reading == Reading::nounadj && !r.mark(u.nounadj, start, end)) reading = Reading::participle;
  if (reading == Reading::participle) {
    // The category verb is added only where an auxiliary is found before the word; without one the
    // participle gets pastpart alone, and pastpart is the mark that must succeed.
    if (r.call(u.aux_before, start)) r.mark(u.verb, start, end);
    if (!r.mark(u.pastpart, start, end)) return false;
  }
  // This comes after the participle marks, so a participle behind a determiner is marked as a noun
  // as well.
  if (r.token_is_any(before, u.det, u.poss_nom, u.le) &&
      !(r.mark(u.nounadj, start, end) && r.mark(u.noun, start, end)))
    return false;
  r.call(u.number_from_inp, start, end);
  return true;
}
RVM_SHARED(mark_pastparts_by_rule);

#define ADVERBS_BY_RULE_USES(X)                               \
  X(Stream, inp, "inp")                                       \
  X(Value, vowel, "inp.letter_type=vow")                      \
  X(Value, adv, "word.category=adv")                          \
  X(Value, ment, "word.cat2=ment")                            \
  X(Text, ment_ending, "cw.ment")                             \
  X(Text, m, "cw.m")
RVM_USES(AdverbsByRuleUses, ADVERBS_BY_RULE_USES);

// rapidement, vraiment, évidemment.
bool mark_adverbs_by_rule(rvm::Rule& r, const AdverbsByRuleUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  // k counts the letters before -ment: 6 in rapidement, 4 in vraiment. It can be negative for a
  // short word, so the ending is tested before k is used.
  const int k = w.size() - u.ment_ending.count;
  if (!w.ends(w.size(), u.ment_ending)) return false;
  // rapidement has the vowel e at 5 and vraiment has i at 3. In évidemment letter 5 is m, so the
  // second form applies, with the vowel e at 4.
  if (!w.is(k - 1, u.vowel) && !(w.ends(k, u.m) && w.is(k - 2, u.vowel))) return false;
  return r.mark(u.adv, start, end) && r.mark(u.ment, start, end);
}
RVM_SHARED(mark_adverbs_by_rule);

}  // namespace frfr61::content_words
