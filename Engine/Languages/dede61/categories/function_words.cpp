// The German function words the category dictionary does not hold: groups
// of whole spellings tried in a fixed order, the first that holds the word
// giving it its category (and, for two groups, its subcategory; for the
// determiners of "alle" and the prepositions, its stress level).
#include "Engine/Languages/dede61/categories/categories.h"

namespace dede61::categories {
namespace {

using rvm::PtrVar;

#define FUNCT_WORDS_USES(X)                              \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Fence, phrase, "inton_phr")                          \
  X(Set, da_words, "funct_words.da_words")               \
  X(Set, determiners, "funct_words.determiners")         \
  X(Set, pronouns, "funct_words.pronouns")               \
  X(Set, end_stressed_preps, "funct_words.end_stressed_preps") \
  X(Set, stressed_preps, "funct_words.stressed_preps")   \
  X(Set, pro2_words, "funct_words.pro2")                 \
  X(Set, subordinators, "funct_words.subordinators")     \
  X(Set, wh_words, "funct_words.wh_words")               \
  X(Set, pre_post, "funct_words.pre_post")               \
  X(Value, daword, "word.category=daword")               \
  X(Value, det, "word.category=det")                     \
  X(Value, pro, "word.category=pro")                     \
  X(Value, prep, "word.category=prep")                   \
  X(Value, pro2, "word.category=pro2")                   \
  X(Value, conj, "word.category=conj")                   \
  X(Value, wh, "word.category=wh")                       \
  X(Value, pre_post_value, "word.category=pre_post")     \
  X(Value, alle, "word.subcat=alle")                     \
  X(Value, subord, "word.subcat=subord")                 \
  X(Text, alle_stem, "funct_words.alle")                 \
  X(Texts, alle_endings, kAlleEndings)                   \
  X(Rule, stress, "mark_word_stress")
constexpr char kAlleEndings[] = "funct_words.alle_n funct_words.alle_r funct_words.alle_s";
RVM_USES(FunctWordsUses, FUNCT_WORDS_USES);

// The word is the stem of "alle", alone or with one of its endings.
bool alle_form(rvm::Rule& r, const FunctWordsUses& u, const PtrVar& word_left, const PtrVar& word_right) {
  if (!(r.scan(word_left, u.inp, rvm::rightwards) && r.text(u.alle_stem))) return false;
  if (r.at(word_right)) return true;
  for (const rvm::use::Text& ending : u.alle_endings)
    if (r.text(ending)) return r.at(word_right);
  return false;
}

// An intonation-phrase boundary lies at the word's right edge or among the
// marks next to it.
bool ends_phrase(rvm::Rule& r, const FunctWordsUses& u, const PtrVar& word_right) {
  const uint32_t at = word_right.get();
  return at != 0 && (r.on_stream(at, u.phrase) || r.boundary_over_marks(at, u.word, u.phrase, rvm::Dir::right) ||
                     r.boundary_over_marks(at, u.word, u.phrase, rvm::Dir::left));
}

bool ger_funct_words(rvm::Rule& r, const FunctWordsUses& u, PtrVar word_left, PtrVar, PtrVar, PtrVar word_right) {
  auto in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, word_left, word_right); };
  auto mark = [&](const rvm::use::Value& v) { return r.mark(v, word_left, word_right); };
  auto stress = [&](int32_t level) { r.call(u.stress, word_left, r.int_local(level)); };
  if (in(u.da_words) && mark(u.daword)) return true;
  if (alle_form(r, u, word_left, word_right) && mark(u.det) && mark(u.alle)) {
    stress(0);
    return true;
  }
  if (in(u.determiners) && mark(u.det)) return true;
  if (in(u.pronouns) && mark(u.pro)) return true;
  if (in(u.end_stressed_preps)) {
    stress(ends_phrase(r, u, word_right) ? 1 : 0);
    if (mark(u.prep)) return true;
  }
  if (in(u.stressed_preps) && mark(u.prep)) {
    stress(1);
    return true;
  }
  if (in(u.pro2_words) && mark(u.pro2)) return true;
  if (in(u.subordinators) && mark(u.conj) && mark(u.subord)) return true;
  if (in(u.wh_words) && mark(u.wh)) return true;
  return in(u.pre_post) && mark(u.pre_post_value);
}

}  // namespace

RVM_SHARED_LOCALS(ger_funct_words, 4);

}  // namespace dede61::categories
