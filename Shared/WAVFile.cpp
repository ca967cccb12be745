/*
 * Builds the header through small append helpers, and both data overloads start from it, so its
 * size checks guard every result.
 */
#include "Shared/WAVFile.h"

namespace parlandor::WAVFile {
namespace {

void put32(std::vector<uint8_t>& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& o, uint16_t v) {
  o.push_back(static_cast<uint8_t>(v));
  o.push_back(static_cast<uint8_t>(v >> 8));
}
void tag(std::vector<uint8_t>& o, const char* t) { o.insert(o.end(), t, t + 4); }

}  // namespace

std::optional<std::vector<uint8_t>> header(uint64_t n, int64_t rate) {
  // The bound on n comes first so that 2 * n cannot wrap in 64 bits; the largest count that passes
  // is 2147483629.
  if (rate < 0 || rate > 0x7FFFFFFF || n >= 0x80000000ULL || 36 + 2 * n > 0xFFFFFFFFULL) return std::nullopt;
  std::vector<uint8_t> o;
  o.reserve(44);
  tag(o, "RIFF");
  // The RIFF size leaves out its own eight bytes, tag and size, hence 36 and not 44.
  put32(o, static_cast<uint32_t>(36 + 2 * n));
  tag(o, "WAVE");
  tag(o, "fmt ");
  put32(o, 16);
  put16(o, 1);
  put16(o, 1);
  put32(o, static_cast<uint32_t>(rate));
  put32(o, static_cast<uint32_t>(2 * rate));
  put16(o, 2);
  put16(o, 16);
  tag(o, "data");
  put32(o, static_cast<uint32_t>(2 * n));
  return o;
}

std::optional<std::vector<uint8_t>> data(const int16_t* samples, uint64_t n, int64_t rate) {
  auto o = header(n, rate);
  if (!o) return std::nullopt;
  o->reserve(44 + 2 * n);
  // The cast keeps the bit pattern: -2 becomes 0xFFFE, stored as FE FF.
  for (uint64_t i = 0; i < n; ++i) put16(*o, static_cast<uint16_t>(samples[i]));
  return o;
}

std::optional<std::vector<uint8_t>> data(const std::vector<int16_t>& samples, int64_t rate) {
  return data(samples.data(), samples.size(), rate);
}

}  // namespace parlandor::WAVFile
