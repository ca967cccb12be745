// Finnish character names: the character between two positions replaced
// by its Finnish name from the character-name dictionary, a blank kept
// before it. A hyphen says "miinus" before a negative number; the
// apostrophe typed as an accent is the accent; a full stop before another
// one is left to its reader, and after one it is the dots; the soft
// hyphen and the no-break space say nothing. The last name of a spelled
// run that ends in a consonant takes a linking vowel before a consonant
// ending ("NHL:ssä": än hoo äl-ä-ssä), in the harmony of the name.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/fifi/letters/chars.h"
#include "Engine/Languages/fifi/letters/letters.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letters {
namespace char_names {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

// The names every other action writes, by the harmony of their vowels
// (front or neutral, back); an action's name is the name literal's after
// "name.".
#define FIN_FRONT_NAMES(R, X) \
  R(X, b) R(X, c) R(X, d) R(X, e) R(X, f) R(X, g) R(X, i) R(X, j) R(X, l) R(X, m) R(X, n) R(X, p) R(X, r)  \
  R(X, s) R(X, t) R(X, v) R(X, x) R(X, y) R(X, z) R(X, a_diaeresis) R(X, o_diaeresis) R(X, a_circumflex)  \
  R(X, e_circumflex) R(X, i_circumflex) R(X, o_circumflex) R(X, u_circumflex) R(X, o_tilde) R(X, e_diaeresis)  \
  R(X, i_diaeresis) R(X, o_slash) R(X, c_cedilla) R(X, eth) R(X, n_tilde) R(X, digit1) R(X, digit4)  \
  R(X, digit5) R(X, digit7) R(X, digit9) R(X, question) R(X, space) R(X, tilde) R(X, at) R(X, circumflex)  \
  R(X, less) R(X, cent) R(X, yen) R(X, ellipsis) R(X, inverted_question) R(X, one_quarter)  \
  R(X, middle_dot) R(X, superscript_one) R(X, superscript_two) R(X, superscript_three) R(X, small_tilde)  \
  R(X, diaeresis) R(X, cedilla) R(X, bullet) R(X, section) R(X, copyright)  \
  R(X, registered) R(X, micro) 
#define FIN_BACK_NAMES(R, X) \
  R(X, a) R(X, h) R(X, k) R(X, o) R(X, q) R(X, u) R(X, w) R(X, a_ring) R(X, a_grave) R(X, e_grave)  \
  R(X, i_grave) R(X, o_grave) R(X, u_grave) R(X, a_acute) R(X, e_acute) R(X, i_acute) R(X, o_acute)  \
  R(X, u_acute) R(X, a_tilde) R(X, u_diaeresis) R(X, ae) R(X, oe) R(X, y_acute) R(X, s_caron) R(X, sharp_s)  \
  R(X, thorn) R(X, digit0) R(X, digit2) R(X, digit3) R(X, digit6) R(X, digit8) R(X, comma) R(X, colon)  \
  R(X, semicolon) R(X, exclamation) R(X, open_paren) R(X, close_paren) R(X, hash) R(X, underscore) R(X, ampersand)  \
  R(X, grave) R(X, asterisk) R(X, open_bracket) R(X, close_bracket) R(X, open_brace) R(X, close_brace)  \
  R(X, dollar) R(X, plus) R(X, percent) R(X, per_mille)                                                       \
  R(X, dagger) R(X, double_dagger) R(X, slash) R(X, equals) R(X, bar)                                         \
  R(X, backslash) R(X, greater)                                                                         \
  R(X, double_quote) R(X, euro) R(X, pound) R(X, left_double_quote) R(X, right_double_quote)  \
  R(X, inverted_exclamation) R(X, open_guillemet) R(X, close_guillemet) R(X, en_dash) R(X, em_dash)  \
  R(X, one_half) R(X, three_quarters) R(X, divided) R(X, times) R(X, plus_minus) R(X, degree)  \
  R(X, ordinal_feminine) R(X, ordinal_masculine) R(X, acute) R(X, trade_mark) R(X, currency) R(X, broken_bar)  \
  R(X, not_sign) R(X, macron) R(X, pilcrow) 
#define FIN_NAME_ROW(X, n) X(Action, a_##n, "char_names:" #n) X(Text, n_##n, "name." #n)

#define FIN_CHAR_NAME_USES(X)                          \
  X(Stream, inp, "inp")                                \
  X(Dictionary, names, "char_names")                   \
  X(Value, letter, "inp.character_type=letter")        \
  X(Value, digit, "inp.character_type=digit")          \
  X(Value, fraction, "inp.character_type=fraction")    \
  X(Value, con, "inp.letter_type=con")                 \
  X(Value, acute_acc, "inp.letter_type=acute_acc")     \
  X(Short, mode, "single_char_mode")                   \
  X(Short, alphanum_mode, "alphanum_char_mode")        \
  X(Short, token_kind, "token_kind")                   \
  X(Short, letters_kind, "letter_sequence_kind")       \
  X(Short, number_type, "number_type")                 \
  X(Short, minus_type, "minus_number_type")            \
  X(Short, front, "harmony_class_1")                   \
  X(Short, back, "harmony_class_2")                    \
  X(Ptr, sequence_end, "letter_sequence_end")          \
  X(Action, a_silent, "char_names:silent")             \
  X(Action, a_hyphen, "char_names:hyphen")             \
  X(Text, n_minus, "name.minus")                       \
  X(Text, n_hyphen, "name.hyphen")                     \
  X(Text, sign_percent, "name.sign_percent")           \
  X(Text, sign_per_mille, "name.sign_per_mille")       \
  X(Action, a_apostrophe, "char_names:apostrophe")     \
  X(Text, n_apostrophe, "name.apostrophe")             \
  X(Action, a_period, "char_names:period")             \
  X(Text, q, "name.period_mark")                       \
  X(Text, n_period, "name.period")                     \
  X(Text, n_dots, "name.dots")                         \
  X(Short, previous_kind, "previous_token_kind")       \
  X(Short, number_kind, "number_token_kind")           \
  X(Text, power_one, "name.power_one")                 \
  X(Text, power_two, "name.power_two")                 \
  X(Text, power_three, "name.power_three")             \
  X(Text, diameter, "name.diameter")                   \
  X(Text, hash_number, "name.hash_number")             \
  X(Value, blank, "inp.name= ")                        \
  X(Rule, vowel, "insert_harmonic_vow")                \
  X(Rule, space, "insert_space")                       \
  FIN_FRONT_NAMES(FIN_NAME_ROW, X) FIN_BACK_NAMES(FIN_NAME_ROW, X)
RVM_USES(FinCharNameUses, FIN_CHAR_NAME_USES);

bool fin_char_name(rvm::Rule& r, const FinCharNameUses& u, PtrVar start, PtrVar end) {
  const int32_t action = r.lookup(u.names, start, end);
  if (action < 0) return false;
  const uint32_t character = r.next_token(start.get(), u.inp);
  if (u.mode.get(r) == u.alphanum_mode.get(r) &&
      !(r.token_is(character, u.digit) || r.token_is(character, u.letter) || r.token_is(character, u.fraction)))
    return false;
  if (action == u.a_silent) return true;
  const Text* name = nullptr;
  int16_t harmony = 0;
#define FIN_FRONT_CASE(X, n) \
  if (action == u.a_##n) name = &u.n_##n;
  FIN_FRONT_NAMES(FIN_FRONT_CASE, X)
#undef FIN_FRONT_CASE
#define FIN_BACK_CASE(X, n)       \
  if (action == u.a_##n) {        \
    name = &u.n_##n;              \
    harmony = u.back.get(r);      \
  }
  FIN_BACK_NAMES(FIN_BACK_CASE, X)
#undef FIN_BACK_CASE
  // A superscript one, two or three right after the number just read is
  // its power (2³: kaksi potenssiin kolme), as the powers admission reads
  // (10⁶) are; it read as the sign's name. After a letter (x²) the sign
  // keeps its name, and a unit's (m²) never reaches here.
  if (u.previous_kind.get(r) == u.number_kind.get(r)) {
    if (action == u.a_superscript_one) name = &u.power_one;
    if (action == u.a_superscript_two) name = &u.power_two;
    if (action == u.a_superscript_three) name = &u.power_three;
  }
  // The slashed o standing before a number is the diameter's sign (Ø 8
  // mm: halkaisija kahdeksan millimetriä), where the Norwegian letter was
  // named; in a word it stays the letter.
  if (action == u.a_o_slash) {
    uint32_t next = r.next_token(end.get(), u.inp);
    if (next != 0 && r.token_is(next, u.blank)) next = r.next_token(rvm::tok_right(next), u.inp);
    const uint32_t left = r.next_token(start.get(), u.inp, rvm::leftwards);
    if (next != 0 && r.token_is(next, u.digit) && !(left != 0 && r.token_is(left, u.letter))) name = &u.diameter;
  }
  // Right before a number the hash is the number's word (koira #14:
  // numero neljätoista), where ristikkomerkki was said; a tag's or a
  // code's keeps its name.
  if (action == u.a_hash && u.mode.get(r) != u.alphanum_mode.get(r)) {
    const uint32_t next = r.next_token(end.get(), u.inp);
    if (next != 0 && r.token_is(next, u.digit)) name = &u.hash_number;
  }
  if (action == u.a_hyphen) name = u.number_type.get(r) == u.minus_type.get(r) ? &u.n_minus : &u.n_hyphen;
  // Between a word and the percent or per mille sign (Vero-%) the hyphen
  // is a compound's seam and says nothing (vero prosentti).
  if (action == u.a_hyphen) {
    const uint32_t sign = r.next_token(end.get(), u.inp);
    if (r.token_is(r.next_token(start.get(), u.inp, rvm::leftwards), u.letter) &&
        (r.token_named(sign, u.sign_percent) || r.token_named(sign, u.sign_per_mille)))
      return true;
  }
  // The accent sign shares the apostrophe's entry.
  if (action == u.a_apostrophe) name = r.token_is(character, u.acute_acc) ? &u.n_acute : &u.n_apostrophe;
  if (action == u.a_period) {
    if (r.token_named(r.next_token(end.get(), u.inp), u.q)) return false;
    name = r.token_named(r.next_token(start.get(), u.inp, rvm::leftwards), u.q) ? &u.n_dots : &u.n_period;
  }
  const PtrVar at = r.ptr_local(start.get()), to = r.ptr_local(end.get());
  if (name == nullptr || !r.insert(*name, at, to)) return false;
  if (u.token_kind.get(r) == u.letters_kind.get(r)) {
    const uint32_t last = r.next_token(to.get(), u.inp, rvm::leftwards);
    const uint32_t sep = r.next_token(u.sequence_end.get(r), u.inp);
    const uint32_t next = sep == 0 ? 0 : r.next_token(rvm::tok_right(sep), u.inp);
    if (r.token_is(last, u.con) && chars::same_place(r, u.inp, to.get(), u.sequence_end.get(r)) && sep != 0 &&
        r.token_is(next, u.con)) {
      const rvm::ShortVar h = r.short_local(harmony != 0 ? harmony : u.front.get(r));
      r.call(u.vowel, to, h);
    }
  }
  r.call(u.space, at);
  return true;
}

#define CHAR_NAME_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "fin_char_name")
RVM_USES(CharNameHookUses, CHAR_NAME_HOOK_USES);

}  // namespace
}  // namespace char_names

RVM_SHARED_AS(fin_char_name, char_names::fin_char_name);
// The hook of the shared character readers: in another language it
// succeeds having named nothing.
RVM_SHARED_AS(char_name, (lang_common::frame::language_making_hook<char_names::CharNameHookUses>));

}  // namespace fifi::letters
