// The German category dictionary: the closed-class words, each giving the
// word in one step its category and subcategory, its phones and a root
// morph, and a stress level by a fixed order of tests (a quoted or
// annotated word keeps its own, a pronoun is never a name, a capitalised
// word in mid-sentence is a name, a word before a hyphen keeps its own).
#include "Engine/Languages/dede61/categories/categories.h"
#include "Engine/Languages/dede61/categories/dictionary.inc"

namespace dede61::categories {
namespace {

using rvm::PtrVar;

// How an action goes beyond its category, subcategory and phones.
enum class Kind : uint8_t {
  plain,
  nan,      // never read as a proper name: stress level -1 whatever its shape
  none,     // no phones and no root morph
  context,  // its phones and article marks only right after the article mark
};
// The stress class: -1 an unstressed function word, 0 unstressed, or the
// word's level kept.
enum class Stress : uint8_t { funct, zero, keep };

#define CATEGORY_DICT_USES(X)                          \
  X(Stream, inp, "inp")                                \
  X(Stream, word, "word")                              \
  X(Stream, phone, "phone")                            \
  X(Stream, morph, "morph")                            \
  X(Dictionary, dict, "category_dictionary")           \
  X(Ptr, act_left, "act_left")                         \
  X(Ptr, act_right, "act_right")                       \
  X(Field, stress_level, "word.stress_level")          \
  X(Value, str, "word.annot=str")                      \
  X(Value, acc, "word.annot=acc")                      \
  X(Value, str_acc, "word.annot=str_acc")              \
  X(Value, noun, "word.category=noun")                 \
  X(Text, root_morph, "catdict.root_morph")            \
  X(Text, refused_after, "catdict.refused_after")      \
  X(Text, article_mark, "catdict.article_mark")        \
  X(Rule, in_quotes, "in_quotes")                      \
  X(Rule, proper_name, "is_proper_name")               \
  X(Rule, hyphen, "followed_by_hyphen")                \
  DEDE61_CATEGORY_DICTIONARY_USES(X)
RVM_USES(CategoryDictUses, CATEGORY_DICT_USES);

struct Entry {
  const rvm::use::Action* action;
  const rvm::use::Text* phones;
  const rvm::use::Value* category;
  const rvm::use::Value* subcat;
  Stress stress;
  Kind kind;
};

bool ger_gramm_cat_dict(rvm::Rule& r, const CategoryDictUses& u, PtrVar word_left, PtrVar, PtrVar,
                        PtrVar word_right) {
  const int32_t code = r.lookup(u.dict, word_left, word_right);
  if (code < 0) return false;
#define CATEGORY_DICT_PHONES(act, cat, sub, stress, kind) \
  Entry{&u.a_##act, &u.p_##act, &u.cat_##cat, &u.sub_##sub, Stress::stress, Kind::kind},
#define CATEGORY_DICT_BARE(act, cat, sub, stress, kind) \
  Entry{&u.a_##act, nullptr, &u.cat_##cat, &u.sub_##sub, Stress::stress, Kind::kind},
  const Entry entries[] = {DEDE61_CATEGORY_DICTIONARY_ROWS(CATEGORY_DICT_PHONES, CATEGORY_DICT_BARE)};
#undef CATEGORY_DICT_PHONES
#undef CATEGORY_DICT_BARE
  const Entry* e = nullptr;
  for (const Entry& x : entries)
    if (*x.action == code) e = &x;
  if (e == nullptr) return false;
  u.act_left.set(r, word_left.get());
  u.act_right.set(r, word_right.get());
  const uint32_t left = u.act_left.get(r), right = u.act_right.get(r);

  // A word that holds morphs already has been taken apart by an earlier
  // reader and is not the dictionary's. (Every word's edges are marks of
  // the morph stream here, so a word without morphs lies at one point of
  // it: such a word is looked up.)
  if (r.token_between(left, right, u.morph) != 0) return false;
  // A contraction ("wie's") is no dictionary word.
  if (r.scan(u.act_right, u.inp, rvm::rightwards) && r.text(u.refused_after)) return false;

  const rvm::use::Value* category = e->category;
  const rvm::use::Value* subcat = e->subcat;
  const rvm::use::Text* phones = e->phones;
  Stress stress = e->stress;
  bool keep_morphs = e->kind == Kind::none;
  const bool not_a_name = e->kind == Kind::nan;
  if (e->kind == Kind::context && !(r.scan(u.act_left, u.inp, rvm::leftwards) && r.text(u.article_mark))) {
    phones = nullptr;
    category = &u.cat_undef;
    subcat = &u.sub_non;
    stress = Stress::keep;
  }
  if (phones != nullptr && !r.insert(*phones, u.act_left, u.act_right)) return false;

  auto level = [&](int16_t n) { return r.mark(u.stress_level, n, u.act_left, u.act_right); };
  const bool annotated = r.scan(u.act_left, u.word, rvm::rightwards) && (r.is(u.str) || r.is(u.acc) || r.is(u.str_acc));
  bool marked = true;
  if (stress == Stress::keep || annotated || r.call(u.in_quotes, u.act_left, u.act_right)) {
  } else if (not_a_name) {
    marked = level(-1);
  } else if (r.call(u.proper_name, u.act_left)) {
    category = &u.noun;
    marked = level(1);
  } else if (r.call(u.hyphen, u.act_left, u.act_right)) {
  } else {
    marked = level(stress == Stress::zero ? 0 : -1);
  }
  if (!(marked && r.mark(*category, u.act_left, u.act_right) && r.mark(*subcat, u.act_left, u.act_right)))
    return false;
  if (!keep_morphs && !r.insert(u.root_morph, u.act_left, u.act_right)) return false;
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(ger_gramm_cat_dict, 4);

}  // namespace dede61::categories
