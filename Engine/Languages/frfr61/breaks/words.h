// What every break finder reads: the words of the chart around the
// candidate word, whether two of them stand apart (a blank or other input
// between them), and the input around a position. A word is its token on
// the word stream; 0 is no word, and every test on no word fails.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::breaks {

// The word fields and values every finder reads, by one name each: a
// category by its own name, a cat2 value with 2 after it, a cat3 value
// with 3.
#define FREN_BREAK_WORDS(X) \
  X(Stream, inp, "inp")                       \
  X(Stream, word, "word")                     \
  X(Fence, phrase, "inton_phr")               \
  X(Field, category, "word.category")         \
  X(Field, cat3, "word.cat3")                 \
  X(Value, undef, "word.category=undef")      \
  X(Value, verb, "word.category=verb")        \
  X(Value, nounadj, "word.category=nounadj")  \
  X(Value, adv, "word.category=adv")          \
  X(Value, pro, "word.category=pro")          \
  X(Value, relpro, "word.category=relpro")    \
  X(Value, art, "word.category=art")          \
  X(Value, conj, "word.category=conj")        \
  X(Value, prep, "word.category=prep")        \
  X(Value, part, "word.category=part")        \
  X(Value, dem, "word.category=dem")          \
  X(Value, non2, "word.cat2=non")             \
  X(Value, be2, "word.cat2=be")               \
  X(Value, hav2, "word.cat2=hav")             \
  X(Value, modal2, "word.cat2=modal")         \
  X(Value, lexical2, "word.cat2=lexical")     \
  X(Value, wh2, "word.cat2=wh")               \
  X(Value, degree2, "word.cat2=degree")       \
  X(Value, neg2, "word.cat2=neg")             \
  X(Value, place2, "word.cat2=place")         \
  X(Value, tim2, "word.cat2=tim")             \
  X(Value, subj2, "word.cat2=subj")           \
  X(Value, obj2, "word.cat2=obj")             \
  X(Value, ce2, "word.cat2=ce")               \
  X(Value, ca2, "word.cat2=ca")               \
  X(Value, poss2, "word.cat2=poss")           \
  X(Value, y2, "word.cat2=y")                 \
  X(Value, en2, "word.cat2=en")               \
  X(Value, def2, "word.cat2=def")             \
  X(Value, de2, "word.cat2=de")               \
  X(Value, a2, "word.cat2=a")                 \
  X(Value, un2, "word.cat2=un")               \
  X(Value, ne2, "word.cat2=ne")               \
  X(Value, tout2, "word.cat2=tout")           \
  X(Value, proper2, "word.cat2=proper")       \
  X(Value, prenom2, "word.cat2=prenom")       \
  X(Value, meme2, "word.cat2=meme")           \
  X(Value, comme2, "word.cat2=comme")         \
  X(Value, subj_obj2, "word.cat2=subj_obj")   \
  X(Value, inf3, "word.cat3=inf")             \
  X(Value, pastpart3, "word.cat3=pastpart")   \
  X(Value, prespart3, "word.cat3=prespart")   \
  X(Value, infl3, "word.cat3=infl")           \
  X(Value, vp3, "word.cat3=vp")               \
  X(Value, compare3, "word.cat3=compare")     \
  X(Value, que3, "word.cat3=que")             \
  X(Value, reldet3, "word.cat3=reldet")       \
  X(Value, disj3, "word.cat3=disj")           \
  X(Value, det3, "word.cat3=det")             \
  X(Value, coord3, "word.cat3=coord")         \
  X(Value, subord3, "word.cat3=subord")       \
  X(Value, num3, "word.cat3=num")             \
  X(Value, procl, "word.clitic=procl")        \
  X(Value, pl, "word.number=pl")              \
  X(Value, sg, "word.number=sg")             

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::start_of;

// The words of one stream, optionally inside the fence stream's tokens.
struct Near {
  const rvm::Rule& r;
  int32_t word;
  int32_t fence;  // -1: across every boundary

