// Fractions. A precomposed fraction or a digit, the bar and a digit from
// two to nine read as the numerator and the denominator's ordinal stem,
// which agrees with the noun: un cuarto, tres cuartos, una tercera parte.
// At the end, before de, a conjunction or a preposition, and wherever it
// stands alone, the fraction is read where it stands; after a whole number
// and before a noun, a measure among them, it is read after the noun (dos
// horas y media, tres tazas y tres cuartos).
#include "Engine/Languages/eses61/numbers/fractions.h"

#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/eses61/numbers/plural.h"
#include "Engine/Languages/eses61/numbers/readers.h"

namespace eses61::numbers {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;
using lang_common::text::numbers::in_set_any_case;

#define PROCESS_USES(X)                                  \
  X(Stream, inp, "inp")                                  \
  X(Value, fraction, "inp.character_type=fraction")      \
  X(Value, digit, "inp.character_type=digit")            \
  X(Value, letter, "inp.character_type=letter")          \
  X(Short, num_gender, "num_gender")                     \
  X(Texts, digits, "numbers.digit0..numbers.digit9")     \
  X(Text, filler, "fractions.filler")                    \
  X(Text, bar, "fractions.bar")                          \
  X(Text, joiner, "fractions.joiner")                    \
  X(Set, linked, "fractions.linked")                     \
  X(Text, connective, "fractions.connective")            \
  X(Text, half, "fractions.half")                        \
  X(Text, half_stem, "fractions.stem2")                  \
  X(Text, and_word, "fractions.and")                     \
  X(Text, separator, "fractions.separator")              \
  X(Text, masculine, "fractions.masculine")              \
  X(Text, feminine, "fractions.feminine")                \
  X(Text, one_short, "numbers.one_short")                \
  X(Texts, plural_ends, "fractions.plural_as fractions.plural_os fractions.plural_ces " \
    "fractions.plural_tes fractions.plural_ches fractions.plural_ques "                 \
    "fractions.plural_gues fractions.plural_bles fractions.plural_bres "                \
    "fractions.plural_dres fractions.plural_ves fractions.plural_pes")                  \
  X(Texts, single_ends, "fractions.single_a fractions.single_o fractions.single_z " \
    "fractions.single_te fractions.single_che fractions.single_que "                \
    "fractions.single_gue fractions.single_ble fractions.single_bre "               \
    "fractions.single_dre fractions.single_ve fractions.single_pe")                 \
  X(Text, plural_es, "fractions.plural_es")              \
  X(Set, singular_in_s, "nouns.masculine_singular")      \
  X(Text, plural_s, "gender.plural")                     \
  X(Set, feminine_e, "nouns.feminine_e")                 \
  X(Set, masculine_odd, "nouns.masculine_exceptions")    \
  X(Short, fem, "gn_fem")                                \
  X(Rule, space, "insert_space")                         \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Rule, next, "find_next_word")                        \
  X(Rule, gender, "determine_span_gender")               \
  X(Rule, copy, "copy_string")                           \
  X(Rule, read, "convert_span_fraction")              \
  X(Value, period, "inp.name=.")                         \
  X(Value, blank, "inp.name= ")                          \
  X(Value, lower, "inp.letcase=lower")                   \
  X(Text, inch_sign, "in_quotes.double")                 \
  X(Text, blank_text, "punct.space")                     \
  X(Text, inch, "fractions.inch")                        \
  X(Text, inches, "fractions.inches")                    \
  X(Set, rated_things, "fractions.rated_things")         \
  X(Set, out_of_things, "char.slash_out_of_things")     \
  X(Text, out_of, "fractions.out_of")                    \
  X(Stream, word, "word")                                \
  X(Set, rating_words, "char.rating_words")              \
  X(Text, five, "char.out_of5")                          \
  X(Rule, char_name, "span_char_name")
RVM_USES(ProcessUses, PROCESS_USES);

// Where a part carried past its noun goes: after the noun, or after an
// abbreviation's period the sentence goes on past (2½ kg. en la bolsa: the
// period, then y medio); set after the period, the part would end the
// sentence there, the abbreviation's period read as a sentence's.
uint32_t part_place(rvm::Rule& r, const ProcessUses& u, uint32_t noun_end) {
  const uint32_t period = r.next_token(noun_end, u.inp);
  if (period == 0 || !r.token_is(period, u.period)) return noun_end;
  uint32_t gap = r.next_token(rvm::tok_right(period), u.inp);
  if (gap == 0 || !r.token_is(gap, u.blank)) return noun_end;
  // A lone unit letter's period has more blanks after it (2½ h. en: the
  // input step takes it for an initial's), and the sentence goes on past
  // them as past one.
  for (uint32_t more; (more = r.next_token(rvm::tok_right(gap), u.inp)) != 0 && r.token_is(more, u.blank);) gap = more;
  const uint32_t next = r.next_token(rvm::tok_right(gap), u.inp);
  return next != 0 && r.token_is(next, u.letter) && r.token_is(next, u.lower) ? rvm::tok_right(period) : noun_end;
}

