// The three primitives every stress and category rule uses: marking and
// lowering a word's stress, and the end of a word's root.
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::stress {
namespace {

// ---------------------------------------------------------------------------
// Primitives.

#define MARK_STRESS_USES(X)                   \
  X(Stream, word, "word")                     \
  X(Field, stress_level, "word.stress_level") \
  X(Value, str, "word.annot=str")             \
  X(Value, str_acc, "word.annot=str_acc")
RVM_USES(MarkStressUses, MARK_STRESS_USES);

// A word the user stressed keeps its level; an accent annotation alone
// does not protect it.
bool mark_word_stress(rvm::Rule& r, const MarkStressUses& u, rvm::PtrVar word_start, rvm::ShortVar value) {
  const rvm::PtrVar word_end = r.ptr_local();
  const uint32_t token = r.cross(word_start, u.word, rvm::rightwards, rvm::Fencing::fenced, word_end);
  if (token == 0 || r.token_is_any(token, u.str, u.str_acc)) return true;
  r.mark(u.stress_level, value.get(), word_start, word_end);
  return true;
}

#define DEMOTE_USES(X)                        \
  X(Stream, word, "word")                     \
  X(Field, stress_level, "word.stress_level") \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DemoteUses, DEMOTE_USES);

bool demote_word(rvm::Rule& r, const DemoteUses& u, rvm::PtrVar word_start, rvm::ShortVar value) {
  const uint32_t token = r.next_token(word_start.get(r), u.word);
  if (token != 0 && r.field(token, u.stress_level) <= value.get()) return false;
  r.call(u.mark, word_start, value);
  return true;
}

#define FIND_ROOT_USES(X)               \
  X(Fence, word, "word")                \
  X(Stream, morph, "morph")             \
  X(Value, clitic, "morph.type=clitic") \
  X(Value, suf, "morph.name=suf")
RVM_USES(FindRootUses, FIND_ROOT_USES);

// From the word's end leftwards: its clitics, then at most one suffix; the
// root ends where that stops. The scan may not leave the word.
bool find_root(rvm::Rule& r, const FindRootUses& u, rvm::PtrVar root_end, rvm::PtrVar word_end) {
  if (!r.scan(word_end, u.morph, rvm::leftwards)) return true;
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    const uint32_t m = r.token_at_scan(u.morph);
    if (!r.token_is(m, u.clitic) || !r.over_token()) break;
  }
  if (r.token_is(r.token_at_scan(u.morph), u.suf)) r.over_token();
  r.keep_scan(root_end);
  return true;
}

}  // namespace

RVM_SHARED(mark_word_stress);
RVM_SHARED(demote_word);
RVM_SHARED(find_root);

}  // namespace lang_common::stress
