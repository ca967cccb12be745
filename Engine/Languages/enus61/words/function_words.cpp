// English function words outside the category dictionary: prepositions,
// subordinating conjunctions, wh-words, reflexive pronouns, interjections
// and quantifiers, each class a word set looked up with the word's trailing
// clitics left out, and the stress level some classes give their words.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

// Taking the uses struct as a template parameter lets one lookup serve all the class rules: a
// struct qualifies by having inp, word_start and root_end. The span ends at root_end, so those
// pointers must already describe the current word when a class rule runs.
template <class U>
bool in_class(rvm::Rule& r, const U& u, const rvm::use::Set& set) {
  return r.in_set(set, u.inp, u.word_start, u.root_end);
}

// Each entry gives a kind, the member name the rule uses and the quoted name it is bound to;
// RVM_USES turns the list into the struct type. The three sets are kept apart because each leads
// to a different stress level.
#define PREPOSITIONS_USES(X)                        \
  X(Stream, inp, "inp")                             \
  X(Ptr, word_start, "word_start")                  \
  X(Ptr, root_end, "root_end")                      \
  X(Ptr, word_end, "word_end")                      \
  X(Set, plain, "prepositions")                     \
  X(Set, unstressed_set, "unstressed_prepositions") \
  X(Set, foreign_set, "foreign_prepositions")       \
  X(Value, prep, "word.category=prep")              \
  X(Value, foreign, "word.subcat=foreign")          \
  X(Short, unstressed, "unstressed")                \
  X(Short, stress_default, "stress_default")
RVM_USES(PrepositionsUses, PREPOSITIONS_USES);

// The level is both input and output. The sets are tried in order, so a word listed in two of them
// follows the first, and the level is written only after the last mark succeeds, which leaves the
// caller's value unchanged on failure.
bool mark_eng_prepositions(rvm::Rule& r, const PrepositionsUses& u, rvm::ShortVar level) {
  int16_t chosen = level.get();
  // The empty branch is deliberate: a plain preposition counts as a match but keeps the level it
  // came in with, here the caller's stress_high.
  if (in_class(r, u, u.plain)) {
  } else if (in_class(r, u, u.unstressed_set)) {
    chosen = u.unstressed.get(r);
  } else if (in_class(r, u, u.foreign_set)) {
    if (!r.mark(u.foreign, u.word_start, u.word_end)) return false;
    chosen = u.stress_default.get(r);
  } else {
    return false;
  }
  // Lookup stops at root_end but the mark runs to word_end, so the category covers the clitics as
  // well.
  if (!r.mark(u.prep, u.word_start, u.word_end)) return false;
  level.set(r, chosen);
  return true;
}

#define CONJUNCTIONS_USES(X)                \
  X(Stream, inp, "inp")                     \
  X(Ptr, word_start, "word_start")          \
  X(Ptr, root_end, "root_end")              \
  X(Ptr, word_end, "word_end")              \
  X(Set, set, "subordinating_conjunctions") \
  X(Value, conj, "word.category=conj")      \
  X(Value, subord, "word.subcat=subord")
RVM_USES(ConjunctionsUses, CONJUNCTIONS_USES);

// There is no level parameter here, so the caller lowers the stress itself once this succeeds. The
// chain stops at the first failure, and a word outside the set gets no mark.
bool mark_eng_conjunctions(rvm::Rule& r, const ConjunctionsUses& u) {
  return in_class(r, u, u.set) && r.mark(u.conj, u.word_start, u.word_end) && r.mark(u.subord, u.word_start, u.word_end);
}

#define WH_WORDS_USES(X)             \
  X(Stream, inp, "inp")              \
  X(Ptr, word_start, "word_start")   \
  X(Ptr, root_end, "root_end")       \
  X(Ptr, word_end, "word_end")       \
  X(Set, set, "wh_words")            \
  X(Value, wh, "word.category=wh")   \
  X(Text, ever, "wh_words.ending")   \
  X(Short, unstressed, "unstressed")
RVM_USES(WhWordsUses, WH_WORDS_USES);

