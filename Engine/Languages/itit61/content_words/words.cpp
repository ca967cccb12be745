// The first category of an Italian content word, from its letters alone:
// an elided clitic or article before an apostrophe, then seven tests in a
// fixed order (closed classes, fractions, adverbs, the ambiguous adverbs,
// the sure nouns and adjectives, verbs, and nouns and adjectives by their
// endings); the first that knows the word decides. The ambiguous
// readings it leaves are the disambiguation's.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/itit61/content_words/content_words.h"

namespace itit61::content_words {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Set;

// The hook of the tagging pass: the Italian rule while Italian is in
// force; the pass goes on whatever it answers.
#define CONTENT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "mark_ital_content_word")
RVM_USES(ContentHookUses, CONTENT_HOOK_USES);
// The four PtrVar arguments mirror the four pointers of mark_ital_content_word, the rule the hook
// names, so a change to that rule's parameters has to be made here as well.
RVM_SHARED_AS(mark_content_word, (::lang_common::frame::language_hook<ContentHookUses, PtrVar, PtrVar, PtrVar, PtrVar>));

// This list binds no fence, unlike those of the tests it calls: mark_ital_content_word has to see
// past the word's end, while the tests read the letters of the word alone.
#define CONTENT_WORD_USES(X)                                     \
  X(Stream, inp, "inp")                                          \
  X(Value, verb, "word.category=verb")                           \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Text, c1, "content_words.c1")                                \
  X(Text, c2, "content_words.c2")                                \
  X(Text, c3, "phrasing.c3")                                     \
  X(Text, c4, "content_words.c4")                                \
  X(Text, c5, "content_words.c5")                                \
  X(Text, c6, "content_words.c6")                                \
  X(Text, m1, "content_words.m1")                                \
  X(Text, m2, "content_words.m2")                                \
  X(Text, sf4a, "content_words.sf4a")                            \
  X(Text, sf4b, "content_words.sf4b")                            \
  X(Text, sf4c, "content_words.sf4c")                            \
  X(Text, sf4d, "content_words.sf4d")                            \
  X(Text, sf5a, "content_words.sf5a")                            \
  X(Text, sf5b, "content_words.sf5b")                            \
  X(Rule, closed_class, "is_ital_clsd_class")                    \
  X(Rule, fraction, "is_ital_fraction")                          \
  X(Rule, adverb, "is_ital_adverb")                              \
  X(Rule, ambiguous_adverb, "is_ambiguous_adv")                  \
  X(Rule, sure_nounadj, "is_unambig_nounadj")                    \
  X(Rule, verb_test, "is_ital_verb")                             \
  X(Rule, nounadj_test, "is_ital_nounadj")
RVM_USES(ContentWordUses, CONTENT_WORD_USES);

// The first letters are read without a fence: the apostrophe after them
// may lie past the word's end.
bool mark_ital_content_word(rvm::Rule& r, const ContentWordUses& u, PtrVar start, PtrVar root_start, PtrVar,
                            PtrVar end) {
  // A fence still in force from an earlier rule is dropped first, so that the apostrophe can be
  // reached.
  r.clear_fence();
  // The letters from the word's start, the one after them included.
  auto begins_then_apostrophe = [&](const Text& t) {
    // Each try scans again from the word's start, so a text that failed halfway has no effect on
    // the next one. The text and the apostrophe have to follow each other directly: for c'è the
    // text is the c and the apostrophe comes right after it.
    return r.test([&] {
      return r.scan(start, u.inp, rvm::Dir::right, rvm::Fencing::unfenced) && r.text(u.inp, t) && r.text(u.inp, u.c6);
    });
  };
  // 1: an elided clitic before its verb (c'è, m'ama, s'era).
  for (const Text* t : {&u.c1, &u.c2, &u.c3, &u.c4, &u.c5})
    if (begins_then_apostrophe(*t)) {
      // This mark does not end the rule. The break leaves only this loop; the tests further down
      // still run and may mark the word again, and the rule's answer comes from them alone.
      r.mark(u.verb, start, end);
      break;
    }
  // 2: an elided article or adjective before its noun (un'amica,
  // dell'arte, sant'uomo).
  for (const Text* t : {&u.m1, &u.sf4a, &u.m2, &u.sf4b, &u.sf4c, &u.sf4d, &u.sf5a, &u.sf5b})
    if (begins_then_apostrophe(*t)) {
      // Reached even when the loop above has marked a verb; the noun mark is then made after it.
      // As above, the word still goes through all the tests that follow.
      r.mark(u.nounadj, start, end);
      break;
    }
  // These four share one signature, which is why they can stand in a loop. Their order is part of
  // the result: a word that both the closed classes and the adverbs know is settled by the closed
  // classes, and the later tests are not asked.
  for (const rvm::use::Rule* test : {&u.closed_class, &u.fraction, &u.adverb, &u.ambiguous_adverb})
    if (r.call(*test, start, end)) return true;
  // Kept out of the loop because it also needs root_start, which its proper-name test takes in
  // place of the word's start.
  if (r.call(u.sure_nounadj, start, root_start, end)) return true;
  // The verb test is asked before the noun endings, so a word that both would accept is marked a
  // verb. When both decline, the answer is false, even if an elided form was marked above.
  return r.call(u.verb_test, start, end) || r.call(u.nounadj_test, start, end);
}
RVM_SHARED(mark_ital_content_word);

