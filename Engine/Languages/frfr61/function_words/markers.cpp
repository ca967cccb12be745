// The French function words by their whole spelling: prepositions,
// subordinating conjunctions, relative pronouns, demonstratives,
// wh-adjectives and pronouns, tried in that order by the function-word
// tagger of the category pass, each giving the stress it wants.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/frfr61/function_words/function_words.h"

namespace frfr61::function_words {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Text;
using rvm::use::Value;

// Decides whether a French word is a function word and, if so, marks its category, subcategories
// and number on the token and lowers its stress where needed. mark_function_word lets only French
// words through to its callee. fren_funct_words creates one stress variable and tries the markers
// until one succeeds; those that take the variable write the lowered level into it, and for the
// other two the caller does so. Each marker looks the word up in its sets through the Word helper
// before it marks anything. Number comes from the rules that read the word's last letters, and the
// stress rule runs last, once the whole phrase has been looked at.
#define FUNCTION_WORD_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "fren_funct_words")
RVM_USES(FunctionWordHookUses, FUNCTION_WORD_HOOK_USES);

// In another language the pass goes on as if the word had been tagged
// here; in French it goes on to the content words when this fails.
bool mark_function_word(rvm::Rule& r, const FunctionWordHookUses& u, PtrVar word_left, PtrVar, PtrVar,
                        PtrVar word_right) {
  // The test stands before the call, so no French marker touches a word of another language.
  if (u.in_force.get(r) != u.language_code.get(r)) return true;
  return r.call(u.callee, word_left, word_right);
}

#define FUNCT_WORDS_USES(X)                                \
  X(Stream, word, "word")                                  \
  X(Fence, phrase, "inton_phr")                            \
  X(Ptr, phrase_start, "major_phrase_start")               \
  X(Ptr, phrase_end, "major_phrase_end")                   \
  X(Short, unstressed, "destressed_level")                 \
  X(Rule, in_quotes, "in_quotes")                          \
  X(Rule, prepositions, "mark_fren_prepositions")          \
  X(Rule, conjunctions, "mark_fren_conjunctions")          \
  X(Rule, relative_pronouns, "mark_fren_relative_pronouns") \
  X(Rule, demonstratives, "mark_fren_demonstratives")      \
  X(Rule, wh_adjectives, "mark_fren_wh_adjectives")        \
  X(Rule, pronouns, "mark_fren_pronouns")                  \
  X(Rule, stress, "mark_word_stress")
RVM_USES(FunctWordsUses, FUNCT_WORDS_USES);

// A quoted word is never a function word. The markers that take the stress
// variable may lower it; demonstratives and wh-adjectives are always said
// without stress. A function word alone in its major phrase keeps its
// stress: it is all the phrase says.
bool fren_funct_words(rvm::Rule& r, const FunctWordsUses& u, PtrVar word_left, PtrVar word_right) {
  // Starts at 1, which stands for stress left as it is. The markers write to this same variable,
  // so its value after the calls tells whether one of them lowered it.
  const ShortVar stress = r.short_local(1);
  if (r.call(u.in_quotes, word_left, word_right)) return false;
  auto with_stress = [&](const rvm::use::Rule& marker) { return r.call(marker, word_left, word_right, stress); };
  auto without_stress = [&](const rvm::use::Rule& marker) {
    // The level is set only after the marker has succeeded; a word that fails here reaches the
    // next marker with its stress still at 1.
    return r.call(marker, word_left, word_right) && stress.set(r, u.unstressed.get(r));
  };
  // The chain stops at the first marker that succeeds, so a spelling listed under two categories
  // gets the earlier one. Moving a marker changes the category of such words.
  if (!(with_stress(u.prepositions) || with_stress(u.conjunctions) || with_stress(u.relative_pronouns) ||
        without_stress(u.demonstratives) || without_stress(u.wh_adjectives) || with_stress(u.pronouns)))
    return false;
  // No marker lowered the stress, so there is nothing to apply and the phrase need not be
  // examined.
  if (stress.get() == 1) return true;
  const uint32_t first = r.next_token(u.phrase_start.get(r), u.word);
  // With a single word in the phrase, only marks lie between its right edge and the phrase end,
  // and the lowered level is dropped while the category marks stay. With two words, the second
  // lies in that stretch, the test fails and the stress is applied.
  if (first != 0 && r.only_marks_between(rvm::tok_right(first), u.phrase_end.get(r), u.word)) return true;
  // The answer is not used: the word has its category by now and counts as a function word either
  // way.
  r.call(u.stress, word_left, stress);
  return true;
}

// The parts every marker shares: the word's letters against a set or a
// literal, and the marks on its token.
struct Word {
  rvm::Rule& r;
  int32_t inp;
  // Both edges are references to the marker's own parameters, so a Word must not outlive the call
  // that made it.
  const PtrVar& left;
  const PtrVar& right;
  bool in(const rvm::use::Set& s) const { return r.in_set(s, inp, left, right); }
  // On success the scan stands just behind the matched text. is_exactly and the two-letter test of
  // the pronouns go on from that position, so no other scan may come in between.
  bool begins(const Text& t) const { return r.scan(left, inp, rvm::rightwards) && r.text(t); }
  bool ends(const Text& t) const { return r.scan(right, inp, rvm::leftwards) && r.text(t); }
  // A longer word with the same beginning fails, because the scan then stops short of the right
  // edge.
  bool is_exactly(const Text& t) const { return begins(t) && r.at(right); }
  bool mark(const Value& v) const { return r.mark(v, left, right); }
};

#define PREPOSITIONS_USES(X)                          \
  X(Stream, inp, "inp")                               \
  X(Fence, phrase, "inton_phr")                       \
  X(Set, stressed, "funct.preps_stressed")            \
  X(Set, unstressed_set, "funct.preps_unstressed")    \
  X(Value, prep, "word.category=prep")                \
  X(Short, unstressed, "destressed_level")
RVM_USES(PrepositionsUses, PREPOSITIONS_USES);

bool mark_fren_prepositions(rvm::Rule& r, const PrepositionsUses& u, PtrVar word_left, PtrVar word_right,
                            ShortVar stress) {
  const Word w{r, u.inp, word_left, word_right};
  // The stress variable is left alone here, which the caller reads as full stress. This set is
  // tested first, so a word found in both sets stays stressed.
  if (w.in(u.stressed)) return w.mark(u.prep);
  if (!w.in(u.unstressed_set)) return false;
  stress.set(r, u.unstressed.get(r));
  return w.mark(u.prep);
}

#define CONJUNCTIONS_USES(X)                          \
  X(Stream, inp, "inp")                               \
  X(Fence, phrase, "inton_phr")                       \
  X(Set, stressed, "funct.conj_stressed")             \
  X(Set, unstressed_set, "funct.conj_unstressed")     \
  X(Value, conj, "word.category=conj")                \
  X(Value, subord, "word.cat3=subord")                \
  X(Short, unstressed, "destressed_level")
RVM_USES(ConjunctionsUses, CONJUNCTIONS_USES);

bool mark_fren_conjunctions(rvm::Rule& r, const ConjunctionsUses& u, PtrVar word_left, PtrVar word_right,
                            ShortVar stress) {
  const Word w{r, u.inp, word_left, word_right};
  // The two sets differ only in stress; words of either get the same two marks below.
  if (!w.in(u.stressed)) {
    if (!w.in(u.unstressed_set)) return false;
    stress.set(r, u.unstressed.get(r));
  }
  return w.mark(u.conj) && w.mark(u.subord);
}

#define RELATIVE_PRONOUNS_USES(X)                     \
  X(Stream, inp, "inp")                               \
  X(Fence, phrase, "inton_phr")                       \
  X(Set, with_number, "funct.relpro_number")          \
  X(Set, unstressed_set, "funct.relpro_unstressed")   \
  X(Text, numberless, "relpro.quiconq")               \
  X(Text, not_wh, "relpro.dont")                      \
  X(Value, relpro, "word.category=relpro")            \
  X(Value, wh, "word.cat2=wh")                        \
  X(Short, unstressed, "destressed_level")            \
  X(Rule, number_from_inp, "mark_number_from_inp")
RVM_USES(RelativePronounsUses, RELATIVE_PRONOUNS_USES);

bool mark_fren_relative_pronouns(rvm::Rule& r, const RelativePronounsUses& u, PtrVar word_left, PtrVar word_right,
                                 ShortVar stress) {
  const Word w{r, u.inp, word_left, word_right};
  if (w.in(u.with_number)) {
    // Words of this set keep their stress and take a number from their last letters. Those that
    // begin with the numberless text get no number mark, but go on to the category like the rest.
    if (!w.begins(u.numberless)) r.call(u.number_from_inp, word_left, word_right);
  } else if (w.in(u.unstressed_set)) {
    // Words of this set lose their stress and get no number.
    stress.set(r, u.unstressed.get(r));
  } else {
    return false;
  }
  if (!w.mark(u.relpro)) return false;
  // A word beginning with the not_wh text succeeds without the wh mark; for any other the mark
  // must take hold, or the marker fails.
  return w.begins(u.not_wh) || w.mark(u.wh);
}

#define DEMONSTRATIVES_USES(X)                        \
  X(Stream, inp, "inp")                               \
  X(Fence, phrase, "inton_phr")                       \
  X(Set, demonstratives, "funct.demonstratives")      \
  X(Text, ce_form, "dem.ce")                          \
  X(Value, dem, "word.category=dem")                  \
  X(Value, det, "word.cat3=det")                      \
  X(Value, ce, "word.cat2=ce")                        \
  X(Rule, number_from_inp, "mark_number_from_inp")
RVM_USES(DemonstrativesUses, DEMONSTRATIVES_USES);

bool mark_fren_demonstratives(rvm::Rule& r, const DemonstrativesUses& u, PtrVar word_left, PtrVar word_right) {
  const Word w{r, u.inp, word_left, word_right};
  // Set membership comes first, so a word that is no demonstrative leaves without a mark.
  if (!(w.in(u.demonstratives) && w.mark(u.dem) && w.mark(u.det))) return false;
  // The whole spelling is compared, since a longer demonstrative that merely starts with these
  // letters must not get the ce subcategory.
  if (w.is_exactly(u.ce_form) && !w.mark(u.ce)) return false;
  r.call(u.number_from_inp, word_left, word_right);
  return true;
}

#define WH_ADJECTIVES_USES(X)                         \
  X(Stream, inp, "inp")                               \
  X(Fence, phrase, "inton_phr")                       \
  X(Set, wh_adjectives, "funct.wh_adjectives")        \
  X(Value, nounadj, "word.category=nounadj")          \
  X(Value, det, "word.cat3=det")                      \
  X(Rule, number_from_inp, "mark_number_from_inp")
RVM_USES(WhAdjectivesUses, WH_ADJECTIVES_USES);

bool mark_fren_wh_adjectives(rvm::Rule& r, const WhAdjectivesUses& u, PtrVar word_left, PtrVar word_right) {
  const Word w{r, u.inp, word_left, word_right};
  // These words get no category of their own: they are marked nounadj, and the det mark lets
  // disambig_number treat them as determiners for the word that follows.
  if (!(w.in(u.wh_adjectives) && w.mark(u.nounadj) && w.mark(u.det))) return false;
  r.call(u.number_from_inp, word_left, word_right);
  return true;
}

#define PRONOUNS_USES(X)                              \
  X(Stream, inp, "inp")                               \
  X(Fence, phrase, "inton_phr")                       \
  X(Set, plain, "funct.pro_plain")                    \
  X(Set, subject, "funct.pro_subject")                \
  X(Set, object, "funct.pro_object")                  \
  X(Set, subj_or_obj, "funct.pro_subj_obj")           \
  X(Set, poss_det, "funct.pro_poss_det")              \
  X(Set, poss_nom_set, "funct.pro_poss_nom")          \
  X(Text, ending_un, "pro.ending_un")                 \
  X(Text, ending_e, "pro.ending_e")                   \
  X(Text, elle, "pro.elle")                           \
  X(Text, lui, "pro.lui")                             \
  X(Text, keeps_stress, "pro.c")                      \
  X(Text, ambig_first, "pro.s")                       \
  X(Text, ambig_second_a, "pro.e")                    \
  X(Text, ambig_second_b, "pro.i")                    \
  X(Value, pro, "word.category=pro")                  \
  X(Value, subj, "word.cat2=subj")                    \
  X(Value, obj, "word.cat2=obj")                      \
  X(Value, subj_obj, "word.cat2=subj_obj")            \
  X(Value, poss, "word.cat2=poss")                    \
  X(Value, poss_nom, "word.cat2=poss_nom")            \
  X(Value, disj, "word.cat3=disj")                    \
  X(Value, det, "word.cat3=det")                      \
  X(Short, unstressed, "destressed_level")            \
  X(Short, ambig, "number_ambig")                     \
  X(Rule, get_number, "get_number_from_inp")          \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(PronounsUses, PRONOUNS_USES);

// The first set that holds the word gives its subcategories; every
// pronoun but those of the stress-keeping initial is said without stress.
bool mark_fren_pronouns(rvm::Rule& r, const PronounsUses& u, PtrVar word_left, PtrVar word_right, ShortVar stress) {
  const Word w{r, u.inp, word_left, word_right};
  bool marked = true;
  if (w.in(u.plain)) {
    // Words with either ending stay without a subcategory; the other plain pronouns are marked
    // disj.
    if (!(w.ends(u.ending_un) || w.ends(u.ending_e))) marked = w.mark(u.disj);
  } else if (w.in(u.subject)) {
    // The word that begins with the elle text carries both subj and disj. Only the beginning is
    // compared, so a longer subject pronoun with the same start gets both as well.
    marked = w.mark(u.subj) && (!w.begins(u.elle) || w.mark(u.disj));
  } else if (w.in(u.object)) {
    marked = w.mark(u.obj) && (!w.begins(u.lui) || w.mark(u.disj));
  } else if (w.in(u.subj_or_obj)) {
    marked = w.mark(u.subj_obj) && w.mark(u.disj);
  } else if (w.in(u.poss_det)) {
    marked = w.mark(u.poss) && w.mark(u.det);
  } else if (w.in(u.poss_nom_set)) {
    marked = w.mark(u.poss_nom);
  } else {
    return false;
  }
  // The category is marked last. If this or a subcategory mark fails, the marker fails before it
  // has touched the stress.
  if (!(marked && w.mark(u.pro))) return false;
  if (!w.begins(u.keeps_stress)) stress.set(r, u.unstressed.get(r));
  auto two_letters = [&](const Text& second) {
    // The first letter, then the second, then the right edge: the word must consist of just these
    // two texts.
    return w.begins(u.ambig_first) && r.text(second) && r.at(word_right);
  };
  const ShortVar number = r.short_local(0);
  // These two spellings are set to ambiguous directly. Judged by its last letter, a word ending in
  // neither x nor s would come out singular: get_number_from_inp falls through both tests to its
  // final line and answers sg.
  if (two_letters(u.ambig_second_a) || two_letters(u.ambig_second_b)) number.set(r, u.ambig.get(r));
  else r.call(u.get_number, word_right, number);
  // The answer is ignored, so the word remains a pronoun even when number holds none of the three
  // codes and no number is marked.
  r.call(u.mark_number, word_left, word_right, number);
  return true;
}

}  // namespace

RVM_SHARED(mark_function_word);
// The figure goes with the locals a rule creates: one here, the stress, registered as 2, just as
// get_number_from_inp creates two and is registered with 4. Keep it in step when adding a local.
RVM_SHARED_LOCALS(fren_funct_words, 2);
// The plain form serves markers that create no locals; this one writes to the stress variable
// handed in by its caller.
RVM_SHARED(mark_fren_prepositions);
RVM_SHARED(mark_fren_conjunctions);
RVM_SHARED(mark_fren_relative_pronouns);
RVM_SHARED(mark_fren_demonstratives);
RVM_SHARED(mark_fren_wh_adjectives);
RVM_SHARED_LOCALS(mark_fren_pronouns, 2);

}  // namespace frfr61::function_words