  // The word that starts at the mark, whatever boundary lies there.
  uint32_t at(uint32_t mark) const { return mark == 0 ? 0 : r.token_after(mark, word); }
  uint32_t after_mark(uint32_t mark) const {
    return mark == 0 ? 0 : r.token_after(mark, word, 0, fence);
  }
  uint32_t before_mark(uint32_t mark) const {
    if (mark == 0) return 0;
    const uint32_t m = r.context(mark, word, rvm::Dir::left);
    if (m == 0 || (fence >= 0 && r.boundary_over_marks(m, word, fence, rvm::Dir::left))) return 0;
    return r.next_token(m, word, rvm::Dir::left);
  }
  uint32_t next(uint32_t w) const { return w == 0 ? 0 : after_mark(end_of(w)); }
  uint32_t prev(uint32_t w) const { return w == 0 ? 0 : before_mark(start_of(w)); }
  // The k-th word left (k > 0) or right (k < 0 never used) of w.
  uint32_t prev(uint32_t w, int k) const {
    for (; k > 0 && w != 0; --k) w = prev(w);
    return w;
  }
  uint32_t next(uint32_t w, int k) const {
    for (; k > 0 && w != 0; --k) w = next(w);
    return w;
  }
  bool is(uint32_t w, const rvm::use::Value& v) const { return w != 0 && r.token_is(w, v); }
  template <class... V>
  bool any(uint32_t w, const V&... v) const {
    return w != 0 && (r.token_is(w, v) || ...);
  }
  bool same(uint32_t a, uint32_t b, const rvm::use::Field& f) const {
    return a != 0 && b != 0 && r.field(a, f) == r.field(b, f);
  }
};

// Two neighbouring words stand apart when the end of the left one and the
// start of the right one are different positions.
inline bool apart(uint32_t left, uint32_t right) {
  return left != 0 && right != 0 && end_of(left) != start_of(right);
}

// Reading the input from a position, in one direction: the literal
// follows (rightwards) or precedes (leftwards, its characters stored last
// first) and the scan position after it is kept in `at`.
struct Input {
  rvm::Rule& r;
  int32_t inp;
  int32_t word;
  rvm::PtrVar a, at;

  bool right(uint32_t mark, const rvm::use::Text& t) {
    if (mark == 0) return false;
    a.set(r, mark);
    return r.scan(a, inp, rvm::rightwards, rvm::unfenced) && r.text(t) && r.keep_scan(at);
  }
  bool left(uint32_t mark, const rvm::use::Text& t) {
    if (mark == 0) return false;
    a.set(r, mark);
    return r.scan(a, inp, rvm::leftwards, rvm::unfenced) && r.text(t) && r.keep_scan(at);
  }
  // Two literals one after the other, leftwards.
  bool left(uint32_t mark, const rvm::use::Text& t, const rvm::use::Text& u) {
    if (mark == 0) return false;
    a.set(r, mark);
    return r.scan(a, inp, rvm::leftwards, rvm::unfenced) && r.text(t) && r.text(u) && r.keep_scan(at);
  }
  // The scan position reached lies where a word starts or ends, over marks.
  bool at_word_boundary() const {
    const uint32_t x = at.get();
    return x != 0 && (r.boundary_over_marks(x, inp, word) || r.boundary_over_marks(x, inp, word, rvm::Dir::left));
  }
  // The word's characters are exactly the literal.
  bool spells(uint32_t w, const rvm::use::Text& t) {
    if (w == 0 || !right(start_of(w), t)) return false;
    const uint32_t x = at.get(), e = end_of(w);
    return x == e || r.only_marks_between(x, e, inp) || r.only_marks_between(e, x, inp);
  }
  bool spells_from_end(uint32_t w, const rvm::use::Text& reversed) {
    if (w == 0 || !left(end_of(w), reversed)) return false;
    const uint32_t x = at.get(), s = start_of(w);
    return x == s || r.only_marks_between(x, s, inp) || r.only_marks_between(s, x, inp);
  }
  bool begins(uint32_t w, const rvm::use::Text& t) { return w != 0 && right(start_of(w), t); }
  bool ends(uint32_t w, const rvm::use::Text& reversed) { return w != 0 && left(end_of(w), reversed); }
  // The word's characters form a member of the set.
  bool in(const rvm::use::Set& set, uint32_t w) {
    if (w == 0) return false;
    a.set(r, start_of(w));
    at.set(r, end_of(w));
    return r.in_set(set, inp, a, at);
  }
};

}  // namespace frfr61::breaks
