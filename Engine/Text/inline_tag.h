// Reader of the backquote annotations in the working text.
#pragma once

#include <cstddef>
#include <cstdint>

struct kavro_inline_tag {
  uint32_t type;    // 1..17; 0 when no annotation starts here
  uint64_t length;  // bytes, through the end of the annotation; 0 for none
  uint32_t value;
};

extern "C" {
// Fills the record for the annotation at the start of text and returns it.
// A malformed annotation reads as none.
kavro_inline_tag* kavro_inline_tag_read(kavro_inline_tag* record, const char* text, std::size_t length,
                                        int allow_vp);
}
