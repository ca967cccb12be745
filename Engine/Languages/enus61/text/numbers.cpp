// Digit strings: which reading a run of digits gets (date, day of the
// month, clock time, money, telephone or social-security number, digit by
// digit, year or cardinal), the cardinal readers with their groups of
// three and magnitude words, and what is written against a number: a
// hyphen and a second number, letters, an ordinal suffix, decimal digits
// or a fraction. Every reader rewrites the digits on the input in place
// with the letters of the words to be spoken. The entry of a digit token
// and the readers programs of other number words bind too are the common
// folder's (common/text/numbers.cpp).
#include "Engine/Languages/common/text/hex_code.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/common/text/digit_groups.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/common/text/scale_ratio.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using namespace ::lang_common::text::numbers;

constexpr char kTeens[] =
    "number.teen0 number.teen1 number.teen2 number.teen3 number.teen4 number.teen5 number.teen6 number.teen7 "
    "number.teen8 number.teen9";
// The tens words of two to nine, without their ending.
constexpr char kTens[] =
    "number.tens2 number.tens3 number.tens4 number.tens5 number.tens6 number.tens7 number.tens8 number.tens9";
// The magnitudes from 10^3 up, in that order.
constexpr char kMagnitudes[] =
    "number.thousand number.million number.billion number.trillion number.quadrillion";

// ---------------------------------------------------------------------------
// Language switches: the English rule runs with the same positions, its
// result is ignored, and the switch succeeds.

template <class U>
bool switch_2(rvm::Rule& r, const U& u, rvm::PtrVar a, rvm::PtrVar b) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.target, a, b);
  return true;
}
template <class U>
bool switch_4(rvm::Rule& r, const U& u, rvm::PtrVar a, rvm::PtrVar b, rvm::PtrVar c, rvm::PtrVar d) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.target, a, b, c, d);
  return true;
}

// Every switch reads the language and names its English rule.
#define SWITCH_USES(X, TARGET) \
  X(Short, language, "current_language") X(Short, english, "lang_english") X(Rule, target, TARGET)
#define CONVERT_LANG_DIGITS_USES(X) SWITCH_USES(X, "convert_eng_digits_to_words")
RVM_USES(ConvertLangDigitsUses, CONVERT_LANG_DIGITS_USES);
#define LANG_HYPHEN_USES(X) SWITCH_USES(X, "eng_hyphen_between_nums")
RVM_USES(LangHyphenUses, LANG_HYPHEN_USES);
#define CONVERT_DOUBLE_USES(X) SWITCH_USES(X, "convert_eng_double")
RVM_USES(ConvertDoubleUses, CONVERT_DOUBLE_USES);
#define CONVERT_HUNDREDS_USES(X) SWITCH_USES(X, "convert_eng_hundreds")
RVM_USES(ConvertHundredsUses, CONVERT_HUNDREDS_USES);
#define CONVERT_SINGLE_USES(X) SWITCH_USES(X, "convert_eng_single_digit")
RVM_USES(ConvertSingleUses, CONVERT_SINGLE_USES);
#define INSERT_LARGE_USES(X) SWITCH_USES(X, "insert_eng_large_number")
RVM_USES(InsertLargeUses, INSERT_LARGE_USES);
#define ADD_POINT_USES(X) SWITCH_USES(X, "add_eng_point_digits")
RVM_USES(AddPointUses, ADD_POINT_USES);

// ---------------------------------------------------------------------------
// What the number rules share: the digits, the cardinal words and the
// suffixes written after a number.

