// The disambiguation passes' dispatchers, and the first rules they reach:
// determiner or pronoun, auxiliary or main verb, and whether two words
// agree in gender and number. A rule that cannot decide in the first pass
// fails, and the word waits for the last pass, where a default decides.
#include <vector>

#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Value;

// The word's neighbours in the word stream: the marks either side of the
// word before and of the word after (null when there is none).
struct Neighbours {
  // All four start at zero, the null mark, and each pair is set together, so one zero mark is
  // enough to tell that the neighbour is missing.
  uint32_t prev_start = 0, prev_end = 0, next_start = 0, next_end = 0;
};
// Searches left from the word's start and right from its end, so the word itself is not among the
// results. The dispatchers call it once and pass the marks on.
Neighbours neighbours(const rvm::Rule& r, int32_t word, uint32_t start, uint32_t end) {
  Neighbours n;
  if (const uint32_t before = r.token_before(start, word); before != 0) {
    n.prev_start = rvm::tok_left(before);
    n.prev_end = rvm::tok_right(before);
  }
  if (const uint32_t after = r.token_after(end, word); after != 0) {
    n.next_start = rvm::tok_left(after);
    n.next_end = rvm::tok_right(after);
  }
  return n;
}

// The word's letters are the literal's, and nothing more.
bool spelled(const rvm::Rule& r, int32_t inp, const std::vector<uint32_t>& letters, const rvm::use::Text& t) {
  // The length check turns a test of the ending into one of equality: without it prepara would
  // pass for para.
  return letters.size() == static_cast<std::size_t>(t.count) && ends_with(r, inp, letters, letters.size(), t);
}

#define CONTENT_DISPATCH_USES(X)                     \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Value, undef, "word.category=undef")             \
  X(Value, aux_verb, "word.category=aux_verb")       \
  X(Value, noun_adj, "word.category=noun_adj")       \
  X(Value, noun_verb, "word.category=noun_verb")     \
  X(Value, pro_det, "word.category=pro_det")         \
  X(Value, demonst, "word.subcat=demonst")           \
  X(Value, inf, "word.subcat=inf")                   \
  X(Value, past_part, "word.subcat=past_part")       \
  X(Text, algo, "disambiguation.algo")               \
  X(Text, como, "disambiguation.como")               \
  X(Text, contra, "disambiguation.contra")           \
  X(Text, fuera, "disambiguation.fuera")             \
  X(Text, mucho, "disambiguation.mucho")             \
  X(Text, so, "disambiguation.so")                   \
  X(Text, para, "disambiguation.para")               \
  X(Text, segun, "disambiguation.segun")             \
  X(Text, si, "disambiguation.si")                   \
  X(Text, sobre, "disambiguation.sobre")             \
  X(Text, tant, "disambiguation.tant")               \
  X(Text, ending_o, "disambiguation.ending_o")       \
  X(Text, ending_a, "disambiguation.ending_a")       \
  X(Text, ending_s, "disambiguation.ending_s")       \
  X(Rule, r_algo, "disambiguate_algo")               \
  X(Rule, r_como, "disambiguate_como")               \
  X(Rule, r_contra, "disambiguate_contra")           \
  X(Rule, r_fuera, "disambiguate_fuera")             \
  X(Rule, r_mucho, "disambiguate_mucho")             \
  X(Rule, r_para, "disambiguate_para")               \
  X(Rule, r_segun, "disambiguate_segun")             \
  X(Rule, r_si, "disambiguate_si")                   \
  X(Rule, r_sobre, "disambiguate_sobre")             \
  X(Rule, r_tanto, "disambiguate_tanto")             \
  X(Rule, det_vs_pro, "det_vs_pro")                  \
  X(Rule, disambig_inf, "disambig_inf")              \
  X(Rule, disambig_past_part, "disambig_past_part")  \
  X(Rule, aux_vs_verb, "aux_vs_verb")                \
  X(Rule, noun_vs_adj, "noun_vs_adj")                \
  X(Rule, noun_vs_verb, "noun_vs_verb")              \
  X(Rule, is_noun, "is_noun")                        \
  X(Rule, is_adj, "is_adj")                          \
  X(Rule, get_gender_number, "get_gender_number")    \
  X(Rule, mark_gender_number, "mark_gender_number")
RVM_USES(ContentDispatchUses, CONTENT_DISPATCH_USES);

