// Content-word disambiguation: the words the category dictionary leaves
// with two categories go, by their category, to the decider of that pair;
// a word right after the compound hyphen is the second part of a split
// compound ("Ein- und Ausgang") and is decided by its conjoined first part.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/dede61/categories/deciders.h"

namespace dede61::categories {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define CONTENT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "disambig_ger_content_word")
RVM_USES(ContentHookUses, CONTENT_HOOK_USES);

// The word-category pass hands its own right edge of the tagging loop in
// the middle; the German rule takes the word's two edges, and the pass
// never looks at the answer.
bool disambiguate_content_word(Rule& r, const ContentHookUses& u, PtrVar word_left, PtrVar, PtrVar word_right) {
  lang_common::frame::language_rule_hook(r, u, word_left, word_right);
  return true;
}

#define CONTENT_DISPATCH_USES(X)                         \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Stream, morph, "morph")                              \
  X(Stream, phrase, "inton_phr")                         \
  X(Value, adj_verb, "word.category=adj_verb")           \
  X(Value, pre_post, "word.category=pre_post")           \
  X(Value, adj_prep, "word.category=adj_prep")           \
  X(Value, noun_adv, "word.category=noun_adv")           \
  X(Value, verb_adj_adv, "word.category=verb_adj_adv")   \
  X(Value, noun_adj_adv, "word.category=noun_adj_adv")   \
  X(Value, noun_prep, "word.category=noun_prep")         \
  X(Value, coord_verb, "word.category=coord_verb")       \
  X(Value, subord_prep, "word.category=subord_prep")     \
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
  X(Rule, subord_vs_prep, "subord_vs_prep")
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

#define NOUN_VS_ADV_USES(X) DECIDER_USES(X) X(Value, prep, "word.category=prep") \
  X(Value, noun, "word.category=noun") X(Value, adv, "word.category=adv")
RVM_USES(NounVsAdvUses, NOUN_VS_ADV_USES);

// "nach Hause", "zu Haus": a noun after a preposition, else an adverb.
bool noun_vs_adv(Rule& r, const NounVsAdvUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<NounVsAdvUses> d(r, u, word_left, word_right);
  return d.mark(d.is(d.prev(), u.prep) ? u.noun : u.adv);
}

#define NOUN_VS_PREP_USES(X) DECIDER_USES(X) X(Value, prep, "word.category=prep") \
  X(Value, noun, "word.category=noun") X(Value, verb, "word.category=verb")         \
  X(Value, aux, "word.category=aux") X(Ptr, major_start, "major_phr_start")
RVM_USES(NounVsPrepUses, NOUN_VS_PREP_USES);

// A noun only where it opens the major phrase as the subject of its verb.
bool noun_vs_prep(Rule& r, const NounVsPrepUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<NounVsPrepUses> d(r, u, word_left, word_right);
  if (word_left.get() != u.major_start.get(r)) return d.mark(u.prep);
  if (d.is_any(d.next_free(), u.verb, u.aux)) return d.mark(u.noun) && d.stressed();
  return d.mark(u.prep);
}

#define NOUN_VS_ADJ_ADV_USES(X) DECIDER_USES(X) X(Value, indef, "word.subcat=indef") \
  X(Value, noun, "word.category=noun") X(Value, adjadv, "word.category=adjadv")        \
  X(Value, verb, "word.category=verb") X(Value, aux, "word.category=aux")
RVM_USES(NounVsAdjAdvUses, NOUN_VS_ADJ_ADV_USES);

// "etwas Gutes ist geschehen": a noun after an indefinite word when a verb
// follows or the phrase ends there.
bool noun_vs_adj_adv(Rule& r, const NounVsAdjAdvUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<NounVsAdjAdvUses> d(r, u, word_left, word_right);
  const bool noun = d.is(d.prev_in_phrase(), u.indef) &&
                    (d.is_any(d.next_free(), u.verb, u.aux) || d.ends_phrase());
  return d.mark(noun ? u.noun : u.adjadv);
}

