// The rule programs bind when a request first needs them, one by one: the
// language list and the configuration text are there without any binding,
// a request binds its own program (and one it is made from) and no other,
// and two threads first speaking two languages at once bind each once and
// hear what a later call hears. A program stays bound for the rest of the
// process, so each case speaks languages no other case speaks, checks only
// what it bound itself, and is skipped when an earlier run of it in this
// process (a repeat) already made the first use it is about.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <initializer_list>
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

  // The dialects bound now that were not in before, in the table's order.
  static std::vector<int32_t> boundSince(const std::vector<int32_t>& before) {
    std::vector<int32_t> out;
    for (int32_t d : bound())
      if (std::find(before.begin(), before.end(), d) == before.end()) out.push_back(d);
    return out;
  }

  // True when none of the dialects is bound yet: the case can still see
  // their first use.
  static bool firstUseOf(std::initializer_list<int32_t> dialects) {
    const std::vector<int32_t> now = bound();
    for (int32_t d : dialects)
      if (std::find(now.begin(), now.end(), d) != now.end()) return false;
    return true;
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
  const std::vector<int32_t> before = bound();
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
  EXPECT_EQ(boundSince(before), std::vector<int32_t>{});
}

TEST_F(Binding, GreekBindsTheCastilianProgramItIsMadeFromAndNoOther) {
  if (!firstUseOf({0x20000, 0x120000})) GTEST_SKIP() << "Greek and Castilian were bound by an earlier run";
  const std::vector<int32_t> before = bound();
  EXPECT_FALSE(speak(0x120000, "\xce\x93\xce\xb5\xce\xb9\xce\xb1").empty());
  EXPECT_EQ(boundSince(before), (std::vector<int32_t>{0x20000, 0x120000}));
  EXPECT_EQ(rvm_lang_by_id(0x120000)->instance_size, rvm_lang_eses61.instance_size);
  EXPECT_EQ(boundSince(before), (std::vector<int32_t>{0x20000, 0x120000}))
      << "a lookup of a bound program binds nothing more";
}

TEST_F(Binding, TwoThreadsFirstUsingTwoLanguagesBindEachOnceAndHearALaterCall) {
  // US English and Mexican Spanish: neither is made from another program,
  // and the Greek case binds neither.
  if (!firstUseOf({0x10000, 0x20001})) GTEST_SKIP() << "the two languages were bound by an earlier run";
  const std::vector<int32_t> before = bound();
  std::atomic<int> ready{0};
  std::vector<int16_t> english, mexican;
  auto first = [&ready](int32_t dialect, const char* text, std::vector<int16_t>* out) {
    ready.fetch_add(1);
    while (ready.load() < 2) std::this_thread::yield();
    *out = speak(dialect, text);
  };
  std::thread a(first, 0x10000, "Hello there.", &english);
  std::thread b(first, 0x20001, "Hola, amigo.", &mexican);
  a.join();
  b.join();
  EXPECT_EQ(boundSince(before), (std::vector<int32_t>{0x10000, 0x20001}));
  ASSERT_FALSE(english.empty());
  ASSERT_FALSE(mexican.empty());
  EXPECT_EQ(speak(0x10000, "Hello there."), english);
  EXPECT_EQ(speak(0x20001, "Hola, amigo."), mexican);
  EXPECT_EQ(boundSince(before), (std::vector<int32_t>{0x10000, 0x20001}));
}

}  // namespace