// The whole number before the mark at is one on its own (un, not the un
// of veintiun).
bool whole_one_before(rvm::Rule& r, const ProcessUses& u, uint32_t at) {
  const uint32_t one = ends_with(r, u.inp, 0, at, u.one_short);
  const uint32_t ahead = one == 0 ? 0 : r.token_before(one, u.inp);
  return one != 0 && (ahead == 0 || !r.token_is(ahead, u.letter));
}

// One and a part count one of the noun, whatever number the text wrote it
// in (1½ cuerpos: un cuerpo y medio, 1½ veces: una vez y media). Only the
// plural endings whose singular is plain are taken off (and the s of an -e
// after letters no word ends in: 1½ tomates), the s alone of a
// noun in -e whose gender the noun sets give (1½ clases: una clase y
// media; 1½ puentes: un puente y medio), and the -es of a singular that
// ends in its own s (1½ meses: un mes y medio); a noun with another, or
// one whose gender its singular would not tell, is left as written.
void noun_to_singular(rvm::Rule& r, const ProcessUses& u, const PtrVar& ws, const PtrVar& we) {
  const uint32_t s = ends_with(r, u.inp, ws.get(), we.get(), u.plural_s);
  if (s != 0 && s != ws.get() && !r.only_marks_between(ws.get(), s, u.inp)) {
    const PtrVar singular_end = r.ptr_local(s);
    if (r.in_set(u.feminine_e, u.inp, ws, singular_end) || r.in_set(u.masculine_odd, u.inp, ws, singular_end)) {
      r.erase_between_marks(u.inp, s, we.get());
      return;
    }
  }
  for (std::size_t k = 0; k < u.plural_ends.member.size(); ++k) {
    const uint32_t from = ends_with(r, u.inp, ws.get(), we.get(), u.plural_ends.member[k]);
    if (from == 0 || from == ws.get() || r.only_marks_between(ws.get(), from, u.inp)) continue;
    r.insert(u.single_ends.member[k], r.ptr_local(from), we);
    return;
  }
  const uint32_t from = ends_with(r, u.inp, ws.get(), we.get(), u.plural_es);
  if (from == 0 || from == ws.get() || r.only_marks_between(ws.get(), from, u.inp)) return;
  if (r.in_set(u.singular_in_s, u.inp, ws, r.ptr_local(from))) r.erase_between_marks(u.inp, from, we.get());
}

