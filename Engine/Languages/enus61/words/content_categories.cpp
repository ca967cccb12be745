// The content-word tagger's guesses: the category sets (roots that are
// nouns, verbs or adjectives, or two or three of them), the endings that
// mark adverbs, nouns, adjectives and verbs, the irregular participles,
// and the words that end in a clitic (possessives and contracted verbs).
#include <initializer_list>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Set;
using rvm::use::Text;
using rvm::use::Value;

// The part of the use list that Tagged relies on. Each rule's own list begins with it, so the
// helper can name u.word, u.root_end or u.vowel whichever rule it serves.
#define TAGGER_USES(X)                            \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Stream, morph, "morph")                       \
  X(Ptr, word_start, "word_start")                \
  X(Ptr, root_start, "root_start")                \
  X(Ptr, root_end, "root_end")                    \
  X(Ptr, word_end, "word_end")                    \
  X(Value, c_undef, "word.category=undef")        \
  X(Value, c_noun, "word.category=noun")          \
  X(Value, c_verb, "word.category=verb")          \
  X(Value, c_adj, "word.category=adj")            \
  X(Value, c_adv, "word.category=adv")            \
  X(Value, c_noun_adj, "word.category=noun_adj")  \
  X(Value, c_noun_verb, "word.category=noun_verb") \
  X(Value, c_verb_adj, "word.category=verb_adj")  \
  X(Value, s_ed, "word.subcat=ed")                \
  X(Value, s_ing, "word.subcat=ing")              \
  X(Value, n_sg, "word.number=sg")                \
  X(Value, n_pl, "word.number=pl")                \
  X(Value, m_s, "morph.type=s")                   \
  X(Value, m_ed, "morph.type=ed")                 \
  X(Value, letter, "inp.character_type=letter")   \
  X(Value, vowel, "inp.letter_type=vow")          \
  X(Value, consonant, "inp.letter_type=con")

// The current word of the tagger: its root, its morphs and its letters.
template <class U>
struct Tagged {
  // Both are references, so a Tagged lives no longer than the rule call that builds it.
  Rule& r;
  const U& u;
  // Scratch positions. ends_in leaves its cut in a, and letter_before, vowel_before and before_in
  // read it from there, so they must follow the call that set it. Another ends_in that matches
  // replaces it.
  PtrVar a, b;
  Tagged(Rule& rule, const U& uses) : r(rule), u(uses), a(rule.ptr_local()), b(rule.ptr_local()) {}

  // The word token is looked up at each call and not kept, so is() also sees what a rule called in
  // between has marked, as mark_noun_by_ending needs after all_nouns_lookup_sets.
  uint32_t self() const { return r.next_token(r.context(u.word_start.get(r), u.word), u.word); }
  bool is(const Value& v) const { return r.token_is(self(), v); }
  bool mark(const Value& v) { return r.mark(v, u.word_start, u.word_end); }
  // Tests the root alone, so prefixes and suffixes do not matter; word_in needs the whole word,
  // affixes included, to be listed.
  bool root_in(const Set& s) { return r.in_set(s, u.inp, u.root_start, u.root_end); }
  bool word_in(const Set& s) { return r.in_set(s, u.inp, u.word_start, u.word_end); }
  // The word's last morph is an s morph (scanning leftwards from its end).
  bool final_s() const {
    return r.token_is(r.token_before(r.context(u.word_end.get(r), u.morph, rvm::Dir::left), u.morph), u.m_s);
  }
  // The first morph after the root has the type.
  bool after_root(const Value& v) const {
    // Looks only at the morph next to the root, while final_s looks at the last one. For a root
    // with another suffix and then an s, after_root(m_s) is false and final_s is true.
    return r.token_is(r.token_after(u.root_end.get(r), u.morph), v);
  }
  // The span from its start ends in the literals (matched leftwards from
  // its end, given back to front); a receives the position before them.
  template <class P>
  bool ends_in(const P& end, std::initializer_list<const Text*> parts) {
    // Each literal is matched where the one before it stopped, so {x, y} accepts a span that ends
    // in y followed by x. A mismatch returns before keep_scan, and a then still holds its earlier
    // position.
    if (!r.scan(end, u.inp, rvm::leftwards)) return false;
    for (const Text* t : parts)
      if (!r.text(*t)) return false;
    return r.keep_scan(a);
  }
  // A letter of the kind stands just before the position at a (leftwards).
  bool letter_before(const Value& kind) {
    return r.scan(a, u.inp, rvm::leftwards) && r.token_is(r.token_at_scan(u.inp), kind);
  }
  // A vowel letter somewhere in the word before the position at a.
  bool vowel_before() {
    // Starts again from a, so the ending already matched is not searched. It gives up when no
    // letter is left or after kScanSteps steps, and both count as no vowel.
    if (!r.scan(a, u.inp, rvm::leftwards)) return false;
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      const uint32_t t = r.token_at_scan(u.inp);
      if (t == 0) return false;
      if (r.token_is(t, u.vowel)) return true;
      if (!r.over_token()) return false;
    }
    return false;
  }
  // The word from its start to the position at a (not empty) is in the set.
  template <class P>
  bool before_in(const P& from, const Set& s) {
    // The test against a keeps out a span that is nothing but the ending, which would leave an
    // empty stem to look up.
    return !r.same(from, a) && r.in_set(s, u.inp, from, a);
  }
  // An -ing form usually said as an adjective: the root before its -ing
  // morph, or the letters before the ending of an -ing form the lexicon
  // holds whole, is in the -ing adjective set.
  bool ing_adjective() {
    // ing_roots and ing are not in TAGGER_USES. As a member of a class template this body is
    // compiled only where it is called, so only the rules that call it must list those two names.
    return is(u.s_ing) &&
           (root_in(u.ing_roots) || (ends_in(u.root_end, {&u.ing}) && before_in(u.root_start, u.ing_roots)));
  }
};

