// A 44-byte-header PCM WAV writer for 16-bit mono samples.
#include <cstdio>

#include "Engine/Render/kavro_render.h"

// Builds a 44-byte header in memory, which the file writer below puts ahead of the samples.
// Multi-byte fields are stored low byte first by shifting, so the host's byte order does not
// matter. A count whose data size plus 36 would not fit in 32 bits is refused, which allows at
// most 2147483629 samples.
extern "C" int32_t kavro_wav_header(unsigned char h[44], size_t count, int32_t rate) {
  if (h == nullptr || rate <= 0) return -1;
  const uint64_t data_bytes = static_cast<uint64_t>(count) * 2u;
  if (data_bytes > 0xFFFFFFFFull - 36u) return -1;
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) h[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  auto put16 = [&](int at, uint16_t v) {
    h[at] = static_cast<unsigned char>(v);
    h[at + 1] = static_cast<unsigned char>(v >> 8);
  };
  h[0] = 'R'; h[1] = 'I'; h[2] = 'F'; h[3] = 'F';
  // Counts everything after the first eight bytes: 100 samples give 236 here and 200 in the data
  // size.
  put32(4, static_cast<uint32_t>(36 + data_bytes));
  h[8] = 'W'; h[9] = 'A'; h[10] = 'V'; h[11] = 'E';
  h[12] = 'f'; h[13] = 'm'; h[14] = 't'; h[15] = ' ';
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, static_cast<uint32_t>(rate));
  put32(28, static_cast<uint32_t>(rate) * 2u);
  put16(32, 2);
  put16(34, 16);
  h[36] = 'd'; h[37] = 'a'; h[38] = 't'; h[39] = 'a';
  put32(40, static_cast<uint32_t>(data_bytes));
  return 0;
}

extern "C" int32_t kavro_write_wav(const char* path, const int16_t* samples, size_t count, int32_t rate) {
  if (path == nullptr || (samples == nullptr && count > 0)) return -1;
  unsigned char h[44];
  // Runs before the file is opened, so a refused rate or count leaves an existing file untouched.
  if (kavro_wav_header(h, count, rate) != 0) return -1;
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return -1;
  bool ok = std::fwrite(h, 1, sizeof(h), f) == sizeof(h);
  // Little-endian bytes, a buffer at a time.
  unsigned char b[8192];
  // Each pass takes up to 4096 samples: 10000 go out as 4096, 4096 and 1808.
  for (size_t i = 0; ok && i < count;) {
    size_t n = 0;
    for (; n < sizeof(b) / 2 && i < count; ++n, ++i) {
      const uint16_t v = static_cast<uint16_t>(samples[i]);
      b[2 * n] = static_cast<unsigned char>(v);
      b[2 * n + 1] = static_cast<unsigned char>(v >> 8);
    }
    ok = std::fwrite(b, 1, 2 * n, f) == 2 * n;
  }
  // Closing comes first in the expression so it happens even after a failed write, and a failed
  // close also counts as an error.
  ok = (std::fclose(f) == 0) && ok;
  return ok ? 0 : -1;
}
