// The words around a word of an intonation phrase as the German
// phrase-stress rules of the determiners, particles and degree words read
// them: the word tokens next to a word inside its phrase, the end of the
// phrase, a tail of verbs up to it, and a word spelled as a sequence of
// literal parts. Words are tokens of the word stream (0: none).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::stress::word_context {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::start_of;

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
