// The verb forms among the content words: the noun-verb homographs (listed,
// or read off a verb ending with the person it gives), the inflected forms
// from word lists and from endings and paradigms, the forms of the seven
// auxiliary and light verbs, the present participles and the infinitives
// (inflected or not).
#include "Engine/Languages/ptbr/content_words/content_words.h"

namespace ptbr::content_words {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::ShortVar;

// Each list here becomes one struct of handles: the second argument is the member the function
// reads as u.member, and the first says how it is used, a Set through in_set, a Rule through call,
// a Value through mark. A Texts entry holds several names separated by spaces, and the loops over
// it run in that written order.
#define NOUN_VERB_FROM_SETS_USES(X)                    \
  X(Fences, fence, "content_words.fence")              \
  X(Stream, inp, "inp")                                \
  X(Value, noun_verb, "word.category=noun_verb")       \
  X(Short, number_sg, "number_sg")                     \
  X(Set, homographs, "content_words.noun_verb_words")  \
  X(Rule, mark_number, "mark_number")
RVM_USES(NounVerbFromSetsUses, NOUN_VERB_FROM_SETS_USES);

// Looks the whole word up and marks it noun_verb, the value that disambig_por_content_word later
// sends to noun_vs_verb. Unlike mark_noun_verb it gives no person, since a list entry says nothing
// about the verb reading.
bool mark_noun_verb_from_sets(rvm::Rule& r, const NounVerbFromSetsUses& u, PtrVar word, PtrVar after) {
  if (!r.in_set(u.homographs, u.inp, word, after)) return false;
  r.mark(u.noun_verb, word, after);
  // The number is fixed as singular for the whole set, so a plural form added to the set would
  // come out marked singular.
  const ShortVar sg = r.short_local(u.number_sg.get(r));
  return r.call(u.mark_number, word, after, sg);
}

#define AMBIGUOUS_ENDING_USES(X)                                           \
  X(Fences, fence, "content_words.fence")                                  \
  X(Stream, inp, "inp")                                                    \
  X(Stream, word, "word")                                                  \
  X(Short, number_sg, "number_sg")                                         \
  X(Short, number_pl, "number_pl")                                         \
  X(Texts, second_person_vowels, "content_words.suffix_a content_words.theme_e") \
  X(Text, person_ending, "content_words.second_plural_is")                 \
  X(Text, plural, "text.plural")                                           \
  X(Texts, first_person, "content_words.theme_i content_words.suffix_o")
RVM_USES(AmbiguousEndingUses, AMBIGUOUS_ENDING_USES);

// The endings a noun and a verb form share, with the person and number of
// the verb's reading: -ais/-eis, -as/-es, -a/-e, -i/-o.
bool is_ambig_noun_verb_ending(rvm::Rule& r, const AmbiguousEndingUses& u, PtrVar split, PtrVar end, ShortVar number,
                               ShortVar person) {
  // Only the split and the end are parameters, so the letters are looked up from the end mark,
  // with these two locals as working pointers. That lets both mark_noun_verb and
  // match_verb_pattern call this rule without handing over the word's start.
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const Letters w = letters_to(r, u.inp, u.word, end.get(), a, b);
  const int s = letter_at(r, u.inp, w, split.get()), n = w.size();
  // A split that does not fall on a letter of the word has no index, and no ending can be measured
  // from it.
  if (s < 0) return false;
  // The ending is the vowel, then exactly the given letters.
  auto vowel_then = [&](const rvm::use::Texts& vowels, const Text* rest) {
    // The tail is the length of the fixed letters after the vowel, 0 when the ending is the vowel
    // alone. For -ais it is 2, for -as 1.
    const int tail = rest == nullptr ? 0 : rest->count;
    if (rest != nullptr && !w.ends(n, *rest)) return false;
    // The length test is what makes the match exact: without it casas split before its first a
    // would also pass, since it still ends in -as. With casais split at 3, n - s is 6 - 3 = 3, the
    // same as one vowel plus a tail of two, and the four letters left without the tail end in a.
    for (const Text& v : vowels)
      if (n - s == v.count + tail && w.ends(n - tail, v)) return true;
    return false;
  };
  int16_t num = 0, per = 0;
  // From split 3, casais gives plural and second person, casas singular and second, casa singular
  // and third, caso singular and first. Only -ais and -eis give a plural here.
  if (vowel_then(u.second_person_vowels, &u.person_ending)) num = u.number_pl.get(r), per = 2;
  else if (vowel_then(u.second_person_vowels, &u.plural)) num = u.number_sg.get(r), per = 2;
  else if (vowel_then(u.second_person_vowels, nullptr)) num = u.number_sg.get(r), per = 3;
  else if (vowel_then(u.first_person, nullptr)) num = u.number_sg.get(r), per = 1;
  else return false;
  // Both results are written only once an ending has matched, so a failed call leaves the caller's
  // number and person as they were. mark_noun_verb relies on this while it tries one split after
  // another.
  number.set(r, num);
  return person.set(r, per);
}

#define NOUN_VERB_USES(X)                          \
  X(Fences, fence, "content_words.fence")          \
  X(Stream, inp, "inp")                            \
  X(Value, noun_verb, "word.category=noun_verb")   \
  X(Value, first, "word.cat2=first")               \
  X(Value, second, "word.cat2=second")             \
  X(Value, third, "word.cat2=third")               \
  X(Rule, ending, "is_ambig_noun_verb_ending")     \
  X(Rule, mark_number, "mark_number")
RVM_USES(NounVerbUses, NOUN_VERB_USES);

// The split moves leftwards from the last letter, keeping two letters
// before it: the shortest ending wins.
constexpr int kLettersBeforeSplit = 2;

// Reads the noun-verb homograph off the ending alone, with no list of stems, and adds the person
// that the ending gives the verb reading. Nothing is marked until a split succeeds, so a false
// answer leaves the word as it was.
bool mark_noun_verb(rvm::Rule& r, const NounVerbUses& u, PtrVar word, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const ShortVar number = r.short_local(), person = r.short_local();
  const PtrVar split = r.ptr_local();
  // For casais the splits at 5 (s) and 4 (is) fail and the one at 3 (ais) matches. A three-letter
  // word such as asa has the single split 2, and a word of two letters or fewer never enters the
  // loop.
  for (int s = w.size() - 1; s >= kLettersBeforeSplit; --s) {
    split.set(r, w.mark_at(s));
    if (!r.call(u.ending, split, after, number, person)) continue;
    r.mark(u.noun_verb, word, after);
    r.call(u.mark_number, word, after, number);
    const int16_t p = person.get();
    // The ending rule answers 1, 2 or 3 whenever it succeeds, so a word marked here gets exactly
    // one of the three person values beside noun_verb.
    if (p == 1) r.mark(u.first, word, after);
    else if (p == 2) r.mark(u.second, word, after);
    else if (p == 3) r.mark(u.third, word, after);
    return true;
  }
  return false;
}

#define VERB_FROM_SETS_USES(X)                         \
  X(Fences, fence, "content_words.fence")              \
  X(Stream, inp, "inp")                                \
  X(Value, verb, "word.category=verb")                 \
  X(Value, inflect, "word.cat2=inflect")               \
  X(Value, quot, "word.subcat=quot")                   \
  X(Short, number_sg, "number_sg")                     \
  X(Short, number_pl, "number_pl")                     \
  X(Set, verb_forms, "content_words.verb_forms")       \
  X(Set, plural_forms, "content_words.plural_verb_forms") \
  X(Set, saying_forms, "content_words.saying_verb_forms") \
  X(Rule, mark_number, "mark_number")
RVM_USES(VerbFromSetsUses, VERB_FROM_SETS_USES);

// A listed plural form takes the plural: the subject test of the
// noun-or-verb decider compares a verb's number with its subject's.
bool mark_verb_from_sets(rvm::Rule& r, const VerbFromSetsUses& u, PtrVar word, PtrVar after) {
  bool plural = false;
  // The sets are tried in a fixed order and the first hit decides: a form in both verb_forms and
  // plural_forms comes out singular, and the quot mark goes only to a form found in neither of
  // them.
  if (!r.in_set(u.verb_forms, u.inp, word, after)) {
    if (r.in_set(u.plural_forms, u.inp, word, after)) {
      plural = true;
    } else {
      // This is the last set, and a miss returns before anything has been marked. A saying form
      // leaves the plural flag false, so it is marked singular like an entry of verb_forms.
      if (!r.in_set(u.saying_forms, u.inp, word, after)) return false;
      r.mark(u.quot, word, after);
    }
  }
  r.mark(u.verb, word, after);
  r.mark(u.inflect, word, after);
  const ShortVar number = r.short_local(plural ? u.number_pl.get(r) : u.number_sg.get(r));
  return r.call(u.mark_number, word, after, number);
}

#define VERB_BY_RULE_USES(X)                           \
  X(Fences, fence, "content_words.fence")              \
  X(Stream, inp, "inp")                                \
  X(Value, vow, "inp.letter_type=vow")                 \
  X(Value, verb, "word.category=verb")                 \
  X(Value, inflect, "word.cat2=inflect")               \
  X(Short, number_sg, "number_sg")                     \
  X(Text, singular_ending, "content_words.verb_ending_sse") \
  X(Rule, pattern, "match_verb_pattern")               \
  X(Rule, mark_number, "mark_number")
RVM_USES(VerbByRuleUses, VERB_BY_RULE_USES);

// The stem and ending split before each vowel from the end leftwards: the
// shortest ending that is a verb's wins.
bool mark_verb_by_rule(rvm::Rule& r, const VerbByRuleUses& u, PtrVar word, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  // Singular is the starting value because the ending tested next settles the word without calling
  // the pattern rule, which would otherwise supply the number.
  const ShortVar number = r.short_local(u.number_sg.get(r));
  // A word with this ending, such as falasse, is taken as a verb at once and the loop is skipped.
  bool found = w.ends(w.size(), u.singular_ending);
  const PtrVar split = r.ptr_local();
  // Stopping at 1 keeps at least one letter in the stem, so a vowel that opens the word is never
  // taken as the start of an ending. In supunha the split before the final a is tried first, then
  // the one before the second u, which leaves sup and unha.
  for (int k = w.size() - 1; !found && k >= 1; --k) {
    if (!w.is(k, u.vow)) continue;
    split.set(r, w.mark_at(k));
    found = r.call(u.pattern, word, split, after, number);
  }
  if (!found) return false;
  r.mark(u.verb, word, after);
  r.mark(u.inflect, word, after);
  return r.call(u.mark_number, word, after, number);
}

#define VERB_PATTERN_USES(X)                              \
  X(Fences, fence, "content_words.fence")                 \
  X(Stream, inp, "inp")                                   \
  X(Short, number_sg, "number_sg")                        \
  X(Short, number_pl, "number_pl")                        \
  X(Set, singular_endings, "content_words.singular_verb_endings") \
  X(Set, plural_endings, "content_words.plural_verb_endings")     \
  X(Set, verb_stems, "content_words.verb_stems")          \
  X(Rule, paradigm, "match_por_paradigm_verb")            \
  X(Rule, ambiguous, "is_ambig_noun_verb_ending")
RVM_USES(VerbPatternUses, VERB_PATTERN_USES);

// Decides whether one split of the word leaves a verb ending, and gives its number. The tests run
// from endings that suffice alone, through the pôr paradigm, to the endings shared with nouns,
// which need a listed stem as well. The number is written only on success, so mark_verb_by_rule
// can pass the same variable for each split.
bool match_verb_pattern(rvm::Rule& r, const VerbPatternUses& u, PtrVar word, PtrVar split, PtrVar after,
                        ShortVar number) {
  const Letters w(r, u.inp, word, after);
  const int s = letter_at(r, u.inp, w, split.get()), n = w.size();
  if (s < 0) return false;
  if (w.in(u.singular_endings, s, n)) return number.set(r, u.number_sg.get(r));
  if (w.in(u.plural_endings, s, n)) return number.set(r, u.number_pl.get(r));
  // The called rules write into locals, and only the number is passed on. The person that the
  // ambiguous ending also gives is dropped, as the words marked through this rule carry no person.
  const ShortVar found = r.short_local(), person = r.short_local();
  if (r.call(u.paradigm, split, after, found)) return number.set(r, found.get());
  // An ending such as -a or -os's neighbour -o says little by itself, so the letters before the
  // split must be a listed stem in full. The set is asked first, and the ending rule runs only for
  // a stem it holds.
  if (w.in(u.verb_stems, 0, s) && r.call(u.ambiguous, split, after, found, person)) return number.set(r, found.get());
  return false;
}

#define PARADIGM_USES(X)                                       \
  X(Fences, fence, "content_words.fence")                      \
  X(Stream, inp, "inp")                                        \
  X(Stream, word, "word")                                      \
  X(Short, number_sg, "number_sg")                             \
  X(Short, number_pl, "number_pl")                             \
  X(Text, paradigm_letter, "content_words.paradigm_p")         \
  X(Set, singular_endings, "content_words.paradigm_singular_endings") \
  X(Set, plural_endings, "content_words.paradigm_plural_endings")
RVM_USES(ParadigmUses, PARADIGM_USES);

// The forms of pôr and its compounds (compõe, propõem, supunha, dispôs).
bool match_por_paradigm_verb(rvm::Rule& r, const ParadigmUses& u, PtrVar split, PtrVar after, ShortVar number) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const Letters w = letters_to(r, u.inp, u.word, after.get(), a, b);
  const int s = letter_at(r, u.inp, w, split.get()), n = w.size();
  // The letter just before the split must be the paradigm's own, so s has to be at least 1. In
  // supunha the split at 3 has p before it and leaves unha to look up, while the split at 6 has h
  // before it and fails.
  if (s < 1 || !w.ends(s, u.paradigm_letter)) return false;
  if (w.in(u.singular_endings, s, n)) return number.set(r, u.number_sg.get(r));
  if (w.in(u.plural_endings, s, n)) return number.set(r, u.number_pl.get(r));
  return false;
}

