// Brackets, dashes, slashes, quotation marks, apostrophes and the other
// symbols of the input: each is dropped, read by name, or turned into the
// phrase end it stands for. The spell-out modes and the small edits of the
// input stream (the pause that is no phrase break, whole-token spelling)
// are here too, since the same handlers of the token chain use them.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/minute_mark.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

#define BEG_OF_WORD_USES(X)                \
  X(Stream, inp, "inp")                    \
  X(Value, slash, "inp.name=/")            \
  X(Value, hyphen, "inp.name=-")           \
  X(Value, soft_hyphen, "inp.name=\xad")   \
  X(Value, en_dash, "inp.name=\x96")       \
  X(Value, em_dash, "inp.name=\x97")       \
  X(Value, open_paren, "inp.name=(")       \
  X(Value, open_bracket, "inp.name=[")     \
  X(Value, open_brace, "inp.name={")       \
  X(Value, dquote, "inp.name=\"")          \
  X(Value, quote, "inp.name='")            \
  X(Value, left_dquote, "inp.name=\x93")   \
  X(Value, blank, "inp.name= ")            \
  X(Ptr, rvm_start, "rvm_start")           \
  X(Short, language, "current_language")   \
  X(Short, spanish, "lang_spanish")         \
  X(Short, french, "lang_french")          \
  X(Short, chinese, "lang_chinese")
RVM_USES(BegOfWordUses, BEG_OF_WORD_USES);

bool beg_of_word(rvm::Rule& r, const BegOfWordUses& u, rvm::PtrVar p) {
  for (const auto* v : {&u.slash, &u.hyphen, &u.soft_hyphen, &u.en_dash, &u.em_dash})
    if (prev_is(r, u, p, *v)) return true;
  const int16_t language = u.language.get(r);
  if (language == u.spanish.get(r) || language == u.french.get(r) || language == u.chinese.get(r)) return false;
  // Back over the openers that may stand before a word.
  const rvm::PtrVar q = r.ptr_local();
  q.set(r, p.get());
  for (int n = 0; n < kMaxInputRun; ++n) {
    if (!(r.scan(q, u.inp, rvm::leftwards) && r.token_next(u.inp))) break;
    if (!(r.is(u.open_paren) || r.is(u.open_bracket) || r.is(u.open_brace) || r.is(u.dquote) || r.is(u.quote) ||
          r.is(u.left_dquote)))
      break;
    if (!(r.over_token() && r.keep_scan(q))) break;
  }
  return r.same(q, u.rvm_start) || prev_is(r, u, q, u.blank);
}

#define BRACKET_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Value, open_bracket, "inp.name=[")          \
  X(Value, close_bracket, "inp.name=]")         \
  X(Value, open_brace, "inp.name={")            \
  X(Value, close_brace, "inp.name=}")           \
  X(Value, less, "inp.name=<")                  \
  X(Value, greater, "inp.name=>")               \
  X(Value, blank, "inp.name= ")                 \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, digit, "inp.character_type=digit")   \
  X(Ptr, rvm_start, "rvm_start")                \
  X(Rule, by_name, "single_chars")              \
  X(Rule, delete_left, "delete_inp_from_left")
RVM_USES(BracketUses, BRACKET_USES);

bool bracket(rvm::Rule& r, const BracketUses& u, rvm::PtrVar tok, rvm::PtrVar next) {
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local();
  if (next_is(r, u, tok, u.open_bracket)) {
    past_one(r, u, tok, next);
    // "[x]y": the closing bracket goes, so that the letter joins the word.
    if (next_is(r, u, next, u.letter) && past_one(r, u, next, a) && next_is(r, u, a, u.close_bracket) &&
        past_one(r, u, a, b) && next_is(r, u, b, u.letter))
      r.call(u.delete_left, a, b);
    return true;
  }
  if (next_is(r, u, tok, u.close_bracket) || next_is(r, u, tok, u.close_brace) || next_is(r, u, tok, u.open_brace))
    return past_one(r, u, tok, next);
  if (next_is(r, u, tok, u.less)) {
    past_one(r, u, tok, next);
    // No tag opens with a digit: "<10" is the comparison, as "< 10" is.
    if (next_is(r, u, next, u.digit)) return r.call(u.by_name, tok, next);
    if (over_run(r, u, next, u.less) > 0) return true;
    // A tag: "<" then tokens without a blank and a ">", the first ">"
    // after them; that ">" goes and the tokens between are read as they
    // are. A later one closes a tag of its own: taking the last one of
    // "<b>Bold</b>" left the first to be read "greater than" and the "<"
    // of "</b>", its closer gone, "less than".
    a.set(r, next.get());
    b.set(r, 0u);
    for (int n = 0; n < kMaxInputRun; ++n) {
      if (!r.scan(a, u.inp, rvm::rightwards) || !r.token_next(u.inp) || r.is(u.blank)) break;
      if (r.is(u.greater) && n > 0) {
        b.set(r, a.get());
        break;
      }
      if (!past_one(r, u, a, a)) break;
    }
    if (b.get() != 0) {
      past_one(r, u, b, a);
      r.call(u.delete_left, b, a);
      return true;
    }
    if (next_is(r, u, next, u.letter)) return true;
    return r.call(u.by_name, tok, next);
  }
  if (next_is(r, u, tok, u.greater)) {
    past_one(r, u, tok, next);
    if (over_run(r, u, next, u.greater) == 0) return r.call(u.by_name, tok, next);
    if (r.same(tok, u.rvm_start)) r.call(u.by_name, tok, next);
    return true;
  }
  return false;
}

#define PARENTHESIS_USES(X)                                \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Stream, phrase, "inton_phr")                           \
  X(Value, open_paren, "inp.name=(")                       \
  X(Value, close_paren, "inp.name=)")                      \
  X(Value, dquote, "inp.name=\"")                          \
  X(Value, quote, "inp.name='")                            \
  X(Value, punct, "inp.character_type=punct")              \
  X(Text, dropped, "parenthesis.dropped")                  \
  X(Ptr, input_end, "input_end")                           \
  X(Short, language, "current_language")                   \
  X(Short, spanish, "lang_spanish")                         \
  X(Short, french, "lang_french")                          \
  X(Short, chinese, "lang_chinese")                         \
  X(Short, kind, "token_kind")                             \
  X(Short, number, "tk_number")                            \
  X(Short, end_class, "phrase_end_class")                  \
  X(Short, pe_comma, "pe_comma")                           \
  X(Rule, in_quotes, "in_quotes")                          \
  X(Rule, end_of_word, "end_of_word")                      \
  X(Rule, beg_of_word, "beg_of_word")                      \
  X(Rule, end_of_sentence, "end_of_sentence")              \
  X(Rule, by_name, "single_chars")                         \
  X(Rule, skip_delimiters, "skip_delimiters")              \
  X(Rule, final_structure, "build_phrase_final_structure")
RVM_USES(PlainParenthesisUses, PARENTHESIS_USES);
// English and French read a telephone number that opens with a bracket;
// a program in neither leaves the reader out of its uses.
#define PHONE_PARENTHESIS_USES(X)   \
  PARENTHESIS_USES(X)               \
  X(Short, english, "lang_english") \
  X(Rule, phone_number, "convert_phone_number")
RVM_USES(ParenthesisUses, PHONE_PARENTHESIS_USES);
// The French programs end the phrase at the end of a remark in brackets
// with a break of its own kind.
#define FRENCH_PARENTHESIS_USES(X) \
  PHONE_PARENTHESIS_USES(X)        \
  X(Short, paren_kind, "phrase_kind_paren")
RVM_USES(FrenchParenthesisUses, FRENCH_PARENTHESIS_USES);

template <class U>
bool parenthesis(rvm::Rule& r, const U& u, rvm::PtrVar tok, rvm::PtrVar next) {
  const rvm::PtrVar q = r.ptr_local();
  const int16_t language = u.language.get(r);
  auto a_quote = [&](bool right, const rvm::PtrVar& p) {
    return right ? next_is(r, u, p, u.dquote) || next_is(r, u, p, u.quote)
                 : prev_is(r, u, p, u.dquote) || prev_is(r, u, p, u.quote);
  };
  if (next_is(r, u, tok, u.open_paren)) {
    next.set(r, tok.get());
    for (int n = 0; n < kMaxInputRun && next_is(r, u, next, u.open_paren) && past_one(r, u, next, next); ++n) {
    }
    if constexpr (requires { u.phone_number; }) {
      if (language == u.english.get(r) || language == u.french.get(r)) {
        // The reader moves its own end only when it succeeds.
        q.set(r, next.get());
        if (r.call(u.phone_number, tok, q)) {
          next.set(r, q.get());
          u.kind.set(r, u.number.get(r));
          return true;
        }
      }
    }
    // The literal where the word before it was closed ("item(s)"): dropped.
    // Only a word closes there: at the text's start the place is the
    // chart's, and a remark that opens with the literal's letter kept
    // the rest alone ("(see below)" was read "ee below"); and the word
    // must close on this bracket, or the literal read is an earlier one
    // and the reading goes back to it ("a(s) (s" never ended).
    q.set(r, r.context(tok.get(), u.word, rvm::leftwards));
    if (q.get() != 0 && r.same(q, tok) && r.scan(q, u.word, rvm::leftwards) && r.token_next(u.word) &&
        r.scan(q, u.inp, rvm::rightwards) && r.text(u.dropped) && r.keep_scan(q)) {
      next.set(r, q.get());
      return true;
    }
    if (r.call(u.in_quotes, tok, next)) {
      const bool opens_quoted_word = a_quote(true, next) && r.scan(next, u.inp, rvm::rightwards) && r.over_token() &&
                                     r.keep_scan(q) && !r.call(u.end_of_word, q);
      if (!opens_quoted_word) return r.call(u.by_name, tok, next);
    }
    // A parenthetical remark begins: a phrase end before it.
    if (!phrase_defined_before(r, u, tok)) r.call(u.final_structure, next);
    return true;
  }
  if (!next_is(r, u, tok, u.close_paren)) return false;
  past_one(r, u, tok, next);
  if (r.call(u.in_quotes, tok, next)) {
    const bool closes_quoted_word = a_quote(false, tok) && r.scan(tok, u.inp, rvm::leftwards) && r.over_token() &&
                                    r.keep_scan(q) && !r.call(u.beg_of_word, q);
    if (!closes_quoted_word) return r.call(u.by_name, tok, next);
  }
  // More of the word follows: "(s)" inside a word.
  if (!r.call(u.end_of_word, next)) return r.call(u.by_name, tok, next);
  r.call(u.skip_delimiters, next);
  if (next_is(r, u, next, u.punct) || r.same(next, u.input_end) || r.call(u.end_of_sentence, next)) return true;
  // The end of a remark inside the sentence is a comma-like phrase end.
  if (language != u.spanish.get(r) && language != u.french.get(r) && language != u.chinese.get(r))
    u.end_class.set(r, u.pe_comma.get(r));
  else if constexpr (requires { u.paren_kind; })
    u.end_class.set(r, u.paren_kind.get(r));
  return true;
}

