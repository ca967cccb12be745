// The noun or adjective reading of the current word by its neighbours, the
// category of a major phrase's only word, and the participle tests by a
// word's ending and the auxiliary before it.
#include "Engine/Languages/frfr61/disambiguation/around.h"
#include "Engine/Languages/frfr61/disambiguation/disambiguation.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::disambiguation {
namespace {

#define NOUNADJ_CONTEXT_USES(X)                          \
  FREN_WORD_VALUES(X)                                    \
  FREN_PASS_USES(X)                                    \
  FREN_CURRENT_WORD_USES(X)                            \
  X(Ptr, prev_start, "prev_word_start")                  \
  X(Ptr, prev_end, "prev_word_end")                      \
  X(Set, infinitive_preps, "infinitive_prepositions")    \
  X(Text, hyphen, "noun_vs_verb.meme_hyphen")            \
  X(Rule, get_number_from_inp, "get_number_from_inp")    \
  X(Rule, infinitive_ending, "infinitive_ending")
RVM_USES(NounadjContextUses, NOUNADJ_CONTEXT_USES);

// After a determiner or a preposition the noun, after a degree word the
// adjective; next to a noun or verb whose number agrees, a noun or
// adjective; after certain prepositions an infinitive ending makes it the
// verb. The number the word's letters give is handed back.
bool is_nounadj_from_context(Rule& r, const NounadjContextUses& u, ShortVar number) {
  Around a(r, u);
  const ShortVar n = r.short_local(0);
  r.call(u.get_number_from_inp, u.cur_end, n);
  const uint32_t start = u.cur_start.get(r), end = u.cur_end.get(r);
  const uint32_t prev_in = a.before(start, true), prev = a.before(start, false), next = a.after(end, false);
  const bool last = u.pass.get(r) == u.last_pass.get(r);
  int16_t kind = -1;
  bool infinitive = false;
  const int16_t num = n.get();
  const bool pl_or_ambig = num == kPl || num == kAmbig, sg_or_ambig = num == kSg || num == kAmbig;
  if (a.is(prev_in, u.degree)) kind = kPosAdj;
  else if (a.is(prev_in, u.det)) kind = kPosNoun;
  else if (prev_in != 0 && a.gap(start, rvm::leftwards) && a.is(prev_in, u.prep)) {
    u.prev_end.set(r, rvm::tok_right(prev_in));
    u.prev_start.set(r, rvm::tok_left(prev_in));
    kind = kPosNoun;
    const uint32_t before = a.before_token(prev_in, false);
    const auto verb_before = [&] {
      if (a.is(before, u.verb)) return true;
      return a.is(before, u.adv) && !a.is(before, u.neg) && !a.is(before, u.vp) &&
             a.is(a.before_token(before, false), u.verb);
    };
    infinitive = a.is(prev_in, u.a) || (a.is(prev_in, u.de) && (a.is(before, u.prep) || verb_before())) ||
                 r.in_set(u.infinitive_preps, u.inp, u.prev_start, u.prev_end);
  } else if (r.token_named(a.char_after(end), u.hyphen) && r.token_is(a.char_after(rvm::tok_right(a.char_after(end))), u.letter) &&
             next != 0 && !a.is(next, u.pro) && !a.is(next, u.en)) {
    kind = 0;
  } else if (r.token_named(a.char_before(start), u.hyphen) &&
             r.token_is(a.char_before(rvm::tok_left(a.char_before(start))), u.letter)) {
    kind = 0;
  } else if (pl_or_ambig && a.is(prev, u.nounadj) && a.is(prev, u.pl)) {
    n.set(r, kPl), kind = kPosNoun;
  } else if (sg_or_ambig && a.is(prev, u.nounadj) && a.is(prev, u.prenom) && a.is(prev, u.sg)) {
    n.set(r, kSg), kind = kPosNoun;
  } else if (sg_or_ambig && a.is(prev, u.nounadj) && a.is(prev, u.tout) && a.is(prev, u.sg)) {
    n.set(r, kSg), kind = kPosNoun, infinitive = true;
  } else if (pl_or_ambig && (a.is(next, u.nounadj) || a.is(next, u.verb)) && a.is(next, u.pl)) {
    n.set(r, kPl), kind = 0;
  } else if (sg_or_ambig && (a.is(next, u.nounadj) || a.is(next, u.verb)) && a.is(next, u.sg)) {
    n.set(r, kSg), kind = 0;
  } else if (a.is(prev, u.be)) {
    kind = 0;
  } else if (u.pass.get(r) == 2 && a.is(prev_in, u.prenom)) {
    kind = 0;
  } else if (!last) {
    return false;
  } else {
    const uint32_t p2 = a.before_token(prev, false), p3 = a.before_token(p2, false);
    if (a.is(prev, u.nounadj) && a.is(p2, u.art) &&
        (a.is(p3, u.verb) || (a.is(p3, u.prep) && a.is(a.before_token(p3, false), u.verb))))
      kind = 0;
    else if (a.is(prev, u.be) && (a.is(p2, u.ce) || a.is(p2, u.pro)) &&
             (a.boundary(end) || a.is(next, u.relpro) || a.is(next, u.subord) || a.is(next, u.coord)))
      kind = 0;
    else
      return false;
  }
  if (kind == kPosNoun) r.mark(u.noun, u.cur_start, u.cur_end);
  else if (kind == kPosAdj) r.mark(u.adj, u.cur_start, u.cur_end);
  if (infinitive && r.call(u.infinitive_ending, u.cur_start, u.cur_end)) {
    r.mark(u.verb, u.cur_start, u.cur_end);
    r.mark(u.inf, u.cur_start, u.cur_end);
  }
  number.set(r, n.get());
  return true;
}

#define SINGLE_USES(X)                                     \
  FREN_WORD_VALUES(X)                                      \
  X(Short, pass, "disambig_pass")                          \
  X(Short, last_pass, "disambig_passes")                   \
  X(Rule, gramm_disambig_dict, "fren_gramm_cat_disambig_dict") \
  X(Rule, functword, "disambig_fren_functword")            \
  X(Field, stress_level, "word.stress_level")               \
  X(Rule, in_quotes, "in_quotes")
RVM_USES(SingleUses, SINGLE_USES);
// A phrase of one word: an untagged word or one left between noun and
// verb is a noun; one left between adverb and noun or adjective is the
// adverb (Bien. Vraiment.). No pass runs for it, so what a pass would
// settle is settled first, as the last pass would: a word the loop marked
// for the disambiguation dictionary (Merci ! Demain.) has its entry's
// action run, an untagged function word its decider (Si ! the answer;
// Que ? the question). The dictionary's mark is a wait, no category: a
// word its action leaves waiting is a noun. The word keeps the stress the
// loop gave it, as a word alone in its sentence keeps its dictionary
// stress: only its category is settled here. A quoted word, which the
// tagging leaves alone, is left to the noun reading.
bool disambig_fren_single_word(Rule& r, const SingleUses& u, PtrVar start, PtrVar end) {
  Around a(r, u);
  const uint32_t w = a.self(start.get());
  const bool waiting = a.is(w, u.disambig_dict);
  if ((waiting || a.is(w, u.undef)) && w != 0 &&
      !r.call(u.in_quotes, r.ptr_local(rvm::tok_left(w)), r.ptr_local(rvm::tok_right(w)))) {
    const int16_t pass = u.pass.get(r);
    const int32_t stress = r.field(w, u.stress_level);
    u.pass.set(r, u.last_pass.get(r));
    r.call(waiting ? u.gramm_disambig_dict : u.functword, start, end);
    u.pass.set(r, pass);
    const uint32_t settled = a.self(start.get());
    if (settled != 0 && r.field(settled, u.stress_level) != stress) r.mark(u.stress_level, stress, start, end);
  }
  if (a.is(w, u.undef) || a.is(w, u.noun_verb) || a.is(w, u.disambig_dict)) r.mark(u.nounadj, start, end);
  else if (a.is(w, u.noun_adv) || a.is(w, u.adj_adv)) r.mark(u.adv, start, end);
  return true;
}

// The endings the participle tests read, each written last letter first.
#define PARTICIPLE_ENDINGS(X)                   \
  X(Text, c1, "participle.e_acute")             \
  X(Text, c2, "participle.i")                   \
  X(Text, c3, "participle.u")                   \
  X(Text, c4, "participle.s")                   \
  X(Text, c5, "participle.d")                   \
  X(Text, c6, "participle.a")                   \
  X(Text, c7, "participle.r")                   \
  X(Text, c8, "participle.e")                   \
  X(Text, c9, "participle.o")                   \
  X(Text, c10, "participle.t")                  \
  X(Text, c11, "participle.apostrophe")         \
  X(Text, d1, "participle.it")                  \
  X(Text, d2, "participle.rt")                  \
  X(Text, d3, "participle.ez")                  \
  X(Text, d4, "participle.ne")                \
  X(Text, d5, "participle.te")                \
  X(Text, d6, "participle.ai")                  \
  X(Text, f1, "participle.int")                 \
  X(Text, f2, "participle.ion")                 \
  X(Text, f3, "participle.ent")                 \
  X(Text, f4, "participle.ais")                 \
  X(Text, f5, "participle.ite")                 \
  X(Text, f6, "participle.rte")                 \
  X(Text, g1, "participle.ient")                \
  X(Text, g2, "participle.aite")

#define PAST_PARTICIPLE_USES(X)                                   \
  FREN_WORD_VALUES(X)                                             \
  X(Fence, fence, "inton_phr")                                    \
  PARTICIPLE_ENDINGS(X)                                           \
  X(Rule, find_avoir_before_pastpart, "find_avoir_before_pastpart")
RVM_USES(PastParticipleUses, PAST_PARTICIPLE_USES);

using Ending = std::initializer_list<const Text*>;

// The letters before the position end in one of the endings and at least
// one letter stands before the ending; a vowel first, when asked.
template <class U>
bool ends_so(Around<U>& a, uint32_t at, std::initializer_list<Ending> endings, bool vowel_first = false) {
  for (const Ending& e : endings) {
    uint32_t reached = 0;
    if (!a.reads(at, rvm::leftwards, e, false, &reached)) continue;
    const uint32_t c = a.char_before(reached);
    if (c != 0 && a.r.token_is(c, vowel_first ? a.u.vowel : a.u.letter)) return true;
  }
  return false;
}

// fait, ouvert, venu, finie: a participle's ending, after an avoir
// that governs it.
bool is_past_participle(Rule& r, const PastParticipleUses& u, PtrVar start, PtrVar end) {
  Around a(r, u);
  const uint32_t prev = a.before(start.get(), true);
  if (a.is(prev, u.det) || a.is(prev, u.prenom) || a.is(prev, u.de) || a.is(prev, u.le)) return false;
  uint32_t at = end.get();
  {
    uint32_t reached = 0;
    if (a.reads(at, rvm::leftwards, {&u.c8}, false, &reached)) at = reached;
  }
  if (!ends_so(a, at,
               {{&u.c1}, {&u.c2}, {&u.c3}, {&u.c4, &u.c2}, {&u.c4, &u.c3}, {&u.d1, &u.c5}, {&u.d1, &u.c6},
                {&u.d1, &u.c7}, {&u.d1, &u.c3}, {&u.f1}, {&u.d2, &u.c8}, {&u.d2, &u.c9}}))
    return false;
  if (!r.call(u.find_avoir_before_pastpart, start)) return false;
  return a.mark(start, end, {&u.verb, &u.pastpart});
}

#define INFL_OR_PASTPART_USES(X)                                  \
  FREN_WORD_VALUES(X)                                             \
  X(Fence, fence, "inton_phr")                                    \
  PARTICIPLE_ENDINGS(X)                                           \
  X(Text, v1, "noun_vs_verb.ete")                                 \
  X(Text, v2, "participle.word_as")                               \
  X(Text, v3, "noun_vs_verb.sommes")                              \
  X(Text, v4, "participle.word_ont")                              \
  X(Ptr, major_start, "major_phrase_start")                       \
  X(Rule, find_avoir_before_pastpart, "find_avoir_before_pastpart")
RVM_USES(InflOrPastpartUses, INFL_OR_PASTPART_USES);

// An inflected singular verb unless its ending or the words before it
// make it look like a participle. The two positions it finds on the way
// are kept in locals: no other rule reads them.
bool is_infl_or_pastpart(Rule& r, const InflOrPastpartUses& u, PtrVar start, PtrVar end) {
  Around a(r, u);
  const auto marked = [&] { return a.mark(start, end, {&u.verb, &u.infl, &u.sg}) || true; };
  const uint32_t e = end.get();
  const auto ends = [&](std::initializer_list<Ending> list, bool vowel_first = false) {
    for (const Ending& x : list)
      if (vowel_first ? ends_so(a, e, {x}, true) : a.reads(e, rvm::leftwards, x)) return true;
    return false;
  };
  if (ends({{&u.d3}, {&u.c4, &u.f2}, {&u.d4, &u.f2}, {&u.c4, &u.d4, &u.f2}, {&u.f3, &u.c6}, {&u.f3, &u.c7},
            {&u.f3, &u.c3}, {&u.f4, &u.c8}, {&u.f4, &u.c9}}) ||
      ends({{&u.g1}}, true))
    return true;
  const auto before_last = [&](const Text& last) -> uint32_t {
    uint32_t reached = 0;
    return a.reads(e, rvm::leftwards, {&last}, false, &reached) ? reached : 0;
  };
  const auto any = [&](uint32_t at, std::initializer_list<Ending> list, std::initializer_list<Ending> vowel_list) {
    for (const Ending& x : list)
      if (a.reads(at, rvm::leftwards, x)) return true;
    for (const Ending& x : vowel_list)
      if (ends_so(a, at, {x}, true)) return true;
    return false;
  };
  if (const uint32_t at = before_last(u.c8); at != 0 &&
      !any(at, {{&u.c2}, {&u.c1}, {&u.c3}, {&u.c4, &u.c2}, {&u.c4, &u.c3}, {&u.d1, &u.c5}, {&u.d1, &u.c6},
                {&u.d1, &u.c7}, {&u.d1, &u.c3}, {&u.d2, &u.c8}, {&u.d2, &u.c9}},
           {{&u.f1}}))
    return marked();
  if (const uint32_t at = before_last(u.c4); at != 0 &&
      !any(at, {{&u.c2}, {&u.c3}, {&u.c8, &u.c2}, {&u.c8, &u.c3}, {&u.c8, &u.c1}, {&u.d5, &u.c2}, {&u.d5, &u.c3},
                {&u.f5, &u.c5}, {&u.f5, &u.c6}, {&u.f5, &u.c7}, {&u.f5, &u.c3}, {&u.f6, &u.c8}, {&u.f6, &u.c9}},
           {{&u.g2}}))
    return marked();
  if (const uint32_t at = before_last(u.c10);
      at != 0 && !any(at, {{&u.c2}, {&u.c7, &u.c8}, {&u.c7, &u.c9}}, {{&u.d6}}))
    return marked();
  if (r.call(u.find_avoir_before_pastpart, start)) return true;
  const uint32_t prev = a.before(start.get(), true);
  if (prev == 0) return marked();
  // Over the words written against it (l'a), to the word before the gap.
  uint32_t w = prev;
  {
    auto walk = r.walk();
    uint32_t edge = start.get();
    while (!a.gap(edge, rvm::leftwards)) {
      if (a.is(w, u.que) || a.is(w, u.conj)) return marked();
      edge = rvm::tok_left(w);
      w = a.before(edge, true);
      if (w == 0) return marked();
      walk.step();
    }
  }
  const uint32_t before_gap = w;
  {
    auto walk = r.walk();
    uint32_t x = before_gap;
    for (uint32_t y = a.before_token(x, true); y != 0 && a.gap(rvm::tok_left(x), rvm::leftwards);
         y = a.before_token(x, true)) {
      x = y;
      walk.step();
    }
    if (!a.near.reaches(rvm::tok_left(x), u.major_start.get(r))) return marked();
  }
  if (a.is(before_gap, u.verb)) return true;
  for (const Text* t : {&u.v1, &u.v2, &u.v3, &u.v4})
    if (a.spelled(before_gap, *t)) return true;
  // n'ont, qu'ont: a consonant (and u), the apostrophe, ont.
  const uint32_t first = a.char_after(rvm::tok_left(before_gap));
  if (r.token_is(first, u.consonant)) {
    const uint32_t from = rvm::tok_right(first);
    if (a.reads(from, rvm::rightwards, {&u.c11, &u.v4}, true) || a.reads(from, rvm::rightwards, {&u.c3, &u.c11, &u.v4}, true))
      return true;
  }
  return marked();
}


#define TOUS_USES(X)                                   \
  FREN_WORD_VALUES(X)                                  \
  X(Stream, phone, "phone")                            \
  FREN_PASS_USES(X)                                    \
  X(Short, dialect, "curr_dialect")                    \
  X(Short, france, "dialect_france")                   \
  FREN_TOUS_DATA_USES(X)
RVM_USES(TousUses, TOUS_USES);

// The word's sound, which its category does not tell: tous before a
// determiner or a number, and in set phrases (en tous cas, de tous
// horizons), is said without its s; before a plural noun or adjective it
// joins it with a z. Elsewhere, in France, the s is said (ils sont tous
// là); the other dialect leaves the word to its letters.
bool disambiguate_tous(Rule& r, const TousUses& u, PtrVar start, PtrVar end) {
  Around a(r, u);
  const uint32_t prev = a.before(start.get(), false), next = a.after(end.get(), false);
  const auto said = [&](const Text& t) { return r.insert(t, start, end); };
  const auto joined = [&] {
    if (!said(u.tu)) return false;
    r.fresh_token(u.liaison_var.cell(r), u.liaison.data()[0]);
    u.liaison_special.set(r, u.liaison_mark.value);
    r.load_right(end);
    r.native(insert_lv, u.phone.number, u.liaison_var.cell(r), 0);
    return true;
  };
  if (a.is(next, u.num)) return said(u.tu);
  if ((a.is(next, u.det) || a.is(next, u.le)) &&
      r.in_set(u.determiners, u.inp, r.ptr_local(rvm::tok_left(next)), r.ptr_local(rvm::tok_right(next))))
    return said(u.tu);
  if (a.spelled(next, u.ceux)) return said(u.tu);
  if (a.is(prev, u.en) && (a.spelled(next, u.cas) || a.spelled(next, u.points))) return said(u.tu);
  if (a.is(prev, u.de) && (a.spelled(next, u.cotes) || a.spelled(next, u.horizons))) return joined();
  if (u.pass.get(r) != u.last_pass.get(r)) return false;
  const bool noun_before =
      a.is(prev, u.nounadj) || ((a.is(prev, u.de) || a.is(prev, u.en)) && a.is(a.before_token(prev, false), u.nounadj));
  if (noun_before && next != 0 && a.gap(end.get(), rvm::rightwards) && (a.is(next, u.nounadj) || a.is(next, u.undef)) &&
      !a.is(next, u.pastpart) && !a.is(next, u.prespart) && !a.is(next, u.proper) &&
      (a.ends_in(next, {&u.s}) || a.ends_in(next, {&u.x})) && !a.reads(rvm::tok_left(next), rvm::rightwards, {&u.ha}))
    return joined();
  if (u.dialect.get(r) == u.france.get(r)) return said(u.tus);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(disambiguate_tous, 16);
RVM_SHARED_LOCALS(is_nounadj_from_context, 24);
RVM_SHARED(disambig_fren_single_word);
RVM_SHARED_LOCALS(is_past_participle, 24);
RVM_SHARED_LOCALS(is_infl_or_pastpart, 32);

}  // namespace frfr61::disambiguation
