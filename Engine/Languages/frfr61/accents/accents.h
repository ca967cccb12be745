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

// The word values and the stress field the bodies read.
#define FREN_ACCENT_WORDS(X) \
  FREN_WORD_VALUES(X)        \
  X(Field, stress_level, "word.stress_level")

// What both French programs' accentual-phrase walks read: the marks, the
// counts and the tests of the accent cascade they share.
#define FREN_ACCENT_WALK_USES(X)                                \
  FREN_ACCENT_WORDS(X)                                          \
  X(Value, annot_acc, "word.annot=acc")                         \
  X(Value, annot_str_acc, "word.annot=str_acc")                 \
  X(Value, no_acci, "word.second_acc=no_acci")                  \
  X(Value, down, "word.d_step=down")                            \
  X(Value, nuc_none, "inton_phr.nuc_tone=none")                 \
  X(Value, nuc_l, "inton_phr.nuc_tone=L")                       \
  X(Value, phr_l, "inton_phr.phr_tone=l")                       \
  X(Value, bound_lb, "inton_phr.bound_tone=lb")                 \
  X(Value, bound_hb, "inton_phr.bound_tone=hb")                 \
  X(Value, type_wh, "inton_phr.type=wh?")                       \
  X(Value, type_comma, "inton_phr.type=,")                      \
  X(Short, index, "acc_phr_index")                              \
  X(Short, word_nsylls, "word_nsylls")                          \
  X(Short, pos_initial, "acc_pos_initial")                      \
  X(Short, pos_middle, "acc_pos_middle")                        \
  X(Short, pos_penult, "acc_pos_penult")                        \
  X(Short, pos_final, "acc_pos_final")                          \
  X(Short, weak, "acc_prom_weak")                               \
  X(Short, normal, "acc_prom_normal")                           \
  X(Short, strong, "acc_prom_strong")                           \
  X(Short, high, "float_tone_high")                             \
  X(Short, low, "float_tone_low")                               \
  X(Short, val_h, "acc_val_h")                                  \
  X(Rule, mark_pos, "mark_acc_phr_pos")                         \
  X(Rule, mark, "mark_acc_phr")                                 \
  X(Rule, mark_floating, "mark_floating_tone")                  \
  X(Rule, strengthen_last, "strengthen_last_in_a_sequence")     \
  X(Rule, emphatic, "is_emphatic_word")                         \
  X(Rule, weak_funct, "is_weak_accented_funct_word")            \
  X(Rule, weak_verb, "is_weak_verb")                            \
  X(Rule, long_np_middle, "is_in_middle_of_long_NP")            \
  X(Rule, weak_initial, "is_weak_initial_accent")               \
  X(Rule, weak_number, "is_weak_number_accent")                 \
  X(Rule, cleft, "is_cleft_focus")                              \
  X(Rule, estimate, "estimate_nsylls")

// A walk over a range's accentual phrases, from its end towards its start:
// the words of the range, the phrase's three positions (its start, its
// head's start and end) and the calls that mark it. Each stressed word
// heads a phrase, with the unstressed words directly before it.
template <class U>
struct AccentWalk {
  rvm::Rule& r;
  const U& u;
  Head<U> h;
  const rvm::PtrVar range_start, ap_start, head_start, ap_end, word_start, word_end;
  const rvm::ShortVar kind, accent, strength, position;
  const std::vector<uint32_t> words;
  const uint32_t phrase;  // the intonation phrase right of the range's start

  AccentWalk(rvm::Rule& rule, const U& uses, const rvm::PtrVar& from, const rvm::PtrVar& to)
      : r(rule),
        u(uses),
        h(rule, uses),
        range_start(from),
        ap_start(rule.ptr_local()),
        head_start(rule.ptr_local()),
        ap_end(rule.ptr_local()),
        word_start(rule.ptr_local()),
        word_end(rule.ptr_local()),
        kind(rule.short_local()),
        accent(rule.short_local()),
        strength(rule.short_local()),
        position(rule.short_local()),
        words(h.words(from.get(), to.get())),
        phrase(h.phrase_right(from.get())) {}

  int count() const { return static_cast<int>(words.size()); }
  uint32_t word(int i) const { return words[static_cast<std::size_t>(i)]; }
  // Takes the phrase that words[at] heads and answers the index of its
  // first word: the range's first (0) when no stressed word stands before
  // the head, the head itself after a stressed word, else the word after
  // the nearest stressed word.
  int take_phrase(int at) {
    const uint32_t head = word(at);
    head_start.set(r, rvm::tok_left(head));
    ap_end.set(r, rvm::tok_right(head));
    int first = 0;
    for (int k = at - 1; k >= 0 && first == 0; --k)
      if (h.level(word(k)) >= 1) first = k + 1;
    ap_start.set(r, first == 0 ? range_start.get() : first == at ? rvm::tok_left(head) : rvm::tok_right(word(first - 1)));
    return first;
  }
  // The syllables of each word of the phrase, in order, into word_nsylls;
  // after each, counted(it).
  template <class Counted>
  void count_syllables(int first, int at, Counted&& counted) {
    for (int k = first; k <= at; ++k) {
      word_start.set(r, rvm::tok_left(word(k)));
      word_end.set(r, rvm::tok_right(word(k)));
      r.call(u.estimate, word_start, word_end, u.word_nsylls);
      counted(u.word_nsylls.get(r));
    }
  }
  // The phrase's position: initial when it opens the range, else final,
  // penult or middle by the phrases marked after it.
  void mark_position(bool opens_range, int16_t done) {
    position.set(r, opens_range  ? u.pos_initial.get(r)
                    : done == 0 ? u.pos_final.get(r)
                    : done == 1 ? u.pos_penult.get(r)
                                : u.pos_middle.get(r));
    r.call(u.mark_pos, ap_start, ap_end, position);
  }
  // The phrase's floating-tone kind, accent value and strength (0 places
  // no tone and no value).
  void mark(int16_t k, int16_t a, int16_t s) {
    kind.set(r, k);
    accent.set(r, a);
    strength.set(r, s);
    r.call(u.mark, kind, accent, strength, ap_start, head_start, ap_end);
  }
  // Three unstressed words open the range, the first and third without a
  // floating tone: the second carries a high one. The look is not held to
  // the phrase.
  void opening_floating_high() {
    const uint32_t w1 = h.right_of(range_start.get(), false);
    const uint32_t w2 = w1 == 0 ? 0 : h.after_token(w1, false);
    const uint32_t w3 = w2 == 0 ? 0 : h.after_token(w2, false);
    if (!(h.unstressed(w1) && h.unstressed(w2) && h.unstressed(w3) && r.token_is(w1, u.no_acci) &&
          r.token_is(w3, u.no_acci)))
      return;
    kind.set(r, u.high.get(r));
    word_start.set(r, rvm::tok_left(w2));
    word_end.set(r, rvm::tok_right(w2));
    r.call(u.mark_floating, kind, word_start, word_end);
  }
};

}  // namespace frfr61::accents
