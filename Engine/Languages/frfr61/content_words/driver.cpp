// The tagging of a French content word: the word in quotes is left alone,
// a proper name, the disambiguation dictionary and a few sets come first,
// then the taggers from the surest to the most general; the first that
// tags the word ends the search. And the category dictionary's hook.
#include "Engine/Languages/frfr61/content_words/content_words.h"

namespace frfr61::content_words {

using rvm::PtrVar;

#define CONTENT_WORD_USES(X)                                  \
  X(Stream, inp, "inp")                                       \
  X(Fence, word_fence, "word")                                \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, adj_adv, "word.category=adj_adv")                  \
  X(Value, interj, "word.category=interj")                    \
  X(Value, proper, "word.cat2=proper")                        \
  X(Value, prenom, "word.cat2=prenom")                        \
  X(Value, det, "word.cat3=det")                              \
  X(Set, determiners, "content.determiners")                  \
  X(Set, adj_adv_words, "adjadv.words")                       \
  X(Set, before_noun, "adjadv.before_noun")                   \
  X(Set, interjections, "content.interjections")              \
  X(Rule, in_quotes, "in_quotes")                             \
  X(Rule, proper_name, "is_proper_name")                      \
  X(Rule, number_from_inp, "mark_number_from_inp")            \
  X(Rule, disambig_dict, "fren_gramm_cat_disambig_dict")      \
  X(Rule, modals, "find_modals_from_sets")                    \
  X(Rule, after_determiner, "noun_no_override_rules")         \
  X(Rule, ant_words, "mark_ant_words")                        \
  X(Rule, verb_by_context, "verb_no_override_rules")          \
  X(Rule, ent_words, "mark_ent_words")                        \
  X(Rule, tion_words, "mark_tion_words")                      \
  X(Rule, er_words, "mark_er_words")                          \
  X(Rule, nounadjs_from_sets, "mark_nounadjs_from_sets")      \
  X(Rule, verbs_from_sets, "mark_verbs_from_sets")            \
  X(Rule, adverbs_from_sets, "mark_adverbs_from_sets")        \
  X(Rule, pastparts, "mark_pastparts_by_rule")                \
  X(Rule, nounadjs_by_rule, "mark_nounadjs_by_rule")          \
  X(Rule, verbs_by_rule, "mark_verbs_by_rule")                \
  X(Rule, adverbs_by_rule, "mark_adverbs_by_rule")
RVM_USES(ContentWordUses, CONTENT_WORD_USES);

bool mark_fren_content_word(rvm::Rule& r, const ContentWordUses& u, PtrVar start, PtrVar end) {
  if (r.call(u.in_quotes, start, end)) return true;
  if (r.call(u.proper_name, start) &&
      r.test([&] { return r.mark(u.nounadj, start, end) && r.mark(u.proper, start, end); })) {
    r.call(u.number_from_inp, start, end);
    return true;
  }
  if (r.call(u.disambig_dict, start, end)) return true;
  if (r.in_set(u.determiners, u.inp, start, end)) r.mark(u.det, start, end);
  if (r.in_set(u.adj_adv_words, u.inp, start, end)) {
    r.mark(u.adj_adv, start, end);
    return true;
  }
  if (r.in_set(u.before_noun, u.inp, start, end)) {
    r.test([&] { return r.mark(u.adj_adv, start, end) && r.mark(u.prenom, start, end); });
    return true;
  }
  if (r.in_set(u.interjections, u.inp, start, end)) {
    r.mark(u.interj, start, end);
    return true;
  }
  // The taggers from the surest to the most general (the order is the
  // tagging's own: a word after a determiner is a noun before any verb
  // test sees it).
  for (const rvm::use::Rule* tagger :
       {&u.modals, &u.after_determiner, &u.ant_words, &u.verb_by_context, &u.ent_words, &u.tion_words, &u.er_words,
        &u.nounadjs_from_sets, &u.verbs_from_sets, &u.adverbs_from_sets, &u.pastparts, &u.nounadjs_by_rule,
        &u.verbs_by_rule, &u.adverbs_by_rule})
    if (r.call(*tagger, start, end)) break;
  return true;
}
RVM_SHARED(mark_fren_content_word);

}  // namespace frfr61::content_words
