// The marks of the characters a money reader takes out of the letters,
// which every program's money readers share.
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

// The marks it clears are all it reads, so a program with money readers
// of its own binds it too. The three are one-byte fields, which a field
// mark of a number leaves as they are: the programs whose speech was made
// that way keep the field marks; a program that names the fields' undefined
// values has them set. The English programs set them: with the letter marks
// left, a code read after an amount (5 USD) was built into a word with no
// sound that took the phrase's nucleus from the unit word.
#define MARK_NON_LETTER_USES(X)                      \
  X(Field, character_type, "inp.character_type")    \
  X(Field, letter_type_field, "inp.letter_type")    \
  X(Field, letcase, "inp.letcase")
RVM_USES(MarkNonLetterUses, MARK_NON_LETTER_USES);
#define CLEAR_NON_LETTER_USES(X)                                 \
  X(Value, no_character_type, "inp.character_type=undefined")   \
  X(Value, no_letter_type, "inp.letter_type=undefined")         \
  X(Value, no_letcase, "inp.letcase=undefined")
RVM_USES(ClearNonLetterUses, CLEAR_NON_LETTER_USES);

template <class U>
bool mark_non_letter(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  if constexpr (requires { u.no_character_type; }) {
    r.mark(u.no_character_type, start, end);
    r.mark(u.no_letter_type, start, end);
    r.mark(u.no_letcase, start, end);
  } else {
    r.mark(u.character_type, 0, start, end);
    r.mark(u.letter_type_field, 0, start, end);
    r.mark(u.letcase, 0, start, end);
  }
  return true;
}

}  // namespace

RVM_SHARED_AS(mark_non_letter, mark_non_letter<MarkNonLetterUses>);
RVM_SHARED_DECL(mark_non_letter_clearing);
constexpr ::rvm::SharedRule mark_non_letter_clearing_rule =
    ::rvm::shared_rule<mark_non_letter<ClearNonLetterUses>>("mark_non_letter");

}  // namespace lang_common::text
