// The UK English names of single characters: the character between two
// marks is replaced by the words that name it (British letter names, the
// spelling alphabet in the third spelling mode, signs by their British
// names), with a space before the name. Every test that can refuse a name
// runs before anything is written, so a refusal leaves the input as it was.
#include "Engine/Languages/engb61/text/char_names.inc"
#include "Engine/Languages/english/text/approximate_sign.h"
#include "Engine/Languages/english/text/slash_before_amount.h"
#include "Engine/Languages/common/text/doubled_sign.h"
#include "Engine/Languages/common/text/masked_digits.h"
#include "Engine/Languages/english/text/mark_after_word.h"
#include "Engine/Languages/engb61/text/text_rules.h"
#include "Engine/Languages/common/text/initials.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using namespace ::lang_common::text::numbers;

#define UK_CN_ONE(X, n) X(Action, a_##n, "char_names:" #n) X(Text, n_##n, "char." #n)
#define UK_CN_TWO(X, n) UK_CN_ONE(X, n) X(Text, n2_##n, "char." #n ".2")
#define UK_CN_LETTER(X, n) UK_CN_ONE(X, n) X(Text, n3_##n, "char." #n ".3")

#define CHAR_NAME_USES(X)                                   \
  X(Stream, inp, "inp")                                     \
  X(Stream, word, "word")                                   \
  X(Stream, phrase, "inton_phr")                            \
  X(Dictionary, dict, "char_names")                         \
  X(Value, letter, "inp.character_type=letter")             \
  X(Value, digit, "inp.character_type=digit")               \
  ENGLISH_APPROXIMATE_SIGN_USES(X)                   \
  ENGLISH_SLASH_BEFORE_AMOUNT_USES(X)                \
  X(Value, fraction, "inp.character_type=fraction")         \
  X(Value, upper, "inp.letcase=upper")                      \
  X(Value, lower, "inp.letcase=lower")                      \
  X(Value, acute, "inp.letter_type=acute_acc")              \
  X(Short, spell_mode, "spellout_mode")                     \
  X(Short, mode_0, "spell_mode_off")                        \
  X(Short, mode_1, "spell_mode_1")                          \
  X(Short, mode_3, "spell_mode_3")                          \
  X(Short, hyphen_use, "hyphen_reading")                    \
  X(Short, between_numbers, "hyphen_range")                 \
  X(Short, number_kind, "number_kind")                      \
  X(Short, dash_kind, "dash_kind")                          \
  X(Short, slash_use, "slash_before_measure_seen")          \
  X(Short, measure, "slash_use_measure")                    \
  X(Short, prev_kind, "prev_token_kind")                    \
  X(Short, token_kind, "token_kind")                        \
  X(Short, tk_number, "tk_number")                          \
  X(Short, dialect, "dialect")                              \
  X(Short, reproc_active, "reproc_active")                  \
  X(Short, reproc_address, "reproc_address")                \
  X(Short, british, "dialect_other")                        \
  X(Set, counted, "number_sign_words")                      \
  X(Text, sep, "char_name.separator")                       \
  X(Text, joiner, "char_name.joiner")                       \
  X(Text, apostrophe, "char_name.apostrophe")               \
  X(Text, open_quote, "char_name.open_quote")               \
  X(Text, back_quote, "char_name.back_quote")               \
  X(Text, initial_end, "char_name.initial_end")             \
  X(Text, initial_point, "char_name.initial_point")         \
  X(Text, about, "char.tilde.about")                        \
  X(Text, sections, "char.sections")                        \
  DOUBLED_SIGN_USES(X)                                      \
  X(Text, rating_star, "char.asterisk.rating")              \
  X(Text, asterisk_sign, "char_name.asterisk")               \
  X(Rule, space, "insert_space")                            \
  X(Rule, previous, "find_previous_word")                   \
  X(Rule, extension, "three_letter_extension")              \
  X(Rule, quoted, "in_quotes")                              \
  UK_CHAR_NAME_FIXED(UK_CN_ONE, X)                          \
  UK_CHAR_NAME_LETTER(UK_CN_LETTER, X)                      \
  UK_CHAR_NAME_SHORT(UK_CN_TWO, X)                          \
  UK_CHAR_NAME_DOUBLED(UK_CN_TWO, X)                        \
  UK_CN_LETTER(X, a) UK_CN_LETTER(X, i) UK_CN_LETTER(X, z)  \
  UK_CN_TWO(X, hash) UK_CN_TWO(X, point) UK_CN_TWO(X, slash) UK_CN_TWO(X, apostrophe) \
  UK_CN_TWO(X, hyphen) X(Text, n3_hyphen, "char.hyphen.3")  \
  X(Action, a_silent, "char_names:silent")                  \
  LANG_MASKED_STARS_USES(X)