#define HYPHEN_USES(X)                       \
  X(Stream, inp, "inp")                      \
  X(Value, hyphen, "inp.name=-")             \
  X(Value, em_dash, "inp.name=\x97")         \
  X(Value, en_dash, "inp.name=\x96")         \
  X(Value, soft_hyphen, "inp.name=\xad")     \
  BLANK_TO_FILL_USES(X) X(Value, underscore, "inp.name=_")         \
  X(Rule, longdash, "longdash")              \
  X(Rule, shortdash, "shortdash")
RVM_USES(HyphenUses, HYPHEN_USES);

bool hyphen(rvm::Rule& r, const HyphenUses& u, rvm::PtrVar tok, rvm::PtrVar next) {
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, tok.get());
  if (over_blank_to_fill(r, u, p)) {
    next.set(r, p.get());
    r.call(u.longdash, tok, next);
    return true;
  }
  int length = 0;
  bool em = false;
  for (; length < kMaxInputRun; ++length) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp))) break;
    const bool is_em = r.is(u.em_dash);
    if (!(r.is(u.hyphen) || is_em || r.is(u.en_dash) || r.is(u.soft_hyphen))) break;
    if (!(r.over_token() && r.keep_scan(p))) break;
    em = em || is_em;
  }
  if (length == 0) return false;
  next.set(r, p.get());
  // An em dash, or any run of two or more, is a long dash.
  r.call(em || length > 1 ? u.longdash : u.shortdash, tok, next);
  return true;
}

#define LONGDASH_USES(X)                                   \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Stream, phrase, "inton_phr")                           \
  X(Value, punct, "inp.character_type=punct")              \
  X(Short, kind, "token_kind")                             \
  X(Short, ptk_longdash, "ptk_longdash")                   \
  X(Rule, skip_delimiters, "skip_delimiters")              \
  X(Rule, final_structure, "build_phrase_final_structure")
RVM_USES(LongdashUses, LONGDASH_USES);

// The dash is never spoken; it ends the phrase unless punctuation after it
// or a boundary already at the word before it does.
bool longdash(rvm::Rule& r, const LongdashUses& u, rvm::PtrVar tok, rvm::PtrVar next) {
  if (next_is(r, u, next, u.punct)) return true;
  if (phrase_defined_before(r, u, tok)) return true;
  u.kind.set(r, u.ptk_longdash.get(r));
  r.call(u.skip_delimiters, next);
  r.call(u.final_structure, next);
  return true;
}

#define SHORTDASH_USES(X)                       \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Value, blank, "inp.name= ")                 \
  X(Value, dquote, "inp.name=\"")               \
  X(Value, digit, "inp.character_type=digit")   \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, punct, "inp.character_type=punct")   \
  EQUATION_STOP_USES(X)                         \
  X(Ptr, rvm_start, "rvm_start")                \
  X(Ptr, input_end, "input_end")                \
  X(Short, number_kind, "number_kind")          \
  X(Short, dash_number, "dash_number")          \
  X(Short, end_class, "phrase_end_class")       \
  X(Short, pe_comma, "pe_comma")                \
  X(Short, kind, "token_kind")                  \
  X(Short, ptk_longdash, "ptk_longdash")        \
  X(Rule, in_quotes, "in_quotes")               \
  X(Rule, by_name, "single_chars")              \
  SIGN_NAME_USES(X)
RVM_USES(ShortdashUses, SHORTDASH_USES);
// The hyphen between two days is the range's word in English, French and
// Italian (Mon-Fri, lun.-ven., lun-ven), each program naming its own days
// and word.
#define DAY_RANGE_SHORTDASH_USES(X)    \
  SHORTDASH_USES(X)                    \
  X(Set, days_from, "day_range_from")  \
  X(Set, days_to, "day_range_to")      \
  X(Text, day_range, "abbr.day_range") \
  X(Value, day_hyphen, "inp.name=-")   \
  X(Value, day_period, "inp.name=.")   \
  X(Rule, previous, "find_previous_word")
RVM_USES(DayRangeShortdashUses, DAY_RANGE_SHORTDASH_USES);
// French writes a range of dates with the hyphen after the first date's
// month (3 janv.-5 mars, 3 mars-5 avril): the hyphen is the dates' range
// word there.
#define FRENCH_SHORTDASH_USES(X)            \
  DAY_RANGE_SHORTDASH_USES(X)               \
  X(Set, months_before_date, "date_range_months") \
  X(Text, date_range, "abbr.date_range")    \
  X(Set, units_before_range, "unit_range_from")
RVM_USES(FrenchShortdashUses, FRENCH_SHORTDASH_USES);
// Italian writes the dates' range so too (5 mar.-10 apr.), its months
// after the hyphen a set of their own: its days' set would make a month's
// short form before a hyphen the day (mar.-dom.).
#define ITALIAN_SHORTDASH_USES(X)                       \
  DAY_RANGE_SHORTDASH_USES(X)                           \
  X(Set, months_before_date, "date_range_months")       \
  X(Set, months_after_date, "date_range_months_after") \
  X(Text, date_range, "abbr.date_range")
RVM_USES(ItalianShortdashUses, ITALIAN_SHORTDASH_USES);
// English writes the sign of an amount of money before its currency sign
// as well as after it (-$5 as $-5): the dash before a currency sign and a
// digit is the amount's minus.
#define ENGLISH_SHORTDASH_USES(X)  \
  DAY_RANGE_SHORTDASH_USES(X)      \
  X(Value, dollar, "inp.name=$")   \
  X(Value, euro, "inp.name=\x80")  \
  X(Value, pound, "inp.name=\xa3")         \
  X(Text, am, "abbr.ante_meridiem")        \
  X(Text, pm, "abbr.post_meridiem")
RVM_USES(EnglishShortdashUses, ENGLISH_SHORTDASH_USES);

// English joins two days into a range with the hyphen (Mon-Fri, Mon - Sat):
// between a day, as its abbreviation was read, and a day's name or
// abbreviation the hyphen is the range's word, which the walk reads next
// (Monday to Friday). Left to the dash, it said nothing between two words.
// Three days or more so joined are a list of days (lun-mer-ven, Mon-Wed-
// Fri, lun.-mer.-ven.: the days on which), no range: a hyphen and a day
// after the second, or a hyphen before the first, and the hyphens say
// nothing.
template <class U>
bool day_range_hyphen(rvm::Rule& r, const U& u, const rvm::PtrVar& tok, rvm::PtrVar& next) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), q = r.ptr_local();
  if (!r.call(u.previous, s, e, tok) || !r.in_set(u.days_from, u.inp, s, e)) return false;
  for (int n = 0; n < kMaxInputRun && prev_is(r, u, s, u.blank) && r.scan(s, u.inp, rvm::leftwards) &&
                  r.over_token() && r.keep_scan(s);
       ++n) {
  }
  if (prev_is(r, u, s, u.day_hyphen)) return false;
  e.set(r, next.get());
  over_run(r, u, e, u.blank);
  q.set(r, e.get());
  if (over_run(r, u, q, u.letter) == 0 || !r.in_set(u.days_to, u.inp, e, q)) return false;
  s.set(r, q.get());
  if (next_is(r, u, s, u.day_period)) past_one(r, u, s, s);
  if (next_is(r, u, s, u.day_hyphen) && past_one(r, u, s, s) && over_run(r, u, s, u.letter) > 0) return false;
  if (!r.insert(u.day_range, tok, next)) return false;
  next.set(r, tok.get());
  return true;
}

// Between a month, as its abbreviation was read, and the next date, its
// day and month (3 janv.-5 mars): the dates' range word, which the walk
// reads next (trois janvier au cinq mars). The digit after the hyphen made
// it the next number's minus, or after a month written out left it unsaid.
template <class U>
bool date_range_hyphen(rvm::Rule& r, const U& u, const rvm::PtrVar& tok, rvm::PtrVar& next) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  e.set(r, next.get());
  const int digits = over_run(r, u, e, u.digit);
  if (digits == 0 || digits > 2 || over_run(r, u, e, u.blank) == 0) return false;
  s.set(r, e.get());
  if (over_run(r, u, e, u.letter) == 0) return false;
  if constexpr (requires { u.months_after_date; }) {
    if (!r.in_set(u.months_after_date, u.inp, s, e)) return false;
  } else if (!r.in_set(u.days_to, u.inp, s, e)) {
    return false;
  }
  if (!r.call(u.previous, s, e, tok) || !r.in_set(u.months_before_date, u.inp, s, e)) return false;
  if (!r.insert(u.date_range, tok, next)) return false;
  next.set(r, tok.get());
  return true;
}

