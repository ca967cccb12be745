// The category driver's hooks: each runs its Finnish rule while Finnish is
// in force. The dictionary and function-word hooks answer what their rule
// answers, so that a word neither knows goes on to the content words; in
// another language they succeed having done nothing. The others succeed
// whatever their rule answers. The driver hands a word's start twice and
// the stem's end (the word's end less a clitic taken off) before the
// word's end; the Finnish rules read the start, the stem's end and the
// end.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/fifi/categories/categories.h"

namespace fifi::categories {
namespace {

using rvm::PtrVar;

#define DICT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_finnish", "fin_gramm_cat_dict")
RVM_USES(DictHookUses, DICT_HOOK_USES);
#define FUNCT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_finnish", "fin_funct_words")
RVM_USES(FunctHookUses, FUNCT_HOOK_USES);
#define CONTENT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_finnish", "mark_fin_content_word")
RVM_USES(ContentHookUses, CONTENT_HOOK_USES);
#define DISAMBIG_FUNCT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_finnish", "disambig_fin_functword")
RVM_USES(DisambigFunctHookUses, DISAMBIG_FUNCT_HOOK_USES);
#define DISAMBIG_CONTENT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_finnish", "disambig_fin_content_word")
RVM_USES(DisambigContentHookUses, DISAMBIG_CONTENT_HOOK_USES);
#define STRIP_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_finnish", "strip_fin_clitics")
RVM_USES(StripHookUses, STRIP_HOOK_USES);

template <class U>
bool answering_hook(rvm::Rule& r, const U& u, PtrVar word, PtrVar, PtrVar stem_end, PtrVar after) {
  return u.in_force.get(r) != u.language_code.get(r) || r.call(u.callee, word, stem_end, after);
}

bool mark_content_word(rvm::Rule& r, const ContentHookUses& u, PtrVar word, PtrVar, PtrVar stem_end, PtrVar after) {
  if (u.in_force.get(r) == u.language_code.get(r)) r.call(u.callee, word, stem_end, after);
  return true;
}

// The stem's end comes back as the clitic rules leave it.
bool strip_clitics(rvm::Rule& r, const StripHookUses& u, PtrVar word, PtrVar, PtrVar stem_end, PtrVar after) {
  if (u.in_force.get(r) == u.language_code.get(r)) r.call(u.callee, word, stem_end, after);
  return true;
}

// Finnish settles no function word from its neighbours.
bool disambig_fin_functword(rvm::Rule&, const rvm::NoUses&, PtrVar, PtrVar) { return false; }

}  // namespace

RVM_SHARED_AS(gramm_cat_dict_lookup, (answering_hook<DictHookUses>));
RVM_SHARED_AS(mark_function_word, (answering_hook<FunctHookUses>));
RVM_SHARED(mark_content_word);
RVM_SHARED(strip_clitics);
RVM_SHARED_AS(disambiguate_functword, (lang_common::frame::language_hook<DisambigFunctHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(disambiguate_content_word,
              (lang_common::frame::language_hook<DisambigContentHookUses, PtrVar, PtrVar, PtrVar>));
RVM_SHARED(disambig_fin_functword);

}  // namespace fifi::categories
