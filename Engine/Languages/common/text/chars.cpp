// Reading a stretch of input character by character: each character gets
// its spoken name, the characters are counted against the sentence's
// length limit, and a sentence that reaches it is cut after the character.
// The text's spelling control reads its tokens the same way.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

// Far more characters than a sentence holds: a stretch that does not end
// by then is a fault of the chart, and reading it stops.
constexpr int kMaxStretch = 100000;

#define FORCED_SYN_USES(X)                 \
  X(Stream, inp, "inp")                    \
  X(Short, forced, "forced_syn_request")   \
  X(Short, limit, "forced_sentence_chars") \
  X(Short, one, "true_value")
RVM_USES(ForcedSynUses, FORCED_SYN_USES);

bool single_chars_forced_syn(rvm::Rule& r, const ForcedSynUses& u, rvm::PtrVar from, rvm::PtrVar to,
                             rvm::PtrVar end, rvm::ShortVar counted, rvm::ShortVar remaining) {
  // The characters of this step are added to the count (a count that
  // fails leaves it as it was).
  r.native(count_args, from.offset(), to.offset(), counted.offset(), u.inp, 1);
  // At the limit, not only beyond it, the sentence is cut after this
  // character.
  if (static_cast<int16_t>(counted.get() + remaining.get()) >= u.limit.get(r)) {
    u.forced.set(r, u.one.get(r));
    end.set(r, to.get());
  }
  return true;
}

#define SINGLE_CHARS_USES(X)                        \
  X(Stream, inp, "inp")                             \
  X(Stream, char_count, "char_count")               \
  X(Value, punct, "inp.character_type=punct")       \
  X(Value, letter, "inp.character_type=letter")     \
  X(Value, digit, "inp.character_type=digit")       \
  X(Value, fraction, "inp.character_type=fraction") \
  X(Value, no_break_space, "inp.name=\xa0")         \
  X(Value, percent, "inp.name=%")                   \
  X(Value, per_mille, "inp.name=\x89")              \
  X(Value, degree, "inp.name=\xb0")                 \
  X(Value, caret, "inp.name=^")                     \
  X(Value, plus, "inp.name=+")                      \
  X(Value, star, "inp.name=*")                      \
  X(Value, equals, "inp.name==")                    \
  X(Value, less, "inp.name=<")                      \
  X(Value, greater, "inp.name=>")                   \
  X(Value, times, "inp.name=\xd7")                  \
  X(Value, divided, "inp.name=\xf7")                \
  X(Ptr, sign_name_end, "sign_name_end")            \
  X(Text, blank, "blank")                           \
  X(Ptr, input_end, "input_end")                    \
  X(Short, forced, "forced_syn_request")            \
  X(Short, last_kind, "token_kind")                 \
  X(Short, prev_kind, "prev_token_kind")            \
  X(Short, letters, "tk_letters")                   \
  X(Short, single, "tk_single_char")                \
  X(Short, number, "tk_number")                     \
  X(Rule, count_inp, "single_chars_count_inp")      \
  X(Rule, name, "char_name")                        \
  X(Rule, forced_syn, "single_chars_forced_syn")    \
  X(Rule, separate, "separate_tokens")
RVM_USES(SingleCharsUses, SINGLE_CHARS_USES);

// Whether the token after the stretch's end keeps the tokens together:
// a blank, the end of what was read, a punctuation mark with more after
// it, or (after letters) a letter with more after it.
template <class U>
bool keeps_together(rvm::Rule& r, const U& u, const rvm::PtrVar& end) {
  if (r.scan(end, u.inp, rvm::rightwards) && r.text(u.blank)) return true;
  if (r.scan(end, u.inp, rvm::rightwards) && r.at(u.input_end)) return true;
  if (r.scan(end, u.inp, rvm::rightwards) && r.is(u.punct) && r.over_token() && r.token_next(u.inp)) return true;
  return u.last_kind.get(r) == u.letters.get(r) && r.scan(end, u.inp, rvm::rightwards) && r.is(u.letter) &&
         r.over_token() && r.token_next(u.inp);
}

