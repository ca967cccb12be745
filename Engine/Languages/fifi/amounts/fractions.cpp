// Finnish fractions: a written fraction (3/4: kolme neljäsosaa) and the
// three fraction characters (½ yksi toisosa, ¼ yksi neljäsosa, ¾ kolme
// neljäsosaa). The numerator is a cardinal, the denominator an ordinal
// joined to the part word osa; a case ending written after the fraction
// (3/4:lla) or the case of the word after it gives the part word its
// case, else it takes the partitive ending of a count.
#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/fifi/amounts/amounts.h"

namespace fifi::amounts {
namespace fractions {

using rvm::PtrVar;
using rvm::ShortVar;
using Text = rvm::use::Text;
using namespace ::lang_common::text::numbers;

#define FIN_FRACTION_USES(X)                                \
  X(Stream, inp, "inp")                                     \
  X(Value, letter, "inp.character_type=letter")             \
  X(Short, number_case, "number_case")                      \
  X(Short, root_grade, "number_root_grade")                 \
  X(Short, ending_grade, "number_ending_grade")             \
  X(Short, nominative, "nominative_case")                   \
  X(Short, elative, "elative_case")                         \
  X(Short, number_type, "number_type")                      \
  X(Short, ordinal, "ordinal_number_type")                  \
  X(Text, digit_a, "numbers.digit0")                       \
  X(Text, digit_b, "numbers.digit1")                       \
  X(Text, digit_two, "numbers.digit2")                      \
  X(Text, half_part, "amounts.half_part")                   \
  X(Text, joint, "numbers.joint")                  \
  X(Text, part, "amounts.part_word")                        \
  X(Text, gap, "amounts.fraction_gap")                      \
  X(Text, unit_ending, "amounts.unit_ending")               \
  X(Rule, has_case_ending, "has_case_ending")               \
  X(Rule, next_word_case, "get_num_case_from_next_word")    \
  X(Rule, set_num_root_grade, "set_num_root_grade")         \
  X(Rule, cardinal, "convert_digits")                       \
  X(Rule, delete_from_left, "delete_inp_from_left")         \
  X(Rule, delete_from_right, "delete_inp_from_right")
RVM_USES(FractionUses, FIN_FRACTION_USES);

// The numerator is zeros, then a one.
bool numerator_is_one(const rvm::Rule& r, const FractionUses& u, uint32_t from, uint32_t to) {
  uint32_t p = from;
  for (int k = 0; k < kMaxRun && char_is(r, u.inp, p, u.digit_a); ++k) p = past(char_after(r, u.inp, p));
  uint32_t e = 0;
  return spells(r, u.inp, p, u.digit_b, &e) && same_place(r, u.inp, e, to);
}

bool convert_fin_fraction(rvm::Rule& r, const FractionUses& u, PtrVar num_start, PtrVar num_end, PtrVar den_start,
                          PtrVar den_end, PtrVar end) {
  // The part word after the denominator; the reading goes on behind it.
  // Both go in just left of the denominator's end, so that whatever ends
  // there ends behind them: at the end of the text the denominator's end
  // is also the end of the text read and of the sentence, and a word put
  // right of it would fall outside the sentence.
  const bool end_at_denominator = same_place(r, u.inp, end.get(), den_end.get());
  const PtrVar part_end = r.ptr_local(den_end.get()), digits_end = r.ptr_local();
  r.insert_before(u.joint, part_end);
  r.keep_left(digits_end);
  r.insert_before(u.part, part_end);
  if (end_at_denominator) end.set(r, part_end.get());
  if (u.number_case.get(r) == u.nominative.get(r)) {
    const PtrVar from = r.ptr_local(part_end.get()), ending_end = r.ptr_local();
    const ShortVar join = r.short_local(1);
    if (r.call(u.has_case_ending, from, ending_end, join, u.number_case)) {
      end.set(r, ending_end.get());
    } else {
      const PtrVar number = r.ptr_local(num_start.get()), number_end = r.ptr_local(end.get());
      const PtrVar sequence_end = r.ptr_local(end.get());
      r.call(u.next_word_case, number, number_end, sequence_end, u.number_case);
      // A word in the elative after a fraction is the whole it is a part
      // of (¾ nauhasta: kolme neljäsosaa nauhasta), which gives the
      // fraction no case; taken for one, the part word lost its ending
      // (kolme neljäsosa).
      if (u.number_case.get(r) == u.elative.get(r)) u.number_case.set(r, u.nominative.get(r));
    }
  }
  // A count takes the partitive ending (kolme neljäsosaa); a numerator of
  // one leaves the part word in the nominative (yksi neljäsosa), as a
  // result time's unit after a one.
  if (u.number_case.get(r) == u.nominative.get(r) && !numerator_is_one(r, u, num_start.get(), num_end.get()))
    r.insert_before(u.unit_ending, part_end);
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  from.set(r, num_start.get());
  to.set(r, num_end.get());
  u.number_case.set(r, u.nominative.get(r));
  r.call(u.set_num_root_grade, u.number_case, u.root_grade, u.ending_grade);
  r.call(u.cardinal, from, to);
  from.set(r, den_start.get());
  to.set(r, digits_end.get());
  u.number_type.set(r, u.ordinal.get(r));
  u.number_case.set(r, u.nominative.get(r));
  r.call(u.set_num_root_grade, u.number_case, u.root_grade, u.ending_grade);
  // A lone two is no ordinal of its own here: the part is a half's,
  // kahdes-osa (the ordinal reading would say "toinen osa").
  uint32_t two_end = 0;
  if (spells(r, u.inp, den_start.get(), u.digit_two, &two_end) && same_place(r, u.inp, two_end, digits_end.get()))
    r.insert(u.half_part, from, to);
  else
    r.call(u.cardinal, from, to);
  // What of the denominator no word took is dropped, back to the last
  // letter before it; then the slash between the two numbers.
  uint32_t p = digits_end.get();
  for (int k = 0; k < kMaxRun * 4; ++k) {
    const uint32_t c = char_before(r, u.inp, p);
    if (c == 0) break;
    if (r.token_is(c, u.letter)) {
      if (!same_place(r, u.inp, past(c), digits_end.get())) {
        from.set(r, past(c));
        to.set(r, digits_end.get());
        r.call(u.delete_from_left, from, to);
      }
      break;
    }
    p = before(c);
  }
  // The slash goes; a blank parts the two numbers' words (kolme
  // neljäsosaa), which nothing else would.
  from.set(r, num_end.get());
  to.set(r, den_start.get());
  r.call(u.delete_from_right, from, to);
  r.insert_after(u.gap, from);
  return true;
}

#define FIN_WRITTEN_FRACTION_USES(X)                  \
  X(Stream, inp, "inp")                               \
  X(Stream, word, "word")                             \
  X(Set, work_words, "amounts.work_words")            \
  X(Value, digit_type, "inp.character_type=digit")    \
  X(Text, digit_a, "numbers.digit0")                 \
  X(Texts, digit, "numbers.digit0..numbers.digit9")   \
  X(Text, slash, "numbers.fraction_slash")            \
  X(Text, digit_b, "numbers.digit1")                 \
  X(Text, group_blank, "numbers.group_blank")         \
  X(Text, group_separator, "numbers.group_separator") \
  X(Rule, join_groups, "join_blank_groups")           \
  X(Texts, tyre_rim, "amounts.tyre_rim amounts.tyre_rim_z") \
  X(Rule, fraction, "convert_fin_fraction")
RVM_USES(WrittenFractionUses, FIN_WRITTEN_FRACTION_USES);

// A tyre's rim after its width and profile (205/55 R16, 205/55R16, 225/45
// ZR17): the letters and the rim's inches follow the denominator, perhaps
// after a blank each.
bool tyre_rim_follows(const rvm::Rule& r, const WrittenFractionUses& u, uint32_t p) {
  uint32_t next = 0;
  if (spells(r, u.inp, p, u.group_blank, &next)) p = next;
  bool rim = false;
  for (const rvm::use::Text& t : u.tyre_rim) rim = rim || spells(r, u.inp, p, t, &next);
  if (!rim) return false;
  p = next;
  if (spells(r, u.inp, p, u.group_blank, &next)) p = next;
  return is_digit_at(r, u, p);
}

// Digits, the slash, digits: a denominator of zeros makes no fraction.
bool is_fin_fraction(rvm::Rule& r, const WrittenFractionUses& u, PtrVar start, PtrVar end) {
  uint32_t num_end = 0, den_start = 0, den_end = 0;
  if (digit_run(r, u, start.get(), &num_end) < 1 || !spells(r, u.inp, num_end, u.slash, &den_start) ||
      digit_run(r, u, den_start, &den_end) < 1)
    return false;
  // A denominator of a thousand or more, a one and its zeros set apart
  // by a blank as Finnish writes thousands (a leaflet's 1/1 000, 1/10 000),
  // is one number: the first group alone was the fraction (yksi
  // ensimmäinen osa nolla nolla nolla). Other groups after a fraction are
  // an amount of their own (3/4 100 g).
  auto zeros_to = [&](uint32_t p, uint32_t to) {
    for (int k = 0; k < kMaxRun && !same_place(r, u.inp, p, to); ++k, p = past(char_after(r, u.inp, p)))
      if (!char_is(r, u.inp, p, u.digit_a)) return false;
    return true;
  };
  uint32_t after_one = 0;
  int groups = 0;
  if (spells(r, u.inp, den_start, u.digit_b, &after_one) && zeros_to(after_one, den_end)) {
    for (uint32_t p = den_end, blank_end = 0, group_end = 0;
         groups < 4 && spells(r, u.inp, p, u.group_blank, &blank_end) && digit_run(r, u, blank_end, &group_end) == 3 &&
         zeros_to(blank_end, group_end);
         p = group_end)
      ++groups;
  }
  if (groups > 0) {
    const PtrVar joined = r.ptr_local(den_start);
    r.call(u.join_groups, joined);
    for (uint32_t next = 0, group_end = 0; spells(r, u.inp, den_end, u.group_separator, &next) &&
                                           digit_run(r, u, next, &group_end) == 3;)
      den_end = group_end;
  }
  // A tyre's size is its numbers, where read as a fraction its profile was
  // fifty-fifths (205/55 R16).
  if (groups == 0 && tyre_rim_follows(r, u, den_end)) return false;
  // Nor is a work's number after its opus (op. 27/2: the second of opus
  // 27), where the twenty-seventh's halves were said; the slash is named.
  if (lang_common::text::word_before_in(r, u, start.get(), u.work_words)) return false;
  bool zeros = true;
  for (uint32_t p = den_start; zeros && !same_place(r, u.inp, p, den_end); p = past(char_after(r, u.inp, p)))
    zeros = char_is(r, u.inp, p, u.digit_a);
  if (zeros) return false;
  // Nor is a lone one after the slash a denominator (odds of 12/1, a
  // score's 3/1): no part is a first one, and ensimmäinen osa was said.
  if (uint32_t one_end = 0;
      groups == 0 && spells(r, u.inp, den_start, u.digit_b, &one_end) && same_place(r, u.inp, one_end, den_end))
    return false;
  // A year after the slash, from 1900 to 2099, is a law's or a document's
  // number or a month of that year (laki 1/2020, HE 45/2026 vp, 12/2027):
  // read as a fraction it was two-thousand-and-twenty-sixths. One over a
  // round hundred stays a fraction (a shutter's 1/2000 s).
  constexpr int kYearDigits = 4, kFirstYear = 1900, kLastYear = 2099, kRound = 100;
  // (The runs are measured into a scratch end: the denominator's end may
  // stand past its groups' separators, and the numerator's is kept.)
  uint32_t run_end = 0;
  if (groups == 0 && digit_run(r, u, den_start, &run_end) == kYearDigits) {
    const int year = digits_value(r, u, den_start, kYearDigits);
    const bool one_over_round =
        digit_run(r, u, start.get(), &run_end) == 1 && digit_at(r, u, start.get()) == 1 && year % kRound == 0;
    if (year >= kFirstYear && year <= kLastYear && !one_over_round) return false;
  }
  const PtrVar a = r.ptr_local(start.get()), b = r.ptr_local(num_end), c = r.ptr_local(den_start);
  const PtrVar d = r.ptr_local(den_end), e = r.ptr_local(den_end);
  r.call(u.fraction, a, b, c, d, e);
  end.set(r, e.get());
  return true;
}

#define FIN_FRACTION_CHAR_USES(X)                       \
  X(Stream, inp, "inp")                                 \
  X(Value, fraction_type, "inp.character_type=fraction") \
  X(Text, digit_b, "numbers.digit1")                   \
  X(Text, digit_c, "numbers.digit2")                   \
  X(Text, digit_d, "numbers.digit3")                   \
  X(Text, digit_e, "numbers.digit4")                   \
  X(Text, half, "amounts.fraction_half")                \
  X(Text, quarter, "amounts.fraction_quarter")          \
  X(Text, three_quarters, "amounts.fraction_three_quarters") \
  X(Text, joint, "numbers.joint")              \
  X(Text, slash, "numbers.fraction_slash")              \
  X(Rule, fraction, "convert_fin_fraction")
RVM_USES(FractionCharUses, FIN_FRACTION_CHAR_USES);

// ½, ¼ and ¾ are written out as 1/2, 1/4 and 3/4 in their place and read
// as written fractions.
bool convert_fin_fraction_char(rvm::Rule& r, const FractionCharUses& u, PtrVar start, PtrVar end) {
  const uint32_t c = char_after(r, u.inp, start.get());
  if (c == 0 || !r.token_is(c, u.fraction_type)) return false;
  const Text* numerator = nullptr;
  const Text* denominator = nullptr;
  if (r.token_named(c, u.half))
    numerator = &u.digit_b, denominator = &u.digit_c;
  else if (r.token_named(c, u.quarter))
    numerator = &u.digit_b, denominator = &u.digit_e;
  else if (r.token_named(c, u.three_quarters))
    numerator = &u.digit_d, denominator = &u.digit_e;
  else
    return false;
  const PtrVar from = r.ptr_local(start.get()), to = r.ptr_local(past(c));
  r.insert(*numerator, from, to);
  // The rest goes in just left of the character's end, in reading order,
  // so that whatever ends there (at the end of the text: the text read)
  // ends behind the whole fraction.
  const PtrVar num_end = r.ptr_local(), den_start = r.ptr_local(), den_end = r.ptr_local(to.get());
  r.insert_before(u.joint, den_end);
  r.keep_left(num_end);
  r.insert_before(u.slash, den_end);
  r.insert_before(u.joint, den_end);
  r.insert_before(*denominator, den_end);
  r.keep_left(den_start);
  const PtrVar fraction_end = r.ptr_local(den_end.get());
  r.call(u.fraction, from, num_end, den_start, den_end, fraction_end);
  end.set(r, fraction_end.get());
  return true;
}

}  // namespace fractions

using fractions::convert_fin_fraction;
using fractions::convert_fin_fraction_char;
using fractions::is_fin_fraction;
RVM_SHARED_LOCALS(convert_fin_fraction, 12);
RVM_SHARED_LOCALS(is_fin_fraction, 8);
RVM_SHARED_LOCALS(convert_fin_fraction_char, 8);

}  // namespace fifi::amounts
