// A phoneme-mode request of the generation driver for the route tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Engine/Runtime/hooks/rvm_generation.h"

namespace elgr61_test {

inline kavro61_request phoneme_request(int32_t dialect, const char* text, char* phonemes, std::size_t size) {
  kavro61_request r{};
  r.dialect = dialect;
  r.annotated = 1;
  const int32_t voice[8] = {0, 50, 65, 30, 0, 0, 50, 100};
  std::memcpy(r.voice, voice, sizeof voice);
  r.text = text;
  r.phoneme_mode = 1;
  r.phoneme_text = phonemes;
  r.phoneme_size = size;
  return r;
}

}  // namespace elgr61_test
