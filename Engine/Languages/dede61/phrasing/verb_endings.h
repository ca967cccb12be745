// A German verb read from its end: the inflectional ending it ends in and
// the stem before it, as the break before a clause and the reporting
// clause after a comma both test it (a stem of a set of verbs of saying
// or thinking before one of the endings of a finite verb).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::phrasing {

// Where the letters from place k on spell the literal, the place after it;
// -1 when they do not (or k is -1 already).
inline int spelled_to(const rvm::Rule& r, const std::vector<uint32_t>& letters, int k, const rvm::use::Text& t) {
  using lang_common::phrasing::phrase_words::spells_at;
  return k >= 0 && spells_at(r, letters, static_cast<std::size_t>(k), t) ? k + t.count : -1;
}

// An ending: literals in reading order.
using Ending = std::vector<const rvm::use::Text*>;

// The ten endings of a finite verb, made of the letters t, s, e and n, in
// the order they are tried: t, st, e, te, et, tet, en, ten, est, test.
inline std::vector<Ending> finite_verb_endings(const rvm::use::Text& t, const rvm::use::Text& s,
                                               const rvm::use::Text& e, const rvm::use::Text& n) {
  return {{&t}, {&s, &t}, {&e}, {&t, &e}, {&e, &t}, {&t, &e, &t}, {&e, &n}, {&t, &e, &n}, {&e, &s, &t}, {&t, &e, &s, &t}};
}

// Whether the word's letters end in one of the endings, tried in order,
// with a stem the test takes before it (it is handed the mark where the
// ending begins); an ending whose stem is refused lets the next one be
// tried. With `letter` given, the two characters before the ending must
// be letters.
template <class Accept>
bool stem_before_ending(const rvm::Rule& r, const std::vector<uint32_t>& letters, const std::vector<Ending>& endings,
                        const rvm::use::Value* letter, Accept&& accept) {
  for (const Ending& ending : endings) {
    std::size_t n = 0;
    for (const rvm::use::Text* part : ending) n += static_cast<std::size_t>(part->count);
    if (letters.size() < n + (letter != nullptr ? 2 : 1)) continue;
    const std::size_t from = letters.size() - n;
    int k = static_cast<int>(from);
    for (const rvm::use::Text* part : ending) k = spelled_to(r, letters, k, *part);
    if (k < 0) continue;
    if (letter != nullptr && (!r.token_is(letters[from - 1], *letter) || !r.token_is(letters[from - 2], *letter)))
      continue;
    if (accept(rvm::tok_left(letters[from]))) return true;
  }
  return false;
}

}  // namespace dede61::phrasing