#define NUMBER_USES(X)                                    \
  X(Stream, inp, "inp")                                   \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Value, letter_type, "inp.character_type=letter")      \
  X(Value, fraction_type, "inp.character_type=fraction")  \
  X(Value, upper, "inp.letcase=upper")                    \
  X(Value, apostrophe, "inp.name='")                      \
  X(Value, colon, "inp.name=:")                           \
  X(Value, period, "inp.name=.")                          \
  SPACED_DASH_USES(X)                                     \
  X(Value, a_lower, "inp.name=a")                         \
  X(Value, p_lower, "inp.name=p")                         \
  X(Value, m_lower, "inp.name=m")                         \
  X(Value, a_upper, "inp.name=A")                         \
  X(Value, p_upper, "inp.name=P")                         \
  X(Value, m_upper, "inp.name=M")                         \
  X(Value, percent, "inp.name=%")                         \
  X(Value, degree, "inp.name=\xb0")                       \
  X(Value, micro, "inp.name=\xb5")                        \
  X(Texts, digit, "digit0..digit9")                                \
  X(Texts, teen, kTeens)                                  \
  X(Texts, tens, kTens)                                   \
  X(Texts, magnitude, kMagnitudes)                        \
  X(Text, lone_digit, "number.lone_digit")                \
  X(Text, separator, "number.group_separator")            \
  X(Text, three_zeros, "number.three_zeros")              \
  X(Text, two_zeros, "number.two_zeros")                  \
  X(Text, hundred, "number.hundred")                      \
  X(Text, tens_ending, "number.tens_ending")              \
  X(Text, tens_ending_suffix, "number.tens_ending_before_suffix") \
  X(Text, tens_joint, "number.tens_joint")                \
  X(Text, teen2_short, "number.teen2_before_suffix")      \
  X(Text, zero_word, "number.zero_as_letter")             \
  X(Text, short_joint, "number.short_joint")              \
  X(Text, st, "ordinal.st")                               \
  X(Text, ST, "ordinal.ST")                               \
  X(Text, nd, "ordinal.nd")                               \
  X(Text, ND, "ordinal.ND")                               \
  X(Text, rd, "ordinal.rd")                               \
  X(Text, RD, "ordinal.RD")                               \
  X(Text, th, "ordinal.th")                               \
  X(Text, TH, "ordinal.TH")                               \
  X(Text, first, "ordinal.first")                         \
  X(Text, second, "ordinal.second")                       \
  X(Text, third, "ordinal.third")                         \
  X(Text, fifth, "ordinal.fifth")                         \
  X(Text, eighth, "ordinal.eighth")                       \
  X(Text, ninth, "ordinal.ninth")                         \
  X(Text, regnal_name8, "ordinal.context.name8")          \
  X(Text, regnal_name6, "ordinal.context.name6")          \
  X(Text, regnal_before_blank, "ordinal.context.blank")   \
  X(Text, regnal_before_quote, "ordinal.context.quote")   \
  X(Text, regnal_before_sep, "ordinal.context.separator") \
  X(Text, the, "ordinal.the")                             \
  X(Text, token_separator, "token_separator")             \
  X(Text, hyphen, "number.hyphen")                        \
  X(Value, blank, "inp.name= ")                           \
  X(Text, country_plus, "number.country_plus")            \
  X(Text, code_close, "number.code_close")                \
  X(Text, trunk_zero, "number.trunk_zero")                \
  X(Text, year_slash, "number.year_slash")                \
  X(Text, year_span, "number.year_span")                  \
  X(Text, letter_joint, "number.letter_joint")            \
  X(Text, joiner, "number.joiner")                        \
  X(Text, joiner_words, "number.joiner_words")            \
  X(Text, range_from, "range.from")                       \
  X(Text, range_between, "range.between")                 \
  X(Text, acidity_p, "range.acidity_p")                   \
  X(Text, acidity_h, "range.acidity_h")                   \
  X(Text, range_inch, "range.inch")                       \
  X(Set, after_range, "range_after")                      \
  X(Text, range_times, "range.times")                     \
  X(Set, times_after_range, "range_times_after")          \
  X(Set, before_range, "month_names")                    \
  X(Set, score_before, "range_before_score")             \
  X(Set, tally_before, "range_before_tally")             \
  X(Set, range_openers, "range_before_words")             \
  X(Set, reference_units, "range_reference_units")        \
  X(Value, open_bracket, "inp.name=(")                     \
  X(Value, close_bracket, "inp.name=)")                    \
  X(Text, phrase_end_mark, "phrase_end_mark")              \
  X(Set, seconds_before, "seconds_before")                \
  X(Set, score_sides, "score_sides")                      \
  X(Set, score_marks, "score_marks")                      \
  X(Set, score_not_sides, "score_not_sides")              \
  X(Set, score_mark_kinds, "score_mark_kinds")            \
  X(Set, days_and_months, "day_range_to")                 \
  X(Text, score_zero, "number.score_zero")                \
  X(Set, account_words, "account_words")                  \
  X(Text, isbn_spelled, "number.isbn_spelled")            \
  X(Text, isbn_check, "number.isbn_check")                \
  X(Text, issn_spelled, "number.issn_spelled")            \
  X(Set, account_between, "account_between")              \
  X(Text, flight_word, "number.flight")                   \
  X(Text, level_word, "number.level")                     \
  X(Set, rating_words, "rating_words")                    \
  X(Set, rating_marks, "rating_marks")                    \
  X(Set, odds_words, "odds_words")                        \
  X(Set, odds_marks, "odds_marks")                        \
  X(Text, odds_to, "number.odds_to")                      \
  X(Set, scale_words, "number.scale_words")               \
  X(Text, scale_colon, "number.scale_colon")              \
  X(Text, scale_to, "number.scale_to")                    \
  X(Set, scale_clock_before, "number.scale_clock_before") \
  X(Stream, word, "word")                                 \
  X(Text, out_of, "number.out_of")                        \
  X(Text, inch_mark, "number.inch_mark")                  \
  X(Text, inch, "number.inch")                            \
  X(Text, inches, "number.inches")                        \
  X(Text, split_minute, "number.split_minute")            \
  X(Text, split_minutes, "number.split_minutes")          \
  X(Text, split_second, "number.split_second")            \
  X(Text, split_seconds, "number.split_seconds")          \
  X(Text, split_minute_apart, "number.split_minute_apart") \
  X(Text, split_minutes_apart, "number.split_minutes_apart") \
  X(Text, split_second_apart, "number.split_second_apart") \
  X(Text, degree_apart, "number.degree_apart")            \
  X(Text, degrees_apart, "number.degrees_apart")          \
  X(Text, split_seconds_apart, "number.split_seconds_apart") \
  X(Set, split_hours, "number.split_hours")               \
  X(Set, arc_degrees, "number.arc_degrees")               \
  X(Set, height_words, "number.height_words")             \
  X(Set, height_after, "number.height_after")             \
  X(Text, foot, "number.foot")                            \
  X(Text, shilling, "number.shilling")                    \
  X(Text, shillings, "number.shillings")                  \
  X(Text, pence_mark, "number.pence_mark")                \
  X(Text, penny, "number.penny")                          \
  X(Text, pence, "number.pence")                          \
  X(Set, shilling_words, "number.shilling_words")         \
  X(Text, mile_mark, "number.mile_mark")                  \
  X(Text, hour_mark, "number.hour_mark")                  \
  X(Text, hour, "number.hour")                            \
  X(Text, hours, "number.hours")                          \
  X(Text, minute_mark, "number.minute_mark")              \
  X(Text, added_time, "number.added_time")                \
  X(Text, mile, "number.mile")                            \
  X(Text, miles, "number.miles")                          \
  X(Text, furlong_mark, "number.furlong_mark")            \
  X(Text, furlong, "number.furlong")                      \
  X(Text, furlongs, "number.furlongs")                    \
  X(Set, mile_words, "number.mile_words")                 \
  X(Text, yards_mark, "number.yards_mark")                \
  X(Text, yard_mark, "number.yard_mark")                  \
  X(Text, yard, "number.yard")                            \
  X(Text, yards, "number.yards")                          \
  X(Text, feet, "number.feet")                            \
  X(Texts, compass, "number.compass_n number.compass_s number.compass_e number.compass_w") \
  X(Text, article_a, "number.article_a")                  \
  X(Text, article_an, "number.article_an")                \
  X(Text, inch_blank, "blank")                            \
  X(Text, point, "number.point")                          \
  X(Text, point_word, "number.point_word")                \
  X(Text, any_release, "number.any_release")              \
  X(Text, noon, "number.noon")                            \
  X(Text, midnight, "number.midnight")                    \
  X(Text, any_release_capital, "number.any_release_capital") \
  X(Text, gap, "number.gap")                              \
  X(Text, bar, "number.fraction_bar")                     \
  X(Text, fraction_joint, "number.fraction_joint")        \
  X(Text, half_char, "fraction.half_char")                \
  X(Text, half_char_word, "fraction.half_char_word")      \
  X(Text, one_over_two, "fraction.one_over_two")          \
  X(Text, half, "fraction.half")                          \
  X(Text, halves, "fraction.halves")                      \
  X(Text, plural, "fraction.plural")                      \
  X(Text, joint_ending, "fraction.joint_ending")          \
  X(Text, fraction_marker, "fraction.marker")             \
  X(Text, placeholder, "ordinal.placeholder")             \
  X(Text, suffix_prefix, "suffix.apostrophe")             \
  X(Text, suffix_s, "suffix.s")                           \
  X(Text, suffix_S, "suffix.S")                           \
  X(Short, kind, "token_kind")                            \
  X(Short, tk_number, "tk_number")                        \
  X(Short, tk_number_hyphen, "tk_number_hyphen")          \
  X(Short, number_kind, "number_kind")                    \
  X(Short, suffixed, "suffixed_digit_number")             \
  X(Short, year_number, "year_number")                    \
  X(Short, time_number, "time_number")                    \
  X(Short, point_digits_number, "point_digits_number")    \
  X(Short, hyphen_reading, "hyphen_reading")              \
  X(Short, hyphen_range, "hyphen_range")                  \
  X(Short, digit_count, "digit_count")                    \
  X(Short, digit_count_total, "digit_count_total")        \
  X(Short, lone_digit_mark, "lone_digit_mark")            \
  X(Short, true_value, "true_value")                      \
  X(Short, singular, "singular_amount")                   \
  X(Short, language, "current_language")                  \
  X(Short, english, "lang_english")                       \
  X(Short, dialect, "dialect")                            \
  X(Short, dialect_default, "dialect_default")            \
  X(Rule, date, "convert_eng_date")                       \
  X(Rule, day_of_month, "convert_eng_day_of_month")       \
  X(Rule, time, "convert_eng_time")                       \
  X(Rule, money, "convert_eng_monetary_exp")              \
  X(Rule, phone, "convert_eng_phone_number")              \
  X(Rule, ssn, "convert_SSN")                             \
  X(Rule, year, "identify_eng_year")                      \
  X(Rule, single_chars, "single_chars")                   \
  X(Rule, lang_digits, "convert_lang_digits_to_words")    \
  X(Rule, hyphen_between, "hyphen_between_nums")          \
  X(Rule, lang_hyphen, "lang_hyphen_between_nums")        \
  X(Rule, trailing_letters, "process_trailing_letters")   \
  X(Rule, trailing_suffix, "trailing_suffix")             \
  X(Rule, separate, "separate_tokens")                    \
  X(Rule, end_of_word, "end_of_word")                     \
  X(Rule, previous_word, "find_previous_word")            \
  X(Rule, previous_word_comma, "find_prev_word_optional_comma") \
  X(Rule, next_word, "find_next_word")                    \
  X(Rule, spell_sequence, "spell_out_sequence")           \
  X(Rule, spell_alphanum, "spell_out_alphanum")           \
  LANG_HEX_CODE_USES(X, "number") \
  X(Rule, abbr, "abbr")                                   \
  X(Rule, trailing_period, "process_trailing_period")     \
  X(Rule, lowercase, "convert_to_lowercase")              \
  X(Rule, delete_left, "delete_inp_from_left")            \
  X(Rule, char_name, "char_name")                         \
  X(Rule, eng_char_name, "eng_char_name")                 \
  X(Rule, insert_space, "insert_space")                   \
  X(Rule, convert_digits, "convert_digits")               \
  X(Rule, count_digits, "count_digits")                   \
  X(Rule, count_eng_digits, "count_eng_digits")           \
  X(Rule, number_info, "get_number_info")                 \
  X(Rule, convert_numbers, "convert_numbers")             \
  X(Rule, reset_enum, "reset_enum_ptr")                   \
  X(Rule, large, "convert_large_numbers")                 \
  X(Rule, hundreds, "convert_hundreds")                   \
  X(Rule, eng_hundreds, "convert_eng_hundreds")           \
  X(Rule, double_, "convert_double")                      \
  X(Rule, eng_double, "convert_eng_double")               \
  X(Rule, teens, "convert_eng_teens")                     \
  X(Rule, single_digit, "convert_single_digit")           \
  X(Rule, eng_single_digit, "convert_eng_single_digit")   \
  X(Rule, insert_single, "insert_single_digit")           \
  X(Rule, insert_large, "insert_lang_large_number")       \
  X(Rule, spell_large, "spell_out_large_num")             \
  X(Rule, point_digits, "add_eng_point_digits")           \
  X(Rule, insert_point, "insert_point_digits")            \
  X(Rule, fraction, "convert_eng_fraction")               \
  X(Rule, ordinal, "convert_to_eng_ordinal")
RVM_USES(NumberUses, NUMBER_USES);

// One of the two common suffixes (the pair trailing_suffix tries first)
// follows the position.
bool common_suffix_at(const rvm::Rule& r, const NumberUses& u, uint32_t pos) {
  return spells(r, u.inp, pos, u.th, nullptr) || spells(r, u.inp, pos, u.TH, nullptr);
}

// ---------------------------------------------------------------------------
// The entry and the order of readings.

// Where a clock hour at pos, with or without its minutes (9, 9:00, 9.30),
// and its am or pm (glued, spaced, with or without points) end; 0 when
// there is no such hour.
uint32_t hour_with_marker_end(rvm::Rule& r, const NumberUses& u, uint32_t pos) {
  uint32_t p = 0;
  const int hour = digit_run(r, u, pos, &p, 3);
  if (hour < 1 || hour > 2) return 0;
  if (const uint32_t sep = char_after(r, u.inp, p);
      sep != 0 && (r.token_is(sep, u.colon) || r.token_is(sep, u.period))) {
    uint32_t minutes_end = 0;
    if (digit_run(r, u, past(sep), &minutes_end, 3) != 2) return 0;
    p = minutes_end;
  }
  if (const uint32_t b = char_after(r, u.inp, p); b != 0 && r.token_is(b, u.blank)) p = past(b);
  const uint32_t a = char_after(r, u.inp, p);
  if (a == 0) return 0;
  const bool lower = r.token_is(a, u.a_lower) || r.token_is(a, u.p_lower);
  if (!lower && !r.token_is(a, u.a_upper) && !r.token_is(a, u.p_upper)) return 0;
  p = past(a);
  if (const uint32_t dot = char_after(r, u.inp, p); dot != 0 && r.token_is(dot, u.period)) p = past(dot);
  const uint32_t m = char_after(r, u.inp, p);
  if (m == 0 || !r.token_is(m, lower ? u.m_lower : u.m_upper)) return 0;
  p = past(m);
  if (const uint32_t dot = char_after(r, u.inp, p); dot != 0 && r.token_is(dot, u.period)) p = past(dot);
  const rvm::PtrVar e = at(r, p);
  return r.call(u.end_of_word, e) ? p : 0;
}

// The most blanks on either side of the dash between two clock hours.
constexpr int kMarkerDashBlanks = 4;

// Twelve and its noon or midnight at pos, a blank between (12 noon), which
// close an hour's range as an hour with its am or pm does.
bool noon_or_midnight_at(rvm::Rule& r, const NumberUses& u, uint32_t pos) {
  uint32_t p = 0, word_end = 0;
  if (digit_run(r, u, pos, &p, 3) != 2) return false;
  const uint32_t b = char_after(r, u.inp, p);
  if (b == 0 || !r.token_is(b, u.blank)) return false;
  if (!spells(r, u.inp, past(b), u.noon, &word_end) && !spells(r, u.inp, past(b), u.midnight, &word_end))
    return false;
  const rvm::PtrVar e = at(r, word_end);
  return r.call(u.end_of_word, e);
}