// A wh-word with the -ever ending keeps its stress; the others lose it.
bool mark_eng_wh_words(rvm::Rule& r, const WhWordsUses& u, rvm::ShortVar level) {
  if (!(in_class(r, u, u.set) && r.mark(u.wh, u.word_start, u.word_end))) return false;
  // The ending is matched leftwards from root_end, not word_end, so in "whoever's" the clitic does
  // not hide "ever". Failing to find it is no failure of the rule; it only selects the unstressed
  // level.
  const bool ever = r.scan(u.root_end, u.inp, rvm::leftwards) && r.text(u.ever);
  if (!ever) level.set(r, u.unstressed.get(r));
  return true;
}

#define REFLEXIVES_USES(X)                                \
  X(Stream, inp, "inp")                                   \
  X(Ptr, word_start, "word_start")                        \
  X(Ptr, root_end, "root_end")                            \
  X(Ptr, word_end, "word_end")                            \
  X(Set, set, "reflexive_pronouns")                       \
  X(Value, pro, "word.category=pro")                      \
  X(Value, refl, "word.subcat=refl")                      \
  X(Value, sg, "word.number=sg")                          \
  X(Value, pl, "word.number=pl")                          \
  X(Text, singular, "reflexive_pronouns.singular_ending")
RVM_USES(ReflexivesUses, REFLEXIVES_USES);

// Number is read off the word's ending instead of from two sets: a listed word with the singular
// ending gets sg and every other listed word gets pl. A new entry in the set must therefore fit
// that split.
bool mark_eng_refl_pronouns(rvm::Rule& r, const ReflexivesUses& u) {
  if (!(in_class(r, u, u.set) && r.mark(u.pro, u.word_start, u.word_end) && r.mark(u.refl, u.word_start, u.word_end)))
    return false;
  const bool singular = r.scan(u.root_end, u.inp, rvm::leftwards) && r.text(u.singular);
  return r.mark(singular ? u.sg : u.pl, u.word_start, u.word_end);
}

