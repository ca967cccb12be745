// The walks of the phrase-stress rules over the words of a phrase: a word
// with its two marks and its token, the words from a word's edge onwards,
// and the words of the phrase from its end leftwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::stress::phrase_walk {

// More words than a pattern ever needs to look at on one side.
inline constexpr std::size_t kMaxLook = 64;

// A word of the phrase: its two marks and its token.
struct PhraseWord {
  uint32_t start = 0, end = 0, token = 0;
};

// The words of the phrase from the edge of a word onwards, nearest first,
// each crossed with the rule's fence (strict: not even the first move
// leaves a phrase boundary), at most max of them.
inline std::vector<PhraseWord> words_from(rvm::Rule& r, int32_t word, uint32_t edge, rvm::Dir d, std::size_t max,
                                          const rvm::PtrVar& at, const rvm::PtrVar& reached) {
  std::vector<PhraseWord> out;
  at.set(r, edge);
  while (out.size() < max) {
    const uint32_t token = r.cross(at, word, d, rvm::unfenced, reached, &at);
    if (token == 0) break;
    const uint32_t a = at.get(), b = reached.get();
    out.push_back(d == rvm::rightwards ? PhraseWord{a, b, token} : PhraseWord{b, a, token});
    at.set(r, b);
  }
  return out;
}

// The words of the phrase from its end leftwards, the last word first:
// each next word is crossed unless only marks lead to the phrase start.
template <class U>
std::vector<PhraseWord> phrase_words_leftwards(rvm::Rule& r, const U& u, const rvm::PtrVar& phrase_start, uint32_t from,
                                               const rvm::PtrVar& at, const rvm::PtrVar& reached) {
  std::vector<PhraseWord> out;
  at.set(r, from);
  for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
    if (r.only_marks_to(u.word, at, phrase_start, rvm::leftwards)) break;
    const uint32_t token = r.cross(at, u.word, rvm::leftwards, rvm::Fencing::fenced, reached, &at);
    if (token == 0) break;
    out.push_back(PhraseWord{reached.get(), at.get(), token});
    at.set(r, reached.get());
  }
  return out;
}

}  // namespace lang_common::stress::phrase_walk
