// The converter's settings come from the environment once per process, so
// this program sets them before anything reads them and checks that later
// changes are not seen. The first reads come from several threads at once,
// as from several synthesis threads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "Engine/Services/pcm_cvt.h"

namespace {

TEST(ConverterSettings, AreReadOnceFromTheEnvironment) {
  setenv("PVV_UPSAMPLE", "zeros", 1);
  setenv("PVV_SINC_TAPS", "33", 1);
  setenv("PVV_SINC_CUTOFF", "0.9", 1);
  std::vector<std::thread> threads;
  std::vector<int32_t> seen(8, -1);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&seen, t] {
      pcm_cvt mine{};
      pcm_cvt_ctor(&mine);
      seen[t] = mine.method * 1000 + pvv::pcm::cvt_taps();
      pcm_cvt_dtor(&mine);
    });
  }
  for (std::thread& th : threads) th.join();
  for (int32_t v : seen) EXPECT_EQ(v, kPcmZeros * 1000 + 32);
  pcm_cvt cvt{};
  pcm_cvt_ctor(&cvt);
  EXPECT_EQ(cvt.method, kPcmZeros);
  EXPECT_EQ(pvv::pcm::cvt_taps(), 32);
  EXPECT_EQ(pvv::pcm::cvt_cutoff(), 9000);
  setenv("PVV_UPSAMPLE", "hold", 1);
  setenv("PVV_SINC_TAPS", "64", 1);
  setenv("PVV_SINC_CUTOFF", "0.6", 1);
  EXPECT_EQ(pvv::pcm::cvt_method(), kPcmZeros);

  const pcm_format_head src{0, 11025}, up{0, 22050}, down{0, 5513};
  ASSERT_EQ(pcm_cvt_setSource(&cvt, &src), 0);
  ASSERT_EQ(pcm_cvt_setDest(&cvt, &up), 0);
  EXPECT_EQ(cvt.method, kPcmZeros);
  const int32_t block[3] = {100, 200, 300};
  const int32_t* data = nullptr;
  int32_t bytes = 0;
  ASSERT_EQ(pcm_cvt_convert(&cvt, block, 12, &data, &bytes), 0);
  ASSERT_EQ(bytes, 24);
  EXPECT_EQ(data[1], 0);
  EXPECT_EQ(data[3], 0);
  EXPECT_EQ(data[5], 0);

  // Downsampling ignores the method setting; the taps setting was 33.
  ASSERT_EQ(pcm_cvt_setDest(&cvt, &down), 0);
  EXPECT_EQ(cvt.method, kPcmSinc);
  EXPECT_EQ(cvt.half_taps, 16);
  EXPECT_EQ(pvv::pcm::cvt_cutoff(), 9000);
  pcm_cvt_dtor(&cvt);
}

}  // namespace
