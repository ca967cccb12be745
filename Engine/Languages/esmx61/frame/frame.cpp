// The language in force is Spanish and the dialect Mexican: the shared
// bodies test the dialect to reach the Mexican steps. The $ sign is the
// peso's, as Mexico writes it (the dollar has its codes, USD and US$).
#include "Engine/Languages/esmx61/frame/frame.h"

#include "Engine/Runtime/program/rvm_handles.h"

namespace esmx61::frame {
namespace {

#define INIT_SPAN_USES(X)                  \
  X(Short, lang, "cur_lang")               \
  X(Short, spanish, "span_lang")           \
  X(Short, dialect, "cur_dialect")         \
  X(Short, mexican, "mexican_dialect")     \
  X(Short, dollar_sign, "dollar_sign_kind") \
  X(Short, peso, "currency_peso")
RVM_USES(InitSpanUses, INIT_SPAN_USES);

bool init_span_vars(rvm::Rule& r, const InitSpanUses& u) {
  u.lang.set(r, u.spanish.get(r));
  u.dialect.set(r, u.mexican.get(r));
  u.dollar_sign.set(r, u.peso.get(r));
  return true;
}

}  // namespace

RVM_SHARED(init_span_vars);

}  // namespace esmx61::frame