// ---------------------------------------------------------------------------
// The category sets.

#define VERB_ADJ_SETS_USES(X) TAGGER_USES(X) X(Set, roots, "verb_adj_roots")
RVM_USES(VerbAdjSetsUses, VERB_ADJ_SETS_USES);

bool mark_verb_adj_from_sets(Rule& r, const VerbAdjSetsUses& u) {
  Tagged<VerbAdjSetsUses> w(r, u);
  // An -ing form returns false even when its root is listed, which leaves the word to other rules.
  if (!w.root_in(u.roots) || w.is(u.s_ing)) return false;
  // An adjective takes no s, so an s right after the root settles the word as a singular verb.
  // Without it both readings stay open.
  if (w.after_root(u.m_s)) return w.mark(u.c_verb) && w.mark(u.n_sg);
  return w.mark(u.c_verb_adj);
}

#define NOUN_ADJ_SETS_USES(X)              \
  TAGGER_USES(X)                           \
  X(Fence, word_fence, "word")             \
  X(Value, s_ord, "word.subcat=ord")       \
  X(Set, roots, "noun_adj_roots")          \
  X(Set, ordinals, "ordinal_numbers")
RVM_USES(NounAdjSetsUses, NOUN_ADJ_SETS_USES);

bool mark_noun_adj_from_sets(Rule& r, const NounAdjSetsUses& u) {
  Tagged<NounAdjSetsUses> w(r, u);
  // A word already marked as an -ed or -ing form is not judged by its root here.
  if (w.is(u.s_ed) || w.is(u.s_ing)) return false;
  if (!w.root_in(u.roots)) {
    // The ordinals are consulted only when the root set fails, and by the whole word. A root found
    // in noun_adj_roots therefore never gets the ordinal subcat from this rule.
    if (!w.word_in(u.ordinals)) return false;
    w.mark(u.s_ord);
  }
  // A final s rules out the adjective, so only the noun reading is kept.
  return w.mark(w.final_s() ? u.c_noun : u.c_noun_adj);
}

#define NOUN_VERB_SETS_USES(X)             \
  TAGGER_USES(X)                           \
  X(Set, roots, "noun_verb_roots")         \
  X(Set, past_roots, "past_noun_roots")    \
  X(Set, ing_roots, "ing_adjective_roots") \
  X(Text, ing, "endings.ing")
RVM_USES(NounVerbSetsUses, NOUN_VERB_SETS_USES);

bool mark_noun_verb_from_sets(Rule& r, const NounVerbSetsUses& u) {
  Tagged<NounVerbSetsUses> w(r, u);
  if (w.root_in(u.roots)) {
    // The -ing form of such a root is rarely the noun (an interesting
    // book, the missing piece): it is the adjective or, before its object
    // (missing the bus), the verb, and the context decides which.
    if (w.ing_adjective()) return w.mark(u.c_verb_adj);
    // An -ed form cannot be the noun, so it is a verb. Other forms, including an -ing form that
    // ing_adjective refused, keep both readings.
    return w.mark(w.is(u.s_ed) ? u.c_verb : u.c_noun_verb);
  }
  // A past form that is a noun too (found, ground, rent) is no past form
  // with an -ing after it: founding, renting are the -ing forms of their
  // own verbs, left to the later tests.
  if (!w.root_in(u.past_roots) || w.is(u.s_ing)) return false;
  // The form itself is the past here, with no -ed morph needed, so the subcat has to be set by
  // hand.
  w.mark(u.s_ed);
  // A past form takes no s: rents, read as the root rent and an s, can only be the noun, while
  // rent alone stays open between noun and verb.
  return w.mark(w.after_root(u.m_s) ? u.c_noun : u.c_noun_verb);
}

#define NOUN_VERB_ADJ_SETS_USES(X) TAGGER_USES(X) X(Fence, word_fence, "word") X(Set, roots, "noun_verb_adj_roots")
RVM_USES(NounVerbAdjSetsUses, NOUN_VERB_ADJ_SETS_USES);

