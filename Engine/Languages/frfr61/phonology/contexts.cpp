// The word contexts that let a liaison through: fixed expressions, the
// adverbs, and the word tout.
#include "Engine/Languages/frfr61/phonology/phonology.h"

namespace frfr61::phonology {

using rvm::Dir;
using rvm::PtrVar;

// Three separate rules each answer yes or no for the current word, reading shared word pointers
// such as cur_word_start and next_word_end that must be set before a call. liaison_expressions
// looks up the spelling from the current word on in sets of fixed phrases. adv_liaison and
// tout_liaison first check the current word's own tag, then decide by the tags of its neighbours
// and a few exact spellings. The one shared value written here is next3_word_end, which
// tout_liaison refreshes for its own lookup.
#define EXPRESSIONS_USES(X)                      \
  X(Stream, inp, "inp")                          \
  X(Ptr, start, "cur_word_start")                \
  X(Ptr, next_end, "next_word_end")              \
  X(Ptr, next2_end, "next2_word_end")            \
  X(Ptr, null, "null_ptr")                       \
  X(Set, two_words, "liaison.two_word_expressions") \
  X(Set, three_words, "liaison.three_word_expressions")
RVM_USES(ExpressionsUses, EXPRESSIONS_USES);

// Both spans start at the current word, and each end pointer is compared with null_ptr before its
// lookup, so a word that does not exist is not used as a span's end. A miss in the two-word set
// still leaves the three-word set to try; with just one word following, the two-word set alone
// decides.
bool liaison_expressions(rvm::Rule& r, const ExpressionsUses& u) {
  if (u.next_end.get(r) != u.null.get(r) && r.in_set(u.two_words, u.inp, u.start, u.next_end)) return true;
  return u.next2_end.get(r) != u.null.get(r) && r.in_set(u.three_words, u.inp, u.start, u.next2_end);
}
RVM_SHARED(liaison_expressions);

#define ADV_LIAISON_USES(X)                      \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Value, adv, "word.category=adv")             \
  X(Value, wh, "word.cat2=wh")                   \
  X(Value, prep, "word.category=prep")           \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Value, verb, "word.category=verb")           \
  X(Value, det, "word.cat3=det")                 \
  X(Value, disj, "word.cat3=disj")               \
  X(Value, be, "word.cat2=be")                   \
  X(Value, subj, "word.cat2=subj")               \
  X(Streams, phrase_edges, "phrase_stream") \
  X(Ptr, start, "cur_word_start")                \
  X(Ptr, end, "cur_word_end")                    \
  X(Ptr, next, "next_word_start")                \
  X(Text, moins, "liaison.adv_moins")            \
  X(Text, trop, "liaison.adv_trop")              \
  X(Text, plus, "liaison.adv_plus")              \
  X(Text, bien, "liaison.adv_bien")              \
  X(Text, tant, "liaison.adv_tant")
RVM_USES(AdvLiaisonUses, ADV_LIAISON_USES);

// The next word's category picks the branch, and the order matters: a preposition is settled
// first, by three spellings; a noun or adjective, adverb, verb or determiner passes with one
// exception; whatever is left falls to the tests on the words around and the phrase edge. An
// adverb also tagged wh is refused before any of this.
bool adv_liaison(rvm::Rule& r, const AdvLiaisonUses& u) {
  const uint32_t current = word_at(r, u.word, u.start.get(r));
  if (!r.token_is(current, u.adv) || r.token_is(current, u.wh)) return false;
  const uint32_t next = word_at(r, u.word, u.next.get(r));
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const Letters w(r, u.inp, u.start.get(r), u.end.get(r), a, b);
  // Despite its name this matches the whole word: the sizes must be equal, so a longer word that
  // merely starts with the text is refused. The size is compared first so that a word shorter than
  // the text is not asked for letters it lacks.
  auto begins = [&](const rvm::use::Text& t) { return w.size() >= t.count && w.begins(0, t) && w.size() == t.count; };
  if (r.token_is(next, u.prep)) return begins(u.moins) || begins(u.trop) || begins(u.plus);
  if (r.token_is_any(next, u.nounadj, u.adv, u.verb, u.det))
    return !(begins(u.bien) && r.token_is(next, u.det));
  const uint32_t after = r.token_after(u.end.get(r), u.word);
  const uint32_t before = r.token_before(r.context(u.start.get(r), u.word, Dir::left), u.word);
  // Here the adverb's spelling plays no part: a disj word after it and a be word before it are
  // enough.
  if (r.token_is(after, u.disj) && r.token_is(before, u.be)) return true;
  // At the head of its phrase: Plus il travaille..., Tant il est vrai...
  bool heads = false;
  // The walk begins at the word's own start and goes left over marks only, so the first real token
  // ends it. A phrase edge therefore counts only when nothing stands between it and the adverb.
  for (uint32_t x = u.start.get(r); x != 0 && rvm::is_mark(x) && !heads; x = r.step(x, u.word, Dir::left))
    for (int k = 0; k < u.phrase_edges.count; ++k)
      if (r.on_stream(x, u.phrase_edges.data()[k])) heads = true;
  return heads && (begins(u.plus) || begins(u.tant)) && r.token_is(after, u.subj);
}
RVM_SHARED(adv_liaison);

