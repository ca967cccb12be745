// The readers of a digit token that programs of other number words bind
// too: the entry and the order of its readings, the hyphen between two
// numbers, the letters after a number, the steps of a digit span's
// reading, a number too long to read spelled out, and the digits of a
// number written in groups. Each names only
// what it reads, so that a program with digit readers of its own binds it.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/list_item.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

using namespace numbers;

// The entry names only what it reads, so that a program whose own digit
// readers stand behind the hook binds it without the English readers'
// names; a program that reads no letters after a number (French) binds
// it without the trailing letters' reader.
#define DIGITS_TO_WORDS_ENTRY_USES(X)                     \
  X(Stream, inp, "inp")                                   \
  X(Value, digit_type, "inp.character_type=digit")        \
  X(Short, kind, "token_kind")                            \
  X(Short, tk_number, "tk_number")                        \
  X(Text, list_pause, "number.list_pause")                \
  X(Rule, lang_digits, "convert_lang_digits_to_words")    \
  X(Rule, hyphen_between, "hyphen_between_nums")          \
  X(Rule, separate, "separate_tokens")                    \
  LIST_ITEM_USES(X)
#define DIGITS_TO_WORDS_USES(X)                         \
  DIGITS_TO_WORDS_ENTRY_USES(X)                         \
  X(Text, joiner, "number.joiner")                      \
  X(Text, joiner_words, "number.joiner_words")          \
  X(Rule, trailing_letters, "process_trailing_letters")
RVM_USES(DigitsToWordsUses, DIGITS_TO_WORDS_USES);
RVM_USES(DigitsToWordsEntryUses, DIGITS_TO_WORDS_ENTRY_USES);
// A program that reads no letters after a number but joins two numbers
// by the x (French 30x40: fois) binds the entry with the joiner.
#define JOINING_DIGITS_TO_WORDS_USES(X)                 \
  DIGITS_TO_WORDS_ENTRY_USES(X)                         \
  X(Text, joiner, "number.joiner")                      \
  X(Text, joiner_words, "number.joiner_words")
RVM_USES(JoiningDigitsToWordsUses, JOINING_DIGITS_TO_WORDS_USES);
// English writes the dimension's x in capitals too (9X13, 4X4); a program
// that binds this form gives the capital joiner, and the screen's lines
// whose letter is no unit after them (1080p, 720p: no pence).
#define ENGLISH_DIGITS_TO_WORDS_USES(X)              \
  DIGITS_TO_WORDS_USES(X)                            \
  X(Text, joiner_capital, "number.joiner_capital")   \
  X(Set, line_letters, "letters_after_lines")        \
  X(Set, video_lines, "video_lines")                 \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(EnglishDigitsToWordsUses, ENGLISH_DIGITS_TO_WORDS_USES);

template <class U>
bool digits_to_words(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  const uint32_t first = char_after(r, u.inp, start.get());
  if (first == 0 || !r.token_is(first, u.digit_type) || char_after(r, u.inp, past(first)) == 0) return false;
  u.kind.set(r, u.tk_number.get(r));
  // A list item's number is read with a pause after it, not a sentence's
  // end: its period becomes the pause before the readers look at it.
  uint32_t digits_end = 0;
  digit_run(r, u, start.get(), &digits_end);
  if (const uint32_t period = list_item_period(r, u, digits_end); period != 0) {
    const rvm::PtrVar from = at(r, before(period)), to = at(r, past(period));
    r.insert(u.list_pause, from, to);
  }
  // A screen's lines before their letter (1080p): the letter is left to be
  // read on its own, where after another number it may be an amount (5p).
  bool lines = false;
  if constexpr (requires { u.video_lines; }) {
    const uint32_t c = char_after(r, u.inp, digits_end);
    if (c != 0) {
      const rvm::PtrVar digits = at(r, start.get()), letter = at(r, digits_end), after = at(r, past(c));
      lines = r.in_set(u.video_lines, u.inp, digits, letter) && r.in_set(u.line_letters, u.inp, letter, after) &&
              r.call(u.end_of_word, after);
    }
  }
  r.call(u.lang_digits, start, end);
  if (r.call(u.hyphen_between, start, end)) return true;
  if constexpr (requires { u.trailing_letters; }) {
    if (!lines && r.call(u.trailing_letters, start, end, end)) return true;
  }
  // Two numbers joined by the x alone (9x13) are a dimension, read as
  // after a unit's letters (3mx4); split off, the x would be a letter.
  if constexpr (requires { u.joiner_words; }) {
    if (join_numbers(r, u, end)) return true;
  }
  r.call(u.separate, end);
  return true;
}

