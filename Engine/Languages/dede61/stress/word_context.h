// The words around a word of an intonation phrase as the German
// phrase-stress rules read them: the word token at a pointer, its
// neighbours inside the phrase, their categories and spellings, the letters
// of a word from its start to a stem end, spans looked up in sets, runs of
// words of given categories (Words, for the preposition, split-compound and
// fixed-expression rules); the end of the phrase, a tail of verbs up to it
// and a word spelled as a sequence of literal parts (Phrase, for the
// determiner, particle and degree-word rules). Words are tokens of the
// word stream (0: none).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Runtime/chart/rvm_chart.h"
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



// A rule's reader of its phrase: the reader of words and letters, with the
// phrase stream that bounds every neighbour it takes.
struct Phrase : lang_common::phrasing::phrase_words::Reader {
  int32_t phrase;

  // The word after, and the word before, a word of the phrase; none for a
  // missing word and at the phrase's edges.
  uint32_t next(uint32_t t) const { return t == 0 ? 0 : after(end_of(t), phrase); }
  uint32_t prev(uint32_t t) const { return t == 0 ? 0 : before(start_of(t), phrase); }
  // The word that begins at a pointer (none for a null one).
  uint32_t at(uint32_t start) const { return after(start); }
  // The word is exactly the literal; it begins with the literal. Its
  // letters are read from its token, not by a scan, which the rule's
  // phrase fence would stop at the phrase's first word.
  bool spells(uint32_t t, const rvm::use::Text& literal) const {
    return t != 0 && lang_common::phrasing::phrase_words::spelled(r, letters(t), literal);
  }
  bool begins(uint32_t t, const rvm::use::Text& literal) const {
    return t != 0 && lang_common::phrasing::phrase_words::begins_with(r, letters(t), literal);
  }
  std::vector<uint32_t> letters(uint32_t t) const { return lang_common::phrasing::phrase_words::letters_of(r, inp, t); }
  // No word follows the word inside its phrase.
  bool last(uint32_t t) const { return t != 0 && next(t) == 0; }
  // Every word after the word, up to the phrase's end, is of one of the
  // categories (no word at all counts too).
  template <class... V>
  bool only_after(uint32_t t, const V&... categories) const {
    if (t == 0) return false;
    rvm::Walk walk = r.walk();
    for (uint32_t k = next(t); k != 0; k = next(k)) {
      walk.step();
      if (!is_any(k, categories...)) return false;
    }
    return true;
  }
};

// The rows every rule of these begins its use-list with: the letters and
// the words, the phrase that fences its scans, and the writer of a level.
#define WORD_CONTEXT_USES(X)        \
  X(Stream, inp, "inp")             \
  X(Stream, word, "word")           \
  X(Fence, phrase, "inton_phr")     \
  X(Rule, mark, "mark_word_stress")

// The rule's reader of its phrase, with two scratch cells of its frame.
template <class U>
Phrase phrase_of(rvm::Rule& r, const U& u) {
  return Phrase{{r, u.inp, u.word, r.ptr_local(), r.ptr_local()}, u.phrase};
}

// The word that begins at the pointer takes the level, unless the user
// stressed it (mark_word_stress); always true, as a word rule that has
// recognised its word succeeds.
template <class U>
bool mark(rvm::Rule& r, const U& u, const rvm::PtrVar& word, int level) {
  r.call(u.mark, word, r.int_local(level));
  return true;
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

}  // namespace dede61::stress::word_context
