/*
 * Checks the voice tables and the lookup by identifier, the listen marker that passes through the
 * settings store, the WAV header writer and the wording of speech rates. The marker cases share a
 * fixture that gives each test its own container and store, while the record of used marker ids
 * lasts for the whole process. The other cases call plain functions and compare exact values, so a
 * change to a table or to a rate's wording shows up here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <cmath>
#include <thread>
#include <unordered_set>

#include "Shared/ListenMarker.h"
#include "Shared/SpeechRate.h"
#include "Shared/VoiceCatalog.h"
#include "Shared/VoiceSettingsStore.h"
#include "Shared/WAVFile.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;

// The 112 voices are 14 languages of 8 voices each, grouped by language: index 8 opens the second
// language and index 111 (13 * 8 + 7) closes the last. The known languages number one more because
// plpl has no voices.
TEST(VoiceCatalog, TablesOfTheEngine) {
  ASSERT_EQ(ALL_KNOWN_LANGUAGES().size(), 15u);
  ASSERT_EQ(PARLANDOR_LANGUAGES().size(), 14u);
  for (const auto& l : PARLANDOR_LANGUAGES()) EXPECT_NE(l.code, "plpl");
  EXPECT_EQ(PARLANDOR_US_ENGLISH().code, "enus");
  ASSERT_EQ(ALL_PARLANDOR_VOICES().size(), 112u);
  EXPECT_EQ(ALL_PARLANDOR_VOICES()[0].slug, "tovin");
  EXPECT_EQ(ALL_PARLANDOR_VOICES()[8].slug, "tovin_engb");
  EXPECT_EQ(ALL_PARLANDOR_VOICES()[111].slug, "nonello_kokr");
  std::unordered_set<std::string> slugs;
  for (const auto& v : ALL_PARLANDOR_VOICES()) slugs.insert(v.slug);
  EXPECT_EQ(slugs.size(), 112u);
  EXPECT_EQ(publishedIdentifier(ALL_PARLANDOR_VOICES()[8]), bundleIdentifier() + ".tovin_engb");
}

// The last non-empty piece between dots is the slug, matched with case. Anything unknown falls
// back to the first voice in US English, so callers get a usable definition even for an empty
// string.
TEST(VoiceCatalog, DefAndVoices) {
  const auto frca = VoiceCatalog::def("org.example.voice.liselle_frca");
  EXPECT_EQ(frca.preset, 6);
  EXPECT_EQ(frca.language.code, "frca");
  EXPECT_EQ(VoiceCatalog::def("marisel_dede").language.code, "dede");  // no dot: the whole string
  EXPECT_EQ(VoiceCatalog::def("a.b.pimmy.").slug, "pimmy");             // empty pieces dropped
  for (const char* unknown : {"x.Tovin", "x.tovin_plpl", "", "...", "x.nobody"}) {
    const auto d = VoiceCatalog::def(unknown);
    EXPECT_EQ(d.slug, "tovin") << unknown;
    EXPECT_EQ(d.language, PARLANDOR_US_ENGLISH());
  }
  const auto& polish = ALL_KNOWN_LANGUAGES()[11];
  EXPECT_TRUE(VoiceCatalog::voices(polish).empty());
  const auto uk = VoiceCatalog::voices(ALL_KNOWN_LANGUAGES()[1]);
  ASSERT_EQ(uk.size(), 8u);
  for (const auto& v : uk) EXPECT_TRUE(v.slug.size() > 5 && v.slug.ends_with("_engb"));
  ParlandorLanguage wider = ALL_KNOWN_LANGUAGES()[1];
  wider.alsoFor.push_back("en-IE");
  // Voices are matched on the whole language value, not on its code, so one added locale in
  // alsoFor leaves no match.
  EXPECT_TRUE(VoiceCatalog::voices(wider).empty());
  EXPECT_NE(std::hash<ParlandorLanguage>{}(wider), std::hash<ParlandorLanguage>{}(ALL_KNOWN_LANGUAGES()[1]));
  ParlandorVoiceDef a = ALL_PARLANDOR_VOICES()[0], b = a;
  a.stubHz = 0.0;
  b.stubHz = -0.0;
  // 0.0 and -0.0 compare equal but differ in their bits; a hash over the raw bytes would separate
  // equal definitions.
  EXPECT_EQ(std::hash<ParlandorVoiceDef>{}(a), std::hash<ParlandorVoiceDef>{}(b));
}

// The container is declared before the store, so it exists when SetUp makes the store and is
// destroyed after it.
class Marker : public ::testing::Test {
 protected:
  void SetUp() override { store_ = VoiceSettingsStore::make(); }
  // The time is a parameter, which lets the cases reach the expiry without sleeping.
  std::optional<ListenMarker> take(const char* language, const std::string& text, double now) {
    return ListenMarker::take(language, &text, *store_, now);
  }
  pvtest::TempContainer box_;
  std::unique_ptr<VoiceSettingsStore> store_;
};

// The refusals come first on purpose: a take that does not match must leave the marker usable, or
// the later match would fail. Expiry is exclusive, so a request at exactly m.expires is too late.
// Case and surrounding white space are ignored.
TEST_F(Marker, MatchesOnceBeforeItExpires) {
  const ListenMarker m = ListenMarker::make("enus", "Tomato", true);
  const double now = secondsSince2001();
  EXPECT_NEAR(m.expires - now, 20.0, 1.0);
  EXPECT_EQ(m.id.size(), 36u);
  ListenMarker::post(m, *store_);
  EXPECT_EQ(take("enus", "tomato please", now), std::nullopt);  // extra words
  EXPECT_EQ(take("engb", "tomato", now), std::nullopt);          // another language
  EXPECT_EQ(take("enus", "tomato", m.expires), std::nullopt);   // 20 s on: expired
  EXPECT_EQ(ListenMarker::take("enus", nullptr, *store_, now), std::nullopt);
  EXPECT_EQ(take("enus", "  tOMATO\n", now), m);
  EXPECT_EQ(take("enus", "tomato", now), std::nullopt);  // once per id in a process
  // The word is the same but the id is new, and use is remembered by id, so this marker applies.
  const ListenMarker next = ListenMarker::make("enus", "tomato", false);
  ListenMarker::post(next, *store_);
  EXPECT_EQ(take("enus", "tomato", now), next);
}

TEST_F(Marker, StoredFormAndUndecodableMarkers) {
  const ListenMarker m{"A-B", "engb", "café", false, 12.5};
  ListenMarker::post(m, *store_);
  const auto bytes = store_->defaults().data("listen.marker");
  ASSERT_TRUE(bytes);
  const std::string text(bytes->begin(), bytes->end());
  // Comparing parsed values leaves the key order free; the compact form is checked separately
  // below, which works because no field here contains a space.
  EXPECT_EQ(nlohmann::json::parse(text),
            nlohmann::json({{"id", "A-B"}, {"language", "engb"}, {"word", "café"}, {"communityOff", false},
                            {"expires", 12.5}}));
  EXPECT_EQ(text.find(' '), std::string::npos);  // compact
  EXPECT_EQ(ListenMarker::decode(text), m);
  ListenMarker::post({"B", "enus", "\xC3(", false, 1}, *store_);  // not UTF-8: nothing stored
  // A marker that cannot be encoded leaves the earlier one in place instead of clearing it.
  EXPECT_EQ(store_->defaults().data("listen.marker"), bytes);
  // In turn: a missing field, a number for a boolean, a string for a number, and an array for the
  // object. The far expiry and a time of 0 rule out lateness as the reason for refusal.
  for (const char* bad : {R"({"id":"x","language":"enus","word":"w","expires":1e12})",
                          R"({"id":"x","language":"enus","word":"w","communityOff":1,"expires":1e12})",
                          R"({"id":"x","language":"enus","word":"w","communityOff":true,"expires":"soon"})", "[]"}) {
    EXPECT_EQ(ListenMarker::decode(bad), std::nullopt) << bad;
    const std::string s = bad;
    store_->defaults().set_data("listen.marker", std::vector<uint8_t>(s.begin(), s.end()));
    EXPECT_EQ(take("enus", "w", 0), std::nullopt);
  }
}

// All eight threads may see the same valid marker, so checking its id and recording it as used
// must be one step; otherwise two could both apply it.
TEST_F(Marker, RacingRequestsApplyItOnce) {
  ListenMarker::post(ListenMarker::make("enus", "race", false), *store_);
  std::atomic<int> applied{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      if (take("enus", "race", secondsSince2001())) ++applied;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(applied.load(), 1);
}

// Reads four bytes, lowest first: 0x11, 0x2B, 0, 0 gives 0x2B11, which is 11025. The top byte is
// cast before its shift so that values from 0x80 up do not land in the sign bit of an int. The
// caller must make sure that at + 3 is inside the vector.
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

TEST(WAVFile, HeaderAndSamples) {
  const auto empty = WAVFile::data({}, 11025);
  ASSERT_TRUE(empty);
  ASSERT_EQ(empty->size(), 44u);
  EXPECT_EQ(std::string(empty->begin(), empty->begin() + 4), "RIFF");
  EXPECT_EQ(std::string(empty->begin() + 8, empty->begin() + 16), "WAVEfmt ");
  EXPECT_EQ(std::string(empty->begin() + 36, empty->begin() + 40), "data");
  // The RIFF size leaves out the first 8 bytes, hence 44 - 8 = 36, and grows by 2 for each sample.
  EXPECT_EQ(u32(*empty, 4), 36u);
  EXPECT_EQ(u32(*empty, 40), 0u);
  EXPECT_EQ(u32(*empty, 16), 16u);

  const auto one = WAVFile::data({-2}, 11025);
  ASSERT_EQ(one->size(), 46u);
  EXPECT_EQ(u32(*one, 4), 38u);
  // PCM format 1, one channel, then the sample rate 11025, each lowest byte first.
  EXPECT_EQ(std::vector<uint8_t>(one->begin() + 20, one->begin() + 28),
            (std::vector<uint8_t>{1, 0, 1, 0, 0x11, 0x2B, 0, 0}));
  EXPECT_EQ(u32(*one, 28), 22050u);
  EXPECT_EQ(std::vector<uint8_t>(one->begin() + 32, one->begin() + 36), (std::vector<uint8_t>{2, 0, 16, 0}));
  EXPECT_EQ(u32(*one, 40), 2u);
  EXPECT_EQ((*one)[44], 0xFE);
  EXPECT_EQ((*one)[45], 0xFF);
  EXPECT_EQ(u32(*WAVFile::data({}, 48000), 28), 96000u);

  // Sizes the header cannot hold give nothing rather than a wrong header.
  EXPECT_EQ(WAVFile::data({}, int64_t{1} << 31), std::nullopt);
  EXPECT_EQ(WAVFile::data({}, -1), std::nullopt);
  // At two bytes a sample this rate gives 0xFFFFFFFE bytes per second, the last that fits 32 bits;
  // 1 << 31 would need 33.
  EXPECT_TRUE(WAVFile::data({}, 0x7FFFFFFF));
  const int16_t s = 0;
  // 2n is 0xFFFFFFDC, and 36 more makes exactly 2^32. Only one sample stands behind the pointer,
  // so the count must be refused before any sample is read.
  EXPECT_EQ(WAVFile::data(&s, 0x7FFFFFEEULL, 11025), std::nullopt);  // 36 + 2n past 32 bits
}

TEST(SpeechRate, Descriptions) {
  // Input outside 0 to 1 is clamped, so -1 reads as 0 and 2 as 1. The band called normal speed is
  // narrower than what rounds to 1.0: it begins between 0.4860 and 0.4862 and ends between 0.5074
  // and 0.5076.
  const std::pair<double, const char*> rows[] = {
      {0, "0.3 times normal"},    {0.25, "0.6 times normal"}, {0.4, "0.8 times normal"},
      {0.48, "1.0 times normal"}, {0.49, "normal speed"},     {0.5, "normal speed"},
      {0.51, "1.0 times normal"}, {0.75, "2.7 times normal"}, {1, "7.2 times normal"},
      {-1, "0.3 times normal"},   {2, "7.2 times normal"},    {0.4862, "normal speed"},
      {0.4860, "1.0 times normal"}, {0.5074, "normal speed"}, {0.5076, "1.0 times normal"},
  };
  for (const auto& [f, want] : rows) EXPECT_EQ(SpeechRate::describe(f), want) << f;
  // Comparisons with NaN are false, so clamping alone may let it through; it has to read as the
  // slowest rate.
  EXPECT_EQ(SpeechRate::describe(std::nan("")), "0.3 times normal");
}

}  // namespace
