// The UK category dictionary: the closed-class words (articles,
// prepositions, conjunctions, auxiliaries and modals with their British
// negated forms, pronouns, wh-words, quantifiers and a few more), each
// giving the word in one step its features, its phones and a root morph
// whose phones come from the dictionary. Its context steps differ from US
// English's (the foreign articles between names, the syllabic n of the
// negated forms, the quoted word's default values), so the program has a
// body of its own; the hook that calls it is US English's.
#include "Engine/Languages/engb61/words/category_dictionary.inc"
#include "Engine/Languages/engb61/words/word_rules.h"
#include "Engine/Languages/enus61/words/words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

// How an action goes beyond marking its row and inserting its phones.
enum class Kind {
  plain,
  uk,                 // its phones only while the program serves British English, unchecked
  syllabic_n,         // its phones end in a syllabic n and the two phones of n't
  phrase_initial,     // keeps its stress only at the start of the major phrase
  to,                 // a preposition after the words of its set, else the infinitive mark
  first_person,       // I: a light stress after "and", else none reduced
  it,                 // reduced further without a clitic
  you,                // the alternative phones before its clitic
  ye,                 // stressed before the word its literal begins
  that,               // a demonstrative before a clitic
  clitic_mode2,       // a following s clitic may be a nominal possessive
  plural,             // a plural noun: as clitic_mode2, its s clitic left to the possessive deciders
  between_names,      // a foreign preposition between two capitalised words, else a noun
  capitalised,        // a foreign article when it and the next word are capitalised, else a noun
  capitalised_unset,  // the same, else left to disambiguation
  after_short,        // a foreign article after its literals or before a capitalised word, else a noun
};

#define CATEGORY_DICT_USES(X)                                   \
  X(Stream, inp, "inp")                                         \
  X(Stream, word, "word")                                       \
  X(Stream, phone, "phone")                                     \
  X(Dictionary, dict, "category_dictionary")                    \
  X(Ptr, match_start, "dict_match_start")                       \
  X(Ptr, match_end, "dict_match_end")                           \
  X(Ptr, phrase_start, "phrase_start")                          \
  X(Ptr, prev_start, "prev_word_start")                         \
  X(Ptr, prev_end, "prev_word_end")                             \
  X(Ptr, next_start, "next_word_start")                         \
  X(Short, variety, "english_variety")                          \
  X(Short, variety_uk, "variety_uk")                            \
  X(Field, stress_level, "word.stress_level")                   \
  X(Value, str, "word.annot=str")                               \
  X(Value, acc, "word.annot=acc")                               \
  X(Value, str_acc, "word.annot=str_acc")                       \
  X(Value, upper, "inp.letcase=upper")                          \
  X(Value, lower, "inp.letcase=lower")                          \
  X(Value, vow, "phone.class=vow")                              \
  X(Value, son, "phone.sonority=son")                           \
  X(Value, from_dict, "morph.phonesAssigned=dict")              \
  X(Set, to_as_preposition, "to_as_preposition")                \
  X(Text, i_after_and, "catdict.i_after_and")                   \
  X(Text, you_clitic, "catdict.you_clitic")                     \
  X(Text, ye_before, "catdict.ye_before")                       \
  X(Text, article_after_one, "catdict.article_after_one")       \
  X(Text, article_after_two, "catdict.article_after_two")       \
  X(Text, root_morph, "catdict.root_morph")                     \
  X(Rule, hyphen, "followed_by_hyphen")                         \
  X(Rule, in_quotes, "in_quotes")                               \
  X(Rule, s_clitic, "assign_s_clitic_category")                 \
  ENGB_CATEGORY_DICTIONARY_USES(X)
RVM_USES(CategoryDictUses, CATEGORY_DICT_USES);

struct Entry {
  const rvm::use::Action* action;
  const rvm::use::Text* phones;
  const rvm::use::Value* category;
  const rvm::use::Value* subcat;
  const rvm::use::Value* contrac;
  const rvm::use::Value* number;
  const rvm::use::Short* level;
  Kind kind;
};

// The word before the looked-up one: its boundaries into prev_word_start
// and prev_word_end. A word that opens the phrase has none, and the tests
// that read it then fail rather than judge the word by whatever those
// globals last held (a word of another phrase or sentence).
bool word_before(rvm::Rule& r, const CategoryDictUses& u) {
  if (enus61::reaches_across_marks(r, u.word, u.match_start, u.phrase_start, rvm::leftwards)) return false;
  const rvm::PtrVar before = r.ptr_local(), after = r.ptr_local();
  if (!(r.scan(u.match_start, u.word, rvm::leftwards, rvm::unfenced) && enus61::pass_marks(r, u.word) &&
        r.keep_scan(after) && r.over_token() && r.keep_scan(before)))
    return false;
  u.prev_start.set(r, before.get());
  u.prev_end.set(r, after.get());
  return true;
}