#define CLOSED_CLASS_USES(X)                                     \
  X(Fences, fence, "content_words.word_fence")                   \
  X(Stream, inp, "inp")                                          \
  X(Value, adv, "word.category=adv")                             \
  X(Value, noun_subord, "word.category=noun_subord")             \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Value, conj, "word.category=conj")                           \
  X(Value, verb, "word.category=verb")                           \
  X(Value, aux, "word.category=aux")                             \
  X(Value, adv_noun_prep, "word.category=adv_noun_prep")         \
  X(Value, neg, "word.subcat=neg")                               \
  X(Value, subord, "word.subcat=subord")                         \
  X(Value, modal, "word.subcat=modal")                           \
  X(Value, hav, "word.subcat=hav")                               \
  X(Value, be, "word.subcat=be")                                 \
  X(Value, fras, "word.subcat=fras")                             \
  X(Text, c8, "phrasing.c8")                                     \
  X(Text, c9, "phrasing.c9")                                     \
  X(Text, m3, "content_words.m3")                                \
  X(Text, neg2, "content_words.neg2")                            \
  X(Text, ns6, "content_words.ns6")                              \
  X(Text, st3, "content_words.st3")                              \
  X(Text, cj1, "content_words.cj1")                              \
  X(Text, cj2, "content_words.cj2")                              \
  X(Text, cj3, "content_words.cj3")                              \
  X(Text, cj4, "content_words.cj4")                              \
  X(Text, cj5, "content_words.cj5")                              \
  X(Set, verbs, "content_words.verb_words")                      \
  X(Set, modals, "content_words.modal_forms")                    \
  X(Set, have, "content_words.have_forms")                       \
  X(Set, be_forms, "content_words.be_forms")                     \
  X(Set, stare, "content_words.phrasal_forms")                   \
  X(Set, adv_noun_prep_words, "content_words.adv_noun_prep_words") \
  X(Rule, word_stress, "mark_word_stress")
RVM_USES(ClosedClassUses, CLOSED_CLASS_USES);

