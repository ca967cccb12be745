// The words around a word of an intonation phrase as the German
// phrase-stress rules read them, through one reader (Words): the word token
// at a pointer, its neighbours inside the phrase (none at its edges) and
// the free steps that may cross them, their categories and levels, a
// word's spelling (exactly a literal, beginning with one, as literal parts
// in turn), spans looked up in sets and runs of words of given categories.
// Letters reads the letters between two marks; Context is the same reader
// with the words around one word numbered by their place from it (W-2,
// W+1), as the function-word rules name them. Words are tokens of the word
// stream (0: none), and a missing word answers every test with no.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/stress/phrase_walk.h"
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/dede61/categories/deciders.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

// The rows of a use-list that a reader of the rule needs: the two streams
// it reads and the rule's fence, the current intonation phrase.
#define STRESS_PHRASE_WORDS_USES(X) X(Stream, inp, "inp") X(Stream, word, "word") X(Fence, phrase, "inton_phr")
// The same with the level the reader reads.
#define STRESS_LEVEL_WORDS_USES(X) STRESS_PHRASE_WORDS_USES(X) X(Field, stress_level, "word.stress_level")
// The same with the one rule that writes a level.
#define WORD_CONTEXT_USES(X) STRESS_PHRASE_WORDS_USES(X) X(Rule, mark, "mark_word_stress")
// The rows of a rule over a Context: the reader's, the level, the writer of
// a level and the word values under their value names.
#define STRESS_PHRASE_CONTEXT_USES(X) STRESS_LEVEL_WORDS_USES(X) X(Rule, mark, "mark_word_stress") GERMAN_WORD_VALUES(X)

namespace dede61::stress::word_context {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::start_of;

// Where the literals, read one after the other from letter k, end; -1
// when they do not follow each other there.
inline int spelled_from(const rvm::Rule& r, const std::vector<uint32_t>& letters, int k,
                        std::initializer_list<const rvm::use::Text*> parts) {
  for (const rvm::use::Text* t : parts) {
    if (k < 0 || !lang_common::phrasing::phrase_words::spells_at(r, letters, static_cast<std::size_t>(k), *t))
      return -1;
    k += t->count;
  }
  return k;
}
// The letters are exactly the literals one after the other; they begin
// with them.
inline bool spelled_as(const rvm::Rule& r, const std::vector<uint32_t>& letters,
                       std::initializer_list<const rvm::use::Text*> parts) {
  return spelled_from(r, letters, 0, parts) == static_cast<int>(letters.size());
}
inline bool begins_as(const rvm::Rule& r, const std::vector<uint32_t>& letters,
                      std::initializer_list<const rvm::use::Text*> parts) {
  return spelled_from(r, letters, 0, parts) >= 0;
}

// The letters are one literal of each slot in turn and nothing else; a null
// member of a slot is an empty part (the slot is optional).
inline bool spelled_of(const rvm::Rule& r, const std::vector<uint32_t>& letters,
                       std::initializer_list<std::initializer_list<const rvm::use::Text*>> slots) {
  using lang_common::phrasing::phrase_words::spells_at;
  std::vector<char> reached(letters.size() + 1, 0);
  reached[0] = 1;
  for (const auto& slot : slots) {
    std::vector<char> next(letters.size() + 1, 0);
    for (std::size_t k = 0; k <= letters.size(); ++k) {
      if (reached[k] == 0) continue;
      for (const rvm::use::Text* t : slot) {
        if (t == nullptr) next[k] = 1;
        else if (spells_at(r, letters, k, *t)) next[k + static_cast<std::size_t>(t->count)] = 1;
      }
    }
    reached.swap(next);
  }
  return reached[letters.size()] != 0;
}

// One place of a run of words: a word with one of the values (a category
// or a subcategory each), exactly once, optionally, or any number of times.
struct Slot {
  enum Kind : uint8_t { one, optional, any_number };
  std::initializer_list<const rvm::use::Value*> values;
  Kind kind = one;
};

class Words {
 public:
  // The rule's input and word streams, its phrase stream (the fence of
  // every step), the level field it reads (none: no level to read) and two
  // scratch pointers, taken once by the rule or lent by its caller.
  Words(rvm::Rule& r, int32_t inp, int32_t word, int32_t phrase, const rvm::use::Field* level = nullptr)
      : Words(r, inp, word, phrase, level, r.ptr_local(), r.ptr_local()) {}
  Words(rvm::Rule& r, int32_t inp, int32_t word, int32_t phrase, const rvm::use::Field* level, rvm::PtrVar a,
        rvm::PtrVar b)
      : r_(r), inp_(inp), word_(word), phrase_(phrase), level_(level), a_(a), b_(b), read_{r, inp, word, a, b} {}
  // From the rule's use-list: its inp, word and phrase rows, and its
  // stress_level row where it has one.
  template <class U>
  Words(rvm::Rule& r, const U& u) : Words(r, u.inp, u.word, u.phrase, level_row(u)) {}
  template <class U>
  Words(rvm::Rule& r, const U& u, rvm::PtrVar a, rvm::PtrVar b)
      : Words(r, u.inp, u.word, u.phrase, level_row(u), a, b) {}

