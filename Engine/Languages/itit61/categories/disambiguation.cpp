// The function words the dictionary left without a category: the
// dispatcher tells the form by its letters and hands it to its handler or
// to one of the three deciders, which read the words around it. Every rule
// of the family keeps to the intonation phrase (its fence).
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/words/words.h"
#include "Engine/Languages/itit61/categories/categories.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"

namespace itit61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Text;
using rvm::use::Value;

// A word of the chart: its token (0 none) and its letters.
struct Word {
  uint32_t token = 0;
  // One entry for each input token the word spans, so an index into the vector is a letter
  // position; spell() and its callers count in these positions.
  std::vector<uint32_t> letters;
};

// Token 0 gives a Word without letters, so a rule can ask for a neighbour that is not there and
// still run its tests on the result.
Word word_at(const rvm::Rule& r, int32_t inp, uint32_t token) {
  if (token == 0) return {};
  return {token, word_stage::tokens_from_to(r, inp, rvm::tok_left(token), rvm::tok_right(token))};
}

// The letters from position at spell the literal: the position after it,
// or -1.
int spell(const rvm::Rule& r, const Word& w, int at, const Text& t) {
  // Calls are chained: the position one literal ends at is where the next one starts, and a failed
  // first part goes on as -1. The chain therefore counts on spells_at refusing a negative
  // position. A literal of three letters found at 0 gives 3.
  return spells_at(r, w.letters, at, t) ? at + t.count : -1;
}
// The literal then one of the endings: the position after both, or -1.
int spell_either(const rvm::Rule& r, const Word& w, int at, std::initializer_list<const Text*> endings) {
  // The first ending that matches is taken and the rest are not tried. Should one ending be the
  // beginning of another, the longer has to be listed first, or whole() would fail on a word that
  // fits.
  for (const Text* e : endings)
    if (const int after = spell(r, w, at, *e); after >= 0) return after;
  return -1;
}
// Turns a match at the beginning into a match of the entire word: in a word of three letters a
// literal of two ends at 2, not 3, and is refused. The -1 of a failed spelling is refused as well.
bool whole(const Word& w, int after) { return after >= 0 && after == static_cast<int>(w.letters.size()); }
// The token is asked first, so a neighbour that is not there equals no literal.
bool exactly(const rvm::Rule& r, const Word& w, const Text& t) { return w.token != 0 && whole(w, spell(r, w, 0, t)); }

// The use-list every rule of the family starts from: the fence, the word
// and input streams, the boundary list, the marks of the major phrase and
// the stress rule.
#define FUNCTWORD_BASE_USES(X)                   \
  X(Fences, fence, "categories.fence")           \
  X(Streams, S1, "categories.S1")                \
  X(Stream, word, "word")                        \
  X(Stream, inp, "inp")                          \
  X(Ptr, major_start, "major_phr_start_ptr")     \
  X(Ptr, major_end, "major_phr_end_ptr")         \
  X(Rule, stress, "mark_word_stress")

// The words before and after the word, inside the fence.
template <class U>
Word previous_word(const rvm::Rule& r, const U& u, uint32_t start) {
  // The boundary is asked before the token: a word that opens the intonation phrase has no
  // previous word, even if the chart holds one further left. Only the first entry of the fence
  // list is used.
  const int32_t fence = u.fence.data()[0];
  if (start == 0 || r.boundary_over_marks(start, u.word, fence, rvm::Dir::left)) return {};
  return word_at(r, u.inp, r.token_before(start, u.word, fence));
}
// The mirror of previous_word, except that the fence goes straight into the search for the token.
// A zero end mark gives the empty word.
template <class U>
Word next_word(const rvm::Rule& r, const U& u, uint32_t end) {
  if (end == 0) return {};
  return word_at(r, u.inp, r.token_after(end, u.word, 0, u.fence.data()[0]));
}
// A neighbour bound by the dispatcher: the word after its start mark.
template <class U>
Word bound_word(const rvm::Rule& r, const U& u, const PtrVar& start) {
  // A mark still at 0 is how the dispatcher says that there is no neighbour. The fence needs no
  // second test here, since the mark was taken from previous_word or next_word.
  if (start.get() == 0) return {};
  return word_at(r, u.inp, r.next_token(start.get(), u.word));
}

