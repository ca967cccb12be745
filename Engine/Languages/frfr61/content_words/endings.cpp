// The two endings French nouns and verbs share: -ant (un passant, en
// passant) and -tions (les portions, nous portions), read from the words
// around them.
#include "Engine/Languages/frfr61/content_words/content_words.h"

namespace frfr61::content_words {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Set;
using rvm::use::Text;

#define ANT_WORDS_USES(X)                                     \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Stream, phrase, "inton_phr")                              \
  X(Fences, f2, "phrase_stream")                              \
  X(Value, vowel, "inp.letter_type=vow")                      \
  X(Value, prep, "word.category=prep")                        \
  X(Value, be, "word.cat2=be")                                \
  X(Value, degree, "word.cat2=degree")                        \
  X(Value, neg, "word.cat2=neg")                              \
  X(Value, en, "word.cat2=en")                                \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, verb, "word.category=verb")                        \
  X(Value, sg, "word.number=sg")                              \
  X(Value, prespart, "word.cat3=prespart")                    \
  X(Text, ant, "cw.ant")                                      \
  X(Text, du, "cw.du")                                        \
  X(Set, nouns, "nouns.ant_words")
RVM_USES(AntWordsUses, ANT_WORDS_USES);

// -ant after a preposition, du, être (il est charmant) or at the end of its
// phrase is a noun or adjective; elsewhere a present participle.
bool mark_ant_words(rvm::Rule& r, const AntWordsUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  if (!w.ends(n, u.ant)) return false;
  bool vowel = false;
  // Some vowel must stand before the ending: "passant" has one at letter 1, while "chant" has only
  // "ch" there and is left to the other taggers.
  for (int k = 0; k < n - u.ant.count && !vowel; ++k) vowel = w.is(k, u.vowel);
  if (!vowel) return false;
  const uint32_t before = r.token_before(start.get(), u.word);
  // Without a word before there is no edge to search from, so 0 is passed on.
  const uint32_t before2 = before == 0 ? 0 : r.token_before(rvm::tok_left(before), u.word);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  // "du" is recognised by its spelling and must be the whole word; a longer word that ends in "du"
  // does not count.
  const bool du = before != 0 && [&] {
    const Letters p = letters_of(r, u.inp, before, a, b);
    return p.size() == u.du.count && p.ends(p.size(), u.du);
  }();
  // One test is enough. "Il est charmant" has être directly before; "il est très charmant" and
  // "n'est pas charmant" have it one word further back, behind a degree word or a negation. Only
  // the last test, the end of the phrase, makes an exception for "en", which keeps a closing "en
  // passant" a participle.
  const bool noun = r.token_is(before, u.prep) || du || r.in_set(u.nouns, u.inp, start, end) ||
                    r.token_is(before, u.be) ||
                    (r.token_is_any(before, u.degree, u.neg) && r.token_is(before2, u.be)) ||
                    (r.boundary_over_marks(end.get(), u.word, u.phrase) && !r.token_is(before, u.en));
  // Singular is certain here, since a word in -ants has already failed the test of the ending.
  if (noun) return r.mark(u.nounadj, start, end) && r.mark(u.sg, start, end);
  return r.mark(u.verb, start, end) && r.mark(u.prespart, start, end);
}
RVM_SHARED(mark_ant_words);

