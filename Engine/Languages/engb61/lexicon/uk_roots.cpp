// The British root dictionaries: entries authored from British usage whose
// vowels, consonants or stress the dictionaries generated from the American
// source would give otherwise. They are tried before every other root
// dictionary and have the common shape of a root dictionary.
#include "Engine/Languages/engb61/lexicon/lexicon_rules.h"
#include "Engine/Languages/enus61/words/dictionaries.h"

namespace engb61 {
namespace {

#define UKROOTS1_USES(X)             \
  ROOT_DICTIONARY_USES(X)            \
  X(Dictionary, dict, "UKroots1")
#define UKROOTS2_USES(X)             \
  ROOT_DICTIONARY_USES(X)            \
  X(Dictionary, dict, "UKroots2")
RVM_USES(UKroots1Uses, UKROOTS1_USES);
RVM_USES(UKroots2Uses, UKROOTS2_USES);

bool UKroots1(rvm::Rule& r, const UKroots1Uses& u, rvm::PtrVar left, rvm::PtrVar right) {
  return enus61::pronounce(r, u, u.dict, left, right);
}
bool UKroots2(rvm::Rule& r, const UKroots2Uses& u, rvm::PtrVar left, rvm::PtrVar right) {
  return enus61::pronounce(r, u, u.dict, left, right);
}

}  // namespace

RVM_SHARED(UKroots1);
RVM_SHARED(UKroots2);

}  // namespace engb61
