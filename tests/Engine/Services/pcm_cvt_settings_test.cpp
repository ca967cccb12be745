// The converter's settings come from the environment once per process, so
// this program sets them before anything reads them and checks that later
// changes are not seen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Services/pcm_cvt.h"

namespace {

TEST(ConverterSettings, AreReadOnceFromTheEnvironment) {
  setenv("PVV_UPSAMPLE", "zeros", 1);
  setenv("PVV_SINC_TAPS", "33", 1);
  setenv("PVV_SINC_CUTOFF", "0.9", 1);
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
