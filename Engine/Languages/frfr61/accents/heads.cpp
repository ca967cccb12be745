// The questions the accent cascade asks of an accentual phrase's head:
// emphatic, a weakly accented function word or verb, a weak accent at the
// phrase's start or on a number, a cleft focus, and the long noun phrases
// it begins or continues. Each is a pure test of the words around it.
#include "Engine/Languages/frfr61/accents/accents.h"

namespace frfr61::accents {
namespace {

using rvm::PtrVar;

// A head test's view: the words and the compound-joining character.
#define FREN_HEAD_USES(X)                      \
  FREN_ACCENT_WORDS(X)                         \
  X(Fence, fence, "inton_phr")                 \
  X(Value, ni, "word.cat2=ni")                 \
  X(Value, disj, "word.cat3=disj")             \
  X(Value, reldet, "word.cat3=reldet")         \
  X(Text, hyphen, "accents.hyphen")
RVM_USES(FrenHeadUses, FREN_HEAD_USES);

// The joining character stands directly before the position.
template <class U>
bool joined_before(Head<U>& h, uint32_t at) {
  return h.reads(at, rvm::Dir::left, {&h.u.hyphen});
}

bool is_emphatic_word(rvm::Rule& r, const FrenHeadUses& u, PtrVar head_start) {
  Head<FrenHeadUses> h(r, u);
  const uint32_t head = h.right_of(head_start.get(), false);
  if (head == 0) return false;
  const uint32_t w1 = h.prev(head), n1 = h.next(head);
  const bool meme = r.token_is(head, u.meme);
  if (meme && joined_before(h, head_start.get())) return true;
  if (meme && h.is(n1, u.adv) && h.is(n1, u.neg)) return true;
  if (h.is(w1, u.ni)) return true;
  return w1 != 0 && !r.token_is(w1, u.num) && r.token_is(head, u.nounadj) && h.is(n1, u.num);
}

bool is_weak_accented_funct_word(rvm::Rule& r, const FrenHeadUses& u, PtrVar head_start) {
  Head<FrenHeadUses> h(r, u);
  const uint32_t head = h.right_of(head_start.get(), false);
  if (head == 0 || r.token_is_any(head, u.nounadj, u.verb, u.noun_verb)) return false;
  if (r.token_is(head, u.reldet)) return true;
  const uint32_t w1 = h.prev(head), n1 = h.next(head);
  if (h.is(w1, u.a) && r.token_is(head, u.adv)) return true;
  // An inverted subject pronoun after its verb keeps its accent.
  if (joined_before(h, head_start.get()) && h.is(w1, u.verb) && r.token_is(head, u.pro)) return false;
  if (h.unstressed(w1) && h.unstressed(n1)) return false;
  if (r.token_is(head, u.pro) && (h.is(n1, u.relpro) || h.is(n1, u.wh) || h.is(n1, u.coord))) return false;
  if (r.token_is_any(head, u.prep, u.wh, u.relpro) ||
      (r.token_is(head, u.pro) && !r.token_is(head, u.disj) && !r.token_is(head, u.neg)))
    return true;
  return r.token_is(head, u.adv) && r.token_is(head, u.neg) && n1 != 0 && h.level(n1) == 1;
}

// An auxiliary, a present participle, or a verb followed by its noun or
// adverb phrase.
bool is_weak_verb(rvm::Rule& r, const FrenHeadUses& u, PtrVar head_start) {
  Head<FrenHeadUses> h(r, u);
  const uint32_t head = h.right_of(head_start.get(), false);
  if (head == 0 || !r.token_is(head, u.verb)) return false;
  if (r.token_is_any(head, u.hav, u.be) || r.token_is(head, u.prespart)) return true;
  const uint32_t n1 = h.next(head);
  const uint32_t n2 = n1 == 0 ? 0 : h.next(n1);
  return h.is(n1, u.nounadj) || h.is(n1, u.adv) || (h.is(n1, u.det) && (h.is(n2, u.nounadj) || h.is(n2, u.adv)));
}

#define FREN_WEAK_INITIAL_USES(X)        \
  X(Stream, word, "word")                \
  X(Stream, phrase, "inton_phr")         \
  X(Value, comma, "inton_phr.type=,")
RVM_USES(FrenWeakInitialUses, FREN_WEAK_INITIAL_USES);

// The head opens a phrase that follows a comma phrase.
bool is_weak_initial_accent(rvm::Rule& r, const FrenWeakInitialUses& u, PtrVar head_start, PtrVar phrase_start) {
  r.clear_fence();
  const uint32_t a = head_start.get(), b = phrase_start.get();
  if (!(a == b || (a != 0 && b != 0 && (r.only_marks_between(a, b, u.word) || r.only_marks_between(b, a, u.word)))))
    return false;
  const uint32_t from = r.context(a, u.phrase, rvm::Dir::left);
  const uint32_t previous = from == 0 ? 0 : r.next_token(from, u.phrase, rvm::Dir::left);
  return previous != 0 && r.token_is(previous, u.comma);
}

#define FREN_WEAK_NUMBER_USES(X)                 \
  FREN_ACCENT_WORDS(X)                           \
  X(Short, stressed, "stressed_level")           \
  X(Text, numbered, "accents.numbered")
RVM_USES(FrenWeakNumberUses, FREN_WEAK_NUMBER_USES);

// A number before its noun, unless it is a numbered item's; the inner
// numbers of a series. The neighbours are read across phrase boundaries:
// a series cut by commas (trois, quatre, cinq) still has inner numbers.
bool is_weak_number_accent(rvm::Rule& r, const FrenWeakNumberUses& u, PtrVar head_start) {
  r.clear_fence();
  Head<FrenWeakNumberUses> h(r, u);
  const uint32_t head = h.right_of(head_start.get(), false);
  if (head == 0) return false;
  const int16_t stressed = u.stressed.get(r);
  const uint32_t w1 = h.before_token(head, false), n1 = h.after_token(head, false);
  if (r.token_is(head, u.num) && h.level(head) == stressed && h.is(n1, u.nounadj) && !r.token_is(n1, u.num)) {
    const bool numbered = h.reads(head_start.get(), rvm::Dir::left, {&u.numbered}, true) ||
                          (w1 != 0 && h.reads(rvm::tok_left(w1), rvm::Dir::left, {&u.numbered}, true));
    return !numbered;
  }
  return h.is(w1, u.num) && r.token_is(head, u.num) && h.is(n1, u.num) && h.level(w1) == stressed &&
         h.level(head) == stressed;
}

#define FREN_CLEFT_USES(X)                       \
  FREN_ACCENT_WORDS(X)                           \
  X(Fence, fence, "inton_phr")                   \
  X(Value, disj, "word.cat3=disj")               \
  X(Texts, not_focus, "accents.not_focus1 accents.not_focus2 accents.not_focus3 accents.not_focus4") \
  X(Text, relative, "accents.relative")
RVM_USES(FrenCleftUses, FREN_CLEFT_USES);

// The relative that closes the cleft stands right after the head (the
// next word begins with it), a word boundary directly after it or after
// one more character.
bool relative_follows(Head<FrenCleftUses>& h, uint32_t head) {
  const uint32_t n1 = h.next(head);
  if (n1 == 0) return false;
  uint32_t reached = 0;
  if (!h.reads(rvm::tok_left(n1), rvm::Dir::right, {&h.u.relative}, false, &reached)) return false;
  if (h.r.on_stream(reached, h.u.word)) return true;
  const uint32_t c = h.char_after(reached);
  return c != 0 && h.r.on_stream(rvm::tok_right(c), h.u.word);
}

bool is_cleft_focus(rvm::Rule& r, const FrenCleftUses& u, PtrVar head_start, PtrVar) {
  Head<FrenCleftUses> h(r, u);
  const uint32_t head = h.right_of(head_start.get(), false);
  if (head == 0) return false;
  for (const rvm::use::Text& t : u.not_focus)
    if (h.reads(head_start.get(), rvm::Dir::right, {&t}, true)) return false;
  // c'est [adverb] FOCUS qu-
  uint32_t w1 = h.prev(head);
  if (h.is(w1, u.adv)) w1 = h.prev(w1);
  const uint32_t w2 = w1 == 0 ? 0 : h.prev(w1);
  if (h.is(w1, u.be) && h.is(w2, u.ce) && !r.token_is(head, u.adv) && relative_follows(h, head)) return true;
  // c'est [[det] noun] disjunctive-même qu-
  if (!r.token_is(head, u.meme) || !relative_follows(h, head)) return false;
  uint32_t x = h.prev(head);
  if (!h.is(x, u.disj)) return false;
  x = h.prev(x);
  if (h.is(x, u.nounadj)) {
    x = h.prev(x);
    if (h.is(x, u.det)) x = h.prev(x);
  }
  return h.is(x, u.be) && h.is(h.prev(x), u.ce);
}

#define FREN_NP_USES(X)                          \
  FREN_ACCENT_WORDS(X)                           \
  X(Fence, fence, "inton_phr")                   \
  X(Text, hyphen, "accents.hyphen")              \
  X(Rule, following, "is_following_NP_within_NP") \
  X(Rule, previous, "is_previous_NP_within_NP")
RVM_USES(FrenNpUses, FREN_NP_USES);

bool is_in_middle_of_long_NP(rvm::Rule& r, const FrenNpUses& u, PtrVar head_start) {
  Head<FrenNpUses> h(r, u);
  const uint32_t head = h.right_of(head_start.get(), false);
  if (head == 0 || !r.token_is(head, u.nounadj) || r.token_is(head, u.num)) return false;
  const uint32_t w1 = h.prev(head);
  if (w1 != 0 && r.token_is(w1, u.num)) return false;
  return r.call(u.following, head_start);
}

bool is_beginning_of_long_NP(rvm::Rule& r, const FrenNpUses& u, PtrVar head_start) {
  Head<FrenNpUses> h(r, u);
  const uint32_t head = h.right_of(head_start.get(), false);
  if (head == 0) return false;
  const uint32_t w1 = h.prev(head);
  const uint32_t w2 = w1 == 0 ? 0 : h.prev(w1);
  if (h.is(w1, u.adv) && (h.is(w2, u.prep) || h.is(w2, u.det))) return false;
  if (h.is(w1, u.prep) && !r.token_is(w1, u.det)) return false;
  if (h.is(w1, u.det) && h.is(w2, u.prep) && !r.token_is(w2, u.a) && !r.token_is(w2, u.de)) return false;
  if (h.is(w1, u.num)) return false;
  if (h.reads(head_start.get(), rvm::Dir::left, {&u.hyphen})) return false;
  if (r.call(u.previous, head_start)) return false;
  return r.call(u.following, head_start);
}

#define FREN_NP_WITHIN_USES(X) \
  FREN_ACCENT_WORDS(X)         \
  X(Fence, fence, "inton_phr")
RVM_USES(FrenNpWithinUses, FREN_NP_WITHIN_USES);

// A noun or adjective that is no past participle.
template <class U>
bool noun_not_participle(const Head<U>& h, uint32_t t) {
  return h.is(t, h.u.nounadj) && !h.r.token_is(t, h.u.pastpart);
}

// After the word at the position comes its complement: a noun or
// adjective, or de/à with one (after a determiner or not).
bool is_following_NP_within_NP(rvm::Rule& r, const FrenNpWithinUses& u, PtrVar at) {
  Head<FrenNpWithinUses> h(r, u);
  const uint32_t w0 = h.right_of(at.get(), false);
  const uint32_t w1 = w0 == 0 ? 0 : h.next(w0);
  const uint32_t w2 = w1 == 0 ? 0 : h.next(w1);
  if (h.is(w1, u.proper) && h.is(w2, u.proper)) return false;
  if (noun_not_participle(h, w1)) return true;
  if (!(h.is(w1, u.de) || h.is(w1, u.a))) return false;
  return noun_not_participle(h, w2) || (h.is(w2, u.det) && noun_not_participle(h, h.next(w2)));
}

// Before the position ends a noun phrase's complement: a noun or
// adjective, or one followed by de/à (and a determiner); one adverb right
// before the position is passed over.
bool is_previous_NP_within_NP(rvm::Rule& r, const FrenNpWithinUses& u, PtrVar at) {
  Head<FrenNpWithinUses> h(r, u);
  uint32_t x = h.left_of(at.get(), false);
  if (h.is(x, u.adv)) x = h.prev(x);
  if (x == 0) return false;
  if (r.token_is(x, u.nounadj)) return true;
  const uint32_t y = h.prev(x);
  if (r.token_is_any(x, u.de, u.a) && h.is(y, u.nounadj)) return true;
  return r.token_is(x, u.det) && y != 0 && r.token_is_any(y, u.de, u.a) && h.is(h.prev(y), u.nounadj);
}

}  // namespace

RVM_SHARED_LOCALS(is_emphatic_word, 8);
RVM_SHARED_LOCALS(is_weak_accented_funct_word, 8);
RVM_SHARED_LOCALS(is_weak_verb, 4);
RVM_SHARED(is_weak_initial_accent);
RVM_SHARED_LOCALS(is_weak_number_accent, 12);
RVM_SHARED_LOCALS(is_cleft_focus, 24);
RVM_SHARED_LOCALS(is_in_middle_of_long_NP, 4);
RVM_SHARED_LOCALS(is_beginning_of_long_NP, 8);
RVM_SHARED_LOCALS(is_following_NP_within_NP, 4);
RVM_SHARED_LOCALS(is_previous_NP_within_NP, 4);

}  // namespace frfr61::accents
