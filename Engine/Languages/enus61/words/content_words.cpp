// The tagger's last resort: a content word that neither the category
// dictionary nor the function-word classes knew. Its morphs are analysed,
// then a fixed order of tests settles it, the first that holds deciding:
// letter names, quotes, the -ing and past-participle subcategories, proper
// names, the disambiguation dictionary, clitics, a few morph and neighbour
// patterns, two adverb sets, the category sets and the endings.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

#define CONTENT_WORD_USES(X)                                  \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Stream, morph, "morph")                                   \
  X(Stream, phrase, "inton_phr")                              \
  X(Ptr, word_start, "word_start")                            \
  X(Ptr, root_start, "root_start")                            \
  X(Ptr, root_end, "root_end")                                \
  X(Ptr, word_end, "word_end")                                \
  X(Ptr, prev_start, "prev_word_start")                       \
  X(Ptr, prev_end, "prev_word_end")                           \
  X(Value, letname, "word.subcat=letname")                    \
  X(Value, ing, "word.subcat=ing")                            \
  X(Value, ed, "word.subcat=ed")                              \
  X(Value, proper, "word.subcat=proper")                      \
  X(Value, noun, "word.category=noun")                        \
  X(Value, adj, "word.category=adj")                          \
  X(Value, adv, "word.category=adv")                          \
  X(Value, adj_adv, "word.category=adj_adv")                  \
  X(Value, noun_adj, "word.category=noun_adj")                \
  X(Value, noun_verb, "word.category=noun_verb")              \
  X(Value, verb_adj, "word.category=verb_adj")                \
  X(Value, sg, "word.number=sg")                              \
  X(Value, pl, "word.number=pl")                              \
  X(Value, m_s, "morph.type=s")                               \
  X(Value, m_ing, "morph.type=ing")                           \
  X(Value, worddict, "morph.phonesAssigned=worddict")         \
  X(Text, ing_ending, "endings.ing")                          \
  X(Set, adverbs, "adverbs")                                  \
  X(Set, adj_or_adv, "adjective_or_adverb")                   \
  X(Set, name_before_name, "names_before_singular_names")     \
  X(Rule, analyze, "analyze_morphs1")                         \
  X(Rule, in_quotes, "in_quotes")                             \
  X(Rule, participle, "is_verb_past_participle")              \
  X(Rule, proper_name, "is_proper_name")                      \
  X(Rule, disambig_dict, "eng_gramm_cat_disambig_dict")       \
  X(Rule, cliticized, "mark_cliticized_word_category")        \
  X(Rule, verb_adj_sets, "mark_verb_adj_from_sets")           \
  X(Rule, noun_adj_sets, "mark_noun_adj_from_sets")           \
  X(Rule, noun_verb_sets, "mark_noun_verb_from_sets")         \
  X(Rule, noun_verb_adj_sets, "mark_noun_verb_adj_from_sets") \
  X(Rule, adj_sets, "mark_adj_from_sets")                     \
  X(Rule, noun_sets, "mark_noun_from_sets")                   \
  X(Rule, verb_sets, "mark_verb_from_sets")                   \
  X(Rule, adverb_ending, "mark_adverb_by_ending")             \
  X(Rule, noun_ending, "mark_noun_by_ending")                 \
  X(Rule, adj_ending, "mark_adj_by_ending")                   \
  X(Rule, verb_ending, "mark_verb_by_ending")                 \
  X(Rule, noun_adj_ending, "mark_noun_adj_by_ending")         \
  X(Rule, adj_rule, "mark_adj_by_rule")
RVM_USES(ContentWordUses, CONTENT_WORD_USES);

