// A stand-in for the engine's voice functions, recording each call as a
// line of text in pvtest::recorded(): a voice "speaks" `blocks` blocks of
// `blockSize` samples, the first sample of each block its text's length.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace pvtest {
struct FakeVoices {
  int32_t blocks = 2;
  int32_t blockSize = 100;
  bool openFails = false;
  std::set<std::string> failingTexts;  // pv_voice_speak gives -1 for these
  int32_t nextHandle = 1;
  int32_t errorCode = 0;
};
FakeVoices& fakeVoices();
}  // namespace pvtest
