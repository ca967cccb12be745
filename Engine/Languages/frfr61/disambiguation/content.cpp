// Content-word disambiguation of the French category pass: an untagged
// word is settled by its context (participle, verb, noun or adjective,
// infinitive, and in the last pass by its ending); a word left with two
// categories goes to the rule of that pair. The hook runs it while French
// is in force.
#include "Engine/Languages/frfr61/disambiguation/around.h"
#include "Engine/Languages/frfr61/disambiguation/disambiguation.h"

namespace frfr61::disambiguation {
namespace {

#define CONTENT_USES(X)                                        \
  FREN_WORD_VALUES(X)                                          \
  FREN_PASS_USES(X)                                    \
  FREN_CURRENT_WORD_USES(X)                            \
  X(Text, aires, "content.plural_ending")                      \
  X(Text, s, "content.s")                                      \
  X(Text, e, "content.e")                                      \
  X(Text, eur, "content.stem_ending")                          \
  X(Rule, disambiguate_pastpart, "disambiguate_pastpart")      \
  X(Rule, is_verb_from_context, "is_verb_from_context")        \
  X(Rule, is_nounadj_from_context, "is_nounadj_from_context")  \
  X(Rule, mark_nounadj_subcat, "mark_nounadj_subcat")          \
  X(Rule, is_infinitive_from_context, "is_infinitive_from_context") \
  X(Rule, mark_number_from_var, "mark_number_from_var")        \
  X(Rule, gramm_disambig_dict, "fren_gramm_cat_disambig_dict")       \
  X(Rule, disambig_ment_words, "disambig_ment_words")          \
  X(Rule, adj_vs_adv, "adj_vs_adv")                            \
  X(Rule, noun_vs_prep, "noun_vs_prep")                        \
  X(Rule, noun_vs_verb, "noun_vs_verb")                        \
  X(Rule, disambig_number, "disambig_number")                  \
  X(Rule, init_word_ptrs, "init_word_ptrs")
RVM_USES(ContentUses, CONTENT_USES);

bool disambig_fren_content_word(Rule& r, const ContentUses& u, PtrVar start, PtrVar end) {
  Around a(r, u);
  const ShortVar number = r.short_local(0);
  u.cur_start.set(r, start.get());
  u.cur_end.set(r, end.get());
  const uint32_t self = a.self(start.get());
  const bool last = u.pass.get(r) == u.last_pass.get(r);
  if (a.is(self, u.undef)) {
    if (a.is(self, u.pastpart)) {
      r.call(u.disambiguate_pastpart, u.cur_start, u.cur_end);
    } else if (r.call(u.is_verb_from_context, number)) {
      a.mark(start, end, {&u.lexical, &u.verb});
    } else if (r.call(u.is_nounadj_from_context, number)) {
      // The test may have made the word an infinitive, or given it its
      // subcategory, which then stays; any other word gets its subcategory
      // here (the token's name is no test of it).
      if (!a.is(a.self(start.get()), u.inf)) {
        r.mark(u.nounadj, start, end);
        if (!a.is(a.self(start.get()), u.noun)) r.call(u.mark_nounadj_subcat, u.cur_start, u.cur_end);
      }
    } else if (r.call(u.is_infinitive_from_context)) {
      a.mark(start, end, {&u.verb, &u.inf});
    } else if (last && a.ends_in(self, {&u.aires})) {
      r.mark(u.nounadj, start, end);
      number.set(r, kPl);
    } else if (last) {
      // -eur, -eure, -eurs, -eures.
      const bool plural = a.ends_in(self, {&u.s, &u.e, &u.eur}) || a.ends_in(self, {&u.s, &u.eur});
      if (plural || a.ends_in(self, {&u.e, &u.eur}) || a.ends_in(self, {&u.eur})) {
        r.mark(u.nounadj, start, end);
        number.set(r, plural ? kPl : kSg);
      }
    }
    if (number.get() != 0) r.call(u.mark_number_from_var, start, end, number);
  } else if (a.is(self, u.disambig_dict)) {
    r.call(u.gramm_disambig_dict, start, end);
  } else if (a.is(self, u.noun_adv) && a.is(self, u.ment)) {
    r.call(u.disambig_ment_words, start, end);
  } else if (a.is(self, u.adj_adv)) {
    r.call(u.adj_vs_adv, start, end);
  } else if (a.is(self, u.noun_prep)) {
    r.call(u.noun_vs_prep, start, end);
  } else if (a.is(self, u.noun_verb)) {
    r.call(u.noun_vs_verb, start, end);
  } else if (a.is(self, u.ambig)) {
    r.call(u.disambig_number, start, end);
  }
  r.call(u.init_word_ptrs);
  return true;
}

#define PASTPART_USES(X)                                      \
  FREN_WORD_VALUES(X)                                         \
  X(Fence, fence, "inton_phr")                                \
  X(Rule, is_nounadj_from_context, "is_nounadj_from_context")
RVM_USES(PastpartUses, PASTPART_USES);
// A participle before a preposition that is not de or à, or before a
// subordinator, is the verb's; else a noun or adjective where the context
// says so.
bool disambiguate_pastpart(Rule& r, const PastpartUses& u, PtrVar start, PtrVar end) {
  Around a(r, u);
  const uint32_t next = a.after(end.get(), false);
  if ((a.is(next, u.prep) && !a.is(next, u.de) && !a.is(next, u.a)) || a.is(next, u.subord)) {
    r.mark(u.verb, start, end);
    return true;
  }
  const ShortVar number = r.short_local(0);
  if (r.call(u.is_nounadj_from_context, number)) r.mark(u.nounadj, start, end);
  return true;
}

#define INFINITIVE_USES(X)                              \
  FREN_WORD_VALUES(X)                                   \
  X(Fence, fence, "inton_phr")                          \
  FREN_CURRENT_WORD_USES(X)                            \
  X(Rule, infinitive_ending, "infinitive_ending")
RVM_USES(InfinitiveUses, INFINITIVE_USES);
// An infinitive ending after a finite or modal verb (doit partir, ne veut
// pas partir) or an object pronoun (le faire).
bool is_infinitive_from_context(Rule& r, const InfinitiveUses& u) {
  Around a(r, u);
  if (!r.call(u.infinitive_ending, u.cur_start, u.cur_end)) return false;
  const auto governs = [&](uint32_t w) { return a.is(w, u.verb) && (a.is(w, u.infl) || a.is(w, u.modal)); };
  const uint32_t prev = a.before(u.cur_start.get(r), true);
  if (governs(prev)) return true;
  if (a.is(prev, u.neg) && governs(a.before_token(prev, true))) return true;
  return a.is(prev, u.pro) && (a.is(prev, u.obj) || a.is(prev, u.subj_obj));
}

#define NOUN_VS_PREP_USES(X)                            \
  FREN_WORD_VALUES(X)                                   \
  X(Fence, fence, "inton_phr")                          \
  X(Text, alentour, "noun_vs_prep.prefix")              \
  X(Rule, get_number_from_inp, "get_number_from_inp")
RVM_USES(NounVsPrepUses, NOUN_VS_PREP_USES);
bool noun_vs_prep(Rule& r, const NounVsPrepUses& u, PtrVar start, PtrVar end) {
  Around a(r, u);
  const auto noun = [&] { return a.mark(start, end, {&u.nounadj, &u.sg}); };
  const uint32_t prev = a.before(start.get(), true);
  if (a.is(prev, u.det)) return noun();
  if (a.is(a.after(end.get(), false), u.nounadj)) return noun();
  if (a.is(prev, u.prenom) && a.reads(start.get(), rvm::rightwards, {&u.alentour})) {
    const ShortVar number = r.short_local(0);
    r.call(u.get_number_from_inp, r.ptr_local(rvm::tok_right(prev)), number);
    if (number.get() == kSg) return noun();
    return r.mark(u.prep, start, end);
  }
  return r.mark(u.prep, start, end);
}

#define MENT_USES(X)                                    \
  FREN_WORD_VALUES(X)                                   \
  X(Short, pass, "gcat_pass")                           \
  X(Short, last_pass, "gcat_last_pass")
RVM_USES(MentUses, MENT_USES);
// The -ment words: the adverb after a verb or a degree word, the noun
// after a determiner or a preposition; coordinated, like the other side.
bool disambig_ment_words(Rule& r, const MentUses& u, PtrVar start, PtrVar end) {
  Around a(r, u);
  const auto adverb = [&] { return a.mark(start, end, {&u.adv, &u.ment}); };
  const auto noun = [&] { return a.mark(start, end, {&u.nounadj, &u.sg, &u.c2_non}); };
  const uint32_t prev = a.before(start.get(), false), prev2 = a.before_token(prev, false);
  const uint32_t next = a.after(end.get(), false), next2 = a.after_token(next, false);
  if (a.is(prev, u.degree) || a.is(prev, u.verb)) return adverb();
  if (a.is(prev, u.det) || a.is(prev, u.prep) || a.is(prev, u.prenom)) return noun();
  if (a.is(prev, u.coord) && a.is(prev2, u.nounadj)) return noun();
  if (a.is(prev, u.coord) && a.is(prev2, u.adv) && a.is(prev2, u.ment)) return adverb();
  if (a.is(next, u.coord) && a.is(next2, u.adv) && a.is(next2, u.ment)) return adverb();
  if (u.pass.get(r) == u.last_pass.get(r)) return adverb();
  return false;
}

#define NOUN_VS_VERB_USES(X)                         \
  FREN_WORD_VALUES(X)                                \
  X(Fence, fence, "inton_phr")                       \
  X(Text, w_ete, "noun_vs_verb.ete")                 \
  X(Text, w_doit, "noun_vs_verb.doit")               \
  X(Text, w_sommes, "noun_vs_verb.sommes")           \
  X(Text, w_avions, "noun_vs_verb.avions")           \
  X(Text, w_aura, "noun_vs_verb.aura")               \
  X(Text, w_ons, "noun_vs_verb.ending_ons")          \
  X(Text, w_oir, "noun_vs_verb.ending_oir")          \
  X(Text, k_hyphen, "noun_vs_verb.meme_hyphen")      \
  X(Text, k_il, "noun_vs_verb.ends_il")              \
  X(Text, k_on, "noun_vs_verb.ends_on")              \
  X(Text, k_hyphen_il, "noun_vs_verb.after_il")      \
  X(Text, k_nous, "noun_vs_verb.nous")               \
  X(Text, k_hyphen_nous, "noun_vs_verb.after_nous")  \
  X(Text, k_lui, "noun_vs_verb.lui")                 \
  X(Text, k8, "noun_vs_verb.il")                     \
  X(Text, k9, "noun_vs_verb.on")                     \
  X(Text, k10, "noun_vs_verb.elle")                  \
  X(Text, k11, "noun_vs_verb.ca")                    \
  X(Text, k12, "noun_vs_verb.after_ete")             \
  X(Text, k13, "noun_vs_verb.le")                    \
  X(Text, k14, "noun_vs_verb.un")
RVM_USES(NounVsVerbUses, NOUN_VS_VERB_USES);

// The words and endings that are a noun or a form of a verb: été, doit,
// sommes, avions, aura, -ons, -oir; each case has its verb contexts and
// its other reading.
bool noun_vs_verb(Rule& r, const NounVsVerbUses& u, PtrVar start, PtrVar end) {
  Around a(r, u);
  const uint32_t self = a.self(start.get());
  const auto mark = [&](std::initializer_list<const Value*> values) { return a.mark(start, end, values); };
  const auto follows = [&](const Text& t) { return a.reads(end.get(), rvm::rightwards, {&t}, true); };
  const uint32_t prev = a.before(start.get(), false), prev_in = a.before(start.get(), true);
  const auto prev_is = [&](const Text& t) { return a.spelled(prev, t); };
  if (a.spelled(self, u.w_ete)) {
    bool verb = false;
    {
      auto walk = r.walk();
      uint32_t w = prev_in;
      while (a.is(w, u.vp)) w = a.before_token(w, true), walk.step();
      verb = a.is(w, u.hav);
    }
    if (!verb && a.is(prev, u.meme)) {
      const uint32_t c = a.char_before(rvm::tok_left(prev));
      verb = r.token_named(c, u.k_hyphen) && a.is(a.before(rvm::tok_left(c), false), u.pro);
    }
    if (verb) return mark({&u.verb, &u.be, &u.pastpart, &u.sg});
    return mark({&u.nounadj, &u.sg});
  }
  if (a.spelled(self, u.w_doit)) {
    auto walk = r.walk();
    uint32_t w = prev;
    while (a.is(w, u.pro) && a.is(w, u.obj)) w = a.before_token(w, false), walk.step();
    if (a.ends_in(w, {&u.k_il}) || a.ends_in(w, {&u.k_on}) || follows(u.k_hyphen_il))
      return mark({&u.verb, &u.modal, &u.infl, &u.sg});
    return mark({&u.nounadj, &u.sg});
  }
  if (a.spelled(self, u.w_sommes)) {
    bool verb = false;
    auto walk = r.walk();
    for (uint32_t w = prev; w != 0 && !verb; w = a.before_token(w, false), walk.step()) {
      if (a.spelled(w, u.k_nous)) verb = true;
      else if (!a.is(w, u.en)) break;
    }
    if (verb || follows(u.k_hyphen_nous)) return mark({&u.verb, &u.be, &u.infl, &u.pl});
    return mark({&u.nounadj, &u.pl});
  }
  if (a.spelled(self, u.w_avions)) {
    // No condition on a word of cat2 en before: one that asked for it as
    // an object pronoun as well could never hold.
    if (prev_is(u.k_nous) || prev_is(u.k_lui) || a.is(prev_in, u.ne) || (a.is(prev_in, u.pro) && a.is(prev_in, u.obj)) ||
        (a.is(prev_in, u.pro) && a.is(prev_in, u.sg)) || follows(u.k_hyphen_nous))
      return mark({&u.verb, &u.hav, &u.infl, &u.pl});
    return mark({&u.nounadj, &u.pl});
  }
  if (a.spelled(self, u.w_aura)) {
    // No test of a singular noun or adjective after a run of them: the
    // run, passed whole, leaves none to test.
    if (prev_is(u.k8) || prev_is(u.k9) || prev_is(u.k10) || prev_is(u.k11) || follows(u.k12) || a.is(prev_in, u.y) ||
        (a.is(prev_in, u.en) && a.is(a.before_token(prev_in, true), u.y)))
      return mark({&u.verb, &u.hav, &u.infl, &u.sg});
    return mark({&u.nounadj, &u.sg});
  }
  if (a.ends_in(self, {&u.w_ons})) {
    if (prev_is(u.k_nous) || follows(u.k_hyphen_nous)) return mark({&u.verb, &u.infl, &u.pl});
    return mark({&u.nounadj, &u.pl});
  }
  if (a.ends_in(self, {&u.w_oir})) {
    if (prev_is(u.k13) || prev_is(u.k14) || a.is(prev, u.prenom) || a.is(prev, u.det)) return mark({&u.nounadj, &u.sg});
    return mark({&u.verb, &u.modal, &u.inf});
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(disambig_fren_content_word, 16);
RVM_SHARED_LOCALS(disambiguate_pastpart, 8);
RVM_SHARED_LOCALS(is_infinitive_from_context, 8);
RVM_SHARED_LOCALS(noun_vs_prep, 12);
RVM_SHARED_LOCALS(disambig_ment_words, 8);
RVM_SHARED_LOCALS(noun_vs_verb, 24);

}  // namespace frfr61::disambiguation