// The digits of a group after a thousands blank (1 200).
constexpr int kGroupDigits = 3;

// Moves p over a number's digits and its groups of three a blank apart
// (30 000, 1 200 000), q a cell of the walk's own; the count of digits.
template <class U>
int over_grouped_digits(rvm::Rule& r, const U& u, const rvm::PtrVar& p, const rvm::PtrVar& q) {
  int digits = over_run(r, u, p, u.digit);
  for (int n = 0; digits > 0 && n < kMaxInputRun; ++n) {
    q.set(r, p.get());
    if (over_run(r, u, q, u.blank) != 1 || over_run(r, u, q, u.digit) != kGroupDigits) break;
    p.set(r, q.get());
    digits += kGroupDigits;
  }
  return digits;
}

// Between a measure's unit, as it was read after its number, and the next
// measure, its number and unit (20 Hz-20 kHz, 5 km-10 km): the range's
// word, which the walk reads next (vingt hertz à vingt kilohertz). The
// hyphen went unsaid between the two measures. The next number may be
// written in groups of three a blank apart (20 km-30 000 km).
template <class U>
bool unit_range_hyphen(rvm::Rule& r, const U& u, const rvm::PtrVar& tok, rvm::PtrVar& next) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  e.set(r, next.get());
  if (over_grouped_digits(r, u, e, s) == 0) return false;
  if (over_run(r, u, e, u.blank) == 0 || !next_is(r, u, e, u.letter)) return false;
  if (!r.call(u.previous, s, e, tok) || !r.in_set(u.units_before_range, u.inp, s, e)) return false;
  if (!r.insert(u.day_range, tok, next)) return false;
  next.set(r, tok.get());
  return true;
}

// Likewise between a time of day, its meridiem read, and the number of the
// next (9am-5pm, 9 a.m.-5 p.m.): the hyphen is the range's word.
template <class U>
bool meridiem_range_hyphen(rvm::Rule& r, const U& u, const rvm::PtrVar& tok, rvm::PtrVar& next) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), s0 = r.ptr_local(), e0 = r.ptr_local();
  if (!r.call(u.previous, s, e, tok) || !r.call(u.previous, s0, e0, s)) return false;
  const bool meridiem = (r.scan(s0, u.inp, rvm::rightwards) && r.text(u.am) && r.at(e)) ||
                        (r.scan(s0, u.inp, rvm::rightwards) && r.text(u.pm) && r.at(e));
  if (!meridiem) return false;
  s.set(r, next.get());
  over_run(r, u, s, u.blank);
  if (!next_is(r, u, s, u.digit) || !r.insert(u.day_range, tok, next)) return false;
  next.set(r, tok.get());
  return true;
}

// Likewise between two dates that name their months, a blank on either side
// of the dash (14 Nov 2026 - 13 Dec 2026, Nov 14 - Dec 13): the range's
// word. Named, the dash stood between the two dates as a word of its own.
template <class U>
bool spaced_date_range_dash(rvm::Rule& r, const U& u, const rvm::PtrVar& tok, rvm::PtrVar& next) {
  if (!prev_is(r, u, tok, u.blank)) return false;
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  e.set(r, next.get());
  if (over_run(r, u, e, u.blank) == 0) return false;
  s.set(r, e.get());
  const int digits = over_run(r, u, e, u.digit);
  if (digits > 2) return false;
  if (digits > 0) {
    if (over_run(r, u, e, u.blank) == 0) return false;
    s.set(r, e.get());
  }
  if (over_run(r, u, e, u.letter) == 0 || !r.in_set(u.days_to, u.inp, s, e)) return false;
  if (digits == 0 && (over_run(r, u, e, u.blank) == 0 || !next_is(r, u, e, u.digit))) return false;
  if (!r.insert(u.day_range, tok, next)) return false;
  next.set(r, tok.get());
  return true;
}

// The character after `at` is the dollar, euro or pound sign.
template <class U>
bool currency_sign_next(rvm::Rule& r, const U& u, const rvm::PtrVar& at) {
  return next_is(r, u, at, u.dollar) || next_is(r, u, at, u.euro) || next_is(r, u, at, u.pound);
}

template <class U>
bool shortdash(rvm::Rule& r, const U& u, rvm::PtrVar tok, rvm::PtrVar next) {
  const rvm::PtrVar p = r.ptr_local();
  // p over the blanks after from.
  auto over_blanks = [&](const rvm::PtrVar& from) {
    p.set(r, from.get());
    return over_run(r, u, p, u.blank);
  };
  auto make_break = [&] {
    u.end_class.set(r, u.pe_comma.get(r));
    u.kind.set(r, u.ptk_longdash.get(r));
    return true;
  };
  if constexpr (requires { u.dollar; }) {
    // Named as the minus wherever it stands: the money reader after the
    // currency sign reads no sign before it, and the dash was named as a
    // hyphen after a word and dropped at the start of the text, the
    // amount's sign lost.
    if (currency_sign_next(r, u, next) && past_one(r, u, next, p) && next_is(r, u, p, u.digit)) {
      u.number_kind.set(r, u.dash_number.get(r));
      return r.call(u.by_name, tok, next);
    }
    if (meridiem_range_hyphen(r, u, tok, next) || spaced_date_range_dash(r, u, tok, next)) return true;
  }
  if constexpr (requires { u.date_range; }) {
    if (date_range_hyphen(r, u, tok, next)) return true;
  }
  if constexpr (requires { u.units_before_range; }) {
    if (unit_range_hyphen(r, u, tok, next)) return true;
  }
  if (next_is(r, u, next, u.digit)) {
    // A word boundary right before it: a sign the number reader does not
    // want; otherwise the dash is named as one inside a number. The start
    // of the sentence is a boundary of every stream, but with no word
    // before it the dash is the number's minus ("-3.75 degrees"); so is
    // the name of a sign read alone ("*-5 degrees": star minus five).
    if (r.on_stream(tok.get(), u.word) && r.context(tok.get(), u.word, rvm::leftwards) != u.rvm_start.get(r) &&
        !sign_name_ends_at(r, u, tok.get()))
      return true;
    u.number_kind.set(r, u.dash_number.get(r));
    return r.call(u.by_name, tok, next);
  }
  if (over_blanks(next) > 0 && next_is(r, u, p, u.digit)) {
    if (prev_is(r, u, tok, u.blank) && equation_follows(r, u, p)) u.number_kind.set(r, u.dash_number.get(r));
    return r.call(u.by_name, tok, next);
  }
  if (r.call(u.in_quotes, tok, next)) return r.call(u.by_name, tok, next);
  if (r.context(tok.get(), u.word, rvm::leftwards) == u.rvm_start.get(r)) return true;
  if constexpr (requires { u.days_from; }) {
    if (day_range_hyphen(r, u, tok, next)) return true;
  }
  const bool blank_before = prev_is(r, u, tok, u.blank);
  if (blank_before && (next_is(r, u, next, u.blank) || r.same(next, u.input_end))) return make_break();
  over_blanks(next);
  if (next_is(r, u, p, u.letter) || r.same(p, u.input_end)) return true;
  if (next_is(r, u, next, u.punct) && past_one(r, u, next, p) && (next_is(r, u, p, u.blank) || r.same(p, u.input_end))) {
    // A letter or digit before the dash, blanks between allowed.
    p.set(r, tok.get());
    for (int n = 0; n < kMaxInputRun && prev_is(r, u, p, u.blank) && r.scan(p, u.inp, rvm::leftwards) && r.over_token() &&
                    r.keep_scan(p);
         ++n) {
    }
    if (prev_is(r, u, p, u.letter) || prev_is(r, u, p, u.digit)) return true;
  }
  if (next_is(r, u, next, u.blank) || next_is(r, u, next, u.dquote)) return make_break();
  return r.call(u.by_name, tok, next);
}

// The set of units is written for one language, which each program names
// as its slash_units_language: the English programs English, the Spanish
// ones Spanish; while another language is in force its units are not
// known and the slash keeps its name.
#define SLASH_MEASURE_USES(X)                         \
  X(Stream, inp, "inp")                               \
  X(Set, measures, "measures_after_slash")            \
  X(Short, language, "current_language")              \
  X(Short, units_language, "slash_units_language")    \
  X(Short, seen, "slash_before_measure_seen")
RVM_USES(SlashMeasureUses, SLASH_MEASURE_USES);

bool slash_before_measure(rvm::Rule& r, const SlashMeasureUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  if (u.language.get(r) != u.units_language.get(r) || !r.in_set(u.measures, u.inp, from, to)) return false;
  return u.seen.set(r, 1);
}

#define STR_ANNOT_USES(X)              \
  X(Stream, word, "word")              \
  X(Value, acc, "word.annot=acc")      \
  X(Value, str, "word.annot=str")      \
  X(Value, str_acc, "word.annot=str_acc")
RVM_USES(StrAnnotUses, STR_ANNOT_USES);

bool mark_word_str_annot(rvm::Rule& r, const StrAnnotUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const bool accented = r.scan(from, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(u.acc);
  return r.mark(accented ? u.str_acc : u.str, from, to);
}

#define SLASH_USES(X)                           \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Value, slash, "inp.name=/")                 \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, squared, "inp.name=\xb2")            \
  X(Value, cubed, "inp.name=\xb3")              \
  X(Text, after, "slash.after_word")            \
  X(Short, reproc_active, "reproc_active")      \
  X(Short, reproc_address, "reproc_address")    \
  X(Short, kind, "token_kind")                  \
  X(Short, ptk_slash, "ptk_slash")              \
  X(Short, level, "stress_high")                \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, measure, "slash_before_measure")      \
  X(Rule, char_name, "char_name")               \
  X(Rule, separate, "separate_tokens")          \
  X(Rule, mark_stress, "mark_word_stress")      \
  X(Rule, mark_annot, "mark_word_str_annot")     \
  X(Short, prev_kind, "prev_token_kind")        \
  X(Short, spelled_kind, "tk_single_char")      \
  X(Ptr, sign_name_end, "sign_name_end")        \
  X(Set, letter_names, "slash.letter_names")
