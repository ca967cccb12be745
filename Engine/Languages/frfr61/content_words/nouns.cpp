// French nouns and adjectives known from their sets: a proper name by its
// capital, a word after a determiner, the noun and adjective lists with
// their plural and their stem changes (belle, bel; bonne, bon), the
// compounds joined by a hyphen (porte-monnaie), and the numerals and other
// words that stand before a noun.
#include "Engine/Languages/frfr61/content_words/content_words.h"

#include "Engine/Languages/common/text/input_steps.h"

namespace frfr61::content_words {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Set;
using rvm::use::Text;

// Finds nouns and adjectives mainly by looking up a word, or the part left when an ending is cut,
// in sets. The functions reach each other through Rule entries in their tables:
// mark_nounadjs_from_sets first has move_past_nounadj_pl find the singular, then tries
// mark_subcat_nouns_from_sets, mark_compound_nouns and the stem change lookups among its own sets.
// Results travel through pointer and number locals that the caller creates and the called rule
// sets. The compound rule also sets the shared next-word pointers. Category and number are marked
// last, once a lookup has succeeded.
#define PROPER_NAME_USES(X)                                   \
  X(Stream, inp, "inp")                                       \
  X(Value, upper, "inp.letcase=upper")                        \
  X(Value, lower, "inp.letcase=lower")                        \
  X(Ptr, sent_start, "sent_start")                            \
  X(Value, blank, "inp.name= ")                               \
  X(Text, introducer, "anno.introducer")                      \
  X(Text, open, "spr.open")                                   \
  X(Texts, openings, "cw.open_quote cw.straight_quote cw.colon cw.dash")
RVM_USES(ProperNameUses, PROPER_NAME_USES);

// A capital then a small letter, inside the sentence, not after the marks
// that open a sentence of its own (« Bonjour », : Non).
bool is_proper_name(rvm::Rule& r, const ProperNameUses& u, PtrVar start) {
  // There is no end parameter, so second is simply the next character on inp, even where the word
  // has one letter. Paris passes, while PARIS fails at its second letter.
  const uint32_t first = r.token_after(start.get(), u.inp);
  const uint32_t second = first == 0 ? 0 : r.token_after(rvm::tok_right(first), u.inp);
  if (!r.token_is(first, u.upper) || !r.token_is(second, u.lower)) return false;
  const uint32_t sentence = u.sent_start.get(r);
  // A sentence start of 0 counts as unknown, and then no capital is accepted as a name. The whole
  // table is handed to opens_sentence_at, so entries not named in this function cannot be dropped
  // without checking that helper.
  if (sentence == 0 || ::lang_common::text::opens_sentence_at(r, u, sentence, start.get())) return false;
  const uint32_t before = r.token_before(start.get(), u.inp);
  for (const Text& t : u.openings)
    if (r.token_named(before, t)) return false;
  return true;
}
RVM_SHARED(is_proper_name);

// number_from_inp and mark_number are not named in the function below, but the table goes whole to
// mark_nounadj_with_number. The other tables passed to that helper carry the same two entries.
#define NOUN_NO_OVERRIDE_USES(X)                              \
  X(Stream, word, "word")                                     \
  X(Fences, f2, "phrase_stream")                              \
  X(Value, det, "word.cat3=det")                              \
  X(Value, non, "word.cat2=non")                              \
  X(Value, noun, "word.cat2=noun")                            \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Rule, subcat, "mark_subcat_nouns_from_sets")              \
  X(Rule, number_from_inp, "get_number_from_inp")             \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(NounNoOverrideUses, NOUN_NO_OVERRIDE_USES);

// After a determiner the word is a noun or an adjective, whatever it ends
// in; later rules may not make it a verb.
bool noun_no_override_rules(rvm::Rule& r, const NounNoOverrideUses& u, PtrVar start, PtrVar end) {
  if (!r.token_is(r.token_before(start.get(), u.word), u.det)) return false;
  const ShortVar number = r.short_local();
  // Called for its effects only: it may mark the word prenom and set number to plural for a
  // numeral. A false result just means an ordinary word, which is still marked below.
  r.call(u.subcat, start, end, number);
  // noun, non and prenom are values of the same field, word.cat2. Testing for non first keeps a
  // prenom that the call above has just marked.
  if (r.token_is(r.token_after(start.get(), u.word), u.non) && !r.mark(u.noun, start, end)) return false;
  return mark_nounadj_with_number(r, u, start, end, number);
}
RVM_SHARED(noun_no_override_rules);

