// Arbitrary bytes through the annotation reader at every position. The
// first byte chooses whether the pipeline's pause form is allowed.
#include <cstdint>
#include <cstdlib>

#include "Engine/Text/inline_tag.h"

namespace {

uint32_t limit(uint32_t type) {
  switch (type) {
    case 1: return 0;
    case 2: return 2;
    case 3: return 9;
    case 4: return 25000;
    case 5: return 250;
    case 8: return 60000;
    case 9: case 15: case 16: return 1;
    case 13: return 9;
    case 14: return 0x7FFFFFFF;
    case 17: return 6000;
    default: return 100;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int allow_vp = data[0] & 1;
  const char* text = reinterpret_cast<const char*>(data + 1);
  const std::size_t n = size - 1;
  for (std::size_t pos = 0; pos < n; ++pos) {
    kavro_inline_tag tag{};
    kavro_inline_tag_read(&tag, text + pos, n - pos, allow_vp);
    if ((tag.type == 0) != (tag.length == 0)) std::abort();
    if (tag.type == 0) {
      if (tag.value != 0) std::abort();
      continue;
    }
    if (tag.type > 17 || tag.length > n - pos || tag.length < 2 || text[pos] != '`') std::abort();
    if (tag.value > limit(tag.type) || tag.zero0 != 0 || tag.zero1 != 0) std::abort();
    // An annotation ends where it ends: its own bytes read the same.
    kavro_inline_tag again{};
    kavro_inline_tag_read(&again, text + pos, tag.length, allow_vp);
    if (again.type != tag.type || again.length != tag.length || again.value != tag.value) std::abort();
    // Allowing the pause form only adds annotations.
    if (!allow_vp) {
      kavro_inline_tag wide{};
      kavro_inline_tag_read(&wide, text + pos, n - pos, 1);
      if (wide.type != tag.type || wide.length != tag.length) std::abort();
    }
  }
  return 0;
}