// Whether what starts at start stands apart from the text before it: no
// letter or digit stands right before it, nor before the blank a reader
// put after the words it wrote for the token before ("5%" is read "five
// percent", "C#" "C sharp"); a blank of the text parts them (its tokens'
// edges are the count's), as does a no-break space; but the percent,
// per-mille or degree sign set after its number with a blank or a
// no-break space between, as French and German typography set them, is
// the number's: "50 %-100 %" is a range of percentages, not fifty percent
// minus a hundred ("3 *-5" keeps its minus). While no token of the
// sentence has been read, no reader wrote what stands before it.
template <class U>
bool stands_apart(rvm::Rule& r, const U& u, const rvm::PtrVar& start) {
  if (prev_is(r, u, start, u.letter) || prev_is(r, u, start, u.digit)) return false;
  const bool numbers_sign = u.prev_kind.get(r) == u.number.get(r) &&
                            (next_is(r, u, start, u.percent) || next_is(r, u, start, u.per_mille) ||
                             next_is(r, u, start, u.degree));
  if (prev_is(r, u, start, u.no_break_space)) return !numbers_sign;
  if (u.prev_kind.get(r) == 0) return true;
  const rvm::PtrVar p = r.ptr_local();
  if (text_blank_before(r, u, start, p)) return !numbers_sign;
  return !(prev_is(r, u, p, u.letter) || prev_is(r, u, p, u.digit));
}

// The character between from and to by its name. The spelling of letters
// and digits (a number or address reader's) leaves every other character
// to the reader, which says its separators its own way; but a run the
// text's spelling control asks to hear character by character has no
// reader behind it, and a sign the names refuse there would go unsaid
// ("a%b" spelled "a b"). The character-name table then names it as a
// spelled word names its signs.
template <class U>
void name_character(rvm::Rule& r, const U& u, const rvm::PtrVar& from, const rvm::PtrVar& to) {
  if (r.call(u.name, from, to)) return;
  if constexpr (requires { u.spell_tokens; }) {
    if (u.spell_mode.get(r) != u.spell_alnum.get(r)) return;
    if (!(r.scan(from, u.inp, rvm::rightwards) && r.token_next(u.inp)) || r.is(u.letter) || r.is(u.digit) ||
        r.is(u.fraction))
      return;
    u.spell_mode.set(r, u.spell_tokens.get(r));
    r.call(u.name, from, to);
    u.spell_mode.set(r, u.spell_alnum.get(r));
  }
}