RVM_USES(CharNameUses, CHAR_NAME_USES);

// The character right of (or left of) a position, when it has the value.
bool after_is(const rvm::Rule& r, const CharNameUses& u, uint32_t pos, const rvm::use::Value& v) {
  const uint32_t c = char_after(r, u.inp, pos);
  return c != 0 && r.token_is(c, v);
}
bool before_is(const rvm::Rule& r, const CharNameUses& u, uint32_t pos, const rvm::use::Value& v) {
  const uint32_t c = char_before(r, u.inp, pos);
  return c != 0 && r.token_is(c, v);
}

// A sign that may be doubled: the first of a pair is left to its caller
// (null), the second takes the plural name.
const rvm::use::Text* doubled(const rvm::Rule& r, const CharNameUses& u, const rvm::PtrVar& from,
                              const rvm::PtrVar& to, const rvm::use::Text& one, const rvm::use::Text& two) {
  const int32_t self = r.token_name(char_after(r, u.inp, from.get()), u.inp);
  const uint32_t next = char_after(r, u.inp, to.get()), prior = char_before(r, u.inp, from.get());
  if (next != 0 && r.token_name(next, u.inp) == self) return nullptr;
  return prior != 0 && r.token_name(prior, u.inp) == self ? &two : &one;
}

// The lone a, which is also a word: named as a letter only where it cannot
// be the article. Null refuses the name. A refusal leaves the letter to be
// read as a word, which only a letter can be: one that a doubled apostrophe
// before it has taken out of the letters (''A) is named, or it would be
// lost.
const rvm::use::Text* letter_a(rvm::Rule& r, const CharNameUses& u, const rvm::PtrVar& from, const rvm::PtrVar& to) {
  const int16_t mode = u.spell_mode.get(r);
  if (mode == u.mode_3.get(r)) return &u.n3_a;
  if (mode == u.mode_1.get(r)) return &u.n_a;
  if (!after_is(r, u, from.get(), u.letter)) return &u.n_a;
  // Written against the letters before it (the names of the letters and
  // digits spelled before it in its token: SW1A, USA) it is no word of its
  // own: left unnamed it would be read as one word with them (onea).
  if (before_is(r, u, from.get(), u.letter)) return &u.n_a;
  // Inside a code of joined parts (x-a-bc) the letter is the code's.
  uint32_t joined = 0;
  if (spells_before(r, u.inp, from.get(), u.joiner) && spells(r, u.inp, to.get(), u.joiner, &joined)) {
    const uint32_t c1 = char_after(r, u.inp, joined), c2 = c1 != 0 ? char_after(r, u.inp, past(c1)) : 0;
    if (c1 != 0 && c2 != 0 && r.token_is(c1, u.letter) && r.token_is(c2, u.letter)) return nullptr;
  }
  if (!spells(r, u.inp, to.get(), u.sep, nullptr)) return &u.n_a;
  if (!after_is(r, u, from.get(), u.upper)) return nullptr;
  if (spells_before(r, u.inp, from.get(), u.apostrophe) || spells_before(r, u.inp, from.get(), u.open_quote) ||
      spells_before(r, u.inp, from.get(), u.back_quote))
    return nullptr;
  // Joined by a hyphen to what stands before it (USB-A, Type-A) it is the
  // kind that names, never an article.
  if (spells_before(r, u.inp, from.get(), u.joiner)) return &u.n_a;
  // A word already built before it in the phrase: the capital A is the
  // article of a line written in capitals (Buy A New Car), before a word
  // that begins with one; before a word written small (Plan A is good,
  // grade A and above) the word before it decides, as below.
  const uint32_t w = r.context(from.get(), u.word, rvm::Dir::left);
  uint32_t next_word = 0;
  const bool capital_next = spells(r, u.inp, to.get(), u.sep, &next_word) && after_is(r, u, next_word, u.upper);
  if (w != 0 && r.token_before(w, u.word) != 0 && r.context(w, u.phrase, rvm::Dir::left) != 0 && capital_next)
    return nullptr;
  if (u.prev_kind.get(r) == u.tk_number.get(r)) return nullptr;
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
  if (!r.call(u.previous, ws, we, from)) return nullptr;
  return before_is(r, u, we.get(), u.lower) ? &u.n_a : nullptr;
}

