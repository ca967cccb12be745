// The function words spelled like other words, settled from the words
// around them: the dispatcher tells the word by its letters or marks and
// hands it to its rule, whose tests are tried in order (the first that
// holds gives the reading); most leave the word open until the last pass,
// so that its neighbours are settled first. A reading may also change one
// vowel of the word (the open e of the noun este, of the verb pelo). Every
// rule keeps to the phrase (its fence). And the lone word of a one-word
// sentence.
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/words/words.h"
#include "Engine/Languages/ptbr/categories/categories.h"

namespace ptbr::categories {
namespace {

namespace pw = lang_common::phrasing::phrase_words;
using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Text;
using rvm::use::Value;

// What every rule of the family reads: the fence, the streams, the passes,
// the phrase's end and the readings' marks.
#define FUNCTWORD_BASE_USES(X)                                                                             \
  X(Fences, fence, "categories.fence")                                                                     \
  X(Stream, word, "word")                                                                                  \
  X(Stream, inp, "inp")                                                                                    \
  X(Stream, phone, "phone")                                                                                \
  X(Short, pass, "category_pass")                                                                          \
  X(Short, passes, "category_passes")                                                                      \
  X(Ptr, major_end, "major_phrase_end")                                                                    \
  X(Field, stress_level, "word.stress_level")                                                              \
  X(Short, reduced, "stress_reduced")                                                                      \
  X(Short, full, "stress_full")                                                                            \
  X(Short, unstressed, "stress_unstressed")                                                                \
  X(Text, J1, "categories.J1")                                                                             \
  X(Text, D1, "phrasing.D1")                                                                               \
  X(Text, V1, "categories.V1")                                                                             \
  X(Value, undef, "word.category=undef") X(Value, prep, "word.category=prep")                             \
  X(Value, bare, "word.category=bare") X(Value, nounadj, "word.category=nounadj")                         \
  X(Value, verb, "word.category=verb") X(Value, coord, "word.category=coord")                             \
  X(Value, neg, "word.category=neg") X(Value, relpro, "word.category=relpro")                             \
  X(Value, adv, "word.category=adv") X(Value, noun_verb, "word.category=noun_verb")                       \
  X(Value, nondef, "word.cat2=nondef") X(Value, det, "word.cat2=det") X(Value, pro, "word.cat2=pro")      \
  X(Value, pro_det, "word.cat2=pro_det") X(Value, det_nounadj, "word.cat2=det_nounadj")                   \
  X(Value, inflect, "word.cat2=inflect") X(Value, inf, "word.cat2=inf")                                   \
  X(Value, obj, "word.subcat=obj") X(Value, def, "word.subcat=def") X(Value, dem, "word.subcat=dem")      \
  X(Value, subj, "word.subcat=subj") X(Value, interrog, "word.subcat=interrog")                           \
  X(Value, prop_name, "word.subcat=prop_name") X(Value, subcat_a, "word.subcat=a")                        \
  X(Value, subcat_por, "word.subcat=por") X(Value, subcat_se, "word.subcat=se")                           \
  X(Value, subcat_pelo, "word.subcat=pelo") X(Value, ser, "word.subcat=ser")                              \
  X(Value, haver, "word.subcat=haver") X(Value, estar, "word.subcat=estar") X(Value, ter, "word.subcat=ter") \
  X(Value, fazer, "word.subcat=fazer") X(Value, ir, "word.subcat=ir") X(Value, dever, "word.subcat=dever") \
  X(Value, sg, "word.number=sg") X(Value, pl, "word.number=pl") X(Value, unknown, "word.number=unknown")

// The word in hand and its neighbours inside the fence (0: none).
struct Around {
  uint32_t self = 0, prev = 0, next = 0;
};

// Looks up the word in hand and its two neighbours once, so that a rule can test them by token.
// The search before starts at the word's left edge and the one after at its right edge, and both
// stop at the first entry of the fence. A neighbour beyond the fence comes back as 0.
template <class U>
Around around(const rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& end) {
  const int32_t fence = u.fence.data()[0];
  Around a;
  a.self = start.get() == 0 ? 0 : r.next_token(start.get(), u.word);
  a.prev = pw::word_before(r, u.word, start.get(), fence);
  a.next = pw::word_after(r, u.word, end.get(), fence);
  return a;
}

// Gates the default reading of a rule. The two counters are compared for equality: with passes at
// 3, a default waits until pass reads 3, and before that the rule returns false so that a later
// pass can try again with more neighbours marked.
template <class U>
bool last_pass(rvm::Rule& r, const U& u) {
  return u.pass.get(r) == u.passes.get(r);
}

// A missing word (0) fails every test, so the rules can ask about a neighbour without first
// checking that there is one. A negated test is therefore true for a missing word and needs a
// check of its own where that matters.
bool is(const rvm::Rule& r, uint32_t w, const Value& v) { return w != 0 && r.token_is(w, v); }

// The character just before the word joins it to the verb before.
template <class U>
bool joined_to_verb(const rvm::Rule& r, const U& u, const PtrVar& start) {
  // The test reads one input token, the one left of the word, and compares it with J1. The
  // category of the word before is not consulted, so the answer is the same on every pass.
  const uint32_t before = start.get() == 0 ? 0 : r.token_before(start.get(), u.inp);
  return before != 0 && r.token_named(before, u.J1);
}

// The word's number by its last letter.
template <class U>
const Value& number_by_letter(const rvm::Rule& r, const U& u, uint32_t w) {
  // The result refers to a field of the use list, not to a temporary, so callers may keep it and
  // pass its address to marks(). With D1 as the plural s, pelas gives pl and pela gives sg.
  return pw::ends_in(r, pw::letters_of(r, u.inp, w), u.D1) ? u.pl : u.sg;
}

// The readings' marks, written in order on the word; a refused mark ends
// them there.
bool marks(rvm::Rule& r, const PtrVar& start, const PtrVar& end, std::initializer_list<const Value*> values) {
  // Marks written before a refused one stay on the word, since nothing here takes them back. A
  // false result can therefore leave a reading half written.
  for (const Value* v : values)
    if (!r.mark(*v, start, end)) return false;
  return true;
}
template <class U>
bool level(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& end, int16_t n) {
  return r.mark(u.stress_level, n, start, end);
}

// The word's phone at place k (from 0) becomes the open vowel; a word
// with fewer phones keeps them.
template <class U>
void open_vowel(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& end, std::size_t k) {
  // The phones are gathered between the word's two edges, the right edge being looked up leftwards
  // so that the phones of the next word stay out. The count k is over phones, not letters: callers
  // pass 0 for este and esse, whose e comes first, and 1 for the pelo forms, whose e follows the
  // p.
  const std::vector<uint32_t> phones = pw::tokens_between(r, u.phone, r.context(start.get(), u.phone),
                                                           r.context(end.get(), u.phone, rvm::Dir::left));
  if (phones.size() <= k) return;
  // The insertion spans exactly the one phone, from its left edge to its right edge, so the phones
  // on either side are kept.
  const PtrVar left = r.ptr_local(rvm::tok_left(phones[k])), right = r.ptr_local(rvm::tok_right(phones[k]));
  r.insert(u.V1, left, right);
}

// ---- The dispatcher ----

#define DISAMBIG_POR_FUNCTWORD_USES(X)                                                                     \
  FUNCTWORD_BASE_USES(X)                                                                                   \
  X(Text, W1, "categories.W1") X(Text, W2, "categories.W2") X(Text, W3, "categories.W3")                  \
  X(Text, W4, "categories.W4") X(Text, W5, "categories.W5") X(Text, W6, "categories.W6")                  \
  X(Text, W7, "categories.W7") X(Text, W8, "categories.W8")                                               \
  X(Rule, disambiguate_a, "disambiguate_a") X(Rule, disambiguate_um, "disambiguate_um")                   \
  X(Rule, disambiguate_esse, "disambiguate_esse") X(Rule, disambiguate_este, "disambiguate_este")         \
  X(Rule, disambiguate_nos, "disambiguate_nos") X(Rule, disambiguate_pelo, "disambiguate_pelo")           \
  X(Rule, disambiguate_por, "disambiguate_por") X(Rule, disambiguate_se, "disambiguate_se")               \
  X(Rule, disambiguate_sao, "disambiguate_sao") X(Rule, pro_vs_det, "pro_vs_det")                         \
  X(Rule, det_vs_nounadj, "det_vs_nounadj")
RVM_USES(DisambigPorFunctwordUses, DISAMBIG_POR_FUNCTWORD_USES);

// Picks at most one rule for the word and calls it with the same two edges. It is meant to be run
// again on each pass: nothing is remembered here, and what earlier passes settled is read back
// from the marks on the words.
bool disambig_por_functword(rvm::Rule& r, const DisambigPorFunctwordUses& u, PtrVar start, PtrVar end) {
  const uint32_t w = start.get() == 0 ? 0 : r.next_token(start.get(), u.word);
  if (w == 0) return false;
  const std::vector<uint32_t> letters = pw::letters_of(r, u.inp, w);
  auto exactly = [&](const Text& t) { return pw::spelled(r, letters, t); };
  // The rule's own result is dropped. True from the dispatcher means that the word belongs to one
  // of the rules, not that its reading is settled; a rule that left the word open looks the same
  // to the caller.
  auto run = [&](const rvm::use::Rule& rule) {
    r.call(rule, start, end);
    return true;
  };
  // The second form is W2 followed by W1, tested by its start, its end and its exact length. With
  // um and a that is uma, 2 + 1 = 3 letters; the length keeps out a longer word that begins and
  // ends alike, such as umbanda.
  const bool um = exactly(u.W2) || (letters.size() == static_cast<std::size_t>(u.W2.count + u.W1.count) &&
                                     pw::begins_with(r, letters, u.W2) && pw::ends_in(r, letters, u.W1));
  if (exactly(u.W1)) return run(u.disambiguate_a);
  if (um) return run(u.disambiguate_um);
  if (exactly(u.W3)) return run(u.disambiguate_esse);
  if (exactly(u.W4)) return run(u.disambiguate_este);
  if (exactly(u.W5)) return run(u.disambiguate_nos);
  // The pelo forms are told by their subcategory, not by letters, so one test covers the singular,
  // the plural and both genders. The mark has to be on the word before this stage reaches it.
  if (is(r, w, u.subcat_pelo)) return run(u.disambiguate_pelo);
  if (exactly(u.W6)) return run(u.disambiguate_por);
  if (exactly(u.W7)) return run(u.disambiguate_se);
  if (exactly(u.W8)) return run(u.disambiguate_sao);
  // The two tests by cat2 come after the spelled words. A form of este that already carries
  // pro_det thus still goes to its own rule, which can read it as the noun, and does not fall
  // straight to the pronoun test.
  if (is(r, w, u.pro_det)) return run(u.pro_vs_det);
  if (is(r, w, u.det_nounadj)) return run(u.det_vs_nounadj);
  return false;
}

// ---- The word rules ----

#define FUNCTWORD_RULE_USES(X) FUNCTWORD_BASE_USES(X)
// The rules that need no texts or rules beyond the common ones share this list: a, nos, pelo, por
// and the possessives. The others extend the base list with their own entries.
RVM_USES(FunctwordRuleUses, FUNCTWORD_RULE_USES);

// What follows is tested first, then the joining character, then the word before. A plural noun
// after it rules out the singular article, so a pessoas gives the preposition, while a casa stays
// open until a preposition is found before it or the last pass makes it the article.
bool disambiguate_a(rvm::Rule& r, const FunctwordRuleUses& u, PtrVar start, PtrVar end) {
  const Around a = around(r, u, start, end);
  const bool preposition = is(r, a.next, u.pro) || is(r, a.next, u.det) || is(r, a.next, u.interrog) ||
                           (is(r, a.next, u.nounadj) && is(r, a.next, u.pl)) || is(r, a.next, u.prop_name) ||
                           is(r, a.next, u.inf);
  // Only the category is written here; cat2, subcat and number keep what the word had. The other
  // two readings write cat2 and number as well.
  if (preposition) return r.mark(u.prep, start, end);
  if (joined_to_verb(r, u, start)) return marks(r, start, end, {&u.bare, &u.pro, &u.obj, &u.sg});
  if (is(r, a.prev, u.prep) || last_pass(r, u)) return marks(r, start, end, {&u.bare, &u.det, &u.sg});
  return false;
}

#define DISAMBIGUATE_UM_USES(X)                                                 \
  FUNCTWORD_BASE_USES(X)                                                        \
  X(Text, U1, "categories.U1") X(Text, U2, "categories.U2")                    \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(DisambiguateUmUses, DISAMBIGUATE_UM_USES);

// Cada um, qualquer um: a pronoun, stressed; else an article.
bool disambiguate_um(rvm::Rule& r, const DisambiguateUmUses& u, PtrVar start, PtrVar end) {
  // This rule has no open outcome: it writes a reading on every call and returns true. A following
  // word that becomes a preposition on a later pass can still turn the article into the pronoun
  // (um de nós), because both the marks and the stress are written anew.
  const Around a = around(r, u, start, end);
  const std::vector<uint32_t> before = pw::letters_of(r, u.inp, a.prev);
  const bool pronoun = pw::spelled(r, before, u.U1) || pw::spelled(r, before, u.U2) || is(r, a.next, u.prep) ||
                       joined_to_verb(r, u, start);
  // The level is put in a local variable because the stress rule takes it as an argument. It is
  // chosen together with the marks, so that pronoun goes with full stress and article with none.
  const IntVar stress = r.int_local(pronoun ? u.full.get(r) : u.unstressed.get(r));
  if (pronoun) marks(r, start, end, {&u.bare, &u.pro, &u.obj});
  else marks(r, start, end, {&u.bare, &u.det, &u.def});
  r.call(u.mark_word_stress, start, stress);
  return true;
}

// Before an inflected verb or joined to one it is the object pronoun (nos viu, viu-nos); before a
// plural noun or a name it is the contraction (nos livros). There is no default on the last pass:
// if neither holds, the word keeps the marks it came with.
bool disambiguate_nos(rvm::Rule& r, const FunctwordRuleUses& u, PtrVar start, PtrVar end) {
  const Around a = around(r, u, start, end);
  if (is(r, a.next, u.inflect) || joined_to_verb(r, u, start)) return marks(r, start, end, {&u.bare, &u.pro, &u.obj});
  if ((is(r, a.next, u.nounadj) && is(r, a.next, u.pl)) || is(r, a.next, u.prop_name))
    return marks(r, start, end, {&u.prep, &u.det, &u.def, &u.pl});
  return false;
}

#define DISAMBIGUATE_SE_USES(X)                                                 \
  FUNCTWORD_BASE_USES(X)                                                        \
  X(Text, W1, "categories.W1") X(Text, E2, "categories.E2")                    \
  X(Text, E_r, "categories.E_r") X(Text, E_e, "categories.E_e")                \
  X(Text, E_i, "categories.E_i") X(Text, E3, "categories.E3")
RVM_USES(DisambiguateSeUses, DISAMBIGUATE_SE_USES);

// The word ends in an infinitive's or a participle's ending.
bool ends_in_verb_form(const rvm::Rule& r, const DisambiguateSeUses& u, uint32_t w) {
  // The ending is judged from the letters alone, so the answer does not depend on whether the next
  // word has been given its category yet.
  const std::vector<uint32_t> l = pw::letters_of(r, u.inp, w);
  if (pw::ends_in(r, l, u.E2) || pw::ends_in(r, l, u.E3)) return true;
  if (!pw::ends_in(r, l, u.E_r) || l.size() < 2) return false;
  // An infinitive is recognised in two steps: the final E_r is taken off, then the vowel before it
  // is tested. With casar the stem is casa, which ends in the a of W1. The ending has matched by
  // now, so the word is long enough for the subtraction.
  const std::vector<uint32_t> stem(l.begin(), l.end() - u.E_r.count);
  return pw::ends_in(r, stem, u.W1) || pw::ends_in(r, stem, u.E_e) || pw::ends_in(r, stem, u.E_i);
}

// The pronoun is tried on four grounds: a telling neighbour or joining character, an auxiliary
// with a verb form, a single word left in the phrase, and otherwise nothing. The conjunction is
// the default, written on the last pass, so a neighbour marked late can still win the pronoun.
bool disambiguate_se(rvm::Rule& r, const DisambiguateSeUses& u, PtrVar start, PtrVar end) {
  const Around a = around(r, u, start, end);
  const int32_t fence = u.fence.data()[0];
  auto pronoun = [&] { return marks(r, start, end, {&u.bare, &u.pro, &u.obj}); };
  if (is(r, a.next, u.inflect) || is(r, a.prev, u.neg) || is(r, a.prev, u.subcat_a) || is(r, a.prev, u.relpro) ||
      joined_to_verb(r, u, start) || is(r, a.prev, u.prep))
    return pronoun();
  // An auxiliary before it (over adverbs), a verb form after it: vai se
  // casar, tem se esforçado, está se formando.
  uint32_t left = a.prev;
  // The walk steps left over adverbs to find the auxiliary, as in vai sempre se casar, where it
  // passes sempre and stops at vai. It ends at the first other word, at the fence (left becomes 0)
  // or after kMaxWords steps.
  for (int n = 0; is(r, left, u.adv) && n < pw::kMaxWords; ++n) left = pw::word_before(r, u.word, rvm::tok_left(left), fence);
  if (left != 0 && a.next != 0 && ends_in_verb_form(r, u, a.next))
    for (const Value* aux : {&u.haver, &u.estar, &u.ter, &u.fazer, &u.ir, &u.dever})
      if (is(r, left, *aux)) return pronoun();
  // Exactly one word follows inside the fence, and from its right edge the major phrase's end is
  // reached across marks. The second test is needed because a missing word after it may also mean
  // just that the fence was met.
  if (a.next != 0 && pw::word_after(r, u.word, rvm::tok_right(a.next), fence) == 0 &&
      lang_common::words::reaches_across_marks(r, u.word, r.ptr_local(rvm::tok_right(a.next)), u.major_end))
    return pronoun();
  if (last_pass(r, u)) return marks(r, start, end, {&u.coord, &u.subcat_se});
  return false;
}

#define DISAMBIGUATE_DEMONSTRATIVE_USES(X) FUNCTWORD_BASE_USES(X) X(Rule, pro_vs_det, "pro_vs_det")
RVM_USES(DisambiguateDemonstrativeUses, DISAMBIGUATE_DEMONSTRATIVE_USES);

// Este and esse: the noun (the east, the letter s) with its open e, or a
// pronoun or determiner, which the pronoun test settles.
bool demonstrative(rvm::Rule& r, const DisambiguateDemonstrativeUses& u, PtrVar start, PtrVar end, bool esse) {
  // The noun is tested first, and only then the signs of a pronoun or determiner. A singular
  // determiner before it gives the noun for both words; a singular noun before it does so for esse
  // alone.
  const Around a = around(r, u, start, end);
  const int32_t fence = u.fence.data()[0];
  if ((is(r, a.prev, u.det) && is(r, a.prev, u.sg)) || (esse && is(r, a.prev, u.nounadj) && is(r, a.prev, u.sg))) {
    if (!r.mark(u.nounadj, start, end)) return false;
    open_vowel(r, u, start, end, 0);
    return true;
  }
  // Three things close the question: a singular noun after the word, a boundary on its left, or
  // the last pass. Until one of them holds the word stays open, since a determiner before it may
  // still be marked and make it the noun.
  const bool pro_det = (is(r, a.next, u.nounadj) && is(r, a.next, u.sg)) ||
                       r.boundary_over_marks(start.get(), u.word, fence, rvm::Dir::left) || last_pass(r, u);
  if (!pro_det) return false;
  // The word is first marked pro_det, the mark by which the dispatcher sends other words to the
  // same test, and then handed over for the final choice. The dem mark of esse comes after that
  // call.
  if (!r.mark(u.pro_det, start, end)) return false;
  r.call(u.pro_vs_det, start, end);
  if (esse) r.mark(u.dem, start, end);
  return true;
}
bool disambiguate_esse(rvm::Rule& r, const DisambiguateDemonstrativeUses& u, PtrVar start, PtrVar end) {
  return demonstrative(r, u, start, end, true);
}
bool disambiguate_este(rvm::Rule& r, const DisambiguateDemonstrativeUses& u, PtrVar start, PtrVar end) {
  return demonstrative(r, u, start, end, false);
}

// Pelo, pela, pelos, pelas: the contraction, the noun (hair) or the verb
// (peel), whose e is open.
bool disambiguate_pelo(rvm::Rule& r, const FunctwordRuleUses& u, PtrVar start, PtrVar end) {
  // The number comes from the word's own spelling and is then compared with the neighbours. A
  // determiner that agrees gives the noun (os pelos), a singular subject the verb (eu pelo), and a
  // noun after it the contraction or the verb according to agreement. The order matters: an
  // agreeing determiner before it outweighs anything that follows.
  const Around a = around(r, u, start, end);
  if (a.self == 0) return false;
  const Value& number = number_by_letter(r, u, a.self);
  const bool prev_det = is(r, a.prev, u.det) || is(r, a.prev, u.pro_det);
  auto contraction = [&] { return marks(r, start, end, {&u.prep, &u.det, &u.dem, &number}); };
  if (prev_det && is(r, a.prev, number)) {
    if (!r.mark(u.nounadj, start, end) || !level(r, u, start, end, 1)) return false;
    return r.mark(number, start, end);
  }
  // The verb is the one reading that changes a phone: the second, the e after the p. The vowel is
  // opened after the marks and the stress level have been accepted, so a refusal leaves the phones
  // as they were.
  auto verb = [&] {
    if (!marks(r, start, end, {&u.verb, &u.inflect, &u.sg}) || !level(r, u, start, end, 1)) return false;
    open_vowel(r, u, start, end, 1);
    return true;
  };
  if (is(r, a.prev, u.subj) && is(r, a.prev, u.sg)) return verb();
  if ((is(r, a.next, u.nounadj) && is(r, a.next, number)) || is(r, a.next, u.prop_name)) return contraction();
  // Disagreement speaks for the verb: in pelo batatas the word is singular and the noun plural. A
  // noun of unknown number proves nothing, so it is excluded here and the word waits for the
  // contraction of the last pass.
  if (is(r, a.next, u.nounadj) && !is(r, a.next, number) && !is(r, a.next, u.unknown)) return verb();
  if (last_pass(r, u)) return contraction();
  return false;
}

bool disambiguate_por(rvm::Rule& r, const FunctwordRuleUses& u, PtrVar start, PtrVar end) {
  // Nothing is written before the last pass, because the second operand is not evaluated while the
  // first is false. Until then the neighbours see the marks the word had before.
  return last_pass(r, u) && marks(r, start, end, {&u.prep, &u.subcat_por});
}

#define DISAMBIGUATE_SAO_USES(X) FUNCTWORD_BASE_USES(X) X(Rule, is_proper_name, "is_proper_name")
RVM_USES(DisambiguateSaoUses, DISAMBIGUATE_SAO_USES);

// São: part of a name (São Paulo), the verb (they are) or the adjective
// (sound, healthy).
bool disambiguate_sao(rvm::Rule& r, const DisambiguateSaoUses& u, PtrVar start, PtrVar end) {
  const Around a = around(r, u, start, end);
  const int32_t fence = u.fence.data()[0];
  // Both the word and the next one must pass the name test, each called at its own left edge. The
  // check for a next word comes first, since without one there is no edge to take.
  if (a.next != 0 && r.call(u.is_proper_name, start) &&
      r.call(u.is_proper_name, r.ptr_local(rvm::tok_left(a.next))))
    return marks(r, start, end, {&u.bare, &u.pro, &u.prop_name});
  auto verb = [&] {
    return marks(r, start, end, {&u.verb, &u.inflect, &u.ser, &u.pl}) &&
           level(r, u, start, end, u.reduced.get(r));
  };
  // A subject, a plural noun or a plural pronoun before it settles the verb at once, on whatever
  // pass the mark appears. The verb takes the reduced level, the adjective below the full one.
  if (is(r, a.prev, u.subj) || (is(r, a.prev, u.nounadj) && is(r, a.prev, u.pl)) ||
      (is(r, a.prev, u.pro) && is(r, a.prev, u.pl)))
    return verb();
  // The adjective needs a singular determiner with no preposition before it. The determiner test
  // stands first, so a.prev is a real word when its left edge is taken. Where a preposition does
  // precede the determiner, the word stays open and becomes the verb on the last pass.
  if (is(r, a.prev, u.det) && is(r, a.prev, u.sg) &&
      !is(r, pw::word_before(r, u.word, rvm::tok_left(a.prev), fence), u.prep))
    return marks(r, start, end, {&u.nounadj, &u.sg}) && level(r, u, start, end, u.full.get(r));
  if (last_pass(r, u)) return verb();
  return false;
}

// A possessive after a definite article is a noun (o meu, os nossos);
// otherwise a determiner on the last pass.
bool det_vs_nounadj(rvm::Rule& r, const FunctwordRuleUses& u, PtrVar start, PtrVar end) {
  const Around a = around(r, u, start, end);
  // The article is told by cat2 and subcat, not by category, so the contraction nos, marked prep,
  // det and def, counts too, as does um once its rule has marked it def. Writing nondef replaces
  // det_nounadj, and the dispatcher no longer sends the word here on a later pass.
  if (is(r, a.prev, u.det) && is(r, a.prev, u.def)) return marks(r, start, end, {&u.nounadj, &u.nondef});
  if (last_pass(r, u)) return marks(r, start, end, {&u.bare, &u.det});
  return false;
}

#define DISAMBIG_POR_SINGLE_WORD_USES(X) FUNCTWORD_BASE_USES(X) X(Text, S1, "categories.S1")
RVM_USES(DisambigPorSingleWordUses, DISAMBIG_POR_SINGLE_WORD_USES);

// A sentence of one word: a noun-verb word is the verb (Corre!), and so
// is a pelo form that is not the plural noun (Pela!).
bool disambig_por_single_word(rvm::Rule& r, const DisambigPorSingleWordUses& u, PtrVar start, PtrVar end) {
  // There are no neighbours to consult, so the marks already on the word decide, and no pass is
  // waited for. A word that is neither noun_verb nor a pelo form is left as it is.
  const uint32_t w = start.get() == 0 ? 0 : r.token_after(start.get(), u.word);
  if (w == 0) return false;
  if (is(r, w, u.noun_verb)) return r.mark(u.verb, start, end);
  if (is(r, w, u.subcat_pelo) && !pw::ends_in(r, pw::letters_of(r, u.inp, w), u.S1)) {
    // The phones are counted from the word's own edges, and the mark is written over the same
    // span. Place 1 is the e after the p, as in the verb reading of disambiguate_pelo.
    const PtrVar word = r.ptr_local(rvm::tok_left(w)), word_end = r.ptr_local(rvm::tok_right(w));
    open_vowel(r, u, word, word_end, 1);
    return r.mark(u.verb, word, word_end);
  }
  return false;
}

}  // namespace

// The dispatcher's use list names its rules by strings spelled like these functions, and
// categories.h declares them, so a renamed rule has to be changed in all three places.
RVM_SHARED(disambig_por_functword);
RVM_SHARED(disambiguate_a);
RVM_SHARED(disambiguate_um);
RVM_SHARED(disambiguate_nos);
RVM_SHARED(disambiguate_se);
RVM_SHARED(disambiguate_esse);
RVM_SHARED(disambiguate_este);
RVM_SHARED(disambiguate_pelo);
RVM_SHARED(disambiguate_por);
RVM_SHARED(disambiguate_sao);
RVM_SHARED(det_vs_nounadj);
RVM_SHARED(disambig_por_single_word);

}  // namespace ptbr::categories
