// The case a Finnish number is spoken in, and the case suffixes. The case
// comes from an ending written after the number (5:ssä), from a hyphen
// that joins it to a word or to a second number (5-vuotias, 5-10), or
// from the word after it (viidessä talossa); a year stays in the
// nominative. The suffix of a case is appended to each word a reader
// inserts, with the vowel that agrees with the word.
#include <cstdint>

#include "Engine/Languages/fifi/numbers/numbers.h"
#include "Engine/Languages/fifi/numbers/numbers_chart.h"

namespace fifi::numbers {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using namespace ::lang_common::text::numbers;

#define NUM_CASE_USES(X)                                  \
  X(Stream, inp, "inp")                                   \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Value, letter_type, "inp.character_type=letter")      \
  X(Texts, digit, "numbers.digit0..numbers.digit9")       \
  X(Short, nominative, "nominative_case")                 \
  X(Short, illative, "illative_case")                     \
  X(Short, elative, "elative_case")                       \
  X(Text, blank, "number_case.blank")                     \
  X(Text, ending_separator, "ending.separator")           \
  X(Set, line_words, "number_case.line_words")            \
  X(Set, clock_words, "number_case.clock_words")          \
  X(Set, until_words, "number_case.until_words")          \
  X(Set, since_words, "number_case.since_words")          \
  X(Rule, previous_word, "find_previous_word")            \
  X(Text, hyphen, "number_case.hyphen")                   \
  X(Text, range_word, "number_case.range_word")           \
  X(Ptr, token_start, "sentence_start")                   \
  X(Rule, build_words, "build_words")                     \
  X(Short, number_case, "number_case")                    \
  X(Short, root_grade, "number_root_grade")               \
  X(Short, ending_grade, "number_ending_grade")           \
  X(Ptr, sequence_end, "number_sequence_end")             \
  X(Rule, written_ending, "has_num_case_ending")          \
  X(Rule, year, "is_year")                                \
  X(Rule, hyphenated, "get_case_of_hyphenated_num")       \
  X(Rule, next_word, "get_num_case_from_next_word")       \
  X(Rule, hyphenated_ordinal, "get_case_of_hyphenated_ordinal") \
  X(Rule, root_grade_rule, "set_num_root_grade")
RVM_USES(NumCaseUses, NUM_CASE_USES);

// The hyphen right before a range's second number is read as the range's
// word. Fails when no hyphen stands there. A hyphen the walk has passed
// already, as a token of its own after a number read digit by digit or a
// spelled letter (0-5, A-5), lies before the token being read, whose
// words are built from its own start: the range word gets its word here,
// or its letters stood unspoken between the two numbers.
template <class Uses>
bool read_range_hyphen(rvm::Rule& r, const Uses& u, PtrVar start) {
  uint32_t c = 0;
  if (!spells_before(r, u.inp, start.get(), u.hyphen, &c)) return false;
  const PtrVar from = r.ptr_local(c);
  const bool passed = same_place(r, u.inp, start.get(), u.token_start.get(r));
  r.insert(u.range_word, from, start);
  if (passed) r.call(u.build_words, from, start);
  return true;
}

// A match's score after the number (3-1, 2-2, a basketball 102-98): a
// second number of one to three digits not above the first, no word
// joined after it. No range runs
// down, and the score's numbers take no case from the word after them
// (voitti 3-1 Töölössä: kolme, not kolmessa).
bool score_follows(rvm::Rule& r, const NumCaseUses& u, PtrVar start, PtrVar end) {
  uint32_t first_end = 0, second = 0, second_end = 0;
  const int first_digits = digit_run(r, u, start.get(), &first_end, 4);
  if (first_digits == 0 || first_digits > 3 || !same_place(r, u.inp, first_end, end.get())) return false;
  if (!spells(r, u.inp, end.get(), u.hyphen, &second)) return false;
  const int second_digits = digit_run(r, u, second, &second_end, 4);
  if (second_digits == 0 || second_digits > 3) return false;
  const uint32_t after = char_after(r, u.inp, second_end);
  if ((after != 0 && r.token_is(after, u.letter_type)) || spells(r, u.inp, second_end, u.hyphen, nullptr)) return false;
  return digits_value(r, u, second, second_digits) <= digits_value(r, u, start.get(), first_digits);
}

