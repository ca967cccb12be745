// Chart views the program's rule bodies share.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace eses61 {

// The tokens of a stream from one mark to another (the common folder's
// walk of the phrase rules).
using lang_common::phrasing::phrase_words::tokens_between;

// The token's name (field 0, one byte) is one of the literal's values: a
// literal read as a set of phones or letters.
inline bool named_one_of(const rvm::Rule& r, uint32_t token, const rvm::use::Text& t) {
  if (token == 0) return false;
  const int name = r.token_name(token, t.stream);
  for (int i = 0; i < t.count; ++i)
    if (t.data()[i] == name) return true;
  return false;
}

}  // namespace eses61
