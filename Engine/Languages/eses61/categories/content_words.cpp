// The content words: the category dictionary's readings, then the word
// classes and letter patterns, then the recognisers of each class, the
// first that holds deciding; and the noun recogniser with the stems whose
// gender their ending does not show.
#include <vector>

#include "Engine/Languages/common/words/words.h"
#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Value;

#define CATEGORY_DICT_USES(X)                                             \
  X(Stream, word, "word")                                                 \
  X(Dictionary, dict, "content_words")                                    \
  X(Action, which_sg, "content_words:which_sg")                           \
  X(Action, interrogative_adverb, "content_words:interrogative_adverb")   \
  X(Action, which_pl, "content_words:which_pl")                           \
  X(Action, how_much_masc_sg, "content_words:how_much_masc_sg")           \
  X(Action, how_much_fem_sg, "content_words:how_much_fem_sg")             \
  X(Action, how_many_masc, "content_words:how_many_masc")                 \
  X(Action, how_many_fem, "content_words:how_many_fem")                   \
  X(Action, who_sg, "content_words:who_sg")                               \
  X(Action, who_pl, "content_words:who_pl")                               \
  X(Action, indef_adj_pl, "content_words:indefinite_adjective_pl")        \
  X(Action, indef_pl, "content_words:indefinite_pl")                      \
  X(Action, indef_adj_sg, "content_words:indefinite_adjective_sg")        \
  X(Action, indef_sg, "content_words:indefinite_sg")                      \
  X(Action, infinitive, "content_words:infinitive")                       \
  X(Action, ir_sg, "content_words:ir_sg")                                 \
  X(Action, ir_pl, "content_words:ir_pl")                                 \
  X(Action, ser_sg, "content_words:ser_sg")                               \
  X(Action, ser_pl, "content_words:ser_pl")                               \
  X(Action, present_participle, "content_words:present_participle")       \
  X(Action, past_participle, "content_words:past_participle")             \
  X(Action, estar_sg, "content_words:estar_sg")                           \
  X(Action, estar_pl, "content_words:estar_pl")                           \
  X(Action, noun_or_participle, "content_words:noun_or_participle")       \
  X(Action, haber_sg, "content_words:haber_sg")                           \
  X(Action, haber_cond_sg, "content_words:haber_conditional_sg")          \
  X(Action, haber_pl, "content_words:haber_pl")                           \
  X(Action, haber_cond_pl, "content_words:haber_conditional_pl")          \
  X(Action, haber_subj_sg, "content_words:haber_subjunctive_sg")          \
  X(Action, haber_subj_pl, "content_words:haber_subjunctive_pl")          \
  X(Action, haber_pres_part, "content_words:haber_present_participle")    \
  X(Action, haber_past_part, "content_words:haber_past_participle")       \
  X(Value, noun_adj, "word.category=noun_adj")                            \
  X(Value, adv, "word.category=adv")                                      \
  X(Value, adj, "word.category=adj")                                      \
  X(Value, pro, "word.category=pro")                                      \
  X(Value, verb, "word.category=verb")                                    \
  X(Value, aux, "word.category=aux")                                      \
  X(Value, aux_verb, "word.category=aux_verb")                            \
  X(Value, noun, "word.category=noun")                                    \
  X(Value, det, "word.category=det")                                      \
  X(Value, interrog, "word.subcat=interrog")                              \
  X(Value, indef, "word.subcat=indef")                                    \
  X(Value, inf, "word.subcat=inf")                                        \
  X(Value, ir, "word.subcat=ir")                                          \
  X(Value, ser, "word.subcat=ser")                                        \
  X(Value, estar, "word.subcat=estar")                                    \
  X(Value, haber, "word.subcat=haber")                                    \
  X(Value, condit, "word.subcat=condit")                                  \
  X(Value, subjunct, "word.subcat=subjunct")                              \
  X(Value, pres_part, "word.subcat=pres_part")                            \
  X(Value, past_part, "word.subcat=past_part")                            \
  X(Value, sg, "word.number=sg")                                          \
  X(Value, pl, "word.number=pl")                                          \
  X(Value, nonapp, "word.number=nonapp")                                  \
  X(Value, masc, "word.gender=masc")                                      \
  X(Value, fem, "word.gender=fem")                                        \
  X(Value, na, "word.gender=NA")                                          \
  X(Value, ambig, "word.gender=ambig")                                    \
  X(Value, al, "word.clitic=al")                                          \
  X(Value, del, "word.clitic=del")                                        \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(CategoryDictUses, CATEGORY_DICT_USES);

