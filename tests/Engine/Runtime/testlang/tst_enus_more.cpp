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

}  // namespace tsu