// The word ends in the literal and the literal's first letter stands on a
// boundary of the list's stream.
template <class U>
bool ends_on_boundary(const rvm::Rule& r, const U& u, const Word& w, const Text& t) {
  // Counted back from the word's end: with five letters and a literal of two, the literal must
  // start at 3, and the mark tested below is the left edge of letter 3. A literal longer than the
  // word gives a negative position and is refused.
  const int at = static_cast<int>(w.letters.size()) - t.count;
  if (w.token == 0 || at < 0 || !whole(w, spell(r, w, at, t))) return false;
  const uint32_t mark = rvm::tok_left(w.letters[static_cast<std::size_t>(at)]);
  const int32_t boundary = u.S1.data()[0];
  // The boundary may stand on either side of this mark with nothing but other marks between, so
  // both directions are asked.
  return r.boundary_over_marks(mark, u.inp, boundary, rvm::Dir::left) ||
         r.boundary_over_marks(mark, u.inp, boundary, rvm::Dir::right);
}

// The phrase's edges are read from the two shared pointers of the base use-list, not from the
// arguments, so this answer and the next one hold for the major phrase those pointers delimit at
// the time of the call.
template <class U>
bool ends_major_phrase(rvm::Rule& r, const U& u, const PtrVar& end) {
  return lang_common::words::reaches_across_marks(r, u.word, end, u.major_end);
}
template <class U>
bool starts_major_phrase(rvm::Rule& r, const U& u, const PtrVar& start) {
  return lang_common::words::reaches_across_marks(r, u.word, start, u.major_start, rvm::leftwards);
}

// The readings written on the word, and its stress raised to 1 (a user's
// stress stays; the handler succeeds whatever the stress rule answers).
template <class U>
bool give(rvm::Rule& r, const U&, const PtrVar& start, const PtrVar& end, const Value& category,
          const Value* subcat = nullptr) {
  // The subcategory is tried only after the category went on, so a refused category does not leave
  // a subcategory behind. The answer is true either way, which lets a rule end with "return
  // give(...)" and count as done.
  if (r.mark(category, start, end) && subcat != nullptr) r.mark(*subcat, start, end);
  return true;
}
// Used for the readings as noun, number, adverb or verb; the readings as preposition, determiner,
// pronoun, possessive, conjunction or auxiliary are written without it. The level travels in a
// rule variable because the stress rule takes variables as its arguments.
template <class U>
bool stress_1(rvm::Rule& r, const U& u, const PtrVar& start) {
  const IntVar level = r.int_local(1);
  r.call(u.stress, start, level);
  return true;
}

// A missing word is asked as token 0. Where a rule must tell "no word" from "a word without this
// value", it tests the token itself, as handle_loro and handle_se do.
bool is(const rvm::Rule& r, const Word& w, const Value& v) { return r.token_is(w.token, v); }

// ---- The dispatcher ----

#define DISAMBIG_FUNCTWORD_USES(X)                                                                   \
  FUNCTWORD_BASE_USES(X)                                                                             \
  X(Text, f1, "categories.f1") X(Text, f2, "categories.f2") X(Text, f3, "categories.f3")             \
  X(Text, f4, "categories.f4") X(Text, f5, "categories.f5") X(Text, f6, "categories.f6")             \
  X(Text, f7, "categories.f7") X(Text, f8, "categories.f8") X(Text, f9, "categories.f9")             \
  X(Text, f10, "categories.f10") X(Text, f11, "categories.f11") X(Text, f13, "categories.f13")       \
  X(Text, f14, "categories.f14") X(Text, f15, "categories.f15") X(Text, f16, "categories.f16")       \
  X(Text, f17, "categories.f17")                                                                     \
  X(Text, e1, "categories.e1") X(Text, e2, "categories.e2") X(Text, e3, "categories.e3")             \
  X(Text, e4, "categories.e4") X(Text, e5, "categories.e5") X(Text, e6, "categories.e6")             \
  X(Text, pc1, "categories.pc1") X(Text, pc2, "categories.pc2") X(Text, pc3, "categories.pc3")       \
  X(Text, pc4, "categories.pc4") X(Text, pc5, "categories.pc5")                                      \
  X(Rule, prep_vs_nounadj, "prep_vs_nounadj") X(Rule, prep_vs_verb, "prep_vs_verb")                  \
  X(Rule, det_vs_pro, "det_vs_pro") X(Rule, handle_dei, "handle_dei") X(Rule, handle_dopo, "handle_dopo") \
  X(Rule, handle_era, "handle_era") X(Rule, handle_se, "handle_se") X(Rule, handle_sei, "handle_sei")     \
  X(Rule, handle_loro, "handle_loro") X(Rule, handle_anche, "handle_anche")
