// Voices on several threads build their dictionaries while another thread
// keeps reconfiguring the slots: every build sees one consistent slot, and
// once the configuring stops each voice ends up built for the last
// generation with the last files' entries.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "dict_fake_spk.h"
#include "dict_fixture.h"
#include "pv_bridge.h"

namespace {

using namespace pv_bridge;
using namespace dict_fake;

using DictThreads = DictFiles;

TEST_F(DictThreads, VoicesBuildWhileSlotsChange) {
  const std::string roots[2] = {write("root_a", "pony\ta\n"), write("root_b", "pony\tb\n")};
  const std::string user_main = write("umain", "Tomato\tt\n");
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};

  std::thread configurer([&] {
    for (int n = 0; n < 300; ++n) {
      pv_dict_configure("", roots[n % 2].c_str(), "");
      pv_dict_configure_user(n % 3 == 0 ? "" : user_main.c_str(), "", "");
      pv_dict_set_listen(0x10000, n % 5 == 0 ? "horse" : "", 0);
      (void)pv_dict_user_entries();
      (void)pv_dict_root_entries();
    }
    pv_dict_configure("", roots[1].c_str(), "");
    pv_dict_configure_user(user_main.c_str(), "", "");
    pv_dict_set_listen(0x10000, "", 0);
    done = true;
  });

  constexpr int kVoices = 3;
  std::vector<std::thread> voices;
  std::vector<FakeInstance> fakes(kVoices);
  std::vector<pv_voice_dict> state(kVoices);
  for (int v = 0; v < kVoices; ++v) {
    voices.emplace_back([&, v] {
      FakeInstance& fake = fakes[v];
      pv_voice_dict& voice = state[v];
      do {
        pv_voice_prepare_dict(kFakeOps, fake.handle(), 0x10000, voice, "ponies tomato");
        if (fake.active != nullptr) {
          auto& root = fake.active->volumes[1];
          auto it = root.find("pony");
          if (it != root.end() && it->second != "a" && it->second != "b") torn.fetch_add(1);
        }
      } while (!done.load());
      pv_voice_prepare_dict(kFakeOps, fake.handle(), 0x10000, voice, "ponies tomato");
    });
  }
  configurer.join();
  for (auto& t : voices) t.join();

  EXPECT_EQ(torn.load(), 0);
  for (int v = 0; v < kVoices; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(state[v].dict_generation, pv_dict_generation());
    ASSERT_NE(fakes[v].active, nullptr);
    EXPECT_EQ(fakes[v].active->volumes[1].at("pony"), "b");
    EXPECT_EQ(fakes[v].active->volumes[0].at("Tomato"), "t");
    EXPECT_EQ(state[v].user_added, 1);
    EXPECT_EQ(fakes[v].dicts.size(), 1u);  // every older dictionary was deleted
  }
}

}  // namespace
