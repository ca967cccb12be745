// The category driver's hooks: each runs its Portuguese rule while
// Portuguese is in force. The dictionary and function-word hooks answer
// what their rule answers, so that a word neither knows goes on to the
// content words; in another language they succeed having done nothing,
// and the driver then asks nothing more of them. The others succeed
// whatever their rule answers.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/ptbr/categories/categories.h"

namespace ptbr::categories {
namespace {

using rvm::PtrVar;

#define DICT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "por_gramm_cat_dict")
RVM_USES(DictHookUses, DICT_HOOK_USES);
#define FUNCT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "mark_por_funct_words")
RVM_USES(FunctHookUses, FUNCT_HOOK_USES);
#define SUBCATEGORY_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "mark_por_subcategory")
RVM_USES(SubcategoryHookUses, SUBCATEGORY_HOOK_USES);
#define DISAMBIG_FUNCT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "disambig_por_functword")
RVM_USES(DisambigFunctHookUses, DISAMBIG_FUNCT_HOOK_USES);
#define SINGLE_WORD_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "disambig_por_single_word")
RVM_USES(SingleWordHookUses, SINGLE_WORD_HOOK_USES);

// The driver passes the word twice and its end twice; the rules read the
// outer pair.
template <class U>
bool outer_pair(rvm::Rule& r, const U& u, PtrVar word, PtrVar, PtrVar, PtrVar word_end) {
  return u.in_force.get(r) != u.language_code.get(r) || r.call(u.callee, word, word_end);
}

bool mark_subcategory(rvm::Rule& r, const SubcategoryHookUses& u, PtrVar word, PtrVar, PtrVar word_end) {
  if (u.in_force.get(r) == u.language_code.get(r)) r.call(u.callee, word, word_end);
  return true;
}

}  // namespace

RVM_SHARED_AS(gramm_cat_dict_lookup, (outer_pair<DictHookUses>));
RVM_SHARED_AS(mark_function_word, (outer_pair<FunctHookUses>));
RVM_SHARED(mark_subcategory);
RVM_SHARED_AS(disambiguate_functword, (lang_common::frame::language_hook<DisambigFunctHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(disambiguate_single_word, (lang_common::frame::language_hook<SingleWordHookUses, PtrVar, PtrVar>));

}  // namespace ptbr::categories
