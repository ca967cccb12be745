// The two tests the letter rules and the morphology share: whether the
// current letter has a phone yet, and whether a span is a lexical prefix.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

// A phone lies right of letter_start inside the morph.
#define PHONE_INSERTED_USES(X)             \
  X(Stream, phone, "phone")                \
  X(Fences, fence_morph, "letters.fence")  \
  X(Ptr, letter_start, "letter_start")
RVM_USES(PhoneInsertedUses, PHONE_INSERTED_USES);

bool phone_inserted(rvm::Rule& r, const PhoneInsertedUses& u) {
  return r.scan(u.letter_start, u.phone, rvm::rightwards) && r.over_token();
}

// The span from first to last is a lexical prefix. Prefixes that begin
// with the two letters of the split literal are kept in a set of their own,
// and only that set is asked for them; once the word has a prefix every
// span answers yes.
#define LEX_PREFIX_USES(X)                     \
  X(Stream, inp, "inp")                        \
  X(Short, found, "lex_prefix_found")          \
  X(Text, split, "has_lex_prefix.split")       \
  X(Set, prefixes, "lex_prefixes")             \
  X(Set, split_prefixes, "lex_prefixes_split")
RVM_USES(LexPrefixUses, LEX_PREFIX_USES);

bool has_lex_prefix(rvm::Rule& r, const LexPrefixUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  if (u.found.get(r) == 1) return true;
  const bool split = r.scan(first, u.inp, rvm::rightwards) && r.text(u.split);
  const rvm::use::Set& set = split ? u.split_prefixes : u.prefixes;
  if (!r.test([&] { return r.in_set(set, u.inp, first, last); })) return false;
  return u.found.set(r, 1);
}

}  // namespace

RVM_SHARED(phone_inserted);
RVM_SHARED(has_lex_prefix);

}  // namespace enus61
