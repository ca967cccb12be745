// French verbs known from their sets: the forms of the two auxiliaries and
// of the modal verbs, lexical verbs by list, by the -enir class (viens,
// tenons), by a listed stem and an ending, and the infinitives in -er.
#include "Engine/Languages/frfr61/content_words/content_words.h"

namespace frfr61::content_words {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Set;
using rvm::use::Text;

// Each row gives a kind, the member name that the code reaches through u, and the name of the
// stream, value, set or rule behind it. A rule can use just what its own list names, so a new
// dependency starts as a new row here.
#define MODALS_USES(X)                                  \
  X(Value, verb, "word.category=verb")                  \
  X(Rule, be, "find_be_inflections")                    \
  X(Rule, have, "find_have_inflections")                \
  X(Rule, modal, "find_modal_inflections")
RVM_USES(ModalsUses, MODALS_USES);

// The auxiliary and modal tests mark the subcategories; the verb is
// marked here, whatever number they found.
bool find_modals_from_sets(rvm::Rule& r, const ModalsUses& u, PtrVar start, PtrVar end) {
  // Filled in by whichever test succeeds, but not handed back: the callers of this rule get the
  // marks and no number.
  const ShortVar number = r.short_local();
  // The tests run in this order and stop at the first success, so a form known as "be" is never
  // looked up among the modals. Each test sets its own cat2 and cat3.
  if (!r.call(u.be, start, end, number) && !r.call(u.have, start, end, number) &&
      !r.call(u.modal, start, end, number))
    return false;
  return r.mark(u.verb, start, end);
}
RVM_SHARED(find_modals_from_sets);

// One body for both auxiliaries: four sets, singular then plural, the
// second of each pair the unstressed forms.
#define AUX_USES(X)                                  \
  X(Stream, inp, "inp")                              \
  X(Field, stress, "word.stress_level")              \
  X(Value, infl, "word.cat3=infl")                   \
  X(Short, sg, "number_sg")                          \
  X(Short, pl, "number_pl")                          \
  X(Short, unstressed, "destressed_level")
// Apart from kind and the names of the sets, this list equals HAVE_USES. The member names must
// stay the same in both, since the template below reads them from either struct.
#define BE_USES(X)                                   \
  AUX_USES(X)                                        \
  X(Value, kind, "word.cat2=be")                     \
  X(Set, sg_forms, "verbs.be_sg")                    \
  X(Set, sg_weak, "verbs.be_sg_unstressed")          \
  X(Set, pl_forms, "verbs.be_pl")                    \
  X(Set, pl_weak, "verbs.be_pl_unstressed")
#define HAVE_USES(X)                                 \
  AUX_USES(X)                                        \
  X(Value, kind, "word.cat2=hav")                    \
  X(Set, sg_forms, "verbs.have_sg")                  \
  X(Set, sg_weak, "verbs.have_sg_unstressed")        \
  X(Set, pl_forms, "verbs.have_pl")                  \
  X(Set, pl_weak, "verbs.have_pl_unstressed")
RVM_USES(BeUses, BE_USES);
RVM_USES(HaveUses, HAVE_USES);

// Needs a struct with the members of AUX_USES plus kind and the four form sets. It sets number,
// and marks stress, cat2 and cat3, but leaves the category to find_modals_from_sets.
template <class U>
bool auxiliary_inflections(rvm::Rule& r, const U& u, PtrVar start, PtrVar end, ShortVar number) {
  // Plain before unstressed, singular before plural.
  const Set* const sets[] = {&u.sg_forms, &u.sg_weak, &u.pl_forms, &u.pl_weak};
  // Index into sets, with -1 for no match: 0 and 1 are singular, 2 and 3 plural, and the odd ones
  // unstressed. The two tests below rest on this layout, so the array can't be reordered alone.
  int found = -1;
  // The first set that holds the form wins. A spelling listed as both singular and plural
  // therefore comes out singular.
  for (int k = 0; k < 4 && found < 0; ++k)
    if (r.in_set(*sets[k], u.inp, start, end)) found = k;
  if (found < 0) return false;
  // A form from sg_weak gives found 1: it gets the destressed level here, and then the singular,
  // because 1 is below 2. If the stress mark fails, number is still untouched.
  if ((found == 1 || found == 3) && !r.mark(u.stress, u.unstressed.get(r), start, end)) return false;
  number.set(r, found < 2 ? u.sg.get(r) : u.pl.get(r));
  return r.mark(u.kind, start, end) && r.mark(u.infl, start, end);
}
bool find_be_inflections(rvm::Rule& r, const BeUses& u, PtrVar start, PtrVar end, ShortVar number) {
  return auxiliary_inflections(r, u, start, end, number);
}
bool find_have_inflections(rvm::Rule& r, const HaveUses& u, PtrVar start, PtrVar end, ShortVar number) {
  return auxiliary_inflections(r, u, start, end, number);
}
RVM_SHARED(find_be_inflections);
RVM_SHARED(find_have_inflections);

#define MODAL_FORMS_USES(X)                          \
  X(Stream, inp, "inp")                              \
  X(Fence, word, "word")                             \
  X(Value, inf, "word.cat3=inf")                     \
  X(Value, infl, "word.cat3=infl")                   \
  X(Value, pastpart, "word.cat3=pastpart")           \
  X(Value, modal, "word.cat2=modal")                 \
  X(Short, sg, "number_sg")                          \
  X(Short, pl, "number_pl")                          \
  X(Text, plural, "cw.s")                 \
  X(Text, feminine, "cw.e")               \
  X(Set, infinitives, "verbs.modal_infinitives")     \
  X(Set, participles, "verbs.modal_participle_stems") \
  X(Set, sg_forms, "verbs.modal_sg")                 \
  X(Set, pl_forms, "verbs.modal_pl")                 \
  X(Rule, aux_before, "find_aux_before_pastpart")
RVM_USES(ModalFormsUses, MODAL_FORMS_USES);

// pouvoir, devoir, vouloir, savoir and falloir: the infinitive, the
// participle (dû, dues, voulu) only after its auxiliary, then the finite
// forms. A participle stem without an auxiliary is no modal at all.
bool find_modal_inflections(rvm::Rule& r, const ModalFormsUses& u, PtrVar start, PtrVar end, ShortVar number) {
  // The stem tests below count in letters from the start of the word, so a position k also means
  // "the first k letters".
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  bool marked = false;
  // Infinitives are settled first and leave number as it came in. The participle reading does the
  // same, so number is set for the finite forms only.
  if (r.in_set(u.infinitives, u.inp, start, end)) {
    marked = r.mark(u.inf, start, end);
  } else {
    // The readings with the optional letters first, then without them.
    const int s_taken = w.ends(n, u.plural) ? n - u.plural.count : n;
    int participle = -1;
    for (int after_s : {s_taken, n}) {
      const int e_taken = w.ends(after_s, u.feminine) ? after_s - u.feminine.count : after_s;
      for (int stem : {e_taken, after_s})
        if (participle < 0 && stem >= 1 && w.in(u.participles, 0, stem)) participle = stem;
    }
    if (participle >= 0) {
      // This return comes before the finite sets are consulted. A form that reads as a participle
      // is thus refused without an auxiliary, even if modal_sg or modal_pl holds it too.
      if (!r.call(u.aux_before, start)) return false;
      marked = r.mark(u.pastpart, start, end);
    } else if (r.in_set(u.sg_forms, u.inp, start, end)) {
      number.set(r, u.sg.get(r));
      marked = r.mark(u.infl, start, end);
    } else if (r.in_set(u.pl_forms, u.inp, start, end)) {
      number.set(r, u.pl.get(r));
      marked = r.mark(u.infl, start, end);
    }
  }
  // If no branch matched, marked is still false and cat2 stays unset, so modal is marked only
  // together with a cat3 value.
  return marked && r.mark(u.modal, start, end);
}
RVM_SHARED(find_modal_inflections);

#define VERBS_FROM_SETS_USES(X)                           \
  X(Stream, inp, "inp")                                   \
  X(Fences, f1, "word_stream")                            \
  X(Value, verb, "word.category=verb")                    \
  X(Value, lexical, "word.cat2=lexical")                  \
  X(Value, inf, "word.cat3=inf")                          \
  X(Value, infl, "word.cat3=infl")                        \
  X(Value, pastpart, "word.cat3=pastpart")                \
  X(Value, vowel, "inp.letter_type=vow")                  \
  X(Short, sg, "number_sg")                               \
  X(Text, s, "cw.s")                         \
  X(Texts, fallback, "cw.x cw.ts cw.ds cw.ais cw.t cw.d cw.ai") \
  X(Set, finite, "verbs.finite_forms")                    \
  X(Set, more_finite, "verbs.finite_forms_2")             \
  X(Set, infinitives, "verbs.infinitives")                \
  X(Set, participles, "verbs.participles_s")              \
  X(Set, stems, "verbs.stems")                            \
  X(Set, more_stems, "verbs.stems_2")                     \
  X(Set, fallback_stems, "verbs.short_stems")             \
  X(Rule, enir, "find_enir_verbs")                        \
  X(Rule, aux_before, "find_aux_before_pastpart")         \
  X(Rule, ending, "which_number_verb_ending")             \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(VerbsFromSetsUses, VERBS_FROM_SETS_USES);

// A stem keeps three letters at least before the ending is asked.
constexpr int kShortestVerbStem = 3;

// Tries whole-word lists first, then the -enir class, then stem plus ending, and last the short
// stems. The first source that accepts the word ends the search, so moving a block changes which
// reading an ambiguous form gets.
bool mark_verbs_from_sets(rvm::Rule& r, const VerbsFromSetsUses& u, PtrVar start, PtrVar end) {
  const ShortVar number = r.short_local();
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  // The close shared by every path but the participles. A failing mark_number_from_var only leaves
  // out infl; lexical and verb are still marked. Infinitives come here with no number set by this
  // rule, and their inf must not be replaced by infl, so don't set number before that test.
  const auto common_ending = [&] {
    if (r.call(u.mark_number, start, end, number)) r.mark(u.infl, start, end);
    return r.mark(u.lexical, start, end) && r.mark(u.verb, start, end);
  };
  // Both lists count as singular as a whole. A plural form added to them would get the wrong
  // number.
  if (r.in_set(u.finite, u.inp, start, end) || r.in_set(u.more_finite, u.inp, start, end)) {
    number.set(r, u.sg.get(r));
    return common_ending();
  }
  // find_enir_verbs sets number only when it succeeds, so a word it refuses reaches the next tests
  // with number unchanged.
  if (r.call(u.enir, start, end, number)) return common_ending();
  if (r.in_set(u.infinitives, u.inp, start, end)) return r.mark(u.inf, start, end) && common_ending();
  // Position n - 2 is the letter before the s, so mis passes with its i and goes on to the set
  // lookup.
  if (w.ends(n, u.s) && w.is(n - 2, u.vowel) && r.in_set(u.participles, u.inp, start, end)) {
    // Unlike a modal participle, this one is accepted without an auxiliary: it then gets pastpart
    // but no verb category. Number and lexical are not marked on this path.
    if (r.call(u.aux_before, start)) r.mark(u.verb, start, end);
    return r.mark(u.pastpart, start, end);
  }
  const PtrVar ending = r.ptr_local();
  // The longest stem is tried first, and k starts at n - 1 so that at least one letter is left for
  // the ending. Words of three letters or fewer skip the loop.
  for (int k = n - 1; k >= kShortestVerbStem; --k) {
    if (!w.in(u.stems, 0, k) && !w.in(u.more_stems, 0, k)) continue;
    // Reset on each turn, because the ending rule may have moved the mark for a longer stem that
    // was then refused.
    ending.set(r, start.get());
    // Stem and ending must meet exactly. In parlerait the ending rule puts its mark after 4
    // letters, so the stem parl fits, while a longer listed stem such as parler would be passed
    // over.
    if (r.call(u.ending, start, ending, end, number) && ending.get() == w.mark_at(k)) return common_ending();
  }
  // These endings carry no three-letter minimum: a two-letter ending on a word of four leaves a
  // stem of two, which only has to be in the short stems. At least one letter must remain.
  for (const Text& t : u.fallback)
    if (n > t.count && w.ends(n, t) && w.in(u.fallback_stems, 0, n - t.count)) {
      // Overwrites any number left behind by a refused stem in the loop above.
      number.set(r, u.sg.get(r));
      return common_ending();
    }
  return false;
}
RVM_SHARED(mark_verbs_from_sets);

// The order in last matters: its first entry is also used alone, as the s of the subjunctive. The
// order of sg_cores decides which core is tried first.
#define ENIR_USES(X)                                        \
  X(Stream, inp, "inp")                                     \
  X(Fences, f1, "word_stream")                              \
  X(Short, sg, "number_sg")                                 \
  X(Short, pl, "number_pl")                                 \
  X(Text, not_a_form, "cw.ien")                           \
  X(Texts, last, "cw.s cw.t")            \
  X(Texts, sg_cores, "cw.in cw.ien cw.enai")          \
  X(Text, subjunctive, "cw.ienne")                        \
  X(Texts, pl_endings, "cw.enons cw.enions cw.enez cw.eniez") \
  X(Set, stems, "verbs.enir_stems")
RVM_USES(EnirUses, ENIR_USES);

// venir, tenir and their compounds: the stem before the first ending found
// decides; a stem of another verb ends the search.
bool find_enir_verbs(rvm::Rule& r, const EnirUses& u, PtrVar start, PtrVar end, ShortVar number) {
  // Looks only for a split into stem and ending, marks nothing, and hands back just the number.
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  // Keeps out words such as bien and rien, whose bare -ien would otherwise match the second core.
  // The core still counts before s or t, as in viens and vient.
  if (w.ends(n, u.not_a_form)) return false;
  int stem = -1;
  bool plural = false;
  // Group A: the last letter none, s, t, each before the three cores.
  for (int last = -1; stem < 0 && last < 2; ++last) {
    // Where the core must end: at n for no last letter, before the s or t if the word has it, or
    // -1 to skip this turn.
    const int core_end = last < 0 ? n : (w.ends(n, u.last[last]) ? n - u.last[last].count : -1);
    if (core_end < 0) continue;
    for (const Text& core : u.sg_cores)
      if (w.ends(core_end, core) && core_end - core.count >= 1) {
        // In viens, core_end is 4 and the core ien takes 3 letters, which leaves the stem v. The
        // condition above asks for at least one letter of stem, so a word that is all ending
        // doesn't match.
        stem = core_end - core.count;
        break;
      }
  }
  // Group B: the subjunctive, then the same with its s.
  for (int with_s = 0; stem < 0 && with_s < 2; ++with_s) {
    // For viennes, k is 6 once the s is off, and ienne leaves the stem v. These forms count as
    // singular, since plural stays false.
    const int k = with_s == 0 ? n : (w.ends(n, u.last[0]) ? n - u.last[0].count : -1);
    if (k >= 0 && w.ends(k, u.subjunctive) && k - u.subjunctive.count >= 1) stem = k - u.subjunctive.count;
  }
  // Reached with stem still -1 only if both groups above failed. In tenons the ending enons leaves
  // t, and plural is set in the same step so that the two can't disagree.
  for (const Text& t : u.pl_endings)
    if (stem < 0 && w.ends(n, t) && n - t.count >= 1) {
      stem = n - t.count;
      plural = true;
    }
  // One lookup for the one split that was found; no other split is tried if it fails. Number is
  // written only after this, which mark_verbs_from_sets relies on.
  if (stem < 0 || !w.in(u.stems, 0, stem)) return false;
  return number.set(r, plural ? u.pl.get(r) : u.sg.get(r));
}
RVM_SHARED(find_enir_verbs);

#define WHICH_NUMBER_USES(X)                                \
  X(Rule, unambiguous, "has_unambig_verb_ending")           \
  X(Rule, from_ending, "get_number_from_verb_ending")
RVM_USES(WhichNumberUses, WHICH_NUMBER_USES);

// On success, ending stands where the ending begins and number holds its number. Both are outputs,
// and callers compare ending with their own stem length.
bool which_number_verb_ending(rvm::Rule& r, const WhichNumberUses& u, PtrVar start, PtrVar ending, PtrVar end,
                              ShortVar number) {
  // The second rule is asked only if the first finds nothing. For -ant the first succeeds without
  // choosing a number, so here number keeps the value it came in with.
  return r.call(u.unambiguous, start, ending, end, number) || r.call(u.from_ending, ending, end, number);
}
RVM_SHARED(which_number_verb_ending);

#define INFINITIVE_USES(X)                                  \
  X(Stream, inp, "inp")                                     \
  X(Fences, f1, "word_stream")                              \
  X(Value, consonant, "inp.letter_type=con")                \
  X(Text, r_, "cw.r")                               \
  X(Texts, vowels, "cw.e cw.i cw.u")
RVM_USES(InfinitiveUses, INFINITIVE_USES);

// -er, -ir (and -ur) after a consonant: parler, finir.
bool infinitive_ending(rvm::Rule& r, const InfinitiveUses& u, PtrVar start, PtrVar end) {
  // A pure test: it marks nothing and looks in no word list.
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  if (!w.ends(n, u.r_)) return false;
  const Text* vowel = w.ending_of(n - u.r_.count, u.vowels);
  // In parler the vowel is letter 4, counted from 0, and the letter tested is the l at 3. In crier
  // that letter is an i, so the test fails.
  return vowel != nullptr && w.is(n - u.r_.count - vowel->count - 1, u.consonant);
}
RVM_SHARED(infinitive_ending);

#define ER_WORDS_USES(X)                                    \
  X(Stream, inp, "inp")                                     \
  X(Fence, word, "word")                                    \
  X(Value, verb, "word.category=verb")                      \
  X(Value, nounadj, "word.category=nounadj")                \
  X(Value, lexical, "word.cat2=lexical")                    \
  X(Value, inf, "word.cat3=inf")                            \
  X(Short, sg, "number_sg")                                 \
  X(Short, pl, "number_pl")                                 \
  X(Short, pos_noun, "pos_noun")                            \
  X(Short, pos_verb, "pos_verb")                            \
  X(Text, er, "cw.er")                                      \
  X(Text, plural, "cw.s")                        \
  X(Text, i, "cw.i")                                        \
  X(Set, noun_stems, "nouns.aux_er_stems")                       \
  X(Set, noun_stems_2, "er.noun_stems_2")                   \
  X(Set, noun_stems_3, "er.noun_stems_3")                   \
  X(Set, left_stems, "er.untagged_stems")                   \
  X(Set, left_stems_2, "er.untagged_stems_2")               \
  X(Set, left_stems_3, "er.untagged_stems_3")               \
  X(Set, verb_stems, "verbs.stems")                         \
  X(Set, i_verb_stems, "er.i_verb_stems")                   \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(ErWordsUses, ER_WORDS_USES);

// -er is an infinitive (parler) unless its stem says noun (boucher,
// dernier), the word is left to later rules (hier, fier), or an -ier stem
// is no verb (premier); -ers is always a noun or adjective.
bool mark_er_words(rvm::Rule& r, const ErWordsUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  // Starts as singular; only the -ers branch changes it, and only the noun path marks it.
  const ShortVar number = r.short_local(static_cast<int16_t>(u.sg.get(r)));
  int stem = -1;
  bool plural = false;
  // The stem is what precedes er, without the plural s: premier and premiers both give the 5
  // letters premi. That lets one set of stems serve both spellings.
  if (w.ends(n, u.er)) {
    stem = n - u.er.count;
  } else if (w.ends(n, u.plural) && w.ends(n - u.plural.count, u.er)) {
    stem = n - u.plural.count - u.er.count;
    plural = true;
  }
  // Covers words without either ending, where stem is still -1, as well as a bare er or ers, where
  // it is 0.
  if (stem < 1) return false;
  // Verb is the default: a stem in no list, and not ending in i, becomes an infinitive without
  // being looked up among the verb stems.
  int16_t kind = static_cast<int16_t>(u.pos_verb.get(r));
  if (plural) {
    kind = static_cast<int16_t>(u.pos_noun.get(r));
    // A plural skips the three lookups below, so the lists of untagged stems and verb stems have
    // no say over -ers.
    number.set(r, u.pl.get(r));
  } else if (w.in_any({&u.noun_stems, &u.noun_stems_2, &u.noun_stems_3}, 0, stem)) {
    kind = static_cast<int16_t>(u.pos_noun.get(r));
  } else if (w.in_any({&u.left_stems, &u.left_stems_2, &u.left_stems_3}, 0, stem)) {
    // True with nothing marked: the caller sees the word as dealt with, although it has no
    // category yet. Noun stems are tested earlier, so a stem in both groups becomes a noun.
    return true;
  } else if (w.ends(stem, u.i)) {
    // The i belongs to the stem looked up: premier is tested as premi. The sets must therefore
    // list such stems with their i.
    kind = static_cast<int16_t>(w.in_any({&u.verb_stems, &u.i_verb_stems}, 0, stem) ? u.pos_verb.get(r)
                                                                                     : u.pos_noun.get(r));
  }
  if (kind == u.pos_verb.get(r))
    return r.mark(u.verb, start, end) && r.mark(u.inf, start, end) && r.mark(u.lexical, start, end);
  if (!r.mark(u.nounadj, start, end)) return false;
  // The result is ignored on purpose of the return value: the word stays a noun or adjective even
  // if its number can't be marked.
  r.call(u.mark_number, start, end, number);
  return true;
}
RVM_SHARED(mark_er_words);

#define T_INTERCOLE_USES(X)                                 \
  X(Stream, inp, "inp")                                     \
  X(Fence, phrase, "inton_phr")                             \
  X(Value, letter, "inp.character_type=letter")             \
  X(Text, t, "cw.t_intercole")
RVM_USES(TIntercoleUses, T_INTERCOLE_USES);

// The inserted t of va-t-il: "-t-" and a letter after the word.
bool test_for_t_intercole(rvm::Rule& r, const TIntercoleUses& u, PtrVar at) {
  // Reads to the right of the mark it is given, so the caller passes the end of its word, which is
  // va in va-t-il. Nothing is marked here.
  return r.scan(at, u.inp, rvm::rightwards) && r.text(u.t) && r.is(u.letter);
}
RVM_SHARED(test_for_t_intercole);

}  // namespace frfr61::content_words
