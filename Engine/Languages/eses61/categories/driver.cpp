// The category driver: every word of the major phrase gets a first
// category, from the function words or else the content words; then two
// disambiguation passes run over the same words, a decision of the first
// pass visible to the neighbours in the second. The language hooks hand a
// word to the Spanish rules while Spanish is the language in force. The
// Italian program runs the same driver with its clitics split off first:
// each word's root (the word less its clitics and prefixes) goes to the
// function-word and content-word hooks beside the word's own marks.
#include "Engine/Languages/common/words/words.h"
#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/frame/hooks.h"

namespace eses61::categories {
namespace {

using rvm::PtrVar;

#define WORD_CATEGORIES_USES(X)                          \
  X(Stream, word, "word")                                \
  X(Value, undef, "word.category=undef")                 \
  X(Field, stress_level, "word.stress_level")            \
  X(Ptr, left, "sent_left_word")                         \
  X(Ptr, last, "sent_last_word")                         \
  X(Short, pass, "gcat_pass")                            \
  X(Short, passes, "gcat_npasses")                       \
  X(Short, limit, "funct_stress_limit")                  \
  X(Short, spr_word, "spr_word_flag")                    \
  X(Rule, printouts, "phrase_level_printouts")           \
  X(Rule, init, "init_gcat_vars")                        \
  X(Rule, is_spr, "is_spr")                              \
  X(Rule, function_word, "mark_function_word")           \
  X(Rule, content_word, "mark_content_word")             \
  X(Rule, disambig_function, "disambiguate_functword")   \
  X(Rule, disambig_content, "disambiguate_content_word") \
  X(Rule, subcategory, "mark_subcategory")               \
  X(Rule, init_word_ptrs, "init_word_ptrs")
RVM_USES(WordCategoriesUses, WORD_CATEGORIES_USES);

// Italian's pass: the root is the word until the clitic hook moves its
// edges inwards; a number word the clitic hook categorised is not tagged
// again.
#define ITALIAN_WORD_CATEGORIES_USES(X) \
  WORD_CATEGORIES_USES(X)               \
  X(Rule, strip, "strip_clitics")
RVM_USES(ItalianWordCategoriesUses, ITALIAN_WORD_CATEGORIES_USES);

// Without the clitic hook (Spanish) the root's marks stay unbound: the
// Spanish hooks read only the word's own.
template <class U>
bool mark_word_categories(rvm::Rule& r, const U& u) {
  r.clear_fence();
  r.call(u.printouts);
  r.call(u.init);
  const PtrVar w = r.ptr_local(), w_end = r.ptr_local(), root = r.ptr_local(), root_end = r.ptr_local(),
               spr_after = r.ptr_local();
  // Each word of the phrase in turn, from the last mark before its token
  // to the mark after it; the walk ends at the phrase's last word's end,
  // taken the same way.
  auto each_word = [&](auto&& visit) {
    uint32_t at = r.before_token(u.left.get(r), u.word);
    const uint32_t stop = r.before_token(u.last.get(r), u.word);
    auto walk = r.walk();
    for (int guard = 0; at != 0 && at != stop && guard < lang_common::words::kMaxMarks; ++guard) {
      walk.step();
      const uint32_t token = r.next_token(at, u.word);
      if (token == 0) break;
      w.set(r, at);
      w_end.set(r, rvm::tok_right(token));
      visit(token);
      at = r.before_token(rvm::tok_right(token), u.word);
    }
  };

  each_word([&](uint32_t token) {
    if (r.call(u.is_spr, w, spr_after)) return;
    if constexpr (requires { u.strip; }) {
      root.set(r, w.get());
      root_end.set(r, w_end.get());
      r.call(u.strip, w, root, root_end, w_end);
    }
    // A word that already has a category keeps it.
    if (r.token_is(token, u.undef) && !r.call(u.function_word, w, root, root_end, w_end))
      r.call(u.content_word, w, root, root_end, w_end);
    u.spr_word.set(r, int16_t{0});
  });
  r.call(u.printouts);
  // A one-word sentence keeps its first category.
  if (lang_common::words::one_word_phrase(r, u.word, u.left, u.last)) return true;

  const int16_t bound = u.passes.get(r);
  for (u.pass.set(r, int16_t{1}); u.pass.get(r) <= bound; u.pass.set(r, static_cast<int16_t>(u.pass.get(r) + 1))) {
    each_word([&](uint32_t token) {
      if (r.field(token, u.stress_level) < u.limit.get(r)) {
        // A function word the function-word rules categorised stays so.
        if (r.token_is(token, u.undef)) r.call(u.disambig_function, w, w_end);
      } else {
        r.call(u.disambig_content, w, root_end, w_end);
      }
      r.call(u.subcategory, w, root_end, w_end);
      r.call(u.init_word_ptrs);
    });
  }
  return true;
}

bool init_word_ptrs(rvm::Rule& r, const rvm::NoUses&) {
  r.clear_fence();
  return true;
}

// The hooks of the driver: the Spanish rule behind each runs while Spanish
// is in force; for another language a hook does nothing. Only the
// function-word hook answers its rule's result, which chooses the
// content-word path when it fails.
#define FUNCTION_WORD_HOOK_USES(X) SPANISH_HOOK_USES(X, "span_funct_words")
RVM_USES(FunctionWordHookUses, FUNCTION_WORD_HOOK_USES);
bool mark_function_word(rvm::Rule& r, const FunctionWordHookUses& u, PtrVar start, PtrVar, PtrVar, PtrVar end) {
  if (u.lang.get(r) != u.spanish.get(r)) return true;
  return r.call(u.callee, start, end);
}

#define CONTENT_WORD_HOOK_USES(X) SPANISH_HOOK_USES(X, "mark_span_content_word")
RVM_USES(ContentWordHookUses, CONTENT_WORD_HOOK_USES);
bool mark_content_word(rvm::Rule& r, const ContentWordHookUses& u, PtrVar start, PtrVar, PtrVar, PtrVar end) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.callee, start, end);
  return true;
}

