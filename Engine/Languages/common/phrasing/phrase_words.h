// Word tests and walks of the phrase, comma and break rules: the word
// tokens around a position, the words of a stretch, and whether a word (or
// the input around a position) spells one of the rule's literals or sets. Positions are marks; a word is its token
// on the word stream. Every test reads the chart and moves only the two
// scratch pointers the caller lends it.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::phrasing::phrase_words {

// No stretch holds more words, or more comma segments, than these, and no
// walk over the chart of a stretch takes more steps: a walk stops there.
inline constexpr int kMaxWords = 100000;
inline constexpr int kMaxSegments = 20000;
inline constexpr int kMaxWalk = 200000;

// The pointer moved right over the marks of the stream at it, up to the
// one just before the next token; a null pointer stays null.
template <class P>
void move_right_over_marks(rvm::Rule& r, const P& p, int32_t stream) {
  if (p.get(r) == 0) return;
  r.pointer_over_marks(p, stream, rvm::rightwards, p);
}

// A word token's edges.
inline uint32_t start_of(uint32_t word) { return word == 0 ? 0 : rvm::tok_left(word); }
inline uint32_t end_of(uint32_t word) { return word == 0 ? 0 : rvm::tok_right(word); }

// The words that the tests read: the input stream and the word stream, and
// two pointers to work with.
struct Reader {
  rvm::Rule& r;
  int32_t inp;
  int32_t word;
  rvm::PtrVar a, b;

  // The word token right after the mark (over marks), or 0; with a fence
  // stream none when a boundary of it is passed (the mark itself counts).
  uint32_t after(uint32_t mark, int32_t fence = -1) const {
    return mark == 0 ? 0 : r.token_after(mark, word, 0, fence);
  }
  // The word token just before the mark, or 0; with a fence stream none
  // when a boundary of it lies between (the mark itself does not count).
  uint32_t before(uint32_t mark, int32_t fence = -1) const {
    return mark == 0 ? 0 : r.token_before(r.context(mark, word, rvm::Dir::left), word, fence);
  }
  bool is(uint32_t word_token, const rvm::use::Value& v) const { return word_token != 0 && r.token_is(word_token, v); }
  template <class... V>
  bool is_any(uint32_t word_token, const V&... v) const {
    return word_token != 0 && (r.token_is(word_token, v) || ...);
  }

  // The input from the mark rightwards begins with the literal; the scan
  // position after it is kept in b.
  bool begins_at(uint32_t mark, const rvm::use::Text& t) {
    if (mark == 0) return false;
    a.set(r, mark);
    return r.scan(a, inp, rvm::rightwards, rvm::unfenced) && r.text(t) && r.keep_scan(b);
  }
  // The input just before the mark, read leftwards, is the literal (whose
  // characters are kept in reading order, last character first).
  bool ends_before(uint32_t mark, const rvm::use::Text& reversed) {
    if (mark == 0) return false;
    a.set(r, mark);
    return r.scan(a, inp, rvm::leftwards, rvm::unfenced) && r.text(reversed) && r.keep_scan(b);
  }
  // The literal's characters follow the mark and end where a word ends.
  bool word_at_spells(uint32_t mark, const rvm::use::Text& t) {
    return begins_at(mark, t) && (r.boundary_over_marks(b.get(), inp, word) ||
                                  r.boundary_over_marks(b.get(), inp, word, rvm::Dir::left));
  }
  // The word is exactly the literal; it begins with the literal.
  bool spells(uint32_t word_token, const rvm::use::Text& t) {
    return word_token != 0 && begins_at(start_of(word_token), t) && ends_at(b.get(), end_of(word_token));
  }
  bool begins(uint32_t word_token, const rvm::use::Text& t) { return word_token != 0 && begins_at(start_of(word_token), t); }
  // The characters from one mark to the other are a member of the set.
  bool in_set(const rvm::use::Set& set, uint32_t from, uint32_t to) {
    if (from == 0 || to == 0) return false;
    a.set(r, from);
    b.set(r, to);
    return r.in_set(set, inp, a, b);
  }
  bool word_in(const rvm::use::Set& set, uint32_t word_token) {
    return word_token != 0 && in_set(set, start_of(word_token), end_of(word_token));
  }
  // Only marks lie between the scan position reached and the mark.
  bool ends_at(uint32_t reached, uint32_t mark) const {
    return reached != 0 && mark != 0 && (reached == mark || r.only_marks_between(reached, mark, inp) ||
                                         r.only_marks_between(mark, reached, inp));
  }
  // Exactly n word tokens lie from the mark to the other mark.
  bool exactly_words(uint32_t from, uint32_t to, int n) const {
    uint32_t w = after(from);
    for (int i = 0; i < n; ++i) {
      if (w == 0) return false;
      const uint32_t e = end_of(w);
      if (i == n - 1) return r.only_marks_between(e, to, word) || e == to;
      if (r.only_marks_between(e, to, word)) return false;
      w = after(e);
    }
    return false;
  }
};