#define AUX_VERB_USES(X)                                  \
  X(Fences, fence, "content_words.fence")                 \
  X(Stream, inp, "inp")                                   \
  X(Value, verb, "word.category=verb")                    \
  X(Value, inflect, "word.cat2=inflect")                  \
  X(Field, stress_level, "word.stress_level")             \
  X(Value, estar, "word.subcat=estar")                    \
  X(Value, fazer, "word.subcat=fazer")                    \
  X(Value, ir, "word.subcat=ir")                          \
  X(Value, ser, "word.subcat=ser")                        \
  X(Value, ter, "word.subcat=ter")                        \
  X(Value, haver, "word.subcat=haver")                    \
  X(Value, dever, "word.subcat=dever")                    \
  X(Short, unstressed, "stress_unstressed")               \
  X(Short, reduced, "stress_reduced")                     \
  X(Short, number_sg, "number_sg")                        \
  X(Short, number_pl, "number_pl")                        \
  X(Set, estar_sg, "content_words.estar_singular")        \
  X(Set, estar_pl, "content_words.estar_plural")          \
  X(Set, fazer_sg, "content_words.fazer_singular")        \
  X(Set, fazer_pl, "content_words.fazer_plural")          \
  X(Set, ir_sg, "content_words.ir_singular")              \
  X(Set, ir_pl, "content_words.ir_plural")                \
  X(Set, ser_sg, "content_words.ser_singular")            \
  X(Set, ser_pl, "content_words.ser_plural")              \
  X(Set, ter_sg, "content_words.ter_singular")            \
  X(Set, ter_pl, "content_words.ter_plural")              \
  X(Set, haver_sg, "content_words.haver_singular")        \
  X(Set, haver_pl, "content_words.haver_plural")          \
  X(Set, dever_sg, "content_words.dever_singular")        \
  X(Set, dever_pl, "content_words.dever_plural")          \
  X(Rule, mark_number, "mark_number")