// Two clock hours with their am or pm and a spaced dash between (9am -
// 1pm, 9:00 am - 1:00 pm, 11 a.m. - 12 noon): the blanks around the dash
// go, so that the dash is read as it is written against both (9am-1pm:
// the range's word), where the spaced dash was a pause and said nothing.
// Takes two local cells.
void close_marker_dash(rvm::Rule& r, const NumberUses& u, uint32_t start) {
  const uint32_t first_end = hour_with_marker_end(r, u, start);
  if (first_end == 0) return;
  ::lang_common::text::close_spaced_dash(r, u, first_end, kMarkerDashBlanks, [&](const rvm::PtrVar& second) {
    return hour_with_marker_end(r, u, second.get()) != 0 || noon_or_midnight_at(r, u, second.get());
  });
}

// An s against a number after an equals sign, by then its word (timeout=30s),
// or after a word of waiting (wait 30s, every 5s) is the seconds' unit, left to the trailing
// letters as "30 s" is, where the suffix reader made it a plural (thirtys).
bool seconds_written_short(rvm::Rule& r, const NumberUses& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  uint32_t after = 0;
  if (!spells(r, u.inp, end.get(), u.suffix_s, &after)) return false;
  const rvm::PtrVar s_end = at(r, after);
  if (!r.call(u.end_of_word, s_end)) return false;
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
  return r.call(u.previous_word, ws, we, start) && r.in_set(u.seconds_before, u.inp, ws, we);
}

// Two amounts written short against their numbers, the larger unit's
// letter first and the smaller's after a blank: the old coinage's
// shillings and pence (2s 6d, 1 pound 2s 6d), a race's miles and furlongs
// (1m 2f) or its miles and yards (2m 110yds, 2m 110y). The first letter is
// its unit's only before the second amount, the second after the first
// unit's word, where a plural, a metre and letters were read (twos six dee,
// one meter two ef, two meters).
struct ShortPair {
  const rvm::use::Text& first_mark;
  const rvm::use::Text& first_one;
  const rvm::use::Text& first_many;
  const rvm::use::Text& second_mark;
  const rvm::use::Text& second_one;
  const rvm::use::Text& second_many;
  const rvm::use::Set& first_words;
  // The most digits of the second amount (a mile's yards run to four).
  int second_digits = 2;
  // Whether the number read may be the first amount at all.
  bool may_open = true;
  // Whether the second amount may be written against the first's mark, with
  // no blank between (2h15m).
  bool joined = false;
};

// one says the number read was 1.
bool pair_written_short(rvm::Rule& r, const NumberUses& u, const rvm::PtrVar& start, const rvm::PtrVar& end,
                        bool one, const ShortPair& pair) {
  uint32_t after = 0;
  if (pair.may_open && spells(r, u.inp, end.get(), pair.first_mark, &after)) {
    const uint32_t blank = char_after(r, u.inp, after);
    const bool spaced = blank != 0 && r.token_is(blank, u.blank);
    if (!spaced && !(pair.joined && is_digit_at(r, u, after))) return false;
    uint32_t digits_end = 0, mark_end = 0;
    const int n = digit_run(r, u, spaced ? past(blank) : after, &digits_end, pair.second_digits + 1);
    if (n < 1 || n > pair.second_digits || !spells(r, u.inp, digits_end, pair.second_mark, &mark_end)) return false;
    const rvm::PtrVar second_end = at(r, mark_end), first_end = at(r, after);
    if (!r.call(u.end_of_word, second_end) || (spaced && !r.call(u.end_of_word, first_end))) return false;
    const rvm::PtrVar from = at(r, end.get());
    if (!r.insert(one ? pair.first_one : pair.first_many, from, first_end)) return false;
    // Written against it, the second amount is a token of its own.
    if (!spaced) r.insert_before(u.token_separator, first_end);
    return true;
  }
  if (!spells(r, u.inp, end.get(), pair.second_mark, &after)) return false;
  const rvm::PtrVar mark_end = at(r, after), ws = r.ptr_local(), we = r.ptr_local();
  if (!r.call(u.end_of_word, mark_end) || !r.call(u.previous_word, ws, we, start) ||
      !r.in_set(pair.first_words, u.inp, ws, we))
    return false;
  const rvm::PtrVar from = at(r, end.get());
  return r.insert(one ? pair.second_one : pair.second_many, from, mark_end);
}

// A year, a slash and the last two digits of the next (the 2025/26 academic
// year, the 2024/25 tax year), or the next year in full (1999/2000): a span
// of years, the slash read as its word and the digits as a number of their
// own. Left to the slash reader it said "slash"; a month after its year
// (2024/05) begins with a zero. year is the first year's value, read
// before its digits were rewritten.
void year_span_after_slash(rvm::Rule& r, const NumberUses& u, rvm::PtrVar& end, int year) {
  uint32_t after_slash = 0, digits_end = 0;
  if (!spells(r, u.inp, end.get(), u.year_slash, &after_slash)) return;
  const int n = digit_run(r, u, after_slash, &digits_end, 5);
  const int next = n == 4 ? digits_value(r, u, after_slash, n) : 0;
  if (!(n == 2 && digit_at(r, u, after_slash) != 0) && !(n == 4 && year >= 0 && next == year + 1)) return;
  const rvm::PtrVar after = at(r, after_slash), digits = at(r, digits_end);
  if (!r.call(u.end_of_word, digits) || !r.insert(u.year_span, end, after)) return;
  r.insert_before(u.token_separator, after);
  end.set(r, after.get());
}

// A slash between two numbers read by the word it stands for, where a word
// before them (or that word and a pronoun for the thing rated, when
// sides) or a word after them tells what they are: a mark given out of a
// whole (scored 4/5, rated it 10/10, 4/5 stars) is out of, a bookmaker's
// price (odds 5/2, 7/2 fav) to. Elsewhere (3/4, 24/7) it stays named.
bool slash_between_named(rvm::Rule& r, const NumberUses& u, const rvm::PtrVar& start, rvm::PtrVar& end,
                         const rvm::use::Set& words, const rvm::use::Set& marks, bool sides,
                         const rvm::use::Text& said) {
  uint32_t after_slash = 0, digits_end = 0;
  if (!spells(r, u.inp, end.get(), u.year_slash, &after_slash) || digit_run(r, u, after_slash, &digits_end, 4) == 0)
    return false;
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
  const rvm::PtrVar after = at(r, after_slash), digits = at(r, digits_end);
  bool named = r.call(u.previous_word, ws, we, start) && r.in_set(words, u.inp, ws, we);
  if (!named && sides && ws.get() != 0 && r.in_set(u.score_sides, u.inp, ws, we)) {
    const rvm::PtrVar vs = r.ptr_local(), ve = r.ptr_local();
    named = r.call(u.previous_word, vs, ve, ws) && r.in_set(words, u.inp, vs, ve);
  }
  if (!named) {
    const rvm::PtrVar ns = r.ptr_local(), ne = r.ptr_local();
    named = r.call(u.next_word, digits, ns, ne) && r.in_set(marks, u.inp, ns, ne);
  }
  if (!named) return false;
  if (!r.call(u.end_of_word, digits) || !r.insert(said, end, after)) return false;
  r.insert_before(u.token_separator, after);
  end.set(r, after.get());
  return true;
}

// A fraction's denominator from ds to e read as its ordinal (three
// fourths, one thirty-fifth), in the plural unless the numerator is one.
void ordinal_denominator(rvm::Rule& r, const NumberUses& u, const rvm::PtrVar& ds, const rvm::PtrVar& e, bool one) {
  const rvm::PtrVar suffix = r.ptr_local();
  r.call(u.ordinal, ds, suffix, e);
  r.call(u.convert_digits, ds, suffix);
  // The ordinal's words end before its suffix, which the denominator's
  // reader may have left apart from them.
  // The words' end is after the denominator's last letter; what the
  // numerator or the bar holds before the denominator is no part of it.
  uint32_t last_letter_end = 0;
  const uint32_t suffix_first = r.next_token(suffix.get(), u.inp);
  for (uint32_t p = ds.get(), guard = 0; guard < 4096; ++guard) {
    const uint32_t c = char_after(r, u.inp, p);
    if (c == 0 || c == suffix_first) break;
    if (r.token_is(c, u.letter_type)) last_letter_end = past(c);
    p = past(c);
  }
  const uint32_t p = last_letter_end != 0 ? last_letter_end : suffix.get();
  const bool passed = last_letter_end != 0 && r.next_token(p, u.inp) != suffix_first;
  const uint32_t words_end = p;
  const bool ends = spells_before(r, u.inp, words_end, u.joint_ending);
  if (ends) {
    r.insert_before(u.short_joint, e);
  } else if (passed) {
    const rvm::PtrVar left = at(r, words_end);
    r.call(u.delete_left, left, suffix);
  }
  if (!one) r.insert_before(u.plural, e);
}

// One over a number of two or three digits before the word scale (a 1/35
// scale model, 1/72 scale): the part of the full size a model is, one
// thirty-fifth, where the slash was named. A plain fraction (1/35 of it)
// keeps the slash reader's reading. one says the number read was 1.
bool scale_after_slash(rvm::Rule& r, const NumberUses& u, rvm::PtrVar& end, bool one) {
  // Denominators of a model's scale (1/12 to 1/700).
  constexpr int kShortestScale = 2, kLongestScale = 3;
  uint32_t after_slash = 0, digits_end = 0;
  if (!one || !spells(r, u.inp, end.get(), u.year_slash, &after_slash)) return false;
  const int n = digit_run(r, u, after_slash, &digits_end, kLongestScale + 1);
  if (n < kShortestScale || n > kLongestScale || digit_at(r, u, after_slash) == 0) return false;
  const rvm::PtrVar ds = at(r, after_slash), e = at(r, digits_end), ns = r.ptr_local(), ne = r.ptr_local();
  if (!r.call(u.end_of_word, e) || !r.call(u.next_word, e, ns, ne) || !r.in_set(u.scale_words, u.inp, ns, ne))
    return false;
  if (!r.insert(u.gap, end, ds)) return false;
  ordinal_denominator(r, u, ds, e, true);
  end.set(r, e.get());
  return true;
}

