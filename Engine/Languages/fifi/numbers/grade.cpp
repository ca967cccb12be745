// Finnish stem grade, vowel harmony and ordinal endings: the grade of a
// number word's stem and ending from its case, the weakening of a doubled
// consonant (or of nt) before a suffix that closes the syllable, the
// suffix vowel that agrees with the word's vowels, the nominative's final
// n of seven to nine, the ordinal suffixes, and the ordinal written with
// a mark after its digits.
#include <cstdint>

#include "Engine/Languages/fifi/numbers/numbers.h"
#include "Engine/Languages/fifi/numbers/numbers_chart.h"

namespace fifi::numbers {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using namespace ::lang_common::text::numbers;

#define ROOT_GRADE_USES(X)                             \
  X(Short, nominative, "nominative_case")              \
  X(Short, partitive, "partitive_case")                \
  X(Short, illative, "illative_case")                  \
  X(Short, essive, "essive_case")                      \
  X(Short, weak, "weak_grade")                         \
  X(Short, strong, "strong_grade")                     \
  X(Short, number_type, "number_type")                 \
  X(Short, ordinal, "ordinal_number_type")
RVM_USES(RootGradeUses, ROOT_GRADE_USES);

// No grade in the nominative and the partitive, the strong grade in the
// illative and the essive, the weak one in every other case; an ordinal's
// ending is always in the weak grade (viidenteen, viidennen).
bool set_num_root_grade(rvm::Rule& r, const RootGradeUses& u, ShortVar c, ShortVar root, ShortVar ending) {
  const int16_t k = c.get();
  int16_t grade = u.weak.get(r);
  if (k == u.nominative.get(r) || k == u.partitive.get(r)) grade = 0;
  else if (k == u.illative.get(r) || k == u.essive.get(r)) grade = u.strong.get(r);
  root.set(r, grade);
  ending.set(r, u.number_type.get(r) == u.ordinal.get(r) ? u.weak.get(r) : grade);
  return true;
}

#define GRADATION_USES(X)                              \
  X(Stream, inp, "inp")                                \
  X(Value, consonant, "inp.letter_type=con")           \
  X(Value, vowel, "inp.letter_type=vow")               \
  X(Text, separator, "grade.separator")                \
  X(Text, k, "grade.k")                                \
  X(Text, t, "grade.t")                                \
  X(Text, p, "grade.p")                                \
  X(Text, nt, "grade.nt")                              \
  X(Text, n, "grade.n")                                \
  X(Ptr, point, "gradation_point")                     \
  X(Rule, delete_left, "delete_inp_from_left")
RVM_USES(GradationUses, GRADATION_USES);

// A suffix that begins with two consonants, or is one consonant, closes
// the stem's last syllable: a doubled k, p or t before the stem's last
// vowel loses one of its two (prosentti, prosentin), nt becomes nn. A
// suffix that begins with a vowel changes nothing.
bool apply_cons_gradation(rvm::Rule& r, const GradationUses& u, PtrVar suffix, PtrVar end) {
  auto consonant = [&](uint32_t c) { return c != 0 && r.token_is(c, u.consonant); };
  uint32_t at = suffix.get();
  if (spells(r, u.inp, at, u.separator, nullptr)) at = past(char_after(r, u.inp, at));
  const uint32_t c1 = char_after(r, u.inp, at);
  if (!consonant(c1)) return true;
  const uint32_t c2 = char_after(r, u.inp, past(c1));
  const bool closes = consonant(c2) || same_place(r, u.inp, past(c1), end.get());
  if (!closes) return true;
  const uint32_t v = char_before(r, u.inp, suffix.get());
  if (v == 0 || !r.token_is(v, u.vowel)) return true;
  u.point.set(r, before(v));
  const uint32_t t = char_before(r, u.inp, before(v));
  const rvm::use::Text* weakened = nullptr;
  for (const rvm::use::Text* g : {&u.k, &u.t, &u.p})
    if (r.token_named(t, *g)) {
      weakened = g;
      break;
    }
  if (weakened == nullptr) return true;
  const uint32_t b = before(t);
  if (r.token_named(char_before(r, u.inp, b), *weakened)) {
    const PtrVar from = r.ptr_local(b);
    r.call(u.delete_left, from, u.point);
  } else if (spells_before(r, u.inp, u.point.get(r), u.nt)) {
    const PtrVar from = r.ptr_local(b);
    r.insert(u.n, from, u.point);
  }
  return true;
}

#define HARMONIC_USES(X)                               \
  X(Stream, inp, "inp")                                \
  X(Texts, back, "harmony.back_a harmony.back_o harmony.back_u") \
  X(Short, class_back, "harmony_class_2")              \
  X(Short, class_front, "harmony_class_1")             \
  X(Rule, insert_vowel, "insert_harmonic_vow")
RVM_USES(HarmonicUses, HARMONIC_USES);

// A word with a back vowel takes the back suffix vowel, any other word
// the front one (kahdessa, viidessä); a class the caller gives is taken
// as it is. The walk stays between the word's start and the suffix.
bool add_harmonic_suffix_vow(rvm::Rule& r, const HarmonicUses& u, PtrVar word, PtrVar end, ShortVar given) {
  int16_t h = given.get();
  if (h == 0) {
    h = u.class_front.get(r);
    auto walk = r.walk();
    for (uint32_t p = end.get(); !same_place(r, u.inp, p, word.get());) {
      const uint32_t c = char_before(r, u.inp, p);
      if (c == 0) break;
      walk.step();
      bool back = false;
      for (const rvm::use::Text& t : u.back) back = back || r.token_named(c, t);
      if (back) {
        h = u.class_back.get(r);
        break;
      }
      p = before(c);
    }
  }
  r.call(u.insert_vowel, end, r.short_local(h));
  return true;
}

#define INSERT_VOWEL_USES(X)                           \
  X(Short, class_front, "harmony_class_1")             \
  X(Text, front, "harmony.front")                      \
  X(Text, back, "harmony.back")
RVM_USES(InsertVowelUses, INSERT_VOWEL_USES);

bool insert_harmonic_vow(rvm::Rule& r, const InsertVowelUses& u, PtrVar at, ShortVar h) {
  r.insert_before(h.get() == u.class_front.get(r) ? u.front : u.back, at);
  return true;
}

#define FINAL_N_USES(X)                                \
  X(Short, number_type, "number_type")                 \
  X(Short, ordinal, "ordinal_number_type")             \
  X(Short, number_case, "number_case")                 \
  X(Short, nominative, "nominative_case")              \
  X(Text, n, "case_suffix.n")
RVM_USES(FinalNUses, FINAL_N_USES);

// Seven to nine end in n in the nominative only (seitsemän, seitsemää).
bool add_final_n(rvm::Rule& r, const FinalNUses& u, PtrVar at) {
  if (u.number_type.get(r) != u.ordinal.get(r) && u.number_case.get(r) == u.nominative.get(r))
    r.insert_before(u.n, at);
  return true;
}

#define ORDINAL_ENDING_USES(X)                                 \
  X(Stream, inp, "inp")                                        \
  X(Short, nominative, "nominative_case")                      \
  X(Short, partitive, "partitive_case")                        \
  X(Short, strong, "strong_grade")                             \
  X(Text, special_last, "ordinals.special_last")               \
  X(Text, first_stem, "ordinals.first_stem")                   \
  X(Text, second_stem, "ordinals.second_stem")                 \
  X(Text, special_nominative, "ordinals.special_nominative")   \
  X(Text, special_partitive, "ordinals.special_partitive")     \
  X(Text, special_other, "ordinals.special_other")             \
  X(Text, nominative_suffix, "ordinals.nominative")            \
  X(Text, partitive_suffix, "ordinals.partitive")              \
  X(Text, strong_suffix, "ordinals.strong")                    \
  X(Text, weak_suffix, "ordinals.weak")
RVM_USES(OrdinalEndingUses, ORDINAL_ENDING_USES);

// First and second have suffixes of their own (ensimmäinen, toista,
// toisen); every other ordinal stem takes s, t or a grade's nte or nne
// before its case suffix (viides, viidettä, viidenteen, viidennen).
bool add_ordinal_ending(rvm::Rule& r, const OrdinalEndingUses& u, PtrVar at, ShortVar c, ShortVar g) {
  const int16_t k = c.get();
  uint32_t stem = 0;
  const bool special = spells_before(r, u.inp, at.get(), u.special_last, &stem) &&
                       (spells_before(r, u.inp, stem, u.first_stem) || spells_before(r, u.inp, stem, u.second_stem));
  const rvm::use::Text* suffix = nullptr;
  if (special)
    suffix = k == u.nominative.get(r)  ? &u.special_nominative
             : k == u.partitive.get(r) ? &u.special_partitive
                                       : &u.special_other;
  else
    suffix = k == u.nominative.get(r)  ? &u.nominative_suffix
             : k == u.partitive.get(r) ? &u.partitive_suffix
             : g.get() == u.strong.get(r) ? &u.strong_suffix
                                          : &u.weak_suffix;
  r.insert_before(*suffix, at);
  return true;
}

#define IDENTIFY_ORDINAL_USES(X)                       \
  X(Stream, inp, "inp")                                \
  X(Text, mark, "ordinals.mark")                       \
  X(Value, digit_type, "inp.character_type=digit")     \
  X(Value, letter, "inp.character_type=letter")        \
  X(Texts, digit, "numbers.digit0..numbers.digit9")    \
  X(Text, blank, "numbers.group_blank")                \
  X(Short, number_type, "number_type")                 \
  X(Short, ordinal, "ordinal_number_type")             \
  X(Rule, end_of_word, "end_of_word")                  \
  X(Rule, end_of_sentence, "end_of_sentence")
RVM_USES(IdentifyOrdinalUses, IDENTIFY_ORDINAL_USES);

// A catalogue entry's year of printing, then the edition's ordinal
// (Helsinki 1870. 2. p., 1925. 2. uud. p.): the mark after the year parts
// the two, and the year is no ordinal (tuhannes kahdeksassadas... was
// said). Only the ordinal after it is seen by now (the text is read up to
// a mark that may end a sentence), and a year is hardly ever an ordinal
// before another. The digits end at digits_end, their mark at mark_end.
bool year_before_ordinal(rvm::Rule& r, const IdentifyOrdinalUses& u, uint32_t digits_end, uint32_t mark_end) {
  constexpr int kYearDigits = 4, kFirstYear = 1400, kLastYear = 2099, kMostOrdinalDigits = 2;
  uint32_t year_start = digits_end;
  int digits = 0;
  for (uint32_t c = char_before(r, u.inp, year_start); c != 0 && r.token_is(c, u.digit_type) && digits <= kYearDigits;
       c = char_before(r, u.inp, year_start), ++digits)
    year_start = before(c);
  if (digits != kYearDigits) return false;
  if (const uint32_t c = char_before(r, u.inp, year_start); c != 0 && r.token_is(c, u.letter)) return false;
  const int year = digits_value(r, u, year_start, kYearDigits);
  if (year < kFirstYear || year > kLastYear) return false;
  uint32_t p = mark_end, next = 0;
  if (!spells(r, u.inp, p, u.blank, &next)) return false;
  for (p = next; spells(r, u.inp, p, u.blank, &next);) p = next;
  const int ordinal = digit_run(r, u, p, &next, kMostOrdinalDigits + 1);
  return ordinal > 0 && ordinal <= kMostOrdinalDigits && spells(r, u.inp, next, u.mark, &p) &&
         !spells(r, u.inp, p, u.mark, nullptr);
}

// The mark after the digits makes an ordinal when the word ends with it
// and it does not end the sentence (2. kerta; but "Hän tuli 2.").
// An ordinal takes one mark: a second right after it makes the run an
// ellipsis, which the sentence-end marks never see as one (the ellipsis
// character reaches the program as three periods), and a countdown
// "3... 2... 1..." or "3... ja" is read as its cardinals.
bool identify_fin_ordinal(rvm::Rule& r, const IdentifyOrdinalUses& u, PtrVar digits_end, PtrVar mark_end) {
  uint32_t after = 0;
  if (!spells(r, u.inp, digits_end.get(), u.mark, &after)) return false;
  if (spells(r, u.inp, after, u.mark, nullptr)) return false;
  const PtrVar q = r.ptr_local(after);
  if (!r.call(u.end_of_word, q)) return false;
  if (r.call(u.end_of_sentence, digits_end)) return false;
  if (year_before_ordinal(r, u, digits_end.get(), after)) return false;
  u.number_type.set(r, u.ordinal.get(r));
  mark_end.set(r, q.get());
  return true;
}

}  // namespace

RVM_SHARED(set_num_root_grade);
RVM_SHARED(apply_cons_gradation);
RVM_SHARED(add_harmonic_suffix_vow);
RVM_SHARED(insert_harmonic_vow);
RVM_SHARED(add_final_n);
RVM_SHARED(add_ordinal_ending);
RVM_SHARED(identify_fin_ordinal);

}  // namespace fifi::numbers