RVM_USES(DisambigFunctwordUses, DISAMBIG_FUNCTWORD_USES);

// Finds the neighbours once, reads the word's letters and hands the word to the first rule whose
// form fits. True means that a form was found, not that it was decided: the called rule's own
// answer is dropped, so a word that handle_se or handle_loro leaves open can be told only by its
// category. False means that no word follows start or that no form fits, and then nothing has been
// written.
bool disambig_ital_functword(rvm::Rule& r, const DisambigFunctwordUses& u, PtrVar start, PtrVar end) {
  const PtrVar prev_start = r.ptr_local(), prev_end = r.ptr_local(), next_start = r.ptr_local(),
               next_end = r.ptr_local();
  // The marks are set only when a neighbour exists inside the fence; otherwise they keep their
  // initial value, which bound_word tests for 0.
  if (const Word p = previous_word(r, u, start.get()); p.token != 0) {
    prev_start.set(r, rvm::tok_left(p.token));
    prev_end.set(r, rvm::tok_right(p.token));
  }
  if (const Word n = next_word(r, u, end.get()); n.token != 0) {
    next_start.set(r, rvm::tok_left(n.token));
    next_end.set(r, rvm::tok_right(n.token));
  }
  // Taken from the start mark alone; end is only passed on and used to find the next word.
  Word w = word_at(r, u.inp, r.next_token(start.get(), u.word));
  if (w.token == 0) return false;
  // An elided pronoun before the form (c'era, s'era): the dictionary found
  // the form after it, so the form is told from there too; else the word
  // matches no form and keeps no category at all.
  if (w.letters.size() > 2 && spells_at(r, w.letters, 1, u.e5))
    for (const Text* c : {&u.pc1, &u.pc2, &u.pc3, &u.pc4, &u.pc5})
      if (spell(r, w, 0, *c) == 1) {
        // Only this copy of the letters is cut, by the pronoun's one letter and the sign after it:
        // c'era has five letters and is compared as era. The token and the two marks still cover
        // the whole word, so the reading is written on all of it, and a rule that reads the word
        // again sees it uncut. The size test above makes sure something is left to compare.
        w.letters.erase(w.letters.begin(), w.letters.begin() + 2);
        // One pronoun at most is taken off; going on would compare the remaining pronouns with the
        // shortened word.
        break;
      }
  // For the rules that take the neighbours' marks as arguments. The order of the six is the order
  // of the parameters of prep_vs_nounadj, det_vs_pro and handle_se.
  auto both = [&](const rvm::use::Rule& rule) {
    r.call(rule, start, end, prev_start, prev_end, next_start, next_end);
    return true;
  };
  // For the rules that take the word only and look up their neighbours themselves with
  // previous_word and next_word.
  auto alone = [&](const rvm::use::Rule& rule) {
    r.call(rule, start, end);
    return true;
  };
  // A named list keeps its array alive until the function returns, so it can be handed to
  // spell_either more than once.
  const std::initializer_list<const Text*> aeo = {&u.e1, &u.e2, &u.e3};
  // The tests run from top to bottom and the first hit ends the search, so a new form has to be
  // placed with regard to the ones above it that could also accept it.
  if (exactly(r, w, u.f1)) return both(u.prep_vs_nounadj);
  if (exactly(r, w, u.f2)) return alone(u.prep_vs_verb);
  // Not closed by whole(), unlike the other tests with endings: the word may go on after the
  // ending and still be taken here, ahead of the forms below.
  if (spell_either(r, w, spell(r, w, 0, u.f3), aeo) >= 0) return both(u.prep_vs_nounadj);
  if (exactly(r, w, u.f4)) return alone(u.prep_vs_verb);
  if (exactly(r, w, u.f5)) return alone(u.prep_vs_verb);
  if (exactly(r, w, u.f6)) return alone(u.handle_dei);
  if (whole(w, spell_either(r, w, spell(r, w, 0, u.f7), aeo))) return alone(u.prep_vs_verb);
  if (exactly(r, w, u.f8)) return alone(u.handle_dopo);
  if (exactly(r, w, u.f9)) return alone(u.handle_era);
  if (exactly(r, w, u.f10)) return both(u.prep_vs_nounadj);
  // The two forms of this line are gli and gl'; det_vs_pro spells them again from the same texts
  // to treat them apart from the others.
  if (whole(w, spell_either(r, w, spell(r, w, 0, u.f11), {&u.e4, &u.e5}))) return both(u.det_vs_pro);
  // One stem with four endings. The elided ending e5 is not among them, so a bare l' is not told
  // by this line.
  if (whole(w, spell_either(r, w, spell(r, w, 0, u.e6), {&u.e1, &u.e2, &u.e3, &u.e4}))) return both(u.det_vs_pro);
  if (exactly(r, w, u.f13)) return both(u.prep_vs_nounadj);
  if (exactly(r, w, u.f14)) return both(u.handle_se);
  if (exactly(r, w, u.f15)) {
    // Only the previous word's marks are passed: handle_sei does not look at the next word, but it
    // needs both edges of the previous one to see what lies between the two.
    r.call(u.handle_sei, start, end, prev_start, prev_end);
    return true;
  }
  if (exactly(r, w, u.f16)) return alone(u.handle_loro);
  if (exactly(r, w, u.f17)) return alone(u.handle_anche);
  return false;
}