RVM_USES(AuxVerbUses, AUX_VERB_USES);

// estar, ser and haver are unstressed as auxiliaries; fazer, ir, ter and
// dever keep a level of their own.
bool mark_aux_verb(rvm::Rule& r, const AuxVerbUses& u, PtrVar word, PtrVar after) {
  // One row for each verb: its two form sets, the subcategory value to write and the choice of
  // stress level. The pointers lead into u and live only as long as the call.
  struct Auxiliary {
    const rvm::use::Set *singular, *plural;
    const rvm::use::Value* subcat;
    bool unstressed;
  };
  const Auxiliary auxiliaries[] = {{&u.estar_sg, &u.estar_pl, &u.estar, true}, {&u.fazer_sg, &u.fazer_pl, &u.fazer, false},
                                   {&u.ir_sg, &u.ir_pl, &u.ir, false},         {&u.ser_sg, &u.ser_pl, &u.ser, true},
                                   {&u.ter_sg, &u.ter_pl, &u.ter, false},      {&u.haver_sg, &u.haver_pl, &u.haver, true},
                                   {&u.dever_sg, &u.dever_pl, &u.dever, false}};
  // The first row that lists the word wins and ends the search, so the order of the rows matters
  // for a form that two verbs share. Portuguese foi belongs to both ir and ser: if both sets held
  // it, it would be marked ir.
  for (const Auxiliary& a : auxiliaries) {
    const bool singular = r.in_set(*a.singular, u.inp, word, after);
    // The plural set is read only when the singular one misses, so a form listed in both counts as
    // singular.
    if (!singular && !r.in_set(*a.plural, u.inp, word, after)) continue;
    r.mark(*a.subcat, word, after);
    r.mark(u.verb, word, after);
    r.mark(u.inflect, word, after);
    // The level is written here from the table's flag: the stress_unstressed number for estar, ser
    // and haver, and the stress_reduced number for the other four.
    r.mark(u.stress_level, a.unstressed ? u.unstressed.get(r) : u.reduced.get(r), word, after);
    const ShortVar number = r.short_local(singular ? u.number_sg.get(r) : u.number_pl.get(r));
    return r.call(u.mark_number, word, after, number);
  }
  return false;
}

