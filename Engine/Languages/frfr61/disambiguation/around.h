// What the French disambiguators read around a word: its neighbours on the
// word stream (a step "in the phrase" refuses an intonation-phrase
// boundary in the gap it crosses; a free step crosses it), the characters
// next to a position, and the word values they test. Words are handed over
// as the marks of their two edges.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/common/words/context_steps.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::disambiguation {

// The number codes a number variable holds (0: none yet), the kinds a
// decision keeps, and the levels the stress calls hand over. The start
// gives the same values to the globals of those names; the bodies keep
// them here so that a decision never depends on a constant not yet stored.
inline constexpr int16_t kSg = 1, kPl = 2, kAmbig = 5;
inline constexpr int16_t kPosNoun = 1, kPosVerb = 2, kPosAdj = 3, kPosAdv = 7;
inline constexpr int16_t kUnstressed = -1;

#define FREN_WORD_VALUES(X)                               \
  X(Stream, inp, "inp")                                   \
  X(Stream, word, "word")                                 \
  X(Stream, morph, "morph")                               \
  X(Stream, phrase, "inton_phr")                          \
  X(Value, undef, "word.category=undef")                  \
  X(Value, verb, "word.category=verb")                    \
  X(Value, nounadj, "word.category=nounadj")              \
  X(Value, adv, "word.category=adv")                      \
  X(Value, pro, "word.category=pro")                      \
  X(Value, relpro, "word.category=relpro")                \
  X(Value, art, "word.category=art")                      \
  X(Value, conj, "word.category=conj")                    \
  X(Value, prep, "word.category=prep")                    \
  X(Value, interj, "word.category=interj")                \
  X(Value, disambig_dict, "word.category=disambigDict")   \
  X(Value, adj_adv, "word.category=adj_adv")              \
  X(Value, noun_adv, "word.category=noun_adv")            \
  X(Value, noun_prep, "word.category=noun_prep")          \
  X(Value, noun_verb, "word.category=noun_verb")          \
  X(Value, c2_non, "word.cat2=non")                       \
  X(Value, be, "word.cat2=be")                            \
  X(Value, hav, "word.cat2=hav")                          \
  X(Value, modal, "word.cat2=modal")                      \
  X(Value, lexical, "word.cat2=lexical")                  \
  X(Value, ment, "word.cat2=ment")                        \
  X(Value, wh, "word.cat2=wh")                            \
  X(Value, degree, "word.cat2=degree")                    \
  X(Value, neg, "word.cat2=neg")                          \
  X(Value, subj, "word.cat2=subj")                        \
  X(Value, obj, "word.cat2=obj")                          \
  X(Value, ce, "word.cat2=ce")                            \
  X(Value, y, "word.cat2=y")                              \
  X(Value, en, "word.cat2=en")                            \
  X(Value, def, "word.cat2=def")                          \
  X(Value, indef, "word.cat2=indef")                      \
  X(Value, de, "word.cat2=de")                            \
  X(Value, le, "word.cat2=le")                            \
  X(Value, a, "word.cat2=a")                              \
  X(Value, ne, "word.cat2=ne")                            \
  X(Value, tout, "word.cat2=tout")                        \
  X(Value, proper, "word.cat2=proper")                    \
  X(Value, noun, "word.cat2=noun")                        \
  X(Value, adj, "word.cat2=adj")                          \
  X(Value, prenom, "word.cat2=prenom")                    \
  X(Value, meme, "word.cat2=meme")                        \
  X(Value, comme, "word.cat2=comme")                      \
  X(Value, subj_obj, "word.cat2=subj_obj")                \
  X(Value, poss_nom, "word.cat2=poss_nom")                \
  X(Value, c3_no, "word.cat3=no")                         \
  X(Value, inf, "word.cat3=inf")                          \
  X(Value, pastpart, "word.cat3=pastpart")                \
  X(Value, prespart, "word.cat3=prespart")                \
  X(Value, infl, "word.cat3=infl")                        \
  X(Value, vp, "word.cat3=vp")                            \
  X(Value, que, "word.cat3=que")                          \
  X(Value, det, "word.cat3=det")                          \
  X(Value, coord, "word.cat3=coord")                      \
  X(Value, subord, "word.cat3=subord")                    \
  X(Value, num, "word.cat3=num")                          \
  X(Value, sg, "word.number=sg")                          \
  X(Value, pl, "word.number=pl")                          \
  X(Value, ambig, "word.number=ambig")                    \
  X(Value, letter, "inp.character_type=letter")           \
  X(Value, vowel, "inp.letter_type=vow")                  \
  X(Value, consonant, "inp.letter_type=con")

// The rows of a rule fenced on the intonation phrase that reads which
// pass of the category pass runs, and of one that reads the current word.
#define FREN_PASS_USES(X)                \
  X(Fence, fence, "inton_phr")           \
  X(Short, pass, "disambig_pass")        \
  X(Short, last_pass, "disambig_passes")