bool process_span_fraction(rvm::Rule& r, const ProcessUses& u, PtrVar a, PtrVar b) {
  u.num_gender.set(r, int16_t{0});
  uint32_t at = a.get();
  for (uint32_t t; (t = r.next_token(at, u.inp)) != 0 && r.token_named(t, u.filler);) at = rvm::tok_right(t);
  const PtrVar f = r.ptr_local(at);
  const uint32_t first = r.next_token(at, u.inp);
  uint32_t end = 0;
  bool half = false;
  uint32_t bar = 0;
  if (first != 0 && r.token_is(first, u.fraction)) {
    end = rvm::tok_right(first);
    half = r.token_named(first, u.half);
  } else if (first != 0 && r.token_is(first, u.digit)) {
    bar = r.next_token(rvm::tok_right(first), u.inp);
    const uint32_t den = bar == 0 || !r.token_named(bar, u.bar) ? 0 : r.next_token(rvm::tok_right(bar), u.inp);
    // Numerators and denominators of one digit; nothing is over one or zero.
    if (den != 0 && r.token_is(den, u.digit) && digit_value(r, u.digits, den) > 1) end = rvm::tok_right(den);
    half = end != 0 && digit_value(r, u.digits, first) == 1 && digit_value(r, u.digits, den) == 2;
  }
  if (end == 0) return false;
  const PtrVar e = r.ptr_local(end);
  if (!r.call(u.end_of_word, e)) return false;
  // Only the fraction of a mixed number, whose whole number's words stand
  // against it or before its blank (dos horas y media), goes after the
  // noun: that noun is the whole number's. A fraction standing alone
  // counts the word after it through de (un tercio de agua); carried past
  // it, any word after it was read as the fraction's whole (a 1/3 b: a be
  // y un tercio; 1/2 hora: hora y una media).
  const uint32_t before = r.token_before(a.get(), u.inp);
  const bool mixed = before != 0 && (r.token_is(before, u.letter) || r.token_is(before, u.digit));
  // The inch's mark against the fraction is the noun it counts, written
  // out before that noun is looked for, so the part agrees with it and a
  // whole number's part follows it (1/2": media pulgada; 1 1/2": una
  // pulgada y media), where the mark, said after the words, had un medio
  // de pulgada and uno y medio pulgadas.
  if (lang_common::text::inch_quote_at(r, u.inp, u.inch_sign, u.blank_text, true, end)) {
    const PtrVar from = r.ptr_local(end), to = r.ptr_local(rvm::tok_right(r.next_token(end, u.inp)));
    if (!r.insert(mixed ? u.inches : u.inch, from, to)) return false;
  }
  const PtrVar ws = r.ptr_local(), we = r.ptr_local();
  const bool more = r.call(u.next, e, ws, we);
  // The word is asked in either case: a heading's Y or KILOS is the y or
  // the kilos of the sets (1/2 Y 1/4 is un medio y un cuarto).
  const bool linked = more && in_set_any_case(r, u.linked, u.inp, ws, we);
  // A rating's stars out of their total (4/5 estrellas: cuatro de cinco
  // estrellas), where four fifths of stars were read: each digit by its
  // name, de between them; so a count out of a total (4/5 partidos).
  if (!mixed && more && bar != 0 &&
      (in_set_any_case(r, u.rated_things, u.inp, ws, we) || in_set_any_case(r, u.out_of_things, u.inp, ws, we))) {
    const PtrVar n = r.ptr_local(rvm::tok_right(first)), d = r.ptr_local(rvm::tok_right(bar));
    r.call(u.char_name, d, e);
    r.insert(u.out_of, n, d);
    // A count of one agrees with what is rated (1/5 estrellas: una de
    // cinco), where the digit's name uno was said.
    if (digit_value(r, u.digits, first) != 1) {
      r.call(u.char_name, f, n);
      return b.set(r, e.get());
    }
    r.call(u.gender, ws, we);
    const bool feminine = u.num_gender.get(r) == u.fem.get(r);
    u.num_gender.set(r, int16_t{0});
    r.insert(u.one_short, f, n);
    r.insert_before(feminine ? u.feminine : u.masculine, n);
    r.call(u.space, f);
    return b.set(r, e.get());
  }
  // A mark out of five after a rating's word (nota 4/5, riesgo de aludes
  // 3/5) is no part of a whole: the slash's reader says it, tres sobre
  // cinco, as it says one out of ten; four fifths were read.
  if (!mixed && bar != 0 && r.token_named(r.next_token(rvm::tok_right(bar), u.inp), u.five) &&
      ::lang_common::text::word_earlier_in(r, u, a.get(), u.rating_words, kRatingReach))
    return false;
  // A whole number and a part before a measure: the measure is the whole
  // number's, and the part follows it as it follows any noun (una taza y
  // media, tres tazas y tres cuartos); a part alone stays before it (tres
  // cuartos de kilo).
  if (!more || !mixed || linked) {
    if (mixed) {
      // A whole number and a part standing alone, or before de or a
      // conjunction: dos y medio, tres y tres cuartos, the whole number's
      // un said in full (uno y medio), where the part's words ran into it
      // (unun medio, tres tres cuartos).
      if (whole_one_before(r, u, a.get())) r.insert_before(u.masculine, a);
      if (half) {
        r.insert(u.and_word, f, e);
        r.insert_before(u.separator, e);
        r.insert_before(u.half_stem, e);
        r.insert_before(u.masculine, e);
      } else {
        r.call(u.read, f, e);
        r.insert_after(u.separator, f);
        r.insert_after(u.and_word, f);
      }
      r.call(u.space, f);
      return b.set(r, e.get());
    }
    // A half standing alone before its noun is medio or media, agreeing
    // with it, with no de (media hora, medio kilo, media taza; it read un
    // medio de hora).
    if (half && more && !linked) {
      r.call(u.gender, ws, we);
      r.insert(u.half_stem, f, e);
      r.insert_before(u.num_gender.get(r) == u.fem.get(r) ? u.feminine : u.masculine, e);
      return b.set(r, e.get());
    }
    r.call(u.read, f, e);
    // de before the word counted (tres cuartos de kilo); none at the end,
    // where the text has its own, or before a conjunction or preposition
    // (un medio y un cuarto).
    if (more && !linked) r.insert_after(u.connective, e);
  } else {
    // After the noun, in its gender, with no de: the noun it counts is
    // behind it (hora y una media hoy). The fraction before the noun stays
    // as it stands, unsaid: the text goes on past it. Erasing it would
    // take the fraction's end, where the text goes on, out of the stream,
    // and the sentence would be lost. A half after its noun is y media, y
    // medio, with no numerator (dos horas y media).
    if (whole_one_before(r, u, a.get())) noun_to_singular(r, u, ws, we);
    r.call(u.gender, ws, we);
    const PtrVar copy = r.ptr_local(), place = r.ptr_local(part_place(r, u, we.get()));
    r.call(u.copy, f, e, copy, place);
    r.insert_before(u.joiner, copy);
    if (half) {
      r.insert(u.half_stem, copy, place);
      r.insert_before(u.num_gender.get(r) == u.fem.get(r) ? u.feminine : u.masculine, place);
    } else {
      // Another part after its noun is a noun of its own, masculine
      // whatever the noun it follows (dos horas y tres cuartos, y un
      // tercio: it was tres cuartas, una tercia).
      const int16_t gender = u.num_gender.get(r);
      u.num_gender.set(r, int16_t{0});
      r.call(u.read, copy, place);
      u.num_gender.set(r, gender);
    }
  }
  return b.set(r, e.get());
}