// A number to dial, where the number readers would take its groups for
// thousands (07700 900123 was hundreds of thousands): a dialling code of
// three to five digits that opens with a zero, or a country code of one to
// three digits after its plus, with a group of three digits or more after
// it (after the country code's area code), past blanks or a hyphen (0800 123 4567, +44 20 7946 0958), or a
// zero-led code in brackets ((020) 7946 0958; second comes back at the
// group after the bracket). A shorter zero-led run (05 10) is no code.
constexpr int kShortestDiallingCode = 3;
constexpr int kLongestDiallingCode = 5;
constexpr int kLongestCountryCode = 3;
constexpr int kShortestDialledGroup = 3;
bool dialling_code(const rvm::Rule& r, const NumberUses& u, uint32_t start, uint32_t* second) {
  uint32_t run_end = 0, code_end = 0;
  const int run = digit_run(r, u, start, &run_end);
  uint32_t group = 0;
  if (digit_at(r, u, start) == 0 && run >= kShortestDiallingCode && run <= kLongestDiallingCode) {
    if (spells(r, u.inp, run_end, u.code_close, &code_end)) {
      group = past_blank_run(r, u, code_end);
      if (group == code_end || !is_digit_at(r, u, group)) return false;
      *second = group;
    } else {
      group = next_digit_group(r, u, run_end);
    }
  } else if (run >= 1 && run <= kLongestCountryCode && spells_before(r, u.inp, start, u.country_plus)) {
    // Two groups after it at least, the first of them perhaps a short area
    // code (+44 20 7946 0958): a sum's plus (2 + 3 200) has one.
    // The trunk's zero in brackets may stand before the area code (+44
    // (0)20 7946 0958); it is not dialled from abroad and stays unsaid.
    uint32_t area = next_digit_group(r, u, run_end), trunk_end = 0;
    if (area == 0 && spells(r, u.inp, past_blank_run(r, u, run_end), u.trunk_zero, &trunk_end) &&
        is_digit_at(r, u, past_blank_run(r, u, trunk_end)))
      *second = area = past_blank_run(r, u, trunk_end);
    uint32_t area_end = 0;
    if (area == 0) return false;
    digit_run(r, u, area, &area_end);
    group = next_digit_group(r, u, area_end);
  }
  return group != 0 && digit_run(r, u, group, nullptr) >= kShortestDialledGroup;
}

// A number that names an account, a policy or a reference (acct 12345678,
// Policy No. AB123456, account 1234 5678): five digits or more, or groups,
// after such a word are said digit by digit, group by group, as they are
// read out, where the number readers took them for millions. Between the
// word and the number only its numbering word and a code's letters may
// stand (the account has 50000 dollars is an amount). Four digits alone
// stay a number (Acct. No. 1234).
// Three groups or more right after the numbering word or a code's letters
// are such a number whatever names it (NHS no. 485 777 3456, AB 12 34 56 C).
constexpr int kAccountWordReach = 4;
constexpr int kShortestAccountRun = 5;
constexpr int kFewestNamedGroups = 3;
bool account_number(rvm::Rule& r, const NumberUses& u, const rvm::PtrVar& start) {
  uint32_t run_end = 0;
  const int run = digit_run(r, u, start.get(), &run_end);
  int groups = run == 0 ? 0 : 1;
  for (uint32_t g = run_end, next = 0; groups > 0 && groups < kFewestNamedGroups &&
                                       (next = next_digit_group(r, u, g)) != 0;
       ++groups)
    digit_run(r, u, next, &g);
  if (run < kShortestAccountRun && groups < 2) return false;
  // Two short groups are a range or a pair of numbers (ref. 3-5, the
  // normal range), not a reference's digits: two groups name an account
  // only when they hold as many digits as one long run would.
  if (groups == 2 && run < kShortestAccountRun) {
    uint32_t second_end = 0;
    const uint32_t second = next_digit_group(r, u, run_end);
    if (run + digit_run(r, u, second, &second_end) < kShortestAccountRun) return false;
  }
  // A code's letters joined by hyphens to two groups or more (CVE-2024-3094)
  // make one code with them whatever names it, where the first group was a
  // year and the second its range; the letters are spelled (see vee ee) or
  // read as a word in capitals.
  uint32_t hyphen_end = 0, after_first = 0;
  const uint32_t hyphen_at = char_before(r, u.inp, start.get());
  const uint32_t letter_at = hyphen_at == 0 ? 0 : char_before(r, u.inp, before(hyphen_at));
  const bool joined = groups >= 2 && letter_at != 0 && r.token_is(letter_at, u.letter_type) &&
                      spells(r, u.inp, before(hyphen_at), u.hyphen, &hyphen_end) && hyphen_end == start.get() &&
                      spells(r, u.inp, run_end, u.hyphen, &after_first) && is_digit_at(r, u, after_first);
  if (joined && r.token_is(letter_at, u.upper)) return true;
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local(), at = r.ptr_local(start.get());
  for (int k = 0; k < kAccountWordReach && r.call(u.previous_word, ws, we, at); ++k) {
    if (r.in_set(u.account_words, u.inp, ws, we)) return true;
    if (k == 0 && (groups >= kFewestNamedGroups || joined) && r.in_set(u.account_between, u.inp, ws, we))
      return true;
    if (!r.in_set(u.account_between, u.inp, ws, we)) return false;
    at.set(r, ws.get());
  }
  return false;
}

// A flight level's two or three digits after its words, as the
// abbreviation's reader wrote them or the text did (FL 350, flight level
// 85): said digit by digit, as pilots say them (three five zero), where
// they were read as an amount.
bool flight_level_number(rvm::Rule& r, const NumberUses& u, const rvm::PtrVar& start) {
  uint32_t run_end = 0;
  const int run = digit_run(r, u, start.get(), &run_end, 4);
  if (run < 2 || run > 3) return false;
  uint32_t after = 0;
  if (spells(r, u.inp, run_end, u.point, &after) && is_digit_at(r, u, after)) return false;
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local(), at = r.ptr_local(start.get());
  auto word_is = [&](const rvm::use::Text& t) {
    uint32_t word_end = 0;
    return spells_any_case(r, u.inp, ws.get(), t, &word_end) && word_end == we.get();
  };
  if (!r.call(u.previous_word, ws, we, at) || !word_is(u.level_word)) return false;
  at.set(r, ws.get());
  return r.call(u.previous_word, ws, we, at) && word_is(u.flight_word);
}

// A capitalised word that is no acronym (Arsenal, Chelsea), and no day or
// month, whose number after it is a date's.
bool side_name(rvm::Rule& r, const NumberUses& u, rvm::PtrVar ws, rvm::PtrVar we) {
  const uint32_t first = char_after(r, u.inp, ws.get());
  if (first == 0 || !r.token_is(first, u.upper)) return false;
  const uint32_t second = char_after(r, u.inp, past(first));
  return second != 0 && r.token_is(second, u.letter_type) && !r.token_is(second, u.upper) &&
         !r.in_set(u.days_and_months, u.inp, ws, we);
}

// A match's result written between the two sides (Arsenal 2-1 Chelsea) or
// after the half-time or full-time mark (HT 1-0: half time) is said as its two
// numbers, the hyphen unsaid, and a zero as the score's word for it (nil,
// nothing). A verb before it (won 3-1) is the range reader's: to.
// True when the result is one; zero_read when its first number, a zero,
// is read with it.
bool score_between_sides(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end, bool& zero_read) {
  uint32_t first_end = 0, after_hyphen = 0, second_end = 0;
  const int first = digit_run(r, u, start.get(), &first_end, 3);
  if (first == 0 || first > 2 || !spells(r, u.inp, first_end, u.hyphen, &after_hyphen)) return false;
  const int second = digit_run(r, u, after_hyphen, &second_end, 3);
  const rvm::PtrVar second_to = at(r, second_end);
  if (second == 0 || second > 2 || !r.call(u.end_of_word, second_to)) return false;
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local(), ns = r.ptr_local(), ne = r.ptr_local();
  if (!r.call(u.previous_word, ws, we, start)) return false;
  // A unit after the numbers makes them a range however they are written
  // (Cooking time 1-2 hours).
  const bool next = r.call(u.next_word, second_to, ns, ne);
  if (next && r.in_set(u.after_range, u.inp, ns, ne)) return false;
  bool score = side_name(r, u, ws, we) && !r.in_set(u.score_not_sides, u.inp, ws, we) && next &&
               side_name(r, u, ns, ne);
  if (!score && r.in_set(u.score_marks, u.inp, ws, we)) {
    const rvm::PtrVar ks = r.ptr_local(), ke = r.ptr_local();
    score = r.call(u.previous_word, ks, ke, ws) && r.in_set(u.score_mark_kinds, u.inp, ks, ke);
  }
  if (!score) return false;
  const rvm::PtrVar hyphen = at(r, first_end), second_from = at(r, after_hyphen);
  if (second == 1 && digit_at(r, u, after_hyphen) == 0) r.insert(u.score_zero, second_from, second_to);
  r.insert(u.token_separator, hyphen, second_from);
  zero_read = first == 1 && digit_at(r, u, start.get()) == 0;
  if (zero_read) {
    r.insert(u.score_zero, start, hyphen);
    end.set(r, hyphen.get());
    u.kind.set(r, u.tk_number.get(r));
  }
  return true;
}

bool word_is(const rvm::Rule& r, const NumberUses& u, uint32_t from, uint32_t to, const rvm::use::Text& t);

