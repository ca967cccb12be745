// The module hooks of the word-category pass: each keeps the parameters
// every program's pass calls it with and runs the German rule while German
// is in force (in this program it always is).
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/dede61/categories/categories.h"

namespace dede61::categories {
namespace {

using lang_common::frame::language_rule_hook;
using rvm::PtrVar;

#define DICT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "ger_gramm_cat_dict")
RVM_USES(DictHookUses, DICT_HOOK_USES);
#define FUNCTION_WORD_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "ger_funct_words")
RVM_USES(FunctionWordHookUses, FUNCTION_WORD_HOOK_USES);
#define CONTENT_WORD_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "mark_ger_content_word")
RVM_USES(ContentWordHookUses, CONTENT_WORD_HOOK_USES);
#define SUBCATEGORY_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "mark_ger_subcategory")
RVM_USES(SubcategoryHookUses, SUBCATEGORY_HOOK_USES);

}  // namespace

RVM_SHARED_AS(gramm_cat_dict_lookup, (language_rule_hook<DictHookUses, PtrVar, PtrVar, PtrVar, PtrVar>));
RVM_SHARED_AS(mark_function_word, (language_rule_hook<FunctionWordHookUses, PtrVar, PtrVar, PtrVar, PtrVar>));
RVM_SHARED_AS(mark_content_word, (language_rule_hook<ContentWordHookUses, PtrVar, PtrVar, PtrVar, PtrVar>));
RVM_SHARED_AS(mark_subcategory, (language_rule_hook<SubcategoryHookUses, PtrVar, PtrVar, PtrVar>));

}  // namespace dede61::categories
