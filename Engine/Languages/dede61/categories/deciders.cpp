// Content-word disambiguation: the words the category dictionary leaves
// with two categories go, by their category, to the decider of that pair;
// a word right after the compound hyphen is the second part of a split
// compound ("Ein- und Ausgang") and is decided by its conjoined first part.
#include "Engine/Languages/dede61/categories/deciders.h"

namespace dede61::categories {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

#define CONTENT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "disambig_ger_content_word")
RVM_USES(ContentHookUses, CONTENT_HOOK_USES);

// The word-category pass hands the right edge its tagging loop left in
// the middle; the German rule takes the word's two edges.
bool disambiguate_content_word(Rule& r, const ContentHookUses& u, PtrVar word_left, PtrVar, PtrVar word_right) {
  return disambiguation_hook(r, u, word_left, word_right);
}

#define CONTENT_DISPATCH_USES(X)                         \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Stream, morph, "morph")                              \
  X(Stream, phrase, "inton_phr")                         \
  X(Text, hyphen, "content_decider.compound_hyphen")     \
  X(Rule, conjoined, "mark_conjoined_compound")          \
  X(Rule, adj_vs_verb, "adj_vs_verb")                    \
  X(Rule, prep_post, "disambig_prep_post")               \
  X(Rule, adj_vs_prep_or_post, "adj_vs_prep_or_post")    \
  X(Rule, noun_vs_adv, "noun_vs_adv")                    \
  X(Rule, verb_vs_adj_adv, "verb_vs_adj_adv")            \
  X(Rule, noun_vs_adj_adv, "noun_vs_adj_adv")            \
  X(Rule, noun_vs_prep, "noun_vs_prep")                  \
  X(Rule, coord_vs_verb, "coord_vs_verb")                \
  X(Rule, subord_vs_prep, "subord_vs_prep")             \
  GERMAN_WORD_VALUES(X)
RVM_USES(ContentDispatchUses, CONTENT_DISPATCH_USES);

// Calls at most one decider and answers failure whatever it did: the pass
// reads the marks, not the answer.
bool disambig_ger_content_word(Rule& r, const ContentDispatchUses& u, PtrVar word_left, PtrVar word_right) {
  r.clear_fence();
  Near near(r, u.word, u.inp, u.phrase, u.morph, r.ptr_local());
  // The two words before and the word after, each unset when missing.
  const PtrVar prev_right = r.ptr_local(), prev_left = r.ptr_local(), prev2_right = r.ptr_local(),
               prev2_left = r.ptr_local(), next_left = r.ptr_local(), next_right = r.ptr_local();
  prev_left.set(r, word_left.get());
  if (r.cross(prev_left, u.word, rvm::leftwards, rvm::Fencing::fenced, prev_left, &prev_right) != 0) {
    prev2_left.set(r, prev_left.get());
    if (r.cross(prev2_left, u.word, rvm::leftwards, rvm::Fencing::fenced, prev2_left, &prev2_right) == 0)
      prev2_left.set(r, uint32_t{0});
  } else {
    prev_left.set(r, uint32_t{0});
  }
  next_right.set(r, word_right.get());
  if (r.cross(next_right, u.word, rvm::rightwards, rvm::Fencing::fenced, next_right, &next_left) == 0)
    next_right.set(r, uint32_t{0});
  if (r.scan(word_left, u.inp, rvm::leftwards) && r.text(u.hyphen)) {
    r.call(u.conjoined, word_left, word_right, prev_left, prev2_left);
    return false;
  }
  const uint32_t w = near.token(word_left.get(), rvm::rightwards);
  if (r.token_is(w, u.adj_verb)) r.call(u.adj_vs_verb, word_left, word_right, prev_right, next_left, next_right);
  else if (r.token_is(w, u.pre_post)) r.call(u.prep_post, word_left, word_right);
  else if (r.token_is(w, u.adj_prep)) r.call(u.adj_vs_prep_or_post, word_left, word_right);
  else if (r.token_is(w, u.noun_adv)) r.call(u.noun_vs_adv, word_left, word_right);
  else if (r.token_is(w, u.verb_adj_adv)) r.call(u.verb_vs_adj_adv, word_left, word_right);
  else if (r.token_is(w, u.noun_adj_adv)) r.call(u.noun_vs_adj_adv, word_left, word_right);
  else if (r.token_is(w, u.noun_prep)) r.call(u.noun_vs_prep, word_left, word_right);
  else if (r.token_is(w, u.coord_verb)) r.call(u.coord_vs_verb, word_left, word_right);
  else if (r.token_is(w, u.subord_prep)) r.call(u.subord_vs_prep, word_left, word_right);
  return false;
}

RVM_USES(NounVsAdvUses, DECIDER_USES);

// "nach Hause", "zu Haus": a noun after a preposition, else an adverb.
bool noun_vs_adv(Rule& r, const NounVsAdvUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<NounVsAdvUses> d(r, u, word_left, word_right);
  return d.mark(d.is(d.prev(), u.prep) ? u.noun : u.adv);
}

#define NOUN_VS_PREP_USES(X) DECIDER_USES(X) \
  X(Ptr, major_start, "major_phr_start")
RVM_USES(NounVsPrepUses, NOUN_VS_PREP_USES);

// A noun only where it opens the major phrase as the subject of its verb.
bool noun_vs_prep(Rule& r, const NounVsPrepUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<NounVsPrepUses> d(r, u, word_left, word_right);
  if (word_left.get() != u.major_start.get(r)) return d.mark(u.prep);
  if (d.is_any(d.next_free(), u.verb, u.aux)) return d.mark(u.noun) && d.stressed();
  return d.mark(u.prep);
}

RVM_USES(NounVsAdjAdvUses, DECIDER_USES);

// "etwas Gutes ist geschehen": a noun after an indefinite word when a verb
// follows or the phrase ends there.
bool noun_vs_adj_adv(Rule& r, const NounVsAdjAdvUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<NounVsAdjAdvUses> d(r, u, word_left, word_right);
  const bool noun = d.is(d.prev_in_phrase(), u.indef) &&
                    (d.is_any(d.next_free(), u.verb, u.aux) || d.ends_phrase());
  return d.mark(noun ? u.noun : u.adjadv);
}

RVM_USES(CoordVsVerbUses, DECIDER_USES);

// "sondern": the conjunction before what opens a clause or a
// prepositional phrase; the verb ("sie sondern es aus") after a subject
// that opens the phrase or after zu; else undecided.
bool coord_vs_verb(Rule& r, const CoordVsVerbUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<CoordVsVerbUses> d(r, u, word_left, word_right);
  const uint32_t next = d.next();
  if (d.is(next, u.prep) || (d.is(next, u.pro) && d.is(next, u.subj)) ||
      (d.is(next, u.conj) && d.is(next, u.subord)) || d.is(next, u.wh))
    return d.marks({&u.conj, &u.coord});
  const uint32_t prev = d.prev();
  if (d.is_any(prev, u.pro, u.det, u.dem, u.pro2) && d.boundary(d.at.get())) return d.mark(u.verb);
  if (d.is(prev, u.zu)) return d.mark(u.verb);
  return true;
}

#define CONJOINED_USES(X) DECIDER_USES(X) \
  X(Ptr, null_ptr, "null_ptr")
RVM_USES(ConjoinedUses, CONJOINED_USES);

// The second part of "Haupt- und Nebensatz" is a noun as its first is.
bool mark_conjoined_compound(Rule& r, const ConjoinedUses& u, PtrVar word_left, PtrVar word_right, PtrVar prev_left,
                             PtrVar prev2_left) {
  if (prev2_left.get() == u.null_ptr.get(r)) return false;
  Decider<ConjoinedUses> d(r, u, word_left, word_right);
  if (!d.is(d.near.token(prev_left.get(), rvm::rightwards), u.coord)) return false;
  if (!d.is(d.near.token(prev2_left.get(), rvm::rightwards), u.noun)) return false;
  return d.mark(u.noun);
}


#define ADJ_VS_PREP_USES(X) DECIDER_USES(X)                                        \
  X(Text, nahe, "content_decider.adj_or_prep") X(Text, halber, "content_decider.adj_or_postpos")
RVM_USES(AdjVsPrepUses, ADJ_VS_PREP_USES);

// "nahe": an adverb before a verb ("nahe kommen"), a preposition after a
// verb before its noun phrase ("liegt nahe dem Fluss"); "halber": a
// postposition after its noun ("der Ordnung halber"), else an adjective.
bool adj_vs_prep_or_post(Rule& r, const AdjVsPrepUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<AdjVsPrepUses> d(r, u, word_left, word_right);
  if (d.spelled(u.nahe)) {
    const uint32_t next = d.next();
    if (d.is(next, u.verb) || d.is(next, u.coord)) return d.mark(u.adjadv);
    if (!d.is_any(d.prev(), u.aux, u.verb)) return false;
    // A noun group after the word: [det | dem] [adj] noun, pro or pro2.
    uint32_t t = d.next();
    if (d.is_any(t, u.det, u.dem)) t = d.further(rvm::rightwards);
    if (d.is(t, u.adj)) t = d.further(rvm::rightwards);
    return d.is_any(t, u.noun, u.pro, u.pro2) && d.mark(u.prep);
  }
  if (d.spelled(u.halber)) return d.mark(d.is(d.prev(), u.noun) ? u.postpos : u.adj);
  return false;
}

RVM_USES(PrepPostUses, DECIDER_USES);

// "entlang": after its noun at the phrase's end or before the verb ("den
// Fluss entlang"), before its noun phrase a preposition ("entlang dem
// Fluss").
bool disambig_prep_post(Rule& r, const PrepPostUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<PrepPostUses> d(r, u, word_left, word_right);
  if (d.ends_phrase()) return d.mark(u.postpos);
  const uint32_t prev = d.prev();
  if (d.is(prev, u.noun) && d.is_any(d.next(), u.aux, u.verb)) return d.mark(u.postpos);
  if (!d.is(prev, u.obj)) return d.mark(u.prep);
  // After an object pronoun the word is a preposition only before its
  // own object: a pronoun, or [det | dem] [adv] [adj] noun.
  uint32_t t = d.next();
  if (d.is(t, u.obj) || d.is(t, u.pro2)) return d.mark(u.prep);
  if (d.is_any(t, u.det, u.dem)) t = d.further(rvm::rightwards);
  if (d.is(t, u.adv)) t = d.further(rvm::rightwards);
  if (d.is(t, u.adj)) t = d.further(rvm::rightwards);
  return d.mark(d.is(t, u.noun) ? u.prep : u.postpos);
}

RVM_USES(VerbVsAdjAdvUses, DECIDER_USES);

// A verb before its object or an adverb, or after a subject that opens
// the clause at the phrase's end; else an adjective or adverb.
bool verb_vs_adj_adv(Rule& r, const VerbVsAdjAdvUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<VerbVsAdjAdvUses> d(r, u, word_left, word_right);
  const uint32_t next = d.next();
  if (d.is_any(next, u.pro, u.det, u.dem, u.noun, u.pro2)) return d.mark(u.verb);
  if (d.is(d.prev(), u.pro) && !d.is(d.further(rvm::leftwards), u.verb) && d.ends_phrase()) return d.mark(u.verb);
  if (d.is_any(next, u.adv, u.adjadv)) return d.mark(u.verb);
  return d.mark(u.adjadv);
}

#define SUBORD_VS_PREP_USES(X) DECIDER_USES(X)                                     \
  X(Text, dative_m, "content_decider.dative_m")                                 \
  X(Text, genitive_es, "content_decider.genitive_es")
RVM_USES(SubordVsPrepUses, SUBORD_VS_PREP_USES);

// "während": a subordinator before its clause's subject ("während er
// schläft", "während die Kinder spielen"), a preposition before a
// determiner of the genitive or dative ("während des Spiels", "während
// dem Essen"); "der" may open either.
bool subord_vs_prep(Rule& r, const SubordVsPrepUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<SubordVsPrepUses> d(r, u, word_left, word_right);
  const uint32_t next = d.next();
  if (d.is_any(next, u.pro, u.pro2, u.prep, u.adv)) return d.marks({&u.conj, &u.subord});
  if (d.is_any(next, u.det, u.dem)) {
    // The determiner's last letters, read backwards from its end.
    const rvm::PtrVar end = d.at;
    auto ends_in = [&](const rvm::use::Text& t) { return r.scan(end, u.inp, rvm::leftwards) && r.text(t); };
    if (!ends_in(u.dative_m) && !ends_in(u.genitive_es)) return d.marks({&u.conj, &u.subord});
  }
  return d.mark(u.prep);
}

#define ADJ_VS_VERB_USES(X) DECIDER_USES(X)                                         \
  X(Ptr, major_end, "major_phr_end")                  \
  X(Ptr, sent_start, "sent_start") X(Ptr, sent_end, "sent_end")                      \
  X(Ptr, null_ptr, "null_ptr")                                                       \
  X(Text, hyphen, "content_decider.compound_hyphen")                                 \
  X(Text, dative_m, "content_decider.dative_m")                                      \
  X(Text, a, "adj_verb.a") X(Text, i, "adj_verb.i") X(Text, zu_z, "adj_verb.zu_z")   \
  X(Text, zu_u, "adj_verb.zu_u") X(Text, comma, "adj_verb.comma")                    \
  X(Text, infinitive_n, "adj_verb.infinitive_n") X(Text, inflected_e, "adj_verb.inflected_e") \
  X(Text, after_so, "adj_verb.after_so") X(Text, after_sehr, "adj_verb.after_sehr")  \
  X(Text, after_es, "adj_verb.after_es") X(Text, after_er, "adj_verb.after_er")      \
  X(Text, after_ja, "adj_verb.after_ja") X(Text, after_s, "adj_verb.after_s")
RVM_USES(AdjVsVerbUses, ADJ_VS_VERB_USES);

// The words that are an inflected adjective and a verb form ("gefangen",
// "spielende", "laufen"), by 31 patterns of their neighbours tried in
// order; the first that holds decides, and with none the word stays
// undecided. (L) steps before the word and (R) steps after it are free
// at their first move; the others stay in the word's phrase.
bool adj_vs_verb(Rule& r, const AdjVsVerbUses& u, PtrVar word_left, PtrVar word_right, PtrVar prev_right,
                 PtrVar next_left, PtrVar next_right) {
  Decider<AdjVsVerbUses> d(r, u, word_left, word_right);
  using rvm::leftwards;
  using rvm::rightwards;
  auto as = [&](const rvm::use::Value& v) { return d.mark(v); };
  auto p_l = [&] { return d.prev(); };
  auto p_r = [&] { return d.prev_in_phrase(); };
  auto n_r = [&] { return d.next_free(); };
  // N (L): the scan passes the word first, so N lies in its phrase.
  auto n_l = [&] {
    d.at.set(r, word_left.get());
    return d.near.step(d.at, rightwards) != 0 ? d.further(rightwards) : 0;
  };
  auto further = [&](rvm::Dir dir) { return d.further(dir); };
  auto w_self = [&] { return d.near.token(word_left.get(), rightwards); };
  // The characters right after, and right before (nearest first), the word.
  const PtrVar past = r.ptr_local();
  auto after_word = [&](std::initializer_list<const Text*> parts) {
    if (!r.scan(word_right, u.inp, rightwards)) return false;
    for (const Text* t : parts)
      if (!r.text(*t)) return false;
    return true;
  };
  auto before_word = [&](const Text& t) {
    return r.scan(word_left, u.inp, leftwards) && r.text(t) && r.keep_scan(past);
  };
  auto ends_in = [&](const Text& t) { return r.scan(word_right, u.inp, leftwards) && r.text(t); };
  // The characters passed make whole words: from there, over marks only,
  // a boundary of the word stream, and the word before it.
  auto word_before_past = [&] {
    const uint32_t boundary = r.context(past.get(), u.word, leftwards);
    if (boundary == 0 || r.token_between(boundary, past.get(), u.inp)) return uint32_t{0};
    return r.next_token(boundary, u.word, leftwards);
  };
  auto not_adj_after_n = [&] {
    const uint32_t nn = further(rightwards);
    return !d.is_any(nn, u.adj, u.adj_verb);
  };

  // 1. "am besten": after am or im, before no noun.
  if (const uint32_t p = p_l(); d.is(p, u.prep)) {
    const PtrVar p_left = r.ptr_local(d.near.past_gap(d.at.get(), rightwards));
    const PtrVar p_end = r.ptr_local(d.near.past_gap(word_left.get(), leftwards));
    const uint32_t n = n_l();
    if (n != 0 && !d.is(n, u.noun)) {
      const PtrVar reached = r.ptr_local();
      auto two = [&](const Text& first) {
        return r.scan(p_left, u.inp, rightwards) && r.text(first) && r.text(u.dative_m) && r.keep_scan(reached) &&
               (reached.get() == p_end.get() || r.only_marks_between(reached.get(), p_end.get(), u.inp));
      };
      if (two(u.a) || two(u.i)) return as(u.adjadv);
    }
  }
  // 2. Closing the major phrase.
  if (word_right.get() == u.major_end.get(r)) return as(u.verb);
  // 3.
  if (d.is_any(n_r(), u.coord_verb, u.pre_post, u.subord_prep)) return as(u.verb);
  // 4. "ein sehr schönes Haus".
  if (d.is_any(p_l(), u.adjadv, u.adv) && d.is_any(further(leftwards), u.det, u.dem, u.prep) &&
      d.is(n_l(), u.noun))
    return as(u.adj);
  // 5. The sentence so far is its subject: a pronoun or a noun group.
  {
    const uint32_t sent = u.sent_start.get(r);
    auto at_start = [&] { return d.near.reaches(d.at.get(), sent); };
    uint32_t t = p_l();
    if ((d.is(t, u.pro) || d.is(t, u.pro2)) && at_start()) return as(u.verb);
    if (d.is(t, u.noun)) {
      if (at_start()) return as(u.verb);
      t = further(leftwards);
      if (d.is(t, u.adj)) {
        if (at_start()) return as(u.verb);
        t = further(leftwards);
        if (d.is(t, u.adv)) {
          if (at_start()) return as(u.verb);
          t = further(leftwards);
        }
      }
      if (d.is_any(t, u.det, u.dem) && at_start()) return as(u.verb);
    }
  }
  // 6. A modal form before "zu".
  if (d.is(w_self(), u.modal) && d.is_any(p_r(), u.pro, u.pro2, u.det, u.dem, u.noun) &&
      (after_word({&u.zu_z, &u.zu_u}) || after_word({&u.zu_z, &u.hyphen, &u.zu_u})))
    return as(u.verb);
  // 7.
  if (d.is_any(n_r(), u.adv, u.adjadv, u.daword, u.det, u.dem, u.prep, u.pro, u.pro2)) return as(u.verb);
  // 8. "zu gehen" closing its phrase.
  if (d.is(p_l(), u.zu) && d.ends_phrase()) return as(u.verb);
  // 9.
  if (const uint32_t n = n_r(); d.is(n, u.conj) && d.is(n, u.coord) && not_adj_after_n()) return as(u.verb);
  // 10.
  if (const uint32_t n = n_r(); d.is_any(n, u.aux, u.verb, u.wh) || (d.is(n, u.conj) && d.is(n, u.subord)))
    return as(u.verb);
  // 11.
  if (d.is(p_l(), u.postpos)) return as(u.verb);
  // 12.
  if (d.is(p_l(), u.adj) && d.is(further(leftwards), u.prep) && d.ends_phrase()) return as(u.verb);
  // 13.
  if (d.is_any(p_l(), u.adj, u.adjadv) && d.is(further(leftwards), u.coord) &&
      d.is_any(further(leftwards), u.adj, u.adjadv) && d.is(n_l(), u.coord) && d.is(further(rightwards), u.adj))
    return as(u.verb);
  // 14. A comma right after the word before a noun.
  if (const uint32_t p = p_r(); (d.is(p, u.det) || d.is(p, u.noun) || d.is(p, u.num)) && d.is(n_r(), u.noun) &&
                                after_word({&u.comma}))
    return as(u.verb);
  // 15.
  if (d.is(p_r(), u.zu) && d.is(n_r(), u.conj) && not_adj_after_n()) return as(u.verb);
  // 16. "hat gefangen", "sie haben gefangen" closing the phrase.
  if (d.is_any(p_l(), u.aux, u.verb) && d.ends_phrase()) return as(u.verb);
  // 17. After "so" or "sehr".
  if (before_word(u.after_so) || before_word(u.after_sehr)) return as(u.adj);
  // 18. After a preposition other than zu the rule decides.
  if (const uint32_t p = p_l(); d.is(p, u.prep) && !d.is(p, u.zu)) {
    const uint32_t n = n_r();
    return as(d.is_any(n, u.verb, u.adj_verb) && d.is(further(rightwards), u.zu) ? u.verb : u.adj);
  }
  // The words before the word in its phrase, nearest first, over the
  // optional ones named; the first other word (at on its left edge).
  auto skip = [&](uint32_t t, std::initializer_list<std::initializer_list<const rvm::use::Value*>> optional) {
    for (const auto& group : optional) {
      bool any = false;
      for (const rvm::use::Value* v : group) any = any || d.is(t, *v);
      if (any) t = further(leftwards);
    }
    return t;
  };
  // 19.
  {
    const uint32_t t = skip(p_r(), {{&u.det, &u.dem}, {&u.prep}, {&u.adv}, {&u.pro, &u.pro2}});
    if (d.is_any(t, u.aux, u.verb) && d.is(n_r(), u.adj)) return as(u.adj);
  }
  // 20. "die gefangenen Tiere".
  {
    uint32_t t = p_r();
    const bool adj_before = d.is(t, u.adj);
    if (d.is(t, u.zu) || d.is(t, u.adv)) t = further(leftwards);
    if ((adj_before || d.is_any(t, u.det, u.dem, u.prep)) && d.is(d.next(), u.noun)) return as(u.adj);
  }
  // 21. An adjective of a series: "ein langer, kalter Winter".
  {
    d.at.set(r, word_right.get());
    uint32_t t = p_r();
    const PtrVar edge = r.ptr_local(word_left.get());
    for (const auto* group : {&u.det, &u.prep, &u.adv}) {
      const bool match = group == &u.det ? d.is_any(t, u.det, u.dem) : d.is(t, *group);
      if (match) {
        edge.set(r, d.at.get());
        t = further(leftwards);
      }
    }
    const bool opens = d.is_any(t, u.aux, u.verb) || d.boundary(edge.get());
    if (opens && d.is(n_r(), u.adj) && after_word({&u.comma})) return as(u.adj);
  }
  // 22.
  if (const uint32_t p = p_l(); d.is(p, u.pro) && d.is(p, u.obj) && d.is(n_l(), u.noun)) return as(u.adj);
  // 23. "hat schon lange gefangene Tiere".
  {
    uint32_t t = p_r();
    while (d.is(t, u.adv)) t = further(leftwards);
    if (d.is_any(t, u.verb, u.aux) && d.is(d.next(), u.noun)) return as(u.adj);
  }
  // 24.
  if (prev_right.get() != u.null_ptr.get(r) && d.is(d.near.token(prev_right.get(), leftwards), u.adj) &&
      d.is(d.next(), u.noun))
    return as(u.adj);
  // 25.
  {
    uint32_t t = p_r();
    if (d.is(t, u.adv)) t = further(leftwards);
    if (d.is_any(t, u.det, u.dem) && d.is(further(leftwards), u.verb)) {
      const uint32_t n = d.next();
      if (d.is(n, u.conj) && d.is(n, u.coord) && d.is(further(rightwards), u.adj)) return as(u.adj);
    }
  }
  // 26. Two such words with a comma after the first: both verbs.
  if (d.is(n_r(), u.adj_verb) && after_word({&u.comma})) {
    as(u.verb);
    if (next_left.get() != u.null_ptr.get(r) && r.mark(u.verb, next_left, next_right)) return true;
  }
  // 27.
  if (ends_in(u.inflected_e) && (before_word(u.after_ja) || before_word(u.after_es))) {
    const uint32_t p = word_before_past();
    if (d.is(p, u.conj) && d.is(p, u.subord) && d.is(n_l(), u.noun)) return as(u.adj);
  }
  // 28 and 29. Only an infinitive's form goes on.
  if (!ends_in(u.infinitive_n)) return true;
  if (d.is(p_l(), u.zu)) {
    if (n_r() != 0 && d.near.reaches(d.at.get(), u.sent_end.get(r))) return as(u.verb);
    n_r();
    if (d.is_any(further(rightwards), u.aux, u.verb)) return as(u.verb);
    return true;
  }
  // 30.
  if (const uint32_t n = d.next(); d.is(n, u.modal) || (d.is(n, u.zu) && d.is(further(rightwards), u.aux)))
    return as(u.verb);
  // 31.
  if (before_word(u.after_es) || before_word(u.after_s) || before_word(u.after_sehr) ||
      before_word(u.after_er)) {
    const uint32_t p = word_before_past();
    if (d.is(p, u.conj) && d.is(p, u.subord) && d.is(n_l(), u.noun)) return as(u.adj);
  }
  return true;
}

}  // namespace

RVM_SHARED(disambiguate_content_word);
RVM_SHARED(disambig_ger_content_word);
RVM_SHARED(noun_vs_adv);
RVM_SHARED(noun_vs_prep);
RVM_SHARED(noun_vs_adj_adv);
RVM_SHARED(coord_vs_verb);
RVM_SHARED(mark_conjoined_compound);
RVM_SHARED(adj_vs_prep_or_post);
RVM_SHARED(disambig_prep_post);
RVM_SHARED(verb_vs_adj_adv);
RVM_SHARED(subord_vs_prep);
RVM_SHARED_LOCALS(adj_vs_verb, 16);

}  // namespace dede61::categories