  rvm::Rule& rule() const { return r_; }

  // The word that begins at the pointer; the word that ends at it; 0 for a
  // null pointer.
  uint32_t at(uint32_t start) const { return read_.after(start); }
  uint32_t ending_at(uint32_t end) const { return lang_common::phrasing::phrase_words::word_before(r_, word_, end); }
  // The word after and the word before, inside the phrase; 0 at its edges.
  uint32_t next(uint32_t w) const {
    return w == 0 ? 0 : lang_common::phrasing::phrase_words::word_after(r_, word_, end_of(w), phrase_);
  }
  uint32_t prev(uint32_t w) const {
    return w == 0 ? 0 : lang_common::phrasing::phrase_words::word_before(r_, word_, start_of(w), phrase_);
  }
  uint32_t step(uint32_t w, rvm::Dir d) const { return d == rvm::rightwards ? next(w) : prev(w); }
  // The same by a free step, which reaches the last word of the phrase
  // before, or the first of the phrase after, as a scan's first step does.
  uint32_t before(uint32_t w) const { return w == 0 ? 0 : ending_at(start_of(w)); }
  uint32_t after(uint32_t w) const { return w == 0 ? 0 : at(end_of(w)); }
  // No word follows the word inside its phrase.
  bool last(uint32_t w) const { return w != 0 && next(w) == 0; }

  bool is(uint32_t w, const rvm::use::Value& v) const { return read_.is(w, v); }
  template <class... V>
  bool is_any(uint32_t w, const V&... v) const {
    return read_.is_any(w, v...);
  }
  bool is_any(uint32_t w, std::initializer_list<const rvm::use::Value*> values) const {
    for (const rvm::use::Value* v : values)
      if (is(w, *v)) return true;
    return false;
  }
  // Every word after the word, up to the phrase's end, is of one of the
  // categories (no word at all counts too).
  template <class... V>
  bool only_after(uint32_t w, const V&... categories) const {
    if (w == 0) return false;
    rvm::Walk walk = r_.walk();
    for (uint32_t k = next(w); k != 0; k = next(k)) {
      walk.step();
      if (!is_any(k, categories...)) return false;
    }
    return true;
  }

  // The word's level (none: 0), from the rule's level row or the one given.
  int32_t level(uint32_t w, const rvm::use::Field& stress_level) const {
    return w == 0 ? 0 : static_cast<int16_t>(r_.field(w, stress_level));
  }
  int32_t level(uint32_t w) const { return level(w, *level_); }
  bool stressed(uint32_t w) const { return w != 0 && level(w) > 0; }

