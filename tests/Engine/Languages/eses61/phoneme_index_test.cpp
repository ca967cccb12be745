// The phoneme index as the owner of a synthesis thread sees it. With
// phoneme indices asked for (engine parameter 4; parameter 7 of a command
// handle), every range the rules hand to synthesis reports its first
// phone, and the owner's callback gets code 3 with the phone's entry in
// the language's phoneme list: in speaking order, the sentence-end entry
// last, all of it before the request is over. A phone the list has no
// entry for (US English h, the pause, a German transition's filler) is
// passed over. Without the switch nothing comes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/esmx61/esmx61.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Services/engine_instance.h"
#include "Engine/Services/messages.h"
#include "Engine/Services/param_state.h"
#include "Engine/Services/registry.h"

namespace {

struct Heard {
  uint32_t dialect = 0;
  std::string phones;  // each entry's code letters, a blank after each
};

int hear(void*, int code, uint32_t data, void* user) {
  auto* h = static_cast<Heard*>(user);
  if (code != kUserPhonemeIndex) return 0;
  const auto* entry = static_cast<const phoneme_entry*>(pvv::at(data));
  EXPECT_NE(entry, nullptr);
  if (entry == nullptr) return 0;
  EXPECT_EQ(entry->language, h->dialect) << "an entry of another language's list";
  int32_t values = 0;
  for (int32_t v : entry->more) values |= v;
  EXPECT_NE(values, 0) << "an entry without its values";
  for (uint8_t c : entry->code)
    if (c != 0) h->phones += static_cast<char>(c);
  h->phones += ' ';
  return 0;
}

// What the owner heard by the time the request is synthesized.
Heard speak(uint32_t dialect, const char* text, bool indices) {
  Heard heard;
  heard.dialect = dialect;
  EngineInstance* e = nullptr;
  EXPECT_EQ(api_new(&e, dialect), 0);
  if (e == nullptr) return heard;
  AppQueue* previous = kavro61_inline_scope(&e->app);
  api_register_callback(e, &hear, &heard, 0, 0);
  EXPECT_EQ(api_set_param(e, kParamKindEngine, kEngPhonemeIndices, indices ? 1 : 0), 0);
  std::string copy = text;
  EXPECT_EQ(api_add_text(e, copy.data(), static_cast<int32_t>(copy.size()), 0, 0, 0), 0);
  EXPECT_EQ(api_synthesize(e), 0);
  Heard by_then = heard;
  EXPECT_EQ(api_synchronize(e), 4);
  EXPECT_EQ(heard.phones, by_then.phones) << "a phoneme after the request was over";
  kavro61_inline_scope(previous);
  api_delete(e);
  return by_then;
}

TEST(PhonemeIndex, EachRangesPhoneReachesTheOwnerInOrderThenTheSentenceEnd) {
  ASSERT_EQ(rvm_lang_register_enus61(), 0);
  ASSERT_EQ(rvm_lang_register_eses61(), 0);
  ASSERT_EQ(rvm_lang_register_esmx61(), 0);
  ASSERT_EQ(rvm_lang_register_dede61(), 0);
  rvm_lang_bind_all();
  const struct {
    uint32_t dialect;
    const char* text;
    const char* phones;
  } cases[] = {
      // h x l o | D E r: the h has no entry in the US list.
      {0x10000, "Hello there.", "x l o D E r \xA4 "},
      // o l a | a m i G o, then the pause, which has none.
      {0x20000, "Hola amigo.", "o l a a m i G o \xA4 "},
      {0x20001, "Hola amigo.", "o l a a m i G o \xA4 "},
      // g u t @ n | t a k: the fillers of the transitions have none.
      {0x40000, "Guten Tag.", "g u t @ n t a k \xA4 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(speak(c.dialect, c.text, true).phones, c.phones) << c.text << " in " << std::hex << c.dialect;
    EXPECT_EQ(speak(c.dialect, c.text, false).phones, "") << c.text << " without asking, in " << std::hex << c.dialect;
  }
}

}  // namespace