#define DISAMBIG_CONTENT_HOOK_USES(X) SPANISH_HOOK_USES(X, "disambig_span_content_word")
RVM_USES(DisambigContentHookUses, DISAMBIG_CONTENT_HOOK_USES);
bool disambiguate_content_word(rvm::Rule& r, const DisambigContentHookUses& u, PtrVar start, PtrVar, PtrVar end) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.callee, start, end);
  return true;
}

#define DISAMBIG_FUNCTION_HOOK_USES(X) SPANISH_HOOK_USES(X, "disambig_span_functword")
RVM_USES(DisambigFunctionHookUses, DISAMBIG_FUNCTION_HOOK_USES);
bool disambiguate_functword(rvm::Rule& r, const DisambigFunctionHookUses& u, PtrVar start, PtrVar end) {
  return frame::spanish_hook(r, u, start, end);
}

#define SUBCATEGORY_HOOK_USES(X) SPANISH_HOOK_USES(X, "mark_span_subcategory")
RVM_USES(SubcategoryHookUses, SUBCATEGORY_HOOK_USES);
bool mark_subcategory(rvm::Rule& r, const SubcategoryHookUses& u, PtrVar start, PtrVar, PtrVar end) {
  if (u.lang.get(r) == u.spanish.get(r)) r.call(u.callee, start, end);
  return true;
}

}  // namespace

RVM_SHARED_DECL(mark_word_categories);
constexpr rvm::SharedRule mark_word_categories_rule =
    rvm::shared_rule<mark_word_categories<WordCategoriesUses>, 6>("mark_word_categories");
namespace italian_form {
RVM_SHARED_DECL(mark_word_categories);
constexpr rvm::SharedRule mark_word_categories_rule =
    rvm::shared_rule<mark_word_categories<ItalianWordCategoriesUses>, 6>("mark_word_categories");
}  // namespace italian_form
RVM_SHARED(init_word_ptrs);
RVM_SHARED(mark_function_word);
RVM_SHARED(mark_content_word);
RVM_SHARED(disambiguate_content_word);
RVM_SHARED(disambiguate_functword);
RVM_SHARED(mark_subcategory);

}  // namespace eses61::categories