bool mark_eng_content_word(rvm::Rule& r, const ContentWordUses& u, rvm::PtrVar word_left, rvm::PtrVar stem_left,
                           rvm::PtrVar stem_right, rvm::PtrVar word_right) {
  set_current_word(r, u, word_left, stem_left, stem_right, word_right);
  r.fence({u.phrase});
  r.call(u.analyze);
  auto word_is = [&](const rvm::use::Value& v) { return r.scan(u.word_start, u.word, rvm::rightwards) && r.is(v); };
  auto mark = [&](const rvm::use::Value& v) { return r.mark(v, u.word_start, u.word_end); };
  auto mark3 = [&](const rvm::use::Value& a, const rvm::use::Value& b, const rvm::use::Value& c) {
    return mark(a) && mark(b) && mark(c);
  };
  auto last_morph_is = [&](const rvm::use::Value& v) {
    return r.scan(u.word_end, u.morph, rvm::leftwards) && r.is(v);
  };
  auto morph_after_root_is = [&](const rvm::use::Value& v) {
    return r.scan(u.root_end, u.morph, rvm::rightwards) && r.is(v);
  };

  // A spelled letter: a proper noun, plural with an s.
  if (word_is(u.letname)) {
    if (last_morph_is(u.m_s))
      mark3(u.noun, u.proper, u.pl);
    else
      mark3(u.noun_adj, u.proper, u.sg);
    return true;
  }
  // A quoted word stays untagged.
  if (r.call(u.in_quotes, u.word_start, u.word_end)) return true;
  // The lexicon holds some -ing forms whole (coming, running: their root's
  // letters change before the ending), and its whole words are all
  // inflections of its other entries, so one that ends in -ing is an -ing
  // form as much as one the stripper cut.
  auto whole_ing_form = [&] {
    return r.scan(u.word_start, u.morph, rvm::rightwards) && r.is(u.worddict) &&
           r.scan(u.root_end, u.inp, rvm::leftwards) && r.text(u.ing_ending);
  };
  if (morph_after_root_is(u.m_ing) || whole_ing_form())
    mark(u.ing);
  else if (r.call(u.participle))
    mark(u.ed);
  if (r.call(u.proper_name, u.word_start)) {
    if ((word_is(u.ing) || word_is(u.ed)) && mark(u.adj) && mark(u.proper)) return true;
    mark(u.proper);
  }
  if (r.call(u.disambig_dict, u.word_start, u.word_end) || r.call(u.cliticized)) return true;

  // A proper name after a listed proper name is a singular noun.
  {
    const rvm::PtrVar before = r.ptr_local(), after = r.ptr_local();
    const bool previous_proper = r.scan(u.word_start, u.word, rvm::leftwards) && pass_marks(r, u.word) &&
                                 r.keep_scan(after) && r.is(u.proper) && r.over_token() && r.keep_scan(before);
    if (previous_proper) {
      u.prev_start.set(r, before.get());
      u.prev_end.set(r, after.get());
      if (word_is(u.proper) && r.in_set(u.name_before_name, u.inp, u.prev_start, u.prev_end) && mark(u.noun) &&
          mark(u.sg))
        return true;
    }
  }
  // -ing then a plural s, and nothing after: a plural noun.
  {
    const bool ing_s = r.scan(u.root_end, u.morph, rvm::rightwards) && pass_marks(r, u.morph) && r.is(u.m_ing) &&
                       r.over_token() && pass_marks(r, u.morph) && r.is(u.m_s) && r.over_token() && r.at(u.word_end);
    if (ing_s && mark(u.noun) && mark(u.pl)) return true;
  }
  if (r.in_set(u.adverbs, u.inp, u.word_start, u.word_end) && mark(u.adv)) return true;
  if (r.in_set(u.adj_or_adv, u.inp, u.word_start, u.word_end) && mark(u.adj_adv)) return true;
  for (const rvm::use::Rule* rule : {&u.verb_adj_sets, &u.noun_adj_sets, &u.noun_verb_sets, &u.noun_verb_adj_sets,
                                     &u.adj_sets, &u.noun_sets, &u.verb_sets})
    if (r.call(*rule)) return true;
  if (word_is(u.ed) && mark(u.verb_adj)) return true;
  for (const rvm::use::Rule* rule : {&u.adverb_ending, &u.noun_ending, &u.adj_ending, &u.verb_ending})
    if (r.call(*rule)) return true;
  if (morph_after_root_is(u.m_s) && mark(u.noun_verb)) return true;
  if (!r.call(u.noun_adj_ending)) r.call(u.adj_rule);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(mark_eng_content_word, 4);

}  // namespace enus61
