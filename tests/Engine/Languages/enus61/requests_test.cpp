// Requests to the US English program through the engine library's public
// header that once went wrong in use: the heteronym filter on real text,
// speech longer than a sentence's clock holds, phonetic blocks whose own
// symbols look like the end of a sentence, and voice tags that name a value
// instead of giving a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

namespace {

constexpr int32_t kUsEnglish = 0x10000;
constexpr int32_t kRate = 11025;

struct Spoken {
  int32_t result = -2;
  int32_t status = 0;
  int32_t detail = 0;
  std::vector<int16_t> samples;
};

int32_t collect(const int16_t* samples, int32_t count, void* user) {
  auto* spoken = static_cast<Spoken*>(user);
  spoken->samples.insert(spoken->samples.end(), samples, samples + count);
  return 0;
}

// The first utterance of a new voice of preset 1: the engine-core handle
// behind it is made for this call, so switches read at its creation count.
Spoken speak(const std::string& text, bool tags = false) {
  Spoken spoken;
  pv_set_voice_tags(tags ? 1 : 0);
  pv_voice* voice = pv_voice_open_lang(1, kUsEnglish);
  EXPECT_NE(voice, nullptr);
  if (voice == nullptr) return spoken;
  pv_request request{};
  EXPECT_EQ(pv_voice_preset_params(voice, &request.voice), 0);
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = kRate;
  spoken.result = pv_voice_speak(voice, text.c_str(), &request, collect, &spoken);
  pv_voice_engine_error(voice, &spoken.status, &spoken.detail);
  pv_voice_close(voice);
  pv_set_voice_tags(0);
  return spoken;
}

double seconds(const Spoken& s) { return static_cast<double>(s.samples.size()) / kRate; }

// The loudest sample of the last second.
int last_second_peak(const Spoken& s) {
  int peak = 0;
  const std::size_t from = s.samples.size() > kRate ? s.samples.size() - kRate : 0;
  for (std::size_t i = from; i < s.samples.size(); ++i) peak = std::max(peak, std::abs(int{s.samples[i]}));
  return peak;
}

// A sentence's times are reals of the rules, which hold 214.748 s.
constexpr double kClockSeconds = 214.748;

// With "PVV_HETERO" on, the filter for all languages rewrites the text the
// synthesis thread of the US English dialect hands it: the verb reading of
// "digest" after "to" sounds exactly as its phonetic block does.
TEST(Heteronyms, TheFilterRewritesWhatTheDialectSpeaks) {
  unsetenv("PVV_HETERO");
  const Spoken plain = speak("to digest it");
  const Spoken block = speak("to `[.0dX.1JEst] it", true);
  setenv("PVV_HETERO", "on", 1);
  const Spoken filtered = speak("to digest it");
  const Spoken untouched = speak("a digest");  // no noun form: left as it is
  unsetenv("PVV_HETERO");
  const Spoken untouched_plain = speak("a digest");
  for (const Spoken* s : {&plain, &block, &filtered, &untouched, &untouched_plain}) {
    ASSERT_EQ(s->result, 0);
    ASSERT_FALSE(s->samples.empty());
  }
  // Compared whole, not printed: a second of samples says nothing.
  EXPECT_TRUE(filtered.samples != plain.samples) << "the filter did not run";
  EXPECT_TRUE(filtered.samples == block.samples) << filtered.samples.size() << " samples against " << block.samples.size();
  EXPECT_TRUE(untouched.samples == untouched_plain.samples);
}

// A pause annotation longer than the clock (2^32 ms is read as the
// longest pause, 327670 ms) is cut to what the clock holds with room for
// the words after it: they are spoken, and the request succeeds.
TEST(LongSpeech, APauseLongerThanTheClockLeavesTheWordsAfterItSpoken) {
  for (const char* text : {"hello `p4294967296 there my friend", "`p4294967296 hello there"}) {
    const Spoken s = speak(text, true);
    EXPECT_EQ(s.result, 0) << text;
    EXPECT_EQ(s.status, 0) << text << ", detail " << s.detail;
    EXPECT_GT(seconds(s), 150.0) << text;
    EXPECT_LT(seconds(s), kClockSeconds) << text;
    EXPECT_GT(last_second_peak(s), 1000) << text << ": the words after the pause are missing";
  }
}

// A pause asked for after a sentence is spoken whether more words follow
// it or not, and is silence: nothing of the next sentence's first sound
// reaches into it.
TEST(LongSpeech, APauseBetweenSentencesIsSpokenAndSilent) {
  const Spoken plain = speak("Hi.", true), trailing = speak("Hi. `p500", true), between = speak("Hi. `p500 sit.", true),
               alone = speak("Hi. sit.", true);
  EXPECT_NEAR(seconds(trailing) - seconds(plain), 0.5, 0.02) << "the pause after the last sentence";
  EXPECT_NEAR(seconds(between) - seconds(alone), 0.5, 0.02);
  // The stretch where the second sentence starts in the sentences without
  // the pause is, with it, the pause's middle.
  const std::size_t from = plain.samples.size() + kRate / 10, to = plain.samples.size() + 4 * kRate / 10;
  ASSERT_LT(to, between.samples.size());
  int peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{between.samples[i]}));
  EXPECT_LT(peak, 50) << "sound inside the pause";
}