// A number that names and counts nothing takes no case from the word
// after it: a line's or a vehicle's (bussi 550 Espooseen, juna IC 27
// Helsinkiin: viisisataaviisikymmentä, not viiteensataanviiteenkymmeneen)
// and a clock time's after kello, which only the words of a span ask
// (klo 16 mennessä, asti: the illative; klo 8 alkaen: the elative; klo 16
// toimistoon: kuusitoista). The case is then the number's; false
// elsewhere.
bool named_number_case(rvm::Rule& r, const NumCaseUses& u, PtrVar start) {
  const auto& c = u.number_case;
  const PtrVar ws = r.ptr_local(), we = r.ptr_local();
  if (!r.call(u.previous_word, ws, we, start)) return false;
  if (r.in_set(u.line_words, u.inp, ws, we)) return c.set(r, u.nominative.get(r));
  if (!r.in_set(u.clock_words, u.inp, ws, we)) return false;
  c.set(r, u.nominative.get(r));
  uint32_t a = u.sequence_end.get(r), after = 0;
  int blanks = 0;
  for (; spells(r, u.inp, a, u.blank, &after); a = after) ++blanks;
  uint32_t b = a;
  for (uint32_t t; (t = char_after(r, u.inp, b)) != 0 && r.token_is(t, u.letter_type);) b = past(t);
  if (blanks == 0 || same_place(r, u.inp, a, b)) return true;
  // A unit with its written ending after the number counts it, no time of
  // day (kello 60 min:n ajastin: kuudenkymmenen minuutin), where the
  // nominative was said before the ending's case.
  if (spells(r, u.inp, b, u.ending_separator, nullptr)) return false;
  ws.set(r, a);
  we.set(r, b);
  if (r.in_set(u.until_words, u.inp, ws, we)) c.set(r, u.illative.get(r));
  if (r.in_set(u.since_words, u.inp, ws, we)) c.set(r, u.elative.get(r));
  return true;
}

// The first source of a case that answers decides; the grades follow the
// case. A year keeps its nominative, but as the second number of a range
// (1990-2000) its hyphen is still the range's word: left unread, the two
// years ran together as one list of numbers.
bool get_num_case_and_grade(rvm::Rule& r, const NumCaseUses& u, PtrVar start, PtrVar end) {
  u.number_case.set(r, int16_t{0});
  if (!r.call(u.written_ending, end, u.sequence_end, u.number_case)) {
    // A range after kello is the hours' from and to even where it runs
    // down over midnight (kello 22-06), which a score does too: the hyphen
    // is asked first.
    if (r.call(u.year, start, end)) {
      read_range_hyphen(r, u, start);
    } else if (r.call(u.hyphenated, start, end)) {
    } else if (score_follows(r, u, start, end)) {
      u.number_case.set(r, u.nominative.get(r));
    } else if (!named_number_case(r, u, start) && !r.call(u.next_word, start, end, u.sequence_end, u.number_case)) {
      r.call(u.hyphenated_ordinal, end);
    }
  }
  r.call(u.root_grade_rule, u.number_case, u.root_grade, u.ending_grade);
  end.set(r, end.get());
  return true;
}

#define YEAR_USES(X)                                   \
  X(Stream, inp, "inp")                                \
  X(Value, digit_type, "inp.character_type=digit")     \
  X(Short, year_mode, "year_mode")                     \
  X(Short, number_type, "number_type")                 \
  X(Short, ordinal, "ordinal_number_type")             \
  X(Short, digit_count, "digit_count")                 \
  X(Text, one, "number_case.one")                      \
  X(Text, two, "number_case.two")                      \
  X(Text, zero, "number_case.zero")                    \
  X(Text, three, "number_case.three")                  \
  X(Text, four, "number_case.four")                    \
  X(Text, decimal, "number_case.decimal")              \
  X(Set, before_year, "number_case.before_year")       \
  X(Set, months, "number_case.months")                 \
  X(Rule, previous_word, "find_previous_word")