// Where a reading puts the word's stress level at 0: not at all, before
// its fields (a failure ignored) or after them (a failure fails the rule).
enum class Unstressed : uint8_t { no, first, after };

struct Reading {
  const rvm::use::Action CategoryDictUses::* action;
  // Null here, as in the subcat, number and gender slots, means that the field is not marked at
  // all, so the word keeps whatever it held.
  const Value CategoryDictUses::* category;
  const Value CategoryDictUses::* subcat;
  const Value CategoryDictUses::* number;
  const Value CategoryDictUses::* gender;
  Unstressed unstressed;
};
using C = CategoryDictUses;
// One row for each action, so the order of rows does not matter to the search. The row for who_pl,
// for example, marks pro, interrog, pl and ambig. The conditional and subjunctive forms of haber
// carry condit or subjunct in the subcat slot instead of haber, so a test for subcat haber does
// not see them; the participles likewise carry pres_part or past_part.
constexpr Reading kReadings[] = {
    {&C::which_sg, &C::noun_adj, &C::interrog, &C::sg, &C::ambig, Unstressed::no},
    {&C::interrogative_adverb, &C::adv, &C::interrog, &C::nonapp, &C::na, Unstressed::no},
    {&C::which_pl, &C::noun_adj, &C::interrog, &C::pl, &C::ambig, Unstressed::no},
    {&C::how_much_masc_sg, &C::adj, &C::interrog, &C::sg, &C::masc, Unstressed::no},
    {&C::how_much_fem_sg, &C::adj, &C::interrog, &C::sg, &C::fem, Unstressed::no},
    {&C::how_many_masc, &C::adj, &C::interrog, &C::pl, &C::masc, Unstressed::no},
    {&C::how_many_fem, &C::adj, &C::interrog, &C::pl, &C::fem, Unstressed::no},
    {&C::who_sg, &C::pro, &C::interrog, &C::sg, &C::ambig, Unstressed::no},
    {&C::who_pl, &C::pro, &C::interrog, &C::pl, &C::ambig, Unstressed::no},
    {&C::indef_adj_pl, &C::adj, &C::indef, &C::pl, nullptr, Unstressed::no},
    {&C::indef_pl, nullptr, &C::indef, &C::pl, nullptr, Unstressed::no},
    {&C::indef_adj_sg, &C::adj, &C::indef, &C::sg, nullptr, Unstressed::no},
    {&C::indef_sg, nullptr, &C::indef, &C::sg, nullptr, Unstressed::no},
    {&C::infinitive, &C::verb, &C::inf, &C::nonapp, &C::na, Unstressed::after},
    {&C::ir_sg, &C::aux_verb, &C::ir, &C::sg, &C::na, Unstressed::after},
    {&C::ir_pl, &C::aux_verb, &C::ir, &C::pl, &C::na, Unstressed::after},
    {&C::ser_sg, &C::aux_verb, &C::ser, &C::sg, &C::na, Unstressed::first},
    {&C::ser_pl, &C::aux_verb, &C::ser, &C::pl, &C::na, Unstressed::first},
    {&C::present_participle, &C::verb, &C::pres_part, &C::nonapp, &C::na, Unstressed::no},
    {&C::past_participle, &C::verb, &C::past_part, &C::nonapp, &C::na, Unstressed::no},
    {&C::estar_sg, &C::aux_verb, &C::estar, &C::sg, &C::na, Unstressed::first},
    {&C::estar_pl, &C::aux_verb, &C::estar, &C::pl, &C::na, Unstressed::first},
    {&C::haber_sg, &C::aux, &C::haber, &C::sg, &C::na, Unstressed::first},
    {&C::haber_cond_sg, &C::aux, &C::condit, &C::sg, &C::na, Unstressed::first},
    {&C::haber_pl, &C::aux, &C::haber, &C::pl, &C::na, Unstressed::first},
    {&C::haber_cond_pl, &C::aux, &C::condit, &C::pl, &C::na, Unstressed::first},
    {&C::haber_subj_sg, &C::aux, &C::subjunct, &C::sg, &C::na, Unstressed::first},
    {&C::haber_subj_pl, &C::aux, &C::subjunct, &C::pl, &C::na, Unstressed::first},
    {&C::haber_pres_part, &C::aux, &C::pres_part, &C::nonapp, &C::na, Unstressed::no},
    {&C::haber_past_part, &C::aux, &C::past_part, &C::nonapp, &C::na, Unstressed::no},
};