// choice_1 stands for the noun reading and choice_2 for the verb; these and the two numbers are
// read from the program's variables, not fixed here.
#define TION_WORDS_USES(X)                                    \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Value, vowel, "inp.letter_type=vow")                      \
  X(Value, consonant, "inp.letter_type=con")                  \
  X(Value, ne, "word.cat2=ne")                                \
  X(Value, obj, "word.cat2=obj")                              \
  X(Value, subj_obj, "word.cat2=subj_obj")                    \
  X(Value, y, "word.cat2=y")                                  \
  X(Value, en, "word.cat2=en")                                \
  X(Value, le, "word.cat2=le")                                \
  X(Value, poss_nom, "word.cat2=poss_nom")                    \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, verb, "word.category=verb")                        \
  X(Value, infl, "word.cat3=infl")                            \
  X(Short, sg, "number_sg")                                   \
  X(Short, pl, "number_pl")                                   \
  X(Short, choice_1, "choice_1")                              \
  X(Short, choice_2, "choice_2")                              \
  X(Ptr, sent_start, "sent_start")                            \
  X(Ptr, sent_final_word, "sent_final_word")                  \
  X(Text, tion, "cw.tion")                                    \
  X(Text, s, "cw.s")                                          \
  X(Text, hyphen, "cw.hyphen")                                \
  X(Text, nous, "cw.nous")                                    \
  X(Text, ous, "cw.ous")                                      \
  X(Text, t, "cw.t")                                          \
  X(Text, c, "cw.c")                                          \
  X(Text, i, "cw.i")                                          \
  X(Text, u_, "cw.u")                                         \
  X(Text, l, "cw.l")                                          \
  X(Text, e, "cw.e")                                          \
  X(Text, n_, "cw.n")                                         \
  X(Text, m, "cw.m")                                          \
  X(Texts, verb_last, "cw.l cw.t cw.r cw.p")                  \
  X(Texts, not_after_u, "cw.c cw.p cw.q")                     \
  X(Texts, before_e, "cw.qu cw.gu cw.ch")                     \
  X(Text, not_before_s, "cw.e")                               \
  X(Text, not_before_vowel_s, "cw.h")                         \
  X(Set, verb_stems, "tion.verb_stems")                       \
  X(Set, verb_stems_2, "tion.verb_stems_2")                   \
  X(Set, noun_stems, "tion.noun_stems")                       \
  X(Set, noun_stems_2, "tion.noun_stems_2")                   \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(TionWordsUses, TION_WORDS_USES);

// The stem's end (the letters up to k) reads like the stem of a verb in
// -tions: consul-, chan-, ajus-, ajou-, sau-.
bool verb_like_stem(const Letters& w, const TionWordsUses& u, int k) {
  // k is one past the stem's last letter, so k - 1 is the last letter itself, while ends(k - 1,
  // ...) tests what stands before it.
  const auto is = [&](int i, const rvm::use::Value& v) { return w.is(i, v); };
  if (w.ending_of(k, u.verb_last) != nullptr) return true;
  // "ajus" (k = 4) has s at 3 with u before it. Stems like "conduc" and "érup" are kept out by
  // their last letter.
  if (is(k - 1, u.consonant) && w.ends(k - 1, u.u_) && w.ending_of(k, u.not_after_u) == nullptr) return true;
  // "ajou" and "sau" pass, but "solu" does not, because of the l before its u.
  if (w.ends(k, u.u_) && !w.ends(k - 1, u.l)) return true;
  // "proje" (k = 5) has the consonant j at 3 and the vowel o at 2. "ache" (k = 4) fails that,
  // having c at 1, but "ach" ends in "ch" and letter 0 is a vowel, so it passes by the second
  // form.
  if (w.ends(k, u.e) && ((is(k - 2, u.consonant) && is(k - 3, u.vowel)) ||
                         (w.ending_of(k - 1, u.before_e) != nullptr && is(k - 4, u.vowel))))
    return true;
  // "résis" (k = 5) has i at 3 and the consonant s at 2, so it passes. "ges" from gestions does
  // not, because its vowel is e.
  if (w.ends(k, u.s) && is(k - 2, u.vowel) && !w.ends(k - 1, u.not_before_s) && is(k - 3, u.consonant) &&
      !w.ends(k - 2, u.not_before_vowel_s))
    return true;
  if (is(k - 1, u.vowel) && is(k - 2, u.vowel)) return true;
  if (is(k - 1, u.consonant) && is(k - 2, u.vowel) && is(k - 3, u.vowel)) return true;
  // "chan" passes; "men" and "atten" do not, so mentions and attentions are not taken for verbs by
  // this line.
  if (w.ends(k, u.n_) && !(w.ends(k - 1, u.e) && (w.ends(k - 2, u.m) || w.ends(k - 2, u.t)))) return true;
  return false;
}