RVM_USES(YearUses, YEAR_USES);

// Four digits are a year when year reading is on and the number is no
// ordinal and has no decimals: from 1000 to 2499 by its digits, any other
// after a word that names a time (vuonna, kesällä, a month).
bool is_year(rvm::Rule& r, const YearUses& u, PtrVar start, PtrVar end) {
  if (u.year_mode.get(r) == 0 || u.number_type.get(r) == u.ordinal.get(r) || u.digit_count.get(r) != 4) return false;
  if (!same_place(r, u.inp, advance(r, u.inp, start.get(), 4), end.get())) return false;
  uint32_t after = 0;
  if (spells(r, u.inp, end.get(), u.decimal, &after) && is_digit_at(r, u, after)) return false;
  const uint32_t first = char_after(r, u.inp, start.get());
  const uint32_t second = char_after(r, u.inp, past(first));
  if (r.token_named(first, u.one)) return true;
  if (r.token_named(first, u.two))
    for (const rvm::use::Text* t : {&u.zero, &u.one, &u.two, &u.three, &u.four})
      if (r.token_named(second, *t)) return true;
  const PtrVar ws = r.ptr_local(), we = r.ptr_local();
  if (!r.call(u.previous_word, ws, we, start)) return false;
  return r.in_set(u.before_year, u.inp, ws, we) || r.in_set(u.months, u.inp, ws, we);
}

#define HYPHENATED_USES(X)                                \
  X(Stream, inp, "inp")                                   \
  X(Stream, word, "word")                                 \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Value, letter_type, "inp.character_type=letter")      \
  X(Text, hyphen, "number_case.hyphen")                   \
  X(Text, range_word, "number_case.range_word")           \
  X(Ptr, token_start, "sentence_start")                   \
  X(Rule, build_words, "build_words")                     \
  X(Text, range_before, "number_case.range_before")       \
  X(Streams, word_edge, "number_case.word_edge")          \
  X(Short, number_case, "number_case")                    \
  X(Short, previous_case, "previous_number_case")         \
  X(Short, second_case, "second_number_case")             \
  X(Short, nominative, "nominative_case")                 \
  X(Short, elative, "elative_case")                       \
  X(Short, illative, "illative_case")
RVM_USES(HyphenatedUses, HYPHENATED_USES);

// A hyphen after the number: before a word (also after a second number)
// the number is a nominative part of a compound (5-vuotias, 3-4-vuotias);
// before a second number after kello it is a range read from and to
// (kello 8-16: kahdeksasta kuuteentoista). A hyphen before the number: the
// range's second number, in the case the first prepared, or else in the
// first number's case with the hyphen read as a word.
bool get_case_of_hyphenated_num(rvm::Rule& r, const HyphenatedUses& u, PtrVar start, PtrVar end) {
  uint32_t d = 0;
  if (spells(r, u.inp, end.get(), u.hyphen, &d)) {
    const uint32_t next = char_after(r, u.inp, d);
    uint32_t digits_end = 0, after = 0;
    if ((next != 0 && r.token_is(next, u.letter_type)) ||
        (digit_run(r, u, d, &digits_end) > 0 && spells(r, u.inp, digits_end, u.hyphen, &after) &&
         r.token_is(char_after(r, u.inp, after), u.letter_type))) {
      u.number_case.set(r, u.nominative.get(r));
    } else {
      // The word before the number is the range's lead word, whole.
      const uint32_t w = r.context(start.get(), u.word, rvm::Dir::left);
      uint32_t lead_start = 0;
      if (w == 0 || !spells_before(r, u.inp, r.context(w, u.inp, rvm::Dir::left), u.range_before, &lead_start))
        return false;
      // Over marks only, the place is a boundary of every listed stream.
      for (int i = 0; i < u.word_edge.count; ++i) {
        const int32_t s = u.word_edge.data()[i];
        if (!r.boundary_over_marks(lead_start, u.inp, s, rvm::Dir::left) &&
            !r.boundary_over_marks(lead_start, u.inp, s, rvm::Dir::right))
          return false;
      }
      u.number_case.set(r, u.elative.get(r));
    }
    if (u.number_case.get(r) == u.elative.get(r)) u.second_case.set(r, u.illative.get(r));
    return true;
  }
  uint32_t c = 0;
  if (!spells_before(r, u.inp, start.get(), u.hyphen, &c)) return false;
  if (u.second_case.get(r) == u.illative.get(r)) {
    u.number_case.set(r, u.illative.get(r));
  } else {
    u.number_case.set(r, u.previous_case.get(r));
    read_range_hyphen(r, u, start);
  }
  return true;
}