// A root of all three classes in its base form is left to the later tests.
bool mark_noun_verb_adj_from_sets(Rule& r, const NounVerbAdjSetsUses& u) {
  Tagged<NounVerbAdjSetsUses> w(r, u);
  // Each ending removes one class. An -ed form is no noun, so verb or adjective remains; a form in
  // s is no adjective, so noun or verb remains. An -ing form, like the base form, falls through to
  // false.
  if (!w.root_in(u.roots)) return false;
  if (w.is(u.s_ed)) return w.mark(u.c_verb_adj);
  if (w.final_s()) return w.mark(u.c_noun_verb);
  return false;
}

#define ADJ_SETS_USES(X)                          \
  TAGGER_USES(X)                                  \
  X(Fence, word_fence, "word")                    \
  X(Set, adjectives, "adjective_roots")           \
  X(Set, graded, "graded_adjective_stems")        \
  X(Set, e_stems, "e_adjective_stems")            \
  X(Set, y_stems, "y_adjective_stems")            \
  X(Text, er, "adjective_sets.er")                \
  X(Text, e, "adjective_sets.e")                  \
  X(Text, r_, "adjective_sets.r")                 \
  X(Text, st, "adjective_sets.st")                \
  X(Text, y, "adjective_sets.y")                  \
  X(Text, ie, "adjective_sets.ie")
RVM_USES(AdjSetsUses, ADJ_SETS_USES);

bool mark_adj_from_sets(Rule& r, const AdjSetsUses& u) {
  Tagged<AdjSetsUses> w(r, u);
  if (w.is(u.s_ed) || w.is(u.s_ing)) return false;
  // Tries each ending of one group against the one stem set. An ending that matches but leaves an
  // unlisted stem does not end the search; the next ending is tried. The nested lists live only as
  // long as the call expression, so the lambda must not keep them.
  auto group = [&](std::initializer_list<std::initializer_list<const Text*>> endings, const Set& s) {
    for (auto parts : endings) {
      // An empty list stands for no ending: a is put at the root's end, so the whole root is
      // looked up as the stem.
      if (parts.size() == 0) {
        w.a.set(r, u.root_end.get(r));
      } else if (!w.ends_in(u.root_end, parts)) {
        continue;
      }
      if (w.before_in(u.root_start, s)) return true;
    }
    return false;
  };
  // Full roots come first, then the stems with their endings cut off. In {&u.st, &u.ie} the st
  // literal is matched at the root's end and the ie literal before it, and what is left must be in
  // y_stems. The sets for e and y hold stems without that last letter, because {&u.e} and {&u.y}
  // are cut as well.
  const bool hit = w.root_in(u.adjectives) || group({{&u.er}, {}}, u.graded) ||
                   group({{&u.e}, {&u.r_, &u.e}, {&u.st, &u.e}}, u.e_stems) ||
                   group({{&u.y}, {&u.r_, &u.ie}, {&u.st, &u.ie}}, u.y_stems);
  if (!hit) return false;
  // A listed adjective with a final s is being used as a noun.
  return w.mark(w.final_s() ? u.c_noun : u.c_adj);
}

#define NOUN_SETS_USES(X)                           \
  TAGGER_USES(X)                                    \
  X(Ptr, prev_start, "prev_word_start")             \
  X(Ptr, prev_end, "prev_word_end")                 \
  X(Value, c_prep, "word.category=prep")            \
  X(Value, s_foreign, "word.subcat=foreign")        \
  X(Value, n_nonapp, "word.number=nonapp")          \
  X(Field, stress_level, "word.stress_level")       \
  X(Short, unstressed, "unstressed")                \
  X(Set, nouns, "noun_words")                       \
  X(Set, after_letter, "nouns_after_foreign_a")     \
  X(Text, letter_a, "noun_sets.a")                  \
  X(Text, letter_a_phone, "noun_sets.a_phone")
RVM_USES(NounSetsUses, NOUN_SETS_USES);

bool mark_noun_from_sets(Rule& r, const NounSetsUses& u) {
  Tagged<NounSetsUses> w(r, u);
  // A listed noun is settled here, and the word before it is not looked at.
  if (w.word_in(u.nouns)) return w.mark(u.c_noun);
  if (!w.word_in(u.after_letter)) return false;
  // The foreign a before it (a la carte): an unstressed preposition.
  w.a.set(r, u.word_start.get(r));
  // A local of its own is needed, because a and b are holding the two edges of the previous word
  // at that moment.
  const PtrVar after = r.ptr_local();
  // Crossing leftwards puts a at the start of the previous word and b at its end. The word counts
  // only if the letter literal is followed by nothing but marks up to b. The tests must run in
  // this order, since a is the previous word's start only after the crossing has succeeded.
  const bool one_letter = r.cross(w.a, u.word, rvm::leftwards, rvm::Fencing::fenced, w.a, &w.b) != 0 &&
                          r.scan(w.a, u.inp, rvm::rightwards) && r.text(u.letter_a) && r.keep_scan(after) &&
                          r.only_marks_to(u.inp, after, w.b, rvm::rightwards);
  if (one_letter) {
    // These lines change the word before the current one, so they use the span from a to b and not
    // w.mark, which always covers the current word.
    r.mark(u.c_prep, w.a, w.b);
    r.mark(u.s_foreign, w.a, w.b);
    r.mark(u.stress_level, u.unstressed.get(r), w.a, w.b);
    r.mark(u.n_nonapp, w.a, w.b);
    r.insert(u.letter_a_phone, w.a, w.b);
    // The previous-word pointers are moved to the word just marked, so that whoever reads them
    // next finds this preposition.
    u.prev_start.set(r, w.a.get());
    u.prev_end.set(r, w.b.get());
  }
  // The current word is a noun whether or not the letter was found before it.
  return w.mark(u.c_noun);
}