  // A word's letters, read off the chart from its token rather than
  // scanned: a scan from a phrase's first word would stop at the boundary
  // the rule's fence puts there.
  std::vector<uint32_t> letters(uint32_t w) const {
    return lang_common::phrasing::phrase_words::letters_of(r_, inp_, w);
  }
  // The word is exactly the literal; exactly one of them (which, or null);
  // it begins with the literal; it is exactly the literals one after the
  // other; it begins with them.
  bool spells(uint32_t w, const rvm::use::Text& t) const {
    return w != 0 && lang_common::phrasing::phrase_words::spelled(r_, letters(w), t);
  }
  bool spells_any(uint32_t w, std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (spells(w, *t)) return true;
    return false;
  }
  const rvm::use::Text* spells_one_of(uint32_t w, const rvm::use::Texts& list) const {
    for (const rvm::use::Text& t : list)
      if (spells(w, t)) return &t;
    return nullptr;
  }
  bool begins(uint32_t w, const rvm::use::Text& t) const {
    return w != 0 && lang_common::phrasing::phrase_words::begins_with(r_, letters(w), t);
  }
  bool spelled_as(uint32_t w, std::initializer_list<const rvm::use::Text*> parts) const {
    return w != 0 && word_context::spelled_as(r_, letters(w), parts);
  }
  bool begins_as(uint32_t w, std::initializer_list<const rvm::use::Text*> parts) const {
    return w != 0 && word_context::begins_as(r_, letters(w), parts);
  }
  // The word read from its end leftwards is exactly the literal (kept in
  // reading order, its last character first).
  bool spelled_backwards(uint32_t w, const rvm::use::Text& t) const {
    if (w == 0) return false;
    const std::vector<uint32_t> l = letters(w);
    return lang_common::phrasing::phrase_words::spelled(r_, std::vector<uint32_t>(l.rbegin(), l.rend()), t);
  }

  // The letters of the word with their marks, read as the letter tests
  // read them.
  categories::WordLetters marked_letters(uint32_t w) const {
    return categories::WordLetters(r_, inp_, start_of(w), end_of(w), a_, b_);
  }
  // Where the mark stands among the word's letters: k when it lies before
  // letter k (the word's end: the count of its letters); -1 outside.
  int index_of(const categories::WordLetters& letters, uint32_t mark) const {
    if (mark == 0) return -1;
    for (int k = 0; k <= letters.size(); ++k)
      if (same(letters.mark_at(k), mark)) return k;
    return -1;
  }

  // The letters from one mark to the other (across words, blanks
  // included) are a member of the set; the word's letters are.
  bool in_set(const rvm::use::Set& set, uint32_t from, uint32_t to) const { return read_.in_set(set, from, to); }
  bool word_in(const rvm::use::Set& set, uint32_t w) const { return read_.word_in(set, w); }
  // Two marks stand at one place of the input (a word's end and a phrase's
  // or sentence's end may be marks of different streams there).
  bool same(uint32_t a, uint32_t b) const { return read_.ends_at(a, b); }

  // Matches the slots in turn from the word `from` (the first word of the
  // run) in direction d, trying an optional word present before absent and
  // a run of any number longest first; `then` gets the first word past the
  // run (0 at the phrase edge) and decides. True when one reading holds.
  bool run(uint32_t from, std::initializer_list<Slot> slots, rvm::Dir d,
           const std::function<bool(uint32_t past)>& then) const {
    const std::vector<Slot> s(slots);
    rvm::Walk walk = r_.walk();
    const std::function<bool(uint32_t, std::size_t)> go = [&](uint32_t w, std::size_t i) -> bool {
      walk.step();
      if (i == s.size()) return then(w);
      const bool fits = is_any(w, s[i].values);
      switch (s[i].kind) {
        case Slot::one:
          return fits && go(step(w, d), i + 1);
        case Slot::optional:
          return (fits && go(step(w, d), i + 1)) || go(w, i + 1);
        case Slot::any_number: {
          std::vector<uint32_t> past{w};
          for (uint32_t x = w; is_any(x, s[i].values);) {
            walk.step();
            x = step(x, d);
            past.push_back(x);
          }
          for (auto it = past.rbegin(); it != past.rend(); ++it)
            if (go(*it, i + 1)) return true;
          return false;
        }
      }
      return false;
    };
    return go(from, 0);
  }

