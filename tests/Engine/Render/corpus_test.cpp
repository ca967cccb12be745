// The hand-made frame corpus through the whole capture path, at every rate.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/Engine/Render/render_test_util.h"

namespace {

// The list is built on the first call and then shared, so callers get a reference that stays
// valid. The test below picks out "silence" by name.
const std::vector<std::string>& corpus_files() {
  static const std::vector<std::string> files = {"vowel_a",      "vowel_i",        "nasal_m",
                                                 "fricative_s",  "fricative_sh",   "fricative_f",
                                                 "aspiration_h", "silence",        "utterance"};
  return files;
}

// Fatal gtest assertions need a void function, so a read failure is only recorded here and the
// caller checks for an empty result before rendering.
std::vector<render_frames::KlattFrame> load(const std::string& name) {
  std::vector<render_frames::KlattFrame> frames;
  std::string error;
  EXPECT_TRUE(render_frames::read_frames_file(std::string(PV_RENDER_CORPUS_DIR) + "/" + name + ".txt", &frames,
                                              &error))
      << error;
  return frames;
}

std::vector<int16_t> render(int32_t rate, const std::vector<render_frames::KlattFrame>& frames) {
  std::vector<int16_t> pcm;
  EXPECT_EQ(render_test::render_text(rate, frames, &pcm), 0);
  return pcm;
}

class CorpusAtRate : public ::testing::TestWithParam<int32_t> {};

TEST_P(CorpusAtRate, RendersEveryFileDeterministicallyWithinBounds) {
  const int32_t rate = GetParam();
  // Expects 10 ms frames and drops the fraction of a sample: 11025 Hz gives 110.25, so 110 samples
  // a frame, and 22050 Hz gives 220.5, so 220.
  const size_t per_frame = static_cast<size_t>(10.0f * (static_cast<float>(rate) * 0.001f));
  for (const std::string& name : corpus_files()) {
    const auto frames = load(name);
    ASSERT_FALSE(frames.empty()) << name;
    const std::vector<int16_t> a = render(rate, frames);
    EXPECT_EQ(a.size(), frames.size() * per_frame) << name;
    // A second render of the same frames must match sample for sample, so no state may carry over
    // from the first.
    EXPECT_EQ(a, render(rate, frames)) << name << ": runs differ";
    int peak = 0;
    // Widening to int lets -32768 count as a peak of 32768, which int16_t cannot hold.
    for (int16_t v : a) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LE(peak, 28000) << name;
    if (name == "silence") {
      EXPECT_EQ(peak, 0);
    } else {
      // The lower bound catches a file that renders almost silent, which the upper bound alone
      // would accept.
      EXPECT_GT(peak, 500) << name;
      // Every file ends in 90 ms of silence: the last 50 ms are exact zeros.
      for (size_t i = a.size() - 5 * per_frame; i < a.size(); ++i) ASSERT_EQ(a[i], 0) << name << " at " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, CorpusAtRate, ::testing::Values(8000, 11025, 16000, 22050, 32000, 44100, 48000));

TEST(FramesText, ParsesCommentsAndReportsBadLines) {
  std::vector<render_frames::KlattFrame> frames;
  std::string error;
  std::string line;
  // Builds "10 0 0 ... 0", 62 numbers with a 10 ms length first. Later cases cut it by position:
  // substr(2) drops "10" and leaves 61 values, substr(4) drops "10 0" and leaves 60, both with a
  // leading space.
  for (int i = 0; i < 62; ++i) line += (i ? " " : "") + std::to_string(i == 0 ? 10 : 0);
  // Comment and blank lines yield no frame, and a carriage return or leading spaces do no harm, so
  // two frames come out.
  ASSERT_TRUE(render_frames::parse_frames("# comment\n\n" + line + "\r\n  " + line + "\n", "f", &frames, &error))
      << error;
  EXPECT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0][0], 10);

  // Values at the edges of the digit reader: the 32-bit limits, more
  // digits than a value holds (read the slow way), a sign, tabs.
  const std::string rest = line.substr(2);
  struct Good {
    std::string word;
    int32_t value;
  } good[] = {{"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"00000000007", 7},
              {"0000000000000000000000000012", 12}, {"+5", 5}, {"-0", 0}, {"1e1", 10}};
  for (const Good& g : good) {
    // The word takes the second place and rest.substr(3) supplies the other 60 zeros. Since frames
    // is reused and its first entry checked, each parse must replace the old contents.
    ASSERT_TRUE(render_frames::parse_frames("10 " + g.word + "\t" + rest.substr(3) + "\n", "f", &frames, &error))
        << g.word << ": " << error;
    EXPECT_EQ(frames[0][1], g.value) << g.word;
  }

  // Line numbers in messages count comment lines, and values count from 1. Words are checked from
  // left to right before the total: the "x" case holds 63 words, yet the bad second one is
  // reported. Unprintable bytes appear as hex escapes.
  struct Bad {
    std::string text;
    std::string message;
  } bad[] = {
      {"1 2 3\n", "f:1: expected 62 numbers, found 3"},
      {"# ok\n" + line + " 7\n", "f:2: more than 62 numbers"},
      {"10 x" + line.substr(2) + "\n", "f:1: value 2 (\"x\") is not a number"},
      {"10.5" + line.substr(2) + "\n", "f:1: value 1 (\"10.5\") is not a whole number in the 32-bit range"},
      {"4294967296" + line.substr(2) + "\n", "f:1: value 1 (\"4294967296\") is not a whole number in the 32-bit range"},
      {"10 -2147483649" + line.substr(4) + "\n", "f:1: value 2 (\"-2147483649\") is not a whole number in the 32-bit range"},
      {"10 -" + line.substr(4) + "\n", "f:1: value 2 (\"-\") is not a number"},
      {"1e1" + line.substr(2) + "\n0" + line.substr(2) + "\n", "f:2: frame length ui 0 ms is out of range (1 to 60000)"},
      {"60001" + line.substr(2) + "\n", "f:1: frame length ui 60001 ms is out of range (1 to 60000)"},
      {"10 \x1b[1m\xc3" + line.substr(4) + "\n", "f:1: value 2 (\"\\x1b[1m\\xc3\") is not a number"},
  };
  for (const Bad& b : bad) {
    EXPECT_FALSE(render_frames::parse_frames(b.text, "f", &frames, &error));
    EXPECT_EQ(error, b.message);
  }
  EXPECT_FALSE(render_frames::read_frames_file("/nonexistent/frames.txt", &frames, &error));
  EXPECT_NE(error.find("/nonexistent/frames.txt: cannot open"), std::string::npos);
}

TEST(FramesText, RatesOfTheEngine) {
  // These are the seven rates the corpus suite runs at. 44000 lies between two of them and is
  // still refused, so a range check would not do.
  for (long r : {8000L, 11025L, 16000L, 22050L, 32000L, 44100L, 48000L}) EXPECT_TRUE(render_frames::supported_rate(r));
  EXPECT_FALSE(render_frames::supported_rate(44000));
}

TEST(WavWriter, HeaderAndSamples) {
  const std::string path = testing::TempDir() + "render_wav_test.wav";
  const int16_t samples[3] = {1, -2, 32767};
  ASSERT_EQ(kavro_write_wav(path.c_str(), samples, 3, 22050), 0);
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  // Larger than the expected 50 bytes (44 of header, 6 of samples), so that surplus output would
  // show in the count.
  unsigned char b[64];
  const size_t n = std::fread(b, 1, sizeof(b), f);
  std::fclose(f);
  // Removed before the content checks, so a failed one leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_EQ(n, 50u);
  EXPECT_EQ(0, std::memcmp(b, "RIFF", 4));
  EXPECT_EQ(b[4], 42);  // 36 + 6 data bytes
  EXPECT_EQ(0, std::memcmp(b + 8, "WAVEfmt ", 8));
  EXPECT_EQ(b[20], 1);
  EXPECT_EQ(b[22], 1);
  // Little-endian: 22050 is 0x5622, stored as 0x22 then 0x56.
  EXPECT_EQ(b[24] | (b[25] << 8), 22050);
  EXPECT_EQ(b[34], 16);
  EXPECT_EQ(0, std::memcmp(b + 36, "data", 4));
  EXPECT_EQ(b[40], 6);
  EXPECT_EQ(b[44], 1);
  // The second sample, -2, is 0xFFFE in two's complement, low byte first.
  EXPECT_EQ(b[46], 0xFE);
  EXPECT_EQ(b[47], 0xFF);
  EXPECT_EQ(kavro_write_wav("/nonexistent/dir/x.wav", samples, 3, 22050), -1);
}

}  // namespace