#define HYPHENATED_ORDINAL_USES(X)                     \
  X(Stream, inp, "inp")                                \
  X(Text, hyphen, "number_case.hyphen")                \
  X(Short, number_type, "number_type")                 \
  X(Short, ordinal, "ordinal_number_type")             \
  X(Short, number_case, "number_case")                 \
  X(Short, second_case, "second_number_case")          \
  X(Short, elative, "elative_case")                    \
  X(Short, illative, "illative_case")
RVM_USES(HyphenatedOrdinalUses, HYPHENATED_ORDINAL_USES);

// An ordinal range (1.-3. päivä): from the first to the second.
bool get_case_of_hyphenated_ordinal(rvm::Rule& r, const HyphenatedOrdinalUses& u, PtrVar end) {
  if (u.number_type.get(r) != u.ordinal.get(r)) return false;
  const uint32_t mark = char_after(r, u.inp, end.get());
  if (mark == 0 || !spells(r, u.inp, past(mark), u.hyphen, nullptr)) return false;
  u.number_case.set(r, u.elative.get(r));
  u.second_case.set(r, u.illative.get(r));
  return true;
}

#define NEXT_WORD_USES(X)                                 \
  X(Stream, inp, "inp")                                   \
  X(Value, punct_type, "inp.character_type=punct")        \
  X(Value, letter_type, "inp.character_type=letter")      \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Text, blank, "number_case.blank")                     \
  X(Text, hyphen, "number_case.hyphen")                   \
  X(Text, sign_word, "number_case.sign_word")             \
  X(Text, square, "number_case.square")                   \
  X(Text, cube, "number_case.cube")                       \
  X(Text, slash, "number_case.slash")                     \
  X(Text, colon, "number_case.colon")                     \
  X(Short, number_type, "number_type")                    \
  X(Short, ordinal, "ordinal_number_type")                \
  X(Short, nominative, "nominative_case")                 \
  X(Short, case_before_adjust, "case_before_adjust")      \
  X(Text, attribute_ending, "number_case.attribute_ending") \
  X(Set, months, "number_case.months")                    \
  X(Rule, get_case, "get_case")                           \
  X(Rule, adjust, "adjust_case_before_partitive")
RVM_USES(NextWordUses, NEXT_WORD_USES);

