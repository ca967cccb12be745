// The French accent model: the phrase's nuclear accent (which French
// never places on a word), the accentual phrases cut from the phrase's end
// with their position, strength, accent value and floating tone, the
// tests the accent cascade asks of each head word, and the syllable
// estimates and minor-phrase edges the duration rules read. One body per
// rule, written against names, so that both French programs bind it; the
// branches for French of France alone test the dialect by name.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Languages/frfr61/disambiguation/around.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::accents {

// The nuclear accent and the language's accent rules (nuclear.cpp).
RVM_SHARED_DECL(get_nuclear_accent);
RVM_SHARED_DECL(adjust_accents);
RVM_SHARED_DECL(adjust_lg_specific_accents);

// The accentual phrases of an intonation phrase (phrases.cpp).
RVM_SHARED_DECL(adjust_fren_accents);

// The marks of an accentual phrase and two tests of the cascade
// (marks.cpp).
RVM_SHARED_DECL(mark_acc_phr_pos);
RVM_SHARED_DECL(mark_acc_phr);
RVM_SHARED_DECL(mark_acc_phr_strength);
RVM_SHARED_DECL(set_floating_tones);
RVM_SHARED_DECL(mark_floating_tone);
RVM_SHARED_DECL(is_floating_high_on_current_word);
RVM_SHARED_DECL(block_hls_accent);
RVM_SHARED_DECL(strengthen_last_in_a_sequence);

// The head-word tests of the cascade (heads.cpp).
RVM_SHARED_DECL(is_emphatic_word);
RVM_SHARED_DECL(is_weak_accented_funct_word);
RVM_SHARED_DECL(is_weak_verb);
RVM_SHARED_DECL(is_weak_initial_accent);
RVM_SHARED_DECL(is_weak_number_accent);
RVM_SHARED_DECL(is_cleft_focus);
RVM_SHARED_DECL(is_in_middle_of_long_NP);
RVM_SHARED_DECL(is_beginning_of_long_NP);
RVM_SHARED_DECL(is_following_NP_within_NP);
RVM_SHARED_DECL(is_previous_NP_within_NP);

// Syllable estimates from the spelling and minor-phrase edges
// (syllables.cpp).
RVM_SHARED_DECL(estimate_lang_nsylls);
RVM_SHARED_DECL(estimate_fren_nsylls);
RVM_SHARED_DECL(is_minor_phrase_edge);

// The words a body reads around a head, by the French word values.
template <class U>
struct Head : disambiguation::Around<U> {
  using disambiguation::Around<U>::Around;
  using disambiguation::Around<U>::r;
  using disambiguation::Around<U>::u;

  int16_t level(uint32_t t) const { return static_cast<int16_t>(r.field(t, u.stress_level)); }
  bool unstressed(uint32_t t) const { return t != 0 && level(t) < 1; }
  // The word left of a position and right of one, in the phrase or not.
  uint32_t left_of(uint32_t at, bool in_phrase = true) const { return this->before(at, in_phrase); }
  uint32_t right_of(uint32_t at, bool in_phrase = true) const { return this->after(at, in_phrase); }
  uint32_t prev(uint32_t t) const { return this->before_token(t, true); }
  uint32_t next(uint32_t t) const { return this->after_token(t, true); }
  // The intonation-phrase token left (right) of a position.
  uint32_t phrase_left(uint32_t at) const {
    return at == 0 ? 0 : r.next_token(r.context(at, u.phrase, rvm::Dir::left), u.phrase, rvm::Dir::left);
  }
  uint32_t phrase_right(uint32_t at) const {
    return at == 0 ? 0 : r.next_token(r.context(at, u.phrase), u.phrase);
  }
  // Two positions at one word boundary.
  bool coincide(uint32_t a, uint32_t b) const {
    return a == b || (a != 0 && b != 0 && (r.only_marks_between(a, b, u.word) || r.only_marks_between(b, a, u.word)));
  }
  // The words from a position to another (at most a phrase's), left to
  // right: the first may lie across a boundary at the start position, the
  // others stop at the next boundary.
  std::vector<uint32_t> words(uint32_t from, uint32_t to) const {
    std::vector<uint32_t> out;
    for (uint32_t t = this->after(from, false); t != 0 && out.size() < 4096; t = this->after_token(t, true)) {
      if (!out.empty() && coincide(rvm::tok_right(out.back()), to)) break;
      out.push_back(t);
      if (coincide(rvm::tok_right(t), to)) break;
    }
    return out;
  }
};

// The first word of the accentual phrase that the stressed words[at]
// heads: the range's first (0) when no stressed word stands before it, the
// head itself after a stressed word, else the word after the nearest
// stressed word.
template <class H>
int accentual_phrase_first(const H& h, const std::vector<uint32_t>& words, int at) {
  for (int k = at - 1; k >= 0; --k)
    if (h.level(words[static_cast<std::size_t>(k)]) >= 1) return k + 1;
  return 0;
}

// Three unstressed words open the range, the first and third without a
// floating tone: the second, which then carries a floating high; 0
// otherwise. The look is not held to the phrase.
template <class H, class V>
uint32_t opening_floating_word(const H& h, const V& no_acci, uint32_t range_start) {
  const uint32_t w1 = h.right_of(range_start, false);
  const uint32_t w2 = w1 == 0 ? 0 : h.after_token(w1, false);
  const uint32_t w3 = w2 == 0 ? 0 : h.after_token(w2, false);
  if (h.unstressed(w1) && h.unstressed(w2) && h.unstressed(w3) && h.r.token_is(w1, no_acci) &&
      h.r.token_is(w3, no_acci))
    return w2;
  return 0;
}

// The word values and the stress field the bodies read.
#define FREN_ACCENT_WORDS(X) \
  FREN_WORD_VALUES(X)        \
  X(Field, stress_level, "word.stress_level")

}  // namespace frfr61::accents