// One word whose speech passes the clock is cut into sentences, as a
// run-on text is, and spoken with the words around it: read as one
// sentence it could not be placed on the clock and the request failed.
TEST(LongSpeech, AWordLongerThanTheClockIsSpokenInSentences) {
  std::string word;
  while (word.size() < 3800) word += "xyz";
  const Spoken s = speak("Say " + word + " now.");
  EXPECT_EQ(s.result, 0);
  EXPECT_EQ(s.status, 0) << "detail " << s.detail;
  EXPECT_GT(seconds(s), kClockSeconds);
  // A phone that odd phonetic input makes run a few ms backwards is no
  // wrap of the clock.
  const Spoken odd = speak("`[nz'SGaIRaHcwI] more", true);
  EXPECT_EQ(odd.result, 0);
  EXPECT_EQ(odd.status, 0) << "detail " << odd.detail;
}

// Many sentences in one request restart the clock with each sentence:
// together far longer than it, all of them are spoken.
TEST(LongSpeech, ManySentencesInOneRequestAreAllSpoken) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "Hello there my good friend. ";
  const Spoken one = speak("Hello there my good friend.");
  const Spoken all = speak(text);
  ASSERT_EQ(one.result, 0);
  EXPECT_EQ(all.result, 0);
  EXPECT_EQ(all.status, 0) << "detail " << all.detail;
  EXPECT_GT(seconds(all), 1.5 * kClockSeconds);
  EXPECT_GT(seconds(all), 190 * seconds(one)) << "sentences are missing";
}

// A block's "." (a syllable mark) and "?" (a glottal stop) are no sentence
// end: the sentences after the block are spoken, not dropped.
TEST(PhoneticBlocks, SymbolsThatLookLikeASentenceEndKeepTheTextAfterThem) {
  const Spoken without = speak("hello there. And then some more words.", true);
  ASSERT_EQ(without.result, 0);
  for (const char* text : {"hello `[.1hE?] there. And then some more words.",
                           "hello `[.1hE.] there. And then some more words."}) {
    const Spoken s = speak(text, true);
    EXPECT_EQ(s.result, 0) << text;
    EXPECT_GT(seconds(s), seconds(without)) << text << ": the words after the block are missing";
  }
}

// A block the reader refuses is named in one line with the byte of the
// text it starts at, and read as characters: the request succeeds and the
// words on both sides of it are spoken.
TEST(PhoneticBlocks, ARefusedBlockIsNamedWhereItStandsAndTheTextAroundItIsSpoken) {
  struct Case {
    const char* text;
    const char* block;  // as the message shows it
    const char* without;  // the text with the block taken out
  };
  const Case cases[] = {
      {"hello `[U;T] there. And then more words.", "`[U;T]", "hello there. And then more words."},
      {"hello `[h@#lo] there. And then more words.", "`[h@#lo]", "hello there. And then more words."},
      {"Good morning. Then `[.3hE] there, and more words.", "`[.3hE]", "Good morning. Then there, and more words."},
      {"hello there and then more words `[hEl", "`[hEl", "hello there and then more words"},
  };
  for (const Case& c : cases) {
    const Spoken without = speak(c.without, true);
    ASSERT_EQ(without.result, 0) << c.without;
    testing::internal::CaptureStderr();
    const Spoken s = speak(c.text, true);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.result, 0) << c.text;
    EXPECT_EQ(s.status, 0) << c.text;
    EXPECT_GT(seconds(s), 0.85 * seconds(without)) << c.text << ": words around the block are missing";
    // One line: the block as written, the byte it starts at, what became of it.
    const std::string head = std::string("enus61: the phonetic block \"") + c.block + "\" at byte ";
    const std::string tail = " cannot be read as phones of the language; it was read as characters\n";
    ASSERT_GT(said.size(), head.size() + tail.size()) << said;
    EXPECT_EQ(said.substr(0, head.size()), head) << c.text;
    EXPECT_EQ(said.substr(said.size() - tail.size()), tail) << c.text;
    const std::string at = said.substr(head.size(), said.size() - head.size() - tail.size());
    EXPECT_EQ(at.find_first_not_of("0123456789"), std::string::npos) << said;
  }
}

