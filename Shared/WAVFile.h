// The bytes of a canonical 16-bit mono PCM WAV file.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace parlandor::WAVFile {

// A 44-byte header and the samples, little-endian. Nothing when the header
// cannot hold the sizes (2 x rate or 36 + 2 x count past 32 bits, or a
// negative rate): a truncated header is never produced.
std::optional<std::vector<uint8_t>> data(const std::vector<int16_t>& samples, int64_t sampleRate);
std::optional<std::vector<uint8_t>> data(const int16_t* samples, uint64_t count, int64_t sampleRate);
// The 44-byte header of a file of `count` samples, for one written as the
// samples come; nothing under the same conditions.
std::optional<std::vector<uint8_t>> header(uint64_t count, int64_t sampleRate);

}  // namespace parlandor::WAVFile
