// French finite verbs without a list: by the words before them (a subject,
// an object clitic, ne) and by the endings only finite verbs carry
// (parlerait, finissaient, parlez), with the number those endings give.
#include "Engine/Languages/frfr61/content_words/content_words.h"

namespace frfr61::content_words {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Set;
using rvm::use::Text;

// The texts are building blocks that the rule joins in different ways, for example ra with an
// optional i and s. Changing one text can therefore alter several endings at once.
#define UNAMBIG_USES(X)                                            \
  X(Stream, inp, "inp")                                            \
  X(Fence, word, "word")                                           \
  X(Value, vowel, "inp.letter_type=vow")                           \
  X(Value, consonant, "inp.letter_type=con")                       \
  X(Short, sg, "number_sg")                                        \
  X(Short, pl, "number_pl")                                        \
  X(Text, erait, "cw.erait")                                       \
  X(Text, ra, "cw.ra")                                             \
  X(Text, i, "cw.i")                                               \
  X(Text, s, "cw.s")                                               \
  X(Text, ait, "cw.ait")                                           \
  X(Text, er, "cw.er")                                             \
  X(Text, iss, "cw.iss")                                           \
  X(Text, ent, "cw.ent")                                           \
  X(Text, r_, "cw.r")                                              \
  X(Text, f, "cw.f")                                               \
  X(Text, l, "cw.l")                                               \
  X(Texts, not_before_l, "cw.c cw.e")                              \
  X(Text, n_, "cw.n")                                              \
  X(Text, e_acute, "cw.e_acute")                                   \
  X(Text, o, "cw.o")                                               \
  X(Text, u_, "cw.u")                                              \
  X(Text, ames, "cw.ames")                                         \
  X(Text, ons, "cw.ons")                                           \
  X(Text, iez, "cw.iez")                                           \
  X(Text, ont, "cw.ont")                                           \
  X(Text, ez, "cw.ez")                                             \
  X(Text, es, "cw.es")                                             \
  X(Text, ait_circ, "cw.ait_circ")                                 \
  X(Text, nt, "cw.nt")                                             \
  X(Text, a, "cw.a")                                               \
  X(Set, not_es_stems, "verbs.not_es_stems")                       \
  X(Set, not_ait_circ_stems, "verbs.not_ait_circ_stems")           \
  X(Set, not_ait_stems, "verbs.not_ait_stems")
RVM_USES(UnambigUses, UNAMBIG_USES);

// The endings only finite verbs carry, with their number: the future and
// conditional singular (parlera, parlerais, parlerait), the imperfect
// singular (parlait, finissait) but for souhait and portrait, the third
// plural (parlaient, prennent, créent, finissent, portent), the first and second
// plural (parlâmes, finissons, parleriez, parleront, font, parlez), a second
// singular after its consonants (parles, not ventes), connaît, and -ant,
// whose number is none.
bool has_unambig_verb_ending(rvm::Rule& r, const UnambigUses& u, PtrVar start, PtrVar ending, PtrVar end,
                             ShortVar number) {
  // The six groups run in order, and each is skipped once a is set. a is the number of letters
  // before the ending, with -1 for none yet, and found is the number to hand back.
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  const auto at = [&](int k, const Text& t) { return w.ends(k, t); };
  // True if the first k letters hold a vowel. It tells a real stem from a bare run of consonants.
  const auto vowel_before = [&](int k) {
    for (int j = 0; j < k; ++j)
      if (w.is(j, u.vowel)) return true;
    return false;
  };
  int a = -1;
  int16_t found = 0;
  // 1: singular.
  if (at(n, u.erait)) {
    // Here the e belongs to the ending: parlerait has 9 letters and gives 4.
    a = n - u.erait.count;
  } else {
    // Strips an optional s and then an optional i before looking for ra. For parlerais, k is 8 and
    // j is 7, so a is 5: unlike the case above, the e stays with the stem.
    for (int s = 0; s < 2 && a < 0; ++s) {
      const int k = s == 0 ? n : (at(n, u.s) ? n - u.s.count : -1);
      if (k < 0) continue;
      for (int i = 0; i < 2 && a < 0; ++i) {
        const int j = i == 0 ? k : (at(k, u.i) ? k - u.i.count : -1);
        if (j >= 0 && at(j, u.ra)) a = j - u.ra.count;
      }
    }
  }
  if (a < 0 && at(n, u.ait)) {
    const int k = n - u.ait.count;
    // For finissait, k is 6 and iss comes off as well, which gives 3, the stem fin. For parlait
    // nothing more comes off and a is 4.
    a = at(k, u.er) ? k - u.er.count : at(k, u.iss) ? k - u.iss.count : k;
    // Ends the whole rule, not just this group, and leaves ending and number as they were.
    if (w.in(u.not_ait_stems, 0, a)) return false;
  }
  if (a >= 0) found = static_cast<int16_t>(u.sg.get(r));
  // 2: the third person plural.
  if (a < 0 && at(n, u.ent)) {
    // Below, k is the length without ent. A word in -ent that fits none of the patterns fits no
    // later group either, so it fails at the end.
    const int k = n - u.ent.count;
    // An i needs a vowel, an r or an l before it. In parlaient k is 6 and letter 4 is the vowel a.
    // In client the l follows a c, so the word is refused. Where an r or l precedes the i, that
    // letter is counted into the ending too. The last branch walks back over consonants to an o:
    // portent matches, parlent does not.
    if (at(k, u.i) && (w.is(k - 2, u.vowel) || at(k - 1, u.r_) ||
                       (at(k - 1, u.l) && w.ending_of(k - 2, u.not_before_l) == nullptr)))
      a = at(k - 1, u.r_) || at(k - 1, u.l) ? k - 2 : k - 1;
    else if (at(k, u.n_) && (at(k - 1, u.n_) || at(k - 1, u.e_acute)))
      a = k - 2;
    else
      for (int j = k - 1; j >= 0 && a < 0 && w.is(j, u.consonant); --j)
        if (at(j, u.o) && j < k) a = j - u.o.count;
    // créent, agréent.
    if (a < 0 && at(k, u.e_acute) && (at(k - 1, u.r_) || at(k - 1, u.i))) a = k - 2;
    // Comes after the other patterns, for forms such as finissent: k is 6 and the stem fin has 3
    // letters.
    if (a < 0 && at(k, u.iss)) a = k - u.iss.count;
    // Set only if a pattern matched, so that found and a always go together.
    if (a >= 0) found = static_cast<int16_t>(u.pl.get(r));
  }
  // 3: the first and second plural.
  if (a < 0) {
    // Within this chain the order counts: -iez after r or l is taken before the general -ez, which
    // handles the remaining -iez forms.
    if (at(n, u.ames)) {
      a = n - u.ames.count;
    } else if (at(n, u.ons) && (at(n - u.ons.count, u.e_acute) || at(n - u.ons.count, u.iss))) {
      // Plain -ons is not enough, so maisons gets nothing here. In finissons both ons and iss come
      // off, leaving 3 letters.
      a = n - u.ons.count - (at(n - u.ons.count, u.iss) ? u.iss.count : u.e_acute.count);
    } else if (at(n, u.iez) && (at(n - u.iez.count, u.r_) || at(n - u.iez.count, u.l))) {
      // The extra 1 moves the r or l into the ending: parleriez has 9 letters and gives 5.
      a = n - u.iez.count - 1;
    } else if (at(n, u.ont) &&
               (at(n - u.ont.count, u.f) || at(n - u.ont.count, u.r_) || at(n - u.ont.count, u.l))) {
      // The consonant goes with the ending here too. For font this gives 0, so an empty stem is
      // possible on this path.
      a = n - u.ont.count - 1;
    } else if (at(n, u.ez)) {
      const int k = n - u.ez.count;
      const int left = at(k, u.i) ? k - u.i.count : k;
      // Keeps out chez, whose ch has no vowel, while parlez passes with parl. An i before the ez
      // is dropped first, so chantiez leaves chant.
      if (vowel_before(left)) a = left;
    }
    if (a >= 0) found = static_cast<int16_t>(u.pl.get(r));
  }
  // 4: a second singular after two consonants (and maybe a third) and a
  // vowel.
  if (a < 0 && at(n, u.es)) {
    // In parles, k is 4 and the letters before it are l and r, then the vowel a, so it passes. In
    // ventes the n before the t stops it, and in passes the s before the ending does.
    const int k = n - u.es.count;
    int j = k - 1;
    if (w.is(j, u.consonant) && !at(k, u.s) && w.is(j - 1, u.consonant) && !at(j, u.n_)) {
      j -= 2;
      // Steps over a third consonant, as in montres: after t and r the n is skipped, and the o is
      // the vowel found.
      if (w.is(j, u.consonant)) --j;
      if (w.is(j, u.vowel) && !w.in(u.not_es_stems, 0, k)) {
        a = k;
        found = static_cast<int16_t>(u.sg.get(r));
      }
    }
  }
  // 5: connaît, paraît.
  if (a < 0 && at(n, u.ait_circ) && n - u.ait_circ.count >= 1 &&
      !w.in(u.not_ait_circ_stems, 0, n - u.ait_circ.count)) {
    // The ending is empty and its mark stands at the end of the word. A caller that needs letters
    // after the stem, as mark_verbs_from_sets does, can't match it with a listed stem.
    a = n;
    found = static_cast<int16_t>(u.sg.get(r));
  }
  // 6: -ant, no number.
  if (a < 0 && at(n, u.nt) && at(n - u.nt.count, u.a) && n - u.nt.count - u.a.count >= 1) {
    // The a stays with the stem: parlant gives 5, with nt as the ending.
    a = n - u.nt.count;
    // Hands back the number the caller passed in, so the set below changes nothing.
    // mark_verbs_by_rule allows for this by asking a second rule when number is 0.
    found = number.get();
  }
  // Up to here neither output has been written, so after a failure the caller can go on to another
  // rule with the same variables.
  if (a < 0) return false;
  ending.set(r, w.mark_at(a));
  return number.set(r, found);
}
RVM_SHARED(has_unambig_verb_ending);

#define VERB_NO_OVERRIDE_USES(X)                                   \
  X(Stream, inp, "inp")                                            \
  X(Stream, word, "word")                                          \
  X(Fence, phrase, "inton_phr")                                    \
  X(Value, pro, "word.category=pro")                               \
  X(Value, prep, "word.category=prep")                             \
  X(Value, procl, "word.clitic=procl")                             \
  X(Value, subj, "word.cat2=subj")                                 \
  X(Value, obj, "word.cat2=obj")                                   \
  X(Value, subj_obj, "word.cat2=subj_obj")                         \
  X(Value, le, "word.cat2=le")                                     \
  X(Value, y, "word.cat2=y")                                       \
  X(Value, en, "word.cat2=en")                                     \
  X(Value, ne, "word.cat2=ne")                                     \
  X(Value, poss_nom, "word.cat2=poss_nom")                         \
  X(Value, disj, "word.cat3=disj")                                 \
  X(Value, verb, "word.category=verb")                             \
  X(Value, infl, "word.cat3=infl")                                 \
  X(Texts, object_words, "cw.nous cw.vous")                        \
  X(Text, qui, "cw.qui")                                           \
  X(Text, e_acute, "cw.e_acute")                                   \
  X(Text, e, "cw.e")                                               \
  X(Text, ees, "cw.ees")                                           \
  X(Text, hyphen, "cw.hyphen")                                     \
  X(Rule, t_intercole, "test_for_t_intercole")                     \
  X(Rule, ending, "which_number_verb_ending")                      \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(VerbNoOverrideUses, VERB_NO_OVERRIDE_USES);

// A finite verb by what stands before it: il parle, le parle, n'y va,
// qui parle, il ne parle, nous le lui donnons; or by the t of va-t-il. A
// participle (aimé, aimée, aimées) after a clitic is none, nor a word
// after pour nous.
bool verb_no_override_rules(rvm::Rule& r, const VerbNoOverrideUses& u, PtrVar start, PtrVar end) {
  // The word's own letters are needed only for the participle test; the decision itself rests on
  // the words to its left.
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  // The word left of t within the same phrase. It passes 0 on as 0, so steps can be chained past
  // the start of the phrase.
  const auto before = [&](uint32_t t) { return t == 0 ? 0 : r.token_before(rvm::tok_left(t), u.word, u.phrase); };
  // Whole-word comparison: the lengths must be equal and the text must end the word. The pointers
  // a and b are scratch, overwritten at each call.
  const auto spelled = [&](uint32_t t, const Text& x) {
    if (t == 0) return false;
    const Letters p = letters_of(r, u.inp, t, a, b);
    return p.size() == x.count && p.ends(p.size(), x);
  };
  // The subject is inverted (dit-il): the hyphen just before it.
  const auto after_hyphen = [&](uint32_t t) {
    // Looks in the letter stream, not the word stream, since the hyphen is a character between two
    // words.
    return t != 0 && r.token_named(r.token_before(rvm::tok_left(t), u.inp), u.hyphen);
  };
  const bool participle = w.ends(n, u.e_acute) || (w.ends(n, u.e) && w.ends(n - u.e.count, u.e_acute)) ||
                          w.ends(n, u.ees);
  // The nearest and second nearest word to the left. The phrase boundary limits both, so a subject
  // in an earlier phrase has no effect.
  const uint32_t p1 = r.token_before(start.get(), u.word, u.phrase);
  const uint32_t p2 = before(p1);
  // Asked first because it settles the matter alone: when it holds, the tests below are all
  // skipped, including those that refuse.
  bool verb = r.call(u.t_intercole, end);
  if (!verb) {
    bool object_word = false;
    for (const Text& t : u.object_words) object_word = object_word || spelled(p1, t);
    // Must precede the clitic tests, which would otherwise take nous or vous after a preposition
    // for a subject or object.
    if (object_word && r.token_is(p2, u.prep)) return false;
  }
  // Signs that suffice by themselves: a proclitic pronoun, an object, y, qui or ne. The words that
  // can also be something else, such as le, en or nous, need a ne before them, as in n'en parle.
  if (!verb)
    verb = !participle && ((r.token_is(p1, u.pro) && r.token_is(p1, u.procl)) || r.token_is_any(p1, u.obj, u.y) ||
                           spelled(p1, u.qui) || r.token_is(p1, u.ne) ||
                           (r.token_is_any(p1, u.subj_obj, u.le, u.en, u.poss_nom) && r.token_is(p2, u.ne)));
  if (!verb) {
    // Finds il in both il parle and il ne parle. A subject joined by a hyphen belongs to the verb
    // before it, so it doesn't count. The participle spelling is not asked about here.
    const uint32_t subject = r.token_is(p1, u.subj) ? p1 : (r.token_is(p1, u.ne) && r.token_is(p2, u.subj)) ? p2 : 0;
    verb = subject != 0 && !after_hyphen(subject);
  }
  if (!verb && r.token_is(p1, u.le) && r.token_is(p2, u.disj)) {
    const uint32_t p3 = before(p2);
    // After a disjunctive pronoun, le is likely to open a noun phrase. The search goes on only if
    // the phrase has no third word or that word is a subject.
    if (p3 != 0 && !r.token_is(p3, u.subj)) return false;
  }
  if (!verb) {
    // One clitic, or two with no le nearer; then maybe ne, then the
    // subject.
    const auto subject_from = [&](uint32_t t) {
      // t is the lambda's own copy, so stepping over ne doesn't disturb p1 or p2.
      if (r.token_is(t, u.ne)) t = before(t);
      return r.token_is_any(t, u.subj, u.subj_obj) && !after_hyphen(t);
    };
    const auto clitic = [&](uint32_t t) { return r.token_is_any(t, u.obj, u.subj_obj, u.le, u.y, u.en, u.poss_nom); };
    // For nous le lui donnons, p1 is lui and p2 is le. The first half fails because le is no
    // subject; the second steps to nous and succeeds. With le as the nearest word only the
    // one-clitic reading is open.
    verb = (clitic(p1) && subject_from(p2)) || (clitic(p1) && !r.token_is(p1, u.le) && clitic(p2) &&
                                                 subject_from(before(p2)));
  }
  if (!verb) verb = r.token_is(p1, u.ne) && r.token_is(p2, u.subj_obj) && !after_hyphen(p2);
  // The weakest evidence comes last: a word like nous may be subject or object, so the participle
  // spelling rules it out here, which it doesn't in the line above.
  if (!verb) verb = !participle && r.token_is(p1, u.subj_obj) && !after_hyphen(p1);
  if (!verb) return false;
  // Marks verb and infl but no lexical; the context shows a finite verb and says nothing of which
  // kind.
  if (!r.mark(u.verb, start, end) || !r.mark(u.infl, start, end)) return false;
  const ShortVar number = r.short_local();
  const PtrVar ending = r.ptr_local(start.get());
  // Both results are ignored: the words before have already made this a verb, and an ending that
  // gives no number must not undo that.
  r.call(u.ending, start, ending, end, number);
  r.call(u.mark_number, start, end, number);
  return true;
}
RVM_SHARED(verb_no_override_rules);

#define VERBS_BY_RULE_USES(X)                                      \
  X(Stream, inp, "inp")                                            \
  X(Value, verb, "word.category=verb")                             \
  X(Value, lexical, "word.cat2=lexical")                           \
  X(Value, infl, "word.cat3=infl")                                 \
  X(Text, ss, "cw.ss")                                             \
  X(Set, stems, "verbs.iss_stems")                                 \
  X(Rule, unambiguous, "has_unambig_verb_ending")                  \
  X(Rule, from_ending, "get_number_from_verb_ending")              \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(VerbsByRuleUses, VERBS_BY_RULE_USES);

// The first B1 may start at the word's fourth letter at the earliest and
// at its seventh at the latest.
constexpr int kFirstStemEnd = 3, kLastStemEnd = 6;

// Works from the spelling alone. Nothing is marked until an ending has been accepted, so a refused
// word is left as it was.
bool mark_verbs_by_rule(rvm::Rule& r, const VerbsByRuleUses& u, PtrVar start, PtrVar end) {
  const ShortVar number = r.short_local();
  const PtrVar ending = r.ptr_local();
  // On success ending and number are already filled in, and the stem list isn't consulted at all.
  bool found = r.call(u.unambiguous, start, ending, end, number);
  if (!found) {
    const Letters w(r, u.inp, start, end);
    // For finisse, which has no unambiguous ending, ss begins at k 4 and p is 6, so finiss must be
    // a listed stem. With k from 3 to 6, stems of 5 to 8 letters can be found.
    for (int k = kFirstStemEnd; k <= kLastStemEnd && !found; ++k) {
      if (!w.begins(k, u.ss)) continue;
      const int p = k + u.ss.count;
      // The ending rule must also put its mark right after the ss; a known stem followed by other
      // letters is not enough. The lookup comes first, so the rule runs only for listed stems.
      found = w.in(u.stems, 0, p) && r.call(u.from_ending, ending, end, number) && ending.get() == w.mark_at(p);
    }
    if (!found) return false;
  }
  // Gives -ant forms, for which the first rule chose no number, a second chance. A failure is
  // ignored, and the word is still marked as a finite lexical verb.
  if (number.get() == 0) r.call(u.from_ending, ending, end, number);
  r.call(u.mark_number, start, end, number);
  return r.mark(u.verb, start, end) && r.mark(u.lexical, start, end) && r.mark(u.infl, start, end);
}
RVM_SHARED(mark_verbs_by_rule);

}  // namespace frfr61::content_words
