// Brackets and short dashes in German text. An opening bracket ends the
// phrase before a parenthetical remark, a closing one makes the remark's
// end a comma-like break unless the sentence ends there; a bracket inside
// quotes or inside a word ("Freund(in)") is read by its name. A short dash
// before a number is its minus or a range, a spaced one between words a
// comma-like break, one inside a word or before its second part ("Ein-
// und Ausgang") is silent.
#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/dede61/text/chars.h"
#include "Engine/Languages/dede61/text/text.h"

namespace dede61::text {
namespace {

#define GER_PARENTHESIS_USES(X)                           \
  X(Stream, inp, "inp")                                   \
  X(Stream, word, "word")                                 \
  X(Stream, phrase, "inton_phr")                          \
  X(Value, punct, "inp.character_type=punct")             \
  X(Ptr, sentinel, "input_sentinel")                      \
  X(Text, open, "sentence.open")                          \
  X(Text, close_a, "sentence.close_a")                    \
  X(Text, quote_a, "sentence.quote_a")                    \
  X(Text, quote_b, "sentence.quote_b")                    \
  X(Text, open_pair, "sentence.open_pair")                \
  X(Short, phrase_end, "phrase_final_punctuation")        \
  X(Value, comma, "inton_phr.type=,")                     \
  X(Rule, in_quotes, "in_quotes")                         \
  X(Rule, end_of_word, "end_of_word")                     \
  X(Rule, beg_of_word, "beg_of_word")                     \
  X(Rule, end_of_sentence, "end_of_sentence")             \
  X(Rule, by_name, "single_chars")                        \
  X(Rule, skip_delimiters, "skip_delimiters")             \
  X(Rule, final_structure, "build_phrase_final_structure")
RVM_USES(GerParenthesisUses, GER_PARENTHESIS_USES);

bool parenthesis(rvm::Rule& r, const GerParenthesisUses& u, rvm::PtrVar p, rvm::PtrVar q) {
  r.clear_fence();
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  uint32_t x = p.get();
  if (in.take_run(x, {&u.open}) > 0) {
    // 1. Opening brackets.
    uint32_t pair = p.get();
    if (r.on_stream(p.get(), u.word.number) && in.take(pair, u.open_pair)) {
      q.set(r, pair);
      return true;
    }
    const rvm::PtrVar after = r.ptr_local(x);
    if (r.call(u.in_quotes, p, after)) {
      // A bracket that opens a quoted word inside the quotes ('(x') is no
      // bracket of a remark.
      uint32_t y = x;
      const rvm::PtrVar past = r.ptr_local();
      const bool opens_quoted_word = in.take_any(y, {&u.quote_a, &u.quote_b}) && (past.set(r, y), true) &&
                                     !r.call(u.end_of_word, past);
      if (!opens_quoted_word) {
        r.call(u.by_name, p, after);
        q.set(r, x);
        return true;
      }
    }
    // A remark begins: the phrase before it ends here, unless a phrase
    // boundary already stands at the word before the brackets.
    if (!in.phrase_ends_before(x, u.word.number, u.phrase.number)) r.call(u.final_structure, after);
    q.set(r, x);
    return true;
  }
  // 2. A closing bracket.
  if (!in.take(x, u.close_a)) return false;
  const rvm::PtrVar after = r.ptr_local(x);
  if (r.call(u.in_quotes, p, after)) {
    uint32_t y = p.get();
    const rvm::PtrVar before_quote = r.ptr_local();
    const bool closes_quoted_word = in.take_left_any(y, {&u.quote_a, &u.quote_b}) &&
                                    (before_quote.set(r, y), true) && !r.call(u.beg_of_word, before_quote);
    if (!closes_quoted_word) {
      r.call(u.by_name, p, after);
      q.set(r, x);
      return true;
    }
  }
  if (!r.call(u.end_of_word, after)) {
    r.call(u.by_name, p, after);
    q.set(r, x);
    return true;
  }
  r.call(u.skip_delimiters, after);
  q.set(r, after.get());
  if (in.next_is(after.get(), u.punct) || in.at_sentinel(after.get()) || r.call(u.end_of_sentence, after)) return true;
  u.phrase_end.set(r, static_cast<int16_t>(u.comma.value));
  return true;
}

#define GER_SHORTDASH_USES(X)                        \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Value, digit, "inp.character_type=digit")        \
  X(Value, letter, "inp.character_type=letter")      \
  X(Value, punct, "inp.character_type=punct")        \
  X(Ptr, sentinel, "input_sentinel")                 \
  X(Ptr, input_start, "input_start")                 \
  X(Text, sep, "sentence.sep")                       \
  X(Text, quote_a, "sentence.quote_a")               \
  X(Text, close_a, "sentence.close_a")               \
  X(Text, dash_follow, "sentence.dash_follow")       \
  X(Text, percent, "compounds.sign")                 \
  X(Text, per_mille, "compounds.mille_sign")         \
  X(Text, euro_sign, "money.sign")                   \
  X(Text, hyphen, "ranges.hyphen")                   \
  EQUATION_STOP_USES(X)                              \
  X(Short, previous_kind, "previous_token_kind")     \
  X(Short, number_kind, "token_kind_number")         \
  X(Short, token_kind, "token_kind")                 \
  X(Short, ordinal_form, "ordinal_form")             \
  X(Short, phrase_end, "phrase_final_punctuation")   \
  X(Value, comma, "inton_phr.type=,")                \
  X(Rule, in_quotes, "in_quotes")                    \
  X(Rule, by_name, "single_chars")                   \
  X(Rule, previous_word, "find_previous_word")       \
  X(Set, grade_words, "sentence.grade_words")        \
  X(Text, grade_scale_spelled, "sentence.grade_scale_spelled") \
  SIGN_NAME_USES(X)
RVM_USES(GerShortdashUses, GER_SHORTDASH_USES);

// The kind of token a spaced dash between words is, and the form a number
// after a dash that joins no word is read in (its minus).
constexpr int16_t kDashTokenKind = 13;
constexpr int16_t kMinusOrdinalForm = 6;

// From x to the equals sign stand only an equation's terms: no run of two
// letters or more, which a word or a name writes (ICE-3 fuhr ab, Preis =
// 20 keeps the name's number; 3x-7y = 11 is an equation's).
bool only_terms_to_equals(const InputChars& in, const GerShortdashUses& u, uint32_t x) {
  constexpr int kEquationReach = 48;
  int letters = 0;
  for (int n = 0; n < kEquationReach; ++n) {
    const uint32_t c = in.after(x);
    if (c == 0) return false;
    if (in.is(c, u.equals)) return true;
    letters = in.is(c, u.letter) ? letters + 1 : 0;
    if (letters > 1) return false;
    x = rvm::tok_right(c);
  }
  return false;
}

// The dash at p is written against a number read as its words, after a
// mark's or a grade's word (Note 2-, UIAA 6-): the grade's minus.
bool after_grade(rvm::Rule& r, const GerShortdashUses& u, const InputChars& in, const rvm::PtrVar& p) {
  if (u.previous_kind.get(r) != u.number_kind.get(r) || !in.is(in.before(p.get()), u.letter)) return false;
  const rvm::PtrVar word_start = r.ptr_local(), word_end = r.ptr_local(), from = r.ptr_local(p.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  from.set(r, word_start.get());
  if (!r.call(u.previous_word, word_start, word_end, from)) return false;
  if (r.in_set(u.grade_words, u.inp.number, word_start, word_end)) return true;
  uint32_t x = in.left_of(word_end.get(), u.grade_scale_spelled.count);
  return x != 0 && in.take(x, u.grade_scale_spelled) && x == word_end.get();
}

bool shortdash(rvm::Rule& r, const GerShortdashUses& u, rvm::PtrVar p, rvm::PtrVar q) {
  r.clear_fence();
  const InputChars in(r, u.inp.number, u.sentinel.get(r));
  auto by_name = [&] {
    r.call(u.by_name, p, q);
    return true;
  };
  const uint32_t after = q.get();
  // 1. A digit follows: the minus of a number no word ends before, nor
  // the name of a sign read alone (&-5), else a range or a compound with
  // a number, which the number rules read. A sentence's start is a word
  // boundary too, but no word ends there: the dash that opens a sentence
  // ("Gut. -5 Grad") is the number's minus, and left silent it read -5
  // as 5.
  // A power's words or an unknown end before the dash too (2²-3² = -5
  // reaches the dash as zwei hoch zwei-3; x-4 = 0): with an equals sign
  // later in the stretch, past the equation's terms alone, it is the
  // equation's minus, where it was silent; without one a name's number
  // keeps the compound (ICE-3).
  if (in.next_is(after, u.digit)) {
    if (r.on_stream(p.get(), u.word.number) && !lang_common::text::sign_name_ends_at(r, u, p.get()) &&
        r.context(p.get(), u.word.number, rvm::leftwards) != u.input_start.get(r) &&
        !(lang_common::text::equation_follows(r, u, q) && only_terms_to_equals(in, u, q.get())))
      return true;
    u.ordinal_form.set(r, kMinusOrdinalForm);
    return by_name();
  }
  // 2. Blanks, then a digit. With a blank before it too and an equals sign
  // later in the stretch, the dash is the equation's minus (5 - 3 = 2,
  // 3x - 7 = 11: minus), read as the number's minus above; a score's
  // (gewann 5 - 3) keeps its name.
  uint32_t x = after;
  if (in.take_run(x, {&u.sep}) > 0 && in.next_is(x, u.digit)) {
    uint32_t left = p.get();
    if (in.take_left(left, u.sep) && lang_common::text::equation_follows(r, u, r.ptr_local(x)))
      u.ordinal_form.set(r, kMinusOrdinalForm);
    return by_name();
  }
  // 3. In quotes.
  if (r.call(u.in_quotes, p, q)) return by_name();
  // 4. At the start of the text.
  if (r.context(p.get(), u.word.number, rvm::leftwards) == u.input_start.get(r)) return true;
  // 5. A spaced dash: a comma-like break.
  uint32_t left = p.get();
  const uint32_t dash = in.after(p.get());
  x = after;
  if (in.take_left(left, u.sep) && dash != 0 && rvm::tok_right(dash) == after &&
      (in.take(x, u.sep) || in.at_sentinel(after))) {
    u.token_kind.set(r, kDashTokenKind);
    u.phrase_end.set(r, static_cast<int16_t>(u.comma.value));
    return true;
  }
  // 6. Blanks, then a letter or the end of the input: silent, but for a
  // grade's minus (Note 2-, UIAA 6- bewertet), where nothing was said.
  x = after;
  in.take_run(x, {&u.sep});
  if ((in.next_is(x, u.letter) || in.at_sentinel(x) || in.next_is(x, u.punct)) && after_grade(r, u, in, p)) {
    u.ordinal_form.set(r, kMinusOrdinalForm);
    return by_name();
  }
  if (in.next_is(x, u.letter) || in.at_sentinel(x)) return true;
  // 7. Punctuation ends the word after the dash, and a letter or digit
  // stands before it (blanks between allowed).
  const uint32_t mark = in.after(after);
  if (in.is(mark, u.punct)) {
    x = rvm::tok_right(mark);
    if (in.take(x, u.sep) || in.at_sentinel(x)) {
      left = p.get();
      in.take_run_left(left, {&u.sep});
      const uint32_t c = in.before(left);
      if (in.is(c, u.letter) || in.is(c, u.digit)) return true;
    }
  }
  // 8. A quotation mark, after a blank or not.
  x = after;
  in.take(x, u.sep);
  if (in.take(x, u.quote_a)) return true;
  // 9. A closing bracket or a slash before a letter goes with the dash.
  x = after;
  if (in.take_any(x, {&u.close_a, &u.dash_follow}) && in.next_is(x, u.letter)) {
    q.set(r, x);
    return true;
  }
  // A percent, per-mille or euro sign written between hyphens after a
  // number is a compound's part (5-%-Hürde: fünf Prozent Hürde, das
  // 49-€-Ticket); the dash before the sign joins as the one after it does.
  x = after;
  const bool after_number = in.is(in.before(p.get()), u.digit) || u.previous_kind.get(r) == u.number_kind.get(r);
  if (after_number && in.take_any(x, {&u.percent, &u.per_mille, &u.euro_sign}) && in.take(x, u.hyphen) &&
      in.next_is(x, u.letter))
    return true;
  // 10. Otherwise the dash is read by its name.
  return by_name();
}

}  // namespace

RVM_SHARED(parenthesis);
RVM_SHARED_LOCALS(shortdash, 16);

}  // namespace dede61::text