// Compares the whole word with short fixed texts first and then with the word lists, and returns
// at the first match. Each match marks a category, and a subcategory too where the class has one;
// false sends the caller on to the fraction test.
bool is_ital_clsd_class(rvm::Rule& r, const ClosedClassUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  // ends_in gives the letter at which the parts begin, counted from 0, so an answer of 0 means
  // that the parts together fill the word from its first letter. A longer word that merely ends in
  // the same letters gives 1 or more and is refused.
  auto is = [&](std::vector<const Text*> parts) { return ends_in(w, w.size(), parts) == 0; };
  // 1: non is unstressed (a user's stress kept), mai keeps its stress.
  if (is({&u.m3})) {
    // Both marks are made before the stress rule is called, so the word already has its category
    // and subcategory by then.
    r.mark(u.adv, start, end);
    r.mark(u.neg, start, end);
    // The stress rule takes its level as a variable, not as a plain number, so the 0 is put into a
    // local first.
    const rvm::IntVar level = r.int_local(0);
    // The stress rule's answer is dropped: the word is known whether or not a stress was written,
    // and the tests after this one must not run on it.
    r.call(u.word_stress, start, level);
    return true;
  }
  // Marked like the word above, but with no call to the stress rule, so its stress stays as the
  // other rules set it.
  if (is({&u.neg2})) return r.mark(u.adv, start, end) && r.mark(u.neg, start, end);
  // 3: perché, the reason or the conjunction.
  if (is({&u.ns6})) return r.mark(u.noun_subord, start, end);
  // Three whole words share one stem: the stem alone, the stem with e and the stem with i. Because
  // the whole word is compared, nothing that only ends in the stem gets in.
  if (is({&u.st3}) || is({&u.st3, &u.c8}) || is({&u.st3, &u.c9})) return r.mark(u.nounadj, start, end);
  // 5: finché, affinché, nonché, poiché, and the one of four letters.
  if (is({&u.cj1, &u.cj2}) || is({&u.cj3, &u.cj1, &u.cj2}) || is({&u.m3, &u.cj2}) || is({&u.cj4, &u.cj2}) ||
      is({&u.cj5}))
    return r.mark(u.conj, start, end) && r.mark(u.subord, start, end);
  // 6: the listed verbs, auxiliaries and words of three readings.
  const int n = w.size();
  // Asked before the auxiliaries, so a form that is in this list and in one of theirs is marked a
  // plain verb and gets no auxiliary subcategory.
  if (w.in(u.verbs, 0, n)) return r.mark(u.verb, start, end);
  // Each set is paired with the subcategory its forms receive. The order of the rows matters for a
  // form found in two sets: modals come first, then the forms of have, then those of be, then the
  // phrasal ones.
  const std::pair<const Set*, const rvm::use::Value*> auxiliaries[] = {
      {&u.modals, &u.modal}, {&u.have, &u.hav}, {&u.be_forms, &u.be}, {&u.stare, &u.fras}};
  // The first set that holds the word ends the search, so an auxiliary is given one subcategory
  // here. The category is marked before the subcategory.
  for (const auto& [set, kind] : auxiliaries)
    if (w.in(*set, 0, n)) return r.mark(u.aux, start, end) && r.mark(*kind, start, end);
  // Last of the lists: a word of three readings gets this combined category only if no closed
  // class above has claimed it.
  if (w.in(u.adv_noun_prep_words, 0, n)) return r.mark(u.adv_noun_prep, start, end);
  return false;
}
RVM_SHARED(is_ital_clsd_class);

#define FRACTION_USES(X)                                         \
  X(Fences, fence, "content_words.word_fence")                   \
  X(Stream, inp, "inp")                                          \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Value, num, "word.subcat=num")                               \
  X(Text, c7, "phrasing.c7")                                     \
  X(Text, c9, "phrasing.c9")                                     \
  X(Text, fr4, "content_words.fr4")                              \
  X(Set, fractions, "content_words.fraction_words")              \
  X(Set, not_numbers, "content_words.not_fraction_stems")
RVM_USES(FractionUses, FRACTION_USES);

// Un terzo, tre quarti, due centesimi; not battesimo, medesimi.
bool is_ital_fraction(rvm::Rule& r, const FractionUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  // A listed fraction needs no look at its ending: the loop below then stops at its first step,
  // and the exceptions are not consulted.
  bool fraction = w.in(u.fractions, 0, n);
  // Only the endings in i and o are tried here. A form in another vowel can be known as a fraction
  // only through the list above.
  for (const Text* last : {&u.c9, &u.c7}) {
    if (fraction) break;
    const int k = ends_in(w, n, {&u.fr4, last});
    // At least one letter has to stand before the ending, so the bare ending is not taken for a
    // number.
    if (k >= 1) {
      // The stem decides and the search ends either way. A word has one last letter, so the other
      // ending could not match it; battesimo has the right ending, but its stem is among the
      // exceptions and the word is left to the later tests.
      fraction = !w.in(u.not_numbers, 0, k);
      break;
    }
  }
  // Nothing is marked unless the word was found to be a fraction. It then counts as a noun or
  // adjective with the number subcategory.
  return fraction && r.mark(u.nounadj, start, end) && r.mark(u.num, start, end);
}
RVM_SHARED(is_ital_fraction);