// A word in -tion is a singular noun without any look around it. For -tions the neighbours are
// tried first, and the stem's spelling only when the word is the whole sentence.
bool mark_tion_words(rvm::Rule& r, const TionWordsUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  int stem = -1;
  bool plural = false;
  if (w.ends(n, u.tion)) {
    stem = n - u.tion.count;
  } else if (w.ends(n, u.s) && w.ends(n - u.s.count, u.tion)) {
    stem = n - u.s.count - u.tion.count;
    plural = true;
  }
  // Rejects both a word without the ending, where stem is still -1, and a bare "tion", where it is
  // 0. For "portions" stem is 8 - 1 - 4 = 3.
  if (stem < 1) return false;
  const ShortVar number = r.short_local(static_cast<int16_t>(u.sg.get(r)));
  // The noun is the starting choice and stands when none of the tests below picks a reading.
  int16_t choice = static_cast<int16_t>(u.choice_1.get(r));
  if (plural) {
    number.set(r, u.pl.get(r));
    const PtrVar a = r.ptr_local(), b = r.ptr_local();
    const auto word_is = [&](uint32_t t, const Text& spelled) {
      if (t == 0) return false;
      const Letters p = letters_of(r, u.inp, t, a, b);
      return p.size() == spelled.count && p.ends(p.size(), spelled);
    };
    // Tests the ending alone, so it takes "nous" and "vous" but also other words in -ous.
    const auto ends_in_ous = [&](uint32_t t) {
      if (t == 0) return false;
      const Letters p = letters_of(r, u.inp, t, a, b);
      return p.ends(p.size(), u.ous);
    };
    const uint32_t next = r.token_after(end.get(), u.word);
    // The inverted form, as in "portions-nous": the hyphen is looked for among the letters right
    // before the next word, and that word must be exactly "nous".
    bool verb = next != 0 && r.token_named(r.token_before(rvm::tok_left(next), u.inp), u.hyphen) && word_is(next, u.nous);
    // nous portions, vous ne les portions: a subject in -ous before the
    // clitics and one ne.
    auto walk = r.walk();
    for (uint32_t t = r.token_before(start.get(), u.word); !verb && t != 0;
         t = r.token_before(rvm::tok_left(t), u.word)) {
      walk.step();
      // In "vous ne les portions" the walk passes "les", then finds "vous" right before "ne". A
      // "ne" without such a word before it ends the walk unless it also carries one of the clitic
      // marks, as does a word that has none of them.
      if (ends_in_ous(t)) verb = true;
      else if (r.token_is(t, u.ne) && ends_in_ous(r.token_before(rvm::tok_left(t), u.word))) verb = true;
      else if (!r.token_is_any(t, u.obj, u.subj_obj, u.y, u.en, u.le, u.poss_nom)) break;
    }
    // True when the word runs from the start of the sentence to its final word, so there is no
    // context to read.
    const bool whole = start.get() == u.sent_start.get(r) && end.get() == u.sent_final_word.get(r);
    if (verb) {
      choice = static_cast<int16_t>(u.choice_2.get(r));
    } else if (!whole) {
      // In a longer sentence where no subject was found, the word is a noun whatever its stem.
      choice = static_cast<int16_t>(u.choice_1.get(r));
    } else if (w.in(u.noun_stems_2, 0, stem)) {
      choice = static_cast<int16_t>(u.choice_1.get(r));
    } else if (w.in(u.verb_stems_2, 0, stem)) {
      // The two _2 sets are asked before the spelling patterns, so a stem listed there overrides
      // them; noun_stems and verb_stems come only after the patterns in c.
      choice = static_cast<int16_t>(u.choice_2.get(r));
    } else if ((w.ends(stem, u.c) && (w.ends(stem - 1, u.t) || (w.is(stem - 2, u.consonant) && w.ends(stem - 2, u.i)) ||
                                      w.is(stem - 2, u.vowel))) ||
               (w.is(stem - 1, u.consonant) && w.ends(stem - 1, u.c) && w.is(stem - 3, u.vowel))) {
      // "ac" has a vowel before its c; "distinc" (stem = 7) has the consonant n at 5 and i before
      // it. Both read as nouns.
      choice = static_cast<int16_t>(u.choice_1.get(r));
    } else if (w.in(u.noun_stems, 0, stem)) {
      // This set must come before verb_like_stem, which would take a stem such as "por" for a verb
      // because of its final r.
      choice = static_cast<int16_t>(u.choice_1.get(r));
    } else if (verb_like_stem(w, u, stem) || w.in(u.verb_stems, 0, stem)) {
      choice = static_cast<int16_t>(u.choice_2.get(r));
    }
  }
  if (choice == u.choice_2.get(r)) {
    // The number is marked only after these tags succeed; if one fails, the rule returns false
    // without it.
    if (!r.mark(u.verb, start, end) || !r.mark(u.infl, start, end)) return false;
  } else if (!r.mark(u.nounadj, start, end)) {
    return false;
  }
  // Verbs get their number here too: both readings of -tions are plural, as in "les portions" and
  // "nous portions".
  r.call(u.mark_number, start, end, number);
  return true;
}
RVM_SHARED(mark_tion_words);

}  // namespace frfr61::content_words
