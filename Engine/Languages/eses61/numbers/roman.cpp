// Roman numerals. One to ten written with I and V (and X alone in an
// ordinal context) read as ordinals, in the gender of the word before or
// after (Felipe II, la V edición); longer numerals are converted to
// digits and read as cardinals (siglo XXI), a value ending in one taking
// its context's gender.
#include <string>

#include "Engine/Languages/eses61/frame/hooks.h"
#include "Engine/Languages/eses61/numbers/ordinals.h"
#include "Engine/Languages/eses61/numbers/plural.h"
#include "Engine/Languages/eses61/numbers/readers.h"

namespace eses61::numbers {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

constexpr char kRomanLetters[] = "roman.I roman.V roman.X roman.L roman.C roman.D roman.M";

#define ROMAN_NUMS_USES(X)                              \
  X(Stream, inp, "inp")                                 \
  X(Texts, letters, kRomanLetters)                      \
  X(Texts, digits, "numbers.digit0..numbers.digit9")
RVM_USES(RomanNumsUses, ROMAN_NUMS_USES);

// The numeral a value is written as, by the letters' places in the list
// (I V X L C D M): the one form accepted for it.
std::string canonical(int value) {
  static const struct {
    int value;
    const char* places;
  } kSteps[] = {{1000, "6"}, {900, "46"}, {500, "5"}, {400, "45"}, {100, "4"}, {90, "24"}, {50, "3"},
                {40, "23"},  {10, "2"},  {9, "02"},  {5, "1"},   {4, "01"},  {1, "0"}};
  std::string out;
  for (const auto& s : kSteps)
    while (value >= s.value) {
      out += s.places;
      value -= s.value;
    }
  return out;
}

// The Roman numeral between the marks becomes the digits of its value; a
// string of the letters in no accepted order (IIII, IC, VX) is no numeral.
bool convert_roman_nums(rvm::Rule& r, const RomanNumsUses& u, PtrVar a, PtrVar b) {
  static const int kValues[] = {1, 5, 10, 50, 100, 500, 1000};
  std::string places;
  int value = 0, last = 0;
  for (uint32_t at = a.get(); at != b.get() && !r.only_marks_between(at, b.get(), u.inp) && places.size() < 20;) {
    const uint32_t t = r.next_token(at, u.inp);
    int k = -1;
    for (int i = 0; i < 7 && k < 0; ++i)
      if (r.token_named(t, u.letters[i])) k = i;
    if (t == 0 || k < 0) return false;
    places += static_cast<char>('0' + k);
    // Adding each letter, and taking a smaller one before a larger twice.
    value += kValues[k];
    if (last != 0 && last < kValues[k]) value -= 2 * last;
    last = kValues[k];
    at = rvm::tok_right(t);
  }
  if (places.empty() || value <= 0 || value > 3999 || canonical(value) != places) return false;
  const std::string digits = std::to_string(value);
  if (!r.insert(u.digits[digits[0] - '0'], a, b)) return false;
  for (std::size_t k = 1; k < digits.size(); ++k) r.insert_before(u.digits[digits[k] - '0'], b);
  return true;
}

constexpr char kForms[] = "roman.form1 roman.form2 roman.form3 roman.form4 roman.form5 roman.form6 roman.form7 "
                          "roman.form8 roman.form9 roman.form10";
constexpr char kStems[] = "roman.stem1 roman.stem2 roman.stem3 roman.stem4 roman.stem5 roman.stem6 roman.stem7 "
                          "roman.stem8 roman.stem9 roman.stem10";

#define TO_ORDINAL_USES(X)                         \
  X(Stream, inp, "inp")                            \
  X(Texts, forms, kForms)                          \
  X(Texts, stems, kStems)                          \
  X(Rule, assign, "assign_gend_to_span_roman_num") \
  X(Rule, add, "add_gend_to_span_roman_num")
RVM_USES(ToOrdinalUses, TO_ORDINAL_USES);

bool convert_roman_num_to_ordinal(rvm::Rule& r, const ToOrdinalUses& u, PtrVar a, PtrVar b) {
  // The forms are one to ten in order: a form's place is its value.
  for (int k = 0; k < 10; ++k) {
    if (!spells(r, u.inp, a.get(), b.get(), u.forms[k])) continue;
    if (!r.insert(u.stems[k], a, b)) return false;
    r.call(u.assign, a, b);
    r.call(u.add, b);
    return true;
  }
  return false;
}

#define ASSIGN_USES(X)                        \
  X(Short, num_gender, "num_gender")          \
  X(Short, from_context, "gender_from_context") \
  X(Short, masc, "gn_masc")                   \
  X(Short, fem, "gn_fem")                     \
  X(Stream, inp, "inp")                       \
  X(Text, masculine_word, "roman.before_masculine") \
  X(Text, feminine_word, "roman.before_feminine")   \
  X(Text, next_decides, "roman.before_next")  \
  X(Rule, previous, "find_previous_word")     \
  X(Rule, next, "find_next_word")             \
  X(Rule, gender, "determine_span_gender")
RVM_USES(AssignUses, ASSIGN_USES);

bool assign_gend_to_span_roman_num(rvm::Rule& r, const AssignUses& u, PtrVar a, PtrVar b) {
  u.num_gender.set(r, int16_t{0});
  u.from_context.set(r, int16_t{1});
  const PtrVar ps = r.ptr_local(), pe = r.ptr_local(), ns = r.ptr_local(), ne = r.ptr_local();
  auto from_next = [&] {
    if (r.call(u.next, b, ns, ne)) r.call(u.gender, ns, ne);
    else u.from_context.set(r, int16_t{0});
  };
  if (!r.call(u.previous, ps, pe, a)) {
    from_next();
    return true;
  }
  if (spells(r, u.inp, ps.get(), pe.get(), u.masculine_word)) {
    u.num_gender.set(r, u.masc.get(r));
  } else if (spells(r, u.inp, ps.get(), pe.get(), u.feminine_word)) {
    u.num_gender.set(r, u.fem.get(r));
  } else if (spells(r, u.inp, ps.get(), pe.get(), u.next_decides)) {
    if (r.call(u.next, b, ns, ne)) r.call(u.gender, ns, ne);
  } else {
    r.call(u.gender, ps, pe);
    u.from_context.set(r, int16_t{0});
  }
  return true;
}

#define ADD_USES(X)                                  \
  X(Stream, inp, "inp")                              \
  X(Short, num_gender, "num_gender")                 \
  X(Short, from_context, "gender_from_context")      \
  X(Short, fem, "gn_fem")                            \
  X(Text, masculine, "roman.masculine")              \
  X(Text, feminine, "roman.feminine")                \
  X(Texts, apocope_stems, "roman.first_stem roman.third_stem") \
  X(Text, apocope_ending, "roman.apocope_ending")
RVM_USES(AddUses, ADD_USES);

// The ordinal's ending: feminine, or masculine except where the word the
// gender came from follows a primer or tercer (el primer congreso).
bool add_gend_to_span_roman_num(rvm::Rule& r, const AddUses& u, PtrVar x) {
  if (u.num_gender.get(r) == u.fem.get(r)) {
    r.insert_before(u.feminine, x);
    return true;
  }
  if (u.from_context.get(r) == 1) {
    const uint32_t stem_end = ends_with(r, u.inp, 0, x.get(), u.apocope_ending);
    for (const Text& stem : u.apocope_stems)
      if (stem_end != 0 && ends_with(r, u.inp, 0, stem_end, stem) != 0) return true;
  }
  r.insert_before(u.masculine, x);
  return true;
}

#define ROMAN_USES(X)                                  \
  X(Stream, inp, "inp")                                \
  X(Value, upper, "inp.letcase=upper")                 \
  X(Value, lower, "inp.letcase=lower")                 \
  X(Short, num_type, "num_type")                       \
  X(Ptr, sent_start, "sent_text_start")                \
  X(Texts, roman, "roman.I roman.V roman.X")           \
  X(Text, sixth, "roman.form6")                        \
  X(Texts, digits, "numbers.digit0..numbers.digit9")   \
  X(Set, before_ordinal, "roman.before_ordinal")       \
  X(Set, after_ordinal, "roman.after_ordinal")         \
  X(Set, letter_of_name, "roman.letter_of_name_before") \
  X(Text, key_joiner, "roman.key_joiner")              \
  X(Text, road_joiner, "roman.road_joiner")            \
  X(Value, letter, "inp.character_type=letter")        \
  X(Texts, letter_names, kLetterNames)                 \
  X(Short, last_token_type, "last_token_type")         \
  X(Short, number_token, "tt_number")                  \
  X(Rule, previous, "find_previous_word")              \
  X(Rule, next, "find_next_word")                      \
  X(Rule, to_ordinal, "convert_roman_num_to_ordinal")  \
  X(Rule, to_digits, "convert_roman_nums")             \
  X(Rule, assign, "assign_gend_to_span_roman_num")     \
  X(Rule, digits_reader, "convert_digits")
RVM_USES(RomanUses, ROMAN_USES);

bool convert_span_roman_num(rvm::Rule& r, const RomanUses& u, PtrVar a, PtrVar b) {
  int n = 0;
  uint32_t first = 0;
  for (uint32_t at = a.get(); at != b.get() && !r.only_marks_between(at, b.get(), u.inp) && n < 64; ++n) {
    const uint32_t t = r.next_token(at, u.inp);
    if (t == 0 || !r.token_is(t, u.upper)) return false;
    bool roman = false;
    for (const Text& l : u.roman) roman = roman || r.token_named(t, l);
    if (!roman) return false;
    if (first == 0) first = t;
    at = rvm::tok_right(t);
  }
  if (n == 0) return false;
  // One letter after a number is its unit (230 V), no numeral.
  if (n == 1 && u.last_token_type.get(r) == u.number_token.get(r)) return false;
  // A numeral a hyphen joins to a road's letters (N-II, A-IV), said by now
  // as their names, is the road's number, said as a cardinal (ene dos: ene
  // segundo was said); a range of numerals (siglos V-VI, tomos I-III),
  // whose first is a word by now, keeps its ordinals.
  const uint32_t joiner = r.token_before(a.get(), u.inp);
  const bool road = joiner != 0 && r.token_named(joiner, u.road_joiner) &&
                    letter_name_before(r, u, rvm::tok_left(joiner));
  if (road) {
    if (!r.call(u.to_digits, a, b)) return false;
    r.call(u.digits_reader, a, b);
    return true;
  }
  if (n == 1 || spells(r, u.inp, a.get(), b.get(), u.sixth)) {
    const PtrVar ps = r.ptr_local(), pe = r.ptr_local(), ns = r.ptr_local(), ne = r.ptr_local();
    bool context = false;
    if (r.call(u.previous, ps, pe, a)) {
      // One letter after the plus of a held key (Ctrl+V) is the key's.
      if (n == 1 && spells(r, u.inp, ps.get(), pe.get(), u.key_joiner)) return false;
      // Nor is one after a name it belongs to (rayos X): a letter.
      if (n == 1 && r.in_set(u.letter_of_name, u.inp, ps, pe)) return false;
      // A name before it (Felipe V), not capitalised by the sentence's start.
      const uint32_t p1 = r.next_token(ps.get(), u.inp), p2 = p1 == 0 ? 0 : r.next_token(rvm::tok_right(p1), u.inp);
      context = r.token_is(p1, u.upper) && r.token_is(p2, u.lower) &&
                !(u.sent_start.get(r) != 0 && r.only_marks_between(u.sent_start.get(r), ps.get(), u.inp));
      context = context || r.in_set(u.before_ordinal, u.inp, ps, pe);
    }
    if (!context && r.call(u.next, b, ns, ne)) context = r.in_set(u.after_ordinal, u.inp, ns, ne);
    if (context) return r.call(u.to_ordinal, a, b);
  }
  if (r.token_named(first, u.roman[0]) || r.token_named(first, u.roman[1])) return r.call(u.to_ordinal, a, b);
  if (!r.call(u.to_digits, a, b)) return false;
  // A value ending in one (but not in eleven) agrees with its context.
  const uint32_t last = r.token_before(b.get(), u.inp);
  const uint32_t before = last == 0 ? 0 : r.token_before(rvm::tok_left(last), u.inp);
  if (digit_value(r, u.digits, last) == 1 && digit_value(r, u.digits, before) != 1) {
    u.num_type.set(r, kRoman);
    r.call(u.assign, a, b);
  }
  r.call(u.digits_reader, a, b);
  return true;
}

#define ROMAN_HOOK_USES(X) SPANISH_HOOK_USES(X, "convert_span_roman_num")
RVM_USES(RomanHookUses, ROMAN_HOOK_USES);

}  // namespace

RVM_SHARED(convert_roman_nums);
RVM_SHARED(convert_roman_num_to_ordinal);
RVM_SHARED_LOCALS(assign_gend_to_span_roman_num, 4);
RVM_SHARED(add_gend_to_span_roman_num);
RVM_SHARED_LOCALS(convert_span_roman_num, 4);
RVM_SHARED_AS(convert_roman_num, (frame::spanish_test_hook<RomanHookUses>));

}  // namespace eses61::numbers