#define ADVERB_USES(X)                                           \
  X(Fences, fence, "content_words.word_fence")                   \
  X(Stream, inp, "inp")                                          \
  X(Value, adv, "word.category=adv")                             \
  X(Text, av5, "content_words.av5")                              \
  X(Text, pr4, "content_words.pr4")                              \
  X(Set, not_adverbs, "content_words.not_adverb_stems")          \
  X(Set, adverbs, "morphs.unprefixed_96")                  \
  X(Set, clusters, "verb_forms.after_infinitive")               \
  X(Set, clitics, "verb_forms.after_infinitive_pairs")          \
  X(Ptr, split, "split_ptr")
RVM_USES(AdverbUses, ADVERB_USES);

// -mente but demente, the listed adverbs, and ecco with its clitics
// (eccolo, eccomi).
bool is_ital_adverb(rvm::Rule& r, const AdverbUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  const int k = ends_in(w, n, {&u.av5});
  // In demente the ending takes five of the seven letters, so k is 2 and the stem de is looked up
  // among the exceptions. An excepted word is not refused outright: it still goes through the two
  // tests below. The bare ending gives k = 0 and is passed over.
  if (k >= 1 && !w.in(u.not_adverbs, 0, k)) return r.mark(u.adv, start, end);
  if (w.in(u.adverbs, 0, n)) return r.mark(u.adv, start, end);
  if (w.begins(0, u.pr4)) {
    // split_ptr is not a local of this rule. It is moved to the boundary after the prefix for
    // every word that begins with it, and stays there even when neither set holds the rest of the
    // word.
    u.split.set(r, w.mark_at(u.pr4.count));
    // Only the letters after the prefix are looked up: for eccolo, with a prefix of four letters,
    // that is lo, letters 4 to 6. Either set is enough.
    if (w.in(u.clusters, u.pr4.count, n) || w.in(u.clitics, u.pr4.count, n)) return r.mark(u.adv, start, end);
  }
  return false;
}
RVM_SHARED(is_ital_adverb);

#define AMBIGUOUS_ADVERB_USES(X)                                 \
  X(Fences, fence, "content_words.word_fence")                   \
  X(Stream, inp, "inp")                                          \
  X(Value, adv_nounadj, "word.category=adv_nounadj")             \
  X(Value, adv_verb, "word.category=adv_verb")                   \
  X(Set, adv_nounadjs, "content_words.adv_nounadj_words")        \
  X(Set, adv_verbs, "content_words.adv_verb_words")
RVM_USES(AmbiguousAdverbUses, AMBIGUOUS_ADVERB_USES);

// Looks the whole word up in two lists of words with two readings and marks a category that keeps
// both open. The range is passed to the sets as it stands, since no letter or ending is examined.
bool is_ambiguous_adv(rvm::Rule& r, const AmbiguousAdverbUses& u, PtrVar start, PtrVar end) {
  // The adverb or noun list comes first, so a word in both lists gets that reading and not the
  // adverb or verb one.
  if (r.in_set(u.adv_nounadjs, u.inp, start, end)) return r.mark(u.adv_nounadj, start, end);
  if (r.in_set(u.adv_verbs, u.inp, start, end)) return r.mark(u.adv_verb, start, end);
  return false;
}
RVM_SHARED(is_ambiguous_adv);

