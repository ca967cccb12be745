// The word-category pass's language hooks: the pass, which other programs
// share, hands each word to them with the parameters every program's pass
// gives; while French is in force each runs the French rule on the word
// and its end. The dictionary's hook answers what the dictionary answers
// (in another language it succeeds, having done nothing); the others
// succeed whatever the French rule answers.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/frfr61/categories/categories.h"

namespace frfr61::categories {
namespace {

using rvm::PtrVar;

#define FREN_DICT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "fren_gramm_cat_dict")
RVM_USES(FrenDictHookUses, FREN_DICT_HOOK_USES);
#define FREN_CONTENT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "mark_fren_content_word")
RVM_USES(FrenContentHookUses, FREN_CONTENT_HOOK_USES);
#define FREN_SUBCATEGORY_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "mark_fren_subcategory")
RVM_USES(FrenSubcategoryHookUses, FREN_SUBCATEGORY_HOOK_USES);
#define FREN_DISAMBIG_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "disambig_fren_content_word")
RVM_USES(FrenDisambigHookUses, FREN_DISAMBIG_HOOK_USES);
#define FREN_SINGLE_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_french", "disambig_fren_single_word")
RVM_USES(FrenSingleHookUses, FREN_SINGLE_HOOK_USES);

bool french(rvm::Rule& r, const auto& u) { return u.in_force.get(r) == u.language_code.get(r); }

// The dictionary's marks stand only when it found the word: the rule runs
// inside the call's own test, which its failure undoes.
bool gramm_cat_dict_lookup(rvm::Rule& r, const FrenDictHookUses& u, PtrVar word, PtrVar, PtrVar, PtrVar word_end) {
  return !french(r, u) || r.test([&] { return r.call(u.callee, word, word_end); });
}

bool mark_content_word(rvm::Rule& r, const FrenContentHookUses& u, PtrVar word, PtrVar, PtrVar, PtrVar word_end) {
  if (french(r, u)) r.call(u.callee, word, word_end);
  return true;
}

bool mark_subcategory(rvm::Rule& r, const FrenSubcategoryHookUses& u, PtrVar word, PtrVar, PtrVar word_end) {
  if (french(r, u)) r.call(u.callee, word, word_end);
  return true;
}

bool disambiguate_content_word(rvm::Rule& r, const FrenDisambigHookUses& u, PtrVar word, PtrVar, PtrVar word_end) {
  if (french(r, u)) r.call(u.callee, word, word_end);
  return true;
}

bool disambiguate_single_word(rvm::Rule& r, const FrenSingleHookUses& u, PtrVar start, PtrVar end) {
  if (french(r, u)) r.call(u.callee, start, end);
  return true;
}

}  // namespace

RVM_SHARED(gramm_cat_dict_lookup);
RVM_SHARED(mark_content_word);
RVM_SHARED(mark_subcategory);
RVM_SHARED(disambiguate_content_word);
RVM_SHARED(disambiguate_single_word);

}  // namespace frfr61::categories
