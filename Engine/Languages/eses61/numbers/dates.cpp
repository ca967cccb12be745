// A numeric date (day, separator, month, the same separator, year of four
// or two digits) read as the article, the day, the month's name and the
// year: 12/10/1492 is el doce de octubre de mil cuatrocientos noventa y
// dos.
#include "Engine/Languages/eses61/numbers/dates.h"

#include <vector>

#include "Engine/Languages/common/text/date_shape.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/eses61/eses61_chart.h"
#include "Engine/Languages/eses61/numbers/plural.h"
#include "Engine/Languages/eses61/numbers/readers.h"

namespace eses61::numbers {
namespace {

using rvm::PtrVar;

constexpr char kArticlesBefore[] =
    "dates.article_before dates.article_in_del dates.article_in_al dates.article_day dates.article_day_capital";

#define DATE_USES(X)                                  \
  X(Stream, inp, "inp")                               \
  X(Short, num_type, "num_type")                      \
  X(Short, count, "digit_count")                      \
  X(Texts, digit, "numbers.digit0..numbers.digit9")   \
  X(Text, point, "dates.point")                       \
  X(Text, slash, "dates.slash")                       \
  X(Text, first_day, "dates.first_day")               \
  X(Text, article, "dates.article")                   \
  X(Texts, article_before, kArticlesBefore)           \
  X(Text, blank, "blank")                             \
  X(Ptr, text_start, "text_start_mark")               \
  X(Text, link, "dates.link")                         \
  X(Texts, month, "dates.month1..dates.month12")      \
  X(Text, year_word, "dates.year_word")               \
  X(Text, short_year_word, "dates.short_year_word")   \
  X(Rule, end_of_word, "end_of_word")                 \
  X(Rule, one_or_two, "convert_1_or_2_digits")        \
  X(Rule, thousands, "convert_span_thousands")        \
  X(Rule, two, "convert_span_double")                 \
  X(Rule, space, "insert_space")                      \
  X(Value, digit_type, "inp.character_type=digit")    \
  X(Value, letter, "inp.character_type=letter")       \
  X(Text, joining, "punct.hyphen")                    \
  X(Text, separator, "dates.slash")                   \
  X(Text, in_del, "dates.article_in_del")             \
  X(Text, in_al, "dates.article_in_al")               \
  X(Texts, two_digit_before, "dates.article_before dates.value_date dates.value_date_capital dates.date_word " \
                             "dates.date_word_capital dates.eta dates.eta_small dates.arrival "             \
                             "dates.departure")
RVM_USES(DateUses, DATE_USES);

// The first tokens of the input from a mark, and a digit's value at a
// place among them (-1 past them or for no digit).
struct Tokens {
  const rvm::Rule& r;
  const rvm::use::Texts& digits;
  std::vector<uint32_t> t;
  Tokens(const rvm::Rule& rule, int32_t inp, const rvm::use::Texts& d, uint32_t from, std::size_t n) : r(rule), digits(d) {
    for (uint32_t x = r.next_token(from, inp); x != 0 && t.size() < n; x = r.next_token(rvm::tok_right(x), inp))
      t.push_back(x);
  }
  int val(std::size_t i) const { return i < t.size() ? digit_value(r, digits, t[i]) : -1; }
  bool named(std::size_t i, const rvm::use::Text& x) const { return i < t.size() && r.token_named(t[i], x); }
};

// The text's letters end at the position: where they start, else 0.
uint32_t text_ends_at(const rvm::Rule& r, int32_t inp, const rvm::use::Text& text, uint32_t at) {
  uint32_t m = at;
  for (int k = text.count - 1; k >= 0; --k) {
    const uint32_t c = r.token_before(m, inp);
    if (c == 0 || r.token_name(c, inp) != text.data()[k]) return 0;
    m = rvm::tok_left(c);
  }
  return m;
}

// The text has the article before the digits: a gap before them, and
// before the gap the article's letters as a word of their own.
bool article_before(const rvm::Rule& r, int32_t inp, const rvm::use::Text& blank, const rvm::use::Text& article,
                    uint32_t text_start, uint32_t start) {
  const uint32_t gap = r.token_before(start, inp);
  if (gap == 0 || !r.token_named(gap, blank)) return false;
  const uint32_t m = text_ends_at(r, inp, article, rvm::tok_left(gap));
  if (m == 0) return false;
  const uint32_t left = r.token_before(m, inp);
  return left == 0 || r.token_named(left, blank) || r.only_marks_between(text_start, m, inp);
}

// The same for any of the words that are or hold the article (el, del, al).
bool article_before(const rvm::Rule& r, int32_t inp, const rvm::use::Text& blank, const rvm::use::Texts& articles,
                    uint32_t text_start, uint32_t start) {
  for (const rvm::use::Text& article : articles)
    if (article_before(r, inp, blank, article, text_start, start)) return true;
  return false;
}

// The longest word a hyphen between two dates is read as (guion).
constexpr int kHyphenWordLetters = 5;

struct Shape {
  int day = 0, month = 0, year = 0;  // their digits
};

// A month and its year, as a card's or a product's expiry date writes them
// (12/2030, Cad.: 03/2028): two digits of a month up to 12, the slash and
// a year 1900-2099 ending the word, read as the month's name and its year
// (diciembre de dos mil treinta), where the slash was named between two
// numbers. A month of one digit is left: 1/2000 is a fraction as often.
bool month_and_year(rvm::Rule& r, const DateUses& u, const Tokens& tokens, PtrVar start, PtrVar end) {
  const std::vector<uint32_t>& t = tokens.t;
  const int month = 10 * tokens.val(0) + tokens.val(1), century = 10 * tokens.val(3) + tokens.val(4);
  if (tokens.val(0) < 0 || tokens.val(1) < 0 || month < 1 || month > 12 || !tokens.named(2, u.slash)) return false;
  for (std::size_t k = 3; k < 7; ++k)
    if (tokens.val(k) < 0) return false;
  if (tokens.val(7) >= 0 || (century != 19 && century != 20)) return false;
  const PtrVar year_start = r.ptr_local(rvm::tok_right(t[2]));
  end.set(r, rvm::tok_right(t[6]));
  if (!r.call(u.end_of_word, end)) return false;
  u.num_type.set(r, kDate);
  r.insert(u.month[month], start, year_start);
  r.insert_before(u.year_word, year_start);
  u.count.set(r, int16_t{4});
  r.call(u.thousands, year_start, end);
  r.call(u.space, start);
  return true;
}

// A day and its month with no year after del, al or el, as a season's or a
// timetable's span or a bill writes them (del 1/6 al 30/9): the day, de and the
// month's name (del uno de junio al treinta de septiembre), where a
// fraction was read or the slash named. Only with the slash, and not
// before a fraction's de (del 1/3 de los votos).
bool day_and_month(rvm::Rule& r, const DateUses& u, const Tokens& tokens, PtrVar start, PtrVar end) {
  const std::vector<uint32_t>& t = tokens.t;
  const std::size_t day = tokens.val(1) >= 0 ? 2 : 1;
  if (tokens.val(0) < 0 || !tokens.named(day, u.slash)) return false;
  const std::size_t m = day + 1, month_digits = tokens.val(m + 1) >= 0 ? 2 : 1;
  if (tokens.val(m) < 0 || tokens.val(m + month_digits) >= 0) return false;
  const int d = day == 2 ? 10 * tokens.val(0) + tokens.val(1) : tokens.val(0);
  const int month = month_digits == 2 ? 10 * tokens.val(m) + tokens.val(m + 1) : tokens.val(m);
  if (d < 1 || d > 31 || month < 1 || month > 12) return false;
  // After el, or a statement's fecha or valor, only a day or a month of two
  // digits says the date (el 25/12, el 03/1, fecha valor 02/01); el 2/3 is
  // as often a fraction.
  const bool two_digits = day == 2 || month_digits == 2;
  // Two of them a hyphen joins, each of two digits and two (01/01-28/02),
  // are a period's dates, whatever the word before: no fraction is
  // written so. The second's first is read by then, and its month's name
  // stands before the hyphen.
  const auto dd_mm = [&](std::size_t i) {
    return tokens.val(i) >= 0 && tokens.val(i + 1) >= 0 && tokens.named(i + 2, u.slash) && tokens.val(i + 3) >= 0 &&
           tokens.val(i + 4) >= 0 && tokens.val(i + 5) < 0;
  };
  const auto after_dated_hyphen = [&] {
    // The hyphen, or the word it was read as by then, past the blanks.
    uint32_t at = start.get(), t = r.token_before(at, u.inp);
    const auto past_blanks = [&] {
      for (int k = 0; k < 8 && t != 0 && r.token_named(t, u.blank); ++k) {
        at = rvm::tok_left(t);
        t = r.token_before(at, u.inp);
      }
    };
    past_blanks();
    if (t != 0 && r.token_named(t, u.joining)) {
      at = rvm::tok_left(t);
    } else {
      const uint32_t word_end = at;
      for (int k = 0; k < kHyphenWordLetters && t != 0 && r.token_is(t, u.letter); ++k) {
        at = rvm::tok_left(t);
        t = r.token_before(at, u.inp);
      }
      if (at == word_end) return false;
      t = r.token_before(at, u.inp);
      past_blanks();
    }
    for (const rvm::use::Text& name : u.month)
      if (text_ends_at(r, u.inp, name, at) != 0) return true;
    return false;
  };
  const bool dated_span =
      day == 2 && month_digits == 2 && ((tokens.named(5, u.joining) && dd_mm(6)) || after_dated_hyphen());
  if (!dated_span && !article_before(r, u.inp, u.blank, u.in_del, u.text_start.get(r), start.get()) &&
      !article_before(r, u.inp, u.blank, u.in_al, u.text_start.get(r), start.get()) &&
      !(two_digits && article_before(r, u.inp, u.blank, u.two_digit_before, u.text_start.get(r), start.get())))
    return false;
  const PtrVar month_end = r.ptr_local(rvm::tok_right(t[m + month_digits - 1]));
  if (!r.call(u.end_of_word, month_end) || past_text(r, u.inp, month_end.get(), u.link) != 0) return false;
  const PtrVar day_end = r.ptr_local(rvm::tok_right(t[day - 1])), month_start = r.ptr_local(rvm::tok_left(t[m]));
  end.set(r, month_end.get());
  u.num_type.set(r, kDate);
  r.insert(u.month[month], month_start, month_end);
  r.insert(u.link, day_end, month_start);
  if (d == 1) r.insert(u.first_day, start, day_end);
  else r.call(u.one_or_two, start, day_end);
  r.call(u.space, start);
  return true;
}

bool convert_span_date(rvm::Rule& r, const DateUses& u, PtrVar start, PtrVar end) {
  // A date written year first (2027-01-04) is written again day first.
  ::lang_common::text::numbers::write_year_first_date(r, u, start, u.joining, u.separator);
  const Tokens tokens(r, u.inp, u.digit, start.get(), 12);
  const std::vector<uint32_t>& t = tokens.t;
  auto val = [&](std::size_t i) { return tokens.val(i); };
  auto separator = [&](std::size_t i) { return tokens.named(i, u.point) || tokens.named(i, u.slash); };
  const PtrVar at = r.ptr_local();
  // The first shape that holds: day of two digits or one, month of two
  // (1 and 0, 1 or 2; or 0 and a digit) or one, the year of four or two.
  Shape s;
  bool found = false;
  for (int day : {2, 1}) {
    if (found) break;
    if (val(0) < 0 || (day == 2 && val(1) < 0) || !separator(day)) continue;
    const std::size_t m = day + 1;
    for (int alt = 0; alt < 3 && !found; ++alt) {
      int month = 0;
      if (alt == 0 && val(m) == 1 && val(m + 1) >= 0 && val(m + 1) <= 2) month = 2;
      if (alt == 1 && val(m) == 0 && val(m + 1) >= 0) month = 2;
      if (alt == 2 && val(m) >= 0) month = 1;
      if (month == 0) continue;
      const std::size_t sep2 = m + month;
      if (sep2 >= t.size() || r.token_name(t[sep2], u.inp) != r.token_name(t[day], u.inp)) continue;
      for (int year : {4, 2}) {
        bool digits = true;
        for (int k = 0; k < year; ++k) digits = digits && val(sep2 + 1 + k) >= 0;
        if (!digits || val(sep2 + 1 + year) >= 0) continue;
        at.set(r, rvm::tok_right(t[sep2 + year]));
        if (!r.call(u.end_of_word, at)) continue;
        s = {day, month, year};
        found = true;
        break;
      }
    }
  }
  if (!found) return month_and_year(r, u, tokens, start, end) || day_and_month(r, u, tokens, start, end);
  const std::size_t m = s.day + 1, y = m + s.month + 1;
  const int month = s.month == 2 && val(m) == 1 ? 10 + val(m + 1) : (s.month == 2 ? val(m + 1) : val(m));
  const PtrVar day_end = r.ptr_local(rvm::tok_right(t[s.day - 1])), month_start = r.ptr_local(rvm::tok_left(t[m]));
  const PtrVar year_start = r.ptr_local(rvm::tok_left(t[y]));
  end.set(r, rvm::tok_right(t[y + s.year - 1]));
  u.num_type.set(r, kDate);
  const bool first = (s.day == 1 && val(0) == 1) || (s.day == 2 && val(0) == 0 && val(1) == 1);
  if (first) r.insert(u.first_day, start, day_end);
  else r.call(u.one_or_two, start, day_end);
  if (!article_before(r, u.inp, u.blank, u.article_before, u.text_start.get(r), start.get()))
    r.insert_after(u.article, start);
  r.insert(u.link, day_end, month_start);
  // The month's name replaces its digits and the second separator, a
  // leading zero included: left out, the zero would be read as a digit.
  if (month >= 1) r.insert(u.month[month], month_start, year_start);
  else r.erase(u.inp, month_start, year_start);
  if (s.year == 4) {
    r.insert_before(u.year_word, year_start);
    u.count.set(r, int16_t{4});
    r.call(u.thousands, year_start, end);
  } else {
    r.insert_before(u.short_year_word, year_start);
    r.call(u.two, year_start, end);
  }
  r.call(u.space, start);
  return true;
}

// The articles a text may already have put before a clock time: las, and
// la before one o'clock (a la 1:45).
constexpr char kTimeArticlesBefore[] = "times.article_before times.article_one_before";

#define TIME_USES(X)                                \
  X(Stream, inp, "inp")                             \
  X(Short, num_type, "num_type")                    \
  X(Short, is_one, "num_is_one")                    \
  X(Ptr, text_start, "text_start_mark")             \
  X(Texts, digit, "numbers.digit0..numbers.digit9") \
  X(Text, group, "times.separator")                 \
  X(Text, marked, "times.marked_separator")         \
  X(Text, percent_sign, "times.percent_sign")       \
  X(Text, per_cent_words, "times.per_cent_words")   \
  X(Text, colon, "numbers.colon")                   \
  X(Text, blank, "blank")                           \
  X(Text, list_comma, "times.list_comma")           \
  X(Value, letter, "inp.character_type=letter")     \
  X(Value, digit_type, "inp.character_type=digit")  \
  X(Stream, word, "word")                           \
  X(Set, amount_words, "times.amount_words")        \
  X(Set, section_words, "numbers.section_words")    \
  X(Set, duration_words, "numbers.duration_words")  \
  X(Set, dimension_by, "numbers.dimension_by")      \
  X(Set, number_last, "abbr.number_last")           \
  X(Set, of, "abbr.of")                             \
  X(Text, zero_hour, "times.zero_hour")             \
  X(Text, article_one, "times.article_one")         \
  X(Text, article, "times.article")                 \
  X(Texts, article_before, kTimeArticlesBefore)     \
  X(Text, conjunction, "times.conjunction")         \
  X(Text, half, "times.half")                       \
  X(Text, half_words, "times.half_words")           \
  X(Text, am, "times.am")                           \
  X(Text, am_upper, "times.am_upper")               \
  X(Text, pm, "times.pm")                           \
  X(Text, pm_upper, "times.pm_upper")               \
  X(Text, morning, "times.morning")                 \
  X(Text, night, "times.night")                     \
  X(Text, afternoon, "times.afternoon")             \
  X(Texts, hour_signs, "times.hour_sign times.hour_sign_short times.hour_sign_plural") \
  X(Text, pace_sign, "times.pace_sign")             \
  X(Text, pace_per, "times.pace_per")               \
  X(Text, pace_minutes, "times.pace_minutes")       \
  X(Text, pace_minute, "times.pace_minute")         \
  X(Text, seconds_with, "times.seconds_with")       \
  X(Text, seconds_word, "times.seconds_word")       \
  X(Text, one_second, "times.one_second")           \
  X(Rule, end_of_word, "end_of_word")               \
  X(Rule, trailing_period, "process_trailing_period") \
  X(Rule, single, "convert_span_single_digit")      \
  X(Rule, two, "convert_span_double")                 \
  SPACED_CLOCK_DASH_USES(X)
RVM_USES(TimeUses, TIME_USES);

// The word on one side of a mark, past one blank: its letters' ends, or
// false when no letters stand there.
bool word_beside(const rvm::Rule& r, const TimeUses& u, uint32_t mark, rvm::Dir d, uint32_t* a, uint32_t* b) {
  const bool right = d == rvm::rightwards;
  const uint32_t gap = right ? r.next_token(mark, u.inp) : r.token_before(mark, u.inp);
  if (gap == 0 || !r.token_named(gap, u.blank)) return false;
  uint32_t near = right ? rvm::tok_right(gap) : rvm::tok_left(gap), far = near;
  for (int k = 0; k < 64; ++k) {
    const uint32_t c = right ? r.next_token(far, u.inp) : r.token_before(far, u.inp);
    if (c == 0 || !r.token_is(c, u.letter)) break;
    far = right ? rvm::tok_right(c) : rvm::tok_left(c);
  }
  if (far == near) return false;
  *a = right ? near : far;
  *b = right ? far : near;
  return true;
}

// The hour's sign after a blank past the position (22.30 h, 9.15 hrs);
// `to` is the walk's cell.
bool hour_sign_after(rvm::Rule& r, const TimeUses& u, uint32_t at, const PtrVar& to) {
  const uint32_t gap = r.next_token(at, u.inp);
  if (gap == 0 || !r.token_named(gap, u.blank)) return false;
  for (const rvm::use::Text& sign : u.hour_signs) {
    to.set(r, rvm::tok_right(gap));
    if (r.consume(sign, to) && r.call(u.end_of_word, to)) return true;
  }
  return false;
}

// A list of times writes the hour's sign after its last alone (16.00, 18.15
// y 20.30 h): the times after the position, each past a comma and a blank
// or past y and written with the marked point, up to one the sign follows.
bool hour_sign_after_list(rvm::Rule& r, const TimeUses& u, uint32_t at) {
  namespace nc = ::lang_common::text::numbers;
  const PtrVar p = r.ptr_local(), to = r.ptr_local();
  for (int k = 0; k < 8; ++k) {
    if (hour_sign_after(r, u, at, to)) return true;
    p.set(r, at);
    if (!r.consume(u.conjunction, p) && !(r.consume(u.list_comma, p) && r.consume(u.blank, p))) return false;
    uint32_t e = 0;
    const int hours = nc::digit_run(r, u, p.get(), &e, 3);
    if (hours < 1 || hours > 2) return false;
    p.set(r, e);
    if (!r.consume(u.marked, p) || nc::digit_run(r, u, p.get(), &e, 3) != 2) return false;
    at = e;
  }
  return false;
}

// A number whose point stands between its hours and minutes counts what
// the word after it names (3.50 euros, 2.45 kg), or the currency whose
// sign was named before it (Â£3.50), when that word is no clock's.
bool counts_an_amount(rvm::Rule& r, const TimeUses& u, uint32_t start, uint32_t end) {
  uint32_t a = 0, b = 0;
  for (const rvm::Dir d : {rvm::rightwards, rvm::leftwards}) {
    if (!word_beside(r, u, d == rvm::rightwards ? end : start, d, &a, &b)) continue;
    const PtrVar pa = r.ptr_local(a), pb = r.ptr_local(b);
    if (r.in_set(u.amount_words, u.inp, pa, pb) && (d == rvm::leftwards || r.call(u.end_of_word, pb))) return true;
  }
  return false;
}

// A share's number before its percent sign or words (10.88 %, 22.30 por
// ciento) is no clock's.
bool before_percent(rvm::Rule& r, const TimeUses& u, uint32_t at) {
  const PtrVar p = r.ptr_local(at);
  r.consume(u.blank, p);
  const PtrVar q = r.ptr_local(p.get());
  if (r.consume(u.percent_sign, q)) return true;
  q.set(r, p.get());
  return r.consume(u.per_cent_words, q) && r.call(u.end_of_word, q);
}

// The word before the position is one of duration, or de after one.
bool after_duration_word(rvm::Rule& r, const TimeUses& u, uint32_t at) {
  if (::lang_common::text::word_before_in(r, u, at, u.duration_words)) return true;
  return ::lang_common::text::word_before_in(r, u, at, u.of) &&
         ::lang_common::text::second_word_before_in(r, u, at, u.duration_words);
}

// A clock time (hours, the program's separator of hours (Castilian's
// thousands point) or a colon, two digits of minutes) read as the article,
// the hour (feminine), y and the minutes, then the part of the day of a
// following am or pm: 13:45 is las trece y cuarenta y cinco, and so is
// 13.45 in Castilian. The Mexican program writes its hours with the colon
// alone: its point and its comma part the decimals (1.75 m, 2.45 %, 1,5),
// but for the point a time marks as a clock's, by the article before it or
// the hour's sign after it (a las 9.15, 22.30 h).
bool convert_span_time(rvm::Rule& r, const TimeUses& u, PtrVar start, PtrVar end) {
  const Tokens tokens(r, u.inp, u.digit, start.get(), 9);
  const std::vector<uint32_t>& t = tokens.t;
  auto val = [&](std::size_t i) { return tokens.val(i); };
  auto separator = [&](std::size_t i) {
    return tokens.named(i, u.group) || tokens.named(i, u.colon) || tokens.named(i, u.marked);
  };
  auto separator_token = [&](uint32_t t) { return r.token_named(t, u.group) || r.token_named(t, u.colon); };
  // The hour: 0, 1 or 2 and a digit, or one digit.
  std::size_t hour = 0;
  if (val(0) >= 0 && val(0) <= 2 && val(1) >= 0 && separator(2)) hour = 2;
  else if (val(0) >= 0 && separator(1)) hour = 1;
  if (hour == 0 || val(hour + 1) < 0 || val(hour + 2) < 0 || val(hour + 3) >= 0) return false;
  const int h = hour == 2 ? 10 * val(0) + val(1) : val(0);
  const bool zeros = hour == 2 && h == 0 && val(0) == 0;
  const int minutes = 10 * val(hour + 1) + val(hour + 2);
  if (!tokens.named(hour, u.group) && !tokens.named(hour, u.colon) &&
      !article_before(r, u.inp, u.blank, u.article_before, u.text_start.get(r), start.get()) &&
      !hour_sign_after_list(r, u, rvm::tok_right(t[hour + 2])))
    return false;
  if (!tokens.named(hour, u.colon) && (counts_an_amount(r, u, start.get(), rvm::tok_right(t[hour + 2])) ||
                                       before_percent(r, u, rvm::tok_right(t[hour + 2]))))
    return false;
  // After the word of a numbered part or a version the point numbers it
  // (art. 3.12, Python 3.12: tres punto doce).
  if (!tokens.named(hour, u.colon) && ::lang_common::text::word_before_in(r, u, start.get(), u.section_words))
    return false;
  // After a word of duration, or its de (tiempo 9.58, un tiempo de 10.45),
  // the point is a decimal's: a time taken, no time of day.
  if (!tokens.named(hour, u.colon) && after_duration_word(r, u, start.get())) return false;
  // After a product's x between numbers, read por by now (cubierta 29 x
  // 2.25, caja de 40 x 20.5), the point is a measure's decimal, where a
  // clock was read (veintinueve por las dos y veinticinco).
  if (!tokens.named(hour, u.colon) &&
      ::lang_common::text::words_before_in(r, u, start.get(), u.number_last, u.dimension_by))
    return false;
  const PtrVar hour_end = r.ptr_local(rvm::tok_right(t[hour - 1])), minute_start = r.ptr_local(rvm::tok_right(t[hour]));
  end.set(r, rvm::tok_right(t[hour + 2]));
  // A pace before min/km (ritmo 5:30 min/km) is its minutes and seconds,
  // no clock: cinco minutos treinta por kilómetro. The minute's sign goes;
  // its slash and unit are read as a rate's.
  if (tokens.named(hour, u.colon) && h > 0) {
    const uint32_t gap = r.next_token(end.get(), u.inp);
    const PtrVar sign_end = r.ptr_local(gap == 0 ? 0 : rvm::tok_right(gap));
    if (gap != 0 && r.token_named(gap, u.blank) && r.consume(u.pace_sign, sign_end)) {
      const PtrVar per_end = r.ptr_local(sign_end.get());
      if (r.consume(u.pace_per, per_end) && r.call(u.end_of_word, per_end)) {
        r.erase(u.inp, end, sign_end);
        r.insert(h == 1 ? u.pace_minute : u.pace_minutes, hour_end, minute_start);
        r.call(u.two, minute_start, end);
        if (hour == 1) r.call(u.single, start, hour_end);
        else r.call(u.two, start, hour_end);
        return true;
      }
    }
  }
  u.num_type.set(r, kTime);
  if (h == 1) u.is_one.set(r, int16_t{1});
  // A log's or a timer's seconds after a second colon (03:12:45) are said
  // with con after the minutes (las tres y doce con cuarenta y cinco
  // segundos); read as they stood, their colon was named. First, while the
  // minutes' marks still bound their digits.
  const PtrVar seconds_end = r.ptr_local();
  if (tokens.named(hour, u.colon) && tokens.named(hour + 3, u.colon) && val(hour + 4) >= 0 && val(hour + 5) >= 0 &&
      val(hour + 6) < 0) {
    const PtrVar seconds_start = r.ptr_local(rvm::tok_right(t[hour + 3]));
    seconds_end.set(r, rvm::tok_right(t[hour + 5]));
    const int seconds = 10 * val(hour + 4) + val(hour + 5);
    if (seconds == 1) {
      r.insert(u.one_second, seconds_start, seconds_end);
    } else {
      u.num_type.set(r, kClockSeconds);
      r.call(u.two, seconds_start, seconds_end);
      r.insert_before(u.seconds_word, seconds_end);
    }
    const PtrVar minutes_end = r.ptr_local(end.get());
    r.insert(u.seconds_with, minutes_end, seconds_start);
  }
  // The minutes first, while the hour's marks still bound its digits.
  if (minutes == 0) {
    r.erase(u.inp, hour_end, end);
  } else {
    const bool half = r.scan(minute_start, u.inp, rvm::rightwards) && r.text(u.half);
    // The conjunction takes the separator's place.
    r.insert(u.conjunction, hour_end, minute_start);
    if (half) {
      r.insert(u.half_words, minute_start, end);
    } else {
      u.num_type.set(r, kClockMinutes);
      r.call(u.two, minute_start, end);
    }
  }
  // The hour is feminine, its minutes and seconds are not (las catorce y
  // veintiuno, where veintiuna was read).
  u.num_type.set(r, kTime);
  if (seconds_end.get() != 0) end.set(r, seconds_end.get());
  if (zeros) r.insert(u.zero_hour, start, hour_end);
  else if (hour == 1) r.call(u.single, start, hour_end);
  else r.call(u.two, start, hour_end);
  // The article, unless the text has it before the time.
  if (!article_before(r, u.inp, u.blank, u.article_before, u.text_start.get(r), start.get())) {
    r.insert_after(u.is_one.get(r) == 1 ? u.article_one : u.article, start);
    u.is_one.set(r, int16_t{0});
  }
  // The part of the day: am, or pm by the hour.
  const uint32_t next = r.next_token(end.get(), u.inp);
  if (next != 0 && r.token_named(next, u.blank)) {
    const PtrVar from = r.ptr_local(rvm::tok_right(next)), to = r.ptr_local(rvm::tok_right(next));
    bool part_of_day = false;
    for (const rvm::use::Text* suffix : {&u.am, &u.am_upper, &u.pm, &u.pm_upper}) {
      to.set(r, from.get());
      if (!r.consume(*suffix, to) || !r.call(u.end_of_word, to)) continue;
      const bool morning = suffix == &u.am || suffix == &u.am_upper;
      const bool night = h == 9 || h == 10 || h == 11 || h > 20;
      r.insert(morning ? u.morning : (night ? u.night : u.afternoon), from, to);
      end.set(r, to.get());
      part_of_day = true;
      break;
    }
    if (!part_of_day) ::lang_common::text::drop_hour_sign(r, u, from, to, u.hour_signs);
  }
  ::lang_common::text::close_spaced_clock_dash(r, u, end.get(), [&](uint32_t t) { return separator_token(t); });
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(convert_span_date, 10);
RVM_SHARED_LOCALS(convert_span_time, 24);

}  // namespace eses61::numbers