// The hyphen's reader names only what it reads, so that a program with
// digit readers of its own binds it without the English readers' names.
#define HYPHEN_BETWEEN_USES(X)                           \
  X(Stream, inp, "inp")                                  \
  X(Value, digit_type, "inp.character_type=digit")       \
  X(Value, letter_type, "inp.character_type=letter")     \
  X(Text, hyphen, "number.hyphen")                       \
  X(Text, token_separator, "token_separator")            \
  X(Short, kind, "token_kind")                           \
  X(Short, tk_number_hyphen, "tk_number_hyphen")         \
  X(Short, number_kind, "number_kind")                   \
  X(Short, year_number, "year_number")                   \
  X(Short, hyphen_reading, "hyphen_reading")             \
  X(Short, hyphen_range, "hyphen_range")                 \
  X(Short, language, "current_language")                 \
  X(Short, english, "lang_english")                      \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Rule, lang_hyphen, "lang_hyphen_between_nums")       \
  X(Rule, single_chars, "single_chars")
RVM_USES(HyphenBetweenUses, HYPHEN_BETWEEN_USES);

bool hyphen_between_nums(rvm::Rule& r, const HyphenBetweenUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  uint32_t after_hyphen = 0;
  if (!spells(r, u.inp, end.get(), u.hyphen, &after_hyphen)) return false;
  // In English a word joined on by the hyphen (a 5-year-old, a
  // 1st-century coin) makes a compound, no range: the hyphen is left to
  // the dash rules, which say nothing for a hyphen before a word.
  if (u.language.get(r) == u.english.get(r)) {
    const uint32_t next = char_after(r, u.inp, after_hyphen);
    if (next != 0 && r.token_is(next, u.letter_type)) return false;
  }
  const rvm::PtrVar before_hyphen = at(r, end.get()), after = at(r, after_hyphen);
  uint32_t run_end_mark = 0;
  const int run = digit_run(r, u, after_hyphen, &run_end_mark);
  const rvm::PtrVar run_end = at(r, run_end_mark);
  if (u.language.get(r) == u.english.get(r) && u.number_kind.get(r) == u.year_number.get(r) && run == 4 &&
      r.call(u.end_of_word, run_end)) {
    u.hyphen_reading.set(r, u.hyphen_range.get(r));
  } else {
    r.call(u.lang_hyphen, start, before_hyphen, after, run_end);
  }
  r.call(u.single_chars, before_hyphen, after);
  u.hyphen_reading.set(r, int16_t{0});
  if (u.language.get(r) == u.english.get(r)) u.kind.set(r, u.tk_number_hyphen.get(r));
  r.insert_before(u.token_separator, after);
  end.set(r, after.get());
  return true;
}

// The hyphen between two numbers as the Romance programs read it: a
// pair of four-digit numbers that ends the word (1914-1918) is a span of
// years, whose hyphen the character names read in the mode between
// numbers; any other pair goes to the language's own test. The digits
// after the hyphen are a number of their own.
#define ROMANCE_HYPHEN_USES(X)                               \
  X(Stream, inp, "inp")                                      \
  X(Value, digit_type, "inp.character_type=digit")           \
  X(Text, hyphen, "number.hyphen")                           \
  X(Text, after_hyphen_text, "number.after_hyphen")          \
  X(Short, counted, "last_digit_count")                      \
  X(Short, char_name_mode, "char_name_mode")                 \
  X(Short, between_nums, "char_mode_between_nums")           \
  X(Short, language, "current_language")                     \
  X(Short, french, "lang_french")                            \
  X(Short, italian, "lang_italian")                          \
  X(Short, portuguese, "lang_portuguese")                    \
  X(Short, spanish, "lang_spanish")                          \
  X(Short, finnish, "lang_finnish")                          \
  X(Rule, end_of_word, "end_of_word")                        \
  X(Rule, lang_hyphen, "lang_hyphen_between_nums")           \
  X(Rule, single_chars, "single_chars")
RVM_USES(RomanceHyphenUses, ROMANCE_HYPHEN_USES);

bool romance_hyphen_between_nums(rvm::Rule& r, const RomanceHyphenUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  uint32_t after_hyphen = 0;
  if (!spells(r, u.inp, end.get(), u.hyphen, &after_hyphen) || !is_digit_at(r, u, after_hyphen)) return false;
  const rvm::PtrVar before_hyphen = at(r, end.get()), after = at(r, after_hyphen);
  uint32_t run_end_mark = 0;
  const int run = digit_run(r, u, after_hyphen, &run_end_mark);
  const rvm::PtrVar run_end = at(r, run_end_mark);
  const int16_t language = u.language.get(r);
  const bool romance = language == u.french.get(r) || language == u.italian.get(r) ||
                       language == u.portuguese.get(r) || language == u.spanish.get(r) ||
                       language == u.finnish.get(r);
  if (romance && u.counted.get(r) == 4 && run == 4 && r.call(u.end_of_word, run_end))
    u.char_name_mode.set(r, u.between_nums.get(r));
  else
    r.call(u.lang_hyphen, start, before_hyphen, after, run_end);
  r.call(u.single_chars, before_hyphen, after);
  u.char_name_mode.set(r, int16_t{0});
  r.insert_before(u.after_hyphen_text, after);
  end.set(r, after.get());
  return true;
}