RVM_USES(SlashUses, SLASH_USES);
// French reads the slash of a rate repeated after it (24 heures/24, 7
// jours/7) as "sur": the word before it, one of the repeat words with or
// without its plural ending, then digits that end a word. A mark out of
// five, ten, twenty or a hundred (4,5/5, 14,5/20, note de 8/10, score de
// 85/100) is read "sur" too.
#define FRENCH_SLASH_USES(X)                            \
  SLASH_USES(X)                                         \
  X(Value, digit, "inp.character_type=digit")           \
  X(Short, language, "current_language")                \
  X(Short, french, "lang_french")                       \
  X(Short, slash_mode, "slash_reading")                 \
  X(Short, slash_repeat, "slash_plain")                 \
  X(Short, number_kind, "tk_number")                    \
  X(Texts, repeat_words, "slash.repeat_day slash.repeat_hour") \
  X(Text, plural, "slash.repeat_plural")                \
  X(Texts, mark_totals, "slash.mark_five slash.mark_ten slash.mark_twenty slash.mark_hundred") \
  X(Set, mark_words, "slash.mark_words")                \
  X(Set, marks_of_five, "slash.marks_of_five")          \
  X(Set, marks_of_ten, "slash.marks_of_ten")            \
  X(Set, marks_of_twenty, "slash.marks_of_twenty")      \
  X(Set, number_words, "numbers.number_words")          \
  X(Set, pair_words, "slash.pair_words")                \
  X(Set, odds_words, "slash.odds_words")                \
  X(Text, decimal_word, "char.comma")                   \
  X(Set, odds_joins, "slash.odds_joins")                \
  X(Text, odds_word, "slash.odds_word")                 \
  X(Text, odds, "slash.odds")                           \
  X(Set, tenths_words, "slash.tenths_words")            \
  X(Text, ten, "slash.mark_ten")                        \
  X(Text, tenths, "slash.tenths")                       \
  X(Text, tenth, "slash.tenth")                         \
  X(Short, singular, "number_singular")                 \
  X(Texts, range_signs, "slash.range_euro slash.range_dollar") \
  X(Text, range, "slash.range")                         \
  X(Text, per_amount, "slash.per_amount")               \
  X(Texts, ordinal_endings, "slash.ordinal_eme slash.ordinal_e") \
  X(Text, ordinal_ending, "slash.ordinal_e")            \
  X(Set, scale_words, "slash.scale_words")              \
  X(Set, scale_one, "slash.scale_one")                  \
  X(Value, one_digit, "inp.name=1")                     \
  X(Set, measure_words, "unit_range_from")              \
  X(Short, measure_seen, "slash_before_measure_seen")   \
  X(Value, punct, "inp.character_type=punct")           \
  X(Value, rim_r, "inp.name=R")                         \
  X(Text, pair_hour, "slash.pair_hour")                 \
  X(Text, aperture_f, "slash.aperture_letter")          \
  X(Texts, frame_units, "slash.frame_per_second slash.frame_fps slash.frame_hertz") \
  X(Text, shutter_second, "slash.shutter_second")     \
  X(Set, shutter_words, "slash.shutter_words")          \
  X(Text, of_second, "slash.of_second")                 \
  X(Value, rim_z, "inp.name=Z")                         \
  X(Value, zero, "inp.name=0")                          \
  X(Value, upper, "inp.letcase=upper")                  \
  X(Value, blank, "inp.name= ")                         \
  X(Value, period, "inp.name=.")                        \
  X(Value, comma, "inp.name=,")                         \
  X(Short, slash_measure, "slash_measure")              \
  X(Set, per_words, "abbr.counts.per_words")            \
  X(Set, slash_units, "measures_after_slash")           \
  X(Set, counted_before, "slash.counted_before")        \
  X(Set, range_years, "slash.range_years")              \
  X(Rule, previous_word, "find_previous_word")
RVM_USES(FrenchSlashUses, FRENCH_SLASH_USES);

// The most capitals a size is written with (S, XL, XXL).
constexpr int kSizeLetters = 3;

// A size's letters on both sides of the slash (Taille S/M/L, XS/S): the
// letters before it were spelled, and only a few capitals stand after it,
// up to end. They are no unit: M was read as a metre, L as a litre.
bool sizes_around_slash(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& next, const rvm::PtrVar& end) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.spelled_kind.get(r)) return false;
  const rvm::PtrVar p = r.ptr_local(next.get());
  const int capitals = over_run(r, u, p, u.upper);
  return capitals > 0 && capitals <= kSizeLetters && r.same(p, end);
}

// The words a mark's number may take after its word (note, moyenne) or
// its decimal's: the number's words, de.
constexpr int kMarkWordReach = 6;

// Only the number's own words stand before the slash at tok: the mark
// opens its sentence (5/5 pour ce film, 4,5/5 !), with no word to name it.
// With no word to say it is a mark, a number above the total is none
// (12/10 : réunion, a day and a month): the number's words, all of them,
// are one of the marks up to the total.
bool only_number_before(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::use::Set& marks) {
  const rvm::PtrVar first = r.ptr_local(), last = r.ptr_local();
  int seen = 0;
  // The walk stops at a word of another kind, or at one word past the
  // reach: either way the number does not open its sentence.
  const auto other = [&](const rvm::PtrVar& a, const rvm::PtrVar& b) {
    if (++seen > kMarkWordReach) return true;
    if (seen == 1) last.set(r, b.get());
    first.set(r, a.get());
    return !r.in_set(u.number_words, u.inp, a, b) && !r.in_set(u.mark_words, u.inp, a, b);
  };
  if (word_earlier_where(r, u, tok.get(), kMarkWordReach + 1, other) != 0) return false;
  return seen == 0 || r.in_set(marks, u.inp, first, last);
}

// The fewest digits of a mark's total other than five, ten, twenty or a
// hundred.
constexpr int kMarkTotalDigits = 2;

// The word from `from` to `to` is the text t, whole.
bool word_spells(const rvm::Rule& r, const FrenchSlashUses& u, uint32_t from, uint32_t to, const rvm::use::Text& t) {
  uint32_t end = 0;
  return numbers::spells(r, u.inp, from, t, &end) && end == to;
}

// The number just read before the slash at tok has decimals: its
// virgule stands among its words (7,5/9).
bool decimal_before(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok) {
  bool decimal = false;
  const auto stop = [&](const rvm::PtrVar& a, const rvm::PtrVar& b) {
    decimal = word_spells(r, u, a.get(), b.get(), u.decimal_word);
    return decimal || !r.in_set(u.number_words, u.inp, a, b);
  };
  word_earlier_where(r, u, tok.get(), kMarkWordReach, stop);
  return decimal;
}

// The letters' names a school subject is spelled with before its mark
// (SVT 15/20, HG 12/20: esse vé té, ache gé), the fewest.
constexpr int kSubjectLetters = 2;

// The number just read before the slash at tok follows a subject spelled
// as letters' names: the words before the number's own (and its
// decimal's virgule) are letters' names, at least two of them.
bool after_spelled_subject(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok) {
  int names = 0;
  bool past_number = false;
  const auto stop = [&](const rvm::PtrVar& a, const rvm::PtrVar& b) {
    if (!past_number && (r.in_set(u.number_words, u.inp, a, b) || word_spells(r, u, a.get(), b.get(), u.decimal_word)))
      return false;
    past_number = true;
    return !r.in_set(u.letter_names, u.inp, a, b) || ++names == kSubjectLetters;
  };
  word_earlier_where(r, u, tok.get(), kMarkWordReach + kSubjectLetters, stop);
  return names == kSubjectLetters;
}

// The mark: a number just read before the slash at tok, with a mark's
// word or a decimal's among the words before it or no other word, and
// five, ten, twenty or a hundred ending a word after it, or another total
// after a mark's word.
bool mark_after_slash(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.number_kind.get(r)) return false;
  const rvm::PtrVar w = r.ptr_local();
  // Out of a hundred, any number's words may be the mark.
  const rvm::use::Set* marks[] = {&u.marks_of_five, &u.marks_of_ten, &u.marks_of_twenty, &u.number_words};
  const rvm::use::Set* total = nullptr;
  for (std::size_t k = 0; k < u.mark_totals.member.size() && k < std::size(marks); ++k) {
    w.set(r, next.get());
    if (r.consume(u.mark_totals.member[k], w) && r.call(u.end_of_word, w)) {
      total = marks[k];
      break;
    }
  }
  // Out of twenty after a school subject spelled as letters too (SVT
  // 15/20: barre oblique was said), as after one read as a word (EPS).
  const bool mark_word = word_earlier_in(r, u, tok.get(), u.mark_words, kMarkWordReach) ||
                         (total == &u.marks_of_twenty && after_spelled_subject(r, u, tok));
  if (total == nullptr) {
    // After a mark's word any total of two digits or more is one (note
    // 32/40, score de 45/50); a shorter one may be a part (note 3/4), but
    // not after a decimal (un score de 7,5/9).
    w.set(r, next.get());
    const int digits = over_run(r, u, w, u.digit);
    return mark_word && digits > 0 && (digits >= kMarkTotalDigits || decimal_before(r, u, tok)) &&
           r.call(u.end_of_word, w);
  }
  return mark_word || only_number_before(r, u, tok, *total);
}

// The word before the number just read before the slash at tok, past the
// number's own words and a decimal's virgule (cote 3,5/1): its token,
// else 0.
uint32_t word_before_number(rvm::Rule& r, const FrenchSlashUses& u, uint32_t at) {
  const auto other = [&](const rvm::PtrVar& a, const rvm::PtrVar& b) {
    return !word_spells(r, u, a.get(), b.get(), u.decimal_word) && !r.in_set(u.number_words, u.inp, a, b);
  };
  return word_earlier_where(r, u, at, kMarkWordReach, other);
}

