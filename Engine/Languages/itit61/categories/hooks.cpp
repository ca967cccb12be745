// The category driver's hooks that hand a word to the Italian rules while
// Italian is in force. The function-word hook answers what the dictionary
// answers, so that a word it does not hold goes to the content words; the
// others succeed whatever their rule answers.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/itit61/categories/categories.h"

namespace itit61::categories {
namespace {

using rvm::PtrVar;

#define FUNCT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "language_italian", "ital_funct_words")
RVM_USES(FunctHookUses, FUNCT_HOOK_USES);
#define DISAMBIG_FUNCT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "language_italian", "disambig_ital_functword")
RVM_USES(DisambigFunctHookUses, DISAMBIG_FUNCT_HOOK_USES);
#define SUBCATEGORY_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "language_italian", "mark_ital_subcategory")
RVM_USES(SubcategoryHookUses, SUBCATEGORY_HOOK_USES);

bool italian(rvm::Rule& r, const auto& u) { return u.in_force.get(r) == u.language_code.get(r); }

// The dictionary is asked for the root; the word's marks follow it.
bool mark_function_word(rvm::Rule& r, const FunctHookUses& u, PtrVar word, PtrVar root, PtrVar root_end,
                        PtrVar word_end) {
  return !italian(r, u) || r.call(u.callee, root, root_end, word, word_end);
}

bool mark_subcategory(rvm::Rule& r, const SubcategoryHookUses& u, PtrVar word, PtrVar, PtrVar word_end) {
  if (italian(r, u)) r.call(u.callee, word, word_end);
  return true;
}

}  // namespace

RVM_SHARED(mark_function_word);
RVM_SHARED_AS(disambiguate_functword, (lang_common::frame::language_hook<DisambigFunctHookUses, PtrVar, PtrVar>));
RVM_SHARED(mark_subcategory);

}  // namespace itit61::categories
