// Plural agreement after numbers. A word expanded after a number (a unit,
// a character's name) is plural unless the word before it reads a
// singular number: un or uno after nothing that makes it part of a
// larger number (ciento un, mil uno, treinta y un count many), the last
// of its decimals (dos coma uno, cero coma cero uno) or of a code's
// digits (cero cuatro tres dos uno).
#include "Engine/Languages/eses61/numbers/plural.h"

namespace eses61::numbers {
namespace {

using rvm::PtrVar;

constexpr char kStems[] = "plural.tens_stem3 plural.tens_stem4 plural.tens_stem5 plural.tens_stem6 "
                          "plural.tens_stem7 plural.tens_stem8 plural.tens_stem9";

constexpr char kBlocking[] = "plural.hundred plural.thousand plural.decimal_comma plural.decimal_point plural.zero "
                             "plural.one_digit char.two char.three char.four char.five char.six char.seven "
                             "char.eight char.nine";

#define SING_USES(X)                                  \
  X(Stream, inp, "inp")                               \
  X(Stream, word, "word")                             \
  X(Value, letter, "inp.character_type=letter")       \
  X(Text, blank, "blank")                             \
  X(Texts, singular, "plural.one plural.one_capital") \
  X(Texts, one_stem, "plural.one plural.one_capital") \
  X(Text, one_final, "plural.one_final")              \
  X(Texts, blocking, kBlocking)                       \
  X(Text, link, "plural.link")                        \
  X(Texts, tens_stem, kStems)                         \
  X(Text, tens_ending, "plural.tens_ending")          \
  X(Rule, previous, "find_previous_word")
RVM_USES(SingUses, SING_USES);

bool spells_any(const rvm::Rule& r, const SingUses& u, const PtrVar& a, const PtrVar& b, const rvm::use::Texts& list) {
  for (const rvm::use::Text& t : list)
    if (spells(r, u.inp, a.get(), b.get(), t)) return true;
  return false;
}

// A stem from the list followed by the ending, and nothing more.
bool stem_and_ending(const rvm::Rule& r, const SingUses& u, uint32_t a, uint32_t b) {
  for (const rvm::use::Text& stem : u.tens_stem) {
    const uint32_t at = past_text(r, u.inp, a, stem);
    if (at != 0 && spells(r, u.inp, at, b, u.tens_ending)) return true;
  }
  return false;
}

// The word before x. A unit written against its number (5km, 31km) is
// read while the number's words are still letters of the same span, no
// word of the word stream yet: the letters just before x, past the
// blanks, are then the word before it. Letters that end a built word
// leave the answer to find_previous_word, with its phrase test.
bool word_before(rvm::Rule& r, const SingUses& u, const PtrVar& x, const PtrVar& ws, const PtrVar& we) {
  uint32_t at = x.get(), t = 0;
  while ((t = r.token_before(at, u.inp)) != 0 && r.token_named(t, u.blank)) at = rvm::tok_left(t);
  const uint32_t run_end = at;
  bool letters = false;
  while ((t = r.token_before(at, u.inp)) != 0 && r.token_is(t, u.letter)) {
    letters = true;
    at = rvm::tok_left(t);
  }
  if (letters && !r.on_stream(run_end, u.word)) {
    ws.set(r, at);
    we.set(r, run_end);
    return true;
  }
  return r.call(u.previous, ws, we, x);
}

// Succeeds when the word before x reads a singular number, or there is
// no word before it. The short un a number before a noun is read with
// counts many at the end of a larger number as uno does (treinta y un
// minutos, ciento un kilos, mil un euros).
bool preceding_span_sing(rvm::Rule& r, const SingUses& u, PtrVar x) {
  const PtrVar ws = r.ptr_local(), we = r.ptr_local();
  if (!word_before(r, u, x, ws, we)) return true;
  if (!spells_any(r, u, ws, we, u.singular)) {
    // uno: the stem and the final letter.
    const uint32_t last = r.token_before(we.get(), u.inp);
    if (last == 0 || !r.token_named(last, u.one_final)) return false;
    const PtrVar stem_end = r.ptr_local(rvm::tok_left(last));
    if (!spells_any(r, u, ws, stem_end, u.one_stem)) return false;
  }
  const PtrVar ps = r.ptr_local(), pe = r.ptr_local();
  if (!word_before(r, u, ws, ps, pe)) return true;
  if (spells_any(r, u, ps, pe, u.blocking)) return false;
  if (spells(r, u.inp, ps.get(), pe.get(), u.link)) {
    const PtrVar ts = r.ptr_local(), te = r.ptr_local();
    if (word_before(r, u, ps, ts, te) && stem_and_ending(r, u, ts.get(), te.get())) return false;
  }
  return true;
}

#define PLURAL_USES(X)                         \
  X(Stream, inp, "inp")                        \
  X(Value, vowel, "inp.letter_type=vow")       \
  X(Text, after_vowel, "plural.after_vowel")   \
  X(Text, after_other, "plural.after_other")   \
  X(Rule, singular, "preceding_span_sing")
RVM_USES(PluralUses, PLURAL_USES);

// The plural ending by the word's last letter, unless the number before
// the word is singular.
bool add_span_plural(rvm::Rule& r, const PluralUses& u, PtrVar a, PtrVar b) {
  if (r.call(u.singular, a)) return true;
  const uint32_t last = r.token_before(b.get(), u.inp);
  if (last == 0) return true;
  r.insert_before(r.token_is(last, u.vowel) ? u.after_vowel : u.after_other, b);
  return true;
}

#define IS_PLURAL_USES(X)                             \
  X(Stream, inp, "inp")                               \
  X(Text, singular_ending, "plural.singular_ending")  \
  X(Text, never_plural, "plural.never_plural")        \
  X(Set, singular_words, "nouns.masculine_singular")     \
  X(Text, letter, "plural.letter")                    \
  X(Text, before_letter, "plural.before_letter")
RVM_USES(IsPluralUses, IS_PLURAL_USES);

// A plural form: b comes back at the end of its stem.
bool is_span_plural(rvm::Rule& r, const IsPluralUses& u, PtrVar a, PtrVar b) {
  if (ends_with(r, u.inp, a.get(), b.get(), u.singular_ending) != 0 && r.in_set(u.singular_words, u.inp, a, b))
    return false;
  if (ends_with(r, u.inp, a.get(), b.get(), u.never_plural) != 0) return false;
  uint32_t stem = ends_with(r, u.inp, a.get(), b.get(), u.letter);
  if (stem == 0) return false;
  if (const uint32_t before = ends_with(r, u.inp, a.get(), stem, u.before_letter); before != 0) stem = before;
  // A plural has a stem: s or es alone is no plural form.
  if (stem == a.get() || r.only_marks_between(a.get(), stem, u.inp)) return false;
  return b.set(r, stem);
}

}  // namespace

uint32_t ends_with(const rvm::Rule& r, int32_t inp, uint32_t a, uint32_t b, const rvm::use::Text& t) {
  uint32_t at = b;
  for (int k = t.count - 1; k >= 0; --k) {
    if (a != 0 && (at == a || r.only_marks_between(a, at, inp))) return 0;
    const uint32_t tok = r.token_before(at, inp);
    if (tok == 0 || r.token_name(tok, inp) != t.data()[k]) return 0;
    at = rvm::tok_left(tok);
  }
  return at;
}

bool after_million_word(const rvm::Rule& r, int32_t inp, const rvm::use::Value& letter, uint32_t x,
                        const rvm::use::Text& stem, const rvm::use::Text& one, const rvm::use::Text& many) {
  uint32_t at = x;
  for (int k = 0; k < 64; ++k) {
    const uint32_t t = r.token_before(at, inp);
    if (t == 0 || r.token_is(t, letter)) break;
    at = rvm::tok_left(t);
  }
  for (const rvm::use::Text* ending : {&one, &many}) {
    const uint32_t stem_end = ends_with(r, inp, 0, at, *ending);
    if (stem_end != 0 && ends_with(r, inp, 0, stem_end, stem) != 0) return true;
  }
  return false;
}

uint32_t past_text(const rvm::Rule& r, int32_t inp, uint32_t at, const rvm::use::Text& t) {
  for (int k = 0; k < t.count && at != 0; ++k) {
    const uint32_t tok = r.next_token(at, inp);
    if (tok == 0 || r.token_name(tok, inp) != t.data()[k]) return 0;
    at = rvm::tok_right(tok);
  }
  return at;
}

bool spells(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to, const rvm::use::Text& t) {
  if (from == 0 || to == 0) return false;
  const uint32_t at = past_text(r, inp, from, t);
  return at != 0 && (at == to || r.only_marks_between(at, to, inp));
}

RVM_SHARED_LOCALS(preceding_span_sing, 10);
RVM_SHARED(add_span_plural);
RVM_SHARED(is_span_plural);

}  // namespace eses61::numbers
