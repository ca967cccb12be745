// The small rules of the Italian symbol readers: a hyphen between two
// numbers before a word of time, a noun its number agrees with or a unit
// written short is marked for the hyphen's reader ("3-4 anni"), and the two readers Italian has nothing to give
// (a unit after a slash, a bracketed ending after a word) take nothing.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/itit61/tokens/tokens.h"

namespace itit61::tokens {
namespace {

using rvm::PtrVar;

#define HYPHEN_BETWEEN_NUMS_USES(X)             \
  X(Stream, inp, "inp")                         \
  X(Set, time_words, "hyphen.time_words")       \
  X(Set, unit_words, "hyphen.unit_words")       \
  X(Text, sign_blank, "hyphen.sign_blank")      \
  X(Texts, signs, "hyphen.sign.percent hyphen.sign.degree hyphen.sign.euro hyphen.sign.prime") \
  X(Set, one_nouns, "numbers.after_number") \
  X(Short, marked, "hyphen_num_accepted")       \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, digit_type, "inp.character_type=digit") \
  X(Text, group, "numbers.group_separator")     \
  X(Text, clock_colon, "numbers.clock_colon")   \
  X(Text, zero, "numbers.digit0")               \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, next_word, "find_next_word")          \
  X(Rule, previous_word, "find_previous_word")  \
  X(Set, span_openers, "hyphen.span_openers")   \
  X(Set, reference_units, "hyphen.reference_units") \
  X(Value, open_bracket, "inp.name=(")          \
  X(Value, close_bracket, "inp.name=)")         \
  X(Value, blank, "inp.name= ")                 \
  X(Text, phrase_end_mark, "phrase_end_mark")   \
  X(Text, decimal_mark, "numbers.decimal_separator")
RVM_USES(HyphenBetweenNumsUses, HYPHEN_BETWEEN_NUMS_USES);

// How the hyphen is read: left to its name, as nothing (a range), or as
// the alle of a span of clock times after dalle.
constexpr int16_t kRangeHyphen = 1, kClockSpanHyphen = 2;

bool range_word(rvm::Rule& r, const HyphenBetweenNumsUses& u, const PtrVar& beg, const PtrVar& end) {
  return r.in_set(u.time_words, u.inp, beg, end) || r.in_set(u.one_nouns, u.inp, beg, end) ||
         r.in_set(u.unit_words, u.inp, beg, end);
}

// Only the end of the number after the hyphen is read: the word after it.
// The number goes on over its groups of thousands (1.000-2.000 euro),
// where the digit run it was given stops at the first separator.
bool ital_hyphen_between_nums(rvm::Rule& r, const HyphenBetweenNumsUses& u, PtrVar first, PtrVar, PtrVar,
                              PtrVar given_end) {
  using namespace lang_common::text::numbers;
  uint32_t last = given_end.get();
  for (uint32_t group_beg = 0, group_end = 0;
       spells(r, u.inp, last, u.group, &group_beg) && digit_run(r, u, group_beg, &group_end, 4) == 3;)
    last = group_end;
  // An hour and its minutes after the hyphen (9:00-13:00) make a span of
  // time, read as the spans before a word of time are; so does a round
  // hour after a period (9.00-13.00), which the clock reader takes alone.
  // After dalle the hyphen is the span's alle (dalle nove alle tredici:
  // it said nothing); before one o'clock the clock's reader elides it
  // (dalle dodici all'una).
  uint32_t colon_end = 0, minutes_end = 0;
  const bool round_hour = spells(r, u.inp, last, u.group, &colon_end) &&
                          digit_run(r, u, colon_end, &minutes_end, 3) == 2 &&
                          r.token_named(char_after(r, u.inp, colon_end), u.zero) &&
                          r.token_named(char_after(r, u.inp, advance(r, u.inp, colon_end, 1)), u.zero);
  if (round_hour ||
      (spells(r, u.inp, last, u.clock_colon, &colon_end) && digit_run(r, u, colon_end, &minutes_end, 3) == 2)) {
    const PtrVar beg = r.ptr_local(), end = r.ptr_local();
    const bool opened = r.call(u.previous_word, beg, end, first) && r.in_set(u.span_openers, u.inp, beg, end);
    u.marked.set(r, opened ? kClockSpanHyphen : kRangeHyphen);
    return true;
  }
  // A pair alone in brackets right after a value's unit is its reference
  // range (sodio 138 mmol/L (135-145), 5,2 mmol/L (3,9-5,5)), where the
  // hyphen was named; a score in brackets after a team (Inter (2-1))
  // keeps it.
  if (pair_in_brackets_after(r, u, first.get(), past_groups_and_decimals(r, u, last, u.group, u.decimal_mark),
                             u.letter, u.reference_units)) {
    u.marked.set(r, kRangeHyphen);
    return true;
  }
  const PtrVar number_end = r.ptr_local(last);
  const PtrVar sign_at = r.ptr_local(number_end.get());
  lang_common::text::pass_all(r, u.sign_blank, sign_at);
  const uint32_t sign = sign_at.get() == 0 ? 0 : r.next_token(sign_at.get(), u.inp);
  for (const rvm::use::Text& s : u.signs.member)
    if (sign != 0 && r.token_named(sign, s)) {
      u.marked.set(r, int16_t{1});
      return true;
    }
  // Letters joined to the number are its word too (40-45k, 10-12kg).
  const PtrVar joined_beg = r.ptr_local(number_end.get()), joined_end = r.ptr_local(number_end.get());
  if (lang_common::text::over_run(r, u, joined_end, u.letter) > 0 && r.call(u.end_of_word, joined_end)) {
    if (range_word(r, u, joined_beg, joined_end)) u.marked.set(r, int16_t{1});
    return true;
  }
  const PtrVar beg = r.ptr_local(), end = r.ptr_local();
  if (!r.call(u.next_word, number_end, beg, end)) return true;
  if (range_word(r, u, beg, end)) u.marked.set(r, int16_t{1});
  return true;
}

#define TAKES_NOTHING_USES(X) X(Stream, inp, "inp")
RVM_USES(TakesNothingUses, TAKES_NOTHING_USES);

// No unit is read after a slash, and no bracketed ending after a word:
// the reader fails and its caller goes on as it would without it.
bool takes_nothing(rvm::Rule&, const TakesNothingUses&, PtrVar, PtrVar) { return false; }

#define HYPHEN_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "ital_hyphen_between_nums")
RVM_USES(HyphenHookUses, HYPHEN_HOOK_USES);

}  // namespace

RVM_SHARED_AS(lang_hyphen_between_nums,
              (lang_common::frame::language_hook<HyphenHookUses, PtrVar, PtrVar, PtrVar, PtrVar>));
RVM_SHARED_LOCALS(ital_hyphen_between_nums, 9);
RVM_SHARED_AS(slash_before_measure, takes_nothing);
RVM_SHARED_AS(process_final_parenthetical, takes_nothing);

}  // namespace itit61::tokens
