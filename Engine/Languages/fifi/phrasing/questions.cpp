// Finnish questions: no wh-question and no alternative question is told
// apart by its words ("Tuletko huomenna vai ylihuomenna?" is a question
// like any other), so every question takes the default features.
#include "Engine/Languages/common/phrasing/questions.h"
#include "Engine/Languages/fifi/phrasing/phrasing.h"

namespace fifi::phrasing {
namespace {

#define ISIT_USES(X)                     \
  X(Short, language, "current_language") \
  X(Short, own_language, "finnish_language")
RVM_USES(IsitUses, ISIT_USES);

}  // namespace

RVM_SHARED_AS(isitWH, lang_common::phrasing::no_question_kind_in_own_language<IsitUses>);
RVM_SHARED_AS(isitAlt, lang_common::phrasing::no_question_kind_in_own_language<IsitUses>);

}  // namespace fifi::phrasing