// A double quote against a whole number, with no quotation open and no
// letter or digit after it, is the inch (a 14" display, 55", 6" of snow),
// where it was passed over as a quotation mark and the number stood alone.
// After a or an the amount qualifies the noun after it, one inch as a
// hyphen would write it (a 14-inch display). A height's feet before it
// (5'10") leave it to the marks' own reading.
// After a split time's hours (4h 12' 33", 2 hrs 5'08"), the marks after
// the minutes and the seconds are theirs, not the foot's and the inch's:
// each mark gives way to its unit's word. So after an angle's degrees
// (+41° 16' 30", 47° 22'), the arc's minutes and seconds, and after a
// height's word before them or after them (height 6' 2", 6' 2" tall),
// the feet and inches: there the second mark may be left out, which a
// split time's seconds are not.
bool split_marks_after(rvm::Rule& r, const NumberUses& u, const rvm::PtrVar& start, const rvm::PtrVar& end,
                       bool one) {
  const uint32_t minute_mark = char_after(r, u.inp, end.get());
  if (minute_mark == 0 || !r.token_is(minute_mark, u.apostrophe)) return false;
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
  const auto ends_here = [&](uint32_t mark) {
    const uint32_t after = char_after(r, u.inp, past(mark));
    return after == 0 || !(r.token_is(after, u.letter_type) || r.token_is(after, u.digit_type));
  };
  // A quarter of the compass written against the seconds mark, a letter of
  // its own (47°22'15"N): the coordinate's, which an angle's marks may take.
  const auto compass_after = [&](uint32_t mark) {
    const uint32_t letter = char_after(r, u.inp, past(mark));
    if (letter == 0 || !ends_here(letter)) return false;
    for (const rvm::use::Text& quarter : u.compass)
      if (r.token_named(letter, quarter)) return true;
    return false;
  };
  uint32_t seconds = past(minute_mark);
  if (const uint32_t b = char_after(r, u.inp, seconds); b != 0 && r.token_is(b, u.blank)) seconds = past(b);
  uint32_t seconds_end = 0;
  const int run = digit_run(r, u, seconds, &seconds_end, 3);
  const uint32_t second_mark = char_after(r, u.inp, seconds_end);
  const bool marked = run >= 1 && run <= 2 && second_mark != 0 && r.token_named(second_mark, u.inch_mark);
  bool both = marked && ends_here(second_mark);
  // A height's word after the marks, a blank away (6' 2" tall).
  const auto height_word_after = [&](uint32_t mark) {
    uint32_t at = past(mark);
    if (const uint32_t b = char_after(r, u.inp, at); b == 0 || !r.token_is(b, u.blank)) return false;
    ws.set(r, at = past(char_after(r, u.inp, at)));
    for (uint32_t c; (c = char_after(r, u.inp, at)) != 0 && r.token_is(c, u.letter_type);) at = past(c);
    we.set(r, at);
    return at != ws.get() && r.in_set(u.height_after, u.inp, ws, we);
  };
  // Else the word before the number tells, where there is one.
  const bool height_after = height_word_after(both ? second_mark : minute_mark);
  const bool before = !height_after && r.call(u.previous_word, ws, we, start);
  if (!height_after && !before) return false;
  // After a or an the length qualifies the noun after it, as a hyphen would
  // write it (a 12' board: a twelve-foot board).
  const bool adjective = before && (word_is(r, u, ws.get(), we.get(), u.article_a) ||
                                    word_is(r, u, ws.get(), we.get(), u.article_an));
  const bool height = height_after || adjective || r.in_set(u.height_words, u.inp, ws, we);
  // A match's minute alone after its scorer's name or its added time's plus
  // (Kane 23', Saka (90+3')): the minutes, where the mark went unsaid. After
  // the plus a race's gap may give its seconds too (+1' 12").
  const bool match_minute = before && !height &&
                            (word_is(r, u, ws.get(), we.get(), u.added_time) || (!marked && side_name(r, u, ws, we)));
  if (!height && !match_minute && !r.in_set(u.arc_degrees, u.inp, ws, we) &&
      !r.in_set(u.split_hours, u.inp, ws, we))
    return false;
  const bool hours = !height && r.in_set(u.split_hours, u.inp, ws, we);
  const bool compass = !both && marked && !height && !hours && compass_after(second_mark);
  both = both || compass;
  const rvm::use::Text& first_one = height ? u.foot : u.split_minute;
  const rvm::use::Text& first_many = adjective ? u.foot : height ? u.feet : u.split_minutes;
  if (!both) {
    // The first mark alone: no digit may follow it straight, nor a letter
    // but an angle's quarter of the compass (8°32'E).
    const bool minutes_compass = !height && !hours && compass_after(minute_mark);
    if (hours || (!ends_here(minute_mark) && !minutes_compass)) return false;
    ws.set(r, end.get());
    we.set(r, past(minute_mark));
    if (minutes_compass) return r.insert(one ? u.split_minute_apart : u.split_minutes_apart, ws, we);
    return r.insert(one ? first_one : first_many, ws, we);
  }
  // The seconds' leading zero (5'01") is the clock's, not said.
  const bool zero_led = run == 2 && digit_at(r, u, seconds) == 0;
  const bool one_second = (run == 1 && digit_at(r, u, seconds) == 1) ||
                          (zero_led && digit_at(r, u, past(char_after(r, u.inp, seconds))) == 1);
  if (zero_led) {
    ws.set(r, seconds);
    we.set(r, past(char_after(r, u.inp, seconds)));
    r.erase(u.inp, ws, we);
  }
  ws.set(r, seconds_end);
  we.set(r, past(second_mark));
  if (height)
    r.insert(one_second || adjective ? u.inch : u.inches, ws, we);
  else if (compass)
    r.insert(one_second ? u.split_second_apart : u.split_seconds_apart, ws, we);
  else
    r.insert(one_second ? u.split_second : u.split_seconds, ws, we);
  ws.set(r, end.get());
  we.set(r, past(minute_mark));
  return r.insert(one ? first_one : first_many, ws, we);
}

// An angle's degree sign written against its minutes (47°22'15"N): the
// sign was named alone, one degree whatever the number, as a letter and
// digit code's character is. Before one or two digits and the minutes'
// mark it is the angle's unit, its word apart from the minutes after it,
// which the marks' reader then takes as the spaced angle's (47° 22').
bool degrees_before_minutes(rvm::Rule& r, const NumberUses& u, const rvm::PtrVar& end, bool one) {
  const uint32_t sign = char_after(r, u.inp, end.get());
  if (sign == 0 || !r.token_is(sign, u.degree)) return false;
  uint32_t minutes_end = 0;
  const int run = digit_run(r, u, past(sign), &minutes_end, 3);
  const uint32_t mark = char_after(r, u.inp, minutes_end);
  if (run < 1 || run > 2 || mark == 0 || !r.token_is(mark, u.apostrophe)) return false;
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
  ws.set(r, end.get());
  we.set(r, past(sign));
  return r.insert(one ? u.degree_apart : u.degrees_apart, ws, we);
}

bool inch_mark_after(rvm::Rule& r, const NumberUses& u, const rvm::PtrVar& start, const rvm::PtrVar& end, bool one) {
  const uint32_t mark = char_after(r, u.inp, end.get());
  if (mark == 0 || !r.token_named(mark, u.inch_mark)) return false;
  const uint32_t after = char_after(r, u.inp, past(mark));
  if (after != 0 && (r.token_is(after, u.letter_type) || r.token_is(after, u.digit_type))) return false;
  const uint32_t before_number = char_before(r, u.inp, start.get());
  if (before_number != 0 && r.token_is(before_number, u.apostrophe)) return false;
  if (!lang_common::text::inch_quote_at(r, u.inp, u.inch_mark, u.inch_blank, true, end.get())) return false;
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
  const bool article = r.call(u.previous_word, ws, we, start) && (word_is(r, u, ws.get(), we.get(), u.article_a) ||
                                                                   word_is(r, u, ws.get(), we.get(), u.article_an));
  const rvm::PtrVar from = at(r, end.get()), to = at(r, past(mark));
  return r.insert(one || article ? u.inch : u.inches, from, to);
}

bool convert_eng_digits_to_words(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  // A hexadecimal code is spelled whole, character by character, before any
  // reader takes its digits after a letter for a number (0xFFFF8800 read
  // eighty eight hundred, 0x80070005 zero by eighty million ...).
  const lang_common::text::HexCode hex{u.inp, u.digit_type, u.digit[0], u.hex_mark, u.hex_letters, u.end_of_word};
  if (const uint32_t hex_end = lang_common::text::hexadecimal_end(r, hex, start.get())) {
    end.set(r, hex_end);
    r.call(u.single_chars, start, end);
    u.kind.set(r, u.tk_number.get(r));
    return true;
  }
  close_marker_dash(r, u, start.get());
  join_scale_ratio(r, u, start.get(), {u.scale_colon, nullptr, u.scale_words, u.scale_clock_before, u.scale_to});
  bool zero_read = false;
  if (score_between_sides(r, u, start, end, zero_read) && zero_read) return true;
  const rvm::ShortVar kind = r.short_local(), dollar = r.short_local();
  uint32_t digits_end = 0;
  const int run = digit_run(r, u, start.get(), &digits_end, 5);
  const int year = run == 4 ? digits_value(r, u, start.get(), 4) : -1;
  const bool one = run == 1 && digit_at(r, u, start.get()) == 1;
  // A race's miles run to two digits against their m; a longer number there
  // (200m 10yds) is metres, read by the trailing letters.
  constexpr int kRaceMileDigits = 2;
  uint32_t mile_mark_end = 0;
  const bool race_miles = run <= kRaceMileDigits && spells(r, u.inp, digits_end, u.mile_mark, &mile_mark_end);
  if (r.call(u.date, start, end) || r.call(u.day_of_month, start, end) || r.call(u.time, start, end) ||
      r.call(u.money, start, end, kind, dollar) || r.call(u.phone, start, end) ||
      (u.dialect.get(r) == u.dialect_default.get(r) && r.call(u.ssn, start, end)))
    return true;
  uint32_t second = 0;
  if (spell_isbn_groups(r, u, u.single_chars, u.isbn_spelled, u.isbn_check, u.letter_type, start, end) ||
      spell_isbn_groups(r, u, u.single_chars, u.issn_spelled, u.isbn_check, u.letter_type, start, end)) {
    u.kind.set(r, u.tk_number.get(r));
  } else if (account_number(r, u, start) || flight_level_number(r, u, start)) {
    spell_digit_groups(r, u, u.single_chars, start, end);
    u.kind.set(r, u.tk_number.get(r));
  } else if (dialling_code(r, u, start.get(), &second) ||
             dialled_after_country_plus(r, u, start.get(), u.country_plus)) {
    spell_digit_groups(r, u, u.single_chars, start, end, second);
    u.kind.set(r, u.tk_number.get(r));
  } else if (digit_at(r, u, start.get()) == 0) {
    // A leading zero: the whole run digit by digit, however long.
    uint32_t run_end = 0;
    digit_run(r, u, start.get(), &run_end);
    end.set(r, run_end);
    r.call(u.single_chars, start, end);
    u.kind.set(r, u.tk_number.get(r));
  } else if (!r.call(u.year, start, end)) {
    r.call(u.convert_digits, start, end);
  }
  if (u.number_kind.get(r) == u.suffixed.get(r)) return true;
  const ShortPair old_money{u.suffix_s, u.shilling, u.shillings, u.pence_mark, u.penny, u.pence, u.shilling_words};
  constexpr int kFurlongDigits = 2, kYardsDigits = 4;
  const ShortPair race_distance{u.mile_mark, u.mile, u.miles, u.furlong_mark, u.furlong, u.furlongs,
                                u.mile_words, kFurlongDigits, race_miles};
  const ShortPair race_yards{u.mile_mark, u.mile, u.miles, u.yards_mark, u.yard, u.yards, u.mile_words, kYardsDigits,
                             race_miles};
  const ShortPair race_yard{u.mile_mark, u.mile, u.miles, u.yard_mark, u.yard, u.yards, u.mile_words, kYardsDigits,
                            race_miles};
  // A span's hours and minutes written short, apart or together (2h 15m,
  // 2h15m, RA 5h35m).
  constexpr int kMinuteDigits = 2;
  const ShortPair span_hours{u.hour_mark,     u.hour,        u.hours,         u.minute_mark, u.split_minute,
                             u.split_minutes, u.split_hours, kMinuteDigits, true,          true};
  for (const ShortPair* pair : {&old_money, &race_distance, &race_yards, &race_yard, &span_hours})
    if (pair_written_short(r, u, start, end, one, *pair)) return true;
  if (seconds_written_short(r, u, start, end)) return true;
  // An angle's minutes mark before the south's S (33°51'S) is no plural's
  // ending: the marks' reader goes first, and it takes only marks after
  // an angle's, a split time's or a height's word.
  if (split_marks_after(r, u, start, end, one)) return true;
  if (r.call(u.trailing_suffix, end, end)) return true;
  if (u.number_kind.get(r) == u.year_number.get(r)) {
    year_span_after_slash(r, u, end, year);
    return true;
  }
  if (slash_between_named(r, u, start, end, u.rating_words, u.rating_marks, true, u.out_of) ||
      slash_between_named(r, u, start, end, u.odds_words, u.odds_marks, false, u.odds_to) ||
      scale_after_slash(r, u, end, one))
    return true;
  if (inch_mark_after(r, u, start, end, one)) return true;
  if (degrees_before_minutes(r, u, end, one)) return true;
  // A screen's or a wheel's size in inches may hold a decimal (a 6.1"
  // screen), its mark after the decimal's digits.
  if (r.call(u.point_digits, end, end)) {
    inch_mark_after(r, u, start, end, false);
    return true;
  }
  // So may a whole number and its fraction's sign (a 1½" pipe).
  if (r.call(u.fraction, end, end)) inch_mark_after(r, u, start, end, false);
  return true;
}