// Sends a word to the rule that can settle it. First come words with no category, by spelling and
// then by subcategory; after them those whose category names two classes. It succeeds whatever the
// called rule returns, so an undecided word just keeps its marks and can be taken up again in a
// later pass.
bool disambig_span_content_word(rvm::Rule& r, const ContentDispatchUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const Neighbours n = neighbours(r, u.word, start.get(), end.get());
  // The marks are copied into pointer locals because the rules take them as PtrVar. A missing
  // neighbour stays null, and det_vs_pro checks for that before it reads a word there.
  const PtrVar ps = r.ptr_local(n.prev_start), pe = r.ptr_local(n.prev_end), ns = r.ptr_local(n.next_start),
               ne = r.ptr_local(n.next_end);
  const uint32_t w = r.next_token(start.get(), u.word);
  if (r.token_is(w, u.undef)) {
    const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
    auto is = [&](const rvm::use::Text& t) { return spelled(r, u.inp, letters, t); };
    // The words whose category their context decides, each by a rule of
    // its own; the six marks for those that read both neighbours.
    if (is(u.algo)) return r.call(u.r_algo, ps, pe, start, end, ns, ne), true;
    // The comma drops the rule's result here and in the branches like it: the word has been dealt
    // with for this pass even when its rule could not decide.
    if (is(u.como)) return r.call(u.r_como, start, end), true;
    if (is(u.contra)) return r.call(u.r_contra, ps, pe, start, end, ns, ne), true;
    if (is(u.fuera)) return r.call(u.r_fuera, ps, pe, start, end, ns, ne), true;
    // Both words go to disambiguate_mucho, which fails each time, so they leave this branch with
    // the marks they came with.
    if (is(u.mucho) || is(u.so)) return r.call(u.r_mucho, ps, pe, start, end, ns, ne), true;
    if (is(u.para)) return r.call(u.r_para, ps, pe, start, end, ns, ne), true;
    if (is(u.segun)) return r.call(u.r_segun, ps, pe, start, end, ns, ne), true;
    if (is(u.si)) return r.call(u.r_si, ps, pe, start, end, ns, ne), true;
    if (is(u.sobre)) return r.call(u.r_sobre, start, end), true;
    // tanto, tantos, tanta, tantas.
    const std::size_t k = static_cast<std::size_t>(u.tant.count);
    // With tant at four letters, the word must have five or six: the fifth is o or a, and a sixth
    // must be s. The length test shuts out longer words with the same beginning.
    if (ends_with(r, u.inp, letters, k, u.tant) && (letters.size() == k + 1 || letters.size() == k + 2) &&
        (ends_with(r, u.inp, letters, k + 1, u.ending_o) || ends_with(r, u.inp, letters, k + 1, u.ending_a)) &&
        (letters.size() == k + 1 || ends_with(r, u.inp, letters, k + 2, u.ending_s)))
      return r.call(u.r_tanto, start, end), true;
    // The subcategories are tried after the spellings, so a listed word goes to its own rule even
    // if it carries one of these marks.
    if (r.token_is(w, u.demonst)) return r.call(u.det_vs_pro, start, end, ns, ne), true;
    if (r.token_is(w, u.inf)) return r.call(u.disambig_inf, start, end), true;
    if (r.token_is(w, u.past_part)) return r.call(u.disambig_past_part, start, end), true;
    // Otherwise a noun or an adjective, with the gender and number of its
    // letters; both tests run.
    const IntVar gender = r.int_local(), number = r.int_local();
    // noun_adj goes on before the two tests. If neither settles the word, it is no longer
    // undefined, and a later visit takes the route to noun_vs_adj below.
    r.mark(u.noun_adj, start, end);
    r.call(u.get_gender_number, start, end, gender, number);
    r.call(u.mark_gender_number, start, end, gender, number);
    r.call(u.is_noun, ps, pe, start, end);
    r.call(u.is_adj, start, end);
    return true;
  }
  // These are the categories left open on purpose, such as the aux_verb the dictionary gives to
  // forms of ir, ser and estar. A word with any other category passes through unchanged.
  if (r.token_is(w, u.aux_verb)) r.call(u.aux_vs_verb, start, end);
  else if (r.token_is(w, u.noun_adj)) r.call(u.noun_vs_adj, start, end);
  else if (r.token_is(w, u.noun_verb)) r.call(u.noun_vs_verb, start, end);
  else if (r.token_is(w, u.pro_det)) r.call(u.det_vs_pro, start, end, ns, ne);
  return true;
}