// The byte named is the block's backquote in the caller's text, whatever
// parameter text the engine sent before it, and moves with the text before
// the block.
TEST(PhoneticBlocks, TheByteNamedIsWhereTheBlockBegins) {
  auto byte_named = [](const std::string& text) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(speak(text, true).result, 0) << text;
    const std::string said = testing::internal::GetCapturedStderr();
    const std::size_t at = said.find(" at byte ");
    return at == std::string::npos ? -1L : std::strtol(said.c_str() + at + 9, nullptr, 10);
  };
  const long near = byte_named("one two three four five six `[U;T] there.");
  const long far = byte_named("one two three four five six seven `[U;T] there.");
  const long first = byte_named("`[U;T] there.");
  EXPECT_EQ(near, 28);
  EXPECT_EQ(far, 34);
  EXPECT_EQ(first, 0);
  // The engine hands the text over a sentence at a time, and the rules
  // end each piece with a blank of their own: none of them is a byte of
  // the text.
  EXPECT_EQ(byte_named("One two. Three `[U;T] there."), 15);
  EXPECT_EQ(byte_named("One. Two. Three. Four `[U;T] there."), 22);
  // A block that ends the text opens the sentence after a sentence end:
  // it is the text's last token, read once the sentence before is gone,
  // and the blank ending the text lies after it, not before.
  const struct {
    const char* text;
    long at;
  } last[] = {
      {"one two! `[hEl", 9}, {"hi `vv80 one. `[hEl", 14}, {"one. `[hEl ", 5},
      {"Hi. `[hEl now", 4},  {"`[hEl", 0},
  };
  for (const auto& c : last) EXPECT_EQ(byte_named(c.text), c.at) << c.text;
}

// A text that is nothing but a pause annotation is that much silence: a
// caller who sends one between its own requests gets the gap it asked for.
TEST(LongSpeech, APauseAloneIsItsLengthOfSilence) {
  for (const char* text : {"`p300", "`p300 ", " `p300 ."}) {
    const Spoken s = speak(text, true);
    EXPECT_EQ(s.result, 0) << text;
    EXPECT_NEAR(seconds(s), 0.3, 0.02) << text;
    int peak = 0;
    for (int16_t v : s.samples) peak = std::max(peak, std::abs(int{v}));
    EXPECT_LT(peak, 50) << text;
  }
}

// The printout of text read with the voice tags on, empty when it failed.
std::string printout(const std::string& text) {
  pv_set_voice_tags(1);
  std::string out(4096, '\0');
  const int32_t n = pv_text_phonemes_lang(text.c_str(), kUsEnglish, out.data(), static_cast<int32_t>(out.size()));
  pv_set_voice_tags(0);
  EXPECT_GT(n, 0) << text;
  out.resize(n > 0 && n < static_cast<int32_t>(out.size()) ? static_cast<std::size_t>(n) : 0);
  return out;
}

std::size_t count(const std::string& in, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + 1)) ++n;
  return n;
}

// A speed, pitch or fluctuation given by a name the rules cannot read is
// spelled where it stands, once ("back quote v s f a s t"); a number in the
// same place says nothing.
TEST(VoiceTags, ANamedValueIsSpelledOnce) {
  const struct {
    const char* text;
    std::size_t backquotes;
  } cases[] = {
      {"Speak `vsfast now.", 1}, {"Speak `vbhigh now.", 1}, {"Speak `vflow now.", 1},
      {"Speak `vsfast and `vbhigh now.", 2}, {"Speak `vs200 now.", 0},
  };
  for (const auto& c : cases) {
    const std::string said = printout(c.text);
    EXPECT_EQ(count(said, "`[.1bAk] `[.1kwot] `[.1vi]"), c.backquotes) << c.text << "\n" << said;
    EXPECT_EQ(count(said, "`[.1nAw]"), 1u) << c.text << "\n" << said;
  }
}

}  // namespace