// The word's characters are exactly the literal.
bool word_is(const rvm::Rule& r, const NumberUses& u, uint32_t from, uint32_t to, const rvm::use::Text& t) {
  uint32_t e = 0;
  return spells(r, u.inp, from, t, &e) && r.next_token(e, u.inp) == r.next_token(to, u.inp);
}

bool eng_hyphen_between_nums(rvm::Rule& r, const NumberUses& u, rvm::PtrVar number_start, rvm::PtrVar,
                             rvm::PtrVar after_hyphen, rvm::PtrVar run_end) {
  // A year and the last two digits of a later one (1914-18, the 2024-25
  // season) are a span of years written short. A month written after its
  // year (2024-05) begins with a zero and stays as it is.
  uint32_t short_end = 0;
  if (u.number_kind.get(r) == u.year_number.get(r) && digit_run(r, u, after_hyphen.get(), &short_end, 3) == 2 &&
      digit_at(r, u, after_hyphen.get()) != 0 && r.call(u.end_of_word, run_end)) {
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
    return true;
  }
  // A clock time and a second one (9:00-17:30, 10:30-11:45): the hours of
  // something.
  if (u.number_kind.get(r) == u.time_number.get(r)) {
    const int hour = digit_run(r, u, after_hyphen.get(), &short_end, 3);
    const uint32_t colon = char_after(r, u.inp, short_end);
    if ((hour == 1 || hour == 2) && colon != 0 && r.token_is(colon, u.colon)) {
      u.hyphen_reading.set(r, u.hyphen_range.get(r));
      return true;
    }
  }
  const rvm::PtrVar ws = r.ptr_local(), we = r.ptr_local();
  if (r.call(u.previous_word, ws, we, number_start) &&
      (word_is(r, u, ws.get(), we.get(), u.range_from) || word_is(r, u, ws.get(), we.get(), u.range_between) ||
       r.in_set(u.before_range, u.inp, ws, we) || r.in_set(u.range_openers, u.inp, ws, we) ||
       r.in_set(u.score_before, u.inp, ws, we))) {
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
    return true;
  }
  // The acidity's pH, spelled by its letters before the number was reached
  // (pH 6.0-7.0): its range too.
  const rvm::PtrVar ps = r.ptr_local(), pe = r.ptr_local();
  if (r.call(u.previous_word, ws, we, number_start) && word_is(r, u, ws.get(), we.get(), u.acidity_h) &&
      r.call(u.previous_word, ps, pe, ws) && word_is(r, u, ps.get(), pe.get(), u.acidity_p)) {
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
    return true;
  }
  // A pair alone in brackets right after a value's unit is the value's
  // reference range (sodium 138 mmol/L (135-145)), where the hyphen was
  // named; a score in brackets after a team (Leeds (2-1)) keeps it.
  if (pair_in_brackets_after(r, u, number_start.get(),
                             past_groups_and_decimals(r, u, run_end.get(), u.separator, u.point), u.letter_type,
                             u.reference_units)) {
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
    return true;
  }
  // A vote's tally may stand after a comma (its second reading, 320-210).
  if (r.call(u.previous_word_comma, ws, we, number_start) && r.in_set(u.tally_before, u.inp, ws, we)) {
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
    return true;
  }
  // A pronoun for the side beaten between the verb and its score (beat them
  // 2-0, won it 3-1); a noun there may count what follows (won 3 sets 6-4).
  const rvm::PtrVar vs = r.ptr_local(), ve = r.ptr_local();
  if (r.call(u.previous_word, ws, we, number_start) && r.in_set(u.score_sides, u.inp, ws, we) &&
      r.call(u.previous_word, vs, ve, ws) && r.in_set(u.score_before, u.inp, vs, ve)) {
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
    return true;
  }
  // What follows the second number follows its groups of thousands and its
  // decimals too (1,500-2,000 ft, 1.8-5.5 V, 3.5-5.5%, 1.5-2.5mm), or a
  // grouped or decimal second number would hide its unit.
  const rvm::PtrVar second_end = at(r, past_groups_and_decimals(r, u, run_end.get(), u.separator, u.point));
  if (r.call(u.next_word, second_end, ws, we) &&
      (r.in_set(u.after_range, u.inp, ws, we) ||
       (word_is(r, u, ws.get(), we.get(), u.range_inch) && char_after(r, u.inp, we.get()) != 0 &&
        r.token_is(char_after(r, u.inp, we.get()), u.period)))) {
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
    return true;
  }
  // A count's times against the second number before how often they come
  // (2-3x daily, 1-2x a week): the range of a dose; a size's x keeps its
  // hyphen to the readers of its own (2-3x 4m).
  // The x written against the number or a blank away.
  bool times_x = false;
  if (const uint32_t x = char_after(r, u.inp, second_end.get()); x != 0 && r.token_named(x, u.range_times)) {
    we.set(r, past(x));
    times_x = r.call(u.end_of_word, we);
  } else {
    times_x = r.call(u.next_word, second_end, ws, we) && word_is(r, u, ws.get(), we.get(), u.range_times);
  }
  if (times_x && r.call(u.next_word, we, ps, pe) && r.in_set(u.times_after_range, u.inp, ps, pe)) {
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
    return true;
  }
  // A percent or a degree sign against the second number, or a blank
  // away, is the unit of both (10-90%, 16-18 and the degree sign, 16-18 and
  // a blank before the degree sign and its scale).
  uint32_t sign_at = second_end.get();
  if (const uint32_t b = char_after(r, u.inp, sign_at); b != 0 && r.token_is(b, u.blank)) sign_at = past(b);
  if (const uint32_t sign = char_after(r, u.inp, sign_at);
      sign != 0 && (r.token_is(sign, u.percent) || r.token_is(sign, u.degree))) {
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
    return true;
  }
  // So is a micro sign opening a unit's letters there (5-10 µm, 2-4 µg): the
  // word sets see letters only, and the token dictionary names the unit later.
  if (const uint32_t sign = char_after(r, u.inp, sign_at); sign != 0 && r.token_is(sign, u.micro)) {
    uint32_t q = past(sign);
    for (uint32_t c; (c = char_after(r, u.inp, q)) != 0 && r.token_is(c, u.letter_type);) q = past(c);
    we.set(r, q);
    if (q != past(sign) && r.call(u.end_of_word, we)) {
      u.hyphen_reading.set(r, u.hyphen_range.get(r));
      return true;
    }
  }
  // Or such a word written against the second number (4-7pm, 2-3hrs).
  uint32_t p = second_end.get();
  for (uint32_t c; (c = char_after(r, u.inp, p)) != 0 && r.token_is(c, u.letter_type);) p = past(c);
  if (p == second_end.get()) return true;
  ws.set(r, second_end.get());
  we.set(r, p);
  if (r.call(u.end_of_word, we) && r.in_set(u.after_range, u.inp, ws, we))
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
  return true;
}

