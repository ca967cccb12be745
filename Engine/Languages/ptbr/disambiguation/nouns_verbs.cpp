// Noun against verb: a word the tagging left a noun-verb homograph,
// decided by its neighbours' categories, person and number; and a word
// nothing classified, made a noun or adjective by a determiner of its
// number right before it.
#include "Engine/Languages/ptbr/disambiguation/disambiguation.h"

namespace ptbr::disambiguation {

using rvm::PtrVar;

#define NOUN_VERB_USES(X)                         \
  PTBR_DISAMBIGUATION_MARKS(X)                    \
  X(Text, q1, "disambiguation.Q1")                \
  X(Text, q2, "disambiguation.Q2")                \
  X(Rule, strip_plural, "strip_plural")           \
  X(Rule, followed_by_hyphen, "followed_by_hyphen")
RVM_USES(NounVerbUses, NOUN_VERB_USES);

enum class Reading { none, noun, verb };

// The word's own number, from its ending: plural when it ends in a
// plural ending.
template <class U>
bool plural_by_ending(rvm::Rule& r, const U& u, PtrVar word, PtrVar word_end) {
  const PtrVar stem_end = r.ptr_local();
  return r.call(u.strip_plural, word, stem_end, word_end);
}

// The decision list: the first test that decides ends it.
Reading noun_or_verb(rvm::Rule& r, const NounVerbUses& u, const Around<NounVerbUses>& w, bool plural) {
  const uint32_t self = w.self(), prev = w.prev(), prev2 = w.prev2(), next = w.next();
  // 1: after an inflected verb.
  if (w.is(prev, u.inflect)) return Reading::noun;
  // 2: before one: a verb only in a relative or subordinate clause whose
  // subject it follows (que ele anda, que os dois meninos andam).
  if (w.is(next, u.inflect)) {
    if (w.is(prev, u.subj) && w.any(prev2, u.relpro, u.subord)) return Reading::verb;
    if (w.is(prev, u.nounadj)) {
      auto opener = [&](uint32_t t) { return w.any(t, u.relpro, u.subord); };
      auto modifier = [&](uint32_t t) { return w.any(t, u.num, u.poss, u.pro, u.nounadj); };
      auto determiner = [&](uint32_t t) { return w.is(t, u.det) && !w.is(t, u.prep); };
      const uint32_t p3 = w.before(prev2), p4 = w.before(p3);
      if (opener(prev2) || (modifier(prev2) && opener(p3)) || (determiner(prev2) && opener(p3)) ||
          (modifier(prev2) && determiner(p3) && opener(p4)))
        return Reading::verb;
    }
    return Reading::noun;
  }
  // 3: an enclitic pronoun after a hyphen (chama-o).
  if (r.call(u.followed_by_hyphen, w.s, w.e) && w.any(next, u.pro, u.pro_det, u.a)) return Reading::verb;
  // 4: the second part of a compound (guarda-chuva).
  if (w.preceded_by(u.q1)) return Reading::noun;
  {
    const std::vector<uint32_t> cs = w.chars_before(2);
    if (cs.size() == 2 && pw::spells_at(r, cs, 0, u.q1) && pw::spells_at(r, cs, 1, u.q2)) return Reading::noun;
  }
  // 5: it opens an intonation phrase.
  if (w.begins_stretch()) return Reading::verb;
  // 6-8: after a relative pronoun; after a proper name by its person.
  if (w.is(prev, u.relpro)) return Reading::verb;
  if (w.is(prev, u.prop_name) && w.any(self, u.first, u.second)) return Reading::noun;
  if (w.is(prev, u.prop_name) && w.is(self, u.third)) return Reading::verb;
  // 9: after a subject pronoun of its own number (eu gosto, ele canta):
  // the pronoun's verb. The word after it says nothing of that (eu canto
  // bem, ele canta os sambas), so its number is not what agrees.
  if (w.is(prev, u.subj) && w.number_of(prev) == w.number_of(self))
    return Reading::verb;
  // 10-12: after mais as a noun, a plain preposition, a determiner of its
  // number (with a degree word between, too).
  if (w.is(prev, u.mais) && w.is(prev, u.nounadj)) return Reading::noun;
  if (w.is(prev, u.prep) && w.is(prev, u.nondef)) return Reading::noun;
  if ((w.is(prev, u.det) && w.has_number(prev, plural)) ||
      (w.is(prev, u.degree) && w.is(prev2, u.det) && w.has_number(prev2, plural)))
    return Reading::noun;
  // 13-15: after an object pronoun or a negation; after a possessive.
  if (w.is(prev, u.obj)) return Reading::verb;
  if (w.is(prev, u.neg)) return Reading::verb;
  if (w.is(prev, u.poss)) {
    const uint32_t p3 = w.before(prev2);
    if (w.is(prev2, u.nounadj) && !w.is(prev2, u.todo_sc) && !w.is(p3, u.prep)) return Reading::verb;
    return Reading::noun;
  }
  // 16: the defaults wait for the last pass.
  if (!w.last_pass()) return Reading::none;
  // 17-20.
  if (w.is(next, u.inf)) return Reading::verb;
  if (w.is(self, u.second)) return Reading::noun;
  if (w.is(prev, u.nounadj) && w.is(prev, u.sg) && w.is(self, u.first)) return Reading::noun;
  if (w.is(prev, u.nounadj) && w.is(prev, u.pl) && w.is(self, u.sg)) return Reading::noun;
  // 21: a verb, then perhaps a preposition, a determiner-like word and a
  // noun or adjective, then the word (vi o meu carro).
  {
    auto det_like = [&](uint32_t t) { return w.any(t, u.det, u.poss, u.num, u.pro); };
    std::vector<uint32_t> left{prev, prev2};
    left.push_back(w.before(left.back()));
    left.push_back(w.before(left.back()));
    // The optional words in reading order before the word: noun, then
    // determiner-like, then preposition; each taken or left, shortest
    // first, and a verb before them.
    for (int take = 0; take < 8; ++take) {
      std::size_t k = 0;
      bool fits = true;
      if ((take & 1) != 0) fits = fits && w.is(left[k++], u.nounadj);
      if ((take & 2) != 0) fits = fits && det_like(left[k++]);
      if ((take & 4) != 0) fits = fits && w.is(left[k++], u.prep);
      if (fits && w.is(left[k], u.verb)) return Reading::noun;
    }
  }
  // 22: between two determiner-like words each with its noun (o menino
  // ama a menina).
  {
    auto det_like = [&](uint32_t t) { return w.any(t, u.det, u.num, u.poss, u.pro); };
    if (w.is(prev, u.nounadj) && det_like(prev2) && !w.is(prev2, u.prep) && det_like(next) &&
        w.is(w.next2(), u.nounadj))
      return Reading::verb;
  }
  return Reading::none;
}

bool noun_vs_verb(rvm::Rule& r, const NounVerbUses& u, PtrVar word, PtrVar word_end) {
  const bool plural = plural_by_ending(r, u, word, word_end);
  const Around<NounVerbUses> w(r, u, word, word_end);
  if (w.self() == 0) return false;
  switch (noun_or_verb(r, u, w, plural)) {
    case Reading::noun:
      w.mark(u.nounadj) && w.mark(u.nondef) && w.mark(plural ? u.pl : u.sg);
      return true;
    case Reading::verb:
      w.mark(u.verb) && w.mark(u.inflect);
      return true;
    case Reading::none:
      break;
  }
  return false;
}
RVM_SHARED_LOCALS(noun_vs_verb, 12);

#define IS_NOUNADJ_USES(X)              \
  PTBR_DISAMBIGUATION_MARKS(X)          \
  X(Rule, strip_plural, "strip_plural") \
  X(Rule, mark_number, "mark_number")
RVM_USES(IsNounadjUses, IS_NOUNADJ_USES);

// o carro, os muito bons: a determiner of the word's number, perhaps with
// one degree word between.
bool is_nounadj(rvm::Rule& r, const IsNounadjUses& u, PtrVar word, PtrVar word_end) {
  const bool plural = plural_by_ending(r, u, word, word_end);
  const Around<IsNounadjUses> w(r, u, word, word_end);
  const uint32_t prev = w.prev(), prev2 = w.prev2();
  if (!((w.is(prev, u.det) && w.has_number(prev, plural)) ||
        (w.is(prev, u.degree) && w.is(prev2, u.det) && w.has_number(prev2, plural))))
    return false;
  w.mark(u.nounadj);
  r.call(u.mark_number, word, word_end, r.int_local(plural ? u.number_pl.get(r) : u.number_sg.get(r)));
  return true;
}
RVM_SHARED_LOCALS(is_nounadj, 12);

}  // namespace ptbr::disambiguation