#define VERB_SETS_USES(X)                  \
  TAGGER_USES(X)                           \
  X(Set, verbs, "verb_roots")              \
  X(Set, un_verbs, "un_verb_roots")        \
  X(Set, past, "past_forms")               \
  X(Text, un, "prefix.un")                 \
  X(Rule, plural_verb, "is_plural_verb")
RVM_USES(VerbSetsUses, VERB_SETS_USES);

bool mark_verb_from_sets(Rule& r, const VerbSetsUses& u) {
  Tagged<VerbSetsUses> w(r, u);
  if (w.is(u.s_ed) || w.is(u.s_ing)) return false;
  bool hit = w.root_in(u.verbs);
  // The prefix must end exactly where the root starts. A word whose root itself begins with these
  // letters has root_start at the word's start, so the comparison fails and no prefix is assumed.
  if (!hit && r.scan(u.word_start, u.inp, rvm::rightwards) && r.text(u.un) && r.keep_scan(w.a))
    hit = r.same(w.a, u.root_start) && w.root_in(u.un_verbs);
  // The past forms are compared as whole words and only after the verb roots failed, so a word
  // accepted as a verb root is not marked as a past form.
  if (!hit && w.word_in(u.past)) {
    w.mark(u.s_ed);
    hit = true;
  }
  if (!hit) return false;
  w.mark(u.c_verb);
  // Called after the category is set, and its result is not used: the word is a verb whatever the
  // answer.
  r.call(u.plural_verb, u.word_start, u.word_end);
  return true;
}

// ---------------------------------------------------------------------------
// Endings.

#define ADVERB_ENDING_USES(X) TAGGER_USES(X) X(Fence, word_fence, "word") X(Value, s_ly, "word.subcat=ly") X(Text, ly, "endings.ly")
RVM_USES(AdverbEndingUses, ADVERB_ENDING_USES);

bool mark_adverb_by_ending(Rule& r, const AdverbEndingUses& u) {
  Tagged<AdverbEndingUses> w(r, u);
  // The ending is sought at the word's end and not the root's, so it is found whether it was split
  // off as a suffix or is still part of the root.
  return w.ends_in(u.word_end, {&u.ly}) && w.mark(u.c_adv) && w.mark(u.s_ly);
}

#define VERB_ENDING_USES(X)              \
  TAGGER_USES(X)                         \
  X(Fence, word_fence, "word")           \
  X(Text, ize, "endings.ize")            \
  X(Text, ify, "endings.ify")            \
  X(Rule, plural_verb, "is_plural_verb")
RVM_USES(VerbEndingUses, VERB_ENDING_USES);

bool mark_verb_by_ending(Rule& r, const VerbEndingUses& u) {
  Tagged<VerbEndingUses> w(r, u);
  // Sought at the root's end, so a suffix after the root does not hide the ending. A letter must
  // stand before it, which keeps out a root made of the ending alone.
  for (const Text* t : {&u.ize, &u.ify})
    if (w.ends_in(u.root_end, {t}) && w.letter_before(u.letter)) {
      w.mark(u.c_verb);
      r.call(u.plural_verb, u.word_start, u.word_end);
      return true;
    }
  return false;
}

#define NOUN_ADJ_ENDING_USES(X) TAGGER_USES(X) X(Fence, word_fence, "word") X(Text, ant, "endings.ant")
RVM_USES(NounAdjEndingUses, NOUN_ADJ_ENDING_USES);

// -ant after consonants after a vowel: servant, assistant.
bool mark_noun_adj_by_ending(Rule& r, const NounAdjEndingUses& u) {
  Tagged<NounAdjEndingUses> w(r, u);
  if (!(w.ends_in(u.word_end, {&u.ant}) && r.scan(w.a, u.inp, rvm::leftwards))) return false;
  // Counts the consonants met going left from the ending until another letter turns up. In servant
  // v and r give 2 and e is a vowel, so the word is accepted. In giant the first letter met is the
  // vowel i, the count is 0 and the rule fails.
  int consonants = 0;
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    const uint32_t t = r.token_at_scan(u.inp);
    if (!r.token_is(t, u.consonant)) return consonants > 0 && r.token_is(t, u.vowel) && w.mark(u.c_noun_adj);
    ++consonants;
    if (!r.over_token()) return false;
  }
  return false;
}

