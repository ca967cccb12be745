// The emphasis annotation, one body: in its French form, which both French
// programs bind, it writes the values the next word built takes; as the
// Portuguese and Finnish programs bind it, the values waiting for the word
// after that.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::annotations {

RVM_SHARED_DECL(emphasis_anno);

namespace french_form {
RVM_SHARED_DECL(emphasis_anno);
}  // namespace french_form

}  // namespace frfr61::annotations