// Looks the whole span up once and turns the action found into marks on the word. It fails when
// the span is not in the dictionary, and mark_span_content_word then goes on to its lists and
// letter patterns. Gender and number are marked here directly as values, so the caller's own
// gender and number locals play no part.
bool word_category_dictionary(rvm::Rule& r, const CategoryDictUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.dict, start, end);
  if (action < 0) return false;
  const IntVar zero = r.int_local(0);
  // estado: a noun after an article (el estado, del estado), else the
  // participle of estar.
  if (action == u.noun_or_participle) {
    // Only the nearest word to the left counts, and it must already carry its mark: an article
    // whose category is still undefined does not make estado a noun. Zero means that no word
    // stands before.
    const uint32_t before = r.token_before(start.get(), u.word);
    if (before != 0 && (r.token_is(before, u.al) || r.token_is(before, u.del) || r.token_is(before, u.det)))
      return r.mark(u.noun, start, end) && r.mark(u.masc, start, end) && r.mark(u.sg, start, end);
    return r.mark(u.verb, start, end) && r.mark(u.past_part, start, end) && r.mark(u.nonapp, start, end) &&
           r.mark(u.na, start, end);
  }
  // A plain search by action that stops at the first row that fits. Actions with a fixed reading
  // end inside this loop, whether their marks succeed or fail.
  for (const Reading& k : kReadings) {
    if (action != u.*k.action) continue;
    // The result is dropped on purpose, so a form of ser, estar or haber still gets its category
    // and the rest when the stress level could not be set.
    if (k.unstressed == Unstressed::first) r.call(u.mark_word_stress, start, zero);
    // Marks go on in this order and the first failure ends the rule. For indef_pl the category and
    // gender are null, so just indef and pl are marked and the category stays open.
    for (const Value CategoryDictUses::* v : {k.category, k.subcat, k.number, k.gender})
      if (v != nullptr && !r.mark(u.*v, start, end)) return false;
    // Here the stress call's result is the rule's own: an infinitive, ir_sg or ir_pl whose stress
    // cannot be set counts as not found, although its four marks have been made by then.
    if (k.unstressed == Unstressed::after) return r.call(u.mark_word_stress, start, zero);
    return true;
  }
  // Reached when the lookup gives an action that has no row; the caller treats it like a word the
  // dictionary lacks.
  return false;
}