#define PARTICIPLE_USES(X) TAGGER_USES(X) X(Fence, word_fence, "word") X(Set, participles, "participles")
RVM_USES(ParticipleUses, PARTICIPLE_USES);

bool is_verb_past_participle(Rule& r, const ParticipleUses& u) {
  Tagged<ParticipleUses> w(r, u);
  // Either the regular suffix follows the root directly, or the form is listed. The listed span
  // runs from the root's start to the word's end, so a prefix is ignored while an ending that
  // belongs to the participle is kept.
  return w.after_root(u.m_ed) || r.in_set(u.participles, u.inp, u.root_start, u.word_end);
}

#define ADJ_RULE_USES(X)                     \
  TAGGER_USES(X)                             \
  X(Fence, word_fence, "word")               \
  X(Set, un_verbs, "un_verb_roots")          \
  X(Text, un, "prefix.un")
RVM_USES(AdjRuleUses, ADJ_RULE_USES);

// un- before a root that makes no verb with it: unhappy, unknown.
bool mark_adj_by_rule(Rule& r, const AdjRuleUses& u) {
  Tagged<AdjRuleUses> w(r, u);
  if (!(r.scan(u.word_start, u.inp, rvm::rightwards) && r.text(u.un) && r.keep_scan(w.a))) return false;
  // The position after the prefix must be a morph boundary, so a word that merely begins with
  // these letters, such as uncle, is not taken for a negated adjective.
  if (!r.on_stream(w.a.get(), u.morph)) return false;
  // mark_verb_from_sets uses this same set to accept verbs, so the un- words it takes on that
  // ground are refused here.
  return !w.root_in(u.un_verbs) && w.mark(u.c_adj);
}

#define ADJ_ENDING_USES(X)                          \
  TAGGER_USES(X)                                    \
  X(Fence, word_fence, "word")                      \
  X(Set, endings, "adjective_endings")              \
  X(Set, numbers, "cardinal_number_words")          \
  X(Set, ing_roots, "ing_adjective_roots")          \
  X(Text, ing, "endings.ing")                       \
  X(Text, al, "endings.al")                         \
  X(Text, ile, "endings.ile")                       \
  X(Text, fold, "endings.fold")                     \
  X(Rule, superlative, "is_superlative_adj")
RVM_USES(AdjEndingUses, ADJ_ENDING_USES);

bool mark_adj_by_ending(Rule& r, const AdjEndingUses& u) {
  Tagged<AdjEndingUses> w(r, u);
  // A final s excludes the adjective before any ending is tried.
  if (w.final_s()) return false;
  const PtrVar tail = r.ptr_local();
  auto adj = [&] { return w.mark(u.c_adj); };
  // The word's last n letters (4, 5, 6, then 3) are an adjective ending.
  for (int n : {4, 5, 6, 3}) {
    // Each length starts again from the word's end, because the previous attempt has moved the
    // scan.
    if (!r.scan(u.word_end, u.inp, rvm::leftwards)) break;
    bool enough = true;
    for (int k = 0; k < n && enough; ++k) enough = r.token_is(r.token_at_scan(u.inp), u.letter) && r.over_token();
    // A word too short for one length goes on to the next and does not leave the loop, since 3
    // comes last. A word of five letters passes at 4 and 5, fails at 6 and must still be tried at
    // 3.
    if (!enough || !r.keep_scan(w.a)) continue;
    tail.set(r, w.a.get());
    // The vowel has to stand before the ending, so a word that is only the ending, or has only
    // consonants in front of it, is refused.
    if (r.in_set(u.endings, u.inp, tail, u.word_end) && w.vowel_before()) return adj();
  }
  if (w.ends_in(u.word_end, {&u.al}) && w.vowel_before()) return adj();
  if (w.ends_in(u.word_end, {&u.ile}) && w.letter_before(u.consonant)) return adj();
  // What precedes the ending must itself be a number word: tenfold leaves ten to be looked up,
  // from the word's start to a.
  if (w.ends_in(u.word_end, {&u.fold}) && w.letter_before(u.letter) && w.before_in(u.word_start, u.numbers))
    return adj();
  if (r.call(u.superlative, u.word_start, u.word_end)) return adj();
  // Comes last, so an -ing form is looked up by its root only when no ending and no superlative
  // has decided.
  if (w.ing_adjective()) return adj();
  return false;
}

// One string of names separated by spaces. The pieces are joined by the compiler, so the space at
// the end of a piece is needed: without it the last name of one line and the first of the next
// would become a single name.
constexpr char kNounEndings[] =
    "endings.noun.er endings.noun.or endings.noun.ee endings.noun.ist endings.noun.ism endings.noun.ty "
    "endings.noun.cy endings.noun.ion endings.noun.ery";

