// Ordinals: digits (with thousands groups) and an ordinal indicator read
// by the number readers in ordinal mode, the last word then taking the
// indicator's gender (primera).
#include "Engine/Languages/eses61/numbers/ordinals.h"

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/eses61/numbers/readers.h"

namespace eses61::numbers {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

#define ORDINAL_USES(X)                                        \
  X(Stream, inp, "inp")                                        \
  X(Value, digit, "inp.character_type=digit")                  \
  X(Value, letter, "inp.character_type=letter")                \
  X(Value, lower, "inp.letcase=lower")                         \
  X(Value, numbr, "word.reproc=numbr")                         \
  X(TokenField, reproc, "cur_word.reproc")                     \
  X(Short, num_type, "num_type")                               \
  X(Short, num_gender, "num_gender")                           \
  X(Short, masc, "gn_masc")                                    \
  X(Short, fem, "gn_fem")                                      \
  X(Ptr, token_end, "token_end")                               \
  X(Texts, digits, "numbers.digit0..numbers.digit9")           \
  X(Text, group, "numbers.group_separator")                    \
  X(Text, feminine_indicator, "ordinals.feminine_indicator")   \
  X(Text, masculine_indicator, "ordinals.masculine_indicator") \
  X(Text, short_indicator, "ordinals.short_indicator")         \
  X(Texts, masculine_letters, "ordinals.masculine_letters1..ordinals.masculine_letters6") \
  X(Texts, feminine_letters, "ordinals.feminine_letters1..ordinals.feminine_letters6")   \
  X(Text, point, "ordinals.point")                             \
  X(Text, masculine_final, "ordinals.masculine_final")         \
  X(Text, feminine_final, "ordinals.feminine_final")           \
  X(Rule, end_of_word, "end_of_word")                          \
  X(Stream, word, "word")                                      \
  X(Set, degree_before, "ordinals.degree_before")              \
  X(Text, degree_sign, "ordinals.degree_sign")                 \
  X(Text, blank, "blank")                                      \
  X(Text, minute_mark, "tokens.minute_mark")                   \
  X(Rule, digits_reader, "convert_digits")
RVM_USES(OrdinalUses, ORDINAL_USES);

bool is_digit(const rvm::Rule& r, const OrdinalUses& u, uint32_t t) { return t != 0 && r.token_is(t, u.digit); }

// An angle's minutes follow the position, a blank away or against it (42º
// 38' 15"): one or two digits and the minute's mark.
bool minutes_after(const rvm::Rule& r, const OrdinalUses& u, uint32_t at) {
  uint32_t t = r.next_token(at, u.inp);
  if (t != 0 && r.token_named(t, u.blank)) t = r.next_token(rvm::tok_right(t), u.inp);
  int k = 0;
  for (; k < 3 && is_digit(r, u, t); ++k) t = r.next_token(rvm::tok_right(t), u.inp);
  return k > 0 && k < 3 && t != 0 && r.token_named(t, u.minute_mark);
}

// The most digits an ordinal written with its word's last letter alone
// has (1a, 10a).
constexpr int kMostLetterOrdinalDigits = 2;

// One blank after `at`, then a small letter: a word follows the token.
bool small_word_after(const rvm::Rule& r, const OrdinalUses& u, uint32_t at) {
  const uint32_t t = r.next_token(at, u.inp);
  if (t == 0 || !r.token_named(t, u.blank)) return false;
  const uint32_t w = r.next_token(rvm::tok_right(t), u.inp);
  return w != 0 && r.token_is(w, u.letter) && r.token_is(w, u.lower);
}

bool convert_span_ordinal(rvm::Rule& r, const OrdinalUses& u, PtrVar a, PtrVar b) {
  // The digits, then groups of a separator and exactly three digits.
  uint32_t at = a.get();
  int digits = 0;
  bool zero = true;
  for (uint32_t t; is_digit(r, u, t = r.next_token(at, u.inp)); at = rvm::tok_right(t)) {
    ++digits;
    if (digit_value(r, u.digits, t) != 0) zero = false;
  }
  if (digits == 0) return false;
  for (int guard = 0; guard < 8; ++guard) {
    const uint32_t sep = r.next_token(at, u.inp);
    if (sep == 0 || !r.token_named(sep, u.group)) break;
    uint32_t g = rvm::tok_right(sep);
    int k = 0;
    for (uint32_t t; k < 4 && is_digit(r, u, t = r.next_token(g, u.inp)); g = rvm::tok_right(t)) {
      ++k;
      if (digit_value(r, u.digits, t) != 0) zero = false;
    }
    if (k != 3) break;
    at = g;
  }
  const PtrVar n = r.ptr_local(at);
  // The indicator, after the abbreviation point that may stand before it;
  // the masculine one may be the letters of primer and tercer (3.er piso),
  // whose last vowel the noun's agreement takes off, and either may be the
  // ordinal word's last two letters (2do, 1ra).
  uint32_t ind = r.next_token(at, u.inp);
  if (r.token_named(ind, u.point)) ind = r.next_token(rvm::tok_right(ind), u.inp);
  if (ind == 0) return false;
  bool fem = r.token_named(ind, u.feminine_indicator);
  bool apocope = false;
  const PtrVar end = r.ptr_local(rvm::tok_right(ind));
  if (!fem && !r.token_named(ind, u.masculine_indicator)) {
    auto letters = [&](const Text& t) {
      end.set(r, rvm::tok_left(ind));
      return r.consume(t, end);
    };
    bool found = letters(u.short_indicator);
    apocope = found;
    for (const Text& t : u.masculine_letters) found = found || letters(t);
    for (const Text& t : u.feminine_letters) {
      if (found) break;
      found = fem = letters(t);
    }
    // Or the word's last letter alone against one or two digits, as quick
    // writing puts it (1a hora, 3o lugar): only before a word of small
    // letters, since a flat's or a seat's letter after its number ends the
    // text or stands before another code (piso 3a, fila 12a B).
    if (!found && digits <= kMostLetterOrdinalDigits && rvm::tok_left(ind) == at) {
      found = letters(u.masculine_final) || (fem = letters(u.feminine_final));
      if (found && !small_word_after(r, u, end.get())) return false;
    }
    if (!found) return false;
  }
  // The masculine indicator is often written for the degree sign: after a,
  // hasta or a heading's rumbo a number of two digits or more is an oven's
  // or an angle's (hornea a 220º, gira hasta 90º, rumbo 270º), and the
  // sign's reading counts it;
  // a single digit there is as often a place (pasa a 2º). Before an angle's
  // minutes any number is its degrees (42º 38', 0º 2' 30", 42º38'), where
  // an ordinal was read, or the sign went unsaid.
  const bool sign = r.token_named(ind, u.masculine_indicator) && rvm::tok_left(ind) == at;
  if (sign && ((digits >= 2 && ::lang_common::text::word_before_in(r, u, a.get(), u.degree_before)) ||
               minutes_after(r, u, end.get()))) {
    if (!r.call(u.end_of_word, end) && !minutes_after(r, u, end.get())) return false;
    r.insert(u.degree_sign, r.ptr_local(rvm::tok_left(ind)), end);
    return false;
  }
  if (!r.call(u.end_of_word, end)) return false;
  // Nothing is zeroth.
  if (zero) return false;
  u.token_end.set(r, end.get());
  u.num_type.set(r, kOrdinal);
  u.num_gender.set(r, fem ? u.fem.get(r) : u.masc.get(r));
  r.call(u.digits_reader, a, n);
  // The indicator and its point are said by the words: they go.
  r.erase(u.inp, n, end);
  // Its letters er say the short form whatever follows (1.er y 3.er martes:
  // primer y tercer), where primero was read before y.
  if (apocope) {
    const uint32_t last = r.token_before(n.get(), u.inp);
    if (last != 0 && r.token_named(last, u.masculine_final))
      r.erase(u.inp, r.ptr_local(rvm::tok_left(last)), n);
  }
  // A feminine ordinal: each of its words ends in the feminine letter
  // (vigésima primera, not vigésimo primera).
  if (fem) {
    bool changed = false;
    uint32_t at = n.get();
    const PtrVar from = r.ptr_local(), to = r.ptr_local();
    for (int guard = 0; guard < 256 && at != a.get(); ++guard) {
      const uint32_t t = r.token_before(at, u.inp);
      if (t == 0) break;
      // The ordinal's words end at n, whatever follows the indicator there
      // (an apostrophe is a letter: 2ª').
      const uint32_t after = r.next_token(rvm::tok_right(t), u.inp);
      const bool word_end =
          after == 0 || !r.token_is(after, u.letter) || !r.token_between(rvm::tok_right(t), n.get(), u.inp);
      if (r.token_is(t, u.letter) && word_end && r.token_named(t, u.masculine_final)) {
        from.set(r, rvm::tok_left(t));
        to.set(r, rvm::tok_right(t));
        r.insert(u.feminine_final, from, to);
        changed = true;
        at = from.get();
      } else {
        at = rvm::tok_left(t);
      }
    }
    if (!changed) return false;
  }
  u.reproc.set(r, u.numbr.value);
  return b.set(r, end.get());
}

}  // namespace

RVM_SHARED_LOCALS(convert_span_ordinal, 8);

}  // namespace eses61::numbers
