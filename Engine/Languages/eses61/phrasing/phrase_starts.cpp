// Where a phrase may start and what it is given: the left context that
// strengthens a candidate break, the start of a verb phrase, the features
// of a parenthesis, the comma before a conjunction and the phrase mark a
// comma left that closes no phrase.
#include "Engine/Languages/eses61/phrasing/phrasing.h"

namespace eses61::phrasing {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define ENTRY_LEFT_USES(X)                            \
  X(Stream, inp, "inp")                               \
  X(Stream, word, "word")                             \
  X(Fence, phrase, "inton_phr")                       \
  X(Value, prepobj, "word.subcat=prepobj")            \
  X(Value, subj, "word.subcat=subj")                  \
  X(Value, subord, "word.subcat=subord")              \
  X(Set, openers, "phrasing.subordinator_openers")    \
  X(Set, one_word, "phrasing.tags_one_word")          \
  X(Set, two_words, "phrasing.tags_two_words")        \
  X(Set, two_word_entries, "phrasing.entries_two_words") \
  X(Text, a, "phrasing.entry_a")
RVM_USES(EntryLeftUses, ENTRY_LEFT_USES);

// "Sí, ... | porque", "sin embargo | en la casa": a word or pair of words
// before the candidate that a reader ends a phrase on makes its break a
// strong one. No word before it (the stretch's first word) is no context.
bool entry_phrase_to_left(rvm::Rule& r, const EntryLeftUses& u, PtrVar start, PtrVar, ShortVar prio) {
  const uint32_t v = word_before(r, u.word, start.get(), u.phrase);
  if (v == 0) return false;
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  auto in_set = [&](const rvm::use::Set& set, uint32_t first, uint32_t last) {
    from.set(r, rvm::tok_left(first));
    to.set(r, rvm::tok_right(last));
    return r.in_set(set, u.inp, from, to);
  };
  // "antes de que", "para que", "a pesar de que": the words before que
  // make one subordinator with it, and the break goes before all of them
  // (the longest opening first), never inside.
  if (r.token_is(word_after(r, u.word, start.get()), u.subord)) {
    uint32_t first = v, opener = 0;
    for (int n = 1; n <= 3 && first != 0; ++n) {
      if (in_set(u.openers, first, v)) opener = first;
      first = word_before(r, u.word, rvm::tok_left(first), u.phrase);
    }
    if (opener != 0) {
      start.set(r, rvm::tok_left(opener));
      return true;
    }
  }
  if (in_set(u.one_word, v, v)) {
    prio.set(r, int16_t{2});
    return true;
  }
  const uint32_t v2 = word_before(r, u.word, rvm::tok_left(v), u.phrase);
  if (v2 == 0) return false;
  // "a" written onto the pronoun after it, at the head of its phrase.
  const bool joined =
      !r.token_between(r.context(rvm::tok_right(v2), u.inp), r.context(rvm::tok_left(v), u.inp), u.inp);
  if (joined && spelled(r, letters_of(r, u.inp, v2), u.a) &&
      r.boundary_over_marks(r.context(rvm::tok_left(v2), u.word, rvm::Dir::left), u.word, u.phrase,
                            rvm::Dir::left) &&
      r.token_is_any(v, u.prepobj, u.subj)) {
    prio.set(r, int16_t{2});
    return true;
  }
  if (in_set(u.two_word_entries, v2, v) || in_set(u.two_words, v2, v))
    prio.set(r, int16_t{2});
  return true;
}

#define VERB_PHRASE_START_USES(X)         \
  X(Stream, word, "word")                 \
  X(Fence, phrase, "inton_phr")           \
  X(Value, neg, "word.category=neg")      \
  X(Value, pro, "word.category=pro")      \
  X(Value, obj, "word.subcat=obj")        \
  X(Value, aux, "word.category=aux")      \
  X(Value, verb, "word.category=verb")
RVM_USES(VerbPhraseStartUses, VERB_PHRASE_START_USES);

// "no se lo dio", "lo tiene": an optional negation, object pronouns, then
// the verb or its auxiliary.
bool begins_verb_phrase(rvm::Rule& r, const VerbPhraseStartUses& u, PtrVar p) {
  uint32_t w = word_after(r, u.word, p.get());
  if (r.token_is(w, u.neg)) w = word_after(r, u.word, rvm::tok_right(w), u.phrase);
  for (int n = 0; n < 64 && r.token_is(w, u.pro) && r.token_is(w, u.obj); ++n)
    w = word_after(r, u.word, rvm::tok_right(w), u.phrase);
  return r.token_is_any(w, u.aux, u.verb);
}

#define PAREN_PHRASE_USES(X)                      \
  X(Short, pending, "pending_phrase_break")       \
  X(Short, paren_break, "paren_break")            \
  X(Short, lang, "cur_lang")                      \
  X(Short, spanish, "span_lang")                  \
  X(TokenField, type, "currPhr.type")             \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")     \
  X(Value, paren, "inton_phr.type=)")             \
  X(Value, low, "inton_phr.nuc_tone=L")
