// Initials. Capitals each written with its period and nothing between
// them (I.B.M., O.N.U.) are an initialism: its letters are spelled and the
// periods inside it go, so that its first letter is not taken for a Roman
// numeral (I, V, X) and no period inside it is read by its name; the last
// period is left to the trailing-period test like an abbreviation's. A
// lone capital with its period before a capitalised word (J. R. R.
// Tolkien) is a name's initial: its period is its own and the sentence
// goes on, unless the word is one that opens sentences (Luego, El) or the
// text ends there.
#include "Engine/Languages/eses61/text/initials.h"

#include <utility>
#include <vector>

#include "Engine/Languages/common/text/name_after_period.h"

namespace eses61::text {
namespace {

using rvm::PtrVar;

constexpr int kMaxInitials = 64;

#define DOTTED_INITIALS_USES(X)                     \
  NAME_AFTER_PERIOD_USES(X)                         \
  X(Rule, lowercase, "convert_to_lowercase")        \
  X(Rule, spell_out, "spell_out_sequence")          \
  X(Rule, trailing_period, "process_trailing_period")
RVM_USES(DottedInitialsUses, DOTTED_INITIALS_USES);
RVM_USES(InitialPeriodUses, NAME_AFTER_PERIOD_USES);
// The Italian program takes a lone capital after a surname for the name's
// initial too (Rossi M., Bianchi L. (2019)), as a citation writes it.
#define SURNAME_INITIAL_PERIOD_USES(X)        \
  NAME_AFTER_PERIOD_USES(X)                   \
  X(Value, lower, "inp.letcase=lower")        \
  X(Value, digit, "inp.character_type=digit") \
  X(Text, open_paren, "sentence_end.open_paren")
RVM_USES(SurnameInitialPeriodUses, SURNAME_INITIAL_PERIOD_USES);

template <class U>
bool is_capital(const rvm::Rule& r, const U& u, uint32_t t) {
  return r.token_is(t, u.letter) && r.token_is(t, u.upper);
}

// The period after the initials at the mark, when a name follows it: the
// period is the initials' and goes. Whether it went.
template <class U>
bool drop_period_before_name(rvm::Rule& r, const U& u, uint32_t at_period) {
  uint32_t past = 0;
  if (!::lang_common::text::period_before_name(r, u, at_period, &past)) return false;
  const PtrVar from = r.ptr_local(at_period), to = r.ptr_local(past);
  return r.erase(u.inp, from, to);
}

bool dotted_initials(rvm::Rule& r, const DottedInitialsUses& u, PtrVar left, PtrVar right) {
  const uint32_t first = r.next_token(left.get(), u.inp);
  if (!is_capital(r, u, first)) return false;
  uint32_t end = rvm::tok_right(first);
  // The periods between the letters, each by the marks around it.
  std::vector<std::pair<uint32_t, uint32_t>> inner;
  while (static_cast<int>(inner.size()) < kMaxInitials) {
    const uint32_t p = r.next_token(end, u.inp);
    if (!r.token_named(p, u.period)) break;
    const uint32_t next = r.next_token(rvm::tok_right(p), u.inp);
    if (!is_capital(r, u, next)) break;
    inner.emplace_back(end, rvm::tok_right(p));
    end = rvm::tok_right(next);
  }
  // Each letter stands alone: the last one ends its word (I.BM is none).
  const PtrVar last = r.ptr_local(end);
  if (inner.empty() || !r.call(u.end_of_word, last)) return false;
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  for (const auto& [a, b] : inner) {
    from.set(r, a);
    to.set(r, b);
    r.erase(u.inp, from, to);
  }
  right.set(r, end);
  // Before a name (J.R.R. Tolkien) the last period goes like a lone
  // initial's; otherwise it is an abbreviation's.
  const bool before_name = drop_period_before_name(r, u, end);
  r.call(u.lowercase, left, right);
  r.call(u.spell_out, left, right);
  if (!before_name) {
    const PtrVar result = r.ptr_local(right.get());
    r.call(u.trailing_period, left, right, result);
  }
  return true;
}

// A word of a capital and small letters, alone, ends a blank before the
// letter at left: a surname the initial follows. The words before have
// been lowered by now; their capitals keep their case mark.
template <class U>
bool after_surname(const rvm::Rule& r, const U& u, uint32_t left) {
  uint32_t t = r.token_before(left, u.inp);
  int blanks = 0, lowers = 0;
  for (; blanks < kMaxInitials && r.token_is(t, u.name_blank); ++blanks) t = r.token_before(rvm::tok_left(t), u.inp);
  for (; lowers < kMaxInitials && r.token_is(t, u.letter) && r.token_is(t, u.lower); ++lowers)
    t = r.token_before(rvm::tok_left(t), u.inp);
  if (blanks == 0 || lowers == 0 || !is_capital(r, u, t)) return false;
  return !r.token_is(r.token_before(rvm::tok_left(t), u.inp), u.letter);
}

// After the period at p: blanks, then a small letter or a bracket that a
// number opens (Rossi M. e altri, Bianchi L. (2019)), where no sentence
// begins.
template <class U>
bool sentence_goes_on(const rvm::Rule& r, const U& u, uint32_t p) {
  uint32_t t = r.next_token(rvm::tok_right(p), u.inp);
  int blanks = 0;
  for (; blanks < kMaxInitials && r.token_is(t, u.name_blank); ++blanks) t = r.next_token(rvm::tok_right(t), u.inp);
  if (blanks == 0) return false;
  if (r.token_is(t, u.letter)) return r.token_is(t, u.lower);
  return r.token_named(t, u.open_paren) && r.token_is(r.next_token(rvm::tok_right(t), u.inp), u.digit);
}

// A lone capital with its period before a name; in Italian also after a
// surname where the sentence goes on after the period: left, the period
// ended the sentence at the initial.
template <class U>
bool initial_period(rvm::Rule& r, const U& u, PtrVar left, PtrVar right) {
  const uint32_t letter = r.next_token(left.get(), u.inp);
  if (!is_capital(r, u, letter) || !r.only_marks_between(rvm::tok_right(letter), right.get(), u.inp)) return false;
  if (drop_period_before_name(r, u, right.get())) return true;
  if constexpr (requires { u.open_paren; }) {
    const uint32_t p = r.next_token(right.get(), u.inp);
    if (!r.token_named(p, u.period) || !after_surname(r, u, left.get()) || !sentence_goes_on(r, u, p)) return false;
    const PtrVar from = r.ptr_local(right.get()), to = r.ptr_local(rvm::tok_right(p));
    return r.erase(u.inp, from, to);
  }
  return false;
}

}  // namespace

RVM_SHARED(dotted_initials);
RVM_SHARED_AS(initial_period, initial_period<InitialPeriodUses>);
RVM_SHARED_DECL(initial_period_after_surname);
constexpr ::rvm::SharedRule initial_period_after_surname_rule =
    ::rvm::shared_rule<initial_period<SurnameInitialPeriodUses>>("initial_period");

}  // namespace eses61::text