// ---- The handlers ----

#define HANDLER_CATEGORY_USES(X)                                                                      \
  X(Value, undef, "word.category=undef") X(Value, adv, "word.category=adv")                          \
  X(Value, aux, "word.category=aux") X(Value, conj, "word.category=conj")                             \
  X(Value, dem, "word.category=dem") X(Value, det, "word.category=det")                               \
  X(Value, noun, "word.category=noun") X(Value, nounadj, "word.category=nounadj")                     \
  X(Value, pos, "word.category=pos") X(Value, prep, "word.category=prep")                             \
  X(Value, pro, "word.category=pro") X(Value, verb, "word.category=verb")                             \
  X(Value, det_pro, "word.category=det_pro")                                                          \
  X(Value, artic, "word.subcat=artic") X(Value, be, "word.subcat=be") X(Value, def, "word.subcat=def") \
  X(Value, inf, "word.subcat=inf") X(Value, neg, "word.subcat=neg") X(Value, num, "word.subcat=num")   \
  X(Value, pastpart, "word.subcat=pastpart") X(Value, subord, "word.subcat=subord")

// One list serves the handlers from handle_sei to handle_era, so a text or value added for one of
// them is bound for all. test_perdono and the deciders have lists of their own.
#define HANDLERS_USES(X)                                          \
  FUNCTWORD_BASE_USES(X)                                          \
  HANDLER_CATEGORY_USES(X)                                        \
  X(Text, e1, "categories.e1") X(Text, e2, "categories.e2")      \
  X(Text, e3, "categories.e3") X(Text, e5, "categories.e5")      \
  X(Text, e6, "categories.e6")                                    \
  X(Text, sei_not_after, "categories.sei_not_after")             \
  X(Stream, char_count, "char_count")                            \
  X(Value, digit, "inp.character_type=digit")                    \
  X(Value, blank, "inp.name= ")                                  \
  X(Value, group_point, "inp.name=.")                            \
  X(Value, decimal_comma, "inp.name=,")                          \
  X(Text, dei_after, "categories.dei_after")                     \
  X(Text, anche_after, "categories.anche_after")                 \
  X(Text, se_stess, "categories.se_stess")                       \
  X(Text, se_not_after, "categories.se_not_after")               \
  X(Text, se_before, "categories.se_before")
RVM_USES(HandlersUses, HANDLERS_USES);
using H = HandlersUses;

// The words of a number read from digits (un milione sei, uno virgola
// sei, zero sei) share the one input token of the digits, with nothing
// between them but blanks and what a reading leaves of the digits and
// their points and comma; a word written out opens a token of its own,
// and words a hyphen joins into one token (tu-sei) have the hyphen
// between them. Only the reading's first word is marked a number as it
// is built, so a later sei is known by this.
bool within_number_reading(const rvm::Rule& r, const H& u, const PtrVar& prev_start, const PtrVar& prev_end,
                           const PtrVar& start) {
  // Without a previous word there is no earlier part of a number, so a sei that opens the phrase
  // is not a number by this test.
  if (prev_start.get() == 0 || prev_end.get() == 0 || start.get() == 0) return false;
  // The mark of the digits' stream found leftwards from this word must be the same as the one
  // found from the previous word: then no token of that stream opens between the two starts. A
  // mark with no token after it does not count.
  const uint32_t from = r.context(start.get(), u.char_count, rvm::Dir::left);
  if (from == 0 || r.next_token(from, u.char_count) == 0 ||
      from != r.context(prev_start.get(), u.char_count, rvm::Dir::left))
    return false;
  // An empty stretch passes, since there is nothing in it to refuse. In tu-sei the hyphen is none
  // of the four kinds, so the answer is false.
  for (const uint32_t t : word_stage::tokens_from_to(r, u.inp, prev_end.get(), start.get()))
    if (!r.token_is(t, u.digit) && !r.token_is(t, u.blank) && !r.token_is(t, u.group_point) &&
        !r.token_is(t, u.decimal_comma))
      return false;
  return true;
}

