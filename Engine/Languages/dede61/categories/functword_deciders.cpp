// Function-word disambiguation: the few function words with two readings
// (aber and doch, bis, da, halt, ihr, meine and meinen, sein, wart, was)
// are recognised by their letters and read from the words and phrase
// boundaries around them, each by a decider of its own.
#include "Engine/Languages/dede61/categories/deciders.h"

namespace dede61::categories {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

#define FUNCTWORD_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "disambig_ger_functword")
RVM_USES(FunctwordHookUses, FUNCTWORD_HOOK_USES);

#define FUNCTWORD_DISPATCH_USES(X)                   \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Stream, morph, "morph")                          \
  X(Stream, phrase, "inton_phr")                     \
  X(Text, aber, "functword.aber")                    \
  X(Text, doch, "functword.doch")                    \
  X(Text, bis, "functword.bis")                      \
  X(Text, da, "functword.da")                        \
  X(Text, halt, "functword.halt")                    \
  X(Text, ihr, "functword.ihr")                      \
  X(Text, meine, "functword.meine")                  \
  X(Text, meine_n, "functword.meine_n")              \
  X(Text, sein, "functword.sein")                    \
  X(Text, wart, "functword.wart")                    \
  X(Text, was, "functword.was")                      \
  X(Rule, coord_adv, "disambig_coord_adv")           \
  X(Rule, bis_rule, "disambig_bis")                  \
  X(Rule, da_rule, "disambig_da")                    \
  X(Rule, halt_rule, "disambig_halt")                \
  X(Rule, ihr_rule, "disambig_ihr")                  \
  X(Rule, meinen_rule, "disambig_meinen")            \
  X(Rule, sein_rule, "disambig_sein")                \
  X(Rule, wart_rule, "disambig_wart")                \
  X(Rule, was_rule, "disambig_was")
RVM_USES(FunctwordDispatchUses, FUNCTWORD_DISPATCH_USES);

// Calls the decider of the word's spelling, if any, and answers failure
// whatever it did: the pass reads the marks.
bool disambig_ger_functword(Rule& r, const FunctwordDispatchUses& u, PtrVar word_left, PtrVar word_right) {
  r.clear_fence();
  Near near(r, u.word, u.inp, u.phrase, u.morph, r.ptr_local());
  auto is = [&](const Text& t) { return near.spelled(word_left, word_right.get(), t); };
  auto run = [&](const rvm::use::Rule& decider) {
    r.call(decider, word_left, word_right);
    return false;
  };
  if (is(u.aber) || is(u.doch)) return run(u.coord_adv);
  if (is(u.bis)) return run(u.bis_rule);
  if (is(u.da)) return run(u.da_rule);
  if (is(u.halt)) return run(u.halt_rule);
  if (is(u.ihr)) return run(u.ihr_rule);
  // The five letters as the whole word first, then with the sixth.
  if (is(u.meine)) return run(u.meinen_rule);
  {
    const PtrVar past = r.ptr_local();
    if (r.scan(word_left, u.inp, rvm::rightwards) && r.text(u.meine) && r.text(u.meine_n) && r.keep_scan(past) &&
        (past.get() == word_right.get() || r.only_marks_between(past.get(), word_right.get(), u.inp)))
      return run(u.meinen_rule);
  }
  if (is(u.sein)) return run(u.sein_rule);
  if (is(u.wart)) return run(u.wart_rule);
  if (is(u.was)) return run(u.was_rule);
  return false;
}

RVM_USES(CoordAdvUses, DECIDER_USES);

// "aber", "doch": a conjunction where it opens its phrase, else a particle.
bool disambig_coord_adv(Rule& r, const CoordAdvUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<CoordAdvUses> d(r, u, word_left, word_right);
  if (d.starts_phrase()) return d.marks({&u.conj, &u.coord});
  return d.mark(u.adv);
}

RVM_USES(BisUses, DECIDER_USES);

// "bis er kommt", "bis die Sonne aufgeht": a subordinator before its
// clause's subject; "bis morgen": a preposition.
bool disambig_bis(Rule& r, const BisUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<BisUses> d(r, u, word_left, word_right);
  if (d.is_any(d.next(), u.pro, u.det, u.dem)) return d.marks({&u.conj, &u.subord});
  return d.mark(u.prep);
}

#define HALT_USES(X) DECIDER_USES(X) \
  X(Ptr, major_start, "major_phr_start")
RVM_USES(HaltUses, HALT_USES);

// "Halt ist geboten": a noun opening the major phrase before its verb;
// else the particle ("das ist halt so").
bool disambig_halt(Rule& r, const HaltUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<HaltUses> d(r, u, word_left, word_right);
  if (word_left.get() == u.major_start.get(r) && d.is_any(d.next_free(), u.verb, u.aux))
    return d.mark(u.noun) && d.stressed();
  return d.mark(u.adv);
}

RVM_USES(IhrUses, DECIDER_USES);

// "ihr seid", "ihr habt das": the pronoun before a verb or an object;
// "mit ihr" at the phrase's end too; else still undecided between the
// possessive and the pronoun.
bool disambig_ihr(Rule& r, const IhrUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<IhrUses> d(r, u, word_left, word_right);
  if (d.is_any(d.next(), u.aux, u.verb, u.det, u.dem, u.pro2)) return d.mark(u.pro);
  if (d.is(d.prev(), u.prep)) {
    if (d.ends_phrase()) return d.mark(u.pro);
    if (d.is_any(d.next(), u.adv, u.adjadv) && d.boundary(d.at.get())) return d.mark(u.pro);
  }
  return d.mark(u.det_pro);
}

#define WART_USES(X) DECIDER_USES(X) \
  X(Texts, after, kWartAfter)
constexpr char kWartAfter[] = "functword.wart_doch functword.wart_mal functword.wart_noch functword.wart_nur "
                              "functword.wart_endlich";
RVM_USES(WartUses, WART_USES);

// "Wart!", "Wart mal!": the imperative alone in its phrase, or with one of
// the particles that go with it; else the past of "sein" ("ihr wart da").
bool disambig_wart(Rule& r, const WartUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<WartUses> d(r, u, word_left, word_right);
  auto alone = [&] {
    if (d.ends_phrase()) return true;
    for (const Text& t : u.after)
      if (d.near.literal_word(word_right, {&t}, rvm::rightwards, &d.at) && d.boundary(d.at.get())) return true;
    return false;
  };
  if (d.starts_phrase() && alone()) return d.mark(u.verb) && d.stressed();
  return d.marks({&u.aux, &u.be});
}

RVM_USES(DaUses, DECIDER_USES);

// "da er krank war", ", und da er ...": the subordinator before a subject
// or at the phrase's start; else the adverb ("er ist da").
bool disambig_da(Rule& r, const DaUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<DaUses> d(r, u, word_left, word_right);
  if (d.is(d.next(), u.pro) || d.starts_phrase()) return d.marks({&u.conj, &u.subord});
  const uint32_t prev = d.prev();
  if (d.is(prev, u.conj) && d.is(prev, u.coord) && d.is_any(d.further(rvm::leftwards), u.aux, u.verb))
    return d.marks({&u.conj, &u.subord});
  return d.mark(u.adv);
}

RVM_USES(SeinUses, DECIDER_USES);

// The infinitive "sein" ("muss zu Hause sein", "wird gewesen sein") against
// the possessive ("sein Haus").
bool disambig_sein(Rule& r, const SeinUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<SeinUses> d(r, u, word_left, word_right);
  auto verb = [&] { return d.marks({&u.aux, &u.be}); };
  const uint32_t next = d.next();
  if (d.is(next, u.zu)) {
    const uint32_t after = d.further(rvm::rightwards);
    if (d.is(after, u.aux) || d.is(after, u.verb)) return verb();
  }
  if (d.is(next, u.aux)) return verb();
  if (d.is(d.prev(), u.zu)) return verb();
  if (d.is(d.next(), u.conj) || d.ends_phrase()) return verb();
  // A verb that ends the phrase, with at most a zu word and then an
  // auxiliary after it.
  if (d.is(d.next(), u.verb)) {
    if (d.boundary(d.at.get())) return verb();
    uint32_t t = d.further(rvm::rightwards);
    if (d.is(t, u.zu)) {
      if (d.boundary(d.at.get())) return verb();
      t = d.further(rvm::rightwards);
    }
    if (d.is(t, u.aux) && d.boundary(d.at.get())) return verb();
  }
  return d.marks({&u.det, &u.pos});
}

RVM_USES(WasUses, DECIDER_USES);

// "Was machst du?", "und was", "mit was", "oder was": the question word
// where it opens its phrase (after a preposition and a conjunction at
// most) or after "oder"/"und" that follows a question word; else the
// pronoun ("etwas, was ...", "das ist was").
bool disambig_was(Rule& r, const WasUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<WasUses> d(r, u, word_left, word_right);
  if (d.starts_phrase()) return d.mark(u.wh);
  const uint32_t t = d.prev();
  if (d.is(t, u.coord) && d.boundary(d.at.get())) return d.mark(u.wh);
  if (d.is(t, u.prep)) {
    if (d.boundary(d.at.get())) return d.mark(u.wh);
    if (d.is(d.further(rvm::leftwards), u.coord) && d.boundary(d.at.get())) return d.mark(u.wh);
  }
  const uint32_t prev = d.prev();
  if (d.is(prev, u.conj) && d.is(prev, u.coord) && d.is(d.further(rvm::leftwards), u.wh)) return d.mark(u.wh);
  return d.mark(u.pro2);
}

#define MEINEN_USES(X) DECIDER_USES(X)                                             \
  X(Ptr, sent_start, "sent_start") X(Ptr, sent_end, "sent_end")                     \
  X(Text, after_zu, "meinen.after_zu") X(Text, von, "meinen.von")                   \
  X(Text, mit, "meinen.mit") X(Text, after_die, "meinen.after_die")                 \
  X(Text, after_der, "meinen.after_der") X(Text, ending_e, "meinen.ending_e")       \
  X(Text, ending_n, "meinen.ending_n")
RVM_USES(MeinenUses, MEINEN_USES);

// "meine", "meinen": the possessive ("meinen Hund", "zu meinen Eltern",
// "die Schuld ist die meine") or the verb ("sie meinen das", "wir
// meinen"). Some contexts decide neither: the word is left as it was and
// the rule fails.
bool disambig_meinen(Rule& r, const MeinenUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<MeinenUses> d(r, u, word_left, word_right);
  auto possessive = [&] { return d.marks({&u.det, &u.pos}); };
  auto verb = [&] { return d.mark(u.verb) && d.stressed(); };
  // The characters before the word, nearest first (the literals are
  // written so).
  auto before_word = [&](const Text& t) { return r.scan(word_left, u.inp, rvm::leftwards) && r.text(t); };
  auto ends_in = [&](const Text& t) { return r.scan(word_right, u.inp, rvm::leftwards) && r.text(t); };
  auto ends_sentence = [&](uint32_t mark) { return d.near.reaches(mark, u.sent_end.get(r)); };
  // 1. Opening its phrase, alone or after an adverb, before no pronoun
  // or determiner.
  const bool after_opening_adverb = d.is(d.prev(), u.adv) && d.boundary(d.at.get());
  if ((after_opening_adverb || d.starts_phrase()) && !d.is_any(d.next(), u.pro, u.det, u.dem)) return possessive();
  // 2. Before a modal that closes the phrase.
  if (d.is(d.next(), u.modal) && d.boundary(d.at.get())) return verb();
  // 3. Before a noun, a verb, an auxiliary or an adjective.
  if (d.is_any(d.next(), u.noun, u.verb, u.aux, u.adj)) return possessive();
  // 4. "der Hund und meiner": coordinated possessives.
  if (d.is_any(d.prev(), u.noun, u.pro) && d.is(d.next(), u.coord) && d.is(d.further(rvm::rightwards), u.pos))
    return possessive();
  // 5. After "zu" inside the phrase, before no pronoun.
  if (!d.starts_phrase() && !d.ends_phrase() && before_word(u.after_zu)) {
    const PtrVar past = r.ptr_local();
    if (r.keep_scan(past) && r.on_stream(past.get(), u.word) && !d.boundary(past.get()) &&
        !d.is(d.next(), u.pro))
      return possessive();
  }
  // 6. After a form of "haben", before no modal.
  if (d.is(d.prev(), u.hav) && !d.is(d.next(), u.modal)) return possessive();
  // 7. "von den meinen": a determiner (after an indefinite at most) after
  // "von" or "mit".
  if (d.is(d.prev(), u.det)) {
    const PtrVar det_left = r.ptr_local(d.at.get());
    auto after_word = [&](uint32_t edge) {
      const PtrVar word_end = r.ptr_local(d.near.past_gap(edge, rvm::leftwards));
      d.at.set(r, word_end.get());
      if (d.further(rvm::leftwards) == 0) return false;
      const PtrVar start = r.ptr_local(d.near.past_gap(d.at.get(), rvm::rightwards));
      return d.near.spelled(start, word_end.get(), u.von) || d.near.spelled(start, word_end.get(), u.mit);
    };
    if (after_word(det_left.get())) return possessive();
    d.at.set(r, det_left.get());
    if (d.is(d.further(rvm::leftwards), u.indef) && after_word(d.at.get())) return possessive();
  }
  // 8. Before a determiner or a pronoun.
  if (d.is_any(d.next(), u.det, u.dem, u.pro, u.pro2)) return verb();
  // 9. After the subject that opens the sentence: a pronoun, or
  // [det | dem] [[adv] adj] noun.
  auto subject = [&](std::initializer_list<std::initializer_list<const rvm::use::Value*>> shape) {
    if (d.prev() == 0) return false;
    bool first = true;
    for (const auto& alternatives : shape) {
      if (!first && d.further(rvm::leftwards) == 0) return false;
      first = false;
      const uint32_t t = d.near.token(d.at.get(), rvm::rightwards);
      bool any = false;
      for (const rvm::use::Value* v : alternatives) any = any || d.is(t, *v);
      if (!any) return false;
    }
    return d.near.reaches(d.at.get(), u.sent_start.get(r));
  };
  const std::initializer_list<const rvm::use::Value*> det_or_dem = {&u.det, &u.dem};
  if (subject({{&u.pro}}) || subject({{&u.noun}}) || subject({{&u.noun}, det_or_dem}) ||
      subject({{&u.noun}, {&u.adj}}) || subject({{&u.noun}, {&u.adj}, det_or_dem}) ||
      subject({{&u.noun}, {&u.adj}, {&u.adv}}) || subject({{&u.noun}, {&u.adj}, {&u.adv}, det_or_dem}))
    return verb();
  // 10. "meine": after a verb (and adverbs), or before a modal.
  if (ends_in(u.ending_e)) {
    d.at.set(r, word_right.get());
    uint32_t t = d.near.step(d.at, rvm::leftwards) != 0 ? d.further(rvm::leftwards) : 0;
    while (d.is(t, u.adv)) t = d.further(rvm::leftwards);
    if (d.is_any(t, u.verb, u.aux)) return possessive();
    const uint32_t next = d.next();
    if (d.is(next, u.modal)) return possessive();
    if (d.is(next, u.zu) && d.is(d.further(rvm::rightwards), u.modal)) return possessive();
    return false;
  }
  // 11. "meinen" after a definite determiner.
  if (!ends_in(u.ending_n) || !d.is(d.prev(), u.def)) return false;
  if ((before_word(u.after_zu) || before_word(u.after_die)) && ends_sentence(word_right.get())) return possessive();
  if (before_word(u.after_der)) {
    const PtrVar past = r.ptr_local();
    r.keep_scan(past);
    const uint32_t word_mark = r.context(past.get(), u.word, rvm::leftwards);
    if (d.is(r.token_before(word_mark, u.word), u.indef)) return possessive();
  }
  if (d.is(d.next(), u.modal) && ends_sentence(d.at.get())) return verb();
  return false;
}

}  // namespace

RVM_SHARED_AS(disambiguate_functword, disambiguation_hook<FunctwordHookUses>);
RVM_SHARED(disambig_ger_functword);
RVM_SHARED(disambig_coord_adv);
RVM_SHARED(disambig_bis);
RVM_SHARED(disambig_halt);
RVM_SHARED(disambig_ihr);
RVM_SHARED(disambig_wart);
RVM_SHARED(disambig_da);
RVM_SHARED(disambig_sein);
RVM_SHARED(disambig_was);
RVM_SHARED_LOCALS(disambig_meinen, 16);

}  // namespace dede61::categories
