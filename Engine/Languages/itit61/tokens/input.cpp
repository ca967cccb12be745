// The input's small Italian rules: the closing delimiters a position moves
// over (the apostrophe among them closes an open quotation), and whether
// the text of a user's entry is a word the dictionaries may take.
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/itit61/tokens/tokens.h"

namespace itit61::tokens {
namespace {

using rvm::PtrVar;

#define SKIP_USES(X)                                                                                \
  X(Stream, inp, "inp")                                                                             \
  X(Value, punct, "inp.character_type=punct")                                                       \
  X(Texts, delimiters, "delimiter.l1 delimiter.l2 delimiter.l3 delimiter.l4 delimiter.l5 delimiter.l6") \
  X(Short, apos_open, "apos_open")
RVM_USES(SkipUses, SKIP_USES);
// The plain form: six delimiters and no quotation kept open by the
// apostrophe (the Portuguese program's).
#define PLAIN_SKIP_USES(X)                                                                          \
  X(Stream, inp, "inp")                                                                             \
  X(Value, punct, "inp.character_type=punct")                                                       \
  X(Texts, delimiters, "delimiter.l1 delimiter.l2 delimiter.l3 delimiter.l4 delimiter.l5 delimiter.l6")
RVM_USES(PlainSkipUses, PLAIN_SKIP_USES);

// Moves pos over the delimiters right of it (and over punctuation too with
// punct): the first that matches is crossed, and so on until none does.
// An apostrophe crossed so (the second delimiter) closes the quotation it
// may have opened, where the program keeps one open.
template <class U>
bool skip_over(rvm::Rule& r, const U& u, const PtrVar& pos, bool punct) {
  const PtrVar p = r.ptr_local(pos.get());
  if (!r.scan(p, u.inp, rvm::rightwards)) return true;
  bool moved = false, apostrophe = false;
  for (int n = 0; n < lang_common::text::kMaxInputRun; ++n) {
    int matched = -1;
    for (int k = 0; k < 6 && matched < 0; ++k)
      if (r.consume(u.delimiters[k], p)) matched = k;
    if (matched < 0 && punct && r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.punct) &&
        r.over_token() && r.keep_scan(p))
      matched = 6;
    if (matched < 0) break;
    moved = true;
    apostrophe = apostrophe || matched == 1;
  }
  if (moved) pos.set(r, p.get());
  if constexpr (requires { u.apos_open; }) {
    if (apostrophe) u.apos_open.set(r, int16_t{0});
  }
  return true;
}

template <class U>
bool skip_delimiters(rvm::Rule& r, const U& u, PtrVar pos) { return skip_over(r, u, pos, false); }

template <class U>
bool skip_punct_and_delimiters(rvm::Rule& r, const U& u, PtrVar pos) { return skip_over(r, u, pos, true); }

#define LEGAL_WORD_USES(X)                      \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, vowel, "inp.letter_type=vow")        \
  X(Short, language, "curr_lang")               \
  X(Short, italian, "italian")
RVM_USES(LegalWordUses, LEGAL_WORD_USES);

// Letters, and the first vowel is the last of them: what a user's entry
// may be written as (a single vowel too). A word without a vowel, or one
// that goes on after its first vowel, is not.
bool isLegalWord(rvm::Rule& r, const LegalWordUses& u, PtrVar word_beg, PtrVar word_end) {
  if (u.language.get(r) != u.italian.get(r)) return false;
  if (!r.scan(word_beg, u.inp, rvm::rightwards)) return false;
  for (int n = 0; n < lang_common::text::kMaxInputRun; ++n) {
    if (r.at(word_end) || !r.token_next(u.inp)) return false;
    if (r.is(u.vowel)) return r.over_token() && r.at(word_end);
    if (!(r.is(u.letter) && r.over_token())) return false;
  }
  return false;
}

}  // namespace

RVM_SHARED_DECL(skip_delimiters);
constexpr rvm::SharedRule skip_delimiters_rule = rvm::shared_rule<skip_delimiters<SkipUses>, 2>("skip_delimiters");
RVM_SHARED_DECL(skip_punct_and_delimiters);
constexpr rvm::SharedRule skip_punct_and_delimiters_rule =
    rvm::shared_rule<skip_punct_and_delimiters<SkipUses>, 2>("skip_punct_and_delimiters");
RVM_SHARED(isLegalWord);

namespace plain_form {
RVM_SHARED_DECL(skip_delimiters);
constexpr rvm::SharedRule skip_delimiters_rule = rvm::shared_rule<skip_delimiters<PlainSkipUses>, 2>("skip_delimiters");
RVM_SHARED_DECL(skip_punct_and_delimiters);
constexpr rvm::SharedRule skip_punct_and_delimiters_rule =
    rvm::shared_rule<skip_punct_and_delimiters<PlainSkipUses>, 2>("skip_punct_and_delimiters");
}  // namespace plain_form

}  // namespace itit61::tokens