// The most odds a list may join before the ones at the slash (cote 12/1,
// 5/2 ou 3,5/1 et 7/1).
constexpr int kOddsChain = 4;

// The word before the number before the slash is a join (et, ou, à) and
// the first odds' contre stands before it past their number, the odds'
// word or another such join before that (cote 12/1 et 3,5/1 ou 5/2): these
// are odds too. A contre of the text's own (se bat contre un et 3/4) has
// no odds' word before it.
bool second_odds(rvm::Rule& r, const FrenchSlashUses& u, uint32_t join) {
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local();
  const auto in = [&](const rvm::use::Set& set, uint32_t word) {
    a.set(r, rvm::tok_left(word));
    b.set(r, rvm::tok_right(word));
    return r.in_set(set, u.inp, a, b);
  };
  for (int k = 0; k < kOddsChain && in(u.odds_joins, join); ++k) {
    const uint32_t against = word_before_number(r, u, rvm::tok_left(join));
    if (against == 0 || !word_spells(r, u, rvm::tok_left(against), rvm::tok_right(against), u.odds_word))
      return false;
    join = word_before_number(r, u, rvm::tok_left(against));
    if (join == 0) return false;
    if (in(u.odds_words, join)) return true;
  }
  return false;
}

// The most characters between a pair's word and its slash (the number's
// words, pointure quarante-deux/).
constexpr int kPairReach = 48;

// What two numbers about the slash at tok are after the word before the
// first: a size's or a setting's pair (taille 38/40, thermostat 5/6), a
// bet's odds (cote 3/1), else neither. The number after the slash ends a
// word; nothing but the first number's words stands between the word and
// the slash (en taille 3, 1/2 is a half).
// An eye's acuity in tenths (acuité 8/10) is tenths: huit dixièmes.
enum class Pair { none, plain, odds, tenths };
Pair pair_after_word(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.number_kind.get(r)) return Pair::none;
  const rvm::PtrVar p = r.ptr_local(next.get());
  if (over_run(r, u, p, u.digit) == 0 || !r.call(u.end_of_word, p)) return Pair::none;
  const uint32_t word = word_before_number(r, u, tok.get());
  if (word == 0) return Pair::none;
  uint32_t t = r.next_token(rvm::tok_right(word), u.inp);
  for (int k = 0; k < kPairReach && t != 0 && rvm::tok_left(t) != tok.get(); ++k) {
    // The period against the word is its abbreviation's (four th. 7/8:
    // thermostat sept huit, where the slash was named).
    if (r.token_is(t, u.punct) && !(k == 0 && r.token_is(t, u.period))) return Pair::none;
    t = r.next_token(rvm::tok_right(t), u.inp);
  }
  if (t == 0 || rvm::tok_left(t) != tok.get()) return Pair::none;
  const rvm::PtrVar a = r.ptr_local(rvm::tok_left(word)), b = r.ptr_local(rvm::tok_right(word));
  if (r.in_set(u.odds_words, u.inp, a, b) || second_odds(r, u, word)) return Pair::odds;
  if (r.in_set(u.tenths_words, u.inp, a, b)) {
    p.set(r, next.get());
    return r.consume(u.ten, p) && r.call(u.end_of_word, p) ? Pair::tenths : Pair::none;
  }
  return r.in_set(u.pair_words, u.inp, a, b) ? Pair::plain : Pair::none;
}

// The fewest digits the number after a range's slash has: a half before
// its sign stays the fraction it may be.
constexpr int kRangeDigits = 2;

// A currency's sign just before the slash at tok: a price (5 $/1000 $).
bool priced_before(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok) {
  for (const rvm::use::Text& sign : u.range_signs)
    if (numbers::spells_before(r, u.inp, tok.get(), sign)) return true;
  return false;
}

// The fewest digits of the amount a small count buys: with two a bare
// pair before the sign is a price's range (prix 5/10 €: cinq à dix).
constexpr int kBoughtDigits = 3;

// A count of ten or less alone before the slash at tok, one number's word
// with no other before it: the things a price buys (3/100 $: trois pour
// cent dollars), no range of amounts.
bool count_before(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok) {
  return u.prev_kind.get(r) == u.number_kind.get(r) && word_before_in(r, u, tok.get(), u.marks_of_ten) &&
         !second_word_before_in(r, u, tok.get(), u.number_words);
}

// The currency's sign after the number that starts at p, past at most one
// blank (800/1 200 €); p is moved past the number.
bool currency_after_number(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& p, int least_digits) {
  const rvm::PtrVar q = r.ptr_local();
  if (over_grouped_digits(r, u, p, q) < least_digits) return false;
  over_run(r, u, p, u.blank);
  for (const rvm::use::Text& sign : u.range_signs) {
    q.set(r, p.get());
    if (r.consume(sign, q)) return true;
  }
  return false;
}

// An estimate's range of two amounts about the slash at tok before their
// currency's sign (800/1 200 euros written with the sign): a number just
// read before it, the number after it in its groups, then the sign after
// at most one blank. The slash is read as à (barre oblique was said). A
// price before it (5 $/1000 $) or a small count before a hundred or more
// (3/100 $) is no range.
bool range_before_currency(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.number_kind.get(r) ||
      priced_before(r, u, tok))
    return false;
  const rvm::PtrVar p = r.ptr_local(next.get());
  if (count_before(r, u, tok) && currency_after_number(r, u, p, kBoughtDigits)) return false;
  p.set(r, next.get());
  return currency_after_number(r, u, p, kRangeDigits);
}

// An age group's two ages about the slash at tok before their years
// (enfants 4/6 ans, ados 11/14 ans): a number just read before it, one
// or two digits after it, at most one blank and the years' word. The
// slash is read as à (barre oblique was said).
constexpr int kAgeDigits = 2;

bool ages_before_years(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.number_kind.get(r)) return false;
  const rvm::PtrVar p = r.ptr_local(next.get());
  const int digits = over_run(r, u, p, u.digit);
  if (digits == 0 || digits > kAgeDigits || over_run(r, u, p, u.blank) != 1) return false;
  const rvm::PtrVar q = r.ptr_local(p.get());
  return over_run(r, u, q, u.letter) > 0 && r.call(u.end_of_word, q) && r.in_set(u.range_years, u.inp, p, q);
}

// A price reckoned by an amount counted after the slash at tok, its
// currency's sign just before it and a number, at most one blank and a
// word after it (450 €/1 000 l, 8 €/2 personnes) or another amount's sign
// (a permit's 5 $/1000 $ of works), or what a price buys, a small count
// before it and an amount of three digits or more with its sign after it
// (3/100 $; a half before the sign stays the fraction it may be, 1/2 €):
// the slash is read as pour (barre oblique was said). The price by a unit
// alone (3 €/kg) is the measure's.
bool price_per_amount(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r)) return false;
  const bool priced = priced_before(r, u, tok);
  const rvm::PtrVar p = r.ptr_local(next.get());
  if (currency_after_number(r, u, p, priced ? 1 : kBoughtDigits) && (priced || count_before(r, u, tok))) return true;
  if (!priced) return false;
  const rvm::PtrVar q = r.ptr_local();
  p.set(r, next.get());
  if (over_grouped_digits(r, u, p, q) == 0 || over_run(r, u, p, u.blank) > 1) return false;
  return over_run(r, u, p, u.letter) > 0 && r.call(u.end_of_word, p);
}

// A rate's second share after its first (90 ml/min/1,73 m², a filtration
// rate over a body's surface): the first share's par and unit just before
// the slash at tok (millilitres par minute, written by now), and after it
// a number with decimals, at most one blank and a unit's letters.
// The slash is read as a measure's par, where barre oblique was said; a
// number with decimals is no date's, fraction's or code's.
bool rate_per_decimal_measure(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok,
                              const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || !second_word_before_in(r, u, tok.get(), u.per_words)) return false;
  const rvm::PtrVar p = r.ptr_local(next.get());
  if (over_run(r, u, p, u.digit) == 0 || over_run(r, u, p, u.comma) != 1 || over_run(r, u, p, u.digit) == 0 ||
      over_run(r, u, p, u.blank) > 1)
    return false;
  return over_run(r, u, p, u.letter) > 0;
}

// A model's scale: a number just read before the slash at tok, and after
// it a number with its ordinal ending that ends the word (au 1/72e, 1/35ème:
// un soixante-douzième); the slash goes unsaid (barre oblique was said).
bool before_ordinal(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.number_kind.get(r)) return false;
  const rvm::PtrVar p = r.ptr_local(next.get()), q = r.ptr_local();
  if (over_run(r, u, p, u.digit) == 0) return false;
  for (const rvm::use::Text& ending : u.ordinal_endings) {
    q.set(r, p.get());
    if (r.consume(ending, q) && r.call(u.end_of_word, q)) return true;
  }
  return false;
}

// A model's scale with no ordinal ending, after au or échelle (au 1/43,
// l'échelle 1/350): one before the slash at tok, and after it a number
// no day and month could be (20 to 99, or three digits or more) that
// ends the word. It is read as the ordinal it stands for (un
// quarante-troisième): the slash goes unsaid and the ending goes in
// after the digits, where barre oblique was said. True when it did.
bool scale_without_ending(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.number_kind.get(r) ||
      !word_before_in(r, u, tok.get(), u.scale_one) || !second_word_before_in(r, u, tok.get(), u.scale_words))
    return false;
  const rvm::PtrVar p = r.ptr_local(next.get());
  const int digits = over_run(r, u, p, u.digit);
  if (digits < 2 || (digits == 2 && (next_is(r, u, next, u.zero) || next_is(r, u, next, u.one_digit))) ||
      !r.call(u.end_of_word, p))
    return false;
  r.insert_after(u.ordinal_ending, p);
  r.insert(u.after, tok, next);
  return true;
}