// Some member names differ in kind from those of CategoryDictUses. Here masc, fem, sg and pl are
// Short codes to be stored in the gender and number locals, not values to be marked. The
// not-applicable code is na_code, whereas na and nonapp are marks for the word itself. Passing one
// kind where the other is wanted confuses the two ways of recording gender and number.
#define CONTENT_WORD_USES(X)                                           \
  X(Stream, inp, "inp")                                                \
  X(Stream, word, "word")                                              \
  X(Value, upper, "inp.letcase=upper")                                 \
  X(Value, lower, "inp.letcase=lower")                                 \
  X(Value, noun, "word.category=noun")                                 \
  X(Value, verb, "word.category=verb")                                 \
  X(Value, noun_adj, "word.category=noun_adj")                         \
  X(Value, noun_verb, "word.category=noun_verb")                       \
  X(Value, adv, "word.category=adv")                                   \
  X(Value, adj, "word.category=adj")                                   \
  X(Value, pro, "word.category=pro")                                   \
  X(Value, det, "word.category=det")                                   \
  X(Value, undef, "word.category=undef")                               \
  X(Value, al, "word.clitic=al")                                       \
  X(Value, del, "word.clitic=del")                                     \
  X(Field, stress_level, "word.stress_level")                          \
  X(Value, pro_det, "word.category=pro_det")                           \
  X(Value, interj, "word.category=interj")                             \
  X(Value, imperat, "word.subcat=imperat")                             \
  X(Value, prop_name, "word.subcat=prop_name")                         \
  X(Value, indef, "word.subcat=indef")                                 \
  X(Value, subj, "word.subcat=subj")                                   \
  X(Value, poss, "word.subcat=poss")                                   \
  X(Value, prepobj, "word.subcat=prepobj")                             \
  X(Value, mucho, "word.subcat=mucho")                                 \
  X(Value, refl, "word.subcat=refl")                                   \
  X(Value, todo, "word.subcat=todo")                                   \
  X(Value, comparative, "word.subcat=comparative")                     \
  X(Value, pres_part, "word.subcat=pres_part")                         \
  X(Value, num, "word.subcat=num")                                     \
  X(Value, inf, "word.subcat=inf")                                     \
  X(Value, na, "word.gender=NA")                                       \
  X(Value, nonapp, "word.number=nonapp")                               \
  X(Ptr, sentence_start, "word_start_mark")                            \
  X(Ptr, phrase_start, "major_phrase_start")                           \
  X(Ptr, phrase_end, "major_phrase_end")                               \
  X(Ptr, root_end, "root_end")                                         \
  X(Set, left_alone, "content_words.left_alone")                       \
  X(Set, noun_or_verb, "content_words.noun_or_verb")                   \
  X(Set, indefinite_adverbs, "content_words.indefinite_adverbs")       \
  X(Set, subject_pronouns, "content_words.subject_pronouns")           \
  X(Set, pronouns, "content_words.pronouns")                           \
  X(Set, indefinite_pronouns, "content_words.indefinite_pronouns")     \
  X(Set, indefinite_determiners, "content_words.indefinite_determiners") \
  X(Set, pronoun_or_determiner, "content_words.pronoun_or_determiner") \
  X(Set, possessives, "content_words.possessives")                     \
  X(Set, prepositional_pronouns, "content_words.prepositional_pronouns") \
  X(Set, comparatives, "content_words.comparatives")                   \
  X(Set, comparative_adjectives, "content_words.comparative_adjectives") \
  X(Set, interjections, "content_words.interjections")                 \
  X(Set, number_words, "content_words.number_words")                   \
  X(Set, number_stems, "content_words.number_stems")                   \
  X(Text, yo, "content_words.pronoun_yo")                              \
  X(Text, tu, "content_words.pronoun_tu")                              \
  X(Text, el, "content_words.pronoun_el")                              \
  X(Text, mucho_prefix, "content_words.prefix_mucho")                  \
  X(Text, mismo_prefix, "content_words.prefix_mismo")                  \
  X(Text, todo_prefix, "content_words.prefix_todo")                    \
  X(Text, e1, "content_words.ending_o")                                \
  X(Text, e2, "content_words.ending_a")                                \
  X(Text, e3, "content_words.ending_s")                                \
  X(Short, masc, "gn_masc")                                            \
  X(Short, fem, "gn_fem")                                              \
  X(Short, sg, "gn_sg")                                                \
  X(Short, pl, "gn_pl")                                                \
  X(Short, either, "gn_either")                                        \
  X(Short, na_code, "gn_not_applicable")                               \
  X(Rule, dictionary, "word_category_dictionary")                      \
  X(Rule, is_imperative, "is_imperative")                              \
  X(Rule, is_inf, "is_inf")                                            \
  X(Rule, is_pres_part, "is_pres_part")                                \
  X(Rule, mark_clitics, "mark_clitics")                                \
  X(Rule, mark_verbs, "mark_verbs")                                    \
  X(Rule, mark_past_part, "mark_past_part")                            \
  X(Rule, mark_adjs, "mark_adjs")                                      \
  X(Rule, mark_adverbs, "mark_adverbs")                                \
  X(Rule, mark_nouns, "mark_nouns")                                    \
  X(Rule, mark_word_stress, "mark_word_stress")                        \
  X(Rule, get_gender_number, "get_gender_number")                      \
  X(Rule, mark_gender_number, "mark_gender_number")
RVM_USES(ContentWordUses, CONTENT_WORD_USES);

// Whether the mark stands at the start of the word or inside it: the
// first character after it is one of the word's letters. Marks of other
// streams may stand at the word's start on either side of its own.
bool mark_in_word(const rvm::Rule& r, int32_t inp, uint32_t mark, const std::vector<uint32_t>& letters) {
  // A null mark counts as outside the word. In the name test of mark_span_content_word this means
  // that, with no sentence start set, a capitalised word is taken as standing away from it.
  if (mark == 0) return false;
  // Comparing tokens instead of marks is what makes the test hold when several marks lie between
  // the same two letters: they all have the same next letter.
  const uint32_t after = r.token_after(mark, inp);
  for (uint32_t t : letters)
    if (t == after) return true;
  return false;
}

// The inflecting function words: the prefix, one of the two endings, then
// the plural or nothing.
bool inflects(const rvm::Rule& r, const ContentWordUses& u, const std::vector<uint32_t>& letters,
              const rvm::use::Text& prefix) {
  // p is the length of the prefix and n that of the word. ends_with looks at the first so many
  // letters and asks whether they close with the text, so giving it exactly p letters makes it a
  // test of how the word begins.
  const std::size_t p = static_cast<std::size_t>(prefix.count), n = letters.size();
  if (!ends_with(r, u.inp, letters, p, prefix)) return false;
  // The length is what keeps longer words out. With a prefix of four letters just words of five or
  // six pass; with one of three letters, just words of four or five.
  if (n != p + 1 && n != p + 2) return false;
  if (!ends_with(r, u.inp, letters, p + 1, u.e1) && !ends_with(r, u.inp, letters, p + 1, u.e2)) return false;
  // With n equal to p + 1 the word stops at its vowel and is accepted as a singular. Otherwise n
  // is p + 2 and the last letter must be the plural ending.
  return n == p + 1 || ends_with(r, u.inp, letters, n, u.e3);
}

