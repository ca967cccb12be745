// The word level's loop over a sentence's words, which German and the
// French programs bind, and the deletion of a stretch of morphs.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/words/words_rules.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace lang_common::words {
namespace {

using rvm::PtrVar;

#define WORD_LEVEL_RULES_USES(X)         \
  X(Stream, word, "word")                \
  X(Ptr, word_start, "cur_word_start")   \
  X(Ptr, word_end, "cur_word_end")       \
  X(Short, spr, "spr_word")              \
  X(Rule, is_spr, "is_spr")              \
  X(Rule, symbolic, "symbolic_rules")
RVM_USES(WordLevelRulesUses, WORD_LEVEL_RULES_USES);

// Every word token after first up to the first one after last, each run
// through the language's word pipeline (symbolic_rules) with the
// phonetic-input flag raised while a phonetic block is in hand. The loop
// goes on from the word's own token, so what the pipeline leaves in the
// current-word globals does not move it. The sentence loop hands the stage
// a window that grows by a word at a time from the sentence's start: first
// moves on to last, so the next window starts where this one ended and
// every word goes through the pipeline once. Run again, the pipeline would
// redo the syllables, stress and phone adjustments of words the speech
// stage has already timed.
bool word_loop(rvm::Rule& r, const WordLevelRulesUses& u, PtrVar first, PtrVar last) {
  r.clear_fence();
  rvm::Walk walk = r.walk();
  const PtrVar after_marker = r.ptr_local();
  const uint32_t stop = last.get() == 0 ? 0 : r.token_after(last.get(), u.word);
  uint32_t t = first.get() == 0 ? 0 : r.token_after(first.get(), u.word);
  while (t != 0 && t != stop) {
    u.word_start.set(r, rvm::tok_left(t));
    u.word_end.set(r, rvm::tok_right(t));
    if (r.call(u.is_spr, u.word_start, after_marker)) u.spr.set(r, int16_t{1});
    r.call(u.symbolic);
    u.spr.set(r, int16_t{0});
    t = r.token_after(rvm::tok_right(t), u.word);
    walk.step();
  }
  return first.set(r, last.get());
}

bool word_level_rules(rvm::Rule& r, const WordLevelRulesUses& u, PtrVar first, PtrVar last) {
  return word_loop(r, u, first, last);
}

// The French text module hands each of its stages its own integer first,
// which the word loop has no use for.
bool french_word_level_rules(rvm::Rule& r, const WordLevelRulesUses& u, rvm::ShortVar, PtrVar first, PtrVar last) {
  return word_loop(r, u, first, last);
}

#define DELETE_MORPHS_USES(X) X(Stream, morph, "morph")
RVM_USES(DeleteMorphsUses, DELETE_MORPHS_USES);

// The morphs between a and b go, with the mark at a: the neighbour on the
// left takes the stretch.
bool delete_morph_from_left(rvm::Rule& r, const DeleteMorphsUses& u, PtrVar a, PtrVar b) {
  return delete_range(r, u.morph, a, b, true);
}

}  // namespace

RVM_SHARED_LOCALS(word_level_rules, 1);
RVM_SHARED(delete_morph_from_left);
namespace french_form {
RVM_SHARED_DECL(word_level_rules);
constexpr ::rvm::SharedRule word_level_rules_rule = ::rvm::shared_rule<french_word_level_rules, 1>("word_level_rules");
}  // namespace french_form

}  // namespace lang_common::words