#define NOUNADJS_FROM_SETS_USES(X)                            \
  X(Stream, inp, "inp")                                       \
  X(Fences, f1, "word_stream")                                \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, vowel, "inp.letter_type=vow")                      \
  X(Short, pl, "number_pl")                                   \
  X(Short, ambig, "number_ambig")                             \
  X(Text, ette, "cw.ette")                                    \
  X(Text, al, "cw.al")                                        \
  X(Text, eau, "cw.eau")                                      \
  X(Text, aux, "cw.aux")                                      \
  X(Text, ez, "cw.ez")                                        \
  X(Text, eux, "cw.eux")                                      \
  X(Text, s, "cw.s")                                          \
  X(Set, diminutive_stems, "nouns.ette_stems")                \
  X(Set, words, "nouns.words")                                \
  X(Set, after_pair, "hyphen.after_pair")                     \
  X(Set, singulars, "nouns.singulars")                        \
  X(Set, al_stems, "nouns.al_stems")                          \
  X(Set, eau_stems, "nouns.eau_stems")                        \
  X(Set, aux_stems, "nouns.aux_er_stems")                     \
  X(Set, ez_stems, "nouns.ez_stems")                          \
  X(Set, eux_stems, "nouns.eux_stems")                        \
  X(Set, s_words, "nouns.s_words")                            \
  X(Set, plural_words, "nouns.ambiguous_plurals")             \
  X(Rule, past_plural, "move_past_nounadj_pl")                \
  X(Rule, subcat, "mark_subcat_nouns_from_sets")              \
  X(Rule, compounds, "mark_compound_nouns")                   \
  X(Rule, stem_change, "nounadj_stem_change_lookups")         \
  X(Rule, number_from_inp, "get_number_from_inp")             \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(NounadjsFromSetsUses, NOUNADJS_FROM_SETS_USES);

bool mark_nounadjs_from_sets(rvm::Rule& r, const NounadjsFromSetsUses& u, PtrVar start, PtrVar end) {
  // number is written only where a lookup settles it: by the subcat rule for numerals, and by the
  // s_words and plural_words cases below.
  const ShortVar number = r.short_local();
  const PtrVar singular = r.ptr_local();
  r.call(u.past_plural, singular, end);
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  // Where the singular ends among the letters.
  int sg = n;
  // Turns the pointer back into a letter position, since the lookups below count letters. For
  // chats n is 5 and sg becomes 4; if no letter boundary matches, sg stays n and the word counts
  // as uncut.
  for (int k = 0; k <= n; ++k)
    if (w.mark_at(k) == singular.get()) sg = k;
  // The ending must leave at least one letter, and the sets hold the stem without the ending.
  const auto ends_with_stem = [&](int at, const Text& t, const Set& stems) {
    return w.ends(at, t) && at - t.count >= 1 && w.in(stems, 0, at - t.count);
  };
  // Comes first because it can mark prenom and set the number. Its success skips all the lookups
  // below, the compound test included.
  bool found = r.call(u.subcat, start, end, number);
  if (!found && w.ends(sg, u.ette) && w.in(u.diminutive_stems, 0, sg - u.ette.count)) {
    // A listed stem is not enough: a vowel must stand before ette. With no letters before it the
    // loop never runs and found stays false.
    for (int k = 0; k < sg - u.ette.count && !found; ++k) found = w.is(k, u.vowel);
  }
  // The compound rule marks category and number itself, over a span that reaches past end into the
  // following words. Going on to the marking below would treat the first part as a word of its
  // own.
  if (!found && r.call(u.compounds, start, end)) return true;
  // The or-chain stops at the first hit. Endings that can take a plural s are tested at sg, so the
  // s is already off; aux, ez and eux are tested at n, where sg is the same because
  // move_past_nounadj_pl cuts nothing but an s.
  found = found || r.in_set(u.words, u.inp, start, end) || w.in(u.after_pair, 0, sg) || w.in(u.singulars, 0, sg) ||
          ends_with_stem(sg, u.al, u.al_stems) || ends_with_stem(sg, u.eau, u.eau_stems) ||
          r.call(u.stem_change, start, singular) || ends_with_stem(n, u.aux, u.aux_stems) ||
          ends_with_stem(n, u.ez, u.ez_stems) || ends_with_stem(n, u.eux, u.eux_stems);
  // Catches plurals whose s was kept because a, i or u stands before it. For amis sg stays 4, so
  // ami is found only by this lookup of 3 letters, and the plural must be stated because sg shows
  // no cut.
  if (!found && w.ends(n, u.s) && n - u.s.count >= 1 && w.in(u.s_words, 0, n - u.s.count)) {
    number.set(r, u.pl.get(r));
    found = true;
  }
  // The same set read with the whole word: here a final s, if there is one, is the word's own, and
  // number is left alone.
  if (!found) found = w.in(u.s_words, 0, n);
  // sg differs from n only when a plural s was cut. The set holds the full form with its s, and a
  // hit gives the ambiguous number instead of the plural.
  if (!found && sg != n && r.in_set(u.plural_words, u.inp, start, end)) {
    number.set(r, u.ambig.get(r));
    found = true;
  }
  if (!found) return false;
  return mark_nounadj_with_number(r, u, start, end, number);
}
RVM_SHARED(mark_nounadjs_from_sets);

