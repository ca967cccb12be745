// The Canadian phrase-level destressing of a word whose stress the walk
// still holds at 1: a number inside a series or before its noun, a verb
// leaning on what follows it (an auxiliary or modal going a step lower
// than a lexical verb), a noun or adjective inside its noun group. The
// walk is the French one; each rule tries its cases in the order the
// Canadian program gives them, the first that holds deciding.
#include "Engine/Languages/frca61/phrasing/phrasing.h"

#include <functional>

#include "Engine/Languages/frfr61/phrase_stress/words.h"

namespace frca61::phrasing {
namespace {

using frfr61::phrase_stress::AtWord;
using frfr61::phrase_stress::NumberWords;
using rvm::PtrVar;
using rvm::Rule;

#define CA_NUMBER_SERIES_USES(X)                       \
  PHRASE_STRESS_VALUES(X)                              \
  X(Short, stressed, "stressed_level")                 \
  X(Short, dialect, "dialect")                         \
  X(Short, canada, "dialect_canada")                   \
  X(Text, connector, "number_series.et")               \
  X(Text, mark, "number_series.mark")                  \
  X(Text, left_context, "number_series.soit")          \
  X(Text, unit_short, "canada_number_series.cents")    \
  X(Text, unit_long, "canada_number_series.dollar")
RVM_USES(CaNumberSeriesUses, CA_NUMBER_SERIES_USES);

// The series' words that lose their stress: from first to last, in text
// order (none while first is 0).
struct Span {
  uint32_t first = 0, last = 0;
};

// destress_number_series(start, end): the word after start is W0; the
// rule reckons every end it needs itself and hands nothing back, so the
// walk goes on with the word after W0.
bool destress_number_series(Rule& r, const CaNumberSeriesUses& u, PtrVar start, PtrVar) {
  AtWord<CaNumberSeriesUses> s(r, u, start);
  const uint32_t w = s.w;
  if (!s.is(w, u.num)) return false;
  const int16_t stressed = u.stressed.get(r);
  if (s.level(w) < stressed) return false;
  NumberWords<CaNumberSeriesUses> n{s, u.connector, u.mark};
  // W0 goes on with a number expression begun before it ("soit, trois").
  const bool continued = s.is(s.prev(w), u.num) && n.left_context(start.get(), u.left_context);

  Span span;
  if (!continued) {
    // Two numbers, maybe joined by the connector, and no third.
    if (const uint32_t w1 = n.after(w); w1 != 0 && !s.is(s.next(w1), u.num)) span = {w, w};
  }
  if (span.first == 0 && !continued) {
    // Three or four numbers: after W0 and W1 one more number, the
    // connector and a number, or nothing; then the series' last number,
    // with no number after it. Every number before the last loses it.
    if (const uint32_t w1 = n.plain_after(w); w1 != 0) {
      for (const uint32_t last : {n.plain_after(w1), n.after_connector(w1), w1}) {
        const uint32_t at_end = n.plain_after(last);
        if (last != 0 && at_end != 0 && !s.is(s.next(at_end), u.num)) {
          span = {w, last};
          break;
        }
      }
    }
  }
  if (span.first == 0 && continued) {
    // The numbers of an expression closed by its unit and the mark: all
    // but the series' last word.
    const auto run = n.unit_run(w, {&u.unit_short, &u.unit_long});
    if (run.matched) {
      if (run.last == 0) return false;
      span = {w, run.last};
    }
  }
  if (span.first == 0) {
    // A long run: only the second number loses it; the walk treats the
    // later ones in turn.
    if (const uint32_t w1 = n.plain_after(w); w1 != 0 && n.plain_after(w1) != 0) span = {w1, w1};
  }
  if (span.first == 0 && u.dialect.get(r) == u.canada.get(r)) {
    // A number before its noun or adjective, which takes the stress: not
    // before tout, a participle or a name.
    const uint32_t w1 = s.next(w);
    if (s.is(w1, u.nounadj) && !s.any(w1, u.tout, u.pastpart, u.prespart, u.proper)) span = {w, w};
  }
  if (span.first == 0) return false;

  // Only a word at exactly the normal stress is lowered; the user's stress
  // stays (mark_word_stress leaves it).
  for (uint32_t t = span.first, k = 0; t != 0 && k < static_cast<uint32_t>(Rule::kScanSteps); t = s.next(t), ++k) {
    if (s.level(t) == stressed) s.m.mark(t, 0);
    if (t == span.last) break;
  }
  return true;
}

#define CA_VERBS_USES(X)                       \
  PHRASE_STRESS_VALUES(X)                      \
  X(Short, reduced, "destressed_level")        \
  X(Short, unstressed, "zero_stress_level")    \
  X(Short, dialect, "dialect")                 \
  X(Short, canada, "dialect_canada")
RVM_USES(CaVerbsUses, CA_VERBS_USES);

// How a case of a rule's list ends: the rule fails, or the word is
// lowered (with the level a case asks for), or the next case is tried.
enum class Outcome { fail, lower, lower_reduced, next };

// The first case that does not answer next decides.
bool decide(std::initializer_list<std::function<Outcome()>> cases, const std::function<void(bool)>& lower) {
  for (const auto& c : cases) {
    switch (c()) {
      case Outcome::fail:
        return false;
      case Outcome::lower:
        lower(false);
        return true;
      case Outcome::lower_reduced:
        lower(true);
        return true;
      case Outcome::next:
        break;
    }
  }
  return false;
}

constexpr Outcome when(bool holds, Outcome then) { return holds ? then : Outcome::next; }

bool destress_verbs(Rule& r, const CaVerbsUses& u, PtrVar start, PtrVar) {
  AtWord<CaVerbsUses> s(r, u, start);
  const uint32_t w = s.w, n = s.next(w), p = s.prev(w);
  if (!(s.any(w, u.verb, u.noun_verb, u.modal, u.be, u.hav, u.pastpart) && s.level(w) >= 0)) return false;
  // In Canada an auxiliary or a modal goes down to -1 whatever case
  // lowered it; the others to 0, but for que after ce.
  const bool canada = u.dialect.get(r) == u.canada.get(r);
  const auto lower = [&](bool reduced) {
    const bool auxiliary = canada && s.any(w, u.be, u.hav, u.modal);
    s.m.demote(w, auxiliary || reduced ? u.reduced.get(r) : u.unstressed.get(r));
  };
  // The word reached leftwards (rightwards) over optional words, each
  // taken at most once when it has one of its values.
  const auto over = [&](uint32_t t, bool leftwards, std::initializer_list<std::function<bool(uint32_t)>> optional) {
    for (const auto& may : optional)
      if (may(t)) t = leftwards ? s.prev(t) : s.next(t);
    return t;
  };
  const auto aux_participle = [&] {
    if (!s.any(w, u.hav, u.be)) return false;
    uint32_t t = over(n, false, {[&](uint32_t x) { return s.any(x, u.subj, u.subj_obj); }});
    for (int k = 0; k < Rule::kScanSteps && s.is(t, u.vp); ++k) t = s.next(t);
    return s.is(t, u.pastpart);
  };
  const auto after_noun_group = [&] {
    if (!s.any(w, u.be, u.hav, u.modal) || s.is(w, u.pastpart) || s.is(w, u.nounadj)) return false;
    const uint32_t t = over(p, true,
                            {[&](uint32_t x) { return s.is(x, u.prep); },
                             [&](uint32_t x) { return s.any(x, u.det, u.a, u.de, u.en); },
                             [&](uint32_t x) { return s.is(x, u.art); }});
    return s.any(t, u.nounadj, u.undef);
  };
  const auto after_infinitive = [&] {
    if (!s.any(w, u.modal, u.prespart)) return false;
    const uint32_t t = over(p, true,
                            {[&](uint32_t x) { return s.is(x, u.adv); }, [&](uint32_t x) { return s.is(x, u.obj); }});
    return s.is(t, u.inf);
  };
  const auto before_content_word = [&] {
    if (n == 0 || s.level(n) <= 0 || !s.any(n, u.nounadj, u.adv) || s.any(n, u.compare, u.tim, u.ment, u.tout))
      return false;
    const uint32_t n2 = s.next(n);
    return n2 == 0 || s.level(n2) <= 0;
  };
  const auto before_negation = [&] {
    uint32_t t = n;
    for (int k = 0; k < Rule::kScanSteps && s.is(t, u.adv) && s.is(t, u.vp); ++k) t = s.next(t);
    if (!(s.is(t, u.adv) && s.is(t, u.neg))) return false;
    const uint32_t after = s.next(t);
    return after != 0 && !s.is(after, u.ne) && !s.is(after, u.adv);
  };
  const auto free_next = s.next(w, false);
  return decide(
      {
          [&] { return when(aux_participle(), Outcome::lower); },
          [&] { return when(s.is(w, u.be) && s.is(n, u.ce) && s.is(s.next(n), u.que), Outcome::lower); },
          [&] { return when(s.is(s.prev(w, false), u.modal) && free_next != 0 && s.level(free_next) < 0, Outcome::fail); },
          [&] { return when(after_noun_group(), Outcome::lower); },
          [&] { return when(after_infinitive(), Outcome::lower); },
          [&] { return when(s.is(n, u.inf), Outcome::lower); },
          [&] { return when(!s.any(w, u.verb, u.noun_verb), Outcome::fail); },
          [&] {
            return when(s.is(s.prev(w, false), u.pastpart) && s.is(w, u.prespart) && s.is(free_next, u.det),
                        Outcome::lower);
          },
          [&] { return when(s.is(w, u.que) && s.is(p, u.ce), Outcome::lower_reduced); },
          [&] {
            return when(r.token_named(s.a.char_after(rvm::tok_right(w)), u.joining) && s.is(n, u.meme),
                        Outcome::lower);
          },
          [&] { return when(s.is(w, u.infl) && s.is(n, u.neg), Outcome::lower); },
          [&] { return when(before_content_word(), Outcome::lower); },
          [&] { return when(s.is(n, u.compare) && !s.any(s.next(n), u.de, u.que), Outcome::lower); },
          [&] { return when(s.is(n, u.tout) && !s.any(s.next(n), u.de, u.a, u.nounadj), Outcome::lower); },
          [&] { return when(before_negation(), Outcome::lower); },
      },
      lower);
}

#define CA_NOUN_GROUP_USES(X)                        \
  PHRASE_STRESS_VALUES(X)                            \
  X(Short, unstressed, "zero_stress_level")          \
  X(Short, dialect, "dialect")                       \
  X(Short, canada, "dialect_canada")                 \
  X(Set, before_number, "hyphen.after_pair")         \
  X(Set, before_a, "noun_group.before_a")            \
  X(Text, tel, "noun_group.tel")                     \
  X(Text, aussi, "noun_group.aussi")                 \
  X(Text, plural, "noun_group.tels")                 \
  X(Text, feminine, "canada_noun_group.le")          \
  X(Rule, monosyllable, "is_monosyllable")
RVM_USES(CaNounGroupUses, CA_NOUN_GROUP_USES);

// destress_NPs(start, end, phrase_end, range_end): phrase_end is not read;
// the word ending the walk's range is never lowered here.
bool destress_NPs(Rule& r, const CaNounGroupUses& u, PtrVar start, PtrVar end, PtrVar, PtrVar range_end) {
  AtWord<CaNounGroupUses> s(r, u, start);
  const uint32_t w = s.w, n = s.next(w), n2 = s.next(n), p = s.prev(w);
  const uint32_t free_n = s.next(w, false), free_p = s.prev(w, false);
  if (!s.any(w, u.nounadj, u.undef) || s.is(w, u.num)) return false;
  if (end.get() == range_end.get() || (end.get() != 0 && r.only_marks_between(end.get(), range_end.get(), u.word)))
    return false;
  const auto in_set = [&](const rvm::use::Set& set, uint32_t t) {
    return t != 0 && r.in_set(set, u.inp, r.ptr_local(rvm::tok_left(t)), r.ptr_local(rvm::tok_right(t)));
  };
  const auto participle = [&](uint32_t t) { return s.any(t, u.pastpart, u.prespart); };
  // A participle (the word or the next) with a word after it that does not
  // close the group.
  const auto participle_group = [&] {
    const uint32_t part = participle(w) ? w : (participle(n) ? n : 0);
    if (part == 0) return false;
    const uint32_t f = s.next(part);
    return f != 0 && !(s.is(f, u.que) || s.any(f, u.relpro, u.conj) || participle(f));
  };
  // tel, tels, telle, telles or aussi after the word, then que.
  const auto comparative_que = [&] {
    for (const uint32_t from : {end.get(), n == 0 ? 0u : rvm::tok_left(n)}) {
      if (from == 0) continue;
      for (const std::initializer_list<const rvm::use::Text*> spelling :
           {std::initializer_list<const rvm::use::Text*>{&u.tel, &u.feminine, &u.plural},
            {&u.tel, &u.feminine},
            {&u.tel, &u.plural},
            {&u.tel},
            {&u.aussi, &u.plural},
            {&u.aussi}}) {
        uint32_t reached = 0;
        if (s.a.reads(from, rvm::rightwards, spelling, false, &reached) &&
            s.is(s.a.near.token(reached, rvm::rightwards), u.que))
          return true;
      }
    }
    return false;
  };
  const auto plain_noun = [&](uint32_t t) { return s.is(t, u.nounadj) && !s.any(t, u.num, u.proper); };
  const auto monosyllable = [&](uint32_t t) {
    return r.call(u.monosyllable, r.ptr_local(rvm::tok_left(t)), r.ptr_local(rvm::tok_right(t)));
  };
  // Noun + de + noun: a longer first noun keeps its stress when it is
  // itself the second noun of a group before it, or a group follows; a
  // one-syllable one loses it only before a one-syllable second noun.
  const auto noun_de_noun = [&] {
    if (!(plain_noun(w) && s.is(n, u.de) && !s.is(n, u.det) && plain_noun(n2) && !s.is(s.next(n2), u.nounadj)))
      return Outcome::fail;
    if (monosyllable(w)) return monosyllable(n2) ? Outcome::lower : Outcome::fail;
    uint32_t t = free_p;
    for (int k = 0; k < Rule::kScanSteps && s.any(t, u.det, u.de, u.a); ++k) t = s.prev(t, false);
    if (s.is(t, u.nounadj)) return Outcome::fail;
    if (s.any(s.next(n2, false), u.nounadj, u.de, u.a)) return Outcome::fail;
    return Outcome::lower;
  };
  const bool canada = u.dialect.get(r) == u.canada.get(r);
  return decide(
      {
          [&] { return when(s.is(n, u.tout), Outcome::fail); },
          [&] { return when(s.is(free_p, u.ni) && !s.is(free_n, u.ni), Outcome::lower); },
          [&] { return when(participle_group(), Outcome::fail); },
          [&] {
            return when(!s.is(w, u.prenom) && s.is(free_n, u.proper) && s.is(s.next(free_n, false), u.proper),
                        Outcome::fail);
          },
          [&] { return when(s.is(n, u.num) && r.in_set(u.before_number, u.inp, start, end), Outcome::fail); },
          [&] { return when(s.any(n, u.nounadj, u.undef) && s.is(n2, u.a) && in_set(u.before_a, n), Outcome::fail); },
          [&] { return when(comparative_que(), Outcome::fail); },
          [&] { return when(s.is(w, u.proper) && !s.is(p, u.proper), Outcome::fail); },
          [&] {
            return when(plain_noun(w) && s.is(p, u.num) && s.is(n, u.num), Outcome::lower);
          },
          // In Canada a noun or adjective before another one, not a number.
          [&] { return when(canada && s.is(n, u.nounadj) && !s.is(n, u.num), Outcome::lower); },
          [&] { return when(s.is(free_n, u.reldet) && s.is(free_p, u.a), Outcome::lower); },
          noun_de_noun,
      },
      [&](bool) { s.m.demote(w, u.unstressed.get(r)); });
}

}  // namespace

RVM_SHARED_LOCALS(destress_number_series, 64);
RVM_SHARED_LOCALS(destress_verbs, 16);
RVM_SHARED_LOCALS(destress_NPs, 32);

}  // namespace frca61::phrasing
