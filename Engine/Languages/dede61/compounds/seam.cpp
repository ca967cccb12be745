// The letters of a word as the compound rules read them.
#include <algorithm>

#include "Engine/Languages/dede61/compounds/compounds.h"

namespace dede61::compounds {
namespace {

// Far more letters than a word has: a walk that does not reach the word's
// end by then stops (the chart is broken).
constexpr int kSeamMaxLetters = 100000;
// No member of the compound sets is longer: a longer part is not looked up.
constexpr int kSeamLongestMember = 64;

}  // namespace

Seam::Seam(rvm::Rule& r, int32_t inp, int32_t morph, uint32_t from, uint32_t to)
    : inp_(inp), from_(from), to_(to), r_(r), a_(r.ptr_local()), b_(r.ptr_local()) {
  marks_.push_back(from);
  fence_.push_back(true);
  for (uint32_t x = from; x != 0 && x != to && size() < kSeamMaxLetters;) {
    const uint32_t n = r.step(x, inp);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      if (r.on_stream(n, morph)) fence_.back() = true;
      continue;
    }
    letters_.push_back(n);
    x = rvm::tok_right(n);
    marks_.push_back(x);
    fence_.push_back(r.on_stream(x, morph));
  }
  fence_.back() = true;
}

int Seam::place(uint32_t m) const {
  if (m == 0) return -1;
  if (m == to_) return size();
  // The marks between letter k - 1 and letter k are all place k.
  for (int k = 0; k <= size(); ++k) {
    const uint32_t stop = k < size() ? letters_[static_cast<std::size_t>(k)] : to_;
    for (uint32_t x = marks_[static_cast<std::size_t>(k)], n = 0; x != 0 && n < 64; ++n) {
      if (x == m) return k;
      if (x == stop) break;
      const uint32_t next = r_.step(x, inp_);
      if (next == 0 || !rvm::is_mark(next)) break;
      x = next;
    }
  }
  return -1;
}

uint32_t Seam::mark(int k) const {
  if (k <= 0) return from_;
  if (k >= size()) return to_;
  return marks_[static_cast<std::size_t>(k)];
}

int Seam::region_start(int k) const {
  for (int i = std::min(k - 1, size()); i > 0; --i)
    if (fence_[static_cast<std::size_t>(i)]) return i;
  return 0;
}

int Seam::region_end(int k) const {
  for (int i = std::max(k + 1, 0); i < size(); ++i)
    if (fence_[static_cast<std::size_t>(i)]) return i;
  return size();
}

int Seam::name(int k) const { return r_.token_name(letters_[static_cast<std::size_t>(k)], inp_); }

bool Seam::is(int k, const rvm::use::Value& cls) const {
  return k >= 0 && k < size() && r_.token_is(letters_[static_cast<std::size_t>(k)], cls);
}

bool Seam::letter(int k, const rvm::use::Text& t) const { return t.count == 1 && begins(k, t); }

bool Seam::begins(int k, const rvm::use::Text& t) const {
  if (k < 0 || t.count <= 0 || k + t.count > size()) return false;
  for (int n = 0; n < t.count; ++n)
    if (name(k + n) != t.data()[n]) return false;
  return true;
}

bool Seam::ends(int k, const rvm::use::Text& t) const { return k - t.count >= 0 && begins(k - t.count, t); }

bool Seam::same_letter(int i, int j) const {
  return i >= 0 && j >= 0 && i < size() && j < size() && name(i) == name(j);
}

bool Seam::in(const rvm::use::Set& set, int i, int j) const {
  if (i < 0 || j > size() || i >= j || j - i > kSeamLongestMember) return false;
  a_.set(r_, mark(i));
  b_.set(r_, j == size() ? to_ : rvm::tok_right(letters_[static_cast<std::size_t>(j - 1)]));
  return r_.in_set(set, inp_, a_, b_);
}

}  // namespace dede61::compounds
