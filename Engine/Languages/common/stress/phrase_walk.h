// The walks of the phrase-stress rules over the words of a phrase: a word
// with its two marks and its token, the words from a word's edge onwards,
// the words of the phrase from its end leftwards, and the phrase's word
// stress settled by its tone before the language's own word rules.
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

// A one-word phrase is settled by its tone alone (none raises a negative
// level to 0, noneZero sets 0); in a longer phrase of tone noneZero every
// stressed word loses its stress; otherwise the language's own word rules
// run. The uses name the language in force and the program's own with its
// rules (own_language, own_rules).
template <class U>
bool adjust_word_stress_steps(rvm::Rule& r, const U& u, const rvm::PtrVar& phrase_start,
                              const rvm::PtrVar& phrase_end) {
  const uint32_t phrase = r.next_token(phrase_start.get(), u.phrase);
  const int16_t zero = u.unstressed.get(r);
  // One word: only marks between its end and the phrase end.
  // The word is marked at its own start (a program may mark nothing at a
  // position that is no word boundary).
  const rvm::PtrVar first_start = r.ptr_local(), first_end = r.ptr_local();
  const uint32_t word = r.cross(phrase_start, u.word, rvm::rightwards, rvm::Fencing::fenced, first_end, &first_start);
  if (word != 0 && r.only_marks_to(u.word, first_end, phrase_end, rvm::rightwards)) {
    if (r.token_is(phrase, u.none)) {
      if (r.field(word, u.stress_level) < zero) r.call(u.mark, first_start, u.unstressed);
    } else if (r.token_is(phrase, u.none_zero)) {
      r.call(u.mark, first_start, u.unstressed);
    }
    return true;
  }
  if (r.token_is(phrase, u.none_zero)) {
    // Every stressed word of the phrase loses its stress; nothing else runs.
    const rvm::PtrVar at = r.ptr_local();
    const rvm::PtrVar after = r.ptr_local();
    at.set(r, phrase_start.get());
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      if (r.only_marks_to(u.word, at, phrase_end, rvm::rightwards)) break;
      const uint32_t next = r.cross(at, u.word, rvm::rightwards, rvm::Fencing::fenced, after, &at);
      if (next == 0) break;
      if (r.field(next, u.stress_level) > zero) {
        u.cur_word_start.set(r, at.get());
        u.cur_word_end.set(r, after.get());
        r.call(u.demote, u.cur_word_start, u.unstressed);
      }
      at.set(r, after.get());
    }
    return true;
  }
  if (u.language.get(r) == u.own_language.get(r)) r.call(u.own_rules, phrase_start, phrase_end);
  return true;
}

}  // namespace lang_common::stress::phrase_walk
