// The category dictionary: a closed-class word it holds gets, in one step,
// the phones of its action, its category and subcategory, the action's
// stress level, a root morph whose phones count as the dictionary's and a
// suffix morph over a clitic the clitic rules took off, so that the word
// stage neither analyses nor letter-converts it.
#include "Engine/Languages/fifi/categories/categories.h"

namespace fifi::categories {
namespace {

using rvm::PtrVar;
using rvm::use::Value;

// The actions: code, category, subcategory, whether the action gives the
// function words' reduced level (else the entry's default stays), and the
// long vowel its phones hold between two literals (no: one literal).
#define FIFI_CATEGORY_ACTIONS(A, X)                                                                      \
  A(X, 1, coord_verb, non, funct, no) A(X, 2, adv, neg, keep, no) A(X, 3, adv, neg, keep, no)            \
  A(X, 4, adv, neg, keep, no) A(X, 5, pro, non, keep, no) A(X, 6, pro, pos, funct, no)                   \
  A(X, 7, pro, han, keep, no) A(X, 8, pro, pos, funct, no) A(X, 9, conj, coord, keep, no)                \
  A(X, 10, pro2_rel, non, funct, no) A(X, 11, conj, coord, funct, no) A(X, 12, conj, subord, keep, no)    \
  A(X, 13, conj, subord, keep, no) A(X, 14, pro, non, keep, no) A(X, 15, pro, pos, funct, no)            \
  A(X, 16, pro, pos, funct, no) A(X, 17, conj, coord, funct, no) A(X, 18, conj, coord, funct, no)        \
  A(X, 19, conj, coord, funct, no) A(X, 20, conj, coord, funct, no) A(X, 21, conj, coord, funct, no)     \
  A(X, 22, conj, coord, funct, no) A(X, 23, conj, coord, funct, no) A(X, 24, dem, non, keep, no)         \
  A(X, 25, dem, pos, funct, i) A(X, 26, aux, non, keep, no) A(X, 27, dem, se, keep, no)                  \
  A(X, 28, conj, coord, keep, no) A(X, 29, dem, pos, keep, no) A(X, 30, pro, pos, funct, no)             \
  A(X, 31, conj, coord, keep, no) A(X, 32, conj, coord, funct, no) A(X, 33, pro, non, keep, no)          \
  A(X, 34, pro, pos, funct, no) A(X, 35, dem_verb, non, funct, no) A(X, 36, conj, coord, keep, a)        \
  A(X, 37, conj, coord, keep, no)

#define FIFI_ACTION_PHONES_no(X, code) X(Text, p_##code, "categories.c" #code)
#define FIFI_ACTION_PHONES_i(X, code) \
  X(Text, p_##code, "categories.c" #code "a") X(Text, q_##code, "categories.c" #code "b")
#define FIFI_ACTION_PHONES_a(X, code) FIFI_ACTION_PHONES_i(X, code)
#define FIFI_ACTION_USE(X, code, cat, sub, stress, vowel) \
  X(Action, a_##code, "category_dictionary:c" #code) FIFI_ACTION_PHONES_##vowel(X, code)

#define FIN_GRAMM_CAT_DICT_USES(X)                                                                     \
  X(Stream, inp, "inp")                                                                                \
  X(Stream, word, "word")                                                                              \
  X(Stream, morph, "morph")                                                                            \
  X(Stream, phone, "phone")                                                                            \
  X(Dictionary, dict, "category_dictionary")                                                           \
  X(Field, stress_level, "word.stress_level")                                                          \
  X(Value, c_adv, "word.category=adv") X(Value, c_aux, "word.category=aux")                            \
  X(Value, c_conj, "word.category=conj") X(Value, c_coord_verb, "word.category=coord_verb")            \
  X(Value, c_dem, "word.category=dem") X(Value, c_dem_verb, "word.category=dem_verb")                  \
  X(Value, c_pro, "word.category=pro") X(Value, c_pro2_rel, "word.category=pro2_rel")                  \
  X(Value, s_non, "word.subcat=non") X(Value, s_coord, "word.subcat=coord")                            \
  X(Value, s_han, "word.subcat=han") X(Value, s_neg, "word.subcat=neg") X(Value, s_pos, "word.subcat=pos") \
  X(Value, s_se, "word.subcat=se") X(Value, s_subord, "word.subcat=subord")                            \
  X(Value, str, "word.annot=str") X(Value, acc, "word.annot=acc") X(Value, str_acc, "word.annot=str_acc") \
  X(Value, dict_phones, "morph.phonesAssigned=dict")                                                   \
  X(Value, long_vowel, "phone.length=long")                                                            \
  X(Value, ph_i, "phone.name=i") X(Value, ph_a, "phone.name=a")                                        \
  X(Ptr, span_start, "dict_span_start")                                                                \
  X(Ptr, span_end, "dict_span_end")                                                                    \
  X(Short, stress_default, "stress_level_default")                                                     \
  X(Short, stress_funct, "stress_level_funct")                                                         \
  X(Text, blocking, "categories.blocking")                                                             \
  X(Text, root_morph, "categories.root_morph")                                                         \
  X(Rule, followed_by_hyphen, "followed_by_hyphen")                                                    \
  X(Rule, in_quotes, "in_quotes")                                                                      \
  X(Rule, insert_suffix, "insert_suffix")                                                              \
  FIFI_CATEGORY_ACTIONS(FIFI_ACTION_USE, X)
RVM_USES(FinGrammCatDictUses, FIN_GRAMM_CAT_DICT_USES);

// What an entry's action decides.
struct Entry {
  Value category, subcat;
  int16_t stress;
  const Text* phones = nullptr;  // the literal, or the one before the long vowel
  const Value* long_name = nullptr;
  const Text* after_long = nullptr;
};

bool entry_of(rvm::Rule& r, const FinGrammCatDictUses& u, int32_t action, Entry* e) {
#define FIFI_STRESS_funct u.stress_funct.get(r)
#define FIFI_STRESS_keep e->stress
#define FIFI_LONG_no(code)
#define FIFI_LONG_i(code) e->long_name = &u.ph_i, e->after_long = &u.q_##code;
#define FIFI_LONG_a(code) e->long_name = &u.ph_a, e->after_long = &u.q_##code;
#define FIFI_ACTION_CASE(X, code, cat, sub, level, vowel) \
  if (action == u.a_##code) {                             \
    e->category = u.c_##cat;                              \
    e->subcat = u.s_##sub;                                \
    e->stress = FIFI_STRESS_##level;                      \
    e->phones = &u.p_##code;                              \
    FIFI_LONG_##vowel(code) return true;                  \
  }
  FIFI_CATEGORY_ACTIONS(FIFI_ACTION_CASE, X)
#undef FIFI_ACTION_CASE
#undef FIFI_LONG_a
#undef FIFI_LONG_i
#undef FIFI_LONG_no
#undef FIFI_STRESS_keep
#undef FIFI_STRESS_funct
  return false;
}

// The entry's phones between the span's ends, the long vowel (a phone of
// its own, which no literal spells) between its two literals.
bool insert_phones(rvm::Rule& r, const FinGrammCatDictUses& u, const Entry& e) {
  uint8_t names[32];
  int32_t n = 0;
  for (int32_t i = 0; i < e.phones->count && n < 32; ++i) names[n++] = e.phones->data()[i];
  const int32_t long_at = n;
  if (e.long_name != nullptr) {
    names[n++] = static_cast<uint8_t>(e.long_name->value);
    for (int32_t i = 0; i < e.after_long->count && n < 32; ++i) names[n++] = e.after_long->data()[i];
  }
  if (!r.insert(u.phone, n, names, u.span_start, u.span_end)) return false;
  if (e.long_name == nullptr) return true;
  // Counted back from the span's end: the phones are its last.
  uint32_t at = r.context(u.span_end.get(r), u.phone, rvm::Dir::left);
  for (int32_t i = n - 1; i >= long_at; --i) {
    const uint32_t token = r.next_token(at, u.phone, rvm::Dir::left);
    if (token == 0) return false;
    if (i == long_at) return r.mark(u.long_vowel, r.ptr_local(rvm::tok_left(token)), r.ptr_local(rvm::tok_right(token)));
    at = rvm::tok_left(token);
  }
  return false;
}

// Two morph points or more after the word's start up to its end with no
// morph between: the word stage has cut the word already.
bool cut_by_morph_points(rvm::Rule& r, const FinGrammCatDictUses& u, uint32_t start, uint32_t after) {
  if (start == 0 || !r.on_stream(start, u.morph)) return false;
  int steps = 0;
  for (uint32_t x = start; steps < rvm::Rule::kScanSteps;) {
    x = r.step(x, u.morph);
    if (x == 0 || !rvm::is_mark(x)) return false;
    if (++steps >= 2 && x == after) return true;
  }
  return false;
}

bool fin_gramm_cat_dict(rvm::Rule& r, const FinGrammCatDictUses& u, PtrVar word, PtrVar right, PtrVar after) {
  const int32_t action = r.lookup(u.dict, word, right);
  if (action < 0) return false;
  u.span_start.set(r, word.get());
  u.span_end.set(r, right.get());
  if (cut_by_morph_points(r, u, word.get(), after.get())) return false;
  if (r.scan(after, u.inp, rvm::rightwards, rvm::unfenced) && r.text(u.blocking)) return false;

  Entry e{u.c_adv, u.s_non, u.stress_default.get(r)};
  if (!entry_of(r, u, action, &e) || !insert_phones(r, u, e)) return false;

  // A stress or accent the user gave, a word joined to the next by a
  // hyphen and a quoted word keep their level; a word whose clitic was
  // taken off is reduced unless its action set a level.
  auto word_is = [&](const Value& v) { return r.scan(u.span_start, u.word, rvm::rightwards, rvm::unfenced) && r.is(v); };
  const bool kept = word_is(u.str) || word_is(u.acc) || word_is(u.str_acc) ||
                    r.call(u.followed_by_hyphen, u.span_start, after) || r.call(u.in_quotes, u.span_start, after);
  if (!kept) {
    const bool clitic = u.span_end.get(r) != after.get();
    const int16_t level = clitic && e.stress == u.stress_default.get(r) ? u.stress_funct.get(r) : e.stress;
    if (!r.mark(u.stress_level, level, u.span_start, after)) return false;
  }
  if (!r.mark(e.category, u.span_start, after) || !r.mark(e.subcat, u.span_start, after)) return false;
  if (!r.insert(u.root_morph, u.span_start, u.span_end) || !r.mark(u.dict_phones, u.span_start, u.span_end))
    return false;
  r.call(u.insert_suffix, u.span_end, after);
  return true;
}

#define INSERT_SUFFIX_USES(X) X(Text, suffix_morph, "categories.suffix_morph")
RVM_USES(InsertSuffixUses, INSERT_SUFFIX_USES);

bool insert_suffix(rvm::Rule& r, const InsertSuffixUses& u, PtrVar from, PtrVar to) {
  if (from.get() != to.get()) r.insert(u.suffix_morph, from, to);
  return true;
}

}  // namespace

RVM_SHARED(fin_gramm_cat_dict);
RVM_SHARED(insert_suffix);

}  // namespace fifi::categories
