// Digit groups said one digit at a time: a number to dial or an account's
// groups, which the number readers would take for thousands (3333 4444)
// or a range (3333-4444). The groups are runs of digits parted by blanks
// or by one hyphen. The view names the input stream inp, its digit type
// (Value digit_type), the blank (Text or Value blank) and the hyphen (Text
// hyphen).
#pragma once

#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"

namespace lang_common::text::numbers {

// The character is the view's blank, named by its one character (Text)
// or by its value (Value).
inline bool is_blank_char(const rvm::Rule& r, uint32_t c, const rvm::use::Text& blank) {
  return r.token_named(c, blank);
}
inline bool is_blank_char(const rvm::Rule& r, uint32_t c, const rvm::use::Value& blank) {
  return r.token_is(c, blank);
}

// The position past the blanks at pos.
template <class U>
uint32_t past_blank_run(const rvm::Rule& r, const U& u, uint32_t pos) {
  for (int n = 0; n < kMaxInputRun; ++n) {
    const uint32_t c = char_after(r, u.inp, pos);
    if (c == 0 || !is_blank_char(r, c, u.blank)) break;
    pos = past(c);
  }
  return pos;
}

// The position before the blanks left of pos.
template <class U>
uint32_t before_blank_run(const rvm::Rule& r, const U& u, uint32_t pos) {
  for (int n = 0; n < kMaxInputRun; ++n) {
    const uint32_t c = char_before(r, u.inp, pos);
    if (c == 0 || !is_blank_char(r, c, u.blank)) break;
    pos = before(c);
  }
  return pos;
}

// The end of a number whose first group's digits end at pos: past its
// groups of three after the group mark (1,500; 1.500) and its decimals
// after the decimal mark (1.8; 0,6), which a reader asking for the word
// after the number, or for what stands between two numbers, looks past.
// The marks are the program's own (English 1,500.5, Portuguese 1.500,5).
template <class U>
uint32_t past_groups_and_decimals(const rvm::Rule& r, const U& u, uint32_t pos, const rvm::use::Text& group_mark,
                                  const rvm::use::Text& decimal_mark) {
  constexpr int kDigitsOfAGroup = 3;
  for (uint32_t at = 0, end = 0, n = 0; n < kMaxInputRun && spells(r, u.inp, pos, group_mark, &at) &&
                                        digit_run(r, u, at, &end, kDigitsOfAGroup + 1) == kDigitsOfAGroup;
       ++n)
    pos = end;
  uint32_t decimals = 0, end = 0;
  if (spells(r, u.inp, pos, decimal_mark, &decimals) && digit_run(r, u, decimals, &end) > 0) pos = end;
  return pos;
}

// A pair of numbers that stands alone in brackets right after a word
// that test takes (test(word start, word end)): the first number, from
// first, opens the bracket and the second, ending at second_end (past its
// groups and decimals), closes it, blanks allowed between, and the
// phrase's end mark the bracket put before the first. Where a reader
// leaves a round number's zeros standing after its words (fünfhundert00,
// read so far), trailing names that zero, which the word ends before.
// The view names the brackets (Value open_bracket, close_bracket), the
// mark (Text phrase_end_mark) and the blank.
template <class U, class Test>
bool pair_in_brackets_after_by(rvm::Rule& r, const U& u, uint32_t first, uint32_t second_end,
                               const rvm::use::Value& letter, Test test,
                               const rvm::use::Value* trailing = nullptr) {
  uint32_t open_end = before_blank_run(r, u, first), mark = 0;
  if (spells_before(r, u.inp, open_end, u.phrase_end_mark, &mark)) open_end = before_blank_run(r, u, mark);
  const uint32_t open = char_before(r, u.inp, open_end);
  const uint32_t close = char_after(r, u.inp, past_blank_run(r, u, second_end));
  if (open == 0 || close == 0 || !r.token_is(open, u.open_bracket) || !r.token_is(close, u.close_bracket))
    return false;
  uint32_t word_end = before_blank_run(r, u, before(open));
  for (int n = 0; trailing != nullptr && n < kMaxInputRun; ++n) {
    const uint32_t c = char_before(r, u.inp, word_end);
    if (c == 0 || !r.token_is(c, *trailing)) break;
    word_end = before(c);
  }
  uint32_t word_start = word_end;
  for (int n = 0; n < kMaxInputRun; ++n) {
    const uint32_t c = char_before(r, u.inp, word_start);
    if (c == 0 || !r.token_is(c, letter)) break;
    word_start = before(c);
  }
  return word_start != word_end && test(word_start, word_end);
}

// Such a pair after a word of the set (sodium 138 mmol/L (135-145):
// liter, the unit's last word as read by then).
template <class U>
bool pair_in_brackets_after(rvm::Rule& r, const U& u, uint32_t first, uint32_t second_end,
                            const rvm::use::Value& letter, const rvm::use::Set& words) {
  return pair_in_brackets_after_by(r, u, first, second_end, letter, [&](uint32_t word_start, uint32_t word_end) {
    return r.in_set(words, u.inp, r.ptr_local(word_start), r.ptr_local(word_end));
  });
}

// The first digit of the group after a group ending at pos, past a hyphen
// or blanks (3333-4444, 98765 4321); 0 where none follows.
template <class U>
uint32_t next_digit_group(const rvm::Rule& r, const U& u, uint32_t pos) {
  uint32_t e = 0;
  const uint32_t at = spells(r, u.inp, pos, u.hyphen, &e) ? e : past_blank_run(r, u, pos);
  return at != pos && is_digit_at(r, u, at) ? at : 0;
}

// Each group from first on is spelled by the program's character rule
// (spell), digit by digit; the second group starts at second when given
// (past an area code's bracket), else where next (the first digit of the
// group after one ending at a position, 0 for none) finds it. last comes
// back after the last group.
template <class U, class Next>
void spell_digit_groups_by(rvm::Rule& r, const U& u, const rvm::use::Rule& spell, const rvm::PtrVar& first,
                           const rvm::PtrVar& last, uint32_t second, Next next) {
  const rvm::PtrVar from = r.ptr_local(first.get()), to = r.ptr_local();
  for (int n = 0; n < kMaxInputRun; ++n) {
    uint32_t x = 0;
    if (digit_run(r, u, from.get(), &x) == 0) break;
    to.set(r, x);
    r.call(spell, from, to);
    last.set(r, to.get());
    const uint32_t after = n == 0 && second != 0 ? second : next(to.get());
    if (after == 0) break;
    from.set(r, after);
  }
}

// The groups parted by blanks or one hyphen (a number to dial).
template <class U>
void spell_digit_groups(rvm::Rule& r, const U& u, const rvm::use::Rule& spell, const rvm::PtrVar& first,
                        const rvm::PtrVar& last, uint32_t second = 0) {
  spell_digit_groups_by(r, u, spell, first, last, second,
                        [&](uint32_t pos) { return next_digit_group(r, u, pos); });
}

// A number to dial after a plus and its country's code (+49 30 1234567,
// +34 912345678, +358 40 123 4567): the sign's word stands before the
// code by now (plus_word, as the program's text has it, its blanks with
// it), and the code's groups and those after it, parted by blanks, hold
// nine digits or more, one group of them long_group digits or more. Read
// as amounts the subscriber's digits were millions. Groups of pairs alone
// (+33 1 23 45 67 89) stay the pairs they are read as; a language that
// says every such number digit by digit asks for a group of one. The view
// names the input stream inp, its digit type and the blank.
inline constexpr int kFewestDialledDigits = 9, kLongDialledGroup = 4;

// The brackets of the trunk zero a number written for callers at home and
// abroad keeps after its country's code (+49 (0)30 1234567), as the
// program's input names them.
struct TrunkZeroBrackets {
  const rvm::use::Value& open;
  const rvm::use::Value& close;
};

// The first digit of the group after a dialled group ending at pos: past
// blanks, and where brackets are given, into a bracketed trunk zero's
// digits and out past its closing bracket (and blanks) again; 0 where no
// group follows. Read on their own the closing bracket was named.
template <class U>
uint32_t next_dialled_group(const rvm::Rule& r, const U& u, uint32_t pos, const TrunkZeroBrackets* brackets) {
  uint32_t at = past_blank_run(r, u, pos);
  if (brackets != nullptr) {
    if (const uint32_t c = char_after(r, u.inp, at); c != 0 && r.token_is(c, brackets->open)) {
      at = past(c);
    } else if (const uint32_t d = char_after(r, u.inp, pos); d != 0 && r.token_is(d, brackets->close)) {
      at = past_blank_run(r, u, past(d));
    }
  }
  return at != pos && is_digit_at(r, u, at) ? at : 0;
}

template <class U>
bool dialled_after_country_plus(const rvm::Rule& r, const U& u, uint32_t start, const rvm::use::Text& plus_word,
                                int long_group = kLongDialledGroup, const TrunkZeroBrackets* brackets = nullptr) {
  if (!spells_before(r, u.inp, start, plus_word)) return false;
  int digits = 0;
  bool has_long_group = false;
  uint32_t at = start;
  for (int n = 0; n < kMaxInputRun; ++n) {
    uint32_t group_end = 0;
    const int run = digit_run(r, u, at, &group_end);
    if (run == 0) break;
    digits += run;
    has_long_group = has_long_group || run >= long_group;
    const uint32_t next = next_dialled_group(r, u, group_end, brackets);
    if (next == 0) break;
    at = next;
  }
  return digits >= kFewestDialledDigits && has_long_group;
}

// The groups of such a number, digit by digit, a bracketed trunk zero's
// brackets unsaid.
template <class U>
void spell_dialled_groups(rvm::Rule& r, const U& u, const rvm::use::Rule& spell, const rvm::PtrVar& first,
                          const rvm::PtrVar& last, const TrunkZeroBrackets* brackets) {
  spell_digit_groups_by(r, u, spell, first, last, 0,
                        [&](uint32_t pos) { return next_dialled_group(r, u, pos, brackets); });
}

// A book's check digit ten, written as the letter X, as the last group
// after a hyphen (ISBN 0-8044-2957-X): where the groups end at last, the hyphen and that letter
// (check, the capital the program's text writes) with no letter or digit
// after it are spelled as the letter's name, the hyphen unsaid, and last
// comes past it. Read on their own the hyphen was named or the letter
// taken for a product's times or a Roman ten. The view names the input
// stream inp, its digit type and the hyphen.
template <class U>
void spell_check_letter(rvm::Rule& r, const U& u, const rvm::use::Rule& spell, const rvm::use::Text& check,
                        const rvm::use::Value& letter, const rvm::PtrVar& last) {
  uint32_t at = 0;
  if (!spells(r, u.inp, last.get(), u.hyphen, &at)) return;
  const uint32_t c = char_after(r, u.inp, at);
  if (c == 0 || !r.token_named(c, check)) return;
  if (const uint32_t next = char_after(r, u.inp, past(c));
      next != 0 && (r.token_is(next, letter) || is_digit_at(r, u, past(c))))
    return;
  const rvm::PtrVar from = r.ptr_local(at), to = r.ptr_local(past(c));
  r.call(spell, from, to);
  last.set(r, to.get());
}

// A book's number after its ISBN (ISBN 978-3-16-148410-0, ISBN
// 88-04-12345-6, ISBN 9788804123456): the letters stand before it as the
// spelling left them (spelled, the program's own names: i esse bi enne),
// set apart from it by a blank, with no letter before them. Its groups,
// parted by hyphens, are spelled one after the other, digit by digit, the
// hyphens unsaid, and a check digit X after them as its letter (check);
// read as amounts they were hundreds and thousands with the hyphen named,
// or one large number. A program whose spelling sets the names apart by
// a blank of its own asks first whether the text had one. last comes back
// after the last group. The view names what spell_digit_groups needs.
inline constexpr int kMostIsbnGroups = 5;
template <class U>
bool spell_isbn_groups(rvm::Rule& r, const U& u, const rvm::use::Rule& spell, const rvm::use::Text& spelled,
                       const rvm::use::Text& check, const rvm::use::Value& letter, const rvm::PtrVar& first,
                       const rvm::PtrVar& last) {
  const uint32_t names_end = before_blank_run(r, u, first.get());
  uint32_t names = 0;
  if (names_end == first.get() || !spells_before(r, u.inp, names_end, spelled, &names)) return false;
  if (const uint32_t c = char_before(r, u.inp, names); c != 0 && r.token_is(c, letter)) return false;
  int groups = 0;
  spell_digit_groups_by(r, u, spell, first, last, 0, [&](uint32_t pos) -> uint32_t {
    uint32_t at = 0;
    return ++groups < kMostIsbnGroups && spells(r, u.inp, pos, u.hyphen, &at) && is_digit_at(r, u, at) ? at : 0;
  });
  spell_check_letter(r, u, spell, check, letter, last);
  return true;
}

}  // namespace lang_common::text::numbers
