// A rule of the acceptance program written in a file of its own: the
// declaration list names it through its header's declaration.
#include "tests/Engine/Runtime/testlang/tst_enus.h"

namespace tsu {

// phone_inserted(): holds when a phone follows letter_start.
#define INSERTED_USES(X) X(Stream, phone, "phone") X(Ptr, letter_start, "letter_start")
RVM_USES(InsertedUses, INSERTED_USES);
bool phone_inserted(rvm::Rule& r, const InsertedUses& u) {
  return r.scan(u.letter_start, u.phone, rvm::rightwards) && r.token_next(u.phone);
}
RVM_SHARED(phone_inserted);

// letters_in_word(from, n), letters_in_morph(from, n), letters(from, n):
// n is the number of letters the strict scan crosses rightwards from
// from, inside the fence each view declares (the word stream, the data's
// morph list, none).
namespace {
int16_t letters_from(rvm::Rule& r, int32_t inp, const rvm::PtrVar& from) {
  int16_t n = 0;
  if (r.scan(from, inp, rvm::rightwards, rvm::unfenced))
    while (n < 100 && r.over_token()) ++n;
  return n;
}
}  // namespace

#define IN_WORD_USES(X) X(Stream, inp, "inp") X(Fence, word, "word")
RVM_USES(InWordUses, IN_WORD_USES);
bool letters_in_word(rvm::Rule& r, const InWordUses& u, rvm::PtrVar from, rvm::ShortVar n) {
  return n.set(r, letters_from(r, u.inp, from));
}
RVM_SHARED(letters_in_word);

#define IN_MORPH_USES(X) X(Stream, inp, "inp") X(Fences, fence, "fence_morph")
RVM_USES(InMorphUses, IN_MORPH_USES);
bool letters_in_morph(rvm::Rule& r, const InMorphUses& u, rvm::PtrVar from, rvm::ShortVar n) {
  return n.set(r, letters_from(r, u.inp, from));
}
RVM_SHARED(letters_in_morph);

#define LETTERS_USES(X) X(Stream, inp, "inp")
RVM_USES(LettersUses, LETTERS_USES);
bool letters(rvm::Rule& r, const LettersUses& u, rvm::PtrVar from, rvm::ShortVar n) {
  return n.set(r, letters_from(r, u.inp, from));
}
RVM_SHARED(letters);

}  // namespace tsu