// The letters after a number need no number words, so a program with
// digit readers of its own binds the rule with its own joints.
#define TRAILING_LETTERS_USES(X)                         \
  X(Stream, inp, "inp")                                  \
  X(Value, digit_type, "inp.character_type=digit")       \
  X(Value, letter_type, "inp.character_type=letter")     \
  X(Value, upper, "inp.letcase=upper")                   \
  X(Value, apostrophe, "inp.name='")                     \
  X(Text, letter_joint, "number.letter_joint")           \
  X(Text, joiner, "number.joiner")                       \
  X(Text, joiner_words, "number.joiner_words")           \
  X(Set, capital_units, "number.capital_units")          \
  X(Rule, end_of_word, "end_of_word")                    \
  X(Rule, spell_sequence, "spell_out_sequence")          \
  X(Rule, abbr, "abbr")                                  \
  X(Rule, trailing_period, "process_trailing_period")    \
  X(Stream, char_count, "char_count")                    \
  X(Value, rim_blank, "inp.name= ")                      \
  X(Value, rim_word_letter, "inp.character_type=letter") \
  X(Text, rim_slash, "char.slash")                       \
  X(Text, rim_letter, "char.r")                          \
  X(Text, rim_zed, "char.z")
RVM_USES(TrailingLettersUses, TRAILING_LETTERS_USES);
// English also reads a capital unit before a word that names what it rates
// (a 2A max charger, a 16A fuse: amp): the letter, its word and those words.
#define ENGLISH_TRAILING_LETTERS_USES(X)                      \
  TRAILING_LETTERS_USES(X)                                    \
  X(Set, rated_unit_letters, "number.rated_unit_letters")     \
  X(Set, rated_things, "number.rated_things")                 \
  X(Text, rated_unit, "number.rated_unit")
RVM_USES(EnglishTrailingLettersUses, ENGLISH_TRAILING_LETTERS_USES);
// The English form also knows the capital units that are a unit only after
// a count of at most three digits (a pot's 2L, a drum's 200L): a longer
// number before one is a code (model 1257L), its letter spelled. The count
// is the number's whole, as the cardinal reader counted it.
#define ENGLISH_COUNTED_TRAILING_LETTERS_USES(X)                         \
  ENGLISH_TRAILING_LETTERS_USES(X)                                       \
  X(Set, counted_capital_units, "number.counted_capital_units")          \
  X(Short, digit_total, "digit_count_total")
RVM_USES(EnglishCountedTrailingLettersUses, ENGLISH_COUNTED_TRAILING_LETTERS_USES);
// Castilian names what is rated before the number too, or before a link to
// it (un fusible de 16A: amperios), and says the unit in the singular after
// a lone one; a one that ends the number's words (uno, veintiuno, as the
// reader wrote them before letters) takes the form it has before a noun
// (un amperio, veintiun amperios).
#define RATED_BEFORE_TRAILING_LETTERS_USES(X)                 \
  ENGLISH_TRAILING_LETTERS_USES(X)                            \
  X(Stream, word, "word")                                     \
  X(Set, rated_links, "number.rated_links")                   \
  X(Text, rated_unit_one, "number.rated_unit_one")            \
  X(Text, lone_one, "number.lone_one")                        \
  X(Text, one_form, "number.one_before_unit")
RVM_USES(RatedBeforeTrailingLettersUses, RATED_BEFORE_TRAILING_LETTERS_USES);

// The most digits of a count before a counted capital unit (200L).
inline constexpr int kCountedUnitDigits = 3;