bool trailing_suffix(rvm::Rule& r, const NumberUses& u, rvm::PtrVar number_end, rvm::PtrVar end) {
  const rvm::PtrVar e = r.ptr_local();
  // The suffixes in their order: th, TH, 's, 'S, s, S; the capital ones
  // are lower-cased once they are taken.
  const uint32_t from = number_end.get();
  bool marked = false, found = false;
  auto try_alt = [&](const rvm::use::Text* prefix, const rvm::use::Text& suffix, bool m) {
    uint32_t p = from;
    if (prefix && !spells(r, u.inp, p, *prefix, &p)) return false;
    if (!spells(r, u.inp, p, suffix, &p)) return false;
    e.set(r, p);
    if (!r.call(u.end_of_word, e)) return false;
    marked = m;
    return true;
  };
  found = try_alt(nullptr, u.th, false) || try_alt(nullptr, u.TH, true) ||
          try_alt(&u.suffix_prefix, u.suffix_s, false) || try_alt(&u.suffix_prefix, u.suffix_S, true) ||
          try_alt(nullptr, u.suffix_s, false) || try_alt(nullptr, u.suffix_S, true);
  if (!found) return false;
  // What the number reader left between its last word and the suffix goes,
  // so that the suffix joins the word: the group separators and the zeros
  // the cardinal readers leave unread ("100th", "1,000th"). Any other digit
  // no reader replaced is no such gap: the walk stops there, so that the
  // number is not lost.
  uint32_t p = from;
  bool passed = false, unread = false;
  for (uint32_t c; (c = char_before(r, u.inp, p)) != 0 && !r.token_is(c, u.letter_type);) {
    if (r.token_is(c, u.digit_type) && digit_value(r, u, c) != 0) {
      unread = true;
      break;
    }
    p = before(c);
    passed = true;
  }
  if (passed && !unread && char_before(r, u.inp, p) != 0) {
    const rvm::PtrVar left = at(r, p);
    r.call(u.delete_left, left, number_end);
  }
  if (marked) r.call(u.lowercase, number_end, e);
  end.set(r, e.get());
  return true;
}

// ---------------------------------------------------------------------------
// Cardinal numbers.

#define GROUPED_NUMBER_USES(X)                            \
  X(Stream, inp, "inp")                                   \
  X(Short, digit_count, "digit_count")                    \
  X(Short, language, "current_language")                  \
  X(Short, english, "lang_english")                       \
  X(Short, portuguese, "lang_portuguese")                 \
  X(Rule, single_digit, "convert_single_digit")           \
  X(Rule, double_, "convert_double")                      \
  X(Rule, hundreds, "convert_hundreds")                   \
  X(Rule, large, "convert_large_numbers")                 \
  X(Rule, insert_large, "insert_lang_large_number")       \
  X(Rule, spell_large, "spell_out_large_num")
RVM_USES(GroupedNumberUses, GROUPED_NUMBER_USES);
// The grouped form that also names the reader of a leading lone digit
// (which may say nothing, the scale word after it standing alone) and the
// Finnish language, which spells a number of thirteen digits or more as
// Portuguese does (the Finnish program's).
#define GROUPED_LONE_DIGIT_USES(X)                        \
  GROUPED_NUMBER_USES(X)                                  \
  X(Short, finnish, "lang_finnish")                       \
  X(Rule, insert_single, "insert_single_digit")
RVM_USES(GroupedLoneDigitUses, GROUPED_LONE_DIGIT_USES);

bool count_digits(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  u.lone_digit_mark.set(r, int16_t{0});
  u.digit_count_total.set(r, int16_t{0});
  u.digit_count.set(r, int16_t{0});
  if (u.language.get(r) == u.english.get(r)) r.call(u.count_eng_digits, start, end);
  u.digit_count_total.set(r, u.digit_count.get(r));
  const uint32_t last = char_before(r, u.inp, end.get());
  if (u.digit_count.get(r) == 1 && r.token_named(last, u.lone_digit)) u.lone_digit_mark.set(r, u.true_value.get(r));
  return true;
}

bool count_eng_digits(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  uint32_t pos = start.get();
  int count = 0;
  for (;;) {
    uint32_t after_sep = 0, group_end = 0;
    if (spells(r, u.inp, pos, u.separator, &after_sep) && digit_run(r, u, after_sep, &group_end, 4) == 3) {
      pos = after_sep;
      continue;
    }
    if (!is_digit_at(r, u, pos)) break;
    pos = past(char_after(r, u.inp, pos));
    if (count < 32767) ++count;
  }
  u.digit_count.set(r, static_cast<int16_t>(count));
  end.set(r, pos);
  return true;
}

// The reading by size and the groups' reading name only what they read
// in the grouped form (GROUPED_NUMBER_USES), which the Portuguese program
// binds with its own group readers: it reads up to the hundreds of
// billions and spells a number of thirteen digits or more.
template <class U>
bool convert_numbers_by_size(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  const int16_t n = u.digit_count.get(r);
  if (n == 1) return r.call(u.single_digit, start, end), true;
  if (n == 2) return r.call(u.double_, start, end), true;
  if (n == 3) return r.call(u.hundreds, start, end), true;
  bool read = n < 16 || (u.language.get(r) == u.english.get(r) && n <= 18);
  if constexpr (requires { u.portuguese; }) {
    if (u.language.get(r) == u.portuguese.get(r) && n > 12) read = false;
  }
  if constexpr (requires { u.finnish; }) {
    if (u.language.get(r) == u.finnish.get(r) && n > 12) read = false;
  }
  if (read) return r.call(u.large, start, end), true;
  r.call(u.spell_large, start, end);
  return true;
}

// The groups are walked with a position of the rule's own: a rule hands its
// arguments back, and the caller's start moved past the groups left the
// token's words before its last group unbuilt.
template <class U>
bool read_large_numbers(rvm::Rule& r, const U& u, rvm::PtrVar number_start, rvm::PtrVar end) {
  const rvm::PtrVar start = at(r, number_start.get());
  for (int guard = 0; guard < 16; ++guard) {
    const int16_t n = u.digit_count.get(r);
    if (n < 4) {
      r.call(u.hundreds, start, end);
      return true;
    }
    const int g = n % 3 == 0 ? 3 : n % 3;
    const rvm::PtrVar group_end = at(r, advance(r, u.inp, start.get(), g));
    if constexpr (requires { u.insert_single; }) {
      if (g == 1) r.call(u.insert_single, start, group_end);
    } else {
      if (g == 1) r.call(u.single_digit, start, group_end);
    }
    if (g == 2) r.call(u.double_, start, group_end);
    if (g == 3) r.call(u.hundreds, start, group_end);
    r.call(u.insert_large, start, group_end);
    u.digit_count.set(r, static_cast<int16_t>(n - g));
  }
  return true;
}

bool insert_eng_large_number(rvm::Rule& r, const NumberUses& u, rvm::PtrVar group_start, rvm::PtrVar group_end) {
  uint32_t e = 0;
  const bool all_zero = spells(r, u.inp, group_start.get(), u.three_zeros, &e) &&
                        r.next_token(e, u.inp) == r.next_token(group_end.get(), u.inp);
  if (!all_zero) {
    const int16_t n = u.digit_count.get(r);
    const int m = n >= 16 ? 4 : n >= 13 ? 3 : n >= 10 ? 2 : n >= 7 ? 1 : 0;
    r.insert_before(u.magnitude[m], group_end);
  }
  uint32_t after_sep = 0;
  group_start.set(r, spells(r, u.inp, group_end.get(), u.separator, &after_sep) ? after_sep : group_end.get());
  return true;
}

bool convert_eng_hundreds(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const uint32_t s = start.get();
  if (spells(r, u.inp, s, u.three_zeros, nullptr)) return true;
  if (spells(r, u.inp, s, u.two_zeros, nullptr)) {
    const rvm::PtrVar from = at(r, advance(r, u.inp, s, 2));
    r.call(u.eng_single_digit, from, end);
    return true;
  }
  const rvm::PtrVar second = at(r, advance(r, u.inp, s, 1));
  if (digit_at(r, u, s) == 0) {
    r.call(u.eng_double, second, end);
    return true;
  }
  // The rest is looked at before the hundreds digit is replaced.
  const bool rest_zero = spells(r, u.inp, second.get(), u.two_zeros, nullptr);
  const bool tens_zero = digit_at(r, u, second.get()) == 0;
  const rvm::PtrVar third = at(r, advance(r, u.inp, second.get(), 1));
  r.call(u.eng_char_name, start, second);
  r.insert_before(u.hundred, second);
  if (rest_zero) return true;
  if (tens_zero)
    r.call(u.eng_single_digit, third, end);
  else
    r.call(u.eng_double, second, end);
  return true;
}

bool convert_eng_double(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const int first = digit_at(r, u, start.get());
  const rvm::PtrVar t = at(r, advance(r, u.inp, start.get(), 1));
  if (first == 0) {
    r.call(u.eng_single_digit, t, end);
  } else if (first == 1) {
    r.call(u.teens, start, end);
  } else if (first >= 2) {
    const int second = digit_at(r, u, t.get());
    const rvm::PtrVar after_second = at(r, advance(r, u.inp, t.get(), 1));
    r.insert(u.tens[first - 2], start, t);
    if (second == 0) {
      end.set(r, after_second.get());
      r.insert(common_suffix_at(r, u, after_second.get()) ? u.tens_ending_suffix : u.tens_ending, t, after_second);
    } else {
      r.insert_before(u.tens_joint, t);
      r.call(u.eng_single_digit, t, end);
    }
  }
  r.call(u.insert_space, start);
  return true;
}

bool convert_eng_teens(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const int units = digit_value(r, u, char_before(r, u.inp, end.get()));
  if (units < 0) return true;
  const bool short_two = units == 2 && common_suffix_at(r, u, end.get());
  r.insert(short_two ? u.teen2_short : u.teen[units], start, end);
  if (units >= 3 && u.number_kind.get(r) == u.time_number.get(r)) r.insert_before(u.short_joint, end);
  return true;
}