// A camera's shutter speed: one alone before the slash at tok, and after
// it a number of two digits or more, then a blank and the second's s
// (1/250 s: un deux cent cinquantième de seconde), or the end of the word
// a few words after a shutter's word (vitesse 1/500, obturateur à 1/60:
// un cinq centième). The slash goes unsaid, the ending goes in after the
// digits and the s is the second it divides, where barre oblique was said
// and the s read as seconds. True when it did.
constexpr int kShutterWordReach = 4;

bool shutter_speed(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.number_kind.get(r) ||
      !word_before_in(r, u, tok.get(), u.scale_one))
    return false;
  const rvm::PtrVar p = r.ptr_local(next.get()), q = r.ptr_local(), e = r.ptr_local();
  if (over_run(r, u, p, u.digit) < 2) return false;
  q.set(r, p.get());
  const bool blank = over_run(r, u, q, u.blank) == 1;
  e.set(r, q.get());
  if (blank && r.consume(u.shutter_second, e) && r.call(u.end_of_word, e))
    r.insert(u.of_second, q, e);
  else if (!r.call(u.end_of_word, p) || !word_earlier_in(r, u, tok.get(), u.shutter_words, kShutterWordReach))
    return false;
  r.insert_after(u.ordinal_ending, p);
  r.insert(u.after, tok, next);
  return true;
}

// A measure shared out over what is counted after the slash at tok: the
// measure's unit as it was read after its number just before it, and a
// small word after it up to end (23 kg/bagage: kilogrammes par bagage,
// where barre oblique was said). A price is shared out so too, its
// currency's sign just before the slash (89 $/adulte: dollars par adulte),
// and a rate's second share after its first (6 prises/jour/pêcheur: the
// first share's par and the unit written after its slash just before this
// one), and a count of people after its number (6 pers./cours: personnes
// par cours). Two words with no amount before them (tarif adulte/enfant)
// keep the slash's name. The slash is read as before a unit.
bool measure_per_thing(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || next_is(r, u, next, u.upper)) return false;
  const bool priced = priced_before(r, u, tok);
  const bool second_share =
      word_before_in(r, u, tok.get(), u.slash_units) && second_word_before_in(r, u, tok.get(), u.per_words);
  if (!priced && !second_share && !word_before_in(r, u, tok.get(), u.measure_words) &&
      !(word_before_in(r, u, tok.get(), u.counted_before) && second_word_before_in(r, u, tok.get(), u.number_words)))
    return false;
  return u.measure_seen.set(r, 1);
}

// Two counts of hours about the slash at tok, a delivery's or a service's
// span (24/48 h, 48/72h): a number just read before it, one of two digits
// or more after it, at most one blank and the hour's h ending the word.
// The counts are said one after the other (barre oblique was said); a
// half before the h stays the fraction it may be (1/2 h).
bool hours_pair(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.number_kind.get(r)) return false;
  const rvm::PtrVar p = r.ptr_local(next.get());
  if (over_run(r, u, p, u.digit) < kRangeDigits || over_run(r, u, p, u.blank) > 1) return false;
  return r.consume(u.pair_hour, p) && r.call(u.end_of_word, p);
}

// A lens's aperture: the f alone before the slash at tok, its name by
// now, digits after it (f/1.8, objectif 50 mm f/2): said as written, f
// and its number (barre oblique was said).
bool aperture(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.spelled_kind.get(r) ||
      !next_is(r, u, next, u.digit))
    return false;
  uint32_t name = 0;
  if (!numbers::spells_before(r, u.inp, tok.get(), u.aperture_f, &name)) return false;
  const uint32_t before = r.token_before(name, u.inp);
  return before == 0 || r.token_is(before, u.blank);
}

// A video's definition and its frame rate: a definition's letter or
// digits against the slash at tok (4K/60 i/s, 1080p/50 fps), and after it
// digits, at most one blank and the rate's unit ending the word. The slash
// is read as à (barre oblique was said).
bool definition_at_rate(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r)) return false;
  const uint32_t before = r.token_before(tok.get(), u.inp);
  if (before == 0 || (!r.token_is(before, u.letter) && !r.token_is(before, u.digit))) return false;
  const rvm::PtrVar p = r.ptr_local(next.get()), q = r.ptr_local();
  if (over_run(r, u, p, u.digit) == 0 || over_run(r, u, p, u.blank) > 1) return false;
  for (const rvm::use::Text& unit : u.frame_units) {
    q.set(r, p.get());
    if (r.consume(unit, q) && r.call(u.end_of_word, q)) return true;
  }
  return false;
}

// The digits of a tyre's size before the slash and after it.
constexpr int kTyreRatioDigits = 2;
constexpr int kTyreRimDigits = 2;

// A tyre's size: its width just read as a number before the slash at tok,
// two digits of its ratio after it (no zero first: 12/05 is a date's),
// then a blank, the radial R (or ZR)
// and two digits of its rim (205/55 R16, 225/45 ZR17). The slash is said
// as nothing, as the marking is read aloud (barre oblique was said).
bool tyre_size(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) != u.number_kind.get(r)) return false;
  const rvm::PtrVar p = r.ptr_local(next.get());
  if (next_is(r, u, p, u.zero) || over_run(r, u, p, u.digit) != kTyreRatioDigits || over_run(r, u, p, u.blank) != 1)
    return false;
  over_run(r, u, p, u.rim_z);
  if (!next_is(r, u, p, u.rim_r) || !past_one(r, u, p, p)) return false;
  return over_run(r, u, p, u.digit) == kTyreRimDigits && r.call(u.end_of_word, p);
}

// A rate over a span counted after the slash, a unit's letters before it,
// their period too, and the span's number and unit after it (3 g/24 h, 8
// co./24 h: barre oblique was said): the span's unit is one the slash is
// read "par" before. A number before the slash (1/2 h), or a capital
// opening the letters (Paris/2 h), makes it no rate.
bool rate_over_span(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r) || u.prev_kind.get(r) == u.number_kind.get(r)) return false;
  const uint32_t last = r.token_before(tok.get(), u.inp);
  const uint32_t letter = r.token_is(last, u.period) ? r.token_before(rvm::tok_left(last), u.inp) : last;
  if (!r.token_is(letter, u.letter)) return false;
  // A count's unit is written small (1 cp./8 h); a name's capital opens a
  // word that counts nothing (Paris/2 h: par was said).
  uint32_t first = letter;
  for (uint32_t t = first; r.token_is(t, u.letter); t = r.token_before(rvm::tok_left(t), u.inp)) first = t;
  if (r.token_is(first, u.upper)) return false;
  const rvm::PtrVar unit = r.ptr_local(next.get()), end = r.ptr_local();
  if (over_run(r, u, unit, u.digit) == 0 || over_run(r, u, unit, u.blank) == 0) return false;
  end.set(r, unit.get());
  return over_run(r, u, end, u.letter) > 0 && r.call(u.end_of_word, end) && r.call(u.measure, unit, end);
}

// The repeat: the word before the slash at tok is a repeat word, and a
// number that ends a word follows it.
bool repeat_after_slash(rvm::Rule& r, const FrenchSlashUses& u, const rvm::PtrVar& tok, const rvm::PtrVar& next) {
  if (u.language.get(r) != u.french.get(r)) return false;
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), w = r.ptr_local();
  if (!r.call(u.previous_word, s, e, tok)) return false;
  bool named = false;
  for (const rvm::use::Text& t : u.repeat_words) {
    w.set(r, s.get());
    if (!r.consume(t, w)) continue;
    r.consume(u.plural, w);
    if ((named = r.same(w, e))) break;
  }
  w.set(r, next.get());
  return named && over_run(r, u, w, u.digit) > 0 && r.call(u.end_of_word, w);
}
// Italian leaves a slash before one of a few letters that end a word
// unread ("e/o", "caro/a"): the letter after it is read as it stands.
#define ITALIAN_SLASH_USES(X)                  \
  SLASH_USES(X)                                \
  X(Short, language, "current_language")       \
  X(Short, italian, "language_italian")        \
  X(Texts, alone_before, "slash.alone_1 slash.alone_2 slash.alone_3")
RVM_USES(ItalianSlashUses, ITALIAN_SLASH_USES);

// A list of lone letters parted by slashes (802.11 b/g/n, a/b/c, b/g): one
// letter after the slash at next, up to end, and before the slash a lone
// letter just spelled, or another slash before the letters that end at tok
// (their names by now, as the letters are spelled) or after that letter,
// with a letter after it. The letter is one of the list's, not a unit (g
// was read as grams after b); a unit after an amount (5 m/s, 3 g/km) or a
// rate's units (15 mg/kg/dosis) stand in no such list. A sign's name is
// spelled too (1,659 €/l: euro), so the word spelled must be a letter's.
template <class U>
bool letters_listed_about_slash(rvm::Rule& r, const U& u, const rvm::PtrVar& tok, const rvm::PtrVar& next,
                                const rvm::PtrVar& end) {
  const rvm::PtrVar p = r.ptr_local(next.get());
  if (!past_one(r, u, p, p) || !r.same(p, end)) return false;
  if (u.prev_kind.get(r) == u.spelled_kind.get(r) && word_before_in(r, u, tok.get(), u.letter_names)) return true;
  uint32_t t = r.token_before(tok.get(), u.inp);
  for (int k = 0; k < kMaxInputRun && r.token_is(t, u.letter); ++k) t = r.token_before(rvm::tok_left(t), u.inp);
  if (t != 0 && r.token_is(t, u.slash)) return true;
  return next_is(r, u, p, u.slash) && past_one(r, u, p, p) && next_is(r, u, p, u.letter);
}