#define NOUN_ENDING_USES(X)                        \
  TAGGER_USES(X)                                   \
  X(Fence, word_fence, "word")                     \
  X(Set, noun_endings, "noun_endings")             \
  X(Texts, endings, kNounEndings)                  \
  X(Text, um, "endings.um")                        \
  X(Value, s_proper, "word.subcat=proper")         \
  X(Rule, all_nouns, "all_nouns_lookup_sets")
RVM_USES(NounEndingUses, NOUN_ENDING_USES);

bool mark_noun_by_ending(Rule& r, const NounEndingUses& u) {
  Tagged<NounEndingUses> w(r, u);
  const PtrVar tail = r.ptr_local();
  // Looks for a listed ending of 3 to 7 letters, shortest first, at the root's end. A letter must
  // remain before it, so a root of five letters can match an ending of 3 or 4 letters but not one
  // of 5.
  auto noun_by_letters = [&] {
    for (int n = 3; n <= 7; ++n) {
      if (!r.scan(u.root_end, u.inp, rvm::leftwards)) return false;
      bool enough = true;
      for (int k = 0; k < n && enough; ++k) enough = r.token_is(r.token_at_scan(u.inp), u.letter) && r.over_token();
      // Lengths only grow here, so a root too short for this one is too short for the rest and the
      // search can stop, unlike in mark_adj_by_ending.
      if (!enough || !r.keep_scan(w.a)) return false;
      tail.set(r, w.a.get());
      if (r.in_set(u.noun_endings, u.inp, tail, u.root_end) && w.letter_before(u.letter)) return true;
    }
    return false;
  };
  // The lookup comes first because it also marks what it finds, such as subcat and number. The
  // letter tests run only when it fails.
  bool noun = r.call(u.all_nouns, u.word_start, u.root_start, u.root_end, u.word_end) || noun_by_letters();
  for (const Text& t : u.endings)
    noun = noun || (w.ends_in(u.word_end, {&t}) && w.letter_before(u.letter));
  // A proper name needs no ending at all; its subcat alone makes it a noun.
  noun = noun || (w.ends_in(u.root_end, {&u.um}) && w.letter_before(u.consonant)) || w.is(u.s_proper);
  if (!noun) return false;
  // A word already marked as noun or adjective, as all_nouns_lookup_sets does with a number word
  // inside a longer phrase, keeps that category, and no singular is written over its number.
  if (!w.is(u.c_noun_adj)) {
    w.mark(u.c_noun);
    w.mark(u.n_sg);
  }
  // Must come after the singular mark above, so that the plural is the value that stays.
  if (w.final_s()) w.mark(u.n_pl);
  return true;
}

#define ALL_NOUNS_USES(X)                             \
  TAGGER_USES(X)                                      \
  X(Stream, phrase, "inton_phr")                      \
  X(Ptr, phrase_start, "phrase_start")                \
  X(Ptr, phrase_end, "phrase_end")                    \
  X(Ptr, sentence_start, "sentence_start")            \
  X(Value, s_num, "word.subcat=num")                  \
  X(Value, s_ord, "word.subcat=ord")                  \
  X(Value, upper, "inp.letcase=upper")                \
  X(Set, numbers, "cardinal_number_words")            \
  X(Set, ordinals, "ordinal_numbers")                 \
  X(Set, irregular_plurals, "irregular_plural_nouns") \
  X(Set, time_nouns, "time_nouns")                    \
  X(Set, titles, "title_nouns")                       \
  X(Set, units, "unit_nouns")                         \
  X(Set, kin, "kin_nouns")                            \
  X(Set, languages, "language_nouns")                 \
  X(Set, body, "body_nouns")                          \
  X(Set, openers, "sentence_opening_nouns")           \
  X(Text, not_num5, "all_nouns.dozen")                \
  X(Text, not_num3, "all_nouns.one")                  \
  X(Text, o, "all_nouns.o")                           \
  X(Text, singular1, "all_nouns.1")                   \
  X(Text, singular4, "all_nouns.half")                \
  X(Text, ord_s, "all_nouns.s")                       \
  X(Rule, state_name, "state_name_leftward")
RVM_USES(AllNounsUses, ALL_NOUNS_USES);