// The order of the tests is the logic: closed lists come before letter patterns, and a word found
// in two lists takes the earlier reading. Once a test holds, its branch returns, so a mark that
// fails there fails the whole rule instead of letting a later class try. Gender and number are
// gathered in two locals and written at the end by finish_mark or finish_get.
bool mark_span_content_word(rvm::Rule& r, const ContentWordUses& u, PtrVar start, PtrVar end) {
  const IntVar gender = r.int_local(), number = r.int_local(), zero = r.int_local();
  auto mark = [&](const Value& v) { return r.mark(v, start, end); };
  // Writes whatever the two locals hold. Use it where the branch or the rule it called has filled
  // them, and finish_get where the word's letters must supply them.
  auto finish_mark = [&] { return r.call(u.mark_gender_number, start, end, gender, number); };
  // The result of reading the letters is dropped, so a word whose ending shows neither gender nor
  // number still goes on to mark_gender_number.
  auto finish_get = [&] {
    r.call(u.get_gender_number, start, end, gender, number);
    return finish_mark();
  };
  auto codes = [&](const rvm::use::Short& g, const rvm::use::Short& n) {
    gender.set(r, g.get(r));
    number.set(r, n.get(r));
  };
  // Tests the whole word for membership, from start to end, unlike begins, which looks only at how
  // the word opens.
  auto in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, start, end); };
  // Matches from the first letter rightwards and does not check where the word ends. It is enough
  // here because the word is already known to be one of the subject pronouns.
  auto begins = [&](const rvm::use::Text& t) { return r.scan(start, u.inp, rvm::rightwards) && r.text(t); };
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());

  // A phrase of one word.
  if (lang_common::words::one_word_phrase(r, u.word, u.phrase_start, u.phrase_end)) {
    // A phrase that does not open the sentence gives a noun at once. Only where the two start
    // marks coincide are the imperative and the clitics tried first, with the noun as the default.
    if (u.phrase_start.get(r) != u.sentence_start.get(r)) return mark(u.noun) && finish_get();
    // is_imperative is handed number alone, so the gender local is still zero when finish_mark
    // passes it on.
    if (r.call(u.is_imperative, start, end, number)) return mark(u.verb) && mark(u.imperat) && finish_mark();
    if (r.call(u.mark_clitics, start, end)) return finish_mark();
    return mark(u.noun) && finish_get();
  }
  // Succeeds without marking anything. It stands ahead of the name test and the dictionary, so
  // neither can give these words a category.
  if (in(u.left_alone)) return true;
  // A capital and then a small letter away from the sentence's start: a
  // name (an all-capital word is not taken for one).
  if (!mark_in_word(r, u.inp, u.sentence_start.get(r), letters) && letters.size() >= 2 &&
      r.token_is(letters[0], u.upper) && r.token_is(letters[1], u.lower))
    return mark(u.noun_adj) && mark(u.prop_name) && finish_get();
  // Stands after the name test, so a dictionary word written with a capital inside the sentence
  // has already become a proper name. Both locals are still zero at this point, since the
  // dictionary rule takes neither.
  if (r.call(u.dictionary, start, end)) return finish_mark();
  // The choice is put off: noun_verb is one of the categories that disambig_span_content_word
  // hands on to noun_vs_verb, and no gender or number is marked yet.
  if (in(u.noun_or_verb)) return mark(u.noun_verb);
  if (in(u.indefinite_adverbs)) {
    codes(u.na_code, u.na_code);
    return mark(u.adv) && mark(u.indef) && finish_mark();
  }
  if (in(u.subject_pronouns)) {
    if (!(mark(u.pro) && mark(u.subj))) return false;
    // These two persons show no gender, so they get the code for either one and a fixed singular.
    // The el form gets masculine singular just below, and the remaining subject pronouns are read
    // from their letters.
    if (begins(u.yo) || begins(u.tu)) {
      codes(u.either, u.sg);
      return finish_mark();
    }
    if (begins(u.el)) {
      codes(u.masc, u.sg);
      return finish_mark();
    }
    return finish_get();
  }
  if (in(u.pronouns)) return mark(u.pro) && finish_get();
  if (in(u.indefinite_pronouns)) {
    codes(u.masc, u.sg);
    return mark(u.pro) && mark(u.indef) && finish_mark();
  }
  if (in(u.indefinite_determiners)) {
    codes(u.masc, u.sg);
    return mark(u.det) && mark(u.indef) && finish_mark();
  }
  // Another postponed choice: disambig_span_content_word later sends pro_det to det_vs_pro, which
  // needs the following word to decide.
  if (in(u.pronoun_or_determiner)) return mark(u.pro_det) && mark(u.indef) && finish_get();
  if (in(u.possessives)) return mark(u.adj) && mark(u.poss) && finish_get();
  if (in(u.prepositional_pronouns)) {
    if (!(mark(u.pro) && mark(u.prepobj))) return false;
    // Puts the pronoun at stress level 0. The result is dropped, so the pronoun is still marked if
    // the level cannot be set.
    r.call(u.mark_word_stress, start, zero);
    // Only the number is known here; gender stays at zero, which compare_gender treats as unknown
    // and lets agree with nothing.
    number.set(r, u.sg.get(r));
    return finish_mark();
  }
  // Marks a subcategory but no category. The word's category is left for the disambiguation
  // passes, which look at its neighbours.
  if (inflects(r, u, letters, u.mucho_prefix)) return mark(u.mucho) && finish_get();
  if (inflects(r, u, letters, u.mismo_prefix)) {
    if (!(mark(u.pro) && mark(u.refl))) return false;
    r.call(u.mark_word_stress, start, zero);
    return finish_get();
  }
  if (inflects(r, u, letters, u.todo_prefix)) return mark(u.noun_adj) && mark(u.todo) && finish_get();
  // Mejor and peor after an article or a determiner are the adjective of
  // the noun after them (el mejor amigo, la peor película): read as the
  // adverb, they would make that noun their adjective. An article form
  // the passes have not settled yet (la, los) counts: no clitic pronoun
  // stands before either word.
  const uint32_t prev = r.token_before(start.get(), u.word);
  // A negative stress level on an undefined word is how an unsettled article form shows itself. In
  // la peor película, la may still be undefined here; the last alternative then holds and peor
  // falls through to the adjective branch below.
  const bool after_determiner =
      prev != 0 && (r.token_is(prev, u.det) || r.token_is(prev, u.al) || r.token_is(prev, u.del) ||
                    (r.token_is(prev, u.undef) && r.field(prev, u.stress_level) < 0));
  if (in(u.comparatives) && !after_determiner) {
    gender.set(r, u.either.get(r));
    return mark(u.adv) && mark(u.comparative) && finish_get();
  }
  // Of either gender whatever their letters say (la mayor parte): the
  // number is the form's.
  if (in(u.comparative_adjectives) || in(u.comparatives)) {
    if (!mark(u.adj)) return false;
    r.call(u.get_gender_number, start, end, gender, number);
    // Has to follow get_gender_number, which is handed the gender local too: set earlier, the code
    // for either gender could be replaced by what the letters suggest. The number read from the
    // letters is kept.
    gender.set(r, u.either.get(r));
    return finish_mark();
  }
  if (in(u.interjections)) {
    codes(u.na_code, u.na_code);
    return mark(u.interj) && finish_mark();
  }
  // mark_adverbs both tests the word and does the marking of its class, so what remains is to
  // record that gender and number do not apply.
  if (r.call(u.mark_adverbs, start, end)) {
    codes(u.na_code, u.na_code);
    return finish_mark();
  }
  // Gender and number go on directly as the marks NA and nonapp, so mark_gender_number is not
  // called for this form.
  if (r.call(u.is_pres_part, start, end)) return mark(u.verb) && mark(u.pres_part) && mark(u.na) && mark(u.nonapp);
  if (in(u.number_words)) {
    codes(u.either, u.pl);
    return mark(u.noun_adj) && mark(u.num) && finish_mark();
  }
  // An inflected number word: its stem, before the endings, in the list.
  {
    // k counts the letters left of the stem. The plural ending comes off first and the vowel
    // second, each only if present: doscientas has ten letters, loses its s and then its a, and
    // leaves k at 8 for doscient.
    std::size_t k = letters.size();
    if (ends_with(r, u.inp, letters, k, u.e3)) --k;
    if (ends_with(r, u.inp, letters, k, u.e1) || ends_with(r, u.inp, letters, k, u.e2)) --k;
    // Tries the longest stem first and shortens it letter by letter down to one, so the longest
    // listed beginning wins. An empty stem is not tried.
    for (; k >= 1; --k) {
      // root_end is a pointer of the chart, not a local of this rule, and it moves with each
      // attempt. When no stem is found it stays at the last place tried.
      u.root_end.set(r, mark_after(letters, k, start.get()));
      if (!r.in_set(u.number_stems, u.inp, start, u.root_end)) continue;
      if (!(mark(u.noun_adj) && mark(u.num))) return false;
      r.call(u.get_gender_number, start, end, gender, number);
      gender.set(r, u.fem.get(r));
      return finish_mark();
    }
  }
  // Only the subcategory is marked. While the word's category is undefined,
  // disambig_span_content_word uses that inf to send it to disambig_inf.
  if (r.call(u.is_inf, start, end)) {
    number.set(r, u.na_code.get(r));
    return mark(u.inf) && finish_mark();
  }
  // The open classes come last, in this order: participle, adjective, noun, verb. A form that two
  // of them would accept goes to the earlier one. The first three are handed both locals to fill,
  // mark_verbs only the number.
  if (r.call(u.mark_past_part, start, end, gender, number)) return finish_mark();
  if (r.call(u.mark_adjs, start, end, gender, number)) return finish_mark();
  if (r.call(u.mark_nouns, start, end, gender, number)) return finish_mark();
  if (r.call(u.mark_verbs, start, end, number)) return finish_mark();
  // The last resort, and its result is the rule's. No finish_mark follows here, unlike in the
  // one-word phrase above.
  return r.call(u.mark_clitics, start, end);
}