#define STEM_CHANGE_USES(X)                                   \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Fences, f1, "word_stream")                                \
  X(Value, consonant, "inp.letter_type=con")                  \
  X(Token, saved_letter, "saved_letter")                      \
  X(Text, e, "cw.e")                                          \
  X(Texts, doubled, "cw.l cw.n cw.s")                         \
  X(Texts, kept, "cw.l cw.r")
RVM_USES(StemChangeUses, STEM_CHANGE_USES);

// The start of the word whose letters end at the mark (its end or a
// place inside it).
uint32_t word_start_of(const rvm::Rule& r, int32_t word, uint32_t mark) {
  // A word's end lies on the word stream itself, so the word is the token that closes there. A
  // mark at a word's start would give the word before it. With no token to the left the mark
  // itself comes back, and the stretch of letters is empty.
  if (r.on_stream(mark, word)) {
    const uint32_t t = r.token_before(mark, word);
    return t == 0 ? mark : rvm::tok_left(t);
  }
  return r.context(mark, word, rvm::leftwards);
}

// The letters of the word up to the mark.
Letters letters_up_to(rvm::Rule& r, int32_t inp, int32_t word, uint32_t mark) {
  return Letters(r, inp, word_start_of(r, word, mark), mark, r.ptr_local(), r.ptr_local());
}

// belle, bonne, grosse lose the doubled letter and the e (bel, bon, gros);
// -ble and -tre keep theirs; any other final e goes.
bool nounadj_stem_change(rvm::Rule& r, const StemChangeUses& u, PtrVar result, PtrVar end) {
  // Only the end is passed in, so the start is found from it. That end may lie inside the word, as
  // when the plural s has already been cut.
  const Letters w = letters_up_to(r, u.inp, u.word, end.get());
  const int n = w.size();
  int at = n;
  if (w.ends(n, u.e)) {
    const int x = n - u.e.count;
    const Text* pair = w.ending_of(x, u.doubled);
    const Text* kept = w.ending_of(x, u.kept);
    // belle has n 5 and x 4: the first 4 letters end in l and so do the first 3, so the cut falls
    // at 3 (bel). This test must precede the one for kept, because l is in both lists and the
    // consonant before it would keep belle whole. The length test leaves at least two letters.
    if (pair != nullptr && x - 2 >= 1 && w.ends(x - 1, *pair))
      at = x - 1;
    else if (kept != nullptr && w.is(x - 2, u.consonant) && x - 2 >= 1)
      at = n;
    else if (x >= 1)
      at = x;
  }
  // The pointer is set even when nothing is cut, so a true result does not mean that the form
  // changed.
  return result.set(r, w.mark_at(at));
}
RVM_SHARED(nounadj_stem_change);