// Works on the four positions it is given, so its mark lambda covers ws to we, and the Tagged
// serves only for its scratch position and letter tests. Only number words get a category here;
// for the other classes the caller sets it.
bool all_nouns_lookup_sets(Rule& r, const AllNounsUses& u, PtrVar ws, PtrVar rs, PtrVar re, PtrVar we) {
  Tagged<AllNounsUses> w(r, u);
  auto mark = [&](const Value& v) { return r.mark(v, ws, we); };
  // True when the word is exactly this literal, with nothing but marks between its end and the
  // word's end.
  auto whole = [&](const Text& t) {
    return r.scan(ws, u.inp, rvm::rightwards) && r.text(t) && r.keep_scan(w.a) &&
           r.only_marks_to(u.inp, w.a, we, rvm::rightwards);
  };
  // 1. Number words, except the beginnings that make them something else.
  if (r.in_set(u.numbers, u.inp, ws, re)) {
    // Each test scans afresh from its own start, as a literal tried before may have moved the
    // scan. These literals need only begin the word or root, and the last one counts only with a
    // capital.
    const bool excluded = (r.scan(ws, u.inp, rvm::rightwards) && r.text(u.not_num5)) ||
                          (r.scan(ws, u.inp, rvm::rightwards) && r.text(u.not_num3)) ||
                          (r.scan(rs, u.inp, rvm::rightwards) && r.is(u.upper) && r.text(u.o));
    // An excluded word is not rejected. It goes on to the ordinal and noun class tests below.
    if (!excluded) {
      mark(u.s_num);
      // Alone in its phrase the number has nothing to modify, so it is a noun. Otherwise it may
      // stand before a noun, and both readings are kept.
      mark(one_word_phrase(r, u.word, u.phrase_start, u.phrase_end) ? u.c_noun : u.c_noun_adj);
      // Number words are plural except the two literals, which must match the whole word and not
      // just its beginning.
      if (!whole(u.singular1) && !whole(u.singular4)) mark(u.n_pl);
      return true;
    }
  }
  // 2. Ordinals with an s: thirds.
  if (r.scan(we, u.inp, rvm::leftwards) && r.text(u.ord_s) && r.keep_scan(w.a) && r.same(w.a, re) &&
      w.letter_before(u.letter) && r.in_set(u.ordinals, u.inp, ws, re)) {
    // In thirds the cut falls after third, which is also the root's end, and third is looked up as
    // the ordinal. Had the s belonged to the root, the cut and the root's end would differ and
    // this case would not apply.
    mark(u.s_ord);
    mark(u.n_pl);
    return true;
  }
  // 3. The noun classes, some of them singular.
  if (r.in_set(u.irregular_plurals, u.inp, ws, we) || r.in_set(u.time_nouns, u.inp, ws, re)) return true;
  // The span decides which forms count. Titles, units and kin are compared up to the word's end,
  // so an inflected form must be listed itself; time, language and body nouns are compared up to
  // the root's end, so a suffix does not matter.
  if (r.in_set(u.titles, u.inp, ws, we)) return mark(u.n_sg);
  if (r.in_set(u.units, u.inp, ws, we)) return true;
  if (r.in_set(u.kin, u.inp, ws, we) || r.in_set(u.languages, u.inp, ws, re) || r.in_set(u.body, u.inp, ws, re))
    return mark(u.n_sg);
  // These words count as nouns only as the first word of the sentence.
  if (r.same(ws, u.sentence_start) && r.in_set(u.openers, u.inp, ws, we)) return mark(u.n_sg);
  if (r.call(u.state_name, ws, we)) return mark(u.n_sg);
  return false;
}

// ---------------------------------------------------------------------------
// Words that end in a clitic.

#define NOUN_CONTRACTION_USES(X)                     \
  TAGGER_USES(X)                                     \
  X(Fence, word_fence, "word")                       \
  X(Stream, phrase, "inton_phr")                     \
  X(Ptr, null_ptr, "null_ptr")                       \
  X(Value, c_prep, "word.category=prep")             \
  X(Value, s_def, "word.subcat=def")                 \
  X(Value, s_poss, "word.subcat=poss")               \
  X(Value, s_nomposs, "word.subcat=nomposs")         \
  X(Value, s_poss_nom, "word.subcat=poss_nom")       \
  X(Value, s_be_poss_nom, "word.subcat=be_poss_nom") \
  X(Value, k_auxil, "word.contrac=auxil")            \
  X(Text, plural_possessive, "clitic_word.s_mark")   \
  X(Text, s_clitic, "clitic_word.mark_s")            \
  X(Text, lets, "clitic_word.lets")
RVM_USES(NounContractionUses, NOUN_CONTRACTION_USES);