#define COORD_VS_VERB_USES(X) DECIDER_USES(X)                                              \
  X(Value, prep, "word.category=prep") X(Value, pro, "word.category=pro")                   \
  X(Value, conj, "word.category=conj") X(Value, wh, "word.category=wh")                     \
  X(Value, det, "word.category=det") X(Value, dem, "word.category=dem")                     \
  X(Value, pro2, "word.category=pro2") X(Value, verb, "word.category=verb")                 \
  X(Value, subj, "word.subcat=subj") X(Value, subord, "word.subcat=subord")                 \
  X(Value, coord, "word.subcat=coord") X(Value, zu, "word.subcat=zu")
RVM_USES(CoordVsVerbUses, COORD_VS_VERB_USES);

// "sondern" or "sonderst"-like forms: a conjunction before what opens a
// clause or a prepositional phrase, a verb after a subject that opens the
// phrase or after zu; else undecided.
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

#define CONJOINED_USES(X) DECIDER_USES(X) X(Value, coord, "word.subcat=coord") \
  X(Value, noun, "word.category=noun") X(Ptr, null_ptr, "null_ptr")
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
  X(Value, verb, "word.category=verb") X(Value, aux, "word.category=aux")           \
  X(Value, adjadv, "word.category=adjadv") X(Value, prep, "word.category=prep")     \
  X(Value, noun, "word.category=noun") X(Value, pro, "word.category=pro")           \
  X(Value, pro2, "word.category=pro2") X(Value, adj, "word.category=adj")           \
  X(Value, det, "word.category=det") X(Value, dem, "word.category=dem")             \
  X(Value, postpos, "word.category=postpos") X(Value, coord, "word.subcat=coord")   \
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

#define PREP_POST_USES(X) DECIDER_USES(X)                                          \
  X(Value, postpos, "word.category=postpos") X(Value, prep, "word.category=prep")   \
  X(Value, noun, "word.category=noun") X(Value, aux, "word.category=aux")           \
  X(Value, verb, "word.category=verb") X(Value, pro2, "word.category=pro2")         \
  X(Value, det, "word.category=det") X(Value, dem, "word.category=dem")             \
  X(Value, adv, "word.category=adv") X(Value, adj, "word.category=adj")             \
  X(Value, obj, "word.subcat=obj")
RVM_USES(PrepPostUses, PREP_POST_USES);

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

#define VERB_VS_ADJ_ADV_USES(X) DECIDER_USES(X)                                    \
  X(Value, verb, "word.category=verb") X(Value, adjadv, "word.category=adjadv")     \
  X(Value, pro, "word.category=pro") X(Value, det, "word.category=det")             \
  X(Value, dem, "word.category=dem") X(Value, noun, "word.category=noun")           \
  X(Value, pro2, "word.category=pro2") X(Value, adv, "word.category=adv")
RVM_USES(VerbVsAdjAdvUses, VERB_VS_ADJ_ADV_USES);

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
  X(Value, conj, "word.category=conj") X(Value, prep, "word.category=prep")         \
  X(Value, pro, "word.category=pro") X(Value, pro2, "word.category=pro2")           \
  X(Value, adv, "word.category=adv") X(Value, det, "word.category=det")             \
  X(Value, dem, "word.category=dem") X(Value, subord, "word.subcat=subord")         \
  X(Text, genitive_r, "content_decider.genitive_r")                                 \
  X(Text, genitive_es, "content_decider.genitive_es")
RVM_USES(SubordVsPrepUses, SUBORD_VS_PREP_USES);

// "während": a subordinator before its clause's subject ("während er
// schläft", "während die Kinder spielen"), a preposition before a
// genitive ("während der Pause", "während des Spiels").
bool subord_vs_prep(Rule& r, const SubordVsPrepUses& u, PtrVar word_left, PtrVar word_right) {
  Decider<SubordVsPrepUses> d(r, u, word_left, word_right);
  const uint32_t next = d.next();
  if (d.is_any(next, u.pro, u.pro2, u.prep, u.adv)) return d.marks({&u.conj, &u.subord});
  if (d.is_any(next, u.det, u.dem)) {
    // The determiner's last letters, read backwards from its end.
    const rvm::PtrVar end = d.at;
    auto ends_in = [&](const rvm::use::Text& t) { return r.scan(end, u.inp, rvm::leftwards) && r.text(t); };
    if (!ends_in(u.genitive_r) && !ends_in(u.genitive_es)) return d.marks({&u.conj, &u.subord});
  }
  return d.mark(u.prep);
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

}  // namespace dede61::categories
