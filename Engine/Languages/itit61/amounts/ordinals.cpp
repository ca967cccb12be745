// Italian ordinals written as digits and a mark (1º, 2ª, 3°, 21o): the
// cardinal's words, already on the input, lose their last letter and take
// -esim- and the gender's ending (ventuno: ventun-esim-o); a cardinal
// ending in tré keeps its e (ventitré: ventitre-esim-o), one ending in sei
// keeps it whole (ventisei-esim-o), and mila takes an l back
// (duemila: duemil-l-esim-o). Also the test of a singular "un" (or an
// ordinal) before a word, which the units agree with.
#include <cstdint>

#include "Engine/Languages/itit61/amounts/amounts.h"
#include "Engine/Languages/itit61/numbers/numbers.h"

namespace itit61::amounts {
namespace ordinals {

using rvm::PtrVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

#define ORDINAL_MARKS_USES(X)                                             \
  X(Texts, feminine_marks, "ordinal.mark_feminine ordinal.ending_feminine") \
  X(Texts, masculine_marks, "ordinal.mark_masculine ordinal.mark_degree ordinal.ending_masculine")

#define ORDINAL_TEST_USES(X)                          \
  X(Stream, inp, "inp")                               \
  X(Short, gender, "gender")                          \
  X(Short, gender_1, "gender_1")                      \
  X(Short, gender_2, "gender_2")                      \
  X(Short, num_kind, "num_kind")                      \
  X(Short, kind_ordinal, "kind_ordinal")              \
  X(Short, grouped_digits, "grouped_digits")          \
  X(Value, letter, "inp.character_type=letter")       \
  X(Value, apostrophe, "inp.name='")                  \
  X(Text, degree, "ordinal.mark_degree")              \
  X(Set, degree_scales, "numbers.degree_scales")      \
  X(Value, plus, "inp.name=+")                        \
  X(Set, grade_words, "ordinal.grade_words")          \
  X(Set, grade_joins, "ordinal.grade_joins")          \
  X(Stream, word, "word")                             \
  X(Rule, previous, "find_previous_word")             \
  ORDINAL_MARKS_USES(X)
RVM_USES(OrdinalTestUses, ORDINAL_TEST_USES);

// The mark right after the number chooses the gender; a number written
// with thousands groups is never an ordinal. A mark that is a letter (the
// a and o of 2a, 21o) is one only where no letter follows it: before one
// it begins the word written against the number, which it would lose
// (80anni read ottantesima nni, 3ore terzo re). So is the degree sign
// before a scale's letter, the temperature's: 2°C is two degrees, not the
// second; before any other word written against it (3°piano) it is the
// ordinal's, as the º is. A climbing grade's letter after its number
// (6a+, grado 6a) is no mark either: before the grade's plus or after the
// grade's word it was read sesta.
// How many words before a further grade of a list its grade's word may
// stand (grado 6b+ e 7a: più, bi, sei, grado).
constexpr int kGradeListReach = 5;

bool test_for_ital_ordinal(rvm::Rule& r, const OrdinalTestUses& u, PtrVar num_end, PtrVar mark_end) {
  if (u.grouped_digits.get(r) == 1) return false;
  const uint32_t mark = char_after(r, u.inp, num_end.get());
  if (mark == 0) return false;
  if (r.token_is(char_after(r, u.inp, past(mark)), u.letter)) {
    if (r.token_is(mark, u.letter)) return false;
    if (r.token_named(mark, u.degree) && ::itit61::numbers::letters_in_set(r, u, u.degree_scales, past(mark)))
      return false;
  }
  if (r.token_is(mark, u.letter)) {
    if (r.token_is(char_after(r, u.inp, past(mark)), u.plus)) return false;
    const PtrVar w_beg = r.ptr_local(), w_end = r.ptr_local();
    if (r.call(u.previous, w_beg, w_end, num_end)) {
      if (r.in_set(u.grade_words, u.inp, w_beg, w_end)) return false;
      if (r.in_set(u.grade_joins, u.inp, w_beg, w_end) &&
          ::lang_common::text::word_earlier_in(r, u, w_beg.get(), u.grade_words, kGradeListReach))
        return false;
    }
  }
  bool feminine = false, masculine = false;
  for (const Text& t : u.feminine_marks) feminine = feminine || r.token_named(mark, t);
  if (!feminine)
    for (const Text& t : u.masculine_marks) masculine = masculine || r.token_named(mark, t);
  if (!feminine && !masculine) return false;
  u.gender.set(r, feminine ? u.gender_2.get(r) : u.gender_1.get(r));
  mark_end.set(r, past(mark));
  u.num_kind.set(r, u.kind_ordinal.get(r));
  return true;
}

#define GENDER_ENDING_USES(X)                         \
  X(Short, gender, "gender")                          \
  X(Short, gender_1, "gender_1")                      \
  X(Text, masculine, "ordinal.ending_masculine")      \
  X(Text, feminine, "ordinal.ending_feminine")
RVM_USES(GenderEndingUses, GENDER_ENDING_USES);

// The mark becomes the ending: -o for the first gender, -a otherwise (no
// gender chosen included).
bool add_ital_gender_to_ordinal(rvm::Rule& r, const GenderEndingUses& u, PtrVar mark_beg, PtrVar mark_end) {
  r.insert(u.gender.get(r) == u.gender_1.get(r) ? u.masculine : u.feminine, mark_beg, mark_end);
  return true;
}

#define ORDINAL_USES(X)                                   \
  X(Stream, inp, "inp")                                   \
  X(Text, final_accented, "ordinal.final_accented_e")     \
  X(Text, final_plain, "ordinal.final_plain_e")           \
  X(Text, kept, "ordinal.kept_sei")                       \
  X(Text, infix_stem, "ordinal.infix_stem_mil")           \
  X(Text, infix, "ordinal.infix_l")                       \
  X(Text, suffix, "ordinal.suffix_esim")                  \
  X(Rule, test, "test_for_ital_ordinal")                  \
  X(Rule, medial_digits, "delete_medial_digits")          \
  X(Rule, final_vowel, "delete_stem_final_vowel")         \
  X(Rule, ending, "add_ital_gender_to_ordinal")
RVM_USES(OrdinalUses, ORDINAL_USES);

// The characters just left of the position spell the literal.
bool ends_in(const rvm::Rule& r, int32_t inp, uint32_t pos, const Text& t) { return spells_before(r, inp, pos, t); }

// Every test reads the characters just left of the cardinal's end and
// every insertion goes there, between the words and the mark.
bool convert_ital_ordinal(rvm::Rule& r, const OrdinalUses& u, PtrVar num_end, PtrVar ord_end) {
  const PtrVar p = r.ptr_local(num_end.get()), after = r.ptr_local(ord_end.get());
  if (!r.call(u.test, p, after)) return false;
  r.call(u.medial_digits, p);
  // The stem: é becomes e, sei stays, any other last letter goes.
  if (const uint32_t last = char_before(r, u.inp, p.get()); last != 0 && r.token_named(last, u.final_accented)) {
    const PtrVar from = r.ptr_local(before(last));
    r.insert(u.final_plain, from, p);
  } else if (!ends_in(r, u.inp, p.get(), u.kept)) {
    r.call(u.final_vowel, p);
  }
  if (ends_in(r, u.inp, p.get(), u.infix_stem)) r.insert_before(u.infix, p);
  r.insert_before(u.suffix, p);
  // The mark lies between the words and the position after it.
  const PtrVar mark_beg = r.ptr_local(p.get());
  r.call(u.ending, mark_beg, after);
  ord_end.set(r, after.get());
  return true;
}

#define PRECEDING_SING_USES(X)                          \
  X(Stream, inp, "inp")                                 \
  X(Text, h1, "singular.before_un")                     \
  X(Text, h2, "singular.un")                            \
  X(Text, h3, "singular.o")                             \
  X(Text, p1, "singular.mil") /* also the start of milione, miliardo */ \
  X(Text, p2, "singular.le")                            \
  X(Text, p3, "singular.a")                             \
  X(Text, q, "singular.e")                              \
  X(Text, t2, "singular.ion")                           \
  X(Text, t3, "singular.iard")                          \
  X(Text, t6, "singular.i")                             \
  X(Texts, decimals, "singular.comma singular.zero")     \
  X(Texts, halves, "singular.mezzo singular.mezza")      \
  X(Short, after_ordinal, "prev_number_is_ordinal")     \
  X(Text, power, "singular.power")                      \
  X(Text, power_minus, "singular.power_minus")          \
  X(Rule, previous, "find_previous_word")
RVM_USES(PrecedingSingUses, PRECEDING_SING_USES);

// The word before the position is a half (mezzo chilogrammo), or a lone
// "un" or "uno" (the number one read), and not the end of mille uno, duemila uno, un milione e uno or
// of a number's decimals (due virgola uno);
// or the number before the token was an ordinal, which counts nothing (il
// 1º km: il primo chilometro, il 2º km: il secondo chilometro), unless it
// is a power's (10^30 kg: dieci alla trentesima chilogrammi, 10^-7 m),
// which counts the whole amount.
bool preceding_ital_sing(rvm::Rule& r, const PrecedingSingUses& u, PtrVar pos) {
  const PtrVar w1_beg = r.ptr_local(), w1_end = r.ptr_local();
  const bool found = r.call(u.previous, w1_beg, w1_end, pos);
  if (u.after_ordinal.get(r) != 0) {
    const PtrVar w0_beg = r.ptr_local(), w0_end = r.ptr_local();
    if (!found || !r.call(u.previous, w0_beg, w0_end, w1_beg)) return true;
    // The minus's word stands between (alla meno settima); the ordinal's
    // cells serve for the word before it.
    if (spells_exactly(spelling(r, u.inp, w0_beg.get(), w0_end.get()), {&u.power_minus})) {
      if (!r.call(u.previous, w1_beg, w1_end, w0_beg)) return true;
      return !spells_exactly(spelling(r, u.inp, w1_beg.get(), w1_end.get()), {&u.power});
    }
    return !spells_exactly(spelling(r, u.inp, w0_beg.get(), w0_end.get()), {&u.power});
  }
  if (!found) return false;
  const Spelling w1 = spelling(r, u.inp, w1_beg.get(), w1_end.get());
  if (spells_half(w1, u.halves)) return true;
  const bool one = spells_exactly(w1, {&u.h1, &u.h2, &u.h3}) || spells_exactly(w1, {&u.h1, &u.h2}) ||
                   spells_exactly(w1, {&u.h2, &u.h3}) || spells_exactly(w1, {&u.h2});
  if (!one) return false;
  const PtrVar w0_beg = r.ptr_local(), w0_end = r.ptr_local();
  if (!r.call(u.previous, w0_beg, w0_end, w1_beg)) return true;
  const Spelling w0 = spelling(r, u.inp, w0_beg.get(), w0_end.get());
  if (ends_with(w0, {&u.p1, &u.p2}) || ends_with(w0, {&u.p1, &u.p3})) return false;
  // The last decimal digit of a number counts many (due virgola uno
  // chilogrammi, zero virgola zero un chilogrammi).
  for (const rvm::use::Text& d : u.decimals.member)
    if (spells_exactly(w0, {&d})) return false;
  if (!spells_exactly(w0, {&u.q})) return true;
  const PtrVar wm_beg = r.ptr_local(), wm_end = r.ptr_local();
  if (!r.call(u.previous, wm_beg, wm_end, w0_beg)) return true;
  const Spelling wm = spelling(r, u.inp, wm_beg.get(), wm_end.get());
  if (spells_exactly(wm, {&u.p1, &u.t2, &u.q}) || spells_exactly(wm, {&u.p1, &u.t2, &u.t6})) return false;
  if (spells_exactly(wm, {&u.p1, &u.t3, &u.h3}) || spells_exactly(wm, {&u.p1, &u.t3, &u.t6})) return false;
  return true;
}

}  // namespace ordinals

using ordinals::add_ital_gender_to_ordinal;
using ordinals::convert_ital_ordinal;
using ordinals::preceding_ital_sing;
using ordinals::test_for_ital_ordinal;
RVM_SHARED(test_for_ital_ordinal);
RVM_SHARED(add_ital_gender_to_ordinal);
RVM_SHARED_LOCALS(convert_ital_ordinal, 6);
RVM_SHARED_LOCALS(preceding_ital_sing, 8);

}  // namespace itit61::amounts
