// The Canadian category dictionary: each closed-class word, found whole,
// gets from its action in one step its phones (a liaison consonant, a
// schwa that must stay, a long vowel as phones of their own after the
// word's string), its reading, its stress and a root morph over it. Most
// actions write a fixed reading (dictionary.inc); the others first look
// at the words and characters around the word, or at whether a ne is
// still waiting for the word that completes its negation. A word alone in
// its sentence keeps its stress, so does a word the user stressed or
// accented, and a quoted word is read as a fresh word would be.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "Engine/Languages/frca61/categories/categories.h"
#include "Engine/Languages/frca61/categories/dictionary.inc"
#include "Engine/Languages/frfr61/categories/categories.h"
#include "Engine/Languages/frfr61/categories/dictionary.inc"
#include "Engine/Languages/frfr61/disambiguation/around.h"

namespace frca61::categories {
namespace {

using frfr61::disambiguation::Around;
using rvm::PtrVar;
using rvm::use::Text;
using rvm::use::Value;

#define CA_CATDICT_ACTION_USE(X, code) X(Action, a_##code, "category_dictionary:" #code)
#define CA_CATDICT_PHONES_USE(X, code) X(Text, p_##code, "catdict." #code)

// The sentence's bounds are the pass's: its first word (the sentence's
// origin) and the end of its last (where its phrases stop). The text walk's
// sentence_start has moved past the sentence by the time the pass runs,
// and its sentence_end is not set yet.
#define CANADA_CATEGORY_DICT_USES(X)                              \
  FREN_CATEGORY_DICT_FIELDS(X)                                    \
  X(Fence, fence, "inton_phr")                                    \
  X(Rule, starts_phrase, "starts_phrase")                         \
  X(Value, annot_acc, "word.annot=acc")                           \
  X(Value, annot_str_acc, "word.annot=str_acc")                   \
  X(Value, cat2_presen, "word.cat2=presen")                       \
  X(Value, clitic_encl, "word.clitic=encl")                       \
  X(Value, letter, "inp.character_type=letter")                   \
  X(Value, ph_z, "phone.name=z")                                  \
  X(Value, ph_t, "phone.name=t")                                  \
  X(Value, ph_n, "phone.name=n")                                  \
  X(Value, ph_p, "phone.name=p")                                  \
  X(Value, ph_x, "phone.name=x")                                  \
  X(Value, ph_on, "phone.name=o~")                                \
  X(Value, ph_E, "phone.name=E")                                  \
  X(Value, liaison, "phone.special=liaison")                      \
  X(Value, nondel, "phone.special=nondel")                        \
  X(Value, denas, "phone.special=denas")                          \
  X(Value, long_vowel, "phone.length=long")                       \
  X(TokenField, blank_category, "default_word_vals.category")     \
  X(TokenField, blank_cat2, "default_word_vals.cat2")             \
  X(TokenField, blank_cat3, "default_word_vals.cat3")             \
  X(TokenField, blank_number, "default_word_vals.number")         \
  X(TokenField, blank_clitic, "default_word_vals.clitic")         \
  X(Ptr, sentence_start, "sent_start")                            \
  X(Ptr, sentence_end, "sentence_stop")                           \
  X(Ptr, prev_word, "prev_word")                                  \
  X(Short, ne_pending, "gcat_sent_flag")                          \
  X(Short, destressed, "unstressed_level")                        \
  X(Set, pickup_words, "pickup_words")                            \
  X(Streams, b1, "catdict.b1")                                    \
  X(Streams, b2, "catdict.b2")                                    \
  X(Text, proclitic_vowel, "catdict.proclitic_vowel")             \
  X(Text, root, "catdict.root")                                   \
  X(Text, meme_more, "catdict.148.more")                          \
  X(Text, p204_short, "catdict.204.short")                        \
  X(Text, p205_short, "catdict.205.short")                        \
  CANADA_CATDICT_LITERALS(X)                                      \
  X(Rule, in_quotes, "in_quotes")                                 \
  X(Rule, ant_prep, "disambiguate_ant_prep")                      \
  FRFR61_CATEGORY_VALUES(X)                                       \
  FRCA61_ACTION_CODES(CA_CATDICT_ACTION_USE, X)                   \
  FRCA61_PHONE_CODES(CA_CATDICT_PHONES_USE, X)

// The letter strings the context tests read (dictionary.data says which
// words they are and which way each is read).
#define CA_CATDICT_K_USE(X, n) X(Text, k##n, "catdict.k" #n)
#define CANADA_CATDICT_LITERALS(X) CANADA_CATDICT_K(CA_CATDICT_K_USE, X)
#define CANADA_CATDICT_K(K, X) \
  K(X, 1) K(X, 2) K(X, 3) K(X, 4) K(X, 5) K(X, 6) K(X, 7) K(X, 8) K(X, 9) K(X, 10) K(X, 11) \
  K(X, 12) K(X, 13) K(X, 14) K(X, 15) K(X, 16) K(X, 17) K(X, 18) K(X, 19) K(X, 20) K(X, 21) \
  K(X, 22) K(X, 23) K(X, 24) K(X, 25) K(X, 26) K(X, 27) K(X, 28) K(X, 29) K(X, 30) K(X, 31) \
  K(X, 32) K(X, 33) K(X, 34) K(X, 35) K(X, 36) K(X, 37)
RVM_USES(CanadaCategoryDictUses, CANADA_CATEGORY_DICT_USES);
using U = CanadaCategoryDictUses;

// What a plain row appends after the word's string, and its stress.
enum class Appended : uint8_t { none, z, t, n, p, xk, xkz, on, ond };
enum class Stress : uint8_t { m, z, s };

// The reading an action builds: value numbers of the word's fields and
// the stress level.
struct Reading {
  int32_t category, cat2, cat3, clitic, number, stress;
};

// The phones an action puts between the word's marks: its string, then
// the appended ones, each with the mark it carries.
struct Phones {
  uint8_t names[24]{};
  const Value* marks[24]{};
  int32_t count = 0;