#define FUNCTION_DISPATCH_USES(X)              \
  X(Streams, fence, "disambiguation.fence")    \
  X(Stream, inp, "inp")                        \
  X(Stream, word, "word")                      \
  X(Text, l, "disambiguation.article_l")       \
  X(Text, un, "disambiguation.article_un")     \
  X(Text, os, "disambiguation.article_os")     \
  X(Text, a, "disambiguation.article_a")       \
  X(Text, s, "disambiguation.article_s")       \
  X(Rule, det_vs_pro, "det_vs_pro")
RVM_USES(FunctionDispatchUses, FUNCTION_DISPATCH_USES);

// The article and clitic forms (la, las, los, una, unas, unos) are told
// apart by what follows them.
bool disambig_span_functword(rvm::Rule& r, const FunctionDispatchUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  r.fence(u.fence);
  const Neighbours n = neighbours(r, u.word, start.get(), end.get());
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  // Returns the position just after the text if it stands at from, or 0 if it does not. Zero is
  // free to mean failure because a match of a text with letters ends beyond it.
  auto at = [&](std::size_t from, const rvm::use::Text& t) {
    return ends_with(r, u.inp, letters, from + static_cast<std::size_t>(t.count), t) ? from + t.count : 0;
  };
  // Worked through: las gives 1 after l, 2 after a and 3 after s; unos gives 2 after un and 4
  // after os. Both end at the word's length and go on.
  std::size_t k = at(0, u.l);
  if (k == 0) k = at(0, u.un);
  if (k == 0) return true;
  std::size_t rest = at(k, u.os);
  if (rest == 0 && (rest = at(k, u.a)) != 0 && at(rest, u.s) != 0) rest = at(rest, u.s);
  // Letters left over mean another word: lado reaches 2 of its 4 letters and is left alone. So are
  // lo and un, where neither os nor a follows and rest is 0.
  if (rest == 0 || rest != letters.size()) return true;
  const PtrVar ns = r.ptr_local(n.next_start), ne = r.ptr_local(n.next_end);
  r.call(u.det_vs_pro, start, end, ns, ne);
  return true;
}

#define DET_VS_PRO_USES(X)                          \
  X(Streams, fence, "disambiguation.fence")         \
  X(Stream, word, "word")                           \
  X(Field, stress_level, "word.stress_level")       \
  X(Value, det, "word.category=det")                \
  X(Value, pro, "word.category=pro")                \
  X(Value, noun, "word.category=noun")              \
  X(Value, adj, "word.category=adj")                \
  X(Value, noun_adj, "word.category=noun_adj")      \
  X(Value, noun_verb, "word.category=noun_verb")    \
  X(Value, verb, "word.category=verb")              \
  X(Value, relpro, "word.category=relpro")          \
  X(Value, prep, "word.category=prep")              \
  X(Value, obj, "word.subcat=obj")                  \
  X(Value, subj, "word.subcat=subj")                \
  X(Value, demonst, "word.subcat=demonst")          \
  X(Ptr, null_mark, "null_mark")                    \
  X(Short, pass, "gcat_pass")                       \
  X(Short, passes, "gcat_npasses")                  \
  X(Rule, mark_word_stress, "mark_word_stress")     \
  X(Rule, match, "match_gender_number")             \
  X(Rule, mark_gender_number, "mark_gender_number")
RVM_USES(DetVsProUses, DET_VS_PRO_USES);