 private:
  template <class U>
  static const rvm::use::Field* level_row(const U& u) {
    if constexpr (requires { u.stress_level; })
      return &u.stress_level;
    else
      return nullptr;
  }

  rvm::Rule& r_;
  int32_t inp_, word_, phrase_;
  const rvm::use::Field* level_;
  rvm::PtrVar a_, b_;
  // The common reader over the same streams and scratch pointers; its set
  // lookups move the pointers, which a const test may do.
  mutable lang_common::phrasing::phrase_words::Reader read_;
};

// The word that begins at the pointer takes the level, unless the user
// stressed it (mark_word_stress); always true, as a word rule that has
// recognised its word succeeds.
template <class U>
bool mark(rvm::Rule& r, const U& u, const rvm::PtrVar& word, int level) {
  r.call(u.mark, word, r.int_local(level));
  return true;
}

// A word's letters from its start to a mark inside it (a stem end) or to
// its end, read forwards; patterns that the rules read from the end are
// compared as the text they match, so each literal is the spelling it
// stands for.
class Letters {
 public:
  Letters(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to)
      : r_(r), letters_(lang_common::phrasing::phrase_words::tokens_between(r, inp, from, to)) {}

  int size() const { return static_cast<int>(letters_.size()); }
  // The letters [k, k + t.count) spell the literal.
  bool at(int k, const rvm::use::Text& t) const {
    return k >= 0 && lang_common::phrasing::phrase_words::spells_at(r_, letters_, static_cast<std::size_t>(k), t);
  }
  // The letters up to k end in the literal: where it begins, or -1.
  int back(int k, const rvm::use::Text& t) const { return k >= 0 && at(k - t.count, t) ? k - t.count : -1; }
  // The first literal of the list the letters up to k end in: where it
  // begins, or -1.
  int back_any(int k, std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (const int b = back(k, *t); b >= 0) return b;
    return -1;
  }
  // The first literal of the list the letters from k begin with: where it
  // ends, or -1.
  int forth_any(int k, std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (k >= 0 && at(k, *t)) return k + t->count;
    return -1;
  }
  // The letters from the first up to k are the literals one after the
  // other.
  bool reads(int k, std::initializer_list<const rvm::use::Text*> parts) const {
    int at_k = 0;
    for (const rvm::use::Text* t : parts) {
      if (!at(at_k, *t)) return false;
      at_k += t->count;
    }
    return at_k == k;
  }
  // The mark before letter k (k == size(): the mark after the last).
  uint32_t mark_before(int k, uint32_t end) const {
    return k >= 0 && k < size() ? rvm::tok_left(letters_[static_cast<std::size_t>(k)]) : end;
  }

 private:
  const rvm::Rule& r_;
  std::vector<uint32_t> letters_;
};

using lang_common::stress::phrase_walk::PhraseWord;

// The reader with the words around one word numbered by their place: the
// word itself, the words before it nearest first and the words after it
// nearest first, each list walked once from the word's edges without
// leaving the phrase, so that W-2 or W+3 is an index rather than a scan of
// its own. A side holds at most kMaxLook words.
class Context {
 public:
  // A rule's view U holds the rows of STRESS_PHRASE_CONTEXT_USES. The walks
  // take the pointer locals a and b; c, d and e are lent to the rule for
  // the calls it makes.
  template <class U>
  Context(rvm::Rule& r, const U& u, uint32_t word_start)
      : a(r.ptr_local()), b(r.ptr_local()), c(r.ptr_local()), d(r.ptr_local()), e(r.ptr_local()),
        words_(r, u, a, b), r_(r), mark_(u.mark), value_(r.int_local()) {
    namespace walk = lang_common::stress::phrase_walk;
    // The word itself is the token after its start, taken without a step,
    // so that a fenced step cannot refuse the phrase's first word.
    const uint32_t token = words_.at(word_start);
    if (token == 0) return;
    self_ = PhraseWord{rvm::tok_left(token), rvm::tok_right(token), token};
    before_ = walk::words_from(r, u.word, self_.start, rvm::leftwards, walk::kMaxLook, a, b);
    after_ = walk::words_from(r, u.word, self_.end, rvm::rightwards, walk::kMaxLook, a, b);
  }

