// The category dictionary: a closed-class word it holds gets, in one step,
// the phones of its action, its four category marks, the action's stress
// level and a root morph over the whole word, so that the word stage
// neither analyses nor letter-converts it. Four actions give no phones and
// no root: their words are left to the letter rules, whose vowels the
// content-word disambiguation may still change.
#include "Engine/Languages/ptbr/categories/categories.h"
#include "Engine/Languages/ptbr/categories/dictionary.inc"

namespace ptbr::categories {
namespace {

using rvm::PtrVar;
using rvm::use::Text;
using rvm::use::Value;

#define CATEGORY_ACTION_PHONES_p(X, code) X(Text, p_##code, "categories.c" #code)
#define CATEGORY_ACTION_PHONES_n(X, code)
#define CATEGORY_ACTION_USE(X, code, cat, cat2, sub, num, stress, phones) \
  X(Action, a_##code, "category_dictionary:c" #code) CATEGORY_ACTION_PHONES_##phones(X, code)
#define POR_GRAMM_CAT_DICT_USES(X)                                                                           \
  X(Stream, word, "word")                                                                                    \
  X(Dictionary, dict, "category_dictionary")                                                                 \
  X(Field, stress_level, "word.stress_level")                                                                \
  X(Value, c_undef, "word.category=undef") X(Value, c_prep, "word.category=prep")                           \
  X(Value, c_bare, "word.category=bare") X(Value, c_relpro, "word.category=relpro")                         \
  X(Value, c_coord, "word.category=coord") X(Value, c_subord, "word.category=subord")                       \
  X(Value, c_neg, "word.category=neg") X(Value, c_adv, "word.category=adv")                                 \
  X(Value, c_nounadj, "word.category=nounadj") X(Value, c_verb, "word.category=verb")                       \
  X(Value, k_nondef, "word.cat2=nondef") X(Value, k_det, "word.cat2=det") X(Value, k_pro, "word.cat2=pro")  \
  X(Value, k_pro_det, "word.cat2=pro_det") X(Value, k_inflect, "word.cat2=inflect")                         \
  X(Value, s_noSC, "word.subcat=noSC") X(Value, s_def, "word.subcat=def") X(Value, s_para, "word.subcat=para") \
  X(Value, s_dem, "word.subcat=dem") X(Value, s_subj, "word.subcat=subj") X(Value, s_obj, "word.subcat=obj")  \
  X(Value, s_degree, "word.subcat=degree") X(Value, s_a, "word.subcat=a") X(Value, s_mais, "word.subcat=mais") \
  X(Value, s_pelo, "word.subcat=pelo") X(Value, s_interrog, "word.subcat=interrog")                         \
  X(Value, s_e, "word.subcat=e") X(Value, s_ou, "word.subcat=ou") X(Value, s_so, "word.subcat=so")          \
  X(Value, s_todo, "word.subcat=todo") X(Value, s_ser, "word.subcat=ser")                                   \
  X(Value, n_unknown, "word.number=unknown") X(Value, n_sg, "word.number=sg") X(Value, n_pl, "word.number=pl") \
  X(Value, str, "word.annot=str") X(Value, acc, "word.annot=acc") X(Value, str_acc, "word.annot=str_acc")    \
  X(Value, open_ordinal, "word.reproc=numbr")                                                               \
  X(TokenField, default_category, "default_word_record.category")                                           \
  X(TokenField, default_cat2, "default_word_record.cat2")                                                   \
  X(TokenField, default_subcat, "default_word_record.subcat")                                               \
  X(TokenField, default_number, "default_word_record.number")                                               \
  X(Short, unstressed, "stress_unstressed")                                                                  \
  X(Short, reduced, "stress_reduced")                                                                        \
  X(Short, full, "stress_full")                                                                              \
  X(Short, flag_yes, "flag_yes")                                                                             \
  X(Short, flag_no, "flag_no")                                                                               \
  X(Text, root_morph, "words.root_morph")                                                                    \
  X(Rule, followed_by_hyphen, "followed_by_hyphen")                                                          \
  X(Rule, in_quotes, "in_quotes")                                                                            \
  PTBR_CATEGORY_ACTIONS(CATEGORY_ACTION_USE, X)
RVM_USES(PorGrammCatDictUses, POR_GRAMM_CAT_DICT_USES);

// The working record of one lookup: the four marks, the stress level,
// the action's phones (none for the four that leave the word to the
// letter rules) and the root-morph flag.
struct Record {
  Value category, cat2, subcat, number;
  int16_t stress;
  const Text* phones = nullptr;
  int16_t root_flag;
};

// The stress level an action writes (the record's own -1 where it writes
// none).
int16_t action_stress(rvm::Rule& r, const PorGrammCatDictUses& u, int stress) {
  if (stress > 0) return u.full.get(r);
  if (stress == 0) return u.reduced.get(r);
  return u.unstressed.get(r);
}

bool action_record(rvm::Rule& r, const PorGrammCatDictUses& u, int32_t action, Record* rec) {
  // The action's level by its name in the list.
  constexpr int m1 = -1, zero = 0, one = 1;
#define CATEGORY_ACTION_GIVES_p(code) &u.p_##code
#define CATEGORY_ACTION_GIVES_n(code) nullptr
#define CATEGORY_ACTION_CASE(X, code, cat, c2, sub, num, st, ph)                              \
  if (action == u.a_##code) {                                                                 \
    rec->category = u.c_##cat;                                                                \
    rec->cat2 = u.k_##c2;                                                                     \
    rec->subcat = u.s_##sub;                                                                  \
    rec->number = u.n_##num;                                                                  \
    rec->stress = action_stress(r, u, st);                                                    \
    rec->phones = CATEGORY_ACTION_GIVES_##ph(code);                                           \
    if (rec->phones == nullptr) rec->root_flag = u.flag_no.get(r);                            \
    return true;                                                                              \
  }
  PTBR_CATEGORY_ACTIONS(CATEGORY_ACTION_CASE, X)
#undef CATEGORY_ACTION_CASE
#undef CATEGORY_ACTION_GIVES_p
#undef CATEGORY_ACTION_GIVES_n
  return false;
}

bool por_gramm_cat_dict(rvm::Rule& r, const PorGrammCatDictUses& u, PtrVar word, PtrVar after) {
  auto word_is = [&](const Value& v) { return r.scan(word, u.word, rvm::rightwards, rvm::unfenced) && r.is(v); };
  // An ordinal the number reader left open for its plural is no closed-class
  // word, though it is spelled as one (os 2º colocados: segundo, the
  // preposition): the dictionary's phones would keep the singular the
  // agreement in the phrase adds to (segundos), where segundo was said.
  if (word_is(u.open_ordinal)) return false;
  const int32_t action = r.lookup(u.dict, word, after);
  if (action < 0) return false;
  Record rec{u.c_undef, u.k_nondef, u.s_noSC, u.n_unknown, u.unstressed.get(r), nullptr, u.flag_yes.get(r)};
  if (!action_record(r, u, action, &rec)) return false;
  if (rec.phones != nullptr && !r.insert(*rec.phones, word, after)) return false;

  // A stress or accent the user gave, and a word joined to the next by a
  // hyphen, keep their level; a quoted word is taken as a fresh word (its
  // marks the template's first values) and keeps its level too.
  if (!(word_is(u.str) || word_is(u.acc) || word_is(u.str_acc)) && !r.call(u.followed_by_hyphen, word, after)) {
    if (r.call(u.in_quotes, word, after)) {
      // The template's values of the same fields.
      rec.category.value = u.default_category.get(r);
      rec.cat2.value = u.default_cat2.get(r);
      rec.subcat.value = u.default_subcat.get(r);
      rec.number.value = u.default_number.get(r);
    } else {
      r.mark(u.stress_level, rec.stress, word, after);
    }
  }
  // All four, also where they hold their first values.
  r.mark(rec.category, word, after);
  r.mark(rec.cat2, word, after);
  r.mark(rec.subcat, word, after);
  r.mark(rec.number, word, after);
  if (rec.root_flag == u.flag_yes.get(r)) r.insert(u.root_morph, word, after);
  return true;
}

}  // namespace

RVM_SHARED(por_gramm_cat_dict);

}  // namespace ptbr::categories
