// Letters read one by one and the small edits of the input the letter
// readers of every program need: an apostrophe that closes a word, the
// removal of characters, the space between two spoken items, the split of
// a count token, the spelling modes and a lone letter.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/drive_letter.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

#define FINAL_APOSTROPHE_USES(X)                      \
  X(Stream, inp, "inp")                               \
  X(Value, undefined, "inp.character_type=undefined") \
  X(Short, language, "language")                      \
  X(Short, english, "english")                        \
  X(Text, apostrophe, "edit.apostrophe")              \
  X(Text, keeps, "edit.keeps_apostrophe")             \
  X(Set, kept, "final_apostrophe_words")              \
  X(Value, letter, "inp.character_type=letter")       \
  X(Value, digit, "inp.character_type=digit")
RVM_USES(FinalApostropheUses, FINAL_APOSTROPHE_USES);
// A program without English words names only the apostrophe: every one
// that closes the word goes (German).
#define PLAIN_FINAL_APOSTROPHE_USES(X)                \
  X(Stream, inp, "inp")                               \
  X(Value, undefined, "inp.character_type=undefined") \
  X(Text, apostrophe, "edit.apostrophe")
RVM_USES(PlainFinalApostropheUses, PLAIN_FINAL_APOSTROPHE_USES);

// Whether the apostrophe after the word closes a single quote: walking
// left from the word's start, the nearest apostrophe that stands at a
// word's edge opens a quote (nothing of a word before it, a word after
// it). One that ends a word (a closed quote or a possessive) comes first
// when none is open; apostrophes inside a word ("don't") are passed. The
// walk goes no further back than a sentence holds characters (the
// program cuts one at 1000), so a long text costs no more per word.
inline constexpr int kQuoteReach = 1000;
template <class U>
bool closes_single_quote(rvm::Rule& r, const U& u, uint32_t start) {
  auto wordy = [&](uint32_t t) { return t != 0 && r.token_is_any(t, u.letter, u.digit); };
  uint32_t at = start;
  for (int steps = 0; steps < kQuoteReach && at != 0; ++steps) {
    const uint32_t t = r.next_token(at, u.inp, rvm::Dir::left);
    if (t == 0) return false;
    if (r.token_named(t, u.apostrophe)) {
      const bool before = wordy(r.next_token(rvm::tok_left(t), u.inp, rvm::Dir::left));
      const bool after = wordy(r.next_token(rvm::tok_right(t), u.inp, rvm::Dir::right));
      if (!before && after) return true;
      if (before && !after) return false;
    }
    at = rvm::tok_left(t);
  }
  return false;
}

// Apostrophes that close a word stop being letters, so the word ends
// before them; in English one after an s (the plural possessive) or in a
// word that is written with it stays. After an s that closes a quote
// ('yes', 'take the bus') it is the quote and goes: kept, the word took
// a possessive ending ("yesses").
template <class U>
bool process_final_apostrophe(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar apos = r.ptr_local();
  for (int steps = 0; steps < kMaxLetterRun; ++steps) {
    if (!(r.scan(end, u.inp, rvm::leftwards) && r.text(u.apostrophe) && r.keep_scan(apos))) return true;
    if constexpr (requires { u.kept; }) {
      if (u.language.get(r) == u.english.get(r) &&
          ((r.scan(apos, u.inp, rvm::leftwards) && r.text(u.keeps) && !closes_single_quote(r, u, start.get())) ||
           r.in_set(u.kept, u.inp, start, end)))
        return true;
    }
    r.mark(u.undefined, apos, end);
    end.set(r, apos.get());
  }
  return true;
}

#define DELETE_FROM_RIGHT_USES(X) X(Stream, inp, "inp")
RVM_USES(DeleteFromRightUses, DELETE_FROM_RIGHT_USES);

// The characters between the positions go, and so does the position at
// their right, so that what stood on both sides meets.
bool delete_inp_from_right(rvm::Rule& r, const DeleteFromRightUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  if (!r.erase(u.inp, from, to)) return false;
  if (to.get() != 0 && to.get() != from.get()) r.remove_mark(u.inp, to.get());
  return true;
}

#define DELETE_INP_USES(X) \
  X(Stream, inp, "inp")
RVM_USES(DeleteInpUses, DELETE_INP_USES);