template <class U>
bool slash(rvm::Rule& r, const U& u, rvm::PtrVar tok, rvm::PtrVar next) {
  if (!next_is(r, u, tok, u.slash)) return false;
  past_one(r, u, tok, next);
  if constexpr (requires { u.alone_before; }) {
    if (u.language.get(r) == u.italian.get(r)) {
      const rvm::PtrVar after = r.ptr_local();
      for (const rvm::use::Text& t : u.alone_before) {
        after.set(r, next.get());
        if (r.consume(t, after) && r.call(u.end_of_word, after)) return true;
      }
    }
  }
  const bool in_address = u.reproc_active.get(r) == u.reproc_address.get(r);
  bool repeat = false, measured = false;
  if constexpr (requires { u.repeat_words; }) {
    // A tyre's size, and a size's or a setting's pair (taille 38/40,
    // thermostat 5/6), say nothing for the slash (barre oblique was said);
    // a bet's odds are the first number against the second (cote 3/1:
    // trois contre un).
    const Pair pair = in_address ? Pair::none : pair_after_word(r, u, tok, next);
    if (pair == Pair::tenths) {
      // The ten goes with the slash: the tenths' word stands for both.
      const rvm::PtrVar ten_end = r.ptr_local(next.get());
      r.consume(u.ten, ten_end);
      r.insert(u.singular.get(r) != 0 ? u.tenth : u.tenths, tok, ten_end);
      u.kind.set(r, u.ptk_slash.get(r));
      next.set(r, ten_end.get());
      return true;
    }
    // The shutter's second after its speed comes first: after au the
    // scale's ordinal took it, and the s was read as siècle (au 1/250 s).
    if (!in_address && (shutter_speed(r, u, tok, next) || scale_without_ending(r, u, tok, next))) {
      u.kind.set(r, u.ptk_slash.get(r));
      return true;
    }
    const bool range =
        !in_address &&
        (range_before_currency(r, u, tok, next) || definition_at_rate(r, u, tok, next) ||
         ages_before_years(r, u, next));
    if (range || (!in_address && price_per_amount(r, u, tok, next))) {
      r.insert(range ? u.range : u.per_amount, tok, next);
      u.kind.set(r, u.ptk_slash.get(r));
      return true;
    }
    if (pair != Pair::none ||
        (!in_address && (tyre_size(r, u, next) || hours_pair(r, u, next) || aperture(r, u, tok, next) ||
                         before_ordinal(r, u, next)))) {
      r.insert(pair == Pair::odds ? u.odds : u.after, tok, next);
      u.kind.set(r, u.ptk_slash.get(r));
      return true;
    }
    repeat = !in_address && (repeat_after_slash(r, u, tok, next) || mark_after_slash(r, u, tok, next));
    if (repeat) u.slash_mode.set(r, u.slash_repeat.get(r));
    // Its name is the measure's, as before a unit the slash's own test
    // gives it; the unit after the number is read after that number.
    if (!in_address && !repeat && rate_per_decimal_measure(r, u, tok, next)) {
      u.slash_mode.set(r, u.slash_measure.get(r));
      measured = true;
    }
  }
  bool sizes = false, listed = false;
  if (!in_address && !repeat && !measured) {
    // Letters after it that end a word: a unit ("km/h") or a word of its own.
    const rvm::PtrVar end = r.ptr_local();
    end.set(r, next.get());
    const bool letters = over_run(r, u, end, u.letter) > 0;
    if (letters && r.call(u.end_of_word, end)) {
      if constexpr (requires { u.french; }) sizes = sizes_around_slash(r, u, next, end);
      bool per = false;
      if constexpr (requires { u.measure_words; }) per = !sizes && measure_per_thing(r, u, tok, next);
      listed = !sizes && letters_listed_about_slash(r, u, tok, next, end);
      if (sizes || listed || !(per || r.call(u.measure, next, end))) r.insert_after(u.after, next);
    } else if (letters && (next_is(r, u, end, u.squared) || next_is(r, u, end, u.cubed))) {
      // A unit with its power sign ("l/m²", "m/s²"): the letters are the
      // unit the slash is read before, and the unit with its sign is read
      // as it is after a number. Letters that are no unit stay as they were.
      const rvm::PtrVar sign_end = r.ptr_local();
      if (past_one(r, u, end, sign_end) && r.call(u.end_of_word, sign_end)) r.call(u.measure, next, end);
    } else if constexpr (requires { u.repeat_words; }) {
      if (!letters) rate_over_span(r, u, tok, next);
    }
  }
  r.call(u.char_name, tok, next);
  r.call(u.separate, next);
  // Between sizes or listed letters the slash parts a list: the letters
  // after it are spelled as the ones before it were, not read as a unit
  // shared out over.
  u.kind.set(r, sizes || listed ? u.spelled_kind.get(r) : u.ptk_slash.get(r));
  // A dash right after the slash's name is the minus of the number after
  // it (+750/-750 m, 5/-10), where it was dropped after the name's word.
  u.sign_name_end.set(r, next.get());
  // The word before the slash is contrasted with the one after it.
  const rvm::PtrVar w = r.ptr_local();
  if (r.on_stream(tok.get(), u.word) && r.scan(tok, u.word, rvm::leftwards) && r.token_next(u.word) &&
      r.over_token() && r.keep_scan(w)) {
    const rvm::ShortVar level = r.short_local(u.level.get(r));
    if (r.call(u.mark_stress, w, level)) r.call(u.mark_annot, w, tok);
  }
  return true;
}

#define QUOTE_MARK_USES(X)                   \
  X(Stream, inp, "inp")                      \
  X(Value, dquote, "inp.name=\"")            \
  X(Value, quote, "inp.name='")              \
  X(Value, left_dquote, "inp.name=\x93")     \
  X(Value, backquote, "inp.name=`")          \
  X(Value, right_dquote, "inp.name=\x94")    \
  X(Value, left_guillemet, "inp.name=\xab")  \
  X(Value, right_guillemet, "inp.name=\xbb")
RVM_USES(QuoteMarkUses, QUOTE_MARK_USES);

// Quotation marks are never spoken.
template <class U>
bool quote_mark(rvm::Rule& r, const U& u, rvm::PtrVar tok, rvm::PtrVar next) {
  for (const auto* v : {&u.dquote, &u.quote, &u.left_dquote, &u.backquote, &u.right_dquote, &u.left_guillemet,
                        &u.right_guillemet})
    if (next_is(r, u, tok, *v)) return past_one(r, u, tok, next);
  return false;
}

// The programs whose number readers say the inch after a number's digits
// say it after a vulgar fraction's sign standing alone too (a ½" pipe, a
// ¾" valve): the sign has been named by its words, the last of them one of
// the parts' (half, quarters), and the double quote against them, with no
// quotation open, is the inch, where it went unsaid as a quotation's mark.
#define PART_INCH_QUOTE_USES(X)                 \
  QUOTE_MARK_USES(X)                            \
  X(Stream, word, "word")                       \
  X(Text, double_quote, "part_inch.mark")       \
  X(Text, blank, "blank")                       \
  X(Text, inch, "part_inch.inch")               \
  X(Set, parts, "part_inch.parts")              \
  X(Short, kind, "token_kind")                  \
  X(Short, named_kind, "tk_single_char")
RVM_USES(PartInchQuoteUses, PART_INCH_QUOTE_USES);
// A language that counts a part of a unit through a preposition after
// some parts (tre quarti di pollice, un quarto di pollice; mezzo pollice)
// names those parts (parts_of, among the parts) and the inch's words
// after them (inch_of).
#define PART_INCH_OF_QUOTE_USES(X)              \
  PART_INCH_QUOTE_USES(X)                       \
  X(Set, parts_of, "part_inch.parts_of")        \
  X(Text, inch_of, "part_inch.of_inch")
RVM_USES(PartInchOfQuoteUses, PART_INCH_OF_QUOTE_USES);

template <class U>
bool part_inch_quote_mark(rvm::Rule& r, const U& u, rvm::PtrVar tok, rvm::PtrVar next) {
  if (word_before_in(r, u, tok.get(), u.parts) && inch_quote_at(r, u.inp, u.double_quote, u.blank, true, tok.get())) {
    const rvm::PtrVar end = r.ptr_local(rvm::tok_right(r.next_token(tok.get(), u.inp)));
    const rvm::use::Text* inch = &u.inch;
    if constexpr (requires { u.parts_of; })
      if (word_before_in(r, u, tok.get(), u.parts_of)) inch = &u.inch_of;
    if (!r.insert(*inch, tok, end)) return false;
    // Built into words as a character's name is.
    u.kind.set(r, u.named_kind.get(r));
    next.set(r, end.get());
    return true;
  }
  return quote_mark(r, u, tok, next);
}

#define APOSTROPHE_USES(X)                         \
  X(Stream, inp, "inp")                            \
  X(Value, quote, "inp.name='")                    \
  X(Value, blank, "inp.name= ")                    \
  X(Value, letter, "inp.character_type=letter")    \
  X(Value, undefined, "inp.character_type=undefined") \
  X(Set, endings, "endings_after_apostrophe")      \
  X(Ptr, rvm_start, "rvm_start")                   \
  X(Ptr, input_end, "input_end")                   \
  X(Short, language, "current_language")           \
  X(Short, english, "lang_english")                \
  X(Short, kind, "token_kind")                     \
  X(Short, letters, "tk_letters")                  \
  X(Rule, by_name, "single_chars")                 \
  X(Rule, end_of_word, "end_of_word")              \
  X(Rule, lowercase, "convert_to_lowercase")
RVM_USES(ApostropheUses, APOSTROPHE_USES);

