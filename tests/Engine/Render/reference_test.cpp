// The corpus against renderings made before the renderer was tuned for
// speed: the classic rates must not change by a single bit, the transfer
// rates by no more than rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Render/Transfer/transfer_internal.h"
#include "tests/Engine/Render/render_test_util.h"

namespace {

const std::string kCorpus = PV_RENDER_CORPUS_DIR;
const std::string kReference = PV_RENDER_REFERENCE_DIR;

// 64-bit FNV-1a over the samples, low byte first whatever the host's byte order, so the hashes can
// be compared across machines. The cast to unsigned keeps the shift free of sign bits: -2 becomes
// 0xfffe and feeds 0xfe, then 0xff.
uint64_t fnv1a(const std::vector<int16_t>& pcm) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (int16_t v : pcm) {
    const auto u = static_cast<uint16_t>(v);
    for (uint8_t byte : {static_cast<uint8_t>(u & 0xff), static_cast<uint8_t>(u >> 8)}) {
      h ^= byte;
      h *= 0x100000001b3ull;
    }
  }
  return h;
}

// Uses EXPECT because the ASSERT macros need a function returning void. After a failure it still
// returns whatever was rendered, and the caller's length check then decides whether to go on.
std::vector<int16_t> render(const std::string& name, int32_t rate) {
  std::vector<render_frames::KlattFrame> frames;
  std::string error;
  EXPECT_TRUE(render_frames::read_frames_file(kCorpus + "/" + name + ".txt", &frames, &error)) << error;
  std::vector<int16_t> pcm;
  EXPECT_EQ(render_test::render_text(rate, frames, &pcm), 0);
  return pcm;
}

// Little-endian 16-bit samples; empty when there is no stored rendering.
std::vector<int16_t> stored(const std::string& name, int32_t rate) {
  std::ifstream in(kReference + "/" + name + "." + std::to_string(rate) + ".pcm", std::ios::binary);
  std::vector<int16_t> pcm;
  // Unsigned so that a low byte of 0x80 or more is not sign-extended over the high byte: fe ff
  // gives 0xfffe, which is -2. An odd byte at the end of the file is dropped.
  unsigned char b[2];
  while (in.read(reinterpret_cast<char*>(b), 2)) pcm.push_back(static_cast<int16_t>(b[0] | (b[1] << 8)));
  return pcm;
}

// One line of hashes.txt: the corpus file, the rate, the expected sample count and the hash of the
// whole rendering.
struct Reference {
  std::string name;
  int32_t rate;
  size_t samples;
  uint64_t hash;
};

std::vector<Reference> references() {
  std::ifstream in(kReference + "/hashes.txt");
  EXPECT_TRUE(in) << "no reference hashes";
  std::vector<Reference> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Reference r;
    std::string hash;
    fields >> r.name >> r.rate >> r.samples >> hash;
    // The hash is written in hexadecimal. A line with too few fields leaves the string empty, and
    // stoull then throws, which fails the test instead of passing over the line.
    r.hash = std::stoull(hash, nullptr, 16);
    out.push_back(r);
  }
  return out;
}

// Every form of the transfer FIR this processor can run keeps to the
// references.
class ReferenceRenderings : public ::testing::TestWithParam<kavro::transfer::FirPath> {
 protected:
  void SetUp() override {
    if (!kavro::transfer::fir_path_available(GetParam())) GTEST_SKIP() << "not on this processor";
    kavro::transfer::set_fir_path(GetParam());
  }
  // Runs after a skipped SetUp too, so the reset has to work when no path was set. It keeps a
  // forced path from reaching later tests.
  void TearDown() override { kavro::transfer::reset_fir_path(); }
};

TEST_P(ReferenceRenderings, ClassicRatesAreBitIdenticalAndTransferRatesDifferOnlyByRounding) {
  const std::vector<Reference> refs = references();
  ASSERT_EQ(refs.size(), 63u) << "nine files at seven rates";
  size_t compared = 0;
  for (const Reference& r : refs) {
    SCOPED_TRACE(r.name + " at " + std::to_string(r.rate) + " Hz");
    const std::vector<int16_t> now = render(r.name, r.rate);
    // Fatal, because the loop below indexes both vectors with one counter; together with the size
    // check on the stored samples it keeps that index in range.
    ASSERT_EQ(now.size(), r.samples);
    if (r.rate <= 11025) {
      EXPECT_EQ(fnv1a(now), r.hash) << "the classic renderer must not change";
      continue;
    }
    const std::vector<int16_t> before = stored(r.name, r.rate);
    // Transfer rates without a stored rendering get only the length check. The final count of 13
    // keeps missing files from going unnoticed here.
    if (before.empty()) continue;
    ASSERT_EQ(before.size(), r.samples);
    // Checks the baseline itself first, so that a damaged or outdated stored file is not mistaken
    // for a change in the renderer.
    ASSERT_EQ(fnv1a(before), r.hash) << "stored rendering and hash disagree";
    ++compared;
    double signal = 0, noise = 0;
    int worst = 0;
    for (size_t i = 0; i < now.size(); ++i) {
      const double d = static_cast<double>(now[i]) - before[i];
      signal += static_cast<double>(before[i]) * before[i];
      noise += d * d;
      worst = std::max(worst, static_cast<int>(std::fabs(d)));
    }
    // Identical output would divide by zero, so it counts as infinite SNR.
    const double snr = noise == 0 ? INFINITY : 10 * std::log10(signal / noise);
    // Either bound is enough. Quiet material can miss 90 dB through rounding alone: at an RMS of
    // 1000, one sample in a hundred off by 1 gives an error RMS of 0.1 and 80 dB, yet the largest
    // difference is only 1.
    EXPECT_TRUE(snr >= 90.0 || worst <= 2) << "SNR " << snr << " dB, largest difference " << worst << " LSB";
  }
  EXPECT_EQ(compared, 13u);
}

INSTANTIATE_TEST_SUITE_P(FirPaths, ReferenceRenderings,
                         ::testing::Values(kavro::transfer::FirPath::sse2, kavro::transfer::FirPath::avx,
                                           kavro::transfer::FirPath::fma),
                         [](const auto& info) {
                           // These strings end the test names and must be unique. A path added to
                           // the list above also needs a case here, or it would share the sse2
                           // name.
                           switch (info.param) {
                             case kavro::transfer::FirPath::avx: return std::string("avx");
                             case kavro::transfer::FirPath::fma: return std::string("fma");
                             default: return std::string("sse2");
                           }
                         });

}  // namespace