template <class U>
bool process_trailing_letters(rvm::Rule& r, const U& u, rvm::PtrVar number_start, rvm::PtrVar number_end,
                              rvm::PtrVar end) {
  // The letters after the number (no apostrophe among them), longest run
  // first, that end the word.
  uint32_t ends[256];
  int n = 0;
  uint32_t pos = number_end.get();
  for (uint32_t c; n < 256 && (c = char_after(r, u.inp, pos)) != 0 && r.token_is(c, u.letter_type) &&
                   !r.token_is(c, u.apostrophe);) {
    pos = past(c);
    ends[n++] = pos;
  }
  const rvm::PtrVar stop = r.ptr_local();
  bool found = false;
  for (int k = n - 1; k >= 0 && !found; --k) {
    stop.set(r, ends[k]);
    found = r.call(u.end_of_word, stop);
  }
  if (!found) return false;
  bool all_upper = true;
  for (uint32_t p = number_end.get(); p != 0 && r.next_token(p, u.inp) != r.next_token(stop.get(), u.inp);) {
    const uint32_t c = char_after(r, u.inp, p);
    if (!r.token_is(c, u.upper)) all_upper = false;
    p = past(c);
  }
  // A capital that is also a word (A) is the unit it rates only before a
  // word that names what is rated (a 16A fuse, 2A max); elsewhere spelled.
  if constexpr (requires { u.rated_things; }) {
    if (all_upper && r.in_set(u.rated_unit_letters, u.inp, number_end, stop)) {
      const rvm::PtrVar next = r.ptr_local(), next_end = r.ptr_local();
      uint32_t at = stop.get();
      const uint32_t blank = char_after(r, u.inp, at);
      if (blank != 0 && !r.token_is(blank, u.letter_type) && !r.token_is(blank, u.digit_type)) {
        at = past(blank);
        next.set(r, at);
        for (uint32_t c; (c = char_after(r, u.inp, at)) != 0 && r.token_is(c, u.letter_type);) at = past(c);
        next_end.set(r, at);
        bool rated = at != next.get() && r.in_set(u.rated_things, u.inp, next, next_end);
        const rvm::use::Text* unit = &u.rated_unit;
        if constexpr (requires { u.rated_links; }) {
          rated = rated || word_before_in(r, u, number_start.get(), u.rated_things) ||
                  words_before_in(r, u, number_start.get(), u.rated_things, u.rated_links);
          uint32_t one_at = 0;
          if (rated && spells_before(r, u.inp, number_end.get(), u.lone_one, &one_at)) {
            const rvm::PtrVar one = r.ptr_local(one_at);
            if (r.same(one, number_start)) unit = &u.rated_unit_one;
            r.insert(u.one_form, one, number_end);
          }
        }
        if (rated) {
          r.insert_before(u.letter_joint, number_end);
          r.insert(*unit, number_end, stop);
          end.set(r, stop.get());
          return true;
        }
      }
    }
  }
  // A unit written in capitals against its number (4GB, 240V, the scale's
  // C of a temperature, 24C) is read as the unit, as with a blank between:
  // spelled, 4GB was four gee bee. A tyre's speed letter against its load
  // index after the rim (205/55 R16 91V) is spelled: no volts.
  bool code_letter = false;
  if constexpr (requires { u.counted_capital_units; })
    code_letter = u.digit_total.get(r) > kCountedUnitDigits &&
                  r.in_set(u.counted_capital_units, u.inp, number_end, stop);
  if (all_upper && (!r.in_set(u.capital_units, u.inp, number_end, stop) || code_letter ||
                    (n == 1 && tyre_index_at(r, u, number_start.get())))) {
    r.call(u.spell_sequence, number_end, stop);
    end.set(r, stop.get());
    return true;
  }
  r.insert_before(u.letter_joint, number_end);
  const rvm::PtrVar extension = r.ptr_local();
  if (!r.call(u.abbr, number_end, stop, extension)) {
    end.set(r, number_end.get());
    return true;
  }
  r.call(u.trailing_period, number_start, stop, extension);
  join_numbers(r, u, stop);
  end.set(r, stop.get());
  return true;
}

// The reading of a digit span needs only the four steps it runs, so a
// program with other number words binds it too.
#define DIGITS_USES(X)                       \
  X(Rule, count_digits, "count_digits")      \
  X(Rule, number_info, "get_number_info")    \
  X(Rule, convert_numbers, "convert_numbers") \
  X(Rule, reset_enum, "reset_enum_ptr")
RVM_USES(DigitsUses, DIGITS_USES);

bool convert_digits(rvm::Rule& r, const DigitsUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  r.call(u.count_digits, start, end);
  r.call(u.number_info, start, end);
  r.call(u.convert_numbers, start, end);
  r.call(u.reset_enum, end);
  return true;
}

// Hooks for other programs: this one keeps the number as it is.
bool get_number_info(rvm::Rule&, const rvm::NoUses&, rvm::PtrVar, rvm::PtrVar) { return true; }
bool reset_enum_ptr(rvm::Rule&, const rvm::NoUses&, rvm::PtrVar) { return true; }

#define SPELL_LARGE_USES(X)                            \
  X(Stream, inp, "inp")                                \
  X(Value, letter_type, "inp.character_type=letter")   \
  X(Rule, spell_alphanum, "spell_out_alphanum")
RVM_USES(SpellLargeUses, SPELL_LARGE_USES);

bool spell_out_large_num(rvm::Rule& r, const SpellLargeUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  uint32_t pos = end.get();
  for (uint32_t c; (c = char_after(r, u.inp, pos)) != 0 && r.token_is(c, u.letter_type);) pos = past(c);
  end.set(r, pos);
  r.call(u.spell_alphanum, start, end);
  return true;
}

