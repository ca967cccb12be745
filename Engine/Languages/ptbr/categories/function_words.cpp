// The determiners the category dictionary leaves to the word sets (the
// possessives, and the prepositions joined to an indefinite article), and
// the adverbial and quantifier subcategories the sets give a word that is
// not a verb.
#include "Engine/Languages/ptbr/categories/categories.h"

namespace ptbr::categories {
namespace {

using rvm::PtrVar;
using rvm::use::Set;
using rvm::use::Value;

#define MARK_POR_FUNCT_WORDS_USES(X) X(Rule, determiners, "mark_determiners")
RVM_USES(MarkPorFunctWordsUses, MARK_POR_FUNCT_WORDS_USES);

bool mark_por_funct_words(rvm::Rule& r, const MarkPorFunctWordsUses& u, PtrVar start, PtrVar end) {
  return r.call(u.determiners, start, end);
}

#define MARK_DETERMINERS_USES(X)                     \
  X(Stream, inp, "inp")                              \
  X(Set, possessives, "categories.possessives")      \
  X(Set, prep_indefinites, "categories.prep_indefinites") \
  X(Value, det_nounadj, "word.cat2=det_nounadj")     \
  X(Value, poss, "word.subcat=poss")                 \
  X(Value, prep, "word.category=prep")               \
  X(Value, det, "word.cat2=det")                     \
  X(Value, indef, "word.subcat=indef")               \
  X(Text, plural, "phrasing.D1")                     \
  X(Short, number_sg, "number_sg")                   \
  X(Short, number_pl, "number_pl")                   \
  X(Short, unstressed, "stress_unstressed")          \
  X(Rule, mark_number, "mark_number")                \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(MarkDeterminersUses, MARK_DETERMINERS_USES);

// A possessive keeps the category it has; the number is the word's last
// letter's, and the stress that of a function word (a user's stays).
bool mark_determiners(rvm::Rule& r, const MarkDeterminersUses& u, PtrVar start, PtrVar end) {
  if (r.in_set(u.possessives, u.inp, start, end)) {
    if (!(r.mark(u.det_nounadj, start, end) && r.mark(u.poss, start, end))) return false;
  } else if (r.in_set(u.prep_indefinites, u.inp, start, end)) {
    if (!(r.mark(u.prep, start, end) && r.mark(u.det, start, end) && r.mark(u.indef, start, end))) return false;
  } else {
    return false;
  }
  const bool plural = r.scan(end, u.inp, rvm::leftwards) && r.text(u.plural);
  const rvm::IntVar number = r.int_local(plural ? u.number_pl.get(r) : u.number_sg.get(r));
  r.call(u.mark_number, start, end, number);
  const rvm::IntVar level = r.int_local(u.unstressed.get(r));
  r.call(u.mark_word_stress, start, level);
  return true;
}

#define MARK_POR_SUBCATEGORY_USES(X)                 \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Value, verb, "word.category=verb")               \
  X(Set, intensifiers, "categories.intensifiers")    \
  X(Set, place, "categories.place_words")            \
  X(Set, time, "categories.time_words")              \
  X(Set, left_np, "categories.prenominal_words")     \
  X(Set, sentence, "categories.sentence_adverbs")    \
  X(Set, adverbial, "categories.adverbial_phrase_words") \
  X(Value, muito, "word.subcat=muito")               \
  X(Value, placex, "word.subcat=placex")             \
  X(Value, timex, "word.subcat=timex")               \
  X(Value, leftnp, "word.subcat=leftnp")             \
  X(Value, sentadv, "word.subcat=sentadv")           \
  X(Value, advphr, "word.subcat=advphr")
RVM_USES(MarkPorSubcategoryUses, MARK_POR_SUBCATEGORY_USES);

// The first set that holds the word gives its subcategory; a verb gets
// none.
bool mark_por_subcategory(rvm::Rule& r, const MarkPorSubcategoryUses& u, PtrVar start, PtrVar end) {
  if (r.scan(start, u.word, rvm::rightwards, rvm::unfenced) && r.is(u.verb)) return false;
  const struct {
    const Set& set;
    const Value& subcat;
  } order[] = {{u.intensifiers, u.muito}, {u.place, u.placex},     {u.time, u.timex},
               {u.left_np, u.leftnp},     {u.sentence, u.sentadv}, {u.adverbial, u.advphr}};
  for (const auto& o : order)
    if (r.in_set(o.set, u.inp, start, end)) return r.mark(o.subcat, start, end);
  return false;
}

}  // namespace

RVM_SHARED(mark_por_funct_words);
RVM_SHARED(mark_determiners);
RVM_SHARED(mark_por_subcategory);

}  // namespace ptbr::categories
