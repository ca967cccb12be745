// The small letter of a capital, by the character a value of an input
// stream names: the readers that lower a word and the ones that match a
// word written in either case share one table of capitals.
#pragma once

#include <cstdint>
#include <cstring>

#include "Engine/Runtime/chart/rvm_chart.h"

namespace lang_common::text {

// Windows-1252: A-Z, the accented capitals from 0xC0 (not the sign at
// 0xD7), and the three capitals of the 0x80 row; any other character is
// its own small letter.
inline unsigned char small_letter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 0x20);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);
  if (c == 0x9F) return 0xFF;
  return c;
}

// The value of the stream's field whose name is the small letter of the
// one the value names; the value itself when it names no capital or the
// field has no such small letter.
inline int32_t small_letter_value(int32_t stream, int field, int32_t value) {
  const rvm_field_decl& f = rvm::stream_decl(stream)->fields[field];
  if (value < 0 || value >= f.value_count) return value;
  const char* name = f.value_names[value];
  if (name == nullptr || std::strlen(name) != 1) return value;
  const unsigned char c = static_cast<unsigned char>(name[0]);
  const unsigned char small = small_letter(c);
  if (small == c) return value;
  for (int32_t v = 0; v < f.value_count; ++v)
    if (f.value_names[v] != nullptr && static_cast<unsigned char>(f.value_names[v][0]) == small &&
        f.value_names[v][1] == 0)
      return v;
  return value;
}

}  // namespace lang_common::text