// The number six or the verb form. A preposition or verb before it speaks for the number, unless
// that word is the one in sei_not_after; a place inside a number read from digits decides for the
// number whatever the previous word is. So the sei of zero sei becomes a stressed nounadj with
// num, while after a pronoun, or with no word before it, sei is aux with be.
bool handle_sei(rvm::Rule& r, const H& u, PtrVar start, PtrVar end, PtrVar prev_start, PtrVar prev_end) {
  const Word p = bound_word(r, u, prev_start);
  if (((is(r, p, u.prep) || is(r, p, u.verb)) && !exactly(r, p, u.sei_not_after)) ||
      within_number_reading(r, u, prev_start, prev_end, start)) {
    give(r, u, start, end, u.nounadj, &u.num);
    return stress_1(r, u, start);
  }
  return give(r, u, start, end, u.aux, &u.be);
}

// The order of the tests carries the rule. A determiner before the word makes it a noun even at
// the start of a major phrase, and the start is asked before the end, so dopo alone in its phrase
// is a preposition, not an adverb.
bool handle_dopo(rvm::Rule& r, const H& u, PtrVar start, PtrVar end) {
  const Word p = previous_word(r, u, start.get()), n = next_word(r, u, end.get());
  if (is(r, p, u.det)) {
    give(r, u, start, end, u.nounadj);
    return stress_1(r, u, start);
  }
  if (starts_major_phrase(r, u, start)) return give(r, u, start, end, u.prep);
  // These readings of the next word exist only if it has been categorized by now; a next word
  // still undecided does not count as evidence.
  if (is(r, n, u.det) || is(r, n, u.dem) || is(r, n, u.pro) || is(r, n, u.prep)) return give(r, u, start, end, u.prep);
  if (ends_major_phrase(r, u, end)) {
    give(r, u, start, end, u.adv);
    return stress_1(r, u, start);
  }
  // Nothing speaks for a reading: the rule succeeds but writes nothing, and the word keeps the
  // category it came with.
  return true;
}

// A next word still without a category leaves loro for the next pass.
bool handle_loro(rvm::Rule& r, const H& u, PtrVar start, PtrVar end) {
  // Both possessive readings are tried before the wait for the next word, so a determiner or an
  // articulated preposition in front settles loro at once. With no next word there is nothing to
  // wait for and it becomes a pronoun.
  const Word p = previous_word(r, u, start.get()), n = next_word(r, u, end.get());
  if (is(r, p, u.det) || is(r, p, u.artic)) return give(r, u, start, end, u.pos);
  if (is(r, p, u.prep) && is(r, n, u.nounadj)) return give(r, u, start, end, u.pos);
  if (n.token != 0 && is(r, n, u.undef)) return false;
  return give(r, u, start, end, u.pro);
}

bool handle_dei(rvm::Rule& r, const H& u, PtrVar start, PtrVar end) {
  // The noun needs a sign of its own: the end of the major phrase, an articulated preposition
  // before it, or a previous word ending in dei_after on a boundary. Otherwise the word is a
  // preposition marked artic, and that mark is what the handlers of loro, era and anche look for
  // on the word before them.
  const Word p = previous_word(r, u, start.get());
  if (ends_major_phrase(r, u, end) || is(r, p, u.artic) || ends_on_boundary(r, u, p, u.dei_after)) {
    give(r, u, start, end, u.nounadj);
    return stress_1(r, u, start);
  }
  return give(r, u, start, end, u.prep, &u.artic);
}

// Built like handle_dei but without the test for the end of the phrase: a final anche stays a
// conjunction unless the word before it makes it a noun.
bool handle_anche(rvm::Rule& r, const H& u, PtrVar start, PtrVar end) {
  const Word p = previous_word(r, u, start.get());
  if (is(r, p, u.artic) || ends_on_boundary(r, u, p, u.anche_after)) {
    give(r, u, start, end, u.nounadj);
    return stress_1(r, u, start);
  }
  return give(r, u, start, end, u.conj, &u.subord);
}