// The lists feminine_exceptions and feminine_e are also read by odd_gender_nouns, there for the
// stems of plurals and here for whole words. A noun added to either list is therefore covered in
// both numbers.
#define NOUNS_USES(X)                                  \
  X(Stream, inp, "inp")                                \
  X(Value, noun, "word.category=noun")                 \
  X(Set, masculine, "nouns.masculine_singular")                 \
  X(Set, feminine_odd, "nouns.feminine_exceptions")             \
  X(Set, feminine_e, "nouns.feminine_e")               \
  X(Text, plural, "content_words.ending_s")            \
  X(Text, umbr, "nouns.feminine_umbr")                 \
  X(Text, ci, "nouns.feminine_ci")                     \
  X(Text, tail_e, "nouns.tail_e")                      \
  X(Text, tail_a, "nouns.tail_a")                      \
  X(Text, miento, "nouns.masculine_miento")            \
  X(Short, masc, "gn_masc")                            \
  X(Short, fem, "gn_fem")                              \
  X(Short, sg, "gn_sg")                                \
  X(Rule, odd_gender, "odd_gender_nouns")              \
  X(Rule, get_number, "get_number")
RVM_USES(NounsUses, NOUNS_USES);

// A noun whatever its ending (día, mapa), a feminine noun that ends as a
// masculine one does (mano, radio, flor), a plural whose stem's gender the
// lists give (manos, flores), the feminine -umbre and -cia, -cie, and the
// masculine plural -mientos. The singular of those feminines has no ending
// that would send it to the lists, and the ending alone reads it
// masculine: la mano then no longer agrees with its own article, which
// the passes took for a pronoun.
bool mark_nouns(rvm::Rule& r, const NounsUses& u, PtrVar start, PtrVar end, IntVar gender, IntVar number) {
  const PtrVar stem_end = r.ptr_local();
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  const std::size_t n = letters.size();
  auto noun = [&] { return r.mark(u.noun, start, end); };
  // The whole word has to be in the list, and the list gives the number as well as the gender:
  // everything in it is taken as singular, so a plural form does not belong there.
  if (r.in_set(u.masculine, u.inp, start, end)) {
    gender.set(r, u.masc.get(r));
    number.set(r, u.sg.get(r));
    return noun();
  }
  // The feminines in -e (calle, parte, noche) are whole singulars too: the
  // ending says nothing of them, and 1 parte was read un parte.
  if (r.in_set(u.feminine_odd, u.inp, start, end) || r.in_set(u.feminine_e, u.inp, start, end)) {
    gender.set(r, u.fem.get(r));
    number.set(r, u.sg.get(r));
    return noun();
  }
  // A plural's stem is the word without its s, or, for -es, without its e
  // as well (mesas, flores): a shorter member the word merely begins with
  // (sal in salimos, pie in piensas) is no stem of it.
  if (ends_with(r, u.inp, letters, n, u.plural)) {
    // For flores n is 6 and the fifth letter is e, so shortest is 4 and the stems tried are flore
    // and flor. For mesas n is 5 and the fourth letter is a, so shortest is 4 and only mesa is
    // tried.
    const std::size_t shortest = n >= 2 && ends_with(r, u.inp, letters, n - 1, u.tail_e) ? n - 2 : n - 1;
    // The test k >= 1 keeps the unsigned count from running below zero when shortest is 0, as it
    // is for a word of one or two letters such as es.
    for (std::size_t k = n - 1; k >= 1 && k >= shortest; --k) {
      stem_end.set(r, mark_after(letters, k, start.get()));
      // On success this has also set gender, so only the number is still to be found. On failure
      // the loop goes on to the shorter stem, if one is allowed.
      if (!r.call(u.odd_gender, start, stem_end, gender)) continue;
      r.call(u.get_number, start, end, stem_end, number);
      return noun();
    }
  }
  std::size_t k = n;
  if (ends_with(r, u.inp, letters, k, u.plural)) --k;
  if (ends_with(r, u.inp, letters, k, u.tail_e) || ends_with(r, u.inp, letters, k, u.tail_a)) {
    // k no longer counts the plural s, and k - 1 drops the vowel as well. For costumbres k is 9
    // and the first eight letters end in umbr; for noticias k is 7 and the first six end in ci.
    // Singulars pass by the same route with k equal to n.
    if (ends_with(r, u.inp, letters, k - 1, u.umbr) || ends_with(r, u.inp, letters, k - 1, u.ci)) {
      r.call(u.get_number, start, end, stem_end, number);
      gender.set(r, u.fem.get(r));
      return noun();
    }
  }
  // movimientos has eleven letters, and its first ten end in miento. The singular does not pass
  // this test and is left to the caller.
  if (n >= 1 && ends_with(r, u.inp, letters, n, u.plural) && ends_with(r, u.inp, letters, n - 1, u.miento)) {
    gender.set(r, u.masc.get(r));
    r.call(u.get_number, start, end, stem_end, number);
    return noun();
  }
  // Nothing here identified a noun; mark_span_content_word then tries the word as a verb.
  return false;
}