RVM_USES(ParenPhraseUses, PAREN_PHRASE_USES);

// A parenthesis is said lower, on a falling nucleus.
bool paren_phrase(rvm::Rule& r, const ParenPhraseUses& u) {
  if (u.pending.get(r) != u.paren_break.get(r) || u.lang.get(r) != u.spanish.get(r)) return false;
  u.type.set(r, u.paren.value);
  u.nuc_tone.set(r, u.low.value);
  return true;
}

#define COMMA_BEFORE_CONJ_USES(X)                 \
  X(Stream, word, "word")                         \
  X(Stream, phrase, "inton_phr")                  \
  X(Value, conj, "word.category=conj")            \
  X(Value, coord, "word.subcat=coord")            \
  X(Value, subord, "word.subcat=subord")          \
  X(Value, verb, "word.category=verb")            \
  X(Value, inf, "word.subcat=inf")                \
  X(Value, det, "word.category=det")              \
  X(Value, pro, "word.category=pro")              \
  X(Value, neg, "word.category=neg")              \
  X(Value, noun, "word.category=noun")            \
  X(Value, adj, "word.category=adj")              \
  X(Value, noun_adj, "word.category=noun_adj")    \
  X(Short, dialect, "cur_dialect")                \
  X(Short, castilian, "castilian_dialect")        \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(Value, l, "inton_phr.phr_tone=l")             \
  X(Rule, insert_comma, "insert_comma_phrase")
RVM_USES(CommaBeforeConjUses, COMMA_BEFORE_CONJ_USES);

// ", y luego", ", porque viene": a comma before a conjunction makes a
// comma phrase; in Castilian it falls before a coordinator that has
// words after it, and before a subordinator whose clause has a finite
// verb (up to three words of a subject, a negation or clitics may come
// first: porque el tren sale, si no lo sabe).
bool comma_before_conj(rvm::Rule& r, const CommaBeforeConjUses& u, PtrVar start, PtrVar end) {
  const uint32_t conj = word_after(r, u.word, end.get());
  if (!r.token_is(conj, u.conj)) return false;
  if (u.dialect.get(r) == u.castilian.get(r)) {
    const uint32_t next = word_after(r, u.word, rvm::tok_right(conj), u.phrase);
    bool falls = r.token_is(conj, u.coord) && next != 0;
    if (!falls && r.token_is(conj, u.subord)) {
      uint32_t w = next;
      for (int n = 0; n < 3 && r.token_is_any(w, u.det, u.pro, u.neg, u.noun, u.adj, u.noun_adj); ++n)
        w = word_after(r, u.word, rvm::tok_right(w), u.phrase);
      falls = r.token_is(w, u.verb) && !r.token_is(w, u.inf);
    }
    if (falls) u.phr_tone.set(r, u.l.value);
  }
  r.call(u.insert_comma, start, end);
  return true;
}

}  // namespace

RVM_SHARED(entry_phrase_to_left);
RVM_SHARED(begins_verb_phrase);
RVM_SHARED(paren_phrase);
RVM_SHARED(comma_before_conj);

}  // namespace eses61::phrasing
