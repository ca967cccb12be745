// The normalized-input trace's characters between two words: the
// punctuation that closes a phrase and a few signs worth seeing, each
// followed by a blank; a blank alone where nothing is shown (but at the
// sentence's start), and nothing at all between a proclitic and the word
// it leans on. Written on the trace's file; the chart is not touched.
#include "Engine/Languages/frfr61/categories/categories.h"

namespace frfr61::categories {
namespace {

using rvm::PtrVar;

constexpr char kShownSigns[] =
    "trace.shown.apostrophe trace.shown.quote trace.shown.open_paren trace.shown.close_paren "
    "trace.shown.open_bracket trace.shown.close_bracket trace.shown.open_guillemet trace.shown.close_guillemet "
    "trace.shown.ampersand trace.shown.hyphen trace.shown.slash trace.shown.star";
// What follows a character written, and what stands for a stretch that
// shows none.
constexpr char kSeparator[] = " ";
constexpr char kClosing[] = " ";

#define FREN_INTERWORD_USES(X)                          \
  X(Stream, inp, "inp")                                 \
  X(Stream, word, "word")                               \
  X(Stream, phrase, "inton_phr")                        \
  X(Field, name, "inp.name")                            \
  X(Value, letter, "inp.character_type=letter")         \
  X(Value, digit, "inp.character_type=digit")           \
  X(Value, punct, "inp.character_type=punct")           \
  X(Value, procl, "word.clitic=procl")                  \
  X(Text, filler, "trace.proclitic_filler")             \
  X(Text, shown_letter, "trace.letter_after_punct")     \
  X(Texts, shown, kShownSigns)                          \
  X(Ptr, sent_start, "sent_start")                      \
  X(Short, file, "print_file_tagging")
RVM_USES(FrenInterwordUses, FREN_INTERWORD_USES);

bool print_interword_chars(rvm::Rule& r, const FrenInterwordUses& u, PtrVar from, PtrVar to) {
  const uint32_t stop = r.context(to.get(), u.inp);
  // Each character of the stretch in turn.
  auto each = [&](auto&& visit) {
    uint32_t at = r.context(from.get(), u.inp);
    for (int n = 0; n < rvm::Rule::kViewSteps && at != 0 && !r.only_marks_between(at, stop, u.inp); ++n) {
      const uint32_t c = r.next_token(at, u.inp);
      if (c == 0 || !visit(c)) return;
      at = rvm::tok_right(c);
    }
  };

  // After a proclitic, a stretch of fillers only shows nothing.
  const uint32_t before = r.next_token(r.context(from.get(), u.word, rvm::Dir::left), u.word, rvm::Dir::left);
  if (r.token_is(before, u.procl)) {
    int fillers = 0;
    bool only_fillers = true;
    each([&](uint32_t c) {
      only_fillers = r.token_named(c, u.filler);
      fillers += only_fillers ? 1 : 0;
      return only_fillers;
    });
    if (only_fillers && fillers > 0) return true;
  }

  bool written = false;
  each([&](uint32_t c) {
    bool show = false;
    if (r.token_is(c, u.letter) || r.token_is(c, u.digit)) {
    } else if (r.token_is(c, u.punct)) {
      // Only punctuation that closes a phrase: the word boundary on its
      // left is a phrase boundary too.
      const uint32_t boundary = r.context(rvm::tok_left(c), u.word, rvm::Dir::left);
      if (boundary != 0 && r.on_stream(boundary, u.phrase)) {
        const uint32_t next = r.next_token(rvm::tok_right(c), u.inp);
        if (next != 0 && r.token_is(next, u.digit)) {
        } else if (next == 0 || r.boundary_over_marks(rvm::tok_right(c), u.inp, u.word) ||
                   !r.token_is(next, u.letter) || r.token_named(next, u.shown_letter)) {
          show = true;
        }
      }
    } else {
      for (const rvm::use::Text& t : u.shown.member) show = show || r.token_named(c, t);
    }
    if (show) {
      r.print_tokens(u.file.get(r), rvm::tok_left(c), rvm::tok_right(c), u.name);
      r.print(u.file.get(r), kSeparator);
      written = true;
    }
    return true;
  });
  if (!written && !r.same(to, u.sent_start)) r.print(u.file.get(r), kClosing);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(print_interword_chars, 2);

}  // namespace frfr61::categories