#define STEM_CHANGE_LOOKUPS_USES(X)                           \
  X(Stream, inp, "inp")                                       \
  X(Fences, f1, "word_stream")                                \
  X(Set, changed, "nouns.changed_stems")                      \
  X(Rule, stem_change, "nounadj_stem_change")
RVM_USES(StemChangeLookupsUses, STEM_CHANGE_LOOKUPS_USES);

bool nounadj_stem_change_lookups(rvm::Rule& r, const StemChangeLookupsUses& u, PtrVar start, PtrVar end) {
  // Starting at end means that the lookup falls back on the whole form if the call sets nothing. A
  // form without a change is looked up too, since the call's result is not consulted.
  const PtrVar changed = r.ptr_local(end.get());
  r.call(u.stem_change, changed, end);
  // An empty stretch is refused before the set is asked.
  return changed.get() != start.get() && r.in_set(u.changed, u.inp, start, changed);
}
RVM_SHARED(nounadj_stem_change_lookups);

#define COMPOUNDS_USES(X)                                     \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Fences, f2, "phrase_stream")                              \
  X(Value, letter, "inp.character_type=letter")               \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, non, "word.cat2=non")                              \
  X(Value, no, "word.cat3=no")                                \
  X(Value, pl, "word.number=pl")                              \
  X(Ptr, null_ptr, "null_ptr")                                \
  X(Ptr, next_word, "next_word_start")                        \
  X(Ptr, next_word_end, "next_word_end")                      \
  X(Ptr, next_word2, "next2_word_start")                      \
  X(Ptr, next_word2_end, "next2_word_end")                    \
  X(Text, hyphen, "cw.hyphen")                                \
  X(Texts, plural, "cw.s cw.x")                               \
  X(Set, two_parts, "nouns.compounds_2")                      \
  X(Set, three_parts, "nouns.compounds_3")                    \
  X(Rule, init_adjacent, "init_adjacent_word_ptrs")           \
  X(Rule, cats, "mark_cats_on_compounds")
RVM_USES(CompoundsUses, COMPOUNDS_USES);

// porte-monnaie, arc-en-ciel: the words joined by hyphens that make one
// listed noun, singular or with the plural letter on its last part.
bool mark_compound_nouns(rvm::Rule& r, const CompoundsUses& u, PtrVar start, PtrVar end) {
  // Must run before the pointers are filled in below. Where a following word does not exist, its
  // pointers keep what this call left, and the guards further down compare them with null_ptr.
  r.call(u.init_adjacent);
  const uint32_t next = r.token_after(end.get(), u.word);
  const uint32_t next2 = next == 0 ? 0 : r.token_after(rvm::tok_right(next), u.word);
  if (next != 0) {
    u.next_word.set(r, rvm::tok_left(next));
    u.next_word_end.set(r, rvm::tok_right(next));
  }
  if (next2 != 0) {
    u.next_word2.set(r, rvm::tok_left(next2));
    u.next_word2_end.set(r, rvm::tok_right(next2));
  }
  if (u.next_word_end.get(r) == u.null_ptr.get(r) || next == 0) return false;
  // Checks only the joint between the first two words. A later joint is checked by the set lookup,
  // which runs over the characters of inp from start to the last part's end.
  if (!r.token_named(r.token_before(rvm::tok_left(next), u.inp), u.hyphen)) return false;
  const PtrVar cut = r.ptr_local();
  // The parts up to `last`, singular, then without the plural letter.
  const auto compound = [&](uint32_t last, const Set& set, const rvm::use::Ptr& last_end) {
    // An exact entry says nothing about number, so mark_cats_on_compounds settles it from the
    // words before. The branch below knows the number from the letter it removed and marks the
    // plural directly.
    if (r.in_set(set, u.inp, start, last_end)) return r.call(u.cats, start, last_end);
    const uint32_t final_letter = r.token_before(rvm::tok_right(last), u.inp);
    // If chef-lieu is listed, chef-lieux fails the exact lookup, loses its x and is found with cut
    // before that x. The marks still reach last_end, so the plural letter stays inside the noun.
    for (const Text& t : u.plural) {
      if (!r.token_named(final_letter, t)) continue;
      const uint32_t before = r.token_before(rvm::tok_left(final_letter), u.inp);
      // The plural letter must follow another letter, so a last part made of that letter alone is
      // not cut down to nothing.
      if (!r.token_is(before, u.letter)) continue;
      cut.set(r, rvm::tok_left(final_letter));
      if (r.in_set(set, u.inp, start, cut))
        return r.mark(u.nounadj, start, last_end) && r.mark(u.non, start, last_end) &&
               r.mark(u.no, start, last_end) && r.mark(u.pl, start, last_end);
    }
    return false;
  };
  // Two parts are tried first, so a listed pair wins even if a listed compound of three words
  // begins with it.
  if (compound(next, u.two_parts, u.next_word_end)) return true;
  if (next2 == 0 || u.next_word2_end.get(r) == u.null_ptr.get(r)) return false;
  return compound(next2, u.three_parts, u.next_word2_end);
}
RVM_SHARED(mark_compound_nouns);