// The lone I, which is also the pronoun (a refusal, as for the a, only
// where it is still a letter).
const rvm::use::Text* letter_i(rvm::Rule& r, const CharNameUses& u, const rvm::PtrVar& from, const rvm::PtrVar& to) {
  const int16_t mode = u.spell_mode.get(r);
  if (mode == u.mode_3.get(r)) return &u.n3_i;
  if (after_is(r, u, from.get(), u.lower) || !after_is(r, u, from.get(), u.letter)) return &u.n_i;
  if (r.call(u.quoted, from, to)) return &u.n_i;
  // An initial between capitalised names (John I. Smith).
  if (::lang_common::text::initial_between_names(r, u, from.get(), to.get(), u.initial_end)) return &u.n_i;
  // A letter of a dotted initialism (I.D., I.O.U., I.T.): the pronoun is
  // never written with a point and a letter after it. Left to be read as
  // a word there, it would be the pronoun, unstressed and a subject, among
  // the letters named around it.
  uint32_t point_end = 0;
  if (spells(r, u.inp, to.get(), u.initial_point, &point_end) && after_is(r, u, point_end, u.letter)) return &u.n_i;
  if (mode == u.mode_0.get(r)) return nullptr;
  return &u.n_i;
}

bool eng_char_name(rvm::Rule& r, const CharNameUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const int32_t action = r.lookup(u.dict, from, to);
  if (action < 0) return false;
  const int16_t mode = u.spell_mode.get(r);
  if (mode == u.mode_1.get(r) && !after_is(r, u, from.get(), u.digit) && !after_is(r, u, from.get(), u.letter) &&
      !after_is(r, u, from.get(), u.fraction))
    return false;
  if (action == u.a_silent) return true;
  // A masked card's stars before its digits (card ending **** 1234) say nothing.
  if (action == u.a_asterisk && mode != u.mode_3.get(r) &&
      lang_common::text::masked_stars_end(r, lang_common::text::masked_stars(u), from.get()) != 0)
    return true;
  const rvm::use::Text* name = nullptr;
  bool spaced = true;
#define UK_CN_FIXED_CASE(X, n) \
  if (action == u.a_##n) name = &u.n_##n;
  UK_CHAR_NAME_FIXED(UK_CN_FIXED_CASE, X)
#undef UK_CN_FIXED_CASE
#define UK_CN_LETTER_CASE(X, n) \
  if (action == u.a_##n) name = mode == u.mode_3.get(r) ? &u.n3_##n : &u.n_##n;
  UK_CHAR_NAME_LETTER(UK_CN_LETTER_CASE, X)
#undef UK_CN_LETTER_CASE
#define UK_CN_SHORT_CASE(X, n) \
  if (action == u.a_##n) name = mode == u.mode_0.get(r) ? &u.n_##n : &u.n2_##n;
  UK_CHAR_NAME_SHORT(UK_CN_SHORT_CASE, X)
#undef UK_CN_SHORT_CASE
#define UK_CN_DOUBLED_CASE(X, n) \
  if (action == u.a_##n) name = doubled(r, u, from, to, u.n_##n, u.n2_##n);
  UK_CHAR_NAME_DOUBLED(UK_CN_DOUBLED_CASE, X)
#undef UK_CN_DOUBLED_CASE
  if (action == u.a_tilde && english_text::sign_before_number(r, u, to)) name = &u.about;
  if (action == u.a_section && mode != u.mode_3.get(r)) {
    if (lang_common::text::section_sign_beside(r, u, from, to, rvm::Dir::right)) return true;
    if (lang_common::text::section_sign_beside(r, u, from, to, rvm::Dir::left)) name = &u.sections;
  }
  // After its number and before no operand (a 5* hotel, (4*)), a rating's
  // star; against a number or a letter (3*4, 2*x), before a number over a
  // blank (3 * 4), or doubled, the sign keeps its name.
  if (action == u.a_asterisk && u.prev_kind.get(r) == u.tk_number.get(r)) {
    const uint32_t next = char_after(r, u.inp, to.get());
    const int32_t self = r.token_name(char_after(r, u.inp, from.get()), u.inp);
    uint32_t after_sep = 0;
    const bool operand =
        next != 0 && (r.token_is(next, u.digit) || r.token_is(next, u.letter) || r.token_name(next, u.inp) == self ||
                      (spells(r, u.inp, to.get(), u.sep, &after_sep) && after_is(r, u, after_sep, u.digit)));
    if (!operand) name = &u.rating_star;
  }
  if (action == u.a_hash) {
    // Before a digit (over one separator) or after a word that counts
    // things: number; otherwise joined to what it follows.
    uint32_t p = to.get(), after_sep = 0;
    if (spells(r, u.inp, p, u.sep, &after_sep)) p = after_sep;
    const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
    if (after_is(r, u, p, u.digit) ||
        (r.call(u.previous, ws, we, from) && r.in_set(u.counted, u.inp, ws, we))) {
      name = &u.n_hash;
    } else {
      name = &u.n2_hash;
      spaced = false;
    }
  } else if (action == u.a_point) {
    // A point in a web or e-mail address being read is its dot, as it is
    // before a file-name extension; elsewhere it is a full stop.
    const bool address = u.reproc_active.get(r) == u.reproc_address.get(r);
    name = address || r.call(u.extension, to) ? &u.n2_point : &u.n_point;
  } else if (action == u.a_hyphen) {
    name = u.hyphen_use.get(r) == u.between_numbers.get(r) ? &u.n2_hyphen
           : u.number_kind.get(r) == u.dash_kind.get(r)    ? &u.n3_hyphen
                                                           : &u.n_hyphen;
  } else if (action == u.a_apostrophe) {
    name = after_is(r, u, from.get(), u.acute) ? &u.n2_apostrophe : &u.n_apostrophe;
  } else if (action == u.a_slash) {
    const bool per = u.slash_use.get(r) == u.measure.get(r) || english_text::slash_before_amount(r, u, from, to);
    name = per ? &u.n2_slash : &u.n_slash;
  } else if (action == u.a_z) {
    if (mode == u.mode_3.get(r))
      name = &u.n3_z;
    else if (u.dialect.get(r) == u.british.get(r))
      name = &u.n_z;
  } else if (action == u.a_a) {
    name = letter_a(r, u, from, to);
  } else if (action == u.a_i) {
    name = letter_i(r, u, from, to);
  }
  if (name == nullptr) return false;
  // A capital standing alone with a star against it and no operand after
  // it is a grade (an A* in maths, A*-C): the star is read with the letter,
  // where the sign's name was said.
  uint32_t sign_end = 0;
  if (mode != u.mode_3.get(r) && after_is(r, u, from.get(), u.upper) && after_is(r, u, from.get(), u.letter) &&
      !before_is(r, u, from.get(), u.letter) && !before_is(r, u, from.get(), u.digit) &&
      spells(r, u.inp, to.get(), u.asterisk_sign, &sign_end) && !after_is(r, u, sign_end, u.letter) &&
      !after_is(r, u, sign_end, u.digit) && !spells(r, u.inp, sign_end, u.asterisk_sign, nullptr)) {
    const rvm::PtrVar star_from = r.ptr_local(to.get()), star_to = r.ptr_local(sign_end);
    if (r.insert(u.rating_star, star_from, star_to)) r.call(u.space, star_from);
  }
  if ((action == u.a_copyright || action == u.a_registered || action == u.a_trade_mark) &&
      english_text::mark_after_its_word(r, u, from, *name))
    return true;
  if (!r.insert(*name, from, to)) return false;
  if (spaced) r.call(u.space, from);
  return true;
}

#define CHAR_NAME_HOOK_USES(X) X(Rule, eng, "eng_char_name")
RVM_USES(CharNameHookUses, CHAR_NAME_HOOK_USES);

// The language hook: every character this program names is named in
// English.
bool char_name(rvm::Rule& r, const CharNameHookUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  return r.call(u.eng, from, to);
}

}  // namespace

RVM_SHARED_LOCALS(eng_char_name, 8);
RVM_SHARED(char_name);

}  // namespace engb61
