// The French category dictionary: the closed-class words, each giving the
// word in one step its phones (with its liaison consonant as a phone of its
// own, which the liaison rules keep or drop), a root morph, its category
// fields and its stress. A lone word keeps its stress, so does a word the
// user stressed, and a quoted word is read as a fresh word would be. A ne
// before a word of negation gives it its negative reading until the
// negation is read.
#include "Engine/Languages/common/words/words.h"
#include "Engine/Languages/frfr61/categories/categories.h"
#include "Engine/Languages/frfr61/categories/dictionary.inc"

namespace frfr61::categories {
namespace {

using rvm::PtrVar;

// How an action goes beyond writing its reading.
enum class DictKind : uint8_t { plain, sets_ne, ne_neg, ne_part, ne_pro, adv_before_en, weak_opening };
enum class DictLiaison : uint8_t { none, z, t, n, x, p, on, ond };
enum class DictStress : uint8_t { u, s };

#define FREN_CATDICT_ACTION_USE(X, act, ...) X(Action, a_##act, "category_dictionary:" #act) X(Text, p_##act, "catdict." #act)
#define FREN_CATDICT_BARE_USE(X, act) X(Action, a_##act, "category_dictionary:" #act)
#define FREN_CATDICT_READING_USE(X, act, ...) X(Action, a_##act, "category_dictionary:" #act)
#define FREN_CATDICT_ANT_USE(X, act, noun) \
  X(Action, a_##act, "category_dictionary:" #act) X(Text, p_##act, "catdict." #act) X(Text, pp_##act, "catdict." #act ".prespart")

#define FREN_CATEGORY_DICT_USES(X)                                  \
  FREN_CATEGORY_DICT_FIELDS(X)                                      \
  X(Value, liaison, "phone.special=liaison")                        \
  X(Value, denas, "phone.special=denas")                            \
  X(TokenField, fresh_category, "word_carry_init.category")         \
  X(TokenField, fresh_cat2, "word_carry_init.cat2")                 \
  X(TokenField, fresh_cat3, "word_carry_init.cat3")                 \
  X(TokenField, fresh_number, "word_carry_init.number")             \
  X(TokenField, fresh_clitic, "word_carry_init.clitic")             \
  X(Ptr, phrase_start, "major_phrase_start")                        \
  X(Ptr, phrase_end, "major_phrase_end")                            \
  X(Short, ne_flag, "gcat_sent_flag")                               \
  X(Short, unstressed, "unstressed_level")                          \
  X(Short, stressed, "stressed_level")                              \
  X(Text, liaison_z, "catdict.liaison_z")                           \
  X(Text, liaison_t, "catdict.liaison_t")                           \
  X(Text, liaison_n, "catdict.liaison_n")                           \
  X(Text, liaison_x, "catdict.liaison_x")                           \
  X(Text, liaison_p, "catdict.liaison_p")                           \
  X(Text, nasal_o, "catdict.nasal_o")                               \
  X(Text, proclitic_vowel, "catdict.proclitic_vowel")               \
  X(Text, root, "catdict.root")                                     \
  X(Text, plus_de, "catdict.plus.de")                               \
  X(Text, plus_d, "catdict.plus.d")                                 \
  X(Text, plus_que, "catdict.plus.que")                             \
  X(Text, plus_qu, "catdict.plus.qu")                               \
  X(Text, plus_le, "catdict.plus.le")                               \
  X(Text, plus_la, "catdict.plus.la")                               \
  X(Text, plus_les, "catdict.plus.les")                             \
  X(Text, tout_en, "catdict.tout.en")                               \
  X(Rule, in_quotes, "in_quotes")                                   \
  X(Rule, starts_phrase, "starts_phrase")                           \
  X(Rule, ant_prep, "disambiguate_ant_prep")                        \
  FRFR61_CATEGORY_VALUES(X)                                         \
  FRFR61_CATEGORY_ACTIONS(FREN_CATDICT_ACTION_USE, X)               \
  FRFR61_CATEGORY_BARE_ACTIONS(FREN_CATDICT_BARE_USE, X)            \
  FRFR61_CATEGORY_READING_ACTIONS(FREN_CATDICT_READING_USE, X)      \
  FRFR61_CATEGORY_ANT_ACTIONS(FREN_CATDICT_ANT_USE, X)
RVM_USES(FrenCategoryDictUses, FREN_CATEGORY_DICT_USES);

// The reading an action builds before the tail writes it: value numbers of
// the word's fields, and its stress level.
struct DictReading {
  int32_t category, cat2, cat3, number, clitic, stress;
};

// Puts the phones between the word's marks, then the appended ones (the
// nasal vowel, the liaison consonant) after them, marked.
bool insert_phones(rvm::Rule& r, const FrenCategoryDictUses& u, const rvm::use::Text& phones, DictLiaison liaison,
                   const PtrVar& word, const PtrVar& word_end) {
  uint8_t names[24];
  int32_t count = 0;
  auto add = [&](const rvm::use::Text& t) {
    for (int32_t i = 0; i < t.count && count < static_cast<int32_t>(sizeof names); ++i) names[count++] = t.data()[i];
  };
  add(phones);
  const rvm::use::Text* consonant = nullptr;
  switch (liaison) {
    case DictLiaison::none: break;
    case DictLiaison::z: consonant = &u.liaison_z; break;
    case DictLiaison::t: consonant = &u.liaison_t; break;
    case DictLiaison::x: consonant = &u.liaison_x; break;
    case DictLiaison::p: consonant = &u.liaison_p; break;
    case DictLiaison::n:
    case DictLiaison::on:
    case DictLiaison::ond: consonant = &u.liaison_n; break;
  }
  const bool nasal = liaison == DictLiaison::on || liaison == DictLiaison::ond;
  if (nasal) add(u.nasal_o);
  if (consonant != nullptr) add(*consonant);
  if (!r.insert(u.phone, count, names, word, word_end)) return false;
  if (consonant == nullptr) return true;
  // The appended tokens are the last of the word's phones.
  uint32_t last = r.next_token(r.context(word_end.get(), u.phone, rvm::Dir::left), u.phone, rvm::Dir::left);
  if (last == 0) return false;
  const PtrVar from = r.ptr_local(rvm::tok_left(last)), to = r.ptr_local(rvm::tok_right(last));
  if (!r.mark(u.liaison, from, to)) return false;
  if (liaison == DictLiaison::ond) {
    const uint32_t vowel = r.next_token(rvm::tok_left(last), u.phone, rvm::Dir::left);
    const PtrVar vfrom = r.ptr_local(rvm::tok_left(vowel)), vto = r.ptr_local(rvm::tok_right(vowel));
    if (vowel == 0 || !r.mark(u.denas, vfrom, vto)) return false;
  }
  return true;
}

// plus: ne ... plus is the negation; before de or que, or after an
// article, a comparison; otherwise an adverb of degree.
void read_plus(rvm::Rule& r, const FrenCategoryDictUses& u, DictReading& w, const PtrVar& word, const PtrVar& word_end) {
  w.category = u.cat_adv.value;
  w.cat2 = u.cat2_degree.value;
  if (u.ne_flag.get(r) == 1) {
    w.cat2 = u.cat2_neg.value;
    w.cat3 = u.cat3_vp.value;
    return;
  }
  const uint32_t after = r.next_token(word_end.get(), u.word);
  const uint32_t before = r.token_before(word.get(), u.word);
  auto next_is = [&](const rvm::use::Text& t) { return word_letters_are(r, u, after, t); };
  auto prev_is = [&](const rvm::use::Text& t) { return word_letters_are(r, u, before, t); };
  if (next_is(u.plus_de) || next_is(u.plus_d) || next_is(u.plus_que) || next_is(u.plus_qu) || prev_is(u.plus_le) ||
      prev_is(u.plus_la) || prev_is(u.plus_les))
    w.cat3 = u.cat3_compare.value;
}

// An enumerated field's value by its number (the mark of a one-byte field
// takes a value).
bool mark_value(rvm::Rule& r, const rvm::use::Field& f, int32_t n, const PtrVar& from, const PtrVar& to) {
  rvm::use::Value v;
  v.stream = f.stream;
  v.field = f.field;
  v.value = n;
  return r.mark(v, from, to);
}

bool write_reading(rvm::Rule& r, const FrenCategoryDictUses& u, const DictReading& w, const PtrVar& word,
                   const PtrVar& word_end) {
  return mark_value(r, u.category, w.category, word, word_end) && mark_value(r, u.cat2, w.cat2, word, word_end) &&
         mark_value(r, u.cat3, w.cat3, word, word_end) && mark_value(r, u.number, w.number, word, word_end);
}

bool fren_gramm_cat_dict(rvm::Rule& r, const FrenCategoryDictUses& u, PtrVar word, PtrVar word_end) {
  const int32_t code = r.lookup(u.dict, word, word_end);
  if (code < 0) return false;
  DictReading w{u.cat_undef.value, u.cat2_non.value, u.cat3_no.value,
            u.number_nonapp.value, u.clitic_not.value, u.unstressed.get(r)};
  bool root_morph = true;
  bool found = false;
  // Whether the word is its phrase's only one, read before the phones
  // change the marks around it.
  const bool lone = lang_common::words::one_word_phrase(r, u.word, u.phrase_start, u.phrase_end);

#define FREN_CATDICT_ACTION_CASE(X, act, cat, c2, c3, num, clit, stress, liaison, kind)                     \
  if (!found && code == u.a_##act) {                                                                         \
    found = true;                                                                                            \
    if (!insert_phones(r, u, u.p_##act, DictLiaison::liaison, word, word_end)) return false;                    \
    w = DictReading{u.cat_##cat.value,    u.cat2_##c2.value,    u.cat3_##c3.value,                               \
                u.number_##num.value, u.clitic_##clit.value,                                                 \
                DictStress::stress == DictStress::s ? u.stressed.get(r) : u.unstressed.get(r)};                     \
    if (DictKind::kind == DictKind::sets_ne) u.ne_flag.set(r, 1);                                                    \
    if (DictKind::kind == DictKind::ne_neg && u.ne_flag.get(r) == 1) {                                               \
      w.cat2 = u.cat2_neg.value;                                                                             \
      w.cat3 = u.cat3_vp.value;                                                                              \
    }                                                                                                        \
    if (DictKind::kind == DictKind::ne_part && u.ne_flag.get(r) == 1) {                                              \
      w.category = u.cat_part.value;                                                                         \
      w.cat2 = u.cat2_neg.value;                                                                             \
    }                                                                                                        \
    if (DictKind::kind == DictKind::ne_pro && u.ne_flag.get(r) == 1) {                                               \
      w.category = u.cat_pro.value;                                                                          \
      w.cat2 = u.cat2_neg.value;                                                                             \
    }                                                                                                        \
    if (DictKind::kind == DictKind::adv_before_en &&                                                               \
        word_letters_are(r, u, r.next_token(word_end.get(), u.word), u.tout_en))                             \
      w.category = u.cat_adv.value;                                                                          \
    if (DictKind::kind == DictKind::weak_opening && opens_its_phrase_before_more_words(r, u, word, word_end))  \
      w = DictReading{w.category, w.cat2, w.cat3, w.number, w.clitic, u.unstressed.get(r)};                   \
  }
  FRFR61_CATEGORY_ACTIONS(FREN_CATDICT_ACTION_CASE, X)
#undef FREN_CATDICT_ACTION_CASE

#define FREN_CATDICT_READING_CASE(X, act, cat, c2, c3, num, clit, stress, kind)                \
  if (!found && code == u.a_##act) {                                                           \
    found = true;                                                                              \
    root_morph = false;                                                                        \
    w = DictReading{u.cat_##cat.value,    u.cat2_##c2.value,    u.cat3_##c3.value,                 \
                u.number_##num.value, u.clitic_##clit.value,                                   \
                DictStress::stress == DictStress::s ? u.stressed.get(r) : u.unstressed.get(r)};       \
  }
  FRFR61_CATEGORY_READING_ACTIONS(FREN_CATDICT_READING_CASE, X)
#undef FREN_CATDICT_READING_CASE

#define FREN_CATDICT_BARE_CASE(X, act)      \
  if (!found && code == u.a_##act) {        \
    found = true;                           \
    root_morph = false;                     \
    read_plus(r, u, w, word, word_end);     \
  }
  FRFR61_CATEGORY_BARE_ACTIONS(FREN_CATDICT_BARE_CASE, X)
#undef FREN_CATDICT_BARE_CASE

  // An -ant word that may be a preposition: its decider writes the
  // reading; a present participle takes its own phones and a liaison t.
  // The action ends here, without the tail.
#define FREN_CATDICT_ANT_CASE(X, act, noun)                                                               \
  if (!found && code == u.a_##act) {                                                                       \
    const rvm::IntVar noun_reading = r.int_local(noun);                                                   \
    r.call(u.ant_prep, word, word_end, noun_reading);                                                      \
    const uint32_t token = r.next_token(word.get(), u.word);                                               \
    const bool prespart = token != 0 && r.token_is(token, u.cat3_prespart);                               \
    return insert_phones(r, u, prespart ? u.pp_##act : u.p_##act, prespart ? DictLiaison::t : DictLiaison::none,  \
                         word, word_end) &&                                                                \
           r.insert(u.root, word, word_end);                                                               \
  }
  FRFR61_CATEGORY_ANT_ACTIONS(FREN_CATDICT_ANT_CASE, X)
#undef FREN_CATDICT_ANT_CASE
  if (!found) return false;

  // The tail. A lone word and a word the user stressed keep their stress;
  // a quoted word is read as a fresh word.
  const uint32_t token = r.next_token(word.get(), u.word);
  if (token == 0) return false;
  if (!lone && !r.token_is(token, u.annot_str)) {
    if (r.call(u.in_quotes, word, word_end)) {
      w = DictReading{u.fresh_category.get(r), u.fresh_cat2.get(r), u.fresh_cat3.get(r),
                  u.fresh_number.get(r),   u.fresh_clitic.get(r), w.stress};
    } else if (!r.mark(u.stress_level, w.stress, word, word_end)) {
      return false;
    }
  }
  if (!write_reading(r, u, w, word, word_end)) return false;

  if (w.clitic != u.clitic_not.value) {
    if (!mark_value(r, u.clitic, w.clitic, word, word_end)) return false;
  } else if (r.token_is(token, u.clitic_procl)) {
    // A proclitic with nothing to lean on (another proclitic follows, or
    // its phrase ends) is said with a vowel of its own.
    const uint32_t next = r.next_token(word_end.get(), u.word);
    const bool leans_on_nothing =
        r.token_is(next, u.clitic_procl) || r.boundary_over_marks(word_end.get(), u.word, u.phrase);
    if (leans_on_nothing) {
      r.insert_before(u.proclitic_vowel, word_end);
      if (!r.mark(u.clitic_not, word, word_end)) return false;
    }
  }
  if (root_morph && !r.insert(u.root, word, word_end)) return false;
  if (w.cat2 == u.cat2_neg.value) u.ne_flag.set(r, 0);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(fren_gramm_cat_dict, 12);

}  // namespace frfr61::categories
