// The function words: a word's fixed reading from the function-word
// dictionary, else its class from the ten function-word sets, written into
// the word with its stress level. An ordinary function word gets -1, which
// the disambiguation passes read as "function word"; a few classes get 0 or
// 1 and are disambiguated as content words.
#include <vector>

#include "Engine/Languages/common/words/words.h"
#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Value;

// A reading: the values of the word's category, subcategory, gender,
// number and clitic fields, all at their first value to begin with. It is
// handed to the rule that writes it as five integers.
struct Result {
  // A class that leaves a field alone still has it written: the 0 goes over whatever the word
  // held, since process_function_successes marks all five fields.
  int32_t category = 0, subcat = 0, gender = 0, number = 0, clitic = 0;
};

// Hands a reading on to process_function_successes and answers its result. It is a template
// because the dictionary rule and the set rule each bind that rule in their own uses list, under
// the same member name process.
template <class U>
bool write_reading(rvm::Rule& r, const U& u, PtrVar start, PtrVar end, int32_t stress, const Result& k) {
  // The rule takes its numbers as IntVar arguments, so the stress and the five plain fields are
  // first copied into six integer locals. They count towards the local totals declared at the end
  // of the file for both callers.
  const IntVar s = r.int_local(stress), category = r.int_local(k.category), subcat = r.int_local(k.subcat),
               gender = r.int_local(k.gender), number = r.int_local(k.number), clitic = r.int_local(k.clitic);
  // All five reading arguments are IntVars, so the compiler won't catch a swap: the order must
  // stay stress, category, subcat, gender, number, clitic, as the rule's parameter list has it.
  return r.call(u.process, start, end, s, category, subcat, gender, number, clitic);
}

// Each Action here has one row in kFunctionReadings. A new dictionary action needs both the entry
// and the row; with the entry alone, the lookup would find the word and span_funct_dict would
// still answer false.
#define FUNCT_DICT_USES(X)                             \
  X(Dictionary, dict, "function_words")                \
  X(Action, negation, "function_words:negation")       \
  X(Action, to_the, "function_words:to_the")           \
  X(Action, of_the, "function_words:of_the")           \
  X(Action, definite, "function_words:definite")       \
  X(Action, indefinite, "function_words:indefinite")   \
  X(Action, to, "function_words:to")                   \
  X(Action, of, "function_words:of")                   \
  X(Action, stressed_prep, "function_words:stressed_preposition") \
  X(Action, stressed_adverb, "function_words:stressed_adverb") \
  X(Action, there_is, "function_words:there_is")       \
  X(Action, very, "function_words:very")               \
  X(Action, adverb, "function_words:adverb")           \
  X(Action, stressed_adj, "function_words:stressed_adjective") \
  X(Action, quantifier, "function_words:quantifier")   \
  X(Action, comparative, "function_words:comparative") \
  X(Value, neg, "word.category=neg")                   \
  X(Value, prep, "word.category=prep")                 \
  X(Value, det, "word.category=det")                   \
  X(Value, adv, "word.category=adv")                   \
  X(Value, verb, "word.category=verb")                 \
  X(Value, adj, "word.category=adj")                   \
  X(Value, quant, "word.category=quant")               \
  X(Value, s_a, "word.subcat=a")                       \
  X(Value, s_de, "word.subcat=de")                     \
  X(Value, s_def, "word.subcat=def")                   \
  X(Value, s_indef, "word.subcat=indef")               \
  X(Value, s_short, "word.subcat=short")               \
  X(Value, s_hay, "word.subcat=hay")                   \
  X(Value, s_muy, "word.subcat=muy")                   \
  X(Value, s_comparative, "word.subcat=comparative")   \
  X(Value, masc, "word.gender=masc")                   \
  X(Value, na, "word.gender=NA")                       \
  X(Value, sg, "word.number=sg")                       \
  X(Value, nonapp, "word.number=nonapp")               \
  X(Value, al, "word.clitic=al")                       \
  X(Value, del, "word.clitic=del")                     \
  X(Short, reduced, "stress_level_m1")                 \
  X(Short, stressed, "stress_level_1")                 \
  X(Rule, process, "process_function_successes")
RVM_USES(FunctDictUses, FUNCT_DICT_USES);