// Removes the letters between the two positions, and the first position,
// so that the letters on both sides join.
bool delete_inp_from_left(rvm::Rule& r, const DeleteInpUses& u, rvm::PtrVar a, rvm::PtrVar b) {
  return delete_range(r, u.inp, a, b, true);
}

#define INSERT_SPACE_USES(X)         \
  X(Stream, inp, "inp")              \
  X(Ptr, chart_start, "rvm_begin")   \
  X(Text, blank, "blank")            \
  X(Text, space, "edit.space")
RVM_USES(InsertSpaceUses, INSERT_SPACE_USES);

// Two spoken items get the space sequence between them, once.
bool insert_space(rvm::Rule& r, const InsertSpaceUses& u, rvm::PtrVar p) {
  if (p.get() == 0 || p.get() == u.chart_start.get(r)) return true;
  if (r.scan(p, u.inp, rvm::leftwards) && r.text(u.blank)) return true;
  if (r.scan(p, u.inp, rvm::rightwards) && r.text(u.blank)) return true;
  r.insert_after(u.space, p);
  return true;
}

#define DIVIDE_COUNT_USES(X)               \
  X(Stream, inp, "inp")                    \
  X(Stream, char_count, "char_count")      \
  X(Token, count_var, "char_count_tok")    \
  X(Field, count, "char_count.name")
RVM_USES(DivideCountUses, DIVIDE_COUNT_USES);

// A count token holds the count reached at its right edge: split at a
// sentence boundary, its left part ends the characters of its right part
// earlier.
bool divide_char_count_token(rvm::Rule& r, const DivideCountUses& u, rvm::PtrVar at) {
  if (at.get() == 0) return false;
  const rvm::PtrVar left = r.ptr_local(), right = r.ptr_local();
  r.pointer_to_context(at, u.char_count, rvm::leftwards, left);
  r.pointer_to_context(at, u.char_count, rvm::rightwards, right);
  if (left.get() == 0 || right.get() == 0 || left.get() == right.get()) return false;
  uint32_t token = r.step(left.get(), u.char_count);
  for (int n = 0; n < kMaxLetterRun && token != 0 && rvm::is_mark(token); ++n) token = r.step(token, u.char_count);
  if (token == 0 || rvm::is_mark(token)) return false;
  const int32_t count = r.field(token, u.count);
  const rvm::ShortVar n = r.short_local();
  r.native(count_args, at.offset(), right.offset(), n.offset(), u.inp, 0);
  if (!r.erase(u.char_count, left, right)) return false;
  set_field(r, u.count_var, u.count, rvm::kTypeShort, count - n.get());
  if (!r.insert_token(u.char_count, u.count_var.cell(r), left, at)) return false;
  set_field(r, u.count_var, u.count, rvm::kTypeShort, count);
  return r.insert_token(u.char_count, u.count_var.cell(r), at, right);
}

#define SPELL_OUT_USES(X)                          \
  X(Stream, inp, "inp")                            \
  X(Value, digit, "inp.character_type=digit")      \
  X(Value, no_break_space, "inp.name=\xa0")        \
  X(Text, blank, "blank")                          \
  X(Short, spell_mode, "spell_mode")               \
  X(Short, spell_off, "spell_off")                 \
  X(Short, spell_alnum, "spell_alnum")             \
  X(Short, spell_tokens, "spell_tokens")           \
  X(Rule, single_chars, "single_chars")
RVM_USES(SpellOutUses, SPELL_OUT_USES);

// The mode holds for this one reading; whatever mode stood before, the
// letters after it are read as words again.
bool spell_in_mode(rvm::Rule& r, const SpellOutUses& u, const rvm::use::Short& mode, const rvm::PtrVar& start,
                   const rvm::PtrVar& end) {
  u.spell_mode.set(r, mode.get(r));
  r.call(u.single_chars, start, end);
  u.spell_mode.set(r, u.spell_off.get(r));
  return true;
}

bool spell_out_sequence(rvm::Rule& r, const SpellOutUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  return spell_in_mode(r, u, u.spell_tokens, start, end);
}