// The next word's case: the word runs from after the blanks to the next
// blank or punctuation mark (viidessä talossa.), without the closing
// brackets and quotes after its last letter or digit, which would hide
// its ending (asun (5 talossa): viidessä, not viisi); a sign after a
// hyphen stands for a word (5-%:n). The power of a unit is the unit's
// last letter, so that the ending after it is the number's case too (54
// m²:n: viidenkymmenenneljän neliömetrin; the number stayed nominative).
// A number before a partitive is a nominative (viisi taloa); an ordinal
// before a month stays one (1. tammikuuta). A rate's slash ends the word
// (5 l/min: the litre's case, not the minute's), unless an ending is
// written after the rate (5 m/s:n), which is the whole rate's.
bool get_num_case_from_next_word(rvm::Rule& r, const NextWordUses& u, PtrVar start, PtrVar end, PtrVar sequence_end,
                                 ShortVar c) {
  uint32_t a = sequence_end.get(), b = 0;
  int blanks = 0;
  for (uint32_t after = 0; spells(r, u.inp, a, u.blank, &after); a = after) ++blanks;
  if (blanks > 0) {
    b = a;
    uint32_t last_letter_end = 0;
    uint32_t slash_at = 0;
    for (uint32_t t; (t = char_after(r, u.inp, b)) != 0 && !r.token_named(t, u.blank) && !r.token_is(t, u.punct_type);) {
      if (slash_at == 0 && r.token_named(t, u.slash)) slash_at = b;
      b = past(t);
      if (r.token_is(t, u.letter_type) || r.token_is(t, u.digit_type) || r.token_named(t, u.square) ||
          r.token_named(t, u.cube))
        last_letter_end = b;
    }
    const uint32_t stop = char_after(r, u.inp, b);
    const bool ending = stop != 0 && r.token_named(stop, u.colon);
    if (last_letter_end != 0) b = last_letter_end;
    if (slash_at != 0 && !ending && !same_place(r, u.inp, a, slash_at)) b = slash_at;
    if (same_place(r, u.inp, a, b)) blanks = 0;
  }
  // The sign after the hyphen with no ending, before a word, is the
  // word's attribute in the genitive (10-% alennus: kymmenen prosentin
  // alennus, where prosenttia was said): its ending is written in, for
  // the number and the sign to read as they read it written.
  const PtrVar ws = r.ptr_local(a), we = r.ptr_local(b);
  if (blanks == 0) {
    uint32_t hyphen_end = 0;
    if (!spells(r, u.inp, sequence_end.get(), u.hyphen, &hyphen_end) ||
        !spells(r, u.inp, hyphen_end, u.sign_word, &b))
      return false;
    uint32_t word_at = 0;
    we.set(r, b);
    if (spells(r, u.inp, b, u.blank, &word_at) && r.token_is(char_after(r, u.inp, word_at), u.letter_type))
      r.insert_before(u.attribute_ending, we);
    a = hyphen_end;
    ws.set(r, a);
    const PtrVar from = r.ptr_local(sequence_end.get()), to = r.ptr_local(a);
    r.insert(u.blank, from, to);
  }
  const ShortVar k = r.short_local();
  r.call(u.get_case, ws, we, k);
  if (u.number_type.get(r) != u.ordinal.get(r)) r.call(u.adjust, start, end, u.case_before_adjust, k);
  else if (r.in_set(u.months, u.inp, ws, we)) k.set(r, u.nominative.get(r));
  c.set(r, k.get());
  return true;
}

#define ADJUST_PARTITIVE_USES(X)                       \
  X(Stream, inp, "inp")                                \
  X(Value, digit_type, "inp.character_type=digit")     \
  X(Text, one, "number_case.one")                      \
  X(Text, zero, "number_case.zero")                    \
  X(Text, decimal, "number_case.decimal")              \
  X(Short, nominative, "nominative_case")              \
  X(Short, partitive, "partitive_case")                \
  X(Ptr, partitive_adjust_end, "partitive_adjust_end")
RVM_USES(AdjustPartitiveUses, ADJUST_PARTITIVE_USES);

