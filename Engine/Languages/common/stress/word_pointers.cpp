// The word pointers every word-by-word pass shares: the current word, the
// part of it the morph analysis has not split yet, and up to three words
// on each side of it inside its intonation phrase.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/stress/word_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::stress {
namespace {

RVM_USES(CurrentPtrsUses, CURRENT_PTRS_USES);

bool init_current_word_ptrs(rvm::Rule& r, const CurrentPtrsUses& u) {
  clear_current_word_ptrs(r, u);
  return true;
}

RVM_USES(AdjacentPtrsUses, ADJACENT_PTRS_USES);

bool init_adjacent_word_ptrs(rvm::Rule& r, const AdjacentPtrsUses& u) {
  clear_adjacent_word_ptrs(r, u);
  return true;
}

#define WORD_PTRS_USES(X)                           \
  X(Rule, init_current, "init_current_word_ptrs")   \
  X(Rule, init_adjacent, "init_adjacent_word_ptrs")
RVM_USES(WordPtrsUses, WORD_PTRS_USES);

bool init_word_ptrs(rvm::Rule& r, const WordPtrsUses& u) {
  r.call(u.init_current);
  r.call(u.init_adjacent);
  return true;
}

// Its direct form, for a program that binds the two common bodies: the
// view holds their rows and runs them straight.
#define WORD_PTRS_DIRECT_USES(X) CURRENT_PTRS_USES(X) ADJACENT_PTRS_ROWS(X)
RVM_USES(WordPtrsDirectUses, WORD_PTRS_DIRECT_USES);

bool init_word_ptrs_direct(rvm::Rule& r, const WordPtrsDirectUses& u) {
  clear_current_word_ptrs(r, u);
  clear_adjacent_word_ptrs(r, u);
  return true;
}

#define SET_ADJACENT_USES(X)                        \
  ADJACENT_PTRS_USES(X)                             \
  X(Stream, word, "word")                           \
  X(Fence, phrase, "inton_phr")                     \
  X(Ptr, cur_word_start, "cur_word_start")          \
  X(Ptr, cur_word_end, "cur_word_end")              \
  X(Rule, init_adjacent, "init_adjacent_word_ptrs")
RVM_USES(SetAdjacentUses, SET_ADJACENT_USES);

// One neighbour: from the edge of the word before it (in the direction),
// one step to the adjacent mark, which is the neighbour's near edge; then
// across one word token to its far edge. When no token can be crossed
// from there, the near edge moves one mark on and the crossing is tried
// again. The first step is free of the fence when first_free says so;
// every later move is fenced. Both pointers stay null when it fails.
bool find_neighbour(rvm::Rule& r, const SetAdjacentUses& u, const rvm::use::Ptr& from, rvm::Dir d, bool first_free,
                    const rvm::use::Ptr& near, const rvm::use::Ptr& far) {
  const rvm::Fencing first = first_free ? rvm::Fencing::fenced : rvm::unfenced;
  if (!(r.scan(from, u.word, d, first) && r.over_mark() && r.keep_scan(near))) return false;
  const rvm::PtrVar reached = r.ptr_local();
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    if (r.cross(near, u.word, d, rvm::unfenced, reached) != 0) {
      far.set(r, reached.get());
      return true;
    }
    if (!(r.scan(near, u.word, d, rvm::unfenced) && r.over_mark() && r.keep_scan(near))) break;
  }
  near.set(r, u.null_ptr.get(r));
  return false;
}

// kDirect: the common init_adjacent_word_ptrs body runs straight (its
// rows are this view's), for a program that binds that body.
template <bool kDirect>
bool set_adjacent_word_ptrs(rvm::Rule& r, const SetAdjacentUses& u, rvm::ShortVar left_count, rvm::ShortVar right_count) {
  if constexpr (kDirect)
    clear_adjacent_word_ptrs(r, u);
  else
    r.call(u.init_adjacent);
  // On the left the first step from the current word is free, so a word
  // that begins its phrase still takes it; on the right it is fenced, so a
  // word that ends its phrase has no right neighbours.
  const int16_t left = left_count.get(), right = right_count.get();
  if (left >= 1 && find_neighbour(r, u, u.cur_word_start, rvm::leftwards, true, u.prev_end, u.prev_start) && left >= 2 &&
      find_neighbour(r, u, u.prev_start, rvm::leftwards, true, u.prev2_end, u.prev2_start) && left >= 3)
    find_neighbour(r, u, u.prev2_start, rvm::leftwards, true, u.prev3_end, u.prev3_start);
  if (right >= 1 && find_neighbour(r, u, u.cur_word_end, rvm::rightwards, false, u.next_start, u.next_end) &&
      right >= 2 && find_neighbour(r, u, u.next_end, rvm::rightwards, false, u.next2_start, u.next2_end) && right >= 3)
    find_neighbour(r, u, u.next2_end, rvm::rightwards, false, u.next3_start, u.next3_end);
  return true;
}

}  // namespace

RVM_SHARED(init_current_word_ptrs);
RVM_SHARED(init_adjacent_word_ptrs);
RVM_SHARED(init_word_ptrs);
extern const rvm::SharedRule set_adjacent_word_ptrs_rule =
    rvm::shared_rule<set_adjacent_word_ptrs<false>>("set_adjacent_word_ptrs");
namespace direct_form {
extern const rvm::SharedRule init_word_ptrs_rule = rvm::shared_rule<init_word_ptrs_direct>("init_word_ptrs");
extern const rvm::SharedRule set_adjacent_word_ptrs_rule =
    rvm::shared_rule<set_adjacent_word_ptrs<true>>("set_adjacent_word_ptrs");
}  // namespace direct_form

}  // namespace lang_common::stress