// The dictionary's readings: category, subcategory, gender, number, clitic
// and whether the word keeps a stress of its own.
struct FunctionReading {
  // The columns are pointers to members of the uses struct, so the table can be constant while the
  // numbers are read from the bound uses at the time of the call.
  const rvm::use::Action FunctDictUses::* action;
  const Value FunctDictUses::* category;
  // A null pointer in this or a later column stands for 0, the field's first value. The category
  // column is filled in every row.
  const Value FunctDictUses::* subcat;
  const Value FunctDictUses::* gender;
  const Value FunctDictUses::* number;
  // Filled only for the two contracted words, to_the (al) and of_the (del).
  const Value FunctDictUses::* clitic;
  // Chooses between the two stress levels bound in the uses: true takes stress_level_1, false
  // takes stress_level_m1.
  bool stressed;
};
using U = FunctDictUses;
// Read a row across: to_the gives category prep, subcategory a, masculine, singular, clitic al,
// and no stress of its own. Negation has no subcategory and no clitic, so those two fields are
// written as 0.
constexpr FunctionReading kFunctionReadings[] = {
    {&U::negation, &U::neg, nullptr, &U::na, &U::nonapp, nullptr, false},
    {&U::to_the, &U::prep, &U::s_a, &U::masc, &U::sg, &U::al, false},
    {&U::of_the, &U::prep, &U::s_de, &U::masc, &U::sg, &U::del, false},
    {&U::definite, &U::det, &U::s_def, &U::masc, &U::sg, nullptr, false},
    {&U::indefinite, &U::det, &U::s_indef, &U::masc, &U::sg, nullptr, false},
    {&U::to, &U::prep, &U::s_a, &U::na, &U::nonapp, nullptr, false},
    {&U::of, &U::prep, &U::s_de, &U::na, &U::nonapp, nullptr, false},
    {&U::stressed_prep, &U::prep, &U::s_short, &U::na, &U::nonapp, nullptr, true},
    {&U::stressed_adverb, &U::adv, nullptr, nullptr, nullptr, nullptr, true},
    {&U::there_is, &U::verb, &U::s_hay, nullptr, nullptr, nullptr, true},
    {&U::very, &U::adv, &U::s_muy, &U::na, &U::nonapp, nullptr, false},
    {&U::adverb, &U::adv, nullptr, &U::na, &U::nonapp, nullptr, false},
    {&U::stressed_adj, &U::adj, nullptr, nullptr, nullptr, nullptr, true},
    {&U::quantifier, &U::quant, nullptr, nullptr, &U::sg, nullptr, false},
    {&U::comparative, &U::adv, &U::s_comparative, &U::na, &U::nonapp, nullptr, true},
};

// True means the word has been given its reading. False means no entry, an entry without a row, or
// a failed write, and span_funct_words then goes on to the sets.
bool span_funct_dict(rvm::Rule& r, const FunctDictUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  // A negative number is the answer for a word that isn't in the dictionary; any other is compared
  // with the actions of the table.
  const int32_t action = r.lookup(u.dict, start, end);
  if (action < 0) return false;
  for (const FunctionReading& k : kFunctionReadings) {
    // The first row whose action matches decides, and its write result is returned at once, so a
    // second row for the same action would never be reached.
    if (action != u.*k.action) continue;
    auto value = [&](const Value FunctDictUses::* v) { return v == nullptr ? 0 : (u.*v).value; };
    const Result reading{value(k.category), value(k.subcat), value(k.gender), value(k.number), value(k.clitic)};
    return write_reading(r, u, start, end, k.stressed ? u.stressed.get(r) : u.reduced.get(r), reading);
  }
  // The lookup gave an action that no row carries. Nothing has been written to the word by this
  // point.
  return false;
}