template <class U>
bool read_single_chars(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::ShortVar counted = r.short_local(), remaining = r.short_local();
  r.call(u.count_inp, start, end, counted, remaining);  // a failed count leaves both 0
  const rvm::PtrVar from = r.ptr_local(), stop = r.ptr_local(), to = r.ptr_local();
  // Each position is taken as the last mark before the next character.
  auto before_token = [&](const rvm::PtrVar& target, uint32_t mark) {
    target.set(r, mark == 0 ? 0u : r.native(vmover, mark, u.inp));
  };
  before_token(from, start.get());
  before_token(stop, end.get());
  // Whether the stretch is one sign standing alone: apart from what
  // stands before it (the % of "5%" goes with its number), and itself no
  // letter or digit.
  // An operator is written close to its operands, and the dash after it
  // is the sign of the operand it takes: the power's ("10^-3", "x^-2"),
  // the factor's, the addend's or the value's ("3*-5", "2+-3", "x=-5",
  // "x<-5"). After any other sign written close ("C#-5", "5%-10%") it is
  // part of what it is written with.
  const bool operator_sign = next_is(r, u, start, u.caret) || next_is(r, u, start, u.plus) ||
                             next_is(r, u, start, u.star) || next_is(r, u, start, u.equals) ||
                             next_is(r, u, start, u.less) || next_is(r, u, start, u.greater) ||
                             next_is(r, u, start, u.times) || next_is(r, u, start, u.divided);
  const bool apart = stands_apart(r, u, start) || operator_sign;
  int named = 0;
  bool sign = false;
  bool cut = false;
  for (int n = 0; n < kMaxStretch && from.get() != 0 && !r.same(from, stop); ++n) {
    if (!(r.scan(from, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(to))) {
      // No character to pass here: the next one is tried.
      const uint32_t token = r.step(from.get(), u.inp);
      if (token == 0 || rvm::is_mark(token)) break;
      before_token(from, rvm::tok_right(token));
      continue;
    }
    if (named++ == 0)
      sign = r.scan(from, u.inp, rvm::rightwards) && r.token_next(u.inp) &&
             !(r.is(u.letter) || r.is(u.digit) || r.is(u.fraction));
    name_character(r, u, from, to);
    remaining.set(r, static_cast<int16_t>(remaining.get() - 1));
    r.call(u.forced_syn, from, to, end, counted, remaining);
    if (u.forced.get(r) == 1) {
      cut = true;
      break;
    }
    before_token(from, to.get());
  }
  if (!cut && u.last_kind.get(r) != u.number.get(r) && !keeps_together(r, u, end)) r.call(u.separate, end);
  // Where a lone sign's name ends, for the dash after it (a minus there).
  u.sign_name_end.set(r, !cut && named == 1 && sign && apart ? end.get() : uint32_t{0});
  u.last_kind.set(r, u.single.get(r));
  return true;
}

bool single_chars(rvm::Rule& r, const SingleCharsUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  return read_single_chars(r, u, start, end);
}

#define SINGLE_MODES_USES(X)                    \
  SINGLE_CHARS_USES(X)                          \
  X(Value, blank_char, "inp.name= ")            \
  X(Short, spell_mode, "spellout_mode")         \
  X(Short, off, "spell_mode_off")               \
  X(Short, whole, "spell_mode_2")               \
  X(Short, spell_alnum, "spell_alnum")          \
  X(Short, spell_tokens, "spell_tokens")        \
  X(Rule, token, "single_chars_token")
RVM_USES(SingleModesUses, SINGLE_MODES_USES);

bool interpret_single_char_modes(rvm::Rule& r, const SingleModesUses& u, rvm::PtrVar tok, rvm::PtrVar next) {
  const int16_t mode = u.spell_mode.get(r);
  if (mode == u.off.get(r)) return false;
  if (mode == u.whole.get(r)) {
    r.call(u.token, tok, next);
    return true;
  }
  // Up to the first blank, punctuation mark or the end of what was read:
  // punctuation is left to its own handlers.
  const rvm::PtrVar p = r.ptr_local();
  p.set(r, tok.get());
  for (int n = 0; n < kMaxInputRun; ++n) {
    if (r.same(p, u.input_end) || next_is(r, u, p, u.blank_char) || next_is(r, u, p, u.punct)) break;
    if (!past_one(r, u, p, p)) break;
  }
  if (r.same(p, tok)) return false;
  next.set(r, p.get());
  read_single_chars(r, u, tok, next);
  return true;
}

#define TO_PUNCT_USES(X)                      \
  X(Stream, inp, "inp")                       \
  X(Value, punct, "inp.character_type=punct") \
  X(Text, blank, "blank")                     \
  X(Ptr, input_end, "input_end")              \
  X(Short, spellout, "spellout_mode")         \
  X(Short, spell_off, "spell_mode_off")       \
  X(Short, spell_2, "spell_mode_2")           \
  X(Rule, single_chars, "single_chars")
RVM_USES(ToPunctUses, TO_PUNCT_USES);

bool single_chars_to_punct(rvm::Rule& r, const ToPunctUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar at = r.ptr_local(), stretch_end = r.ptr_local();
  stretch_end.set(r, end.get());
  // The stretch ends before a blank or the end of what was read, or before
  // a punctuation mark that one of them follows.
  auto ends_here = [&] { return r.text(u.blank) || r.at(u.input_end); };
  if (r.scan(start, u.inp, rvm::rightwards)) {
    at.set(r, start.get());
    for (int n = 0; n < kMaxStretch; ++n) {
      const bool punct_then_end =
          r.scan(at, u.inp, rvm::rightwards) && r.is(u.punct) && r.over_token() && ends_here();
      if (punct_then_end || (r.scan(at, u.inp, rvm::rightwards) && ends_here())) {
        stretch_end.set(r, at.get());
        break;
      }
      if (!(r.scan(at, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(at))) break;
    }
  }
  u.spellout.set(r, u.spell_2.get(r));
  r.call(u.single_chars, start, stretch_end);
  u.spellout.set(r, u.spell_off.get(r));
  end.set(r, stretch_end.get());
  return true;
}

#define AFTERSLASH_USES(X)                   \
  X(Stream, inp, "inp")                      \
  X(Value, afterslash, "inp.afterslash=yes") \
  X(Rule, to_punct, "single_chars_to_punct")
RVM_USES(AfterslashUses, AFTERSLASH_USES);

bool is_afterslash_char(rvm::Rule& r, const AfterslashUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (!r.scan(start, u.inp, rvm::rightwards)) return false;
  if (!(r.is(u.afterslash) && r.over_token() && r.token_next(u.inp))) return false;
  r.call(u.to_punct, start, end);
  return true;
}

}  // namespace

RVM_SHARED(single_chars_forced_syn);
RVM_SHARED(single_chars);
RVM_SHARED(interpret_single_char_modes);
RVM_SHARED(single_chars_to_punct);
RVM_SHARED(is_afterslash_char);

}  // namespace lang_common::text