// The possessive or contracted reading of a word ending in s' or 's, and
// let's.
bool is_noun_contraction(Rule& r, const NounContractionUses& u, PtrVar ws, PtrVar we, PtrVar, PtrVar next_end) {
  auto mark = [&](const Value& v) { return r.mark(v, ws, we); };
  if (r.scan(we, u.inp, rvm::leftwards) && r.text(u.plural_possessive)) {
    // With the phrase ending at this word, no possessed noun follows in it, so the possessive
    // stands by itself.
    if (r.on_stream(we.get(), u.phrase)) return mark(u.s_nomposs);
    const uint32_t before = r.token_before(r.context(ws.get(), u.word, rvm::Dir::left), u.word);
    bool after_prep = r.token_is(before, u.c_prep);
    // A definite word may stand between the preposition and the possessive, so the search goes one
    // word further back. In "of the boys'" the word before is "the", the one before that is "of",
    // and the result is s_poss_nom.
    if (!after_prep && r.token_is(before, u.s_def)) {
      const uint32_t two = r.token_before(r.context(rvm::tok_left(before), u.word, rvm::Dir::left), u.word);
      after_prep = r.token_is(two, u.c_prep);
    }
    return mark(after_prep ? u.s_poss_nom : u.s_poss);
  }
  const PtrVar after = r.ptr_local();
  // Must be tested before the general clitic below, which the same word would also match and which
  // would mark it as a possessive.
  if (r.scan(ws, u.inp, rvm::rightwards) && r.text(u.lets) && r.keep_scan(after) &&
      r.only_marks_to(u.inp, after, we, rvm::rightwards))
    return mark(u.c_verb) && mark(u.k_auxil);
  // With a next word the clitic may be a form of be, a possessive or a possessive standing alone,
  // and the subcat keeps all three open. With none, only the last is left.
  if (r.scan(we, u.inp, rvm::leftwards) && r.text(u.s_clitic))
    return mark(next_end.get() != u.null_ptr.get(r) ? u.s_be_poss_nom : u.s_nomposs);
  return false;
}

#define CLITICIZED_USES(X)                         \
  TAGGER_USES(X)                                   \
  X(Ptr, next_start, "next_word_start")            \
  X(Ptr, next_end, "next_word_end")                \
  X(Value, m_clitic, "morph.type=clitic")          \
  X(Text, q, "clitic_word.s")                      \
  X(Text, p, "clitic_word.mark")                   \
  X(Rule, contraction, "is_noun_contraction")
RVM_USES(CliticizedUses, CLITICIZED_USES);

bool mark_cliticized_word_category(Rule& r, const CliticizedUses& u) {
  Tagged<CliticizedUses> w(r, u);
  const uint32_t last = r.token_before(r.context(u.word_end.get(r), u.morph, rvm::Dir::left), u.morph);
  // Every later step assumes that the word's last morph is a clitic, so other words leave here
  // unchanged.
  if (!r.token_is(last, u.m_clitic)) return false;
  // The next word, when there is one.
  w.a.set(r, u.word_end.get(r));
  // Crossing rightwards puts a at the next word's end and b at its start, the reverse of the
  // leftward case in mark_noun_from_sets. The pointers are written only when a word was crossed,
  // and is_noun_contraction compares next_end with null_ptr to tell whether one follows.
  if (r.cross(w.a, u.word, rvm::rightwards, rvm::Fencing::fenced, w.a, &w.b) != 0) {
    u.next_start.set(r, w.b.get());
    u.next_end.set(r, w.a.get());
  }
  // The possessive: s, s' or 's at the end, from a morph boundary.
  const bool possessive = w.ends_in(u.word_end, {&u.p, &u.q}) || w.ends_in(u.word_end, {&u.q, &u.p}) ||
                          w.ends_in(u.word_end, {&u.q});
  // a is the cut of the first pattern that matched. The two-part patterns are tried before the
  // single s, so that with a mark in front of the s the cut lies before the mark, where the clitic
  // morph begins.
  if (possessive && r.on_stream(w.a.get(), u.morph))
    r.call(u.contraction, u.word_start, u.word_end, u.next_start, u.next_end);
  // Only a word still without a category becomes a noun, so the verb reading that
  // is_noun_contraction gives let's is kept, as is a category set earlier.
  if (w.is(u.c_undef)) w.mark(u.c_noun);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(mark_verb_adj_from_sets, 4);
RVM_SHARED_LOCALS(mark_noun_adj_from_sets, 4);
RVM_SHARED_LOCALS(mark_noun_verb_from_sets, 4);
RVM_SHARED_LOCALS(mark_noun_verb_adj_from_sets, 4);
RVM_SHARED_LOCALS(mark_adj_from_sets, 4);
RVM_SHARED_LOCALS(mark_noun_from_sets, 4);
RVM_SHARED_LOCALS(mark_verb_from_sets, 4);
RVM_SHARED_LOCALS(mark_adverb_by_ending, 4);
RVM_SHARED_LOCALS(mark_verb_by_ending, 4);
RVM_SHARED_LOCALS(mark_noun_adj_by_ending, 4);
RVM_SHARED_LOCALS(is_verb_past_participle, 4);
RVM_SHARED_LOCALS(mark_adj_by_rule, 4);
RVM_SHARED_LOCALS(mark_adj_by_ending, 4);
RVM_SHARED_LOCALS(mark_noun_by_ending, 4);
// mark_noun_by_ending refers to this rule by a quoted name in its use list, as
// mark_cliticized_word_category does with is_noun_contraction, so renaming either function means
// changing that string too.
RVM_SHARED_LOCALS(all_nouns_lookup_sets, 4);
RVM_SHARED_LOCALS(is_noun_contraction, 4);
RVM_SHARED_LOCALS(mark_cliticized_word_category, 4);

}  // namespace enus61