// ---------------------------------------------------------------------------
// The digits of a number whose groups are written with separators (the
// languages that read digits in groups; English, Chinese and Korean count
// theirs otherwise).

#define COUNT_USES(X)                                  \
  X(Stream, inp, "inp")                                \
  X(Value, digit, "inp.character_type=digit")          \
  X(Short, lang, "cur_lang")                           \
  X(Short, english, "lang_english")                    \
  X(Short, chinese, "lang_chinese")                    \
  X(Short, korean, "lang_korean")                      \
  X(Short, count, "digit_count")                       \
  X(Short, last_count, "last_digit_count")             \
  X(Text, group, "numbers.group_separator")            \
  X(Text, decimal, "numbers.decimal_separator")
RVM_USES(CountUses, COUNT_USES);
// The form that knows a lone zero before a separator for the whole part
// it is (the Finnish program reads 0,125 as a number; the Spanish form
// below knows it too). Finnish writes no thousands with its decimal comma,
// so that form stops the count there unless the comma comes again (6,626
// and a price's 1,899 € are decimals, where they were thousands).
#define COUNT_LONE_ZERO_USES(X)                        \
  COUNT_USES(X)                                        \
  X(Text, zero, "numbers.digit0")
RVM_USES(CountLoneZeroUses, COUNT_LONE_ZERO_USES);
// The form that also tells a number that is the lone digit one (the
// Portuguese program's amounts and plurals read it), and notes that it
// wrote a group separator into the digits (the Portuguese ordinal test
// takes no such number for an ordinal).
#define COUNT_LONE_ONE_USES(X)                         \
  COUNT_USES(X)                                        \
  X(Short, lone_one, "number_is_one")                  \
  X(Short, yes, "true_value")                          \
  X(Text, one, "numbers.digit1")                       \
  X(Short, changed, "digits_flag")
RVM_USES(CountLoneOneUses, COUNT_LONE_ONE_USES);
// The signs before which a decimal separator before three digits stays
// a decimal, and the blank that may stand before them.
#define DECIMAL_SIGN_USES(X)                                                                        \
  X(Texts, decimal_signs, "numbers.decimal_sign.1 numbers.decimal_sign.2 numbers.decimal_sign.3 " \
                          "numbers.decimal_sign.4")                                                 \
  X(Text, sign_blank, "numbers.decimal_sign_blank")
// The form that keeps a decimal separator before three digits a decimal
// where a sign follows them, a blank away or against them, that an amount
// of thousands hardly takes: a price's currency (1,759 €/l), a percent
// sign, a multiplication before a power of ten (6,626 · 10⁻³⁴). German
// binds it; 1,000 with nothing after it is still a thousand.
#define COUNT_DECIMAL_SIGNS_USES(X)                    \
  COUNT_USES(X)                                        \
  DECIMAL_SIGN_USES(X)
RVM_USES(CountDecimalSignsUses, COUNT_DECIMAL_SIGNS_USES);
// The form that also takes the blanks a number's thousands may be parted
// with (3 000, 1 234 567, with a space or a no-break space), as the
// Spanish style guides write them, and keeps a decimal separator before
// three digits and a percent sign a decimal (3,679 %: a share of
// thousands of percent is hardly ever meant).
#define COUNT_BLANK_GROUPS_USES(X)                     \
  COUNT_USES(X)                                        \
  X(Short, prev_kind, "prev_token_kind")               \
  X(Short, number_kind, "tk_number")                   \
  X(Value, digit_type, "inp.character_type=digit")     \
  X(Value, percent, "inp.name=%")                      \
  X(Text, zero, "numbers.digit0")                      \
  X(Texts, blanks, "numbers.group_blank numbers.group_no_break")
RVM_USES(CountBlankGroupsUses, COUNT_BLANK_GROUPS_USES);
// The blank-groups form that also keeps a decimal separator before three
// digits a decimal before the signs the German form knows (1,659 €/l,
// 6,626 · 10⁻³⁴), as the Spanish programs bind it.
#define COUNT_BLANK_GROUPS_DECIMAL_SIGNS_USES(X)        \
  COUNT_BLANK_GROUPS_USES(X)                            \
  DECIMAL_SIGN_USES(X)
RVM_USES(CountBlankGroupsDecimalSignsUses, COUNT_BLANK_GROUPS_DECIMAL_SIGNS_USES);
// The form that also tells whether the digits were written in groups of
// three (the Italian ordinal test takes no such number for an ordinal:
// 1.000° is a thousand degrees); it is bound keeping the decimal mark.
#define COUNT_GROUPED_USES(X)                          \
  COUNT_USES(X)                                        \
  X(Short, grouped, "grouped_digits")
