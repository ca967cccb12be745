// The words around a word of the phrase as the preposition, split-compound
// and fixed-expression rules read them: the word token at a pointer, its
// neighbours inside the intonation phrase, their categories and spellings,
// the letters of a word from its start to a stem end, spans looked up in
// sets, and leftward or rightward runs of words of given categories.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Runtime/program/rvm_form.h"

// The rows of a use-list that a Words reader of the rule needs: the two
// streams it reads and the rule's fence, the current intonation phrase.
#define STRESS_PHRASE_WORDS_USES(X) X(Stream, inp, "inp") X(Stream, word, "word") X(Fence, phrase, "inton_phr")

namespace dede61::stress::word_context {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::start_of;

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
  // every step), and two scratch pointers taken once by the rule.
  Words(rvm::Rule& r, int32_t inp, int32_t word, int32_t phrase)
      : r_(r), inp_(inp), word_(word), phrase_(phrase), a_(r.ptr_local()), b_(r.ptr_local()) {}

  rvm::Rule& rule() const { return r_; }
  // The word that begins at the pointer; 0 for a null pointer.
  uint32_t at(uint32_t start) const { return start == 0 ? 0 : r_.token_after(start, word_); }
  // The word after and the word before, inside the phrase; 0 at its edges.
  uint32_t next(uint32_t w) const {
    return w == 0 ? 0 : lang_common::phrasing::phrase_words::word_after(r_, word_, end_of(w), phrase_);
  }
  uint32_t prev(uint32_t w) const {
    return w == 0 ? 0 : lang_common::phrasing::phrase_words::word_before(r_, word_, start_of(w), phrase_);
  }
  uint32_t step(uint32_t w, rvm::Dir d) const { return d == rvm::rightwards ? next(w) : prev(w); }

  bool is(uint32_t w, const rvm::use::Value& v) const { return w != 0 && r_.token_is(w, v); }
  bool is_any(uint32_t w, std::initializer_list<const rvm::use::Value*> values) const {
    for (const rvm::use::Value* v : values)
      if (is(w, *v)) return true;
    return false;
  }
  int32_t level(uint32_t w, const rvm::use::Field& stress_level) const {
    return static_cast<int16_t>(r_.field(w, stress_level));
  }
  // The word's letters are exactly the literal.
  bool spells(uint32_t w, const rvm::use::Text& t) const {
    return w != 0 && lang_common::phrasing::phrase_words::spelled(
                         r_, lang_common::phrasing::phrase_words::letters_of(r_, inp_, w), t);
  }
  const rvm::use::Text* spells_one_of(uint32_t w, const rvm::use::Texts& list) const {
    for (const rvm::use::Text& t : list)
      if (spells(w, t)) return &t;
    return nullptr;
  }
  // The letters of the word, read as the letter tests read them.
  categories::WordLetters letters(uint32_t w) const {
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
  // included) are a member of the set.
  bool in_set(const rvm::use::Set& set, uint32_t from, uint32_t to) const {
    if (from == 0 || to == 0) return false;
    a_.set(r_, from);
    b_.set(r_, to);
    return r_.in_set(set, inp_, a_, b_);
  }
  // Two marks stand at one place of the input.
  bool same(uint32_t a, uint32_t b) const {
    return a != 0 && b != 0 && (a == b || r_.only_marks_between(a, b, inp_) || r_.only_marks_between(b, a, inp_));
  }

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
  rvm::Rule& r_;
  int32_t inp_, word_, phrase_;
  rvm::PtrVar a_, b_;
};

}  // namespace dede61::stress::word_context
