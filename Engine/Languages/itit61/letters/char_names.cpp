// Italian character names: the characters between two positions replaced
// by their spoken name from the character-name dictionary. The letters
// that are Italian words by themselves (a, e, i, o, è) are named only
// while text is spelled out; the digit one takes the form of the number
// one its context asks for; a dash read as a minus or between numbers
// says what its reader made of it; the soft hyphen is silent. A name is
// kept apart from what stands before it, except after a letter and an
// apostrophe inside a word.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/doubled_sign.h"
#include "Engine/Languages/common/text/masked_digits.h"
#include "Engine/Languages/itit61/amounts/amounts.h"
#include "Engine/Languages/itit61/letters/letters.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::letters {
namespace char_names {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

// The names every other action writes, and those written only while text
// is spelled out: the action's name is the name literal's after "char.".
#define ITAL_PLAIN_NAMES(R, X) \
  R(X, b) R(X, c) R(X, d) R(X, f) R(X, g) R(X, h) R(X, j) R(X, k) R(X, l) R(X, m) R(X, n) R(X, p) R(X, q) \
  R(X, r) R(X, s) R(X, t) R(X, u) R(X, v) R(X, w) R(X, x) R(X, y) R(X, z) R(X, a_grave) R(X, i_grave) \
  R(X, o_grave) R(X, u_grave) R(X, e_acute) R(X, o_acute) R(X, a_acute) R(X, i_acute) R(X, u_acute) \
  R(X, a_circumflex) R(X, e_circumflex) R(X, i_circumflex) R(X, o_circumflex) R(X, u_circumflex) R(X, a_tilde) \
  R(X, o_tilde) R(X, a_trema) R(X, e_trema) R(X, i_trema) R(X, o_trema) R(X, u_trema) R(X, a_ring) \
  R(X, ae_ligature) R(X, oe_ligature) R(X, o_slash) R(X, y_acute) R(X, c_cedilla) R(X, eth) R(X, n_tilde) \
  R(X, s_caron) R(X, sharp_s) R(X, thorn) R(X, digit0) R(X, digit2) R(X, digit3) R(X, digit4) R(X, digit5) \
  R(X, digit6) R(X, digit7) R(X, digit8) R(X, digit9) R(X, one_quarter) R(X, one_half) R(X, three_quarters) \
  R(X, comma) R(X, period) R(X, question) R(X, colon) R(X, semicolon) R(X, exclamation) R(X, open_paren) \
  R(X, close_paren) R(X, apostrophe) R(X, hash) R(X, underscore) R(X, grave) R(X, tilde) R(X, asterisk) \
  R(X, at) R(X, open_bracket) R(X, close_bracket) R(X, open_brace) R(X, close_brace) R(X, dollar) R(X, plus) \
  R(X, percent) R(X, per_mille)                                                                               \
  R(X, dagger) R(X, double_dagger) R(X, slash) R(X, equals) R(X, circumflex) R(X, ampersand) R(X, bar)        \
  R(X, backslash) R(X, less)                                                                                 \
  R(X, greater) R(X, double_quote) R(X, euro) R(X, cent) R(X, pound) R(X, yen) R(X, ellipsis) R(X, left_quote) \
  R(X, right_quote) R(X, inverted_exclamation) R(X, inverted_question) R(X, open_guillemet) \
  R(X, close_guillemet) R(X, em_dash) R(X, divided) R(X, times) R(X, plus_minus) R(X, degree) R(X, middle_dot) \
  R(X, superscript_one) R(X, superscript_two) R(X, superscript_three) R(X, ordinal_feminine) \
  R(X, ordinal_masculine) R(X, small_tilde) R(X, trema) R(X, acute) R(X, cedilla) R(X, bullet) \
  R(X, trade_mark) R(X, currency) R(X, broken_bar) R(X, section) R(X, copyright) R(X, not_sign) \
  R(X, registered) R(X, macron) R(X, micro) R(X, paragraph)
#define ITAL_SPELLED_NAMES(R, X) \
  R(X, spelled_a) R(X, spelled_e) R(X, spelled_i) R(X, spelled_o) R(X, spelled_e_grave)
#define ITAL_NAME_ROW(X, n) X(Action, a_##n, "char_names:" #n) X(Text, n_##n, "char." #n)

#define ITAL_CHAR_NAME_USES(X)                               \
  X(Stream, inp, "inp")                                      \
  X(Dictionary, names, "char_names")                         \
  X(Value, letter, "inp.character_type=letter")              \
  X(Value, digit, "inp.character_type=digit")                \
  X(Value, fraction, "inp.character_type=fraction")          \
  X(Ptr, actd_beg, "actd_beg")                               \
  X(Ptr, actd_end, "actd_end")                               \
  X(Short, spell_mode, "spell_mode")                         \
  X(Short, num_kind, "num_kind")                             \
  X(Short, hyphen_between_nums, "hyphen_num_accepted")       \
  X(Streams, word_edges, "char_names.word_edges")            \
  X(Text, elision, "char_names.elision")                     \
  X(Action, a_one, "char_names:one")                         \
  X(Action, a_en_dash, "char_names:en_dash")                 \
  X(Text, n_en_dash, "char.en_dash")                         \
  X(Action, a_hyphen, "char_names:hyphen")                   \
  X(Text, n_minus, "char.minus")                             \
  X(Text, n_hyphen, "char.hyphen")                           \
  X(Text, n_span_to, "char.hyphen_span_to")                  \
  X(Action, a_soft_hyphen, "char_names:soft_hyphen")         \
  X(Rule, number_one, "insert_ital_number_one")              \
  X(Rule, space, "insert_space")                             \
  X(Text, blank, "char_names.blank")                         \
  X(Text, n_diameter, "char.diameter")                       \
  X(Text, n_sections, "char.sections")                       \
  X(Text, n_hash_number, "char.hash_number")                 \
  X(Text, n_tilde_about, "char.tilde_about")                 \
  X(Short, num_digits, "num_digits")                         \
  ITAL_HALF_USES(X)                                          \
  DOUBLED_SIGN_USES(X)                                       \
  LANG_MASKED_STARS_USES(X)                                  \
  ITAL_PLAIN_NAMES(ITAL_NAME_ROW, X) ITAL_SPELLED_NAMES(ITAL_NAME_ROW, X)
RVM_USES(ItalCharNameUses, ITAL_CHAR_NAME_USES);

// The spelling modes: nothing spelled, a code of letters and digits.
constexpr int16_t kSpellingNothing = 0;
constexpr int16_t kSpellingCode = 1;
// The number kind a short dash leaves: the dash was a minus or a range.
constexpr int16_t kAfterShortDash = 6;

// No blank goes before a name that follows a letter and an apostrophe
// inside a word ("l'@").
bool joined_to_elision(rvm::Rule& r, const ItalCharNameUses& u, const PtrVar& at) {
  if (r.synced(at, u.word_edges)) return false;
  const uint32_t mark = r.token_before(at.get(), u.inp);
  return r.token_named(mark, u.elision) && r.token_is(r.token_before(rvm::tok_left(mark), u.inp), u.letter);
}

bool ital_char_name(rvm::Rule& r, const ItalCharNameUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.names, start, end);
  if (action < 0) return false;
  u.actd_beg.set(r, start.get());
  u.actd_end.set(r, end.get());
  const PtrVar at = r.ptr_local(start.get()), to = r.ptr_local(end.get());
  const uint32_t character = r.next_token(at.get(), u.inp);
  if (u.spell_mode.get(r) == kSpellingCode &&
      !(r.token_is(character, u.digit) || r.token_is(character, u.letter) || r.token_is(character, u.fraction)))
    return false;
  if (action == u.a_soft_hyphen) return true;
  // So are a masked card's stars before its digits (carta **** 1234).
  if (action == u.a_asterisk && u.spell_mode.get(r) == kSpellingNothing &&
      lang_common::text::masked_stars_end(r, lang_common::text::masked_stars(u), start.get()))
    return true;
  const Text* name = nullptr;
#define ITAL_PLAIN_CASE(X, n) \
  if (action == u.a_##n) name = &u.n_##n;
  ITAL_PLAIN_NAMES(ITAL_PLAIN_CASE, X)
#undef ITAL_PLAIN_CASE
#define ITAL_SPELLED_CASE(X, n)                                     \
  if (action == u.a_##n) {                                          \
    if (u.spell_mode.get(r) == kSpellingNothing) return false;      \
    name = &u.n_##n;                                                \
  }
  ITAL_SPELLED_NAMES(ITAL_SPELLED_CASE, X)
#undef ITAL_SPELLED_CASE
  // The section sign doubled (§§ 7-9) is its plural, said once: the first
  // says nothing, the second sezioni (sezione sezione was said).
  if (action == u.a_section && u.spell_mode.get(r) == kSpellingNothing) {
    if (lang_common::text::section_sign_beside(r, u, at, to, rvm::Dir::right)) return true;
    if (lang_common::text::section_sign_beside(r, u, at, to, rvm::Dir::left)) name = &u.n_sections;
  }
  // Right before a number the hash is the number's word (cane #14:
  // numero quattordici), where cancelletto was said; a tag's or a key's
  // keeps its name.
  if (action == u.a_hash && u.spell_mode.get(r) == kSpellingNothing) {
    const uint32_t next = r.next_token(end.get(), u.inp);
    if (next != 0 && r.token_is(next, u.digit)) name = &u.n_hash_number;
  }
  // So is the tilde's right before a number, an approximation
  // (installazione ~5 min: circa cinque minuti), where its name was said.
  if (action == u.a_tilde && u.spell_mode.get(r) == kSpellingNothing) {
    const uint32_t next = r.next_token(end.get(), u.inp);
    if (next != 0 && r.token_is(next, u.digit)) name = &u.n_tilde_about;
  }
  // The slashed o before a number, a blank apart or none, is the
  // diameter's (Ø 27,2 mm, Ø27).
  if (action == u.a_o_slash) {
    uint32_t next = r.next_token(end.get(), u.inp);
    for (int n = 0; n < 4 && next != 0 && r.token_named(next, u.blank); ++n)
      next = r.next_token(rvm::tok_right(next), u.inp);
    if (next != 0 && r.token_is(next, u.digit)) name = &u.n_diameter;
  }
  // A half alone before the word it halves agrees with it (½ tazza: mezza
  // tazza, ½ kg: mezzo chilogrammo), where un mezzo was said; after a
  // number (2 ½) or with no word after it, it stays un mezzo.
  if (action == u.a_one_half && u.num_digits.get(r) == 0 && u.spell_mode.get(r) == kSpellingNothing) {
    if (const rvm::use::Text* half = itit61::amounts::half_before_word(r, u, end.get())) name = half;
  }
  const bool after_dash = u.num_kind.get(r) == kAfterShortDash;
  if (action == u.a_one) {
    r.call(u.number_one, at, to);
  } else if (action == u.a_en_dash) {
    if (!after_dash && !r.insert(u.n_en_dash, at, to)) return false;
  } else if (action == u.a_hyphen) {
    // 2: the hyphen of a span of clock times after dalle.
    if (u.hyphen_between_nums.get(r) == 2) {
      if (!r.insert(u.n_span_to, at, to)) return false;
    } else if (u.hyphen_between_nums.get(r) != 1) {
      const bool minus = after_dash && r.insert(u.n_minus, at, to);
      if (!minus && !r.insert(u.n_hyphen, at, to)) return false;
    }
  } else if (name == nullptr || !r.insert(*name, at, to)) {
    return false;
  }
  if (!joined_to_elision(r, u, at)) r.call(u.space, at);
  return true;
}

#define CHAR_NAME_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "ital_char_name")
RVM_USES(CharNameHookUses, CHAR_NAME_HOOK_USES);

}  // namespace
}  // namespace char_names

RVM_SHARED_AS(ital_char_name, char_names::ital_char_name);
RVM_SHARED_AS(char_name, (lang_common::frame::language_making_hook<char_names::CharNameHookUses>));

}  // namespace itit61::letters
