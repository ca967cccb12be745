// The pronouncing dictionary rules the UK English declaration list names:
// its own British root dictionaries, tried before the others, and US
// English's word, root, name and place dictionary bodies, bound to this program's
// lexicon.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {

RVM_SHARED_DECL(UKroots1);
RVM_SHARED_DECL(UKroots2);

}  // namespace engb61

namespace enus61 {

RVM_SHARED_DECL(eng_words);
RVM_SHARED_DECL(roots1a);
RVM_SHARED_DECL(roots1b);
RVM_SHARED_DECL(roots2);
RVM_SHARED_DECL(roots3);
RVM_SHARED_DECL(roots4);
RVM_SHARED_DECL(roots5);
RVM_SHARED_DECL(pnames);
RVM_SHARED_DECL(places);

}  // namespace enus61