#define FUNCT_WORDS_USES(X)                                  \
  X(Streams, fence, "categories.fence")                      \
  X(Stream, inp, "inp")                                      \
  X(Value, prep, "word.category=prep")                       \
  X(Value, conj, "word.category=conj")                       \
  X(Value, pro, "word.category=pro")                         \
  X(Value, det, "word.category=det")                         \
  X(Value, relpro, "word.category=relpro")                   \
  X(Value, s_short, "word.subcat=short")                     \
  X(Value, s_coord, "word.subcat=coord")                     \
  X(Value, s_subord, "word.subcat=subord")                   \
  X(Value, s_obj, "word.subcat=obj")                         \
  X(Value, s_poss, "word.subcat=poss")                       \
  X(Value, s_demonst, "word.subcat=demonst")                 \
  X(Set, in_context, "function_words.in_context")            \
  X(Set, short_preps, "function_words.short_prepositions")   \
  X(Set, preps, "function_words.prepositions")               \
  X(Set, stressed_preps, "function_words.stressed_prepositions") \
  X(Set, coordinators, "function_words.coordinators")        \
  X(Set, subordinators, "function_words.subordinators")      \
  X(Set, object_pronouns, "function_words.object_pronouns")  \
  X(Set, possessives, "function_words.possessive_determiners") \
  X(Set, relatives, "function_words.relatives")              \
  X(Set, demonstratives, "function_words.demonstratives")    \
  X(Text, plural, "function_words.plural")                   \
  X(Text, capital_e, "function_words.capital_e")             \
  X(Value, upper, "inp.letcase=upper")                       \
  X(Short, reduced, "stress_level_m1")                       \
  X(Short, demonstrative_stress, "stress_level_0")           \
  X(Short, stressed, "stress_level_1")                       \
  X(Short, masc, "gender_masc")                              \
  X(Short, sg, "number_sg")                                  \
  X(Short, pl, "number_pl")                                  \
  X(Short, na, "gn_not_applic")                              \
  X(Rule, dict, "span_funct_dict")                           \
  X(Rule, process, "process_function_successes")             \
  X(Rule, get_gender_number, "get_gender_number")            \
  X(Rule, mark_gender_number, "mark_gender_number")
RVM_USES(FunctWordsUses, FUNCT_WORDS_USES);

// Reached through the mark_function_word hook, whose result the driver tests: true ends the word's
// first categorisation, false sends it to the content-word rules.
bool span_funct_words(rvm::Rule& r, const FunctWordsUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  r.fence(u.fence);
  const IntVar gender = r.int_local(), number = r.int_local();
  // The level for an ordinary function word. Only the stressed prepositions and the demonstratives
  // replace it below.
  int32_t stress = u.reduced.get(r);
  // The dictionary goes before the sets, so a word found in both keeps its dictionary reading,
  // gender and number included, and the set branches are not tried.
  if (r.call(u.dict, start, end)) return true;
  Result reading;
  auto in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, start, end); };
  // Fills only category and subcategory. Gender and number don't travel in the reading here: they
  // stay 0 in it and are marked separately from the two locals at the end.
  auto put = [&](const Value& category, const Value* subcat) {
    reading.category = category.value;
    if (subcat != nullptr) reading.subcat = subcat->value;
  };
  // For classes without gender or number, such as prepositions and conjunctions, both locals get
  // the same "not applicable" value.
  auto not_applicable = [&] {
    gender.set(r, u.na.get(r));
    number.set(r, u.na.get(r));
  };
  // The word's letters as a list, needed by two branches: the plural ending of object pronouns and
  // the capital of demonstratives.
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  // The tests run from top to bottom and the first set that holds the word wins, so moving a
  // branch changes the reading of a word listed in two sets. This first class puts no category: it
  // is written as 0, with the reduced stress and the gender and number read from the word.
  if (in(u.in_context)) {
    r.call(u.get_gender_number, start, end, gender, number);
  } else if (in(u.short_preps)) {
    put(u.prep, &u.s_short);
    not_applicable();
  } else if (in(u.preps)) {
    put(u.prep, nullptr);
    not_applicable();
  } else if (in(u.stressed_preps)) {
    put(u.prep, nullptr);
    stress = u.stressed.get(r);
    not_applicable();
  } else if (in(u.coordinators)) {
    put(u.conj, &u.s_coord);
    not_applicable();
  } else if (in(u.subordinators)) {
    put(u.conj, &u.s_subord);
    not_applicable();
  } else if (in(u.object_pronouns)) {
    put(u.pro, &u.s_obj);
    // The count is the full length, so the plural text is matched at the end of the word; without
    // it the pronoun is singular.
    number.set(r, ends_with(r, u.inp, letters, letters.size(), u.plural) ? u.pl.get(r) : u.sg.get(r));
  } else if (in(u.possessives)) {
    put(u.det, &u.s_poss);
    r.call(u.get_gender_number, start, end, gender, number);
  } else if (in(u.relatives)) {
    put(u.relpro, nullptr);
    not_applicable();
  } else if (in(u.demonstratives)) {
    // Este, Esta written with a capital (lowered, it keeps its capital's
    // mark): the passes decide it as a content word.
    reading.subcat = u.s_demonst.value;
    // With a count of 1 the match is confined to the first letter, and letters[0] is looked at
    // only after that match has succeeded. For a capital the category stays 0 while the
    // subcategory is still written as demonst; otherwise the word becomes a determiner.
    if (!(ends_with(r, u.inp, letters, 1, u.capital_e) && r.token_is(letters[0], u.upper)))
      reading.category = u.det.value;
    stress = u.demonstrative_stress.get(r);
    // Masculine is set beforehand, so it stands if get_gender_number sets no gender.
    gender.set(r, u.masc.get(r));
    r.call(u.get_gender_number, start, end, gender, number);
  } else {
    // No set holds the word and nothing has been marked on it, so the content-word rules start
    // from an untouched word.
    return false;
  }
  // This must come before mark_gender_number: the reading carries 0 for gender and number, and
  // written afterwards it would wipe out the values marked from the locals.
  write_reading(r, u, start, end, stress, reading);
  r.call(u.mark_gender_number, start, end, gender, number);
  return true;
}