#define INTERJECTIONS_USES(X)              \
  X(Stream, inp, "inp")                    \
  X(Ptr, word_start, "word_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Ptr, word_end, "word_end")             \
  X(Set, set, "interjections")             \
  X(Value, interj, "word.category=interj")
RVM_USES(InterjectionsUses, INTERJECTIONS_USES);

// Leaves stress alone: with no level to write, the caller's stress_high stands and no stress call
// follows. Quantifiers behave the same way.
bool mark_eng_interjections(rvm::Rule& r, const InterjectionsUses& u) {
  return in_class(r, u, u.set) && r.mark(u.interj, u.word_start, u.word_end);
}

#define QUANTIFIERS_USES(X)              \
  X(Stream, inp, "inp")                  \
  X(Ptr, word_start, "word_start")       \
  X(Ptr, root_end, "root_end")           \
  X(Ptr, word_end, "word_end")           \
  X(Set, set, "quantifiers")             \
  X(Value, quant, "word.category=quant")
RVM_USES(QuantifiersUses, QUANTIFIERS_USES);

bool mark_eng_quantifiers(rvm::Rule& r, const QuantifiersUses& u) {
  return in_class(r, u, u.set) && r.mark(u.quant, u.word_start, u.word_end);
}

// The Rule entries bind the class rules by name so that eng_funct_words can call them. The whole
// struct is also handed to set_current_word, so an entry the body does not mention, such as
// root_start, may still be needed there.
#define FUNCT_WORDS_USES(X)                        \
  X(Stream, word, "word")                          \
  X(Stream, phrase, "inton_phr")                   \
  X(Ptr, word_start, "word_start")                 \
  X(Ptr, root_start, "root_start")                 \
  X(Ptr, root_end, "root_end")                     \
  X(Ptr, word_end, "word_end")                     \
  X(Ptr, phrase_start, "phrase_start")             \
  X(Ptr, phrase_end, "phrase_end")                 \
  X(Short, stress_high, "stress_high")             \
  X(Short, unstressed, "unstressed")               \
  X(Value, str, "word.annot=str")                  \
  X(Value, acc, "word.annot=acc")                  \
  X(Value, str_acc, "word.annot=str_acc")          \
  X(Rule, in_quotes, "in_quotes")                  \
  X(Rule, hyphen, "followed_by_hyphen")            \
  X(Rule, s_clitic, "assign_s_clitic_category")    \
  X(Rule, mark_stress, "mark_word_stress")         \
  X(Rule, analyze, "analyze_morphs1")              \
  X(Rule, prepositions, "mark_eng_prepositions")   \
  X(Rule, conjunctions, "mark_eng_conjunctions")   \
  X(Rule, wh_words, "mark_eng_wh_words")           \
  X(Rule, reflexives, "mark_eng_refl_pronouns")    \
  X(Rule, interjections, "mark_eng_interjections") \
  X(Rule, quantifiers, "mark_eng_quantifiers")
RVM_USES(FunctWordsUses, FUNCT_WORDS_USES);

// Tries the classes in a fixed order and stops at the first that accepts the word, then applies
// stress, clitic category and morph analysis. It returns false for a quoted word or one in no
// class, before any of those later steps.
bool eng_funct_words(rvm::Rule& r, const FunctWordsUses& u, rvm::PtrVar word_left, rvm::PtrVar stem_left,
                     rvm::PtrVar stem_right, rvm::PtrVar word_right) {
  // Has to come first: the class rules are called without pointers and rely on the current word
  // being set.
  set_current_word(r, u, word_left, stem_left, stem_right, word_right);
  // Whether the phrase holds this word alone, across every boundary as the
  // driver asks it, before the scans are kept inside the phrase.
  const bool alone = one_word_phrase(r, u.word, u.phrase_start, u.phrase_end);
  r.fence({u.phrase});
  // Starts at stress_high as a marker for "nothing chosen". Only prepositions and wh-words receive
  // it to change, so a class that picked a value equal to stress_high would look as if it had
  // picked none.
  const rvm::ShortVar level = r.short_local(u.stress_high.get(r));
  if (r.call(u.in_quotes, u.word_start, u.word_end)) return false;
  // Order decides between classes: a word in both the preposition and conjunction sets is marked
  // as a preposition, and the conjunction rule is not called.
  bool matched = r.call(u.prepositions, level);
  if (!matched && r.call(u.conjunctions)) {
    matched = true;
    level.set(r, u.unstressed.get(r));
  }
  // Short-circuiting keeps later classes from adding a second category once one has matched.
  matched = matched || r.call(u.wh_words, level) || r.call(u.reflexives) || r.call(u.interjections) ||
            r.call(u.quantifiers);
  if (!matched) return false;
  // stress_high here means that no class chose a level. A level the user
  // annotated, the one word of a phrase and a word before a hyphen keep
  // theirs.
  if (level.get() != u.stress_high.get(r)) {
    // The scan is unfenced, lifting the phrase limit set above for this one test of the user's
    // annotation on the word stream.
    const bool annotated = r.scan(u.word_start, u.word, rvm::rightwards, rvm::unfenced) &&
                           (r.is(u.str) || r.is(u.acc) || r.is(u.str_acc));
    if (!annotated && !alone &&
        !r.call(u.hyphen, u.word_start, u.word_end))
      r.call(u.mark_stress, u.word_start, level);
  }
  // Equal pointers mean the word has no clitic, so there is nothing to categorize. The call's
  // result is not tested, so the match stands either way.
  if (!r.same(u.root_end, u.word_end)) {
    const rvm::ShortVar choice = r.short_local(0);
    r.call(u.s_clitic, u.word_start, u.root_end, u.word_end, choice);
  }
  // Runs for every matched word, whatever happened to its stress, and its result does not affect
  // the return value.
  r.call(u.analyze);
  return true;
}

}  // namespace

// FUNCT_WORDS_USES refers to these six rules by quoted name, so renaming a function means changing
// its string there too.
RVM_SHARED(mark_eng_prepositions);
RVM_SHARED(mark_eng_conjunctions);
RVM_SHARED(mark_eng_wh_words);
RVM_SHARED(mark_eng_refl_pronouns);
RVM_SHARED(mark_eng_interjections);
RVM_SHARED(mark_eng_quantifiers);
RVM_SHARED_LOCALS(eng_funct_words, 6);

}  // namespace enus61