// The order of the names in forms is tied to the subcats array in mark_prespart, and differs from
// the order of the stems in the infinitive list below. A form added or moved here needs the same
// change in that array.
#define PRESPART_USES(X)                                   \
  X(Fences, fence, "content_words.fence")                  \
  X(Stream, inp, "inp")                                    \
  X(Value, prespart, "word.cat2=prespart")                 \
  X(Value, ser, "word.subcat=ser")                         \
  X(Value, fazer, "word.subcat=fazer")                     \
  X(Value, ter, "word.subcat=ter")                         \
  X(Value, estar, "word.subcat=estar")                     \
  X(Value, ir, "word.subcat=ir")                           \
  X(Value, haver, "word.subcat=haver")                     \
  X(Text, ending, "content_words.participle_ndo")          \
  X(Texts, themes, "content_words.theme_a content_words.theme_e content_words.theme_i") \
  X(Texts, forms, "content_words.sendo content_words.fazendo content_words.tendo content_words.estando content_words.indo content_words.havendo")
RVM_USES(PrespartUses, PRESPART_USES);

// The participle keeps its category open: the passes decide it.
bool mark_prespart(rvm::Rule& r, const PrespartUses& u, PtrVar word, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int n = w.size();
  // For falando, n is 7 and k is 4, with the theme vowel a just before k. The bound of 1 still
  // admits indo, where the theme vowel is the whole of what precedes the ending. In pondo the
  // letter before the ending is o, which is no theme, so the word is refused.
  const int k = before(w, n, u.ending);
  if (k < 1 || w.ending_of(k, u.themes) == nullptr) return false;
  r.mark(u.prespart, word, after);
  // The forms by place: they stand in the order of the values below.
  const rvm::use::Value* subcats[] = {&u.ser, &u.fazer, &u.ter, &u.estar, &u.ir, &u.haver};
  int i = 0;
  for (const Text& form : u.forms) {
    // The length must agree too, so contendo, which ends in the letters of tendo, gets the
    // participle mark but not the subcategory of ter.
    if (n == form.count && w.ends(n, form)) return r.mark(*subcats[i], word, after);
    ++i;
  }
  return true;
}

