/*
 * Reads input letters into a vector once, in the constructor, and answers later questions by index
 * into it. One constructor walks outwards from a mark until a fence stops it, the other walks
 * rightwards between two marks. Places turn into marks through the edges of the stored tokens, and
 * marks into places by comparing neighbouring tokens. The stored tokens are not read again if the
 * stream changes, and the rule is held by reference, so it must outlive the stretch.
 */
#include "Engine/Languages/fifi/word_stage/stretch.h"

#include "Engine/Runtime/chart/rvm_chart.h"

namespace fifi::word_stage {
namespace {

// More letters than any word holds: a walk that passes it has left the
// sentence's chart.
constexpr int kLongestWalk = 4096;

// A mark of one of the fence streams lies in the run of marks from the
// mark in the direction (the mark itself counts).
bool fence_in_run(const rvm::Rule& r, int32_t inp, const rvm::use::Streams& fences, uint32_t from, rvm::Dir d) {
  // One stream with a boundary is enough; with no streams the answer is false and only the
  // stream's end or the length limit stops a walk.
  for (int i = 0; i < fences.count; ++i)
    if (r.boundary_over_marks(from, inp, fences.data()[i], d)) return true;
  return false;
}

}  // namespace

Stretch::Stretch(const rvm::Rule& r, int32_t inp, const rvm::use::Streams& fences, uint32_t mark) : r_(r), inp_(inp) {
  const uint32_t m = mark == 0 ? 0 : r.context(mark, inp);
  if (m == 0) return;
  // Leftwards: the marks left of m's own, then each letter's left run.
  std::vector<uint32_t> left;
  const uint32_t before = r.step(m, inp, rvm::leftwards);
  // The test starts one step past m, so a fence there means the left side has no letters.
  if (before != 0 && !(rvm::is_mark(before) && fence_in_run(r, inp, fences, before, rvm::leftwards))) {
    for (uint32_t t = r.next_token(m, inp, rvm::leftwards); t != 0 && left.size() < kLongestWalk;) {
      left.push_back(t);
      // Tested after the push, so the letter that touches the fence is kept.
      if (fence_in_run(r, inp, fences, rvm::tok_left(t), rvm::leftwards)) break;
      t = r.next_token(rvm::tok_left(t), inp, rvm::leftwards);
    }
  }
  // The walk gathered the nearest letter first: c, b, a is stored as a, b, c, and at_ becomes 3.
  letters_.assign(left.rbegin(), left.rend());
  // Must be taken before the right-hand letters are appended.
  at_ = size();
  first_mark_ = letters_.empty() ? m : rvm::tok_left(letters_.front());
  const uint32_t after = r.step(m, inp, rvm::rightwards);
  if (after == 0 || (rvm::is_mark(after) && fence_in_run(r, inp, fences, after, rvm::rightwards))) return;
  for (uint32_t t = r.next_token(m, inp, rvm::rightwards); t != 0 && size() < 2 * kLongestWalk;) {
    letters_.push_back(t);
    if (fence_in_run(r, inp, fences, rvm::tok_right(t), rvm::rightwards)) break;
    t = r.next_token(rvm::tok_right(t), inp, rvm::rightwards);
  }
}

Stretch::Stretch(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to) : r_(r), inp_(inp) {
  const uint32_t a = from == 0 ? 0 : r.context(from, inp), b = to == 0 ? 0 : r.context(to, inp);
  // Set before the checks, so an empty stretch still has a mark for place 0.
  first_mark_ = a;
  if (a == 0 || b == 0) return;
  uint32_t x = a;
  for (int n = 0; n < kLongestWalk; ++n) {
    if (r.only_marks_between(x, b, inp)) return;
    const uint32_t t = r.next_token(x, inp);
    if (t == 0) break;
    letters_.push_back(t);
    x = rvm::tok_right(t);
  }
  // The second mark lies left of the first, or off the stream: no letters.
  letters_.clear();
}

uint32_t Stretch::mark(int k) const {
  if (k < 0 || k > size()) return 0;
  if (letters_.empty()) return first_mark_;
  return k == size() ? rvm::tok_right(letters_.back()) : rvm::tok_left(letters_[static_cast<std::size_t>(k)]);
}

int Stretch::place_of(uint32_t mark) const {
  const uint32_t m = mark == 0 ? 0 : r_.context(mark, inp_);
  if (m == 0) return -1;
  // Compared by neighbouring letters, so different marks between the same two letters give the
  // same place.
  const uint32_t before = r_.next_token(m, inp_, rvm::leftwards), after = r_.next_token(m, inp_, rvm::rightwards);
  for (int k = 0; k < size(); ++k)
    if (letters_[static_cast<std::size_t>(k)] == after) return k;
  if (!letters_.empty() && letters_.back() == before) return size();
  if (letters_.empty() && m == first_mark_) return 0;
  return -1;
}

int Stretch::name(int k) const {
  return k >= 0 && k < size() ? r_.token_name(letters_[static_cast<std::size_t>(k)], inp_) : -1;
}

bool Stretch::is(int k, const rvm::use::Value& v) const {
  return k >= 0 && k < size() && r_.token_is(letters_[static_cast<std::size_t>(k)], v);
}

bool Stretch::letter(int k, const rvm::use::Text& t) const {
  return k >= 0 && k < size() && r_.token_named(letters_[static_cast<std::size_t>(k)], t);
}

bool Stretch::spells(int k, const rvm::use::Text& t) const {
  // With 5 letters, k = 3 and a literal of 3, 6 > 5 fails before a read past the end.
  if (k < 0 || k + t.count > size()) return false;
  for (int i = 0; i < t.count; ++i)
    if (r_.token_name(letters_[static_cast<std::size_t>(k + i)], inp_) != t.data()[i]) return false;
  return true;
}

bool in_set(rvm::Rule& r, const Stretch& s, const rvm::use::Set& set, int i, int j, const rvm::PtrVar& a,
            const rvm::PtrVar& b) {
  if (i < 0 || j > s.size() || i >= j) return false;
  // The caller's pointers are overwritten and keep these places afterwards; an empty or reversed
  // range leaves them untouched.
  a.set(r, s.mark(i));
  b.set(r, s.mark(j));
  return r.in_set(set, s.inp_stream(), a, b);
}

}  // namespace fifi::word_stage
