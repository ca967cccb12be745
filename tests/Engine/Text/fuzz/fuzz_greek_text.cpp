// Arbitrary bytes through the Greek text front. The first byte sets the
// annotations flag and whether the stub English callback answers, refuses
// or overruns its buffer; the rest is the text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Text/greek_text.h"

namespace {

int english(void* context, const char* word, char* buffer, std::size_t size) {
  const int mode = *static_cast<const int*>(context);
  if (mode == 1) return 1;
  if (mode == 2) {
    std::memset(buffer, 'x', size);
    return 0;
  }
  // A block with one vowel phone per letter of the word, and stress digits.
  std::string s = "[.1";
  for (const char* p = word; *p != '\0' && s.size() + 4 < size; ++p) s += (*p & 1) ? "a" : "2bx";
  s += "]";
  std::memcpy(buffer, s.c_str(), s.size() + 1);
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  int mode = (data[0] >> 1) % 3;
  const int annotations = data[0] & 1;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  char* out = nullptr;
  uint64_t* map = nullptr;
  const int rc = kavro_greek_text(text.c_str(), annotations, english, &mode, &out, &map);
  if (rc == 0) {
    const std::size_t length = std::strlen(text.c_str());
    const std::size_t out_length = std::strlen(out);
    if (map[0] != 0) std::abort();
    for (std::size_t i = 1; i <= length; ++i)
      if (map[i] < map[i - 1] || map[i] > out_length) std::abort();
    if (map[length] != out_length) std::abort();
  } else if (rc != -1 || out != nullptr || map != nullptr) {
    std::abort();
  }
  pvv_arena_free(out);
  pvv_arena_free(map);
  return 0;
}