  Phones& add(const Text& t) {
    for (int32_t i = 0; i < t.count && count < 24; ++i) names[count++] = t.data()[i];
    return *this;
  }
  Phones& add(const Value& name, const Value* mark = nullptr) {
    if (count < 24) {
      marks[count] = mark;
      names[count++] = static_cast<uint8_t>(name.value);
    }
    return *this;
  }
};

Phones with_appended(const U& u, const Text& string, Appended app) {
  Phones p;
  p.add(string);
  switch (app) {
    case Appended::none: break;
    case Appended::z: p.add(u.ph_z, &u.liaison); break;
    case Appended::t: p.add(u.ph_t, &u.liaison); break;
    case Appended::n: p.add(u.ph_n, &u.liaison); break;
    case Appended::p: p.add(u.ph_p, &u.liaison); break;
    case Appended::xk: p.add(u.ph_x, &u.nondel); break;
    case Appended::xkz: p.add(u.ph_x, &u.nondel).add(u.ph_z, &u.liaison); break;
    case Appended::on: p.add(u.ph_on).add(u.ph_n, &u.liaison); break;
    case Appended::ond: p.add(u.ph_on, &u.denas).add(u.ph_n, &u.liaison); break;
  }
  return p;
}

// Inserts the phones between the word's marks and marks the appended
// ones; false when the word's range takes no insertion.
bool put(rvm::Rule& r, const U& u, const Phones& p, const PtrVar& word, const PtrVar& word_end) {
  if (!r.insert(u.phone, p.count, p.names, word, word_end)) return false;
  // The phones are the last of the word's: count back from its end.
  uint32_t at = r.context(word_end.get(), u.phone, rvm::Dir::left);
  for (int32_t i = p.count - 1; i >= 0; --i) {
    const uint32_t token = r.next_token(at, u.phone, rvm::Dir::left);
    if (token == 0) return false;
    if (p.marks[i] != nullptr && !r.mark(*p.marks[i], r.ptr_local(rvm::tok_left(token)), r.ptr_local(rvm::tok_right(token))))
      return false;
    at = rvm::tok_left(token);
  }
  return true;
}

bool mark_value(rvm::Rule& r, const rvm::use::Field& f, int32_t n, const PtrVar& from, const PtrVar& to) {
  Value v;
  v.stream = f.stream;
  v.field = f.field;
  v.value = n;
  return r.mark(v, from, to);
}

// The word's surroundings as the context actions read them.
struct Context {
  rvm::Rule& r;
  const U& u;
  Around<U> a;
  const PtrVar& word;
  const PtrVar& word_end;
  uint32_t prev, next;