// A number before a partitive word is spoken in the nominative (viisi
// taloa); a lone one (also 1,00) is marked, for the word after it.
bool adjust_case_before_partitive(rvm::Rule& r, const AdjustPartitiveUses& u, PtrVar start, PtrVar end,
                                  ShortVar original, ShortVar c) {
  original.set(r, c.get());
  if (c.get() == u.partitive.get(r)) {
    c.set(r, u.nominative.get(r));
    uint32_t after_one = 0;
    if (spells(r, u.inp, start.get(), u.one, &after_one) && same_place(r, u.inp, after_one, end.get())) {
      uint32_t d = 0;
      if (spells(r, u.inp, end.get(), u.decimal, &d) && is_digit_at(r, u, d)) {
        bool zeros = true;
        for (uint32_t t; (t = char_after(r, u.inp, d)) != 0 && r.token_is(t, u.digit_type); d = past(t))
          zeros = zeros && r.token_named(t, u.zero);
        if (zeros) u.partitive_adjust_end.set(r, end.get());
      } else {
        u.partitive_adjust_end.set(r, end.get());
      }
    }
  }
  return true;
}

#define ADD_NUM_CASE_USES(X)                           \
  X(Short, number_type, "number_type")                 \
  X(Short, ordinal, "ordinal_number_type")             \
  X(Short, singular, "singular_number")                \
  X(Ptr, none, "null_pointer")                         \
  X(Rule, ordinal_ending, "add_ordinal_ending")        \
  X(Rule, case_suffix, "add_case")
RVM_USES(AddNumCaseUses, ADD_NUM_CASE_USES);

// A number word's suffix: the ordinal's first, then the case's.
bool add_num_case(rvm::Rule& r, const AddNumCaseUses& u, PtrVar word, PtrVar end, ShortVar c, ShortVar g) {
  if (u.number_type.get(r) == u.ordinal.get(r)) r.call(u.ordinal_ending, end, c, g);
  const PtrVar q = r.ptr_local(u.none.get(r));
  r.call(u.case_suffix, word, end, q, c, u.singular);
  return true;
}

#define ADD_CASE_USES(X)                                          \
  X(Stream, inp, "inp")                                           \
  X(Value, consonant, "inp.letter_type=con")                      \
  X(Value, vowel, "inp.letter_type=vow")                          \
  X(Short, singular, "singular_number")                           \
  X(Short, nominative, "nominative_case")                         \
  X(Short, genitive, "genitive_case")                             \
  X(Short, partitive, "partitive_case")                           \
  X(Short, inessive, "inessive_case")                             \
  X(Short, elative, "elative_case")                               \
  X(Short, illative, "illative_case")                             \
  X(Short, adessive, "adessive_case")                             \
  X(Short, ablative, "ablative_case")                             \
  X(Short, allative, "allative_case")                             \
  X(Short, essive, "essive_case")                                 \
  X(Short, translative, "translative_case")                       \
  X(Text, n, "case_suffix.n")                                     \
  X(Text, t, "case_suffix.t")                                     \
  X(Text, genitive_plural, "case_suffix.genitive_plural")         \
  X(Text, illative_plural, "case_suffix.illative_plural")         \
  X(Text, a, "case_suffix.a")                                     \
  X(Text, illative_after_a, "case_suffix.illative_after_a")       \
  X(Text, illative_after_consonant, "case_suffix.illative_after_consonant") \
  X(Text, h, "case_suffix.h")                                     \
  X(Text, allative_suffix, "case_suffix.allative")                \
  X(Text, translative_suffix, "case_suffix.translative")          \
  X(Text, inessive_suffix, "case_suffix.inessive")                \
  X(Text, elative_suffix, "case_suffix.elative")                  \
  X(Text, adessive_suffix, "case_suffix.adessive")                \
  X(Text, ablative_suffix, "case_suffix.ablative")                \
  X(Texts, closing_diphthongs, "case_suffix.ie case_suffix.uo case_suffix.yo") \
  X(Rule, harmonic, "add_harmonic_suffix_vow")
RVM_USES(AddCaseUses, ADD_CASE_USES);

