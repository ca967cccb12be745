// Arbitrary bytes through the modelled German voice's sentence spans and
// repertoire check, asked as the command interface asks: first for the
// count, then with an array of that size. The first byte, when not 0,
// stops the work at that poll of the cancel callback. A result outside the
// entry's codes, a span outside the text or out of order, or a rejection
// offset beyond the text stops the program.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Engine/GermanVoice/repertoire.h"

namespace {

struct Poll {
  unsigned calls = 0;
  unsigned stop_at = 0;
};

int32_t ask(void* context) {
  auto* p = static_cast<Poll*>(context);
  return p->stop_at != 0 && ++p->calls >= p->stop_at;
}

void check_result(int32_t r, uint64_t offset, uint64_t length) {
  if (r < -4 || r > 1) std::abort();
  if (r == 0 && offset > length) std::abort();
  if (r != 0 && offset != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  Poll poll;
  poll.stop_at = data[0];
  const char* text = reinterpret_cast<const char*>(data + 1);
  const uint64_t length = size - 1;
  uint64_t count = 0;
  uint64_t offset = 0;
  const int32_t first =
      kavro_german_voice_sentence_spans_checked(text, length, nullptr, 0, &count, &offset, ask, &poll);
  check_result(first, offset, length);
  if (first == 1) std::abort();  // never accepted without an array
  if (first != -2) return 0;
  if (count == 0 || count > length) std::abort();
  std::vector<kavro_german_span> spans(count);
  poll.calls = 0;
  const int32_t second =
      kavro_german_voice_sentence_spans_checked(text, length, spans.data(), count, &count, &offset, ask, &poll);
  check_result(second, offset, length);
  if (second != 1) return 0;
  int64_t end = 0;
  for (const kavro_german_span& span : spans) {
    if (span.offset < end || span.length <= 0 || static_cast<uint64_t>(span.offset + span.length) > length) {
      std::abort();
    }
    end = span.offset + span.length;
  }
  return 0;
}
