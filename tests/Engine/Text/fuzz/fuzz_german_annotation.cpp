// Arbitrary bytes through the German text annotation: a size query, then a
// buffer of exactly that size and one byte more. The first byte says after
// how many polls the cancel test answers (0: never).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Engine/Text/german_annotated_reader.h"
#include "Engine/Text/german_text_annotation.h"

namespace {

struct Polls {
  unsigned left;
};

int32_t cancel_after(void* context) {
  auto* p = static_cast<Polls*>(context);
  if (p->left == 0) return 0;
  return --p->left == 0 ? 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const char* text = reinterpret_cast<const char*>(data + 1);
  const std::size_t n = size - 1;
  Polls polls{data[0]};
  std::size_t length = 0, offset = SIZE_MAX;
  const int32_t r = kavro_german_text_annotate_checked(text, n, nullptr, 0, &length, &offset, nullptr,
                                                       &cancel_after, &polls);
  if (r != 0 && r != 1 && r != -1 && r != -2 && r != -4) std::abort();
  if ((r == -1 || r == -2) && offset != SIZE_MAX && offset > n) std::abort();
  if (r != 0) return 0;
  std::vector<char> out(length + 1, '\x7f');
  std::size_t again = 0;
  polls.left = 0;
  if (kavro_german_text_annotate_checked(text, n, out.data(), length, &again, nullptr, nullptr, nullptr, nullptr) !=
          -3 ||
      again != length)
    std::abort();
  if (kavro_german_text_annotate_checked(text, n, out.data(), length + 1, &again, nullptr, nullptr, nullptr,
                                         nullptr) != 0 ||
      again != length || out[length] != '\0')
    std::abort();
  // What it wrote reads as annotated text to its end.
  kavro_german_annotation_state state{};
  kavro_german_annotation_token token{};
  int read = 0;
  while ((read = kavro_german_annotation_next(out.data(), length, &state, 0, &token)) == 1)
    if (token.start + token.length > length) std::abort();
  if (read != 0) std::abort();
  return 0;
}
