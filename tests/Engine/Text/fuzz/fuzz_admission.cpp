// Arbitrary bytes through Unicode admission for every voice, in ordinary
// text and character mode. The first byte picks the voice, the second the
// annotations flag and how marks are laid over the text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Engine/Text/input_reading.h"
#include "Engine/Text/unicode_admission.h"

namespace {

const int32_t dialects[] = {0x10000, 0x40000, 0x10001, 0x20000, 0x20001, 0x30000, 0x30001, 0x50000,
                            0x60000, 0x60001, 0x70000, 0x80000, 0x90000, 0xa0000, 0x120000};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int32_t dialect = dialects[data[0] % (sizeof dialects / sizeof dialects[0])];
  const int annotations = data[1] & 1;
  const int mark_style = (data[1] >> 1) & 3;  // none, all 0, all 1, alternating by bit 3 of each byte
  const char* text = reinterpret_cast<const char*>(data + 2);
  const std::size_t length = size - 2;

  std::vector<unsigned char> marks(length);
  for (std::size_t i = 0; i < length; ++i)
    marks[i] = mark_style == 2 ? 1 : mark_style == 3 ? ((data[2 + i] >> 3) & 1) : 0;

  char* out = nullptr;
  std::size_t out_length = 0;
  uint64_t* map = nullptr;
  int rc = kavro_unicode_admit_language(text, length, mark_style == 0 ? nullptr : marks.data(), dialect, annotations,
                                        &out, &out_length, &map);
  if (rc == 0) {
    if (out[out_length] != '\0' || map[length] != out_length) std::abort();
    for (std::size_t i = 1; i <= length; ++i)
      if (map[i] < map[i - 1] || map[i] > out_length) std::abort();
    // What admission hands on must itself be valid UTF-8.
    std::size_t offset = 0;
    uint32_t cp = 0;
    int step;
    while ((step = kavro_utf8_next(out, out_length, &offset, &cp)) == 1) {
    }
    if (step != 0) std::abort();
    char* working = nullptr;
    int64_t* offsets = nullptr;
    std::size_t working_length = 0;
    if (english_input(out, out_length, annotations, 1, 1, &working, &offsets, &working_length) == 0) {
      std::free(working);
      std::free(offsets);
    }
    std::free(out);
    std::free(map);
  } else if (rc != -1 && rc != -2) {
    std::abort();
  }
  return 0;
}