// The suffix of a case and number after the word, between a new mark q
// and the word's end; the cases that end in a vowel take the harmonic
// one. The partitive's first letter joins the word (viit + tä: the t
// after a consonant stem), and so does the illative's copied vowel.
bool add_case(rvm::Rule& r, const AddCaseUses& u, PtrVar word, PtrVar end, PtrVar q, ShortVar c, ShortVar number) {
  const int16_t k = c.get();
  const bool singular = number.get() == u.singular.get(r);
  if (k == u.nominative.get(r) && singular) return true;
  const uint32_t last = char_before(r, u.inp, end.get());
  r.new_mark_before(u.inp, end, q);
  // Each piece goes just before the word's end, after the pieces before it.
  auto put = [&](const rvm::use::Text& t) { r.insert_before(t, end); };
  bool harmonic = false;
  if (k == u.nominative.get(r)) {
    put(u.t);
  } else if (k == u.genitive.get(r)) {
    put(singular ? u.n : u.genitive_plural);
  } else if (k == u.illative.get(r)) {
    if (!singular) {
      put(u.illative_plural);
    } else if (last != 0 && r.token_is(last, u.vowel)) {
      const uint32_t before_last = char_before(r, u.inp, before(last));
      const uint8_t v = static_cast<uint8_t>(r.token_name(last, u.inp));
      if (before_last == 0 || !r.token_is(before_last, u.consonant)) put(u.h);
      const PtrVar copy = r.ptr_local();
      r.new_mark_before(u.inp, end, copy);
      r.insert(u.inp, 1, &v, copy, end);
      put(u.n);
    } else {
      uint32_t p = end.get();
      for (uint32_t t; (t = char_before(r, u.inp, p)) != 0 && r.token_is(t, u.consonant);) p = before(t);
      put(r.token_named(char_before(r, u.inp, p), u.a) ? u.illative_after_a : u.illative_after_consonant);
    }
  } else if (k == u.allative.get(r)) {
    put(u.allative_suffix);
  } else if (k == u.translative.get(r)) {
    put(u.translative_suffix);
  } else if (k == u.partitive.get(r)) {
    // So after a long vowel (koo + ta, aa + ta: YK:ta, USA:ta), where the
    // vowel alone made kooa, and after the diphthongs that close the
    // syllable as one does (tie + tä, suo + ta, where tieä was said).
    const uint32_t before_last = last == 0 ? 0 : char_before(r, u.inp, before(last));
    bool long_vowel = last != 0 && before_last != 0 && r.token_is(last, u.vowel) &&
                      r.token_is(before_last, u.vowel) &&
                      r.token_name(last, u.inp) == r.token_name(before_last, u.inp);
    for (const rvm::use::Text& d : u.closing_diphthongs)
      long_vowel = long_vowel || spells_before(r, u.inp, end.get(), d);
    if ((last != 0 && r.token_is(last, u.consonant)) || long_vowel) put(u.t);
    harmonic = true;
  } else {
    if (k == u.inessive.get(r)) put(u.inessive_suffix);
    else if (k == u.elative.get(r)) put(u.elative_suffix);
    else if (k == u.adessive.get(r)) put(u.adessive_suffix);
    else if (k == u.ablative.get(r)) put(u.ablative_suffix);
    else if (k == u.essive.get(r)) put(u.n);
    harmonic = true;
  }
  if (harmonic) r.call(u.harmonic, word, end, r.short_local(0));
  if (k == u.partitive.get(r)) {
    // The partitive's consonant belongs to the stem's last syllable.
    const uint32_t first = char_after(r, u.inp, q.get());
    if (first != 0) {
      const uint32_t old = q.get();
      q.set(r, past(first));
      r.remove_mark(u.inp, old);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(get_num_case_and_grade);
RVM_SHARED(is_year);
RVM_SHARED(get_case_of_hyphenated_num);
RVM_SHARED(get_case_of_hyphenated_ordinal);
RVM_SHARED(get_num_case_from_next_word);
RVM_SHARED(adjust_case_before_partitive);
RVM_SHARED(add_num_case);
RVM_SHARED(add_case);

}  // namespace fifi::numbers