// The tokens of a stream from one mark to another, in order; the walk
// stops at the second mark or the stream's end.
inline std::vector<uint32_t> tokens_between(const rvm::Rule& r, int32_t stream, uint32_t from, uint32_t to) {
  std::vector<uint32_t> out;
  for (uint32_t x = from; x != 0 && x != to && out.size() < 4096;) {
    const uint32_t n = r.step(x, stream);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    out.push_back(n);
    x = rvm::tok_right(n);
  }
  return out;
}

// A word's letters.
inline std::vector<uint32_t> letters_of(const rvm::Rule& r, int32_t inp, uint32_t word) {
  return word == 0 ? std::vector<uint32_t>{} : tokens_between(r, inp, rvm::tok_left(word), rvm::tok_right(word));
}
// The letters from position k on spell the literal.
inline bool spells_at(const rvm::Rule& r, const std::vector<uint32_t>& letters, std::size_t k, const rvm::use::Text& t) {
  if (letters.size() < k + static_cast<std::size_t>(t.count)) return false;
  for (int i = 0; i < t.count; ++i)
    if (r.token_name(letters[k + static_cast<std::size_t>(i)], t.stream) != t.data()[i]) return false;
  return true;
}
inline bool begins_with(const rvm::Rule& r, const std::vector<uint32_t>& letters, const rvm::use::Text& t) {
  return spells_at(r, letters, 0, t);
}
inline bool ends_in(const rvm::Rule& r, const std::vector<uint32_t>& letters, const rvm::use::Text& t) {
  return letters.size() >= static_cast<std::size_t>(t.count) &&
         spells_at(r, letters, letters.size() - static_cast<std::size_t>(t.count), t);
}
inline bool spelled(const rvm::Rule& r, const std::vector<uint32_t>& letters, const rvm::use::Text& t) {
  return letters.size() == static_cast<std::size_t>(t.count) && spells_at(r, letters, 0, t);
}

// The word tokens from one mark to another (marks of any stream), in order.
inline std::vector<uint32_t> words_in(const rvm::Rule& r, int32_t word, uint32_t from, uint32_t to) {
  std::vector<uint32_t> out;
  if (from == 0) return out;
  uint32_t x = r.context(from, word);
  const uint32_t stop = to == 0 ? 0 : r.context(to, word);
  for (int n = 0; x != 0 && n < 4096; ++n) {
    if (stop != 0 && r.only_marks_between(x, stop, word)) break;
    const uint32_t t = r.next_token(x, word);
    if (t == 0) break;
    out.push_back(t);
    x = rvm::tok_right(t);
  }
  return out;
}

// The word after a mark, and the word before it (0: none); with a fence
// stream, none when one of its boundaries lies between (the mark itself
// counts: a phrase's first word has none before it, its last none after).
inline uint32_t word_after(const rvm::Rule& r, int32_t word, uint32_t mark, int32_t fence = -1) {
  return mark == 0 ? 0 : r.token_after(mark, word, 0, fence);
}
inline uint32_t word_before(const rvm::Rule& r, int32_t word, uint32_t mark, int32_t fence = -1) {
  if (mark == 0) return 0;
  const uint32_t m = r.context(mark, word, rvm::Dir::left);
  if (m == 0 || (fence >= 0 && r.boundary_over_marks(m, word, fence, rvm::Dir::left))) return 0;
  return r.next_token(m, word, rvm::Dir::left);
}

// The phrase token that starts at the mark.
inline uint32_t phrase_at(const rvm::Rule& r, int32_t phrase, uint32_t mark) {
  return mark == 0 ? 0 : r.next_token(r.context(mark, phrase), phrase);
}

}  // namespace lang_common::phrasing::phrase_words