#define SURE_NOUNADJ_USES(X)                                     \
  X(Fences, fence, "content_words.word_fence")                   \
  X(Stream, inp, "inp")                                          \
  X(Value, vow, "inp.letter_type=vow")                           \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Value, proper, "word.subcat=proper")                         \
  X(Text, c3, "phrasing.c3")                                     \
  X(Text, c4, "content_words.c4")                                \
  X(Text, c7, "phrasing.c7")                                     \
  X(Text, c8, "phrasing.c8")                                     \
  X(Text, c9, "phrasing.c9")                                     \
  X(Text, c10, "phrasing.c10")                                   \
  X(Text, c11, "phrasing.c11")                                   \
  X(Text, c12, "content_words.c12")                              \
  X(Text, c13, "content_words.c13")                              \
  X(Text, c14, "content_words.c14")                              \
  X(Text, c15, "content_words.c15")                              \
  X(Text, m6, "content_words.m6")                                \
  X(Text, nu2, "content_words.nu2")                              \
  X(Text, nu3, "content_words.nu3")                              \
  X(Text, nu4a, "content_words.nu4a")                            \
  X(Text, nu4b, "content_words.nu4b")                            \
  X(Text, nu5, "content_words.nu5")                              \
  X(Text, nu6a, "content_words.nu6a")                            \
  X(Text, nu6b, "content_words.nu6b")                            \
  X(Set, noun_stems, "content_words.noun_stems")                 \
  X(Set, adjective_stems, "content_words.adjective_stems")       \
  X(Set, number_parts, "morphs.number_words")             \
  X(Rule, proper_name, "is_proper_name")
RVM_USES(SureNounadjUses, SURE_NOUNADJ_USES);

// Tries the proper name first, then endings and stems, from the ones that need no list to the ones
// that do and back. Only the name test uses root_start; the letters and all the marks run from
// start to end.
bool is_unambig_nounadj(rvm::Rule& r, const SureNounadjUses& u, PtrVar start, PtrVar root_start, PtrVar end) {
  auto nounadj = [&] { return r.mark(u.nounadj, start, end); };
  // 1: a capitalised name inside the sentence.
  if (r.call(u.proper_name, root_start)) return r.mark(u.proper, start, end) && nounadj();
  // The letters are read only now, since the name test needs none of them.
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  // An answer of 0 or more is accepted, so a word that is nothing but the ending passes too. The
  // stem tests further down ask for a minimum number of letters instead.
  auto ends = [&](std::vector<const Text*> parts) { return ends_in(w, n, parts) >= 0; };
  const Text *const a = &u.c10, *const e = &u.c8, *const i = &u.c9, *const o = &u.c7;
  // 2: the sure endings (nazionale, crisi, comunismo, bus, città, virtù).
  for (const std::vector<const Text*>& ending :
       {std::vector<const Text*>{&u.nu6a, e}, {&u.nu6a, i}, {&u.nu2, i}, {&u.nu2, &u.m6}, {&u.c12}, {&u.c4}, {&u.c13},
        {&u.nu4a}, {&u.c3, &u.c14}, {&u.c3, &u.c15}})
    if (ends(ending)) return nounadj();
  // 3: a noun's stem and its vowel, the h before the vowel taken off
  // first.
  if (n >= 2 && w.is(n - 1, u.vow)) {
    // k is the place of the final vowel and so the length of the stem before it; n is at least 2,
    // which leaves the stem one letter or more.
    const int k = n - 1;
    // For amiche, n is 6 and k is 5; the letter before the vowel is an h, so amic, letters 0 to 4,
    // is looked up first.
    if (w.ends(k, u.c11) && w.in(u.noun_stems, 0, k - 1)) return nounadj();
    // The stem is then tried with its h kept, amich in the same example, so a stem that is listed
    // with an h is found as well.
    if (w.in(u.noun_stems, 0, k)) return nounadj();
  }
  // 4: biologia, biologie.
  for (const Text* last : {a, e, i})
    if (ends({&u.nu5, last})) return nounadj();
  // 5, 6: an adjective's stem of three letters or more and its vowel, a
  // number's part and -esimo (ventesimo): the longest stem first, the
  // vowel ending the word.
  for (const Text* last : {a, e, i, o}) {
    const int k = ends_in(w, n, {last});
    // The three letters keep very short words out: with one letter of ending, the shortest word
    // that can pass has four. The word's last letter fits one of the vowels at most, so one lookup
    // is made.
    if (k >= 3 && w.in(u.adjective_stems, 0, k)) return nounadj();
  }
  for (const Text* last : {a, e, i, o}) {
    const int k = ends_in(w, n, {&u.nu4b, last});
    // In ventesimo the ending takes five of nine letters, so k is 4, the least that is accepted,
    // and vent is looked up among the number parts. A shorter stem is refused even if it is
    // listed.
    if (k >= 4 && w.in(u.number_parts, 0, k)) return nounadj();
  }
  // 7: -abile, -ibile, -mentale and their plurals.
  for (const Text* last : {e, i})
    for (const std::vector<const Text*>& ending : {std::vector<const Text*>{a, &u.nu3, last}, {i, &u.nu3, last},
                                                   {&u.nu6b, last}})
      if (ends(ending)) return nounadj();
  return false;
}
RVM_SHARED(is_unambig_nounadj);

