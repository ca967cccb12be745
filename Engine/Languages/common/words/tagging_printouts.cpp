// The tagging stage's printout: the phrase's words as they stand after
// normalization, with the characters between them that are worth seeing,
// written to the program's printout file. Nothing in the program turns it
// on; a developer sets the level by hand.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/words/words.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::words {
namespace {

// Far more characters than stand between two words.
constexpr int kMaxBetween = 100000;

// The signs the printout shows between words besides letters, digits and
// punctuation.
constexpr char kShownSigns[] =
    "printout.shown.apostrophe printout.shown.quote printout.shown.open_paren printout.shown.close_paren "
    "printout.shown.open_bracket printout.shown.close_bracket printout.shown.ampersand printout.shown.hyphen "
    "printout.shown.slash";

#define INTERWORD_USES(X)                             \
  X(Stream, inp, "inp")                               \
  X(Field, name, "inp.name")                          \
  X(Value, letter, "inp.character_type=letter")       \
  X(Value, punct, "inp.character_type=punct")         \
  X(Value, digit, "inp.character_type=digit")         \
  X(Texts, shown, kShownSigns)                       \
  X(Ptr, sent_start, "sentence_start")                \
  X(Short, file, "print_file_tagging")
RVM_USES(InterwordUses, INTERWORD_USES);

// Prints the letters, digits, punctuation and the few signs worth seeing
// between from and to; the blanks and other delimiters are left out.
bool print_interword_chars(rvm::Rule& r, const InterwordUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  const rvm::PtrVar at = r.ptr_local(), next = r.ptr_local(), stop = r.ptr_local();
  // The characters from from up to to.
  stop.set(r, to.get());
  at.set(r, from.get());
  for (int n = 0; n < kMaxBetween && !r.same(at, stop); ++n) {
    auto here = [&] { return r.scan(at, u.inp, rvm::rightwards, rvm::unfenced); };
    if (!(here() && r.over_token() && r.keep_scan(next))) break;
    bool shown = (here() && (r.is(u.letter) || r.is(u.punct) || r.is(u.digit)));
    for (const rvm::use::Text& t : u.shown.member) shown = shown || (here() && r.text(t));
    if (shown) r.print_tokens(u.file.get(r), at.get(), next.get(), u.name);
    at.set(r, next.get());
  }
  if (!r.same(to, u.sent_start)) r.print(u.file.get(r), " ");
  return true;
}

#define NORMALIZED_USES(X)                       \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Field, name, "inp.name")                     \
  X(Ptr, input_end, "input_end")                 \
  X(Ptr, closing_start, "closing_stretch_start") \
  X(Ptr, closing_end, "closing_stretch_end")     \
  X(Short, file, "print_file_tagging")           \
  X(Rule, interword, "print_interword_chars")
RVM_USES(NormalizedUses, NORMALIZED_USES);

bool print_normalized_inp(rvm::Rule& r, const NormalizedUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar cur = r.ptr_local(), after = r.ptr_local(), before = r.ptr_local();
  cur.set(r, start.get());
  for (int n = 0; n < kMaxBetween; ++n) {
    if (r.same(cur, end)) break;
    if (!(r.scan(cur, u.word, rvm::rightwards, rvm::unfenced) && pass_marks(r, u.word) && r.keep_scan(cur) &&
          r.over_token() && r.keep_scan(after)))
      break;
    // The characters between the word before (its end) and this one.
    if (!(r.scan(cur, u.word, rvm::leftwards, rvm::unfenced) && pass_marks(r, u.word) && r.keep_scan(before)))
      before.set(r, start.get());
    r.call(u.interword, before, cur);
    r.print_tokens(u.file.get(r), cur.get(), after.get(), u.name);
    if (r.same(after, end)) break;
    cur.set(r, after.get());
  }
  r.call(u.interword, u.closing_start, u.closing_end);
  // The last phrase of the input closes its line.
  r.print(u.file.get(r), r.same(end, u.input_end) ? "\n" : " | ");
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(print_interword_chars, 4);
RVM_SHARED_LOCALS(print_normalized_inp, 4);

}  // namespace lang_common::words
