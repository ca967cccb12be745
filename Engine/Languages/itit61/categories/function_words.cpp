// The function words: a root the function-word dictionary holds gets the
// phones of its action, the category and subcategory of the action and,
// unless something keeps the word's stress, the function words' stress;
// and the determiner test the prefix and phrase-stress rules ask.
#include <string_view>

#include "Engine/Languages/common/words/words.h"
#include "Engine/Languages/itit61/categories/categories.h"
#include "Engine/Languages/itit61/categories/function_words.inc"
#include "Engine/Languages/itit61/word_stage/word_stage.h"

namespace itit61::categories {
namespace {

using rvm::PtrVar;

#define FUNCT_WORD_USE(X, act, ...) X(Action, a_##act, "function_words:" #act) X(Text, p_##act, "funct_words." #act)
#define FUNCT_WORD_CATEGORY_USE(X, cat) X(Value, c_##cat, "word.category=" #cat)
#define FUNCT_WORD_SUBCAT_USE(X, sub) X(Value, s_##sub, "word.subcat=" #sub)
#define ITAL_FUNCT_WORDS_USES(X)                                                                    \
  X(Stream, word, "word")                                                                           \
  X(Dictionary, dict, "function_words")                                                             \
  X(Field, stress_level, "word.stress_level")                                                       \
  X(Value, annot_none, "word.annot=none")                                                           \
  FUNCT_WORD_CATEGORY_USE(X, undef) FUNCT_WORD_CATEGORY_USE(X, det) FUNCT_WORD_CATEGORY_USE(X, prep) \
  FUNCT_WORD_CATEGORY_USE(X, pro) FUNCT_WORD_CATEGORY_USE(X, pos) FUNCT_WORD_CATEGORY_USE(X, dem)    \
  FUNCT_WORD_CATEGORY_USE(X, wh) FUNCT_WORD_CATEGORY_USE(X, conj) FUNCT_WORD_CATEGORY_USE(X, quant)  \
  FUNCT_WORD_CATEGORY_USE(X, adv) FUNCT_WORD_CATEGORY_USE(X, aux) FUNCT_WORD_CATEGORY_USE(X, verb)   \
  FUNCT_WORD_CATEGORY_USE(X, noun)                                                                  \
  FUNCT_WORD_SUBCAT_USE(X, non) FUNCT_WORD_SUBCAT_USE(X, def) FUNCT_WORD_SUBCAT_USE(X, indef)       \
  FUNCT_WORD_SUBCAT_USE(X, artic) FUNCT_WORD_SUBCAT_USE(X, coord) FUNCT_WORD_SUBCAT_USE(X, subord)  \
  FUNCT_WORD_SUBCAT_USE(X, be) FUNCT_WORD_SUBCAT_USE(X, hav)                                        \
  X(Ptr, dict_start, "dict_start_ptr")                                                              \
  X(Ptr, dict_end, "dict_end_ptr")                                                                  \
  X(Ptr, fw_start, "fw_word_start_ptr")                                                             \
  X(Ptr, fw_end, "fw_word_end_ptr")                                                                 \
  X(Ptr, major_start, "major_phr_start_ptr")                                                        \
  X(Ptr, major_end, "major_phr_end_ptr")                                                            \
  X(Short, funct_word_stress, "funct_word_stress")                                                  \
  X(Rule, is_proper_name, "is_proper_name")                                                         \
  X(Rule, in_quotes, "in_quotes")                                                                   \
  X(Rule, hyphen, "followed_by_hyphen")                                                             \
  ITIT61_FUNCTION_WORDS(FUNCT_WORD_USE, X)
RVM_USES(ItalFunctWordsUses, ITAL_FUNCT_WORDS_USES);

// What an action gives the word: its category and subcategory, and
// whether the word keeps its stress.
struct Given {
  const rvm::use::Value* category = nullptr;
  const rvm::use::Value* subcat = nullptr;
  bool keep_stress = false;
};

// The action's reading. A word of the `name` kind is a noun that keeps its
// stress when it is written as a proper name, else the action's category.
Given action_reading(rvm::Rule& r, const ItalFunctWordsUses& u, int32_t action, PtrVar word, bool* found) {
  Given g;
  *found = true;
  auto keeps = [&](const char* keep) {
    const std::string_view k(keep);
    if (k == "yes") g.keep_stress = true;
    if (k == "name" && r.call(u.is_proper_name, word)) {
      g.category = &u.c_noun;
      g.subcat = &u.s_non;
      g.keep_stress = true;
    }
  };
#define FUNCT_WORD_CASE(X, act, cat, sub, keep) \
  if (action == u.a_##act) {                    \
    g.category = &u.c_##cat;                    \
    g.subcat = &u.s_##sub;                      \
    keeps(#keep);                               \
    return g;                                   \
  }
  ITIT61_FUNCTION_WORDS(FUNCT_WORD_CASE, X)
#undef FUNCT_WORD_CASE
  *found = false;
  return g;
}

// The action's phones, for the action the lookup found.
const rvm::use::Text* action_phones(const ItalFunctWordsUses& u, int32_t action) {
#define FUNCT_WORD_PHONES(X, act, ...) \
  if (action == u.a_##act) return &u.p_##act;
  ITIT61_FUNCTION_WORDS(FUNCT_WORD_PHONES, X)
#undef FUNCT_WORD_PHONES
  return nullptr;
}

bool ital_funct_words(rvm::Rule& r, const ItalFunctWordsUses& u, PtrVar root, PtrVar root_end, PtrVar word,
                      PtrVar word_end) {
  const int32_t action = r.lookup(u.dict, root, root_end);
  if (action < 0) return false;
  u.dict_start.set(r, root.get());
  u.dict_end.set(r, root_end.get());
  u.fw_start.set(r, word.get());
  u.fw_end.set(r, word_end.get());
  const rvm::use::Text* phones = action_phones(u, action);
  if (phones == nullptr || !r.insert(*phones, u.dict_start, u.dict_end)) return false;
  // A name is told only once the phones are in.
  bool found = false;
  const Given g = action_reading(r, u, action, word, &found);
  if (!found) return false;

  // The stress stays on a phrase's only word, on a word the user gave a
  // stress or an accent, on a word joined to the next by a hyphen and where
  // the action keeps it; a quoted word gets its phones and nothing more.
  auto word_is = [&](const rvm::use::Value& v) { return r.scan(u.fw_start, u.word, rvm::rightwards, rvm::unfenced) && r.is(v); };
  bool keep = lang_common::words::one_word_phrase(r, u.word, u.major_start, u.major_end);
  if (!keep) keep = !word_is(u.annot_none);
  if (!keep) {
    if (r.call(u.in_quotes, word, word_end)) return true;
    keep = r.call(u.hyphen, word, word_end) || g.keep_stress;
  }
  if (!keep) r.mark(u.stress_level, u.funct_word_stress.get(r), u.fw_start, u.fw_end);

  // A word that already has a category keeps it and its subcategory.
  if (word_is(u.c_undef) && r.mark(*g.category, u.fw_start, u.fw_end)) r.mark(*g.subcat, u.fw_start, u.fw_end);
  return true;
}

#define IS_ITAL_DETERM_USES(X)                   \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Value, det, "word.category=det")             \
  X(Value, dem, "word.category=dem")             \
  X(Value, vowel, "inp.letter_type=vow")         \
  X(Set, determiners, "determiners.whole")       \
  X(Set, more_determiners, "determiners.more")   \
  X(Set, stems, "determiners.stems")
RVM_USES(IsItalDetermUses, IS_ITAL_DETERM_USES);

bool is_ital_determ(rvm::Rule& r, const IsItalDetermUses& u, PtrVar word, PtrVar word_end) {
  auto word_is = [&](const rvm::use::Value& v) { return r.scan(word, u.word, rvm::rightwards, rvm::unfenced) && r.is(v); };
  if (word_is(u.det) || word_is(u.dem)) return true;
  if (r.in_set(u.determiners, u.inp, word, word_end) || r.in_set(u.more_determiners, u.inp, word, word_end))
    return true;
  // A stem and one vowel after it.
  const std::vector<uint32_t> letters = word_stage::tokens_from_to(r, u.inp, word.get(), word_end.get());
  if (letters.size() < 2 || !r.token_is(letters.back(), u.vowel)) return false;
  const PtrVar stem_end = r.ptr_local(rvm::tok_left(letters.back()));
  return r.in_set(u.stems, u.inp, word, stem_end);
}

}  // namespace

RVM_SHARED_LOCALS(ital_funct_words, 2);
RVM_SHARED_LOCALS(is_ital_determ, 2);

}  // namespace itit61::categories