#define PROCESS_USES(X)                         \
  X(Field, category, "word.category")           \
  X(Field, subcat, "word.subcat")               \
  X(Field, clitic, "word.clitic")               \
  X(Field, number, "word.number")               \
  X(Field, gender, "word.gender")               \
  X(Stream, word, "word")                       \
  X(Field, stress_level, "word.stress_level")   \
  X(Value, str, "word.annot=str")               \
  X(Value, acc, "word.annot=acc")               \
  X(Value, str_acc, "word.annot=str_acc")       \
  X(Ptr, left, "sent_left_word")                \
  X(Ptr, last, "sent_last_word")                \
  X(Rule, in_quotes, "in_quotes")
RVM_USES(ProcessUses, PROCESS_USES);

// The reading is written whole; the stress level only where neither the
// user (a stress annotation), a one-word sentence nor quotation marks (a
// word quoted is named, not used) keep the word's own.
bool process_function_successes(rvm::Rule& r, const ProcessUses& u, PtrVar start, PtrVar end, IntVar stress,
                                IntVar category, IntVar subcat, IntVar gender, IntVar number, IntVar clitic) {
  // Paired by index with the array below; the two lists must keep the same order.
  const rvm::use::Field* fields[] = {&u.category, &u.subcat, &u.gender, &u.number, &u.clitic};
  // A plain copy, so that the quotation case can zero the values without changing the caller's
  // variables.
  int32_t reading[5] = {category.get(), subcat.get(), gender.get(), number.get(), clitic.get()};
  const uint32_t w = r.next_token(start.get(), u.word);
  const bool annotated = r.token_is(w, u.str) || r.token_is(w, u.acc) || r.token_is(w, u.str_acc);
  // An annotated word or a one-word sentence skips the quotation test as well as the stress. So an
  // annotated word inside quotes keeps its own stress but still gets its full function-word
  // reading.
  if (!annotated && !lang_common::words::one_word_phrase(r, u.word, u.left, u.last)) {
    // A quoted word gets five zeros and no stress mark. The rule still succeeds when they are
    // written, so the word counts as handled and the driver doesn't pass it to the content-word
    // rules.
    if (r.call(u.in_quotes, start, end)) {
      // The default word's reading: every field at its first value.
      for (int32_t& v : reading) v = 0;
    } else if (!r.mark(u.stress_level, stress.get(), start, end)) {
      // Stress is marked before the fields, so a failure here leaves all five fields as they were.
      return false;
    }
  }
  // The fields are one byte wide: each is written as the value it holds.
  for (int i = 0; i < 5; ++i) {
    // The value is put together at run time from the field's own stream and field numbers. For i =
    // 1 it is the subcategory field with reading[1], so one loop serves all five.
    const Value v{.stream = fields[i]->stream, .field = fields[i]->field, .value = reading[i]};
    if (!r.mark(v, start, end)) return false;
  }
  return true;
}

}  // namespace

// The two pointer parameters and the six integers made in write_reading come to 8.
RVM_SHARED_LOCALS(span_funct_dict, 8);
// Two more than the dictionary rule: the gender and number locals, so 2 + 2 + 6 = 10. A new local
// in this rule or in write_reading changes the sum.
RVM_SHARED_LOCALS(span_funct_words, 10);
// This rule makes no locals of its own, working on its parameters and plain C++ variables, so it
// is registered without a count.
RVM_SHARED(process_function_successes);

}  // namespace eses61::categories