bool convert_eng_single_digit(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const int d = digit_at(r, u, start.get());
  if (u.digit_count.get(r) == 1 && d == 1) u.singular.set(r, int16_t{1});
  const uint32_t after_digit = advance(r, u.inp, start.get(), 1);
  // The digits that have an ordinal word of their own, each with its pair
  // of suffixes.
  struct Ordinal {
    int digit;
    const rvm::use::Text* suffix[2];
    const rvm::use::Text* word;
  };
  const Ordinal ordinals[] = {{1, {&u.st, &u.ST}, &u.first},  {2, {&u.nd, &u.ND}, &u.second},
                              {3, {&u.rd, &u.RD}, &u.third},  {5, {&u.th, &u.TH}, &u.fifth},
                              {8, {&u.th, &u.TH}, &u.eighth}, {9, {&u.th, &u.TH}, &u.ninth}};
  for (const Ordinal& o : ordinals) {
    if (o.digit != d) continue;
    for (const rvm::use::Text* s : o.suffix) {
      uint32_t suffix_end = 0;
      if (!spells(r, u.inp, after_digit, *s, &suffix_end)) continue;
      const rvm::PtrVar e = at(r, suffix_end);
      if (!r.call(u.end_of_word, e)) continue;
      end.set(r, suffix_end);
      u.number_kind.set(r, u.suffixed.get(r));
      r.insert(*o.word, start, e);
      r.call(u.insert_space, start);
      // A regnal number after a name reads with "the" before it.
      uint32_t p = start.get();
      for (uint32_t c; (c = char_before(r, u.inp, p)) != 0 && !r.token_is(c, u.letter_type);) p = before(c);
      uint32_t from = 0;
      if (char_before(r, u.inp, p) != 0 &&
          (spells_before(r, u.inp, p, u.regnal_name8) ||
           (spells_before(r, u.inp, p, u.regnal_name6, &from) &&
            (spells_before(r, u.inp, from, u.regnal_before_blank) ||
             spells_before(r, u.inp, from, u.regnal_before_quote) ||
             spells_before(r, u.inp, from, u.regnal_before_sep)))))
        r.insert_before(u.the, start);
      return true;
    }
  }
  const rvm::PtrVar e = at(r, after_digit);
  r.call(u.eng_char_name, start, e);
  return true;
}

bool insert_single_digit(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  r.call(u.char_name, start, end);
  return true;
}

bool convert_zero_digit(rvm::Rule& r, const NumberUses& u, rvm::PtrVar zero_start, rvm::PtrVar zero_end,
                        rvm::PtrVar next_end) {
  if (r.insert(u.zero_word, zero_start, zero_end)) r.call(u.eng_char_name, zero_end, next_end);
  return true;
}

// ---------------------------------------------------------------------------
// Decimal digits, fractions and ordinals.

// A version's any release, an x ending the word after the point from
// start to point_end (2.x, 1.9.x, Node 18.x), is read as the point and its
// letter, where the point was named dot; end comes after the letter.
bool any_release(rvm::Rule& r, const NumberUses& u, const rvm::PtrVar& start, uint32_t point_end,
                 const rvm::PtrVar& end) {
  uint32_t x_end = 0;
  if (!spells(r, u.inp, point_end, u.any_release, &x_end) &&
      !spells(r, u.inp, point_end, u.any_release_capital, &x_end))
    return false;
  const rvm::PtrVar pe = at(r, point_end), xe = at(r, x_end);
  if (!r.call(u.end_of_word, xe)) return false;
  if (r.insert(u.point_word, start, pe)) r.call(u.char_name, pe, xe);
  end.set(r, xe.get());
  return true;
}

bool add_eng_point_digits(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  uint32_t point_end = 0, digits_end = 0;
  if (!spells(r, u.inp, start.get(), u.point, &point_end)) return false;
  if (any_release(r, u, start, point_end, end)) return true;
  if (digit_run(r, u, point_end, &digits_end) == 0) return false;
  const rvm::PtrVar pe = at(r, point_end);
  end.set(r, digits_end);
  r.call(u.insert_point, start, pe, end);
  if (uint32_t second_end = 0; spells(r, u.inp, end.get(), u.point, &second_end)) {
    const rvm::PtrVar second = at(r, end.get());
    any_release(r, u, second, second_end, end);
  }
  return true;
}

bool insert_point_digits(rvm::Rule& r, const NumberUses& u, rvm::PtrVar point_start, rvm::PtrVar point_end,
                         rvm::PtrVar digits_end) {
  if (r.insert(u.point_word, point_start, point_end)) {
    u.number_kind.set(r, u.point_digits_number.get(r));
    r.call(u.single_chars, point_end, digits_end);
  }
  u.kind.set(r, u.tk_number.get(r));
  u.singular.set(r, int16_t{0});
  return true;
}

bool convert_to_eng_ordinal(rvm::Rule& r, const NumberUses& u, rvm::PtrVar, rvm::PtrVar suffix_start,
                            rvm::PtrVar digits_end) {
  const int last = digit_value(r, u, char_before(r, u.inp, digits_end.get()));
  const uint32_t before_last = char_before(r, u.inp, digits_end.get());
  const int prior = before_last == 0 ? -1 : digit_value(r, u, char_before(r, u.inp, before(before_last)));
  const rvm::use::Text& suffix = prior == 1 ? u.th : last == 1 ? u.st : last == 2 ? u.nd : last == 3 ? u.rd : u.th;
  r.insert_before(u.placeholder, digits_end);
  const uint32_t ph = char_before(r, u.inp, digits_end.get());
  const rvm::PtrVar s = at(r, before(ph));
  r.insert(suffix, s, digits_end);
  suffix_start.set(r, s.get());
  return true;
}

bool convert_eng_fraction(rvm::Rule& r, const NumberUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  uint32_t after_gap = 0;
  const bool gap = spells(r, u.inp, start.get(), u.gap, &after_gap);
  const uint32_t words_at = gap ? after_gap : start.get();
  const rvm::PtrVar words = at(r, words_at);
  // A fraction character.
  const uint32_t fc = char_after(r, u.inp, words_at);
  if (fc != 0 && r.token_is(fc, u.fraction_type)) {
    const rvm::PtrVar e = at(r, past(fc));
    if (gap) r.insert_before(u.fraction_joint, start);
    if (r.token_named(fc, u.half_char))
      r.insert(u.half_char_word, words, e);
    else
      r.call(u.eng_char_name, words, e);
    r.insert_before(u.fraction_marker, words);
    end.set(r, e.get());
    return true;
  }
  // A written fraction after the gap.
  if (!gap) return false;
  uint32_t num_end = 0, bar_end = 0, den_end = 0;
  const int num = digit_run(r, u, after_gap, &num_end, 64);
  if (num == 0 || !spells(r, u.inp, num_end, u.bar, &bar_end)) return false;
  const int den = digit_run(r, u, bar_end, &den_end, 64);
  if (den == 0 || spells(r, u.inp, den_end, u.bar, nullptr)) return false;
  const rvm::PtrVar e = at(r, den_end);
  if (!r.call(u.end_of_word, e)) return false;
  // Only a one, or a two written in one or two digits, is asked for: a
  // longer run is neither, and its value would not fit the count.
  auto value_is = [&](uint32_t from, int count, int v) {
    if (count > 2) return false;
    return digits_value(r, u, from, count) == v && (count == 1 || (count == 2 && digit_at(r, u, from) == 0));
  };
  const bool one = value_is(after_gap, num, 1), two = value_is(bar_end, den, 2);
  const rvm::PtrVar ns = at(r, after_gap), ne = at(r, num_end), ds = at(r, bar_end);
  if (one && two)
    r.insert(u.one_over_two, ns, ne);
  else
    r.call(u.convert_digits, ns, ne);
  if (two) {
    r.insert(one ? u.half : u.halves, ds, e);
  } else {
    ordinal_denominator(r, u, ds, e, one);
  }
  r.insert_before(u.fraction_marker, words);
  end.set(r, e.get());
  return true;
}

}  // namespace

RVM_SHARED_AS(convert_lang_digits_to_words, switch_2<ConvertLangDigitsUses>);
RVM_SHARED_AS(lang_hyphen_between_nums, switch_4<LangHyphenUses>);
RVM_SHARED_AS(convert_double, switch_2<ConvertDoubleUses>);
RVM_SHARED_AS(convert_hundreds, switch_2<ConvertHundredsUses>);
RVM_SHARED_AS(convert_single_digit, switch_2<ConvertSingleUses>);
RVM_SHARED_AS(insert_lang_large_number, switch_2<InsertLargeUses>);
RVM_SHARED_AS(add_point_digits, switch_2<AddPointUses>);
RVM_SHARED_LOCALS(convert_eng_digits_to_words, 34);
RVM_SHARED_LOCALS(eng_hyphen_between_nums, 9);
RVM_SHARED_LOCALS(trailing_suffix, 4);
RVM_SHARED(count_digits);
RVM_SHARED(count_eng_digits);
RVM_SHARED_AS(convert_numbers, convert_numbers_by_size<NumberUses>);
RVM_SHARED_DECL(convert_large_numbers);
RVM_SHARED_DECL(convert_numbers_grouped);
RVM_SHARED_DECL(convert_large_numbers_grouped);
constexpr ::rvm::SharedRule convert_large_numbers_rule =
    ::rvm::shared_rule<read_large_numbers<NumberUses>, 40>("convert_large_numbers");
constexpr ::rvm::SharedRule convert_numbers_grouped_rule =
    ::rvm::shared_rule<convert_numbers_by_size<GroupedNumberUses>>("convert_numbers");
constexpr ::rvm::SharedRule convert_large_numbers_grouped_rule =
    ::rvm::shared_rule<read_large_numbers<GroupedNumberUses>, 40>("convert_large_numbers");
RVM_SHARED_DECL(convert_numbers_grouped_lone_digit);
RVM_SHARED_DECL(convert_large_numbers_grouped_lone_digit);
constexpr ::rvm::SharedRule convert_numbers_grouped_lone_digit_rule =
    ::rvm::shared_rule<convert_numbers_by_size<GroupedLoneDigitUses>>("convert_numbers");
constexpr ::rvm::SharedRule convert_large_numbers_grouped_lone_digit_rule =
    ::rvm::shared_rule<read_large_numbers<GroupedLoneDigitUses>, 40>("convert_large_numbers");
RVM_SHARED(insert_eng_large_number);
RVM_SHARED_LOCALS(convert_eng_hundreds, 6);
RVM_SHARED_LOCALS(convert_eng_double, 6);
RVM_SHARED(convert_eng_teens);
RVM_SHARED_LOCALS(convert_eng_single_digit, 8);
RVM_SHARED(insert_single_digit);
RVM_SHARED(convert_zero_digit);
RVM_SHARED_LOCALS(add_eng_point_digits, 4);
RVM_SHARED(insert_point_digits);
RVM_SHARED_LOCALS(convert_to_eng_ordinal, 4);
RVM_SHARED_LOCALS(convert_eng_fraction, 12);

}  // namespace enus61