constexpr char kDenominators[] = "fractions.stem2 fractions.stem3 fractions.stem4 fractions.stem5 fractions.stem6 "
                                 "fractions.stem7 fractions.stem8 fractions.stem9";

#define READ_USES(X)                                    \
  X(Stream, inp, "inp")                                 \
  X(Value, fraction, "inp.character_type=fraction")     \
  X(Short, num_is_one, "num_is_one")                    \
  X(Texts, digits, "numbers.digit0..numbers.digit9")    \
  X(Text, half, "fractions.half")                       \
  X(Text, quarter, "fractions.quarter")                 \
  X(Text, three_quarters, "fractions.three_quarters")   \
  X(Text, one, "fractions.one")                         \
  X(Text, three, "fractions.three")                     \
  X(Text, separator, "fractions.separator")             \
  X(Text, filler, "fractions.filler")                   \
  X(Texts, stem, kDenominators)                         \
  X(Rule, char_name, "span_char_name")                  \
  X(Rule, agree, "add_gender_to_span_fraction")
RVM_USES(ReadUses, READ_USES);

bool convert_span_fraction(rvm::Rule& r, const ReadUses& u, PtrVar a, PtrVar b) {
  const uint32_t first = r.next_token(a.get(), u.inp);
  const PtrVar n = r.ptr_local(), d = r.ptr_local();
  if (first != 0 && r.token_is(first, u.fraction)) {
    // ½ ¼ ¾: numerator, a gap and the denominator's stem.
    const Text* numerator = nullptr;
    const Text* den = nullptr;
    if (r.token_named(first, u.half)) numerator = &u.one, den = &u.stem[0];
    else if (r.token_named(first, u.quarter)) numerator = &u.one, den = &u.stem[2];
    else if (r.token_named(first, u.three_quarters)) numerator = &u.three, den = &u.stem[2];
    if (numerator == nullptr) return true;
    if (numerator == &u.one) u.num_is_one.set(r, int16_t{1});
    r.insert(*numerator, a, b);
    r.insert_before(u.separator, b);
    r.insert_before(*den, b);
    // The numerator's end: past its letters from a.
    uint32_t at = a.get();
    for (int k = 0; k < numerator->count && at != 0; ++k) {
      const uint32_t t = r.next_token(at, u.inp);
      at = t == 0 ? 0 : rvm::tok_right(t);
    }
    n.set(r, at);
  } else {
    const uint32_t num = first, bar = r.next_token(rvm::tok_right(num), u.inp);
    const uint32_t den = bar == 0 ? 0 : r.next_token(rvm::tok_right(bar), u.inp);
    const int k = digit_value(r, u.digits, den);
    if (k < 2) return true;
    n.set(r, rvm::tok_right(num));
    d.set(r, rvm::tok_right(bar));
    r.insert(u.stem[k - 2], d, b);
    if (digit_value(r, u.digits, num) == 1) {
      u.num_is_one.set(r, int16_t{1});
      r.insert(u.one, a, n);
    } else {
      r.call(u.char_name, a, n);
    }
    r.insert(u.filler, n, d);
  }
  r.call(u.agree, n, b);
  return true;
}