#define FREN_CURRENT_WORD_USES(X)        \
  X(Ptr, cur_start, "curr_word_start")   \
  X(Ptr, cur_end, "curr_word_end")

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using rvm::use::Text;
using rvm::use::Value;

template <class U>
struct Around {
  rvm::Rule& r;
  const U& u;
  lang_common::words::Near near;

  Around(rvm::Rule& rule, const U& uses)
      : r(rule), u(uses), near(rule, uses.word, uses.inp, uses.phrase, uses.morph, rule.ptr_local()) {}

  bool is(uint32_t t, const rvm::use::Value& v) const { return t != 0 && r.token_is(t, v); }
  // The word token that begins at a word's left edge.
  uint32_t self(uint32_t left) const { return near.token(left, rvm::rightwards); }
  // The word before a left edge, or after a right edge; in the phrase, none
  // when an intonation-phrase boundary lies in the gap crossed.
  uint32_t before(uint32_t left, bool in_phrase) const { return neighbour(left, rvm::Dir::left, in_phrase); }
  uint32_t after(uint32_t right, bool in_phrase) const { return neighbour(right, rvm::Dir::right, in_phrase); }
  // The word before (after) a word token.
  uint32_t before_token(uint32_t t, bool in_phrase) const { return t == 0 ? 0 : before(rvm::tok_left(t), in_phrase); }
  uint32_t after_token(uint32_t t, bool in_phrase) const { return t == 0 ? 0 : after(rvm::tok_right(t), in_phrase); }
  // An intonation-phrase boundary lies in the gap at the position.
  bool boundary(uint32_t at) const { return near.boundary(r.context(at, u.word)); }
  // A gap (at least one position of the word stream) lies between the
  // word edge and the word next to it in the direction.
  bool gap(uint32_t edge, rvm::Dir d) const {
    const uint32_t from = r.context(edge, u.word, d);
    return from != 0 && rvm::is_mark(r.step(from, u.word, d));
  }

  // Reading the characters from the position in the direction, they spell
  // the literals one after the other (a leftward literal is written last
  // character first); at_boundary asks for a word boundary right after.
  bool reads(uint32_t at, rvm::Dir d, std::initializer_list<const rvm::use::Text*> parts, bool at_boundary = false,
             uint32_t* reached = nullptr) {
    const rvm::PtrVar p = scratch(scan_, at);
    if (!r.scan(p, u.inp, d)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r.text(*t)) return false;
    if (!at_boundary && reached == nullptr) return true;
    const rvm::PtrVar end = scratch(end_, 0);
    if (!r.keep_scan(end)) return false;
    if (reached != nullptr) *reached = end.get();
    return !at_boundary || r.on_stream(end.get(), u.word);
  }
  // The character next to the position in the direction has the value.
  bool char_is(uint32_t at, rvm::Dir d, const rvm::use::Value& v) {
    const rvm::PtrVar p = scratch(scan_, at);
    return r.scan(p, u.inp, d) && r.is(v);
  }
  // The character next to a mark, or 0.
  uint32_t char_before(uint32_t at) const { return at == 0 ? 0 : r.next_token(r.context(at, u.inp, rvm::Dir::left), u.inp, rvm::Dir::left); }
  uint32_t char_after(uint32_t at) const { return at == 0 ? 0 : r.next_token(r.context(at, u.inp), u.inp); }
  // The word token is spelled exactly so.
  bool spelled(uint32_t t, const rvm::use::Text& lit) {
    return t != 0 && near.spelled(scratch(scan_, rvm::tok_left(t)), rvm::tok_right(t), lit);
  }
  // The word token ends in the literals (each written last character
  // first, nearest the end first).
  bool ends_in(uint32_t t, std::initializer_list<const rvm::use::Text*> parts) {
    return t != 0 && reads(rvm::tok_right(t), rvm::Dir::left, parts);
  }
  // Marks the values on the word between the two edges, in order.
  bool mark(const rvm::PtrVar& left, const rvm::PtrVar& right, std::initializer_list<const rvm::use::Value*> values) {
    for (const rvm::use::Value* v : values)
      if (!r.mark(*v, left, right)) return false;
    return true;
  }

 private:
  // The cells the readings scan with, taken on first use and set anew by
  // every reading: a cell taken per reading ran out of the rule's cells
  // where a rule reads in a loop (a long run of numbers and units), and
  // the process ended. A reading hands back values, never its cells.
  rvm::PtrVar scan_{}, end_{};
  rvm::PtrVar scratch(rvm::PtrVar& cell, uint32_t at) {
    if (cell.at == nullptr)
      cell = r.ptr_local(at);
    else
      cell.set(r, at);
    return cell;
  }

  uint32_t neighbour(uint32_t at, rvm::Dir d, bool in_phrase) const {
    if (at == 0) return 0;
    const uint32_t from = r.context(at, u.word, d);
    if (from == 0 || (in_phrase && near.boundary(from))) return 0;
    return r.next_token(from, u.word, d);
  }
};

}  // namespace frfr61::disambiguation