RVM_USES(CountGroupedUses, COUNT_GROUPED_USES);

// ---------------------------------------------------------------------------
// The thousands of a number set apart by a blank (650 000, as Finnish
// writes them, as the Spanish style guides do, and as Italian and
// Portuguese may), in a program whose readers group thousands after
// another separator. Read as they stand, the groups were numbers of their
// own and the zeros were said one by one. A blank or a no-break space
// between a group of one to three digits without a leading zero and a
// group of exactly three digits that no digit follows becomes the group
// separator, as often as such groups follow (1 234 567), so that every
// reader after it sees the number grouped its own way. A blank before a
// group of another size still parts two numbers (3 4, 12 3456), and so
// does one after a run of four digits or more (a year: 1998 3); digits
// that go on after the last group, a blank away, make the whole a
// sequence of numbers (91 234 56 78, 55 1234 5678), none of them joined.
// The numbers before the token are words by now, so the groups are told
// from the token's first digit on (in 040 123 456 the zero's group is read
// digit by digit, the two after it as one number).
#define BLANK_GROUPS_USES(X)                                \
  X(Stream, inp, "inp")                                     \
  X(Value, digit_type, "inp.character_type=digit")          \
  X(Text, zero, "numbers.digit0")                           \
  X(Text, group, "numbers.group_separator")                 \
  X(Texts, blanks, "numbers.group_blank numbers.group_no_break")
RVM_USES(BlankGroupsUses, BLANK_GROUPS_USES);

// The blank or no-break space right of pos; *end is the position after it.
template <class U>
bool group_blank_after(const rvm::Rule& r, const U& u, uint32_t pos, uint32_t* end) {
  for (const rvm::use::Text& blank : u.blanks)
    if (spells(r, u.inp, pos, blank, end)) return true;
  return false;
}

// The groups are looked over before anything changes: a number that goes
// on in the readers' own grouping after them (1 000.000) mixes the two
// ways of writing it and is left as it stands. Where the program reads
// its telephone numbers in blank groups of three (Spanish: 912 345 678),
// nine digits or more are a telephone number unless the last six are
// zeros (300 000 000, an amount of millions), and a number read just
// before, a blank away, makes this one the next of such a sequence (its
// 345 678). Answers whether a blank was joined; the digits stay where they
// were.
template <class U>
bool join_groups_from(rvm::Rule& r, const U& u, uint32_t start) {
  constexpr int kMaxGroups = 4096;
  uint32_t lead_end = 0, after = 0;
  const int lead = digit_run(r, u, start, &lead_end, 4);
  if (lead == 0 || lead > 3 || spells(r, u.inp, start, u.zero, &after)) return false;
  int groups = 0;
  uint32_t at = lead_end, last_two = 0, last_one = 0;  // where the last two groups begin
  for (uint32_t group_end = 0; groups < kMaxGroups && group_blank_after(r, u, at, &after) &&
                               digit_run(r, u, after, &group_end, 4) == 3;
       at = group_end) {
    last_two = last_one;
    last_one = after;
    ++groups;
  }
  if (groups == 0 || (spells(r, u.inp, at, u.group, &after) && is_digit_at(r, u, after))) return false;
  if (group_blank_after(r, u, at, &after) && is_digit_at(r, u, after)) return false;
  if constexpr (requires { u.prev_kind; }) {
    // A second blank before it is the one a code's spelling leaves after
    // its digits (CO2 119 000): the number before is the code's, and the
    // groups are one number still.
    for (const rvm::use::Text& blank : u.blanks) {
      uint32_t before_blank = 0;
      if (u.prev_kind.get(r) == u.number_kind.get(r) && spells_before(r, u.inp, start, blank, &before_blank) &&
          !spells_before(r, u.inp, before_blank, u.blanks[0]))
        return false;
    }
    if (lead + 3 * groups >= 9) {
      auto zeros = [&](uint32_t pos) {
        for (int k = 0; k < 3; ++k, pos = advance(r, u.inp, pos, 1))
          if (!spells(r, u.inp, pos, u.zero, &after)) return false;
        return true;
      };
      if (!zeros(last_two) || !zeros(last_one)) return false;
    }
  }
  const rvm::PtrVar blank_start = r.ptr_local(lead_end), blank_end = r.ptr_local();
  for (int g = 0; g < groups && blank_start.get() != 0; ++g) {
    group_blank_after(r, u, blank_start.get(), &after);
    blank_end.set(r, after);
    r.insert(u.group, blank_start, blank_end);
    // On past the separator now in the blank's place and its group.
    blank_start.set(r, advance(r, u.inp, blank_start.get(), 4));
  }
  return true;
}