// The first three stems must stay ser, estar and haver: mark_inf lowers the stress of a stem by
// its place in this list, besides using the place to pick the subcategory.
#define INF_USES(X)                                        \
  X(Fences, fence, "content_words.fence")                  \
  X(Stream, inp, "inp")                                    \
  X(Value, vow, "inp.letter_type=vow")                     \
  X(Value, inf, "word.cat2=inf")                           \
  X(Value, ser, "word.subcat=ser")                         \
  X(Value, estar, "word.subcat=estar")                     \
  X(Value, haver, "word.subcat=haver")                     \
  X(Value, fazer, "word.subcat=fazer")                     \
  X(Value, ter, "word.subcat=ter")                         \
  X(Value, ir, "word.subcat=ir")                           \
  X(Short, reduced, "stress_reduced")                      \
  X(Text, long_plural, "phrasing.plural_es")        \
  X(Text, second_plural_d, "content_words.inflected_d")    \
  X(Text, first_plural, "content_words.inflected_mos")     \
  X(Text, third_plural, "content_words.inflected_em")      \
  X(Text, infinitive, "content_words.stem_end_r")          \
  X(Texts, themes, "content_words.theme_a content_words.theme_e content_words.theme_i") \
  X(Text, suffix_o, "content_words.suffix_o")              \
  X(Text, o_circ, "content_words.paradigm_o_circ")         \
  X(Text, paradigm_letter, "content_words.paradigm_p")     \
  X(Texts, stems, "content_words.ser content_words.estar content_words.haver content_words.fazer content_words.ter content_words.ir") \
  X(Set, not_infinitives, "content_words.not_infinitives") \
  X(Set, infinitives, "content_words.infinitives")         \
  X(Rule, word_stress, "mark_word_stress")
