// Finnish cardinal (and ordinal) number words. The shared number driver
// splits a number into groups and asks these rules for the words; every
// word is inserted as a stem in the grade its case asks for and takes its
// case suffix at once, so that every part of a number is inflected
// (kahdessakymmenessäviidessä). The parts are joined by the joint; a
// scale word of a thousand or more is followed by a blank too. A digit no
// word takes (the zeros of 100) stays on the input, where no word reads
// it.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/fifi/numbers/numbers.h"
#include "Engine/Languages/fifi/numbers/numbers_chart.h"

namespace fifi::numbers {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;
using namespace ::lang_common::text::numbers;
using ::lang_common::frame::language_hook;

#define X_FIN_HOOK_single(X) LANGUAGE_HOOK_USES(X, "finnish_language", "fin_digits")
#define X_FIN_HOOK_double(X) LANGUAGE_HOOK_USES(X, "finnish_language", "convert_fin_double")
#define X_FIN_HOOK_hundreds(X) LANGUAGE_HOOK_USES(X, "finnish_language", "convert_fin_hundreds")
#define X_FIN_HOOK_large(X) LANGUAGE_HOOK_USES(X, "finnish_language", "insert_fin_large_number")
RVM_USES(FinSingleHookUses, X_FIN_HOOK_single);
RVM_USES(FinDoubleHookUses, X_FIN_HOOK_double);
RVM_USES(FinHundredsHookUses, X_FIN_HOOK_hundreds);
RVM_USES(FinLargeHookUses, X_FIN_HOOK_large);

// What every group reader looks at: the input and its digits.
#define FIN_DIGIT_USES(X)                          \
  X(Stream, inp, "inp")                            \
  X(Value, digit_type, "inp.character_type=digit") \
  X(Texts, digit, "numbers.digit0..numbers.digit9")

#define INSERT_SINGLE_USES(X)                          \
  X(Stream, inp, "inp")                                \
  X(Short, in_force, "current_language")               \
  X(Short, finnish, "finnish_language")                \
  X(Short, words_inserted, "number_words_inserted")    \
  X(Text, lone_digit, "numbers.lone_digit")            \
  X(Rule, digit_word, "fin_digits")
RVM_USES(InsertSingleUses, INSERT_SINGLE_USES);

// A leading group of one digit: a one says nothing of itself, the scale
// word after it stands alone (tuhat, not yksi tuhat).
bool insert_single_digit(rvm::Rule& r, const InsertSingleUses& u, PtrVar start, PtrVar end) {
  if (u.in_force.get(r) != u.finnish.get(r)) return true;
  if (spells(r, u.inp, start.get(), u.lone_digit, nullptr)) {
    u.words_inserted.set(r, int16_t{1});
    return true;
  }
  const PtrVar s = r.ptr_local(start.get()), e = r.ptr_local(end.get());
  r.call(u.digit_word, s, e);
  return true;
}

// ---------------------------------------------------------------------------
// The digit word.

#define DIGIT_WORD_USES(X)                                     \
  X(Stream, inp, "inp")                                        \
  X(Dictionary, digit_words, "numbers.digit_words")            \
  X(Action, act_one, "numbers.digit_words:one")                    \
  X(Action, act_two, "numbers.digit_words:two")                    \
  X(Action, act_three, "numbers.digit_words:three")                \
  X(Action, act_four, "numbers.digit_words:four")                  \
  X(Action, act_five, "numbers.digit_words:five")                  \
  X(Action, act_six, "numbers.digit_words:six")                    \
  X(Action, act_seven, "numbers.digit_words:seven")                \
  X(Action, act_eight, "numbers.digit_words:eight")                \
  X(Action, act_nine, "numbers.digit_words:nine")                  \
  X(Action, act_zero, "numbers.digit_words:zero")                  \
  X(Text, one_ordinal, "digits.one_ordinal")                   \
  X(Text, one_weak, "digits.one_weak")                         \
  X(Text, one_strong, "digits.one_strong")                     \
  X(Text, one_partitive, "digits.one_partitive")               \
  X(Text, one_before_partitive, "digits.one_before_partitive") \
  X(Text, one, "digits.one")                                   \
  X(Text, two_ordinal, "digits.two_ordinal")                   \
  X(Text, two_weak, "digits.two_weak")                         \
  X(Text, two_strong, "digits.two_strong")                     \
  X(Text, two_partitive, "digits.two_partitive")               \
  X(Text, two, "digits.two")                                   \
  X(Text, three_ordinal, "digits.three_ordinal")               \
  X(Text, three, "digits.three")                               \
  X(Text, four, "digits.four")                                 \
  X(Text, five_weak, "digits.five_weak")                       \
  X(Text, five_strong, "digits.five_strong")                   \
  X(Text, five_partitive, "digits.five_partitive")             \
  X(Text, five, "digits.five")                                 \
  X(Text, six_weak, "digits.six_weak")                         \
  X(Text, six_strong, "digits.six_strong")                     \
  X(Text, six_partitive, "digits.six_partitive")               \
  X(Text, six, "digits.six")                                   \
  X(Text, seven, "digits.seven")                               \
  X(Text, eight, "digits.eight")                               \
  X(Text, nine, "digits.nine")                                 \
  X(Text, zero_word, "digits.zero")                            \
  X(Short, number_type, "number_type")                         \
  X(Short, ordinal, "ordinal_number_type")                     \
  X(Short, decimal_type, "decimal_number_type")                \
  X(Short, digit_count, "digit_count")                         \
  X(Short, total_digit_count, "total_digit_count")             \
  X(Short, ending_grade, "number_ending_grade")                \
  X(Short, root_grade, "number_root_grade")                    \
  X(Short, weak, "weak_grade")                                 \
  X(Short, strong, "strong_grade")                             \
  X(Short, number_case, "number_case")                         \
  X(Short, partitive, "partitive_case")                        \
  X(Ptr, partitive_adjust_end, "partitive_adjust_end")         \
  X(Ptr, decimal_number_word, "decimal_number_word")           \
  X(Rule, final_n, "add_final_n")                              \
  X(Rule, num_case, "add_num_case")
RVM_USES(DigitWordUses, DIGIT_WORD_USES);

// The digit's stem by its action: the lone digit's ordinal stem (one and
// two), the weak, strong or partitive stem, or the nominative. Seven to
// nine have one stem whose nominative takes a final n.
bool fin_digits(rvm::Rule& r, const DigitWordUses& u, PtrVar start, PtrVar end) {
  const int32_t code = r.lookup(u.digit_words, start, end);
  if (code < 0) return false;
  const bool ordinal = u.number_type.get(r) == u.ordinal.get(r);
  const bool single = u.digit_count.get(r) == 1;
  const bool weak = u.ending_grade.get(r) == u.weak.get(r);
  const bool strong = u.ending_grade.get(r) == u.strong.get(r);
  const bool partitive = u.number_case.get(r) == u.partitive.get(r);
  auto graded = [&](const rvm::use::Text& w, const rvm::use::Text& s, const rvm::use::Text& p,
                    const rvm::use::Text& nominative) -> const rvm::use::Text& {
    return weak ? w : strong ? s : partitive ? p : nominative;
  };
  const rvm::use::Text* form = nullptr;
  bool final_n = false;
  if (code == u.act_one.number) {
    if (ordinal && single) form = &u.one_ordinal;
    else if (weak || strong || partitive) form = &graded(u.one_weak, u.one_strong, u.one_partitive, u.one);
    else if (same_place(r, u.inp, end.get(), u.partitive_adjust_end.get(r))) form = &u.one_before_partitive;
    else {
      // A lone one keeps the word after it singular (1 kg: yksi
      // kilogramma); a one among the decimals does not (2,1 kg: kaksi
      // pilkku yksi kilogrammaa), though the count of the number's own
      // digits is one there too.
      if (u.total_digit_count.get(r) == 1 && u.number_type.get(r) != u.decimal_type.get(r))
        u.decimal_number_word.set(r, end.get());
      form = &u.one;
    }
  } else if (code == u.act_two.number) {
    form = ordinal && single ? &u.two_ordinal : &graded(u.two_weak, u.two_strong, u.two_partitive, u.two);
  } else if (code == u.act_three.number) {
    form = ordinal ? &u.three_ordinal : &u.three;
  } else if (code == u.act_four.number) {
    form = &u.four;
  } else if (code == u.act_five.number) {
    form = &graded(u.five_weak, u.five_strong, u.five_partitive, u.five);
  } else if (code == u.act_six.number) {
    form = &graded(u.six_weak, u.six_strong, u.six_partitive, u.six);
  } else if (code == u.act_seven.number || code == u.act_eight.number || code == u.act_nine.number) {
    form = code == u.act_seven.number ? &u.seven : code == u.act_eight.number ? &u.eight : &u.nine;
    final_n = true;
  } else {
    form = &u.zero_word;
  }
  r.insert(*form, start, end);
  if (final_n) r.call(u.final_n, end);
  r.call(u.num_case, start, end, u.number_case, u.root_grade);
  return true;
}

// ---------------------------------------------------------------------------
// Two and three digits.

#define DOUBLE_USES(X)                                 \
  FIN_DIGIT_USES(X)                                    \
  X(Short, digit_count, "digit_count")                 \
  X(Short, words_inserted, "number_words_inserted")    \
  X(Text, teen, "numbers.teen")                        \
  X(Rule, digit_word, "fin_digits")                    \
  X(Rule, number_word, "insert_number_word")           \
  X(Rule, delete_right, "delete_inp_from_right")
RVM_USES(DoubleUses, DOUBLE_USES);

// Two digits: a leading zero is dropped (05: viisi; 00: nothing); ten
// alone; a teen is its unit's word and toista; otherwise the tens digit,
// the ten word and the unit. The unit of a number of fewer than four
// digits left to read counts as a lone digit, for the ordinal stems of
// one and two (kahdeskymmenesensimmäinen).
bool convert_fin_double(rvm::Rule& r, const DoubleUses& u, PtrVar start, PtrVar end) {
  const uint32_t first = char_after(r, u.inp, start.get());
  if (first == 0) return true;
  const int tens = digit_value(r, u, first);
  const PtrVar mid = r.ptr_local(past(first));
  const int units = digit_at(r, u, mid.get());
  auto unit_alone = [&] {
    if (u.digit_count.get(r) < 4) u.digit_count.set(r, int16_t{1});
  };
  if (tens == 0) {
    if (units == 0) return true;
    r.call(u.delete_right, start, mid);
    unit_alone();
    r.call(u.digit_word, start, end);
  } else if (tens == 1) {
    if (units == 0) {
      u.words_inserted.set(r, int16_t{1});
      r.call(u.number_word, start, end, r.short_local(2));
    } else {
      r.call(u.delete_right, start, mid);
      r.call(u.digit_word, start, end);
      r.insert_before(u.teen, end);
    }
  } else {
    r.call(u.digit_word, start, mid);
    r.call(u.number_word, mid, mid, r.short_local(2));
    if (units == 0) return true;
    unit_alone();
    r.call(u.digit_word, mid, end);
  }
  return true;
}

#define HUNDREDS_USES(X)                               \
  FIN_DIGIT_USES(X)                                    \
  X(Short, words_inserted, "number_words_inserted")    \
  X(Text, empty_group, "numbers.empty_group")          \
  X(Text, group_of_one, "numbers.group_of_one")        \
  X(Short, digit_count, "digit_count")                 \
  X(Rule, digit_word, "fin_digits")                    \
  X(Rule, number_word, "insert_number_word")           \
  X(Rule, pair, "convert_fin_double")
RVM_USES(HundredsUses, HUNDREDS_USES);

// Three digits: 000 is nothing; a hundred alone takes the digit's place
// (sata), any other hundreds digit its word and the hundred word
// (kaksisataa); then the last two digits.
bool convert_fin_hundreds(rvm::Rule& r, const HundredsUses& u, PtrVar start, PtrVar end) {
  if (spells(r, u.inp, start.get(), u.empty_group, nullptr)) return true;
  // A group of one before a scale word says nothing of itself, as a
  // leading one does: the scale word takes the group's place in the
  // nominative (miljoona tuhat, not miljoona yksi tuhatta).
  if (u.digit_count.get(r) >= 4 && spells(r, u.inp, start.get(), u.group_of_one, nullptr)) {
    u.words_inserted.set(r, int16_t{1});
    return true;
  }
  const uint32_t first = char_after(r, u.inp, start.get());
  if (first == 0) return true;
  const int hundreds = digit_value(r, u, first);
  const PtrVar mid = r.ptr_local(past(first));
  if (hundreds == 1) {
    u.words_inserted.set(r, int16_t{1});
    r.call(u.number_word, start, mid, r.short_local(3));
  } else if (hundreds != 0) {
    r.call(u.digit_word, start, mid);
    r.call(u.number_word, mid, mid, r.short_local(3));
  }
  r.call(u.pair, mid, end);
  return true;
}

// ---------------------------------------------------------------------------
// The ten, hundred and scale words.

#define NUMBER_WORD_USES(X)                              \
  FIN_DIGIT_USES(X)                                      \
  X(Value, letter_type, "inp.character_type=letter")     \
  X(Short, number_case, "number_case")                   \
  X(Short, root_grade, "number_root_grade")              \
  X(Short, ending_grade, "number_ending_grade")          \
  X(Short, nominative, "nominative_case")                \
  X(Short, partitive, "partitive_case")                  \
  X(Short, weak, "weak_grade")                           \
  X(Short, strong, "strong_grade")                       \
  X(Short, number_type, "number_type")                   \
  X(Short, ordinal, "ordinal_number_type")               \
  X(Short, words_inserted, "number_words_inserted")      \
  X(Text, joint, "numbers.joint")                        \
  X(Text, gap, "numbers.gap")                            \
  X(Text, ten_stem, "scale.ten_stem")                    \
  X(Text, ten, "scale.ten")                              \
  X(Text, ten_partitive, "scale.ten_partitive")          \
  X(Text, hundred_weak, "scale.hundred_weak")            \
  X(Text, hundred, "scale.hundred")                      \
  X(Text, thousand_weak, "scale.thousand_weak")          \
  X(Text, thousand_strong, "scale.thousand_strong")      \
  X(Text, thousand, "scale.thousand")                    \
  X(Text, million, "scale.million")                      \
  X(Text, milliard, "scale.milliard")                    \
  X(Text, billion, "scale.billion")                      \
  X(Rule, num_case, "add_num_case")
RVM_USES(NumberWordUses, NUMBER_WORD_USES);

// A ten, hundred or scale word in its case: after a multiplier word in a
// nominative cardinal it is a partitive (kaksikymmentä, kolmetuhatta);
// alone (the digit was one) it takes the digit's place, after a
// multiplier it follows the joint. A thousand or more ends its word: the
// blank follows it, and no joint, which would hang on the word's end.
// After a group's words the scale word joins them where they end, before
// the zeros no word read (kaksikymmentä of 20 000, sata of 100 000): the
// word builder ends a word at a digit, and the scale word after the zeros
// was a word of its own.
bool insert_number_word(rvm::Rule& r, const NumberWordUses& u, PtrVar start, PtrVar end, ShortVar slot) {
  const bool alone = u.words_inserted.get(r) != 0;
  ShortVar c = r.short_local(u.number_case.get(r)), g = r.short_local(u.root_grade.get(r));
  if (c.get() == u.nominative.get(r) && !alone && u.number_type.get(r) != u.ordinal.get(r)) {
    c.set(r, u.partitive.get(r));
    g.set(r, int16_t{0});
  }
  uint32_t words_end = end.get();
  if (!alone && slot.get() >= 4) {
    uint32_t p = words_end, d = 0;
    while ((d = char_before(r, u.inp, p)) != 0 && digit_value(r, u, d) == 0) p = before(d);
    if (p != words_end && d != 0 && r.token_is(d, u.letter_type)) words_end = p;
  }
  const PtrVar from = r.ptr_local(start.get()), to = r.ptr_local(words_end);
  if (!alone) {
    r.insert_before(u.joint, to);
    r.new_mark_before(u.inp, to, from);
  }
  const int16_t n = slot.get();
  const bool weak = u.ending_grade.get(r) == u.weak.get(r);
  const bool strong = u.ending_grade.get(r) == u.strong.get(r);
  const rvm::use::Text* word = nullptr;
  if (n == 2) word = weak || strong ? &u.ten_stem : c.get() == u.nominative.get(r) ? &u.ten : &u.ten_partitive;
  else if (n == 3) word = weak ? &u.hundred_weak : &u.hundred;
  else if (n <= 6) word = weak ? &u.thousand_weak : strong ? &u.thousand_strong : &u.thousand;
  else if (n <= 9) word = &u.million;
  else if (n <= 12) word = &u.milliard;
  else word = &u.billion;
  r.insert(*word, from, to);
  if (n >= 4) {
    const PtrVar word_end = r.ptr_local();
    r.new_mark_before(u.inp, to, word_end);
    r.insert_before(u.gap, to);
    to.set(r, word_end.get());
  }
  r.call(u.num_case, from, to, c, g);
  u.words_inserted.set(r, int16_t{0});
  return true;
}

#define LARGE_USES(X)                                  \
  X(Stream, inp, "inp")                                \
  X(Short, digit_count, "digit_count")                 \
  X(Text, empty_group, "numbers.empty_group")          \
  X(Text, group_separator, "numbers.group_separator")  \
  X(Rule, number_word, "insert_number_word")
RVM_USES(LargeUses, LARGE_USES);

// The scale word after a group (none after 000), then the next group's
// start, past a group separator.
bool insert_fin_large_number(rvm::Rule& r, const LargeUses& u, PtrVar start, PtrVar end) {
  uint32_t group_start = 0;
  const bool empty = spells_before(r, u.inp, end.get(), u.empty_group, &group_start) &&
                     same_place(r, u.inp, group_start, start.get());
  if (!empty) {
    const PtrVar s = r.ptr_local(start.get()), e = r.ptr_local(end.get());
    r.call(u.number_word, s, e, r.short_local(u.digit_count.get(r)));
  }
  uint32_t after = 0;
  start.set(r, spells(r, u.inp, end.get(), u.group_separator, &after) ? after : end.get());
  return true;
}

// ---------------------------------------------------------------------------
// The readers of dates, times, decimals and long numbers.

#define ONE_OR_TWO_USES(X)                             \
  FIN_DIGIT_USES(X)                                    \
  X(Short, digit_count, "digit_count")                 \
  X(Rule, digit_word, "fin_digits")                    \
  X(Rule, pair, "convert_fin_double")
RVM_USES(OneOrTwoUses, ONE_OR_TWO_USES);

bool convert_fin_1_or_2_digits(rvm::Rule& r, const OneOrTwoUses& u, PtrVar start, PtrVar end) {
  const bool one = same_place(r, u.inp, advance(r, u.inp, start.get(), 1), end.get());
  u.digit_count.set(r, static_cast<int16_t>(one ? 1 : 2));
  r.call(one ? u.digit_word : u.pair, start, end);
  return true;
}

#define SINGLE_DIGITS_USES(X)                          \
  FIN_DIGIT_USES(X)                                    \
  X(Rule, digit_word, "fin_digits")                    \
  X(Rule, space, "insert_space")
RVM_USES(SingleDigitsUses, SINGLE_DIGITS_USES);

// Each digit of the span as a word of its own. The next digit is taken
// before one is read: a word and the blank after it stand between a digit
// and the next once it is read.
bool fin_single_digits(rvm::Rule& r, const SingleDigitsUses& u, PtrVar start, PtrVar end) {
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  auto walk = r.walk();
  uint32_t c = same_place(r, u.inp, start.get(), end.get()) ? 0u : char_after(r, u.inp, start.get());
  while (c != 0 && r.token_is(c, u.digit_type)) {
    walk.step();
    const bool last = same_place(r, u.inp, past(c), end.get());
    const uint32_t next = last ? 0u : char_after(r, u.inp, past(c));
    from.set(r, before(c));
    to.set(r, past(c));
    r.call(u.digit_word, from, to);
    r.call(u.space, to);
    c = next;
  }
  return true;
}

#define SPELL_LARGE_USES(X)                            \
  FIN_DIGIT_USES(X)                                    \
  X(Short, in_force, "current_language")               \
  X(Short, finnish, "finnish_language")                \
  X(Text, long_joint, "numbers.long_joint")            \
  X(Rule, spell_alphanum, "spell_out_alphanum")        \
  X(Rule, digit_word, "fin_digits")
RVM_USES(SpellLargeUses, SPELL_LARGE_USES);

// A number too long to be read as one: its digits are named one by one,
// but the last is a number word, which takes the number's case ending.
bool spell_out_large_num(rvm::Rule& r, const SpellLargeUses& u, PtrVar start, PtrVar end) {
  if (u.in_force.get(r) != u.finnish.get(r)) return true;
  const uint32_t c = char_before(r, u.inp, end.get());
  if (c == 0 || !r.token_is(c, u.digit_type)) return true;
  const PtrVar last = r.ptr_local(before(c)), e = r.ptr_local(end.get());
  r.call(u.spell_alphanum, start, last);
  r.insert_before(u.long_joint, last);
  r.call(u.digit_word, last, e);
  return true;
}

}  // namespace

RVM_SHARED_AS(convert_single_digit, (language_hook<FinSingleHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_double, (language_hook<FinDoubleHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(convert_hundreds, (language_hook<FinHundredsHookUses, PtrVar, PtrVar>));
RVM_SHARED_AS(insert_lang_large_number, (language_hook<FinLargeHookUses, PtrVar, PtrVar>));
RVM_SHARED(insert_single_digit);
RVM_SHARED(fin_digits);
RVM_SHARED(convert_fin_double);
RVM_SHARED(convert_fin_hundreds);
RVM_SHARED(insert_number_word);
RVM_SHARED(insert_fin_large_number);
RVM_SHARED(convert_fin_1_or_2_digits);
RVM_SHARED(fin_single_digits);
RVM_SHARED(spell_out_large_num);

}  // namespace fifi::numbers