  Context(rvm::Rule& rule, const U& uses, const PtrVar& w, const PtrVar& e)
      : r(rule), u(uses), a(rule, uses), word(w), word_end(e) {
    prev = a.before(word.get(), false);
    next = a.after(word_end.get(), false);
  }

  // Reading from the mark in the direction, the characters spell the
  // literals one after the other; at_b1 asks that the reading end on a
  // boundary of list B1 (a whole word or ending); the reading's end, when
  // asked for, goes to reached.
  bool reads(uint32_t at, rvm::Dir d, std::initializer_list<const Text*> parts, bool at_b1, uint32_t* reached = nullptr) {
    if (at == 0) return false;
    uint32_t end = 0;
    if (!a.reads(at, d, parts, false, &end)) return false;
    if (reached != nullptr) *reached = end;
    return !at_b1 || r.synced(r.ptr_local(end), u.b1);
  }
  bool before(std::initializer_list<const Text*> parts, bool at_b1 = false, uint32_t* reached = nullptr) {
    return reads(word.get(), rvm::Dir::left, parts, at_b1, reached);
  }
  bool after(std::initializer_list<const Text*> parts, bool at_b1 = false) {
    return reads(word_end.get(), rvm::Dir::right, parts, at_b1);
  }
  // The literal stands next to the word, and a letter beyond it.
  bool before_then_letter(const Text& t) {
    uint32_t end = 0;
    return before({&t}, false, &end) && a.char_is(end, rvm::Dir::left, u.letter);
  }
  bool after_then_letter(const Text& t) {
    uint32_t end = 0;
    return reads(word_end.get(), rvm::Dir::right, {&t}, false, &end) && a.char_is(end, rvm::Dir::right, u.letter);
  }
  // The input right after the next word begins with the literal; the
  // input right before the previous word ends with it.
  bool after_next(const Text& t, bool at_b1) { return next != 0 && reads(rvm::tok_right(next), rvm::Dir::right, {&t}, at_b1); }
  bool before_prev(const Text& t, bool at_b1) { return prev != 0 && reads(rvm::tok_left(prev), rvm::Dir::left, {&t}, at_b1); }
  // The word's characters, read from its start, are the literal's.
  bool chars_are(uint32_t token, const Text& t) { return token != 0 && reads(rvm::tok_left(token), rvm::Dir::right, {&t}, true); }
  bool prev_is(const Value& v) const { return a.is(prev, v); }
  // After a ne, or after the negation's own word (pas, plus ...) spelled
  // so, que is the negation's.
  bool negation_completed() { return prev_is(u.cat2_neg) && a.spelled(prev, u.k11); }
  // The word before is à with an article folded in (au), or en.
  bool after_en_or_au() {
    return prev_is(u.cat2_en) || (prev_is(u.cat2_a) && prev_is(u.cat3_det) && prev_is(u.number_sg));
  }
};

// The action that looked the word up, by its code (0 for none).
int32_t code_of(const U& u, int32_t action) {
#define CA_CATDICT_CODE_CASE(X, code) \
  if (action == u.a_##code) return code;
  FRCA61_ACTION_CODES(CA_CATDICT_CODE_CASE, X)
#undef CA_CATDICT_CODE_CASE
  return 0;
}

// The word's own phone string, by code.
const Text* phones_of(const U& u, int32_t code) {
#define CA_CATDICT_TEXT_CASE(X, n) \
  if (code == n) return &u.p_##n;
  FRCA61_PHONE_CODES(CA_CATDICT_TEXT_CASE, X)
#undef CA_CATDICT_TEXT_CASE
  return nullptr;
}

// The actions whose reading depends on the context. Answers false when an
// insertion the action cannot do without fails; -1 asks the caller to end
// the rule with success at once (the -ant words).
int run_context_action(rvm::Rule& r, const U& u, int32_t code, Reading& w, const PtrVar& word, const PtrVar& word_end) {
  Context c(r, u, word, word_end);
  const Text* own = phones_of(u, code);
  const auto put_own = [&](Appended app = Appended::none) {
    return own != nullptr && put(r, u, with_appended(u, *own, app), word, word_end);
  };
  const auto put_text = [&](const Text& t, Appended app = Appended::none) { return put(r, u, with_appended(u, t, app), word, word_end); };
  const bool ne = u.ne_pending.get(r) == 1;
  const auto set = [&](const Value& cat) { w.category = cat.value; };
  const auto adv_neg_vp = [&] {
    w.category = u.cat_adv.value;
    w.cat2 = u.cat2_neg.value;
    w.cat3 = u.cat3_vp.value;
  };
  const auto adv_place = [&] {
    w.category = u.cat_adv.value;
    w.cat2 = u.cat2_place.value;
    w.stress = 1;
  };
  switch (code) {
    case 13:
    case 268:
      // que: a wh-word, or after a ne (or after the word that completes a
      // negation) the negation's particle.
      if (!put_own()) return 0;
      if (code == 13) w.cat2 = u.cat2_wh.value;
      w.cat3 = u.cat3_que.value;
      if (ne || c.negation_completed()) {
        w.category = u.cat_part.value;
        w.cat2 = u.cat2_neg.value;
      }
      return 1;
    case 29:
      // Unstressed as the first part of a compound.
      if (!put_own()) return 0;
      set(u.cat_adv);
      if (!c.after_then_letter(u.k1)) w.stress = 1;
      return 1;
    case 36:
      if (!put_own(Appended::z)) return 0;
      w.stress = 1;
      set(u.cat_adv);
      if (ne) {
        w.cat2 = u.cat2_neg.value;
        w.cat3 = u.cat3_vp.value;
      } else {
        w.cat2 = u.cat2_degree.value;
      }
      return 1;
    case 39: {
      // au moins, du moins: the comparison, with no liaison.
      const bool fixed = c.before({&u.k2, &u.k3}, true) || c.before({&u.k2, &u.k4}, true);
      if (!put_own(fixed ? Appended::none : Appended::z)) return 0;
      set(u.cat_adv);
      w.cat2 = u.cat2_degree.value;
      w.cat3 = u.cat3_compare.value;
      w.stress = 1;
      return 1;
    }
    case 43: {
      // pas: with no ne before it (the ne is often not said), the
      // negation all the same in most contexts, but after a determiner
      // the noun. The word keeps its reading when its phones cannot go in.
      put_own(Appended::z);
      w.stress = 1;
      if (ne) {
        adv_neg_vp();
        return 1;
      }
      if (c.prev_is(u.cat3_det)) {
        set(u.cat_nounadj);
        w.number = u.number_ambig.value;
      } else if (c.after_next(u.k5, true) || c.after_next(u.k6, true)) {
        adv_neg_vp();
      } else if (c.after_next(u.k7, true) || c.after_next(u.k8, true) || c.after_next(u.k9, true) ||
                 c.after_next(u.k10, true) || c.after_next(u.k11, true) || c.after_next(u.k12, true)) {
        adv_neg_vp();
        w.stress = u.destressed.get(r);
      } else if (c.reads(word_end.get(), rvm::Dir::left, {&u.k13}, false) ||
                 c.reads(word_end.get(), rvm::Dir::left, {&u.k14}, false) ||
                 c.reads(word_end.get(), rvm::Dir::left, {&u.k15}, false)) {
        adv_neg_vp();
      } else if (c.a.near.reaches(word.get(), r.context(u.sentence_start.get(r), u.word))) {
        adv_neg_vp();
      } else if (c.prev_is(u.cat2_be) && c.a.is(c.a.before_token(c.prev, false), u.cat2_ce)) {
        adv_neg_vp();
      } else {
        set(u.cat_nounadj);
        w.number = u.number_ambig.value;
      }
      return 1;
    }
    case 45:
      // plus: no phones of its own, the neighbours decide its sound.
      set(u.cat_adv);
      if (c.prev != 0 && c.a.ends_in(c.prev, {&u.k16})) {
        w.cat2 = u.cat2_neg.value;
      } else if (!ne || c.chars_are(c.next, u.k17)) {
        w.cat2 = u.cat2_degree.value;
        w.cat3 = u.cat3_compare.value;
        w.stress = 1;
      } else {
        w.cat2 = u.cat2_neg.value;
      }
      return 1;
    case 47:
    case 50:
      // point, rien: the negation after a ne, else the noun.
      if (!put_own(code == 47 ? Appended::t : Appended::n)) return 0;
      w.stress = 1;
      if (ne) {
        set(u.cat_adv);
        w.cat2 = u.cat2_neg.value;
        if (code == 50) w.cat3 = u.cat3_vp.value;
      } else {
        set(u.cat_nounadj);
        w.number = u.number_sg.value;
      }
      return 1;
    case 80:
      // nous autres, vous autres, eux autres: the pronoun.
      if (!put_own(Appended::z)) return 0;
      w.stress = 1;
      w.number = u.number_pl.value;
      if (c.chars_are(c.prev, u.k18) || c.chars_are(c.prev, u.k19) || c.chars_are(c.prev, u.k20)) {
        set(u.cat_pro);
        w.cat2 = u.cat2_subj_obj.value;
      } else {
        set(u.cat_nounadj);
      }
      return 1;
    case 98:
    case 144: {
      // je, ce after a verb and its hyphen (ai-je, est-ce): the enclitic,
      // said without its vowel.
      const bool enclitic = c.before_then_letter(u.k1);
      const Text& t = code == 98 ? (enclitic ? u.p_3 : u.p_98) : (enclitic ? u.p_1 : u.p_120);
      if (!put_text(t)) return 0;
      if (code == 98) {
        set(u.cat_pro);
        w.cat2 = u.cat2_subj.value;
      } else {
        set(u.cat_dem);
        w.cat2 = u.cat2_ce.value;
        w.cat3 = u.cat3_det.value;
      }
      w.number = u.number_sg.value;
      w.clitic = enclitic ? u.clitic_encl.value : (code == 144 ? u.clitic_possi.value : w.clitic);
      return 1;
    }
    case 148:
    case 149: {
      // meme, memes: the long E between the word's first phone and its
      // last two. The reading stands when the phones cannot go in.
      Phones p;
      p.add(u.p_148).add(u.ph_E, &u.long_vowel).add(u.meme_more);
      if (code == 149) p.add(u.ph_z, &u.liaison);
      put(r, u, p, word, word_end);
      set(u.cat_adj_adv);
      w.cat2 = u.cat2_meme.value;
      w.number = code == 148 ? u.number_sg.value : u.number_pl.value;
      if (code == 149) w.cat3 = u.cat3_vp.value;
      w.stress = 1;
      return 1;
    }
    case 155:
      // peut-etre, the adverb; else the modal.
      if (c.after({&u.k21}) && put_own()) {
        set(u.cat_adv);
        return 1;
      }
      if (!put_text(u.p_44, Appended::t)) return 0;
      set(u.cat_verb);
      w.cat2 = u.cat2_modal.value;
      w.cat3 = u.cat3_infl.value;
      w.number = u.number_sg.value;
      w.stress = 1;
      return 1;
    case 162:
      // avoir, unstressed in avoir besoin de and the like.
      if (!put_own()) return 0;
      set(u.cat_verb);
      w.cat2 = u.cat2_hav.value;
      w.cat3 = u.cat3_inf.value;
      if (!c.after_next(u.k22, false)) w.stress = 1;
      return 1;
    case 175:
      // etre: the adverb in peut-etre, the noun after a determiner, else
      // the infinitive.
      if (!put_own()) return 0;
      w.stress = 1;
      if (c.before({&u.k23}, true)) {
        set(u.cat_adv);
      } else if (c.before_prev(u.k24, true) || c.prev_is(u.cat3_det)) {
        set(u.cat_nounadj);
      } else if (c.before({&u.k25}) || c.prev_is(u.cat2_le)) {
        set(u.cat_noun_verb);
      } else {
        set(u.cat_verb);
        w.cat2 = u.cat2_be.value;
        w.cat3 = u.cat3_inf.value;
      }
      return 1;
    case 177: {
      // était: stressed first in its phrase, or after a first word that
      // only links it (et, mais ...).
      if (!put_own(Appended::t)) return 0;
      set(u.cat_verb);
      w.cat2 = u.cat2_be.value;
      w.cat3 = u.cat3_infl.value;
      w.number = u.number_sg.value;
      const uint32_t self = c.a.self(word.get());
      uint32_t first = self;
      for (uint32_t p = c.a.before_token(first, true); p != 0; p = c.a.before_token(first, true)) first = p;
      if (first == self ||
          (c.prev != 0 && c.prev == first &&
           r.in_set(u.pickup_words, u.inp, r.ptr_local(rvm::tok_left(first)), r.ptr_local(rvm::tok_right(first)))))
        w.stress = 1;
      return 1;
    }
    case 190:
      // avant, with its liaison t before a hyphen (avant-hier).
      if (!((c.after({&u.k1}) && put_own(Appended::t)) || put_own())) return 0;
      set(u.cat_prep);
      w.stress = 1;
      return 1;
    case 193:
      if (!put_own()) return 0;
      set(c.after({&u.k1}) ? u.cat_nounadj : u.cat_prep);
      w.stress = 1;
      return 1;
    case 194:
    case 206:
    case 208:
    case 229:
    case 241:
    case 244: {
      // The -ant words that may be prepositions: their decider reads them;
      // a present participle takes a liaison t.
      const rvm::IntVar mode = r.int_local(code == 194 || code == 208 ? 0 : 1);
      r.call(u.ant_prep, word, word_end, mode);
      const uint32_t self = c.a.self(word.get());
      if (!put_own(c.a.is(self, u.cat3_prespart) ? Appended::t : Appended::none)) return 0;
      r.insert(u.root, word, word_end);
      return -1;
    }
    case 197:
      // en travers, the adverb; à travers, the preposition.
      if (!put_own()) return 0;
      if (c.prev_is(u.cat2_en)) {
        adv_place();
      } else {
        set(u.cat_prep);
        w.stress = 1;
      }
      return 1;
    case 199:
      // dehors: en dehors, au dehors; en dehors de, the preposition.
      if (!put_own()) return 0;
      w.stress = 1;
      if (c.after_en_or_au()) {
        if (c.after_next(u.k26, true))
          set(u.cat_prep);
        else
          adv_place();
      } else if (c.before_prev(u.k27, true) || c.before_prev(u.k28, true)) {
        adv_place();
      } else {
        set(u.cat_noun_prep);
      }
      return 1;
    case 200:
      if (!put_own()) return 0;
      if (c.after_en_or_au()) {
        adv_place();
      } else {
        set(u.cat_prep);
        w.stress = 1;
      }
      return 1;
    case 204: {
      // dessous: its schwa goes after la-.
      if (!put_text(c.before({&u.k29}, true) ? u.p204_short : u.p_204)) return 0;
      w.stress = 1;
      uint32_t kept = 0;
      const bool compound = c.before({&u.k1, &u.k3}, true, &kept) || c.before({&u.k1, &u.k30}, true, &kept) ||
                            c.before({&u.k1, &u.k31}, true, &kept);
      if (compound) u.prev_word.set(r, kept);
      if (c.prev_is(u.cat2_en) || compound) {
        adv_place();
      } else if (c.before({&u.k32}, true) || c.before({&u.k33}, true)) {
        set(u.cat_prep);
      } else {
        set(u.cat_noun_prep);
      }
      return 1;
    }
    case 205: {
      // dessus: au-dessus, ci-dessus, la-dessus without the schwa.
      const bool compound =
          c.before({&u.k1, &u.k3}, true) || c.before({&u.k1, &u.k30}, true) || c.before({&u.k1, &u.k31}, true);
      if (!put_text(compound ? u.p205_short : u.p_205)) return 0;
      w.stress = 1;
      if (c.before({&u.k34}, true) || c.before({&u.k1, &u.k30}, true) || c.before({&u.k1, &u.k31}, true) ||
          c.before({&u.k1, &u.k28}, true) || c.before({&u.k1, &u.k3}, true) || c.before({&u.k2, &u.k3}, true)) {
        adv_place();
      } else {
        set(u.cat_noun_prep);
      }
      return 1;
    }
    case 211:
      // entre: the verb after a subject pronoun, or before dans.
      if (!put_own()) return 0;
      if ((c.prev_is(u.cat2_subj) && c.prev_is(u.cat_pro)) || c.after({&u.k2, &u.k35}, true)) {
        set(u.cat_verb);
        w.cat3 = u.cat3_infl.value;
        w.number = u.number_sg.value;
      } else {
        set(u.cat_prep);
      }
      return 1;
    case 212:
      if (!put_own()) return 0;
      set(c.before({&u.k36}) ? u.cat_adv : u.cat_noun_prep);
      w.stress = 1;
      return 1;
    case 231:
    case 232:
      // le pour et le contre: the nouns.
      if (!put_own()) return 0;
      if (c.before_prev(u.k37, false)) {
        set(u.cat_nounadj);
        w.stress = 1;
      } else {
        set(u.cat_prep);
        w.stress = code == 231 ? 0 : 1;
      }
      return 1;
    case 118:
      // personne: the negation after a ne, else the noun.
      if (!put_own()) return 0;
      w.number = u.number_sg.value;
      w.stress = 1;
      if (ne) {
        set(u.cat_pro);
        w.cat2 = u.cat2_neg.value;
      } else {
        set(u.cat_nounadj);
      }
      return 1;
    default:
      return 0;
  }
}

// The sentence holds one word: from its start, one word token, then only
// marks up to its end.
bool lone_in_sentence(rvm::Rule& r, const U& u) {
  const uint32_t start = r.context(u.sentence_start.get(r), u.word), end = u.sentence_end.get(r);
  const uint32_t first = start == 0 ? 0 : r.next_token(start, u.word);
  if (first == 0 || end == 0) return false;
  const uint32_t last = r.context(end, u.word, rvm::Dir::left);
  return last == rvm::tok_right(first) || r.only_marks_between(rvm::tok_right(first), last, u.word);
}

bool fren_gramm_cat_dict(rvm::Rule& r, const U& u, PtrVar word, PtrVar word_end) {
  const int32_t code = code_of(u, r.lookup(u.dict, word, word_end));
  if (code == 0) return false;
  Reading w{u.cat_undef.value, u.cat2_non.value, u.cat3_no.value, u.clitic_not.value, u.number_nonapp.value,
            u.destressed.get(r)};

  bool plain = false;
#define CA_CATDICT_PLAIN_CASE(X, n, cat, c2, c3, clit, num, stress, app, kind)                                  \
  if (code == n) {                                                                                            \
    plain = true;                                                                                             \
    if (!put(r, u, with_appended(u, u.p_##n, Appended::app), word, word_end)) return false;                    \
    w = Reading{u.cat_##cat.value,  u.cat2_##c2.value,  u.cat3_##c3.value, u.clitic_##clit.value,              \
                u.number_##num.value, Stress::stress == Stress::s   ? 1                                          \
                                      : Stress::stress == Stress::z ? 0                                          \
                                                                    : u.destressed.get(r)};                       \
    if (std::string_view(#kind) == "sets_ne") u.ne_pending.set(r, 1);                                          \
    if (std::string_view(#kind) == "weak_opening" &&                                                         \
        frfr61::categories::opens_its_phrase_before_more_words(r, u, word, word_end))                           \
      w = Reading{w.category, w.cat2, w.cat3, w.clitic, w.number, u.destressed.get(r)};                        \
  }
  FRCA61_PLAIN_ACTIONS(CA_CATDICT_PLAIN_CASE, X)
#undef CA_CATDICT_PLAIN_CASE
  if (!plain) {
    const int done = run_context_action(r, u, code, w, word, word_end);
    if (done == 0) return false;
    if (done < 0) return true;
  }

  // The common completion. A word alone in its sentence, and a word the
  // user stressed or accented, keep their stress; a quoted word is read
  // as a fresh one.
  const uint32_t token = r.next_token(word.get(), u.word);
  if (token == 0) return false;
  const bool keeps_stress = lone_in_sentence(r, u) ||
                            r.token_is(token, u.annot_str) || r.token_is(token, u.annot_acc) ||
                            r.token_is(token, u.annot_str_acc);
  if (!keeps_stress) {
    if (r.call(u.in_quotes, word, word_end)) {
      w = Reading{u.blank_category.get(r), u.blank_cat2.get(r), u.blank_cat3.get(r), u.blank_clitic.get(r),
                  u.blank_number.get(r), w.stress};
    } else if (!r.mark(u.stress_level, w.stress, word, word_end)) {
      return false;
    }
  }
  if (!(mark_value(r, u.category, w.category, word, word_end) && mark_value(r, u.cat2, w.cat2, word, word_end) &&
        mark_value(r, u.cat3, w.cat3, word, word_end) && mark_value(r, u.number, w.number, word, word_end)))
    return false;
  if (w.clitic != u.clitic_not.value) {
    if (!mark_value(r, u.clitic, w.clitic, word, word_end)) return false;
  } else if (r.token_is(token, u.clitic_procl)) {
    // A proclitic with nothing to lean on (another proclitic follows, or
    // its phrase ends) is said with a vowel of its own.
    const uint32_t next = r.next_token(word_end.get(), u.word);
    if (r.token_is(next, u.clitic_procl) || r.synced(word_end, u.b2) ||
        r.boundary_over_marks(word_end.get(), u.word, u.phrase)) {
      r.insert_before(u.proclitic_vowel, word_end);
      if (!r.mark(u.clitic_not, word, word_end)) return false;
    }
  }
  // A word its action gave no phones (plus) takes no root morph: the word
  // stage then reads it (its homograph entry says it by its neighbours)
  // instead of leaving it unsaid as a word already pronounced.
  if (r.token_after(word.get(), u.phone, word_end.get()) != 0) r.insert(u.root, word, word_end);
  if (w.cat2 == u.cat2_neg.value) u.ne_pending.set(r, 0);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(fren_gramm_cat_dict, 16);

}  // namespace frca61::categories