// The boundary where the word after this one starts, in next_word_start.
bool word_after(rvm::Rule& r, const CategoryDictUses& u, const rvm::PtrVar& word_right) {
  const rvm::PtrVar next = r.ptr_local();
  if (!(r.scan(word_right, u.word, rvm::rightwards, rvm::unfenced) && enus61::pass_marks(r, u.word) &&
        r.keep_scan(next)))
    return false;
  u.next_start.set(r, next.get());
  return true;
}

// A capital then a small letter from the boundary on.
template <class P>
bool capitalised(rvm::Rule& r, const CategoryDictUses& u, const P& at) {
  return r.scan(at, u.inp, rvm::rightwards, rvm::unfenced) && r.is(u.upper) && r.over_token() && r.is(u.lower);
}

// The letters between the previous word's boundaries are exactly the literal.
bool previous_word_is(rvm::Rule& r, const CategoryDictUses& u, const rvm::use::Text& t) {
  const rvm::PtrVar after = r.ptr_local();
  return r.scan(u.prev_start, u.inp, rvm::rightwards, rvm::unfenced) && r.text(t) && r.keep_scan(after) &&
         r.only_marks_to(u.inp, after, u.prev_end, rvm::rightwards);
}

bool eng_gramm_cat_dict(rvm::Rule& r, const CategoryDictUses& u, rvm::PtrVar word_left, rvm::PtrVar stem_right,
                        rvm::PtrVar word_right) {
  r.clear_fence();
  const int32_t code = r.lookup(u.dict, word_left, stem_right);
  if (code < 0) return false;
#define CATEGORY_DICT_ENTRY(act, cat, sub, con, num, lvl, kind) \
  Entry{&u.a_##act, &u.p_##act, &u.cat_##cat, &u.sub_##sub, &u.con_##con, &u.num_##num, &u.lvl_##lvl, Kind::kind},
  const Entry entries[] = {ENGB_CATEGORY_DICTIONARY_ROWS(CATEGORY_DICT_ENTRY)};
#undef CATEGORY_DICT_ENTRY
  struct Alternative {
    const rvm::use::Action* action;
    const rvm::use::Text* phones;
  };
#define CATEGORY_DICT_ALTERNATIVE(act) Alternative{&u.a_##act, &u.b_##act},
  const Alternative alternatives[] = {ENGB_CATEGORY_DICTIONARY_ALTERNATIVE_ROWS(CATEGORY_DICT_ALTERNATIVE)};
#undef CATEGORY_DICT_ALTERNATIVE
  const Entry* e = nullptr;
  for (const Entry& x : entries)
    if (*x.action == code) e = &x;
  if (e == nullptr) return false;
  const rvm::use::Text* alternative = nullptr;
  for (const Alternative& a : alternatives)
    if (*a.action == code) alternative = a.phones;
  u.match_start.set(r, word_left.get());
  u.match_end.set(r, stem_right.get());

  // The word's values, which the context steps below may change.
  const rvm::use::Value* category = e->category;
  const rvm::use::Value* subcat = e->subcat;
  const rvm::use::Value* number = e->number;
  int16_t level = e->level->get(r);
  int16_t clitic_mode = 0;
  const rvm::use::Text* phones = e->phones;
  bool checked = true;
  const bool clitic_follows = !r.same(u.match_end, word_right);
  const bool british = u.variety.get(r) == u.variety_uk.get(r);
  auto phrase_initial = [&] {
    return enus61::reaches_across_marks(r, u.word, u.match_start, u.phrase_start, rvm::leftwards);
  };
  auto next_capitalised = [&] { return word_after(r, u, word_right) && capitalised(r, u, u.next_start); };
  auto foreign_or = [&](bool foreign, const rvm::use::Value* otherwise) {
    if (foreign) return;
    category = otherwise;
    subcat = &u.sub_non;
    level = u.lvl_stress_high.get(r);
  };
  switch (e->kind) {
    case Kind::uk:
      checked = false;
      if (!british) phones = nullptr;
      break;
    case Kind::clitic_mode2:
      checked = false;
      if (!british) phones = nullptr;
      clitic_mode = 2;
      break;
    case Kind::plural:
      clitic_mode = 2;
      break;
    case Kind::phrase_initial:
      if (!phrase_initial()) level = u.lvl_stress_low.get(r);
      break;
    case Kind::to:
      if (!(word_before(r, u) && r.in_set(u.to_as_preposition, u.inp, u.prev_start, u.prev_end))) subcat = &u.sub_inf;
      level = u.lvl_stress_low.get(r);
      break;
    case Kind::first_person:
      if (!clitic_follows) {
        // After a conjunction that opens the phrase ("And I"), or after
        // "and" anywhere, I stays reduced; elsewhere it is not.
        const bool opening_coord =
            word_before(r, u) && r.scan(u.prev_start, u.word, rvm::rightwards, rvm::unfenced) &&
            r.is(u.sub_coord) &&
            enus61::reaches_across_marks(r, u.word, u.prev_start, u.phrase_start, rvm::leftwards);
        const bool after_and = r.scan(u.match_start, u.inp, rvm::leftwards, rvm::unfenced) && r.text(u.i_after_and);
        if (!(opening_coord || after_and)) level = u.lvl_unstressed.get(r);
      }
      break;
    case Kind::it:
      if (!clitic_follows) level = u.lvl_stress_low.get(r);
      break;
    case Kind::you:
      if (alternative != nullptr && r.scan(u.match_end, u.inp, rvm::rightwards, rvm::unfenced) &&
          r.text(u.you_clitic)) {
        phones = british ? alternative : nullptr;
        checked = false;
      }
      break;
    case Kind::ye:
      level = word_after(r, u, word_right) && r.scan(u.next_start, u.inp, rvm::rightwards, rvm::unfenced) &&
                      r.text(u.ye_before)
                  ? u.lvl_stress_high.get(r)
                  : u.lvl_unstressed.get(r);
      break;
    case Kind::that:
      if (clitic_follows) category = &u.cat_dem;
      break;
    case Kind::between_names: {
      const bool before = word_before(r, u) && capitalised(r, u, u.prev_start);
      foreign_or(before && next_capitalised(), &u.cat_noun);
      break;
    }
    case Kind::capitalised:
      foreign_or(capitalised(r, u, u.match_start) && next_capitalised(), &u.cat_noun);
      break;
    case Kind::capitalised_unset:
      foreign_or(capitalised(r, u, u.match_start) && next_capitalised(), &u.cat_undef);
      break;
    case Kind::after_short: {
      const bool after = word_before(r, u) &&
                         (previous_word_is(r, u, u.article_after_one) || previous_word_is(r, u, u.article_after_two));
      foreign_or(after || next_capitalised(), &u.cat_noun);
      break;
    }
    default:
      break;
  }
  if (phones != nullptr) {
    const bool inserted = r.insert(*phones, u.match_start, u.match_end);
    if (checked && !inserted) return false;
    if (inserted && e->kind == Kind::syllabic_n) {
      // The n before the last phone (t) is syllabic.
      const rvm::PtrVar n_start = r.ptr_local(), n_end = r.ptr_local();
      if (r.scan(u.match_end, u.phone, rvm::leftwards, rvm::unfenced) && r.over_token() && r.keep_scan(n_end) &&
          r.over_token() && r.keep_scan(n_start)) {
        r.mark(u.vow, n_start, n_end);
        r.mark(u.son, n_start, n_end);
      }
    }
  }

  // The stress the user annotated and that of a word before a hyphen stay;
  // a quoted word keeps its stress too and takes a word's default values.
  const bool annotated = r.scan(u.match_start, u.word, rvm::rightwards, rvm::unfenced) &&
                         (r.is(u.str) || r.is(u.acc) || r.is(u.str_acc));
  const rvm::use::Value* contrac = e->contrac;
  if (!annotated && !r.call(u.hyphen, u.match_start, word_right)) {
    if (r.call(u.in_quotes, u.match_start, word_right)) {
      category = &u.cat_undef;
      subcat = &u.sub_non;
      contrac = &u.con_no;
      number = &u.num_nonapp;
    } else if (!r.mark(u.stress_level, level, u.match_start, word_right)) {
      return false;
    }
  }
  if (!(r.mark(*category, u.match_start, word_right) && r.mark(*number, u.match_start, word_right))) return false;
  const bool own_marks = !clitic_follows && r.mark(*subcat, u.match_start, word_right) &&
                         r.mark(*contrac, u.match_start, word_right);
  if (!own_marks) {
    const rvm::ShortVar s_choice = r.short_local(clitic_mode);
    r.call(u.s_clitic, u.match_start, u.match_end, word_right, s_choice);
  }
  return r.insert(u.root_morph, u.match_start, u.match_end) && r.mark(u.from_dict, u.match_start, u.match_end);
}

}  // namespace

RVM_SHARED_LOCALS(eng_gramm_cat_dict, 12);

}  // namespace engb61