  const Words& words() const { return words_; }
  // Pointer locals the rule may use for the arguments of its calls; the
  // set lookups share a and b with the walks.
  rvm::PtrVar a, b, c, d, e;

  // The word k places away: 0 the word itself, -1 the one before, +1 the
  // one after; none (token 0) outside the phrase.
  PhraseWord at(int k) const {
    if (k == 0) return self_;
    const std::vector<PhraseWord>& side = k < 0 ? before_ : after_;
    const std::size_t n = static_cast<std::size_t>(k < 0 ? -k : k);
    return n <= side.size() ? side[n - 1] : PhraseWord{};
  }
  bool exists(int k) const { return at(k).token != 0; }
  // The words walked on each side; a side walked to its limit may go on.
  int before_count() const { return static_cast<int>(before_.size()); }
  int after_count() const { return static_cast<int>(after_.size()); }
  bool before_complete() const { return before_.size() < lang_common::stress::phrase_walk::kMaxLook; }
  bool after_complete() const { return after_.size() < lang_common::stress::phrase_walk::kMaxLook; }

  // The word exists and is the phrase's last (first) word.
  bool last(int k) const { return exists(k) && k >= 0 && after_count() == k && after_complete(); }
  bool first(int k) const { return exists(k) && k <= 0 && before_count() == -k && before_complete(); }
  // First in the phrase, or after one word of subcat coord that is.
  bool first_after_coord(int k, const rvm::use::Value& coord) const {
    return first(k) || (exists(k) && k <= 0 && before_count() == 1 - k && before_complete() && is(k - 1, coord));
  }

  bool is(int k, const rvm::use::Value& v) const { return words_.is(at(k).token, v); }
  template <class... V>
  bool is_any(int k, const V&... v) const {
    return words_.is_any(at(k).token, v...);
  }
  int level(int k) const { return words_.level(at(k).token); }
  bool unstressed(int k) const { return exists(k) && level(k) <= 0; }
  bool stressed(int k) const { return exists(k) && level(k) > 0; }
  bool negative(int k) const { return exists(k) && level(k) < 0; }

  // The word is exactly the literals one after another; it begins with them.
  bool spelled(int k, std::initializer_list<const rvm::use::Text*> parts) const {
    return words_.spelled_as(at(k).token, parts);
  }
  bool spelled(int k, const rvm::use::Text& t) const { return spelled(k, {&t}); }
  bool begins(int k, std::initializer_list<const rvm::use::Text*> parts) const {
    return words_.begins_as(at(k).token, parts);
  }
  bool spelled_backwards(int k, const rvm::use::Text& t) const { return words_.spelled_backwards(at(k).token, t); }

  bool in_set(const rvm::use::Set& set, uint32_t from, uint32_t to) const { return words_.in_set(set, from, to); }
  bool same_place(uint32_t x, uint32_t y) const { return words_.same(x, y); }

  // mark_word_stress on the word k places away (none: nothing), which
  // keeps a level the user gave; always true, for the rule to answer.
  bool mark(int k, int level) {
    if (!exists(k)) return true;
    a.set(r_, at(k).start);
    value_.set(r_, level);
    r_.call(mark_, a, value_);
    return true;
  }

 private:
  Words words_;
  rvm::Rule& r_;
  const rvm::use::Rule& mark_;
  rvm::IntVar value_;
  PhraseWord self_;
  std::vector<PhraseWord> before_, after_;
};

}  // namespace dede61::stress::word_context
