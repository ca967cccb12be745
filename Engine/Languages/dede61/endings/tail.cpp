// The letters of the morph a stripper reads its ending from, and the
// letters after it.
#include "Engine/Languages/dede61/endings/endings.h"

namespace dede61::endings {
namespace {

// Far more letters than a word part has: a walk that passes them has met
// a broken chart and stops.
constexpr int kMaxLetters = 512;

}  // namespace

Tail::Tail(rvm::Rule& r, int32_t inp, int32_t morph, uint32_t at, uint32_t word_end, int32_t word, uint32_t floor)
    : r_(r), inp_(inp), at_(at), a_(r.ptr_local()), b_(r.ptr_local()) {
  if (at == 0) return;
  // Leftwards: the marks next to E do not stop the walk; a morph boundary
  // among the marks between two letters does.
  const auto at_floor = [&](uint32_t x) { return floor != 0 && (x == floor || r.only_marks_between(floor, x, inp)); };
  for (uint32_t x = at; static_cast<int>(left_.size()) < kMaxLetters && !at_floor(x);) {
    uint32_t n = r.step(x, inp, rvm::Dir::left);
    while (n != 0 && rvm::is_mark(n)) {
      x = n;
      n = r.step(x, inp, rvm::Dir::left);
    }
    if (n == 0) break;
    left_.insert(left_.begin(), n);
    x = rvm::tok_left(n);
    if (r.boundary_over_marks(x, inp, morph, rvm::Dir::left)) break;
    if (word >= 0 && r.boundary_over_marks(x, inp, word, rvm::Dir::left)) break;
  }
  // Rightwards up to the word's end: the first morph boundary after the
  // first letter ends the morph that follows E.
  right_morph_ = -1;
  for (uint32_t x = at; static_cast<int>(right_.size()) < kMaxLetters;) {
    if (x == word_end || (x != at && r.only_marks_between(x, word_end, inp))) break;
    uint32_t n = r.step(x, inp, rvm::Dir::right);
    while (n != 0 && rvm::is_mark(n)) {
      if (n == word_end) break;
      x = n;
      n = r.step(x, inp, rvm::Dir::right);
    }
    if (n == 0 || n == word_end) break;
    if (right_morph_ < 0 && !right_.empty() && r.boundary_over_marks(rvm::tok_left(n), inp, morph, rvm::Dir::left))
      right_morph_ = static_cast<int>(right_.size());
    right_.push_back(n);
    x = rvm::tok_right(n);
  }
  if (right_morph_ < 0) right_morph_ = static_cast<int>(right_.size());
  if (r.on_stream(at, morph)) {
    const uint32_t m = r.next_token(at, morph);
    if (m != 0 && (rvm::tok_left(m) == at || r.only_marks_between(at, rvm::tok_left(m), inp) ||
                   r.only_marks_between(rvm::tok_left(m), at, inp)))
      morph_after_ = m;
  }
}

uint32_t Tail::token(int k) const {
  const int n = size();
  if (k < 0) return 0;
  if (k < n) return left_[static_cast<std::size_t>(k)];
  if (k - n < static_cast<int>(right_.size())) return right_[static_cast<std::size_t>(k - n)];
  return 0;
}

bool Tail::ends(int k, const rvm::use::Text& t) const {
  if (k < t.count) return false;
  for (int i = 0; i < t.count; ++i) {
    const uint32_t tok = token(k - t.count + i);
    if (tok == 0 || r_.token_name(tok, inp_) != t.data()[i]) return false;
  }
  return true;
}

bool Tail::is(int k, const rvm::use::Value& v) const {
  const uint32_t tok = token(k);
  return tok != 0 && r_.token_is(tok, v);
}

uint32_t Tail::mark(int k) const {
  const int n = size();
  if (k == n) return at_;
  if (k >= 0 && k < n) return rvm::tok_left(left_[static_cast<std::size_t>(k)]);
  if (k > n && k - n < static_cast<int>(right_.size())) return rvm::tok_left(right_[static_cast<std::size_t>(k - n)]);
  if (k > n && k - n == static_cast<int>(right_.size()) && !right_.empty()) return rvm::tok_right(right_.back());
  return 0;
}

int Tail::index_of(uint32_t m) const {
  if (m == 0) return -1;
  const int last = size() + static_cast<int>(right_.size());
  // The mark may stand anywhere in the run of marks between two letters.
  for (int k = 0; k <= last; ++k) {
    const uint32_t from = k > 0 ? rvm::tok_right(token(k - 1)) : mark(0);
    if (mark(k) == m || from == m || (from != 0 && r_.only_marks_between(from, m, inp_))) return k;
  }
  return -1;
}

bool Tail::in(const rvm::use::Set& set, int i, int j) const {
  if (i < 0 || i >= j || j > size() + static_cast<int>(right_.size())) return false;
  a_.set(r_, mark(i));
  b_.set(r_, mark(j));
  return r_.in_set(set, inp_, a_, b_);
}

bool Tail::some_in(const rvm::use::Set& set, int nearest, int j, bool farthest_first) const {
  if (farthest_first) {
    for (int p = 0; p <= nearest; ++p)
      if (in(set, p, j)) return true;
  } else {
    for (int p = nearest; p >= 0; --p)
      if (in(set, p, j)) return true;
  }
  return false;
}

int Tail::first_non_con_left(int k, const rvm::use::Value& con) const {
  for (int i = k - 1; i >= 0; --i)
    if (!is(i, con)) return i;
  return -1;
}

}  // namespace dede61::endings