// Before ne, la, le, l' or lo the word stays open: the next pass decides.
bool handle_se(rvm::Rule& r, const H& u, PtrVar start, PtrVar end, PtrVar prev_start, PtrVar, PtrVar next_start,
               PtrVar next_end) {
  // Both neighbours come from the dispatcher's marks. next_end is also needed as a mark in its own
  // right for the boundary test below, and it is set only when there is a next word.
  const Word p = bound_word(r, u, prev_start), n = bound_word(r, u, next_start);
  if (n.token != 0) {
    const int after = spell_either(r, n, spell(r, n, 0, u.se_stess), {&u.e1, &u.e3});
    // The stem's ending closes the next word: its end is a boundary of the
    // list's stream.
    if (whole(n, after) && r.synced(next_end, u.S1)) return give(r, u, start, end, u.pro);
  }
  // Asked before the next word is looked at, so a preposition in front makes se a pronoun even
  // when a determiner follows. The word in se_not_after is the exception and falls through to the
  // tests below.
  if (is(r, p, u.prep) && !exactly(r, p, u.se_not_after)) return give(r, u, start, end, u.pro);
  // Has to stand before the test by letters: once la or lo has been marked a determiner, se is
  // settled here, whereas the letters alone would leave it open.
  if (n.token == 0 || is(r, n, u.det)) return give(r, u, start, end, u.conj, &u.subord);
  if (whole(n, spell_either(r, n, spell(r, n, 0, u.e6), {&u.e1, &u.e2, &u.e5, &u.e3})) || exactly(r, n, u.se_before))
    return false;
  return give(r, u, start, end, u.conj, &u.subord);
}

// In c'era the pronoun belongs to the same word token, so the previous word is the one before c',
// not the pronoun.
bool handle_era(rvm::Rule& r, const H& u, PtrVar start, PtrVar end) {
  const Word p = previous_word(r, u, start.get());
  if (is(r, p, u.det) || is(r, p, u.artic)) {
    give(r, u, start, end, u.noun);
    return stress_1(r, u, start);
  }
  return give(r, u, start, end, u.aux, &u.be);
}

#define TEST_PERDONO_USES(X)                          \
  FUNCTWORD_BASE_USES(X)                              \
  X(Value, det, "word.category=det")                  \
  X(Value, dem, "word.category=dem")                  \
  X(Text, f16, "categories.f16")                      \
  X(Text, verb_reading, "categories.perdono_verb")    \
  X(Text, other_reading, "categories.perdono_other")  \
  X(Short, result, "word_test_result")
RVM_USES(TestPerdonoUses, TEST_PERDONO_USES);

// No rule asks it: it stands in the rule table. 2 after ti or loro, 1
// after mi, a determiner or a demonstrative, else 0.
bool test_perdono(rvm::Rule& r, const TestPerdonoUses& u, PtrVar start, PtrVar end) {
  // The two points must enclose exactly one word: the first word after start has to be the last
  // one before end. Otherwise the rule fails and leaves the result variable as it was.
  const uint32_t token = r.next_token(start.get(), u.word);
  if (token == 0 || r.next_token(end.get(), u.word, rvm::Dir::left) != token) return false;
  // Cleared before the neighbour is read, so that the paths that return true without setting it
  // answer 0 and not the value of an earlier test.
  u.result.set(r, int16_t{0});
  const Word p = previous_word(r, u, start.get());
  if (p.token == 0) return true;
  // This pair is asked first, so a loro that carries a determiner or demonstrative category still
  // gives 2.
  if (exactly(r, p, u.verb_reading) || exactly(r, p, u.f16)) return u.result.set(r, int16_t{2});
  if (exactly(r, p, u.other_reading) || is(r, p, u.det) || is(r, p, u.dem)) return u.result.set(r, int16_t{1});
  return true;
}

// ---- The deciders ----

#define DECIDERS_USES(X)                                                                           \
  FUNCTWORD_BASE_USES(X)                                                                           \
  HANDLER_CATEGORY_USES(X)                                                                         \
  X(Ptr, sent_end, "sent_end_ptr")                                                                 \
  X(Value, vowel, "inp.letter_type=vow")                                                           \
  X(Text, e1, "categories.e1") X(Text, e2, "categories.e2") X(Text, e4, "categories.e4")          \
  X(Text, e5, "categories.e5") X(Text, e6, "categories.e6") X(Text, f11, "categories.f11")        \
  X(Texts, clitics, "categories.clitic_m categories.clitic_t categories.clitic_s categories.clitic_c") \
  X(Texts, before_article, "categories.before_article_per categories.before_article_con "         \
                           "categories.before_article_tra categories.before_article_fra")          \
  X(Text, lo, "categories.lo")                                                                     \
  X(Text, k1, "categories.k1")                                                                     \
  X(Texts, k1_then, "categories.k1_s categories.k1_n")                                             \
  X(Text, v_gn, "categories.v_gn") X(Text, v_z, "categories.v_z") X(Text, v_x, "categories.v_x")  \
  X(Text, k2, "categories.k2")                                                                     \
  X(Texts, k2_then, kK2Then)                                                                       \
  X(Text, open_after, "categories.nounadj_open_after")                                            \
  X(Text, nounadj_after, "categories.nounadj_after")                                              \
  X(Text, nounadj_before, "categories.nounadj_before")                                            \
  X(Text, verb_da, "categories.verb_da")                                                          \
  X(Text, verb_da_i, "categories.verb_da_i")