#define TOUT_LIAISON_USES(X)                     \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Value, tout, "word.cat2=tout")               \
  X(Value, prep, "word.category=prep")           \
  X(Value, en, "word.cat2=en")                   \
  X(Value, adv, "word.category=adv")             \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Value, verb, "word.category=verb")           \
  X(Value, det, "word.cat3=det")                 \
  X(Value, art, "word.category=art")             \
  X(Value, def, "word.cat2=def")                 \
  X(Value, hav, "word.cat2=hav")                 \
  X(Value, be, "word.cat2=be")                   \
  X(Ptr, start, "cur_word_start")                \
  X(Ptr, next, "next_word_start")                \
  X(Ptr, next_end, "next_word_end")              \
  X(Ptr, next2, "next2_word_start")              \
  X(Ptr, next2_end, "next2_word_end")            \
  X(Ptr, next3_end, "next3_word_end")            \
  X(Ptr, prev, "prev_word_start")                \
  X(Ptr, prev_end, "prev_word_end")              \
  X(Ptr, null, "null_ptr")                       \
  X(Text, il_y, "liaison.tout_il_y")             \
  X(Text, a, "liaison.tout_a")                   \
  X(Text, a_grave, "liaison.tout_a_grave")       \
  X(Text, au, "liaison.tout_au")                 \
  X(Set, after_a, "liaison.tout_after_a")        \
  X(Set, after_au, "liaison.tout_after_au")
RVM_USES(ToutLiaisonUses, TOUT_LIAISON_USES);

// The tests run from the narrowest to the widest: the "il y a" refusal, then the prepositions,
// which settle the answer within their own branch, then the definite article before tout, and last
// the category of the next word.
bool tout_liaison(rvm::Rule& r, const ToutLiaisonUses& u) {
  const uint32_t current = word_at(r, u.word, u.start.get(r));
  if (!r.token_is(current, u.tout)) return false;
  const uint32_t null = u.null.get(r);
  // The third word's end is derived here from the second's, and becomes null_ptr when no word
  // follows, which the lookup further down tests for.
  if (u.next2_end.get(r) != null && r.on_stream(u.next2_end.get(r), u.word)) {
    const uint32_t third = r.next_token(u.next2_end.get(r), u.word);
    u.next3_end.set(r, third == 0 ? null : rvm::tok_right(third));
  }
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const uint32_t prev = word_at(r, u.word, u.prev.get(r));
  // After "il y a" tout keeps its t to itself (il y a tout à faire).
  if (prev != 0) {
    const Letters p(r, u.inp, u.prev.get(r), u.prev_end.get(r), a, b);
    const uint32_t before = r.context(u.prev.get(r), u.inp, Dir::left);
    // The size test limits this to a one-letter word before tout, so a longer word that ends in
    // the same letter does not start the search for "il y".
    if ((p.ends(p.size(), u.a) || p.ends(p.size(), u.a_grave)) && p.size() == 1 && before != 0) {
      std::vector<uint32_t> back;
      // Tokens are gathered leftwards but put in at the front, so back reads in text order and can
      // be compared index by index. Marks are stepped over without being counted. If the text runs
      // out first, back stays shorter than il_y and nothing matches.
      for (uint32_t x = before; x != 0 && static_cast<int>(back.size()) < u.il_y.count;) {
        const uint32_t n = r.step(x, u.inp, Dir::left);
        if (n == 0) break;
        if (!rvm::is_mark(n)) back.insert(back.begin(), n);
        x = rvm::is_mark(n) ? n : rvm::tok_left(n);
      }
      bool match = static_cast<int>(back.size()) == u.il_y.count;
      for (int k = 0; match && k < u.il_y.count; ++k) match = r.token_name(back[k], u.inp) == u.il_y.data()[k];
      if (match) return false;
    }
  }
  const uint32_t next = word_at(r, u.word, u.next.get(r));
  const uint32_t next2 = word_at(r, u.word, u.next2.get(r));
  if (r.token_is(next, u.prep)) {
    if (r.token_is(next, u.en)) return r.token_is(current, u.adv) || r.token_is(prev, u.nounadj);
    // The phrase after the preposition is tried with one word, then with two, against the same
    // set. When neither is listed the word before tout decides: a verb or a determiner there
    // refuses, anything else passes.
    if (r.token_named(r.token_after(u.next.get(r), u.inp), u.a_grave)) {
      if (u.next2_end.get(r) != null && r.in_set(u.after_a, u.inp, u.next2, u.next2_end)) return true;
      if (u.next3_end.get(r) != null && next2 != 0 && r.in_set(u.after_a, u.inp, u.next2, u.next3_end)) return true;
      return !r.token_is_any(prev, u.verb, u.det);
    }
    if (spells(r, u.inp, u.next.get(r), u.next_end.get(r), u.au, a, b))
      return u.next2_end.get(r) != null && r.in_set(u.after_au, u.inp, u.next2, u.next2_end);
    return false;
  }
  // An article counts here only if it is definite too, so "le tout est" is refused although the
  // next word alone would pass. A preposition after tout has already been answered above and never
  // reaches this line.
  if (r.token_is(prev, u.art) && r.token_is(prev, u.def)) return false;
  return r.token_is_any(next, u.nounadj, u.hav, u.be, u.art, u.adv);
}
RVM_SHARED(tout_liaison);

}  // namespace frfr61::phonology