#define NOUNADJ_USES(X)                                          \
  X(Fences, fence, "content_words.word_fence")                   \
  X(Stream, inp, "inp")                                          \
  X(Value, nounadj, "word.category=nounadj")                     \
  X(Text, c4, "content_words.c4")                                \
  X(Text, c7, "phrasing.c7")                                     \
  X(Text, c8, "phrasing.c8")                                     \
  X(Text, c9, "phrasing.c9")                                     \
  X(Text, c10, "phrasing.c10")                                   \
  X(Text, c12, "content_words.c12")                              \
  X(Text, c13, "content_words.c13")                              \
  X(Text, m6, "content_words.m6")                                \
  X(Text, m7, "content_words.m7")                                \
  X(Text, na3a, "content_words.na3a")                            \
  X(Text, na3b, "content_words.na3b")                            \
  X(Text, na3c, "content_words.na3c")                            \
  X(Text, na3d, "content_words.na3d")                            \
  X(Text, na3e, "content_words.na3e")                            \
  X(Text, na3f, "content_words.na3f")                            \
  X(Text, na3g, "content_words.na3g")                            \
  X(Text, na3h, "content_words.na3h")                            \
  X(Text, na4a, "content_words.na4a")                            \
  X(Text, na4b, "content_words.na4b")                            \
  X(Text, na4c, "content_words.na4c")                            \
  X(Text, na6, "content_words.na6")                              \
  X(Set, not_nounadj_verbs, "content_words.not_nounadj_verbs")   \
  X(Set, not_nounadj_words, "content_words.not_nounadj_words")
RVM_USES(NounadjUses, NOUNADJ_USES);

// Judges by the ending alone and is the last test in the chain, after the verbs. It builds a table
// of two-part endings, and the first match decides whether the exception lists are asked; one more
// ending is then tried on its own.
bool is_ital_nounadj(rvm::Rule& r, const NounadjUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  auto ends = [&](std::vector<const Text*> parts) { return ends_in(w, n, parts) >= 0; };
  const Text *const a = &u.c10, *const e = &u.c8, *const i = &u.c9, *const o = &u.c7;
  // The table is the product of heads and tails: 4 endings from the first loop, 3 from the second,
  // 12 from the six heads with a or e, then 2 and 3, in all 24. Its order does not change the
  // result, since a match on any row leads to the same check.
  std::vector<std::vector<const Text*>> endings;
  for (const Text* t : {i, &u.na3b, &u.na3c, &u.m6}) endings.push_back({&u.na3a, t});
  for (const Text* t : {a, e, o}) endings.push_back({&u.m7, t});
  for (const Text* s : {&u.na3d, &u.na3e, &u.na4a, &u.na3f, &u.na3g, &u.na3h})
    for (const Text* t : {a, e}) endings.push_back({s, t});
  for (const Text* t : {i, o}) endings.push_back({&u.na4b, t});
  for (const Text* c : {&u.c12, &u.c4, &u.c13}) endings.push_back({c, &u.na4c});
  for (const auto& ending : endings)
    if (ends(ending)) {
      // The exceptions are whole words, not stems: verbs and other words that share a noun's
      // ending. They are asked once, at the first ending that fits.
      if (!w.in(u.not_nounadj_verbs, 0, n) && !w.in(u.not_nounadj_words, 0, n)) return r.mark(u.nounadj, start, end);
      // Another matching row would meet the same two lists, so the search stops here. The rule
      // itself goes on to the last ending.
      break;
    }
  // This ending has no exceptions: a word refused above is still marked if it ends this way.
  if (ends({&u.na6})) return r.mark(u.nounadj, start, end);
  return false;
}
RVM_SHARED(is_ital_nounadj);

}  // namespace itit61::content_words