// The use-list above only names this constant; it must be declared before the list is expanded by
// RVM_USES below. The pieces join into one blank-separated list, so a piece followed by another
// has to end in a blank.
constexpr char kK2Then[] =
    "categories.k2_b categories.k2_c categories.k2_d categories.k2_f categories.k2_g categories.k2_l "
    "categories.k2_m categories.k2_n categories.k2_p categories.k2_q categories.k2_t categories.k2_v";
RVM_USES(DecidersUses, DECIDERS_USES);
using D = DecidersUses;

// The word begins with an entry of list V: a vowel, or one of its letter
// sequences.
bool begins_list_v(const rvm::Rule& r, const D& u, const Word& w) {
  // No next word counts as not beginning with an entry of the list, which makes det_vs_pro choose
  // the pronoun for lo, gl' or gli at the end of a phrase.
  if (w.letters.empty()) return false;
  if (r.token_is(w.letters[0], u.vowel)) return true;
  // The first literal alone is not enough: one of the second ones must follow directly at the
  // position where it ends. The word may go on after that.
  auto then_one = [&](const Text& first, const rvm::use::Texts& then) {
    const int at = spell(r, w, 0, first);
    if (at < 0) return false;
    for (const Text& t : then)
      if (spell(r, w, at, t) >= 0) return true;
    return false;
  };
  return then_one(u.k1, u.k1_then) || spell(r, w, 0, u.v_gn) >= 0 || spell(r, w, 0, u.v_z) >= 0 ||
         spell(r, w, 0, u.v_x) >= 0 || then_one(u.k2, u.k2_then);
}

bool det_vs_pro(rvm::Rule& r, const D& u, PtrVar start, PtrVar end, PtrVar prev_start, PtrVar, PtrVar next_start,
                PtrVar) {
  // Read again from the chart, so these are the full letters, including an elided pronoun that the
  // dispatcher may have cut from its own copy.
  const Word w = word_at(r, u.inp, r.next_token(start.get(), u.word));
  const Word p = bound_word(r, u, prev_start), n = bound_word(r, u, next_start);
  // The next word is the strongest evidence and is asked first: a verb after it makes a pronoun, a
  // noun or adjective a determiner, whatever stands before. The tests further down for pastpart
  // and inf are therefore reached only by words whose category is none of verb, aux and nounadj.
  if (is(r, n, u.verb) || is(r, n, u.aux)) return give(r, u, start, end, u.pro);
  if (is(r, n, u.nounadj)) return give(r, u, start, end, u.det, &u.def);
  // A two-letter pronoun made of a clitic's consonant and e2 pulls the word into a pronoun group.
  // Traced: a one-letter consonant ends at 1, e2 ends at 2, and 2 is the word's size, so whole()
  // accepts it.
  if (is(r, p, u.pro) && p.letters.size() == 2) {
    for (const Text& c : u.clitics)
      if (whole(p, spell(r, p, spell(r, p, 0, c), u.e2))) return give(r, u, start, end, u.pro);
  }
  if (whole(w, spell_either(r, w, spell(r, w, 0, u.e6), {&u.e1, &u.e2})) && is(r, n, u.pos))
    return give(r, u, start, end, u.det, &u.def);
  // Only the entire previous word counts, so a longer word that merely begins like one of these
  // does not make a determiner.
  for (const Text& t : u.before_article)
    if (exactly(r, p, t)) return give(r, u, start, end, u.det, &u.def);
  if (is(r, n, u.pastpart)) return give(r, u, start, end, u.det, &u.def);
  // Comes after the tests of the next word because a verb in front is weaker evidence: between two
  // verbs the word has already become a pronoun above.
  if (is(r, p, u.verb) || is(r, p, u.aux)) return give(r, u, start, end, u.det, &u.def);
  if (is(r, n, u.inf)) return give(r, u, start, end, u.det, &u.def);
  // lo, gl' and gli: a pronoun unless the next word begins as the article
  // before it asks.
  if (exactly(r, w, u.lo) || whole(w, spell(r, w, spell(r, w, 0, u.f11), u.e5)) ||
      whole(w, spell(r, w, spell(r, w, 0, u.f11), u.e4))) {
    // If the next word does begin as the article asks, both readings remain possible and the word
    // falls through to det_pro.
    if (!begins_list_v(r, u, n)) return give(r, u, start, end, u.pro);
  }
  // The joint category for a word that no test could settle; no subcategory goes with it, so it
  // does not count as def for the words that follow.
  return give(r, u, start, end, u.det_pro);
}

