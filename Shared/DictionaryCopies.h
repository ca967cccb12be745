// Kept copies of community dictionary sets, folders directly inside the
// dictionaries base.
#pragma once

#include <string>

namespace parlandor::DictionaryCopies {

// A name that can only name a folder directly inside the base: not empty,
// not beginning with "." (so neither "." nor ".." nor a download folder),
// and without "/".
inline bool isCopyName(const std::string& name) {
  return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos;
}

}  // namespace parlandor::DictionaryCopies