bool join_blank_groups(rvm::Rule& r, const BlankGroupsUses& u, rvm::PtrVar start) {
  return join_groups_from(r, u, start.get());
}

// The digits of the number at start: a group separator before exactly
// three digits is skipped; a decimal separator before exactly three digits
// that end the number is a group separator written the other way unless a
// group separator came before it (then the decimals begin there). In the
// forms that know it, a lone zero stops the count at either separator
// (0,125 is never a thousand). Where the program takes blanks between groups, the
// blanks of a number written so are group separators too
// (join_groups_from): 3 000 is one number, while in 1990 3 and 1990 300
// the blank parts two. end comes back at the boundary before the token
// where the count stopped. A program whose decimal mark is written for
// thousands only where it comes again (Italian: 3,141 is tre virgola
// centoquarantuno, a patent's 7,654,321 a number of millions) binds the
// form that keeps a lone one, kDecimalParts false: the count stops there.
template <class U, bool kDecimalParts = true>
bool count_digits(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  u.count.set(r, int16_t{0});
  u.last_count.set(r, int16_t{0});
  if constexpr (requires { u.lone_one; }) u.lone_one.set(r, int16_t{0});
  if constexpr (requires { u.changed; }) u.changed.set(r, int16_t{0});
  if constexpr (requires { u.grouped; }) u.grouped.set(r, int16_t{0});
  const int16_t lang = u.lang.get(r);
  if (lang == u.english.get(r) || lang == u.chinese.get(r) || lang == u.korean.get(r)) return true;
  // Blanks between its thousands become group separators first.
  if constexpr (requires { u.blanks; }) join_groups_from(r, u, start.get());
  const uint32_t limit = end.get();
  const rvm::PtrVar at = r.ptr_local(start.get()), after = r.ptr_local();
  auto digit = [&](uint32_t t) { return t != 0 && r.token_is(t, u.digit); };
  auto next = [&](uint32_t t) { return t == 0 ? 0u : r.next_token(rvm::tok_right(t), u.inp); };
  // The percent sign right after a number or a blank away from it.
  [[maybe_unused]] auto percent_at = [&](uint32_t t) {
    if constexpr (requires { u.percent; }) {
      if (t != 0 && r.token_is(t, u.percent)) return true;
      for (const rvm::use::Text& blank : u.blanks)
        if (t != 0 && r.token_named(t, blank) && next(t) != 0 && r.token_is(next(t), u.percent)) return true;
    }
    return false;
  };
  bool group_seen = false;
  [[maybe_unused]] bool parted = false;
  for (int guard = 0; guard < 4096; ++guard) {
    const uint32_t t = r.next_token(at.get(), u.inp);
    if (t == 0) break;
    const uint32_t d1 = next(t), d2 = next(d1), d3 = next(d2), d4 = next(d3);
    const bool three = digit(d1) && digit(d2) && digit(d3) && !digit(d4);
    // In the forms that know it, a zero alone leads no thousands: 0,125
    // and 0.125 are decimals, and read as groups they said "cero mil
    // ciento veinticinco" (Spanish), "nolla tuhatta..." (Finnish).
    if constexpr (requires { u.zero; }) {
      if (three && u.count.get(r) == 1 && !group_seen && (r.token_named(t, u.group) || r.token_named(t, u.decimal)) &&
          spells(r, u.inp, start.get(), u.zero, nullptr))
        break;
    }
    // Only a number's first separator: after others like it
    // (1.000.000% where the point is the decimal mark) it parts thousands too.
    if constexpr (requires { u.percent; }) {
      if (three && !parted && r.token_named(t, u.decimal) && percent_at(d4)) break;
    }
    if constexpr (requires { u.decimal_signs; }) {
      const uint32_t sign = d4 != 0 && r.token_named(d4, u.sign_blank) ? next(d4) : d4;
      const auto is_sign = [&] {
        for (const rvm::use::Text& t : u.decimal_signs)
          if (sign != 0 && r.token_named(sign, t)) return true;
        return false;
      };
      if (three && !parted && !group_seen && r.token_named(t, u.decimal) && is_sign()) break;
    }
    if (three && r.token_named(t, u.group)) {
      group_seen = true;
      if constexpr (requires { u.grouped; }) u.grouped.set(r, int16_t{1});
    } else if (three && r.token_named(t, u.decimal) &&
               (kDecimalParts || parted || (r.token_named(d4, u.decimal) && digit(next(d4)))) &&
               (r.only_marks_between(rvm::tok_right(d3), limit, u.inp) || !(r.token_named(d4, u.group) && digit(next(d4))))) {
      if (group_seen) break;
      parted = true;
      after.set(r, rvm::tok_right(t));
      r.insert(u.group, at, after);
      if constexpr (requires { u.changed; }) u.changed.set(r, int16_t{1});
      if constexpr (requires { u.grouped; }) u.grouped.set(r, int16_t{1});
    } else if (digit(t)) {
      u.count.set(r, static_cast<int16_t>(u.count.get(r) + 1));
    } else {
      break;
    }
    at.set(r, rvm::tok_right(r.next_token(at.get(), u.inp)));
  }
  u.last_count.set(r, u.count.get(r));
  if constexpr (requires { u.lone_one; }) {
    if (u.count.get(r) == 1 && r.token_named(char_after(r, u.inp, start.get()), u.one)) u.lone_one.set(r, u.yes.get(r));
  }
  return end.set(r, at.get());
}

}  // namespace

