// The rules of Canadian vowel length and laxing (their bodies in
// vowel_steps.h).
#include "Engine/Languages/frca61/phonology/phonology.h"
#include "Engine/Languages/frca61/phonology/vowel_steps.h"

namespace frca61::phonology {

using rvm::PtrVar;

#define LONG_VOWEL_USES(X) LONG_VOWEL_ROWS(X) X(Fence, fence, "word")
RVM_USES(LongVowelUses, LONG_VOWEL_USES);

bool insert_long_vowel(rvm::Rule& r, const LongVowelUses& u, PtrVar p, PtrVar q) {
  // The two fresh cells need no starting value: the body sets them to the word's start and the
  // root's end before any stem lookup reads them.
  return insert_long_vowel_of(r, u, p, q, r.ptr_local(), r.ptr_local());
}
RVM_SHARED(insert_long_vowel);

#define LAX_VOWEL_USES(X) LAX_VOWEL_ROWS(X) X(Fence, fence, "word")
RVM_USES(LaxVowelUses, LAX_VOWEL_USES);

// False means no closed final syllable. The body doesn't test tenseness or length; the vowel pass
// checks both before calling.
bool insert_lax_vowel(rvm::Rule& r, const LaxVowelUses& u, PtrVar p, PtrVar q) { return insert_lax_vowel_of(r, u, p, q); }
RVM_SHARED(insert_lax_vowel);

}  // namespace frca61::phonology