#define CATS_ON_COMPOUNDS_USES(X)                             \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Fences, f2, "phrase_stream")                              \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, non, "word.cat2=non")                              \
  X(Value, no, "word.cat3=no")                                \
  X(Value, det, "word.cat3=det")                              \
  X(Value, prenom, "word.cat2=prenom")                        \
  X(Value, sg, "word.number=sg")                              \
  X(Value, pl, "word.number=pl")                              \
  X(Value, ambig, "word.number=ambig")                        \
  X(Texts, singular, "cw.un_ cw.l_apostrophe cw.la_")         \
  X(Text, plural, "cw.es_")
RVM_USES(CatsOnCompoundsUses, CATS_ON_COMPOUNDS_USES);

// The characters just before the mark spell the literal.
bool text_before(const rvm::Rule& r, int32_t inp, uint32_t mark, const Text& t) {
  uint32_t at = mark;
  // Compares from the last character back, stepping to the left edge of each matched token. Only
  // as many characters as the literal holds are read, so one entry can serve several articles with
  // the same ending.
  for (int k = t.count - 1; k >= 0; --k) {
    const uint32_t c = r.token_before(at, inp);
    if (c == 0 || r.token_name(c, inp) != t.data()[k]) return false;
    at = rvm::tok_left(c);
  }
  return true;
}

// A compound takes its number from the determiner or numeral before it,
// else from the article's letters; with neither it may be either.
bool mark_cats_on_compounds(rvm::Rule& r, const CatsOnCompoundsUses& u, PtrVar start, PtrVar end) {
  if (!r.mark(u.nounadj, start, end) || !r.mark(u.non, start, end) || !r.mark(u.no, start, end)) return false;
  const uint32_t before = r.token_before(start.get(), u.word);
  // The number of the word before is used only if that word is a determiner or prenom; a plural
  // noun or verb before the compound says nothing about it.
  const bool marked = r.token_is(before, u.det) || r.token_is(before, u.prenom);
  bool sg = marked && r.token_is(before, u.sg);
  for (const Text& t : u.singular) sg = sg || text_before(r, u.inp, start.get(), t);
  // Singular is settled before plural is looked at, so an article matched by its letters as
  // singular outweighs a plural mark on the same word.
  if (sg) return r.mark(u.sg, start, end);
  if ((marked && r.token_is(before, u.pl)) || text_before(r, u.inp, start.get(), u.plural))
    return r.mark(u.pl, start, end);
  // Reached when neither the marks nor the letters before the compound tell the number.
  return r.mark(u.ambig, start, end);
}
RVM_SHARED(mark_cats_on_compounds);

