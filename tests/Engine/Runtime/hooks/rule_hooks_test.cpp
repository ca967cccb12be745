// The rule hooks against fixtures of the generation records: an instance of
// test program B with a stream table of its own (input characters, a phrase
// stream, a stream of pause tokens), and a request and context installed on
// its synthesizer record as the generation driver installs them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "tests/Engine/Runtime/hook_fixture.h"

namespace {

constexpr int kInp = 0;
constexpr int kPhrase = 5;
constexpr int kPause = 6;

void set_byte(void* data, const void* value) { std::memcpy(data, value, 1); }
void set_short(void* data, const void* value) { std::memcpy(data, value, 2); }

const char* const kChars[] = {"undefined", "0", "1", "2", "3", "4", "5", "6", "7",
                              "8",         "9", ":", "a", "ab", "S", "s"};
constexpr uint8_t kCharCount = 16;
const char* const kPhraseTypes[] = {".", ",", ";", "?", "??", "!", "!!", "alt?", "wh?"};
const char* const kKinds[] = {"undefined", "pause"};

const rvm_field_decl kInpFields[] = {{"name", "%d", kChars, 0, kCharCount, rvm::kTypeEnum8, 1}};
const rvm_field_decl kPhraseFields[] = {{"type", "%d", kPhraseTypes, 0, 9, rvm::kTypeEnum8, 1}};
const rvm_field_decl kShortFields[] = {{"value", "%d", nullptr, 0, 0, rvm::kTypeShort, 1}};
// A pause token: its name, an enumerated kind, then ten 16-bit fields
// (the default pause length is field 11).
const rvm_field_decl kPauseFields[] = {
    {"name", "%d", kKinds, 0, 2, rvm::kTypeEnum8, 1}, {"kind", "%d", kKinds, 0, 2, rvm::kTypeEnum8, 0},
    {"f2", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},  {"f3", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},
    {"f4", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},  {"f5", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},
    {"f6", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},  {"f7", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},
    {"f8", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},  {"f9", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},
    {"f10", "%d", nullptr, 0, 0, rvm::kTypeShort, 0}, {"length", "%d", nullptr, 0, 0, rvm::kTypeShort, 0},
};
const uint16_t kOffsets[] = {0};
const uint16_t kPauseOffsets[] = {0, 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
const rvm_field_setter kByteSetters[] = {set_byte};
const rvm_field_setter kShortSetters[] = {set_short};
const rvm_field_setter kPauseSetters[] = {set_byte,  set_byte,  set_short, set_short, set_short, set_short,
                                          set_short, set_short, set_short, set_short, set_short, set_short};
const unsigned char kZeros[24] = {};

const rvm_stream_decl kStreams[7] = {
    {"inp", kInpFields, kOffsets, kByteSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 1, '<', '>', 0, 0, 1},
    {"s1", kShortFields, kOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
    {"s2", kShortFields, kOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
    {"s3", kShortFields, kOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
    {"s4", kShortFields, kOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
    {"phrase", kPhraseFields, kOffsets, kByteSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '[', ']', 0, 0, 1},
    {"pause", kPauseFields, kPauseOffsets, kPauseSetters, nullptr, kZeros, 0, 0, 12, 22, 0, 0, 0, '{', '}', 0, 0,
     1},
};

struct Pause {
  int64_t start, end, point;
};
std::vector<Pause> pauses;
int32_t take_pause(void*, int64_t start, int64_t end, int64_t point) {
  pauses.push_back({start, end, point});
  return 0;
}
int32_t take_item(void*, int32_t, int32_t, int64_t) { return 0; }

class RuleHooks : public hookfx::HookChart {
 protected:
  RuleHooks() : HookChart(kStreams) {}
  void SetUp() override {
    HookChart::SetUp();
    pauses.clear();
    request_.dialect = 0x10000;
  }

  // The characters of text as input tokens from the start mark; answers the
  // mark in front of each character, and the end mark last.
  std::vector<uint32_t> input(const std::string& text) {
    std::vector<uint32_t> marks{start_};
    for (std::size_t i = 0; i < text.size(); ++i) {
      const uint32_t m = i + 1 < text.size() ? mark(kInp, marks.back(), end_) : end_;
      uint8_t code = 0;
      for (uint8_t k = 0; k < kCharCount; ++k)
        if (kChars[k] == std::string(1, text[i])) code = k;
      token(kInp, marks.back(), m, code);
      marks.push_back(m);
    }
    return marks;
  }
};

TEST_F(RuleHooks, OutsideAGenerationEveryHookAnswersItsNeutralValue) {
  request_ = {};
  request_.dialect = 0x60000;
  request_.retime = 1;
  request_.output_rate = 48000;
  request_.affricate_markers = 1;
  request_.item_callback = take_item;
  context_.pause_mode = 2;
  context_.pause_callback = take_pause;
  // A context without the frame hook is not a running generation either.
  context_.request = &request_;
  synth_->hook_context = &context_;
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(kavro61_labiodental_gain(in_), 0);
    EXPECT_EQ(kavro61_german_affricate_markers(in_), 0);
    EXPECT_EQ(kavro61_volume_factor(in_, 50, 777), 777);
    EXPECT_EQ(kavro61_cjk_duration_factor(in_, 40000000), 40000000);
    EXPECT_EQ(kavro61_cjk_wpm_factor(in_, 1234, 3), 1234);
    kavro61_note_pause(in_, 10000, 20000, 15000);
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(kavro61_greek_keep_lexical_duration(in_), 0);
    synth_->hook_context = nullptr;
    synth_->frame_hook = hookfx::frame_hook;
  }
  EXPECT_EQ(kavro61_german_affricate_frames(nullptr), 0);
}

// A frame hook other than the generation's carries a context of its own
// (a tool's, a test's): the hooks must not read it as a generation.
int32_t other_frame_hook(void*, const int32_t*, int32_t) { return 1; }

TEST_F(RuleHooks, AnotherFrameHooksContextIsNoGeneration) {
  run();
  request_.output_rate = 48000;
  ASSERT_EQ(kavro61_labiodental_gain(in_), 3);
  synth_->frame_hook = other_frame_hook;
  EXPECT_EQ(kavro61_labiodental_gain(in_), 0);
  EXPECT_EQ(kavro61_volume_factor(in_, 50, 777), 777);
}

TEST_F(RuleHooks, LabiodentalGainFollowsTheOutputRate) {
  run();
  const struct {
    int32_t rate, gain;
  } cases[] = {{8000, 0}, {16000, 0}, {22049, 0}, {22050, 2}, {31999, 2}, {32000, 3}, {48000, 3}};
  for (const auto& c : cases) {
    request_.output_rate = c.rate;
    EXPECT_EQ(kavro61_labiodental_gain(in_), c.gain) << c.rate;
  }
}

TEST_F(RuleHooks, AffricateMarkersComeFromTheRequest) {
  run();
  EXPECT_EQ(kavro61_german_affricate_markers(in_), 0);
  EXPECT_EQ(kavro61_german_affricate_frames(&context_), 0);
  request_.affricate_markers = 1;
  EXPECT_EQ(kavro61_german_affricate_markers(in_), 1);
  EXPECT_EQ(kavro61_german_affricate_frames(&context_), 1);
}

TEST_F(RuleHooks, RateAndVolumeEncodingsOfTheCjkPrograms) {
  run();
  const struct {
    int32_t dialect, retime;
    int32_t duration, duration_out;  // kavro61_cjk_duration_factor
    int32_t step, wpm_out;           // kavro61_cjk_wpm_factor(value 1234, step)
  } cases[] = {
      {0x60000, 1, 40000000, 35600000, 3, 35630000},  // Mandarin
      {0x60000, 1, 35600000, 35600000, 1, 35610000},
      {0x80000, 1, 35600001, 35600000, 4, 35640000},  // Japanese
      {0xA0000, 1, 1000, 1000, 0, 1234},              // Korean, step out of range
      {0xA0000, 1, 1000, 1000, 5, 1234},
      {0x60001, 0, 40000000, 40000000, 3, 1234},  // no re-timing asked for
      {0x90000, 1, 40000000, 40000000, 3, 1234},  // Finnish
  };
  for (const auto& c : cases) {
    request_.dialect = c.dialect;
    request_.retime = c.retime;
    EXPECT_EQ(kavro61_cjk_duration_factor(in_, c.duration), c.duration_out) << std::hex << c.dialect;
    EXPECT_EQ(kavro61_cjk_wpm_factor(in_, 1234, c.step), c.wpm_out) << std::hex << c.dialect << " " << c.step;
  }

  // Volume controls are encoded only for requests that take them (an item
  // callback) and only for 0..100.
  EXPECT_EQ(kavro61_volume_factor(in_, 50, 777), 777);
  request_.item_callback = take_item;
  EXPECT_EQ(kavro61_volume_factor(in_, 0, 777), 1000000);
  EXPECT_EQ(kavro61_volume_factor(in_, 50, 777), 1500000);
  EXPECT_EQ(kavro61_volume_factor(in_, 100, 777), 2000000);
  EXPECT_EQ(kavro61_volume_factor(in_, 101, 777), 777);
  EXPECT_EQ(kavro61_volume_factor(in_, -1, 777), 777);
}

TEST_F(RuleHooks, PausesAreReportedOnTheOutputClock) {
  run();
  context_.clock_base = 1000;
  kavro61_note_pause(in_, 25000, 31999, 30000);
  context_.pause_callback = take_pause;
  kavro61_note_pause(in_, 25000, 25000, 25000);  // empty: nothing
  kavro61_note_pause(in_, 30000, 20000, 25000);
  kavro61_note_pause(in_, 25000, 31999, 30000);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].start, 1002);
  EXPECT_EQ(pauses[0].end, 1003);
  EXPECT_EQ(pauses[0].point, 1003);
}

TEST_F(RuleHooks, ShortenedPausesCapIntegerFieldsAtOne) {
  // A token variable of the pause stream: kind 1, f2 = 7, length = 9.
  unsigned char* var = cells_;
  rvm::set_var_type(var, kPause);
  rvm::set_var_selector(var, rvm::kNoSelector);
  unsigned char* data = rvm::var_data(var);
  auto reset = [&] {
    std::memset(data, 0, 22);
    data[1] = 1;
    pvv::store<int16_t>(data, 2, int16_t{7});
    pvv::store<int16_t>(data, 20, int16_t{9});
  };
  reset();
  run();
  // Without shortened pauses nothing changes.
  EXPECT_EQ(kavro61_shorten_phrase_pause(in_, var, 2), in_);
  EXPECT_EQ(kavro61_shorten_default_pause(in_, var), in_);
  EXPECT_EQ(pvv::load<int16_t>(data, 2), 7);
  EXPECT_EQ(pvv::load<int16_t>(data, 20), 9);

  context_.pause_mode = 2;
  EXPECT_EQ(kavro61_shorten_phrase_pause(in_, var, 2), in_);
  EXPECT_EQ(pvv::load<int16_t>(data, 2), 1);
  EXPECT_EQ(rvm::var_selector(var), rvm::kNoSelector);
  EXPECT_EQ(kavro61_shorten_default_pause(in_, var), in_);
  EXPECT_EQ(pvv::load<int16_t>(data, 20), 1);
  // An enumerated field is no pause length.
  reset();
  data[1] = 1;
  kavro61_shorten_phrase_pause(in_, var, 1);
  EXPECT_EQ(data[1], 1);
  // 1 and below stay as they are.
  pvv::store<int16_t>(data, 2, int16_t{-5});
  kavro61_shorten_phrase_pause(in_, var, 2);
  EXPECT_EQ(pvv::load<int16_t>(data, 2), -5);
}

TEST_F(RuleHooks, QuestionHooksReadThePhraseTypeRightOfThePosition) {
  // Two phrases: "?" then ".", split at m.
  const uint32_t m = mark(kPhrase, start_, end_);
  token(kPhrase, start_, m, 3);
  token(kPhrase, m, end_, 0);
  // Without a generation the hooks still answer: they read only the chart
  // and the thread's text options.
  EXPECT_EQ(kavro61_english_is_question(in_, start_), 1);
  EXPECT_EQ(kavro61_german_is_question(in_, start_), 1);
  EXPECT_EQ(kavro61_english_is_question(in_, m), 0);
  EXPECT_EQ(kavro61_english_is_question(in_, 0), 0);
  for (uint8_t type : {4, 7, 8}) {
    pvv::store<uint8_t>(rvm::tok_data(rvm::right(in_, m, kPhrase)), type);
    EXPECT_EQ(kavro61_english_is_question(in_, m), 1) << kPhraseTypes[type];
  }

  int16_t o1 = 0, o2 = 0, o3 = 0;
  EXPECT_EQ(kavro61_english_question_tones(in_, start_, 12, 34, &o1, &o2, &o3), 1);
  EXPECT_EQ(o1, 34);
  EXPECT_EQ(o2, 12);
  EXPECT_EQ(o3, 12);

  const struct {
    int32_t code, level, time, target, answer, target_after;
  } times[] = {
      {99, 100, 50000, 40000, 1, 60000},
      {99, 100, 40000, 40000, 1, 50000},
      {99, 100, 30000, 40000, 0, 40000},  // before the target
      {98, 100, 50000, 40000, 0, 40000},
      {99, 99, 50000, 40000, 0, 40000},
      {99, 100, 2147473647, 0, 1, 2147483647},
      {99, 100, 2147473648, 0, 0, 0},  // would overflow
  };
  for (const auto& c : times) {
    int32_t target = c.target;
    EXPECT_EQ(kavro61_german_question_time(in_, start_, c.code, c.level, c.time, &target), c.answer) << c.time;
    EXPECT_EQ(target, c.target_after) << c.time;
  }

  // The question test can be switched off for the thread.
  pvv_tls.text_options.question_test_off = 1;
  EXPECT_EQ(kavro61_english_is_question(in_, start_), 0);
  o1 = 0;
  EXPECT_EQ(kavro61_english_question_tones(in_, start_, 12, 34, &o1, &o2, &o3), 0);
  EXPECT_EQ(o1, 0);
  int32_t target = 0;
  EXPECT_EQ(kavro61_english_question_time(in_, start_, 99, 100, 50000, &target), 0);
}

TEST_F(RuleHooks, ClockTimesWithSecondsAreRecognised) {
  const struct {
    const char* text;
    int seconds;  // index of the first seconds digit, -1 = rejected
  } cases[] = {
      {"12:30:45", 6}, {"1:05:09", 5}, {"12:30:45a", 6}, {"12:30", -1}, {"12:60:00", -1},
      {"12:30:45:10", -1}, {":30:45", -1}, {"12:3:45", -1}, {"a12:30:45", -1},
  };
  for (const auto& c : cases) {
    fresh_chart();
    const std::vector<uint32_t> marks = input(c.text);
    const uint32_t expected = c.seconds < 0 ? 0 : marks[static_cast<std::size_t>(c.seconds)];
    EXPECT_EQ(kavro61_english_time_seconds_begin(in_, pointer_var(start_)), expected) << c.text;
  }
  // Only a pointer variable with a position counts.
  EXPECT_EQ(kavro61_english_time_seconds_begin(in_, pointer_var(0)), 0u);
  rvm::set_var_type(cells_, rvm::kTypeInt);
  EXPECT_EQ(kavro61_english_time_seconds_begin(in_, cells_), 0u);
}

TEST_F(RuleHooks, WebAddressesTestForAnOptionalS) {
  const struct {
    const char* text;
    uint8_t out;     // code left in out
    bool advanced;   // the scan moved past the letter
  } cases[] = {{"s", 15, true}, {"S", 14, true}, {"a", 14, false}};
  for (const auto& c : cases) {
    fresh_chart();
    input(c.text);
    rvm::chart(in_)->scan = {start_, kInp, 1, 1, 0};
    uint8_t out = 0;
    kavro61_url_optional_s(in_, &out);
    EXPECT_EQ(out, c.out) << c.text;
    EXPECT_EQ(rvm::chart(in_)->scan.position != start_, c.advanced) << c.text;
  }
}

TEST_F(RuleHooks, SizeFrequencyScalesWithoutOverflow) {
  EXPECT_EQ(kavro61_size_frequency(50, 1000), 500u);
  EXPECT_EQ(kavro61_size_frequency(33, 101), 33u);
  EXPECT_EQ(kavro61_size_frequency(200, 2147483647), 4294967294u);
  EXPECT_EQ(kavro61_size_frequency(-50, 101), static_cast<uint32_t>(-50));
}

TEST_F(RuleHooks, GreekDurationsAreKeptOnlyForGreekRequestsWithoutStressDigits) {
  run();
  request_.dialect = 0x20000;
  EXPECT_EQ(kavro61_greek_keep_lexical_duration(in_), 0);
  request_.dialect = kavro61_greek;
  EXPECT_EQ(kavro61_greek_keep_lexical_duration(in_), 1);
  context_.greek_digits = 1;
  EXPECT_EQ(kavro61_greek_keep_lexical_duration(in_), 0);
}

// Runs greek_finish_unstressed_run over words given as "c" (conjunction),
// "f" (follows a preposition-article pair) or "w" (plain), each followed by
// its vowel count, and answers which words were stressed ("1" or "0").
std::string finish(const std::vector<std::string>& words, int32_t level) {
  std::vector<int16_t> stress(words.size(), 0);
  std::vector<kavro61_greek_run_entry> entries;
  for (std::size_t i = 0; i < words.size(); ++i)
    entries.push_back({reinterpret_cast<unsigned char*>(&stress[i]), words[i][1] - '0', words[i][0] == 'c',
                       words[i][0] == 'f'});
  greek_finish_unstressed_run(entries.data(), static_cast<int32_t>(entries.size()), level);
  std::string out;
  for (int16_t s : stress) out += s != 0 ? '1' : '0';
  return out;
}

TEST(GreekStress, UnstressedRunsTakeEveryThirdWordFromTheSecond) {
  EXPECT_EQ(finish({"c2", "w2"}, 2), "01");  // "otan" and a word: the word
  EXPECT_EQ(finish({"c2", "c2"}, 2), "10");
  EXPECT_EQ(finish({"w2", "w2"}, 2), "10");
  EXPECT_EQ(finish({"w2", "w2", "w2"}, 2), "010");
  EXPECT_EQ(finish({"w2", "w2", "w2", "w2", "w2"}, 2), "01000");
  EXPECT_EQ(finish({"w2", "w2", "w2", "w2", "w2", "w2"}, 2), "010010");
  // A single word: only at level 1 and with two vowels.
  EXPECT_EQ(finish({"w2"}, 1), "1");
  EXPECT_EQ(finish({"w1"}, 1), "0");
  EXPECT_EQ(finish({"w2"}, 2), "0");
}

TEST(GreekStress, AtLevelOneTheRunIsCutBeforeWordsAfterAnArticle) {
  // "x sto noun": the run is cut before the noun, which gets a stress of
  // its own when it has two vowels.
  EXPECT_EQ(finish({"w2", "f2"}, 1), "11");
  EXPECT_EQ(finish({"w2", "f1"}, 1), "10");
  EXPECT_EQ(finish({"w2", "f2"}, 2), "10");
  EXPECT_EQ(finish({"w2", "w2", "w2", "f2", "w2"}, 1), "01010");
  // A piece that already holds a stressed word is left alone.
  EXPECT_EQ(finish({"w2", "w2", "w2", "w2", "f2", "w2", "w2"}, 1), "0100100");
  // The first piece never gets a second pass; a cut before the first word
  // leaves it empty, so the whole run is a later piece.
  EXPECT_EQ(finish({"f2", "w2"}, 1), "10");
}

}  // namespace
