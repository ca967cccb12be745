// The English letter forms the word rules expect (ligatures as letter
// pairs, a consonantal u) and the English acronym test, which the common
// folder's letter readers (common/text/letter_sequence.cpp) call in English.
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using lang_common::text::each_char;
using lang_common::text::kMaxLetterRun;

#define NORMALIZE_ENG_USES(X)         \
  X(Stream, inp, "inp")               \
  X(Value, u_letter, "inp.name=u")    \
  X(Value, ae, "inp.name=\xe6")       \
  X(Value, oe, "inp.name=\x9c")       \
  X(Text, u_test, "letters.u")        \
  X(Text, ae_ligature, "letters.ae")  \
  X(Text, ae_pair, "letters.ae_pair") \
  X(Text, oe_ligature, "letters.oe")  \
  X(Text, oe_pair, "letters.oe_pair") \
  X(Rule, u_con, "mark_u_con")
RVM_USES(NormalizeEngUses, NORMALIZE_ENG_USES);

// Walks from start towards end one character at a time, for at most kMaxLetterRun characters,
// editing in place. The result is true even when the walk breaks off early, so it does not tell a
// caller whether any letter changed.
bool normalize_eng_letters(rvm::Rule& r, const NormalizeEngUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar p = r.ptr_local(), q = r.ptr_local();
  p.set(r, start.get());
  for (int steps = 0; steps < kMaxLetterRun && p.get() != 0 && p.get() != end.get(); ++steps) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp))) break;
    const bool candidate = r.is(u.u_letter) || r.is(u.ae) || r.is(u.oe);
    if (!r.over_token()) break;
    // q takes the position after this character now, because the literal tests below scan again
    // from p and lose the present scan.
    r.keep_scan(q);
    if (candidate) {
      auto is_literal = [&](const rvm::use::Text& t) { return r.scan(p, u.inp, rvm::rightwards) && r.text(t); };
      if (is_literal(u.u_test))
        r.call(u.u_con, p, q);
      else if (is_literal(u.ae_ligature))
        r.insert(u.ae_pair, p, q);
      else if (is_literal(u.oe_ligature))
        r.insert(u.oe_pair, p, q);
    }
    // Going on from q steps over a pair just inserted, so its letters are not examined again.
    p.set(r, q.get());
  }
  return true;
}

#define U_CON_USES(X)                     \
  X(Stream, inp, "inp")                   \
  X(Value, vow, "inp.letter_type=vow")    \
  X(Value, y, "inp.name=y")               \
  X(Value, con, "inp.letter_type=con")    \
  X(Text, before, "letters.before_con_u")
RVM_USES(UConUses, U_CON_USES);

bool mark_u_con(rvm::Rule& r, const UConUses& u, rvm::PtrVar u_start, rvm::PtrVar u_end) {
  // A u with nothing to its left cannot have the required literal before it, so it stays unmarked.
  if (!(r.scan(u_start, u.inp, rvm::leftwards) && r.token_next(u.inp))) return true;
  const bool before = r.scan(u_start, u.inp, rvm::leftwards) && r.text(u.before);
  const bool after = r.scan(u_end, u.inp, rvm::rightwards) && r.token_next(u.inp) && (r.is(u.vow) || r.is(u.y));
  // Both sides must agree, the literal on the left and a vowel or y on the right; otherwise the u
  // keeps its letter type.
  if (before && after) r.mark(u.con, u_start, u_end);
  return true;
}

#define ENG_ACROTEST_USES(X)                   \
  X(Stream, inp, "inp")                    \
  X(Value, con, "inp.letter_type=con")     \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Set, always, "always_spelled")         \
  X(Set, never, "never_spelled")           \
  X(Text, pair, "letters.spelled_pair")    \
  X(Rule, onset, "eng_legal_initial_cons") \
  X(Rule, coda, "eng_legal_final_cons")
RVM_USES(EngAcrotestUses, ENG_ACROTEST_USES);

// True means the span is spelled letter by letter, false that it is read as a word. The first test
// that answers wins, so a span in both sets counts as never spelled.
bool eng_acrotest(rvm::Rule& r, const EngAcrotestUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  if (r.in_set(u.never, u.inp, start, end)) return false;
  if (r.in_set(u.always, u.inp, start, end)) return true;
  const rvm::PtrVar p = r.ptr_local();
  if (each_char(r, u.inp, start, end, p, [&] { return r.is(u.con); })) return true;
  if (each_char(r, u.inp, start, end, p, [&] { return r.is(u.vow); })) return true;
  int length = 0;
  // The count stops at the seventh letter. A mixed span that long is a word, whatever the tests
  // below would say.
  each_char(r, u.inp, start, end, p, [&] { return ++length < 7; });
  if (length >= 7) return false;
  // The pair anywhere in the span.
  bool pair = false;
  const rvm::PtrVar q = r.ptr_local();
  each_char(r, u.inp, start, end, p, [&] {
    // The pair is tried from a copy of p, and the scan is then put back to p so that each_char can
    // go on from there.
    q.set(r, p.get());
    return !(pair = r.scan(q, u.inp, rvm::rightwards) && r.text(u.pair)) && r.scan(p, u.inp, rvm::rightwards);
  });
  if (pair) return true;
  // A short mixed span is still spelled when its beginning or its end is not a legal English
  // consonant group.
  if (!r.call(u.onset, start)) return true;
  if (!r.call(u.coda, end)) return true;
  return false;
}

}  // namespace

RVM_SHARED(normalize_eng_letters);
RVM_SHARED(mark_u_con);
RVM_SHARED(eng_acrotest);

}  // namespace enus61