RVM_SHARED_DECL(convert_digits_to_words);
constexpr ::rvm::SharedRule convert_digits_to_words_rule =
    ::rvm::shared_rule<digits_to_words<DigitsToWordsUses>, 4>("convert_digits_to_words");
namespace english_form {
RVM_SHARED_DECL(convert_digits_to_words);
constexpr ::rvm::SharedRule convert_digits_to_words_rule =
    ::rvm::shared_rule<digits_to_words<EnglishDigitsToWordsUses>, 7>("convert_digits_to_words");
}  // namespace english_form
RVM_SHARED_DECL(convert_digits_to_words_entry);
constexpr ::rvm::SharedRule convert_digits_to_words_entry_rule =
    ::rvm::shared_rule<digits_to_words<DigitsToWordsEntryUses>, 4>("convert_digits_to_words");
RVM_SHARED_DECL(convert_digits_to_words_joining);
constexpr ::rvm::SharedRule convert_digits_to_words_joining_rule =
    ::rvm::shared_rule<digits_to_words<JoiningDigitsToWordsUses>, 4>("convert_digits_to_words");
RVM_SHARED_LOCALS(hyphen_between_nums, 6);
RVM_SHARED_LOCALS(romance_hyphen_between_nums, 6);
RVM_SHARED_DECL(process_trailing_letters);
constexpr ::rvm::SharedRule process_trailing_letters_rule =
    ::rvm::shared_rule<process_trailing_letters<TrailingLettersUses>, 7>("process_trailing_letters");
namespace english_form {
RVM_SHARED_DECL(process_trailing_letters);
constexpr ::rvm::SharedRule process_trailing_letters_rule =
    ::rvm::shared_rule<process_trailing_letters<EnglishCountedTrailingLettersUses>, 9>("process_trailing_letters");
}  // namespace english_form
namespace rated_before_form {
RVM_SHARED_DECL(process_trailing_letters);
constexpr ::rvm::SharedRule process_trailing_letters_rule =
    ::rvm::shared_rule<process_trailing_letters<RatedBeforeTrailingLettersUses>, 11>("process_trailing_letters");
}  // namespace rated_before_form
RVM_SHARED(convert_digits);
RVM_SHARED(get_number_info);
RVM_SHARED(reset_enum_ptr);
RVM_SHARED(spell_out_large_num);
RVM_SHARED_DECL(count_digits);
constexpr ::rvm::SharedRule count_digits_rule = ::rvm::shared_rule<count_digits<CountUses>, 2>("count_digits");
RVM_SHARED_DECL(count_digits_lone_zero);
constexpr ::rvm::SharedRule count_digits_lone_zero_rule =
    ::rvm::shared_rule<count_digits<CountLoneZeroUses, false>, 2>("count_digits");
RVM_SHARED_DECL(count_digits_lone_one);
constexpr ::rvm::SharedRule count_digits_lone_one_rule =
    ::rvm::shared_rule<count_digits<CountLoneOneUses, false>, 2>("count_digits");
RVM_SHARED_DECL(count_digits_blank_groups);
constexpr ::rvm::SharedRule count_digits_blank_groups_rule =
    ::rvm::shared_rule<count_digits<CountBlankGroupsUses>, 4>("count_digits");
RVM_SHARED_DECL(count_digits_blank_groups_decimal_signs);
constexpr ::rvm::SharedRule count_digits_blank_groups_decimal_signs_rule =
    ::rvm::shared_rule<count_digits<CountBlankGroupsDecimalSignsUses>, 4>("count_digits");
RVM_SHARED_DECL(count_digits_decimal_signs);
constexpr ::rvm::SharedRule count_digits_decimal_signs_rule =
    ::rvm::shared_rule<count_digits<CountDecimalSignsUses>, 2>("count_digits");
RVM_SHARED_DECL(count_digits_grouped);
constexpr ::rvm::SharedRule count_digits_grouped_rule =
    ::rvm::shared_rule<count_digits<CountGroupedUses, false>, 2>("count_digits");
RVM_SHARED_LOCALS(join_blank_groups, 2);

}  // namespace lang_common::text