#define PAST_PLURAL_USES(X)                                   \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Fence, word_fence, "word")                                \
  X(Text, s, "cw.s")                                          \
  X(Texts, kept_before_s, "cw.a cw.i cw.u cw.apostrophe")
RVM_USES(PastPluralUses, PAST_PLURAL_USES);

// The singular of chats is chat; a final s after a, i or u (bas, souris,
// jus) may be the word's own, and stays.
bool move_past_nounadj_pl(rvm::Rule& r, const PastPluralUses& u, PtrVar stem_end, PtrVar end) {
  const Letters w = letters_up_to(r, u.inp, u.word, end.get());
  const int n = w.size();
  int at = n;
  if (w.ends(n, u.s)) {
    const int e = n - u.s.count;
    // chats has n 5 and e 4, and the t before the s is not listed, so the cut falls at 4. A lone s
    // has e 0 and stays. Plurals such as amis keep their s here too, so callers must look for them
    // in another way.
    if (e >= 1 && w.ending_of(e, u.kept_before_s) == nullptr) at = e;
  }
  // Set on the uncut path as well: callers ignore the result and read the pointer at once.
  return stem_end.set(r, w.mark_at(at));
}
RVM_SHARED(move_past_nounadj_pl);

#define SUBCAT_NOUNS_USES(X)                                  \
  X(Stream, inp, "inp")                                       \
  X(Value, prenom, "word.cat2=prenom")                        \
  X(Value, num, "word.cat3=num")                              \
  X(Short, pl, "number_pl")                                   \
  X(Text, u_, "cw.u")                                         \
  X(Text, first, "cw.pre")                                     \
  X(Set, numbers, "numbers.number_words")                     \
  X(Set, numerals, "nouns.numerals")                          \
  X(Set, prenominal, "nouns.prenominal_stems")                \
  X(Set, prenominal_2, "adjadv.before_noun")                  \
  X(Rule, past_plural, "move_past_nounadj_pl")                \
  X(Rule, stem_change, "nounadj_stem_change")
RVM_USES(SubcatNounsUses, SUBCAT_NOUNS_USES);

// Numerals (deux, vingt, mille; not un, une) are plural before their noun,
// but for premier and première; the other words listed before a noun (grand, petit, belle) keep theirs.
bool mark_subcat_nouns_from_sets(rvm::Rule& r, const SubcatNounsUses& u, PtrVar start, PtrVar end,
                                 ShortVar number) {
  const PtrVar stem_end = r.ptr_local();
  r.call(u.past_plural, stem_end, end);
  const Letters w(r, u.inp, start, end);
  // Numerals are looked up as whole words, before any stem is used. The test for a leading u
  // applies only to the first set, so a word in numerals counts whatever its first letter is.
  const bool numeral = (r.in_set(u.numbers, u.inp, start, end) && !w.begins(0, u.u_)) ||
                       r.in_set(u.numerals, u.inp, start, end);
  if (numeral) {
    if (!r.mark(u.prenom, start, end) || !r.mark(u.num, start, end)) return false;
    // For premier and première number stays as the caller had it; the numeral marks are given all
    // the same.
    if (!w.begins(0, u.first)) number.set(r, u.pl.get(r));
    return true;
  }
  // The change reads the letters up to the stem's end and moves a copy.
  const PtrVar changed = r.ptr_local(stem_end.get());
  // belles passes through two cuts: the plural rule leaves belle in stem_end, and this call moves
  // changed to bel. Only then are the prenominal sets asked, so they need the short form alone.
  if (!r.call(u.stem_change, changed, stem_end)) return false;
  stem_end.set(r, changed.get());
  // An empty stem is refused before the lookups.
  if (stem_end.get() == start.get()) return false;
  if (!r.in_set(u.prenominal, u.inp, start, stem_end) && !r.in_set(u.prenominal_2, u.inp, start, stem_end))
    return false;
  // The mark covers the whole word, not just the stem. number stays untouched, so the caller still
  // has to find it.
  return r.mark(u.prenom, start, end);
}
RVM_SHARED(mark_subcat_nouns_from_sets);

}  // namespace frfr61::content_words
