// Words that lean on the word after them: a title before a proper name,
// and the first part of a hyphenated word, whose second part is marked by
// its own category and context (donne-le, dis-moi, puis-je).
#include "Engine/Languages/frfr61/phrase_stress/phrase_stress.h"
#include "Engine/Languages/frfr61/phrase_stress/words.h"

namespace frfr61::phrase_stress {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// The je and ce texts have the same keys as in the closing-word rule, so changing either one
// alters both rules.
#define JOINED_USES(X)                                 \
  PHRASE_STRESS_VALUES(X)                              \
  X(Value, question, "inton_phr.type=?")               \
  X(Short, destressed, "destressed_level")             \
  X(Short, unstressed, "zero_stress_level")            \
  X(Ptr, next_word_end, "next_word_end")               \
  X(Set, titles, "titles.civil")                       \
  X(Set, ranks, "titles.ranks")                        \
  X(Text, je, "phrase_end.je")                         \
  X(Text, ce_word, "phrase_end.ce")
RVM_USES(JoinedUses, JOINED_USES);

bool destress_titles(Rule& r, const JoinedUses& u, PtrVar start, PtrVar end) {
  Around<JoinedUses> a(r, u);
  Marker<JoinedUses> m(r, u);
  const uint32_t w = a.self(start.get());
  const uint32_t name = a.after_token(w, true);
  if (w == 0 || !a.is(name, u.proper)) return false;
  // The name's end is published before the title sets are checked, so it changes even when this
  // rule then returns false.
  u.next_word_end.set(r, rvm::tok_right(name));
  if (!r.in_set(u.titles, u.inp, start, end) && !r.in_set(u.ranks, u.inp, start, end)) return false;
  m.mark(w, u.destressed.get(r));
  return true;
}

// The cases run from narrow to broad, and the last lowers whatever first part is left, so a new
// case must come before it. A false return lets the walk try its next destressing rule.
bool destress_hyphenated_wds(Rule& r, const JoinedUses& u, PtrVar phrase_start, PtrVar start, PtrVar end) {
  Around<JoinedUses> a(r, u);
  Marker<JoinedUses> m(r, u);
  const uint32_t w = a.self(start.get());
  // The joining character right after the word (read across any fence),
  // then the second part.
  if (w == 0 || !r.token_named(a.char_after(end.get()), u.joining)) return false;
  const uint32_t n = a.after(end.get(), false);
  if (n == 0) return false;
  const int16_t zero = u.unstressed.get(r);
  const auto is_pro_part = [&] {
    return (a.is(n, u.pro) && a.is(n, u.subj)) || (a.is(n, u.dem) && a.is(n, u.ce)) || a.is(n, u.obj) ||
           a.is(n, u.disj);
  };
  if (a.is(w, u.verb) && a.gap(end.get(), rvm::rightwards) && is_pro_part()) {
    const uint32_t after_n = a.after_token(n, true);
    // Before je or ce the stress belongs on the verb. A verb already at 1 or more is left alone
    // and the rule reports no match.
    if (a.spelled(n, u.je) || a.spelled(n, u.ce_word)) {
      if (r.field(w, u.stress_level) >= 1) return false;
      m.mark(w, 1);
      return true;
    }
    // With a word after it, en ends the rule with both levels untouched.
    if (a.is(n, u.en) && after_n != 0) return false;
    // Pronouns after the second part are skipped to find a verb. In laisse-le me parler, me is
    // passed, parler is found, and both laisse and le lose their stress.
    uint32_t t = after_n;
    for (int k = 0; k < Rule::kScanSteps && a.is(t, u.pro); ++k) t = a.after_token(t, true);
    if (a.is(t, u.verb)) {
      m.mark(n, 0);
      m.demote(w, zero);
      return true;
    }
    // One article may stand before the stressed word. If that word is an adverb, noun or adjective
    // above 0, it normally carries the stress and the pronoun gets 0.
    uint32_t x = a.is(after_n, u.art) ? a.after_token(after_n, true) : after_n;
    if ((a.is(x, u.adv) || a.is(x, u.nounadj)) && r.field(x, u.stress_level) > 0) {
      const uint32_t phrase = r.next_token(phrase_start.get(), u.phrase);
      const bool opens = rvm::tok_left(w) == phrase_start.get() ||
                         r.only_marks_between(phrase_start.get(), rvm::tok_left(w), u.word);
      const bool statement_verb = opens && a.is(w, u.verb) && a.is(w, u.lexical) && a.is(w, u.infl) &&
                                  !(phrase != 0 && r.token_is(phrase, u.question));
      // The pronoun keeps 1 only after an inflected lexical verb that opens a phrase not marked as
      // a question.
      m.mark(n, statement_verb ? 1 : 0);
      m.demote(w, zero);
      return true;
    }
    // No stressed word follows to lean on, so the pronoun takes the stress, as in a final
    // donne-le.
    m.mark(n, 1);
    m.demote(w, zero);
    return true;
  }
  if (a.is(n, u.adv) && a.is(n, u.disj)) {
    m.mark(n, 1);
    m.demote(w, u.destressed.get(r));
    return true;
  }
  if (a.boundary(start.get()) && a.is(w, u.verb) && a.is(n, u.pro)) return false;
  m.demote(w, zero);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(destress_titles, 16);
RVM_SHARED_LOCALS(destress_hyphenated_wds, 24);

}  // namespace frfr61::phrase_stress