RVM_USES(InfUses, INF_USES);

// Before the theme vowel of an infinitive ending, at least this many letters.
constexpr int kLettersBeforeTheme = 2;

// Strips a personal ending, checks that what is left is an infinitive, then marks the word inf. No
// category is written: for a word whose category is undef, the dispatcher tests the inf mark
// before anything else and calls assign_inf_category.
bool mark_inf(rvm::Rule& r, const InfUses& u, PtrVar word, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int n = w.size();
  // 1: the personal ending of an inflected infinitive (falardes, falares,
  // falarmos, falarem), the first that leaves a vowel in the stem.
  int split = -1;
  {
    const int es = before(w, n, u.long_plural);
    // Negative results stand for endings the word lacks and are skipped. For falardes, es is 6 and
    // the d before it gives 5, so the stem is falar; trying -es alone first would leave falard.
    // The vowel test stops an ending from taking the word's only vowel, as -es would in mes. The
    // full length n comes last, for the bare infinitive.
    for (int k : {before(w, es, u.second_plural_d), es, before(w, n, u.first_plural), before(w, n, u.third_plural), n})
      if (k >= 0 && has_vowel(w, 0, k, u.vow)) {
        split = k;
        break;
      }
  }
  // A word without any vowel, or an empty one, leaves the split at -1. The exclusion set is asked
  // about the stripped stem, so an entry mar would rule out mares as well.
  if (split < 0 || w.in(u.not_infinitives, 0, split)) return false;
  // A listed infinitive skips the test of its shape. This is the way in for short ones such as
  // ter, which has one letter before its theme vowel and so fails the regular test.
  if (!w.in(u.infinitives, 0, split)) {
    // For falar, r_at is 4 and the theme a leaves 3 letters before it, enough for the minimum of
    // 2. A stem without the final r gives a negative r_at, which rules out both the regular shape
    // and that of pôr.
    const int r_at = before(w, split, u.infinitive);
    const Text* theme = r_at < 0 ? nullptr : w.ending_of(r_at, u.themes);
    const bool regular = theme != nullptr && r_at - theme->count >= kLettersBeforeTheme;
    // Reads backwards through r, then o or its circumflex form, then p. In compor these stand at
    // 5, 4 and 3, and in por at 2, 1 and 0, so an answer of 0 counts as a match. A failed inner
    // step hands its negative index to the next one, which has to stay negative.
    const bool por = r_at >= 0 && (before(w, before(w, r_at, u.suffix_o), u.paradigm_letter) >= 0 ||
                                   before(w, before(w, r_at, u.o_circ), u.paradigm_letter) >= 0);
    if (!regular && !por) return false;
  }
  r.mark(u.inf, word, after);
  // The stems by place: they stand in the order of the values below.
  const rvm::use::Value* subcats[] = {&u.ser, &u.estar, &u.haver, &u.fazer, &u.ter, &u.ir};
  int i = 0;
  for (const Text& stem : u.stems) {
    // The comparison covers the stripped stem, not the whole word, so the inflected seres and
    // haveres get the subcategories of ser and haver. The length test keeps a longer infinitive
    // such as conter from being taken for ter.
    if (split == stem.count && w.ends(split, stem)) {
      r.mark(*subcats[i], word, after);
      // Places 0 to 2 are ser, estar and haver, whose stress is set to the reduced level through
      // mark_word_stress. The stems of fazer, ter and ir get their subcategory and no change of
      // stress here.
      if (i <= 2) {
        const IntVar level = r.int_local(u.reduced.get(r));
        r.call(u.word_stress, word, level);
      }
      break;
    }
    ++i;
  }
  return true;
}

}  // namespace

// These names are the same strings that the Rule entries above use to call one another, such as
// match_verb_pattern or is_ambig_noun_verb_ending, so a function and the strings that name it have
// to be renamed together.
RVM_SHARED(mark_noun_verb_from_sets);
RVM_SHARED_LOCALS(is_ambig_noun_verb_ending, 4);
RVM_SHARED_LOCALS(mark_noun_verb, 6);
RVM_SHARED(mark_verb_from_sets);
RVM_SHARED_LOCALS(mark_verb_by_rule, 6);
RVM_SHARED_LOCALS(match_verb_pattern, 6);
RVM_SHARED_LOCALS(match_por_paradigm_verb, 4);
RVM_SHARED(mark_aux_verb);
RVM_SHARED(mark_prespart);
RVM_SHARED(mark_inf);

}  // namespace ptbr::content_words