#define ODD_GENDER_USES(X)                                 \
  X(Stream, inp, "inp")                                    \
  X(Set, feminine_o, "nouns.feminine")                   \
  X(Set, feminine_castilian, "nouns.feminine_castilian")   \
  X(Set, feminine_consonant, "nouns.feminine_exceptions")   \
  X(Set, feminine_e, "nouns.feminine_e")                   \
  X(Set, masculine_e, "nouns.masculine_exceptions")                 \
  X(Set, masculine_consonant, "nouns.masculine_consonant") \
  X(Set, masculine_s, "nouns.masculine_s")                 \
  X(Set, masculine_a, "nouns.masculine_a")                 \
  X(Short, dialect, "cur_dialect")                         \
  X(Short, castilian, "castilian_dialect")                 \
  X(Short, masc, "gn_masc")                                \
  X(Short, fem, "gn_fem")
RVM_USES(OddGenderUses, ODD_GENDER_USES);

// Finds the gender of a stem from lists alone and marks nothing on the word. mark_nouns calls it
// for the stem of a plural, so the lists are compared with the span up to stem_end and not with
// the full word.
bool odd_gender_nouns(rvm::Rule& r, const OddGenderUses& u, PtrVar stem_start, PtrVar stem_end, IntVar gender) {
  auto in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, stem_start, stem_end); };
  // The feminine lists are asked first, so a stem that stood in both groups would be feminine. The
  // Castilian list counts only while the current dialect is the Castilian one; elsewhere its words
  // go on to the lists after it.
  if (in(u.feminine_o) || (u.dialect.get(r) == u.castilian.get(r) && in(u.feminine_castilian)) ||
      in(u.feminine_consonant) || in(u.feminine_e))
    return gender.set(r, u.fem.get(r));
  if (in(u.masculine_e) || in(u.masculine_consonant) || in(u.masculine_s) || in(u.masculine_a))
    return gender.set(r, u.masc.get(r));
  // A stem in none of the lists leaves gender untouched, which lets mark_nouns try a shorter one.
  return false;
}

}  // namespace

// The names here are the same as the strings in the Rule rows through which other rules call them,
// so the two must change together. The rules that create locals use the form with a count;
// odd_gender_nouns creates none.
RVM_SHARED_LOCALS(word_category_dictionary, 2);
RVM_SHARED_LOCALS(mark_span_content_word, 6);
RVM_SHARED_LOCALS(mark_nouns, 2);
RVM_SHARED(odd_gender_nouns);

}  // namespace eses61::categories
