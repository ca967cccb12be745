// The rule programs bind when a request first needs them, one by one: the
// language list and the configuration text are there without any binding,
// a request binds its own program (and one it is made from) and no other,
// and two threads first speaking two languages at once bind each once and
// hear what a later call hears. A program once bound stays bound, so each
// case runs in a process of its own and sees the process's first use.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Languages/elgr61/elgr61.h"
#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Languages/esmx61/esmx61.h"
#include "Engine/Runtime/io/rvm_ini.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "pv_bridge.h"
#include "tests/own_process.h"

namespace {

struct Program {
  rvm_lang* record;
  int32_t dialect;
};

const Program kPrograms[] = {
    {&rvm_lang_enus61, 0x10000}, {&rvm_lang_engb61, 0x10001}, {&rvm_lang_eses61, 0x20000},
    {&rvm_lang_esmx61, 0x20001}, {&rvm_lang_elgr61, 0x120000},
};

class Binding : public ::testing::Test {
 protected:
  void SetUp() override {
    // What the engine library registers as its languages speak; registering
    // again is accepted and ignored.
    ASSERT_EQ(rvm_lang_register_enus61(), 0);
    ASSERT_EQ(rvm_lang_register_engb61(), 0);
    ASSERT_EQ(rvm_lang_register_eses61(), 0);
    ASSERT_EQ(rvm_lang_register_esmx61(), 0);
    ASSERT_EQ(rvm_lang_register_elgr61(), 0);
  }

  // The dialects whose programs are bound, in the table's order.
  static std::vector<int32_t> bound() {
    std::vector<int32_t> out;
    for (const Program& p : kPrograms)
      if (rvm_lang_is_bound(p.record) != 0) out.push_back(p.dialect);
    return out;
  }
};

int32_t keep(const int16_t* samples, int32_t count, void* user) {
  auto* pcm = static_cast<std::vector<int16_t>*>(user);
  pcm->insert(pcm->end(), samples, samples + count);
  return 0;
}

std::vector<int16_t> speak(int32_t dialect, const char* text) {
  std::vector<int16_t> pcm;
  pv_voice* voice = pv_voice_open_lang(1, dialect);
  if (voice == nullptr) return pcm;
  pv_request request{};
  request.prosody = {1.0, 0, 1, 1};
  request.sample_rate = 22050;
  if (pv_voice_preset_params(voice, &request.voice) == 0) pv_voice_speak(voice, text, &request, keep, &pcm);
  pv_voice_close(voice);
  return pcm;
}

TEST_F(Binding, TheListAndTheConfigurationTextNeedNoBinding) {
  pvtest::in_own_process([&] {
    rvm_lang* const* list = rvm_languages();
    std::vector<int32_t> ids;
    for (rvm_lang* const* p = list; *p != nullptr; ++p) ids.push_back((*p)->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{0x10000, 0x10001, 0x20000, 0x20001, 0x120000})) << "in binding order";
    EXPECT_STREQ(rvm_lang_elgr61.library_name, "Zorovu Zevudo Greek");
    EXPECT_STREQ(rvm_lang_elgr61.display_name, "Greek");

    const auto* joint = reinterpret_cast<const char*>(rvm_lang_ini());
    ASSERT_NE(joint, nullptr);
    // NUL-ended items: the text is read by its size.
    const std::string text(joint, static_cast<std::size_t>(rvm_lang_ini_size()));
    for (const char* section : {"[1.0]", "[1.1]", "[2.0]", "[2.1]", "[18.0]"})
      EXPECT_NE(text.find(std::string("\n") + section), std::string::npos) << section;
    EXPECT_EQ(bound(), std::vector<int32_t>{});
  });
}

TEST_F(Binding, GreekBindsTheCastilianProgramItIsMadeFromAndNoOther) {
  pvtest::in_own_process([&] {
    EXPECT_FALSE(speak(0x120000, "\xce\x93\xce\xb5\xce\xb9\xce\xb1").empty());
    EXPECT_EQ(bound(), (std::vector<int32_t>{0x20000, 0x120000}));
    EXPECT_EQ(rvm_lang_by_id(0x120000)->instance_size, rvm_lang_eses61.instance_size);
    EXPECT_EQ(bound(), (std::vector<int32_t>{0x20000, 0x120000})) << "a lookup of a bound program binds nothing more";
  });
}

TEST_F(Binding, TwoThreadsFirstUsingTwoLanguagesBindEachOnceAndHearALaterCall) {
  pvtest::in_own_process([&] {
    std::atomic<int> ready{0};
    std::vector<int16_t> english, castilian;
    auto first = [&ready](int32_t dialect, const char* text, std::vector<int16_t>* out) {
      ready.fetch_add(1);
      while (ready.load() < 2) std::this_thread::yield();
      *out = speak(dialect, text);
    };
    std::thread a(first, 0x10000, "Hello there.", &english);
    std::thread b(first, 0x20000, "Hola, amigo.", &castilian);
    a.join();
    b.join();
    EXPECT_EQ(bound(), (std::vector<int32_t>{0x10000, 0x20000}));
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(castilian.empty());
    EXPECT_EQ(speak(0x10000, "Hello there."), english);
    EXPECT_EQ(speak(0x20000, "Hola, amigo."), castilian);
    EXPECT_EQ(bound(), (std::vector<int32_t>{0x10000, 0x20000}));
  });
}

}  // namespace