// The digits written right after a code's letters are the code's (CO2
// 119 g, A3 250, X5 300): a blank and three digits after them are no
// thousands of theirs, as after an amount (650 000), but the letters are
// names by now and the readers that join such groups saw a number after a
// word. A second blank after the code's digits keeps them apart; the
// readers pass over a run of blanks as over one. Only where they would
// join: one to three digits, a blank, and a group of exactly three.
constexpr int kMaxGroupDigits = 3;
void keep_code_digits_apart(rvm::Rule& r, const SpellOutUses& u, const rvm::PtrVar& end) {
  const rvm::PtrVar at = r.ptr_local(end.get()), after = r.ptr_local();
  auto digits_from = [&](const rvm::PtrVar& p) {
    int digits = 0;
    while (digits <= kMaxGroupDigits && next_is(r, u, p, u.digit) && past_one(r, u, p, p)) ++digits;
    return digits;
  };
  const int lead = digits_from(at);
  if (lead == 0 || lead > kMaxGroupDigits) return;
  const bool blank = (r.scan(at, u.inp, rvm::rightwards) && r.text(u.blank)) || next_is(r, u, at, u.no_break_space);
  if (!blank || !past_one(r, u, at, after) || digits_from(after) != kMaxGroupDigits) return;
  r.insert_before(u.blank, at);
}

bool spell_out_alphanum(rvm::Rule& r, const SpellOutUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  spell_in_mode(r, u, u.spell_alnum, start, end);
  keep_code_digits_apart(r, u, end);
  return true;
}

#define SINGLE_LETTER_USES(X)                      \
  X(Stream, inp, "inp")                            \
  X(Short, language, "language")                   \
  X(Short, english, "english")                     \
  X(Short, french, "french")                       \
  X(Short, german, "german")                       \
  X(Short, reading, "letter_reading")              \
  X(Short, read_as_letter, "read_as_letter")       \
  X(Ptr, nil, "nil_ptr")                           \
  X(Text, drive_mark, "letters.drive_mark")        \
  X(Rule, single_chars, "single_chars")            \
  X(Rule, trailing_period, "process_trailing_period") \
  X(Rule, end_of_sentence, "end_of_sentence")      \
  X(Text, period, "period")                        \
  X(Text, ellipsis_rest, "ellipsis.two")           \
  X(Rule, disk_word, "preceding_disk_word")       \
  X(Rule, extension, "three_letter_extension")     \
  X(Value, slash, "inp.name=/")                    \
  X(Value, backslash, "inp.name=\\")
RVM_USES(SingleLetterUses, SINGLE_LETTER_USES);

bool single_letter(rvm::Rule& r, const SingleLetterUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (!(r.scan(start, u.inp, rvm::rightwards) && r.over_token() && r.at(end))) return false;
  u.reading.set(r, u.read_as_letter.get(r));
  const int16_t language = u.language.get(r);
  const bool drive_language =
      language == u.english.get(r) || language == u.french.get(r) || language == u.german.get(r);
  if (drive_language) drive_letter::colon_read_with_letter(r, u, start, end);
  r.call(u.single_chars, start, end);
  const rvm::PtrVar none = r.ptr_local();
  none.set(r, u.nil.get(r));
  if (r.call(u.trailing_period, start, end, none)) {
    // The period of an initial that does not end the sentence (J. Smith,
    // a.b.c.) is the letter's own: left in place it would be read as a
    // sentence end or by its name. Only its character goes. A period that
    // a file-name extension or a last host label follows (b.com, x.zip)
    // separates the two and is read as the extension reader reads it;
    // taken away, the dot of the name would go unsaid.
    const rvm::PtrVar after = r.ptr_local();
    if (period_is_words_own(r, u, end, after) && !r.call(u.extension, end)) r.erase(u.inp, end, after);
    return true;
  }
  if (drive_language) drive_letter::colon_kept_silent(r, u, start, end);
  return true;
}

}  // namespace

RVM_SHARED_AS(process_final_apostrophe, process_final_apostrophe<FinalApostropheUses>);
RVM_SHARED_DECL(plain_final_apostrophe);
constexpr ::rvm::SharedRule plain_final_apostrophe_rule =
    ::rvm::shared_rule<process_final_apostrophe<PlainFinalApostropheUses>>("process_final_apostrophe");
RVM_SHARED(delete_inp_from_right);
RVM_SHARED(delete_inp_from_left);
RVM_SHARED(insert_space);
RVM_SHARED(divide_char_count_token);
RVM_SHARED(spell_out_sequence);
RVM_SHARED_LOCALS(spell_out_alphanum, 2);
RVM_SHARED(single_letter);

}  // namespace lang_common::text
