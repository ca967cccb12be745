// Context tests of the French category pass: whether a word opens its
// intonation phrase (or its major phrase) once the small words that may
// come first (et, mais, alors...) are passed over; the adjective or adverb
// reading of a word; and whether the current word's neighbours support a
// verb reading.
#include "Engine/Languages/frfr61/disambiguation/around.h"
#include "Engine/Languages/frfr61/disambiguation/disambiguation.h"

namespace frfr61::disambiguation {
namespace {

#define STARTS_USES(X)                            \
  FREN_WORD_VALUES(X)                             \
  X(Fence, fence, "inton_phr")                    \
  X(Set, pickup, "pickup_words")                  \
  X(Ptr, null_ptr, "null_ptr")                    \
  X(Ptr, major_start, "major_phrase_start")       \
  X(Ptr, prev_word, "prev_word")                  \
  X(Ptr, prev_word_end, "prev_word_end")          \
  X(Ptr, prev_word2, "prev_word2")                \
  X(Ptr, prev_word2_end, "prev_word2_end")
RVM_USES(StartsUses, STARTS_USES);

// Up to two words before the left edge, then the phrase's start (a
// boundary of the intonation phrase, or the major phrase's start); the
// words passed over must be of the set. The words passed are kept in the
// adjacent-word pointers; a choice that passes none leaves them as the
// caller had them, and they are tested as they stand.
bool opens(Rule& r, const StartsUses& u, const PtrVar& left, bool major) {
  Around a(r, u);
  const auto at_start = [&](uint32_t edge) {
    if (major) return a.near.reaches(edge, u.major_start.get(r));
    return a.boundary(edge);
  };
  // One word, two words, none.
  uint32_t w1 = a.before(left.get(), !major), w2 = 0;
  int words = -1;
  if (w1 != 0 && at_start(rvm::tok_left(w1))) words = 1;
  else if (w1 != 0 && (w2 = a.before_token(w1, !major)) != 0 && at_start(rvm::tok_left(w2))) words = 2;
  else if (at_start(left.get())) words = 0;
  if (words < 0) return false;
  uint32_t p1 = u.prev_word.get(r), p1_end = u.prev_word_end.get(r);
  uint32_t p2 = u.prev_word2.get(r), p2_end = u.prev_word2_end.get(r);
  if (words >= 1) p1 = rvm::tok_left(w1), p1_end = rvm::tok_right(w1);
  if (words == 2) p2 = rvm::tok_left(w2), p2_end = rvm::tok_right(w2);
  const uint32_t null = u.null_ptr.get(r);
  const auto pickup = [&](uint32_t from, uint32_t to) {
    return from == null || r.in_set(u.pickup, u.inp, r.ptr_local(from), r.ptr_local(to));
  };
  if (!pickup(p1, p1_end) || !pickup(p2, p2_end)) return false;
  if (words >= 1) u.prev_word.set(r, p1), u.prev_word_end.set(r, p1_end);
  if (words == 2) u.prev_word2.set(r, p2), u.prev_word2_end.set(r, p2_end);
  return true;
}

bool starts_phrase(Rule& r, const StartsUses& u, PtrVar left) { return opens(r, u, left, false); }
bool starts_major_phrase(Rule& r, const StartsUses& u, PtrVar left) { return opens(r, u, left, true); }

#define ADJ_VS_ADV_USES(X)                               \
  FREN_WORD_VALUES(X)                                    \
  X(Fence, fence, "inton_phr")                           \
  X(Short, pass, "disambig_pass")                        \
  X(Text, k1, "adj_vs_adv.after_tout")                   \
  X(Text, k2, "adj_vs_adv.after_tout_y")                 \
  X(Text, e, "le_est.e")                                 \
  X(Rule, mark_number_from_inp, "mark_number_from_inp")
RVM_USES(AdjVsAdvUses, ADJ_VS_ADV_USES);

// After a verb (and the particles between) the adverb; next to a noun or
// adjective the adjective; tout before en: the adverb at a phrase's start;
// tout y: the adjective.
bool adj_vs_adv(Rule& r, const AdjVsAdvUses& u, PtrVar left, PtrVar right) {
  Around a(r, u);
  const auto adverb = [&] {
    if (!r.mark(u.adv, left, right)) return false;
    return !a.is(a.self(left.get()), u.prenom) || r.mark(u.c2_non, left, right);
  };
  const auto adjective = [&] {
    if (!a.mark(left, right, {&u.nounadj, &u.c3_no})) return false;
    r.call(u.mark_number_from_inp, left, right);
    return true;
  };
  const uint32_t self = a.self(left.get());
  const uint32_t next = a.after(right.get(), true);
  if (a.is(self, u.tout) && a.is(next, u.en)) {
    const uint32_t prev = a.before(left.get(), true);
    if (a.boundary(left.get()) || (a.is(prev, u.conj) && a.boundary(rvm::tok_left(prev)))) return adverb();
    return adjective();
  }
  {
    auto walk = r.walk();
    for (uint32_t w = a.before(left.get(), false); w != 0; w = a.before_token(w, true)) {
      if (a.is(w, u.verb)) return adverb();
      if (!a.is(w, u.vp)) break;
      walk.step();
    }
  }
  if (a.is(next, u.nounadj)) return adjective();
  if (a.is(a.before(left.get(), false), u.nounadj)) return adjective();
  if (a.is(self, u.tout) &&
      (a.reads(right.get(), rvm::rightwards, {&u.k1, &u.e}, true) ||
       a.reads(right.get(), rvm::rightwards, {&u.k1, &u.k2}, true)))
    return adjective();
  if (u.pass.get(r) == 1) return false;
  return adjective();
}

#define VERB_CONTEXT_USES(X)                                           \
  FREN_WORD_VALUES(X)                                                  \
  FREN_PASS_USES(X)                                    \
  X(Ptr, current_word, "current_word")                                 \
  X(Ptr, current_word_end, "current_word_end")                         \
  X(Text, il, "verb_context.before_il")                                \
  X(Text, hyphen, "le_est.hyphen")                                     \
  X(Rule, get_number_from_verb_ending, "get_number_from_verb_ending")  \
  X(Rule, get_number_from_inp, "get_number_from_inp")
RVM_USES(VerbContextUses, VERB_CONTEXT_USES);

// A subject pronoun or a noun before the word, an object clitic, or an
// inverted subject after it (mange-t-il) supports the verb; failing those,
// the numbers of the ending, of the letters and of the subject.
bool is_verb_from_context(Rule& r, const VerbContextUses& u, ShortVar verb_number) {
  Around a(r, u);
  const PtrVar end = r.ptr_local(u.current_word_end.get(r));
  if (verb_number.get() == 0) {
    const PtrVar ending = r.ptr_local();
    const ShortVar n = r.short_local(0);
    if (r.call(u.get_number_from_verb_ending, ending, end, n)) verb_number.set(r, n.get());
  }
  const ShortVar word_number = r.short_local(0);
  r.call(u.get_number_from_inp, end, word_number);

  // The subject before the word.
  const uint32_t start = u.current_word.get(r);
  const uint32_t prev = a.before(start, true);
  uint32_t subject = 0;
  if (a.is(prev, u.pro) && (a.is(prev, u.subj) || a.is(prev, u.subj_obj))) subject = prev;
  if (subject == 0 && a.is(prev, u.nounadj) && !a.is(prev, u.prenom)) {
    // le chat de la voisine mange: the noun before the complement.
    const auto longer = [&](uint32_t w) -> uint32_t {
      if (!(a.is(w, u.de) || a.is(w, u.a))) return 0;
      const uint32_t before = a.before_token(w, true);
      return a.is(before, u.nounadj) ? before : 0;
    };
    const uint32_t w = a.before_token(prev, true);
    subject = longer(w);
    if (subject == 0 && a.is(w, u.det)) subject = longer(a.before_token(w, true));
  }
  if (subject == 0 && a.is(prev, u.nounadj)) subject = prev;
  int16_t subject_number = 0;
  if (subject != 0) {
    if (a.is(subject, u.pl)) subject_number = kPl;
    else if (a.is(subject, u.sg)) subject_number = kSg;
    else {
      const ShortVar n = r.short_local(0);
      r.call(u.get_number_from_inp, r.ptr_local(rvm::tok_right(subject)), n);
      subject_number = n.get();
    }
  }

  // The patterns around the word.
  if (a.reads(start, rvm::leftwards, {&u.il})) return true;
  const uint32_t lenient_prev = a.before(start, false);
  if (a.is(lenient_prev, u.ne) && a.reads(rvm::tok_left(lenient_prev), rvm::leftwards, {&u.il})) return true;
  if (lenient_prev != 0 && (a.is(lenient_prev, u.subj_obj) || a.is(lenient_prev, u.obj) || a.is(lenient_prev, u.y) ||
                            (a.is(lenient_prev, u.en) && a.is(lenient_prev, u.pro))) &&
      !r.token_named(a.char_before(rvm::tok_left(lenient_prev)), u.hyphen))
    return true;
  const uint32_t c = a.char_after(u.current_word_end.get(r));
  if (c != 0 && r.token_named(c, u.hyphen) && r.token_is(a.char_after(rvm::tok_right(c)), u.letter)) {
    const uint32_t next = a.after(u.current_word_end.get(r), true);
    if (next != 0 && r.token_is_any(next, u.subj, u.subj_obj, u.obj, u.poss_nom, u.en, u.le, u.y) &&
        !r.token_named(a.char_after(rvm::tok_right(next)), u.hyphen))
      return true;
  }

  // The numbers.
  if (u.pass.get(r) == u.last_pass.get(r) && verb_number.get() == kPl && subject_number == kAmbig) return true;
  return word_number.get() == kPl && verb_number.get() == kSg && subject_number == kSg;
}

}  // namespace

RVM_SHARED_LOCALS(starts_phrase, 16);
RVM_SHARED_LOCALS(starts_major_phrase, 16);
RVM_SHARED_LOCALS(adj_vs_adv, 16);
RVM_SHARED_LOCALS(is_verb_from_context, 24);

}  // namespace frfr61::disambiguation