#define AGREE_USES(X)                      \
  X(Short, num_gender, "num_gender")       \
  X(Short, num_is_one, "num_is_one")       \
  X(Short, fem, "gn_fem")                  \
  X(Text, masculine, "fractions.masculine") \
  X(Text, feminine, "fractions.feminine")  \
  X(Text, plural, "fractions.plural")
RVM_USES(AgreeUses, AGREE_USES);

bool add_gender_to_span_fraction(rvm::Rule& r, const AgreeUses& u, PtrVar numerator_end, PtrVar end) {
  if (u.num_gender.get(r) == u.fem.get(r)) {
    r.insert_before(u.feminine, end);
    if (u.num_is_one.get(r) == 1) {
      r.insert_before(u.feminine, numerator_end);
      return true;
    }
  } else {
    r.insert_before(u.masculine, end);
  }
  if (u.num_is_one.get(r) != 1) {
    r.insert_before(u.plural, end);
    u.num_is_one.set(r, int16_t{0});
  }
  return true;
}

constexpr char kFeminineEndings[] = "gender.end_cion gender.end_sion gender.end_dad gender.end_tad gender.end_tud "
                                    "gender.end_umbre gender.end_ez";

#define GENDER_WORD_USES(X)                              \
  X(Stream, inp, "inp")                                  \
  X(Short, num_gender, "num_gender")                     \
  X(Short, masc, "gn_masc")                              \
  X(Short, fem, "gn_fem")                                \
  X(Short, dialect, "cur_dialect")                       \
  X(Short, castilian, "castilian_dialect")               \
  X(Set, feminine, "nouns.feminine")                    \
  X(Set, feminine_units, "gender.feminine_units")       \
  X(Set, castilian_feminine, "nouns.feminine_castilian") \
  X(Set, masculine_in_a, "nouns.masculine_exceptions")        \
  X(Set, feminine_in_o, "nouns.feminine_exceptions")          \
  X(Text, a, "gender.a")                                 \
  X(Text, o, "gender.o")                                 \
  X(Texts, feminine_endings, kFeminineEndings)           \
  X(Rule, plural, "is_span_plural")
RVM_USES(GenderWordUses, GENDER_WORD_USES);

// The gender of a noun, from its sets and its ending (the singular's: a
// plural is read by its stem): -a and the abstract endings feminine, -o
// and the rest masculine.
bool determine_span_gender(rvm::Rule& r, const GenderWordUses& u, PtrVar start, PtrVar end) {
  u.num_gender.set(r, int16_t{0});
  const PtrVar stem = r.ptr_local(end.get());
  const bool plural = r.call(u.plural, start, stem);
  // A plural's singular: its stem, or the word without its last letter
  // (partes: parte).
  const uint32_t last = r.token_before(end.get(), u.inp);
  const PtrVar less = r.ptr_local(last == 0 ? end.get() : rvm::tok_left(last));
  auto in = [&](const rvm::use::Set& set) {
    return r.in_set(set, u.inp, start, end) ||
           (plural && (r.in_set(set, u.inp, start, stem) || r.in_set(set, u.inp, start, less)));
  };
  // Plurals in -es are read on the word (ciudades: -dad), those in -s on
  // the stem (horas: -a).
  auto ending = [&](const Text& t) {
    return ends_with(r, u.inp, start.get(), stem.get(), t) != 0 || ends_with(r, u.inp, start.get(), end.get(), t) != 0;
  };
  bool fem = false;
  // A unit's abbreviation takes its word's gender (h: la hora), which its
  // letters do not show.
  if (in(u.feminine) || in(u.feminine_units) ||
      (u.dialect.get(r) == u.castilian.get(r) && in(u.castilian_feminine))) {
    fem = true;
  } else if (ending(u.a)) {
    fem = !in(u.masculine_in_a);
  } else if (ending(u.o)) {
    fem = in(u.feminine_in_o);
  } else {
    for (const Text& t : u.feminine_endings) fem = fem || ending(t);
  }
  u.num_gender.set(r, fem ? u.fem.get(r) : u.masc.get(r));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(determine_span_gender, 3);
RVM_SHARED_LOCALS(process_span_fraction, 16);
RVM_SHARED_LOCALS(convert_span_fraction, 4);
RVM_SHARED(add_gender_to_span_fraction);

}  // namespace eses61::numbers
