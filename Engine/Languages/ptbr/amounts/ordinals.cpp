// Portuguese ordinals written with digits: the mark right after them (1º,
// 2ª; the degree sign typed for it, 3° lugar) makes the number an ordinal
// whose words the number readers build from the digits' ordinal stems;
// where the number token then ends; and the stems of four to nine.
#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/ptbr/amounts/amounts.h"

namespace ptbr::amounts {
namespace ordinals {

using rvm::PtrVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

#define IDENTIFY_ORDINAL_USES(X)                           \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Value, letter, "inp.character_type=letter")            \
  X(Value, digit, "inp.character_type=digit")              \
  X(Text, zero, "numbers.digit0")                          \
  X(Texts, hemispheres, "abbr.hemisphere_n abbr.hemisphere_s abbr.hemisphere_l abbr.hemisphere_o") \
  X(Text, blank, "blank")                                  \
  X(Text, minus, "char.minus")                             \
  X(Set, not_minus_after, "amounts.minus_word_not_after")  \
  X(Set, bearing_words, "amounts.bearing_words")           \
  X(Set, angle_words, "amounts.angle_words")               \
  X(Set, angle_of, "amounts.angle_of")                     \
  X(Short, digits_flag, "digits_flag")                     \
  X(Short, num_digits, "num_digits")                       \
  X(Short, number_kind, "number_kind")                     \
  X(Short, num_ordinal, "num_ordinal")                     \
  X(Short, gender, "gender")                               \
  X(Short, gender_masc, "gender_masc")                     \
  X(Short, gender_fem, "gender_fem")                       \
  X(Ptr, ordinal_end, "ordinal_end")                       \
  X(Short, ordinal_plural, "ordinal_plural")               \
  X(TokenField, reproc, "cur_word.reproc")                 \
  X(Value, numbr, "word.reproc=numbr")                     \
  X(Text, mark_1, "amounts.ord_mark_1")                \
  X(Text, mark_2, "amounts.ord_mark_2")                 \
  X(Text, mark_point, "amounts.ord_mark_point")             \
  X(Text, mark_plural, "amounts.ord_mark_plural")           \
  X(Set, plural_joints, "amounts.ord_plural_joints")         \
  X(Texts, editions, "amounts.edition_abbr amounts.printing_abbr amounts.reprint_abbr") \
  X(Text, lead, "amounts.ord_lead")                            \
  X(Text, stop_1, "amounts.ord_stop_1")                        \
  X(Text, stop_2, "amounts.ord_stop_2")                        \
  X(Text, confirm, "amounts.ord_confirm")                      \
  X(Text, sep_a, "numbers.group_separator")                \
  X(Text, sep_b, "amounts.number_sep_b")                            \
  X(Text, excl_1, "amounts.ord_excl_1")                     \
  X(Text, excl_2, "amounts.ord_excl_2")                     \
  X(Text, excl_3, "amounts.ord_excl_3")                     \
  X(Text, excl_4, "amounts.ord_excl_4")                     \
  X(Text, excl_5, "amounts.ord_excl_5")                     \
  X(Rule, end_of_word, "end_of_word")                      \
  X(Rule, one_input_token, "inside_orig_inp_token")
RVM_USES(IdentifyOrdinalUses, IDENTIFY_ORDINAL_USES);

// The position after the longest run of the gap literal from pos; pos
// itself when none follows.
uint32_t after_gaps(const rvm::Rule& r, const IdentifyOrdinalUses& u, uint32_t pos) {
  for (int k = 0; k < kMaxRun; ++k) {
    uint32_t e = 0;
    if (!spells(r, u.inp, pos, u.sep_b, &e)) break;
    pos = e;
  }
  return pos;
}

// What follows the lead once gaps were passed rules the ordinal out: a
// temperature's scale written out or abbreviated (Cel., Centígrados,
// Fahrenheit).
bool excluded_after_gaps(const rvm::Rule& r, const IdentifyOrdinalUses& u, uint32_t q) {
  uint32_t a = 0;
  if (spells(r, u.inp, q, u.excl_1, &a)) {
    for (const Text* middle : {&u.excl_2, &u.excl_3}) {
      uint32_t b = 0;
      if (!spells(r, u.inp, a, *middle, &b)) continue;
      if (spells(r, u.inp, b, u.sep_a, nullptr) || spells(r, u.inp, b, u.excl_4, nullptr)) return true;
    }
  }
  return spells(r, u.inp, q, u.excl_5, nullptr);
}

// The word "menos" ending at `at` is the adverb of "pelo menos", "ao
// menos" (at least), no sign: it was typed apart from the number that
// begins at `digits` (the number reader's name for a dash, pelo -3°,
// stands in the number's own input token), and the word before it is one
// of the set's.
bool minus_word_is_adverb(rvm::Rule& r, const IdentifyOrdinalUses& u, uint32_t at, uint32_t digits) {
  if (const PtrVar d = r.ptr_local(digits); r.call(u.one_input_token, d)) return false;
  const uint32_t word_at = r.context(at, u.word, rvm::leftwards);
  const uint32_t menos = word_at == 0 ? 0 : r.token_before(word_at, u.word);
  if (menos == 0 || !same_place(r, u.inp, rvm::tok_right(menos), at)) return false;
  const uint32_t prev = r.token_before(rvm::tok_left(menos), u.word);
  if (prev == 0) return false;
  const rvm::PtrVar a = r.ptr_local(rvm::tok_left(prev)), b = r.ptr_local(rvm::tok_right(prev));
  return in_set_any_case(r, u.not_minus_after, u.inp, a, b);
}

// The number ending at end has its minus before it, read already by its
// name (-2°: menos) or typed as the word (menos 2° ontem), with or without
// blanks between. A longer word that ends so (fenômenos 3° lugar) is no
// sign, nor is the "menos" of "pelo menos 3° lugar".
bool after_minus(rvm::Rule& r, const IdentifyOrdinalUses& u, uint32_t end) {
  uint32_t at = end;
  for (uint32_t c; (c = char_before(r, u.inp, at)) != 0 && (r.token_is(c, u.digit) || r.token_named(c, u.sep_a));)
    at = before(c);
  const uint32_t digits = at;
  for (uint32_t from = 0; spells_before(r, u.inp, at, u.blank, &from);) at = from;
  uint32_t word_start = 0;
  if (!spells_before(r, u.inp, at, u.minus, &word_start)) return false;
  if (const uint32_t c = char_before(r, u.inp, word_start); c != 0 && r.token_is(c, u.letter)) return false;
  return !minus_word_is_adverb(r, u, at, digits);
}

// The period at `point` closes an edition's number: blanks, then the small
// ed. as a word of its own (3. ed.; ed.ª, ed.s or a capital Ed. of a firm
// or a building are not it), or a printing's or a reprint's (5. tir., 2.
// reimpr.), which catalogues number so too.
bool edition_after(rvm::Rule& r, const IdentifyOrdinalUses& u, uint32_t point) {
  if (!r.token_named(point, u.mark_point)) return false;
  const uint32_t word = after_gaps(r, u, past(point));
  if (word == past(point)) return false;
  for (const Text& edition : u.editions) {
    uint32_t edition_end = 0;
    if (!spells(r, u.inp, word, edition, &edition_end)) continue;
    const PtrVar after = r.ptr_local(edition_end);
    if (r.call(u.end_of_word, after)) return true;
  }
  return false;
}

// The most words back a bearing's word stands from its degrees: a
// qualifier and a verb (rumo verdadeiro é 270°).
constexpr int kBearingWordReach = 3;

// Where the number whose digits end at end begins, past its digits and
// its group marks.
uint32_t start_of_number(const rvm::Rule& r, const IdentifyOrdinalUses& u, uint32_t end) {
  uint32_t number_start = end;
  for (uint32_t c; (c = char_before(r, u.inp, number_start)) != 0 &&
                   (r.token_is(c, u.digit) || r.token_named(c, u.sep_a));)
    number_start = before(c);
  return number_start;
}

// A bearing's or an axis's word stands a few words before the number.
bool after_bearing_word(rvm::Rule& r, const IdentifyOrdinalUses& u, uint32_t number_start) {
  return lang_common::text::word_earlier_in(r, u, number_start, u.bearing_words, kBearingWordReach);
}

// More letters than a joint between two ordinals has.
constexpr int kMaxJointLetters = 4;

// No word follows the blanks at pos, or only a joint before another
// ordinal (às 3ªs e 5ªs): no noun gives an ordinal there its plural.
bool no_noun_after(rvm::Rule& r, const IdentifyOrdinalUses& u, uint32_t pos) {
  const uint32_t word = after_gaps(r, u, pos);
  uint32_t word_end = word;
  for (int k = 0; k <= kMaxJointLetters; ++k) {
    const uint32_t c = char_after(r, u.inp, word_end);
    if (c == 0 || !r.token_is(c, u.letter)) break;
    word_end = past(c);
  }
  if (word_end == word) return true;
  const PtrVar a = r.ptr_local(word), b = r.ptr_local(word_end);
  return r.in_set(u.plural_joints, u.inp, a, b);
}

// The marks are set only once the ordinal is accepted, so a refusal
// leaves the number's kind, gender and end as they were. No character
// changes.
bool identify_ordinal(rvm::Rule& r, const IdentifyOrdinalUses& u, PtrVar end) {
  if (u.digits_flag.get(r) == 1) return false;
  const uint32_t first = char_after(r, u.inp, end.get());
  if (first == 0) return false;
  bool feminine = false, plural_kept = false;
  uint32_t ordinal_end = 0;
  // The mark may follow a period, as the orthography writes it (3.º,
  // 1.ª): the period then belongs to the ordinal and is not read as a
  // decimal point.
  uint32_t mark = first;
  if (r.token_named(first, u.mark_point)) {
    const uint32_t after_point = char_after(r, u.inp, past(first));
    if (after_point != 0 && (r.token_named(after_point, u.mark_1) || r.token_named(after_point, u.mark_2)))
      mark = after_point;
  }
  const bool marked = r.token_named(mark, u.mark_1) || (feminine = r.token_named(mark, u.mark_2));
  if (!marked && edition_after(r, u, first)) {
    feminine = true;
    ordinal_end = past(first);
  }
  // A bearing's degrees typed with the masculine mark (rumo 180º) are
  // degrees too: the mark becomes the degree sign, which is read as grau
  // after its number, where the rank was said.
  if (marked && !feminine && mark == first && after_bearing_word(r, u, start_of_number(r, u, end.get()))) {
    const PtrVar from = r.ptr_local(end.get()), to = r.ptr_local(past(first));
    r.insert(u.lead, from, to);
    return false;
  }
  if (marked) {
    // The plural's s may close the mark (1ºs, 2ªs): it goes, or it would
    // be read as a word of its own; the noun after the ordinal gives its
    // plural as after 1º.
    const uint32_t mark_end = past(mark);
    const uint32_t plural = char_after(r, u.inp, mark_end);
    // With no noun after it to give that plural (às 3ªs e 5ªs, fechado às
    // 2ªs.) the ordinal's reader writes the plural itself, where the
    // written plural was lost.
    if (plural != 0 && r.token_named(plural, u.mark_plural)) {
      const PtrVar from = r.ptr_local(mark_end), to = r.ptr_local(past(plural));
      if (r.call(u.end_of_word, to)) {
        plural_kept = no_noun_after(r, u, to.get());
        r.erase(u.inp, from, to);
      }
    }
    const PtrVar after = r.ptr_local(mark_end);
    if (r.call(u.end_of_word, after)) ordinal_end = mark_end;
  }
  if (ordinal_end == 0) {
    feminine = false;
    if (!r.token_named(first, u.lead)) return false;
    // No rank is below zero: after a minus the sign is a temperature's
    // (-2° ontem: menos dois graus).
    if (after_minus(r, u, end.get())) return false;
    // Nor after a bearing's or an axis's word, also a few words back (rumo
    // 270° e, eixo 180°., rumo verdadeiro é 270° e: graus), where the rank
    // was said.
    const uint32_t number_start = start_of_number(r, u, end.get());
    if (after_bearing_word(r, u, number_start)) return false;
    // Nor after an angle's word and its de (ângulo de 45°, inclinação de
    // 30°): degrees, where the rank was said.
    if (lang_common::text::second_word_before_in(r, u, number_start, u.angle_words) &&
        lang_common::text::word_before_in(r, u, number_start, u.angle_of))
      return false;
    // Nor is a number written with its zero before the sign (a
    // coordinate's 01°12', 05°C): it counts degrees.
    if (const uint32_t c = char_after(r, u.inp, number_start);
        c != 0 && r.token_named(c, u.zero) && past(c) != end.get())
      return false;
    const uint32_t s = past(first);
    const uint32_t next = char_after(r, u.inp, s);
    if (next != 0 && (r.token_named(next, u.stop_1) || r.token_named(next, u.stop_2))) return false;
    const uint32_t q = after_gaps(r, u, s);
    if (q != s && excluded_after_gaps(r, u, q)) return false;
    // A rank of thousands or more written with the degree sign stands
    // before its noun (o 1.000° gol); so long a number that only the
    // period closes is a measure (chegou a 1.000.000°: um milhão de graus).
    if (next != 0 && r.token_named(next, u.confirm)) {
      if (u.num_digits.get(r) >= 4) return false;
      ordinal_end = s;
    } else if (const uint32_t c = char_after(r, u.inp, q); q != s && c != 0 && r.token_is(c, u.letter)) {
      // A hemisphere's capital alone after it is a coordinate's (10° N,
      // 5° O): degrees, where the rank was said.
      const uint32_t after_letter = char_after(r, u.inp, past(c));
      bool hemisphere = after_letter == 0 || !r.token_is(after_letter, u.letter);
      bool named = false;
      for (const Text& h : u.hemispheres) named = named || r.token_named(c, h);
      if (hemisphere && named) return false;
      ordinal_end = s;
    } else {
      return false;
    }
  }
  u.number_kind.set(r, u.num_ordinal.get(r));
  u.reproc.set(r, u.numbr.value);
  u.gender.set(r, feminine ? u.gender_fem.get(r) : u.gender_masc.get(r));
  u.ordinal_end.set(r, ordinal_end);
  u.ordinal_plural.set(r, static_cast<int16_t>(plural_kept ? 1 : 0));
  return true;
}

#define ORDINAL_STEM_USES(X)                                   \
  X(Stream, inp, "inp")                                        \
  X(Texts, keys, "numbers.digit4..numbers.digit9")             \
  X(Texts, stems, "amounts.ord_stem_4..amounts.ord_stem_9")
RVM_USES(OrdinalStemUses, ORDINAL_STEM_USES);

// Four to nine by the stem of their ordinal word, the gender's ending
// left to the caller; any other character stays as it is.
bool insert_ordinal_stem(rvm::Rule& r, const OrdinalStemUses& u, PtrVar start, PtrVar end) {
  const uint32_t c = char_after(r, u.inp, start.get());
  if (c == 0) return true;
  for (int k = 4; k <= 9; ++k)
    if (r.token_named(c, u.keys[k]) && r.insert(u.stems[k], start, end)) break;
  return true;
}

#define RESET_ENUM_USES(X)                              \
  X(Short, in_force, "current_language")                \
  X(Short, portuguese, "lang_portuguese")               \
  X(Short, number_kind, "number_kind")                  \
  X(Short, num_ordinal, "num_ordinal")                  \
  X(Ptr, ordinal_end, "ordinal_end")
RVM_USES(ResetEnumUses, RESET_ENUM_USES);

// After an ordinal the text is read on from behind its mark, so the mark
// is part of the number's token and is not read again.
bool reset_enum_ptr(rvm::Rule& r, const ResetEnumUses& u, PtrVar position) {
  if (u.in_force.get(r) == u.portuguese.get(r) && u.number_kind.get(r) == u.num_ordinal.get(r))
    position.set(r, u.ordinal_end.get(r));
  return true;
}

}  // namespace ordinals

using ordinals::identify_ordinal;
using ordinals::insert_ordinal_stem;
using ordinals::reset_enum_ptr;
// The minus's and the bearing word's tests hold cells of their own.
RVM_SHARED_LOCALS(identify_ordinal, 10);
RVM_SHARED(insert_ordinal_stem);
RVM_SHARED(reset_enum_ptr);

}  // namespace ptbr::amounts