bool prep_vs_nounadj(rvm::Rule& r, const D& u, PtrVar start, PtrVar end, PtrVar prev_start, PtrVar,
                     PtrVar next_start, PtrVar) {
  // The start of a major phrase is asked before its end, so a word that fills its phrase alone is
  // a preposition.
  const Word p = bound_word(r, u, prev_start), n = bound_word(r, u, next_start);
  if (starts_major_phrase(r, u, start)) return give(r, u, start, end, u.prep, &u.artic);
  // Returns true with nothing written: in these places neither reading is chosen and the word
  // keeps its category. The def asked here is the subcategory det_vs_pro writes with a determiner.
  // These cases must stay ahead of the noun test, which would otherwise claim some of them.
  if (ends_major_phrase(r, u, end) || is(r, p, u.prep) || is(r, p, u.def) || ends_on_boundary(r, u, p, u.open_after))
    return true;
  // What follows a noun rather than a preposition: a conjunction, a verb or an auxiliary as the
  // next word. The two texts stand for single neighbours that must match as entire words.
  if (exactly(r, p, u.nounadj_after) || is(r, n, u.conj) || is(r, n, u.verb) || is(r, n, u.aux) ||
      exactly(r, n, u.nounadj_before)) {
    give(r, u, start, end, u.nounadj);
    return stress_1(r, u, start);
  }
  return give(r, u, start, end, u.prep, &u.artic);
}

bool prep_vs_verb(rvm::Rule& r, const D& u, PtrVar start, PtrVar end) {
  // Finds its neighbours itself, since the dispatcher passes it the word only.
  const Word w = word_at(r, u.inp, r.next_token(start.get(), u.word));
  const Word p = previous_word(r, u, start.get()), n = next_word(r, u, end.get());
  // The verb is asked first, so a determiner or demonstrative after the word, or the end of the
  // sentence, outweighs everything that stands before it.
  if (is(r, n, u.det) || is(r, n, u.dem) || lang_common::words::reaches_across_marks(r, u.word, end, u.sent_end)) {
    give(r, u, start, end, u.verb);
    return stress_1(r, u, start);
  }
  if (is(r, p, u.verb) || is(r, p, u.aux)) return give(r, u, start, end, u.prep, &u.artic);
  // Only the beginning of the word is compared, so it may go on after the ending. The reading
  // holds after a word with the subcategory neg.
  if (spell_either(r, w, spell(r, w, 0, u.verb_da), {&u.verb_da_i, &u.e6}) >= 0 && is(r, p, u.neg))
    return give(r, u, start, end, u.prep, &u.artic);
  if (is(r, p, u.nounadj)) return give(r, u, start, end, u.prep, &u.artic);
  // No evidence either way: the rule succeeds and leaves the word without a reading from here.
  return true;
}

}  // namespace

// The dispatcher takes four pointer locals, the marks of its two neighbours. The rules below take
// at most one local of their own, the level in stress_1.
RVM_SHARED_LOCALS(disambig_ital_functword, 4);
RVM_SHARED_LOCALS(handle_sei, 2);
RVM_SHARED_LOCALS(handle_dopo, 2);
RVM_SHARED_LOCALS(handle_loro, 2);
RVM_SHARED_LOCALS(handle_dei, 2);
RVM_SHARED_LOCALS(handle_anche, 2);
RVM_SHARED_LOCALS(handle_se, 2);
RVM_SHARED_LOCALS(handle_era, 2);
RVM_SHARED_LOCALS(test_perdono, 2);
RVM_SHARED_LOCALS(det_vs_pro, 2);
RVM_SHARED_LOCALS(prep_vs_nounadj, 2);
RVM_SHARED_LOCALS(prep_vs_verb, 2);

}  // namespace itit61::categories