// Runs through the evidence from strongest to weakest, and the first branch that holds decides. It
// fails only while later passes remain; in the last pass the word becomes a determiner before an
// agreeing noun_verb and a pronoun otherwise.
bool det_vs_pro(rvm::Rule& r, const DetVsProUses& u, PtrVar start, PtrVar end, PtrVar next_start, PtrVar next_end) {
  r.clear_fence();
  r.fence(u.fence);
  const IntVar gender = r.int_local(), number = r.int_local(), one = r.int_local(1);
  const uint32_t w = r.next_token(start.get(), u.word);
  // The next word is read from the mark passed in, so a null mark has to be turned into no word
  // before anything is looked up.
  const uint32_t next = next_start.get() == u.null_mark.get(r) ? 0 : r.next_token(next_start.get(), u.word);
  const uint32_t prev = r.token_before(start.get(), u.word);
  auto mark = [&](const Value& v) { return r.mark(v, start, end); };
  auto pronoun_stressed = [&] {
    mark(u.pro);
    r.call(u.mark_word_stress, start, one);
  };
  // Also fills gender and number for the determiner. It is called only after the next word's
  // category has been accepted, because && stops before it otherwise.
  auto agrees = [&] { return r.call(u.match, start, end, next_start, next_end, gender, number); };
  // Read before any marking. A negative level means that no stress has been set, which is how the
  // article and clitic forms differ from the stressed ones.
  const bool unstressed = r.field(w, u.stress_level) < 0;
  // With nothing after it in the phrase, the word can be neither an article nor a clitic leaning
  // on a verb, so it is a stressed pronoun.
  if (next == 0 || at_boundary(r, u.word, u.fence.data()[0], end.get())) {
    pronoun_stressed();
  } else if ((r.token_is(next, u.noun) || r.token_is(next, u.adj) || r.token_is(next, u.noun_adj)) && agrees()) {
    mark(u.det);
    r.call(u.mark_gender_number, start, end, gender, number);
  } else if (r.token_is(next, u.verb) || r.token_is(next, u.relpro) ||
             (r.token_is(next, u.pro) && r.token_is(next, u.obj))) {
    mark(u.pro);
    // A stressed form before a verb is taken as its subject. An unstressed one gets no subcategory
    // here and becomes an object in the step at the end.
    if (!unstressed) mark(u.subj);
  } else if (unstressed && prev != 0 && r.token_is(prev, u.prep)) {
    mark(u.det);
  } else if (unstressed && !r.token_is(w, u.demonst) && prev != 0 && r.token_is(prev, u.subj)) {
    mark(u.pro);
  } else if (u.pass.get(r) < u.passes.get(r)) {
    // Only weak evidence is left, so the word waits while more passes are to come; the neighbours
    // may be settled by then.
    return false;
  } else if (r.token_is(next, u.noun_verb) && agrees()) {
    mark(u.det);
  } else {
    mark(u.pro);
  }
  // An unstressed pronoun is a clitic; a demonstrative pronoun is stressed.
  if (r.token_is(w, u.pro) && r.field(w, u.stress_level) < 0) {
    if (r.token_is(w, u.demonst)) r.call(u.mark_word_stress, start, one);
    else mark(u.obj);
  }
  return true;
}

#define AUX_VS_VERB_USES(X)                       \
  X(Streams, fence, "disambiguation.fence")       \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Field, stress_level, "word.stress_level")     \
  X(Value, aux, "word.category=aux")              \
  X(Value, verb, "word.category=verb")            \
  X(Value, ser, "word.subcat=ser")                \
  X(Value, estar, "word.subcat=estar")            \
  X(Value, ir, "word.subcat=ir")                  \
  X(Value, past_part, "word.subcat=past_part")    \
  X(Value, pres_part, "word.subcat=pres_part")    \
  X(Value, inf, "word.subcat=inf")                \
  X(Text, a, "disambiguation.before_infinitive")  \
  X(Short, pass, "gcat_pass")                     \
  X(Short, passes, "gcat_npasses")                \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(AuxVsVerbUses, AUX_VS_VERB_USES);

// ser and estar before a participle, ir before a and an infinitive (voy a
// comer) are auxiliaries; otherwise main verbs.
bool aux_vs_verb(rvm::Rule& r, const AuxVsVerbUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  r.fence(u.fence);
  const uint32_t w = r.next_token(start.get(), u.word);
  const uint32_t next = r.token_after(end.get(), u.word);
  auto mark = [&](const Value& v) { return r.mark(v, start, end); };
  // Writes level 1 straight into the field, where the boundary case at the end of the rule goes
  // through mark_word_stress.
  auto stressed_verb = [&] {
    mark(u.verb);
    r.mark(u.stress_level, 1, start, end);
  };
  if (r.token_is(w, u.ser)) {
    // Only a past participle directly after ser makes it an auxiliary. estar, next, also accepts a
    // present participle. A missing next word gives a main verb in both cases.
    mark(next != 0 && r.token_is(next, u.past_part) ? u.aux : u.verb);
  } else if (r.token_is(w, u.estar)) {
    mark(next != 0 && (r.token_is(next, u.past_part) || r.token_is(next, u.pres_part)) ? u.aux : u.verb);
  } else if (r.token_is(w, u.ir)) {
    // ir needs two words of context. With no next word there is no right edge to search from, so
    // after_next is zero and the main verb is chosen.
    const uint32_t after_next = next == 0 ? 0 : r.token_after(rvm::tok_right(next), u.word);
    const std::vector<uint32_t> letters =
        next == 0 ? std::vector<uint32_t>{} : tokens_between(r, u.inp, rvm::tok_left(next), rvm::tok_right(next));
    if (next != 0 && !letters.empty() && ends_with(r, u.inp, letters, 1, u.a) && after_next != 0 &&
        r.token_is(after_next, u.inf))
      mark(u.aux);
    else
      stressed_verb();
  } else if (u.pass.get(r) == u.passes.get(r)) {
    // For a subcategory other than the three above, the last pass settles on auxiliary; earlier
    // passes fail and leave the word open.
    mark(u.aux);
  } else {
    return false;
  }
  const int32_t boundary = u.fence.data()[0];
  // Next to a boundary on either side the word is stressed whichever category it was given. For
  // ser and estar this raises the level 0 that the dictionary asks for.
  if (at_boundary(r, u.word, boundary, end.get()) || at_boundary(r, u.word, boundary, start.get())) {
    const IntVar one = r.int_local(1);
    r.call(u.mark_word_stress, start, one);
  }
  return true;
}

