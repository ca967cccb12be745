// What the derivational and name-ending strippers share: letter patterns
// read leftwards from a position inside the current morph, the cut through
// the suffix frame, and the repair permissions a stripper hands it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Languages/enus61/word_stress/spelling.h"

// The use-list rows of the letters a suffix rule spells over: the input,
// the suffix fence, and the two letter classes; SUFFIX_FENCED_USES for a
// rule whose fence the suffix fence also is.
#define SUFFIX_LETTER_ROWS(X, FENCE_KIND) \
  X(Stream, inp, "inp")                   \
  X(FENCE_KIND, fence, "suffix.fence")    \
  X(Value, vow, "inp.letter_type=vow")    \
  X(Value, con, "inp.letter_type=con")
#define SUFFIX_SPELLING_USES(X) SUFFIX_LETTER_ROWS(X, Streams)
#define SUFFIX_FENCED_USES(X) SUFFIX_LETTER_ROWS(X, Fences)
// The root a stripper cuts towards and whether the cut found it in the
// dictionary.
#define SUFFIX_ROOT_USES(X)        \
  X(Ptr, root_start, "root_start") \
  X(Ptr, root_end, "root_end")     \
  X(Short, root_found, "root_found")
// The repair permissions a stripper gives the cut and the cut's root
// repair reads (and clears when the cut is refused).
#define SUFFIX_REPAIR_USES(X)            \
  X(Short, e_restore, "e_restore_mode")  \
  X(Short, undouble, "undouble_allowed") \
  X(Short, i_to_y, "i_to_y_allowed")

namespace enus61 {

// Sets repair permissions (or any flag of the morph analysis) to 1.
inline void set_flags(rvm::Rule& r, std::initializer_list<const rvm::use::Short*> flags) {
  for (const rvm::use::Short* f : flags) f->set(r, 1);
}

// One stripper's run: its scans are fenced by the morph stream, so no
// pattern reaches into the next morph; positions are marks of the inp
// stream, 0 where a position is unset.
template <class U>
class Stripper {
 public:
  Stripper(rvm::Rule& r, const U& u)
      : r_(r), u_(u), s_(r, u.inp, u.fence, u.vow, u.con), at_(r.ptr_local()), to_(r.ptr_local()) {}

  uint32_t end() const { return u_.root_end.get(r_); }
  uint32_t start() const { return u_.root_start.get(r_); }

  // The position before the pattern (written in reading order) when the
  // letters before `from` end in it; 0 when they do not.
  uint32_t before(uint32_t from, std::vector<spelling::El> p) { return s_.start_of(from, std::move(p)); }
  bool stands(uint32_t from, std::vector<spelling::El> p) { return before(from, std::move(p)) != 0; }
  // The letters after `from` begin with the pattern.
  bool follows(uint32_t from, const std::vector<spelling::El>& p) { return from != 0 && s_.begins(from, p); }
  // The letters between the root's start and `from` are exactly the
  // pattern.
  bool is_whole(uint32_t from, const std::vector<spelling::El>& p) {
    const uint32_t first = r_.before_token(start(), u_.inp);
    return from != 0 && s_.ends(from, p, [&](uint32_t pos) { return r_.before_token(pos, u_.inp) == first; });
  }
  // The same position of the inp stream.
  bool same(uint32_t a, uint32_t b) { return r_.before_token(a, u_.inp) == r_.before_token(b, u_.inp); }

  // The letters between the two positions spell a member of the set.
  bool in_set(const rvm::use::Set& set, uint32_t from, uint32_t to) {
    if (from == 0 || to == 0) return false;
    at_.set(r_, from);
    to_.set(r_, to);
    return r_.in_set(set, u_.inp, at_, to_);
  }
  // The letters from the root's start to the position make one syllable.
  bool one_syllable(uint32_t to) {
    if (to == 0) return false;
    at_.set(r_, start());
    to_.set(r_, to);
    return r_.call(u_.one_syllable, at_, to_);
  }

  // Sets repair permissions (or any flag of the morph analysis).
  void allow(std::initializer_list<const rvm::use::Short*> flags) { set_flags(r_, flags); }
  void allow_all_repairs() { allow({&u_.e_restore, &u_.undouble, &u_.i_to_y}); }

  // Asks the frame to cut the suffix that begins at the position; true
  // when it was cut (root_end now stands there).
  bool cut(uint32_t at) {
    at_.set(r_, at);
    return r_.call(u_.strip_suffix, at_);
  }
  bool root_found() const { return u_.root_found.get(r_) == 1; }
  void forbid_compounds() { u_.compound_allowed.set(r_, 0); }

  // The first of the rules that succeeds; false when none does.
  bool first_success(std::initializer_list<const rvm::use::Rule*> rules) {
    for (const rvm::use::Rule* rule : rules)
      if (r_.call(*rule)) return true;
    return false;
  }

 private:
  rvm::Rule& r_;
  const U& u_;
  spelling::Spelling s_;
  rvm::PtrVar at_, to_;
};

}  // namespace enus61
