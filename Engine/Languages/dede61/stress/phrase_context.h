// The words around a word of an intonation phrase, as the function-word
// rules of the phrase pass read them: the word itself, the words before it
// nearest first and the words after it nearest first, each list walked
// once from the word's edges without leaving the phrase (the rule's fence),
// so that W-2 or W+3 is an index rather than a scan of its own. A word
// that is not there answers every test with no, and its level with 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/stress/phrase_walk.h"
#include "Engine/Languages/dede61/categories/deciders.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::stress::phrase_context {

using lang_common::stress::phrase_walk::PhraseWord;

// The rows every rule over a phrase context reads: the streams, the fence,
// the level field, the one rule that writes a level and the word values
// under their value names.
#define STRESS_PHRASE_CONTEXT_USES(X)         \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, stress_level, "word.stress_level") \
  X(Rule, mark, "mark_word_stress")           \
  GERMAN_WORD_VALUES(X)

class Context {
  rvm::Rule& r_;
  int32_t inp_, word_;
  const rvm::use::Field& level_;
  const rvm::use::Rule& mark_;

 public:
  // A rule's view U holds the rows above. The walks take the pointer
  // locals a and b; c, d and e are lent to the rule for the calls it makes.
  template <class U>
  Context(rvm::Rule& r, const U& u, uint32_t word_start)
      : r_(r), inp_(u.inp), word_(u.word), level_(u.stress_level), mark_(u.mark), a(r.ptr_local()),
        b(r.ptr_local()), c(r.ptr_local()), d(r.ptr_local()), e(r.ptr_local()), value_(r.int_local()) {
    namespace walk = lang_common::stress::phrase_walk;
    // The word itself is the token after its start, taken without a step,
    // so that a fenced step cannot refuse the phrase's first word.
    const uint32_t token = word_start == 0 ? 0 : r.token_after(word_start, u.word);
    if (token == 0) return;
    self_ = PhraseWord{rvm::tok_left(token), rvm::tok_right(token), token};
    before_ = walk::words_from(r, u.word, self_.start, rvm::leftwards, walk::kMaxLook, a, b);
    after_ = walk::words_from(r, u.word, self_.end, rvm::rightwards, walk::kMaxLook, a, b);
  }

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

  bool is(int k, const rvm::use::Value& v) const { return exists(k) && r_.token_is(at(k).token, v); }
  template <class... V>
  bool is_any(int k, const V&... v) const {
    return exists(k) && (r_.token_is(at(k).token, v) || ...);
  }
  int level(int k) const { return exists(k) ? static_cast<int16_t>(r_.field(at(k).token, level_)) : 0; }
  bool unstressed(int k) const { return exists(k) && level(k) <= 0; }
  bool stressed(int k) const { return exists(k) && level(k) > 0; }
  bool negative(int k) const { return exists(k) && level(k) < 0; }

  // The word is exactly the literals one after another; it begins with them.
  bool spelled(int k, std::initializer_list<const rvm::use::Text*> parts) const { return spells(k, parts, true); }
  bool spelled(int k, const rvm::use::Text& t) const { return spelled(k, {&t}); }
  bool begins(int k, std::initializer_list<const rvm::use::Text*> parts) const { return spells(k, parts, false); }
  // The word read from its end leftwards is exactly the literal (kept in
  // reading order, its last character first).
  bool spelled_backwards(int k, const rvm::use::Text& t) const {
    if (!exists(k)) return false;
    std::vector<uint32_t> letters = lang_common::phrasing::phrase_words::letters_of(r_, inp_, at(k).token);
    std::vector<uint32_t> reversed(letters.rbegin(), letters.rend());
    return lang_common::phrasing::phrase_words::spelled(r_, reversed, t);
  }

  // The characters from one mark to another are a member of the set.
  bool in_set(const rvm::use::Set& set, uint32_t from, uint32_t to) {
    if (from == 0 || to == 0) return false;
    a.set(r_, from);
    b.set(r_, to);
    return r_.in_set(set, inp_, a, b);
  }

  // The two marks stand at one place of the input (a word's end and a
  // phrase's or sentence's end may be marks of different streams there).
  bool same_place(uint32_t x, uint32_t y) const {
    return x != 0 && y != 0 && (x == y || r_.only_marks_between(x, y, inp_) || r_.only_marks_between(y, x, inp_));
  }

  // mark_word_stress on the word k places away (none: nothing), which
  // keeps a level the user gave; always true, for the rule to answer.
  bool mark(int k, int level) {
    if (!exists(k)) return true;
    a.set(r_, at(k).start);
    value_.set(r_, level);
    r_.call(mark_, a, value_);
    return true;
  }

  // Pointer locals the rule may use for the arguments of its calls.
  rvm::PtrVar a, b, c, d, e;

 private:
  rvm::IntVar value_;
  PhraseWord self_;
  std::vector<PhraseWord> before_, after_;

  bool spells(int k, std::initializer_list<const rvm::use::Text*> parts, bool whole) const {
    if (!exists(k)) return false;
    namespace pw = lang_common::phrasing::phrase_words;
    const std::vector<uint32_t> letters = pw::letters_of(r_, inp_, at(k).token);
    std::size_t at_letter = 0;
    for (const rvm::use::Text* t : parts) {
      if (!pw::spells_at(r_, letters, at_letter, *t)) return false;
      at_letter += static_cast<std::size_t>(t->count);
    }
    return !whole || at_letter == letters.size();
  }

};

}  // namespace dede61::stress::phrase_context