#define MATCH_USES(X)                                 \
  X(Rule, get_gender_number, "get_gender_number")     \
  X(Rule, compare_number, "compare_number")           \
  X(Rule, compare_gender, "compare_gender")
RVM_USES(MatchUses, MATCH_USES);

// The first word's number lands in the caller's number; the common gender
// in its gender. Nothing is written back when the words disagree.
bool match_gender_number(rvm::Rule& r, const MatchUses& u, PtrVar s1, PtrVar e1, PtrVar s2, PtrVar e2, IntVar gender,
                         IntVar number) {
  r.clear_fence();
  // g1 and g2 are kept apart from the caller's gender, which only compare_gender fills, with the
  // common value.
  const IntVar g1 = r.int_local(), g2 = r.int_local(), n2 = r.int_local();
  // The results of both readings are dropped: a value that could not be read stays zero, and the
  // comparisons refuse zero.
  r.call(u.get_gender_number, s1, e1, g1, number);
  r.call(u.get_gender_number, s2, e2, g2, n2);
  // Number is compared first, and a mismatch ends the rule before gender is looked at. la before a
  // plural noun therefore fails here whatever the noun's gender.
  return r.call(u.compare_number, number, n2) && r.call(u.compare_gender, g1, g2, gender);
}

#define COMPARE_NUMBER_USES(X) X(Short, na, "gn_not_applicable")
RVM_USES(CompareNumberUses, COMPARE_NUMBER_USES);

// Equal numbers agree; an unknown first number, or one that does not
// apply, agrees with nothing.
bool compare_number(rvm::Rule& r, const CompareNumberUses& u, IntVar a, IntVar b) {
  // Only the first number needs the two checks: once it is known and applies, equality makes the
  // same true of the second.
  return a.get() != 0 && a.get() != u.na.get(r) && a.get() == b.get();
}

#define COMPARE_GENDER_USES(X) X(Short, either, "gn_either") X(Short, na, "gn_not_applicable")
RVM_USES(CompareGenderUses, COMPARE_GENDER_USES);

// Equal genders agree, and either gender agrees with any; an unknown
// gender, or one that does not apply, agrees with none. The common gender
// is the first, or the second when the first is either.
bool compare_gender(rvm::Rule& r, const CompareGenderUses& u, IntVar a, IntVar b, IntVar common) {
  const int32_t either = u.either.get(r), na = u.na.get(r);
  // Has to come before the comparison, since two unknown genders are equal and would otherwise
  // count as agreeing.
  if (a.get() == 0 || b.get() == 0 || a.get() == na || b.get() == na) return false;
  if (a.get() != b.get() && a.get() != either && b.get() != either) return false;
  // Masculine with either gives masculine, either with feminine gives feminine, and either with
  // either stays either. The specific gender is kept wherever one of the two words has it.
  return common.set(r, a.get() == either ? b.get() : a.get());
}

// The words it is sent wait for the noun and adjective rules.
bool disambiguate_mucho(rvm::Rule& r, const rvm::NoUses&, PtrVar, PtrVar, PtrVar, PtrVar, PtrVar, PtrVar) {
  r.clear_fence();
  return false;
}

}  // namespace

// As in the other rule files, the names match the strings in the Rule rows. The two comparisons
// and disambiguate_mucho create no locals and are registered without a count.
RVM_SHARED_LOCALS(disambig_span_content_word, 8);
RVM_SHARED_LOCALS(disambig_span_functword, 4);
RVM_SHARED_LOCALS(det_vs_pro, 4);
RVM_SHARED_LOCALS(aux_vs_verb, 2);
RVM_SHARED_LOCALS(match_gender_number, 4);
RVM_SHARED(compare_number);
RVM_SHARED(compare_gender);
RVM_SHARED(disambiguate_mucho);

}  // namespace eses61::categories
