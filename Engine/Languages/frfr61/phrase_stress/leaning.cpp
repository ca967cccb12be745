// Verbs, function words and adverbs that lean on the word next to them
// and lose their phrase stress: an auxiliary before its participle, a
// verb before its infinitive or its object, a preposition before its
// noun, an adverb before the word it qualifies. Each rule tries its cases
// in order; the first that holds decides.
#include "Engine/Languages/frfr61/phrase_stress/phrase_stress.h"
#include "Engine/Languages/frfr61/phrase_stress/words.h"

namespace frfr61::phrase_stress {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Value;

#define LEANING_USES(X)                                \
  PHRASE_STRESS_VALUES(X)                              \
  X(Short, destressed, "destressed_level")             \
  X(Short, unstressed, "zero_stress_level")            \
  X(Text, before_verb, "destress_FW.en")               \
  X(Text, tout_a1, "destress_adv.fait")                \
  X(Text, tout_a2, "destress_adv.coup")                \
  X(Text, tout_a3, "destress_adv.heure")               \
  X(Text, branch, "destress_adv.pres")                 \
  X(Text, after_a, "destress_adv.after_a")             \
  X(Text, before_branch, "destress_adv.peu")
RVM_USES(LeaningUses, LEANING_USES);

// The leaning rules lower their word to 0, or to -1 for a clitic-like
// word, and succeed.
struct Leaning : AtWord<LeaningUses> {
  Leaning(Rule& rule, const LeaningUses& uses, const PtrVar& start) : AtWord(rule, uses, start) {}
  bool demote(bool clitic = false) {
    m.demote(w, clitic ? u.destressed.get(r) : u.unstressed.get(r));
    return true;
  }
};

bool destress_verbs(Rule& r, const LeaningUses& u, PtrVar start, PtrVar) {
  Leaning s(r, u, start);
  const uint32_t w = s.w, n = s.next(w), p = s.prev(w);
  if (!(s.any(w, u.verb, u.noun_verb, u.modal, u.be, u.hav, u.pastpart) && s.level(w) >= 0)) return false;
  // avoir or être, [a subject], adverbs, then the participle.
  if (s.any(w, u.hav, u.be)) {
    uint32_t t = s.any(n, u.subj, u.subj_obj) ? s.next(n) : n;
    for (int k = 0; k < Rule::kScanSteps && s.is(t, u.vp); ++k) t = s.next(t);
    if (s.is(t, u.pastpart)) return s.demote(true);
  }
  if (s.is(w, u.be) && s.is(n, u.ce) && s.is(s.next(n), u.que)) return s.demote(true);
  if (s.is(s.prev(w, false), u.modal) && s.any(w, u.modal, u.be, u.hav)) {
    const uint32_t free_next = s.next(w, false);
    if (free_next != 0 && s.level(free_next) < 0) return false;
  }
  // The copula, auxiliary or modal before its noun or adjective, past an
  // optional preposition, determiner-like word and article. Each optional
  // word is tried taken and left, so that a word that could be the
  // determiner or the noun (plusieurs, chaque) ends the group when that is
  // what makes it hold.
  if (s.any(w, u.be, u.hav, u.modal) && !s.is(w, u.pastpart) && !s.is(w, u.nounadj)) {
    for (const bool prep : {true, false}) {
      uint32_t t1 = n;
      if (prep && !s.is(t1, u.prep)) continue;
      if (prep) t1 = s.next(t1);
      for (const bool det : {true, false}) {
        uint32_t t2 = t1;
        if (det && !s.any(t2, u.det, u.a, u.de, u.en)) continue;
        if (det) t2 = s.next(t2);
        for (const bool art : {true, false}) {
          uint32_t t3 = t2;
          if (art && !s.is(t3, u.art)) continue;
          if (art) t3 = s.next(t3);
          if (s.any(t3, u.nounadj, u.undef)) return s.demote();
        }
      }
    }
  }
  if (s.any(w, u.modal, u.prespart)) {
    uint32_t t = n;
    if (s.is(t, u.adv)) t = s.next(t);
    if (s.is(t, u.obj)) t = s.next(t);
    if (s.is(t, u.inf)) return s.demote();
  }
  if (s.is(n, u.inf)) return s.demote();
  if (!s.any(w, u.verb, u.noun_verb)) return false;
  if (s.is(s.prev(w, false), u.pastpart) && s.is(w, u.prespart) && s.is(s.next(w, false), u.det)) return s.demote();
  if (s.is(p, u.que) && s.is(s.prev(p), u.ce)) return s.demote(true);
  if (n != 0 && r.token_named(s.a.char_after(rvm::tok_right(n)), u.joining) && s.is(s.next(n), u.meme))
    return s.demote();
  if (s.is(w, u.infl) && s.is(n, u.neg)) return s.demote();
  if (n != 0 && s.level(n) > 0 && s.any(n, u.nounadj, u.adv) && !s.any(n, u.compare, u.tim, u.ment, u.tout)) {
    const uint32_t n2 = s.next(n);
    if (n2 == 0 || s.level(n2) < 1) return s.demote();
  }
  if (s.is(n, u.compare) && !s.any(s.next(n), u.de, u.que)) return s.demote();
  if (s.is(n, u.tout) && n != 0 && !s.any(s.next(n), u.de, u.a, u.nounadj)) return s.demote();
  // Adverbs of the verb phrase, then a negation other than ne, then a word
  // that is no adverb. The negation may itself be an adverb of the verb
  // phrase (pas), so it is looked for after each run of them, the empty
  // run first.
  uint32_t t = n;
  for (int k = 0; k < Rule::kScanSteps && t != 0; ++k) {
    if (s.is(t, u.adv) && s.is(t, u.neg) && !s.is(t, u.ne)) {
      const uint32_t after = s.next(t);
      if (after != 0 && !s.is(after, u.adv)) return s.demote();
    }
    if (!(s.is(t, u.adv) && s.is(t, u.vp))) break;
    t = s.next(t);
  }
  return false;
}

bool destress_FW(Rule& r, const LeaningUses& u, PtrVar start, PtrVar) {
  Leaning s(r, u, start);
  const uint32_t w = s.w, n = s.next(w), p = s.prev(w);
  if (w == 0) return false;
  if (s.is(w, u.connect) && s.a.boundary(start.get())) return s.demote();
  if (s.is(w, u.pro) && s.is(w, u.disj) && !s.is(p, u.tout)) {
    uint32_t reached = 0;
    if (s.a.reads(rvm::tok_right(w), rvm::rightwards, {&u.before_verb}, false, &reached) &&
        s.is(s.a.near.token(reached, rvm::rightwards), u.verb))
      return s.demote();
  }
  if (s.is(w, u.ca)) {
    uint32_t t = n;
    for (int k = 0; k < Rule::kScanSteps && s.is(t, u.pro); ++k) t = s.next(t);
    if (s.is(t, u.verb)) return s.demote(true);
  }
  if (s.is(w, u.pro) && s.is(w, u.neg) && s.is(w, u.det)) {
    if (s.is(n, u.nounadj)) return s.demote();
    if (s.is(n, u.de) && s.is(s.next(n), u.disj)) return s.demote();
    return false;
  }
  const auto def_article = [&](uint32_t t) { return s.is(t, u.art) && s.is(t, u.def) && s.is(t, u.det); };
  if (def_article(p) && s.is(w, u.pro)) {
    const uint32_t t = s.is(n, u.coord) ? s.next(n) : n;
    if (def_article(t) && s.any(s.next(t), u.pro, u.nounadj)) return s.demote();
  }
  if (s.is(p, u.prespart) && s.is(w, u.prep) && ((s.is(n, u.pro) && s.is(n, u.disj)) || s.is(n, u.nounadj)) &&
      s.next(n) != 0)
    return s.demote();
  if (s.is(p, u.nounadj) && s.is(w, u.prep) && s.any(n, u.art, u.poss, u.prep)) return s.demote();
  if (s.is(w, u.prep) && !s.is(w, u.presen)) {
    const uint32_t t = s.is(n, u.art) ? s.next(n) : n;
    if (s.is(t, u.nounadj) || s.is(n, u.nounadj)) return s.demote();
    if (s.is(n, u.adv) && s.level(n) == 1) return s.demote();
  }
  if (s.is(p, u.en) && s.is(w, u.presen)) return s.demote();
  if (s.is(w, u.presen) && n != 0 && s.level(n) >= 0) return s.demote();
  return false;
}

bool destress_adv(Rule& r, const LeaningUses& u, PtrVar start, PtrVar) {
  Leaning s(r, u, start);
  const uint32_t w = s.w, n = s.next(w), p = s.prev(w);
  if (!s.any(w, u.adv, u.nounadj, u.compare)) return false;
  if (s.is(w, u.adv) && s.is(w, u.neg) && s.is(n, u.de)) return s.demote();
  if (s.is(w, u.adv) && !s.is(w, u.neg) && s.any(n, u.nounadj, u.pastpart) && !s.is(n, u.proper)) {
    if (s.is(p, u.det) && s.is(w, u.compare)) return false;
    if (s.a.boundary(start.get())) return false;
    return s.demote();
  }
  if (!s.is(w, u.neg) && s.any(w, u.vp, u.tim) && s.any(n, u.verb, u.pastpart)) return s.demote();
  if (s.is(p, u.en) && s.is(w, u.vp) && s.is(w, u.connect) && s.is(n, u.que)) return s.demote();
  if (s.any(p, u.hav, u.be) && s.any(w, u.vp, u.tim) && s.is(n, u.nounadj)) return s.demote();
  if (s.is(w, u.compare)) {
    const uint32_t t = s.is(n, u.de) ? s.next(n) : n;
    if (s.is(t, u.nounadj) || s.is(n, u.nounadj)) return s.demote();
  }
  if (s.is(w, u.tout) && s.is(n, u.a)) {
    const uint32_t after = s.next(n, false);
    const uint32_t from = after == 0 ? 0 : rvm::tok_left(after);
    if (from != 0 && (s.a.reads(from, rvm::rightwards, {&u.tout_a1}, true) ||
                      s.a.reads(from, rvm::rightwards, {&u.tout_a2}, true) ||
                      s.a.reads(from, rvm::rightwards, {&u.tout_a3}, true)))
      return s.demote();
  }
  if (s.is(w, u.adv) && !(s.is(w, u.place) && s.is(w, u.disj)) && s.is(n, u.adv)) return s.demote();
  if (s.is(p, u.de) && s.is(w, u.compare) && s.is(n, u.en) && s.is(s.next(n), u.compare)) return s.demote();
  if (s.is(p, u.verb) && s.is(w, u.adv) && s.is(w, u.wh) && s.is(n, u.nounadj) && s.level(n) == 1) return s.demote();
  if (s.a.reads(start.get(), rvm::rightwards, {&u.branch})) {
    if (s.is(p, u.a) && s.is(s.next(w), u.prep)) return s.demote();
    if (s.is(n, u.a) && s.a.reads(rvm::tok_right(n), rvm::rightwards, {&u.after_a})) return s.demote(true);
    if (!s.a.reads(start.get(), rvm::leftwards, {&u.before_branch})) return false;
    if (s.any(n, u.relpro, u.coord, u.subord, u.que, u.wh)) return false;
    return s.demote();
  }
  if (s.is(p, u.art) && s.is(p, u.det) && s.is(w, u.compare) && s.is(n, u.nounadj)) return s.demote();
  if (s.is(p, u.be) && s.is(s.prev(p), u.ce) && s.any(n, u.disj, u.nounadj)) return s.demote();
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(destress_verbs, 16);
RVM_SHARED_LOCALS(destress_FW, 16);
RVM_SHARED_LOCALS(destress_adv, 24);

}  // namespace frfr61::phrase_stress
