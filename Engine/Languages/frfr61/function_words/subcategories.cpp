// The subcategory step of the category passes: the word whose subcategory
// or number is still open goes to the rule that settles it, among them the
// deciders of the clitic le (article or object pronoun), of leur and the
// possessive pronouns (possessive, object or noun) and of nous and vous
// (subject or object).
#include <initializer_list>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/frfr61/function_words/function_words.h"

namespace frfr61::function_words {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Text;
using rvm::use::Value;

#define FREN_SUBCATEGORY_USES(X)                    \
  X(Stream, word, "word")                           \
  X(Value, le, "word.cat2=le")                      \
  X(Value, undef, "word.category=undef")            \
  X(Value, nounadj, "word.category=nounadj")        \
  X(Value, non, "word.cat2=non")                    \
  X(Value, poss_nom, "word.cat2=poss_nom")          \
  X(Value, subj_obj, "word.cat2=subj_obj")          \
  X(Value, ambig, "word.number=ambig")              \
  X(Short, pass, "disambig_pass")                   \
  X(Rule, det_vs_pro, "det_vs_pro_clitic")          \
  X(Rule, nounadj_subcat, "mark_nounadj_subcat")    \
  X(Rule, poss_vs_obj, "poss_vs_obj_vs_nom")        \
  X(Rule, subj_vs_obj, "subj_vs_obj")               \
  X(Rule, disambig_number, "disambig_number")
RVM_USES(FrenSubcategoryUses, FREN_SUBCATEGORY_USES);

// A clitic le still without a category waits for the second pass, when its
// neighbours are tagged.
bool mark_fren_subcategory(rvm::Rule& r, const FrenSubcategoryUses& u, PtrVar word_left, PtrVar word_right) {
  auto own = [&] { return r.next_token(word_left.get(), u.word); };
  if (r.token_is(own(), u.le) && !(u.pass.get(r) == 1 && r.token_is(own(), u.undef)))
    r.call(u.det_vs_pro, word_left, word_right);
  const uint32_t w = own();
  if (w == 0) return true;
  if (r.token_is(w, u.nounadj) && r.token_is(w, u.non)) r.call(u.nounadj_subcat, word_left, word_right);
  else if (r.token_is(w, u.poss_nom)) r.call(u.poss_vs_obj, word_left, word_right);
  else if (r.token_is(w, u.subj_obj)) r.call(u.subj_vs_obj, word_left, word_right);
  else if (r.token_is(w, u.ambig)) r.call(u.disambig_number, word_left, word_right);
  return true;
}

#define NOUNADJ_SUBCAT_USES(X)                          \
  X(Stream, word, "word")                               \
  X(Fence, phrase, "inton_phr")                         \
  X(Value, nounadj, "word.category=nounadj")            \
  X(Value, verb, "word.category=verb")                  \
  X(Value, infl, "word.cat3=infl")                      \
  X(Value, det, "word.cat3=det")                        \
  X(Value, prenom, "word.cat2=prenom")                  \
  X(Value, tout, "word.cat2=tout")                      \
  X(Value, noun, "word.cat2=noun")                      \
  X(Value, adj, "word.cat2=adj")                        \
  X(Value, sg, "word.number=sg")                        \
  X(Value, pl, "word.number=pl")                        \
  X(Short, pos_noun, "pos_noun")                        \
  X(Short, pos_adj, "pos_adj")                          \
  X(Rule, from_sets, "mark_subcat_nouns_from_sets")     \
  X(Rule, get_number, "get_number_from_inp")            \
  X(Rule, mark_number, "mark_number_from_var")
RVM_USES(NounadjSubcatUses, NOUNADJ_SUBCAT_USES);

// The noun sets decide first; else a noun/adjective between a
// noun/adjective and an inflected verb is an adjective, one after a
// determiner (looked for across the phrase's edge too), a prenominal
// adjective or tout a noun. The word marked is the one handed in: the
// current-word pointers name it whenever the content-word step set them,
// and a function word (a wh-adjective) reaches here without them.
bool mark_nounadj_subcat(rvm::Rule& r, const NounadjSubcatUses& u, PtrVar word_left, PtrVar word_right) {
  const ShortVar number = r.short_local(0);
  int16_t kind = 0;
  if (!r.call(u.from_sets, word_left, word_right, number)) {
    const uint32_t prev = word_near(r, u.word, u.phrase, word_left.get(), rvm::leftwards, Reach::crossing);
    const uint32_t next = word_near(r, u.word, u.phrase, word_right.get(), rvm::rightwards, Reach::crossing);
    const uint32_t before = word_near(r, u.word, u.phrase, word_left.get(), rvm::leftwards, Reach::open);
    if (r.token_is(prev, u.nounadj) && r.token_is(next, u.verb) && r.token_is(next, u.infl))
      kind = u.pos_adj.get(r);
    else if (r.token_is_any(before, u.det, u.prenom, u.tout))
      kind = u.pos_noun.get(r);
    else
      return false;
    if (kind == u.pos_noun.get(r)) r.mark(u.noun, word_left, word_right);
    else r.mark(u.adj, word_left, word_right);
  }
  if (number.get() == 0) {
    const uint32_t w = r.next_token(word_left.get(), u.word);
    if (r.token_is_any(w, u.sg, u.pl)) return true;
    r.call(u.get_number, word_right, number);
  }
  r.call(u.mark_number, word_left, word_right, number);
  return true;
}

#define DET_VS_PRO_USES(X)                         \
  X(Stream, word, "word")                          \
  X(Stream, phrase, "inton_phr")                   \
  X(Value, verb, "word.category=verb")             \
  X(Value, undef, "word.category=undef")           \
  X(Value, nounadj, "word.category=nounadj")       \
  X(Value, pro, "word.category=pro")               \
  X(Value, obj, "word.cat2=obj")                   \
  X(Value, det, "word.cat3=det")                   \
  X(Value, sg, "word.number=sg")                   \
  X(Ptr, next_start, "next_word_start")            \
  X(Ptr, next_end, "next_word_end")
RVM_USES(DetVsProUses, DET_VS_PRO_USES);

// Before a verb the clitic is its object; else an article, and a word
// after it that tagging left open is taken for a singular noun.
bool det_vs_pro_clitic(rvm::Rule& r, const DetVsProUses& u, PtrVar word_left, PtrVar word_right) {
  const uint32_t next = word_near(r, u.word, u.phrase, word_right.get(), rvm::rightwards, Reach::open);
  if (r.token_is(next, u.verb)) {
    r.mark(u.pro, word_left, word_right);
    r.mark(u.obj, word_left, word_right);
    return true;
  }
  r.mark(u.det, word_left, word_right);
  if (r.token_is(next, u.undef)) {
    u.next_start.set(r, rvm::tok_left(next));
    u.next_end.set(r, rvm::tok_right(next));
    const PtrVar from = r.ptr_local(rvm::tok_left(next)), to = r.ptr_local(rvm::tok_right(next));
    r.mark(u.nounadj, from, to);
    r.mark(u.sg, from, to);
  }
  return true;
}

#define POSS_VS_OBJ_USES(X)                              \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Fence, phrase, "inton_phr")                          \
  X(Value, pl, "word.number=pl")                         \
  X(Value, sg, "word.number=sg")                         \
  X(Value, det, "word.cat3=det")                         \
  X(Value, de, "word.cat2=de")                           \
  X(Value, def, "word.cat2=def")                         \
  X(Value, nounadj, "word.category=nounadj")             \
  X(Value, prep, "word.category=prep")                   \
  X(Value, verb, "word.category=verb")                   \
  X(Value, pro, "word.category=pro")                     \
  X(Value, y, "word.cat2=y")                             \
  X(Value, en, "word.cat2=en")                           \
  X(Value, obj, "word.cat2=obj")                         \
  X(Value, subj, "word.cat2=subj")                       \
  X(Value, ca, "word.cat2=ca")                           \
  X(Value, ne, "word.cat2=ne")                           \
  X(Value, infl, "word.cat3=infl")                       \
  X(Value, poss, "word.cat2=poss")                       \
  X(Value, noun, "word.cat2=noun")                       \
  X(Value, no, "word.cat3=no")                           \
  X(Text, blank, "poss.blank")                           \
  X(Texts, excepted, kExceptedPrepositions)              \
  X(Text, link, "poss.hyphen")                           \
  X(Text, subject_side, "poss.il")                       \
  X(Ptr, phrase_end, "inton_phr_end")                    \
  X(Short, pass, "disambig_pass")
constexpr char kExceptedPrepositions[] =
    "poss.apres poss.par poss.de poss.plutot poss.sur poss.pour poss.avant";
RVM_USES(PossVsObjUses, POSS_VS_OBJ_USES);

// The characters right before the word, read leftwards, are the literal
// and reach a word boundary there; a strict read stops even at a phrase
// boundary at the word's edge.
template <class U>
bool before_word(rvm::Rule& r, const U& u, const PtrVar& from, std::initializer_list<const Text*> parts,
                 rvm::Fencing fencing = rvm::Fencing::fenced) {
  const PtrVar at = r.ptr_local();
  if (!r.scan(from, u.inp, rvm::leftwards, fencing)) return false;
  for (const Text* t : parts)
    if (!r.text(*t)) return false;
  return r.keep_scan(at) && r.on_stream(at.get(), u.word);
}

bool poss_vs_obj_vs_nom(rvm::Rule& r, const PossVsObjUses& u, PtrVar word_left, PtrVar word_right) {
  auto mark = [&](const Value& v) { return r.mark(v, word_left, word_right); };
  auto possessive = [&] { return mark(u.poss) && mark(u.det); };
  auto object = [&] { return mark(u.obj); };
  auto noun = [&] { return mark(u.nounadj) && mark(u.noun) && mark(u.no); };
  const int32_t phrase = static_cast<int32_t>(u.phrase);
  u.phrase_end.set(r, r.context(word_right.get(), phrase, rvm::rightwards));
  const uint32_t self = r.next_token(word_left.get(), u.word);
  const uint32_t prev = word_near(r, u.word, phrase, word_left.get(), rvm::leftwards, Reach::crossing);
  const uint32_t next = word_near(r, u.word, phrase, word_right.get(), rvm::rightwards, Reach::crossing);
  // 1. A plural form: the noun after a plural determiner or de.
  if (r.token_is(self, u.pl)) {
    const bool determined = r.token_is(prev, u.pl) && r.token_is_any(prev, u.det, u.de);
    return determined ? noun() : possessive();
  }
  // 2. Before a noun.
  if (r.token_is(next, u.nounadj)) return possessive();
  // 3. After a preposition other than those an infinitive follows.
  if (r.token_is(prev, u.prep)) {
    bool excepted = false;
    for (const Text& p : u.excepted) excepted = excepted || before_word(r, u, word_left, {&u.blank, &p});
    if (!excepted) return possessive();
  }
  // 4. Before a verb, or before y or en and a verb, within the phrase.
  const uint32_t after = word_near(r, u.word, phrase, word_right.get(), rvm::rightwards, Reach::strict);
  const uint32_t after2 = word_beyond(r, u.word, phrase, after, rvm::rightwards, Reach::strict);
  if ((r.token_is_any(after, u.y, u.en) && r.token_is(after2, u.verb)) || r.token_is(after, u.verb)) return object();
  // 5. Hyphened to an inflected verb (donne-leur, dis-le-leur).
  const uint32_t prev2 = word_beyond(r, u.word, phrase, prev, rvm::leftwards, Reach::crossing);
  const bool inflected_before = (r.token_is(prev, u.obj) && r.token_is(prev2, u.verb) && r.token_is(prev2, u.infl)) ||
                                (r.token_is(prev, u.verb) && r.token_is(prev, u.infl));
  if (inflected_before && r.scan(word_left, u.inp, rvm::leftwards) && r.text(u.link)) return object();
  // 6. After a singular definite article: le leur.
  if (r.token_is(prev, u.def) && r.token_is(prev, u.sg)) return noun();
  // 7. After a subject, ça, ne or an object pronoun, within the phrase.
  const uint32_t before = word_near(r, u.word, phrase, word_left.get(), rvm::leftwards, Reach::strict);
  if (before_word(r, u, word_left, {&u.subject_side}, rvm::Fencing::unfenced) ||
      r.token_is_any(before, u.subj, u.ca, u.ne) || (r.token_is(before, u.pro) && r.token_is(before, u.obj)))
    return object();
  // 8. Nothing decides yet: the second pass may, once the neighbours are
  // tagged; then the possessive.
  if (u.pass.get(r) == 1) return false;
  return possessive();
}

#define SUBJ_VS_OBJ_USES(X)                              \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Fence, phrase, "inton_phr")                          \
  X(Value, subj_obj, "word.cat2=subj_obj")               \
  X(Value, ne, "word.cat2=ne")                           \
  X(Value, subj, "word.cat2=subj")                       \
  X(Value, obj, "word.cat2=obj")                         \
  X(Value, modal, "word.cat2=modal")                     \
  X(Value, prep, "word.category=prep")                   \
  X(Value, nounadj, "word.category=nounadj")             \
  X(Value, verb, "word.category=verb")                   \
  X(Value, undef, "word.category=undef")                 \
  X(Value, pro, "word.category=pro")                     \
  X(Value, relpro, "word.category=relpro")               \
  X(Value, art, "word.category=art")                     \
  X(Value, inf, "word.cat3=inf")                         \
  X(Value, infl, "word.cat3=infl")                       \
  X(Text, nous, "subj.nous")                             \
  X(Text, ons, "subj.ons")                               \
  X(Text, mes, "subj.mes")                               \
  X(Text, nous_before, "subj.nous_before")               \
  X(Text, vous, "subj.vous")                             \
  X(Text, ez, "subj.ez")                                 \
  X(Text, tes, "subj.tes")                               \
  X(Text, vous_before, "subj.vous_before")               \
  X(Ptr, prev_start, "prev_word_start")                  \
  X(Ptr, prev_end, "prev_word_end")                      \
  X(Ptr, prev2_end, "prev_word2_end")
RVM_USES(SubjVsObjUses, SUBJ_VS_OBJ_USES);

bool subj_vs_obj(rvm::Rule& r, const SubjVsObjUses& u, PtrVar word_left, PtrVar word_right) {
  auto subject = [&] { return r.mark(u.subj, word_left, word_right); };
  auto object = [&] { return r.mark(u.obj, word_left, word_right); };
  const int32_t phrase = static_cast<int32_t>(u.phrase);
  const uint32_t prev = word_near(r, u.word, phrase, word_left.get(), rvm::leftwards, Reach::crossing);
  const uint32_t next = word_near(r, u.word, phrase, word_right.get(), rvm::rightwards, Reach::crossing);
  if (r.token_is(word_near(r, u.word, phrase, word_right.get(), rvm::rightwards, Reach::strict), u.subj_obj))
    return subject();
  if (r.token_is(prev, u.ne)) return object();
  if (r.token_is(next, u.ne)) return subject();
  if (r.token_is(prev, u.prep)) return object();
  if (r.token_is(prev, u.subj) || r.token_is(prev, u.nounadj)) {
    u.prev_end.set(r, rvm::tok_right(prev));
    u.prev_start.set(r, rvm::tok_left(prev));
    return object();
  }
  if (r.token_is(next, u.verb) && r.token_is(next, u.inf)) return object();
  if ((r.token_is(prev, u.infl) && r.token_is(prev, u.verb)) || r.token_is(prev, u.modal)) {
    u.prev_end.set(r, rvm::tok_right(prev));
    u.prev2_end.set(r, rvm::tok_left(prev));
    const PtrVar verb_left = r.ptr_local(rvm::tok_left(prev)), verb_right = r.ptr_local(rvm::tok_right(prev));
    auto begins = [&](const Text& t) { return r.scan(word_left, u.inp, rvm::rightwards) && r.text(t); };
    auto verb_ends = [&](const Text& t) { return r.scan(verb_right, u.inp, rvm::leftwards) && r.text(t); };
    // An inverted subject follows a verb of its person, unless the same
    // pronoun stands before the verb (then this one is its object).
    auto inverted = [&](const Text& e1, const Text& e2, const Text& barrier) {
      if (!(verb_ends(e1) || verb_ends(e2))) return object();
      return before_word(r, u, verb_left, {&barrier}) ? object() : subject();
    };
    if (begins(u.nous)) return inverted(u.ons, u.mes, u.nous_before);
    if (begins(u.vous)) return inverted(u.ez, u.tes, u.vous_before);
    return subject();
  }
  if (prev != 0 && !r.token_is_any(prev, u.undef, u.nounadj, u.pro, u.relpro, u.art)) subject();
  return true;
}

}  // namespace

RVM_SHARED(mark_fren_subcategory);
RVM_SHARED_LOCALS(mark_nounadj_subcat, 2);
RVM_SHARED_LOCALS(det_vs_pro_clitic, 4);
RVM_SHARED_LOCALS(poss_vs_obj_vs_nom, 16);
RVM_SHARED_LOCALS(subj_vs_obj, 12);

}  // namespace frfr61::function_words
