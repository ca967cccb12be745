// French words in -ent, which nouns (moment, parent), adjectives
// (content), adverbs (rapidement) and the third person plural of verbs
// (parlent, dorment) share: the stem and the letters before the ending
// decide.
#include "Engine/Languages/frfr61/content_words/content_words.h"

namespace frfr61::content_words {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Text;

// Cuts a word in -ent from its right edge, first an optional s, then an optional e, then ent, and
// decides by the letters that are left. Forms with e or s after ent, forms in -ment and plain -ent
// each have their own branch. In a branch, stem sets and letter shapes are tried in a fixed order,
// and the first hit decides which values are marked. True means the word is settled, even where a
// set says to leave it without marks; false means the ending is absent or a mark failed. A word
// marked nounadj then goes through mark_subcat_nouns_from_sets.
#define ENT_WORDS_USES(X)                                                     \
  X(Stream, inp, "inp")                                                       \
  X(Stream, word, "word")                                                     \
  X(Fence, word_fence, "word")                                                \
  X(Value, vowel, "inp.letter_type=vow")                                      \
  X(Value, consonant, "inp.letter_type=con")                                  \
  X(Value, nounadj, "word.category=nounadj")                                  \
  X(Value, verb, "word.category=verb")                                        \
  X(Value, adv, "word.category=adv")                                          \
  X(Value, noun_adv, "word.category=noun_adv")                                \
  X(Value, ment, "word.cat2=ment")                                            \
  X(Value, infl, "word.cat3=infl")                                            \
  X(Value, sg, "word.number=sg")                                              \
  X(Value, pl, "word.number=pl")                                              \
  X(Text, ent, "cw.ent")                                                      \
  X(Text, e, "cw.e")                                                          \
  X(Text, s, "cw.s")                                                          \
  X(Text, m, "cw.m")                                                          \
  X(Text, i, "cw.i")                                                          \
  X(Text, hyphen, "cw.hyphen")                                                \
  X(Texts, adverb_bases, "cw.eus cw.ell cw.iv cw.ent cw.ais cw.rand")         \
  X(Text, ier_grave, "cw.ier_grave")                                          \
  X(Texts, before_ier, "cw.l cw.n cw.i")                                      \
  X(Text, bl, "cw.bl")                                                        \
  X(Texts, before_bl, "cw.a cw.o")                                            \
  X(Texts, noun_bases, "cw.ign cw.ng cw.rn cw.ss")                            \
  X(Text, v, "cw.v")                                                          \
  X(Text, t, "cw.t")                                                          \
  X(Texts, before_t, "cw.a cw.o")                                             \
  X(Text, rn, "cw.rn")                                                        \
  X(Texts, plural_stem_ends, "cw.ss cw.l")                                   \
  X(Texts, inverted, "cw.ils cw.elles")                                       \
  X(Set, left_q, "ent.untagged_e_stems")                                      \
  X(Set, singular_verbs, "ent.verb_e_stems")                                  \
  X(Set, ment_nouns, "ent.ment_noun_stems")                                   \
  X(Set, ment_verbs, "ent.ment_verb_stems")                                   \
  X(Set, ment_adverbs, "ent.ment_adverb_stems")                               \
  X(Set, left_ment, "ent.untagged_ment_stems")                                \
  X(Set, nouns, "ent.noun_stems")                                             \
  X(Set, left, "ent.untagged_stems")                                          \
  X(Rule, subcat, "mark_subcat_nouns_from_sets")
RVM_USES(EntWordsUses, ENT_WORDS_USES);

// Positions count letters from the start: ends(k, t) asks whether the first k letters end in t,
// while is(k, v) tests the one letter at index k. For parentes, n is 8, after_e 7, ent_end 6 and
// stem 3 (par). At least one letter must stand before ent.
bool mark_ent_words(rvm::Rule& r, const EntWordsUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  const bool plural = w.ends(n, u.s);
  const int after_e = plural ? n - u.s.count : n;
  const bool q = w.ends(after_e, u.e);
  const int ent_end = q ? after_e - u.e.count : after_e;
  if (!w.ends(ent_end, u.ent) || ent_end - u.ent.count < 1) return false;
  const int stem = ent_end - u.ent.count;
  // Marks run in this order and stop at the first that fails, which makes done false. A null
  // number leaves word.number unmarked, as the adverb branches want.
  const auto mark = [&](const rvm::use::Value& category, const rvm::use::Value* number, bool inflected,
                        bool ment_) {
    return r.mark(category, start, end) && (number == nullptr || r.mark(*number, start, end)) &&
           (!inflected || r.mark(u.infl, start, end)) && (!ment_ || r.mark(u.ment, start, end));
  };
  bool done = false;
  if (ent_end != n) {
    // Leaves before the nounadj step at the bottom as well, so such a word gets no mark from this
    // rule.
    if (q && w.in(u.left_q, 0, stem)) return true;
    // A listed verb is singular with or without the final s, since that s belongs to the tu form:
    // présente and présentes get the same marks. For the nounadj below, the s decides the number.
    if (q && w.in(u.singular_verbs, 0, stem)) done = mark(u.verb, &u.sg, true, false);
    else done = mark(u.nounadj, plural ? &u.pl : &u.sg, false, false);
  } else if (w.ends(stem, u.m) && stem - u.m.count >= 1) {
    // z counts the letters before ment: rapidement has n 10, stem 7 and z 6 (rapide). With no
    // letter before ment the word is handled by the plain -ent branch instead.
    const int z = stem - u.m.count;
    const auto adverb_shape = [&] {
      if (w.ends(z, u.e)) {
        const int k = z - u.e.count;
        // In heureusement z is 8, so k is 7 and heureus ends in eus.
        if (w.ending_of(k, u.adverb_bases) != nullptr) return true;
        if (w.ends(k, u.ier_grave) && w.ending_of(k - u.ier_grave.count, u.before_ier) != nullptr) return true;
        if (w.ends(k, u.bl) && w.ending_of(k - u.bl.count, u.before_bl) != nullptr) return true;
      }
      // The first test takes évidemment (évidem), the second vraiment, where z is 4 and 4 - 1
      // leaves 3. In aiment z is 2 and only 1 letter stands before the i, so it is no adverb by
      // shape.
      return w.ends(z, u.m) || (w.ends(z, u.i) && z - u.i.count >= 2);
    };
    // The noun and verb sets come before the shapes because shapes alone would claim some of their
    // words: aliment has z 3 (ali), and 3 - 1 = 2 passes the i test.
    if (w.in(u.ment_nouns, 0, z)) done = mark(u.nounadj, &u.sg, false, false);
    else if (w.in(u.ment_verbs, 0, z)) done = mark(u.verb, &u.pl, true, false);
    else if (adverb_shape() || w.in(u.ment_adverbs, 0, z)) done = mark(u.adv, nullptr, false, true);
    else if (w.ends(z, u.e) && w.ending_of(z - u.e.count, u.noun_bases) != nullptr)
      done = mark(u.nounadj, &u.sg, false, false);
    else if (w.in(u.left_ment, 0, z)) return true;
    else done = mark(u.noun_adv, nullptr, false, true);
  } else {
    // The -ient of vient, tient (not patient, quotient).
    const bool singular = w.ends(stem, u.i) && (w.ends(stem - u.i.count, u.v) ||
                                                 (w.ends(stem - u.i.count, u.t) &&
                                                  w.ending_of(stem - u.i.count - u.t.count, u.before_t) == nullptr));
    const auto plural_shape = [&] {
      // The last stem letter has index stem - 1, so stem - 2 is the one before the i: voient has
      // stem 3 and the o at index 1.
      if (w.ends(stem, u.i) && w.is(stem - 2, u.vowel)) return true;
      if (w.ends(stem, u.rn) || w.ends(stem, u.ent)) return true;
      // Walks back over the consonants that close the stem and looks for an e before them. In
      // mettent the stem is mett: j goes from 3 to 2, and the first 2 letters end in e.
      for (int j = stem - 1; j >= 0 && w.is(j, u.consonant); --j)
        if (w.ends(j, u.e) && j < stem) return true;
      // finissent fits through iss and filent through il; the i must stand right before the listed
      // end.
      for (const Text& t : u.plural_stem_ends)
        if (w.ends(stem, t) && w.ends(stem - t.count, u.i)) return true;
      return false;
    };
    const auto inverted_subject = [&] {
      const uint32_t next = r.token_after(end.get(), u.word);
      // Only a hyphen directly before the next word counts, as in parlent-ils.
      if (next == 0 || !r.token_named(r.token_before(rvm::tok_left(next), u.inp), u.hyphen)) return false;
      const PtrVar a = r.ptr_local(), b = r.ptr_local();
      const Letters p = letters_of(r, u.inp, next, a, b);
      // Equal size together with a matching end means that the whole next word is the listed
      // pronoun.
      for (const Text& t : u.inverted)
        if (p.size() == t.count && p.ends(p.size(), t)) return true;
      return false;
    };
    // The noun set is read only after plural_shape and inverted_subject have failed, so adding a
    // stem to it changes nothing where one of them holds. A stem that matches nothing, such as
    // parl in parlent, ends as a plural verb.
    if (singular) done = mark(u.verb, &u.sg, true, false);
    else if (plural_shape() || inverted_subject()) done = mark(u.verb, &u.pl, true, false);
    else if (w.in(u.nouns, 0, stem)) done = mark(u.nounadj, &u.sg, false, false);
    else if (w.in(u.left, 0, stem)) return true;
    else done = mark(u.verb, &u.pl, true, false);
  }
  if (!done) return false;
  // Reads the category back from the stream, so it serves each branch that marked nounadj, and
  // noun_adv does not qualify. The number local only fills the parameter: word.number is already
  // marked, and the result of the call is ignored.
  if (r.token_is(r.token_after(start.get(), u.word), u.nounadj)) {
    const ShortVar number = r.short_local();
    r.call(u.subcat, start, end, number);
  }
  return true;
}
RVM_SHARED(mark_ent_words);

}  // namespace frfr61::content_words
