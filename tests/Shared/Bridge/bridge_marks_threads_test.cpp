// A voice speaks marked text while another thread sets the process-wide
// switches: each utterance is the one it would be under a single setting,
// with its marks where that setting puts them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "pv_bridge.h"

namespace {

struct Take {
  std::vector<int16_t> pcm;
  std::vector<std::pair<int32_t, size_t>> marks;  // (mark, samples before it)
  bool operator==(const Take&) const = default;
};

int32_t keep(const int16_t* samples, int32_t count, void* user) {
  auto* t = static_cast<Take*>(user);
  t->pcm.insert(t->pcm.end(), samples, samples + count);
  return 0;
}

int32_t reached(int32_t mark, void* user) {
  auto* t = static_cast<Take*>(user);
  t->marks.emplace_back(mark, t->pcm.size());
  return 0;
}

// The US English prepass moves a mark inside a word to the word's end,
// where it reads the mark's bytes as nothing; a mark placed for the text
// without the prepass and then prepassed parts the words ("Dr.", "e.g.",
// the address) and doubles their periods. A mark at every byte puts one
// inside each of them.
TEST(MarksThreads, EachUtteranceFollowsOneSettingOfThePrepass) {
  const std::string text = "Dr. Smith paid $1,234.56 for 3 kg, e.g. at someone@example.org.";
  std::vector<int32_t> offsets;
  for (size_t i = 0; i <= text.size(); ++i) offsets.push_back(static_cast<int32_t>(i));
  pv_voice* v = pv_voice_open_lang(1, 0x10000);
  ASSERT_NE(v, nullptr);
  pv_request request{};
  ASSERT_EQ(pv_voice_preset_params(v, &request.voice), 0);
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = 11025;
  auto say = [&] {
    Take t;
    EXPECT_EQ(pv_voice_speak_marked(v, text.c_str(), &request, offsets.data(), static_cast<int32_t>(offsets.size()),
                                    &keep, &reached, &t),
              0);
    return t;
  };
  pv_set_text_prepass(1);
  const Take on = say();
  pv_set_text_prepass(0);
  const Take off = say();
  ASSERT_NE(on, off);

  std::atomic<bool> done{false};
  std::thread setter([&] {
    for (int n = 0; !done.load(); ++n) pv_set_text_prepass(n & 1);
  });
  int mixed = 0;
  for (int k = 0; k < 30; ++k) {
    const Take t = say();
    if (t != on && t != off) ++mixed;
  }
  done = true;
  setter.join();
  pv_set_text_prepass(1);
  pv_voice_close(v);
  EXPECT_EQ(mixed, 0);
}

}  // namespace
