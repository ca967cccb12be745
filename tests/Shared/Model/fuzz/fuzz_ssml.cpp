// Arbitrary bytes as a speech request's SSML: the reader and the log
// summaries must end, and what they make must stay within its limits.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Shared/SSML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace parlandor::SSML;
  const std::string ssml(reinterpret_cast<const char*>(data), size);
  const auto segs = segments(ssml);
  for (const Segment& s : segs) {
    if (s.text.find('\0') != std::string::npos) std::abort();
    if (s.pause.timeMs < 0 || s.pause.strengthMs < 0) std::abort();
    const Prosody& p = s.prosody;
    if (!(p.semitones >= -12 && p.semitones <= 12) || !(p.range >= 0.5 && p.range <= 2) ||
        !(p.volume >= 0 && p.volume <= 1))
      std::abort();
    size_t previous = 0;
    for (const Mark& m : s.marks) {
      if (m.offset > s.text.size() || m.offset < previous) std::abort();
      previous = m.offset;
    }
  }
  // A rate is one attribute's quoted value: it cannot hold both quotes.
  for (const std::string& rate : prosodyRates(ssml))
    if (rate.find('"') != std::string::npos && rate.find('\'') != std::string::npos) std::abort();
  if (prosodyShape(ssml).find('\n') != std::string::npos) std::abort();
  const std::string skeleton = textSkeleton(segs);
  if (skeleton.empty() || skeleton.size() > 123) std::abort();
  return 0;
}
