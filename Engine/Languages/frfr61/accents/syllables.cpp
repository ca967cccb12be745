// How many syllables a French stretch has before its syllables are built
// (the vowel groups of its spelling), and whether a word closes a minor
// phrase, as a subject does before its compound verb.
#include "Engine/Languages/frfr61/accents/accents.h"

namespace frfr61::accents {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define FREN_LANG_ESTIMATE_USES(X)               \
  X(Short, language, "curr_lang")                \
  X(Short, french, "lang_french")                \
  X(Rule, french_count, "estimate_fren_nsylls")
RVM_USES(FrenLangEstimateUses, FREN_LANG_ESTIMATE_USES);

bool estimate_lang_nsylls(rvm::Rule& r, const FrenLangEstimateUses& u, ShortVar n, PtrVar from, PtrVar to) {
  if (u.language.get(r) == u.french.get(r)) r.call(u.french_count, n, from, to);
  return true;
}

#define FREN_SPELLING_USES(X)                                                                          \
  X(Stream, inp, "inp")                                                                                \
  X(Stream, word, "word")                                                                              \
  X(Value, vowel, "inp.letter_type=vow")                                                               \
  X(Value, consonant, "inp.letter_type=con")                                                           \
  X(Value, circ, "inp.accent=circ")                                                                    \
  X(Texts, one_vowel, "syllables.ai syllables.au syllables.ei syllables.eu syllables.oi syllables.ou " \
                      "syllables.ui")                                                                  \
  X(Texts, before_vowel, "syllables.e syllables.i syllables.u")                                        \
  X(Text, silent, "syllables.e")                                                                       \
  X(Texts, silent_after, "syllables.s syllables.nt")                                                   \
  X(Text, after_vowel, "syllables.y")
RVM_USES(FrenSpellingUses, FREN_SPELLING_USES);

// The letters of the span, left to right, without crossing a word
// boundary after the first.
std::vector<uint32_t> span_letters(const rvm::Rule& r, const FrenSpellingUses& u, uint32_t from, uint32_t to) {
  std::vector<uint32_t> out;
  uint32_t x = from;
  for (int n = 0; n < 4096 && rvm::is_mark(x) && x != to; ++n) {
    if (!out.empty() && r.on_stream(x, u.word)) break;
    const uint32_t next = r.step(x, u.inp);
    if (next == 0) break;
    if (rvm::is_token(next)) {
      out.push_back(next);
      x = rvm::tok_right(next);
    } else {
      x = next;
    }
  }
  return out;
}

// The letters from i spell the literal, one character each.
bool word_spells(const rvm::Rule& r, const FrenSpellingUses& u, const std::vector<uint32_t>& letters, std::size_t i,
                 const rvm::use::Text& t) {
  if (i + static_cast<std::size_t>(t.count) > letters.size()) return false;
  for (int k = 0; k < t.count; ++k)
    if (r.token_name(letters[i + static_cast<std::size_t>(k)], u.inp) != t.data()[k]) return false;
  return true;
}

bool estimate_fren_nsylls(rvm::Rule& r, const FrenSpellingUses& u, ShortVar n, PtrVar from, PtrVar to) {
  // A span that starts (ends) past its letters is taken from the nearest
  // letter position on the left (right).
  uint32_t a = from.get(), b = to.get();
  if (a != 0 && !rvm::is_token(r.step(r.context(a, u.inp), u.inp))) a = r.context(a, u.inp, rvm::Dir::left);
  if (b != 0 && !rvm::is_token(r.step(r.context(b, u.inp), u.inp))) b = r.context(b, u.inp);
  a = r.context(a, u.inp);
  const std::vector<uint32_t> letters = span_letters(r, u, a, b);
  const std::size_t size = letters.size();
  auto named = [&](std::size_t i, const rvm::use::Text& t) { return word_spells(r, u, letters, i, t); };
  auto is = [&](std::size_t i, const rvm::use::Value& v) { return i < size && r.token_is(letters[i], v); };
  int count = n.get(), groups = 0;
  for (std::size_t i = 0; i < size;) {
    if (is(i, u.consonant)) {
      ++i;
    } else if (is(i, u.vowel)) {
      bool pair = is(i + 1, u.vowel) && is(i + 1, u.circ);
      for (const rvm::use::Text& t : u.one_vowel) pair = pair || word_spells(r, u, letters, i, t);
      bool skip = false;
      if (!pair) {
        for (const rvm::use::Text& t : u.before_vowel) skip = skip || (named(i, t) && is(i + 1, u.vowel));
        // A final e, or one before a final s or nt, after an earlier vowel.
        if (!skip && named(i, u.silent) && groups > 0) {
          skip = i + 1 == size;
          for (const rvm::use::Text& t : u.silent_after)
            skip = skip || (i + 1 + static_cast<std::size_t>(t.count) == size && word_spells(r, u, letters, i + 1, t));
        }
      }
      if (skip) {
        ++i;
      } else {
        ++groups;
        i += pair ? 2 : 1;
      }
    } else if (i > 0 && named(i, u.after_vowel) && is(i - 1, u.vowel)) {
      ++i;
    } else {
      ++groups;
      ++i;
    }
  }
  return n.set(r, static_cast<int16_t>(count + groups));
}

#define FREN_MINOR_EDGE_USES(X) \
  FREN_ACCENT_WORDS(X)          \
  X(Fence, fence, "inton_phr")
RVM_USES(FrenMinorEdgeUses, FREN_MINOR_EDGE_USES);

// Only the phrase's start is looked at: a word among the first four of
// its phrase is no edge, however close the phrase's end.
bool is_minor_phrase_edge(rvm::Rule& r, const FrenMinorEdgeUses& u, PtrVar at) {
  Head<FrenMinorEdgeUses> h(r, u);
  const uint32_t w0 = h.right_of(at.get(), false);
  if (w0 == 0 || h.level(w0) != 1) return false;
  if (h.boundary(at.get())) return false;
  for (uint32_t x = w0, k = 0; k < 3; ++k) {
    x = h.prev(x);
    if (x == 0 || h.boundary(rvm::tok_left(x))) return false;
  }
  // A subject before its compound verb: [ne] pronouns* verb, the verb an
  // auxiliary or modal followed by adverbs* and a verb.
  if (r.token_is_any(w0, u.nounadj, u.pro, u.wh)) {
    uint32_t x = h.next(w0);
    if (h.is(x, u.ne)) x = h.next(x);
    for (int k = 0; k < 64 && h.is(x, u.pro); ++k) x = h.next(x);
    if (h.is(x, u.verb) && !r.token_is_any(x, u.pastpart, u.prespart)) {
      if (!r.token_is_any(x, u.be, u.hav, u.modal)) return false;
      x = h.next(x);
      for (int k = 0; k < 64 && h.is(x, u.adv); ++k) x = h.next(x);
      return h.is(x, u.verb);
    }
  }
  const uint32_t w1 = h.next(w0);
  const uint32_t w2 = w1 == 0 ? 0 : h.next(w1);
  if ((r.token_is_any(w0, u.nounadj, u.pastpart)) && h.is(w1, u.verb) && r.token_is(w1, u.prespart) && h.is(w2, u.det))
    return true;
  return r.token_is(w0, u.infl) && h.is(w1, u.infl);
}

}  // namespace

RVM_SHARED(estimate_lang_nsylls);
RVM_SHARED_LOCALS(estimate_fren_nsylls, 4);
RVM_SHARED_LOCALS(is_minor_phrase_edge, 4);

}  // namespace frfr61::accents