bool apostrophe(rvm::Rule& r, const ApostropheUses& u, rvm::PtrVar tok, rvm::PtrVar next) {
  if (!next_is(r, u, tok, u.quote)) return false;
  past_one(r, u, tok, next);
  const bool alone_left = prev_is(r, u, tok, u.blank) || r.same(tok, u.rvm_start);
  const bool alone_right = next_is(r, u, next, u.blank) || r.same(next, u.input_end);
  if (alone_left && alone_right) return r.call(u.by_name, tok, next);
  const rvm::PtrVar end = r.ptr_local();
  end.set(r, next.get());
  const bool letters = over_run(r, u, end, u.letter) > 0;
  if (u.language.get(r) == u.english.get(r) && letters && r.call(u.end_of_word, end) &&
      r.in_set(u.endings, u.inp, tok, end)) {
    r.call(u.lowercase, next, end);
    u.kind.set(r, u.letters.get(r));
    return true;
  }
  // Part of the word: no longer punctuation. English takes a doubled one
  // before it out of the letters with the letters after them; elsewhere
  // two apostrophes are a quotation typed without its double quote
  // (''casa''), and the letters after them stay a word to read.
  const rvm::PtrVar before = r.ptr_local();
  if (u.language.get(r) == u.english.get(r) && prev_is(r, u, tok, u.quote) && r.scan(tok, u.inp, rvm::leftwards) &&
      r.over_token() && r.keep_scan(before))
    r.mark(u.undefined, before, end);
  r.mark(u.undefined, tok, next);
  return true;
}

#define INVERTED_USES(X)                   \
  X(Stream, inp, "inp")                    \
  X(Value, exclamation, "inp.name=\xa1")   \
  X(Value, question, "inp.name=\xbf")      \
  X(Short, language, "current_language")   \
  X(Short, spanish, "lang_spanish")         \
  X(Rule, by_name, "single_chars")
RVM_USES(InvertedUses, INVERTED_USES);

bool span_inverted_punct(rvm::Rule& r, const InvertedUses& u, rvm::PtrVar tok, rvm::PtrVar next) {
  if (!next_is(r, u, tok, u.exclamation) && !next_is(r, u, tok, u.question)) return false;
  past_one(r, u, tok, next);
  if (u.language.get(r) == u.spanish.get(r)) return true;
  return r.call(u.by_name, tok, next);
}

#define MISC_CHARS_USES(X)                       \
  X(Stream, inp, "inp")                          \
  X(Value, unassigned, "inp.name=\x81")          \
  X(Value, no_break_space, "inp.name=\xa0")      \
  X(Value, dollar, "inp.name=$")                 \
  X(Value, euro, "inp.name=\x80")                \
  X(Value, pound, "inp.name=\xa3")               \
  X(Short, dollar_kind, "dollar_sign_kind")      \
  X(Short, ck_other, "ck_other")                 \
  X(Short, ck_sign, "ck_sign")                   \
  X(Short, language, "current_language")         \
  X(Short, korean, "lang_korean")                \
  X(Rule, money, "convert_monetary_exp")         \
  X(Rule, by_name, "single_chars")
RVM_USES(MiscCharsUses, MISC_CHARS_USES);
// English reads a hyphen between an amount and the digits after it as a
// range ($10-20, "ten dollars to twenty"), whatever words stand around
// it: the number readers' hyphen, told it is one. Left to the dash rules
// it would be named as the minus of the digits after it.
#define ENGLISH_MISC_CHARS_USES(X)              \
  MISC_CHARS_USES(X)                            \
  X(Value, hyphen, "inp.name=-")                \
  X(Value, digit, "inp.character_type=digit")   \
  X(Short, hyphen_reading, "hyphen_reading")    \
  X(Short, hyphen_range, "hyphen_range")        \
  X(Rule, hyphen_between, "hyphen_between_nums")
RVM_USES(EnglishMiscCharsUses, ENGLISH_MISC_CHARS_USES);

// Every character no other handler took is at least read by its name,
// but for the no-break space: a blank that only keeps its two neighbours
// on one line, it parts two words as the blank does and says nothing (a
// program with a name for it read that name between two words of a text
// pasted from a web page).
template <class U>
bool misc_chars(rvm::Rule& r, const U& u, rvm::PtrVar tok, rvm::PtrVar next) {
  if (next_is(r, u, tok, u.unassigned) || next_is(r, u, tok, u.no_break_space)) return past_one(r, u, tok, next);
  const rvm::use::Short* kind = nullptr;
  if (next_is(r, u, tok, u.dollar))
    kind = &u.dollar_kind;
  else if (next_is(r, u, tok, u.euro))
    kind = &u.ck_other;
  else if (next_is(r, u, tok, u.pound) && u.language.get(r) != u.korean.get(r))
    kind = &u.ck_sign;
  if (!past_one(r, u, tok, next)) return true;
  if (kind != nullptr) {
    const rvm::ShortVar currency = r.short_local(kind->get(r)), dollar_type = r.short_local(0);
    const rvm::PtrVar end = r.ptr_local();
    end.set(r, next.get());
    if (r.call(u.money, next, end, currency, dollar_type)) {
      if constexpr (requires { u.hyphen_between; }) {
        // The amount after the hyphen may carry its own sign ($5-$10).
        const rvm::PtrVar after = r.ptr_local();
        if (next_is(r, u, end, u.hyphen) && past_one(r, u, end, after) &&
            (next_is(r, u, after, u.digit) ||
             (currency_sign_next(r, u, after) && past_one(r, u, after, after) && next_is(r, u, after, u.digit)))) {
          u.hyphen_reading.set(r, u.hyphen_range.get(r));
          r.call(u.hyphen_between, next, end);
        }
      }
      next.set(r, end.get());
      return true;
    }
  }
  r.call(u.by_name, tok, next);
  return true;
}

#define SINGLE_TOKEN_USES(X)                  \
  X(Stream, inp, "inp")                       \
  X(Value, blank, "inp.name= ")               \
  X(Value, punct, "inp.character_type=punct") \
  X(Ptr, input_end, "input_end")              \
  X(Rule, by_name, "single_chars")
RVM_USES(SingleTokenUses, SINGLE_TOKEN_USES);

// Spells the whole token, punctuation included, up to the next blank. A
// mark that ends the text is the sentence's end, not a character of the
// token: it is left to the sentence.
bool single_chars_token(rvm::Rule& r, const SingleTokenUses& u, rvm::PtrVar tok, rvm::PtrVar next) {
  if (r.scan(tok, u.inp, rvm::rightwards)) {
    const rvm::PtrVar p = r.ptr_local();
    spelled_token_end(r, u, tok, p);
    next.set(r, p.get());
  }
  r.call(u.by_name, tok, next);
  return true;
}

#define NON_PHRASE_PAUSE_USES(X)           \
  X(Stream, phone, "phone")                \
  X(Field, duration, "phone.duration")     \
  X(Text, marker, "phrase_end_mark")       \
  X(Text, pause, "anno.pause_phone")
RVM_USES(NonPhrasePauseUses, NON_PHRASE_PAUSE_USES);

// Two phrase-end markers with the pause between them: a pause that
// sentence and phrase building do not take for a break.
bool insert_non_phrase_pause(rvm::Rule& r, const NonPhrasePauseUses& u, rvm::PtrVar p, rvm::ShortVar duration) {
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local();
  r.insert_before(u.marker, p);
  r.keep_left(a);
  r.insert_before(u.marker, a);
  r.keep_left(b);
  if (!r.insert(u.pause, b, a)) return false;
  r.mark(u.duration, duration.get(), b, a);
  return true;
}

}  // namespace

RVM_SHARED(beg_of_word);
RVM_SHARED(bracket);
RVM_SHARED_AS(parenthesis, parenthesis<ParenthesisUses>);
RVM_SHARED(hyphen);
RVM_SHARED(longdash);
RVM_SHARED_AS(shortdash, shortdash<ShortdashUses>);
RVM_SHARED(slash_before_measure);
RVM_SHARED(mark_word_str_annot);
RVM_SHARED_AS(slash, slash<SlashUses>);
namespace french_form {
RVM_SHARED_AS(parenthesis, parenthesis<FrenchParenthesisUses>);
RVM_SHARED_AS(shortdash, shortdash<FrenchShortdashUses>);
// The mark's test reads its totals and the words before the number with
// cells of its own, and so do the tests of a pair after its word, of two
// counts of hours, of an aperture, of a model's scale, of a shutter's
// speed and of a second odds after their join.
RVM_SHARED_DECL(slash);
constexpr ::rvm::SharedRule slash_rule = ::rvm::shared_rule<slash<FrenchSlashUses>, 64>("slash");
}  // namespace french_form
namespace italian_form {
RVM_SHARED_AS(slash, slash<ItalianSlashUses>);
RVM_SHARED_AS(shortdash, shortdash<ItalianShortdashUses>);
}  // namespace italian_form
namespace plain_form {
RVM_SHARED_AS(parenthesis, parenthesis<PlainParenthesisUses>);
}  // namespace plain_form
RVM_SHARED_AS(quote_mark, quote_mark<QuoteMarkUses>);
namespace part_inch_form {
RVM_SHARED_AS(quote_mark, part_inch_quote_mark<PartInchQuoteUses>);
}  // namespace part_inch_form
namespace part_inch_of_form {
RVM_SHARED_AS(quote_mark, part_inch_quote_mark<PartInchOfQuoteUses>);
}  // namespace part_inch_of_form
RVM_SHARED(apostrophe);
RVM_SHARED(span_inverted_punct);
RVM_SHARED_AS(misc_chars, misc_chars<MiscCharsUses>);
namespace english_form {
RVM_SHARED_AS(misc_chars, misc_chars<EnglishMiscCharsUses>);
// The meridiem's and the dates' range tests each walk the words about the
// dash with cells of their own.
RVM_SHARED_DECL(shortdash);
constexpr ::rvm::SharedRule shortdash_rule = ::rvm::shared_rule<shortdash<EnglishShortdashUses>, 12>("shortdash");
}  // namespace english_form
RVM_SHARED(single_chars_token);
RVM_SHARED(insert_non_phrase_pause);

}  // namespace lang_common::text
