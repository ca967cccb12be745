// The French word forms whose category only their neighbours tell: soit,
// que, si, un, le, est and the -ant forms that are also prepositions. The
// caller has matched the form; each rule tries its tests in order and the
// first that holds decides. si and le wait for the later pass when nothing
// around them decides yet, since their neighbours may still be untagged.
#include "Engine/Languages/frfr61/disambiguation/around.h"
#include "Engine/Languages/frfr61/disambiguation/disambiguation.h"

namespace frfr61::disambiguation {
namespace {

#define WORD_SPECIFIC_USES(X)                          \
  FREN_WORD_VALUES(X)                                  \
  X(Fence, fence, "inton_phr")                         \
  X(Short, pass, "disambig_pass")                      \
  X(Rule, mark_word_stress, "mark_word_stress")

template <class U>
struct Decider : Around<U> {
  using Around<U>::r;
  using Around<U>::u;
  PtrVar left, right;
  Decider(Rule& rule, const U& uses, PtrVar l, PtrVar rt) : Around<U>(rule, uses), left(l), right(rt) {}
  uint32_t self() const { return Around<U>::self(left.get()); }
  uint32_t prev(bool in_phrase = false) const { return this->before(left.get(), in_phrase); }
  uint32_t next(bool in_phrase = false) const { return this->after(right.get(), in_phrase); }
  bool first_pass() const { return u.pass.get(r) == 1; }
  bool outcome(std::initializer_list<const Value*> values) { return this->mark(left, right, values); }
  // The stress a decision hands the word; its answer does not matter.
  void stress(int16_t level) {
    const ShortVar k = r.short_local(level);
    r.call(u.mark_word_stress, left, k);
  }
  bool outcome(std::initializer_list<const Value*> values, int16_t level) {
    if (!outcome(values)) return false;
    stress(level);
    return true;
  }
};

RVM_USES(SoitUses, WORD_SPECIFIC_USES);
bool disambiguate_soit(Rule& r, const SoitUses& u, PtrVar left, PtrVar right) {
  return r.mark(u.adv, left, right);
}

#define QUE_USES(X) WORD_SPECIFIC_USES(X) X(Rule, starts_major_phrase, "starts_major_phrase")
RVM_USES(QueUses, QUE_USES);
// Que opening its major phrase asks (Que fais-tu ?); elsewhere it relates.
bool disambiguate_que(Rule& r, const QueUses& u, PtrVar left, PtrVar right) {
  Decider d(r, u, left, right);
  if (r.call(u.starts_major_phrase, left)) return d.outcome({&u.adv, &u.wh});
  return d.outcome({&u.relpro, &u.wh}, kUnstressed);
}

#define SI_USES(X) WORD_SPECIFIC_USES(X) X(Rule, starts_phrase, "starts_phrase")
RVM_USES(SiUses, SI_USES);
// Si alone is the answer to a negative question; at a phrase's start it
// subordinates; before an adjective or after a verb it grades.
bool disambiguate_si(Rule& r, const SiUses& u, PtrVar left, PtrVar right) {
  Decider d(r, u, left, right);
  if (r.call(u.starts_phrase, left)) {
    if (d.boundary(right.get())) return d.outcome({&u.interj}, 1);
    return d.outcome({&u.conj, &u.subord});
  }
  const uint32_t next = d.next(true);
  if (r.token_is_any(next, u.nounadj, u.prenom, u.pastpart)) return d.outcome({&u.adv, &u.degree}, 1);
  const uint32_t prev = d.prev();
  if (r.token_is_any(prev, u.verb, u.prespart, u.pastpart) && d.is(next, u.adv))
    return d.outcome({&u.adv, &u.degree}, 1);
  if (d.is(prev, u.prep)) return d.outcome({&u.adv, &u.degree}, 1);
  if (d.first_pass()) return true;
  return d.outcome({&u.conj, &u.subord});
}

#define UN_USES(X)                          \
  WORD_SPECIFIC_USES(X)                     \
  X(Text, peu, "un.peu")                    \
  X(Text, quelqu, "un.quelqu")              \
  X(Text, numero, "un.numero")
RVM_USES(UnUses, UN_USES);
// un peu: the article; after a determiner (l'un, les uns) or as the last
// part of quelqu'un, or before what refers to it, the pronoun; after
// numéro, the number.
bool disambiguate_un(Rule& r, const UnUses& u, PtrVar left, PtrVar right) {
  Decider d(r, u, left, right);
  const uint32_t next = d.next();
  if (next != 0 && d.spelled(next, u.peu)) return d.outcome({&u.art, &u.indef, &u.det}, 0);
  const uint32_t prev = d.prev();
  if (d.is(prev, u.det)) return d.outcome({&u.pro}, 1);
  if (d.reads(left.get(), rvm::leftwards, {&u.quelqu})) return d.outcome({&u.pro}, 1);
  if (r.token_is_any(next, u.relpro, u.comme, u.coord)) return d.outcome({&u.pro}, 1);
  if (prev != 0 && d.spelled(prev, u.numero)) return d.outcome({&u.nounadj, &u.num}, 1);
  return d.outcome({&u.art, &u.indef, &u.det});
}

#define LE_USES(X)                                \
  WORD_SPECIFIC_USES(X)                           \
  X(Text, hyphen, "le_est.hyphen")                \
  X(Text, e, "le_est.e")                          \
  X(Text, s, "le_est.s")                          \
  X(Text, t, "le_est.t")                          \
  X(Text, i, "le_est.i")                          \
  X(Text, oi, "le.before_s_oi")                   \
  X(Text, ai, "le.before_s_ai")                   \
  X(Text, tu, "le.after_tu")                      \
  X(Set, modals, "le_modal_verbs")                \
  X(Ptr, prev_word, "prev_word")                  \
  X(Ptr, prev_word_end, "prev_word_end")          \
  X(Ptr, next_word, "next_word")                  \
  X(Ptr, next_word_end, "next_word_end")
RVM_USES(LeUses, LE_USES);

enum class LeReading { none, det, pro };

// The article or the object pronoun: the first test that holds decides; in
// the middle of a phrase with nothing decisive around it the word waits a
// pass, then reads the next word's ending (les vois: the pronoun).
bool disambiguate_le(Rule& r, const LeUses& u, PtrVar left, PtrVar right) {
  Decider d(r, u, left, right);
  const uint32_t next = d.next(true), prev = d.prev(true);
  const auto decide = [&]() -> LeReading {
    if (d.is(next, u.y) || d.is(next, u.en) ||
        (d.is(next, u.verb) && r.token_is_any(next, u.infl, u.inf, u.prespart)))
      return LeReading::pro;
    if (d.is(prev, u.ne)) return LeReading::pro;
    {
      const PtrVar l = r.ptr_local(left.get()), rt = r.ptr_local(right.get());
      if (r.scan(l, u.inp, rvm::leftwards, rvm::unfenced) && r.text(u.hyphen) &&
          r.scan(rt, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.hyphen))
        return LeReading::det;
    }
    if (d.is(d.prev(), u.verb) && d.reads(left.get(), rvm::leftwards, {&u.hyphen})) return LeReading::pro;
    if (r.token_is_any(next, u.nounadj, u.prenom, u.noun_prep)) return LeReading::det;
    if (d.is(prev, u.pro) && d.is(prev, u.subj) && d.is(prev, u.pl)) return LeReading::pro;
    if (d.is(prev, u.pro) && d.is(prev, u.obj)) {
      const uint32_t before = d.before_token(prev, true);
      if (d.is(before, u.pro) && d.is(before, u.subj) && d.is(before, u.pl)) return LeReading::pro;
    }
    if ((d.ends_in(d.self(), {&u.e}) || d.ends_in(d.self(), {&u.s, &u.e})) && r.token_is_any(prev, u.a, u.de))
      return LeReading::pro;
    {
      // A modal (or a modal and its negation) before, the verb it governs
      // after: peut le faire.
      uint32_t verb = 0;
      if (d.is(prev, u.verb) && d.is(prev, u.modal)) verb = prev;
      else if (d.is(prev, u.neg)) {
        const uint32_t before = d.before_token(prev, true);
        if (d.is(before, u.verb) && d.is(before, u.modal)) verb = before;
      }
      if (verb != 0) {
        u.prev_word_end.set(r, rvm::tok_right(verb));
        u.prev_word.set(r, rvm::tok_left(verb));
        if (r.in_set(u.modals, u.inp, u.prev_word, u.prev_word_end) && next != 0 && !d.is(next, u.nounadj) &&
            (d.ends_in(next, {&u.t}) || d.ends_in(next, {&u.e, &u.t})))
          return LeReading::pro;
      }
    }
    if (d.boundary(left.get())) {
      const uint32_t after_next = d.after_token(next, true);
      if (next != 0 && d.reads(rvm::tok_right(next), rvm::rightwards, {&u.hyphen}) && d.is(after_next, u.pro))
        return LeReading::pro;
      return LeReading::det;
    }
    if (d.first_pass()) return LeReading::none;
    const uint32_t follower = d.next();
    if (!d.is(d.self(), u.pl) || !d.is(follower, u.undef)) return LeReading::det;
    u.next_word.set(r, rvm::tok_left(follower));
    u.next_word_end.set(r, rvm::tok_right(follower));
    const uint32_t end = rvm::tok_right(follower);
    if (d.reads(end, rvm::leftwards, {&u.s, &u.oi}) || d.reads(end, rvm::leftwards, {&u.s, &u.ai})) {
      if (d.reads(left.get(), rvm::leftwards, {&u.tu})) return LeReading::pro;
    }
    if (d.reads(end, rvm::leftwards, {&u.s})) return LeReading::det;
    // t after e or i, then consonants, then a vowel: (ils) les permet.
    if (d.reads(end, rvm::leftwards, {&u.t, &u.e}) || d.reads(end, rvm::leftwards, {&u.t, &u.i})) {
      uint32_t c = d.char_before(end);
      for (int k = 0; k < 2 && c != 0; ++k) c = d.char_before(rvm::tok_left(c));
      for (auto walk = r.walk(); c != 0 && r.token_is(c, u.letter); c = d.char_before(rvm::tok_left(c))) {
        if (r.token_is(c, u.vowel)) return LeReading::pro;
        walk.step();
      }
    }
    return LeReading::det;
  };
  switch (decide()) {
    case LeReading::det:
      return d.outcome({&u.art, &u.def, &u.det});
    case LeReading::pro:
      return d.outcome({&u.pro, &u.obj});
    case LeReading::none:
      break;
  }
  return true;
}

#define ANT_PREP_USES(X)                        \
  FREN_WORD_VALUES(X)                           \
  X(Short, pass, "disambig_pass")               \
  X(Rule, mark_word_stress, "mark_word_stress") \
  X(Text, t_le, "ant_prep.noun_le")               \
  X(Text, t_un, "ant_prep.noun_un")               \
  X(Text, t_en, "ant_prep.verb_en")               \
  X(Text, t_se, "ant_prep.verb_se")               \
  X(Text, hyphen, "ant_prep.not_before")        \
  X(Text, not_after, "ant_prep.not_after")      \
  X(Text, t_et, "ant_prep.verb_et")               \
  X(Text, t_a, "ant_prep.verb_a")                 \
  X(Text, t_au, "ant_prep.verb_au")               \
  X(Text, t_aux, "ant_prep.verb_aux")
RVM_USES(AntPrepUses, ANT_PREP_USES);
// pendant, suivant, durant: a noun after le or un (le pendant), a
// participle after en or se and before a coordinated participle or the
// preposition a verb takes, else the preposition (unstressed).
bool disambiguate_ant_prep(Rule& r, const AntPrepUses& u, PtrVar left, PtrVar right, ShortVar noun_reading) {
  Decider d(r, u, left, right);
  const uint32_t prev = d.prev();
  const auto prev_is = [&](const Text& t) {
    return prev != 0 && d.spelled(prev, t) && !d.reads(rvm::tok_left(prev), rvm::leftwards, {&u.hyphen});
  };
  if (noun_reading.get() == 1 && (prev_is(u.t_le) || prev_is(u.t_un))) return d.outcome({&u.nounadj, &u.sg}, 1);
  if (prev_is(u.t_en) || prev_is(u.t_se)) return d.outcome({&u.verb, &u.prespart}, 1);
  const uint32_t c = d.char_after(right.get());
  if (c != 0 && !r.token_named(c, u.not_after)) {
    for (const Text* t : {&u.t_et, &u.t_a, &u.t_au, &u.t_aux})
      if (d.reads(rvm::tok_right(c), rvm::rightwards, {t}, true)) return d.outcome({&u.verb, &u.prespart}, 1);
  }
  return d.outcome({&u.prep}, 0);
}

#define EST_USES(X)                                   \
  WORD_SPECIFIC_USES(X)                               \
  X(Text, hyphen, "le_est.hyphen")                    \
  X(Text, e, "le_est.e")                              \
  X(Text, s, "le_est.s")                              \
  X(Text, t, "le_est.t")                              \
  X(Text, capitals, "est.capitals")                   \
  X(Text, ce_after, "est.word_after")                 \
  X(Text, sud, "est.before_sud")                      \
  X(Text, nord, "est.before_nord")                    \
  X(Text, nord_sud, "est.before_nord_sud")            \
  X(Text, qui, "est.word_before")                     \
  X(Text, apostrophe, "est.apostrophe")               \
  X(Texts, inversions, "est.il est.elle est.on est.ce") \
  X(Ptr, prev_word, "prev_word")                      \
  X(Ptr, prev_word_end, "prev_word_end")              \
  X(Ptr, prev_word2, "prev_word2")                    \
  X(Ptr, next_word, "next_word")                      \
  X(Ptr, next_word_end, "next_word_end")              \
  X(Rule, is_proper_name, "is_proper_name")           \
  X(Rule, is_in_parentheses, "is_in_parentheses")
RVM_USES(EstUses, EST_USES);

// The verb or the compass point: l'est, du nord-est, à l'Est: the noun;
// il est, qui est, est-ce: the verb (unstressed).
bool disambiguate_est(Rule& r, const EstUses& u, PtrVar left, PtrVar right) {
  Decider d(r, u, left, right);
  const uint32_t prev = d.prev(), prev2 = d.before_token(prev, false), next = d.next();
  if (prev != 0) {
    u.prev_word_end.set(r, rvm::tok_right(prev));
    u.prev_word.set(r, rvm::tok_left(prev));
  }
  if (prev2 != 0) u.prev_word2.set(r, rvm::tok_left(prev2));
  if (next != 0) {
    u.next_word.set(r, rvm::tok_left(next));
    u.next_word_end.set(r, rvm::tok_right(next));
  }
  // A le or l' the passes have already made the article is still the le
  // of l'est: opening a phrase it is settled before est is reached, and no
  // article stands before the verb (only c' and the pronouns do).
  const bool article = d.is(prev, u.art) && d.is(prev, u.def);
  const auto noun_test = [&]() -> bool {
    if (!article && r.token_is_any(prev, u.pro, u.ne, u.det)) return false;
    if (d.is(prev, u.de)) return true;
    if (article || d.is(prev, u.le)) {
      const bool spelled_est = d.reads(left.get(), rvm::rightwards, {&u.e, &u.s, &u.t}, true) ||
                               d.reads(left.get(), rvm::rightwards, {&u.capitals}, true);
      if (spelled_est && d.is(next, u.proper) && d.is(next, u.nounadj)) return true;
      if (d.boundary(rvm::tok_left(prev))) return true;
      const uint32_t before = d.before_token(prev, true);
      if (r.token_is_any(before, u.prep, u.verb, u.conj)) return true;
    }
    if (next != 0 && d.spelled(next, u.ce_after)) return false;
    if (prev != 0 && d.reads(left.get(), rvm::leftwards, {&u.hyphen})) {
      for (const Text* t : {&u.sud, &u.nord, &u.nord_sud}) {
        uint32_t reached = 0;
        if (d.reads(left.get(), rvm::leftwards, {&u.hyphen, t}, false, &reached) &&
            (reached == rvm::tok_left(prev) || r.only_marks_between(reached, rvm::tok_left(prev), u.inp)))
          return true;
      }
    }
    if (r.call(u.is_proper_name, left)) return true;
    // The rest, in order: qui est (the verb); est's (a noun before a verb);
    // a finite verb after it (ici l'est devient: the noun; a participle
    // after it is the verb's own, une personne est venue); est-il, est-ce
    // (the verb);
    // in brackets, after a preposition (the noun); opening the sentence
    // or before a noun or adjective, the verb, as when nothing holds.
    if (prev != 0 && d.spelled(prev, u.qui)) return false;
    if (d.reads(right.get(), rvm::rightwards, {&u.apostrophe, &u.s}) && d.is(d.after(right.get(), true), u.verb))
      return true;
    const uint32_t after = d.next(true);
    if (d.is(after, u.verb) && d.is(after, u.infl)) return true;
    for (const Text& t : u.inversions)
      if (d.reads(right.get(), rvm::rightwards, {&u.hyphen, &t}, true)) return false;
    if (r.call(u.is_in_parentheses, left, right)) return true;
    if (d.is(prev, u.prep)) return true;
    return false;
  };
  if (noun_test() && !d.outcome({&u.nounadj})) return false;
  if (d.is(d.self(), u.nounadj)) {
    d.stress(1);
    return true;
  }
  return d.outcome({&u.verb, &u.be, &u.infl}, kUnstressed);
}

}  // namespace

RVM_SHARED(disambiguate_soit);
RVM_SHARED(disambiguate_que);
RVM_SHARED(disambiguate_si);
RVM_SHARED(disambiguate_un);
RVM_SHARED_LOCALS(disambiguate_le, 24);
RVM_SHARED_LOCALS(disambiguate_ant_prep, 16);
RVM_SHARED_LOCALS(disambiguate_est, 24);

}  // namespace frfr61::disambiguation
